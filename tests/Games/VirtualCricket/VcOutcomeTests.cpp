/*
 * Reads match outcomes from JSON and checks both the parsed fields and the texts built from them.
 * Two tests trace whole documents. Three tables then vary one ball, the result texts and the side
 * names, each row pairing a JSON input with what must come out. Nothing is shared between tests,
 * as each one parses its own document. The rows also pin down how missing, null, wrongly typed and
 * unknown values read, so a changed fallback shows up as a failing row.
 */
#include "Games/VirtualCricket/VcOutcome.h"

#include "Json/JsonValue.h"
#include "TestNames.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace Casino::Games::VirtualCricket {
namespace {

VcOutcome Read(const char* json)
{
    // The parsed JSON is a temporary that ends with this statement, so the returned outcome has to
    // stand on its own without it.
    return VcOutcome::FromJson(Net::JsonValue::Parse(json));
}

// A whole match as the server sends it: Sher XI 14 for 2 (a four, a wicket, ...), Baaz XI 11.
constexpr const char* kMatch = R"({
  "innings":[
    {"team":"Sher XI","runs":14,"wickets":2,"balls":[
      {"runs":4,"wicket":false},{"runs":0,"wicket":true,"method":"caught"},{"runs":6,"wicket":false},
      {"runs":4,"wicket":false},{"runs":0,"wicket":true,"method":"run_out"}]},
    {"team":"Baaz XI","runs":11,"wickets":0,"balls":[
      {"runs":1},{"runs":2},{"runs":3},{"runs":1},{"runs":4},{"runs":0}]}],
  "teams":["Sher XI","Baaz XI"],"total":25,"sixes":1,"firstWicketMethod":"caught","result":"a"})";

TEST(VcOutcomeRead, AWholeMatchBallByBall)
{
    const VcOutcome match = Read(kMatch);
    ASSERT_TRUE(match.IsPresent());
    // Fatal checks, because the code below indexes Balls[4]; a shorter list would be read out of
    // bounds if the test carried on.
    ASSERT_EQ(match.First.Balls.size(), 5U);
    ASSERT_EQ(match.Second.Balls.size(), 6U);
    std::vector<std::string> glyphs;
    std::vector<std::string> captions;
    // Glyphs and captions are gathered into lists so that one comparison covers both order and
    // content. A scoring ball still adds an empty caption, which keeps the two lists aligned ball
    // for ball.
    for (const VcDelivery& ball : match.First.Balls) {
        glyphs.push_back(ball.Glyph());
        captions.push_back(ball.MethodCaption());
    }
    EXPECT_EQ(glyphs, (std::vector<std::string>{"4", "W", "6", "4", "W"}));
    EXPECT_EQ(captions, (std::vector<std::string>{"", "CT", "", "", "RO"}));
    EXPECT_EQ(match.First.Runs, 14);
    EXPECT_EQ(match.Wickets(), 2);
    EXPECT_EQ(match.Second.Team, "Baaz XI");
    EXPECT_EQ(match.Second.Balls[4].Runs, 4);
    EXPECT_FALSE(match.Second.Balls[4].Method.has_value()) << "a scoring ball names no method";
    EXPECT_EQ(match.Scoreline(), "14 - 11");
    // Result "a" selects the first side, and its short name "SHER" follows the scoreline after two
    // spaces.
    EXPECT_EQ(match.HistoryLabel(), "14 - 11  SHER");
    // The figures come from the document's own "total", "sixes" and "firstWicketMethod", joined by
    // a middle dot with three spaces on either side.
    EXPECT_EQ(match.MarketResume(), "TOTAL 25   \u00b7   SIXES 1   \u00b7   1ST WKT CAUGHT");
    EXPECT_EQ(match.Verdict(), "SHER XI WIN");
}

