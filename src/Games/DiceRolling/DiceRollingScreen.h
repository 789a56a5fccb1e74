/*
 * Holds one dice table's selection, roll state and display elements in a single object driven by
 * user input, server results and timers. The player's choice lives in _mode, _target and _stake,
 * and the stake limits and prices sit beside it. A roll is tracked by _state and by a sequence
 * number that ApplyResult and FinishSettle both take along with the result. Settled rolls are kept
 * in _held, which the history readers share. The probe methods read the same labels, rail and rows
 * that the player sees, so they need a built screen to report anything useful.
 */
#pragma once

#include "GameKit/Framework/BalanceWatch.h"
#include "GameKit/Framework/GameContext.h"
#include "GameKit/Framework/InstantTableFlow.h"
#include "GameKit/Framework/InstantTableScreen.h"
#include "GameKit/Framework/RisingTone.h"
#include "Games/DiceRolling/DiceRailElement.h"
#include "Games/DiceRolling/DiceRollingRecords.h"
#include "Games/DiceRolling/DiceRollingRules.h"
#include "Games/DiceRolling/IDiceRollingClient.h"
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
class Element;
class Label;
} // namespace Platform::Ui
namespace Casino::Client::Feel {
// Forward declarations are enough because these types are held only through smart pointers. The
// unique_ptr members among them need the complete type wherever the screen is constructed or
// destroyed.
class CelebrationLadder;
class MotionTokens;
} // namespace Casino::Client::Feel
namespace Casino::Client::Framework {
class StakeSlip;
}

