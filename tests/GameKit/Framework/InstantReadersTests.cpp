// The instant clients' shared reply readers: the balance only when the reply carries one, the
// "0.0000" defaults, the list readers' element rules and the history outcome's two homes.
#include "GameKit/Framework/InstantReplies.h"

#include "Json/JsonValue.h"
#include "Models/BetHistory.h"
#include "Models/BetResponse.h"
#include "Models/Money.h"
#include "Models/Multiplier.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace Casino::Client::Framework {
namespace {

using Texts = std::vector<std::optional<std::string>>;

// Goes through the real model parser, so a row covers the whole way from JSON text to the reader's
// result.
Models::BetResponse Reply(const std::string& body)
{
    return Models::BetResponse::FromJson(Net::JsonValue::Parse(body));
}

TEST(InstantRepliesBalanceWire, IsTheBalanceOnlyWhenTheReplyCarriesOneThatReads)
{
    struct Row
    {
        const char* name;
        const char* balance; // the member's JSON, or nullptr for no member
        const char* wire;
    };
    // "" and "0.0000" mean different things: no usable balance, and a balance that really is zero.
    // A caller must not treat the first as an amount. A value that does read is padded to four
    // places, so 12.3 becomes "12.3000".
    const Row rows[] = {
        {"a string", R"("1676.0000")", "1676.0000"},
        {"a short string padded to four places", R"("12.3")", "12.3000"},
        {"a number", "990.5", "990.5000"},
        {"a real zero stays zero", R"("0")", "0.0000"},
        {"no member", nullptr, ""},
        {"JSON null", "null", ""},
        {"a boolean", "true", ""},
        {"an object", R"({"amount":"5.0000"})", ""},
        {"an array", R"(["5.0000"])", ""},
        {"a text that is no amount", R"("lots")", ""},
        {"an empty text", R"("")", ""},
    };
    for (const Row& row : rows) {
        // The object is left open so that the member can be spliced in before the closing brace. A
        // nullptr row thus has no member at all, which is a different input from a JSON null.
        std::string body = R"({"betId":7,"status":"won","stake":"10.0000","payout":"20.0000")";
        if (row.balance) body += std::string(R"(,"balance":)") + row.balance;
        body += "}";
        EXPECT_EQ(InstantReplies::BalanceWire(Reply(body)), row.wire) << row.name;
    }
}

TEST(InstantRepliesWireOr, WritesAValueAsItsWireAndNothingAsZero)
{
    EXPECT_EQ(InstantReplies::WireOr(std::optional<Models::Multiplier>{}), "0.0000");
    EXPECT_EQ(InstantReplies::WireOr(std::optional<Models::Money>{}), "0.0000");
    // A multiplier keeps the scale it was sent with; money always has four places.
    EXPECT_EQ(InstantReplies::WireOr(Models::Multiplier::FromJsonNullable(Net::JsonValue::Str("2.50"))),
              "2.50");
    EXPECT_EQ(InstantReplies::WireOr(Models::Money::FromJsonNullable(Net::JsonValue::Str("38.8"))),
              "38.8000");
    // A real zero and an absent amount give the same text, so WireOr's result cannot tell them
    // apart; check the optional itself where that matters.
    EXPECT_EQ(InstantReplies::WireOr(std::optional<Models::Money>(Models::Money::Zero)), "0.0000");
}

TEST(InstantRepliesReadStrings, ReadsScalarsAsWrittenAndNothingElse)
{
    struct Row
    {
        const char* json;
        Texts texts;
    };
    // Numbers keep their source spelling, so 1.50 does not become 1.5 and 2e3 is not expanded. An
    // empty string is a value, not a gap. Null, lists and objects leave nullopt in their place,
    // and an input that is not a list gives no entries.
    const Row rows[] = {
        {R"(["rock", "", "Paper"])", {"rock", "", "Paper"}},
        {R"([12, 1.50, -0, 2e3])", {"12", "1.50", "-0", "2e3"}},
        {R"([true, false])", {"true", "false"}},
        {R"([null, ["rock"], {"t":"rock"}, "scissors"])",
         {std::nullopt, std::nullopt, std::nullopt, "scissors"}},
        {"[]", {}},
        {"null", {}},
        {R"("rock")", {}},
        {"3", {}},
        {R"({"0":"rock","1":"paper"})", {}},
    };
    for (const Row& row : rows)
        EXPECT_EQ(InstantReplies::ReadStrings(Net::JsonValue::Parse(row.json)), row.texts) << row.json;
}

TEST(InstantRepliesReadStrings, PutsTheCallersTextWhereAnElementGivesNone)
{
    // With a fallback the result holds plain strings, still one per element. The second pass with
    // "?" shows which entries were filled in, and that 1 and false were really read.
    const Net::JsonValue list = Net::JsonValue::Parse(R"(["heads", null, 1, {"x":1}, [], false])");
    EXPECT_EQ(InstantReplies::ReadStrings(list, ""),
              (std::vector<std::string>{"heads", "", "1", "", "", "false"}));
    EXPECT_EQ(InstantReplies::ReadStrings(list, "?"),
              (std::vector<std::string>{"heads", "?", "1", "?", "?", "false"}));
    EXPECT_TRUE(InstantReplies::ReadStrings(Net::JsonValue::Parse(R"({"a":"heads"})"), "?").empty());
}

TEST(InstantRepliesReadInts, ReadsEachElementLenientlyWithTheCallersFallback)
{
    // Every row is read with two fallbacks, so that a fallback is never taken for a read value.
    struct Row
    {
        const char* json;
        // nullopt marks where the caller's fallback belongs.
        std::vector<std::optional<int32_t>> values;
    };
    // Fractions are cut towards zero: 2.9 gives 2 and -2.9 gives -2. 2147483648 is one past the
    // int32_t range and takes the fallback instead of wrapping or being clamped. Booleans take it
    // too, although ReadStrings reads them.
    const Row rows[] = {
        {"[0, 7, -3, 12]", {0, 7, -3, 12}},
        {R"(["4", " 5 ", "-6"])", {4, 5, -6}},
        {"[2.9, -2.9, 1e1]", {2, -2, 10}},
        {R"([null, true, "x", [1], {"v":1}, ""])",
         {std::nullopt, std::nullopt, std::nullopt, std::nullopt, std::nullopt, std::nullopt}},
        {"[2147483647, 2147483648, -2147483649]", {2147483647, std::nullopt, std::nullopt}},
        {"[]", {}},
        {"null", {}},
        {"5", {}},
        {R"("1,2,3")", {}},
        {R"({"0":1,"1":2})", {}},
    };
    for (const Row& row : rows) {
        // With 0 alone, an element wrongly read as 0 would pass unnoticed; -1 and 99 expose it.
        for (const int32_t bad : {-1, 0, 99}) {
            std::vector<int32_t> expected;
            for (const std::optional<int32_t>& value : row.values)
                expected.push_back(value.value_or(bad));
            EXPECT_EQ(InstantReplies::ReadInts(Net::JsonValue::Parse(row.json), bad), expected)
                << row.json << " with fallback " << bad;
        }
    }
}

// The "from" member marks each candidate, so a row can tell which of the two places the result
// came from.
TEST(InstantRepliesOutcomeOf, TakesTheOutcomeThatHoldsTheKeyElseTheSelectionsView)
{
    struct Row
    {
        const char* name;
        const char* outcome;   // the entry's "outcome" JSON, or nullptr for none
        const char* selection; // the entry's "selection" JSON, or nullptr for none
        const char* key;
        const char* from; // the "from" text of the outcome taken; "" for JSON null
    };
    const char* view =
        R"({"market":"classic","view":{"outcome":{"from":"view","market":"classic","bits":[1]}}})";
    // Holding the key means present and not null: [] and false count, null does not. An outcome
    // that lacks the key is never returned as second best, so with no view outcome the result is
    // JSON null. A "market" directly in the selection or its view does not count either.
    const Row rows[] = {
        {"the outcome holds the key", R"({"from":"outcome","market":"classic"})", view, "market", "outcome"},
        {"an empty list still holds it", R"({"from":"outcome","bits":[]})", view, "bits", "outcome"},
        {"a false flag still holds it", R"({"from":"outcome","won":false})", view, "won", "outcome"},
        {"the outcome lacks the key", R"({"from":"outcome","rows":8})", view, "bits", "view"},
        {"the key is null in the outcome", R"({"from":"outcome","bits":null})", view, "bits", "view"},
        {"the key is matched exactly", R"({"from":"outcome","Market":"classic"})", view, "market", "view"},
        {"no outcome", nullptr, view, "market", "view"},
        {"a null outcome", "null", view, "market", "view"},
        {"an outcome that is no object", R"(["market"])", view, "market", "view"},
        {"neither home", R"({"from":"outcome"})", R"({"market":"classic"})", "market", ""},
        {"no selection at all", nullptr, nullptr, "market", ""},
        {"a view without an outcome", nullptr, R"({"view":{"market":"classic"}})", "market", ""},
    };
    for (const Row& row : rows) {
        // Both members are optional and spliced in separately, so a row can leave out either one
        // or both.
        std::string body = R"({"betId":3,"status":"won","stake":"10.0000")";
        if (row.outcome) body += std::string(R"(,"outcome":)") + row.outcome;
        if (row.selection) body += std::string(R"(,"selection":)") + row.selection;
        body += "}";
        const Models::BetHistoryEntry entry = Models::BetHistoryEntry::FromJson(Net::JsonValue::Parse(body));
        const Net::JsonValue outcome = InstantReplies::OutcomeOf(entry, row.key);
        // An empty "from" stands for no outcome in either place, and there the result itself must
        // be null, not merely lack a "from" text.
        if (*row.from == '\0')
            EXPECT_TRUE(outcome.IsNull()) << row.name;
        else
            EXPECT_EQ(outcome["from"].AsString(""), row.from) << row.name;
    }
}

} // namespace
} // namespace Casino::Client::Framework
