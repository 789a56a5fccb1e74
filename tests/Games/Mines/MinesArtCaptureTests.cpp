// The Mines art as a player sees it, composed on a stand-in of the screen's layout under the
// house sheets: the cabinet and its 25 tiles idle, mid-climb with five gems of the four cuts and
// the vault a level deeper, and busted with the blast in flight over the hit mine and the other
// mines disclosed; under the board the glossed controls (stepper well, mine chips, stake buttons,
// action). Rendered with the Cairo painter at the window's size and at 720 x 1280 and compared
// with committed references; CASINO_UPDATE_REFERENCE=1 rewrites them (look at them before
// committing).

#include "Gallery/Feel/GalleryScreenKit.h"
#include "Games/Mines/MinesBlastArt.h"
#include "Games/Mines/MinesCabinetArt.h"
#include "Games/Mines/MinesControlGloss.h"
#include "Games/Mines/MinesTileArt.h"
#include "Platform/Host/Resources.h"
#include "Platform/Paint/ReferenceImage.h"
#include "Platform/Ui/Controls/Button.h"
#include "Platform/Ui/Documents/UiDocument.h"
#include "TestNames.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Casino::Games::Mines {
namespace {

using Gallery::ScreenKit::Screen;
using Platform::Ui::Color;
using Platform::Ui::Element;
using Platform::Ui::Vec2;
using WindowSize = Platform::Testing::CaptureSize;

constexpr int kSide = 5;
constexpr int kFrameMs = 16;
constexpr int64_t kSettledMs = 200;
// The screen fires the blast for the slow timing token (Motion.css).
constexpr float kSlowMs = 420;
// Six ticks in: the core fading, two rings out, the shards flying.
constexpr int kBlastTicks = 6;
constexpr int kPagePadding = 18;

enum class Scene
{
    Idle,
    Climb,
    Bust
};

struct CaptureCase
{
    std::string_view Why;
    WindowSize Size;
    Scene Shot;
    std::string_view File;
};

struct TileAt
{
    int Row;
    int Column;
};
// Five gems of all four cuts (variant (r + 3c) mod 4): the brilliant, two step cuts, the
// marquise and the pear.
constexpr std::array<TileAt, 5> kClimbGems{TileAt{1, 1}, TileAt{0, 3}, TileAt{2, 4}, TileAt{0, 1},
                                           TileAt{3, 2}};
constexpr std::array<TileAt, 2> kBustGems{TileAt{0, 3}, TileAt{1, 1}};
constexpr TileAt kHit{2, 2};
constexpr std::array<TileAt, 4> kDisclosed{TileAt{0, 0}, TileAt{3, 4}, TileAt{4, 1}, TileAt{1, 4}};

std::filesystem::path ReferenceDir()
{
    return std::filesystem::path(__FILE__).parent_path() / "reference";
}

std::string Px(int value)
{
    return std::to_string(value) + "px";
}

// A control with its label, styled inline as the screen's sheet would.
std::string Control(std::string_view name, std::string_view text, std::string_view style)
{
    return R"(<Button name=")" + std::string(name) + R"(" style="justify-content: center; )" +
           std::string(style) + R"("><Label text=")" + std::string(text) +
           R"(" style="font-size: 15px; font-weight: bold; text-align: center"/></Button>)";
}

// The page: the house's sheets and the art's, a square "board-wrap" padded round its board with
// the blast host over it, and the slip's controls below.
std::string Page(const WindowSize& size)
{
    const int board = size.Width - 2 * kPagePadding;
    const std::string chip = "width: 56px; height: 40px; margin-right: 8px; border-radius: 12px; "
                             "background-color: #18223a; color: #f3efe6";
    const std::string stake = "flex-grow: 1; height: 40px; margin-right: 8px; border-radius: 12px; "
                              "background-color: #213050; color: #f3efe6";
    std::string chips;
    for (const char* preset : {"1", "3", "5", "10", "24"})
        chips += Control(std::string("mines-") + preset, preset, chip);
    return R"(<UI>
  <Style src="UI/Theme/Theme.css"/>
  <Style src="UI/Mines/MinesArt.css"/>
  <VisualElement name="page" class="theme-root" style="width: )" +
           Px(size.Width) + "; height: " + Px(size.Height) + "; padding: " + Px(kPagePadding) +
           R"(; background-color: #070a11">
    <VisualElement name="board-wrap" style="width: )" +
           Px(board) + "; height: " + Px(board) + R"(; padding: 16px">
      <VisualElement name="board" style="flex-grow: 1"/>
      <VisualElement name="blast-host" style="position: absolute; left: 0; top: 0; right: 0; bottom: 0"/>
    </VisualElement>
    <VisualElement name="slip" style="margin-top: 22px">
      <VisualElement class="betslip__stepper" style="flex-direction: row; height: 56px; border-radius: 14px; background-color: #0c111c; padding: 8px; margin-bottom: 14px">
        )" +
           Control("slip-minus", "−",
                   "width: 44px; border-radius: 12px; background-color: #213050; color: #f3efe6") +
           R"(<Label text="₹ 10.00" style="flex-grow: 1; font-size: 20px; font-weight: bold; text-align: center; align-self: center; color: #f3efe6"/>
        )" +
           Control("slip-plus", "+",
                   "width: 44px; border-radius: 12px; background-color: #213050; color: #f3efe6") +
           R"(
      </VisualElement>
      <VisualElement style="flex-direction: row; margin-bottom: 14px">)" +
           chips + R"(</VisualElement>
      <VisualElement style="flex-direction: row; margin-bottom: 18px">)" +
           Control("slip-half", "½", stake) + Control("slip-double", "2×", stake) +
           Control("slip-plus100", "+100", stake) + Control("slip-max", "MAX", stake) + R"(</VisualElement>
      )" +
           Control("slip-action", "BET",
                   "height: 60px; border-radius: 16px; background-color: #e9b949; color: #2a1b05") +
           R"(
    </VisualElement>
  </VisualElement>
