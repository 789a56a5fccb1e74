/*
 * Decides the stake limits, the recent-openings rail, the verdict texts and the wins line from
 * plain values. The functions keep nothing between calls, so the screen can run them again on each
 * redraw.
 */
#include "Games/Cases/CasesRules.h"

#include "Feel/Money/Money.h"
#include "Feel/Motion/MultiplierHeat.h"
#include "Games/Cases/CasesTiers.h"

namespace Casino::Games::Cases {

using Platform::Decimal;

Decimal CasesRules::Stake(const Decimal& value, const std::optional<Decimal>& balance)
{
    const Decimal floor(MinStake);
    Decimal stake = value < floor ? floor : value;
    // The cap applies after the floor and only from a balance of at least 10, so it cannot pull a
    // stake below the minimum. A 250 stake becomes 120.50 on a balance of 120.509, and stays 250
    // on a balance of 5.
    if (balance && *balance >= floor && stake > *balance) stake = *balance;
    return stake.Round(2, Platform::MidpointRounding::ToZero);
}

RailView CasesRules::RailOf(const std::vector<CasesHistoryEntry>& history, std::string_view tier)
{
    RailView view;
    for (const CasesHistoryEntry& entry : history) {
        if (!entry.Tier || *entry.Tier != tier) continue;
        // The first match counts as the latest, so the history must come newest first.
        if (!view.Last) view.Last = entry;
        ++view.Opened;
        const bool paid = CasesTexts::Paid(entry);
        if (paid && entry.Multiplier > view.Best) view.Best = entry.Multiplier;
        if (!paid) ++view.Empty;
        // Only the pills stop at 12: twenty matching entries still count as 20 opened.
        if (static_cast<int32_t>(view.Pills.size()) < RailCapacity)
            view.Pills.push_back({paid, entry.Multiplier});
    }
    return view;
}

Settlement CasesRules::Settle(bool won, const Decimal& multiplier, std::string_view tier,
                              std::string_view payoutText)
{
    Settlement s;
    s.Won = won;
    // A loss keeps the default heat and look and ignores the multiplier and payout text.
    if (!won) {
        s.Status = "EMPTY CASE";
        s.StatusClass = kStatusLoss;
        s.Glyph = "\u2715";
        s.Verdict = "NOTHING INSIDE";
        s.VerdictClass = kVerdictLost;
        return s;
    }
    s.Heat = Client::Feel::MultiplierHeat::TierOf(multiplier);
    s.Look = CasesTexts::LookOf(s.Heat);
    const Decimal even(1);
    // Only a multiplier above 1 celebrates: 2.5 is a paid case, 1 the stake back, 0.4 a partial
    // return. The last two leave both style classes empty.
    if (multiplier > even) {
        s.Status = std::string(CasesTiers::TierLabel(tier)) + " CASE PAID " + std::string(payoutText);
        s.StatusClass = kStatusWin;
        s.Glyph = "\u2713";
        s.Verdict = "PRIZE INSIDE";
        s.VerdictClass = kVerdictWon;
        s.Celebrates = true;
    } else if (multiplier == even) {
        s.Status = "STAKE RETURNED \u2014 " + std::string(payoutText);
        s.Glyph = "=";
        s.Verdict = "STAKE BACK";
    } else {
        s.Status = "PART OF YOUR STAKE \u2014 " + std::string(payoutText);
        s.Glyph = "\u2013";
        s.Verdict = "PARTIAL RETURN";
    }
    return s;
}

std::string CasesRules::WinsLine(const std::vector<Models::FeedWinEvent>& wins)
{
    std::string line;
    int32_t shown = 0;
    for (const Models::FeedWinEvent& win : wins) {
        if (shown == WinsShown) break;
        // A win without a payout is passed over and uses up none of the places.
        if (win.Payout.empty()) continue;
        if (shown > 0) line += kWinsJoin;
        line += win.DisplayName + " " + Client::Feel::Money::Feed(std::string_view(win.Payout), win.Currency);
        ++shown;
    }
    return line;
}

} // namespace Casino::Games::Cases
