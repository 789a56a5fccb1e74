#pragma once

#include "GameKit/Framework/GameContext.h"
#include "GameKit/GameShows/ShowCell.h"
#include "GameKit/GameShows/ShowFeedRecords.h"
#include "GameKit/RoundCards/ResultBanner.h"
#include "GameKit/RoundCards/RoundPhaseTable.h"
#include "GameKit/RoundCards/RoundTableFlow.h"
#include "GameKit/RoundCards/StakeRail.h"
#include "Json/JsonValue.h"
#include "Models/BalanceChangedEvent.h"
#include "Models/Money.h"
#include "Models/RoundEvents.h"
#include "Models/RoundPhase.h"
#include "Models/RoundViews.h"
#include "Platform/Async/Event.h"
#include "Platform/Async/Lifetime.h"

#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace Platform::Ui {
class Element;
class Label;
} // namespace Platform::Ui
namespace Casino::Client::Feel {
class CelebrationLadder;
class MotionTokens;
} // namespace Casino::Client::Feel

namespace Casino::Games::GameShows {

// One refusal code's text; with MessageFirst the server's message, when not empty, is shown instead.
struct ShowRefusal
{
    std::string_view Code;
    std::string_view Text;
    bool MessageFirst = false;
};

// A show's words: its phases, what a tap outside betting hears, the bet line and the refusals.
struct ShowWords
{
    RoundCards::PhaseLook Phases;
    // The refusals' word for the game's place ("The smallest bet on this wheel is ...").
    std::string_view Place = "wheel";
    // A tap while the wheel turns (locked, drawn) and between rounds (settled, unknown); the
    // shows that say one thing give both the same.
    std::string_view ClosedWhileSpinning = "Bets are closed for this spin.";
    std::string_view ClosedBetweenRounds = "Bets are closed for this spin.";
    std::string_view NoBets = "No bets on this spin";
    std::string_view OnTheWheel = "On the wheel  ";
    std::string_view NoTransportText = "Not signed in. Sign in to join the wheel.";
    std::span<const ShowRefusal> Refusals;
    std::string_view Fallback = "Something went wrong. Try again.";
};

// What tells the shows' round tables apart besides their words.
struct ShowRules
{
    std::string_view Slug;
    // The screen's root element's name ("ct-root").
    std::string_view RootName;
    // The table's own minimum while the server has given none.
    Models::Money BoardMin;
    // The position key a settled bet's selection names; none: a key text as it stands.
    std::optional<std::string> (*PositionOf)(const Net::JsonValue& selection) = nullptr;
    ShowWords Words;
    // Cells write figures ("0.00"); else the context's amount texts.
    bool CellFigures = true;
    // A personal settlement of another round than the one shown is dropped; the money wheels take
    // each as it comes.
    bool SettlementRoundCheck = false;
    // The table's settlement moves the phase outside demo play too.
    bool PublicSettlesPhase = false;
    // The stake rail's presets ("stake-<n>") and tick volume.
    RoundCards::StakeRailRules Rail{
        {10, 100, 500}, RoundCards::StakeRailRules::Feedback::PulseThenTick, 0.55f};
    float LossVolume = 0.3f;
    float CoinVolume = 0.6f;
};

// The show's own beats in the round the table runs; any may be missing.
struct ShowTableHooks
{
    // The show's per-round state, after the cells have opened (pick state, bonus card, peers).
    std::function<void()> ClearRound;
    // After the board opens (the last result recalled) and after it locks (the wheel spins up).
    std::function<void()> Opened;
    std::function<void()> Locked;
    // After each countdown step: where a pick window ticks.
    std::function<void()> Ticked;
    // After the limits are adopted.
    std::function<void()> LimitsAdopted;
    // A resync's own lines (bets in the room), before its phase is entered.
    std::function<void(const Models::SubscribeAck&)> Resynced;
    // After a resync's phase: a locked round adopts the snapshot's bonus here.
    std::function<void(const Models::SubscribeAck&)> ResyncEntered;
    // A resync into a drawn or settled round: the outcome read and shown at once (no animation,
    // no history, no sound). True when it showed a landing, which ends any reveal that ran.
    std::function<bool(const Models::RoundView&)> ShowLanded;
    // Before a bet goes out, in place of the table's minimum and maximum checks (a show that keeps
    // its own limits): false turns it away, the show having said why. The balance check follows.
    std::function<bool(const std::string& key, const Models::Money& stake)> Admit;
    // A bet of the round shown that the server turned away (a refusal may teach a limit).
    std::function<void(const std::string& key, const Models::Money& stake, const ShowBetAck& ack)> BetRefused;
    // An accepted bet of the round shown: where a pickable position keeps its bet id.
    std::function<void(const std::string& key, const ShowBetAck& ack)> BetAccepted;
    // Each settled bet as its cell takes it, and the whole settlement once presented.
    std::function<void(const std::string& key, const Models::SettledBet& bet)> BetSettled;
    std::function<void(const Models::RoundSettledEvent&)> Presented;
};

// The one round table under the money-wheel shows: the phase clock, the stake rail, the bet
// cells, the bet line and error line, the result banner and the settlement held for the end of
// the reveal, over the kit's round-table flow (round admission, countdown, balance and demo
// credits, held settlement, pacing). A show owns one, hands it its words and keys, and keeps its
// wheel, reveal, hub, history and bonus. Main thread.
class ShowTable
{
public:
    static constexpr int64_t kTickMs = 100;
    static constexpr std::size_t kKeptBets = 64;