</UI>)";
}

// The board as the screen builds it: five rows of five cell buttons, each holding its tile art
// with its variant and jewel class; then the cabinet first in "board-wrap" and the blast art in
// its host.
struct Board
{
    std::vector<std::shared_ptr<Platform::Ui::Button>> Cells;
    std::vector<std::shared_ptr<MinesTileArt>> Faces;
    std::shared_ptr<MinesCabinetArt> Cabinet;
    std::shared_ptr<MinesBlastArt> Blast;

    void Build(Element& wrap, Element& board, Element& blastHost)
    {
        for (int r = 0; r < kSide; ++r) {
            auto row = std::make_shared<Element>();
            row->AddClass("mines__row");
            row->Style().SetFromText("flex-direction: row; flex-grow: 1");
            board.Add(row);
            for (int c = 0; c < kSide; ++c) {
                auto cell = std::make_shared<Platform::Ui::Button>();
                cell->AddClass("mines__cell");
                cell->Style().SetFromText("flex-grow: 1; margin: 3px; padding: 0; border-width: 0; "
                                          "background-color: rgba(0, 0, 0, 0)");
                auto art = std::make_shared<MinesTileArt>();
                art->AddClass("mines-screen__art");
                art->SetVariant(r + 3 * c);
                if (const int jewel = (3 * r + c) % 4; jewel != 0)
                    art->AddClass("mines-screen__art--jewel-" + std::to_string(jewel));
                cell->Add(art);
                row->Add(cell);
                Cells.push_back(cell);
                Faces.push_back(art);
            }
        }
        Cabinet = std::make_shared<MinesCabinetArt>();
        Cabinet->AddClass("mines-screen__cabinet");
        wrap.Insert(0, Cabinet);
        Blast = std::make_shared<MinesBlastArt>();
        Blast->AddClass("mines-screen__blast");
        blastHost.Add(Blast);
    }

    [[nodiscard]] std::size_t Index(TileAt at) const
    {
        return static_cast<std::size_t>(at.Row * kSide + at.Column);
    }
    void Open(TileAt at, std::string_view cellClass, MinesFace face)
    {
        Cells[Index(at)]->AddClass(cellClass);
        Faces[Index(at)]->SetFace(face);
    }
};

class MinesArtCapture : public ::testing::TestWithParam<CaptureCase>
{
};

