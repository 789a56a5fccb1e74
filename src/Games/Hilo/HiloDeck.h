#pragma once

#include "Games/Hilo/HiloRecords.h"

#include <array>
#include <cstdint>
#include <string_view>
#include <vector>

namespace Casino::Games::Hilo {

// What the client and screen know of the cards themselves, ace low: rank and suit texts, which
// calls a card offers and on how many of the 13 ranks a call wins. Only for display and for the
// offers of a reply that prices none: the server settles every call. Stateless and total.
class HiloDeck
{
public:
    HiloDeck() = delete;

    static constexpr int32_t kRanks = 13;
    static constexpr std::string_view kUnknown = "?";
    static const std::array<std::string_view, 13> RankLabels;
    // Spades, hearts, diamonds, clubs: a server card's Suit indexes this directly.
    static const std::array<std::string_view, 4> SuitGlyphs;

    [[nodiscard]] static std::string_view RankLabel(int32_t rank);
    [[nodiscard]] static std::string_view SuitGlyph(int32_t suit);
    // Same and skip always; hi unless on an ace, lo unless on a king (each would win on every rank).
    [[nodiscard]] static bool IsOffered(HiloCall call, int32_t rank);
    [[nodiscard]] static int32_t HigherOrSameRanks(int32_t rank);
    [[nodiscard]] static int32_t LowerOrSameRanks(int32_t rank);
    // 0 wherever the call is not offered, and for a skip.
    [[nodiscard]] static int32_t WinningRanks(HiloCall call, int32_t rank);
    // Hi, lo, same, skip, unpriced and not cap-blocked; a fresh list the caller owns.
    [[nodiscard]] static std::vector<HiloOffer> OffersFor(int32_t rank);
};

} // namespace Casino::Games::Hilo
