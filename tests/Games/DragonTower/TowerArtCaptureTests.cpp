// The Dragon Tower art as a player sees it, composed in a test page the way the tower view builds
// it: the dragon over a nine-row tower of four tiles, the shaft under the rows with a course
// under each, a scale mark and a glyph mark in every tile, and the spine through the eggs picked.
// Four moments: before a bet, mid-climb with three rows cleared, burned on the fourth row with
// the tower disclosed, and cashed out after five rows. Rendered with the Cairo painter at the
// window's size and at 720 x 1280 and compared with committed references;
// CASINO_UPDATE_REFERENCE=1 rewrites them (look at them before committing).

#include "Gallery/Feel/GalleryScreenKit.h"
#include "Games/DragonTower/DragonCrownElement.h"
#include "Games/DragonTower/TowerMarkArt.h"
#include "Games/DragonTower/TowerShaftElement.h"
#include "Games/DragonTower/TowerSpineElement.h"
#include "Platform/Host/Resources.h"
#include "Platform/Paint/ReferenceImage.h"
#include "Platform/Ui/Controls/Button.h"
#include "Platform/Ui/Controls/Label.h"
#include "Platform/Ui/Documents/UiDocument.h"
#include "Platform/Ui/Style/StyleSheet.h"
#include "TestNames.h"

#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Casino::Games::DragonTower {
namespace {

using Gallery::ScreenKit::Screen;
using Platform::Ui::Color;
using Platform::Ui::Element;
using Platform::Ui::Vec2;
using WindowSize = Platform::Testing::CaptureSize;

constexpr int64_t kFrameMs = 16;
// Past the sheet's slowest colour transition (420 ms).
constexpr int64_t kSettledMs = 640;

constexpr int kRows = 9;
constexpr int kTiles = 4;
// The dragon's tile in each row, bottom row first, and the rungs the rows pay.
constexpr std::array<int, kRows> kDragonAt{2, 0, 3, 3, 1, 0, 2, 1, 3};
constexpr std::array<std::string_view, kRows> kRungs{"1.31x", "1.74x", "2.32x", "3.10x", "4.13x",
                                                     "5.51x", "7.34x", "9.79x", "13.05x"};
// The egg picked in each row of a climb, bottom first.
constexpr std::array<int, 5> kPicks{1, 2, 0, 1, 3};

enum class Moment
{
    Idle,
    Climbing,
    Burned,
    CashedOut,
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

// The screen's own look of rows and tiles, which its sheet will give: translucent tiles, so the
// route shows through them, on rows with a gutter over each course.
std::string ScreenSheet(const WindowSize& size)
{
    const bool tall = size.Width > 500;
    const std::string rowHeight = tall ? "72px" : "56px";
    const std::string crownHeight = tall ? "320px" : "176px";
    return R"(
.tower-frame { border-width: 1px; border-color: rgba(233, 185, 73, 0.28); border-radius: 20px;
  overflow: hidden; background-color: #08070d; }
.tower-content { padding-left: 20px; padding-right: 20px; padding-top: 24px; padding-bottom: 10px; }
.dragontower-screen__crown { height: )" +
           crownHeight + R"(; margin-bottom: 6px; }
.dragontower-screen__row { height: )" +
           rowHeight + R"(; margin-bottom: 8px; flex-direction: row; align-items: center; }
.dragontower-screen__row-mult { width: 62px; font-size: 14px; font-weight: bold; color: rgba(243, 239, 230, 0.34);
  text-align: center; }
.dragontower-screen__row.is-current .dragontower-screen__row-mult { color: #ffe29a; }
.dragontower-screen__row.is-cleared .dragontower-screen__row-mult { color: rgba(255, 226, 154, 0.62); }
.dragontower-screen__tiles { flex-grow: 1; flex-direction: row; height: 100%; }
.dragontower-screen__tile { flex-grow: 1; flex-basis: 0; height: 100%; margin-left: 4px; margin-right: 4px;
  border-width: 1px; border-radius: 10px; border-color: rgba(255, 222, 150, 0.10);
  background-color: rgba(44, 30, 46, 0.62); padding: 0; }
.dragontower-screen__row.is-current .dragontower-screen__tile { border-color: rgba(255, 214, 120, 0.55);
  background-color: rgba(70, 44, 62, 0.70); }
.dragontower-screen__row.is-cleared .dragontower-screen__tile { background-color: rgba(36, 24, 34, 0.50); }
.dragontower-screen__tile.is-egg { border-color: rgba(255, 214, 120, 0.80); background-color: rgba(96, 66, 30, 0.46); }
.dragontower-screen__tile.is-dragon { border-color: rgba(255, 77, 90, 0.90); background-color: rgba(120, 16, 28, 0.62); }
.dragontower-screen__tile.is-revealed { background-color: rgba(22, 16, 24, 0.55); }
)";
}

std::string Page(const WindowSize& size)
{
    return R"(<UI>
  <Style src="UI/Theme/Theme.css"/>
  <Style src="UI/DragonTower/DragonTowerArt.css"/>
  <VisualElement name="page" class="theme-root" style="width: )" +
           std::to_string(size.Width) + "px; height: " + std::to_string(size.Height) +
           R"(px; padding: 16px; justify-content: flex-end; background-color: #070a11">
    <VisualElement name="crown" class="dragontower-screen__crown"/>
    <VisualElement name="tower-frame" class="tower-frame">
      <VisualElement name="tower-content" class="tower-content"/>
    </VisualElement>
  </VisualElement>
</UI>)";
}

// The tower as the tower view builds it (shaft and spine first, then the rows from the top row
// down), dressed as the bet flow leaves it at the moment.
struct Tower
{
    std::shared_ptr<TowerShaftElement> Shaft = std::make_shared<TowerShaftElement>();
    std::shared_ptr<TowerSpineElement> Spine = std::make_shared<TowerSpineElement>();
    std::shared_ptr<DragonCrownElement> Crown = std::make_shared<DragonCrownElement>();
    std::array<std::shared_ptr<Element>, kRows> Rows;
    std::array<std::array<std::shared_ptr<Platform::Ui::Button>, kTiles>, kRows> Tiles;

