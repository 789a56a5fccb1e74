/*
 * Wraps a named text input and the optional elements around it, and turns its raw UI events into
 * Edited, Committed and Submitted. The constructor finds the elements, moves the placeholder and
 * reveal button into the text area and registers handlers that the destructor removes. Two states
 * steer the rest: whether the input masks its text now, which the input itself holds, and _secret,
 * which stays set once the field has been a password. Code that changes the text without a
 * notification must call SyncPlaceholder itself.
 */
#include "App/Auth/FormField.h"

#include "Feel/Haptics/Haptics.h"
#include "Platform/Core/ArgumentException.h"
#include "Platform/Core/Text.h"
#include "Platform/Ui/Controls/Button.h"
#include "Platform/Ui/Controls/Label.h"
#include "Platform/Ui/Controls/TextField.h"

namespace Casino::App {

namespace {

using Platform::Ui::Element;

// Null passes through, so an optional element that the layout lacks simply leaves its member null.
template <typename T> std::shared_ptr<T> Hold(T* element)
{
    if (element == nullptr) return nullptr;
    return std::static_pointer_cast<T>(element->Self());
}

} // namespace

FormField::FormField(Element* screenRoot, std::string_view name) : _name(name)
{
    if (name.empty()) throw Platform::ArgumentNullException("name");
    // For the name "email" the container is "field-email" and the input "input-email".
    const std::string container = "field-" + _name;
    Element* root = screenRoot != nullptr ? screenRoot->Q(container) : nullptr;
    if (root == nullptr)
        throw Platform::ArgumentException("The layout has no field named " + container + ".", "name");
    const std::string inputName = "input-" + _name;
    auto* input = root->Q<Platform::Ui::TextField>(inputName);
    if (input == nullptr) throw Platform::ArgumentException(container + " has no " + inputName + ".", "name");
    _root = Hold(root);
    _input = Hold(input);
    // A layout may declare the input a password one already.
    _secret = _input->IsPasswordField();
    _placeholder = Hold(root->Q<Platform::Ui::Label>("placeholder-" + _name));
    _errorText = Hold(root->Q<Platform::Ui::Label>("error-" + _name));
    _reveal = Hold(root->Q<Platform::Ui::Button>("reveal-" + _name));
    if (_reveal) _revealLabel = Hold(_reveal->Q<Platform::Ui::Label>("reveal-" + _name + "-label"));

    // Over the typed text: the placeholder lets taps through to the input, the reveal button takes them.
    Element* textArea = _input->TextInputElement();
    if (_placeholder) {
        _placeholder->SetPickingMode(Platform::Ui::PickingMode::Ignore);
        textArea->Add(_placeholder);
    }
    if (_reveal) {
        textArea->Add(_reveal);
        _reveal->SetFocusable(true);
        // The subscription is held in the last declared member, so it is destroyed first, while
        // the button and the other members still exist.
        _revealClicked = _reveal->Clicked.Subscribe([this] { ToggleReveal(); });
    }

    On<Platform::Ui::ChangeStringEvent>(*_input, [this](Platform::Ui::ChangeStringEvent& event) {
        // Other elements sit inside the input, the reveal button among them, so the handlers for
        // changes and focus accept only events whose target is the input itself.
        if (event.Target() != _input.get()) return;
        SyncPlaceholder();
        Edited.Raise();
    });
    On<Platform::Ui::FocusOutEvent>(*_input, [this](Platform::Ui::FocusOutEvent& event) {
        if (event.Target() == _input.get()) Committed.Raise();
    });
    On<Platform::Ui::FocusInEvent>(*_input, [this](Platform::Ui::FocusInEvent& event) {
        if (event.Target() == _input.get()) SyncPlaceholder();
    });
    On<Platform::Ui::KeyDownEvent>(*_input, [this](Platform::Ui::KeyDownEvent& event) {
        if (event.Key != Platform::Ui::KeyCode::Return) return;
        event.StopPropagation();
        Submitted.Raise();
    });

    // The first state is not an error the player caused: no haptic.
    _hasError = false;
    if (_errorText) _errorText->SetText({});
    _root->RemoveClass(ErrorClass);
    // The layout may give the input a starting text, in which case the placeholder must be hidden
    // from the beginning.
    SyncPlaceholder();
}

FormField::~FormField()
{
    for (const auto& [element, id] : _handlers)
        element->UnregisterCallback(id);
}

// Each call names its event type, since TEvent cannot be deduced from a lambda. The element is
// stored with the id because the destructor needs both to unregister.
template <typename TEvent> void FormField::On(Element& element, std::function<void(TEvent&)> handler)
{
    const Platform::Ui::CallbackId id = element.RegisterCallback<TEvent>(std::move(handler));
    _handlers.emplace_back(element.Self(), id);
}

std::string FormField::Value() const
{
    const std::string& text = _input->Value();
    // Spaces can be part of a password, so " ab " is returned whole from a secret input and as
    // "ab" from any other. The second test covers an input switched to a password directly through
    // Input().
    if (_secret || _input->IsPasswordField()) return text;
    return std::string(Platform::Text::Trim(text));
}

std::optional<std::string> FormField::ValueOrNull() const
{
    std::string value = Value();
    // Three spaces give none in a plain field, but count as a value in a secret one.
    if (value.empty()) return std::nullopt;
    return value;
}

bool FormField::IsPassword() const
{
    return _input->IsPasswordField();
}

void FormField::SetError(const std::optional<std::string>& message)
{
    // Remembered before the update so that replacing one message with another stays silent. After
    // the error is cleared, the next one plays the haptic again.
    const bool wasInError = _hasError;
    _hasError = message && !message->empty();
    if (_errorText) _errorText->SetText(_hasError ? *message : std::string());
    _root->EnableClass(ErrorClass, _hasError);
    if (_hasError && !wasInError) Client::Feel::Haptics::PlayError();
}

void FormField::SetVisible(bool visible)
{
    // Shown again as the sheets lay it out.
    _root->Style().SetDisplay(visible ? std::nullopt : std::optional(Platform::Ui::Display::None));
    if (!visible) ClearError();
}

void FormField::SetInteractable(bool interactable)
{
    _input->SetEnabled(interactable);
    if (_reveal) _reveal->SetEnabled(interactable);
    _root->EnableClass(DisabledClass, !interactable);
}

void FormField::Clear()
{
    // No change event follows, so Edited is not raised and the placeholder has to be brought up to
    // date by hand.
    _input->SetValueWithoutNotify({});
    SyncPlaceholder();
    ClearError();
    // The condition matters because Mask sets _secret: without it, clearing a plain field would
    // turn it into a password.
    if (_secret) Mask();
}

void FormField::Focus()
{
    _input->Focus();
}

void FormField::Mask()
{
    _secret = true;
    _input->SetIsPasswordField(true);
    SetRevealLabel(MaskedLabel);
}

void FormField::Unmask()
{
    // _secret is left set, so a revealed password is still read untrimmed and Clear masks it
    // again.
    _input->SetIsPasswordField(false);
    SetRevealLabel(RevealedLabel);
}

void FormField::ToggleReveal()
{
    // Asks the input and not _secret, which remains true while the text is revealed and would
    // never lead to Unmask and back correctly.
    if (_input->IsPasswordField())
        Unmask();
    else
        Mask();
}

void FormField::SyncPlaceholder()
{
    if (!_placeholder) return;
    const bool empty = _input->Value().empty();
    // Without an inline value the style sheets decide how the placeholder is laid out.
    _placeholder->Style().SetDisplay(empty ? std::nullopt : std::optional(Platform::Ui::Display::None));
}

void FormField::SetRevealLabel(std::string_view text)
{
    if (_revealLabel) _revealLabel->SetText(std::string(text));
}

} // namespace Casino::App
