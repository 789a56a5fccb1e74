// The lobby's painted art as a player sees it: every game's tile picture in its hue's frame over
// two pages, and the ornaments with the crash card's sparkline on a third, in the house theme
// and the lobby art sheet, rendered with the Cairo painter at the phone's size and at
// 720 x 1280 and compared with committed references. CASINO_UPDATE_REFERENCE=1 rewrites the
// references (look at them before committing).

#include "Gallery/Feel/GalleryScreenKit.h"
#include "Shell/Lobby/GameArt.h"
#include "Shell/Lobby/LobbyOrnament.h"
#include "TestNames.h"

#include "Platform/Host/Resources.h"
#include "Platform/Paint/ReferenceImage.h"
#include "Platform/Ui/Documents/UiDocument.h"

#include <gtest/gtest.h>

#include <array>
#include <cctype>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace Casino::Shell {
namespace {

using Gallery::ScreenKit::Screen;
using Platform::Testing::CaptureSize;
using Platform::Testing::kPhone;
using Platform::Testing::kTall;
using Platform::Ui::Element;

// Time is handed to the screen as a fixed step, so the captured moment does not depend on the
// speed of the machine.
constexpr int64_t kFrameMs = 16;
// Six steps of 16 ms bring the screen to 96 ms before the picture is taken. Changing either number
// can move anything that animates and so change the references.
constexpr int kSettleFrames = 6;
// Two pages of 28 cover the 56 slugs exactly. The grid reads this many entries from its start
// without a bounds check, so the page size and the table have to change together.
constexpr std::size_t kTilesPerPage = 28;

// The registry's 56 games, in its order.
constexpr std::array<std::string_view, 56> kSlugs{"crash",
                                                  "mines",
                                                  "andar_bahar",
                                                  "dragon_tiger",
                                                  "seven_up_down",
                                                  "color_prediction",
                                                  "limbo",
                                                  "plinko",
                                                  "hilo",
                                                  "dragon_tower",
                                                  "blackjack",
                                                  "roulette_eu",
                                                  "baccarat",
                                                  "teen_patti_dealer",
                                                  "keno",
                                                  "spin_wheel",
                                                  "car_roulette",
                                                  "animal_roulette",
                                                  "ludo",
                                                  "rummy",
                                                  "head_tail",
                                                  "rps",
                                                  "casino_dice",
                                                  "dice_rolling",
                                                  "number_guess",
                                                  "cases",
                                                  "diamonds",
                                                  "card_finding",
                                                  "pool_number",
                                                  "jhandi_munda",
                                                  "pump",
                                                  "crazy_time",
                                                  "dream_catcher",
                                                  "lottery",
                                                  "horse_racing",
                                                  "virtual_cricket",
                                                  "crypto_prediction",
                                                  "jackpot_3patti",
                                                  "slots_lantern",
                                                  "video_poker_jb",
                                                  "pai_gow_poker",
                                                  "fish_shooting",
                                                  "sic_bo",
                                                  "dediver_odave",
                                                  "lucky_seven",
                                                  "rickshaw_run",
                                                  "slots_volt77",
                                                  "slots_fruit_bazaar",
                                                  "slots_gems",
                                                  "slots_cricket",
                                                  "slots_diwali",
                                                  "roulette_volt",
                                                  "neon_time",
                                                  "virtual_football",
                                                  "dog_racing",
                                                  "virtual_kabaddi"};

// The folder is found from this source file's path as the compiler saw it, so references are read
// from the source tree and not from the build or working directory.
std::filesystem::path ReferenceDir()
{
    return std::filesystem::path(__FILE__).parent_path() / "reference";
}

// "teen_patti_dealer" as a tile caption: "Teen Patti Dealer".
std::string Caption(std::string_view slug)
{
    std::string caption;
    bool start = true;
    // A letter is raised only at the start or right after an underscore; the rest are copied as
    // they are. Digits pass through toupper unchanged, so "jackpot_3patti" becomes "Jackpot
    // 3patti".
    for (const char c : slug) {
        if (c == '_') {
            caption.push_back(' ');
            start = true;
            continue;
        }
        // The cast to unsigned char is needed because toupper is undefined for negative values,
        // which a plain char may hold.
        caption.push_back(start ? static_cast<char>(std::toupper(static_cast<unsigned char>(c))) : c);
        start = false;
    }
    return caption;
}

// Cuts the fraction off instead of rounding. The tile grid relies on this, since a width rounded
// up could make a row too wide for its page and wrap the last tile.
std::string Px(float value)
{
    return std::to_string(static_cast<int>(value)) + "px";
}

// The page around the content: the house theme and the lobby art sheet on the room's ground.
std::string Page(const CaptureSize& size, const std::string& body)
{
    // The body is pasted in as markup and nothing is escaped, so callers must pass well-formed
    // elements. The page gets the exact capture size, and the ground comes before the body and is
    // positioned absolutely, which keeps it behind the content and out of its layout.
    return R"(<UI>
  <Style src="UI/Theme/Theme.css"/>
  <Style src="UI/Shell/LobbyArt.css"/>
  <VisualElement name="page" class="theme-root" style="width: )" +
           std::to_string(size.Width) + "px; height: " + std::to_string(size.Height) +
           R"(px; background-color: #070a11">
    <VisualElement name="ground" class="lobby__ground" style="position: absolute; left: 0; top: 0; right: 0; bottom: 0"/>
    )" + body +
           R"(
  </VisualElement>
</UI>)";
}

