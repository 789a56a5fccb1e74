#include "Platform/Paint/ElementLayer.h"

#include "Platform/Paint/DrawListRasterizer.h"
#include "Platform/Paint/ElementPainter.h"
#include "Platform/Paint/PixelBlit.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <limits>
#include <vector>

namespace Platform::Paint {

namespace {
// Device pixels kept around the ink for anti-aliased edges.
constexpr int kEdgePad = 1;
// A transformed element's raster is never larger than this on a side (its resolution drops instead).
constexpr float kMaxRasterSide = 4096;
// Transformed rasters are drawn at a multiple of this magnification.
constexpr float kScaleStep = 0.25f;
// Of a step: how far past one a magnification may lie and still be drawn at it.
constexpr float kScaleSlack = 1.0f / 1024.0f;
// Device pixels of a partly visible pixel-aligned element kept past each screen edge: a 12 px
// scroll step re-composes it for some twenty frames before it is drawn again, and a cut element
// costs at most this much more to draw.
constexpr float kKeptMargin = 256;
// A pixel-aligned raster is reused while the origin's position within its pixel moves by less.
constexpr float kPhaseTolerance = 1.0f / 256.0f;
// A look-only raster in motion is drawn at a multiple of this phase (at most half of it off).
constexpr float kMovingPhaseStep = 0.25f;
// A look-only raster this large (device px²) costs more to draw than to compose filtered, so in
// motion it glides rather than being drawn again at every quarter pixel; smaller ones (sparks)
// share their quarter-pixel rasters.
constexpr float kGlideMinArea = 64.0f * 64.0f;
// Device px a frame from which a glide lands on whole pixels instead of a fraction.
constexpr float kWholeGlideMinStep = 4.0f;

cairo_matrix_t ToCairo(const Ui::Transform2D& t)
{
    cairo_matrix_t m;
    cairo_matrix_init(&m, t.A, t.B, t.C, t.D, t.E, t.F);
    return m;
}

// A premultiplied pixel word faded as Cairo fades an image painted with an alpha: the alpha
// becomes an 8-bit mask (through Cairo's 16-bit colour) and each channel is multiplied by it with
// pixman's rounding. Composing the result as a solid colour then gives the image's bytes exactly.
struct FadedWord
{
    uint32_t A = 0, R = 0, G = 0, B = 0;
};

uint32_t MulByte(uint32_t x, uint32_t a)
{
    const uint32_t t = x * a + 0x80u;
    return (t + (t >> 8)) >> 8;
}

FadedWord FadeWord(uint32_t word, float alpha)
{
    constexpr double kShortMax = 65535.0;
    const uint32_t mask =
        alpha >= 1 ? 255u
                   : static_cast<uint32_t>(static_cast<double>(std::max(alpha, 0.0f)) * kShortMax + 0.5) >> 8;
    return {MulByte(word >> 24, mask), MulByte((word >> 16) & 0xffu, mask),
            MulByte((word >> 8) & 0xffu, mask), MulByte(word & 0xffu, mask)};
}

Ui::Rect RoundOut(const Ui::Rect& r)
{
    const float l = std::floor(r.X), t = std::floor(r.Y);
    return {l, t, std::ceil(r.Right()) - l, std::ceil(r.Bottom()) - t};
}

// A rotated raster fills its device bounds only partly (half of them at 45 degrees, less for a
// round ink): past this many device pixels, only the bands of rows its ink reaches are composed.
constexpr float kBandedBlitMinArea = 96.0f * 96.0f;
// Cairo samples a pattern bilinear while it maps a device pixel onto fewer source pixels than this.
constexpr double kBilinearShrink = 1.0 / 0.75;
// Device rows per composed band: shorter bands follow a slanted edge closer, each costs a composite.
constexpr int kBlitBandRows = 16;
// Raster px around each pixel a filtered sample may reach (the bilinear footprint is half of it).
constexpr float kSampleReach = 1;
// A faded pixel-aligned blit of this many device pixels or more composes only the raster's ink
// tiles when they cover at most kSparseBlitShare of it (a drifting field of specks): a
// transparent pixel composed over the screen leaves it as it was, and the rest would cost a
// plot-sized composite through the fade for nothing. Unfaded blits compose transparent runs
// cheaply enough that reading the tiles would cost more than it saves.
constexpr float kSparseBlitMinArea = 128.0f * 128.0f;
constexpr double kSparseBlitShare = 0.7;
// An opaque part of a raster smaller than this (device px²) is blended with the rest: two
// composites would cost more than the blend they save.
constexpr float kOpaqueBlitMinArea = 64.0f * 64.0f;
// A raster drawn again in its place is compared with the one it replaces from this size on (a
// compare of its rows costs a small share of drawing it); smaller ones damage their bound.
constexpr float kCompareMinArea = 128.0f * 128.0f;
// Past this many rectangles of changed tiles, the box round them all (the damage joins them
// into a few anyway: a ring of rails and bands is some eight).
constexpr std::size_t kMostChangedRects = 12;

// The horizontal extent, per band of device rows, of a union of shapes fed edge by edge.
class BandExtents
{
public:
    BandExtents(float top, int bands)
        : _top(top), _minX(static_cast<std::size_t>(bands), kNone),
          _maxX(static_cast<std::size_t>(bands), -kNone)
    {
    }

