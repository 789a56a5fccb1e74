/*
 * Tests the single-input form field and the keyboard helpers. The fixture puts a plain username
 * field and a password field with a reveal button in one panel; tests act on the named elements
 * and check both the field's own answers and the styles, labels and haptics it leaves behind. The
 * later tests build their own world, either because the field must fail to build or end early, or
 * because each row needs a fresh one. The last part runs keyboard profiles through a table and
 * checks white space removal on UTF-8 text.
 */
#include "App/Auth/FormField.h"
#include "App/Auth/Keyboards.h"
#include "FieldTestKit.h"
#include "Platform/Core/ArgumentException.h"
#include "Platform/Ui/Controls/Button.h"
#include "Platform/Ui/Controls/Label.h"
#include "TestNames.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <ostream>
#include <string>

namespace Casino::App {
namespace {

using FieldKit::FieldLayout;
using FieldKit::FieldWorld;
using Platform::Ui::Button;
using Platform::Ui::Display;
using Platform::Ui::Label;
using Platform::Ui::TextField;

// The layout member comes before both fields, because their constructors search the panel for the
// named elements. "elsewhere" belongs to neither field and is there to take the focus away.
class FormFieldTest : public ::testing::Test
{
protected:
    FormFieldTest() { world.Advance(16); }

    // The placeholder counts as shown while its own style sets no Display value. This reads the
    // style directly, not the computed result, so the answer is current without an update.
    bool PlaceholderShown(std::string_view name)
    {
        const auto* display = world.Get<Label>("placeholder-" + std::string(name))
                                  .Style()
                                  .Get(Platform::Ui::PropertyId::Display);
        return display == nullptr;
    }

