// The Animal Roulette screen's first half over the hand feed: wiring, the boards, the stake, bets
// and their answers, rounds, the countdown, the balance and the other players.
#include "AnimalScreenWorld.h"

#include "Feel/Money/Money.h"
#include "Platform/Core/Log.h"
#include "TestNames.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace Casino::Games::AnimalRoulette {
namespace {

using Models::RoundPhase;
using Platform::Decimal;
using Testing::AnimalScreenWorld;

TEST(AnimalScreenWiring, HooksTheTableBeforeTheRoomAndUnhooksInReverse)
{
    AnimalScreenWorld w;
    w.Mount();
    // The table's handlers have to be in place before the subscription can bring its first
    // message, or that message would find nobody listening.
    EXPECT_EQ(w.Feed->Steps, (std::vector<std::string>{"social", "subscribe"}));
    EXPECT_TRUE(w.Screen->FeedWired());
    EXPECT_EQ(w.Screen->Phase(), RoundPhase::Unknown);
    EXPECT_EQ(w.Text("countdown-label"), "WAITING FOR ROUND");
    w.Screen->Detach();
    // Steps is a running history, so the mount's two entries stay in front. Leaving goes the other
    // way round from joining: the table is let go first, then the room.
    EXPECT_EQ(w.Feed->Steps, (std::vector<std::string>{"social", "subscribe", "detach", "unsubscribe"}));
    // No handler may stay behind, since a message raised after Detach would otherwise still call
    // into the screen.
    EXPECT_EQ(w.Feed->OpenedEvent.HandlerCount(), 0U);
    EXPECT_EQ(w.Feed->Snapshot.HandlerCount(), 0U);
}

TEST(AnimalScreenWiring, WithoutATransportItWarnsAndABetShowsNotConnected)
{
    AnimalScreenWorld w;
    // The capture has to exist before Attach and the ticks after it, so that the warning falls
    // within its life.
    Platform::LogCapture log;
    const auto document =
        Platform::Ui::UiDocument::Parse(AnimalScreenWorld::Layout(), "AnimalRouletteScreen.xml");
    // The layout is put into the panel by hand, and before Attach, because the screen is given
    // only the root and works with the elements under it.
    document->Instantiate(w.World.panel.Root());
    w.Screen = std::make_unique<AnimalRouletteScreen>();
    w.Screen->Attach(&w.World.panel.Root(), w.Context);
    w.Advance(20);
    EXPECT_TRUE(
        log.Contains("animal_roulette: no live transport \u2014 AppRoot has not built the session yet."));
    EXPECT_FALSE(w.Screen->FeedWired());
}

TEST(AnimalBoards, BuildThreeGroupsThenTwelveTilesInRowsOfSix)
{
    AnimalScreenWorld w;
    w.Mount();
    auto* groups = w.Get<Platform::Ui::Element>("group-board");
    auto* animals = w.Get<Platform::Ui::Element>("animal-board");
    ASSERT_EQ(groups->ChildCount(), 3U);
    // The twelve animals are not direct children of the board: it holds two rows, and each row
    // holds its tiles. Code that walks the board has to go through the rows.
    ASSERT_EQ(animals->ChildCount(), 2U);
    EXPECT_EQ(animals->ChildAt(0)->ChildCount(), 6U);
    EXPECT_TRUE(animals->ChildAt(1)->HasClass("animal__board-row"));
    EXPECT_TRUE(w.BoardHas("rabbit", "animal__tile--grazers-0"));
    EXPECT_TRUE(w.BoardHas("tiger", "animal__tile--hunters-2"));
    EXPECT_EQ(w.BoardText("birds", "animal__group-name"), "Birds");
    EXPECT_EQ(w.BoardText("birds", "animal__group-meta"), "20 / 60");
    EXPECT_EQ(w.BoardText("rabbit", "animal__tile-pay"), "12 / 60");
    EXPECT_EQ(w.BoardText("lion", "animal__tile-pay"), "1 / 60");
    EXPECT_EQ(w.BoardText("lion", "animal__tile-name"), "Lion");
    // The glyph label in a tile carries the class of the animal's group, so the group can style
    // the art.
    EXPECT_TRUE(
        w.Board("wolf")->Q<Platform::Ui::Label>({}, "animal__tile-art")->HasClass("animal__mark--hunters"));
}

TEST(AnimalScreenWiring, ABetWithTheFeedGoneShowsNotConnected)
{
    AnimalScreenWorld w;
    w.MountSignedIn();
    w.Open(4);
    // The feed goes while round 4 is still open on the screen. That way the tap gets past the
    // phase check and fails for want of a feed.
    w.Screen->AttachFeed(nullptr);
    EXPECT_EQ(w.Feed->Steps.back(), "unsubscribe");
    w.Tap("wolf");
    auto* toasts = w.Get<Platform::Ui::Element>("toasts");
    ASSERT_EQ(toasts->ChildCount(), 1U);
    EXPECT_TRUE(toasts->ChildAt(0)->HasClass("toast--pending"));
    EXPECT_EQ(toasts->ChildAt(0)->Q<Platform::Ui::Label>({}, "toast__title")->Text(), "Not connected");
    EXPECT_EQ(toasts->ChildAt(0)->Q<Platform::Ui::Label>({}, "toast__body")->Text(),
              "The round feed is not attached yet.");
    // A bet that was never sent gets no answer, so the busy flag must not be left set, or it would
    // block each later press.
    EXPECT_FALSE(w.Screen->Busy());
    // The toast is in the tree at once, but its visible class is looked for only after a tick.
    w.Advance(1);
    EXPECT_TRUE(toasts->ChildAt(0)->HasClass("is-visible"));
    w.Advance(200);
    EXPECT_EQ(toasts->ChildCount(), 0U) << "gone after three celebrate times and a normal one";
}

TEST(AnimalScreenFit, TheHubArtTakesItsShareOfTheHubAndTileNamesFitTheirTiles)
{
    AnimalScreenWorld w;
    w.Mount();
    EXPECT_FLOAT_EQ(w.Get<Platform::Ui::Label>("stamp-art")->Resolved().FontSize(), 50.0f)
        << "120 x 0.42, rounded";
    const float name =
        w.Board("elephant")->Q<Platform::Ui::Label>({}, "animal__tile-name")->Resolved().FontSize();
    // The name may shrink to fit its tile, but not below 0.72 of its 11px, which is 7.92px.
    EXPECT_LE(name, 11.0f);
    EXPECT_GE(name, 11.0f * 0.72f);
}

// --- the stake

struct StakeRow
{
    // This text also becomes the test's name, so no two rows may share it.
    const char* Why;
    const char* Start;
    std::optional<std::string> Min;
    // An empty optional means the round sends no cap, which is not the same as a cap of zero.
    std::optional<std::string> Max;
    const char* Button;
    const char* Expected;
    // Tells whether the press changes the shown amount. It is false where the stake is already as
    // far as the button can take it.
    bool Ticks;
};

class AnimalStake : public ::testing::TestWithParam<StakeRow>
{
};

TEST_P(AnimalStake, KeepsWithinTheRoundsLimits)
{
    const StakeRow& row = GetParam();
    std::vector<std::string> sounds;
    AnimalScreenWorld w;
    w.Mount();
    w.Open(1, row.Min, row.Max);
    // Walk the stake to the row's start through the buttons' own arithmetic.
    const Decimal start = Decimal::Parse(row.Start);
    // At most one direction has work to do when the steps land on the start. A row's start must
    // lie within its limits and on a step: below the minimum the minus button stops moving the
    // stake, and this loop would not end.
    while (w.Screen->Stake() > start)
        w.Press("stake-minus");
    while (w.Screen->Stake() < start)
        w.Press("stake-plus");
    ASSERT_EQ(w.Screen->Stake(), start);
    // Read after the walk, so that the comparison below sees only the effect of the row's own
    // button.
    const std::string before = w.Text("stake-amount");
    w.Press(row.Button);
    EXPECT_EQ(w.Screen->Stake(), Decimal::Parse(row.Expected));
    EXPECT_EQ(w.Text("stake-amount"), Client::Feel::Money::ToDisplay(Decimal::Parse(row.Expected)));
    EXPECT_EQ(w.Text("stake-amount") != before, row.Ticks);
}

// The limits apply after the arithmetic. Half of 30 is 15 and rises to the minimum of 20, and
// double 3000 is 6000 and stops at 5000. With no cap, 4000 doubles freely to 8000, while the max
// button has no figure to go to and leaves 100 alone.
INSTANTIATE_TEST_SUITE_P(
    Table, AnimalStake,
    ::testing::Values(
        StakeRow{"minus at the minimum stays", "10", "10", "5000", "stake-minus", "10", false},
        StakeRow{"half of 20 is 10", "20", "10", "5000", "stake-half", "10", true},
        StakeRow{"half rises to the minimum", "30", "20", "5000", "stake-half", "20", true},
        StakeRow{"double", "100", "10", "5000", "stake-double", "200", true},
        StakeRow{"plus 100", "100", "10", "5000", "stake-plus100", "200", true},
        StakeRow{"max goes to the cap", "100", "10", "5000", "stake-max", "5000", true},
        StakeRow{"double stops at the cap", "3000", "10", "5000", "stake-double", "5000", true},
        StakeRow{"max without a cap stays", "100", "10", std::nullopt, "stake-max", "100", false},
        StakeRow{"no cap lets the stake grow", "4000", "10", std::nullopt, "stake-double", "8000", true}),
    TestNames::From(&StakeRow::Why));

TEST(AnimalStakeLimits, HalfOf15IsRaisedToTheMinimumAndACapBelowTheMinimumWins)
{
    AnimalScreenWorld w;
    w.Mount();
    w.Open(1, "5", "5000");
    // The steps may jump past 15. Opening the same round again with a minimum of 15 then lifts the
    // stake to exactly 15, and lowering the minimum to 10 afterwards leaves it there.
    while (w.Screen->Stake() > Decimal{15})
        w.Press("stake-minus");
    w.Open(1, "15", "5000");
    ASSERT_EQ(w.Screen->Stake(), Decimal{15});
    w.Open(1, "10", "5000");
    w.Press("stake-half");
    EXPECT_EQ(w.Screen->Stake(), Decimal{10}) << "15 / 2 truncates to 7, raised to 10";
    // The minimum is applied first and the cap last: 10 rises to 50, then drops to 20. The other
    // order would end at 50, above what the round accepts.
    w.Open(2, "50", "20");
    EXPECT_EQ(w.Screen->Stake(), Decimal{20}) << "a cap below the minimum wins";
    EXPECT_EQ(w.Screen->MaxStake(), Decimal{20});
    // MaxStake reports zero when the round has no cap, so a caller must test for zero before using
    // it as a limit.
    w.Open(3, "50", std::nullopt);
    EXPECT_EQ(w.Screen->MaxStake(), Decimal{}) << "no MaxStake: no upper bound";
}

// --- bets

TEST(AnimalBets, PressesOutsideTheOpenPhaseDoNothing)
{
    AnimalScreenWorld w;
    w.MountSignedIn();
    // No round has been opened yet, and the board has to be locked from the start, not only once a
    // round closes.
    w.Tap("rabbit");
    EXPECT_TRUE(w.Feed->Bets.empty()) << "idle";
    EXPECT_TRUE(w.Has("animal-board", "is-locked"));
    // The steps run in this order on one screen, so each phase is reached from the one before it,
    // as in a real round.
    const std::vector<std::pair<const char*, std::function<void()>>> phases{
        {"locked", [&] { w.Lock(1); }}, {"drawn", [&] { w.Draw(0, "rabbit", "grazers"); }}, {"settled", [&] {
                                                                                                 w.Settle(1);
                                                                                             }}};
    w.Open(1);
    for (const auto& [name, enter] : phases) {
        enter();
        w.Tap("rabbit");
        // A group bet has to be held back as well as an animal bet. The bet list is shared by the
        // whole loop, so one stray bet would also fail the later phases.
        w.Tap("birds");
        EXPECT_TRUE(w.Feed->Bets.empty()) << name;
        EXPECT_FALSE(w.Board("rabbit")->EnabledSelf()) << name;
        EXPECT_TRUE(w.Has("group-board", "is-locked")) << name;
        EXPECT_FALSE(w.Has("dock-prompt", "is-shown")) << name;
    }
}

TEST(AnimalBets, OneBetAtATimeAndAcceptedStakesAddUpOnTheKey)
{
    AnimalScreenWorld w;
    w.MountSignedIn();
    w.Open(7);
    EXPECT_EQ(w.Text("dock-prompt"), "TAP A BET TO STAKE");
    w.Tap("rabbit");
    // The first bet has no answer yet, so this press must be dropped and not queued: only one bet
    // may reach the feed.
    w.Tap("rabbit");
    ASSERT_EQ(w.Feed->Bets.size(), 1U) << "a press while busy is dropped";
    EXPECT_EQ(w.Feed->Bets[0].Selection, "rabbit");
    // The stake goes out as text with four decimals, while the labels show two.
    EXPECT_EQ(w.Feed->Bets[0].Stake, "100.0000");
    EXPECT_TRUE(w.Has("animal-board", "is-busy"));
    w.Feed->Accept(0, "100.0000", "900.0000");
    EXPECT_FALSE(w.Has("animal-board", "is-busy"));
    // Half of 100 is 50, so rabbit collects 100 + 50 = 150. With 50 on birds the round's total is
    // 200.
    w.Press("stake-half");
    w.Tap("rabbit");
    w.Feed->Accept(1, "50.0000", "850.0000");
    w.Tap("birds");
    w.Feed->Accept(2, "50.0000", "800.0000");
    EXPECT_EQ(w.Screen->StakedOn("rabbit"), Decimal{150});
    EXPECT_EQ(w.BoardText("rabbit", "animal__tile-stake"), "\u20B9150.00");
    EXPECT_TRUE(w.BoardHas("rabbit", "is-staked"));
    EXPECT_EQ(w.BoardText("birds", "animal__group-stake"), "\u20B950.00");
    EXPECT_EQ(w.Text("board-stake-total"), "ON THIS ROUND  \u20B9200.00");
    EXPECT_TRUE(w.Get<Platform::Ui::Label>("board-stake-total")->Parent()->HasClass("is-shown"));
    EXPECT_EQ(w.Text("balance-amount"), "800.00") << "the last answer's balance";
    EXPECT_TRUE(w.Has("balance-pill", "is-debited"));
    w.Advance(40);
    EXPECT_FALSE(w.Has("balance-pill", "is-debited")) << "the mark leaves after the normal time";
}

struct RefusalRow
{
    // The code doubles as the test's name, so it must be unique in the table.
    const char* Code;
    const char* Text;
};

class AnimalRefusal : public ::testing::TestWithParam<RefusalRow>
{
};

TEST_P(AnimalRefusal, ShowsItsToastAndBooksNothing)
{
    AnimalScreenWorld w;
    w.MountSignedIn();
    w.Open(7);
    w.Tap("fox");
    w.Feed->Refuse(0, GetParam().Code);
    // A refusal has to free the board just as an acceptance does, or the player could not try
    // again.
    EXPECT_FALSE(w.Screen->Busy());
    EXPECT_EQ(w.Screen->StakedOn("fox"), Decimal{});
    auto* toasts = w.Get<Platform::Ui::Element>("toasts");
    ASSERT_EQ(toasts->ChildCount(), 1U);
    Platform::Ui::Element* toast = toasts->ChildAt(0);
    EXPECT_TRUE(toast->HasClass("toast--loss"));
    EXPECT_EQ(toast->Q<Platform::Ui::Label>({}, "toast__title")->Text(), "Bet not placed");
    EXPECT_EQ(toast->Q<Platform::Ui::Label>({}, "toast__body")->Text(), GetParam().Text);
}

// The last two codes share the general "Try again." line. The plain rate limit is one of them,
// although its demo counterpart has wording of its own.
INSTANTIATE_TEST_SUITE_P(
    Table, AnimalRefusal,
    ::testing::Values(RefusalRow{"invalid_state", "Betting closed for this round."},
                      RefusalRow{"insufficient_funds", "Not enough balance for this bet."},
                      RefusalRow{"validation_error", "That stake is outside the limits."},
                      RefusalRow{"unauthorized", "Sign in again to keep playing."},
                      RefusalRow{"demo_rate_limited", "Too many demo bets. Wait a moment."},
                      RefusalRow{"demo_session_expired",
                                 "The demo session ended. Start another, it is free."},
                      RefusalRow{"demo_topup_refused", "You still have demo credits to play with."},
                      RefusalRow{"demo_credits_exhausted", "Out of demo credits."},
                      RefusalRow{"demo_not_available", "This game cannot be played in demo."},
                      RefusalRow{"rate_limited", "Try again."}, RefusalRow{"internal_error", "Try again."}),
    TestNames::From(&RefusalRow::Code));

TEST(AnimalBets, AnAnswerForARoundNoLongerShownMovesOnlyTheBalance)
{
    AnimalScreenWorld w;
    w.MountSignedIn();
    w.Open(7);
    w.Tap("lion");
    // Round 8 opens while the bet from round 7 is still waiting for its answer. The answer must be
    // matched with the round its bet was placed on, not with the round now on the screen.
    w.Open(8);
    w.Feed->Accept(0, "100.0000", "900.0000");
    EXPECT_EQ(w.Screen->StakedOn("lion"), Decimal{}) << "round 8's board never held it";
    EXPECT_FALSE(w.BoardHas("lion", "is-staked"));
    EXPECT_EQ(w.Text("board-stake-total"), "");
    EXPECT_EQ(w.Text("balance-amount"), "900.00") << "the money did move";
    // The busy flag clears even though the answer belongs to an older round. If it did not, round
    // 8 would take no bets.
    EXPECT_FALSE(w.Screen->Busy());
}

TEST(AnimalBets, AGuestIsAskedToSignInAndPlacesNothing)
{
    AnimalScreenWorld w;
    int asked = 0;
    // Returning false says that no session came of the request, so the tap has to end there and
    // send nothing.
    w.Context.DemandSession = [&] {
        ++asked;
        return false;
    };
    w.Mount();
    w.Open(7);
    EXPECT_TRUE(w.Has("guest-cta", "is-shown"));
    EXPECT_EQ(w.Text("guest-cta-label"), "Sign in to play");
    // The round is open, but a guest sees the sign-in button in place of the prompt to stake.
    EXPECT_FALSE(w.Has("dock-prompt", "is-shown"));
    w.Tap("deer");
    EXPECT_EQ(asked, 1);
    EXPECT_TRUE(w.Feed->Bets.empty());
    w.Press("guest-cta");
    // The button and a tap on the board go through the same callback, so the count moves from 1 to
    // 2.
    EXPECT_EQ(asked, 2);
}

// --- rounds

TEST(AnimalRounds, ARepeatOpeningKeepsTheBoardAndRoundZeroClearsItEveryTime)
{
    AnimalScreenWorld w;
    w.MountSignedIn();
    w.Open(7);
    w.Tap("eagle");
    w.Feed->Accept(0, "100.0000");
    w.Feed->Peer.Raise(AnimalPeerBet{"Asha", "25.0000", 3});
    // The same round number again means the round is still running: stakes and peers stay, and
    // only the limits are replaced.
    w.Open(7, "20", "1000");
    EXPECT_EQ(w.Screen->StakedOn("eagle"), Decimal{100});
    EXPECT_EQ(w.Screen->Pulse().Peers().size(), 1U);
    EXPECT_EQ(w.Screen->MinStake(), Decimal{20}) << "the limits still apply";
    w.Open(0);
    EXPECT_EQ(w.Screen->StakedOn("eagle"), Decimal{});
    EXPECT_TRUE(w.Screen->Pulse().Peers().empty());
    // A stake is placed within round 0 so that the next opening has something to clear. The number
    // is the same as before, yet it must not pass for a repeat.
    w.Tap("eagle");
    w.Feed->Accept(1, "100.0000");
    w.Open(0);
    EXPECT_EQ(w.Screen->StakedOn("eagle"), Decimal{}) << "round 0 names no round to keep";
}

struct PhaseRow
{
    const char* Why;
    // Drives a fresh screen into the phase through feed messages, so that each row stands on its
    // own.
    std::function<void(AnimalScreenWorld&)> Enter;
    const char* Label;
    const char* LabelClass;
    bool BarLocked;
};

class AnimalPhases : public ::testing::TestWithParam<PhaseRow>
{
};

TEST_P(AnimalPhases, WordTheLabelAndMarkTheBar)
{
    const PhaseRow& row = GetParam();
    AnimalScreenWorld w;
    w.Mount();
    row.Enter(w);
    EXPECT_EQ(w.Text("countdown-label"), row.Label);
    // Both classes are checked for each phase, so a mark left over from an earlier phase fails the
    // test.
    for (const char* cls : {"animal__countdown-label--locked", "animal__countdown-label--settled"})
        EXPECT_EQ(w.Has("countdown-label", cls), std::string_view(cls) == row.LabelClass) << cls;
    EXPECT_EQ(w.Has("countdown-bar", "is-locked"), row.BarLocked);
}

// The bar and the label do not move together: after a draw the label keeps its locked class while
// the bar has already lost its own.
INSTANTIATE_TEST_SUITE_P(Table, AnimalPhases,
                         ::testing::Values(PhaseRow{"open", [](AnimalScreenWorld& w) { w.Open(1); },
                                                    "BETS OPEN", "", false},
                                           PhaseRow{"locked",
                                                    [](AnimalScreenWorld& w) {
                                                        w.Open(1);
                                                        w.Lock(1);
                                                    },
                                                    "SPINNING", "animal__countdown-label--locked", true},
                                           PhaseRow{"drawn",
                                                    [](AnimalScreenWorld& w) {
                                                        w.Open(1);
                                                        w.Lock(1);
                                                        w.Draw(4, "fox", "hunters");
                                                    },
                                                    "LANDING", "animal__countdown-label--locked", false},
                                           PhaseRow{"settled",
                                                    [](AnimalScreenWorld& w) {
                                                        // The settlement comes straight after the opening,
                                                        // with no lock or draw between them, and the screen
                                                        // must still follow it.
                                                        w.Open(1);
                                                        w.Settle(1);
                                                    },
                                                    "NEXT ROUND", "animal__countdown-label--settled", false}),
                         TestNames::From(&PhaseRow::Why));

TEST(AnimalCountdown, ThreeSecondsOfTwelveLeftIsAQuarterOfTheBarAndClosing)
{
    AnimalScreenWorld w;
    w.Mount();
    // The last argument is the betting window in milliseconds. After the first 200 there are 11.8
    // s left and the clock still reads 12s, so a started second is not dropped.
    w.Open(1, "10", "5000", 12000);
    w.Advance(200);
    EXPECT_FALSE(w.Has("countdown-bar", "is-closing"));
    EXPECT_EQ(w.Text("countdown-clock"), "12s");
    // The tick after 9 s of the window: under 3 s left.
    w.Advance(8900);
    // By now 200 + 8900 = 9100 ms have passed, which leaves 2.9 of 12 s, or about 0.24 of the bar.
    // The check therefore compares with a quarter to within 3 px.
    EXPECT_NEAR(w.Get<Platform::Ui::Element>("countdown-bar")->Resolved().Width(),
                0.25f * w.Get<Platform::Ui::Element>("countdown-bar")->Parent()->Layout().Width, 3.0f);
    EXPECT_TRUE(w.Has("countdown-bar", "is-closing"));
    EXPECT_EQ(w.Text("countdown-clock"), "3s");
    w.Lock(1);
    // Time has to pass after the lock, so that a later countdown tick would show if it put the
    // closing mark back.
    w.Advance(200);
    EXPECT_FALSE(w.Has("countdown-bar", "is-closing")) << "only an open round closes";
}

// --- balance and the other players

TEST(AnimalBalance, APushCreditsOnlyWhenItsDeltaIsAboveZero)
{
    AnimalScreenWorld w;
    w.MountSignedIn();
    w.Feed->Balance.Raise(Rounds::BalanceChanged{"1200.0000", "200.0000", "win"});
    EXPECT_EQ(w.Text("balance-amount"), "1200.00");
    EXPECT_TRUE(w.Has("balance-pill", "is-credited"));
    // The debit comes while the credit mark is still on, so the new mark has to take the old one
    // off; the pill must not carry both.
    w.Feed->Balance.Raise(Rounds::BalanceChanged{"1100.0000", "-100.0000", "bet"});
    EXPECT_TRUE(w.Has("balance-pill", "is-debited"));
    EXPECT_FALSE(w.Has("balance-pill", "is-credited"));
    w.Feed->Balance.Raise(Rounds::BalanceChanged{"", "", "unreadable"});
    EXPECT_EQ(w.Text("balance-amount"), "1100.00") << "a figure that cannot be read never shows as zero";
}

TEST(AnimalPeers, KeepTheFourNewestNamedAndACountThatNeverDrops)
{
    AnimalScreenWorld w;
    w.MountSignedIn();
    w.Open(5);
    EXPECT_EQ(w.Text("pulse-count"), "");
    for (int i = 1; i <= 5; ++i)
        w.Feed->Peer.Raise(AnimalPeerBet{"P" + std::to_string(i), "10.0000", i});
    // A bet without a name raises the count to 6 but gets no line on the rail.
    w.Feed->Peer.Raise(AnimalPeerBet{"", "5.0000", 6});
    // This bet arrives last with an older count. It still goes to the head of the rail, while the
    // shown count stays at the highest seen: 6, not 2.
    w.Feed->Peer.Raise(AnimalPeerBet{"Late", "5.0000", 2});
    EXPECT_EQ(w.Text("pulse-count"), "6 bets on this round");
    auto* rail = w.Get<Platform::Ui::Element>("pulse-rail");
    ASSERT_EQ(rail->ChildCount(), 4U);
    std::vector<std::string> names;
    for (std::size_t i = 0; i < rail->ChildCount(); ++i)
        names.push_back(rail->ChildAt(i)->Q<Platform::Ui::Label>({}, "animal__peer-name")->Text());
    // The newest comes first. P5 had already pushed P1 off the four lines, and Late then pushes
    // off P2.
    EXPECT_EQ(names, (std::vector<std::string>{"Late", "P5", "P4", "P3"}));
    EXPECT_EQ(rail->ChildAt(0)->Q<Platform::Ui::Label>({}, "animal__peer-stake")->Text(), "\u20B95.00");
    w.Settle(5, 3);
    EXPECT_EQ(w.Text("pulse-count"), "6 bets on this round") << "a settlement with fewer bets lowers nothing";
    // A new round starts the count afresh, so the highest figure of round 5 must not hold back the
    // 1 that follows.
    w.Open(6);
    EXPECT_EQ(w.Text("pulse-count"), "");
    w.Feed->Peer.Raise(AnimalPeerBet{"Asha", "10.0000", 1});
    EXPECT_EQ(w.Text("pulse-count"), "1 bet on this round");
}

TEST(AnimalPeers, ASnapshotRefillsTheRailWithItsNamedFirstFour)
{
    AnimalScreenWorld w;
    w.MountSignedIn();
    w.Feed->Snapshot.Raise(AnimalTableSnapshot{
        9,
        5,
        {{"A", "1.0000", 0}, {"", "1.0000", 0}, {"B", "1.0000", 0}, {"", "1.0000", 0}, {"C", "1.0000", 0}}});
    // The first four entries are taken before the nameless ones are dropped, which leaves A and B.
    // Dropping first would let C in and show three.
    EXPECT_EQ(w.Get<Platform::Ui::Element>("pulse-rail")->ChildCount(), 2U);
    // The count is the snapshot's own figure, not the number of lines on the rail.
    EXPECT_EQ(w.Text("pulse-count"), "5 bets on this round");
}

TEST(AnimalPeers, DemoPlayKeepsTheRailEmptyAndIgnoresBalancePushes)
{
    AnimalScreenWorld w;
    w.MountInDemo();
    EXPECT_EQ(w.Text("balance-amount"), "500.00") << "the credits, two decimals, no symbol";
    w.Open(5);
    w.Feed->Peer.Raise(AnimalPeerBet{"Asha", "10.0000", 1});
    // In demo the peer's name is held back from the rail, but the bet still counts for the round.
    EXPECT_EQ(w.Get<Platform::Ui::Element>("pulse-rail")->ChildCount(), 0U);
    EXPECT_EQ(w.Text("pulse-count"), "1 bet on this round");
    // The push speaks of the account's money, so the pill must go on showing the demo credits.
    w.Feed->Balance.Raise(Rounds::BalanceChanged{"1200.0000", "200.0000", "win"});
    EXPECT_EQ(w.Text("balance-amount"), "500.00");
}

} // namespace
} // namespace Casino::Games::AnimalRoulette
