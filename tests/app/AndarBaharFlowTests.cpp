// Andar Bahar in the whole app against the development server: a signed-in player opens the
// table, bets on a side, watches the joker and the deal the server made and sees the settlement
// the server's verdict gives (a win or a loss), then bets both sides (part back, whatever the
// deal); then the realtime link drops mid-round and the table resumes on
// the round the server is in, its old stakes gone and the next bet taken. At the server's own
// phase lengths a long deal runs under "DEALING" with the balance still, lies whole on the felt
// under the layer's header, and the verdict and the money come after the match and stay up
// through the next-round pause.
#include "App/GameScreenRegistry.h"
#include "Feel/Money/Money.h"
#include "Games/AndarBahar/AndarBaharScreen.h"
#include "Json/JsonValue.h"
#include "Platform/Ui/Controls/Label.h"
#include "Platform/Ui/Tree/Element.h"
#include "app/support/AppFixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace Casino::AppLevel {
namespace {

using App::GameScreenRegistry;

constexpr std::chrono::milliseconds kRoundBound{15000};
// The server's pause after a settlement is 2 s; a loaded machine's frames may lose some of it.
constexpr int kVerdictShownMs = 1200;

AppFixtureOptions TableOptions()
{
    AppFixtureOptions options;
    // The drawn phase outlasts the longest deal (49 cards, about 4.4 s of the table's own clock)
    // twice over: the app's frames run behind the server's wall clock on a loaded machine, and a
    // round that opens before the deal ends drops the settlement it held.
    options.ServerOptions = {"--round-slugs", "andar_bahar", "--open-ms",    "2500", "--locked-ms", "700",
                             "--drawn-ms",    "9000",        "--settled-ms", "1200", "--card-bots", "3"};
    return options;
}

// The phases a player gets from the server as it runs by default: only the open and locked
// phases are cut, to keep the test short.
AppFixtureOptions PlayersPaceOptions()
{
    AppFixtureOptions options;
    options.ServerOptions = {"--round-slugs", "andar_bahar", "--open-ms",   "3000",
                             "--locked-ms",   "1000",        "--card-bots", "0"};
    return options;
}

class AndarBaharFlow : public ::testing::Test
{
protected:
    explicit AndarBaharFlow(AppFixtureOptions options = TableOptions()) : app(std::move(options)) {}

    void SetUp() override
    {
        if (app.Unavailable()) GTEST_SKIP() << *app.Unavailable();
        app.Boot();
        ASSERT_TRUE(app.WaitFor([&] { return app.Screen() == App::AppScreen::Shell; }));
        app.SignInDirectly();
        GameScreenRegistry::Open("andar_bahar");
        app.Frames(3);
        ASSERT_NE(app.Find("ab-root"), nullptr) << "the table's layout is on the layer";
        ASSERT_TRUE(app.WaitFor([&] { return app.TextOf("balance-amount") != "\u2014"; }))
            << "the first balance";
    }
    void TearDown() override { GameScreenRegistry::Close(); }

    // The round number the table shows ("#<id>"), 0 while it shows none.
    [[nodiscard]] int64_t ShownRound() const
    {
        const std::string text = app.TextOf("round-id");
        return text.size() > 1 && text[0] == '#' ? std::stoll(text.substr(1)) : 0;
    }
    bool WaitForPhase(const char* label)
    {
        return app.WaitFor([&] { return app.TextOf("phase-label") == label; }, kRoundBound);
    }
    // A fresh open round, so a bet has the whole open phase.
    bool WaitForFreshOpen()
    {
        return app.WaitFor([&] { return app.TextOf("phase-label") != "BETS OPEN"; }, kRoundBound) &&
               WaitForPhase("BETS OPEN");
    }
    bool Stake(const char* cell)
    {
        return app.Click(cell) && app.WaitFor([&] { return app.Find(cell)->HasClass("is-staked"); });
    }

    AppFixture app;
};

class AndarBaharAtThePlayersPace : public AndarBaharFlow
{
protected:
    AndarBaharAtThePlayersPace() : AndarBaharFlow(PlayersPaceOptions()) {}

