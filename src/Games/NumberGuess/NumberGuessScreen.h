/*
 * Holds the state of one bet from tap to settlement, shared by the member functions of two source
 * files. OnAction moves _state to Drawing and sends the picks. ApplyResult stores the reply in
 * _pending, and FireSettle passes it once to Settle, which moves _state to Settled; a refusal
 * returns it to Idle instead. Work scheduled for later compares its copy of _draw with the current
 * one, so what belongs to an earlier bet can't touch a newer one.
 */
#pragma once

#include "Feel/HeatTier.h"
#include "GameKit/Framework/BalanceWatch.h"
#include "GameKit/Framework/GameContext.h"
#include "GameKit/Framework/InstantTableFlow.h"
#include "GameKit/Framework/InstantTableScreen.h"
#include "GameKit/Framework/RisingTone.h"
#include "GameKit/Framework/StakeSlip.h"
#include "Games/NumberGuess/INumberGuessClient.h"
#include "Games/NumberGuess/NumberGuessBoard.h"
#include "Games/NumberGuess/NumberGuessRecords.h"
#include "Platform/Async/Event.h"
#include "Platform/Async/Lifetime.h"
#include "Platform/Core/Decimal.h"
#include "Platform/Ui/Documents/Scheduler.h"

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Platform::Ui {
class Button;
class Element;
} // namespace Platform::Ui
namespace Casino::Client::Feel {
class CelebrationLadder;
class MotionTokens;
} // namespace Casino::Client::Feel

