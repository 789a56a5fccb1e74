// The crash bets panel over a stand-in of the screen's layout under the house sheets: rows and
// their caps, avatars, cash-outs (the player's own told by the feed's flag, not by the name),
// the counts, the collapse, the placeholders, the tabs and demo play.
#include "CrashOverlayKit.h"
#include "Feel/Depth/SkeletonGroup.h"
#include "Feel/Money/AmountTexts.h"
#include "Feel/Money/Money.h"
#include "Games/Crash/CrashBetsPanel.h"
#include "Platform/Core/ArgumentException.h"
#include "Platform/Ui/Controls/Button.h"
#include "Platform/Ui/Controls/Label.h"
#include "Platform/Ui/Controls/ScrollView.h"
#include "TestNames.h"

#include <gtest/gtest.h>

#include <any>
#include <string>
#include <variant>
#include <vector>

namespace Casino::Games::Crash {
namespace {

using OverlayTest::Stage;
using Platform::Decimal;
using Platform::Ui::Display;
using Platform::Ui::Element;
using Platform::Ui::Label;

// Reads the display value set on the element itself, not the resolved one, so an element hidden by
// a class or a sheet rule is not reported as hidden. A display that was never set counts as shown.
// The keyword is stored as an int, hence the cast.
bool Hidden(const Element& e)
{
    const auto* v = e.Style().Get(Platform::Ui::PropertyId::Display);
    const auto* keyword = v != nullptr ? std::get_if<int>(v) : nullptr;
    return keyword != nullptr && *keyword == static_cast<int>(Display::None);
}

// The text of the row's first label with the class, or "-" when it has none.
std::string TextOf(const Element& row, std::string_view className)
{
    // The query is not const, so the const is cast away just to search. Elements that carry the
    // class but are no labels are passed over.
    for (Element* e : const_cast<Element&>(row).QueryByClass(className))
        if (const auto* label = dynamic_cast<const Label*>(e)) return label->Text();
    return "-";
}

// Amounts as a screen on practice credits writes them.
Client::Feel::AmountTexts OnDemo()
{
    // The first member is asked whether play is on demo credits, and here it says yes each time.
    // The other two are left empty.
    return {[] { return true; }, nullptr, nullptr};
}

// A connected panel over the stage, with the tokens resolved, writing amounts as it is handed them
// (demo play off unless told).
struct PanelWorld
{
    // Settling comes first, so the motion tokens are resolved when the panel receives them.
    // MarkConnected ends the loading state; without it the panel would not show empty labels or
    // collapse.
    explicit PanelWorld(Client::Feel::AmountTexts amounts = {}) : stage(390, 844), panel(stage.root, amounts)
    {
        stage.Settle();
        panel.SetMotion(stage.motion);
        panel.MarkConnected();
    }

    // Rows live in the scroll view's content container and not directly under the scroll view, so
    // child indexes and counts have to be read there.
    [[nodiscard]] Element& AllContent() const { return *stage.Named("all-bets").ContentContainer(); }
    [[nodiscard]] Element& MyContent() const { return *stage.Named("my-bets").ContentContainer(); }
    // The rows of a list, top first (its empty label left out).
    [[nodiscard]] std::vector<Element*> Rows(Element& content) const
    {
        return content.QueryByClass("crash__bet-row");
    }
    // Gives "hidden" for a note that is not displayed, so one string comparison covers both the
    // text and whether it shows.
    [[nodiscard]] std::string Note() const
    {
        const auto& note = dynamic_cast<Label&>(stage.Named("bet-count-note"));
        return Hidden(note) ? "hidden" : note.Text();
    }
    [[nodiscard]] std::string Count() const { return dynamic_cast<Label&>(stage.Named("bet-count")).Text(); }

