/*
 * Turns support requests into REST calls and reports how they ended through the caller's callback.
 * A load or a write starts a coroutine that carries a weak pointer and the epoch of that moment.
 * Await turns exceptions into an Outcome, then Run or Write parses the answer and calls back.
 * Session changes reach OnSessionChanged, which raises the epoch, so a call begun earlier ends
 * without its callback.
 */
#include "Support/LiveSupportData.h"

#include "Json/JsonValue.h"
#include "Net/ApiException.h"
#include "Net/Rest/ApiClient.h"
#include "Net/Session/TokenStore.h"
#include "Platform/Async/OperationCanceledException.h"
#include "Platform/Core/ArgumentException.h"
#include "Platform/Core/Log.h"

#include <cxxabi.h>

#include <cstdlib>
#include <exception>
#include <typeinfo>
#include <utility>

namespace Casino::Support {

namespace {

constexpr std::string_view kTag = "[support] ";
constexpr std::string_view kListTypeName = "List<TicketSummaryView>";
constexpr std::string_view kDetailTypeName = "TicketDetailView";

// Falls back to the mangled name when demangling fails. __cxa_demangle returns a malloc buffer, so
// the text is copied before the free, which also accepts null.
std::string TypeName(const std::type_info& type)
{
    int status = 0;
    char* demangled = abi::__cxa_demangle(type.name(), nullptr, nullptr, &status);
    std::string name = status == 0 && demangled != nullptr ? demangled : type.name();
    std::free(demangled);
    return name;
}

// How one awaited call ended, taken apart outside the catch blocks.
struct Outcome
{
    // Set only when the call succeeded; once Cancelled is ruled out, Run and Write read its
    // absence as failure.
    std::optional<Net::JsonValue> Answer;
    bool Cancelled = false;
    // The wire code of an API refusal.
    std::optional<std::string> Code;
    // The type of any other failure.
    std::string OtherType;
};

// Turns every ending of the call into data, so Run and Write need no try blocks around it. Writes
// pass logOthers as true; reads pass false because Run logs a warning of its own.
Platform::Task<Outcome> Await(Platform::Task<Net::JsonValue> call, bool logOthers)
{
    Outcome outcome;
    try {
        outcome.Answer = co_await call;
    } catch (const Net::ApiException& e) {
        // Cancellation comes in two forms, this error code or an OperationCanceledException. Both
        // set Cancelled, on which Run and Write stop without calling back.
        if (e.ErrorCode() == Net::ApiErrorCode::Cancelled)
            outcome.Cancelled = true;
        else
            outcome.Code = e.Code();
    } catch (const Platform::OperationCanceledException&) {
        outcome.Cancelled = true;
    } catch (const std::exception& e) {
        outcome.OtherType = TypeName(typeid(e));
        if (logOthers) Platform::Log::Exception(e, "[support] write");
    } catch (...) {
        outcome.OtherType = "unknown";
    }
    co_return outcome;
}

} // namespace

std::shared_ptr<LiveSupportData> LiveSupportData::Create(std::shared_ptr<Net::ApiClient> api)
{
    if (!api) throw Platform::ArgumentNullException("api");
    // The private constructor rules out make_shared. Watch has to wait until the shared_ptr
    // exists, since weak_from_this is empty inside a constructor.
    std::shared_ptr<LiveSupportData> data(new LiveSupportData(std::move(api)));
    data->Watch();
    return data;
}

LiveSupportData::LiveSupportData(std::shared_ptr<Net::ApiClient> api) : _api(std::move(api)) {}

void LiveSupportData::Watch()
{
    const auto& tokens = _api->Tokens();
    if (!tokens) return;
    // The starting state is recorded before subscribing, so the first notification has something
    // to be compared with.
    _signedIn = tokens->HasSession();
    _userId = CurrentUserId();
    std::weak_ptr<LiveSupportData> weak = weak_from_this();
    _sessionHook = tokens->SessionChanged.Subscribe([weak](Net::SessionChange) {
        if (auto self = weak.lock()) self->OnSessionChanged();
    });
}

int32_t LiveSupportData::CurrentUserId() const
{
    const auto& tokens = _api->Tokens();
    return tokens && tokens->HasSession() ? tokens->UserId() : 0;
}

// A refresh keeps the player and the epoch; anything else that moves the session starts anew.
void LiveSupportData::OnSessionChanged()
{
    const bool signedIn = HasSession();
    const int32_t userId = CurrentUserId();
    // A token refresh for user 7 finds (true, 7) again and stops here; a switch to user 9, or a
    // sign-out giving (false, 0), goes on.
    if (signedIn == _signedIn && userId == _userId) return;
    _signedIn = signedIn;
    _userId = userId;
    // Must precede the event: SupportController may reload its list from within it, and that
    // request has to carry the new epoch or its answer would be dropped.
    ++_epoch;
    _sessionReset.Raise();
}

bool LiveSupportData::HasSession() const
{
    const auto& tokens = _api->Tokens();
    return tokens && tokens->HasSession();
}

void LiveSupportData::LoadTickets(TicketsDone done)
{
    Run<std::vector<TicketSummaryView>>(
        weak_from_this(), _epoch, _api->GetSupportTicketsAsync(), std::string(kListTypeName),
        &TicketDetailView::ListFromJson,
        [done = std::move(done)](bool ok, std::optional<std::vector<TicketSummaryView>> tickets) {
            // A failed read hands over an empty vector, so the callback must look at ok to tell it
            // from a player without tickets.
            if (done) done(ok, tickets ? std::move(*tickets) : std::vector<TicketSummaryView>{});
        })
        .Forget("[support] ticket list read");
}

void LiveSupportData::LoadTicket(int64_t ticketId, TicketDone done)
{
    Run<TicketDetailView>(weak_from_this(), _epoch, _api->GetSupportTicketAsync(ticketId),
                          std::string(kDetailTypeName), &TicketDetailView::FromJson, std::move(done))
        .Forget("[support] ticket read");
}

void LiveSupportData::OpenTicket(std::string subject, std::string body, WriteDone done)
{
    Write(weak_from_this(), _epoch, _api->OpenSupportTicketAsync(std::move(subject), std::move(body)),
          std::move(done))
        .Forget("[support] new ticket");
}

void LiveSupportData::Reply(int64_t ticketId, std::string body, WriteDone done)
{
    Write(weak_from_this(), _epoch, _api->ReplyToSupportTicketAsync(ticketId, std::move(body)),
          std::move(done))
        .Forget("[support] reply");
}

template <typename T>
Platform::Task<> LiveSupportData::Run(std::weak_ptr<LiveSupportData> weak, uint64_t epoch,
                                      Platform::Task<Net::JsonValue> read, std::string typeName,
                                      T (*parse)(const Net::JsonValue&),
                                      std::function<void(bool, std::optional<T>)> done)
{
    Outcome outcome = co_await Await(std::move(read), false);
    if (outcome.Cancelled) co_return;
    // Logged ahead of the epoch check, so a failed read from an earlier session still leaves its
    // line.
    if (!outcome.Answer)
        Platform::Log::Warning(std::string(kTag) + typeName +
                               " read failed: " + outcome.Code.value_or(outcome.OtherType));
    // Locked only after the await, so a pending call does not keep the object alive; from here
    // self holds it through the callback.
    auto self = weak.lock();
    if (!self || self->_epoch != epoch || !done) co_return;
    if (outcome.Answer)
        done(true, parse(*outcome.Answer));
    else
        done(false, std::nullopt);
}

Platform::Task<> LiveSupportData::Write(std::weak_ptr<LiveSupportData> weak, uint64_t epoch,
                                        Platform::Task<Net::JsonValue> write, WriteDone done)
{
    Outcome outcome = co_await Await(std::move(write), true);
    if (outcome.Cancelled) co_return;
    auto self = weak.lock();
    if (!self || self->_epoch != epoch || !done) co_return;
    if (outcome.Answer)
        done(true, TicketDetailView::FromJson(*outcome.Answer), std::nullopt);
    else
        done(false, std::nullopt, outcome.Code);
}

std::shared_ptr<ISupportData> SupportDataSource::Create(std::shared_ptr<Net::ApiClient> api)
{
    return LiveSupportData::Create(std::move(api));
}

} // namespace Casino::Support
