#pragma once

#include "Json/JsonValue.h"
#include "Models/BetHistory.h"
#include "Models/BetResponse.h"
#include "Models/FeedWinEvent.h"
#include "Models/Money.h"
#include "Platform/Async/CancellationToken.h"
#include "Platform/Async/CancellationTokenSource.h"
#include "Platform/Async/Task.h"

#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Casino::Net {
class ApiClient;
}

namespace Casino::Games::Live {

// The base of the instant games' clients: one request at a time through Run, results handed to
// the screen only while the client is alive and its request still belongs to the session it was
// made in. Always held by std::shared_ptr: Run keeps the client alive until its request ends.
// Main thread only.
//
// A subclass operation builds a body and calls Run:
//     Run([this, onResult](Platform::CancellationToken token) -> Platform::Task<> {
//         auto state = co_await Api()->PlaceBetAsync(Slug(), request, token);
//         Report(token, [&] { onResult(Result::From(state)); });
//     }, [this, onResult](const std::string& code, const std::optional<std::string>& message) {
//         onResult(Result::Failed(code, message));
//     });
// Run holds the body until its task ends, so a coroutine lambda may capture.
class LiveGameClient : public std::enable_shared_from_this<LiveGameClient>
{
public:
    using Body = std::function<Platform::Task<>(Platform::CancellationToken)>;
    // (wire code, message or none). "cancelled" with no message is a request that was stopped
    // (a session change) while the client lives on: screens leave their busy state, showing no text.
    using FailureHandler = std::function<void(const std::string&, const std::optional<std::string>&)>;

    static constexpr std::string_view kCancelledCode = "cancelled";
    static constexpr std::string_view kInternalErrorCode = "internal_error";

    // Every request goes through api (a screen's comes from its context). Without one, every Run
    // is logged and reports ("internal_error", none); Balance answers nothing.
    explicit LiveGameClient(std::string slug, std::shared_ptr<Net::ApiClient> api);
    virtual ~LiveGameClient();
    LiveGameClient(const LiveGameClient&) = delete;
    LiveGameClient& operator=(const LiveGameClient&) = delete;

    [[nodiscard]] const std::string& Slug() const noexcept { return _slug; }
    // The client given at construction (null when none was).
    [[nodiscard]] std::shared_ptr<Net::ApiClient> Api() const;
    // The lifetime token: cancelled by Dispose.
    [[nodiscard]] Platform::CancellationToken Token() const noexcept { return _token; }
    [[nodiscard]] bool Alive() const noexcept;
    // Alive, and the request token handed to a body has not been cancelled (by Dispose or by a
    // sign-in, sign-out or change of player while the request was out).
    [[nodiscard]] bool Fresh(const Platform::CancellationToken& requestToken) const noexcept;

    // Runs one request and returns at once. The body gets a request token that Dispose and a
    // session change (signed in or out, not a refresh) cancel. Failures: a cancellation reports
    // ("cancelled", none) while alive and nothing after Dispose; an ApiException (CodeOf, message)
    // while alive; anything else is logged (also after Dispose, credentials scrubbed) and then
    // reports ("internal_error", none) while alive. A request whose session changed reports
    // "cancelled" whatever it ended with. A throwing onFailure is logged.
    void Run(Body body, FailureHandler onFailure);

    // Reads the balance and hands its wire text to onResult; none makes no request; failures
    // are dropped.
    virtual void Balance(std::function<void(const std::string&)> onResult);
    // The first call marks the client disposed and cancels its lifetime; later calls do nothing.
    virtual void Dispose();

    // Whether a bet reply names the bet it booked (an object with a bet id above 0).
    [[nodiscard]] static bool Readable(const Models::BetResponse& reply) noexcept;

protected:
    // Places an instant bet of this game. A reply that cannot be read leaves the outcome
    // unknown (the stake may have been taken), so it is never a refusal: the game's latest bet
    // is read back and answered while it is open. An answer without Instant: nothing open.
    [[nodiscard]] Platform::Task<Models::BetResponse>
    PlaceInstantBetAsync(Models::Money stake, Net::JsonValue selection, Platform::CancellationToken token);

    // Calls the result callback only while the request is Fresh. A callback that throws is
    // logged and ends there: the failure handler is not called for it.
    void Report(const Platform::CancellationToken& requestToken, const std::function<void()>& deliver) const;

    // Reads the public wins feed and hands over this game's wins (its slug exactly), in the
    // feed's order, through Run. None makes no request; failures go to onFailure (none: dropped).
    void OwnWins(std::function<void(std::vector<Models::FeedWinEvent>)> onWins,
                 FailureHandler onFailure = nullptr);

    // Reads this game's newest `limit` bets and hands over, in the page's order, the rows
    // rowOf makes of them (a bet it makes none of is skipped), through Run. None makes no
    // request; failures go to onFailure (none: dropped).
    template <class TRow>
    void OwnHistory(int32_t limit, std::function<std::optional<TRow>(const Models::BetHistoryEntry&)> rowOf,
                    std::function<void(std::vector<TRow>)> onRows, FailureHandler onFailure = nullptr)
    {
        if (!onRows || !rowOf) return;
        OwnBets(
            limit,
            [rowOf = std::move(rowOf),
             onRows = std::move(onRows)](const std::vector<Models::BetHistoryEntry>& bets) {
                std::vector<TRow> rows;
                for (const Models::BetHistoryEntry& bet : bets)
                    if (std::optional<TRow> row = rowOf(bet)) rows.push_back(std::move(*row));
                onRows(std::move(rows));
            },
            std::move(onFailure));
    }
    // The page of this game's newest `limit` bets, through Run (as OwnHistory, unread).
    void OwnBets(int32_t limit, std::function<void(const std::vector<Models::BetHistoryEntry>&)> onBets,
                 FailureHandler onFailure = nullptr);

    // Reads this game's catalogue row and hands over its (min, max) stake as wire texts. None
    // makes no request; an unlisted game and failures answer nothing.
    void CatalogueStakeBounds(std::function<void(const std::string&, const std::string&)> onBounds);

private:
    [[nodiscard]] static Platform::Task<> RunAsync(std::shared_ptr<LiveGameClient> self, Body body,
                                                   FailureHandler onFailure);
    // A null failure: the body ended after its session changed.
    void Fail(const std::exception_ptr& failure, bool sessionChanged, const FailureHandler& onFailure) const;
    void DisposeLifetime() noexcept;
    // The scrubbed text of a failure for the log.
    [[nodiscard]] std::string LogText(std::string_view what) const;

    const std::string _slug;
    const std::shared_ptr<Net::ApiClient> _api;
    std::unique_ptr<Platform::CancellationTokenSource> _lifetime;
    const Platform::CancellationToken _token;
    bool _disposed = false;
};

} // namespace Casino::Games::Live
