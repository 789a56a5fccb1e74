#pragma once

#include "GameArt/Table/Card.h"
#include "GameKit/Framework/BalanceWatch.h"
#include "GameKit/Framework/GameContext.h"
#include "GameKit/Framework/HistoryRefresh.h"
#include "GameKit/Framework/HistoryStrip.h"
#include "GameKit/Framework/InstantTableFlow.h"
#include "GameKit/Framework/InstantTableScreen.h"
#include "GameKit/Framework/OpenBetResume.h"
#include "Games/Hilo/HiloRecords.h"
#include "Games/Hilo/IHiloClient.h"
#include "Platform/Async/Event.h"
#include "Platform/Async/Lifetime.h"
#include "Platform/Core/Decimal.h"
#include "Platform/Ui/Documents/Scheduler.h"
#include "Platform/Ui/Tree/Geometry.h"

#include <cmath>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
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
class FeltArtElement;
class PlayingCardElement;
class StyleMetrics;
} // namespace Casino::Games::Table

namespace Casino::Games::Hilo {

// The "hilo" game layer's screen: the stake slip, one bet per chain, the four calls on the card
// in hand with their prices, the card table (deck backs, the played fan, the hand card's flight
// and turn), cash-out and the settlement of a chain, the side panels (statistics, deck line,
// chain strip, disclosure of the sealed sequence, seal chip, history strip, social line).
// Talks to the server only through IHiloClient. Main thread. The lifecycle, stake and slip live
// in HiloScreen.cpp, the table in HiloScreenTable.cpp, the panels and probes in
// HiloScreenPanels.cpp, the calls and settlement in HiloScreenCalls.cpp.
class HiloScreen final : public Client::Framework::InstantTableScreen<HiloScreen, IHiloClient>
{
public:
    static constexpr std::string_view kSlug = "hilo";
    static constexpr std::string_view kRootName = "hilo-root";
    static constexpr std::string_view kLayoutPath = "Hilo/HiloScreen";

    // The stake.
    static const Platform::Decimal MinStake;     // 10
    static const Platform::Decimal DefaultStake; // 100
    static const Platform::Decimal StakeStep;    // 10
    static const Platform::Decimal QuickAdd;     // 100
    static constexpr int32_t HistoryDepth = 10;
    // An unknown balance is asked for again this often while the layer is open.
    static constexpr int64_t BalanceRetryMs = Client::Framework::BalanceWatch::RetryMs;
    static constexpr float StakeTickVolume = 0.45f;
    static constexpr float ChipVolume = 0.9f;
    static constexpr float TapVolume = 0.5f;
    static constexpr float ErrorVolume = 0.55f;

    // The table (HiloScreenTable.cpp).
    static constexpr float ReadoutBandFrac = 0.28f;
    static constexpr float CardHeightFrac = 0.86f;
    static constexpr float CardAspect = 1.4f;
    static constexpr float CardWidthCap = 0.49f;
    static constexpr float BustMarkFrac = 0.58f;
    static constexpr float BackScale = 0.72f;
    static constexpr float StackStep = 0.09f;
    static constexpr float PlayedScale = 0.56f;
    static constexpr float FanStep = 0.26f;
    static constexpr float TypeStepLarge = 1.5f;
    static constexpr float DeckOffset = 0.62f;  // top back's left edge, in hand widths right of the hand's
    static constexpr float FanGap = 0.12f;      // newest played card's right edge, in hand widths left of it
    static constexpr float RelayoutStep = 0.5f; // px a side must move before a geometry change relays
    static constexpr int32_t MaxBacksShown = 3;
    static constexpr int32_t MaxPlayedShown = 3;
    // The least room kept between the fan or the deck and the table's side, in table widths.
    static constexpr float TableEdgeFrac = 0.02f;
    static constexpr float DealTilt = -13.0f;
    static constexpr float CardSlideVolume = 0.32f;
    static constexpr float TurnVolume = 0.55f;
    static const HiloCard ExampleInHand; // seven of hearts
    static const HiloCard ExamplePast1;  // four of clubs
    static const HiloCard ExamplePast2;  // queen of diamonds

