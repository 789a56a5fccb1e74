#pragma once

#include "Games/FishShooting/IFishShootingClient.h"
#include "Platform/Async/Event.h"
#include "Platform/Async/Lifetime.h"

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

namespace Casino::Client::Framework {
struct GameContext;
}
namespace Casino::Net {
class ApiClient;
class SocketClient;
} // namespace Casino::Net
namespace Platform {
class Clock;
}

namespace Casino::Games::FishShooting {

// The fish client over the "/arena" channel and the game's catalogue row. It uses the context's
// realtime client, or makes (and owns, and disposes of) one over the REST client when the
// context has none, and connects it. Channel events are passed on while someone listens; the
// player's wallet pushes pass the house balance rule first.
class FishShootingLiveClient final : public IFishShootingClient
{
public:
    static constexpr std::string_view kSlug = "fish_shooting";
    static constexpr std::string_view kGameUnavailable = "game_unavailable";
    static constexpr std::string_view kInternalError = "internal_error";

    // The context's clients and clock; an ArgumentNullException names "api" when it has no REST
    // client.
    explicit FishShootingLiveClient(const Client::Framework::GameContext& context);
    FishShootingLiveClient(std::shared_ptr<Net::ApiClient> api, std::shared_ptr<Net::SocketClient> socket,
                           Platform::Clock* clock = nullptr);
    ~FishShootingLiveClient() override;

    void Levels(LevelsHandler onResult, ErrorHandler onError) override;
    void Join(std::string level, ViewHandler onResult, ErrorHandler onError) override;
    void Fire(int64_t arenaId, int64_t targetId, int32_t power, ShotHandler onResult,
              ErrorHandler onError) override;
    void Resync(ViewHandler onResult, ErrorHandler onError) override;
    void Leave(PayoutHandler onResult, ErrorHandler onError) override;
    void Balance(BalanceHandler onResult) override;
    void Dispose() override;

    // The arena the player is in as far as this client knows; 0 for none.
    [[nodiscard]] int64_t ArenaId() const { return _arenaId; }
    [[nodiscard]] bool OwnsSocket() const { return _ownsSocket; }

private:
    void Subscribe();
    [[nodiscard]] double Now() const;

    std::shared_ptr<Net::ApiClient> _api;
    std::shared_ptr<Net::SocketClient> _socket;
    Platform::Clock* _clock = nullptr;
    bool _ownsSocket = false;
    bool _disposed = false;
    int64_t _arenaId = 0;
    std::vector<Platform::Subscription> _hooks;
    // Requests in flight watch it: ended by Dispose, so their answers are dropped.
    Platform::Lifetime _life;
};

} // namespace Casino::Games::FishShooting
