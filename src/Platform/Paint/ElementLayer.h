#pragma once

#include "Platform/Paint/DamageRegion.h"
#include "Platform/Paint/ElementLook.h"
#include "Platform/Paint/RasterCache.h"
#include "Platform/Ui/Tree/Element.h"
#include "Platform/Ui/Tree/Geometry.h"
#include "Platform/Ui/Tree/detail/PaintData.h"

#include <cairo.h>

#include <cstdint>
#include <memory>
#include <vector>

namespace Platform::Paint {

class ElementPainter;

// Scrolled content composed as one layer: the pixels follow the root's whole-pixel moves (they
// are shifted, not composed again), and only what came into view or changed is composed anew.
// Group px are device px less the root's device offset, so they stay put while it scrolls.
struct LayerGroup
{
    std::unique_ptr<cairo_surface_t, void (*)(cairo_surface_t*)> Pixels{nullptr, cairo_surface_destroy};
    Ui::Rect PixelsArea;   // device px on screen the pixels cover
    Ui::Vec2 PixelsOffset; // the root's device offset they were composed at
    DamageRegion Stale;    // group px: what changed in the subtree since they were composed
    uint64_t ComposedFrame = 0;

    // This frame: the root's device offset, the clip the subtree is seen through (device px);
    // what changed in it (group px).
    Ui::Vec2 Offset;
    Ui::Rect Clip;
    std::size_t Outer = 0; // the opacities and clips of its ancestors
    DamageRegion Fresh;
    uint64_t Frame = 0;
    // The same, as the last frame showed them.
    Ui::Vec2 ShownOffset;
    Ui::Rect ShownClip;
    std::size_t ShownOuter = 0;
    uint64_t ShownFrame = 0;
    bool Moving = false; // it moved since the last frame: its pixels are worth keeping

    // What lies beneath it within its clip (everything composed before it), copied from the
    // screen while a moving frame composed it, and copied back instead of composed again while
    // nothing composed before the group changes.
    std::unique_ptr<cairo_surface_t, void (*)(cairo_surface_t*)> Backdrop{nullptr, cairo_surface_destroy};
    Ui::Rect BackdropArea;
    std::size_t BackdropKey = 0; // what was composed before the group when it was copied
    std::size_t UnderKey = 0;    // ...this frame
    std::size_t ShownUnderKey = 0;
    bool UnderStable = false;    // the same as the last frame's
    bool UnderKept = false;      // no ancestor fades it (its opacity would group what lies beneath)
    Ui::Element* Root = nullptr; // this frame's root, compared, never kept past the frame
};

// What the compositor drew for one element in its last frame. It outlives the element (the
// renderer holds it too) so the area of an element that went away is repainted.
struct ComposeRecord
{
    Ui::Rect Bound;          // device px, clipped; empty when nothing was drawn
    Ui::Rect Placement;      // device px, where the whole raster lay (it may reach past the clip)
    uint64_t Version = 0;    // the raster drawn
    float Alpha = 1;         // product of the opacities on the element's path
    std::size_t ClipKey = 0; // the clips of its ancestors
    // The walk of its parent (or of the panels, for a root) that last found it shown: compose
    // reaches it only through that walk, and a parent's next walk that finds it not shown
    // repaints where its subtree was. 0 once its layer went: no walk finds it shown again.
    uint64_t ParentWalk = 0;
    // Inside a layer group, Placement, Alpha and ClipKey are the group's (relative to its root)
    // and GroupBound is Bound's counterpart in group px, unclipped by what lies outside the group.
    std::shared_ptr<LayerGroup> Group;
    Ui::Rect GroupBound;
    // Its place in its parent's list of shown children, and the parent walk that put it there: a
    // next walk that finds two such children in another order repaints them (a change of order
    // moves nothing, so nothing else would).
    uint64_t ShownIn = 0;
    std::size_t ShownAt = 0;
    // A child its element's last walk found shown, with where the child's subtree was then
    // (device px, and group px inside a layer group): what is repainted, and forgotten, if the
    // next walk does not find it.
    struct ShownChild
    {
        std::shared_ptr<ComposeRecord> Record;
        Ui::Rect Bound;
        Ui::Rect GroupBound;
        std::shared_ptr<LayerGroup> Group;
        // What the child's layer held for its subtree then, so the next walk keeps a still child
        // from this list alone, without reaching its layer. Element is compared, never dereferenced;
        // Generation (its subtree's, unique across elements) tells a new element at an old address.
        const Ui::Element* Element = nullptr;
        uint64_t Generation = 0;
        std::size_t Key = 0;
        double Area = 0;
        int Draws = 0;
        int Visited = 0;
        bool Approximate = false;
        bool HoldsGroup = false;
    };
    std::vector<ShownChild> ShownChildren;
};

// What the walk hands an element from above. While these and the element's subtree are as they
// were at its last walk, the subtree is kept as it was drawn, unwalked.
struct WalkInputs
{
    Ui::Transform2D ParentDevice;
    float ParentAlpha = 1;
    float ParentGroupAlpha = 1;
    Ui::Rect ClipBound;
    std::size_t ClipKey = 0;
    Ui::Rect GroupClipBound;
    bool GroupClipped = false;
    std::size_t GroupClipKey = 0;
    const LayerGroup* Group = nullptr; // compared, never dereferenced
    bool operator==(const WalkInputs&) const = default;
};

// What rasterising needs besides the element; `Draws` counts the rasters actually drawn.
struct RasterContext
{
    ElementPainter& Painter;
    RasterCache& Shared;
    const std::weak_ptr<const Ui::Panel>& Panel; // the element's: what it leaves is kept for it
    float Scale = 1;
    Ui::Rect Screen;    // device px
    uint64_t Frame = 0; // the renderer's Render count
    int Draws = 0;
};

// One element's cached raster of its own content and the compositor's per-frame state for it.
// The raster is in device pixels. When the element's transform is a plain translation it is
// rendered on the screen's pixel grid, so blitting it is a copy and looks exactly like drawing
// the element directly; it is reused while the element moves by whole pixels. Other transforms
// blit the raster (rendered at the screen's scale) through the transform.
class ElementLayer final : public Ui::detail::PaintCacheEntry
{
public:
    ElementLayer() = default;
    ~ElementLayer() override;
    ElementLayer(const ElementLayer&) = delete;
    ElementLayer& operator=(const ElementLayer&) = delete;