    // The panels (HiloScreenPanels.cpp).
    static constexpr int32_t ChainDepth = 8;
    static constexpr int32_t DisclosedCards = 5;
    static constexpr std::size_t SealDigits = 6;
    static constexpr std::string_view CorrectGlyph = "\u2713";
    static constexpr std::string_view WrongGlyph = "\u2715";
    static constexpr std::string_view SkipGlyph = "\u21B7";

    // The calls (HiloScreenCalls.cpp).
    static constexpr float BustVolume = 0.9f;
    static constexpr float CoinVolume = 0.55f;
    static constexpr float WinRungVolume = 0.75f;
    static constexpr float DingVolume = 1.0f;

    struct PlayedCard
    {
        HiloCard Card;
        bool Correct = false;
        bool WasSkip = false;
    };

    // The context comes from the attach point; a screen built without one runs offline.
    explicit HiloScreen(Client::Framework::GameContext context = Client::Framework::GameContext::Offline());
    ~HiloScreen() override;
    HiloScreen(const HiloScreen&) = delete;
    HiloScreen& operator=(const HiloScreen&) = delete;

    [[nodiscard]] static std::string Describe(std::string_view code,
                                              const std::optional<std::string>& message);
    // The table card of a server card; Card::Unknown for an absent card or a suit outside 0..3.
    [[nodiscard]] static Table::Card Deck(const HiloCard& card);
    [[nodiscard]] static std::string_view TypeStepFor(float cardWidth, float unit);
    [[nodiscard]] static int32_t BacksFor(int32_t cardsRemaining);

    [[nodiscard]] bool Started() const { return _started; }

    // ---- read-only state (HiloScreenPanels.cpp)
    [[nodiscard]] HiloBetState State() const { return _state; }
    [[nodiscard]] const Platform::Decimal& Stake() const { return _stake; }
    [[nodiscard]] const std::optional<Platform::Decimal>& Balance() const { return _balance; }
    [[nodiscard]] bool Busy() const { return _flow.Busy(); }
    [[nodiscard]] const std::vector<PlayedCard>& Fan() const { return _fan; }
    [[nodiscard]] std::string_view ProbeTypeStep() const { return _typeStep; }
    [[nodiscard]] float ProbeCardWidth() const { return _probeW; }
    [[nodiscard]] float ProbeCardHeight() const { return _probeH; }
    [[nodiscard]] float ProbeFanLeftmost() const { return _fanLeftmost; }
    [[nodiscard]] float ProbeFanNewestRight() const { return _fanNewestRight; }
    [[nodiscard]] float ProbeDeckRightmost() const { return _deckRightmost; }
    [[nodiscard]] float ProbeDeckMouthRight() const { return _deckMouthRight; }
    [[nodiscard]] Platform::Ui::Vec2 ProbeStackMouth() const { return _stackMouth; }
    [[nodiscard]] bool ProbeHandFaceDown() const;
    [[nodiscard]] Table::Card ProbeHandCard() const;
    [[nodiscard]] bool ProbeHandCharging() const;
    [[nodiscard]] bool ProbeHandBusted() const;
    [[nodiscard]] bool ProbeHandBanked() const;
    [[nodiscard]] int32_t ProbePlayedCount() const { return ChildCount("played"); }
    [[nodiscard]] int32_t ProbeDeckCount() const { return ChildCount("deck"); }
    [[nodiscard]] int32_t ProbeChainChips() const { return ChildCount("chain"); }
    [[nodiscard]] int32_t ProbeDisclosedCount() const { return ChildCount("disclosed"); }
    [[nodiscard]] Table::Card ProbePlayedCard(int32_t index) const;
    [[nodiscard]] bool ProbePlayedFaceDown(int32_t index) const;
    [[nodiscard]] Platform::Ui::Rect ProbePlayedBox(int32_t index) const;
    [[nodiscard]] Platform::Ui::Rect ProbeDeckBox(int32_t index) const;
    [[nodiscard]] Platform::Ui::Rect ProbeHandBox() const;
    [[nodiscard]] Platform::Ui::Rect ProbeBustBox() const;
    [[nodiscard]] bool ProbeDeckFaceDown(int32_t index) const;
    [[nodiscard]] std::optional<std::string> ProbeCallPay(HiloCall call) const;
    [[nodiscard]] bool ProbeCallEnabled(HiloCall call) const;
    [[nodiscard]] bool ProbeHas(std::string_view name, std::string_view cls) const;
    [[nodiscard]] std::string ProbeText(std::string_view name) const;
    [[nodiscard]] bool ProbeActionEnabled() const;

