#pragma once

#include "GameArt/Table/Card.h"

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace Platform::Ui {
class Element;
}

namespace Casino::Net {
class JsonValue;
}

namespace Casino::Games::Table {

// The previous hand drawn behind the table as faint ghost cards.
class LastHand
{
public:
    LastHand() = delete;

    static constexpr std::string_view kDimmedClass = "is-dimmed";
    static constexpr std::string_view kGhostClass = "is-ghost";

    // The known cards of a JSON array of card values (text codes or {rank, suit} objects), in
    // order; anything but an array gives none.
    [[nodiscard]] static std::vector<Card> Decode(const Net::JsonValue& value);
    // The known cards of text codes, in order; bad or missing codes are dropped.
    [[nodiscard]] static std::vector<Card> Decode(std::span<const std::string> codes);
    [[nodiscard]] static std::vector<Card> Decode(std::span<const std::optional<std::string>> codes);
    // The same for codes written into the code (a table's example hand).
    [[nodiscard]] static std::vector<Card> Decode(std::span<const std::string_view> codes);

    // Replaces the row's playing cards (its direct children of exactly that type) with ghost cards
    // of the known cards, face up, each with the size class (when not empty), "is-dimmed" and
    // "is-ghost", added at the end. Other children stay. Null row: nothing.
    static void Paint(Platform::Ui::Element* row, std::span<const Card> cards,
                      std::string_view sizeClass = {});
    // Takes the row's playing cards (its direct children of exactly that type) away, ghost or
    // dealt; other children stay. Null row: nothing.
    static void Sweep(Platform::Ui::Element* row);
};

} // namespace Casino::Games::Table
