// The Hi-Lo screen on the manual clock over a scripted client: the stake and its limits, the
// bet and the chain it adopts (also one found again, at its own stake), calls joined with their
// beat, the settlement decided by the bet's state, the cash-out, the unknown balance and the
// table's layout.
#include "HiloTestWorld.h"

#include "App/Frame/AppLifecycle.h"
#include "GameArt/Table/Card.h"
#include "Platform/Core/ArgumentException.h"
#include "TestNames.h"

#include <gtest/gtest.h>

namespace Casino::Games::Hilo {
namespace {

using Platform::Decimal;
using Testing::CardOf;
using Testing::Placed;
using Testing::Refused;
using Testing::ScriptedClient;
using Testing::StepTo;
using Testing::ViewOn;

// The plain tests use the shared world unchanged under this suite name; the table tests derive
// from the same world and add their row type.
class HiloFlow : public Testing::HiloWorld
{
};

// ---- the stake

struct StakeRow
{
    const char* Why;
    // Without a value the balance question stays unanswered, and the screen must treat the balance
    // as unknown, not as zero.
    std::optional<std::string> Balance;
    // The minimum comes first, then the maximum, as the server's texts.
    std::optional<std::pair<std::string, std::string>> Bounds;
    std::vector<std::string_view> Presses;
    const char* Stake;
};

class HiloStake : public Testing::HiloWorld, public ::testing::WithParamInterface<StakeRow>
{
};

TEST_P(HiloStake, LandsWithinItsLimits)
{
    const StakeRow& row = GetParam();
    Open();
    // The answers go in before the presses, so the presses work on known limits. A row that leaves
    // one out keeps the screen on its defaults for that part.
    if (row.Balance) ScriptedClient::Answer(client->PendingBalance, *row.Balance);
    if (row.Bounds) ScriptedClient::Answer(client->PendingBounds, row.Bounds->first, row.Bounds->second);
    for (std::string_view press : row.Presses)
        Press(press);
    EXPECT_EQ(screen->Stake(), *Decimal::TryParse(row.Stake));
    EXPECT_EQ(Text("slip-amount"), Client::Feel::Money::ToDisplay(*Decimal::TryParse(row.Stake)));
}

// The slip starts at 100 with a default minimum of 10. Halving goes 100, 50, 25, 12.5, and the
// fourth press would give 6.25 but stops at 10. Doubling would give 200 but stops at a balance of
// 150. When limits clash the minimum wins: with a balance of 5 the stake is still 10. Bounds of 0
// and -5 are not taken over, so the minimum of 10 still holds.
INSTANTIATE_TEST_SUITE_P(
    Cases, HiloStake,
    ::testing::Values(
        StakeRow{"halving stops at the minimum",
                 "1000.0000",
                 std::nullopt,
                 {"slip-half", "slip-half", "slip-half", "slip-half"},
                 "10"},
        StakeRow{"minus on the minimum leaves the minimum",
                 "1000.0000",
                 std::nullopt,
                 {"slip-half", "slip-half", "slip-half", "slip-half", "slip-minus"},
                 "10"},
        StakeRow{"halving cuts to cents",
                 "1000.0000",
                 std::nullopt,
                 {"slip-half", "slip-half", "slip-half"},
                 "12.5"},
        StakeRow{"doubling past a known balance stops at the balance",
                 "150.0000",
                 std::nullopt,
                 {"slip-double"},
                 "150"},
        StakeRow{"max with no maximum and an unknown balance lifts to the minimum",
                 std::nullopt,
                 std::nullopt,
                 {"slip-max"},
                 "10"},
        StakeRow{"max with a maximum and an unknown balance offers the maximum",
                 std::nullopt,
                 std::pair<std::string, std::string>{"20.0000", "5000.0000"},
                 {"slip-max"},
                 "5000"},
        StakeRow{"a known balance below the maximum caps max",
                 "300.0000",
                 std::pair<std::string, std::string>{"20.0000", "5000.0000"},
                 {"slip-max"},
                 "300"},
        StakeRow{"the minimum wins over a balance below it", "5.0000", std::nullopt, {"slip-minus"}, "10"},
        StakeRow{"bounds re-clamp the stake at once",
                 "1000.0000",
                 std::pair<std::string, std::string>{"200.0000", "5000.0000"},
                 {},
                 "200"},
        StakeRow{"unusable bounds keep the defaults",
                 "1000.0000",
                 std::pair<std::string, std::string>{"0", "-5"},
                 {"slip-half", "slip-half", "slip-half", "slip-half"},
                 "10"}),
    TestNames::From(&StakeRow::Why));

// The stake is locked in two stages: first while the request is out, then while the adopted chain
// is open. Unlocked, plus would make it 110 and the slip would no longer match the bet that was
// sent.
TEST_F(HiloFlow, StakesAreBlockedWhileTheBetIsOutAndWhileTheChainIsOpen)
{
    Open();
    ScriptedClient::Answer(client->PendingBalance, std::string("1000.0000"));
    Press("slip-action");
    // The stake goes out as text with four decimals, not as the display text.
    ASSERT_EQ(client->Bets, std::vector<std::string>{"100.0000"});
    Press("slip-plus");
    Press("slip-double");
    EXPECT_EQ(screen->Stake(), Decimal(100)) << "the stake stays as sent while the bet is out";
    ScriptedClient::Answer(client->PendingBet, Placed(ViewOn(CardOf(7))));
    Press("slip-plus");
    Press("slip-max");
    EXPECT_EQ(screen->Stake(), Decimal(100));
    EXPECT_FALSE(Find("slip-minus")->EnabledSelf());
    EXPECT_FALSE(Find("slip-plus")->EnabledSelf());
}

TEST_F(HiloFlow, ARefusedBetLeavesTheSlipAsItWasAndItsStakeFreeToChange)
{
    Open();
    ScriptedClient::Answer(client->PendingBalance, std::string("1000.0000"));
    Press("slip-action");
    HiloBetPlaced refused;
    refused.Error = "stake_out_of_range";
    refused.Message = "Stakes run from 10 to 10000.";
    ScriptedClient::Answer(client->PendingBet, refused);
    // The server's own message is shown here; the screen's built-in text for this code is used
    // when the message is missing or empty.
    EXPECT_EQ(Text("slip-error"), "Stakes run from 10 to 10000.");
    EXPECT_TRUE(Has("slip", "is-error"));
    // A refusal leaves no trace of a bet: the state is idle, the button works, and one plus press
    // moves the stake from 100 to 110.
    EXPECT_EQ(screen->State(), HiloBetState::Idle);
    EXPECT_TRUE(screen->ProbeActionEnabled());
    Press("slip-plus");
    EXPECT_EQ(screen->Stake(), Decimal(110));
}

TEST_F(HiloFlow, APlacedReplyWithoutABetIdOnlyEndsTheLoading)
{
    Open();
    ScriptedClient::Answer(client->PendingBalance, std::string("1000.0000"));
    Press("slip-action");
    EXPECT_TRUE(Has("slip", "is-loading"));
    // The reply carries a full view but an empty bet id. Later calls and the cash-out are sent by
    // id, so a chain adopted from it could not be played; the screen drops the view and frees the
    // slip.
    ScriptedClient::Answer(client->PendingBet, Placed(ViewOn(CardOf(7)), ""));
    EXPECT_FALSE(Has("slip", "is-loading"));
    EXPECT_EQ(screen->State(), HiloBetState::Idle);
    EXPECT_TRUE(Has("idle-note", "is-shown")) << "the example table stays";
    Press("slip-plus");
    EXPECT_EQ(screen->Stake(), Decimal(110));
}

TEST_F(HiloFlow, BuildingOnNoRootIsAnArgumentError)
{
    Open();
    EXPECT_THROW(screen->ProbeBuild(nullptr), Platform::ArgumentNullException);
}

// ---- the unknown balance

TEST_F(HiloFlow, AnUnknownBalanceIsUnavailableRetriedAndLeavesTheStakeToTheServer)
{
    Open();
    EXPECT_EQ(Text("balance-amount"), "\u2014");
    EXPECT_EQ(Text("slip-hint"), "Balance unavailable");
    ASSERT_TRUE(client->PendingBalance);
    // A failed read reaches the screen as silence, not as an error callback, so clearing the slot
    // without calling it plays the failure. The screen's own timer has to bring the next ask.
    client->PendingBalance = nullptr; // the read failed: nothing answers
    Run(HiloScreen::BalanceRetryMs + 32);
    // The count includes the ask made on opening, so 2 means exactly one retry.
    EXPECT_EQ(client->BalanceAsks, 2) << "asked again after the retry time";
    Press("slip-action");
    // With no balance to compare against, the screen sends the bet and leaves the decision to the
    // server.
    EXPECT_EQ(client->Bets.size(), 1U) << "no local refusal without a known balance";
    EXPECT_TRUE(Text("slip-error").empty());
}

TEST_F(HiloFlow, AKnownBalanceBelowTheStakeRefusesBeforeAnyRequest)
{
    Open();
    ScriptedClient::Answer(client->PendingBalance, std::string("50.0000"));
    // The minimum of 60 lies above the balance of 50, so no clamping can give a stake the player
    // can pay. That leaves the local check to stop the bet. Under the default minimum of 10 a
    // stake of 50 would fit and nothing would need refusing.
    ScriptedClient::Answer(client->PendingBounds, std::string("60.0000"), std::string("0"));
    Press("slip-action");
    EXPECT_TRUE(client->Bets.empty());
    EXPECT_EQ(Text("slip-error"), "Not enough balance for this bet.");
}

// ---- adopting a chain

TEST_F(HiloFlow, AFreshChainAsksForACallWithTheDecksChances)
{
    // The second argument is the suit, counted from 0 for spades, so 1 is hearts.
    OpenChain(ViewOn(CardOf(7, 1)));
    EXPECT_EQ(screen->State(), HiloBetState::Open);
    EXPECT_EQ(Text("status"), "HIGHER OR LOWER?");
    EXPECT_EQ(Text("slip-action-label"), "MAKE A CALL");
    // A fresh chain has nothing to bank yet, so the main button is off until a call has been made
    // and its label asks for one.
    EXPECT_FALSE(screen->ProbeActionEnabled());
    EXPECT_EQ(Text("slip-payout"), "\u2014");
    // These offers carry no server price, so the buttons fall back to chances: seven ranks from 7
    // to king, seven from ace to 7, and one for the same rank. The note must be shown with them,
    // or a chance could be read as a payout.
    EXPECT_EQ(screen->ProbeCallPay(HiloCall::Hi), "7 / 13");
    EXPECT_EQ(screen->ProbeCallPay(HiloCall::Lo), "7 / 13");
    EXPECT_EQ(screen->ProbeCallPay(HiloCall::Same), "1 / 13");
    EXPECT_EQ(screen->ProbeCallPay(HiloCall::Skip), "free");
    EXPECT_TRUE(Has("calls-note", "is-shown"));
    EXPECT_EQ(Text("calls-note"), "Chance in ranks out of 13, not a payout.");
    EXPECT_FALSE(screen->ProbeHandFaceDown());
    EXPECT_EQ(screen->ProbeHandCard(), Table::Card(7, Table::CardSuit::Hearts));
    EXPECT_EQ(Text("deck-line"), "20 sealed cards left \u00B7 drawn with replacement");
    EXPECT_FALSE(Has("idle-note", "is-shown"));
}

struct PriceRow
{
    const char* Why;
    int32_t Rank;
    // Priced gives a server multiplier to the offered calls other than skip; CapSame marks the
    // same call as blocked by the win cap.
    bool Priced, CapSame;
    const char *Hi, *Lo, *Same;
    // The first three say which calls can be pressed; Note and Cap say whether the chance note and
    // the cap notice are shown. Skip has no field because it must be enabled in every row.
    bool HiOn, LoOn, SameOn, Note, Cap;
};

class HiloPrices : public Testing::HiloWorld, public ::testing::WithParamInterface<PriceRow>
{
};

TEST_P(HiloPrices, OnTheCallButtons)
{
    const PriceRow& row = GetParam();
    HiloView view = ViewOn(CardOf(row.Rank));
    // A call that is not offered gets no price, and neither does skip, since skipping stakes
    // nothing.
    if (row.Priced)
        for (HiloOffer& offer : view.Offers)
            if (offer.Offered && offer.Call != HiloCall::Skip) offer.NextMultiplier = "2.4500";
    // Index 2 is the same call, by the fixed order hi, lo, same, skip. Its price stays in place,
    // which proves that the block wins over the price in the button's text.
    if (row.CapSame) view.Offers[2].CapBlocked = true;
    OpenChain(view);
    EXPECT_EQ(screen->ProbeCallPay(HiloCall::Hi), row.Hi);
    EXPECT_EQ(screen->ProbeCallPay(HiloCall::Lo), row.Lo);
    EXPECT_EQ(screen->ProbeCallPay(HiloCall::Same), row.Same);
    EXPECT_EQ(screen->ProbeCallEnabled(HiloCall::Hi), row.HiOn);
    EXPECT_EQ(screen->ProbeCallEnabled(HiloCall::Lo), row.LoOn);
    EXPECT_EQ(screen->ProbeCallEnabled(HiloCall::Same), row.SameOn);
    EXPECT_TRUE(screen->ProbeCallEnabled(HiloCall::Skip));
    EXPECT_EQ(Has("calls-note", "is-shown"), row.Note);
    EXPECT_EQ(Has("cap", "is-shown"), row.Cap);
}

// A king's lo and an ace's hi would win on all 13 ranks, so they are not offered: the button reads
// "certain" and stays off, with no 13 / 13 shown. A price of 2.4500 is cut to two decimals as
// 2.45x.
INSTANTIATE_TEST_SUITE_P(Cases, HiloPrices,
                         ::testing::Values(PriceRow{"a king's lo is certain", 13, false, false, "1 / 13",
                                                    "certain", "1 / 13", true, false, true, true, false},
                                           PriceRow{"an ace's hi is certain", 1, false, false, "certain",
                                                    "1 / 13", "1 / 13", false, true, true, true, false},
                                           PriceRow{"server prices hide the note", 7, true, false, "2.45x",
                                                    "2.45x", "2.45x", true, true, true, false, false},
                                           PriceRow{"a cap-blocked call shows the cap and stays shut", 7,
                                                    true, true, "2.45x", "2.45x", "win cap", true, true,
                                                    false, false, true}),
                         TestNames::From(&PriceRow::Why));

TEST_F(HiloFlow, AChainFoundAgainPlaysAtItsOwnStakeWithItsLastCardsFanned)
{
    Open();
    ScriptedClient::Answer(client->PendingBalance, std::string("1000.0000"));
    HiloView view = ViewOn(CardOf(9, 2), 3, 12);
    // History runs from oldest to newest, and its last entry is the card now in hand. The fan
    // holds the last three in reverse: the 9, the 2, then the skipped 5. The 4 is too old to fit.
    view.History = {{"hi", CardOf(4), true},
                    {"skip", CardOf(5), false},
                    {"lo", CardOf(2), true},
                    {"hi", CardOf(9, 2), true}};
    HiloBetPlaced open = Placed(view, "77", "250.0000");
    open.Resumed = true;
    // The cash-out value is the chain's own stake times this multiplier: 250 x 3.1 = 775. With the
    // slip's 100 it would read 310.
    open.Multiplier = "3.1000";
    // The screen looks for an open chain once on opening, without a press.
    ASSERT_EQ(client->OpenChecks, 1);
    ScriptedClient::Answer(client->PendingOpen, open);
    Frame();
    EXPECT_EQ(screen->Stake(), Decimal(250)) << "the chain's own stake, not the slip's 100";
    EXPECT_EQ(Text("slip-live-amount"), "\u20B9250.00");
    EXPECT_EQ(Text("slip-action-label"), "CASH OUT");
    EXPECT_EQ(Text("slip-action-value"), "\u20B9775.00");
    EXPECT_EQ(Text("status"), "CHAIN RESUMED \u2014 HIGHER OR LOWER?");
    EXPECT_EQ(Text("mult-value"), "3.10");
    EXPECT_EQ(Text("chain-count"), "3 IN A ROW");
    ASSERT_EQ(screen->Fan().size(), 3U);
    EXPECT_EQ(screen->Fan()[0].Card.Rank, 9) << "the newest entry sits next to the hand";
    EXPECT_TRUE(screen->Fan()[2].WasSkip);
    // The chips cover the whole history, skips included, so there are four of them while the fan
    // stops at three and the streak reads 3.
    EXPECT_EQ(screen->ProbeChainChips(), 4);
}

TEST_F(HiloFlow, AReturnFromTheBackgroundLooksForAnOpenChainOnlyWhenNoneIsOnScreen)
{
    Open();
    ScriptedClient::Answer(client->PendingBalance, std::string("1000.0000"));
    client->PendingOpen = nullptr; // the start's look found nothing
    App::AppLifecycle::Resumed().Raise(5.0);
    // Opening asked once and the return asks again, for the balance and for an open chain alike.
    // The second return below must add to the balance count only, because looking again could put
    // an older view over the chain in play.
    EXPECT_EQ(client->BalanceAsks, 2);
    ASSERT_EQ(client->OpenChecks, 2);
    HiloBetPlaced open = Placed(ViewOn(CardOf(4)));
    open.Resumed = true;
    ScriptedClient::Answer(client->PendingOpen, open);
    EXPECT_EQ(screen->State(), HiloBetState::Open);
    App::AppLifecycle::Resumed().Raise(5.0);
    EXPECT_EQ(client->BalanceAsks, 3) << "the balance is read again";
    EXPECT_EQ(client->OpenChecks, 2) << "a chain on screen is not looked for";
}

// ---- calls

TEST_F(HiloFlow, AFastReplyWaitsForTheBeatAndARightCallBanksItsMultiplier)
{
    OpenChain(ViewOn(CardOf(7)));
    Call(HiloCall::Hi);
    ASSERT_EQ(client->Calls.size(), 1U);
    EXPECT_EQ(client->Calls[0], (std::pair<std::string, HiloCall>{"42", HiloCall::Hi}));
    // The hand shows at once that a call is under way, before any reply, and the other calls shut
    // with it.
    EXPECT_TRUE(screen->ProbeHandCharging());
    EXPECT_FALSE(screen->ProbeCallEnabled(HiloCall::Lo));
    Call(HiloCall::Lo);
    EXPECT_EQ(client->Calls.size(), 1U) << "one call at a time";
    // The reply comes in before the turn's beat is over. The screen has to hold it and apply it
    // when both the beat and the reply are there, so the fan is still empty on the next line.
    ScriptedClient::Answer(client->PendingStep,
                           StepTo(HiloBetState::Open, CardOf(9), true, "1.8385", ViewOn(CardOf(9), 1)));
    EXPECT_EQ(screen->Fan().size(), 0U) << "nothing applies before the beat";
    Run(TurnMs());
    EXPECT_FALSE(screen->Busy());
    EXPECT_EQ(Text("status"), "RIGHT \u2014 1.84x BANKED");
    EXPECT_EQ(Text("mult-value"), "1.84");
    EXPECT_EQ(screen->ProbeHandCard(), Table::Card(9, Table::CardSuit::Spades));
    // The hand card moves to the fan only as the new card is turned. A live turn puts the old hand
    // card, the 7, in the fan, while a resumed chain fills it from the history's entries.
    ASSERT_EQ(screen->Fan().size(), 1U);
    EXPECT_EQ(screen->Fan()[0].Card.Rank, 7) << "the card that was in hand when the call was made";
    EXPECT_EQ(Text("slip-action-label"), "CASH OUT");
    // The value comes from the full multiplier, not from the rounded one on screen: 100 x 1.8385 =
    // 183.85, while 1.84 would give 184.00.
    EXPECT_EQ(Text("slip-action-value"), "\u20B9183.85");
    EXPECT_TRUE(screen->ProbeActionEnabled());
}

TEST_F(HiloFlow, ARefusedCallKeepsTheChainAndItsHand)
{
    OpenChain(ViewOn(CardOf(7)));
    Call(HiloCall::Same);
    ScriptedClient::Answer(client->PendingStep, Refused("max_win_exceeded"));
    Run(TurnMs());
    EXPECT_EQ(Text("slip-error"), "That call could pay more than the win cap. Cash out instead.");
    EXPECT_EQ(screen->State(), HiloBetState::Open);
    // A refusal has to undo what the call began. The charging ends, the calls open again, and
    // nothing moves to the fan because no card was turned.
    EXPECT_FALSE(screen->ProbeHandCharging());
    EXPECT_EQ(screen->ProbeHandCard(), Table::Card(7, Table::CardSuit::Spades));
    EXPECT_TRUE(screen->ProbeCallEnabled(HiloCall::Hi));
    EXPECT_TRUE(screen->Fan().empty());
}

TEST_F(HiloFlow, TheFourthCallDropsTheOldestPlayedCard)
{
    OpenChain(ViewOn(CardOf(7)));
    // The hand starts as a 7 and turns to 2, 3, 4 and 5. The cards played are thus 7, 2, 3 and 4;
    // the fan keeps three, newest first, as 4, 3, 2.
    for (int32_t i = 0; i < 4; ++i) {
        Call(HiloCall::Skip);
        HiloView next = ViewOn(CardOf(2 + i), 0);
        // A skip comes back as not correct and with a zero multiplier. Neither may be taken as a
        // loss: the entry's "skip" decides, so the chain stays open and the multiplier keeps its
        // 1.00.
        ScriptedClient::Answer(client->PendingStep,
                               StepTo(HiloBetState::Open, CardOf(2 + i), false, "0.0000", next, "skip"));
        Run(TurnMs());
    }
    ASSERT_EQ(screen->Fan().size(), 3U);
    EXPECT_EQ(screen->ProbePlayedCount(), 3);
    EXPECT_EQ(screen->Fan()[2].Card.Rank, 2) << "the first played card (the 7) is gone";
    EXPECT_TRUE(screen->Fan()[0].WasSkip);
    EXPECT_EQ(Text("status"), "SKIPPED \u2014 nothing risked, nothing banked");
    EXPECT_EQ(Text("mult-value"), "1.00") << "a skip leaves the multiplier";
}

// ---- settlement by the bet's state

struct SettleRow
{
    const char* Why;
    // What the server says the bet's state is, with Correct as the flag on the turned card's
    // entry. The two disagree in some rows on purpose, to show which one decides.
    HiloBetState State;
    bool Correct;
    const char* Call;
    bool Forced;
    HiloBetState Shown;
    const char* Status;
    // How many pills the history strip holds afterwards: one for a win or a loss, none for a void
    // chain.
    int32_t Pills;
};

class HiloSettle : public Testing::HiloWorld, public ::testing::WithParamInterface<SettleRow>
{
};

TEST_P(HiloSettle, ByTheBetsState)
{
    const SettleRow& row = GetParam();
    OpenChain(ViewOn(CardOf(7)));
    // The start's history read is answered empty first, so the strip's count comes from this chain
    // alone.
    ScriptedClient::Answer(client->PendingHistory, std::vector<HiloPast>{});
    Call(HiloCall::Hi);
    HiloView view = ViewOn(CardOf(9), 1, 19);
    view.Offers.clear();
    // The 7 and the 9 have been on the table, while the 3 and the 4 were never turned. Once the
    // chain is settled those two are disclosed, and with their label that makes the 3 counted at
    // the end.
    view.Sequence = std::vector<HiloCard>{CardOf(7), CardOf(9), CardOf(3), CardOf(4)};
    HiloStep step = StepTo(row.State, CardOf(9), row.Correct, "1.8385", view, row.Call);
    step.Forced = row.Forced;
    // Lost rows carry the full payout of 183.85 too, so the bust they expect cannot come from a
    // zero payout. A void pays back the stake of 100.
    step.Payout = row.State == HiloBetState::Void ? "100.0000" : "183.8500";
    ScriptedClient::Answer(client->PendingStep, step);
    Run(TurnMs());
    EXPECT_EQ(screen->State(), row.Shown);
    EXPECT_EQ(Text("status"), row.Status);
    EXPECT_EQ(Find("history-strip-items")->ChildCount(), static_cast<std::size_t>(row.Pills));
    // Bust marks must follow the state alone, and must stay off for a void or a win even when the
    // entry says the call was wrong.
    EXPECT_EQ(screen->ProbeHandBusted(), row.Shown == HiloBetState::SettledLoss);
    EXPECT_EQ(Has("bustmark", "is-shown"), row.Shown == HiloBetState::SettledLoss);
    EXPECT_TRUE(Has("deck", "is-swept"));
    EXPECT_TRUE(Has("verdict", "is-shown"));
    EXPECT_FALSE(screen->ProbeCallEnabled(HiloCall::Hi));
    EXPECT_EQ(Text("slip-action-label"), "PLACE BET");
    EXPECT_EQ(screen->ProbeDisclosedCount(), 3) << "the label and the two cards after the turned one";
}

// Where the entry and the state disagree, the state wins: a correct entry on a lost bet still
// busts, and a wrong entry on a won bet still pays 183.85. Forced changes only the wording of a
// win, from cashed out to closed.
INSTANTIATE_TEST_SUITE_P(
    Cases, HiloSettle,
    ::testing::Values(SettleRow{"a wrong call busts", HiloBetState::SettledLoss, false, "hi", false,
                                HiloBetState::SettledLoss, "WRONG CALL", 1},
                      SettleRow{"a lost bet busts even when its entry says correct",
                                HiloBetState::SettledLoss, true, "hi", false, HiloBetState::SettledLoss,
                                "WRONG CALL", 1},
                      SettleRow{"a void is no loss even after a wrong entry", HiloBetState::Void, false, "hi",
                                false, HiloBetState::Void, "CHAIN VOID \u2014 STAKE RETURNED", 0},
                      SettleRow{"a chain the server closes reads closed", HiloBetState::SettledWin, true,
                                "hi", true, HiloBetState::SettledWin, "CHAIN CLOSED \u2014 \u20B9183.85", 1},
                      SettleRow{"a won bet on a wrong entry is still a win", HiloBetState::SettledWin, false,
                                "hi", false, HiloBetState::SettledWin, "CASHED OUT \u2014 \u20B9183.85", 1}),
    TestNames::From(&SettleRow::Why));

TEST_F(HiloFlow, AnOpenBetAfterAWrongCallIsReadAgainAndSettledByTheRead)
{
    OpenChain(ViewOn(CardOf(7)));
    Call(HiloCall::Hi);
    // This reply contradicts itself: the call was wrong, yet the bet is still open. The screen may
    // not settle on either half, so it reads the bet again by its id.
    ScriptedClient::Answer(client->PendingStep,
                           StepTo(HiloBetState::Open, CardOf(3), false, "0.0000", ViewOn(CardOf(3))));
    Run(TurnMs());
    ASSERT_EQ(client->Reads, std::vector<std::string>{"42"});
    EXPECT_EQ(screen->State(), HiloBetState::Open) << "no bust on the flag alone";
    EXPECT_NE(Text("status"), "WRONG CALL");
    HiloStep read = StepTo(HiloBetState::SettledLoss, CardOf(3), false, "0.0000", ViewOn(CardOf(3)));
    // The read is applied as soon as it arrives. Unlike a call's reply it has no beat to wait for,
    // so the clock is not moved before the checks.
    ScriptedClient::Answer(client->PendingRead, read);
    EXPECT_EQ(screen->State(), HiloBetState::SettledLoss);
    EXPECT_EQ(Text("status"), "WRONG CALL");
}

TEST_F(HiloFlow, AnOpenBetReadAgainThatIsStillOpenGoesOn)
{
    OpenChain(ViewOn(CardOf(7)));
    Call(HiloCall::Hi);
    ScriptedClient::Answer(client->PendingStep,
                           StepTo(HiloBetState::Open, CardOf(3), false, "0.0000", ViewOn(CardOf(3))));
    Run(TurnMs());
    // The second read takes the place of the doubtful reply: its multiplier of 1.2000 is shown and
    // the calls open again. If the screen stayed busy here, the chain could be neither played on
    // nor cashed out.
    ScriptedClient::Answer(client->PendingRead,
                           StepTo(HiloBetState::Open, CardOf(3), true, "1.2000", ViewOn(CardOf(3), 1)));
    EXPECT_EQ(screen->State(), HiloBetState::Open);
    EXPECT_FALSE(screen->Busy());
    EXPECT_TRUE(screen->ProbeCallEnabled(HiloCall::Hi));
    EXPECT_EQ(Text("mult-value"), "1.20");
}

TEST_F(HiloFlow, SeedingTheStripSkipsVoidChains)
{
    Open();
    // The fields are won, multiplier and void. Only the second entry is void, so four entries make
    // three pills; a zero multiplier alone does not keep an entry out.
    ScriptedClient::Answer(client->PendingHistory, std::vector<HiloPast>{{true, "2.5000", false},
                                                                         {false, "0.0000", true},
                                                                         {false, "0.0000", false},
                                                                         {true, "0.0000", false}});
    EXPECT_EQ(client->HistoryLimit, HiloScreen::HistoryDepth);
    EXPECT_EQ(Find("history-strip-items")->ChildCount(), 3U) << "the void chain is no pill";
}

TEST_F(HiloFlow, ALateFirstReadKeepsThePillOfAChainThatEndedBeforeIt)
{
    OpenChain(ViewOn(CardOf(7)));
    ASSERT_TRUE(client->PendingHistory) << "the start's read is still out";
    Call(HiloCall::Hi);
    HiloView view = ViewOn(CardOf(9), 1, 19);
    view.Offers.clear();
    ScriptedClient::Answer(client->PendingStep,
                           StepTo(HiloBetState::SettledLoss, CardOf(9), false, "0.0000", view));
    Run(TurnMs());
    ASSERT_EQ(Find("history-strip-items")->ChildCount(), 1U);
    // The first history read was asked for on opening and is answered only after the chain has
    // ended. Its two entries are dropped, not merged, so the count stays at 1 and does not become
    // 3.
    ScriptedClient::Answer(client->PendingHistory,
                           std::vector<HiloPast>{{true, "2.5000", false}, {true, "1.5000", false}});
    EXPECT_EQ(Find("history-strip-items")->ChildCount(), 1U) << "the read is older than the pill";
}

// ---- cash-out

TEST_F(HiloFlow, ACashOutBeforeAnyCallIsRefusedLocally)
{
    OpenChain(ViewOn(CardOf(7)));
    // The button is shown as not enabled on a fresh chain, but the press still gets an answer: the
    // screen explains itself in the slip and sends nothing.
    Press("slip-action");
    EXPECT_TRUE(client->CashOuts.empty());
    EXPECT_EQ(Text("slip-error"), "Make at least one call first.");
}

TEST_F(HiloFlow, ACashOutBanksTheChainAndOffersANewBet)
{
    OpenChain(ViewOn(CardOf(7)));
    Call(HiloCall::Hi);
    ScriptedClient::Answer(client->PendingStep,
                           StepTo(HiloBetState::Open, CardOf(9), true, "1.8385", ViewOn(CardOf(9), 1)));
    Run(TurnMs());
    Press("slip-action");
    ASSERT_EQ(client->CashOuts, std::vector<std::string>{"42"});
    EXPECT_TRUE(Has("slip", "is-loading"));
    // A cash-out turns no card, so the step carries an empty one, and the history entry for a
    // turned card is taken off again on the next line. Its false flag must not read as a wrong
    // call, because the bet is won.
    HiloStep banked = StepTo(HiloBetState::SettledWin, {}, false, "1.8385", ViewOn(CardOf(9), 1));
    banked.View.History.pop_back();
    banked.Payout = "183.8500";
    banked.Balance = "1083.8500";
    // Cash-outs are answered through the same slot as calls, but the result shows at once, without
    // running the clock over a beat.
    ScriptedClient::Answer(client->PendingStep, banked);
    EXPECT_EQ(screen->State(), HiloBetState::SettledWin);
    EXPECT_EQ(Text("status"), "CASHED OUT \u2014 \u20B9183.85");
    EXPECT_EQ(Text("verdict-label"), "CASHED OUT");
    EXPECT_TRUE(screen->ProbeHandBanked());
    EXPECT_TRUE(Has("cards", "is-won"));
    // The new balance is the one in the reply, not a sum worked out on the screen.
    EXPECT_EQ(screen->Balance(), Decimal::TryParse("1083.85"));
    EXPECT_EQ(Text("slip-action-label"), "PLACE BET");
    EXPECT_EQ(Text("deck-line"), "Every card is drawn from a full 52 card deck, with replacement.");
    Press("slip-plus");
    EXPECT_EQ(screen->Stake(), Decimal(110)) << "the slip is free again";
}

// ---- texts

struct TextRow
{
    const char* Code;
    // Missing and empty are told apart here so that the table can show both lead to the built-in
    // text.
    std::optional<std::string> Message;
    const char* Text;
};

class HiloTexts : public ::testing::TestWithParam<TextRow>
{
};

TEST_P(HiloTexts, DescribeACode)
{
    EXPECT_EQ(HiloScreen::Describe(GetParam().Code, GetParam().Message), GetParam().Text);
}

// The code decides whether the server's message is used. validation_error shows it when it has
// text, insufficient_funds and demo_bet_already_open keep the screen's own words, and a code the
// screen has no text for gets the general line even when a message came with it.
INSTANTIATE_TEST_SUITE_P(
    Cases, HiloTexts,
    ::testing::Values(TextRow{"validation_error", std::nullopt, "That call is not on offer right now."},
                      TextRow{"validation_error", "Pick hi or lo.", "Pick hi or lo."},
                      TextRow{"stake_out_of_range", "", "That stake is outside this game's limits."},
                      TextRow{"insufficient_funds", "Not enough balance.",
                              "Not enough balance for this bet."},
                      TextRow{"demo_bet_already_open", "x", "You already have a demo chain open here."},
                      TextRow{"bet_already_open", "A chain is open.", "Something went wrong. Try again."}),
    TestNames::From([](const TextRow& row) {
        // GoogleTest needs unique names within a suite. Two rows share validation_error, so the
        // one with a message gets a suffix; an empty message counts as none.
        return std::string(row.Code) + (row.Message && !row.Message->empty() ? "_with_message" : "");
    }));

// ---- the table layout

TEST_F(HiloFlow, TheTableLaysOutTheWorkedExample)
{
    HiloView view = ViewOn(CardOf(7), 3, 10);
    // Three entries fill the fan, and 10 cards left give three deck backs, so each group is laid
    // out at its full size.
    view.History = {{"hi", CardOf(2), true}, {"hi", CardOf(5), true}, {"lo", CardOf(7), true}};
    OpenChain(view);
    screen->ProbeLayout(800, 500);
    const auto near = [](float actual, float expected) { EXPECT_NEAR(actual, expected, 0.01f); };
    // The height is 1.4 times the width: 221.14 x 1.4 = 309.6. The hand is centred across the
    // table, (800 - 221.14) / 2 = 289.43, and its middle lies at 165.2 + 154.8 = 320, the line on
    // which the bust mark, the deck and the played cards are centred as well.
    near(screen->ProbeCardWidth(), 221.14f);
    near(screen->ProbeCardHeight(), 309.6f);
    near(screen->ProbeHandBox().X, 289.43f);
    near(screen->ProbeHandBox().Y, 165.2f);
    near(screen->ProbeBustBox().Width, 128.26f);
    near(screen->ProbeBustBox().X, 335.87f);
    near(screen->ProbeBustBox().Y, 255.87f);
    ASSERT_EQ(screen->ProbeDeckCount(), 3);
    // The backs step to the left by 0.09 of a hand width, 19.9 here, so index 2 lies nearest the
    // hand. The stack's mouth is the middle of that back: 426.54 + 159.22 / 2 = 506.15.
    near(screen->ProbeDeckBox(0).X, 466.34f);
    near(screen->ProbeDeckBox(1).X, 446.44f);
    near(screen->ProbeDeckBox(2).X, 426.54f);
    near(screen->ProbeDeckBox(2).Y, 208.54f);
    near(screen->ProbeDeckBox(0).Width, 159.22f);
    near(screen->ProbeStackMouth().X, 506.15f);
    near(screen->ProbeStackMouth().Y, 320.0f);
    ASSERT_EQ(screen->ProbePlayedCount(), 3);
    // Played cards are 0.56 of the hand's width and step by 0.26 of it, 57.5 here. The newest ends
    // at 139.05 + 123.84 = 262.89, which leaves a gap of about 26.5 before the hand.
    near(screen->ProbePlayedBox(0).X, 24.06f);
    near(screen->ProbePlayedBox(1).X, 81.55f);
    near(screen->ProbePlayedBox(2).X, 139.05f);
    near(screen->ProbePlayedBox(2).Y, 233.31f);
    near(screen->ProbePlayedBox(2).Width, 123.84f);
    near(screen->ProbeFanLeftmost(), 24.06f);
    EXPECT_TRUE(screen->ProbeDeckFaceDown(0));
    // Drawing order is the reverse of Fan(): there index 0 is the newest card, here it is the last
    // index, so that it lies on top.
    EXPECT_EQ(screen->ProbePlayedCard(2), Table::Card(7, Table::CardSuit::Spades))
        << "the newest is drawn last";

    // A narrow table cannot hold the fan, the hand and the deck at the width cap (196 wide, the
    // newest played card would start at -31.28, off the table): the three shrink together to
    // 2.72 hand widths inside 2% margins and the row is centred, so every card stays on the felt.
    screen->ProbeLayout(400, 500);
    // The row has 400 less 8 on either side, so 384 / 2.72 = 141.18 for the hand's width. The
    // height keeps the same 1.4 ratio.
    near(screen->ProbeCardWidth(), 141.18f);
    near(screen->ProbeCardHeight(), 197.65f);
    // Here the row is centred, not the hand. The centred hand would start at 129.41; it moves 48
    // to the right because the fan takes more room than the deck.
    near(screen->ProbeHandBox().X, 177.41f);
    near(screen->ProbePlayedBox(0).X, 8.0f);
    near(screen->ProbePlayedBox(2).X, 81.41f);
    near(screen->ProbeDeckRightmost(), 392.0f);
    // No stage below the readout band: nothing moves.
    screen->ProbeLayout(400, 0);
    // The width is still the one from the layout before. A stage without height is ignored, so the
    // cards do not collapse to nothing.
    near(screen->ProbeCardWidth(), 141.18f);
}

struct BacksRow
{
    int32_t Remaining;
    int32_t Backs;
};

class HiloBacks : public ::testing::TestWithParam<BacksRow>
{
};

TEST_P(HiloBacks, ByCardsRemaining)
{
    EXPECT_EQ(HiloScreen::BacksFor(GetParam().Remaining), GetParam().Backs);
}

// The number of backs steps up at 1, 3 and 8 cards left and stops at three, so 40 cards look like
// 8. The rows take both sides of the later steps: 2 and 3, then 7 and 8.
INSTANTIATE_TEST_SUITE_P(Cases, HiloBacks,
                         ::testing::Values(BacksRow{0, 0}, BacksRow{1, 1}, BacksRow{2, 1}, BacksRow{3, 2},
                                           BacksRow{7, 2}, BacksRow{8, 3}, BacksRow{40, 3}),
                         TestNames::From([](const BacksRow& row) {
                             return std::to_string(row.Remaining) + "_left";
                         }));

TEST(HiloTypeStep, FromTheCardWidthInUnitsOfTheSpacing)
{
    // A spacing unit of 0 cannot be divided by, so the smallest step is used however wide the card
    // is.
    EXPECT_EQ(HiloScreen::TypeStepFor(300, 0), "sm") << "an unresolved unit";
    // The step depends on card width over unit: 60 / 40 is 1.5 and reaches "lg", 59 falls just
    // short, and 39 is under one unit and drops to "sm".
    EXPECT_EQ(HiloScreen::TypeStepFor(60, 40), "lg");
    EXPECT_EQ(HiloScreen::TypeStepFor(59, 40), "md");
    EXPECT_EQ(HiloScreen::TypeStepFor(39, 40), "sm");
}

TEST_F(HiloFlow, TheExampleTableShowsUntilAChainIsAdopted)
{
    Open();
    EXPECT_TRUE(Has("idle-note", "is-shown"));
    EXPECT_TRUE(Has("hand", "is-illustration"));
    EXPECT_EQ(screen->ProbeHandCard(), Table::Card(7, Table::CardSuit::Hearts));
    // The example has cards of its own in the hand and the fan. Adopting a chain has to clear
    // them, or they would pass for cards the player has played; that is why the fan must be empty
    // below.
    EXPECT_EQ(screen->Fan().size(), 2U);
    ScriptedClient::Answer(client->PendingBalance, std::string("1000.0000"));
    Press("slip-action");
    ScriptedClient::Answer(client->PendingBet, Placed(ViewOn(CardOf(12, 3))));
    EXPECT_FALSE(Has("idle-note", "is-shown"));
    EXPECT_TRUE(screen->Fan().empty());
    EXPECT_EQ(screen->ProbeHandCard(), Table::Card(12, Table::CardSuit::Clubs));
}

} // namespace
} // namespace Casino::Games::Hilo
