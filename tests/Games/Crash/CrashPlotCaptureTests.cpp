// The crash plot as a player sees it, composed in a small test panel: three bezelled stages over
// the house's dark room, a curve in flight at about 1.5x, one at about 20x with the plane riding
// its head, and one crashed with its fracture mark. Rendered with the Cairo painter at the window's
// size and at 720 x 1280 and compared with committed references; CASINO_UPDATE_REFERENCE=1
// rewrites them (look at them before committing).

#include "Feel/Motion/MultiplierHeat.h"
#include "Gallery/Feel/GalleryScreenKit.h"
#include "Games/Crash/CrashCabinetElement.h"
#include "Games/Crash/CrashCurve.h"
#include "Games/Crash/CrashCurveElement.h"
#include "Games/Crash/CrashPlaneElement.h"
#include "Games/Crash/CrashSkyElement.h"
#include "Platform/Host/Resources.h"
#include "Platform/Paint/ReferenceImage.h"
#include "Platform/Ui/Documents/UiDocument.h"
#include "TestNames.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

namespace Casino::Games::Crash {
namespace {

using Client::Feel::HeatTier;
using Client::Feel::MultiplierHeat;
using Gallery::ScreenKit::Screen;
using Platform::Decimal;
using Platform::Ui::Color;
using Platform::Ui::Element;
using Platform::Ui::Vec2;
using WindowSize = Platform::Testing::CaptureSize;

constexpr int64_t kFrameMs = 16;
// Past the sheet's slowest colour transition (420 ms).
constexpr int64_t kSettledMs = 600;
constexpr double kDegreesPerRadian = 57.29578;
constexpr double kHeadingBaselineMs = 400;

struct StageShot
{
    const char* Shown; // the shown multiplier
    bool Crashed;
};
// In flight at about 1.5x (still the low tier), in flight at about 20x (the top tier), crashed.
constexpr std::array<StageShot, 3> kStages{StageShot{"1.48", false}, StageShot{"20.40", false},
                                           StageShot{"3.27", true}};

struct CaptureCase
{
    std::string_view Why;
    WindowSize Size;
};

std::filesystem::path ReferenceDir()
{
    return std::filesystem::path(__FILE__).parent_path() / "reference";
}

// The page: the house's sheets, and three cabinets stacked on the dark room, each padded round its
// plot as the crash screen's cabinet is, with a readout in the plot's top-left corner.
std::string Page(const WindowSize& size)
{
    std::string stages;
    for (std::size_t i = 0; i < kStages.size(); ++i) {
        const std::string n = std::to_string(i);
        stages +=
            R"(<VisualElement name="cabinet-)" + n +
            R"(" style="flex-grow: 1; margin-bottom: 14px; padding: 14px; border-radius: 22px; overflow: hidden">
      <VisualElement name="plot-)" +
            n + R"(" style="flex-grow: 1">
        <Label name="readout-)" +
            n + R"(" text=")" + std::string(kStages[i].Shown) +
            R"(×" style="position: absolute; left: 16px; top: 12px; font-size: 30px; font-weight: bold)" +
            (kStages[i].Crashed ? "; color: #ef5560" : "") + R"("/>
      </VisualElement>
    </VisualElement>)";
    }
    return R"(<UI>
  <Style src="UI/Theme/Theme.css"/>
  <Style src="UI/Feel/Celebration.css"/>
  <Style src="UI/Crash/Crash.css"/>
  <VisualElement name="page" class="theme-root" style="width: )" +
           std::to_string(size.Width) + "px; height: " + std::to_string(size.Height) +
           R"(px; padding: 18px; padding-bottom: 4px; background-color: #070a11">)" + stages + R"(
  </VisualElement>
</UI>)";
}

// One stage's art as the crash screen builds it (bezel first in the cabinet; sky, curve and plane
// over the plot) and drives it (a push per 16 ms tick, the plane posed on the head, the heat tier's
// class on every part, the landing at the crash).
struct Stage
{
    std::shared_ptr<CrashCabinetElement> Bezel = std::make_shared<CrashCabinetElement>();
    std::shared_ptr<CrashSkyElement> Sky = std::make_shared<CrashSkyElement>();
    std::shared_ptr<CrashCurveElement> Curve = std::make_shared<CrashCurveElement>();
    std::shared_ptr<CrashPlaneElement> Plane = std::make_shared<CrashPlaneElement>();
    Element* Readout = nullptr;

    void Build(Element& cabinet, Element& plot, HeatTier tier, bool crashed)
    {
        Bezel->AddClass("crash__bezel");
        Sky->AddClass("crash__sky");
        Curve->AddClass("crash__curve");
        Plane->AddClass("crash__plane");
        cabinet.Insert(0, Bezel);
        plot.Insert(0, Sky);
        plot.Insert(1, Curve);
        plot.Add(Plane);
        for (Element* part : {static_cast<Element*>(Bezel.get()), static_cast<Element*>(Sky.get()),
                              static_cast<Element*>(Curve.get()), static_cast<Element*>(Plane.get())})
            MultiplierHeat::ApplyTier(part, tier);
        if (crashed) {
            Curve->AddClass("is-busted");
            Sky->AddClass("is-busted");
            Bezel->AddClass("is-busted");
        }
    }

