/*
 * Draws the vector art of game tiles and a small multiplier chart. A slug is turned into an art
 * key, the key is looked up in a fixed table, and the row gives the hue and the motif. Apply puts
 * the hue's class on an element and registers a paint callback; Draw later reads the colours back
 * from the resolved style and paints through a Pen, which maps a unit square onto the element's
 * box. Plot works apart from this: Push and Reset change a shared sample list and ask for a
 * repaint, and its callback redraws the whole chart.
 */
#include "Shell/Lobby/GameArt.h"

#include "Shell/Lobby/GameArtShapes.h"

#include "Platform/Ui/Style/ResolvedStyle.h"
#include "Platform/Ui/Tree/Element.h"
#include "Platform/Ui/Tree/MeshGenerationContext.h"
#include "Platform/Ui/Tree/Painter2D.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <utility>

namespace Casino::Shell {

namespace {

using Platform::Ui::Element;

constexpr float kDegToRad = std::numbers::pi_v<float> / 180.0f;
// A content box this small or smaller has nothing to show.
constexpr float kMinBoxPx = 1.0f;

// Slugs whose art key is not the slug with dashes for underscores.
constexpr std::array<std::pair<std::string_view, std::string_view>, 5> kKeyAliases{{
    {"dragon_tower", "tower"},
    {"teen_patti_dealer", "teen-patti"},
    {"roulette_eu", "roulette"},
    {"color_prediction", "colour-prediction"},
    {"seven_up_down", "7-up-down"},
}};

// Key is the form GameArt::Key returns, with dashes, not the raw slug.
struct ArtRow
{
    std::string_view Key;
    ArtHue Hue;
    ArtMotif Motif;
};

// Every game without a row (slots, racing, virtual sports ...) is Mint with the chip.
constexpr std::array<ArtRow, 32> kRows{{
    {"crash", ArtHue::Mint, ArtMotif::Curve},
    {"aviator-x", ArtHue::Mint, ArtMotif::Rocket},
    {"mines", ArtHue::Mint, ArtMotif::Bomb},
    {"limbo", ArtHue::Mint, ArtMotif::Ladder},
    {"plinko", ArtHue::Blue, ArtMotif::Plinko},
    {"dice", ArtHue::Blue, ArtMotif::Dice},
    {"sic-bo", ArtHue::Blue, ArtMotif::DiceTrio},
    {"hilo", ArtHue::Blue, ArtMotif::HiLo},
    {"cards-hilo", ArtHue::Blue, ArtMotif::HiLo},
    {"wheel", ArtHue::Amber, ArtMotif::Wheel},
    {"spin-wheel", ArtHue::Amber, ArtMotif::Wheel},
    {"dream-catcher", ArtHue::Amber, ArtMotif::Wheel},
    {"crazy-time", ArtHue::Amber, ArtMotif::Wheel},
    {"coin-flip", ArtHue::Amber, ArtMotif::Coin},
    {"scratch", ArtHue::Amber, ArtMotif::Scratch},
    {"ludo", ArtHue::Green, ArtMotif::Ludo},
    {"tower", ArtHue::Mint, ArtMotif::Tower},
    {"goal", ArtHue::Green, ArtMotif::Goal},
    {"keno", ArtHue::Blue, ArtMotif::Keno},
    {"blackjack", ArtHue::Green, ArtMotif::Cards2},
    {"rummy", ArtHue::Green, ArtMotif::Cards2},
    {"baccarat", ArtHue::Green, ArtMotif::Cards2},
    {"poker-3card", ArtHue::Green, ArtMotif::Cards3},
    {"teen-patti", ArtHue::Rose, ArtMotif::Cards3},
    {"dragon-tiger", ArtHue::Rose, ArtMotif::CardsDuel},
    {"andar-bahar", ArtHue::Rose, ArtMotif::CardsSplit},
    {"casino-war", ArtHue::Rose, ArtMotif::Swords},
    {"roulette", ArtHue::Rose, ArtMotif::WheelBall},
    {"car-roulette", ArtHue::Ember, ArtMotif::WheelCar},
    {"animal-roulette", ArtHue::Ember, ArtMotif::WheelPaw},
    {"colour-prediction", ArtHue::Ember, ArtMotif::Discs},
    {"7-up-down", ArtHue::Ember, ArtMotif::SevenUpDown},
}};

// Gives null for an empty slug or one without a row, which callers turn into Mint and Chip. The
// pointer is into a constant table, so it stays valid.
const ArtRow* RowFor(std::string_view slug)
{
    if (slug.empty()) return nullptr;
    const std::string key = GameArt::Key(slug);
    const auto it =
        std::find_if(kRows.begin(), kRows.end(), [&](const ArtRow& row) { return row.Key == key; });
    return it != kRows.end() ? &*it : nullptr;
}

bool Degenerate(const Platform::Ui::Rect& box)
{
    // The finite tests are needed because a NaN size compares false with everything and would pass
    // the two limits.
    return !std::isfinite(box.Width) || !std::isfinite(box.Height) || box.Width <= kMinBoxPx ||
           box.Height <= kMinBoxPx;
}

// The sparkline's proportions of the box height, and its floors in pixels.
constexpr float kPlotLineShare = 0.03f;
constexpr float kPlotLineMinPx = 2.0f;
constexpr float kPlotDotShare = 0.05f;
constexpr float kPlotDotMinPx = 3.0f;
constexpr std::array<float, 3> kPlotGridRows{0.25f, 0.5f, 0.75f};
// A multiplier range narrower than 1.00 to 1.35 is never stretched over the full height.
constexpr float kPlotMinSpan = 0.35f;

// Repaints the whole chart from the samples, oldest on the left. Colours come from the element's
// style: the text colour for line and dot, the top border for the grid, the bottom border for the
// area.
void PaintPlot(Platform::Ui::MeshGenerationContext& context, const std::vector<float>& samples)
{
    const Element& element = context.VisualElement();
    const Platform::Ui::Rect box = element.ContentRect();
    if (Degenerate(box)) return;
    const auto style = element.Resolved();
    const auto lineColour = style.Color();
    auto& p = context.Painter();
    // In a box 100 high the line is 3 px and the dot's radius 5 px; at 40 high the shares give 1.2
    // and 2, so the floors of 2 and 3 apply.
    const float lw = std::max(kPlotLineMinPx, kPlotLineShare * box.Height);
    const float rd = std::max(kPlotDotMinPx, kPlotDotShare * box.Height);
    // The inset is the larger of half the line and the dot's radius, so neither is cut off at the
    // edges. A box 200 by 100 gets an inset of 5 and a plot of 190 by 90.
    const float d = std::max(lw / 2, rd);
    const float left = box.X + d;
    const float top = box.Y + d;
    const float width = std::max(1.0f, box.Width - 2 * d);
    const float height = std::max(1.0f, box.Height - 2 * d);
    const float bottom = top + height;

    // 1. Grid.
    p.SetStrokeColor(style.BorderTopColor());
    p.SetLineWidth(1);
    p.SetLineCap(Platform::Ui::LineCap::Butt);
    p.BeginPath();
    for (const float row : kPlotGridRows) {
        p.MoveTo({box.X, box.Y + row * box.Height});
        p.LineTo({box.X + box.Width, box.Y + row * box.Height});
    }
    p.Stroke();
    // 2. A line needs two samples.
    const std::size_t n = samples.size();
    // Also keeps n - 1 below from being zero and max_element from being given an empty range.
    if (n < 2) return;
    // 3. 1.00 on the bottom edge, the peak on the top edge.
    const float peak = std::max(1.0f, *std::max_element(samples.begin(), samples.end()));
    // Samples 1.0 and 1.2 give a peak of 1.2 and a span of 0.35, so the last point sits at about
    // 57% of the height. With a peak of 3.0 the span is 2 and a sample of 2.0 sits halfway up.
    const float span = std::max(peak - 1.0f, kPlotMinSpan);
    const auto pointAt = [&](std::size_t i) {
        const float x = left + (static_cast<float>(i) / static_cast<float>(n - 1)) * width;
        const float y = bottom - height * std::clamp((samples[i] - 1.0f) / span, 0.0f, 1.0f);
        return Platform::Ui::Vec2{x, y};
    };
    // 4. Area.
    p.SetFillColor(style.BorderBottomColor());
    p.BeginPath();
    // The outline starts and ends on the bottom edge, so that closing it fills the area under the
    // curve.
    p.MoveTo({left, bottom});
    for (std::size_t i = 0; i < n; ++i)
        p.LineTo(pointAt(i));
    p.LineTo({pointAt(n - 1).X, bottom});
    p.ClosePath();
    p.Fill();
    // 5. Line.
    p.SetStrokeColor(lineColour);
    p.SetLineWidth(lw);
    p.SetLineCap(Platform::Ui::LineCap::Round);
    p.SetLineJoin(Platform::Ui::LineJoin::Round);
    p.BeginPath();
    p.MoveTo(pointAt(0));
    for (std::size_t i = 1; i < n; ++i)
        p.LineTo(pointAt(i));
    p.Stroke();
    // 6. Dot.
    p.SetFillColor(lineColour);
    p.BeginPath();
    p.Arc(pointAt(n - 1), rd, 0, 360);
    p.ClosePath();
    p.Fill();
}

} // namespace

// Aliases are compared with the raw slug before any dash is put in, so "dragon_tower" gives
// "tower"; other slugs only swap underscores, so "coin_flip" gives "coin-flip".
std::string GameArt::Key(std::string_view slug)
{
    if (slug.empty()) return std::string(slug);
    for (const auto& [from, to] : kKeyAliases)
        if (slug == from) return std::string(to);
    std::string key(slug);
    std::replace(key.begin(), key.end(), '_', '-');
    return key;
}

ArtHue GameArt::HueFor(std::string_view slug)
{
    const ArtRow* row = RowFor(slug);
    return row != nullptr ? row->Hue : ArtHue::Mint;
}

ArtMotif GameArt::MotifFor(std::string_view slug)
{
    const ArtRow* row = RowFor(slug);
    return row != nullptr ? row->Motif : ArtMotif::Chip;
}

std::string_view GameArt::HueName(std::string_view slug)
{
    switch (HueFor(slug)) {
    case ArtHue::Blue:
        return "blue";
    case ArtHue::Amber:
        return "amber";
    case ArtHue::Rose:
        return "rose";
    case ArtHue::Green:
        return "green";
    case ArtHue::Ember:
        return "ember";
    // Mint leaves the switch to share the final return with values outside the enum. With no
    // default label, a compiler's switch warnings can point out a hue added later.
    case ArtHue::Mint:
        break;
    }
    return "mint";
}

std::string_view GameArt::HueClass(ArtHue hue)
{
    switch (hue) {
    case ArtHue::Blue:
        return "lobby__art--blue";
    case ArtHue::Amber:
        return "lobby__art--amber";
    case ArtHue::Rose:
        return "lobby__art--rose";
    case ArtHue::Green:
        return "lobby__art--green";
    case ArtHue::Ember:
        return "lobby__art--ember";
    case ArtHue::Mint:
        break;
    }
    return "lobby__art--mint";
}

void GameArt::Apply(Element* element, std::string_view slug)
{
    // 1.
    if (element == nullptr) return;
    // 2. The classes: the hue's colours, and a per-game hook for a style sheet's own picture.
    element->AddClass(kArtClass);
    element->AddClass(HueClass(HueFor(slug)));
    // The class uses the slug as given, underscores included, not the art key.
    if (!slug.empty()) element->AddClass(std::string(kArtOfPrefix) + std::string(slug));
    // 3. The painter.
    const ArtMotif motif = MotifFor(slug);
    element->SetPickingMode(Platform::Ui::PickingMode::Ignore);
    // Captures the motif by value, so the slug's text need not outlive this call. The colours are
    // not captured: Draw reads them at each repaint and so follows a change of style.
    element->AddPaintCallback(
        [motif](Platform::Ui::MeshGenerationContext& context) { Draw(context, motif); });
    element->MarkDirtyRepaint();
}

// The style sheet hands over the four colours as the text colour and the top, right and bottom
// border colours. The order here must match Palette's fields.
GameArt::Palette GameArt::Read(const Platform::Ui::ResolvedStyle& style)
{
    return {style.Color(), style.BorderTopColor(), style.BorderRightColor(), style.BorderBottomColor()};
}

void GameArt::Draw(Platform::Ui::MeshGenerationContext& context, ArtMotif motif)
{
    const Element& element = context.VisualElement();
    // 1. The content box.
    const Rect box = element.ContentRect();
    if (Degenerate(box)) return;
    // 2. FIXME: a style sheet's own picture (a background image on "lobby__art-of--" + slug)
    // should hide the motif, but the toolkit's resolved style carries no background image yet.
    // 3. Palette and pen.
    const Palette palette = Read(element.Resolved());
    const Pen pen(context.Painter(), box);
    // 4. Backdrop, then the motif.
    Backdrop(pen, palette);
    // The motif goes last because later shapes cover earlier ones.
    ArtShapes::PaintMotif(pen, palette, motif);
}

void GameArt::Backdrop(const Pen& pen, const Palette& palette)
{
    using namespace ArtShapes;
    Disc(pen, .22f, .88f, .44f, Fade(palette.Shade, .55f));
    Disc(pen, .84f, .12f, .28f, Fade(palette.Shade, .40f));
    Disc(pen, .50f, .46f, .42f, Fade(palette.Ink, .10f));
}

// Fits the largest centred square into the box. A box 120 by 80 at (10, 20) gives size 80 and
// origin (30, 20), so At(.5, .5) is (70, 60), the centre of the box.
GameArt::Pen::Pen(Platform::Ui::Painter2D& painter, const Rect& box)
    : P(painter), _ox(0), _oy(0), _size(std::min(box.Width, box.Height)), _deg(0), _cos(1), _sin(0), _px(0),
      _py(0)
{
    _ox = box.X + (box.Width - _size) / 2;
    _oy = box.Y + (box.Height - _size) / 2;
}

GameArt::Pen::Pen(Platform::Ui::Painter2D& painter, float ox, float oy, float size, float deg, float px,
                  float py)
    : P(painter), _ox(ox), _oy(oy), _size(size), _deg(deg), _cos(std::cos(deg * kDegToRad)),
      _sin(std::sin(deg * kDegToRad)), _px(px), _py(py)
{
}

// The copy keeps the square but takes the angle and pivot as given; they replace this pen's
// rotation and are not added to it.
GameArt::Pen GameArt::Pen::Rotated(float deg, float px, float py) const
{
    return Pen(P, _ox, _oy, _size, deg, px, py);
}

// Turns the point about the pivot in unit space first, then scales and shifts it to pixels. With
// 90 degrees about (.5, .5), the point (1, .5) becomes (.5, 1): y grows downwards, so positive
// angles turn clockwise.
Platform::Ui::Vec2 GameArt::Pen::At(float x, float y) const
{
    const float dx = x - _px;
    const float dy = y - _py;
    const float rx = _px + dx * _cos - dy * _sin;
    const float ry = _py + dx * _sin + dy * _cos;
    return {_ox + rx * _size, _oy + ry * _size};
}

// The callback shares ownership of the samples, so it can still paint if the Plot is gone before
// the element.
GameArt::Plot::Plot(Element* element) : _el(element), _samples(std::make_shared<std::vector<float>>())
{
    // Push appends before it drops the oldest, so the list briefly holds one more than
    // kMaxSamples; the extra place avoids a reallocation.
    _samples->reserve(kMaxSamples + 1);
    if (_el == nullptr) return;
    _el->SetPickingMode(Platform::Ui::PickingMode::Ignore);
    _el->AddPaintCallback(
        [samples = _samples](Platform::Ui::MeshGenerationContext& context) { PaintPlot(context, *samples); });
}

void GameArt::Plot::Push(float value)
{
    if (_el == nullptr) return;
    _samples->push_back(value);
    // Once the list is full, each new value pushes out the oldest and the chart scrolls left.
    if (_samples->size() > kMaxSamples) _samples->erase(_samples->begin());
    _el->MarkDirtyRepaint();
}

void GameArt::Plot::Reset()
{
    if (_el == nullptr) return;
    // With no samples left, the next repaint shows the grid alone.
    _samples->clear();
    _el->MarkDirtyRepaint();
}

} // namespace Casino::Shell
