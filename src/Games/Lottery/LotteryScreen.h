#pragma once

#include "GameKit/Framework/GameContext.h"
#include "GameKit/RoundCards/RoundTableComponent.h"
#include "GameKit/RoundCards/RoundTableFlow.h"
#include "Games/Lottery/LiveLotteryFeed.h"
#include "Games/Lottery/LtBoard.h"
#include "Models/Deadline.h"
#include "Models/Money.h"
#include "Models/RoundEvents.h"
#include "Models/RoundPhase.h"
#include "Platform/Async/Event.h"
#include "Platform/Async/Lifetime.h"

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
namespace Casino::Games::RoundCards {
class ResultBanner;
class StakeRail;
} // namespace Casino::Games::RoundCards
namespace Casino::Games::Shared {
class DrawBallMotion;
}

namespace Casino::Games::Lottery {

class LotteryDrumArt;

// The four-digit lottery over its layout document: the ticket composer (kinds, keypad, lucky
// dip, straight length, odd/even and low/high), the stake rail, tickets placed and repeated, the
// bet slip, the draw's phases and countdown, the four balls dropping from the drum, the player's
// settlement on the slip and the banner, the results strip and each draw's fairness facts.
// Driven by feed events, taps and a 100 ms tick that only moves the countdown. Computes no prize.
class LotteryScreen
{
public:
    static constexpr std::string_view kSlug = LiveLotteryFeed::kSlug;
    static constexpr std::string_view kDocumentPath = "Lottery/LotteryScreen";
    static constexpr int kStakeStep = 10;
    static constexpr int kDefaultStake = 100;
    static constexpr int64_t kTickMs = 100;
    static constexpr std::size_t kSlipMax = 12;
    static constexpr std::size_t kHistoryMax = 8;
    static constexpr int kGrandFrom = 400;
    static constexpr int kWells = 4;
    static constexpr std::string_view kNoTransportWarning =
        "lottery: no live transport \u2014 AppRoot has not built the session yet.";
    static constexpr std::string_view kNoTransportText = "Not connected. Reopen the game to buy a ticket.";
    static constexpr std::string_view kSalesClosed = "Sales are closed for this draw.";

    using FeedFactory = std::function<std::shared_ptr<ILotteryFeed>()>;

    struct Ticket
    {
        LtSelection Selection;
        Models::Money Stake;
    };
    struct HistoryEntry
    {
        int64_t RoundId = 0;
        std::string Result;
        int32_t LastDigit = 0;
    };

    // Registers the screen's component for "lottery" with the game-layer registry (Boot, once).
    static void Install();

    explicit LotteryScreen(FeedFactory feedFactory = {});
    ~LotteryScreen();
    LotteryScreen(const LotteryScreen&) = delete;
    LotteryScreen& operator=(const LotteryScreen&) = delete;

    // Binds the document under documentRoot and starts the feed once the motion timings resolve.
    // Logs and does nothing without a root.
    void Attach(Platform::Ui::Element* documentRoot, Client::Framework::GameContext context);
    // Stops the tick, the balls and the drum; lets the feed and its room go.
    void Detach();

    // The refusal text of a wire error code.
    [[nodiscard]] static std::string Describe(std::string_view code,
                                              const std::optional<std::string>& message);

    // --- composer (also the screen's controls)
    void SelectKind(LtBetType kind);
    void SetStraightLength(int32_t length);
    void PressDigit(int digit);
    void LuckyDip();
    void Place();
    void Repeat();
    [[nodiscard]] LtSelection CurrentSelection() const;
    [[nodiscard]] bool SelectionComplete() const;
    [[nodiscard]] int32_t RequiredDigits() const;

