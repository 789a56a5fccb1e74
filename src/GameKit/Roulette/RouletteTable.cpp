/*
 * Gives the chip buttons and bet spots of the roulette tables their look by adding classes and
 * painted elements to a tree the caller owns, keeping no state between calls.
 */
#include "GameKit/Roulette/RouletteTable.h"

#include "GameKit/Roulette/RouletteChipFaceElement.h"
#include "Platform/Ui/Controls/Button.h"

namespace Casino::Games::Roulette {

void RouletteTable::DressRail(Platform::Ui::Element* root, std::span<const std::string> names)
{
    if (root == nullptr) return;
    for (std::size_t i = 0; i < names.size(); ++i) {
        // An empty name would match any button.
        if (names[i].empty()) continue;
        auto* button = root->Q<Platform::Ui::Button>(names[i]);
        if (button == nullptr) continue;
        button->AddClass(ChipClass);
        // The inks repeat by place: with five of them, the sixth name, at index 5, gets
        // "rl__chip--a" again.
        button->AddClass(ChipInks[i % ChipInks.size()]);
        (void)RouletteChipFaceElement::In(button);
    }
}

std::shared_ptr<Table::ChipStackElement> RouletteTable::Stack(Platform::Ui::Element* spot)
{
    auto stack = Table::ChipStackElement::In(spot);
    if (stack && !stack->HasClass(StackClass)) stack->AddClass(StackClass);
    return stack;
}

} // namespace Casino::Games::Roulette
