/*
 * Keeps one bet's whole life in a single object: OnAction sends the calls and stake held here, and
 * the reply is then played out coin by coin before the controls unlock. A normal bet passes
 * through Lock, StartTumble, ApplyResult, LandFrom, Settle and Unfold, while a refused or
 * incomplete reply leaves through Abandon. Much of this runs from timers, so _state and
 * _generation decide whether a late callback still counts, and _landed and _miss record how far
 * the reveal has come. The coin buttons and their drawings sit in two lists that share one index.
 */
#pragma once

#include "GameKit/Framework/BalanceWatch.h"
#include "GameKit/Framework/GameContext.h"
#include "GameKit/Framework/InstantTableFlow.h"
#include "GameKit/Framework/InstantTableScreen.h"
#include "GameKit/Framework/RisingTone.h"
#include "Games/HeadTail/HeadTailCoinRail.h"
#include "Games/HeadTail/HeadTailRecords.h"
#include "Games/HeadTail/IHeadTailClient.h"
#include "Platform/Async/Event.h"
#include "Platform/Async/Lifetime.h"
#include "Platform/Core/Decimal.h"
#include "Platform/Ui/Documents/Scheduler.h"

#include <cstdint>
#include <functional>
#include <limits>
#include <map>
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

namespace Casino::Games::HeadTail {

class HeadTailArenaElement;
class HeadTailCoinElement;

// The "head_tail" game layer's screen: the row of called coins, the run and stake controls, the
// bet joined with its reveal beat while the coins tumble under a rising tone, the coins landing
// one by one with the hits and the first miss, the settlement, the history chips, the latest win
// and published prices. Talks to the server only through IHeadTailClient. Main thread. The flow
// lives in HeadTailScreen.cpp, the bet and reveal in HeadTailScreenBet.cpp, the coin row and its
// fitting in HeadTailScreenCoins.cpp.
class HeadTailScreen final : public Client::Framework::InstantTableScreen<HeadTailScreen, IHeadTailClient>
{
public:
    static constexpr std::string_view kSlug = "head_tail";
    static constexpr std::string_view kRootName = "ht-root";
    static constexpr std::string_view kLayoutPath = "HeadTail/HeadTailScreen";

    static constexpr float CallTickLevel = 0.3f;
    // Interval of the repaint timer, and also the step OnTumble assumes when the timer reports
    // less than a millisecond elapsed.
    static constexpr int64_t TickMs = 16;
    // Sets the spin speed relative to the fast beat: a beat of 200 ms gives 0.5 / 200 = 0.0025
    // turns per millisecond, or one full turn in 400 ms. A change to that transition time
    // therefore changes the spin too.
    static constexpr float TurnsPerFastBeat = 0.5f;
    // Phase offset in turns between neighbouring coins, so the row ripples instead of turning as
    // one. When _turns is 0.50, coin 0 is drawn at 0.50, coin 1 at 0.63 and coin 2 at 0.76.
    static constexpr float CoinStagger = 0.13f;
    static constexpr int64_t RiseTickMs = 32;
    static constexpr float RisePitchFloor = 0.82f;
    static constexpr float RisePitchCeil = 1.35f;
    static constexpr float RiseVolumeFloor = 0.24f;
    static constexpr float RiseVolumeCeil = 0.55f;
    static constexpr float LandTickLevel = 0.4f;
    static constexpr float CoinShowerLevel = 0.55f;
    static constexpr std::size_t HistoryCapacity = 20;
    static constexpr int32_t HistoryLimit = 20;
    static constexpr std::string_view TightClass = "is-tight";
    // Sits on the root from Lock until Unfold or Abandon, so after a settlement it outlasts the
    // last landing by the hold time.
    static constexpr std::string_view FlightClass = "is-flipping";

    explicit HeadTailScreen(
        Client::Framework::GameContext context = Client::Framework::GameContext::Offline());
    // Must be defined where CelebrationLadder is a complete type: it is only forward declared
    // here, and the unique_ptr that owns it needs the full type to delete it.
    ~HeadTailScreen() override;
    // Timer and reply callbacks capture this, so a copied screen would share none of them with its
    // source.
    HeadTailScreen(const HeadTailScreen&) = delete;
    HeadTailScreen& operator=(const HeadTailScreen&) = delete;

