#pragma once

#include "Feel/HeatTier.h"
#include "GameKit/Framework/GameContext.h"
#include "GameKit/RoundCards/RoundPhaseTable.h"
#include "GameKit/RoundCards/RoundTableComponent.h"
#include "GameKit/RoundCards/RoundTableFlow.h"
#include "Games/CryptoPrediction/CpOutcome.h"
#include "Games/CryptoPrediction/LiveCryptoPredictionFeed.h"
#include "Models/Money.h"
#include "Models/RoundEvents.h"
#include "Models/RoundPhase.h"
#include "Platform/Async/Event.h"
#include "Platform/Async/Lifetime.h"

#include <cstdint>
#include <deque>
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
namespace Casino::Client::Feel {
class CelebrationLadder;
class MotionTokens;
} // namespace Casino::Client::Feel
namespace Casino::Games::RoundCards {
class ResultBanner;
class StakeRail;
} // namespace Casino::Games::RoundCards

namespace Casino::Games::CryptoPrediction {

class CpTapeElement;

// Crypto up-or-down over its layout document: the round's phase and countdown, a stake on up or
// down, the two price reads revealed one after the other, the verdict, the direction history and
// streak, the price chart and the player's settlement on the banner. Driven by feed events, taps
// and a 100 ms tick that moves the countdown and the chart's hold line. UI thread.
class CryptoPredictionScreen
{
public:
    static constexpr std::string_view kSlug = LiveCryptoPredictionFeed::kSlug;
    static constexpr std::string_view kDocumentPath = "CryptoPrediction/CryptoPredictionScreen";
    static constexpr int64_t kTickMs = 100;
    static constexpr std::size_t kTrendChips = 12;
    static constexpr int kCelebrateMid = 1000;
    static constexpr int kCelebrateHigh = 3000;
    static constexpr int kCelebrateMax = 6000;
    static constexpr float kAnchorVolume = 0.3f;
    static constexpr float kSettleVolume = 0.5f;
    static constexpr float kStakeVolume = 0.3f;
    static constexpr float kLossVolume = 0.25f;
    static constexpr float kShowerVolume = 0.55f;
    static constexpr std::string_view kNoTransportWarning =
        "crypto_prediction: no live transport \u2014 AppRoot has not built the session yet.";
    static constexpr std::string_view kNoTransportText = "Not signed in. Sign in to take a side.";

    // A feed made for the screen (tests); none: built over the context's clients once timings resolve.
    using FeedFactory = std::function<std::shared_ptr<ICryptoPredictionFeed>()>;

    // Registers the screen's component for "crypto_prediction" with the game-layer registry (Boot).
    static void Install();

    explicit CryptoPredictionScreen(FeedFactory feedFactory = {});
    ~CryptoPredictionScreen();
    CryptoPredictionScreen(const CryptoPredictionScreen&) = delete;
    CryptoPredictionScreen& operator=(const CryptoPredictionScreen&) = delete;

    // Binds the document's elements under documentRoot and starts the feed once the motion
    // timings resolve. Logs and does nothing for a null root; a second attach does nothing.
    void Attach(Platform::Ui::Element* documentRoot, Client::Framework::GameContext context);
    // Stops the tick and lets the feed go; answers still in flight reach nothing after it.
    void Detach();

    // The refusal text of a wire error code.
    [[nodiscard]] static std::string Describe(std::string_view code,
                                              const std::optional<std::string>& message);
    // The celebration of an amount paid (account currency, not a multiplier).
    [[nodiscard]] static Client::Feel::HeatTier TierForPayout(const Models::Money& paid);

    [[nodiscard]] Models::RoundPhase Phase() const { return _phases.Phase(); }
    [[nodiscard]] int64_t RoundId() const { return _flow.RoundId(); }
    [[nodiscard]] const std::optional<Models::Money>& Balance() const { return _flow.Balance(); }
    [[nodiscard]] const Models::Money& RoundTotal() const { return _roundTotal; }
    [[nodiscard]] const Models::Money& OnUp() const { return _onUp; }
    [[nodiscard]] const Models::Money& OnDown() const { return _onDown; }
    [[nodiscard]] const CpOutcome& Outcome() const { return _outcome; }
    [[nodiscard]] const std::deque<std::string>& Directions() const { return _directions; }
    [[nodiscard]] bool RevealRunning() const { return _flow.RevealRunning(); }
    [[nodiscard]] RoundCards::StakeRail* Rail() const { return _rail.get(); }
    [[nodiscard]] CpTapeElement* Tape() const { return _tape; }
    [[nodiscard]] Platform::Ui::Element* ScreenRoot() const { return _root; }
    [[nodiscard]] bool FeedStarted() const { return _flow.Feed() != nullptr; }

private:
    // It hooks the feed's events to the handlers below.
    friend class RoundCards::RoundTableFlow;

    // Binding and the feed.
    void Bind();
    void BindPhases();
    void StartFeed();
    void OnTick();

