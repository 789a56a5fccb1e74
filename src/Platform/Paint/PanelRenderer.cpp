#include "Platform/Paint/PanelRenderer.h"

#include "Platform/Paint/BoxPainter.h"
#include "Platform/Paint/DrawListRasterizer.h"
#include "Platform/Paint/ElementLayer.h"
#include "Platform/Paint/PixelBlit.h"
#include "Platform/Paint/PixelMemory.h"
#include "Platform/Ui/Tree/ElementDetail.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <initializer_list>
#include <span>

namespace Platform::Paint {
namespace {
constexpr std::size_t kHashMix = 0x9e3779b97f4a7c15ULL;

void Mix(std::size_t& h, std::size_t v)
{
    h ^= v + kHashMix + (h << 6) + (h >> 2);
}

void Mix(std::size_t& h, float v)
{
    // The float's bits spread over the word, inline: std::hash<float> calls out to a byte hash,
    // and a walk mixes a few dozen floats per element. Both zeros are one value, as they compose.
    const uint32_t bits = v == 0 ? 0 : std::bit_cast<uint32_t>(v);
    Mix(h, static_cast<std::size_t>(bits) * kHashMix);
}

void Mix(std::size_t& h, const Ui::Rect& r)
{
    for (float v : {r.X, r.Y, r.Width, r.Height})
        Mix(h, v);
}

// Walk numbers are unique across renderers, so a record another renderer stamped never passes
// for one this renderer's walk found.
uint64_t NextWalk()
{
    static uint64_t last = 0;
    return ++last;
}

bool IsFinite(const Ui::Rect& r)
{
    return std::isfinite(r.X) && std::isfinite(r.Y) && std::isfinite(r.Width) && std::isfinite(r.Height);
}

// A transform that folds the plane flat (scale 0) shows nothing, and Cairo refuses it.
bool IsInvertible(const Ui::Transform2D& t)
{
    const float det = t.A * t.D - t.B * t.C;
    return det != 0 && std::isfinite(det) && std::isfinite(t.E) && std::isfinite(t.F);
}

Ui::Rect RoundOut(const Ui::Rect& r)
{
    if (r.IsEmpty()) return {};
    const float l = std::floor(r.X), t = std::floor(r.Y);
    return {l, t, std::ceil(r.Right()) - l, std::ceil(r.Bottom()) - t};
}

// Device px inside a rounded clip's arcs beyond which Cairo's flattened arc and its coverage
// surely leave a pixel whole.
constexpr float kArcMarginPx = 1.0f;
// A child reaching into a rounded clip's corners (or over its edges between pixels) is composed
// in pieces round them when at least this share of what it shows needs no mask.
constexpr double kCornerSplitHeldShare = 0.5;
// A turned raster's blit passes over what a later sibling's opaque raster hides once that is at
// least one part in this many of its reach.
constexpr double kHiddenTurnedMinShare = 16;
// Rasters an opaque one must hide before a compose starts at it: each strip round what it
// covers is composed whole, so hiding a single raster would not pay.
constexpr int kCoverMinHidden = 2;
// An opaque part of a composed raster smaller than this is blended with the rest.
constexpr float kOpaqueCopyMinArea = 64.0f * 64.0f;
// The least share of a damaged area an opaque raster must cover to start its compose: the reels'
// window, rounded, covers a hair under half of the stage a win's wash lies over.
constexpr float kCoverMinShare = 0.4f;
// Covers looked for in one damaged area: in it, then in the strips round the first one found.
constexpr int kCoverSplits = 2;
// The largest share of the screen beneath an element changing in place that is worth a copy: a
// pulse is small, while a layer fading over the whole table would hold a screen's worth of pixels
// to save a compose no dearer than the copy.
constexpr float kBelowMaxScreenShare = 1.0f / 16.0f;
// Entries a spare list of shown children keeps room for: a lobby row of tiles, the longest list
// walked frame after frame; longer ones (a grid walked once) are given back to the heap.
constexpr std::size_t kShownListKeptCapacity = 64;

// Whether an upright element's padding box holds the whole damaged area: its clip would then
// change no pixel there, and a rounded one costs a mask over the area on every blit beneath it.
bool ClipHolds(const Ui::Transform2D& device, const Ui::ComputedStyle& style, Ui::Vec2 size,
               const Ui::Rect& area)
{
    if (device.B != 0 || device.C != 0 || !(device.A > 0) || !(device.D > 0)) return false;
    const Ui::Rect local{(area.X - device.E) / device.A, (area.Y - device.F) / device.D,
                         area.Width / device.A, area.Height / device.D};
    return BoxPainter::PaddingBoxHolds(style, size, local, kArcMarginPx / std::min(device.A, device.D));
}

cairo_matrix_t ToCairo(const Ui::Transform2D& t)
{
    cairo_matrix_t m;
    cairo_matrix_init(&m, t.A, t.B, t.C, t.D, t.E, t.F);
    return m;
}

Ui::Rect Moved(const Ui::Rect& r, Ui::Vec2 by)
{
    if (r.IsEmpty()) return {};
    return {r.X + by.X, r.Y + by.Y, r.Width, r.Height};
}

double Area(const Ui::Rect& r)
{
    return static_cast<double>(r.Width) * static_cast<double>(r.Height);
}

// The part of `opaque` (device px) that an upright element's padding box holds: all of it, else
// the larger of the bands across it between the corners' arcs, left to right or top to bottom (a
// rounded window's inside, less the columns of its corners); empty when none is held.
Ui::Rect HeldPart(const Ui::Transform2D& device, const Ui::ComputedStyle& style, Ui::Vec2 size,
                  const Ui::Rect& opaque)
{
    if (ClipHolds(device, style, size, opaque)) return opaque;
    if (device.B != 0 || device.C != 0 || !(device.A > 0) || !(device.D > 0)) return {};
    const Ui::Rect box = BoxPainter::PaddingBox(style, size);
    const CornerRadii radii = BoxPainter::InnerRadii(style, BoxPainter::OuterRadii(style, size));
    // Whole device pixels inside the corners' columns and rows.
    const float left =
        std::ceil(device.E + device.A * (box.X + std::max(radii.TopLeft.X, radii.BottomLeft.X)));
    const float right =
        std::floor(device.E + device.A * (box.Right() - std::max(radii.TopRight.X, radii.BottomRight.X)));
    const float top = std::ceil(device.F + device.D * (box.Y + std::max(radii.TopLeft.Y, radii.TopRight.Y)));
    const float bottom =
        std::floor(device.F + device.D * (box.Bottom() - std::max(radii.BottomLeft.Y, radii.BottomRight.Y)));
    const float acrossX = std::max(opaque.X, left), downY = std::max(opaque.Y, top);
    const Ui::Rect across{acrossX, opaque.Y, std::min(opaque.Right(), right) - acrossX, opaque.Height};
    const Ui::Rect down{opaque.X, downY, opaque.Width, std::min(opaque.Bottom(), bottom) - downY};
    Ui::Rect held;
    for (const Ui::Rect& band : {across, down})
        if (band.Width > 0 && band.Height > 0 && Area(band) > Area(held) &&
            ClipHolds(device, style, size, band))
            held = band;
    return held;
}

bool IsWhole(float v)
{
    return v == std::round(v);
}

// Moves an ARGB32 image's pixels by whole pixels; what comes in at the edges is left as it was.
void ShiftPixels(cairo_surface_t* surface, int dx, int dy)
{
    cairo_surface_flush(surface);
    unsigned char* data = cairo_image_surface_get_data(surface);
    const int stride = cairo_image_surface_get_stride(surface);
    const int width = cairo_image_surface_get_width(surface);
    const int height = cairo_image_surface_get_height(surface);
    const int columns = width - std::abs(dx);
    const int rows = height - std::abs(dy);
    if (data == nullptr || columns <= 0 || rows <= 0) return;
    const std::size_t bytes = static_cast<std::size_t>(columns) * 4;
    const int toX = std::max(dx, 0), fromX = std::max(-dx, 0);
    // Rows move towards where they go, so none is overwritten before it is read.
    for (int i = 0; i < rows; ++i) {
        const int to = dy > 0 ? height - 1 - i : i;
        const int from = to - dy;
        std::memmove(data + static_cast<std::ptrdiff_t>(to) * stride + toX * 4,
                     data + static_cast<std::ptrdiff_t>(from) * stride + fromX * 4, bytes);
    }
    cairo_surface_mark_dirty(surface);
}

// A scroll view's content container: what lies under its viewport's clip and moves as one.
bool IsScrolledContent(Ui::Element& element)
{
    Ui::Element* viewport = element.Parent();
    Ui::Element* view = viewport != nullptr ? viewport->Parent() : nullptr;
    return view != nullptr && view->TypeName() == "ScrollView" && view->ContentContainer() == &element;
}

// Composes a raster of whole device pixels, its corner at (x, y), within the area.
void BlitWithin(cairo_t* cr, cairo_surface_t* pixels, float x, float y, const Ui::Rect& area)
{
    cairo_save(cr);
    cairo_rectangle(cr, area.X, area.Y, area.Width, area.Height);
    cairo_clip(cr);
    cairo_set_source_surface(cr, pixels, x, y);
    cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_NEAREST);
    cairo_paint(cr);
    cairo_restore(cr);
}

// BlitWithin for pixels opaque throughout `opaque` (device px): copied there from a view of the
// same memory without alpha, so Cairo copies instead of blending, and blended round it.
void BlitOpaqueWithin(cairo_t* cr, cairo_surface_t* pixels, float x, float y, const Ui::Rect& area,
                      const Ui::Rect& opaque)
{
    // Whole pixels of the view's memory.
    const Ui::Rect part = opaque.Intersection(area);
    const float left = std::ceil(part.X), top = std::ceil(part.Y);
    const Ui::Rect solid{left, top, std::floor(part.Right()) - left, std::floor(part.Bottom()) - top};
    unsigned char* data = cairo_image_surface_get_data(pixels);
    if (part.IsEmpty() || solid.Width * solid.Height < kOpaqueCopyMinArea || data == nullptr) {
        BlitWithin(cr, pixels, x, y, area);
        return;
    }
    const int stride = cairo_image_surface_get_stride(pixels);
    const auto col = static_cast<std::ptrdiff_t>(solid.X - x), row = static_cast<std::ptrdiff_t>(solid.Y - y);
    cairo_surface_t* view = cairo_image_surface_create_for_data(
        data + row * stride + col * 4, CAIRO_FORMAT_RGB24, static_cast<int>(solid.Width),
        static_cast<int>(solid.Height), stride);
    BlitWithin(cr, view, solid.X, solid.Y, solid);
    cairo_surface_destroy(view);
    cairo_save(cr);
    cairo_new_path(cr);
    cairo_rectangle(cr, area.X, area.Y, area.Width, area.Height);
    cairo_rectangle(cr, solid.X, solid.Y, solid.Width, solid.Height);
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
    cairo_clip(cr);
    cairo_set_source_surface(cr, pixels, x, y);
    cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_NEAREST);
    cairo_paint(cr);
    cairo_restore(cr);
}

// Many rasters, or a few stacked (a hub's disc, face and readout), whose blends one raster saves.
bool WorthFlattening(const ElementLayer& layer)
{
    return layer.SubtreeDraws >= PanelRenderer::FlattenMinDraws ||
           (layer.SubtreeDraws >= PanelRenderer::UnderlayMinDraws &&
            layer.SubtreeArea >= PanelRenderer::UnderlayMinCoverage * Area(RoundOut(layer.SubtreeBound)));
}

Ui::detail::PaintData& PaintDataOf(Ui::Element& element)
{
    if (!element.PaintState) element.PaintState = std::make_unique<Ui::detail::PaintData>();
    return *element.PaintState;
}

// Copies `part` of the screen into pixels holding the screen's `area` (part lies within area).
void CopyScreenPart(cairo_surface_t* pixels, const Ui::Rect& area, cairo_surface_t* screen,
                    const Ui::Rect& part)
{
    cairo_t* copy = cairo_create(pixels);
    cairo_rectangle(copy, part.X - area.X, part.Y - area.Y, part.Width, part.Height);
    cairo_clip(copy);
    cairo_set_operator(copy, CAIRO_OPERATOR_SOURCE);
    cairo_set_source_surface(copy, screen, -area.X, -area.Y);
    cairo_paint(copy);
    cairo_destroy(copy);
}

// The four strips of `area` round `in`, which lies within it: above, below, left, right. A strip
// may be empty.
std::array<Ui::Rect, 4> StripsRound(const Ui::Rect& area, const Ui::Rect& in)
{
    return {Ui::Rect{area.X, area.Y, area.Width, in.Y - area.Y},
            Ui::Rect{area.X, in.Bottom(), area.Width, area.Bottom() - in.Bottom()},
            Ui::Rect{area.X, in.Y, in.X - area.X, in.Height},
            Ui::Rect{in.Right(), in.Y, area.Right() - in.Right(), in.Height}};
}

// Copies `area` of the screen being composed into `pixels`, made anew unless it is there already
// at the area's size (`sameSize`); false, with none kept, when no surface could be made.
bool CopyScreenArea(std::unique_ptr<cairo_surface_t, void (*)(cairo_surface_t*)>& pixels, bool sameSize,
                    cairo_surface_t* screen, const Ui::Rect& area)
{
    if (!pixels || !sameSize) {
        pixels.reset(PixelMemory::NewImage(static_cast<int>(area.Width), static_cast<int>(area.Height)));
        if (cairo_surface_status(pixels.get()) != CAIRO_STATUS_SUCCESS) {
            pixels.reset();
            return false;
        }
    }
    CopyScreenPart(pixels.get(), area, screen, area);
    return true;
}

// Pixels a large fading subtree's kept surface is made larger than its bound by, each way: one
// that moves by fractions of a pixel grows and shrinks by a pixel as it goes, and keeps its surface.
constexpr int kFadeSlackPx = 8;

// Whether a fading subtree's surface is small enough for the heap to hand out again at once: kept
// over a move by fractions, which composes all of it again, it would save only its making.
bool HeapSized(const Ui::Rect& area)
{
    return Area(area) * 4 < static_cast<double>(PixelMemory::kOwnMappingBytes);
}

// Whether the context's clip keeps or drops each pixel whole. A group composed under a clip with
// soft edges (a rounded corner, a fraction of a pixel) takes their coverage twice, once as it is
// composed and once as it is painted: only pixels composed under the same clip look so.
bool ClipOnWholePixels(cairo_t* cr)
{
    cairo_rectangle_list_t* list = cairo_copy_clip_rectangle_list(cr);
    bool whole = list->status == CAIRO_STATUS_SUCCESS;
    for (int i = 0; whole && i < list->num_rectangles; ++i) {
        const cairo_rectangle_t& r = list->rectangles[i];
        whole = IsWhole(static_cast<float>(r.x)) && IsWhole(static_cast<float>(r.y)) &&
                IsWhole(static_cast<float>(r.width)) && IsWhole(static_cast<float>(r.height));
    }
    cairo_rectangle_list_destroy(list);
    return whole;
}

// The layer of an element the renderer holds pixels for; none once the element or its layer went.
ElementLayer* HeldLayer(const std::shared_ptr<Ui::Element>& element)
{
    return element && element->PaintState ? static_cast<ElementLayer*>(element->PaintState->Cache.get())
                                          : nullptr;
}

// Whether what `source` composes may lie beneath a keeper in compose order: what the keeper, its
// subtree and what comes after it compose lies over it. A change whose place is unknown (no source,
// or among the children of one of the keeper's ancestors, which may lie on either side) counts as
// beneath: copying it in is only work.
bool MayLieBeneath(const Ui::Element* source, const Ui::Element& keeper,
                   const std::vector<std::shared_ptr<Ui::Panel>>& panels)
{
    if (source == nullptr) return true;
    std::array<const Ui::Element*, 64> path{};
    std::size_t depth = 0;
    for (const Ui::Element* e = &keeper; e != nullptr; e = e->Parent()) {
        if (depth == path.size()) return true;
        path[depth++] = e;
    }
    const Ui::Element* side = nullptr; // the source's ancestor just under the one met on the path
    for (const Ui::Element* e = source; e != nullptr; e = e->Parent()) {
        const auto end = path.begin() + static_cast<std::ptrdiff_t>(depth);
        const auto met = std::find(path.begin(), end, e);
        if (met != end) {
            if (met == path.begin()) return false;
            if (side == nullptr) return true; // the keeper's ancestor: its own raster, or its children
            // Children are composed in order: a subtree before the keeper's branch lies beneath it.
            return e->IndexOf(*side) < e->IndexOf(**(met - 1));
        }
        side = e;
    }
    // Another tree: panels are composed in draw order.
    const auto order = [&panels](const Ui::Panel* panel) {
        const auto found = std::ranges::find_if(panels, [panel](const auto& p) { return p.get() == panel; });
        return found == panels.end() ? -1 : static_cast<int>(found - panels.begin());
    };
    const int at = order(side != nullptr ? side->GetPanel() : nullptr);
    const int keeperAt = order(path[depth - 1]->GetPanel());
    return at < 0 || keeperAt < 0 || at <= keeperAt;
}

