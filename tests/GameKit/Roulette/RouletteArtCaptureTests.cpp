// The roulette art as a player sees it, composed in a test page the way both roulette screens
// build it: the shared wheel with one pocket band from 0.58 to 0.88, the pocket numbers over it,
// the apron and ball above it, the felt behind the head and the betting area, and the chip rail
// dressed with its faces beside three spots holding chip stacks. Two moments: the ball orbiting
// while the wheel spins, and the ball at rest on the drawn pocket. Rendered with the Cairo painter
// at the window's size and at 720 x 1280 and compared with committed references;
// CASINO_UPDATE_REFERENCE=1 rewrites them (look at them before committing).

#include "Gallery/Feel/GalleryScreenKit.h"
#include "GameArt/Wheels/HubMachineElement.h"
#include "GameArt/Wheels/WheelElement.h"
#include "GameKit/Roulette/RouletteApronElement.h"
#include "GameKit/Roulette/RouletteChipFaceElement.h"
#include "GameKit/Roulette/RouletteFeltElement.h"
#include "GameKit/Roulette/RouletteRimLabels.h"
#include "GameKit/Roulette/RouletteTable.h"
#include "Platform/Host/Resources.h"
#include "Platform/Paint/ReferenceImage.h"
#include "Platform/Ui/Controls/Button.h"
#include "Platform/Ui/Controls/Label.h"
#include "Platform/Ui/Documents/UiDocument.h"
#include "Platform/Ui/Style/StyleSheet.h"
#include "TestNames.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <filesystem>
#include <memory>
#include <numbers>
#include <string>
#include <string_view>
#include <vector>

