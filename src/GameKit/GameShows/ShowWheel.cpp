/*
 * Builds and dresses a show's wheel: a disc with one coloured band, text marks around its rim, a
 * spin driver that reports ticks, and the hub, pointer and glow around it. The marks hang on
 * rotated spokes in a layer added to the wheel itself. RimMarkFit later works on the pointers
 * AddRimLabels returns, and needs resolved layout figures before it can size the text. It keeps
 * the marks' first measured size between calls and derives each new font size from that.
 */
#include "GameKit/GameShows/ShowWheel.h"

#include "Feel/Depth/GlowLayer.h"
#include "GameArt/Wheels/HubMachineElement.h"
#include "GameArt/Wheels/PointerBladeElement.h"
#include "GameArt/Wheels/WheelBand.h"
#include "GameArt/Wheels/WheelElement.h"
#include "GameArt/Wheels/WheelSpin.h"
#include "GameKit/GameShows/WheelFit.h"
#include "Platform/Ui/Controls/Label.h"
#include "Platform/Ui/Tree/Element.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace Casino::Games::GameShows {

using Platform::Ui::Element;
using Platform::Ui::Label;

std::shared_ptr<Wheels::WheelElement> ShowWheel::Make(const Band& band)
{
    auto wheel = std::make_shared<Wheels::WheelElement>();
    wheel->AddClass(band.WheelClass);
    if (!band.ChromeClass.empty()) wheel->UseChrome(band.ChromeClass);
    std::vector<std::string> inks;
    for (const std::string_view ink : band.InkClasses)
        inks.emplace_back(ink);
    Wheels::WheelBand one;
    one.InnerRatio = band.InnerRatio;
    one.OuterRatio = 1.0f;
    one.Ink = band.RimInk;
    one.Palette = wheel->BuildPalette(inks);
    wheel->SetBands({one});
    return wheel;
}

float ShowWheel::SpokeDegrees(int32_t index, int32_t segments)
{
    // The half step aims at a segment's middle: of 8 segments, index 0 gives 22.5 degrees and
    // index 7 gives 337.5. Zero segments give 0 instead of a division by zero.
    return segments > 0 ? (static_cast<float>(index) + 0.5f) * 360.0f / static_cast<float>(segments) : 0.0f;
}

ShowWheel::RimLabels ShowWheel::AddRimLabels(Wheels::WheelElement& wheel, std::string_view layerClass,
                                             std::string_view spokeClass, int32_t segments,
                                             const std::function<std::optional<RimMark>(int32_t)>& markAt)
{
    RimLabels made;
    auto layer = std::make_shared<Element>();
    layer->AddClass(layerClass);
    layer->SetPickingMode(Platform::Ui::PickingMode::Ignore);
    for (int32_t i = 0; i < segments; ++i) {
        const std::optional<RimMark> mark = markAt ? markAt(i) : std::nullopt;
        // A skipped index still takes up its angle, so Marks may be shorter than segments and a
        // place in it is not a segment number.
        if (!mark) continue;
        auto spoke = std::make_shared<Element>();
        spoke->AddClass(spokeClass);
        spoke->SetPickingMode(Platform::Ui::PickingMode::Ignore);
        spoke->Style().SetRotate(SpokeDegrees(i, segments));
        auto label = std::make_shared<Label>(mark->Text);
        for (const std::string& cls : mark->Classes)
            label->AddClass(cls);
        label->SetPickingMode(Platform::Ui::PickingMode::Ignore);
        made.Marks.push_back(label.get());
        spoke->Add(label);
        layer->Add(spoke);
    }
    // The result holds plain pointers and owns nothing; it must not be used once the wheel's tree
    // has let these elements go.
    made.Layer = layer.get();
    wheel.Add(layer);
    return made;
}

std::unique_ptr<Wheels::WheelSpin> ShowWheel::MakeSpin(const std::shared_ptr<Wheels::WheelElement>& wheel,
                                                       const std::shared_ptr<Element>& scheduleHost,
                                                       int32_t segments, std::function<void()> ticked)
{
    auto spin = std::make_unique<Wheels::WheelSpin>(wheel, scheduleHost);
    spin->TickSegments = segments;
    spin->Ticked = std::move(ticked);
    return spin;
}

std::shared_ptr<Client::Feel::GlowLayer> ShowWheel::Dress(Element& root, Element& stack,
                                                          const Dressing& dressing)
{
    if (auto* disc = root.Q<Element>({}, dressing.HubDisc))
        Wheels::HubMachineElement::In(disc, dressing.HubMachine);
    if (auto* pointer = root.Q<Element>({}, dressing.Pointer)) {
        // Emptied first, so dressing the same root again replaces the blade instead of adding a
        // second.
        pointer->Clear();
        auto blade = std::make_shared<Wheels::PointerBladeElement>();
        blade->AddClass(dressing.Blade);
        pointer->Add(blade);
    }
    return Client::Feel::GlowLayer::For(&stack, Client::Feel::GlowHue::Gold, Client::Feel::GlowReach::Large);
}

void ShowWheel::RimMarkFit::Fit(const RimLabels& labels, int32_t segments, float fill, float floor)
{
    if (labels.Layer == nullptr || labels.Marks.empty()) return;
    const float layerWidth = labels.Layer->Resolved().Width();
    // Written as a negation so that a NaN width is turned away along with zero.
    if (!(layerWidth > 0)) return;
    const auto first = labels.Marks.front()->Resolved();
    const float margin = first.MarginTop();
    if (!std::isfinite(margin)) return;
    // Measured only until it succeeds, before any font size is set here; later readings would
    // reflect the fitted size, and each fit would build on the last.
    if (!(Base > 0)) {
        float widest = 0;
        for (const Label* mark : labels.Marks) {
            const float width = mark->Resolved().Width();
            if (std::isfinite(width)) widest = std::max(widest, width);
        }
        // Font size and line height are taken from the first mark for all of them, while the width
        // is the widest mark's, so the longest text sets the limit.
        const float base = first.FontSize();
        const float line = first.Height();
        // Measured again at the next change until all three are known.
        if (!(widest > 0) || !(base > 0) || !(line > 0)) return;
        Widest = widest;
        Base = base;
        Line = line;
    }
    const auto font = WheelFit::RimMarkFont(layerWidth, margin, Base, Widest, Line, segments, fill, floor);
    // Shown is the size last written; the styles stay untouched when there is no font or Moves
    // sees no change worth making.
    if (!font || !WheelFit::Moves(Shown, *font)) return;
    Shown = *font;
    for (Label* mark : labels.Marks)
        mark->Style().SetFontSize(*font);
}

} // namespace Casino::Games::GameShows
