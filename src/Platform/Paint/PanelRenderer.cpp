#include "Platform/Paint/PanelRenderer.h"

#include "Platform/Paint/BoxPainter.h"
#include "Platform/Paint/DrawListRasterizer.h"
#include "Platform/Paint/ElementLayer.h"
#include "Platform/Ui/Tree/ElementDetail.h"

#include <algorithm>
#include <cmath>
#include <functional>

namespace Platform::Paint {

namespace {
constexpr std::size_t kHashMix = 0x9e3779b97f4a7c15ULL;

void Mix(std::size_t& h, std::size_t v)
{
    h ^= v + kHashMix + (h << 6) + (h >> 2);
}

void Mix(std::size_t& h, float v)
{
    Mix(h, std::hash<float>{}(v));
}

void Mix(std::size_t& h, const Ui::Rect& r)
{
    for (float v : {r.X, r.Y, r.Width, r.Height})
        Mix(h, v);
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

cairo_matrix_t ToCairo(const Ui::Transform2D& t)
{
    cairo_matrix_t m;
    cairo_matrix_init(&m, t.A, t.B, t.C, t.D, t.E, t.F);
    return m;
}

Ui::detail::PaintData& PaintDataOf(Ui::Element& element)
{
    if (!element.PaintState) element.PaintState = std::make_unique<Ui::detail::PaintData>();
    return *element.PaintState;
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
}

ElementLayer* PanelRenderer::VisitedLayer(const Ui::Element& element) const
{
    if (!element.PaintState || !element.PaintState->Cache) return nullptr;
    // This renderer is the only writer of the cache entry.
    auto* layer = static_cast<ElementLayer*>(element.PaintState->Cache.get());
    return layer->Frame == _frame ? layer : nullptr;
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
    _damage.Clear();
    bool repaintAll = _invalidated || _damageAll;
    _rasterizeAll = _invalidated || scale != _scale;
    // Another target (even of the same size) holds none of what was composed before.
    if (scale != _scale || target.Width() != _width || target.Height() != _height ||
        target.CairoSurface() != _target)
        repaintAll = true;
    // A raster drawn approximately while its element moved is drawn exactly once it keeps still,
    // so the frame after one is walked even when nothing changed.
    if (!repaintAll && !_rasterizeAll && !_approximateDrawn && SameAsLastDrawn(panelsInDrawOrder)) {
        _needsPresent = false;
        return {};
    }
    ++_frame;
    _target = target.CairoSurface();
    _scale = scale;
    _width = target.Width();
    _height = target.Height();
    if (_invalidated) _shared = RasterCache{};
    _invalidated = false;
    _damageAll = false;
    _screen = {0, 0, static_cast<float>(_width), static_cast<float>(_height)};

    // Read before the walk: a paint callback that marks its element again gets the next frame.
    _panelsDrawn.clear();
    for (const auto& panel : panelsInDrawOrder)
        _panelsDrawn.emplace_back(panel.get(), panel ? panel->ChangeGeneration() : 0);

    _approximateDrawn = false;
    const ClipState screenClip{_screen, 0};
    const Ui::Transform2D deviceFromPanel = Ui::Transform2D::Scaling(scale, scale);
    _drawnThisFrame.clear();
    for (const auto& panel : panelsInDrawOrder) {
        if (!panel) continue;
        SubtreeSum subtree;
        UpdateSubtree(panel->Root(), deviceFromPanel, 1, screenClip, subtree);
    }
    // Whatever was drawn last frame and was not visited now went away: repaint where it was.
    for (const auto& record : _drawnLastFrame) {
        if (record->Frame == _frame) continue;
        AddDamage(record->Bound);
        record->Bound = {};
    }
    _drawnLastFrame.swap(_drawnThisFrame);
    _rasterizeAll = false;

    if (repaintAll) {
        _damage.Clear();
        _damage.Add(_screen);
    }
    _damage.ClipTo(_screen);
    const Ui::Rect damage = _damage.Bounds();
    _stats.Damage = damage;
    _needsPresent = !_damage.IsEmpty();
    if (!_needsPresent) return {};

    // Each rectangle is cleared and composed on its own: the screen between them is left alone.
    cairo_t* cr = cairo_create(target.CairoSurface());
    for (const Ui::Rect& area : _damage.Rects()) {
        cairo_save(cr);
        cairo_rectangle(cr, area.X, area.Y, area.Width, area.Height);
        cairo_clip(cr);
        cairo_set_operator(cr, CAIRO_OPERATOR_SOURCE);
        cairo_set_source_rgba(cr, _clearColor.R, _clearColor.G, _clearColor.B, _clearColor.A);
        cairo_paint(cr);
        cairo_set_operator(cr, CAIRO_OPERATOR_OVER);
        for (const auto& panel : panelsInDrawOrder)
            if (panel) ComposeSubtree(cr, panel->Root(), area);
        cairo_restore(cr);
    }
    cairo_destroy(cr);
    return damage;
}

void PanelRenderer::UpdateSubtree(Ui::Element& element, const Ui::Transform2D& parentDevice,
                                  float parentAlpha, const ClipState& clip, SubtreeSum& parent)
{
    const Ui::ComputedStyle& style = element.Computed();
    if (style.Display == Ui::Display::None || !(style.Opacity > 0) || !IsFinite(element.Layout())) return;
    const Ui::Transform2D device = parentDevice * element.LocalTransform();
    if (!IsInvertible(device)) return;
    ++_stats.Visited;

    Ui::detail::PaintData& data = PaintDataOf(element);
    if (!data.Cache) data.Cache = std::make_unique<ElementLayer>();
    auto& layer = static_cast<ElementLayer&>(*data.Cache);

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
    Ui::Rect drawn;
    if (style.Visibility == Ui::Visibility::Visible) {
        RasterContext context{_painter, _shared, _scale, _screen};
        (void)layer.Update(element, data.Recorded, device, contentChanged, context);
        _stats.Rasterized += context.Draws;
        if (layer.Approximate()) _approximateDrawn = true;
        drawn = layer.DeviceBound().Intersection(clip.Bound);
        if (drawn.IsEmpty()) drawn = {};
    }

    ComposeRecord& record = *layer.Record;
    // A raster larger than its clip moves under it with the clipped bound unchanged (a scroll).
    const Ui::Rect placement = drawn.IsEmpty() ? Ui::Rect{} : layer.DeviceBound();
    const bool changed = drawn != record.Bound ||
                         (!drawn.IsEmpty() && (record.Version != layer.Version() || record.Alpha != alpha ||
                                               record.ClipKey != clip.Key || record.Placement != placement));
    if (changed) {
        AddDamage(record.Bound);
        AddDamage(drawn);
    }
    record.Bound = drawn;
    record.Placement = placement;
    record.Version = layer.Version();
    record.Alpha = alpha;
    record.ClipKey = clip.Key;
    record.Frame = _frame;
    if (!drawn.IsEmpty()) _drawnThisFrame.push_back(layer.Record);

    layer.Frame = _frame;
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
    }
    // The key follows every raster composed in the subtree, in compose order, with where, how
    // faded and under which clips it lies: equal keys compose equal pixels.
    SubtreeSum descendants;
    if (!drawn.IsEmpty()) {
        Mix(descendants.Key, reinterpret_cast<std::size_t>(layer.Record.get()));
        Mix(descendants.Key, static_cast<std::size_t>(record.Version));
        Mix(descendants.Key, alpha);
        Mix(descendants.Key, style.Opacity);
        Mix(descendants.Key, record.ClipKey);
        Mix(descendants.Key, drawn);
        Mix(descendants.Key, placement);
        descendants.Draws = 1;
    }
    // Each child's prefix (the own raster and the children up to it) is compared with last
    // frame's, so a still run of leading children under a changing one can share one raster.
    const bool prefixes = element.ChildCount() >= 2;
    layer.LastPrefixKeys.clear();
    for (const ElementLayer::Prefix& prefix : layer.Prefixes)
        layer.LastPrefixKeys.push_back(prefix.Key);
    layer.Prefixes.clear();
    if (!(childClip.Bound.IsEmpty() && style.Overflow == Ui::Overflow::Hidden)) {
        for (std::size_t i = 0; i < element.ChildCount(); ++i) {
            UpdateSubtree(*element.ChildAt(i), device, alpha, childClip, descendants);
            if (prefixes)
                layer.Prefixes.push_back(
                    {descendants.Key, drawn.Union(descendants.Bound), descendants.Draws});
        }
    }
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
        if (stale || _frame - under.Pixels.UsedFrame > FlattenKeepFrames) under = {};
    }
    layer.DescendantsDraw = !descendants.Bound.IsEmpty();
    const Ui::Rect subtree = drawn.Union(descendants.Bound);
    layer.SubtreeBound = subtree;
    layer.StillFrames = descendants.Key == layer.SubtreeKey ? layer.StillFrames + 1 : 0;
    layer.SubtreeKey = descendants.Key;
    layer.SubtreeDraws = descendants.Draws;
    if (layer.Flat.Pixels &&
        (layer.Flat.Key != layer.SubtreeKey || _frame - layer.Flat.UsedFrame > FlattenKeepFrames))
        layer.Flat = {};
    parent.Bound = parent.Bound.Union(subtree);
    Mix(parent.Key, descendants.Key);
    parent.Draws += descendants.Draws;
}

void PanelRenderer::ComposeSubtree(cairo_t* cr, Ui::Element& element, const Ui::Rect& clipArea)
{
    ElementLayer* layer = VisitedLayer(element);
    if (!layer || !layer->SubtreeBound.Intersects(clipArea)) return;
    if (ComposeFlattened(cr, element, *layer, clipArea)) return;
    ComposeLayers(cr, element, *layer, clipArea);
}

bool PanelRenderer::ComposeFlattened(cairo_t* cr, Ui::Element& element, ElementLayer& layer,
                                     const Ui::Rect& clipArea)
{
    const bool fresh = layer.Flat.Pixels && layer.Flat.Key == layer.SubtreeKey;
    if (!fresh) {
        // Inside a subtree being flattened its parts are composed as they are: one raster holds them.
        if (_flattening || layer.SubtreeDraws < FlattenMinDraws || layer.StillFrames < FlattenStillFrames)
            return false;
        const Ui::Rect bound = RoundOut(layer.SubtreeBound).Intersection(_screen);
        if (bound.IsEmpty()) return false;
        cairo_surface_t* pixels = cairo_image_surface_create(
            CAIRO_FORMAT_ARGB32, static_cast<int>(bound.Width), static_cast<int>(bound.Height));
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
        layer.Flat.Bound = bound;
        layer.Flat.Key = layer.SubtreeKey;
        ++_stats.Flattened;
    }
    layer.Flat.UsedFrame = _frame;
    cairo_save(cr);
    cairo_rectangle(cr, clipArea.X, clipArea.Y, clipArea.Width, clipArea.Height);
    cairo_clip(cr);
    cairo_set_source_surface(cr, layer.Flat.Pixels.get(), layer.Flat.Bound.X, layer.Flat.Bound.Y);
    cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_NEAREST);
    cairo_paint(cr);
    cairo_restore(cr);
    ++_stats.Blitted;
    return true;
}

