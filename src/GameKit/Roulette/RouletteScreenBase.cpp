/*
 * Builds the part of a roulette screen that does not depend on the kind of client, and runs its
 * life from Attach to Detach. Attach finds the document's elements, builds the wheel, the grid and
 * the score board, and registers a control for each simple bet. It then waits for the motion
 * timings; only when they resolve is a client started and subscribed, so rounds reach a screen
 * that is already built. Taps end in the tray methods, records in the round methods. Elements may
 * be missing from a document, so most uses test for null.
 */
#include "GameKit/Roulette/RouletteScreenBase.h"

#include "Feel/Depth/GradientFill.h"
#include "Feel/Motion/CelebrationLadder.h"
#include "Feel/Motion/MotionTokens.h"
#include "GameArt/Table/ChipStackElement.h"
#include "GameArt/Wheels/WheelElement.h"
#include "GameArt/Wheels/WheelSpin.h"
#include "GameKit/Framework/ScreenTimers.h"
#include "GameKit/Roulette/RouletteApronElement.h"
#include "GameKit/Roulette/RouletteClientBase.h"
#include "GameKit/Roulette/RouletteFeltElement.h"
#include "GameKit/Roulette/RouletteLayout.h"
#include "GameKit/Roulette/RouletteRimLabels.h"
#include "GameKit/Roulette/RouletteTable.h"
#include "GameKit/Rounds/SquareFit.h"
#include "Platform/Core/Log.h"
#include "Platform/Ui/Controls/Button.h"
#include "Platform/Ui/Controls/Label.h"
#include "Platform/Ui/Controls/ScrollView.h"
#include "Platform/Ui/Events/Events.h"
#include "Platform/Ui/Tree/Element.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace Casino::Games::Roulette {

using Platform::Decimal;
using Platform::Ui::Button;
using Platform::Ui::Element;
using Platform::Ui::Label;

namespace {

// The score board's cells: row, name, value name and modifier class.
struct ScoreCell
{
    int Row;
    std::string_view Name;
    std::string_view Value;
    std::string_view Modifier;
};

// Within a row the order here is the order on the board. The value name becomes the element name
// of the number's label, so a change here must be matched wherever that label is looked up.
constexpr ScoreCell kScoreCells[] = {
    {1, "RED", "score-red", "rl__score-cell--red"},
    {1, "BLACK", "score-black", ""},
    {1, "ZERO", "score-zero", "rl__score-cell--zero"},
    {1, "ODD", "score-odd", ""},
    {1, "EVEN", "score-even", ""},
    {1, "1-18", "score-low", ""},
    {1, "19-36", "score-high", ""},
    {2, "1-12", "score-d0", ""},
    {2, "13-24", "score-d1", ""},
    {2, "25-36", "score-d2", ""},
    {2, "COL 1", "score-c0", ""},
    {2, "COL 2", "score-c1", ""},
    {2, "COL 3", "score-c2", ""},
};

std::shared_ptr<Label> NewLabel(std::string text, std::initializer_list<std::string_view> classes)
{
    auto label = std::make_shared<Label>();
    label->SetText(std::move(text));
    for (const std::string_view each : classes)
        label->AddClass(each);
    // Labels made here sit inside buttons and other elements; ignoring the pointer leaves taps to
    // what lies beneath them.
    label->SetPickingMode(Platform::Ui::PickingMode::Ignore);
    return label;
}

} // namespace

RouletteScreenBase::RouletteScreenBase(std::string_view rootName, std::string_view documentPath)
    : _rootName(rootName), _documentPath(documentPath)
{
}

RouletteScreenBase::~RouletteScreenBase()
{
    // After an earlier Detach the client and the countdown are already gone, and the null tests on
    // that path pass over them.
    Detach();
}

void RouletteScreenBase::UseClient(std::shared_ptr<IRouletteClient> client)
{
    // A null client is ignored and keeps the one handed before. The handed client is read when
    // StartClient first runs, so it has to arrive before the timings resolve; a later one does not
    // replace a running client.
    if (client) _handedClient = std::move(client);
}

