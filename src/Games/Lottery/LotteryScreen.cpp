// The lottery's set-up, ticket composer, stake rail and placing; the draw, its reveal and the
// settlement are in LotteryScreenRounds.cpp.
#include "Games/Lottery/LotteryScreen.h"

#include "App/Frame/SheetStack.h"
#include "Feel/Haptics/HapticStrength.h"
#include "Feel/Money/CurrencyGlyph.h"
#include "Feel/Money/Money.h"
#include "Feel/Motion/CelebrationLadder.h"
#include "Feel/Motion/MotionTokens.h"
#include "GameArt/Shared/DrawBall.h"
#include "GameArt/Shared/DrawBallMotion.h"
#include "GameArt/Shared/DrawPlate.h"
#include "GameKit/RoundCards/ResultBanner.h"
#include "GameKit/RoundCards/StakeRail.h"
#include "Games/Lottery/LotteryDrumArt.h"
#include "Json/JsonValue.h"
#include "Platform/Core/Log.h"
#include "Platform/Core/Random.h"
#include "Platform/Core/Text.h"
#include "Platform/Ui/Controls/Button.h"
#include "Platform/Ui/Controls/Label.h"
#include "Platform/Ui/Controls/ScrollView.h"
#include "Platform/Ui/Tree/Element.h"

#include <algorithm>

