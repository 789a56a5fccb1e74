#pragma once

#include "GameArt/Table/Card.h"
#include "GameKit/Framework/BalanceWatch.h"
#include "GameKit/Framework/ErrorTexts.h"
#include "GameKit/Framework/GameContext.h"
#include "GameKit/Framework/HistoryRefresh.h"
#include "GameKit/Framework/HistoryStrip.h"
#include "GameKit/Framework/InstantTableFlow.h"
#include "GameKit/Framework/InstantTableScreen.h"
#include "Games/TeenPatti/ITeenPattiClient.h"
#include "Games/TeenPatti/TeenPattiView.h"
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
namespace Casino::Games::Table {
class ChipStackElement;
class FeltArtElement;
class PlayingCardElement;
class SeatSpotElement;
class StyleMetrics;
class TableShoeElement;
} // namespace Casino::Games::Table
namespace Casino::Games::Shared {
class GildedRailElement;
}

namespace Casino::Games::TeenPatti {

// The "teen_patti_dealer" game layer's screen: the ante slip, the deal, play or fold with its
// confirmation and 30-second clock (then the table's own fold, watched by reads), the two hands
// dealt from the shoe, the settlement of the three legs, the trend strip of recent hands, the
// social line and the hand-ranking sheet. Talks to the server only through ITeenPattiClient.
// Main thread. The flow lives in TeenPattiScreen.cpp, the hands in TeenPattiScreenHands.cpp,
// the settlement and the side panels in TeenPattiScreenOutcome.cpp.
class TeenPattiScreen final : public Client::Framework::InstantTableScreen<TeenPattiScreen, ITeenPattiClient>
{
public:
    static constexpr std::string_view kSlug = "teen_patti_dealer";
    static constexpr std::string_view kRootName = "tp-root";
    static constexpr std::string_view kLayoutPath = "TeenPatti/TeenPattiScreen";

    // The table's limits and steps.
    static const Platform::Decimal MinAnte;     // 20
    static const Platform::Decimal MaxAnte;     // 10000
    static const Platform::Decimal DefaultAnte; // 100
    static const Platform::Decimal AnteStep;    // 20
    static const Platform::Decimal QuickAdd;    // 100
    static constexpr int32_t TrendDepth = 12;
    static constexpr double ActionTimeoutMs = 30000;
    static constexpr int32_t WarnAt = 10;
    static constexpr int32_t UrgentAt = 5;
    static constexpr float ShoeVolume = 0.34f;
    static constexpr int64_t ClockTickMs = 250;
    static constexpr int64_t FoldWatchMs = 2000;
    static constexpr int32_t FoldWatchReads = 15;
    // An unknown balance is asked for again this often while the table is open.
    static constexpr int64_t BalanceRetryMs = Client::Framework::BalanceWatch::RetryMs;

    // The hands (TeenPattiScreenHands.cpp).
    static constexpr std::string_view PlayerCardSize = "pcard--lg";
    static constexpr std::string_view DealerCardSize = "pcard--sm";
    static constexpr float CardVolume = 0.3f;
    static constexpr float ChipVolume = 0.35f;
    static constexpr std::string_view NoFigure = "\u2014";
    static constexpr std::array<std::string_view, 3> DemoPlayerHand{"9s", "9h", "9d"};
    static constexpr std::array<std::string_view, 3> DemoDealerHand{"Qc", "Jc", "Tc"};

    // The settlement (TeenPattiScreenOutcome.cpp).
    static constexpr float LossVolume = 0.45f;
    static constexpr std::string_view RestingEven = "1 : 1";
    static constexpr std::string_view RestingBonus = "paid by rarity";
    static constexpr std::string_view BonusPays = "PAYS";
    static constexpr std::string_view BonusNone = "\u2014";

    struct RankingRow
    {
        HandCategory Category;
        std::string_view Name, Detail, Odds, Bonus;
    };
    static const std::array<RankingRow, 6> Ranking;

    // The context comes from the attach point; a screen built without one runs offline.
    explicit TeenPattiScreen(
        Client::Framework::GameContext context = Client::Framework::GameContext::Offline());
    ~TeenPattiScreen() override;
    TeenPattiScreen(const TeenPattiScreen&) = delete;
    TeenPattiScreen& operator=(const TeenPattiScreen&) = delete;

    [[nodiscard]] static std::string_view CategoryWord(HandCategory category);
    // The screen's texts of the codes its client reports: for a step, and for a deal (a refused
    // deal speaks of the ante, never of the hand in play).
    [[nodiscard]] static std::string Describe(std::string_view code,
                                              const std::optional<std::string>& message);
    [[nodiscard]] static std::string DescribeDeal(std::string_view code,
                                                  const std::optional<std::string>& message);

    // What the table shows now (tests and captures).
    [[nodiscard]] const TeenPattiView& View() const { return _view; }
    [[nodiscard]] bool Busy() const { return _flow.Busy(); }
    [[nodiscard]] const Platform::Decimal& Ante() const { return _ante; }
    [[nodiscard]] const std::optional<Platform::Decimal>& Balance() const { return _balance; }
    [[nodiscard]] const Platform::Decimal& SessionResult() const { return _sessionPl; }
    [[nodiscard]] bool Started() const { return _started; }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    using Flow = Client::Framework::InstantTableFlow<TeenPattiView>;
    using Request = Flow::Request;

