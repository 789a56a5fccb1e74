#pragma once

#include "Feel/HeatTier.h"
#include "GameKit/Framework/GameContext.h"
#include "GameKit/Roulette/IRouletteClient.h"
#include "GameKit/Roulette/RouletteBetTray.h"
#include "GameKit/Roulette/RouletteRecords.h"
#include "GameKit/Roulette/RouletteTaps.h"
#include "Platform/Async/Lifetime.h"
#include "Platform/Core/Decimal.h"
#include "Platform/Ui/Documents/Scheduler.h"

#include <array>
#include <cstdint>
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
namespace Casino::Games::Table {
class ChipStackElement;
}
namespace Casino::Games::Wheels {
class WheelElement;
class WheelSpin;
} // namespace Casino::Games::Wheels

namespace Casino::Games::Roulette {

class RouletteApronElement;

// What both single-zero roulette tables show alike: the wheel and result head, the betting board
// with its 37 cells and 12 outside positions, the chip rail, the bet modes, the tray with its dock,
// the round clock, the charge, landing and reveal of the draw, the history with its score board and
// the settlement banner. A table derives from it with its client, its layout's root and what it
// shows beyond that (the hooks below). It talks to the server only through its IRouletteClient and
// holds no payout table. UI thread.
class RouletteScreenBase
{
public:
    static constexpr std::array<int32_t, 5> ChipValues{10, 50, 100, 500, 1000};
    static constexpr std::array<std::string_view, 5> ChipNames{"chip-10", "chip-50", "chip-100", "chip-500",
                                                               "chip-1000"};
    static constexpr std::array<RouletteBetType, 5> Modes{RouletteBetType::Straight, RouletteBetType::Split,
                                                          RouletteBetType::Street, RouletteBetType::Corner,
                                                          RouletteBetType::Line};
    static constexpr std::array<std::string_view, 5> ModeNames{"mode-straight", "mode-split", "mode-street",
                                                               "mode-corner", "mode-line"};
    static constexpr int32_t StartChip = 100;

    static constexpr std::size_t HistoryLength = 24;
    static constexpr int LandingBeats = 3;
    static constexpr float RimInner = 0.58f;
    static constexpr float RimOuter = 0.88f;
    static constexpr float BackswingDeg = 9.0f;
    static constexpr float SettleWobbleDeg = 2.4f;
    static constexpr int WheelSegments = 37;
    static constexpr float StakeTickVolume = 0.55f;
    static constexpr float PawlVolume = 0.22f;
    static constexpr float LandingVolume = 0.70f;
    static constexpr float SpinBedVolume = 0.16f;
    static constexpr float SpinBedPitch = 1.0f;
    static constexpr float LandingBedPitch = 0.78f;
    static constexpr float CoinVolume = 0.60f;
    static constexpr float LossVolume = 0.30f;
    // Below this share of the betting window the countdown reads as closing.
    static constexpr float ClosingShare = 0.25f;
    // The drawn readout of a draw that names no pocket.
    static constexpr std::string_view kNoNumber = "\u2014";

    // One place on the board where chips can lie.
    struct BetPosition
    {
        RouletteBetType Type = RouletteBetType::Straight;
        std::vector<int32_t> Numbers;
        Platform::Ui::Button* Control = nullptr;
        Platform::Ui::Element* Badge = nullptr;
        Platform::Ui::Label* BadgeValue = nullptr;
        Table::ChipStackElement* Stack = nullptr;
    };

    virtual ~RouletteScreenBase();
    RouletteScreenBase(const RouletteScreenBase&) = delete;
    RouletteScreenBase& operator=(const RouletteScreenBase&) = delete;

    // Binds the layout under documentRoot, builds the wheel, grid and score board and, once the
    // motion timings resolve, takes its client and subscribes; context is all it reads outside
    // itself. Logs and does nothing without a root.
    void Attach(Platform::Ui::Element* documentRoot, Client::Framework::GameContext context);
    // The table is disabled: the wheel, ball and loop stop and the client is let go.
    void Detach();
    // A client to use instead of the live one; before the timings resolve.
    void UseClient(std::shared_ptr<IRouletteClient> client);

