/*
 * Turns a draw's result into the verdict the screen shows, and lists of draws and wins into capped
 * rail rows. Whether the bet won, its multiplier and its payout are taken from the result; only
 * the numbers that stayed in and the hit count are worked out here. Wording comes from
 * PoolNumberTexts, and callers may pass in their own money formatting.
 */
#include "Games/PoolNumber/PoolNumberVerdict.h"

#include "Feel/Money/Money.h"
#include "Games/PoolNumber/PoolMarkets.h"
#include "Games/PoolNumber/PoolNumberRules.h"

namespace Casino::Games::PoolNumber {

using Client::Feel::Money;

PoolVerdict PoolVerdict::Of(const PoolNumberResult& result,
                            const std::function<std::string(const Platform::Decimal&)>& amount)
{
    PoolVerdict verdict;
    verdict.Multiplier = Money::Parse(std::optional<std::string_view>(result.Multiplier));
    verdict.Payout = Money::Parse(std::optional<std::string_view>(result.Payout));
    verdict.Won = result.Won;
    const PoolMarketInfo& info = PoolMarkets::Find(std::optional<std::string_view>(result.Market));
    verdict.Stayed = PoolNumberRules::Stayed(result.Numbers, result.Drawn);
    // Hits are what is left after the stayed numbers: 3 taken and 1 stayed gives 2. This needs
    // result.Numbers to hold as many numbers as the market takes.
    verdict.Hits = info.Numbers - static_cast<int32_t>(verdict.Stayed.size());
    PoolVerdictFace& face = verdict.Face;
    face.Head = PoolNumberTexts::Headline(info, verdict.Hits, result.Won);
    face.Sub = PoolNumberTexts::Detail(result.Drawn, info, verdict.Stayed);
    if (result.Won) {
        face.Glyph = "✓";
        face.Word = "WON";
        face.Mult = Money::ToMultiplier(verdict.Multiplier);
        // Calling an empty std::function throws, so a missing formatter falls back to the plain
        // display form.
        face.Amount = amount ? amount(verdict.Payout) : Money::ToDisplay(verdict.Payout);
        face.Modifier = std::string(PoolNumberTexts::kWonModifier);
    } else {
        face.Glyph = "✕";
        face.Word = "LOST";
        face.Modifier = std::string(PoolNumberTexts::kLostModifier);
    }
    return verdict;
}

std::vector<PoolTrendItem> PoolRails::Trends(const std::vector<PoolDraw>& draws, std::size_t limit)
{
    std::vector<PoolTrendItem> items;
    for (const PoolDraw& draw : draws) {
        // The limit counts rows kept, not draws read, so a skipped draw uses up no place.
        if (items.size() >= limit) break;
        // BandOf's odd majority holds only for a full draw.
        if (draw.Drawn.size() != static_cast<std::size_t>(PoolMarkets::kDrawn)) continue;
        items.push_back(PoolTrendItem{PoolNumberTexts::Triple(draw.Drawn),
                                      PoolNumberTexts::BandOf(draw.Drawn), draw.Won});
    }
    return items;
}

std::vector<PoolSocialItem>
PoolRails::Social(const std::vector<PoolSocialWin>& wins, std::size_t limit,
                  const std::function<std::string(const std::string&, const std::string&)>& feed)
{
    std::vector<PoolSocialItem> items;
    for (const PoolSocialWin& win : wins) {
        if (items.size() >= limit) break;
        if (win.Payout.empty()) continue;
        // The formatter takes the currency first; both arguments are strings, so a swap would
        // still compile.
        items.push_back(PoolSocialItem{win.Name, feed ? feed(win.Currency, win.Payout) : win.Payout});
    }
    return items;
}

} // namespace Casino::Games::PoolNumber
