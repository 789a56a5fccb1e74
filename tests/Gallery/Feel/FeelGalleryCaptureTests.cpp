#include "Gallery/Feel/FeelGallery.h"
#include "Gallery/Feel/GalleryScreenKit.h"
#include "Platform/Async/MainThread.h"
#include "Platform/Core/Log.h"
#include "Platform/Host/Resources.h"
#include "Platform/Paint/Surface.h"
#include "Platform/Ui/Controls/TemplateContainer.h"
#include "Platform/Ui/Documents/UiDocument.h"
#include "TestNames.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <limits>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace Casino::Gallery {

namespace {

using Platform::Ui::Element;

constexpr int kWidth = 720;
constexpr int kHeight = 1280;
// The headless launcher's default run: long enough for the motion tokens to resolve, the first
// celebration to be in flight and the money wheel to be cruising.
constexpr int64_t kCaptureMs = 1500;
constexpr double kFramesPerSecond = 60.0;
// A screen tall enough that no page is squeezed, and the time its sections need to lay out.
constexpr int kRoomyHeight = 4000;
constexpr int64_t kSettleMs = 100;
// Anti-aliased edges and glows may reach a pixel past a box.
constexpr float kEdgeSlackPx = 1.0f;

// A pixel differs when a channel is off by more than this (of 255); hinting and rasteriser
// versions move edge pixels, so a small share of differing pixels is allowed too.
constexpr int kChannelTolerance = 40;
constexpr double kDifferingShareAllowed = 0.01;

bool UpdatingReferences()
{
    const char* flag = std::getenv("CASINO_UPDATE_REFERENCE");
    return flag && std::string(flag) == "1";
}

std::filesystem::path ReferenceDir()
{
    return std::filesystem::path(__FILE__).parent_path() / "reference";
}

// Pixels with a channel more than `tolerance` apart.
long DifferingPixels(const Platform::Paint::Surface& a, const Platform::Paint::Surface& b, int tolerance)
{
    long differing = 0;
    for (int y = 0; y < a.Height(); ++y)
        for (int x = 0; x < a.Width(); ++x) {
            const uint32_t p = a.PixelAt(x, y), q = b.PixelAt(x, y);
            for (int shift = 0; shift < 32; shift += 8) {
                const int d = static_cast<int>((p >> shift) & 0xFF) - static_cast<int>((q >> shift) & 0xFF);
                if (std::abs(d) > tolerance) {
                    ++differing;
                    break;
                }
            }
        }
    return differing;
}

std::vector<uint32_t> Pixels(const Platform::Paint::Surface& surface)
{
    std::vector<uint32_t> pixels;
    pixels.reserve(static_cast<std::size_t>(surface.Width()) * static_cast<std::size_t>(surface.Height()));
    for (int y = 0; y < surface.Height(); ++y)
        for (int x = 0; x < surface.Width(); ++x)
            pixels.push_back(surface.PixelAt(x, y));
    return pixels;
}

// Elements whose shown part (clipped by every overflow-hidden ancestor) ends below the screen,
// by type and name; descendants of one that runs off are not listed again.
void CollectRunOff(const Element& element, float clipBottom, std::vector<std::string>& runOff)
{
    const Platform::Ui::Rect bound = element.WorldBound();
    if (element.Computed().Display == Platform::Ui::Display::None || bound.Top() >= clipBottom) return;
    if (std::min(bound.Bottom(), clipBottom) > static_cast<float>(kHeight) + kEdgeSlackPx) {
        runOff.push_back(std::string(element.TypeName()) + " \"" + element.Name() + "\"");
        return;
    }
    if (element.Computed().Overflow == Platform::Ui::Overflow::Hidden)
        clipBottom = std::min(clipBottom, bound.Bottom());
    for (const auto& child : element.Children())
        CollectRunOff(*child, clipBottom, runOff);
}

// One gallery page on its own screen: the document instantiated full screen as the launcher
// shows it, its sections built, and frames stepped on a manual clock at 60 Hz.
class PageScreen
{
public:
    explicit PageScreen(std::string_view documentPath, int height = kHeight) : _screen(kWidth, height)
    {
        const auto document =
            Platform::Ui::UiDocument::Load(documentPath, Platform::Host::Resources::TextResolver());
        if (!document) return;
        _root = document->Instantiate(_screen.Root());
        _root->Style().SetFlexGrow(1.0f);
        Built = BuildAll(*_root);
    }