namespace Casino::Games::Roulette {
namespace {

using Gallery::ScreenKit::Describe;
using Gallery::ScreenKit::Screen;
using Platform::Ui::Color;
using Platform::Ui::Element;
using Platform::Ui::Vec2;
using WindowSize = Platform::Testing::CaptureSize;

// moves to RouletteLayout: the single-zero wheel from the zero, and its red pockets.
constexpr std::array<int, 37> kWheelOrder{0,  32, 15, 19, 4,  21, 2,  25, 17, 34, 6, 27, 13,
                                          36, 11, 30, 8,  23, 10, 5,  24, 16, 33, 1, 20, 14,
                                          31, 9,  22, 18, 29, 7,  28, 12, 35, 3,  26};
constexpr std::array<int, 18> kReds{1, 3, 5, 7, 9, 12, 14, 16, 18, 19, 21, 23, 25, 27, 30, 32, 34, 36};

int InkOf(int number)
{
    if (number == 0) return 0;
    return std::find(kReds.begin(), kReds.end(), number) != kReds.end() ? 1 : 2;
}

constexpr int64_t kFrameMs = 16;
// Past the sheets' slowest colour transition (the chip stacks' 240 ms).
constexpr int64_t kSettledMs = 480;
constexpr int kDrawnIndex = 8; // pocket 17
constexpr float kOrbitTurnDeg = 37.0f;

enum class Moment
{
    Orbiting,
    AtRest,
};

struct CaptureCase
{
    std::string_view Why;
    Moment When;
    WindowSize Size;
};

std::filesystem::path ReferenceDir()
{
    return std::filesystem::path(__FILE__).parent_path() / "reference";
}

// The screens' own layout, which their sheet will give: the head with the wheel in a square
// stack, the betting area with three spots and the chip rail.
std::string ScreenSheet(const WindowSize& size)
{
    const bool tall = size.Width > 500;
    const std::string wheel = tall ? "560px" : "326px";
    const std::string label =
        tall ? "width: 30px; height: 22px; font-size: 17px;" : "width: 20px; height: 14px; font-size: 11px;";
    const std::string chip = tall ? "76px" : "54px";
    return R"(
.cap-head { height: )" +
           std::string(tall ? "640px" : "392px") + R"(; align-items: center; justify-content: center;
  margin-bottom: 14px; }
.cap-wheel-stack { width: )" +
           wheel + "; height: " + wheel + R"(; }
.cap-wheel { position: absolute; left: 0; top: 0; width: 100%; height: 100%; }
.cap-hub { position: absolute; left: 21%; top: 21%; width: 58%; height: 58%; border-radius: 50%; }
.cap-hub .wheel__hub { border-top-color: #a0683a; border-bottom-color: #3a1c0b;
  background-tint-color: rgba(20, 8, 2, 0.45); color: rgba(20, 8, 2, 0.3); border-left-color: #e2b457; }
.rl__rim-label { )" +
           label + R"( }
.cap-betting { flex-grow: 1; padding: 22px; justify-content: space-between; }
.cap-spots { flex-direction: row; height: )" +
           std::string(tall ? "150px" : "96px") + R"(; }
.cap-spot { flex-grow: 1; flex-basis: 0; margin: 0 5px; border-width: 1px; border-radius: 10px;
  border-color: rgba(255, 236, 190, 0.42); align-items: center; padding-top: 8px; }
.cap-spot-label { font-size: )" +
           std::string(tall ? "20px" : "14px") + R"(; font-weight: bold; color: #fbf6ea; }
.cap-spot--red .cap-spot-label { color: #ff5a66; }
.cap-rail { flex-direction: row; justify-content: center; }
.rl__chip { width: )" +
           chip + "; height: " + chip + R"(; margin: 0 6px; font-size: )" + (tall ? "19px" : "14px") +
           R"(; color: #fffaf0; }
)";
}

std::string Page(const WindowSize& size)
{
    return R"(<UI>
  <Style src="UI/Theme/Theme.css"/>
  <Style src="UI/Feel/Wheel.css"/>
  <Style src="UI/Feel/Table.css"/>
  <Style src="UI/Roulette/RouletteArt.css"/>
  <VisualElement name="page" class="theme-root" style="width: )" +
           std::to_string(size.Width) + "px; height: " + std::to_string(size.Height) +
           R"(px; padding: 16px; background-color: #070a11">
    <VisualElement name="head" class="cap-head">
      <VisualElement name="wheel-stack" class="cap-wheel-stack"/>
    </VisualElement>
    <VisualElement name="betting" class="cap-betting">
      <VisualElement class="cap-spots">
        <VisualElement name="spot-red" class="cap-spot cap-spot--red"><Label class="cap-spot-label" text="RED"/></VisualElement>
        <VisualElement name="spot-zero" class="cap-spot"><Label class="cap-spot-label" text="0"/></VisualElement>
        <VisualElement name="spot-black" class="cap-spot"><Label class="cap-spot-label" text="BLACK"/></VisualElement>
      </VisualElement>
      <VisualElement name="rail" class="cap-rail"/>
    </VisualElement>
  </VisualElement>
</UI>)";
}

const std::array<std::string, 5> kChipNames{"chip-10", "chip-50", "chip-100", "chip-500", "chip-1000"};
const std::array<std::string_view, 5> kChipTexts{"10", "50", "100", "500", "1K"};

// The wheel as both screens build it, with a cone in its middle.
struct Wheel
{
    std::shared_ptr<Wheels::WheelElement> Element = std::make_shared<Wheels::WheelElement>();
    std::shared_ptr<RouletteRimLabels> Rim;
    std::shared_ptr<RouletteApronElement> Apron;

