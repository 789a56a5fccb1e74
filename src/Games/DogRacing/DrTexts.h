#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace Casino::Games::DogRacing {

// The greyhound screen's own words: phases, captions, the bet checks' texts, the error line's
// text for each refused bet, and the lines built from counts. Pure.
class DrTexts
{
public:
    static constexpr std::string_view kNoTransportWarning =
        "dog_racing: no live transport \u2014 AppRoot has not built the session yet.";

    static constexpr std::string_view kPhaseIdle = "CONNECTING";
    static constexpr std::string_view kPhaseOpen = "BETTING";
    static constexpr std::string_view kPhaseLocked = "RACING";
    static constexpr std::string_view kPhaseDrawn = "RESULT";
    static constexpr std::string_view kPhaseSettled = "NEXT RACE";
    static constexpr std::string_view kPhaseLinkDown = "LINK DOWN";

    static constexpr std::string_view kCaptionTraps = "AT THE TRAPS";
    static constexpr std::string_view kCaptionRunning = "RESULT SEALED \u00B7 RUNNING";
    static constexpr std::string_view kCaptionRunHome = "THE RUN HOME";
    static constexpr std::string_view kCaptionPhoto = "PHOTO FINISH";
    static constexpr std::string_view kCaptionResult = "RESULT";
    static constexpr std::string_view kPhotoSuffix = "  \u00B7  PHOTO FINISH";

    static constexpr std::string_view kProofHeading = "BETS THIS RACE";
    static constexpr std::string_view kProofEmpty = "No bets on this race yet.";
    static constexpr std::string_view kSomeone = "someone";
    static constexpr std::string_view kTrendsEmpty = "Winners land here as races settle.";

    static constexpr std::string_view kLineWin =
        "FINISHES FIRST  \u00B7  one tap backs the dog. The figure is its published chance.";
    static constexpr std::string_view kLinePlace =
        "FINISHES FIRST OR SECOND  \u00B7  one tap backs the dog. Two of the six place.";
    static constexpr std::string_view kLineForecast =
        "FIRST AND SECOND, IN ORDER  \u00B7  tap the winner, then the runner-up.";
    static constexpr std::string_view kLineForecastSecond =
        "Now tap the dog to finish SECOND. That tap places the bet.";

    static constexpr std::string_view kClosed = "Betting is closed on this race.";
    static constexpr std::string_view kNotConnected = "Not connected. Reopen the game to bet.";
    static constexpr std::string_view kNotEnough = "Not enough balance for this bet.";
    static constexpr std::string_view kNoBets = "No bets on this race";
    static constexpr std::string_view kSlipHide = "HIDE";
    static constexpr std::string_view kSlip = "SLIP";

    // "RACE 12"; empty for no race (below 1).
    [[nodiscard]] static std::string SealedRound(int64_t roundId);
    // "COMMIT " and the first 8 characters of the hash; empty for an empty hash.
    [[nodiscard]] static std::string SealedCommit(std::string_view seedHash);
    // The first 8 characters, the whole text when shorter.
    [[nodiscard]] static std::string Short(std::string_view text);
    // "BETS THIS RACE" below 1, else "n BETS THIS RACE".
    [[nodiscard]] static std::string ProofCount(int32_t count);
    // "BY " and the margin's words upper-cased, with the photo suffix for a photo margin.
    [[nodiscard]] static std::string MarginLine(std::string_view code);
    // The winner's name upper-cased and " WINS"; "RESULT" for none.
    [[nodiscard]] static std::string Verdict(std::string_view winnerName);
    // The trend note over winners newest first: the leader (the first trap to reach the best
    // count in that walk), its count, "/", the entries and " this session"; the empty note for none.
    [[nodiscard]] static std::string CountLine(const std::vector<int32_t>& winnersNewestFirst);
    [[nodiscard]] static std::string Smallest(std::string_view amount);
    [[nodiscard]] static std::string AtMost(std::string_view amount);
    [[nodiscard]] static std::string BetLine(std::string_view amount);
    // "HIDE" while open; else "SLIP", and " n" with n rows.
    [[nodiscard]] static std::string SlipToggle(bool open, std::size_t rows);
    // The error line's text for a refused bet's code; the server's message is never shown.
    [[nodiscard]] static std::string Describe(std::string_view code);
    // The invariant upper case of ASCII letters; other bytes as they are.
    [[nodiscard]] static std::string Upper(std::string_view text);
};

} // namespace Casino::Games::DogRacing
