/*
 * Puts the depth effects on named parts of one section, one helper for each kind of effect. The
 * helpers pass nothing to one another; each looks up its own parts by name. Only the glow samples
 * create their own host elements, while the others work on hosts that the layout already has. The
 * skeleton groups are the one thing kept outside the element tree, in a list that lasts as long as
 * the process.
 */
#include "Gallery/Feel/GalleryDepth.h"

#include "Feel/Depth/ElevationLayer.h"
#include "Feel/Depth/GlowLayer.h"
#include "Feel/Depth/GradientFill.h"
#include "Feel/Depth/ParallaxField.h"
#include "Feel/Depth/ScreenDepth.h"
#include "Feel/Depth/Skeleton.h"
#include "Feel/Depth/StampElement.h"
#include "Platform/Ui/Controls/Label.h"
#include "Platform/Ui/Tree/Element.h"

#include <array>
#include <memory>
#include <string_view>
#include <vector>

namespace Casino::Gallery {
using namespace Casino::Client::Feel;

namespace {

using Platform::Ui::Element;

constexpr std::string_view kSource = "gallery depth";
constexpr std::string_view kGlowCellStyle =
    "width: 100px; height: 78px; margin: 0 14px 22px 14px; align-items: center";
constexpr std::string_view kGlowHostStyle =
    "width: 96px; height: 40px; border-radius: 20px; background-color: #18223a; border-width: 1px; "
    "border-color: #2b3b5c; justify-content: center; align-items: center";
constexpr std::string_view kGlowTextStyle = "font-size: 12px; font-weight: bold; color: #f3efe6";
constexpr std::string_view kCaptionStyle = "font-size: 10px; color: #a7b0c3; margin-top: 12px";
constexpr int kSkeletonRows = 2;
constexpr int kSkeletonTiles = 5;

// Skeletons keep pulsing while the gallery shows them; their groups live with the process.
std::vector<std::shared_ptr<SkeletonGroup>>& Groups()
{
    // Created on the first call and kept until exit. Entries are only ever added, so building a
    // second section appends its groups after the earlier ones, which stay in the list even when
    // their elements are gone.
    static std::vector<std::shared_ptr<SkeletonGroup>> groups;
    return groups;
}

Element* Find(Element& section, std::string_view name)
{
    return section.Q<Element>(name);
}

void BuildBackdrops(Element& section)
{
    if (Element* backdrop = Find(section, "depth-backdrop")) ScreenDepth::Backdrop(backdrop);
    if (Element* surface = Find(section, "depth-surface")) ScreenDepth::Surface(surface);
    if (Element* felt = Find(section, "depth-felt")) ScreenDepth::Felt(felt);
    // One element takes all three treatments; the lit state is switched on last, after the face
    // and the Cta call.
    if (Element* accent = Find(section, "depth-accent")) {
        ScreenDepth::AccentFace(accent);
        ScreenDepth::Cta(accent);
        ScreenDepth::Lit(accent, true);
    }
}

void BuildShadows(Element& section)
{
    // The two arrays are read with one index, so they must keep the same length and order: index 1
    // pairs "depth-shadow-2" with Elevation::Sheet.
    constexpr std::array<std::string_view, 3> names{"depth-shadow-1", "depth-shadow-2", "depth-shadow-3"};
    constexpr std::array<Elevation, 3> levels{Elevation::Card, Elevation::Sheet, Elevation::Modal};
    for (std::size_t i = 0; i < names.size(); ++i)
        if (Element* host = Find(section, names[i])) ElevationLayer::For(host, levels[i]);
}

void BuildGlows(Element& section)
{
    Element* row = Find(section, "depth-glows");
    if (!row) return;
    // Three pairs of hue and reach, each listed unlit and then lit. Entries 0 and 3, for instance,
    // differ only in Lit and Caption, so the two halves of the row can be compared directly.
    struct Sample
    {
        GlowHue Hue;
        GlowReach Reach;
        bool Lit;
        std::string_view Caption;
    };
    constexpr std::array<Sample, 6> samples{{
        {GlowHue::Accent, GlowReach::Medium, false, "accent"},
        {GlowHue::Gold, GlowReach::Small, false, "gold"},
        {GlowHue::Win, GlowReach::Large, false, "win"},
        {GlowHue::Accent, GlowReach::Medium, true, "accent lit"},
        {GlowHue::Gold, GlowReach::Small, true, "gold lit"},
        {GlowHue::Win, GlowReach::Large, true, "win lit"},
    }};
    for (const Sample& s : samples) {
        auto cell = std::make_shared<Element>();
        cell->Style().SetFromText(kGlowCellStyle, kSource);
        row->Add(cell);
        auto host = std::make_shared<Element>();
        host->Style().SetFromText(kGlowHostStyle, kSource);
        auto text = std::make_shared<Platform::Ui::Label>("x2.50");
        text->Style().SetFromText(kGlowTextStyle, kSource);
        host->Add(text);
        cell->Add(host);
        auto caption = std::make_shared<Platform::Ui::Label>(std::string(s.Caption));
        caption->Style().SetFromText(kCaptionStyle, kSource);
        cell->Add(caption);
        // The glow is asked for last, when host already has its text and sits in the tree under
        // row. The raw pointer stays valid after this pass of the loop, because cell holds host
        // and row holds cell.
        GlowLayer::For(host.get(), s.Hue, s.Reach)->SetLit(s.Lit);
    }
}

void BuildScrim(Element& section)
{
    Element* scrimLayer = Find(section, "depth-scrim");
    // A missing scrim layer ends the whole step, so the sheet stays undressed even when the layout
    // has one.
    if (!scrimLayer) return;
    ScreenDepth::Scrim(scrimLayer, Find(section, "depth-sheet"));
    ScreenDepth::Sheet(Find(section, "depth-sheet"));
}

void BuildSkeletons(Element& section)
{
    // The returned group is stored at once; if it were dropped here, nothing in this code would
    // keep it alive.
    if (Element* lines = Find(section, "depth-skeleton-lines")) Groups().push_back(Skeleton::Lines(lines));
    if (Element* rows = Find(section, "depth-skeleton-rows"))
        Groups().push_back(Skeleton::Rows(rows, kSkeletonRows));
    if (Element* grid = Find(section, "depth-skeleton-grid"))
        Groups().push_back(Skeleton::Grid(grid, kSkeletonTiles));
}

void BuildStampsAndParallax(Element& section)
{
    if (Element* stage = Find(section, "depth-parallax-stage"))
        stage->Insert(0, std::make_shared<ParallaxField>());
    struct Sample
    {
        // Host is looked up in the section; Word, Value and Register go to Land unchanged, in this
        // order.
        std::string_view Host, Word, Value, Register;
    };
    constexpr std::array<Sample, 2> stamps{{
        {"depth-stamp-win", "WIN", "x3.20", "stamp--win"},
        {"depth-stamp-loss", "BUST", "x1.00", "stamp--loss"},
    }};
    for (const Sample& s : stamps) {
        Element* host = Find(section, s.Host);
        if (!host) continue;
        auto stamp = std::make_shared<StampElement>();
        host->Add(stamp);
        // Called once the stamp has been added to its host, so the landing starts on an element
        // that is already in the tree.
        stamp->Land(s.Word, s.Value, s.Register);
    }
}

} // namespace

void BuildDepth(Element& section)
{
    BuildBackdrops(section);
    BuildShadows(section);
    BuildGlows(section);
    BuildScrim(section);
    BuildSkeletons(section);
    BuildStampsAndParallax(section);
}

} // namespace Casino::Gallery
