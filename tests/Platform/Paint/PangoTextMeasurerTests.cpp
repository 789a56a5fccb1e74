/*
 * Checks a Pango-backed text measurer from two sides: the sizes it reports and the ink it leaves
 * on a Cairo surface. A test edits the fixture's style and passes it into the fixture's measurer,
 * whose layouts and words stay from one call to the next, so the order of calls within a test
 * matters. Expected sizes are mostly not constants: LaidOutSize asks a new measurer for the drawn
 * extents of the same text, and ExpectPangosSize compares Measure with that. What is cached is
 * seen only through CachedLayoutCount and KeptWordCount, read before and after a call.
 */
#include "PaintTestSupport.h"
#include "Platform/Paint/PangoRunMeasurer.h"
#include "Platform/Paint/PangoTextMeasurer.h"
#include "Platform/Paint/Surface.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

namespace Platform::Paint {
namespace {

using namespace Testing;

// GoogleTest builds a new fixture object for each test, so a test starts with no layouts or words
// in its measurer and with an unedited style. Within one test both carry over from step to step.
class PangoTextMeasurerTests : public ::testing::Test
{
protected:
    PangoTextMeasurer measurer;
    Ui::ComputedStyle style;

    // The table in AChangedTextFontSizeWeightOrWidthIsMeasuredAnew repeats this 20 for its
    // unchanged size. With another value here, its rows would differ from the first measure in
    // size as well as in the property they name.
    void SetUp() override { style.FontSize = 20; }

