#pragma once

#include "Games/Rummy/RummyCard.h"
#include "Games/Rummy/RummyEnums.h"
#include "Models/TableState.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Casino::Games::Rummy {

// The Rummy screen's own texts, kept apart from the screen so each can be checked as a table.
// Amounts come in already formatted (credits in demo play, money otherwise): the screen owns the
// currency, these only the words around it.
class RummyTexts
{
public:
    // Points of a show that does not stand, quoted in the declare warning.
    static constexpr int32_t WrongDeclarationPoints = 80;

    // The server's message when it sent one, else this screen's text for the code.
    [[nodiscard]] static std::string Describe(std::string_view code, std::string_view message);
    // A refusal after which the screen re-reads the table: its picture of the turn was stale.
    [[nodiscard]] static bool ResyncsAfter(std::string_view code) noexcept;

    // Shown while the declare button waits for its confirmation.
    [[nodiscard]] static std::string DeclareWarning(int32_t wrongShowPoints = WrongDeclarationPoints);

    // 12345 ms read "12.3s" (tenths, halves away from zero).
    [[nodiscard]] static std::string Seconds(int64_t ms);
    // The waiting panel's clock: "—" once under 1 ms.
    [[nodiscard]] static std::string HoldClock(int64_t ms);
    // Basis points as a percentage with up to two decimals: 500 "5%", 250 "2.5%", 1234 "12.34%".
    [[nodiscard]] static std::string Percent(int32_t bps);

    // "10.00 CREDITS BUY-IN · 10% RAKE · 2 SEATS".
    [[nodiscard]] static std::string StripTag(std::string_view buyIn, int32_t rakeBps, int32_t seats);
    [[nodiscard]] static std::string StripSeated(int32_t seated);
    [[nodiscard]] static std::string_view JoinLabel(bool busy, bool levelClosed, bool guest, bool demo);
    [[nodiscard]] static std::string_view LobbyNote(bool demo);
    [[nodiscard]] static std::string_view ConnectionLine(bool connected, bool atTable);
    // Trimmed, and a full stop added unless it already ends in ".", "!" or "?"; empty stays empty.
    [[nodiscard]] static std::string Terminate(std::string_view text);
    // Empty without a reason.
    [[nodiscard]] static std::string DemoRefusalNote(std::string_view reason);

    [[nodiscard]] static std::string_view WaitingTitle(Models::TableState state);
    [[nodiscard]] static std::string WaitingNote(Models::TableState state, int32_t occupied, int32_t seats,
                                                 int32_t bots);
    // "aces wild" for a joker cut, "Qs wild" for a queen, "—" without a cut card.
    [[nodiscard]] static std::string WildNote(const RummyCard& cut, bool hasBoard);
    [[nodiscard]] static std::string ClosedCount(std::optional<int32_t> left);
    [[nodiscard]] static std::string OpenCount(std::optional<int32_t> thrown);
    [[nodiscard]] static std::string TurnWho(bool mine, std::string_view name);

    // "the table" below 0, "You" for the own seat, the seat list's name when it has one, else
    // "Seat n".
    [[nodiscard]] static std::string NameOf(int32_t seat, int32_t mySeat,
                                            const std::vector<std::optional<std::string>>& names);

    [[nodiscard]] static std::string_view EndReason(std::string_view reason);
    // The dock's line while no move is the player's: the turn to come, a hand the player is out
    // of, or a hand that is over.
    [[nodiscard]] static std::string_view DockIdle(bool handOver, bool outOfHand);
    // The reason's text and the winners' sentence, with the buy-in sentence for a lost hand.
    [[nodiscard]] static std::string DescribeEnd(std::string_view reason,
                                                 const std::vector<std::string>& winners, bool won);
    // The rail row's "who took it".
    [[nodiscard]] static std::string WhoTook(const std::vector<std::string>& winners);
    [[nodiscard]] static std::string RailNote(size_t hands);

    [[nodiscard]] static std::string_view KindClass(RummyMeldKind kind);
    [[nodiscard]] static std::string HandPoints(std::optional<int32_t> points);
    [[nodiscard]] static std::string_view HandHint(bool hasView, RummyPhase phase, bool canDeclare);
    [[nodiscard]] static std::string OpenSub(const RummyCard& openTop);
    [[nodiscard]] static std::string_view DiscardSub(bool chosen);
    [[nodiscard]] static std::string_view DeclareSub(bool hasSelf, bool canDeclare, bool chosen);
};

} // namespace Casino::Games::Rummy
