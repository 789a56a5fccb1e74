/*
 * Checks in which order the launcher runs start hooks and builds the first scene. Each hook
 * records what it can see of the shell at that moment, and the test compares the records once
 * loading has returned. The hook registry is static, so the fixture clears it before and after.
 */
#include "Platform/Async/ManualClock.h"
#include "Platform/Audio/SilentAudioBackend.h"
#include "Platform/Desktop/Launcher.h"
#include "Platform/Host/Application.h"
#include "Platform/Host/DocumentView.h"
#include "Platform/Host/StartHooks.h"
#include "Platform/Host/World.h"
#include "Platform/Ui/Controls/TemplateContainer.h"
#include "Platform/Ui/Documents/UiDocument.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace Platform::Desktop {
namespace {

using Host::StartHooks;
using Host::StartPhase;

// The program's own start path: hooks registered first (as Boot does), then the first scene.
class FirstScene : public ::testing::Test
{
protected:
    FirstScene() { StartHooks::ResetForTests(); }
    ~FirstScene() override
    {
        for (StartHooks::Id id : _hooks)
            StartHooks::Unregister(id);
        StartHooks::ResetForTests();
    }

    void Hook(StartPhase phase, std::function<void()> hook)
    {
        _hooks.push_back(StartHooks::Register(std::move(hook), phase));
    }

    // Tells apart a shell that is absent, one without the document's "home" element, and one that
    // shows it.
    [[nodiscard]] std::string ShellState()
    {
        const auto shell = app.World().Find(Launcher::kShellObject);
        if (!shell) return "no shell";
        const auto view = shell->GetComponent<Host::DocumentView>();
        return view && view->Root() && view->Root()->Q("home") ? "shell showing home"
                                                               : "shell without document";
    }

    // Declared before the application, which is given its address, so the clock is built first and
    // destroyed last.
    ManualClock clock;
    Host::Application app{[this] {
        Host::ApplicationOptions options;
        options.TimeSource = &clock;
        options.AudioOutput = std::make_unique<Audio::SilentAudioBackend>();
        return options;
    }()};

private:
    std::vector<StartHooks::Id> _hooks;
};

TEST_F(FirstScene, RunsTheEarlyHooksBeforeTheShellExistsAndTheRestOnceItShowsItsDocument)
{
    // The later phase is registered first on purpose: the recorded order can then come only from
    // the phases, not from the order of registration.
    std::vector<std::string> seen;
    Hook(StartPhase::AfterSceneLoad, [&] { seen.push_back("after: " + ShellState()); });
    Hook(StartPhase::BeforeSceneLoad, [&] { seen.push_back("before: " + ShellState()); });
    const auto document = Ui::UiDocument::Parse(R"(<UI><VisualElement name="home"/></UI>)", "Home.xml");
    ASSERT_TRUE(document);

    Launcher::LoadFirstScene(app, document);

    EXPECT_EQ(seen, (std::vector<std::string>{"before: no shell", "after: shell showing home"}));
    EXPECT_EQ(app.World().SceneName(), Launcher::kFirstScene);
    EXPECT_NE(app.Ui().PanelsInDrawOrder().back()->Root().Q("home"), nullptr)
        << "the document fills a panel of the running UI";
}

} // namespace
} // namespace Platform::Desktop
