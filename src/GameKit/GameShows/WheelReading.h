#pragma once

#include "Json/JsonValue.h"
#include "Models/Deadline.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The readings the money wheels' outcome and pick records share. Never fail: an absent or
// JSON-null member reads as its default (empty text, 0, false, an unset deadline).
namespace Casino::Games::GameShows::WheelReading {

// A member as text: a string or a number's text ("true"/"false" for a bool), empty otherwise.
[[nodiscard]] inline std::string Text(const Net::JsonValue& member)
{
    return member.AsString(std::string_view{});
}

// Each element as text, in order; an element without a text form stays in its place as none.
[[nodiscard]] inline std::vector<std::optional<std::string>> Texts(const Net::JsonValue& array)
{
    std::vector<std::optional<std::string>> texts;
    for (const Net::JsonValue& item : array)
        texts.push_back(item.AsString());
    return texts;
}

// The landing every money-wheel outcome starts with: the rim index, the landed key and the
// bonus object with its type (the object JSON null and the type empty when there is none).
struct Landing
{
    int32_t Position = 0;
    std::string Landed;
    std::string BonusType;
    Net::JsonValue Bonus;

    [[nodiscard]] static Landing Of(const Net::JsonValue& outcome)
    {
        Landing landing;
        landing.Bonus = outcome["bonus"];
        if (!landing.Bonus.IsNull()) landing.BonusType = Text(landing.Bonus["type"]);
        landing.Position = outcome["position"].AsInt(0);
        landing.Landed = Text(outcome["landed"]);
        return landing;
    }
};

// The pick window of one bet as the server's pick object carries it, and the pick recorded in it
// (its own "pick" member; JSON null when none was made).
struct PickWindow
{
    int64_t BetId = 0;
    int64_t RoundId = 0;
    std::string Bonus;
    std::string Kind;
    int32_t Targets = 0;
    Net::JsonValue Recorded;
    Models::Deadline ClosesIn;

    // kindKey names the window's kind: "kind" on the server, "pickKind" in a demo view.
    [[nodiscard]] static PickWindow Of(const Net::JsonValue& window, std::string_view kindKey,
                                       double nowRealtime)
    {
        PickWindow read;
        read.BetId = window["betId"].AsLong(0);
        read.RoundId = window["roundId"].AsLong(0);
        read.Bonus = Text(window["bonus"]);
        read.Kind = Text(window[kindKey]);
        read.Targets = window["targets"].AsInt(0);
        read.Recorded = window["pick"];
        read.ClosesIn = Models::Deadline::FromJson(window, "closesAt", "closesInMs", nowRealtime);
        return read;
    }
};

inline constexpr std::string_view kIndexKind = "index";
inline constexpr std::string_view kFlapperKind = "flapper";

// A recorded pick's kind; empty when none is recorded.
[[nodiscard]] inline std::string KindOf(const Net::JsonValue& pick)
{
    return pick.IsNull() ? std::string() : Text(pick["kind"]);
}

// A recorded pick's target index when it is of kind "index", else -1.
[[nodiscard]] inline int32_t IndexOf(const Net::JsonValue& pick)
{
    return KindOf(pick) == kIndexKind ? pick["index"].AsInt(0) : -1;
}

} // namespace Casino::Games::GameShows::WheelReading
