/*
 * Moves roulette bets between three lists using two identities: the position key joins chips on
 * one spot, and the serial ties a server answer to the tray bet that was sent. Bets enter the tray
 * through AddChip or Repeat, go out as a copy from Sending, and reach the placed list in Accept.
 * KeepPlacedForRepeat has to run before NewRound, which empties the list it copies.
 */
#include "GameKit/Roulette/RouletteBetTray.h"

#include "GameKit/Roulette/RouletteLayout.h"

#include <algorithm>
#include <utility>

namespace Casino::Games::Roulette {

using Platform::Decimal;

// Numbers are joined in the order given, so 1, 2 and 2, 1 make different keys; callers need one
// fixed order per position.
std::string RouletteBetTray::KeyOf(RouletteBetType type, std::span<const int32_t> numbers)
{
    std::string key(RouletteLayout::Wire(type));
    key += ':';
    for (std::size_t i = 0; i < numbers.size(); ++i) {
        if (i > 0) key += '-';
        key += std::to_string(numbers[i]);
    }
    return key;
}

std::string RouletteBetTray::CellKey(int32_t number)
{
    const int32_t numbers[] = {number};
    return KeyOf(RouletteBetType::Straight, numbers);
}

Decimal RouletteBetTray::Sum(std::span<const TrayBet> bets)
{
    Decimal total;
    for (const TrayBet& bet : bets)
        total += bet.Stake;
    return total;
}

Decimal RouletteBetTray::StakedOn(std::string_view key) const
{
    Decimal total;
    for (const auto* list : {&_tray, &_placed})
        for (const TrayBet& bet : *list)
            if (bet.Key == key) total += bet.Stake;
    return total;
}

std::string RouletteBetTray::AddChip(RouletteBetType type, std::vector<int32_t> numbers, const Decimal& chip)
{
    // Built before the numbers are moved into a new bet below.
    std::string key = KeyOf(type, numbers);
    const auto found =
        std::find_if(_tray.begin(), _tray.end(), [&key](const TrayBet& bet) { return bet.Key == key; });
    if (found != _tray.end()) {
        found->Stake += chip;
        ++found->Chips;
        return key;
    }
    _tray.push_back(TrayBet{type, std::move(numbers), chip, key, 1, _nextSerial++});
    return key;
}

bool RouletteBetTray::UndoLast()
{
    if (_tray.empty()) return false;
    _tray.pop_back();
    return true;
}

bool RouletteBetTray::Clear()
{
    if (_tray.empty()) return false;
    _tray.clear();
    return true;
}

// Copies are appended without merging by key, so two tray bets can share a key; the fresh serials
// keep them apart in Accept.
bool RouletteBetTray::Repeat()
{
    if (_last.empty()) return false;
    for (const TrayBet& bet : _last) {
        TrayBet copy = bet;
        copy.Serial = _nextSerial++;
        _tray.push_back(std::move(copy));
    }
    return true;
}

// The sent bets must be a copy such as Sending returns, because the tray is changed and erased
// from while they are read.
void RouletteBetTray::Accept(std::span<const TrayBet> sent, int32_t accepted)
{
    const auto count =
        static_cast<std::size_t>(std::clamp<int32_t>(accepted, 0, static_cast<int32_t>(sent.size())));
    for (std::size_t i = 0; i < count; ++i) {
        const TrayBet& bet = sent[i];
        const auto placed = std::find_if(_placed.begin(), _placed.end(),
                                         [&bet](const TrayBet& each) { return each.Key == bet.Key; });
        if (placed != _placed.end()) {
            placed->Stake += bet.Stake;
            placed->Chips += bet.Chips;
        } else {
            _placed.push_back(bet);
        }
        const auto inTray = std::find_if(_tray.begin(), _tray.end(),
                                         [&bet](const TrayBet& each) { return each.Serial == bet.Serial; });
        // The bet may have been undone or cleared while it was out; it still counts as placed.
        if (inTray == _tray.end()) continue;
        // Chips put on the same spot while the bets were out were never sent: they stay on the tray.
        inTray->Stake -= bet.Stake;
        inTray->Chips -= bet.Chips;
        // With 2 chips worth 10 sent and a chip of 5 added since, 3 chips and 15 become 1 chip and
        // 5, so the bet stays.
        if (inTray->Chips <= 0 || !inTray->Stake.IsPositive()) _tray.erase(inTray);
    }
}

void RouletteBetTray::NewRound()
{
    _tray.clear();
    _placed.clear();
}

BoardCoverage RouletteBetTray::Coverage(const std::function<bool(std::string_view)>& hasPosition) const
{
    BoardCoverage coverage;
    for (const auto* list : {&_tray, &_placed}) {
        for (const TrayBet& bet : *list) {
            std::string anchor = bet.Type == RouletteBetType::Straight && !bet.Numbers.empty()
                                     ? CellKey(bet.Numbers.front())
                                     : bet.Key;
            // An empty hasPosition also sends the bet to its first number's cell.
            if (!(hasPosition && hasPosition(anchor)) && !bet.Numbers.empty())
                anchor = CellKey(bet.Numbers.front());
            SpotTotal& spot = coverage.Spots[anchor];
            spot.Amount += bet.Stake;
            spot.Chips += std::max(bet.Chips, 1);
            coverage.Covered.insert(bet.Numbers.begin(), bet.Numbers.end());
        }
    }
    return coverage;
}

} // namespace Casino::Games::Roulette
