#pragma once

#include "GameArt/Table/Card.h"
#include "GameKit/Framework/GameContext.h"
#include "GameKit/RoundCards/RoundTableComponent.h"
#include "GameKit/RoundCards/RoundTableFlow.h"
#include "Games/Baccarat/BaccaratRecords.h"
#include "Games/Baccarat/BaccaratStakes.h"
#include "Games/Baccarat/BaccaratText.h"
#include "Games/Baccarat/IBaccaratClient.h"
#include "Platform/Async/Event.h"
#include "Platform/Async/Lifetime.h"
#include "Platform/Core/Decimal.h"
#include "Platform/Ui/Documents/Scheduler.h"
#include "Platform/Ui/Tree/Geometry.h"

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
class Label;
} // namespace Platform::Ui
namespace Casino::Client::Feel {
class CelebrationLadder;
class GlowLayer;
class MotionTokens;
} // namespace Casino::Client::Feel
namespace Casino::Net {
class JsonValue;
}
namespace Casino::Games::Table {
class ChipStackElement;
class FeltArtElement;
class PlayingCardElement;
class SeatSpotElement;
class StyleMetrics;
class TableShoeElement;
} // namespace Casino::Games::Table

namespace Casino::Games::Baccarat {

// The live baccarat table over its layout document: the round clock and status line, chips staged
// on six spots against the table's limits and confirmed as one bet per spot, the deal of the coup
// with the squeeze of each third card, totals, road, the player's settlement held until the deal
// has shown, the verdict and celebration, and the fairness panel. Driven by the round client's
// callbacks, taps and UI timers. Computes no baccarat rule: the server's record says it all.
// UI thread.
class BaccaratScreen
{
public:
    static constexpr std::string_view kSlug = "baccarat";
    static constexpr std::string_view kDocumentPath = "Baccarat/BaccaratScreen";
    static constexpr std::string_view kRootName = "bc-root";

    static constexpr std::array<int, 5> Denominations{20, 100, 500, 1000, 5000};
    static constexpr std::array<std::string_view, 5> DenominationChips{"chip-20", "chip-100", "chip-500",
                                                                       "chip-1000", "chip-5000"};
    static constexpr int kFirstChip = 100;
    static constexpr float ClosingFraction = 0.25f;
    static constexpr int OpeningCards = 2;
    static constexpr int MaxHandCards = 3;
    static constexpr float CardAspect = 1.4f;
    static constexpr float CardVolume = 0.30f;
    static constexpr float ShoeVolume = 0.22f;
    static constexpr float SqueezeBedVolume = 0.16f;
    static constexpr float SqueezeBedPitch = 0.72f;
    static constexpr float LossVolume = 0.45f;
    static constexpr float TapVolume = 1.0f;
    static constexpr std::string_view kNoFigure = "\u2014";
    static constexpr std::string_view kCardSizeClass = "pcard--sm";

    // One staged chip: its spot and value.
    struct Placement
    {
        BaccaratBet Bet = BaccaratBet::Player;
        Platform::Decimal Amount;
    };

    // Registers the table's component for "baccarat" with the game-layer registry (Boot, once).
    static void Install();

    BaccaratScreen();
    ~BaccaratScreen();
    BaccaratScreen(const BaccaratScreen&) = delete;
    BaccaratScreen& operator=(const BaccaratScreen&) = delete;

    // The round client to use instead of the live one (a null client is ignored); before Attach.
    void UseClient(std::shared_ptr<IBaccaratClient> client);
    // Binds the document's elements, dresses the felt and subscribes once the motion timings
    // resolve; context is all the screen reads outside itself. Logs and stays inert without a root.
    void Attach(Platform::Ui::Element* documentRoot, Client::Framework::GameContext context);
    // Stops the squeeze bed and the clock, unhooks, unsubscribes and lets the client go.
    void Detach();
    void SetReducedMotion(bool on);

    // --- the client's callbacks
    void OnOpen(const BaccaratRound& round);
    void OnLocked(const BaccaratRound& round);
    void OnDrawn(const BaccaratRound& round);
    void OnSettled(const BaccaratRound& round);
    void OnBalance(const std::string& balance);
    void OnTable(const BaccaratTable& table);

    // --- the player's actions
    void SelectChip(const Platform::Decimal& value);
    void PlaceChip(BaccaratBet bet);
    void UndoLast();
    void ClearStaged();
    void RequestConfirm();
    void OpenRoundProof();

    // --- redraws from the table's state (the clock's timer runs TickCountdown)
    void RenderAll();
    void RenderSpots();
    void RenderDock();
    void RenderStatus();
    void RenderPulse();
    void RenderGuestAction();
    void TickCountdown();

