/*
 * Turns texts and server replies into the plain records the screen shows. Parse splits a roll or
 * line into four digits plus its value in hundredths, or gives None, whose -1 digits leave the
 * dice blank. From flattens a bet reply into texts and falls back field by field where the outcome
 * is silent.
 */
#include "Games/DiceRolling/DiceRollingRecords.h"

#include "GameKit/Framework/InstantReplies.h"
#include "Models/BalanceFigure.h"
#include "Models/BetResponse.h"

namespace Casino::Games::DiceRolling {

using Client::Framework::InstantReplies;

const DiceRollingDigits DiceRollingDigits::None{};

int32_t DiceRollingDigits::At(int32_t index) const noexcept
{
    switch (index) {
    case 0:
        return D0;
    case 1:
        return D1;
    case 2:
        return D2;
    case 3:
        return D3;
    default:
        return -1;
    }
}

DiceRollingDigits DiceRollingDigits::Parse(std::optional<std::string_view> text) noexcept
{
    if (!text) return None;
    const std::string_view t = *text;
    const std::size_t point = t.find('.');
    // A text without a point gives npos, which is neither 1 nor 2, so it fails here too. With the
    // length check below, at most four digits can reach the array.
    if (point != 1 && point != 2) return None;
    if (t.size() != point + 3) return None;
    int32_t digits[4] = {0, 0, 0, 0};
    int32_t n = 0;
    for (std::size_t i = 0; i < t.size(); ++i) {
        if (i == point) continue;
        const char c = t[i];
        if (c < '0' || c > '9') return None;
        digits[n++] = c - '0';
    }
    // One whole digit reads as a leading zero: "5.07" is 0, 5, 0, 7.
    DiceRollingDigits d;
    const int32_t whole = point == 1 ? digits[0] : digits[0] * 10 + digits[1];
    // The array leaves the point out, so index point is the first decimal: "37.42" gives 3, 7, 4,
    // 2 with point 2, hence tenths 4, hundredths 2 and 3742 in all.
    const int32_t tenths = digits[point];
    const int32_t hundredths = digits[point + 1];
    d.Valid = true;
    d.D0 = whole / 10;
    d.D1 = whole % 10;
    d.D2 = tenths;
    d.D3 = hundredths;
    d.Hundredths = whole * 100 + tenths * 10 + hundredths;
    return d;
}

DiceRollingResult DiceRollingResult::From(const Models::BetResponse& reply, std::string_view sentMode,
                                          std::string_view sentTarget)
{
    if (!reply.Instant)
        return InstantReplies::Failed<DiceRollingResult>(InstantReplies::kMalformedResponse, std::nullopt);
    const Models::InstantBetState& state = *reply.Instant;
    const Net::JsonValue& outcome = state.Outcome;
    DiceRollingResult result;
    result.BetId = InstantReplies::BetIdText(state.BetId);
    result.Mode = outcome["mode"].AsString(sentMode);
    result.Target = outcome["target"].AsString(sentTarget);
    result.Roll = outcome["roll"].AsString("");
    result.Won = outcome["won"].AsBool(false);
    // A missing multiplier or payout becomes the zero text and not an empty one, unlike Roll and
    // Balance, where empty means absent.
    result.Multiplier =
        state.Multiplier ? state.Multiplier->ToWire() : std::string(InstantReplies::kZeroWire);
    result.Payout = state.Payout ? state.Payout->ToWire() : std::string(InstantReplies::kZeroWire);
    // The state reads a missing balance as zero; the reply itself tells whether there was one.
    if (const std::optional<Models::Money> balance = Models::BalanceFigure::Read(reply.Raw["balance"]))
        result.Balance = balance->ToWire();
    return result;
}

} // namespace Casino::Games::DiceRolling
