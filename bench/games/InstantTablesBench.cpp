// What an instant card table costs at its busiest, at 720 x 1280: a hand dealt with its cards in
// flight and a win settled with its verdict and celebration. Each table runs in an application on
// the manual clock with the game layer from the shipped layout and a bench-side client that the
// bench answers the moment a request goes out. Each frame (the app's frame with its UI update,
// then the Cairo compose) is timed on its own: the deal's while cards move, the win's for the
// second after the settlement; counters give each one's median, 95th and 99th percentile and worst
// frame, the median of the frames that composed something, the whole row's p99 and worst, over
// four hands, and what opening the table took (FrameFigures.h). Target: a median under 3 ms for
// both, per table; every frame under 8 ms at p99 and under 16.7 ms at its worst. GAMES_BENCH_TRACE=1 prints
// every timed frame, split into the app's update and the compose, with what the renderer did in it.
#include "InstantBench.h"

#include "Games/Blackjack/BlackjackScreen.h"
#include "Games/Blackjack/IBlackjackClient.h"
#include "Games/CardFinding/CardFindingScreen.h"
#include "Games/CardFinding/ICardFindingClient.h"
#include "Games/DragonTower/DragonTowerScreen.h"
#include "Games/DragonTower/DragonTowerShapes.h"
#include "Games/DragonTower/IDragonTowerClient.h"
#include "Games/Hilo/HiloDeck.h"
#include "Games/Hilo/HiloScreen.h"
#include "Games/Hilo/IHiloClient.h"
#include "Games/Jackpot3Patti/IJackpot3PattiClient.h"
#include "Games/Jackpot3Patti/Jackpot3PattiScreen.h"
#include "Games/Mines/IMinesClient.h"
#include "Games/Mines/MinesScreen.h"
#include "Games/PaiGow/IPaiGowClient.h"
#include "Games/PaiGow/PaiGowScreen.h"
#include "Games/Pump/IPumpClient.h"
#include "Games/Pump/PumpScreen.h"
#include "Games/RickshawRun/IRickshawClient.h"
#include "Games/RickshawRun/RickshawRunScreen.h"
#include "Games/TeenPatti/ITeenPattiClient.h"
#include "Games/TeenPatti/TeenPattiScreen.h"
#include "Games/VideoPoker/IVideoPokerClient.h"
#include "Games/VideoPoker/VideoPokerScreen.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <span>
#include <string>
#include <utility>
#include <vector>

using namespace Platform;
namespace Games = Casino::Games;

namespace {

using namespace GamesBench::Instant;

// ---- Teen Patti: the three cards each dealt, the play, the dealer's turned and a win's verdict.

namespace TP = Games::TeenPatti;

// Each request method parks its callback in a Pending slot and returns; the screen gets its reply
// later, when Hand calls Answer. The arguments it sends are dropped, so a reply carries its own
// figures whatever the slip said. A slot holds one callback, and a second request of the same kind
// would replace the first.
class TeenPattiClient final : public TP::ITeenPattiClient
{
public:
    void Deal(const std::string&, std::function<void(TP::TeenPattiView)> onResult) override
    {
        Dealt.Hold(std::move(onResult));
    }
    // The action the screen names is not looked at. Hand presses act-play and answers with Won, so
    // a hand that pressed another action would need a view of its own to match it.
    void Act(const std::string&, const std::string&, std::function<void(TP::TeenPattiView)> onResult) override
    {
        Acted.Hold(std::move(onResult));
    }
    // The table may ask at any frame, not only at opening. Load and each InstantTable::Run answer
    // a request that is out, while Time does not, so a balance asked for during timed frames waits
    // until the rest between hands.
    void Balance(std::function<void(const std::string&)> onResult) override
    {
        BalanceAsk.Hold(std::move(onResult));
    }
    // The requests with empty bodies drop their callbacks, so these replies never come. The feeds
    // and past hands then add no rows of their own to the timed frames.
    void Read(const std::string&, std::function<void(TP::TeenPattiView)>) override {}
    void RecentHands(int32_t, std::function<void(std::vector<TP::TeenPattiHandRecord>)>) override {}
    void RecentWins(std::function<void(TP::TeenPattiWin)>) override {}
    void Dispose() override {}

    // Deal and play have a slot each, so Answer returns false when the button pressed did not send
    // the request that step expects, and the hand stops there.
    Pending<TP::TeenPattiView> Dealt, Acted;
    // InstantTable's AnswerBalance template reaches this member by name, so every client that
    // relies on the template needs a BalanceAsk. It passes a character pointer, which becomes a
    // temporary string that lasts only for the call: a callback that wants the text later has to
    // copy it.
    Pending<const std::string&> BalanceAsk;
};

// PlayHands takes this struct as its TGame and needs three things from it at compile time: the
// Table type, Ready, run once after the table has loaded, and Hand, run four times on the same
// table. There is no base class, so a wrong signature shows up as a template error in PlayHands.
struct TeenPatti
{
    using Table = InstantTable<TP::TeenPattiScreen, TeenPattiClient>;

    // Returning false here would make OpenTable skip the whole row. This table can be dealt as
    // soon as Load has answered its balance, so there is nothing to wait for.
    static bool Ready(Table&) { return true; }

    // The view after the deal, when the player has yet to act. The balance is the 25000 the bench
    // gives less the 100 ante, and it starts from the same 25000 on every hand rather than
    // carrying the last win over. The hand number only changes the bet id, 401 to 404 over the
    // four hands.
    static TP::TeenPattiView Dealt(int hand)
    {
        TP::TeenPattiView v;
        v.BetId = std::to_string(400 + hand);
        v.State = TP::TeenPattiState::PlayerDecision;
        v.PlayerCards = {"Qs", "Qd", "Qh"};
        v.PlayerCategory = TP::HandCategory::Trail;
        v.DealerHidden = true;
        v.AnteStake = v.PlayCost = "100.0000";
        v.Balance = "24900.0000";
        v.CanPlay = true;
        // The ante carries its stake while its result is still NotPlaced; Won later changes only
        // the Result of the ante and play legs.
        v.Ante = {TP::LegResult::NotPlaced, "100.0000", "0.0000", std::nullopt};
        v.Play = v.Bonus = {TP::LegResult::NotPlaced, "0.0000", "0.0000", std::nullopt};
        return v;
    }
    // Built on Dealt so that the bet id and the player's cards stay those of the hand on the
    // table. The sums agree with each other: 24900 less 100 for the play is 24800, and the 400
    // returned makes 25200. The net win of 200 is what Hand's session check counts on.
    static TP::TeenPattiView Won(int hand)
    {
        TP::TeenPattiView v = Dealt(hand);
        v.State = TP::TeenPattiState::Settled;
        v.DealerHidden = false;
        // The dealer's cards are optional strings, and all three have a value here because
        // DealerHidden has just been cleared.
        v.DealerCards = std::vector<std::optional<std::string>>{"Kh", "Kc", "9c"};
        v.DealerCategory = TP::HandCategory::Pair;
        v.DealerQualifies = true;
        v.Result = TP::HandResult::PlayerWins;
        v.Ante.Result = v.Play.Result = TP::LegResult::Won;
        v.TotalStaked = "200.0000";
        v.TotalReturned = "400.0000";
        v.Multiplier = "2.0000";
        v.Balance = "25200.0000";
        return v;
    }

