#pragma once

#include "GameKit/Framework/GameContext.h"
#include "GameKit/RoundCards/ResultBanner.h"
#include "GameKit/RoundCards/RoundTableComponent.h"
#include "GameKit/RoundCards/RoundTableFlow.h"
#include "GameKit/RoundCards/StakeRail.h"
#include "GameKit/VirtualSports/MarketCell.h"
#include "GameKit/VirtualSports/MarketTabs.h"
#include "Games/VirtualCricket/IVirtualCricketFeed.h"
#include "Games/VirtualCricket/VcBoard.h"
#include "Games/VirtualCricket/VcOutcome.h"
#include "Games/VirtualCricket/VcPrices.h"
#include "Json/JsonValue.h"
#include "Models/Money.h"
#include "Models/RoundEvents.h"
#include "Models/RoundPhase.h"
#include "Models/RoundViews.h"
#include "Platform/Async/Event.h"
#include "Platform/Async/Lifetime.h"

#include <cstdint>
#include <deque>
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
namespace Casino::Net {
class ApiClient;
class SocketClient;
} // namespace Casino::Net

namespace Casino::Games::VirtualCricket {

class VcGroundElement;

// The virtual cricket screen over its layout document: one over a side between the card's two
// teams, five markets on a tabbed board, a stake rail and the call to action, the bet line, the
// pre-match card, the scoreboard with its ball boxes and the ground replaying the sealed match
// ball by ball. The server decides and settles every match; the screen shows it. Feed events,
// taps and a 100 ms tick drive it. Main thread.
//
// The screen's work is split by file: VirtualCricketScreen.cpp binds the layout and builds the
// board, the pre-match card, the call to action and the prices; VirtualCricketScreenBets.cpp the
// bet checks, the answers, the bet line and the error line; VirtualCricketScreenFlow.cpp the
// feed's life and the round flow with the paced replay; VirtualCricketScreenResults.cpp the
// settlement, history, trends, balance, room count and fairness.
class VirtualCricketScreen
{
public:
    static constexpr std::string_view kSlug = "virtual_cricket";
    static constexpr std::string_view kRootName = "vc-root";
    static constexpr std::string_view kDocumentPath = "VirtualCricket/VirtualCricketScreen";
    static constexpr std::string_view kPrefix = "vc";

    static constexpr int StakeStep = 10;
    static constexpr int DefaultStake = 100;
    static constexpr int64_t TickMs = 100;
    static constexpr std::size_t TrendWindow = 7;
    static constexpr int CellsInView = 3;
    static constexpr std::string_view GlossBound = "is-glossed";
    // The rail's quick stakes.
    static constexpr int kPresets[] = {10, 100, 500};
    // The cricket cells' own marks, dropped with the bet classes when a round opens.
    static constexpr std::string_view kPickedClass = "is-picked";
    static constexpr std::string_view kHighlitClass = "is-highlit";
    static constexpr float kPickVolume = 0.2f;
    static constexpr float kPlaceVolume = 1.0f;

    // A feed made for the screen (tests); none: a live feed over the context's clients.
    using FeedFactory = std::function<std::shared_ptr<IVirtualCricketFeed>()>;

    // Registers the screen's component for "virtual_cricket" with the game-layer registry (Boot, once).
    static void Install();

    explicit VirtualCricketScreen(FeedFactory feedFactory = {});
    ~VirtualCricketScreen();
    VirtualCricketScreen(const VirtualCricketScreen&) = delete;
    VirtualCricketScreen& operator=(const VirtualCricketScreen&) = delete;

    // Binds the document's elements under documentRoot, builds the ball boxes, the pre-match card
    // and the board, and starts the feed once the motion timings resolve. Logs and stays inert
    // for a null root.
    void Attach(Platform::Ui::Element* documentRoot, Client::Framework::GameContext context);
    // The screen stops: the tick, the warm-up, the feed's handlers and room. Nothing under way (an
    // answer, a price list, a replay step, the error clearing) reaches the screen afterwards.
    void Detach();
    // The live feed over these clients, used when the feed starts (before it, or not at all).
    void UseLiveTransport(std::shared_ptr<Net::ApiClient> api, std::shared_ptr<Net::SocketClient> socket);

    // --- what the screen shows, for its host and its tests
    [[nodiscard]] Models::RoundPhase Phase() const { return _phase; }
    [[nodiscard]] int64_t RoundId() const { return _roundId; }
    [[nodiscard]] const Models::Money& RoundTotal() const { return _roundTotal; }
    [[nodiscard]] Models::Money Stake() const;
    [[nodiscard]] const std::optional<std::string>& Picked() const { return _picked; }
    [[nodiscard]] int OpenMarket() const { return _openMarket; }
    [[nodiscard]] bool RevealRunning() const { return _revealRunning; }
    [[nodiscard]] Models::Money CurrentStakeOn(std::string_view key) const;
    // The smallest stake now: the server's while it sent one, else the card's 10.
    [[nodiscard]] Models::Money MinStakeNow() const;
    // An amount as the screen writes money: two decimals grouped by the current culture, with the
    // currency's symbol outside demo play.
    [[nodiscard]] std::string Amount(const Models::Money& amount) const;

