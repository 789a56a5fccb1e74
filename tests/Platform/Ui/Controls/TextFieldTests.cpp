/*
 * Drives a text field through key and press events sent to its panel, then checks its value,
 * caret, shown text, events and painting. FieldWorld supplies a focused field and records what it
 * raises; the Editing suite replays a table of key steps on it, and the single tests cover
 * notification, masking, vetoed keys, focus and the painted caret. Keys reach the field through
 * panel focus, so a test that needs an unfocused field must call Blur first. Caret positions and
 * the length limit count UTF-16 units, not the bytes of the std::string.
 */
#include "Platform/Ui/Events/EventTestSupport.h"
#include "TestNames.h"

#include "Platform/Ui/Controls/TextField.h"
#include "Platform/Ui/Documents/Panel.h"
#include "Platform/Ui/Layout/ITextMeasurer.h"
#include "Platform/Ui/Tree/MeshGenerationContext.h"

#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <string>
#include <vector>

using namespace Platform::Ui;
using namespace Platform::Ui::Testing;

namespace {

// The change callback and the submit subscription both capture this, so a FieldWorld must stay
// where it was built and not be copied or moved. Member order matters too: onSubmit is initialised
// from field, and both rely on the panel of the PanelWorld base, which is constructed before them.
struct FieldWorld : PanelWorld
{
    std::shared_ptr<TextField> field = AddLaidOut<TextField>(Root(), "field", {0, 0, 200, 40});
    std::vector<std::pair<std::string, std::string>> changes;
    int submitted = 0;
    Platform::Subscription onSubmit = field->Submitted.Subscribe([this] { ++submitted; });

