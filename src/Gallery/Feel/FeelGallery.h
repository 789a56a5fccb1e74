#pragma once

#include <span>
#include <string_view>

namespace Platform::Ui {
class Element;
}

namespace Casino::Gallery {

// One section of the presentation-kit gallery: the name of its root element in its layout
// document and the function that fills it with the art that needs code.
struct GallerySection
{
    std::string_view RootName;
    void (*Build)(Platform::Ui::Element& section);
};

// The gallery's documents live here; a document path under it is a gallery page.
inline constexpr std::string_view kGalleryFolder = "UI/FeelGallery/";
// Marks a section root once it has been filled, so a second BuildAll never doubles its art.
inline constexpr std::string_view kBuiltClass = "feel-gallery--built";

// Every section, in gallery order.
[[nodiscard]] std::span<const GallerySection> Sections();

// Fills every section found under root (by its root name) that is not filled yet; sections
// the document lacks are skipped. Returns how many were filled by this call.
int BuildAll(Platform::Ui::Element& root);

// Whether a layout document path (as given to --document) is one of the gallery's pages.
[[nodiscard]] bool IsGalleryDocument(std::string_view documentPath);

} // namespace Casino::Gallery
