#pragma once

#include "GameKit/Framework/GameContext.h"
#include "GameKit/RoundCards/ResultBanner.h"
#include "GameKit/RoundCards/RoundTableComponent.h"
#include "GameKit/RoundCards/RoundTableFlow.h"
#include "GameKit/RoundCards/StakeRail.h"
#include "GameKit/Rounds/RoundClock.h"
#include "GameKit/VirtualSports/MarketCell.h"
#include "GameKit/VirtualSports/MarketTabs.h"
#include "GameKit/VirtualSports/SportPrices.h"
#include "Games/VirtualKabaddi/IVirtualKabaddiFeed.h"
#include "Games/VirtualKabaddi/VkFeedRecords.h"
#include "Games/VirtualKabaddi/VkOutcome.h"
#include "Games/VirtualKabaddi/VkSlipRow.h"
#include "Models/RoundPhase.h"
#include "Platform/Async/Event.h"
#include "Platform/Async/Lifetime.h"
#include "Platform/Core/Decimal.h"

#include <array>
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

namespace Casino::Games::VirtualKabaddi {

// The virtual kabaddi screen over its layout document: the raid law, the five market groups
// behind their tabs, a tap that picks a price, the stake rail and the call to action that sends
// the pick at the rail's stake (once per press, so a pick can be backed again), the checks, the
// slip (one row per selection, newest on top), the stake and error lines and the balance; the
// round's phase and countdown, the sealed duel and its raid-by-raid replay on the mat and the
// scoreboard, the settlement, recent duels and trends. The server draws and settles every duel.
// Feed events, taps and a 100 ms tick drive it. Main thread.
class VkMatElement;

class VirtualKabaddiScreen
{
public:
    static constexpr std::string_view kSlug = "virtual_kabaddi";
    static constexpr std::string_view kRootName = "vk-root";
    static constexpr std::string_view kDocumentPath = "VirtualKabaddi/VirtualKabaddiScreen";
    static constexpr std::string_view kPrefix = "vk";

    static constexpr int StakeStep = RoundCards::StakeRail::kStakeStep;
    static constexpr int DefaultStake = RoundCards::StakeRail::kDefaultStake;
    static constexpr int MinStake = RoundCards::StakeRail::kMinStake;
    static constexpr int64_t TickMs = 100;
    static constexpr std::size_t HistoryMax = 7;
    static constexpr int RevealBudgetBeats = 5;
    static constexpr std::string_view GlossBound = "is-glossed";
    static constexpr float PickVolume = 0.35f;
    static constexpr float BetVolume = 1.0f;
    static constexpr float WarmupVolume = 0.12f;
    static constexpr float BigRaidVolume = 0.75f;
    static constexpr float PlainRaidVolume = 0.45f;

    // A market group of the board: its element, its key in the catalogue, its cells per row. Its
    // place in Groups is its fixed index (the slip's rows show their group by it).
    struct GroupDef
    {
        std::string_view Tab;
        std::string_view Group;
        std::string_view Key;
        int PerRow = 1;
    };
    static constexpr std::array<GroupDef, 5> Groups{{{"tab-winner", "group-winner", "winner", 2},
                                                     {"tab-margin", "group-margin", "margin", 3},
                                                     {"tab-raids", "group-raids", "raids", 2},
                                                     {"tab-first", "group-first", "first", 3},
                                                     {"tab-super", "group-super", "super", 2}}};

    // A feed made for the screen (tests); none: a live feed over the context's clients.
    using FeedFactory = std::function<std::shared_ptr<IVirtualKabaddiFeed>()>;

    // Registers the screen's component for "virtual_kabaddi" with the game-layer registry.
    static void Install();

    explicit VirtualKabaddiScreen(FeedFactory feedFactory = {});
    ~VirtualKabaddiScreen();
    VirtualKabaddiScreen(const VirtualKabaddiScreen&) = delete;
    VirtualKabaddiScreen& operator=(const VirtualKabaddiScreen&) = delete;

    // Binds the document's elements under documentRoot, builds the raid law and the board, and
    // starts the round flow once the motion timings resolve. Logs and stays inert for a null root.
    void Attach(Platform::Ui::Element* documentRoot, Client::Framework::GameContext context);
    // The screen stops: the tick, the feed's handlers and room. Nothing under way (a bet's answer,
    // the price list, the error clearing, a reveal step) reaches the screen afterwards.
    void Detach();
    // The live feed over these clients, used when the round flow next starts (both needed).
    void UseLiveTransport(std::shared_ptr<Net::ApiClient> api, std::shared_ptr<Net::SocketClient> socket);

