#pragma once

#include "Platform/Paint/DamageRegion.h"
#include "Platform/Paint/ElementLayer.h"
#include "Platform/Paint/ElementPainter.h"
#include "Platform/Paint/HiddenRasters.h"
#include "Platform/Paint/PangoTextMeasurer.h"
#include "Platform/Paint/RasterCache.h"
#include "Platform/Paint/Surface.h"
#include "Platform/Ui/Documents/Panel.h"
#include "Platform/Ui/Tree/Geometry.h"

#include <cairo.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace Platform::Paint {

// What the last Render did, for tests and the benchmark.
struct RenderStats
{
    int Visited = 0;    // elements shown, walked or kept still (0 on an idle frame)
    int Updated = 0;    // elements walked: their look, raster and placement checked again
    int Recorded = 0;   // paint callback chains run again (the element was repaint-dirty)
    int Rasterized = 0; // element rasters drawn again
    int Blitted = 0;    // rasters composed into the damaged area
    int Flattened = 0;  // still subtrees composed into one raster this frame
    int Turned = 0;     // turned subtrees composed into one raster of their own this frame
    int Hidden = 0;     // turned blits passing over what a later sibling's opaque raster hides
    int Covered = 0;    // panels under one that paints the whole screen opaque: not walked
    int Released = 0;   // elements of newly covered or hidden subtrees whose rasters were given back
    int Restored = 0;   // damaged areas composed over a kept copy of what lies beneath a pulse
    int FadeKept = 0;   // fading subtrees painted from their kept pixels, composed only where they changed
    int Stepped = 0;    // pulses composed over their kept copies in a frame that walked nothing (StepPulses)
    Ui::Rect Damage;    // device px: the bounds of the damaged rectangles
};

// Paints panels (bottom first) into a surface, caching each element's own raster and repainting
// only the damaged area: the old and new device bounds of every element whose raster, placement,
// opacity or clip changed, plus the last bounds of elements that went away or were hidden.
// An idle frame (no panel changed since the last Render, see Panel::ChangeGeneration) walks no
// element and touches no pixel; otherwise only the paths to what changed are walked: a subtree
// whose generation (Element::SubtreeChangeGeneration) and inputs from above are as at its last
// walk is kept as it was. One renderer per set of panels; UI thread only.
class PanelRenderer
{
public:
    // The measurer the panels measure with, so layouts drawn are the layouts measured; a new
    // one when none is given.
    explicit PanelRenderer(std::shared_ptr<PangoTextMeasurer> text = nullptr);
    ~PanelRenderer();
    PanelRenderer(const PanelRenderer&) = delete;
    PanelRenderer& operator=(const PanelRenderer&) = delete;

