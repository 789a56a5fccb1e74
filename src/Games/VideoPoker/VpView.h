#pragma once

#include "Platform/Core/Decimal.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Casino::Games::VideoPoker {

// The hand's state. The client reports only Idle, Holding and Settled; Dealing and Drawing are
// the screen's own while a request is out.
enum class VpState : int32_t
{
    Idle = 0,
    Dealing = 1,
    Holding = 2,
    Drawing = 3,
    Settled = 4,
};

// A card array of the view: one entry per element, none for an element that is no code.
using VpCards = std::vector<std::optional<std::string>>;

// Everything the screen learns from one reply, flat, so it never reads JSON. A failure view has
// only Error and Message (and, for a failed draw, the bet id it was for); a view with an empty
// Error is a success. Amounts and multipliers stay wire text.
struct VpView
{
    static constexpr std::size_t kCards = 5;

    std::string BetId;
    std::optional<std::string> Phase;
    VpCards Dealt;
    std::optional<std::string> DealtCategory;
    std::array<bool, kCards> Holds{};
    std::optional<std::string> Variant;
    std::optional<VpCards> DrawPile;
    std::optional<VpCards> Drawn;
    std::optional<VpCards> Final;
    std::optional<std::string> Category;
    std::optional<std::string> PayoutKey;
    std::optional<std::string> Multiplier;
    std::optional<std::string> Payout;
    std::string Balance;
    std::string Stake;
    VpState State = VpState::Idle;
    // A voided hand: its stake came back, so it is neither a loss nor a result.
    bool Void = false;
    bool Resumed = false;
    std::string Error;
    std::optional<std::string> Message;

    [[nodiscard]] bool Failed() const { return !Error.empty(); }
};

// One settled hand of the run history.
struct VpSettledHand
{
    std::optional<std::string> Category;
    Platform::Decimal Multiplier{0};
    bool Void = false;
};

// The ten hand categories, best first, as the server names them. The first nine pay; the table
// holds no payouts (every amount comes from the server).
class VpHands
{
public:
    VpHands() = delete;

    static constexpr std::size_t kCount = 10;
    static constexpr std::size_t kPayingRows = 9;
    static constexpr std::string_view kNothing = "nothing";

    static constexpr std::array<std::string_view, kCount> Keys{
        "royal_flush", "straight_flush",  "four_of_a_kind", "full_house",      "flush",
        "straight",    "three_of_a_kind", "two_pair",       "jacks_or_better", "nothing"};
    static constexpr std::array<std::string_view, kCount> Labels{
        "ROYAL FLUSH", "STRAIGHT FLUSH",  "FOUR OF A KIND", "FULL HOUSE",      "FLUSH",
        "STRAIGHT",    "THREE OF A KIND", "TWO PAIR",       "JACKS OR BETTER", "NOTHING"};
    static constexpr std::array<std::string_view, kCount> Detail{
        "A-K-Q-J-10, one suit",   "five in a row, one suit",
        "four of one rank",       "three of one rank plus two of another",
        "one suit, not in a row", "five in a row, mixed suits",
        "three of one rank",      "two pairs",
        "a pair of J, Q, K or A", "a pair of 10s or lower \u2014 pays nothing"};
    static constexpr std::array<std::string_view, kCount> Short{"ROYAL", "SF", "4K", "FH", "FL",
                                                                "ST",    "3K", "2P", "JB", "\u2014"};

    // -1 for none, an empty key or a key not in the table (exact, case-sensitive match).
    [[nodiscard]] static int32_t IndexOf(const std::optional<std::string>& key);
    // "NOTHING" and the em dash for a key not in the table.
    [[nodiscard]] static std::string_view LabelOf(const std::optional<std::string>& key);
    [[nodiscard]] static std::string_view ShortOf(const std::optional<std::string>& key);
};

} // namespace Casino::Games::VideoPoker
