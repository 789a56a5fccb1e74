#include "Gallery/Feel/FeelGallery.h"
#include "Gallery/Feel/GalleryScreenKit.h"
#include "Platform/Async/MainThread.h"
#include "Platform/Core/Log.h"
#include "Platform/Host/Resources.h"
#include "Platform/Paint/ReferenceImage.h"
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

// Every page is captured in the phone window the program opens (390 x 844) and at 720 x 1280.
struct WindowSize
{
    int Width;
    int Height;
    std::string_view Tag; // "390x844"
};
constexpr WindowSize kPhone{390, 844, "390x844"};
constexpr WindowSize kTall{720, 1280, "720x1280"};
// The headless launcher's default run: long enough for the motion tokens to resolve, the first
// celebration to be in flight and the money wheel to be cruising.
constexpr int64_t kCaptureMs = 1500;
constexpr double kFramesPerSecond = 60.0;
// The time the sections need to lay out.
constexpr int64_t kSettleMs = 100;
// Anti-aliased edges and glows may reach a pixel past a box.
constexpr float kEdgeSlackPx = 1.0f;

std::filesystem::path ReferenceDir()
{
    return std::filesystem::path(__FILE__).parent_path() / "reference";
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

// Elements whose shown part (clipped by every overflow-hidden ancestor) reaches past the right
// edge of a window `width` wide, by type and name; descendants of one that runs off are not
// listed again.
void CollectRunOff(const Element& element, float clipRight, float width, std::vector<std::string>& runOff)
{
    const Platform::Ui::Rect bound = element.WorldBound();
    if (element.Computed().Display == Platform::Ui::Display::None || bound.Left() >= clipRight) return;
    if (std::min(bound.Right(), clipRight) > width + kEdgeSlackPx) {
        runOff.push_back(std::string(element.TypeName()) + " \"" + element.Name() + "\"");
        return;
    }
    if (element.Computed().Overflow == Platform::Ui::Overflow::Hidden)
        clipRight = std::min(clipRight, bound.Right());
    for (const auto& child : element.Children())
        CollectRunOff(*child, clipRight, width, runOff);
}

// One gallery page on its own screen: the document instantiated full screen as the launcher
// shows it, its sections built, and frames stepped on a manual clock at 60 Hz.
class PageScreen
{
public:
    explicit PageScreen(std::string_view documentPath, WindowSize size = kTall)
        : _screen(size.Width, size.Height)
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
    std::string_view Reference; // file stem under reference/: "page1" -> page1-390x844.png
    std::vector<std::string_view> Sections;
};

struct PageAtSize
{
    Page Shown;
    WindowSize Size;
};

const std::vector<Page>& Pages()
{
    static const std::vector<Page> pages = {
        {"UI/FeelGallery/Page1", "page1", {"gallery-motion", "gallery-wheels"}},
        {"UI/FeelGallery/Page2", "page2", {"gallery-cards"}},
        {"UI/FeelGallery/Page3", "page3", {"gallery-depth"}},
        {"UI/FeelGallery/Page4", "page4", {"gallery-depth"}},
        {"UI/FeelGallery/Page5", "page5", {"gallery-dress"}},
        {"UI/FeelGallery/Page6", "page6", {"gallery-table"}},
        {"UI/FeelGallery/Page7", "page7", {"gallery-seats"}},
        {"UI/FeelGallery/Page8", "page8", {"gallery-coins", "gallery-wheel-marks", "gallery-draw-plate"}},
        {"UI/FeelGallery/Page9", "page9", {"gallery-game-dress"}},
    };
    return pages;
}

std::vector<PageAtSize> PagesAtBothSizes()
{
    std::vector<PageAtSize> all;
    for (const Page& page : Pages())
        for (const WindowSize size : {kPhone, kTall})
            all.push_back({page, size});
    return all;
}

class FeelGalleryCapture : public ::testing::TestWithParam<PageAtSize>
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(Platform::Host::Resources::Root()) << "no assets folder (CASINO_ASSETS_DIR)";
        Platform::Ui::UiDocument::ClearCache();
        Platform::MainThread::ResetForTests();
    }
};

// Each page builds its sections and looks as its reference for that window size does.
TEST_P(FeelGalleryCapture, PageShowsItsSectionsAsItsReference)
{
    const Page& page = GetParam().Shown;
    const WindowSize size = GetParam().Size;
    Platform::LogCapture log;
    PageScreen screen(page.Document, size);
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
    const auto path = ReferenceDir() / (std::string(page.Reference) + "-" + std::string(size.Tag) + ".png");
    // Hinting and rasteriser versions move edge pixels: a small share may differ.
    Platform::Testing::CheckAgainstReference(capture, path);
}