// The whole pixels inside a rectangle.
Ui::Rect RoundIn(const Ui::Rect& r)
{
    const float l = std::ceil(r.X), t = std::ceil(r.Y);
    const float w = std::floor(r.Right()) - l, h = std::floor(r.Bottom()) - t;
    return w > 0 && h > 0 ? Ui::Rect{l, t, w, h} : Ui::Rect{};
}

} // namespace

PanelRenderer::PanelRenderer(std::shared_ptr<PangoTextMeasurer> text)
    : _text(text ? std::move(text) : std::make_shared<PangoTextMeasurer>()), _painter(*_text)
{
}

PanelRenderer::~PanelRenderer() = default;

void PanelRenderer::SetClearColor(Ui::Color color)
{
    if (color == _clearColor) return;
    _clearColor = color;
    _damageAll = true;
}

void PanelRenderer::AddDamage(const Ui::Rect& rect)
{
    _damage.Add(rect);
    if (_logDamage && !rect.IsEmpty()) _damageLog.push_back({rect, _damageSource});
}

void PanelRenderer::AddDamageBy(const Ui::Rect& rect, const Ui::Element* source)
{
    _damageSource = source;
    AddDamage(rect);
    _damageSource = nullptr;
}

ElementLayer* PanelRenderer::ShownLayer(const Ui::Element& element, uint64_t parentWalk)
{
    if (!element.PaintState || !element.PaintState->Cache) return nullptr;
    // This renderer is the only writer of the cache entry.
    auto* layer = static_cast<ElementLayer*>(element.PaintState->Cache.get());
    return layer->Record->ParentWalk == parentWalk ? layer : nullptr;
}

void PanelRenderer::DamageGone(const std::vector<ComposeRecord::ShownChild>& before, uint64_t walk,
                               const Ui::Element* parent)
{
    for (const ComposeRecord::ShownChild& child : before) {
        // An entry moved on to this walk's list is a child it found.
        if (!child.Record || child.Record->ParentWalk == walk) continue;
        AddDamageBy(child.Bound, parent);
        if (child.Group) child.Group->Fresh.Add(child.GroupBound);
        // Found under another parent earlier in this frame (walk numbers grow): drawn there anew.
        if (child.Record->ParentWalk < _rootsWalk) Forget(*child.Record);
    }
}

void PanelRenderer::DamageReordered(const std::vector<ComposeRecord::ShownChild>& before,
                                    const std::vector<ComposeRecord::ShownChild>& now,
                                    const Ui::Element* parent)
{
    // Rare (a child brought to the front): the whole of both lists, not only the pairs that swapped.
    // An entry moved on from `before` keeps its bounds; its group is named in `now`.
    for (const auto* list : {&before, &now})
        for (const ComposeRecord::ShownChild& child : *list) {
            AddDamageBy(child.Bound, parent);
            if (child.Group) child.Group->Fresh.Add(child.GroupBound);
        }
}

void PanelRenderer::Forget(ComposeRecord& record)
{
    record.Bound = {};
    record.GroupBound = {};
    record.Group.reset();
    for (const ComposeRecord::ShownChild& child : record.ShownChildren)
        if (child.Record) Forget(*child.Record); // none: moved on by a walk under way
}

void PanelRenderer::HoldPixels(ElementLayer& layer)
{
    if (layer.PixelsHeld) return;
    layer.PixelsHeld = std::make_shared<ElementLayer*>(&layer);
    _pixelsHeld.push_back(layer.PixelsHeld);
}

void PanelRenderer::LetGoUnusedPixels()
{
    std::erase_if(_pixelsHeld, [this](const std::shared_ptr<ElementLayer*>& held) {
        ElementLayer* layer = *held;
        if (!layer) return true;
        if (layer->Flat.Pixels && _frame - layer->Flat.UsedFrame > FlattenKeepFrames) layer->Flat = {};
        if (layer->Under.Pixels.Pixels && _frame - layer->Under.Pixels.UsedFrame > FlattenKeepFrames)
            layer->Under = {};
        if (layer->Turned.Pixels && _frame - layer->Turned.UsedFrame > FlattenKeepFrames) layer->Turned = {};
        if (layer->Flat.Pixels || layer->Under.Pixels.Pixels || layer->Turned.Pixels) return false;
        layer->PixelsHeld.reset();
        return true;
    });
}

std::size_t PanelRenderer::ComposedPixelBytes() const
{
    const auto bytes = [](const ElementLayer::Flattened& flat) {
        return flat.Pixels ? static_cast<std::size_t>(cairo_image_surface_get_stride(flat.Pixels.get())) *
                                 static_cast<std::size_t>(cairo_image_surface_get_height(flat.Pixels.get()))
                           : std::size_t{0};
    };
    std::size_t total = 0;
    for (const std::shared_ptr<ElementLayer*>& held : _pixelsHeld)
        if (const ElementLayer* layer = *held) {
            total += bytes(layer->Flat) + bytes(layer->Under.Pixels);
            if (layer->Turned.Pixels)
                total += static_cast<std::size_t>(
                             cairo_image_surface_get_stride(layer->Turned.Pixels->Surface())) *
                         static_cast<std::size_t>(layer->Turned.Pixels->Height());
        }
    for (const std::weak_ptr<Ui::Element>& held : _fadeHeld) {
        const std::shared_ptr<Ui::Element> element = held.lock();
        const ElementLayer* layer = HeldLayer(element);
        if (layer && layer->Fade.Pixels)
            total += static_cast<std::size_t>(cairo_image_surface_get_stride(layer->Fade.Pixels.get())) *
                     static_cast<std::size_t>(cairo_image_surface_get_height(layer->Fade.Pixels.get()));
    }
    return total;
}

bool PanelRenderer::ReleaseCovered(const std::shared_ptr<Ui::Panel>& panel)
{
    for (const std::weak_ptr<Ui::Panel>& released : _released)
        if (released.lock() == panel) return false;
    // A lobby under a game's table may stay covered for an hour: its pixels (a screen's worth
    // several times over) are drawn again in the one frame it shows in, not kept all along.
    _stats.Released += ReleaseSubtree(panel->Root());
    _released.push_back(panel);
    return true;
}

void PanelRenderer::KeepHiddenRastersReleased(const std::vector<std::shared_ptr<Ui::Panel>>& panels,
                                              std::size_t firstShown, bool repaintAll)
{
    // A released raster that a cover went from is drawn again before it must show, so a search
    // that releases a cover comes first. A search can release a cover's own pixels without
    // damage: then every released raster is checked.
    const bool search = _frame % HiddenRasters::SearchEveryFrames == 0;
    if (search)
        for (std::size_t i = firstShown; i < panels.size(); ++i)
            if (panels[i]) (void)_hidden.Release(panels[i]->Root(), _rootsWalk, _screen);
    if (search || repaintAll) {
        (void)_hidden.KeepHidden(_rootsWalk, _screen, _painter);
        return;
    }
    // A pulse's area composed over its copy beneath reads no raster under the pulse: the copy
    // holds only while nothing there changed, and a change there is damage composed the usual way.
    _hiddenReads.clear();
    for (const Ui::Rect& area : _damage.Rects())
        if (BelowFor(area) == nullptr) _hiddenReads.push_back(area);
    (void)_hidden.KeepHidden(_rootsWalk, _screen, _painter, &_hiddenReads);
}

void PanelRenderer::ReleaseHidden(Ui::Element& element)
{
    auto& layer = static_cast<ElementLayer&>(*element.PaintState->Cache);
    if (layer.HiddenWeighed) return;
    layer.HiddenWeighed = true;
    // A splash hidden for the rest of the session held two screens' worth under the lobby.
    if (SubtreePixelBytes(element) >= HiddenKeepBytes) _stats.Released += ReleaseSubtree(element);
}

int PanelRenderer::ReleaseSubtree(Ui::Element& element)
{
    int released = 0;
    if (element.PaintState && element.PaintState->Cache) {
        element.PaintState->Cache.reset();
        ++released;
    }
    for (const std::shared_ptr<Ui::Element>& child : element.Children())
        released += ReleaseSubtree(*child);
    return released;
}

bool PanelRenderer::SameAsLastDrawn(const std::vector<std::shared_ptr<Ui::Panel>>& panels) const
{
    if (panels.size() != _panelsDrawn.size()) return false;
    for (std::size_t i = 0; i < panels.size(); ++i) {
        const Ui::Panel* panel = panels[i].get();
        if (panel != _panelsDrawn[i].first || (panel && panel->ChangeGeneration() != _panelsDrawn[i].second))
            return false;
    }
    return true;
}

Ui::Rect PanelRenderer::Render(const std::vector<std::shared_ptr<Ui::Panel>>& panelsInDrawOrder,
                               Surface& target, float scale)
{
    _stats = {};
    ++_renders;
    _damage.Clear();
    _damageLog.clear();
    _logDamage = !_keepers.empty();
    _inPlace.clear();
    if (!_belowHeld.empty() && _renders >= _belowCheckRender) DropStaleBelow();
    if (!_fadeHeld.empty()) DropStaleFades();
    bool repaintAll = _invalidated || _damageAll;
    _rasterizeAll = _invalidated || scale != _scale;
    // Another target (even of the same size) holds none of what was composed before.
    if (scale != _scale || target.Width() != _width || target.Height() != _height ||
        target.CairoSurface() != _target)
        repaintAll = true;
    // A raster drawn approximately while its element moved is drawn exactly once it keeps still,
    // so the frame after one is walked even when nothing changed.
    if (!repaintAll && !_rasterizeAll && !_approximateDrawn) {
        if (SameAsLastDrawn(panelsInDrawOrder)) {
            _needsPresent = false;
            return {};
        }
        if (StepPulses(panelsInDrawOrder, target)) return _damage.Bounds();
    }
    _steppedSinceWalk.clear();
    ++_frame;
    _target = target.CairoSurface();
    _scale = scale;
    _width = target.Width();
    _height = target.Height();
    if (_invalidated) _shared = RasterCache{};
    _invalidated = false;
    _recomposeGroups = repaintAll;
    _damageAll = false;
    _screen = {0, 0, static_cast<float>(_width), static_cast<float>(_height)};

    // A panel gone (its screen closed) takes the rasters kept for it along.
    bool letGo = std::ranges::any_of(_panelsDrawn, [&panelsInDrawOrder](const auto& drawn) {
        return std::ranges::none_of(panelsInDrawOrder,
                                    [&drawn](const auto& p) { return p.get() == drawn.first; });
    });
    if (letGo)
        std::erase_if(_coverMemos, [&panelsInDrawOrder](const CoverMemo& memo) {
            return std::ranges::none_of(panelsInDrawOrder,
                                        [&memo](const auto& p) { return p.get() == memo.Panel; });
        });
    // Read before the walk: a paint callback that marks its element again gets the next frame.
    _panelsDrawn.clear();
    for (const auto& panel : panelsInDrawOrder)
        _panelsDrawn.emplace_back(panel.get(), panel ? panel->ChangeGeneration() : 0);

    _approximateDrawn = false;
    // Rasterising everything again walks everything.
    _keepStill = !_rasterizeAll;
    _reuseOwn = _keepStill && !repaintAll;
    _returning = false;
    ClipState screenClip;
    screenClip.Bound = _screen;
    const Ui::Transform2D deviceFromPanel = Ui::Transform2D::Scaling(scale, scale);
    _composeKey = 0;
    for (float v : {_clearColor.R, _clearColor.G, _clearColor.B, _clearColor.A, _scale})
        Mix(_composeKey, v);
    _groupsThisFrame.clear();
    // A panel under one that paints the whole screen opaque (a game's table over the lobby) shows
    // nothing: it is neither walked nor composed. What it drew last goes as anything that went
    // away does, and is damaged afresh where it lies once it shows again.
    std::size_t firstShown = 0;
    for (std::size_t i = panelsInDrawOrder.size(); i-- > 0;) {
        const auto& panel = panelsInDrawOrder[i];
        if (panel && PanelCoversScreen(*panel)) {
            firstShown = i;
            break;
        }
    }
    _firstShown = firstShown;
    SubtreeSum roots;
    roots.Shown = TakeShownList();
    roots.LastWalk = _rootsWalk;
    _previousRootsWalk = _rootsWalk;
    roots.Walk = _rootsWalk = NextWalk();
    _walkPath.assign(1, {&roots, {}, 0});
    for (std::size_t i = 0; i < panelsInDrawOrder.size(); ++i) {
        const auto& panel = panelsInDrawOrder[i];
        if (!panel) continue;
        if (i < firstShown) {
            ++_stats.Covered;
            letGo = ReleaseCovered(panel) || letGo;
            continue;
        }
        std::erase_if(_released, [&panel](const std::weak_ptr<Ui::Panel>& released) {
            return released.expired() || released.lock() == panel;
        });
        _walkedPanel = panel;
        UpdateSubtree(panel->Root(), deviceFromPanel, 1, 1, screenClip, roots);
    }
    _walkedPanel.reset();
    // So does one newly covered: it is drawn whole, as a first paint, when it shows again. What
    // either screen held is freed by now, so its pages go back too.
    LetGoUnusedPixels();
    if (letGo) {
        _shared.KeepOnlyFor(
            std::span(panelsInDrawOrder).subspan(std::min(firstShown, panelsInDrawOrder.size())));
        PixelMemory::GiveBackFreePages();
    }
    // A root shown last frame and not now (its panel went, or is covered) went away.
    if (roots.Reordered) DamageReordered(_shownRoots, roots.Shown, nullptr);
    DamageGone(_shownRoots, _rootsWalk, nullptr);
    std::swap(_shownRoots, roots.Shown);
    GiveBackShownList(std::move(roots.Shown));
    DamageGroups();
    KeepHiddenRastersReleased(panelsInDrawOrder, firstShown, repaintAll);
    _rasterizeAll = false;

    if (repaintAll) {
        _damage.Clear();
        _damage.Add(_screen);
    }
    _damage.ClipTo(_screen);
    if (!_keepers.empty() && !_damage.IsEmpty()) {
        PlanKeepers(panelsInDrawOrder);
        _damage.ClipTo(_screen);
    }
    const Ui::Rect damage = _damage.Bounds();
    _stats.Damage = damage;
    _needsPresent = !_damage.IsEmpty();
    if (!_needsPresent) return {};

    // Each rectangle is cleared and composed on its own: the screen between them is left alone.
    cairo_t* cr = cairo_create(target.CairoSurface());
    _composing = target.CairoSurface();
    for (const Ui::Rect& area : _damage.Rects()) {
        // A pulse repaints only its own bound: what lies beneath it is as it was copied.
        if (Ui::Element* pulsing = BelowFor(area)) {
            ComposeOverBelow(cr, panelsInDrawOrder, area, *pulsing);
            continue;
        }
        if (!_keeperPlans.empty() && ComposeOverKept(cr, panelsInDrawOrder, area)) continue;
        // So is a pulse's area while its copy is taken: a compose split round a cover would never
        // hold all of it at once.
        if (BackdropFor(area) != nullptr || WantsBelow(area)) {
            ComposeArea(cr, panelsInDrawOrder, area, nullptr);
            continue;
        }
        ComposeFromCover(cr, panelsInDrawOrder, area, 0);
    }
    if (!_keeperPlans.empty()) FinishKeepers();
    _composing = nullptr;
    cairo_destroy(cr);
    return damage;
}

void PanelRenderer::ComposeFromCover(cairo_t* cr, const std::vector<std::shared_ptr<Ui::Panel>>& panels,
                                     const Ui::Rect& area, int splits)
{
    // An opaque raster over most of the area (a sky over its plot) hides all beneath it: there
    // the compose starts at it, and only the strips round it are composed whole.
    Cover cover;
    std::vector<const Ui::Element*> path;
    for (const auto& panel : panels)
        if (panel) FindCover(panel->Root(), area, _rootsWalk, path, cover);
    if (!cover.Element) {
        ComposeArea(cr, panels, area, nullptr);
        return;
    }
    // A strip may lie over another opaque raster (the next slide coming into a carousel's window).
    const Ui::Rect& in = cover.Covered;
    for (const Ui::Rect& strip : StripsRound(area, in)) {
        if (strip.Width <= 0 || strip.Height <= 0) continue;
        if (splits + 1 < kCoverSplits)
            ComposeFromCover(cr, panels, strip, splits + 1);
        else
            ComposeArea(cr, panels, strip, nullptr);
    }
    ComposeArea(cr, panels, in, &cover);
}