    // The part of the segment inside each band it crosses widens that band.
    void AddEdge(Ui::Vec2 p, Ui::Vec2 q)
    {
        if (p.Y > q.Y) std::swap(p, q);
        const int last = static_cast<int>(_minX.size()) - 1;
        const int first = std::max(static_cast<int>(std::floor((p.Y - _top) / kBlitBandRows)), 0);
        const int end = std::min(static_cast<int>(std::floor((q.Y - _top) / kBlitBandRows)), last);
        for (int band = first; band <= end; ++band) {
            const float bandTop = _top + static_cast<float>(band * kBlitBandRows);
            if (q.Y == p.Y) {
                Widen(band, p.X);
                Widen(band, q.X);
                continue;
            }
            Widen(band, XAt(p, q, std::max(p.Y, bandTop)));
            Widen(band, XAt(p, q, std::min(q.Y, bandTop + kBlitBandRows)));
        }
    }
    [[nodiscard]] bool Reached(int band) const { return _minX[Index(band)] <= _maxX[Index(band)]; }
    [[nodiscard]] float MinX(int band) const { return _minX[Index(band)]; }
    [[nodiscard]] float MaxX(int band) const { return _maxX[Index(band)]; }

private:
    static constexpr float kNone = std::numeric_limits<float>::infinity();
    static std::size_t Index(int band) { return static_cast<std::size_t>(band); }
    static float XAt(Ui::Vec2 p, Ui::Vec2 q, float y) { return p.X + (q.X - p.X) * (y - p.Y) / (q.Y - p.Y); }
    void Widen(int band, float x)
    {
        _minX[Index(band)] = std::min(_minX[Index(band)], x);
        _maxX[Index(band)] = std::max(_maxX[Index(band)], x);
    }

