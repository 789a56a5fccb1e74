/*
 * Renders the toolkit gallery headlessly and checks pixels, repaint areas, scrolling and the saved
 * screenshot. SetUp loads the document, builds host and application, and attaches the gallery's
 * behaviour to the live root, but runs no frame; a test makes its first frame with a plain Run and
 * then moves the manual clock on with RunFor. Elapsed time adds up across those calls, so the
 * order and length of the runs decide which state of the transitions a check sees. Colours are
 * compared within a tolerance, except after the screenshot's round trip, where pixels must match
 * exactly.
 */
#include "Gallery/Toolkit/ToolkitGallery.h"
#include "Platform/Audio/SilentAudioBackend.h"
#include "Platform/Desktop/HeadlessHost.h"
#include "Platform/Desktop/InputDispatch.h"
#include "Platform/Desktop/InputMapper.h"
#include "Platform/Desktop/Launcher.h"
#include "Platform/Host/Application.h"
#include "Platform/Host/DocumentView.h"
#include "Platform/Host/Resources.h"
#include "Platform/Paint/PangoTextMeasurer.h"
#include "Platform/Ui/Controls/ScrollView.h"
#include "Platform/Ui/Controls/TemplateContainer.h"
#include "Platform/Ui/Documents/UiDocument.h"
#include "Platform/Ui/Documents/UiSystem.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>

namespace Platform::Desktop {
namespace {

// On the 0 to 255 scale this is 15.3, so a channel may be 15 steps off but not 16.
constexpr float kTolerance = 0.06f; // anti-aliasing and premultiplied rounding

// The casts keep the low byte of each shift: 0x1f6feb >> 8 is 0x1f6f, which leaves 0x6f for green.
Ui::Color Hex(uint32_t rgb)
{
    return Ui::Color::Rgba8(static_cast<uint8_t>(rgb >> 16), static_cast<uint8_t>(rgb >> 8),
                            static_cast<uint8_t>(rgb));
}

bool Near(const Ui::Color& a, const Ui::Color& b)
{
    return std::fabs(a.R - b.R) <= kTolerance && std::fabs(a.G - b.G) <= kTolerance &&
           std::fabs(a.B - b.B) <= kTolerance && std::fabs(a.A - b.A) <= kTolerance;
}

std::string Describe(const Ui::Color& c)
{
    char text[64];
    std::snprintf(text, sizeof text, "rgba(%.0f, %.0f, %.0f, %.2f)", c.R * 255, c.G * 255, c.B * 255, c.A);
    return text;
}

// Colours of the gallery's sheet.
constexpr uint32_t kPage = 0x10141c;
// Only blue tells the card from the page within kTolerance: red differs by 11 steps and green by
// 14, which would pass, but 0x30 against 0x1c differs by 20.
constexpr uint32_t kCard = 0x1b2230;
constexpr uint32_t kAccent = 0x1f6feb;
constexpr uint32_t kGood = 0x3fb950;
constexpr uint32_t kBad = 0xe5534b;

// The gallery at 720x1280 on a manual clock, as `zorvan-casino --headless` shows it.
class GalleryCapture : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(Host::Resources::Root()) << "no assets folder (CASINO_ASSETS_DIR)";
        // The element types are registered before the document that uses them is loaded, and the
        // cache is cleared so that the load does not reuse a document cached earlier in the
        // process.
        Casino::Gallery::ToolkitGallery::RegisterElementTypes();
        Ui::UiDocument::ClearCache();
        const auto document = Ui::UiDocument::Load(Casino::Gallery::ToolkitGallery::kDocumentPath,
                                                   Host::Resources::TextResolver());
        ASSERT_TRUE(document);

        const auto text = std::make_shared<Paint::PangoTextMeasurer>();
        _host = std::make_unique<HeadlessHost>(HeadlessOptions{}, text);
        Host::ApplicationOptions options;
        options.TextMeasurer = text;
        options.TimeSource = &_host->TimeSource();
        options.AudioOutput = std::make_unique<Audio::SilentAudioBackend>();
        _app = std::make_unique<Host::Application>(std::move(options));
        Launcher::LoadFirstScene(*_app, document);
        const auto view = _app->World().FindObjectOfType<Host::DocumentView>();
        ASSERT_TRUE(view && view->Root());
        _root = view->Root();
        // Attached to the root of the loaded scene, before any frame has run, so the first frame a
        // test sees already includes it.
        Casino::Gallery::ToolkitGallery::Attach(*_root);
    }