// --- set-up

void RouletteScreenBase::Attach(Element* documentRoot, Client::Framework::GameContext context)
{
    if (documentRoot == nullptr) {
        Platform::Log::Error("RouletteScreen: no UI document root for " + _documentPath + ".");
        return;
    }
    // A second call changes nothing, which prevents double subscriptions. Detach leaves _root set,
    // so it does not make the screen ready for another Attach.
    if (_root != nullptr) return;
    _context = std::move(context);
    auto* named = documentRoot->Q<Element>(_rootName);
    // A document without the named root still works, because lookups then start at the document
    // root itself.
    _root = named != nullptr ? named : documentRoot;
    // Bind comes first because the builders below use the pointers it fills, such as _grid and
    // _betting. BuildWheel has to precede SetReducedMotion, which passes its setting on to the
    // apron made there.
    Bind();
    BuildWheel();
    BuildGrid();
    BindOutside();
    BindOwn(*_root);
    BuildScoreBoard();

    // The tokens must exist before the ladder, which is given them in its constructor.
    _motion = std::make_shared<Client::Feel::MotionTokens>(_root);
    _ladder = std::make_unique<Client::Feel::CelebrationLadder>(ElementNamed("sparks"), ElementNamed("wash"),
                                                                _motion);
    _ladder->PlayThrough(_context.Feedback);
    SetReducedMotion(false);
    Feel().ArmOnFirstGesture(_root);
    // The last step, since the callback ends in StartClient and its first Render, which need the
    // finished screen.
    _motion->ResolveWhenReady(_life.Bind([this] { TimingsResolved(); }));
}

Element* RouletteScreenBase::ElementNamed(std::string_view name) const
{
    return _root != nullptr ? _root->Q<Element>(name) : nullptr;
}

Label* RouletteScreenBase::LabelNamed(std::string_view name) const
{
    return _root != nullptr ? _root->Q<Label>(name) : nullptr;
}

void RouletteScreenBase::Bind()
{
    Element* root = _root;
    _grid = root->Q<Element>("grid");
    _gridScroll = root->Q<Platform::Ui::ScrollView>("grid-scroll");
    _betting = root->Q<Element>("betting");
    _head = root->Q<Element>("head");
    RouletteFeltElement::In(_betting);
    RouletteFeltElement::In(_head);
    _slip = root->Q<Element>("slip");
    _slipError = root->Q<Label>("slip-error");
    _slipHint = root->Q<Label>("slip-hint");
    _action = root->Q<Button>("slip-action");
    _actionLabel = root->Q<Label>("slip-action-label");
    _actionValue = root->Q<Label>("slip-action-value");
    _undo = root->Q<Button>("tray-undo");
    _clear = root->Q<Button>("tray-clear");
    _trayLabel = root->Q<Label>("tray-label");
    _trayTotal = root->Q<Label>("tray-total");
    _balanceAmount = root->Q<Label>("balance-amount");
    _hint = root->Q<Label>("hint");
    _drawn = root->Q<Element>("drawn");
    _drawnNumber = root->Q<Label>("drawn-number");
    _drawnWord = root->Q<Label>("drawn-word");
    _history = root->Q<Element>("history");
    _banner = root->Q<Element>("banner");
    _mult = root->Q<Element>("mult");
    _multValue = root->Q<Label>("mult-value");
    _verdict = root->Q<Element>("verdict");
    _verdictGlyph = root->Q<Label>("verdict-glyph");
    _verdictLabel = root->Q<Label>("verdict-label");
    _countdownFill = root->Q<Element>("countdown-fill");
    _countdownLabel = root->Q<Label>("countdown-label");
    // An empty name with a class: the hub disc is found by its class alone.
    if (auto* hub = root->Q<Element>({}, "rl__hub-disc"))
        Client::Feel::GradientFill::In(hub, Client::Feel::GradientRamp::Surface,
                                       Client::Feel::GradientShape::Radial);
    BindButtons();
}