    [[nodiscard]] Models::RoundPhase Phase() const { return _phase; }
    [[nodiscard]] int64_t RoundId() const { return _flow.RoundId(); }
    [[nodiscard]] const std::optional<Models::Money>& Balance() const { return _flow.Balance(); }
    [[nodiscard]] const Models::Money& RoundTotal() const { return _roundTotal; }
    [[nodiscard]] const std::vector<Ticket>& ThisDraw() const { return _thisDraw; }
    [[nodiscard]] const std::vector<Ticket>& LastDraw() const { return _lastDraw; }
    [[nodiscard]] const std::vector<HistoryEntry>& Results() const { return _results; }
    [[nodiscard]] const std::map<int64_t, LtFairness>& Fairness() const { return _fairness; }
    [[nodiscard]] bool RevealRunning() const { return _flow.RevealRunning(); }
    [[nodiscard]] int32_t Landed() const { return _landed; }
    [[nodiscard]] RoundCards::StakeRail* Rail() const { return _rail.get(); }
    [[nodiscard]] LotteryDrumArt* Drum() const { return _drum; }
    [[nodiscard]] Platform::Ui::Element* ScreenRoot() const { return _root; }
    [[nodiscard]] bool FeedStarted() const { return _flow.Feed() != nullptr; }

private:
    friend class RoundCards::RoundTableFlow;

    // Held by shared pointer: a row that has left the slip (pushed out, or its draw cleared)
    // still settles, or is dropped, safely.
    struct SlipRow
    {
        std::shared_ptr<Platform::Ui::Element> Root;
        std::shared_ptr<Platform::Ui::Label> Amount;
    };
    struct Well
    {
        Platform::Ui::Element* Host = nullptr;
        Platform::Ui::Element* Body = nullptr;
        Platform::Ui::Label* Digit = nullptr;
        Platform::Ui::Label* Mine = nullptr;
        std::unique_ptr<Shared::DrawBallMotion> Motion;
    };

    // Set-up.
    void Bind();
    void BindControls();
    void BuildKeypad();
    void StartFeed();

    // Feed events (hooked by the flow).
    void OnRoundOpened(const Models::RoundOpenEvent& e);
    void OnRoundLocked(const Models::RoundLockedEvent& e);
    void OnRoundDrawn(const Models::RoundDrawnEvent& e);
    void OnRoundSettled(const Models::RoundSettledEvent& e);
    void OnPublicSettled(const Models::RoundSettledEvent& e);
    void OnPeerBet(const SharedRounds::PeerBet& bet);
    void OnBalanceChanged(const Models::BalanceChangedEvent& push);
    void OnResynced(const Models::SubscribeAck& ack);
    void OnFairness(const LtFairness& record);

    // Rounds.
    // Both ids known and different: the event is of another draw than the one shown.
    [[nodiscard]] bool OfAnotherDraw(int64_t roundId) const;
    void ResetForNewDraw();
    void AdoptLimits(const Models::Money& min, const Models::Money& max);
    void SetPhase(Models::RoundPhase phase, const Models::Deadline& deadline);
    void EnterLocked(const Models::Deadline& drawsIn);
    void ResetWells();
    void StartTumble(int64_t gen);
    void TumbleStep(int64_t gen);
    void DropBall(int64_t gen, int index);
    void SeatBall(int64_t gen, int index);
    void EndReveal(int64_t gen);
    void ShowDigitsAtOnce();
    void RunDrum(bool running);
    void PushResult();
    void RenderHistory();
    void RenderDrawCard();
    void RenderMine();
    void TakeSettlement(const Models::RoundSettledEvent& e);
    void PresentSettlement(const Models::RoundSettledEvent& e);
    void SettleRow(SlipRow& row, const Models::SettledBet& bet);
    void OpenFairness(int64_t roundId);

    // Composer and bets.
    void ChoosePair(std::string_view name);
    void LabelPairs(std::string_view a, std::string_view aValue, std::string_view b, std::string_view bValue);
    void ClearDigits();
    void BackDigit();
    void RenderComposer();
    void OpenSheet();
    void CloseSheet();
    void ToggleContext();
    void SendTicket(const LtSelection& selection, const Models::Money& stake);
    void OnTicketAnswered(const std::shared_ptr<SlipRow>& row, const Ticket& ticket, int64_t roundAtSend,
                          const LtBetAck& ack);
    [[nodiscard]] std::shared_ptr<SlipRow> AddSlipRow(const Ticket& ticket);
    void RemoveSlipRow(const SlipRow& row);
    void ClearSlip();
    void RenderBetline();
    [[nodiscard]] Models::Money MinStakeNow() const;