    float _top;
    std::vector<float> _minX;
    std::vector<float> _maxX;
};

// Cairo's good filter samples a shrink (device px per raster px along an axis) above this
// bilinearly and convolves anything smaller.
constexpr double kFilteredShrink = 0.75;
// Halvings at most per axis (a 4096 px side down to a pixel).
constexpr int kMostHalvings = 12;

// How many times an axis drawn at `shrink` device px per raster px is halved so that its shrink
// is above kFilteredShrink.
int HalvingsFor(double shrink)
{
    int halves = 0;
    while (shrink > 0 && shrink <= kFilteredShrink && halves < kMostHalvings) {
        shrink *= 2;
        ++halves;
    }
    return halves;
}

bool Covers(const Ui::Rect& outer, const Ui::Rect& inner)
{
    return inner.X >= outer.X && inner.Y >= outer.Y && inner.Right() <= outer.Right() &&
           inner.Bottom() <= outer.Bottom();
}

bool Near(Ui::Vec2 a, Ui::Vec2 b)
{
    return std::abs(a.X - b.X) < kPhaseTolerance && std::abs(a.Y - b.Y) < kPhaseTolerance;
}

Ui::Vec2 SnapToQuarter(Ui::Vec2 p)
{
    return {std::round(p.X / kMovingPhaseStep) * kMovingPhaseStep,
            std::round(p.Y / kMovingPhaseStep) * kMovingPhaseStep};
}
} // namespace

ElementLayer::~ElementLayer()
{
    if (PixelsHeld) *PixelsHeld = nullptr;
    // The record outlives the layer in its parent's shown list: no walk may take it for a child
    // still shown through this layer.
    Record->ParentWalk = 0;
}

Ui::Rect ElementLayer::KeptPart() const
{
    if (!_raster) return {};
    return {_visibleOffset.X, _visibleOffset.Y, static_cast<float>(_raster->Width()),
            static_cast<float>(_raster->Height())};
}

bool ElementLayer::Update(const Ui::Element& element, const Ui::DrawList& recorded,
                          const Ui::Transform2D& deviceFromLocal, bool contentChanged, RasterContext& context)
{
    const float scale = context.Scale;
    const Ui::Rect& screen = context.Screen;
    if (contentChanged || !_inkKnown) {
        _ink = context.Painter.InkBounds(element, recorded);
        _inkKnown = true;
    }
    if (contentChanged || scale != _scale) _upright = {};
    _changedKnown = false;
    if (_ink.IsEmpty()) {
        if (_raster) ++_version;
        Leave(context);
        _raster.reset();
        _mode = Mode::None;
        _deviceBound = {};
        _approximate = false;
        return false;
    }
    const Ui::Transform2D& m = deviceFromLocal;
    const bool aligned = m.B == 0 && m.C == 0 && m.A == scale && m.D == scale;
    bool render = contentChanged || !_raster || scale != _scale;
    if (aligned) {
        // What the screen shows of it now, for comparing with a raster drawn again in its place.
        const std::shared_ptr<Raster> before = _mode == Mode::PixelAligned ? _raster : nullptr;
        const Ui::Rect beforeBound = _deviceBound;
        float left = 0, top = 0;
        Ui::Rect full;
        Ui::Vec2 phase;
        const auto place = [&](Ui::Vec2 at) {
            left = std::floor(at.X + _ink.X * scale) - kEdgePad;
            top = std::floor(at.Y + _ink.Y * scale) - kEdgePad;
            full = {left, top, std::ceil(at.X + _ink.Right() * scale) + kEdgePad - left,
                    std::ceil(at.Y + _ink.Bottom() * scale) + kEdgePad - top};
            phase = {at.X - left, at.Y - top};
        };
        const Ui::Vec2 origin{m.E, m.F};
        place(origin);
        // A look-only element moving by fractions of a pixel (a spark in flight) is drawn at the
        // nearest quarter pixel: its copies share a few rasters instead of drawing one each frame.
        // Whole-pixel moves keep the exact raster, and once it keeps still it is drawn exactly.
        const bool moved = origin.X != _origin.X || origin.Y != _origin.Y;
        const bool moving = (_mode == Mode::PixelAligned || _mode == Mode::Gliding) && moved;
        // Painted art, text or a large box that moved last frame too is in motion (a row sliding
        // in, a carousel's slide): it glides on the raster it has rather than being drawn again
        // at every fraction. A single move draws it exactly where it lands.
        const bool inMotion = moving && _movedFrame + 1 == context.Frame;
        if (moving) _movedFrame = context.Frame;
        const bool costly =
            !recorded.IsEmpty() || Look.HasText() || full.Width * full.Height >= kGlideMinArea;
        if (inMotion && !render && costly && Glide(origin, full, screen)) {
            _origin = origin;
            _scale = scale;
            return false;
        }
        _origin = origin;
        const bool snap = moving && recorded.IsEmpty() && !Near(phase, _phase);
        if (snap) place(SnapToQuarter(origin));
        const Ui::Rect visible = full.Intersection(screen);
        if (visible.IsEmpty()) {
            // Nothing of it is shown, so nothing shown is approximate.
            _deviceBound = {};
            _approximate = false;
            return false;
        }
        // Offsets within the element's full raster: what the screen shows now, and what is kept.
        const Ui::Rect shown{visible.X - left, visible.Y - top, visible.Width, visible.Height};
        const bool covered = _raster && (_mode == Mode::PixelAligned || _mode == Mode::Gliding) &&
                             Covers(KeptPart(), shown) && full.Size() == _fullSize;
        // A glide composes the pixel-aligned raster it started from, which is exact again here
        // when the element stops on its phase.
        const bool onGrid = _mode == Mode::PixelAligned || _mode == Mode::Gliding;
        render = render || !onGrid || !Near(phase, _phase) || !covered;
        if (_mode == Mode::Gliding) _mode = Mode::PixelAligned;
        // Only the part on screen is kept, so a long scrolled list is not rasterised whole, but
        // with a margin past the screen: a scroll re-composes the raster for a while before a
        // move brings an edge it lacks into view.
        const Ui::Rect reach{screen.X - kKeptMargin, screen.Y - kKeptMargin, screen.Width + 2 * kKeptMargin,
                             screen.Height + 2 * kKeptMargin};
        // In motion it is kept whole when no larger than the screen (a slide coming into view):
        // cut at the margin, it would be drawn again each time the move brought the cut in.
        const bool whole = moving && full.Width * full.Height <= screen.Width * screen.Height;
        const Ui::Rect keep = whole ? full : full.Intersection(reach);
        if (render && _mode == Mode::Transformed && _upright.Pixels && _upright.Pixels->HasPixels() &&
            !contentChanged) {
            // Back from a transform: the raster it left is what drawing it now would give when
            // the phase, the full size and the part kept are the same.
            const Upright& up = _upright;
            const bool same = up.Phase.X == phase.X && up.Phase.Y == phase.Y && up.FullSize == full.Size() &&
                              up.VisibleOffset.X == keep.X - left && up.VisibleOffset.Y == keep.Y - top &&
                              static_cast<float>(up.Pixels->Width()) == keep.Width &&
                              static_cast<float>(up.Pixels->Height()) == keep.Height;
            if (same) {
                Leave(context);
                _raster = up.Pixels;
                _rasterFrame = context.Frame;
                _phase = up.Phase;
                _fullSize = up.FullSize;
                _visibleOffset = up.VisibleOffset;
                _mode = Mode::PixelAligned;
                render = false;
                ++_version;
            }
        }
        _upright = {};
        if (render) {
            _phase = phase;
            _fullSize = full.Size();
            _visibleOffset = {keep.X - left, keep.Y - top};
            Rasterize(element, recorded, static_cast<int>(keep.Width), static_cast<int>(keep.Height),
                      {scale, 0, 0, scale, phase.X - _visibleOffset.X, phase.Y - _visibleOffset.Y}, context);
            _mode = Mode::PixelAligned;
        }
        // The raster shown is off its exact place while a snap put it elsewhere; a snap onto the
        // exact place (a half-pixel origin) left it exact, so nothing is left to draw again.
        _approximate = !Near({left + _phase.X, top + _phase.Y}, origin);
        // Where the kept raster lies now; the renderer clips it to the screen.
        const Ui::Rect kept = KeptPart();
        _deviceBound = {left + kept.X, top + kept.Y, kept.Width, kept.Height};
        // Drawn again where it lay, at its size: the screen changes only where its pixels do (a
        // cabinet's chasing bulbs round a window that stays as it was).
        if (render && before && before->HasPixels() && _deviceBound == beforeBound &&
            _deviceBound.Width * _deviceBound.Height >= kCompareMinArea) {
            _changedIn.clear();
            for (const InkRun& tile : DifferingTiles(*before, *_raster, kMostChangedRects))
                _changedIn.push_back({_deviceBound.X + static_cast<float>(tile.X),
                                      _deviceBound.Y + static_cast<float>(tile.Y),
                                      static_cast<float>(tile.Width), static_cast<float>(tile.Height)});
            _changedKnown = true;
            _changedFrom = _version;
        }
    } else {
        // Rendered at the transform's own magnification, in steps, so a scale transition draws
        // again only now and then and a scaled-up element stays sharp.
        const float magnification = std::max(std::hypot(m.A, m.B), std::hypot(m.C, m.D));
        const float largestSide = std::max(_ink.Width, _ink.Height);
        // A turn's rounding puts a magnification of 1 a float step either side of it: that is
        // still 1, or a turning label would be drawn again at the next step up and back.
        const float rasterScale =
            std::min(std::max(std::ceil(magnification / kScaleStep - kScaleSlack) * kScaleStep, kScaleStep),
                     (kMaxRasterSide - 2 * kEdgePad) / largestSide);
        render = render || _mode != Mode::Transformed || rasterScale != _rasterScale;
        if (render && _mode == Mode::PixelAligned && _raster && !contentChanged && scale == _scale)
            _upright = {_raster, _phase, _visibleOffset, _fullSize};
        _approximate = false;
        const float pad = kEdgePad / rasterScale;
        const float originX = _ink.X - pad, originY = _ink.Y - pad;
        if (render) {
            const int width = static_cast<int>(std::ceil(_ink.Width * rasterScale)) + 2 * kEdgePad;
            const int height = static_cast<int>(std::ceil(_ink.Height * rasterScale)) + 2 * kEdgePad;
            Rasterize(element, recorded, width, height,
                      {rasterScale, 0, 0, rasterScale, -originX * rasterScale, -originY * rasterScale},
                      context);
            _mode = Mode::Transformed;
            _rasterScale = rasterScale;
        }
        _blitTransform = m * Ui::Transform2D::Translation(originX, originY) *
                         Ui::Transform2D::Scaling(1 / rasterScale, 1 / rasterScale);
        const Ui::Rect rasterRect{0, 0, static_cast<float>(_raster->Width()),
                                  static_cast<float>(_raster->Height())};
        _deviceBound = RoundOut(_blitTransform.ApplyBounds(rasterRect)).Intersection(screen);
        // A large turned raster whose ink leaves its corners clear (a wheel's disc in its square)
        // reaches less of the screen than its box does, up to half less at 45 degrees: its bound
        // is what its ink bands reach, so its damage, and what is composed beneath it, are no larger.
        if ((_blitTransform.B != 0 || _blitTransform.C != 0) &&
            _deviceBound.Width * _deviceBound.Height >= kBandedBlitMinArea)
            _deviceBound = InkReach().Intersection(_deviceBound);
    }
    _scale = scale;
    if (render) ++_version;
    return render;
}

const std::vector<Ui::Rect>* ElementLayer::ChangedSince(uint64_t version) const
{
    return _changedKnown && version == _changedFrom && _version == _changedFrom + 1 ? &_changedIn : nullptr;
}

bool ElementLayer::Glide(Ui::Vec2 origin, const Ui::Rect& full, const Ui::Rect& screen)
{
    // The kept raster follows the local origin. On whole pixels the pixel-aligned path reuses it
    // exactly, so only a move by fractions glides.
    const Ui::Vec2 topLeft{origin.X - _phase.X + _visibleOffset.X, origin.Y - _phase.Y + _visibleOffset.Y};
    if (Near({topLeft.X - std::round(topLeft.X), topLeft.Y - std::round(topLeft.Y)}, {0, 0})) return false;
    const Ui::Rect kept{topLeft.X, topLeft.Y, static_cast<float>(_raster->Width()),
                        static_cast<float>(_raster->Height())};
    // An edge the kept part lacks coming into view is drawn; the transparent pad covers the
    // fraction by which the new placement's whole pixels lie past the raster.
    const Ui::Rect reach{kept.X - kEdgePad, kept.Y - kEdgePad, kept.Width + 2 * kEdgePad,
                         kept.Height + 2 * kEdgePad};
    if (!Covers(reach, full.Intersection(screen))) return false;
    ++_version; // the same pixels at another fraction: composed again
    _approximate = true;
    // A fast move (a reel's tape cruising) lands on the nearest whole pixel: the step hides the
    // fraction, and the raster is copied unfiltered, ink box only, instead of sampled bilinearly.
    if (std::max(std::abs(origin.X - _origin.X), std::abs(origin.Y - _origin.Y)) >= kWholeGlideMinStep) {
        _deviceBound = {std::round(topLeft.X), std::round(topLeft.Y), kept.Width, kept.Height};
        _mode = Mode::PixelAligned;
        return true;
    }
    _blitTransform = Ui::Transform2D::Translation(topLeft.X, topLeft.Y);
    _deviceBound = RoundOut(kept).Intersection(screen);
    _mode = Mode::Gliding;
    return true;
}

void ElementLayer::Rasterize(const Ui::Element& element, const Ui::DrawList& recorded, int width, int height,
                             const Ui::Transform2D& layerFromLocal, RasterContext& context)
{
    // The pixels follow from the look, the recorded drawing and the placement alone.
    const bool plain = recorded.IsEmpty();
    const RasterKey key{Look, width, height, layerFromLocal.E, layerFromLocal.F, layerFromLocal.A};
    Leave(context);
    _rasterFrame = context.Frame;
    const std::size_t drawingHash = plain ? 0 : DrawListRasterizer::DrawingHash(recorded);
    if (auto shared = plain ? context.Shared.Find(key) : context.Shared.Find(key, recorded, drawingHash)) {
        _raster = std::move(shared);
        return;
    }
    // Always a new image: the old one may be shown by other elements too.
    _raster = std::make_shared<Raster>(width, height);
    cairo_t* cr = cairo_create(_raster->Surface());
    const cairo_matrix_t matrix = ToCairo(layerFromLocal);
    cairo_set_matrix(cr, &matrix);
    context.Painter.Paint(cr, element, recorded);
    cairo_destroy(cr);
    ++context.Draws;
    if (plain)
        context.Shared.Insert(key, _raster);
    else
        context.Shared.Insert(key, recorded, drawingHash, _raster);
}

bool ElementLayer::ReleaseHiddenPixels()
{
    // Only a raster nobody else holds: another element showing it, or the cache keeping it for
    // an element to come back to, would find it blank.
    if (_mode != Mode::PixelAligned || !_raster || !_raster->HasPixels() || _raster.use_count() != 1)
        return false;
    _opaqueView.reset();
    _opaqueViewOf.reset();
    _raster->ReleasePixels();
    return true;
}

Ui::Rect ElementLayer::InkBound() const
{
    if (!_raster || _mode != Mode::PixelAligned || _deviceBound.IsEmpty()) return _deviceBound;
    const InkRun& box = _raster->InkBox();
    if (box.Width <= 0 || box.Height <= 0) return {};
    return {_deviceBound.X + static_cast<float>(box.X), _deviceBound.Y + static_cast<float>(box.Y),
            static_cast<float>(box.Width), static_cast<float>(box.Height)};
}

void ElementLayer::RestorePixels(const Ui::Element& element, ElementPainter& painter)
{
    if (!PixelsReleased()) return;
    _raster->RestorePixels();
    // The placement it was drawn at: a pixel-aligned raster keeps it while it is reused.
    const Ui::Transform2D layerFromLocal{
        _scale, 0, 0, _scale, _phase.X - _visibleOffset.X, _phase.Y - _visibleOffset.Y};
    cairo_t* cr = cairo_create(_raster->Surface());
    const cairo_matrix_t matrix = ToCairo(layerFromLocal);
    cairo_set_matrix(cr, &matrix);
    static const Ui::DrawList kNothing;
    painter.Paint(cr, element, element.PaintState ? element.PaintState->Recorded : kNothing);
    cairo_destroy(cr);
}

void ElementLayer::Leave(RasterContext& context)
{
    // A released raster holds no pixels worth keeping.
    if (PixelsReleased()) return;
    if (_raster && context.Frame >= _rasterFrame + RasterCache::RetireAfterFrames)
        context.Shared.Retire(_raster, context.Panel);
}

std::size_t ElementLayer::PixelBytes() const
{
    const auto bytes = [](cairo_surface_t* pixels) {
        return pixels ? static_cast<std::size_t>(cairo_image_surface_get_stride(pixels)) *
                            static_cast<std::size_t>(cairo_image_surface_get_height(pixels))
                      : std::size_t{0};
    };
    return (_raster ? bytes(_raster->Surface()) : 0) + bytes(Flat.Pixels.get()) +
           bytes(Under.Pixels.Pixels.get()) + bytes(Below.Pixels.get()) +
           (Turned.Pixels ? bytes(Turned.Pixels->Surface()) : 0);
}

std::size_t SubtreePixelBytes(const Ui::Element& element)
{
    std::size_t bytes = 0;
    if (element.PaintState && element.PaintState->Cache)
        bytes += static_cast<const ElementLayer&>(*element.PaintState->Cache).PixelBytes();
    for (const std::shared_ptr<Ui::Element>& child : element.Children())
        bytes += SubtreePixelBytes(*child);
    return bytes;
}

Ui::Rect ElementLayer::OpaqueBound() const
{
    if (!_raster || _mode != Mode::PixelAligned || _deviceBound.IsEmpty()) return {};
    const InkRun& box = _raster->OpaqueBox();
    if (box.Width <= 0 || box.Height <= 0) return {};
    return {_deviceBound.X + static_cast<float>(box.X), _deviceBound.Y + static_cast<float>(box.Y),
            static_cast<float>(box.Width), static_cast<float>(box.Height)};
}

void ElementLayer::Blit(cairo_t* cr, float alpha, const Ui::Rect& area) const
{
    // A released raster lies under opaque ones: what they compose over it hides it.
    if (!_raster || !_raster->HasPixels() || _deviceBound.IsEmpty()) return;
    cairo_pattern_t* pattern = _raster->Pattern();
    // The pattern matrix maps the context's device space back to raster pixels.
    cairo_matrix_t matrix;
    Ui::Rect reach = _deviceBound.Intersection(area);
    // Only where it has ink: a cell's raster holding just its bottom rule would otherwise be read
    // whole, box after box, under a turning reel.
    if (_mode == Mode::PixelAligned) {
        const InkRun& ink = _raster->InkBox();
        reach = reach.Intersection({_deviceBound.X + static_cast<float>(ink.X),
                                    _deviceBound.Y + static_cast<float>(ink.Y), static_cast<float>(ink.Width),
                                    static_cast<float>(ink.Height)});
        if (reach.IsEmpty()) return;
    }
    const bool rotated = _blitTransform.B != 0 || _blitTransform.C != 0;
    const bool banded =
        _mode == Mode::Transformed && rotated && reach.Width * reach.Height >= kBandedBlitMinArea;
    if (_mode == Mode::PixelAligned && reach.Width * reach.Height <= PixelBlit::MaxPixels &&
        PixelBlit::Paint(cr, _raster->Surface(), _deviceBound.X, _deviceBound.Y, alpha, reach))
        return;
    if (_mode == Mode::PixelAligned) {
        cairo_matrix_init_translate(&matrix, -_deviceBound.X, -_deviceBound.Y);
        cairo_pattern_set_filter(pattern, CAIRO_FILTER_NEAREST);
    } else {
        matrix = ToCairo(_blitTransform.Inverse());
        // Cairo filters a shrink below kFilteredShrink through a convolution some fifteen times
        // slower than its bilinear sampling (an element mid-flip, squeezed to a sliver): such a
        // blit samples a copy averaged down until the shrink is above it instead.
        const int halvesX = HalvingsFor(std::hypot(_blitTransform.A, _blitTransform.B));
        const int halvesY = HalvingsFor(std::hypot(_blitTransform.C, _blitTransform.D));
        if (cairo_pattern_t* halved = _raster->Halved(halvesX, halvesY)) {
            pattern = halved;
            cairo_matrix_t fewer;
            cairo_matrix_init_scale(&fewer, std::ldexp(1.0, -halvesX), std::ldexp(1.0, -halvesY));
            cairo_matrix_multiply(&matrix, &matrix, &fewer);
        }
        cairo_pattern_set_filter(pattern, CAIRO_FILTER_GOOD);
    }
    // A raster of one colour over its ink box (a wash fading over the table) composes as that
    // colour filled there, to the same bytes: Cairo's solid fill blends several times faster
    // than an image through an alpha (a wash over a 562 x 911 tower took 0.66 ms a frame).
    if (_mode == Mode::PixelAligned && !banded) {
        if (const uint32_t word = _raster->UniformInk(); (word >> 24) != 0) {
            const InkRun& box = _raster->InkBox();
            const Ui::Rect ink = Ui::Rect{_deviceBound.X + static_cast<float>(box.X),
                                          _deviceBound.Y + static_cast<float>(box.Y),
                                          static_cast<float>(box.Width), static_cast<float>(box.Height)}
                                     .Intersection(reach);
            if (ink.IsEmpty()) return;
            const FadedWord faded = FadeWord(word, alpha);
            if (faded.A == 0) return;
            cairo_save(cr);
            // Premultiplied back to straight, so that Cairo's own premultiplying lands on these bytes.
            const double a = static_cast<double>(faded.A);
            cairo_set_source_rgba(cr, faded.R / a, faded.G / a, faded.B / a, a / 255.0);
            cairo_rectangle(cr, ink.X, ink.Y, ink.Width, ink.Height);
            cairo_fill(cr);
            cairo_restore(cr);
            return;
        }
    }
    cairo_pattern_set_matrix(pattern, &matrix);
    cairo_set_source(cr, pattern);
    const bool sparse = _mode == Mode::PixelAligned && alpha < 1 &&
                        reach.Width * reach.Height >= kSparseBlitMinArea &&
                        _raster->InkRunShare() <= kSparseBlitShare;
    if (sparse) {
        cairo_save(cr);
        cairo_new_path(cr);
        for (const InkRun& run : _raster->InkRuns()) {
            // Whole pixels: the area's own clip is already on the context.
            const Ui::Rect tile{_deviceBound.X + static_cast<float>(run.X),
                                _deviceBound.Y + static_cast<float>(run.Y), static_cast<float>(run.Width),
                                static_cast<float>(run.Height)};
            if (tile.Intersects(reach)) cairo_rectangle(cr, tile.X, tile.Y, tile.Width, tile.Height);
        }
        cairo_clip(cr);
    }
    if (banded) {
        // Pixels no ink can reach would only have transparent samples composed over them.
        cairo_save(cr);
        cairo_new_path(cr);
        AddInkBands(cr, reach);
        cairo_clip(cr);
    }
    // A turned raster is sampled by the renderer's own bilinear loops where Cairo would sample it
    // bilinear too (no shrink past 3/4 left after halving): its general affine path costs several
    // times as much per pixel, and a turning wheel pays it over its whole disc every frame.
    if (_mode == Mode::Transformed && rotated && std::hypot(matrix.xx, matrix.yx) < kBilinearShrink &&
        std::hypot(matrix.xy, matrix.yy) < kBilinearShrink) {
        cairo_surface_t* surface = nullptr;
        // The clear tiles are the raster's own, not a halved copy's.
        const ClearTileMap* clear = pattern == _raster->Pattern() ? &_raster->ClearTiles() : nullptr;
        if (cairo_pattern_get_surface(pattern, &surface) == CAIRO_STATUS_SUCCESS &&
            PixelBlit::PaintTransformed(cr, surface, matrix, alpha, reach, clear)) {
            if (banded) cairo_restore(cr);
            return;
        }
    }
    // Where an unfaded raster is opaque it overwrites the screen: composed there from a view of
    // the same pixels without alpha, it is a copy instead of a blend, and only the ring round it
    // is blended. Pixel-aligned only: Cairo filters an image without alpha through a slow path.
    const Ui::Rect solid = alpha >= 1 && !banded && !sparse ? OpaqueBound().Intersection(reach) : Ui::Rect{};
    cairo_pattern_t* view = _mode == Mode::PixelAligned && solid.Width * solid.Height >= kOpaqueBlitMinArea
                                ? OpaqueView()
                                : nullptr;
    if (view != nullptr) {
        const InkRun& box = _raster->OpaqueBox();
        cairo_matrix_t inBox;
        cairo_matrix_init_translate(&inBox, -box.X, -box.Y);
        cairo_matrix_multiply(&inBox, &matrix, &inBox);
        cairo_pattern_set_matrix(view, &inBox);
        cairo_pattern_set_filter(view, cairo_pattern_get_filter(pattern));
        cairo_save(cr);
        cairo_rectangle(cr, solid.X, solid.Y, solid.Width, solid.Height);
        cairo_clip(cr);
        cairo_set_source(cr, view);
        cairo_paint(cr);
        cairo_restore(cr);
        cairo_save(cr);
        cairo_new_path(cr);
        cairo_rectangle(cr, reach.X, reach.Y, reach.Width, reach.Height);
        cairo_rectangle(cr, solid.X, solid.Y, solid.Width, solid.Height);
        cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
        cairo_clip(cr);
        cairo_set_source(cr, pattern);
        cairo_paint(cr);
        cairo_restore(cr);
        return;
    }
    if (alpha >= 1)
        cairo_paint(cr);
    else
        cairo_paint_with_alpha(cr, alpha);
    if (banded) cairo_restore(cr);
    if (sparse) cairo_restore(cr);
}

cairo_pattern_t* ElementLayer::OpaqueView() const
{
    if (_opaqueView && _opaqueViewOf.lock() == _raster) return _opaqueView.get();
    _opaqueView.reset();
    const InkRun& box = _raster->OpaqueBox();
    cairo_surface_t* surface = _raster->Surface();
    cairo_surface_flush(surface);
    unsigned char* data = cairo_image_surface_get_data(surface);
    const int stride = cairo_image_surface_get_stride(surface);
    if (data == nullptr || box.Width <= 0 || box.Height <= 0) return nullptr;
    // The same memory read without its alpha, which is opaque throughout the box.
    cairo_surface_t* opaque = cairo_image_surface_create_for_data(
        data + static_cast<std::ptrdiff_t>(box.Y) * stride + static_cast<std::ptrdiff_t>(box.X) * 4,
        CAIRO_FORMAT_RGB24, box.Width, box.Height, stride);
    cairo_pattern_t* pattern = cairo_pattern_create_for_surface(opaque);
    cairo_surface_destroy(opaque);
    if (cairo_pattern_status(pattern) != CAIRO_STATUS_SUCCESS) {
        cairo_pattern_destroy(pattern);
        return nullptr;
    }
    _opaqueView.reset(pattern);
    _opaqueViewOf = _raster;
    return pattern;
}

namespace {
// Adds to the path the whole-pixel bands of `area` a turned raster's ink can reach through
// blitTransform (device px <- raster px).
void AddInkBandsOf(cairo_t* cr, const Raster& raster, const Ui::Transform2D& blitTransform,
                   const Ui::Rect& area)
{
    const int bands = static_cast<int>(std::ceil(area.Height / kBlitBandRows));
    BandExtents extents(area.Y, bands);
    const std::vector<InkSpan>& spans = raster.InkSpans();
    const int height = raster.Height();
    for (std::size_t i = 0; i < spans.size(); ++i) {
        const InkSpan& span = spans[i];
        if (span.Left >= span.Right) continue;
        const int top = static_cast<int>(i) * Raster::InkBandRows;
        const int bottom = std::min(top + Raster::InkBandRows, height);
        const float l = static_cast<float>(span.Left) - kSampleReach,
                    r = static_cast<float>(span.Right) + kSampleReach;
        const float t = static_cast<float>(top) - kSampleReach, b = static_cast<float>(bottom) + kSampleReach;
        const std::array<Ui::Vec2, 4> corners{blitTransform.Apply({l, t}), blitTransform.Apply({r, t}),
                                              blitTransform.Apply({r, b}), blitTransform.Apply({l, b})};
        for (std::size_t c = 0; c < corners.size(); ++c)
            extents.AddEdge(corners[c], corners[(c + 1) % corners.size()]);
    }
    for (int band = 0; band < bands; ++band) {
        if (!extents.Reached(band)) continue;
        // Whole pixels, one more each side for the transform's rounding.
        const float left = std::max(std::floor(extents.MinX(band)) - 1, area.X);
        const float right = std::min(std::ceil(extents.MaxX(band)) + 1, area.Right());
        const float top = area.Y + static_cast<float>(band * kBlitBandRows);
        const float bottom = std::min(top + kBlitBandRows, area.Bottom());
        if (right > left) cairo_rectangle(cr, left, top, right - left, bottom - top);
    }
}
} // namespace

Ui::Rect ElementLayer::InkReach() const
{
    float left = INFINITY, top = INFINITY, right = -INFINITY, bottom = -INFINITY;
    const std::vector<InkSpan>& spans = _raster->InkSpans();
    const int height = _raster->Height();
    for (std::size_t i = 0; i < spans.size(); ++i) {
        const InkSpan& span = spans[i];
        if (span.Left >= span.Right) continue;
        const int bandTop = static_cast<int>(i) * Raster::InkBandRows;
        const int bandBottom = std::min(bandTop + Raster::InkBandRows, height);
        const float l = static_cast<float>(span.Left) - kSampleReach,
                    r = static_cast<float>(span.Right) + kSampleReach;
        const float t = static_cast<float>(bandTop) - kSampleReach,
                    b = static_cast<float>(bandBottom) + kSampleReach;
        for (const Ui::Vec2 corner : {Ui::Vec2{l, t}, Ui::Vec2{r, t}, Ui::Vec2{r, b}, Ui::Vec2{l, b}}) {
            const Ui::Vec2 at = _blitTransform.Apply(corner);
            left = std::min(left, at.X);
            top = std::min(top, at.Y);
            right = std::max(right, at.X);
            bottom = std::max(bottom, at.Y);
        }
    }
    if (!(right > left) || !(bottom > top)) return {};
    return RoundOut({left, top, right - left, bottom - top});
}

void ElementLayer::AddInkBands(cairo_t* cr, const Ui::Rect& area) const
{
    AddInkBandsOf(cr, *_raster, _blitTransform, area);
}

bool ElementLayer::TurnsRaster() const
{
    return _mode == Mode::Transformed && _raster && _raster->HasPixels() &&
           (_blitTransform.B != 0 || _blitTransform.C != 0);
}

Ui::Transform2D ElementLayer::RasterFromLocal() const
{
    // As Update draws it: the ink's corner less the edge pad at the raster's corner.
    const float pad = kEdgePad / _rasterScale;
    return Ui::Transform2D::Scaling(_rasterScale, _rasterScale) *
           Ui::Transform2D::Translation(pad - _ink.X, pad - _ink.Y);
}

Ui::Vec2 ElementLayer::RasterSize() const
{
    return _raster ? Ui::Vec2{static_cast<float>(_raster->Width()), static_cast<float>(_raster->Height())}
                   : Ui::Vec2{};
}

void ElementLayer::CopyInto(cairo_t* cr, float x, float y) const
{
    if (!_raster || !_raster->HasPixels()) return;
    cairo_save(cr);
    cairo_set_source_surface(cr, _raster->Surface(), x, y);
    cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_NEAREST);
    cairo_rectangle(cr, x, y, static_cast<double>(_raster->Width()), static_cast<double>(_raster->Height()));
    cairo_fill(cr);
    cairo_restore(cr);
}

