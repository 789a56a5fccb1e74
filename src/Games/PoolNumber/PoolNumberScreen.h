#pragma once

#include "GameKit/Framework/BalanceWatch.h"
#include "GameKit/Framework/GameContext.h"
#include "GameKit/Framework/InstantTableFlow.h"
#include "GameKit/Framework/InstantTableScreen.h"
#include "GameKit/Framework/StakeSlip.h"
#include "Games/PoolNumber/IPoolNumberClient.h"
#include "Games/PoolNumber/PoolMarkets.h"
#include "Games/PoolNumber/PoolNumberRecords.h"
#include "Games/PoolNumber/PoolNumberTexts.h"
#include "Platform/Async/Event.h"
#include "Platform/Async/Lifetime.h"
#include "Platform/Core/Decimal.h"
#include "Platform/Ui/Documents/Scheduler.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace Platform::Ui {
class Button;
class Element;
class Label;
} // namespace Platform::Ui
namespace Casino::Client::Feel {
class CelebrationLadder;
class MotionTokens;
} // namespace Casino::Client::Feel
namespace Casino::Games::Shared {
class DrawBallMotion;
}

namespace Casino::Games::PoolNumber {

// The "pool_number" game layer's screen: the market bar and sheet, the pool of twelve balls to
// pick from, the stake slip, the drum tumbling while the server draws, the three balls landing one
// cadence apart, the verdict, and the rails of the player's last draws and others' wins. Talks to
// the server only through IPoolNumberClient. Main thread. The frame lives in PoolNumberScreen.cpp,
// the draw and the verdict in PoolNumberScreenDraw.cpp, the rails in PoolNumberRails.cpp.
class PoolNumberScreen final
    : public Client::Framework::InstantTableScreen<PoolNumberScreen, IPoolNumberClient>
{
public:
    static constexpr std::string_view kSlug = "pool_number";
    static constexpr std::string_view kRootName = "pn-root";
    static constexpr std::string_view kLayoutPath = "PoolNumber/PoolNumberScreen";
    static constexpr std::string_view kDefaultMarket = "majority_odd";

    static constexpr float StakeTickLevel = 0.35f;
    static constexpr float MarketTickLevel = 0.3f;
    static constexpr float PickTickLevel = 0.25f;
    static constexpr float BetTickLevel = 1.0f;
    static constexpr float TumbleTickLevel = 0.1f;
    static constexpr float LastShimmerLevel = 0.8f;
    static constexpr float ShimmerLevel = 0.5f;
    static constexpr float ThumpLevel = 0.45f;

    explicit PoolNumberScreen(
        Client::Framework::GameContext context = Client::Framework::GameContext::Offline());
    ~PoolNumberScreen() override;
    PoolNumberScreen(const PoolNumberScreen&) = delete;
    PoolNumberScreen& operator=(const PoolNumberScreen&) = delete;

    [[nodiscard]] PoolNumberBetState State() const { return _state; }
    [[nodiscard]] const Platform::Decimal& Stake() const { return _stake; }
    [[nodiscard]] const std::optional<Platform::Decimal>& Balance() const { return _balance; }
    [[nodiscard]] const std::string& Market() const { return _market; }
    [[nodiscard]] std::vector<int32_t> Picks() const { return {_numbers.begin(), _numbers.end()}; }
    [[nodiscard]] bool Started() const { return _started; }
    [[nodiscard]] float ChuteSide() const { return _chuteSide; }
    [[nodiscard]] float WellSide() const { return _wellSide; }

    // "reduce-motion" on the root, and every ball motion bound again with the flag (reduced: the
    // balls stay seated and land at once).
    void SetReducedMotion(bool on);

    // ---- inspection (test seams: nothing in the system calls them)
    // The chute and pool laid out again now, as a layout change would.
    void ProbeLayout();
    [[nodiscard]] bool ProbeTumbling() const { return _tumble.has_value(); }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    using Flow = Client::Framework::InstantTableFlow<PoolNumberResult>;
    friend Flow;

    struct Cell
    {
        std::shared_ptr<Platform::Ui::Element> Host;
        std::shared_ptr<Platform::Ui::Element> Body;
        std::shared_ptr<Platform::Ui::Label> Face;
        std::shared_ptr<Platform::Ui::Label> Cap;
        std::unique_ptr<Shared::DrawBallMotion> Motion;
    };
    struct Well
    {
        std::shared_ptr<Platform::Ui::Button> Button;
        std::shared_ptr<Platform::Ui::Label> Face;
    };

    // ---- frame (PoolNumberScreen.cpp)
    void Bind(Platform::Ui::Element& root);
    void Hook(std::string_view name, std::function<void()> action);
    void StartTable();
    void BuildChute();
    void BuildPool();
    void BuildBoard();
    void DressStage();
    void LayoutChute();
    void LayoutPool();
    void BindBallMotions();
    void OnStakeChanged(const Platform::Decimal& value);
    void SetMarket(const std::string& key);
    void ToggleNumber(int32_t ball);
    void OpenSheet(bool open);
    void SetBalance(const std::optional<Platform::Decimal>& balance);
    void ShowError(std::string_view text);
    void ClearError();
    void ShowBusy(bool on);
    void SetLoading(bool on);
    void ShowVerdict(const PoolVerdictFace& face);
    void Render();

    // ---- draw and verdict (PoolNumberScreenDraw.cpp)
    void OnAction();
    void ResetDraw();
    void StartTumble();
    void StopTumbleTicker();
    void StopTumble();
    void ApplyResult(PoolNumberResult result);
    void LandBall(const PoolNumberResult& result, std::size_t index, int64_t cadence, uint64_t draw);
    void Impact(const PoolNumberResult& result, std::size_t index, bool last);
    void EmptyWell(int32_t ball, bool mine);
    void Settle(const PoolNumberResult& result);
    [[nodiscard]] int64_t BeatMs() const;
    [[nodiscard]] int64_t CadenceMs() const;
    void After(int64_t ms, std::function<void()> fn);

    // ---- rails (PoolNumberRails.cpp)
    void RequestTrends();
    void RequestSocial();
    void ShowTrends(const std::vector<PoolDraw>& draws);
    void ShowSocial(const std::vector<PoolSocialWin>& wins);

    std::shared_ptr<Client::Feel::MotionTokens> _motion;
    std::unique_ptr<Client::Feel::CelebrationLadder> _ladder;
    std::unique_ptr<Client::Framework::BalanceWatch> _wallet;
    std::unique_ptr<Client::Framework::StakeSlip> _slip;
    std::vector<Platform::Subscription> _clicks;
    std::vector<Platform::Subscription> _wellClicks;
    std::vector<Platform::Subscription> _marketClicks;

    PoolNumberBetState _state = PoolNumberBetState::Idle;
    std::string _market{kDefaultMarket};
    Platform::Decimal _stake;
    std::optional<Platform::Decimal> _balance;
    std::set<int32_t> _numbers;
    bool _started = false;
    bool _reducedMotion = false;

    std::vector<Cell> _cells;
    std::vector<Well> _wells;
    float _chuteSide = -1;
    float _wellSide = -1;
    std::optional<Platform::Ui::ScheduledItem> _tumble;
    int64_t _tumbleCount = 0;
    // Advanced by every bet and every reset: a landing step of an older draw does nothing.
    uint64_t _draw = 0;

    Client::Framework::GameContext _context;
    Platform::Lifetime _life;
    Flow _flow{_context, _life};
};

} // namespace Casino::Games::PoolNumber
