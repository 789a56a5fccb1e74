/*
 * Turns throw names, round words, prices and history rows into the wording and style class names a
 * rock-paper-scissors screen shows. Functions returning a view hand out literals or an empty view,
 * so the result outlives the argument; lines that carry numbers or amounts are built as new
 * strings. Unknown input falls through to a neutral answer instead of failing. Nothing is kept
 * between calls apart from the failure table inside Describe, so the calls need no order. Amount
 * formatting is left to AmountTexts and Money.
 */
#include "Games/Rps/RpsTexts.h"

#include "Feel/Money/AmountTexts.h"
#include "Feel/Money/Money.h"
#include "GameKit/Framework/ErrorTexts.h"

#include <string>

namespace Casino::Games::Rps {

using Client::Feel::GameIcon;
using Platform::Decimal;

namespace {

constexpr std::string_view kDot = "  \u00b7  ";
constexpr std::string_view kDash = "\u2014";
constexpr std::size_t kHashShown = 16;

} // namespace

std::string_view RpsTexts::ThrowGlyph(std::string_view throwName) noexcept
{
    if (throwName == "rock") return "\u270a";
    if (throwName == "paper") return "\u270b";
    if (throwName == "scissors") return "\u270c";
    return "?";
}

// An unknown throw gets the rock icon here but "?" from ThrowGlyph, so the icon alone can't tell a
// caller that the name was not recognised.
GameIcon RpsTexts::ThrowIcon(std::string_view throwName) noexcept
{
    if (throwName == "paper") return GameIcon::Paper;
    if (throwName == "scissors") return GameIcon::Scissors;
    return GameIcon::Rock;
}

std::string_view RpsTexts::ThrowName(std::string_view throwName) noexcept
{
    // The known names live only in CornerName; this adds the dash for the empty result, so a new
    // throw is added there once.
    const std::string_view corner = CornerName(throwName);
    return corner.empty() ? kDash : corner;
}

std::string_view RpsTexts::CornerName(std::string_view throwName) noexcept
{
    if (throwName == "rock") return "ROCK";
    if (throwName == "paper") return "PAPER";
    if (throwName == "scissors") return "SCISSORS";
    return {};
}

std::string_view RpsTexts::RoundPhrase(std::string_view word) noexcept
{
    if (word == "win") return "YOU TAKE IT";
    if (word == "loss") return "HOUSE TAKES IT";
    if (word == "tie") return "TIED";
    return kDash;
}

std::string_view RpsTexts::StatusModifier(std::string_view word) noexcept
{
    if (word == "win") return "rps-screen__status--win";
    if (word == "loss") return "rps-screen__status--loss";
    // A tie is spelled "push" in this modifier but "is-tie" in VerdictClass, so neither class name
    // can be derived from the other.
    if (word == "tie") return "rps-screen__status--push";
    return {};
}

std::string_view RpsTexts::VerdictWord(std::string_view word) noexcept
{
    if (word == "win") return "WON";
    if (word == "loss") return "LOST";
    if (word == "tie") return "TIE";
    return {};
}

std::string_view RpsTexts::VerdictClass(std::string_view word) noexcept
{
    if (word == "win") return "is-win";
    if (word == "loss") return "is-loss";
    if (word == "tie") return "is-tie";
    return {};
}

// index counts from zero. Index 1 of 3 drawn with "rock", "paper" and "loss" reads "ROUND 2 OF 3
// ·  ROCK v PAPER  ·  HOUSE TAKES IT"; with one round drawn the line starts at "ROCK".
std::string RpsTexts::RoundLine(int32_t index, int32_t drawn, std::string_view mine, std::string_view theirs,
                                std::string_view word)
{
    std::string line;
    if (drawn >= 2) {
        line += "ROUND " + std::to_string(index + 1) + " OF " + std::to_string(drawn);
        line += kDot;
    }
    line += ThrowName(mine);
    line += " v ";
    line += ThrowName(theirs);
    line += kDot;
    line += RoundPhrase(word);
    return line;
}

std::string RpsTexts::FairnessLine(const RpsFairness& fairness)
{
    if (!fairness.Stamped())
        return "This draw carries no published seed commitment. Tap FAIR for what this game can and cannot "
               "prove.";
    std::string line = "DRAWN UNDER ";
    // Taking a prefix from position 0 cannot throw, and a hash shorter than the limit is used
    // whole.
    line += fairness.SeedHash.substr(0, kHashShown);
    line += "\u2026";
    line += kDot;
    line += "NONCE " + std::to_string(fairness.Nonce);
    line += kDot;
    // DefaultAlgo is a view, so it is converted to give both arms of the conditional the same
    // string type.
    line += fairness.Algo.empty() ? std::string(DefaultAlgo) : fairness.Algo;
    line += ". Tap FAIR to verify.";
    return line;
}

std::string_view RpsTexts::ToggleLabel(bool perRound) noexcept
{
    return perRound ? "SAME \u00d73" : "PER ROUND";
}

std::string RpsTexts::DealReturn(const std::optional<std::string>& price, const std::optional<Decimal>& paid)
{
    if (price) return "PAYS UP TO " + *price;
    if (paid)
        return "Your last win on this market paid " + Client::Feel::Money::ToMultiplier(*paid) + "\u00d7.";
    return "The return is shown the moment a bet settles.";
}

std::string RpsTexts::MarketNote(const std::optional<std::string>& price, const std::optional<Decimal>& paid)
{
    if (price) return *price;
    if (paid) return Client::Feel::Money::ToMultiplier(*paid) + "\u00d7";
    return {};
}

std::string RpsTexts::Tally(std::span<const RpsHistoryEntry> entries,
                            const Client::Feel::AmountTexts& amounts)
{
    if (entries.empty()) return {};
    int32_t won = 0;
    int32_t pushed = 0;
    int32_t lost = 0;
    bool everyStake = true;
    Decimal net = Decimal::Zero;
    for (const RpsHistoryEntry& entry : entries) {
        // Push is tested before Won, so an entry with both flags counts once, as pushed, and the
        // three counts add up to the number of entries.
        if (entry.Push)
            ++pushed;
        else if (entry.Won)
            ++won;
        else
            ++lost;
        // An entry without a stake stays in the counts but has no computable net. One such entry
        // hides the net for the whole line, since a partial sum would look like the full result.
        // With stakes of 10 and 10 and payouts of 25 and 0, the net is 15 - 10 = 5.
        if (entry.Stake.empty()) {
            everyStake = false;
            continue;
        }
        net += Client::Feel::Money::Parse(entry.Payout) - Client::Feel::Money::Parse(entry.Stake);
    }
    std::string line = "LAST " + std::to_string(entries.size());
    line += kDot;
    line += std::to_string(won) + " WON";
    line += kDot;
    line += std::to_string(pushed) + " PUSHED";
    line += kDot;
    line += std::to_string(lost) + " LOST";
    if (everyStake) {
        line += kDot;
        line += amounts.Signed(net);
    }
    return line;
}

std::optional<std::string> RpsTexts::SocialLine(std::span<const RpsFeedRow> rows,
                                                const Client::Feel::AmountTexts& amounts)
{
    if (rows.empty()) return std::nullopt;
    // Only the first row is read, so the order the caller passes decides which win is shown.
    const RpsFeedRow& row = rows.front();
    const std::string name = row.DisplayName.empty() ? std::string("A player") : row.DisplayName;
    return name + " just won " + amounts.Feed(row.Payout, row.Currency) + " on this game.";
}

float RpsTexts::Percent(int32_t count, int32_t total) noexcept
{
    if (total <= 0) return 0;
    // Converting before dividing keeps the fraction: 1 of 3 gives about 33.3, where integer
    // division would give 0. The result is not clamped, so a count above the total exceeds 100.
    return static_cast<float>(count) * 100.0f / static_cast<float>(total);
}

std::string RpsTexts::Describe(std::string_view code, const std::optional<std::string>& message)
{
    // Built on the first call and reused afterwards; the language makes that first initialisation
    // thread-safe.
    static const Client::Framework::ErrorTexts texts = Client::Framework::ErrorTexts::InstantBet().With({
        {"malformed_response", "The server's answer was incomplete. Nothing was rendered.", false},
        {"demo_rate_limited", "Too many demo bets. Wait a moment.", false},
        {"demo_session_expired", "The demo session ended. Start another, it is free.", false},
        {"demo_topup_refused", "You still have demo credits to play with.", false},
        {"demo_credits_exhausted", "Out of demo credits.", false},
        {"demo_not_available", "This game cannot be played in demo.", false},
    });
    return texts.Describe(code, message);
}

} // namespace Casino::Games::Rps