// Rows of framed tiles with their captions, as the lobby grid lays them out.
std::string TileGrid(const CaptureSize& size, std::size_t first)
{
    // The layout has two forms, chosen by width alone: four columns below 500 px and five from
    // there on. The 28 tiles make seven full rows on the phone, and five full rows and one of
    // three in the wider form.
    const bool phone = size.Width < 500;
    const int columns = phone ? 4 : 5;
    const float pad = phone ? 16.0f : 24.0f;
    const float gap = phone ? 10.0f : 14.0f;
    // What is left after the side padding and the gaps between columns is shared equally. At a
    // width of 720 that is (720 - 48 - 56) / 5 = 123.2, written as 123px, so a row takes 5 * 123 +
    // 4 * 14 = 671 of the 672 px available.
    const float tile = (static_cast<float>(size.Width) - 2 * pad - gap * static_cast<float>(columns - 1)) /
                       static_cast<float>(columns);
    const std::string captionSize = phone ? "11px" : "14px";
    std::string grid =
        R"(<VisualElement style="flex-direction: row; flex-wrap: wrap; padding: )" + Px(pad) + R"(">)";
    // Slugs are taken in table order from the page's first index, which is 0 or 28.
    for (std::size_t i = first; i < first + kTilesPerPage; ++i) {
        const std::string_view slug = kSlugs[i];
        // The last tile of a row must have no right margin. With it the row of 671 px would need
        // 685, and the fifth tile would wrap onto the next line. The index is counted from the
        // page's first tile, not from the start of the table.
        const bool lastInRow =
            (i - first) % static_cast<std::size_t>(columns) == static_cast<std::size_t>(columns - 1);
        grid += R"(<VisualElement style="width: )" + Px(tile) +
                "; margin-right: " + (lastInRow ? "0" : Px(gap)) + "; margin-bottom: " + Px(gap) + R"(">)";
        // The frame's class uses the hue's name from the same lookup that Apply uses for the
        // picture, so frame and picture agree in colour. The height equals the width to make the
        // frame square.
        grid += R"(<VisualElement name="frame-)" + std::string(slug) +
                R"(" class="lobby__tile-frame lobby__tile-frame--)" + std::string(GameArt::HueName(slug)) +
                R"(" style="height: )" + Px(tile) + R"(">)";
        // Only an empty element is written here. Its name carries the slug, and the test finds it
        // by the "art-" prefix after the document is built.
        grid += R"(<VisualElement name="art-)" + std::string(slug) + R"("/></VisualElement>)";
        grid +=
            R"(<Label text=")" + Caption(slug) + R"(" style="margin-top: 5px; font-size: )" + captionSize +
            R"(; color: #c9cfdc; white-space: nowrap; overflow: hidden; text-overflow: ellipsis; text-align: center"/>)";
        grid += "</VisualElement>";
    }
    // Closes the wrapping row opened before the loop; each tile has closed its own elements.
    return grid + "</VisualElement>";
}

// A featured game: its picture clipped to a rounded card, and the jewelled frame laid over it.
std::string Featured(std::string_view name, std::string_view slug, std::string_view ground, float side)
{
    // The ornament is a sibling of the card and not its child, because the card clips its content
    // and would cut the frame off at the rounded edge. It comes second, so it is painted over the
    // picture. The card's radius and padding follow the side: at 260 they are 33px and 20px after
    // the fraction is cut.
    return R"(<VisualElement style="width: )" + Px(side) + "; height: " + Px(side) + R"(">
          <VisualElement style="position: absolute; left: 4px; top: 4px; right: 4px; bottom: 4px; overflow: hidden; border-radius: )" +
           Px(side * 0.13f) + "; background-color: " + std::string(ground) +
           "; padding: " + Px(side * 0.08f) + R"(">
            <VisualElement name="art-)" +
           std::string(slug) + R"("/></VisualElement>
          <VisualElement name=")" +
           std::string(name) +
           R"(" class="lobby__tile-frame-ornament" style="position: absolute; left: 0; top: 0; right: 0; bottom: 0"/>
        </VisualElement>)";
}

