/*
 * Moves focus by direct calls, presses and keyboard navigation, and checks which element ends up
 * with it and which events told of the change. Most tests use a 2x2 grid of focusable cells whose
 * handlers record each focus-in and focus-out with the related element and the source. The panel
 * holds the focused element, while the system turns pointer and navigation input into focus
 * changes and routes keys to the panel that has the focus. Layout rectangles are set by hand, so
 * directional moves have known geometry.
 */
#include "Platform/Ui/Events/EventTestSupport.h"
#include "TestNames.h"

#include "Platform/Ui/Documents/Panel.h"
#include "Platform/Ui/Documents/UiSystem.h"
#include "Platform/Ui/Events/FocusNavigator.h"
#include "Platform/Ui/Tree/Element.h"

#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <string>
#include <vector>

using namespace Platform::Ui;
using namespace Platform::Ui::Testing;

namespace {

// The state is a set of flags, so the Focus bit is masked out first; comparing the whole value
// would fail as soon as another state is set too.
bool HasFocusState(const Element& e)
{
    return (e.PseudoStates() & PseudoState::Focus) == PseudoState::Focus;
}

// One focus event as the tests see it. related is the name of the other element in the move, or
// "-" when there is none. The defaulted comparison lets whole traces be compared in one step.
struct FocusRecord
{
    std::string what;
    std::string related;
    bool fromKeyboard;
    friend bool operator==(const FocusRecord&, const FocusRecord&) = default;
};

// Lets googletest print a differing trace in readable form, for example "out one(two, keyboard)".
std::ostream& operator<<(std::ostream& os, const FocusRecord& r)
{
    return os << r.what << "(" << r.related << (r.fromKeyboard ? ", keyboard" : "") << ")";
}

// A 2x2 grid of focusable cells, laid out row by row, plus a plain element.
//   one (0,0)   two (100,0)
//   three (0,100) four (100,100)
struct GridWorld
{
    // Must stay ahead of panel, whose initialiser calls into it.
    UiSystem system;
    std::shared_ptr<Panel> panel = system.CreatePanel();
    std::vector<std::shared_ptr<Element>> cells;
    std::shared_ptr<Element> plain;
    std::vector<FocusRecord> trace;