// The stated figures deliberately disagree with the balls: 30 runs against a single ball of 1, and
// 2 runs against a ball of 6. Adding up the balls would give "1 - 6" instead of "30 - 2".
TEST(VcOutcomeRead, TheStatedTotalsAreKeptNotSummed)
{
    const VcOutcome match = Read(R"({"innings":[
      {"runs":30,"wickets":1,"balls":[{"runs":1}]},{"runs":2,"wickets":0,"balls":[{"runs":6}]}]})");
    EXPECT_EQ(match.First.Runs, 30);
    EXPECT_EQ(match.First.Wickets, 1);
    EXPECT_EQ(match.Second.Runs, 2);
    EXPECT_EQ(match.Scoreline(), "30 - 2");
}

// One ball object and how it reads.
struct BallRow
{
    // Also passed to TestNames::From to name the test case, so keep it distinct per row;
    // googletest refuses duplicate parameter names.
    const char* Why;
    const char* Ball;
    // The runs expected after reading, which can differ from the JSON: a wicket ball that says 4
    // reads as 0.
    int32_t Runs;
    bool Wicket;
    // Unset and empty are different results: a wicket with no method gives nullopt, one with
    // "method":"" gives an empty string. Both have an empty caption.
    std::optional<std::string> Method;
    const char* Glyph;
    const char* Caption;
};

class VcOutcomeBall : public ::testing::TestWithParam<BallRow>
{
};

TEST_P(VcOutcomeBall, ReadsAndNamesOneBall)
{
    const BallRow& row = GetParam();
    // The row's text becomes the sole element of a "balls" list, so a bare 7 can be tested as well
    // as an object. The std::string comes first because two character pointers can't be joined
    // with +.
    const VcInnings innings =
        VcInnings::FromJson(Net::JsonValue::Parse(std::string(R"({"balls":[)") + row.Ball + "]}"));
    // An entry that is not an object still counts as a ball, read as a dot, so the size is 1 for
    // every row. The check is fatal because the next line takes element 0.
    ASSERT_EQ(innings.Balls.size(), 1U);
    const VcDelivery& ball = innings.Balls[0];
    EXPECT_EQ(ball.Runs, row.Runs);
    EXPECT_EQ(ball.Wicket, row.Wicket);
    EXPECT_EQ(ball.Method, row.Method);
    EXPECT_EQ(ball.Glyph(), row.Glyph);
    EXPECT_EQ(ball.MethodCaption(), row.Caption);
}

// The wicket flag is settled before the other fields matter. With "wicket":1 the method is kept
// and the runs are 0; with "wicket":0, "runs":2 and "method":"lbw" the runs stay 2 and the method
// is dropped. Known methods have short captions, while an unknown one is shown in capitals with
// its underscore kept.
INSTANTIATE_TEST_SUITE_P(
    Table, VcOutcomeBall,
    ::testing::Values(
        BallRow{"a dot ball", R"({"runs":0,"wicket":false})", 0, false, std::nullopt, "0", ""},
        BallRow{"a six", R"({"runs":6})", 6, false, std::nullopt, "6", ""},
        BallRow{"a wicket ball scores nothing whatever it says",
                R"({"runs":4,"wicket":true,"method":"bowled"})", 0, true, "bowled", "W", "B"},
        BallRow{"a number other than 0 is a wicket", R"({"wicket":1,"method":"lbw"})", 0, true, "lbw", "W",
                "LBW"},
        BallRow{"the number 0 is no wicket", R"({"wicket":0,"runs":2,"method":"lbw"})", 2, false,
                std::nullopt, "2", ""},
        BallRow{"a string is never a wicket", R"({"wicket":"true","runs":1})", 1, false, std::nullopt, "1",
                ""},
        BallRow{"stumped", R"({"wicket":true,"method":"stumped"})", 0, true, "stumped", "W", "ST"},
        BallRow{"an unknown method in capitals", R"({"wicket":true,"method":"hit_wicket"})", 0, true,
                "hit_wicket", "W", "HIT_WICKET"},
        BallRow{"a wicket without a method", R"({"wicket":true})", 0, true, std::nullopt, "W", ""},
        BallRow{"a wicket with an empty method", R"({"wicket":true,"method":""})", 0, true, "", "W", ""},
        BallRow{"not an object", "7", 0, false, std::nullopt, "0", ""}),
    TestNames::From(&BallRow::Why));

