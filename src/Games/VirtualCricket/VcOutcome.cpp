/*
 * Turns the server's JSON for a match into plain values and those values into short display texts.
 * VcOutcome::FromJson reads the match and hands its first two innings to VcInnings::FromJson,
 * which builds one VcDelivery per ball. Input that cannot make a match becomes a default, absent
 * outcome rather than an error, and the score texts test for that before they write anything. Team
 * names all come through TeamName, whose fallbacks the winner labels inherit.
 */
#include "Games/VirtualCricket/VcOutcome.h"

#include "GameKit/VirtualSports/SportText.h"
#include "Games/VirtualCricket/VcBoard.h"

#include <array>
#include <string_view>
#include <utility>

namespace Casino::Games::VirtualCricket {

namespace {

using VirtualSports::SportText;

constexpr std::string_view kDash = "\u2014";
constexpr std::string_view kResumeGap = "   \u00b7   ";
constexpr std::string_view kTie = "TIE";
// The balls of one innings at most; the list grows past it for a server that sends more.
constexpr std::size_t kBallsReserved = 6;

constexpr std::array<std::pair<std::string_view, std::string_view>, 5> kCaptions{{
    {"caught", "CT"},
    {"bowled", "B"},
    {"lbw", "LBW"},
    {"run_out", "RO"},
    {"stumped", "ST"},
}};

// A member that is there and not JSON null.
bool Sent(const Net::JsonValue& json, std::string_view key)
{
    // Tells a figure that was sent as 0 from one that was not sent at all. AsInt(0) alone would
    // turn both into 0, and the resume would show "0" where a dash belongs.
    return json.Has(key) && !json[key].IsNull();
}

std::string CountOrDash(int32_t value)
{
    // Any negative count reads as unknown, which covers kUnknown (-1); a real 0 still prints "0".
    return value < 0 ? std::string(kDash) : std::to_string(value);
}

} // namespace

VcDelivery::VcDelivery(int32_t runs, bool wicket, std::optional<std::string> method)
    : Runs(runs), Wicket(wicket), Method(std::move(method))
{
}

std::string VcDelivery::Glyph() const
{
    return Wicket ? "W" : std::to_string(Runs);
}

std::string VcDelivery::MethodCaption() const
{
    // A wicket sent without a method has no caption either. A known key is looked up, so "run_out"
    // gives "RO", and an unlisted one such as "obstructed" falls through to "OBSTRUCTED".
    if (!Wicket || !Method || Method->empty()) return {};
    for (const auto& [key, caption] : kCaptions)
        if (key == *Method) return std::string(caption);
    return SportText::Upper(*Method);
}

VcInnings::VcInnings(std::vector<VcDelivery> balls, int32_t runs, int32_t wickets,
                     std::optional<std::string> team)
    : Balls(std::move(balls)), Runs(runs), Wickets(wickets), Team(std::move(team))
{
}

VcInnings VcInnings::FromJson(const Net::JsonValue& json)
{
    // 1. Nothing to read.
    if (json.IsNull()) return {};
    // 2. The balls in order: a wicket ball scores nothing and names its method.
    std::vector<VcDelivery> balls;
    balls.reserve(kBallsReserved);
    for (const Net::JsonValue& ball : json["balls"]) {
        const bool wicket = ball["wicket"].AsBool(false);
        // Runs sent with a wicket ball are ignored, as is a method sent with a scoring ball.
        if (wicket)
            balls.emplace_back(0, true, ball["method"].AsString());
        else
            balls.emplace_back(ball["runs"].AsInt(0), false, std::nullopt);
    }
    // 3. The totals as stated.
    return {std::move(balls), json["runs"].AsInt(0), json["wickets"].AsInt(0), json["team"].AsString()};
}

VcOutcome::VcOutcome(VcInnings first, VcInnings second, std::vector<std::string> teams,
                     std::optional<std::string> result, int32_t total, int32_t sixes,
                     std::optional<std::string> firstWicketMethod)
    : First(std::move(first)), Second(std::move(second)), Teams(std::move(teams)), Result(std::move(result)),
      Total(total), Sixes(sixes), FirstWicketMethod(std::move(firstWicketMethod))
{
}

VcOutcome VcOutcome::FromJson(const Net::JsonValue& json)
{
    // 1. Two innings or no match.
    if (json.IsNull()) return {};
    const Net::JsonValue innings = json["innings"];
    // Returns before names and result are read, so a match with one innings also loses its
    // verdict. Innings after the second are ignored.
    if (!innings.IsArray() || innings.Count() < 2) return {};
    // 2. The sides' names.
    std::vector<std::string> teams;
    // An unreadable name is stored as "" instead of being skipped; skipping it would move team b's
    // name into team a's place.
    for (const Net::JsonValue& team : json["teams"])
        teams.push_back(team.AsString().value_or(std::string()));
    // 3. The innings and the match's figures.
    return {VcInnings::FromJson(innings[0]),
            VcInnings::FromJson(innings[1]),
            std::move(teams),
            json["result"].AsString(),
            Sent(json, "total") ? json["total"].AsInt(0) : kUnknown,
            Sent(json, "sixes") ? json["sixes"].AsInt(0) : kUnknown,
            json["firstWicketMethod"].AsString()};
}

std::string VcOutcome::TeamName(int32_t side) const
{
    // Must come before the cast: -1 would turn into a huge index, and the last fallback indexes
    // the card's names without a check of its own.
    if (side < 0 || side > 1) return {};
    // 1. The outcome's own list of names.
    const auto index = static_cast<std::size_t>(side);
    if (index < Teams.size() && !Teams[index].empty()) return Teams[index];
    // 2. The innings' team.
    const std::optional<std::string>& team = side == 0 ? First.Team : Second.Team;
    if (team && !team->empty()) return *team;
    // 3. The card's.
    return std::string(VcBoard::Teams[index]);
}

std::string VcOutcome::ShortTeam(int32_t side) const
{
    const std::string name = TeamName(side);
    const std::size_t space = name.find(' ');
    // The space > 0 test keeps a name that begins with a space from being cut down to nothing.
    // "Sher XI" has its space at 4 and gives "SHER".
    return SportText::Upper(space != std::string::npos && space > 0 ? name.substr(0, space) : name);
}

std::string VcOutcome::Scoreline() const
{
    if (!IsPresent()) return {};
    return std::to_string(First.Runs) + " - " + std::to_string(Second.Runs);
}

std::string VcOutcome::HistoryLabel() const
{
    if (!IsPresent()) return {};
    // TIE is the starting value, so a missing or unknown result is labelled as a tie here, while
    // Verdict returns "" for it.
    std::string winner(kTie);
    if (Result == "a") winner = ShortTeam(0);
    if (Result == "b") winner = ShortTeam(1);
    return Scoreline() + std::string(VcBoard::kTwoSpaces) + winner;
}

std::string VcOutcome::MarketResume() const
{
    if (!IsPresent()) return {};
    const std::string method = FirstWicketMethod && !FirstWicketMethod->empty()
                                   ? SportText::Upper(VcBoard::MethodLabel(*FirstWicketMethod))
                                   : std::string(kDash);
    return "TOTAL " + CountOrDash(Total) + std::string(kResumeGap) + "SIXES " + CountOrDash(Sixes) +
           std::string(kResumeGap) + "1ST WKT " + method;
}

std::string VcOutcome::Verdict() const
{
    // Rests on Result alone, without IsPresent. An optional without a value equals none of these
    // strings, so it falls through to the empty text.
    if (Result == "a") return SportText::Upper(TeamName(0)) + " WIN";
    if (Result == "b") return SportText::Upper(TeamName(1)) + " WIN";
    if (Result == "tie") return std::string(kTie);
    return {};
}

} // namespace Casino::Games::VirtualCricket