void PanelRenderer::ComposeArea(cairo_t* cr, const std::vector<std::shared_ptr<Ui::Panel>>& panels,
                                const Ui::Rect& area, const Cover* from)
{
    cairo_save(cr);
    cairo_rectangle(cr, area.X, area.Y, area.Width, area.Height);
    cairo_clip(cr);
    if (from) {
        // The raster overwrites every pixel here: nothing is cleared, nothing before it composed.
        ++_coverMark;
        for (const Ui::Element* a : from->Path)
            static_cast<ElementLayer&>(*a->PaintState->Cache).CoverPathMark = _coverMark;
        _skipUntil = from->Element;
    } else {
        cairo_set_operator(cr, CAIRO_OPERATOR_SOURCE);
        if (LayerGroup* under = BackdropFor(area)) {
            // What lies beneath the group is as it was copied: only the group and what lies
            // over it are composed.
            cairo_set_source_surface(cr, under->Backdrop.get(), under->BackdropArea.X, under->BackdropArea.Y);
            cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_NEAREST);
            _skipUntil = under->Root;
        } else {
            cairo_set_source_rgba(cr, _clearColor.R, _clearColor.G, _clearColor.B, _clearColor.A);
        }
        cairo_paint(cr);
        cairo_set_operator(cr, CAIRO_OPERATOR_OVER);
    }
    for (const auto& panel : panels)
        if (panel) ComposeSubtree(cr, panel->Root(), area, _rootsWalk);
    _skipUntil = nullptr;
    if (_stopAt) {
        if (!_stopped) _stopMissed = true;
        _stopped = false;
    }
    cairo_restore(cr);
}

void PanelRenderer::FindCover(const Ui::Element& element, const Ui::Rect& area, uint64_t parentWalk,
                              std::vector<const Ui::Element*>& path, Cover& cover) const
{
    if (cover.Ended) return;
    if (&element == _stopAt) {
        cover.Ended = true;
        return;
    }
    const ElementLayer* layer = ShownLayer(element, parentWalk);
    // A faded subtree is composed through a group, and a scrolled one through its layer: what
    // lies under either shows through. A still scrolled layer without pixels is composed
    // straight onto the screen, as any subtree.
    if (!layer || !layer->SubtreeBound.Intersects(area)) return;
    if (layer->Record->Alpha < 1 || (layer->Record->Group && !ComposedStraight(*layer->Record->Group))) {
        // Still composed beneath a later cover, which hides it (a faded wash over the ground).
        if (layer->DrawnBound.Intersects(area)) ++cover.Before;
        return;
    }
    const Ui::Rect opaque =
        layer->DrawnBound.IsEmpty() ? Ui::Rect{} : layer->OpaqueBound().Intersection(area);
    // An underlay started at is copied where its own raster is opaque rather than blended.
    const std::size_t underlaid = element.ChildCount() == 0 ? 0 : UnderlayChildren(element, *layer);
    const int hidden = cover.Before + (underlaid > 0 ? 1 : 0);
    // Worth its strips only when it hides two rasters or more. Under a rounded clip that does
    // not hold all of it (a carousel's window), the part between the corners is the cover.
    if (!opaque.IsEmpty() && hidden >= kCoverMinHidden &&
        opaque.Width * opaque.Height >= kCoverMinShare * area.Width * area.Height) {
        Ui::Rect held = opaque;
        for (const Ui::Element* a : path) {
            const auto& clipper = static_cast<const ElementLayer&>(*a->PaintState->Cache);
            const Ui::ComputedStyle& style = a->Computed();
            if (style.Overflow == Ui::Overflow::Hidden && !held.IsEmpty())
                held = HeldPart(clipper.DeviceTransform, style, a->LocalBound().Size(), held);
        }
        if (!held.IsEmpty() && Area(held) >= kCoverMinShare * Area(area)) {
            cover.Element = &element;
            cover.Covered = held;
            cover.Path = path;
        }
    }
    if (layer->DrawnBound.Intersects(area)) ++cover.Before;
    // A subtree composed as one raster, and the children an underlay holds, are composed as
    // they are kept: nothing inside them starts a compose.
    if (element.ChildCount() == 0) return;
    if (ComposesWhole(*layer)) {
        cover.Before += layer->SubtreeDraws;
        return;
    }
    path.push_back(&element);
    for (std::size_t i = 0; i < element.ChildCount(); ++i) {
        if (i < underlaid) {
            if (const ElementLayer* child = ShownLayer(*element.ChildAt(i), layer->Walk))
                cover.Before += child->SubtreeDraws;
            continue;
        }
        FindCover(*element.ChildAt(i), area, layer->Walk, path, cover);
    }
    path.pop_back();
}

int PanelRenderer::NextWait(bool shortLived, int wait)
{
    return shortLived ? std::min(2 * std::max(wait, FlattenStillFrames), FlattenMostStillFrames)
                      : FlattenStillFrames;
}

uint64_t PanelRenderer::StillFramesToFlatten(const ElementLayer& layer)
{
    return static_cast<uint64_t>(std::max(layer.FlattenWait, FlattenStillFrames));
}

bool PanelRenderer::ComposedStraight(const LayerGroup& group) const
{
    // UpdateGroupPixels keeps no pixels for a group that neither moved nor held any.
    return group.Frame == _frame && !group.Moving && !group.Pixels && !_recomposeGroups;
}

bool PanelRenderer::ComposesWhole(const ElementLayer& layer) const
{
    const bool fresh = layer.Flat.Pixels && layer.Flat.Key == layer.SubtreeKey;
    return fresh || (WorthFlattening(layer) && _frame - layer.KeyFrame >= StillFramesToFlatten(layer));
}

std::size_t PanelRenderer::UnderlayChildren(const Ui::Element& element, const ElementLayer& layer)
{
    const auto still = static_cast<std::size_t>(layer.StillChildren);
    if (still == 0 || still >= element.ChildCount() || still > layer.Prefixes.size()) return 0;
    const ElementLayer::Prefix& prefix = layer.Prefixes[still - 1];
    if (prefix.Draws < UnderlayMinDraws ||
        layer.StillRunFrames < std::max(layer.UnderlayWait, FlattenStillFrames))
        return 0;
    // Worth its pixels only where it stands for much more composing than one layer of its size:
    // what an opaque raster over all of it hides is never composed (the compose starts at that
    // raster), so a table's own fill under its backdrop, with a title over both, buys nothing.
    const Ui::Rect& bound = prefix.Bound;
    const auto covers = [&bound](const ElementLayer& l) {
        return l.Record->Alpha >= 1 &&
               l.OpaqueBound().Intersection(l.DrawnBound).Intersection(bound) == bound;
    };
    double held = 0;
    if (!layer.DrawnBound.IsEmpty()) held = Area(layer.DrawnBound);
    for (std::size_t i = 0; i < still; ++i) {
        const ElementLayer* child = ShownLayer(*element.ChildAt(i), layer.Walk);
        if (!child) continue;
        held = (covers(*child) ? 0 : held) + child->SubtreeArea;
    }
    return held >= UnderlayMinCoverage * Area(bound) ? still : 0;
}

bool PanelRenderer::PanelCoversScreen(Ui::Panel& panel)
{
    const Ui::Element& root = panel.Root();
    auto memo = std::ranges::find(_coverMemos, &panel, &CoverMemo::Panel);
    if (memo == _coverMemos.end()) {
        memo = _coverMemos.insert(_coverMemos.end(), CoverMemo{});
        memo->Panel = &panel;
    }
    // A new root at the old one's address has a generation of its own.
    bool same = memo->Scale == _scale && memo->Screen == _screen && !memo->Read.empty() &&
                memo->Read.front().first == &root;
    for (std::size_t i = 0; same && i < memo->Read.size(); ++i)
        same = memo->Read[i].first->ChangeGeneration() == memo->Read[i].second;
    if (same) return memo->Covers;
    memo->Read.clear();
    memo->Scale = _scale;
    memo->Screen = _screen;
    memo->Covers = CoversScreen(root, Ui::Transform2D::Scaling(_scale, _scale), CoverSearchDepth, memo->Read);
    return memo->Covers;
}

bool PanelRenderer::CoversScreen(const Ui::Element& element, const Ui::Transform2D& parentDevice, int depth,
                                 std::vector<std::pair<const Ui::Element*, uint64_t>>& read) const
{
    read.emplace_back(&element, element.ChangeGeneration());
    const Ui::ComputedStyle& style = element.Computed();
    if (style.Display == Ui::Display::None || style.Opacity != 1 || !IsFinite(element.Layout())) return false;
    const Ui::Transform2D device = parentDevice * element.LocalTransform();
    // On the screen's pixel grid at its scale, so the raster is composed unfiltered: a box past
    // every screen edge leaves no edge pixel part-covered.
    if (device.A != _scale || device.D != _scale || device.B != 0 || device.C != 0 ||
        !std::isfinite(device.E) || !std::isfinite(device.F))
        return false;
    const auto coversScreen = [&](const Ui::Rect& local) {
        const Ui::Rect box = device.ApplyBounds(local);
        return box.X <= 0 && box.Y <= 0 && box.Right() >= _screen.Width && box.Bottom() >= _screen.Height;
    };
    const auto square = [](const CornerRadii& radii) {
        return radii.TopLeft == CornerRadius{} && radii.TopRight == CornerRadius{} &&
               radii.BottomRight == CornerRadius{} && radii.BottomLeft == CornerRadius{};
    };
    if (!coversScreen(element.LocalBound())) return false;
    const Ui::Vec2 size = element.LocalBound().Size();
    if (style.Visibility == Ui::Visibility::Visible && style.BackgroundColor.A >= 1 &&
        square(BoxPainter::OuterRadii(style, size)))
        return true;
    if (depth <= 0) return false;
    // Children are clipped to the padding box: they cover only what it does.
    if (style.Overflow == Ui::Overflow::Hidden &&
        (!coversScreen(BoxPainter::PaddingBox(style, size)) || !square(BoxPainter::OuterRadii(style, size))))
        return false;
    for (std::size_t i = 0; i < element.ChildCount(); ++i)
        if (CoversScreen(*element.ChildAt(i), device, depth - 1, read)) return true;
    return false;
}

bool PanelRenderer::EnterGroup(Ui::Element& element, ElementLayer& layer, const Ui::Transform2D& device,
                               float parentAlpha, const ClipState& clip)
{
    if (_group) return false;
    if (layer.ScrolledContent < 0) layer.ScrolledContent = IsScrolledContent(element) ? 1 : 0;
    if (layer.ScrolledContent == 0) return false;
    // Shifting pixels stands for composing them again only for whole-pixel moves of upright
    // content at the screen's scale; the offset itself may lie between pixels (a view scrolled to
    // its fractional end and back), as long as the moves keep its phase (UpdateGroupPixels).
    const bool upright = device.B == 0 && device.C == 0 && device.A == _scale && device.D == _scale &&
                         std::isfinite(device.E) && std::isfinite(device.F);
    if (!upright || clip.Bound.IsEmpty()) {
        if (layer.Group) layer.Group->Pixels.reset();
        return false;
    }
    if (!layer.Group) layer.Group = std::make_shared<LayerGroup>();
    LayerGroup& group = *layer.Group;
    group.Offset = {device.E, device.F};
    group.Clip = clip.Bound;
    group.Frame = _frame;
    group.Root = &element;
    group.UnderKey = _composeKey;
    group.UnderKept = parentAlpha >= 1;
    // How it is shown over the screen: its ancestors' fading and clips apply to all of it.
    group.Outer = clip.Key;
    Mix(group.Outer, parentAlpha);
    for (Ui::Element* a = element.Parent(); a != nullptr; a = a->Parent())
        if (a->PaintState && a->PaintState->Cache)
            static_cast<ElementLayer&>(*a->PaintState->Cache).GroupPathFrame = _frame;
    _group = layer.Group;
    _groupsThisFrame.push_back(layer.Group);
    return true;
}

void PanelRenderer::DamageGroups()
{
    for (const auto& group : _groupsThisFrame) {
        LayerGroup& g = *group;
        const bool shown = g.ShownFrame != 0 && g.ShownFrame + 1 == _frame;
        if (!shown || g.ShownOffset != g.Offset || g.ShownClip != g.Clip || g.ShownOuter != g.Outer) {
            // Moved: the whole of it shows somewhere else. All of the clip, so that a kept
            // backdrop covers the damage.
            if (shown) AddDamageBy(g.ShownClip, g.Root);
            AddDamageBy(g.Clip, g.Root);
        } else {
            for (const Ui::Rect& rect : g.Fresh.Rects())
                AddDamageBy(Moved(rect, g.Offset).Intersection(g.Clip), g.Root);
        }
        g.Moving = shown && g.ShownOffset != g.Offset;
        if (!shown) g.Pixels.reset();
        for (const Ui::Rect& rect : g.Fresh.Rects())
            g.Stale.Add(rect);
        g.Fresh.Clear();
        g.ShownOffset = g.Offset;
        g.ShownClip = g.Clip;
        g.ShownOuter = g.Outer;
        g.ShownFrame = _frame;
        g.UnderStable = shown && g.ShownUnderKey == g.UnderKey;
        g.ShownUnderKey = g.UnderKey;
        if (_recomposeGroups) g.Backdrop.reset();
    }
}

