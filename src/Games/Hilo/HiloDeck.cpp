/*
 * Turns ranks and suits into display text and works out, from the rank alone, which calls a card
 * offers and how many ranks win. WinningRanks joins the rank check, IsOffered and the two counting
 * helpers. OffersFor asks only IsOffered and leaves the multipliers unset.
 */
#include "Games/Hilo/HiloDeck.h"

namespace Casino::Games::Hilo {

const std::array<std::string_view, 13> HiloDeck::RankLabels{"A", "2", "3",  "4", "5", "6", "7",
                                                            "8", "9", "10", "J", "Q", "K"};
const std::array<std::string_view, 4> HiloDeck::SuitGlyphs{"\u2660", "\u2665", "\u2666", "\u2663"};

namespace {

bool IsRank(int32_t rank)
{
    return rank >= 1 && rank <= HiloDeck::kRanks;
}

} // namespace

std::string_view HiloDeck::RankLabel(int32_t rank)
{
    // Ranks count from 1 and the table from 0: rank 1 reads "A", 13 reads "K", and 0 or 14 gives
    // "?".
    return IsRank(rank) ? RankLabels[static_cast<std::size_t>(rank - 1)] : kUnknown;
}

std::string_view HiloDeck::SuitGlyph(int32_t suit)
{
    return suit >= 0 && suit < static_cast<int32_t>(SuitGlyphs.size())
               ? SuitGlyphs[static_cast<std::size_t>(suit)]
               : kUnknown;
}

bool HiloDeck::IsOffered(HiloCall call, int32_t rank)
{
    // The rank's range is not checked here, so WinningRanks tests it before asking.
    switch (call) {
    case HiloCall::Same:
    case HiloCall::Skip:
        return true;
    case HiloCall::Hi:
        return rank != 1;
    case HiloCall::Lo:
        return rank != kRanks;
    }
    return false;
}

int32_t HiloDeck::HigherOrSameRanks(int32_t rank)
{
    // The card's own rank counts here and in LowerOrSameRanks: for a 5 they give 9 and 5, together
    // 14.
    return IsRank(rank) ? kRanks + 1 - rank : 0;
}

int32_t HiloDeck::LowerOrSameRanks(int32_t rank)
{
    return IsRank(rank) ? rank : 0;
}

int32_t HiloDeck::WinningRanks(HiloCall call, int32_t rank)
{
    if (!IsRank(rank) || !IsOffered(call, rank)) return 0;
    switch (call) {
    case HiloCall::Hi:
        return HigherOrSameRanks(rank);
    case HiloCall::Lo:
        return LowerOrSameRanks(rank);
    case HiloCall::Same:
        return 1;
    case HiloCall::Skip:
        return 0;
    }
    return 0;
}

std::vector<HiloOffer> HiloDeck::OffersFor(int32_t rank)
{
    std::vector<HiloOffer> offers;
    offers.reserve(4);
    for (HiloCall call : {HiloCall::Hi, HiloCall::Lo, HiloCall::Same, HiloCall::Skip}) {
        HiloOffer offer;
        offer.Call = call;
        offer.Offered = IsOffered(call, rank);
        offers.push_back(offer);
    }
    return offers;
}

} // namespace Casino::Games::Hilo
