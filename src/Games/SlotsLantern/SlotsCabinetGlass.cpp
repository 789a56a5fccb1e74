/*
 * Paints three kinds of still glass from inks that the style sheet resolves: slanted bands, a
 * drum's curve and a gloss on controls. Each constructor fills the parent and wires Paint as the
 * element's paint callback, so a missing ink or an empty box simply draws nothing. The drum glass
 * and the gloss also watch another element's geometry, since their look depends on a box or
 * corners they do not own. The gloss is meant to be made through On, which finds or builds it,
 * seats it and starts the watch.
 */
#include "Games/SlotsLantern/SlotsCabinetGlass.h"

#include "Feel/Depth/DepthMesh.h"
#include "Games/SlotsLantern/SlotsInks.h"
#include "Platform/Ui/Tree/MeshGenerationContext.h"
#include "Platform/Ui/Tree/PaintedElement.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace Casino::Games::SlotsLantern {

using Client::Feel::DepthMesh;
using Platform::Ui::Element;
using Platform::Ui::Painter2D;
using Platform::Ui::Rect;

SlotsGlassSheen::SlotsGlassSheen(SlotsWorld world, std::string_view className)
{
    AddClass(className);
    AddClass(SlotsWorldClass(world));
    Platform::Ui::PaintedElement::FillParent(Style());
    Platform::Ui::PaintedElement::Wire(
        *this, [this](Platform::Ui::MeshGenerationContext& context) { Paint(context); });
}

void SlotsGlassSheen::Paint(Platform::Ui::MeshGenerationContext& context)
{
    const Rect box = ContentRect();
    const float x = box.X, y = box.Y, w = box.Width, h = box.Height;
    // Written as a negated comparison so that a NaN size, which fails w > 0, leaves here too.
    if (!(w > 0) || !(h > 0) || !std::isfinite(w)) return;
    const auto sheen = Resolved().BorderLeftColor();
    if (!(sheen.A > 0)) return;
    Painter2D& p = context.Painter();
    // The bottom edge of a band lies this far left of its top edge, so the bands lean like a
    // forward slash.
    const float slant = 0.16f * w;
    for (int i = 0; i < Bands; ++i) {
        // The middle of band i as a share of the whole: 1/12 for the first, 11/12 for the last.
        // The first band starts at 0.085 w, is 0.05 w wide and has a fade of about 0.147; the last
        // starts at 0.335 w with about 0.013. Steps and widths are equal, so the bands touch
        // without a gap.
        const float a = (static_cast<float>(i) + 0.5f) / static_cast<float>(Bands);
        const float left = x + 0.06f * w + 0.3f * w * a;
        const float right = left + 0.3f * w / static_cast<float>(Bands);
        p.SetFillColor(WorldInk::Fade(sheen, (1 - a) * 0.16f));
        p.BeginPath();
        p.MoveTo({left, y});
        p.LineTo({right, y});
        p.LineTo({right - slant, y + h});
        p.LineTo({left - slant, y + h});
        p.ClosePath();
        p.Fill();
    }
}

SlotsDrumGlass::SlotsDrumGlass(Element* window, std::string_view className)
    : _window(*this, window, [this] { MarkDirtyRepaint(); })
{
    AddClass(className);
    AddClass(SlotsWorldClass(SlotsWorld::LanternNights));
    Platform::Ui::PaintedElement::FillParent(Style());
    Platform::Ui::PaintedElement::Wire(
        *this, [this](Platform::Ui::MeshGenerationContext& context) { Paint(context); });
}

void SlotsDrumGlass::Paint(Platform::Ui::MeshGenerationContext& context)
{
    Element* window = _window.Watched();
    if (window == nullptr) return;
    // The window sits elsewhere in the tree, so its box has to be brought into this element's
    // coordinates before drawing.
    const Rect box = window->ChangeCoordinatesTo(*this, window->LocalBound());
    const float x = box.X, y = box.Y, w = box.Width, h = box.Height;
    if (!(w > 0) || !(h > 0) || !std::isfinite(w) || !std::isfinite(h)) return;
    const SlotsInks inks = SlotsInks::Of(Resolved());
    if (!(inks.Metal.A > 0) && !(inks.Shade.A > 0) && !(inks.Highlight.A > 0)) return;

    Painter2D& p = context.Painter();
    p.SetLineCap(Platform::Ui::LineCap::Round);
    if (inks.Shade.A > 0) {
        // Six strips share a fifth of the height at each edge. Squaring the fall makes the shade
        // drop quickly: 0.52 at the edge, 0.13 in the fourth strip (fall 0.5) and about 0.014 in
        // the last.
        const float band = RampReach * h / static_cast<float>(RampSteps);
        for (int i = 0; i < RampSteps; ++i) {
            const float fall = 1 - static_cast<float>(i) / static_cast<float>(RampSteps);
            const auto ink = WorldInk::Fade(inks.Shade, fall * fall * 0.52f);
            const float near = static_cast<float>(i) * band, far = static_cast<float>(i + 1) * band;
            WorldInk::Box(p, {x, y + near}, {x + w, y + far}, ink);
            WorldInk::Box(p, {x, y + h - far}, {x + w, y + h - near}, ink);
        }
    }
    if (inks.Highlight.A > 0) {
        const float middle = y + 0.5f * h;
        WorldInk::Box(p, {x, middle - 0.1f * h}, {x + w, middle + 0.1f * h},
                      WorldInk::Fade(inks.Highlight, 0.05f));
    }
    if (inks.Metal.A > 0) {
        const float top = y + 0.04f * h, step = 0.92f * h / static_cast<float>(SeamSteps);
        for (int seam = 1; seam <= Seams; ++seam) {
            // Two seams split the width in three, at w/3 and 2w/3, which is where three equal
            // reels meet.
            const float sx = x + w * static_cast<float>(seam) / static_cast<float>(Seams + 1);
            for (int i = 0; i < SeamSteps; ++i) {
                // Half a sine wave along the seam, sampled at the segment middles: about 0.04 at
                // both ends and 0.34 near the centre, so the seam has no hard ends.
                const float k = std::sin((static_cast<float>(i) + 0.5f) / static_cast<float>(SeamSteps) *
                                         std::numbers::pi_v<float>) *
                                0.34f;
                WorldInk::Line(p, {sx, top + step * static_cast<float>(i)},
                               {sx, top + step * static_cast<float>(i + 1)}, WorldInk::Fade(inks.Metal, k),
                               std::max(0.0035f * w, 1.0f));
            }
        }
    }
}