// An outcome document and the texts it shows.
struct TextsRow
{
    const char* Why;
    const char* Json;
    // True only when there are two innings with balls in them; the scoreline, history and resume
    // are empty otherwise.
    bool Present;
    const char* Scoreline;
    const char* History;
    const char* Resume;
    // Not tied to Present: two innings without balls still give "TIE", while a single innings
    // gives no verdict even with a result.
    const char* Verdict;
};

class VcOutcomeTexts : public ::testing::TestWithParam<TextsRow>
{
};

TEST_P(VcOutcomeTexts, ShowsTheMatchOrNothing)
{
    const TextsRow& row = GetParam();
    const VcOutcome match = Read(row.Json);
    EXPECT_EQ(match.IsPresent(), row.Present);
    EXPECT_EQ(match.Scoreline(), row.Scoreline);
    EXPECT_EQ(match.HistoryLabel(), row.History);
    EXPECT_EQ(match.MarketResume(), row.Resume);
    EXPECT_EQ(match.Verdict(), row.Verdict);
}

// Null or absent figures show a dash, but a present value of the wrong type, such as "many" or
// true, shows 0. Innings without "runs" read 0 even when their ball scored 1, hence "0 - 0". The
// history falls back to TIE for a missing or unknown result, so 5 against 2 with "draw" reads "5 -
// 2  TIE" while the verdict stays empty.
INSTANTIATE_TEST_SUITE_P(
    Table, VcOutcomeTexts,
    ::testing::Values(
        TextsRow{"one innings is no match, not even its result",
                 R"({"innings":[{"runs":4,"balls":[{"runs":4}]}],"result":"a"})", false, "", "", "", ""},
        TextsRow{"no innings at all", R"({"result":"b","total":3})", false, "", "", "", ""},
        TextsRow{"innings without balls are no match, but the verdict needs none",
                 R"({"innings":[{"runs":3},{"runs":1,"balls":[]}],"result":"tie"})", false, "", "", "",
                 "TIE"},
        TextsRow{"null", "null", false, "", "", "", ""},
        TextsRow{"innings that is not a list", R"({"innings":{"a":1},"result":"a"})", false, "", "", "", ""},
        TextsRow{
            "nothing sent for the figures shows dashes",
            R"({"innings":[{"runs":6,"balls":[{"runs":6}]},{"runs":6,"balls":[{"runs":6}]}],"result":"tie"})",
            true, "6 - 6", "6 - 6  TIE", "TOTAL \u2014   \u00b7   SIXES \u2014   \u00b7   1ST WKT \u2014",
            "TIE"},
        TextsRow{"zeros are shown as zeros",
                 R"({"innings":[{"balls":[{"runs":0}]},{"balls":[{"runs":0}]}],)"
                 R"("total":0,"sixes":0,"firstWicketMethod":"none","result":"tie"})",
                 true, "0 - 0", "0 - 0  TIE", "TOTAL 0   \u00b7   SIXES 0   \u00b7   1ST WKT NO WICKET",
                 "TIE"},
        TextsRow{"null figures are not sent",
                 R"({"innings":[{"balls":[{"runs":1}]},{"balls":[{"runs":1}]}],)"
                 R"("total":null,"sixes":null,"firstWicketMethod":null})",
                 true, "0 - 0", "0 - 0  TIE",
                 "TOTAL \u2014   \u00b7   SIXES \u2014   \u00b7   1ST WKT \u2014", ""},
        TextsRow{"a figure that is not a number reads 0",
                 R"({"innings":[{"balls":[{"runs":1}]},{"balls":[{"runs":1}]}],)"
                 R"("total":"many","sixes":true,"firstWicketMethod":"run_out"})",
                 true, "0 - 0", "0 - 0  TIE", "TOTAL 0   \u00b7   SIXES 0   \u00b7   1ST WKT RUN OUT", ""},
        TextsRow{"team b wins",
                 R"({"innings":[{"runs":3,"balls":[{"runs":3}]},{"runs":9,"balls":[{"runs":4},)"
                 R"({"runs":5}]}],"total":12,"sixes":0,"firstWicketMethod":"stumped","result":"b"})",
                 true, "3 - 9", "3 - 9  BAAZ", "TOTAL 12   \u00b7   SIXES 0   \u00b7   1ST WKT STUMPED",
                 "BAAZ XI WIN"},
        TextsRow{
            "an unknown result is no verdict and a tie in the history",
            R"({"innings":[{"runs":5,"balls":[{"runs":5}]},{"runs":2,"balls":[{"runs":2}]}],"result":"draw"})",
            true, "5 - 2", "5 - 2  TIE", "TOTAL \u2014   \u00b7   SIXES \u2014   \u00b7   1ST WKT \u2014",
            ""},
        TextsRow{
            "an unknown method shows itself in capitals",
            R"({"innings":[{"balls":[{"runs":1}]},{"balls":[{"runs":1}]}],"firstWicketMethod":"retired"})",
            true, "0 - 0", "0 - 0  TIE", "TOTAL \u2014   \u00b7   SIXES \u2014   \u00b7   1ST WKT RETIRED",
            ""}),
    TestNames::From(&TextsRow::Why));

