#pragma once

#include "Platform/Async/Event.h"
#include "Support/SupportRecords.h"

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Platform::Ui {
class Button;
class Element;
class Label;
class ScrollView;
class TextField;
class UiDocument;
} // namespace Platform::Ui

namespace Casino::Support {

class ISupportData;

// The support sheet: the player's conversations, one thread with its reply box, and a new
// conversation form; guests get a sign-in prompt. Built from "Support/Support" into a host (the
// shell's overlay) and kept there between openings. A session change empties every list and
// thread it holds, and a thread's answer is drawn only while that ticket is still the open one.
// Main thread; always held by std::shared_ptr.
class SupportController final : public std::enable_shared_from_this<SupportController>
{
public:
    enum class View
    {
        List = 0,
        Thread = 1,
        New = 2,
        Guest = 3,
    };

    static constexpr std::string_view kOpenClass = "is-open";
    static constexpr std::string_view kEnteredClass = "is-entered";
    static constexpr std::string_view kPanelClass = "sheet__panel";
    static constexpr int32_t kSubjectMinLength = 3;

    // Null layout, data or host raise ArgumentNullException("asset", "data", "host"); a layout
    // without the element "support" raises std::logic_error. Opens the sheet at once.
    [[nodiscard]] static std::shared_ptr<SupportController>
    Create(std::shared_ptr<const Platform::Ui::UiDocument> layout, std::shared_ptr<ISupportData> data,
           Platform::Ui::Element* host);
    ~SupportController();
    SupportController(const SupportController&) = delete;
    SupportController& operator=(const SupportController&) = delete;

    // Shown and not leaving.
    [[nodiscard]] bool IsOpen() const;
    [[nodiscard]] bool IsMounted() const;
    [[nodiscard]] const std::shared_ptr<Platform::Ui::Element>& Root() const { return _root; }
    [[nodiscard]] View CurrentView() const { return _view; }
    [[nodiscard]] int64_t OpenTicketId() const { return _openTicket; }
    [[nodiscard]] bool Busy() const { return _busy; }

    void Reopen();
    void Close();
    void OnBack();
    void OpenList();
    void OpenThread(int64_t ticketId);
    void ShowNew();
    void SendNew();
    void SendReply();

private:
    explicit SupportController(std::shared_ptr<ISupportData> data);
    void Build(const Platform::Ui::UiDocument& layout, Platform::Ui::Element& host);
    void Wire(Platform::Ui::Element* button, void (SupportController::*action)());
    void BindPlaceholder(Platform::Ui::TextField* field, Platform::Ui::Label* placeholder);
    void SyncPlaceholders();
    // An edit of the field clears the error shown under it.
    void ClearNoteOnEdit(Platform::Ui::TextField* field, Platform::Ui::Label* note);
    void ClearNewNotes();

    void ShowView(View view);
    void SetStatus(std::string_view text);
    void Note(Platform::Ui::Label* label, std::string_view text, bool error);
    void RenderTickets(const std::vector<TicketSummaryView>& tickets);
    void RenderThread(const TicketDetailView& detail);
    void ClearThread();
    void SetWriting(Platform::Ui::Element* button, bool busy);
    // A write that timed out may still have reached the desk: the thread (or the list) is read
    // again before the player is offered to send it once more.
    void ConfirmReply(int64_t ticketId, std::string body, std::size_t shownBefore);
    void ConfirmNew(std::string subject);
    void AdoptNewTicket(const TicketDetailView& detail);
    void OnSessionReset();
    [[nodiscard]] std::shared_ptr<Platform::Ui::Element> BuildTicketRow(const TicketSummaryView& ticket,
                                                                        bool last);
    [[nodiscard]] static std::shared_ptr<Platform::Ui::Element>
    BuildMessage(const TicketMessageView& message);

    std::shared_ptr<ISupportData> _data;
    std::shared_ptr<Platform::Ui::Element> _root;
    Platform::Ui::Element* _sheet = nullptr;
    Platform::Ui::Label* _title = nullptr;
    Platform::Ui::Label* _status = nullptr;
    Platform::Ui::Label* _backLabel = nullptr;
    Platform::Ui::ScrollView* _scroll = nullptr;
    std::array<Platform::Ui::Element*, 4> _views{};
    Platform::Ui::Element* _tickets = nullptr;
    Platform::Ui::Element* _ticketsEmpty = nullptr;
    Platform::Ui::Label* _threadSubject = nullptr;
    Platform::Ui::Label* _threadMeta = nullptr;
    Platform::Ui::Element* _threadMessages = nullptr;
    Platform::Ui::Element* _threadReply = nullptr;
    Platform::Ui::TextField* _replyField = nullptr;
    Platform::Ui::Label* _replyPlaceholder = nullptr;
    Platform::Ui::Element* _replySend = nullptr;
    Platform::Ui::Element* _threadClosed = nullptr;
    Platform::Ui::Label* _threadNote = nullptr;
    Platform::Ui::TextField* _subjectField = nullptr;
    Platform::Ui::Label* _subjectPlaceholder = nullptr;
    Platform::Ui::TextField* _messageField = nullptr;
    Platform::Ui::Label* _messagePlaceholder = nullptr;
    Platform::Ui::Element* _send = nullptr;
    Platform::Ui::Label* _newNote = nullptr;
    // The notes under the subject and message fields; without them their errors go to _newNote.
    Platform::Ui::Label* _subjectNote = nullptr;
    Platform::Ui::Label* _messageNote = nullptr;

    // Messages of the open thread as last drawn, and the tickets of the list as last drawn: what
    // a write that timed out is compared with.
    std::size_t _shownMessages = 0;
    std::vector<int64_t> _shownTickets;

    View _view = View::List;
    int64_t _openTicket = 0;
    bool _busy = false;
    // Bumped by every open and close, so a late step of an earlier one does nothing.
    uint64_t _motion = 0;
    // Leaving: "is-open" stays for the exit time, but the sheet counts as closed, so that an
    // opening in that time reopens it instead of finding it "already open" and leaving it shut.
    bool _closing = false;
    std::vector<Platform::Subscription> _wiring;
    std::vector<Platform::Subscription> _rowWiring;
};

} // namespace Casino::Support