    // The count is the round's total number of bets as the event reports it, not the number of
    // rows. The default of 0 can never raise the panel's total, because a lower count is ignored.
    void Bet(const std::string& name, const char* stake = "10.0000", int32_t count = 0)
    {
        panel.OnPeerBetPlaced(PeerBet{name, stake, count});
    }
    // The mine flag is the only thing that tells the player's own cash-out from a peer's with the
    // same name.
    void CashOut(const std::string& name, const char* m = "2.00", const char* payout = "20.0000",
                 bool mine = false)
    {
        panel.OnPeerCashedOut(PeerCashOut{name, m, payout, 0, mine});
    }

    // The stage must stay declared before the panel: the panel is built from stage.root, and
    // members are destroyed in reverse order, so the panel goes first.
    Stage stage;
    CrashBetsPanel panel;
};

// Unlike an event for an unknown row, a missing root cannot be worked round, so construction fails
// at once.
TEST(CrashBetsPanelRows, NeedARoot)
{
    EXPECT_THROW(CrashBetsPanel(nullptr), Platform::ArgumentException);
}

// A name with markup characters must come through letter for letter. The avatar skips the "<" and
// takes the b, upper-cased to B.
TEST(CrashBetsPanelRows, ShowTheNameAsSentWithAvatarAndStake)
{
    PanelWorld world;
    world.Bet("<b>Ravi</b> & co", "12.5000");
    const auto rows = world.Rows(world.AllContent());
    ASSERT_EQ(rows.size(), 1u);
    const Element& row = *rows[0];
    EXPECT_EQ(TextOf(row, "crash__bet-name"), "<b>Ravi</b> & co") << "names are plain text";
    EXPECT_EQ(TextOf(row, "crash__bet-avatar-label"), "B");
    EXPECT_EQ(TextOf(row, "crash__bet-stake"), Client::Feel::Money::Amount(Decimal::Parse("12.5")));
    EXPECT_EQ(row.Picking(), Platform::Ui::PickingMode::Ignore);
    EXPECT_FALSE(row.HasClass("is-mine"));
    // The row carries its player's name as a std::string in its user data. The pointer form of
    // any_cast gives null for another type instead of throwing, which the next check then reports.
    const auto* tag = std::any_cast<std::string>(&const_cast<Element&>(row).UserData());
    ASSERT_NE(tag, nullptr);
    EXPECT_EQ(*tag, "<b>Ravi</b> & co");
    EXPECT_TRUE(Hidden(world.stage.Named("all-bets-empty")));
}

// The entering class is there when the row is added and gone one frame later. A transition needs
// that starting state to move from.
TEST(CrashBetsPanelRows, EnterThenSettle)
{
    PanelWorld world;
    world.Bet("Ana");
    Element* row = world.Rows(world.AllContent())[0];
    EXPECT_TRUE(row->HasClass("is-entering"));
    world.stage.Advance(OverlayTest::Stage::kFrameMs);
    EXPECT_FALSE(row->HasClass("is-entering"));
}

// With 49 bets and room for 48, p1 is dropped and p2 becomes the last row.
TEST(CrashBetsPanelRows, KeepTheNewest48OfThePlayers)
{
    PanelWorld world;
    for (int i = 1; i <= 49; ++i)
        world.Bet("p" + std::to_string(i));
    const auto rows = world.Rows(world.AllContent());
    ASSERT_EQ(rows.size(), static_cast<std::size_t>(CrashBetsPanel::MaxAllBetRows));
    EXPECT_EQ(TextOf(*rows.front(), "crash__bet-name"), "p49") << "newest on top";
    EXPECT_EQ(TextOf(*rows.back(), "crash__bet-name"), "p2") << "the oldest was pushed out";
    EXPECT_EQ(world.AllContent().ChildAt(0), &world.stage.Named("all-bets-empty")) << "the empty label stays";
    // Stripes go by the row's place from the top, not by the row. Each insert shifts the rows
    // below by one, so their stripes must be worked out afresh.
    for (std::size_t i = 0; i < rows.size(); ++i)
        EXPECT_EQ(rows[i]->HasClass("is-alt"), i % 2 == 1) << "row " << i;
}

// The own list has its own, smaller cap. Of 21 bets the first leaves, so the list runs from
// placed[20] at the top, a stake of 210, down to placed[1].
TEST(CrashBetsPanelRows, KeepTheNewest20OfThePlayersOwn)
{
    PanelWorld world;
    std::vector<std::shared_ptr<Element>> placed;
    for (int i = 1; i <= 21; ++i)
        placed.push_back(world.panel.PanelMyBetPlaced(Decimal(i * 10)));
    const auto rows = world.Rows(world.MyContent());
    ASSERT_EQ(rows.size(), static_cast<std::size_t>(CrashBetsPanel::MaxMyBetRows));
    EXPECT_EQ(rows.front(), placed.back().get());
    EXPECT_EQ(rows.back(), placed[1].get());
    // The test still holds the dropped row through its shared pointer, so reading its parent is
    // valid after the list let it go.
    EXPECT_EQ(placed.front()->Parent(), nullptr) << "the oldest left the list";
    for (Element* row : rows) {
        EXPECT_TRUE(row->HasClass("is-mine"));
        EXPECT_EQ(TextOf(*row, "crash__bet-name"), "You");
    }
    EXPECT_EQ(TextOf(*rows.front(), "crash__bet-stake"), Client::Feel::Money::Amount(Decimal(210)));
    EXPECT_TRUE(world.Rows(world.AllContent()).empty()) << "own bets stay out of the players' list";
}

struct HueRow
{
    const char* Why;
    const char* Name;
    const char* Hue;
};

// The hue depends only on the name, so a player keeps one colour across rounds and rows.
class CrashAvatarHues : public ::testing::TestWithParam<HueRow>
{
};

TEST_P(CrashAvatarHues, HashTheNamesCodeUnits)
{
    EXPECT_EQ(CrashBetsPanel::AvatarHueClass(GetParam().Name), GetParam().Hue);
}

// The two non-ASCII rows pin down what is hashed: the name with the accent is three UTF-16 units
// but four UTF-8 bytes, and the emoji with x is three units but five bytes. Hashing the bytes
// would give other classes.
INSTANTIATE_TEST_SUITE_P(
    Table, CrashAvatarHues,
    ::testing::Values(HueRow{"Ravi", "Ravi", "crash__bet-avatar--11"},
                      HueRow{"You", "You", "crash__bet-avatar--6"},
                      HueRow{"empty keeps the offset basis", "", "crash__bet-avatar--9"},
                      // Bytes would give 10 and 6: the hash runs over UTF-16 units, a pair counting twice.
                      HueRow{"an accent is one unit", "Zo\u00EB", "crash__bet-avatar--7"},
                      HueRow{"an emoji is two units", "\U0001F600x", "crash__bet-avatar--2"}),
    TestNames::From(&HueRow::Why));

struct InitialRow
{
    const char* Why;
    const char* Name;
    const char* Initial;
};

class CrashAvatarInitials : public ::testing::TestWithParam<InitialRow>
{
};

// Characters that are neither letters nor digits are skipped, and "?" stands in when none is left.
TEST_P(CrashAvatarInitials, AreTheFirstLetterOrDigit)
{
    EXPECT_EQ(CrashBetsPanel::Initial(GetParam().Name), GetParam().Initial);
}

// The accented row needs upper-casing by code point: the letter takes two bytes in UTF-8, so
// taking the first byte or an ASCII upper-case would not give this result. A script without case
// returns its letter as it is.
INSTANTIATE_TEST_SUITE_P(
    Table, CrashAvatarInitials,
    ::testing::Values(InitialRow{"punctuation is skipped", "_max", "M"},
                      InitialRow{"no letter at all", "!!", "?"}, InitialRow{"empty", "", "?"},
                      InitialRow{"a digit", "  9lives", "9"},
                      InitialRow{"an accented letter upper-cases", "\u00E9lan", "\u00C9"},
                      InitialRow{"a letter without case", "\u0930\u093E\u091C", "\u0930"}),
    TestNames::From(&InitialRow::Why));

// ---- Cash-outs ----

struct OwnRow
{
    // Mine is the flag on the cash-out event, and Decorated says whether the peer row named You
    // must change.
    const char* Why;
    bool Mine;
    bool Decorated;
};

class CrashOwnCashOut : public ::testing::TestWithParam<OwnRow>
{
};

// A player named You rides in the players' list; the feed's own cash-out carries the same name.
TEST_P(CrashOwnCashOut, IsToldByTheFlagNotTheName)
{
    const OwnRow& row = GetParam();
    PanelWorld world;
    // The curve has to run before the cash-out, because the note about riders stays hidden until
    // then.
    world.panel.SetRunning(true);
    world.Bet("You");
    world.CashOut("You", "1.50", "15.0000", row.Mine);
    Element* you = world.Rows(world.AllContent())[0];
    EXPECT_EQ(you->HasClass("is-cashed"), row.Decorated) << row.Why;
    EXPECT_EQ(world.Rows(world.AllContent()).size(), 1u) << "no row is added for the player's own";
    EXPECT_EQ(world.panel.CashedCount(), row.Decorated ? 1 : 0);
    // Riders come first in the note. With the peer out there are 0 riding and 1 out, so it turns
    // to OUT; with the own cash-out ignored, the one peer still rides.
    EXPECT_EQ(world.Note(), row.Decorated ? "\u00B7 1 OUT" : "\u00B7 1 IN");
}

INSTANTIATE_TEST_SUITE_P(Table, CrashOwnCashOut,
                         ::testing::Values(OwnRow{"the player's own is the slips' business", true, false},
                                           OwnRow{"a peer called You is shown like anyone", false, true}),
                         TestNames::From(&OwnRow::Why));

// The feed hands on the wire's four decimals; a row reads like the player's own, with two.
TEST(CrashBetsPanelCashOut, ShowsTheWiresMultiplierWithTwoDecimalsAndOtherTextAsItCame)
{
    PanelWorld world;
    world.Bet("Ana", "5.0000");
    world.Bet("Bo", "5.0000");
    world.CashOut("Ana", "2.0400", "10.2000");
    world.CashOut("Bo", "n/a", "0.0000");
    // Newest comes first, so Bo is row 0 and Ana row 1. Ana's 2.0400 is a number and loses its
    // extra decimals; Bo's text is no number and is shown as it came.
    auto rows = world.Rows(world.AllContent());
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(TextOf(*rows[1], "mult__value"), "2.04");
    EXPECT_EQ(TextOf(*rows[0], "mult__value"), "n/a");
}

// Two rows share a name, and the event gives only the name. The search runs from the top and skips
// rows already cashed: the first cash-out takes the 7.0000 bet (7 * 1.87 = 13.09) and the second
// the 5.0000 one (5 * 2.10 = 10.50).
TEST(CrashBetsPanelCashOut, DecoratesTheNewestUncashedRowOfTheName)
{
    PanelWorld world;
    world.Bet("Ana", "5.0000");
    world.Bet("Bo");
    world.Bet("Ana", "7.0000");
    world.CashOut("Ana", "1.87", "13.0900");
    auto rows = world.Rows(world.AllContent());
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_TRUE(rows[0]->HasClass("is-cashed")) << "the upper, newer Ana";
    EXPECT_FALSE(rows[2]->HasClass("is-cashed"));
    EXPECT_TRUE(rows[0]->HasClass("is-flash"));
    EXPECT_EQ(TextOf(*rows[0], "mult__value"), "1.87") << "the server's text unchanged";
    EXPECT_EQ(TextOf(*rows[0], "mult__suffix"), "x");
    ASSERT_FALSE(rows[0]->QueryByClass("mult--inline").empty());
    EXPECT_TRUE(rows[0]->QueryByClass("mult--inline")[0]->HasClass("mult--mid"));
    EXPECT_EQ(TextOf(*rows[0], "crash__bet-payout"), Client::Feel::Money::Amount(Decimal::Parse("13.09")));

    world.CashOut("Ana", "2.10", "10.5000");
    EXPECT_TRUE(rows[2]->HasClass("is-cashed")) << "the next one down";
    EXPECT_FALSE(rows[1]->HasClass("is-cashed"));

    // The flash lasts for the normal motion duration. Two frames are added so that the timer has
    // surely fired whatever frame it lands on.
    world.stage.Advance(static_cast<int64_t>(world.stage.motion->NormalMs()) +
                        2 * OverlayTest::Stage::kFrameMs);
    EXPECT_FALSE(rows[0]->HasClass("is-flash"));
}

// A cash-out can name a player whose bet the list does not hold. It gets a row with no stake and
// counts as out, while the riding count, already 0, must not go negative.
TEST(CrashBetsPanelCashOut, AddsARowForAPlayerNotListed)
{
    PanelWorld world;
    world.panel.SetRunning(true);
    world.CashOut("Mia", "3.00", "30.0000");
    auto rows = world.Rows(world.AllContent());
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_TRUE(rows[0]->HasClass("is-cashed"));
    EXPECT_EQ(TextOf(*rows[0], "crash__bet-stake"), "-") << "no stake is known";
    EXPECT_EQ(world.panel.RidingCount(), 0) << "never below 0";
    EXPECT_EQ(world.panel.CashedCount(), 1);
}

// ---- Counts and the crash ----

TEST(CrashBetsPanelCounts, TellHowManyRideThenHowManyGotOut)
{
    PanelWorld world;
    world.panel.ClearAllBetRows(); // the round opens
    EXPECT_EQ(world.Note(), "hidden") << "neither riding nor out";
    world.Bet("A", "1.0000", 1);
    EXPECT_EQ(world.Count(), "1 BET");
    world.Bet("B", "1.0000", 2);
    world.Bet("C", "1.0000", 3);
    EXPECT_EQ(world.Count(), "3 BETS");
    EXPECT_EQ(world.Note(), "hidden") << "before the curve runs";
    world.panel.SetRunning(true);
    EXPECT_EQ(world.Note(), "\u00B7 3 IN");
    // Of the three riders two leave, so the note still counts the one who is in. The number who
    // got out is held back until nobody rides.
    world.CashOut("A");
    world.CashOut("B");
    EXPECT_EQ(world.Note(), "\u00B7 1 IN");

    // The crash takes the last rider out of the count, so the note can turn from 1 IN to 2 OUT.
    // Rows are newest first: C at 0, B at 1, A at 2.
    world.panel.MarkRailBusted();
    world.panel.SetRunning(false);
    EXPECT_EQ(world.Note(), "\u00B7 2 OUT");
    const auto rows = world.Rows(world.AllContent());
    EXPECT_TRUE(rows[0]->HasClass("is-gone")) << "C still rode";
    EXPECT_FALSE(rows[1]->HasClass("is-gone"));
    EXPECT_FALSE(rows[2]->HasClass("is-gone"));

    // Events can arrive with an older total, so the count only rises within a round: 2 after 3
    // changes nothing, and so does bet D with its count of 1.
    world.panel.SetBetCount(2);
    EXPECT_EQ(world.Count(), "3 BETS") << "a lower count never lowers it";
    world.Bet("D", "1.0000", 1);
    EXPECT_EQ(world.panel.BetCount(), 3);
    world.panel.SetBetCount(12);
    EXPECT_EQ(world.Count(), "12 BETS");

    // Clearing for a new round is what brings the total back to 0. The rows go too, but the empty
    // label must survive, as it is a child of the same container.
    world.panel.ClearAllBetRows();
    EXPECT_EQ(world.Count(), "0 BETS");
    EXPECT_EQ(world.Note(), "hidden");
    EXPECT_TRUE(world.Rows(world.AllContent()).empty());
    EXPECT_FALSE(Hidden(world.stage.Named("all-bets-empty")));
    EXPECT_EQ(world.AllContent().ChildCount(), 1u) << "only the empty label is left";
}

// A lost row also gets the class for cashed rows, which marks it as finished, but no multiplier. A
// won row writes 2.4 as 2.40.
TEST(CrashBetsPanelCounts, DecorateTheOwnRowsOnce)
{
    PanelWorld world;
    const auto won = world.panel.PanelMyBetPlaced(Decimal(100));
    const auto lost = world.panel.PanelMyBetPlaced(Decimal(50));
    world.panel.PanelMyBetSettled(won.get(), Decimal::Parse("2.4"), Decimal(240));
    world.panel.PanelMyBetLost(lost.get());
    EXPECT_EQ(TextOf(*won, "mult__value"), "2.40");
    EXPECT_EQ(TextOf(*won, "crash__bet-payout"), Client::Feel::Money::Amount(Decimal(240)));
    EXPECT_TRUE(lost->HasClass("is-cashed"));
    EXPECT_EQ(TextOf(*lost, "crash__bet-lost"), "LOST");
    EXPECT_EQ(TextOf(*lost, "mult__value"), "-");
    // A bet may have no row any more, so both calls must take null and do nothing. Reaching the
    // end of the test is the check.
    world.panel.PanelMyBetLost(nullptr);
    world.panel.PanelMyBetSettled(nullptr, Decimal(2), Decimal(2));
}

// ---- Demo play ----

TEST(CrashBetsPanelDemo, ShowsOnlyThePlayersOwnAmounts)
{
    PanelWorld world(OnDemo());
    world.Bet("Ana", "5.0000");
    world.CashOut("Ana", "2.00", "10.0000");
    const auto mine = world.panel.PanelMyBetPlaced(Decimal(100));
    world.panel.PanelMyBetSettled(mine.get(), Decimal(3), Decimal(300));
    const Element& peer = *world.Rows(world.AllContent())[0];
    EXPECT_EQ(TextOf(peer, "crash__bet-stake"), "-");
    EXPECT_EQ(TextOf(peer, "crash__bet-payout"), "-");
    EXPECT_EQ(TextOf(peer, "mult__value"), "2.00") << "the multiplier still shows";
    EXPECT_EQ(TextOf(*mine, "crash__bet-stake"), "100.00 CREDITS") << "the player's own, in credits";
    EXPECT_EQ(TextOf(*mine, "crash__bet-payout"), "300.00 CREDITS");
}

// ---- Placeholders, collapse and tabs ----

TEST(CrashBetsPanelLoading, HoldsPlaceholdersUntilTheFirstEvent)
{
    Stage stage;
    CrashBetsPanel panel(stage.root);
    panel.RaisePlaceholders();
    stage.Settle();
    EXPECT_TRUE(Hidden(stage.Named("all-bets-empty")));
    EXPECT_TRUE(Hidden(stage.Named("my-bets-empty")));
    // Counts the placeholder chips inside one scroll view's content, so each of the three lists is
    // checked apart.
    const auto chips = [&](const char* list) {
        return stage.Named(list).ContentContainer()->QueryByClass("skeleton--chip").size();
    };
    EXPECT_EQ(chips("all-bets"), 3u);
    EXPECT_EQ(chips("my-bets"), 2u);
    EXPECT_EQ(chips("history-chips"), 5u);
    ASSERT_FALSE(stage.Named("all-bets").QueryByClass("skeleton-block--row").empty());
    EXPECT_TRUE(panel.HistoryPlaceholderShown());
    // The panel has no bets at this point and would collapse, but while loading that is not yet
    // known to be true, so it has to stay open.
    panel.SyncPanelCollapse();
    EXPECT_FALSE(stage.Named("bets-panel").HasClass("is-collapsed")) << "not while loading";

    // The first event takes the placeholders away, shows the empty labels and lets the collapse
    // rule act. From here the panel follows the bets: the first one opens it, and clearing the
    // rows closes it again.
    panel.MarkConnected();
    EXPECT_FALSE(panel.HistoryPlaceholderShown());
    EXPECT_EQ(chips("all-bets") + chips("my-bets") + chips("history-chips"), 0u);
    EXPECT_FALSE(Hidden(stage.Named("all-bets-empty")));
    EXPECT_FALSE(Hidden(stage.Named("my-bets-empty")));
    EXPECT_TRUE(stage.Named("bets-panel").HasClass("is-collapsed")) << "nobody bet yet";

    panel.OnPeerBetPlaced(PeerBet{"Ana", "1.0000", 1});
    EXPECT_FALSE(stage.Named("bets-panel").HasClass("is-collapsed"));
    panel.ClearAllBetRows();
    EXPECT_TRUE(stage.Named("bets-panel").HasClass("is-collapsed"));
}

// A row can arrive while the placeholders are still up. Ending the loading state must look at each
// list by itself and not show both empty labels blindly.
TEST(CrashBetsPanelLoading, ShowsAnEmptyLabelOnlyBesideNoRows)
{
    Stage stage;
    CrashBetsPanel panel(stage.root);
    panel.RaisePlaceholders();
    (void)panel.PanelMyBetPlaced(Decimal(10));
    panel.MarkConnected();
    EXPECT_TRUE(Hidden(stage.Named("my-bets-empty"))) << "an own bet came before the first event";
    EXPECT_FALSE(Hidden(stage.Named("all-bets-empty")));
    // A repeat must not run the end of loading again, where it could bring back the label beside
    // the row.
    panel.MarkConnected();
    EXPECT_TRUE(Hidden(stage.Named("my-bets-empty"))) << "only the first call acts";
}

// The lists are switched by a class, not by an inline display value, so the test asks for the
// class and not Hidden. The click event is raised directly, with no pointer input.
TEST(CrashBetsPanelTabs, ShowOneListAtATime)
{
    PanelWorld world;
    auto& tabAll = world.stage.Named("tab-all");
    auto& tabMine = world.stage.Named("tab-mine");
    auto& all = world.stage.Named("all-bets");
    auto& mine = world.stage.Named("my-bets");
    dynamic_cast<Platform::Ui::Button&>(tabMine).Clicked.Raise();
    EXPECT_TRUE(tabMine.HasClass("is-active"));
    EXPECT_FALSE(tabAll.HasClass("is-active"));
    EXPECT_TRUE(all.HasClass("crash__panel-scroll-hidden"));
    EXPECT_FALSE(mine.HasClass("crash__panel-scroll-hidden"));
    dynamic_cast<Platform::Ui::Button&>(tabAll).Clicked.Raise();
    EXPECT_TRUE(tabAll.HasClass("is-active"));
    EXPECT_FALSE(tabMine.HasClass("is-active"));
    EXPECT_FALSE(all.HasClass("crash__panel-scroll-hidden"));
    EXPECT_TRUE(mine.HasClass("crash__panel-scroll-hidden"));
}

} // namespace
} // namespace Casino::Games::Crash