    // Brings `target` up to date. The screen is the panels' logical size times `scale` (the
    // HiDPI factor); `target` is that many device pixels. Returns the bounds of the area
    // repainted, device px (empty when nothing changed); LastDamageRects says which parts of it
    // were. Another target, a new target size or a new scale repaints everything.
    Ui::Rect Render(const std::vector<std::shared_ptr<Ui::Panel>>& panelsInDrawOrder, Surface& target,
                    float scale);
    // Whether the last Render changed pixels (the frame must be presented).
    [[nodiscard]] bool NeedsPresent() const { return _needsPresent; }
    // The next Render rasterises every element again and repaints the whole screen.
    void Invalidate() { _invalidated = true; }
    // The next Render recomposes the whole screen from the cached rasters (a target whose
    // contents were lost, say).
    void DamageAll() { _damageAll = true; }
    // A subtree of at least this many rasters that has kept still for this many frames is
    // composed into one raster and blitted whole while it stays still (so is one of
    // UnderlayMinDraws whose rasters add up to UnderlayMinCoverage times its box: a hub's stack);
    // one not blitted for FlattenKeepFrames frames gives its pixels back.
    static constexpr int FlattenMinDraws = 6;
    static constexpr int FlattenStillFrames = 2;
    // A flattened raster or underlay that went stale within FlattenShortLife frames of being made
    // doubles the frames its subtree (or still run) must keep still before it is made again, up to
    // this many.
    static constexpr uint64_t FlattenShortLife = 8;
    static constexpr int FlattenMostStillFrames = 32;
    static constexpr uint64_t FlattenKeepFrames = 120;
    // An element's own raster and leading children holding at least this many rasters, kept
    // still for FlattenStillFrames frames while a later child changes, are composed into one
    // raster beneath it (kept and given back as flattened subtrees are).
    static constexpr int UnderlayMinDraws = 3;
    // ...and whose rasters, less what an opaque one among them hides, add up to at least this
    // many times the underlay's area: a smaller saving does not pay for a copy of the pixels.
    static constexpr double UnderlayMinCoverage = 1.5;
    // A turned element (rotated on the screen) whose subtree holds at least this many rasters, all
    // turned with it, none clipped, faded as a group or scrolled inside it, is composed into one
    // raster in the element's own raster space once its content has kept still for a frame, and
    // turned with one blit while it keeps so (a wheel and its rim labels), given back as a
    // flattened subtree is. At most TurnedMaxSide px a side.
    static constexpr int TurnedMinDraws = 4;
    static constexpr float TurnedMaxSide = 4096;
    // How deep below a panel's root an opaque box covering the screen is looked for (a game's
    // layer paints its table's backdrop a document root or two below the panel's).
    static constexpr int CoverSearchDepth = 4;
    // A subtree hidden outright (display: none) whose pixels add up to at least this much (a
    // quarter of a phone's screen) gives them back at once: it is drawn as a first paint when it
    // shows again. Smaller ones (a badge toggled each round) keep theirs.
    static constexpr std::size_t HiddenKeepBytes = std::size_t{1} << 20;

    // A subtree faded as a group in two frames running, with at least this share of it damaged,
    // keeps its pixels composed at full opacity (Fading); they go back after FadeKeepRenders
    // renders unused (half a second at 60 Hz: a fade that goes on uses them every frame).
    static constexpr double FadeKeepMinShare = 0.5;
    static constexpr uint64_t FadeKeepRenders = 30;
    // A small one (a sixteenth of the screen at most) keeps them once it rests too, for this many
    // renders: one that fades in again every few seconds (a row of wins, each 4.2 s) then
    // composes only what changed in between into them, instead of grouping all of it again.
    static constexpr uint64_t FadeKeepSmallRenders = 300;

    // Renders after which a copy of what lies beneath an element that stopped changing in place
    // is given back (five seconds at 60 Hz): a pulse that goes on uses it every frame, and one
    // that comes back every few seconds (a row of wins easing in each 4.2 s) finds it again
    // rather than composing everything beneath it whole to copy it anew.
    static constexpr uint64_t BelowKeepRenders = 300;
    // An element keeping what lies beneath it (Ui::Element::KeepsBeneath) whose copy lost track of
    // it within this many renders of its last use has the whole of it composed at once, copied anew.
    static constexpr uint64_t KeptRetakeRenders = 30;

    // What the damaged area is cleared to before composing.
    void SetClearColor(Ui::Color color);

    [[nodiscard]] const RenderStats& LastStats() const { return _stats; }
    // Pixels of rasters kept after their elements left them (RasterCache::KeptBytes at most).
    [[nodiscard]] std::size_t KeptRasterBytes() const { return _shared.KeptRasterBytes(); }
    // Pixels of flattened subtrees, underlays and fading subtrees held now.
    [[nodiscard]] std::size_t ComposedPixelBytes() const;
    // Rasters whose pixels are given back while opaque ones over them hide them (HiddenRasters).
    [[nodiscard]] std::size_t HiddenRasterCount() const { return _hidden.Count(); }
    // The rectangles the last Render repainted, device px: pairwise disjoint, at most
    // DamageRegion::MaxRects, empty when nothing changed. Pixels outside them were not touched.
    [[nodiscard]] const std::vector<Ui::Rect>& LastDamageRects() const { return _damage.Rects(); }
    [[nodiscard]] const std::shared_ptr<PangoTextMeasurer>& TextMeasurer() const { return _text; }

private:
    struct ClipState
    {
        Ui::Rect Bound; // device px
        std::size_t Key = 0;
        // Inside a layer group: the clips met below its root alone, in group px.
        Ui::Rect GroupBound;
        bool GroupClipped = false;
        std::size_t GroupKey = 0;
    };

