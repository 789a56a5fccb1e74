#pragma once

#include "Feel/HeatTier.h"
#include "GameKit/Framework/BalanceWatch.h"
#include "GameKit/Framework/GameContext.h"
#include "GameKit/Framework/InstantTableFlow.h"
#include "GameKit/Framework/InstantTableScreen.h"
#include "Games/SlotsBatch/ISlotsBatchClient.h"
#include "Games/SlotsBatch/SlotsBatchBoard.h"
#include "Games/SlotsBatch/SlotsBatchRecords.h"
#include "Games/SlotsBatch/SlotsMachines.h"
#include "Games/SlotsLantern/SlotsCabinet.h"
#include "Games/SlotsLantern/SlotsReelBank.h"
#include "Platform/Async/Event.h"
#include "Platform/Async/Lifetime.h"
#include "Platform/Core/Decimal.h"

#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace Platform::Ui {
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

namespace Casino::Games::SlotsBatch {

// The one screen of the five themed machines, on the layout "SlotsBatch/SlotsBatchScreen": the
// cabinet in the machine's world, three reels over its strip, the stake slip, the spin joined with
// its beat, the landing, the line walk or the free spins, the verdict, the history and the info
// panel. Each machine is a subclass naming its catalogue row; everything else is shared. Talks to
// the server only through ISlotsBatchClient. Main thread. The build, stake, panel and history live
// in SlotsBatchScreen.cpp, the spin and its playback in SlotsBatchScreenSpin.cpp.
//
// A spin stays Spinning from the tap until its verdict, so nothing a tap starts can overtake a
// playback; every step also checks the spin's number, and nothing runs after the screen is disabled.
class SlotsBatchScreen : public Client::Framework::InstantTableScreen<SlotsBatchScreen, ISlotsBatchClient>
{
public:
    static constexpr std::string_view kRootName = "sb-root";
    static constexpr std::string_view kLayoutPath = "SlotsBatch/SlotsBatchScreen";

    static constexpr int32_t FallbackMinStake = 10;
    static constexpr int32_t DefaultStake = 100;
    static constexpr int32_t StakeStep = 10;
    static constexpr int32_t QuickAdd = 100;
    static constexpr int32_t EvenMoney = 1;
    static constexpr std::size_t RunLength = 20;
    static constexpr std::string_view SpunClass = "has-spun";

    static constexpr std::string_view kNotEnoughBalance = "Not enough balance for this bet.";
    static constexpr std::string_view kOtherMachine =
        "This spin came back for another machine. Nothing was drawn here.";
    static constexpr std::string_view kReelsMissing =
        "This spin's reels did not arrive. Your bet is settled \u2014 open the bet history to see it.";

    ~SlotsBatchScreen() override;
    SlotsBatchScreen(const SlotsBatchScreen&) = delete;
    SlotsBatchScreen& operator=(const SlotsBatchScreen&) = delete;

    // The machine this screen plays; read once, when the screen is enabled.
    [[nodiscard]] virtual const SlotsMachine& Machine() const = 0;

    // The stake rule: raised to min, lowered to a known max, lowered to a known balance of at
    // least min, raised to min again, cut to cents toward zero.
    [[nodiscard]] static Platform::Decimal NextStake(const Platform::Decimal& value,
                                                     const Platform::Decimal& min,
                                                     const Platform::Decimal& max,
                                                     const std::optional<Platform::Decimal>& balance);
    // The published top prize as the panel shows it ("250x"): the price under the machine's title
    // (any case), else the only price published; none otherwise.
    [[nodiscard]] static std::optional<std::string>
    TopPrize(const std::map<std::string, std::string, std::less<>>& prices, std::string_view title);
    // "THE SPIN" for a triggered bonus, else the base lines counted, the scatter, or "NOTHING".
    [[nodiscard]] static std::string LineCountText(const SlotsBatchResult& result);

