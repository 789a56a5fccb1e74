#pragma once

#include "Feel/Haptics/HapticStrength.h"
#include "Feel/Money/AmountTexts.h"
#include "Feel/Sound/GameSound.h"
#include "GameKit/Framework/GameContext.h"
#include "GameKit/Framework/GameToasts.h"
#include "GameKit/Rounds/PhaseCountdown.h"
#include "GameKit/Rounds/RoundClock.h"
#include "Games/Keno/IKenoFeed.h"
#include "Models/RoundPhase.h"
#include "Platform/Async/Event.h"
#include "Platform/Async/Lifetime.h"
#include "Platform/Core/Decimal.h"
#include "Platform/Ui/Documents/Scheduler.h"

#include <cstdint>
#include <functional>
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
namespace Casino::Net {
class ApiClient;
class SocketClient;
} // namespace Casino::Net
namespace Casino::Client::Feel {
class CelebrationLadder;
class MotionTokens;
} // namespace Casino::Client::Feel

namespace Casino::Games::Keno {

// The keno table: the player picks 1 to 10 of the 80 numbers, sets a stake and places tickets on
// the shared round while it is open; the round's 20 numbers are then called onto the board one by
// one and the server's settlement of the tickets is shown. Every payout and the balance come from
// the server through the feed; the board only estimates. Main thread.
//
// Ticket placement, picks, stake and ladder are in KenoScreenTicket.cpp; the calling, the stamp,
// the estimate and the settlement in KenoScreenCalling.cpp.
class KenoScreen
{
public:
    static constexpr std::string_view kSlug = "keno";
    static constexpr std::string_view kDocumentPath = "Keno/KenoScreen";
    static constexpr int32_t DefaultStake = 100;
    static constexpr int32_t StakeStep = 10;
    static constexpr int32_t QuickAdd = 100;
    static constexpr int32_t SlowTailBalls = 5;
    static constexpr int32_t kMinStake = 10;
    static constexpr int32_t kBoardColumns = 8;
    static constexpr int64_t kTickMs = 100;
    static constexpr std::string_view kNoTransportWarning =
        "keno: no live transport \u2014 AppRoot has not built the session yet.";
    static constexpr std::string_view kNoFeedText = "The round feed is not attached yet.";

    // Registers the screen's component for "keno" with the game-layer registry (Boot, once).
    static void Install();

    KenoScreen();
    // A screen that plays over this feed (Attach(feed) at construction).
    explicit KenoScreen(std::shared_ptr<IKenoFeed> feed);
    ~KenoScreen();
    KenoScreen(const KenoScreen&) = delete;
    KenoScreen& operator=(const KenoScreen&) = delete;

    // A live feed over these clients, made and wired when the screen begins (both required).
    void UseLiveTransport(std::shared_ptr<Net::ApiClient> api, std::shared_ptr<Net::SocketClient> socket);
    // Takes this feed in place of any other; wired at once when the screen has begun, else when
    // it begins.
    void Attach(std::shared_ptr<IKenoFeed> feed);
    // Binds the layout under documentRoot and begins once the motion timings resolve. Without a
    // document the screen logs and stays inert.
    void Attach(Platform::Ui::Element* documentRoot, Client::Framework::GameContext context);
    // Stops the countdown and every pending call, unhooks and lets the feed go. Nothing the feed,
    // a timer or a read answers later reaches the screen.
    void Detach();

    [[nodiscard]] bool TicketOnThisRound() const;
    [[nodiscard]] Models::RoundPhase Phase() const { return _phase; }
    [[nodiscard]] int64_t RoundId() const { return _roundId; }
    [[nodiscard]] const Platform::Decimal& Stake() const { return _stake; }
    [[nodiscard]] const Platform::Decimal& OnTicket() const { return _onTicket; }
    [[nodiscard]] bool Calling() const { return _calling; }
    [[nodiscard]] bool Begun() const { return _begun; }
    // Whether the screen follows a feed (it has begun and wired one).
    [[nodiscard]] bool FeedStarted() const { return _wired; }
    // The ticket's picks, ascending.
    [[nodiscard]] std::vector<int32_t> Picks() const;

