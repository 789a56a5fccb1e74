#pragma once

#include "Platform/Async/Event.h"
#include "Platform/Ui/Tree/Element.h"

#include <array>
#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Platform::Ui {
class Label;
class TextField;
} // namespace Platform::Ui

namespace Casino::App {

// The registration form's date of birth: three digit-only inputs "input-birthdate-day",
// "-month" and "-year" in the container "field-birthdate", with an optional error label
// "error-birthdate". A part that fills up hands the focus on to the next. Plays no haptic of
// its own. Keeps its elements alive and takes its handlers off them when it goes. UI thread only.
class BirthdateField
{
public:
    static constexpr std::string_view ErrorClass = "is-error";
    static constexpr std::string_view DisabledClass = "is-disabled";
    static constexpr std::size_t DayDigits = 2;
    static constexpr std::size_t MonthDigits = 2;
    static constexpr std::size_t YearDigits = 4;

    // Throws ArgumentException: (parameter "screenRoot") without the container, (parameter
    // "name") without one of the three inputs.
    explicit BirthdateField(Platform::Ui::Element* screenRoot);
    ~BirthdateField();
    BirthdateField(const BirthdateField&) = delete;
    BirthdateField& operator=(const BirthdateField&) = delete;

    // The wire date of the three parts, or none when incomplete or out of range.
    [[nodiscard]] std::optional<std::string> Value() const;
    [[nodiscard]] bool IsEmpty() const;
    [[nodiscard]] bool HasError() const { return _hasError; }

    void SetError(const std::optional<std::string>& message);
    void ClearError() { SetError(std::nullopt); }
    void SetVisible(bool visible);
    void SetInteractable(bool interactable);
    // Focuses the day input.
    void Focus();

    [[nodiscard]] Platform::Ui::Element& Root() const { return *_root; }
    [[nodiscard]] Platform::Ui::TextField& Day() const { return *_parts[0].Input; }
    [[nodiscard]] Platform::Ui::TextField& Month() const { return *_parts[1].Input; }
    [[nodiscard]] Platform::Ui::TextField& Year() const { return *_parts[2].Input; }

    Platform::Event<> Edited;
    // The focus left the field (not a move from one part to another).
    Platform::Event<> Committed;
    Platform::Event<> Submitted;

private:
    struct Part
    {
        std::shared_ptr<Platform::Ui::TextField> Input;
        std::size_t Digits = 0;
        Platform::Ui::TextField* Next = nullptr;
    };

    void Wire(Part& part);
    void OnPartChanged(Part& part, const std::string& text);

    std::shared_ptr<Platform::Ui::Element> _root;
    std::array<Part, 3> _parts;
    std::shared_ptr<Platform::Ui::Label> _errorText;
    bool _hasError = false;
    std::vector<std::pair<std::shared_ptr<Platform::Ui::Element>, Platform::Ui::CallbackId>> _handlers;
};

} // namespace Casino::App
