#pragma once

#include "Json/JsonValue.h"
#include "Models/Deadline.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace Casino::Games::CrazyTime {

// The pick window of one of the player's bets: what it asks for (a target index or a flapper
// colour), what it offers and what is already recorded.
struct CtPickView
{
    // The bet body was read.
    bool Ok = false;
    int64_t BetId = 0;
    int64_t RoundId = 0;
    // The bonus position whose pick this is.
    std::string Bonus;
    // "index" or "flapper".
    std::string Kind;
    int32_t Targets = 0;
    // Each offered choice as sent; one without a text form stays in its place as none.
    std::vector<std::optional<std::string>> Options;
    // Empty while no pick is recorded.
    std::string RecordedKind;
    // The recorded target; -1 when the recorded pick is no index.
    int32_t Index = 0;
    // The recorded colour; empty when the recorded pick is no flapper.
    std::string Flapper;
    Models::Deadline ClosesIn;
    // The failure's wire code; none when read.
    std::optional<std::string> Error;

    [[nodiscard]] bool IsOpen() const { return !Bonus.empty() && !Kind.empty(); }
    [[nodiscard]] bool HasRecordedPick() const { return !RecordedKind.empty(); }

    // From a bet body as the bet read returns it, its countdown pinned at nowRealtime. An absent
    // or null body is a failed read ("unknown"); a body without a pick whose "view" is a demo pick
    // view is read from that view.
    [[nodiscard]] static CtPickView FromJson(const Net::JsonValue& body, double nowRealtime);
    // Present, not null, and of "kind" "pick".
    [[nodiscard]] static bool IsDemoPickView(const Net::JsonValue& view);
    // The demo layer keeps the window in a view beside the bet: its kind under "pickKind".
    [[nodiscard]] static CtPickView FromDemoView(const Net::JsonValue& body, const Net::JsonValue& view,
                                                 double nowRealtime);
    // The view of a read that failed: nothing open, nothing recorded.
    [[nodiscard]] static CtPickView Failed(int64_t betId, std::string error);
};

// The server's answer to a pick.
struct CtPickAck
{
    bool Ok = false;
    int64_t BetId = 0;
    int64_t RoundId = 0;
    std::string Bonus;
    // The kind of the pick recorded; empty when the answer names none.
    std::string PickKind;
    // -1 when the pick is no index.
    int32_t Index = 0;
    // Empty when the pick is no flapper.
    std::string Flapper;
    // The pick replaced one recorded before.
    bool ReplacedEarlierPick = false;
    std::optional<std::string> Error;
    std::optional<std::string> Message;

    // An absent or null answer is a failure ("unknown").
    [[nodiscard]] static CtPickAck FromJson(const Net::JsonValue& answer);
    // The answer of a pick that failed.
    [[nodiscard]] static CtPickAck Failed(int64_t betId, std::string error,
                                          std::optional<std::string> message);
};

} // namespace Casino::Games::CrazyTime
