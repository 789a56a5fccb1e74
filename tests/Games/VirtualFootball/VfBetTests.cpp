#include "Games/VirtualFootball/VfScreenTestWorld.h"
#include "Games/VirtualFootball/VfTexts.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace Casino::Games::VirtualFootball {
namespace {

using Client::Feel::GameSound;
using Rounds::BetAck;
using Testing::HandDemoView;
using Testing::kFastMs;
using Testing::VfScreenTestWorld;

constexpr const char* kHomeWin = "result_home";

std::string AmountOf(VfScreenTestWorld& w, const char* value)
{
    return w.Context.Amounts().Amount(Platform::Decimal::Parse(value));
}

struct CheckCase
{
    const char* Name;
    bool Open;
    std::optional<std::string> Min;
    std::optional<std::string> Max;
    // A balance the wallet told the screen; none: none yet.
    const char* Balance;
    int Preset;
    // The refusal's text, with "%" for the amount text of Figure; empty: the bet goes out.
    std::string Error;
    const char* Figure;
};

// The checks in their order: closed, below the smallest bet (10 with no limit known), above the
// largest, more than a known balance. A balance not known yet refuses nothing: the server judges.
TEST(VfBetChecks, EachCheckRefusesItsBetAndSendsNothing)
{
    const CheckCase cases[] = {
        {"closed", false, std::nullopt, std::nullopt, "1000", 100, std::string(VfTexts::kClosed), nullptr},
        {"below the server's min", true, "20.0000", std::nullopt, "1000", 10,
         "The smallest bet on this coupon is %.", "20"},
        {"at the default min", true, std::nullopt, std::nullopt, "1000", 10, "", nullptr},
        {"above the max", true, std::nullopt, "50.0000", "1000", 100, "This coupon takes at most % a bet.",
         "50"},
        {"max of 0 is none", true, std::nullopt, "0", "1000", 500, "", nullptr},
        {"above a known balance", true, std::nullopt, std::nullopt, "50", 100,
         std::string(VfTexts::kNotEnough), nullptr},
        {"balance not known yet", true, std::nullopt, std::nullopt, nullptr, 500, "", nullptr},
    };
    for (const CheckCase& c : cases) {
        SCOPED_TRACE(c.Name);
        VfScreenTestWorld w;
        w.Mount();
        if (c.Balance != nullptr) w.PushBalance(c.Balance);
        if (c.Open) w.OpenMatch(1, c.Min, c.Max);
        w.Preset(c.Preset);
        w.TapCell(kHomeWin);
        std::string expected = c.Error;
        if (const auto at = expected.find('%'); at != std::string::npos)
            expected.replace(at, 1, AmountOf(w, c.Figure));
        EXPECT_EQ(w.Text("betline-error"), expected);
        if (expected.empty()) {
            ASSERT_EQ(w.Ball->Bets.size(), 1u);
            EXPECT_EQ(w.Ball->Bets[0].Key, kHomeWin);
            EXPECT_EQ(w.Ball->Bets[0].Stake, std::to_string(c.Preset) + ".0000");
            EXPECT_TRUE(w.CellOf(kHomeWin)->HasClass("is-pending"));
            EXPECT_EQ(w.SoundCount(GameSound::BetTick, 1.0f), 1);
        } else {
            EXPECT_TRUE(w.Ball->Bets.empty());
            EXPECT_FALSE(w.CellOf(kHomeWin)->HasClass("is-pending"));
        }
    }
}

// A round that names no limits keeps the ones before; the first round's maximum still holds.
TEST(VfBetChecks, ARoundWithoutLimitsKeepsThePreviousOnes)
{
    VfScreenTestWorld w;
    w.MountWithBalance("1000");
    w.OpenMatch(1, "20.0000", "50.0000");
    w.OpenMatch(2, "0", "0");
    w.Preset(10);
    w.TapCell(kHomeWin);
    EXPECT_EQ(w.Text("betline-error"), "The smallest bet on this coupon is " + AmountOf(w, "20") + ".");
    w.Preset(100);
    w.TapCell(kHomeWin);
    EXPECT_EQ(w.Text("betline-error"), "This coupon takes at most " + AmountOf(w, "50") + " a bet.");
    EXPECT_TRUE(w.Ball->Bets.empty());
}

// In demo play the credits are the balance: a bet above them is refused with the out-of-credits
// note, and a balance push of the wallet changes nothing.
TEST(VfBetChecks, DemoCreditsRefuseWithTheOutOfCreditsNote)
{
    VfScreenTestWorld w;
    auto demo = std::make_shared<HandDemoView>();
    demo->Credits = Platform::Decimal::Parse("50");
    w.Context.Demo = demo;
    w.Mount();
    w.PushBalance("5000");
    w.OpenMatch(1);
    w.Preset(100);
    w.TapCell(kHomeWin);
    EXPECT_EQ(w.Text("betline-error"), VfTexts::kNotEnough);
    EXPECT_EQ(demo->OutOfCredits, 1);
    EXPECT_TRUE(w.Ball->Bets.empty());
}

// Accepted answers add up on the cell and the stake line; a refused one leaves the cell at the
// accepted total and shows the refusal's own text.
TEST(VfBetAnswers, AcceptedStakesAddUpAndARefusalRestoresTheCell)
{
    VfScreenTestWorld w;
    w.MountWithBalance("1000");
    w.OpenMatch(1);
    EXPECT_EQ(w.Text("betline-total"), VfTexts::kNoBets);
    w.Preset(10);
    w.TapCell(kHomeWin);
    w.AckBet(0, std::nullopt, "990");
    w.Press("stake-plus"); // 10 + the step of 10
    w.TapCell(kHomeWin);
    w.AckBet(1, std::nullopt, "970");
    EXPECT_EQ(w.Ball->Bets[1].Stake, "20.0000");
    EXPECT_EQ(w.CellText(kHomeWin, "vf__cell-stake"), AmountOf(w, "30"));
    EXPECT_TRUE(w.CellOf(kHomeWin)->HasClass("is-staked"));
    EXPECT_EQ(w.Text("betline-total"), "On this match  " + AmountOf(w, "30"));
    EXPECT_TRUE(w.Get<Platform::Ui::Element>("betline-total")->Parent()->HasClass("is-shown"));
    EXPECT_EQ(w.Text("balance-amount"), w.Context.Amounts().BalanceFigure(Platform::Decimal::Parse("970")));

    w.TapCell(kHomeWin);
    EXPECT_TRUE(w.CellOf(kHomeWin)->HasClass("is-pending"));
    w.AckBet(2, "round_closed");
    EXPECT_EQ(w.CellText(kHomeWin, "vf__cell-stake"), AmountOf(w, "30"));
    EXPECT_FALSE(w.CellOf(kHomeWin)->HasClass("is-pending"));
    EXPECT_EQ(w.Text("betline-error"), "Betting closed before this reached the ground.");
    EXPECT_EQ(w.Screen->CurrentStakeOn(kHomeWin), Models::Money::Parse("30"));
}

// An accepted answer that names no stake books the stake sent: the bet stands, so its cell and
// the stake line show it.
TEST(VfBetAnswers, AnAcceptedAnswerWithoutAStakeBooksTheStakeSent)
{
    VfScreenTestWorld w;
    w.MountWithBalance("1000");
    w.OpenMatch(1);
    w.Preset(500);
    w.TapCell(kHomeWin);
    BetAck ack;
    ack.BetId = 7;
    ack.Selection = kHomeWin;
    w.Ball->Bets.at(0).OnAck(ack);
    EXPECT_EQ(w.CellText(kHomeWin, "vf__cell-stake"), AmountOf(w, "500"));
    EXPECT_EQ(w.Text("betline-total"), "On this match  " + AmountOf(w, "500"));
    // No balance on the answer: the figure stays.
    EXPECT_EQ(w.Text("balance-amount"), w.Context.Amounts().BalanceFigure(Platform::Decimal::Parse("1000")));
}

// A refusal on a selection with nothing accepted blanks the cell again.
TEST(VfBetAnswers, AFirstBetRefusedLeavesTheCellBlank)
{
    VfScreenTestWorld w;
    w.MountWithBalance("1000");
    w.OpenMatch(1);
    w.TapCell(kHomeWin);
    w.AckBet(0, "Unauthorized");
    EXPECT_EQ(w.CellText(kHomeWin, "vf__cell-stake"), "");
    EXPECT_FALSE(w.CellOf(kHomeWin)->HasClass("is-staked"));
    EXPECT_EQ(w.Text("betline-error"), "Something went wrong. Try again.");
    EXPECT_EQ(w.Text("betline-total"), VfTexts::kNoBets);
}

// An answer booked on the match it was sent in, arriving after the next one opened, moves only
// the balance: the new match's cell, totals and stake line stay empty.
TEST(VfBetAnswers, AnAnswerForTheMatchBeforeMovesOnlyTheBalance)
{
    VfScreenTestWorld w;
    w.MountWithBalance("1000");
    w.OpenMatch(1);
    w.TapCell(kHomeWin);
    w.OpenMatch(2);
    w.AckBet(0, std::nullopt, "900");
    EXPECT_EQ(w.Text("balance-amount"), w.Context.Amounts().BalanceFigure(Platform::Decimal::Parse("900")));
    EXPECT_EQ(w.CellText(kHomeWin, "vf__cell-stake"), "");
    EXPECT_FALSE(w.CellOf(kHomeWin)->HasClass("is-staked"));
    EXPECT_TRUE(w.Screen->RoundTotal().IsZero());
    EXPECT_TRUE(w.Screen->CurrentStakeOn(kHomeWin).IsZero());
    EXPECT_EQ(w.Text("betline-total"), VfTexts::kNoBets);
}

// One clearing, restarted by each message: a message stays up twelve fast steps from its own
// showing, whatever an older message's clearing would have done.
TEST(VfErrorLine, ANewerMessageKeepsItsWholeTime)
{
    VfScreenTestWorld w;
    w.Mount();
    w.TapCell(kHomeWin); // A: closed, at 0
    EXPECT_EQ(w.Text("betline-error"), VfTexts::kClosed);
    w.Advance(6 * kFastMs);
    w.PushBalance("5");
    w.OpenMatch(1);
    w.TapCell(kHomeWin); // B: not enough, at 6 steps
    w.Advance(6 * kFastMs + 5);
    EXPECT_EQ(w.Text("betline-error"), VfTexts::kNotEnough);
    EXPECT_TRUE(w.Get<Platform::Ui::Element>("betline-total")->Parent()->HasClass("is-shown"));
    w.Advance(6 * kFastMs);
    EXPECT_EQ(w.Text("betline-error"), "");
    EXPECT_FALSE(w.Get<Platform::Ui::Element>("betline-total")->Parent()->HasClass("is-shown"));
}

// With a fast step of 150 ms a message clears after 1800 ms, not before.
TEST(VfErrorLine, AMessageClearsAfterTwelveFastSteps)
{
    VfScreenTestWorld w;
    w.Mount();
    w.TapCell(kHomeWin);
    w.Advance(12 * kFastMs - 10);
    EXPECT_EQ(w.Text("betline-error"), VfTexts::kClosed);
    w.Advance(15);
    EXPECT_EQ(w.Text("betline-error"), "");
}

} // namespace
} // namespace Casino::Games::VirtualFootball
