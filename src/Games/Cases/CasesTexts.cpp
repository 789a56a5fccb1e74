/*
 * Turns openings, draws, seeds and error codes into the short texts the screen shows, and a heat
 * tier into the look of its prize. The functions keep no state of the screen: all they need comes
 * in as arguments. Parts that are unknown or zero are left out of a line, or a neutral text takes
 * its place.
 */
#include "Games/Cases/CasesTexts.h"

#include "Feel/Money/Money.h"
#include "GameKit/Framework/ErrorTexts.h"
#include "Games/Cases/CasesTiers.h"

#include <string>

namespace Casino::Games::Cases {

namespace {

constexpr std::string_view kDot = " \u00b7 ";

} // namespace

std::string CasesTexts::Describe(std::string_view code, const std::optional<std::string>& message)
{
    // Built once, on the first call: the shared instant-bet texts plus the one code worded for
    // this game.
    static const Client::Framework::ErrorTexts texts = Client::Framework::ErrorTexts::InstantBet().With({
        {"stake_out_of_range", "That stake is outside this case's limits.", true},
    });
    return texts.Describe(code, message);
}

std::string CasesTexts::Grouped(int64_t value)
{
    const bool negative = value < 0;
    // Negating in unsigned arithmetic keeps the lowest int64_t from overflowing, as its magnitude
    // does not fit the signed type.
    const uint64_t magnitude = negative ? 0 - static_cast<uint64_t>(value) : static_cast<uint64_t>(value);
    const std::string digits = std::to_string(magnitude);
    std::string text;
    for (std::size_t i = 0; i < digits.size(); ++i) {
        // A comma goes in where the digits left are a multiple of three: 1234567 gets one at i = 1
        // (six left) and i = 4 (three left), giving 1,234,567. The i > 0 test keeps 123 from
        // starting with a comma.
        if (i > 0 && (digits.size() - i) % 3 == 0) text += ',';
        text += digits[i];
    }
    return negative ? "-" + text : text;
}

std::string CasesTexts::DrawNote(int32_t r, int32_t prizeIndex)
{
    if (r < 0) return std::string(kDrawnFrom);
    std::string note = Grouped(r) + " / " + Grouped(Domain);
    // Rows count from 1 on screen, so index 0 reads ROW 1, and a negative index adds no row.
    // Widening first keeps the largest int32_t from overflowing.
    if (prizeIndex >= 0)
        note += std::string(kDot) + "ROW " + std::to_string(static_cast<int64_t>(prizeIndex) + 1);
    return note;
}

PrizeLook CasesTexts::LookOf(Client::Feel::HeatTier heat) noexcept
{
    switch (heat) {
    case Client::Feel::HeatTier::Max:
        return {PrizeShape::Star, 15, 1.0};
    case Client::Feel::HeatTier::High:
        return {PrizeShape::Star, 11, 0.66};
    case Client::Feel::HeatTier::Mid:
        return {PrizeShape::Gem, 7, 0.33};
    // Low shares the coin below with any value outside the enum.
    case Client::Feel::HeatTier::Low:
        break;
    }
    return {PrizeShape::Coin, 4, 0};
}

std::string CasesTexts::Tally(int32_t opened, int32_t empty, const Platform::Decimal& best)
{
    if (opened <= 0) return {};
    std::string tally = std::to_string(opened) + " opened";
    if (empty > 0) tally += std::string(kDot) + std::to_string(empty) + " empty";
    // A best of zero is left out, so three openings that were all empty read "3 opened · 3 empty".
    if (best > Platform::Decimal::Zero)
        tally += std::string(kDot) + "best " + Client::Feel::Money::ToMultiplier(best) + "x";
    return tally;
}

bool CasesTexts::Paid(const CasesHistoryEntry& entry) noexcept
{
    // A win with a zero multiplier counts as empty, so LastOpening never shows a prize of 0x.
    return entry.Won && entry.Multiplier > Platform::Decimal::Zero;
}

std::string CasesTexts::LastOpening(std::string_view tier, const CasesHistoryEntry& entry)
{
    std::string line = "LAST " + std::string(CasesTiers::TierLabel(tier)) + std::string(kDot);
    return line + (Paid(entry) ? Client::Feel::Money::ToMultiplier(entry.Multiplier) + "x"
                               : std::string(kEmptyPill));
}

std::string CasesTexts::SeedLine(const CasesSeeds& seeds)
{
    if (!seeds.Configured || !seeds.ServerSeedHash || seeds.ServerSeedHash->empty())
        return std::string(kProvablyFair);
    const std::string& hash = *seeds.ServerSeedHash;
    // FIXME: cuts by bytes; a server hash is hex, so a cut never splits a character today.
    std::string line = "SEED " + (hash.size() > static_cast<std::size_t>(SeedFace)
                                      ? hash.substr(0, static_cast<std::size_t>(SeedFace)) + "\u2026"
                                      : hash);
    // The flag decides, not the number, so a nonce of 0 is still shown.
    if (seeds.HasNonce) line += std::string(kDot) + "NONCE " + std::to_string(seeds.Nonce);
    return line;
}

} // namespace Casino::Games::Cases
