/*
 * Checks the functions that turn Ludo state into what the player reads, hears and feels: dice
 * pips, hints, the clock, lobby lines, log narration, refusals, the settlement and the link notes.
 * They work from their arguments alone, so there is no fixture; many tests run a local table of
 * rows through one function and put the row's input into the failure message. Log entries travel
 * from JSON text through Parse and LudoLogEntry::FromTurnLog into Narrate, with Names deciding
 * which seat is the player's own.
 */
#include "Games/Ludo/LudoTexts.h"
#include "Json/JsonValue.h"
#include "Platform/Core/Decimal.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace Casino::Games::Ludo {
namespace {

using Client::Feel::GameSound;
using Client::Feel::HapticStrength;

Net::JsonValue Parse(const std::string& text)
{
    Net::JsonValue value;
    std::string error;
    // EXPECT and not ASSERT, because ASSERT cannot be used in a function that returns a value.
    // After a failure the test goes on with whatever the value holds.
    EXPECT_TRUE(Net::JsonValue::TryParse(text, value, error)) << text << ": " << error;
    return value;
}

Models::Money Amount(const char* text)
{
    return Models::Money(Platform::Decimal::Parse(text));
}

// A pip is a cell from 0 to 8 of a three by three grid in reading order: face 1 lights the centre,
// 4, and face 6 the left and right columns, 0 3 6 and 2 5 8. Face 0 is blank.
TEST(LudoTextsTest, EachFaceLightsItsPipsAndOutOfRangeDiceClamp)
{
    const std::vector<std::vector<int32_t>> expected = {
        {}, {4}, {0, 8}, {0, 4, 8}, {0, 2, 6, 8}, {0, 2, 4, 6, 8}, {0, 2, 3, 5, 6, 8}};
    for (int32_t face = 0; face <= 6; ++face)
        EXPECT_EQ(DiceFaces[static_cast<std::size_t>(face)], expected[static_cast<std::size_t>(face)])
            << face;
    // Clamping to 0 through 6 keeps the result usable as an index into DiceFaces: 9 becomes 6 and
    // -2 becomes 0.
    EXPECT_EQ(FaceOf(9), 6);
    EXPECT_EQ(FaceOf(-2), 0);
    EXPECT_EQ(FaceOf(3), 3);
}

// The order matters when several flags are set: -1 to 56 both leaves the yard and reaches home,
// and reads "HOME". With neither flag the copy is the difference, so 12 to 17 gives "+5".
TEST(LudoTextsTest, PickCopySaysHomeBeforeOutBeforeTheSquaresGone)
{
    struct Row
    {
        LudoMove Move;
        const char* Copy;
    };
    // The yard and home flags are passed by hand instead of being worked out from the squares, so
    // each row states which flags it tests.
    const auto move = [](int32_t from, int32_t to, bool leavesYard, bool reachesHome) {
        LudoMove m;
        m.From = from;
        m.To = to;
        m.LeavesYard = leavesYard;
        m.ReachesHome = reachesHome;
        // Squares above 50 count as the home column, so 48 to 53 sets this flag. Its copy is still
        // "+5", which shows that the flag does not alter the text.
        m.EntersHomeColumn = to > 50;
        return m;
    };
    const Row rows[] = {
        {move(50, 56, false, true), "HOME"}, {move(-1, 56, true, true), "HOME"},
        {move(-1, 0, true, false), "OUT"},   {move(12, 17, false, false), "+5"},
        {move(48, 53, false, false), "+5"},
    };
    for (const auto& row : rows)
        EXPECT_EQ(PickCopy(row.Move), row.Copy) << row.Move.From << " -> " << row.Move.To;
}

// The first six changes the hint's text; the second keeps that text and adds the warning, since
// one more six would forfeit the turn.
TEST(LudoTextsTest, SixesInARowShowOnTheButtonAndWarnFromTwo)
{
    struct Row
    {
        int32_t Sixes;
        const char* Value;
        const char* Hint;
        const char* Modifier;
    };
    const Row rows[] = {
        {0, "", "Roll to start your turn.", ""},
        {1, "1 six", "A six rolls again. Three in a row forfeits the turn.", ""},
        {2, "2 sixes", "A six rolls again. Three in a row forfeits the turn.", "is-warning"},
    };
    for (const auto& row : rows) {
        EXPECT_EQ(SixesCopy(row.Sixes), row.Value) << row.Sixes;
        EXPECT_EQ(RollHint(row.Sixes).Text, row.Hint) << row.Sixes;
        EXPECT_EQ(RollHint(row.Sixes).Modifier, row.Modifier) << row.Sixes;
    }
    // One movable token has a sentence of its own, while larger counts share one with the number
    // put in.
    EXPECT_EQ(MoveHint(1).Text, "One token can move. Tap it on the board.");
    EXPECT_EQ(MoveHint(3).Text, "3 tokens can move. Tap one on the board.");
}

// Rounding up means "0s" appears when the time is really over: 1 ms still reads "1s". 5001 ms
// reads "6s" and is calm, 5000 reads "5s" and is urgent, so the colour changes together with the
// figure. Time already past, such as -250, is shown as zero.
TEST(LudoTextsTest, TheClockRoundsSecondsUpAndTurnsUrgentAtFiveSeconds)
{
    struct Row
    {
        int64_t Ms;
        const char* Copy;
        bool Urgent;
    };
    const Row rows[] = {
        {5001, "6s", false}, {5000, "5s", true}, {4001, "5s", true}, {4000, "4s", true},
        {1, "1s", true},     {0, "0s", true},    {-250, "0s", true},
    };
    for (const auto& row : rows) {
        EXPECT_EQ(ClockCopy(row.Ms), row.Copy) << row.Ms;
        EXPECT_EQ(IsUrgent(row.Ms), row.Urgent) << row.Ms;
    }
}

// This count rounds down, unlike the turn clock: 2500 ms gives 2s. The minimum of one keeps 999 ms
// from reading "0s". At zero or below the sentence changes, since there is no hold left to count.
TEST(LudoTextsTest, HoldCopyCountsWholeSecondsButNeverLessThanOne)
{
    EXPECT_EQ(HoldCopy(999),
              "Seats are held open for real players for another 1s. Bots only fill what is left.");
    EXPECT_EQ(HoldCopy(2500),
              "Seats are held open for real players for another 2s. Bots only fill what is left.");
    EXPECT_EQ(HoldCopy(0), "Waiting for the table to fill.");
    EXPECT_EQ(HoldCopy(-10), "Waiting for the table to fill.");
}

TEST(LudoTextsTest, LobbyLinesReadTheLevel)
{
    // The rake is in hundredths of a percent and trailing zeros after the point are dropped: 250
    // gives 2.5, 200 gives 2 and 1 gives 0.01. The zero in 10 belongs to the whole number and
    // stays.
    EXPECT_EQ(RakeCopy(250), "house 2.5% of the pot");
    EXPECT_EQ(RakeCopy(200), "house 2% of the pot");
    EXPECT_EQ(RakeCopy(1), "house 0.01% of the pot");
    EXPECT_EQ(RakeCopy(1000), "house 10% of the pot");

    Models::SeatedLevel level;
    level.Level = "bronze";
    level.BuyIn = Amount("10");
    level.Currency = "USD";
    level.MinSeats = 2;
    // With no level chosen the note leaves out the seat count and keeps the part about the stake.
    EXPECT_EQ(LobbyNote(nullptr), "Your stake is taken at the deal, not when you sit down.");
    EXPECT_EQ(LobbyNote(&level),
              "Deals from 2 seats  \u00b7  stake is taken at the deal, not when you sit down.");
    // A closed level takes precedence over the seat count. The row before relied on a level being
    // enabled by default.
    level.Enabled = false;
    EXPECT_EQ(LobbyNote(&level), "This table is closed right now. Pick another stake.");

    // No level gives a dash even when an amount is passed. With a level, a given amount replaces
    // the level's own buy-in, and without one the level's text is used.
    EXPECT_EQ(BuyInCopy(nullptr, Amount("5")), "\u2014");
    EXPECT_EQ(BuyInCopy(&level, std::nullopt), level.BuyInText());
    // The rest of the text depends on how money is formatted, so just the figures are checked:
    // 12.50 is there and the level's 10.00 is not.
    const std::string seen = BuyInCopy(&level, Amount("12.5"));
    EXPECT_NE(seen.find("12.50"), std::string::npos) << seen;
    EXPECT_EQ(seen.find("10.00"), std::string::npos) << seen;
}

// The player's own seat reads "You" before the names are looked at, so with mySeat 0 the name Ana
// is not used. Without a seat of their own nobody is "You". A seat outside the four is numbered
// from one: seat 4 gives "Seat 5".
LudoSeatNames Names(std::optional<int32_t> mySeat)
{
    LudoSeatNames names;
    names.MySeat = mySeat;
    // Captured by value, because the function object outlives this call and its parameter.
    names.SeatName = [mySeat](int32_t seat) {
        if (mySeat && seat == *mySeat) return std::string("You");
        const char* named[] = {"Ana", "Bo", "Cy", "Di"};
        return seat >= 0 && seat < 4 ? std::string(named[seat]) : "Seat " + std::to_string(seat + 1);
    };
    return names;
}

TEST(LudoTextsTest, EachLogEntryTellsItsStory)
{
    struct Row
    {
        const char* Why;
        const char* Json;
        // No value stands for someone watching without a seat, to whom no entry belongs.
        std::optional<int32_t> MySeat;
        // No value means the entry leaves the dice alone. Zero is different: it is what a roll
        // without a die gives.
        std::optional<int32_t> Die;
        std::string Hint;
        std::string HintModifier;
        std::string ToastKind;
        std::string ToastTitle;
        std::string ToastBody;
    };
    // For a capture the victim decides the tone: the player's own token lost is a "loss" with the
    // squares counted, a capture by the player is a "win", and one between two others is "info".
    // For a token home, counts of 1 and 2 read as the first token, while 4 or no count at all
    // reads as every token. An entry without a seat speaks of "The table", and an unknown type
    // yields nothing.
    const Row rows[] = {
        {"their roll also hints", R"({"seatIndex":1,"type":"ludo.rolled","detail":{"die":4}})", 0, 4,
         "Bo rolled 4.", "", "", "", ""},
        {"my roll only draws", R"({"seatIndex":0,"type":"ludo.rolled","detail":{"die":6}})", 0, 6, "", "", "",
         "", ""},
        {"a roll without a die", R"({"seatIndex":1,"type":"ludo.rolled"})", 0, 0, "Bo rolled 0.", "", "", "",
         ""},
        {"my token sent home",
         R"({"seatIndex":2,"type":"ludo.captured","detail":{"victimSeat":0,"lost":17}})", 0, std::nullopt, "",
         "", "loss", "Sent home", "Cy took one of your tokens back to the yard. 17 squares lost."},
        {"my capture", R"({"seatIndex":0,"type":"ludo.captured","detail":{"victimSeat":3,"lost":5}})", 0,
         std::nullopt, "", "", "win", "Capture", "You sent Di back to the yard."},
        {"their capture of another", R"({"seatIndex":1,"type":"ludo.captured","detail":{"victimSeat":2}})", 0,
         std::nullopt, "", "", "info", "Capture", "Bo took a token from Cy."},
        {"a first token home", R"({"seatIndex":1,"type":"ludo.home","detail":{"tokens":1}})", 0, std::nullopt,
         "", "", "win", "First token home", "Bo's first token is home. The hand is over."},
        {"every token home, counted", R"({"seatIndex":0,"type":"ludo.home","detail":{"tokens":4}})", 0,
         std::nullopt, "", "", "win", "Every token home", "You brought every token home. The hand is over."},
        {"home without a count is every token", R"({"seatIndex":0,"type":"ludo.home"})", 0, std::nullopt, "",
         "", "win", "Every token home", "You brought every token home. The hand is over."},
        {"my first home", R"({"seatIndex":0,"type":"ludo.home","detail":{"tokens":2}})", 0, std::nullopt, "",
         "", "win", "First token home", "Your first token is home. The hand is over."},
        {"I could not move", R"({"seatIndex":0,"type":"ludo.no_move"})", 0, std::nullopt,
         "Nothing could move on that roll, so the turn passes.", "is-warning", "", "", ""},
        {"they could not move", R"({"seatIndex":3,"type":"ludo.no_move"})", 0, std::nullopt,
         "Di had no legal move.", "is-warning", "", "", ""},
        {"not seated: nothing is mine", R"({"seatIndex":0,"type":"ludo.no_move"})", std::nullopt,
         std::nullopt, "Ana had no legal move.", "is-warning", "", "", ""},
        {"three sixes", R"({"seatIndex":1,"type":"ludo.three_sixes"})", 0, std::nullopt, "", "", "pending",
         "Three sixes", "Bo forfeits the turn. That third six is not played."},
        {"a seatless entry is the table's", R"({"type":"ludo.three_sixes"})", 0, std::nullopt, "", "",
         "pending", "Three sixes", "The table forfeits the turn. That third six is not played."},
        {"turn limit", R"({"type":"ludo.turn_limit"})", 0, std::nullopt, "", "", "pending", "Turn limit",
         "The table hit its action cap and is decided on progress."},
        {"bot filled", R"({"type":"seat.bot_filled"})", 0, std::nullopt, "", "", "info", "Seat filled",
         "Nobody arrived in time, so a bot took a seat."},
        {"bot stood up", R"({"type":"seat.taken_from_bot"})", 0, std::nullopt, "", "", "info",
         "A bot stood up", "A real player arrived and took the seat back."},
        {"unknown", R"({"seatIndex":1,"type":"ludo.danced"})", 0, std::nullopt, "", "", "", "", ""},
    };
    for (const auto& row : rows) {
        const auto line = Narrate(LudoLogEntry::FromTurnLog(Parse(row.Json)), Names(row.MySeat));
        EXPECT_EQ(line.Die, row.Die) << row.Why;
        // A missing hint and one with empty text look the same here, so an empty expectation
        // accepts both; the toast checks below work the same way.
        EXPECT_EQ(line.Hint ? line.Hint->Text : "", row.Hint) << row.Why;
        EXPECT_EQ(line.Hint ? line.Hint->Modifier : "", row.HintModifier) << row.Why;
        EXPECT_EQ(line.Toast ? line.Toast->Kind : "", row.ToastKind) << row.Why;
        EXPECT_EQ(line.Toast ? line.Toast->Title : "", row.ToastTitle) << row.Why;
        EXPECT_EQ(line.Toast ? line.Toast->Body : "", row.ToastBody) << row.Why;
    }
}

// The player's own move sounds at 0.45 and another's at 0.2. A capture shimmers when the player
// makes it and thumps when the player suffers it, both with a medium haptic; between two others it
// falls back to the quiet chip of another's move. MoveLanded is true for the ludo.moved rows and
// false for the others, captures included.
TEST(LudoTextsTest, NarrationCuesFollowWhoseTokenItWas)
{
    struct Row
    {
        const char* Json;
        GameSound Sound;
        double Volume;
        HapticStrength Haptic;
        bool Landed;
    };
    const Row rows[] = {
        {R"({"seatIndex":0,"type":"ludo.moved"})", GameSound::ChipPlace, 0.45, HapticStrength::None, true},
        {R"({"seatIndex":1,"type":"ludo.moved"})", GameSound::ChipPlace, 0.2, HapticStrength::None, true},
        {R"({"seatIndex":1,"type":"ludo.captured","detail":{"victimSeat":0}})", GameSound::BustThump, 0.7,
         HapticStrength::Medium, false},
        {R"({"seatIndex":0,"type":"ludo.captured","detail":{"victimSeat":1}})", GameSound::CoinShimmer, 0.7,
         HapticStrength::Medium, false},
        {R"({"seatIndex":1,"type":"ludo.captured","detail":{"victimSeat":2}})", GameSound::ChipPlace, 0.2,
         HapticStrength::None, false},
        {R"({"seatIndex":1,"type":"ludo.home"})", GameSound::CoinShimmer, 0.7, HapticStrength::None, false},
        {R"({"seatIndex":1,"type":"ludo.no_move"})", GameSound::Error, 0.3, HapticStrength::None, false},
    };
    for (const auto& row : rows) {
        // The player sits at seat 0 in every row, so seatIndex 0 or victimSeat 0 is what makes an
        // entry theirs.
        const auto line = Narrate(LudoLogEntry::FromTurnLog(Parse(row.Json)), Names(0));
        ASSERT_TRUE(line.Cue.has_value()) << row.Json;
        EXPECT_EQ(line.Cue->Sound, row.Sound) << row.Json;
        EXPECT_DOUBLE_EQ(line.Cue->Volume, row.Volume) << row.Json;
        EXPECT_EQ(line.Cue->Haptic, row.Haptic) << row.Json;
        EXPECT_EQ(line.MoveLanded, row.Landed) << row.Json;
    }
}

TEST(LudoTextsTest, RefusalsShowAToastOrAHint)
{
    struct Row
    {
        const char* Code;
        // An "x" is a message that must not reach the player: the rows with it expect fixed copy.
        const char* Message;
        bool Toast;
        // Read by the value of Toast: a toast's kind if it is true, a hint's modifier if it is
        // false. Text likewise is the toast's body or the hint's text, and Title goes unused for a
        // hint.
        const char* Kind;
        const char* Title;
        const char* Text;
    };
    // The seat_unavailable and illegal_action rows show the server's message, and a fixed sentence
    // stands in when it is empty. The last two rows share the title "That did not work"; there an
    // empty message falls back to the code itself, so the player reads "network".
    const Row rows[] = {
        {"unauthorized", "x", true, "info", "Sign in to take a seat",
         "A seat takes a buy-in, so it needs a signed-in account."},
        {"insufficient_funds", "x", true, "loss", "Not enough balance",
         "The buy-in for this table is more than your balance."},
        {"seat_unavailable", "All four seats are taken.", true, "pending", "No seat",
         "All four seats are taken."},
        {"seat_game_unavailable", "", true, "pending", "No seat", "No seat is available right now."},
        {"not_your_turn", "x", false, "is-warning", "", "That turn had already been played."},
        {"table_busy", "x", false, "is-warning", "", "The table was busy. Try that again."},
        {"illegal_action", "That token is blocked.", false, "is-error", "", "That token is blocked."},
        {"illegal_action", "", false, "is-error", "", "That move is not legal."},
        {"stale_turn", "The turn has moved on.", true, "loss", "That did not work", "The turn has moved on."},
        {"network", "", true, "loss", "That did not work", "network"},
    };
    for (const auto& row : rows) {
        const auto refusal = RefusalFor(row.Code, row.Message);
        ASSERT_EQ(refusal.Toast.has_value(), row.Toast) << row.Code;
        // Requires the hint to be the opposite of the toast, so a refusal gives exactly one of the
        // two. Both checks are ASSERTs because the branches below dereference the one expected.
        ASSERT_NE(refusal.Hint.has_value(), row.Toast) << row.Code;
        if (row.Toast) {
            EXPECT_EQ(refusal.Toast->Kind, row.Kind) << row.Code;
            EXPECT_EQ(refusal.Toast->Title, row.Title) << row.Code;
            EXPECT_EQ(refusal.Toast->Body, row.Text) << row.Code;
        } else {
            EXPECT_EQ(refusal.Hint->Modifier, row.Kind) << row.Code;
            EXPECT_EQ(refusal.Hint->Text, row.Text) << row.Code;
        }
    }
}

TEST(LudoTextsTest, SettlementNamesTheVerdictAndWhatIsRecorded)
{
    // Each case below copies these facts and sets its own flags, so the outcomes differ by flags
    // alone and not by money.
    LudoSettlementFacts facts;
    facts.Pot = "$40.00";
    facts.Rake = "$1.00";
    facts.Payout = "$39.00";
    facts.BuyIn = "$10.00";
    // The amounts differ on purpose from the texts above: the shown sum repeats the text,
    // "+$39.00", while the multiplier is worked out from the amounts, 20 / 10 = "2.00".
    facts.PayoutAmount = Amount("20");
    facts.BuyInAmount = Amount("10");
    facts.FirstWinnerName = "Bo";

    // Abandoned outranks being seated. No stake was taken, so there is no win or loss to record
    // and the hand does not count as complete.
    auto abandoned = facts;
    abandoned.Abandoned = true;
    abandoned.Seated = true;
    const auto a = ResultFor(abandoned);
    EXPECT_EQ(a.Title, "TABLE ABANDONED");
    EXPECT_EQ(a.Detail, "Nobody arrived in time. No stake was taken.");
    EXPECT_FALSE(a.Recorded.has_value());
    EXPECT_FALSE(a.HandComplete);

    auto won = facts;
    won.Seated = won.Won = won.AnyWinner = true;
    const auto w = ResultFor(won);
    EXPECT_EQ(w.Verdict, "won");
    EXPECT_EQ(w.Title, "YOU WIN");
    EXPECT_EQ(w.Detail, "Pot $40.00  \u00b7  house $1.00");
    EXPECT_EQ(w.Amount, "+$39.00");
    EXPECT_EQ(w.Multiplier, "2.00");
    EXPECT_EQ(w.Recorded, std::optional<bool>(true));
    EXPECT_TRUE(w.HandComplete);

    // Seated with a winner who is not the player is a loss. The amount is the buy-in text behind a
    // real minus sign, U+2212, so comparing it with a plain hyphen would fail.
    auto lost = facts;
    lost.Seated = lost.AnyWinner = true;
    const auto l = ResultFor(lost);
    EXPECT_EQ(l.Verdict, "lost");
    EXPECT_EQ(l.Title, "YOU LOSE");
    EXPECT_EQ(l.Detail, "Bo took the pot.  Pot $40.00  \u00b7  house $1.00");
    EXPECT_EQ(l.Amount, "\u2212$10.00");
    EXPECT_EQ(l.Recorded, std::optional<bool>(false));

    // With no winner at all, a seated player sees no amount and nothing is recorded.
    auto none = facts;
    none.Seated = true;
    const auto n = ResultFor(none);
    EXPECT_EQ(n.Title, "NO WINNER");
    EXPECT_EQ(n.Amount, "");
    EXPECT_FALSE(n.Recorded.has_value());

    // Not seated, so the winner is named but the verdict is neutral and there is no result to
    // record for the watcher.
    auto watching = facts;
    watching.AnyWinner = true;
    const auto s = ResultFor(watching);
    EXPECT_EQ(s.Verdict, "push");
    EXPECT_EQ(s.Title, "HAND COMPLETE");
    EXPECT_EQ(s.Detail, "Bo took the pot.  Pot $40.00  \u00b7  house $1.00");
    EXPECT_FALSE(s.Recorded.has_value());

    // A buy-in of default Money gives "1.00" instead of a division by it. Otherwise the ratio has
    // two decimals: 19 / 10 is "1.90".
    EXPECT_EQ(MultiplierCopy(Amount("39"), Models::Money()), "1.00");
    EXPECT_EQ(MultiplierCopy(Amount("19"), Amount("10")), "1.90");
}

TEST(LudoTextsTest, LinkAndDemoNotes)
{
    // Either of the first two arguments can silence the note: the first when false, the second
    // when true. Past them, a true third argument gives the seat text even though the fourth is
    // false; with the third false, the fourth chooses between connecting and reconnecting.
    EXPECT_EQ(LinkCopy(false, false, true, true), "");
    EXPECT_EQ(LinkCopy(true, true, true, true), "");
    EXPECT_EQ(LinkCopy(true, false, false, false), "Connecting to the tables.");
    EXPECT_EQ(LinkCopy(true, false, false, true), "Reconnecting to the tables.");
    EXPECT_EQ(LinkCopy(true, false, true, false), "Reconnecting. Your seat is held.");

    // The reason is trimmed first, so blanks alone give no note. A full stop is added when the
    // text has no closing mark, and "Sign in!" keeps its own.
    EXPECT_EQ(DemoNote("  "), "");
    EXPECT_EQ(DemoNote(" Seats take real stakes "),
              "Ludo cannot be played for free \u2014 Seats take real stakes.");
    EXPECT_EQ(DemoNote("Sign in!"), "Ludo cannot be played for free \u2014 Sign in!");
}

TEST(LudoTextsTest, OnlyANewerTurnOrAnotherTablesIsAdopted)
{
    Models::PublicTableView table;
    table.TableId = 7;
    // The held turn is number 5 at table 7, with seat 1 to play and no deadline.
    LudoTurn held{7, 5, 1, {}};
    EXPECT_FALSE(AdoptNewerTurn(held, table)) << "no turn running";

    // The number is the same but the seat is 2, so a refusal here shows that the number decides
    // and not the seat.
    table.Turn = Models::TurnView{2, 5, Models::Deadline(9000, {}, 100)};
    EXPECT_FALSE(AdoptNewerTurn(held, table)) << "the same turn";
    table.Turn->TurnNo = 4;
    EXPECT_FALSE(AdoptNewerTurn(held, table)) << "an older turn";
    EXPECT_EQ(held.TurnNo, 5);
    EXPECT_EQ(held.Seat, 1);

    table.Turn->TurnNo = 6;
    EXPECT_TRUE(AdoptNewerTurn(held, table));
    EXPECT_EQ(held.TurnNo, 6);
    EXPECT_EQ(held.Seat, 2);
    // The deadline is taken over with the number and the seat; otherwise the clock would keep
    // running on the old turn's time.
    EXPECT_EQ(held.DeadlineIn.RemainingAtReceiptMs(), 9000);

    table.TableId = 8;
    // A lower number than the held 6, accepted because numbers are compared within one table and
    // the table has changed from 7 to 8.
    table.Turn->TurnNo = 1;
    EXPECT_TRUE(AdoptNewerTurn(held, table)) << "a new table counts its turns again";
    EXPECT_EQ(held.TableId, 8);
    EXPECT_EQ(held.TurnNo, 1);
}

} // namespace
} // namespace Casino::Games::Ludo
