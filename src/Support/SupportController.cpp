/*
 * Runs the support sheet: it builds the layout into a host, switches between list, thread,
 * new-ticket and guest views, and sends what the player types through ISupportData. Entering a
 * view clears it first and fills it when the answer lands; callbacks hold a weak pointer, and the
 * list, thread and reply ones also check that their view is still the one showing. _busy marks a
 * write in flight, _openTicket the thread on show, and _motion the latest opening or closing, so a
 * delayed step can tell that it has been overtaken. A session reset wipes the sheet and releases
 * _busy.
 */
#include "Support/SupportController.h"

#include "App/AppRoot.h"
#include "App/Frame/ModalStack.h"
#include "App/IAppShell.h"
#include "Feel/Depth/ScreenDepth.h"
#include "Platform/Core/ArgumentException.h"
#include "Platform/Core/Text.h"
#include "Platform/Core/Utf16.h"
#include "Platform/Ui/Controls/Button.h"
#include "Platform/Ui/Controls/Label.h"
#include "Platform/Ui/Controls/ScrollView.h"
#include "Platform/Ui/Controls/TemplateContainer.h"
#include "Platform/Ui/Controls/TextField.h"
#include "Platform/Ui/Documents/UiDocument.h"
#include "Platform/Ui/Events/Events.h"
#include "Shell/GuestGate.h"
#include "ShellKit/Durations.h"
#include "ShellKit/Icons.h"
#include "ShellKit/ShellTab.h"
#include "Support/ISupportData.h"
#include "Support/SupportTexts.h"

#include <stdexcept>
#include <utility>