void RouletteScreenBase::BindButtons()
{
    // Skips a button the document lacks and keeps the subscription in _uiHooks, which Detach
    // clears to let all the clicks go together.
    const auto onClick = [this](Button* button, std::function<void()> fn) {
        if (button != nullptr) _uiHooks.push_back(button->Clicked.Subscribe(std::move(fn)));
    };
    onClick(_action, [this] { OnAction(); });
    onClick(_undo, [this] { UndoLast(); });
    onClick(_clear, [this] { ClearTray(); });
    const std::vector<std::string> chipNames(ChipNames.begin(), ChipNames.end());
    RouletteTable::DressRail(_root, chipNames);
    for (std::size_t i = 0; i < ChipNames.size(); ++i) {
        Button* chip = _root->Q<Button>(ChipNames[i]);
        _chipButtons[i] = chip;
        if (chip == nullptr) continue;
        // The chip marked as selected in the document becomes the current rail chip; if several
        // carry the class, the last one in ChipNames order wins.
        if (chip->HasClass("is-selected")) _railChip = chip;
        const int32_t value = ChipValues[i];
        onClick(chip, [this, value] { SetChip(value); });
    }
    for (std::size_t i = 0; i < ModeNames.size(); ++i) {
        Button* mode = _root->Q<Button>(ModeNames[i]);
        _modeButtons[i] = mode;
        // ModeNames and Modes are read in parallel, so entry i of one must belong to entry i of
        // the other.
        const RouletteBetType type = Modes[i];
        onClick(mode, [this, type] { SetMode(type); });
    }
    // The zero's button comes from the document, while BuildGrid makes 1 to 36. It is entered in
    // _cells and _positions in the same way, so later code can treat all 37 cells alike.
    if (auto* zero = _root->Q<Button>("cell-0")) {
        _cells[0] = zero;
        onClick(zero, [this] { OnCellTapped(0); });
        RegisterPosition(RouletteBetType::Straight, {0}, zero, _root->Q<Element>("stake-0"),
                         _root->Q<Label>("stake-0-value"));
        OnCellBuilt(0, *zero);
    }
}

void RouletteScreenBase::RegisterPosition(RouletteBetType type, std::vector<int32_t> numbers, Button* control,
                                          Element* badge, Label* badgeValue)
{
    // The key has to be made before the numbers are moved into the position below. It comes from
    // the type and the numbers together, so a bet looked up later must be keyed through the same
    // KeyOf.
    std::string key = RouletteBetTray::KeyOf(type, numbers);
    const auto stack = RouletteTable::Stack(control);
    // Registering the same type and numbers again replaces the earlier position.
    _positions[std::move(key)] =
        BetPosition{type, std::move(numbers), control, badge, badgeValue, stack.get()};
}