    FieldWorld()
    {
        field->RegisterCallback<ChangeStringEvent>(
            [this](ChangeStringEvent& e) { changes.emplace_back(e.PreviousValue, e.NewValue); });
        // Without focus the dispatched keys would not reach the field, and the typing tests would
        // see no edits.
        field->Focus();
    }
    // Sends the key through the panel instead of calling the field, so focus and registered key
    // handlers take part as they do for real input.
    void Key(KeyCode key, std::string text = {})
    {
        KeyDownEvent event;
        event.Key = key;
        event.Text = std::move(text);
        panel.DispatchKey(event);
    }
    // The whole string travels in one event, so typing "3456" is a single insertion and raises at
    // most one change, not four.
    void Type(std::string text) { Key(KeyCode::Character, std::move(text)); }
};

struct Step
{
    KeyCode key;
    std::string text;
};

struct EditCase
{
    const char* why;
    std::string initial;
    int maxLength;
    std::vector<Step> steps;
    std::string expected;
    // For example, "x😀" has its end at 3, because the emoji takes two units, while "a€" ends at 2
    // although it is four bytes long in UTF-8.
    std::size_t caret; // UTF-16 units
    // GoogleTest finds this by argument-dependent lookup and prints the sentence for a failing row
    // instead of the raw bytes of the struct.
    friend void PrintTo(const EditCase& c, std::ostream* os) { *os << c.why; }
};

class Editing : public ::testing::TestWithParam<EditCase>
{
};

TEST_P(Editing, KeysEditAtTheCaret)
{
    const EditCase& row = GetParam();
    FieldWorld world;
    // The value goes in before the limit, so the row with "123456" and a limit of 4 starts with a
    // field that is already too long.
    world.field->SetValueWithoutNotify(row.initial);
    world.field->SetMaxLength(row.maxLength);
    for (const Step& s : row.steps)
        world.Key(s.key, s.text);
    EXPECT_EQ(world.field->Value(), row.expected) << row.why;
    EXPECT_EQ(world.field->CaretIndex(), row.caret) << row.why;
    // The field is not a password field in these rows, so the shown text must equal the value.
    EXPECT_EQ(world.field->DisplayText(), row.expected);
}

constexpr int kNone = TextField::kNoMaxLength;

// Some rows traced: in "a€b", Home and Right put the caret at 1, and Delete takes out the whole
// "€", leaving "ab" with the caret still at 1. With "12" and a limit of 4 there is room for two
// units, so "3456" is cut to "34". With "abc" and a limit of 4 one unit is free, too few for the
// emoji, which is left out whole instead of being split into half a surrogate pair.
INSTANTIATE_TEST_SUITE_P(
    Controls, Editing,
    ::testing::Values(
        EditCase{"typing appends at the caret, which starts at the end",
                 "ab",
                 kNone,
                 {{KeyCode::Character, "c"}},
                 "abc",
                 3},
        EditCase{"insert in the middle after moving left",
                 "ac",
                 kNone,
                 {{KeyCode::Left, ""}, {KeyCode::Character, "b"}},
                 "abc",
                 2},
        EditCase{"home then type inserts at the start",
                 "bc",
                 kNone,
                 {{KeyCode::Home, ""}, {KeyCode::Character, "a"}},
                 "abc",
                 1},
        EditCase{
            "backspace removes a whole multibyte character", "a€", kNone, {{KeyCode::Backspace, ""}}, "a", 1},
        EditCase{"backspace removes an emoji (a surrogate pair) whole",
                 "x😀",
                 kNone,
                 {{KeyCode::Backspace, ""}},
                 "x",
                 1},
        EditCase{"left steps over a multibyte character, then backspace removes the one before",
                 "é₹",
                 kNone,
                 {{KeyCode::Left, ""}, {KeyCode::Backspace, ""}},
                 "₹",
                 0},
        EditCase{"delete removes the character after the caret",
                 "a€b",
                 kNone,
                 {{KeyCode::Home, ""}, {KeyCode::Right, ""}, {KeyCode::Delete, ""}},
                 "ab",
                 1},
        EditCase{"backspace at the start and delete at the end change nothing",
                 "ab",
                 kNone,
                 {{KeyCode::Delete, ""}, {KeyCode::Home, ""}, {KeyCode::Backspace, ""}},
                 "ab",
                 0},
        EditCase{"right and end stop at the end",
                 "ab",
                 kNone,
                 {{KeyCode::Right, ""}, {KeyCode::End, ""}},
                 "ab",
                 2},
        EditCase{"control characters in typed text are dropped",
                 "",
                 kNone,
                 {{KeyCode::Character, "a\tb\nc"}},
                 "abc",
                 3},
        EditCase{"max length cuts typed text", "12", 4, {{KeyCode::Character, "3456"}}, "1234", 4},
        EditCase{"max length counts UTF-16 units: an emoji needs two",
                 "abc",
                 4,
                 {{KeyCode::Character, "😀"}},
                 "abc",
                 3},
        EditCase{"a full field takes nothing", "1234", 4, {{KeyCode::Character, "5"}}, "1234", 4},
        EditCase{"a value set longer than max length stays, but typing adds nothing",
                 "123456",
                 4,
                 {{KeyCode::Character, "7"}, {KeyCode::Backspace, ""}},
                 "12345",
                 5}),
    TestNames::From(&EditCase::why));

TEST(TextField, TypingAndSetValueNotifyButSetValueWithoutNotifyDoesNot)
{
    FieldWorld world;
    world.Type("a");
    world.field->SetValue("ab");
    world.field->SetValue("ab"); // unchanged
    // Raises no event, yet it becomes the previous value of the next one, hence {"quiet", "quie"}
    // below. It also leaves the caret at the end, since the Backspace that follows removes the
    // "t".
    world.field->SetValueWithoutNotify("quiet");
    world.Key(KeyCode::Backspace);
    const std::vector<std::pair<std::string, std::string>> expected{
        {"", "a"}, {"a", "ab"}, {"quiet", "quie"}};
    EXPECT_EQ(world.changes, expected);
}

TEST(TextField, AChangeHandlerMayRewriteTheValueQuietly)
{
    FieldWorld world;
    // Runs while the edit is being announced. "1a2" is rewritten to "12", and the next key must
    // land behind the "2" to give "123", so the caret has to follow the shortened value.
    world.field->RegisterCallback<ChangeStringEvent>([&](ChangeStringEvent& e) {
        std::string digits;
        // Walking bytes is enough here, since no byte of a multibyte UTF-8 character falls in the
        // range '0' to '9'; such characters are dropped whole.
        for (char c : e.NewValue)
            if (c >= '0' && c <= '9') digits += c;
        // The quiet setter keeps this handler from being called again by its own rewrite.
        if (digits != e.NewValue) world.field->SetValueWithoutNotify(digits);
    });
    world.Type("1a2");
    world.Type("3");
    EXPECT_EQ(world.field->Value(), "123");
    EXPECT_EQ(world.field->CaretIndex(), 3u);
}

TEST(TextField, APasswordFieldShowsOneMaskPerCharacter)
{
    FieldWorld world;
    world.field->SetValue("p€😀");
    world.field->SetIsPasswordField(true);
    // The value has three characters but four UTF-16 units and eight UTF-8 bytes, so three masks
    // show that characters are what is counted.
    EXPECT_EQ(world.field->DisplayText(), "***");
    // Stops the test here on null, because the next check dereferences the pointer.
    ASSERT_NE(world.field->TextInputElement()->MeasuredText(), nullptr);
    EXPECT_EQ(*world.field->TextInputElement()->MeasuredText(), "***")
        << "the masked text is what is measured";
    world.field->SetMaskChar(U'•');
    EXPECT_EQ(world.field->DisplayText(), "•••");
    world.Type("x");
    // Masking affects the shown text alone; the value keeps the real characters, and edits apply
    // to them.
    EXPECT_EQ(world.field->Value(), "p€😀x");
    EXPECT_EQ(world.field->DisplayText(), "••••");
    world.field->SetIsPasswordField(false);
    EXPECT_EQ(world.field->DisplayText(), "p€😀x");
}

TEST(TextField, ReturnRaisesSubmittedWithoutEditing)
{
    FieldWorld world;
    world.field->SetValue("42");
    // SetValue has just recorded a change of its own, which would hide whether Return adds one.
    world.changes.clear();
    // The event carries a carriage return as its text, so the unchanged value also shows that this
    // text is not inserted.
    world.Key(KeyCode::Return, "\r");
    EXPECT_EQ(world.submitted, 1);
    EXPECT_EQ(world.field->Value(), "42");
    EXPECT_TRUE(world.changes.empty());
}

TEST(TextField, AKeyHandlerThatPreventsTheDefaultStopsTheEdit)
{
    FieldWorld world;
    // The handler sees the key before the field acts on it. Return is matched by key and "x" by
    // text, and PreventDefault alone is enough to stop the "x". The final "y" shows that a veto
    // lasts for one event and does not disable the field.
    world.field->RegisterCallback<KeyDownEvent>([](KeyDownEvent& e) {
        if (e.Key == KeyCode::Return) {
            e.StopPropagation();
            e.PreventDefault();
        }
        if (e.Text == "x") e.PreventDefault();
    });
    world.Type("x");
    world.Key(KeyCode::Return);
    world.Type("y");
    EXPECT_EQ(world.field->Value(), "y");
    EXPECT_EQ(world.submitted, 0);
}

TEST(TextField, TheCaretShowsOnlyWhileFocusedAndTheInnerAreaMirrorsFocus)
{
    FieldWorld world;
    TextInput& input = *world.field->TextInputElement();
    const auto inputFocused = [&] {
        // Tests the one bit, because other pseudo states may be set at the same time.
        return (input.PseudoStates() & PseudoState::Focus) == PseudoState::Focus;
    };
    EXPECT_TRUE(world.field->CaretVisible());
    EXPECT_TRUE(inputFocused());
    world.field->Blur();
    EXPECT_FALSE(world.field->CaretVisible());
    EXPECT_FALSE(inputFocused());
    world.Type("z");
    EXPECT_EQ(world.field->Value(), "") << "keys do not reach a field without focus";
}

TEST(TextField, StructureSettingsAndAPressFocusThroughTheInnerArea)
{
    FieldWorld world;
    // FieldWorld has focused the field already; without this the last check would pass even if the
    // press did nothing.
    world.field->Blur();
    TextInput* input = world.field->TextInputElement();
    ASSERT_NE(input, nullptr);
    EXPECT_EQ(world.field->TypeName(), "TextField");
    EXPECT_EQ(input->TypeName(), "TextInput");
    EXPECT_TRUE(input->HasClass("text-field__input"));
    EXPECT_EQ(input->Parent(), world.field.get());
    // Gives the inner area a rectangle that contains the press at {50, 20} below, as the test runs
    // no panel update to lay it out.
    input->SetLayout({0, 0, 200, 40});
    auto extra = std::make_shared<Element>();
    input->Add(extra);
    EXPECT_EQ(extra->Parent(), input) << "the inner area accepts extra children";
    world.field->SetKeyboard(KeyboardType::Decimal);
    world.field->SetAutoCorrection(false);
    EXPECT_EQ(world.field->Keyboard(), KeyboardType::Decimal);
    EXPECT_FALSE(world.field->AutoCorrection());
    Down(world.panel, {50, 20});
    EXPECT_TRUE(world.field->HasFocus()) << "a press on the inner area focuses the field";
}

TEST(TextField, TheCaretIsPaintedAtTheCaretOnlyWhileFocused)
{
    FieldWorld world;
    TextInput& input = *world.field->TextInputElement();
    input.SetLayout({0, 0, 200, 40});
    input.MutableComputed().PaddingLeft = Length::Px(5);
    world.field->SetValue("abc");
    world.Key(KeyCode::Left);
    // The expected positions are built from the measurer's own constants, so they follow the font
    // size instead of being fixed pixel numbers.
    const float advance = input.Computed().FontSize * ApproximateTextMeasurer::kAdvanceEm;
    const float lineHeight = input.Computed().FontSize * ApproximateTextMeasurer::kLineEm;
    // Each call fills a new list, so commands from an earlier paint cannot be counted again.
    const auto paint = [&] {
        DrawList list;
        MeshGenerationContext context(input, list);
        input.RunPaintCallbacks(context);
        return list;
    };
    const DrawList focused = paint();
    // The single command is the caret stroke. Its path has two points with the same x, one line
    // height apart, which makes a vertical line.
    ASSERT_EQ(focused.Commands.size(), 1u);
    const DrawCommand& caret = focused.Commands[0];
    EXPECT_EQ(caret.Kind, DrawKind::Stroke);
    ASSERT_EQ(caret.Path.size(), 2u);
    const float x = 5 + 2 * advance; // the padding, then "ab" before the caret
    EXPECT_FLOAT_EQ(caret.Path[0].P0.X, x);
    EXPECT_FLOAT_EQ(caret.Path[1].P0.X, x);
    EXPECT_FLOAT_EQ(caret.Path[1].P0.Y - caret.Path[0].P0.Y, lineHeight);

    world.field->SetIsPasswordField(true);
    world.field->SetMaskChar(U'•');
    // With the caret behind the first mask, x is the padding of 5 plus one advance.
    world.field->SetCaretIndex(1);
    const DrawList masked = paint();
    ASSERT_EQ(masked.Commands.size(), 1u);
    EXPECT_FLOAT_EQ(masked.Commands[0].Path[0].P0.X, 5 + advance) << "measured over the masked text";

    world.field->Blur();
    EXPECT_TRUE(paint().Commands.empty());
}

} // namespace
