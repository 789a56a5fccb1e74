#pragma once

#include "Models/Money.h"
#include "Platform/Async/Event.h"
#include "Platform/Ui/Tree/Element.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace Casino::App {
class FormField;
}

namespace Casino::Wallet {

// The money text box of the deposit and withdraw panels: one form field whose text is kept a
// well-formed decimal while the player types (at most 12 whole digits and 4 decimals, one
// point, never first), on the decimal pad. It knows nothing of limits or currencies. UI thread.
class AmountInput
{
public:
    static constexpr int kMaxWholeDigits = 12;
    // The precision of money on the wire.
    static constexpr int kMaxFractionDigits = 4;

    // Binds "field-<name>" holding "input-<name>" (a missing one is FormField's argument error).
    AmountInput(Platform::Ui::Element* root, std::string_view name);
    ~AmountInput();
    AmountInput(const AmountInput&) = delete;
    AmountInput& operator=(const AmountInput&) = delete;

    // The trimmed text, or empty.
    [[nodiscard]] std::string Text() const;
    [[nodiscard]] bool IsEmpty() const;
    // Empty for a blank or unparsable text.
    [[nodiscard]] std::optional<Models::Money> Value() const;

    // Writes the amount without its trailing zeros, clears the error, raises Edited once.
    void Set(const Models::Money& amount);
    void Clear();
    void SetError(const std::string& message);
    void ClearError();
    void SetInteractable(bool interactable);
    void Focus();
    [[nodiscard]] App::FormField& Field() const { return *_field; }

    // The input's change handler: rewrites a text that Clean would change.
    void Filter(const std::string& raw);
    // The filtered form of a text.
    [[nodiscard]] static std::string Clean(std::string_view raw);
    // A money wire text without trailing zeros (and point); empty becomes "0".
    [[nodiscard]] static std::string Trim(std::string_view wire);

    Platform::Event<> Edited;
    Platform::Event<> Submitted;

private:
    std::unique_ptr<App::FormField> _field;
    bool _filtering = false;
    Platform::Ui::CallbackId _filterHandler{};
    Platform::Subscription _edited;
    Platform::Subscription _submitted;
};

} // namespace Casino::Wallet
