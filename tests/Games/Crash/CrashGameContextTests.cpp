// What the crash screen takes from the game context it is handed: the sign-in gate before a bet or
// the target sheet, and demo play (its credits, labels, refusal reason and notes). Nothing here is
// global, so each world puts its own gate and demo view in the context.
#include "CrashScreenTestKit.h"

#include "Games/Crash/CrashTargetSheet.h"
#include "TestNames.h"

#include <gtest/gtest.h>

#include <utility>

namespace Casino::Games::Crash::ScreenTest {
namespace {

using Platform::Decimal;
using State = CrashScreen::Slip::State;

// Demo play as a test sets it: on or off, credits pushed when bound, and the notes the screen sends.
class RecordingDemo final : public Client::Framework::IDemoView
{
public:
    [[nodiscard]] bool IsActive() const override { return Active; }
    // Hands the credits over at once, within the call, and only that one time; changing Credits
    // afterwards does not reach the screen. Returning false without calling back is how inactive
    // demo play declines.
    bool BindCredits(Platform::Ui::Element*,
                     std::function<void(const std::optional<Decimal>&)> onCredits) override
    {
        if (!Active) return false;
        onCredits(Credits);
        return true;
    }
    void Refresh() override { ++Refreshes; }
    void NoteWin(const Decimal& multiplier, const Decimal& payout) override
    {
        Wins.emplace_back(multiplier, payout);
    }
    void NoteOutOfCredits() override { ++OutOfCredits; }
    [[nodiscard]] std::string ActionLabel(std::string_view realMoneyLabel) const override
    {
        return Active ? "PLAY DEMO" : std::string(realMoneyLabel);
    }
    // Already completed when returned, with no value in it, so nothing waits on a top-up.
    [[nodiscard]] Platform::Task<std::optional<std::string>> TopUpAsync() override
    {
        return Platform::Task<std::optional<std::string>>::FromResult(std::nullopt);
    }
    [[nodiscard]] std::optional<std::string> RefusalReason(std::string_view slug) const override
    {
        // The slug is added to the text so a test can see which game the screen asked about:
        // "Crash is real money only" becomes "Crash is real money only (crash)".
        return Refusal.empty() ? std::nullopt
                               : std::optional<std::string>(Refusal + " (" + std::string(slug) + ")");
    }

    bool Active = false;
    // None: no demo session open.
    std::optional<Decimal> Credits = Decimal(1000);
    // Empty stands for no reason and is returned as nullopt, not as an empty text.
    std::string Refusal;
    int Refreshes = 0;
    int OutOfCredits = 0;
    // Multiplier first, payout second.
    std::vector<std::pair<Decimal, Decimal>> Wins;
};

class CrashGameContext : public ScreenWorld
{
protected:
    // Fills the context before opening the screen. Tests set up the demo's fields before calling
    // this, because binding credits reads Active and Credits at the time of the call.
    void OpenWith(bool gateOpen)
    {
        // Counts each question, so a test can tell a gate that refused from one that was never
        // asked.
        context.DemandSession = [this, gateOpen] {
            ++gateAsks;
            return gateOpen;
        };
        context.Demo = demo;
        Open();
        OpenRound("50");
    }