    using FeedPlaceBet = std::function<void(const std::string& key, const Models::Money& stake,
                                            int64_t roundId, std::function<void(const ShowBetAck&)> onAck)>;
    using FeedDemoSettlement =
        std::function<void(int64_t roundId, std::function<void(const Models::RoundSettledEvent&)> onResult)>;

    // A show's own stake rail over the root (one kept inside the show's limits); none: the plain
    // rail of the rules' presets.
    using RailFactory = std::function<std::unique_ptr<RoundCards::StakeRail>(Platform::Ui::Element& root)>;

    // rules.Words.Refusals must outlive the table (a static table).
    explicit ShowTable(ShowRules rules);
    ~ShowTable();
    ShowTable(const ShowTable&) = delete;
    ShowTable& operator=(const ShowTable&) = delete;

    // The show's root (rules.RootName under documentRoot, else documentRoot); binds the countdown,
    // phase label, board, error and bet lines, balance, stake rail and banner; the balance reads
    // unknown until a figure arrives.
    Platform::Ui::Element* Attach(Platform::Ui::Element& documentRoot,
                                  const Client::Framework::GameContext& context,
                                  const RailFactory& makeRail = {});
    void SetHooks(ShowTableHooks hooks) { _hooks = std::move(hooks); }
    // One cell per key with a "bet-<key>" button, in order; a tap places a bet on it. The cells made.
    std::vector<ShowCell*> BuildCells(std::span<const std::string_view> keys);
    // The motion timings and celebration ladder; ready runs once the timings resolve.
    std::shared_ptr<Client::Feel::MotionTokens> StartMotion(std::function<void()> ready);

    // --- the feed: the table's events hooked, demo credits bound (else the balance read while a
    // player is signed in), the room joined and the clock ticking. Any feed with the shows' common face will
    // do.
    template <class TFeed> void Join(TFeed& feed)
    {
        Keep(feed.RoundOpened().Subscribe([this](const Models::RoundOpenEvent& e) { OnRoundOpened(e); }));
        Keep(feed.RoundLocked().Subscribe([this](const Models::RoundLockedEvent& e) { OnRoundLocked(e); }));
        Keep(
            feed.RoundSettled().Subscribe([this](const Models::RoundSettledEvent& e) { OnRoundSettled(e); }));
        Keep(feed.BalanceChanged().Subscribe(
            [this](const Models::BalanceChangedEvent& e) { OnBalanceChanged(e); }));
        Keep(feed.Resynced().Subscribe([this](const Models::SubscribeAck& ack) { OnResynced(ack); }));
        _placeBet = [&feed](const std::string& key, const Models::Money& stake, int64_t roundId,
                            std::function<void(const ShowBetAck&)> onAck) {
            feed.PlaceBet(key, stake, roundId, std::move(onAck));
        };
        _demoSettlement = [&feed](int64_t roundId,
                                  std::function<void(const Models::RoundSettledEvent&)> onResult) {
            feed.FetchDemoSettlement(roundId, std::move(onResult));
        };
        _readBalance = [&feed, this] {
            feed.FetchBalance(
                _life.Bind([this](const Models::Money& balance) { _flow.SetBalance(balance); }));
        };
        _creditsBound = _flow.BindCredits(_context.Demo.get());
        ReadBalance();
        feed.Subscribe();
        _flow.StartTick(kTickMs, [this] { _phases.Tick(); });
    }
    // A show's own hook on its feed, let go with the others at Leave.
    void Keep(Platform::Subscription hook) { _feedHooks.push_back(std::move(hook)); }
    // Undoes Join but for the room, which the show leaves on its feed: the clock stops, the hooks
    // go and nothing more is sent.
    void Leave();
    // No feed could be made: the warning logged, the text on the error line, the phase unknown.
    void ShowNoTransport(std::string_view warning);

    // --- the feed's events the table handles alike on every show
    void OnRoundOpened(const Models::RoundOpenEvent& e);
    void OnRoundLocked(const Models::RoundLockedEvent& e);
    // The player's settlement: the phase moves on, its balance shows, and it is presented now or
    // held for the end of the reveal (a later one replaces an earlier one). Only bets placed
    // here settle: one that names bets, none of them placed here (a ghost), changes nothing.
    void OnRoundSettled(const Models::RoundSettledEvent& e);
    // The table's settlement (null events are the show's to drop): in demo play, of the round shown
    // (or with no round known), the phase moves on and the demo settlement is fetched.
    void OnPublicSettled(const Models::RoundSettledEvent& e);
    void OnBalanceChanged(const Models::BalanceChangedEvent& e);
    // The room joined again: the round's snapshot, and the balance read again (a settlement's
    // push may have gone out while the link was down).
    void OnResynced(const Models::SubscribeAck& ack);

