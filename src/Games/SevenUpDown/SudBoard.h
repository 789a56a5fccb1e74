#pragma once

#include "Models/Money.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace Casino::Net {
class JsonValue;
}

namespace Casino::Games::SevenUpDown {

enum class SudGroup : int32_t
{
    Main = 0,
    Totals = 1,
    More = 2,
};

// One key of the board: the selection sent to the server and the drawer it sits in.
struct SudBet
{
    std::string Key;
    SudGroup Group = SudGroup::Main;
};

// The fixed board: 23 keys in board order (cells, ways bars and the my-bets list follow it), the
// table's smallest stake and the cap on one round's stakes. The server holds the payouts.
class SudBoard
{
public:
    static constexpr int kMinStake = 10;
    static constexpr int kMaxRoundTotal = 150000;
    static constexpr int32_t kRollsOfTwoDice = 36;
    static constexpr int32_t kWaysOnSeven = 6;
    static constexpr int32_t kLowTotal = 2;
    static constexpr int32_t kHighTotal = 12;

    SudBoard() = delete;

    [[nodiscard]] static Models::Money MinStake() { return Models::Money(Platform::Decimal(kMinStake)); }
    [[nodiscard]] static Models::Money MaxRoundTotal()
    {
        return Models::Money(Platform::Decimal(kMaxRoundTotal));
    }
    [[nodiscard]] static const std::vector<SudBet>& All();
    // The board bet of a key; null for a key the board does not offer.
    [[nodiscard]] static const SudBet* Find(std::string_view key);
    // The rolls out of 36 a key wins on (its chance bar); 0 for a key it does not know.
    [[nodiscard]] static int32_t WaysFor(std::string_view key);
    // The ways bar's width in percent of its track: ways out of 6 for the totals (a seven fills
    // its bar), out of 36 for the others; 0 for an unknown key.
    [[nodiscard]] static double WaysBarPercent(const SudBet& bet);
};

// The dice of a drawn round as the server sends them; the total is the server's, never added up
// here. The default value is no roll.
struct SudOutcome
{
    int32_t First = 0;
    int32_t Second = 0;
    int32_t Total = 0;
    bool IsDouble = false;

    [[nodiscard]] bool IsPresent() const { return First >= 1 && Second >= 1; }

    [[nodiscard]] static SudOutcome FromJson(const Net::JsonValue& json);
};

} // namespace Casino::Games::SevenUpDown
