#pragma once

#include "GameKit/Framework/BalanceWatch.h"
#include "GameKit/Framework/GameContext.h"
#include "GameKit/Framework/InstantTableFlow.h"
#include "GameKit/Framework/InstantTableScreen.h"
#include "GameKit/Framework/RisingTone.h"
#include "GameKit/Live/PublishedPrices.h"
#include "Games/CasinoDice/CasinoDiceArt.h"
#include "Games/CasinoDice/CasinoDiceMarkets.h"
#include "Games/CasinoDice/CasinoDiceRecords.h"
#include "Games/CasinoDice/ICasinoDiceClient.h"
#include "Platform/Async/Event.h"
#include "Platform/Async/Lifetime.h"
#include "Platform/Core/Decimal.h"

#include <array>
#include <cstdint>
#include <functional>
#include <limits>
#include <map>
#include <memory>
#include <optional>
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
namespace Casino::Client::Framework {
class StakeSlip;
}

namespace Casino::Games::CasinoDice {

// The "casino_dice" game layer's screen: the board of 29 two-dice markets in three tabs, the
// chance panel and the distribution strip, the stake slip, the roll joined with its reveal beat
// while both dice tumble under the rising tone, the staggered landing, the settlement (total,
// faces, verdict, celebration, marks, history rail, balance), the rest state, the market sheet and
// the tight layout. Talks to the server only through ICasinoDiceClient. Main thread. The shell
// lives in CasinoDiceScreen.cpp, the roll in CasinoDiceScreenRoll.cpp.
class CasinoDiceScreen final
    : public Client::Framework::InstantTableScreen<CasinoDiceScreen, ICasinoDiceClient>
{
public:
    static constexpr std::string_view kSlug = "casino_dice";
    static constexpr std::string_view kRootName = "cd-root";
    static constexpr std::string_view kLayoutPath = "CasinoDice/CasinoDiceScreen";

    using Cell = CasinoDiceCell;
    using Die = CasinoDiceDie;

    static constexpr int32_t Combinations = CasinoDiceMarkets::Combinations;
    static constexpr int32_t LowestTotal = CasinoDiceMarkets::LowestTotal;
    static constexpr int32_t HighestTotal = CasinoDiceMarkets::HighestTotal;
    static constexpr int32_t PeakWays = CasinoDiceMarkets::PeakWays;
    static constexpr std::size_t RailCapacity = 12;
    static constexpr int32_t WalkFaces = CasinoDiceDie::WalkFaces;
    static constexpr std::size_t ChancesPerRow = 3;
    static constexpr std::size_t RecentPairs = 3;
    static constexpr int32_t RestExampleD1 = 5;
    static constexpr int32_t RestExampleD2 = 2;
    static constexpr std::string_view TabMain = CasinoDiceMarkets::TabMain;
    static constexpr std::string_view TabTotals = CasinoDiceMarkets::TabTotals;
    static constexpr std::string_view TabDice = CasinoDiceMarkets::TabDice;
    static constexpr float RisePitchFloor = 0.85f;
    static constexpr float RisePitchCeil = 1.30f;
    static constexpr float RiseVolumeFloor = 0.22f;
    static constexpr float RiseVolumeCeil = 0.52f;
    static constexpr float StakeTickLevel = 0.45f;
    static constexpr float DieLandLevel = 0.55f;
    static constexpr float CoinShimmerLevel = 0.5f;
    static constexpr int64_t RiseTickMs = 32;
    static constexpr int32_t HistoryLimit = 12;
    static constexpr std::string_view kDefaultCell = "odd";
    static constexpr std::string_view kRollLabel = "ROLL";

    // The context comes from the attach point; a screen built without one runs offline.
    explicit CasinoDiceScreen(
        Client::Framework::GameContext context = Client::Framework::GameContext::Offline());
    ~CasinoDiceScreen() override;
    CasinoDiceScreen(const CasinoDiceScreen&) = delete;
    CasinoDiceScreen& operator=(const CasinoDiceScreen&) = delete;

    // The catalogue, as the board reads it.
    [[nodiscard]] static std::vector<Cell> CellsFor(std::string_view tab)
    {
        return CasinoDiceMarkets::CellsFor(tab);
    }
    [[nodiscard]] static Cell FindCell(std::string_view id) { return CasinoDiceMarkets::FindCell(id); }
    // A mini die of the history rail showing face.
    [[nodiscard]] static std::shared_ptr<Platform::Ui::Element> Mini(int32_t face);

    [[nodiscard]] bool Started() const { return _started; }

    // ---- Probe operations: test seams that no player input reaches.
    [[nodiscard]] CasinoDiceBetState ProbeState() const { return _state; }
    [[nodiscard]] const Platform::Decimal& ProbeStake() const { return _stake; }
    [[nodiscard]] const std::optional<Platform::Decimal>& ProbeBalance() const { return _balance; }
    [[nodiscard]] const std::string& ProbeSelectedId() const { return _selectedId; }
    [[nodiscard]] const std::string& ProbeTab() const { return _tab; }
    [[nodiscard]] const std::vector<CasinoDiceHistoryRow>& ProbeRolls() const { return _rolls; }
    [[nodiscard]] int32_t ProbeCount(int32_t total) const;
    [[nodiscard]] float ProbeDieSide() const { return _dieSide; }
    // The face each die shows now (0 when the screen has no dice).
    [[nodiscard]] std::array<int32_t, 2> ProbeFaces() const;
    [[nodiscard]] Die* ProbeDie(std::size_t index) const;
    [[nodiscard]] bool ProbeResting() const { return _resting; }
    [[nodiscard]] bool ProbeRising() const { return _rise.IsSounding(); }
    // Selects a cell by id as a tap would (ignored while rolling).
    void ProbeSelect(std::string_view cellId) { SelectCell(FindCell(cellId)); }
    // Sets the balance as a read would.
    void ProbeSetBalance(const std::optional<Platform::Decimal>& balance) { ApplyBalance(balance); }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    using Flow = Client::Framework::InstantTableFlow<CasinoDiceResult>;

    // ---- shell (CasinoDiceScreen.cpp)
    void Bind(Platform::Ui::Element& root);
    void BuildScene();
    void StartTable();
    void SelectCell(const Cell& cell);
    void SetTab(std::string_view tab);
    void SetStake(const Platform::Decimal& amount);
    void ApplyBalance(const std::optional<Platform::Decimal>& balance);
    void OpenBoard();
    void CloseBoard();
    [[nodiscard]] bool BoardOpen() const;
    void ShowError(std::string_view text);
    void ClearError();
    void ShowBusy(bool on);
    void BuildBoard();
    void BuildChances();
    void BuildDistribution();
    void FetchPrices();
    [[nodiscard]] std::optional<std::string> PriceOf(std::string_view priceKey) const;
    void WritePrice(const Cell& cell, Platform::Ui::Label& odds) const;
    void ApplyPrices();
    void Render();
    void Fit();
    void FitDice();
    [[nodiscard]] Platform::Ui::Element* Band(std::string_view name, bool byClass) const;

    // ---- the roll (CasinoDiceScreenRoll.cpp)
    void OnAction();
    void ApplyResult(CasinoDiceResult result);
    void Settle(const CasinoDiceResult& result);
    void ShowVerdict(std::string_view glyph, std::string_view label, std::string_view amount,
                     std::string_view modifier);
    void HideVerdict();
    void MarkRolledCell(const CasinoDiceResult& result);
    void ClearRolledCell();
    void RenderDistribution();
    void RenderRail();
    void SeedHistory(const std::vector<CasinoDiceHistoryRow>& rows);
    void RenderToWin();
    void ShowRestState();
    void ClearRestState();
    void StartRise();
    void StopRise();
    void After(Platform::Ui::Element* host, int64_t ms, std::function<void()> fn);
    [[nodiscard]] int64_t FastMs() const;

    // The flow draws the busy state and the error line through the screen's own methods.
    friend Flow;

    std::shared_ptr<Client::Feel::MotionTokens> _motion;
    std::unique_ptr<Client::Feel::CelebrationLadder> _ladder;
    std::unique_ptr<Client::Framework::StakeSlip> _slip;
    std::unique_ptr<Client::Framework::BalanceWatch> _wallet;
    std::vector<Platform::Subscription> _clicks;
    std::vector<Platform::Subscription> _cellClicks;

    CasinoDiceBetState _state = CasinoDiceBetState::Idle;
    std::string _tab{TabMain};
    std::string _selectedId{kDefaultCell};
    Cell _selected;
    Platform::Decimal _stake;
    // None until a balance is known: the server then decides whether a stake is covered.
    std::optional<Platform::Decimal> _balance;
    std::map<std::string, Platform::Ui::Button*, std::less<>> _boardCells;
    std::map<std::string, Platform::Ui::Label*, std::less<>> _oddsLabels;
    std::map<std::string, Platform::Ui::Button*, std::less<>> _chanceCells;
    std::map<std::string, Platform::Ui::Button*, std::less<>> _distCells;
    std::vector<Platform::Ui::Button*> _distList;
    Live::PublishedPrices::PriceMap _prices;
    std::map<std::string, Platform::Decimal, std::less<>> _paid;
    std::vector<CasinoDiceHistoryRow> _rolls;
    std::array<int32_t, 13> _counts{};
    int32_t _lastTotal = 0;
    bool _resting = false;
    bool _started = false;

    std::unique_ptr<Die> _die1;
    std::unique_ptr<Die> _die2;
    std::shared_ptr<Platform::Ui::Element> _dieFit;
    float _dieSide = std::numeric_limits<float>::quiet_NaN();
    float _looseNeed = 0;
    Client::Framework::RisingTone _rise{
        {RisePitchFloor, RisePitchCeil, RiseVolumeFloor, RiseVolumeCeil, RiseTickMs}};

    Client::Framework::GameContext _context;
    // Ended when the screen is disabled: every timer and reply is bound to it.
    Platform::Lifetime _life;
    // The gate, the one roll in flight joined with its reveal beat, and the refusals.
    Flow _flow{_context, _life};
};

} // namespace Casino::Games::CasinoDice