// Builds the third page as markup only. The named elements are bare until the test looks them up
// and dresses them, so a name changed here must be changed in the test as well. The two featured
// cards are the only ones that contain "art-" elements.
std::string Ornaments(const CaptureSize& size)
{
    const bool phone = size.Width < 500;
    const float pad = phone ? 16.0f : 28.0f;
    // The width inside the padding, given to the crash card outright. At 720 it is 720 - 56 = 664.
    const float w = static_cast<float>(size.Width) - 2 * pad;
    // Two cards share a row and the space between them is whatever remains: 664 - 2 * 260 = 144 px
    // in the wide form.
    const float featured = phone ? 150.0f : 260.0f;
    const float avatar = phone ? 64.0f : 104.0f;
    const std::string title = phone ? "18px" : "28px";
    const std::string body = phone ? "13px" : "20px";
    return R"(<VisualElement style="padding: )" + Px(pad) + R"(">
      <VisualElement name="ribbon" class="lobby__ribbon" style="height: )" +
           Px(phone ? 44 : 70) +
           R"(; margin: 0 24px 14px 24px; justify-content: center">
        <Label text="TODAY'S HOT GAMES" style="font-size: )" +
           title +
           R"(; color: #ffe29a; font-weight: bold; text-align: center"/>
      </VisualElement>
      <VisualElement style="flex-direction: row; justify-content: space-between; margin-bottom: 14px">
        )" +
           Featured("featured-a", "plinko", "#0f1c3f", featured) +
           Featured("featured-b", "roulette_eu", "#2b0e1d", featured) + R"(
      </VisualElement>
      <VisualElement name="rule-1" class="lobby__rule" style="height: )" +
           Px(phone ? 12 : 18) +
           R"(; margin-bottom: 14px"/>
      <VisualElement style="height: )" +
           Px(phone ? 150 : 240) +
           R"(; border-radius: 20px; overflow: hidden; background-color: #3a1408; margin-bottom: 14px; padding: 18px; justify-content: flex-end">
        <VisualElement name="promo-burst" style="position: absolute; left: 0; top: 0; right: 0; bottom: 0"/>
        <Label text="Weekend Reload" style="font-size: )" +
           title +
           R"(; color: #f3efe6; font-weight: bold"/>
        <Label text="50% bonus up to 5,000 on every deposit" style="font-size: )" +
           body +
           R"(; color: #ffe29a"/>
      </VisualElement>
      <VisualElement style="flex-direction: row; align-items: center; margin-bottom: 14px">
        <VisualElement name="player-avatar" style="width: )" +
           Px(avatar) + "; height: " + Px(avatar) +
           R"("/>
        <VisualElement style="margin-left: 14px; flex-grow: 1">
          <Label text="Big win" style="font-size: )" +
           body + R"(; color: #a7b0c3"/>
          <Label text="Priya won 48,250 on Crash" style="font-size: )" +
           title +
           R"(; color: #f3efe6; font-weight: bold"/>
        </VisualElement>
        <VisualElement name="bigwin-avatar" style="width: )" +
           Px(avatar * 0.7f) + "; height: " + Px(avatar * 0.7f) +
           R"("/>
      </VisualElement>
      <VisualElement name="rule-2" class="lobby__rule" style="height: )" +
           Px(phone ? 12 : 18) +
           R"(; margin-bottom: 14px"/>
      <VisualElement style="height: )" +
           Px(phone ? 130 : 210) + R"(; width: )" + Px(w) +
           R"(; border-radius: 20px; background-color: #0c111c; border-width: 1px; border-color: #2b3b5c; padding: 14px">
        <Label text="Crash  2.41x" style="font-size: )" +
           title + R"(; color: #39d27f; font-weight: bold"/>
        <VisualElement name="hero-plot" style="flex-grow: 1; margin-top: 8px"/>
      </VisualElement>
    </VisualElement>)";
}

// Selects the body and, for the two tile pages, the index of the first slug.
enum class PageKind
{
    TilesFirst,
    TilesSecond,
    Ornaments
};

struct CaptureCase
{
    // The generated test's name, which has to be unique in the suite.
    std::string_view Why;
    PageKind Kind;
    // Joined with the size's tag to form the file name. The pair must be unique, or two cases
    // would be compared with the same reference.
    std::string_view Stem;
    CaptureSize Size;
};

class LobbyArtCapture : public ::testing::TestWithParam<CaptureCase>
{
};

