/*
 * Feeds literal JSON to the rummy record readers and checks how each one treats missing, null and
 * wrongly typed values. Lists of records drop unusable entries, while lists indexed by seat keep
 * every position and fill in a default. A record that is not an object gives an empty optional,
 * except a card, which gives the none card. Row tables carry the edge cases, and a fuller sample
 * after them checks the ordinary fields.
 */
#include "Games/Rummy/RummyPlay.h"
#include "Games/Rummy/RummyRecords.h"
#include "Json/JsonValue.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace Casino::Games::Rummy {
namespace {

using Net::JsonValue;

// Takes a literal so that the rows below can show the exact wire text next to the expected result.
JsonValue J(const char* text)
{
    return JsonValue::Parse(text);
}

// Cards compare by id alone, so a list of ids says as much about a card list as the cards would,
// and a failed test prints plain numbers.
std::vector<int32_t> Ids(const std::vector<RummyCard>& cards)
{
    std::vector<int32_t> ids;
    for (const RummyCard& card : cards)
        ids.push_back(card.Id);
    return ids;
}

// In the first row 5 is kept, the card without an id and the one with -1 are dropped, "7" is read
// as the number 7, and null and 3 are no cards: {5, 7}. Anything but an array gives an empty list.
TEST(RummyReadersTest, ACardListDropsEntriesWithoutAnIdAndKeepsTheOrder)
{
    struct Row
    {
        const char* Json;
        std::vector<int32_t> Ids;
    };
    const Row rows[] = {
        {R"([{"id":5,"suit":1,"rank":12},{"suit":2,"rank":3},{"id":-1},{"id":"7"},null,3])", {5, 7}},
        {R"([])", {}},
        {R"({"id":5})", {}},
        {R"(null)", {}},
    };
    for (const Row& row : rows) {
        // Adds the row's JSON to any failure message below, since the line number is the same for
        // all rows.
        SCOPED_TRACE(row.Json);
        EXPECT_EQ(Ids(RummyCard::ListFromJson(J(row.Json))), row.Ids);
    }
    const RummyCard card = RummyCard::FromJson(J(R"({"id":5,"suit":1,"rank":12})"));
    EXPECT_EQ(card.Suit, 1);
    EXPECT_EQ(card.Rank, 12);
    // A card reader has no optional to return, so a value that is not an object becomes the none
    // card.
    EXPECT_TRUE(RummyCard::FromJson(J("[1,2]")).IsNone());
}

// Dropping a bad entry here would move every later seat down by one, so six entries in must give
// six out. Names match by exact case: "Dropped" is not "dropped" and falls back to Playing, like
// the number and the null.
TEST(RummyReadersTest, SeatListsKeepTheirLengthSoIndexIStaysSeatI)
{
    const std::vector<RummySeatStatus> statuses =
        RummyBoard::StatusList(J(R"(["dropped","Dropped",5,"declared","invalid",null])"));
    EXPECT_EQ(statuses, (std::vector<RummySeatStatus>{RummySeatStatus::Dropped, RummySeatStatus::Playing,
                                                      RummySeatStatus::Playing, RummySeatStatus::Declared,
                                                      RummySeatStatus::Invalid, RummySeatStatus::Playing}));
    // Numeric text is read, null becomes 0 and 1.9 is cut down to 1; the length stays at four.
    EXPECT_EQ(RummyBoard::Ints(J(R"([13,"12",null,1.9])")), (std::vector<int32_t>{13, 12, 0, 1}));
    EXPECT_TRUE(RummyBoard::Ints(J(R"({"0":1})")).empty());
    EXPECT_TRUE(RummyBoard::StatusList(J("[]")).empty());
}

// Callers can tell "no reveal yet" from "a reveal with nobody in it": a missing key gives no
// value, while a null or empty one gives an empty list.
TEST(RummyReadersTest, ABoardHasARevealOnlyWhenTheKeyIsThere)
{
    struct Row
    {
        const char* Json;
        // No value stands for an absent reveal, not for zero rows.
        std::optional<std::size_t> Rows;
    };
    const Row rows[] = {
        {R"({})", std::nullopt},
        {R"({"reveal":null})", 0U},
        {R"({"reveal":[]})", 0U},
        {R"({"reveal":[{"seatIndex":1,"status":"declared","valid":true},null,{}]})", 2U},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.Json);
        const std::optional<RummyBoard> board = RummyBoard::FromJson(J(row.Json));
        ASSERT_TRUE(board);
        ASSERT_EQ(board->Reveal.has_value(), row.Rows.has_value());
        // Only rows that expect a reveal may dereference it; the assertion above has already
        // matched the two.
        if (row.Rows) {
            EXPECT_EQ(board->Reveal->size(), *row.Rows);
        }
    }
    const RummyBoard board =
        *RummyBoard::FromJson(J(R"({"reveal":[{"status":"declared","valid":true,"score":0}]})"));
    // A reveal row without a seat is seat 0, unlike the other records.
    EXPECT_EQ((*board.Reveal)[0].SeatIndex, 0);
    EXPECT_EQ((*board.Reveal)[0].Status, RummySeatStatus::Declared);
    EXPECT_TRUE((*board.Reveal)[0].Valid);
    EXPECT_FALSE(RummyBoard::FromJson(J("[]")));
    EXPECT_FALSE(RummyBoard::FromJson(J("null")));
}

