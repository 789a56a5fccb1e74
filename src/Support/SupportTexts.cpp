/*
 * Turns ticket and message fields into the sheet's visible wording and into the short modifier
 * words that go with it. Unknown server words still give usable text: a status is shown in upper
 * case, an author counts as the system. Write errors are worded from the error code, with a
 * time-out kept apart because the message may have been delivered.
 */
#include "Support/SupportTexts.h"

#include "Shell/Lobby/LobbyTexts.h"

#include <cctype>

namespace Casino::Support {

namespace {

constexpr std::string_view kJoin = " \u00B7 ";

std::string Upper(std::string_view text)
{
    // The cast matters: std::toupper is undefined for negative values, which a plain char can hold
    // for the non-ASCII bytes of UTF-8 text.
    std::string upper(text);
    for (char& c : upper)
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return upper;
}

} // namespace

std::string SupportTexts::StatusWord(std::string_view status)
{
    if (status == "open") return "WITH SUPPORT";
    if (status == "pending") return "YOUR TURN";
    if (status == "resolved") return "RESOLVED";
    return Upper(status);
}

std::string_view SupportTexts::StatusModifier(std::string_view status)
{
    if (status == "pending") return "pending";
    if (status == "resolved") return "resolved";
    // An unknown status such as "waiting" takes this modifier while StatusWord still shows
    // "WAITING".
    return "open";
}

std::string SupportTexts::TicketLine(const TicketSummaryView& ticket)
{
    std::string line = ticket.MessageCount == 1 ? std::string("1 message")
                                                : std::to_string(ticket.MessageCount) + " messages";
    // An empty LastMessageAt counts as absent. With 3 messages and no time at all the line is just
    // "3 messages"; a count of 0 also takes the plural.
    const std::optional<std::string>& when =
        ticket.LastMessageAt && !ticket.LastMessageAt->empty() ? ticket.LastMessageAt : ticket.CreatedAt;
    if (when && !when->empty()) line += std::string(kJoin) + "last " + ShortDate(when);
    return line;
}

std::string SupportTexts::ShortDate(const std::optional<std::string>& iso)
{
    return Shell::LobbyTexts::ShortTime(iso);
}

std::string_view SupportTexts::AuthorModifier(std::string_view authorType)
{
    if (authorType == "player") return "player";
    if (authorType == "operator") return "operator";
    return "system";
}

std::string SupportTexts::AuthorLine(const TicketMessageView& message)
{
    if (message.AuthorType == "player") return "YOU";
    if (message.AuthorType != "operator") return "SYSTEM";
    // An empty name is treated like a missing one, so the line never ends in a bare separator.
    if (!message.OperatorUsername || message.OperatorUsername->empty()) return "SUPPORT";
    return "SUPPORT" + std::string(kJoin) + Upper(*message.OperatorUsername);
}

std::string SupportTexts::WriteErrorLine(const std::optional<std::string>& code)
{
    // Tested first so that a time-out does not fall through to the last line, which would call the
    // message refused.
    if (MayHaveArrived(code)) return std::string(kMayHaveArrived);
    // The client's own code for a message that never reached the desk: it was not refused.
    if (!code || *code == "network_unreachable")
        return "Could not reach support. Nothing was sent \u2014 try again.";
    if (*code == "invalid_state") return "This conversation is resolved. Open a new one to carry on.";
    if (*code == "validation_error") return "That message was refused. Keep it under 4,000 characters.";
    if (*code == "unauthorized")
        return "Your session ended. Sign in again and the conversation will still be here.";
    return "The message was refused (" + *code + ").";
}

bool SupportTexts::MayHaveArrived(const std::optional<std::string>& code)
{
    return code && *code == "timeout";
}

} // namespace Casino::Support