void RouletteScreenBase::BuildGrid()
{
    // Without a grid element the geometry callbacks at the end of this method are not registered
    // either.
    if (_grid == nullptr) return;
    // Anything the document placed inside the grid is dropped, so the cells made here are its only
    // content.
    _grid->Clear();
    std::shared_ptr<Element> halves[2];
    for (int h = 0; h < 2; ++h) {
        halves[h] = std::make_shared<Element>();
        halves[h]->AddClass("rl__half");
        if (h == 1) halves[h]->AddClass("rl__half--right");
        _grid->Add(halves[h]);
    }
    for (int32_t row = 0; row < RouletteLayout::kRows; ++row) {
        auto line = std::make_shared<Element>();
        line->AddClass("rl__row");
        // Rows 5 and 11 close the two halves, which hold six rows each.
        if (row == 5 || row == 11) line->AddClass("is-last");
        // Rows 0 to 5 put 1 to 18 into the first half, and rows 6 to 11 put 19 to 36 into the
        // second.
        halves[row < 6 ? 0 : 1]->Add(line);
        for (int32_t column = 0; column < RouletteLayout::kColumns; ++column) {
            const int32_t number = RouletteLayout::NumberAt(row, column);
            const std::string text = std::to_string(number);
            auto cell = std::make_shared<Button>();
            cell->AddClass("rl__cell");
            cell->AddClass(RouletteLayout::ColourOf(number) == PocketColour::Red ? "rl__cell--red"
                                                                                 : "rl__cell--black");
            // The button's own text stays empty because the number is shown by a child label with
            // its own classes.
            cell->SetText("");
            cell->SetTooltip(text + " " + std::string(RouletteLayout::ColourWord(number)));
            cell->Add(NewLabel(text, {"rl__cell-number", "t-num"}));
            auto badge = std::make_shared<Element>();
            badge->AddClass("stake-badge");
            badge->AddClass("stake-badge--compact");
            badge->SetPickingMode(Platform::Ui::PickingMode::Ignore);
            auto value = NewLabel("", {"stake-badge__value"});
            badge->Add(value);
            cell->Add(badge);
            // The number is copied into the handler, so each cell reports its own number after the
            // loop has moved on.
            _uiHooks.push_back(cell->Clicked.Subscribe([this, number] { OnCellTapped(number); }));
            line->Add(cell);
            // Only raw pointers are kept from here on. The tree owns the cell, its badge and the
            // value label, so clearing the grid later would mean refilling _cells and _positions
            // too.
            _cells[number] = cell.get();
            RegisterPosition(RouletteBetType::Straight, {number}, cell.get(), badge.get(), value.get());
            OnCellBuilt(number, *cell);
        }
    }
    // Layout decides how much of the board is visible, so the fitting runs on each size change and
    // not just once here.
    if (_gridScroll != nullptr)
        _gridScroll->RegisterCallback<Platform::Ui::GeometryChangedEvent>(
            _life.Bind([this](Platform::Ui::GeometryChangedEvent&) { SnapBoardToWholeRows(); }));
    if (_betting != nullptr)
        _betting->RegisterCallback<Platform::Ui::GeometryChangedEvent>(
            _life.Bind([this](Platform::Ui::GeometryChangedEvent&) { OnBettingGeometry(); }));
}

void RouletteScreenBase::BindOutside()
{
    // One row per outside bet: the button's name, the badge's name, and the type and numbers that
    // make up its key.
    struct Outside
    {
        std::string Button;
        std::string Badge;
        RouletteBetType Type;
        std::vector<int32_t> Numbers;
    };
    std::vector<Outside> outside;
    for (int32_t c = 0; c < 3; ++c)
        outside.push_back({"col-" + std::to_string(c), "stake-col-" + std::to_string(c),
                           RouletteBetType::Column, RouletteLayout::Column(c)});
    for (int32_t d = 0; d < 3; ++d)
        outside.push_back({"dozen-" + std::to_string(d), "stake-dozen-" + std::to_string(d),
                           RouletteBetType::Dozen, RouletteLayout::Dozen(d)});
    outside.push_back({"bet-red", "stake-red", RouletteBetType::Red, RouletteLayout::Reds()});
    outside.push_back({"bet-black", "stake-black", RouletteBetType::Black, RouletteLayout::Blacks()});
    outside.push_back({"bet-odd", "stake-odd", RouletteBetType::Odd, RouletteLayout::Odds()});
    outside.push_back({"bet-even", "stake-even", RouletteBetType::Even, RouletteLayout::Evens()});
    outside.push_back({"bet-low", "stake-low", RouletteBetType::Low, RouletteLayout::Range(1, 18)});
    outside.push_back({"bet-high", "stake-high", RouletteBetType::High, RouletteLayout::Range(19, 36)});
    for (Outside& each : outside) {
        auto* button = _root->Q<Button>(each.Button);
        // A document may leave out an outside bet; it then gets neither a click handler nor a
        // position.
        if (button == nullptr) continue;
        const RouletteBetType type = each.Type;
        // The handler needs its own copy, because the original numbers are moved into the position
        // just below.
        std::vector<int32_t> numbers = each.Numbers;
        _uiHooks.push_back(button->Clicked.Subscribe([this, type, numbers] { AddBet(type, numbers); }));
        // The value label's name is derived from the badge's: "stake-red" leads to
        // "stake-red-value".
        RegisterPosition(type, std::move(each.Numbers), button, _root->Q<Element>(each.Badge),
                         _root->Q<Label>(each.Badge + "-value"));
    }
}

