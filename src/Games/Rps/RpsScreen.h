/*
 * Drives one table from the bet to its replay. OnAction sets _state to Throwing, takes a ticket
 * from _reveal and sends the bet; ApplyResult, LandRound and Settle carry that ticket along and
 * drop out once it is stale. The reply becomes _table, which the pips replay, while a copy of its
 * fields goes to the front of _history, from which the rail, the frequency bars and the tally are
 * drawn. Review turns a history entry back into _table, so a past bet uses the same pips and
 * verdict. Timed steps share the single _tick, so starting one animation ends the one before it.
 */
#pragma once

#include "Feel/HeatTier.h"
#include "GameKit/Framework/BalanceWatch.h"
#include "GameKit/Framework/GameContext.h"
#include "GameKit/Framework/InstantTableFlow.h"
#include "GameKit/Framework/InstantTableScreen.h"
#include "GameKit/Framework/LatestOnly.h"
#include "Games/Rps/IRpsClient.h"
#include "Games/Rps/RpsMarkets.h"
#include "Games/Rps/RpsRecords.h"
#include "Platform/Async/Event.h"
#include "Platform/Async/Lifetime.h"
#include "Platform/Core/Decimal.h"
#include "Platform/Ui/Documents/Scheduler.h"

#include <array>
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
class Label;
} // namespace Platform::Ui
namespace Casino::Client::Feel {
class CelebrationLadder;
class MotionTokens;
} // namespace Casino::Client::Feel
namespace Casino::Client::Framework {
class StakeSlip;
}

namespace Casino::Games::Rps {

class RpsDuelElement;

// The "rps" game layer's screen: the market and throw choices (three slots for the best-of-three
// markets), the stake slip, the count-in while the reply travels, each round landing on the duel
// with its clash, the settlement, the round pips and their replay, the fairness line, and the
// memory (the rail of past bets, the house's throw frequency, the tally, the last-throw ghost, the
// latest win of another player). Talks to the server only through IRpsClient. Main thread. The
// choices and rendering live in RpsScreen.cpp, the throw and settlement in RpsScreenThrow.cpp,
// the memory in RpsScreenHistory.cpp.
class RpsScreen final : public Client::Framework::InstantTableScreen<RpsScreen, IRpsClient>
{
public:
    using Market = RpsMarket;

    static constexpr std::string_view kSlug = "rps";
    static constexpr std::string_view kRootName = "rps-root";
    static constexpr std::string_view kLayoutPath = "Rps/RpsScreen";

    // Bounds _history as well as the rail. The house's throw counts and the paid multipliers are
    // computed from _history, so they cover at most this many bets.
    static constexpr std::size_t RailCapacity = 20;
    static constexpr std::string_view RoundTag = "R";
    // The tick's interval and also the amount each step adds to its elapsed time. Animation time
    // is therefore counted in ticks, not read from a clock, and late ticks stretch the animation.
    static constexpr int64_t TickMs = 16;
    static constexpr float PickTickLevel = 0.5f;
    static constexpr float StakeTickLevel = 0.3f;
    static constexpr float CountBeatLevel = 0.38f;
    static constexpr float SwingLevel = 0.45f;
    static constexpr float ImpactLevel = 0.62f;
    static constexpr float PushLevel = 0.45f;
    // PlayMoney uses the two shimmer levels for the Low and Mid tiers and the two shower levels
    // for High and Max.
    static constexpr float ShimmerLowLevel = 0.4f;
    static constexpr float ShimmerMidLevel = 0.6f;
    static constexpr float ShowerHighLevel = 0.75f;
    static constexpr float ShowerMaxLevel = 1.0f;
    static constexpr float LossLevel = 0.7f;

    explicit RpsScreen(Client::Framework::GameContext context = Client::Framework::GameContext::Offline());
    ~RpsScreen() override;
    RpsScreen(const RpsScreen&) = delete;
    RpsScreen& operator=(const RpsScreen&) = delete;

