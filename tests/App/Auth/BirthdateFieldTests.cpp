/*
 * Tests the three-part date of birth field against a real panel: the fixture loads the shared
 * layout, builds one field over it and counts its edits. Tests write into the day, month and year
 * inputs and then look at where the focus went, what the parts now hold and what the field reports
 * as a whole. Focus is shared state here, since passing it on, committing and staying put all
 * depend on which input holds it when something changes.
 */
#include "App/Auth/BirthdateField.h"
#include "FieldTestKit.h"
#include "Platform/Core/ArgumentException.h"
#include "Platform/Ui/Controls/Label.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace Casino::App {
namespace {

using FieldKit::FieldWorld;
using Platform::Ui::TextField;

// Member order matters. The layout has to be in the panel before the field looks its parts up, and
// the edit watch needs a finished field. Destruction runs the other way, so the watch and the
// field go before the panel they hang on.
class BirthdateFieldTest : public ::testing::Test
{
protected:
    // Runs after every member is built, so the first update already sees the loaded layout.
    BirthdateFieldTest() { world.Advance(16); }

    TextField& Part(std::string_view part)
    {
        return world.Get<TextField>("input-birthdate-" + std::string(part));
    }
    // The player is typing into the part: it holds the focus.
    void TypeInto(std::string_view part, std::string text)
    {
        // Focus comes before the value: a part passes the focus on only if it holds it when the
        // value changes.
        Part(part).Focus();
        Part(part).SetValue(std::move(text));
    }