    // --- the board and the tray
    void SetChip(int32_t value);
    void SetMode(RouletteBetType mode);
    void OnCellTapped(int32_t number);
    void AddBet(RouletteBetType type, std::optional<std::vector<int32_t>> numbers);
    void UndoLast();
    void ClearTray();
    void OnAction();
    void Render();
    void OnBalance(const std::string& wire);
    // None is unknown (demo credits before their session opens): a dash, and chips are not
    // refused locally then (the server judges).
    void SetBalance(const std::optional<Platform::Decimal>& value);
    void ShowError(std::string_view message);
    void ClearError();
    // The refusal text of an error code; a non-empty server message is shown as it is.
    [[nodiscard]] static std::string Describe(std::string_view code,
                                              const std::optional<std::string>& message);
    // A whole amount as an integer ("100"), any other with two places.
    [[nodiscard]] static std::string Compact(const Platform::Decimal& amount);
    // Compact with " CREDITS" in demo play, else after the currency symbol.
    [[nodiscard]] std::string CompactAmount(const Platform::Decimal& amount) const;

    // --- the round
    void OnRound(const RouletteRound& round);
    void OnSettled(const RouletteSettled& settled);
    void TickCountdown();
    void SetReducedMotion(bool on);
    // Lands the pending draw once the charge beat has elapsed and a draw is known.
    virtual void TryLandDraw();

    // --- what the table shows (tests)
    [[nodiscard]] RoundState State() const { return _round.State; }
    [[nodiscard]] const RouletteRound& Round() const { return _round; }
    [[nodiscard]] const RouletteBetTray& Bets() const { return _bets; }
    [[nodiscard]] const RouletteTaps& Taps() const { return _taps; }
    [[nodiscard]] const std::vector<int32_t>& Trend() const { return _trend; }
    [[nodiscard]] bool Busy() const { return _busy; }
    [[nodiscard]] bool Charging() const { return _charging; }
    [[nodiscard]] int32_t LastNumber() const { return _lastNumber; }
    [[nodiscard]] const Platform::Decimal& Balance() const { return _balance; }
    // The balance as shown: none while unknown.
    [[nodiscard]] std::optional<Platform::Decimal> Shown() const;
    [[nodiscard]] const Platform::Decimal& Chip() const { return _chip; }
    [[nodiscard]] Platform::Ui::Element* ScreenRoot() const { return _root; }
    [[nodiscard]] IRouletteClient* Client() const { return _client.get(); }
    [[nodiscard]] Wheels::WheelSpin* Spin() const { return _spin.get(); }
    [[nodiscard]] RouletteApronElement* Apron() const { return _apron.get(); }
    [[nodiscard]] const std::map<std::string, BetPosition, std::less<>>& Positions() const
    {
        return _positions;
    }

protected:
    RouletteScreenBase(std::string_view rootName, std::string_view documentPath);