    // deviceFromLocal: the element's world transform times the screen scale. Brings the raster
    // up to date when the content changed or its placement on the pixel grid did; returns
    // whether the raster changed.
    bool Update(const Ui::Element& element, const Ui::DrawList& recorded,
                const Ui::Transform2D& deviceFromLocal, bool contentChanged, RasterContext& context);
    // Where Blit draws, device px; empty when the element has no visible own content.
    [[nodiscard]] Ui::Rect DeviceBound() const { return _deviceBound; }
    [[nodiscard]] uint64_t Version() const { return _version; }
    // Whether the raster was drawn at a rounded phase while the element moved: the next frame
    // draws it exactly if it keeps still.
    [[nodiscard]] bool Approximate() const { return _approximate; }
    // Device px where the raster, composed at full opacity, covers every pixel opaque (a box
    // about its centre; empty when it has none or is not on the screen's pixel grid).
    [[nodiscard]] Ui::Rect OpaqueBound() const;
    // The bytes of the pixels it holds: its raster (shared or not) and its composed copies.
    [[nodiscard]] std::size_t PixelBytes() const;
    // A pixel-aligned raster of its own (shared with no other element, kept by no cache) gives
    // its pixels back while opaque ones composed over it hide all of it; whether it did. Its
    // size, placement and version stay, so nothing is damaged and compose skips it.
    bool ReleaseHiddenPixels();
    // Device px where its pixel-aligned raster holds any non-transparent pixel (read once per
    // raster); DeviceBound for any other.
    [[nodiscard]] Ui::Rect InkBound() const;
    // Whether its raster is without its pixels (ReleaseHiddenPixels).
    [[nodiscard]] bool PixelsReleased() const { return _raster && !_raster->HasPixels(); }
    // Draws the released raster's pixels again, exactly as they were drawn, where it lies now.
    void RestorePixels(const Ui::Element& element, ElementPainter& painter);
    // Draws the raster on a context whose matrix is the identity (device px); `area` (device
    // px) bounds what may change, as the context's clip does.
    void Blit(cairo_t* cr, float alpha, const Ui::Rect& area) const;

    // Compositor state, written by the renderer's update pass and read by compose in the same frame.
    Ui::Transform2D DeviceTransform;
    Ui::Rect DrawnBound;   // DeviceBound clipped by the ancestors' clips
    Ui::Rect SubtreeBound; // the element's and its descendants' drawn bounds
    bool DescendantsDraw = false;
    std::shared_ptr<ComposeRecord> Record = std::make_shared<ComposeRecord>();
    ElementLook Look;

