#include "Games/SlotsBatch/SlotsBatchBoard.h"

#include "Games/SlotsBatch/SlotsMachines.h"

namespace Casino::Games::SlotsBatch {

namespace {

constexpr int32_t Cube(int32_t n)
{
    return n * n * n;
}

// Stops whose three-row window (s, s+1, s+2) satisfies the reel rule for the symbol.
int32_t StopsFor(const SlotsMachine& machine, std::string_view rule, std::string_view symbol)
{
    int32_t stops = 0;
    for (int32_t s = 0; s < SlotsMachine::StripLength; ++s) {
        if (rule == SlotsBonusShape::kRowOne) {
            if (machine.KeyAt(s + 1) == symbol) ++stops;
            continue;
        }
        if (machine.KeyAt(s) == symbol || machine.KeyAt(s + 1) == symbol || machine.KeyAt(s + 2) == symbol)
            ++stops;
    }
    return stops;
}

} // namespace

SlotsBatchFrequencies SlotsBatchFrequencies::For(const SlotsMachine& machine)
{
    SlotsBatchFrequencies board;
    // 1. Three wilds on a line.
    const int32_t w = machine.CountOn(machine.Wild);
    const int32_t allWild = Cube(w);
    // 2. The stops that can take part in the mixed-group prize.
    int32_t g = 0;
    for (const std::string& key : machine.GroupSymbols)
        g += machine.CountOn(key);
    // 3. Each symbol or the wild on every reel, three wilds counted once under the wild's own row.
    int32_t groupThreeOfAKind = 0;
    for (const SlotsSymbol& symbol : machine.Symbols) {
        const int32_t n = machine.CountOn(symbol.Key);
        const int32_t ways = symbol.Key == machine.Wild ? allWild : Cube(n + w) - allWild;
        board.Rows.push_back({symbol.Key, "THREE " + symbol.Label, symbol.Mark, ways});
        if (machine.IsGroup(symbol.Key)) groupThreeOfAKind += ways;
    }
    // 4. A line of group symbols and wilds that is no three of a kind.
    board.Rows.push_back({std::string(MixKey), machine.GroupLabel, SlotsBatchMark::Group,
                          Cube(g + w) - groupThreeOfAKind - allWild});
    // 5. The totals.
    for (const Row& row : board.Rows)
        board.AnyWinWays += row.Ways;
    board.ScatterWays = ScatterWaysOnEveryMachine;
    board.TriggerWays = TriggerWaysOf(machine);
    return board;
}

int32_t SlotsBatchFrequencies::TriggerWaysOf(const SlotsMachine& machine)
{
    if (!machine.Bonus) return 0;
    int32_t ways = 1;
    for (const std::string& rule : machine.Bonus->ReelRules)
        ways *= StopsFor(machine, rule, machine.Bonus->Symbol);
    return ways;
}

} // namespace Casino::Games::SlotsBatch
