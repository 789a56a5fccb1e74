#pragma once
// Demo play as a screen's context shows it, set by the test: on or off, the credits it pushes, and
// the notes the screen makes (a win, running out), counted.

#include "GameKit/Framework/GameContext.h"
#include "Platform/Async/Task.h"
#include "Platform/Core/Decimal.h"

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Casino::Client::Framework::Testing {

class FakeDemoView final : public IDemoView
{
public:
    [[nodiscard]] bool IsActive() const override { return Active; }
    bool BindCredits(Platform::Ui::Element*,
                     std::function<void(const std::optional<Platform::Decimal>&)> onCredits) override
    {
        if (!Active) return false;
        _push = std::move(onCredits);
        _push(Shown());
        return true;
    }
    void Refresh() override { ++Refreshes; }
    [[nodiscard]] bool SessionOpen() const override { return Open; }
    void NoteWin(const Platform::Decimal& multiplier, const Platform::Decimal& payout) override
    {
        Wins.emplace_back(multiplier, payout);
    }
    void NoteOutOfCredits() override { ++OutOfCredits; }
    [[nodiscard]] bool MeansOutOfCredits(std::string_view code) const override
    {
        return code == OutOfCreditsCode;
    }
    [[nodiscard]] std::string ActionLabel(std::string_view realMoneyLabel) const override
    {
        return Active ? "PRACTICE " + std::string(realMoneyLabel) : std::string(realMoneyLabel);
    }
    [[nodiscard]] Platform::Task<std::optional<std::string>> TopUpAsync() override
    {
        return Platform::Task<std::optional<std::string>>::FromResult(std::nullopt);
    }
    [[nodiscard]] std::optional<std::string> RefusalReason(std::string_view) const override
    {
        return Refusal;
    }
    // Counted on a shared figure, so a token may outlive the view.
    [[nodiscard]] std::shared_ptr<void> HoldShownCredits() override
    {
        ++*Holds;
        return std::shared_ptr<void>(nullptr, [holds = Holds](void*) { --*holds; });
    }
    [[nodiscard]] int64_t HandleForRefusal(std::string_view demoBetId) override
    {
        if (!Active) return 0;
        const auto it = Handles.find(std::string(demoBetId));
        return it != Handles.end() ? it->second : 0;
    }

    // New credits, pushed as the demo session would.
    void Push(const Platform::Decimal& credits)
    {
        Credits = credits;
        if (_push) _push(Shown());
    }
    // As the demo session does: no figure while no session is open.
    [[nodiscard]] std::optional<Platform::Decimal> Shown() const
    {
        return Open ? std::optional<Platform::Decimal>(Credits) : std::nullopt;
    }

    bool Active = true;
    bool Open = true;
    // Why the catalogue refuses demo play of any slug; none lets it play.
    std::optional<std::string> Refusal;
    // Holds on the shown credits not yet let go.
    std::shared_ptr<int> Holds = std::make_shared<int>(0);
    Platform::Decimal Credits{0};
    int Refreshes = 0;
    int OutOfCredits = 0;
    // The refusal code that says the credits have run out.
    std::string OutOfCreditsCode = "demo_credits_exhausted";
    // The demo bet texts a refusal may name, and the handles they stand for.
    std::map<std::string, int64_t> Handles;
    std::vector<std::pair<Platform::Decimal, Platform::Decimal>> Wins;

private:
    std::function<void(const std::optional<Platform::Decimal>&)> _push;
};

} // namespace Casino::Client::Framework::Testing
