#pragma once

#include "Platform/Async/Event.h"
#include "Platform/Ui/Tree/Element.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Platform::Ui {
class Button;
class Label;
class TextField;
} // namespace Platform::Ui

namespace Casino::App {

// One named text input of a layout: the container "field-<name>" holding the text field
// "input-<name>", with an optional placeholder "placeholder-<name>", error label "error-<name>"
// and password reveal button "reveal-<name>" (its label "reveal-<name>-label"). The placeholder
// and the reveal button are moved over the typed text. The field keeps its elements alive and
// takes its handlers off them when it goes. UI thread only.
class FormField
{
public:
    static constexpr std::string_view ErrorClass = "is-error";
    static constexpr std::string_view DisabledClass = "is-disabled";
    static constexpr std::string_view RevealedLabel = "HIDE";
    static constexpr std::string_view MaskedLabel = "SHOW";

    // Throws ArgumentNullException for an empty name, ArgumentException (parameter "name") when
    // the layout has no container or the container no text field.
    FormField(Platform::Ui::Element* screenRoot, std::string_view name);
    ~FormField();
    FormField(const FormField&) = delete;
    FormField& operator=(const FormField&) = delete;

    [[nodiscard]] const std::string& Name() const { return _name; }
    [[nodiscard]] Platform::Ui::TextField& Input() const { return *_input; }
    [[nodiscard]] Platform::Ui::Element& Root() const { return *_root; }

    // A secret input's text as typed (even while revealed); any other trimmed.
    [[nodiscard]] std::string Value() const;
    // Value, or none when it is empty.
    [[nodiscard]] std::optional<std::string> ValueOrNull() const;
    // Whether the input masks its text now.
    [[nodiscard]] bool IsPassword() const;
    [[nodiscard]] bool HasError() const { return _hasError; }

    // An empty message clears the error. Entering the error state plays the error haptic once.
    void SetError(const std::optional<std::string>& message);
    void ClearError() { SetError(std::nullopt); }
    // Hiding removes the field from layout and clears its error.
    void SetVisible(bool visible);
    void SetInteractable(bool interactable);
    // Empties the input without an edit, clears the error and masks a secret input again.
    void Clear();
    void Focus();
    // Masking makes the input a secret one: its Value keeps spaces from then on.
    void Mask();
    void Unmask();
    void ToggleReveal();
    // The placeholder shows while the input is empty (focus alone does not hide it).
    void SyncPlaceholder();

    // The text changed by an edit (typing, paste, an edit made by the sheet).
    Platform::Event<> Edited;
    // The input lost the focus.
    Platform::Event<> Committed;
    // Return in the input.
    Platform::Event<> Submitted;

private:
    void SetRevealLabel(std::string_view text);
    template <typename TEvent> void On(Platform::Ui::Element& element, std::function<void(TEvent&)> handler);

    std::string _name;
    std::shared_ptr<Platform::Ui::Element> _root;
    std::shared_ptr<Platform::Ui::TextField> _input;
    std::shared_ptr<Platform::Ui::Label> _placeholder;
    std::shared_ptr<Platform::Ui::Label> _errorText;
    std::shared_ptr<Platform::Ui::Button> _reveal;
    std::shared_ptr<Platform::Ui::Label> _revealLabel;
    bool _hasError = false;
    bool _secret = false;
    std::vector<std::pair<std::shared_ptr<Platform::Ui::Element>, Platform::Ui::CallbackId>> _handlers;
    Platform::Subscription _revealClicked;
};

} // namespace Casino::App
