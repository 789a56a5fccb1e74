#pragma once

#include "GameArt/Table/Card.h"
#include "GameKit/Framework/GameContext.h"
#include "GameKit/RoundCards/RoundPhaseTable.h"
#include "GameKit/RoundCards/RoundTableComponent.h"
#include "GameKit/RoundCards/RoundTableFlow.h"
#include "Games/DragonTiger/DtBoard.h"
#include "Games/DragonTiger/LiveDragonTigerFeed.h"
#include "Models/Deadline.h"
#include "Models/Money.h"
#include "Models/RoundEvents.h"
#include "Models/RoundPhase.h"
#include "Platform/Async/Event.h"
#include "Platform/Async/Lifetime.h"
#include "Platform/Ui/Documents/Scheduler.h"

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
class ScrollView;
} // namespace Platform::Ui
namespace Casino::Client::Feel {
class CelebrationLadder;
class MotionTokens;
} // namespace Casino::Client::Feel
namespace Casino::Games::RoundCards {
class ResultBanner;
class RoundProofSheet;
class StakeRail;
} // namespace Casino::Games::RoundCards
namespace Casino::Games::Table {
class PlayingCardElement;
class TableShoeElement;
class FeltArtElement;
} // namespace Casino::Games::Table

namespace Casino::Games::DragonTiger {

class DragonTigerRoad;

// The Dragon Tiger table over its layout document: round phase and countdown, bets on the
// nineteen cells, the deal and the turn of the two cards, the verdict on the felt, the player's
// settlement on the banner, the results road and the round proof. Driven by feed events, taps
// and a 100 ms tick that only moves the countdown. Holds no payout table. UI thread.
class DragonTigerScreen
{
public:
    static constexpr std::string_view kSlug = LiveDragonTigerFeed::kSlug;
    static constexpr std::string_view kDocumentPath = "DragonTiger/DragonTigerScreen";
    static constexpr int64_t kTickMs = 100;
    static constexpr float kCardVolume = 0.32f;
    static constexpr float kShoeVolume = 0.22f;
    static constexpr float kLossVolume = 0.45f;
    static constexpr std::string_view kNoTransportWarning =
        "dragon_tiger: no live transport \u2014 AppRoot has not built the session yet.";
    static constexpr std::string_view kNoTransportText = "Cannot reach the table right now.";
    static constexpr std::string_view kWordSeparator = "  \u00b7  ";
    static constexpr std::string_view kDemoSuffix = "DEMO";

    // A feed made for the screen (tests); none: built over the context's clients once timings resolve.
    using FeedFactory = std::function<std::shared_ptr<IDragonTigerFeed>()>;

    // Registers the table's component for "dragon_tiger" with the game-layer registry (Boot, once).
    static void Install();

    explicit DragonTigerScreen(FeedFactory feedFactory = {});
    ~DragonTigerScreen();
    DragonTigerScreen(const DragonTigerScreen&) = delete;
    DragonTigerScreen& operator=(const DragonTigerScreen&) = delete;

    // Binds the document's elements under documentRoot and starts the feed once the motion
    // timings resolve; context is all the screen reads outside itself. Logs and does nothing for
    // a null root.
    void Attach(Platform::Ui::Element* documentRoot, Client::Framework::GameContext context);
    // Stops the tick, lets the feed and its room go.
    void Detach();

    void OpenRoundProof(int64_t roundNumber);
    // The refusal text of a wire error code.
    [[nodiscard]] static std::string Describe(std::string_view code,
                                              const std::optional<std::string>& message);

    [[nodiscard]] Models::RoundPhase Phase() const { return _phases.Phase(); }
    [[nodiscard]] int64_t RoundId() const { return _flow.RoundId(); }
    [[nodiscard]] const std::optional<Models::Money>& Balance() const { return _flow.Balance(); }
    [[nodiscard]] const Models::Money& RoundTotal() const { return _roundTotal; }
    [[nodiscard]] Models::Money StakedOn(const std::string& code) const;
    [[nodiscard]] RoundCards::StakeRail* Rail() const { return _rail.get(); }
    [[nodiscard]] DragonTigerRoad* Road() const { return _roadView.get(); }
    [[nodiscard]] RoundCards::RoundProofSheet* Proof() const { return _proof.get(); }
    [[nodiscard]] Platform::Ui::Element* ScreenRoot() const { return _root; }
    [[nodiscard]] bool RevealRunning() const { return _flow.RevealRunning(); }
    [[nodiscard]] bool FeedStarted() const { return _flow.Feed() != nullptr; }

private:
    // It hooks the feed's events to the handlers below.
    friend class RoundCards::RoundTableFlow;

    struct Cell
    {
        DtBet Bet;
        Platform::Ui::Button* Button = nullptr;
        Platform::Ui::Label* StakeLabel = nullptr;
    };

