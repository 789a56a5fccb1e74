/*
 * Keeps the arrangement as positions into the dealt cards, not as card codes, so two cards of the
 * same code stay distinct. Adopt builds both lists afresh, and OnSlot then only exchanges entries,
 * which leaves their sizes as they were.
 */
#include "Games/PaiGow/PaiGowHand.h"

#include <utility>

namespace Casino::Games::PaiGow {

void PaiGowHand::Adopt(const PgCards& player, const PgSetting& setting)
{
    _back.clear();
    _front.clear();
    _selected.reset();
    std::vector<bool> taken(player.size(), false);
    const auto place = [&](const PgCards& codes, std::vector<int32_t>& into, std::size_t size) {
        for (const std::optional<std::string>& code : codes) {
            if (into.size() >= size) return;
            for (std::size_t i = 0; i < player.size(); ++i) {
                if (taken[i] || player[i] != code) continue;
                taken[i] = true;
                into.push_back(static_cast<int32_t>(i));
                break;
            }
        }
    };
    // Both halves must be present, or neither is used. If the back names cards 6, 5, 4, 3 and a
    // code not held, and the front names 1 and 2, the fill below puts card 0 last in the back.
    if (setting.Back && setting.Front) {
        place(*setting.Back, _back, kBackSize);
        place(*setting.Front, _front, kFrontSize);
    }
    for (std::size_t i = 0; i < player.size(); ++i) {
        if (taken[i]) continue;
        if (_back.size() < kBackSize)
            _back.push_back(static_cast<int32_t>(i));
        else if (_front.size() < kFrontSize)
            _front.push_back(static_cast<int32_t>(i));
    }
}

PaiGowHand::Tap PaiGowHand::OnSlot(Slot slot)
{
    if (!_selected) {
        _selected = slot;
        return Tap::Selected;
    }
    if (*_selected == slot) {
        _selected.reset();
        return Tap::Cleared;
    }
    // Both may be the same list; the swap then just reorders that hand.
    std::vector<int32_t>& from = ListOf(_selected->Where);
    std::vector<int32_t>& to = ListOf(slot.Where);
    const auto a = static_cast<std::size_t>(_selected->Index);
    const auto b = static_cast<std::size_t>(slot.Index);
    // A slot without a card has nothing to swap; the tap still lets the selection go.
    if (_selected->Index >= 0 && slot.Index >= 0 && a < from.size() && b < to.size())
        std::swap(from[a], to[b]);
    _selected.reset();
    return Tap::Swapped;
}

} // namespace Casino::Games::PaiGow
