#pragma once

#include "GameKit/Framework/BalanceWatch.h"
#include "GameKit/Framework/GameContext.h"
#include "GameKit/Framework/HistoryStrip.h"
#include "GameKit/Framework/InstantTableFlow.h"
#include "GameKit/Framework/InstantTableScreen.h"
#include "Games/Diamonds/DiamondsRecords.h"
#include "Games/Diamonds/IDiamondsClient.h"
#include "Platform/Async/Event.h"
#include "Platform/Async/Lifetime.h"
#include "Platform/Core/Decimal.h"
#include "Platform/Ui/Documents/Scheduler.h"

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Platform::Ui {
class Element;
class Label;
} // namespace Platform::Ui
namespace Casino::Client::Feel {
class CelebrationLadder;
class MotionTokens;
class NumberTicker;
} // namespace Casino::Client::Feel
namespace Casino::Client::Framework {
class StakeSlip;
}

namespace Casino::Games::Diamonds {

class DiamondsTrayArt;

// The "diamonds" game layer's screen: the stake slip, five gem cells fitted to the tray, the odds
// sheet with the seven hands and their published pays, the top pay, the idle shimmer and another
// player's recent wins; and the bet: the tumble while the reply travels, the gems landing one by
// one, and the settled hand with its verdict, highlights, trend strip, net line and big win.
// Talks to the server only through IDiamondsClient. Main thread. The bet lives in
// DiamondsScreenDraw.cpp.
class DiamondsScreen final : public Client::Framework::InstantTableScreen<DiamondsScreen, IDiamondsClient>
{
public:
    static constexpr std::string_view kSlug = "diamonds";
    static constexpr std::string_view kRootName = "dm-root";
    static constexpr std::string_view kLayoutPath = "Diamonds/DiamondsScreen";

    static constexpr int32_t GemCount = 5;
    static constexpr int32_t TrendCapacity = 12;
    static constexpr float TagShare = 0.14f;
    static constexpr float StakeTickLevel = 0.35f;

    explicit DiamondsScreen(
        Client::Framework::GameContext context = Client::Framework::GameContext::Offline());
    ~DiamondsScreen() override;
    DiamondsScreen(const DiamondsScreen&) = delete;
    DiamondsScreen& operator=(const DiamondsScreen&) = delete;

    // Reduced motion also stops the idle shimmer; off starts it again.
    // FIXME: hides the table base's non-virtual SetReducedMotion (the kit has no hook for it), so
    // a caller holding the base type would skip the shimmer.
    void SetReducedMotion(bool on);

    [[nodiscard]] DiamondsBetState State() const { return _state; }
    [[nodiscard]] Platform::Decimal Stake() const;
    [[nodiscard]] const std::optional<Platform::Decimal>& Balance() const { return _balance; }
    [[nodiscard]] const Platform::Decimal& MinStake() const { return _minStake; }
    [[nodiscard]] const Platform::Decimal& MaxStake() const { return _maxStake; }
    [[nodiscard]] bool Started() const { return _started; }
    [[nodiscard]] const std::vector<int32_t>& Plan() const { return _plan; }
    [[nodiscard]] int32_t Side() const { return _side; }
    [[nodiscard]] const std::vector<std::shared_ptr<Platform::Ui::Element>>& Cells() const { return _cells; }
    [[nodiscard]] const std::vector<std::vector<int32_t>>& Groups() const { return _groups; }
    [[nodiscard]] const DiamondsTrayArt* Tray() const { return _tray.get(); }
    [[nodiscard]] int32_t Hands() const { return _hands; }
    [[nodiscard]] const Platform::Decimal& Net() const { return _net; }

    // ---- inspection (test seams: nothing in the system calls them)
    void ProbeSetStake(const Platform::Decimal& value) { SetStake(value); }
    void ProbeFit(float width, float height) { FitStones(width, height); }
    void ProbeAdoptOutcomes(const std::map<std::string, std::string, std::less<>>& pays) { AdoptPays(pays); }
    void ProbeAdoptTopPay(const std::map<std::string, std::string, std::less<>>& prices)
    {
        AdoptTopPay(prices);
    }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    using Flow = Client::Framework::InstantTableFlow<DiamondsResult>;
    friend Flow;