    // Draws into a fresh surface; returns it.
    Surface Draw(const std::string& text, const Ui::Rect& box, int width = 200, int height = 100)
    {
        // A new surface per call, so ink counted on it can come only from this one text.
        Surface surface(width, height);
        cairo_t* cr = cairo_create(surface.CairoSurface());
        (void)measurer.Draw(cr, text, style, box);
        // The context holds its own reference to the Cairo surface; it is dropped before the
        // surface goes to the caller.
        cairo_destroy(cr);
        return surface;
    }
};

TEST_F(PangoTextMeasurerTests, MoneyAndMathSymbolsHaveGlyphsAndInk)
{
    // The strings go in as UTF-8, and "R$" is two characters, so the glyph count covers a whole
    // string rather than one code point.
    for (const char* symbol : {"₹", "€", "R$", "×", "≈", "−", "…"}) {
        SCOPED_TRACE(symbol);
        const Ui::Vec2 size = measurer.Measure(symbol, style, Ui::kUndefined);
        EXPECT_GT(size.X, 0);
        EXPECT_GT(size.Y, 0);
        EXPECT_EQ(measurer.MissingGlyphCount(symbol, style), 0); // not a fallback box
        const Surface surface = Draw(symbol, {0, 0, 100, 40});
        // The floor is low because thin marks such as the minus and the ellipsis are in the list,
        // and they have little ink even at size 20.
        EXPECT_GT(InkPixels(surface, {0, 0, 100, 40}), 5);
    }
}

TEST_F(PangoTextMeasurerTests, MarkupIsShownAsText)
{
    // Were the tags read as markup, the second string would be only the word in bold. Bold alone
    // may widen it a little, hence the factor of 1.5 below rather than a plain "wider than".
    const float plain = measurer.Measure("bold", style, Ui::kUndefined).X;
    const float tagged = measurer.Measure("<b>bold</b>", style, Ui::kUndefined).X;
    const float entity = measurer.Measure("&amp;", style, Ui::kUndefined).X;
    const float ampersand = measurer.Measure("&", style, Ui::kUndefined).X;
    EXPECT_GT(tagged, plain * 1.5f); // the tags are characters
    // Five characters against one. An entity turned into its character would measure the same as
    // "&" and miss the factor of two.
    EXPECT_GT(entity, ampersand * 2);
}

TEST_F(PangoTextMeasurerTests, WrapsAtMaxWidthOnlyWhenWhiteSpaceIsNormal)
{
    const std::string text = "many words that cannot fit on one narrow line";
    const float lineHeight = measurer.Measure("x", style, Ui::kUndefined).Y;
    const Ui::Vec2 wrapped = measurer.Measure(text, style, 100);
    EXPECT_LE(wrapped.X, 100);
    EXPECT_GE(wrapped.Y, 3 * lineHeight - 1);

    // The same limit of 100 is passed again, so only the white-space mode can account for the
    // single line that runs past it.
    style.WhiteSpace = Ui::WhiteSpace::NoWrap;
    const Ui::Vec2 single = measurer.Measure(text, style, 100);
    EXPECT_GT(single.X, 300);
    EXPECT_FLOAT_EQ(single.Y, lineHeight);
}

TEST_F(PangoTextMeasurerTests, FontSizeWeightAndLetterSpacingChangeTheWidth)
{
    const std::string text = "Balance 1234";
    const float base = measurer.Measure(text, style, Ui::kUndefined).X;

    // Each variant is copied from the untouched style, so it differs from the base width's style
    // in one property.
    Ui::ComputedStyle larger = style;
    larger.FontSize = 40;
    // Glyph advances and rounding up need not double exactly. For a base of 120, anything from 228
    // to 252 passes.
    EXPECT_NEAR(measurer.Measure(text, larger, Ui::kUndefined).X, 2 * base, 0.1f * base);

    Ui::ComputedStyle bold = style;
    bold.FontWeight = Ui::FontWeight::Bold;
    EXPECT_GT(measurer.Measure(text, bold, Ui::kUndefined).X, base);

    Ui::ComputedStyle spaced = style;
    spaced.LetterSpacing = 5;
    const float spacedWidth = measurer.Measure(text, spaced, Ui::kUndefined).X;
    // size() counts bytes, which equals characters here because the text is ASCII: 12 of them, so
    // about 60 px more. The margin of 6 accepts 54 to 66, room for one spacing of 5 more or less
    // at the ends and a pixel of rounding.
    EXPECT_NEAR(spacedWidth - base, 5.0f * static_cast<float>(text.size()), 6.0f);
}

TEST_F(PangoTextMeasurerTests, RepeatedMeasuresReuseTheLayout)
{
    (void)measurer.Measure("one", style, Ui::kUndefined);
    // Taken as a baseline, so the test depends on what a repeat or a new text adds and not on how
    // many layouts a first measure makes.
    const std::size_t afterFirst = measurer.CachedLayoutCount();
    (void)measurer.Measure("one", style, Ui::kUndefined);
    EXPECT_EQ(measurer.CachedLayoutCount(), afterFirst);
    (void)measurer.Measure("two", style, Ui::kUndefined);
    EXPECT_EQ(measurer.CachedLayoutCount(), afterFirst + 1);
}

// A long session shows texts by the thousand that never come back (every balance, every crash
// multiplier): the cache stays within two generations of them, while the texts a screen keeps
// showing stay cached through every turn and a text not used again for a generation goes.
TEST_F(PangoTextMeasurerTests, OneOffTextsStayBoundedWhileTheScreensTextsStayCached)
{
    // One box and one style for all the calls, so only the text tells the cached entries apart.
    const Ui::Rect box{0, 0, 200, 40};
    constexpr std::size_t kGeneration = PangoTextMeasurer::kLayoutsPerGeneration;
    (void)measurer.DrawnExtents("cold", style, box);
    const std::vector<std::string> screen = {"Balance", "BETS OPEN", "Dragon", "Tiger"};
    std::size_t most = 0;
    // Ten generations of amounts, none repeated: i = 0 gives ₹100000.00, i = 1 gives ₹100001.00.
    // That is enough turns for anything not used again to be dropped.
    for (std::size_t i = 0; i < 10 * kGeneration; ++i) {
        (void)measurer.DrawnExtents("\u20b9" + std::to_string(100000 + i) + ".00", style, box);
        // The screen's texts come round every 64 amounts. This interval has to stay well under a
        // generation, or they would go unused long enough to be dropped like the amounts.
        if (i % 64 == 0)
            for (const std::string& text : screen)
                (void)measurer.DrawnExtents(text, style, box);
        // The peak is followed at each step, since the count after the loop could be lower than
        // one reached just before a turn.
        most = std::max(most, measurer.CachedLayoutCount());
    }
    EXPECT_LE(most, 2 * kGeneration) << "after " << 10 * kGeneration << " distinct texts";
    // Read before the screen's texts are asked for again: if one of them had been dropped, laying
    // it out anew would move the count.
    const std::size_t held = measurer.CachedLayoutCount();
    for (const std::string& text : screen)
        (void)measurer.DrawnExtents(text, style, box);
    EXPECT_EQ(measurer.CachedLayoutCount(), held) << "the screen's texts were laid out again";
    (void)measurer.DrawnExtents("cold", style, box);
    // "cold" was last used before the loop, so one more entry shows it had gone. It is asked for
    // last because it raises the count the check above relies on.
    EXPECT_EQ(measurer.CachedLayoutCount(), held + 1) << "a text unused for generations is still held";
}

// What Pango's own layout gives the text at that width (NaN: none), rounded up as Measure rounds:
// a fresh measurer's layout, left-aligned in a box at the origin.
Ui::Vec2 LaidOutSize(const std::string& text, const Ui::ComputedStyle& style, float width)
{
    // Its own measurer, so neither a layout nor a word kept by the one under test can influence
    // the expected size.
    PangoTextMeasurer fresh;
    Ui::ComputedStyle left = style;
    // Any other alignment would shift the text within a bounded box, and Right() would then
    // include the shift as if it were width.
    left.TextAlign = Ui::TextAlign::Left;
    const Ui::Rect drawn = fresh.DrawnExtents(text, left, {0, 0, width, Ui::kUndefined});
    // Right() counts from the box's origin, so an offset of the extents from it is part of the
    // width. Both values go up to whole numbers: 57.2 becomes 58.
    return {std::ceil(drawn.Right()), std::ceil(drawn.Height)};
}

// A text in a size and weight, unbounded (NaN) or in a width.
struct SizeCase
{
    const char* Why;
    std::string Text;
    float Size;
    Ui::FontWeight Weight;
    // Also the width LaidOutSize gives its box, so wrapping happens at the same place on both
    // sides of the comparison.
    float Width;
};

// That `measuring` gives the case the size Pango's own layout gives it.
void ExpectPangosSize(PangoTextMeasurer& measuring, Ui::ComputedStyle style, const SizeCase& c)
{
    SCOPED_TRACE(std::string(c.Why) + ": " + c.Text);
    // The style came in by value, so the size and weight of one case do not reach the caller's
    // style or the next case.
    style.FontSize = c.Size;
    style.FontWeight = c.Weight;
    // Exact equality is meant: both sides are already rounded up to whole numbers, so there is no
    // fraction left to allow for.
    EXPECT_EQ(measuring.Measure(c.Text, style, c.Width), LaidOutSize(c.Text, style, c.Width));
}

TEST_F(PangoTextMeasurerTests, MeasuresMatchPangosOwnLayoutForEveryKindOfText)
{
    // The rows mix kerning, fractional sizes, several scripts, an emoji, spaces at the ends,
    // wrapping, a line break and a tab, because a width added up from separately shaped pieces
    // could differ from the full layout at any of these.
    const SizeCase cases[] = {
        {"Latin words", "Aarav won on Blackjack VIP", 11, Ui::FontWeight::Normal, Ui::kUndefined},
        {"kerned capitals", "AVATAR Teen Patti Wo", 17.3f, Ui::FontWeight::Normal, Ui::kUndefined},
        {"digits alone are the Common script", "1172 049", 9, Ui::FontWeight::Normal, Ui::kUndefined},
        {"currency, digits and a middle dot", "Min ₹10 · Max ₹500", 10, Ui::FontWeight::Normal,
         Ui::kUndefined},
        {"a signed amount", "−€1,250.75 …", 13.7f, Ui::FontWeight::Bold, Ui::kUndefined},
        {"bold at a fractional size", "Lightning Dice", 12.4f, Ui::FontWeight::Bold, Ui::kUndefined},
        {"accents of Latin-1 and Extended-A", "Zoë Crème Łódź", 15, Ui::FontWeight::Normal, Ui::kUndefined},
        {"spaces at both ends", "  padded  ", 14, Ui::FontWeight::Normal, Ui::kUndefined},
        {"a width it fits in", "Deposit now", 11, Ui::FontWeight::Normal, 300},
        {"a width it must wrap in", "many words that cannot fit on one narrow line", 20,
         Ui::FontWeight::Normal, 100},
        {"an explicit line break", "two\nlines", 12, Ui::FontWeight::Normal, Ui::kUndefined},
        {"a script of its own", "नमस्ते ₹500", 14, Ui::FontWeight::Normal, Ui::kUndefined},
        {"an emoji", "Jackpot 🎰", 14, Ui::FontWeight::Normal, Ui::kUndefined},
        {"right to left", "שלום 12", 14, Ui::FontWeight::Normal, 200},
        {"a tab", "a\tb", 14, Ui::FontWeight::Normal, Ui::kUndefined},
    };
    for (const SizeCase& c : cases) {
        // A new measurer per row, so each text is measured with nothing kept from the row before.
        // The next test does the opposite.
        PangoTextMeasurer measuring;
        ExpectPangosSize(measuring, style, c);
    }
}

// Texts that share words, measured one after another by one measurer as a screen is: each is
// the size Pango's own layout gives it, however many of its words were shaped for another text.
TEST_F(PangoTextMeasurerTests, TextsBuiltOfWordsSeenBeforeMeasureAsPangosLayout)
{
    // The order of the rows is part of the test. The first leaves "Aarav", "won", "on" and
    // "Roulette" behind, the second needs just those in another order, and the third adds only
    // "Rohan". Later rows ask for known words in another script, weight or size, where reusing the
    // earlier shape could give a wrong width.
    const SizeCase cases[] = {
        {"first seen", "Aarav won on Roulette", 11, Ui::FontWeight::Normal, Ui::kUndefined},
        {"the same words in another order", "Roulette on won Aarav", 11, Ui::FontWeight::Normal,
         Ui::kUndefined},
        {"a word seen, one new", "Rohan won on Roulette", 11, Ui::FontWeight::Normal, Ui::kUndefined},
        {"the words run together", "Aaravwonon Roulette", 11, Ui::FontWeight::Normal, Ui::kUndefined},
        {"kerned capitals either side of spaces", "AV AT To LT Wo", 17.3f, Ui::FontWeight::Normal,
         Ui::kUndefined},
        {"a Common word seen first in a Latin text", "Min ₹10 · Max ₹500", 10, Ui::FontWeight::Normal,
         Ui::kUndefined},
        {"the same word alone is Common script", "₹500", 10, Ui::FontWeight::Normal, Ui::kUndefined},
        {"digits of a Common text then in a Latin one", "1172 049", 9, Ui::FontWeight::Normal,
         Ui::kUndefined},
        {"the same digits in a Latin text", "049 playing 1172", 9, Ui::FontWeight::Normal, Ui::kUndefined},
        {"runs of spaces", "won   on  Roulette ", 11, Ui::FontWeight::Normal, Ui::kUndefined},
        {"spaces alone", "   ", 11, Ui::FontWeight::Normal, Ui::kUndefined},
        {"a non-breaking space joins its words", "₹\u00a0500 won", 10, Ui::FontWeight::Normal,
         Ui::kUndefined},
        {"bold keeps words of its own", "Aarav won on Roulette", 11, Ui::FontWeight::Bold, Ui::kUndefined},
        {"another size keeps words of its own", "Aarav won on Roulette", 12.4f, Ui::FontWeight::Normal,
         Ui::kUndefined},
        {"a width the words fit in", "Aarav won on Roulette", 11, Ui::FontWeight::Normal, 300},
        {"a width that wraps them", "Aarav won on Roulette", 11, Ui::FontWeight::Normal, 60},
        {"a word with a character the font lacks", "Aarav won ☰ Roulette", 11, Ui::FontWeight::Normal,
         Ui::kUndefined},
    };
    // The fixture's measurer serves all the rows, so words pile up from one to the next.
    for (const SizeCase& c : cases)
        ExpectPangosSize(measurer, style, c);
}

// Each word is shaped once per font however many texts it is in, except in a font where a space
// takes part in a substitution or kerning (one of DejaVu Sans's Arabic ligatures holds it), whose
// texts are shaped whole.
TEST_F(PangoTextMeasurerTests, AWordIsShapedOnceWhereSpacesStandAlone)
{
    style.FontSize = 11;
    (void)measurer.Measure("Aarav won on Roulette", style, Ui::kUndefined);
    const std::size_t words = measurer.KeptWordCount();
    // "Aarav", "won", "on" and "Roulette"; the spaces between them are not counted as words.
    EXPECT_EQ(words, 4u);
    (void)measurer.Measure("Rohan won on Roulette", style, Ui::kUndefined);
    EXPECT_EQ(measurer.KeptWordCount(), words + 1) << "only Rohan was new";
    (void)measurer.Measure("Roulette on won", style, Ui::kUndefined);
    EXPECT_EQ(measurer.KeptWordCount(), words + 1);

    Ui::ComputedStyle dejaVu = style;
    dejaVu.FontFamily = "DejaVu Sans";
    // "Zoya" appears nowhere earlier in this test, so a count that stays put shows the text was
    // not split, rather than that its words were already known.
    for (const char* text : {"Aarav won on Roulette", "Zoya won"}) {
        SCOPED_TRACE(text);
        EXPECT_EQ(measurer.Measure(text, dejaVu, Ui::kUndefined), LaidOutSize(text, dejaVu, Ui::kUndefined));
        EXPECT_EQ(measurer.KeptWordCount(), words + 1) << "DejaVu Sans was split at its spaces";
    }

    // Dropping the layouts has to drop the shaped words too, or a later text would still be built
    // from the old shapes.
    measurer.ForgetLayouts();
    EXPECT_EQ(measurer.KeptWordCount(), 0u) << "a text after ForgetLayouts is shaped as if first seen";
}

// One-off words (every amount) turn over in two generations while the words a screen keeps
// using stay kept.
TEST_F(PangoTextMeasurerTests, OneOffWordsStayBoundedWhileTheScreensWordsStayKept)
{
    // Words have a generation size of their own, separate from the one for layouts.
    constexpr std::size_t kGeneration = PangoRunMeasurer::kWordsPerGeneration;
    std::size_t most = 0;
    // Three words a round, of which only the amount is new. "Zoya" and "won" are used each time
    // and so should survive every turn.
    for (std::size_t i = 0; i < 10 * kGeneration; ++i) {
        (void)measurer.Measure("Zoya won \u20b9" + std::to_string(100000 + i), style, Ui::kUndefined);
        most = std::max(most, measurer.KeptWordCount());
    }
    EXPECT_LE(most, 2 * kGeneration);
    // The text below has the same two words in reverse order, so it is new as a text while its
    // words are not. The word count must then stay as it is.
    const std::size_t held = measurer.KeptWordCount();
    (void)measurer.Measure("won Zoya", style, Ui::kUndefined);
    EXPECT_EQ(measurer.KeptWordCount(), held) << "the words every text used were shaped again";
    // Holding on to a word is not enough: after many turns its kept shape must still add up to the
    // right size.
    EXPECT_EQ(measurer.Measure("won Zoya", style, Ui::kUndefined),
              LaidOutSize("won Zoya", style, Ui::kUndefined));
}

TEST_F(PangoTextMeasurerTests, AChangedTextFontSizeWeightOrWidthIsMeasuredAnew)
{
    const std::string text = "Balance 1234";
    (void)measurer.Measure(text, style, Ui::kUndefined);
    struct Case
    {
        const char* Why;
        std::string Text;
        float Size;
        Ui::FontWeight Weight;
        Ui::FontStyle Slant;
        std::string Family;
        float Width;
    };
    // Each row changes one property from the first measure, so a property the cache failed to tell
    // apart shows up under that row's name.
    const Case cases[] = {
        {"another text", "Balance 1235", 20, Ui::FontWeight::Normal, Ui::FontStyle::Normal, "",
         Ui::kUndefined},
        {"another size", text, 21, Ui::FontWeight::Normal, Ui::FontStyle::Normal, "", Ui::kUndefined},
        {"bold", text, 20, Ui::FontWeight::Bold, Ui::FontStyle::Normal, "", Ui::kUndefined},
        {"italic", text, 20, Ui::FontWeight::Normal, Ui::FontStyle::Italic, "", Ui::kUndefined},
        {"another family", text, 20, Ui::FontWeight::Normal, Ui::FontStyle::Normal, "DejaVu Sans",
         Ui::kUndefined},
        {"a width that wraps it", text, 20, Ui::FontWeight::Normal, Ui::FontStyle::Normal, "", 60},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Why);
        Ui::ComputedStyle s = style;
        s.FontSize = c.Size;
        s.FontWeight = c.Weight;
        s.FontStyle = c.Slant;
        // Rows that name no family keep the one the style came with, so the family changes in one
        // row only.
        if (!c.Family.empty()) s.FontFamily = c.Family;
        // Read just before Measure. LaidOutSize works on a measurer of its own and does not move
        // this count.
        const std::size_t before = measurer.CachedLayoutCount();
        EXPECT_EQ(measurer.Measure(c.Text, s, c.Width), LaidOutSize(c.Text, s, c.Width));
        // The size alone might not reveal a stale answer: "Balance 1234" and "Balance 1235" are
        // equally wide in a font whose digits share one width. A higher count shows the text was
        // laid out again.
        EXPECT_GT(measurer.CachedLayoutCount(), before) << "measured, not taken from the cache";
    }
    // And the first text, asked again, still answers its own size.
    EXPECT_EQ(measurer.Measure(text, style, Ui::kUndefined), LaidOutSize(text, style, Ui::kUndefined));
}

TEST_F(PangoTextMeasurerTests, ATextMeasuredBeforeItIsDrawnDrawsTheSame)
{
    const Ui::Rect box{10, 10, 180, 40};
    // The reference: the fixture's measurer draws this text without having measured it first.
    const Surface drawnFirst = Draw("Stake ₹250", box);
    // A second measurer, so that here the measures, unbounded and at the box's width of 180,
    // really come before the first draw.
    PangoTextMeasurer other;
    (void)other.Measure("Stake ₹250", style, Ui::kUndefined);
    (void)other.Measure("Stake ₹250", style, box.Width);
    // The same 200 by 100 as Draw's default, so the loops below compare both surfaces in full.
    Surface again(200, 100);
    cairo_t* cr = cairo_create(again.CairoSurface());
    (void)other.Draw(cr, "Stake ₹250", style, box);
    cairo_destroy(cr);
    int differing = 0;
    for (int y = 0; y < 100; ++y)
        for (int x = 0; x < 200; ++x)
            if (again.PixelAt(x, y) != drawnFirst.PixelAt(x, y)) ++differing;
    EXPECT_EQ(differing, 0);
    // Two blank surfaces would also match pixel for pixel, so the text must have left ink.
    EXPECT_GT(InkPixels(again, box), 20);
}

TEST_F(PangoTextMeasurerTests, MeasurersMadeAfterOthersAreGoneMeasureAndDrawTheSame)
{
    // Measurers share the process's fonts: one made after others were destroyed still has them.
    const Ui::Vec2 expected = measurer.Measure("Stake 250", style, Ui::kUndefined);
    const Ui::Rect box{10, 10, 180, 40};
    const Surface drawn = Draw("Stake 250", box);
    // Each round's measurer is destroyed at the end of the round, so from the second round on a
    // new one is made after another has gone.
    for (int round = 0; round < 3; ++round) {
        SCOPED_TRACE(round);
        auto later = std::make_unique<PangoTextMeasurer>();
        EXPECT_EQ(later->Measure("Stake 250", style, Ui::kUndefined), expected);
        // The fixture's measurer has already laid out this very text, yet the new one counts only
        // its own. Checked before Draw, which may add a layout.
        EXPECT_EQ(later->CachedLayoutCount(), 1u) << "its layouts are its own";
        Surface again(200, 100);
        cairo_t* cr = cairo_create(again.CairoSurface());
        (void)later->Draw(cr, "Stake 250", style, box);
        cairo_destroy(cr);
        int differing = 0;
        for (int y = 0; y < 100; ++y)
            for (int x = 0; x < 200; ++x)
                if (again.PixelAt(x, y) != drawn.PixelAt(x, y)) ++differing;
        EXPECT_EQ(differing, 0);
    }
}

TEST_F(PangoTextMeasurerTests, AlignmentPlacesTheTextInItsBox)
{
    struct Case
    {
        const char* Name;
        Ui::TextAlign Horizontal;
        Ui::VerticalAlign Vertical;
        Ui::WhiteSpace Wrap;
        // Compared by count with the ink of the whole surface: equal counts mean none lies outside
        // this area.
        Ui::Rect InkExpected; // where all the ink must be
        Ui::Rect InkNever;    // and where none may be
    };
    // The areas are generous, so they fix the side and not the exact place. For "right bottom",
    // ink must lie in x 120 to 200 and y 60 to 100 and none in the left half; for "centred",
    // within 50 px across and 25 px down of the middle at (100, 50).
    const Case cases[] = {
        {"left top",
         Ui::TextAlign::Left,
         Ui::VerticalAlign::Top,
         Ui::WhiteSpace::NoWrap,
         {0, 0, 80, 40},
         {100, 0, 100, 100}},
        {"right bottom",
         Ui::TextAlign::Right,
         Ui::VerticalAlign::Bottom,
         Ui::WhiteSpace::NoWrap,
         {120, 60, 80, 40},
         {0, 0, 100, 100}},
        {"centred",
         Ui::TextAlign::Center,
         Ui::VerticalAlign::Middle,
         Ui::WhiteSpace::NoWrap,
         {50, 25, 100, 50},
         {0, 0, 40, 100}},
        {"right, wrapping lines aligned by Pango",
         Ui::TextAlign::Right,
         Ui::VerticalAlign::Top,
         Ui::WhiteSpace::Normal,
         {120, 0, 80, 40},
         {0, 0, 100, 100}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        // The style is shared by all the rows, so each row sets all three properties and inherits
        // none from the row before.
        style.TextAlign = c.Horizontal;
        style.VerticalAlign = c.Vertical;
        style.WhiteSpace = c.Wrap;
        const Surface surface = Draw("Win", {0, 0, 200, 100});
        const int total = InkPixels(surface, {0, 0, 200, 100});
        // Without this, a text that was not drawn would pass both checks below with zero ink.
        EXPECT_GT(total, 20);
        EXPECT_EQ(InkPixels(surface, c.InkExpected), total);
        EXPECT_EQ(InkPixels(surface, c.InkNever), 0);
    }
}

TEST_F(PangoTextMeasurerTests, EllipsisKeepsOverflowingTextInsideTheBox)
{
    const std::string text = "A very long player name that overflows";
    style.WhiteSpace = Ui::WhiteSpace::NoWrap;
    // The surface is 200 wide, which leaves 120 px to the right of the box where overflowing ink
    // can be seen.
    const Ui::Rect box{0, 0, 80, 40};

    style.TextOverflow = Ui::TextOverflow::Clip;
    // The strip starts 2 px past the box's edge at 80, so an anti-aliased edge does not count, and
    // ends at 82 + 118 = 200. Ink here proves the text is too long, which gives the ellipsis check
    // its meaning.
    EXPECT_GT(InkPixels(Draw(text, box), {82, 0, 118, 40}), 0); // clip mode runs past the box

    style.TextOverflow = Ui::TextOverflow::Ellipsis;
    const Surface ellipsized = Draw(text, box);
    // The same strip, now down the full height of the surface.
    EXPECT_EQ(InkPixels(ellipsized, {82, 0, 118, 100}), 0);
    // Keeps an empty drawing from passing as a well-contained one.
    EXPECT_GT(InkPixels(ellipsized, box), 20);
}

// A box sized to its text's own measure holds the whole text on one line, letter spacing or
// not: an ellipsis or a break there cuts a title that fits. One that does not fit still is cut.
TEST_F(PangoTextMeasurerTests, ATextInABoxOfItsOwnMeasureIsSetWhole)
{
    // A box slightly too narrow would show up differently in the two modes: as an ellipsis with
    // NoWrap, as a break with Normal.
    for (const Ui::WhiteSpace white : {Ui::WhiteSpace::NoWrap, Ui::WhiteSpace::Normal}) {
        style.WhiteSpace = white;
        for (const float spacing : {0.0f, 1.0f, 2.5f, 4.0f}) {
            for (const char* text : {"FISH SHOOTING", "PAYS", "Rummy"}) {
                SCOPED_TRACE(std::string(text) + " spaced " + std::to_string(spacing));
                style.LetterSpacing = spacing;
                style.TextOverflow = Ui::TextOverflow::Clip;
                // The reference has no width limit and no ellipsis, so nothing can shorten or
                // break it.
                const Ui::Rect whole = measurer.DrawnExtents(text, style, {0, 0, Ui::kUndefined, 40});
                style.TextOverflow = Ui::TextOverflow::Ellipsis;
                const Ui::Vec2 size = measurer.Measure(text, style, Ui::kUndefined);
                // The box is just as wide as Measure said, with no slack added. If Measure left
                // out part of the letter spacing, the text would not fit and its extents would
                // differ from the whole.
                const Ui::Rect fitted = measurer.DrawnExtents(text, style, {0, 0, size.X, 40});
                EXPECT_FLOAT_EQ(fitted.Width, whole.Width);
                EXPECT_FLOAT_EQ(fitted.Height, whole.Height); // one line
                // At 60% of its measure the text cannot fit: a size of 100 gives a box of 60, and
                // the extents must end by 60.5. This shows the ellipsis still works and the match
                // above is not due to limits being ignored.
                const Ui::Rect cut = measurer.DrawnExtents(text, style, {0, 0, size.X * 0.6f, 40});
                EXPECT_LE(cut.Right(), size.X * 0.6f + 0.5f);
            }
        }
    }
}

} // namespace
} // namespace Platform::Paint
