#pragma once

#include "Platform/Core/Decimal.h"

#include <array>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace Casino::Games::Limbo {

// The target multiplier's rules: its range and cut, the steppers' step, the presets and what the
// keypad sheet makes of each key. Pure; no state.
class LimboTargetRules
{
public:
    struct Preset
    {
        std::string_view Name;
        Platform::Decimal Value;
    };

    static const Platform::Decimal MinTarget;
    static const Platform::Decimal MaxTarget;
    static const Platform::Decimal DefaultTarget;
    static const std::array<Preset, 5> TargetPresets;

    static constexpr std::string_view KeyDelete = "DEL";
    static constexpr std::string_view KeyPoint = ".";
    // The keypad's keys in grid order.
    static const std::array<std::string_view, 12> KeypadKeys;

    // Cut toward zero to two places, then held within [MinTarget, MaxTarget]. Never throws, however
    // large the value.
    [[nodiscard]] static Platform::Decimal Clamp(const Platform::Decimal& value);
    // The steppers' step for a target: 0.01 below 2, 0.10 below 10, 1.00 below 100, 10.00 below
    // 1000, else 100.00.
    [[nodiscard]] static Platform::Decimal StepFor(const Platform::Decimal& target);
    // One step up (direction +1) or down (-1), clamped. Down takes the step of the target less
    // 0.01, so 10.00 steps down to 9.90 rather than 9.00.
    [[nodiscard]] static Platform::Decimal Stepped(const Platform::Decimal& target, int direction);
    // Invariant "0.00".
    [[nodiscard]] static std::string FormatTarget(const Platform::Decimal& value);
    // The published price cell's text for a target: the entry labelled "target_" + the target with
    // two decimals, as PublishedPrices::Label writes it; none when that target is not published.
    [[nodiscard]] static std::optional<std::string>
    PriceFor(const std::map<std::string, std::string, std::less<>>& published,
             const Platform::Decimal& target);
    // The preset whose value equals the target, or none.
    [[nodiscard]] static const Preset* PresetFor(const Platform::Decimal& target);

    // The typed text after one key: "DEL" takes the last character back; a second point is refused
    // and a point on empty text gives "0."; a third digit after the point is refused. The integer
    // part has no length limit.
    [[nodiscard]] static std::string Press(std::string_view text, std::string_view key);
    // The keypad's value line: the text + "x", or an em dash for empty text.
    [[nodiscard]] static std::string KeypadValue(std::string_view text);
    // The target a confirmed text sets: unreadable text (a number too long for a decimal among
    // it) reads 0, which clamps to MinTarget.
    [[nodiscard]] static Platform::Decimal Confirmed(std::string_view text);
};

} // namespace Casino::Games::Limbo