    // Put in the context even when inactive; the Active flag, not a missing object, is what turns
    // demo play off.
    std::shared_ptr<RecordingDemo> demo = std::make_shared<RecordingDemo>();
    int gateAsks = 0;
};

struct GateRow
{
    bool GateOpen;
    std::size_t Bets;
    bool SheetOpens;
    const char* Why;
};

class CrashGate : public CrashGameContext, public ::testing::WithParamInterface<GateRow>
{
};

// Both taps run in both rows: a refusal of the bet must not keep the sheet from asking the gate
// for itself, hence two questions either way.
TEST_P(CrashGate, TheContextsGateDecidesABetAndTheTargetSheet)
{
    const GateRow& row = GetParam();
    OpenWith(row.GateOpen);
    Tap("slip-a-action");
    EXPECT_EQ(feed->Bets.size(), row.Bets);
    Tap("slip-a-auto");
    // The sheet may not exist when the gate is closed, so the null check comes first and counts as
    // not open.
    EXPECT_EQ(screen->Sheet() != nullptr && screen->Sheet()->IsOpenFor(screen->SlipA()), row.SheetOpens);
    EXPECT_EQ(gateAsks, 2) << "asked once for the bet and once for the sheet";
}

INSTANTIATE_TEST_SUITE_P(Rows, CrashGate,
                         ::testing::Values(GateRow{false, 0, false, "a closed gate stops both"},
                                           GateRow{true, 1, true, "an open gate lets both on"}),
                         TestNames::From(&GateRow::Why));

TEST_F(CrashGameContext, CreditsNoSessionVouchesForReadUnknownNotZero)
{
    signedIn = false;
    demo->Active = true;
    // Demo play is active but has no figure to give. The binding still succeeds, and the balance
    // shows a dash, since a zero would claim that the credits were spent.
    demo->Credits = std::nullopt;
    OpenWith(true);
    EXPECT_TRUE(screen->CreditsBound());
    EXPECT_EQ(Text("balance-amount"), "\u2014");
}

// Follows one guest through a whole round: a refused stake, an accepted bet, a cash-out, the draw
// and the settlement. The steps build on one another, so their order matters.
TEST_F(CrashGameContext, DemoPlayOfTheContextLetsAGuestPlayOnItsCreditsAndHearsTheRound)
{
    signedIn = false;
    demo->Active = true;
    OpenWith(true);
    EXPECT_TRUE(screen->CanPlay());
    EXPECT_TRUE(screen->CreditsBound());
    EXPECT_EQ(screen->Balance(), Decimal(1000));
    EXPECT_EQ(Text("slip-a-action-label"), "PLAY DEMO");
    PushBalance("5.0000");
    EXPECT_EQ(screen->Balance(), Decimal(1000)) << "a pushed balance is not the credits";

    // Twice the 1000 credits, so the tap must end at demo play's note and send no bet to the feed.
    screen->SlipA().SetStake(Decimal(2000));
    Tap("slip-a-action");
    EXPECT_TRUE(feed->Bets.empty());
    EXPECT_EQ(demo->OutOfCredits, 1) << "a stake over the credits is told to demo play";

    screen->SlipA().SetStake(Decimal(100));
    PlaceAndAccept("b1", "50");
    LockRound("50", 0);
    Frame();
    // An assertion that stops the test: the next tap means a cash-out only while the bet rides.
    ASSERT_EQ(screen->SlipA().CurrentState(), State::Riding);
    Tap("slip-a-action");
    // Guards the back() below, which needs a recorded request.
    ASSERT_EQ(feed->CashOuts.size(), 1U);
    CashOutAck paid;
    paid.BetId = "b1";
    paid.Multiplier = "1.50";
    // The stake of 100 at 1.50 pays 150, and both figures must reach demo play unchanged.
    paid.Payout = "150.0000";
    feed->CashOuts.back().OnAck(paid);
    ASSERT_EQ(demo->Wins.size(), 1U);
    EXPECT_EQ(demo->Wins[0].first, Decimal::Parse("1.50"));
    EXPECT_EQ(demo->Wins[0].second, Decimal(150));

    DrawRound("50", "2.00");
    SettleRound("50");
    // Exactly one refresh over the whole round, counted from the opening of the screen to the
    // settlement.
    EXPECT_EQ(demo->Refreshes, 1);
    EXPECT_EQ(feed->DemoSettlementReads, std::vector<std::string>{"50"}) << "demo bets are read back";
}

// With demo play inactive the guest can only watch: no credits are bound, and the reason shown on
// the slip comes from the context's demo view, which is asked although it is off.
TEST_F(CrashGameContext, AGuestOffDemoPlayReadsTheContextsRefusalReason)
{
    signedIn = false;
    demo->Refusal = "Crash is real money only";
    OpenWith(true);
    EXPECT_FALSE(screen->CanPlay());
    EXPECT_FALSE(screen->CreditsBound());
    EXPECT_EQ(Text("slip-a-action-label"), "WATCHING LIVE");
    EXPECT_EQ(Text("slip-a-guest"), "Crash is real money only (crash)");
}

} // namespace
} // namespace Casino::Games::Crash::ScreenTest
