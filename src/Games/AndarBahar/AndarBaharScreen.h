#pragma once

#include "GameArt/Table/Card.h"
#include "GameKit/Framework/GameContext.h"
#include "GameKit/RoundCards/RoundPhaseTable.h"
#include "GameKit/RoundCards/RoundTableComponent.h"
#include "GameKit/RoundCards/RoundTableFlow.h"
#include "Games/AndarBahar/AbBoard.h"
#include "Games/AndarBahar/LiveAndarBaharFeed.h"
#include "Models/Deadline.h"
#include "Models/Money.h"
#include "Models/RoundEvents.h"
#include "Models/RoundPhase.h"
#include "Platform/Async/Event.h"
#include "Platform/Async/Lifetime.h"
#include "Platform/Ui/Documents/Scheduler.h"

#include <cmath>
#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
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
class GlowLayer;
class MotionTokens;
} // namespace Casino::Client::Feel
namespace Casino::Client::Fairness {
class FairnessPanel;
}
namespace Casino::Games::RoundCards {
class ResultBanner;
class StakeRail;
} // namespace Casino::Games::RoundCards
namespace Casino::Games::Table {
class FeltArtElement;
class PlayingCardElement;
class SeatSpotElement;
class TableShoeElement;
} // namespace Casino::Games::Table

namespace Casino::Games::AndarBahar {

// The Andar Bahar table over its layout document: round phase and countdown, bets on the eight
// cells with rebet, the joker cut and the deal onto the two piles on a fixed timetable, the count
// cells lighting as the cards fall, the winner on the felt, the settlement on the banner, the
// history rail with its streak and a past round's proof. Driven by feed events, taps and a 100 ms
// tick that only moves the countdown. Holds no payout table. UI thread.
class AndarBaharScreen
{
public:
    static constexpr std::string_view kSlug = LiveAndarBaharFeed::kSlug;
    static constexpr std::string_view kDocumentPath = "AndarBahar/AndarBaharScreen";
    static constexpr int StakeStep = 10;
    static constexpr int DefaultStake = 100;
    static constexpr int64_t TickMs = 100;
    static constexpr std::size_t HistoryDepth = 12;
    static constexpr float LossVolume = 0.45f;
    static constexpr float CardVolume = 0.28f;
    static constexpr float DealBuild = 1.55f;
    static constexpr float SnapVolume = 0.56f;
    static constexpr float WarmFrom = 0.34f;
    static constexpr float HotFrom = 0.67f;
    static constexpr std::string_view ExampleCaption = "EXAMPLE DEAL \u00b7 not a result";
    static constexpr std::string_view GhostCaption = "LAST DEAL";
    static constexpr float CardAspect = 1.4f;
    static constexpr float LargeStepRatio = 1.334f;
    static constexpr float FanMinRatio = 0.34f;
    static constexpr float MinCardRatio = 0.5f;
    static constexpr std::string_view kNoTransportWarning =
        "andar_bahar: no live transport \u2014 AppRoot has not built the session yet.";
    static constexpr std::string_view kNoTransportText = "Not signed in. Sign in to join the table.";

    // A feed made for the screen (tests); none: built over the context's clients once timings resolve.
    using FeedFactory = std::function<std::shared_ptr<IAndarBaharFeed>()>;

    // Registers the table's component for "andar_bahar" with the game-layer registry (Boot, once).
    static void Install();

    explicit AndarBaharScreen(FeedFactory feedFactory = {});
    ~AndarBaharScreen();
    AndarBaharScreen(const AndarBaharScreen&) = delete;
    AndarBaharScreen& operator=(const AndarBaharScreen&) = delete;

    // Binds the document's elements under documentRoot and starts the feed once the motion
    // timings resolve; context is all the screen reads outside itself. Logs and does nothing for
    // a null root.
    void Attach(Platform::Ui::Element* documentRoot, Client::Framework::GameContext context);
    // Stops the tick, lets the feed and its room go.
    void Detach();

    // The fairness panel of a past round (a history chip's tap); nothing for ids below 1.
    void OpenRoundProof(int64_t roundId);
    // The refusal text of a wire error code.
    [[nodiscard]] static std::string Describe(std::string_view code,
                                              const std::optional<std::string>& message);
    // The share of a card count's heat: k / (buckets - 1) for the live bucket k, 0 for none.
    [[nodiscard]] float SetLiveBucket(int32_t cardNumber);

