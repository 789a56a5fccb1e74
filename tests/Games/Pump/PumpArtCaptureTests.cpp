// The Pump art as a player sees it, composed in a small test page over the house's dark room:
// four stages, each a stacked ladder beside the balloon (waiting, pumping at the gold tier,
// cashed out at the violet tier, bursting), and a wide ladder disclosing a burst. Rendered with
// the Cairo painter at the window's size and at 720 x 1280 and compared with committed
// references; CASINO_UPDATE_REFERENCE=1 rewrites them (look at them before committing).

#include "Feel/Motion/MultiplierHeat.h"
#include "Gallery/Feel/GalleryScreenKit.h"
#include "Games/Pump/PumpBalloonElement.h"
#include "Games/Pump/PumpLadderElement.h"
#include "Platform/Host/Resources.h"
#include "Platform/Paint/ReferenceImage.h"
#include "Platform/Ui/Documents/UiDocument.h"
#include "Platform/Ui/Tree/PaintedElement.h"
#include "TestNames.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Casino::Games::Pump {
namespace {

using Client::Feel::HeatTier;
using Client::Feel::MultiplierHeat;
using Gallery::ScreenKit::Screen;
using Platform::Ui::Color;
using Platform::Ui::Element;
using WindowSize = Platform::Testing::CaptureSize;

constexpr int64_t kFrameMs = 16;
// Past the sheet's slowest colour transition (420 ms).
constexpr int64_t kSettledMs = 600;
constexpr int kMaxPumps = 12;

// A twelve-rung ladder of a one-in-ten balloon: each pump pays about 1.1 times the last.
std::vector<double> Rungs()
{
    std::vector<double> rungs;
    double m = 1.07;
    for (int i = 0; i < kMaxPumps; ++i) {
        rungs.push_back(m);
        m *= 1.1 + 0.012 * i;
    }
    return rungs;
}

std::vector<bool> BurstOn(int pump)
{
    std::vector<bool> board(kMaxPumps, false);
    board[static_cast<std::size_t>(pump - 1)] = true;
    return board;
}

struct StageShot
{
    const char* Title;
    PumpArtPhase Phase;
    int Pumps;
    HeatTier Tier;
    float Strain;
    float Burst;
    int BurstOn; // the disclosed burst pump, 0 while the bet is open
};

constexpr std::array<StageShot, 4> kStages{
    StageShot{"READY", PumpArtPhase::Idle, 0, HeatTier::Low, 0, 0, 0},
    StageShot{"PUMPING", PumpArtPhase::Straining, 6, HeatTier::High, 0.7f, 0, 0},
    StageShot{"CASHED OUT", PumpArtPhase::Held, 10, HeatTier::Max, 0, 0, 11},
    StageShot{"BURST", PumpArtPhase::Burst, 4, HeatTier::Low, 0, 0.035f, 5},
};

struct CaptureCase
{
    std::string_view Why;
    WindowSize Size;
};

std::filesystem::path ReferenceDir()
{
    return std::filesystem::path(__FILE__).parent_path() / "reference";
}

// The page: the house's sheets and the art's own, four stage cards in two rows and a wide ladder
// card under them. Each card clips the balloon's room glow (2.15 radii) and lays its ladder after
// the balloon, so the glow tints the room but not the bars.
std::string Page(const WindowSize& size)
{
    std::string rows;
    for (std::size_t row = 0; row < 2; ++row) {
        rows += R"(<VisualElement style="flex-grow: 1; flex-direction: row; margin-bottom: 12px">)";
        for (std::size_t col = 0; col < 2; ++col) {
            const std::size_t i = row * 2 + col;
            const std::string n = std::to_string(i);
            rows +=
                R"(<VisualElement name="card-)" + n +
                R"(" style="flex-grow: 1; flex-basis: 0; padding: 12px; border-radius: 20px; overflow: hidden; background-color: #121a29; border-width: 1px; border-color: #213050)" +
                (col == 0 ? "; margin-right: 12px" : "") + R"(">
      <Label text=")" +
                std::string(kStages[i].Title) +
                R"(" style="font-size: 13px; color: #a7b0c3; font-weight: bold; margin-bottom: 6px"/>
      <VisualElement style="flex-grow: 1; flex-direction: row-reverse">
        <VisualElement style="flex-grow: 1"><VisualElement name="balloon-)" +
                n + R"(" class="pm-balloon"/></VisualElement>
        <VisualElement style="width: 22%; margin-right: 8px"><VisualElement name="ladder-)" +
                n + R"(" class="pm-ladder"/></VisualElement>
      </VisualElement>
    </VisualElement>)";
        }
        rows += "</VisualElement>";
    }
    return R"(<UI>
  <Style src="UI/Theme/Theme.css"/>
  <Style src="UI/Feel/Celebration.css"/>
  <Style src="UI/Pump/PumpArt.css"/>
  <VisualElement name="page" class="theme-root" style="width: )" +
           std::to_string(size.Width) + "px; height: " + std::to_string(size.Height) +
           R"(px; padding: 16px; background-color: #070a11">)" + rows + R"(
    <VisualElement name="card-wide" style="height: 12%; padding: 14px; border-radius: 20px; background-color: #121a29; border-width: 1px; border-color: #213050">
      <VisualElement style="flex-grow: 1"><VisualElement name="ladder-wide" class="pm-ladder"/></VisualElement>
    </VisualElement>
  </VisualElement>
</UI>)";
}