void PanelRenderer::UpdateSubtree(Ui::Element& element, const Ui::Transform2D& parentDevice,
                                  float parentAlpha, float parentGroupAlpha, const ClipState& parentClip,
                                  SubtreeSum& parent)
{
    const WalkInputs inputs{
        parentDevice,   parentAlpha,           parentGroupAlpha,        parentClip.Bound,
        parentClip.Key, parentClip.GroupBound, parentClip.GroupClipped, parentClip.GroupKey,
        _group.get()};
    const uint64_t generation = element.SubtreeChangeGeneration();
    // Shown under this parent at its last walk; else it is new or comes back (what it drew was
    // forgotten when it went), and all of it is walked, so all of it is damaged where it lies.
    const auto continuing = [&](const ComposeRecord& record) {
        return record.ParentWalk != 0 && record.ParentWalk == parent.LastWalk;
    };
    if (element.PaintState && element.PaintState->Cache) {
        // Checked first, as it is most of a frame's elements: one that changed in nothing is
        // shown as it was, so the checks below would find what they found then. A group's root
        // is walked so its frame goes on; a rounded raster is drawn exactly next.
        auto& kept = static_cast<ElementLayer&>(*element.PaintState->Cache);
        if (_keepStill && !_returning && continuing(*kept.Record) && !kept.SubtreeHoldsGroup &&
            !kept.SubtreeApproximate && kept.SeenGeneration == generation && kept.Inputs == inputs) {
            kept.Record->ParentWalk = parent.Walk;
            KeepStill(element, kept, parent);
            return;
        }
        // On the path to a change, but itself as it was under the same inputs (an ancestor of a
        // pulsing dot): its raster, place and clips are as the last walk left them, and only its
        // children are walked. A layer group's root is walked whole so its frame goes on.
        if (_reuseOwn && !_returning && continuing(*kept.Record) &&
            kept.SeenOwnGeneration == element.ChangeGeneration() && kept.Inputs == inputs && !kept.Group &&
            (_group || kept.ScrolledContent == 0) && !kept.Approximate()) {
            kept.Record->ParentWalk = parent.Walk;
            ++_stats.Visited;
            ++_stats.Updated;
            const WalkInputs& below = kept.ChildInputs;
            OwnPass own;
            own.KeyBefore = _composeKey;
            own.Device = below.ParentDevice;
            own.Alpha = below.ParentAlpha;
            own.GroupAlpha = below.ParentGroupAlpha;
            own.Opacity = kept.OwnOpacity;
            own.ClipKey = parentClip.Key;
            own.ChildClip = {below.ClipBound, below.ClipKey, below.GroupClipBound, below.GroupClipped,
                             below.GroupClipKey};
            own.ChildrenClippedAway = kept.ChildrenClippedAway;
            own.Drawn = kept.DrawnBound;
            own.Placement = own.Drawn.IsEmpty() ? Ui::Rect{} : kept.DeviceBound();
            own.GroupDrawn = kept.Record->GroupBound;
            WalkChildren(element, kept, own, inputs, generation, parent);
            return;
        }
    }
    const uint64_t ownGeneration = element.ChangeGeneration();
    const Ui::ComputedStyle& style = element.Computed();
    if (style.Display == Ui::Display::None || !(style.Opacity > 0) || !IsFinite(element.Layout())) {
        if (style.Display == Ui::Display::None && element.PaintState && element.PaintState->Cache)
            ReleaseHidden(element);
        return;
    }
    const Ui::Transform2D device =
        PlaceMoving(element, parentDevice, parentDevice * element.LocalTransform());
    if (!IsInvertible(device)) return;

    Ui::detail::PaintData& data = PaintDataOf(element);
    if (!data.Cache) data.Cache = std::make_unique<ElementLayer>();
    auto& layer = static_cast<ElementLayer&>(*data.Cache);
    layer.HiddenWeighed = false;
    ComposeRecord& record = *layer.Record;
    const bool wasShown = continuing(record);
    record.ParentWalk = parent.Walk;
    const bool returning = !wasShown && !_returning;
    if (returning) _returning = true;
    ++_stats.Visited;
    ++_stats.Updated;
    const std::size_t keyBefore = _composeKey;
    const bool entered = EnterGroup(element, layer, device, parentAlpha, parentClip);
    ClipState clip = parentClip;
    if (entered) {
        clip.GroupBound = {};
        clip.GroupClipped = false;
        clip.GroupKey = 0;
        parentGroupAlpha = 1;
    }

    bool contentChanged = _rasterizeAll;
    if (element.IsRepaintDirty()) {
        element.ClearRepaintDirty();
        if (element.HasPaintCallbacks()) {
            Ui::DrawList fresh;
            Ui::MeshGenerationContext context(element, fresh);
            element.RunPaintCallbacks(context);
            ++_stats.Recorded;
            // A transition that only moves or fades the element repaints it the same: keep the raster.
            if (!DrawListRasterizer::SameDrawing(fresh, data.Recorded)) {
                data.Recorded = std::move(fresh);
                contentChanged = true;
            }
        } else if (!data.Recorded.IsEmpty()) {
            data.Recorded.Clear();
            contentChanged = true;
        }
    }
    if (!layer.Look.Matches(element)) {
        layer.Look.Capture(element);
        contentChanged = true;
    }

    const float alpha = parentAlpha * style.Opacity;
    const float groupAlpha = parentGroupAlpha * style.Opacity;
    Ui::Rect drawn;
    bool approximate = false;
    if (style.Visibility == Ui::Visibility::Visible) {
        RasterContext context{_painter, _shared, _walkedPanel, _scale, _screen, _renders};
        (void)layer.Update(element, data.Recorded, device, contentChanged, context);
        _stats.Rasterized += context.Draws;
        approximate = layer.Approximate();
        if (approximate) _approximateDrawn = true;
        drawn = layer.DeviceBound().Intersection(clip.Bound);
        if (drawn.IsEmpty()) drawn = {};
    }

    // A raster larger than its clip moves under it with the clipped bound unchanged (a scroll).
    const Ui::Rect placement = drawn.IsEmpty() ? Ui::Rect{} : layer.DeviceBound();
    // Inside a group, what the element adds to the group's pixels is compared in group px, so a
    // scroll changes nothing there; the group damages the screen for all of it.
    Ui::Rect groupDrawn;
    Ui::Rect compared = drawn;
    Ui::Rect comparedPlacement = placement;
    float comparedAlpha = alpha;
    std::size_t comparedClip = clip.Key;
    if (_group) {
        const Ui::Vec2 back{-_group->Offset.X, -_group->Offset.Y};
        groupDrawn = Moved(layer.DeviceBound(), back);
        if (clip.GroupClipped) groupDrawn = groupDrawn.Intersection(clip.GroupBound);
        if (drawn.IsEmpty() || groupDrawn.IsEmpty()) groupDrawn = {};
        compared = groupDrawn;
        comparedPlacement = Moved(placement, back);
        comparedAlpha = groupAlpha;
        comparedClip = clip.GroupKey;
    }
    const Ui::Rect& before = _group ? record.GroupBound : record.Bound;
    const bool changed =
        record.Group != _group || compared != before ||
        (!compared.IsEmpty() && (record.Version != layer.Version() || record.Alpha != comparedAlpha ||
                                 record.ClipKey != comparedClip || record.Placement != comparedPlacement));
    // Changed where it lies (its raster or fading, not its place), under no fading ancestor, which
    // would compose it through a group: what lies beneath it can be kept while it goes on so.
    const bool inPlace = changed && parentAlpha >= 1 && record.Group == _group && compared == before &&
                         record.Bound == drawn && !drawn.IsEmpty() &&
                         drawn.Width * drawn.Height <= _screen.Width * _screen.Height * kBelowMaxScreenShare;
    const bool againInPlace = inPlace && layer.ChangedFrame + 1 == _frame;
    // One holding a copy of what lies beneath it learns whether the copy still holds that wherever
    // it is walked, so that the frames stepping only its opacity after this one compose over it.
    if (againInPlace || (layer.Below.Pixels && !drawn.IsEmpty())) {
        const std::size_t beneath = KeyBeneath(RoundOut(drawn).Intersection(_screen));
        if (againInPlace) {
            // What lies beneath is worth a copy only while what is composed before it there keeps
            // still: a pulse elsewhere on the way to it (a placeholder above a live dot) does not
            // touch the dot's copy.
            layer.SteadyBefore = layer.InPlaceFrame + 1 == _frame && layer.KeyBefore == beneath;
            layer.InPlaceFrame = _frame;
            _inPlace.push_back(&element);
        }
        layer.KeyBefore = beneath;
        layer.KeyBeforeFrame = _frame;
    }
    if (inPlace) layer.ChangedFrame = _frame;
    // Drawn again where it lay and as it was composed, on the screen itself: only the tiles whose
    // pixels changed are damaged. A pulse wanting a copy of what lies beneath it composes its
    // whole bound, which the copy is taken from.
    const std::vector<Ui::Rect>* changedIn =
        changed && !_group && !record.Group && compared == before && !drawn.IsEmpty() &&
                record.Placement == comparedPlacement && record.Alpha == comparedAlpha &&
                record.ClipKey == comparedClip && !againInPlace
            ? layer.ChangedSince(record.Version)
            : nullptr;
    if (changedIn) {
        for (const Ui::Rect& rect : *changedIn)
            AddDamageBy(rect.Intersection(drawn), &element);
    } else if (changed) {
        // Where it was: on the screen unless its group shows it, and in its group's pixels.
        if (!record.Group || record.Group != _group) AddDamageBy(record.Bound, &element);
        if (record.Group) record.Group->Fresh.Add(record.GroupBound);
        if (_group)
            _group->Fresh.Add(groupDrawn);
        else
            AddDamageBy(drawn, &element);
    }
    if (element.KeepsBeneath()) NoteKeeper(element);
    record.Bound = drawn;
    record.GroupBound = groupDrawn;
    record.Group = _group;
    record.Placement = comparedPlacement;
    record.Version = layer.Version();
    record.Alpha = comparedAlpha;
    record.ClipKey = comparedClip;

    layer.DeviceTransform = device;
    layer.DrawnBound = drawn;

    ClipState childClip = clip;
    if (style.Overflow == Ui::Overflow::Hidden) {
        const Ui::Vec2 size = element.LocalBound().Size();
        const Ui::Rect padding = BoxPainter::PaddingBox(style, size);
        childClip.Bound = RoundOut(device.ApplyBounds(padding)).Intersection(clip.Bound);
        // The key changes when the clip's shape or place does, so clipped descendants repaint.
        for (float v : {device.A, device.B, device.C, device.D, device.E, device.F, padding.X, padding.Y,
                        padding.Width, padding.Height})
            Mix(childClip.Key, v);
        const CornerRadii radii = BoxPainter::OuterRadii(style, size);
        for (const CornerRadius& r : {radii.TopLeft, radii.TopRight, radii.BottomRight, radii.BottomLeft})
            Mix(childClip.Key, r.X);
        if (_group) {
            // The same clip as the group's pixels see it: it moves with them.
            const Ui::Vec2 back{-_group->Offset.X, -_group->Offset.Y};
            const Ui::Rect inGroup = Moved(RoundOut(device.ApplyBounds(padding)), back);
            childClip.GroupBound = clip.GroupClipped ? inGroup.Intersection(clip.GroupBound) : inGroup;
            childClip.GroupClipped = true;
            for (float v : {device.A, device.B, device.C, device.D, device.E + back.X, device.F + back.Y,
                            padding.X, padding.Y, padding.Width, padding.Height})
                Mix(childClip.GroupKey, v);
            for (const CornerRadius& r : {radii.TopLeft, radii.TopRight, radii.BottomRight, radii.BottomLeft})
                Mix(childClip.GroupKey, r.X);
        }
    }
    layer.SeenOwnGeneration = ownGeneration;
    layer.OwnOpacity = style.Opacity;
    layer.ChildInputs = {device,
                         alpha,
                         groupAlpha,
                         childClip.Bound,
                         childClip.Key,
                         childClip.GroupBound,
                         childClip.GroupClipped,
                         childClip.GroupKey,
                         nullptr};
    layer.ChildrenClippedAway = childClip.Bound.IsEmpty() && style.Overflow == Ui::Overflow::Hidden;
    OwnPass own;
    own.KeyBefore = keyBefore;
    own.Device = device;
    own.Alpha = alpha;
    own.GroupAlpha = groupAlpha;
    own.Opacity = style.Opacity;
    own.ClipKey = clip.Key;
    own.ChildClip = childClip;
    own.ChildrenClippedAway = layer.ChildrenClippedAway;
    own.Drawn = drawn;
    own.Placement = placement;
    own.GroupDrawn = groupDrawn;
    own.Entered = entered;
    own.Approximate = approximate;
    own.Returning = returning;
    WalkChildren(element, layer, own, inputs, generation, parent);
}

Ui::Transform2D PanelRenderer::PlaceMoving(const Ui::Element& element, const Ui::Transform2D& parentDevice,
                                           const Ui::Transform2D& device) const
{
    if (!element.StyleState) return device;
    // A subtree faded as a group (a row of wins easing in), or content sliding under the window
    // that clips it (a carousel's track).
    const Ui::Element* window = element.Parent();
    const bool fadedGroup = element.Computed().Opacity < 1 && element.ChildCount() > 0;
    const bool underClip = window != nullptr && window->Computed().Overflow == Ui::Overflow::Hidden;
    if (!fadedGroup && !underClip) return device;
    const auto upright = [this](const Ui::Transform2D& t) {
        return t.A == _scale && t.D == _scale && t.B == 0 && t.C == 0;
    };
    if (!upright(device) || !upright(parentDevice)) return device;
    const bool moving = std::ranges::any_of(element.StyleState->Transitions, [](const auto& t) {
        return t.Id == Ui::PropertyId::TranslateX || t.Id == Ui::PropertyId::TranslateY;
    });
    if (!moving) return device;
    // The translate alone is rounded, so every raster in the subtree keeps the phase it rests at.
    const Ui::Rect layout = element.Layout();
    const float restX = parentDevice.E + _scale * layout.X, restY = parentDevice.F + _scale * layout.Y;
    Ui::Transform2D placed = device;
    placed.E = restX + std::round(device.E - restX);
    placed.F = restY + std::round(device.F - restY);
    return std::isfinite(placed.E) && std::isfinite(placed.F) ? placed : device;
}

void PanelRenderer::WalkChildren(Ui::Element& element, ElementLayer& layer, const OwnPass& own,
                                 const WalkInputs& inputs, uint64_t generation, SubtreeSum& parent)
{
    ComposeRecord& record = *layer.Record;
    const Ui::Rect& drawn = own.Drawn;
    // The key follows every raster composed in the subtree, in compose order, with where, how
    // faded and under which clips it lies: equal keys compose equal pixels.
    SubtreeSum descendants;
    descendants.Shown = TakeShownList();
    descendants.Shown.reserve(element.ChildCount());
    descendants.LastWalk = layer.Walk;
    descendants.Walk = layer.Walk = NextWalk();
    if (!drawn.IsEmpty()) {
        for (std::size_t v : {reinterpret_cast<std::size_t>(layer.Record.get()),
                              static_cast<std::size_t>(record.Version), own.ClipKey})
            Mix(_composeKey, v);
        Mix(_composeKey, own.Alpha);
        Mix(_composeKey, own.Opacity);
        Mix(_composeKey, drawn);
        Mix(_composeKey, own.Placement);
        Mix(descendants.Key, reinterpret_cast<std::size_t>(layer.Record.get()));
        Mix(descendants.Key, static_cast<std::size_t>(record.Version));
        Mix(descendants.Key, own.Alpha);
        Mix(descendants.Key, own.Opacity);
        Mix(descendants.Key, own.ClipKey);
        Mix(descendants.Key, drawn);
        Mix(descendants.Key, own.Placement);
        descendants.Draws = 1;
        descendants.Area = Area(drawn);
    }
    // Each child's prefix (the own raster and the children up to it) is compared with last
    // frame's, so a still run of leading children under a changing one can share one raster.
    const bool prefixes = element.ChildCount() >= 2;
    _walkPath.push_back({&descendants, drawn, descendants.Key});
    layer.LastPrefixKeys.clear();
    for (const ElementLayer::Prefix& prefix : layer.Prefixes)
        layer.LastPrefixKeys.push_back(prefix.Key);
    layer.Prefixes.clear();
    const WalkInputs handed{own.Device,
                            own.Alpha,
                            own.GroupAlpha,
                            own.ChildClip.Bound,
                            own.ChildClip.Key,
                            own.ChildClip.GroupBound,
                            own.ChildClip.GroupClipped,
                            own.ChildClip.GroupKey,
                            _group.get()};
    // The children keep their order from frame to frame: the last walk's entries are read in
    // step with them, and a still child costs a read of its entry instead of its layer's.
    std::vector<ComposeRecord::ShownChild>& last = record.ShownChildren;
    const bool keepFromList = _keepStill && !_returning && handed == layer.HandedInputs;
    std::size_t next = 0;
    const std::vector<std::pair<const Ui::Element*, uint64_t>>& lastHidden = layer.HiddenChildren;
    std::vector<std::pair<const Ui::Element*, uint64_t>> hidden;
    std::size_t nextHidden = 0;
    const auto addHidden = [&](const Ui::Element& child, uint64_t seen) {
        if (hidden.capacity() == 0 && !_hiddenPool.empty()) {
            hidden = std::move(_hiddenPool.back());
            _hiddenPool.pop_back();
        }
        hidden.emplace_back(&child, seen);
    };
    if (!own.ChildrenClippedAway) {
        for (std::size_t i = 0; i < element.ChildCount(); ++i) {
            Ui::Element& child = *element.ChildAt(i);
            if (keepFromList && next < last.size()) {
                // One child gone since is stepped over; anything else falls back to the full check.
                if (last[next].Element != &child && next + 1 < last.size() &&
                    last[next + 1].Element == &child)
                    ++next;
                if (last[next].Element == &child) {
                    const bool kept = KeepStillShown(child, last[next], descendants);
                    ++next;
                    if (kept) {
                        if (prefixes)
                            layer.Prefixes.push_back(
                                {descendants.Key, drawn.Union(descendants.Bound), descendants.Draws});
                        continue;
                    }
                }
            }
            const uint64_t childGeneration = child.SubtreeChangeGeneration();
            // A child hidden at the last walk, as it was then (its generation is unique to it),
            // is hidden still: the walk would read its style only to find so.
            if (keepFromList && nextHidden < lastHidden.size() && lastHidden[nextHidden].first == &child) {
                const uint64_t seen = lastHidden[nextHidden++].second;
                if (seen != 0 && seen == childGeneration) {
                    addHidden(child, seen);
                    if (prefixes)
                        layer.Prefixes.push_back(
                            {descendants.Key, drawn.Union(descendants.Bound), descendants.Draws});
                    continue;
                }
            }
            const std::size_t shownBefore = descendants.Shown.size();
            UpdateSubtree(child, own.Device, own.Alpha, own.GroupAlpha, own.ChildClip, descendants);
            if (descendants.Shown.size() == shownBefore) addHidden(child, childGeneration);
            if (prefixes)
                layer.Prefixes.push_back(
                    {descendants.Key, drawn.Union(descendants.Bound), descendants.Draws});
        }
    }
    _walkPath.pop_back();
    std::size_t still = 0;
    while (still < layer.Prefixes.size() && still < layer.LastPrefixKeys.size() &&
           layer.Prefixes[still].Key == layer.LastPrefixKeys[still])
        ++still;
    // A still run counts the frames its prefix has kept, as a still subtree counts its own.
    layer.StillRunFrames = still == 0                                       ? 0
                           : static_cast<int>(still) == layer.StillChildren ? layer.StillRunFrames + 1
                                                                            : 1;
    layer.StillChildren = static_cast<int>(still);
    ElementLayer::Underlay& under = layer.Under;
    if (under.Pixels.Pixels) {
        const auto held = static_cast<std::size_t>(under.Children);
        const bool stale =
            held == 0 || held > layer.Prefixes.size() || layer.Prefixes[held - 1].Key != under.Pixels.Key;
        if (stale || _frame - under.Pixels.UsedFrame > FlattenKeepFrames) {
            layer.UnderlayWait =
                NextWait(stale && _frame - under.Pixels.MadeFrame < FlattenShortLife, layer.UnderlayWait);
            under = {};
        } else if (_frame - under.Pixels.MadeFrame >= FlattenShortLife) {
            layer.UnderlayWait = FlattenStillFrames;
        }
    }
    layer.DescendantsDraw = !descendants.Bound.IsEmpty();
    layer.SubtreeBound = drawn.Union(descendants.Bound);
    layer.SubtreeGroupBound = own.GroupDrawn.Union(descendants.GroupBound);
    if (own.Entered) _group.reset();
    if (descendants.Key != layer.SubtreeKey || layer.KeyFrame == 0) layer.KeyFrame = _frame;
    layer.SubtreeKey = descendants.Key;
    layer.SubtreeDraws = descendants.Draws;
    layer.SubtreeArea = descendants.Area;
    if (layer.Flat.Pixels &&
        (layer.Flat.Key != layer.SubtreeKey || _frame - layer.Flat.UsedFrame > FlattenKeepFrames)) {
        // A subtree that changes again a few frames after it was composed whole (a lit layer on
        // its beat, every third frame) paid a compose of all of it for a frame or two of blits:
        // it waits twice as long before the next, up to FlattenMostStillFrames. One whose raster
        // lasted waits the usual frames again.
        layer.FlattenWait =
            NextWait(layer.Flat.Key != layer.SubtreeKey && _frame - layer.Flat.MadeFrame < FlattenShortLife,
                     layer.FlattenWait);
        layer.Flat = {};
    } else if (layer.Flat.Pixels && _frame - layer.Flat.MadeFrame >= FlattenShortLife) {
        layer.FlattenWait = FlattenStillFrames;
    }
    if (descendants.Reordered) DamageReordered(record.ShownChildren, descendants.Shown, &element);
    DamageGone(record.ShownChildren, descendants.Walk, &element);
    std::swap(record.ShownChildren, descendants.Shown);
    GiveBackShownList(std::move(descendants.Shown));
    layer.SubtreeVisited = 1 + descendants.Visited;
    layer.SubtreeApproximate = own.Approximate || descendants.Approximate;
    layer.SubtreeHoldsGroup = own.Entered || descendants.HoldsGroup;
    layer.SeenGeneration = generation;
    layer.Inputs = inputs;
    layer.HandedInputs = handed;
    std::swap(layer.HiddenChildren, hidden);
    hidden.clear();
    if (hidden.capacity() != 0 && hidden.capacity() <= kShownListKeptCapacity)
        _hiddenPool.push_back(std::move(hidden));
    if (own.Returning) _returning = false;
    // What follows composes over the subtree as a whole, so a kept one adds the same.
    _composeKey = own.KeyBefore;
    Mix(_composeKey, layer.SubtreeKey);
    AddToParent(element, layer, parent);
}