    GridWorld()
    {
        system.SetScreenSize({400, 800});
        panel->Root().SetLayout({0, 0, 400, 800});
        const char* names[] = {"one", "two", "three", "four"};
        for (int i = 0; i < 4; ++i) {
            // The column is i % 2 and the row i / 2, so index 3 lands at (100, 100). Cells are 90
            // wide and 90 high in steps of 100, which leaves a gap of 10 between neighbours.
            auto cell = AddLaidOut(panel->Root(), names[i], {float(i % 2) * 100, float(i / 2) * 100, 90, 90});
            cell->SetFocusable(true);
            // The handler holds a raw pointer because a shared one, stored in the element's own
            // callback, would keep the element alive through itself. The captured this means the
            // world must not be moved.
            cell->RegisterCallback<FocusInEvent>([this, e = cell.get()](FocusInEvent& ev) {
                trace.push_back({"in " + e->Name(), NameOf(ev.RelatedTarget), ev.FromKeyboard});
            });
            cell->RegisterCallback<FocusOutEvent>([this, e = cell.get()](FocusOutEvent& ev) {
                trace.push_back({"out " + e->Name(), NameOf(ev.RelatedTarget), ev.FromKeyboard});
            });
            cells.push_back(cell);
        }
        plain = AddLaidOut(panel->Root(), "plain", {0, 300, 90, 90});
    }
    Element* Focused() const { return panel->FocusedElement(); }
};

TEST(Focus, MovingFocusSendsOutThenInWithTheRelatedTargetAndTheSource)
{
    GridWorld world;
    world.cells[0]->Focus();
    world.panel->SetFocus(world.cells[1].get(), true);
    world.cells[1]->Blur();
    // In an out event the related element is the one gaining focus, in an in event the one losing
    // it. The keyboard flag passed to SetFocus reaches both events of that move and does not carry
    // over to Blur.
    const std::vector<FocusRecord> expected{
        {"in one", "-", false}, {"out one", "two", true}, {"in two", "one", true}, {"out two", "-", false}};
    EXPECT_EQ(world.trace, expected);
    EXPECT_EQ(world.Focused(), nullptr);
}

TEST(Focus, TheFocusPseudoStateFollowsTheFocus)
{
    GridWorld world;
    world.cells[0]->Focus();
    EXPECT_TRUE(HasFocusState(*world.cells[0]));
    EXPECT_TRUE(world.cells[0]->HasFocus());
    world.cells[2]->Focus();
    EXPECT_FALSE(HasFocusState(*world.cells[0]));
    EXPECT_TRUE(HasFocusState(*world.cells[2]));
}

TEST(Focus, ElementsThatCannotTakeFocusAreRefused)
{
    GridWorld world;
    world.cells[0]->Focus();
    world.plain->Focus(); // not focusable
    // A refused request leaves the focus where it was and does not clear it.
    EXPECT_EQ(world.Focused(), world.cells[0].get());
    world.cells[1]->SetEnabled(false);
    world.cells[1]->Focus();
    EXPECT_EQ(world.Focused(), world.cells[0].get());
    auto detached = std::make_shared<Element>();
    detached->SetFocusable(true);
    // This element is focusable but not in the panel, so being focusable is not enough.
    world.panel->SetFocus(detached.get());
    EXPECT_EQ(world.Focused(), world.cells[0].get());
}

TEST(Focus, AFocusOutHandlerThatMovesFocusElsewhereWins)
{
    GridWorld world;
    world.cells[0]->Focus();
    // Runs in the middle of the move from one to two and starts a move of its own to four. The
    // outer move must notice this when it resumes and not put the focus on two after all.
    world.cells[0]->RegisterCallback<FocusOutEvent>([&](FocusOutEvent&) { world.cells[3]->Focus(); });
    world.cells[1]->Focus();
    EXPECT_EQ(world.Focused(), world.cells[3].get());
    EXPECT_TRUE(HasFocusState(*world.cells[3]));
    EXPECT_FALSE(HasFocusState(*world.cells[1]));
}

TEST(Focus, APressFocusesTheNearestFocusableAncestorAndAPressElsewhereBlurs)
{
    GridWorld world;
    // Offset from four's corner at (100, 100), it covers 110 to 130 both ways, so the press at
    // (115, 115) lands on it. It is not focusable itself, and the focus goes to four.
    auto inside = AddLaidOut(*world.cells[3], "inside", {10, 10, 20, 20});
    world.system.PointerDown({115, 115}, 0, 0, PointerKind::Touch);
    world.system.PointerUp({115, 115}, 0, 0, PointerKind::Touch);
    EXPECT_EQ(world.Focused(), world.cells[3].get());
    world.system.PointerDown({10, 310}, 0, 0, PointerKind::Touch); // the plain element
    EXPECT_EQ(world.Focused(), nullptr);
    // Presses are not marked as keyboard. The blur has no related element, because the plain
    // element does not take the focus.
    const std::vector<FocusRecord> expected{{"in four", "-", false}, {"out four", "-", false}};
    EXPECT_EQ(world.trace, expected);
}

TEST(Focus, DetachingTheFocusedElementClearsTheFocus)
{
    GridWorld world;
    world.cells[2]->Focus();
    world.panel->Root().Remove(*world.cells[2]);
    EXPECT_EQ(world.Focused(), nullptr);
    // The cells vector still owns the removed element, so its state can be read after it has left
    // the panel.
    EXPECT_FALSE(HasFocusState(*world.cells[2]));
}

struct NavigationCase
{
    const char* why;
    int start; // -1: nothing focused
    NavigationDirection direction;
    // Name of the cell that must have the focus afterwards; for a move that finds nothing this is
    // the starting cell.
    std::string expected;
    friend void PrintTo(const NavigationCase& c, std::ostream* os) { *os << c.why; }
};

class Navigation : public ::testing::TestWithParam<NavigationCase>
{
};

TEST_P(Navigation, MovesFocusFromTheKeyboard)
{
    const NavigationCase& row = GetParam();
    GridWorld world;
    if (row.start >= 0) world.cells[static_cast<std::size_t>(row.start)]->Focus();
    // Drops the record left by the Focus call above, which has no keyboard flag, so that only
    // events from Navigate are judged.
    world.trace.clear();
    world.system.Navigate(row.direction);
    EXPECT_EQ(NameOf(world.Focused()), row.expected) << row.why;
    // The source is checked only if the focus really moved. A move right from two stays on two and
    // need not send any event.
    if (NameOf(world.Focused()) != (row.start >= 0 ? world.cells[std::size_t(row.start)]->Name() : "-")) {
        ASSERT_FALSE(world.trace.empty());
        EXPECT_TRUE(world.trace.back().fromKeyboard);
    }
}

// Rows are chosen to tell geometry from tree order: down from one gives three, where tree order
// would give two, and up from four gives two, where tree order would give three. Next and Previous
// wrap at the ends; directions do not.
INSTANTIATE_TEST_SUITE_P(
    Events, Navigation,
    ::testing::Values(
        NavigationCase{"next follows tree order", 0, NavigationDirection::Next, "two"},
        NavigationCase{"next wraps around", 3, NavigationDirection::Next, "one"},
        NavigationCase{"previous wraps around", 0, NavigationDirection::Previous, "four"},
        NavigationCase{"next with nothing focused takes the first", -1, NavigationDirection::Next, "one"},
        NavigationCase{"previous with nothing focused takes the last", -1, NavigationDirection::Previous,
                       "four"},
        NavigationCase{"right goes to the neighbour on the row", 0, NavigationDirection::Right, "two"},
        NavigationCase{"down goes to the cell below, not the next in tree order", 0,
                       NavigationDirection::Down, "three"},
        NavigationCase{"up from the bottom row", 3, NavigationDirection::Up, "two"},
        NavigationCase{"left from the right column", 3, NavigationDirection::Left, "three"},
        NavigationCase{"nothing further that way: focus stays", 1, NavigationDirection::Right, "two"}),
    TestNames::From(&NavigationCase::why));

TEST(NavigationEvents, NavigationMoveIsRaisedFirstAndCanKeepTheFocus)
{
    GridWorld world;
    world.cells[0]->Focus();
    std::vector<NavigationDirection> seen;
    bool keep = false;
    // On the focused cell, which is where the navigation event arrives. After the second move the
    // focus is on two, so this handler sees both requests and no more.
    world.cells[0]->RegisterCallback<NavigationMoveEvent>([&](NavigationMoveEvent& e) {
        seen.push_back(e.Direction);
        if (keep) e.PreventDefault();
    });
    keep = true;
    world.system.Navigate(NavigationDirection::Right);
    EXPECT_EQ(world.Focused(), world.cells[0].get()) << "a handler that prevents the default keeps the focus";
    keep = false;
    world.system.Navigate(NavigationDirection::Right);
    EXPECT_EQ(world.Focused(), world.cells[1].get());
    // Two entries: the event was raised for the prevented move as well as for the one that went
    // through.
    EXPECT_EQ(seen,
              (std::vector<NavigationDirection>{NavigationDirection::Right, NavigationDirection::Right}));
}

TEST(NavigationEvents, HiddenAndDisabledElementsAreSkipped)
{
    GridWorld world;
    world.cells[1]->SetEnabled(false);
    // Written straight into the computed style, so no style sheet or style pass is needed to hide
    // the cell. With two disabled and three hidden, next from one arrives at four.
    world.cells[2]->MutableComputed().Display = Display::None;
    world.cells[0]->Focus();
    world.system.Navigate(NavigationDirection::Next);
    EXPECT_EQ(world.Focused(), world.cells[3].get());
}

TEST(NavigationEvents, WithoutLayoutTheDirectionsFollowTreeOrder)
{
    GridWorld world;
    // With undefined sizes there is no geometry to compare. Down from one therefore goes to two,
    // the next in tree order, where the laid-out grid gives three.
    for (auto& cell : world.cells)
        cell->SetLayout({0, 0, kUndefined, kUndefined});
    world.cells[0]->Focus();
    world.system.Navigate(NavigationDirection::Down);
    EXPECT_EQ(world.Focused(), world.cells[1].get());
    world.system.Navigate(NavigationDirection::Up);
    EXPECT_EQ(world.Focused(), world.cells[0].get());
    // Already at the first cell, so this stays put, whereas Previous from here would wrap to four.
    world.system.Navigate(NavigationDirection::Up);
    EXPECT_EQ(world.Focused(), world.cells[0].get()) << "no wrapping by direction";
}

TEST(KeyRouting, KeysAndSubmitGoToTheFocusedElementOfTheFocusedPanel)
{
    GridWorld world;
    // A second panel above the grid's. It holds no focusable element, so it can get keys through
    // its root only while no panel has a focused element.
    auto top = world.system.CreatePanel(5);
    top->Root().SetLayout({0, 0, 400, 800});
    std::vector<std::string> trace;
    world.cells[1]->RegisterCallback<KeyDownEvent>(
        [&](KeyDownEvent& e) { trace.push_back("two:" + e.Text); });
    world.cells[1]->RegisterCallback<NavigationSubmitEvent>(
        [&](NavigationSubmitEvent&) { trace.push_back("two:submit"); });
    top->Root().RegisterCallback<KeyDownEvent>([&](KeyDownEvent& e) { trace.push_back("top:" + e.Text); });
    world.system.TextInput("x"); // nothing focused anywhere: the top panel's root
    world.cells[1]->Focus();
    world.system.TextInput("y"); // the lower panel holds the focus
    world.system.Submit();
    // Text input arrives as a key-down event carrying the text. The missing "top:y" shows that the
    // focus in the lower panel outweighs the stacking order.
    EXPECT_EQ(trace, (std::vector<std::string>{"top:x", "two:y", "two:submit"}));
}

TEST(KeyRouting, DispatchKeyReportsWhetherAnElementTookTheKey)
{
    GridWorld world;
    KeyDownEvent unfocused;
    unfocused.Key = KeyCode::Escape;
    // Nothing is focused and nothing listens, so the key is reported as not taken and the caller
    // may use it for something else.
    EXPECT_FALSE(world.panel->DispatchKey(unfocused));
    world.panel->Root().RegisterCallback<KeyDownEvent>([](KeyDownEvent& e) { e.StopPropagation(); });
    KeyDownEvent handled;
    handled.Key = KeyCode::Escape;
    EXPECT_TRUE(world.panel->DispatchKey(handled)) << "a handler on the root that stops it takes it";
    world.cells[0]->Focus();
    KeyDownEvent focused;
    // The cell has no key handler of its own; with an element focused the key counts as taken.
    EXPECT_TRUE(world.panel->DispatchKey(focused));
}

} // namespace
