#pragma once

#include "GameArt/Table/CardCodes.h"
#include "Platform/Core/Decimal.h"

#include <array>
#include <cstdint>
#include <exception>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Casino::Net {
class JsonValue;
}

namespace Platform {
class Clock;
}

namespace Casino::Games::Table {

// What the table-clock games' clients share: cards read as short codes, amounts in wire form and
// failures as codes. It holds no client: a game's clients come from its screen's context.
// Main thread only.
class TableTransport
{
public:
    static constexpr const std::array<std::string_view, 14>& RankLabels =
        ::Casino::Games::Table::CardCodes::kRankLabels;

    [[nodiscard]] static std::string CodeOf(const std::exception_ptr& failure);
    [[nodiscard]] static std::optional<std::string> MessageOf(const std::exception_ptr& failure);
    [[nodiscard]] static std::optional<std::string> CardCode(const Net::JsonValue& card)
    {
        return ::Casino::Games::Table::CardCodes::Read(card);
    }
    [[nodiscard]] static std::vector<std::optional<std::string>> CardCodes(const Net::JsonValue& cards)
    {
        return ::Casino::Games::Table::CardCodes::ReadAll(cards);
    }
    // The device's UTC time now on the given clock (a screen's, not the platform's) in Unix ms.
    [[nodiscard]] static int64_t LocalUnixMs(const Platform::Clock& clock);
    // "0.0000" in the invariant culture: 12.5 -> "12.5000", 1.23456 -> "1.2346".
    [[nodiscard]] static std::string Wire(const Platform::Decimal& amount);
};

} // namespace Casino::Games::Table
