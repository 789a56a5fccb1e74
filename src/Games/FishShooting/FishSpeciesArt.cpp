/*
 * Paints one fish species as a UI element, with its colours taken from the resolved style. The
 * constructor picks the style class and registers the callbacks; size and style changes just mark
 * the element dirty. Draw then reads the box and colours afresh and passes them to PaintSpecies,
 * so no colour is kept between paints.
 */
#include "Games/FishShooting/FishSpeciesArt.h"

#include "Games/FishShooting/FishSpeciesPaths.h"
#include "Platform/Ui/Events/Events.h"
#include "Platform/Ui/Tree/MeshGenerationContext.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace Casino::Games::FishShooting {

namespace {

// Indexed by the numeric value of FishSpecies in ClassFor, so the order here must follow the enum.
constexpr std::array<std::string_view, FishArt::kSpeciesCount> kClasses{
    "fs-fish--clownfish", "fs-fish--angelfish",     "fs-fish--pufferfish",
    "fs-fish--turtle",    "fs-fish--swordfish",     "fs-fish--manta-ray",
    "fs-fish--shark",     "fs-fish--golden-dragon", "fs-fish--kraken",
};
constexpr std::string_view kUnknownClass = "fs-fish--unknown";

// NaN is neither: a box before layout has no area.
bool HasArea(const Platform::Ui::Rect& box)
{
    return box.Width > 0 && box.Height > 0 && std::isfinite(box.Width) && std::isfinite(box.Height);
}

} // namespace

FishSpeciesArt::FishSpeciesArt(FishSpecies species, bool facingLeft)
    : _species(species), _facingLeft(facingLeft)
{
    SetPickingMode(Platform::Ui::PickingMode::Ignore);
    AddClass(ClassFor(species));
    AddPaintCallback([this](Platform::Ui::MeshGenerationContext& context) { Draw(context); });
    RegisterCallback<Platform::Ui::GeometryChangedEvent>(
        [this](Platform::Ui::GeometryChangedEvent& e) { OnGeometry(e); });
    // A tile swimming by transform keeps its picture; so does a restyle that changed nothing.
    RegisterCallback<Platform::Ui::CustomStyleResolvedEvent>(
        [this](Platform::Ui::CustomStyleResolvedEvent& e) {
            if (!e.TransformOnly() && !e.Unchanged()) MarkDirtyRepaint();
        });
}

std::string_view FishSpeciesArt::ClassFor(FishSpecies species)
{
    const auto index = static_cast<int32_t>(species);
    if (index < 0 || static_cast<std::size_t>(index) >= kClasses.size()) return kUnknownClass;
    return kClasses[static_cast<std::size_t>(index)];
}

FishSpecies FishSpeciesArt::SpeciesFor(std::string_view key)
{
    const int32_t index = FishArt::IndexOf(key);
    // The key's index is cast straight to the enum, so the FishArt key order and the enum values
    // must agree.
    if (index < 0 || static_cast<std::size_t>(index) >= FishArt::kSpeciesCount) return FishSpecies::Unknown;
    return static_cast<FishSpecies>(index);
}

void FishSpeciesArt::OnGeometry(const Platform::Ui::GeometryChangedEvent& e)
{
    const float width = e.NewRect.Width;
    const float height = e.NewRect.Height;
    // A size that is not a number compares as changed: it repaints (to nothing).
    if (std::abs(width - _lastWidth) < kRepaintStepPx && std::abs(height - _lastHeight) < kRepaintStepPx)
        return;
    // Stored only when a repaint is requested, so small steps add up: from 100, a width of 100.6
    // is skipped, but 101.2 is still measured against 100 and repaints.
    _lastWidth = width;
    _lastHeight = height;
    MarkDirtyRepaint();
}

void FishSpeciesArt::Draw(Platform::Ui::MeshGenerationContext& context)
{
    const Platform::Ui::Rect box = ContentRect();
    if (!HasArea(box)) return;
    const Platform::Ui::Color body = Resolved().Color();
    if (!(body.A > 0)) return;
    Platform::Ui::Color detail = Resolved().BackgroundTintColor();
    // Without a visible tint, a body alpha of 0.8 gives a detail alpha of 0.36.
    if (!(detail.A > 0)) {
        detail = body;
        detail.A = body.A * kDetailAlphaShare;
    }
    FishCanvas canvas;
    canvas.Box = box;
    canvas.FacingLeft = _facingLeft;
    canvas.Body = body;
    canvas.Detail = detail;
    // A 100 by 60 box gives 0.055 * 60 = 3.3 px; below a shorter side of about 18 px the minimum
    // takes over.
    canvas.Stroke = std::max(kMinStrokePx, kStrokeShare * std::min(box.Width, box.Height));
    PaintSpecies(context.Painter(), _species, canvas);
}

} // namespace Casino::Games::FishShooting