    // The step times, from the motion timings (1 ms each until they resolve).
    [[nodiscard]] int64_t FastMs() const;
    [[nodiscard]] int64_t NormalMs() const;
    [[nodiscard]] int64_t SlowMs() const;

private:
    // Start-up and the board (VirtualCricketScreen.cpp).
    void Bind();
    void BindMarketTabs();
    void BuildPreMatch();
    void BuildBoard();
    void GlossTheScreen();
    void Pick(VirtualSports::MarketCell* cell, bool feedback);
    void PickFirstIn(VcMarket market);
    void ShowGroup(int index);
    void FocusSelection(VcMarket market, const std::string& key);
    void RenderCta();
    void FitCells();
    void AdoptPrices(VcPrices::PriceMap published);
    void ApplyPrice(VirtualSports::MarketCell& cell);
    void ToggleContext();
    [[nodiscard]] VirtualSports::MarketCell* CellOf(std::string_view key);

    // Bets (VirtualCricketScreenBets.cpp).
    void OnPlacePressed();
    void PlaceOn(VirtualSports::MarketCell& cell);
    void OnAck(const std::string& key, const Models::Money& stake, int64_t roundAtSend, const VcBetAck& ack);
    void RenderBetline();
    void SyncSlip();
    void ShowError(const std::string& message);
    void ClearError();
    void SyncErrorLine();

    // The feed's life and the round flow (VirtualCricketScreenFlow.cpp).
    void StartFeed();
    bool ResolveFeed();
    void Tick();
    [[nodiscard]] bool AdoptRound(int64_t roundId);
    void ShowRound(int64_t roundId);
    void AdoptLimits(const std::optional<Models::Money>& min, const std::optional<Models::Money>& max);
    void OnRoundOpened(const Models::RoundOpenEvent& e);
    void OnRoundLocked(const Models::RoundLockedEvent& e);
    void EnterOpen(const Models::Deadline& locksIn);
    void EnterLocked(const Models::Deadline& drawsIn);
    void SetPhase(Models::RoundPhase phase, const Models::Deadline& deadline);
    void SetBalance(const Models::Money& balance);
    // FIXME: declared for the round flow still to come (VirtualCricketScreenFlow.cpp); none is
    // defined or called yet.
    void BuildBallBoxes();
    void BuildBallRow(Platform::Ui::Element* row, std::string_view side);
    void ResetScoreboard();
    void SetSealed(const std::string& text);
    void ShowPreMatch(bool on);
    void OnRoundDrawn(const Models::RoundDrawnEvent& e);
    void OnResynced(const Models::SubscribeAck& ack);
    void ShowBall(std::string_view side, std::size_t index, const VcDelivery& ball, const VcInnings& innings);
    void FinishReveal();
    void PaintFinalCard(const VcOutcome& outcome);
    void ShowScorecardImmediately(const VcOutcome& outcome);
    void OnGroundStep();

    // FIXME: declared for the results still to come (VirtualCricketScreenResults.cpp); none is
    // defined or called yet.
    void OnRoundSettled(const Models::RoundSettledEvent& e);
    void OnRoundPubliclySettled(const Models::RoundSettledEvent& e);
    void AdoptSettlement(const Models::RoundSettledEvent& settlement);
    void PresentSettlement(const Models::RoundSettledEvent& settlement);
    [[nodiscard]] static std::optional<std::string> KeyOf(const Net::JsonValue& selection);
    void PushHistory(const VcOutcome& outcome, int64_t roundId);
    void RenderTrends();
    void RenderSocial();
    void OnBetPlaced(const Models::RoundBetEvent& e);
    void BlankBalance();
    void OnBalanceChanged(const Models::BalanceChangedEvent& e);
    void OpenFairness(int64_t roundId);

    FeedFactory _feedFactory;
    Client::Framework::GameContext _context;
    std::shared_ptr<Net::ApiClient> _liveApi;
    std::shared_ptr<Net::SocketClient> _liveSocket;
    std::shared_ptr<IVirtualCricketFeed> _feed;
    std::vector<Platform::Subscription> _feedHooks;
    std::vector<Platform::Subscription> _uiHooks;
    // The bet line's rows' taps, dropped as the rows are rebuilt.
    std::vector<Platform::Subscription> _slipHooks;
    bool _feedStarted = false;
    // Set by Detach: a late answer finds it and does nothing.
    bool _stopped = false;