    // What the children of one walk add up to: their drawn bounds, key and raster counts, and
    // which of them it found shown. LastWalk is the parent's previous walk, Walk this one.
    struct SubtreeSum
    {
        Ui::Rect Bound;
        std::size_t Key = 0;
        int Draws = 0;
        double Area = 0; // device px^2 of the rasters in it
        Ui::Rect GroupBound;
        int Visited = 0;
        bool Approximate = false;
        bool HoldsGroup = false;
        uint64_t LastWalk = 0;
        uint64_t Walk = 0;
        std::vector<ComposeRecord::ShownChild> Shown;
        // The furthest place in the last walk's list of a child found again; one found again
        // before it means the children changed order.
        std::size_t LastShownAt = 0;
        bool Reordered = false;
    };

    // What an element's own part of a walk hands on to its children and to its subtree's sum.
    struct OwnPass
    {
        std::size_t KeyBefore = 0; // the compose key before the element
        Ui::Transform2D Device;
        float Alpha = 1;      // the opacities on the path, its own included
        float GroupAlpha = 1; // ...below the enclosing layer group's root
        float Opacity = 1;    // its own
        std::size_t ClipKey = 0;
        ClipState ChildClip;
        bool ChildrenClippedAway = false;
        Ui::Rect Drawn;
        Ui::Rect Placement;
        Ui::Rect GroupDrawn;
        bool Entered = false; // it started a layer group
        bool Approximate = false;
        bool Returning = false; // it started the walk of a subtree not shown at its last walk
    };

