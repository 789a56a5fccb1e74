// Writes whose answer never came: a time-out leaves open whether the desk got the message, so
// the sheet reads the thread (or the list) again and says what it found before it lets the
// player send the same words a second time.
#include "Support/ISupportData.h"
#include "Support/SupportController.h"
#include "Support/SupportTexts.h"

#include "Platform/Ui/Controls/Label.h"
#include "Platform/Ui/Controls/TextField.h"

#include <algorithm>
#include <utility>

namespace Casino::Support {

namespace {

// A player message with these words among those the thread did not hold before the send.
bool Arrived(const TicketDetailView& detail, std::string_view body, std::size_t shownBefore)
{
    const auto& messages = detail.Messages;
    for (std::size_t i = std::min(shownBefore, messages.size()); i < messages.size(); ++i)
        if (messages[i].AuthorType == "player" && messages[i].Body == body) return true;
    return false;
}

} // namespace

void SupportController::ConfirmReply(int64_t ticketId, std::string body, std::size_t shownBefore)
{
    // The button stays busy: nothing is offered again until the thread has been read.
    Note(_threadNote, SupportTexts::kCheckingArrival, false);
    std::weak_ptr<SupportController> weak = weak_from_this();
    _data->LoadTicket(ticketId, [weak, ticketId, body = std::move(body),
                                 shownBefore](bool ok, std::optional<TicketDetailView> detail) {
        auto self = weak.lock();
        if (!self) return;
        self->SetWriting(self->_replySend, false);
        if (self->_view != View::Thread || self->_openTicket != ticketId) return;
        if (!ok || !detail) {
            self->Note(self->_threadNote, SupportTexts::kMayHaveArrived, true);
            return;
        }
        const bool arrived = Arrived(*detail, body, shownBefore);
        self->RenderThread(*detail);
        if (arrived) {
            self->Note(self->_threadNote, {}, false);
            return;
        }
        // The draft comes back for the player to send again.
        if (self->_replyField != nullptr) self->_replyField->SetValueWithoutNotify(body);
        self->SyncPlaceholders();
        self->Note(self->_threadNote, SupportTexts::kNotArrived, true);
    });
}

void SupportController::ConfirmNew(std::string subject)
{
    Note(_newNote, SupportTexts::kCheckingArrival, false);
    std::weak_ptr<SupportController> weak = weak_from_this();
    std::vector<int64_t> known = _shownTickets;
    _data->LoadTickets([weak, subject = std::move(subject),
                        known = std::move(known)](bool ok, std::vector<TicketSummaryView> tickets) {
        auto self = weak.lock();
        if (!self) return;
        if (!ok) {
            self->SetWriting(self->_send, false);
            if (self->_view == View::New) self->Note(self->_newNote, SupportTexts::kMayHaveArrived, true);
            return;
        }
        // A conversation of that subject the list did not hold before is the one just opened.
        const auto opened = std::find_if(tickets.begin(), tickets.end(), [&](const TicketSummaryView& t) {
            return t.Subject == subject && std::find(known.begin(), known.end(), t.Id) == known.end();
        });
        if (opened == tickets.end()) {
            self->SetWriting(self->_send, false);
            if (self->_view == View::New) self->Note(self->_newNote, SupportTexts::kNotArrived, true);
            return;
        }
        const int64_t id = opened->Id;
        self->_data->LoadTicket(id, [weak](bool loaded, std::optional<TicketDetailView> detail) {
            auto again = weak.lock();
            if (!again) return;
            again->SetWriting(again->_send, false);
            if (again->_view != View::New) return;
            if (!loaded || !detail) {
                // It arrived; the thread itself opens from the list.
                again->Note(again->_newNote, SupportTexts::kArrivedOpenList, false);
                return;
            }
            again->AdoptNewTicket(*detail);
        });
    });
}

} // namespace Casino::Support