namespace Casino::Games::NumberGuess {

// A forward declaration is enough here, as the dial is only held through a shared_ptr and handed
// out as a raw pointer.
class NumberDialElement;

// The "number_guess" game layer's screen: the board of 00 to 99 with its preset chips, the stake
// slip, the dial that sweeps while the bet is out and lands on the drawn number, the verdict and
// the celebration, the history strip with its review and "LAST" ghost, the price line and the wins
// ticker. Talks to the server only through INumberGuessClient. Main thread. The flow lives in
// NumberGuessScreen.cpp, the draw and settlement in NumberGuessScreenDraw.cpp.
class NumberGuessScreen final
    : public Client::Framework::InstantTableScreen<NumberGuessScreen, INumberGuessClient>
{
public:
    static constexpr std::string_view kSlug = "number_guess";
    static constexpr std::string_view kRootName = "ng-root";
    static constexpr std::string_view kLayoutPath = "NumberGuess/NumberGuessScreen";

    static constexpr std::size_t HistoryLength = 20;
    static constexpr std::size_t TickerLength = 6;
    static constexpr float BallShare = 0.34f;
    static constexpr float BoardFloorUnits = 10.0f;
    static constexpr float RisePitchFloor = 0.8f;
    static constexpr float RisePitchCeil = 1.34f;
    static constexpr float RiseVolumeFloor = 0.22f;
    static constexpr float RiseVolumeCeil = 0.55f;
    static constexpr int64_t RiseTickMs = 32;
    static constexpr float StakeTickLevel = 0.45f;
    static constexpr float PickTickLevel = 0.5f;
    static constexpr float LandLevel = 0.7f;
    // The four money levels climb with the win tier, 0.4 and 0.6 for the shimmer, then 0.75 and
    // 1.0 for the shower; PlayMoney pairs each with its sound.
    static constexpr float ShimmerLowLevel = 0.4f;
    static constexpr float ShimmerMidLevel = 0.6f;
    static constexpr float ShowerHighLevel = 0.75f;
    static constexpr float ShowerMaxLevel = 1.0f;
    // Shares no factor with the 100 numbers of the board, so the walk shows every number once
    // before it repeats: 37, 74, 11, 48, 85 and so on. A step such as 20 would cycle through five
    // numbers.
    static constexpr int32_t WalkStep = 37;
    static constexpr int32_t TickerEveryCelebrations = 4;

    explicit NumberGuessScreen(
        Client::Framework::GameContext context = Client::Framework::GameContext::Offline());
    // Left without a body here because _ladder is a unique_ptr to a type this header only
    // forward-declares, and destroying it needs the complete type.
    ~NumberGuessScreen() override;
    // Timers and reply callbacks capture this, so a copy would share none of them and the
    // originals would still point at the first screen.
    NumberGuessScreen(const NumberGuessScreen&) = delete;
    NumberGuessScreen& operator=(const NumberGuessScreen&) = delete;

    [[nodiscard]] NumberGuessBetState State() const { return _state; }
    [[nodiscard]] const Platform::Decimal& Stake() const { return _stake; }
    [[nodiscard]] const std::optional<Platform::Decimal>& Balance() const { return _balance; }
    [[nodiscard]] bool Started() const { return _started; }
    [[nodiscard]] int32_t PickCount() const { return _pickCount; }
    // Builds a new ascending list from the flags on each call; LastPicks, by contrast, returns a
    // reference to a list the next settlement overwrites.
    [[nodiscard]] std::vector<int32_t> Picks() const { return NumberGuessBoard::Ascending(_picked); }
    [[nodiscard]] const std::vector<int32_t>& LastPicks() const { return _lastPicks; }
    [[nodiscard]] bool ToneSounding() const { return _rise.IsSounding(); }

    // ---- inspection (test seams: nothing in the system calls them)
    void ProbeTapCell(int32_t number);
    [[nodiscard]] bool ProbeCellHas(int32_t number, std::string_view cls) const;
    [[nodiscard]] int32_t ProbeHistoryCount() const { return static_cast<int32_t>(_past.size()); }
    void ProbeReview(int32_t index) { Review(index); }
    [[nodiscard]] NumberDialElement* ProbeDial() const { return _dial.get(); }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    using Flow = Client::Framework::InstantTableFlow<NumberGuessResult>;
    // Gives the flow access to the private members, so renaming one or changing its signature can
    // break the flow as well.
    friend Flow;

    // ---- flow (NumberGuessScreen.cpp)
    void Bind(Platform::Ui::Element& root);
    void Hook(std::string_view name, std::function<void()> action);
    void BuildDial();
    void BuildBoard();
    void StartTable();
    void ToggleCell(int32_t number);
    void SetPicks(std::string_view chip);
    void PickFeedback();
    void MarkChip();
    void ClearDrawMarks();
    void BindSlip();
    void StakeChanged(const Platform::Decimal& stake);
    void AdoptBounds(const NumberGuessBounds& bounds);
    void SetBalance(const std::optional<Platform::Decimal>& balance);
    void Render();
    void FetchPublishedPrices();
    void SeedHistory(std::vector<NumberGuessResult> rows);
    void PushHistory(const NumberGuessResult& result);
    void RenderHistory();
    void Review(int32_t index);
    void LeaveReview();
    void ShowRestGhost();
    void ClearRestGhost();
    void SeedTicker(const std::vector<Models::FeedWinEvent>& rows);
    void ShowTickerLine();
    void LayoutStage();
    void OpenFairness();
    void ShowVerdict(std::string_view glyph, std::string_view word, std::string_view modifier);
    void HideVerdict();
    void SetStatus(std::string_view text, std::string_view modifier = {});
    void SetFigure(std::string_view text, std::string_view modifier = {});
    void SetDialCoverage(const NumberGuessBoard::Flags& flags);
    void SetDialClass(std::string_view cls, bool on);
    [[nodiscard]] std::string LostLine(const std::string& stake) const;
    [[nodiscard]] std::string WinFigure(const NumberGuessResult& result) const;

    // ---- draw and settlement (NumberGuessScreenDraw.cpp)
    void OnAction();
    void StartWalk();
    void StopWalk();
    void StartRise();
    void StopRise();
    // Taken by value so that an accepted reply can be moved into _pending, where it outlives this
    // call until the dial lands.
    void ApplyResult(NumberGuessResult result);
    void FireSettle();
    void Settle(const NumberGuessResult& result);
    void AdoptEcho(const NumberGuessResult& result);
    void ScheduleRestore(int64_t holdMs);
    void PlayMoney(Client::Feel::HeatTier tier);
    void ShowError(std::string_view text);
    void ClearError();
    void ShowBusy(bool on);
    void After(int64_t ms, std::function<void()> fn);
    [[nodiscard]] int64_t TokenMs(float ms) const;

    // May be null: the draw code then uses durations of 0, which TokenMs lifts to 1 ms, and the
    // dial snaps to the number instead of travelling.
    std::shared_ptr<Client::Feel::MotionTokens> _motion;
    std::unique_ptr<Client::Feel::CelebrationLadder> _ladder;
    // May be null: Settle then shows the balance from the reply itself, provided the reply carries
    // one.
    std::unique_ptr<Client::Framework::BalanceWatch> _wallet;
    std::unique_ptr<Client::Framework::StakeSlip> _slip;
    Platform::Subscription _stakeChanged;
    std::shared_ptr<NumberDialElement> _dial;
    // Indexed by the number itself, so _cells[7] is the button of 07; Settle relies on this to
    // mark the drawn cell.
    std::vector<std::shared_ptr<Platform::Ui::Button>> _cells;
    std::vector<std::shared_ptr<Platform::Ui::Button>> _historyItems;
    std::vector<Platform::Subscription> _clicks;
    std::vector<Platform::Subscription> _cellClicks;
    std::vector<Platform::Subscription> _historyClicks;

    // A new bet may start from Idle or Settled; only Drawing blocks it.
    NumberGuessBetState _state = NumberGuessBetState::Idle;
    Platform::Decimal _stake;
    // Empty means unknown, which is not the same as zero: an unknown balance doesn't stop a bet on
    // this side.
    std::optional<Platform::Decimal> _balance;
    Platform::Decimal _maxStake;
    bool _started = false;
    NumberGuessBoard::Flags _picked{};
    NumberGuessBoard::Flags _hot{};
    // Must match the number of flags set in _picked. OnAction tests this count and prints the
    // chance from it, but sends the picks taken from the flags, so both have to change together,
    // as they do in AdoptEcho.
    int32_t _pickCount = 0;
    int32_t _litCell = -1;
    std::optional<std::string> _activeChip;
    std::vector<int32_t> _lastPicks;
    // The picks of the bet in flight, as sent: what a reply without an echo settled on.
    std::vector<int32_t> _sentPicks;
    // Rows added by Settle carry a set of picks even when the reply had none.
    std::vector<NumberGuessResult> _past;
    int32_t _reviewAt = -1;
    int32_t _restGhost = -1;
    std::vector<std::string> _tickerLines;
    std::size_t _tickerAt = 0;
    // The transparent comparator lets a string_view be looked up without building a std::string
    // first.
    std::map<std::string, std::string, std::less<>> _published;
    // Meaningful only while _settleFired is false, between an accepted reply and its settlement.
    NumberGuessResult _pending;
    // Starts true because there is nothing to settle yet; ApplyResult clears it once _pending is
    // filled.
    bool _settleFired = true;
    // Advanced by every draw: a fallback or restore scheduled for an older one does nothing.
    uint64_t _draw = 0;
    float _neededRootHeight = 0;
    int32_t _walk = 0;
    // Empty when no walk is running; StopWalk cancels the timer and clears it.
    std::optional<Platform::Ui::ScheduledItem> _walkTimer;
    std::optional<Platform::Ui::ScheduledItem> _tickerTimer;
    Client::Framework::RisingTone _rise{
        {RisePitchFloor, RisePitchCeil, RiseVolumeFloor, RiseVolumeCeil, RiseTickMs}};

    // Keep these three in this order. Members are built as declared and _flow is initialised from
    // the other two. They are destroyed in reverse, so _flow and then _life are gone before the
    // timers, cells and dial declared above.
    Client::Framework::GameContext _context;
    Platform::Lifetime _life;
    Flow _flow{_context, _life};
};

} // namespace Casino::Games::NumberGuess
