/*
 * Calls RummyTexts directly with literal input and compares the exact wording, so no screen,
 * client or clock takes part and no test depends on another. Longer cases sit in local tables
 * whose rows hold the input beside the expected result, and the loops stream an input or label
 * after the expectation so that a failure names its row. Non-ASCII characters are spelled as UTF-8
 * bytes: \xE2\x80\x94 is the long dash and \xC2\xB7 the middle dot.
 */
#include "Games/Rummy/RummyTexts.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace Casino::Games::Rummy {
namespace {

using Models::TableState;

// A non-empty server message replaces the wording chosen by the code: "timeout" alone reads "The
// server did not answer in time.", but with "Held too long." it reads just that.
TEST(RummyScreenTexts, FailuresReadTheServersMessageElseTheCodesText)
{
    struct Row
    {
        const char* code;
        const char* message;
        const char* text;
        // Expected from ResyncsAfter, which is given the code alone, so a server message cannot
        // change it: "illegal_action" asks for a resync with and without one.
        bool resync;
    };
    // The codes expected to resync here are table_busy, not_your_turn and illegal_action. An empty
    // code, "stale_turn" and the upper-case "NOT_YOUR_TURN" share the general text and no resync,
    // which also shows that codes match by exact case.
    const Row rows[] = {
        {"unauthorized", "", "Sign in to take a seat.", false},
        {"insufficient_funds", "", "Not enough balance for this buy-in.", false},
        {"seat_unavailable", "", "That table filled up. Try again.", false},
        {"already_seated", "", "You are already at a table.", false},
        {"seat_game_unavailable", "", "Rummy is not available at that stake right now.", false},
        {"table_not_found", "", "That table has gone.", false},
        {"table_closed", "", "That table is not taking moves.", false},
        {"table_busy", "", "The table is busy. Try that again.", true},
        {"not_your_turn", "", "It is not your turn.", true},
        {"illegal_action", "", "That move is not legal here.", true},
        {"account_inactive", "", "This account cannot play right now.", false},
        {"rate_limited", "", "Too many requests. Give it a moment.", false},
        {"network_unreachable", "", "No connection. Your seat is kept.", false},
        {"timeout", "", "The server did not answer in time.", false},
        {"stale_turn", "", "That did not work.", false},
        {"", "", "That did not work.", false},
        {"NOT_YOUR_TURN", "", "That did not work.", false},
        {"timeout", "Held too long.", "Held too long.", false},
        {"illegal_action", "Throw a card first.", "Throw a card first.", true},
    };
    for (const Row& row : rows) {
        EXPECT_EQ(RummyTexts::Describe(row.code, row.message), row.text) << row.code;
        EXPECT_EQ(RummyTexts::ResyncsAfter(row.code), row.resync) << row.code;
    }
}

TEST(RummyScreenTexts, TheDeclareWarningCountsTheThirteenCardsKept)
{
    // A 13-card hand draws to fourteen and keeps thirteen after the throw; the server checks those.
    const std::string warning = RummyTexts::DeclareWarning();
    EXPECT_EQ(
        warning,
        "A show that does not stand costs a flat 80 points and puts you out of this hand while everybody "
        "else plays on. The server checks every possible arrangement of your cards, so a hand that can be "
        "melded will be \xE2\x80\x94 but it can only check the thirteen you keep after this throw.");
    // Guards the count by itself, so a reworded sentence still may not speak of twelve cards.
    EXPECT_EQ(warning.find("twelve"), std::string::npos);
}

TEST(RummyScreenTexts, ClocksPercentagesAndCounts)
{
    struct Clock
    {
        // Milliseconds left, which may be negative once a deadline has passed. Both clocks show
        // one decimal, but the hold clock turns to a dash at zero and below, while 1 ms still
        // reads "0.0s".
        int64_t ms;
        const char* seconds;
        const char* hold;
    };
    // Halves round away from zero: 12350 gives 12.4 and -250 gives -0.3. Formatting 12.35 straight
    // to one decimal would print 12.3, because the nearest double lies just below it. A small
    // negative such as -40 must read "0.0s", without a minus sign.
    for (const Clock row :
         {Clock{12345, "12.3s", "12.3s"}, Clock{12350, "12.4s", "12.4s"}, Clock{0, "0.0s", "\xE2\x80\x94"},
          Clock{1, "0.0s", "0.0s"}, Clock{999, "1.0s", "1.0s"}, Clock{-40, "0.0s", "\xE2\x80\x94"},
          Clock{-250, "-0.3s", "\xE2\x80\x94"}}) {
        EXPECT_EQ(RummyTexts::Seconds(row.ms), row.seconds) << row.ms;
        EXPECT_EQ(RummyTexts::HoldClock(row.ms), row.hold) << row.ms;
    }
    struct Pct
    {
        // Basis points, a hundred to the percent. Trailing zeros are dropped, so 1234 reads
        // 12.34%, 250 reads 2.5% and 500 reads 5%.
        int32_t bps;
        const char* text;
    };
    for (const Pct row : {Pct{500, "5%"}, Pct{250, "2.5%"}, Pct{1000, "10%"}, Pct{1234, "12.34%"},
                          Pct{5, "0.05%"}, Pct{0, "0%"}, Pct{-250, "-2.5%"}})
        EXPECT_EQ(RummyTexts::Percent(row.bps), row.text) << row.bps;
    // The rake goes in as basis points and comes out through the same percent form, 1000 as 10%.
    EXPECT_EQ(RummyTexts::StripTag("10.00 CREDITS", 1000, 2),
              "10.00 CREDITS BUY-IN \xC2\xB7 10% RAKE \xC2\xB7 2 SEATS");
    EXPECT_EQ(RummyTexts::StripSeated(3), "3 SEATED");
    EXPECT_EQ(RummyTexts::ClosedCount(31), "31 LEFT");
    EXPECT_EQ(RummyTexts::OpenCount(0), "0 THROWN");
    // An unknown count reads as a dash, which keeps it apart from a real zero such as "0 THROWN"
    // above.
    EXPECT_EQ(RummyTexts::ClosedCount(std::nullopt), "\xE2\x80\x94");
    EXPECT_EQ(RummyTexts::OpenCount(std::nullopt), "\xE2\x80\x94");
    // Zero hands give an empty note rather than "0 hands", and one hand takes the singular.
    EXPECT_EQ(RummyTexts::RailNote(0), "");
    EXPECT_EQ(RummyTexts::RailNote(1), "1 hand");
    EXPECT_EQ(RummyTexts::RailNote(12), "12 hands");
}

TEST(RummyScreenTexts, LobbyLabelsNotesAndTheDemoRefusal)
{
    struct Join
    {
        bool busy, closed, guest, demo;
        const char* label;
    };
    // The first row sets busy, closed and guest together and expects the busy label, so a search
    // in progress outranks both. The other rows set one flag or none.
    for (const Join row :
         {Join{true, true, true, false, "FINDING A TABLE"}, Join{false, true, false, false, "TABLE CLOSED"},
          Join{false, false, true, false, "SIGN IN TO PLAY"},
          Join{false, false, false, false, "JOIN A TABLE"}, Join{false, false, false, true, "PLAY DEMO"}})
        EXPECT_EQ(RummyTexts::JoinLabel(row.busy, row.closed, row.guest, row.demo), row.label) << row.label;
    EXPECT_EQ(RummyTexts::LobbyNote(true),
              "Thirteen cards each, against house bots. Same rules, same odds, practice credits.");
    EXPECT_EQ(RummyTexts::LobbyNote(false),
              "Thirteen cards each. Meld them all, throw one, and declare before the table does.");
    // The first argument is the connection and the second whether a seat is held. The promise that
    // seat and stake are kept appears only when the line is down and there is a seat to keep.
    EXPECT_EQ(RummyTexts::ConnectionLine(true, true), "");
    EXPECT_EQ(RummyTexts::ConnectionLine(false, false), "Reconnecting to the tables.");
    EXPECT_EQ(RummyTexts::ConnectionLine(false, true),
              "Reconnecting. Your seat and your stake are kept, and the table is "
              "playing your turn for you if the clock runs out.");

    struct Note
    {
        const char* reason;
        const char* note;
    };
    const char* tail = " The games that do play free are one tap back in the lobby.";
    // The reason is trimmed and gets a full stop only if it lacks closing punctuation: "  Stakes
    // only!  " keeps its own mark, while "Real money only" gains a stop.
    for (const Note row :
         {Note{"Real money only", "Real money only."}, Note{"  Stakes only!  ", "Stakes only!"},
          Note{"Why not?", "Why not?"}, Note{"Closed.", "Closed."}}) {
        EXPECT_EQ(RummyTexts::DemoRefusalNote(row.reason),
                  std::string("Rummy cannot be played for free \xE2\x80\x94 ") + row.note + tail)
            << row.reason;
    }
    // A reason of blanks trims to nothing, and then the whole note is empty instead of a sentence
    // with a gap in the middle.
    EXPECT_EQ(RummyTexts::DemoRefusalNote("   "), "");
    EXPECT_EQ(RummyTexts::Terminate(""), "");
}

TEST(RummyScreenTexts, TheWaitingPanelTheCentreAndTheTurnLine)
{
    const std::string tail =
        " Nothing has left your balance yet \xE2\x80\x94 the buy-in is taken when the table starts.";
    // The numbers are seats taken, seats in total, then bots. TableIn in the test world takes the
    // total before the taken seats, so the two calls are easy to mix up.
    EXPECT_EQ(RummyTexts::WaitingNote(TableState::Waiting, 2, 4, 1),
              "2 of 4 seats taken, 1 of them by a bot who will give the seat up if a player arrives first." +
                  tail);
    EXPECT_EQ(RummyTexts::WaitingNote(TableState::Waiting, 1, 2, 0), "1 of 2 seats taken." + tail);
    // Once the table is starting, the seat counts and the balance sentence both go, even with a
    // bot seated.
    EXPECT_EQ(RummyTexts::WaitingNote(TableState::Starting, 2, 2, 1),
              "Buy-ins are being taken and the cards are on their way.");
    EXPECT_EQ(RummyTexts::WaitingTitle(TableState::Starting), "DEALING");
    EXPECT_EQ(RummyTexts::WaitingTitle(TableState::Waiting), "WAITING FOR PLAYERS");

    // The third value of a card is its rank. A cut joker has rank 0 and makes aces wild; 13 reads
    // as K.
    EXPECT_EQ(RummyTexts::WildNote(RummyCard{53, -1, 0}, true), "aces wild");
    EXPECT_EQ(RummyTexts::WildNote(RummyCard{12, 0, 13}, true), "Ks wild");
    EXPECT_EQ(RummyTexts::WildNote(RummyCard{6, 2, 7}, true), "7s wild");
    EXPECT_EQ(RummyTexts::WildNote(RummyCard::None(), false), "\xE2\x80\x94");

    EXPECT_EQ(RummyTexts::TurnWho(true, "You"), "YOUR TURN");
    EXPECT_EQ(RummyTexts::TurnWho(false, "Priya"), "PRIYA IS PLAYING");

    // Indexed by seat. A missing name and an empty one both fall back to the seat number, as does
    // seat 7, which is past the end of the list.
    const std::vector<std::optional<std::string>> names{std::string("Priya"), std::nullopt, std::string(),
                                                        std::string("Bot Ravi")};
    struct Name
    {
        int32_t seat;
        const char* name;
    };
    // The second argument of NameOf is the player's own seat, 3 here, so that seat reads "You"
    // although the list calls it "Bot Ravi". Seat -1 stands for the table itself.
    for (const Name row : {Name{-1, "the table"}, Name{3, "You"}, Name{0, "Priya"}, Name{1, "Seat 1"},
                           Name{2, "Seat 2"}, Name{7, "Seat 7"}})
        EXPECT_EQ(RummyTexts::NameOf(row.seat, 3, names), row.name) << row.seat;
}

TEST(RummyScreenTexts, TheEndOfAHandAndTheRailsWho)
{
    struct Row
    {
        const char* reason;
        std::vector<std::string> winners;
        // Decides whether the buy-in sentence is added, separately from the winners:
        // "everybody_out" has no winners but is marked won, so the sentence stays away.
        bool won;
        const char* end;
        const char* who;
    };
    // The end text is built from a reason sentence, a winners sentence and, for a hand not won,
    // the buy-in sentence. An unknown reason such as "meteor" drops the first part and keeps the
    // rest. Several winners are joined with "and" throughout, without commas.
    const Row rows[] = {
        // The player as the one winner: the sentence speaks to them.
        {"declared", {"You"}, true, "A declaration stood. You take the pot.", "You took it"},
        {"deck_exhausted",
         {"Seat 1", "Seat 3"},
         false,
         "The deck ran out; the lowest hand takes it. Seat 1 and Seat 3 split the pot. Your buy-in stays in "
         "the pot.",
         "Seat 1 and Seat 3 split it"},
        {"walkover",
         {},
         false,
         "The table ended with no winner. Nobody won this hand. Your buy-in stays in the pot.",
         "No winner"},
        {"meteor", {"Priya"}, false, "Priya takes the pot. Your buy-in stays in the pot.", "Priya took it"},
        {"last_player_standing",
         {"A", "B", "C"},
         false,
         "Everybody else left the hand. A and B and C split the pot. Your buy-in stays in the pot.",
         "A and B and C split it"},
        {"everybody_out", {}, true, "Nobody was left in the hand. Nobody won this hand.", "No winner"},
        {"action_cap",
         {"You"},
         true,
         "The hand hit its action limit; the lowest hand takes it. You take the pot.",
         "You took it"},
    };
    for (const Row& row : rows) {
        EXPECT_EQ(RummyTexts::DescribeEnd(row.reason, row.winners, row.won), row.end) << row.reason;
        EXPECT_EQ(RummyTexts::WhoTook(row.winners), row.who) << row.reason;
    }
}

TEST(RummyScreenTexts, TheHandsLinesAndTheControlsSubLines)
{
    EXPECT_EQ(RummyTexts::HandPoints(42), "THIS HAND WOULD COST 42 PTS");
    EXPECT_EQ(RummyTexts::HandPoints(std::nullopt), "");
    const std::string good = "A winning show exists in this hand. Throw the right card and declare.";
    const std::string plain = "Two sequences, one of them without a joker, and every card melded.";
    // The good hint needs a show to exist. Without one, the draw and discard phases give the plain
    // rule, and waiting gives nothing.
    EXPECT_EQ(RummyTexts::HandHint(true, RummyPhase::Discard, true), good);
    EXPECT_EQ(RummyTexts::HandHint(true, RummyPhase::Draw, false), plain);
    EXPECT_EQ(RummyTexts::HandHint(true, RummyPhase::Discard, false), plain);
    EXPECT_EQ(RummyTexts::HandHint(true, RummyPhase::Waiting, false), "");
    EXPECT_EQ(RummyTexts::OpenSub(RummyCard{4, 1, 11}), "J from the pile");
    EXPECT_EQ(RummyTexts::OpenSub(RummyCard::None()), "the pile is empty");
    EXPECT_EQ(RummyTexts::DiscardSub(false), "pick a card");
    EXPECT_EQ(RummyTexts::DiscardSub(true), "the card you picked");
    // A missing show is reported before a missing card: either of the first two flags being false
    // gives "no show in this hand", even with a card picked.
    EXPECT_EQ(RummyTexts::DeclareSub(false, true, true), "no show in this hand");
    EXPECT_EQ(RummyTexts::DeclareSub(true, false, true), "no show in this hand");
    EXPECT_EQ(RummyTexts::DeclareSub(true, true, false), "pick a card first");
    EXPECT_EQ(RummyTexts::DeclareSub(true, true, true), "show your hand");
    EXPECT_EQ(RummyTexts::KindClass(RummyMeldKind::Pure), "rummy__group--pure");
    EXPECT_EQ(RummyTexts::KindClass(RummyMeldKind::Impure), "rummy__group--impure");
    EXPECT_EQ(RummyTexts::KindClass(RummyMeldKind::Set), "rummy__group--set");
    // An unknown meld kind gets no modifier class instead of borrowing another kind's look.
    EXPECT_EQ(RummyTexts::KindClass(RummyMeldKind::Unknown), "");
}

} // namespace
} // namespace Casino::Games::Rummy
