#pragma once

#include "Models/Money.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Casino::Net {
class JsonValue;
}

namespace Casino::Games::SicBo {

// The board's six tabs, in their order on screen.
enum class SbGroup
{
    Main = 0,
    Totals = 1,
    Triples = 2,
    Pairs = 3,
    Combos = 4,
    Faces = 5,
};

// One bet of the board: its key is the wire selection and the suffix of its cell's names.
struct SbBet
{
    std::string Key;
    SbGroup Group = SbGroup::Main;
};

// The fixed catalogue of the 52 bets and the table's two limits. No payouts: the server's
// published prices are the only ones shown.
class SbBoard
{
public:
    static constexpr int kMinStake = 10;
    static constexpr int kMaxRoundTotal = 150000;
    static constexpr std::size_t kBetCount = 52;

    SbBoard() = delete;

    // The smallest stake when the round names none, and the rail's floor.
    [[nodiscard]] static Models::Money MinStake() { return Models::Money(Platform::Decimal(kMinStake)); }
    // The most one player stakes on one round, all keys together.
    [[nodiscard]] static Models::Money MaxRoundTotal()
    {
        return Models::Money(Platform::Decimal(kMaxRoundTotal));
    }
    // Main, totals 4..17, triples, pairs, combos (smaller face first), faces.
    [[nodiscard]] static const std::vector<SbBet>& All();
};

// The three dice of a drawn round, as the server sends them: the total and the triple flag are
// taken as sent, never recomputed.
struct SbOutcome
{
    int32_t First = 0;
    int32_t Second = 0;
    int32_t Third = 0;
    int32_t Total = 0;
    bool IsTriple = false;

    // There are dice to show: all three faces are 1 or more.
    [[nodiscard]] bool IsPresent() const { return First >= 1 && Second >= 1 && Third >= 1; }

    // Never fails: null or a missing value is the default (no outcome).
    [[nodiscard]] static SbOutcome FromJson(const Net::JsonValue& json);
};

} // namespace Casino::Games::SicBo
