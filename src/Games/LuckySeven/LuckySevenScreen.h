#pragma once

#include "GameKit/Framework/GameContext.h"
#include "GameKit/RoundCards/RoundPhaseTable.h"
#include "GameKit/RoundCards/RoundTableComponent.h"
#include "GameKit/RoundCards/RoundTableFlow.h"
#include "GameKit/RoundCards/StakeCeilings.h"
#include "Games/LuckySeven/LiveLuckySevenFeed.h"
#include "Games/LuckySeven/LsBoard.h"
#include "Models/Deadline.h"
#include "Models/Money.h"
#include "Models/RoundEvents.h"
#include "Models/RoundPhase.h"
#include "Platform/Async/Event.h"
#include "Platform/Async/Lifetime.h"
#include "Platform/Ui/Documents/Scheduler.h"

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
} // namespace Platform::Ui
namespace Casino::Client::Feel {
class CelebrationLadder;
class MotionTokens;
} // namespace Casino::Client::Feel
namespace Casino::Games::RoundCards {
class ResultBanner;
class StakeRail;
} // namespace Casino::Games::RoundCards
namespace Casino::Games::Table {
class PlayingCardElement;
} // namespace Casino::Games::Table

namespace Casino::Games::LuckySeven {

// The Lucky Seven table over its layout document: one card a round, staked on its zone (below,
// seven, above) and on its colour, parity and suit. Phases move on feed events; a 100 ms tick
// only moves the countdown. The drawn card lands after a light walks the rank track; the
// player's settlement shows on the banner, the landed zones feed the trends and the history
// row. The round's limits and the ceilings learned from refusals keep the stake rail in its
// window. Holds no payout table. UI thread.
class LuckySevenScreen
{
public:
    static constexpr std::string_view kSlug = LiveLuckySevenFeed::kSlug;
    static constexpr std::string_view kDocumentPath = "LuckySeven/LuckySevenScreen";
    static constexpr int64_t TickMs = 100;
    static constexpr int RankCount = 13;
    static constexpr int TabCount = 4;
    static constexpr int RailWindow = 12;
    static constexpr std::size_t CountWindow = 20;
    static constexpr float CardVolume = 0.35f;
    static constexpr float WalkVolume = 0.12f;
    static constexpr float LossVolume = 0.45f;
    static constexpr float StakeChipVolume = 0.55f;
    static constexpr std::string_view kNoTransportWarning =
        "lucky_seven: no live transport \u2014 AppRoot has not built the session yet.";
    static constexpr std::string_view kNoTransportText = "Not signed in. Sign in to join the table.";
    static constexpr std::string_view kIdleCaption = "THE CARD THIS TABLE TURNS ON";
    static constexpr std::string_view kVerifyLine = "TAP THE CARD TO VERIFY THIS ROUND";

    // A feed made for the screen (tests); none: built over the context's clients once timings resolve.
    using FeedFactory = std::function<std::shared_ptr<ILuckySevenFeed>()>;

    // Registers the table's component for "lucky_seven" with the game-layer registry (Boot, once).
    static void Install();

    explicit LuckySevenScreen(FeedFactory feedFactory = {});
    ~LuckySevenScreen();
    LuckySevenScreen(const LuckySevenScreen&) = delete;
    LuckySevenScreen& operator=(const LuckySevenScreen&) = delete;

    // Binds the document's elements under documentRoot and starts the feed once the motion
    // timings resolve; context is all the screen reads outside itself. Logs and does nothing for
    // a null root.
    void Attach(Platform::Ui::Element* documentRoot, Client::Framework::GameContext context);
    // Stops the tick and the walk, lets the feed and its room go.
    void Detach();

    void OpenFairness(int64_t roundId);
    [[nodiscard]] static std::string Describe(std::string_view code,
                                              const std::optional<std::string>& message);
    // The last positive figure written in text; a grouped figure ("5,000.50") is read whole.
    [[nodiscard]] static Models::Money LastAmountIn(std::string_view text);

    // Limits as the rail and the checks read them.
    [[nodiscard]] Models::Money MinStakeNow() const;
    [[nodiscard]] Models::Money MaxStakeOn(std::string_view key) const;
    [[nodiscard]] Models::Money MaxStakeNow() const { return _phases.ServerMax(); }
    [[nodiscard]] Models::Money SafestStakeNow() const;
    [[nodiscard]] Models::Money CurrentStakeOn(std::string_view key) const;