// The empty object shows the defaults. The turn seat has to start at -1, because 0 is a real seat
// and would hand somebody the turn.
TEST(RummyReadersTest, ABoardReadsItsFieldsWithTheirDefaults)
{
    const RummyBoard empty = *RummyBoard::FromJson(J("{}"));
    EXPECT_EQ(empty.TurnSeat, -1);
    EXPECT_TRUE(empty.CutCard.IsNone());
    EXPECT_TRUE(empty.OpenTop.IsNone());
    EXPECT_EQ(empty.Phase, RummyPhase::Waiting);

    // Mixes in looser forms on purpose: the closed count comes as the text "30" and finished as
    // the number 1, and both must still be read.
    const RummyBoard board = *RummyBoard::FromJson(J(R"({"seats":2,"decks":1,"wildRank":7,
        "cutCard":{"id":9,"suit":3,"rank":7},"closedCount":"30","open":[{"id":1},{"id":2}],"openTop":{"id":2},
        "turnSeat":1,"phase":"discard","actions":4,"maxActions":200,"reshuffles":1,"finished":1})"));
    EXPECT_EQ(board.Seats, 2);
    EXPECT_EQ(board.WildRank, 7);
    EXPECT_EQ(board.CutCard.Id, 9);
    EXPECT_EQ(board.ClosedCount, 30);
    EXPECT_EQ(Ids(board.Open), (std::vector<int32_t>{1, 2}));
    EXPECT_EQ(board.OpenTop.Id, 2);
    EXPECT_EQ(board.TurnSeat, 1);
    EXPECT_EQ(board.Phase, RummyPhase::Discard);
    EXPECT_EQ(board.MaxActions, 200);
    EXPECT_EQ(board.Reshuffles, 1);
    EXPECT_TRUE(board.Finished);
}

// Two fields where a missing value differs from a plain one: -1 means that no card is blocked, and
// the declare flag has three states.
TEST(RummyReadersTest, TheOwnSeatReadsBlockedDiscardAndCanDeclareStrictly)
{
    struct Row
    {
        const char* Json;
        int32_t Blocked;
        // No value means that the server did not say, which must not be confused with a clear no.
        std::optional<bool> CanDeclare;
    };
    const Row rows[] = {
        {R"({})", -1, std::nullopt},
        {R"({"blockedDiscard":null,"canDeclare":null})", -1, std::nullopt},
        {R"({"blockedDiscard":17,"canDeclare":false})", 17, false},
        {R"({"blockedDiscard":"17","canDeclare":true})", 17, true},
        // Only a boolean or a number speaks: a string reads as false.
        {R"({"blockedDiscard":"x","canDeclare":"true"})", -1, false},
        {R"({"canDeclare":1})", -1, true},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.Json);
        const std::optional<RummySelf> self = RummySelf::FromJson(J(row.Json));
        ASSERT_TRUE(self);
        EXPECT_EQ(self->BlockedDiscard, row.Blocked);
        EXPECT_EQ(self->CanDeclare, row.CanDeclare);
        EXPECT_EQ(self->SeatIndex, -1);
    }
    // The second hand entry has no id and the second meld is null; both are dropped, leaving cards
    // 3 and 4 and a single meld.
    const RummySelf self = *RummySelf::FromJson(J(R"({"seatIndex":1,"hand":[{"id":3},{"rank":2},{"id":4}],
        "status":"dropped","phase":"draw","drawnFrom":"open","dropPoints":20,"score":5,"wildRank":4,
        "arrangement":{"melds":[{"kind":"pure","cards":[{"id":3}]},null],"deadwood":[{"id":4}],"points":4}})"));
    EXPECT_EQ(Ids(self.Hand), (std::vector<int32_t>{3, 4}));
    EXPECT_EQ(self.Status, RummySeatStatus::Dropped);
    EXPECT_EQ(self.Phase, RummyPhase::Draw);
    EXPECT_EQ(self.DrawnFrom, "open");
    EXPECT_EQ(self.DropPoints, 20);
    // Stops the test before the optional and the first meld are read below.
    ASSERT_TRUE(self.Arrangement);
    ASSERT_EQ(self.Arrangement->Melds.size(), 1U);
    EXPECT_EQ(self.Arrangement->Melds[0].Kind, RummyMeldKind::Pure);
    EXPECT_EQ(Ids(self.Arrangement->Deadwood), (std::vector<int32_t>{4}));
    EXPECT_EQ(self.Arrangement->Points, 4);
    EXPECT_FALSE(RummySelf::FromJson(J("null")));
    EXPECT_FALSE(RummySelf::FromJson(J("[1]")));
    EXPECT_FALSE(RummyArrangement::FromJson(J("[]")));
}

