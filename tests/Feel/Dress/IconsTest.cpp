/*
 * Covers the mapping from text marks to drawn icons and the binding that puts an icon on an
 * element. Text goes through Write, which either binds an icon and empties the label or stores the
 * text and removes any icon; Paint and Clear do the same work without text. The drawing takes its
 * size and ink from the resolved style, so tests call Update before they record. Expected
 * coordinates follow from an icon square centred in the element's box.
 */
#include "DressTestKit.h"

#include "Feel/Dress/GameIcons.h"

#include "Platform/Ui/Controls/Label.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace Casino::Client::Feel {
namespace {

using DressKit::CountKind;
using DressKit::PathPoints;
using DressKit::Record;
using Platform::Ui::DrawKind;
using Platform::Ui::Element;
using Platform::Ui::Label;
using Platform::Ui::PropertyId;

// Boxes differ from the 24px font on purpose, so a result shows whether the size came from the
// font or from the box. The unsized-font and clear-ink classes are added to a box class and
// override its font size or colour.
constexpr std::string_view kSheet = R"(
.box { width: 40px; height: 40px; font-size: 24px; color: #ffffff; flex-shrink: 0; }
.wide { width: 100px; height: 40px; font-size: 24px; color: #ffffff; flex-shrink: 0; }
.unsized-font { font-size: 0; }
.clear-ink { color: rgba(255, 255, 255, 0); }
.mark { width: 60px; height: 30px; font-size: 24px; color: #ffffff; flex-shrink: 0; }
)";

class IconsTest : public DressKit::PanelFixture
{
protected:
    // GameIcons keeps its state in statics, so it is reset before every test; otherwise bindings
    // from an earlier test could still be there.
    IconsTest()
    {
        GameIcons::ResetForTests();
        UseSheet(kSheet);
    }
    std::shared_ptr<Element> Box(std::string_view cls)
    {
        auto e = AddToRoot();
        e->AddClass(cls);
        return e;
    }
};

// The marks and icons pair up one to one, and None is not among them. The fixed count makes a
// change to the table show up here, even when the new entry draws correctly.
TEST_F(IconsTest, EveryMarkSelectsOneIconThatDrawsInsideItsSquare)
{
    const auto& marks = GameIcons::Marks();
    ASSERT_EQ(marks.size(), 26u);
    std::set<GameIcon> seen;
    for (const auto& [mark, icon] : marks) {
        SCOPED_TRACE(mark);
        EXPECT_EQ(GameIcons::IconFor(mark), icon);
        // The insert reports false for an icon already in the set, which is how a duplicate is
        // noticed.
        EXPECT_TRUE(seen.insert(icon).second) << "two marks select one icon";

        auto box = Box("box");
        GameIcons::Paint(box.get(), icon);
        Update();
        const auto list = Record(*box);
        ASSERT_FALSE(list.IsEmpty());
        // A 24 px square centred in the 40 x 40 box spans 8..32 on both axes; lines are 24 / 12.
        for (const auto& command : list.Commands) {
            EXPECT_EQ(command.State.FillColor, Platform::Ui::Color::White());
            EXPECT_FLOAT_EQ(command.State.LineWidth, 2.0f);
            // The limits apply to the path's points. A 2 px line may still reach up to 1 px past
            // them.
            for (const auto& p : PathPoints(command)) {
                EXPECT_GE(p.X, 8.0f - 1e-3f);
                EXPECT_LE(p.X, 32.0f + 1e-3f);
                EXPECT_GE(p.Y, 8.0f - 1e-3f);
                EXPECT_LE(p.Y, 32.0f + 1e-3f);
            }
        }
    }
    EXPECT_EQ(seen.count(GameIcon::None), 0u);
}

// A mark has to be the whole string: nothing is trimmed and no mark is picked out of longer text.
// Whatever fails to match is written to the label unchanged, with no painter bound.
TEST_F(IconsTest, TextThatIsNotExactlyAMarkIsNoIcon)
{
    const std::string spade = "\u2660";
    const struct
    {
        std::string Text;
        const char* Why;
    } cases[] = {
        {"", "empty"},
        {spade + spade, "two marks in a row"},
        {" " + spade, "a blank before the mark"},
        {spade + " ", "a blank after the mark"},
        {"A", "a letter"},
        {"=", "a character the games write that has no icon"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Why);
        EXPECT_EQ(GameIcons::IconFor(c.Text), GameIcon::None);
        auto label = std::make_shared<Label>();
        Root().Add(label);
        GameIcons::Write(label.get(), c.Text);
        EXPECT_EQ(label->Text(), c.Text);
        EXPECT_FALSE(label->HasPaintCallbacks());
        EXPECT_EQ(GameIcons::BoundIcon(*label), GameIcon::None);
    }
}

TEST_F(IconsTest, WritingAMarkShowsItsIconAndEmptiesTheText)
{
    // The empty class name is skipped, so three names given leave two on the label.
    auto label = GameIcons::NewLabel("\u2660", {"mark", "", "extra"});
    Root().Add(label);
    Update();
    EXPECT_EQ(label->Text(), "");
    EXPECT_EQ(GameIcons::BoundIcon(*label), GameIcon::Spade);
    EXPECT_EQ(label->Classes(), (std::vector<std::string>{"mark", "extra"}));
    EXPECT_FALSE(Record(*label).IsEmpty());
}

// Switching marks has to drop the earlier painter. The check is one command and the cross two, so
// a painter left behind would make three.
TEST_F(IconsTest, ANewMarkReplacesTheOldIconAndPlainTextClearsIt)
{
    auto label = std::make_shared<Label>();
    label->AddClass("mark");
    Root().Add(label);
    GameIcons::Write(label.get(), "\u2713");
    GameIcons::Write(label.get(), "\u2715");
    Update();
    const auto cross = Record(*label);
    // Only the cross's two strokes: the check's painter is gone.
    EXPECT_EQ(cross.Commands.size(), 2u);
    EXPECT_EQ(CountKind(cross, DrawKind::Stroke), 2);
    EXPECT_EQ(GameIcons::BoundIcon(*label), GameIcon::Cross);
    // The square is held as an inline width and height. Plain text has to remove both, or the
    // label would stay square and its text would be squeezed into it.
    EXPECT_TRUE(label->Style().Has(PropertyId::Width));

    GameIcons::Write(label.get(), "Bust");
    Update();
    EXPECT_EQ(label->Text(), "Bust");
    EXPECT_FALSE(label->HasPaintCallbacks());
    EXPECT_FALSE(label->Style().Has(PropertyId::Width));
    EXPECT_FALSE(label->Style().Has(PropertyId::Height));
    // The sheet's 60 x 30 box is back.
    EXPECT_FLOAT_EQ(label->Resolved().Width(), 60.0f);
    EXPECT_FLOAT_EQ(label->Resolved().Height(), 30.0f);
}

// Any element gets the icon centred in its box, but only a label is resized to fit it. For side 24
// in 100 x 40 the corner is ((100 - 24) / 2, (40 - 24) / 2) = (38, 8), and 0.16 of the side puts
// the first point at (41.84, 11.84).
TEST_F(IconsTest, AnIconIsCentredAtTheFontSizeAndALabelBecomesAFontSquare)
{
    auto box = Box("wide");
    GameIcons::Paint(box.get(), GameIcon::Square);
    Update();
    const auto list = Record(*box);
    ASSERT_EQ(list.Commands.size(), 1u);
    // Side 24 in 100 x 40: corner (38, 8); the square runs 0.16..0.84 of it.
    const auto points = PathPoints(list.Commands[0]);
    ASSERT_FALSE(points.empty());
    EXPECT_NEAR(points[0].X, 38 + 24 * 0.16f, 1e-3f);
    EXPECT_NEAR(points[0].Y, 8 + 24 * 0.16f, 1e-3f);
    EXPECT_FLOAT_EQ(list.Commands[0].State.LineWidth, 2.0f);
    // Not a label: its box is left as the sheet made it.
    EXPECT_FLOAT_EQ(box->Resolved().Width(), 100.0f);

    auto label = std::make_shared<Label>("text");
    label->AddClass("wide");
    Root().Add(label);
    GameIcons::Paint(label.get(), GameIcon::Square);
    Update();
    // A second update, so that a size derived from the font size resolved in the first is laid out
    // too.
    Update();
    EXPECT_FLOAT_EQ(label->Resolved().Width(), 24.0f);
    EXPECT_FLOAT_EQ(label->Resolved().Height(), 24.0f);
    EXPECT_EQ(label->Text(), "");
}

// With font size 0 the side falls back to min(100, 40) = 40, and the line width, a twelfth of the
// side, grows with it to about 3.33.
TEST_F(IconsTest, WithoutAFontSizeTheIconTakesTheShorterSide)
{
    auto box = Box("wide");
    box->AddClass("unsized-font");
    GameIcons::Paint(box.get(), GameIcon::Square);
    Update();
    const auto list = Record(*box);
    ASSERT_EQ(list.Commands.size(), 1u);
    // Side 40 in 100 x 40: corner (30, 0).
    const auto points = PathPoints(list.Commands[0]);
    EXPECT_NEAR(points[0].X, 30 + 40 * 0.16f, 1e-3f);
    EXPECT_NEAR(points[0].Y, 40 * 0.16f, 1e-3f);
    EXPECT_FLOAT_EQ(list.Commands[0].State.LineWidth, 40.0f / 12.0f);
}

// The count is compared with the first recording and also with 1, so drawing nothing both times
// would not pass.
TEST_F(IconsTest, PaintingTheSameIconAgainAddsNoSecondPainter)
{
    auto box = Box("box");
    GameIcons::Paint(box.get(), GameIcon::Check);
    Update();
    const auto once = Record(*box).Commands.size();
    GameIcons::Paint(box.get(), GameIcon::Check);
    Update();
    EXPECT_EQ(Record(*box).Commands.size(), once);
    EXPECT_EQ(once, 1u);
}

// In all three rows the painter stays bound and the drawing is skipped when it runs. A box that
// later gains a size or a visible colour therefore needs no new Paint call.
TEST_F(IconsTest, NothingIsDrawnWithoutABoxInkOrAKnownIcon)
{
    const struct
    {
        std::vector<std::string_view> Classes;
        GameIcon Icon;
        const char* Why;
    } cases[] = {
        {{}, GameIcon::Star, "no size: an empty box"},
        {{"box", "clear-ink"}, GameIcon::Star, "a zero-alpha text colour switches the icon off"},
        {{"box"}, GameIcon(99), "a value outside the set is bound but draws nothing"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Why);
        auto box = AddToRoot();
        for (std::string_view cls : c.Classes)
            box->AddClass(cls);
        // The row without classes gets an explicit height of 0, so its box is empty regardless of
        // how the root lays it out.
        if (c.Classes.empty()) box->Style().SetHeight(Platform::Ui::Length::Px(0));
        GameIcons::Paint(box.get(), c.Icon);
        Update();
        EXPECT_TRUE(box->HasPaintCallbacks());
        EXPECT_TRUE(Record(*box).IsEmpty());
    }
}

TEST_F(IconsTest, PaintingNoneOrClearingUnbindsAndNullElementsAreIgnored)
{
    auto box = Box("box");
    GameIcons::Paint(box.get(), GameIcon::Heart);
    GameIcons::Paint(box.get(), GameIcon::None);
    EXPECT_EQ(GameIcons::BoundIcon(*box), GameIcon::None);
    EXPECT_FALSE(box->HasPaintCallbacks());

    // Clear leaves an element that was never bound alone, inline size included.
    auto other = Box("box");
    // Clearing a bound label removes its inline size, so this width must survive to show that an
    // element never bound is left untouched.
    other->Style().SetWidth(Platform::Ui::Length::Px(10));
    GameIcons::Clear(other.get());
    EXPECT_TRUE(other->Style().Has(PropertyId::Width));

    GameIcons::Write(nullptr, "\u2660");
    GameIcons::Paint(nullptr, GameIcon::Spade);
    GameIcons::Clear(nullptr);
    GameIcons::Fit(nullptr);
    // Reaching this lookup shows that the null calls above returned normally and left the table
    // usable.
    EXPECT_EQ(GameIcons::IconFor("\u2660"), GameIcon::Spade);
}

} // namespace
} // namespace Casino::Client::Feel