TEST_P(MinesArtCapture, LooksAsItsReference)
{
    const CaptureCase& row = GetParam();
    ASSERT_TRUE(Platform::Host::Resources::Root()) << "no assets folder";
    Screen screen(row.Size.Width, row.Size.Height);
    const Gallery::ScreenKit::FailOnLog quiet;
    Platform::Ui::UiDocument::ClearCache();
    const auto document = Platform::Ui::UiDocument::Parse(Page(row.Size), "MinesArtPage.xml",
                                                          Platform::Host::Resources::TextResolver());
    ASSERT_TRUE(document);
    document->Instantiate(screen.Root());
    Element* wrap = screen.Root().Q("board-wrap");
    Element* boardElement = screen.Root().Q("board");
    Element* blastHost = screen.Root().Q("blast-host");
    ASSERT_NE(wrap, nullptr);
    ASSERT_NE(boardElement, nullptr);
    ASSERT_NE(blastHost, nullptr);

    Board board;
    board.Build(*wrap, *boardElement, *blastHost);
    // The slip's gloss as the screen mounts it, with three mines chosen.
    MinesControlGloss::In(screen.Root().Q("", "betslip__stepper"), "mines-gloss--well");
    for (const char* name : {"slip-half", "slip-double", "slip-plus100", "slip-max", "mines-1", "mines-3",
                             "mines-5", "mines-10", "mines-24"})
        MinesControlGloss::In(screen.Root().Q(name));
    MinesControlGloss::In(screen.Root().Q("slip-action"), "mines-gloss--action");
    screen.Root().Q("mines-3")->AddClass("is-selected");

    if (row.Shot == Scene::Climb) {
        for (const TileAt& at : kClimbGems)
            board.Open(at, "is-safe", MinesFace::Gem);
        wrap->AddClass("is-deep-2");
    }
    if (row.Shot == Scene::Bust) {
        for (const TileAt& at : kBustGems)
            board.Open(at, "is-safe", MinesFace::Gem);
        board.Open(kHit, "is-hit", MinesFace::Mine);
        for (const TileAt& at : kDisclosed)
            board.Open(at, "is-revealed", MinesFace::Mine);
        // The wave has reached the hit tile's eight neighbours.
        for (int r = kHit.Row - 1; r <= kHit.Row + 1; ++r)
            for (int c = kHit.Column - 1; c <= kHit.Column + 1; ++c)
                if (r != kHit.Row || c != kHit.Column)
                    board.Cells[board.Index({r, c})]->AddClass("is-shocked");
    }
    for (int64_t ms = 0; ms <= kSettledMs; ms += kFrameMs)
        screen.UpdateAt(ms);
    board.Cabinet->Refresh();

    Platform::Ui::Button& hit = *board.Cells[board.Index(kHit)];
    if (row.Shot == Scene::Bust) {
        const auto cellBox = hit.ChangeCoordinatesTo(*board.Blast, hit.LocalBound());
        board.Blast->Fire({cellBox.X + cellBox.Width / 2, cellBox.Y + cellBox.Height / 2}, kSlowMs);
        ASSERT_TRUE(board.Blast->Live());
        int64_t ms = kSettledMs;
        for (int tick = 0; tick < kBlastTicks; ++tick)
            screen.UpdateAt(ms += kFrameMs);
        ASSERT_NEAR(board.Blast->ElapsedMs(), kBlastTicks * kFrameMs, 0.5f);
    } else {
        screen.UpdateAt(kSettledMs + kFrameMs);
    }
    const Platform::Paint::Surface& shot = screen.Render();

    // What must hold whatever the pixels.
    const auto luma = [](const Color& c) { return 0.2126f * c.R + 0.7152f * c.G + 0.0722f * c.B; };
    const auto tile = [&](TileAt at) -> const Element& { return *board.Faces[board.Index(at)]; };
    const float cell = tile({0, 0}).WorldBound().Width;
    EXPECT_GT(cell, 0.14f * static_cast<float>(row.Size.Width)) << "five tiles fill the board";
    EXPECT_NEAR(tile({0, 0}).WorldBound().Height, cell, 1.0f) << "square tiles";
    const Color closed = screen.At(tile({4, 4}), 0.5f, 0.2f);
    EXPECT_GT(closed.B, closed.R + 0.05f)
        << "a closed tile is night blue " << Gallery::ScreenKit::Describe(closed);
    if (row.Shot == Scene::Climb) {
        // The brilliant at (1, 1) is an emerald; the step cut at (0, 3) a topaz.
        const Color emerald = screen.At(tile({1, 1}), 0.5f, 0.45f);
        EXPECT_GT(emerald.G, emerald.R + 0.3f) << Gallery::ScreenKit::Describe(emerald);
        const Color topaz = screen.At(tile({0, 3}), 0.5f, 0.55f);
        EXPECT_GT(topaz.R, topaz.B + 0.3f) << Gallery::ScreenKit::Describe(topaz);
        EXPECT_GT(luma(emerald), luma(closed) + 0.2f) << "an open gem outshines the closed tiles";
    }
    if (row.Shot == Scene::Bust) {
        const Color pit = screen.At(tile(kHit), 0.1f, 0.9f);
        EXPECT_GT(pit.R, pit.B + 0.15f) << "the hit tile is red " << Gallery::ScreenKit::Describe(pit);
        // The mine's body centre, (0.47, 0.58) of the motif square, against its pit's corner.
        const TileAt disclosed = kDisclosed[0];
        const Color body = screen.At(tile(disclosed), 0.483f, 0.545f);
        const Color floor = screen.At(tile(disclosed), 0.1f, 0.9f);
        EXPECT_GT(std::abs(luma(body) - luma(floor)), 0.08f)
            << "a disclosed mine stands out from its pit " << Gallery::ScreenKit::Describe(body);
    }

    const std::string file = std::string(row.File) + "-" + std::string(row.Size.Tag) + ".png";
    screen.Save(file);
    Platform::Testing::CheckAgainstReference(shot, ReferenceDir() / file);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, MinesArtCapture,
    ::testing::Values(CaptureCase{"idle phone", Platform::Testing::kPhone, Scene::Idle, "mines-art-idle"},
                      CaptureCase{"idle tall", Platform::Testing::kTall, Scene::Idle, "mines-art-idle"},
                      CaptureCase{"climb phone", Platform::Testing::kPhone, Scene::Climb, "mines-art-climb"},
                      CaptureCase{"climb tall", Platform::Testing::kTall, Scene::Climb, "mines-art-climb"},
                      CaptureCase{"bust phone", Platform::Testing::kPhone, Scene::Bust, "mines-art-bust"},
                      CaptureCase{"bust tall", Platform::Testing::kTall, Scene::Bust, "mines-art-bust"}),
    TestNames::From(&CaptureCase::Why));

} // namespace
} // namespace Casino::Games::Mines
