/*
 * Checks the static helpers of RouletteClientBase that translate between the wire and the game's
 * own types, with no client, feed or clock set up. Small tables feed JSON or wire names in and
 * compare what is read; single tests cover phases, deadlines, outgoing selections and amounts.
 * Malformed input must give a fixed fallback, such as -1, an empty list, High or zero, instead of
 * an exception. The writing side is held to exact JSON text, and each wire name from the layout
 * must read back as its own type.
 */
#include "GameKit/Roulette/RouletteClientBase.h"
#include "GameKit/Roulette/RouletteLayout.h"

#include "Json/JsonValue.h"
#include "Models/Deadline.h"
#include "Platform/Core/DateTime.h"
#include "TestNames.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace Casino::Games::Roulette {
namespace {

using Net::JsonValue;

struct TypeRow
{
    // Handed over exactly as written here, including capitals and leading spaces, because the
    // match is exact.
    const char* Wire;
    RouletteBetType Type;
};

class RouletteReadBack : public ::testing::TestWithParam<TypeRow>
{
};

TEST_P(RouletteReadBack, ReadsASettledBetsTypeExactly)
{
    EXPECT_EQ(RouletteClientBase::TypeOf(GetParam().Wire), GetParam().Type);
}

// Both "street" and "trio" read as Street, so the number of wire names exceeds the number of
// types. A name that matches nothing falls back to High: "Straight" fails on its capital S and "
// red" on its space. "HIGH" therefore gives High by the fallback, not by ignoring case. The word
// put before each case name keeps the row with the empty wire name from having nothing to be named
// by.
INSTANTIATE_TEST_SUITE_P(
    Table, RouletteReadBack,
    ::testing::Values(TypeRow{"straight", RouletteBetType::Straight},
                      TypeRow{"split", RouletteBetType::Split}, TypeRow{"street", RouletteBetType::Street},
                      TypeRow{"trio", RouletteBetType::Street}, TypeRow{"corner", RouletteBetType::Corner},
                      TypeRow{"basket", RouletteBetType::Basket}, TypeRow{"line", RouletteBetType::Line},
                      TypeRow{"column", RouletteBetType::Column}, TypeRow{"dozen", RouletteBetType::Dozen},
                      TypeRow{"red", RouletteBetType::Red}, TypeRow{"black", RouletteBetType::Black},
                      TypeRow{"odd", RouletteBetType::Odd}, TypeRow{"even", RouletteBetType::Even},
                      TypeRow{"low", RouletteBetType::Low}, TypeRow{"high", RouletteBetType::High},
                      TypeRow{"HIGH", RouletteBetType::High}, TypeRow{"Straight", RouletteBetType::High},
                      TypeRow{" red", RouletteBetType::High}, TypeRow{"", RouletteBetType::High},
                      TypeRow{"sixline", RouletteBetType::High}),
    TestNames::From([](const TypeRow& r) { return std::string("wire ") + r.Wire + "."; }));

// Ties the layout's names to the reader, so a type renamed on one side alone fails. A name the
// reader does not know would come back as High, which differs from the type for each value but
// High itself.
TEST(RouletteReadBack, EveryWireNameReadsBackAsItsType)
{
    // Counts through the enum by number, which relies on its values running from 0 without gaps
    // and on High being the last. A type added after High would not be visited.
    for (int32_t value = 0; value <= static_cast<int32_t>(RouletteBetType::High); ++value) {
        const auto type = static_cast<RouletteBetType>(value);
        EXPECT_EQ(RouletteClientBase::TypeOf(RouletteLayout::Wire(type)), type) << value;
    }
}

struct NumbersRow
{
    const char* Why;
    const char* Json;
    // Has one entry per array element, since an unreadable element becomes -1 and is not dropped:
    // the four elements 17, "18", null and an object give {17, -1, -1, -1}.
    std::vector<int32_t> Numbers;
};

class RouletteNumbersIn : public ::testing::TestWithParam<NumbersRow>
{
};

TEST_P(RouletteNumbersIn, ReadsAnArrayOfNumbers)
{
    EXPECT_EQ(RouletteClientBase::NumbersIn(JsonValue::Parse(GetParam().Json)), GetParam().Numbers)
        << GetParam().Why;
}

// The object row uses the key "0" to show that a key that looks like an index does not make an
// array. Input that is no array gives an empty list, the same result an empty array would be
// expected to have no way to differ from.
INSTANTIATE_TEST_SUITE_P(Table, RouletteNumbersIn,
                         ::testing::Values(NumbersRow{"numbers in order", "[0,2,3]", {0, 2, 3}},
                                           NumbersRow{"an element that is no number reads -1",
                                                      R"([17,"18",null,{"n":1}])",
                                                      {17, -1, -1, -1}},
                                           NumbersRow{"an object is no array", R"({"0":1})", {}},
                                           NumbersRow{"a number is no array", "7", {}},
                                           NumbersRow{"null is no array", "null", {}}),
                         TestNames::From(&NumbersRow::Why));

struct OutcomeRow
{
    const char* Why;
    const char* Json;
    // The value -1 means no pocket was read. Zero cannot serve for that, because 0 is a pocket
    // that can be drawn.
    int32_t Number;
};

class RouletteNumberIn : public ::testing::TestWithParam<OutcomeRow>
{
};

TEST_P(RouletteNumberIn, ReadsTheDrawnPocket)
{
    EXPECT_EQ(RouletteClientBase::NumberIn(JsonValue::Parse(GetParam().Json)), GetParam().Number)
        << GetParam().Why;
}

// The text "17" is not converted to a number, and a bare array is not searched for one: the pocket
// has to be a JSON number under the "number" key of an object.
INSTANTIATE_TEST_SUITE_P(Table, RouletteNumberIn,
                         ::testing::Values(OutcomeRow{"a pocket", R"({"number":17})", 17},
                                           OutcomeRow{"the zero", R"({"number":0})", 0},
                                           OutcomeRow{"a text number is none", R"({"number":"17"})", -1},
                                           OutcomeRow{"no number", R"({"colour":"red"})", -1},
                                           OutcomeRow{"no object", "[17]", -1},
                                           OutcomeRow{"null", "null", -1}),
                         TestNames::From(&OutcomeRow::Why));

TEST(RouletteWireRead, MapsPhasesToStates)
{
    EXPECT_EQ(RouletteClientBase::StateOf(Models::RoundPhase::Unknown), RoundState::Idle);
    EXPECT_EQ(RouletteClientBase::StateOf(Models::RoundPhase::Open), RoundState::Open);
    EXPECT_EQ(RouletteClientBase::StateOf(Models::RoundPhase::Locked), RoundState::Locked);
    EXPECT_EQ(RouletteClientBase::StateOf(Models::RoundPhase::Drawn), RoundState::Drawn);
    EXPECT_EQ(RouletteClientBase::StateOf(Models::RoundPhase::Settled), RoundState::Settled);
    // An enum can hold a number that has no name, so a phase cast from a raw value must also end
    // in a state the screen can show. It takes the same Idle as Unknown.
    EXPECT_EQ(RouletteClientBase::StateOf(static_cast<Models::RoundPhase>(7)), RoundState::Idle);
}

// The sending time is the deadline's end less the countdown: 12:00:13 minus 8000 ms is 12:00:05.
// With a default DateTime in place of the end the result is 0 - 8000 = -8000, far from any present
// time.
TEST(RouletteWireRead, TellsWhenADeadlineWasSent)
{
    const Platform::DateTime end = *Platform::DateTime::TryParseIso("2026-12-30T12:00:13Z");
    EXPECT_EQ(RouletteClientBase::SentAt(Models::Deadline(8000, end, 0)), end.ToUnixMilliseconds() - 8000);
    EXPECT_EQ(RouletteClientBase::SentAt(Models::Deadline(8000, Platform::DateTime(), 0)), -8000)
        << "a countdown without a server time counts from zero";
}

// The comparison is with the whole text, so the order of the keys counts as well as their values.
// A Street that holds 0 goes out as "trio", the other name that reads back as Street. The stake
// "1.0000" does not appear in this object.
TEST(RouletteWireRead, WritesASelectionWithTypeThenNumbers)
{
    EXPECT_EQ(
        RouletteClientBase::SelectionJson(RouletteSelection(RouletteBetType::Street, {0, 1, 2}, "1.0000"))
            .ToJson(),
        R"({"type":"trio","numbers":[0,1,2]})");
    EXPECT_EQ(RouletteClientBase::SelectionJson(RouletteSelection(RouletteBetType::Split, {8, 11}, "1.0000"))
                  .ToJson(),
              R"({"type":"split","numbers":[8,11]})");
    EXPECT_EQ(
        RouletteClientBase::SelectionJson(RouletteSelection(RouletteBetType::High, {}, "1.0000")).ToJson(),
        R"({"type":"high","numbers":[]})")
        << "a selection without numbers sends an empty array";
}

// Group commas, surrounding spaces and a leading minus are accepted, and trailing zeros survive,
// so "1,250.5000" becomes 1250.5000. Text that is no amount gives zero without throwing, so a
// caller cannot tell it from a real zero.
TEST(RouletteWireRead, ParsesAmountsInTheNumberStyleElseZero)
{
    EXPECT_EQ(RouletteClientBase::ParseAmount("1,250.5000").ToString(), "1250.5000");
    EXPECT_EQ(RouletteClientBase::ParseAmount(" -2.5 ").ToString(), "-2.5");
    EXPECT_TRUE(RouletteClientBase::ParseAmount("five").IsZero());
    EXPECT_TRUE(RouletteClientBase::ParseAmount("").IsZero());
}

} // namespace
} // namespace Casino::Games::Roulette
