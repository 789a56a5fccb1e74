/*
 * Turns server JSON and optional model values into the flat values the ladder clients store. Each
 * function works alone on its arguments and keeps nothing between calls. A value that is absent or
 * does not read becomes a fallback, an empty result or 0 instead of an error, so callers test the
 * result and need no catch.
 */
#include "GameKit/Ladder/LadderReads.h"

#include "GameKit/Framework/GameContext.h"
#include "GameKit/Framework/InstantReplies.h"

namespace Casino::Games::Ladder {

std::optional<int64_t> LadderReads::TryId(std::string_view text)
{
    return Client::Framework::InstantReplies::ParseBetId(text, true);
}

std::string LadderReads::Wire(const std::optional<Models::Multiplier>& multiplier, std::string_view fallback)
{
    return multiplier ? multiplier->ToWire() : std::string(fallback);
}

std::string LadderReads::Wire(const std::optional<Models::Money>& amount, std::string_view fallback)
{
    return amount ? amount->ToWire() : std::string(fallback);
}

std::vector<int32_t> LadderReads::Ints(const Net::JsonValue& array, int32_t fallback)
{
    std::vector<int32_t> values;
    // A non-array and an empty array both come back as an empty list, so a caller cannot tell them
    // apart here; Bools keeps the two apart.
    if (!array.IsArray()) return values;
    values.reserve(static_cast<std::size_t>(array.Count()));
    for (const Net::JsonValue& item : array)
        values.push_back(item.AsInt(fallback));
    return values;
}

std::optional<std::vector<bool>> LadderReads::Bools(const Net::JsonValue& array)
{
    if (!array.IsArray()) return std::nullopt;
    std::vector<bool> values;
    values.reserve(static_cast<std::size_t>(array.Count()));
    for (const Net::JsonValue& item : array)
        values.push_back(item.AsBool(false));
    return values;
}

int32_t LadderReads::IntOrNull(const Net::JsonValue& member, int32_t fallback)
{
    return member.IsNull() ? fallback : member.AsInt(fallback);
}

int64_t LadderReads::NamedBet(const Net::JsonValue& details, Client::Framework::IDemoView* demo)
{
    if (details.IsNull()) return 0;
    const Net::JsonValue named = details["betId"];
    // Text that does not read as a number gives 0 and falls through to the demo lookup; a numeric
    // id such as 57 returns here even when a demo view is present.
    if (const int64_t id = named.AsLong(0); id > 0) return id;
    // In demo play an open demo bet is named by its demo bet text, known to the demo routes by a handle.
    if (!demo) return 0;
    const int64_t handle = demo->HandleForRefusal(named.AsString(""));
    // Handles below 1 become 0, the one value callers read as "no bet named".
    return handle >= 1 ? handle : 0;
}

std::vector<Models::FeedWinEvent> LadderReads::WinsOf(const std::vector<Models::FeedWinEvent>& feed,
                                                      std::string_view slug)
{
    std::vector<Models::FeedWinEvent> wins;
    for (const Models::FeedWinEvent& win : feed)
        if (win.GameSlug == slug) wins.push_back(win);
    return wins;
}

} // namespace Casino::Games::Ladder