    // --- the reveal: the show's landing runs between these; EndReveal shows the landing on the
    // felt (onFelt) and then the settlement held meanwhile, once.
    void BeginReveal() { _flow.SetRevealRunning(true); }
    void EndReveal(const std::function<void()>& onFelt);
    [[nodiscard]] bool RevealRunning() const { return _flow.RevealRunning(); }
    // The phase shown with a deadline (none: the bar at 0 % and no clock).
    void SetPhase(Models::RoundPhase phase, const Models::Deadline& deadline = {});

    // --- bets: a tap on a cell, as the player makes it
    void PlaceBet(const std::string& key);
    // The refusal text of a wire code and the server's message.
    [[nodiscard]] std::string Describe(std::string_view code,
                                       const std::optional<std::string>& message) const;
    [[nodiscard]] static std::string Describe(const ShowWords& words, std::string_view code,
                                              const std::optional<std::string>& message);
    // Presents a settlement at once: its bets on their cells (the last of several on one cell
    // stays), the banner (WON with the payout, or LOST with the stake, a payout equal to the stake
    // included) and its sounds. A settlement without bets shows no banner.
    void PresentSettlement(const Models::RoundSettledEvent& e);
    void RenderBetline();
    void ShowError(const std::string& text) { _flow.ShowError(text); }

    // --- what the show reads
    [[nodiscard]] RoundCards::RoundTableFlow& Flow() { return _flow; }
    [[nodiscard]] RoundCards::RoundPhaseTable& Phases() { return _phases; }
    [[nodiscard]] Models::RoundPhase Phase() const { return _phases.Phase(); }
    [[nodiscard]] int64_t RoundId() const { return _flow.RoundId(); }
    [[nodiscard]] const std::optional<Models::Money>& Balance() const { return _flow.Balance(); }
    [[nodiscard]] const Models::Money& RoundTotal() const { return _roundTotal; }
    [[nodiscard]] Models::Money StakedOn(std::string_view key) const;
    [[nodiscard]] ShowCell* CellOf(std::string_view key);
    [[nodiscard]] std::map<std::string, ShowCell, std::less<>>& Cells() { return _cells; }
    [[nodiscard]] RoundCards::StakeRail* Rail() const { return _rail.get(); }
    [[nodiscard]] RoundCards::ResultBanner* Banner() const { return _banner.get(); }
    [[nodiscard]] Platform::Ui::Element* Root() const { return _root; }
    [[nodiscard]] const Client::Framework::GameContext& Context() const { return _context; }
    [[nodiscard]] bool CreditsBound() const { return _creditsBound; }
    [[nodiscard]] const std::shared_ptr<Client::Feel::MotionTokens>& Motion() const { return _motion; }
    [[nodiscard]] const ShowRules& Rules() const { return _rules; }
    // The cell text of an amount: a figure, or the context's amount text.
    [[nodiscard]] std::string CellText(const Models::Money& amount) const;

private:
    void BindPhases();
    void ClearRound();
    void OnBetAnswered(const std::string& key, const Models::Money& stake, int64_t roundAtSend,
                       const ShowBetAck& ack);
    void HoldOrPresent(const Models::RoundSettledEvent& e);
    // The balance read from the feed, for a signed-in player whose figure is not demo credits.
    void ReadBalance();
    // The settlement with only the bets placed here, or none when it named bets but none of those.
    [[nodiscard]] std::optional<Models::RoundSettledEvent> Believed(const Models::RoundSettledEvent& e) const;

    ShowRules _rules;
    Client::Framework::GameContext _context;
    RoundCards::RoundTableFlow _flow;
    RoundCards::RoundPhaseTable _phases;
    ShowTableHooks _hooks;
    std::shared_ptr<Client::Feel::MotionTokens> _motion;
    std::unique_ptr<Client::Feel::CelebrationLadder> _ladder;
    std::unique_ptr<RoundCards::ResultBanner> _banner;
    std::unique_ptr<RoundCards::StakeRail> _rail;
    std::map<std::string, ShowCell, std::less<>> _cells;
    std::map<std::string, Models::Money, std::less<>> _staked;
    // The bets accepted here, newest last, as many as a few rounds hold.
    std::deque<int64_t> _placedBets;
    Models::Money _roundTotal;
    bool _creditsBound = false;
    int32_t _resyncs = 0;
    FeedPlaceBet _placeBet;
    FeedDemoSettlement _demoSettlement;
    std::function<void()> _readBalance;
    std::vector<Platform::Subscription> _uiHooks;
    std::vector<Platform::Subscription> _feedHooks;

    Platform::Ui::Element* _root = nullptr;
    Platform::Ui::Element* _board = nullptr;
    Platform::Ui::Label* _betline = nullptr;
    Platform::Ui::Label* _error = nullptr;
    // Last, so answers in flight drop themselves before anything they touch goes.
    Platform::Lifetime _life;
};

} // namespace Casino::Games::GameShows
