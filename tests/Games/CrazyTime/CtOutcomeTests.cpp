/*
 * Feeds the reader of a Crazy Time outcome one JSON payload per table row and compares the whole
 * result, members and the two queries alike, so a new payload needs a row and no new test body.
 * The rows keep two sets of defaults apart. An absent or null outcome leaves the integers at 0,
 * while an object whose bonus has no use for a slot or a target gives -1 for it.
 */
#include "Games/CrazyTime/CtOutcome.h"

#include "Json/JsonValue.h"
#include "TestNames.h"

#include <gtest/gtest.h>

#include <string>

namespace Casino::Games::CrazyTime {
namespace {

struct OutcomeRow
{
    // Names the row's test through TestNames::From, so each row needs its own wording: GoogleTest
    // refuses duplicate parameter names.
    const char* Why;
    // A null pointer stands for a default-built JsonValue, the text "null" for a parsed one; both
    // must read alike.
    const char* Json;
    int32_t Position;
    std::string Landed;
    std::string BonusType;
    std::string CoinSide;
    // Depends on the bonus type, not just on the member: the coin flip row sends slot 4 and still
    // expects -1, while pachinko without a slot expects 0.
    int32_t PachinkoSlot;
    int32_t DefaultIndex;
    // Follows the landed key, not the position: {"position":3,"landed":""} keeps 3 and is still
    // not present.
    bool Present;
    // Follows the bonus object, not the landed key: "crazy_time" landed without a bonus member
    // expects false.
    bool Bonus;
};

class CtOutcomeRead : public ::testing::TestWithParam<OutcomeRow>
{
};

TEST_P(CtOutcomeRead, ReadsEachMemberOrItsDefault)
{
    const OutcomeRow& row = GetParam();
    const CtOutcome read =
        CtOutcome::FromJson(row.Json == nullptr ? Net::JsonValue() : Net::JsonValue::Parse(row.Json));
    EXPECT_EQ(read.Position, row.Position);
    EXPECT_EQ(read.Landed, row.Landed);
    EXPECT_EQ(read.BonusType, row.BonusType);
    EXPECT_EQ(read.CoinSide, row.CoinSide);
    EXPECT_EQ(read.PachinkoSlot, row.PachinkoSlot);
    EXPECT_EQ(read.DefaultIndex, row.DefaultIndex);
    EXPECT_EQ(read.IsPresent(), row.Present);
    EXPECT_EQ(read.IsBonus(), row.Bonus);
}

INSTANTIATE_TEST_SUITE_P(
    Table, CtOutcomeRead,
    ::testing::Values(
        OutcomeRow{"an absent outcome is empty with ints 0", nullptr, 0, "", "", "", 0, 0, false, false},
        OutcomeRow{"a JSON null outcome is empty", "null", 0, "", "", "", 0, 0, false, false},
        OutcomeRow{"a number without a bonus", R"({"position":8,"landed":"n10"})", 8, "n10", "", "", -1, -1,
                   true, false},
        OutcomeRow{"a null bonus is none", R"({"position":8,"landed":"n10","bonus":null})", 8, "n10", "", "",
                   -1, -1, true, false},
        OutcomeRow{
            "a coin flip reads its side only",
            R"({"position":7,"landed":"coin_flip","bonus":{"type":"coin_flip","side":"blue","slot":4}})", 7,
            "coin_flip", "coin_flip", "blue", -1, -1, true, true},
        OutcomeRow{"pachinko reads its slot",
                   R"({"position":15,"landed":"pachinko","bonus":{"type":"pachinko","slot":63}})", 15,
                   "pachinko", "pachinko", "", 63, -1, true, true},
        OutcomeRow{"pachinko without a slot reads 0",
                   R"({"position":15,"landed":"pachinko","bonus":{"type":"pachinko"}})", 15, "pachinko",
                   "pachinko", "", 0, -1, true, true},
        OutcomeRow{"cash hunt reads its default target",
                   R"({"position":14,"landed":"cash_hunt","bonus":{"type":"cash_hunt","defaultIndex":"17"}})",
                   14, "cash_hunt", "cash_hunt", "", -1, 17, true, true},
        OutcomeRow{"a numeric string position, its fraction truncated",
                   R"({"position":"27.9","landed":"crazy_time"})", 27, "crazy_time", "", "", -1, -1, true,
                   false},
        OutcomeRow{"an empty landed key is not present", R"({"position":3,"landed":""})", 3, "", "", "", -1,
                   -1, false, false}),
    TestNames::From(&OutcomeRow::Why));

} // namespace
} // namespace Casino::Games::CrazyTime
