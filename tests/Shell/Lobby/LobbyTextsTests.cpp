// The lobby's rules for what it writes: badges, chip glyphs, counts, big-win lines, crash card
// texts and race panel lines.
#include "Shell/Lobby/LobbyTexts.h"
#include "TestNames.h"

#include "Models/Currencies.h"
#include "Platform/Async/ManualClock.h"
#include "Platform/Core/Culture.h"

#include <gtest/gtest.h>

namespace Casino::Shell {
namespace {

using Client::Feel::HeatTier;

// Fills only slug, title and category; every other field keeps its default, so a badge result here
// can come only from these three.
GameSummary Game(std::string slug, std::string kind)
{
    GameSummary game;
    game.Slug = std::move(slug);
    // Copies from game.Slug, because the parameter was moved from on the line above and no longer
    // holds the text.
    game.Title = game.Slug;
    game.CategoryId = std::move(kind);
    return game;
}

// One row of the badge table. Why becomes the test's name through TestNames::From, so it has to
// differ from row to row.
struct BadgeCase
{
    const char* Why;
    const char* Slug;
    const char* Kind;
    const char* Expected; // "" for no badge
};

class TileBadge : public ::testing::TestWithParam<BadgeCase>
{
};

// The badge is a matter of precedence: new beats live, and live beats hot. Several rows meet more
// than one condition, and the expected text shows which one wins.
TEST_P(TileBadge, FollowsNewThenLiveThenHot)
{
    const BadgeCase& c = GetParam();
    const auto badge = LobbyTexts::BadgeFor(Game(c.Slug, c.Kind));
    if (std::string_view(c.Expected).empty()) {
        EXPECT_FALSE(badge.has_value());
        return;
    }
    // An assertion rather than an expectation, because the lines below read through the optional.
    ASSERT_TRUE(badge.has_value());
    EXPECT_EQ(badge->Text, c.Expected);
    // The modifier is worked out from the expected text, so the table needs no column for it; a
    // text other than NEW or LIVE expects "hot". The string_view makes this compare characters,
    // where two plain char pointers would compare addresses.
    EXPECT_EQ(badge->Modifier, c.Expected == std::string_view("NEW")    ? "new"
                               : c.Expected == std::string_view("LIVE") ? "live"
                                                                        : "hot");
}

// crazy_time is a round game yet reads NEW, and crash reads LIVE where mines, an instant game,
// reads HOT. An empty slug gives no badge even for a round game, and "Round" with a capital does
// not count as "round".
INSTANTIATE_TEST_SUITE_P(
    Cases, TileBadge,
    ::testing::Values(BadgeCase{"new game of round kind is NEW", "crazy_time", "round", "NEW"},
                      BadgeCase{"new game of any kind is NEW", "video_poker_jb", "instant", "NEW"},
                      BadgeCase{"hot round game is LIVE", "crash", "round", "LIVE"},
                      BadgeCase{"hot instant game is HOT", "mines", "instant", "HOT"},
                      BadgeCase{"plain round game is LIVE", "keno", "round", "LIVE"},
                      BadgeCase{"plain instant game has none", "plinko", "instant", ""},
                      BadgeCase{"empty slug has none even in round", "", "round", ""},
                      BadgeCase{"kind compares exactly", "keno", "Round", ""}),
    TestNames::From(&BadgeCase::Why));

// Six categories have a glyph of their own. The "__all" chip and a category the lobby does not
// know, here "fantasy", both fall back to Play.
TEST(LobbyTexts, ChipGlyphsByCategoryAndPlayForTheRest)
{
    EXPECT_EQ(LobbyTexts::ChipGlyph("round"), IconGlyph::Live);
    EXPECT_EQ(LobbyTexts::ChipGlyph("instant"), IconGlyph::Bolt);
    EXPECT_EQ(LobbyTexts::ChipGlyph("seated"), IconGlyph::Seat);
    EXPECT_EQ(LobbyTexts::ChipGlyph("arena"), IconGlyph::Trophy);
    EXPECT_EQ(LobbyTexts::ChipGlyph("slot"), IconGlyph::Slots);
    EXPECT_EQ(LobbyTexts::ChipGlyph("table"), IconGlyph::Table);
    EXPECT_EQ(LobbyTexts::ChipGlyph("__all"), IconGlyph::Play);
    EXPECT_EQ(LobbyTexts::ChipGlyph("fantasy"), IconGlyph::Play);
}

// Only exactly one takes the singular, so zero reads "0 games". An empty category label turns the
// grid title into "All games".
TEST(LobbyTexts, CountsReadGameAfterOneAndGamesOtherwise)
{
    EXPECT_EQ(LobbyTexts::GameCount(0), "0 games");
    EXPECT_EQ(LobbyTexts::GameCount(1), "1 game");
    EXPECT_EQ(LobbyTexts::GameCount(2), "2 games");
    EXPECT_EQ(LobbyTexts::GameCount(56), "56 games");
    EXPECT_EQ(LobbyTexts::GridTitle(""), "All games");
    EXPECT_EQ(LobbyTexts::GridTitle("Live"), "Live games");
}

// The text is rounded, not cut: 12.3456 becomes 12.35. Short values are padded, so "1" becomes
// "1.00".
TEST(CrashPointText, ShowsTwoDecimalsOfWhatTheServerSent)
{
    EXPECT_EQ(LobbyTexts::PointText("1.1200"), "1.12");
    EXPECT_EQ(LobbyTexts::PointText("12.3456"), "12.35");
    EXPECT_EQ(LobbyTexts::PointText("1"), "1.00");
    EXPECT_EQ(LobbyTexts::PointText("n/a"), "n/a") << "what is no number is shown as sent";
}

struct MultiplierCase
{
    const char* Why;
    const char* Multiplier;
    const char* Expected; // "" for none
};

class BigWinMultiplier : public ::testing::TestWithParam<MultiplierCase>
{
};

// Unlike PointText, which shows a value that is no number as sent, MultiplierText gives nothing at
// all for one.
TEST_P(BigWinMultiplier, ShowsOnlyPositiveDecimals)
{
    const MultiplierCase& c = GetParam();
    const auto text = LobbyTexts::MultiplierText(c.Multiplier);
    // The message reads the optional only when the expectation fails, which is just when it holds
    // a text. In the other branch value_or turns a missing text into a readable mismatch.
    if (std::string_view(c.Expected).empty())
        EXPECT_FALSE(text.has_value()) << *text;
    else
        EXPECT_EQ(text.value_or("<none>"), c.Expected);
}

// 2.345 becomes 2.35, so a half in the third place rounds up here and not to the even digit.
// "0.00" is a valid number but not a positive one, so it shows nothing.
INSTANTIATE_TEST_SUITE_P(Cases, BigWinMultiplier,
                         ::testing::Values(MultiplierCase{"trailing zero dropped", "12.50", "12.5×"},
                                           MultiplierCase{"whole number", "3", "3×"},
                                           MultiplierCase{"two places at most", "2.345", "2.35×"},
                                           MultiplierCase{"empty", "", ""},
                                           MultiplierCase{"zero", "0.00", ""},
                                           MultiplierCase{"negative", "-2", ""},
                                           MultiplierCase{"not a number", "x12", ""}),
                         TestNames::From(&MultiplierCase::Why));

TEST(LobbyTexts, BigWinLinesFallBackForMissingParts)
{
    // The chosen currency is state shared by the whole process. Resetting it keeps the
    // empty-currency case below from depending on which tests ran before.
    Models::Currencies::ResetForTests();
    EXPECT_EQ(LobbyTexts::WinnerText(""), "Someone");
    // Other players' names are shown exactly as sent, markup and all.
    EXPECT_EQ(LobbyTexts::WinnerText("<b>Ravi</b>"), "<b>Ravi</b>");

    WinEntry win;
    EXPECT_EQ(LobbyTexts::WinGameText(win), "a game");
    win.GameTitle = "Crash";
    // A multiplier of zero is dropped together with its separator, so the line ends after the
    // title.
    win.Multiplier = "0";
    EXPECT_EQ(LobbyTexts::WinGameText(win), "Crash");
    win.Multiplier = "12.50";
    EXPECT_EQ(LobbyTexts::WinGameText(win), "Crash  ·  12.5×");

    // The symbols are looked up, so these lines check the number format and the choice of
    // currency: 1250.5 gains a thousands comma and a second decimal, and an empty currency is read
    // as INR. An amount that is no number keeps its symbol and shows a dash.
    EXPECT_EQ(LobbyTexts::PayoutText("1250.5", ""), Models::Currencies::Symbol("INR") + "1,250.50");
    EXPECT_EQ(LobbyTexts::PayoutText("20", "USD"), Models::Currencies::Symbol("USD") + "20.00");
    EXPECT_EQ(LobbyTexts::PayoutText("lots", "USD"), Models::Currencies::Symbol("USD") + "—");
}

struct HeroCase
{
    const char* Why;
    CrashPhase Phase;
    int32_t Seconds;
    const char* Badge;
    const char* Status;
};

class HeroText : public ::testing::TestWithParam<HeroCase>
{
};

// Badge and status are checked together because the badge alone is ambiguous: connecting, waiting,
// invitation and stale all read NEXT, and only the status tells them apart.
TEST_P(HeroText, ByPhase)
{
    const HeroCase& c = GetParam();
    EXPECT_EQ(LobbyTexts::HeroBadge(c.Phase), c.Badge);
    EXPECT_EQ(LobbyTexts::HeroStatus(c.Phase, c.Seconds), c.Status);
}

// Betting appears twice because its status depends on the seconds: 3 gives "Bets close in 3s",
// while 0 gives "Bets closing" instead of counting down to "0s".
INSTANTIATE_TEST_SUITE_P(
    Phases, HeroText,
    ::testing::Values(
        HeroCase{"connecting", CrashPhase::Connecting, 0, "NEXT", "Connecting to the table"},
        HeroCase{"waiting", CrashPhase::Waiting, 0, "NEXT", "Waiting for the next round"},
        HeroCase{"betting with seconds left", CrashPhase::Betting, 3, "OPEN", "Bets close in 3s"},
        HeroCase{"betting at the lock", CrashPhase::Betting, 0, "OPEN", "Bets closing"},
        HeroCase{"starting", CrashPhase::Starting, 0, "LIVE", "Round starting"},
        HeroCase{"flying", CrashPhase::Flying, 0, "LIVE", "Round in flight — cash out before it stops"},
        HeroCase{"crashed", CrashPhase::Crashed, 0, "ENDED", "Crashed. Next round shortly"},
        HeroCase{"invitation", CrashPhase::Invitation, 0, "NEXT",
                 "Rounds run around the clock — sign in to play"},
        HeroCase{"stale", CrashPhase::Stale, 0, "NEXT", "Reconnecting to the table"}),
    TestNames::From(&HeroCase::Why));

// 1.49 and 1.50 pin the edge between Low and Mid, with 1.50 already in Mid. 5 and 25.00 each show
// one value inside High and Max. A missing point and one that is no number both count as Low.
TEST(LobbyTexts, HeatTiersOfCrashPoints)
{
    EXPECT_EQ(LobbyTexts::TierOf(std::nullopt), HeatTier::Low);
    EXPECT_EQ(LobbyTexts::TierOf(std::string("nope")), HeatTier::Low);
    EXPECT_EQ(LobbyTexts::TierOf(std::string("1.49")), HeatTier::Low);
    EXPECT_EQ(LobbyTexts::TierOf(std::string("1.50")), HeatTier::Mid);
    EXPECT_EQ(LobbyTexts::TierOf(std::string("5")), HeatTier::High);
    EXPECT_EQ(LobbyTexts::TierOf(std::string("25.00")), HeatTier::Max);
}

struct RaceLineCase
{
    const char* Why;
    const char* Metric;
    int32_t Places;
    const char* Expected;
};

class RaceLine : public ::testing::TestWithParam<RaceLineCase>
{
};

// The separator appears only when both halves exist. A metric without wording, here "wins", and a
// count of zero each drop their half, so "wins" with 0 gives an empty line.
TEST_P(RaceLine, JoinsMetricAndPlaces)
{
    const RaceLineCase& c = GetParam();
    EXPECT_EQ(LobbyTexts::RaceLine(c.Metric, c.Places), c.Expected);
}

INSTANTIATE_TEST_SUITE_P(Cases, RaceLine,
                         ::testing::Values(RaceLineCase{"weighted and places", "weighted_turnover", 10,
                                                        "Ranks weighted wagering  ·  10 places paid"},
                                           RaceLineCase{"total and one place", "turnover", 1,
                                                        "Ranks total wagering  ·  1 place paid"},
                                           RaceLineCase{"metric alone", "turnover", 0,
                                                        "Ranks total wagering"},
                                           RaceLineCase{"places alone", "wins", 3, "3 places paid"},
                                           RaceLineCase{"neither", "wins", 0, ""}),
                         TestNames::From(&RaceLineCase::Why));

TEST(LobbyTexts, RaceFiguresAndTimes)
{
    // The second argument is the zone offset in minutes: 330 is 5 h 30 ahead of UTC, which the
    // ShortTime cases below rely on.
    Platform::ManualClock clock(*Platform::DateTime::TryParseIso("2026-03-01T00:00:00Z"), 330);
    Platform::Clock::SetCurrent(&clock);
    // A fixed culture keeps month names and digit grouping the same on every machine.
    Platform::Culture::SetCurrent(&Platform::Culture::Invariant());
    EXPECT_EQ(LobbyTexts::RaceKicker(true), "RACE · LIVE NOW");
    EXPECT_EQ(LobbyTexts::RaceKicker(false), "RACE · STARTING SOON");
    EXPECT_EQ(LobbyTexts::TopPrizeText("50000"), "INR\u00A050,000.00");
    // UTC 18:30 is past midnight in a zone 5 h 30 ahead; a time without offset counts as UTC.
    EXPECT_EQ(LobbyTexts::ShortTime(std::string("2026-03-05T18:30:00Z")), "6 Mar 00:00");
    EXPECT_EQ(LobbyTexts::ShortTime(std::string("2026-03-05T10:00:00")), "5 Mar 15:30");
    // The offset in the text is honoured first: 10:00 at +02:00 is 08:00 UTC, and 5 h 30 later is
    // 13:30.
    EXPECT_EQ(LobbyTexts::ShortTime(std::string("2026-03-05T10:00:00+02:00")), "5 Mar 13:30");
    EXPECT_EQ(LobbyTexts::ShortTime(std::string("soon")), "—");
    EXPECT_EQ(LobbyTexts::ShortTime(std::string()), "—");
    EXPECT_EQ(LobbyTexts::ShortTime(std::nullopt), "—");
    // Both settings are process-wide, and the clock is a local of this test, so its pointer must
    // be withdrawn before the test returns.
    Platform::Culture::SetCurrent(nullptr);
    Platform::Clock::SetCurrent(nullptr);
}

// The guest flag wins over the id, so 42 is not shown for a guest. An id of 0 counts as unknown
// and shows a dash.
TEST(LobbyTexts, PlayerIdLine)
{
    EXPECT_EQ(LobbyTexts::PlayerId(true, 42), "GUEST");
    EXPECT_EQ(LobbyTexts::PlayerId(false, 42), "PLAYER 42");
    EXPECT_EQ(LobbyTexts::PlayerId(false, 0), "PLAYER —");
}

} // namespace
} // namespace Casino::Shell
