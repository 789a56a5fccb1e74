/*
 * Wraps a form field for typing money amounts. Typed text passes through Filter, which rewrites it
 * to digits with at most one point, and Value parses what is left. Amounts set by code are written
 * without a change event, so those paths refresh the placeholder and raise Edited themselves.
 */
#include "Wallet/AmountInput.h"

#include "App/Auth/FormField.h"
#include "App/Auth/Keyboards.h"
#include "Platform/Ui/Controls/TextField.h"
#include "Platform/Ui/Events/Events.h"

namespace Casino::Wallet {

AmountInput::AmountInput(Platform::Ui::Element* root, std::string_view name)
    : _field(std::make_unique<App::FormField>(root, name))
{
    // 1. The decimal pad; a platform that refuses keeps its default keyboard.
    try {
        App::Keyboards::Apply(_field.get(), App::KeyboardProfile::Money);
    } catch (...) {
    }
    // 2. Every new text goes through the filter.
    _filterHandler = _field->Input().RegisterCallback<Platform::Ui::ChangeStringEvent>(
        [this](Platform::Ui::ChangeStringEvent& event) {
            // Change events from another target are ignored; only the inner input's own text is
            // filtered.
            if (event.Target() == &_field->Input()) Filter(event.NewValue);
        });
    // 3.
    _edited = _field->Edited.Subscribe([this] { Edited.Raise(); });
    _submitted = _field->Submitted.Subscribe([this] { Submitted.Raise(); });
}

AmountInput::~AmountInput()
{
    // The handler captures this, so it has to be gone before the object is.
    _field->Input().UnregisterCallback(_filterHandler);
}

std::string AmountInput::Text() const
{
    return _field->Value();
}

bool AmountInput::IsEmpty() const
{
    return Text().find_first_not_of(" \t\r\n") == std::string::npos;
}

std::optional<Models::Money> AmountInput::Value() const
{
    // Empty and unparsable text both give nullopt; IsEmpty tells the two apart.
    if (IsEmpty()) return std::nullopt;
    Models::Money amount;
    if (!Models::Money::TryParse(Text(), amount)) return std::nullopt;
    return amount;
}

void AmountInput::Set(const Models::Money& amount)
{
    _field->Input().SetValueWithoutNotify(Trim(amount.ToWire()));
    _field->SyncPlaceholder();
    _field->ClearError();
    Edited.Raise();
}

void AmountInput::Clear()
{
    _field->Clear();
    Edited.Raise();
}

void AmountInput::SetError(const std::string& message)
{
    _field->SetError(message);
}

void AmountInput::ClearError()
{
    _field->ClearError();
}

void AmountInput::SetInteractable(bool interactable)
{
    _field->SetInteractable(interactable);
}

void AmountInput::Focus()
{
    _field->Focus();
}

void AmountInput::Filter(const std::string& raw)
{
    // Guards against re-entry while the cleaned text is being written back. Text that is already
    // clean returns below without a write.
    if (_filtering) return;
    std::string clean = Clean(raw);
    if (clean == raw) return;
    _filtering = true;
    _field->Input().SetValueWithoutNotify(std::move(clean));
    _field->SyncPlaceholder();
    _filtering = false;
}

// Keeps what fits and drops the rest, character by character, instead of refusing the whole text.
// Within the digit limits "-12,5a" becomes "12.5": a comma counts as the point. A point before the
// first digit is dropped, so ".5" becomes "5".
std::string AmountInput::Clean(std::string_view raw)
{
    std::string kept;
    int whole = 0;
    int fraction = 0;
    bool point = false;
    for (const char c : raw) {
        if (c >= '0' && c <= '9') {
            int& count = point ? fraction : whole;
            const int limit = point ? kMaxFractionDigits : kMaxWholeDigits;
            // A digit over the limit is skipped, not the end of the scan: after too many whole
            // digits a point and its fraction are still taken.
            if (count >= limit) continue;
            ++count;
            kept.push_back(c);
        } else if (c == '.' || c == ',') {
            if (point || kept.empty()) continue;
            point = true;
            kept.push_back('.');
        }
        // Signs, blanks, letters and later grouping marks are dropped.
    }
    return kept;
}

std::string AmountInput::Trim(std::string_view wire)
{
    // Without a point the zeros at the end carry value, so "100" must come back untouched.
    if (wire.empty() || wire.find('.') == std::string_view::npos) return std::string(wire);
    std::string text(wire);
    while (!text.empty() && text.back() == '0')
        text.pop_back();
    // "12.50" has become "12.5" by now, while "5.00" has become "5." and still has to lose its
    // point.
    if (!text.empty() && text.back() == '.') text.pop_back();
    return text.empty() ? "0" : text;
}

} // namespace Casino::Wallet