namespace Casino::Games::Crash {
namespace {

// A snapshot of a round: `bets` players "P0".."Pn", then a cash-out of each name listed.
BetsSnapshot Snapshot(int32_t bets, const std::vector<std::string>& cashedNames)
{
    BetsSnapshot snapshot;
    snapshot.BetCount = bets;
    // Each bet carries the final total and not its own running number, as a snapshot is taken
    // after all of them were placed.
    for (int32_t i = 0; i < bets; ++i)
        snapshot.Bets.push_back(PeerBet{"P" + std::to_string(i), "1.0000", bets});
    int32_t count = 0;
    // Cash-outs do carry a running count, 1 for the first name and up. The payout equals the
    // multiplier because each stake is 1.0000.
    for (const std::string& name : cashedNames)
        snapshot.Cashouts.push_back(PeerCashOut{name, "1.5000", "1.5000", ++count, false});
    return snapshot;
}

// Each row as it reads: name, stake, cashed multiplier (or "-"), stripe.
std::vector<std::string> Shown(PanelWorld& world)
{
    // The stripe is part of the line, so two lists with the same players but rows shifted by one
    // compare as different.
    std::vector<std::string> lines;
    for (Element* row : world.Rows(world.AllContent()))
        lines.push_back(TextOf(*row, "crash__bet-name") + " " + TextOf(*row, "crash__bet-stake") + " " +
                        (row->HasClass(CrashBetsPanel::CashedClass) ? "cashed" : "riding") +
                        (row->HasClass(CrashBetsPanel::AltClass) ? " alt" : ""));
    return lines;
}

// One panel gets the snapshot in one call, the other the same events singly, and both must end up
// alike. Of 60 players the list keeps P12 to P59, so P3 and Nobody have no row to mark when they
// cash out, while P59's second cash-out finds its row already cashed.
TEST(CrashBetsPanelRestore, ReadsAsTheSameBetsAndCashOutsOneByOne)
{
    // Cash-outs of a listed player, of one scrolled out of the list, of a name never seen and
    // of the player's own (flagged), which is the slips' business.
    const BetsSnapshot snapshot = Snapshot(60, {"P59", "P3", "Nobody", "P40", "P59"});
    PanelWorld batch;
    batch.panel.RestoreAllBets(snapshot);
    PanelWorld single;
    for (const PeerBet& bet : snapshot.Bets)
        single.panel.OnPeerBetPlaced(bet);
    for (const PeerCashOut& cashOut : snapshot.Cashouts)
        single.panel.OnPeerCashedOut(cashOut);

    // Comparing the two panels, and not fixed texts, keeps the test valid when the format of
    // amounts or the cap changes.
    EXPECT_EQ(Shown(batch), Shown(single));
    EXPECT_EQ(batch.panel.RidingCount(), single.panel.RidingCount());
    EXPECT_EQ(batch.panel.CashedCount(), single.panel.CashedCount());
    EXPECT_EQ(batch.panel.BetCount(), single.panel.BetCount());
    EXPECT_EQ(batch.Count(), single.Count());
}

// With 100,000 bets the panel must work out which rows survive before building any. Adding them
// one by one would show the same list but build a row for each bet only to drop nearly all of
// them.
TEST(CrashBetsPanelRestore, BuildsRowsOnlyForWhatTheListKeeps)
{
    PanelWorld world;
    const BetsSnapshot snapshot = Snapshot(100'000, {"P99999", "P5"});
    world.panel.RestoreAllBets(snapshot);
    EXPECT_EQ(world.Rows(world.AllContent()).size(), static_cast<std::size_t>(CrashBetsPanel::MaxAllBetRows));
    // The scrolled-out player's cash-out takes a row of the list like any other.
    EXPECT_LE(world.panel.AllBetRowsBuilt(), CrashBetsPanel::MaxAllBetRows);
    EXPECT_EQ(world.panel.BetCount(), 100'000);
    // This comes to 99,999. P99999 has a row and leaves the riders; P5 was scrolled out, so its
    // cash-out raises the cashed count without lowering the riding one.
    EXPECT_EQ(world.panel.RidingCount(), 100'000 - 2 + 1);
    EXPECT_EQ(world.panel.CashedCount(), 2);
}

} // namespace
} // namespace Casino::Games::Crash
