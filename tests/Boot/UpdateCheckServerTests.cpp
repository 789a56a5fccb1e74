// The update check against the development server's manifest route: the real HTTP client, the
// real clock, a server of the test's own switched between builds by its loopback control.

#include "App/Frame/ModalStack.h"
#include "Boot/BootWorld.h"
#include "Boot/UpdateCheck.h"
#include "Platform/Core/Log.h"
#include "Platform/Host/Device.h"
#include "Platform/Host/World.h"
#include "Platform/Net/NetService.h"
#include "Platform/Net/support/RealLoop.h"
#include "Platform/Store/StoredSettings.h"
#include "Platform/Ui/Documents/Panel.h"
#include "Platform/Ui/Documents/UiSystem.h"
#include "integration/support/DevServer.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

namespace Casino::Boot {
namespace {

// Tests here drive Check() by hand and run the loop until its task completes, so when an
// expectation runs the check has already ended. The component draws into the fixture's own panel,
// where Sheet() can look for the result.
class UpdateCheckServer : public ::testing::Test
{
protected:
    // The skip comes before anything is started. GoogleTest still calls TearDown after a skipped
    // SetUp, so the clean-up must cope with a server that was never started. The settings
    // directory is redirected before the component is made, which keeps stored postponements
    // inside the test's folder.
    void SetUp() override
    {
        if (auto why = Integration::DevServer::Unavailable()) GTEST_SKIP() << *why;
        Testing::ResetBootStatics();
        Platform::StoredSettings::SetDirectoryForTests(_settings);
        Platform::Host::Device::SetUrlLauncher([this](const std::string& url) {
            opened.push_back(url);
            return true;
        });
        server.Start();
        panel = ui.CreatePanel();
        const auto object = host.CreateObject(std::string(UpdateCheck::kObjectName));
        check = object->AddComponent<UpdateCheck>();
        UpdateCheckSettings settings;
        settings.ManifestUrl = server.Origin() + std::string(UpdateCheckSettings::kManifestPath);
        settings.DocumentOverride = panel->Root().shared_from_this();
        check->SetSettings(settings);
    }
    // The host's objects go first, while the network service and the server they may be talking to
    // still exist. The server is stopped only if it runs: a skipped test never started it, and the
    // missing-server test has stopped it itself.
    void TearDown() override
    {
        host.DestroyAll();
        Platform::Net::NetService::Shutdown();
        if (server.IsRunning()) {
            EXPECT_EQ(server.Stop(), 0) << server.ErrorOutput();
        }
        Testing::ResetBootStatics();
        std::filesystem::remove_all(_settings);
    }
    // Returns once the control request has completed, so the next Check() meets the new build. The
    // reply is dropped; a switch that failed would show up in the expectations that follow.
    void Publish(std::string_view kind)
    {
        (void)loop.RunUntilComplete(server.ControlAsync("update-manifest?kind=" + std::string(kind)));
    }
    // Looks the sheet up afresh on every call and gives null when none is showing, so a closed
    // sheet is never reached through an old pointer.
    Platform::Ui::Element* Sheet() { return panel->Root().Q(UpdateCheck::Sheet::kSheetName); }

    // Declared first and so destroyed last: the server, the panel and the component all go before
    // the loop.
    Platform::Net::Testing::RealLoop loop;
    Integration::DevServer server;
    std::filesystem::path _settings = std::filesystem::path(::testing::TempDir()) / "boot-server-settings";
    Platform::Ui::UiSystem ui;
    std::shared_ptr<Platform::Ui::Panel> panel;
    Platform::Host::World host;
    std::shared_ptr<UpdateCheck> check;
    std::vector<std::string> opened;
};

TEST_F(UpdateCheckServer, FindsTheCurrentBuildUpToDateThenANewerOptionalThenAMandatoryOne)
{
    Platform::LogCapture log;
    loop.RunUntilComplete(check->Check());
    EXPECT_TRUE(log.Contains("published 1.0.0 (code 1) \u2014 up to date"))
        << "the server publishes this build";
    EXPECT_EQ(Sheet(), nullptr);

    // The clock is real and nobody returns to the app, so the second look is asked for directly.
    // Clicking Update below closes this optional sheet, which leaves the mandatory check to show
    // one of its own.
    Publish("optional");
    loop.RunUntilComplete(check->Check());
    ASSERT_TRUE(UpdateCheck::Pending());
    EXPECT_EQ(UpdateCheck::Pending()->Version, "1.1.0");
    ASSERT_NE(Sheet(), nullptr);
    EXPECT_FALSE(Sheet()->HasClass("sheet--mandatory"));
    auto* update = panel->Root().Q(UpdateCheck::Sheet::kUpdateName);
    ASSERT_NE(update, nullptr);
    Testing::Click(*update);
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(opened[0], "https://127.0.0.1/downloads/zorvan-1.1.0.apk")
        << "https on the manifest's own host";
    EXPECT_EQ(Sheet(), nullptr);

    Publish("mandatory");
    loop.RunUntilComplete(check->Check());
    ASSERT_NE(Sheet(), nullptr);
    EXPECT_TRUE(Sheet()->HasClass("sheet--mandatory"));
    EXPECT_TRUE(App::ModalStack::Dismiss());
    EXPECT_NE(Sheet(), nullptr) << "the back key cannot close a required update";
}

// The first manifest is wrong in each field: a number for the version, text for the code and a
// plain http link. One log capture spans both halves, so the lines of the second check are
// searched together with those of the first.
TEST_F(UpdateCheckServer, SurvivesABrokenManifestAndAMissingServer)
{
    (void)loop.RunUntilComplete(server.ControlAsync(
        "update-manifest",
        Net::JsonValue::Parse(R"({"manifest":{"version":7,"versionCode":"x","url":"http://x"}})")));
    Platform::LogCapture log;
    loop.RunUntilComplete(check->Check());
    EXPECT_TRUE(log.Contains("\"version\" is not a string"));
    EXPECT_TRUE(log.Contains("[update] manifest is missing a version or an https url; ignoring"));
    EXPECT_EQ(Sheet(), nullptr);

    ASSERT_EQ(server.Stop(), 0);
    loop.RunUntilComplete(check->Check());
    EXPECT_TRUE(log.Contains("[update] manifest unavailable (connection error"));
    EXPECT_EQ(Sheet(), nullptr);
}

} // namespace
} // namespace Casino::Boot