    // ---- entry points without the client (tests and captures)
    void ProbeBuild(Platform::Ui::Element* root);
    void ProbeLayout(float width, float height);
    void ProbeAdoptOpenBet(const HiloBetPlaced& placed) { AdoptOpenBet(placed); }
    void ProbeBeginCall(HiloCall call);
    void ProbeApplyStep(HiloCall call, const HiloStep& step);
    void ProbeCashOut(const HiloStep& step) { OnWin(step, "CASHED OUT"); }
    void ProbeSeal(const HiloSeal& seal) { ShowSeal(seal); }
    void ProbeSocial(const HiloWin& win) { ShowSocialProof(win); }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    using Flow = Client::Framework::InstantTableFlow<HiloStep>;
    using Request = Flow::Request;

    // ---- lifecycle, stake and slip (HiloScreen.cpp)
    void Bind();
    void StartScreen();
    void OnAppResumed();
    void SetStake(Platform::Decimal value);
    [[nodiscard]] Platform::Decimal MaxStakeOffer() const;
    void AdoptBounds(const std::string& min, const std::string& max);
    void Render();
    void OnAction();
    void RequestBet();
    void AdoptOpenBet(const HiloBetPlaced& placed);
    void ShowBusy(bool busy);
    void ShowError(const std::string& text);
    void ClearError();
    void ShowBalance(const std::optional<Platform::Decimal>& balance);
    void LearnBalance(const Platform::Decimal& balance);
    void SetStatus(std::string_view text, std::string_view modifier);
    void SetActionText(std::string_view label, std::string_view value);
    void SetMultiplierReadout(const Platform::Decimal& multiplier);
    [[nodiscard]] Platform::Decimal LiveValue() const;

    // ---- the table (HiloScreenTable.cpp)
    void LayoutCards();
    void LayoutCardsOnGeometry();
    void LayoutCards(float width, float height);
    [[nodiscard]] Platform::Ui::Vec2 StackMouth() const;
    void PlaceCard(const HiloCard& card);
    void BeginCharge();
    void EndCharge();
    void TurnCard(const HiloCard& card, std::function<void()> then);
    void ShowExampleTable();
    void ClearExampleTable();
    void ClearSettledPaint();

    // ---- panels (HiloScreenPanels.cpp)
    void SetContextToggleFace();
    void ToggleContext();
    void RenderDeckLine();
    void RenderChain();
    void RenderContext();
    void Disclose(const HiloView& view);
    void ShowSeal(const HiloSeal& seal);
    void OpenFairness();
    void SeedHistory(const std::vector<HiloPast>& past);
    void PushHistory(bool won, const std::string& multiplier);
    void ShowSocialProof(const HiloWin& win);
    [[nodiscard]] static std::string_view MarkFor(const std::optional<std::string>& call, bool correct);