// A page scrolls down but never sideways: nothing it lays out reaches past the window's right
// edge, at either size (a part wider than the window would be cut off).
TEST_P(FeelGalleryCapture, PageFitsTheWindowWidth)
{
    const Page& page = GetParam().Shown;
    const WindowSize size = GetParam().Size;
    PageScreen screen(page.Document, size);
    ASSERT_NE(screen.Root(), nullptr) << page.Document;
    screen.RunUntil(kSettleMs);
    const Element* content = screen.Root()->Q({}, "feel-gallery");
    ASSERT_NE(content, nullptr);
    std::vector<std::string> runOff;
    for (const auto& child : content->Children())
        CollectRunOff(*child, std::numeric_limits<float>::infinity(), static_cast<float>(size.Width), runOff);
    for (const std::string& name : runOff)
        ADD_FAILURE() << name << " runs past the right edge of a " << size.Tag << " window on "
                      << page.Document;
}

bool InFlow(const Element& element)
{
    return element.Computed().Display != Platform::Ui::Display::None &&
           element.Computed().Position != Platform::Ui::Position::Absolute;
}

// Layout faults under element, one line each: an in-flow child reaching outside its parent's box
// (cut off or spilling over a neighbour) and two in-flow siblings whose boxes overlap. Boxes are
// the laid-out ones, before transforms, so a lifted card or a swelling readout is no fault.
void CollectLayoutFaults(const Element& element, std::vector<std::string>& faults)
{
    const Platform::Ui::Rect inside = element.LocalBound();
    std::vector<const Element*> placed;
    for (const auto& child : element.Children()) {
        if (!InFlow(*child)) continue;
        const Platform::Ui::Rect box = child->Layout();
        const std::string name = std::string(child->TypeName()) + " \"" + child->Name() + "\"";
        if (box.Left() < inside.Left() - kEdgeSlackPx || box.Right() > inside.Right() + kEdgeSlackPx ||
            box.Top() < inside.Top() - kEdgeSlackPx || box.Bottom() > inside.Bottom() + kEdgeSlackPx)
            faults.push_back(name + " reaches outside its parent " + std::string(element.TypeName()) + " \"" +
                             element.Name() + "\"");
        for (const Element* other : placed) {
            const Platform::Ui::Rect o = other->Layout();
            const float across = std::min(box.Right(), o.Right()) - std::max(box.Left(), o.Left());
            const float down = std::min(box.Bottom(), o.Bottom()) - std::max(box.Top(), o.Top());
            if (across > kEdgeSlackPx && down > kEdgeSlackPx)
                faults.push_back(name + " overlaps its sibling " + std::string(other->TypeName()) + " \"" +
                                 other->Name() + "\"");
        }
        if (box.Width > 0 && box.Height > 0) placed.push_back(child.get());
        CollectLayoutFaults(*child, faults);
    }
}

// Every section a page names is on it, whole, one under another inside the page's content box,
// and laid out without a part cut off by its parent or overlapping a neighbour, at both sizes;
// the phone window scrolls a long page, the tall one shows it all.
TEST_P(FeelGalleryCapture, SectionsStackInsideThePageWithoutOverlap)
{
    const Page& page = GetParam().Shown;
    PageScreen screen(page.Document, GetParam().Size);
    ASSERT_NE(screen.Root(), nullptr) << page.Document;
    screen.RunUntil(kCaptureMs);
    const Element* content = screen.Root()->Q({}, "feel-gallery");
    ASSERT_NE(content, nullptr);
    const Platform::Ui::Rect inner = content->ChangeCoordinatesTo(*screen.Root(), content->ContentRect());
    float previousBottom = inner.Top();
    for (const std::string_view name : page.Sections) {
        const Element* section = screen.Root()->Q(name);
        ASSERT_NE(section, nullptr) << name;
        const Platform::Ui::Rect box = section->ChangeCoordinatesTo(*screen.Root(), section->LocalBound());
        EXPECT_GT(box.Height, 0.0f) << name;
        EXPECT_GE(box.Left(), inner.Left() - kEdgeSlackPx) << name;
        EXPECT_LE(box.Right(), inner.Right() + kEdgeSlackPx) << name;
        EXPECT_GE(box.Top(), previousBottom - kEdgeSlackPx) << name << " overlaps the part above it";
        EXPECT_LE(box.Bottom(), inner.Bottom() + kEdgeSlackPx) << name << " runs past the page's end";
        // The tall window shows a whole page, so its capture never cuts a section.
        if (GetParam().Size.Height == kTall.Height) {
            EXPECT_LE(box.Bottom(), static_cast<float>(kTall.Height)) << name << " runs below the window";
        }
        previousBottom = box.Bottom();
        std::vector<std::string> faults;
        CollectLayoutFaults(*section, faults);
        for (const std::string& fault : faults)
            ADD_FAILURE() << fault << " in " << name << " on " << page.Document << " at "
                          << GetParam().Size.Tag;
    }
}

