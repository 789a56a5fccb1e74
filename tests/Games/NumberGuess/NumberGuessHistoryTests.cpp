// The history strip, its review and "LAST" ghost, the paid memory of the price line and the wins
// ticker, on the manual clock over a scripted client.
#include "NumberGuessTestWorld.h"

#include "Games/NumberGuess/NumberDialElement.h"

#include <gtest/gtest.h>

namespace Casino::Games::NumberGuess::Testing {
namespace {

// A past row as the history reply would give it. The default multiplier is the zero text that the
// client reads for a bet that paid nothing.
NumberGuessResult Past(int32_t d, bool won, std::vector<int32_t> picks, std::string multiplier = "0.0000")
{
    NumberGuessResult r = Drawn(std::move(picks), d, won, std::move(multiplier), "");
    return r;
}

Models::FeedWinEvent Win(std::string name, std::string payout)
{
    Models::FeedWinEvent w;
    w.DisplayName = std::move(name);
    w.GameSlug = "number_guess";
    w.Payout = std::move(payout);
    w.Currency = "INR";
    return w;
}

using NumberGuessHistory = NumberGuessWorld;

TEST_F(NumberGuessHistory, ASeedKeepsTheFirstTwentyAndShowsTheNewestAsTheGhost)
{
    Open();
    std::vector<NumberGuessResult> rows;
    // Rows go newest first, drawing 50, 51 and so on up to 74. Keeping twenty therefore ends at
    // 69, and 70 is the first number left out.
    for (int32_t i = 0; i < 25; ++i)
        rows.push_back(Past(i + 50, i % 2 == 0, {i + 50}));
    // The slot is emptied before the callback runs, so a reply is given only once and a new
    // request made from inside the callback would not be wiped afterwards.
    std::exchange(client->PendingHistory, nullptr)(rows);
    EXPECT_EQ(screen->ProbeHistoryCount(), 20);
    EXPECT_EQ(Find("history")->ChildCount(), 20U);
    EXPECT_FALSE(Has("history", "is-empty"));
    EXPECT_TRUE(Has("history-empty", "is-hidden"));
    EXPECT_TRUE(screen->ProbeCellHas(69, "is-hot")) << "the twentieth row's number";
    EXPECT_FALSE(screen->ProbeCellHas(70, "is-hot")) << "the twenty-first is dropped";
    EXPECT_EQ(Text("drawn-value"), "50") << "the newest draw at rest";
    EXPECT_TRUE(Has("drawn-value", "is-ghost"));
    EXPECT_EQ(Text("verdict-label"), "LAST");
    EXPECT_EQ(screen->ProbeDial()->Landed(), 50);
}

TEST_F(NumberGuessHistory, ASeedAfterASettledBetIsIgnoredAndTheStripCapsAtTwenty)
{
    Open();
    Pick({3});
    Play(Drawn(std::vector<int32_t>{3}, 40, false));
    // The late reply holds two rows. Merging it would give three entries and replacing the strip
    // with it two, so a count of 1 shows that it was ignored.
    std::exchange(client->PendingHistory, nullptr)({Past(1, true, {1}), Past(2, false, {2})});
    EXPECT_EQ(screen->ProbeHistoryCount(), 1) << "the settled bet is newer than the reply";
    // One bet is already on the strip, so 21 more make 22, two above the cap.
    for (int32_t i = 0; i < 21; ++i)
        Play(Drawn(std::vector<int32_t>{3}, i, false));
    EXPECT_EQ(screen->ProbeHistoryCount(), 20);
    EXPECT_EQ(Find("history")->ChildCount(), 20U);
}

TEST_F(NumberGuessHistory, AReviewShowsThePastDrawAndASecondTapReturnsToTheGhost)
{
    Open();
    std::exchange(client->PendingHistory,
                  nullptr)({Past(7, false, {1, 2, 3}), Past(42, true, {40, 41, 42, 43, 44}, "19.6000")});
    Pick({10, 11});
    // Index 1 is the older draw, 42. The newest, 07, is what the ghost shows at rest, so the two
    // can't be confused in the checks below.
    screen->ProbeReview(1);
    EXPECT_EQ(Text("status"), "PAST DRAW · 5 PICKS");
    EXPECT_EQ(Text("drawn-value"), "42");
    EXPECT_EQ(Text("verdict-label"), "HIT");
    EXPECT_TRUE(Has("verdict", "ng-screen__verdict--past"));
    EXPECT_TRUE(screen->ProbeDial()->HasClass("is-past"));
    EXPECT_EQ(screen->ProbeDial()->Coverage(), 5) << "the entry's picks on the dial";
    EXPECT_EQ(screen->Picks(), (std::vector<int32_t>{10, 11})) << "the board keeps the current picks";
    EXPECT_TRUE(Find("history")->Children()[1]->HasClass("is-reviewing"));
    EXPECT_EQ(Text("memory"), "") << "no price line while reviewing";
    // The same index again closes the review. The figure goes back to the board's own two picks,
    // and 2 of 100 numbers is a 2% chance.
    screen->ProbeReview(1);
    EXPECT_EQ(Text("status"), "TAP DRAW");
    EXPECT_EQ(Text("figure"), "2 PICKS · WIN 2%");
    EXPECT_FALSE(screen->ProbeDial()->HasClass("is-past"));
    EXPECT_EQ(Text("drawn-value"), "07") << "the ghost of the newest draw";
    EXPECT_EQ(Text("verdict-label"), "LAST");
    EXPECT_FALSE(Find("history")->Children()[1]->HasClass("is-reviewing"));
}

TEST_F(NumberGuessHistory, ThePriceLineRemembersTheLastPaidMultiplierForThatManyPicks)
{
    Open();
    // All three rows have two picks. The newest lost and paid nothing, so it is passed over;
    // 49.0000 is the next newest and wins over the older 10.0000. The line shows it with two
    // decimals.
    std::exchange(client->PendingHistory, nullptr)(
        {Past(9, false, {9, 10}), Past(42, true, {40, 41}, "49.0000"), Past(1, true, {1, 2}, "10.0000")});
    Pick({20, 21});
    EXPECT_EQ(Text("memory"), "LAST PAID 49.00× ON 2 PICKS") << "the newest win on two picks";
    EXPECT_FALSE(Has("memory", "is-empty"));
    EXPECT_FALSE(Has("memory", "is-price"));
    // A third pick changes the count the memory is looked up by, and no past win had three picks,
    // so the line empties.
    screen->ProbeTapCell(22);
    EXPECT_EQ(Text("memory"), "");
    EXPECT_TRUE(Has("memory", "is-empty"));
}

TEST_F(NumberGuessHistory, TheTickerShowsSixWinsAndRotatesEveryFourCelebrations)
{
    Open();
    std::vector<Models::FeedWinEvent> rows;
    // A missing name is replaced by "A player", but a missing payout drops the row, since there
    // would be no amount to show. Nine rows go in, eight can be shown and six are.
    rows.push_back(Win("", "50.0000"));
    rows.push_back(Win("Asha", ""));
    for (const char* name : {"Ravi", "Dev", "Meera", "Kiran", "Ila", "Om", "Zoya"})
        rows.push_back(Win(name, "10.0000"));
    std::exchange(client->PendingWins, nullptr)(rows);
    EXPECT_FALSE(Has("wins-ticker", "is-empty"));
    const std::string first = Text("wins-ticker");
    EXPECT_EQ(first.rfind("A player won ", 0), 0U) << first;
    // The period is worked out from the motion settings, so the test keeps step if the celebration
    // length changes.
    const int64_t every = Ms(motion->CelebrateMs() * 4);
    // Six lines: the unnamed row, then Ravi to Ila (the empty payout skipped, Om and Zoya cut).
    std::vector<std::string> seen{first};
    // Six turns after the first line give seven entries: seen[1] is Ravi, seen[5] is Ila and
    // seen[6] must be the first again. Without the cut to six, Om would stand there.
    for (int i = 0; i < 6; ++i) {
        Run(every);
        seen.push_back(Text("wins-ticker"));
    }
    EXPECT_EQ(seen[1].rfind("Ravi won ", 0), 0U) << seen[1];
    EXPECT_EQ(seen[5].rfind("Ila won ", 0), 0U) << seen[5];
    EXPECT_EQ(seen[6], first) << "round again after six";
}

} // namespace
} // namespace Casino::Games::NumberGuess::Testing
