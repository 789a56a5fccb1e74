/*
 * Sends key, text and window actions through DispatchToUi into a real UiSystem and checks what
 * became of the focus, the field text and the submits. The fixture builds a fresh panel for each
 * test, keeps raw pointers to its controls and counts their signals. The key table puts the focus
 * on a control, dispatches one action, then reads focus and counters back. The rule it pins down
 * is that the focused control gets a key first, and the action's fallback navigation or submit
 * applies when the control leaves the key alone.
 */
#include "Platform/Desktop/InputDispatch.h"

#include "Platform/Ui/Controls/Button.h"
#include "Platform/Ui/Controls/TextField.h"
#include "Platform/Ui/Documents/UiSystem.h"
#include "Platform/Ui/Style/StyleSheet.h"

#include <gtest/gtest.h>

namespace Platform::Desktop {
namespace {

using Ui::KeyCode;
using Ui::NavigationDirection;

// Names the control a table row means; Element() turns it into the fixture's pointer, and None
// into null, which stands for no focus.
enum class Which
{
    None,
    First,
    Second,
    Button
};

// Two text fields side by side above a button; the page counts the navigation submits that
// reach it.
class InputDispatchTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        _ui.SetScreenSize({300, 400});
        _panel = _ui.CreatePanel();
        auto page = std::make_shared<Ui::Element>();
        page->AddStyleSheet(Ui::StyleSheet::Parse(
            ".fields { flex-direction: row; height: 40px; } .field { flex-grow: 1; } .go { height: 40px; }",
            "dispatch-test.css"));
        auto fields = std::make_shared<Ui::Element>();
        fields->AddClass("fields");
        auto first = std::make_shared<Ui::TextField>("abc");
        auto second = std::make_shared<Ui::TextField>("xyz");
        auto button = std::make_shared<Ui::Button>("Go");
        // The raw pointers are taken before the shared ones are moved into the tree, because the
        // moves leave these locals empty.
        _first = first.get();
        _second = second.get();
        _button = button.get();
        first->AddClass("field");
        second->AddClass("field");
        button->AddClass("go");
        fields->Add(std::move(first));
        fields->Add(std::move(second));
        page->Add(std::move(fields));
        page->Add(std::move(button));
        // The page is an ancestor of the fields and the button, so it sees a submit only if the
        // control below let it bubble.
        page->RegisterCallback<Ui::NavigationSubmitEvent>(
            [this](Ui::NavigationSubmitEvent&) { ++_pageSubmits; });
        _panel->Root().Add(std::move(page));
        _submits = _first->Submitted.Subscribe([this] { ++_fieldSubmits; });
        _clicks = _button->Clicked.Subscribe([this] { ++_buttonClicks; });
        // Updated once at time 0, after the tree and the subscriptions are complete, so each test
        // starts from a UI that has had its first update.
        _ui.Update(0);
    }

    Ui::Element* Element(Which which) const
    {
        switch (which) {
        case Which::First:
            return _first;
        case Which::Second:
            return _second;
        case Which::Button:
            return _button;
        case Which::None:
            break;
        }
        return nullptr;
    }

    Ui::UiSystem _ui;
    std::shared_ptr<Ui::Panel> _panel;
    Ui::TextField* _first = nullptr;
    Ui::TextField* _second = nullptr;
    Ui::Button* _button = nullptr;
    // Declared after _ui and _panel, so both subscriptions are destroyed before the panel and the
    // system.
    Platform::Subscription _submits;
    Platform::Subscription _clicks;
    int _fieldSubmits = 0;
    int _buttonClicks = 0;
    int _pageSubmits = 0;
};

// Builds the action by hand, without InputMapper, so a failure here points at the dispatch; the
// modifiers keep their defaults.
KeyAction Key(KeyCode code, NavigationDirection fallback = NavigationDirection::None, bool submit = false)
{
    KeyAction k;
    k.Key = code;
    k.FallbackNavigation = fallback;
    k.FallbackSubmit = submit;
    return k;
}