    // Its last walk, and what that walk read: the element's subtree generation and the inputs.
    uint64_t Walk = 0;
    uint64_t SeenGeneration = 0;
    WalkInputs Inputs;
    Ui::Rect SubtreeGroupBound;      // group px: SubtreeBound's counterpart inside a layer group
    int SubtreeVisited = 0;          // elements the subtree shows
    bool SubtreeApproximate = false; // a raster in it was drawn at a rounded phase
    bool SubtreeHoldsGroup = false;  // a layer group starts in it: it is walked to keep the group's frame
    // What its own part of its last full walk read and handed its children: while its own
    // generation and its inputs hold, a walk to a change below takes them as they are.
    uint64_t SeenOwnGeneration = 0;
    float OwnOpacity = 1;
    WalkInputs ChildInputs; // Group unused
    // What its last walk handed each of its children (ChildInputs with the enclosing group): while
    // the next walk hands the same, a child its last walk found shown has its inputs as they were.
    WalkInputs HandedInputs;
    // The children its last walk found not shown (display: none, fully faded), with their subtree
    // generations: while those hold, the next walk handing the same inputs passes them by.
    std::vector<std::pair<const Ui::Element*, uint64_t>> HiddenChildren; // compared, never dereferenced
    bool ChildrenClippedAway = false;

    // The subtree composed once into one raster while it keeps still, so damage from elements
    // over it (a fading wash, sparks) blits it once instead of every layer in it.
    struct Flattened
    {
        std::unique_ptr<cairo_surface_t, void (*)(cairo_surface_t*)> Pixels{nullptr, cairo_surface_destroy};
        Ui::Rect Bound;      // device px, whole pixels
        std::size_t Key = 0; // the subtree's key when it was composed
        uint64_t UsedFrame = 0;
        uint64_t MadeFrame = 0;
        // Device px: where the own raster composed into it first is opaque, and so are its
        // pixels, whatever was composed over it (empty: none).
        Ui::Rect Opaque;
    };
    std::size_t SubtreeKey = 0; // everything the subtree's composition depends on, this frame
    int SubtreeDraws = 0;       // rasters drawn in the subtree
    double SubtreeArea = 0;     // and the device px^2 they cover, overlaps counted each time
    uint64_t KeyFrame = 0;      // the frame the key last changed in (the subtree is still since)
    Flattened Flat;
    // Frames the subtree must keep still before it is flattened (PanelRenderer::FlattenStillFrames
    // unless its last flattened raster went stale soon after it was made).
    int FlattenWait = 0;
    // Set on a scroll view's content container while it is composed as one layer.
    std::shared_ptr<LayerGroup> Group;
    int8_t ScrolledContent = -1; // unknown yet, no, yes
    uint64_t GroupPathFrame = 0; // the last frame the element held a layer group's root
    uint64_t CoverPathMark = 0;  // the last compose that starts at an opaque raster under it

