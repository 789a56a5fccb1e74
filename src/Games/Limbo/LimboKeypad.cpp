/*
 * Builds the keypad's element tree once and then shows or hides it by switching two style classes.
 * Open seeds the typed text, Press edits it through the target rules, and Confirm passes on its
 * decimal value before closing. Each change of text is followed by RenderValue. Opening and
 * closing each set the shared flag at once and leave the second class change to a timer, which
 * checks the flag again when it fires.
 */
#include "Games/Limbo/LimboKeypad.h"

#include "App/Frame/SheetStack.h"
#include "Feel/Feedback/GameFeedback.h"
#include "Feel/Motion/MotionTokens.h"
#include "GameKit/Framework/ScreenTimers.h"
#include "Games/Limbo/LimboTargetRules.h"
#include "Games/Limbo/LimboTexts.h"
#include "Platform/Ui/Controls/Button.h"
#include "Platform/Ui/Controls/Label.h"
#include "Platform/Ui/Events/Events.h"

namespace Casino::Games::Limbo {

using Platform::Ui::Button;
using Platform::Ui::Element;
using Platform::Ui::Label;

namespace {

constexpr std::string_view kOpen = "is-open";
constexpr std::string_view kEntered = "is-entered";

std::shared_ptr<Element> NewElement(std::string_view cls)
{
    auto e = std::make_shared<Element>();
    e->AddClass(cls);
    return e;
}

std::shared_ptr<Label> NewLabel(std::string_view text, std::string_view cls)
{
    auto label = std::make_shared<Label>();
    label->AddClass(cls);
    label->SetText(std::string(text));
    // Labels do not take the pointer, so a press on a key's text reaches the button beneath.
    label->SetPickingMode(Platform::Ui::PickingMode::Ignore);
    return label;
}

} // namespace

// The context is kept by reference and must outlive the keypad.
LimboKeypad::LimboKeypad(Element& host, const Client::Framework::GameContext& context,
                         std::shared_ptr<const Client::Feel::MotionTokens> motion,
                         Platform::LifetimeWatch alive, Confirmed onConfirm)
    : _context(context), _motion(std::move(motion)), _alive(std::move(alive)),
      _onConfirm(std::move(onConfirm))
{
    Build(host);
}

LimboKeypad::~LimboKeypad()
{
    // The sheet stack's handler and the click handlers capture this, so both are released before
    // the sheet is taken out of its host. The host holds a reference of its own, so the sheet has
    // to be removed explicitly.
    if (_context.Sheets && _sheet) _context.Sheets->Unregister(_sheet.get());
    _clicks.clear();
    if (_sheet && _sheet->Parent() != nullptr) _sheet->RemoveFromHierarchy();
}

std::shared_ptr<Button> LimboKeypad::NewButton(std::string_view text,
                                               std::initializer_list<std::string_view> classes,
                                               std::string_view labelClass)
{
    auto button = std::make_shared<Button>();
    for (std::string_view cls : classes)
        button->AddClass(cls);
    button->Add(NewLabel(text, labelClass));
    return button;
}

void LimboKeypad::Build(Element& host)
{
    _sheet = NewElement("sheet");
    _sheet->AddClass("limbo-screen__keypad");
    auto scrim = std::make_shared<Button>();
    scrim->AddClass("sheet__scrim");
    // A tap outside the panel acts like CANCEL: the typed text is not handed on.
    _clicks.push_back(scrim->Clicked.Subscribe([this] { Close(); }));
    _sheet->Add(scrim);
    auto panel = NewElement("sheet__panel");
    panel->Add(NewElement("sheet__grabber"));
    panel->Add(NewLabel(LimboTexts::KeypadTitle, "sheet__title"));
    _value = NewLabel(LimboTexts::NoFigure, "limbo-screen__keypad-value");
    panel->Add(_value);
    panel->Add(NewLabel(LimboTexts::KeypadNote, "limbo-screen__keypad-note"));
    auto grid = NewElement("limbo-screen__keypad-grid");
    for (std::string_view key : LimboTargetRules::KeypadKeys) {
        auto button = NewButton(key, {"limbo-screen__keypad-key"}, "limbo-screen__keypad-key-label");
        // The handler keeps its own copy of the key, so it does not depend on the loop's view.
        const std::string name(key);
        _clicks.push_back(button->Clicked.Subscribe([this, name] { Press(name); }));
        grid->Add(button);
        _keys.emplace_back(name, button);
    }
    panel->Add(grid);
    auto footer = NewElement("sheet__footer");
    _cancel = NewButton(LimboTexts::Cancel, {"btn", "btn--secondary"}, "btn__label");
    _confirm = NewButton(LimboTexts::SetTarget, {"btn", "btn--primary", "is-last"}, "btn__label");
    _clicks.push_back(_cancel->Clicked.Subscribe([this] { Close(); }));
    _clicks.push_back(_confirm->Clicked.Subscribe([this] { Confirm(); }));
    footer->Add(_cancel);
    footer->Add(_confirm);
    panel->Add(footer);
    _sheet->Add(panel);
    host.Add(_sheet);
}

bool LimboKeypad::IsOpen() const
{
    return _sheet && _sheet->HasClass(kOpen);
}

bool LimboKeypad::IsShown() const
{
    return *_shown;
}

// The pointer is borrowed; the keypad owns the button.
Button* LimboKeypad::Key(std::string_view key) const
{
    for (const auto& [name, button] : _keys)
        if (name == key) return button.get();
    return nullptr;
}

void LimboKeypad::Open(std::string_view text)
{
    // The text is copied before the assignment, so even a view of the present typed text may be
    // passed in.
    _typed = std::string(text);
    RenderValue();
    _sheet->AddClass(kOpen);
    *_shown = true;
    // Weak references let the timer run without extending the sheet's life or touching this. If
    // Close has come first the flag is false, and the entered class is not added.
    std::weak_ptr<Element> weak = _sheet;
    std::weak_ptr<bool> shown = _shown;
    Client::Framework::ScreenTimers::Later(_sheet.get(), _alive, 1, [weak, shown] {
        auto sheet = weak.lock();
        auto open = shown.lock();
        if (sheet && open && *open) sheet->AddClass(kEntered);
    });
    if (_context.Sheets) {
        // Removing any earlier entry first means that opening an already open sheet does not
        // register it twice.
        _context.Sheets->Unregister(_sheet.get());
        const Platform::LifetimeWatch alive = _alive;
        // The watch is captured by value, so it can be tested without reading through this; Close
        // runs only while the lifetime lasts.
        _context.Sheets->Register(_sheet.get(), [this, alive] {
            if (!alive.Ended()) Close();
            return true;
        });
    }
}

void LimboKeypad::Press(std::string_view key)
{
    // The pulse comes before the rules are applied, so a key that leaves the text unchanged is
    // felt as well.
    _context.Feel().LightPulse();
    _typed = LimboTargetRules::Press(_typed, key);
    RenderValue();
}

void LimboKeypad::Confirm()
{
    // An empty text closes the sheet without calling the screen. Otherwise the callback runs
    // first, while the sheet still counts as shown.
    if (!_typed.empty() && _onConfirm) _onConfirm(LimboTargetRules::Confirmed(_typed));
    Close();
}

// Starts the exit by removing the entered class and keeps the sheet on screen for the normal
// motion time, or a delay of 1 without motion tokens.
void LimboKeypad::Close()
{
    if (_context.Sheets) _context.Sheets->Unregister(_sheet.get());
    *_shown = false;
    _sheet->RemoveClass(kEntered);
    const int64_t normal = _motion ? Client::Framework::ScreenTimers::WholeMs(_motion->NormalMs()) : 1;
    std::weak_ptr<Element> weak = _sheet;
    std::weak_ptr<bool> shown = _shown;
    Client::Framework::ScreenTimers::Later(_sheet.get(), _alive, normal, [weak, shown] {
        auto sheet = weak.lock();
        auto open = shown.lock();
        // If the sheet was reopened during the delay the flag is true again, and the open class
        // stays.
        if (sheet && open && !*open) sheet->RemoveClass(kOpen);
    });
}

void LimboKeypad::RenderValue()
{
    _value->SetText(LimboTargetRules::KeypadValue(_typed));
}

} // namespace Casino::Games::Limbo
