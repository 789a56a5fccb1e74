/*
 * Checks which entry of a bet history page supplies the last outcome. Each row's JSON array is
 * parsed into a page, and the number inside the chosen outcome is compared with the row's. Entries
 * are taken from the front of the array, so the page is expected newest first.
 */
#include "GameKit/Transport/TableLastOutcome.h"

#include "Json/JsonValue.h"
#include "Models/BetHistory.h"
#include "TestNames.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace Casino::Games::Table {
namespace {

struct PageRow
{
    const char* Why;
    const char* Bets; // the page's "bets" array
    // Unset when the page should yield nothing. Otherwise it must be a whole number as text,
    // because std::stoi throws on text it cannot read.
    std::optional<std::string> Outcome;
};

class TableLastOutcomeOf : public ::testing::TestWithParam<PageRow>
{
};

TEST_P(TableLastOutcomeOf, TakesTheNewestSettledBetsOutcome)
{
    const PageRow& row = GetParam();
    const auto page =
        Models::GameHistoryPage::FromJson(Net::JsonValue::Parse(std::string(R"({"bets":)") + row.Bets + "}"));
    const std::optional<Net::JsonValue> outcome = TableLastOutcome::Of(page);
    // Fatal on purpose: the block below dereferences row.Outcome whenever an outcome was found.
    ASSERT_EQ(outcome.has_value(), row.Outcome.has_value()) << row.Why;
    if (outcome) {
        EXPECT_EQ((*outcome)["number"].AsInt(-1), std::stoi(*row.Outcome)) << row.Why;
    }
}

// A void bet counts as settled, so bet 2 supplies the 4. An open bet is skipped even when it
// already carries a number.
INSTANTIATE_TEST_SUITE_P(
    Pages, TableLastOutcomeOf,
    ::testing::Values(PageRow{"the first settled entry",
                              R"([{"betId":3,"status":"won","outcome":{"number":7}},
            {"betId":2,"status":"lost","outcome":{"number":9}}])",
                              "7"},
                      PageRow{"an open bet is passed over",
                              R"([{"betId":3,"status":"open","outcome":{"number":7}},
            {"betId":2,"status":"lost","outcome":{"number":9}}])",
                              "9"},
                      PageRow{"an entry without an outcome is passed over", R"([{"betId":3,"status":"won"},
            {"betId":2,"status":"void","outcome":{"number":4}}])",
                              "4"},
                      PageRow{"no entry carries one", R"([{"betId":3,"status":"open","outcome":{"number":7}},
            {"betId":2,"status":"lost"}])",
                              std::nullopt},
                      PageRow{"an empty page", "[]", std::nullopt}),
    TestNames::From(&PageRow::Why));

} // namespace
} // namespace Casino::Games::Table
