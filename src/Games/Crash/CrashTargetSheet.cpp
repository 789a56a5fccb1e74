/*
 * Builds the auto cash-out sheet once and lends it to whichever slip asks for it. Open binds the
 * slip and loads its target as text, and key presses then edit that text alone. A preset, the
 * manual button or a well-formed typed value goes through Choose, which writes the slip's target
 * and closes the sheet. Close unbinds the slip at once, while two style classes and a timer let
 * the panel leave the screen afterwards.
 */
#include "Games/Crash/CrashTargetSheet.h"

#include "App/Frame/SheetStack.h"
#include "Feel/Money/Money.h"
#include "Feel/Motion/MotionTokens.h"
#include "Games/Crash/CrashBetSlip.h"
#include "Games/Crash/CrashTargets.h"
#include "Platform/Ui/Controls/Button.h"
#include "Platform/Ui/Controls/Label.h"
#include "Platform/Ui/Controls/ScrollView.h"

#include <algorithm>
#include <utility>

namespace Casino::Games::Crash {

using Client::Feel::Money;
using Platform::Decimal;
using Platform::Ui::Button;
using Platform::Ui::Element;
using Platform::Ui::Label;

namespace {

constexpr std::string_view kOpen = "is-open";
constexpr std::string_view kEntered = "is-entered";

template <typename T> std::shared_ptr<T> Make(std::initializer_list<std::string_view> classes)
{
    auto e = std::make_shared<T>();
    for (std::string_view c : classes)
        e->AddClass(c);
    return e;
}

std::shared_ptr<Label> Text(std::string_view text, std::initializer_list<std::string_view> classes)
{
    auto label = Make<Label>(classes);
    label->SetText(std::string(text));
    return label;
}

// A footer button with its caption label.
std::shared_ptr<Button> MakeButton(std::string_view caption, std::initializer_list<std::string_view> classes)
{
    auto button = Make<Button>(classes);
    button->Add(Text(caption, {"btn__label"}));
    return button;
}

} // namespace

CrashScreen::TargetSheet::TargetSheet(Element* host, std::shared_ptr<const Client::Feel::MotionTokens> motion,
                                      const Client::Framework::GameContext& context)
    : _motion(std::move(motion)), _feedback(context.Feedback), _sheets(context.Sheets)
{
    if (!_feedback) _feedback = Client::Feel::GameFeedback::Silent();
    if (!_sheets) _sheets = std::make_shared<App::SheetStack>();
    _sheet = Make<Element>({"sheet", "crash__keypad"});
    auto scrim = Make<Button>({"sheet__scrim"});
    // The handlers capture this, so their subscriptions are kept in _wiring, owned by the same
    // object.
    _wiring.push_back(scrim->Clicked.Subscribe([this] { Close(); }));
    _sheet->Add(scrim);

    auto panel = Make<Element>({"sheet__panel"});
    panel->Add(Make<Element>({"sheet__grabber"}));
    panel->Add(Text(Title, {"sheet__title"}));
    _value = Text("", {"crash__keypad-value"});
    panel->Add(_value);
    panel->Add(Text(Note, {"crash__keypad-note"}));

    auto presets = std::make_shared<Platform::Ui::ScrollView>(Platform::Ui::ScrollViewMode::Horizontal);
    presets->AddClass("crash__keypad-presets");
    presets->SetHorizontalScrollerVisibility(Platform::Ui::ScrollerVisibility::Hidden);
    presets->SetVerticalScrollerVisibility(Platform::Ui::ScrollerVisibility::Hidden);
    for (const Decimal& preset : CrashTargets::Presets()) {
        auto chip = Make<Button>({"chip", "crash__target-chip"});
        chip->Add(Text(Money::ToMultiplier(preset) + "x", {"chip__label"}));
        _wiring.push_back(chip->Clicked.Subscribe([this, preset] { Choose(preset); }));
        presets->ContentContainer()->Add(chip);
    }
    panel->Add(presets);

    auto grid = Make<Element>({"crash__keypad-grid"});
    for (std::string_view key : Keys) {
        auto button = Make<Button>({"crash__keypad-key"});
        button->Add(Text(key, {"crash__keypad-key-label"}));
        // The captured key is a view into the static Keys literals, so it stays valid after the
        // loop.
        _wiring.push_back(button->Clicked.Subscribe([this, key] { Press(key); }));
        grid->Add(button);
    }
    panel->Add(grid);

    auto footer = Make<Element>({"sheet__footer"});
    auto manual = MakeButton(ManualText, {"btn", "btn--secondary"});
    _wiring.push_back(manual->Clicked.Subscribe([this] { Choose(std::nullopt); }));
    auto confirm = MakeButton("SET TARGET", {"btn", "btn--primary", "is-last"});
    _wiring.push_back(confirm->Clicked.Subscribe([this] { Confirm(); }));
    footer->Add(manual);
    footer->Add(confirm);
    panel->Add(footer);
    _sheet->Add(panel);

    // Without a host the sheet stays out of any tree and is kept alive by _sheet alone.
    if (host != nullptr) host->Add(_sheet);
}

CrashScreen::TargetSheet::~TargetSheet()
{
    // The registered back handler captures this, so it has to leave the stack before the object is
    // gone.
    _sheets->Unregister(_sheet.get());
    if (_entering) _entering->Cancel();
    if (_closing) _closing->Cancel();
}

void CrashScreen::TargetSheet::Open(Slip& slip)
{
    _slip = &slip;
    // A slip without a target starts with empty text, which ValueText shows as MANUAL.
    _typed = slip.Target() ? Money::ToMultiplier(*slip.Target()) : std::string();
    RenderValue();
    // A close still waiting on its timer would otherwise take "is-open" off the sheet that has
    // just been reopened.
    if (_closing) _closing->Cancel();
    _sheet->AddClass(kOpen);
    if (_entering) _entering->Cancel();
    _entering = _sheet->Schedule()
                    .Execute([weak = std::weak_ptr<Element>(_sheet)] {
                        if (auto sheet = weak.lock()) sheet->AddClass(kEntered);
                    })
                    .StartingIn(EntryDelayMs);
    // Opening again without a Close in between, for instance for the other slip, must not leave
    // two registrations behind.
    _sheets->Unregister(_sheet.get());
    _sheets->Register(_sheet.get(), [this] {
        Close();
        return true;
    });
}

// Starts the exit and frees the slip. "is-entered" goes now, so the exit can play, and "is-open"
// follows when the timer fires.
void CrashScreen::TargetSheet::Close()
{
    _sheets->Unregister(_sheet.get());
    // If the sheet is closed before the entry delay has run out, the pending step would add
    // "is-entered" to a closing sheet.
    if (_entering) _entering->Cancel();
    _sheet->RemoveClass(kEntered);
    const float normal = _motion != nullptr ? _motion->NormalMs() : 0.0f;
    // The duration is cut to whole milliseconds and raised to at least 1: 240.5 gives 240, while
    // 0.4 or missing motion tokens give 1.
    const auto afterMs = std::max<int64_t>(1, static_cast<int64_t>(normal));
    if (_closing) _closing->Cancel();
    _closing = _sheet->Schedule()
                   .Execute([weak = std::weak_ptr<Element>(_sheet)] {
                       if (auto sheet = weak.lock()) sheet->RemoveClass(kOpen);
                   })
                   .StartingIn(afterMs);
    // Cleared now, not when the timer fires, so a tap during the exit can no longer set a target.
    _slip = nullptr;
}

// Edits the typed text so that it holds at most one point and two decimals. "1.2" accepts another
// digit and becomes "1.25"; after that digits are ignored until DEL. A point typed first becomes
// "0.", and a second point is ignored.
void CrashScreen::TargetSheet::Press(std::string_view key)
{
    _feedback->LightPulse();
    const auto point = _typed.find('.');
    if (key == DeleteKey) {
        if (!_typed.empty()) _typed.pop_back();
    } else if (key == ".") {
        if (point == std::string::npos) {
            if (_typed.empty()) _typed = "0";
            _typed += '.';
        }
    } else if (point == std::string::npos || _typed.size() - point - 1 < 2) {
        _typed += key;
    }
    RenderValue();
}

std::string CrashScreen::TargetSheet::ValueText() const
{
    return _typed.empty() ? std::string(ManualText) : _typed + "x";
}

void CrashScreen::TargetSheet::RenderValue()
{
    _value->SetText(ValueText());
}

// No value means a manual ride. The target is set before Close, because Close drops the slip; with
// no slip bound only the closing happens.
void CrashScreen::TargetSheet::Choose(const std::optional<Decimal>& target)
{
    if (_slip != nullptr) _slip->SetTarget(target, true);
    Close();
}

void CrashScreen::TargetSheet::Confirm()
{
    if (_slip == nullptr) {
        Close();
        return;
    }
    // Confirming an empty entry is the same as pressing MANUAL, so it clears any target the slip
    // had.
    if (_typed.empty()) {
        Choose(std::nullopt);
        return;
    }
    const Decimal value = Money::Parse(_typed);
    // A value that is not a well-formed target closes the sheet without touching the slip, so its
    // earlier target stands.
    if (!CrashTargets::IsWellFormed(value)) {
        Close();
        return;
    }
    Choose(value);
}

void CrashScreen::OpenTargetSheet(Slip& slip)
{
    if (!_context.MayPlay()) return;
    // The sheet is made on first use, and its host is picked only then: the "toasts" layer if
    // there is one, else the screen's root. Later calls reuse it.
    if (!_targetSheet) {
        Element* host = Named("toasts");
        if (host == nullptr) host = Root();
        _targetSheet = std::make_unique<TargetSheet>(host, _motion, _context);
    }
    _targetSheet->Open(slip);
}

} // namespace Casino::Games::Crash