    // parentGroupAlpha: the opacities on the path below the enclosing layer group's root.
    void UpdateSubtree(Ui::Element& element, const Ui::Transform2D& parentDevice, float parentAlpha,
                       float parentGroupAlpha, const ClipState& clip, SubtreeSum& parent);
    // Where a subtree faded as a group (a row easing in) or sliding under the window that clips it
    // (a carousel's track) lies while a transition moves its translate: the translate rounded to
    // whole device px, so its rasters keep the phase they rest at and are copied or painted from
    // kept pixels, not filtered or composed again; anything else, and at rest, `device` as it is.
    // A render from nothing reads the same running transition and places it alike.
    [[nodiscard]] Ui::Transform2D PlaceMoving(const Ui::Element& element, const Ui::Transform2D& parentDevice,
                                              const Ui::Transform2D& device) const;
    // Walks the children of an element whose own part is done and adds its subtree to its
    // parent's sum.
    void WalkChildren(Ui::Element& element, ElementLayer& layer, const OwnPass& own, const WalkInputs& inputs,
                      uint64_t generation, SubtreeSum& parent);
    // The key of what this frame composes within `area` before the element the walk is at: equal
    // keys compose equal pixels there.
    [[nodiscard]] std::size_t KeyBeneath(const Ui::Rect& area) const;
    // Adds a subtree that changed in nothing to its parent's sum as its last walk left it.
    void KeepStill(const Ui::Element& element, ElementLayer& layer, SubtreeSum& parent);
    // KeepStill from the entry the parent's last walk made for the child (moved to this walk's
    // list), when it shows the child changed in nothing since; false when the child must be
    // looked at (UpdateSubtree).
    bool KeepStillShown(const Ui::Element& child, ComposeRecord::ShownChild& shown, SubtreeSum& parent);
    // Adds what a finished walk found in the subtree to its parent's sum.
    static void AddToParent(const Ui::Element& element, ElementLayer& layer, SubtreeSum& parent);
    // Adds a shown child's entry, with what its subtree holds, to its parent's sum and list.
    static void AddShown(ComposeRecord::ShownChild&& child, SubtreeSum& parent);
    // Notes where a child lands in its parent's shown list, and whether the walk found it after one
    // that came later at the parent's last walk.
    static void NoteShownAt(ComposeRecord& record, SubtreeSum& parent);
    // Repaints where the shown children that this walk did not find were, and forgets what they
    // drew, so each is damaged afresh if it shows again.
    void DamageGone(const std::vector<ComposeRecord::ShownChild>& before, uint64_t walk,
                    const Ui::Element* parent);
    // Repaints where the children of a walk that found them in another order were and are.
    void DamageReordered(const std::vector<ComposeRecord::ShownChild>& before,
                         const std::vector<ComposeRecord::ShownChild>& now, const Ui::Element* parent);
    // An empty list of shown children with room from an earlier walk, and back once replaced:
    // a walk down a path allocates none in steady state.
    std::vector<ComposeRecord::ShownChild> TakeShownList();
    void GiveBackShownList(std::vector<ComposeRecord::ShownChild>&& list);
    void Forget(ComposeRecord& record);
    // Starts the element's layer group for this frame when it is scrolled content that lies on
    // whole device pixels (and no group encloses it).
    [[nodiscard]] bool EnterGroup(Ui::Element& element, ElementLayer& layer, const Ui::Transform2D& device,
                                  float parentAlpha, const ClipState& clip);
    // A group whose kept backdrop stands for everything composed before it within `area`.
    [[nodiscard]] LayerGroup* BackdropFor(const Ui::Rect& area) const;
    // Keeps what the screen holds beneath the group, as the compose reaches it.
    void KeepBackdrop(cairo_t* cr, LayerGroup& group, const Ui::Rect& clipArea);
    // Turns what changed in each group this frame into screen damage.
    void DamageGroups();
    // Blits a group's pixels, bringing them up to date first; false when it has none.
    bool ComposeGroup(cairo_t* cr, Ui::Element& element, ElementLayer& layer, const Ui::Rect& clipArea);
    void UpdateGroupPixels(Ui::Element& element, ElementLayer& layer, LayerGroup& group);
    // Clears each rect of todo in pixels (which hold area of the screen) and composes it again.
    static void RecomposeInto(cairo_surface_t* pixels, const Ui::Rect& area, const DamageRegion& todo,
                              const std::function<void(cairo_t*, const Ui::Rect&)>& compose);
    // The last raster in compose order that covers at least 40 % of `area` opaque (before the
    // keeper a compose stops at, when there is one), composed unfaded, on the pixel grid, outside
    // any layer group, and whose clips on the way hold what it covers: everything composed before
    // it there is hidden. `path`: the ancestors walked through.
    struct Cover
    {
        const Ui::Element* Element = nullptr;
        Ui::Rect Covered;
        std::vector<const Ui::Element*> Path; // its ancestors
        int Before = 0;                       // rasters composed in the area so far in the search
        bool Ended = false;                   // the search reached the element it stops at
    };
    void FindCover(const Ui::Element& element, const Ui::Rect& area, uint64_t parentWalk,
                   std::vector<const Ui::Element*>& path, Cover& cover) const;
    // Whether a layer group's subtree is composed straight onto the screen this frame, as if
    // there were no group.
    [[nodiscard]] bool ComposedStraight(const LayerGroup& group) const;
    // Whether the subtree is composed from one raster of it (flattened) this frame.
    [[nodiscard]] bool ComposesWhole(const ElementLayer& layer) const;
    // How many frames the subtree must keep still before it is composed into one raster.
    [[nodiscard]] static uint64_t StillFramesToFlatten(const ElementLayer& layer);
    // The still frames to wait for after a flattened raster or underlay was given back: doubled
    // when it went stale soon after it was made, else FlattenStillFrames.
    [[nodiscard]] static int NextWait(bool shortLived, int wait);
    // How many leading children the element's underlay holds this frame (0: none).
    [[nodiscard]] static std::size_t UnderlayChildren(const Ui::Element& element, const ElementLayer& layer);
    // Composes `area` from the last opaque raster over most of it when there is one, and the
    // strips round it likewise while `splits` is below kCoverSplits, else whole.
    void ComposeFromCover(cairo_t* cr, const std::vector<std::shared_ptr<Ui::Panel>>& panels,
                          const Ui::Rect& area, int splits);
    // Composes every panel within `area`, cleared first unless `from` (an element whose raster
    // covers all of it opaque) is given: then the compose starts at it.
    void ComposeArea(cairo_t* cr, const std::vector<std::shared_ptr<Ui::Panel>>& panels, const Ui::Rect& area,
                     const Cover* from);
    // clipArea: the damaged area, device px; subtrees outside it are skipped.
    // parentWalk: the walk of its parent (or of the panels) that shows it this frame.
    void ComposeSubtree(cairo_t* cr, Ui::Element& element, const Ui::Rect& clipArea, uint64_t parentWalk);
    void ComposeLayers(cairo_t* cr, Ui::Element& element, ElementLayer& layer, const Ui::Rect& clipArea);
    // Blits the subtree's flattened raster, composing it first when it is missing or stale;
    // false when the subtree is not worth flattening now.
    bool ComposeFlattened(cairo_t* cr, Ui::Element& element, ElementLayer& layer, const Ui::Rect& clipArea);
    // Blits a turned subtree's raster through the element's transform, composing it first when it
    // is missing or stale; false when the subtree cannot be held so or is not still now.
    bool ComposeTurned(cairo_t* cr, Ui::Element& element, ElementLayer& layer, const Ui::Rect& clipArea);
    // The largest box of a later sibling's opaque raster over a turned element's reach, in whole
    // device px; empty when there is none worth passing over.
    [[nodiscard]] Ui::Rect HiddenByLaterSibling(const Ui::Element& element, const ElementLayer& layer,
                                                const Ui::Rect& clipArea) const;
    // One part of a turned subtree: an element that draws, and how faded.
    struct TurnedPart
    {
        const Ui::Element* Element = nullptr;
        const ElementLayer* Layer = nullptr;
        float Opacity = 1;
        Ui::Transform2D RootFromLocal; // the local transforms on its path below the root
    };
    // Mixes into `key` what the element's part of a turned subtree composes, relative to the
    // subtree's root (raster versions, local transforms, opacities, order), counting the rasters
    // and listing the parts when `parts` is given; false when the subtree holds something one
    // turned raster cannot: a clip, a group fade, a scrolled layer, a raster not turned with it.
    static bool TurnedParts(const Ui::Element& element, const ElementLayer& layer, bool root,
                            const Ui::Transform2D& rootFromLocal, std::size_t& key, int& draws,
                            std::vector<TurnedPart>* parts);
    // Paints a fading subtree from its kept pixels, bringing them up to date first; false when
    // it keeps none now (it is then composed through a group of its own).
    bool ComposeFade(cairo_t* cr, Ui::Element& element, ElementLayer& layer, const Ui::Rect& clipArea);
    // Composes again what changed in them since they were last composed; false when no surface
    // could be made.
    bool UpdateFadePixels(Ui::Element& element, ElementLayer& layer, const Ui::Rect& area);
    // What the subtree composes, element by element in compose order, relative to `origin`.
    static void CollectFadeParts(const Ui::Element& element, const ElementLayer& layer, Ui::Vec2 origin,
                                 bool root, std::vector<ElementLayer::FadePart>& parts);
    // Whether a fading subtree's pixels are few enough to be kept between its fades.
    [[nodiscard]] bool KeepsFadeAtRest(const ElementLayer::Fading& fade) const;
    // Gives back the pixels of subtrees that no longer fade.
    void DropStaleFades();
    // The element's children from `first` up to `end` (all when past the count), within its clip.
    void ComposeChildren(cairo_t* cr, Ui::Element& element, ElementLayer& layer, const Ui::Rect& clipArea,
                         std::size_t first, std::size_t end = static_cast<std::size_t>(-1));
    // ComposeChildren over all of them, read from the layer's list of shown children.
    // clipper: the element whose rounded padding box clips the children, if any.
    void ComposeShownChildren(cairo_t* cr, const ElementLayer& layer, const Ui::Rect& clipArea,
                              const Ui::Element* clipper = nullptr);
    static void ClipToPaddingBox(cairo_t* cr, const Ui::Element& element, const ElementLayer& layer);
    // Composes a child of a rounded clipper (its subtree bound given) without the clip's mask
    // where it is not needed; false when it must go under the rounded clip as it is, nothing
    // composed. `clipped`: whether the rounded clip is applied on `cr` now (restored first).
    bool ComposeUnderClip(cairo_t* cr, Ui::Element& child, const Ui::Rect& bound, const Ui::Element& clipper,
                          const ElementLayer& layer, const Ui::Rect& clipArea, bool& clipped);
    // A child's shown part (whole device px) cut for an upright clipper whose rounded corners or
    // edges between pixels it reaches: the pieces needing no mask composed under plain
    // rectangles, the rest through the clip. None when the mask would be left most of it.
    struct ClipPiece
    {
        Ui::Rect Area;
        bool Plain = false;
    };
    static std::vector<ClipPiece> ClipPieces(const Ui::Element& clipper, const ElementLayer& layer,
                                             const Ui::Rect& shown);
    // Blits the still own raster and leading children from their underlay, composing it first
    // when missing or stale; how many children it held (0: none used, and the own raster not
    // composed either).
    std::size_t ComposeUnderlay(cairo_t* cr, Ui::Element& element, ElementLayer& layer,
                                const Ui::Rect& clipArea);
    void AddDamage(const Ui::Rect& rect);
    // Damage added by an element's own change, or by its children coming, going or moving.
    void AddDamageBy(const Ui::Rect& rect, const Ui::Element* source);
    // An element changing in place frame after frame whose kept copy of what lies beneath it
    // holds all of `area` as this frame composes it beneath; none when there is none.
    [[nodiscard]] Ui::Element* BelowFor(const Ui::Rect& area) const;
    // Whether an element changing in place lies within `area` without a copy of what lies beneath
    // it that this frame could use.
    [[nodiscard]] bool WantsBelow(const Ui::Rect& area) const;
    // Copies what the screen holds beneath the element, as the compose reaches it.
    void KeepBelow(cairo_t* cr, Ui::Element& element, ElementLayer& layer, const Ui::Rect& clipArea);
    // Composes `area` from the element's copy of what lies beneath it: the element and what
    // follows it are composed over it, everything before it is skipped.
    void ComposeOverBelow(cairo_t* cr, const std::vector<std::shared_ptr<Ui::Panel>>& panels,
                          const Ui::Rect& area, Ui::Element& element);
    // Composes `area` from a copy of what lies beneath the element, then the element and what
    // follows it.
    void ComposeOverCopy(cairo_t* cr, const std::vector<std::shared_ptr<Ui::Panel>>& panels,
                         const Ui::Rect& area, Ui::Element& element, const ElementLayer::Beneath& below);
    // Gives back the copies of elements that no longer change in place.
    void DropStaleBelow();
    // Elements keeping what lies beneath them (Ui::Element::KeepsBeneath): after the walk, which
    // copies are usable and which of this frame's damage lies beneath each; during the compose, an
    // area within a usable copy is composed over it once the changes beneath are copied into it;
    // afterwards, which copies hold what lies beneath them.
    void NoteKeeper(Ui::Element& element);
    void PlanKeepers(const std::vector<std::shared_ptr<Ui::Panel>>& panels);
    bool ComposeOverKept(cairo_t* cr, const std::vector<std::shared_ptr<Ui::Panel>>& panels,
                         const Ui::Rect& area);
    void KeepBeneath(cairo_t* cr, Ui::Element& element, ElementLayer& layer, const Ui::Rect& clipArea);
    void FinishKeepers();
    void ForgetKeptWithin(const Ui::Rect& area);
    // Composes a frame whose only changes since the last Render are opacity steps of elements that
    // hold a copy of what lies beneath them (Panel::OpacitySteps): each is composed over its copy as
    // a walk would find it, and nothing is walked. False, with nothing done, when anything else may
    // have changed or a walk would find something a compose over the copies does not show.
    bool StepPulses(const std::vector<std::shared_ptr<Ui::Panel>>& panels, Surface& target);
    // Adds a stepped element of a shown panel to this frame's pulses; false when StepPulses must not
    // compose it so.
    bool AddPulse(const Ui::Panel& panel, const std::shared_ptr<Ui::Element>& element);
    // Whether the last walk found the element shown, on the screen itself rather than inside a
    // scrolled layer's pixels: the layer of each element on its path names its parent's last walk.
    [[nodiscard]] bool ShownOnScreen(const Ui::Element& element, const Ui::Panel& panel) const;
    // Lists a layer that now holds flattened or underlay pixels.
    void HoldPixels(ElementLayer& layer);
    // Gives back the flattened and underlay pixels unused for FlattenKeepFrames frames, also
    // those of subtrees no walk reaches any more (kept still, or inside a larger one composed
    // whole), which the walk's own check never sees.
    void LetGoUnusedPixels();
    // Whether the element or one of its descendants, at most `depth` levels down, paints every
    // screen pixel opaque as it is composed: an upright, unfaded, square-cornered box of an opaque
    // colour on the screen's own scale, unclipped on its path. Only boxes that cover the screen
    // themselves are looked into.
    // `read`: each element looked at, in the order looked at, with its change generation.
    [[nodiscard]] bool CoversScreen(const Ui::Element& element, const Ui::Transform2D& parentDevice,
                                    int depth,
                                    std::vector<std::pair<const Ui::Element*, uint64_t>>& read) const;
    // CoversScreen for a panel's root, as found last frame while nothing it looked at changed.
    [[nodiscard]] bool PanelCoversScreen(Ui::Panel& panel);
    // Whether the panels are the ones last drawn, in the same order and unchanged since.
    [[nodiscard]] bool SameAsLastDrawn(const std::vector<std::shared_ptr<Ui::Panel>>& panels) const;
    // The element's layer when the walk `parentWalk` found it shown, else none.
    [[nodiscard]] static ElementLayer* ShownLayer(const Ui::Element& element, uint64_t parentWalk);
    // Once per stretch under a cover: drops every cache entry of the panel's elements (rasters,
    // flattened and underlay pixels, layer groups), as if they were new when it shows again;
    // whether it did so now.
    bool ReleaseCovered(const std::shared_ptr<Ui::Panel>& panel);
    // Now and then releases the pixels of rasters hidden whole under opaque ones of their panel,
    // and, every frame before the compose, draws again those no longer hidden.
    void KeepHiddenRastersReleased(const std::vector<std::shared_ptr<Ui::Panel>>& panels,
                                   std::size_t firstShown, bool repaintAll);
    int ReleaseSubtree(Ui::Element& element);
    // Once per stretch hidden: ReleaseSubtree when it holds HiddenKeepBytes or more.
    void ReleaseHidden(Ui::Element& element);