    // Frame k runs at round(k * 1000 / 60) ms, timers first, as the headless host steps them.
    void RunUntil(int64_t endMs)
    {
        for (;; ++_frame) {
            const auto nowMs =
                static_cast<int64_t>(std::lround(static_cast<double>(_frame) * 1000.0 / kFramesPerSecond));
            if (nowMs > endMs) break;
            _screen.Clock().Advance(nowMs - _screen.Clock().ElapsedMs());
            (void)Platform::MainThread::RunPending();
            _screen.Ui().Update(nowMs);
        }
    }
    const Platform::Paint::Surface& Render() { return _screen.Render(); }

    [[nodiscard]] Element* Root() const { return _root.get(); }
    int Built = 0;

private:
    ScreenKit::Screen _screen;
    std::shared_ptr<Platform::Ui::TemplateContainer> _root;
    int64_t _frame = 0;
};

struct Page
{
    std::string_view Document;
    std::string_view Reference; // file under reference/
    std::vector<std::string_view> Sections;
};

const std::vector<Page>& Pages()
{
    static const std::vector<Page> pages = {
        {"UI/FeelGallery/Page1", "page1.png", {"gallery-motion", "gallery-wheels"}},
        {"UI/FeelGallery/Page2", "page2.png", {"gallery-cards"}},
        {"UI/FeelGallery/Page3", "page3.png", {"gallery-depth"}},
        {"UI/FeelGallery/Page4", "page4.png", {"gallery-depth"}},
        {"UI/FeelGallery/Page5", "page5.png", {"gallery-dress"}},
        {"UI/FeelGallery/Page6", "page6.png", {"gallery-table"}},
        {"UI/FeelGallery/Page7", "page7.png", {"gallery-seats"}},
    };
    return pages;
}

class FeelGalleryCapture : public ::testing::TestWithParam<Page>
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(Platform::Host::Resources::Root()) << "no assets folder (CASINO_ASSETS_DIR)";
        Platform::Ui::UiDocument::ClearCache();
        Platform::MainThread::ResetForTests();
    }
};

// Each page builds its sections, keeps them on one screen, and looks as its reference does.
TEST_P(FeelGalleryCapture, PageShowsItsSectionsWholeAsItsReference)
{
    const Page& page = GetParam();
    Platform::LogCapture log;
    PageScreen screen(page.Document);
    ASSERT_NE(screen.Root(), nullptr) << page.Document;
    EXPECT_EQ(screen.Built, static_cast<int>(page.Sections.size()));
    for (const std::string_view name : page.Sections) {
        const Element* section = screen.Root()->Q(name);
        ASSERT_NE(section, nullptr) << name;
        EXPECT_TRUE(section->HasClass(kBuiltClass)) << name;
    }
    screen.RunUntil(kCaptureMs);
    for (const auto& line : log.Lines())
        if (line.Level == Platform::LogLevel::Error) ADD_FAILURE() << "logged an error: " << line.Text;

    const Platform::Paint::Surface& capture = screen.Render();
    const auto path = ReferenceDir() / page.Reference;
    if (UpdatingReferences()) {
        std::filesystem::create_directories(ReferenceDir());
        ASSERT_TRUE(capture.WritePng(path.string()));
        GTEST_SKIP() << "wrote " << path;
    }
    const auto reference = Platform::Paint::Surface::ReadPng(path.string());
    ASSERT_TRUE(reference.has_value()) << "missing " << path << " (run with CASINO_UPDATE_REFERENCE=1)";
    ASSERT_EQ(reference->Width(), capture.Width());
    ASSERT_EQ(reference->Height(), capture.Height());
    const double share = static_cast<double>(DifferingPixels(capture, *reference, kChannelTolerance)) /
                         (static_cast<double>(kWidth) * kHeight);
    if (share > kDifferingShareAllowed) {
        const auto actual = std::filesystem::path(::testing::TempDir()) / path.filename();
        (void)capture.WritePng(actual.string());
        ADD_FAILURE() << share * 100 << "% of pixels differ from " << path << "; this run's capture is "
                      << actual;
    }
}

// On a screen far taller than the page nothing is squeezed, so what the page lays out there is
// its natural size: all of it must fit the real screen (else the real one squeezes the art).
TEST_P(FeelGalleryCapture, PageFitsOneScreenUnsqueezed)
{
    const Page& page = GetParam();
    PageScreen screen(page.Document, kRoomyHeight);
    ASSERT_NE(screen.Root(), nullptr) << page.Document;
    screen.RunUntil(kSettleMs);
    const Element* content = screen.Root()->Q({}, "feel-gallery");
    ASSERT_NE(content, nullptr);
    std::vector<std::string> runOff;
    for (const auto& child : content->Children())
        CollectRunOff(*child, std::numeric_limits<float>::infinity(), runOff);
    for (const std::string& name : runOff)
        ADD_FAILURE() << name << " runs past the foot of a screen on " << page.Document;
}

