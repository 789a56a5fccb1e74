// The wallet's line glyphs: which names bind, where the strokes go, and that re-binding swaps.
#include "WalletPanelFixture.h"

#include "../TestNames.h"

#include "Wallet/WalletGlyphs.h"

#include <gtest/gtest.h>

#include <any>
#include <optional>
#include <string>

namespace Casino::Wallet {
namespace {

using Platform::Ui::DrawKind;
using Platform::Ui::PathVerb;
using Testing::Record;

// The wide box is twice as wide as it is high, so centring a square in it gives a sideways offset
// that can be measured. The small and flat boxes reach the pen's lower limit and the size at which
// drawing stops. Turning off shrinking stops the layout from squeezing these sizes, on which the
// expected numbers depend.
constexpr std::string_view kSheet = R"(
.wide { width: 48px; height: 24px; flex-shrink: 0; color: #e9b949; }
.small { width: 6px; height: 6px; flex-shrink: 0; color: #ffffff; }
.flat { width: 1px; height: 24px; flex-shrink: 0; color: #ffffff; }
)";

class WalletGlyphsTest : public Testing::PanelFixture
{
protected:
    WalletGlyphsTest() { UseSheet(kSheet); }
};

struct NameRow
{
    // Becomes the case's name in the test report, so it has to be unique in the table and made of
    // letters, digits and underscores.
    const char* Why;
    const char* Name;
    // Empty means the element must stay unbound and paint nothing.
    std::optional<WalletGlyph> Bound;
};

class WalletGlyphNames : public WalletGlyphsTest, public ::testing::WithParamInterface<NameRow>
{
};

TEST_P(WalletGlyphNames, BindsOnlyAPrefixedGlyphName)
{
    // The icon sits one level below the root, so BindAll has to search descendants and not just
    // direct children. The update that follows gives the icon its size before anything is
    // recorded.
    auto holder = AddToRoot();
    auto icon = std::make_shared<Platform::Ui::Element>();
    icon->SetName(GetParam().Name);
    icon->AddClass("wide");
    holder->Add(icon);
    WalletGlyphs::BindAll(&Root());
    Advance(16);

    // The pointer form of any_cast gives null for an empty or differently typed value, so an
    // unbound icon is checked without an exception.
    const auto* bound = std::any_cast<WalletGlyph>(&icon->UserData());
    if (GetParam().Bound) {
        ASSERT_NE(bound, nullptr);
        EXPECT_EQ(*bound, *GetParam().Bound);
        EXPECT_FALSE(Record(*icon).IsEmpty());
    } else {
        EXPECT_EQ(bound, nullptr);
        EXPECT_TRUE(Record(*icon).IsEmpty());
    }
}

INSTANTIATE_TEST_SUITE_P(
    Names, WalletGlyphNames,
    ::testing::Values(NameRow{"lower_case", "wicon-clock", WalletGlyph::Clock},
                      NameRow{"any_case_after_the_prefix", "wicon-CoPy", WalletGlyph::Copy},
                      NameRow{"none_is_no_glyph", "wicon-None", std::nullopt},
                      NameRow{"unknown_word", "wicon-coin", std::nullopt},
                      NameRow{"prefix_is_case_sensitive", "Wicon-check", std::nullopt},
                      NameRow{"app_icon_prefix_is_not_ours", "icon-check", std::nullopt}),
    TestNames::From(&NameRow::Why));

TEST_F(WalletGlyphsTest, TheCheckIsOneRoundStrokeInTheCentredSquare)
{
    auto icon = AddToRoot("wide", "wicon-check");
    WalletGlyphs::BindAll(&Root());
    Advance(16);
    const auto list = Record(*icon);

    ASSERT_EQ(list.Commands.size(), 1U);
    const auto& stroke = list.Commands[0];
    EXPECT_EQ(stroke.Kind, DrawKind::Stroke);
    EXPECT_FLOAT_EQ(stroke.State.LineWidth, 2.0F);
    EXPECT_EQ(stroke.State.Cap, Platform::Ui::LineCap::Round);
    // The pen takes the element's resolved text colour, here set by the sheet, so a glyph can be
    // recoloured from CSS alone.
    EXPECT_EQ(stroke.State.StrokeColor, icon->Resolved().Color());
    // The 24 px square sits 12 px in from the left of the 48 px box.
    ASSERT_GE(stroke.Path.size(), 3U);
    EXPECT_EQ(stroke.Path[0].Verb, PathVerb::MoveTo);
    // Points are fractions of the 24 px square plus its offset: the stroke starts at x = 12 + 4.32
    // = 16.32, y = 12.48, and its third point is x = 32.16, y = 6.24.
    EXPECT_NEAR(stroke.Path[0].P0.X, 12 + 0.18F * 24, 1e-3F);
    EXPECT_NEAR(stroke.Path[0].P0.Y, 0.52F * 24, 1e-3F);
    EXPECT_NEAR(stroke.Path[2].P0.X, 12 + 0.84F * 24, 1e-3F);
    EXPECT_NEAR(stroke.Path[2].P0.Y, 0.26F * 24, 1e-3F);
}

TEST_F(WalletGlyphsTest, StrokeCountsFollowTheGlyphAndAThinPenIsOneUnit)
{
    auto icon = AddToRoot("small");
    const std::vector<std::pair<WalletGlyph, std::size_t>> strokes = {{WalletGlyph::In, 3},
                                                                      {WalletGlyph::Out, 3},
                                                                      {WalletGlyph::Copy, 2},
                                                                      {WalletGlyph::Clock, 2},
                                                                      {WalletGlyph::Check, 1}};
    for (const auto& [glyph, count] : strokes) {
        WalletGlyphs::Apply(icon.get(), glyph);
        Advance(16);
        const auto list = Record(*icon);
        // Applying again swaps the glyph; a second callback would double the strokes.
        ASSERT_EQ(list.Commands.size(), count) << static_cast<int>(glyph);
        // A 24 px square gets a pen of 2, so scaling alone would give 0.5 for 6 px; the lower
        // limit keeps it at 1.
        EXPECT_FLOAT_EQ(list.Commands[0].State.LineWidth, 1.0F);
    }
    // None neither clears nor changes the glyph.
    WalletGlyphs::Apply(icon.get(), WalletGlyph::None);
    EXPECT_EQ(std::any_cast<WalletGlyph>(icon->UserData()), WalletGlyph::Check);
}

TEST_F(WalletGlyphsTest, ABoxOfOneUnitOrLessDrawsNothing)
{
    // The height of 24 px would be enough; the width of 1 px is what stops the drawing.
    auto icon = AddToRoot("flat");
    WalletGlyphs::Apply(icon.get(), WalletGlyph::Clock);
    Advance(16);
    EXPECT_TRUE(Record(*icon).IsEmpty());
    WalletGlyphs::Apply(nullptr, WalletGlyph::Clock);
}

} // namespace
} // namespace Casino::Wallet