    [[nodiscard]] Models::RoundPhase Phase() const { return _phases.Phase(); }
    [[nodiscard]] int64_t RoundId() const { return _flow.RoundId(); }
    [[nodiscard]] const std::optional<Models::Money>& Balance() const { return _flow.Balance(); }
    [[nodiscard]] const Models::Money& RoundTotal() const { return _roundTotal; }
    [[nodiscard]] Models::Money StakedOn(std::string_view key) const;
    [[nodiscard]] const std::vector<std::pair<std::string, Models::Money>>& LastRoundBets() const
    {
        return _lastRoundBets;
    }
    [[nodiscard]] RoundCards::StakeRail* Rail() const { return _rail.get(); }
    [[nodiscard]] Client::Fairness::FairnessPanel* Fairness() const { return _fairness.get(); }
    [[nodiscard]] Platform::Ui::Element* ScreenRoot() const { return _root; }
    [[nodiscard]] bool DealRunning() const { return _flow.RevealRunning(); }
    [[nodiscard]] bool GhostShown() const { return _ghostShown; }
    [[nodiscard]] bool ExampleShown() const { return _exampleShown; }
    [[nodiscard]] bool FeedStarted() const { return _flow.Feed() != nullptr; }
    [[nodiscard]] std::size_t HistorySize() const { return _recent.size(); }
    // The screen's subscriptions to its own controls and history chips.
    [[nodiscard]] std::size_t ListenerCount() const { return _uiHooks.size() + _historyHooks.size(); }

private:
    // It hooks the feed's events to the handlers below.
    friend class RoundCards::RoundTableFlow;

    struct Cell
    {
        AbBet Bet;
        Platform::Ui::Button* Button = nullptr;
        Platform::Ui::Label* StakeLabel = nullptr;
    };
    struct CountBucket
    {
        CountRange Range;
        Platform::Ui::Button* Button = nullptr;
    };
    struct HistoryEntry
    {
        std::string Winner;
        int64_t RoundId = 0;
    };
    // One pile's elements and its last fan.
    struct Pile
    {
        Platform::Ui::Element* Box = nullptr;
        Platform::Ui::Element* Cards = nullptr;
        Platform::Ui::ScrollView* Scroll = nullptr;
        Platform::Ui::Label* Count = nullptr;
        Table::SeatSpotElement* Spot = nullptr;
        Client::Feel::GlowLayer* Glow = nullptr;
        float Overlap = NAN;
        float Width = NAN;
        std::size_t Fanned = 0;
    };

    // Binding and the feed (AndarBaharScreen.cpp).
    void Bind();
    void BindPile(Pile& pile, std::string_view side);
    void BuildBoard();
    void StartFeed();
    // The table's own beats in the kit's phase table.
    void BindPhases();
    void ClearRound();
    void ChargeJoker();

    // The deal and the felt (AndarBaharDeal.cpp).
    void OnRoundDrawn(const Models::RoundDrawnEvent& e);
    void LandCard(int32_t epoch, int32_t n, const AbCard& card, bool match);
    void FinishDeal(int32_t epoch);
    void NameWinner();
    void EndReveal();
    void ShowDealImmediately();
    void LayWholePile(Pile& pile, const std::vector<AbCard>& cards, bool marksMatch);
    void ResetFelt(bool keepGhost);
    void GhostHost(Pile& pile);
    void EmptyPile(Pile& pile);
    void SweepGhostJoker();
    void SweepGhostRuns();
    void CoolDeal();
    void SetHeat(float heat);
    void SetDealReadout(const std::string& text);
    void PaintExampleDeal();
    void PaintGhostFromOutcome(const Net::JsonValue& json);
    void Fan(Pile& pile);
    void ScrollPileTo(Pile& pile, Platform::Ui::Element* card);
    void Bump(Platform::Ui::Element* element);
    void SetSpots(bool joker);
    [[nodiscard]] std::shared_ptr<Table::PlayingCardElement> BuildCard(const AbCard& card) const;
    [[nodiscard]] static Table::Card ToCard(const AbCard& card);

