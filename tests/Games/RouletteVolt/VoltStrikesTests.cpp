/*
 * Checks the two ways struck numbers reach the table as VoltStrike lists: a text announcement read
 * by ParseStrikes and a JSON value read by StrikesIn. The two treat bad input differently: one bad
 * item empties the whole announcement, while a bad JSON element is dropped and its neighbours
 * stay. Both run as tables whose rows pair an input with the expected list, and the lists are
 * compared as vectors, so order and duplicates count. A row's Why supplies the case's test name
 * and the failure message.
 */
#include "Games/RouletteVolt/RouletteVoltLiveClient.h"

#include "Json/JsonValue.h"
#include "TestNames.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

namespace Casino::Games::RouletteVolt {

// GoogleTest finds this by argument-dependent lookup, so it has to stay in this named namespace
// and not move into the unnamed one below. A failed comparison then shows {17, 2} as 17x2, the
// notation of the announcement itself.
void PrintTo(const VoltStrike& strike, std::ostream* out)
{
    *out << strike.Number << "x" << strike.Level;
}

namespace {

using Strikes = std::vector<VoltStrike>;

struct AnnouncementRow
{
    const char* Why;
    const char* Text;
    Strikes Expected; // empty: rejected
};

class VoltAnnouncement : public ::testing::TestWithParam<AnnouncementRow>
{
};

TEST_P(VoltAnnouncement, ParsesAWholeAnnouncementOrNothing)
{
    const AnnouncementRow& row = GetParam();
    // Rejection has no separate signal: a refused text and an empty list are the same result, so
    // one comparison serves both suites.
    EXPECT_EQ(RouletteVoltLiveClient::ParseStrikes(row.Text), row.Expected) << row.Why << ": " << row.Text;
}

// Numbers may carry a sign, blanks or leading zeros. "-0" passes because the value 0 is on the
// wheel, so the sign alone does not reject a pocket.
INSTANTIATE_TEST_SUITE_P(
    Accepted, VoltAnnouncement,
    ::testing::Values(
        AnnouncementRow{"three pockets in the server's order", "strike:17x2,0x5,32x3",
                        Strikes{{17, 2}, {0, 5}, {32, 3}}},
        AnnouncementRow{"a blank after the colon", "strike: 7x2", Strikes{{7, 2}}},
        AnnouncementRow{"blanks round both numbers", "strike:7 x 2 ,9x3", Strikes{{7, 2}, {9, 3}}},
        AnnouncementRow{"a signed zero", "strike:-0x2", Strikes{{0, 2}}},
        AnnouncementRow{"a plus sign", "strike:+5x+4", Strikes{{5, 4}}},
        AnnouncementRow{"a pocket twice stays twice", "strike:5x2,5x3", Strikes{{5, 2}, {5, 3}}},
        AnnouncementRow{"the highest pocket and a high level", "strike:36x500", Strikes{{36, 500}}},
        AnnouncementRow{"leading zeros", "strike:07x02", Strikes{{7, 2}}}),
    TestNames::From(&AnnouncementRow::Why));

// 37 and -1 are the nearest values outside the pockets 0 to 36. In "17x2,0x5,32x0" the last level
// is zero, which also discards the two valid strikes before it.
INSTANTIATE_TEST_SUITE_P(
    Rejected, VoltAnnouncement,
    ::testing::Values(
        AnnouncementRow{"empty text", "", {}}, AnnouncementRow{"the prefix alone", "strike:", {}},
        AnnouncementRow{"another bonus", "storm:7x2", {}},
        AnnouncementRow{"the prefix in another case", "Strike:7x2", {}},
        AnnouncementRow{"a blank before the prefix", " strike:7x2", {}},
        AnnouncementRow{"an empty item", "strike:7x2,,9x3", {}},
        AnnouncementRow{"a trailing comma", "strike:7x2,", {}},
        AnnouncementRow{"a pocket off the wheel", "strike:37x2", {}},
        AnnouncementRow{"a negative pocket", "strike:-1x2", {}},
        AnnouncementRow{"a level of zero", "strike:7x0", {}},
        AnnouncementRow{"a negative level", "strike:7x-2", {}}, AnnouncementRow{"no pocket", "strike:x2", {}},
        AnnouncementRow{"no level", "strike:7x", {}},
        AnnouncementRow{"a level text with another x", "strike:7x2x3", {}},
        AnnouncementRow{"no x", "strike:72", {}}, AnnouncementRow{"a capital X", "strike:7X2", {}},
        AnnouncementRow{"a decimal pocket", "strike:1.0x2", {}},
        AnnouncementRow{"a level beyond 32 bits", "strike:7x2147483648", {}},
        AnnouncementRow{"one bad item rejects the good ones", "strike:17x2,0x5,32x0", {}},
        AnnouncementRow{"a sign with nothing after it", "strike:-x2", {}}),
    TestNames::From(&AnnouncementRow::Why));

// The accepting side of the 32-bit limit: 2147483647 is read, while one more is a rejected row
// above.
TEST(VoltAnnouncement, TakesTheLargestLevelThatFits)
{
    EXPECT_EQ(RouletteVoltLiveClient::ParseStrikes("strike:7x2147483647"), (Strikes{{7, 2147483647}}));
}

struct OutcomeRow
{
    const char* Why;
    const char* Json;
    Strikes Expected;
};

class VoltOutcomeStrikes : public ::testing::TestWithParam<OutcomeRow>
{
};

TEST_P(VoltOutcomeStrikes, KeepsEachGoodElementAndDropsTheRest)
{
    const OutcomeRow& row = GetParam();
    // The value goes in whatever its JSON type is, so an object or null must come back as an empty
    // list.
    EXPECT_EQ(RouletteVoltLiveClient::StrikesIn(Net::JsonValue::Parse(row.Json)), row.Expected) << row.Why;
}

// Reading is looser than for the announcement: a level of 2.9 is cut to 2, not rounded to 3, and
// the text "9" counts as 9. In the first row 40 is off the wheel and 5 is a bare number, so only
// {7, 3} is left.
INSTANTIATE_TEST_SUITE_P(
    Table, VoltOutcomeStrikes,
    ::testing::Values(
        OutcomeRow{"a bad pocket and a number are dropped one by one",
                   R"([{"number":40,"level":2},{"number":7,"level":3},5])", Strikes{{7, 3}}},
        OutcomeRow{"numeric texts and fractions are read",
                   R"([{"number":"9","level":2.9},{"number":0,"level":"4"}])", Strikes{{9, 2}, {0, 4}}},
        OutcomeRow{"a missing level is no strike", R"([{"number":9}])", {}},
        OutcomeRow{"a missing number is no strike", R"([{"level":2}])", {}},
        OutcomeRow{"a level of zero is no strike", R"([{"number":9,"level":0}])", {}},
        OutcomeRow{"duplicates stay in order", R"([{"number":5,"level":2},{"number":5,"level":3}])",
                   Strikes{{5, 2}, {5, 3}}},
        OutcomeRow{"an empty array", "[]", {}},
        OutcomeRow{"an object is no list", R"({"number":5,"level":2})", {}}, OutcomeRow{"null", "null", {}}),
    TestNames::From(&OutcomeRow::Why));

} // namespace
} // namespace Casino::Games::RouletteVolt
