/*
 * Runs the struck-number roulette table on top of the shared roulette screen. An adapter wraps the
 * table's own client: rounds, settlements and balances pass to the base, strikes come back through
 * a callback, and reveals and crowd updates arrive through two event hooks. A draw can be reported
 * by the round state and by a reveal, so both store the pocket and go through one gate that lands
 * it once per round. The current strikes are held until the next round opens and feed the cells,
 * the wheel, the strip of chips, the result word and the history. Spins are kept newest first with
 * the level they were struck at.
 */
#include "Games/RouletteVolt/RouletteVoltScreen.h"

#include "Feel/Money/Money.h"
#include "GameArt/Wheels/WheelElement.h"
#include "GameKit/Roulette/RouletteClientBase.h"
#include "GameKit/Roulette/RouletteLayout.h"
#include "Games/RouletteVolt/RouletteVoltLiveClient.h"
#include "Games/RouletteVolt/VoltStrikeArt.h"
#include "Platform/Core/Log.h"
#include "Platform/Ui/Controls/Button.h"
#include "Platform/Ui/Controls/Label.h"
#include "Platform/Ui/Tree/Element.h"

#include <algorithm>
#include <cctype>
#include <utility>

namespace Casino::Games::RouletteVolt {

using Client::Feel::GameSound;
using Platform::Ui::Element;
using Platform::Ui::Label;
using Roulette::RouletteLayout;
using Roulette::RoundState;

namespace {

std::shared_ptr<Label> NewLabel(std::string text, std::initializer_list<std::string_view> classes)
{
    auto label = std::make_shared<Label>();
    label->SetText(std::move(text));
    for (const std::string_view each : classes)
        label->AddClass(each);
    // The labels sit on top of cells and rows, so they ignore the pointer and leave presses to the
    // element beneath.
    label->SetPickingMode(Platform::Ui::PickingMode::Ignore);
    return label;
}

// A null label is skipped, so callers can pass a bound pointer without checking it.
void SetText(Label* label, std::string text)
{
    if (label != nullptr) label->SetText(std::move(text));
}

// "red", "black" or "zero".
std::string_view PocketWord(int32_t number)
{
    switch (RouletteLayout::ColourOf(number)) {
    case Roulette::PocketColour::Green:
        return "zero";
    case Roulette::PocketColour::Red:
        return "red";
    default:
        return "black";
    }
}

// Limits what enters the history to 0 up to the layout's highest number.
bool IsPocket(int32_t number)
{
    return number >= 0 && number <= RouletteLayout::kHighest;
}

std::string Upper(std::string text)
{
    // The cast matters: toupper is undefined for a negative char other than EOF, which a byte
    // above 127 can be where char is signed.
    for (char& c : text)
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return text;
}

// The kit's roulette client over the table's own: the strikes go to the screen, the book stays
// empty (the table has a crowd rail instead), and the table's client is disposed with it.
class VoltTableClient final : public Roulette::IRouletteClient
{
public:
    VoltTableClient(std::shared_ptr<IVoltRouletteClient> inner, IVoltRouletteClient::StrikesHandler onStrikes)
        : _inner(std::move(inner)), _onStrikes(std::move(onStrikes))
    {
    }
    ~VoltTableClient() override
    {
        // Only a client built on the kit's base has Dispose, so any other implementation is simply
        // released with the pointer.
        if (auto* live = dynamic_cast<Roulette::RouletteClientBase*>(_inner.get())) live->Dispose();
    }
    VoltTableClient(const VoltTableClient&) = delete;
    VoltTableClient& operator=(const VoltTableClient&) = delete;

    [[nodiscard]] IVoltRouletteClient& Inner() const { return *_inner; }

