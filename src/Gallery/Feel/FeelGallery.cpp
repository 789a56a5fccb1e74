/*
 * Maps section root names to builder functions in one fixed table and runs the builders whose
 * roots exist in the given tree. Sections and BuildAll read the same table, so a row added there
 * reaches both. The class put on a filled root is the only record of what has been done, which
 * lets BuildAll be called again on the same tree.
 */
#include "Gallery/Feel/FeelGallery.h"

#include "Gallery/Feel/GalleryCards.h"
#include "Gallery/Feel/GalleryCoins.h"
#include "Gallery/Feel/GalleryDepth.h"
#include "Gallery/Feel/GalleryDrawPlate.h"
#include "Gallery/Feel/GalleryDress.h"
#include "Gallery/Feel/GalleryGameDress.h"
#include "Gallery/Feel/GalleryMotion.h"
#include "Gallery/Feel/GallerySeats.h"
#include "Gallery/Feel/GalleryTable.h"
#include "Gallery/Feel/GalleryWheel.h"
#include "Gallery/Feel/GalleryWheelMarks.h"
#include "Platform/Ui/Tree/Element.h"

#include <array>

namespace Casino::Gallery {

namespace {

constexpr std::array kSections{
    GallerySection{"gallery-motion", &BuildMotion},
    GallerySection{"gallery-cards", &BuildCards},
    GallerySection{"gallery-depth", &BuildDepth},
    GallerySection{"gallery-dress", &BuildDress},
    GallerySection{"gallery-table", &BuildTable},
    GallerySection{"gallery-wheels", &BuildWheel},
    GallerySection{"gallery-seats", &BuildSeats},
    GallerySection{"gallery-coins", &BuildCoins},
    GallerySection{"gallery-wheel-marks", &BuildWheelMarks},
    GallerySection{"gallery-draw-plate", &BuildDrawPlate},
    GallerySection{"gallery-game-dress", &BuildGameDress},
};

} // namespace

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
        // Marked before the builder runs, so the root counts as filled even if the builder finds
        // none of its parts.
        host->AddClass(kBuiltClass);
        section.Build(*host);
        ++built;
    }
    return built;
}

bool IsGalleryDocument(std::string_view documentPath)
{
    // The folder alone is not a page: "UI/FeelGallery/" gives false, "UI/FeelGallery/Coins.xml"
    // gives true.
    return documentPath.starts_with(kGalleryFolder) && documentPath.size() > kGalleryFolder.size();
}

} // namespace Casino::Gallery
