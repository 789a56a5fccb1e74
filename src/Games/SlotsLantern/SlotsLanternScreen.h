#pragma once

#include "GameKit/Framework/BalanceWatch.h"
#include "GameKit/Framework/GameContext.h"
#include "GameKit/Framework/InstantTableFlow.h"
#include "GameKit/Framework/InstantTableScreen.h"
#include "Games/SlotsLantern/ISlotsLanternClient.h"
#include "Games/SlotsLantern/SlotsCabinet.h"
#include "Games/SlotsLantern/SlotsLanternRecords.h"
#include "Games/SlotsLantern/SlotsReelBank.h"
#include "Platform/Async/Event.h"
#include "Platform/Async/Lifetime.h"
#include "Platform/Core/Decimal.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Platform::Ui {
class Element;
}
namespace Casino::Client::Feel {
class CelebrationLadder;
class MotionTokens;
} // namespace Casino::Client::Feel
namespace Casino::Client::Framework {
class StakeSlip;
}

namespace Casino::Games::SlotsLantern {

// The "slots_lantern" game layer's screen: the lit cabinet of the lantern nights round a three-reel
// window with five fixed lines, the stake slip and SPIN, the reveal beat joined with the server's
// spin, the reels stopping on its window, the readout and the line walk, the verdict with its
// celebration, the history strip and tally, the social rail and the rules panel. Talks to the
// server only through ISlotsLanternClient. Main thread. The spin lives in SlotsLanternScreenSpin.cpp.
//
// Every step of a spin's walk and conclusion carries its spin's number, so a new spin ends the
// previous one's walk: nothing of an old spin lands in a new one.
class SlotsLanternScreen final
    : public Client::Framework::InstantTableScreen<SlotsLanternScreen, ISlotsLanternClient>
{
public:
    static constexpr std::string_view kSlug = "slots_lantern";
    static constexpr std::string_view kRootName = "sl-root";
    static constexpr std::string_view kLayoutPath = "SlotsLantern/SlotsLanternScreen";

    static inline const Platform::Decimal MinStake{10};
    static inline const Platform::Decimal DefaultStake{100};
    static inline const Platform::Decimal StakeStep{10};
    static inline const Platform::Decimal QuickAdd{100};
    static constexpr std::size_t HistoryLength = 10;
    static constexpr std::size_t SocialLength = 6;
    static constexpr std::string_view SpunClass = "has-spun";
    static constexpr std::string_view Tagline = "THREE REELS \u00b7 FIVE LINES";
    static constexpr std::string_view SpinningText = "SPINNING\u2026";
    static constexpr std::string_view NotEnoughBalance = "Not enough balance for this bet.";
    static constexpr std::string_view IncompleteSpin =
        "That spin came back incomplete. Your bet is settled \u2014 open the bet history to see it.";
    static constexpr std::size_t FairnessHashChars = 12;
    static constexpr float ButtonLevel = 0.5f;
    static constexpr float ChipPlaceLevel = 1.0f;
    static constexpr float LineShimmerLevel = 0.55f;

    explicit SlotsLanternScreen(
        Client::Framework::GameContext context = Client::Framework::GameContext::Offline());
    ~SlotsLanternScreen() override;
    SlotsLanternScreen(const SlotsLanternScreen&) = delete;
    SlotsLanternScreen& operator=(const SlotsLanternScreen&) = delete;

    [[nodiscard]] SlotsBetState State() const { return _state; }
    [[nodiscard]] const Platform::Decimal& Stake() const { return _stake; }
    [[nodiscard]] const std::optional<Platform::Decimal>& Balance() const { return _balance; }
    [[nodiscard]] bool Started() const { return _started; }
    [[nodiscard]] int32_t Spun() const { return _spun; }
    [[nodiscard]] int32_t Paid() const { return _paid; }
    [[nodiscard]] const std::vector<SlotsResult>& Past() const { return _past; }
    [[nodiscard]] const SlotsReelBank& Reels() const { return _bank; }
    [[nodiscard]] const SlotsCabinet& Cabinet() const { return _cabinet; }

    // Below the minimum it is the minimum, above a known balance of at least the minimum it is the
    // balance, then cut to cents; ignored while spinning.
    void SetStake(const Platform::Decimal& value);
    // One frame of dt seconds: the cabinet's clocks and the reels.
    void Frame(float dt);

    // The slip's text for a refused spin's code: the server's words for a refused stake, selection
    // or demo play (and self-exclusion), ours for the rest.
    [[nodiscard]] static std::string DescribeError(std::string_view code,
                                                   const std::optional<std::string>& message);

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    using Flow = Client::Framework::InstantTableFlow<SlotsResult>;
    friend Flow;

    // ---- binding, slip, balance, social, panel (SlotsLanternScreen.cpp)
    void Bind(Platform::Ui::Element& root);
    void Wire();
    void MountCabinet();
    void StartTable();
    void BuildReels();
    void Render();
    void ApplyBalance(const std::optional<Platform::Decimal>& balance);
    void ShowError(const std::string& text);
    void ClearError();
    void ShowBusy(bool busy);
    void SetStatus(std::string_view text, std::string_view modifier);
    void TogglePays();
    void ShowInfo(bool open);
    void FetchTopPrize();
    void RequestSocial();
    void ShowSocial(const std::vector<SlotsSocialWin>& wins);
    void After(Platform::Ui::Element* host, int64_t ms, std::function<void()> fn);

    // ---- the spin (SlotsLanternScreenSpin.cpp)
    void OnSpin();
    void ClearPrevious();
    void Arm();
    void ApplyResult(SlotsResult result, int32_t spin);
    void StopSpin();
    void Settle(const SlotsResult& result, int32_t spin);
    void Walk(const SlotsResult& result, std::size_t at, int32_t spin);
    void Conclude(const SlotsResult& result, int32_t spin);
    // A settled spin whose walk a new spin cut short still counts: its history entry and balance.
    void CloseBooks();
    void Remember(const SlotsResult& result);
    void RebuildHistory();
    [[nodiscard]] static std::string Headline(const SlotsResult& result);
    [[nodiscard]] static std::string FairnessLine(const SlotsResult& result);

    std::shared_ptr<Client::Feel::MotionTokens> _motion;
    std::unique_ptr<Client::Feel::CelebrationLadder> _ladder;
    std::unique_ptr<Client::Framework::StakeSlip> _slip;
    std::unique_ptr<Client::Framework::BalanceWatch> _wallet;
    SlotsReelBank _bank;
    SlotsCabinet _cabinet;
    std::vector<Platform::Subscription> _clicks;

    SlotsBetState _state = SlotsBetState::Idle;
    Platform::Decimal _stake = DefaultStake;
    std::optional<Platform::Decimal> _balance;
    int32_t _spin = 0;
    int32_t _spun = 0;
    int32_t _paid = 0;
    std::vector<SlotsResult> _past;
    // The settled spin whose conclusion is still to come.
    std::optional<SlotsResult> _unconcluded;
    bool _started = false;
    bool _enabled = false;

    Client::Framework::GameContext _context;
    Platform::Lifetime _life;
    Flow _flow{_context, _life};
};

} // namespace Casino::Games::SlotsLantern
