/*
 * Forwards the gallery's set-up calls to ToolkitGallery, and also runs BuildAll when
 * IsGalleryDocument accepts the document's path; BuildAll's result is ignored.
 */
#include "Gallery/GalleryPages.h"

#include "Gallery/Feel/FeelGallery.h"
#include "Gallery/Toolkit/ToolkitGallery.h"

namespace Casino::Gallery {

void GalleryPages::RegisterElementTypes()
{
    ToolkitGallery::RegisterElementTypes();
}

void GalleryPages::BuildLiveParts(Platform::Ui::Element& documentRoot, std::string_view documentPath)
{
    ToolkitGallery::Attach(documentRoot);
    if (IsGalleryDocument(documentPath)) (void)BuildAll(documentRoot);
}

} // namespace Casino::Gallery
