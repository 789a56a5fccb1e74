#pragma once

#include "Json/JsonValue.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace Casino::Games::VirtualCricket {

// One ball as the server bowled it.
struct VcDelivery
{
    // 0 for a wicket ball.
    int32_t Runs = 0;
    bool Wicket = false;
    // The dismissal's method key of a wicket ball ("caught", "run_out", or any text sent); none
    // for a scoring ball.
    std::optional<std::string> Method;

    VcDelivery() = default;
    VcDelivery(int32_t runs, bool wicket, std::optional<std::string> method);

    // "W" for a wicket, else the runs: "0", "4", "6".
    [[nodiscard]] std::string Glyph() const;
    // "CT", "B", "LBW", "RO", "ST", any other method in capitals; "" for a scoring ball.
    [[nodiscard]] std::string MethodCaption() const;
};

// One side's innings.
struct VcInnings
{
    // In bowling order.
    std::vector<VcDelivery> Balls;
    // The totals as the server states them, not summed from the balls.
    int32_t Runs = 0;
    int32_t Wickets = 0;
    // The server's name for the batting side.
    std::optional<std::string> Team;

    VcInnings() = default;
    VcInnings(std::vector<VcDelivery> balls, int32_t runs, int32_t wickets, std::optional<std::string> team);

    // At least one ball was bowled.
    [[nodiscard]] bool IsPresent() const noexcept { return !Balls.empty(); }

    // The default innings for a missing or JSON-null value; never fails.
    [[nodiscard]] static VcInnings FromJson(const Net::JsonValue& json);
};

// A drawn match: team a bats first, team b second. The default is the absent match. Reading
// never fails: missing or malformed parts read empty, and a match without a ball bowled in both
// innings is absent.
struct VcOutcome
{
    static constexpr int32_t kUnknown = -1;

    VcInnings First;
    VcInnings Second;
    // The names of team a and team b as sent; an element that is not text reads "".
    std::vector<std::string> Teams;
    // "a", "b" or "tie" for a decided match.
    std::optional<std::string> Result;
    // The match total and its sixes; kUnknown when not sent.
    int32_t Total = kUnknown;
    int32_t Sixes = kUnknown;
    // The method key of the match's first wicket ("none" when none fell); none when not sent.
    std::optional<std::string> FirstWicketMethod;

    VcOutcome() = default;
    VcOutcome(VcInnings first, VcInnings second, std::vector<std::string> teams,
              std::optional<std::string> result, int32_t total, int32_t sixes,
              std::optional<std::string> firstWicketMethod);

    [[nodiscard]] bool IsPresent() const noexcept { return First.IsPresent() && Second.IsPresent(); }
    [[nodiscard]] int32_t Wickets() const noexcept { return First.Wickets + Second.Wickets; }

    // Side 0 (team a) or 1 (team b): its name in "teams", else its innings' team, else the
    // card's; "" for any other side.
    [[nodiscard]] std::string TeamName(int32_t side) const;
    // The name's first word in capitals ("SHER"); the whole name when it has no space past its
    // first character.
    [[nodiscard]] std::string ShortTeam(int32_t side) const;

    // The texts below are "" for an absent match.
    // "14 - 11".
    [[nodiscard]] std::string Scoreline() const;
    // "14 - 11  SHER", or "14 - 11  TIE" when no side is named the winner.
    [[nodiscard]] std::string HistoryLabel() const;
    // "TOTAL 25   ·   SIXES 2   ·   1ST WKT CAUGHT", "—" for what was not sent.
    [[nodiscard]] std::string MarketResume() const;
    // "SHER XI WIN", "TIE", or "" for no decided result; needs no innings.
    [[nodiscard]] std::string Verdict() const;

    // The absent match for a missing or JSON-null value or fewer than two innings.
    [[nodiscard]] static VcOutcome FromJson(const Net::JsonValue& json);
};

} // namespace Casino::Games::VirtualCricket