    // The player's half (AndarBaharScreenPlay.cpp).
    void OnRoundSettled(const Models::RoundSettledEvent& e);
    void OnPublicSettled(const Models::RoundSettledEvent& e);
    void PresentSettlement(const Models::RoundSettledEvent& e);
    void OnCellPressed(const std::string& key);
    bool PlaceStake(const std::string& key, const Models::Money& stake);
    void OnBetAnswered(const std::string& key, const Models::Money& stake, int64_t roundAtSend,
                       const AbBetAck& ack);
    void Rebet();
    void Remember(const std::string& key, const Models::Money& amount);
    void RenderRebet();
    void RenderBetline();
    void RenderSocial();
    void PushHistory(const std::string& winner);
    void RenderStreak();
    void FitRail();
    void FitStakeRow();
    void ToggleContext();
    void OnPeerBet(const AbPeerBet& bet);
    // A push moves the figure unless demo credits are the figure.
    void OnBalanceChanged(const Models::BalanceChangedEvent& e);
    [[nodiscard]] Models::Money MinStakeNow() const;

    FeedFactory _feedFactory;
    Client::Framework::GameContext _context;
    Platform::Lifetime _life;
    // The round, countdown, figures, error line and step times every card table shares. A figure
    // that arrives while the cards are still falling is held: the money moves when the winner is
    // named, not before.
    RoundCards::RoundTableFlow _flow;
    RoundCards::RoundPhaseTable _phases{_flow,
                                        {"ab", "BETS OPEN", "CUTTING THE JOKER", "DEALING", "NEXT ROUND"}};

    std::shared_ptr<Client::Feel::MotionTokens> _motion;
    std::unique_ptr<Client::Feel::CelebrationLadder> _ladder;
    std::unique_ptr<RoundCards::ResultBanner> _banner;
    std::unique_ptr<RoundCards::StakeRail> _rail;
    std::shared_ptr<Client::Fairness::FairnessPanel> _fairness;
    std::vector<Platform::Subscription> _uiHooks;
    // The history chips' presses, newest first, one per chip (empty for a chip without a round):
    // they go with their chips, so a table watched for hours holds HistoryDepth of them.
    std::deque<Platform::Subscription> _historyHooks;

    std::map<std::string, Cell, std::less<>> _cells;
    std::vector<CountBucket> _buckets;
    std::map<std::string, Models::Money, std::less<>> _staked;
    std::vector<HistoryEntry> _recent;
    std::vector<std::pair<std::string, Models::Money>> _lastRoundBets;
    Models::Money _lastRoundTotal;

    Models::Money _roundTotal;
    bool _creditsBound = false;
    AbOutcome _outcome;
    int32_t _dealEpoch = 0;
    bool _ghostShown = false;
    bool _exampleShown = false;
    float _cardStep = NAN;
    int32_t _betCount = 0;
    std::string _lastPublicBet;
    float _currencyWidth = NAN;

    // Bound elements (any may be missing).
    Platform::Ui::Element* _root = nullptr;
    Platform::Ui::Element* _board = nullptr;
    Platform::Ui::Element* _phaseBar = nullptr;
    Platform::Ui::Label* _phaseLabel = nullptr;
    Platform::Ui::Label* _phaseClock = nullptr;
    Platform::Ui::Label* _roundLabel = nullptr;
    Platform::Ui::Label* _balanceLabel = nullptr;
    Platform::Ui::Element* _betline = nullptr;
    Platform::Ui::Label* _betlineTotal = nullptr;
    Platform::Ui::Label* _error = nullptr;
    Platform::Ui::Label* _socialCount = nullptr;
    Platform::Ui::Label* _socialTicker = nullptr;
    Platform::Ui::Button* _rebet = nullptr;
    Platform::Ui::Label* _rebetLabel = nullptr;
    Platform::Ui::Element* _historyRail = nullptr;
    Platform::Ui::Element* _streak = nullptr;
    Platform::Ui::Label* _streakText = nullptr;
    Platform::Ui::Element* _contextPanel = nullptr;
    Platform::Ui::Button* _contextToggle = nullptr;
    Platform::Ui::Element* _stakeRow = nullptr;
    Platform::Ui::Label* _stakeCurrency = nullptr;
    Platform::Ui::Label* _stakeAmount = nullptr;
    Table::PlayingCardElement* _joker = nullptr;
    Table::SeatSpotElement* _jokerSpot = nullptr;
    Table::FeltArtElement* _feltArt = nullptr;
    Table::TableShoeElement* _shoe = nullptr;
    Platform::Ui::Label* _readout = nullptr;
    Pile _andar;
    Pile _bahar;
};

// The table's component on a game layer, as every card table has it.
using AndarBaharScreenComponent = RoundCards::RoundTableComponent<AndarBaharScreen>;

} // namespace Casino::Games::AndarBahar