    // --- hooks of a table
    // The live client over the context's clients.
    [[nodiscard]] virtual std::shared_ptr<IRouletteClient>
    MakeClient(const Client::Framework::GameContext& context) = 0;
    // The table's own events of its client, attached before the subscription and detached before
    // it ends.
    virtual void HookClient(IRouletteClient& client) { (void)client; }
    virtual void UnhookClient(IRouletteClient& client) { (void)client; }
    // Elements of the table's own, bound after the board's.
    virtual void BindOwn(Platform::Ui::Element& root) { (void)root; }
    // A number's cell was built (the zero's too).
    virtual void OnCellBuilt(int32_t number, Platform::Ui::Button& cell)
    {
        (void)number;
        (void)cell;
    }
    // A round record's bounds, before its state is entered.
    virtual void AdoptBounds(const RouletteRound& round) { (void)round; }
    // Whether the table's own limits turn the chip away (the refusal shown).
    [[nodiscard]] virtual bool RefusesLimits(const Platform::Decimal& chip,
                                             const Platform::Decimal& spotTotal)
    {
        (void)chip;
        (void)spotTotal;
        return false;
    }
    // The record's state entered, after the record became the round shown.
    virtual void EnterState(RoundState previous);
    // The spin-up, the loop and the throw of the charge.
    virtual void ChargeMotion();
    // The charge's texts: the drawn word emptied and the caption.
    virtual void ChargeWords();
    // The charge beat has elapsed.
    virtual void OnBeatDone();
    // The phase caption (a table without one writes nothing).
    virtual void ShowCaption(std::string_view text) { (void)text; }
    // The word under a revealed number.
    [[nodiscard]] virtual std::string RevealWord(int32_t number) const;
    // The history changed and its score board was counted.
    virtual void AfterScores() {}
    // A history entry was rebuilt (index 0 the newest).
    virtual void DressHistoryItem(std::size_t index, Platform::Ui::Element& item)
    {
        (void)index;
        (void)item;
    }
    // A new round began, after the tray and the charge were cleared.
    virtual void OnNewRound() {}
    // What repeat sounds like beyond its haptic.
    virtual void RepeatSound();
    // A win's own extras after its celebration, before the demo note.
    virtual void OnWinCelebrated(Client::Feel::HeatTier tier) { (void)tier; }
    // The countdown label outside the betting window.
    [[nodiscard]] virtual std::string ClosedCountdownText() const { return {}; }

    // --- steps the hooks reach
    void StartCharge();
    void LandDraw(int32_t number);
    virtual void RevealDraw(int32_t number);
    void PushHistory(int32_t number);
    void RenderScores();
    void BeginNewRound();
    void FinishLandingNow();
    void ShowLastResult();
    void Later(int64_t ms, std::function<void()> fn) const;
    [[nodiscard]] int64_t RevealMs() const;
    [[nodiscard]] int64_t InstantMs() const;
    [[nodiscard]] bool HasTimings() const;
    [[nodiscard]] Platform::Ui::Label* LabelNamed(std::string_view name) const;
    [[nodiscard]] Platform::Ui::Element* ElementNamed(std::string_view name) const;
    [[nodiscard]] const Client::Framework::GameContext& Context() const { return _context; }
    [[nodiscard]] Client::Feel::GameFeedback& Feel() const { return _context.Feel(); }
    [[nodiscard]] const Platform::Lifetime& Life() const { return _life; }
    [[nodiscard]] Wheels::WheelElement* Wheel() const { return _wheel.get(); }
    [[nodiscard]] const std::map<int32_t, Platform::Ui::Button*>& Cells() const { return _cells; }

    // Round flags a table's own landing reads and writes.
    bool _charging = false;
    bool _beatDone = false;
    bool _hasDraw = false;
    int32_t _drawnPending = -1;

private:
    void Bind();
    void BindButtons();
    void BuildGrid();
    void BindOutside();
    void BuildWheel();
    void BuildScoreBoard();
    void TimingsResolved();
    void StartClient();
    void ReleaseClient();
    void RegisterPosition(RouletteBetType type, std::vector<int32_t> numbers, Platform::Ui::Button* control,
                          Platform::Ui::Element* badge, Platform::Ui::Label* badgeValue);
    void BeginSelection(int32_t number, std::string_view hint);
    void EndSelection();
    void SetHint(std::string_view text);
    void RenderHint();
    void RenderBadges();
    void RenderDock();
    void RenderPhase();
    void Confirm();
    void OnBetsPlaced(const std::vector<TrayBet>& sent, const RouletteBetsPlaced& result);
    void LandChip(const std::string& key);
    void Tick(float volume);
    void ShowVerdict(std::string_view glyph, const std::string& text, std::string_view cls);
    void ScrollCellIntoView(int32_t number);
    void SnapBoardToWholeRows();
    void ReleaseBoardFit();
    void OnBettingGeometry();
    void ScheduleScrollReset();
    void StopMotion();
    [[nodiscard]] bool NamesAnotherRound(const std::string& roundId) const;

