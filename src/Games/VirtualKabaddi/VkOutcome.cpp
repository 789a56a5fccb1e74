#include "Games/VirtualKabaddi/VkOutcome.h"

#include "GameKit/VirtualSports/SportText.h"
#include "Games/VirtualKabaddi/VkBoard.h"

namespace Casino::Games::VirtualKabaddi {

namespace {

constexpr std::string_view kSideB = "b";
constexpr std::string_view kWin = " WIN ";

} // namespace

VkOutcome VkOutcome::FromJson(const Net::JsonValue& json)
{
    // 1. Anything but an object is no duel.
    if (!json.IsObject()) return {};
    // 2. Every element of "raids", its members as text.
    VkOutcome outcome;
    for (const Net::JsonValue& raid : json["raids"])
        outcome.Raids.push_back(VkRaid{raid["by"].AsString(), raid["event"].AsString()});
    // 3. A duel of no raid is no duel.
    if (outcome.Raids.empty()) return {};
    // 4. The names, the score and the winner.
    for (const Net::JsonValue& team : json["teams"])
        outcome.Teams.push_back(team.AsString(""));
    const Net::JsonValue score = json["score"];
    outcome.ScoreA = score["a"].AsInt(0);
    outcome.ScoreB = score["b"].AsInt(0);
    outcome.Winner = json["winner"].AsString();
    outcome.IsPresent = true;
    return outcome;
}

std::string VkOutcome::TeamName(int32_t index) const
{
    if (index >= 0 && static_cast<size_t>(index) < Teams.size() && !Teams[static_cast<size_t>(index)].empty())
        return Teams[static_cast<size_t>(index)];
    return std::string(VkBoard::Teams[index == 1 ? 1 : 0]);
}

std::string VkOutcome::Scoreline() const
{
    return std::to_string(ScoreA) + "-" + std::to_string(ScoreB);
}

std::string VkOutcome::Verdict() const
{
    const int32_t side = Winner == kSideB ? 1 : 0;
    return VirtualSports::SportText::Upper(TeamName(side)) + std::string(kWin) + Scoreline();
}

} // namespace Casino::Games::VirtualKabaddi