    // ---- flow (TeenPattiScreen.cpp)
    void Bind(Platform::Ui::Element& root);
    void Wire();
    void StartTable();
    void PressDeal();
    void ResetTable();
    void PressPlay();
    void PressFold();
    void DisarmFold();
    void Act(const std::string& action);
    void ApplyView(const TeenPattiView& view, Request request);
    void ReadAfterRefusal(const std::string& betId);
    bool CanChangeAnte() const;
    void RenderSlip();
    void RenderDock();
    void RenderFoldWarning();
    void ShowBusy(bool busy);
    void ShowError(const std::string& text);
    void ClearError();
    void ApplyBalance(const std::optional<Platform::Decimal>& balance);
    void LearnBalance(const Platform::Decimal& balance);
    void StartClock(bool restart);
    void StopClock();
    void Tick();
    void BeginFoldWatch();
    void Poll();
    void DropTicker();
    [[nodiscard]] double Now() const;
    // Runs fn after ms on the root's scheduler while the screen is still enabled.
    void After(int64_t ms, std::function<void()> fn);
    // A client callback that reaches the screen only while it is enabled.
    template <typename T> [[nodiscard]] std::function<void(T)> Guard(std::function<void(T)> fn) const;
    [[nodiscard]] std::string AmountText(const Platform::Decimal& value) const;
    [[nodiscard]] std::string AmountText(const std::optional<std::string>& wire) const;

    // ---- hands (TeenPattiScreenHands.cpp)
    int64_t Render(bool animate);
    int64_t RenderPlayerHand(bool animate);
    int64_t RenderDealerHand(bool animate);
    int64_t Populate(Platform::Ui::Element* row,
                     std::vector<std::shared_ptr<Table::PlayingCardElement>>& list,
                     const std::vector<Table::Card>& cards, int32_t seen, int32_t extra, bool animate,
                     std::string_view sizeClass);
    void RenderBadge(Platform::Ui::Element* badge, Platform::Ui::Label* value, HandCategory category,
                     bool known, bool bonus);
    void MarkLiveRank();
    void RenderStatus();
    void SeedDemoHand();
    void PaintGhost();
    void SweepGhost();
    void ShowSpots(bool shown);
    void LandChip(int32_t count, Platform::Ui::Element* source);

    // ---- settlement and side panels (TeenPattiScreenOutcome.cpp)
    void RenderOutcome();
    void RenderVoid();
    void HideVerdict();
    void ShowQualify(bool on);
    void RenderLeg(const std::string& resultName, const std::string& amountName, const SettlementLeg& leg,
                   std::string_view name);
    void ResetLegs();
    void ShowVerdict(std::string_view glyph, std::string_view label, std::string_view cls,
                     const std::string& amount);
    void Celebrate();
    void PushTrend(HandResult result, const Platform::Decimal& wagered, const Platform::Decimal& returned,
                   bool isVoid);
    void RenderSessionResult();
    void LoadTrends();
    void ShowTrends(const std::vector<TeenPattiHandRecord>& hands);
    void LoadSocialProof();
    void BuildRanking();
    void OpenRankingSheet();
    void CloseRankingSheet();

    // The flow draws the busy state and the error line through the screen's own methods.
    friend Flow;

    std::optional<Platform::Ui::ScheduledItem> _ticker;
    std::unique_ptr<Client::Framework::BalanceWatch> _wallet;
    TeenPattiView _view;
    bool _foldArmed = false;
    bool _dealtOnce = false;
    Platform::Decimal _ante;
    std::optional<Platform::Decimal> _balance;
    double _dealtAt = -1;
    bool _clockExpired = false;
    int32_t _clockChecks = 0;
    bool _pulse = false;
    bool _started = false;
    // A settled view's cards are still turning: its balance, slip and outcome wait for them.
    bool _revealing = false;

    std::shared_ptr<Client::Feel::MotionTokens> _motion;
    std::unique_ptr<Table::StyleMetrics> _metrics;
    std::unique_ptr<Client::Framework::StakeSlip> _slip;
    std::optional<Client::Framework::HistoryStrip> _trend;
    std::unique_ptr<Client::Feel::CelebrationLadder> _celebration;
    std::shared_ptr<Table::FeltArtElement> _feltArt;
    std::shared_ptr<Table::TableShoeElement> _shoe;
    std::shared_ptr<Shared::GildedRailElement> _rail;
    std::shared_ptr<Table::SeatSpotElement> _dealerSpot, _playerSpot;
    std::shared_ptr<Table::ChipStackElement> _chips;
    std::vector<std::shared_ptr<Table::PlayingCardElement>> _dealerCards, _playerCards;
    bool _ghostIsDemo = false;
    std::vector<Table::Card> _ghostPlayer, _ghostDealer;
    bool _ghostShown = false;
    int32_t _playerSeen = 0, _dealerSeen = 0;
    std::map<HandCategory, std::shared_ptr<Platform::Ui::Element>> _rankRows;
    Platform::Decimal _sessionPl;
    std::optional<std::string> _announcedBetId;
    std::vector<Platform::Subscription> _clicks;
    Client::Framework::GameContext _context;
    // Ended when the screen is disabled: every timer and reply is bound to it.
    Platform::Lifetime _life;
    // From a bet's request until its cards have landed, balance changes (practice credits move
    // with the answer) are held by the flow and shown after.
    Flow _flow{_context, _life};
    // The trend strip's read of past hands, its loading mark down on every answer.
    Client::Framework::HistoryRefresh<TeenPattiHandRecord> _trendRead{_life};
};

template <typename T> std::function<void(T)> TeenPattiScreen::Guard(std::function<void(T)> fn) const
{
    return _life.Bind([fn = std::move(fn)](T value) { fn(std::move(value)); });
}

} // namespace Casino::Games::TeenPatti