    // ---- the table (DiamondsScreen.cpp)
    void Bind(Platform::Ui::Element& root);
    void Hook(std::string_view name, std::function<void()> action);
    void StartTable();
    void SetStake(const Platform::Decimal& value);
    void AdoptBounds(const std::string& min, const std::string& max);
    void WriteFacts();
    void SetBalance(const std::optional<Platform::Decimal>& balance);
    void FitStones(float width, float height);
    void OnTrayGeometry();
    void BuildCells();
    void ApplySide(int32_t side);
    void RestoreHand();
    void BuildOdds();
    void AdoptPays(const std::map<std::string, std::string, std::less<>>& pays);
    void AdoptTopPay(const std::map<std::string, std::string, std::less<>>& prices);
    void StartShimmer();
    void StopShimmer();
    void ShowSocialProof(const std::vector<DiamondsFeedRow>& wins);
    void OpenOdds(bool open);
    void Render();

    // ---- the bet (DiamondsScreenDraw.cpp)
    void OnAction();
    void ClearHighlights();
    void StartTumble();
    void StopTumble();
    void ApplyResult(DiamondsResult result);
    void LandGem(std::shared_ptr<DiamondsResult> result, std::size_t index);
    void Settle(const DiamondsResult& result);
    void HighlightRepeats(const std::vector<int32_t>& gems);
    void PaintPattern();
    void ShowMatchTag(const std::vector<int32_t>& gems);
    void PushTrend(const std::string& hand, const Platform::Decimal& paid);
    void WriteSession();
    void ShowVerdict(std::string_view glyph, std::string_view label, std::string_view modifier);
    void SetStatus(std::string_view text, std::string_view modifier);
    void ShowBigWin(const Platform::Decimal& paid, const Platform::Decimal& payout);
    void HideBigWin();
    void ShowGems(const std::vector<int32_t>& values);
    void ShowError(std::string_view text);
    void ClearError();
    void ShowBusy(bool on);
    void After(int64_t ms, std::function<void()> fn);

    std::shared_ptr<Client::Feel::MotionTokens> _motion;
    std::unique_ptr<Client::Feel::CelebrationLadder> _ladder;
    std::unique_ptr<Client::Feel::NumberTicker> _ticker;
    std::unique_ptr<Client::Framework::BalanceWatch> _wallet;
    std::unique_ptr<Client::Framework::StakeSlip> _slip;
    std::optional<Client::Framework::HistoryStrip> _trend;
    std::shared_ptr<DiamondsTrayArt> _tray;
    std::vector<Platform::Subscription> _clicks;
    std::vector<std::shared_ptr<Platform::Ui::Element>> _cells;
    std::map<std::string, Platform::Ui::Label*, std::less<>> _payLabels;

    DiamondsBetState _state = DiamondsBetState::Idle;
    Platform::Decimal _stake;
    std::optional<Platform::Decimal> _balance;
    Platform::Decimal _minStake;
    Platform::Decimal _maxStake;
    bool _overMax = false;
    Platform::Decimal _inFlight;
    std::string _lastHand;
    std::vector<int32_t> _lastGems;
    std::vector<std::vector<int32_t>> _groups;
    std::vector<int32_t> _plan{GemCount};
    int32_t _side = 0;
    int32_t _hands = 0;
    Platform::Decimal _net;
    int64_t _tick = 0;
    std::size_t _shimmerAt = 0;
    std::vector<std::string> _social;
    std::size_t _socialAt = 0;
    std::optional<Platform::Ui::ScheduledItem> _tumbleTimer;
    std::optional<Platform::Ui::ScheduledItem> _shimmerTimer;
    std::optional<Platform::Ui::ScheduledItem> _socialTimer;
    bool _started = false;

    Client::Framework::GameContext _context;
    Platform::Lifetime _life;
    Flow _flow{_context, _life};
};

} // namespace Casino::Games::Diamonds