    // Binding.
    void Bind();
    void BuildBoard();
    void BuildSuitPips();
    void StartFeed();

    // Feed events.
    void OnRoundDrawn(const Models::RoundDrawnEvent& e);
    void OnRoundSettled(const Models::RoundSettledEvent& e);
    void OnPublicSettled(const Models::RoundSettledEvent& e);
    void OnPeerBet(const DtPeerBet& bet);
    void OnBalanceChanged(const Models::BalanceChangedEvent& push);

    // The round-number rules; false drops the event.
    // The table's own beats in the kit's phase table.
    void BindPhases();
    void ClearRound();
    void DealFromShoe();

    // Cards and felt.
    void FlipCard(Table::PlayingCardElement* card, const DtCard& value);
    void FinishReveal();
    void EndReveal();
    void ShowVerdictOnFelt();
    void ShowCardsImmediately();
    void PaintGhostFromOutcome(const Net::JsonValue& json);
    void ResetCards();
    void SweepGhost();
    void ClearVerdict();
    void SetFeltFocus(int focus);
    [[nodiscard]] static Table::Card ToCard(const DtCard& card);

    // Settlement.
    void ShowSettlement(const Models::RoundSettledEvent& e);
    void PresentSettlement(const Models::RoundSettledEvent& e);

    // Bets.
    void OnCellPressed(const std::string& code);
    void OnBetAnswered(const std::string& code, const Models::Money& stake, int64_t roundAtSend,
                       const DtBetAck& ack);
    void ShowCellTotal(Cell& cell);
    void RenderBetline();
    [[nodiscard]] Models::Money MinStakeNow() const;

    // Figures.
    void RenderPulse();
    void RefreshGuest();
    void ShowGroup(std::size_t index);
    void ToggleDrawer();

    FeedFactory _feedFactory;
    Client::Framework::GameContext _context;
    Platform::Lifetime _life;
    // The round, countdown, figures, error line and step times every card table shares. A figure
    // that arrives while the cards turn is held: the money moves with the verdict.
    RoundCards::RoundTableFlow _flow;
    RoundCards::RoundPhaseTable _phases{_flow, {"dt", "BETS OPEN", "DEALING", "RESULT", "NEXT ROUND"}};

    bool _ghostShown = false;
    std::unique_ptr<DragonTigerRoad> _roadView;
    std::unique_ptr<RoundCards::RoundProofSheet> _proof;
    std::shared_ptr<Client::Feel::MotionTokens> _motion;
    std::unique_ptr<Client::Feel::CelebrationLadder> _ladder;
    std::unique_ptr<RoundCards::ResultBanner> _banner;
    std::unique_ptr<RoundCards::StakeRail> _rail;
    std::vector<Platform::Subscription> _uiHooks;

    std::map<std::string, Cell, std::less<>> _cells;
    std::map<std::string, Models::Money, std::less<>> _staked;
    std::vector<Platform::Ui::Button*> _tabs;
    std::vector<Platform::Ui::Element*> _groups;

    Models::Money _roundTotal;
    DtOutcome _outcome;
    int64_t _outcomeRoundId = 0;
    bool _creditsBound = false;
    std::optional<std::string> _playSuffix;
    int32_t _tableBets = 0;
    std::string _lastPeer;

    // Bound elements (any may be missing).
    Platform::Ui::Element* _root = nullptr;
    Platform::Ui::Element* _board = nullptr;
    Platform::Ui::Element* _phaseBar = nullptr;
    Platform::Ui::Label* _phaseLabel = nullptr;
    Platform::Ui::Label* _phaseClock = nullptr;
    Platform::Ui::Label* _pulseCount = nullptr;
    Platform::Ui::Label* _pulseLast = nullptr;
    Platform::Ui::Button* _guest = nullptr;
    Platform::Ui::Element* _seatDragon = nullptr;
    Platform::Ui::Element* _seatTiger = nullptr;
    Platform::Ui::Element* _champDragon = nullptr;
    Platform::Ui::Element* _champTiger = nullptr;
    Platform::Ui::Label* _noteDragon = nullptr;
    Platform::Ui::Label* _noteTiger = nullptr;
    Table::PlayingCardElement* _cardDragon = nullptr;
    Table::PlayingCardElement* _cardTiger = nullptr;
    Table::FeltArtElement* _feltArt = nullptr;
    Table::TableShoeElement* _shoe = nullptr;
    Platform::Ui::Label* _balanceLabel = nullptr;
    Platform::Ui::Label* _betline = nullptr;
    Platform::Ui::Label* _error = nullptr;
    Platform::Ui::Element* _drawer = nullptr;
    Platform::Ui::Button* _drawerToggle = nullptr;
};

// The table's component on a game layer, as every card table has it.
using DragonTigerScreenComponent = RoundCards::RoundTableComponent<DragonTigerScreen>;

} // namespace Casino::Games::DragonTiger