    static bool Hand(Table& table, int hand, Frames& deal, Frames& win)
    {
        // The waits are worked out from the motion tokens the screen also reads, not from fixed
        // times, so a change of style durations moves the bench along with the table. Only the
        // manual clock advances them, 16 ms a frame, however long a frame really takes to draw.
        const auto& m = table.Motion();
        // The reply's beat, then each card's deal, a settle and the turn.
        const int64_t cardsMs = Table::Whole(m.RevealMs()) + 3 * Table::Whole(m.FastMs()) +
                                Table::Whole(m.NormalMs()) + Table::Whole(m.RevealMs()) + 48;
        // Press raises the click at once and Answer follows with no frame between, so the screen
        // must send its request from inside the click handler. If the button is not found, the ||
        // stops before Answer; either failure ends the row with an error.
        if (!table.Press("slip-action") || !table.Client->Dealt.Answer(Dealt(hand))) return false;
        // Time rounds up to whole frames. With a reveal of 300 ms, a fast step of 150 and a normal
        // one of 200, cardsMs would be 300 + 450 + 200 + 300 + 48 = 1298, which is 82 frames. The
        // label "deal" is only for the trace output.
        table.Time(cardsMs, deal, "deal");
        if (!table.Press("act-play") || !table.Client->Acted.Answer(Won(hand))) return false;
        // The dealer's turn goes into the deal frames as well, so the deal figures cover both
        // movements of cards and the win figures start with a hand already settled.
        table.Time(cardsMs, deal, "reveal");
        // The session result adds up over the hands of one table, so it should be 200 after the
        // first and 800 after the fourth. This makes the check depend on the hand number starting
        // at 1 and on each earlier hand having been counted; it also catches a win that was shown
        // but not booked.
        if (table.Screen().Busy() || table.Screen().SessionResult() != Platform::Decimal(200 * hand))
            return Unsettled();
        // 1000 ms in steps of 16 gives 63 frames, so the clock really moves 1008 ms. PlayHands
        // then runs the rest untimed before the next hand is pressed.
        table.Time(kCelebrationMs, win, "win");
        return true;
    }
};

// ---- Jackpot 3 Patti: a pair dealt card by card and paid.

namespace J3P = Games::Jackpot3Patti;

// This game has a single request to play, so one slot is enough: the reply to the bet brings both
// the cards and their settlement.
class Jackpot3PattiClient final : public J3P::IJackpot3PattiClient
{
public:
    void PlaceBet(const std::string&, std::function<void(J3P::J3PResult)> onResult) override
    {
        Bet.Hold(std::move(onResult));
    }
    void Balance(std::function<void(const std::string&)> onResult) override
    {
        BalanceAsk.Hold(std::move(onResult));
    }
    void RecentWins(std::function<void(std::vector<J3P::J3PSocialWin>)>) override {}
    void Dispose() override {}

    Pending<J3P::J3PResult> Bet;
    Pending<const std::string&> BalanceAsk;
};

struct Jackpot3Patti
{
    using Table = InstantTable<J3P::Jackpot3PattiScreen, Jackpot3PattiClient>;

    static bool Ready(Table&) { return true; }

    // The stake is not part of this result, but the sums follow a bet of 100: 25000 less 100, plus
    // the payout of 200, is 25100. The category and the payout key are separate fields that both
    // name the pair.
    static J3P::J3PResult Pair(int hand)
    {
        J3P::J3PResult r;
        r.BetId = std::to_string(700 + hand);
        r.Cards = {"Ah", "Ad", "4s"};
        r.Category = "pair";
        r.PayoutKey = "pair";
        r.Won = true;
        r.Multiplier = "2.0000";
        r.Payout = "200.0000";
        r.Balance = "25100.0000";
        r.SeedHash = std::string(64, 'c');
        r.Nonce = std::to_string(hand);
        return r;
    }

    static bool Hand(Table& table, int hand, Frames& deal, Frames& win)
    {
        const auto& m = table.Motion();
        // Whole rounds a duration to the nearest millisecond and never gives less than 1, so a
        // token of zero still adds time to the sum.
        const int64_t fast = Table::Whole(m.FastMs());
        const int64_t reveal = Table::Whole(m.RevealMs());
        // The reply's beat, the last card's start, its charge and flip.
        const int64_t cardsMs = reveal + 2 * fast + reveal + fast + 64;
        if (!table.Press("slip-action") || !table.Client->Bet.Answer(Pair(hand))) return false;
        table.Time(cardsMs, deal, "deal");
        // The settlement arrived with the cards, yet the screen should reach Settled only through
        // its own card timers. Checking before the win is timed keeps late card frames out of the
        // celebration's figures.
        if (table.Screen().State() != J3P::J3PBetState::Settled) return Unsettled();
        table.Time(kCelebrationMs, win, "win");
        return true;
    }
};

// ---- Card Finding: the whole deck turned in waves with two picks, one of them the prize.

namespace CF = Games::CardFinding;

// The layout and the picks the screen sends are ignored, so the result has to name the same ones
// itself; Found takes them from the constants that Hand also clicks.
class CardFindingClient final : public CF::ICardFindingClient
{
public:
    void PlaceBet(const std::string&, int32_t, std::span<const int32_t>,
                  std::function<void(CF::CardFindingResult)> onResult) override
    {
        Bet.Hold(std::move(onResult));
    }
    void Balance(std::function<void(const std::string&)> onResult) override
    {
        BalanceAsk.Hold(std::move(onResult));
    }
    void Wins(std::function<void(std::vector<Casino::Models::FeedWinEvent>)>) override {}
    void Dispose() override {}

    Pending<CF::CardFindingResult> Bet;
    Pending<const std::string&> BalanceAsk;
};

struct CardFinding
{
    using Table = InstantTable<CF::CardFindingScreen, CardFindingClient>;
    // The value appears again in the button name layout-52 that Ready presses, so the two have to
    // change together.
    static constexpr int32_t kLayout = 52;
    static constexpr int32_t kPrize = 31;
    // These are positions in the grid counted from 0, and the second is the prize, which makes
    // every hand a win.
    static constexpr std::array<int32_t, 2> kPicks{6, kPrize};

    // Choosing the layout rebuilds what Hand later looks up, so it is done here, inside the
    // opening that OpenTable times, and five frames pass before the answer is read. A table that
    // kept another layout skips the row instead of timing a smaller or larger deck.
    static bool Ready(Table& table)
    {
        if (!table.Press("layout-52")) return false;
        table.Run(5 * kFrameMs);
        return table.Screen().Layout() == kLayout;
    }

    // A payout of 25.22 times 100 is 2522, and 24900 plus 2522 is the balance of 27422. Layout,
    // picks and prize come from the shared constants, so the reply agrees with the cards clicked
    // on the grid.
    static CF::CardFindingResult Found(int hand)
    {
        CF::CardFindingResult r;
        r.BetId = std::to_string(770 + hand);
        r.Layout = kLayout;
        r.Picks.assign(kPicks.begin(), kPicks.end());
        r.Prize = kPrize;
        r.Won = true;
        r.Multiplier = "25.2200";
        r.Payout = "2522.0000";
        r.Balance = "27422.0000";
        return r;
    }