TEST_P(LobbyArtCapture, MatchesItsReference)
{
    const CaptureCase& c = GetParam();
    // Checked first and fatally, because the page's style sheets are resolved from the assets
    // folder and a picture without them would fail for a misleading reason.
    ASSERT_TRUE(Platform::Host::Resources::Root()) << "no assets folder (CASINO_ASSETS_DIR)";
    // Declared before the screen, so it is destroyed after it and stays in place for the whole
    // body.
    Gallery::ScreenKit::FailOnLog quiet;
    Screen screen(c.Size.Width, c.Size.Height);
    // The cases parse different markup under the one name "lobby-art.xml", so the cache is emptied
    // to start each case without what an earlier one left.
    Platform::Ui::UiDocument::ClearCache();
    const std::string body = c.Kind == PageKind::Ornaments
                                 ? Ornaments(c.Size)
                                 : TileGrid(c.Size, c.Kind == PageKind::TilesFirst ? 0 : kTilesPerPage);
    const auto document = Platform::Ui::UiDocument::Parse(Page(c.Size, body), "lobby-art.xml",
                                                          Platform::Host::Resources::TextResolver());
    // A failed parse ends the test here, before the document is used.
    ASSERT_TRUE(document);
    document->Instantiate(screen.Root());

    // Every art element named "art-" + slug is dressed as the game's picture.
    int dressed = 0;
    screen.Root().Walk([&](Element& element) {
        if (!element.Name().starts_with("art-")) return;
        // The art elements are written without a size, so they are made to grow into their frame;
        // a box without height would paint nothing.
        element.Style().SetFromText("flex-grow: 1", "capture");
        // Dropping the four characters of "art-" leaves the slug with its underscores, which is
        // the form Apply expects.
        GameArt::Apply(&element, std::string_view(element.Name()).substr(4));
        ++dressed;
    });
    // The ground is part of the page around the body, so it is dressed for the tile pages too.
    LobbyOrnament::Apply(screen.Root().Q("ground"), LobbyMark::Ground);
    // Held outside the branch so that the sparkline lives until the frames are run and the picture
    // is compared. As a local of the branch it would be gone before the first frame.
    std::vector<std::unique_ptr<GameArt::Plot>> plots;
    if (c.Kind == PageKind::Ornaments) {
        LobbyOrnament::Apply(screen.Root().Q("ribbon"), LobbyMark::Ribbon);
        LobbyOrnament::Apply(screen.Root().Q("featured-a"), LobbyMark::TileFrame);
        LobbyOrnament::Apply(screen.Root().Q("featured-b"), LobbyMark::TileFrame);
        LobbyOrnament::Apply(screen.Root().Q("rule-1"), LobbyMark::Rule);
        LobbyOrnament::Apply(screen.Root().Q("rule-2"), LobbyMark::Rule);
        LobbyOrnament::Apply(screen.Root().Q("promo-burst"), LobbyMark::Burst);
        LobbyOrnament::Apply(screen.Root().Q("player-avatar"), LobbyMark::Avatar);
        LobbyOrnament::Apply(screen.Root().Q("bigwin-avatar"), LobbyMark::Avatar);
        auto& plot = plots.emplace_back(std::make_unique<GameArt::Plot>(screen.Root().Q("hero-plot")));
        // A round climbing from 1.00x to 2.41x, a little faster each tick.
        for (int i = 0; i <= 60; ++i)
            plot->Push(1.0f + 1.41f * static_cast<float>(i * i) / 3600.0f);
        // The pictures of the two featured cards. The count catches a renamed element, which the
        // walk would skip in silence.
        EXPECT_EQ(dressed, 2);
    } else {
        EXPECT_EQ(dressed, static_cast<int>(kTilesPerPage));
    }
    // Frames are run only after everything is dressed, so that the capture includes the classes,
    // callbacks and samples set above.
    for (int i = 0; i < kSettleFrames; ++i)
        screen.Frame(kFrameMs);
    // Saved before the comparison, so the picture is there to look at when the comparison fails.
    screen.Save(std::string(c.Stem) + "-" + std::string(c.Size.Tag) + ".png");
    Platform::Testing::CheckAgainstReference(
        screen.Surface(), ReferenceDir() / (std::string(c.Stem) + "-" + std::string(c.Size.Tag) + ".png"));
}

// Each of the three pages appears once per size. The sizes share a stem and differ in the tag,
// which gives six references.
INSTANTIATE_TEST_SUITE_P(
    Pages, LobbyArtCapture,
    ::testing::Values(CaptureCase{"first tiles on the phone", PageKind::TilesFirst, "tiles-1", kPhone},
                      CaptureCase{"second tiles on the phone", PageKind::TilesSecond, "tiles-2", kPhone},
                      CaptureCase{"ornaments on the phone", PageKind::Ornaments, "ornaments", kPhone},
                      CaptureCase{"first tiles tall", PageKind::TilesFirst, "tiles-1", kTall},
                      CaptureCase{"second tiles tall", PageKind::TilesSecond, "tiles-2", kTall},
                      CaptureCase{"ornaments tall", PageKind::Ornaments, "ornaments", kTall}),
    TestNames::From(&CaptureCase::Why));

} // namespace
} // namespace Casino::Shell