    [[nodiscard]] SlotsBatchState State() const { return _state; }
    [[nodiscard]] const Platform::Decimal& Stake() const { return _stake; }
    [[nodiscard]] const std::optional<Platform::Decimal>& Balance() const { return _balance; }
    [[nodiscard]] const Platform::Decimal& MinStake() const { return _minStake; }
    [[nodiscard]] const Platform::Decimal& MaxStake() const { return _maxStake; }
    [[nodiscard]] const std::deque<Platform::Decimal>& Run() const { return _run; }
    [[nodiscard]] const Platform::Decimal& SessionStaked() const { return _sessionStaked; }
    [[nodiscard]] const Platform::Decimal& SessionReturned() const { return _sessionReturned; }
    [[nodiscard]] bool Started() const { return _started; }
    [[nodiscard]] const SlotsBatchFrequencies& Frequencies() const { return _freq; }
    [[nodiscard]] const SlotsLantern::SlotsReelBank& Reels() const { return _reels; }
    [[nodiscard]] const SlotsLantern::SlotsCabinet& Cabinet() const { return _cabinet; }

    // "reduce-motion" on the root, and the cabinet's lit layers held still.
    void SetReducedMotion(bool on);

    // The stake controls come here; ignored while Spinning.
    void SetStake(const Platform::Decimal& value);
    // The catalogue's bounds as wire texts: a positive one replaces the screen's.
    void AdoptBounds(const std::string& min, const std::string& max);
    // Lays out and ticks the reels (the host's frame).
    void Frame(float dt);

protected:
    explicit SlotsBatchScreen(Client::Framework::GameContext context);

    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    using Flow = Client::Framework::InstantTableFlow<SlotsBatchResult>;
    friend Flow;

    // ---- build, stake, panel and history (SlotsBatchScreen.cpp)
    void Build(Platform::Ui::Element& root);
    void Wire();
    void StartTable();
    void MountCabinet();
    void BuildReels();
    void PaintCell(Platform::Ui::Element& cell, Platform::Ui::Label& face,
                   std::optional<std::string_view> key);
    [[nodiscard]] const std::string& FaceClassOf(std::string_view key);
    void BuildBoard();
    void BuildStrip();
    void WriteScatterSentence();
    void FetchTopPrize();
    void ShowInfo(bool open);
    void ApplyBalance(const std::optional<Platform::Decimal>& balance);
    void RenderSlip();
    void ShowError(const std::string& text);
    void ClearError();
    void ShowBusy(bool busy);
    void Record(const Platform::Decimal& multiplier, const Platform::Decimal& payout);
    void RenderHistory();
    void RefreshSocial();

    // ---- the spin and its playback (SlotsBatchScreenSpin.cpp)
    void OnSpin();
    void Arm();
    void StartReels();
    void StopEverything();
    void ClearHighlights();
    void ApplyResult(SlotsBatchResult result, uint64_t spin);
    void SettleQuietly(const SlotsBatchResult& result);
    void FailWith(std::string_view message);
    void Landed(uint64_t spin);
    void MarkHits(const std::vector<SlotsBatchLine>& lines);
    void MarkCells(const SlotsBatchLine& line);
    void WalkLine(std::size_t index, uint64_t spin);
    void PlayFreeSpin(std::size_t index, uint64_t spin);
    void FreeSpinLanded(std::size_t index, uint64_t spin);
    void AddLineChip(const SlotsBatchLine& line);
    void Settle(uint64_t spin);
    void SetStatus(std::string_view text, std::string_view modifier);
    void HideVerdict();
    void ShowBanner(std::string_view label, std::string_view value);
    void HideBanner();
    void After(int64_t ms, std::function<void()> fn);
    [[nodiscard]] bool Current(uint64_t spin) const
    {
        return spin == _spin && _state == SlotsBatchState::Spinning;
    }
    [[nodiscard]] std::string TriggerName() const;
    [[nodiscard]] bool Animated() const;

    Client::Framework::GameContext _context;
    const SlotsMachine* _machine = nullptr;
    SlotsBatchFrequencies _freq;

