/*
 * Paints one gallery screen with boxes, borders, clipping, rotation, opacity, callback drawing and
 * text, and compares its pixels with a committed PNG. BuildGallery fills a Scene of 160 by 120
 * units, PanelRenderer draws its panels into a Surface, and CheckAgainstReference reads or writes
 * the matching file under ReferenceDir. The test runs once for each scale against a reference of
 * its own, so a change to the gallery calls for new images at both scales.
 */
#include "PaintTestSupport.h"
#include "Platform/Paint/PanelRenderer.h"
#include "TestNames.h"

#include "Platform/Paint/ReferenceImage.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

namespace Platform::Paint {
namespace {

using namespace Testing;

// Set CASINO_UPDATE_REFERENCE=1 to write the captures as the new references (then look at them).
std::filesystem::path ReferenceDir()
{
    // __FILE__ is the path the compiler was given, so the references are found beside this source
    // and not in the build directory. If the build passes a relative path, the lookup depends on
    // the working directory.
    return std::filesystem::path(__FILE__).parent_path() / "reference";
}

// Every feature of element painting in one small screen.
void BuildGallery(Scene& scene)
{
    Ui::Element& root = scene.Root();
    root.MutableComputed().BackgroundColor = Ui::Color::Rgba8(24, 28, 40);

    auto& card = AddBox(root, {6, 6, 88, 40}, Ui::Color::Rgba8(40, 90, 160));
    SetRadius(card.MutableComputed(), 10);
    SetBorder(card.MutableComputed(), 3, Ui::Color::Rgba8(250, 200, 60));
    auto& title = AddBox<TextBox>(card, {6, 4, 76, 32}, kClear, "Win €12 <b>");
    title.MutableComputed().Color = kWhite;
    title.MutableComputed().FontSize = 13;
    title.MutableComputed().VerticalAlign = Ui::VerticalAlign::Middle;
    title.MutableComputed().TextAlign = Ui::TextAlign::Center;

    auto& sides = AddBox(root, {6, 52, 40, 40}, Ui::Color::Rgba8(230, 230, 230));
    Ui::ComputedStyle& s = sides.MutableComputed();
    // The single-colour border comes first and the side colours after it, so the top edge alone
    // stays red. The two corner radii differ as well, which makes a swapped side or corner
    // visible.
    SetBorder(s, 5, kRed);
    s.BorderRightColor = kGreen;
    s.BorderBottomColor = kBlue;
    s.BorderLeftColor = kYellow;
    s.BorderTopLeftRadius = Ui::Length::Px(14);
    s.BorderBottomRightRadius = Ui::Length::Px(8);

    auto& clipper = AddBox(root, {52, 52, 42, 42}, Ui::Color::Rgba8(60, 60, 70));
    clipper.MutableComputed().Overflow = Ui::Overflow::Hidden;
    // Half of the 42-unit side, which rounds the clipping box to a full circle.
    SetRadius(clipper.MutableComputed(), 21);
    auto& spinner = AddBox(clipper, {6, 16, 30, 10}, Ui::Color::Rgba8(255, 120, 40));
    spinner.MutableComputed().Rotate = 30;
    AddBox(spinner, {0, 0, 6, 10}, kWhite); // turns with its parent

    auto& art = AddBox(root, {100, 6, 54, 54}, kClear);
    // The box has a clear background, so what shows under this opacity is what the callback draws:
    // a wedge, a translucent curve and a raw triangle.
    art.MutableComputed().Opacity = 0.8f;
    art.AddPaintCallback([](Ui::MeshGenerationContext& context) {
        Ui::Painter2D& p = context.Painter();
        p.SetFillColor(Ui::Color::Rgba8(220, 40, 60));
        p.MoveTo({27, 27});
        p.Arc({27, 27}, 24, -90, 45);
        p.ClosePath();
        p.Fill();
        p.BeginPath();
        p.SetStrokeColor(Ui::Color::Rgba8(80, 220, 120, 200));
        p.SetLineWidth(4);
        p.SetLineCap(Ui::LineCap::Round);
        p.MoveTo({6, 48});
        p.BezierCurveTo({20, 30}, {34, 60}, {48, 40});
        p.Stroke();
        auto mesh = context.Allocate(3, 3);
        mesh.Vertices[0] = {{4, 4}, kRed};
        mesh.Vertices[1] = {{22, 4}, kGreen};
        mesh.Vertices[2] = {{4, 22}, kBlue};
        mesh.Indices[0] = 0;
        mesh.Indices[1] = 1;
        mesh.Indices[2] = 2;
    });

    auto& money = AddBox<TextBox>(root, {100, 64, 56, 50}, kClear, "₹1,234 R$ × ≈ − …");
    money.MutableComputed().Color = Ui::Color::Rgba8(255, 230, 160);
    money.MutableComputed().FontSize = 11;
}

class ReferenceCaptureTests : public ::testing::TestWithParam<float>
{
};

TEST_P(ReferenceCaptureTests, GalleryMatchesItsReference)
{
    const float scale = GetParam();
    Scene scene;
    scene.panel->SetSize({160, 120});
    scene.Root().SetLayout({0, 0, 160, 120});
    BuildGallery(scene);
    PanelRenderer renderer;
    // Layout stays at 160 by 120 units and the pixel size alone grows: 160x120 at scale 1, 320x240
    // at scale 2. With the default share of 0.01, up to 192 of the 19200 pixels may differ at
    // scale 1.
    Surface capture(static_cast<int>(160 * scale), static_cast<int>(120 * scale));
    (void)renderer.Render(scene.Panels(), capture, scale);

    // The cast keeps std::to_string from writing "1.000000": 1.0 gives gallery-1x.png and 2.0
    // gives gallery-2x.png. A scale of 1.5 would be cut to 1 and share the first file.
    const auto path = ReferenceDir() / ("gallery-" + std::to_string(static_cast<int>(scale)) + "x.png");
    // Hinting and rasteriser versions move edge pixels: a small share may differ.
    Platform::Testing::CheckAgainstReference(capture, path);
}

// Each scale by its reference file's suffix: "scale_1x" for gallery-1x.png.
INSTANTIATE_TEST_SUITE_P(Scales, ReferenceCaptureTests, ::testing::Values(1.0f, 2.0f),
                         TestNames::From([](float scale) {
                             return "scale " + std::to_string(static_cast<int>(scale)) + "x";
                         }));

} // namespace
} // namespace Platform::Paint
