/*
 * Holds the arithmetic and texts behind the selection, with no state beyond constants and one
 * table of error texts. Lines are whole hundredths throughout, so range, winning values, chance
 * and price key all follow from one integer without rounding. Money stays in Decimal: the stake is
 * bounded by NextStake, and Profit previews a win from the multiplier that PublishedMultiplier
 * finds.
 */
#include "Games/DiceRolling/DiceRollingRules.h"

#include "Feel/Money/Money.h"
#include "GameKit/Framework/ErrorTexts.h"
#include "GameKit/Framework/StakeLadder.h"
#include "GameKit/Live/PublishedPrices.h"
#include "Games/DiceRolling/DiceRollingRecords.h"
#include "Platform/Core/Culture.h"

#include <algorithm>

namespace Casino::Games::DiceRolling {

using Platform::Decimal;

const Decimal DiceRollingRules::MinStake{10};
const Decimal DiceRollingRules::DefaultStake{100};
const Decimal DiceRollingRules::StakeStep{10};
const Decimal DiceRollingRules::QuickAdd{100};

namespace {

const Client::Framework::ErrorTexts& Texts()
{
    using Row = Client::Framework::ErrorTexts::Row;
    // Built on the first call and shared afterwards. The flag in a row marks the refusals where
    // the server's own message, if sent, replaces the text here.
    static const Client::Framework::ErrorTexts texts(
        {
            Row{"stake_out_of_range", "That stake is outside this game's limits.", true},
            Row{"invalid_selection", "That target is outside this mode's range.", true},
            Row{"validation_error", "That bet is not one we can take.", true},
            Row{"max_win_exceeded",
                "That stake and target could pay more than the win cap. Lower one of them.", false},
            Row{"insufficient_funds", "Not enough balance for this bet.", false},
            Row{"unauthorized", "Sign in to keep playing.", false},
            Row{"account_inactive", "This account is not active.", false},
            Row{"rate_limited", "Too many attempts. Wait a moment.", false},
            Row{"game_unavailable", "This game is not available right now.", false},
            Row{"network_unreachable", "Cannot reach the server. Check your connection.", false},
            Row{"timeout", "The server took too long to answer.", false},
        },
        false);
    return texts;
}

} // namespace

std::string DiceRollingRules::FormatTarget(int32_t hundredths)
{
    // A negative remainder would produce characters below '0' in the two decimals. There is no
    // upper limit: 10000 writes as "100.00", which Parse does not read back.
    const int32_t h = std::max(hundredths, 0);
    const int32_t cents = h % 100;
    std::string text = std::to_string(h / 100);
    text += '.';
    text += static_cast<char>('0' + cents / 10);
    text += static_cast<char>('0' + cents % 10);
    return text;
}

int32_t DiceRollingRules::ParseHundredths(std::optional<std::string_view> text) noexcept
{
    const DiceRollingDigits digits = DiceRollingDigits::Parse(text);
    return digits.Valid ? digits.Hundredths : -1;
}

int32_t DiceRollingRules::ClampTarget(std::string_view mode, int32_t hundredths) noexcept
{
    // Both ranges leave between 1 and 9500 winning values: over 499 has 9999 - 499 = 9500 and over
    // 9998 has 1. PublishedMultiplier relies on the same limits.
    return IsOver(mode) ? std::clamp(hundredths, OverMin, OverMax)
                        : std::clamp(hundredths, UnderMin, UnderMax);
}

int32_t DiceRollingRules::WinningValues(std::string_view mode, int32_t target) noexcept
{
    // Rolls run from 0 to 9999. At 5000, under wins on 5000 of them and over on 4999; the one left
    // out is the line itself.
    return IsOver(mode) ? Rolls - 1 - target : target;
}

std::string DiceRollingRules::ChanceText(int32_t winningValues)
{
    return (Decimal(winningValues) / Decimal(100)).ToString("0.00", &Platform::Culture::Invariant()) + "%";
}

std::string DiceRollingRules::CountText(int32_t count)
{
    return Decimal(count).ToString("N0", &Platform::Culture::Invariant());
}

std::string DiceRollingRules::PriceKey(std::string_view mode, int32_t target)
{
    // Lines with equally many winning rolls share a price: over 49.99 wins on 5000 values, so it
    // looks up "under_50.00", the same key as under 50.00.
    return std::string(PriceKeyPrefix) + FormatTarget(WinningValues(mode, target));
}

std::optional<std::string> DiceRollingRules::PublishedMultiplier(const PriceMap& prices,
                                                                 std::string_view mode, int32_t target)
{
    if (prices.empty()) return std::nullopt;
    const int32_t winning = WinningValues(mode, target);
    // Checked before the key is made, because FormatTarget would write a negative count as "0.00".
    if (winning < 1 || winning > UnderMax) return std::nullopt;
    const auto found = prices.find(PriceKey(mode, target));
    if (found == prices.end()) return std::nullopt;
    return found->second;
}

std::optional<std::string> DiceRollingRules::PublishedPriceLabel(const PriceMap& prices,
                                                                 std::string_view mode, int32_t target)
{
    return Live::PublishedPrices::Label(PublishedMultiplier(prices, mode, target));
}

std::optional<Decimal> DiceRollingRules::Profit(const Decimal& stake, const std::optional<std::string>& price)
{
    const Decimal multiplier = Client::Feel::Money::Parse(price);
    if (multiplier <= Decimal(1)) return std::nullopt;
    const Decimal unit(10000);
    // Cut, not rounded, so the preview never exceeds the exact product: 10 at 1.987654 is
    // 19.87654, cut to 19.8765, a profit of 9.8765.
    const Decimal paid = (stake * multiplier * unit).Truncate() / unit;
    return paid - stake;
}

DiceRollingRules::StakeChange DiceRollingRules::NextStake(const Decimal& value, const Decimal& min,
                                                          const Decimal& max,
                                                          const std::optional<Decimal>& balance)
{
    StakeChange change{value, false};
    // A maximum of 0 means it is not known yet. Asking 500 with a maximum of 200 and a balance of
    // 150 gives 200 with Capped set, then 150 from the clamp; a cut by the balance alone leaves
    // Capped false.
    if (max > Decimal(0) && change.Stake > max) {
        change.Stake = max;
        change.Capped = true;
    }
    change.Stake = Client::Framework::StakeLadder::Clamp(change.Stake, min, balance);
    return change;
}

Decimal DiceRollingRules::MaxAsk(const Decimal& current, const Decimal& max,
                                 const std::optional<Decimal>& balance)
{
    const bool capped = max > Decimal(0);
    if (!balance) return capped ? max : current;
    // The smaller of the two: a balance of 150 under a maximum of 200 asks for 150, a balance of
    // 500 asks for 200. The minimum plays no part; NextStake applies it.
    return capped && max < *balance ? max : *balance;
}

std::string DiceRollingRules::CapMessage(std::string_view maxAmount)
{
    return "This game takes at most " + std::string(maxAmount) + " a roll.";
}

std::string DiceRollingRules::Describe(std::string_view code, const std::optional<std::string>& message)
{
    return Texts().Describe(code, message);
}

} // namespace Casino::Games::DiceRolling
