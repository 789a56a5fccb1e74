#pragma once

#include "Feel/Dress/GameIcon.h"
#include "Feel/HeatTier.h"
#include "Feel/Motion/Spring.h"
#include "GameKit/Framework/BalanceWatch.h"
#include "GameKit/Framework/BeatReplyJoin.h"
#include "GameKit/Framework/GameContext.h"
#include "GameKit/Framework/HistoryStrip.h"
#include "GameKit/Framework/InstantTableScreen.h"
#include "GameKit/Ladder/OpenBetClock.h"
#include "Games/Mines/IMinesClient.h"
#include "Games/Mines/MinesRecords.h"
#include "Games/Mines/MinesTileArt.h"
#include "Platform/Async/Event.h"
#include "Platform/Async/Lifetime.h"
#include "Platform/Core/Decimal.h"
#include "Platform/Ui/Documents/Scheduler.h"

#include <array>
#include <cmath>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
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

namespace Casino::Games::Mines {

class MinesBlastArt;
class MinesCabinetArt;
class MinesControlGloss;

// The "mines" game layer's screen: a board of 25 tiles in a cabinet, the mine-count chips, the
// stake slip with one action (place the bet, then cash out), the multiplier readout over a ladder
// rail of the server's rungs, the status line and verdict, the history strip with the best
// multiplier, a social line and the fairness link. The server decides every tile; the screen
// shows a step once both its beat and the reply are in, and finds an open bet again when it
// starts, when the app returns and when the realtime link is trusted again. Talks to the server
// only through IMinesClient. Main thread. The lifecycle, stake and slip live in MinesScreen.cpp,
// the bet flow in MinesScreenPlay.cpp, the board in MinesScreenBoard.cpp, the rail, readouts,
// side panels and probes in MinesScreenPanels.cpp.
class MinesScreen final : public Client::Framework::InstantTableScreen<MinesScreen, IMinesClient>
{
public:
    static constexpr std::string_view kSlug = "mines";
    static constexpr std::string_view kRootName = "mines-root";
    static constexpr std::string_view kLayoutPath = "Mines/MinesScreen";

    static const Platform::Decimal MinStake;     // 10
    static const Platform::Decimal DefaultStake; // 100
    static const Platform::Decimal StakeStep;    // 10
    static const Platform::Decimal QuickAdd;     // 100
    static constexpr std::array<int32_t, 5> MinePresets{1, 3, 5, 10, 24};
    static constexpr int32_t DefaultMines = 3;
    static constexpr int32_t MaxMines = 24;
    static constexpr int32_t HistoryDepth = 10;
    static constexpr std::string_view IdlePrompt = "CHOOSE YOUR MINES";
    static constexpr int64_t ActionTimeoutMs = 300000;
    static constexpr float StakeTickVolume = 0.45f;
    static constexpr float RevealTickVolume = 0.30f;
    static constexpr float CoinVolume = 0.55f;
    static constexpr float BustVolume = 0.90f;

    // The board: 5 rows of 5, tile i in row i / 5 and column i % 5.
    static constexpr int32_t Rows = 5;
    static constexpr int32_t Tiles = Rows * Rows;
    // The readout's count-up timer, and the largest value it shows before it gives up.
    static constexpr int64_t ReadoutTickMs = 16;
    static constexpr float ReadoutCeiling = 1e9f;

    // The context comes from the attach point; a screen built without one runs offline.
    explicit MinesScreen(Client::Framework::GameContext context = Client::Framework::GameContext::Offline());
    ~MinesScreen() override;
    MinesScreen(const MinesScreen&) = delete;
    MinesScreen& operator=(const MinesScreen&) = delete;

    // The text for a code; the server's message stands for the validation-type codes.
    [[nodiscard]] static std::string Describe(std::string_view code,
                                              const std::optional<std::string>& message = std::nullopt);
    // The board's side: as large as the frame allows, never shorter than `rows` least rows.
    [[nodiscard]] static float SquareFor(float viewportWidth, float frameHeight, float rowFloor,
                                         int32_t rows);
    // The board frame's depth level for this many safe tiles (0 to 3).
    [[nodiscard]] static int32_t DepthFor(int32_t revealed);

    // A wallet reader set before the screen starts replaces the read over the context's REST
    // client (tests hand one in beside their scripted client).
    void UseBalanceReader(Client::Framework::BalanceWatch::Read read) { _readBalance = std::move(read); }