    [[nodiscard]] Models::RoundPhase Phase() const { return _phases.Phase(); }
    [[nodiscard]] int64_t RoundId() const { return _flow.RoundId(); }
    [[nodiscard]] const std::optional<Models::Money>& Balance() const { return _flow.Balance(); }
    [[nodiscard]] const Models::Money& RoundTotal() const { return _roundTotal; }
    [[nodiscard]] const std::deque<std::string>& Zones() const { return _zones; }
    [[nodiscard]] RoundCards::StakeRail* Rail() const { return _rail.get(); }
    [[nodiscard]] Platform::Ui::Element* ScreenRoot() const { return _root; }
    [[nodiscard]] bool Revealing() const { return _revealing; }
    [[nodiscard]] bool FeedStarted() const { return _flow.Feed() != nullptr; }
    [[nodiscard]] int64_t LastSettledRound() const { return _lastSettledRound; }

private:
    // It hooks the feed's events to the handlers below.
    friend class RoundCards::RoundTableFlow;

    // One bet's cell and, for the two zones, its half-table mirror; every mark goes to both.
    class Cell
    {
    public:
        // Its stakes and caps are written as amounts writes them (the screen's context's).
        Cell(LsBet bet, Platform::Ui::Button* button, Platform::Ui::Label* stake, Platform::Ui::Element* odds,
             Platform::Ui::Label* cap, Client::Feel::AmountTexts amounts);
        void Adopt(Platform::Ui::Element* mirror, Platform::Ui::Label* mirrorStake,
                   Platform::Ui::Label* mirrorPrice);
        void WritePrice(const std::string& text);
        void WriteStake(const std::string& text);
        void Mark(std::string_view cls);
        void Clear(std::string_view cls);
        void SetCap(const Models::Money& ceiling, bool over);
        void SetEnabled(bool enabled);
        void OnRoundOpen();
        void OnStakePending(const Models::Money& stake);
        void OnStakeAccepted(const Models::Money& total);
        void OnStakeRefused(const Models::Money& confirmedTotal);
        void OnSettled(const Models::SettledBet& bet);
        [[nodiscard]] const LsBet& Bet() const { return _bet; }

    private:
        LsBet _bet;
        Client::Feel::AmountTexts _amounts;
        Platform::Ui::Button* _button = nullptr;
        Platform::Ui::Label* _stake = nullptr;
        Platform::Ui::Element* _odds = nullptr;
        Platform::Ui::Label* _cap = nullptr;
        Platform::Ui::Element* _mirror = nullptr;
        Platform::Ui::Label* _mirrorStake = nullptr;
        Platform::Ui::Label* _mirrorPrice = nullptr;
    };

    // Binding.
    void Bind();
    void BindTabs();
    void SelectTab(std::size_t index, bool pressed);
    void StartFeed();

    // Feed events.
    void OnRoundDrawn(const Models::RoundDrawnEvent& e);
    void OnRoundSettled(const Models::RoundSettledEvent& e);
    void OnPublicSettled(const Models::RoundSettledEvent& e);
    void OnPeerBet(const SharedRounds::PeerBet& bet);
    void OnBalanceChanged(const Models::BalanceChangedEvent& push);

    // The table's own beats in the kit's phase table.
    void BindPhases();
    void ClearRound();
    void ChargeCard();
    void CloseBoardAtDeadline();
    void CloseBoard();

    // The card and the felt.
    void ResetFelt();
    void StartRankWalk();
    void StopWalk();
    void LandCard();
    void ShowCardImmediately();
    void WriteCard();
    void WriteZone();
    void ClearTrack();
    void MarkSettledRound(int64_t roundId);
    void PushHistory(const LsOutcome& outcome, int64_t roundId);
    void RenderCounters();

    // Settlement.
    void PresentSettlement(const Models::RoundSettledEvent& e);
    void PresentOrHold(const Models::RoundSettledEvent& e);
    void EndWalk();

