#pragma once

#include <string_view>

namespace Platform::Ui {
class Element;
}

namespace Casino::Gallery {

// The showcase pages opened with --document: the toolkit gallery and the presentation kit's
// pages. What they need beyond their XML and CSS is set up here.
class GalleryPages
{
public:
    GalleryPages() = delete;

    // Element types the gallery documents name; before any of them is instantiated.
    static void RegisterElementTypes();
    // Starts the live parts of a shown document: the toolkit gallery's class toggles, and the
    // art built in code when the path is one of the presentation kit's pages. Sections the document
    // lacks are skipped, so any document may pass through here.
    static void BuildLiveParts(Platform::Ui::Element& documentRoot, std::string_view documentPath);
};

} // namespace Casino::Gallery
