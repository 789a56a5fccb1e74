#pragma once

#include "Feel/Motion/MultiplierHeat.h"
#include "Games/Rummy/RummyRecords.h"
#include "Models/Money.h"
#include "Models/TableResult.h"
#include "Models/TableState.h"

#include <cstdint>
#include <deque>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

namespace Casino::Games::Rummy {

// Which of the screen's panels show for the held table (none: the lobby).
struct RummyPanels
{
    bool Lobby = false;
    bool Waiting = false;
    bool Table = false;
    bool DockGone = false;

    // An Unknown state hides all three: the screen cannot tell which one fits.
    [[nodiscard]] static RummyPanels For(std::optional<Models::TableState> heldState);
    friend bool operator==(const RummyPanels&, const RummyPanels&) = default;
};

// What the controls allow in the own phase; the server judges every move, this only refuses
// what is plainly pointless.
struct RummyControls
{
    bool DrawRow = false;
    bool DiscardRow = false;
    bool DrawClosed = false;
    bool DrawOpen = false;
    bool Drop = false;
    bool Discard = false;
    bool Declare = false;

    // hasView: a personal view with its own seat; hasOpenTop: the board shows an open card.
    [[nodiscard]] static RummyControls For(bool hasView, RummyPhase phase, bool busy, bool hasOpenTop,
                                           bool chosen, bool canDeclare);
};

// A tap on a hand card: the new choice, or the error shown instead.
struct RummySelection
{
    int32_t Selected = -1;
    std::string Error;

    [[nodiscard]] static RummySelection Tap(bool hasView, RummyPhase phase, int32_t selected, int32_t cardId,
                                            bool blocked);
};

// The declare button's two taps: the first arms it and shows the warning, the second sends.
// Any other action, a card choice, a failure or the lobby disarms it.
class RummyDeclareArm
{
public:
    enum class Step
    {
        // Outside the discard phase, with no client or with a request in flight.
        Ignored,
        // No card chosen: the screen shows Error().
        Refused,
        Armed,
        Confirmed,
    };

    [[nodiscard]] Step Press(bool allowed, RummyPhase phase, bool chosen);
    void Disarm() noexcept { _armed = false; }
    [[nodiscard]] bool IsArmed() const noexcept { return _armed; }
    [[nodiscard]] static std::string_view Error() noexcept
    {
        return "Pick the card you want to throw, then declare.";
    }

private:
    bool _armed = false;
};

// One drawn group of the hand.
struct RummyHandGroup
{
    std::string Label;
    std::string Class;
    std::string Trailing;
    std::vector<RummyCard> Cards;
};

// The hand in the server's arrangement: its melds, the "NOT MELDED" deadwood, then any card of
// the hand neither names under "YOUR HAND" (all of them without an arrangement).
[[nodiscard]] std::vector<RummyHandGroup> GroupHand(const RummySelf& self);

// The landing of newly seen cards: each new id lands after n x step ms, n counting from 1 in
// display order. When the hand shrinks the seen ids become exactly the drawn ones.
class RummyDealing
{
public:
    struct Landing
    {
        int32_t CardId = -1;
        int64_t DelayMs = 0;
    };

    // stepMs: none without motion timings (ids are only remembered).
    [[nodiscard]] std::vector<Landing> Draw(const std::vector<int32_t>& shownIds,
                                            std::optional<int64_t> stepMs);
    void Clear() noexcept { _seen.clear(); }
    [[nodiscard]] size_t SeenCount() const noexcept { return _seen.size(); }

private:
    std::unordered_set<int32_t> _seen;
};

// The remaining fraction of a clock: now over at receipt (at least 1 ms), within 0..1.
[[nodiscard]] double ClockFraction(int64_t remainingMs, int64_t remainingAtReceiptMs) noexcept;
// The turn clock warns at a fifth of its time or less.
[[nodiscard]] constexpr bool IsClosing(double fraction) noexcept
{
    return fraction >= 0 && fraction <= 0.2;
}

// What a finished hand meant for the player, read from the table's result.
struct RummyOutcome
{
    bool Won = false;
    // The own seat's entry of the payouts; zero when unseated or outside them.
    Models::Money Payout = Models::Money::Zero;
    // Payout over buy-in, only for a paid win on a priced table (the celebration's input).
    std::optional<Platform::Decimal> Multiplier;
    // "reason" of the detail when it is a string, else the result's own reason.
    std::string Reason;
    // The own seat's score from the detail's "scores" (0 when unreadable); none without one.
    std::optional<int32_t> Points;

    [[nodiscard]] static RummyOutcome Of(const Models::TableResult& result, int32_t mySeat,
                                         const Models::Money& buyIn);
    // "1.90"; empty without a multiplier.
    [[nodiscard]] std::string MultiplierText() const;
    [[nodiscard]] Client::Feel::HeatTier Tier() const;
};

// One past hand on the rail.
struct RummyHandRow
{
    bool Won = false;
    std::string Who;
    std::string Points;
    std::string Amount;
};

// The player's past hands, oldest first, the twelve newest kept.
class RummyHandHistory
{
public:
    static constexpr size_t Kept = 12;
    static constexpr size_t RailDepth = 4;

    void Record(RummyHandRow row);
    [[nodiscard]] size_t Count() const noexcept { return _rows.size(); }
    // Newest first, at most RailDepth.
    [[nodiscard]] std::vector<RummyHandRow> Rail() const;

private:
    std::deque<RummyHandRow> _rows;
};

} // namespace Casino::Games::Rummy