    static bool Hand(Table& table, int hand, Frames& deal, Frames& win)
    {
        // A settled board may keep its picks for the next hand; name only the ones it lacks.
        auto cards =
            table.Root()->template Q<Ui::Element>("grid")->template Query<Ui::Button>({}, "cf-screen__card");
        // The size has to be checked before the loop, because the picks are used as indexes into
        // this list: position 31 only exists if the whole deck was found. It also relies on the
        // query returning the cards in grid order, so that index p is card p.
        if (cards.size() != static_cast<std::size_t>(kLayout)) return false;
        // On the first hand both cards are clicked. On a later one, if the screen still holds 6
        // and 31, nothing is clicked and the slip can be pressed straight away.
        for (int32_t p : kPicks)
            if (!table.Screen().Picks().contains(p)) cards[static_cast<std::size_t>(p)]->Clicked.Raise();
        const auto& m = table.Motion();
        const int64_t fast = Table::Whole(m.FastMs());
        // The reply's beat, then the deck in waves of eight, each timer up to a frame late.
        const int64_t waves = (kLayout + 7) / 8;
        // The integer division above rounds up: (52 + 7) / 8 is 7 waves, the last one holding four
        // cards. Six fast steps therefore separate the first wave from the last, one and a half
        // more let the last wave finish, and 8 frames add 128 ms for timers that fire late.
        const int64_t cardsMs =
            Table::Whole(m.RevealMs()) + (waves - 1) * fast + fast / 2 + fast + 8 * kFrameMs + 64;
        // The slip is pressed only after both picks are made, and the click must send the bet for
        // Answer to find it.
        if (!table.Press("slip-action") || !table.Client->Bet.Answer(Found(hand))) return false;
        table.Time(cardsMs, deal, "deal");
        if (table.Screen().State() != CF::CardFindingBetState::Settled) return Unsettled();
        table.Time(kCelebrationMs, win, "win");
        return true;
    }
};

// ---- Hi-Lo: the hand card's flight, a right call's slide and turn, then a cash-out.

namespace HL = Games::Hilo;

// Calls and cash-outs come back as the same type and share the Step slot. That works because Hand
// answers each one before it presses the next button; two out at the same time would leave only
// the later callback.
class HiloClient final : public HL::IHiloClient
{
public:
    void PlaceBet(const std::string&, std::function<void(HL::HiloBetPlaced)> onResult) override
    {
        Bet.Hold(std::move(onResult));
    }
    void Call(const std::string&, HL::HiloCall, std::function<void(HL::HiloStep)> onResult) override
    {
        Step.Hold(std::move(onResult));
    }
    void CashOut(const std::string&, std::function<void(HL::HiloStep)> onResult) override
    {
        Step.Hold(std::move(onResult));
    }
    void Balance(std::function<void(const std::string&)> onResult) override
    {
        BalanceAsk.Hold(std::move(onResult));
    }
    void StakeBounds(std::function<void(const std::string&, const std::string&)>) override {}
    // Both callbacks are dropped, so the table is told neither that a bet is open nor that there
    // is none, and Hand begins with a bet of its own.
    void CheckOpen(std::function<void(HL::HiloBetPlaced)>, std::function<void()>) override {}
    void Read(const std::string&, std::function<void(HL::HiloStep)>) override {}
    void History(int32_t, std::function<void(std::vector<HL::HiloPast>)>) override {}
    void RecentWin(std::function<void(HL::HiloWin)>) override {}
    void Seal(std::function<void(HL::HiloSeal)>) override {}
    void Dispose() override {}

    Pending<HL::HiloBetPlaced> Bet;
    Pending<HL::HiloStep> Step;
    Pending<const std::string&> BalanceAsk;
};

struct Hilo
{
    using Table = InstantTable<HL::HiloScreen, HiloClient>;

    static bool Ready(Table&) { return true; }

    // Ranks count from 1 and suits from 0, thirteen codes to a suit. Card(7, 1) is 13 + 7 - 1 = 19
    // and Card(9, 2) is 26 + 9 - 1 = 34.
    static HL::HiloCard Card(int32_t rank, int32_t suit)
    {
        HL::HiloCard card;
        card.Code = suit * 13 + rank - 1;
        card.Rank = rank;
        card.Suit = suit;
        card.Present = true;
        return card;
    }
    // The offers come from the game's own deck rules for the current rank, so the call buttons
    // show odds that belong to the card on the table.
    static HL::HiloView On(HL::HiloCard current, int32_t step)
    {
        HL::HiloView view;
        view.Current = current;
        view.Step = step;
        view.CardsRemaining = 20 - step;
        view.Offers = HL::HiloDeck::OffersFor(current.Rank);
        return view;
    }
    // Every field a step needs for a chain still open is set here, with a payout of zero; the
    // caller overwrites the payout and balance when it banks.
    static HL::HiloStep Stepped(int hand, HL::HiloBetState state, std::string multiplier, HL::HiloView view)
    {
        HL::HiloStep step;
        step.BetId = std::to_string(420 + hand);
        step.State = state;
        // The step number is read from the view before the view is moved away at the end; after
        // that move it could no longer be relied on.
        step.Step = view.Step;
        step.Multiplier = std::move(multiplier);
        step.Payout = "0.0000";
        step.Balance = "24900.0000";
        step.View = std::move(view);
        return step;
    }

    static bool Hand(Table& table, int hand, Frames& deal, Frames& win)
    {
        const auto& m = table.Motion();
        // The beat, then the slide, turn and read of the card.
        const int64_t turnMs = Table::Whole(m.RevealMs()) + Table::Whole(m.NormalMs()) +
                               Table::Whole(m.FastMs()) + Table::Whole(m.InstantMs()) + 64;
        // The bet opens on a seven at step 0 with nothing won yet. It shares its id with the later
        // steps of the same hand, since both are built from 420 plus the hand number.
        HL::HiloBetPlaced placed;
        placed.BetId = std::to_string(420 + hand);
        placed.Balance = "24900.0000";
        placed.View = On(Card(7, 1), 0);
        placed.Multiplier = "0.0000";
        placed.Stake = "100.0000";
        if (!table.Press("slip-action") || !table.Client->Bet.Answer(std::move(placed))) return false;
        table.Time(turnMs, deal, "deal");

        // The nine that was turned is both the revealed card and the view's new current card. The
        // reply carries the history too, so it is filled in here by hand and has to agree with the
        // call pressed below.
        HL::HiloStep right = Stepped(hand, HL::HiloBetState::Open, "1.8385", On(Card(9, 2), 1));
        right.Revealed = Card(9, 2);
        right.Correct = true;
        right.View.History.push_back(HL::HiloHistoryEntry{"hi", right.Revealed, true});
        if (!table.Press("call-hi") || !table.Client->Step.Answer(std::move(right))) return false;
        table.Time(turnMs, deal, "call");
        // The chain must be open and the screen no longer busy before the next press, otherwise
        // the cash-out might not be taken and the win would be timed on the wrong state.
        if (table.Screen().Busy() || table.Screen().State() != HL::HiloBetState::Open) return Unsettled();

        // Cashing out turns no new card, so the view repeats the nine at step 1 with the same
        // one-entry history. 1.8385 times 100 is 183.85, and 24900 plus that is 25083.85.
        HL::HiloStep banked = Stepped(hand, HL::HiloBetState::SettledWin, "1.8385", On(Card(9, 2), 1));
        banked.View.History.push_back(HL::HiloHistoryEntry{"hi", Card(9, 2), true});
        banked.Payout = "183.8500";
        banked.Balance = "25083.8500";
        if (!table.Press("slip-action") || !table.Client->Step.Answer(std::move(banked))) return false;
        // No frame runs between the answer and this check, so the screen has to settle inside the
        // callback itself. The celebration is then timed from its first frame.
        if (table.Screen().State() != HL::HiloBetState::SettledWin) return Unsettled();
        table.Time(kCelebrationMs, win, "win");
        return true;
    }
};

// ---- Rickshaw Run: three lanes crossed, each with its strain, the rickshaw's spring and the
// traffic moving, then a cash-out with the road's sweep and the celebration.
// FIXME: the worst frames are the first cash-out (17-21 ms: the whole scene drawn again, see
// RickshawRunScreen::SyncRoadGeometry) and the layout swaps at each start and cash-out, which compose
// the whole screen again (5-8 ms at 720x1280).

namespace RR = Games::RickshawRun;

// An advance and a cash-out both answer with a step result, so they share one slot, and Hand must
// answer the one before pressing for the other.
class RickshawClient final : public RR::IRickshawClient
{
public:
    void PlaceBet(const std::string&, const std::string&,
                  std::function<void(RR::RickshawBetPlaced)> onResult) override
    {
        Bet.Hold(std::move(onResult));
    }
    void Advance(const std::string&, std::function<void(RR::RickshawStepResult)> onResult) override
    {
        Step.Hold(std::move(onResult));
    }
    void CashOut(const std::string&, std::function<void(RR::RickshawStepResult)> onResult) override
    {
        Step.Hold(std::move(onResult));
    }
    void Balance(std::function<void(const std::string&)> onResult) override
    {
        BalanceAsk.Hold(std::move(onResult));
    }
    void StakeBounds(std::function<void(const std::string&, const std::string&)>) override {}
    void History(int32_t, std::function<void(std::vector<RR::RickshawRunEntry>)>) override {}
    void Wins(std::function<void(std::vector<RR::RickshawFeedRow>)>) override {}
    // Neither an open nor a closed bet is ever reported, so the run starts from the placed bet
    // that Hand answers.
    void CheckOpen(std::function<void(RR::RickshawBetPlaced)>,
                   std::function<void(RR::RickshawClosedBet)>) override
    {
    }
    void Dispose() override {}