// A page longer than the window scrolls: its content sits in a scroll view.
TEST_P(FeelGalleryCapture, PageContentScrolls)
{
    const Page& page = GetParam().Shown;
    PageScreen screen(page.Document, GetParam().Size);
    ASSERT_NE(screen.Root(), nullptr) << page.Document;
    const Element* content = screen.Root()->Q({}, "feel-gallery");
    ASSERT_NE(content, nullptr);
    bool inScrollView = false;
    for (const Element* up = content->Parent(); up != nullptr; up = up->Parent())
        inScrollView = inScrollView || up->TypeName() == "ScrollView";
    EXPECT_TRUE(inScrollView) << page.Document;
}

// Each page by its document, the sections it shows and the window: "Page1_motion_wheels_390x844".
INSTANTIATE_TEST_SUITE_P(Pages, FeelGalleryCapture, ::testing::ValuesIn(PagesAtBothSizes()),
                         TestNames::From([](const PageAtSize& shown) {
                             const Page& page = shown.Shown;
                             std::string name(page.Document.substr(page.Document.rfind('/') + 1));
                             for (std::string_view section : page.Sections) {
                                 if (section.starts_with("gallery-")) section.remove_prefix(8);
                                 name += " " + std::string(section);
                             }
                             return name + " " + std::string(shown.Size.Tag);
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

// A page shown twice on a fresh clock paints the same pixels: sparks, wheel cruise, celebration
// and the coin shower follow the clock and fixed seeds only.
TEST_F(FeelGalleryDocuments, TheAnimatedPagesRepeatExactly)
{
    for (const std::string_view animated : {"UI/FeelGallery/Page1", "UI/FeelGallery/Page8"}) {
        std::vector<uint32_t> first;
        {
            PageScreen screen(animated);
            ASSERT_NE(screen.Root(), nullptr) << animated;
            screen.RunUntil(kCaptureMs);
            first = Pixels(screen.Render());
        }
        Platform::MainThread::ResetForTests();
        PageScreen again(animated);
        again.RunUntil(kCaptureMs);
        const std::vector<uint32_t> second = Pixels(again.Render());
        ASSERT_EQ(second.size(), first.size());
        long differing = 0;
        for (std::size_t i = 0; i < first.size(); ++i)
            differing += first[i] != second[i] ? 1 : 0;
        EXPECT_EQ(differing, 0) << "pixels that differ between two runs of " << animated;
        Platform::MainThread::ResetForTests();
    }
}

// The largest channel difference between two pixels.
int ChannelGap(uint32_t p, uint32_t q)
{
    int gap = 0;
    for (int shift = 0; shift < 32; shift += 8)
        gap = std::max(
            gap, std::abs(static_cast<int>((p >> shift) & 0xFF) - static_cast<int>((q >> shift) & 0xFF)));
    return gap;
}

const Element* FirstWithClass(const Element& element, std::string_view className)
{
    if (element.HasClass(className)) return &element;
    for (const auto& child : element.Children())
        if (const Element* found = FirstWithClass(*child, className)) return found;
    return nullptr;
}

// Painted art keeps its border widths 0, so no toolkit border floats over it: the band above the
// pointer blade's top edge (where the blade's outline begins 6% down its box) shows the section
// behind it, not a detached gold bar (probed either side of the pivot cap, which rises above
// the box in the middle).
TEST_F(FeelGalleryDocuments, NoBorderBarFloatsAboveThePointerBlade)
{
    PageScreen screen("UI/FeelGallery/Page1");
    ASSERT_NE(screen.Root(), nullptr);
    screen.RunUntil(kCaptureMs);
    const Element* blade = FirstWithClass(*screen.Root(), "wheel__pointer-blade");
    ASSERT_NE(blade, nullptr);
    const Platform::Ui::Rect box = blade->WorldBound();
    ASSERT_GT(box.Width, 8.0f);
    const Platform::Paint::Surface& capture = screen.Render();
    const int y = static_cast<int>(std::floor(box.Top()));
    const int above = y - 3;
    ASSERT_GE(above, 0);
    for (const float share : {0.06f, 0.12f, 0.88f, 0.94f}) {
        const int x = static_cast<int>(box.Left() + share * box.Width);
        EXPECT_LE(ChannelGap(capture.PixelAt(x, y), capture.PixelAt(x, above)), 12)
            << "a bar over the blade's top edge at x " << x << ", y " << y << ": pixel " << std::hex
            << capture.PixelAt(x, y) << " against " << capture.PixelAt(x, above) << " above it";
    }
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
