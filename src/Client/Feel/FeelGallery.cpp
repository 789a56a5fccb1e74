/*
 * Fills the gallery's host elements from one table that pairs a root name with a builder. BuildAll
 * looks up each name under the given root and runs its builder on the element found, while
 * Sections hands out the same table for reading.
 */
#include "Client/Feel/FeelGallery.h"

#include "Client/Feel/GalleryCards.h"
#include "Client/Feel/GalleryDepth.h"
#include "Client/Feel/GalleryDress.h"
#include "Client/Feel/GalleryMotion.h"
#include "Games/Shared/GallerySeats.h"
#include "Games/Shared/GalleryTable.h"
#include "Games/Wheels/GalleryWheel.h"
#include "Platform/Ui/Tree/Element.h"

#include <array>

namespace Casino::Client::Feel::Gallery {

namespace {

namespace Shared = Casino::Games::Shared::Gallery;
namespace Wheels = Casino::Games::Wheels::Gallery;

constexpr std::array kSections{
    GallerySection{"gallery-motion", &BuildMotion},
    GallerySection{"gallery-cards", &BuildCards},
    GallerySection{"gallery-depth", &BuildDepth},
    GallerySection{"gallery-dress", &BuildDress},
    GallerySection{"gallery-table", &Shared::BuildTable},
    GallerySection{"gallery-wheels", &Wheels::BuildWheel},
    GallerySection{"gallery-seats", &Shared::BuildSeats},
};

}  // namespace

std::span<const GallerySection> Sections()
{
    return kSections;
}

int BuildAll(Platform::Ui::Element& root)
{
    int built = 0;
    for (const GallerySection& section : kSections) {
        Platform::Ui::Element* host = root.Q(section.RootName);
        if (host == nullptr || host->HasClass(kBuiltClass)) continue;
        // Marking the host before Build makes a repeated call skip it instead of filling it twice;
        // built counts only the hosts filled by this call.
        host->AddClass(kBuiltClass);
        section.Build(*host);
        ++built;
    }
    return built;
}

bool IsGalleryDocument(std::string_view documentPath)
{
    // The size test rejects the bare folder prefix, which names no document.
    return documentPath.starts_with(kGalleryFolder) && documentPath.size() > kGalleryFolder.size();
}

}  // namespace Casino::Client::Feel::Gallery
