#pragma once

#include "Json/JsonValue.h"
#include "Models/Money.h"

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace Casino::Games::CrazyTime {

enum class CtGroup : int32_t
{
    Numbers = 0,
    Bonuses = 1,
};

// One bet position of the Crazy Time board; its Key is at once the bet's selection, the rim
// entry and an outcome's "landed" value.
struct CtPosition
{
    std::string_view Key;
    std::string_view Label;
    CtGroup Group = CtGroup::Numbers;
    // How many rim segments carry the position.
    int32_t Segments = 0;
    // The position's bonus asks the player to pick.
    bool IsPickable = false;
    // A one-line description; empty for numbers.
    std::string_view Note;
    // The short text on the rim.
    std::string_view Mark;
};

// The Crazy Time board: its eight positions, the table minimum and the flapper colours.
// Static, read-only; keys compare ordinally.
class CtBoard
{
public:
    // The client's table minimum, used while the server has published no positive one.
    [[nodiscard]] static Models::Money MinStake();
    // The three flapper colours of the crazy_time bonus pick, in this order.
    [[nodiscard]] static std::span<const std::string_view> Flappers();
    [[nodiscard]] static std::span<const CtPosition> All();

    // Null for a key that is not on the board.
    [[nodiscard]] static const CtPosition* Find(std::string_view key);
    // The position a bet's stored selection names (a key text, or an object's "position").
    [[nodiscard]] static std::optional<std::string> PositionOf(const Net::JsonValue& selection);
    [[nodiscard]] static bool IsPickable(std::string_view key);
    // The rim segments of the bonus positions.
    [[nodiscard]] static int32_t BonusSegments();
};

} // namespace Casino::Games::CrazyTime