    // A published price list replaces the last one whole (the round flow asks for it once per
    // start): every cell is priced again, an empty list leaving none priced.
    void AdoptPrices(const VirtualSports::SportPrices::PriceMap& published);

    // --- what the screen shows, for its host and its tests
    [[nodiscard]] Models::RoundPhase Phase() const { return _phase; }
    [[nodiscard]] int64_t OpenRoundId() const { return _openRoundId; }
    [[nodiscard]] const Platform::Decimal& RoundTotal() const { return _roundTotal; }
    [[nodiscard]] Platform::Decimal CurrentStakeOn(std::string_view key) const;
    [[nodiscard]] Platform::Decimal MinStakeNow() const;
    [[nodiscard]] const Platform::Decimal& ServerMax() const { return _serverMax; }
    [[nodiscard]] Platform::Decimal Stake() const;
    // The picked selection's key; empty with none.
    [[nodiscard]] std::string SelectedKey() const;
    [[nodiscard]] int OpenMarket() const { return _marketTabs ? _marketTabs->Open() : -1; }
    [[nodiscard]] bool IsBoardExpanded() const { return _marketTabs && _marketTabs->IsBoardExpanded(); }
    // The fixed index of a catalogue group ("winner" 0 ... "super" 4), -1 for any other.
    [[nodiscard]] static int GroupIndexOf(std::string_view key);

private:
    struct SeenDuel
    {
        VkOutcome Outcome;
        int64_t RoundId = 0;
    };

    // Binding, the raid law, the board, tabs, gloss and prices (VirtualKabaddiScreen.cpp).
    void Bind();
    void BuildRaidLaw();
    void BuildBoard();
    void BuildRowGroup(const GroupDef& group);
    void GlossTheScreen();
    void ApplyPrice(VirtualSports::MarketCell* cell);
    void ToggleContext();
    void SetReducedMotion(bool on);

    // Picking and placing, the slip, the lines, limits and balance (VirtualKabaddiScreenBets.cpp).
    void RenderCta();
    void SetSelection(VirtualSports::MarketCell* cell);
    void OnCellPressed(VirtualSports::MarketCell* cell);
    void CommitSelection();
    void OnAck(const std::string& key, int64_t roundAtSend, const Platform::Decimal& sent,
               const Rounds::BetAck& ack);
    void UpsertSlipRow(const VkBet& bet, const Platform::Decimal& total);
    void SyncDockSummary();
    void RenderBetline();
    void ShowError(const std::string& message);
    void ClearError();
    void AdoptLimits(const std::optional<std::string>& min, const std::optional<std::string>& max);
    void SetBalance(const Platform::Decimal& value);
    void OnBalanceMoved(const Rounds::BalanceChanged& e);
    [[nodiscard]] std::string Amount(const Platform::Decimal& value) const;
    [[nodiscard]] const VkBet* BetOf(std::string_view key) const;

    // The round flow: the feed's life, phases, the tick, openings and locks
    // (VirtualKabaddiScreenFlow.cpp).
    void Begin();
    bool ResolveFeed();
    void WireFeed();
    void DetachFeed();
    void SetPhase(Models::RoundPhase phase);
    void Tick();
    void OnOpened(const Rounds::RoundOpened& e);
    void OnLocked(const Rounds::RoundLocked& e);
    void OnMatStep();
    // The slow motion time in whole ms, at least 1 (1 while the timings are unknown).
    [[nodiscard]] int64_t SlowMs() const;
    void ResetScoreboard();
    void ShowPreDuel(bool on);
    void HideStamp();
    void MarkLeader(int32_t a, int32_t b);

    FeedFactory _feedFactory;
    Client::Framework::GameContext _context;
    std::shared_ptr<Net::ApiClient> _liveApi;
    std::shared_ptr<Net::SocketClient> _liveSocket;
    std::shared_ptr<IVirtualKabaddiFeed> _feed;
    std::vector<Platform::Subscription> _feedHooks;
    std::vector<Platform::Subscription> _uiHooks;
    bool _wired = false;
    // Set by Detach: a late answer finds it and does nothing.
    bool _stopped = false;

