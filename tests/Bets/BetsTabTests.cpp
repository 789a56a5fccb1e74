// The Bets tab over live data and a scripted server: the guest state, loads and their reuse,
// day headers, rows, badges, the detail, chips, paging, and two accounts one after the other.
#include "BetsTabTestKit.h"

#include "ShellKit/PlaceholderScreen.h"
#include "TestNames.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace Casino::Bets {
namespace {

using Testing::ServedBet;

class BetsTab : public Testing::BetsTabWorld
{
protected:
    // The chips and the catalogue follow the order of these calls. ThreeDays gives Roulette no
    // bets, so it serves as a game that is offered but not played.
    BetsTab()
    {
        server.AddGame("crash", "Crash");
        server.AddGame("teen_patti", "Teen Patti");
        server.AddGame("roulette", "Roulette");
    }

    // Three days of play: two bets today, one yesterday (both local), one on Saturday 30 May.
    void ThreeDays()
    {
        // Ids and times run the same way here, so 40, 30, 20, 10 is the order by id and by time.
        // 13:05 UTC is 18:35 in India, which is 5:30 ahead.
        server.AddBets(7, "crash",
                       {ServedBet::Of(40).Is("won").Staked("100").Paid("245.6").Times("2.456").On(
                            "2026-06-03T13:05:00Z"),
                        // 18:29 UTC is 23:59 on 2 June in India: yesterday there.
                        ServedBet::Of(20).Is("lost").Staked("50").Paid("0").On("2026-06-02T18:29:00Z")});
        server.AddBets(7, "teen_patti",
                       // 18:31 UTC on 2 June is already 3 June in India: today there.
                       {ServedBet::Of(30).Is("open").Staked("20").Paid("").On("2026-06-02T18:31:00Z"),
                        ServedBet::Of(10).Is("void").Staked("5").Paid("5").On("2026-05-30T09:00:00Z")});
    }
};

// CountFor matches part of a path, so zero for "/games" rules out history reads as well as the
// catalogue. BeginLoad is called directly because a guest must be turned away there too, not just
// when the tab is shown.
TEST_F(BetsTab, AGuestSeesTheSignInStateAndNothingIsAsked)
{
    OpenTab();
    EXPECT_EQ(State(), "is-guest");
    EXPECT_EQ(Text("bets-subtitle"), "Sign in to see your bets.");
    EXPECT_EQ(server.CountFor("/games"), 0u);
    tab->BeginLoad();
    EXPECT_EQ(server.CountFor("/games"), 0u);
}

TEST_F(BetsTab, ALoadGroupsTheBetsByLocalDayAndSumsThem)
{
    ThreeDays();
    SignIn(7);
    OpenTab();
    ASSERT_EQ(State(), "is-ready");
    EXPECT_EQ(Texts("bets__day-label"), (std::vector<std::string>{"TODAY", "YESTERDAY", "SAT 30 MAY"}));
    EXPECT_EQ(Texts("bets__day-count"), (std::vector<std::string>{"2 bets", "1 bet", "1 bet"}));
    EXPECT_EQ(Texts("bets__row-name"),
              (std::vector<std::string>{"Crash", "Teen Patti", "Crash", "Teen Patti"}));
    EXPECT_EQ(Texts("bets__row-meta")[0], "18:35");
    EXPECT_EQ(Texts("bets__amount"),
              (std::vector<std::string>{"+\u20b9245.60", "\u2014", "\u20b90.00", "\u20b95.00"}));
    EXPECT_EQ(Texts("bets__stake")[0], "\u20b9100.00 stake");
    EXPECT_EQ(Texts("bets__status-label"), (std::vector<std::string>{"WON", "IN PLAY", "LOST", "VOID"}));
    EXPECT_TRUE(All("bets__amount")[3]->HasClass("bets__amount--void"));
    EXPECT_EQ(Text("stat-count"), "4");
    // The void bet is listed but counts neither as staked nor as returned.
    EXPECT_EQ(Text("stat-staked"), "\u20b9170.00");
    // The sum is the won bet's 245.60 plus zero for the lost one; the open bet has no payout to
    // add. The stakes above are 100 + 50 + 20 = 170.
    EXPECT_EQ(Text("stat-returned"), "\u20b9245.60");
    EXPECT_EQ(Text("bets-subtitle"), "Across every game you have played");
    EXPECT_EQ(Text("bets-summary-note"), "Totals cover the bets listed below, not your lifetime play.");
    EXPECT_FALSE(Has("bets-empty", "is-visible"));
    // Each game's bets fit in its first page, so no cursor is left: the button hides and the note
    // shows instead.
    EXPECT_TRUE(Has("bets-more", "is-hidden"));
    EXPECT_FALSE(Has("bets-more-note", "is-hidden"));
}

// The first wait brings the load to 10 s of age and the second to 25 s. The second wait alone is
// shorter than 20 s, so the test also shows that age counts from the load and that reusing it does
// not restart the clock.
TEST_F(BetsTab, AShownTabReusesALoadForTwentySeconds)
{
    ThreeDays();
    SignIn(7);
    OpenTab();
    // An exact match is needed here: CountFor("/games") would count the history paths too.
    const auto catalogueReads = [this] {
        return std::count(server.Asked().begin(), server.Asked().end(), "/games");
    };
    ASSERT_EQ(catalogueReads(), 1);
    Wait(10'000);
    tab->OnHidden();
    tab->OnShown();
    Settle();
    EXPECT_EQ(catalogueReads(), 1);
    Wait(15'000);
    tab->OnShown();
    Settle();
    EXPECT_EQ(catalogueReads(), 2);
}

// Rows 0 to 9 are drawn with is-entering, and row k loses it after k quarters of the 240 ms row
// time: row 1 at 60 ms, row 9 at 540 ms. Rows past the tenth do not get the class, so a long list
// is not held back.
TEST_F(BetsTab, OnlyTheFirstTenRowsSlideInEachAQuarterOfTheRowTimeAfterTheLast)
{
    server.AddRange(7, "crash", 12, 1, 1);
    SignIn(7);
    Hold("limit=15");
    OpenTab();
    ReleaseHeld();
    Frame(1);
    const auto rows = All("bets__row");
    ASSERT_EQ(rows.size(), 12u);
    std::size_t entering = 0;
    for (auto* row : rows)
        entering += row->HasClass("is-entering") ? 1 : 0;
    EXPECT_EQ(entering, 10u);
    EXPECT_FALSE(rows[10]->HasClass("is-entering"));
    // The style's row time is 240 ms: row k waits 60·k ms.
    Frame(16);
    EXPECT_FALSE(rows[0]->HasClass("is-entering"));
    EXPECT_TRUE(rows[1]->HasClass("is-entering"));
    // About 17 ms have passed before this, so the wait goes beyond row 1's 60 ms but stays far
    // short of row 9's 540 ms. The next wait passes that as well.
    Wait(64);
    EXPECT_FALSE(rows[1]->HasClass("is-entering"));
    EXPECT_TRUE(rows[9]->HasClass("is-entering"));
    Wait(540);
    EXPECT_FALSE(rows[9]->HasClass("is-entering"));
}

TEST_F(BetsTab, WithoutMotionEveryRowArrivesAtOnce)
{
    server.AddRange(7, "crash", 12, 1, 1);
    ShellRoot().AddClass("reduce-motion");
    SignIn(7);
    OpenTab();
    for (auto* row : All("bets__row"))
        EXPECT_FALSE(row->HasClass("is-entering"));
}

// An empty Heat means that no badge is expected, and Value is then not compared. Multiplier is the
// text the server sends; Value is the text on the badge, rounded to two decimals.
struct BadgeCase
{
    const char* Multiplier;
    const char* Heat;
    const char* Value;
};

class BetsTabBadge : public Testing::BetsTabWorld, public ::testing::WithParamInterface<BadgeCase>
{
};

TEST_P(BetsTabBadge, ShowsTheMultiplierWithItsHeat)
{
    server.AddGame("crash", "Crash");
    // A multiplier of "0" does reach the tab, because ServedBet leaves the member out just when
    // its text is empty. The first case therefore covers a zero multiplier, not a missing one.
    server.AddBets(7, "crash", {ServedBet::Of(1).Is("won").Paid("1").Times(GetParam().Multiplier)});
    SignIn(7);
    OpenTab();
    const auto badges = All("bets__row-mult");
    if (std::string(GetParam().Heat).empty()) {
        EXPECT_TRUE(badges.empty());
        return;
    }
    ASSERT_EQ(badges.size(), 1u);
    EXPECT_TRUE(badges[0]->HasClass(GetParam().Heat));
    EXPECT_EQ(Texts("mult__value"), (std::vector<std::string>{GetParam().Value}));
    EXPECT_EQ(Texts("mult__suffix"), (std::vector<std::string>{"\u00d7"}));
}

// The numbers pin the steps: 1.2 is still low, 1.5 is already mid, 5 already high and 20 already
// max. 2.456 checks the rounding to 2.46.
INSTANTIATE_TEST_SUITE_P(Cases, BetsTabBadge,
                         ::testing::Values(BadgeCase{"0", "", ""}, BadgeCase{"1.2", "mult--low", "1.20"},
                                           BadgeCase{"1.5", "mult--mid", "1.50"},
                                           BadgeCase{"5", "mult--high", "5.00"},
                                           BadgeCase{"20", "mult--max", "20.00"},
                                           BadgeCase{"2.456", "mult--mid", "2.46"}),
                         TestNames::From([](const BadgeCase& c) { return std::string("x") + c.Multiplier; }));

// The bets cover three kinds of result: 77 has an outcome object, 76 is settled with an array
// instead, and 75 is open with none.
TEST_F(BetsTab, TappingARowOpensItsDetail)
{
    server.AddBets(
        7, "roulette",
        {ServedBet::Of(77)
             .Is("won")
             .Staked("10")
             .Paid("360")
             .Times("36")
             .On("2026-06-03T08:00:05Z")
             .With(
                 R"("roundId":512,"settledAt":"2026-06-03T08:00:40Z","selection":{"type":"straight","number":17},"outcome":{"number":17,"colour":"red"})"),
         ServedBet::Of(76)
             .Is("lost")
             .Staked("10")
             .Paid("0")
             .On("2026-06-03T07:00:00Z")
             .With(R"("outcome":[3,4])"),
         ServedBet::Of(75).Is("open").Staked("10").Paid("").On("2026-06-03T06:00:00Z")});
    SignIn(7);
    OpenTab();
    const auto rows = All("bets__row");
    ASSERT_EQ(rows.size(), 3u);
    Click(*rows[0]);
    EXPECT_TRUE(rows[0]->HasClass("is-open"));
    // Texts gathers from the whole tab, and closed rows have their detail in the tree as well, so
    // the first nine entries are cut out below.
    const auto labels = Texts("bets__detail-label");
    const auto values = Texts("bets__detail-value");
    // The first row's detail comes first in the tree.
    EXPECT_EQ(std::vector<std::string>(labels.begin(), labels.begin() + 9),
              (std::vector<std::string>{"Bet", "Round", "Placed", "Settled", "Stake", "Paid", "Multiplier",
                                        "Your pick", "Result"}));
    // Placed and Settled are the UTC times moved on by 5:30, so 08:00:05 reads 13:30:05. The
    // detail gives the multiplier four decimals where the badge has two.
    EXPECT_EQ(std::vector<std::string>(values.begin(), values.begin() + 9),
              (std::vector<std::string>{"#77", "#512", "3 Jun 2026, 13:30:05", "3 Jun 2026, 13:30:40",
                                        "\u20b910.00", "\u20b9360.00", "36.0000\u00d7", "straight",
                                        "number 17 \u00b7 colour red"}));
    // A settled bet whose result has no readable shape says so; one in play does not.
    EXPECT_EQ(rows[0]->Query(std::string_view{}, "bets__detail-note").size(), 0u);
    EXPECT_EQ(rows[1]->Query(std::string_view{}, "bets__detail-note").size(), 1u);
    EXPECT_EQ(rows[2]->Query(std::string_view{}, "bets__detail-note").size(), 0u);
    Click(*rows[0]);
    EXPECT_FALSE(rows[0]->HasClass("is-open"));
}

// The rail starts with "All games" and then has the games with bets in catalogue order, so chip 2
// is Teen Patti and Roulette has none.
TEST_F(BetsTab, ChipsFilterTheListToOneGame)
{
    ThreeDays();
    SignIn(7);
    OpenTab();
    EXPECT_FALSE(Has("bets-rail", "is-hidden"));
    const auto chips = All("bets__chip");
    ASSERT_EQ(chips.size(), 3u) << "All games, and the two games with bets";
    EXPECT_TRUE(chips[0]->HasClass("is-selected"));
    EXPECT_TRUE(chips[2]->HasClass("is-last"));
    Click(*chips[2]);
    EXPECT_TRUE(chips[2]->HasClass("is-selected"));
    EXPECT_FALSE(chips[0]->HasClass("is-selected"));
    EXPECT_EQ(Texts("bets__row-name"), (std::vector<std::string>{"Teen Patti", "Teen Patti"}));
    EXPECT_EQ(Text("bets-subtitle"), "Filtered to one game");
    // Both Teen Patti bets are counted, the open 20 and the void 5, but the void stake stays out
    // of the sum below, which leaves 20.
    EXPECT_EQ(Text("stat-count"), "2");
    EXPECT_EQ(Text("stat-staked"), "\u20b920.00");
}

TEST_F(BetsTab, WithoutBetsTheRailHidesAndTheEmptyStateShows)
{
    SignIn(7);
    OpenTab();
    EXPECT_EQ(State(), "is-ready");
    EXPECT_TRUE(Has("bets-rail", "is-hidden"));
    EXPECT_TRUE(Has("bets-empty", "is-visible"));
    EXPECT_TRUE(Has("bets-more-note", "is-hidden"));
}

TEST_F(BetsTab, AGameThatCouldNotBeReadIsNamedInTheNote)
{
    ThreeDays();
    server.failing = {"roulette"};
    SignIn(7);
    OpenTab();
    EXPECT_EQ(State(), "is-ready");
    EXPECT_EQ(Text("bets-summary-note"),
              "Totals cover the bets listed below. History is unavailable right now for Roulette.");
}

TEST_F(BetsTab, AFailedLoadKeepsWhatWasDrawnAndRetryReadsAgain)
{
    ThreeDays();
    SignIn(7);
    OpenTab();
    server.catalogueStatus = 500;
    // The wait has to pass the 20 s for which a load is reused, or OnShown would not read and the
    // failing catalogue would go unnoticed.
    Wait(21'000);
    tab->OnShown();
    Settle();
    EXPECT_EQ(State(), "is-error");
    EXPECT_EQ(All("bets__row").size(), 4u);
    server.catalogueStatus = 200;
    Click("bets-retry");
    EXPECT_EQ(State(), "is-ready");
}

// Forty bets make pages of 15, 15 and 10: 40 to 26, 25 to 11, then 10 to 1. The button hides after
// the third because the server sends no further cursor.
TEST_F(BetsTab, OlderBetsLoadUnderTheButtonAndAFailureMarksIt)
{
    server.AddRange(7, "crash", 40, 1, 1);
    SignIn(7);
    OpenTab();
    ASSERT_EQ(All("bets__row").size(), 15u);
    EXPECT_FALSE(Has("bets-more", "is-hidden"));
    EXPECT_TRUE(Has("bets-more-note", "is-hidden"));
    Hold("before=26");
    Click("bets-more");
    EXPECT_TRUE(Has("bets-more", "is-loading"));
    EXPECT_EQ(Text("bets-more-label"), "Loading");
    ReleaseHeld();
    Settle();
    EXPECT_FALSE(Has("bets-more", "is-loading"));
    EXPECT_EQ(Text("bets-more-label"), "Load older bets");
    EXPECT_EQ(All("bets__row").size(), 30u);
    StopHolding();
    // The failed read leaves the rows and the cursor as they were, so the next tap asks for the
    // same page and clears the mark.
    server.failing = {"crash"};
    Click("bets-more");
    EXPECT_TRUE(Has("bets-more", "is-error"));
    EXPECT_EQ(All("bets__row").size(), 30u);
    server.failing.clear();
    Click("bets-more");
    EXPECT_FALSE(Has("bets-more", "is-error"));
    EXPECT_EQ(All("bets__row").size(), 40u);
    EXPECT_TRUE(Has("bets-more", "is-hidden"));
}

TEST_F(BetsTab, TheNextAccountNeverSeesARowOfThePreviousOne)
{
    ThreeDays();
    server.AddBets(8, "roulette", {ServedBet::Of(99).Is("won").Paid("20").On("2026-06-03T12:00:00Z")});
    SignIn(7);
    OpenTab();
    ASSERT_EQ(All("bets__row").size(), 4u);
    // The next load of the first account is still out when the second signs in.
    Hold("limit=15");
    Wait(21'000);
    tab->OnShown();
    Settle();
    ASSERT_EQ(transport->HeldCount(), 3u);
    // The hold is still in force, so the second account's own reads wait as well. That keeps the
    // tab in is-loading, where a row left over from the first account would show.
    SignIn(8);
    EXPECT_EQ(All("bets__row").size(), 0u) << "the first account's rows go the moment the account changes";
    EXPECT_EQ(All("bets__chip").size(), 0u);
    EXPECT_EQ(State(), "is-loading");
    ReleaseHeld();
    Settle();
    EXPECT_EQ(State(), "is-ready");
    EXPECT_EQ(Texts("bets__row-name"), (std::vector<std::string>{"Roulette"}));
    EXPECT_EQ(Text("stat-count"), "1");
}

// The sign-out comes while the first load is still waiting for its history pages. The totals show
// a dash rather than zero, since a guest has no sum.
TEST_F(BetsTab, SigningOutShowsTheGuestAndALateAnswerIsNeverDrawn)
{
    ThreeDays();
    SignIn(7);
    Hold("limit=15");
    OpenTab();
    ASSERT_EQ(State(), "is-loading");
    SignOut();
    EXPECT_EQ(State(), "is-guest");
    ReleaseHeld();
    Settle();
    EXPECT_EQ(State(), "is-guest");
    EXPECT_TRUE(All("bets__row").empty());
    EXPECT_EQ(Text("stat-count"), "\u2014");
    EXPECT_EQ(Text("stat-staked"), "\u2014");
}

// A null client is an expected case for the screen and gives a placeholder, whereas
// LiveBetsData::Create throws on null.
TEST(BetsScreenCreate, WithoutAClientTheTabWaitsOnAPlaceholder)
{
    auto screen = BetsScreen::Create(nullptr);
    ASSERT_NE(dynamic_cast<Shell::PlaceholderScreen*>(screen.get()), nullptr);
    const auto titles = screen->Root()->Query(std::string_view{}, Shell::PlaceholderScreen::kTitleClass);
    ASSERT_EQ(titles.size(), 1u);
    EXPECT_EQ(static_cast<Platform::Ui::Label*>(titles[0])->Text(), "Signing in");
}

} // namespace
} // namespace Casino::Bets
