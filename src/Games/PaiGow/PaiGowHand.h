#pragma once

#include "Games/PaiGow/PaiGowView.h"

#include <cstdint>
#include <vector>

namespace Casino::Games::PaiGow {

// The player's arrangement of the seven cards while they set the hand: indices into the dealt
// cards for the back hand (five) and the front hand (two), and the slot picked for a swap. It
// never judges the arrangement: the server does. Plain value; main thread.
class PaiGowHand
{
public:
    enum class Zone : int32_t
    {
        Back = 0,
        Front = 1,
    };

    struct Slot
    {
        Zone Where = Zone::Back;
        int32_t Index = 0;
        bool operator==(const Slot&) const = default;
    };

    enum class Tap
    {
        Selected,
        Cleared,
        Swapped,
    };

    static constexpr std::size_t kBackSize = 5;
    static constexpr std::size_t kFrontSize = 2;

    // Lays the dealt cards out by a setting: each named code takes the first free card of that
    // code; a code named twice or not held is skipped; the free cards then fill the back and the
    // front in deal order. Clears the selection.
    void Adopt(const PgCards& player, const PgSetting& setting);
    // The first tap picks a slot, a second on it lets go, a tap on another swaps the two cards.
    Tap OnSlot(Slot slot);

    [[nodiscard]] const std::vector<int32_t>& Back() const noexcept { return _back; }
    [[nodiscard]] const std::vector<int32_t>& Front() const noexcept { return _front; }
    [[nodiscard]] const std::optional<Slot>& Selected() const noexcept { return _selected; }

private:
    [[nodiscard]] std::vector<int32_t>& ListOf(Zone zone) { return zone == Zone::Back ? _back : _front; }

    std::vector<int32_t> _back;
    std::vector<int32_t> _front;
    std::optional<Slot> _selected;
};

} // namespace Casino::Games::PaiGow
