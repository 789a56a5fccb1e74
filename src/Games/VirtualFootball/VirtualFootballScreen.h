#pragma once

#include "GameKit/Framework/GameContext.h"
#include "GameKit/RoundCards/ResultBanner.h"
#include "GameKit/RoundCards/RoundTableComponent.h"
#include "GameKit/RoundCards/RoundTableFlow.h"
#include "GameKit/RoundCards/StakeRail.h"
#include "GameKit/VirtualSports/MarketCell.h"
#include "GameKit/VirtualSports/MarketTabs.h"
#include "Games/VirtualFootball/IVirtualFootballFeed.h"
#include "Games/VirtualFootball/VfFeedRecords.h"
#include "Games/VirtualFootball/VfOutcome.h"
#include "Games/VirtualFootball/VfPrices.h"
#include "Models/Money.h"
#include "Models/RoundPhase.h"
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

namespace Casino::Games::VirtualFootball {

class VfPitchElement;

// The virtual football screen over its layout document: a coupon of football markets (result,
// total goals, both teams to score, correct score) in tabs, where a tap on a price places the
// rail's stake at once; the pitch that replays the drawn match with its goal timeline; the recent
// results, the room's bet count and each match's fairness. The server decides every match; the
// screen shows what it drew and settled. Feed events, taps and a 100 ms tick drive it. Main
// thread.
class VirtualFootballScreen
{
public:
    static constexpr std::string_view kSlug = "virtual_football";
    static constexpr std::string_view kRootName = "vf-root";
    static constexpr std::string_view kDocumentPath = "VirtualFootball/VirtualFootballScreen";
    static constexpr std::string_view kPrefix = "vf";
    static constexpr std::string_view kRowClass = "vf__row";

    static constexpr int64_t TickMs = 100;
    static constexpr std::size_t HistoryMax = 7;
    static constexpr int ScoresPerRow = 4;
    static constexpr int StakeStep = 10;
    static constexpr int DefaultStake = 100;
    static constexpr std::string_view GlossBound = "is-glossed";

    // A feed made for the screen (tests); none: a live feed over the context's clients.
    using FeedFactory = std::function<std::shared_ptr<IVirtualFootballFeed>()>;

    // Registers the screen's component for "virtual_football" with the game-layer registry.
    static void Install();

    explicit VirtualFootballScreen(FeedFactory feedFactory = {});
    ~VirtualFootballScreen();
    VirtualFootballScreen(const VirtualFootballScreen&) = delete;
    VirtualFootballScreen& operator=(const VirtualFootballScreen&) = delete;

    // Binds the document's elements under documentRoot, builds the coupon and starts the round
    // flow once the motion timings resolve. Logs and stays inert for a null root.
    void Attach(Platform::Ui::Element* documentRoot, Client::Framework::GameContext context);
    // The screen stops: the tick, the feed's handlers and room. Nothing under way (an answer, a
    // price read, a reveal step, the error clearing) reaches the screen afterwards.
    void Detach();

    // --- what the screen shows, for its host and its tests
    [[nodiscard]] Models::RoundPhase Phase() const { return _phase; }
    [[nodiscard]] int64_t RoundId() const { return _roundId; }
    [[nodiscard]] const Models::Money& RoundTotal() const { return _roundTotal; }
    [[nodiscard]] Models::Money CurrentStakeOn(std::string_view key) const;
    [[nodiscard]] Models::Money MinStakeNow() const;
    [[nodiscard]] Models::Money Stake() const;
    [[nodiscard]] bool IsBoardExpanded() const;
    [[nodiscard]] int OpenMarket() const;
    [[nodiscard]] std::size_t CellCount() const { return _cells.size(); }
    [[nodiscard]] std::string Describe(std::string_view code) const;
    // The published prices replace the last ones whole and land on every cell.
    void AdoptPrices(const VfPrices::PriceMap& published);

private:
    // Start-up, binding, the board, tabs, prices and gloss (VirtualFootballScreen.cpp).
    void Bind();
    void BuildBoard();
    void BuildRowGroup(std::string_view groupName, std::string_view key, int perRow);
    void BuildScoreGroup(std::string_view groupName);
    std::shared_ptr<Platform::Ui::Button> MakeCell(const VfBet& bet);
    static std::shared_ptr<Platform::Ui::Element> DetachNote(Platform::Ui::Element* host);
    void LayGroup(Platform::Ui::Element* group, std::string_view key, int perRow);
    void BindMarketTab(std::string_view tabName, std::string_view groupName);
    void ShowGroup(int index);
    void TapMarket(int index);
    void SetBoardExpanded(bool on);
    void GlossTheDock();
    void Gloss(Platform::Ui::Element* element);
    void ApplyPrice(VirtualSports::MarketCell& cell);
    void ToggleContext();
    void SetReducedMotion(bool on);
    [[nodiscard]] int64_t FastMs() const;
    [[nodiscard]] int64_t NormalMs() const;
    [[nodiscard]] int64_t SlowMs() const;