    void Fly(const Decimal& shown, bool crashed)
    {
        const double endMs = CrashCurve::MillisecondsToReach(shown);
        for (double ms = kFrameMs; ms < endMs + kFrameMs; ms += kFrameMs) {
            const double t = std::min(ms, endMs);
            Curve->Push(static_cast<float>(t), CrashCurve::MultiplierAt(t).ToDouble());
        }
        if (crashed) {
            Curve->LandOn(static_cast<float>(endMs), shown.ToDouble());
            return;
        }
        // The heading along the curve over the last stretch: the head itself climbs in hundredth
        // steps, so one tick's move would tilt the plane between level and steep.
        const auto box = Curve->ContentRect();
        const double fromMs = endMs - kHeadingBaselineMs;
        const Vec2 head = Curve->HeadPosition();
        const float dx = head.X - Curve->ProjectX(static_cast<float>(fromMs), box.Width);
        const float dy = head.Y - Curve->ProjectY(CrashCurve::ContinuousMultiplierAt(fromMs), box.Height);
        Plane->SetPose(head, static_cast<float>(std::atan2(dy, dx) * kDegreesPerRadian));
        Plane->Show();
    }
};

class CrashPlotCapture : public ::testing::TestWithParam<CaptureCase>
{
};

TEST_P(CrashPlotCapture, LooksAsItsReference)
{
    const CaptureCase& row = GetParam();
    ASSERT_TRUE(Platform::Host::Resources::Root()) << "no assets folder";
    Screen screen(row.Size.Width, row.Size.Height);
    const Gallery::ScreenKit::FailOnLog quiet;
    Platform::Ui::UiDocument::ClearCache();
    const auto document = Platform::Ui::UiDocument::Parse(Page(row.Size), "CrashPlotPage.xml",
                                                          Platform::Host::Resources::TextResolver());
    ASSERT_TRUE(document);
    document->Instantiate(screen.Root());

    std::array<Stage, kStages.size()> stages;
    for (std::size_t i = 0; i < kStages.size(); ++i) {
        Element* cabinet = screen.Root().Q("cabinet-" + std::to_string(i));
        Element* plot = screen.Root().Q("plot-" + std::to_string(i));
        ASSERT_NE(cabinet, nullptr);
        ASSERT_NE(plot, nullptr);
        const Decimal shown = Decimal::Parse(kStages[i].Shown);
        stages[i].Build(*cabinet, *plot, MultiplierHeat::TierOf(shown), kStages[i].Crashed);
        stages[i].Readout = screen.Root().Q("readout-" + std::to_string(i));
        ASSERT_NE(stages[i].Readout, nullptr);
        if (!kStages[i].Crashed) {
            MultiplierHeat::ApplyTier(stages[i].Readout, MultiplierHeat::TierOf(shown));
            stages[i].Readout->AddClass("mult");
        }
        stages[i].Readout->BringToFront();
    }
    // Lay out first: the head's position needs the plot's size.
    for (int64_t ms = 0; ms <= 3 * kFrameMs; ms += kFrameMs)
        screen.UpdateAt(ms);
    for (std::size_t i = 0; i < kStages.size(); ++i)
        stages[i].Fly(Decimal::Parse(kStages[i].Shown), kStages[i].Crashed);
    for (int64_t ms = 4 * kFrameMs; ms <= kSettledMs; ms += kFrameMs)
        screen.UpdateAt(ms);
    const Platform::Paint::Surface& shot = screen.Render();

    // What must hold whatever the pixels.
    for (std::size_t i = 0; i < kStages.size(); ++i) {
        const Stage& stage = stages[i];
        const auto plot = stage.Curve->WorldBound();
        ASSERT_GT(plot.Width, 200.0f) << "stage " << i;
        ASSERT_GT(plot.Height, 150.0f) << "stage " << i;
        EXPECT_LE(stage.Readout->WorldBound().Right(), plot.Right()) << "the readout fits its plot";
        const Vec2 head = stage.Curve->HeadPosition();
        const Vec2 onScreen{plot.X + head.X, plot.Y + head.Y};
        EXPECT_GT(head.Y, 0.0f) << "the head stays under the top edge";
        const Color atHead = screen.At(onScreen);
        const Color sky = screen.At(Vec2{plot.X + plot.Width * 0.9f, plot.Y + 4});
        const auto luma = [](const Color& c) { return 0.2126f * c.R + 0.7152f * c.G + 0.0722f * c.B; };
        EXPECT_GT(luma(atHead), luma(sky) + 0.3f)
            << "stage " << i << ": the head glows against the sky " << Gallery::ScreenKit::Describe(atHead);
        if (kStages[i].Crashed) {
            EXPECT_FALSE(stage.Plane->Flying()) << "the plane is gone at the bust";
            EXPECT_GT(atHead.R, atHead.G + 0.2f)
                << "the fracture is red " << Gallery::ScreenKit::Describe(atHead);
            // The crack ends 4.1 head radii right of the head (3.2 below it).
            const float r = stage.Curve->Resolved().BorderTopLeftRadius();
            EXPECT_LE(head.X + 4.1f * r, stage.Curve->ContentRect().Width)
                << "the fracture stays off the bezel";
        } else {
            EXPECT_TRUE(stage.Plane->Flying());
        }
    }

    const std::string file = "crash-plot-" + std::string(row.Size.Tag) + ".png";
    screen.Save(file);
    Platform::Testing::CheckAgainstReference(shot, ReferenceDir() / file);
}

INSTANTIATE_TEST_SUITE_P(Cases, CrashPlotCapture,
                         ::testing::Values(CaptureCase{"phone", Platform::Testing::kPhone},
                                           CaptureCase{"tall", Platform::Testing::kTall}),
                         TestNames::From(&CaptureCase::Why));

} // namespace
} // namespace Casino::Games::Crash