    // Feed events.
    void OnRoundOpened(const Models::RoundOpenEvent& e);
    void OnRoundLocked(const Models::RoundLockedEvent& e);
    void OnRoundDrawn(const Models::RoundDrawnEvent& e);
    void OnRoundSettled(const Models::RoundSettledEvent& e);
    void OnPublicSettled(const Models::RoundSettledEvent& e);
    void OnPeerBet(const CpPeerBet& bet);
    void OnBalanceChanged(const Models::BalanceChangedEvent& push);
    void OnResynced(const Models::SubscribeAck& ack);
    // A payload of the round shown, or one of them knows no round; else logged and false.
    [[nodiscard]] bool IsCurrent(int64_t roundId) const;
    void AdoptRound(int64_t roundId);

    // The round's reset at its open, and the phases' own lines.
    void ClearRound();
    void EnteredOpen();
    void EnteredLocked();

    // Reveal (CryptoPredictionReveal.cpp).
    void AdoptTerms(const CpOutcome& outcome);
    void StartReveal();
    void ShowVoid();
    void ShowAnchor(bool withFeel);
    void ShowSettlement(bool withFeel);
    void FinishReveal(bool addHistory);
    void ShowAtOnce();
    void ResetWells();
    void AddHistory();
    void RenderTerms();
    void RenderTape();
    void RenderStreak();
    void SetMeta(Platform::Ui::Label* meta, const std::string& text);
    [[nodiscard]] std::string TimeOfDay(int64_t unixMs) const;

    // Settlement.
    void PresentSettlement(const Models::RoundSettledEvent& e);

    // Bets.
    void TakeSide(std::string_view side);
    void OnBetAnswered(const std::string& side, const Models::Money& stake, int64_t roundAtSend,
                       const CpBetAck& ack);
    [[nodiscard]] Models::Money MinStakeNow() const;
    [[nodiscard]] Platform::Ui::Button* SideButton(std::string_view side) const;
    void RenderStakes();
    void RenderBetline();
    void RenderBook();
    void RenderRoundNumber();

    FeedFactory _feedFactory;
    Client::Framework::GameContext _context;
    // The round, countdown, balance, error line and step times every shared-round table runs.
    RoundCards::RoundTableFlow _flow;
    RoundCards::RoundPhaseTable _phases{_flow, {"cp", "BETS OPEN", "IN THE MARKET", "RESULT", "NEXT ROUND"}};

    std::shared_ptr<Client::Feel::MotionTokens> _motion;
    std::unique_ptr<Client::Feel::CelebrationLadder> _ladder;
    std::unique_ptr<RoundCards::ResultBanner> _banner;
    std::unique_ptr<RoundCards::StakeRail> _rail;
    std::vector<Platform::Subscription> _uiHooks;

    Models::Money _roundTotal;
    Models::Money _onUp;
    Models::Money _onDown;
    int32_t _betCount = 0;
    bool _creditsBound = false;
    CpOutcome _outcome;
    CpOutcome _lastTerms;
    // The last resolved outcome: a void round after it leaves the last-result line as it was.
    CpOutcome _lastResolved;
    std::deque<std::string> _directions;
    int64_t _plottedRoundId = 0;
    // Every open, reveal and resync moves it on: a reveal step that finds it moved does nothing.
    uint64_t _revealGeneration = 0;
    // The last round whose reveal finished here, and the last whose settlement was presented.
    int64_t _revealedRoundId = 0;
    int64_t _presentedRoundId = 0;

    // Bound elements (any may be missing).
    Platform::Ui::Element* _root = nullptr;
    CpTapeElement* _tape = nullptr;
    Platform::Ui::Element* _history = nullptr;
    Platform::Ui::Element* _phaseBar = nullptr;
    Platform::Ui::Label* _phaseLabel = nullptr;
    Platform::Ui::Label* _phaseClock = nullptr;
    Platform::Ui::Element* _anchorWell = nullptr;
    Platform::Ui::Element* _settleWell = nullptr;
    Platform::Ui::Label* _anchorValue = nullptr;
    Platform::Ui::Label* _anchorMeta = nullptr;
    Platform::Ui::Label* _settleValue = nullptr;
    Platform::Ui::Label* _settleMeta = nullptr;
    Platform::Ui::Label* _anchorCaption = nullptr;
    Platform::Ui::Label* _settleCaption = nullptr;
    Platform::Ui::Element* _arrow = nullptr;
    Platform::Ui::Label* _verdict = nullptr;
    Platform::Ui::Label* _pair = nullptr;
    Platform::Ui::Label* _terms = nullptr;
    Platform::Ui::Element* _tapeLine = nullptr;
    Platform::Ui::Label* _tapeValue = nullptr;
    Platform::Ui::Label* _streak = nullptr;
    Platform::Ui::Button* _betUp = nullptr;
    Platform::Ui::Button* _betDown = nullptr;
    Platform::Ui::Label* _stakeOnUp = nullptr;
    Platform::Ui::Label* _stakeOnDown = nullptr;
    Platform::Ui::Label* _betline = nullptr;
    Platform::Ui::Label* _error = nullptr;
    Platform::Ui::Label* _bookCount = nullptr;
    Platform::Ui::Label* _roundNumber = nullptr;
    // Last, so nothing handed out outlives what it reads.
    Platform::Lifetime _life;
};

// The screen's component on a game layer.
using CryptoPredictionScreenComponent = RoundCards::RoundTableComponent<CryptoPredictionScreen>;

} // namespace Casino::Games::CryptoPrediction
