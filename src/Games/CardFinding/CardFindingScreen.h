#pragma once

#include "GameKit/Framework/BalanceWatch.h"
#include "GameKit/Framework/GameContext.h"
#include "GameKit/Framework/InstantTableFlow.h"
#include "GameKit/Framework/InstantTableScreen.h"
#include "Games/CardFinding/CardFindingMemory.h"
#include "Games/CardFinding/CardFindingResult.h"
#include "Games/CardFinding/ICardFindingClient.h"
#include "Platform/Async/Event.h"
#include "Platform/Async/Lifetime.h"
#include "Platform/Core/Decimal.h"
#include "Platform/Ui/Documents/Scheduler.h"

#include <cstdint>
#include <functional>
#include <limits>
#include <memory>
#include <optional>
#include <set>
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
namespace Casino::Client::Framework {
class StakeSlip;
}
namespace Casino::Games::Table {
class FeltArtElement;
}

namespace Casino::Games::CardFinding {

// The "card_finding" game layer's screen: the board of face-down cards, the board sizes, naming
// cards, the stake slip, the bet joined with its search beat, the turning waves, the settlement,
// and what the layer remembers (the rail of past bets and their review, the landing heat, the
// price last paid per board and pick count). Talks to the server only through
// ICardFindingClient. Main thread. The flow lives in CardFindingScreen.cpp, the board in
// CardFindingScreenBoard.cpp, the memory and review in CardFindingScreenReview.cpp.
class CardFindingScreen final
    : public Client::Framework::InstantTableScreen<CardFindingScreen, ICardFindingClient>
{
public:
    static constexpr std::string_view kSlug = "card_finding";
    static constexpr std::string_view kRootName = "cf-root";
    static constexpr std::string_view kLayoutPath = "CardFinding/CardFindingScreen";

    static constexpr int32_t DefaultLayout = 5;
    static constexpr std::size_t WinsShown = 3;
    static constexpr std::string_view PrizeGlyph = "\u2605";
    static constexpr std::string_view LossGlyph = "\u2715";
    static constexpr std::string_view VoidGlyph = "=";
    static constexpr float CardVolume = 0.26f;
    static constexpr float PickVolume = 0.5f;
    static constexpr float LossVolume = 0.45f;
    static constexpr float SearchVolume = 0.13f;
    static constexpr std::string_view kBalanceUnknown = "Balance unavailable";

    // The context comes from the attach point; a screen built without one runs offline.
    explicit CardFindingScreen(
        Client::Framework::GameContext context = Client::Framework::GameContext::Offline());
    ~CardFindingScreen() override;
    CardFindingScreen(const CardFindingScreen&) = delete;
    CardFindingScreen& operator=(const CardFindingScreen&) = delete;

    // What the table holds now (tests and captures). The table is finding while the flow is busy.
    [[nodiscard]] CardFindingBetState State() const
    {
        return _flow.Busy() ? CardFindingBetState::Finding : _state;
    }
    [[nodiscard]] const Platform::Decimal& Stake() const { return _stake; }
    // None until a balance is known: the server then decides whether a stake is covered.
    [[nodiscard]] const std::optional<Platform::Decimal>& Balance() const { return _balance; }
    [[nodiscard]] int32_t Layout() const { return _layout; }
    [[nodiscard]] const std::set<int32_t>& Picks() const { return _picks; }
    // The rail index of the past bet on show, -1 when none.
    [[nodiscard]] int32_t Review() const { return _review; }
    [[nodiscard]] const CardFindingMemory& Memory() const { return _memory; }
    [[nodiscard]] bool Started() const { return _started; }
    [[nodiscard]] float CardSide() const { return _cardSide; }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    using Flow = Client::Framework::InstantTableFlow<CardFindingResult>;

    // ---- flow (CardFindingScreen.cpp)
    void Bind(Platform::Ui::Element& root);
    void Wire();
    void StartTable();
    void SetStake(const Platform::Decimal& value);
    void Render();
    void SetLayout(int32_t layout);
    void TogglePick(int32_t position);
    void ClearPicks();
    void LeaveSettled();
    void OnAction();
    void ShowBusy(bool on);
    void ApplyResult(CardFindingResult result);
    void Settle(const CardFindingResult& result);
    void ShowOutcome(const CardFindingResult& result, const Platform::Decimal& paid,
                     const Platform::Decimal& payout, bool celebrate);
    void ShowVerdict(std::string_view glyph, std::string_view modifier);
    void HideVerdict();
    void ClearPayout();
    void SetStatus(std::string_view text, std::string_view modifier = {});
    void ShowError(std::string_view text);
    void ClearError();
    void ApplyBalance(const std::optional<Platform::Decimal>& balance);
    void RenderWins(const std::vector<Models::FeedWinEvent>& wins);
    void After(Platform::Ui::Element* host, int64_t ms, std::function<void()> fn);
    [[nodiscard]] int64_t FastMs() const;

    // ---- board (CardFindingScreenBoard.cpp)
    void BuildGrid();
    void ResetCards();
    void PaintIdleTable();
    void ClearIdleTable();
    void FitBoard();
    void PlaceTableRing();
    void StartShuffle();
    void StopShuffle();
    void TurnCards(const CardFindingResult& result, int32_t from, int32_t wave, int64_t cadence);
    void TurnOne(const CardFindingResult& result, int32_t index, bool audible);

    // ---- memory and review (CardFindingScreenReview.cpp)
    void RenderToWin();
    void RenderHeat();
    void RenderRail();
    void ToggleReview(int32_t index);
    void ExitReview();

    // The flow draws the busy state and the error line through the screen's own methods.
    friend Flow;

    std::shared_ptr<Client::Feel::MotionTokens> _motion;
    std::unique_ptr<Client::Feel::CelebrationLadder> _ladder;
    std::unique_ptr<Client::Framework::StakeSlip> _slip;
    std::unique_ptr<Client::Framework::BalanceWatch> _wallet;
    std::shared_ptr<Table::FeltArtElement> _feltArt;
    std::vector<Platform::Subscription> _clicks;

    // Idle or Settled: the search in between is the flow's busy state.
    CardFindingBetState _state = CardFindingBetState::Idle;
    int32_t _layout = DefaultLayout;
    Platform::Decimal _stake;
    std::optional<Platform::Decimal> _balance;
    std::set<int32_t> _picks;
    int32_t _review = -1;
    CardFindingMemory _memory;
    bool _started = false;

    // The board's cards and their marks, index = position.
    std::vector<std::shared_ptr<Platform::Ui::Button>> _cards;
    std::vector<std::shared_ptr<Platform::Ui::Label>> _marks;
    std::vector<Platform::Subscription> _cardClicks;
    std::vector<Platform::Subscription> _railClicks;
    std::shared_ptr<Platform::Ui::Element> _cardFloor;
    std::optional<Platform::Ui::ScheduledItem> _shuffle;
    bool _idleTable = false;
    float _cardSide = std::numeric_limits<float>::quiet_NaN();
    // Width kept free for the scroll bar, and the width at which it was measured.
    float _reserve = 0;
    float _reserveWidth = std::numeric_limits<float>::quiet_NaN();

    Client::Framework::GameContext _context;
    // Ended when the screen is disabled: every timer and reply is bound to it.
    Platform::Lifetime _life;
    // The gate, the one bet in flight joined with its search beat, and the refusals.
    Flow _flow{_context, _life};
};

} // namespace Casino::Games::CardFinding