// Puts a new art element of type T in the placeholder's place with its classes, as the screen
// mounts its art, filling the placeholder's parent.
template <typename T> std::shared_ptr<T> Mount(Element& placeholder)
{
    auto art = std::make_shared<T>();
    for (const auto& name : placeholder.Classes())
        art->AddClass(name);
    Platform::Ui::PaintedElement::FillParent(art->Style());
    Element* parent = placeholder.Parent();
    parent->Insert(static_cast<std::size_t>(parent->IndexOf(placeholder)), art);
    placeholder.RemoveFromHierarchy();
    return art;
}

class PumpArtCapture : public ::testing::TestWithParam<CaptureCase>
{
};

TEST_P(PumpArtCapture, LooksAsItsReference)
{
    const CaptureCase& row = GetParam();
    ASSERT_TRUE(Platform::Host::Resources::Root()) << "no assets folder";
    Screen screen(row.Size.Width, row.Size.Height);
    const Gallery::ScreenKit::FailOnLog quiet;
    Platform::Ui::UiDocument::ClearCache();
    const auto document = Platform::Ui::UiDocument::Parse(Page(row.Size), "PumpArtPage.xml",
                                                          Platform::Host::Resources::TextResolver());
    ASSERT_TRUE(document);
    document->Instantiate(screen.Root());

    const std::vector<double> rungs = Rungs();
    std::array<std::shared_ptr<PumpBalloonElement>, kStages.size()> balloons;
    std::array<std::shared_ptr<PumpLadderElement>, kStages.size()> ladders;
    for (std::size_t i = 0; i < kStages.size(); ++i) {
        const StageShot& stage = kStages[i];
        Element* balloonSpot = screen.Root().Q("balloon-" + std::to_string(i));
        Element* ladderSpot = screen.Root().Q("ladder-" + std::to_string(i));
        ASSERT_NE(balloonSpot, nullptr);
        ASSERT_NE(ladderSpot, nullptr);
        balloons[i] = Mount<PumpBalloonElement>(*balloonSpot);
        ladders[i] = Mount<PumpLadderElement>(*ladderSpot);
        // As the screen paints a bet: fill on the square root of pumps over the ladder's length.
        auto& balloon = *balloons[i];
        MultiplierHeat::ApplyTier(&balloon, stage.Tier);
        balloon.SetFill(std::sqrt(static_cast<float>(stage.Pumps) / kMaxPumps));
        balloon.SetSeed(stage.Phase == PumpArtPhase::Burst ? stage.BurstOn : 0);
        balloon.SetPhase(stage.Phase);
        balloon.SetStrain(stage.Strain);
        balloon.SetBurstProgress(stage.Burst);
        auto& ladder = *ladders[i];
        ladder.SetLadder(rungs);
        ladder.SetStep(stage.Pumps);
        ladder.SetOpen(stage.BurstOn == 0);
        ladder.SetDisclosure(stage.BurstOn > 0 ? std::optional(BurstOn(stage.BurstOn)) : std::nullopt,
                             stage.BurstOn > 0);
    }
    Element* wideSpot = screen.Root().Q("ladder-wide");
    ASSERT_NE(wideSpot, nullptr);
    auto wide = Mount<PumpLadderElement>(*wideSpot);
    wide->SetLadder(rungs);
    wide->SetStep(4);
    wide->SetDisclosure(BurstOn(5), true);

    for (int64_t ms = 0; ms <= kSettledMs; ms += kFrameMs)
        screen.UpdateAt(ms);
    const Platform::Paint::Surface& shot = screen.Render();

    // What must hold whatever the pixels.
    const auto luma = [](const Color& c) { return 0.2126f * c.R + 0.7152f * c.G + 0.0722f * c.B; };
    for (std::size_t i = 0; i < kStages.size(); ++i) {
        const auto box = balloons[i]->WorldBound();
        ASSERT_GT(box.Width, 100.0f) << "stage " << i;
        ASSERT_GT(box.Height, 150.0f) << "stage " << i;
        EXPECT_EQ(ladders[i]->SlotCount(), kMaxPumps);
        const Color corner = screen.At(*balloons[i], 0.02f, 0.02f);
        const Color nozzle = screen.At(*balloons[i], 0.5f, 0.985f);
        EXPECT_GT(luma(nozzle), luma(corner) + 0.2f)
            << "stage " << i << ": the chrome nozzle stands out " << Gallery::ScreenKit::Describe(nozzle);
        if (kStages[i].Phase != PumpArtPhase::Burst) {
            // Just left of the middle, clear of the highlight: the skin itself.
            const Color body = screen.At(*balloons[i], 0.5f, 0.43f);
            EXPECT_GT(std::max(body.R, body.B), body.G + 0.25f)
                << "stage " << i << ": a saturated balloon " << Gallery::ScreenKit::Describe(body);
        }
    }
    EXPECT_TRUE(ladders[3]->HasDisclosure());
    EXPECT_EQ(wide->DisclosedBurstAt(), 5);

    const std::string file = "pump-art-" + std::string(row.Size.Tag) + ".png";
    screen.Save(file);
    Platform::Testing::CheckAgainstReference(shot, ReferenceDir() / file);
}

INSTANTIATE_TEST_SUITE_P(Cases, PumpArtCapture,
                         ::testing::Values(CaptureCase{"phone", Platform::Testing::kPhone},
                                           CaptureCase{"tall", Platform::Testing::kTall}),
                         TestNames::From(&CaptureCase::Why));

} // namespace
} // namespace Casino::Games::Pump
