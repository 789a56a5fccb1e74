/*
 * Builds display texts and key parts from numbers and published texts. WinChanceText parses its
 * text to a decimal and leaves the formatting to Percent, while PriceText goes through the Money
 * helpers. A chance that cannot be shown becomes an empty string, but LineKey answers none, so a
 * failed line cannot pass for a key.
 */
#include "GameKit/VirtualSports/SportText.h"

#include "Feel/Money/Money.h"
#include "Platform/Core/Text.h"

#include <array>
#include <charconv>
#include <cmath>
#include <exception>

namespace Casino::Games::VirtualSports {

namespace {

constexpr int kPercentDecimals = 2;
constexpr double kHundred = 100.0;
constexpr std::string_view kPercentSign = "%";
constexpr std::string_view kDash = "-";
constexpr std::string_view kUnderscore = "_";
constexpr std::string_view kPlus = "+";
constexpr std::string_view kPlusWord = "_plus";
constexpr int kLineScale = 10;

// Resumes after the inserted text, so a replacement that contains from is not replaced again. from
// must not be empty: an empty text matches at every position and the loop would never end.
std::string ReplaceAll(std::string text, std::string_view from, std::string_view to)
{
    std::size_t at = 0;
    while ((at = text.find(from, at)) != std::string::npos) {
        text.replace(at, from.size(), to);
        at += to.size();
    }
    return text;
}

} // namespace

std::string SportText::Percent(double p)
{
    const double percent = p * kHundred;
    // Tested after the multiplication, so a finite p whose product overflows to infinity is
    // refused too.
    if (!std::isfinite(percent)) return {};
    // Fixed form from the binary value itself: no process locale reaches it.
    std::array<char, 64> text{};
    const auto [end, error] = std::to_chars(text.data(), text.data() + text.size(), percent,
                                            std::chars_format::fixed, kPercentDecimals);
    // Fixed form writes every digit, so a finite but huge value such as 1e70 does not fit the 64
    // characters and gives an empty text.
    if (error != std::errc()) return {};
    return std::string(text.data(), end) + std::string(kPercentSign);
}

std::string SportText::WinChanceText(const std::optional<std::string>& winChance)
{
    if (!winChance || winChance->empty()) return {};
    try {
        const std::optional<Platform::Decimal> chance =
            Platform::Decimal::TryParse(*winChance, Platform::NumberStyles::Float, nullptr);
        if (!chance) return {};
        return Percent(chance->ToDouble());
    } catch (const std::exception&) {
        // A chance beyond the decimal's range shows nothing rather than failing the screen.
        return {};
    }
}

std::string SportText::PriceText(std::string_view multiplier)
{
    return Client::Feel::Money::ToMultiplier(Client::Feel::Money::Parse(multiplier)) + std::string(kTimes);
}

std::optional<std::string> SportText::LineKey(const Platform::Decimal& line)
{
    try {
        // Ties go to the even neighbour: 0.25 becomes 2.5 and then 2, while 0.75 becomes 7.5 and
        // then 8.
        const Platform::Decimal scaled = (line * Platform::Decimal(kLineScale)).Round(0);
        // A line just below zero rounds to a negative zero, which reads "0" like any other.
        return scaled.ToString();
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

std::string SportText::BandKey(std::string_view band)
{
    // Neither replacement produces a character the other looks for, so their order does not
    // matter: "10-16+" becomes "10_16+" and then "10_16_plus".
    return ReplaceAll(ReplaceAll(std::string(band), kDash, kUnderscore), kPlus, kPlusWord);
}

std::string SportText::Upper(std::string_view text)
{
    return Platform::Text::ToUpperInvariant(text);
}

} // namespace Casino::Games::VirtualSports
