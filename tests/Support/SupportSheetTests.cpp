// The support sheet over the live desk data and the real layout: its views and their states,
// the new-conversation and reply checks, the write error lines, closing and the back key, and
// what a session change or a late answer may no longer draw.
#include "App/Frame/ModalStack.h"
#include "ShellKit/SafeArea.h"
#include "Support/SupportTestKit.h"
#include "Support/SupportTexts.h"
#include "TestNames.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace Casino::Support {
namespace {

using Testing::MessageJson;
using Testing::TicketJson;
using View = SupportController::View;

// Joins ready-made ticket objects into a list answer, with a comma before each one but the first.
// Two tickets A and B give {"tickets":[A,B]}, and no tickets give {"tickets":[]}, which is still
// valid JSON.
std::string List(const std::vector<std::string>& tickets)
{
    std::string json = R"({"tickets":[)";
    for (std::size_t i = 0; i < tickets.size(); ++i)
        json += (i == 0 ? "" : ",") + tickets[i];
    return json + "]}";
}

// Adds a standard set of tickets to the support world. Tests rely on its order: Rows()[0] is
// ticket 3 (pending), Rows()[1] is ticket 2 (resolved) and Rows()[2] is ticket 1 (escalated).
class SupportSheet : public Testing::SupportWorld
{
protected:
    // Signs in and routes the list and the threads of tickets 3 and 2. Ticket 1 gets no thread
    // route, so a test that opens it must add its own. Call this before OpenSheet, which reads the
    // list.
    void SignedInWithTickets()
    {
        SignIn();
        Route("GET /support/tickets", 200,
              List({TicketJson(3, "Withdrawal on hold", "pending", {}, 4),
                    TicketJson(2, "Bonus code", "resolved"), TicketJson(1, "Card game froze", "escalated")}));
        // The four messages cover the author labels: the player, an operator with a name, an
        // operator without one, and the system.
        Route("GET /support/tickets/3", 200,
              TicketJson(3, "Withdrawal on hold", "pending",
                         "[" + MessageJson("player", "Where is my payout?") + "," +
                             MessageJson("operator", "Checking now.", "maria") + "," +
                             MessageJson("operator", "Done.") + "," + MessageJson("system", "Ticket moved.") +
                             "]",
                         4));
        Route("GET /support/tickets/2", 200,
              TicketJson(2, "Bonus code", "resolved", "[" + MessageJson("player", "Code?") + "]"));
    }
};

// The sheet does open for a guest, but on the prompt. A request count of 0 shows that the guest
// check comes before any read.
TEST_F(SupportSheet, AGuestSeesTheSignInPromptAndNothingIsAsked)
{
    OpenSheet();
    EXPECT_EQ(sheet->CurrentView(), View::Guest);
    EXPECT_TRUE(Has("view-guest", "is-active"));
    EXPECT_FALSE(Has("view-list", "is-active"));
    EXPECT_EQ(Text("support-title"), "Support");
    EXPECT_EQ(Text("support-back-label"), "CLOSE");
    EXPECT_TRUE(sheet->IsOpen());
    EXPECT_TRUE(Has("support", "is-entered"));
    EXPECT_EQ(Asked("/support/tickets"), 0u);
}

TEST_F(SupportSheet, TheListReadsShowsRowsInOrderWithTheirBadgesAndMarksTheLast)
{
    SignedInWithTickets();
    // Held before the sheet opens, otherwise the answer could arrive before the reading state is
    // checked. While it waits, the empty note must stay hidden, since nobody knows yet whether
    // there are tickets.
    transport->HoldRequestsTo("/support/tickets");
    OpenSheet();
    EXPECT_EQ(Text("support-status"), SupportTexts::kReading);
    EXPECT_FALSE(Hidden("support-status"));
    EXPECT_TRUE(Hidden("tickets-empty"));
    // Sends the body already stored for the route, so the held answer and the routed one cannot
    // drift apart.
    transport->Release(0, Platform::Net::HttpResult::Answered(200, routes["GET /support/tickets"].second));
    Settle();

    EXPECT_TRUE(Hidden("support-status"));
    EXPECT_TRUE(Hidden("tickets-empty"));
    EXPECT_EQ(Texts("tickets-list", "support__row-title"),
              (std::vector<std::string>{"Withdrawal on hold", "Bonus code", "Card game froze"}));
    // Pending is worded as YOUR TURN. The status "escalated" has no wording of its own here and
    // shows as its own name in capitals, while its badge takes the style of an open ticket, as
    // checked below.
    EXPECT_EQ(Texts("tickets-list", "support__badge"),
              (std::vector<std::string>{"YOUR TURN", "RESOLVED", "ESCALATED"}));
    const auto rows = Rows();
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_FALSE(rows[0]->HasClass("is-last"));
    EXPECT_TRUE(rows[2]->HasClass("is-last"));
    EXPECT_NE(rows[2]->Q(std::string_view{}, "support__badge--open"), nullptr)
        << "an unknown status reads as open";
    // A result of 0 from rfind with start 0 means the text begins with this prefix. The time that
    // follows is left unchecked.
    EXPECT_EQ(Texts("tickets-list", "support__row-sub")[0].rfind("4 messages \u00B7 last ", 0), 0u);
}

TEST_F(SupportSheet, AnEmptyListShowsTheNoteAndAFailedOneSaysNothingWasLost)
{
    SignIn();
    Route("GET /support/tickets", 200, List({}));
    OpenSheet();
    EXPECT_FALSE(Hidden("tickets-empty"));
    EXPECT_TRUE(Rows().empty());

    // The route is replaced and the list read again on the open sheet. After the 503 the empty
    // note has to go: a failed read does not show that the player has no tickets, so the two
    // states must not appear together.
    Route("GET /support/tickets", 503, R"({"error":"internal_error","message":"down"})");
    sheet->OpenList();
    Settle();
    EXPECT_EQ(Text("support-status"), SupportTexts::kListFailed);
    EXPECT_TRUE(Rows().empty());
    EXPECT_TRUE(Hidden("tickets-empty"));
}

TEST_F(SupportSheet, ARowOpensItsThreadWithWhoWroteEachMessageAndBackReturnsToTheList)
{
    SignedInWithTickets();
    OpenSheet();
    Click(*Rows()[0]);
    Settle();
    EXPECT_EQ(sheet->CurrentView(), View::Thread);
    EXPECT_EQ(sheet->OpenTicketId(), 3);
    EXPECT_EQ(Text("support-title"), "Conversation");
    EXPECT_EQ(Text("support-back-label"), "SUPPORT");
    EXPECT_EQ(Text("thread-subject"), "Withdrawal on hold");
    EXPECT_EQ(Text("thread-meta").rfind("YOUR TURN \u00B7 opened ", 0), 0u);
    // The operator's name is drawn in capitals after the word SUPPORT, so "maria" becomes MARIA.
    // Without a name the label is SUPPORT alone, with no dangling separator.
    EXPECT_EQ(Texts("thread-messages", "support__msg-who"),
              (std::vector<std::string>{"YOU", "SUPPORT \u00B7 MARIA", "SUPPORT", "SYSTEM"}));
    EXPECT_EQ(Texts("thread-messages", "support__msg-body")[1], "Checking now.");
    EXPECT_FALSE(Hidden("thread-reply"));
    EXPECT_TRUE(Hidden("thread-closed"));

    // Taken just before the tap because the count keeps growing over the test; opening the sheet
    // and the thread has already added to it.
    const std::size_t reads = Asked("/support/tickets");
    Click("support-back");
    EXPECT_EQ(sheet->CurrentView(), View::List);
    EXPECT_EQ(Asked("/support/tickets"), reads + 1) << "the list is read again";
    EXPECT_TRUE(sheet->IsOpen());
}

TEST_F(SupportSheet, AResolvedThreadHidesTheReplyAndAFailedReadSaysSo)
{
    SignedInWithTickets();
    OpenSheet();
    Click(*Rows()[1]);
    Settle();
    // Ticket 2 is resolved, so the closed note stands in for the reply box. Exactly one of the two
    // is shown once a thread has been read.
    EXPECT_TRUE(Hidden("thread-reply"));
    EXPECT_FALSE(Hidden("thread-closed"));

    Click("support-back");
    // Ticket 1 now fails to load right after ticket 2 was shown. The subject must be empty, or
    // "Bonus code" would still head a conversation that was never read, and the reply box stays
    // hidden because there is no thread to answer.
    Route("GET /support/tickets/1", 500, R"({"error":"internal_error","message":"x"})");
    Click(*Rows()[2]);
    Settle();
    EXPECT_EQ(Text("support-status"), SupportTexts::kThreadFailed);
    EXPECT_TRUE(Hidden("thread-reply"));
    EXPECT_EQ(Text("thread-subject"), "");
}

// One refused form. Note is the expected wording, NoteName the element that must show it, and
// Focused the field the player is sent back to.
struct NewCase
{
    const char* Why;
    const char* Subject;
    const char* Message;
    std::string_view Note;
    const char* Focused;
    // The note under the field that is missing something.
    const char* NoteName;
};

class NewConversationChecks : public SupportSheet, public ::testing::WithParamInterface<NewCase>
{
};

// The checks run before anything is sent, so the form stays open. The complaint goes under the
// field concerned, and the general line new-note, which reports on sending, stays empty.
TEST_P(NewConversationChecks, RefusesBeforeSending)
{
    SignedInWithTickets();
    OpenSheet();
    Click("support-new");
    EXPECT_EQ(Text("support-title"), "New conversation");
    Type("input-subject", GetParam().Subject);
    Type("input-message", GetParam().Message);
    Click("support-send");
    EXPECT_EQ(Text(GetParam().NoteName), GetParam().Note);
    EXPECT_TRUE(Has(GetParam().NoteName, "support__note--error"));
    EXPECT_EQ(Text("new-note"), "");
    EXPECT_TRUE(Get(GetParam().Focused)->HasFocus());
    // The new-ticket POST uses the same path as the list, so one request in total proves that none
    // was posted.
    EXPECT_EQ(transport->CountFor("/support/tickets"), 1u) << "only the list was read";
    EXPECT_EQ(sheet->CurrentView(), View::New);
}

// The subject needs three characters after trimming: "ab" is too short, and three spaces count as
// none. "abc" just passes, so the third case gets as far as the message, where two spaces also
// count as empty.
INSTANTIATE_TEST_SUITE_P(
    Cases, NewConversationChecks,
    ::testing::Values(NewCase{"two character subject", "ab", "Help", SupportTexts::kSubjectShort,
                              "input-subject", "subject-note"},
                      NewCase{"blank subject", "   ", "Help", SupportTexts::kSubjectShort, "input-subject",
                              "subject-note"},
                      NewCase{"three characters and no message", "abc", "  ", SupportTexts::kMessageEmpty,
                              "input-message", "message-note"}),
    TestNames::From(&NewCase::Why));

TEST_F(SupportSheet, ANewConversationIsSentTrimmedAndOpensAsItsThreadWithAToast)
{
    SignedInWithTickets();
    Route("POST /support/tickets", 201,
          TicketJson(9, "Deposit missing", "open",
                     "[" + MessageJson("player", "Paid at 10:00") + "," +
                         MessageJson("operator", "Thanks, we are looking into it.", "support.desk") + "]",
                     2));
    OpenSheet();
    Click("support-new");
    Type("input-subject", "  Deposit missing ");
    Type("input-message", " Paid at 10:00  ");
    EXPECT_TRUE(Hidden("subject-placeholder"));
    // Set after the list has been read, so the POST is the first request to be held and sits at
    // index 0. Holding it keeps the sheet busy long enough to try the back button and a second
    // tap.
    transport->HoldRequestsTo("/support/tickets");
    Click("support-send");
    EXPECT_TRUE(sheet->Busy());
    EXPECT_TRUE(Has("support-send", "is-loading"));
    EXPECT_EQ(Text("new-note"), SupportTexts::kSending);
    Click("support-back");
    EXPECT_EQ(sheet->CurrentView(), View::New) << "back is ignored while sending";
    // Without the busy check this tap would post the same conversation twice; the held count below
    // would then be 2.
    Click("support-send");
    ASSERT_EQ(transport->HeldCount(), 1u) << "a second tap sends nothing";

    const Net::JsonValue sent = Net::JsonValue::Parse(transport->HeldAt(0).Request.Body);
    // The fields were typed with spaces around them, and those inside the text are kept: "
    // Deposit missing " is sent as "Deposit missing".
    EXPECT_EQ(sent["subject"].AsString(""), "Deposit missing");
    EXPECT_EQ(sent["body"].AsString(""), "Paid at 10:00");
    transport->Release(0, Platform::Net::HttpResult::Answered(201, routes["POST /support/tickets"].second));
    Settle();

    EXPECT_FALSE(sheet->Busy());
    EXPECT_FALSE(Has("support-send", "is-loading"));
    // The thread is drawn from the 201 answer itself. There is no route for reading ticket 9, so
    // the messages below can only have come from the POST.
    EXPECT_EQ(sheet->CurrentView(), View::Thread);
    EXPECT_EQ(sheet->OpenTicketId(), 9);
    EXPECT_EQ(Text("thread-subject"), "Deposit missing");
    EXPECT_EQ(Texts("thread-messages", "support__msg-who"),
              (std::vector<std::string>{"YOU", "SUPPORT \u00B7 SUPPORT.DESK"}));
    // The form is emptied only once the ticket exists, so a later new conversation starts blank.
    // The placeholder, hidden while there was text, comes back with it.
    EXPECT_EQ(Get<Platform::Ui::TextField>("input-subject")->Value(), "");
    EXPECT_FALSE(Hidden("subject-placeholder"));
    ASSERT_EQ(overlayShell->Toasts.size(), 1u);
    EXPECT_EQ(overlayShell->Toasts[0],
              std::string(SupportTexts::kSentTitle) + ": " + std::string(SupportTexts::kSentBody));
}

// One refused reply and the exact sentence the player sees for it.
struct ReplyCase
{
    const char* Why;
    Platform::Net::HttpResult Result;
    std::string Line;
};

class ReplyRefused : public SupportSheet, public ::testing::WithParamInterface<ReplyCase>
{
};

TEST_P(ReplyRefused, ShowsTheWriteErrorAndKeepsTheText)
{
    SignedInWithTickets();
    OpenSheet();
    Click(*Rows()[0]);
    Settle();
    Type("reply-field", "Still waiting");
    // Given only after the list and the thread have been read, so that it is the reply that meets
    // this result.
    transport->Reply(GetParam().Result);
    Click("reply-send");
    EXPECT_EQ(Text("thread-note"), GetParam().Line);
    EXPECT_TRUE(Has("thread-note", "support__note--error"));
    // The text has to survive a refusal so the player can send it again without retyping. The send
    // button leaves its loading state for the same reason.
    EXPECT_EQ(Get<Platform::Ui::TextField>("reply-field")->Value(), "Still waiting");
    EXPECT_FALSE(sheet->Busy());
    EXPECT_FALSE(Has("reply-send", "is-loading"));
}

// A resolved ticket, an ended session and an unreachable server each have their own sentence.
// rate_limited has none, so it falls back to the general one with the code in brackets, which is
// also how the player gets to see a code without wording.
INSTANTIATE_TEST_SUITE_P(
    Cases, ReplyRefused,
    ::testing::Values(
        ReplyCase{
            "resolved in between",
            Platform::Net::HttpResult::Answered(409, R"({"error":"invalid_state","message":"Resolved."})"),
            "This conversation is resolved. Open a new one to carry on."},
        ReplyCase{"rate limited",
                  Platform::Net::HttpResult::Answered(429, R"({"error":"rate_limited","message":"Slow."})"),
                  "The message was refused (rate_limited)."},
        ReplyCase{"session gone",
                  Platform::Net::HttpResult::Answered(401, R"({"error":"unauthorized","message":"No."})"),
                  "Your session ended. Sign in again and the conversation will still be here."},
        ReplyCase{"unreachable", Platform::Net::HttpResult::ConnectionFailure("connection refused"),
                  "Could not reach support. Nothing was sent \u2014 try again."}),
    TestNames::From(&ReplyCase::Why));

TEST_F(SupportSheet, AnEmptyReplyIsRefusedAndASentOneRedrawsTheThread)
{
    SignedInWithTickets();
    OpenSheet();
    Click(*Rows()[0]);
    Settle();
    // Three spaces count as an empty reply. The check happens in the sheet, so no request to the
    // messages path is made.
    Type("reply-field", "   ");
    Click("reply-send");
    EXPECT_EQ(Text("thread-note"), SupportTexts::kReplyEmpty);
    EXPECT_EQ(Asked("/messages"), 0u);

    // The answer holds two messages where the open thread had four. Seeing exactly these two
    // afterwards shows that the thread is replaced by the answer and not appended to.
    Route("POST /support/tickets/3/messages", 200,
          TicketJson(3, "Withdrawal on hold", "pending",
                     "[" + MessageJson("player", "Where is my payout?") + "," +
                         MessageJson("player", "Any news?") + "]",
                     2));
    Type("reply-field", "Any news?");
    Click("reply-send");
    EXPECT_TRUE(Hidden("thread-note"));
    EXPECT_EQ(Texts("thread-messages", "support__msg-body"),
              (std::vector<std::string>{"Where is my payout?", "Any news?"}));
    EXPECT_EQ(Get<Platform::Ui::TextField>("reply-field")->Value(), "");
    EXPECT_FALSE(Hidden("reply-placeholder"));
}

TEST_F(SupportSheet, ALateThreadIsNotDrawnOverTheTicketNowOpen)
{
    SignedInWithTickets();
    OpenSheet();
    // Only the thread of ticket 3 is held. The list and ticket 2 still answer at once, so the
    // player can go back and open another ticket while the first is waiting.
    transport->HoldRequestsTo("/support/tickets/3");
    Click(*Rows()[0]);
    Click("support-back");
    Click(*Rows()[1]);
    Settle();
    EXPECT_EQ(Text("thread-subject"), "Bonus code");
    ASSERT_EQ(transport->HeldCount(), 1u);
    // A good answer for the wrong ticket. Ticket 3 is pending with four messages, so drawing it
    // would change the subject and the messages and bring back the reply box; each of these is
    // checked below.
    transport->Release(0, Platform::Net::HttpResult::Answered(200, routes["GET /support/tickets/3"].second));
    Settle();
    EXPECT_EQ(sheet->OpenTicketId(), 2);
    EXPECT_EQ(Text("thread-subject"), "Bonus code");
    EXPECT_EQ(Texts("thread-messages", "support__msg-body"), (std::vector<std::string>{"Code?"}));
    EXPECT_TRUE(Hidden("thread-reply")) << "the resolved ticket keeps its closed state";
}

// Players 7 and 8 get different lists, so a row on screen shows whose list was read. The sheet
// stays open throughout and has to clear the list, thread and draft itself.
TEST_F(SupportSheet, SigningInAsSomeoneElseWipesTheSheetAndReadsTheNewPlayersList)
{
    SignIn(7);
    RouteTicketsFor(7, List({TicketJson(3, "Seven's withdrawal", "pending")}));
    RouteTicketsFor(8, List({TicketJson(5, "Eight's bonus", "open")}));
    Route("GET /support/tickets/3", 200,
          TicketJson(3, "Seven's withdrawal", "pending",
                     "[" + MessageJson("player", "Seven wrote this") + "]"));
    OpenSheet();
    Click(*Rows()[0]);
    Settle();
    Type("reply-field", "Draft of seven");
    // Asserted so that the empty subject checked at the end means it was wiped, not that it was
    // never drawn.
    ASSERT_EQ(Text("thread-subject"), "Seven's withdrawal");

    // A reply of player 7 in flight when the session moves on is dropped with everything else.
    transport->HoldRequestsTo("/messages");
    Click("reply-send");
    ASSERT_TRUE(sheet->Busy());
    // Signs in as player 8 with no SignOut in between, while the reply of player 7 is still held.
    // Its answer is released only after the new list has settled, the moment at which it could
    // overwrite the most.
    SignIn(8);
    Settle();
    transport->Release(
        0, Platform::Net::HttpResult::Answered(
               200, TicketJson(3, "Seven's withdrawal", "pending", "[" + MessageJson("player", "x") + "]")));
    Settle();

    // Busy has to be cleared by the session change. A dropped answer cannot do it, and a sheet
    // left busy would ignore the back button and refuse to send.
    EXPECT_FALSE(sheet->Busy());
    EXPECT_EQ(sheet->OpenTicketId(), 0);
    EXPECT_EQ(sheet->CurrentView(), View::List);
    EXPECT_EQ(Texts("tickets-list", "support__row-title"), (std::vector<std::string>{"Eight's bonus"}));
    EXPECT_EQ(Text("thread-subject"), "");
    EXPECT_TRUE(Texts("thread-messages", "support__msg-body").empty());
    EXPECT_EQ(Get<Platform::Ui::TextField>("reply-field")->Value(), "");
}

// A guest prompt is not replaced under the player's eyes: signing in while it shows neither
// changes the view nor reads the list. Closing and reopening the sheet is what picks up the new
// session.
TEST_F(SupportSheet, SigningOutWhileOpenShowsTheGuestPromptWhichASignInDoesNotChange)
{
    SignIn(7);
    RouteTicketsFor(7, List({TicketJson(3, "Seven's withdrawal", "pending")}));
    RouteTicketsFor(8, List({TicketJson(5, "Eight's bonus", "open")}));
    OpenSheet();
    ASSERT_EQ(Rows().size(), 1u);
    SignOut();
    Settle();
    EXPECT_EQ(sheet->CurrentView(), View::Guest);
    EXPECT_TRUE(Rows().empty());
    const std::size_t reads = Asked("/support/tickets");
    SignIn(8);
    Settle();
    EXPECT_EQ(sheet->CurrentView(), View::Guest);
    EXPECT_EQ(Asked("/support/tickets"), reads);
    sheet->Close();
    sheet->Reopen();
    Settle();
    EXPECT_EQ(Texts("tickets-list", "support__row-title"), (std::vector<std::string>{"Eight's bonus"}));
}

// These tests go through SupportScreen, the static entry point that owns the one sheet, instead of
// opening a sheet directly as the tests above do.
class SupportEntry : public Testing::SupportWorld
{
};

TEST_F(SupportEntry, OpenBuildsOnceKeepsTheSheetAndTheBackKeyClosesItFirst)
{
    EXPECT_FALSE(SupportScreen::IsOpen());
    ASSERT_TRUE(SupportScreen::Open());
    Settle();
    const auto first = SupportScreen::Sheet();
    ASSERT_TRUE(first);
    // Opening an open sheet succeeds without building anything: the same sheet is returned and the
    // host still has a single child.
    EXPECT_TRUE(SupportScreen::Open()) << "already open";
    EXPECT_EQ(SupportScreen::Sheet(), first);
    EXPECT_EQ(host->ChildCount(), 1u);
    EXPECT_NE(first->Root()->Q(Shell::SafeArea::kBottomSpacerName), nullptr);

    // Dismiss reports whether there was something to close. The first call closes the sheet and
    // the second finds the stack empty, so the sheet must take itself off the stack when it closes
    // or it would swallow the next back key.
    EXPECT_TRUE(App::ModalStack::Dismiss());
    EXPECT_FALSE(first->IsOpen());
    EXPECT_FALSE(first->Root()->Q("support")->HasClass("is-entered"));
    EXPECT_FALSE(App::ModalStack::Dismiss()) << "the sheet left the back-key stack";

    // Opened again while it is still leaving: it comes back instead of finishing its exit.
    ASSERT_TRUE(SupportScreen::Open());
    // Long enough for the exit begun above to have finished. If reopening did not cancel it,
    // is-open would be gone by now, as it is after the same wait in the next test.
    Run(600);
    EXPECT_TRUE(first->IsOpen());
    EXPECT_TRUE(first->Root()->Q("support")->HasClass("is-open"));
    EXPECT_TRUE(first->Root()->Q("support")->HasClass("is-entered"));
    EXPECT_EQ(SupportScreen::Sheet(), first) << "reopened, not rebuilt";
    EXPECT_EQ(host->ChildCount(), 1u);
    // The bottom spacer is still there once: reopening must not add another, or the bottom gap
    // would grow with each opening.
    EXPECT_EQ(first->Root()->Query(Shell::SafeArea::kBottomSpacerName).size(), 1u);
}

TEST_F(SupportEntry, TheScrimClosesAndTheNextBackKeyGoesOn)
{
    ASSERT_TRUE(SupportScreen::Open());
    Settle();
    Platform::Ui::PointerDownEvent press;
    // A press on the scrim is enough; no release or click follows. It goes through the same
    // closing as the back key, so the modal stack is empty right after.
    SupportScreen::Sheet()->Root()->Q("support-scrim")->SendEvent(press);
    EXPECT_FALSE(SupportScreen::IsOpen());
    EXPECT_EQ(App::ModalStack::Count(), 0u);
    EXPECT_FALSE(SupportScreen::Close()) << "nothing left to close";
    Settle();
    // Put away once the panel's exit time has passed; still mounted for the next opening.
    Run(600);
    // Closing has two stages. The sheet counts as closed at once, but the is-open class stays
    // until the exit time has passed. The element itself remains mounted, which lets the next
    // opening reuse it.
    EXPECT_FALSE(SupportScreen::Sheet()->Root()->Q("support")->HasClass("is-open"));
    EXPECT_TRUE(SupportScreen::Sheet()->IsMounted());
}

// Both refusals return false but differ in whom they tell. A missing client is temporary, so the
// player gets a toast; a missing overlay leaves nowhere to put the sheet, so it goes to the log.
TEST_F(SupportEntry, WithoutAClientItSaysItIsStartingAndWithoutAnOverlayItWarns)
{
    EXPECT_FALSE(SupportScreen::Open(nullptr));
    EXPECT_EQ(overlayShell->Toasts,
              (std::vector<std::string>{"Starting up: Support opens as soon as the app is ready."}));
    overlayShell->OverlayElement = nullptr;
    EXPECT_FALSE(SupportScreen::Open());
    EXPECT_TRUE(log.Contains("[support] No shell overlay to open into."));
}

} // namespace
} // namespace Casino::Support