    // --- texts
    // The player text of a failed confirmation: the server's message when it has one.
    [[nodiscard]] static std::string Describe(std::string_view code, std::string_view message);
    [[nodiscard]] static std::string ChipFace(const Platform::Decimal& value);
    // "—" for none.
    [[nodiscard]] static std::string Total(const std::optional<int32_t>& value);

    // --- what the table holds now (tests and captures read it)
    [[nodiscard]] BaccaratRoundState State() const { return _round.State; }
    [[nodiscard]] const BaccaratRound& Round() const { return _round; }
    [[nodiscard]] Platform::Decimal Staged(BaccaratBet bet) const { return _staged.Amount(bet); }
    [[nodiscard]] Platform::Decimal Placed(BaccaratBet bet) const { return _placed.Amount(bet); }
    [[nodiscard]] int StagedChipCount(BaccaratBet bet) const;
    [[nodiscard]] std::size_t HistoryCount() const { return _history.size(); }
    [[nodiscard]] const Platform::Decimal& SelectedChip() const { return _chip; }
    [[nodiscard]] bool Busy() const { return _busy; }
    [[nodiscard]] bool Revealing() const { return _flow.RevealRunning(); }
    [[nodiscard]] bool HoldsSettlement() const { return _queuedSettlement.has_value(); }
    [[nodiscard]] bool GhostShown() const { return _ghostShown; }
    [[nodiscard]] float CardWidth() const { return _cardWidth; }
    [[nodiscard]] Platform::Decimal MinStake() const;
    [[nodiscard]] Platform::Decimal MaxStake() const;
    [[nodiscard]] Platform::Ui::Element* ScreenRoot() const { return _root; }
    [[nodiscard]] bool Subscribed() const { return _subscribed; }

private:
    struct Spot
    {
        Platform::Ui::Button* Button = nullptr;
        Platform::Ui::Element* Badge = nullptr;
        Platform::Ui::Label* BadgeValue = nullptr;
        Table::ChipStackElement* Stack = nullptr;
    };

    // --- set-up (BaccaratScreen.cpp)
    void Bind();
    void DressTable();
    void StartClient();

    // --- betting side (BaccaratScreen.cpp)
    void SetBalance(const Platform::Decimal& value);
    void SetCredits(const Platform::Decimal& credits);
    void SetBusy(bool busy);
    void ShowError(const std::string& message);
    void ClearError();
    void SetStatus(std::string_view text, std::string_view modifier = {});
    void OnBetsAnswered(const std::vector<BaccaratSelection>& sent, const BaccaratBetAck& ack);
    [[nodiscard]] Platform::Ui::Vec2 RailChipPoint() const;
    [[nodiscard]] std::string AmountText(const Platform::Decimal& value) const;

    // --- the deal and the result (BaccaratScreenDeal.cpp)
    void FetchDemoSettlement(const std::string& roundId);
    void BeginSqueeze(const BaccaratRound& round);
    void AddSlot(Platform::Ui::Element* row, std::vector<std::shared_ptr<Table::PlayingCardElement>>& list);
    void TurnAt(const std::shared_ptr<Table::PlayingCardElement>& card, const Table::Card& value,
                int64_t delayMs);
    void TurnLast(const std::vector<std::shared_ptr<Table::PlayingCardElement>>& list,
                  const Table::Card& value, bool decisive);
    void Step(int64_t delayMs, std::function<void()> action);
    void At(int64_t delayMs, std::function<void()> action);
    void BeginSqueezeOn(bool playerSide);
    void EndSqueeze();
    void FinishSqueeze();
    void ShowTwoCardTotals(const BaccaratRound& round);
    void ShowFinalTotals(const BaccaratRound& round);
    void SetTotal(Platform::Ui::Element* badge, Platform::Ui::Label* label, const std::string& text,
                  std::string_view modifier = {});
    void MarkWinner(const BaccaratRound& round);
    void ApplySettlement(const BaccaratRound& round);
    void BuildSettlementRows(const BaccaratRound& round);
    void ShowVerdict(std::string_view glyph, std::string_view label, std::string_view modifier);
    void RenderRoad();
    void RenderRoadCounts();
    void ClearTable(bool keepAsGhost = false);
    void ShowGhostMark(bool on);
    void PaintGhostFromOutcome(const Net::JsonValue& outcome);
    void FitCards();
    void SizeCards(Platform::Ui::Element* row);
    void ApplyOverlap(const std::vector<std::shared_ptr<Table::PlayingCardElement>>& list);
    void FitPrinted();
    void SetFocus(int focus);

    std::shared_ptr<IBaccaratClient> _client;
    Client::Framework::GameContext _context;
    // The figures, the reveal's hold on the balance and the step times, as every card table has them.
    RoundCards::RoundTableFlow _flow;

