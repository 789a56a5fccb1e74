#pragma once

#include "Json/JsonValue.h"
#include "Platform/Core/Decimal.h"

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Casino::Games::VirtualKabaddi {

// One kind of raid: how it shows, how many points it scores and for whom, and how often it
// comes up (percent).
struct VkRaidDef
{
    std::string Event;
    std::string Display;
    std::string Short;
    int32_t Points = 0;
    // True: the points go to the raiding side; false: to the defending side.
    bool ToRaider = false;
    int32_t Weight = 0;
};

// One selection of the board with its wire shape. Nothing changes it once built.
class VkBet
{
public:
    using Wire = std::function<Net::JsonValue()>;

    VkBet(std::string key, std::string group, std::string label, double probability, Wire wire);

    [[nodiscard]] const std::string& Key() const noexcept { return _key; }
    // The market: "winner", "margin", "raids", "first" or "super".
    [[nodiscard]] const std::string& Group() const noexcept { return _group; }
    [[nodiscard]] const std::string& Label() const noexcept { return _label; }
    // The display chance of the raid model; the server decides and prices every duel.
    [[nodiscard]] double Probability() const noexcept { return _probability; }
    [[nodiscard]] std::string ChanceLabel() const;
    // The bet's "selection" object, a new one on every call.
    [[nodiscard]] Net::JsonValue ToJson() const;

    // Each factory composes its market's key, group and wire object from its arguments.
    [[nodiscard]] static VkBet Winner(std::string_view pick, std::string label, double p);
    [[nodiscard]] static VkBet Margin(std::string_view band, std::string label, double p);
    [[nodiscard]] static VkBet Raids(std::string_view side, const Platform::Decimal& line, std::string label,
                                     double p);
    [[nodiscard]] static VkBet FirstRaid(std::string_view evt, std::string label, double p);
    [[nodiscard]] static VkBet Super(std::string_view pick, std::string label, double p);

private:
    std::string _key;
    std::string _group;
    std::string _label;
    double _probability = 0.0;
    Wire _wire;
};

// The fixed catalogue of virtual kabaddi: the two sides, the law of raids and the 16
// selections of the five markets. Side a raids first, the sides alternate, each raid's kind is
// drawn by weight, and the first side to 10 points wins. Built on first use, then kept.
class VkBoard
{
public:
    VkBoard() = delete;

    static constexpr std::array<std::string_view, 2> Teams{"Angaar", "Toofan"};

    // The five raid kinds in catalogue order.
    [[nodiscard]] static const std::vector<VkRaidDef>& RaidLaw();
    // The 16 selections in catalogue order; the same list on every read.
    [[nodiscard]] static const std::vector<VkBet>& All();
    // The first raid kind with that event (exact), or null.
    [[nodiscard]] static const VkRaidDef* FindRaid(std::string_view evt);
    // p x 100 with two decimals, then "%".
    [[nodiscard]] static std::string Percent(double p);
    // The board key of a selection object (a settled bet's, say); none for anything else.
    [[nodiscard]] static std::optional<std::string> KeyOf(const Net::JsonValue& selection);
};

} // namespace Casino::Games::VirtualKabaddi