    Pending<RR::RickshawBetPlaced> Bet;
    Pending<RR::RickshawStepResult> Step;
    Pending<const std::string&> BalanceAsk;
};

struct Rickshaw
{
    using Table = InstantTable<RR::RickshawRunScreen, RickshawClient>;

    // The cash-out below is priced for this many lanes. Changing it means working out the payout
    // and balance again, as those are written as text.
    static constexpr int32_t kLanes = 3;

    static bool Ready(Table&) { return true; }

    // Rung k of the easy road as the server cuts it: 0.99 x (20/19)^k.
    static std::string Rung(int32_t k)
    {
        double rung = 0.99;
        for (int32_t i = 0; i < k; ++i)
            rung *= 20.0 / 19.0;
        // The rung is cut down to four decimals, not rounded: rung 3 is 1.15468 and becomes
        // 1.1546, where rounding would give 1.1547 and no longer match the payout of 115.46 used
        // in Hand.
        return Casino::Client::Feel::Money::ToWire(Decimal::FromDouble(std::floor(rung * 10000.0) / 10000.0));
    }

    static bool Hand(Table& table, int hand, Frames& deal, Frames& win)
    {
        const auto& m = table.Motion();
        // The beat, then the rickshaw's spring to the lane it crossed.
        const int64_t crossMs = Table::Whole(m.NormalMs()) + Table::Whole(m.SpringMs()) + 64;
        RR::RickshawBetPlaced placed;
        placed.BetId = std::to_string(520 + hand);
        placed.Balance = "24900.0000";
        placed.Difficulty = "easy";
        placed.MaxLanes = 20;
        placed.NMax = 20;
        // The ladder starts at rung 1, so its first entry is 1.0421 and its length is the same 20
        // as MaxLanes.
        for (int32_t k = 1; k <= 20; ++k)
            placed.Ladder.push_back(Rung(k));
        if (!table.Press("slip-action") || !table.Client->Bet.Answer(std::move(placed))) return false;
        // The start has its own shorter wait of one spring, with no reply beat and no extra
        // frames, and its frames are counted with the deal's.
        table.Time(Table::Whole(m.SpringMs()), deal, "start");
        for (int32_t lane = 1; lane <= kLanes; ++lane) {
            // A new result is built for each lane because the last one was moved into the reply.
            // Multiplier and lane count grow together: 1.0421, 1.0969 and 1.1546 for lanes 1 to 3.
            RR::RickshawStepResult safe;
            safe.BetId = std::to_string(520 + hand);
            safe.Lanes = lane;
            safe.Multiplier = Rung(lane);
            safe.State = RR::RickshawBetState::Open;
            if (!table.Press("advance-action") || !table.Client->Step.Answer(std::move(safe))) return false;
            table.Time(crossMs, deal, "cross");
            // Checked after every lane, so a crossing that runs longer than crossMs stops the row
            // at that lane instead of spilling into the next one's frames.
            if (table.Screen().Busy() || table.Screen().State() != RR::RickshawBetState::Open)
                return Unsettled();
        }
        RR::RickshawStepResult taken;
        taken.BetId = std::to_string(520 + hand);
        taken.Lanes = kLanes;
        taken.Multiplier = Rung(kLanes);
        taken.Payout = "115.4600";
        taken.Balance = "25015.4600";
        // The board has one entry for each of the 20 lanes announced when the bet was placed, not
        // only for the three crossed.
        taken.Board = std::vector<bool>(20, false);
        taken.State = RR::RickshawBetState::SettledWin;
        // Cashing out has a button of its own here, unlike the tables where slip-action does both.
        // The sums are 100 times 1.1546 for the payout, added to 24900 for the balance.
        if (!table.Press("cash-action") || !table.Client->Step.Answer(std::move(taken))) return false;
        if (table.Screen().State() != RR::RickshawBetState::SettledWin) return Unsettled();
        table.Time(kCelebrationMs, win, "win");
        return true;
    }
};

// ---- Blackjack: the dealer's up and hole cards and the player's two flown from the shoe, then a
// stand whose win is celebrated while the hole card turns and the dealer draws.

namespace BJ = Games::Blackjack;

// Resume is held rather than dropped, because Ready has to tell this table that no hand is open
// before play begins.
class BlackjackClient final : public BJ::IBlackjackClient
{
public:
    void Deal(const std::string&, std::function<void(BJ::BlackjackView)> onResult) override
    {
        Dealt.Hold(std::move(onResult));
    }
    void Act(const std::string&, const std::string&, const std::optional<std::string>&,
             std::function<void(BJ::BlackjackView)> onResult) override
    {
        Acted.Hold(std::move(onResult));
    }
    void Balance(std::function<void(const std::string&)> onResult) override
    {
        BalanceAsk.Hold(std::move(onResult));
    }
    void Resume(std::function<void(BJ::BlackjackView)> onResult) override
    {
        Resumed.Hold(std::move(onResult));
    }
    void History(int32_t, std::function<void(std::vector<Casino::Models::BetHistoryEntry>)>) override {}
    void Wins(std::function<void(std::vector<Casino::Models::FeedWinEvent>)>) override {}
    void Read(const std::string&, std::function<void(BJ::BlackjackView)>) override {}
    void Dispose() override {}

    Pending<BJ::BlackjackView> Dealt, Acted, Resumed;
    Pending<const std::string&> BalanceAsk;
};

struct Blackjack
{
    using Table = InstantTable<BJ::BlackjackScreen, BlackjackClient>;

    // No hand left open: the table starts on its example hand.
    static bool Ready(Table& table)
    {
        // The request must already be out when Load returns, or Answer gives false and the row is
        // skipped. The frames that follow let the table act on the reply before the first deal.
        if (!table.Client->Resumed.Answer(BJ::BlackjackView::Nothing())) return false;
        table.Run(5 * kFrameMs);
        return true;
    }