void RouletteScreenBase::BuildWheel()
{
    auto* stack = _root->Q<Element>("wheel-stack");
    // Without the stack there is no wheel, apron or spin, which is why later code tests _spin and
    // _apron before using them.
    if (stack == nullptr) return;
    _wheel = std::make_shared<Wheels::WheelElement>();
    _wheel->AddClass("rl__wheel");
    // The classes stand in the order of PocketColour's values, zero, red, black, because the ink
    // indices below are those values cast to int.
    const auto palette = _wheel->BuildPalette({"rl__ink--zero", "rl__ink--red", "rl__ink--black"});
    Wheels::WheelBand band;
    band.InnerRatio = RimInner;
    band.OuterRatio = RimOuter;
    band.Palette = palette;
    std::vector<std::string> marks;
    // Ink and marks are filled in the same pass, so entry i of both means the same pocket. Index 1
    // is pocket 32, which gets ink 1 for red and the mark "32".
    for (const int32_t pocket : RouletteLayout::WheelOrder) {
        band.Ink.push_back(static_cast<int>(RouletteLayout::ColourOf(pocket)));
        marks.push_back(std::to_string(pocket));
    }
    _wheel->SetBands({band});
    // The labels take the same two ratios as the band, so they stay over the pockets if the rim is
    // resized.
    RouletteRimLabels::Attach(_wheel.get(), marks, RimInner, RimOuter);
    // Inserted as the first child, so the wheel lies behind whatever the document already has in
    // the stack. The apron is added afterwards because it is placed relative to the wheel.
    stack->Insert(0, _wheel);
    _apron = RouletteApronElement::Above(stack, _wheel.get());
    _spin = std::make_unique<Wheels::WheelSpin>(_wheel, _root->Self());
    _spin->TickSegments = WheelSegments;
    _spin->Ticked = _life.Bind([this] { Feel().Play(Client::Feel::GameSound::BetTick, PawlVolume); });
    Rounds::SquareFit::Bind(_root->Q<Element>("wheel-frame"), stack);
}

void RouletteScreenBase::BuildScoreBoard()
{
    for (const int row : {1, 2}) {
        auto* host = _root->Q<Element>(row == 1 ? "score-row-1" : "score-row-2");
        if (host == nullptr) continue;
        // Remembers the newest cell of this row, so the closing class goes to the right one
        // however many cells the table gives the row.
        Element* last = nullptr;
        for (const ScoreCell& cell : kScoreCells) {
            if (cell.Row != row) continue;
            auto element = std::make_shared<Element>();
            element->AddClass("rl__score-cell");
            if (!cell.Modifier.empty()) element->AddClass(cell.Modifier);
            element->SetPickingMode(Platform::Ui::PickingMode::Ignore);
            element->Add(NewLabel(std::string(cell.Name), {"rl__score-name"}));
            auto value = NewLabel("0", {"rl__score-value", "t-num"});
            // The name lets LabelNamed find this value again, so no pointer to it has to be
            // stored.
            value->SetName(std::string(cell.Value));
            element->Add(value);
            last = element.get();
            host->Add(element);
        }
        if (last != nullptr) last->AddClass("is-last");
    }
    // Has to follow the loop, since the value labels do not exist before it.
    RenderScores();
}

// --- the timings and the client

void RouletteScreenBase::TimingsResolved()
{
    // The spin is missing when the document has no wheel stack; the client is started all the
    // same.
    if (_spin) {
        _spin->SettleWobbleDeg = SettleWobbleDeg;
        _spin->SettleWobbleMs = _motion->SpringMs();
        _spin->TickMinMs = _motion->InstantMs();
    }
    StartClient();
}