    FieldWorld world;
    Platform::Ui::Element& layout = world.Load(FieldKit::kBirthdateLayout);
    BirthdateField birthdate{&world.panel.Root()};
    int edits = 0;
    Platform::Subscription editWatch = birthdate.Edited.Subscribe([this] { ++edits; });
};

TEST(BirthdateFieldBuild, NeedsTheContainerAndAllThreeParts)
{
    // The panel is still empty, so the container lookup fails first and the error blames the root
    // argument, not a part's name.
    FieldWorld world;
    try {
        BirthdateField field(&world.panel.Root());
        ADD_FAILURE() << "built without its container";
    } catch (const Platform::ArgumentException& error) {
        EXPECT_EQ(error.ParamName(), "screenRoot");
    }
    // Only the month is left out. The container is now found, so the error moves from the root to
    // the missing part and names it.
    world.Load(R"(<VisualElement name="field-birthdate"><TextField name="input-birthdate-day"/>
                  <TextField name="input-birthdate-year"/></VisualElement>)");
    try {
        BirthdateField field(&world.panel.Root());
        ADD_FAILURE() << "built without a month";
    } catch (const Platform::ArgumentException& error) {
        EXPECT_EQ(error.ParamName(), "name");
        EXPECT_STREQ(error.what(), "field-birthdate has no input-birthdate-month. (Parameter 'name')");
    }
}

TEST_F(BirthdateFieldTest, APastedDayKeepsItsFirstTwoDigitsAndMovesOnToTheMonth)
{
    TypeInto("day", "12a3");
    EXPECT_EQ(Part("day").Value(), "12");
    EXPECT_TRUE(Part("month").HasFocus());
    // Cutting "12a3" down to "12" writes the input a second time, yet listeners hear of one edit.
    EXPECT_EQ(edits, 1);
}

TEST_F(BirthdateFieldTest, APastedYearKeepsItsDigitsAndNeverMovesOn)
{
    // The digits of "1990-07" are 199007; the first four stay. The year is the last part, so being
    // full leaves the focus where it is.
    TypeInto("year", "1990-07");
    EXPECT_EQ(Part("year").Value(), "1990");
    EXPECT_TRUE(Part("year").HasFocus());
}

TEST_F(BirthdateFieldTest, AnIncompletePartOrOneWithoutTheFocusStaysPut)
{
    TypeInto("day", "1");
    EXPECT_TRUE(Part("day").HasFocus()) << "one digit of two";
    world.Get<TextField>("elsewhere").Focus();
    Part("month").SetValue("07"); // filled in by the sheet, not typed
    EXPECT_TRUE(world.Get<TextField>("elsewhere").HasFocus());
    TypeInto("month", "x");
    EXPECT_EQ(Part("month").Value(), "") << "nothing but digits";
}

TEST_F(BirthdateFieldTest, APartTakenOutOfLayoutDoesNotPassTheFocusOn)
{
    Part("day").Focus();
    birthdate.SetVisible(false);
    // The update applies the hiding to the layout before the day is filled.
    world.Advance(16);
    // Asserted first, because a day that had lost the focus would make the last check pass for the
    // wrong reason.
    ASSERT_TRUE(Part("day").HasFocus()) << "hiding leaves the focus where it was";
    Part("day").SetValue("05");
    EXPECT_FALSE(Part("month").HasFocus());
}

TEST_F(BirthdateFieldTest, ValueIsTheWireFormOfCompleteParts)
{
    EXPECT_TRUE(birthdate.IsEmpty());
    EXPECT_EQ(birthdate.Value(), std::nullopt);
    TypeInto("day", "31");
    TypeInto("month", "2");
    EXPECT_FALSE(birthdate.IsEmpty());
    EXPECT_EQ(birthdate.Value(), std::nullopt) << "no year yet";
    TypeInto("year", "2001");
    // The single-digit month is padded to 02. 31 February still gets a value, since the field
    // checks the parts' form and leaves the calendar to a later rule, while month 13 below gives
    // none.
    EXPECT_EQ(birthdate.Value(), std::optional<std::string>("2001-02-31")) << "the rule judges the day";
    TypeInto("month", "13");
    EXPECT_EQ(birthdate.Value(), std::nullopt);
}

TEST_F(BirthdateFieldTest, AnErrorShowsWithoutAHaptic)
{
    birthdate.SetError("Enter your date of birth.");
    EXPECT_TRUE(birthdate.HasError());
    EXPECT_TRUE(world.Get("field-birthdate").HasClass(BirthdateField::ErrorClass));
    EXPECT_EQ(world.Get<Platform::Ui::Label>("error-birthdate").Text(), "Enter your date of birth.");
    // Unlike FormField, which plays one on entering the error state, this field records no haptic.
    EXPECT_TRUE(world.haptics.empty());
    birthdate.SetVisible(false);
    EXPECT_FALSE(birthdate.HasError()) << "hiding clears it";
    EXPECT_EQ(world.Get<Platform::Ui::Label>("error-birthdate").Text(), "");
}

TEST_F(BirthdateFieldTest, ReturnSubmitsFocusLeavingCommitsAndInteractableCoversAllParts)
{
    int submits = 0, commits = 0;
    const auto s = birthdate.Submitted.Subscribe([&] { ++submits; });
    const auto c = birthdate.Committed.Subscribe([&] { ++commits; });
    // The key event goes straight to the year, which need not hold the focus, and Return in that
    // part submits for the whole date.
    world.Press(Part("year"), Platform::Ui::KeyCode::Return);
    EXPECT_EQ(submits, 1);
    birthdate.Focus();
    EXPECT_TRUE(Part("day").HasFocus());
    // The day loses the focus here, but to another part of the same date, so the commit waits
    // until an input outside the container takes it.
    Part("month").Focus();
    EXPECT_EQ(commits, 0) << "moving between the parts is not leaving the date";
    world.Get<TextField>("elsewhere").Focus();
    EXPECT_EQ(commits, 1);

    birthdate.SetInteractable(false);
    for (const char* part : {"day", "month", "year"})
        EXPECT_FALSE(Part(part).EnabledSelf()) << part;
    EXPECT_TRUE(world.Get("field-birthdate").HasClass(BirthdateField::DisabledClass));
    birthdate.SetInteractable(true);
    EXPECT_TRUE(Part("year").EnabledSelf());
}

} // namespace
} // namespace Casino::App
