#pragma once

#include "Models/FeedWinEvent.h"
#include "Platform/Async/Event.h"
#include "Platform/Async/Lifetime.h"
#include "Platform/Async/Task.h"

#include <array>
#include <exception>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Casino::Net {
class ApiClient;
class SocketClient;
} // namespace Casino::Net

namespace Casino::Shell {

// Where the lobby's big wins come from: one REST read of the recent wins on each start, and the
// lobby room of "/rt" while running (its snapshot on every join, then single "feed.win" events).
// Keeps no list: the owner does. Main thread only; nothing is raised while stopped, also when a
// reply or an event arrives late.
class WinsFeed
{
public:
    static constexpr std::string_view kReadFailedWarning = "[wins] could not read the wins feed: ";

    // A missing client fails with ArgumentNullException ("api" first, then "socket").
    WinsFeed(std::shared_ptr<Net::ApiClient> api, std::shared_ptr<Net::SocketClient> socket);
    // Unsubscribes.
    ~WinsFeed();
    WinsFeed(const WinsFeed&) = delete;
    WinsFeed& operator=(const WinsFeed&) = delete;

    // A complete list of recent wins, in the order sent.
    Platform::Event<const std::vector<Models::FeedWinEvent>&>& SnapshotReceived() { return _snapshot; }
    Platform::Event<const Models::FeedWinEvent&>& WinArrived() { return _win; }

    // Starts the feed; nothing while running (starts are not counted).
    void Subscribe();
    // Stops the feed; nothing while stopped.
    void Unsubscribe();
    void Dispose() { Unsubscribe(); }
    [[nodiscard]] bool Running() const { return _running; }

    // The code a failed read is logged with: the wire code, else the name of the error kind
    // ("Timeout"), else "internal_error" when the failure is not a server call's.
    [[nodiscard]] static std::string CrashFeedCode(const std::exception_ptr& failure);

private:
    void OnSnapshot(const std::vector<Models::FeedWinEvent>& wins);
    void OnFeedWin(const Models::FeedWinEvent& win);
    [[nodiscard]] static Platform::Task<> OpeningSnapshotAsync(WinsFeed* feed, Platform::LifetimeWatch life,
                                                               std::shared_ptr<Net::ApiClient> api);

    const std::shared_ptr<Net::ApiClient> _api;
    const std::shared_ptr<Net::SocketClient> _socket;
    // The life its reads check.
    Platform::Lifetime _life;
    // Who holds the lobby room on the channel. Not the life: a join or leave in flight keeps its
    // holder alive, and the life must still expire the moment the feed goes.
    const std::shared_ptr<int> _roomHolder = std::make_shared<int>(0);
    std::array<Platform::Subscription, 2> _hooks;
    bool _running = false;

    Platform::Event<const std::vector<Models::FeedWinEvent>&> _snapshot;
    Platform::Event<const Models::FeedWinEvent&> _win;
};

} // namespace Casino::Shell