void ElementLayer::BlitTurned(cairo_t* cr, float alpha, const Ui::Rect& area) const
{
    const Raster* pixels = Turned.Pixels.get();
    if (!pixels || !pixels->HasPixels()) return;
    const Ui::Transform2D blit =
        _blitTransform * Ui::Transform2D::Translation(Turned.Corner.X, Turned.Corner.Y);
    const Ui::Rect whole{0, 0, static_cast<float>(pixels->Width()), static_cast<float>(pixels->Height())};
    const Ui::Rect reach = RoundOut(blit.ApplyBounds(whole)).Intersection(RoundOut(area));
    if (reach.IsEmpty()) return;
    const cairo_matrix_t matrix = ToCairo(blit.Inverse());
    // Only the bands of rows its ink reaches are composed, as for the element's own turned raster.
    const bool banded = reach.Width * reach.Height >= kBandedBlitMinArea;
    if (banded) {
        cairo_save(cr);
        cairo_new_path(cr);
        AddInkBandsOf(cr, *pixels, blit, reach);
        cairo_clip(cr);
    }
    const bool bilinear = std::hypot(matrix.xx, matrix.yx) < kBilinearShrink &&
                          std::hypot(matrix.xy, matrix.yy) < kBilinearShrink;
    if (!bilinear ||
        !PixelBlit::PaintTransformed(cr, pixels->Surface(), matrix, alpha, reach, &pixels->ClearTiles())) {
        cairo_pattern_t* pattern = pixels->Pattern();
        cairo_pattern_set_matrix(pattern, &matrix);
        cairo_pattern_set_filter(pattern, CAIRO_FILTER_GOOD);
        cairo_set_source(cr, pattern);
        if (alpha >= 1)
            cairo_paint(cr);
        else
            cairo_paint_with_alpha(cr, alpha);
    }
    if (banded) cairo_restore(cr);
}

} // namespace Platform::Paint
