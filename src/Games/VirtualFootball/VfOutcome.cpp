/*
 * Turns a round's JSON outcome into a match, or the absent default when it cannot be used, and
 * words the result from the scores and names it holds.
 */
#include "Games/VirtualFootball/VfOutcome.h"

#include "GameKit/VirtualSports/SportText.h"
#include "Games/VirtualFootball/VfBoard.h"

namespace Casino::Games::VirtualFootball {

namespace {

constexpr int32_t kMissing = -1;

} // namespace

VfOutcome VfOutcome::FromJson(const Net::JsonValue& json)
{
    // 1. Anything but an object is no match.
    if (!json.IsObject()) return {};
    // 2. Both scores, or no match.
    VfOutcome outcome;
    outcome.Home = json["home"].AsInt(kMissing);
    outcome.Away = json["away"].AsInt(kMissing);
    // A negative score that was really sent is refused along with kMissing, so a present match
    // never holds one.
    if (outcome.Home < 0 || outcome.Away < 0) return {};
    // 3. The names and the timeline as sent.
    for (const Net::JsonValue& team : json["teams"])
        outcome.Teams.push_back(team.AsString(""));
    for (const Net::JsonValue& goal : json["timeline"])
        outcome.Goals.push_back(VfGoal{goal["team"].AsString(), goal["minute"].AsInt(0)});
    outcome.IsPresent = true;
    return outcome;
}

std::string VfOutcome::TeamName(int32_t index) const
{
    if (index >= 0 && static_cast<size_t>(index) < Teams.size() && !Teams[static_cast<size_t>(index)].empty())
        return Teams[static_cast<size_t>(index)];
    // Reached for a short list or an empty name; any index but 1 gives the board's entry 0.
    return std::string(VfBoard::Teams[index == 1 ? 1 : 0]);
}

std::string VfOutcome::Scoreline() const
{
    return std::to_string(Home) + "-" + std::to_string(Away);
}

// Check IsPresent first: the absent match holds -1 for both scores and would read as a draw.
std::string VfOutcome::Verdict() const
{
    if (Home == Away) return "DRAW " + Scoreline();
    return VirtualSports::SportText::Upper(TeamName(Home > Away ? 0 : 1)) + " WIN " + Scoreline();
}

} // namespace Casino::Games::VirtualFootball
