// The app-level sheets as a player sees them: the exit confirmation (with and without an open
// bet) and the update sheet (optional, mandatory) over a dark lobby-like stage, rendered with the
// Cairo painter at the window's size and at 720 x 1280, compared with committed references.
// CASINO_UPDATE_REFERENCE=1 rewrites the references (look at them before committing).

#include "App/Frame/ExitConfirm.h"
#include "App/Frame/ModalStack.h"
#include "App/Frame/OpenPlay.h"
#include "App/Frame/SheetParts.h"
#include "App/Frame/SheetStyles.h"
#include "Boot/UpdateCheck.h"
#include "Gallery/Feel/GalleryScreenKit.h"
#include "Platform/Core/Log.h"
#include "Platform/Host/Resources.h"
#include "Platform/Paint/Surface.h"
#include "Platform/Ui/Controls/TemplateContainer.h"
#include "Platform/Ui/Documents/UiDocument.h"
#include "ShellKit/ReduceMotion.h"
#include "ShellKit/SafeArea.h"
#include "TestNames.h"

#include "Platform/Paint/ReferenceImage.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <string_view>

namespace Casino::Boot {
namespace {

using Gallery::ScreenKit::Screen;

using WindowSize = Platform::Testing::CaptureSize;
using Platform::Testing::kPhone;
using Platform::Testing::kTall;
// Used both as the step between drawn frames and as the frame time given to SheetParts::Open, so
// the two agree.
constexpr int64_t kFrameMs = 16;
// Past the panel's 240 ms rise and the scrim's fade.
constexpr int64_t kSettledMs = 600;

// The first two kinds are shown through ExitConfirm, the other two are built straight from
// UpdateCheck::Sheet; the test branches on this.
enum class SheetKind
{
    Exit,
    ExitBetOpen,
    UpdateOptional,
    UpdateMandatory
};

// Stem and the size's tag together name the picture file. The pair must differ from row to row, or
// two cases would be compared with the same reference.
struct CaptureCase
{
    std::string_view Why;
    SheetKind Kind;
    std::string_view Stem;
    WindowSize Size;
};

// Behind the sheet: a top bar, a hero banner and a grid of game tiles, in the house's colours.
std::string Stage(const WindowSize& size)
{
    std::string tiles;
    for (int i = 0; i < 6; ++i) {
        // A tile takes 46% plus 2% margin on both sides, which is half the row, so six tiles wrap
        // into three rows of two. Heights follow the window's width in whole pixels: at 720 wide a
        // tile is 240 high and the banner 360. The colours repeat every third tile.
        tiles += R"(<VisualElement style="width: 46%; height: )" + std::to_string(size.Width / 3) +
                 R"(px; margin: 2%; border-radius: 18px; background-color: )" +
                 (i % 3 == 0 ? "#213050" : (i % 3 == 1 ? "#0d5a3b" : "#3a2212")) + R"("/>)";
    }
    // The test looks this tree up by the name "stage", so the name must stay. Fixed colours and no
    // text or images keep the backdrop from changing with other assets.
    return R"(<UI>
  <VisualElement name="stage" style="flex-grow: 1; padding: 16px; background-color: #070a11">
    <VisualElement style="height: 56px; border-radius: 16px; margin-bottom: 16px; background-color: #121a29"/>
    <VisualElement style="height: )" +
           std::to_string(size.Width / 2) +
           R"(px; border-radius: 22px; margin-bottom: 12px; background-color: #18223a"/>
    <VisualElement style="flex-direction: row; flex-wrap: wrap">)" +
           tiles + R"(</VisualElement>
  </VisualElement>
</UI>)";
}

// Built from the source file's own path, so references are read from and rewritten in the source
// tree, not the build folder. If the compiler was given a relative path, it is resolved against
// the working directory.
std::filesystem::path ReferenceDir()
{
    return std::filesystem::path(__FILE__).parent_path() / "reference";
}

// Both versions are above the "1.0.0" the test names as installed. Notes are set for the optional
// update alone, so the pictures cover a sheet with notes and one without; the optional one leaves
// Mandatory at its default.
VersionManifest ManifestFor(SheetKind kind)
{
    VersionManifest manifest;
    manifest.Url = "https://api.zorvan.casino/downloads/zorvan.apk";
    if (kind == SheetKind::UpdateMandatory) {
        manifest.Version = "2.0.0";
        manifest.VersionCode = 3;
        manifest.Mandatory = true;
    } else {
        manifest.Version = "1.1.0";
        manifest.VersionCode = 2;
        manifest.Notes = "Faster lobby, smoother crash rounds and a brighter wallet.";
    }
    return manifest;
}

class SheetCapture : public ::testing::TestWithParam<CaptureCase>
{
protected:
    // The sheets keep state in statics, so a bet or a modal left by an earlier test would change
    // the picture.
    void SetUp() override
    {
        App::ModalStack::ResetForTests();
        App::OpenPlay::ResetForTests();
        App::ExitConfirm::ResetForTests();
        App::SheetStyles::ResetForTests();
        Shell::SafeArea::ResetForTests();
        Shell::ReduceMotion::ResetForTests();
    }
    void TearDown() override
    {
        // Runs after the test body has returned, also when an ASSERT ended it early, so the screen
        // and the sheet are already destroyed here. The play opened for the bet case is never
        // closed by the test; this reset clears it.
        App::ExitConfirm::ResetForTests();
        App::ModalStack::ResetForTests();
        App::OpenPlay::ResetForTests();
    }
};

