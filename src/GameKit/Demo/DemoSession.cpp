/*
 * Keeps the one demo session in a function-local static and changes it from server answers.
 * EnsureAsync opens it, with concurrent callers sharing one request and a refusal starting a
 * cooldown. The open, refresh and top-up replies pass through Adopt, which checks the demo marker,
 * copies the fields present and then raises the events. Credits are kept twice, as the latest
 * figure and the shown one, and Publish copies the first to the second once no hold remains. An
 * expiry answer to a refresh or top-up leads to Drop, which empties the session and moves bet
 * handles to a new generation.
 */
#include "GameKit/Demo/DemoSession.h"

#include "Feel/Money/Money.h"
#include "Net/ApiException.h"
#include "Net/Rest/ApiClient.h"
#include "Platform/Async/CancellationTokenRegistration.h"
#include "Platform/Async/Clock.h"
#include "Platform/Async/OperationCanceledException.h"
#include "Platform/Async/TaskCompletionSource.h"
#include "Platform/Async/WhenAny.h"
#include "Platform/Core/DateTime.h"
#include "Platform/Core/Log.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <utility>

namespace Casino::Demo {

namespace {

constexpr int64_t kStatusForbidden = 403;
constexpr int64_t kStatusTooMany = 429;
constexpr double kMsPerSecond = 1000.0;
constexpr std::string_view kNoCodeText = "error";

struct State
{
    std::string Id;
    std::string Credits;
    Platform::Decimal CreditsValue;
    std::string ShownCredits;
    Platform::Decimal ShownValue;
    // Tables holding the shown credits; ResetForTests starts a new era so older holds let go of nothing.
    int Holds = 0;
    // Captured by each hold when it is taken; a hold whose era no longer matches leaves the count
    // alone.
    int64_t HoldEra = 0;
    std::string Granted;
    std::string Notice;
    std::string ServerSeedHash;
    std::string ClientSeed;
    int32_t TopUps = 0;
    // Set only after a 403 or 429. Other failures leave it empty, so the next EnsureAsync may ask
    // again at once.
    std::optional<Platform::DateTime> RefusedUntil;
    std::optional<std::string> OpenFailureCode;
    // The open in flight; later callers take its outcome instead of sending another request.
    std::optional<Platform::Task<bool>> Opening;
    // The transparent comparator lets HandleFor look up a string_view without building a string.
    // This map and IdOf mirror each other and must change together.
    std::map<std::string, int64_t, std::less<>> HandleOf;
    // Ordered by handle, so the oldest bet is the first to go when the map is full.
    std::map<int64_t, std::string> IdOf;
    int64_t NextOrdinal = 1;
    int64_t Generation = 0;
};

State& S()
{
    static State state;
    return state;
}

// What is shown catches up with the credits, unless a table still holds it.
void Publish()
{
    State& s = S();
    // Comparing the text means a held run of 100, 90, 100 raises nothing when the hold ends, since
    // the shown figure never became stale.
    if (s.Holds > 0 || s.ShownCredits == s.Credits) return;
    s.ShownCredits = s.Credits;
    s.ShownValue = s.CreditsValue;
    DemoSession::CreditsChanged().Raise();
}

std::string CodeOf(const Net::ApiException& error)
{
    return error.Code().empty() ? std::string(kNoCodeText) : error.Code();
}

// The open request itself; EnsureAsync shares its task between callers.
Platform::Task<bool> OpenAsync(Net::ApiClient* client, Platform::CancellationToken token)
{
    try {
        Net::JsonValue answer = co_await client->OpenDemoSessionAsync(std::nullopt, token);
        State& s = S();
        // The old failure is cleared before Adopt runs. If Adopt then throws over a missing
        // marker, the handler below records that as the new failure.
        s.OpenFailureCode.reset();
        s.RefusedUntil.reset();
        DemoSession::Adopt(answer, true);
        co_return DemoSession::IsOpen();
    } catch (const Net::ApiException& error) {
        // A cancelled open is not a failure: it records no code, starts no cooldown and logs
        // nothing.
        if (error.ErrorCode() == Net::ApiErrorCode::Cancelled) co_return false;
        State& s = S();
        s.OpenFailureCode = CodeOf(error);
        if (DemoSession::IsRefusal(error))
            s.RefusedUntil =
                Platform::Clock::Current().UtcNow().AddSeconds(DemoSession::CooldownSeconds(error));
        Platform::Log::Warning(std::string(DemoSession::kOpenWarning) + *s.OpenFailureCode);
        co_return false;
    } catch (const Platform::OperationCanceledException&) {
        co_return false;
    }
}

Platform::Task<bool> OpenAndClear(Net::ApiClient* client, Platform::CancellationToken token)
{
    const bool opened = co_await OpenAsync(client, std::move(token));
    // Must run once the request is over, whatever its result; otherwise later callers would keep
    // joining a finished open instead of starting a new one.
    S().Opening.reset();
    co_return opened;
}

// Waits for the open in flight, or for this caller's own token, whichever comes first.
Platform::Task<bool> JoinOpening(Platform::Task<bool> opening, Platform::CancellationToken token)
{
    // A token that can never be cancelled has nothing to race, so the caller goes straight to
    // waiting for the open.
    if (token.CanBeCanceled()) {
        Platform::TaskCompletionSource<bool> cancelled;
        auto registration = token.Register([cancelled]() mutable { cancelled.TrySetResult(false); });
        const Platform::Task<bool> first = co_await Platform::WhenAny(opening, cancelled.Task());
        // The caller's own token won the race. Only this wait ends; the shared open carries on for
        // the others.
        if (!(first == opening)) co_return false;
    }
    // The joiner needs the open to be over, not its result: failures are swallowed here and the
    // answer is read from the session itself.
    try {
        (void)co_await opening;
    } catch (...) {
    }
    co_return DemoSession::IsOpen();
}

} // namespace

Platform::Task<bool> DemoSession::EnsureAsync(Net::ApiClient* client, Platform::CancellationToken token)
{
    if (client == nullptr) co_return false;
    if (IsOpen()) co_return true;
    State& s = S();
    // During the cooldown no request is sent and the answer is false at once. The first call at or
    // after the deadline clears it and goes on to open.
    if (s.RefusedUntil) {
        if (Platform::Clock::Current().UtcNow() < *s.RefusedUntil) co_return false;
        s.RefusedUntil.reset();
    }
    if (s.Opening) co_return co_await JoinOpening(*s.Opening, std::move(token));
    Platform::Task<bool> opening = OpenAndClear(client, std::move(token));
    // A reply that came at once has already cleared the flight.
    if (!opening.IsCompleted()) s.Opening = opening;
    co_return co_await opening;
}

Platform::Task<> DemoSession::RefreshAsync(Net::ApiClient* client, Platform::CancellationToken token)
{
    if (client == nullptr || !IsOpen()) co_return;
    try {
        Net::JsonValue answer = co_await client->GetDemoSessionAsync(Id(), token);
        Adopt(answer, false);
    } catch (const Net::ApiException& error) {
        // Only an expired session is dropped. After other API errors, a missing marker included,
        // the session and its last known credits stay.
        if (IsExpired(&error)) Drop();
    } catch (const Platform::OperationCanceledException&) {
    }
}

Platform::Task<std::optional<std::string>> DemoSession::TopUpAsync(Net::ApiClient* client,
                                                                   Platform::CancellationToken token)
{
    if (client == nullptr || !IsOpen()) co_return std::nullopt;
    try {
        Net::JsonValue answer = co_await client->TopUpDemoAsync(Id(), token);
        Adopt(answer, false);
        co_return std::nullopt;
    } catch (const Net::ApiException& error) {
        if (error.ErrorCode() == Net::ApiErrorCode::Cancelled) co_return std::nullopt;
        // Expiry is not reported as a refusal message: the session is dropped, and listeners learn
        // of it through the events Drop raises.
        if (IsExpired(&error)) {
            Drop();
            co_return std::nullopt;
        }
        co_return error.Message();
    } catch (const Platform::OperationCanceledException&) {
        co_return std::nullopt;
    }
}

void DemoSession::RequireMarker(const Net::JsonValue& answer)
{
    // The fallbacks are the failing values, so both flags must be stated: an answer with "demo"
    // true but no "realMoney" is rejected just like one for real money.
    if (answer["demo"].AsBool(false) && !answer["realMoney"].AsBool(true)) return;
    throw Net::ApiException::Malformed(kDemoPath, kMarkerDetail);
}

void DemoSession::Adopt(const Net::JsonValue& answer, bool opened)
{
    if (answer.IsNull()) return;
    RequireMarker(answer);
    State& s = S();
    bool sessionChanged = false;
    const std::string sessionId = answer["sessionId"].AsString("");
    // An answer without an id keeps the current one, so a partial answer can update credits
    // without closing the session.
    if (!sessionId.empty() && sessionId != s.Id) {
        s.Id = sessionId;
        sessionChanged = true;
    }
    bool creditsChanged = false;
    if (const Net::JsonValue credits = answer["credits"]; !credits.IsNull()) {
        const std::string text = credits["demoCredits"].AsString("");
        // The text decides whether credits changed, and the decimal is parsed from it in the same
        // step so that the two cannot drift apart.
        if (!text.empty() && text != s.Credits) {
            s.Credits = text;
            s.CreditsValue = Client::Feel::Money::Parse(text);
            creditsChanged = true;
        }
        if (std::string granted = credits["granted"].AsString(""); !granted.empty())
            s.Granted = std::move(granted);
    }
    if (std::string notice = answer["notice"].AsString(""); !notice.empty()) s.Notice = std::move(notice);
    if (answer.Has("topUps")) s.TopUps = answer["topUps"].AsInt(s.TopUps);
    if (const Net::JsonValue fairness = answer["fairness"]; !fairness.IsNull()) {
        if (std::string hash = fairness["serverSeedHash"].AsString(""); !hash.empty())
            s.ServerSeedHash = std::move(hash);
        if (std::string seed = fairness["clientSeed"].AsString(""); !seed.empty())
            s.ClientSeed = std::move(seed);
    }
    // Events come after the last field is written, so a handler that reads the session sees the
    // whole answer rather than half of it.
    if (creditsChanged) Publish();
    if (opened || sessionChanged) StateChanged().Raise();
}

// Empties the session but keeps the notice, the last open failure and a running cooldown. The hold
// count also stays, because existing holders will still let go and lower it.
void DemoSession::Drop()
{
    State& s = S();
    s.Id.clear();
    s.Credits.clear();
    s.Granted.clear();
    s.ServerSeedHash.clear();
    s.ClientSeed.clear();
    s.CreditsValue = Platform::Decimal();
    // The shown figure is cleared directly rather than through Publish, which would leave it
    // standing while a table holds it.
    s.ShownCredits.clear();
    s.ShownValue = Platform::Decimal();
    s.TopUps = 0;
    s.HandleOf.clear();
    s.IdOf.clear();
    s.NextOrdinal = 1;
    // Ordinals restart at 1, so the generation has to move on too; without it, an old handle 1
    // would match the first bet of the next session.
    ++s.Generation;
    CreditsChanged().Raise();
    StateChanged().Raise();
}

bool DemoSession::IsExpired(const Net::ApiException* error)
{
    return error != nullptr && error->Code() == kExpiredCode;
}

bool DemoSession::IsRefusal(const Net::ApiException& error)
{
    return error.Status() == kStatusForbidden || error.Status() == kStatusTooMany;
}

double DemoSession::CooldownSeconds(const Net::ApiException& error)
{
    const Net::JsonValue retryAfter = error.Details()["retryAfterMs"];
    // A missing or non-numeric delay gives the shortest cooldown, 20 seconds.
    if (!retryAfter.IsNumber()) return kMinCooldownSeconds;
    const double seconds = retryAfter.AsDouble(0.0) / kMsPerSecond;
    // NaN would pass through clamp unchanged, so non-finite values are caught first. Otherwise
    // 5000 ms becomes 20 s, 45000 ms stays 45 s and 600000 ms becomes 300 s.
    if (!std::isfinite(seconds)) return kMinCooldownSeconds;
    return std::clamp(seconds, kMinCooldownSeconds, kMaxCooldownSeconds);
}

// Returns the same handle for an id for as long as it is remembered. An id that was pushed out and
// turns up again gets a new handle, and its old one finds nothing.
int64_t DemoSession::HandleFor(std::string_view demoBetId)
{
    if (demoBetId.empty()) return 0;
    State& s = S();
    if (const auto found = s.HandleOf.find(demoBetId); found != s.HandleOf.end()) return found->second;
    if (s.IdOf.size() >= kMaxHandles) {
        const auto oldest = s.IdOf.begin();
        // The id is read through the iterator, so this erase must come before the one that
        // invalidates it.
        s.HandleOf.erase(oldest->second);
        s.IdOf.erase(oldest);
    }
    // In generation 0 the handles are 1, 2, 3; in generation 1 the first is 4294967296 + 1 =
    // 4294967297, whose low 32 bits still read 1.
    const int64_t handle = (s.Generation << kGenerationShift) | s.NextOrdinal++;
    s.HandleOf.emplace(std::string(demoBetId), handle);
    s.IdOf.emplace(handle, std::string(demoBetId));
    return handle;
}

std::optional<std::string> DemoSession::BetIdFor(int64_t handle)
{
    const State& s = S();
    const auto found = s.IdOf.find(handle);
    if (found == s.IdOf.end()) return std::nullopt;
    return found->second;
}

bool DemoSession::IsOpen()
{
    return !S().Id.empty();
}

const std::string& DemoSession::Id()
{
    return S().Id;
}

const std::string& DemoSession::Credits()
{
    return S().Credits;
}

Platform::Decimal DemoSession::CreditsValue()
{
    return S().CreditsValue;
}

const std::string& DemoSession::ShownCredits()
{
    return S().ShownCredits;
}

Platform::Decimal DemoSession::ShownCreditsValue()
{
    return S().ShownValue;
}

std::shared_ptr<void> DemoSession::HoldShownCredits()
{
    State& s = S();
    ++s.Holds;
    const int64_t era = s.HoldEra;
    // A shared_ptr built from null with a deleter still runs that deleter when its last copy goes,
    // so the pointer works as a release token with nothing to point at. Copies count as one hold.
    return std::shared_ptr<void>(nullptr, [era](void*) {
        State& state = S();
        if (state.HoldEra != era || state.Holds == 0) return;
        --state.Holds;
        Publish();
    });
}

const std::string& DemoSession::Granted()
{
    return S().Granted;
}

const std::string& DemoSession::Notice()
{
    return S().Notice;
}

const std::string& DemoSession::ServerSeedHash()
{
    return S().ServerSeedHash;
}

const std::string& DemoSession::ClientSeed()
{
    return S().ClientSeed;
}

int32_t DemoSession::TopUps()
{
    return S().TopUps;
}

const std::optional<std::string>& DemoSession::OpenFailureCode()
{
    return S().OpenFailureCode;
}

std::size_t DemoSession::HandleCount()
{
    return S().IdOf.size();
}

Platform::Event<>& DemoSession::CreditsChanged()
{
    static Platform::Event<> event;
    return event;
}

Platform::Event<>& DemoSession::StateChanged()
{
    static Platform::Event<> event;
    return event;
}

// Handlers subscribed to the two events survive, because the events are statics outside State. The
// era is carried over and raised, while the generation returns to 0 and handles start at 1 again.
void DemoSession::ResetForTests()
{
    const int64_t era = S().HoldEra;
    S() = State{};
    S().HoldEra = era + 1;
}

} // namespace Casino::Demo