    [[nodiscard]] bool Started() const { return _started; }
    [[nodiscard]] MinesBetState State() const { return _state; }
    [[nodiscard]] const Platform::Decimal& Stake() const { return _stake; }
    [[nodiscard]] int32_t Mines() const { return _mines; }
    [[nodiscard]] const std::optional<Platform::Decimal>& Balance() const { return _balance; }
    [[nodiscard]] int32_t Depth() const { return _depth; }

    // ---- entry points without the server (tests and captures; MinesScreenPanels.cpp)
    void ProbeBuild(Platform::Ui::Element* root);
    void ProbeAdoptOpenBet(int32_t mines, const std::string& stake, int32_t revealCount,
                           const std::string& multiplier, const std::string& nextMultiplier,
                           const std::vector<std::string>& ladder);
    void ProbeRevealSafe(int32_t index, int32_t revealCount, const std::string& multiplier,
                         const std::string& nextMultiplier);
    void ProbeRevealMine(int32_t index, const std::vector<int32_t>& board);
    void ProbeDiscloseNow(const std::vector<int32_t>& board);
    void ProbeBetClosed();
    [[nodiscard]] std::string ProbeActionLabel() const;
    [[nodiscard]] std::string ProbeActionValue() const;
    [[nodiscard]] std::string ProbePayoutText() const;
    [[nodiscard]] std::string ProbeStatusText() const;
    [[nodiscard]] std::string ProbeMinesLive() const;
    [[nodiscard]] std::string ProbeLiveStake() const;
    [[nodiscard]] bool ProbeActionEnabled() const;
    [[nodiscard]] bool ProbeActionIsCashOut() const;
    [[nodiscard]] bool ProbeDockPlaying() const;
    [[nodiscard]] bool ProbeMinesRowPlaying() const;
    [[nodiscard]] bool ProbeContextHidden() const;
    [[nodiscard]] bool ProbeBoardScrolls() const;
    [[nodiscard]] bool ProbeLadderScrolls() const;
    [[nodiscard]] int32_t ProbeFaceCount() const { return static_cast<int32_t>(_faces.size()); }
    [[nodiscard]] MinesFace ProbeFaceAt(int32_t index) const;
    [[nodiscard]] int32_t ProbeRungCount() const { return static_cast<int32_t>(_rungs.size()); }
    [[nodiscard]] std::string ProbeRungState(int32_t index) const;
    [[nodiscard]] std::string ProbeRungLabel(int32_t index) const;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    // ---- lifecycle, stake and slip (MinesScreen.cpp)
    void Bind();
    void StartScreen();
    void OnReturned();
    void ReadBalance(std::function<void(const std::string&)> done);
    void ShowBalance(const std::optional<Platform::Decimal>& balance);
    void LearnBalance(const std::string& wire);
    void SetStake(const Platform::Decimal& stake);
    void SetMines(int32_t count);
    void MarkMineChips();
    void Render();
    void SetStatus(std::string_view text, std::string_view modifier = {});
    void SetSlipLoading(bool on);
    void ShowError(const std::string& text);
    void ClearError();
    [[nodiscard]] std::string Amount(const Platform::Decimal& value) const;
    [[nodiscard]] std::string ArmedLine() const;

    // ---- the bet flow (MinesScreenPlay.cpp)
    void OnAction();
    void RequestBet();
    void AdoptOpenBet(const MinesBetPlaced& placed);
    void OnCellPressed(int32_t index);
    void ApplyReveal(int32_t index, const MinesReveal& reply);
    void OnMineHit(int32_t index, const MinesReveal& reply);
    void RequestCashOut();
    void OnWin(const Platform::Decimal& multiplier, const Platform::Decimal& payout,
               const std::optional<std::vector<int32_t>>& board, std::string_view verdict);
    void OnBetClosed(const MinesClosedBet& closed);
    void MarkSettled();
    void CheckOpen();
    void RecheckIfGone(std::string_view code);
    void MarkActed();
    void ClearClock();
    void TuneLoop(Client::Feel::HeatTier tier);

    // ---- the board (MinesScreenBoard.cpp)
    void BuildBoard();
    void FitBoard();
    void SetFace(int32_t index, MinesFace face);
    void EnableTiles(bool on);
    void Turn(int32_t index, MinesFace face);
    void FireBlast(int32_t index);
    void ShockBoard(int32_t origin);
    void DiscloseBoard(const std::optional<std::vector<int32_t>>& mines, bool atOnce = false);
    void ResetBoardVisuals();
    void PulseOpened();
    // The class on the element for ms (at least 1), then off; nothing once the screen is gone.
    void Flash(Platform::Ui::Element* element, std::string_view cls, int64_t ms);
    [[nodiscard]] Platform::Ui::Button* Cell(int32_t index) const;

