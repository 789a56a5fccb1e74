/*
 * Turns market info, pick counts and drawn balls into the pool screen's wording: pick errors, the
 * verdict panel before and during a draw, its headline and detail afterwards, and the draw text
 * for the rails. IdleFace and DrawingFace return a whole PoolVerdictFace, while PoolVerdict::Of
 * assembles the settled one with Headline and Detail. Counts are written as given, without range
 * checks.
 */
#include "Games/PoolNumber/PoolNumberTexts.h"

#include "GameKit/Framework/ErrorTexts.h"
#include "Games/PoolNumber/PoolNumberRules.h"

namespace Casino::Games::PoolNumber {

using Client::Framework::ErrorTexts;

namespace {

constexpr std::string_view kJoin = " · ";

std::string Number(int32_t value)
{
    return std::to_string(value);
}

} // namespace

std::string PoolNumberTexts::PickCountError(const PoolMarketInfo& info, int32_t picks)
{
    // OnAction asks for this text only when picks differs from info.Numbers, so a zero here means
    // some balls are still picked.
    if (info.Numbers == 0) return std::string(info.Label) + " takes no numbers.";
    return std::string(info.Label) + " takes exactly " + Number(info.Numbers) + " — you have " +
           Number(picks) + ".";
}

std::string PoolNumberTexts::PickLimitError(const PoolMarketInfo& info)
{
    return std::string(info.Label) + " takes exactly " + Number(info.Numbers) + ".";
}

std::string PoolNumberTexts::RowWays(int32_t ways)
{
    // The denominator counts the ways to draw three of twelve balls: 12 × 11 × 10 / 6 = 220.
    return Number(ways) + " / " + Number(PoolMarkets::kDraws);
}

std::string PoolNumberTexts::WaysLine(int32_t ways)
{
    return RowWays(ways) + "  ·  " + std::string(PoolVolatilityScale::Label(PoolVolatilityScale::Of(ways)));
}

std::string PoolNumberTexts::WinsWhen(const PoolMarketInfo& info)
{
    return "Wins when " + std::string(info.Rule) + ".";
}

PoolVerdictFace PoolNumberTexts::IdleFace(const PoolMarketInfo& info, int32_t picks)
{
    PoolVerdictFace face;
    face.Sub = WinsWhen(info);
    if (info.Numbers == 0 || picks == info.Numbers) {
        face.Glyph = "◉";
        face.Word = "READY";
        face.Head = std::string(info.Label);
        return face;
    }
    // Three numbers with one picked leaves 2, so "TOUCH 2 BALLS IN THE POOL"; a single missing
    // ball has its own singular wording.
    const int32_t left = info.Numbers - picks;
    face.Glyph = "○";
    face.Word = "PICK";
    face.Head = left == 1 ? std::string("TOUCH ONE BALL IN THE POOL")
                          : "TOUCH " + Number(left) + " BALLS IN THE POOL";
    return face;
}

PoolVerdictFace PoolNumberTexts::DrawingFace()
{
    // The values fill the fields by position and all seven are strings, so reordering
    // PoolVerdictFace would move texts without a compile error.
    return PoolVerdictFace{"◉", "DRAWING", "THREE BALLS RISING", "", "", "", std::string(kDrawingModifier)};
}

std::string PoolNumberTexts::Headline(const PoolMarketInfo& info, int32_t hits, bool won)
{
    if (info.Numbers == 0) return std::string(info.Label) + (won ? " HELD" : " MISSED");
    return Number(hits) + " OF YOUR " + Number(info.Numbers) +
           (won ? " DRAWN" : " DRAWN — NOT WHAT THIS MARKET PAYS");
}

std::string PoolNumberTexts::Detail(std::span<const int32_t> drawn, const PoolMarketInfo& info,
                                    std::span<const int32_t> stayed)
{
    // Checked first, so a result without balls gives an empty line, not a bare "drew " or a claim
    // that every pick came up.
    if (drawn.empty()) return {};
    if (info.Numbers == 0) return "drew " + Triple(drawn);
    if (stayed.empty()) return "every one of yours came up";
    std::string text;
    for (std::size_t i = 0; i < stayed.size(); ++i) {
        if (i > 0) text += " and ";
        text += Number(stayed[i]);
    }
    return text + " stayed in";
}

std::string PoolNumberTexts::Triple(std::span<const int32_t> drawn)
{
    std::string text;
    for (std::size_t i = 0; i < drawn.size(); ++i) {
        if (i > 0) text += kJoin;
        text += Number(drawn[i]);
    }
    return text;
}

std::string PoolNumberTexts::BandOf(std::span<const int32_t> drawn)
{
    // 7, 9, 12 has two odd balls and sum 28: ODD · HIGH. 2, 4, 7 has one and sum 13: EVEN · LOW.
    // More than one is a majority only because three balls are drawn.
    int32_t odd = 0;
    int32_t sum = 0;
    for (const int32_t ball : drawn) {
        if (ball % 2 != 0) ++odd;
        sum += ball;
    }
    return std::string(odd > 1 ? "ODD" : "EVEN") + std::string(kJoin) +
           (sum >= PoolNumberRules::kHighSumFrom ? "HIGH" : "LOW");
}

// The table is built on the first call and reused by later ones.
std::string PoolNumberTexts::Describe(std::string_view code, const std::optional<std::string>& message)
{
    // The house table speaks of "this game"; a market is what refuses here. Only the three
    // refusals of the bet itself show the server's words; the demo codes read the fallback.
    static const ErrorTexts texts = ErrorTexts::InstantBet().With({
        {"stake_out_of_range", "That stake is outside this market's limits.", true},
        {"invalid_selection", "That selection is not one this market takes.", true},
        {"demo_topup_refused", std::string(ErrorTexts::kFallback), false},
        {"demo_credits_exhausted", std::string(ErrorTexts::kFallback), false},
        {"demo_session_expired", std::string(ErrorTexts::kFallback), false},
    });
    return texts.Describe(code, message);
}

} // namespace Casino::Games::PoolNumber
