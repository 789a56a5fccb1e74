#pragma once

#include "Shell/Lobby/CrashSnapshot.h"

#include "Platform/Async/Event.h"
#include "Platform/Ui/Documents/Scheduler.h"

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace Platform::Ui {
class Element;
} // namespace Platform::Ui
namespace Casino::Games::Crash {
class ICrashFeed;
struct RoundDrawn;
struct RoundLocked;
struct RoundOpen;
struct RoundSettled;
} // namespace Casino::Games::Crash

namespace Casino::Shell {

// The lobby's live crash card without the crash screen: a crash feed of its own, its round
// events turned into a CrashSnapshot, advanced on a 66 ms tick from the feed's server clock and
// the crash curve. A card that stops hearing from its feed (silent, or past a lock or draw time
// it was promised) goes Stale and opens a fresh feed at most every 10 s until events return.
// Server times come from the feed's clock; silence and re-subscription use device realtime.
// Main thread only.
class LobbyCrashCard
{
public:
    using FeedFactory = std::function<std::unique_ptr<Games::Crash::ICrashFeed>()>;

    static constexpr int64_t kTickMs = 66;
    static constexpr size_t kRecentCap = 8;
    // Waiting or Crashed with no event for this long is silence.
    static constexpr double kSilenceSeconds = 30;
    // Past a lock or draw time by this much the feed is late.
    static constexpr int64_t kLateMs = 2000;
    // A guest who has heard nothing this long after the lobby showed is invited to sign in.
    static constexpr double kInvitationSeconds = 8;
    static constexpr double kResubscribeSeconds = 10;
    static constexpr std::string_view kStaleWarning =
        "[lobby] the crash hero stopped hearing from the feed; the card is showing nothing until it does "
        "again.";
    // The highest multiplier the card shows while a round flies, and the flight time to reach it.
    static constexpr std::string_view kPublishedDisplayCeiling = "10000.00";
    [[nodiscard]] static double MaxCurveMs();

    // newFeed makes each feed the card opens; signedIn answers whether a player is signed in;
    // onBalance receives the balance texts the feed pushes.
    LobbyCrashCard(FeedFactory newFeed, std::function<bool()> signedIn,
                   std::function<void(const std::string&)> onBalance);
    ~LobbyCrashCard();
    LobbyCrashCard(const LobbyCrashCard&) = delete;
    LobbyCrashCard& operator=(const LobbyCrashCard&) = delete;

    [[nodiscard]] const CrashSnapshot& Snapshot() const { return _crash; }
    // A phase was set, or the countdown or the multiplier text changed.
    Platform::Event<>& Ticked() { return _ticked; }
    // A crash point was added to Recent.
    Platform::Event<>& Settled() { return _settled; }

    // A fresh feed, the card back to Connecting and the tick on the host's scheduler (no tick
    // without a host).
    void Resume(Platform::Ui::Element* host);
    // Drops the tick and closes the feed; the snapshot stays.
    void Suspend();
    // A sign-in restarts the guest's wait, and an invitation goes back to Connecting.
    void OnSignedIn();
    [[nodiscard]] bool FeedOpen() const { return _feed != nullptr; }

private:
    void OpenFeed();
    void CloseFeed();
    void RestartFeed();
    void Attach(Games::Crash::ICrashFeed& feed);
    void SetPhase(CrashPhase phase, std::optional<std::string> text);
    void Tick();
    [[nodiscard]] bool HasGoneStale(int64_t nowUnixMs) const;
    void GoStale();
    void TryResubscribe();
    void OnOpened(const Games::Crash::RoundOpen& round);
    void OnLocked(const Games::Crash::RoundLocked& round);
    void OnDrawn(const Games::Crash::RoundDrawn& round);
    void OnSettled(const Games::Crash::RoundSettled& round);
    [[nodiscard]] static double Realtime();

    const FeedFactory _newFeed;
    const std::function<bool()> _signedIn;
    const std::function<void(const std::string&)> _onBalance;

    CrashSnapshot _crash;
    std::unique_ptr<Games::Crash::ICrashFeed> _feed;
    std::array<Platform::Subscription, 5> _hooks;
    std::optional<Platform::Ui::ScheduledItem> _tick;
    int64_t _lockAtUnixMs = 0;
    int64_t _curveStartsAtUnixMs = 0;
    int64_t _drawsAtUnixMs = 0;
    std::optional<std::string> _paintedMultiplier;
    int32_t _paintedSeconds = -1;
    double _lastEventAtRealtime = 0;
    double _lastResubscribeAtRealtime = 0;
    double _resumedAtRealtime = 0;

    Platform::Event<> _ticked;
    Platform::Event<> _settled;
};

} // namespace Casino::Shell