    std::shared_ptr<PangoTextMeasurer> _text;
    ElementPainter _painter;
    RasterCache _shared;
    HiddenRasters _hidden;
    std::weak_ptr<const Ui::Panel> _walkedPanel; // the panel whose tree the walk is in
    Ui::Color _clearColor = Ui::Color::Clear();
    uint64_t _frame = 0;
    uint64_t _renders = 0; // every Render, idle ones too: how long a raster has been shown
    float _scale = 0;
    int _width = -1;
    int _height = -1;
    bool _invalidated = true;
    bool _damageAll = false;
    bool _rasterizeAll = false;
    bool _needsPresent = false;
    bool _flattening = false;       // composing a subtree into its flattened raster
    bool _approximateDrawn = false; // a raster shown now was drawn at a rounded phase
    Ui::Rect _screen;
    const cairo_surface_t* _target = nullptr; // compared, never dereferenced
    DamageRegion _damage;
    RenderStats _stats;
    bool _keepStill = false; // this frame may keep unchanged subtrees unwalked
    bool _reuseOwn = false;  // ...and take an unchanged element's own part as its last walk left it
    bool _returning = false; // walking a subtree that was not shown at its parent's last walk
    uint64_t _rootsWalk = 0; // this frame's walk of the panels' roots (its first walk)
    uint64_t _previousRootsWalk = 0;
    std::vector<ComposeRecord::ShownChild> _shownRoots;
    std::vector<Ui::Rect> _hiddenReads; // this frame's damage composed through the rasters beneath
    // The ancestors of the element walked now, outermost first (the panels' roots' sum, then each
    // walk under way): what its children have added up so far, and its own raster's bound and key.
    struct WalkLevel
    {
        const SubtreeSum* Sum = nullptr;
        Ui::Rect Drawn;
        std::size_t OwnKey = 0;
    };
    std::vector<WalkLevel> _walkPath;
    std::vector<std::vector<ComposeRecord::ShownChild>> _shownPool; // see TakeShownList
    // Lists of hidden children given back by walks, for the next walk that finds one.
    std::vector<std::vector<std::pair<const Ui::Element*, uint64_t>>> _hiddenPool;
    // What CoversScreen found for a panel and what it read: each element is a child of one
    // before it, so while those before it kept their generation it is alive and where it was.
    struct CoverMemo
    {
        const Ui::Panel* Panel = nullptr; // compared, never dereferenced
        bool Covers = false;
        float Scale = 0;
        Ui::Rect Screen;
        std::vector<std::pair<const Ui::Element*, uint64_t>> Read;
    };
    std::vector<CoverMemo> _coverMemos;
    // Each panel last drawn and its change generation then; compared, never dereferenced.
    std::vector<std::pair<const Ui::Panel*, uint64_t>> _panelsDrawn;
    // The layers holding flattened or underlay pixels (null once a layer went).
    std::vector<std::shared_ptr<ElementLayer*>> _pixelsHeld;
    // Covered panels whose caches were given back since they were last drawn.
    std::vector<std::weak_ptr<Ui::Panel>> _released;
    // The layer group the walk is inside (none outside one), and every group started this frame.
    std::shared_ptr<LayerGroup> _group;
    std::vector<std::shared_ptr<LayerGroup>> _groupsThisFrame;
    bool _recomposeGroups = false; // the whole screen is composed again: so are the groups
    // Everything composed so far in this frame's walk, in compose order (see SubtreeSum::Key).
    std::size_t _composeKey = 0;
    // Composing over a group's backdrop: what comes before the group is skipped up to its root.
    const Ui::Element* _skipUntil = nullptr;
    uint64_t _coverMark = 0;               // marks the path to the raster the current compose starts at
    cairo_surface_t* _composing = nullptr; // the target being composed, compared, never drawn
    // Elements that changed in place this frame and the frame before (valid during Render), and
    // those holding a copy of what lies beneath them.
    std::vector<Ui::Element*> _inPlace;
    std::vector<std::weak_ptr<Ui::Element>> _belowHeld;
    uint64_t _belowCheckRender = 0; // the first render at which one of those copies may be stale
    std::vector<std::weak_ptr<Ui::Element>> _fadeHeld; // elements keeping a fading subtree's pixels
    // This frame's pulses for StepPulses, and the elements those frames composed since the last walk
    // with where: a copy holds what lies beneath it only while none of them steps within it.
    struct Pulse
    {
        std::shared_ptr<Ui::Element> Element;
        ElementLayer* Layer = nullptr;
        Ui::Rect Area; // device px, its copy's
        float Opacity = 1;
    };
    std::vector<Pulse> _pulses;
    std::vector<std::pair<const Ui::Element*, Ui::Rect>> _steppedSinceWalk; // compared, never dereferenced
    std::size_t _firstShown = 0; // the last walk's first panel not under one covering the screen