std::vector<ComposeRecord::ShownChild> PanelRenderer::TakeShownList()
{
    if (_shownPool.empty()) return {};
    std::vector<ComposeRecord::ShownChild> list = std::move(_shownPool.back());
    _shownPool.pop_back();
    return list;
}

void PanelRenderer::GiveBackShownList(std::vector<ComposeRecord::ShownChild>&& list)
{
    // Emptied first: an entry left in it would hold a gone child's record and pass for a child
    // the next walk found. A list grown for a long row is not worth holding on to.
    list.clear();
    if (list.capacity() == 0 || list.capacity() > kShownListKeptCapacity) return;
    _shownPool.push_back(std::move(list));
}

std::size_t PanelRenderer::KeyBeneath(const Ui::Rect& area) const
{
    // What the walk has added up on its way here, in compose order: each ancestor's own raster,
    // then the subtrees of the children before the one walked now. What lies outside `area` leaves
    // the pixels there alone; what comes into it or leaves it changes the key.
    std::size_t key = 0;
    for (float v : {_clearColor.R, _clearColor.G, _clearColor.B, _clearColor.A, _scale})
        Mix(key, v);
    for (const WalkLevel& level : _walkPath) {
        if (level.Drawn.Intersects(area)) Mix(key, level.OwnKey);
        for (const ComposeRecord::ShownChild& child : level.Sum->Shown)
            if (child.Bound.Intersects(area)) Mix(key, child.Key);
    }
    return key;
}

void PanelRenderer::KeepStill(const Ui::Element& element, ElementLayer& layer, SubtreeSum& parent)
{
    _stats.Visited += layer.SubtreeVisited;
    Mix(_composeKey, layer.SubtreeKey);
    AddToParent(element, layer, parent);
}

bool PanelRenderer::KeepStillShown(const Ui::Element& child, ComposeRecord::ShownChild& shown,
                                   SubtreeSum& parent)
{
    // The checks UpdateSubtree makes of a kept-still child, read from the entry: its inputs are the
    // ones handed at the parent's last walk (the caller compared them), and while its record still
    // names that walk no other walk has reached it, so its layer holds what the entry copied. A
    // layer dropped since (made anew or not) took its record's walk along (~ElementLayer).
    if (shown.Generation == 0 || shown.Generation != child.SubtreeChangeGeneration() || shown.Approximate ||
        shown.HoldsGroup || shown.Record->ParentWalk != parent.LastWalk)
        return false;
    shown.Record->ParentWalk = parent.Walk;
    _stats.Visited += shown.Visited;
    Mix(_composeKey, shown.Key);
    // Moved, not copied: the last walk's list is read after this only for where its entries lay.
    AddShown(std::move(shown), parent);
    return true;
}

void PanelRenderer::AddToParent(const Ui::Element& element, ElementLayer& layer, SubtreeSum& parent)
{
    AddShown({layer.Record, layer.SubtreeBound, layer.SubtreeGroupBound, layer.Record->Group, &element,
              layer.SeenGeneration, layer.SubtreeKey, layer.SubtreeArea, layer.SubtreeDraws,
              layer.SubtreeVisited, layer.SubtreeApproximate, layer.SubtreeHoldsGroup},
             parent);
}

void PanelRenderer::AddShown(ComposeRecord::ShownChild&& child, SubtreeSum& parent)
{
    parent.Bound = parent.Bound.Union(child.Bound);
    parent.GroupBound = parent.GroupBound.Union(child.GroupBound);
    Mix(parent.Key, child.Key);
    parent.Draws += child.Draws;
    parent.Area += child.Area;
    parent.Visited += child.Visited;
    parent.Approximate = parent.Approximate || child.Approximate;
    parent.HoldsGroup = parent.HoldsGroup || child.HoldsGroup;
    NoteShownAt(*child.Record, parent);
    parent.Shown.push_back(std::move(child));
}

void PanelRenderer::NoteShownAt(ComposeRecord& record, SubtreeSum& parent)
{
    if (record.ShownIn != 0 && record.ShownIn == parent.LastWalk) {
        if (record.ShownAt < parent.LastShownAt) parent.Reordered = true;
        parent.LastShownAt = std::max(parent.LastShownAt, record.ShownAt);
    }
    record.ShownIn = parent.Walk;
    record.ShownAt = parent.Shown.size();
}

LayerGroup* PanelRenderer::BackdropFor(const Ui::Rect& area) const
{
    if (_recomposeGroups) return nullptr;
    for (const auto& group : _groupsThisFrame) {
        LayerGroup& g = *group;
        if (g.Backdrop && g.UnderKept && g.BackdropKey == g.UnderKey && g.BackdropArea == RoundOut(g.Clip) &&
            g.BackdropArea.Intersection(area) == area)
            return &g;
    }
    return nullptr;
}

void PanelRenderer::KeepBackdrop(cairo_t* cr, LayerGroup& group, const Ui::Rect& clipArea)
{
    // Worth it while it moves over the same backdrop, which then covers the whole damage.
    const Ui::Rect area = RoundOut(group.Clip);
    if (!group.Moving || !group.UnderKept || !group.UnderStable || _flattening ||
        cairo_get_target(cr) != _composing || area.Intersection(clipArea) != area ||
        (group.Backdrop && group.BackdropKey == group.UnderKey && group.BackdropArea == area))
        return;
    if (!CopyScreenArea(group.Backdrop, group.BackdropArea.Size() == area.Size(), _composing, area)) return;
    group.BackdropArea = area;
    group.BackdropKey = group.UnderKey;
}

Ui::Element* PanelRenderer::BelowFor(const Ui::Rect& area) const
{
    if (_recomposeGroups) return nullptr;
    for (Ui::Element* element : _inPlace) {
        const auto& layer = static_cast<const ElementLayer&>(*element->PaintState->Cache);
        const ElementLayer::Beneath& below = layer.Below;
        if (!below.Pixels || below.Key != layer.KeyBefore || below.Area.Intersection(area) != area) continue;
        // A scrolled layer holding pixels composes its content into them, not onto the screen.
        bool onScreen = true;
        for (const Ui::Element* a = element->Parent(); a != nullptr && onScreen; a = a->Parent()) {
            const auto* above =
                a->PaintState ? static_cast<const ElementLayer*>(a->PaintState->Cache.get()) : nullptr;
            onScreen = above == nullptr || !above->Group || above->Group->Frame != _frame ||
                       (!above->Group->Pixels && !above->Group->Moving);
        }
        if (onScreen) return element;
    }
    return nullptr;
}

bool PanelRenderer::WantsBelow(const Ui::Rect& area) const
{
    return std::ranges::any_of(_inPlace, [&](const Ui::Element* element) {
        const auto& layer = static_cast<const ElementLayer&>(*element->PaintState->Cache);
        const Ui::Rect bound = RoundOut(layer.DrawnBound).Intersection(_screen);
        return layer.SteadyBefore && bound.Intersection(area) == bound &&
               (!layer.Below.Pixels || layer.Below.Key != layer.KeyBefore);
    });
}

void PanelRenderer::KeepBelow(cairo_t* cr, Ui::Element& element, ElementLayer& layer,
                              const Ui::Rect& clipArea)
{
    // Only the screen's own compose holds what lies beneath, and only where it composes all of it.
    const Ui::Rect area = RoundOut(layer.DrawnBound).Intersection(_screen);
    ElementLayer::Beneath& below = layer.Below;
    if (!layer.SteadyBefore || _flattening || area.IsEmpty() || cairo_get_target(cr) != _composing ||
        cairo_get_group_target(cr) != _composing || area.Intersection(clipArea) != area ||
        (below.Pixels && below.Key == layer.KeyBefore && below.Area == area))
        return;
    if (!below.Pixels) {
        _belowHeld.push_back(element.weak_from_this());
        _belowCheckRender = std::min(_belowCheckRender, _renders + BelowKeepRenders + 1);
    }
    if (!CopyScreenArea(below.Pixels, below.Area.Size() == area.Size(), _composing, area)) return;
    below.Area = area;
    below.Key = layer.KeyBefore;
    below.UsedFrame = _renders;
}

void PanelRenderer::ComposeOverBelow(cairo_t* cr, const std::vector<std::shared_ptr<Ui::Panel>>& panels,
                                     const Ui::Rect& area, Ui::Element& element)
{
    ElementLayer::Beneath& below = static_cast<ElementLayer&>(*element.PaintState->Cache).Below;
    ComposeOverCopy(cr, panels, area, element, below);
    below.UsedFrame = _renders;
    ++_stats.Restored;
}

void PanelRenderer::ComposeOverCopy(cairo_t* cr, const std::vector<std::shared_ptr<Ui::Panel>>& panels,
                                    const Ui::Rect& area, Ui::Element& element,
                                    const ElementLayer::Beneath& below)
{
    cairo_save(cr);
    cairo_rectangle(cr, area.X, area.Y, area.Width, area.Height);
    cairo_clip(cr);
    cairo_set_operator(cr, CAIRO_OPERATOR_SOURCE);
    if (area.Width * area.Height > PixelBlit::MaxPixels ||
        !PixelBlit::Paint(cr, below.Pixels.get(), below.Area.X, below.Area.Y, 1, area)) {
        cairo_set_source_surface(cr, below.Pixels.get(), below.Area.X, below.Area.Y);
        cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_NEAREST);
        cairo_paint(cr);
    }
    cairo_set_operator(cr, CAIRO_OPERATOR_OVER);
    // Its ancestors are walked through for their clips; what they and their earlier children
    // compose is in the copy.
    ++_coverMark;
    for (Ui::Element* a = element.Parent(); a != nullptr; a = a->Parent())
        if (a->PaintState && a->PaintState->Cache)
            static_cast<ElementLayer&>(*a->PaintState->Cache).CoverPathMark = _coverMark;
    _skipUntil = &element;
    for (const auto& panel : panels)
        if (panel) ComposeSubtree(cr, panel->Root(), area, _rootsWalk);
    _skipUntil = nullptr;
    cairo_restore(cr);
}

void PanelRenderer::DropStaleBelow()
{
    // A copy in use is used again each frame, so none goes stale before the oldest one would.
    _belowCheckRender = static_cast<uint64_t>(-1);
    std::erase_if(_belowHeld, [this](const std::weak_ptr<Ui::Element>& held) {
        const std::shared_ptr<Ui::Element> element = held.lock();
        ElementLayer* layer = HeldLayer(element);
        if (layer == nullptr || !layer->Below.Pixels) return true;
        if (_renders - layer->Below.UsedFrame <= BelowKeepRenders) {
            _belowCheckRender = std::min(_belowCheckRender, layer->Below.UsedFrame + BelowKeepRenders + 1);
            return false;
        }
        layer->Below = {};
        return true;
    });
}

void PanelRenderer::NoteKeeper(Ui::Element& element)
{
    const auto same = [&element](const std::weak_ptr<Ui::Element>& held) {
        return held.lock().get() == &element;
    };
    if (std::ranges::none_of(_keepers, same)) _keepers.push_back(element.weak_from_this());
}

void PanelRenderer::PlanKeepers(const std::vector<std::shared_ptr<Ui::Panel>>& panels)
{
    _keeperPlans.clear();
    std::erase_if(_keepers, [](const std::weak_ptr<Ui::Element>& held) {
        const std::shared_ptr<Ui::Element> element = held.lock();
        ElementLayer* layer = HeldLayer(element);
        if (layer != nullptr && !element->KeepsBeneath()) {
            layer->Kept = {};
            layer->KeptValid = false;
        }
        return layer == nullptr || !element->KeepsBeneath();
    });
    for (const std::weak_ptr<Ui::Element>& held : _keepers) {
        std::shared_ptr<Ui::Element> element = held.lock();
        ElementLayer* layer = HeldLayer(element);
        const Ui::Panel* panel = element->GetPanel();
        // Only a keeper composed straight onto the screen, under no fading ancestor, has one.
        bool onScreen = panel != nullptr && ShownOnScreen(*element, *panel) && layer->Inputs.ParentAlpha >= 1;
        for (const Ui::Element* a = element->Parent(); a != nullptr && onScreen; a = a->Parent()) {
            const auto* above =
                a->PaintState ? static_cast<const ElementLayer*>(a->PaintState->Cache.get()) : nullptr;
            onScreen = above == nullptr || !above->Group || above->Group->Frame != _frame ||
                       (!above->Group->Pixels && !above->Group->Moving);
        }
        const Ui::Rect area = onScreen ? RoundOut(layer->DrawnBound).Intersection(_screen) : Ui::Rect{};
        if (area.IsEmpty()) {
            // Hidden or gone from the screen: the pixels go, and a first compose copies them anew.
            layer->Kept = {};
            layer->KeptValid = false;
            continue;
        }
        if (_recomposeGroups || !layer->Kept.Pixels || layer->Kept.Area != area) layer->KeptValid = false;
        KeeperPlan plan;
        plan.Element = std::move(element);
        plan.Layer = layer;
        plan.Usable = layer->KeptValid;
        for (const DamageEntry& damage : _damageLog) {
            if (!plan.Usable) break;
            const Ui::Rect within = RoundOut(damage.Rect).Intersection(area);
            if (within.IsEmpty() || !MayLieBeneath(damage.Source, *plan.Element, panels)) continue;
            if (plan.Patches.empty() || plan.Patches.back() != within) plan.Patches.push_back(within);
        }
        plan.Done.assign(plan.Patches.size(), false);
        // A copy in use that lost what lies beneath it is taken again whole at once, rather than
        // each frame after composing all that lies beneath wherever it changes.
        if (!plan.Usable && layer->Kept.Pixels && _renders - layer->Kept.UsedFrame <= KeptRetakeRenders &&
            std::ranges::any_of(_damage.Rects(), [&area](const Ui::Rect& r) { return r.Intersects(area); }))
            _damage.Add(area);
        layer->KeeperFrame = _frame;
        layer->KeeperIndex = _keeperPlans.size();
        _keeperPlans.push_back(std::move(plan));
    }
}