    SlotsBatchState _state = SlotsBatchState::Idle;
    Platform::Decimal _stake;
    std::optional<Platform::Decimal> _balance;
    Platform::Decimal _minStake;
    Platform::Decimal _maxStake;
    Platform::Decimal _stakeInFlight;
    Platform::Decimal _sessionStaked;
    Platform::Decimal _sessionReturned;
    std::deque<Platform::Decimal> _run;
    // The spin under way: its number (checked by every step of its playback) and its result.
    uint64_t _spin = 0;
    SlotsBatchResult _result;
    bool _started = false;
    // From enabling to disabling: frames reach the screen only then.
    bool _bound = false;

    std::shared_ptr<Client::Feel::MotionTokens> _motion;
    std::unique_ptr<Client::Feel::CelebrationLadder> _ladder;
    std::unique_ptr<Client::Framework::StakeSlip> _slip;
    std::unique_ptr<Client::Framework::BalanceWatch> _wallet;
    SlotsLantern::SlotsReelBank _reels;
    SlotsLantern::SlotsCabinet _cabinet;
    std::vector<Platform::Subscription> _clicks;
    std::shared_ptr<Platform::Ui::Element> _runEmpty;
    // A spin's many repaints touch a face's class list only when its symbol changes.
    std::unordered_map<std::string, std::string> _keyClass;
    std::unordered_map<const Platform::Ui::Label*, std::string> _faceClass;

    Platform::Lifetime _life;
    Flow _flow{_context, _life};
};

// The five machines: each names its catalogue row and nothing else.
template <class TSelf> class SlotsBatchMachineScreen : public SlotsBatchScreen
{
public:
    explicit SlotsBatchMachineScreen(
        Client::Framework::GameContext context = Client::Framework::GameContext::Offline())
        : SlotsBatchScreen(std::move(context))
    {
    }
    // Registers this machine's screen for its slug (Boot calls it once).
    static void Install() { Client::Framework::InstallScreen<TSelf>(); }
};

class SlotsVolt77Screen final : public SlotsBatchMachineScreen<SlotsVolt77Screen>
{
public:
    static constexpr std::string_view kSlug = "slots_volt77";
    using SlotsBatchMachineScreen::SlotsBatchMachineScreen;
    [[nodiscard]] const SlotsMachine& Machine() const override { return SlotsMachines::Volt77(); }
};

class SlotsFruitBazaarScreen final : public SlotsBatchMachineScreen<SlotsFruitBazaarScreen>
{
public:
    static constexpr std::string_view kSlug = "slots_fruit_bazaar";
    using SlotsBatchMachineScreen::SlotsBatchMachineScreen;
    [[nodiscard]] const SlotsMachine& Machine() const override { return SlotsMachines::FruitBazaar(); }
};

class SlotsGemsScreen final : public SlotsBatchMachineScreen<SlotsGemsScreen>
{
public:
    static constexpr std::string_view kSlug = "slots_gems";
    using SlotsBatchMachineScreen::SlotsBatchMachineScreen;
    [[nodiscard]] const SlotsMachine& Machine() const override { return SlotsMachines::RanisJewels(); }
};

class SlotsCricketScreen final : public SlotsBatchMachineScreen<SlotsCricketScreen>
{
public:
    static constexpr std::string_view kSlug = "slots_cricket";
    using SlotsBatchMachineScreen::SlotsBatchMachineScreen;
    [[nodiscard]] const SlotsMachine& Machine() const override { return SlotsMachines::SuperOverSpins(); }
};

class SlotsDiwaliScreen final : public SlotsBatchMachineScreen<SlotsDiwaliScreen>
{
public:
    static constexpr std::string_view kSlug = "slots_diwali";
    using SlotsBatchMachineScreen::SlotsBatchMachineScreen;
    [[nodiscard]] const SlotsMachine& Machine() const override { return SlotsMachines::DiwaliRockets(); }
};

} // namespace Casino::Games::SlotsBatch