    // The board and the bets of the round shown.
    VirtualSports::SportPrices::PriceMap _prices;
    std::unique_ptr<VirtualSports::MarketTabs> _marketTabs;
    std::map<std::string, std::unique_ptr<VirtualSports::MarketCell>, std::less<>> _cells;
    VirtualSports::MarketCell* _selected = nullptr;
    std::map<std::string, Platform::Decimal, std::less<>> _staked;
    std::map<std::string, std::unique_ptr<VkSlipRow>, std::less<>> _slipRows;
    Platform::Decimal _roundTotal;
    Platform::Decimal _serverMin;
    Platform::Decimal _serverMax;
    bool _creditsBound = false;

    // The round flow.
    Models::RoundPhase _phase = Models::RoundPhase::Unknown;
    int64_t _openRoundId = 0;
    Rounds::RoundClock _clock;
    VkOutcome _outcome;
    bool _revealRunning = false;
    int64_t _revealGen = 0;
    int64_t _matHoldMs = 0;
    bool _haveHeldResult = false;
    Rounds::MyRoundResult _heldResult;
    // Newest first, at most HistoryMax, each with the round it was recorded for.
    std::deque<SeenDuel> _seen;

    // Made at Attach and let go at Detach, so their deferred steps end there.
    std::unique_ptr<RoundCards::RoundTableFlow> _flow;
    std::unique_ptr<RoundCards::ResultBanner> _banner;
    std::unique_ptr<RoundCards::StakeRail> _rail;
    std::shared_ptr<Client::Feel::MotionTokens> _motion;
    std::unique_ptr<Client::Feel::CelebrationLadder> _ladder;

    Platform::Ui::Element* _root = nullptr;
    Platform::Ui::Element* _history = nullptr;
    Platform::Ui::ScrollView* _historyScroll = nullptr;
    Platform::Ui::Element* _phaseBar = nullptr;
    Platform::Ui::Label* _phaseLabel = nullptr;
    Platform::Ui::Label* _phaseClock = nullptr;
    Platform::Ui::Element* _board = nullptr;
    Platform::Ui::ScrollView* _boardScroll = nullptr;
    // Hosts the mat, its first child.
    Platform::Ui::Element* _stage = nullptr;
    VkMatElement* _mat = nullptr;
    Platform::Ui::Element* _lower = nullptr;
    Platform::Ui::Element* _stampSuper = nullptr;
    Platform::Ui::Label* _stampTitle = nullptr;
    Platform::Ui::Label* _stampSub = nullptr;
    Platform::Ui::Label* _stampPoints = nullptr;
    Platform::Ui::Element* _raidRail = nullptr;
    Platform::Ui::Label* _raidCount = nullptr;
    Platform::Ui::Element* _preduel = nullptr;
    Platform::Ui::Element* _raidLaw = nullptr;
    Platform::Ui::Element* _sideA = nullptr;
    Platform::Ui::Element* _sideB = nullptr;
    Platform::Ui::Label* _teamAName = nullptr;
    Platform::Ui::Label* _teamBName = nullptr;
    Platform::Ui::Label* _teamAScore = nullptr;
    Platform::Ui::Label* _teamBScore = nullptr;
    Platform::Ui::Label* _verdict = nullptr;
    Platform::Ui::Label* _sealedLine = nullptr;
    Platform::Ui::Label* _ruleLine = nullptr;
    Platform::Ui::Label* _liveLabel = nullptr;
    Platform::Ui::Label* _trendRaids = nullptr;
    Platform::Ui::Label* _trendSuper = nullptr;
    Platform::Ui::Label* _trendStreak = nullptr;
    Platform::Ui::Label* _socialLine = nullptr;
    Platform::Ui::Element* _betslip = nullptr;
    Platform::Ui::Label* _betlineTotal = nullptr;
    Platform::Ui::Label* _betlineError = nullptr;
    Platform::Ui::Label* _stakeCurrency = nullptr;
    Platform::Ui::Element* _contextPanel = nullptr;
    Platform::Ui::Element* _contextToggle = nullptr;
    Platform::Ui::Button* _cta = nullptr;
    Platform::Ui::Label* _ctaLabel = nullptr;
    Platform::Ui::Label* _ctaPays = nullptr;
    Platform::Ui::Element* _ctaDot = nullptr;
    // Last, so nothing handed out outlives what it reads.
    Platform::Lifetime _life;
};

// The screen's component on a game layer.
using VirtualKabaddiScreenComponent = RoundCards::RoundTableComponent<VirtualKabaddiScreen>;

} // namespace Casino::Games::VirtualKabaddi
