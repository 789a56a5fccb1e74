/*
 * Ties three digit inputs of a layout together as one date and reports on it through Edited,
 * Committed and Submitted. The constructor finds the elements, links the parts in order and wires
 * their handlers, which the destructor takes off again. A change is first cut down to digits, then
 * announced, and only then may the focus move on. The text stays in the inputs: Value builds the
 * wire date from them on request, and error messages come from the caller through SetError.
 */
#include "App/Auth/BirthdateField.h"

#include "App/Auth/AuthValidation.h"
#include "Platform/Core/ArgumentException.h"
#include "Platform/Ui/Controls/Label.h"
#include "Platform/Ui/Controls/TextField.h"
#include "Platform/Ui/Documents/Panel.h"

namespace Casino::App {

namespace {

using Platform::Ui::Element;
using Platform::Ui::TextField;

constexpr std::string_view kContainer = "field-birthdate";

// Turns the found input into a shared owner, so the field can go on using it even if the layout
// drops it. The cast needs no check because the typed lookup already returned a TextField.
std::shared_ptr<TextField> RequiredPart(Element& root, std::string_view name)
{
    auto* input = root.Q<TextField>(name);
    if (input == nullptr)
        throw Platform::ArgumentException(std::string(kContainer) + " has no " + std::string(name) + ".",
                                          "name");
    return std::static_pointer_cast<TextField>(input->Self());
}

// The ASCII digits of the text, the first `count` of them.
std::string LeadingDigits(std::string_view text, std::size_t count)
{
    // Other characters are skipped and do not end the scan: "1a2b3" with a count of 2 gives "12".
    std::string digits;
    for (const char c : text) {
        if (digits.size() == count) break;
        if (c >= '0' && c <= '9') digits += c;
    }
    return digits;
}

// Whether the element is in a panel and neither it nor an ancestor is taken out of layout.
bool IsDisplayed(const Element& element)
{
    if (element.GetPanel() == nullptr) return false;
    for (const Element* e = &element; e != nullptr; e = e->Parent())
        if (e->Computed().Display == Platform::Ui::Display::None) return false;
    return true;
}

} // namespace

BirthdateField::BirthdateField(Element* screenRoot)
{
    Element* root = screenRoot != nullptr ? screenRoot->Q(kContainer) : nullptr;
    if (root == nullptr)
        throw Platform::ArgumentException("The layout has no field named field-birthdate.", "screenRoot");
    _root = root->Self();
    _parts[0] = {RequiredPart(*root, "input-birthdate-day"), DayDigits, nullptr};
    _parts[1] = {RequiredPart(*root, "input-birthdate-month"), MonthDigits, nullptr};
    _parts[2] = {RequiredPart(*root, "input-birthdate-year"), YearDigits, nullptr};
    // Next is a plain pointer whose target is kept alive by the Input of the following part. The
    // year keeps its null Next, which ends the chain.
    _parts[0].Next = _parts[1].Input.get();
    _parts[1].Next = _parts[2].Input.get();
    if (auto* error = root->Q<Platform::Ui::Label>("error-birthdate"))
        _errorText = std::static_pointer_cast<Platform::Ui::Label>(error->Self());
    // The handlers keep a reference to their Part, so the parts must not move: they sit in a fixed
    // array of an object that cannot be copied.
    for (Part& part : _parts)
        Wire(part);
    ClearError();
}

BirthdateField::~BirthdateField()
{
    // The handlers capture this, and the elements may outlive the field, so a handler left behind
    // would run on a destroyed object.
    for (const auto& [element, id] : _handlers)
        element->UnregisterCallback(id);
}

void BirthdateField::Wire(Part& part)
{
    TextField& input = *part.Input;
    const auto add = [this, &input](Platform::Ui::CallbackId id) {
        _handlers.emplace_back(input.Self(), id);
    };
    add(input.RegisterCallback<Platform::Ui::ChangeStringEvent>(
        [this, &part](Platform::Ui::ChangeStringEvent& event) {
            if (event.Target() == part.Input.get()) OnPartChanged(part, event.NewValue);
        }));
    add(input.RegisterCallback<Platform::Ui::FocusOutEvent>([this,
                                                             &part](Platform::Ui::FocusOutEvent& event) {
        // Moving between the parts is still editing the one date.
        const bool staysInside = event.RelatedTarget != nullptr && _root->IsAncestorOf(*event.RelatedTarget);
        // Focus that goes nowhere has no related target and so counts as leaving the field.
        if (event.Target() == part.Input.get() && !staysInside) Committed.Raise();
    }));
    add(input.RegisterCallback<Platform::Ui::KeyDownEvent>([this](Platform::Ui::KeyDownEvent& event) {
        if (event.Key != Platform::Ui::KeyCode::Return) return;
        // Keeps the Return from travelling on to handlers further along the event's path.
        event.StopPropagation();
        Submitted.Raise();
    }));
}

void BirthdateField::OnPartChanged(Part& part, const std::string& text)
{
    const std::string digits = LeadingDigits(text, part.Digits);
    // Typing "1x" in the day leaves "1". The corrected text is written without a notification, so
    // this handler does not run again and Edited is raised once for the edit.
    if (digits != text) part.Input->SetValueWithoutNotify(digits);
    Edited.Raise();
    // The day moves on at "12" but not at "1", so a single-digit day needs "01" or a move by the
    // player.
    if (part.Next == nullptr || digits.size() != part.Digits) return;
    Platform::Ui::Panel* panel = part.Input->GetPanel();
    if (panel == nullptr || !IsDisplayed(*part.Input)) return;
    const Element* focused = panel->FocusedElement();
    // A value set from code while the focus is elsewhere must not pull the focus into the next
    // part.
    const bool focusInside =
        focused != nullptr && (focused == part.Input.get() || part.Input->IsAncestorOf(*focused));
    if (focusInside) part.Next->Focus();
}

std::optional<std::string> BirthdateField::Value() const
{
    return AuthValidation::BirthdateToWire(Day().Value(), Month().Value(), Year().Value());
}

bool BirthdateField::IsEmpty() const
{
    // Differs from Value being none: with only "12" in the day there is no wire date, yet the
    // field is not empty.
    for (const Part& part : _parts)
        if (!part.Input->Value().empty()) return false;
    return true;
}

void BirthdateField::SetError(const std::optional<std::string>& message)
{
    _hasError = message && !message->empty();
    if (_errorText) _errorText->SetText(_hasError ? *message : std::string());
    _root->EnableClass(ErrorClass, _hasError);
}

void BirthdateField::SetVisible(bool visible)
{
    // Clearing the inline value hands the display back to the style sheets.
    _root->Style().SetDisplay(visible ? std::nullopt : std::optional(Platform::Ui::Display::None));
    if (!visible) ClearError();
}

void BirthdateField::SetInteractable(bool interactable)
{
    for (Part& part : _parts)
        part.Input->SetEnabled(interactable);
    _root->EnableClass(DisabledClass, !interactable);
}

void BirthdateField::Focus()
{
    Day().Focus();
}

} // namespace Casino::App
