#pragma once

#include "Json/JsonValue.h"
#include "Models/Money.h"

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace Casino::Games::NeonTime {

enum class NtGroup : int32_t
{
    Numbers = 0,
    Bonuses = 1,
};

// One bet position of the Neon Time board; its rim mark is derived (NtBoard::RimMark).
struct NtPosition
{
    std::string_view Key;
    std::string_view Label;
    NtGroup Group = NtGroup::Numbers;
    int32_t Segments = 0;
    bool IsPickable = false;
    // Empty for numbers.
    std::string_view Note;
};

// The Neon Time board: its seven positions and the table minimum. Static, read-only; keys
// compare ordinally.
class NtBoard
{
public:
    [[nodiscard]] static Models::Money MinStake();
    [[nodiscard]] static std::span<const NtPosition> All();

    [[nodiscard]] static const NtPosition* Find(std::string_view key);
    [[nodiscard]] static std::optional<std::string> PositionOf(const Net::JsonValue& selection);
    [[nodiscard]] static bool IsPickable(std::string_view key);
    // "BD", "DU", "VA" for the bonuses, a number's label, and any other key unchanged.
    [[nodiscard]] static std::string RimMark(std::string_view key);
};

} // namespace Casino::Games::NeonTime