    void Subscribe(RoundHandler onRound, SettledHandler onSettled, BalanceHandler onBalance) override
    {
        // The strikes callback is passed as a copy while the others are moved, so a second
        // Subscribe still has it to give.
        _inner->Subscribe(std::move(onRound), std::move(onSettled), std::move(onBalance), _onStrikes);
    }
    void Unsubscribe() override { _inner->Unsubscribe(); }
    // Nothing raises this event here; it exists so that the base can subscribe to a book as on any
    // other table.
    [[nodiscard]] Platform::Event<const Roulette::RouletteBook&>& BookChanged() override { return _noBook; }
    void PlaceBets(const std::string& roundId, const std::vector<Roulette::RouletteSelection>& selections,
                   BetsPlacedHandler onResult) override
    {
        _inner->PlaceBets(roundId, selections, std::move(onResult));
    }
    [[nodiscard]] int64_t ServerNowUnixMs() const override { return _inner->ServerNowUnixMs(); }
    void Balance(BalanceHandler onResult) override { _inner->Balance(std::move(onResult)); }

private:
    std::shared_ptr<IVoltRouletteClient> _inner;
    IVoltRouletteClient::StrikesHandler _onStrikes;
    Platform::Event<const Roulette::RouletteBook&> _noBook;
};

} // namespace

void RouletteVoltScreen::Install()
{
    RouletteVoltScreenComponent::Install();
}

RouletteVoltScreen::RouletteVoltScreen() : RouletteScreenBase(kRootName, kDocumentPath) {}

RouletteVoltScreen::~RouletteVoltScreen()
{
    // Detaching belongs in this destructor: once its body and members are gone, a virtual call
    // from the base can no longer reach overrides such as UnhookClient.
    Detach();
}

std::string RouletteVoltScreen::LevelText(int32_t level)
{
    // A level of 2 reads "×2".
    return "\u00d7" + std::to_string(level);
}

// --- the client

std::shared_ptr<Roulette::IRouletteClient>
RouletteVoltScreen::Wrap(std::shared_ptr<IVoltRouletteClient> client)
{
    // The adapter stores this callback and hands it to the client on every Subscribe. Binding it
    // through Life() ties it to the screen, whose pointer it captures.
    return std::make_shared<VoltTableClient>(
        std::move(client),
        Life().Bind([this](const std::vector<VoltStrike>& strikes) { OnStrikes(strikes); }));
}

void RouletteVoltScreen::UseClient(std::shared_ptr<IVoltRouletteClient> client)
{
    // A null client is ignored, and the client in use stays as it is.
    if (client) RouletteScreenBase::UseClient(Wrap(std::move(client)));
}

std::shared_ptr<Roulette::IRouletteClient>
RouletteVoltScreen::MakeClient(const Client::Framework::GameContext& context)
{
    // The client needs both transports; a context without them has no table to follow.
    if (!context.Api || !context.Socket || context.Clock == nullptr) {
        Platform::Log::Warning("roulette_volt: no live transport \u2014 the table stays closed.");
        return nullptr;
    }
    return Wrap(std::make_shared<RouletteVoltLiveClient>(context));
}

void RouletteVoltScreen::HookClient(Roulette::IRouletteClient& client)
{
    // The base knows only the kit's interface, so the cast recovers the adapter. A client of
    // another type has no reveals or crowd updates and gets no hooks.
    auto* table = dynamic_cast<VoltTableClient*>(&client);
    if (table == nullptr) return;
    // The hook belongs to the event object that exists now. The live client replaces both events
    // when it drops its handlers, so hooks made before that do not carry over.
    _revealHook =
        table->Inner().Revealed().Subscribe(Life().Bind([this](const VoltReveal& r) { OnRevealed(r); }));
    _crowdHook = table->Inner().Crowd().Subscribe(Life().Bind([this](const VoltCrowd& c) { OnCrowd(c); }));
}

void RouletteVoltScreen::UnhookClient(Roulette::IRouletteClient& client)
{
    (void)client;
    // Assigning empty subscriptions lets go of the old ones; the client itself is not needed for
    // it.
    _revealHook = {};
    _crowdHook = {};
}

// --- set-up

void RouletteVoltScreen::BindOwn(Element& root)
{
    // Any of these pointers may be null, and the code that uses them checks first. RenderBook
    // comes last because it writes to the count label bound just above it.
    _storm = root.Q<Element>("storm");
    _stormLabel = root.Q<Label>("storm-label");
    _stormTally = root.Q<Label>("storm-tally");
    _drawnWordLabel = root.Q<Label>("drawn-word");
    _bookRows = root.Q<Element>("book-rows");
    _bookCount = root.Q<Label>("book-count");
    RenderBook();
}

void RouletteVoltScreen::OnCellBuilt(int32_t number, Platform::Ui::Button& cell)
{
    auto bolt = NewLabel("", {"rlv__strike-bolt"});
    auto level = NewLabel("", {"rlv__strike-level", "t-num"});
    // The raw pointers are taken before the labels are moved into the cell, which then owns them.
    // They are keyed by pocket so that strikes can find them, and are valid only while the cell
    // keeps its children.
    _strikeBolts[number] = bolt.get();
    _strikeBadges[number] = level.get();
    cell.Add(std::move(bolt));
    cell.Add(std::move(level));
}

// --- the round

void RouletteVoltScreen::EnterState(RoundState previous)
{
    switch (Round().State) {
    case RoundState::Drawn:
        // A round can reach Drawn with no charge running, for example when no lock was seen, so
        // the charge is started here. The pocket is stored before TryLandDraw, which refuses to
        // land without it.
        if (!_charging) StartCharge();
        _hasDraw = true;
        _drawnPending = Round().Drawn;
        TryLandDraw();
        return;
    case RoundState::Locked:
        StartCharge();
        // Every lock record spins the wheel up and throws the ball, the charge only once.
        RouletteScreenBase::ChargeMotion();
        return;
    default:
        RouletteScreenBase::EnterState(previous);
        return;
    }
}

void RouletteVoltScreen::ChargeWords()
{
    SetText(_drawnWordLabel, "SPINNING");
}

std::string RouletteVoltScreen::ClosedCountdownText() const
{
    // Settled is singled out; every other state that asks for the closed text reads as closed
    // betting.
    return Round().State == RoundState::Settled ? "PAID" : "NO MORE BETS";
}

void RouletteVoltScreen::OnNewRound()
{
    // Clears what the previous round left behind. The colour must go, or RevealWord would name the
    // old one, and the count is zeroed before RenderBook prints it.
    _landing = false;
    _drawnColour.reset();
    _landedRound.reset();
    _betCount = 0;
    if (_bookRows != nullptr) _bookRows->Clear();
    RenderBook();
    ClearStrikes();
}

void RouletteVoltScreen::OnWinCelebrated(Client::Feel::HeatTier tier)
{
    Feel().VibrateWin(tier);
}

// --- the draw

void RouletteVoltScreen::OnRevealed(const VoltReveal& reveal)
{
    // The colour and strikes are taken in before the number is checked and before landing, because
    // RevealWord and the history entry read them. Strikes from a reveal are painted without the
    // storm beat.
    _drawnColour = reveal.Colour;
    if (!reveal.Strikes.empty()) PaintStrikes(reveal.Strikes, false);
    if (reveal.Number < 0) return;
    // The same draw can be revealed several times, by the drawn event, the settlements and a
    // snapshot. Once the round has landed, later reveals only refresh the colour and strikes.
    if (_landedRound == Round().RoundId) return;
    _drawnPending = reveal.Number;
    _hasDraw = true;
    // A draw revealed with no spin under way (joining a drawn round) lands at once.
    if (!_charging && !_landing) _beatDone = true;
    TryLandDraw();
}

void RouletteVoltScreen::TryLandDraw()
{
    // Landing needs both the finished beat and a known pocket, in whichever order they come, so
    // this is called again as each arrives and does nothing until both are there.
    if (!_beatDone || !_hasDraw || _landing || _drawnPending < 0) return;
    if (_landedRound == Round().RoundId) return;
    // Both marks are set before LandDraw, so a call arriving during the landing is turned away.
    _landing = true;
    _landedRound = Round().RoundId;
    LandDraw(_drawnPending);
}

int32_t RouletteVoltScreen::StruckLevel(int32_t number) const
{
    // Returns 0 for a pocket that is not struck, which is distinct from real levels since these
    // start at 1. If a pocket is listed twice, the first entry counts.
    if (!_strikes) return 0;
    const auto found = std::find_if(_strikes->begin(), _strikes->end(),
                                    [number](const VoltStrike& s) { return s.Number == number; });
    return found == _strikes->end() ? 0 : found->Level;
}

std::string RouletteVoltScreen::RevealWord(int32_t number) const
{
    // The server's colour wins over the layout's own word. With colour "red" and a level of 2 the
    // result is "RED · STRUCK ×2".
    std::string word = _drawnColour ? Upper(*_drawnColour) : std::string(RouletteLayout::ColourWord(number));
    if (const int32_t level = StruckLevel(number); level > 0) word += " \u00b7 STRUCK " + LevelText(level);
    return word;
}

void RouletteVoltScreen::RevealDraw(int32_t number)
{
    // Lifts the landing mark; the round id kept in _landedRound still stops this round from
    // landing again.
    _landing = false;
    if (IsPocket(number)) {
        // The level is saved with the spin because the strikes are cleared when the next round
        // opens. The entry goes in before the base reveal, so whatever the base redraws from there
        // finds it at index 0.
        _history24.insert(_history24.begin(), PastSpin{number, StruckLevel(number)});
        if (_history24.size() > HistoryLength) _history24.resize(HistoryLength);
    }
    RouletteScreenBase::RevealDraw(number);
}

// --- history and the struck tally

void RouletteVoltScreen::DressHistoryItem(std::size_t index, Element& item)
{
    // The index counts from the newest spin. The shown history may hold spins this screen did not
    // watch, and the bounds check runs first so that those are left unmarked.
    item.EnableClass("rl__history-item--struck", index < _history24.size() && _history24[index].Level > 0);
}

void RouletteVoltScreen::AfterScores()
{
    if (_stormTally == nullptr) return;
    if (_history24.empty()) {
        _stormTally->SetText("Fills as you watch. The pocket is drawn independently of the map.");
        return;
    }
    // Counts spins whose pocket was struck when it landed: levels 0, 2, 0, 5 give "2 of the last
    // 4".
    const auto struck =
        std::count_if(_history24.begin(), _history24.end(), [](const PastSpin& s) { return s.Level > 0; });
    _stormTally->SetText("struck numbers landed " + std::to_string(struck) + " of the last " +
                         std::to_string(_history24.size()) + " you watched");
}

// --- strikes

bool RouletteVoltScreen::SameStrikes(const std::vector<VoltStrike>& strikes) const
{
    // The comparison depends on order, so the same pockets in another order count as a new list.
    // It is false while no strikes are held.
    return _strikes && *_strikes == strikes;
}

void RouletteVoltScreen::OnStrikes(const std::vector<VoltStrike>& strikes)
{
    PaintStrikes(strikes, true);
}

void RouletteVoltScreen::PaintStrikes(const std::vector<VoltStrike>& strikes, bool announced)
{
    if (strikes.empty()) return;
    // A list already shown, such as the announced one coming again with the outcome, only
    // refreshes the cells and wheel. The chips are not rebuilt and the beat does not repeat.
    if (SameStrikes(strikes)) {
        RenderStrikeCells();
        return;
    }
    _strikes = strikes;
    if (announced) StormBeat();
    SetText(_stormLabel, "STRUCK");
    if (_storm != nullptr) {
        // The first child is a fixed part of the strip and stays; chips are removed from the end
        // until it is alone.
        while (_storm->ChildCount() > 1)
            _storm->RemoveAt(_storm->ChildCount() - 1);
        // One chip per strike in the server's order: "17x2,0x5" gives 17 with ×2, then 0 with ×5
        // in the "zero" style.
        for (const VoltStrike& strike : strikes) {
            auto chip = std::make_shared<Element>();
            chip->AddClass("rlv__storm-chip");
            chip->AddClass("rlv__storm-chip--" + std::string(PocketWord(strike.Number)));
            chip->SetPickingMode(Platform::Ui::PickingMode::Ignore);
            chip->Add(VoltStrikeArt::NewLabel({"rlv__storm-bolt"}));
            chip->Add(NewLabel(std::to_string(strike.Number), {"rlv__storm-number", "t-num"}));
            chip->Add(NewLabel(LevelText(strike.Level), {"rlv__storm-level", "t-num"}));
            _storm->Add(chip);
        }
        _storm->AddClass("is-shown");
    }
    RenderStrikeCells();
}

void RouletteVoltScreen::RenderStrikeCells()
{
    if (!_strikes) return;
    std::vector<int> indices;
    for (const VoltStrike& strike : *_strikes) {
        if (const auto cell = Cells().find(strike.Number); cell != Cells().end())
            cell->second->AddClass("is-struck");
        if (const auto level = _strikeBadges.find(strike.Number); level != _strikeBadges.end())
            level->second->SetText(LevelText(strike.Level));
        if (const auto bolt = _strikeBolts.find(strike.Number); bolt != _strikeBolts.end())
            VoltStrikeArt::Paint(bolt->second);
        // The wheel works by position rather than by number, and a pocket without a position is
        // left out.
        if (const int32_t index = RouletteLayout::WheelIndexOf(strike.Number); index >= 0)
            indices.push_back(index);
    }
    // The cells are already marked at this point, so a screen without a wheel loses only the
    // wheel's effect.
    if (Wheel() == nullptr) return;
    if (indices.empty())
        Wheel()->ClearStrikes();
    else
        Wheel()->Strike(0, indices);
}

void RouletteVoltScreen::StormBeat()
{
    Feel().Vibrate(Client::Feel::HapticStrength::Medium, 1);
    Feel().Play(GameSound::BustThump, StormVolume);
    // Once a draw is known the label is left alone, so a late announcement does not cover the
    // result.
    if (!_hasDraw) SetText(_drawnWordLabel, "LIGHTNING");
    Element* root = ScreenRoot();
    if (root == nullptr) return;
    root->AddClass("is-storm");
    // Each beat takes its own number, and only the latest may end the storm. If beat 2 starts
    // before the timer of beat 1 fires, that timer sees 2 instead of 1 and leaves the class for
    // the second timer. The root is fetched again because it may be gone by then.
    const int beat = ++_stormBeats;
    Later(RevealMs(), [this, beat] {
        if (beat == _stormBeats && ScreenRoot() != nullptr) ScreenRoot()->RemoveClass("is-storm");
    });
}

void RouletteVoltScreen::ClearStrikes()
{
    // Undoes everything PaintStrikes and RenderStrikeCells put up, on all cells rather than just
    // the struck ones. With the list reset, StruckLevel gives 0 for every pocket.
    _strikes.reset();
    if (Element* root = ScreenRoot()) root->RemoveClass("is-storm");
    if (_storm != nullptr) {
        _storm->RemoveClass("is-shown");
        while (_storm->ChildCount() > 1)
            _storm->RemoveAt(_storm->ChildCount() - 1);
    }
    SetText(_stormLabel, "");
    for (const auto& [number, cell] : Cells())
        cell->RemoveClass("is-struck");
    for (const auto& [number, level] : _strikeBadges)
        level->SetText("");
    for (const auto& [number, bolt] : _strikeBolts)
        VoltStrikeArt::Clear(bolt);
    if (Wheel() != nullptr) Wheel()->ClearStrikes();
}

// --- the crowd rail

void RouletteVoltScreen::OnCrowd(const VoltCrowd& crowd)
{
    // An update without a positive count keeps the last known one instead of wiping it.
    if (crowd.BetCount > 0) _betCount = crowd.BetCount;
    // The player's own bets and plain counts come without a name and add no row. In demo play the
    // rows stay out as well, while the count still moves.
    if (crowd.DisplayName && !crowd.DisplayName->empty() && _bookRows != nullptr && !Context().OnDemo()) {
        auto row = std::make_shared<Element>();
        row->AddClass("rl__book-row");
        row->SetPickingMode(Platform::Ui::PickingMode::Ignore);
        row->Add(NewLabel(*crowd.DisplayName, {"rl__book-name"}));
        row->Add(NewLabel(Compact(Client::Feel::Money::Parse(crowd.Stake.value_or(""))),
                          {"rl__book-stake", "t-num"}));
        // The newest bet goes on top, and the oldest rows drop off the bottom beyond BookRows.
        _bookRows->Insert(0, row);
        while (_bookRows->ChildCount() > BookRows)
            _bookRows->RemoveAt(_bookRows->ChildCount() - 1);
    }
    RenderBook();
}

void RouletteVoltScreen::RenderBook()
{
    if (_bookCount == nullptr) return;
    // Counts of 0, 1 and 7 read "no bets on this round yet", "1 bet this round" and "7 bets this
    // round".
    _bookCount->SetText(_betCount < 1    ? std::string("no bets on this round yet")
                        : _betCount == 1 ? std::string("1 bet this round")
                                         : std::to_string(_betCount) + " bets this round");
}

} // namespace Casino::Games::RouletteVolt