    // Runs frames until `ms` more of the manual clock have passed; returns the frames run.
    int RunFor(int64_t ms)
    {
        // The limit counts from the present clock, not from zero, so calls add up: 1500, 200 and
        // 250 end at 1950 ms. It replaces any earlier limit and stays set for later runs.
        _host->SetLimits({std::nullopt, ms});
        return _host->Run(*_app);
    }

    [[nodiscard]] Ui::Color At(int x, int y) const { return _host->Frame().ColorAt(x, y); }

    void ExpectColour(int x, int y, uint32_t rgb, const char* what) const
    {
        const Ui::Color got = At(x, y);
        EXPECT_TRUE(Near(got, Hex(rgb))) << what << " at (" << x << ", " << y << ") is " << Describe(got)
                                         << ", expected " << Describe(Hex(rgb));
    }

    // Pixels inside the element's world bound close to the colour.
    [[nodiscard]] int CountNear(const Ui::Element& element, uint32_t rgb) const
    {
        // Edges are cut to whole pixels and the right and bottom ones are left out: a bound from
        // 10.6 to 20.4 covers columns 10 to 19. An empty bound counts 0.
        const Ui::Rect bound = element.WorldBound();
        int count = 0;
        for (int y = static_cast<int>(bound.Top()); y < static_cast<int>(bound.Bottom()); ++y)
            for (int x = static_cast<int>(bound.Left()); x < static_cast<int>(bound.Right()); ++x)
                if (Near(At(x, y), Hex(rgb))) ++count;
        return count;
    }

    // The application holds a pointer to the host's time source, so the host is declared first and
    // therefore destroyed last of the two.
    std::unique_ptr<HeadlessHost> _host;
    std::unique_ptr<Host::Application> _app;
    std::shared_ptr<Ui::TemplateContainer> _root;
};

TEST_F(GalleryCapture, FirstFrameShowsTheFixedLayoutsColours)
{
    ASSERT_EQ(_host->Run(*_app), 1) << "an unbounded headless run is one frame";
    ASSERT_EQ(_host->Frame().Width(), HeadlessOptions::kDefaultWidth);
    ASSERT_EQ(_host->Frame().Height(), HeadlessOptions::kDefaultHeight);

    // Where the gallery's px sizes put things: cards of 342 x 220 in two columns from (12, 92).
    struct Point
    {
        const char* What;
        int X, Y;
        uint32_t Rgb;
    };
    // The first card spans x 12 to 354, which puts 348 in its right padding. The border probes sit
    // 42 px left and right and 27 px above and below the box's centre (422, 163). Half-opaque
    // white over kBad averages the channels: (0xe5 + 0xff) / 2 = 0xf2 for red, and likewise 0xa9
    // and 0xa5.
    const Point points[] = {
        {"the header band", 700, 70, kAccent},
        {"the page below the cards", 360, 1262, kPage},
        {"the text card's right padding", 348, 200, kCard},
        {"the per-side border box, top", 422, 136, 0xff0000},
        {"the per-side border box, right", 464, 163, 0x00ff00},
        {"the per-side border box, bottom", 422, 190, 0x0000ff},
        {"the per-side border box, left", 380, 163, 0xffff00},
        {"inside the per-side border box (no background)", 422, 163, kCard},
        {"the mesh's flat magenta square", 662, 859, 0xff00ff},
        {"the pulse before its first toggle, at its start", 73, 400, kBad},
        {"where the pulse will be, still empty", 273, 400, kCard},
        {"the clipped square hides its content's overflow", 450, 707, kCard},
        {"the unclipped box shows it", 690, 707, 0xd29922},
        {"the included template's red box", 420, 1090, kBad},
        {"half-opaque white over it", 490, 1120, 0xf2a9a5},
    };
    for (const Point& p : points)
        ExpectColour(p.X, p.Y, p.Rgb, p.What);
}

TEST_F(GalleryCapture, TextIsDrawnIncludingTheCurrencySigns)
{
    ASSERT_EQ(_host->Run(*_app), 1);
    const Ui::Element* money = _root->Q("money");
    ASSERT_NE(money, nullptr);
    // "₹ 1,234.50" in the money colour: a few hundred pixels of glyph ink, not a blank box.
    const int ink = CountNear(*money, 0xffd866);
    EXPECT_GT(ink, 200) << "money label ink";
    // The upper limit catches the opposite fault, a box filled with the text colour: glyphs cover
    // less than half of the label's area.
    EXPECT_LT(ink, static_cast<int>(money->WorldBound().Width * money->WorldBound().Height / 2));
}