    // ---- calls and settlement (HiloScreenCalls.cpp)
    void BindCall(HiloCall call, std::string_view button, std::string_view pay);
    void SetCallsEnabled(bool flag);
    [[nodiscard]] const HiloOffer* OfferOf(HiloCall call) const;
    [[nodiscard]] bool IsOffered(HiloCall call) const;
    [[nodiscard]] bool ServerPriced() const;
    void OnCall(HiloCall call);
    void ApplyStep(const HiloStep& step);
    void AfterTurn(const HiloStep& step);
    void ReadAfterContradiction(const HiloStep& step);
    void GoOn();
    void RequestCashOut();
    void OnWin(const HiloStep& step, std::string_view verdict);
    void OnBust(const HiloStep& step);
    void OnVoid(const HiloStep& step);
    void AfterSettlement(const HiloStep& step);
    void PlayWinLayer(int32_t tier);
    void FlashLossWash();
    void StrikeRung();
    void ShowVerdict(std::string_view glyph, std::string_view label, std::string_view modifier);
    void HideVerdict();

    // ---- helpers
    // Runs fn after ms (at least 1) on the root's scheduler while the screen is still enabled.
    void After(int64_t ms, std::function<void()> fn);
    template <typename... A>
    [[nodiscard]] std::function<void(A...)> Guard(std::type_identity_t<std::function<void(A...)>> fn) const;
    [[nodiscard]] int32_t ChildCount(std::string_view name) const;

    // The flow draws the busy state and the error line through the screen's own methods.
    friend Flow;

    bool _started = false;
    HiloBetState _state = HiloBetState::Idle;
    HiloView _view;
    std::string _betId;
    Platform::Decimal _stake;
    // None until a read answers: an unknown balance caps and refuses nothing.
    std::optional<Platform::Decimal> _balance;
    Platform::Decimal _minStake;
    Platform::Decimal _maxStake;
    Platform::Decimal _multiplier;
    int32_t _turnsTaken = 0;
    // The request in flight went out from the slip (a bet, a cash-out), which shows it loading; a
    // call shows on the calls alone.
    bool _fromSlip = false;
    bool _illustration = false;
    std::vector<PlayedCard> _fan;
    std::map<HiloCall, std::weak_ptr<Platform::Ui::Button>> _callButtons;
    std::map<HiloCall, std::weak_ptr<Platform::Ui::Label>> _callPays;
    float _laidW = NAN, _laidH = NAN;
    Platform::Ui::Vec2 _stackMouth{NAN, NAN};
    std::string_view _typeStep = "sm";
    float _probeW = 0, _probeH = 0;
    float _fanLeftmost = 0, _fanNewestRight = 0, _deckRightmost = 0, _deckMouthRight = 0;

    std::shared_ptr<Client::Feel::MotionTokens> _motion;
    std::unique_ptr<Table::StyleMetrics> _metrics;
    std::unique_ptr<Client::Feel::CelebrationLadder> _ladder;
    std::unique_ptr<Client::Framework::StakeSlip> _slip;
    std::optional<Client::Framework::HistoryStrip> _history;
    std::shared_ptr<Table::PlayingCardElement> _handCard;
    std::shared_ptr<Table::FeltArtElement> _feltArt;
    std::unique_ptr<Client::Framework::BalanceWatch> _wallet;
    std::vector<Platform::Subscription> _subscriptions;
    Client::Framework::GameContext _context;
    // Ended when the screen is disabled: every timer and reply is bound to it.
    Platform::Lifetime _life;
    // One request in flight (a bet, a call, a cash-out or a read after a contradiction): stakes,
    // calls and the slip's action wait for it.
    Flow _flow{_context, _life};
    // The open chain found on opening or on coming back, and the strip's read of past chains
    // (older than any pill the screen pushed itself).
    Client::Framework::OpenBetResume<HiloBetPlaced> _resume{_life};
    Client::Framework::HistoryRefresh<HiloPast> _historyRead{_life};
};

template <typename... A>
std::function<void(A...)> HiloScreen::Guard(std::type_identity_t<std::function<void(A...)>> fn) const
{
    return _life.Bind([fn = std::move(fn)](A... args) { fn(std::forward<A>(args)...); });
}

} // namespace Casino::Games::Hilo