    // The dealer has two cards on the table, but the reply lists only the five and sets
    // HoleCardDown, and the total counts the five alone. The player's ten and nine make 19, enough
    // to stand on.
    static BJ::BlackjackView Acting(int hand)
    {
        BJ::BlackjackHand h;
        h.Cards = {"Ts", "9h"};
        h.Total = 19;
        h.Stake = "100.0000";
        h.CanHit = h.CanStand = h.CanDouble = true;
        BJ::BlackjackView v;
        v.BetId = std::to_string(500 + hand);
        v.State = BJ::BlackjackState::PlayerActing;
        v.Dealer.Cards = {"5d"};
        v.Dealer.HoleCardDown = true;
        v.Dealer.Total = 5;
        v.Hands = std::vector<BJ::BlackjackHand>{h};
        v.ActiveHand = 0;
        v.Stake = "100.0000";
        v.Balance = "24900.0000";
        return v;
    }
    // The dealer's five, king and three make 18 against the player's 19. The stake of 100 returns
    // 200, and 24900 plus 200 is 25100. Only the settled fields are changed, so the bet id and the
    // player's cards stay as dealt.
    static BJ::BlackjackView Won(int hand)
    {
        BJ::BlackjackView v = Acting(hand);
        v.State = BJ::BlackjackState::Settled;
        v.Dealer.Cards = {"5d", "Kc", "3s"};
        v.Dealer.HoleCardDown = false;
        v.Dealer.Total = 18;
        // A reference, so the writes below land in the view that is returned. It needs the one
        // hand Acting put in the optional list; ActiveHand becomes -1 because no hand is left to
        // act.
        BJ::BlackjackHand& h = v.Hands->front();
        h.CanHit = h.CanStand = h.CanDouble = false;
        h.Outcome = BJ::HandOutcome::Won;
        h.Payout = "200.0000";
        v.ActiveHand = -1;
        v.TotalStaked = "100.0000";
        v.TotalReturned = "200.0000";
        v.SettlementMultiplier = "2.0000";
        v.Balance = "25100.0000";
        return v;
    }

    static bool Hand(Table& table, int hand, Frames& deal, Frames& win)
    {
        const auto& m = table.Motion();
        // The reply's beat, then a row of up to three new cards flown one a fast step apart, each
        // sliding in and turning.
        const int64_t cardsMs = Table::Whole(m.RevealMs()) + 3 * Table::Whole(m.FastMs()) +
                                Table::Whole(m.NormalMs()) + Table::Whole(m.RevealMs()) + 64;
        // The wait allows for three cards in a row although the opening deal puts two on each
        // side, so the same length covers either.
        if (!table.Press("slip-action") || !table.Client->Dealt.Answer(Acting(hand))) return false;
        table.Time(cardsMs, deal, "deal");
        if (table.Screen().Busy() || table.Screen().View().State != BJ::BlackjackState::PlayerActing)
            return Unsettled();
        // The stand's beat: its reply settles the hand at once, so the verdict and the
        // celebration play while the hole card turns and the dealer's draw flies.
        if (!table.Press("act-stand") || !table.Client->Acted.Answer(Won(hand))) return false;
        // The frames of the reply's beat count as deal frames. The check after them reads the
        // view's state rather than Busy, since the dealer's cards are still meant to be moving
        // when the win is timed.
        table.Time(Table::Whole(m.RevealMs()) + kFrameMs, deal, "stand");
        if (table.Screen().View().State != BJ::BlackjackState::Settled) return Unsettled();
        table.Time(kCelebrationMs, win, "win");
        return true;
    }
};

// ---- Video poker: five cards dealt, a pair held and three drawn to trips, then the pay.

namespace VP = Games::VideoPoker;

// Deal and draw have separate slots although both answer with a VpView and both come from
// slip-action, so a press that dealt again instead of drawing would leave Drawn empty and stop the
// row.
class VideoPokerClient final : public VP::IVideoPokerClient
{
public:
    void Deal(const std::string&, std::function<void(VP::VpView)> onResult) override
    {
        Dealt.Hold(std::move(onResult));
    }
    void Draw(const std::string&, const std::vector<bool>&, std::function<void(VP::VpView)> onResult) override
    {
        Drawn.Hold(std::move(onResult));
    }
    void CheckOpen(std::function<void(VP::VpView)>) override {}
    void Balance(std::function<void(const std::string&)> onResult) override
    {
        BalanceAsk.Hold(std::move(onResult));
    }
    void StakeBounds(std::function<void(const std::string&, const std::string&)>) override {}
    void RecentWins(std::function<void(const std::vector<Casino::Models::FeedWinEvent>&)>) override {}
    void Dispose() override {}

    Pending<VP::VpView> Dealt, Drawn;
    Pending<const std::string&> BalanceAsk;
};

struct VideoPoker
{
    using Table = InstantTable<VP::VideoPokerScreen, VideoPokerClient>;

    static bool Ready(Table&) { return true; }

    // This table plays for 20, not 100, so the balance after the deal is 24980. The kings in the
    // first two slots are the pair Hand goes on to hold.
    static VP::VpView Dealt(int hand)
    {
        VP::VpView v;
        v.BetId = std::to_string(600 + hand);
        v.State = VP::VpState::Holding;
        v.Phase = "holding";
        v.Variant = "9/6";
        v.Dealt = {"Kh", "Kd", "4c", "7s", "9d"};
        v.DealtCategory = "jacks_or_better";
        v.Stake = "20.0000";
        v.Balance = "24980.0000";
        return v;
    }
    // The first three cards of the draw pile fill slots 2, 3 and 4 in order, giving a third king.
    // Holds must match the slots Hand taps, or the result would replace cards the table shows as
    // held. Three times 20 is 60, and 24980 plus 60 is 25040.
    static VP::VpView Trips(int hand)
    {
        VP::VpView v = Dealt(hand);
        v.State = VP::VpState::Settled;
        v.Phase = "settled";
        v.Holds = {true, true, false, false, false};
        v.Final = VP::VpCards{"Kh", "Kd", "Ks", "2c", "3d"};
        v.DrawPile = VP::VpCards{"Ks", "2c", "3d", "8h", "Tc"};
        v.Category = v.PayoutKey = "three_of_a_kind";
        v.Multiplier = "3.0000";
        v.Payout = "60.0000";
        v.Balance = "25040.0000";
        return v;
    }

    static bool Hand(Table& table, int hand, Frames& deal, Frames& win)
    {
        const auto& m = table.Motion();
        const int64_t fast = Table::Whole(m.FastMs());
        const int64_t normal = Table::Whole(m.NormalMs());
        const int64_t reveal = Table::Whole(m.RevealMs());
        // The reply's beat, then the five cards a fast step apart, each flown and turned.
        const int64_t dealMs = reveal + 4 * fast + normal + 64;
        if (!table.Press("slip-action") || !table.Client->Dealt.Answer(Dealt(hand))) return false;
        table.Time(dealMs, deal, "deal");
        if (table.Screen().State() != VP::VpState::Holding) return Unsettled();
        // A slot is tapped only if it is not held yet, so a hold that is already there is left
        // alone and both kings are held when the draw is pressed.
        for (int32_t slot : {0, 1})
            if (!table.Screen().Holds()[static_cast<std::size_t>(slot)]) table.Screen().TapSlot(slot);
        // The beat, the three replacements' flights and the settle after them.
        const int64_t drawMs = reveal + normal + 6 * fast + 64;
        if (!table.Press("slip-action") || !table.Client->Drawn.Answer(Trips(hand))) return false;
        table.Time(drawMs, deal, "draw");
        // The test is on the settlement having been painted, so the win frames begin only once the
        // drawn cards have given way to the result.
        if (!table.Screen().SettlePainted()) return Unsettled();
        table.Time(kCelebrationMs, win, "win");
        return true;
    }
};

// ---- Pai Gow: fourteen cards dealt face down, the hand played, the dealer's seven turned one by
// one and a win of both hands celebrated.

namespace PG = Games::PaiGow;

// Whether the screen sends the player's own split or asks for the automatic one, the reply is kept
// in Played, so Hand need not know which of the two the button used.
class PaiGowClient final : public PG::IPaiGowClient
{
public:
    void Deal(const std::string&, std::function<void(PG::PgView)> onResult) override
    {
        Dealt.Hold(std::move(onResult));
    }
    void Set(const std::string&, std::span<const int32_t>, std::span<const int32_t>,
             std::function<void(PG::PgView)> onResult) override
    {
        Played.Hold(std::move(onResult));
    }
    void AutoSet(const std::string&, std::function<void(PG::PgView)> onResult) override
    {
        Played.Hold(std::move(onResult));
    }
    void Balance(std::function<void(const std::string&)> onResult) override
    {
        BalanceAsk.Hold(std::move(onResult));
    }
    void Fetch(const std::string&, std::function<void(PG::PgView)>) override {}
    void CheckOpen(std::function<void(PG::PgView)>) override {}
    void History(int32_t, std::function<void(std::vector<PG::PgHistoryRow>)>) override {}
    void RecentWins(std::function<void(std::vector<Casino::Models::FeedWinEvent>)>) override {}
    void Dispose() override {}