TEST_F(GalleryCapture, TheToggledClassTransitionsAndOnlyItsAreaRepaints)
{
    ASSERT_EQ(_host->Run(*_app), 1);
    ExpectColour(73, 400, kBad, "the pulse at rest");

    // The class goes on at 1000 ms; its 400 ms transitions have finished by 1500 ms.
    EXPECT_EQ(RunFor(1500), 90) << "frames on the 60 Hz grid from 17 ms to 1500 ms";
    ExpectColour(273, 400, kGood, "the pulse moved right and turned green");
    ExpectColour(73, 400, kCard, "its old place is the card again");
    ExpectColour(450, 707, kCard, "the clipped square is untouched");

    // Once the slower 600 ms transition is done too (at 1600 ms), frames until the next toggle
    // at 2000 ms change nothing, so nothing repaints.
    (void)RunFor(200);
    const int changedBefore = _host->Presenter().ChangedFrames();
    EXPECT_EQ(RunFor(250), 15);
    EXPECT_EQ(_host->Presenter().ChangedFrames(), changedBefore) << "an idle screen paints nothing";

    // Just after the next toggle only the transitions' card changes: the damage stays inside it.
    (void)RunFor(100);
    const Ui::Rect damage = _host->Presenter().LastDamage();
    // Checked first because the four edge comparisons would say little about an empty rectangle.
    ASSERT_FALSE(damage.IsEmpty()) << "the transitions are under way";
    const Ui::Rect card = _root->Q("card-transitions")->WorldBound();
    EXPECT_GE(damage.Left(), card.Left());
    EXPECT_GE(damage.Top(), card.Top());
    EXPECT_LE(damage.Right(), card.Right());
    EXPECT_LE(damage.Bottom(), card.Bottom());
}

TEST_F(GalleryCapture, TheWheelScrollsTheListAndTheScreenshotRoundTrips)
{
    ASSERT_EQ(_host->Run(*_app), 1);
    auto* list = _root->Q<Ui::ScrollView>("list");
    ASSERT_NE(list, nullptr);
    // Without room to scroll, the offset would stay at 0 however well the wheel event was handled.
    ASSERT_GT(list->MaxScrollOffset().Y, 0) << "ten rows overflow the list";

    // A made-up wheel notch over the list, through the same mapping the window uses.
    const Ui::Vec2 centre = list->WorldBound().Center();
    SDL_Event wheel{};
    wheel.type = SDL_MOUSEWHEEL;
    // In SDL a negative y means the wheel turned toward the user, which is down. The whole and the
    // precise amount are set alike, so the event is consistent whichever of them is read.
    wheel.wheel.y = -1;
    wheel.wheel.preciseY = -1;
    wheel.wheel.mouseX = static_cast<int>(centre.X);
    wheel.wheel.mouseY = static_cast<int>(centre.Y);
    InputMapper mapper;
    ASSERT_TRUE(DispatchToUi(mapper.Map(wheel), _app->Ui()));
    (void)RunFor(100);
    EXPECT_GT(list->ScrollOffset().Y, 0) << "one notch down scrolls the list down";

    const std::string path = (std::filesystem::temp_directory_path() / "gallery-capture-test.png").string();
    ASSERT_TRUE(_host->WriteScreenshot(path));
    const auto read = Paint::Surface::ReadPng(path);
    // Removed before the result is asserted, so a picture that cannot be read back does not stay
    // in the temp folder.
    std::filesystem::remove(path);
    ASSERT_TRUE(read);
    EXPECT_EQ(read->Width(), HeadlessOptions::kDefaultWidth);
    EXPECT_EQ(read->Height(), HeadlessOptions::kDefaultHeight);
    // PNG is lossless and no frame has run since the screenshot, so these pixels are compared
    // without a tolerance.
    for (const auto& [x, y] : {std::pair{700, 70}, std::pair{662, 859}, std::pair{273, 400}})
        EXPECT_EQ(read->PixelAt(x, y), _host->Frame().PixelAt(x, y)) << x << "," << y;
}

} // namespace
} // namespace Platform::Desktop