    // The element's own raster and its first children, composed once into one raster while they
    // keep still under a later child that changes (a table under its fading wash); Children is
    // how many children it holds. Bound and Key as for Flattened.
    struct Underlay
    {
        Flattened Pixels;
        int Children = 0;
    };
    // What the own raster and the first i + 1 children add up to, at index i: this frame's and
    // last frame's keys, and this frame's drawn bounds and raster counts.
    struct Prefix
    {
        std::size_t Key = 0;
        Ui::Rect Bound;
        int Draws = 0;
    };
    // What the screen held beneath the element within its drawn bound (everything composed
    // before it there), copied as the compose reached it while it changes in place frame after
    // frame (a pulsing dot, a shimmering placeholder): restored instead of composing again what
    // lies beneath, while what is composed beneath it keeps the key it was copied at.
    struct Beneath
    {
        std::unique_ptr<cairo_surface_t, void (*)(cairo_surface_t*)> Pixels{nullptr, cairo_surface_destroy};
        Ui::Rect Area;       // device px, whole pixels
        std::size_t Key = 0; // the compose key before the element when it was copied
        uint64_t UsedFrame = 0;
    };
    Beneath Below;
    // For an element that keeps what lies beneath it (Ui::Element::KeepsBeneath): the screen
    // beneath it within its drawn bound, brought up to date each frame where what is composed
    // before it changed. Valid while every such change was copied into it.
    Beneath Kept;
    bool KeptValid = false;
    uint64_t KeeperFrame = 0;    // the frame whose plan (PanelRenderer's keepers) names it
    std::size_t KeeperIndex = 0; // ...at this index
    // One element composed in a fading subtree's kept pixels, as it was composed there, in px
    // relative to the fading element's device origin (a whole-pixel move of all of it keeps them).
    struct FadePart
    {
        std::weak_ptr<ComposeRecord> Record; // who, compared by owner: never a new element at an old address
        std::size_t Key = 0;                 // its raster, placement, opacity and clips
        float Opacity = 1;                   // its own, which groups its subtree
        Ui::Rect Bound;                      // its drawn bound
        Ui::Rect Reach;                      // its subtree's
    };
    // The subtree composed at full opacity while the element fades over frames, so a frame that
    // changes only the opacity paints these pixels with it, and one that changes a part of the
    // subtree composes only where that part was and is, into the same pixels.
    struct Fading
    {
        std::unique_ptr<cairo_surface_t, void (*)(cairo_surface_t*)> Pixels{nullptr, cairo_surface_destroy};
        Ui::Rect Area;               // device px, whole pixels, within the surface's corner: what they hold
        Ui::Vec2 Origin;             // the element's device origin when they were composed
        std::vector<FadePart> Parts; // in compose order
        // The walks of the panels' roots (unique to a frame of one renderer) of the last frame
        // they were brought up to date in, and of the last one that composed the subtree faded.
        uint64_t ComposedWalk = 0;
        uint64_t GroupWalk = 0;
        uint64_t UsedRender = 0;
    };
    Fading Fade;
    // Hidden outright since it last showed, and its subtree's pixels weighed then.
    bool HiddenWeighed = false;
    std::size_t KeyBefore = 0;   // what this frame composes beneath it within its bound (KeyBeneath)
    uint64_t KeyBeforeFrame = 0; // the frame KeyBefore was taken in
    uint64_t ChangedFrame = 0;   // the last frame it changed in place
    uint64_t InPlaceFrame = 0;   // a frame in which it changed in place the frame before too
    bool SteadyBefore = false;   // ...and the frame before that, with the same compose key before it
    std::vector<Prefix> Prefixes;
    std::vector<std::size_t> LastPrefixKeys;
    int StillChildren = 0;  // leading children whose prefix is as it was last frame
    int StillRunFrames = 0; // frames in a row the still run's prefix has kept its key
    Underlay Under;
    int UnderlayWait = 0; // as FlattenWait, for the still run's underlay
    // A turned element's own raster and its descendants' content composed once into one raster in
    // the element's raster px (moved by Corner), blitted through its transform in one pass while
    // nothing in the subtree changes: a turning wheel with its rim labels is one turned blit.
    struct TurnedSubtree
    {
        std::shared_ptr<Raster> Pixels;
        Ui::Vec2 Corner;     // own raster px of the pixels' top-left corner (whole px)
        std::size_t Key = 0; // what the subtree composed when they were made (PanelRenderer::TurnedParts)
        uint64_t UsedFrame = 0;
    };
    TurnedSubtree Turned;
    std::size_t TurnedKey = 0;   // the key as last read, 0 when the subtree cannot be held so
    uint64_t TurnedKeyFrame = 0; // the frame it was read in
    bool TurnedStill = false;    // ...and it was the same as the one read before

    // Set while Flat, Under or Turned holds pixels: the renderer's handle on the layer, cleared
    // when the layer goes, so pixels of a subtree kept unwalked are still given back once unused.
    std::shared_ptr<ElementLayer*> PixelsHeld;

    // Where the raster drawn in the last Update differs from the one of `version` it replaced
    // (device px, whole tiles; empty when no pixel changed), when it was drawn again pixel-aligned
    // where that one lay, at its size; none otherwise (the screen changes anywhere in its bound).
    [[nodiscard]] const std::vector<Ui::Rect>* ChangedSince(uint64_t version) const;