bool PanelRenderer::ComposeOverKept(cairo_t* cr, const std::vector<std::shared_ptr<Ui::Panel>>& panels,
                                    const Ui::Rect& area)
{
    for (KeeperPlan& plan : _keeperPlans) {
        if (!plan.Usable) continue;
        const ElementLayer::Beneath& kept = plan.Layer->Kept;
        const Ui::Rect inside = area.Intersection(kept.Area);
        // Mostly elsewhere: composed as it is, it copies the part it shares on its way.
        if (inside.IsEmpty() || 2 * Area(inside) < Area(area)) continue;
        // What changed beneath the keeper first, composed as far as the keeper, which copies it.
        // Joined only where they overlap: the motes of a backdrop are many and far apart, and each
        // is composed on its own rather than the screen between them.
        std::vector<Ui::Rect> beneath;
        for (std::size_t i = 0; i < plan.Patches.size(); ++i) {
            const Ui::Rect patch = plan.Patches[i].Intersection(inside);
            if (plan.Done[i] || patch.IsEmpty()) continue;
            JoinInto(beneath, patch, [](const Ui::Rect& a, const Ui::Rect& b) { return a.Intersects(b); });
        }
        for (const Ui::Rect& patch : beneath) {
            // From an opaque raster beneath the keeper where one covers most of the patch (the
            // reels' window over the backdrop, under a win's wash over the whole stage).
            _stopAt = plan.Element.get();
            _stopMissed = false;
            ComposeFromCover(cr, panels, patch, 0);
            _stopAt = nullptr;
            // Kept inside a raster composed whole (a flattened subtree): no copy of what lies
            // beneath it can be taken on the way, so the area is composed as it is.
            if (_stopMissed) {
                plan.Usable = false;
                return false;
            }
            // Copied in pieces round the cover, each reaching the keeper: the whole patch is in.
            for (std::size_t i = 0; i < plan.Patches.size(); ++i)
                if (plan.Patches[i].Intersection(patch) == plan.Patches[i]) plan.Done[i] = true;
        }
        for (const Ui::Rect& strip : StripsRound(area, inside))
            if (strip.Width > 0 && strip.Height > 0) ComposeFromCover(cr, panels, strip, 0);
        ComposeOverCopy(cr, panels, inside, *plan.Element, kept);
        plan.Layer->Kept.UsedFrame = _renders;
        ++_stats.Restored;
        return true;
    }
    return false;
}

void PanelRenderer::KeepBeneath(cairo_t* cr, Ui::Element& element, ElementLayer& layer,
                                const Ui::Rect& clipArea)
{
    // Only the screen's own compose holds what lies beneath, as far as the keeper.
    if (_flattening || cairo_get_target(cr) != _composing || cairo_get_group_target(cr) != _composing) return;
    KeeperPlan& plan = _keeperPlans[layer.KeeperIndex];
    if (plan.Element.get() != &element) return;
    ElementLayer::Beneath& kept = layer.Kept;
    const Ui::Rect area = RoundOut(layer.DrawnBound).Intersection(_screen);
    const Ui::Rect part = RoundIn(clipArea).Intersection(area);
    if (part.IsEmpty()) return;
    if (!plan.Usable && !plan.Fresh) {
        // A copy is taken whole, or not at all.
        if (part != area) return;
        if (!CopyScreenArea(kept.Pixels, kept.Area.Size() == area.Size(), _composing, area)) return;
        kept.Area = area;
        plan.Fresh = true;
        plan.Done.assign(plan.Done.size(), true);
        return;
    }
    CopyScreenPart(kept.Pixels.get(), kept.Area, _composing, part);
    for (std::size_t i = 0; i < plan.Patches.size(); ++i)
        if (part.Intersection(plan.Patches[i]) == plan.Patches[i]) plan.Done[i] = true;
}

void PanelRenderer::FinishKeepers()
{
    for (KeeperPlan& plan : _keeperPlans) {
        // A change beneath it that no compose copied leaves the copy behind the screen.
        plan.Layer->KeptValid =
            plan.Fresh || (plan.Usable && std::ranges::all_of(plan.Done, std::identity{}));
        if (plan.Layer->KeptValid) plan.Layer->Kept.UsedFrame = _renders;
    }
    _keeperPlans.clear();
}

void PanelRenderer::ForgetKeptWithin(const Ui::Rect& area)
{
    for (const std::weak_ptr<Ui::Element>& held : _keepers) {
        ElementLayer* layer = HeldLayer(held.lock());
        if (layer != nullptr && layer->Kept.Area.Intersects(area)) layer->KeptValid = false;
    }
}

bool PanelRenderer::StepPulses(const std::vector<std::shared_ptr<Ui::Panel>>& panels, Surface& target)
{
    // The walk's records stay as the last walk left them, and so do the frame and walk numbers that
    // compose reads them by: the next walk finds them as if this frame had not been, but for what
    // the screen shows of each pulse. After a frame that repainted everything no copy is used, as
    // BelowFor uses none in it.
    if (_recomposeGroups || panels.size() != _panelsDrawn.size()) return false;
    _pulses.clear();
    for (std::size_t i = 0; i < panels.size(); ++i) {
        const Ui::Panel* panel = panels[i].get();
        if (panel != _panelsDrawn[i].first) return false;
        if (panel == nullptr || panel->ChangeGeneration() == _panelsDrawn[i].second) continue;
        const uint64_t drawn = _panelsDrawn[i].second;
        if (panel->OtherChangeGeneration() > drawn) return false;
        // Under a panel covering the screen a step shows nothing, and only an opaque element
        // covers it: the walk that finds the panel uncovered draws it whole.
        if (i < _firstShown) continue;
        for (const Ui::Panel::OpacityStep& step : panel->OpacitySteps()) {
            if (step.Generation <= drawn) continue; // drawn already
            const std::shared_ptr<Ui::Element> element = step.Target.lock();
            if (!element || !AddPulse(*panel, element)) return false;
        }
    }
    if (_steppedSinceWalk.size() + _pulses.size() > 2 * Ui::Panel::kMaxOpacitySteps) return false;
    for (std::size_t i = 0; i < panels.size(); ++i)
        if (panels[i]) _panelsDrawn[i].second = panels[i]->ChangeGeneration();
    if (_pulses.empty()) {
        _needsPresent = false;
        return true;
    }
    cairo_t* cr = cairo_create(target.CairoSurface());
    _composing = target.CairoSurface();
    for (const Pulse& pulse : _pulses) {
        // What the screen shows of it now, which the next walk compares with.
        pulse.Layer->Record->Alpha = pulse.Opacity;
        ComposeOverBelow(cr, panels, pulse.Area, *pulse.Element);
        AddDamage(pulse.Area);
        // Composed without a walk, wherever it lies in compose order.
        ForgetKeptWithin(pulse.Area);
        const auto listed = [&pulse](const auto& stepped) { return stepped.first == pulse.Element.get(); };
        if (std::ranges::none_of(_steppedSinceWalk, listed))
            _steppedSinceWalk.emplace_back(pulse.Element.get(), pulse.Area);
    }
    _composing = nullptr;
    cairo_destroy(cr);
    _stats.Stepped = static_cast<int>(_pulses.size());
    _stats.Damage = _damage.Bounds();
    _needsPresent = true;
    _pulses.clear();
    return true;
}

bool PanelRenderer::AddPulse(const Ui::Panel& panel, const std::shared_ptr<Ui::Element>& element)
{
    const Ui::Element& e = *element;
    // Its opacity groups no children (nor another pulse below it), and no paint callback of its
    // own may draw from it.
    if (e.GetPanel() != &panel || e.ChildCount() != 0 || e.HasPaintCallbacks()) return false;
    auto* layer = e.PaintState ? static_cast<ElementLayer*>(e.PaintState->Cache.get()) : nullptr;
    if (layer == nullptr || !ShownOnScreen(e, panel)) return false;
    // Neither shown nor hidden by the step, and faded, so no opaque cover (of the panels or of a
    // hidden raster), before and after.
    const float opacity = e.Computed().Opacity;
    const float shown = layer->Record->Alpha;
    if (!(opacity > 0 && opacity < 1 && shown > 0 && shown < 1)) return false;
    // Under no fading ancestor (which would compose it through a group), with a copy of what lies
    // beneath it where it lies that the last walk found holding what lies there.
    const Ui::Rect area = RoundOut(layer->DrawnBound).Intersection(_screen);
    const ElementLayer::Beneath& below = layer->Below;
    if (layer->Inputs.ParentAlpha < 1 || layer->KeyBeforeFrame != _frame || area.IsEmpty() || !below.Pixels ||
        below.Key != layer->KeyBefore || below.Area != area || layer->PixelsReleased())
        return false;
    // Apart from every other pulse of this frame and those composed since the walk: each copy then
    // holds what lies beneath it still, and no pulse lies over another.
    for (const Pulse& other : _pulses)
        if (other.Area.Intersects(area)) return false;
    for (const auto& [other, otherArea] : _steppedSinceWalk)
        if (other != &e && otherArea.Intersects(area)) return false;
    _pulses.push_back({element, layer, area, opacity});
    return true;
}

bool PanelRenderer::ShownOnScreen(const Ui::Element& element, const Ui::Panel& panel) const
{
    const Ui::Element* child = &element;
    for (const Ui::Element* parent = element.Parent(); parent != nullptr; parent = parent->Parent()) {
        const auto* above =
            parent->PaintState ? static_cast<const ElementLayer*>(parent->PaintState->Cache.get()) : nullptr;
        const auto* layer = static_cast<const ElementLayer*>(child->PaintState->Cache.get());
        if (above == nullptr || layer->Record->ParentWalk != above->Walk) return false;
        if (above->Group && above->Group->Frame == _frame && (above->Group->Pixels || above->Group->Moving))
            return false;
        child = parent;
    }
    // The top of a tree attached to the panel is its root.
    return child->GetPanel() == &panel &&
           static_cast<const ElementLayer*>(child->PaintState->Cache.get())->Record->ParentWalk == _rootsWalk;
}

void PanelRenderer::ComposeSubtree(cairo_t* cr, Ui::Element& element, const Ui::Rect& clipArea,
                                   uint64_t parentWalk)
{
    // A compose of what lies beneath a keeper has reached it.
    if (_stopped) return;
    ElementLayer* layer = ShownLayer(element, parentWalk);
    // A compose that starts at the element (an opaque cover, a kept copy) has not composed what
    // lies beneath it.
    const bool startsHere = _skipUntil == &element;
    if (_skipUntil) {
        // Over a kept backdrop: what came before the group is in it; the group's ancestors still
        // clip it and what follows it.
        if (!layer) return;
        if (&element != _skipUntil) {
            if (layer->GroupPathFrame == _frame || layer->CoverPathMark == _coverMark)
                ComposeLayers(cr, element, *layer, clipArea);
            return;
        }
        _skipUntil = nullptr;
    }
    if (!layer || !layer->SubtreeBound.Intersects(clipArea)) return;
    if (layer->InPlaceFrame == _frame && !startsHere) KeepBelow(cr, element, *layer, clipArea);
    if (layer->KeeperFrame == _frame && element.KeepsBeneath()) {
        if (!startsHere) KeepBeneath(cr, element, *layer, clipArea);
        if (_stopAt == &element) {
            _stopped = true;
            return;
        }
    }
    if (layer->Group && layer->Group->Frame == _frame) {
        KeepBackdrop(cr, *layer->Group, clipArea);
        if (ComposeGroup(cr, element, *layer, clipArea)) return;
    }
    if (ComposeTurned(cr, element, *layer, clipArea)) return;
    if (ComposeFlattened(cr, element, *layer, clipArea)) return;
    ComposeLayers(cr, element, *layer, clipArea);
}

bool PanelRenderer::TurnedParts(const Ui::Element& element, const ElementLayer& layer, bool root,
                                const Ui::Transform2D& rootFromLocal, std::size_t& key, int& draws,
                                std::vector<TurnedPart>* parts)
{
    const Ui::ComputedStyle& style = element.Computed();
    if (style.Overflow == Ui::Overflow::Hidden || layer.Group || layer.SubtreeHoldsGroup) return false;
    if (!root) {
        // Its opacity would group its subtree apart from the rest.
        if (style.Opacity < 1 && layer.DescendantsDraw) return false;
        // Each part's place relative to the root is the product of the local transforms on its
        // path, which the order and the end marks below keep apart.
        const Ui::Transform2D local = element.LocalTransform();
        for (float v : {local.A, local.B, local.C, local.D, local.E, local.F, style.Opacity})
            Mix(key, v);
    }
    Mix(key, reinterpret_cast<std::size_t>(layer.Record.get()));
    // What a clip above the root cuts away (a label turning out of view) is cut from the one blit
    // as from its own: whatever lies in the turned raster is kept there.
    const bool drawn = style.Visibility == Ui::Visibility::Visible && layer.HasRaster();
    Mix(key, static_cast<std::size_t>(drawn));
    if (drawn) {
        if (!layer.TurnsRaster()) return false;
        Mix(key, static_cast<std::size_t>(layer.Version()));
        ++draws;
        if (parts) parts->push_back({&element, &layer, root ? 1.0f : style.Opacity, rootFromLocal});
    }
    for (const ComposeRecord::ShownChild& child : layer.Record->ShownChildren) {
        if (!child.Record || child.Record->ParentWalk != layer.Walk) continue;
        const ElementLayer* childLayer = ShownLayer(*child.Element, layer.Walk);
        if (!childLayer) continue;
        if (!TurnedParts(*child.Element, *childLayer, false, rootFromLocal * child.Element->LocalTransform(),
                         key, draws, parts))
            return false;
    }
    Mix(key, std::size_t{0x5eed});
    return true;
}