    Pending<PG::PgView> Dealt;
    Pending<PG::PgView> Played;
    Pending<const std::string&> BalanceAsk;
};

struct PaiGow
{
    using Table = InstantTable<PG::PaiGowScreen, PaiGowClient>;

    static bool Ready(Table&) { return true; }

    // Seven cards split into a back hand of five and a front hand of two. The suggestion uses each
    // card once: aces in the back, kings in the front.
    static PG::PgView Setting(int hand)
    {
        PG::PgView v;
        v.BetId = std::to_string(900 + hand);
        v.State = PG::PgState::Setting;
        v.Player = {"As", "Ad", "Kh", "Kc", "7s", "4d", "2h"};
        v.HouseWaySuggestion.Back = PG::PgCards{"As", "Ad", "7s", "4d", "2h"};
        v.HouseWaySuggestion.Front = PG::PgCards{"Kh", "Kc"};
        v.Stake = "100.0000";
        v.Balance = "24900.0000";
        return v;
    }
    // The player's setting is copied from the suggestion first and its categories are written
    // afterwards. Aces beat the dealer's queens in the back and kings beat nine high in the front,
    // so both winners are the player. 1.95 times 100 is 195, which brings 24900 to 25095.
    static PG::PgView Won(int hand)
    {
        PG::PgView v = Setting(hand);
        v.State = PG::PgState::Settled;
        v.PlayerSetting = v.HouseWaySuggestion;
        v.PlayerSetting.BackCategory = "one_pair";
        v.PlayerSetting.FrontCategory = "one_pair";
        v.Dealer = PG::PgCards{"Qs", "Qd", "9h", "8c", "5s", "3d", "2c"};
        v.DealerSetting.Back = PG::PgCards{"Qs", "Qd", "8c", "5s", "2c"};
        v.DealerSetting.Front = PG::PgCards{"9h", "3d"};
        v.DealerSetting.BackCategory = "one_pair";
        v.DealerSetting.FrontCategory = "high_card";
        v.DealerSetting.HouseWayRule = 2;
        v.BackWinner = "player";
        v.FrontWinner = "player";
        v.Result = "player_wins";
        v.Multiplier = "1.9500";
        v.Payout = "195.0000";
        v.Balance = "25095.0000";
        return v;
    }

    static bool Hand(Table& table, int hand, Frames& deal, Frames& win)
    {
        const auto& m = table.Motion();
        const int64_t fast = Table::Whole(m.FastMs());
        const int64_t reveal = Table::Whole(m.RevealMs());
        // The reply's beat and the seven card ticks, the cards turning face up as they land.
        const int64_t dealMs = reveal + 7 * fast + 64;
        // The same button deals here and plays the hand further down. The check for Setting
        // between them makes sure the second press is taken as the play.
        if (!table.Press("slip-action") || !table.Client->Dealt.Answer(Setting(hand))) return false;
        table.Time(dealMs, deal, "deal");
        if (table.Screen().State() != PG::PgState::Setting) return Unsettled();
        // The play's beat, the dealer's seven turned one by one, then the outcome celebrated.
        if (!table.Press("slip-action") || !table.Client->Played.Answer(Won(hand))) return false;
        // The dealer's turning cards and the celebration are timed in one stretch and all count as
        // win frames, so this table's win figures include the card turns as well. With a reveal of
        // 300 ms and a fast step of 150 it would be 600 + 1350 + 64 + 1000 = 3014 ms, or 189
        // frames.
        table.Time(2 * reveal + 9 * fast + 64 + kCelebrationMs, win, "win");
        // The check can only come after the timing here, because the settlement falls inside it. A
        // hand that fails still reports no figures, as PlayHands skips the row.
        if (!table.Screen().SettlePainted()) return Unsettled();
        return true;
    }
};

// ---- Pump: two pumps, each a strain on its beat and the balloon growing, then a cash-out with
// the held ring and the win's celebration.

namespace PM = Games::Pump;

// Pump and cash-out replies share the Step slot, one being answered before the other is asked for.
class PumpClient final : public PM::IPumpClient
{
public:
    void PlaceBet(const std::string&, const std::string&,
                  std::function<void(PM::PumpBetPlaced)> onResult) override
    {
        Bet.Hold(std::move(onResult));
    }
    void Pump(const std::string&, std::function<void(PM::PumpStepResult)> onResult) override
    {
        Step.Hold(std::move(onResult));
    }
    void CashOut(const std::string&, std::function<void(PM::PumpStepResult)> onResult) override
    {
        Step.Hold(std::move(onResult));
    }
    void Balance(std::function<void(const std::string&)> onResult) override
    {
        BalanceAsk.Hold(std::move(onResult));
    }
    void CheckOpen(std::function<void(PM::PumpBetPlaced)>, std::function<void()>) override {}
    void History(int32_t, std::function<void(std::vector<PM::PumpPastBet>)>) override {}
    void RecentWins(std::function<void(std::vector<PM::PumpSocialWin>)>) override {}
    void Dispose() override {}

    Pending<PM::PumpBetPlaced> Bet;
    Pending<PM::PumpStepResult> Step;
    Pending<const std::string&> BalanceAsk;
};

struct Pump
{
    using Table = InstantTable<PM::PumpScreen, PumpClient>;

    static bool Ready(Table&) { return true; }

    // The payout is left at its default, as an open climb has paid nothing; the cash-out sets it
    // together with the new balance.
    static PM::PumpStepResult Stepped(int hand, int32_t pumps, std::string multiplier, PM::PumpBetState state)
    {
        PM::PumpStepResult step;
        step.BetId = std::to_string(500 + hand);
        step.Pumps = pumps;
        step.Multiplier = std::move(multiplier);
        step.Balance = "24900.0000";
        step.State = state;
        return step;
    }

