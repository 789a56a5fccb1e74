#pragma once

#include "Feel/Haptics/HapticStrength.h"
#include "Feel/Sound/GameSound.h"
#include "Games/Ludo/LudoRecords.h"
#include "Models/Deadline.h"
#include "Models/SeatedLevel.h"
#include "Models/TableViews.h"

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The Ludo screen's own texts and the small decisions behind them, kept apart from the elements
// so that each can be checked on its own.
namespace Casino::Games::Ludo {

inline constexpr int64_t UrgentMs = 5000;

// The pips lit for each face 0 (blank) to 6, pips numbered 0 to 8 row by row over a 3 x 3 grid.
extern const std::array<std::vector<int32_t>, 7> DiceFaces;

// A die value drawn as a face: clamped to 0 ... 6.
[[nodiscard]] int32_t FaceOf(int32_t die);

struct LudoToast
{
    // "info", "win", "loss" or "pending".
    std::string Kind;
    std::string Title;
    std::string Body;
};

struct LudoHint
{
    std::string Text;
    // "", "is-warning" or "is-error".
    std::string Modifier;
};

// A sound with its volume and the haptics that go with it (None: no pulse).
struct LudoCue
{
    Client::Feel::GameSound Sound = Client::Feel::GameSound::Button;
    double Volume = 0;
    Client::Feel::HapticStrength Haptic = Client::Feel::HapticStrength::None;
};

// "HOME", "OUT" or "+" and the squares it goes.
[[nodiscard]] std::string PickCopy(const LudoMove& move);

// The action button's value under "ROLL": "", "1 six", "2 sixes".
[[nodiscard]] std::string SixesCopy(int32_t sixesInRow);
// The hint in the Roll phase ("is-warning" from two sixes in a row).
[[nodiscard]] LudoHint RollHint(int32_t sixesInRow);
// The hint in the Move phase for that many legal moves.
[[nodiscard]] LudoHint MoveHint(std::size_t moves);

// Whole seconds left, rounded up, then "s": 4001 ms reads "5s", 0 and below "0s".
[[nodiscard]] std::string ClockCopy(int64_t msLeft);
// The strip is urgent from UrgentMs left, that moment included.
[[nodiscard]] bool IsUrgent(int64_t msLeft);

// The hold-open hint for that many milliseconds left on the table's hold.
[[nodiscard]] std::string HoldCopy(int64_t msLeft);

// "house 2.5% of the pot".
[[nodiscard]] std::string RakeCopy(int32_t rakeBps);
// The lobby note for a level (none: the default note).
[[nodiscard]] std::string LobbyNote(const Models::SeatedLevel* level);
// A level's buy-in: the one seen on a live table when given, else the catalogue's; "—" without a
// level.
[[nodiscard]] std::string BuyInCopy(const Models::SeatedLevel* level,
                                    const std::optional<Models::Money>& seenBuyIn);

// What the screen knows of the seats while it tells a turn.
struct LudoSeatNames
{
    // "You" for the own seat, the display name, else "Seat n".
    std::function<std::string(int32_t)> SeatName;
    std::optional<int32_t> MySeat;
    int32_t TokensPerSeat = 4;
};

// What one entry of a turn log does on the screen.
struct LudoNarration
{
    // A face to draw, always fresh.
    std::optional<int32_t> Die;
    std::optional<LudoHint> Hint;
    std::optional<LudoToast> Toast;
    // Played at once; a landing move plays its cue after the normal motion duration instead.
    std::optional<LudoCue> Cue;
    bool MoveLanded = false;
};

[[nodiscard]] LudoNarration Narrate(const LudoLogEntry& entry, const LudoSeatNames& seats);

// What a refused action shows: a toast or a hint, never both.
struct LudoRefusal
{
    std::optional<LudoToast> Toast;
    std::optional<LudoHint> Hint;
};

[[nodiscard]] LudoRefusal RefusalFor(std::string_view code, std::string_view message);

// The settlement banner, and the row the hand history keeps (none: nothing recorded).
struct LudoResult
{
    // "won", "lost" or "push".
    std::string Verdict;
    std::string Title;
    std::string Detail;
    std::string Amount;
    // "0.00"; empty unless won.
    std::string Multiplier;
    // The hand history's row: true won, false lost, none not recorded.
    std::optional<bool> Recorded;
    // The turn strip then reads "HAND COMPLETE"; an abandoned table leaves it as it was.
    bool HandComplete = true;
};

// The settled hand as the screen sees it; amounts are already formatted.
struct LudoSettlementFacts
{
    bool Abandoned = false;
    bool Seated = false;
    bool Won = false;
    bool AnyWinner = false;
    std::string FirstWinnerName;
    std::string Pot;
    std::string Rake;
    std::string Payout;
    std::string BuyIn;
    Models::Money PayoutAmount;
    Models::Money BuyInAmount;
};

[[nodiscard]] LudoResult ResultFor(const LudoSettlementFacts& facts);
// Payout over buy-in in "0.00"; 1 for a zero buy-in.
[[nodiscard]] std::string MultiplierCopy(const Models::Money& payout, const Models::Money& buyIn);

// The turn the screen's presses carry.
struct LudoTurn
{
    int64_t TableId = 0;
    int32_t TurnNo = 0;
    // -1 when none.
    int32_t Seat = -1;
    Models::Deadline DeadlineIn;
};

// Takes the table's current turn when it is newer than the one held, or from another table. A
// reconnect mid-turn brings a table view but no "turn.begin": without this every press after it
// would carry the old turn number and be refused as stale. True when the turn was taken.
bool AdoptNewerTurn(LudoTurn& held, const Models::PublicTableView& table);

// The connection strip's text; empty when nothing is to be said.
[[nodiscard]] std::string LinkCopy(bool hasSession, bool online, bool seated, bool everOnline);

// "Ludo cannot be played for free — " and the reason ending in a stop; empty for no reason.
[[nodiscard]] std::string DemoNote(std::string_view reason);

} // namespace Casino::Games::Ludo