    [[nodiscard]] RpsBetState State() const { return _state; }
    [[nodiscard]] const std::string& CurrentMarket() const { return _market; }
    [[nodiscard]] const std::array<std::string, 3>& Slots() const { return _slots; }
    [[nodiscard]] int32_t ActiveSlot() const { return _activeSlot; }
    [[nodiscard]] bool PerRound() const { return _perRound; }
    [[nodiscard]] Platform::Decimal Stake() const;
    // An empty optional means the balance is not known, which is different from zero: OnAction
    // lets the flow pass an unknown balance on to the server.
    [[nodiscard]] const std::optional<Platform::Decimal>& Balance() const { return _balance; }
    [[nodiscard]] const Platform::Decimal& MinStake() const { return _minStake; }
    [[nodiscard]] const Platform::Decimal& MaxStake() const { return _maxStake; }
    [[nodiscard]] bool Started() const { return _started; }
    [[nodiscard]] bool HasTable() const { return _hasTable; }
    [[nodiscard]] const std::vector<RpsHistoryEntry>& History() const { return _history; }
    // The screen keeps ownership. The pointer is null when there is no duel element, so callers
    // must test it.
    [[nodiscard]] const RpsDuelElement* Duel() const { return _duel.get(); }
    // Worked out from _market on each call, so it follows a market change without a second field
    // to keep in step.
    [[nodiscard]] int32_t RoundCount() const { return RpsMarkets::MarketOf(_market).Rounds; }
    // The throws the next bet sends: the first RoundCount slots.
    [[nodiscard]] std::vector<std::string> BetThrows() const;
    [[nodiscard]] bool Reduced() const;

    // ---- inspection (test seams: nothing in the system calls them)
    void ProbeSetStake(const Platform::Decimal& value) { SetStake(value, false); }
    // Takes the same path as a click on a rail chip. An index past the end of the history does
    // nothing.
    void ProbeReview(std::size_t index);
    // What the published prices' fetch hands over.
    void ProbeAdoptPrices(const std::map<std::string, std::string, std::less<>>& prices)
    {
        AdoptPrices(prices);
    }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    using Flow = Client::Framework::InstantTableFlow<RpsResult>;
    // Gives the flow access to this class's private members, so renaming or removing one can break
    // the flow's template code.
    friend Flow;

    // ---- choices and rendering (RpsScreen.cpp)
    void Bind(Platform::Ui::Element& root);
    void Hook(std::string_view name, std::function<void()> action);
    void StartTable();
    void SetMarket(std::string_view key);
    void SetThrow(std::string_view throwName);
    void SetActiveSlot(int32_t slot);
    void TogglePerRound();
    void PickFeedback();
    void SetStake(const Platform::Decimal& value, bool audible);
    void AdoptBounds(const std::string& min, const std::string& max);
    void SetBalance(const std::optional<Platform::Decimal>& balance);
    void FetchPublishedPrices();
    void AdoptPrices(const std::map<std::string, std::string, std::less<>>& prices);
    [[nodiscard]] std::optional<std::string> PriceOf(std::string_view market) const;
    [[nodiscard]] std::optional<Platform::Decimal> PaidOnWin(std::string_view market) const;
    void ClearTable();
    void Render();

    // ---- throw and settlement (RpsScreenThrow.cpp)
    void OnAction();
    void StartCount(Client::Framework::LatestOnly::Ticket sequence);
    // Takes the result by value because it is moved into _table.
    void ApplyResult(RpsResult result, Client::Framework::LatestOnly::Ticket sequence);
    // With immediate set, all rounds and the settlement run inside one call chain, with no tick
    // and no pause.
    void LandRound(const RpsResult& result, int32_t index, Client::Framework::LatestOnly::Ticket sequence,
                   bool immediate);
    void AnimateLanding(Client::Framework::LatestOnly::Ticket sequence, std::string word, bool immediate,
                        std::function<void()> done);
    void Settle(const RpsResult& result, Client::Framework::LatestOnly::Ticket sequence);
    void ShowSettled(const Platform::Decimal& multiplier, const Platform::Decimal& payout);
    void ShowVerdict(std::string_view glyph, std::string_view word, std::string_view modifier);
    void PlayMoney(Client::Feel::HeatTier tier);
    void SetStatus(std::string_view text, std::string_view modifier = {});
    void SetArenaVerdict(std::string_view word);
    void SetCorners(std::string_view mine, std::string_view theirs);
    void BuildPips(int32_t count);
    void MarkPip(int32_t index, std::string_view word);
    void SetLivePip(int32_t index);
    void ReplayRound(const RpsResult& result, int32_t index);
    void ShowFairness(const RpsFairness& fairness);
    void OpenFairness();
    void ShowError(std::string_view text);
    void ClearError();
    void ShowBusy(bool on);
    void StartTick(std::function<void()> step);
    void StopTick();
    // Keeps no handle, so StopTick does not cancel the step. Whatever is scheduled here has to
    // check its ticket when it runs.
    void After(int64_t ms, std::function<void()> fn);
    [[nodiscard]] int64_t WholeMs(float ms) const;

