/*
 * Pins down the element tree that GameScreenChrome::Build puts under a host element and the
 * GameScreenParts record it returns. Some cases build on an empty panel and compare names, child
 * order, classes and starting texts; others change a config switch, or place named elements first
 * and check what Build adds around them. Build is handed a host and an optional config, and the
 * record's pointers are then compared with what a lookup by name finds in the tree. The fixture
 * holds a fresh panel for each test, so a tree built by one case cannot be found and reused by the
 * next.
 */
#include "GameKit/Framework/GameScreenChrome.h"

#include "FrameworkTestKit.h"
#include "Platform/Ui/Controls/Button.h"
#include "Platform/Ui/Controls/Label.h"
#include "TestNames.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Casino::Client::Framework {
namespace {

using Platform::Ui::Element;
using Platform::Ui::Label;

// Lists direct children only, in tree order. Comparing the whole list therefore fails on an extra,
// a missing or a moved child alike.
std::vector<std::string> ChildNames(const Element& parent)
{
    std::vector<std::string> names;
    for (const auto& child : parent.Children())
        names.push_back(child->Name());
    return names;
}

// Counts matches at any depth, not just among direct children, so a count of 1 shows that an
// element was neither lost nor made twice.
int CountNamed(Element& root, std::string_view name)
{
    return static_cast<int>(root.Query(name).size());
}

// Plays the part of a layout that already has this element. The returned pointer lets a case check
// later that Build kept this very object and not another one of the same name.
std::shared_ptr<Element> AddNamed(Element& parent, std::string_view name)
{
    auto e = std::make_shared<Element>();
    e->SetName(std::string(name));
    parent.Add(e);
    return e;
}

class GameScreenChromeTest : public ::testing::Test
{
protected:
    // The label must exist: the lookup's result is dereferenced at once, so use this only for
    // names the built tree is known to hold.
    std::string Text(std::string_view name) { return world.Root().Q<Label>(name)->Text(); }