struct DispatchCase
{
    const char* Reason;
    Which FocusedBefore;
    KeyAction Action;
    Which FocusedAfter;
    int FieldSubmits;
    int ButtonClicks;
    int PageSubmits; // navigation submits that bubbled up to the page
};

TEST_F(InputDispatchTest, KeysEditOrNavigateTable)
{
    // The two Return rows show the split: a field consumes the key and counts 1, 0, 0, while on
    // the button the fallback submit clicks it and bubbles on to the page, 0, 1, 1.
    const DispatchCase cases[] = {
        {"a text field keeps Right for its caret, though a field lies to the right", Which::First,
         Key(KeyCode::Right, NavigationDirection::Right), Which::First, 0, 0, 0},
        {"and Left", Which::Second, Key(KeyCode::Left, NavigationDirection::Left), Which::Second, 0, 0, 0},
        {"Tab leaves a field for the next", Which::First, Key(KeyCode::Tab, NavigationDirection::Next),
         Which::Second, 0, 0, 0},
        {"Shift-Tab goes back", Which::Second, Key(KeyCode::Tab, NavigationDirection::Previous), Which::First,
         0, 0, 0},
        {"Down leaves a single-line field", Which::First, Key(KeyCode::Down, NavigationDirection::Down),
         Which::Button, 0, 0, 0},
        {"Return in a field is the field's submit only", Which::First,
         Key(KeyCode::Return, NavigationDirection::None, true), Which::First, 1, 0, 0},
        {"Return on a button submits it", Which::Button,
         Key(KeyCode::Return, NavigationDirection::None, true), Which::Button, 0, 1, 1},
        {"Right on a button navigates, to the field whose centre lies right of it", Which::Button,
         Key(KeyCode::Right, NavigationDirection::Right), Which::Second, 0, 0, 0},
        {"Tab with nothing focused focuses the first", Which::None,
         Key(KeyCode::Tab, NavigationDirection::Next), Which::First, 0, 0, 0},
    };
    for (const DispatchCase& c : cases) {
        SCOPED_TRACE(c.Reason);
        // The rows share one fixture, so the counts must start from zero for each.
        _fieldSubmits = _buttonClicks = _pageSubmits = 0;
        _panel->SetFocus(Element(c.FocusedBefore), true);
        // Without the right starting focus the checks below would blame the dispatch, so the test
        // stops here.
        ASSERT_EQ(_panel->FocusedElement(), Element(c.FocusedBefore));
        EXPECT_TRUE(DispatchToUi(c.Action, _ui));
        EXPECT_EQ(_panel->FocusedElement(), Element(c.FocusedAfter));
        EXPECT_EQ(_fieldSubmits, c.FieldSubmits);
        EXPECT_EQ(_buttonClicks, c.ButtonClicks);
        EXPECT_EQ(_pageSubmits, c.PageSubmits);
    }
}

TEST_F(InputDispatchTest, TextAndEditingKeysReachTheFocusedField)
{
    _panel->SetFocus(_first, true);
    EXPECT_TRUE(DispatchToUi(TextAction{"₹"}, _ui));
    EXPECT_EQ(_first->Value(), "abc₹");
    EXPECT_TRUE(DispatchToUi(Key(KeyCode::Left, NavigationDirection::Left), _ui));
    EXPECT_TRUE(DispatchToUi(Key(KeyCode::Backspace), _ui));
    // The rupee sign takes three bytes in UTF-8, so a caret that moved by one byte would land
    // inside it and the delete would break the text.
    EXPECT_EQ(_first->Value(), "ab₹") << "the caret moved left past the rupee sign, then deleted the c";
}

TEST_F(InputDispatchTest, WindowActionsAreNotTheUisToHandle)
{
    // The last entry is an empty action, which is refused like the window ones.
    for (const InputAction& action :
         {InputAction{BackAction{}}, InputAction{ResizeAction{}}, InputAction{FocusAction{false}},
          InputAction{QuitAction{}}, InputAction{}})
        EXPECT_FALSE(DispatchToUi(action, _ui)) << "variant " << action.index();
}

} // namespace
} // namespace Platform::Desktop
