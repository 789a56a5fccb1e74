#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Casino::Models {
struct BetHistoryEntry;
struct InstantBetState;
} // namespace Casino::Models

namespace Casino::Net {
class JsonValue;
}

namespace Casino::Games::PaiGow {

// A server view carries only Idle, Setting or Settled; Dealing and Settling are the screen's
// own while its request is out.
enum class PgState : int32_t
{
    Idle = 0,
    Dealing = 1,
    Setting = 2,
    Settling = 3,
    Settled = 4,
};

// Card codes as sent, never parsed here; an element that is no text is none.
using PgCards = std::vector<std::optional<std::string>>;

// One arrangement of seven cards into a five-card back hand and a two-card front hand. The empty
// setting has no hands, no categories, no tiebreaks and rule 0.
struct PgSetting
{
    std::optional<PgCards> Back;
    std::optional<PgCards> Front;
    std::optional<std::string> BackCategory;
    std::optional<std::string> FrontCategory;
    std::optional<std::vector<int32_t>> BackTiebreak;
    std::optional<std::vector<int32_t>> FrontTiebreak;
    // 0 when no house-way rule produced the setting.
    int32_t HouseWayRule = 0;

    // Both hands present, either possibly empty.
    [[nodiscard]] bool HasCards() const noexcept { return Back.has_value() && Front.has_value(); }

    // None, JSON null or a missing member gives the empty setting.
    [[nodiscard]] static PgSetting From(const Net::JsonValue& json);
};

// The client's whole answer to one operation. A failure carries only Error, Message and, for
// the operations on a bet, BetId.
struct PgView
{
    std::string BetId;
    std::optional<std::string> Phase;
    // Never none: empty when the view has no cards.
    PgCards Player;
    PgSetting PlayerSetting;
    PgSetting HouseWaySuggestion;
    bool AutoSet = false;
    std::optional<PgCards> Dealer;
    PgSetting DealerSetting;
    // "player", "dealer" or none.
    std::optional<std::string> BackWinner;
    std::optional<std::string> FrontWinner;
    // "player_wins", "push", or another text for the dealer's win.
    std::optional<std::string> Result;
    std::optional<std::string> PayoutKey;
    std::optional<std::string> Multiplier;
    std::optional<std::string> Payout;
    std::string Balance;
    std::string Stake;
    PgState State = PgState::Idle;
    // The server voided the hand and returned its stake: neither a win nor a loss.
    bool Voided = false;
    std::string Error;
    std::optional<std::string> Message;

    [[nodiscard]] bool Failed() const noexcept { return !Error.empty(); }

    [[nodiscard]] static PgView From(const Models::InstantBetState& state);
    // One text per element (a string, a number's lexeme, "true" or "false"; none otherwise);
    // none for a missing value, JSON null or a non-array.
    [[nodiscard]] static std::optional<PgCards> ReadTexts(const Net::JsonValue& json);
};

// One finished hand of the history.
struct PgHistoryRow
{
    std::string Result;
    std::string Payout;
    std::string Stake;

    // None for a hand still open or without a result; a void hand is none too, since it is
    // neither a win nor a loss.
    [[nodiscard]] static std::optional<PgHistoryRow> From(const Models::BetHistoryEntry& entry);
};

class PgCategories
{
public:
    PgCategories() = delete;

    // The label of a category wire name; an unknown name in upper case, none or empty as "".
    [[nodiscard]] static std::string LabelOf(std::optional<std::string_view> name);
};

} // namespace Casino::Games::PaiGow
