#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace Casino::Games::VirtualFootball {

// The football screen's own words: phases, the scoreboard's and the match's lines, the bet
// checks' texts, the error line's text for each refused bet, and the lines built from counts.
// Pure; numbers are written invariantly.
class VfTexts
{
public:
    static constexpr std::string_view kNoTransportWarning =
        "virtual_football: no live transport \u2014 AppRoot has not built the session yet.";

    static constexpr std::string_view kPhaseIdle = "CONNECTING";
    static constexpr std::string_view kPhaseOpen = "BETTING";
    static constexpr std::string_view kPhaseLocked = "IN PLAY";
    static constexpr std::string_view kPhaseDrawn = "RESULT";
    static constexpr std::string_view kPhaseSettled = "NEXT MATCH";

    static constexpr std::string_view kNoFigure = "\u2014";
    static constexpr std::string_view kNextMatch = "NEXT MATCH";
    static constexpr std::string_view kKickOffSoon = "KICK-OFF SOON";
    static constexpr std::string_view kSealedOpen = "Result sealed the moment betting closes.";
    static constexpr std::string_view kMatchRunning = "MATCH RUNNING";
    static constexpr std::string_view kSealedLocked = "Result sealed. The reel replays it at the whistle.";
    static constexpr std::string_view kSealedReplay = "Replaying a match already played.";
    static constexpr std::string_view kHighlights = "HIGHLIGHTS";
    static constexpr std::string_view kGoal = "GOAL";

    static constexpr std::string_view kClosed = "Betting is closed on this match.";
    static constexpr std::string_view kNotConnected = "Not connected. Reopen the game to bet.";
    static constexpr std::string_view kNotEnough = "Not enough balance for this bet.";
    static constexpr std::string_view kNoBets = "No bets \u00b7 tap a price above";
    static constexpr std::string_view kNoRoomBets = "No bets on this match yet.";

    // "MATCH 12"; "NEXT MATCH" for no round (below 1).
    [[nodiscard]] static std::string Fixture(int64_t roundId);
    // "SHAAN FC GOALS FIRST  ·  JAZBA FC SECOND", the board's sides upper-cased.
    [[nodiscard]] static std::string AxisTitle();
    // "The smallest bet on this coupon is " + amount + ".".
    [[nodiscard]] static std::string Smallest(std::string_view amount);
    // "This coupon takes at most " + amount + " a bet.".
    [[nodiscard]] static std::string AtMost(std::string_view amount);
    // "On this match  " (two blanks) + amount.
    [[nodiscard]] static std::string BetLine(std::string_view amount);
    // "No bets on this match yet." below 1; else n + " bets on this match.", 1 included.
    [[nodiscard]] static std::string Proof(int32_t bets);
    // "67'".
    [[nodiscard]] static std::string GoalMinute(int32_t minute);
    // A side's short mark: the trimmed name's first three characters upper-cased (all of it when
    // shorter); empty for an empty name.
    [[nodiscard]] static std::string ShortClub(std::string_view name);
    // "GOALS/MATCH " + the mean goals a match, one decimal rounded half away from zero; empty for
    // no match.
    [[nodiscard]] static std::string ReadGoals(int32_t goals, int32_t matches);
    // "BTTS 2/3"; empty for no match.
    [[nodiscard]] static std::string ReadBtts(int32_t both, int32_t matches);
    // "DRAWS 2/3"; empty for no match.
    [[nodiscard]] static std::string ReadDraws(int32_t draws, int32_t matches);
    // The error line's text for a refused bet's code (the whole code, exactly); the server's
    // message is never shown.
    [[nodiscard]] static std::string Describe(std::string_view code);
};

} // namespace Casino::Games::VirtualFootball
