#pragma once

#include "Feel/HeatTier.h"
#include "GameKit/Framework/BalanceWatch.h"
#include "GameKit/Framework/BeatReplyJoin.h"
#include "GameKit/Framework/GameContext.h"
#include "GameKit/Framework/HistoryStrip.h"
#include "GameKit/Framework/InstantTableScreen.h"
#include "GameKit/Ladder/OpenBetClock.h"
#include "Games/DragonTower/DragonTowerRecords.h"
#include "Games/DragonTower/IDragonTowerClient.h"
#include "Games/DragonTower/TowerMark.h"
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
#include <type_traits>
#include <vector>

namespace Platform::Ui {
class Button;
class Element;
class Label;
class ScrollView;
} // namespace Platform::Ui
namespace Casino::Client::Feel {
class CelebrationLadder;
class MotionTokens;
} // namespace Casino::Client::Feel
namespace Casino::Client::Framework {
class StakeSlip;
}

namespace Casino::Games::DragonTower {

class TowerShaftElement;
class TowerSpineElement;

// The "dragon_tower" game layer's screen: a stake and a difficulty, one tile picked per row up
// the ladder the server sends, cash-out after a cleared row, the bust or win with the tower
// disclosed, the open climb found again, and the idle clock of an open climb with its closure
// watch. Talks to the server only through IDragonTowerClient. Main thread. The lifecycle, stake,
// slip and difficulty sheet live in DragonTowerScreen.cpp, the tower in DragonTowerScreenTower.cpp,
// the climb and its clock in DragonTowerScreenClimb.cpp.
class DragonTowerScreen final
    : public Client::Framework::InstantTableScreen<DragonTowerScreen, IDragonTowerClient>
{
public:
    static constexpr std::string_view kSlug = "dragon_tower";
    static constexpr std::string_view kRootName = "tower-root";
    static constexpr std::string_view kLayoutPath = "DragonTower/DragonTowerScreen";

    static const Platform::Decimal MinStake;     // 10
    static const Platform::Decimal DefaultStake; // 100
    static const Platform::Decimal StakeStep;    // 10
    static const Platform::Decimal QuickAdd;     // 100
    static constexpr int32_t WideRowTiles = 5;
    static constexpr int32_t HistoryDepth = 10;
    static constexpr int64_t ActionTimeoutMs = 300000;
    static constexpr int64_t ClosureCheckMs = 3000;
    static constexpr int32_t ClosureChecks = 10;
    static constexpr int32_t UrgentSeconds = 30;
    static constexpr float StakeTickVolume = 0.45f;
    static constexpr float RungTickVolume = 0.30f;
    static constexpr float CoinVolume = 0.55f;
    static constexpr float BurnVolume = 0.90f;
    static constexpr std::string_view LossWord = "BURNED";

    struct Chip
    {
        std::string_view Name;
        Difficulty Value;
    };
    static constexpr std::array<Chip, 5> DifficultyChips{{{"EASY", Difficulty::Easy},
                                                          {"MEDIUM", Difficulty::Medium},
                                                          {"HARD", Difficulty::Hard},
                                                          {"EXPERT", Difficulty::Expert},
                                                          {"MASTER", Difficulty::Master}}};

    // The context comes from the attach point; a screen built without one runs offline.
    explicit DragonTowerScreen(
        Client::Framework::GameContext context = Client::Framework::GameContext::Offline());
    ~DragonTowerScreen() override;
    DragonTowerScreen(const DragonTowerScreen&) = delete;
    DragonTowerScreen& operator=(const DragonTowerScreen&) = delete;

    // The screen's texts (pure).
    [[nodiscard]] static std::string Describe(std::string_view code,
                                              const std::optional<std::string>& message);
    [[nodiscard]] static std::string_view NameOf(Difficulty difficulty);
    [[nodiscard]] static std::string ShapeLine(int32_t tiles, int32_t eggs, int32_t rows);
    [[nodiscard]] static std::string ChanceText(int32_t tiles, int32_t eggs);
    // The row height that fits rows into the frame: per row (frame − gutter × rows) ÷ rows, whole,
    // raised to the floor, lowered to a positive cap; 0 without rows or frame.
    [[nodiscard]] static float RowHeightFor(float frameHeight, int32_t rows, float floor, float gutter,
                                            float cap);

    [[nodiscard]] bool Started() const { return _started; }
    [[nodiscard]] DragonTowerBetState State() const { return _state; }
    [[nodiscard]] const Platform::Decimal& Stake() const { return _stake; }
    [[nodiscard]] Difficulty CurrentDifficulty() const { return _difficulty; }
    [[nodiscard]] int32_t CurrentRow() const { return _currentRow; }
    [[nodiscard]] int32_t BuiltRows() const { return static_cast<int32_t>(_rows.size()); }
    [[nodiscard]] float RowHeight() const { return _rowHeight; }
    [[nodiscard]] bool Busy() const { return _busy; }
    // The tower as built: a row element and a tile button by tower row (0 the bottom).
    [[nodiscard]] Platform::Ui::Element* ProbeRow(int32_t row) const;
    [[nodiscard]] Platform::Ui::Button* ProbeTile(int32_t row, int32_t tile) const;
    [[nodiscard]] TowerMark ProbeGlyph(int32_t row, int32_t tile) const;
    [[nodiscard]] const TowerSpineElement* ProbeSpine() const { return _spine.get(); }
    [[nodiscard]] const TowerShaftElement* ProbeShaft() const { return _shaft.get(); }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    // ---- lifecycle, stake, slip and sheet (DragonTowerScreen.cpp)
    void Bind();
    void StartScreen();
    void OnAppResumed();
    void OnRealtimeRestored();
    void Hook(std::string_view name, std::function<void()> action);
    void BuildDifficultySheet();
    void OpenDifficultySheet();
    void CloseDifficultySheet();
    void MarkSelectedDifficulty();
    void ToggleContext();
    void SetContextToggleFace();
    void SetStake(Platform::Decimal value);
    [[nodiscard]] std::optional<Platform::Decimal> StakeCeiling() const;
    void SetDifficulty(Difficulty difficulty);
    void RequestPreview();
    void Render();
    void SetBalance(const std::optional<Platform::Decimal>& balance);
    void LearnBalance(const std::string& wire);
    void SetLoading(bool on);
    void ShowError(const std::string& text);
    void ClearError();
    void SetActionText(std::string_view label, std::string_view value);
    void SetStatus(std::string_view text, std::string_view modifier);
    void ShowVerdict(std::string_view glyph, std::string_view label, std::string_view modifier);
    void HideVerdict();
    void ShowMultiplier(const Platform::Decimal& multiplier);
    void ShowIdleMultiplier();
    [[nodiscard]] bool Open() const { return _state == DragonTowerBetState::Open; }
    [[nodiscard]] Platform::Decimal LiveValue() const;

    // ---- the tower (DragonTowerScreenTower.cpp)
    void MountProbe(std::string_view cls);
    void BuildTower();
    void ApplyRowStates();
    void SetRowEnabled(int32_t row, bool enabled);
    void StartBreath();
    void StopBreath();
    void SetTile(Platform::Ui::Button* tile, std::string_view cls, TowerMark mark);
    void SetGlyph(Platform::Ui::Button* tile, TowerMark mark);
    void Turn(Platform::Ui::Button* tile);
    void StrikeRow(int32_t row);
    // The disclosure's first row turns `startMs` from now, the others one beat apart after it.
    void DiscloseTower(const DragonTowerView& view, int64_t startMs);
    void UpdateSpine(bool broken);
    void UpdateShaft();
    void FitRows();
    void OnFrameGeometry();
    void OnContentGeometry();
    void ScrollToRow(int32_t row);
    [[nodiscard]] std::string LadderText(int32_t row) const;
    [[nodiscard]] static float ProbeHeight(const Platform::Ui::Element* probe);
    [[nodiscard]] Platform::Ui::Button* TileAt(int32_t row, int32_t tile) const;

    // ---- the climb (DragonTowerScreenClimb.cpp)
    void OnAction();
    void RequestBet();
    void RequestCashOut();
    void AdoptOpenClimb(const DragonTowerBetPlaced& placed);
    void OnTilePressed(int32_t row, int32_t tile);
    void ApplyStep(int32_t row, int32_t tile, const DragonTowerStep& step);
    void OnDragon(int32_t row, int32_t tile, const DragonTowerStep& step);
    void OnWin(const DragonTowerStep& step, std::string_view verdict);
    void OnClimbClosed(const DragonTowerClosed& closed);
    void CheckOpen();
    void RecheckIfGone(const DragonTowerStep& step);
    void PushOutcome(DragonTowerBetState state, std::string_view multiplier);
    void LoadHistory();
    void LoadSocialProof();
    void ShowSocialProof(const DragonTowerWin& win);
    void MarkActed();
    void ClearClock();
    void PlayRising(Client::Feel::HeatTier tier);

    // ---- helpers
    // Runs fn after ms (at least 1) on the root's scheduler while the screen is still enabled.
    void After(int64_t ms, std::function<void()> fn);
    [[nodiscard]] int64_t Ms(float motionMs) const;
    template <typename... A>
    [[nodiscard]] std::function<void(A...)> Guard(std::type_identity_t<std::function<void(A...)>> fn) const;

    bool _started = false;
    DragonTowerBetState _state = DragonTowerBetState::Idle;
    DragonTowerShape _shape;
    std::string _betId;
    Difficulty _difficulty = Difficulty::Easy;
    int32_t _currentRow = 0;
    int32_t _maxRows = 0;
    Platform::Decimal _stake;
    // None until a read answers: an unknown balance caps and refuses nothing.
    std::optional<Platform::Decimal> _balance;
    Platform::Decimal _multiplier{1};
    Platform::Decimal _nextMultiplier{0};
    int32_t _previewSeq = 0;
    bool _busy = false;

    // The tower as built, rebuilt from scratch on every build.
    std::vector<std::shared_ptr<Platform::Ui::Element>> _rows;
    std::vector<std::vector<std::shared_ptr<Platform::Ui::Button>>> _tiles;
    std::vector<Platform::Subscription> _tileClicks;
    std::vector<float> _courses;
    float _rowHeight = 0;
    float _frameHeight = 0;
    bool _spineBroken = false;
    // A build waits for the content's first layout to place its spine and scroll to the climb.
    bool _awaitingFirstLayout = false;
    std::optional<Platform::Ui::ScheduledItem> _breath;
    std::shared_ptr<TowerShaftElement> _shaft;
    std::shared_ptr<TowerSpineElement> _spine;
    std::shared_ptr<Platform::Ui::ScrollView> _scroll;
    std::weak_ptr<Platform::Ui::Element> _floorProbe, _gutterProbe, _capProbe;
    std::map<Difficulty, std::weak_ptr<Platform::Ui::Button>> _sheetRows;

    std::shared_ptr<Client::Feel::MotionTokens> _motion;
    std::unique_ptr<Client::Feel::CelebrationLadder> _ladder;
    std::unique_ptr<Client::Framework::StakeSlip> _slip;
    std::optional<Client::Framework::HistoryStrip> _history;
    std::unique_ptr<Client::Framework::BalanceWatch> _wallet;
    std::vector<Platform::Subscription> _subscriptions;
    Client::Framework::GameContext _context;
    // Ended when the screen is disabled: every timer and reply is bound to it.
    Platform::Lifetime _life;
    // The pick's beat and its reply, applied when the later of the two arrives.
    Client::Framework::BeatReplyJoin<DragonTowerStep> _pickJoin;
    // The idle clock of the open climb and its closure watch: one ticker on the root.
    Ladder::OpenBetClock _clock;
};

template <typename... A>
std::function<void(A...)> DragonTowerScreen::Guard(std::type_identity_t<std::function<void(A...)>> fn) const
{
    return _life.Bind([fn = std::move(fn)](A... args) { fn(std::forward<A>(args)...); });
}

} // namespace Casino::Games::DragonTower