bool PanelRenderer::ComposeTurned(cairo_t* cr, Ui::Element& element, ElementLayer& layer,
                                  const Ui::Rect& clipArea)
{
    if (!layer.DescendantsDraw || layer.DrawnBound.IsEmpty() || !layer.TurnsRaster() || layer.Record->Group) {
        if (layer.Turned.Pixels) layer.Turned = {};
        return false;
    }
    if (layer.TurnedKeyFrame != _frame) {
        std::size_t key = 0;
        int draws = 0;
        const bool holds =
            TurnedParts(element, layer, true, {}, key, draws, nullptr) && draws >= TurnedMinDraws;
        if (!holds) key = 0;
        // A content change is composed layer by layer in its frame: one that goes on every frame
        // (a label pulsing) would make the raster anew each time.
        layer.TurnedStill = key != 0 && key == layer.TurnedKey;
        layer.TurnedKey = key;
        layer.TurnedKeyFrame = _frame;
    }
    if (layer.Turned.Pixels && layer.Turned.Key != layer.TurnedKey) layer.Turned = {};
    if (!layer.Turned.Pixels) {
        if (!layer.TurnedStill) return false;
        std::size_t key = 0;
        int draws = 0;
        std::vector<TurnedPart> parts;
        (void)TurnedParts(element, layer, true, {}, key, draws, &parts);
        // Own raster px <- the root's local px, and each part placed by the local transforms on its
        // path alone, so the same content makes the same pixels at whatever angle it is made.
        const Ui::Transform2D rasterFromRoot = layer.RasterFromLocal();
        const Ui::Vec2 own = layer.RasterSize();
        Ui::Rect reach{0, 0, own.X, own.Y};
        for (const TurnedPart& part : parts) {
            if (part.Layer == &layer) continue;
            const Ui::Vec2 size = part.Layer->RasterSize();
            const Ui::Transform2D rasterFromPart =
                rasterFromRoot * part.RootFromLocal * part.Layer->RasterFromLocal().Inverse();
            reach = reach.Union(rasterFromPart.ApplyBounds({0, 0, size.X, size.Y}));
        }
        // A pixel of transparency round it, for the blit's filter.
        const Ui::Rect bound = RoundOut({reach.X - 1, reach.Y - 1, reach.Width + 2, reach.Height + 2});
        if (!IsFinite(bound) || bound.Width > TurnedMaxSide || bound.Height > TurnedMaxSide) return false;
        auto pixels = std::make_shared<Raster>(static_cast<int>(bound.Width), static_cast<int>(bound.Height));
        if (cairo_surface_status(pixels->Surface()) != CAIRO_STATUS_SUCCESS) return false;
        cairo_t* turned = cairo_create(pixels->Surface());
        const Ui::Transform2D pixelsFromRoot =
            Ui::Transform2D::Translation(-bound.X, -bound.Y) * rasterFromRoot;
        for (const TurnedPart& part : parts) {
            if (part.Layer == &layer) {
                // The root's own raster as it is, to the bit.
                layer.CopyInto(turned, -bound.X, -bound.Y);
                continue;
            }
            // Drawn straight at its place in the root's space rather than resampled from its own
            // raster: the one blit onto the screen is then its only filtering, as before.
            const cairo_matrix_t matrix = ToCairo(pixelsFromRoot * part.RootFromLocal);
            cairo_save(turned);
            cairo_set_matrix(turned, &matrix);
            if (part.Opacity < 1) cairo_push_group(turned);
            static const Ui::DrawList kNothing;
            _painter.Paint(turned, *part.Element,
                           part.Element->PaintState ? part.Element->PaintState->Recorded : kNothing);
            if (part.Opacity < 1) {
                cairo_pop_group_to_source(turned);
                cairo_paint_with_alpha(turned, part.Opacity);
            }
            cairo_restore(turned);
        }
        cairo_destroy(turned);
        cairo_surface_flush(pixels->Surface());
        layer.Turned = {std::move(pixels), {bound.X, bound.Y}, layer.TurnedKey, _frame};
        HoldPixels(layer);
        ++_stats.Turned;
    }
    layer.Turned.UsedFrame = _frame;
    // What a later sibling's opaque raster overwrites (a hub over its wheel) is not sampled: the
    // strips round it are blitted alone. Only where the clip leaves whole pixels, as a pixel the
    // clip half covers would show the turned one through the sibling's.
    const Ui::Rect hidden = HiddenByLaterSibling(element, layer, clipArea);
    if (hidden.IsEmpty() || !ClipOnWholePixels(cr)) {
        layer.BlitTurned(cr, element.Computed().Opacity, clipArea);
    } else {
        const Ui::Rect& in = hidden;
        const Ui::Rect& a = clipArea;
        for (const Ui::Rect& strip : {Ui::Rect{a.X, a.Y, a.Width, in.Y - a.Y},
                                      Ui::Rect{a.X, in.Bottom(), a.Width, a.Bottom() - in.Bottom()},
                                      Ui::Rect{a.X, in.Y, in.X - a.X, in.Height},
                                      Ui::Rect{in.Right(), in.Y, a.Right() - in.Right(), in.Height}})
            if (strip.Width > 0 && strip.Height > 0) layer.BlitTurned(cr, element.Computed().Opacity, strip);
        ++_stats.Hidden;
    }
    ++_stats.Blitted;
    return true;
}

Ui::Rect PanelRenderer::HiddenByLaterSibling(const Ui::Element& element, const ElementLayer& layer,
                                             const Ui::Rect& clipArea) const
{
    // Siblings under a parent that clips them are composed under clips of their own.
    const Ui::Element* parent = element.Parent();
    const auto* above = parent && parent->PaintState
                            ? static_cast<const ElementLayer*>(parent->PaintState->Cache.get())
                            : nullptr;
    if (above == nullptr || layer.Record->ParentWalk != above->Walk ||
        parent->Computed().Overflow == Ui::Overflow::Hidden)
        return {};
    const Ui::Rect reach = RoundOut(layer.DrawnBound).Intersection(clipArea);
    Ui::Rect best;
    bool after = false;
    for (const ComposeRecord::ShownChild& child : above->Record->ShownChildren) {
        if (child.Element == &element) {
            after = true;
            continue;
        }
        if (!after || !child.Record || child.Record->ParentWalk != above->Walk) continue;
        const ElementLayer* sibling = ShownLayer(*child.Element, above->Walk);
        // Composed straight over it unfaded, its raster at hand: its opaque box is overwritten.
        if (sibling == nullptr || sibling->Record->Alpha < 1 || sibling->Record->Group || sibling->Group ||
            sibling->PixelsReleased() || child.Element->Computed().Opacity < 1)
            continue;
        const Ui::Rect opaque = sibling->OpaqueBound().Intersection(sibling->DrawnBound).Intersection(reach);
        if (opaque.Width > 0 && opaque.Height > 0 && Area(opaque) > Area(best)) best = opaque;
    }
    // Worth the strips only when it hides a fair part of what is sampled.
    return Area(best) * kHiddenTurnedMinShare >= Area(reach) ? best : Ui::Rect{};
}

bool PanelRenderer::ComposeFlattened(cairo_t* cr, Ui::Element& element, ElementLayer& layer,
                                     const Ui::Rect& clipArea)
{
    const bool fresh = layer.Flat.Pixels && layer.Flat.Key == layer.SubtreeKey;
    if (!fresh) {
        // Inside a subtree being flattened its parts are composed as they are: one raster holds them.
        if (_flattening || !WorthFlattening(layer) || _frame - layer.KeyFrame < StillFramesToFlatten(layer))
            return false;
        const Ui::Rect bound = RoundOut(layer.SubtreeBound).Intersection(_screen);
        if (bound.IsEmpty()) return false;
        cairo_surface_t* pixels =
            PixelMemory::NewImage(static_cast<int>(bound.Width), static_cast<int>(bound.Height));
        if (cairo_surface_status(pixels) != CAIRO_STATUS_SUCCESS) {
            cairo_surface_destroy(pixels);
            return false;
        }
        // The subtree is composed in screen coordinates, shifted onto the raster's corner.
        cairo_surface_set_device_offset(pixels, -bound.X, -bound.Y);
        cairo_t* flat = cairo_create(pixels);
        _flattening = true;
        ComposeLayers(flat, element, layer, bound);
        _flattening = false;
        cairo_destroy(flat);
        cairo_surface_set_device_offset(pixels, 0, 0);
        layer.Flat.Pixels.reset(pixels);
        HoldPixels(layer);
        layer.Flat.Bound = bound;
        layer.Flat.Key = layer.SubtreeKey;
        layer.Flat.MadeFrame = _frame;
        // Its own raster is composed first: what follows leaves its opaque pixels opaque.
        layer.Flat.Opaque = element.Computed().Opacity >= 1 && !layer.PixelsReleased()
                                ? layer.OpaqueBound().Intersection(bound)
                                : Ui::Rect{};
        ++_stats.Flattened;
    }
    layer.Flat.UsedFrame = _frame;
    BlitOpaqueWithin(cr, layer.Flat.Pixels.get(), layer.Flat.Bound.X, layer.Flat.Bound.Y, clipArea,
                     layer.Flat.Opaque);
    ++_stats.Blitted;
    return true;
}

bool PanelRenderer::ComposeGroup(cairo_t* cr, Ui::Element& element, ElementLayer& layer,
                                 const Ui::Rect& clipArea)
{
    LayerGroup& group = *layer.Group;
    if (group.ComposedFrame != _frame) {
        group.ComposedFrame = _frame;
        UpdateGroupPixels(element, layer, group);
    }
    if (!group.Pixels) return false;
    BlitWithin(cr, group.Pixels.get(), group.PixelsArea.X, group.PixelsArea.Y, clipArea);
    ++_stats.Blitted;
    return true;
}

void PanelRenderer::UpdateGroupPixels(Ui::Element& element, ElementLayer& layer, LayerGroup& group)
{
    const Ui::Rect area = RoundOut(group.Clip);
    const Ui::Vec2 shift = group.Offset - group.PixelsOffset;
    // A move by a fraction of a pixel changes the phase every element lies at: no shift gives it.
    bool full = !group.Pixels || group.PixelsArea != area || _recomposeGroups || !IsWhole(shift.X) ||
                !IsWhole(shift.Y) || std::abs(shift.X) >= area.Width || std::abs(shift.Y) >= area.Height;
    DamageRegion todo;
    if (full && !group.Moving) {
        // Composed straight onto the screen, as any subtree, until it moves.
        group.Pixels.reset();
        group.Stale.Clear();
        return;
    }
    if (full) {
        if (!group.Pixels || group.PixelsArea.Size() != area.Size()) {
            cairo_surface_t* pixels =
                PixelMemory::NewImage(static_cast<int>(area.Width), static_cast<int>(area.Height));
            group.Pixels.reset(pixels);
            if (cairo_surface_status(pixels) != CAIRO_STATUS_SUCCESS) {
                group.Pixels.reset();
                return;
            }
        }
        todo.Add(area);
    } else {
        if (shift.X != 0 || shift.Y != 0) {
            ShiftPixels(group.Pixels.get(), static_cast<int>(shift.X), static_cast<int>(shift.Y));
            // What the move brought into view.
            if (shift.Y > 0) todo.Add({area.X, area.Y, area.Width, shift.Y});
            if (shift.Y < 0) todo.Add({area.X, area.Bottom() + shift.Y, area.Width, -shift.Y});
            if (shift.X > 0) todo.Add({area.X, area.Y, shift.X, area.Height});
            if (shift.X < 0) todo.Add({area.Right() + shift.X, area.Y, -shift.X, area.Height});
        }
        for (const Ui::Rect& rect : group.Stale.Rects())
            todo.Add(Moved(rect, group.Offset));
        todo.ClipTo(area);
    }
    group.Stale.Clear();
    group.PixelsOffset = group.Offset;
    group.PixelsArea = area;
    if (todo.IsEmpty()) return;
    RecomposeInto(group.Pixels.get(), area, todo,
                  [&](cairo_t* pcr, const Ui::Rect& rect) { ComposeLayers(pcr, element, layer, rect); });
}

void PanelRenderer::RecomposeInto(cairo_surface_t* pixels, const Ui::Rect& area, const DamageRegion& todo,
                                  const std::function<void(cairo_t*, const Ui::Rect&)>& compose)
{
    // Composed in screen coordinates, shifted onto the pixels' corner; each rect from nothing.
    cairo_surface_set_device_offset(pixels, -area.X, -area.Y);
    cairo_t* pcr = cairo_create(pixels);
    for (const Ui::Rect& rect : todo.Rects()) {
        cairo_save(pcr);
        cairo_rectangle(pcr, rect.X, rect.Y, rect.Width, rect.Height);
        cairo_clip(pcr);
        cairo_set_operator(pcr, CAIRO_OPERATOR_CLEAR);
        cairo_paint(pcr);
        cairo_set_operator(pcr, CAIRO_OPERATOR_OVER);
        compose(pcr, rect);
        cairo_restore(pcr);
    }
    cairo_destroy(pcr);
    cairo_surface_set_device_offset(pixels, 0, 0);
}

void PanelRenderer::ComposeLayers(cairo_t* cr, Ui::Element& element, ElementLayer& layer,
                                  const Ui::Rect& clipArea)
{
    const Ui::ComputedStyle& style = element.Computed();
    // Opacity applies to the element and its subtree as one: children are composed into a group
    // first, so overlapping children do not show through each other.
    const bool group = style.Opacity < 1 && layer.DescendantsDraw;
    if (group && ComposeFade(cr, element, layer, clipArea)) return;
    // The fade is over: its pixels go with it, unless they are few enough to wait for the next.
    if (!group && layer.Fade.Pixels && !KeepsFadeAtRest(layer.Fade)) layer.Fade = {};
    if (group) {
        // The group's surface spans the clip: keep it to what the subtree can touch.
        const Ui::Rect reach = RoundOut(layer.SubtreeBound.Intersection(clipArea));
        cairo_save(cr);
        cairo_rectangle(cr, reach.X, reach.Y, reach.Width, reach.Height);
        cairo_clip(cr);
        cairo_push_group(cr);
    }
    // Over a kept backdrop the children before the scrolling group are in it already: no
    // underlay then, or the group could hide inside one and the skip never end.
    const std::size_t first = group || _skipUntil ? 0 : ComposeUnderlay(cr, element, layer, clipArea);
    if (first == 0 && !_skipUntil && layer.DrawnBound.Intersects(clipArea)) {
        layer.Blit(cr, group ? 1.0f : style.Opacity, clipArea);
        ++_stats.Blitted;
    }
    ComposeChildren(cr, element, layer, clipArea, first);
    if (group) {
        cairo_pop_group_to_source(cr);
        cairo_paint_with_alpha(cr, style.Opacity);
        cairo_restore(cr);
    }
}

bool PanelRenderer::ComposeFade(cairo_t* cr, Ui::Element& element, ElementLayer& layer,
                                const Ui::Rect& clipArea)
{
    ElementLayer::Fading& fade = layer.Fade;
    const uint64_t lastGroupWalk = fade.GroupWalk;
    fade.GroupWalk = _rootsWalk;
    // A raster being composed whole holds the group already; over a kept copy of what lies
    // beneath nothing on the way fades.
    if (_flattening || _skipUntil) return false;
    const Ui::Rect area = RoundOut(layer.SubtreeBound).Intersection(_screen);
    if (area.IsEmpty()) return false;
    const bool update = fade.ComposedWalk != _rootsWalk;
    if (update && !fade.Pixels) {
        // Worth a surface of its own only for a fade: grouped the frame before too (and, for a
        // small one, not moved by a fraction since), and damaged in most of it (a translucent
        // panel with a ticker in a corner is not).
        const Ui::Vec2 origin{layer.DeviceTransform.E, layer.DeviceTransform.F};
        const Ui::Vec2 move{origin.X - fade.Origin.X, origin.Y - fade.Origin.Y};
        fade.Origin = origin;
        if (lastGroupWalk == 0 || lastGroupWalk != _previousRootsWalk) return false;
        if (HeapSized(area) && (!IsWhole(move.X) || !IsWhole(move.Y))) return false;
        double damaged = 0;
        for (const Ui::Rect& rect : _damage.Rects())
            damaged += Area(rect.Intersection(area));
        if (damaged < FadeKeepMinShare * Area(area)) return false;
    }
    if (!ClipOnWholePixels(cr)) return false;
    if (update) {
        if (!UpdateFadePixels(element, layer, area)) return false;
        fade.ComposedWalk = _rootsWalk;
    }
    const Ui::Rect paint = area.Intersection(clipArea);
    fade.UsedRender = _renders;
    if (paint.IsEmpty()) return true;
    cairo_save(cr);
    cairo_rectangle(cr, paint.X, paint.Y, paint.Width, paint.Height);
    cairo_clip(cr);
    cairo_set_source_surface(cr, fade.Pixels.get(), fade.Area.X, fade.Area.Y);
    cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_NEAREST);
    cairo_paint_with_alpha(cr, element.Computed().Opacity);
    cairo_restore(cr);
    ++_stats.Blitted;
    return true;
}

