#pragma once

#include <optional>
#include <string>
#include <vector>

namespace Casino::Models {
struct InstantBetState;
}
namespace Casino::Net {
class JsonValue;
}

namespace Casino::Games::Jackpot3Patti {

// One bought hand, flat: the cards, the category the server named, the return and the fairness
// facts of the draw. A failure has only Error (and maybe Message); every other field is zero.
struct J3PResult
{
    std::string BetId;
    std::vector<std::optional<std::string>> Cards;
    std::optional<std::string> Category;
    std::optional<std::string> PayoutKey;
    bool Won = false;
    // The server voided the hand and returned its stake: neither a win nor a loss.
    bool Void = false;
    std::string Multiplier;
    std::string Payout;
    std::string Balance;
    std::optional<std::string> SeedHash;
    std::optional<std::string> ClientSeed;
    std::optional<std::string> Nonce;
    std::optional<std::string> Algo;
    std::string Error;
    std::optional<std::string> Message;

    [[nodiscard]] bool Failed() const { return !Error.empty(); }

    // The result of an instant bet state; `fairness` is the reply's top-level "fairness" member.
    [[nodiscard]] static J3PResult From(const Models::InstantBetState& state, const Net::JsonValue& fairness);
    // One text per element of a "cards" array (a string, number or bool as text, else none);
    // empty for anything that is not an array.
    [[nodiscard]] static std::vector<std::optional<std::string>> CardsOf(const Net::JsonValue& cards);
};

// One recent win of this game by any player, as the wins feed gives it.
struct J3PSocialWin
{
    std::string Name;
    std::string Payout;
    std::string Currency;
};

} // namespace Casino::Games::Jackpot3Patti
