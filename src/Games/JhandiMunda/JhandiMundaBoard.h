#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace Casino::Games::JhandiMunda {

// Which drawing a symbol is painted with; None paints nothing.
enum class JmMark : int32_t
{
    None = 0,
    Spade = 1,
    Heart = 2,
    Diamond = 3,
    Club = 4,
    Flag = 5,
    Crown = 6,
};

// The game's fixed vocabulary. Every list is indexed alike, and that order is the order of the
// symbol cells, of the dice at rest (die i shows symbol i) and of the tumble cycle. The key travels
// on the wire; the label is what the player reads. Stateless.
class JmBoard
{
public:
    JmBoard() = delete;

    static constexpr std::size_t kSymbolCount = 6;
    static constexpr int32_t kDice = 6;
    // 6^6 equally likely rolls of six dice.
    static constexpr int32_t kRolls = 46656;

    static constexpr std::array<std::string_view, kSymbolCount> Symbols{"spade", "heart", "diamond",
                                                                        "club",  "flag",  "crown"};
    static constexpr std::array<std::string_view, kSymbolCount> Labels{"HUKUM", "PAAN",   "EENT",
                                                                       "CHIDI", "JHANDI", "MUNDA"};
    // Entry k: of the 46656 rolls, those with exactly k dice showing one given symbol,
    // C(6, k) x 5^(6 - k).
    static constexpr std::array<int32_t, kDice + 1> Ways{15625, 18750, 9375, 2500, 375, 30, 1};

    static constexpr std::string_view kUnknownLabel = "SYMBOL";

    // The index of a key by exact (case-sensitive) comparison; -1 for any other text.
    [[nodiscard]] static int32_t IndexOf(std::string_view symbol) noexcept;
    // The label of a key; "SYMBOL" for a key not on the board.
    [[nodiscard]] static std::string_view LabelOf(std::string_view symbol) noexcept;
    // The drawing of a key; None for a key not on the board.
    [[nodiscard]] static JmMark MarkOf(std::string_view symbol) noexcept;

    // The odds table's name of k matching dice: "NOT SHOWN", "1 DIE", "k DICE".
    [[nodiscard]] static std::string MatchName(int32_t count);
    // A whole number with group separators (invariant): 18750 -> "18,750".
    [[nodiscard]] static std::string Grouped(int64_t value);
};

} // namespace Casino::Games::JhandiMunda