    std::string _rootName;
    std::string _documentPath;
    Client::Framework::GameContext _context;
    std::shared_ptr<IRouletteClient> _client;
    std::shared_ptr<IRouletteClient> _handedClient;

    std::map<std::string, BetPosition, std::less<>> _positions;
    std::map<int32_t, Platform::Ui::Button*> _cells;
    RouletteBetTray _bets;
    RouletteTaps _taps;
    Platform::Decimal _chip{StartChip};
    Platform::Ui::Button* _railChip = nullptr;
    Platform::Decimal _balance;
    bool _balanceUnknown = false;
    RouletteRound _round;
    bool _busy = false;
    bool _creditsBound = false;

    int32_t _lastNumber = -1;
    int32_t _lastPosition = -1;
    std::vector<int32_t> _trend;
    bool _phaseWasOpen = false;
    bool _phaseWasClosed = false;
    float _bandHeight = 0;
    bool _bandSeen = false;
    // While the board's fit holds: the band's height it was computed against, how much it took
    // off the board, and the band's height under it once seen. The band holds the board, so the
    // fit moves it; that move is the fit's own and must not release it (else fit and release
    // feed each other on every frame, to the panel's cap of passes).
    bool _boardFitted = false;
    float _bandBeforeFit = 0;
    float _fitShrink = 0;
    std::optional<float> _bandUnderFit;

    std::shared_ptr<Wheels::WheelElement> _wheel;
    std::unique_ptr<Wheels::WheelSpin> _spin;
    std::shared_ptr<RouletteApronElement> _apron;
    std::shared_ptr<Client::Feel::MotionTokens> _motion;
    std::unique_ptr<Client::Feel::CelebrationLadder> _ladder;
    std::optional<Platform::Ui::ScheduledItem> _countdown;
    std::vector<Platform::Subscription> _uiHooks;

    // Bound elements (any may be missing).
    Platform::Ui::Element* _root = nullptr;
    Platform::Ui::Element* _grid = nullptr;
    Platform::Ui::ScrollView* _gridScroll = nullptr;
    Platform::Ui::Element* _betting = nullptr;
    Platform::Ui::Element* _head = nullptr;
    Platform::Ui::Element* _slip = nullptr;
    Platform::Ui::Label* _slipError = nullptr;
    Platform::Ui::Label* _slipHint = nullptr;
    Platform::Ui::Button* _action = nullptr;
    Platform::Ui::Label* _actionLabel = nullptr;
    Platform::Ui::Label* _actionValue = nullptr;
    Platform::Ui::Button* _undo = nullptr;
    Platform::Ui::Button* _clear = nullptr;
    Platform::Ui::Label* _trayLabel = nullptr;
    Platform::Ui::Label* _trayTotal = nullptr;
    Platform::Ui::Label* _balanceAmount = nullptr;
    Platform::Ui::Label* _hint = nullptr;
    std::array<Platform::Ui::Button*, 5> _chipButtons{};
    std::array<Platform::Ui::Button*, 5> _modeButtons{};
    Platform::Ui::Element* _drawn = nullptr;
    Platform::Ui::Label* _drawnNumber = nullptr;
    Platform::Ui::Label* _drawnWord = nullptr;
    Platform::Ui::Element* _history = nullptr;
    Platform::Ui::Element* _banner = nullptr;
    Platform::Ui::Element* _mult = nullptr;
    Platform::Ui::Label* _multValue = nullptr;
    Platform::Ui::Element* _verdict = nullptr;
    Platform::Ui::Label* _verdictGlyph = nullptr;
    Platform::Ui::Label* _verdictLabel = nullptr;
    Platform::Ui::Element* _countdownFill = nullptr;
    Platform::Ui::Label* _countdownLabel = nullptr;

    // Last, so deferred steps and bound callbacks end before anything they read goes.
    Platform::Lifetime _life;
};

} // namespace Casino::Games::Roulette
