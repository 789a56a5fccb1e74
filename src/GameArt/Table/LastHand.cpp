/*
 * Turns card codes into known cards and shows them as ghosts in a row. Decoding drops whatever
 * cannot be read, so a result may be shorter than its input; Paint clears the row through Sweep
 * before adding, so painting again replaces the hand.
 */
#include "GameArt/Table/LastHand.h"

#include "GameArt/Table/CardCodes.h"
#include "GameArt/Table/PlayingCardElement.h"
#include "Json/JsonValue.h"

#include <typeinfo>

namespace Casino::Games::Table {

namespace {

// Shared by the two overloads whose codes cannot be missing; the optional one must test each code
// before reading it.
template <typename Code> std::vector<Card> KnownCards(std::span<const Code> codes)
{
    std::vector<Card> cards;
    for (const auto& code : codes) {
        const Card card = Card::Parse(code);
        if (card.IsKnown()) cards.push_back(card);
    }
    return cards;
}

} // namespace

std::vector<Card> LastHand::Decode(const Net::JsonValue& value)
{
    std::vector<Card> cards;
    if (!value.IsArray()) return cards;
    for (const auto& item : value) {
        const std::optional<std::string> code = CardCodes::Read(item);
        if (!code) continue;
        const Card card = Card::Parse(*code);
        if (card.IsKnown()) cards.push_back(card);
    }
    return cards;
}

std::vector<Card> LastHand::Decode(std::span<const std::string> codes)
{
    return KnownCards(codes);
}

std::vector<Card> LastHand::Decode(std::span<const std::string_view> codes)
{
    return KnownCards(codes);
}

std::vector<Card> LastHand::Decode(std::span<const std::optional<std::string>> codes)
{
    std::vector<Card> cards;
    for (const auto& code : codes) {
        if (!code) continue;
        const Card card = Card::Parse(*code);
        if (card.IsKnown()) cards.push_back(card);
    }
    return cards;
}

void LastHand::Paint(Platform::Ui::Element* row, std::span<const Card> cards, std::string_view sizeClass)
{
    if (row == nullptr) return;
    Sweep(row);
    for (const Card& card : cards) {
        // Set would turn an unknown card face down, so a back would appear among the ghosts.
        if (!card.IsKnown()) continue;
        auto ghost = std::make_shared<PlayingCardElement>();
        if (!sizeClass.empty()) ghost->AddClass(sizeClass);
        ghost->AddClass(kDimmedClass);
        ghost->AddClass(kGhostClass);
        ghost->Set(card, false);
        row->Add(ghost);
    }
}

void LastHand::Sweep(Platform::Ui::Element* row)
{
    if (row == nullptr) return;
    // Runs backwards because removing a child shifts those after it: for card, label, card it
    // removes index 2, then 0. The test comes before the decrement takes effect, so an empty row
    // skips the loop.
    for (std::size_t i = row->ChildCount(); i-- > 0;) {
        const auto* child = row->ChildAt(i);
        // typeid matches the exact type, so elements derived from PlayingCardElement stay.
        if (typeid(*child) == typeid(PlayingCardElement)) row->RemoveAt(i);
    }
}

} // namespace Casino::Games::Table
