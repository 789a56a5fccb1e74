#pragma once

#include "Feel/HeatTier.h"
#include "GameArt/Table/Card.h"
#include "GameKit/Framework/BalanceWatch.h"
#include "GameKit/Framework/GameContext.h"
#include "GameKit/Framework/InstantTableFlow.h"
#include "GameKit/Framework/InstantTableScreen.h"
#include "GameKit/Framework/OpenBetResume.h"
#include "Games/VideoPoker/IVideoPokerClient.h"
#include "Games/VideoPoker/VpView.h"
#include "Platform/Async/Event.h"
#include "Platform/Async/Lifetime.h"
#include "Platform/Core/Decimal.h"
#include "Platform/Ui/Documents/Scheduler.h"
#include "Platform/Ui/Tree/Geometry.h"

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
class PlayingCardElement;
}

namespace Casino::Games::VideoPoker {

// The "video_poker_jb" game layer's screen: a machine cabinet with the paytable glass, the
// verdict row, five card slots that hold or release, the sealed draw pile, the run history and
// the stake slip. Deal, hold, draw; every card, category and amount comes from the server
// through IVideoPokerClient. Main thread. The flow lives in VideoPokerScreen.cpp, the hand row
// and the pile in VideoPokerScreenHand.cpp, the glass, verdict and run in VideoPokerScreenGlass.cpp.
class VideoPokerScreen final
    : public Client::Framework::InstantTableScreen<VideoPokerScreen, IVideoPokerClient>
{
public:
    static constexpr std::string_view kSlug = "video_poker_jb";
    static constexpr std::string_view kRootName = "vp-root";
    static constexpr std::string_view kLayoutPath = "VideoPoker/VideoPokerScreen";

    static const Platform::Decimal FallbackMinStake; // 5
    static const Platform::Decimal DefaultStake;     // 20
    static const Platform::Decimal StakeStep;        // 5
    static const Platform::Decimal QuickAdd;         // 20
    static const Platform::Decimal EvenMoney;        // 1
    static constexpr std::size_t PayingRows = VpHands::kPayingRows;
    static constexpr std::size_t RunLength = 12;
    static constexpr float DealTilt = -11.0f;
    static constexpr float CardAspect = 1.4f;
    static constexpr std::array<std::string_view, 5> SampleHand{"Jh", "4c", "Js", "9d", "Qs"};
    // An unknown balance is asked for again this often while the layer is open.
    static constexpr int64_t BalanceRetryMs = Client::Framework::BalanceWatch::RetryMs;

    static constexpr float StakeTickVolume = 0.45f;
    static constexpr float ChipVolume = 0.9f;
    static constexpr float HoldOnVolume = 0.55f, HoldOffVolume = 0.30f;
    static constexpr float DrawTapVolume = 0.55f;
    static constexpr float DrawLoopPitch = 1.06f, DrawLoopVolume = 0.24f;
    static constexpr float CardSlideVolume = 0.30f;
    static constexpr float CardSnapVolume = 0.45f;
    static constexpr float PileSnapVolume = 0.22f;
    static constexpr float PushVolume = 0.5f;
    static constexpr float LossVolume = 0.7f;
    static constexpr float CoinVolume = 0.55f, WinRungVolume = 0.75f;
    static constexpr float ErrorVolume = 0.55f;

    // The context comes from the attach point; a screen built without one runs offline.
    explicit VideoPokerScreen(
        Client::Framework::GameContext context = Client::Framework::GameContext::Offline());
    ~VideoPokerScreen() override;
    VideoPokerScreen(const VideoPokerScreen&) = delete;
    VideoPokerScreen& operator=(const VideoPokerScreen&) = delete;

    // The screen's text for a code its client reports.
    [[nodiscard]] static std::string Describe(std::string_view code,
                                              const std::optional<std::string>& message);
    // The action label while holding n cards.
    [[nodiscard]] static std::string HoldSummary(int32_t held);
    [[nodiscard]] static std::string_view SuitMark(Table::CardSuit suit);

    // What the machine shows now (tests and captures).
    [[nodiscard]] VpState State() const { return _state; }
    [[nodiscard]] const Platform::Decimal& Stake() const { return _stake; }
    [[nodiscard]] const std::optional<Platform::Decimal>& Balance() const { return _balance; }
    [[nodiscard]] const std::array<bool, VpView::kCards>& Holds() const { return _holds; }
    [[nodiscard]] const std::string& BetId() const { return _betId; }
    [[nodiscard]] bool Started() const { return _started; }
    // Settled and its paint done (the settlement follows the draw's card motion).
    [[nodiscard]] bool SettlePainted() const { return _settlePainted; }
    [[nodiscard]] float CardWidth() const { return _cardWidth; }
    [[nodiscard]] const std::vector<VpSettledHand>& Run() const { return _run; }
    // Taps slot i, as the player's finger does.
    void TapSlot(int32_t index) { ToggleHold(index); }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    using Flow = Client::Framework::InstantTableFlow<VpView>;
    using Request = Flow::Request;

    // ---- flow (VideoPokerScreen.cpp)
    void Bind(Platform::Ui::Element& root);
    void StartMachine();
    void SetStake(const Platform::Decimal& value);
    void AdoptBounds(const std::string& min, const std::string& max);
    void RenderLimits();
    void Render();
    void OnAction();
    void Deal();
    void ApplyDeal(const VpView& view);
    void Draw();
    void ApplyDraw(const VpView& view);
    void Settle(const VpView& view);
    void SettleVoid(const VpView& view);
    void ResumeHand(const VpView& view);
    void EndDeadHand();
    void SetPhase(std::string_view text, std::string_view modifier);
    void SetBalance(std::optional<Platform::Decimal> value);
    void LearnBalance(const Platform::Decimal& balance);
    void ShowBusy(bool busy);
    void ShowError(const std::string& message);
    void ClearError();
    [[nodiscard]] bool Instant() const;
    [[nodiscard]] int64_t FastMs() const;
    [[nodiscard]] int64_t NormalMs() const;
    [[nodiscard]] int64_t SlowMs() const;
    [[nodiscard]] int64_t RevealMs() const;
    // Runs fn after ms (at least 1) on the root's scheduler while the screen is still enabled.
    void After(int64_t ms, std::function<void()> fn);
    template <typename T> [[nodiscard]] std::function<void(T)> Guard(std::function<void(T)> fn) const;

    // ---- hand row and pile (VideoPokerScreenHand.cpp)
    void BuildDeck();
    void SizeDeck();
    void ToggleHold(int32_t index);
    void RenderHolds();
    void RenderShelves();
    void ShowSampleHand();
    void ClearSampleHand();
    [[nodiscard]] Platform::Ui::Vec2 DealerEdge() const;
    void DealFrom(Table::PlayingCardElement* card, int64_t delayMs);
    void SlideAt(int64_t delayMs, float volume);
    void BuildPile();
    void DressControls();
    [[nodiscard]] int32_t HeldCount() const;

    // ---- glass, verdict, sheet and run (VideoPokerScreenGlass.cpp)
    void BuildGlass();
    void RenderPaidCell();
    void RenderPaidCell(const Platform::Decimal& multiplier, const Platform::Decimal& payout);
    void MarkGlassCell(const std::optional<std::string>& key);
    void RecordCellMultiplier(const std::optional<std::string>& key, const Platform::Decimal& multiplier);
    void ClearGlassMark();
    void RenderVerdictRow();
    void ShowMultiplier(bool on);
    void ApplyTier(Client::Feel::HeatTier tier);
    void PlayWinLayer(Client::Feel::HeatTier tier);
    void FlashLossWash();
    void ClearSettledPaint();
    void BuildRanking();
    void OpenSheet(bool open);
    void RecordHand(const std::optional<std::string>& category, const Platform::Decimal& multiplier,
                    const Platform::Decimal& payout, const Platform::Decimal& stake, bool isVoid);
    void RenderRun();
    void RefreshSocial();

    // The flow draws the busy state and the error line through the screen's own methods.
    friend Flow;

    VpState _state = VpState::Idle;
    Platform::Decimal _stake;
    // None until the server has said: an unknown balance is not zero.
    std::optional<Platform::Decimal> _balance;
    Platform::Decimal _minStake;
    Platform::Decimal _maxStake;
    Platform::Decimal _stakeInFlight;
    std::string _betId;
    std::array<bool, VpView::kCards> _holds{};
    std::vector<Table::Card> _dealtCards;
    std::string _variant;
    bool _illustration = false;
    bool _started = false;
    bool _settlePainted = false;
    std::unique_ptr<Client::Framework::BalanceWatch> _wallet;

    std::shared_ptr<Client::Feel::MotionTokens> _motion;
    std::unique_ptr<Client::Feel::CelebrationLadder> _ladder;
    std::unique_ptr<Client::Framework::StakeSlip> _slip;

    std::vector<std::shared_ptr<Platform::Ui::Button>> _slots;
    std::vector<std::shared_ptr<Platform::Ui::Element>> _lamps, _shelves;
    std::vector<std::shared_ptr<Platform::Ui::Label>> _lampLabels, _shelfLabels, _shelfRanks, _shelfSuits;
    std::vector<std::shared_ptr<Table::PlayingCardElement>> _cards, _pileCards;
    float _cardWidth = 0;

    std::map<std::string, std::shared_ptr<Platform::Ui::Element>, std::less<>> _cells;
    std::map<std::string, std::shared_ptr<Platform::Ui::Label>, std::less<>> _cellTags, _cellMults;
    std::shared_ptr<Platform::Ui::Element> _paidCell;
    std::shared_ptr<Platform::Ui::Label> _paidName, _paidValue;
    // Kept apart: the run's chips replace it in the trend, and it comes back when the run is empty.
    std::shared_ptr<Platform::Ui::Element> _runEmpty;

    std::vector<VpSettledHand> _run;
    int32_t _handsSettled = 0;
    Platform::Decimal _stakedTotal;
    Platform::Decimal _returnedTotal;

    std::vector<Platform::Subscription> _subscriptions;
    Client::Framework::GameContext _context;
    // Ended when the screen is disabled: every timer and reply is bound to it.
    Platform::Lifetime _life;
    // One request in flight (the deal or the draw), its reply joined with the reveal beat.
    Flow _flow{_context, _life};
    // The open hand found when the cabinet opens, taken up only while it is idle.
    Client::Framework::OpenBetResume<VpView> _resume{_life};
};

template <typename T> std::function<void(T)> VideoPokerScreen::Guard(std::function<void(T)> fn) const
{
    return _life.Bind([fn = std::move(fn)](T value) { fn(std::move(value)); });
}

} // namespace Casino::Games::VideoPoker
