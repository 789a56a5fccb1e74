#pragma once

#include "Platform/Async/Event.h"
#include "Support/SupportRecords.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace Casino::Support {

// What the support sheet asks of the desk. Every done runs on the main thread, at most once, and
// never after a session change: an answer asked for before one is dropped unheard.
class ISupportData
{
public:
    using TicketsDone = std::function<void(bool ok, std::vector<TicketSummaryView> tickets)>;
    using TicketDone = std::function<void(bool ok, std::optional<TicketDetailView> detail)>;
    // code: the wire code of a refusal; none when the server could not be reached.
    using WriteDone =
        std::function<void(bool ok, std::optional<TicketDetailView> detail, std::optional<std::string> code)>;

    virtual ~ISupportData() = default;

    [[nodiscard]] virtual bool HasSession() const = 0;
    virtual void LoadTickets(TicketsDone done) = 0;
    virtual void LoadTicket(int64_t ticketId, TicketDone done) = 0;
    virtual void OpenTicket(std::string subject, std::string body, WriteDone done) = 0;
    virtual void Reply(int64_t ticketId, std::string body, WriteDone done) = 0;
    // Raised after the player signed in, out or as someone else.
    [[nodiscard]] virtual Platform::Event<>& SessionReset() = 0;
};

} // namespace Casino::Support
