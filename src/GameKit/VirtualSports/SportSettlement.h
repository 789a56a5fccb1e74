#pragma once

#include "Json/JsonValue.h"
#include "Platform/Core/Decimal.h"

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Casino::Client::Feel {
class CelebrationLadder;
class GameFeedback;
} // namespace Casino::Client::Feel

namespace Casino::Client::Framework {
class IDemoView;
} // namespace Casino::Client::Framework

namespace Casino::Games::RoundCards {
class ResultBanner;
} // namespace Casino::Games::RoundCards

namespace Casino::Games::VirtualSports {

// One settled bet of a match as a sport's screen read it: the board key of its selection (none
// when the sport cannot name one; it still counts in the sums) and its money.
struct SportSettledRow
{
    std::optional<std::string> Key;
    Platform::Decimal Stake;
    Platform::Decimal Payout;
    Platform::Decimal Multiplier;

    // From the server's decimal texts, each 0 when missing, empty or unreadable.
    [[nodiscard]] static SportSettledRow FromTexts(std::optional<std::string> key,
                                                   std::optional<std::string_view> stake,
                                                   std::optional<std::string_view> payout,
                                                   std::optional<std::string_view> multiplier);
};

// A match's settled bets together: what was staked, what came back, the best multiplier (from 0).
struct SportSettledSum
{
    Platform::Decimal Staked;
    Platform::Decimal Paid;
    Platform::Decimal Best;

    // Paid back exactly the stakes is no win (a refund reads LOST).
    [[nodiscard]] bool IsWin() const { return Paid > Staked; }
};

// Where a sport's result is shown. Ladder and Demo may be null.
struct SportResultShow
{
    RoundCards::ResultBanner& Banner;
    Client::Feel::CelebrationLadder* Ladder = nullptr;
    Client::Feel::GameFeedback& Feel;
    Client::Framework::IDemoView* Demo = nullptr;
};

// How the three sports present a personal settlement. Each gives its own key reader and its own
// per-bet marks (its cells, kabaddi's slip rows, cricket's settled map); the sums, the banner and
// the celebration are the same for all three.
class SportSettlement
{
public:
    SportSettlement() = delete;

    // Called once per keyed row, in list order.
    using KeyedRowHandler = std::function<void(const SportSettledRow&)>;
    // A sport's board key of a selection JSON, or none.
    using KeyReader = std::function<std::optional<std::string>(const Net::JsonValue&)>;

    [[nodiscard]] static SportSettledSum Of(const std::vector<SportSettledRow>& rows);

    // With no rows: nothing at all (the sport renders only its bet line) and false. Otherwise every
    // keyed row goes to onKeyed; then a win (paid above staked) shows "WON" and the paid total,
    // fires the ladder at the best multiplier's heat tier on the banner's root, plays the tier's
    // win vibration and sounds once more and notes the win to the demo view (best, paid); anything
    // else, a refund included, shows "LOST" and the staked total. True once the banner is shown.
    static bool Present(const std::vector<SportSettledRow>& rows, const KeyedRowHandler& onKeyed,
                        const SportResultShow& show);

    // A settled bet's selection text as a board key: none for an empty or unparsable text, and
    // whatever keyOf answers otherwise (none too when it fails).
    [[nodiscard]] static std::optional<std::string> KeyOfText(std::string_view selection,
                                                              const KeyReader& keyOf);
};

} // namespace Casino::Games::VirtualSports