namespace Casino::Games::DiceRolling {

class PercentileDieElement;
class RailCabinetElement;

// The "dice_rolling" game layer's screen: the rail with its line, zone and past dots, the four
// dice, the chance and price readouts, the stake slip, the roll joined with its reveal beat, the
// landing and verdict, the strip of recent rolls, the tally, the wins ticker and the details sheet.
// Talks to the server only through IDiceRollingClient. Main thread. The selection, readouts and
// history live in DiceRollingScreen.cpp, the roll in DiceRollingScreenRoll.cpp.
//
// A roll stays Rolling from the tap until its verdict is shown, so no tap, stake or line change
// can drop a settled roll's chip, dot, tally entry or balance while its dice land.
class DiceRollingScreen final
    : public Client::Framework::InstantTableScreen<DiceRollingScreen, IDiceRollingClient>
{
public:
    // The base template receives this class as an argument, so it can read these constants at
    // compile time without a virtual call. They must stay accessible and static for that to work.
    static constexpr std::string_view kSlug = "dice_rolling";
    static constexpr std::string_view kRootName = "dr-root";
    static constexpr std::string_view kLayoutPath = "DiceRolling/DiceRollingScreen";
    // Sizes the _dice array, so valid die indices run from 0 to 3. SampleRoll has the same number
    // of digits, 3, 7, 4 and 2, one for each die.
    static constexpr int32_t DieCount = 4;
    static constexpr std::string_view SampleRoll = "37.42";
    // These five values are passed by position to RisingTone::Range when _tone is initialised.
    // Swapping two of the floats there would still compile, so keep the order floor, ceiling,
    // floor, ceiling, tick.
    static constexpr float RisePitchFloor = 0.85f;
    static constexpr float RisePitchCeil = 1.32f;
    static constexpr float RiseVolumeFloor = 0.22f;
    static constexpr float RiseVolumeCeil = 0.52f;
    static constexpr int64_t RiseTickMs = 32;
    static constexpr float StakeTickLevel = 0.45f;
    static constexpr float TargetTickLevel = 0.3f;
    static constexpr float DieLandLevel = 0.45f;
    static constexpr float CoinShimmerLevel = 0.5f;
    // A fixed constant, not to be confused with the member _sweepStep, which differs only in case
    // and underscore and starts at 0.
    static constexpr int32_t SweepStep = 1737;
    static constexpr std::string_view kNotEnoughBalance = "Not enough balance for this bet.";
    static constexpr std::string_view kNotEnoughCredits = "Not enough demo credits for this bet.";

    explicit DiceRollingScreen(
        Client::Framework::GameContext context = Client::Framework::GameContext::Offline());
    // Defined out of line because _ladder and _slip are unique_ptr members to types that are
    // incomplete here. Defaulting it in this header would fail to compile for any includer that
    // lacks their full definitions.
    ~DiceRollingScreen() override;
    // Declaring the copy operations, even as deleted, also suppresses the implicit moves. A screen
    // therefore keeps its address for life.
    DiceRollingScreen(const DiceRollingScreen&) = delete;
    DiceRollingScreen& operator=(const DiceRollingScreen&) = delete;

    [[nodiscard]] DiceRollingBetState State() const { return _state; }
    [[nodiscard]] const std::string& Mode() const { return _mode; }
    [[nodiscard]] int32_t Target() const { return _target; }
    [[nodiscard]] const Platform::Decimal& Stake() const { return _stake; }
    // An empty optional means that no balance is known, which is different from a balance of zero.
    [[nodiscard]] const std::optional<Platform::Decimal>& Balance() const { return _balance; }
    [[nodiscard]] int32_t Sequence() const { return _sequence; }
    [[nodiscard]] bool Started() const { return _started; }
    // Returns a reference to the live list, so iterators and element references taken from it may
    // be invalidated when the history changes.
    [[nodiscard]] const std::vector<DiceRollingHistoryEntry>& Held() const { return _held; }
    // A non-owning pointer that is null until the rail has been built. Callers must check it, as
    // the rail probes below do.
    [[nodiscard]] DiceRailElement* Rail() const { return _rail.get(); }

    // The selection's entries (the buttons and the rail come here too).
    void SetTarget(int32_t hundredths, bool feedback);
    void SetMode(std::string_view mode);
    void SetStake(const Platform::Decimal& value);
    // The limits arrive as text, while _minStake and _maxStake hold them as Decimal.
    void AdoptBounds(const std::string& min, const std::string& max);

    // ---- inspection: test seams that no outside input reaches
    // Builds the screen on root as a start does, without a client.
    void ProbeBuild(const std::shared_ptr<Platform::Ui::Element>& root);
    void ProbeSelect(std::string_view mode, int32_t hundredths);
    // Takes the rows by value and moves them into ShowHistory, so seeded rows follow that method's
    // own path instead of being written straight into _held.
    void ProbeSeedHistory(std::vector<DiceRollingHistoryEntry> rows) { ShowHistory(std::move(rows)); }
    void ProbeSettle(const DiceRollingResult& result);
    void ProbeSettleStale(const DiceRollingResult& result);
    void ProbeBeginRoll();
    void ProbeRest() { ShowRestState(); }
    [[nodiscard]] std::vector<std::string> ProbeMissingElements() const;
    [[nodiscard]] int32_t ProbeDieDigit(int32_t index) const;
    [[nodiscard]] std::string ProbeDieState(int32_t index) const;
    // The text of a named label, none when it is not bound.
    [[nodiscard]] std::optional<std::string> ProbeText(std::string_view name) const;
    // The quoted name must match the label's name exactly. An empty optional means the label was
    // not bound, while an empty string means it was bound but has no text.
    [[nodiscard]] std::optional<std::string> ProbeRollText() const { return ProbeText("roll-value"); }
    [[nodiscard]] std::optional<std::string> ProbeStatusText() const { return ProbeText("status"); }
    [[nodiscard]] std::optional<std::string> ProbeVerdictLabel() const { return ProbeText("verdict-label"); }
    [[nodiscard]] std::optional<std::string> ProbeChanceText() const { return ProbeText("chance"); }
    [[nodiscard]] std::optional<std::string> ProbeQuoteChance() const { return ProbeText("quote-chance"); }
    [[nodiscard]] std::optional<std::string> ProbeQuotePrice() const { return ProbeText("quote-price"); }
    [[nodiscard]] std::optional<std::string> ProbeBoundaryText() const { return ProbeText("boundary"); }
    [[nodiscard]] std::optional<std::string> ProbeTallyRecord() const { return ProbeText("tally-record"); }
    [[nodiscard]] std::optional<std::string> ProbeTallyStreak() const { return ProbeText("tally-streak"); }
    [[nodiscard]] std::optional<std::string> ProbeActionLabel() const
    {
        return ProbeText("slip-action-label");
    }
    [[nodiscard]] std::optional<std::string> ProbeRestNote() const { return ProbeText("rest-note"); }
    [[nodiscard]] std::optional<std::string> ProbeMarkerLabel() const { return ProbeText("marker-label"); }
    // The null check comes first, so an unbuilt rail reads as false. False from both
    // ProbeRailIsWon and ProbeRailIsLost can therefore mean either no rail or no verdict class on
    // it.
    [[nodiscard]] bool ProbeRailHasLanding() const { return _rail && _rail->HasLanding(); }
    [[nodiscard]] bool ProbeRailIsWon() const { return _rail && _rail->HasClass("is-won"); }
    [[nodiscard]] bool ProbeRailIsLost() const { return _rail && _rail->HasClass("is-lost"); }
    [[nodiscard]] bool ProbeVerdictShown() const;
    [[nodiscard]] int32_t ProbeRailCount() const;
    [[nodiscard]] int32_t ProbeRailLanded() const;
    // Counts the rows held in memory, not the dots drawn on the rail.
    [[nodiscard]] std::size_t ProbeScatterCount() const { return _held.size(); }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    using Flow = Client::Framework::InstantTableFlow<DiceRollingResult>;

    // ---- build, selection, readouts, history (DiceRollingScreen.cpp)
    void Build(Platform::Ui::Element& root);
    void BuildDice();
    void BuildRail();
    void Wire();
    void StartTable();
    void TargetFromPointer(float x);
    void PlaceMarker();
    void Render();
    void WriteQuote();
    void WriteTally();
    void ShowDigits(const DiceRollingDigits& digits);
    void ShowError(const std::string& text);
    void ClearError();
    void ShowBusy(bool busy);
    void ApplyBalance(const std::optional<Platform::Decimal>& balance);
    void ShowDetails(bool open);
    void OpenFairness();
    void FetchPublishedPrices();
    // Takes ownership of a whole list, whereas PushRoll takes a single row by reference.
    void ShowHistory(std::vector<DiceRollingHistoryEntry> rows);
    void PushRoll(const DiceRollingHistoryEntry& row);
    std::shared_ptr<Platform::Ui::Element> NewRollChip(const DiceRollingHistoryEntry& row, bool entering);
    void PaintScatter();
    void ShowSocialProof(const std::vector<Models::FeedWinEvent>& wins);
    void ShowRestState();
    void ClearRestState();
    void Fit();
    void FitDice();
    void TargetTick();
    // Derived from _state instead of a separate flag, so the two cannot disagree. Only Rolling
    // counts as in flight.
    [[nodiscard]] bool InFlight() const { return _state == DiceRollingBetState::Rolling; }

    // ---- the roll (DiceRollingScreenRoll.cpp)
    void OnAction();
    void BeginRoll();
    void StartSweep();
    void StopSweep();
    // The sequence says which roll the result belongs to. It is passed on to FinishSettle as well,
    // because _sequence may have moved on by the time the dice have landed.
    void ApplyResult(DiceRollingResult result, int32_t sequence);
    void LandDie(int32_t index);
    void FinishSettle(const DiceRollingResult& result, const DiceRollingDigits& digits, int32_t sequence);
    void SetStatus(std::string_view text, std::string_view modifier);
    void ShowVerdict(std::string_view glyph, std::string_view label, std::string_view modifier);
    void HideVerdict();
    void ShowSettleAmount(const std::string& amount);
    void HideSettleAmount();
    void WashLoss();
    // std::function requires a copyable callable, so a lambda that captures a unique_ptr by move
    // will not compile here.
    void After(int64_t ms, std::function<void()> fn);
    [[nodiscard]] int64_t TokenMs(float ms) const;

    // Lets the flow template call this class's private roll methods without making them public.
    friend Flow;

    std::shared_ptr<Client::Feel::MotionTokens> _motion;
    std::unique_ptr<Client::Feel::CelebrationLadder> _ladder;
    std::unique_ptr<Client::Framework::StakeSlip> _slip;
    std::unique_ptr<Client::Framework::BalanceWatch> _wallet;
    std::shared_ptr<DiceRailElement> _rail;
    std::shared_ptr<RailCabinetElement> _cabinet;
    std::array<std::shared_ptr<PercentileDieElement>, DieCount> _dice{};
    std::shared_ptr<Platform::Ui::Label> _point;
    std::vector<Platform::Subscription> _clicks;
    // Kept apart from _clicks so that the chips' subscriptions can be replaced as a group without
    // disturbing the rest.
    std::vector<Platform::Subscription> _chipClicks;
    Client::Framework::RisingTone _tone{Client::Framework::RisingTone::Range{
        RisePitchFloor, RisePitchCeil, RiseVolumeFloor, RiseVolumeCeil, RiseTickMs}};

    DiceRollingBetState _state = DiceRollingBetState::Idle;
    int32_t _sequence = 0;
    // Owns its text, because SetMode receives a string_view whose characters may not outlive the
    // call.
    std::string _mode{DiceRollingRules::ModeUnder};
    int32_t _target = DiceRollingRules::DefaultTarget;
    Platform::Decimal _stake;
    std::optional<Platform::Decimal> _balance;
    Platform::Decimal _minStake;
    Platform::Decimal _maxStake;
    DiceRollingRules::PriceMap _prices;
    // The transparent comparator std::less<> allows lookup by string_view without building a
    // temporary string.
    std::map<std::string, std::string, std::less<>> _lastPaid;
    std::vector<DiceRollingHistoryEntry> _held;
    std::vector<std::string> _tickerLines;
    // An index into _tickerLines, meaningful only while it is below that list's size. With an
    // empty list even the initial 0 is out of range, and an index of 4 would be too if the list
    // shrank to three lines.
    std::size_t _tickerIndex = 0;
    bool _resting = false;
    bool _dragging = false;
    bool _started = false;
    float _dieHeight = 0;
    float _looseHeight = 0;
    int32_t _sweepStep = 0;
    // Empty when no sweep item is held, so there is no need for a placeholder item.
    std::optional<Platform::Ui::ScheduledItem> _sweep;
    std::optional<Platform::Ui::ScheduledItem> _ticker;

    // The order of these last three members matters. Members are initialised in declaration order,
    // so _context and _life already exist when _flow is built from them. Destruction runs in
    // reverse, so _flow goes first, while both are still alive.
    Client::Framework::GameContext _context;
    Platform::Lifetime _life;
    Flow _flow{_context, _life};
};

} // namespace Casino::Games::DiceRolling