    // Damage as the walk added it, with who added it, so that what changed beneath an element
    // keeping what lies beneath it can be told from what changed over it. Logged only while an
    // element keeps a copy.
    struct DamageEntry
    {
        Ui::Rect Rect;
        // The element that changed, or whose children came, went or moved; null: not known.
        const Ui::Element* Source = nullptr;
    };
    std::vector<DamageEntry> _damageLog;
    bool _logDamage = false;
    const Ui::Element* _damageSource = nullptr;
    // Elements met that keep what lies beneath them, and this frame's plan for each copy.
    std::vector<std::weak_ptr<Ui::Element>> _keepers;
    struct KeeperPlan
    {
        std::shared_ptr<Ui::Element> Element;
        ElementLayer* Layer = nullptr;
        bool Usable = false;           // the copy held what lies beneath at the end of the last frame
        bool Fresh = false;            // copied whole this frame
        std::vector<Ui::Rect> Patches; // changed beneath it this frame, within its copy
        std::vector<bool> Done;        // ...and copied into it since
    };
    std::vector<KeeperPlan> _keeperPlans;
    // A compose of what lies beneath a keeper stops as it reaches it (each area compose clears
    // the stop for the next), and notes when one did not reach it. The search for a cover there
    // ends at it too.
    const Ui::Element* _stopAt = nullptr;
    bool _stopped = false;
    bool _stopMissed = false;
};

} // namespace Platform::Paint
