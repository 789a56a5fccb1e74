#pragma once

#include "GameKit/Framework/BalanceWatch.h"
#include "GameKit/Framework/GameContext.h"
#include "GameKit/Framework/InstantTableScreen.h"
#include "Games/FishShooting/FishArt.h"
#include "Games/FishShooting/FishSessionFlow.h"
#include "Games/FishShooting/IFishShootingClient.h"
#include "Models/ArenaStakeLevel.h"
#include "Models/ArenaViews.h"
#include "Models/Money.h"
#include "Platform/Async/Event.h"
#include "Platform/Async/Lifetime.h"
#include "Platform/Core/Decimal.h"
#include "Platform/Ui/Documents/Scheduler.h"

#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Platform::Ui {
class Button;
class Element;
} // namespace Platform::Ui
namespace Casino::Client::Feel {
class CelebrationLadder;
class MotionTokens;
} // namespace Casino::Client::Feel

namespace Casino::Games::FishShooting {

class FishSpeciesArt;

// The fish-shooting screen on the layout "FishShooting/FishShootingScreen": one session at a
// time, from a level card through the buy-in, the shared tank and the cash-out to the
// settlement. The session's moves are FishSessionFlow's table; the tank (tiles placed on the
// shared clock, ambient fish, the kill feed, the paytable) lives in FishScreenTank.cpp and the
// cannon (firing, cooldown, power) in FishScreenCannon.cpp. Talks to the server only through
// IFishShootingClient. Main thread; the swim tick and every delayed removal end with the screen.
class FishShootingScreen final
    : public Client::Framework::InstantTableScreen<FishShootingScreen, IFishShootingClient>
{
public:
    static constexpr std::string_view kSlug = "fish_shooting";
    static constexpr std::string_view kRootName = "fs-root";
    static constexpr std::string_view kLayoutPath = "FishShooting/FishShootingScreen";

    static constexpr int32_t DefaultLanes = 6;
    static constexpr std::size_t KillRailDepth = 6;
    static constexpr int64_t MinSwimMs = 16;
    // A fish this far past its expiry has left, pushed or not: a dropped link sends no expiry.
    static constexpr int64_t OverdueMs = 3000;

    static constexpr float StakeTickLevel = 0.45f;
    static constexpr float PowerTickLevel = 0.32f;
    static constexpr float CannonFloorLevel = 0.24f;
    static constexpr float CannonCeilLevel = 0.46f;
    static constexpr float DryFireLevel = 0.12f;
    static constexpr float FreeShotLevel = 0.16f;
    static constexpr float MissLevel = 0.18f;
    static constexpr float KillPayLevel = 0.6f;
    static constexpr float BossKillLevel = 0.9f;
    static constexpr float RailKillLevel = 0.16f;
    static constexpr float ReloadLevel = 0.18f;
    static constexpr float SpawnLevel = 0.22f;
    static constexpr float CashOutLevel = 0.85f;
    static constexpr float SettleShowerLvl = 0.7f;
    static constexpr float SpentOutLevel = 0.7f;

    // One ambient fish of the idle tank.
    struct Drifter
    {
        FishSpecies Species;
        float Lane;
        float Seconds;
        float Phase;
        bool Left;
        float Scale;
    };
    static const std::array<Drifter, 9> Drifters;

    explicit FishShootingScreen(
        Client::Framework::GameContext context = Client::Framework::GameContext::Offline());
    ~FishShootingScreen() override;
    FishShootingScreen(const FishShootingScreen&) = delete;
    FishShootingScreen& operator=(const FishShootingScreen&) = delete;

    [[nodiscard]] FishState State() const { return _flow.State(); }
    [[nodiscard]] bool Started() const { return _started; }
    [[nodiscard]] int64_t ArenaId() const { return _arenaId; }
    [[nodiscard]] int32_t Power() const { return _power; }
    [[nodiscard]] int32_t MaxPower() const { return _maxPower; }
    [[nodiscard]] const std::optional<Platform::Decimal>& Balance() const { return _balance; }
    [[nodiscard]] int64_t NextShotAtMs() const { return _nextShotAtMs; }
    [[nodiscard]] int64_t CooldownMs() const { return _cooldownMs; }
    [[nodiscard]] std::size_t PoolSize() const { return _pool.size(); }
    // The shared clock: the arena's server time run on by the device clock; 0 without one.
    [[nodiscard]] int64_t SharedNowMs() const;
    // One swim tick now (the timer's own work), for a test that steps the tank itself.
    void Tick();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    // ---- frame and session flow (FishShootingScreen.cpp)
    void Bind(Platform::Ui::Element& root);
    void Wire();
    void StartSession();
    void Subscribe();
    void Unsubscribe();
    void Render();
    void RenderTankCaption();
    void BuildLevels(const std::vector<Models::ArenaStakeLevel>& levels);
    void OnBuyIn(const Models::ArenaStakeLevel& level);
    void ApplyResync(const std::optional<Models::PersonalArenaView>& view);
    void AdoptArena(const Models::PublicArenaView& arena);
    void AdoptSession(const Models::ArenaSession& session);
    // Whether the tank's pushes are this screen's: from the buy-in until the session has ended.
    [[nodiscard]] bool FollowsTank() const;
    void OnArena(const Models::PublicArenaView& arena);
    void OnSession(const Models::ArenaSession& session);
    void BuildSeats(const Models::PublicArenaView& arena);
    void OnCashOut();
    void OnLeaveFailed(const std::string& code, const std::optional<std::string>& message);
    void OnSettled(const Models::ArenaSettlement& settlement);
    void OnPlayAgain();
    void AskLevels();
    void ShowTanks(bool on);
    void SetStatus(std::string_view text, std::string_view modifier = {});
    void ShowError(const std::string& message);
    void ClearError();
    void SetShotLine(std::string_view text, std::string_view modifier = {});
    void ReadBalance();
    void SetBalance(const std::optional<Platform::Decimal>& balance);
    void Show(std::string_view name, bool on);
    [[nodiscard]] std::string Amount(const Models::Money& money) const;
    [[nodiscard]] std::string LevelTitle() const;

    // ---- the tank (FishScreenTank.cpp)
    void BuildAmbient();
    void PlaceDrift();
    void SizeEverything();
    void SizeTile(Platform::Ui::Element& tile, int32_t multiple, float unit);
    [[nodiscard]] float TankUnit() const;
    [[nodiscard]] static float InsetOf(const Platform::Ui::Element* element);
    void StartSwim();
    void StopSwim();
    void Place(const Models::ArenaTarget& target, Platform::Ui::Element& tile);
    void OnSpawned(const std::vector<Models::ArenaTarget>& targets);
    void AddTile(const Models::ArenaTarget& target);
    void OnExpired(const std::vector<int64_t>& ids);
    void RemoveTile(int64_t id, std::string_view exitClass);
    void RebuildTank();
    void ClearTank();
    void OnKilledByAnyone(const FishKill& kill);
    void PushKill(const FishKill& kill);
    void ShowSheet(bool on);
    void RenderSheet();

    // ---- the cannon (FishScreenCannon.cpp)
    void OnFire(int64_t targetId);
    [[nodiscard]] float CannonLevel() const;
    void MarkFiring(int64_t targetId, bool on);
    void ApplyShot(const std::optional<Models::ArenaShotResult>& result, int32_t multiple,
                   const std::string& name);
    void OnShotPushed(const Models::ArenaShotResult& result);
    void AdoptDeadline(const Models::ArenaSession& session);
    void RenderCooldown();
    void SetPower(int32_t value);
    void EnsurePowerChips();
    void BuildPowerChips();
    void RenderPowerChips();

    Client::Framework::GameContext _context;
    FishSessionFlow _flow;
    std::vector<Models::ArenaStakeLevel> _levelRows;
    std::optional<Models::ArenaStakeLevel> _level;
    int64_t _arenaId = 0;
    int32_t _mySeat = -1;
    Models::Money _creditNow;
    // Unknown (never zero) until read, and again while a re-read is due after a session moved it.
    std::optional<Platform::Decimal> _balance;
    std::unique_ptr<Client::Framework::BalanceWatch> _wallet;
    std::shared_ptr<Client::Feel::MotionTokens> _motion;
    std::unique_ptr<Client::Feel::CelebrationLadder> _ladder;

    std::map<int64_t, Models::ArenaTarget> _pool;
    std::map<int64_t, std::shared_ptr<Platform::Ui::Button>> _tiles;
    std::map<std::string, int32_t, std::less<>> _seen;
    std::vector<std::shared_ptr<FishSpeciesArt>> _drift;
    float _sizedFor = 0;
    std::optional<Platform::Ui::ScheduledItem> _swim;
    int64_t _serverNowMs = 0;
    double _serverNowAt = 0;

    int32_t _maxPower = 1;
    int32_t _power = 1;
    Models::Money _bulletCost;
    int64_t _nextShotAtMs = 0;
    int64_t _cooldownMs = 0;
    bool _cooling = false;
    int32_t _chipsBuiltFor = 0;

    // Looked up once when enabled; let go when disabled.
    std::shared_ptr<Platform::Ui::Element> _tank;
    std::shared_ptr<Platform::Ui::Element> _cooldownFill;
    // The bars whose heights bound the ambient fish, read on every idle tick.
    std::shared_ptr<Platform::Ui::Element> _sessionBar;
    std::shared_ptr<Platform::Ui::Element> _botbar;
    Platform::Ui::CallbackId _tankLayout = 0;
    std::vector<Platform::Subscription> _clicks;
    // The level cards' and power chips' presses, let go when they are built again.
    std::vector<Platform::Subscription> _cardClicks;
    std::vector<Platform::Subscription> _chipClicks;
    // Each tile's press, let go with the tile.
    std::map<const Platform::Ui::Element*, Platform::Subscription> _tileClicks;
    std::vector<Platform::Subscription> _hooks;
    bool _started = false;
    Platform::Lifetime _life;
};

} // namespace Casino::Games::FishShooting
