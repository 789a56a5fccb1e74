/*
 * Builds the support sheet's records from the server's JSON, member by member, through the
 * Models::Reading helpers. A ticket opened as a thread goes through the same summary reader as a
 * ticket in the list, so both carry the same fields. Status and author words pass through
 * unchecked.
 */
#include "Support/SupportRecords.h"

#include "Models/RecordReading.h"

namespace Casino::Support {

namespace Reading = Models::Reading;

TicketSummaryView TicketSummaryView::FromJson(const Net::JsonValue& json)
{
    TicketSummaryView ticket;
    ticket.Id = Reading::Long(json["id"]);
    ticket.Subject = Reading::Text(json["subject"]);
    ticket.Status = Reading::Text(json["status"]);
    ticket.Priority = Reading::Text(json["priority"]);
    ticket.MessageCount = Reading::Int(json["messageCount"]);
    // The times stay optional because the ticket line falls back from LastMessageAt to CreatedAt
    // and drops its date when neither is known.
    ticket.LastMessageAt = Reading::NullableText(json["lastMessageAt"]);
    ticket.CreatedAt = Reading::NullableText(json["createdAt"]);
    ticket.UpdatedAt = Reading::NullableText(json["updatedAt"]);
    return ticket;
}

TicketMessageView TicketMessageView::FromJson(const Net::JsonValue& json)
{
    TicketMessageView message;
    message.Id = Reading::Long(json["id"]);
    message.AuthorType = Reading::Text(json["authorType"]);
    message.OperatorUsername = Reading::NullableText(json["operatorUsername"]);
    message.Body = Reading::Text(json["body"]);
    message.CreatedAt = Reading::NullableText(json["createdAt"]);
    return message;
}

TicketDetailView TicketDetailView::FromJson(const Net::JsonValue& json)
{
    TicketDetailView detail;
    // MessageCount therefore comes from "messageCount" and is not recounted from Messages, so the
    // two can differ.
    detail.Summary = TicketSummaryView::FromJson(json);
    detail.Messages = Reading::List<TicketMessageView>(json["messages"], &TicketMessageView::FromJson);
    return detail;
}

std::vector<TicketSummaryView> TicketDetailView::ListFromJson(const Net::JsonValue& json)
{
    return Reading::List<TicketSummaryView>(json["tickets"], &TicketSummaryView::FromJson);
}

} // namespace Casino::Support
