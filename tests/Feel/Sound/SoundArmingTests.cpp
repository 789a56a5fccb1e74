/*
 * Checks when the audio service becomes armed and which output it then uses. ArmOnFirstGesture
 * puts a pointer-down handler on a root element; a press inside that root arms the service and
 * takes the handler off again, and until then play and loop requests are dropped. Arm does the
 * same directly, but needs an output: the backend set for tests or the one of a running
 * application. The service's state is static, so the tests lean on the fixture's reset to start
 * out unarmed.
 */
#include "Feel/Sound/SoundTestSupport.h"

#include "Platform/Host/Application.h"

#include <memory>
#include <utility>

namespace Casino::Client::Feel {
namespace {

using Platform::Ui::EventType;
using Testing::RecordingAudioBackend;
using Testing::SoundTest;

// Stops short of the clip's path, so a warning about any clip would be counted.
constexpr std::string_view kMissingFragment = "[audio] clip missing: ";

TEST_F(SoundTest, NothingPlaysOrLoadsBeforeTheFirstPressAndThePressArms)
{
    // Only this clip exists on disk. Silence from it shows that Play was refused, while the absent
    // Horn would betray a load through its warning.
    WriteClip(GameSound::BetTick);
    auto screen = AddBox(panel.Root(), {0, 0, 200, 200});
    auto button = AddBox(*screen, {20, 20, 50, 50});
    AudioService::ArmOnFirstGesture(screen.get());

    AudioService::Play(GameSound::BetTick);
    AudioService::Play(GameSound::Horn); // missing: a load would have warned
    AudioService::StartLoop(GameSound::BetTick);
    EXPECT_FALSE(AudioService::IsArmed());
    EXPECT_TRUE(backend->OneShots.empty());
    EXPECT_FALSE(backend->IsLoopPlaying());
    EXPECT_EQ(log.Count(kMissingFragment), 0U);

    // The point lies in the button, which covers 20 to 70 on both axes, so the handler on the
    // surrounding screen has to catch a press aimed at a child.
    Press({30, 30});
    EXPECT_TRUE(AudioService::IsArmed());
    AudioService::Play(GameSound::BetTick);
    EXPECT_EQ(backend->OneShots.size(), 1U);
}

TEST_F(SoundTest, TheArmingHandlerRemovesItselfAfterOnePress)
{
    auto screen = AddBox(panel.Root(), {0, 0, 200, 200});
    AudioService::ArmOnFirstGesture(screen.get());
    ASSERT_TRUE(screen->HasCallbacks(EventType::PointerDown));
    Press({10, 10});
    EXPECT_FALSE(screen->HasCallbacks(EventType::PointerDown));
}

TEST_F(SoundTest, APressOutsideTheRootDoesNotArm)
{
    auto screen = AddBox(panel.Root(), {0, 0, 200, 200});
    auto other = AddBox(panel.Root(), {200, 200, 200, 200});
    AudioService::ArmOnFirstGesture(screen.get());
    // This point belongs to the second box only. The waiting handler must survive the miss, or the
    // later press at 100, 100 could not arm.
    Press({300, 300});
    EXPECT_FALSE(AudioService::IsArmed());
    EXPECT_TRUE(screen->HasCallbacks(EventType::PointerDown));
    Press({100, 100});
    EXPECT_TRUE(AudioService::IsArmed());
}

TEST_F(SoundTest, ThePressArmsBeforeTheControlUnderItCanStopIt)
{
    auto screen = AddBox(panel.Root(), {0, 0, 200, 200});
    auto button = AddBox(*screen, {20, 20, 50, 50});
    bool armedWhenTheButtonSawIt = false;
    // The button ends the event's journey, so a root handler that ran after the target would never
    // be called. The flag records that arming had already happened when the button's callback ran.
    button->RegisterCallback<Platform::Ui::PointerDownEvent>([&](Platform::Ui::PointerDownEvent& down) {
        armedWhenTheButtonSawIt = AudioService::IsArmed();
        down.StopImmediatePropagation();
    });
    AudioService::ArmOnFirstGesture(screen.get());
    Press({30, 30});
    EXPECT_TRUE(armedWhenTheButtonSawIt);
}

TEST_F(SoundTest, SeveralRootsMayWaitAndEachRemovesItsHandlerOnItsOwnPress)
{
    WriteClip(GameSound::Button);
    auto shell = AddBox(panel.Root(), {0, 0, 200, 200});
    auto game = AddBox(panel.Root(), {200, 0, 200, 200});
    AudioService::ArmOnFirstGesture(shell.get());
    AudioService::ArmOnFirstGesture(game.get());

    Press({100, 100});
    EXPECT_TRUE(AudioService::IsArmed());
    EXPECT_FALSE(shell->HasCallbacks(EventType::PointerDown));
    EXPECT_TRUE(game->HasCallbacks(EventType::PointerDown));

    // The service is armed by now, yet the second root's handler still has to run once to clear
    // itself away.
    Press({300, 100});
    EXPECT_FALSE(game->HasCallbacks(EventType::PointerDown));
    // Arming again changed nothing: the outputs still play.
    AudioService::Play(GameSound::Button);
    EXPECT_EQ(backend->OneShots.size(), 1U);
}

TEST_F(SoundTest, ANullRootOrAnArmedServiceRegistersNothing)
{
    EXPECT_NO_THROW(AudioService::ArmOnFirstGesture(nullptr));
    EXPECT_FALSE(AudioService::IsArmed());

    // Arming first is the point: with nothing left to wait for, the root must not receive a
    // handler.
    AudioService::Arm();
    auto screen = AddBox(panel.Root(), {0, 0, 200, 200});
    AudioService::ArmOnFirstGesture(screen.get());
    EXPECT_FALSE(screen->HasCallbacks(EventType::PointerDown));
}

TEST_F(SoundTest, ArmingWithoutAnyOutputFailsQuietlyAndALaterArmTriesAgain)
{
    WriteClip(GameSound::BetTick);
    // With no output to be found, Arm leaves the service unarmed and logs nothing, so a caller has
    // to ask IsArmed to learn of it.
    AudioService::SetBackendForTests(nullptr); // and no application runs
    AudioService::Arm();
    EXPECT_FALSE(AudioService::IsArmed());
    EXPECT_TRUE(log.Lines().empty());
    AudioService::Play(GameSound::BetTick);
    EXPECT_TRUE(backend->OneShots.empty());

    // The failed attempt is not remembered: once an output is present, the same call succeeds.
    AudioService::SetBackendForTests(backend);
    AudioService::Arm();
    EXPECT_TRUE(AudioService::IsArmed());
    AudioService::Play(GameSound::BetTick);
    EXPECT_EQ(backend->OneShots.size(), 1U);
}

TEST_F(SoundTest, ArmingCreatesTheLoopOutputStopped)
{
    // Started on the backend directly, past the service, so only Arm itself can account for the
    // loop being stopped.
    backend->PlayLoop(); // left playing by someone before the service armed
    AudioService::Arm();
    EXPECT_FALSE(backend->IsLoopPlaying());
}

TEST_F(SoundTest, TheRunningApplicationsOutputIsUsedAndItsEndLeavesTheServiceSilent)
{
    WriteClip(GameSound::BetTick);
    // Clearing the test backend makes the service turn to the running application's output.
    AudioService::SetBackendForTests(nullptr);
    auto output = std::make_unique<RecordingAudioBackend>();
    // Taken before the pointer is moved into the options. The application owns the output from
    // then on, so the reference may be read only while that application lives.
    RecordingAudioBackend& heard = *output;
    {
        Platform::Host::ApplicationOptions options;
        options.AudioOutput = std::move(output);
        Platform::Host::Application app(std::move(options));
        AudioService::Arm();
        AudioService::Play(GameSound::BetTick, 0.5f);
        EXPECT_EQ(heard.OneShots.size(), 1U);
    }
    // The application and its output are gone; the armed service must not reach for them.
    EXPECT_TRUE(AudioService::IsArmed());
    EXPECT_NO_THROW(AudioService::Play(GameSound::BetTick));
    EXPECT_NO_THROW(AudioService::StartLoop(GameSound::BetTick));
    EXPECT_NO_THROW(AudioService::TuneLoop(1.0f, 1.0f));
    EXPECT_NO_THROW(AudioService::StopLoop());

    // A later application is reached by the same armed service.
    auto next = std::make_unique<RecordingAudioBackend>();
    RecordingAudioBackend& nextHeard = *next;
    Platform::Host::ApplicationOptions options;
    options.AudioOutput = std::move(next);
    Platform::Host::Application app(std::move(options));
    // No second Arm precedes this call: the armed service has to look up the current application's
    // output instead of keeping the earlier one.
    AudioService::Play(GameSound::BetTick);
    EXPECT_EQ(nextHeard.OneShots.size(), 1U);
}

} // namespace
} // namespace Casino::Client::Feel
