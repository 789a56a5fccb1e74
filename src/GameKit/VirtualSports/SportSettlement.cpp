/*
 * Turns a match's settled bets into one result on screen. FromTexts parses the money texts into
 * rows, Of adds them up, and Present marks the keyed rows, then shows the banner and, for a win,
 * celebrates. KeyOfText stands apart from that path: it supplies the board key that a row may
 * carry.
 */
#include "GameKit/VirtualSports/SportSettlement.h"

#include "Feel/Feedback/GameFeedback.h"
#include "Feel/Money/Money.h"
#include "Feel/Motion/CelebrationLadder.h"
#include "Feel/Motion/MultiplierHeat.h"
#include "GameKit/Framework/GameContext.h"
#include "GameKit/RoundCards/ResultBanner.h"

#include <exception>
#include <utility>

namespace Casino::Games::VirtualSports {

namespace {
constexpr std::string_view kWonWord = "WON";
constexpr std::string_view kLostWord = "LOST";
} // namespace

SportSettledRow SportSettledRow::FromTexts(std::optional<std::string> key,
                                           std::optional<std::string_view> stake,
                                           std::optional<std::string_view> payout,
                                           std::optional<std::string_view> multiplier)
{
    return {std::move(key), Client::Feel::Money::Parse(stake), Client::Feel::Money::Parse(payout),
            Client::Feel::Money::Parse(multiplier)};
}

SportSettledSum SportSettlement::Of(const std::vector<SportSettledRow>& rows)
{
    SportSettledSum sum;
    for (const SportSettledRow& row : rows) {
        sum.Staked += row.Stake;
        sum.Paid += row.Payout;
        // Best is the highest single multiplier, not a sum or an average.
        if (row.Multiplier > sum.Best) sum.Best = row.Multiplier;
    }
    return sum;
}

bool SportSettlement::Present(const std::vector<SportSettledRow>& rows, const KeyedRowHandler& onKeyed,
                              const SportResultShow& show)
{
    if (rows.empty()) return false;
    const SportSettledSum sum = Of(rows);
    // The handler runs before the banner, so one that throws leaves no result shown. Rows without
    // a key are passed over here but are already in sum.
    if (onKeyed) {
        for (const SportSettledRow& row : rows)
            if (row.Key) onKeyed(row);
    }
    // The match is judged as a whole: stakes of 10 and 20 with payouts of 25 and 0 give Paid 25
    // against Staked 30, so LOST shows 30 although one bet won.
    if (!sum.IsWin()) {
        show.Banner.Show(RoundCards::ResultBanner::Kind::Lost, std::string(kLostWord), sum.Staked);
        return true;
    }
    show.Banner.Show(RoundCards::ResultBanner::Kind::Won, std::string(kWonWord), sum.Paid);
    // The heat follows the best bet, not the overall return: two stakes of 10 with one paying 50
    // at 5 are rated at 5, not at 50 / 20 = 2.5.
    const Client::Feel::HeatTier tier = Client::Feel::MultiplierHeat::TierOf(sum.Best);
    // The ladder plays the tier's win feedback itself; the sports play it once more over it.
    if (show.Ladder != nullptr) show.Ladder->Fire(tier, show.Banner.Root());
    show.Feel.VibrateWin(tier);
    show.Feel.PlayWin(tier);
    if (show.Demo != nullptr) show.Demo->NoteWin(sum.Best, sum.Paid);
    return true;
}

std::optional<std::string> SportSettlement::KeyOfText(std::string_view selection, const KeyReader& keyOf)
{
    if (selection.empty() || !keyOf) return std::nullopt;
    Net::JsonValue document;
    std::string error;
    if (!Net::JsonValue::TryParse(selection, document, error)) return std::nullopt;
    try {
        return keyOf(document);
    } catch (const std::exception&) {
        // A reader that fails on a strange selection names no cell; the bet still counts.
        return std::nullopt;
    }
}

} // namespace Casino::Games::VirtualSports
