/*
 * Turns Rummy codes, counts, card values and table states into the words the player reads. The
 * functions keep no state: each result follows from its arguments and from the constant tables at
 * the top. Sentences that must be built come back as an owned std::string, while fixed wording
 * comes back as a view of a literal or table entry, which stays valid for the whole run. Small
 * functions feed larger ones: Percent goes into StripTag, Terminate into DemoRefusalNote,
 * EndReason and the winners' names into DescribeEnd.
 */
#include "Games/Rummy/RummyTexts.h"

#include <array>
#include <cmath>
#include <cstdlib>
#include <utility>

namespace Casino::Games::Rummy {

namespace {

using Models::TableState;

// The row count is part of the type and must follow the rows. Too many rows fail to compile, but
// too few leave empty pairs at the end, and such a pair would match an empty code and return an
// empty text.
constexpr std::array<std::pair<std::string_view, std::string_view>, 14> kCodeTexts{{
    {"unauthorized", "Sign in to take a seat."},
    {"insufficient_funds", "Not enough balance for this buy-in."},
    {"seat_unavailable", "That table filled up. Try again."},
    {"already_seated", "You are already at a table."},
    {"seat_game_unavailable", "Rummy is not available at that stake right now."},
    {"table_not_found", "That table has gone."},
    {"table_closed", "That table is not taking moves."},
    {"table_busy", "The table is busy. Try that again."},
    {"not_your_turn", "It is not your turn."},
    {"illegal_action", "That move is not legal here."},
    {"account_inactive", "This account cannot play right now."},
    {"rate_limited", "Too many requests. Give it a moment."},
    {"network_unreachable", "No connection. Your seat is kept."},
    {"timeout", "The server did not answer in time."},
}};
constexpr std::string_view kOtherCode = "That did not work.";

// The count has to be kept in step here as well, since EndReason walks the whole array and an
// empty spare row would match an empty reason.
constexpr std::array<std::pair<std::string_view, std::string_view>, 6> kEndTexts{{
    {"declared", "A declaration stood."},
    {"last_player_standing", "Everybody else left the hand."},
    {"everybody_out", "Nobody was left in the hand."},
    {"deck_exhausted", "The deck ran out; the lowest hand takes it."},
    {"action_cap", "The hand hit its action limit; the lowest hand takes it."},
    {"walkover", "The table ended with no winner."},
}};

// Spelled as UTF-8 bytes, so the text does not depend on the character set the source is compiled
// with.
constexpr std::string_view kDash = "\xE2\x80\x94"; // U+2014
constexpr int64_t kTenthMs = 100;
constexpr int32_t kTenthsPerSecond = 10;
constexpr int32_t kBpsPerPercent = 100;

// Tests the six characters by hand, which keeps the result independent of the locale. The result
// is a copy, so it may outlive the text passed in.
std::string Trim(std::string_view text)
{
    const auto space = [](char c) {
        return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v';
    };
    size_t begin = 0;
    size_t end = text.size();
    // For text that is all blanks, begin runs up to end here, the second loop does not start, and
    // the result is empty.
    while (begin < end && space(text[begin]))
        ++begin;
    while (end > begin && space(text[end - 1]))
        --end;
    return std::string(text.substr(begin, end - begin));
}

// Three names read "A and B and C"; one name stands alone and an empty list gives an empty string.
std::string Joined(const std::vector<std::string>& names)
{
    std::string out;
    for (size_t i = 0; i < names.size(); ++i) {
        if (i > 0) out += " and ";
        out += names[i];
    }
    return out;
}

} // namespace

std::string RummyTexts::Describe(std::string_view code, std::string_view message)
{
    // The server's own message wins even when the code is in the table. An unknown code without a
    // message ends at kOtherCode, so the player is not left with a blank line.
    if (!message.empty()) return std::string(message);
    for (const auto& [known, text] : kCodeTexts)
        if (known == code) return std::string(text);
    return std::string(kOtherCode);
}

bool RummyTexts::ResyncsAfter(std::string_view code) noexcept
{
    return code == "not_your_turn" || code == "illegal_action" || code == "table_busy";
}

std::string RummyTexts::DeclareWarning(int32_t wrongShowPoints)
{
    // A hand holds thirteen cards after the throw (13-card rummy), so the check is on thirteen.
    return "A show that does not stand costs a flat " + std::to_string(wrongShowPoints) +
           " points and puts you out of this hand while everybody else plays on. The server checks every "
           "possible arrangement of your cards, so a hand that can be melded will be \xE2\x80\x94 but it can "
           "only check the thirteen you keep after this throw.";
}

std::string RummyTexts::Seconds(int64_t ms)
{
    // Whole tenths, halves away from zero, in integers so no float rounding creeps in.
    const int64_t magnitude = ms < 0 ? -ms : ms;
    // Adding half a tenth before the division does the rounding: 12345 becomes 12395 / 100 = 123
    // tenths, read as "12.3s".
    const int64_t tenths = (magnitude + kTenthMs / 2) / kTenthMs;
    // The sign depends on the rounded value, so "-0.0s" cannot appear: -40 ms gives 0 tenths and
    // "0.0s", while -50 ms gives 1 tenth and "-0.1s".
    std::string out = ms < 0 && tenths > 0 ? "-" : "";
    out += std::to_string(tenths / kTenthsPerSecond) + "." + std::to_string(tenths % kTenthsPerSecond) + "s";
    return out;
}

std::string RummyTexts::HoldClock(int64_t ms)
{
    // Times from 1 to 49 ms still read "0.0s"; the dash is for zero and below.
    return ms < 1 ? std::string(kDash) : Seconds(ms);
}

std::string RummyTexts::Percent(int32_t bps)
{
    // Widened before the sign is turned, because the lowest int32_t has no positive counterpart in
    // 32 bits.
    const int64_t value = bps;
    const int64_t magnitude = value < 0 ? -value : value;
    // The sign is written apart from the digits, since the whole part can be 0: -50 basis points
    // read "-0.5%".
    std::string out = value < 0 ? "-" : "";
    out += std::to_string(magnitude / kBpsPerPercent);
    const int64_t cents = magnitude % kBpsPerPercent;
    // A trailing zero is dropped but a leading one is kept: 250 leaves 50 and reads "2.5%", 1205
    // leaves 5 and reads "12.05%", and 500 leaves nothing and reads "5%".
    if (cents != 0) {
        out += '.';
        out += static_cast<char>('0' + cents / 10);
        if (cents % 10 != 0) out += static_cast<char>('0' + cents % 10);
    }
    return out + "%";
}

std::string RummyTexts::StripTag(std::string_view buyIn, int32_t rakeBps, int32_t seats)
{
    // The two escaped bytes are a middle dot in UTF-8. The space after them also ends the hex
    // escape, which would otherwise take in any hex digit that followed.
    return std::string(buyIn) + " BUY-IN \xC2\xB7 " + Percent(rakeBps) + " RAKE \xC2\xB7 " +
           std::to_string(seats) + " SEATS";
}

std::string RummyTexts::StripSeated(int32_t seated)
{
    return std::to_string(seated) + " SEATED";
}

std::string_view RummyTexts::JoinLabel(bool busy, bool levelClosed, bool guest, bool demo)
{
    // The order is the priority. A search under way hides all else, a closed level hides both
    // offers to play, and demo comes before guest so that a guest in demo play is offered the game
    // and not the sign-in.
    if (busy) return "FINDING A TABLE";
    if (levelClosed) return "TABLE CLOSED";
    if (demo) return "PLAY DEMO";
    return guest ? "SIGN IN TO PLAY" : "JOIN A TABLE";
}

std::string_view RummyTexts::LobbyNote(bool demo)
{
    return demo ? "Thirteen cards each, against house bots. Same rules, same odds, practice credits."
                : "Thirteen cards each. Meld them all, throw one, and declare before the table does.";
}

std::string_view RummyTexts::ConnectionLine(bool connected, bool atTable)
{
    // An empty line while connected lets the caller show nothing.
    if (connected) return {};
    return atTable ? "Reconnecting. Your seat and your stake are kept, and the table is playing your turn "
                     "for you "
                     "if the clock runs out."
                   : "Reconnecting to the tables.";
}

std::string RummyTexts::Terminate(std::string_view text)
{
    std::string out = Trim(text);
    if (out.empty()) return out;
    const char last = out.back();
    if (last != '.' && last != '!' && last != '?') out += '.';
    return out;
}

std::string RummyTexts::DemoRefusalNote(std::string_view reason)
{
    // Terminate closes the reason with its own mark, so the sentence after it can follow directly.
    // A reason made only of blanks is trimmed to nothing and gives no note at all.
    const std::string ended = Terminate(reason);
    if (ended.empty()) return {};
    return "Rummy cannot be played for free \xE2\x80\x94 " + ended +
           " The games that do play free are one tap back in the lobby.";
}

std::string_view RummyTexts::WaitingTitle(TableState state)
{
    return state == TableState::Starting ? "DEALING" : "WAITING FOR PLAYERS";
}

std::string RummyTexts::WaitingNote(TableState state, int32_t occupied, int32_t seats, int32_t bots)
{
    if (state == TableState::Starting) return "Buy-ins are being taken and the cards are on their way.";
    // Bots are worded as part of the occupied seats, not added to them: 3 occupied, 6 seats and 1
    // bot read "3 of 6 seats taken, 1 of them by a bot".
    std::string out = std::to_string(occupied) + " of " + std::to_string(seats) + " seats taken";
    out += bots > 0 ? ", " + std::to_string(bots) +
                          " of them by a bot who will give the seat up if a player arrives first."
                    : std::string(".");
    return out + " Nothing has left your balance yet \xE2\x80\x94 the buy-in is taken when the table starts.";
}

std::string RummyTexts::WildNote(const RummyCard& cut, bool hasBoard)
{
    // Tested before the card, so the cut is not read while there is no board.
    if (!hasBoard) return std::string(kDash);
    if (cut.IsPrintedJoker()) return "aces wild";
    return cut.RankLabel() + "s wild";
}

std::string RummyTexts::ClosedCount(std::optional<int32_t> left)
{
    return left ? std::to_string(*left) + " LEFT" : std::string(kDash);
}

std::string RummyTexts::OpenCount(std::optional<int32_t> thrown)
{
    return thrown ? std::to_string(*thrown) + " THROWN" : std::string(kDash);
}

std::string RummyTexts::TurnWho(bool mine, std::string_view name)
{
    if (mine) return "YOUR TURN";
    std::string upper(name);
    // Only the ASCII letters a to z change. The bytes of other UTF-8 letters pass through whole,
    // so a name such as "zoë" becomes "ZOë" and is not broken.
    for (char& c : upper)
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    return upper + " IS PLAYING";
}

std::string RummyTexts::NameOf(int32_t seat, int32_t mySeat,
                               const std::vector<std::optional<std::string>>& names)
{
    // Must come first: a negative seat would turn into a huge index in the cast below, and it
    // would read "You" if mySeat were negative too.
    if (seat < 0) return "the table";
    if (seat == mySeat) return "You";
    const auto at = static_cast<size_t>(seat);
    if (at < names.size() && names[at] && !names[at]->empty()) return *names[at];
    return "Seat " + std::to_string(seat);
}

std::string_view RummyTexts::EndReason(std::string_view reason)
{
    // The view points into the constant table and an unknown reason gives an empty one, which
    // DescribeEnd copes with.
    for (const auto& [known, text] : kEndTexts)
        if (known == reason) return text;
    return {};
}

std::string RummyTexts::DescribeEnd(std::string_view reason, const std::vector<std::string>& winners,
                                    bool won)
{
    std::string who;
    if (winners.empty())
        who = "Nobody won this hand.";
    else if (winners.size() == 1 && won)
        // The one winner is the player, whose name here is "You": the sentence speaks to them.
        who = "You take the pot.";
    else if (winners.size() == 1)
        who = winners.front() + " takes the pot.";
    else
        who = Joined(winners) + " split the pot.";
    // Trim removes the leading space left when the reason is unknown. For "declared", the one
    // winner Ann and a lost hand the result is "A declaration stood. Ann takes the pot. Your
    // buy-in stays in the pot."
    std::string out = Trim(std::string(EndReason(reason)) + " " + who);
    if (!won) out += " Your buy-in stays in the pot.";
    return out;
}

std::string_view RummyTexts::DockIdle(bool handOver, bool outOfHand)
{
    // A finished hand is tested first, because a player who left it early should be sent back to
    // the tables and not told to wait.
    if (handOver) return "This hand is over. Back to the tables for the next one.";
    if (outOfHand) return "You are out of this hand. The others play it out.";
    return "Your controls wake when it is your turn.";
}

std::string RummyTexts::WhoTook(const std::vector<std::string>& winners)
{
    if (winners.empty()) return "No winner";
    if (winners.size() == 1) return winners.front() + " took it";
    return Joined(winners) + " split it";
}

std::string RummyTexts::RailNote(size_t hands)
{
    if (hands == 0) return {};
    return std::to_string(hands) + (hands == 1 ? " hand" : " hands");
}

std::string_view RummyTexts::KindClass(RummyMeldKind kind)
{
    // There is no default case, so a compiler that checks enum switches can point out a new kind.
    // Unknown gets no class and keeps the plain look.
    switch (kind) {
    case RummyMeldKind::Pure:
        return "rummy__group--pure";
    case RummyMeldKind::Impure:
        return "rummy__group--impure";
    case RummyMeldKind::Set:
        return "rummy__group--set";
    case RummyMeldKind::Unknown:
        break;
    }
    return {};
}

std::string RummyTexts::HandPoints(std::optional<int32_t> points)
{
    return points ? "THIS HAND WOULD COST " + std::to_string(*points) + " PTS" : std::string();
}

std::string_view RummyTexts::HandHint(bool hasView, RummyPhase phase, bool canDeclare)
{
    // The declare hint wins over phase and view; the general rule shows only while a card is being
    // drawn or thrown.
    if (canDeclare) return "A winning show exists in this hand. Throw the right card and declare.";
    if (hasView && (phase == RummyPhase::Draw || phase == RummyPhase::Discard))
        return "Two sequences, one of them without a joker, and every card melded.";
    return {};
}

std::string RummyTexts::OpenSub(const RummyCard& openTop)
{
    return openTop.IsNone() ? std::string("the pile is empty") : openTop.RankLabel() + " from the pile";
}

std::string_view RummyTexts::DiscardSub(bool chosen)
{
    return chosen ? "the card you picked" : "pick a card";
}

std::string_view RummyTexts::DeclareSub(bool hasSelf, bool canDeclare, bool chosen)
{
    // Having no show outranks the missing card, so the player is not told to pick one for a
    // declaration that is not possible.
    if (!hasSelf || !canDeclare) return "no show in this hand";
    return chosen ? "show your hand" : "pick a card first";
}

} // namespace Casino::Games::Rummy
