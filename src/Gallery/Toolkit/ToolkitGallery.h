#pragma once

#include "Platform/Ui/Tree/MeshGenerationContext.h"

#include <cstdint>
#include <string_view>

namespace Platform::Ui {
class Element;
}

namespace Casino::Gallery {

namespace Ui = Platform::Ui;

// The gallery document's live parts: a registered element type, "GalleryCanvas", whose
// painter="shapes|mesh|wheel" attribute picks what it paints, and the elements whose class
// toggles every second to show transitions. The rest of the gallery is plain XML and CSS.
class ToolkitGallery
{
public:
    static constexpr std::string_view kDocumentPath = "UI/Gallery/Gallery";
    static constexpr std::string_view kCanvasType = "GalleryCanvas";
    static constexpr std::string_view kToggledClass = "on";
    static constexpr int64_t kTogglePeriodMs = 1000;

    // Registers the canvas type with the element factory (again is harmless).
    static void RegisterElementTypes();
    // Starts the class toggles under an instantiated document; missing parts are skipped.
    static void Attach(Ui::Element& documentRoot);

    // The painters, public so tests and the benchmark can record them.
    static void PaintShapes(Ui::MeshGenerationContext& context);
    static void PaintMesh(Ui::MeshGenerationContext& context);
    static void PaintWheel(Ui::MeshGenerationContext& context);
};

} // namespace Casino::Gallery
