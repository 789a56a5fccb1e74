#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace Casino::Games::HorseRacing {

// The horse screen's own words: phases, captions, the builder, the bet checks and the refusal of a
// failed bet. Amounts arrive already written (the screen's context writes them). Pure.
struct HrTexts
{
    static constexpr std::string_view kMarginIntro =
        "The finishing order is drawn the moment betting closes. The same eight run every race.";
    static constexpr std::string_view kMarginLocked =
        "Drawn when betting closed. Nothing from here can change it.";
    static constexpr std::string_view kCaptionGate = "AT THE GATE";
    static constexpr std::string_view kCaptionRunning = "RESULT SEALED \u00B7 RUNNING";
    static constexpr std::string_view kCaptionFinish = "THE FINISH";
    static constexpr std::string_view kCaptionResult = "RESULT";

    static constexpr std::string_view kPhaseOpen = "BETTING";
    static constexpr std::string_view kPhaseLocked = "NO MORE BETS";
    static constexpr std::string_view kPhaseDrawn = "RESULT";
    static constexpr std::string_view kPhaseWaiting = "NEXT RACE";
    // While the realtime link is down nothing from the course arrives and no bet is offered.
    static constexpr std::string_view kPhaseLinkDown = "LINK DOWN";
    static constexpr std::string_view kMarginLinkDown =
        "Lost the link to the course. Bets placed stand; the race comes back with the link.";

    static constexpr std::string_view kNoTransportWarning =
        "horse_racing: no live transport \u2014 AppRoot has not built the session yet.";
    static constexpr std::string_view kNotConnected = "Not connected. Reopen the game to bet.";
    static constexpr std::string_view kClosed = "Betting is closed on this race.";
    static constexpr std::string_view kNotEnough = "Not enough balance for this bet.";
    static constexpr std::string_view kEachWayNotEnough =
        "An each-way bet is two bets. Not enough balance for both.";

    static constexpr std::string_view kNoBets = "No bets on this race";
    static constexpr std::string_view kNoRacesWatched = "No races watched yet";
    static constexpr std::string_view kBuilderStart =
        "Tap the runner to finish FIRST, then the one to finish SECOND \u2014 the second tap places the bet.";

    // "<WINNER> WINS", or "RESULT" for no name.
    [[nodiscard]] static std::string WinnerCaption(std::string_view winnerName);
    // "By <words>.".
    [[nodiscard]] static std::string MarginLine(std::string_view words);
    // "<first> from <second>, by <words>.".
    [[nodiscard]] static std::string PhotoLine(std::string_view first, std::string_view second,
                                               std::string_view words);
    // "" below one bet, "1 bet", else "<n> bets".
    [[nodiscard]] static std::string Social(long long count);
    // "<name> <count> of <seen>".
    [[nodiscard]] static std::string Tally(std::string_view name, std::size_t count, std::size_t seen);

    // The forecast builder's line as the picks stand (names already looked up, "?" off the card).
    [[nodiscard]] static std::string BuilderFirst(std::string_view first);
    [[nodiscard]] static std::string BuilderBoth(std::string_view first, std::string_view second);
    // "2 bets  ·  S Win + S Place  ·  2S total.".
    [[nodiscard]] static std::string BuilderEachWay(std::string_view stake, std::string_view total);

    // "On this race  <amount>".
    [[nodiscard]] static std::string BetLine(std::string_view amount);
    // "The smallest bet on this card is <amount>." and "This card takes at most <amount> a bet.".
    [[nodiscard]] static std::string Smallest(std::string_view amount);
    [[nodiscard]] static std::string AtMost(std::string_view amount);

    // The text a failed bet shows for its error code and the server's message (codes compared
    // exactly; the message shows only for the codes that carry the server's own words).
    [[nodiscard]] static std::string Describe(std::string_view code, std::string_view message);
};

} // namespace Casino::Games::HorseRacing