    // ---- rail, readouts and panels (MinesScreenPanels.cpp)
    void RebuildLadder();
    void RenderLadder();
    void ScrollLadderTo(int32_t index);
    void StrikeRung(int32_t index);
    void CountUpTo(const Platform::Decimal& target);
    void TickMultiplier();
    void SnapMultiplier(const Platform::Decimal& value);
    void ShowVerdict(Client::Feel::GameIcon mark, std::string_view label, std::string_view value,
                     std::string_view modifier, Client::Feel::HeatTier tier);
    void HideVerdict();
    void LoadHistory();
    void ShowHistory(const std::vector<MinesSettled>& outcomes);
    void NameLastBoard(const std::vector<MinesSettled>& outcomes);
    void LoadSocialProof();
    void ShowSocialProof(const MinesWin& win);
    void SetFairnessLabel();
    void OpenFairness();
    void ToggleContext();
    void SetContextToggleFace();
    void SetVaultDepth(int32_t revealed);
    void MountGloss();
    void RefreshGloss();

    // ---- helpers
    // Runs fn after ms (at least 1) on the root's scheduler while the screen is still enabled.
    void After(int64_t ms, std::function<void()> fn);
    [[nodiscard]] int64_t TokenMs(float ms) const;
    [[nodiscard]] Platform::Ui::ScrollView* ScrollOf(std::string_view name) const;
    // The idle clock's rules: the server's action time-out, one check when it runs out.
    [[nodiscard]] static Ladder::OpenBetClock::Rules ClockRules();
    template <typename... A>
    [[nodiscard]] std::function<void(A...)> Guard(std::type_identity_t<std::function<void(A...)>> fn) const;

    bool _started = false;
    MinesBetState _state = MinesBetState::Idle;
    // The open bet's id; empty when none is open.
    std::string _betId;
    int32_t _mines = DefaultMines;
    int32_t _revealCount = 0;
    int32_t _maxReveals = Tiles;
    Platform::Decimal _stake;
    // None until a read answers: an unknown balance refuses nothing and reads "—".
    std::optional<Platform::Decimal> _balance;
    Platform::Decimal _multiplier;
    Platform::Decimal _nextMultiplier;
    std::vector<std::string> _ladder;
    int32_t _ladderAt = -1;
    bool _busy = false;
    bool _settledOnce = false;
    bool _slipLoading = false;
    std::set<int32_t> _opened;
    std::vector<std::shared_ptr<Platform::Ui::Button>> _cells;
    std::vector<std::shared_ptr<MinesTileArt>> _faces;
    std::vector<std::shared_ptr<Platform::Ui::Element>> _rungs;
    std::shared_ptr<Platform::Ui::Element> _rowFloor;
    int32_t _depth = -1;
    int32_t _shockSeq = 0;
    float _boardSide = 0, _boardFrameWidth = 0, _reserveLatch = 0;
    float _reserveLatchStageWidth = NAN;

    Client::Feel::Spring _multSpring;
    std::optional<Platform::Ui::ScheduledItem> _multTicker;
    double _multTickAt = 0;

    std::shared_ptr<Client::Feel::MotionTokens> _motion;
    std::unique_ptr<Client::Feel::CelebrationLadder> _celebration;
    std::unique_ptr<Client::Framework::StakeSlip> _slip;
    std::optional<Client::Framework::HistoryStrip> _history;
    std::shared_ptr<MinesBlastArt> _blast;
    std::shared_ptr<MinesCabinetArt> _cabinet;
    std::vector<std::shared_ptr<MinesControlGloss>> _gloss;
    std::unique_ptr<Client::Framework::BalanceWatch> _wallet;
    Client::Framework::BalanceWatch::Read _readBalance;
    Ladder::OpenBetClock _clock{ClockRules()};
    std::vector<Platform::Subscription> _subscriptions;
    std::vector<Platform::Subscription> _cellClicks;
    // The board fit's geometry hooks, taken off again when the screen is disabled.
    std::vector<std::pair<std::weak_ptr<Platform::Ui::Element>, Platform::Ui::CallbackId>> _fitHooks;
    Client::Framework::GameContext _context;
    // Ended when the screen is disabled: every timer and reply is bound to it.
    Platform::Lifetime _life;
    // A reveal is shown once both its beat and the server's reply are in.
    Client::Framework::BeatReplyJoin<MinesReveal> _reveal;
};

template <typename... A>
std::function<void(A...)> MinesScreen::Guard(std::type_identity_t<std::function<void(A...)>> fn) const
{
    return _life.Bind([fn = std::move(fn)](A... args) { fn(std::forward<A>(args)...); });
}

} // namespace Casino::Games::Mines
