/*
 * Turns hand keys, counts and ready-made amounts into the strings the Diamonds screen displays.
 * Odds figures are looked up in DiamondsHands and pass through one digit grouper, while money
 * arrives already formatted. Where there is nothing to tell, the result is an empty string, which
 * the screen can write as it is or use as a sign to hide a label.
 */
#include "Games/Diamonds/DiamondsTexts.h"

#include "GameKit/Framework/ErrorTexts.h"
#include "Games/Diamonds/DiamondsHands.h"

#include <cstdint>

namespace Casino::Games::Diamonds {

std::string DiamondsTexts::Grouped(int64_t value)
{
    const bool negative = value < 0;
    // Negating in unsigned arithmetic also covers the smallest int64_t, whose positive value does
    // not fit the signed type.
    const uint64_t magnitude =
        negative ? uint64_t{0} - static_cast<uint64_t>(value) : static_cast<uint64_t>(value);
    const std::string digits = std::to_string(magnitude);
    std::string out;
    for (std::size_t i = 0; i < digits.size(); ++i) {
        // A comma goes in where the digits left are a multiple of three: for 16807 that is before
        // index 2, giving 16,807. The i > 0 test keeps 807 from starting with one.
        if (i > 0 && (digits.size() - i) % 3 == 0) out += ',';
        out += digits[i];
    }
    return negative ? "-" + out : out;
}

std::string DiamondsTexts::ShapeLine()
{
    return std::to_string(5) + " GEMS  ·  " + std::to_string(7) + " CUTS";
}

std::string DiamondsTexts::OddsCount(int32_t count)
{
    return Grouped(count) + " in " + Grouped(DiamondsHands::kDraws);
}

std::string DiamondsTexts::Frequency(std::string_view hand)
{
    const int32_t count = DiamondsHands::CountOf(hand);
    // Leaves before OneIn is asked about a count of zero.
    if (count <= 0) return {};
    return Grouped(count) + " IN " + Grouped(DiamondsHands::kDraws) + "  ·  1 IN " +
           Grouped(DiamondsHands::OneIn(count));
}

std::string DiamondsTexts::MatchTag(int32_t most)
{
    return most > 1 ? "×" + std::to_string(most) + "  MATCHED" : std::string();
}

std::string DiamondsTexts::Session(int32_t hands, std::string_view signedNet)
{
    if (hands <= 0) return {};
    return "SESSION: " + std::to_string(hands) + (hands == 1 ? " HAND  ·  NET " : " HANDS  ·  NET ") +
           std::string(signedNet);
}

std::string DiamondsTexts::OverMax(std::string_view maxAmount)
{
    return "This game takes at most " + std::string(maxAmount) + " a hand.";
}

std::string DiamondsTexts::Describe(std::string_view code, const std::optional<std::string>& message)
{
    // Only a refused stake, selection or bet shows the server's words; every other code, the demo
    // ones and the client's own included, reads the house fallback.
    static const Client::Framework::ErrorTexts texts = Client::Framework::ErrorTexts::InstantBet().With({
        {"demo_topup_refused", std::string(Client::Framework::ErrorTexts::kFallback), false},
        {"demo_credits_exhausted", std::string(Client::Framework::ErrorTexts::kFallback), false},
        {"demo_session_expired", std::string(Client::Framework::ErrorTexts::kFallback), false},
    });
    return texts.Describe(code, message);
}

} // namespace Casino::Games::Diamonds
