/*
 * Holds the game's decisions that need no screen: editing the run of calls, wording odds and
 * labels, comparing calls with flips, and limiting the stake. The run is a plain vector owned by
 * the caller and edited in place, and the bounds are likewise the caller's values. Calls travel as
 * the words "heads" and "tails", compared exactly, so a different spelling is not recognised as
 * either. The one thing kept between calls is the error table, built on first use.
 */
#include "Games/HeadTail/HeadTailRules.h"

#include "Feel/Money/Money.h"
#include "GameKit/Framework/ErrorTexts.h"
#include "GameKit/Live/PublishedPrices.h"

#include <algorithm>

namespace Casino::Games::HeadTail {

using Client::Framework::ErrorTexts;
using Platform::Decimal;

// Stands in as the minimum until AdoptBound reads a positive one.
const Decimal HeadTailRules::FallbackMinStake{10};
const Decimal HeadTailRules::DefaultStake{100};
const Decimal HeadTailRules::StakeStep{10};
const Decimal HeadTailRules::QuickAdd{100};

namespace {

constexpr int kStakePlaces = 2;

// The entries are laid over the stock instant-bet texts, and the table is built once and then
// shared.
const ErrorTexts& Texts()
{
    // The demo refusals read our own words here, whatever the server said.
    static const ErrorTexts texts = ErrorTexts::InstantBet().With({
        {"demo_not_available", "This game cannot be played in demo.", false},
        {"demo_credits_exhausted", "Out of demo credits.", false},
        {"demo_session_expired", "The demo session ended. Start another, it is free.", false},
        {"demo_rate_limited", "Too many demo bets. Wait a moment.", false},
        {"demo_topup_refused", "You still have demo credits to play with.", false},
    });
    return texts;
}

std::string Grouped(int64_t value)
{
    std::string digits = std::to_string(value);
    // Commas go in from the right, so an insertion does not shift the places still to come. 1024
    // has four digits, so i starts at 1 and gives 1,024; 512 starts at 0 and gets none.
    for (int i = static_cast<int>(digits.size()) - 3; i > 0; i -= 3)
        digits.insert(static_cast<std::size_t>(i), ",");
    return digits;
}

} // namespace

HeadTailFace HeadTailRules::FaceOf(std::string_view call) noexcept
{
    if (call == kHeads) return HeadTailFace::Heads;
    if (call == kTails) return HeadTailFace::Tails;
    return HeadTailFace::None;
}

HeadTailFace HeadTailRules::Other(HeadTailFace face) noexcept
{
    switch (face) {
    case HeadTailFace::Heads:
        return HeadTailFace::Tails;
    case HeadTailFace::Tails:
        return HeadTailFace::Heads;
    case HeadTailFace::None:
        break;
    }
    return HeadTailFace::None;
}

std::string_view HeadTailRules::FaceName(HeadTailFace face) noexcept
{
    switch (face) {
    case HeadTailFace::Heads:
        return "Heads";
    case HeadTailFace::Tails:
        return "Tails";
    case HeadTailFace::None:
        break;
    }
    return "None";
}

void HeadTailRules::Resize(std::vector<std::string>& calls, int32_t count)
{
    const auto n = static_cast<std::size_t>(std::clamp(count, kMinCalls, kMaxCalls));
    while (calls.size() > n)
        calls.pop_back();
    // The conditional yields a fresh string, so growing the vector cannot disturb the value being
    // copied.
    while (calls.size() < n)
        calls.push_back(calls.empty() ? std::string(kHeads) : calls.back());
}

void HeadTailRules::Toggle(std::vector<std::string>& calls, std::size_t index)
{
    if (index >= calls.size()) return;
    calls[index] = std::string(calls[index] == kHeads ? kTails : kHeads);
}

// The length stays as it is, and the text is stored without checking it against the two known
// words.
void HeadTailRules::Fill(std::vector<std::string>& calls, std::string_view call)
{
    for (std::string& c : calls)
        c = std::string(call);
}

void HeadTailRules::Alternate(std::vector<std::string>& calls)
{
    for (std::size_t i = 0; i < calls.size(); ++i)
        calls[i] = std::string(i % 2 == 0 ? kHeads : kTails);
}

std::string HeadTailRules::OddsText(int32_t count)
{
    // The clamp also keeps the shift in range: 10 calls give 1 << 10, shown as 1 in 1,024.
    const int32_t n = std::clamp(count, 0, kMaxCalls);
    return "1 in " + Grouped(int64_t{1} << n);
}

std::string HeadTailRules::StreakWord(int32_t count)
{
    return std::to_string(count) + (count == 1 ? " CALL" : " CALLS");
}

// Any text but "tails" is marked H, whereas FaceOf answers None for an unknown word.
std::string_view HeadTailRules::CallMark(std::string_view call) noexcept
{
    return call == kTails ? kTailsMark : kHeadsMark;
}

std::string HeadTailRules::RibbonText(const std::vector<std::string>& calls)
{
    if (calls.empty()) return {};
    std::string text = "CALLED  ";
    for (std::size_t i = 0; i < calls.size(); ++i) {
        if (i > 0) text += " \u00b7 ";
        text += CallMark(calls[i]);
    }
    return text;
}

std::optional<std::string>
HeadTailRules::PublishedPrice(const std::map<std::string, std::string, std::less<>>& prices, int32_t count)
{
    if (count < 1 || prices.empty()) return std::nullopt;
    // The key joins prefix and count, so a run of three looks up calls_3.
    const auto it = prices.find(std::string(kPricePrefix) + std::to_string(count));
    if (it == prices.end() || it->second.empty()) return std::nullopt;
    return Live::PublishedPrices::Label(it->second);
}

int32_t HeadTailRules::FirstMiss(const std::vector<std::string>& calls, const std::vector<std::string>& flips)
{
    // Just the shared length is compared. Calls heads, tails, heads against flips heads, heads
    // give 1; against the single flip heads they give -1, so -1 alone does not mean the whole run
    // was flipped.
    const std::size_t n = std::min(calls.size(), flips.size());
    for (std::size_t i = 0; i < n; ++i)
        if (flips[i] != calls[i]) return static_cast<int32_t>(i);
    return -1;
}

bool HeadTailRules::Complete(const HeadTailResult& result) noexcept
{
    return !result.Flips.empty() && result.Calls.size() >= result.Flips.size();
}

// With minimum 10, maximum 200 and balance 150.75, a request for 500 drops to 200 and then to
// 150.75. With minimum 10 and maximum 5, a request for 50 drops to 5 and the last test lifts it
// back to 10.
Decimal HeadTailRules::ClampStake(const Decimal& value, const Decimal& min, const Decimal& max,
                                  const std::optional<Decimal>& balance)
{
    Decimal v = value;
    if (v < min) v = min;
    if (max > Decimal::Zero && v > max) v = max;
    if (balance && *balance >= min && v > *balance) v = *balance;
    if (v < min) v = min;
    // Cutting toward zero keeps the rounding from lifting a stake above its cap: 150.759 becomes
    // 150.75.
    return v.Round(kStakePlaces, Platform::MidpointRounding::ToZero);
}

std::optional<Decimal> HeadTailRules::MaxStakeOffer(const Decimal& max, const std::optional<Decimal>& balance)
{
    const bool hasMax = max > Decimal::Zero;
    // Maximum 200 with balance 500 offers 200, with balance 150 offers 150, and with balance 0 or
    // unknown offers 200 again.
    if (hasMax && (!balance || *balance <= Decimal::Zero || max < *balance)) return max;
    return balance;
}

void HeadTailRules::AdoptBound(Decimal& bound, const std::string& wire)
{
    const Decimal value = Client::Feel::Money::Parse(std::optional<std::string_view>(wire));
    if (value > Decimal::Zero) bound = value;
}

std::string HeadTailRules::ChipLabel(const HeadTailPast& past)
{
    std::string label = std::to_string(past.Length);
    if (past.Voided) return label + " \u00b7 VOID";
    if (!past.Won) return label;
    const Decimal m = Client::Feel::Money::Parse(std::optional<std::string_view>(past.Multiplier));
    // A win whose multiplier does not read above zero falls back to the bare length.
    if (m > Decimal::Zero) label += " \u00b7 " + Client::Feel::Money::ToMultiplier(m) + "\u00d7";
    return label;
}

std::string HeadTailRules::Describe(std::string_view code, const std::optional<std::string>& message)
{
    return Texts().Describe(code, message);
}

} // namespace Casino::Games::HeadTail