    // Joker 7 of diamonds; 29 cards of other ranks, then the 7 of spades: the match on bahar's
    // fifteenth card, card 30.
    static Net::JsonValue LongDeal()
    {
        Net::JsonValue cards = Net::JsonValue::Array();
        int dealt = 0;
        for (const char* suit : {"s", "h", "c", "d"})
            for (int rank = 1; rank <= 13 && dealt < 29; ++rank)
                if (rank != 7) {
                    cards.Add(Net::JsonValue::Object().Set("rank", rank).Set("suit", suit));
                    ++dealt;
                }
        cards.Add(Net::JsonValue::Object().Set("rank", 7).Set("suit", "s"));
        return Net::JsonValue::Object().Set(
            "nextDeal", Net::JsonValue::Object()
                            .Set("joker", Net::JsonValue::Object().Set("rank", 7).Set("suit", "d"))
                            .Set("cards", cards));
    }
};

TEST_F(AndarBaharFlow, ASideBetIsDealtAndSettledAtTheServersVerdictAndBothSidesGivePartBack)
{
    ASSERT_TRUE(WaitForFreshOpen());
    ASSERT_TRUE(Stake("bet-andar")) << app.TextOf("betline-error");
    EXPECT_EQ(app.TextOf("betline-total"), "On the table  \u20b9100.00");
    EXPECT_EQ(app.TextOf("balance-amount").substr(0, 3), "900") << app.TextOf("balance-amount");
    ASSERT_TRUE(WaitForPhase("CUTTING THE JOKER"));
    EXPECT_TRUE(app.Find("board")->HasClass("is-locked"));
    ASSERT_TRUE(WaitForPhase("DEALING"));
    ASSERT_TRUE(app.WaitFor([&] { return app.Find("result")->HasClass("is-shown"); }, kRoundBound))
        << "phase " << app.TextOf("phase-label") << ", readout " << app.TextOf("deal-readout")
        << ", on the table " << app.TextOf("betline-total") << ", balance " << app.TextOf("balance-amount");
    const std::string readout = app.TextOf("deal-readout");
    const bool andarWon = readout.starts_with("ANDAR on card ");
    EXPECT_TRUE(andarWon || readout.starts_with("BAHAR on card ")) << readout;
    EXPECT_EQ(app.TextOf("result-label"), andarWon ? "WON" : "LOST") << readout;
    EXPECT_EQ(app.TextOf("stakeon-andar"), andarWon ? "+\u20b9190.00" : "\u20b9100.00");
    EXPECT_TRUE(app.Find(andarWon ? "pile-andar" : "pile-bahar")->HasClass("is-winner"));
    // The newest chip of the history rail names the winning side and the match's card.
    const Platform::Ui::Element* rail = app.Find("history-rail");
    ASSERT_NE(rail, nullptr);
    ASSERT_GE(rail->ChildCount(), 1U);
    const Platform::Ui::Element* chip = rail->ChildAt(0);
    EXPECT_TRUE(chip->HasClass(andarWon ? "ab__history-item--andar" : "ab__history-item--bahar"));
    ASSERT_EQ(chip->ChildCount(), 2U) << "the side's glyph and the match's card";
    EXPECT_EQ(static_cast<const Platform::Ui::Label*>(chip->ChildAt(1))->Text(),
              readout.substr(std::string_view("ANDAR on card ").size()))
        << readout;

    // Both sides: one always wins and one always loses, and 190 or 200 back on 200 nets below 1.
    ASSERT_TRUE(WaitForFreshOpen());
    EXPECT_TRUE(app.Find("rebet")->HasClass("is-shown"));
    ASSERT_TRUE(Stake("bet-andar")) << app.TextOf("betline-error");
    ASSERT_TRUE(Stake("bet-bahar")) << app.TextOf("betline-error");
    ASSERT_TRUE(WaitForPhase("DEALING"));
    ASSERT_TRUE(app.WaitFor([&] { return app.Find("result")->HasClass("is-shown"); }, kRoundBound));
    EXPECT_EQ(app.TextOf("result-label"), "PART BACK");
    EXPECT_NE(app.Find("bet-andar")->HasClass("is-won"), app.Find("bet-bahar")->HasClass("is-won"));
}

TEST_F(AndarBaharFlow, ADroppedLinkMidRoundResumesOnTheServersRound)
{
    ASSERT_TRUE(WaitForFreshOpen());
    ASSERT_TRUE(Stake("bet-count_1_5")) << app.TextOf("betline-error");
    const int64_t round = ShownRound();
    ASSERT_GT(round, 0) << "the open round's number is on the table";
    app.Control("drop");
    // The link comes back on its own; the table follows the rounds the server plays meanwhile.
    ASSERT_TRUE(app.WaitFor([&] { return ShownRound() > round; }, kRoundBound));
    ASSERT_TRUE(WaitForFreshOpen());
    EXPECT_FALSE(app.Find("bet-count_1_5")->HasClass("is-staked")) << "the old round's stake is gone";
    EXPECT_EQ(app.TextOf("betline-total"), "") << "nothing of the old round is on the table";
    ASSERT_TRUE(Stake("bet-bahar")) << app.TextOf("betline-error");
    EXPECT_EQ(app.TextOf("betline-total"), "On the table  \u20b9100.00");
}

TEST_F(AndarBaharAtThePlayersPace, ALongDealRunsWhileDealingAndTheMoneyAndVerdictFollowTheMatch)
{
    ASSERT_TRUE(WaitForFreshOpen());
    (void)app.Control("andar-bahar", LongDeal());
    ASSERT_TRUE(Stake("bet-bahar")) << app.TextOf("betline-error");
    const std::string staked = app.TextOf("balance-amount");
    ASSERT_TRUE(WaitForPhase("DEALING"));

    // Every frame while cards still fall: the phase says so and no money has moved.
    std::vector<std::string> faults;
    const bool named = app.WaitFor(
        [&] {
            const std::string readout = app.TextOf("deal-readout");
            if (readout.ends_with(" dealt")) {
                if (app.TextOf("phase-label") != "DEALING")
                    faults.push_back(app.TextOf("phase-label") + " at " + readout);
                if (app.TextOf("balance-amount") != staked)
                    faults.push_back("balance " + app.TextOf("balance-amount") + " at " + readout);
                if (app.Find("result")->HasClass("is-shown")) faults.push_back("the verdict at " + readout);
            }
            return readout == "BAHAR on card 30";
        },
        kRoundBound);
    ASSERT_TRUE(named) << "readout " << app.TextOf("deal-readout") << ", phase " << app.TextOf("phase-label");
    EXPECT_TRUE(faults.empty()) << faults.size() << " faults, the first: " << faults.front();
    // Thirty cards and the verdict line lie on the felt under the layer's header, none cut by
    // its edge.
    const Platform::Ui::Element* felt = app.Find("felt");
    for (const char* part : {"pile-andar", "pile-bahar", "deal-readout"}) {
        const Platform::Ui::Element* row = app.Find(part);
        ASSERT_EQ(row->Parent(), felt);
        const Platform::Ui::Rect box = row->Layout();
        EXPECT_LE(box.Y + box.Height, felt->Layout().Height + 0.5f)
            << part << " ends at " << box.Y + box.Height << " on a felt " << felt->Layout().Height << " high";
    }

    // The win lands after the match, and stays up through the pause before the next round.
    ASSERT_TRUE(app.WaitFor([&] { return app.Find("result")->HasClass("is-shown"); }));
    EXPECT_EQ(app.TextOf("result-label"), "WON");
    const Platform::Decimal won = Client::Feel::Money::Parse(staked) + Platform::Decimal(200);
    EXPECT_TRUE(app.WaitFor([&] {
        return app.TextOf("balance-amount") == Client::Feel::Money::ToDisplay(won);
    })) << app.TextOf("balance-amount");
    int shownFrames = 0;
    ASSERT_TRUE(app.WaitFor(
        [&] {
            ++shownFrames;
            return !app.Find("result")->HasClass("is-shown");
        },
        kRoundBound));
    EXPECT_GE(shownFrames * 1000 / 60, kVerdictShownMs)
        << "the verdict was up for " << shownFrames << " frames";
}

} // namespace
} // namespace Casino::AppLevel
