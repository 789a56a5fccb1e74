/*
 * Builds the wording of the Ludo screen, and the small choices tied to it, from plain values
 * passed in. The functions keep no state between calls: each returns a fresh string, hint, toast
 * or result, and AdoptNewerTurn alone writes to an argument, the held turn. Log entries go through
 * Narrate, refused actions through RefusalFor and settled hands through ResultFor, which calls
 * MultiplierCopy for a win. Numbers with decimals are formatted with the invariant culture, so
 * their text does not vary with the player's locale.
 */
#include "Games/Ludo/LudoTexts.h"

#include "Platform/Core/Culture.h"
#include "Platform/Core/Decimal.h"

#include <algorithm>

namespace Casino::Games::Ludo {

namespace {

using Client::Feel::GameSound;
using Client::Feel::HapticStrength;

const Platform::Culture* Inv()
{
    return &Platform::Culture::Invariant();
}

// Basis points divided by 100 give the percentage, and "0.##" drops trailing zeros: 250 reads
// "2.5" and 200 reads "2". The percent sign is left to the caller.
std::string Percent(int32_t rakeBps)
{
    return (Platform::Decimal(rakeBps) / Platform::Decimal(100)).ToString("0.##", Inv());
}

} // namespace

// The position in the array is the face value, so the order of the rows matters. A six lights the
// left column (0, 3, 6) and the right one (2, 5, 8). The range FaceOf clamps to matches these
// seven entries.
const std::array<std::vector<int32_t>, 7> DiceFaces = {{
    {},
    {4},
    {0, 8},
    {0, 4, 8},
    {0, 2, 6, 8},
    {0, 2, 4, 6, 8},
    {0, 2, 3, 5, 6, 8},
}};

int32_t FaceOf(int32_t die)
{
    return std::clamp(die, 0, 6);
}

// Reaching home is tested before leaving the yard, so a move with both flags reads "HOME". The
// squares are counted only for a move with neither: from 10 to 14 reads "+4".
std::string PickCopy(const LudoMove& move)
{
    if (move.ReachesHome) return "HOME";
    if (move.LeavesYard) return "OUT";
    return "+" + std::to_string(move.To - move.From);
}

std::string SixesCopy(int32_t sixesInRow)
{
    if (sixesInRow <= 0) return {};
    return std::to_string(sixesInRow) + (sixesInRow == 1 ? " six" : " sixes");
}

// The text changes at one six and the warning starts at two, so a single six explains the rule
// without the warning style.
LudoHint RollHint(int32_t sixesInRow)
{
    LudoHint hint;
    hint.Text =
        sixesInRow >= 1 ? "A six rolls again. Three in a row forfeits the turn." : "Roll to start your turn.";
    if (sixesInRow >= 2) hint.Modifier = "is-warning";
    return hint;
}

LudoHint MoveHint(std::size_t moves)
{
    if (moves == 1) return {"One token can move. Tap it on the board.", {}};
    return {std::to_string(moves) + " tokens can move. Tap one on the board.", {}};
}

std::string ClockCopy(int64_t msLeft)
{
    const int64_t ms = std::max<int64_t>(msLeft, 0);
    // Adding 999 before the whole-number division rounds up: 4000 stays 4, and 1 ms still shows
    // "1s". Negative time was raised to 0 above, so an overdue clock stays at "0s".
    return std::to_string((ms + 999) / 1000) + "s";
}

bool IsUrgent(int64_t msLeft)
{
    // With UrgentMs at 5000 this turns true just as ClockCopy goes from "6s" to "5s".
    return msLeft <= UrgentMs;
}

std::string HoldCopy(int64_t msLeft)
{
    // Unlike ClockCopy this rounds down: 1999 ms reads "1s". The floor of 1 keeps 1 to 999 ms from
    // reading "0s", and below 1 ms the countdown gives way to the waiting text.
    if (msLeft < 1) return "Waiting for the table to fill.";
    return "Seats are held open for real players for another " +
           std::to_string(std::max<int64_t>(1, msLeft / 1000)) + "s. Bots only fill what is left.";
}

std::string RakeCopy(int32_t rakeBps)
{
    return "house " + Percent(rakeBps) + "% of the pot";
}

std::string LobbyNote(const Models::SeatedLevel* level)
{
    // The null test comes first because both later cases read the level.
    if (level == nullptr) return "Your stake is taken at the deal, not when you sit down.";
    if (!level->Enabled) return "This table is closed right now. Pick another stake.";
    return "Deals from " + std::to_string(level->MinSeats) +
           " seats  \u00b7  stake is taken at the deal, not when you sit down.";
}

std::string BuyInCopy(const Models::SeatedLevel* level, const std::optional<Models::Money>& seenBuyIn)
{
    if (level == nullptr) return "\u2014";
    if (seenBuyIn) {
        // The seen amount is put into a copy, so BuyInText formats it the way it formats the
        // catalogue's own and the caller's level stays unchanged.
        Models::SeatedLevel seen = *level;
        seen.BuyIn = *seenBuyIn;
        return seen.BuyInText();
    }
    return level->BuyInText();
}

// Turns one log entry into its screen effects by matching its type. A missing type becomes the
// empty string, and like an unknown one it matches no branch, so the returned narration has
// nothing set.
LudoNarration Narrate(const LudoLogEntry& entry, const LudoSeatNames& seats)
{
    LudoNarration line;
    const auto nameOf = [&seats](int32_t seat) {
        // Seats count from 0 and the fallback name from 1, so seat 0 reads "Seat 1".
        return seats.SeatName ? seats.SeatName(seat) : "Seat " + std::to_string(seat + 1);
    };
    const std::string actor = entry.SeatIndex ? nameOf(*entry.SeatIndex) : "The table";
    // Both seats must be known, so a spectator, or an entry without a seat, is not taken for the
    // player.
    const bool mine = seats.MySeat && entry.SeatIndex && *seats.MySeat == *entry.SeatIndex;
    const std::string type = entry.Type.value_or(std::string());
    const auto detail = [&entry](const char* key, int32_t fallback) {
        return entry.Detail[key].AsInt(fallback);
    };

    if (type == "ludo.rolled") {
        const int32_t die = detail("die", 0);
        line.Die = die;
        // The player's own roll gets the die but no hint. The die is passed on as logged; clamping
        // it for drawing is FaceOf's job.
        if (!mine) line.Hint = LudoHint{actor + " rolled " + std::to_string(die) + ".", {}};
    } else if (type == "ludo.moved") {
        line.MoveLanded = true;
        line.Cue = LudoCue{GameSound::ChipPlace, mine ? 0.45 : 0.2, HapticStrength::None};
    } else if (type == "ludo.captured") {
        const int32_t victim = detail("victimSeat", 0);
        const int32_t lost = detail("lost", 0);
        // Losing a token is tested before making the capture, so the victim gets the loss wording
        // and the other seats the neutral one.
        if (seats.MySeat && *seats.MySeat == victim) {
            line.Toast = LudoToast{"loss", "Sent home",
                                   actor + " took one of your tokens back to the yard. " +
                                       std::to_string(lost) + " squares lost."};
            line.Cue = LudoCue{GameSound::BustThump, 0.7, HapticStrength::Medium};
        } else if (mine) {
            line.Toast = LudoToast{"win", "Capture", "You sent " + nameOf(victim) + " back to the yard."};
            line.Cue = LudoCue{GameSound::CoinShimmer, 0.7, HapticStrength::Medium};
        } else {
            line.Toast = LudoToast{"info", "Capture", actor + " took a token from " + nameOf(victim) + "."};
            line.Cue = LudoCue{GameSound::ChipPlace, 0.2, HapticStrength::None};
        }
    } else if (type == "ludo.home") {
        const int32_t perSeat = seats.TokensPerSeat;
        // A missing count falls back to the full seat and reads as every token home. With four
        // tokens per seat, a count of 1 gives "First token home", while 4 gives "Every token
        // home".
        const bool first = detail("tokens", perSeat) < perSeat;
        std::string body;
        // The wording follows the name itself, not the mine flag, because "You" cannot take the
        // "'s" that other names get.
        if (actor == "You")
            body = first ? "Your first token is home." : "You brought every token home.";
        else
            body = first ? actor + "'s first token is home." : actor + " brought every token home.";
        line.Toast =
            LudoToast{"win", first ? "First token home" : "Every token home", body + " The hand is over."};
        line.Cue = LudoCue{GameSound::CoinShimmer, 0.7, HapticStrength::None};
    } else if (type == "ludo.no_move") {
        line.Hint = LudoHint{mine ? "Nothing could move on that roll, so the turn passes."
                                  : actor + " had no legal move.",
                             "is-warning"};
        line.Cue = LudoCue{GameSound::Error, 0.3, HapticStrength::None};
    } else if (type == "ludo.three_sixes") {
        line.Toast =
            LudoToast{"pending", "Three sixes", actor + " forfeits the turn. That third six is not played."};
        line.Cue = LudoCue{GameSound::Error, 0.3, HapticStrength::None};
    } else if (type == "ludo.turn_limit") {
        line.Toast =
            LudoToast{"pending", "Turn limit", "The table hit its action cap and is decided on progress."};
    } else if (type == "seat.bot_filled") {
        line.Toast = LudoToast{"info", "Seat filled", "Nobody arrived in time, so a bot took a seat."};
    } else if (type == "seat.taken_from_bot") {
        line.Toast = LudoToast{"info", "A bot stood up", "A real player arrived and took the seat back."};
    }
    return line;
}

// The code decides between a toast and a hint. The passed message is shown only where orElse is
// used; an unknown code falls back to showing the code itself when the message is empty.
LudoRefusal RefusalFor(std::string_view code, std::string_view message)
{
    const auto orElse = [message](std::string_view fallback) {
        return std::string(message.empty() ? fallback : message);
    };
    LudoRefusal refusal;
    if (code == "unauthorized")
        refusal.Toast = LudoToast{"info", "Sign in to take a seat",
                                  "A seat takes a buy-in, so it needs a signed-in account."};
    else if (code == "insufficient_funds")
        refusal.Toast =
            LudoToast{"loss", "Not enough balance", "The buy-in for this table is more than your balance."};
    else if (code == "seat_unavailable" || code == "seat_game_unavailable")
        refusal.Toast = LudoToast{"pending", "No seat", orElse("No seat is available right now.")};
    else if (code == "not_your_turn")
        refusal.Hint = LudoHint{"That turn had already been played.", "is-warning"};
    else if (code == "table_busy")
        refusal.Hint = LudoHint{"The table was busy. Try that again.", "is-warning"};
    else if (code == "illegal_action")
        refusal.Hint = LudoHint{orElse("That move is not legal."), "is-error"};
    else
        refusal.Toast = LudoToast{"loss", "That did not work", orElse(code)};
    return refusal;
}

std::string MultiplierCopy(const Models::Money& payout, const Models::Money& buyIn)
{
    // The zero test avoids a division by zero. A payout of 150 on a buy-in of 100 gives "1.50".
    const Platform::Decimal multiplier =
        buyIn.IsZero() ? Platform::Decimal::One : payout.Value() / buyIn.Value();
    return multiplier.ToString("0.00", Inv());
}

// The order of the cases matters: abandonment returns before any pot text is built, then come a
// win, a hand without winners, a seated loss and finally a spectator's view.
LudoResult ResultFor(const LudoSettlementFacts& facts)
{
    LudoResult result;
    if (facts.Abandoned) {
        result.Verdict = "push";
        result.Title = "TABLE ABANDONED";
        result.Detail = "Nobody arrived in time. No stake was taken.";
        result.HandComplete = false;
        return result;
    }
    const std::string detail = "Pot " + facts.Pot + "  \u00b7  house " + facts.Rake;
    const std::string took = facts.FirstWinnerName + " took the pot.  " + detail;
    if (facts.Won) {
        result = {"won",
                  "YOU WIN",
                  detail,
                  "+" + facts.Payout,
                  MultiplierCopy(facts.PayoutAmount, facts.BuyInAmount),
                  true,
                  true};
    } else if (!facts.AnyWinner) {
        // The empty optional keeps this hand out of the history, as it does for a spectator below.
        result = {"push", "NO WINNER", detail, {}, {}, std::nullopt, true};
    } else if (facts.Seated) {
        result = {"lost", "YOU LOSE", took, "\u2212" + facts.BuyIn, {}, false, true};
    } else {
        result = {"push", "HAND COMPLETE", took, {}, {}, std::nullopt, true};
    }
    return result;
}

bool AdoptNewerTurn(LudoTurn& held, const Models::PublicTableView& table)
{
    if (!table.Turn) return false;
    // Turn numbers are compared only within one table. Holding turn 7, the same table's 7 is
    // ignored, its deadline included, and 8 is taken; another table's turn is taken whatever its
    // number.
    if (table.TableId == held.TableId && table.Turn->TurnNo <= held.TurnNo) return false;
    held.TableId = table.TableId;
    held.TurnNo = table.Turn->TurnNo;
    held.Seat = table.Turn->SeatIndex;
    held.DeadlineIn = table.Turn->DeadlineIn;
    return true;
}

std::string LinkCopy(bool hasSession, bool online, bool seated, bool everOnline)
{
    // Silence comes first, then the held seat, which matters more to a seated player than whether
    // the link was up before.
    if (!hasSession || online) return {};
    if (seated) return "Reconnecting. Your seat is held.";
    return everOnline ? "Reconnecting to the tables." : "Connecting to the tables.";
}

std::string DemoNote(std::string_view reason)
{
    const auto first = reason.find_first_not_of(" \t\r\n");
    if (first == std::string_view::npos) return {};
    const auto last = reason.find_last_not_of(" \t\r\n");
    std::string text(reason.substr(first, last - first + 1));
    // The blank check above guarantees at least one character here. A reason of " No demo " ends
    // as "No demo.", while one already ending in ".", "!" or "?" keeps its own mark.
    const char end = text.back();
    if (end != '.' && end != '!' && end != '?') text += '.';
    return "Ludo cannot be played for free \u2014 " + text;
}

} // namespace Casino::Games::Ludo