    // Bets and limits (LuckySevenScreenBets.cpp).
    void BuildBoard();
    void AdoptHalf(std::string_view key, std::string_view half, std::string_view stake,
                   std::string_view price);
    void PublishPrices();
    void OnCellPressed(const std::string& key);
    void OnBetAnswered(const std::string& key, const Models::Money& stake, int64_t roundAtSend,
                       const LsBetAck& ack);
    // After the phase table adopts the server's limits: learned ceilings, the rail and the caps follow.
    void OnLimitsAdopted(bool changed);
    void AdoptCeilingFrom(const std::string& key, const LsBetAck& ack);
    void RenderCaps();
    void RenderBetline();
    [[nodiscard]] std::string KeyOf(const Models::SettledBet& bet) const;

    // Figures.
    void RenderTableLines();

    FeedFactory _feedFactory;
    Client::Framework::GameContext _context;
    Platform::Lifetime _life;
    // The round, countdown, figures, error line and step times every card table shares. A figure
    // is shown as it arrives; a settlement waits for the card to turn.
    RoundCards::RoundTableFlow _flow;
    RoundCards::RoundPhaseTable _phases{_flow, {"ls", "BETS OPEN", "CUTTING", "DRAWING", "NEXT ROUND"}};

    std::shared_ptr<Client::Feel::MotionTokens> _motion;
    std::unique_ptr<Client::Feel::CelebrationLadder> _ladder;
    std::unique_ptr<RoundCards::ResultBanner> _banner;
    std::unique_ptr<RoundCards::StakeRail> _rail;
    std::vector<Platform::Subscription> _uiHooks;
    // One tap hook per history pill, dropped with its pill, so a long session keeps twelve.
    std::map<const Platform::Ui::Element*, Platform::Subscription> _pillHooks;

    std::map<std::string, Cell, std::less<>> _cells;
    std::map<std::string, Models::Money, std::less<>> _staked;
    std::map<int64_t, std::string> _betKeys;
    RoundCards::StakeCeilings _cellMax;
    Models::Money _roundTotal;

    bool _inDemo = false;
    LsOutcome _outcome;
    bool _revealing = false;
    int64_t _lastSettledRound = 0;
    int32_t _betCount = -1;
    std::deque<std::string> _zones;
    std::optional<Platform::Ui::ScheduledItem> _walk;
    int _walkStep = 0;
    // Bumped at every landing schedule and reset, so a landing of a reset felt does nothing.
    int _revealEpoch = 0;

    // Bound elements (any may be missing).
    Platform::Ui::Element* _root = nullptr;
    Platform::Ui::Element* _board = nullptr;
    Platform::Ui::Element* _felt = nullptr;
    Platform::Ui::Element* _card = nullptr;
    Table::PlayingCardElement* _pcard = nullptr;
    Platform::Ui::Label* _zoneWord = nullptr;
    Platform::Ui::Label* _caption = nullptr;
    Platform::Ui::Label* _fair = nullptr;
    Platform::Ui::Label* _halfTagBelow = nullptr;
    Platform::Ui::Label* _halfTagAbove = nullptr;
    std::array<Platform::Ui::Element*, RankCount + 1> _track{};
    Platform::Ui::Element* _phaseBar = nullptr;
    Platform::Ui::Label* _phaseLabel = nullptr;
    Platform::Ui::Label* _phaseClock = nullptr;
    Platform::Ui::Label* _balanceLabel = nullptr;
    Platform::Ui::Label* _betline = nullptr;
    Platform::Ui::Label* _error = nullptr;
    Platform::Ui::Label* _tableRound = nullptr;
    Platform::Ui::Label* _tableLive = nullptr;
    Platform::Ui::Label* _social = nullptr;
    Platform::Ui::Label* _countBelow = nullptr;
    Platform::Ui::Label* _countSeven = nullptr;
    Platform::Ui::Label* _countAbove = nullptr;
    Platform::Ui::Label* _drought = nullptr;
    Platform::Ui::Element* _history = nullptr;
    std::vector<Platform::Ui::Button*> _tabs;
    std::vector<Platform::Ui::Element*> _tabPanels;
};

// The table's component on a game layer, as every card table has it.
using LuckySevenScreenComponent = RoundCards::RoundTableComponent<LuckySevenScreen>;

} // namespace Casino::Games::LuckySeven
