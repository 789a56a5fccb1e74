// The checks a cricket bet passes before it goes out, in their order, each with its text; a
// balance nobody has read yet refuses nothing (the server decides), and the rail's stake is the
// stake sent.

#include "VcScreenTestWorld.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace Casino::Games::VirtualCricket::Testing {
namespace {

struct CheckCase
{
    const char* Name;
    // Server limits on the opening (empty: none announced).
    std::string Limits;
    // The stake set on the rail.
    int Stake;
    // The wallet's answer; none: it has not answered.
    std::optional<const char*> Balance;
    bool Demo;
    // The error line's text after the tap, with "$" standing for the currency symbol; empty: sent.
    const char* Error;
};

// Expected texts are the rules' own words with the amounts written by hand (two decimals).
const CheckCase kChecks[] = {
    {"server minimum above the stake", R"(,"minStake":"20.0000","maxStake":"500.0000")", 10, "5000", false,
     "The smallest bet on this card is $20.00."},
    {"no server minimum falls back to the card's ten", R"(,"minStake":"0","maxStake":"500.0000")", 10, "5000",
     false, ""},
    {"above the server maximum", R"(,"minStake":"10.0000","maxStake":"500.0000")", 600, "5000", false,
     "This card takes at most $500.00 a bet."},
    {"a zero maximum checks no top", R"(,"minStake":"10.0000","maxStake":"0")", 600, "5000", false, ""},
    {"the maximum itself is taken", R"(,"minStake":"10.0000","maxStake":"500.0000")", 500, "5000", false, ""},
    {"above a known balance", "", 100, "50", false, "Not enough balance for this bet."},
    {"the whole balance is taken", "", 100, "100", false, ""},
    {"above the demo credits", "", 600, std::nullopt, true, "Not enough demo credits for this bet."},
    {"a balance not yet read refuses nothing", "", 100, std::nullopt, false, ""},
    {"the minimum is checked before the balance", R"(,"minStake":"20.0000")", 10, "5", false,
     "The smallest bet on this card is $20.00."},
};

std::string WithSymbol(const std::string& text, const std::string& symbol)
{
    std::string out;
    for (char c : text)
        if (c == '$')
            out += symbol;
        else
            out += c;
    return out;
}

TEST(VcBetChecks, EachCheckRefusesWithItsTextInOrder)
{
    for (const CheckCase& c : kChecks) {
        SCOPED_TRACE(c.Name);
        VcScreenTestWorld w;
        auto demo = std::make_shared<HandDemoView>();
        if (c.Demo) {
            demo->Credits = Platform::Decimal::Parse("500");
            w.Context.Demo = demo;
        }
        w.Mount();
        if (c.Balance) w.AnswerBalance(*c.Balance);
        w.OpenMatch(7, c.Limits);
        w.StakeOf(c.Stake);
        w.PickAndPlace("result_b");
        const std::string symbol = c.Demo ? std::string() : w.Sym();
        const std::string expected = WithSymbol(c.Error, symbol);
        EXPECT_EQ(w.Text("betline-error"), expected);
        EXPECT_EQ(w.Has("betline-error", "is-shown"), !expected.empty());
        ASSERT_EQ(w.Cricket->Bets.size(), expected.empty() ? 1u : 0u);
        if (expected.empty()) {
            EXPECT_EQ(w.Cricket->Bets[0].Key, "result_b");
            EXPECT_EQ(w.Cricket->Bets[0].Stake, Models::Money::Parse(std::to_string(c.Stake)));
            EXPECT_EQ(w.Cricket->Bets[0].RoundId, 7);
            EXPECT_TRUE(w.Cell("result_b")->HasClass("is-pending"));
        } else {
            EXPECT_FALSE(w.Cell("result_b")->HasClass("is-pending"));
        }
        EXPECT_EQ(demo->OutOfCredits, c.Demo && !expected.empty() ? 1 : 0);
    }
}

TEST(VcBetChecks, OutsideAnOpenMatchTheButtonIsOffAndNothingGoesOut)
{
    VcScreenTestWorld w;
    w.MountWithBalance("5000");
    w.Pick("result_a");
    // Before any opening, and after the lock.
    w.Place();
    EXPECT_FALSE(w.Get<Platform::Ui::Button>("place")->EnabledSelf());
    w.OpenMatch(3);
    EXPECT_TRUE(w.Get<Platform::Ui::Button>("place")->EnabledSelf());
    w.LockMatch(3);
    EXPECT_FALSE(w.Get<Platform::Ui::Button>("place")->EnabledSelf());
    w.Place();
    EXPECT_TRUE(w.Cricket->Bets.empty());
    EXPECT_EQ(w.Text("betline-error"), "");
}

TEST(VcBetChecks, AGateThatAsksForSignInSendsNothingAndSaysNothing)
{
    VcScreenTestWorld w;
    int asked = 0;
    w.Context.DemandSession = [&asked] {
        ++asked;
        return false;
    };
    w.MountWithBalance("5000");
    w.OpenMatch(3);
    w.PickAndPlace("six_yes");
    EXPECT_EQ(asked, 1);
    EXPECT_EQ(w.Text("betline-error"), "");
    EXPECT_TRUE(w.Cricket->Bets.empty());
}

TEST(VcBetChecks, WithNothingToPickTheButtonAsksForAChoiceAndSendsNothing)
{
    // A layout whose result group has no cells: the first market shown has nothing to pick.
    std::string xml = VcScreenTestWorld::Layout();
    for (const char* key : {"result_a", "result_b", "result_tie"}) {
        const auto from = xml.find("<Button name=\"bet-" + std::string(key) + "\"");
        ASSERT_NE(from, std::string::npos);
        const auto to = xml.find("</Button>", from) + 9;
        xml.erase(from, to - from);
    }
    VcScreenTestWorld w;
    w.MountLayout(xml);
    w.AnswerBalance("5000");
    w.OpenMatch(3);
    EXPECT_FALSE(w.Screen->Picked().has_value());
    EXPECT_EQ(w.Text("cta-label"), "CHOOSE A SELECTION");
    EXPECT_EQ(w.Text("cta-amount"), "");
    EXPECT_FALSE(w.Get<Platform::Ui::Button>("place")->EnabledSelf());
    w.Place();
    EXPECT_TRUE(w.Cricket->Bets.empty());
}

// The rail cuts to cents: the stake shown on the rail and the button is the stake sent.
TEST(VcBetChecks, HalvingSixTimesFrom650SendsTheCentsShown)
{
    VcScreenTestWorld w;
    w.MountWithBalance("5000");
    w.OpenMatch(3);
    w.Pick("result_a");
    w.StakeOf(650);
    // 650 / 2 = 325, 162.50, 81.25, 40.625 -> 40.62, 20.31, 10.155 -> 10.15 (cut, not rounded).
    const char* halves[] = {"325.00", "162.50", "81.25", "40.62", "20.31", "10.15"};
    for (const char* shown : halves) {
        w.Press("stake-half");
        EXPECT_EQ(w.Text("stake-amount"), shown);
        EXPECT_EQ(w.Text("cta-amount"), shown);
    }
    w.PickAndPlace("result_a");
    ASSERT_EQ(w.Cricket->Bets.size(), 1u);
    EXPECT_EQ(w.Cricket->Bets[0].Stake, Models::Money::Parse("10.15"));
}

} // namespace
} // namespace Casino::Games::VirtualCricket::Testing