void RouletteScreenBase::StartClient()
{
    // Guards against a second subscription if the start is asked for again while a client is
    // running.
    if (_client) return;
    // A handed client goes before one made here. MakeClient may give none, and the screen then
    // stays built but without rounds, countdown or balance.
    _client = _handedClient ? _handedClient : MakeClient(_context);
    if (!_client) return;
    // Hooked before Subscribe, so the hooks are in place by the time the first record can arrive.
    HookClient(*_client);
    _client->Subscribe(_life.Bind([this](const RouletteRound& round) { OnRound(round); }),
                       _life.Bind([this](const RouletteSettled& settled) { OnSettled(settled); }),
                       _life.Bind([this](const std::string& balance) { OnBalance(balance); }));
    // A countdown that is still running is kept, so the ticks never double. Detach resets the
    // pointer, which allows a new one.
    if (!_countdown)
        _countdown = _root->Schedule().Execute(_life.Bind([this] { TickCountdown(); })).Every(InstantMs());
    Render();
    // False both when the context has no demo and when the demo declines to bind. In either case
    // the balance is asked from the client below, so the screen has one source for its first
    // amount.
    _creditsBound =
        _context.Demo &&
        _context.Demo->BindCredits(
            _root, _life.Bind([this](const std::optional<Decimal>& credits) { SetBalance(credits); }));
    if (!_creditsBound)
        _client->Balance(_life.Bind([this](const std::string& balance) { OnBalance(balance); }));
}

void RouletteScreenBase::ReleaseClient()
{
    if (!_client) return;
    // Moved out first, so _client is already empty while the client is torn down, and anything
    // that runs during it finds no client. The local pointer keeps the object alive until the last
    // call here.
    std::shared_ptr<IRouletteClient> client = std::move(_client);
    UnhookClient(*client);
    client->Unsubscribe();
    // Dispose belongs to RouletteClientBase, so a client of another kind is just unhooked and
    // unsubscribed.
    if (auto* live = dynamic_cast<RouletteClientBase*>(client.get())) live->Dispose();
}

void RouletteScreenBase::StopMotion()
{
    if (_spin) _spin->Stop();
    if (_apron) _apron->Stop();
    // Before a successful Attach there is no root and no loop to stop.
    if (_root != nullptr) Feel().StopLoop();
}

void RouletteScreenBase::Detach()
{
    // Motion stops first, then the client that could start more of it, then the countdown, and the
    // click subscriptions last.
    StopMotion();
    ReleaseClient();
    if (_countdown) {
        _countdown->Cancel();
        _countdown.reset();
    }
    _uiHooks.clear();
}

void RouletteScreenBase::SetReducedMotion(bool on)
{
    // The apron gets the setting directly, while the rest of the screen follows the class on the
    // root, so both have to change together.
    if (_apron) _apron->SetReducedMotion(on);
    if (_root != nullptr) _root->EnableClass("reduce-motion", on);
}

// --- pacing

bool RouletteScreenBase::HasTimings() const
{
    return _motion && _motion->IsResolved();
}

int64_t RouletteScreenBase::RevealMs() const
{
    // Until the timings resolve the answer is 1 ms, so a delay asked for early passes almost at
    // once instead of waiting on an unknown value.
    return HasTimings() ? Client::Framework::ScreenTimers::WholeMs(_motion->RevealMs()) : 1;
}

int64_t RouletteScreenBase::InstantMs() const
{
    // The countdown's interval is taken from here once, when StartClient schedules it; a later
    // change of the timings does not alter a running countdown.
    return HasTimings() ? Client::Framework::ScreenTimers::WholeMs(_motion->InstantMs()) : 1;
}

void RouletteScreenBase::Later(int64_t ms, std::function<void()> fn) const
{
    Client::Framework::ScreenTimers::Later(_root, _life.Watch(), ms, std::move(fn));
}

} // namespace Casino::Games::Roulette
