#pragma once

#include "Json/JsonValue.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// The support desk's three records as the sheet reads them. Readers never fail: a missing or
// unusable member gives its default (0, empty text, absent time).
namespace Casino::Support {

// One ticket as listed.
struct TicketSummaryView
{
    int64_t Id = 0;
    std::string Subject;
    // The server's word: "open", "pending" and "resolved" are the ones the sheet knows.
    std::string Status;
    std::string Priority;
    int32_t MessageCount = 0;
    // ISO texts as the server sent them.
    std::optional<std::string> LastMessageAt;
    std::optional<std::string> CreatedAt;
    std::optional<std::string> UpdatedAt;

    [[nodiscard]] static TicketSummaryView FromJson(const Net::JsonValue& json);
};

// One message of a ticket's thread.
struct TicketMessageView
{
    int64_t Id = 0;
    // "player", "operator" or another word for system messages.
    std::string AuthorType;
    std::optional<std::string> OperatorUsername;
    std::string Body;
    std::optional<std::string> CreatedAt;

    [[nodiscard]] static TicketMessageView FromJson(const Net::JsonValue& json);
};

// One ticket with its thread in the server's order.
struct TicketDetailView
{
    TicketSummaryView Summary;
    std::vector<TicketMessageView> Messages;

    // The summary from the ticket object itself; no "messages" gives an empty thread.
    [[nodiscard]] static TicketDetailView FromJson(const Net::JsonValue& json);
    // The answer's "tickets", order kept; none there gives an empty list.
    [[nodiscard]] static std::vector<TicketSummaryView> ListFromJson(const Net::JsonValue& json);
};

} // namespace Casino::Support