// Each page by its document and the sections it shows: "Page1_motion_wheels".
INSTANTIATE_TEST_SUITE_P(Pages, FeelGalleryCapture, ::testing::ValuesIn(Pages()),
                         TestNames::From([](const Page& page) {
                             std::string name(page.Document.substr(page.Document.rfind('/') + 1));
                             for (std::string_view section : page.Sections) {
                                 if (section.starts_with("gallery-")) section.remove_prefix(8);
                                 name += " " + std::string(section);
                             }
                             return name;
                         }));

class FeelGalleryDocuments : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(Platform::Host::Resources::Root()) << "no assets folder (CASINO_ASSETS_DIR)";
        Platform::Ui::UiDocument::ClearCache();
        Platform::MainThread::ResetForTests();
    }
    static std::set<std::string_view> SectionsIn(std::string_view documentPath)
    {
        std::set<std::string_view> found;
        const auto document =
            Platform::Ui::UiDocument::Load(documentPath, Platform::Host::Resources::TextResolver());
        if (!document) return found;
        const auto root = document->Instantiate();
        for (const GallerySection& section : Sections())
            if (root->Q(section.RootName) != nullptr) found.insert(section.RootName);
        return found;
    }
};

// A section added to the hook table but to no page would never be captured or looked at.
TEST_F(FeelGalleryDocuments, ThePagesTogetherAndTheWholeGalleryHoldEverySection)
{
    std::set<std::string_view> onPages;
    for (const Page& page : Pages())
        for (const std::string_view name : SectionsIn(page.Document))
            onPages.insert(name);
    const std::set<std::string_view> inGallery = SectionsIn("UI/FeelGallery/Gallery");
    for (const GallerySection& section : Sections()) {
        EXPECT_TRUE(onPages.contains(section.RootName)) << section.RootName << " is on no page";
        EXPECT_TRUE(inGallery.contains(section.RootName))
            << section.RootName << " is missing from Gallery.xml";
    }
}

// A page shown twice on a fresh clock paints the same pixels: sparks, wheel cruise and
// celebration follow the clock and fixed seeds only.
TEST_F(FeelGalleryDocuments, TheAnimatedPageRepeatsExactly)
{
    constexpr std::string_view kAnimated = "UI/FeelGallery/Page1";
    std::vector<uint32_t> first;
    {
        PageScreen screen(kAnimated);
        ASSERT_NE(screen.Root(), nullptr);
        screen.RunUntil(kCaptureMs);
        first = Pixels(screen.Render());
    }
    Platform::MainThread::ResetForTests();
    PageScreen again(kAnimated);
    again.RunUntil(kCaptureMs);
    const std::vector<uint32_t> second = Pixels(again.Render());
    ASSERT_EQ(second.size(), first.size());
    long differing = 0;
    for (std::size_t i = 0; i < first.size(); ++i)
        differing += first[i] != second[i] ? 1 : 0;
    EXPECT_EQ(differing, 0) << "pixels that differ between two runs";
}

long CountElements(const Element& element)
{
    long count = 1;
    for (const auto& child : element.Children())
        count += CountElements(*child);
    return count;
}

// Building again (a second hook run, a reloaded page) adds no second set of art.
TEST_F(FeelGalleryDocuments, BuildingTwiceBuildsNothingMore)
{
    PageScreen screen("UI/FeelGallery/Gallery");
    ASSERT_NE(screen.Root(), nullptr);
    EXPECT_EQ(screen.Built, static_cast<int>(Sections().size()));
    const long elements = CountElements(*screen.Root());
    EXPECT_EQ(BuildAll(*screen.Root()), 0);
    EXPECT_EQ(CountElements(*screen.Root()), elements);
}

TEST(FeelGalleryDocumentPath, OnlyDocumentsInTheGalleryFolderAreGalleryPages)
{
    struct Case
    {
        std::string_view Path;
        bool Expected;
    };
    const Case cases[] = {
        {"UI/FeelGallery/Page1", true},
        {"UI/FeelGallery/Gallery", true},
        {"UI/FeelGallery/", false},      // the folder itself names no document
        {"UI/Gallery/Gallery", false},   // the toolkit's own gallery builds nothing
        {"ui/feelgallery/Page1", false}, // resource paths are case-sensitive
        {"Screens/UI/FeelGallery/Page1", false},
        {"", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(IsGalleryDocument(c.Path), c.Expected) << c.Path;
}

} // namespace
} // namespace Casino::Gallery