    // ---- memory (RpsScreenHistory.cpp)
    void AdoptHistory(std::vector<RpsHistoryEntry> entries);
    void PushHistory(const RpsHistoryEntry& entry);
    void Recount();
    void BuildRail();
    void BuildFrequency();
    void RenderTally();
    void Review(const RpsHistoryEntry& entry);
    void ShowRestGhost();
    void AdoptWins(const std::vector<RpsFeedRow>& rows);
    void ShowContext(bool open);

    // May be null; the throw code then uses 1 ms for each duration.
    std::shared_ptr<Client::Feel::MotionTokens> _motion;
    std::unique_ptr<Client::Feel::CelebrationLadder> _ladder;
    std::unique_ptr<Client::Framework::BalanceWatch> _wallet;
    std::unique_ptr<Client::Framework::StakeSlip> _slip;
    std::shared_ptr<RpsDuelElement> _duel;
    std::vector<Platform::Subscription> _clicks;
    // Rebuilt together with the pips, as _chipClicks is with the rail, so each list holds the
    // subscriptions of the buttons now on screen.
    std::vector<Platform::Subscription> _pipClicks;
    std::vector<Platform::Subscription> _chipClicks;
    // Parallel to _pipStates: the same index is the same round in both. BuildPips fills and clears
    // the two together, and both stay empty for a single-round bet.
    std::vector<std::shared_ptr<Platform::Ui::Button>> _pips;
    std::vector<std::shared_ptr<Platform::Ui::Label>> _pipStates;

    RpsBetState _state = RpsBetState::Idle;
    std::string _market{"classic"};
    // All three slots keep a throw whatever the market is; a shorter market leaves the later ones
    // unsent.
    std::array<std::string, 3> _slots{"rock", "rock", "rock"};
    int32_t _activeSlot = 0;
    bool _perRound = false;
    Platform::Decimal _stake;
    std::optional<Platform::Decimal> _balance;
    Platform::Decimal _minStake;
    Platform::Decimal _maxStake;
    // The bet whose rounds may land. LandRound compares it with its own result's id, in addition
    // to the ticket check.
    std::string _liveBetId;
    // Advanced by every action, table clearing, replay and review: a step scheduled under an
    // older ticket does nothing.
    Client::Framework::LatestOnly _reveal;
    // Holds a value while a tick is scheduled; StopTick cancels and empties it.
    std::optional<Platform::Ui::ScheduledItem> _tick;
    // The result the pips and the fairness panel read. It has meaning only while _hasTable is
    // true.
    RpsResult _table;
    bool _hasTable = false;
    // Once true, ShowRestGhost no longer draws the last throw.
    bool _ghostSpent = false;
    bool _started = false;
    // Newest first. ShowRestGhost reads the front, Recount relies on the order to find the latest
    // win, and trimming drops the oldest entries from the back.
    std::vector<RpsHistoryEntry> _history;
    std::map<std::string, int32_t, std::less<>> _houseCounts;
    // The multiplier of the latest win in each market, derived from _history by Recount.
    std::map<std::string, Platform::Decimal, std::less<>> _paidOnWin;
    std::map<std::string, std::string, std::less<>> _published;

    Client::Framework::GameContext _context;
    Platform::Lifetime _life;
    // Must stay below _context and _life: members are built in declaration order, and this
    // initializer uses both. Destruction runs in reverse, so the flow goes first.
    Flow _flow{_context, _life};
};

} // namespace Casino::Games::Rps