    static bool Hand(Table& table, int hand, Frames& deal, Frames& win)
    {
        const auto& m = table.Motion();
        // The strain's beat, then the struck rung easing back.
        const int64_t pumpMs = 2 * Table::Whole(m.NormalMs()) + 64;
        PM::PumpBetPlaced placed;
        placed.BetId = std::to_string(500 + hand);
        placed.Balance = "24900.0000";
        placed.Stake = "100.0000";
        placed.Difficulty = "medium";
        placed.MaxPumps = 24;
        placed.NMax = 24;
        // std::to_string writes six decimals, so the rungs run from 1.100000 to 3.400000. The
        // first two have the same values as the multipliers the pump replies state below.
        for (int k = 1; k <= 24; ++k)
            placed.Ladder.push_back(std::to_string(1.0 + 0.1 * k));
        // Taken once the ladder is full and before the whole reply is moved into Answer.
        placed.FirstMultiplier = placed.Ladder.front();
        if (!table.Press("slip-action") || !table.Client->Bet.Answer(std::move(placed))) return false;
        for (int32_t pump = 1; pump <= 2; ++pump) {
            if (!table.Press("pump-action") ||
                !table.Client->Step.Answer(
                    Stepped(hand, pump, pump == 1 ? "1.1000" : "1.2000", PM::PumpBetState::Open)))
                return false;
            table.Time(pumpMs, deal, "pump");
            // Both pumps must leave the bet open and the screen idle, so the second press is not
            // swallowed by the first one's strain.
            if (table.Screen().Busy() || table.Screen().State() != PM::PumpBetState::Open) return Unsettled();
        }
        // The cash-out repeats the second pump's count and multiplier, as it adds no pump. 1.2
        // times 100 is 120, and 24900 plus 120 is 25020.
        PM::PumpStepResult banked = Stepped(hand, 2, "1.2000", PM::PumpBetState::SettledWin);
        banked.Payout = "120.0000";
        banked.Balance = "25020.0000";
        if (!table.Press("cash-action") || !table.Client->Step.Answer(std::move(banked))) return false;
        if (table.Screen().State() != PM::PumpBetState::SettledWin) return Unsettled();
        table.Time(kCelebrationMs, win, "win");
        return true;
    }
};

// ---- Dragon Tower: a climb placed on a fresh tower, two rows picked with their egg, strike and
// spine, then a cash-out whose celebration plays while the tower uncovers row by row.

namespace DT = Games::DragonTower;

// Preview is held because this table needs the tower's shape before a bet can be shown; Ready
// answers it once.
class DragonTowerClient final : public DT::IDragonTowerClient
{
public:
    void Preview(DT::Difficulty, std::function<void(DT::DragonTowerShape)> onResult) override
    {
        Shape.Hold(std::move(onResult));
    }
    void PlaceBet(const std::string&, DT::Difficulty,
                  std::function<void(DT::DragonTowerBetPlaced)> onResult) override
    {
        Bet.Hold(std::move(onResult));
    }
    void Pick(const std::string&, int32_t, std::function<void(DT::DragonTowerStep)> onResult) override
    {
        Step.Hold(std::move(onResult));
    }
    void CashOut(const std::string&, std::function<void(DT::DragonTowerStep)> onResult) override
    {
        Step.Hold(std::move(onResult));
    }
    void Balance(std::function<void(const std::string&)> onResult) override
    {
        BalanceAsk.Hold(std::move(onResult));
    }
    void CheckOpen(std::function<void(DT::DragonTowerBetPlaced)>,
                   std::function<void(DT::DragonTowerClosed)>) override
    {
    }
    void RecentOutcomes(int32_t, std::function<void(std::vector<DT::DragonTowerOutcome>)>) override {}
    void RecentWins(std::function<void(DT::DragonTowerWin)>) override {}
    void Dispose() override {}

    Pending<DT::DragonTowerShape> Shape;
    Pending<DT::DragonTowerBetPlaced> Bet;
    Pending<DT::DragonTowerStep> Step;
    Pending<const std::string&> BalanceAsk;
};

struct DragonTower
{
    using Table = InstantTable<DT::DragonTowerScreen, DragonTowerClient>;

    // Used for the rows Ready expects the screen to build, the placed bet's height and the
    // uncovered board, and it has to equal the length of Ladder.
    static constexpr int32_t kRows = 9;
    static std::vector<std::string> Ladder()
    {
        return {"1.3200", "1.7600", "2.3466", "3.1288", "4.1717", "5.5623", "7.4165", "9.8886", "13.1848"};
    }

    // The easy tower before a bet, as the server states it.
    static bool Ready(Table& table)
    {
        // The shape is taken from the game's own table for the easy tower, while the ladder is the
        // bench's. If that table ever had a number of rows other than nine, the last line here
        // would refuse the row.
        const DT::DragonTowerShapes::Geometry easy = DT::DragonTowerShapes::For(DT::Difficulty::Easy);
        DT::DragonTowerShape shape;
        shape.TilesPerRow = easy.TilesPerRow;
        shape.EggsPerRow = easy.EggsPerRow;
        shape.Rows = easy.Rows;
        shape.MaxStake = std::string(easy.MaxStake);
        shape.Ladder = Ladder();
        if (!table.Client->Shape.Answer(std::move(shape))) return false;
        table.Run(5 * kFrameMs);
        return table.Screen().BuiltRows() == kRows;
    }
    // The cleared count starts at 1, so it must be from 1 to 8: the next multiplier reads one
    // entry further on, and 9 would run past the ladder. With 2 cleared the multiplier is 1.7600
    // and the next one 2.3466.
    static DT::DragonTowerStep Egg(int hand, int32_t cleared, int32_t tile)
    {
        DT::DragonTowerStep step;
        step.BetId = std::to_string(430 + hand);
        step.State = DT::DragonTowerBetState::Open;
        step.Row = cleared;
        step.Tile = tile;
        step.IsEgg = true;
        step.Multiplier = Ladder()[static_cast<std::size_t>(cleared - 1)];
        step.NextMultiplier = Ladder()[static_cast<std::size_t>(cleared)];
        step.Balance = "24900.0000";
        return step;
    }

    static bool Hand(Table& table, int hand, Frames& deal, Frames& win)
    {
        const auto& m = table.Motion();
        // The beat, then the egg's turn and the row's strike.
        const int64_t pickMs = Table::Whole(m.RevealMs()) + Table::Whole(m.NormalMs()) + 64;
        DT::DragonTowerBetPlaced placed;
        placed.BetId = std::to_string(430 + hand);
        placed.Balance = "24900.0000";
        placed.MaxRows = kRows;
        placed.Ladder = Ladder();
        placed.View.Height = kRows;
        placed.View.TilesPerRow = 4;
        placed.View.EggsPerRow = 3;
        if (!table.Press("slip-action") || !table.Client->Bet.Answer(std::move(placed))) return false;
        table.Time(pickMs, deal, "bet");
        for (int32_t row = 0; row < 2; ++row) {
            // The tile moves with the hand, so the same button is not pressed each time: hand 1
            // picks tiles 1 and 2, hand 4 picks 0 and 1. The remainder of 4 matches the four tiles
            // per row placed above. Button names count rows from 0, while Egg wants the number
            // cleared, hence row + 1.
            const int32_t tile = (hand + row) % 4;
            if (!table.Press("tile-" + std::to_string(row) + "-" + std::to_string(tile)) ||
                !table.Client->Step.Answer(Egg(hand, row + 1, tile)))
                return false;
            table.Time(pickMs, deal, "pick");
            // The current row must have moved up by one, so that the next pick is made on the row
            // the table has just opened.
            if (table.Screen().Busy() || table.Screen().CurrentRow() != row + 1) return Unsettled();
        }

        // A cash-out picks no tile, so the tile is -1, while the two rows cleared still set the
        // multiplier. 1.76 times 100 is 176, and 24900 plus 176 is 25076.
        DT::DragonTowerStep banked = Egg(hand, 2, -1);
        banked.State = DT::DragonTowerBetState::SettledWin;
        banked.Payout = "176.0000";
        banked.Balance = "25076.0000";
        // Nine rows of three indexes each, as many as the eggs per row stated when the bet was
        // placed, so the uncovering runs over the whole tower.
        banked.View.Rows = std::vector<std::vector<int32_t>>(kRows, {0, 1, 2});
        if (!table.Press("slip-action") || !table.Client->Step.Answer(std::move(banked))) return false;
        if (table.Screen().State() != DT::DragonTowerBetState::SettledWin) return Unsettled();
        table.Time(kCelebrationMs, win, "win");
        return true;
    }
};

// ---- Mines: a safe tile turned on its beat and a cash-out's celebration, then a mine's blast,
// shock wave and disclosure over the whole board.

namespace MN = Games::Mines;

// Unlike most of the clients here, this one has a separate slot for the cash-out, because its
// reply is a type of its own.
class MinesClient final : public MN::IMinesClient
{
public:
    void PlaceBet(const std::string&, int32_t, std::function<void(MN::MinesBetPlaced)> onResult) override
    {
        Bet.Hold(std::move(onResult));
    }
    void Reveal(const std::string&, int32_t, std::function<void(MN::MinesReveal)> onResult) override
    {
        Step.Hold(std::move(onResult));
    }
    void CashOut(const std::string&, std::function<void(MN::MinesCashOut)> onResult) override
    {
        Cashed.Hold(std::move(onResult));
    }
    void CheckOpen(std::function<void(MN::MinesBetPlaced)>, std::function<void(MN::MinesClosedBet)>) override
    {
    }
    void RecentOutcomes(int32_t, std::function<void(std::vector<MN::MinesSettled>)>) override {}
    void RecentWins(std::function<void(MN::MinesWin)>) override {}
    void Dispose() override {}