    // Whether its raster is turned on the screen (drawn in its own space and blitted rotated).
    [[nodiscard]] bool TurnsRaster() const;
    // Whether it holds a raster of its own content (none while it has no ink).
    [[nodiscard]] bool HasRaster() const { return _raster != nullptr; }
    // Transformed: device px <- raster px, raster px <- local px, and the raster's size.
    [[nodiscard]] const Ui::Transform2D& BlitTransform() const { return _blitTransform; }
    [[nodiscard]] Ui::Transform2D RasterFromLocal() const;
    [[nodiscard]] Ui::Vec2 RasterSize() const;
    // Copies the raster, unscaled and unturned, onto a context at whole px (x, y).
    void CopyInto(cairo_t* cr, float x, float y) const;
    // Blits Turned's pixels through the element's transform as its own turned raster is blitted,
    // faded by alpha, within `area` (device px) and the context's clip.
    void BlitTurned(cairo_t* cr, float alpha, const Ui::Rect& area) const;

private:
    enum class Mode : uint8_t
    {
        None,
        PixelAligned,
        Transformed,
        // A pixel-aligned raster composed, filtered, at a fraction of a pixel off its grid while
        // its element moves; drawn again exactly once it keeps still.
        Gliding
    };

    // Moves a pixel-aligned raster with its element by a fraction of a pixel instead of drawing
    // it again there; false when the move is by whole pixels or the raster lacks what comes
    // into view.
    bool Glide(Ui::Vec2 origin, const Ui::Rect& full, const Ui::Rect& screen);

    // A pattern reading the raster's opaque box as an image without alpha; none when it has no
    // box. Made once per raster.
    cairo_pattern_t* OpaqueView() const;
    mutable std::unique_ptr<cairo_pattern_t, void (*)(cairo_pattern_t*)> _opaqueView{nullptr,
                                                                                     cairo_pattern_destroy};
    mutable std::weak_ptr<Raster> _opaqueViewOf;

    // Device px a rotated raster's ink bands reach through the blit transform, with the filter's
    // reach; empty when it has no ink.
    [[nodiscard]] Ui::Rect InkReach() const;
    // Adds to the path the whole-pixel bands of `area` a rotated raster's ink can reach.
    void AddInkBands(cairo_t* cr, const Ui::Rect& area) const;
    void Rasterize(const Ui::Element& element, const Ui::DrawList& recorded, int width, int height,
                   const Ui::Transform2D& layerFromLocal, RasterContext& context);

    std::shared_ptr<Raster> _raster; // possibly shared with identical-looking elements
    uint64_t _rasterFrame = 0;       // the Render _raster was taken in
    // Lets the cache keep the raster being left, when it was shown long enough to be a look the
    // element may come back to.
    void Leave(RasterContext& context);
    Mode _mode = Mode::None;
    float _scale = 0;
    float _rasterScale = 0; // transformed: raster px per local px
    Ui::Rect _ink;          // local px
    bool _inkKnown = false;
    Ui::Vec2 _phase;          // pixel-aligned: where the local origin falls inside the raster
    Ui::Vec2 _origin;         // pixel-aligned: the local origin in device px, last frame
    uint64_t _movedFrame = 0; // the last Render in which that origin moved
    bool _approximate = false;
    // Pixel-aligned: the part of the element's full raster that is kept, in full-raster px.
    [[nodiscard]] Ui::Rect KeptPart() const;

    Ui::Vec2 _visibleOffset; // pixel-aligned: the raster's offset inside the element's full raster
    Ui::Vec2 _fullSize;      // pixel-aligned: the size of the element's full raster
    // The pixel-aligned raster left for a transform (a card squeezed mid-flip, its back fading
    // under it), held while the transform lasts: the element that lands back on the same phase
    // with the same content shows it again instead of drawing it anew, whatever the shared
    // cache has let go meanwhile. Dropped on a content change or any other landing.
    struct Upright
    {
        std::shared_ptr<Raster> Pixels;
        Ui::Vec2 Phase;
        Ui::Vec2 VisibleOffset;
        Ui::Vec2 FullSize;
    };
    Upright _upright;
    Ui::Rect _deviceBound;
    Ui::Transform2D _blitTransform; // transformed: device px <- raster px
    uint64_t _version = 0;
    // ChangedSince: the rectangles, and the version they were compared against.
    std::vector<Ui::Rect> _changedIn;
    uint64_t _changedFrom = 0;
    bool _changedKnown = false;
};

// The bytes of the pixels the element's and its descendants' layers hold (a raster shared
// between two of them is counted for each).
[[nodiscard]] std::size_t SubtreePixelBytes(const Ui::Element& element);

} // namespace Platform::Paint