bool PanelRenderer::UpdateFadePixels(Ui::Element& element, ElementLayer& layer, const Ui::Rect& area)
{
    using FadePart = ElementLayer::FadePart;
    ElementLayer::Fading& fade = layer.Fade;
    const Ui::Vec2 origin{layer.DeviceTransform.E, layer.DeviceTransform.F};
    std::vector<FadePart> parts;
    parts.reserve(fade.Parts.size());
    CollectFadeParts(element, layer, origin, true, parts);
    // A move by whole pixels of the whole subtree leaves its pixels as they were, only elsewhere;
    // a fraction changes the phase every raster in it lies at.
    const Ui::Vec2 move{origin.X - fade.Origin.X, origin.Y - fade.Origin.Y};
    const Ui::Rect moved = Moved(fade.Area, move);
    const bool glides = !IsWhole(move.X) || !IsWhole(move.Y);
    if (glides && fade.Pixels && HeapSized(area)) {
        fade.Pixels.reset();
        fade.Parts.clear();
        fade.Origin = origin;
        return false;
    }
    bool full = !fade.Pixels || _recomposeGroups || glides || area.Intersection(moved) != area ||
                parts.size() != fade.Parts.size();
    DamageRegion todo;
    for (std::size_t i = 0; i < parts.size() && !full; ++i) {
        const FadePart& was = fade.Parts[i];
        const FadePart& now = parts[i];
        if (was.Record.owner_before(now.Record) || now.Record.owner_before(was.Record)) {
            full = true;
            break;
        }
        if (was.Key != now.Key) {
            todo.Add(Moved(was.Bound, origin));
            todo.Add(Moved(now.Bound, origin));
        }
        // Its opacity groups all of its subtree.
        if (was.Opacity != now.Opacity) {
            todo.Add(Moved(was.Reach, origin));
            todo.Add(Moved(now.Reach, origin));
        }
    }
    if (full) {
        const int width = static_cast<int>(area.Width), height = static_cast<int>(area.Height);
        const auto fits = [&](cairo_surface_t* pixels) {
            const int w = cairo_image_surface_get_width(pixels), h = cairo_image_surface_get_height(pixels);
            return w >= width && h >= height && w <= width + 2 * kFadeSlackPx &&
                   h <= height + 2 * kFadeSlackPx;
        };
        if (!fade.Pixels || !fits(fade.Pixels.get())) {
            if (!fade.Pixels) _fadeHeld.push_back(element.weak_from_this());
            // No slack for a small one: it would take it past the heap into a mapping of its own.
            const int slack = HeapSized(area) ? 0 : kFadeSlackPx;
            fade.Pixels.reset(PixelMemory::NewImage(width + slack, height + slack));
            if (cairo_surface_status(fade.Pixels.get()) != CAIRO_STATUS_SUCCESS) {
                fade = {};
                return false;
            }
        }
        todo.Clear();
        todo.Add(area);
        fade.Area = area;
    } else {
        fade.Area = moved;
        todo.ClipTo(moved);
        ++_stats.FadeKept;
    }
    fade.Parts = std::move(parts);
    fade.Origin = origin;
    if (todo.IsEmpty()) return true;
    // As a group at full opacity.
    RecomposeInto(fade.Pixels.get(), fade.Area, todo, [&](cairo_t* pcr, const Ui::Rect& rect) {
        if (layer.DrawnBound.Intersects(rect)) {
            layer.Blit(pcr, 1.0f, rect);
            ++_stats.Blitted;
        }
        ComposeChildren(pcr, element, layer, rect, 0);
    });
    return true;
}

void PanelRenderer::CollectFadeParts(const Ui::Element& element, const ElementLayer& layer, Ui::Vec2 origin,
                                     bool root, std::vector<ElementLayer::FadePart>& parts)
{
    const Ui::Vec2 back{-origin.X, -origin.Y};
    ElementLayer::FadePart part;
    part.Record = layer.Record;
    // The root's own opacity is the one its pixels are painted with.
    part.Opacity = root ? 1.0f : element.Computed().Opacity;
    part.Bound = Moved(layer.DrawnBound, back);
    part.Reach = Moved(layer.SubtreeBound, back);
    Mix(part.Key, static_cast<std::size_t>(layer.Version()));
    Mix(part.Key, part.Opacity);
    Mix(part.Key, layer.Record->ClipKey);
    Mix(part.Key, part.Bound);
    Mix(part.Key, Moved(layer.DeviceBound(), back));
    const Ui::Transform2D& t = layer.DeviceTransform;
    for (float v : {t.A, t.B, t.C, t.D, t.E + back.X, t.F + back.Y})
        Mix(part.Key, v);
    parts.push_back(std::move(part));
    for (std::size_t i = 0; i < element.ChildCount(); ++i)
        if (const ElementLayer* child = ShownLayer(*element.ChildAt(i), layer.Walk))
            CollectFadeParts(*element.ChildAt(i), *child, origin, false, parts);
}

bool PanelRenderer::KeepsFadeAtRest(const ElementLayer::Fading& fade) const
{
    return Area(fade.Area) <= Area(_screen) * kBelowMaxScreenShare;
}

void PanelRenderer::DropStaleFades()
{
    std::erase_if(_fadeHeld, [this](const std::weak_ptr<Ui::Element>& held) {
        const std::shared_ptr<Ui::Element> element = held.lock();
        ElementLayer* layer = HeldLayer(element);
        if (layer == nullptr || !layer->Fade.Pixels) return true;
        const uint64_t keep = KeepsFadeAtRest(layer->Fade) ? FadeKeepSmallRenders : FadeKeepRenders;
        if (_renders - layer->Fade.UsedRender <= keep) return false;
        layer->Fade = {};
        return true;
    });
}

void PanelRenderer::ComposeChildren(cairo_t* cr, Ui::Element& element, ElementLayer& layer,
                                    const Ui::Rect& clipArea, std::size_t first, std::size_t end)
{
    if (first >= std::min(end, element.ChildCount())) return;
    const Ui::ComputedStyle& style = element.Computed();
    const bool clips = style.Overflow == Ui::Overflow::Hidden &&
                       !ClipHolds(layer.DeviceTransform, style, element.LocalBound().Size(), clipArea);
    if (first == 0 && end >= element.ChildCount()) {
        ComposeShownChildren(cr, layer, clipArea, clips ? &element : nullptr);
        return;
    }
    bool clipped = false;
    for (std::size_t i = first; i < std::min(end, element.ChildCount()); ++i) {
        Ui::Element& child = *element.ChildAt(i);
        const ElementLayer* childLayer = clips ? ShownLayer(child, layer.Walk) : nullptr;
        if (childLayer != nullptr &&
            ComposeUnderClip(cr, child, childLayer->SubtreeBound, element, layer, clipArea, clipped))
            continue;
        if (clips && !clipped) {
            cairo_save(cr);
            ClipToPaddingBox(cr, element, layer);
            clipped = true;
        }
        ComposeSubtree(cr, child, clipArea, layer.Walk);
    }
    if (clipped) cairo_restore(cr);
}

void PanelRenderer::ClipToPaddingBox(cairo_t* cr, const Ui::Element& element, const ElementLayer& layer)
{
    const cairo_matrix_t matrix = ToCairo(layer.DeviceTransform);
    cairo_set_matrix(cr, &matrix);
    BoxPainter::ClipToPaddingBox(cr, element.Computed(), element.LocalBound().Size());
    cairo_identity_matrix(cr);
}

void PanelRenderer::ComposeShownChildren(cairo_t* cr, const ElementLayer& layer, const Ui::Rect& clipArea,
                                         const Ui::Element* clipper)
{
    // The last walk's list holds each shown child's subtree bound in child order, side by side: a
    // child out of the area is passed by without reaching its element or layer. A compose skipping
    // up to an element draws nothing before it, and the subtrees holding it reach the area when it
    // does (each bound holds its descendants'); when it does not, every child is visited, as the
    // skip ends only where it is met.
    const auto* target = _skipUntil && _skipUntil->PaintState
                             ? static_cast<const ElementLayer*>(_skipUntil->PaintState->Cache.get())
                             : nullptr;
    const bool prune = !_skipUntil || (target && target->SubtreeBound.Intersects(clipArea));
    bool clipped = false;
    for (const ComposeRecord::ShownChild& child : layer.Record->ShownChildren) {
        if (prune && !child.Bound.Intersects(clipArea)) continue;
        // A record still naming this walk belongs to a layer, and so an element, that is alive.
        if (!child.Record || child.Record->ParentWalk != layer.Walk) continue;
        auto& element = const_cast<Ui::Element&>(*child.Element);
        if (clipper != nullptr &&
            ComposeUnderClip(cr, element, child.Bound, *clipper, layer, clipArea, clipped))
            continue;
        if (clipper != nullptr && !clipped) {
            cairo_save(cr);
            ClipToPaddingBox(cr, *clipper, layer);
            clipped = true;
        }
        ComposeSubtree(cr, element, clipArea, layer.Walk);
    }
    if (clipped) cairo_restore(cr);
}

bool PanelRenderer::ComposeUnderClip(cairo_t* cr, Ui::Element& child, const Ui::Rect& bound,
                                     const Ui::Element& clipper, const ElementLayer& layer,
                                     const Ui::Rect& clipArea, bool& clipped)
{
    // A rounded clip costs a mask on every blit beneath it; a child whose pixels here lie inside
    // its straight part is composed under a plain rectangle round what it shows (its bound is
    // clipped already; its rasters may reach beyond it).
    const Ui::Rect shown = RoundOut(bound.Intersection(clipArea));
    const bool held =
        ClipHolds(layer.DeviceTransform, clipper.Computed(), clipper.LocalBound().Size(), shown);
    // One reaching into the corners or over an edge between pixels (a wheel wider than its
    // frame) is composed piece by piece: only the pieces there go through the mask. A compose
    // skipping up to a cover goes once, as the skip ends where it is met.
    const std::vector<ClipPiece> pieces =
        held || _skipUntil ? std::vector<ClipPiece>{} : ClipPieces(clipper, layer, shown);
    if (!held && pieces.empty()) return false;
    if (clipped) cairo_restore(cr);
    clipped = false;
    if (held) {
        cairo_save(cr);
        cairo_rectangle(cr, shown.X, shown.Y, shown.Width, shown.Height);
        cairo_clip(cr);
        ComposeSubtree(cr, child, clipArea, layer.Walk);
        cairo_restore(cr);
        return true;
    }
    for (const ClipPiece& piece : pieces) {
        cairo_save(cr);
        if (!piece.Plain) ClipToPaddingBox(cr, clipper, layer);
        cairo_rectangle(cr, piece.Area.X, piece.Area.Y, piece.Area.Width, piece.Area.Height);
        cairo_clip(cr);
        ComposeSubtree(cr, child, piece.Area, layer.Walk);
        cairo_restore(cr);
    }
    return true;
}

std::vector<PanelRenderer::ClipPiece>
PanelRenderer::ClipPieces(const Ui::Element& clipper, const ElementLayer& layer, const Ui::Rect& shown)
{
    const Ui::Transform2D& device = layer.DeviceTransform;
    if (device.B != 0 || device.C != 0 || !(device.A > 0) || !(device.D > 0) || shown.IsEmpty()) return {};
    const Ui::ComputedStyle& style = clipper.Computed();
    const Ui::Vec2 size = clipper.LocalBound().Size();
    const Ui::Rect box = BoxPainter::PaddingBox(style, size);
    const CornerRadii radii = BoxPainter::InnerRadii(style, BoxPainter::OuterRadii(style, size));
    // Whole device pixels inside the box's edges (which may lie between pixels) and past its
    // corners' columns and rows cut the shown part into a grid; a cell inside the box, between
    // either the corners' columns or their rows, needs no mask.
    const float edgeL = std::ceil(device.E + device.A * box.X),
                edgeR = std::floor(device.E + device.A * box.Right());
    const float edgeT = std::ceil(device.F + device.D * box.Y),
                edgeB = std::floor(device.F + device.D * box.Bottom());
    const float left =
        std::ceil(device.E + device.A * (box.X + std::max(radii.TopLeft.X, radii.BottomLeft.X)));
    const float right =
        std::floor(device.E + device.A * (box.Right() - std::max(radii.TopRight.X, radii.BottomRight.X)));
    const float top = std::ceil(device.F + device.D * (box.Y + std::max(radii.TopLeft.Y, radii.TopRight.Y)));
    const float bottom =
        std::floor(device.F + device.D * (box.Bottom() - std::max(radii.BottomLeft.Y, radii.BottomRight.Y)));
    const auto cuts = [](float from, float to, std::initializer_list<float> at) {
        std::vector<float> lines{from, to};
        for (float v : at)
            if (v > from && v < to) lines.push_back(v);
        // The iterator forms: clang 14 cannot take libstdc++ 12's ranges::unique subrange.
        std::sort(lines.begin(), lines.end());
        lines.erase(std::unique(lines.begin(), lines.end()), lines.end());
        return lines;
    };
    const std::vector<float> xs = cuts(shown.X, shown.Right(), {edgeL, left, right, edgeR});
    const std::vector<float> ys = cuts(shown.Y, shown.Bottom(), {edgeT, top, bottom, edgeB});
    const auto plain = [&](float x0, float x1, float y0, float y1) {
        const bool inside = x0 >= edgeL && x1 <= edgeR && y0 >= edgeT && y1 <= edgeB;
        return inside && ((y0 >= top && y1 <= bottom) || (x0 >= left && x1 <= right));
    };
    std::vector<ClipPiece> pieces;
    double plainArea = 0;
    for (std::size_t row = 0; row + 1 < ys.size(); ++row) {
        // Each row's run of cells alike is one piece.
        const float y0 = ys[row], y1 = ys[row + 1];
        for (std::size_t col = 0; col + 1 < xs.size();) {
            const bool kind = plain(xs[col], xs[col + 1], y0, y1);
            std::size_t end = col + 1;
            while (end + 1 < xs.size() && plain(xs[end], xs[end + 1], y0, y1) == kind)
                ++end;
            const Ui::Rect area{xs[col], y0, xs[end] - xs[col], y1 - y0};
            const bool held = kind && ClipHolds(device, style, size, area);
            if (held) plainArea += Area(area);
            pieces.push_back({area, held});
            col = end;
        }
    }
    // Worth the extra composes only when the mask is left a small share of what it shows.
    if (plainArea < Area(shown) * kCornerSplitHeldShare) return {};
    // The plain pieces first: a fade keeps its pixels from its first compose of a frame, which a
    // mask would refuse.
    std::stable_partition(pieces.begin(), pieces.end(), [](const ClipPiece& piece) { return piece.Plain; });
    return pieces;
}

std::size_t PanelRenderer::ComposeUnderlay(cairo_t* cr, Ui::Element& element, ElementLayer& layer,
                                           const Ui::Rect& clipArea)
{
    // Inside a raster being composed its parts are composed as they are. A wholly still
    // subtree is the flattened raster's to hold.
    // A change that does not come back frame after frame is not worth a raster.
    const std::size_t still = _flattening ? 0 : UnderlayChildren(element, layer);
    if (still == 0) return 0;
    const ElementLayer::Prefix& prefix = layer.Prefixes[still - 1];
    ElementLayer::Flattened& flat = layer.Under.Pixels;
    const bool fresh = flat.Pixels && flat.Key == prefix.Key && layer.Under.Children == layer.StillChildren;
    if (!fresh) {
        const Ui::Rect bound = RoundOut(prefix.Bound).Intersection(_screen);
        if (bound.IsEmpty()) return 0;
        // A still run that grew (a deck turned wave by wave): its pixels hold the own raster and
        // the first children as a compose from nothing lays them, and nothing of theirs lies
        // outside them, so they are kept (moved into a larger area when it grew) and only the
        // children that joined are composed over them.
        const auto held = static_cast<std::size_t>(layer.Under.Children);
        const bool grew = flat.Pixels && held > 0 && held < still &&
                          layer.Prefixes[held - 1].Key == flat.Key &&
                          bound.Intersection(flat.Bound) == flat.Bound;
        cairo_surface_t* pixels =
            grew && bound == flat.Bound
                ? flat.Pixels.get()
                : PixelMemory::NewImage(static_cast<int>(bound.Width), static_cast<int>(bound.Height));
        if (cairo_surface_status(pixels) != CAIRO_STATUS_SUCCESS) {
            cairo_surface_destroy(pixels);
            return 0;
        }
        cairo_surface_set_device_offset(pixels, -bound.X, -bound.Y);
        cairo_t* under = cairo_create(pixels);
        if (grew && pixels != flat.Pixels.get()) {
            cairo_set_operator(under, CAIRO_OPERATOR_SOURCE);
            cairo_set_source_surface(under, flat.Pixels.get(), flat.Bound.X, flat.Bound.Y);
            cairo_rectangle(under, flat.Bound.X, flat.Bound.Y, flat.Bound.Width, flat.Bound.Height);
            cairo_fill(under);
            cairo_set_operator(under, CAIRO_OPERATOR_OVER);
        }
        _flattening = true;
        Ui::Rect opaque = grew ? flat.Opaque : Ui::Rect{};
        if (!grew && layer.DrawnBound.Intersects(bound)) {
            layer.Blit(under, element.Computed().Opacity, bound);
            ++_stats.Blitted;
            // What the children compose over opaque pixels leaves them opaque.
            if (element.Computed().Opacity >= 1 && !layer.PixelsReleased())
                opaque = layer.OpaqueBound().Intersection(bound);
        }
        ComposeChildren(under, element, layer, bound, grew ? held : 0, still);
        _flattening = false;
        cairo_destroy(under);
        cairo_surface_set_device_offset(pixels, 0, 0);
        if (pixels != flat.Pixels.get()) flat.Pixels.reset(pixels);
        HoldPixels(layer);
        flat.Bound = bound;
        flat.Key = prefix.Key;
        flat.MadeFrame = _frame;
        flat.Opaque = opaque;
        layer.Under.Children = layer.StillChildren;
        ++_stats.Flattened;
    }
    flat.UsedFrame = _frame;
    BlitOpaqueWithin(cr, flat.Pixels.get(), flat.Bound.X, flat.Bound.Y, clipArea, flat.Opaque);
    ++_stats.Blitted;
    return still;
}

} // namespace Platform::Paint