    // The board.
    std::map<std::string, std::unique_ptr<VirtualSports::MarketCell>, std::less<>> _cells;
    // The cells in the order they were made (the card's).
    std::vector<VirtualSports::MarketCell*> _cellOrder;
    std::optional<std::string> _picked;
    VcPrices::PriceMap _prices;
    std::unique_ptr<VirtualSports::MarketTabs> _marketTabs;
    // The groups in binding order, index = VcMarket while the layout has all five pairs.
    std::vector<Platform::Ui::Element*> _groups;
    std::vector<VcMarket> _groupMarkets;
    int _openMarket = -1;

    // This round's accepted bets.
    std::map<std::string, Models::Money, std::less<>> _staked;
    std::vector<std::string> _stakedOrder;
    Models::Money _roundTotal;
    std::map<std::string, Models::SettledBet, std::less<>> _settled;

    // The round shown. The deadline itself, the balance figure (unknown until one arrives) and the
    // error line's one clearing live in _flow.
    Models::RoundPhase _phase = Models::RoundPhase::Unknown;
    int64_t _roundId = 0;
    int64_t _deadlineSpanMs = 0;
    bool _creditsBound = false;
    Models::Money _serverMin;
    Models::Money _serverMax;
    int64_t _betCount = -1;

    // The replay and what waits for it (round flow and results).
    VcOutcome _outcome;
    bool _revealRunning = false;
    std::optional<Models::RoundSettledEvent> _heldSettlement;
    int64_t _settleSpanMs = 0;
    int64_t _groundHoldMs = 0;
    std::deque<VcOutcome> _recent;
    std::deque<int64_t> _recentRounds;

    // Made at Attach and let go at Detach, so their deferred steps end there.
    std::unique_ptr<RoundCards::RoundTableFlow> _flow;
    std::unique_ptr<RoundCards::ResultBanner> _banner;
    std::unique_ptr<RoundCards::StakeRail> _rail;
    std::shared_ptr<Client::Feel::MotionTokens> _motion;
    std::unique_ptr<Client::Feel::CelebrationLadder> _ladder;
    VcGroundElement* _ground = nullptr;

    Platform::Ui::Element* _root = nullptr;
    Platform::Ui::Element* _history = nullptr;
    Platform::Ui::Element* _historyEmpty = nullptr;
    Platform::Ui::ScrollView* _historyScroll = nullptr;
    Platform::Ui::Element* _phaseBar = nullptr;
    Platform::Ui::Label* _phaseLabel = nullptr;
    Platform::Ui::Label* _phaseClock = nullptr;
    Platform::Ui::Element* _board = nullptr;
    Platform::Ui::ScrollView* _boardScroll = nullptr;
    Platform::Ui::Element* _stage = nullptr;
    Platform::Ui::Element* _ballsA = nullptr;
    Platform::Ui::Element* _ballsB = nullptr;
    Platform::Ui::Element* _inningsA = nullptr;
    Platform::Ui::Element* _inningsB = nullptr;
    Platform::Ui::Label* _teamAName = nullptr;
    Platform::Ui::Label* _teamBName = nullptr;
    Platform::Ui::Label* _teamAScore = nullptr;
    Platform::Ui::Label* _teamBScore = nullptr;
    Platform::Ui::Label* _teamAWkts = nullptr;
    Platform::Ui::Label* _teamBWkts = nullptr;
    Platform::Ui::Label* _verdict = nullptr;
    Platform::Ui::Label* _sealedLine = nullptr;
    Platform::Ui::Label* _resumeLine = nullptr;
    Platform::Ui::Button* _resumeFair = nullptr;
    Platform::Ui::Element* _prematch = nullptr;
    Platform::Ui::Label* _prematchNote = nullptr;
    Platform::Ui::Element* _weightBar = nullptr;
    Platform::Ui::Element* _weightKeys = nullptr;
    Platform::Ui::Element* _methodBar = nullptr;
    Platform::Ui::Element* _facts = nullptr;
    Platform::Ui::Element* _slip = nullptr;
    Platform::Ui::Element* _slipRows = nullptr;
    Platform::Ui::Label* _betlineTotal = nullptr;
    Platform::Ui::Label* _betlineError = nullptr;
    Platform::Ui::Button* _place = nullptr;
    Platform::Ui::Label* _ctaLabel = nullptr;
    Platform::Ui::Label* _ctaAmount = nullptr;
    Platform::Ui::Label* _balanceAmount = nullptr;
    Platform::Ui::Element* _contextPanel = nullptr;
    Platform::Ui::Button* _contextToggle = nullptr;
    Platform::Ui::ScrollView* _contextScroll = nullptr;
    Platform::Ui::Label* _social = nullptr;
    Platform::Ui::Label* _trendOverLabel = nullptr;
    Platform::Ui::Label* _trendOver = nullptr;
    Platform::Ui::Label* _trendSix = nullptr;
    Platform::Ui::Label* _trendWkts = nullptr;
    // Last, so nothing handed out outlives what it reads.
    Platform::Lifetime _life;
};

// The screen's component on a game layer.
using VirtualCricketScreenComponent = RoundCards::RoundTableComponent<VirtualCricketScreen>;

} // namespace Casino::Games::VirtualCricket