// The own seat and the table are both required, and a null counts as missing. The opponents are
// not: the number 5 in their place still gives a view.
TEST(RummyReadersTest, ASeatViewNeedsBothItsPartsAndKeepsTheOpponentsOrder)
{
    struct Row
    {
        const char* Json;
        bool Read;
    };
    const Row rows[] = {
        {R"({"you":{}})", false},
        {R"({"you":{},"table":null})", false},
        {R"({"you":null,"table":{}})", false},
        {R"({"table":{}})", false},
        {R"([])", false},
        {R"({"you":{},"table":{}})", true},
        {R"({"you":{},"table":{},"opponents":5})", true},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.Json);
        EXPECT_EQ(RummyView::FromSeatView(J(row.Json)).has_value(), row.Read);
    }
    // The nested publicState is flattened into the opponent. The null entry is skipped, so the
    // second opponent is the one holding only a hidden count, and its seat reads -1. An opponent's
    // place in the list is therefore not its seat number.
    const RummyView view = *RummyView::FromSeatView(J(R"({"you":{"seatIndex":0},"table":{"seats":3},
        "opponents":[{"seatIndex":2,"hidden":13,"publicState":{"status":"declared","handCount":13,
        "turnsTaken":4,"known":[{"id":8}],"score":12}},null,{"hidden":1}]})"));
    ASSERT_EQ(view.Opponents.size(), 2U);
    EXPECT_EQ(view.Opponents[0].SeatIndex, 2);
    EXPECT_EQ(view.Opponents[0].Hidden, 13);
    EXPECT_EQ(view.Opponents[0].Status, RummySeatStatus::Declared);
    EXPECT_EQ(view.Opponents[0].TurnsTaken, 4);
    EXPECT_EQ(Ids(view.Opponents[0].Known), (std::vector<int32_t>{8}));
    EXPECT_EQ(view.Opponents[0].Score, 12);
    EXPECT_EQ(view.Opponents[1].SeatIndex, -1);
    EXPECT_EQ(view.Board.Seats, 3);
}

// The same fact can come under two keys, so the rows give each key alone and then both together to
// fix which one wins.
TEST(RummyReadersTest, ATurnLogEntryPrefersCardAndPenalty)
{
    struct Row
    {
        const char* Name;
        const char* Json;
        int32_t Seat;
        int32_t CardId;
        int32_t Points;
        std::optional<bool> Stood;
    };
    // With both keys present, card 3 beats discarded 2 and penalty 80 beats points 9. A "valid"
    // that is there but not a boolean, such as "yes", reads as a declaration that fell, while a
    // missing one leaves the answer open.
    const Row rows[] = {
        {"both cards: card wins", R"({"seatIndex":1,"detail":{"discarded":{"id":2},"card":{"id":3}}})", 1, 3,
         0, std::nullopt},
        {"discarded alone", R"({"detail":{"discarded":{"id":2}}})", -1, 2, 0, std::nullopt},
        {"both points: penalty wins", R"({"seatIndex":null,"detail":{"points":9,"penalty":80}})", -1, -1, 80,
         std::nullopt},
        {"points alone", R"({"detail":{"points":"20"}})", -1, -1, 20, std::nullopt},
        {"valid false", R"({"detail":{"valid":false}})", -1, -1, 0, false},
        {"valid as a string", R"({"detail":{"valid":"yes"}})", -1, -1, 0, false},
        {"no detail", R"({"seatIndex":"2","type":"rummy.drew"})", 2, -1, 0, std::nullopt},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.Name);
        const std::optional<RummyPlay> play = RummyPlay::FromJson(J(row.Json));
        ASSERT_TRUE(play);
        EXPECT_EQ(play->SeatIndex, row.Seat);
        EXPECT_EQ(play->Card.Id, row.CardId);
        EXPECT_EQ(play->Points, row.Points);
        EXPECT_EQ(play->DeclarationStood, row.Stood);
    }
    const RummyPlay drew =
        *RummyPlay::FromJson(J(R"({"type":"rummy.drew","detail":{"from":"open","reason":"timeout"}})"));
    EXPECT_EQ(drew.From, "open");
    EXPECT_EQ(drew.Reason, "timeout");
    // The raw detail is kept beside the fields read from it, so keys without a field of their own
    // stay reachable.
    EXPECT_EQ(drew.Detail["from"].AsString(""), "open");
    EXPECT_FALSE(RummyPlay::FromJson(J("null")));
    EXPECT_FALSE(RummyMeld::FromJson(J("null")));
    EXPECT_FALSE(RummyOpponent::FromJson(J("null")));
    EXPECT_FALSE(RummyReveal::FromJson(J("null")));
}

// The hash has to follow the same rule as the equality: equal cards with different hashes would
// get lost in an unordered set or map.
TEST(RummyReadersTest, CardsAreEqualByIdAlone)
{
    EXPECT_EQ((RummyCard{4, 0, 5}), (RummyCard{4, 2, 9}));
    EXPECT_NE((RummyCard{4, 0, 5}), (RummyCard{5, 0, 5}));
    EXPECT_EQ(std::hash<RummyCard>{}(RummyCard{4, 0, 5}), std::hash<RummyCard>{}(RummyCard{4, 3, 1}));
}

} // namespace
} // namespace Casino::Games::Rummy
