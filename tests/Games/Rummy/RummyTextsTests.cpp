/*
 * Checks the words Rummy shows for its log entries, cards and enum labels. Each test walks a table
 * of rows: raw JSON goes through RummyPlay::FromJson and then Describe with a player's name, while
 * cards are built directly and asked for their text and wildness against a given wild rank. The
 * enum checks chain two steps, from a wire word to an enum value and from there to its label, so
 * they also fix what an unrecognised word or an out-of-range value turns into. Nothing is shared
 * between the tests.
 */
#include "Games/Rummy/RummyCard.h"
#include "Games/Rummy/RummyEnums.h"
#include "Games/Rummy/RummyPlay.h"
#include "Json/JsonValue.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace Casino::Games::Rummy {
namespace {

TEST(RummyTextsTest, EachLogEntryTypeGivesItsLine)
{
    // Line holds no value where Describe must give no line at all, which is different from an
    // empty string.
    struct Row
    {
        const char* Json;
        std::optional<std::string> Line;
    };
    // Missing detail still gives a line: a bare rummy.drew reads as a draw from the deck, and a
    // bare rummy.declared as a wrong show costing 0 points. A draw from the closed deck must not
    // name the card, although the JSON carries it. Types match by exact case, so Rummy.Drew gives
    // no line.
    const Row rows[] = {
        {R"({"type":"rummy.drew","detail":{"from":"open","card":{"id":1,"rank":12}}})",
         "Ana took Q from the pile"},
        {R"({"type":"rummy.drew","detail":{"from":"closed","card":{"id":1,"rank":12}}})",
         "Ana drew from the deck"},
        {R"({"type":"rummy.drew"})", "Ana drew from the deck"},
        {R"({"type":"rummy.discarded","detail":{"card":{"id":1,"rank":10}}})", "Ana threw 10"},
        {R"({"type":"rummy.discarded","detail":{"card":{"id":1,"rank":0}}})", "Ana threw JK"},
        {R"({"type":"rummy.declared","detail":{"valid":true}})", "Ana declared \u2014 and it stands"},
        {R"({"type":"rummy.declared","detail":{"valid":false,"penalty":80}})",
         "Ana declared wrongly \u00B7 80 pts"},
        {R"({"type":"rummy.declared"})", "Ana declared wrongly \u00B7 0 pts"},
        {R"({"type":"rummy.dropped","detail":{"points":20}})", "Ana dropped \u00B7 20 pts"},
        {R"({"type":"rummy.reshuffled"})", "the pile was turned over and reshuffled"},
        {R"({"type":"rummy.hand_over"})", "the hand is over"},
        {R"({"type":"table.starting"})", "buy-ins are being taken"},
        {R"({"type":"table.started"})", "cards are dealt"},
        {R"({"type":"table.complete"})", "the table is settled"},
        {R"({"type":"seat.joined"})", "Ana sat down"},
        {R"({"type":"seat.left"})", "Ana left"},
        {R"({"type":"seat.taken_from_bot"})", "Ana took a bot's seat"},
        {R"({"type":"seat.bot_filled"})", "Ana filled an empty seat"},
        {R"({"type":"Rummy.Drew"})", std::nullopt},
        {R"({"type":"rummy.unknown"})", std::nullopt},
        {R"({})", std::nullopt},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.Json);
        // FromJson is dereferenced for every row, so it has to give an entry even for an empty
        // object; the missing line comes from Describe.
        EXPECT_EQ(RummyPlay::FromJson(Net::JsonValue::Parse(row.Json))->Describe("Ana"), row.Line);
    }
}

TEST(RummyTextsTest, ACardIsSpokenWithItsWildNote)
{
    struct Row
    {
        RummyCard Card;
        int32_t WildRank;
        const char* Text;
        bool Wild;
    };
    // The braces are id, suit and rank. A card is wild when its rank equals the wild rank, so {1,
    // 1, 12} is wild for 12 and plain for 0. The rows with ranks -1 and 14 show that an unknown
    // rank is spoken as its number, and an unknown suit does not stop a card from being wild.
    const Row rows[] = {
        {{1, 1, 12}, 12, "queen of hearts \u2014 wild this hand", true},
        {{1, 1, 12}, 0, "queen of hearts", false},
        {{1, 0, 1}, 5, "ace of spades", false},
        {{1, 2, 11}, 11, "jack of diamonds \u2014 wild this hand", true},
        {{1, 3, 13}, 1, "king of clubs", false},
        {{1, 3, 7}, 7, "7 of clubs \u2014 wild this hand", true},
        // A printed joker is wild whatever the wild rank, and spoken without suit or note.
        {{1, 2, 0}, 0, "printed joker", true},
        {{1, 2, 0}, 9, "printed joker", true},
        {{1, -1, -1}, 0, "-1 of unknown suit", false},
        {{1, 7, 14}, 14, "14 of unknown suit \u2014 wild this hand", true},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.Text);
        EXPECT_EQ(row.Card.Describe(row.WildRank), row.Text);
        EXPECT_EQ(row.Card.IsWild(row.WildRank), row.Wild);
    }
}

TEST(RummyTextsTest, RankLabelsAndEnumLabels)
{
    // Ranks 0 to 13 have a label, with 0 the joker; a value on either side, such as 14 or -1,
    // gives a question mark.
    const std::pair<int32_t, const char*> ranks[] = {{0, "JK"}, {1, "A"},  {2, "2"},  {10, "10"}, {11, "J"},
                                                     {12, "Q"}, {13, "K"}, {14, "?"}, {-1, "?"}};
    for (const auto& [rank, label] : ranks)
        EXPECT_EQ((RummyCard{1, 0, rank}).RankLabel(), label) << rank;

    EXPECT_EQ(RummyEnums::MeldLabel(RummyEnums::Meld("pure")), "PURE SEQUENCE");
    EXPECT_EQ(RummyEnums::MeldLabel(RummyEnums::Meld("impure")), "SEQUENCE");
    EXPECT_EQ(RummyEnums::MeldLabel(RummyEnums::Meld("set")), "SET");
    // Words are matched by exact case: "Set" is not "set", and falls to the same GROUP label as
    // the out-of-range value 9.
    EXPECT_EQ(RummyEnums::MeldLabel(RummyEnums::Meld("Set")), "GROUP");
    EXPECT_EQ(RummyEnums::MeldLabel(static_cast<RummyMeldKind>(9)), "GROUP");
    EXPECT_EQ(RummyEnums::StatusLabel(RummyEnums::Status("invalid")), "WRONG SHOW");
    EXPECT_EQ(RummyEnums::StatusLabel(RummyEnums::Status("declared")), "DECLARED");
    EXPECT_EQ(RummyEnums::StatusLabel(RummyEnums::Status("dropped")), "DROPPED");
    // A status outside the enum reads as PLAYING, the neutral label.
    EXPECT_EQ(RummyEnums::StatusLabel(static_cast<RummySeatStatus>(-2)), "PLAYING");
    EXPECT_EQ(RummyEnums::Phase("draw"), RummyPhase::Draw);
    EXPECT_EQ(RummyEnums::Phase("discard"), RummyPhase::Discard);
    // An unrecognised phase word becomes Waiting, neither of the two phases in which a player
    // acts.
    EXPECT_EQ(RummyEnums::Phase("DRAW"), RummyPhase::Waiting);
}

} // namespace
} // namespace Casino::Games::Rummy
