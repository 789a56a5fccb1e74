/*
 * Supplies the moving and painted parts of the toolkit gallery. RegisterElementTypes hands
 * MakeCanvas to the element factory, which then builds a canvas for each such tag and wires the
 * painter its attribute names. Attach works on a finished document instead, putting a repeating
 * class toggle on two named elements.
 */
#include "Gallery/Toolkit/ToolkitGallery.h"

#include "Platform/Ui/Documents/ElementAttributes.h"
#include "Platform/Ui/Documents/ElementFactory.h"
#include "Platform/Ui/Tree/Element.h"

#include <array>

namespace Casino::Gallery {

namespace Ui = Platform::Ui;

namespace {

constexpr std::array<std::string_view, 3> kPainters{"shapes", "mesh", "wheel"};
// Runs parallel to kPainters: a name's position there selects the function here, so "mesh" at
// index 1 gives PaintMesh. Change both lists together.
constexpr std::array<void (*)(Ui::MeshGenerationContext&), 3> kPaintFunctions{
    &ToolkitGallery::PaintShapes, &ToolkitGallery::PaintMesh, &ToolkitGallery::PaintWheel};

// A painted element of the gallery; its type name is what sheets select on.
class GalleryCanvas final : public Ui::Element
{
public:
    [[nodiscard]] std::string_view TypeName() const override { return ToolkitGallery::kCanvasType; }
};

std::shared_ptr<Ui::Element> MakeCanvas(const Ui::ElementAttributes& attributes)
{
    auto canvas = std::make_shared<GalleryCanvas>();
    if (const auto painter = attributes.GetChoice("painter", kPainters))
        canvas->AddPaintCallback(kPaintFunctions[*painter]);
    else
        attributes.Warn("GalleryCanvas needs painter=\"shapes\", \"mesh\" or \"wheel\"; it paints nothing");
    // Returned even when no painter was chosen, so the document still gets its element.
    return canvas;
}

} // namespace

void ToolkitGallery::RegisterElementTypes()
{
    Ui::ElementFactory::Register(std::string(kCanvasType), Ui::ElementFactory::Factory(&MakeCanvas));
}

void ToolkitGallery::Attach(Ui::Element& documentRoot)
{
    // The first toggle comes after 1000 ms and the next at 2000 ms, so a full on-and-off cycle
    // takes two seconds.
    for (const char* name : {"pulse", "slider"}) {
        Ui::Element* element = documentRoot.Q(name);
        if (!element) continue;
        // The item dies with the element, so capturing it is safe.
        element->Schedule()
            .Execute([element] { element->ToggleClass(kToggledClass); })
            .StartingIn(kTogglePeriodMs)
            .Every(kTogglePeriodMs);
    }
}

} // namespace Casino::Gallery
