#include "Gallery/Feel/GalleryWheel.h"

#include "Games/Wheels/ControlGloss.h"
#include "Games/Wheels/HubMachineElement.h"
#include "Games/Wheels/PointerBladeElement.h"
#include "Games/Wheels/WheelElement.h"
#include "Platform/Async/ManualClock.h"
#include "Platform/Core/Log.h"
#include "Platform/Host/Resources.h"
#include "Platform/Paint/PanelRenderer.h"
#include "Platform/Paint/PangoTextMeasurer.h"
#include "Platform/Paint/Surface.h"
#include "Platform/Ui/Controls/Button.h"
#include "Platform/Ui/Documents/UiDocument.h"
#include "Platform/Ui/Documents/UiSystem.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <iostream>

namespace Casino::Games::Wheels {
namespace {

using Platform::Ui::Color;

constexpr float kTolerance = 0.08f; // anti-aliasing and premultiplied rounding
constexpr int kWidth = 720;
constexpr int kHeight = 560;
constexpr int64_t kFrameMs = 16;
const Color kWheelBlack = Color::Rgba8(0x15, 0x17, 0x1d);
const Color kChromeLit = Color::Rgba8(0xf6, 0xf8, 0xfb);

bool Near(const Color& a, const Color& b)
{
    return std::fabs(a.R - b.R) <= kTolerance && std::fabs(a.G - b.G) <= kTolerance &&
           std::fabs(a.B - b.B) <= kTolerance;
}

std::string Describe(const Color& c)
{
    return "rgb(" + std::to_string(int(c.R * 255)) + ", " + std::to_string(int(c.G * 255)) + ", " +
           std::to_string(int(c.B * 255)) + ")";
}

constexpr std::string_view kPage = R"(<UI>
  <Style src="UI/Theme/Theme.css"/>
  <VisualElement name="page" style="width: 720px; height: 560px; padding: 20px; background-color: #070a11">
    <Template src="UI/FeelGallery/Wheel" name="section"/>
  </VisualElement>
</UI>)";

// The wheel gallery section in the house theme, stepped on a manual clock and rendered.
class WheelGallery : public ::testing::Test
{
protected:
    void SetUp() override
    {
        Platform::Clock::SetCurrent(&_clock);
        ASSERT_TRUE(Platform::Host::Resources::Root()) << "no assets folder";
        Platform::Ui::UiDocument::ClearCache();
        _panel = _ui.CreatePanel();
        _panel->SetSize({kWidth, kHeight});
        Platform::LogCapture log;
        const auto document = Platform::Ui::UiDocument::Parse(kPage, "wheel-gallery.xml",
                                                              Platform::Host::Resources::TextResolver());
        ASSERT_TRUE(document);
        document->Instantiate(_panel->Root());
        _section = _panel->Root().Q("gallery-wheels");
        ASSERT_NE(_section, nullptr);
        Gallery::BuildWheel(*_section);
        for (int i = 0; i < 30; ++i)
            Frame();
        for (const auto& line : log.Lines())
            ADD_FAILURE() << "logged while loading: " << line.Text;
    }
    void TearDown() override { Platform::Clock::SetCurrent(nullptr); }

    void Frame()
    {
        _clock.Advance(kFrameMs);
        _ui.Update(_clock.ElapsedMs());
        _renderer.Render(_ui.PanelsInDrawOrder(), _surface, 1);
    }
    void Save(std::string_view name)
    {
        const auto path = std::filesystem::path(::testing::TempDir()) / name;
        EXPECT_TRUE(_surface.WritePng(path.string()));
        std::cout << "wheel gallery: " << path.string() << "\n";
    }
    WheelElement* WheelIn(std::string_view stage) { return _panel->Root().Q(stage)->Q<WheelElement>(); }
    // The stage's centre plus a point at radius ratio x R straight above it.
    Color Above(std::string_view stage, float ratio)
    {
        const auto box = _panel->Root().Q(stage)->WorldBound();
        const float r = std::min(box.Width, box.Height) / 2;
        return _surface.ColorAt(static_cast<int>(box.X + box.Width / 2),
                                static_cast<int>(box.Y + box.Height / 2 - ratio * r));
    }

    Platform::ManualClock _clock;
    std::shared_ptr<Platform::Paint::PangoTextMeasurer> _text =
        std::make_shared<Platform::Paint::PangoTextMeasurer>();
    Platform::Ui::UiSystem _ui{_text};
    Platform::Paint::PanelRenderer _renderer{_text};
    Platform::Paint::Surface _surface{kWidth, kHeight};
    std::shared_ptr<Platform::Ui::Panel> _panel;
    Platform::Ui::Element* _section = nullptr;
};

TEST_F(WheelGallery, BothWheelsHaveTheirHubPointerAndBands)
{
    Save("wheel-gallery.png");
    for (const std::string_view stage : {"wheel-roulette-stage", "wheel-money-stage"}) {
        auto* holder = _panel->Root().Q(stage);
        ASSERT_NE(holder, nullptr);
        EXPECT_NE(holder->Q<HubMachineElement>(), nullptr) << stage;
        EXPECT_NE(holder->Q<PointerBladeElement>(), nullptr) << stage;
        ASSERT_NE(WheelIn(stage), nullptr) << stage;
        EXPECT_EQ(WheelIn(stage)->Bands().size(), 2u) << stage;
        EXPECT_NE(WheelIn(stage)->Chrome(), nullptr) << stage;
    }
    EXPECT_EQ(WheelIn("wheel-roulette-stage")->Bands()[0].SegmentCount(), 37);
    EXPECT_EQ(WheelIn("wheel-money-stage")->Bands()[0].SegmentCount(), 54);
    for (auto* button : _section->Query<Platform::Ui::Button>({}, "wheel-bet"))
        EXPECT_NE(button->ChildOfExactType<ControlGloss>(), nullptr);
}

TEST_F(WheelGallery, TheMarkedPocketSitsUnderThePointerAndTheHubCapsTheCentre)
{
    // The landed pocket (17, black) is turned to 12 o'clock, below the pointer's tip.
    EXPECT_TRUE(Near(Above("wheel-roulette-stage", 0.74f), kWheelBlack))
        << Describe(Above("wheel-roulette-stage", 0.74f));
    // The hub's cap highlight covers the centre.
    EXPECT_TRUE(Near(Above("wheel-roulette-stage", 0.0f), kChromeLit))
        << Describe(Above("wheel-roulette-stage", 0.0f));
}

TEST_F(WheelGallery, TheMoneyWheelTurnsWithoutRepaintingItsArt)
{
    auto* wheel = WheelIn("wheel-money-stage");
    const float before = wheel->RotationDeg();
    Frame();
    Frame();
    EXPECT_EQ(_renderer.LastStats().Rasterized, 0) << "a turn reuses the wheel's raster";
    EXPECT_GT(_renderer.LastStats().Blitted, 0);
    EXPECT_GT(std::remainder(wheel->RotationDeg() - before, 360.0f), 10.0f)
        << "cruising about 11 deg a frame";
    // The gilt bezel is warm whatever the angle.
    const Color bezel = Above("wheel-money-stage", 0.965f);
    EXPECT_GT(bezel.R - bezel.B, 0.25f) << Describe(bezel);
    Save("wheel-gallery-spun.png");
}

} // namespace
} // namespace Casino::Games::Wheels
