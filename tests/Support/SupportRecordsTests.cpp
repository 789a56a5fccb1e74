// The desk's records read from server answers: defaults for what is missing or unusable.
#include "Json/JsonValue.h"
#include "Support/SupportRecords.h"
#include "Support/SupportTestKit.h"

#include <gtest/gtest.h>

namespace Casino::Support {
namespace {

using Net::JsonValue;

// Id and messageCount arrive as strings and are still read as numbers, "41" as 41 and "3" as 3. A
// missing priority becomes empty text, while times stay absent whether the member is null, like
// lastMessageAt, or not there, like updatedAt.
TEST(SupportRecords, ATicketReadsNumbersFromStringsAndKeepsMissingTimesAbsent)
{
    const TicketSummaryView ticket = TicketSummaryView::FromJson(
        JsonValue::Parse(R"({"id":"41","subject":"Late payout","status":"pending","messageCount":"3",
                             "createdAt":"2026-05-04T10:00:00Z","lastMessageAt":null})"));
    EXPECT_EQ(ticket.Id, 41);
    EXPECT_EQ(ticket.MessageCount, 3);
    EXPECT_EQ(ticket.Status, "pending");
    EXPECT_EQ(ticket.Priority, "");
    EXPECT_EQ(ticket.CreatedAt, "2026-05-04T10:00:00Z");
    EXPECT_FALSE(ticket.LastMessageAt.has_value());
    EXPECT_FALSE(ticket.UpdatedAt.has_value());
}

// The second message has an explicit null for its operator's name. It must stay absent instead of
// turning into empty text, so that a reader can tell an unnamed operator from a named one.
TEST(SupportRecords, AThreadKeepsTheServersOrderAndANullOperatorStaysAbsent)
{
    const TicketDetailView detail = TicketDetailView::FromJson(JsonValue::Parse(Testing::TicketJson(
        9, "Deposit", "open",
        "[" + Testing::MessageJson("player", "first") + R"(,{"authorType":"operator","operatorUsername":null,
           "body":"second"},)" +
            Testing::MessageJson("operator", "third", "maria") + "]")));
    EXPECT_EQ(detail.Summary.Id, 9);
    EXPECT_EQ(detail.Summary.Subject, "Deposit");
    ASSERT_EQ(detail.Messages.size(), 3u);
    EXPECT_EQ(detail.Messages[0].Body, "first");
    EXPECT_FALSE(detail.Messages[1].OperatorUsername.has_value());
    EXPECT_EQ(detail.Messages[2].OperatorUsername, "maria");
}

// Absent and wrongly typed lists are treated alike: an object with only a count and one whose
// "tickets" is a string both give no entries.
TEST(SupportRecords, MissingListsReadAsEmpty)
{
    EXPECT_TRUE(TicketDetailView::FromJson(JsonValue::Parse(R"({"id":3,"subject":"x"})")).Messages.empty());
    EXPECT_TRUE(TicketDetailView::ListFromJson(JsonValue::Parse(R"({"count":2})")).empty());
    EXPECT_TRUE(TicketDetailView::ListFromJson(JsonValue::Parse(R"({"tickets":"none"})")).empty());
    const auto list = TicketDetailView::ListFromJson(
        JsonValue::Parse(R"({"tickets":[{"id":2,"subject":"b"},{"id":1,"subject":"a"}]})"));
    // The ids run 2 then 1, so a reader that sorted by id would fail here; the order of the answer
    // is kept.
    ASSERT_EQ(list.size(), 2u);
    EXPECT_EQ(list[0].Subject, "b");
    EXPECT_EQ(list[1].Id, 1);
}

} // namespace
} // namespace Casino::Support