    Pending<MN::MinesBetPlaced> Bet;
    Pending<MN::MinesReveal> Step;
    Pending<MN::MinesCashOut> Cashed;
    // The screen reads its wallet through its own reader, which the bench answers here.
    Pending<const std::string&> BalanceAsk;
};

struct Mines
{
    using Table = InstantTable<MN::MinesScreen, MinesClient>;

    // The balance is unknown until the screen's reader is handed in; it refuses no stake meanwhile.
    static bool Ready(Table&) { return true; }

    // Three mines and 22 reveals add up to 25 tiles, numbered 0 to 24 in the boards below. The
    // first multiplier repeats the first rung. Hand uses this reply twice, for the bet that is
    // cashed out and for the one that hits a mine.
    static MN::MinesBetPlaced Placed(int hand)
    {
        MN::MinesBetPlaced placed;
        placed.BetId = std::to_string(520 + hand);
        placed.Balance = "24900.0000";
        placed.Mines = 3;
        placed.MaxReveals = 22;
        placed.FirstMultiplier = "1.1250";
        placed.Stake = "100.0000";
        for (const char* rung : {"1.1250", "1.2857", "1.4785", "1.7137", "2.0001", "2.3530"})
            placed.Ladder.emplace_back(rung);
        return placed;
    }

    static bool Hand(Table& table, int hand, Frames& deal, Frames& win)
    {
        const auto& m = table.Motion();
        // The beat, then the tile's turn.
        const int64_t turnMs = Table::Whole(m.RevealMs()) + Table::Whole(m.InstantMs()) + 64;
        // The blast, and the shock wave and disclosure over five rings of tiles.
        const int64_t blastMs =
            Table::Whole(m.RevealMs()) + Table::Whole(m.SlowMs()) + 6 * Table::Whole(m.InstantMs());
        if (!table.Press("slip-action") || !table.Client->Bet.Answer(Placed(hand))) return false;
        // The frames after placing are run without timing, so the deal figures hold the tile's
        // turn and not the bet being set up.
        table.Run(5 * kFrameMs);
        // The first reveal is tile 6, which is not in the board the cash-out discloses, so the two
        // replies agree.
        MN::MinesReveal safe;
        safe.BetId = std::to_string(520 + hand);
        safe.TileIndex = 6;
        safe.RevealCount = 1;
        safe.Multiplier = "1.1250";
        safe.NextMultiplier = "1.2857";
        safe.State = MN::MinesBetState::Open;
        if (!table.Press("tile-6") || !table.Client->Step.Answer(std::move(safe))) return false;
        table.Time(turnMs, deal, "tile");
        if (table.Screen().State() != MN::MinesBetState::Open) return Unsettled();

        // One reveal at 1.125 on a stake of 100 pays 112.5, and 24900 plus 112.5 is 25012.5.
        MN::MinesCashOut cashed;
        cashed.BetId = std::to_string(520 + hand);
        cashed.Multiplier = "1.1250";
        cashed.Payout = "112.5000";
        cashed.Balance = "25012.5000";
        cashed.State = MN::MinesBetState::SettledWin;
        cashed.Board = std::vector<int32_t>{20, 22, 24};
        if (!table.Press("slip-action") || !table.Client->Cashed.Answer(std::move(cashed))) return false;
        if (table.Screen().State() != MN::MinesBetState::SettledWin) return Unsettled();
        table.Time(kCelebrationMs, win, "win");
        // This hand holds two rounds, so it needs a rest of its own here; PlayHands only adds one
        // after Hand returns. Without it the celebration would still be running when the next bet
        // is pressed.
        table.Run(kRestMs);

        if (!table.Press("slip-action") || !table.Client->Bet.Answer(Placed(hand))) return false;
        table.Run(5 * kFrameMs);
        MN::MinesReveal mine;
        mine.BetId = std::to_string(520 + hand);
        mine.TileIndex = 12;
        mine.IsMine = true;
        mine.Multiplier = "0";
        mine.State = MN::MinesBetState::SettledLoss;
        // The board has to contain tile 12, the one pressed, along with the two other mines.
        mine.Board = std::vector<int32_t>{0, 12, 24};
        if (!table.Press("tile-12") || !table.Client->Step.Answer(std::move(mine))) return false;
        // The losing round is counted with the deal frames, so this table's deal figures take in
        // the blast as well as the tile's turn. The win frames come from the first round alone.
        table.Time(blastMs, deal, "blast");
        if (table.Screen().State() != MN::MinesBetState::SettledLoss) return Unsettled();
        return true;
    }
};

// The benchmark library names each row after the function it is given, so renaming one of these
// wrappers renames its row in the results and in any filter that selects it.
void TeenPattiHand(benchmark::State& state)
{
    PlayHands<TeenPatti>(state);
}
void Jackpot3PattiHand(benchmark::State& state)
{
    PlayHands<Jackpot3Patti>(state);
}
void CardFindingDeck(benchmark::State& state)
{
    PlayHands<CardFinding>(state);
}
void HiloChain(benchmark::State& state)
{
    PlayHands<Hilo>(state);
}
void RickshawRun(benchmark::State& state)
{
    PlayHands<Rickshaw>(state);
}
void BlackjackHand(benchmark::State& state)
{
    PlayHands<Blackjack>(state);
}
void VideoPokerDraw(benchmark::State& state)
{
    PlayHands<VideoPoker>(state);
}
void PaiGowHand(benchmark::State& state)
{
    PlayHands<PaiGow>(state);
}
void PumpClimb(benchmark::State& state)
{
    PlayHands<Pump>(state);
}
void DragonTowerClimb(benchmark::State& state)
{
    PlayHands<DragonTower>(state);
}
void MinesBoard(benchmark::State& state)
{
    PlayHands<Mines>(state);
}

} // namespace

// One iteration is fixed, so the library does not repeat the row to find a steady time: one pass
// opens a table and plays its four hands. The row's own time includes the untimed rests and the
// checks between phases, so the frame costs are to be read from the counters.
BENCHMARK(TeenPattiHand)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(Jackpot3PattiHand)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(CardFindingDeck)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(HiloChain)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(RickshawRun)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BlackjackHand)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(VideoPokerDraw)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(PaiGowHand)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(PumpClimb)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(DragonTowerClimb)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(MinesBoard)->Unit(benchmark::kMillisecond)->Iterations(1);