    // Holds these numbers as the shown round's draw and calls them at the staggered pace
    // (no watchdog): a look at the calling without a round.
    void PreviewDraw(const std::vector<int32_t>& numbers);

    // Driving and inspection: each drives the handler the feed would, or reads state.
    // Binds to root (a missing one is an ArgumentNullException naming "root"), builds the board,
    // wires the buttons, makes the motion timings and the celebration, renders the stake and the
    // picks and sets the phase Idle: no plates, countdown, credits or feed.
    void ProbeBuild(Platform::Ui::Element* root);
    void ProbeOpen(int64_t roundId);
    void ProbeLock(int64_t roundId);
    void ProbeTicketPlaced(const std::string& stake);
    void ProbeDraw(int64_t roundId, const std::vector<int32_t>& numbers, bool final);
    void ProbeSettle(int64_t roundId);
    void ProbePick(int32_t number);
    void ProbeMyResult(int64_t roundId, const std::string& selection, const std::string& stake,
                       const std::string& payout, const std::string& multiplier);
    // "picked" or "plain", then "+hit", "+marked", "+drawn" for each class the cell has; "?" off
    // the board.
    [[nodiscard]] std::string ProbeCellState(int32_t number) const;
    [[nodiscard]] int32_t ProbeHitCount() const { return _hitCount; }
    [[nodiscard]] int32_t ProbeCalled() const { return _calledCount; }
    [[nodiscard]] int32_t ProbePickCount() const { return _pickCount; }
    [[nodiscard]] std::string ProbeHitsLabel() const;
    [[nodiscard]] const std::string& ProbeLastToast() const { return _lastToast; }

    // The slip error's copy of a refusal's wire code.
    [[nodiscard]] static std::string_view RefusalText(std::string_view code);

private:
    // --- binding and life (KenoScreen.cpp)
    void Bind();
    void DressStage();
    void FetchPublishedRungs();
    void Begin();
    void MakeFeed();
    void Wire();
    void Unwire();
    void Tick();

    // --- rounds and phases
    void OnOpened(const RoundOpened& e);
    void OnLocked(const RoundLocked& e);
    [[nodiscard]] bool AdoptRound(int64_t roundId);
    void ClearRoundState();
    void SetPhase(Models::RoundPhase phase);

    // --- balance
    void OnBalanceMoved(const BalanceChanged& e);
    void ShowBalance(const Platform::Decimal& value, bool credit);
    void ShowCredits(const std::optional<Platform::Decimal>& credits);

    // --- the board, picks, stake, ladder and slip (KenoScreenTicket.cpp)
    void BuildBoard();
    void WireButtons();
    void Toggle(int32_t number);
    void ClearPicks();
    void RenderPicks();
    void SetStake(Platform::Decimal value);
    [[nodiscard]] Platform::Decimal StakeCap() const;
    void BuildLadder();
    void RenderSlip();
    void PlaceTicket();
    void OnTicketAck(int64_t roundAtSend, const BetAck& ack);
    void ShowSlipError(std::string_view text);
    void SetBall(size_t index, bool ball);

    // --- calling and settlement (KenoScreenCalling.cpp)
    void OnDrawn(const KenoOutcome& outcome);
    [[nodiscard]] bool DrawHeld() const;
    void StartStaggeredCall();
    void ScheduleBall(size_t index, int64_t generation);
    void CallAtOnceFrom(size_t index);
    void CallBall(size_t index);
    [[nodiscard]] int64_t ExpectedCallingMs() const;
    void RenderStamp();
    void MarkLiveRung();
    void RenderEstimate();
    void ClearPayout();
    void OnSettled(const RoundSettled& e);
    void OnMyResult(const MyRoundResult& result);
    [[nodiscard]] int32_t HitsFromBets(const std::vector<MyBet>& bets) const;
    void ShowSettledPayout(const Platform::Decimal& paid, const Platform::Decimal& staked,
                           const Platform::Decimal& best);
    void Celebrate(const Platform::Decimal& best, const Platform::Decimal& paid);
    void ReplayHitCells();
    void ShowToast(const std::string& title, const std::string& body, std::string_view modifier);