SlotsControlGloss::SlotsControlGloss()
{
    Platform::Ui::PaintedElement::FillParent(Style());
    Style().SetOverflow(Platform::Ui::Overflow::Hidden);
    Platform::Ui::PaintedElement::Wire(
        *this, [this](Platform::Ui::MeshGenerationContext& context) { Paint(context); });
}

std::shared_ptr<SlotsControlGloss> SlotsControlGloss::On(Element* host, std::string_view classNames)
{
    if (host == nullptr) return nullptr;
    // Looking for an existing gloss first makes On repeatable. The classNames of a later call are
    // then ignored.
    for (const auto& child : host->Children())
        if (auto existing = std::dynamic_pointer_cast<SlotsControlGloss>(child)) return existing;
    auto gloss = std::make_shared<SlotsControlGloss>();
    size_t start = 0;
    while (start < classNames.size()) {
        // After the last name find gives npos, which min brings back to the text's length. Two
        // blanks in a row give end == start, and no empty class is added.
        const size_t end = std::min(classNames.find(' ', start), classNames.size());
        if (end > start) gloss->AddClass(classNames.substr(start, end - start));
        start = end + 1;
    }
    size_t seat = 0;
    const auto children = host->Children();
    while (seat < children.size() && (children[seat]->HasClass("grad") || children[seat]->HasClass("elev")))
        ++seat;
    // The callback holds a plain pointer because the gloss owns the watch; a shared pointer here
    // would keep the gloss alive through itself.
    SlotsControlGloss* raw = gloss.get();
    gloss->_host = std::make_unique<SlotsGeometryWatch>(*gloss, host, [raw] {
        raw->CopyCorners();
        raw->MarkDirtyRepaint();
    });
    host->Insert(seat, gloss);
    // Copies the corners as they are now; the watch takes care of later changes. _host must be set
    // by this point, or Host() is null and nothing is copied.
    gloss->CopyCorners();
    return gloss;
}

void SlotsControlGloss::CopyCorners()
{
    if (Element* host = Host()) Platform::Ui::PaintedElement::CopyCorners(*host, *this);
}

void SlotsControlGloss::Paint(Platform::Ui::MeshGenerationContext& context)
{
    const Rect box = ContentRect();
    const float x = box.X, y = box.Y, w = box.Width, h = box.Height;
    if (!(w > 0) || !(h > 0) || !std::isfinite(w)) return;
    const SlotsInks inks = SlotsInks::Of(Resolved());
    const bool metal = !DepthMesh::IsEmpty(inks.Metal), shade = !DepthMesh::IsEmpty(inks.Shade);
    if (!metal && !shade) return;
    // The metal ramp ends at 0.52 h and the shade starts at 0.6 h, so a strip between them stays
    // clear. On a control 50 high they cover 0 to 26 and 30 to 50.
    if (metal)
        DepthMesh::LinearRamp(context, {x, y, w, HighlightShare * h}, DepthMesh::Fade(inks.Metal, 0.9f),
                              DepthMesh::Fade(inks.Metal, 0.0f), true);
    if (shade)
        DepthMesh::LinearRamp(context, {x, y + ShadeFrom * h, w, (1 - ShadeFrom) * h},
                              DepthMesh::Fade(inks.Shade, 0.0f), DepthMesh::Fade(inks.Shade, 0.42f), true);
    if (!DepthMesh::IsEmpty(inks.Highlight)) {
        // Both ends of this ramp have the same ink, which makes it a plain strip, at least one
        // unit thick on low controls.
        const auto edge = DepthMesh::Fade(inks.Highlight, 0.45f);
        DepthMesh::LinearRamp(context, {x, y, w, std::max(0.035f * h, 1.0f)}, edge, edge, true);
    }
}

} // namespace Casino::Games::SlotsLantern
