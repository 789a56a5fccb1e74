#pragma once

#include "Support/SupportRecords.h"

#include <optional>
#include <string>
#include <string_view>

namespace Casino::Support {

// The sheet's wording: status badges, ticket lines, author lines and the write error lines.
class SupportTexts
{
public:
    SupportTexts() = delete;

    static constexpr std::string_view kReading = "Reading your conversations\u2026";
    static constexpr std::string_view kListFailed =
        "Could not reach support right now. Nothing was lost \u2014 try again in a moment.";
    static constexpr std::string_view kOpening = "Opening\u2026";
    static constexpr std::string_view kThreadFailed = "Could not open that conversation right now.";
    static constexpr std::string_view kSending = "Sending\u2026";
    static constexpr std::string_view kSubjectShort = "Give it a subject \u2014 a few words is enough.";
    static constexpr std::string_view kMessageEmpty = "Tell us what happened.";
    static constexpr std::string_view kReplyEmpty = "Write something first.";
    // A write that timed out: checked, then found or not.
    static constexpr std::string_view kCheckingArrival =
        "Support was slow to answer. Checking whether your message arrived\u2026";
    static constexpr std::string_view kNotArrived =
        "Your message has not arrived. Send it again when you are ready.";
    static constexpr std::string_view kMayHaveArrived =
        "Your message may not have arrived. Check the conversation before you send it again.";
    static constexpr std::string_view kArrivedOpenList = "Your message arrived. It is in your conversations.";
    static constexpr std::string_view kSentTitle = "Message sent";
    static constexpr std::string_view kSentBody =
        "It is with support now. Replies appear in this conversation.";

    // "WITH SUPPORT", "YOUR TURN", "RESOLVED", else the status in upper case.
    [[nodiscard]] static std::string StatusWord(std::string_view status);
    // "open", "pending" or "resolved"; "open" for any other status.
    [[nodiscard]] static std::string_view StatusModifier(std::string_view status);
    // "3 messages · last 4 May 10:00"; the date part only when a time is known.
    [[nodiscard]] static std::string TicketLine(const TicketSummaryView& ticket);
    // "d MMM HH:mm" in local time; "—" for an empty or unreadable text.
    [[nodiscard]] static std::string ShortDate(const std::optional<std::string>& iso);
    // "player", "operator" or "system".
    [[nodiscard]] static std::string_view AuthorModifier(std::string_view authorType);
    // "YOU", "SUPPORT" (· the operator's name in upper case) or "SYSTEM".
    [[nodiscard]] static std::string AuthorLine(const TicketMessageView& message);
    // The line under a refused write; no code, or a connection that never opened: never
    // delivered; a time-out: perhaps delivered.
    [[nodiscard]] static std::string WriteErrorLine(const std::optional<std::string>& code);
    // A time-out: the request may have reached the desk although no answer came back.
    [[nodiscard]] static bool MayHaveArrived(const std::optional<std::string>& code);
};

} // namespace Casino::Support
