/*
 * Runs a game's server requests as detached coroutines and passes their results to callbacks. Each
 * operation wraps its API call in a body and gives it to Run; RunAsync ties that body to a token
 * cancelled by disposal or a session change. Successful answers go out through Report and failures
 * through Fail, and both check that the client is alive before calling the screen. Exceptions
 * thrown by those callbacks are logged and go no further. The lifetime source and its token are
 * the state that all requests share.
 */
#include "GameKit/Live/LiveGameClient.h"

#include "GameKit/Live/LiveTransport.h"
#include "GameKit/Live/LogScrub.h"
#include "Json/JsonValue.h"
#include "Models/BetHistory.h"
#include "Models/BetResponse.h"
#include "Models/FeedWinEvent.h"
#include "Models/Money.h"
#include "Net/ApiException.h"
#include "Net/Rest/ApiClient.h"
#include "Net/Session/SessionChange.h"
#include "Net/Session/TokenStore.h"
#include "Platform/Async/Event.h"
#include "Platform/Core/Log.h"

#include <stdexcept>
#include <vector>

namespace Casino::Games::Live {

namespace {

constexpr std::string_view kNoBody = "the request body gave no task";
constexpr std::string_view kNoClient = "the client was built without a REST client";
// Only the newest bet can be the one just placed.
constexpr int32_t kLatestBet = 1;

// The failure must not be null. Fail keeps to this by treating a null failure as a cancellation,
// which never gets here.
std::string WhatOf(const std::exception_ptr& failure)
{
    try {
        std::rethrow_exception(failure);
    } catch (const std::exception& error) {
        return error.what();
    } catch (...) {
        return "an unknown failure";
    }
}

} // namespace

// _token is read from _lifetime, so _lifetime has to stay declared before _token in the class:
// members are initialised in declaration order, not in the order of this list.
LiveGameClient::LiveGameClient(std::string slug, std::shared_ptr<Net::ApiClient> api)
    : _slug(std::move(slug)), _api(std::move(api)),
      _lifetime(std::make_unique<Platform::CancellationTokenSource>()), _token(_lifetime->Token())
{
}

LiveGameClient::~LiveGameClient()
{
    // Calls the non-virtual helper, not Dispose: during destruction a virtual call would no longer
    // reach a subclass's override.
    DisposeLifetime();
}

std::shared_ptr<Net::ApiClient> LiveGameClient::Api() const
{
    return _api;
}

bool LiveGameClient::Alive() const noexcept
{
    // _disposed is set before the lifetime is cancelled, so code that runs from that cancellation
    // already finds the client dead. The token is a member of its own and can still be read after
    // _lifetime is reset.
    return !_disposed && !_token.IsCancellationRequested();
}

bool LiveGameClient::Fresh(const Platform::CancellationToken& requestToken) const noexcept
{
    return Alive() && !requestToken.IsCancellationRequested();
}

void LiveGameClient::Run(Body body, FailureHandler onFailure)
{
    // shared_from_this throws std::bad_weak_ptr when no shared_ptr owns the client, so Run cannot
    // be called from a constructor.
    RunAsync(shared_from_this(), std::move(body), std::move(onFailure)).Forget("LiveGameClient::Run");
}

// A static coroutine that takes everything by value: its frame owns self, the body and the handler
// until the request ends. The body's lambda has to outlive its task, because a coroutine lambda
// reads its captures from the closure object and not from its own frame.
Platform::Task<> LiveGameClient::RunAsync(std::shared_ptr<LiveGameClient> self, Body body,
                                          FailureHandler onFailure)
{
    // The request's own source: cancelled with the client's lifetime, and when the player signs
    // in or out meanwhile, so that an answer meant for the previous session never reaches the screen.
    auto request = std::make_shared<Platform::CancellationTokenSource>(
        Platform::CancellationTokenSource::CreateLinked(self->_token));
    // The request token alone cannot tell why it was cancelled, since disposal cancels it too.
    // This flag records the session change separately, and is shared because the subscription's
    // callback writes it.
    auto sessionChanged = std::make_shared<bool>(false);
    Platform::Subscription sessionWatch;
    if (const std::shared_ptr<Net::ApiClient> api = self->Api()) {
        sessionWatch =
            api->Tokens()->SessionChanged.Subscribe([request, sessionChanged](Net::SessionChange change) {
                // A refreshed token still belongs to the same player's session, so the request
                // carries on.
                if (change == Net::SessionChange::Refreshed) return;
                *sessionChanged = true;
                // The flag goes up before the cancel, so whatever the cancellation sets off
                // already sees the reason.
                request->Cancel();
            });
    }
    std::exception_ptr failure;
    try {
        // A body would reach through the missing client: fail as a fault of the caller instead.
        if (!self->_api) throw std::logic_error(std::string(kNoClient));
        // An empty body gives a default-made task, and the validity check turns that into an
        // internal error instead of awaiting nothing.
        Platform::Task<> task = body ? body(request->Token()) : Platform::Task<>();
        if (!task.IsValid()) throw std::logic_error(std::string(kNoBody));
        co_await task;
    } catch (...) {
        failure = std::current_exception();
    }
    // The watch ends before the outcome is reported, so a failure handler that itself changes the
    // session cannot reach back into this finished request.
    sessionWatch.Reset();
    // A body that got its answer after the session changed dropped it (Report checks the request
    // token), so the screen still waits: it hears "cancelled" like any stopped request.
    if (failure || *sessionChanged) self->Fail(failure, *sessionChanged, onFailure);
}

void LiveGameClient::Fail(const std::exception_ptr& failure, bool sessionChanged,
                          const FailureHandler& onFailure) const
{
    // A null failure arrives only when the session changed under a body that ended normally, and
    // it counts as a cancellation.
    const bool cancelled = !failure || LiveTransport::IsCancellation(failure);
    const bool apiFailure = failure && LiveTransport::IsApiFailure(failure);
    // Logging comes before the Alive check so that an unexpected fault is recorded even after
    // Dispose. Cancellations and API failures are ordinary outcomes and are not logged here.
    if (!cancelled && !apiFailure) Platform::Log::Error(LogText(WhatOf(failure)));
    if (!Alive() || !onFailure) return;
    std::string code;
    std::optional<std::string> message;
    // The session change outranks the failure itself: an API error that arrives after a sign-out
    // is reported as "cancelled", with no message.
    if (cancelled || sessionChanged) {
        code = kCancelledCode;
    } else if (apiFailure) {
        code = LiveTransport::CodeOf(failure);
        message = LiveTransport::MessageOf(failure);
    } else {
        code = kInternalErrorCode;
    }
    try {
        onFailure(code, message);
    } catch (const std::exception& error) {
        Platform::Log::Error(LogText(std::string("the failure handler threw: ") + error.what()));
    } catch (...) {
        Platform::Log::Error(LogText("the failure handler threw"));
    }
}

void LiveGameClient::Report(const Platform::CancellationToken& requestToken,
                            const std::function<void()>& deliver) const
{
    // A stale result is dropped without a word here. After a session change RunAsync still tells
    // the failure handler; after Dispose nobody is told.
    if (!Fresh(requestToken) || !deliver) return;
    try {
        // Catching here keeps a throwing callback from ending the body's task as a failure, which
        // would send onFailure after a result had already been delivered.
        deliver();
    } catch (const std::exception& error) {
        Platform::Log::Error(LogText(std::string("the result handler threw: ") + error.what()));
    } catch (...) {
        Platform::Log::Error(LogText("the result handler threw"));
    }
}

bool LiveGameClient::Readable(const Models::BetResponse& reply) noexcept
{
    // A round acceptance names its bet too: it is an answer of the wrong kind, not an unknown one.
    return reply.Raw.IsObject() && reply.BetId > 0;
}

Platform::Task<Models::BetResponse> LiveGameClient::PlaceInstantBetAsync(Models::Money stake,
                                                                         Net::JsonValue selection,
                                                                         Platform::CancellationToken token)
{
    const std::shared_ptr<Net::ApiClient> api = Api();
    Models::BetResponse reply =
        co_await api->PlaceBetAsync(_slug, stake, std::move(selection), std::nullopt, token);
    // The usual way out. Below this line the bet may or may not have been booked, so the history
    // decides and the bet is not placed a second time.
    if (Readable(reply)) co_return reply;
    Platform::Log::Warning(_slug + ": the bet's reply cannot be read; reading the open bet back");
    const Models::GameHistoryPage page =
        co_await api->GetGameHistoryAsync(_slug, kLatestBet, std::nullopt, token);
    Models::BetResponse readBack;
    readBack.Kind = Models::BetResponseKind::Instant;
    // No history, or a newest bet that is not open, returns an Instant reply with BetId left unset
    // and no Instant state, which callers read as nothing open.
    if (page.Bets.empty() || page.Bets.front().Status != Models::InstantStatus::Open) co_return readBack;
    Models::InstantBetState state = co_await api->GetBetAsync(_slug, page.Bets.front().BetId, token);
    readBack.BetId = state.BetId;
    readBack.GameSlug = state.GameSlug;
    readBack.Stake = state.Stake;
    readBack.Balance = state.Balance;
    // The move comes last because the lines above still read from state. A bet read without an id
    // above 0 leaves Instant empty, as if nothing were open.
    if (state.BetId > 0) readBack.Instant = std::move(state);
    co_return readBack;
}

void LiveGameClient::Balance(std::function<void(const std::string&)> onResult)
{
    if (!onResult) return;
    // The body captures a raw this, which holds because RunAsync keeps a shared_ptr to the client
    // until the body's task ends. The null handler means the screen hears of no failure, though
    // unexpected ones are still logged.
    Run(
        [this, onResult](Platform::CancellationToken token) -> Platform::Task<> {
            const Models::Money balance = co_await Api()->GetBalanceAsync(token);
            Report(token, [&] { onResult(balance.ToWire()); });
        },
        nullptr);
}

void LiveGameClient::OwnWins(std::function<void(std::vector<Models::FeedWinEvent>)> onWins,
                             FailureHandler onFailure)
{
    if (!onWins) return;
    Run(
        [this, onWins](Platform::CancellationToken token) -> Platform::Task<> {
            const std::vector<Models::FeedWinEvent> feed = co_await Api()->GetWinsFeedAsync(token);
            // The filter runs inside the delivery, so a stale request skips that work too.
            // Capturing by reference is fine because Report calls the function before it returns.
            Report(token, [&] {
                std::vector<Models::FeedWinEvent> ours;
                for (const Models::FeedWinEvent& win : feed)
                    if (win.GameSlug == Slug()) ours.push_back(win);
                onWins(std::move(ours));
            });
        },
        std::move(onFailure));
}

void LiveGameClient::OwnBets(int32_t limit,
                             std::function<void(const std::vector<Models::BetHistoryEntry>&)> onBets,
                             FailureHandler onFailure)
{
    if (!onBets) return;
    Run(
        [this, limit, onBets](Platform::CancellationToken token) -> Platform::Task<> {
            const Models::GameHistoryPage page =
                co_await Api()->GetGameHistoryAsync(Slug(), limit, std::nullopt, token);
            // The rows are lent by reference from the page in this coroutine's frame, so a
            // callback that wants them later has to copy them.
            Report(token, [&] { onBets(page.Bets); });
        },
        std::move(onFailure));
}

void LiveGameClient::CatalogueStakeBounds(
    std::function<void(const std::string&, const std::string&)> onBounds)
{
    if (!onBounds) return;
    Run(
        [this, onBounds](Platform::CancellationToken token) -> Platform::Task<> {
            const std::optional<Models::GameSummary> row =
                co_await LiveTransport::CatalogueRowAsync(Api(), Slug(), token);
            // An unlisted game ends the body normally, so neither bounds nor a failure is reported
            // and the caller keeps the limits it has.
            if (!row) co_return;
            Report(token, [&] { onBounds(row->MinStake.ToWire(), row->MaxStake.ToWire()); });
        },
        nullptr);
}

void LiveGameClient::Dispose()
{
    // Guards against repeated calls, and against a call that comes back in while the lifetime is
    // being cancelled.
    if (_disposed) return;
    _disposed = true;
    DisposeLifetime();
}

void LiveGameClient::DisposeLifetime() noexcept
{
    // Both Dispose and the destructor come through here; the second finds the source already gone
    // and does nothing.
    if (!_lifetime) return;
    try {
        // The function is noexcept, so an exception that escaped from Cancel would terminate the
        // program.
        _lifetime->Cancel();
    } catch (...) {
        // A callback registered on the lifetime failed; the client is going regardless.
    }
    _lifetime.reset();
}

std::string LiveGameClient::LogText(std::string_view what) const
{
    // The current refresh token, when there is one, goes to the scrubber with the text, so the
    // scrubber can match that exact value as well.
    std::vector<std::string> secrets;
    if (const std::shared_ptr<Net::ApiClient> api = Api()) {
        if (std::optional<std::string> refresh = api->Tokens()->PeekRefreshToken())
            secrets.push_back(std::move(*refresh));
    }
    return _slug + ": request failed \u2014 " + LogScrub::Of(what, secrets);
}

} // namespace Casino::Games::Live