    void Build(Element& crown, Element& content)
    {
        crown.Insert(0, Crown);
        content.Add(Shaft);
        Spine->AddClass("dragontower-screen__spine");
        content.Add(Spine);
        for (int r = kRows - 1; r >= 0; --r) {
            auto row = std::make_shared<Element>();
            row->AddClass("dragontower-screen__row");
            if (r == kRows - 1) row->AddClass("is-crown");
            auto mult =
                std::make_shared<Platform::Ui::Label>(std::string(kRungs[static_cast<std::size_t>(r)]));
            mult->AddClass("dragontower-screen__row-mult");
            row->Add(mult);
            auto tiles = std::make_shared<Element>();
            tiles->AddClass("dragontower-screen__tiles");
            for (int t = 0; t < kTiles; ++t) {
                auto tile = std::make_shared<Platform::Ui::Button>();
                tile->AddClass("dragontower-screen__tile");
                if (t == kTiles - 1) tile->AddClass("is-last");
                auto scale = std::make_shared<TowerMarkArt>(TowerMark::Scale);
                scale->AddClass("dragontower-screen__tile-scale");
                tile->Add(scale);
                auto glyph = std::make_shared<TowerMarkArt>(TowerMark::None);
                glyph->AddClass("dragontower-screen__tile-glyph");
                tile->Add(glyph);
                tiles->Add(tile);
                Tiles[static_cast<std::size_t>(r)][static_cast<std::size_t>(t)] = tile;
            }
            row->Add(tiles);
            content.Add(row);
            Rows[static_cast<std::size_t>(r)] = row;
        }
    }

    Platform::Ui::Button& Tile(int row, int tile)
    {
        return *Tiles[static_cast<std::size_t>(row)][static_cast<std::size_t>(tile)];
    }
    static TowerMarkArt& Glyph(Element& tile)
    {
        return *tile.Q<TowerMarkArt>({}, "dragontower-screen__tile-glyph");
    }

    // Row classes: while a bet is open the rows under the current one are cleared (the last one
    // held) and the current one breathes; otherwise every row is locked.
    void ApplyRows(bool open, int cleared)
    {
        for (int r = 0; r < kRows; ++r) {
            Element& row = *Rows[static_cast<std::size_t>(r)];
            if (!open) {
                row.AddClass("is-locked");
                continue;
            }
            if (r < cleared) row.AddClass("is-cleared");
            if (r == cleared - 1) row.AddClass("is-held");
            if (r == cleared) {
                row.AddClass("is-current");
                row.AddClass("is-breathing");
            }
            if (r > cleared) row.AddClass("is-locked");
        }
    }