// The names a match gives its sides, falling back from "teams" to the innings to the card.
struct NameRow
{
    const char* Why;
    const char* Json;
    const char* First;
    const char* Second;
    // The name up to its first space, in capitals: "Red Caps" gives "RED". A space at the very
    // start does not cut, so " Sher XI" gives " SHER XI".
    const char* ShortFirst;
    const char* ShortSecond;
};

class VcOutcomeNames : public ::testing::TestWithParam<NameRow>
{
};

TEST_P(VcOutcomeNames, FallBackFromTheListToTheInningsToTheCard)
{
    const NameRow& row = GetParam();
    const VcOutcome match = Read(row.Json);
    EXPECT_EQ(match.TeamName(0), row.First);
    EXPECT_EQ(match.TeamName(1), row.Second);
    EXPECT_EQ(match.ShortTeam(0), row.ShortFirst);
    EXPECT_EQ(match.ShortTeam(1), row.ShortSecond);
    // Only sides 0 and 1 exist; an index on either side of that range gives an empty name rather
    // than the card's default.
    EXPECT_EQ(match.TeamName(2), "");
    EXPECT_EQ(match.TeamName(-1), "");
    EXPECT_EQ(match.ShortTeam(2), "");
}

// Each side falls back on its own: with "teams":["","Blue Hats"] the first name comes from its
// innings and the second from the list. None of these innings has balls, so names do not depend on
// the match being present.
INSTANTIATE_TEST_SUITE_P(
    Table, VcOutcomeNames,
    ::testing::Values(
        NameRow{"the list first",
                R"({"innings":[{"team":"Lions"},{"team":"Hawks"}],"teams":["Red Caps","Blue Hats"]})",
                "Red Caps", "Blue Hats", "RED", "BLUE"},
        NameRow{"an empty entry falls to the innings",
                R"({"innings":[{"team":"Lions Club"},{"team":"Hawks"}],"teams":["","Blue Hats"]})",
                "Lions Club", "Blue Hats", "LIONS", "BLUE"},
        NameRow{"an entry that is not text falls to the innings",
                R"({"innings":[{"team":"Lions"},{"team":"Hawks"}],"teams":[null,{"x":1}]})", "Lions", "Hawks",
                "LIONS", "HAWKS"},
        NameRow{"a short list falls to the innings for the missing side",
                R"({"innings":[{"team":"Lions"},{"team":"Hawks"}],"teams":["Red Caps"]})", "Red Caps",
                "Hawks", "RED", "HAWKS"},
        NameRow{"no names anywhere is the card's", R"({"innings":[{"team":""},{}]})", "Sher XI", "Baaz XI",
                "SHER", "BAAZ"},
        NameRow{"an absent match still names the card's sides", R"({})", "Sher XI", "Baaz XI", "SHER",
                "BAAZ"},
        NameRow{"a leading space keeps the whole name", R"({"teams":[" Sher XI","kings"],"innings":[{},{}]})",
                " Sher XI", "kings", " SHER XI", "KINGS"}),
    TestNames::From(&NameRow::Why));

} // namespace
} // namespace Casino::Games::VirtualCricket
