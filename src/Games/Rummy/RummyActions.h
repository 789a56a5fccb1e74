#pragma once

#include "Json/JsonValue.h"

#include <cstdint>
#include <string_view>

namespace Casino::Games::Rummy {

// The action objects both table clients send, keys in the order the server reads them.
class RummyActions
{
public:
    // What a move without a table is told, at once and without a request.
    static constexpr std::string_view kTableNotFound = "table_not_found";
    static constexpr std::string_view kNotAtTable = "You are not at a table.";

    // {"type": "draw", "from": pile}
    [[nodiscard]] static Net::JsonValue Draw(std::string_view pile);
    // {"type": "discard", "card": id}
    [[nodiscard]] static Net::JsonValue Discard(int32_t cardId);
    // {"type": "declare", "card": id}
    [[nodiscard]] static Net::JsonValue Declare(int32_t cardId);
    // {"type": "drop"}
    [[nodiscard]] static Net::JsonValue Drop();
};

} // namespace Casino::Games::Rummy
