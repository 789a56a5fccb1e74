#pragma once

#include "GameKit/Roulette/RouletteSelection.h"
#include "Platform/Core/Decimal.h"

#include <cstdint>
#include <functional>
#include <map>
#include <set>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace Casino::Games::Roulette {

// One bet on the table: its type, the numbers it covers, its stake, its position key and how
// many chips make up the stake.
struct TrayBet
{
    RouletteBetType Type = RouletteBetType::Straight;
    std::vector<int32_t> Numbers;
    Platform::Decimal Stake;
    std::string Key;
    int32_t Chips = 0;
    // Which tray bet this is, so an answer finds the very bet it was sent as.
    uint64_t Serial = 0;
};

// What the board shows on one position: the summed stake and chip count of the bets anchored
// there.
struct SpotTotal
{
    Platform::Decimal Amount;
    int32_t Chips = 0;
};

// The board's view of every bet on the table: the totals by anchor key and the numbers covered.
struct BoardCoverage
{
    std::map<std::string, SpotTotal, std::less<>> Spots;
    std::set<int32_t> Covered;
};

// The bets of one roulette table: the tray (chips put down, not sent, in the order each position
// was first put down), the bets the server accepted this round and the bets of the last settled
// round (what repeat offers). Holds no limits and no balance: the screen checks those before a
// chip goes down. UI thread.
class RouletteBetTray
{
public:
    // The wire name of the type alone, a colon and the numbers joined by "-" ("street:0-1-2" for a
    // trio, "straight:17").
    [[nodiscard]] static std::string KeyOf(RouletteBetType type, std::span<const int32_t> numbers);
    // "straight:" and the number: the key of a number's cell.
    [[nodiscard]] static std::string CellKey(int32_t number);

    [[nodiscard]] const std::vector<TrayBet>& Tray() const { return _tray; }
    [[nodiscard]] const std::vector<TrayBet>& Placed() const { return _placed; }
    [[nodiscard]] const std::vector<TrayBet>& Last() const { return _last; }
    [[nodiscard]] Platform::Decimal TrayTotal() const { return Sum(_tray); }
    [[nodiscard]] Platform::Decimal PlacedTotal() const { return Sum(_placed); }
    [[nodiscard]] Platform::Decimal LastTotal() const { return Sum(_last); }
    // The stakes of every tray and placed bet under the key.
    [[nodiscard]] Platform::Decimal StakedOn(std::string_view key) const;

    // One chip on the bet: added to the tray bet of the same key, else a new tray bet at the end.
    // Returns the key.
    std::string AddChip(RouletteBetType type, std::vector<int32_t> numbers, const Platform::Decimal& chip);
    // Removes the last tray bet with all its chips; false with an empty tray.
    bool UndoLast();
    // Empties the tray; false when it was empty.
    bool Clear();
    // Copies the last round's bets into the tray as new tray bets; false when there are none.
    bool Repeat();

    // The tray as it is sent: a copy of every bet, in tray order.
    [[nodiscard]] std::vector<TrayBet> Sending() const { return _tray; }
    // The server accepted the first accepted of the sent bets (held within 0 and the count sent):
    // each joins the placed bet of its key (else is appended to the placed bets) and leaves the
    // tray. A tray bet that took more chips while the bets were out keeps those chips.
    void Accept(std::span<const TrayBet> sent, int32_t accepted);
    // The round settled: the placed bets become what repeat offers.
    void KeepPlacedForRepeat() { _last = _placed; }
    // A new round: the tray and the placed bets are emptied (the repeat list stays).
    void NewRound();

    // Every tray and placed bet summed on its anchor: its own key when hasPosition takes it (a
    // straight bet on its cell's key), else the cell of its first number. Each bet counts at least
    // one chip; every number it covers is covered.
    [[nodiscard]] BoardCoverage Coverage(const std::function<bool(std::string_view)>& hasPosition) const;

private:
    [[nodiscard]] static Platform::Decimal Sum(std::span<const TrayBet> bets);

    std::vector<TrayBet> _tray;
    std::vector<TrayBet> _placed;
    std::vector<TrayBet> _last;
    uint64_t _nextSerial = 1;
};

} // namespace Casino::Games::Roulette
