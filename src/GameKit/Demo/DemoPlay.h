#pragma once

#include "Json/JsonValue.h"
#include "Platform/Async/CancellationToken.h"
#include "Platform/Async/Event.h"
#include "Platform/Async/Task.h"
#include "Platform/Core/Decimal.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace Casino::Net {
class ApiClient;
class ApiException;
} // namespace Casino::Net

namespace Platform::Ui {
class Element;
}

namespace Casino::Demo {

// Whether the open game layer plays on practice credits, and while it does, the stand-in for the
// game server's bet endpoints: its routes call the "/demo" endpoints and reshape each answer so
// that callers read it as a real-money one. Holds the demo catalogue, the demo state of the one
// open game layer, the signed-in player's preference and the pacing of the sign-up sheets. The
// session itself is DemoSession. Static, main thread.
class DemoPlay
{
public:
    static constexpr std::string_view kPlayDemoLabel = "PLAY DEMO";
    static constexpr std::string_view kCreditsExhaustedCode = "demo_credits_exhausted";
    static constexpr std::string_view kDemoBetPrefix = "demo_bet_";
    static constexpr std::string_view kReopenFailedDetail =
        "the demo session expired and could not be reopened";
    static constexpr std::string_view kCatalogueLogPrefix = "[demo] demo catalogue unavailable (";
    static constexpr std::string_view kCatalogueLogSuffix = "); demo play stays off.";
    // No two paced sheets within this much of the realtime clock.
    static constexpr double kPromptSpacingSeconds = 90.0;

    DemoPlay() = delete;

    // Puts demo play under the REST client's game calls and the amount texts (Net::DemoRouting).
    static void Install();

    // --- catalogue
    // Starts loading the catalogue once; nothing without a client, when loaded or while loading.
    static void Prime(Net::ApiClient* client);
    [[nodiscard]] static bool Supports(std::string_view slug);
    [[nodiscard]] static std::optional<std::string> RefusalReason(std::string_view slug);
    [[nodiscard]] static bool CatalogueLoaded();
    [[nodiscard]] static Platform::Event<>& CatalogueReady();
    [[nodiscard]] static Platform::Event<>& Changed();

    // --- layer
    [[nodiscard]] static bool BeginLayer(const std::string& slug);
    static void EndLayer();
    static void Prefer(bool on);
    static void PlayForReal();
    [[nodiscard]] static bool RoutesFor(std::string_view slug);
    [[nodiscard]] static bool IsActive();
    [[nodiscard]] static bool Preferred();
    // The demo layer's slug; empty while inactive.
    [[nodiscard]] static const std::string& Slug();

    // --- screen operations
    // False, binding nothing, outside demo play or without a callback (the screen then shows its
    // real balance). Else pushes the credits now and on every credits or session change until the
    // host element leaves its panel; none while no session is open (before the first one, or
    // after the server lost it): the figure is unknown then, not zero. Without a host the
    // binding lasts for the process, so its callback must not hold anything that dies sooner.
    static bool BindCredits(Platform::Ui::Element* host,
                            std::function<void(const std::optional<Platform::Decimal>&)> onCredits);
    static void Refresh();
    // The refusal text, or none.
    [[nodiscard]] static Platform::Task<std::optional<std::string>> TopUpAsync();
    [[nodiscard]] static std::string ActionLabel(std::string_view realMoneyLabel);
    static void NoteWin(const Platform::Decimal& multiplier, const Platform::Decimal& payout);
    static void NoteOutOfCredits();
    [[nodiscard]] static int64_t HandleForRefusal(std::string_view demoBetId);
    [[nodiscard]] static const std::string& Credits();

    // --- bet routes (the answer is JSON of the real endpoint's shape)
    [[nodiscard]] static Platform::Task<Net::JsonValue> BetAsync(Net::ApiClient* client, std::string slug,
                                                                 Net::JsonValue body,
                                                                 Platform::CancellationToken token = {});
    [[nodiscard]] static Platform::Task<Net::JsonValue> ActAsync(Net::ApiClient* client, std::string slug,
                                                                 int64_t handle, Net::JsonValue action,
                                                                 Platform::CancellationToken token = {});
    [[nodiscard]] static Platform::Task<Net::JsonValue> BetStateAsync(Net::ApiClient* client,
                                                                      std::string slug, int64_t handle,
                                                                      Platform::CancellationToken token = {});
    [[nodiscard]] static Platform::Task<Net::JsonValue> HistoryAsync(Net::ApiClient* client, std::string slug,
                                                                     int32_t limit,
                                                                     Platform::CancellationToken token = {});

    static void ResetForTests();

private:
    [[nodiscard]] static bool Ready();
    static void Mark();
    static void NoteRefusal(const Net::ApiException& error);
    [[nodiscard]] static Platform::Task<> RequireSession(Net::ApiClient* client,
                                                         Platform::CancellationToken token);
    [[nodiscard]] static Platform::Task<> Reopen(Net::ApiClient* client, Platform::CancellationToken token);
    static Net::JsonValue Normalise(Net::JsonValue answer);
    static void WithHandle(Net::JsonValue& entry);
    [[nodiscard]] static Platform::Task<> LoadCatalogue(Net::ApiClient* client);
};

} // namespace Casino::Demo
