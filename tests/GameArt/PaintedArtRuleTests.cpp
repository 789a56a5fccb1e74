// Every element that paints itself follows one rule (Feel/PaintedArt.h): in its shipped
// sheet its border widths stay 0, so the toolkit draws no border of its own over the art, and the
// lines the art draws take their widths from custom properties named for their role. Each case
// is the element as a screen shows it, in the house theme and its shipped sheet, rasterised.
#include "GameArt/ArtTestKit.h"
#include "GameArt/Cards/Dress/ControlGlossElement.h"
#include "GameArt/Cards/Dress/TableOrnamentElement.h"
#include "GameArt/Shared/DrawBallElement.h"
#include "GameArt/Shared/GildedRailElement.h"
#include "GameArt/Shared/SeatFaceElement.h"
#include "GameArt/Table/ChipStackElement.h"
#include "GameArt/Table/FeltArtElement.h"
#include "GameArt/Table/SeatSpotElement.h"
#include "GameArt/Table/TableShoeElement.h"
#include "GameArt/Wheels/HubMachineElement.h"
#include "GameArt/Wheels/PointerBladeElement.h"
#include "GameArt/Wheels/WheelElement.h"
#include "TestNames.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <functional>
#include <memory>
#include <ostream>
#include <string>
#include <string_view>

namespace Casino::Games {
namespace {

using Platform::Ui::Element;
using Testing::RasterWorld;

constexpr Platform::Ui::Vec2 kPanel{200, 160};
// The art's host: where a screen would put the felt, the spot or the button it dresses.
constexpr std::string_view kHostStyle =
    "position: absolute; left: 20px; top: 20px; width: 160px; height: 120px";
// Art that sizes itself from its host's box rather than its sheet.
constexpr std::string_view kSquareArt = "position: absolute; left: 20px; top: 0; width: 120px; height: 120px";
// The class the probe rules below select the art by, three times over so that they outrank every
// rule of the shipped sheets.
constexpr std::string_view kProbeClass = "art-probe";
constexpr std::string_view kProbeSelector = ".art-probe.art-probe.art-probe";
// Fewer differing pixels than this and the art's lines did not show.
constexpr long kLinePixels = 12;

struct ArtCase
{
    std::string_view Name;
    std::string_view Sheet; // shipped, beside the house theme
    // Puts the art on the host as a screen does; returns the art.
    std::function<Element*(Element& host)> Make;
    // Declarations that give the art's own lines another width.
    std::string_view OtherLines;
    const char* Why;
};

void PrintTo(const ArtCase& c, std::ostream* os)
{
    *os << c.Name;
}

Element* Square(Element* art)
{
    art->Style().SetFromText(kSquareArt, "probe");
    return art;
}

Element* RouletteWheel(Element& host)
{
    auto wheel = std::make_shared<Wheels::WheelElement>();
    wheel->AddClass("wheel");
    const auto palette = wheel->BuildPalette({"wheel__ink--red", "wheel__ink--black"});
    Wheels::WheelBand band;
    band.Palette = palette;
    for (int i = 0; i < 12; ++i)
        band.Ink.push_back(i % 2);
    band.Marked = 3;
    wheel->SetBands({band});
    host.Add(wheel);
    return Square(wheel.get());
}

const std::vector<ArtCase>& Cases()
{
    using namespace Table;
    static const std::vector<ArtCase> cases = {
        {"felt", "UI/Feel/Table.css", [](Element& h) { return FeltArtElement::In(&h).get(); },
         "--felt-line-width: 0", "nap lines, seams and the rail's inner highlight"},
        {"shoe", "UI/Feel/Table.css", [](Element& h) { return TableShoeElement::In(&h).get(); },
         "--shoe-line-width: 0", "card lines and the body's outline"},
        {"spot", "UI/Feel/Table.css", [](Element& h) { return SeatSpotElement::In(&h).get(); },
         "--spot-line-width: 0", "the ring (no ring at 0)"},
        {"chips", "UI/Feel/Table.css",
         [](Element& h) {
             auto stack = ChipStackElement::In(&h);
             stack->SetChips(3);
             return static_cast<Element*>(stack.get());
         },
         "--chip-rim-width: 0", "each chip's rim ring"},
        {"ornament", "UI/Feel/Table.css",
         [](Element& h) { return Cards::Dress::TableOrnamentElement::In(&h, false).get(); },
         "--ornament-line-width: 0", "the printed frames and lozenges (nothing at 0)"},
        {"gloss", "UI/Feel/Table.css",
         [](Element& h) { return Cards::Dress::ControlGlossElement::In(&h, false).get(); },
         "--gloss-line-width: 0", "the top and bottom lines of a control's gloss"},
        {"gilded_rail", "UI/Feel/Table.css",
         [](Element& h) { return Shared::GildedRailElement::In(&h).get(); }, "--rail-stroke-width: 0",
         "the patti rail's strokes (nothing at 0)"},
        {"wheel", "UI/Feel/Wheel.css", RouletteWheel,
         "--wheel-separator-width: 0; --wheel-fret-width: 0; --wheel-mark-width: 0",
         "separators and the marked pocket's outline"},
        {"hub", "UI/Feel/Wheel.css",
         [](Element& h) { return Square(Wheels::HubMachineElement::In(&h, "wheel__hub")); },
         "--hub-line-width: 0", "engraved ticks and grooves"},
        {"pointer_blade", "UI/Feel/Wheel.css",
         [](Element& h) {
             auto blade = std::make_shared<Wheels::PointerBladeElement>();
             blade->AddClass("wheel__pointer-blade");
             h.Add(blade);
             return static_cast<Element*>(blade.get());
         },
         "--blade-edge-width: 0", "the blade's lit edge"},
        {"seat_face", "UI/Feel/Seats.css",
         [](Element& h) {
             auto face = std::make_shared<Shared::SeatFaceElement>();
             face->SetOccupant(Shared::SeatOccupant::Bot);
             h.Add(face);
             return static_cast<Element*>(face.get());
         },
         "--seat-stem-width: 8px", "the robot's antenna stem (its least width otherwise)"},
        {"draw_ball", "UI/Feel/Balls.css",
         [](Element& h) {
             auto ball = std::make_shared<Shared::DrawBallElement>();
             ball->SetFace(Shared::DrawBallFace::Ball);
             h.Add(ball);
             return static_cast<Element*>(ball.get());
         },
         "--ball-line-width: 6px", "rims and number disc (a 24th of the box unset)"},
    };
    return cases;
}

// The art of one case on its host in a fresh world, with a probe sheet after the shipped ones.
struct ArtScene
{
    ArtScene(const ArtCase& c, std::string_view probeRule)
        : world({c.Sheet}, kPanel, probeRule.empty() ? std::string() : std::string(probeRule))
    {
        host->Style().SetFromText(kHostStyle, "probe");
        world.panel->Root().Add(host);
        art = c.Make(*host);
        if (art) art->AddClass(kProbeClass);
    }