    [[nodiscard]] HeadTailBetState State() const { return _state; }
    [[nodiscard]] const Platform::Decimal& Stake() const { return _stake; }
    [[nodiscard]] const std::optional<Platform::Decimal>& Balance() const { return _balance; }
    [[nodiscard]] const std::vector<std::string>& Calls() const { return _calls; }
    [[nodiscard]] bool Started() const { return _started; }
    [[nodiscard]] bool ToneSounding() const { return _rise.IsSounding(); }
    // Starts as NaN, so test it with std::isnan; comparing it with == is false even against
    // itself.
    [[nodiscard]] float CoinSide() const { return _lastSide; }

    // ---- inspection (test seams: nothing in the system calls them)
    void ProbeBuild(const std::shared_ptr<Platform::Ui::Element>& root);
    void ProbeSetCount(int32_t count);
    void ProbeTapCoin(int32_t index);
    void ProbePreset(std::string_view name);
    // Returns the same list that OnAction hands to PlaceBet, so it shows what a bet placed now
    // would carry.
    [[nodiscard]] std::vector<std::string> ProbePayload() const { return _calls; }
    void ProbeLock();
    void ProbeSettle(const HeadTailResult& result);
    void ProbeSocial(const HeadTailWin& win);
    // Counts the drawn coins in _art, not the buttons in _coins.
    [[nodiscard]] int32_t ProbeCoinCount() const { return static_cast<int32_t>(_art.size()); }
    [[nodiscard]] std::string ProbeCoinFace(int32_t index) const;
    [[nodiscard]] bool ProbeCoinStruck(int32_t index) const;
    [[nodiscard]] bool ProbeCoinIsArt(int32_t index) const;
    [[nodiscard]] std::string ProbeCoinState(int32_t index) const;
    [[nodiscard]] std::string ProbeStatus() const { return TextOf("status"); }
    [[nodiscard]] std::string ProbeHeadlineLabel() const { return TextOf("headline-label"); }
    [[nodiscard]] std::string ProbeHeadlineMult() const { return TextOf("headline-mult"); }
    [[nodiscard]] std::string ProbeHeadlinePay() const { return TextOf("headline-pay"); }
    [[nodiscard]] std::string ProbeError() const { return TextOf("slip-error"); }
    [[nodiscard]] bool ProbeHeadlineWon() const;
    [[nodiscard]] bool ProbeHeadlineLost() const;
    [[nodiscard]] bool ProbeDockLocked() const;
    [[nodiscard]] std::string ProbeRibbon() const;
    [[nodiscard]] int32_t ProbeHistoryCount() const;
    [[nodiscard]] std::string ProbeHistoryTop() const;
    [[nodiscard]] bool ProbeSocialShown() const;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    using Flow = Client::Framework::InstantTableFlow<HeadTailResult>;
    // Gives the flow access to this screen's private members.
    friend Flow;

    // ---- flow (HeadTailScreen.cpp)
    void Bind(Platform::Ui::Element& root);
    void Hook(std::string_view name, std::function<void()> action);
    void StartTable();
    void SetCount(int32_t count, bool silent);
    void ToggleCall(int32_t index);
    void FillSequence(std::string_view call);
    void AlternateSequence();
    void CallEdited();
    void AfterSelectionChanged();
    void RequestStake(const Platform::Decimal& value);
    void SetStake(const Platform::Decimal& value);
    void AdoptBounds(const std::string& min, const std::string& max);
    void SetBalance(const std::optional<Platform::Decimal>& balance);
    void ReturnToIdle();
    void Render();
    void SetHeadline(std::string_view mark, std::string_view label, std::string_view multiplier,
                     std::string_view pay, std::string_view modifier);
    void SetIdleHeadline();
    void SetStatus(std::string_view text, std::string_view modifier = {});
    void Toggle(Platform::Ui::Element* element, bool shown);
    void FetchPublishedPrices();
    void SeedHistory(const std::vector<HeadTailPast>& rows);
    void PushHistory(const HeadTailPast& row);
    [[nodiscard]] std::shared_ptr<Platform::Ui::Element> NewHistoryChip(const HeadTailPast& row) const;
    void UpdateHistoryEmpty();
    void ShowSocialProof(const HeadTailWin& win);
    void OpenFairness();
    void Bump();
    [[nodiscard]] std::string TextOf(std::string_view name) const;