    Testing::PanelWorld world;
};

TEST_F(GameScreenChromeTest, BuildsTheStandardTreeInOrder)
{
    // A null config is allowed and gives the full screen, with the readout, banner, history and
    // slip all present.
    const GameScreenParts parts = GameScreenChrome::Build(&world.Root(), nullptr);
    // Every check below goes through the root, so the case has to stop here if there is none.
    ASSERT_TRUE(parts.Root);
    EXPECT_EQ(parts.Root->Parent(), &world.Root());
    EXPECT_EQ(parts.Root->Name(), "game-screen-root");
    EXPECT_TRUE(parts.Root->HasClass("game-screen"));
    // Header, stage host and dock are the whole top level; everything else hangs below one of
    // these three.
    EXPECT_EQ(ChildNames(*parts.Root),
              (std::vector<std::string>{"game-header", "game-stage-host", "game-dock"}));
    EXPECT_EQ(ChildNames(*parts.StageHost),
              (std::vector<std::string>{"game-readout", "game-stage", "result-banner", "history-strip",
                                        "game-wash", "game-loss-wash", "game-sparks"}));
    EXPECT_EQ(ChildNames(*parts.Dock), (std::vector<std::string>{"game-controls", "slip"}));

    // The record holds what was made.
    EXPECT_EQ(parts.Header.get(), parts.Root->Q("game-header"));
    EXPECT_EQ(parts.Readout.get(), parts.Root->Q("game-readout"));
    EXPECT_EQ(parts.Stage.get(), parts.Root->Q("game-stage"));
    EXPECT_EQ(parts.Wash.get(), parts.Root->Q("game-wash"));
    EXPECT_EQ(parts.LossWash.get(), parts.Root->Q("game-loss-wash"));
    EXPECT_EQ(parts.Sparks.get(), parts.Root->Q("game-sparks"));
    EXPECT_EQ(parts.Controls.get(), parts.Root->Q("game-controls"));
    EXPECT_EQ(parts.Slip.get(), parts.Root->Q("slip"));

    // Layers and display pieces never take the pointer.
    for (std::string_view layer :
         {"result-banner", "history-strip", "game-wash", "game-loss-wash", "game-sparks"})
        EXPECT_EQ(parts.Root->Q(layer)->Picking(), Platform::Ui::PickingMode::Ignore) << layer;
    EXPECT_TRUE(parts.Root->Q("game-loss-wash")->HasClass("game-screen__wash--loss"));

    // The texts the parts start from.
    EXPECT_EQ(Text("balance-amount"), "0.00");
    // The multiplier starts at 1.00, which belongs to the low heat, and is marked idle since no
    // round is running yet.
    EXPECT_EQ(Text("mult-value"), "1.00");
    EXPECT_TRUE(parts.Root->Q("mult")->HasClass("mult--low"));
    EXPECT_TRUE(parts.Root->Q("mult")->HasClass("is-idle"));
    EXPECT_EQ(Text("history-strip-empty"), "no rounds yet");
    EXPECT_EQ(Text("slip-label"), "STAKE");
    EXPECT_EQ(Text("slip-meta-label"), "Potential payout");
    // This is the rupee sign, kept in a label of its own apart from the amount.
    EXPECT_EQ(Text("slip-currency"), "\u20b9");
    EXPECT_EQ(Text("slip-amount"), "0.00");
    EXPECT_NE(parts.Root->Q<Platform::Ui::Button>("game-back"), nullptr);
    EXPECT_NE(parts.Root->Q<Platform::Ui::Button>("balance-pill"), nullptr);
    EXPECT_NE(parts.Root->Q("icon-chevron"), nullptr);
    EXPECT_NE(parts.Root->Q("icon-coin"), nullptr);
}

TEST_F(GameScreenChromeTest, TheQuickChipsReadHalfDoubleQuickAddAndMax)
{
    GameScreenConfig config;
    // The amount has decimals on purpose: 250.75 must read +251, so a label that merely cut the
    // decimals off would show +250 and fail.
    config.Stakes.QuickAdd = Platform::Decimal::Parse("250.75");
    const GameScreenParts parts = GameScreenChrome::Build(&world.Root(), &config);
    std::vector<std::string> chips;
    // Each chip carries its text in a label that is its first child; the cast relies on that
    // order.
    for (Element* chip : parts.Slip->QueryByClass("chip"))
        chips.push_back(static_cast<Label&>(*chip->ChildAt(0)).Text());
    // The escapes are the one-half sign and the multiplication sign, so the first two chips read
    // as a half and 2×.
    EXPECT_EQ(chips, (std::vector<std::string>{"\u00bd", "2\u00d7", "+251", "MAX"}))
        << "quick add without decimals";
    // The end of the row is marked on the MAX chip; the first chip is checked as the
    // counterexample.
    EXPECT_TRUE(parts.Root->Q("slip-max")->HasClass("is-last"));
    EXPECT_FALSE(parts.Root->Q("slip-half")->HasClass("is-last"));
    // The config leaves JumboAction untouched here, so this also pins its default to on.
    EXPECT_TRUE(parts.Root->Q("slip-action")->HasClass("betslip__action--jumbo"));
}

// One config switch and its effect: the names that must go and the neighbours that must stay.
struct SwitchCase
{
    // Passed to TestNames::From below to name the test instance, so each row needs a text of its
    // own.
    std::string_view Why;
    // Edits a default config in place, so a row states only what differs from the standard screen.
    std::function<void(GameScreenConfig&)> Change;
    std::vector<std::string_view> Missing;
    // Guards against a switch that takes out more than its own part.
    std::vector<std::string_view> Present;
};

// The base fixture already derives from testing::Test, so the parameter comes in through
// WithParamInterface; TestWithParam would bring in a second Test base.
class GameScreenChromeSwitches : public GameScreenChromeTest, public ::testing::WithParamInterface<SwitchCase>
{
};

TEST_P(GameScreenChromeSwitches, LeaveOutOnlyTheirPart)
{
    const SwitchCase& row = GetParam();
    GameScreenConfig config;
    row.Change(config);
    const GameScreenParts parts = GameScreenChrome::Build(&world.Root(), &config);
    for (std::string_view name : row.Missing)
        EXPECT_EQ(parts.Root->Q(name), nullptr) << name;
    for (std::string_view name : row.Present)
        EXPECT_NE(parts.Root->Q(name), nullptr) << name;
}

// Switching the readout off must also take the multiplier, which lives inside it. The other rows
// each lose a single element while its siblings stay.
INSTANTIATE_TEST_SUITE_P(Cases, GameScreenChromeSwitches,
                         ::testing::Values(SwitchCase{"readout off",
                                                      [](GameScreenConfig& c) { c.ShowReadout = false; },
                                                      {"game-readout", "mult"},
                                                      {"game-stage", "result-banner", "history-strip"}},
                                           SwitchCase{"banner off",
                                                      [](GameScreenConfig& c) { c.ShowResultBanner = false; },
                                                      {"result-banner"},
                                                      {"game-readout", "history-strip"}},
                                           SwitchCase{"history off",
                                                      [](GameScreenConfig& c) { c.ShowHistoryStrip = false; },
                                                      {"history-strip"},
                                                      {"result-banner", "game-sparks"}},
                                           SwitchCase{"quick add off",
                                                      [](GameScreenConfig& c) { c.ShowQuickAddChip = false; },
                                                      {"slip-plus100"},
                                                      {"slip-half", "slip-double", "slip-max"}}),
                         TestNames::From(&SwitchCase::Why));

TEST_F(GameScreenChromeTest, WithoutTheSlipTheDockHoldsOnlyTheControls)
{
    GameScreenConfig config;
    config.ShowBetSlip = false;
    const GameScreenParts parts = GameScreenChrome::Build(&world.Root(), &config);
    // Without a slip the record's pointer is null, so code that reads the parts has to check it
    // before use.
    EXPECT_EQ(parts.Slip, nullptr);
    ASSERT_TRUE(parts.Dock);
    EXPECT_EQ(ChildNames(*parts.Dock), (std::vector<std::string>{"game-controls"}));
    // The action button belongs to the slip and goes with it; it is not moved to the dock.
    EXPECT_EQ(parts.Root->Q("slip-action"), nullptr);
}

TEST_F(GameScreenChromeTest, WithoutJumboTheActionIsPlain)
{
    GameScreenConfig config;
    config.JumboAction = false;
    const GameScreenParts parts = GameScreenChrome::Build(&world.Root(), &config);
    Element* action = parts.Root->Q("slip-action");
    ASSERT_NE(action, nullptr);
    // The full class list is compared, so the jumbo modifier or any other leftover class would
    // fail the case.
    EXPECT_EQ(action->Classes(), (std::vector<std::string>{"betslip__action"}));
}

TEST_F(GameScreenChromeTest, AnExistingLayoutGetsNoSecondCopyButItsMissingPieces)
{
    // A hand-authored screen with its own header, an empty stage host and a dock.
    auto root = AddNamed(world.Root(), "game-screen-root");
    auto header = AddNamed(*root, "game-header");
    auto ownTitle = AddNamed(*header, "my-title");
    auto stageHost = AddNamed(*root, "game-stage-host");
    auto dock = AddNamed(*root, "game-dock");

    const GameScreenParts parts = GameScreenChrome::Build(&world.Root(), nullptr);

    // These compare pointers, not names: the record must hold the very elements the layout
    // supplied.
    EXPECT_EQ(parts.Root, root);
    EXPECT_EQ(parts.Header, header) << "found, not made";
    EXPECT_EQ(parts.StageHost, stageHost);
    EXPECT_EQ(parts.Dock, dock);
    for (std::string_view name : {"game-screen-root", "game-header", "game-stage-host", "game-dock"})
        EXPECT_EQ(CountNamed(world.Root(), name), 1) << name;
    EXPECT_EQ(ChildNames(*header), (std::vector<std::string>{"my-title"}))
        << "an existing header is left whole";
    // The back button is part of a header that Build makes itself. A header that was found gets
    // nothing added, unlike the stage host and dock, which are filled up.
    EXPECT_EQ(root->Q("game-back"), nullptr);
    EXPECT_EQ(ChildNames(*stageHost),
              (std::vector<std::string>{"game-readout", "game-stage", "result-banner", "history-strip",
                                        "game-wash", "game-loss-wash", "game-sparks"}))
        << "the missing pieces go inside the existing stage host";
    EXPECT_EQ(ChildNames(*dock), (std::vector<std::string>{"game-controls", "slip"}));
    // The found root still receives the screen's class, since styling depends on it whoever made
    // the element.
    EXPECT_TRUE(root->HasClass("game-screen"));
}

TEST_F(GameScreenChromeTest, PiecesALayoutSuppliesAnywhereAreNotMadeAgain)
{
    // The three pieces sit directly under the root instead of in the stage host or dock, so
    // looking only in their usual parents would miss them and make duplicates.
    auto root = AddNamed(world.Root(), "game-screen-root");
    auto banner = AddNamed(*root, "result-banner");
    auto strip = AddNamed(*root, "history-strip");
    auto slip = AddNamed(*root, "slip");

    const GameScreenParts parts = GameScreenChrome::Build(&world.Root(), nullptr);

    for (std::string_view name : {"result-banner", "history-strip", "slip"})
        EXPECT_EQ(CountNamed(world.Root(), name), 1) << name;
    EXPECT_EQ(parts.Slip, slip) << "the record takes the slip it found";
    // Found pieces also stay where the layout put them; they are not moved to their standard
    // parents.
    EXPECT_EQ(banner->Parent(), root.get());
    EXPECT_EQ(strip->Parent(), root.get());
}

TEST_F(GameScreenChromeTest, AHostBearingTheRootNameIsTheRoot)
{
    // The host itself bears the root's name here. A search among its children alone would miss it
    // and nest a second root inside.
    auto host = AddNamed(world.Root(), "game-screen-root");
    const GameScreenParts parts = GameScreenChrome::Build(host.get(), nullptr);
    EXPECT_EQ(parts.Root, host);
    EXPECT_EQ(CountNamed(world.Root(), "game-screen-root"), 1);
}

TEST_F(GameScreenChromeTest, TheGamesAccentGoesOnTheRoot)
{
    GameScreenConfig config;
    config.Identity.AccentClass = "accent-rocket";
    const GameScreenParts accented = GameScreenChrome::Build(&world.Root(), &config);
    EXPECT_EQ(accented.Root->Classes(), (std::vector<std::string>{"game-screen", "accent-rocket"}));

    // A second panel is needed: the first already holds a root carrying the accent class, and
    // Build would find and reuse it.
    Testing::PanelWorld other;
    config.Identity.AccentClass = "";
    const GameScreenParts plain = GameScreenChrome::Build(&other.Root(), &config);
    EXPECT_EQ(plain.Root->Classes(), (std::vector<std::string>{"game-screen"}));
}

TEST_F(GameScreenChromeTest, ANullHostGivesEmptyParts)
{
    // A null host is not an error: the call returns a record of null pointers, which a caller can
    // tell by its Root.
    const GameScreenParts parts = GameScreenChrome::Build(nullptr, nullptr);
    EXPECT_EQ(parts.Root, nullptr);
    EXPECT_EQ(parts.Dock, nullptr);
    EXPECT_EQ(parts.Slip, nullptr);
}

} // namespace
} // namespace Casino::Client::Framework