    RasterWorld world;
    std::shared_ptr<Element> host = std::make_shared<Element>();
    Element* art = nullptr;
};

std::string Rule(std::string_view declarations)
{
    return std::string(kProbeSelector) + " { " + std::string(declarations) + "; }";
}

long DifferingPixels(const Platform::Paint::Surface& a, const Platform::Paint::Surface& b)
{
    long differing = 0;
    for (int y = 0; y < a.Height(); ++y)
        for (int x = 0; x < a.Width(); ++x)
            differing += a.PixelAt(x, y) != b.PixelAt(x, y) ? 1 : 0;
    return differing;
}

long PaintedPixels(const Platform::Paint::Surface& surface)
{
    long painted = 0;
    for (int y = 0; y < surface.Height(); ++y)
        for (int x = 0; x < surface.Width(); ++x)
            painted += (surface.PixelAt(x, y) >> 24) != 0 ? 1 : 0;
    return painted;
}

class PaintedArtRule : public ::testing::TestWithParam<ArtCase>
{
};

// The shipped sheet gives the art no border width, and the rendered art is pixel for pixel what
// it is with every border width forced to 0: the toolkit draws nothing of its own over it.
TEST_P(PaintedArtRule, TheToolkitDrawsNoBorderOverTheArt)
{
    const ArtCase& c = GetParam();
    ArtScene shipped(c, {});
    ASSERT_TRUE(shipped.world.missing.empty()) << "missing " << shipped.world.missing;
    ASSERT_NE(shipped.art, nullptr);
    const Platform::Paint::Surface& asShipped = shipped.world.Render();
    ASSERT_GT(shipped.art->Layout().Width, 0.0f) << c.Why;
    ASSERT_GT(PaintedPixels(asShipped), kLinePixels) << "the art draws nothing";

    const auto style = shipped.art->Resolved();
    EXPECT_EQ(style.BorderTopWidth(), 0.0f);
    EXPECT_EQ(style.BorderRightWidth(), 0.0f);
    EXPECT_EQ(style.BorderBottomWidth(), 0.0f);
    EXPECT_EQ(style.BorderLeftWidth(), 0.0f);

    ArtScene unbordered(c, Rule("border-width: 0"));
    const Platform::Paint::Surface& bare = unbordered.world.Render();
    EXPECT_EQ(DifferingPixels(asShipped, bare), 0) << "pixels the toolkit's border changed";
}

// The art still draws its own lines, at the width its role's custom property gives: another
// width there changes the picture.
TEST_P(PaintedArtRule, TheArtsOwnLinesFollowTheirRoleProperty)
{
    const ArtCase& c = GetParam();
    ArtScene shipped(c, {});
    ASSERT_TRUE(shipped.world.missing.empty()) << "missing " << shipped.world.missing;
    ASSERT_NE(shipped.art, nullptr);
    const Platform::Paint::Surface& asShipped = shipped.world.Render();

    ArtScene other(c, Rule(c.OtherLines));
    const Platform::Paint::Surface& otherLines = other.world.Render();
    EXPECT_GE(DifferingPixels(asShipped, otherLines), kLinePixels)
        << c.Why << " did not change with " << c.OtherLines;
}

INSTANTIATE_TEST_SUITE_P(Elements, PaintedArtRule, ::testing::ValuesIn(Cases()),
                         TestNames::From(&ArtCase::Name));

} // namespace
} // namespace Casino::Games
