#pragma once

#include "Json/JsonValue.h"
#include "Models/FeedWinEvent.h"
#include "Models/InstantStatus.h"
#include "Models/Money.h"
#include "Models/Multiplier.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Casino::Client::Framework {
class IDemoView;
}

namespace Casino::Games::Ladder {

// How the ladder clients read what the server sends them into their flat records: bet id texts,
// the bet states, amounts and multipliers as wire text, the view's arrays, the bet a refusal
// names and the feed's wins of one game. Stateless; lenient as JsonValue reads.
class LadderReads
{
public:
    LadderReads() = delete;

    // The id of a bet id text: a 64-bit integer with surrounding white space and one leading sign
    // allowed, taken only above 0 (" 12 " is 12; "0", "-4" and "x7" are none).
    [[nodiscard]] static std::optional<int64_t> TryId(std::string_view text);

    // A game's bet state (Idle 0, Open 1, SettledWin 2, SettledLoss 3, Void 4) from the status:
    // Open, Won, Lost and Void keep their number, anything else is Idle.
    template <typename TState> [[nodiscard]] static TState MapState(Models::InstantStatus status)
    {
        const auto value = static_cast<int32_t>(status);
        return value >= kFirstKept && value <= kLastKept ? static_cast<TState>(value)
                                                         : static_cast<TState>(0);
    }

    // The wire text of a multiplier or amount, or the fallback when there is none.
    [[nodiscard]] static std::string Wire(const std::optional<Models::Multiplier>& multiplier,
                                          std::string_view fallback = {});
    [[nodiscard]] static std::string Wire(const std::optional<Models::Money>& amount,
                                          std::string_view fallback = {});

    // One int per element of an array (the fallback for one that does not read); an empty list
    // for anything that is not an array.
    [[nodiscard]] static std::vector<int32_t> Ints(const Net::JsonValue& array, int32_t fallback);
    // One bool per element of an array, read as JsonValue::AsBool (false when it does not read);
    // none for anything that is not an array.
    [[nodiscard]] static std::optional<std::vector<bool>> Bools(const Net::JsonValue& array);
    // A member that may be JSON null: the fallback for null or missing, else its int (the
    // fallback when it does not read).
    [[nodiscard]] static int32_t IntOrNull(const Net::JsonValue& member, int32_t fallback);

    // The open bet a refusal's details name: their "betId" when it reads as a number above 0;
    // else, with a demo view, the handle the view gives the "betId" text (a demo bet id); 0 when
    // the details name nothing (no details at all, or none of the above).
    [[nodiscard]] static int64_t NamedBet(const Net::JsonValue& details, Client::Framework::IDemoView* demo);

    // The feed's wins of one game (ordinal slug), in feed order.
    [[nodiscard]] static std::vector<Models::FeedWinEvent>
    WinsOf(const std::vector<Models::FeedWinEvent>& feed, std::string_view slug);

private:
    static constexpr int32_t kFirstKept = static_cast<int32_t>(Models::InstantStatus::Open);
    static constexpr int32_t kLastKept = static_cast<int32_t>(Models::InstantStatus::Void);
};

} // namespace Casino::Games::Ladder
