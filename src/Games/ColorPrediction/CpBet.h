#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>

namespace Casino::Games::ColorPrediction {

// Which part of the board a bet sits on: the colour and size row, or the ten digits.
enum class CpGroup : int32_t
{
    Colors = 0,
    Numbers = 1,
};

// One bet of the board. Its key is at once the cell's name suffix ("bet-" + key) and the
// selection sent to the server.
class CpBet
{
public:
    CpBet(std::string key, CpGroup group) : _key(std::move(key)), _group(group) {}

    [[nodiscard]] const std::string& Key() const { return _key; }
    [[nodiscard]] CpGroup Group() const { return _group; }

private:
    std::string _key;
    CpGroup _group;
};

} // namespace Casino::Games::ColorPrediction