    FeedFactory _feedFactory;
    Client::Framework::GameContext _context;
    Platform::Lifetime _life;
    RoundCards::RoundTableFlow _flow;
    LtFairnessRelay _fairnessRelay;
    std::vector<Platform::Subscription> _fairnessHooks;

    // Composer.
    LtBetType _type = LtBetType::Ticket4;
    int32_t _straightLength = 4;
    std::string _digits;
    std::string _pairValue = "odd";

    // Bets.
    Models::Money _roundTotal;
    Models::Money _serverMin;
    Models::Money _serverMax;
    std::vector<Ticket> _thisDraw;
    std::vector<Ticket> _lastDraw;
    std::map<int64_t, std::shared_ptr<SlipRow>> _slipRows;
    bool _creditsBound = false;

    // Rounds.
    Models::RoundPhase _phase = Models::RoundPhase::Unknown;
    LtOutcome _outcome;
    LtOutcome _previous;
    int32_t _betCount = 0;
    int64_t _revealGen = 0;
    int32_t _landed = 4;
    int32_t _tumble = 0;
    // The draw whose settlement the screen has shown: a second one for it is a repeat.
    int64_t _settledRound = 0;
    std::vector<HistoryEntry> _results;
    std::map<int64_t, LtFairness> _fairness;

    std::shared_ptr<Client::Feel::MotionTokens> _motion;
    std::unique_ptr<Client::Feel::CelebrationLadder> _ladder;
    std::unique_ptr<RoundCards::ResultBanner> _banner;
    std::unique_ptr<RoundCards::StakeRail> _rail;
    std::vector<Platform::Subscription> _uiHooks;
    std::vector<Platform::Subscription> _historyHooks;

    // Bound elements (any may be missing).
    Platform::Ui::Element* _root = nullptr;
    std::array<Well, kWells> _wells;
    std::vector<Platform::Ui::Button*> _typeTabs;
    std::vector<Platform::Ui::Button*> _lengthTabs;
    std::array<Platform::Ui::Button*, 2> _pairs{};
    std::array<std::string, 2> _pairValues;
    LotteryDrumArt* _drum = nullptr;
    Platform::Ui::Element* _drumHost = nullptr;
    Platform::Ui::Element* _history = nullptr;
    Platform::Ui::Element* _phaseBar = nullptr;
    Platform::Ui::Element* _clock = nullptr;
    Platform::Ui::Element* _slipHost = nullptr;
    Platform::Ui::Element* _keypad = nullptr;
    Platform::Ui::Element* _lengthRow = nullptr;
    Platform::Ui::Element* _pairRow = nullptr;
    Platform::Ui::Element* _contextPanel = nullptr;
    Platform::Ui::Button* _contextToggle = nullptr;
    Platform::Ui::Element* _sheet = nullptr;
    Platform::Ui::Button* _place = nullptr;
    Platform::Ui::Label* _placeLabel = nullptr;
    Platform::Ui::Label* _phaseLabel = nullptr;
    Platform::Ui::Label* _balance = nullptr;
    Platform::Ui::Label* _betline = nullptr;
    Platform::Ui::Label* _error = nullptr;
    Platform::Ui::Label* _composed = nullptr;
    Platform::Ui::Label* _chance = nullptr;
    Platform::Ui::Label* _drawId = nullptr;
    Platform::Ui::Label* _drawCount = nullptr;
    Platform::Ui::Label* _trend = nullptr;
    Platform::Ui::Label* _ticketKind = nullptr;
    Platform::Ui::Label* _ticketDigits = nullptr;
    Platform::Ui::Label* _caption = nullptr;
};

using LotteryScreenComponent = RoundCards::RoundTableComponent<LotteryScreen>;

} // namespace Casino::Games::Lottery
