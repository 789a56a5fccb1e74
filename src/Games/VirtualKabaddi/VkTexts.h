#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace Casino::Games::VirtualKabaddi {

// The kabaddi screen's own words: phases, the scoreboard's lines, the call to action, the bet
// checks' texts, the error line's text for each refused bet, and the lines built from counts.
// Pure; numbers are written invariantly.
class VkTexts
{
public:
    static constexpr std::string_view kNoTransportWarning =
        "virtual_kabaddi: no live transport \u2014 AppRoot has not built the session yet.";

    static constexpr std::string_view kPhaseIdle = "CONNECTING";
    static constexpr std::string_view kPhaseOpen = "BETTING";
    static constexpr std::string_view kPhaseLocked = "IN PLAY";
    static constexpr std::string_view kPhaseDrawn = "RESULT";
    static constexpr std::string_view kPhaseSettled = "NEXT DUEL";

    static constexpr std::string_view kRuleLine =
        "First to 10 points; a tie is impossible. Angaar raids first. "
        "Duels run 4 to 19 raids, and average 11.6.";
    static constexpr std::string_view kLive = "LIVE";
    static constexpr std::string_view kVerdictNext = "NEXT";
    static constexpr std::string_view kVerdictSealed = "SEALED";
    static constexpr std::string_view kVerdictFinal = "FINAL";
    static constexpr std::string_view kSealedOpen = "The whole duel is drawn the moment betting closes.";
    static constexpr std::string_view kSealedLocked =
        "Result sealed when betting closed. Every raid replays in a moment.";
    static constexpr std::string_view kSealedReplay = "Replaying the duel that was already fought.";
    static constexpr std::string_view kStampRaider = "RAIDER SCORES";
    static constexpr std::string_view kStampDefence = "DEFENCE SCORES";
    static constexpr std::string_view kUnknownRaid = "?";
    static constexpr std::string_view kNoFigure = "\u2014";

    static constexpr std::string_view kCellMark = "YOUR PICK";
    static constexpr std::string_view kCtaPick = "TAP A PRICE TO PICK";
    static constexpr std::string_view kCtaClosed = "BETTING CLOSED";

    static constexpr std::string_view kClosed = "Betting is closed on this duel.";
    static constexpr std::string_view kNotConnected = "Not connected. Reopen the game to bet.";
    static constexpr std::string_view kNoDemoCredits = "Not enough demo credits for this bet.";
    static constexpr std::string_view kNotEnough = "Not enough balance for this bet.";
    static constexpr std::string_view kNoBets = "No bets on this duel yet";

    // "DUEL 12"; "LIVE" for no round (below 1).
    [[nodiscard]] static std::string LiveLabel(int64_t roundId);
    // "RAID 3".
    [[nodiscard]] static std::string RaidHeading(int32_t raid);
    // "11 RAIDS"; empty for none.
    [[nodiscard]] static std::string RaidCount(int32_t raids);
    // "+3".
    [[nodiscard]] static std::string StampPoints(int32_t points);
    // "BET " + stake + " ON " + the pick's label.
    [[nodiscard]] static std::string CtaLabel(std::string_view stake, std::string_view label);
    // "PAYS " + amount.
    [[nodiscard]] static std::string CtaPays(std::string_view amount);
    [[nodiscard]] static std::string Smallest(std::string_view amount);
    [[nodiscard]] static std::string AtMost(std::string_view amount);
    // "On this duel  " (two blanks) + amount.
    [[nodiscard]] static std::string BetLine(std::string_view amount);
    // Empty below 1; "1 bet on this duel"; "n bets on this duel".
    [[nodiscard]] static std::string Social(int32_t bets);
    // The mean raids a duel, one decimal rounded half away from zero, then " avg".
    [[nodiscard]] static std::string AverageRaids(int32_t raids, int32_t duels);
    // A recent duel's side mark: "B" when side b won, else "A".
    [[nodiscard]] static std::string HistorySide(std::string_view winner);
    // "1 / 3".
    [[nodiscard]] static std::string OutOf(int32_t count, int32_t of);
    // The streak's side upper-cased, then a blank and the run when it is above 1.
    [[nodiscard]] static std::string Streak(std::string_view team, int32_t run);
    // The error line's text for a refused bet's code (the whole code, exactly); the server's
    // message is never shown.
    [[nodiscard]] static std::string Describe(std::string_view code);
};

} // namespace Casino::Games::VirtualKabaddi