    // The round flow: the feed's life, phases, reveal, settlement, history and fairness.
    // FIXME: the full flow (phase words, the goal reveal, full time, settlement, history, the
    // proof line and fairness) is still to come; Begin wires the round records the bets need.
    void Begin();
    bool ResolveFeed();
    void WireFeed();
    void DetachFeed();
    void OnOpened(const Rounds::RoundOpened& e);
    void OnLocked(const Rounds::RoundLocked& e);
    void SetPhase(Models::RoundPhase phase);

    // Bets (VirtualFootballScreenBets.cpp).
    void OnCellPressed(VirtualSports::MarketCell& cell);
    void OnAck(const std::string& key, int64_t roundAtSend, const Models::Money& sent,
               const Rounds::BetAck& ack);
    void AdoptLimits(const std::optional<std::string>& min, const std::optional<std::string>& max);
    void ShowError(const std::string& message);
    void ClearError();
    void RenderBetline();
    void SyncBetlineRow();
    void SetBalance(const Models::Money& value);
    void OnBalanceMoved(const Rounds::BalanceChanged& e);
    [[nodiscard]] std::string Amount(const Models::Money& amount) const;

    FeedFactory _feedFactory;
    Client::Framework::GameContext _context;
    std::shared_ptr<IVirtualFootballFeed> _feed;
    std::vector<Platform::Subscription> _feedHooks;
    std::vector<Platform::Subscription> _uiHooks;
    bool _wired = false;
    // Set by Detach: a late answer finds it and does nothing.
    bool _stopped = false;

    // The board and betting.
    VfPrices::PriceMap _prices;
    std::map<std::string, std::unique_ptr<VirtualSports::MarketCell>, std::less<>> _cells;
    std::unique_ptr<VirtualSports::MarketTabs> _tabs;
    std::map<std::string, Models::Money, std::less<>> _staked;
    Models::Money _roundTotal;
    Models::Money _serverMin;
    Models::Money _serverMax;
    bool _creditsBound = false;

    // The round flow (its handlers fill these in).
    Models::RoundPhase _phase = Models::RoundPhase::Unknown;
    int64_t _roundId = 0;
    int32_t _betCount = 0;
    VfOutcome _outcome;
    bool _revealRunning = false;
    int64_t _revealGen = 0;
    std::optional<Rounds::MyRoundResult> _heldResult;
    // The recent results, newest first, at most HistoryMax.
    struct HistoryEntry
    {
        int64_t RoundId = 0;
        VfOutcome Outcome;
    };
    std::deque<HistoryEntry> _form;
    // FIXME: one small record per match, never pruned.
    std::map<int64_t, VfFairness> _fairness;

    // Made at Attach and let go at Detach, so their deferred steps end there.
    std::unique_ptr<RoundCards::RoundTableFlow> _flow;
    std::unique_ptr<RoundCards::ResultBanner> _banner;
    std::unique_ptr<RoundCards::StakeRail> _rail;
    std::shared_ptr<Client::Feel::MotionTokens> _motion;
    std::unique_ptr<Client::Feel::CelebrationLadder> _ladder;

    Platform::Ui::Element* _root = nullptr;
    VfPitchElement* _pitch = nullptr;
    Platform::Ui::Element* _history = nullptr;
    Platform::Ui::Element* _phaseBar = nullptr;
    Platform::Ui::Element* _board = nullptr;
    Platform::Ui::Element* _stage = nullptr;
    Platform::Ui::Element* _timeline = nullptr;
    Platform::Ui::Element* _contextPanel = nullptr;
    Platform::Ui::Element* _contextToggle = nullptr;
    Platform::Ui::Label* _phaseLabel = nullptr;
    Platform::Ui::Label* _phaseClock = nullptr;
    Platform::Ui::Label* _balanceAmount = nullptr;
    Platform::Ui::Label* _betlineTotal = nullptr;
    Platform::Ui::Label* _betlineError = nullptr;
    Platform::Ui::Label* _teamAName = nullptr;
    Platform::Ui::Label* _teamBName = nullptr;
    Platform::Ui::Label* _teamAScore = nullptr;
    Platform::Ui::Label* _teamBScore = nullptr;
    Platform::Ui::Label* _verdict = nullptr;
    Platform::Ui::Label* _sealedLine = nullptr;
    Platform::Ui::Label* _fixtureId = nullptr;
    Platform::Ui::Label* _proofLine = nullptr;
    Platform::Ui::Label* _readGoals = nullptr;
    Platform::Ui::Label* _readBtts = nullptr;
    Platform::Ui::Label* _readDraws = nullptr;
    Platform::Ui::ScrollView* _boardScroll = nullptr;
    Platform::Ui::Button* _resultVerify = nullptr;
    // Last, so nothing handed out outlives what it reads.
    Platform::Lifetime _life;
};

// The screen's component on a game layer.
using VirtualFootballScreenComponent = RoundCards::RoundTableComponent<VirtualFootballScreen>;

} // namespace Casino::Games::VirtualFootball
