/*
 * Keeps a bet's target multiplier as a decimal of two places from 1.01 to 9700.00 and turns keypad
 * text into such a target. Text grows key by key through Press, which leaves the range alone, and
 * becomes a number in Confirmed. Stepped and Confirmed both end in Clamp, so neither can return a
 * target outside the range.
 */
#include "Games/Limbo/LimboTargetRules.h"

#include "Feel/Money/Money.h"
#include "GameKit/Live/PublishedPrices.h"

#include <algorithm>

namespace Casino::Games::Limbo {

using Platform::Decimal;

namespace {

constexpr int kTargetPlaces = 2;
constexpr std::size_t kMaxFraction = 2;
constexpr std::string_view kNoValue = "\u2014";

// A whole number of hundredths, kept at two places.
Decimal Cents(int64_t cents)
{
    // The count becomes the decimal's low word at scale 2, so 101 reads 1.01. The unsigned cast
    // would wrap a negative count, so pass none.
    return Decimal::FromParts(static_cast<uint32_t>(cents), 0, 0, false, kTargetPlaces);
}

} // namespace

const Decimal LimboTargetRules::MinTarget = Cents(101);
const Decimal LimboTargetRules::MaxTarget = Cents(970000);
const Decimal LimboTargetRules::DefaultTarget = Cents(200);
const std::array<LimboTargetRules::Preset, 5> LimboTargetRules::TargetPresets{{
    {"target-150", Cents(150)},
    {"target-200", Cents(200)},
    {"target-500", Cents(500)},
    {"target-1000", Cents(1000)},
    {"target-5000", Cents(5000)},
}};
const std::array<std::string_view, 12> LimboTargetRules::KeypadKeys{"1", "2", "3", "4",      "5", "6",
                                                                    "7", "8", "9", KeyPoint, "0", KeyDelete};

Decimal LimboTargetRules::Clamp(const Decimal& value)
{
    // Round-to-zero never scales the value up, so even the type's limit cuts without overflow.
    const Decimal cut = value.Round(kTargetPlaces, Platform::MidpointRounding::ToZero);
    // Bounding comes after the cut: 1.009 is cut to 1.00 and then raised to 1.01.
    return std::clamp(cut, MinTarget, MaxTarget);
}

Decimal LimboTargetRules::StepFor(const Decimal& target)
{
    if (target < Decimal(2)) return Cents(1);
    if (target < Decimal(10)) return Cents(10);
    if (target < Decimal(100)) return Cents(100);
    if (target < Decimal(1000)) return Cents(1000);
    return Cents(10000);
}

Decimal LimboTargetRules::Stepped(const Decimal& target, int direction)
{
    if (direction == 0) return Clamp(target);
    // Nothing snaps to a grid: 9.95 steps up to 10.05, and down from there takes the step of
    // 10.04, giving 9.05.
    const Decimal step = direction < 0 ? StepFor(target - Cents(1)) : StepFor(target);
    return Clamp(direction < 0 ? target - step : target + step);
}

std::string LimboTargetRules::FormatTarget(const Decimal& value)
{
    return value.ToString("0.00");
}

std::optional<std::string>
LimboTargetRules::PriceFor(const std::map<std::string, std::string, std::less<>>& published,
                           const Decimal& target)
{
    const auto price = published.find("target_" + FormatTarget(target));
    if (price == published.end()) return std::nullopt;
    return Live::PublishedPrices::Label(price->second);
}

const LimboTargetRules::Preset* LimboTargetRules::PresetFor(const Decimal& target)
{
    for (const Preset& preset : TargetPresets)
        if (preset.Value == target) return &preset;
    // A found preset points into the static array, so the caller must not free it.
    return nullptr;
}

std::string LimboTargetRules::Press(std::string_view text, std::string_view key)
{
    std::string typed(text);
    if (key == KeyDelete) {
        if (!typed.empty()) typed.pop_back();
        return typed;
    }
    const std::size_t point = typed.find('.');
    if (key == KeyPoint) {
        if (point != std::string::npos) return typed;
        return typed.empty() ? std::string("0.") : typed + ".";
    }
    if (key.size() != 1 || key[0] < '0' || key[0] > '9') return typed;
    // In "1.25" the point is at 1, so 4 - 1 - 1 = 2 digits follow it and a further digit is
    // dropped; "1.2" still has room.
    if (point != std::string::npos && typed.size() - point - 1 >= kMaxFraction) return typed;
    typed += key;
    return typed;
}

std::string LimboTargetRules::KeypadValue(std::string_view text)
{
    if (text.empty()) return std::string(kNoValue);
    return std::string(text) + "x";
}

Decimal LimboTargetRules::Confirmed(std::string_view text)
{
    // A typed "9999" comes back as 9700.00, so the target set can differ from the text shown.
    return Clamp(Client::Feel::Money::Parse(text));
}

} // namespace Casino::Games::Limbo