namespace Casino::Games::Lottery {

using Client::Feel::GameSound;
using Client::Feel::HapticStrength;
using Models::Money;
using Models::RoundPhase;
using Platform::Ui::Button;
using Platform::Ui::Element;
using Platform::Ui::Label;

namespace {

constexpr std::string_view kGloss = "lt__gloss";
constexpr int kDigitsPerRow = 5;
constexpr int kDigitCount = 10;
// Paired by position with kTabNames: tab i selects kind i, so index 2 ties "tab-box4" to Box4.
// SelectKind also marks the chosen tab by this order, so both arrays must be changed together.
constexpr std::array<LtBetType, 5> kKinds{LtBetType::Ticket4, LtBetType::Straight, LtBetType::Box4,
                                          LtBetType::Parity, LtBetType::Range};
constexpr std::array<std::string_view, 5> kTabNames{"tab-ticket4", "tab-straight", "tab-box4", "tab-parity",
                                                    "tab-range"};
constexpr std::array<int32_t, 4> kLengths{4, 3, 2, 1};

std::string Upper(std::string_view text)
{
    return Platform::Text::ToUpperInvariant(text);
}

} // namespace

void LotteryScreen::Install()
{
    LotteryScreenComponent::Install();
}

LotteryScreen::LotteryScreen(FeedFactory feedFactory) : _feedFactory(std::move(feedFactory)) {}

LotteryScreen::~LotteryScreen()
{
    // This also runs for a screen that was not attached or was already detached, so Detach has to
    // cope with both.
    Detach();
}

// --- set-up

void LotteryScreen::Attach(Element* documentRoot, Client::Framework::GameContext context)
{
    // Without a root nothing has been touched yet, so a later call with a real document can still
    // attach.
    if (documentRoot == nullptr) {
        Platform::Log::Error("LotteryScreen needs its layout document " + std::string(kDocumentPath) + ".");
        return;
    }
    // While a root is bound, a second call is ignored; otherwise the buttons would get a second
    // set of handlers and the keypad a second set of keys.
    if (_root != nullptr) return;
    // The context has to be stored first: the flow's attach, the banner, the stake rail and the
    // control hooks below all read _context.
    _context = std::move(context);
    _root = _flow.AttachUnder(*documentRoot, "lt-root", _context);
    _flow.SetPlaceWord("draw");
    _flow.SetMinuteClock(true);
    Bind();
    BindControls();
    RenderDrawCard();
    RenderHistory();
    // Has to follow BindControls, which fills _typeTabs; run earlier, it would find no tab to
    // mark. It also makes the first RenderComposer call, so the composer shows its real state
    // before the feed starts.
    SelectKind(LtBetType::Ticket4);
    BuildKeypad();
    Shared::DrawPlate::On(_root->Q<Element>({}, "lt__stake"), kGloss);
    Shared::DrawPlate::On(_root->Q<Element>({}, "lt__composer"), kGloss);
    Shared::DrawPlate::OnEach(_root, "chip", kGloss);
    Shared::DrawPlate::OnEach(_root, "lt__pair-button", kGloss);
    // The feed is started from this callback and not directly, after each ball has been given its
    // motion timings.
    _motion = _flow.StartMotion(_ladder, _context.Feedback, [this] {
        for (Well& well : _wells)
            if (well.Motion) well.Motion->Bind(_motion.get(), false);
        StartFeed();
    });
    for (Well& well : _wells)
        if (well.Motion) well.Motion->Bind(nullptr, false);
    if (_drum != nullptr) _drum->SetReducedMotion(false);
}

void LotteryScreen::Bind()
{
    Element* root = _root;
    for (int i = 0; i < kWells; ++i) {
        Well& well = _wells[i];
        const std::string n = std::to_string(i);
        well.Host = root->Q<Element>("ball-" + n);
        well.Body = root->Q<Element>("ball-body-" + n);
        well.Digit = root->Q<Label>("ball-digit-" + n);
        well.Mine = root->Q<Label>("mine-" + n);
        if (well.Host != nullptr) {
            (void)Shared::DrawBall::Mount(well.Host, "lt__socket-art", Shared::DrawBallFace::Socket);
            well.Host->AddClass("is-empty");
        }
        if (well.Body != nullptr) {
            (void)Shared::DrawBall::Mount(well.Body, "lt__ball-art", Shared::DrawBallFace::Ball);
            // Motion exists only where the layout has a ball body, so code that moves a ball has
            // to test it for null, as Attach does.
            well.Motion = std::make_unique<Shared::DrawBallMotion>(well.Body);
        }
    }
    _drumHost = root->Q<Element>("drum");
    if (_drumHost != nullptr) {
        auto frame = std::make_shared<LotteryDrumArt>(DrumPart::Cabinet);
        frame->AddClass("lt__drum-frame");
        _drumHost->Add(frame);
        auto glass = std::make_shared<LotteryDrumArt>(DrumPart::Glass);
        glass->AddClass("lt__drum-art");
        _drumHost->Add(glass);
        // A plain pointer into the element tree. The local shared pointer ends with this block, so
        // the drum host's tree keeps the glass alive and _drum must not be used after that tree is
        // gone. The cabinet is not remembered because it does not turn.
        _drum = glass.get();
    }
    _caption = root->Q<Label>("wells-caption");
    if (_caption != nullptr) _caption->SetText("WAITING FOR THE FIRST DRAW");
    _banner = std::make_unique<RoundCards::ResultBanner>(root, "lt", _context.Amounts(),
                                                         RoundCards::ResultBanner::Kind::Lost);
    // The rail gets a function, not a number, for its fast duration: Bind runs before StartMotion,
    // so a figure read here would be taken before the motion timings are in.
    _rail = std::make_unique<RoundCards::StakeRail>(
        root, RoundCards::StakeRailRules{{10, 100, 500}, RoundCards::StakeRailRules::Feedback::PulseThenTick},
        [this] { return static_cast<float>(_flow.FastMs()); }, _context.Feedback);
    Client::Feel::CurrencyGlyph::Bind(root);

    _history = root->Q<Element>("history");
    _phaseBar = root->Q<Element>("phase-bar");
    _clock = root->Q<Element>({}, "lt__clock");
    _slipHost = root->Q<Element>("slip");
    _keypad = root->Q<Element>("keypad");
    _lengthRow = root->Q<Element>("length-row");
    _pairRow = root->Q<Element>("pair-row");
    _contextPanel = root->Q<Element>("context");
    _contextToggle = root->Q<Button>("context-toggle");
    _sheet = root->Q<Element>("ticket-sheet");
    _place = root->Q<Button>("place");
    // Looked up inside the place button, by type and not by name, so it is null when the button is
    // missing; RenderComposer tests it separately.
    _placeLabel = _place != nullptr ? _place->Q<Label>() : nullptr;
    _phaseLabel = root->Q<Label>("phase-label");
    _balance = root->Q<Label>("balance-amount");
    _betline = root->Q<Label>("betline-total");
    _error = root->Q<Label>("betline-error");
    _composed = root->Q<Label>("composed");
    _chance = root->Q<Label>("chance-line");
    _drawId = root->Q<Label>("draw-id");
    _drawCount = root->Q<Label>("draw-count");
    _trend = root->Q<Label>("trend-line");
    _ticketKind = root->Q<Label>("ticket-kind");
    _ticketDigits = root->Q<Label>("ticket-digits");
    // The placeholder is written before the label is handed to the flow, so any balance the flow
    // writes on binding is not overwritten.
    if (_balance != nullptr) _balance->SetText(std::string(Client::Feel::Money::kNoFigure));
    _flow.BindBalance(_balance);
    _flow.BindCountdown(_phaseBar, root->Q<Label>("phase-clock"));
    _flow.BindError(_error);
    RenderBetline();
}

void LotteryScreen::BindControls()
{
    Element* root = _root;
    // Accepts a null button, so a layout without some control still binds the rest. The
    // subscription is stored in _uiHooks because the handlers capture this and belong to the
    // screen's own lifetime.
    const auto onClick = [this](Button* button, std::function<void()> action) {
        if (button != nullptr) _uiHooks.push_back(button->Clicked.Subscribe(std::move(action)));
    };
    for (std::size_t i = 0; i < kTabNames.size(); ++i) {
        auto* tab = root->Q<Button>(kTabNames[i]);
        if (tab == nullptr) continue;
        _typeTabs.push_back(tab);
        // The kind is copied into the handler, since the loop index is gone by the time the tab is
        // tapped.
        onClick(tab, [this, kind = kKinds[i]] { SelectKind(kind); });
    }
    for (const int32_t length : kLengths) {
        auto* tab = root->Q<Button>("len-" + std::to_string(length));
        if (tab == nullptr) continue;
        _lengthTabs.push_back(tab);
        onClick(tab, [this, length] { SetStraightLength(length); });
    }
    // The handlers pass the button's name and not a value, because the same two buttons mean odd
    // and even for one kind and low and high for the other. ChoosePair looks the value up at the
    // time of the tap.
    _pairs = {root->Q<Button>("pair-a"), root->Q<Button>("pair-b")};
    onClick(_pairs[0], [this] { ChoosePair("pair-a"); });
    onClick(_pairs[1], [this] { ChoosePair("pair-b"); });
    onClick(root->Q<Button>("place"), [this] { Place(); });
    onClick(root->Q<Button>("lucky"), [this] { LuckyDip(); });
    onClick(root->Q<Button>("repeat"), [this] { Repeat(); });
    onClick(root->Q<Button>("key-clear"), [this] { ClearDigits(); });
    onClick(root->Q<Button>("key-back"), [this] { BackDigit(); });
    // The round id is read when the button is tapped, so it is the flow's current round and not
    // the one at binding.
    onClick(root->Q<Button>("result-verify"), [this] { OpenFairness(_flow.RoundId()); });
    onClick(_contextToggle, [this] { ToggleContext(); });
    onClick(root->Q<Button>("ticket-edit"), [this] { OpenSheet(); });
    onClick(root->Q<Button>("ticket-done"), [this] { CloseSheet(); });
    onClick(root->Q<Button>("ticket-scrim"), [this] { CloseSheet(); });
    _context.Feel().ArmOnFirstGesture(root);
    if (auto* scroll = root->Q<Platform::Ui::ScrollView>("slip-scroll")) {
        scroll->SetVerticalScrollerVisibility(Platform::Ui::ScrollerVisibility::Hidden);
        scroll->SetHorizontalScrollerVisibility(Platform::Ui::ScrollerVisibility::Hidden);
        scroll->SetElastic(true);
    }
    if (auto* note = root->Q<Label>("suffix-note"))
        note->SetText("A straight matches a SUFFIX \u2014 03 wins any result ending 03.");
    if (auto* note = root->Q<Label>("cap-note"))
        note->SetText("A draw pays one player only so much, so the bigger the prize the smaller the stake it "
                      "takes. If a stake is refused, the message says the limits.");
}

void LotteryScreen::BuildKeypad()
{
    if (_keypad == nullptr) return;
    // Two passes: start 0 makes keys 0 to 4, start 5 makes 5 to 9. The inner loop always fills a
    // whole row, so kDigitCount must stay a multiple of kDigitsPerRow; with rows of 4 the last
    // would add keys 10 and 11, which PressDigit cannot turn into digits.
    for (int start = 0; start < kDigitCount; start += kDigitsPerRow) {
        auto row = std::make_shared<Element>();
        row->AddClass("lt__key-row");
        for (int digit = start; digit < start + kDigitsPerRow; ++digit) {
            auto key = std::make_shared<Button>();
            key->SetName("key-" + std::to_string(digit));
            key->AddClass("lt__key");
            auto label = std::make_shared<Label>(std::to_string(digit));
            label->AddClass("lt__key-label");
            key->Add(label);
            row->Add(key);
            Shared::DrawPlate::On(key.get(), kGloss);
            _uiHooks.push_back(key->Clicked.Subscribe([this, digit] { PressDigit(digit); }));
        }
        _keypad->Add(row);
    }
}

// --- composer

int32_t LotteryScreen::RequiredDigits() const
{
    // The one place that says how many digits a kind takes. Zero means the kind is chosen with the
    // pair buttons, and the keypad, lucky dip and composer text all branch on that.
    switch (_type) {
    case LtBetType::Ticket4:
    case LtBetType::Box4:
        return 4;
    case LtBetType::Straight:
        return _straightLength;
    default:
        return 0;
    }
}

bool LotteryScreen::SelectionComplete() const
{
    // For odd/even and low/high this is 0 == 0, so they are complete at once. That relies on
    // SelectKind cutting _digits to nothing for these kinds; a digit left over would keep the
    // ticket incomplete.
    return static_cast<int32_t>(_digits.size()) == RequiredDigits();
}

LtSelection LotteryScreen::CurrentSelection() const
{
    // Builds from whatever is chosen so far and does not check it, so callers test
    // SelectionComplete first, as Place and RenderComposer do.
    switch (_type) {
    case LtBetType::Ticket4:
        return LtSelection::Ticket4(_digits);
    case LtBetType::Straight:
        return LtSelection::Straight(_straightLength, _digits);
    case LtBetType::Box4:
        return LtSelection::Box4(_digits);
    case LtBetType::Parity:
        return LtSelection::Parity(_pairValue);
    default:
        return LtSelection::Range(_pairValue);
    }
}

void LotteryScreen::SelectKind(LtBetType kind)
{
    // Set before anything else because RequiredDigits, used below for the keypad and for trimming,
    // reads _type.
    _type = kind;
    // LabelPairs picks the same first value, but it returns early when a pair button is missing;
    // setting it here keeps the value valid for the kind even then.
    if (kind == LtBetType::Parity) _pairValue = "odd";
    if (kind == LtBetType::Range) _pairValue = "low";
    for (std::size_t i = 0; i < _typeTabs.size(); ++i)
        _typeTabs[i]->EnableClass("is-selected", i < kKinds.size() && kKinds[i] == kind);
    const bool digits = RequiredDigits() > 0 || kind == LtBetType::Straight;
    if (_keypad != nullptr) _keypad->EnableClass("is-shown", digits);
    if (_lengthRow != nullptr) _lengthRow->EnableClass("is-shown", kind == LtBetType::Straight);
    const bool pair = kind == LtBetType::Parity || kind == LtBetType::Range;
    if (_pairRow != nullptr) _pairRow->EnableClass("is-shown", pair);
    if (kind == LtBetType::Parity) LabelPairs("ODD", "odd", "EVEN", "even");
    if (kind == LtBetType::Range) LabelPairs("LOW  0-4", "low", "HIGH  5-9", "high");
    // Digits already typed carry over as far as they fit: "1234" stays whole from Ticket4 to Box4,
    // becomes "12" for a straight of length 2, and is emptied for odd/even.
    if (static_cast<int32_t>(_digits.size()) > RequiredDigits())
        _digits.resize(static_cast<std::size_t>(RequiredDigits()));
    RenderComposer();
}

void LotteryScreen::LabelPairs(std::string_view a, std::string_view aValue, std::string_view b,
                               std::string_view bValue)
{
    // Both buttons or nothing: with one missing, neither is labelled and _pairValues is left as it
    // was.
    if (_pairs[0] == nullptr || _pairs[1] == nullptr) return;
    const std::array<std::string_view, 2> texts{a, b};
    const std::array<std::string_view, 2> values{aValue, bValue};
    for (std::size_t i = 0; i < 2; ++i) {
        if (auto* label = _pairs[i]->Q<Label>()) label->SetText(std::string(texts[i]));
        _pairValues[i] = std::string(values[i]);
    }
    // A fresh pair always starts on its first button, so the choice cannot hold a value of the
    // other kind, such as "even" under low/high.
    _pairValue = _pairValues[0];
    for (std::size_t i = 0; i < 2; ++i)
        _pairs[i]->EnableClass("is-selected", _pairValues[i] == _pairValue);
}

void LotteryScreen::SetStraightLength(int32_t length)
{
    // The length is kept even while another kind is selected and takes effect when Straight is
    // chosen. The trim below follows the active kind, so under Ticket4 four digits stay; under
    // Straight, going from 4 to 2 turns "1234" into "12", and going back to 4 leaves two blanks.
    _straightLength = length;
    // Matched by name, not position: the tabs run from 4 down to 1 and any missing from the layout
    // were skipped.
    for (Button* tab : _lengthTabs)
        tab->EnableClass("is-selected", tab->Name() == "len-" + std::to_string(length));
    if (static_cast<int32_t>(_digits.size()) > RequiredDigits())
        _digits.resize(static_cast<std::size_t>(RequiredDigits()));
    RenderComposer();
}

void LotteryScreen::ChoosePair(std::string_view name)
{
    const std::size_t i = name == "pair-a" ? 0 : 1;
    if (_pairs[i] == nullptr) return;
    // The values are empty until LabelPairs has filled them; in that case the current choice is
    // kept and not replaced by an empty one.
    if (!_pairValues[i].empty()) _pairValue = _pairValues[i];
    for (std::size_t k = 0; k < 2; ++k)
        if (_pairs[k] != nullptr) _pairs[k]->EnableClass("is-selected", _pairValues[k] == _pairValue);
    RenderComposer();
}

void LotteryScreen::PressDigit(int digit)
{
    // A full ticket ignores further keys without a pulse. Kinds that need no digits stop here too,
    // since 0 >= 0.
    if (static_cast<int32_t>(_digits.size()) >= RequiredDigits()) return;
    // Digits are kept as text so that leading zeros count: 0 then 3 gives "03". The argument must
    // be 0 to 9 for the sum to be a digit character.
    _digits.push_back(static_cast<char>('0' + digit));
    _context.Feel().LightPulse();
    RenderComposer();
}

void LotteryScreen::LuckyDip()
{
    const int32_t n = RequiredDigits();
    if (n == 0) return;
    // Replaces a partly typed ticket and does not complete it. Each digit is drawn on its own, so
    // repeats such as 7727 can come up.
    _digits.clear();
    for (int32_t i = 0; i < n; ++i)
        _digits.push_back(static_cast<char>('0' + Platform::Random::Shared().Next(kDigitCount)));
    _context.Feel().LightPulse();
    RenderComposer();
}

void LotteryScreen::ClearDigits()
{
    _digits.clear();
    RenderComposer();
}

void LotteryScreen::BackDigit()
{
    // The test is needed because pop_back on an empty string is undefined.
    if (!_digits.empty()) _digits.pop_back();
    RenderComposer();
}

void LotteryScreen::RenderComposer()
{
    // Redraws the whole composer from _type, _digits, _pairValue and _phase. Whatever changes one
    // of these has to end in this call, or the ticket, chance line and place button will disagree.
    const int32_t n = RequiredDigits();
    if (_composed != nullptr) {
        std::string text;
        // Blanks stand for digits still to come: four needed and "12" typed gives "1 2 _ _".
        for (int32_t i = 0; i < n; ++i) {
            if (i > 0) text.push_back(' ');
            text.push_back(i < static_cast<int32_t>(_digits.size()) ? _digits[static_cast<std::size_t>(i)]
                                                                    : '_');
        }
        _composed->SetText(n > 0 ? text : Upper(_pairValue));
    }
    const bool complete = SelectionComplete();
    if (_chance != nullptr) {
        // The "Choose" text is reached only by kinds that take digits, as the pair kinds are
        // already complete; n == 1 is the straight of length 1.
        _chance->SetText(complete ? CurrentSelection().ChanceLine()
                                  : "Choose " + std::to_string(n) + " digit" + (n == 1 ? "" : "s") + ".");
    }
    if (_ticketKind != nullptr) {
        switch (_type) {
        case LtBetType::Ticket4:
            _ticketKind->SetText("TICKET 4");
            break;
        case LtBetType::Straight:
            _ticketKind->SetText("STRAIGHT " + std::to_string(_straightLength));
            break;
        case LtBetType::Box4:
            _ticketKind->SetText("BOX 4");
            break;
        case LtBetType::Parity:
            _ticketKind->SetText("ODD / EVEN");
            break;
        default:
            _ticketKind->SetText("LOW / HIGH");
            break;
        }
    }
    if (_ticketDigits != nullptr)
        _ticketDigits->SetText(n == 0            ? Upper(_pairValue)
                               : _digits.empty() ? std::string("NOT CHOSEN")
                                                 : _digits);
    RenderMine();
    // Enabled by phase alone, even for an incomplete ticket, because Place then opens the composer
    // sheet for the player.
    if (_place != nullptr) _place->SetEnabled(_phase == RoundPhase::Open);
    if (_placeLabel != nullptr) {
        std::string text;
        switch (_phase) {
        case RoundPhase::Open:
            text = !complete       ? std::string("CHOOSE YOUR TICKET")
                   : _context.Demo ? _context.Demo->ActionLabel("PLACE BET")
                                   : std::string("PLACE BET");
            break;
        case RoundPhase::Unknown:
            text = "WAITING FOR THE NEXT DRAW";
            break;
        default:
            text = "SALES CLOSED";
            break;
        }
        _placeLabel->SetText(text);
    }
}

void LotteryScreen::OpenSheet()
{
    if (_sheet == nullptr) return;
    _context.Feel().LightPulse();
    _sheet->AddClass("is-open");
    // The back key closes the sheet first, as it does every sheet, before it leaves the game.
    if (_context.Sheets) {
        // Place can call OpenSheet while the sheet is already open, so any earlier entry is taken
        // out before a new one goes in.
        _context.Sheets->Unregister(_sheet);
        _context.Sheets->Register(_sheet, [this] {
            CloseSheet();
            return true;
        });
    }
    // is-entered is added in a later call, so the open state comes first as a step of its own. The
    // sheet may have been closed in between; without the test, a closed sheet would be left marked
    // as entered.
    _flow.Later(1, [this] {
        if (_sheet != nullptr && _sheet->HasClass("is-open")) _sheet->AddClass("is-entered");
    });
}

void LotteryScreen::CloseSheet()
{
    if (_sheet == nullptr) return;
    _context.Feel().LightPulse();
    // Matches the Register in OpenSheet, so a closed sheet no longer takes the back key.
    if (_context.Sheets) _context.Sheets->Unregister(_sheet);
    _sheet->RemoveClass("is-entered");
    _sheet->RemoveClass("is-open");
}

void LotteryScreen::ToggleContext()
{
    if (_contextPanel == nullptr) return;
    // The panel's own class holds the state and the button only copies it, so the two cannot drift
    // apart.
    const bool shown = _contextPanel->ToggleClass("is-shown");
    if (_contextToggle != nullptr) _contextToggle->EnableClass("is-open", shown);
    _context.Feel().LightPulse();
}

// --- placing

Money LotteryScreen::MinStakeNow() const
{
    // The board's own minimum stands in until the server has given a positive one.
    return _serverMin.IsPositive() ? _serverMin : LtBoard::MinStake();
}

void LotteryScreen::Place()
{
    // Tested before anything else, so an unfinished ticket leads to the composer and not to an
    // error, whatever the phase.
    if (!SelectionComplete()) {
        OpenSheet();
        return;
    }
    if (!_context.MayPlay()) return;
    // The button is disabled outside the open phase, but Place is public and can be called without
    // it.
    if (_phase != RoundPhase::Open) {
        _flow.ShowError(std::string(kSalesClosed));
        return;
    }
    SendTicket(CurrentSelection(), _rail ? _rail->Stake() : LtBoard::MinStake());
}

void LotteryScreen::Repeat()
{
    if (!_context.MayPlay()) return;
    if (_lastDraw.empty()) {
        _flow.ShowError("Nothing to repeat yet.");
        return;
    }
    if (_phase != RoundPhase::Open) {
        _flow.ShowError(std::string(kSalesClosed));
        return;
    }
    // Works on a copy, so a change to _lastDraw during the sends cannot upset the loop. Each
    // ticket goes through SendTicket's own checks, so one may be refused while the others go out.
    const std::vector<Ticket> tickets = _lastDraw;
    for (const Ticket& ticket : tickets)
        SendTicket(ticket.Selection, ticket.Stake);
}

void LotteryScreen::SendTicket(const LtSelection& selection, const Money& stake)
{
    ILotteryFeed* feed = _flow.Feed();
    if (feed == nullptr) {
        _flow.ShowError(std::string(kNoTransportText));
        return;
    }
    // The cap counts confirmed tickets only: one still in flight may yet be refused.
    if (_flow.RefusesBelow(stake, MinStakeNow()) || _flow.RefusesAbove(stake, _serverMax) ||
        _flow.RefusesPastCap(stake, _roundTotal, LtBoard::MaxRoundTotal(), "draw") ||
        _flow.RefusesUncovered(stake, _context.OnDemo(), _context.Demo.get()))
        return;
    // A refused stake has returned above, so the error line is cleared only when a ticket really
    // goes out.
    _flow.ClearError();
    _context.Feel().LightPulse();
    _context.Feel().Play(GameSound::BetTick, 1.0f);
    // A copy for the answer to keep: the references passed in point to Place's temporaries or
    // Repeat's local list, which are gone once those return.
    const Ticket ticket{selection, stake};
    // The pending row is added before the request, so even an answer given during the call finds a
    // row to confirm or remove.
    std::shared_ptr<SlipRow> row = AddSlipRow(ticket);
    // Taken at sending, so that the answer can be told apart from the draw showing when it
    // arrives.
    const int64_t roundAtSend = _flow.RoundId();
    feed->PlaceSelectionBet(selection.ToJson(), stake, roundAtSend,
                            _life.Bind([this, row, ticket, roundAtSend](const LtBetAck& ack) {
                                OnTicketAnswered(row, ticket, roundAtSend, ack);
                            }));
}

void LotteryScreen::OnTicketAnswered(const std::shared_ptr<SlipRow>& row, const Ticket& ticket,
                                     int64_t roundAtSend, const LtBetAck& ack)
{
    // An answer for an earlier draw moves only the balance: that draw's slip, totals and tickets
    // are gone, and this draw's must not take its stake.
    if (_flow.AnswersAnotherRound(ack, roundAtSend, _creditsBound)) {
        RemoveSlipRow(*row);
        return;
    }
    if (!ack.Ok) {
        // Taking the row out is enough: a ticket joins the total and the draw's list only once it
        // is confirmed, so there is nothing to undo.
        RemoveSlipRow(*row);
        _flow.ShowError(Describe(
            ack.Error.value_or(std::string(SharedRounds::LiveSharedRoundFeed::kUnknownError)), ack.Message));
        return;
    }
    if (row->Root != nullptr) {
        row->Root->RemoveClass("is-pending");
        row->Root->AddClass("is-staked");
    }
    // Filed under the bet id, which is first known here. The row is filed even if it has already
    // been pushed off the visible slip.
    _slipRows[ack.BetId] = row;
    // Only confirmed stakes add up: 100 confirmed, then 500 refused, leaves 100 for the bet line
    // and the round cap.
    _roundTotal += ticket.Stake;
    _thisDraw.push_back(ticket);
    if (!_creditsBound && ack.Balance) _flow.SetBalance(*ack.Balance);
    RenderBetline();
}

std::shared_ptr<LotteryScreen::SlipRow> LotteryScreen::AddSlipRow(const Ticket& ticket)
{
    auto row = std::make_shared<SlipRow>();
    // Without a slip in the layout the row is still returned, with a null Root, so the ticket can
    // be sent; users of the row test Root for that reason.
    if (_slipHost == nullptr) return row;
    auto element = std::make_shared<Element>();
    element->AddClass("lt__slip-row");
    element->AddClass("is-pending");
    auto name = std::make_shared<Label>(ticket.Selection.Label());
    name->AddClass("lt__slip-name");
    auto amount = std::make_shared<Label>(_flow.Amount(ticket.Stake));
    amount->AddClass("lt__slip-amount");
    amount->AddClass("t-num");
    element->Add(name);
    element->Add(amount);
    // Newest on top, so the trim below drops the oldest: with kSlipMax at 12, the 13th ticket
    // pushes the first one off. Only the view shrinks; the ticket itself still counts.
    _slipHost->Insert(0, element);
    row->Root = element;
    row->Amount = amount;
    while (_slipHost->ChildCount() > kSlipMax)
        _slipHost->RemoveAt(_slipHost->ChildCount() - 1);
    return row;
}

void LotteryScreen::RemoveSlipRow(const SlipRow& row)
{
    if (_slipHost == nullptr || row.Root == nullptr) return;
    // The row may have left the slip already, pushed out by newer ones or cleared with its draw,
    // so it is removed only if it is still a child.
    if (_slipHost->IndexOf(*row.Root) >= 0) _slipHost->Remove(*row.Root);
}

void LotteryScreen::ClearSlip()
{
    if (_slipHost != nullptr) _slipHost->Clear();
    // Rows still waiting for an answer are not in this map; their callbacks hold them, and
    // RemoveSlipRow copes with them being off the slip.
    _slipRows.clear();
}

void LotteryScreen::RenderBetline()
{
    if (_betline != nullptr)
        _betline->SetText(_roundTotal.IsZero() ? std::string("-") : _flow.Amount(_roundTotal));
}

std::string LotteryScreen::Describe(std::string_view code, const std::optional<std::string>& message)
{
    // Built once, on the first call. std::less<> lets find take the string_view directly, without
    // making a std::string for each lookup.
    static const std::map<std::string, std::string, std::less<>> texts{
        {"unauthorized", "Sign in again to keep playing."},
        {"insufficient_funds", "Not enough balance for this bet."},
        {"round_closed", "Sales closed before this reached the draw."},
        {"network_unreachable", "Cannot reach the draw. Check your connection."},
        {"account_inactive", "This account cannot place bets."},
        {"cancelled", "That bet was cancelled."},
        {"timeout", "The draw took too long to answer. The bet was not placed."},
        {"not_found", "This draw is not selling tickets."},
        {"demo_credits_exhausted", "Out of demo credits."},
        {"invalid_state", "The draw closed before this reached us."},
        {"game_unavailable", "This draw is closed right now."},
        {"invalid_selection", "That ticket is not on the menu."},
    };
    const bool hasMessage = message && !message->empty();
    // Here the server's message comes first, as it can name the actual limits, which the fixed
    // text cannot.
    if (code == "stake_out_of_range")
        return hasMessage ? *message
                          : "That stake is too large for this ticket. The bigger the prize, the smaller the "
                            "stake it "
                            "takes.";
    if (code == "validation_error") return hasMessage ? *message : "That ticket is not valid.";
    // For codes in the table the fixed text wins and the server's message is ignored. Only a code
    // that is not listed falls through to the message, or to the general text when that is absent
    // or empty.
    if (const auto it = texts.find(code); it != texts.end()) return it->second;
    return hasMessage ? *message : "Something went wrong. Try again.";
}

} // namespace Casino::Games::Lottery
