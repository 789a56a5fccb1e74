/*
 * Runs the showcase document in a headless application and checks what its screen component adds
 * to the samples. Open builds the host, then the application on the host's clock, loads the
 * document with GalleryScreen on the shell, and runs a few frames so that binding can follow the
 * first layout. The tests then inspect the element tree, compare whole frames with stored
 * pictures, or open a document that lacks nearly all the samples. Root and Screen reach into the
 * running application, so they need Open first.
 */
#include "Gallery/Showcase/GalleryScreen.h"

#include "Feel/Depth/ElevationLayer.h"
#include "Feel/Depth/GlowLayer.h"
#include "Feel/Depth/GradientFill.h"
#include "Platform/Audio/SilentAudioBackend.h"
#include "Platform/Core/Log.h"
#include "Platform/Desktop/HeadlessHost.h"
#include "Platform/Desktop/Launcher.h"
#include "Platform/Host/Application.h"
#include "Platform/Host/DocumentView.h"
#include "Platform/Host/GameObject.h"
#include "Platform/Host/Resources.h"
#include "Platform/Host/World.h"
#include "Platform/Paint/PangoTextMeasurer.h"
#include "Platform/Ui/Controls/TemplateContainer.h"
#include "Platform/Ui/Documents/UiDocument.h"

#include "Platform/Paint/ReferenceImage.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <tuple>

#include <memory>
#include <string_view>

namespace Casino::Gallery {
namespace {

using Platform::Ui::Element;

// The showcase as the program opens it with --document UI/Gallery/Showcase, at the phone's size.
class Showcase : public ::testing::Test
{
protected:
    void Open(std::shared_ptr<const Platform::Ui::UiDocument> document, int width = 390, int height = 844)
    {
        const auto text = std::make_shared<Platform::Paint::PangoTextMeasurer>();
        Platform::Desktop::HeadlessOptions options;
        options.Width = width;
        options.Height = height;
        // The host comes before the application because the application is given a pointer to the
        // host's time source. The text measurer is shared by both.
        _host = std::make_unique<Platform::Desktop::HeadlessHost>(options, text);
        Platform::Host::ApplicationOptions appOptions;
        appOptions.TextMeasurer = text;
        appOptions.TimeSource = &_host->TimeSource();
        appOptions.AudioOutput = std::make_unique<Platform::Audio::SilentAudioBackend>();
        _app = std::make_unique<Platform::Host::Application>(std::move(appOptions));
        Platform::Desktop::Launcher::LoadFirstScene(
            *_app, std::move(document),
            [](Platform::Host::GameObject& shell, std::string_view) { shell.AddComponent<GalleryScreen>(); });
        // At most three frames, with no limit on time.
        _host->SetLimits({3, std::nullopt});
        _host->Run(*_app);
    }

    // The returned pointer does not keep the element alive: it must not be used after _app is
    // reset or Open is called again.
    [[nodiscard]] Element* Root() const
    {
        auto view = _app->World().Find("Shell")->GetComponent<Platform::Host::DocumentView>();
        return view->Root().get();
    }

    [[nodiscard]] std::shared_ptr<GalleryScreen> Screen() const
    {
        return _app->World().Find("Shell")->GetComponent<GalleryScreen>();
    }

    // Members are destroyed in reverse order, so the application goes before the host whose clock
    // it points to, and the log capture outlives both. Being built with the fixture, the capture
    // is also in place before Open runs.
    Platform::LogCapture log;
    std::unique_ptr<Platform::Desktop::HeadlessHost> _host;
    std::unique_ptr<Platform::Host::Application> _app;
};

TEST_F(Showcase, BindsEverySampleOnceTheFirstLayoutIsDone)
{
    Open(Platform::Host::Resources::LoadDocument(GalleryScreen::DocumentPath));
    ASSERT_TRUE(Screen()->Bound());
    Element* root = Root();
    EXPECT_TRUE(root->HasClass("theme-root"));
    // Each layer sits just before (glow, elevation) or inside (gradient, skeleton) its sample.
    auto before = [&](std::string_view name) {
        // Looks one place back among the siblings: a sample at index 1 yields child 0, a first
        // child yields null. A dynamic_cast of null is null again, so an absent layer fails the
        // checks below just as one of the wrong type does.
        Element* sample = root->Q<Element>(name);
        Element* parent = sample->Parent();
        const int index = parent->IndexOf(*sample);
        return index > 0 ? parent->ChildAt(static_cast<std::size_t>(index - 1)) : nullptr;
    };
    for (std::string_view name : {"depth-elev-1", "depth-elev-2", "depth-elev-3"})
        EXPECT_NE(dynamic_cast<Client::Feel::ElevationLayer*>(before(name)), nullptr) << name;
    auto* win = dynamic_cast<Client::Feel::GlowLayer*>(before("depth-glow-win"));
    ASSERT_NE(win, nullptr);
    EXPECT_TRUE(win->Lit());
    auto* out = dynamic_cast<Client::Feel::GlowLayer*>(before("depth-glow-out"));
    ASSERT_NE(out, nullptr);
    EXPECT_TRUE(out->Hidden());
    for (std::string_view name :
         {"depth-grad-surface", "depth-grad-radial", "depth-grad-horizontal", "depth-grad-accent"})
        EXPECT_TRUE(root->Q<Element>(name)->ChildAt(0)->HasClass(Client::Feel::GradientFill::BaseClass))
            << name;
    EXPECT_GT(root->Q<Element>("skeleton-lines")->ChildCount(), 0U);
    EXPECT_GT(root->Q<Element>("skeleton-grid")->ChildCount(), 0U);
    EXPECT_FALSE(log.Contains("[gallery]"));
}

TEST_F(Showcase, LooksAsItsReferenceAtBothWindowSizes)
{
    for (const auto& [tag, width, height] :
         {std::tuple{"390x844", 390, 844}, std::tuple{"720x1280", 720, 1280}}) {
        SCOPED_TRACE(tag);
        Open(Platform::Host::Resources::LoadDocument(GalleryScreen::DocumentPath), width, height);
        // A second, longer run takes the screen past Open's three frames before its picture is
        // compared.
        _host->SetLimits({30, std::nullopt});
        _host->Run(*_app);
        Platform::Testing::CheckAgainstReference(_host->Frame(),
                                                 std::filesystem::path(__FILE__).parent_path() / "reference" /
                                                     ("showcase-" + std::string(tag) + ".png"));
        // The next pass calls Open again, which replaces the host first. Without this reset the
        // old application would still hold a pointer to the destroyed host's clock.
        _app.reset();
        _host.reset();
    }
}

TEST_F(Showcase, MissingSamplesAreSkippedWithoutAFault)
{
    // One sample exists and the others do not, so binding has to cope with both in a single pass.
    Open(Platform::Ui::UiDocument::Parse("<UI><VisualElement name=\"depth-elev-1\"/></UI>", "Bare.xml"));
    EXPECT_TRUE(Screen()->Bound()) << "the samples that exist are bound, the rest are passed on as none";
}

} // namespace
} // namespace Casino::Gallery