void PanelRenderer::ComposeLayers(cairo_t* cr, Ui::Element& element, ElementLayer& layer,
                                  const Ui::Rect& clipArea)
{
    const Ui::ComputedStyle& style = element.Computed();
    // Opacity applies to the element and its subtree as one: children are composed into a group
    // first, so overlapping children do not show through each other.
    const bool group = style.Opacity < 1 && layer.DescendantsDraw;
    if (group) {
        // The group's surface spans the clip: keep it to what the subtree can touch.
        const Ui::Rect reach = RoundOut(layer.SubtreeBound.Intersection(clipArea));
        cairo_save(cr);
        cairo_rectangle(cr, reach.X, reach.Y, reach.Width, reach.Height);
        cairo_clip(cr);
        cairo_push_group(cr);
    }
    const std::size_t first = group ? 0 : ComposeUnderlay(cr, element, layer, clipArea);
    if (first == 0 && layer.DrawnBound.Intersects(clipArea)) {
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

void PanelRenderer::ComposeChildren(cairo_t* cr, Ui::Element& element, ElementLayer& layer,
                                    const Ui::Rect& clipArea, std::size_t first, std::size_t end)
{
    if (first >= std::min(end, element.ChildCount())) return;
    const Ui::ComputedStyle& style = element.Computed();
    const bool clips = style.Overflow == Ui::Overflow::Hidden;
    if (clips) {
        cairo_save(cr);
        const cairo_matrix_t matrix = ToCairo(layer.DeviceTransform);
        cairo_set_matrix(cr, &matrix);
        BoxPainter::ClipToPaddingBox(cr, style, element.LocalBound().Size());
        cairo_identity_matrix(cr);
    }
    for (std::size_t i = first; i < std::min(end, element.ChildCount()); ++i)
        ComposeSubtree(cr, *element.ChildAt(i), clipArea);
    if (clips) cairo_restore(cr);
}

std::size_t PanelRenderer::ComposeUnderlay(cairo_t* cr, Ui::Element& element, ElementLayer& layer,
                                           const Ui::Rect& clipArea)
{
    // Inside a raster being composed its parts are composed as they are. A wholly still
    // subtree is the flattened raster's to hold.
    const auto still = static_cast<std::size_t>(layer.StillChildren);
    if (_flattening || still == 0 || still >= element.ChildCount() || still > layer.Prefixes.size()) return 0;
    const ElementLayer::Prefix& prefix = layer.Prefixes[still - 1];
    // A change that does not come back frame after frame is not worth a raster.
    if (prefix.Draws < UnderlayMinDraws || layer.StillRunFrames < FlattenStillFrames) return 0;
    ElementLayer::Flattened& flat = layer.Under.Pixels;
    const bool fresh = flat.Pixels && flat.Key == prefix.Key && layer.Under.Children == layer.StillChildren;
    if (!fresh) {
        const Ui::Rect bound = RoundOut(prefix.Bound).Intersection(_screen);
        if (bound.IsEmpty()) return 0;
        cairo_surface_t* pixels = cairo_image_surface_create(
            CAIRO_FORMAT_ARGB32, static_cast<int>(bound.Width), static_cast<int>(bound.Height));
        if (cairo_surface_status(pixels) != CAIRO_STATUS_SUCCESS) {
            cairo_surface_destroy(pixels);
            return 0;
        }
        cairo_surface_set_device_offset(pixels, -bound.X, -bound.Y);
        cairo_t* under = cairo_create(pixels);
        _flattening = true;
        if (layer.DrawnBound.Intersects(bound)) {
            layer.Blit(under, element.Computed().Opacity, bound);
            ++_stats.Blitted;
        }
        ComposeChildren(under, element, layer, bound, 0, still);
        _flattening = false;
        cairo_destroy(under);
        cairo_surface_set_device_offset(pixels, 0, 0);
        flat.Pixels.reset(pixels);
        flat.Bound = bound;
        flat.Key = prefix.Key;
        layer.Under.Children = layer.StillChildren;
        ++_stats.Flattened;
    }
    flat.UsedFrame = _frame;
    cairo_save(cr);
    cairo_rectangle(cr, clipArea.X, clipArea.Y, clipArea.Width, clipArea.Height);
    cairo_clip(cr);
    cairo_set_source_surface(cr, flat.Pixels.get(), flat.Bound.X, flat.Bound.Y);
    cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_NEAREST);
    cairo_paint(cr);
    cairo_restore(cr);
    ++_stats.Blitted;
    return still;
}

} // namespace Platform::Paint
