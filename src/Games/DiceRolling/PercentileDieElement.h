#pragma once

#include "Platform/Ui/Tree/Element.h"

#include <cstdint>
#include <memory>
#include <string_view>

namespace Platform::Ui {
class Label;
class MeshGenerationContext;
} // namespace Platform::Ui

namespace Casino::Games::DiceRolling {

// A ten-sided die seen from the front, showing one digit in its label. Its palette:
//   background-image tint       body
//   border-left colour          shoulders
//   border-top colour           edges and the front kite
//   border-right colour         outline
//   border-bottom width         line width (required)
// It ignores the pointer; the digit label ("dr-screen__die-digit") sits on top, placed by the sheet.
class PercentileDieElement final : public Platform::Ui::Element
{
public:
    static constexpr std::string_view DieClass = "dr-screen__die";
    static constexpr std::string_view DigitClass = "dr-screen__die-digit";
    static constexpr float Aspect = 0.78f;
    static constexpr float DigitScale = 0.34f;

    PercentileDieElement();

    [[nodiscard]] std::string_view TypeName() const override { return "PercentileDieElement"; }

    // A digit 0..9 shows; anything else blanks the die.
    void Show(int32_t digit);
    // Height h, width 0.78 h, digit font 0.34 h; nothing for a height that is not above 0.
    void Fit(float height);
    // The digit shown, -1 when blank.
    [[nodiscard]] int32_t Value() const noexcept { return _value; }
    [[nodiscard]] Platform::Ui::Label& Digit() const { return *_digit; }

private:
    void Paint(Platform::Ui::MeshGenerationContext& context);

    std::shared_ptr<Platform::Ui::Label> _digit;
    int32_t _value = -1;
};

} // namespace Casino::Games::DiceRolling