    BaccaratRound _round;
    BaccaratTable _table;
    BaccaratStakes _staged;
    BaccaratStakes _placed;
    std::vector<Placement> _history;
    Platform::Decimal _chip{kFirstChip};
    bool _busy = false;
    int64_t _windowMs = 1;
    bool _subscribed = false;

    // The deal: the cards dealt this coup, the round whose steps may run and the deal's own
    // generation (a second deal of the same round cancels the first one's steps).
    std::vector<std::shared_ptr<Table::PlayingCardElement>> _playerCards;
    std::vector<std::shared_ptr<Table::PlayingCardElement>> _bankerCards;
    std::string _revealRound;
    // The round of the last hand the table showed, whose proof the verify button opens.
    std::string _lastResultRound;
    // The round whose demo settlement has come (a read at the draw may find it unsettled).
    std::string _demoSettledRound;
    uint64_t _dealGeneration = 0;
    std::optional<BaccaratRound> _queuedSettlement;
    bool _ghostShown = false;
    float _cardWidth = 0;

    std::map<BaccaratBet, Spot> _spots;
    std::vector<std::pair<Platform::Ui::Button*, Platform::Decimal>> _chips;
    std::vector<Platform::Subscription> _uiHooks;
    std::optional<Platform::Ui::ScheduledItem> _clock;

    std::shared_ptr<Client::Feel::MotionTokens> _motion;
    std::unique_ptr<Client::Feel::CelebrationLadder> _ladder;
    std::unique_ptr<Table::StyleMetrics> _metrics;
    Table::FeltArtElement* _feltArt = nullptr;
    Table::TableShoeElement* _shoe = nullptr;
    Table::SeatSpotElement* _playerSpot = nullptr;
    Table::SeatSpotElement* _bankerSpot = nullptr;
    std::shared_ptr<Client::Feel::GlowLayer> _playerGlow;
    std::shared_ptr<Client::Feel::GlowLayer> _bankerGlow;

    // Bound elements (any may be missing).
    Platform::Ui::Element* _documentRoot = nullptr;
    Platform::Ui::Element* _root = nullptr;
    Platform::Ui::Element* _stage = nullptr;
    Platform::Ui::Element* _seatPlayer = nullptr;
    Platform::Ui::Element* _seatBanker = nullptr;
    Platform::Ui::Element* _playerHand = nullptr;
    Platform::Ui::Element* _bankerHand = nullptr;
    Platform::Ui::Element* _playerTotal = nullptr;
    Platform::Ui::Element* _bankerTotal = nullptr;
    Platform::Ui::Label* _playerTotalValue = nullptr;
    Platform::Ui::Label* _bankerTotalValue = nullptr;
    Platform::Ui::Element* _playerNatural = nullptr;
    Platform::Ui::Element* _bankerNatural = nullptr;
    Platform::Ui::Element* _verdict = nullptr;
    Platform::Ui::Label* _verdictGlyph = nullptr;
    Platform::Ui::Label* _verdictLabel = nullptr;
    Platform::Ui::Element* _settlements = nullptr;
    Platform::Ui::Element* _road = nullptr;
    Platform::Ui::Label* _roadCounts = nullptr;
    Platform::Ui::Element* _contextPanel = nullptr;
    Platform::Ui::Button* _contextToggle = nullptr;
    Platform::Ui::Element* _countdownFill = nullptr;
    Platform::Ui::Label* _countdownLabel = nullptr;
    Platform::Ui::Element* _dock = nullptr;
    Platform::Ui::Button* _confirm = nullptr;
    Platform::Ui::Label* _confirmLabel = nullptr;
    Platform::Ui::Label* _confirmValue = nullptr;
    Platform::Ui::Button* _undo = nullptr;
    Platform::Ui::Button* _clear = nullptr;
    Platform::Ui::Label* _error = nullptr;
    Platform::Ui::Label* _status = nullptr;
    Platform::Ui::Label* _balanceLabel = nullptr;
    Platform::Ui::Element* _lastHand = nullptr;
    Platform::Ui::Label* _pulseCount = nullptr;
    Platform::Ui::Label* _pulseLast = nullptr;
    Platform::Ui::Button* _guest = nullptr;
    Platform::Ui::Label* _guestLabel = nullptr;
    Platform::Ui::Label* _printed = nullptr;
    Platform::Ui::Element* _rail = nullptr;

    // Last, so every deferred step and bound answer ends before anything it reads goes.
    Platform::Lifetime _life;
};

// The table's component on a game layer, as every card table has it.
using BaccaratScreenComponent = RoundCards::RoundTableComponent<BaccaratScreen>;

} // namespace Casino::Games::Baccarat