    // --- timing: whole ms of the motion timings, each at least its floor (1 ms without timings)
    [[nodiscard]] int64_t FastMs() const;
    [[nodiscard]] int64_t NormalMs() const;
    void Later(int64_t ms, std::function<void()> fn);
    void Play(Client::Feel::GameSound sound, float volume);
    void Pulse(Client::Feel::HapticStrength strength, int32_t pulses);

    Client::Framework::GameContext _context = Client::Framework::GameContext::Offline();
    Client::Feel::AmountTexts _amounts;
    Platform::Ui::Element* _root = nullptr;

    // Elements of the layout (any may be missing).
    Platform::Ui::Element* _board = nullptr;
    Platform::Ui::Element* _paytableRow = nullptr;
    Platform::Ui::Label* _ladderLabel = nullptr;
    Platform::Ui::Element* _slip = nullptr;
    Platform::Ui::Button* _slipAction = nullptr;
    Platform::Ui::Label* _slipActionLabel = nullptr;
    Platform::Ui::Label* _slipActionValue = nullptr;
    Platform::Ui::Label* _slipError = nullptr;
    Platform::Ui::Label* _stakeAmount = nullptr;
    Platform::Ui::Label* _balanceAmount = nullptr;
    Platform::Ui::Element* _result = nullptr;
    Platform::Ui::Element* _countdownBar = nullptr;
    Platform::Ui::Label* _countdownLabel = nullptr;
    Platform::Ui::Label* _countdownClock = nullptr;
    Platform::Ui::Element* _stamp = nullptr;
    Platform::Ui::Label* _stampValue = nullptr;
    Platform::Ui::Label* _stampOf = nullptr;
    Platform::Ui::Label* _stampWord = nullptr;
    Platform::Ui::Element* _payout = nullptr;
    Platform::Ui::Label* _payoutMult = nullptr;
    Platform::Ui::Label* _payoutAmount = nullptr;
    Platform::Ui::Element* _toastHost = nullptr;

    std::shared_ptr<Client::Feel::MotionTokens> _motion;
    std::unique_ptr<Client::Feel::CelebrationLadder> _celebration;
    Client::Framework::GameToasts _toasts;
    Rounds::RoundClock _clock;
    Rounds::PhaseCountdown _countdown;
    std::optional<Platform::Ui::ScheduledItem> _tick;

    std::vector<Platform::Ui::Button*> _cells;
    std::vector<bool> _picked;
    std::vector<Platform::Ui::Label*> _ords;
    std::vector<Platform::Ui::Element*> _rungs;
    std::vector<int32_t> _rungHits;
    std::vector<size_t> _hitCells;

    Models::RoundPhase _phase = Models::RoundPhase::Unknown;
    int64_t _roundId = 0;
    Platform::Decimal _stake = Platform::Decimal(DefaultStake);
    int32_t _pickCount = 0;
    bool _ticketPlaced = false;
    int64_t _ticketRoundId = 0;
    Platform::Decimal _onTicket;
    bool _busy = false;
    bool _creditsBound = false;
    std::optional<Platform::Decimal> _lastCredits;

    std::vector<int32_t> _drawn;
    int64_t _outcomeRoundId = 0;
    int32_t _hitCount = 0;
    int32_t _calledCount = 0;
    bool _calling = false;
    bool _settled = false;
    int64_t _revealGen = 0;
    std::string _lastToast;

    std::shared_ptr<IKenoFeed> _feed;
    bool _wired = false;
    bool _begun = false;
    std::vector<Platform::Subscription> _feedHooks;
    std::vector<Platform::Subscription> _uiHooks;
    std::function<std::shared_ptr<IKenoFeed>()> _liveFeed;
    // Last: whatever the screen handed out stops reaching it before its members go.
    Platform::Lifetime _life;
};

} // namespace Casino::Games::Keno