    FieldWorld world;
    Platform::Ui::Element& layout = world.Load(FieldLayout("username") + FieldLayout("password", true) +
                                               "<TextField name=\"elsewhere\"/>");
    FormField username{&world.panel.Root(), "username"};
    FormField password{&world.panel.Root(), "password"};
    int edits = 0;
    Platform::Subscription editWatch = username.Edited.Subscribe([this] { ++edits; });
};

TEST(FormFieldBuild, RefusesALayoutWithoutTheFieldOrItsInput)
{
    FieldWorld world;
    // input-email exists here but is a Label, so a lookup by name alone would find it; the field
    // must also insist on the type.
    world.Load(R"(<VisualElement name="field-email"><Label name="input-email"/></VisualElement>)");
    Platform::Ui::Element* root = &world.panel.Root();
    // An empty name has its own exception type, apart from a name the layout doesn't contain.
    EXPECT_THROW(FormField(root, ""), Platform::ArgumentNullException);
    // Caught by hand to read the parameter and the message; ADD_FAILURE covers the case where
    // nothing is thrown.
    try {
        FormField field(root, "phone");
        ADD_FAILURE() << "built without its container";
    } catch (const Platform::ArgumentException& error) {
        EXPECT_EQ(error.ParamName(), "name");
        EXPECT_STREQ(error.what(), "The layout has no field named field-phone. (Parameter 'name')");
    }
    try {
        FormField field(root, "email");
        ADD_FAILURE() << "built with a label where the text field belongs";
    } catch (const Platform::ArgumentException& error) {
        EXPECT_STREQ(error.what(), "field-email has no input-email. (Parameter 'name')");
    }
    EXPECT_THROW(FormField(nullptr, "email"), Platform::ArgumentException);
}

// The markup puts both elements beside the input, so finding them inside it shows that the field
// moved them there when it was built. The placeholder ignores picking so that a tap on it reaches
// the input below, while the button has to stay reachable.
TEST_F(FormFieldTest, ThePlaceholderAndTheRevealButtonLieOverTheTypedText)
{
    auto& input = world.Get<TextField>("input-password");
    auto& placeholder = world.Get<Label>("placeholder-password");
    auto& reveal = world.Get<Button>("reveal-password");
    EXPECT_EQ(placeholder.Parent(), input.TextInputElement());
    EXPECT_EQ(reveal.Parent(), input.TextInputElement());
    EXPECT_EQ(placeholder.Picking(), Platform::Ui::PickingMode::Ignore);
    EXPECT_TRUE(reveal.Focusable());
}

TEST_F(FormFieldTest, AnEditRaisesEditedAndTheEmptyInputShowsThePlaceholder)
{
    ASSERT_TRUE(PlaceholderShown("username"));
    world.Type("input-username", "ana");
    EXPECT_EQ(edits, 1);
    EXPECT_FALSE(PlaceholderShown("username"));
    world.Type("input-username", "");
    // Emptying the input is an edit like any other, so the count goes up as the placeholder comes
    // back.
    EXPECT_EQ(edits, 2);
    EXPECT_TRUE(PlaceholderShown("username"));
    world.Get<TextField>("input-username").Focus();
    EXPECT_TRUE(PlaceholderShown("username")) << "focus alone does not hide it";
}

// Trimming depends on the field having been made a password, not on whether it is masked now. If
// it followed IsPassword, the same typed text would be sent as "secret" once revealed and with its
// spaces when hidden.
TEST_F(FormFieldTest, ValueTrimsATextButKeepsAPasswordAsTypedEvenWhileRevealed)
{
    password.Mask();
    world.Type("input-username", "  ana \t");
    world.Type("input-password", "  secret  ");
    EXPECT_EQ(username.Value(), "ana");
    EXPECT_EQ(password.Value(), "  secret  ");
    password.Unmask();
    EXPECT_FALSE(password.IsPassword());
    EXPECT_EQ(password.Value(), "  secret  ") << "revealing must not change what is sent";
    // Three spaces trim to nothing, and ValueOrNull reports that as no value; " x " trims to "x"
    // and is reported.
    world.Type("input-username", "   ");
    EXPECT_EQ(username.ValueOrNull(), std::nullopt);
    world.Type("input-username", " x ");
    EXPECT_EQ(username.ValueOrNull(), std::optional<std::string>("x"));
}

TEST_F(FormFieldTest, TheRevealButtonTogglesTheMaskAndItsLabel)
{
    password.Mask();
    auto& label = world.Get<Label>("reveal-password-label");
    EXPECT_TRUE(password.IsPassword());
    // The label names what the next tap will do, so it reads SHOW while the text is masked.
    EXPECT_EQ(label.Text(), "SHOW");
    world.Click(world.Get<Button>("reveal-password"));
    EXPECT_FALSE(password.IsPassword());
    EXPECT_EQ(label.Text(), "HIDE");
    world.Click(world.Get<Button>("reveal-password"));
    EXPECT_TRUE(password.IsPassword());
    EXPECT_EQ(label.Text(), "SHOW");
}

// Clear sets back everything a user may have left behind: the text, the error, the revealed state
// and the button's label. It raises no edit, so listeners don't take it for typing.
TEST_F(FormFieldTest, ClearEmptiesWithoutAnEditAndMasksARevealedPasswordAgain)
{
    password.Mask();
    int passwordEdits = 0;
    const auto watch = password.Edited.Subscribe([&] { ++passwordEdits; });
    world.Type("input-password", "secret");
    password.SetError("Wrong");
    password.Unmask();
    // Typing "secret" above already counted one edit; starting from zero leaves only what Clear
    // raises.
    passwordEdits = 0;

    password.Clear();
    EXPECT_EQ(world.Get<TextField>("input-password").Value(), "");
    EXPECT_EQ(passwordEdits, 0);
    EXPECT_TRUE(PlaceholderShown("password"));
    EXPECT_FALSE(password.HasError());
    EXPECT_TRUE(password.IsPassword());
    EXPECT_EQ(world.Get<Label>("reveal-password-label").Text(), "SHOW");
}

// The haptic belongs to the step from no error to error. A new message during an error stays
// silent, and an empty message ends the error, so the next one plays again: three messages, two
// haptics.
TEST_F(FormFieldTest, AnErrorPlaysTheErrorHapticOnlyWhenTheFieldEntersIt)
{
    auto& root = world.Get("field-username");
    username.SetError("Choose a username.");
    EXPECT_TRUE(username.HasError());
    EXPECT_TRUE(root.HasClass(FormField::ErrorClass));
    EXPECT_EQ(world.Get<Label>("error-username").Text(), "Choose a username.");
    EXPECT_EQ(world.haptics.size(), 1U);
    username.SetError("Usernames are 3\u201332 characters, using letters, numbers or underscores.");
    EXPECT_EQ(world.haptics.size(), 1U) << "already in error";
    username.SetError("");
    EXPECT_FALSE(username.HasError());
    EXPECT_FALSE(root.HasClass(FormField::ErrorClass));
    EXPECT_EQ(world.Get<Label>("error-username").Text(), "");
    username.SetError("Choose a username.");
    EXPECT_EQ(world.haptics.size(), 2U) << "cleared, then in error again";
    EXPECT_EQ(world.haptics.back(), (std::pair<int, int>{1, 2})) << "light, twice";
}

TEST_F(FormFieldTest, ReturnSubmitsAndFocusLeavingCommits)
{
    int submits = 0, commits = 0;
    const auto s = username.Submitted.Subscribe([&] { ++submits; });
    const auto c = username.Committed.Subscribe([&] { ++commits; });
    auto& input = world.Get<TextField>("input-username");
    // Another key first, to show that it is Return that submits and not just any key press.
    world.Press(input, Platform::Ui::KeyCode::Left);
    EXPECT_EQ(submits, 0);
    world.Press(input, Platform::Ui::KeyCode::Return);
    EXPECT_EQ(submits, 1);

    input.Focus();
    EXPECT_EQ(commits, 0);
    world.Get<TextField>("elsewhere").Focus();
    EXPECT_EQ(commits, 1);
    // The reveal button inside a field losing the focus is not the field's input losing it.
    password.Mask();
    int passwordCommits = 0;
    const auto p = password.Committed.Subscribe([&] { ++passwordCommits; });
    // The button sits inside the password's input element, so its loss of focus could be mistaken
    // for the input's own. The input never had the focus here, and no commit may follow.
    world.Get<Button>("reveal-password").Focus();
    world.Get<TextField>("elsewhere").Focus();
    EXPECT_EQ(passwordCommits, 0);
}

TEST_F(FormFieldTest, HidingTakesTheFieldOutOfLayoutAndClearsItsError)
{
    username.SetError("Choose a username.");
    username.SetVisible(false);
    // Computed display changes with an update, so each switch of visibility needs one before it is
    // checked.
    world.Advance(16);
    EXPECT_EQ(world.Get("field-username").Computed().Display, Display::None);
    EXPECT_FALSE(username.HasError());
    username.SetVisible(true);
    world.Advance(16);
    EXPECT_EQ(world.Get("field-username").Computed().Display, Display::Flex);
}

// The reveal button is disabled along with the input, so a password can't be shown while its field
// is out of use.
TEST_F(FormFieldTest, ANonInteractableFieldDisablesItsInputAndReveal)
{
    password.SetInteractable(false);
    EXPECT_FALSE(world.Get<TextField>("input-password").EnabledSelf());
    EXPECT_FALSE(world.Get<Button>("reveal-password").EnabledSelf());
    EXPECT_TRUE(world.Get("field-password").HasClass(FormField::DisabledClass));
    password.SetInteractable(true);
    EXPECT_TRUE(world.Get<TextField>("input-password").EnabledSelf());
    EXPECT_TRUE(world.Get<Button>("reveal-password").EnabledSelf());
    EXPECT_FALSE(world.Get("field-password").HasClass(FormField::DisabledClass));
}

// The field ends before its panel, and the input lives on in the panel. A handler still attached
// to that input would run on a destroyed field at the next edit or key press.
TEST(FormFieldLifetime, AFieldGoneFirstLeavesNoHandlerBehind)
{
    FieldWorld world;
    world.Load(FieldLayout("email"));
    int edits = 0;
    {
        FormField email(&world.panel.Root(), "email");
        const auto watch = email.Edited.Subscribe([&] { ++edits; });
        world.Type("input-email", "a");
    }
    // Both events reach an input with no field behind it, so the count stays at the one edit from
    // "a".
    world.Type("input-email", "ab");
    world.Press(world.Get<TextField>("input-email"), Platform::Ui::KeyCode::Return);
    EXPECT_EQ(edits, 1);
}

// One profile and the keyboard it must give. Why serves twice, as the source of the test's name
// and as the text printed for the row.
struct ProfileRow
{
    const char* Why;
    KeyboardProfile Profile;
    Platform::Ui::KeyboardType Expected;
    // GoogleTest finds this through the argument's type; without it a failing row would be printed
    // as raw bytes.
    friend void PrintTo(const ProfileRow& row, std::ostream* os) { *os << row.Why; }
};

class KeyboardsFor : public ::testing::TestWithParam<ProfileRow>
{
};

TEST_P(KeyboardsFor, SetTheProfilesKeyboardWithoutAutocorrection)
{
    FieldWorld world;
    world.Load(FieldLayout("amount"));
    FormField amount(&world.panel.Root(), "amount");
    // Two separate steps: the mapping on its own first, then Apply, which has to carry that answer
    // to the field's input and turn autocorrection off as well.
    EXPECT_EQ(Keyboards::TypeFor(GetParam().Profile), GetParam().Expected);
    Keyboards::Apply(&amount, GetParam().Profile);
    EXPECT_EQ(amount.Input().Keyboard(), GetParam().Expected);
    EXPECT_FALSE(amount.Input().AutoCorrection());
}

// The cast 42 matches none of the listed profiles and must fall back to the default keyboard, so
// an unexpected value still leaves the user something to type with.
INSTANTIATE_TEST_SUITE_P(
    Rows, KeyboardsFor,
    ::testing::Values(ProfileRow{"money", KeyboardProfile::Money, Platform::Ui::KeyboardType::Decimal},
                      ProfileRow{"digits", KeyboardProfile::Digits, Platform::Ui::KeyboardType::Numeric},
                      ProfileRow{"identifier", KeyboardProfile::Identifier,
                                 Platform::Ui::KeyboardType::Email},
                      ProfileRow{"address", KeyboardProfile::Address, Platform::Ui::KeyboardType::Email},
                      ProfileRow{"name", KeyboardProfile::Name, Platform::Ui::KeyboardType::Default},
                      ProfileRow{"a value outside the list", static_cast<KeyboardProfile>(42),
                                 Platform::Ui::KeyboardType::Default}),
    TestNames::From(&ProfileRow::Why));

TEST(Keyboards, StripWhitespaceDropsEveryKindOfSpaceAndKeepsTheRest)
{
    EXPECT_EQ(Keyboards::StripWhitespace(" UTR 1234\t5678\n"), "UTR12345678");
    // The literals are split because a hex escape takes in every hex digit after it: joined up,
    // \xA0 followed by b would be read as one longer escape. These spaces take two or three bytes
    // each, and all of a space's bytes must go together.
    EXPECT_EQ(Keyboards::StripWhitespace("a\xC2\xA0"
                                         "b\xE3\x80\x80"
                                         "c\xE2\x80\xA8"
                                         "d"),
              "abcd")
        << "no-break, ideographic and line separator spaces";
    // Characters of four and two bytes come through whole; only the plain space between them is
    // dropped.
    EXPECT_EQ(Keyboards::StripWhitespace("\xF0\x9F\x8E\xB0 \xD9\x85\xD8\xB1"),
              "\xF0\x9F\x8E\xB0\xD9\x85\xD8\xB1");
    EXPECT_EQ(Keyboards::StripWhitespace(""), "");
    // The byte 0x01 is a control character that isn't white space. Tab and line feed are control
    // characters too, but count as white space and are dropped above.
    EXPECT_EQ(Keyboards::StripWhitespace("a\x01"
                                         "b"),
              "a\x01"
              "b")
        << "control characters are not spaces";
}

} // namespace
} // namespace Casino::App