namespace Casino::Support {

namespace {

using Platform::Ui::Button;
using Platform::Ui::Element;
using Platform::Ui::Label;
using Platform::Ui::TextField;

constexpr std::string_view kActive = "is-active";
constexpr std::string_view kHidden = "is-hidden";
constexpr std::string_view kLast = "is-last";
constexpr std::string_view kLoading = "is-loading";
constexpr std::string_view kErrorNote = "support__note--error";
constexpr int kDepthQuietPasses = 3;

void Show(Element* element, bool visible)
{
    if (element != nullptr) element->EnableClass(kHidden, !visible);
}

void SetText(Label* label, std::string text)
{
    if (label != nullptr) label->SetText(std::move(text));
}

std::string Trimmed(const TextField* field)
{
    return field != nullptr ? std::string(Platform::Text::Trim(field->Value())) : std::string();
}

std::shared_ptr<Label> MakeLabel(std::string text, std::string_view cls)
{
    auto label = std::make_shared<Label>(std::move(text));
    label->AddClass(cls);
    return label;
}

// Null while there is no application root, or when the root has no shell; callers must check.
App::IAppShell* CurrentShell()
{
    App::AppRoot* root = App::AppRoot::Current();
    return root != nullptr ? root->Shell() : nullptr;
}

} // namespace

// Build and Reopen both call weak_from_this, so they run here, once the shared_ptr owns the sheet,
// and not in the constructor. A missing layout is reported under the argument name "asset".
std::shared_ptr<SupportController>
SupportController::Create(std::shared_ptr<const Platform::Ui::UiDocument> layout,
                          std::shared_ptr<ISupportData> data, Platform::Ui::Element* host)
{
    if (!data) throw Platform::ArgumentNullException("data");
    if (!layout) throw Platform::ArgumentNullException("asset");
    if (host == nullptr) throw Platform::ArgumentNullException("host");
    std::shared_ptr<SupportController> sheet(new SupportController(std::move(data)));
    sheet->Build(*layout, *host);
    sheet->Reopen();
    return sheet;
}

SupportController::SupportController(std::shared_ptr<ISupportData> data) : _data(std::move(data)) {}

SupportController::~SupportController()
{
    // _sheet is still null when Build threw because the layout lacked its root element.
    if (_sheet != nullptr) App::ModalStack::Unregister(_sheet);
}

// Looks up the elements once and keeps raw pointers to them, which stay good as long as _root
// holds the tree. Only "support" is required; any other element may be missing, and its pointer is
// then null, which is why the rest of the class tests before use.
void SupportController::Build(const Platform::Ui::UiDocument& layout, Element& host)
{
    _root = layout.Instantiate(host);
    // The document's root fills the overlay and never takes the pointer itself.
    _root->AddClass("support-host");
    _root->SetPickingMode(Platform::Ui::PickingMode::Ignore);
    _sheet = _root->Q("support");
    if (_sheet == nullptr) {
        // Takes the half-built tree off the host before throwing, so a failed Create leaves
        // nothing behind on screen.
        _root->RemoveFromHierarchy();
        throw std::logic_error(
            "The support layout document (Support/Support) has no root element \"support\".");
    }
    Element& s = *_sheet;
    _title = s.Q<Label>("support-title");
    _status = s.Q<Label>("support-status");
    _backLabel = s.Q<Label>("support-back-label");
    _scroll = s.Q<Platform::Ui::ScrollView>("support-scroll");
    // The order is fixed: ShowView activates the entry whose index equals the numeric value of
    // View, so a new view must take the same position in both.
    _views = {s.Q("view-list"), s.Q("view-thread"), s.Q("view-new"), s.Q("view-guest")};
    _tickets = s.Q("tickets-list");
    _ticketsEmpty = s.Q("tickets-empty");
    _threadSubject = s.Q<Label>("thread-subject");
    _threadMeta = s.Q<Label>("thread-meta");
    _threadMessages = s.Q("thread-messages");
    _threadReply = s.Q("thread-reply");
    _replyField = s.Q<TextField>("reply-field");
    _replyPlaceholder = s.Q<Label>("reply-placeholder");
    _replySend = s.Q("reply-send");
    _threadClosed = s.Q("thread-closed");
    _threadNote = s.Q<Label>("thread-note");
    _subjectField = s.Q<TextField>("input-subject");
    _subjectPlaceholder = s.Q<Label>("subject-placeholder");
    _messageField = s.Q<TextField>("input-message");
    _messagePlaceholder = s.Q<Label>("message-placeholder");
    _send = s.Q("support-send");
    _newNote = s.Q<Label>("new-note");
    _subjectNote = s.Q<Label>("subject-note");
    _messageNote = s.Q<Label>("message-note");

    if (_scroll != nullptr) {
        _scroll->SetVerticalScrollerVisibility(Platform::Ui::ScrollerVisibility::Hidden);
        _scroll->SetHorizontalScrollerVisibility(Platform::Ui::ScrollerVisibility::Hidden);
        _scroll->SetElastic(true);
    }
    BindPlaceholder(_replyField, _replyPlaceholder);
    BindPlaceholder(_subjectField, _subjectPlaceholder);
    BindPlaceholder(_messageField, _messagePlaceholder);
    ClearNoteOnEdit(_subjectField, _subjectNote);
    ClearNoteOnEdit(_messageField, _messageNote);

    std::weak_ptr<SupportController> weak = weak_from_this();
    if (Element* scrim = s.Q("support-scrim")) {
        // The scrim calls Close directly and so, unlike the back button, is not held up by _busy;
        // a write can therefore still be answered after the sheet has closed.
        scrim->RegisterCallback<Platform::Ui::PointerDownEvent>([weak](Platform::Ui::PointerDownEvent&) {
            if (auto self = weak.lock()) self->Close();
        });
    }
    Wire(s.Q("support-back"), &SupportController::OnBack);
    Wire(s.Q("support-new"), &SupportController::ShowNew);
    Wire(_send, &SupportController::SendNew);
    Wire(_replySend, &SupportController::SendReply);
    for (auto& subscription :
         Shell::GuestGate::Wire(s.Q("support-guest-signin"), nullptr, Shell::ShellTab::Profile))
        _wiring.push_back(std::move(subscription));
    _wiring.push_back(_data->SessionReset().Subscribe([weak] {
        if (auto self = weak.lock()) self->OnSessionReset();
    }));

    Shell::Icons::BindAll(_sheet);
    Client::Feel::ScreenDepth::AdoptWhenReady(_sheet, kDepthQuietPasses);
}

// Connects a button's click to a member function. An element that is missing or is not a Button is
// skipped silently. The subscription goes to _wiring, which lasts as long as the sheet, while
// those of the ticket rows go to _rowWiring, which is emptied with the rows.
void SupportController::Wire(Element* element, void (SupportController::*action)())
{
    auto* button = dynamic_cast<Button*>(element);
    if (button == nullptr) return;
    std::weak_ptr<SupportController> weak = weak_from_this();
    _wiring.push_back(button->Clicked.Subscribe([weak, action] {
        if (auto self = weak.lock()) ((*self).*action)();
    }));
}

void SupportController::ClearNoteOnEdit(TextField* field, Label* note)
{
    if (field == nullptr || note == nullptr) return;
    std::weak_ptr<SupportController> weak = weak_from_this();
    field->RegisterCallback<Platform::Ui::ChangeStringEvent>([weak, note](Platform::Ui::ChangeStringEvent&) {
        if (auto self = weak.lock()) self->Note(note, {}, false);
    });
}

void SupportController::ClearNewNotes()
{
    Note(_newNote, {}, false);
    Note(_subjectNote, {}, false);
    Note(_messageNote, {}, false);
}

// Moves the placeholder label into its field and shows it only while the field is empty. It
// ignores the pointer so that a tap on the hint reaches the field beneath.
void SupportController::BindPlaceholder(TextField* field, Label* placeholder)
{
    if (field == nullptr || placeholder == nullptr) return;
    placeholder->SetPickingMode(Platform::Ui::PickingMode::Ignore);
    // Holds on to the label between leaving its old parent and joining the field; without it the
    // removal could destroy the label that is about to be added.
    auto keep = placeholder->Self();
    placeholder->RemoveFromHierarchy();
    field->Add(keep);
    placeholder->EnableClass(kHidden, !field->Value().empty());
    field->RegisterCallback<Platform::Ui::ChangeStringEvent>(
        [field, placeholder](Platform::Ui::ChangeStringEvent&) {
            placeholder->EnableClass(kHidden, !field->Value().empty());
        });
}

// Repeats by hand what the change callback does. SetValueWithoutNotify raises no change event, so
// whoever empties a field that way must call this afterwards, or the hint stays hidden over an
// empty field.
void SupportController::SyncPlaceholders()
{
    for (auto [field, placeholder] :
         {std::pair{_replyField, _replyPlaceholder}, std::pair{_subjectField, _subjectPlaceholder},
          std::pair{_messageField, _messagePlaceholder}}) {
        if (field != nullptr && placeholder != nullptr)
            placeholder->EnableClass(kHidden, !field->Value().empty());
    }
}

// False as soon as a close begins, although the sheet keeps kOpenClass until its exit has run. A
// second Close during the exit therefore returns at once.
bool SupportController::IsOpen() const
{
    return IsMounted() && _sheet != nullptr && _sheet->HasClass(kOpenClass) && !_closing;
}

bool SupportController::IsMounted() const
{
    return _root && _root->Parent() != nullptr;
}

void SupportController::Reopen()
{
    // Overtakes a close still under way. If Close took number 5, this makes it 6, and the delayed
    // exit step, finding 6 instead of 5, leaves the reopened sheet alone. _closing has to be reset
    // here because that step will no longer do it.
    const uint64_t motion = ++_motion;
    _closing = false;
    _sheet->SetPickingMode(Platform::Ui::PickingMode::Position);
    _sheet->AddClass(kOpenClass);
    std::weak_ptr<SupportController> weak = weak_from_this();
    // kEnteredClass follows in a later step, so the sheet is first open without it and a style
    // transition has a state to start from. The step does nothing if the sheet was closed or
    // reopened in between.
    _sheet->Schedule()
        .Execute([weak, motion] {
            auto self = weak.lock();
            if (self && self->_motion == motion && self->IsOpen()) self->_sheet->AddClass(kEnteredClass);
        })
        .StartingIn(1);
    if (_data->HasSession())
        OpenList();
    else
        ShowView(View::Guest);
}

void SupportController::Close()
{
    if (!IsOpen()) return;
    App::ModalStack::Unregister(_sheet);
    const uint64_t motion = ++_motion;
    _closing = true;
    _sheet->RemoveClass(kEnteredClass);
    // From here on the leaving sheet takes no pointer input itself, even though it is still
    // visible.
    _sheet->SetPickingMode(Platform::Ui::PickingMode::Ignore);
    // The wait is read from the panel's own transition, so it follows the style sheet. With 250
    // ms, kOpenClass goes 250 ms from now; with less than 1 ms the close is finished right here,
    // with nothing scheduled.
    const int64_t exitMs = Shell::Durations::TransitionMs(_sheet->Q(std::string_view{}, kPanelClass), 0);
    if (exitMs < 1) {
        _sheet->RemoveClass(kOpenClass);
        _closing = false;
        return;
    }
    std::weak_ptr<SupportController> weak = weak_from_this();
    _sheet->Schedule()
        .Execute([weak, motion] {
            auto self = weak.lock();
            if (!self || self->_motion != motion) return;
            self->_sheet->RemoveClass(kOpenClass);
            self->_closing = false;
        })
        .StartingIn(exitMs);
}

void SupportController::OnBack()
{
    // Back is refused during a write, so the player stays in the view whose notes and button the
    // answer will update.
    if (_busy) return;
    if (_view == View::Thread || _view == View::New)
        OpenList();
    else
        Close();
}

// Switches the visible view, its title and the back label, and scrolls to the top. List and Guest
// share "Support" and "CLOSE", matching OnBack, which closes the sheet from both. The status line
// is left as it was, so callers set or clear it themselves.
void SupportController::ShowView(View view)
{
    _view = view;
    for (std::size_t i = 0; i < _views.size(); ++i) {
        if (_views[i] != nullptr) _views[i]->EnableClass(kActive, static_cast<std::size_t>(view) == i);
    }
    SetText(_title, view == View::Thread ? "Conversation"
                    : view == View::New  ? "New conversation"
                                         : "Support");
    SetText(_backLabel, view == View::Thread || view == View::New ? "SUPPORT" : "CLOSE");
    if (_scroll != nullptr) _scroll->SetScrollOffset({0, 0});
}

void SupportController::SetStatus(std::string_view text)
{
    SetText(_status, std::string(text));
    if (_status != nullptr) _status->EnableClass(kHidden, text.empty());
}

// An empty text hides the label, so Note(label, {}, false) is how a note is cleared, error look
// included.
void SupportController::Note(Label* label, std::string_view text, bool error)
{
    if (label == nullptr) return;
    label->SetText(std::string(text));
    label->EnableClass(kHidden, text.empty());
    label->EnableClass(kErrorNote, error);
}

void SupportController::OpenList()
{
    ShowView(View::List);
    SetStatus(SupportTexts::kReading);
    // Drops the click subscriptions along with the rows they belong to, so none outlasts its row.
    _rowWiring.clear();
    if (_tickets != nullptr) _tickets->Clear();
    Show(_ticketsEmpty, false);
    std::weak_ptr<SupportController> weak = weak_from_this();
    _data->LoadTickets([weak](bool ok, std::vector<TicketSummaryView> tickets) {
        auto self = weak.lock();
        // A list that lands after the player moved on would overwrite the other view's status.
        if (!self || self->_view != View::List) return;
        if (!ok) {
            self->SetStatus(SupportTexts::kListFailed);
            return;
        }
        self->SetStatus({});
        self->RenderTickets(tickets);
    });
}

void SupportController::RenderTickets(const std::vector<TicketSummaryView>& tickets)
{
    // Clears again although OpenList already did: two reads can both be answered while the list is
    // showing, and the second would otherwise add its rows below those of the first.
    _rowWiring.clear();
    if (_tickets != nullptr) _tickets->Clear();
    Show(_ticketsEmpty, tickets.empty());
    // Recorded ahead of the null check below, so the ids match the last answer even when the
    // layout has no list element.
    _shownTickets.clear();
    for (const TicketSummaryView& ticket : tickets)
        _shownTickets.push_back(ticket.Id);
    if (_tickets == nullptr) return;
    for (std::size_t i = 0; i < tickets.size(); ++i)
        _tickets->Add(BuildTicketRow(tickets[i], i + 1 == tickets.size()));
}

std::shared_ptr<Element> SupportController::BuildTicketRow(const TicketSummaryView& ticket, bool last)
{
    auto row = std::make_shared<Button>();
    row->AddClass("support__row");
    if (last) row->AddClass(kLast);
    auto main = std::make_shared<Element>();
    main->AddClass("support__row-main");
    main->Add(MakeLabel(ticket.Subject, "support__row-title"));
    main->Add(MakeLabel(SupportTexts::TicketLine(ticket), "support__row-sub"));
    row->Add(main);
    auto badge = MakeLabel(SupportTexts::StatusWord(ticket.Status), "support__badge");
    badge->AddClass("support__badge--" + std::string(SupportTexts::StatusModifier(ticket.Status)));
    row->Add(badge);
    std::weak_ptr<SupportController> weak = weak_from_this();
    // Copied by value because the ticket belongs to the answer's vector, which is gone by the time
    // the row is clicked.
    const int64_t id = ticket.Id;
    _rowWiring.push_back(row->Clicked.Subscribe([weak, id] {
        if (auto self = weak.lock()) self->OpenThread(id);
    }));
    return row;
}

// Empties the thread view and hides both the reply box and the closed notice, since which of the
// two applies is known only when RenderThread sees the ticket's status.
void SupportController::ClearThread()
{
    if (_threadMessages != nullptr) _threadMessages->Clear();
    Note(_threadNote, {}, false);
    SetText(_threadSubject, {});
    SetText(_threadMeta, {});
    Show(_threadReply, false);
    Show(_threadClosed, false);
}

void SupportController::OpenThread(int64_t ticketId)
{
    _openTicket = ticketId;
    ShowView(View::Thread);
    SetStatus(SupportTexts::kOpening);
    ClearThread();
    std::weak_ptr<SupportController> weak = weak_from_this();
    _data->LoadTicket(ticketId, [weak, ticketId](bool ok, std::optional<TicketDetailView> detail) {
        auto self = weak.lock();
        // Checking the view alone would not do. If the player opens ticket 12, goes back and opens
        // 15, the late answer for 12 finds a thread showing, but _openTicket is 15, so it is
        // dropped.
        if (!self || self->_view != View::Thread || self->_openTicket != ticketId) return;
        if (!ok || !detail) {
            self->SetStatus(SupportTexts::kThreadFailed);
            return;
        }
        self->SetStatus({});
        self->RenderThread(*detail);
    });
}

void SupportController::RenderThread(const TicketDetailView& detail)
{
    const TicketSummaryView& summary = detail.Summary;
    SetText(_threadSubject, summary.Subject);
    SetText(_threadMeta, SupportTexts::StatusWord(summary.Status) + " \u00B7 opened " +
                             SupportTexts::ShortDate(summary.CreatedAt));
    if (_threadMessages != nullptr) {
        _threadMessages->Clear();
        for (const TicketMessageView& message : detail.Messages)
            _threadMessages->Add(BuildMessage(message));
    }
    // SendReply takes this count along as the number of messages on show before the reply went
    // out.
    _shownMessages = detail.Messages.size();
    // An exact, case-sensitive match; any other status leaves the reply box open.
    const bool resolved = summary.Status == "resolved";
    Show(_threadReply, !resolved);
    Show(_threadClosed, resolved);
    // Clears a reply that was just sent, and keeps a draft written in one thread from turning up
    // in the next. A failed reply does not come through here, so its text stays for another try.
    if (_replyField != nullptr) _replyField->SetValueWithoutNotify({});
    SyncPlaceholders();
}

std::shared_ptr<Element> SupportController::BuildMessage(const TicketMessageView& message)
{
    auto bubble = std::make_shared<Element>();
    bubble->AddClass("support__msg");
    bubble->AddClass("support__msg--" + std::string(SupportTexts::AuthorModifier(message.AuthorType)));
    bubble->Add(MakeLabel(SupportTexts::AuthorLine(message), "support__msg-who"));
    bubble->Add(MakeLabel(message.Body, "support__msg-body"));
    bubble->Add(MakeLabel(SupportTexts::ShortDate(message.CreatedAt), "support__msg-when"));
    return bubble;
}

// Clears the status and old notes but not the fields, so an unsent draft is still there when the
// player comes back.
void SupportController::ShowNew()
{
    ShowView(View::New);
    SetStatus({});
    ClearNewNotes();
}

// _busy is one flag for both send buttons: while either write runs, SendNew, SendReply and OnBack
// all return early. It is set even when the button is missing from the layout.
void SupportController::SetWriting(Element* button, bool busy)
{
    _busy = busy;
    if (button == nullptr) return;
    button->EnableClass(kLoading, busy);
    button->SetEnabled(!busy);
}

void SupportController::SendNew()
{
    if (_busy) return;
    const std::string subject = Trimmed(_subjectField);
    const std::string message = Trimmed(_messageField);
    ClearNewNotes();
    // Counts UTF-16 units of the trimmed text, not bytes: "  Hi  " counts 2, and so does a single
    // emoji that takes four bytes in UTF-8. The message below only has to be non-empty.
    if (Platform::Utf16::Length(subject) < static_cast<std::size_t>(kSubjectMinLength)) {
        // Falls back to the general note when the layout has no note for this field, so the player
        // still sees the reason.
        Note(_subjectNote != nullptr ? _subjectNote : _newNote, SupportTexts::kSubjectShort, true);
        if (_subjectField != nullptr) _subjectField->Focus();
        return;
    }
    if (message.empty()) {
        Note(_messageNote != nullptr ? _messageNote : _newNote, SupportTexts::kMessageEmpty, true);
        if (_messageField != nullptr) _messageField->Focus();
        return;
    }
    SetWriting(_send, true);
    Note(_newNote, SupportTexts::kSending, false);
    std::weak_ptr<SupportController> weak = weak_from_this();
    _data->OpenTicket(
        subject, message,
        [weak, subject](bool ok, std::optional<TicketDetailView> detail, std::optional<std::string> code) {
            auto self = weak.lock();
            if (!self) return;
            // Comes before the button is released: a failed write that may have reached the desk
            // goes to ConfirmNew with _busy still set, so the player cannot send the same ticket
            // again at this point.
            if (!ok && SupportTexts::MayHaveArrived(code)) {
                self->ConfirmNew(subject);
                return;
            }
            self->SetWriting(self->_send, false);
            // A success without a detail is treated as a failure too, because there is no thread
            // to show. The fields keep their text.
            if (!ok || !detail) {
                self->Note(self->_newNote, SupportTexts::WriteErrorLine(code), true);
                return;
            }
            self->AdoptNewTicket(*detail);
        });
}

// Shows the new ticket straight from the write's answer, without another read. _openTicket is set
// to its id so that the next reply goes to this ticket.
void SupportController::AdoptNewTicket(const TicketDetailView& detail)
{
    for (TextField* field : {_subjectField, _messageField}) {
        if (field != nullptr) field->SetValueWithoutNotify({});
    }
    SyncPlaceholders();
    Note(_newNote, {}, false);
    _openTicket = detail.Summary.Id;
    ShowView(View::Thread);
    SetStatus({});
    // RenderThread does not touch the thread note, so one left from an earlier thread has to be
    // cleared here.
    ClearThread();
    RenderThread(detail);
    if (App::IAppShell* shell = CurrentShell())
        shell->ShowToast(std::string(SupportTexts::kSentTitle), std::string(SupportTexts::kSentBody),
                         Shell::ToastKind::Info, std::nullopt);
}

void SupportController::SendReply()
{
    // Zero means that no ticket is open, as after a session reset.
    if (_busy || _openTicket <= 0) return;
    const std::string body = Trimmed(_replyField);
    if (body.empty()) {
        Note(_threadNote, SupportTexts::kReplyEmpty, true);
        return;
    }
    SetWriting(_replySend, true);
    Note(_threadNote, SupportTexts::kSending, false);
    std::weak_ptr<SupportController> weak = weak_from_this();
    // Ticket, text and count are fixed at the moment of sending; by the time the answer lands the
    // members may describe another thread.
    const int64_t ticketId = _openTicket;
    const std::size_t shownBefore = _shownMessages;
    _data->Reply(ticketId, body,
                 [weak, ticketId, body, shownBefore](bool ok, std::optional<TicketDetailView> detail,
                                                     std::optional<std::string> code) {
                     auto self = weak.lock();
                     if (!self) return;
                     // The player can have closed the sheet and moved to another view or ticket
                     // meanwhile. The button is then still released, but nothing is drawn over
                     // what is showing now.
                     const bool here = self->_view == View::Thread && self->_openTicket == ticketId;
                     if (!ok && here && SupportTexts::MayHaveArrived(code)) {
                         self->ConfirmReply(ticketId, body, shownBefore);
                         return;
                     }
                     self->SetWriting(self->_replySend, false);
                     if (!here) return;
                     if (!ok || !detail) {
                         self->Note(self->_threadNote, SupportTexts::WriteErrorLine(code), true);
                         return;
                     }
                     self->Note(self->_threadNote, {}, false);
                     self->RenderThread(*detail);
                 });
}

// Nothing of the previous player's may stay on the sheet: lists, threads and drafts go, a write
// in flight is released (its answer is dropped), and an open sheet reads the new player's list.
void SupportController::OnSessionReset()
{
    // With no open ticket, SendReply does nothing until a thread is opened again.
    _openTicket = 0;
    _rowWiring.clear();
    if (_tickets != nullptr) _tickets->Clear();
    Show(_ticketsEmpty, false);
    ClearThread();
    for (TextField* field : {_replyField, _subjectField, _messageField}) {
        if (field != nullptr) field->SetValueWithoutNotify({});
    }
    SyncPlaceholders();
    ClearNewNotes();
    // Both buttons are released because the dropped answer will not do it; _busy would otherwise
    // stay set and block back and sending for the new player.
    SetWriting(_send, false);
    SetWriting(_replySend, false);
    SetStatus({});
    if (_view == View::Guest) return;
    // Only an open sheet reads at once. A closed or closing one is put on the emptied list without
    // a request, and Reopen chooses between list and guest view the next time.
    if (IsOpen() && _data->HasSession())
        OpenList();
    else if (IsOpen())
        ShowView(View::Guest);
    else
        ShowView(View::List);
}

} // namespace Casino::Support
