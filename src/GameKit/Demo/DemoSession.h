#pragma once

#include "Json/JsonValue.h"
#include "Platform/Async/CancellationToken.h"
#include "Platform/Async/Event.h"
#include "Platform/Async/Task.h"
#include "Platform/Core/Decimal.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace Casino::Net {
class ApiClient;
class ApiException;
} // namespace Casino::Net

namespace Casino::Demo {

// The client's one record of a practice-money session: its id (sent as "x-demo-session"), the
// practice credits, the server's notice, the fairness seeds, and the two-way map between the
// server's demo bet ids and the numeric handles the rest of the client passes around. Static,
// main thread only; nothing is stored.
//
// Handles read 1, 2, 3 ... in order of first sight within a session. Each Drop starts a new
// generation, carried in the handle's high 32 bits, so a handle kept from an earlier session
// never finds a bet of the new one (the first session's handles are exactly 1, 2, 3).
class DemoSession
{
public:
    static constexpr std::string_view kExpiredCode = "demo_session_expired";
    static constexpr std::string_view kMarkerDetail = "a demo response arrived without its demo marker";
    static constexpr std::string_view kDemoPath = "/demo";
    static constexpr std::string_view kOpenWarning = "[demo] could not open a demo session: ";
    static constexpr double kMinCooldownSeconds = 20.0;
    static constexpr double kMaxCooldownSeconds = 300.0;
    // Bet ids a session remembers; the server keeps its last 100 bets per session, so this holds
    // every live one while a stream of refused ids cannot grow the maps without end.
    static constexpr std::size_t kMaxHandles = 256;
    static constexpr int kGenerationShift = 32;

    DemoSession() = delete;

    // True when a session is open on return. API failures and cancellation never escape it.
    [[nodiscard]] static Platform::Task<bool> EnsureAsync(Net::ApiClient* client,
                                                          Platform::CancellationToken token = {});
    // Re-reads the open session; drops it when the server says it expired.
    [[nodiscard]] static Platform::Task<> RefreshAsync(Net::ApiClient* client,
                                                       Platform::CancellationToken token = {});
    // None on success or when nothing could be done, else the refusal message to show.
    [[nodiscard]] static Platform::Task<std::optional<std::string>>
    TopUpAsync(Net::ApiClient* client, Platform::CancellationToken token = {});

    // Takes over the session fields a demo answer carries; throws before changing anything when
    // the answer lacks the demo marker.
    static void Adopt(const Net::JsonValue& answer, bool opened);
    static void RequireMarker(const Net::JsonValue& answer);
    static void Drop();

    [[nodiscard]] static bool IsExpired(const Net::ApiException* error);
    [[nodiscard]] static bool IsRefusal(const Net::ApiException& error);
    [[nodiscard]] static double CooldownSeconds(const Net::ApiException& error);

    // 0 for an empty id.
    [[nodiscard]] static int64_t HandleFor(std::string_view demoBetId);
    [[nodiscard]] static std::optional<std::string> BetIdFor(int64_t handle);
    // The handle's place in its own session: 1, 2, 3 ...
    [[nodiscard]] static int64_t OrdinalOf(int64_t handle) { return handle & 0xFFFFFFFFLL; }

    [[nodiscard]] static bool IsOpen();
    [[nodiscard]] static const std::string& Id();
    [[nodiscard]] static const std::string& Credits();
    [[nodiscard]] static Platform::Decimal CreditsValue();
    // The credits the player is shown. A bet's answer moves the credits at once, win included,
    // while its table is still revealing: a table holds what is shown until the reveal is over,
    // and CreditsChanged is raised for the shown figure only. The last hold let go shows the
    // latest credits; a dropped session is shown at once.
    [[nodiscard]] static const std::string& ShownCredits();
    [[nodiscard]] static Platform::Decimal ShownCreditsValue();
    [[nodiscard]] static std::shared_ptr<void> HoldShownCredits();
    [[nodiscard]] static const std::string& Granted();
    [[nodiscard]] static const std::string& Notice();
    [[nodiscard]] static const std::string& ServerSeedHash();
    [[nodiscard]] static const std::string& ClientSeed();
    [[nodiscard]] static int32_t TopUps();
    [[nodiscard]] static const std::optional<std::string>& OpenFailureCode();
    [[nodiscard]] static std::size_t HandleCount();

    [[nodiscard]] static Platform::Event<>& CreditsChanged();
    [[nodiscard]] static Platform::Event<>& StateChanged();

    static void ResetForTests();
};

} // namespace Casino::Demo
