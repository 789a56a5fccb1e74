#pragma once

#include "Feel/HeatTier.h"
#include "Feel/Motion/MotionTokens.h"
#include "Platform/Core/Random.h"
#include "Platform/Ui/Tree/Element.h"

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

namespace Casino::Client::Feel {

// Rains vector coins over a game screen for its bigger celebrations, noticed by the classes a
// celebration leaves on the screen's readouts ("mult") and wash layers ("...__wash"), so games
// never ask for it. Installed once per screen; lives as long as its coin layer.
class CoinShower
{
public:
    static constexpr std::array<int32_t, HeatTierCount> Coins = {0, 12, 26, 54};
    static constexpr std::string_view LayerClass = "coin-shower";
    static constexpr std::string_view CoinClass = "coin";
    static constexpr std::string_view CoinTierPrefix = "coin--";
    static constexpr std::string_view ReadoutMark = "mult";
    static constexpr std::string_view WashMarkSuffix = "__wash";
    // Layout passes in a row without new watched elements before the rescans stop.
    static constexpr int QuietPassLimit = 2;
    // Coins wait this share of the screen's height above its top edge.
    static constexpr float EntryShare = 0.12f;
    // Sideways drift, as a share of the width either way.
    static constexpr float DriftShare = 0.12f;
    static constexpr float SpinMinDeg = 120.0f;
    static constexpr float SpinRangeDeg = 420.0f;

    // Installs the watcher: a coin layer appended to screenRoot and motion tokens on layerRoot;
    // the shower starts once they resolve with CelebrateMs and InstantMs above 0. Nothing when
    // either root is null or screenRoot already has a coin layer among its children.
    static void Install(Platform::Ui::Element* layerRoot, Platform::Ui::Element* screenRoot);
    // As Install, with a seeded random source (tests and the gallery).
    static void Install(Platform::Ui::Element* layerRoot, Platform::Ui::Element* screenRoot, uint64_t seed);

    // The shower living on a coin layer (null before its tokens resolved or when never started).
    [[nodiscard]] static CoinShower* Of(Platform::Ui::Element& layer);

    [[nodiscard]] bool IsBusy() const { return _busy; }
    [[nodiscard]] std::size_t WatchedCount() const { return _signals.size(); }
    [[nodiscard]] bool IsRescanning() const { return _layoutListener != 0; }

    // Only Install makes showers; the key keeps the constructor to it.
    struct Key
    {
    private:
        friend class CoinShower;
        Key() = default;
    };
    CoinShower(Key, Platform::Ui::Element& layer, Platform::Ui::Element& screenRoot,
               std::shared_ptr<MotionTokens> motion, uint64_t seed);
    ~CoinShower();
    CoinShower(const CoinShower&) = delete;
    CoinShower& operator=(const CoinShower&) = delete;

private:
    struct Installation;
    friend struct Installation;

    void Start();
    void Rescan();
    void Collect(Platform::Ui::Element* element);
    [[nodiscard]] static bool IsMark(const Platform::Ui::Element& element);
    void Poll();
    [[nodiscard]] static std::optional<HeatTier> TierOf(const Platform::Ui::Element& element);
    void Fire(HeatTier tier);
    [[nodiscard]] float FallMs(HeatTier tier) const;
    [[nodiscard]] float HoldMs(HeatTier tier) const;
    [[nodiscard]] bool IsLit(const Platform::Ui::Element& element) const;
    void SetLit(Platform::Ui::Element& element, bool lit);
    void StopListening();

    Platform::Ui::Element* _layer;
    std::weak_ptr<Platform::Ui::Element> _screenRoot;
    std::shared_ptr<MotionTokens> _motion;
    Platform::Random _rng;
    std::vector<std::weak_ptr<Platform::Ui::Element>> _signals;
    std::vector<std::weak_ptr<Platform::Ui::Element>> _lit;
    bool _busy = false;
    Platform::Ui::CallbackId _layoutListener = 0;
    int _quietPasses = 0;
};

} // namespace Casino::Client::Feel