    void Open(int row, int tile)
    {
        const bool dragon = kDragonAt[static_cast<std::size_t>(row)] == tile;
        Platform::Ui::Button& button = Tile(row, tile);
        button.AddClass(dragon ? "is-dragon" : "is-egg");
        Glyph(button).SetMark(dragon ? TowerMark::Dragon : TowerMark::Egg);
    }

    // After the bet every tile not yet opened shows what lay there.
    void Disclose()
    {
        for (int r = 0; r < kRows; ++r)
            for (int t = 0; t < kTiles; ++t) {
                Platform::Ui::Button& button = Tile(r, t);
                if (button.HasClass("is-egg") || button.HasClass("is-dragon")) continue;
                button.AddClass("is-revealed");
                Glyph(button).SetMark(kDragonAt[static_cast<std::size_t>(r)] == t ? TowerMark::Dragon
                                                                                  : TowerMark::Egg);
            }
    }

    // The route through the opened egg of every cleared row, in the spine's coordinates, and a
    // course at every row's lower edge in the shaft's.
    void Trace(int cleared, bool broken)
    {
        std::vector<Vec2> route;
        const auto spine = Spine->WorldBound();
        for (int r = 0; r < cleared; ++r) {
            const auto box = Tile(r, kPicks[static_cast<std::size_t>(r)]).WorldBound();
            route.push_back({box.X + box.Width / 2 - spine.X, box.Y + box.Height / 2 - spine.Y});
        }
        Spine->SetRoute(route, broken);
        std::vector<float> courses;
        const auto shaft = Shaft->WorldBound();
        for (const auto& row : Rows)
            courses.push_back(row->WorldBound().Bottom() - shaft.Y);
        Shaft->SetCourses(courses);
    }
};

struct Dressing
{
    bool Open;
    int Cleared;
    bool Bust;
};

Dressing DressingOf(Moment moment)
{
    switch (moment) {
    case Moment::Idle:
        return {false, 0, false};
    case Moment::Climbing:
        return {true, 3, false};
    case Moment::Burned:
        return {false, 3, true};
    case Moment::CashedOut:
        return {false, 5, false};
    }
    return {};
}

float Luma(const Color& c)
{
    return 0.2126f * c.R + 0.7152f * c.G + 0.0722f * c.B;
}

class TowerArtCapture : public ::testing::TestWithParam<CaptureCase>
{
};

TEST_P(TowerArtCapture, LooksAsItsReference)
{
    const CaptureCase& row = GetParam();
    ASSERT_TRUE(Platform::Host::Resources::Root()) << "no assets folder";
    Screen screen(row.Size.Width, row.Size.Height);
    const Gallery::ScreenKit::FailOnLog quiet;
    Platform::Ui::UiDocument::ClearCache();
    const auto document = Platform::Ui::UiDocument::Parse(Page(row.Size), "TowerArtPage.xml",
                                                          Platform::Host::Resources::TextResolver());
    ASSERT_TRUE(document);
    document->Instantiate(screen.Root());
    Element* page = screen.Root().Q("page");
    Element* crown = screen.Root().Q("crown");
    Element* content = screen.Root().Q("tower-content");
    ASSERT_NE(page, nullptr);
    ASSERT_NE(crown, nullptr);
    ASSERT_NE(content, nullptr);
    page->AddStyleSheet(Platform::Ui::StyleSheet::Parse(ScreenSheet(row.Size), "TowerScreenLook.css"));

    Tower tower;
    tower.Build(*crown, *content);
    const Dressing dressing = DressingOf(row.When);
    tower.ApplyRows(dressing.Open, dressing.Cleared);
    for (int r = 0; r < dressing.Cleared; ++r)
        tower.Open(r, kPicks[static_cast<std::size_t>(r)]);
    if (dressing.Bust) tower.Open(dressing.Cleared, kDragonAt[static_cast<std::size_t>(dressing.Cleared)]);
    if (!dressing.Open && dressing.Cleared > 0) tower.Disclose();

    // Lay out first: the route and the courses come from the laid-out tiles and rows.
    for (int64_t ms = 0; ms <= 3 * kFrameMs; ms += kFrameMs)
        screen.UpdateAt(ms);
    tower.Trace(dressing.Cleared, dressing.Bust);
    for (int64_t ms = 4 * kFrameMs; ms <= kSettledMs; ms += kFrameMs)
        screen.UpdateAt(ms);
    const Platform::Paint::Surface& shot = screen.Render();

    // What must hold whatever the pixels.
    const auto pageBox = page->WorldBound();
    const auto dragon = tower.Crown->WorldBound();
    EXPECT_GE(dragon.X, pageBox.X);
    EXPECT_LE(dragon.Right(), pageBox.Right());
    EXPECT_GE(dragon.Y, pageBox.Y) << "the dragon is not cut off at the top";
    const auto top = tower.Rows[kRows - 1]->WorldBound();
    EXPECT_GT(top.Y, tower.Shaft->WorldBound().Y + 14) << "the merlons stand clear above the top row";
    EXPECT_EQ(tower.Shaft->Courses().size(), static_cast<std::size_t>(kRows));
    EXPECT_EQ(tower.Spine->Route().size(), static_cast<std::size_t>(dressing.Cleared));
    const Color body = screen.At(*tower.Crown, 0.5f, 0.40f);
    EXPECT_GT(body.R, body.G + 0.25f)
        << "the dragon's head is crimson " << Gallery::ScreenKit::Describe(body);
    for (int r = 0; r < dressing.Cleared; ++r) {
        // Above the first row of markings, on the shell.
        const Color egg =
            screen.At(Tower::Glyph(tower.Tile(r, kPicks[static_cast<std::size_t>(r)])), 0.5f, 0.26f);
        EXPECT_GT(Luma(egg), 0.6f) << "row " << r << ": the picked egg reads ivory "
                                   << Gallery::ScreenKit::Describe(egg);
    }
    if (dressing.Bust) {
        Element& burned = tower.Tile(dressing.Cleared, kDragonAt[static_cast<std::size_t>(dressing.Cleared)]);
        const auto glyph = Tower::Glyph(burned).WorldBound();
        const Color fire = screen.At(Vec2{glyph.X + 0.62f * glyph.Width, glyph.Y + 0.5f * glyph.Height});
        EXPECT_GT(fire.R, fire.G + 0.3f) << "the dragon glyph is red " << Gallery::ScreenKit::Describe(fire);
    }
    if (dressing.Cleared >= 2) {
        // Between the first two eggs the route crosses the gutter over row 0's course.
        const auto route = tower.Spine->Route();
        const auto spine = tower.Spine->WorldBound();
        const auto lower = tower.Rows[0]->WorldBound();
        const float gutterY = lower.Y - 4;
        const float t = (gutterY - (spine.Y + route[0].Y)) / (route[1].Y - route[0].Y);
        const Vec2 crossing{spine.X + route[0].X + t * (route[1].X - route[0].X), gutterY};
        const Color gold = screen.At(crossing);
        EXPECT_GT(gold.R, gold.B + 0.3f)
            << "the route shows gold between rows " << Gallery::ScreenKit::Describe(gold);
    }

    const std::string file = "tower-art-" + std::string(row.Why) + "-" + std::string(row.Size.Tag) + ".png";
    screen.Save(file);
    Platform::Testing::CheckAgainstReference(shot, ReferenceDir() / file);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, TowerArtCapture,
    ::testing::Values(CaptureCase{"idle", Moment::Idle, Platform::Testing::kPhone},
                      CaptureCase{"idle", Moment::Idle, Platform::Testing::kTall},
                      CaptureCase{"climbing", Moment::Climbing, Platform::Testing::kPhone},
                      CaptureCase{"climbing", Moment::Climbing, Platform::Testing::kTall},
                      CaptureCase{"burned", Moment::Burned, Platform::Testing::kPhone},
                      CaptureCase{"burned", Moment::Burned, Platform::Testing::kTall},
                      CaptureCase{"cashed-out", Moment::CashedOut, Platform::Testing::kPhone},
                      CaptureCase{"cashed-out", Moment::CashedOut, Platform::Testing::kTall}),
    TestNames::From([](const CaptureCase& c) { return std::string(c.Why) + " " + std::string(c.Size.Tag); }));

} // namespace
} // namespace Casino::Games::DragonTower
