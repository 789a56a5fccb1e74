/*
 * Runs the update check against a scripted transport, a hand-moved clock and an in-memory panel,
 * all held by BootWorld, and looks at the requests, log lines, stored settings and sheet that
 * result. A test publishes a manifest, makes the component, then calls Start() for the first
 * check; later checks come from ReturnToApp() or from Check() followed by Pump(). The settings
 * given to the component must be in place before the check they are meant for. The pending
 * manifest, the registered instance, the modal stack and the postponed code are static or shared
 * state that outlives a single check, so several tests clear or inspect them between checks.
 */
#include "App/Frame/AppServices.h"
#include "App/Frame/ModalStack.h"
#include "Boot/BootWorld.h"
#include "Boot/UpdateCheck.h"
#include "Platform/Core/Log.h"
#include "Platform/Store/StoredSettings.h"
#include "TestNames.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

namespace Casino::Boot {
namespace {

using Testing::BootWorld;
using Testing::Click;
using Testing::Manifest;
using Testing::Press;

// One step above the installed build, which these tests see as 1.0.0 with code 1.
constexpr std::string_view kOptional = "1.1.0";
constexpr int kOptionalCode = 2;

class UpdateCheckTest : public ::testing::Test
{
protected:
    BootWorld world;
};

// The time is added as a query so that the address differs from one second to the next, and the
// header asks caches to stay out of it. A timeout of 0 is raised to 1 second, while 8 passes
// through unchanged.
TEST_F(UpdateCheckTest, AsksForTheManifestUncachedWithTheTimeAppended)
{
    world.transport->Publish(Manifest("1.0.0", 1, false));
    UpdateCheckSettings settings;
    settings.TimeoutSeconds = 0;
    const auto check = world.MakeCheck(settings);
    world.Start();
    ASSERT_EQ(world.transport->Requests.size(), 1u) << "one check at start";
    const auto& request = world.transport->Requests[0];
    // Read once and used for both requests: nothing in this test moves the clock, so the second
    // address carries the same number.
    const std::string seconds = std::to_string(world.clock.UtcNow().ToUnixSeconds());
    EXPECT_EQ(request.Method, "GET");
    EXPECT_EQ(request.Url, std::string(BootWorld::kManifestUrl) + "?t=" + seconds);
    ASSERT_EQ(request.Headers.size(), 1u);
    EXPECT_EQ(request.Headers[0].Name, "Cache-Control");
    EXPECT_EQ(request.Headers[0].Value, "no-cache");
    EXPECT_EQ(request.TimeoutSeconds, 1.0) << "at least one second";

    // This address already has a query, so the time must join it with "&"; a second "?" would
    // become part of the channel's value.
    settings.ManifestUrl = std::string(BootWorld::kManifestUrl) + "?channel=beta";
    settings.TimeoutSeconds = 8;
    // SetSettings replaces the whole set. MakeCheck supplied the scripted transport the first
    // time, so here it has to be named again or the request would not reach it.
    settings.Transport = world.transport;
    check->SetSettings(settings);
    world.Pump();
    Platform::FireAndForget(check->Check());
    world.Pump();
    ASSERT_EQ(world.transport->Requests.size(), 2u);
    EXPECT_EQ(world.transport->Requests[1].Url, settings.ManifestUrl.value() + "&t=" + seconds);
    EXPECT_EQ(world.transport->Requests[1].TimeoutSeconds, 8.0);
}

// An unset address and a blank one mean different things. Unset falls back to the active API
// origin, whose trailing slash is not doubled in the result; blank, here two spaces, means no
// request at all, even at start.
TEST_F(UpdateCheckTest, TheDefaultManifestIsOnTheActiveSettingsOriginAndABlankOneTurnsTheCheckOff)
{
    Net::ApiConfig::SetActive(Net::ApiConfig::Create(std::string("https://games.example/")));
    UpdateCheckSettings settings;
    const auto check = world.MakeCheck(settings);
    check->SetSettings(UpdateCheckSettings{});
    EXPECT_EQ(check->ResolveManifestUrl(), "https://games.example/app/version.json");

    settings.ManifestUrl = "  ";
    settings.Transport = world.transport;
    check->SetSettings(settings);
    world.Start();
    EXPECT_TRUE(world.transport->Requests.empty());
}

// Follows one optional build through its life: announced, shown, postponed, silent, then overtaken
// by a later one. Later stores code 2; a second manifest with code 2 stays hidden, and code 3 is
// above the stored number, so it shows.
TEST_F(UpdateCheckTest, AnOptionalBuildShowsItsSheetAndLaterPostponesThatBuildOnly)
{
    world.transport->Publish(Manifest(kOptional, kOptionalCode, false, "  Faster lobby.  "));
    std::vector<std::string> announced;
    // The subscription is kept in a named variable so that it lasts for the whole test, and is
    // declared after the list it writes to, so it ends before the list does.
    const Platform::Subscription seen = UpdateCheck::UpdateAvailable().Subscribe(
        [&](const VersionManifest& m) { announced.push_back(m.Version); });
    const auto check = world.MakeCheck();
    world.Start();

    EXPECT_EQ(announced, std::vector<std::string>{std::string(kOptional)});
    ASSERT_TRUE(UpdateCheck::Pending());
    ASSERT_NE(world.Sheet(), nullptr);
    EXPECT_EQ(world.Text("sheet__title"), "Update available");
    EXPECT_EQ(world.Text("t-body"), "Faster lobby.") << "trimmed notes";
    EXPECT_EQ(world.Text("t-caption"), "You have 1.0.0 \u00b7 new 1.1.0");
    EXPECT_EQ(world.Caption(UpdateCheck::Sheet::kLaterName), "Later");
    EXPECT_EQ(world.Caption(UpdateCheck::Sheet::kUpdateName), "Update");
    EXPECT_EQ(App::ModalStack::Top(), world.Sheet());
    EXPECT_TRUE(world.Sheet()->HasClass("is-open"));
    // The sheet opens in two steps: "is-open" is there as soon as it shows, and "is-entered" is
    // expected once time has moved on.
    world.Advance(16);
    EXPECT_TRUE(world.Sheet()->HasClass("is-entered"));

    Click(*world.Find(UpdateCheck::Sheet::kLaterName));
    EXPECT_EQ(world.Sheet(), nullptr);
    EXPECT_EQ(App::ModalStack::Count(), 0u);
    EXPECT_EQ(Platform::StoredSettings::Shared().GetInt(UpdateCheck::PrefDismissedCode), kOptionalCode);

    // Check() is started without waiting, and Pump() lets it finish. The announcement does not
    // depend on the postponement, so the count rises to 2 although no sheet appears.
    Platform::FireAndForget(check->Check());
    world.Pump();
    EXPECT_EQ(world.Sheet(), nullptr) << "the postponed build stays silent";
    EXPECT_EQ(announced.size(), 2u) << "but is still announced";

    // This manifest carries no notes, so the body falls back to a sentence built from the version.
    world.transport->Publish(Manifest("1.2.0", kOptionalCode + 1, false));
    Platform::FireAndForget(check->Check());
    world.Pump();
    ASSERT_NE(world.Sheet(), nullptr) << "a later build is offered again";
    EXPECT_EQ(world.Text("t-body"), "Version 1.2.0 is ready to install.");
}

TEST_F(UpdateCheckTest, TheScrimAndTheBackKeyPostponeAnOptionalBuild)
{
    world.transport->Publish(Manifest(kOptional, kOptionalCode, false));
    const auto check = world.MakeCheck();
    world.Start();
    ASSERT_NE(world.Sheet(), nullptr);
    EXPECT_TRUE(App::ModalStack::Dismiss());
    EXPECT_EQ(world.Sheet(), nullptr);
    EXPECT_EQ(Platform::StoredSettings::Shared().GetInt(UpdateCheck::PrefDismissedCode), kOptionalCode);

    // The back key has just stored code 2. Without removing it the next check would keep quiet
    // about the same build, and there would be no scrim to press.
    Platform::StoredSettings::Shared().DeleteKey(UpdateCheck::PrefDismissedCode);
    Platform::FireAndForget(check->Check());
    world.Pump();
    ASSERT_NE(world.Find(UpdateCheck::Sheet::kScrimName), nullptr);
    Press(*world.Find(UpdateCheck::Sheet::kScrimName));
    EXPECT_EQ(world.Sheet(), nullptr);
}

// Update closes an optional sheet as Later does, but leaves no postponement behind. A stored code
// would silence this build at the next check, even if the player never finished installing it.
TEST_F(UpdateCheckTest, UpdateHandsTheLinkToTheSystemAndClosesAnOptionalSheet)
{
    world.transport->Publish(Manifest(kOptional, kOptionalCode, false));
    world.MakeCheck();
    world.Start();
    Platform::LogCapture log;
    Click(*world.Find(UpdateCheck::Sheet::kUpdateName));
    EXPECT_EQ(world.opened, std::vector<std::string>{"https://api.zorvan.casino/downloads/zorvan.apk"});
    EXPECT_TRUE(log.Contains("[update] opening the download"));
    EXPECT_EQ(world.Sheet(), nullptr);
    EXPECT_FALSE(Platform::StoredSettings::Shared().HasKey(UpdateCheck::PrefDismissedCode))
        << "updating is not postponing";
}

// A required build overrides the stored postponement and offers no way out: no Later button, and
// neither the scrim nor the back key has an effect on it. Opening the download does not close it
// either, since the old build is still the one running; the text and the button change to guide
// the player instead.
TEST_F(UpdateCheckTest, AMandatoryBuildCannotBeClosedAndShowsWhatToDoAfterTheDownload)
{
    // 5 is above the published code 3, so by number alone this build would count as postponed.
    Platform::StoredSettings::Shared().SetInt(UpdateCheck::PrefDismissedCode, 5);
    world.transport->Publish(Manifest("2.0.0", 3, true));
    world.MakeCheck();
    world.Start();
    ASSERT_NE(world.Sheet(), nullptr) << "shown even though a later code was postponed";
    EXPECT_TRUE(world.Sheet()->HasClass("sheet--mandatory"));
    EXPECT_EQ(world.Text("sheet__title"), "Update required");
    EXPECT_EQ(world.Text("t-body"), "Version 2.0.0 is required to keep playing.");
    EXPECT_EQ(world.Find(UpdateCheck::Sheet::kLaterName), nullptr) << "no Later";
    EXPECT_EQ(world.Caption(UpdateCheck::Sheet::kUpdateName), "Update now");

    Press(*world.Find(UpdateCheck::Sheet::kScrimName));
    // True means that the stack handled the key, not that the sheet closed. Were it false, the key
    // could go on to whatever else listens for it.
    EXPECT_TRUE(App::ModalStack::Dismiss()) << "the back key is consumed";
    ASSERT_NE(world.Sheet(), nullptr) << "neither the scrim nor the back key closes it";
    EXPECT_EQ(App::ModalStack::Top(), world.Sheet());

    Click(*world.Find(UpdateCheck::Sheet::kUpdateName));
    EXPECT_EQ(world.opened.size(), 1u);
    ASSERT_NE(world.Sheet(), nullptr) << "the sheet stays";
    EXPECT_EQ(world.Caption(UpdateCheck::Sheet::kUpdateName), "Open the download again");
    EXPECT_EQ(world.Text("t-body"), UpdateCheck::Sheet::kAfterDownload);
    Click(*world.Find(UpdateCheck::Sheet::kUpdateName));
    EXPECT_EQ(world.opened.size(), 2u) << "the link can be opened again";
}

// The sheet is taken out of the tree directly, not closed, so its entry is left on the modal
// stack. A return must draw it again from the pending manifest, prune the old entry and send
// nothing: the clock has not moved, so no new check is due.
TEST_F(UpdateCheckTest, AMissingMandatorySheetComesBackOnEveryReturnWithoutAnotherRequest)
{
    world.transport->Publish(Manifest("2.0.0", 3, true));
    world.MakeCheck();
    world.Start();
    ASSERT_NE(world.Sheet(), nullptr);
    world.Sheet()->RemoveFromHierarchy();

    world.ReturnToApp();
    ASSERT_NE(world.Sheet(), nullptr) << "shown again";
    EXPECT_EQ(world.transport->Requests.size(), 1u);
    EXPECT_EQ(App::ModalStack::Count(), 1u) << "the removed sheet's entry was pruned";

    world.ReturnToApp();
    EXPECT_EQ(world.Root().Query(UpdateCheck::Sheet::kSheetName).size(), 1u)
        << "a showing sheet is not doubled";
}

// Two mandatory builds in a row must not stack up. The second check removes the first sheet with
// its modal entry before showing 2.1.0, and the counts of 1 prove that neither is left over.
TEST_F(UpdateCheckTest, ANewCheckReplacesTheSheetStillShowingAndDestroyingTheComponentTakesItAway)
{
    world.transport->Publish(Manifest("2.0.0", 3, true));
    const auto check = world.MakeCheck();
    world.Start();
    world.transport->Publish(Manifest("2.1.0", 4, true));
    Platform::FireAndForget(check->Check());
    world.Pump();
    ASSERT_EQ(world.Root().Query(UpdateCheck::Sheet::kSheetName).size(), 1u);
    EXPECT_EQ(world.Text("t-caption"), "You have 1.0.0 \u00b7 new 2.1.0");
    EXPECT_EQ(App::ModalStack::Count(), 1u) << "the replaced sheet's entry is pruned";

    // Destruction takes effect at the end of the frame, so EndFrame() has to run before the sheet,
    // its modal entry and the registered instance can be expected to be gone.
    check->GameObject().Destroy();
    world.host.EndFrame();
    EXPECT_EQ(world.Sheet(), nullptr);
    EXPECT_EQ(App::ModalStack::Count(), 0u);
    EXPECT_EQ(UpdateCheck::Instance(), nullptr);
}

// The first check is at minute 0. The return at 179 sends nothing and does not restart the wait,
// or the one at 180 would be a minute into a new one. The check at 180 does restart it: the last
// return is at minute 359, 179 after that check, so it stays quiet, where counting from minute 0
// would have sent a third request.
TEST_F(UpdateCheckTest, AReturnChecksAgainAfter180MinutesNotAfter179)
{
    world.transport->Publish(Manifest("1.0.0", 1, false));
    world.MakeCheck();
    world.Start();
    ASSERT_EQ(world.transport->Requests.size(), 1u);

    world.AdvanceMinutes(179);
    world.ReturnToApp();
    EXPECT_EQ(world.transport->Requests.size(), 1u) << "179 minutes";
    world.AdvanceMinutes(1);
    world.ReturnToApp();
    EXPECT_EQ(world.transport->Requests.size(), 2u) << "180 minutes";
    world.AdvanceMinutes(179);
    world.ReturnToApp();
    EXPECT_EQ(world.transport->Requests.size(), 2u) << "timed from the last check's start";
}

// A setting of 0 switches the recheck off; it does not mean "on every return". 10,000 minutes is
// far beyond the usual 180, so the silence comes from the setting and not from too short a wait.
TEST_F(UpdateCheckTest, ResumeChecksUnderOneMinuteAreOff)
{
    world.transport->Publish(Manifest("1.0.0", 1, false));
    UpdateCheckSettings settings;
    settings.ResumeRecheckMinutes = 0;
    world.MakeCheck(settings);
    world.Start();
    world.AdvanceMinutes(10'000);
    world.ReturnToApp();
    EXPECT_EQ(world.transport->Requests.size(), 1u);
}

// Why becomes the test's name, Reply is what the transport answers next, and Logged is a piece of
// the expected line, not necessarily the whole of it.
struct FailureCase
{
    std::string_view Why;
    Platform::Net::HttpResult Reply;
    std::string_view Logged;
};

class UpdateCheckFailure : public ::testing::TestWithParam<FailureCase>
{
};

// The world is a local because this fixture carries only the parameter. The log capture begins
// before Start(), which makes the request, and a failure prints the last line logged. Pending()
// must stay empty too: a manifest that was refused may not be announced or come back on a return.
TEST_P(UpdateCheckFailure, LogsAndShowsNothing)
{
    const FailureCase& row = GetParam();
    BootWorld world;
    world.transport->Next = row.Reply;
    world.MakeCheck();
    Platform::LogCapture log;
    world.Start();
    EXPECT_TRUE(log.Contains(row.Logged))
        << (log.Lines().empty() ? "nothing logged" : log.Lines().back().Text);
    EXPECT_EQ(world.Sheet(), nullptr);
    EXPECT_FALSE(UpdateCheck::Pending());
}

// The first three rows fail in transport or status, the next three in the manifest's content, the
// last two on the link's host. Rows with a link use code 9, well above the installed 1, so it is
// the refusal and not the version that keeps the sheet away. In the last row the manifest's host
// stands before the "@" and is therefore user info; the host actually addressed is evil.example,
// which a plain prefix comparison would miss.
INSTANTIATE_TEST_SUITE_P(
    Cases, UpdateCheckFailure,
    ::testing::Values(
        FailureCase{"no network", Platform::Net::HttpResult::ConnectionFailure("Connection refused"),
                    "[update] manifest unavailable (connection error: Connection refused); continuing"},
        FailureCase{"a cut reply", Platform::Net::HttpResult::DataFailure(200, "short read"),
                    "[update] manifest unavailable (data processing error"},
        FailureCase{"an HTTP error", Platform::Net::HttpResult::Answered(503, "{}"),
                    "[update] manifest unavailable (protocol error: HTTP 503)"},
        FailureCase{"broken JSON", Platform::Net::HttpResult::Answered(200, "{\"version\""),
                    "[update] manifest is missing a version or an https url; ignoring"},
        FailureCase{"no version",
                    Platform::Net::HttpResult::Answered(200, R"({"url":"https://api.zorvan.casino/z"})"),
                    "[update] manifest is missing a version or an https url; ignoring"},
        FailureCase{"an http link",
                    Platform::Net::HttpResult::Answered(200, Manifest("9", 9, true, "",
                                                                      "http://api.zorvan.casino/z.apk")),
                    "[update] manifest is missing a version or an https url; ignoring"},
        FailureCase{"a link on another host",
                    Platform::Net::HttpResult::Answered(200, Manifest("9", 9, true, "",
                                                                      "https://evil.example/z.apk")),
                    "[update] the manifest's download link is not on the manifest's host"},
        FailureCase{"user info in the link",
                    Platform::Net::HttpResult::Answered(
                        200, Manifest("9", 9, false, "", "https://api.zorvan.casino@evil.example/z.apk")),
                    "[update] the manifest's download link is not on the manifest's host"}),
    TestNames::From(&FailureCase::Why));

TEST_F(UpdateCheckTest, UpToDateIsOneLogLine)
{
    world.transport->Publish(Manifest("1.0.0", 1, false));
    world.MakeCheck();
    Platform::LogCapture log;
    world.Start();
    EXPECT_TRUE(log.Contains("[update] running 1.0.0 (code 1); published 1.0.0 (code 1) \u2014 up to date"));
    EXPECT_EQ(world.Sheet(), nullptr);
}

// The subscriber's exception is logged and the check goes on to its end. EventOnly leaves the
// drawing to the subscribers, so even a mandatory build, which a return would otherwise show
// again, gets no sheet here.
TEST_F(UpdateCheckTest, EventOnlyAnnouncesWithoutASheetAndAFailingSubscriberStopsNothing)
{
    world.transport->Publish(Manifest("2.0.0", 3, true));
    const Platform::Subscription failing = UpdateCheck::UpdateAvailable().Subscribe(
        [](const VersionManifest&) { throw std::runtime_error("renderer broke"); });
    UpdateCheckSettings settings;
    settings.EventOnly = true;
    world.MakeCheck(settings);
    Platform::LogCapture log;
    world.Start();
    EXPECT_TRUE(log.Contains("renderer broke"));
    EXPECT_TRUE(log.Contains("[update] newer build published: 2.0.0 (code 3) [mandatory]"));
    ASSERT_TRUE(UpdateCheck::Pending());
    EXPECT_EQ(world.Sheet(), nullptr);
    world.ReturnToApp();
    EXPECT_EQ(world.Sheet(), nullptr) << "not even on a return";
}

// With no document of its own the component draws in the modal layer of the installed services.
// That layer has not been themed, so the theme class and style sheets have to be added to it along
// with the sheet.
TEST_F(UpdateCheckTest, TheSheetGoesToTheRootsModalLayerAndWithoutAnyRootNowhere)
{
    world.transport->Publish(Manifest(kOptional, kOptionalCode, false));
    auto layer = std::make_shared<Platform::Ui::Element>();
    world.Root().Add(layer);
    auto services = std::make_shared<Testing::LayerServices>();
    services->Layer = layer.get();
    App::AppServices::Install(services);
    const auto check = world.MakeCheck();
    // Starts from a copy of the current settings, so that the transport and address MakeCheck
    // chose survive and only the document is taken away.
    UpdateCheckSettings settings = check->Settings();
    settings.DocumentOverride = nullptr;
    check->SetSettings(settings);
    world.Start();
    ASSERT_NE(layer->Q(UpdateCheck::Sheet::kSheetName), nullptr);
    EXPECT_TRUE(layer->HasClass("theme-root")) << "the drawing root is dressed";
    EXPECT_FALSE(layer->StyleSheets().empty());

    App::AppServices::Uninstall(services.get());
    layer->Clear();
    // Makes sure that no stored postponement can be the reason for a missing sheet; what remains
    // is the lack of a root. The manifest is still kept as pending, since announcing comes before
    // drawing.
    Platform::StoredSettings::Shared().DeleteKey(UpdateCheck::PrefDismissedCode);
    Platform::LogCapture log;
    Platform::FireAndForget(check->Check());
    world.Pump();
    EXPECT_TRUE(log.Contains("[update] nowhere to draw the prompt"));
    EXPECT_TRUE(UpdateCheck::Pending()) << "announced all the same";
}

// The kind of device is set before the component starts. The skip comes before the time of a check
// is noted, so the return does not count as too early and logs the same line a second time.
TEST_F(UpdateCheckTest, TheWebBuildSkipsEveryCheck)
{
    Platform::Host::Device::SetKind(Platform::Host::PlatformKind::Web);
    world.transport->Publish(Manifest("2.0.0", 3, true));
    world.MakeCheck();
    Platform::LogCapture log;
    world.Start();
    world.ReturnToApp();
    EXPECT_EQ(log.Count("[update] WebGL always serves the newest build; update check skipped"), 2u)
        << "no check time is kept, so each return starts a check that ends at once";
    EXPECT_TRUE(world.transport->Requests.empty());
}

// The first component to register wins. The second is marked for destruction and goes at the end
// of the frame; the shared pointer held here keeps it readable afterwards. The first is
// persistent, so it stays registered across scene changes.
TEST_F(UpdateCheckTest, ASecondComponentDestroysItselfAndAutoInstallWantsARunningApp)
{
    const auto first = world.MakeCheck();
    const auto second = world.MakeCheck();
    EXPECT_EQ(UpdateCheck::Instance(), first);
    world.host.EndFrame();
    EXPECT_TRUE(second->IsDestroyed());
    EXPECT_FALSE(first->IsDestroyed());
    EXPECT_TRUE(first->GameObject().IsPersistent());
    UpdateCheck::AutoInstall();
    EXPECT_EQ(UpdateCheck::Instance(), first) << "an instance is registered: nothing new";
}

} // namespace
} // namespace Casino::Boot
