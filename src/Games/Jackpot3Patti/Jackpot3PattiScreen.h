#pragma once

#include "GameKit/Framework/BalanceWatch.h"
#include "GameKit/Framework/GameContext.h"
#include "GameKit/Framework/InstantTableFlow.h"
#include "GameKit/Framework/InstantTableScreen.h"
#include "Games/Jackpot3Patti/IJackpot3PattiClient.h"
#include "Games/Jackpot3Patti/J3PResult.h"
#include "Platform/Async/Event.h"
#include "Platform/Async/Lifetime.h"
#include "Platform/Core/Decimal.h"
#include "Platform/Ui/Documents/Scheduler.h"

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Platform::Ui {
class Button;
class Element;
class Label;
} // namespace Platform::Ui
namespace Casino::Client::Feel {
class CelebrationLadder;
class MotionTokens;
} // namespace Casino::Client::Feel
namespace Casino::Client::Framework {
class StakeSlip;
}
namespace Casino::Games::Table {
class FeltArtElement;
class PlayingCardElement;
class StyleMetrics;
class TableShoeElement;
} // namespace Casino::Games::Table
namespace Casino::Games::Shared {
class GildedRailElement;
}

namespace Casino::Games::Jackpot3Patti {

enum class J3PBetState : int32_t
{
    Idle = 0,
    Dealing = 1,
    Settled = 2,
};

// The "jackpot_3patti" game layer's screen: the stake slip, the one-tap deal of three cards from
// the shoe, the reveal joined with the server's reply, the settlement on the paying-category
// board with the three-ace plaque, the history chips with their tally and the social rail. Talks
// to the server only through IJackpot3PattiClient. Main thread. The flow lives in
// Jackpot3PattiScreen.cpp, the table and rails in Jackpot3PattiScreenTable.cpp.
class Jackpot3PattiScreen final
    : public Client::Framework::InstantTableScreen<Jackpot3PattiScreen, IJackpot3PattiClient>
{
public:
    static constexpr std::string_view kSlug = "jackpot_3patti";
    static constexpr std::string_view kRootName = "j3p-root";
    static constexpr std::string_view kLayoutPath = "Jackpot3Patti/Jackpot3PattiScreen";

    static const Platform::Decimal MinStake;     // 10
    static const Platform::Decimal DefaultStake; // 100
    static const Platform::Decimal StakeStep;    // 10
    static const Platform::Decimal QuickAdd;     // 100
    // A won hand pays when its multiplier is strictly above this; at or below, a partial return.
    static const Platform::Decimal EvenMoney; // 1
    static constexpr float CardVolume = 0.3f;
    static constexpr float LossVolume = 0.45f;
    static constexpr float ShoeVolume = 0.34f;
    static constexpr float ToggleVolume = 0.3f;
    // An unknown balance is asked for again this often while the table is open.
    static constexpr int64_t BalanceRetryMs = Client::Framework::BalanceWatch::RetryMs;

    // The table and rails (Jackpot3PattiScreenTable.cpp).
    static constexpr int32_t HistoryLength = 12;
    static constexpr int32_t SocialLength = 6;
    static constexpr float FanDegrees = 9.0f;
    static constexpr std::array<std::string_view, 3> JackpotHand{"As", "Ah", "Ad"};
    static constexpr std::array<std::string_view, 3> IdleHand{"Ah", "Kh", "Qh"};

    static constexpr std::string_view kIdleLine = "A PURE SEQUENCE, DEALT \u2014 YOURS IS THREE CARDS AWAY";
    static constexpr std::string_view kRestingLine = "THREE CARDS, ONE HAND";
    static constexpr std::string_view kDealingLine = "DEALING\u2026";
    static constexpr std::string_view kOverBalance = "Not enough balance for this bet.";
    static constexpr std::string_view kBalanceUnknown = "Balance unavailable";

    // The context comes from the attach point; a screen built without one runs offline.
    explicit Jackpot3PattiScreen(
        Client::Framework::GameContext context = Client::Framework::GameContext::Offline());
    ~Jackpot3PattiScreen() override;
    Jackpot3PattiScreen(const Jackpot3PattiScreen&) = delete;
    Jackpot3PattiScreen& operator=(const Jackpot3PattiScreen&) = delete;

    // The slip's text of a code the client reports.
    [[nodiscard]] static std::string Describe(std::string_view code,
                                              const std::optional<std::string>& message);
    // The fairness line of a result: the seed hash cut to 12 and its nonce; empty without a hash.
    [[nodiscard]] static std::string FairnessLine(const J3PResult& result);
    // The history chip's class of a result and its multiplier.
    [[nodiscard]] static std::string_view ChipClass(const J3PResult& result,
                                                    const Platform::Decimal& multiplier);

    void SetStatus(std::string_view text, std::string_view modifier = {});

    // What the table holds now (tests and captures). A hand is dealing while the flow is busy.
    [[nodiscard]] J3PBetState State() const { return _flow.Busy() ? J3PBetState::Dealing : _state; }
    [[nodiscard]] const Platform::Decimal& Stake() const { return _stake; }
    // None until a balance is known: the slip then leaves the stake to the server.
    [[nodiscard]] const std::optional<Platform::Decimal>& Balance() const { return _balance; }
    [[nodiscard]] int32_t Hands() const { return _hands; }
    [[nodiscard]] int32_t HandsPaid() const { return _handsPaid; }
    [[nodiscard]] const std::vector<J3PResult>& Past() const { return _past; }
    [[nodiscard]] bool Started() const { return _started; }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    using Flow = Client::Framework::InstantTableFlow<J3PResult>;

    // ---- flow (Jackpot3PattiScreen.cpp)
    void Bind(Platform::Ui::Element& root);
    void Wire();
    void StartTable();
    void SetStakeTo(const Platform::Decimal& value);
    void RenderSlip();
    void Deal();
    void Apply(J3PResult result);
    void ResetAfterRefusal(const J3PResult& result);
    void Settle(const J3PResult& result);
    void ShowBusy(bool on);
    void ShowError(const std::string& text);
    void ClearError();
    void HideVerdict();
    void ShowVerdict(std::string_view glyph, std::string_view label, std::string_view modifier);
    void ShowReadout(bool on);
    void ApplyBalance(const std::optional<Platform::Decimal>& balance);
    void LearnBalance(const Platform::Decimal& balance);
    void After(Platform::Ui::Element* host, int64_t ms, std::function<void()> fn);
    template <typename T> [[nodiscard]] std::function<void(T)> Guard(std::function<void(T)> fn) const;

    // ---- table and rails (Jackpot3PattiScreenTable.cpp)
    void BuildHand();
    void PaintIdleHand();
    void ClearIdleHand();
    void BuildBoard();
    void MarkDealtRow(int32_t row);
    void ClearHighlights();
    void BuildAces();
    void FanAces();
    void Remember(const J3PResult& result, const Platform::Decimal& multiplier);
    void PushHistory();
    void Collapse(Platform::Ui::Element* rail, bool empty);
    void RequestSocial();

    std::shared_ptr<Table::FeltArtElement> _feltArt;
    std::shared_ptr<Table::TableShoeElement> _shoe;
    std::shared_ptr<Shared::GildedRailElement> _gild;
    std::unique_ptr<Table::StyleMetrics> _metrics;
    std::vector<std::shared_ptr<Table::PlayingCardElement>> _aceCards;
    bool _idleHand = false;
    std::shared_ptr<Client::Feel::MotionTokens> _motion;
    std::unique_ptr<Client::Feel::CelebrationLadder> _ladder;
    // Idle or Settled: the deal in between is the flow's busy state.
    J3PBetState _state = J3PBetState::Idle;
    Platform::Decimal _stake;
    std::optional<Platform::Decimal> _balance;
    std::vector<std::shared_ptr<Table::PlayingCardElement>> _cards;
    std::vector<J3PResult> _past;
    int32_t _hands = 0;
    int32_t _handsPaid = 0;

    // The flow draws the busy state and the error line through the screen's own methods.
    friend Flow;

    std::unique_ptr<Client::Framework::StakeSlip> _slip;
    std::unique_ptr<Client::Framework::BalanceWatch> _wallet;
    bool _started = false;
    std::vector<Platform::Subscription> _clicks;
    Client::Framework::GameContext _context;
    // Ended when the screen is disabled: every timer and reply is bound to it.
    Platform::Lifetime _life;
    // The gate, the one deal in flight joined with its reveal beat, and the refusals.
    Flow _flow{_context, _life};
};

template <typename T> std::function<void(T)> Jackpot3PattiScreen::Guard(std::function<void(T)> fn) const
{
    return _life.Bind([fn = std::move(fn)](T value) { fn(std::move(value)); });
}

} // namespace Casino::Games::Jackpot3Patti