    // ---- bet and reveal (HeadTailScreenBet.cpp)
    void OnAction();
    void Lock();
    void StartTumble();
    void OnTumble(int64_t deltaMs);
    void StopTumble();
    void StartRise();
    void StopRise();
    [[nodiscard]] int64_t FastMs() const;
    [[nodiscard]] int64_t RevealMs() const;
    void ApplyResult(HeadTailResult result);
    // Lands one coin, then schedules itself for the next. The generation is the one current when
    // the reveal began, and a step whose number no longer matches stops there.
    void LandFrom(const HeadTailResult& result, int32_t index, int64_t cadence, uint64_t generation);
    void ApplyLanding(const HeadTailResult& result, int32_t index);
    void Settle(const HeadTailResult& result);
    void Unfold();
    void Abandon(const std::string& message);
    void ShowError(std::string_view text);
    void ClearError();
    void ShowBusy(bool on);
    void SetLoading(bool on);
    // Runs fn once after the delay, on a timer tied to the root element and to _life.
    void After(int64_t ms, std::function<void()> fn);

    // ---- coin row (HeadTailScreenCoins.cpp)
    void BuildCoins();
    void SyncCoinsTo(int32_t count);
    void AddCoin(int32_t index, HeadTailFace face, bool clickable, bool spinning);
    void BuildRibbon(const std::vector<std::string>& calls);
    void Fit();
    void ApplyCoinSide(float side, int32_t columns, int32_t count, float gutter);
    void ForgetFit();

    std::shared_ptr<Client::Feel::MotionTokens> _motion;
    std::unique_ptr<Client::Feel::CelebrationLadder> _ladder;
    std::unique_ptr<Client::Framework::BalanceWatch> _wallet;
    std::shared_ptr<HeadTailArenaElement> _arena;
    std::shared_ptr<Platform::Ui::Element> _fastTiming;
    std::vector<Platform::Subscription> _clicks;

    HeadTailBetState _state = HeadTailBetState::Idle;
    std::vector<std::string> _calls;
    // The transparent comparator allows lookups by string_view without building a temporary
    // string.
    std::map<std::string, std::string, std::less<>> _published;
    Platform::Decimal _stake;
    // Empty means the balance is unknown, which is different from zero: an unknown balance does
    // not block a bet.
    std::optional<Platform::Decimal> _balance;
    Platform::Decimal _minStake;
    Platform::Decimal _maxStake;
    // Copy of _stake taken in Lock, so later edits to _stake do not alter it.
    Platform::Decimal _lockedStake;
    bool _started = false;

    // Index i here and in _art is the same coin. ApplyLanding still checks _art's size on its own,
    // so keep that check if the two can differ in length.
    std::vector<std::shared_ptr<Platform::Ui::Button>> _coins;
    std::vector<std::shared_ptr<HeadTailCoinElement>> _art;
    std::vector<Platform::Subscription> _coinClicks;
    // Holds a value only while a tumble is scheduled; StopTumble empties it.
    std::optional<Platform::Ui::ScheduledItem> _tumble;
    float _turns = 0;
    // Set by StartTumble from the fast beat, and multiplied by the elapsed milliseconds on each
    // tick.
    float _turnsPerMs = 0;
    // Number of coins landed so far, which makes it also the index of the first coin still in the
    // air.
    int32_t _landed = 0;
    // Index of the first miss in the current reveal, or -1 while the run is unbroken. Coins
    // landing after it are marked as coming after the miss, whether or not they match.
    int32_t _miss = -1;
    // Advanced by every bet and every abandon: a landing step scheduled for an older one does nothing.
    uint64_t _generation = 0;
    // The values are positional: pitch floor, pitch ceiling, volume floor, volume ceiling, tick.
    // The first four are all floats, so swapping two of them would still compile.
    Client::Framework::RisingTone _rise{
        {RisePitchFloor, RisePitchCeil, RiseVolumeFloor, RiseVolumeCeil, RiseTickMs}};

    // NaN equals nothing, so a first comparison with a real side can never look unchanged. The -1
    // below does the same for the count, which no real row can have.
    float _lastSide = std::numeric_limits<float>::quiet_NaN();
    int32_t _lastCount = -1;
    float _looseHeight = std::numeric_limits<float>::quiet_NaN();

    Client::Framework::GameContext _context;
    Platform::Lifetime _life;
    // Must stay below _context and _life, because members are initialised in declaration order and
    // this one is built from both. Destruction runs in reverse, so the flow goes first.
    Flow _flow{_context, _life};
};

} // namespace Casino::Games::HeadTail