TEST_P(SheetCapture, LooksAsItsReference)
{
    const CaptureCase& row = GetParam();
    ASSERT_TRUE(Platform::Host::Resources::Root()) << "no assets folder";
    Screen screen(row.Size.Width, row.Size.Height);
    // Declared after the screen, so it watches from here to the end of the test and is gone before
    // the screen is.
    const Gallery::ScreenKit::FailOnLog quiet;

    const auto stage = Platform::Ui::UiDocument::Parse(Stage(row.Size), "SheetStage.xml",
                                                       Platform::Host::Resources::TextResolver());
    ASSERT_TRUE(stage);
    stage->Instantiate(screen.Root());
    // The stage's parent is the container made by Instantiate. Unless that grows too, it is as
    // high as its content and the stage's own flex-grow has no spare room to fill.
    screen.Root().Q("stage")->Parent()->Style().SetFlexGrow(1.0f);

    // Declared outside the branch so that the sheet lives until the picture is taken, and after
    // the screen so that it is destroyed first, while the tree it was added to still exists.
    std::unique_ptr<UpdateCheck::Sheet> update;
    if (row.Kind == SheetKind::Exit || row.Kind == SheetKind::ExitBetOpen) {
        // Must come before Show, so that the play is already open when the confirmation is put
        // together.
        if (row.Kind == SheetKind::ExitBetOpen) App::OpenPlay::Opened("mines");
        ASSERT_TRUE(App::ExitConfirm::Show(&screen.Root(), [] {}));
    } else {
        // As the check shows it: the drawing root dressed, the sheet built, added and opened.
        App::SheetStyles::AttachMissing(screen.Root(), App::SheetStyles::All());
        // The two callbacks are empty because nothing is tapped here; the test is about looks
        // alone.
        update = UpdateCheck::Sheet::Build(
            ManifestFor(row.Kind), "1.0.0", [] {}, [] {});
        screen.Root().Add(update->Root());
        App::SheetParts::Open(*update->Root(), kFrameMs, [] { return true; });
    }
    // Steps the time rather than jumping, so the animations run as they would on screen: 38
    // updates, at 0, 16 and so on up to 592 ms, the last multiple of 16 within 600.
    for (int64_t ms = 0; ms <= kSettledMs; ms += kFrameMs)
        screen.UpdateAt(ms);
    const Platform::Paint::Surface& shot = screen.Render();

    // What must hold whatever the pixels: the panel sits on screen, inside the window.
    Platform::Ui::Element* panel = screen.Root().Q({}, "sheet__panel");
    ASSERT_NE(panel, nullptr);
    const auto box = panel->WorldBound();
    // One pixel of slack for layout rounding: at a height of 1280 the bottom may lie from 1279 to
    // 1281. A panel that is still rising would fail here too.
    EXPECT_NEAR(box.Bottom(), static_cast<float>(row.Size.Height), 1.0f)
        << "the panel rests on the bottom edge";
    // A collapsed panel could still touch the bottom edge, so its height is checked as well.
    EXPECT_GT(box.Height, 150.0f);
    EXPECT_LE(box.Right(), static_cast<float>(row.Size.Width) + 1.0f);
    for (auto* button : panel->QueryByClass("btn")) {
        EXPECT_GE(button->WorldBound().Height, 44.0f) << "a thumb-sized target";
        EXPECT_LE(button->WorldBound().Right(), static_cast<float>(row.Size.Width));
    }

    const std::string file = std::string(row.Stem) + "-" + std::string(row.Size.Tag) + ".png";
    // Saved before the comparison, so a picture that fails it is still there to look at.
    screen.Save(file);
    const auto path = ReferenceDir() / file;
    Platform::Testing::CheckAgainstReference(shot, path);
}

// Four kinds at two sizes make eight pictures. Both sizes of a kind share a stem and are told
// apart by the size's tag.
INSTANTIATE_TEST_SUITE_P(
    Cases, SheetCapture,
    ::testing::Values(
        CaptureCase{"exit phone", SheetKind::Exit, "exit", kPhone},
        CaptureCase{"exit tall", SheetKind::Exit, "exit", kTall},
        CaptureCase{"exit with a bet phone", SheetKind::ExitBetOpen, "exit-bet-open", kPhone},
        CaptureCase{"exit with a bet tall", SheetKind::ExitBetOpen, "exit-bet-open", kTall},
        CaptureCase{"optional update phone", SheetKind::UpdateOptional, "update-optional", kPhone},
        CaptureCase{"optional update tall", SheetKind::UpdateOptional, "update-optional", kTall},
        CaptureCase{"mandatory update phone", SheetKind::UpdateMandatory, "update-mandatory", kPhone},
        CaptureCase{"mandatory update tall", SheetKind::UpdateMandatory, "update-mandatory", kTall}),
    TestNames::From(&CaptureCase::Why));

} // namespace
} // namespace Casino::Boot
