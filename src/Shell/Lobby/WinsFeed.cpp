/*
 * Brings recent wins from a REST read and from the realtime lobby room into two events. Subscribe
 * hooks the channel first, then connects, starts the read and joins the room. The read and the
 * room's snapshot raise the same event, so the owner can get more than one full list per start, in
 * whichever order they finish. The _running flag is tested before each raise, which keeps late
 * replies from a stopped feed quiet.
 */
#include "Shell/Lobby/WinsFeed.h"

#include "Net/ApiErrorCode.h"
#include "Net/ApiException.h"
#include "Net/Realtime/RealtimeChannel.h"
#include "Net/Realtime/SocketClient.h"
#include "Net/Rest/ApiClient.h"
#include "Platform/Core/ArgumentException.h"
#include "Platform/Core/Log.h"

#include <utility>

namespace Casino::Shell {

namespace {

constexpr std::string_view kInternalError = "internal_error";

} // namespace

WinsFeed::WinsFeed(std::shared_ptr<Net::ApiClient> api, std::shared_ptr<Net::SocketClient> socket)
    : _api(std::move(api)), _socket(std::move(socket))
{
    if (!_api) throw Platform::ArgumentNullException("api");
    if (!_socket) throw Platform::ArgumentNullException("socket");
}

WinsFeed::~WinsFeed()
{
    Unsubscribe();
    // A read still in flight finds the feed gone.
    _life.End();
}

void WinsFeed::Subscribe()
{
    if (_running) return;
    _running = true;
    // The hooks go in before Connect and the room join, so that a snapshot answering the join
    // finds its handler in place.
    Net::RealtimeChannel& rt = _socket->Rt();
    _hooks[0] = rt.FeedWin.Subscribe([this](const Models::FeedWinEvent& win) { OnFeedWin(win); });
    _hooks[1] = rt.LobbySnapshot.Subscribe(
        [this](const std::vector<Models::FeedWinEvent>& wins) { OnSnapshot(wins); });
    _socket->Connect();
    OpeningSnapshotAsync(this, _life.Watch(), _api).Forget("WinsFeed::OpeningSnapshot");
    // The channel joins the room while connected and again after every reconnect while held.
    rt.LobbySubscribeAsync(_roomHolder).Forget("WinsFeed::LobbySubscribe");
}

void WinsFeed::Unsubscribe()
{
    if (!_running) return;
    _running = false;
    for (Platform::Subscription& hook : _hooks)
        hook.Reset();
    _socket->Rt().LobbyUnsubscribeAsync(_roomHolder).Forget("WinsFeed::LobbyUnsubscribe");
}

void WinsFeed::OnSnapshot(const std::vector<Models::FeedWinEvent>& wins)
{
    if (_running) _snapshot.Raise(wins);
}

void WinsFeed::OnFeedWin(const Models::FeedWinEvent& win)
{
    if (_running) _win.Raise(win);
}

std::string WinsFeed::CrashFeedCode(const std::exception_ptr& failure)
{
    if (!failure) return std::string(kInternalError);
    try {
        std::rethrow_exception(failure);
    } catch (const Net::ApiException& error) {
        if (!error.Code().empty()) return error.Code();
        return std::string(Net::ApiErrorCodes::Name(error.ErrorCode()));
    } catch (...) {
        return std::string(kInternalError);
    }
}

// Static, with the client passed in by shared pointer, because the read may outlast the feed. The
// raw feed pointer may be touched only after the life watch says that the feed still exists.
Platform::Task<> WinsFeed::OpeningSnapshotAsync(WinsFeed* feed, Platform::LifetimeWatch life,
                                                std::shared_ptr<Net::ApiClient> api)
{
    std::vector<Models::FeedWinEvent> wins;
    try {
        wins = co_await api->GetWinsFeedAsync();
    } catch (const Net::ApiException& error) {
        if (error.ErrorCode() != Net::ApiErrorCode::Cancelled && !life.Ended())
            Platform::Log::Warning(std::string(kReadFailedWarning) + CrashFeedCode(std::current_exception()));
        co_return;
    } catch (...) {
        // Cancellation and any other failure end the read quietly; the room keeps running.
        co_return;
    }
    // The life is tested first: reading _running on a destroyed feed would be undefined behaviour.
    if (life.Ended() || !feed->_running) co_return;
    feed->_snapshot.Raise(wins);
}

} // namespace Casino::Shell
