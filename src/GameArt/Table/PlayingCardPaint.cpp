// The card's drawing: its back, its face, the four suit shapes and the pip layouts.
#include "GameArt/Table/PlayingCardElement.h"

#include "Platform/Ui/Controls/Label.h"
#include "Platform/Ui/Tree/Painter2D.h"
#include "Platform/Ui/Tree/PainterShapes.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <initializer_list>

namespace Casino::Games::Table {

namespace {

using Platform::Ui::Color;
using Platform::Ui::Painter2D;
using Platform::Ui::PainterShapes;
using Platform::Ui::Rect;
using Platform::Ui::Vec2;

// The back pattern is a grid of 5 rows by 3 columns with a diamond in the middle of each cell.
// PaintBack derives the cell centres from these counts, so either can change without touching the
// placement code.
constexpr int kBackRows = 5;
constexpr int kBackColumns = 3;
constexpr float kHalf = 0.5f;
// The corner mark sits this many of its radii below the rank label.
constexpr float kCornerGapRadii = 0.9f;
// Court cards carry their suit mark low, under the letter.
constexpr float kCourtPipY = 0.78f;

// Suit geometry in radii of the mark.
constexpr float kDiamondHalfWidth = 0.72f;
// Shared by three suits: the heart's notch lies 0.42 radii above the centre, the spade's lobes
// join 0.42 below it, and the club's top lobe is centred 0.42 above it.
constexpr float kLobeJoin = 0.42f;
// The heart and spade X and Y values are Bezier control points, which the outline bends towards
// without reaching. An outer X of 1.3 with an inner X of 0.55 gives a lobe about 0.72 radii wide,
// matching the diamond's half width. Both suits use these two X values, so a change reshapes both.
constexpr float kHeartOuterX = 1.3f;
constexpr float kHeartOuterY = 0.3f;
constexpr float kHeartInnerX = 0.55f;
constexpr float kHeartInnerY = 1.25f;
constexpr float kSpadeInnerY = 1.15f;
constexpr float kClubLobeRadius = 0.46f;
constexpr float kClubSideX = 0.6f;
constexpr float kClubSideY = 0.22f;
constexpr float kStemFootHalf = 0.34f;
constexpr float kStemFootY = 1.05f;
constexpr float kStemNeckHalf = 0.11f;
constexpr float kStemNeckY = 0.35f;

bool Visible(const Color& ink)
{
    return ink.A > 0;
}

// NaN already fails the > 0 tests, but infinity passes them, hence the extra isfinite checks.
bool HasArea(const Rect& box)
{
    return box.Width > 0 && box.Height > 0 && std::isfinite(box.Width) && std::isfinite(box.Height);
}

// Appends to the path the caller has begun and leaves the fill to the caller. The outline is a
// trapezoid, 0.68 radii wide at the foot and 0.22 at the neck.
void AddStem(Painter2D& p, Vec2 c, float r)
{
    p.MoveTo({c.X - kStemFootHalf * r, c.Y + kStemFootY * r});
    p.LineTo({c.X + kStemFootHalf * r, c.Y + kStemFootY * r});
    p.LineTo({c.X + kStemNeckHalf * r, c.Y + kStemNeckY * r});
    p.LineTo({c.X - kStemNeckHalf * r, c.Y + kStemNeckY * r});
    p.ClosePath();
}

// Entry i holds the positions for rank i + 2, so rank 7 reads entry 5, which lists seven points.
// Each point is a fraction of the pip field, with (0, 0) at its top left. The table is built once,
// on the first call.
const std::array<std::vector<Vec2>, 9>& PipTable()
{
    static const std::array<std::vector<Vec2>, 9> table = {{
        {{0.5f, 0}, {0.5f, 1}},
        {{0.5f, 0}, {0.5f, 0.5f}, {0.5f, 1}},
        {{0, 0}, {1, 0}, {0, 1}, {1, 1}},
        {{0, 0}, {1, 0}, {0.5f, 0.5f}, {0, 1}, {1, 1}},
        {{0, 0}, {1, 0}, {0, 0.5f}, {1, 0.5f}, {0, 1}, {1, 1}},
        {{0, 0}, {1, 0}, {0.5f, 0.25f}, {0, 0.5f}, {1, 0.5f}, {0, 1}, {1, 1}},
        {{0, 0}, {1, 0}, {0.5f, 0.25f}, {0, 0.5f}, {1, 0.5f}, {0.5f, 0.75f}, {0, 1}, {1, 1}},
        {{0, 0}, {1, 0}, {0, 0.33f}, {1, 0.33f}, {0.5f, 0.5f}, {0, 0.66f}, {1, 0.66f}, {0, 1}, {1, 1}},
        {{0, 0},
         {1, 0},
         {0.5f, 0.17f},
         {0, 0.33f},
         {1, 0.33f},
         {0, 0.66f},
         {1, 0.66f},
         {0.5f, 0.83f},
         {0, 1},
         {1, 1}},
    }};
    return table;
}

constexpr int32_t kFirstPipRank = 2;

} // namespace

// Fills one mark centred on c, with every measure scaled by r. It replaces the painter's current
// path and leaves both colours set to ink, so a caller has to stroke or fill its own path first,
// as PaintBack does with the frame.
void PlayingCardElement::DrawSuit(Painter2D& p, CardSuit suit, Vec2 c, float r, Color ink)
{
    // Written as a negated comparison so that a NaN radius is refused along with zero and negative
    // ones.
    if (!(r > 0)) return;
    if (suit != CardSuit::Spades && suit != CardSuit::Hearts && suit != CardSuit::Diamonds &&
        suit != CardSuit::Clubs)
        return;
    p.SetFillColor(ink);
    p.SetStrokeColor(ink);
    p.BeginPath();
    switch (suit) {
    case CardSuit::Diamonds:
        PainterShapes::TraceDiamond(p, c, kDiamondHalfWidth * r, r);
        break;
    case CardSuit::Hearts:
        // Starts at the bottom tip, runs up the left lobe to the notch, then down the right lobe
        // to the tip. The spade below is built the same way from its top point, with the curves
        // turned over.
        p.MoveTo({c.X, c.Y + r});
        p.BezierCurveTo({c.X - kHeartOuterX * r, c.Y - kHeartOuterY * r},
                        {c.X - kHeartInnerX * r, c.Y - kHeartInnerY * r}, {c.X, c.Y - kLobeJoin * r});
        p.BezierCurveTo({c.X + kHeartInnerX * r, c.Y - kHeartInnerY * r},
                        {c.X + kHeartOuterX * r, c.Y - kHeartOuterY * r}, {c.X, c.Y + r});
        p.ClosePath();
        break;
    case CardSuit::Spades:
        p.MoveTo({c.X, c.Y - r});
        p.BezierCurveTo({c.X + kHeartOuterX * r, c.Y + kHeartOuterY * r},
                        {c.X + kHeartInnerX * r, c.Y + kSpadeInnerY * r}, {c.X, c.Y + kLobeJoin * r});
        p.BezierCurveTo({c.X - kHeartInnerX * r, c.Y + kSpadeInnerY * r},
                        {c.X - kHeartOuterX * r, c.Y + kHeartOuterY * r}, {c.X, c.Y - r});
        p.ClosePath();
        AddStem(p, c, r);
        break;
    case CardSuit::Clubs:
        // The top lobe overlaps each side lobe slightly: their centres are about 0.88 r apart
        // while two lobe radii make 0.92 r. The non-zero rule keeps those overlaps filled, where
        // an even-odd fill would leave gaps.
        for (const Vec2 lobe :
             {Vec2{c.X, c.Y - kLobeJoin * r}, Vec2{c.X - kClubSideX * r, c.Y + kClubSideY * r},
              Vec2{c.X + kClubSideX * r, c.Y + kClubSideY * r}}) {
            PainterShapes::AddCircle(p, lobe, kClubLobeRadius * r);
            p.ClosePath();
        }
        AddStem(p, c, r);
        break;
    case CardSuit::None:
        break;
    }
    p.Fill(Platform::Ui::FillRule::NonZero);
}

// Returns a copy of the rank's positions. Ranks outside the table give an empty list, so the loop
// in PaintFace then draws nothing.
std::vector<Vec2> PlayingCardElement::PipsFor(int32_t rank)
{
    if (rank < kFirstPipRank || rank > Card::kTen) return {};
    return PipTable()[static_cast<size_t>(rank - kFirstPipRank)];
}

// Face down wins over the card's value, so a known card shows only its back. A face-up card that
// is not known draws nothing.
void PlayingCardElement::Paint(Platform::Ui::MeshGenerationContext& context)
{
    const Rect box = ContentRect();
    if (!HasArea(box)) return;
    if (_faceDown)
        PaintBack(context.Painter(), box);
    else if (_card.IsKnown())
        PaintFace(context.Painter(), box);
}

void PlayingCardElement::PaintBack(Painter2D& p, const Rect& box)
{
    const Color ink = Resolved().BackgroundTintColor();
    if (!Visible(ink)) return;
    const float w = box.Width;
    const float h = box.Height;
    // The inset is taken from the width and used on all four sides, which keeps the frame's margin
    // even on a tall card.
    const float a = BackInset * w;
    p.SetStrokeColor(ink);
    p.SetFillColor(ink);
    p.SetLineWidth(BackStroke * w);
    p.SetLineJoin(Platform::Ui::LineJoin::Round);
    p.SetLineCap(Platform::Ui::LineCap::Round);
    p.BeginPath();
    p.MoveTo({box.X + a, box.Y + a});
    p.LineTo({box.X + w - a, box.Y + a});
    p.LineTo({box.X + w - a, box.Y + h - a});
    p.LineTo({box.X + a, box.Y + h - a});
    p.ClosePath();
    p.Stroke();
    for (int i = 0; i < kBackRows; ++i) {
        for (int j = 0; j < kBackColumns; ++j) {
            // Adding a half picks the middle of a cell: the three columns land at 1/6, 1/2 and 5/6
            // of the framed width, the five rows at 0.1, 0.3 and so on to 0.9 of its height.
            const Vec2 centre{box.X + a + (w - 2 * a) * (static_cast<float>(j) + kHalf) / kBackColumns,
                              box.Y + a + (h - 2 * a) * (static_cast<float>(i) + kHalf) / kBackRows};
            DrawSuit(p, CardSuit::Diamonds, centre, BackDiamondR * w, ink);
        }
    }
}

void PlayingCardElement::PaintFace(Painter2D& p, const Rect& box)
{
    const Color ink = Resolved().Color();
    if (!Visible(ink)) return;
    const float w = box.Width;
    const float h = box.Height;
    p.SetFillColor(ink);
    p.SetStrokeColor(ink);

    const float cornerR = CornerPipR * w;
    // The mark follows the rank label when that has a usable layout: a bottom of 30 and a radius
    // of 10 put its centre 39 below the box top. A bottom that is zero, negative or not finite
    // falls back to a fixed share of the height.
    const float labelBottom = _rankLabel->Layout().Bottom();
    const float cornerY = std::isfinite(labelBottom) && labelBottom > 0
                              ? box.Y + labelBottom + kCornerGapRadii * cornerR
                              : box.Y + CornerPipY * h;
    DrawSuit(p, _card.Suit, {box.X + (1 - CornerPipX) * w, cornerY}, cornerR, ink);

    // Court cards and the ace return early with a single large-area mark, so only the remaining
    // ranks reach the pip lookup.
    if (_card.IsCourt()) {
        DrawSuit(p, _card.Suit, {box.X + kHalf * w, box.Y + kCourtPipY * h}, CourtPipRadius * w, ink);
        return;
    }
    if (_card.Rank == Card::kAce) {
        DrawSuit(p, _card.Suit, {box.X + kHalf * w, box.Y + kHalf * h}, AcePipRadius * w, ink);
        return;
    }
    for (const Vec2& pip : PipsFor(_card.Rank)) {
        // The table's values already lie in 0..1; the clamp holds a later entry inside the pip
        // field. A value of 0.5 lands midway between the field's two edges.
        const float u = std::clamp(pip.X, 0.0f, 1.0f);
        const float v = std::clamp(pip.Y, 0.0f, 1.0f);
        const Vec2 centre{box.X + w * (PipFieldLeft + (PipFieldRight - PipFieldLeft) * u),
                          box.Y + h * (PipFieldTop + (PipFieldBottom - PipFieldTop) * v)};
        DrawSuit(p, _card.Suit, centre, PipRadius * w, ink);
    }
}

} // namespace Casino::Games::Table