    void Build(Platform::Ui::Element& stack)
    {
        Element->AddClass("rl__wheel");
        Element->AddClass("cap-wheel");
        const auto palette = Element->BuildPalette({"rl__ink--zero", "rl__ink--red", "rl__ink--black"});
        Wheels::WheelBand band;
        band.InnerRatio = 0.58f;
        band.OuterRatio = 0.88f;
        band.Palette = palette;
        for (int number : kWheelOrder)
            band.Ink.push_back(InkOf(number));
        Element->SetBands({band});
        std::vector<std::string> marks;
        for (int number : kWheelOrder)
            marks.push_back(std::to_string(number));
        Rim = RouletteRimLabels::Attach(Element.get(), marks, 0.58f, 0.88f);
        stack.Insert(0, Element);
        Apron = RouletteApronElement::Above(&stack, Element.get());
        // The cone stands still in the light while the pockets turn round it.
        auto hub = std::make_shared<Platform::Ui::Element>();
        hub->AddClass("cap-hub");
        hub->SetPickingMode(Platform::Ui::PickingMode::Ignore);
        stack.Add(hub);
        (void)Wheels::HubMachineElement::In(hub.get(), "wheel__hub");
    }
};

// The point at a fraction of the stack's radius and an angle (degrees clockwise from +x).
Vec2 OnStack(const Element& stack, float ratio, float degrees)
{
    const auto box = stack.WorldBound();
    const float r = std::min(box.Width, box.Height) / 2;
    const float a = degrees * std::numbers::pi_v<float> / 180.0f;
    return {box.X + box.Width / 2 + ratio * r * std::cos(a),
            box.Y + box.Height / 2 + ratio * r * std::sin(a)};
}

float Luma(const Color& c)
{
    return 0.2126f * c.R + 0.7152f * c.G + 0.0722f * c.B;
}

class RouletteArtCapture : public ::testing::TestWithParam<CaptureCase>
{
};

TEST_P(RouletteArtCapture, LooksAsItsReference)
{
    const CaptureCase& row = GetParam();
    ASSERT_TRUE(Platform::Host::Resources::Root()) << "no assets folder";
    Screen screen(row.Size.Width, row.Size.Height);
    const Gallery::ScreenKit::FailOnLog quiet;
    Platform::Ui::UiDocument::ClearCache();
    const auto document = Platform::Ui::UiDocument::Parse(Page(row.Size), "RouletteArtPage.xml",
                                                          Platform::Host::Resources::TextResolver());
    ASSERT_TRUE(document);
    document->Instantiate(screen.Root());
    Element* page = screen.Root().Q("page");
    Element* head = screen.Root().Q("head");
    Element* stack = screen.Root().Q("wheel-stack");
    Element* betting = screen.Root().Q("betting");
    Element* rail = screen.Root().Q("rail");
    ASSERT_NE(page, nullptr);
    ASSERT_NE(head, nullptr);
    ASSERT_NE(stack, nullptr);
    ASSERT_NE(betting, nullptr);
    ASSERT_NE(rail, nullptr);
    page->AddStyleSheet(Platform::Ui::StyleSheet::Parse(ScreenSheet(row.Size), "RouletteScreenLook.css"));

    Wheel wheel;
    wheel.Build(*stack);
    RouletteFeltElement::In(betting);
    RouletteFeltElement::In(head);
    for (std::size_t i = 0; i < kChipNames.size(); ++i) {
        auto button = std::make_shared<Platform::Ui::Button>();
        button->SetName(kChipNames[i]);
        if (i == 2) button->AddClass("is-selected");
        button->Add(std::make_shared<Platform::Ui::Label>(std::string(kChipTexts[i])));
        rail->Add(button);
    }
    RouletteTable::DressRail(rail, kChipNames);
    const int chips[] = {3, 1, 2};
    const char* spots[] = {"spot-red", "spot-zero", "spot-black"};
    for (int i = 0; i < 3; ++i)
        RouletteTable::Stack(screen.Root().Q(spots[i]))->SetChips(chips[i]);

    const int drawn = kWheelOrder[kDrawnIndex];
    float turn = 0;
    if (row.When == Moment::Orbiting) {
        turn = kOrbitTurnDeg;
        wheel.Apron->Throw();
    } else {
        turn = Wheels::WheelElement::RotationForPosition(kDrawnIndex, 37);
        wheel.Element->Mark(0, kDrawnIndex);
        wheel.Apron->Rest();
    }
    wheel.Element->SetRotationDeg(turn);
    for (int64_t ms = 0; ms <= kSettledMs; ms += kFrameMs)
        screen.UpdateAt(ms);
    const Platform::Paint::Surface& shot = screen.Render();

    // What must hold whatever the pixels.
    const auto stackBox = stack->WorldBound();
    EXPECT_NEAR(stackBox.Width, stackBox.Height, 0.5f) << "the wheel stands in a square";
    EXPECT_FALSE(wheel.Rim->HasClass("is-crowded")) << "the numbers fit their pockets";
    ASSERT_EQ(wheel.Rim->ChildCount(), 37u);
    // Every number stands inside the pocket band, wherever the wheel has turned.
    const Vec2 centre{stackBox.X + stackBox.Width / 2, stackBox.Y + stackBox.Height / 2};
    const float radius = stackBox.Width / 2;
    for (const auto& label : wheel.Rim->Children()) {
        const auto box = label->WorldBound();
        const float d = std::hypot(box.X + box.Width / 2 - centre.X, box.Y + box.Height / 2 - centre.Y);
        EXPECT_GT(d, 0.58f * radius);
        EXPECT_LT(d, 0.88f * radius);
    }
    // The pockets read in their colours, beside their numbers (0.63 of the radius).
    const float pocket = 360.0f / 37;
    const auto pocketColour = [&](int index) {
        return screen.At(OnStack(*stack, 0.63f, -90.0f + pocket * (static_cast<float>(index) + 0.5f) + turn));
    };
    const Color zero = pocketColour(0), red = pocketColour(1), black = pocketColour(2);
    EXPECT_GT(zero.G, zero.R + 0.2f) << "the zero is green " << Describe(zero);
    EXPECT_GT(red.R, red.G + 0.35f) << "32 is red " << Describe(red);
    EXPECT_LT(Luma(black), 0.12f) << "15 is black " << Describe(black);
    // The apron is turned wood, lighter in the middle of its band than at its edges.
    const Color wood = screen.At(OnStack(*stack, 0.875f, 45.0f));
    EXPECT_GT(wood.R, wood.B + 0.15f) << "a warm wood apron " << Describe(wood);
    // The ball: ivory, where the apron says it is.
    const Vec2 ball = OnStack(*stack, wheel.Apron->BallRadiusRatio(), wheel.Apron->BallAngle());
    const Color ivory = screen.At(ball);
    EXPECT_GT(Luma(ivory), 0.78f) << "the ball shows " << Describe(ivory);
    if (row.When == Moment::AtRest) {
        EXPECT_FLOAT_EQ(wheel.Apron->BallAngle(), -90.0f);
        auto* top = dynamic_cast<Platform::Ui::Label*>(wheel.Rim->ChildAt(kDrawnIndex));
        ASSERT_NE(top, nullptr);
        EXPECT_EQ(top->Text(), std::to_string(drawn));
        const auto box = top->WorldBound();
        EXPECT_NEAR(box.X + box.Width / 2, centre.X, 1.0f) << "the drawn number stands under the ball";
        EXPECT_LT(box.Y + box.Height / 2, centre.Y);
    } else {
        EXPECT_TRUE(wheel.Apron->Orbiting());
        EXPECT_LT(wheel.Apron->BallAngle(), -90.0f) << "the ball has run on anticlockwise";
    }
    // The felt and the chips.
    const Color cloth = screen.At(*betting, 0.5f, 0.55f);
    EXPECT_GT(cloth.G, cloth.R + 0.15f) << "green cloth " << Describe(cloth);
    const Color redChip = screen.At(*rail->Q("chip-10"), 0.5f, 0.25f);
    const Color blueChip = screen.At(*rail->Q("chip-50"), 0.5f, 0.25f);
    EXPECT_GT(redChip.R, redChip.B + 0.3f) << Describe(redChip);
    EXPECT_GT(blueChip.B, blueChip.R + 0.3f) << Describe(blueChip);

    const std::string file =
        "roulette-art-" + std::string(row.Why) + "-" + std::string(row.Size.Tag) + ".png";
    screen.Save(file);
    Platform::Testing::CheckAgainstReference(shot, ReferenceDir() / file);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, RouletteArtCapture,
    ::testing::Values(CaptureCase{"orbiting", Moment::Orbiting, Platform::Testing::kPhone},
                      CaptureCase{"orbiting", Moment::Orbiting, Platform::Testing::kTall},
                      CaptureCase{"at-rest", Moment::AtRest, Platform::Testing::kPhone},
                      CaptureCase{"at-rest", Moment::AtRest, Platform::Testing::kTall}),
    TestNames::From([](const CaptureCase& c) { return std::string(c.Why) + " " + std::string(c.Size.Tag); }));

} // namespace
} // namespace Casino::Games::Roulette
