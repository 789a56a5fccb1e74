/*
 * Turns each Mines request into one REST call and hands the answer back through a callback as a
 * plain record. A public method pins the client with shared_from_this and starts a static
 * coroutine, which awaits the call, maps the reply and ends in Deliver. Bets and steps answer a
 * failure with a record carrying an error code, while the reads simply end. The coroutines share
 * the cancellation token and the ladder cache, which Placed fills and Reveal refreshes, so rungs
 * can be looked up only after a bet was adopted.
 */
#include "Games/Mines/MinesClient.h"

#include "GameKit/Framework/GameContext.h"
#include "GameKit/Framework/InstantReplies.h"
#include "GameKit/Ladder/LadderReads.h"
#include "GameKit/Ladder/LadderRequests.h"
#include "GameKit/Live/LiveTransport.h"
#include "Json/JsonValue.h"
#include "Models/BetHistory.h"
#include "Models/BetRequests.h"
#include "Models/FeedWinEvent.h"
#include "Models/Money.h"
#include "Net/ApiException.h"
#include "Net/Rest/ApiClient.h"
#include "Platform/Core/ArgumentException.h"
#include "Platform/Core/Log.h"

#include <utility>

namespace Casino::Games::Mines {

using Client::Framework::InstantReplies;
using Ladder::LadderReads;
using Ladder::LadderRequests;
using Net::JsonValue;
using Platform::Task;

namespace {

constexpr std::string_view kInternalError = "internal_error";
// A step reply without a multiplier or payout: the screen shows zero rather than nothing.
constexpr std::string_view kNoMultiplier = "0";
// Stands in for a tile that cannot be read as a number. Being negative it matches no tile index
// from 0 up; a fallback of 0 would pass for the first tile.
constexpr int32_t kUnreadableTile = -1;

// The refusal inside a failure, copied out (a coroutine cannot await inside its catch block).
std::optional<Net::ApiException> RefusalOf(const std::exception_ptr& failure)
{
    // An exception_ptr shows its type only when rethrown. The pointer must not be null, since
    // rethrowing a null one is undefined, so callers pass a caught failure or test first.
    try {
        std::rethrow_exception(failure);
    } catch (const Net::ApiException& error) {
        return error;
    } catch (...) {
        return std::nullopt;
    }
}

// Builds a record of any result type that is default constructible and has an Error text. The
// other fields keep their defaults, and callers fill in what they still know, such as the bet id
// or tile.
template <typename R> R FailedWith(std::string_view code)
{
    R record{};
    record.Error = std::string(code);
    return record;
}

} // namespace

// The token is taken from _life, so _life must stay declared before _token: members are
// initialised in declaration order, not in the order of this list.
MinesClient::MinesClient(std::shared_ptr<Net::ApiClient> api,
                         std::shared_ptr<Client::Framework::IDemoView> demo)
    : _api(std::move(api)), _demo(std::move(demo)), _token(_life.Token())
{
    // Tests the member, because the parameter was already moved from.
    if (!_api) throw Platform::ArgumentNullException("api");
}

MinesClient::~MinesClient()
{
    // Running requests hold a shared_ptr to the client, so the destructor is reached only after
    // the last of them let go. Ending them early takes an explicit Dispose.
    Dispose();
}

void MinesClient::Dispose()
{
    if (_disposed) return;
    // Set before cancelling, so that code run by the cancellation already finds Alive() false and
    // Deliver drops its record. It also makes a nested or second Dispose return at once.
    _disposed = true;
    // The destructor comes through here too, and an exception leaving a destructor would terminate
    // the program.
    try {
        _life.Cancel();
    } catch (...) {
        // A callback registered on the lifetime failed; the client is going regardless.
    }
}

// ---- readers

MinesBetState MinesClient::MapState(Models::InstantStatus status)
{
    return LadderReads::MapState<MinesBetState>(status);
}

std::string_view MinesClient::CodeOf(Net::ApiErrorCode kind) noexcept
{
    // Mines tells no duplicate settlement apart from an internal error; the rest as every game.
    if (kind == Net::ApiErrorCode::DuplicateSettlement) return kInternalError;
    return Live::LiveTransport::WireName(kind);
}

std::string MinesClient::CodeOf(const std::exception_ptr& failure)
{
    // Has to precede RefusalOf, which cannot take a null pointer.
    if (!failure) return std::string(kInternalError);
    const std::optional<Net::ApiException> refusal = RefusalOf(failure);
    if (!refusal) return std::string(kInternalError);
    if (!refusal->Code().empty()) return refusal->Code();
    return std::string(CodeOf(refusal->ErrorCode()));
}

std::string MinesClient::StepCodeOf(const std::exception_ptr& failure)
{
    // Asked before CodeOf, which would return the refusal's own code. A bet that is gone thus
    // reads the same as a bet id that Reveal or CashOut cannot parse.
    if (LadderRequests::IsBetGone(failure)) return std::string(InstantReplies::kNotFound);
    return CodeOf(failure);
}

std::string MinesClient::RungAt(int64_t betId, int32_t k) const
{
    return _ladder.RungAt(betId, k).value_or(std::string());
}

std::vector<int32_t> MinesClient::RevealedFrom(const JsonValue& view)
{
    return LadderReads::Ints(view["revealed"], kUnreadableTile);
}

std::optional<std::vector<int32_t>> MinesClient::BoardFrom(const JsonValue& view)
{
    // No value means the reply carried no list of mines; an empty vector means it carried an empty
    // one. Callers can tell the two apart.
    const JsonValue tiles = view["mineTiles"];
    if (!tiles.IsArray()) return std::nullopt;
    return LadderReads::Ints(tiles, kUnreadableTile);
}

MinesBetPlaced MinesClient::Placed(const Models::InstantBetState& state, bool resumed)
{
    _ladder.Adopt(state.BetId, state.Ladder);
    MinesBetPlaced placed;
    placed.BetId = InstantReplies::BetIdText(state.BetId);
    placed.Balance = state.Balance.ToWire();
    placed.Stake = state.Stake.ToWire();
    // A missing or unreadable mine count becomes 0 and does not fail the whole record.
    placed.Mines = state.View["mines"].AsInt(0);
    placed.MaxReveals = state.NMax;
    placed.RevealCount = state.Step;
    placed.Multiplier = LadderReads::Wire(state.Multiplier);
    placed.FirstMultiplier = RungAt(state.BetId, 1);
    // Rungs count from 1 and Step is the number of reveals made, so the next one is Step + 1: a
    // fresh bet at step 0 asks for rung 1, a bet resumed after 2 reveals for rung 3.
    placed.NextMultiplier = RungAt(state.BetId, state.Step + 1);
    placed.Revealed = RevealedFrom(state.View);
    placed.Ladder = LadderWire();
    placed.Resumed = resumed;
    return placed;
}

template <typename R> void MinesClient::Deliver(const std::function<void(R)>& callback, R record) const
{
    // Checked at delivery because Dispose may have run while the request was awaited. An empty
    // callback is allowed and drops the record.
    if (!Alive() || !callback) return;
    // Without this a throwing handler would unwind into the coroutine, or straight into the caller
    // where Reveal and CashOut answer a bad id at once.
    try {
        callback(std::move(record));
    } catch (const std::exception& error) {
        Platform::Log::Error(std::string("mines: the result handler threw: ") + error.what());
    } catch (...) {
        Platform::Log::Error("mines: the result handler threw");
    }
}

void MinesClient::LogFailure(const std::exception_ptr& failure, std::string_view operation)
{
    Platform::Log::Exception(failure, std::string("MinesClient.") + std::string(operation));
}

// ---- the bet

void MinesClient::PlaceBet(const std::string& stake, int32_t mines,
                           std::function<void(MinesBetPlaced)> onResult)
{
    // shared_from_this needs an existing shared_ptr owner; on a client held any other way it
    // throws bad_weak_ptr.
    PlaceBetAsync(shared_from_this(), stake, mines, std::move(onResult)).Forget("MinesClient::PlaceBet");
}

// Static, with its arguments taken by value: they live in the coroutine frame, so the caller's
// stake text may vanish and self keeps the client alive across the await.
Task<> MinesClient::PlaceBetAsync(std::shared_ptr<MinesClient> self, std::string stake, int32_t mines,
                                  OnPlaced onResult)
{
    Models::PlaceBetRequest request;
    request.Stake = Models::Money::FromServer(stake);
    // The choice travels as a JSON object; 3 mines give {"mines": 3}.
    request.Selection = JsonValue::Object();
    request.Selection.Set("mines", mines);
    Models::BetResponse reply;
    std::exception_ptr failure;
    try {
        reply = co_await self->_api->PlaceBetAsync(std::string(kSlug), request, self->_token);
    } catch (...) {
        failure = std::current_exception();
    }
    if (!failure) {
        // A reply can succeed and still lack the instant bet state. That is answered as a
        // malformed response, because there is no bet to build a record from.
        self->Deliver(onResult, reply.Instant
                                    ? self->Placed(*reply.Instant, false)
                                    : FailedWith<MinesBetPlaced>(InstantReplies::kMalformedResponse));
        co_return;
    }
    // Comes first so that a cancelled request ends without an answer or a log entry.
    if (LadderRequests::IsCancellation(failure)) co_return;
    const std::optional<Net::ApiException> refusal = RefusalOf(failure);
    // Anything but a refusal from the API is logged here, and the screen gets only the general
    // code without a message.
    if (!refusal) {
        LogFailure(failure, "PlaceBet");
        self->Deliver(onResult, FailedWith<MinesBetPlaced>(kInternalError));
        co_return;
    }
    const std::string code = CodeOf(failure);
    // A refusal that names a bet still open (a real id, or a demo bet's text) resumes that bet.
    if (const int64_t named = LadderReads::NamedBet(refusal->Details(), self->_demo.get()); named > 0) {
        co_await ResumeOpenAsync(self, named, onResult, code, refusal->Message());
        co_return;
    }
    MinesBetPlaced refused = FailedWith<MinesBetPlaced>(code);
    refused.Message = refusal->Message();
    self->Deliver(onResult, std::move(refused));
}

// The code and message belong to the refusal that named the bet. They are carried along so that
// the original refusal can still be answered when the open bet is not obtained.
Task<> MinesClient::ResumeOpenAsync(std::shared_ptr<MinesClient> self, int64_t betId, OnPlaced onResult,
                                    std::string code, std::optional<std::string> message)
{
    std::optional<Models::InstantBetState> open;
    try {
        open = co_await LadderRequests::OpenBetAsync(self->_api, std::string(kSlug), betId, self->_token);
    } catch (...) {
        // Only a cancellation gets here, and it is silent.
        co_return;
    }
    if (open) {
        self->Deliver(onResult, self->Placed(*open, true));
        co_return;
    }
    MinesBetPlaced refused = FailedWith<MinesBetPlaced>(code);
    refused.Message = std::move(message);
    self->Deliver(onResult, std::move(refused));
}

// ---- steps

void MinesClient::Reveal(const std::string& betId, int32_t tileIndex,
                         std::function<void(MinesReveal)> onResult)
{
    // Text that is no id is answered before this method returns, without a request. Otherwise the
    // number goes to the server, while the original text is echoed in the record.
    const std::optional<int64_t> id = LadderReads::TryId(betId);
    if (!id) {
        MinesReveal refused = FailedWith<MinesReveal>(InstantReplies::kNotFound);
        refused.TileIndex = tileIndex;
        Deliver(onResult, std::move(refused));
        return;
    }
    RevealAsync(shared_from_this(), betId, *id, tileIndex, std::move(onResult)).Forget("MinesClient::Reveal");
}

Task<> MinesClient::RevealAsync(std::shared_ptr<MinesClient> self, std::string betId, int64_t id,
                                int32_t tileIndex, std::function<void(MinesReveal)> onResult)
{
    Models::InstantBetState state;
    std::exception_ptr failure;
    try {
        state = co_await self->_api->ActAsync(std::string(kSlug), id, Models::StepAction::Reveal(tileIndex),
                                              self->_token);
    } catch (...) {
        failure = std::current_exception();
    }
    if (failure) {
        if (LadderRequests::IsCancellation(failure)) co_return;
        // Separates a refusal by the API, which is answered with its own code, from any other
        // failure, which is logged and answered as an internal error.
        const bool refused = RefusalOf(failure).has_value();
        if (!refused) LogFailure(failure, "Reveal");
        MinesReveal record =
            FailedWith<MinesReveal>(refused ? StepCodeOf(failure) : std::string(kInternalError));
        record.BetId = betId;
        record.TileIndex = tileIndex;
        self->Deliver(onResult, std::move(record));
        co_return;
    }
    // Has to run before RungAt and LadderWire below, as both read the cache.
    self->_ladder.AdoptIfAny(id, state.Ladder);
    const JsonValue bust = state.View["bustTile"];
    MinesReveal reveal;
    reveal.BetId = betId;
    reveal.TileIndex = tileIndex;
    // True only when the reply names this very tile: with bustTile 7, revealing tile 7 gives true
    // and tile 3 false. A null bustTile gives false.
    reveal.IsMine = !bust.IsNull() && bust.AsInt(kUnreadableTile) == tileIndex;
    reveal.RevealCount = state.Step;
    reveal.Multiplier = LadderReads::Wire(state.Multiplier, kNoMultiplier);
    // Only an open bet has a next step, so for a settled one the field keeps its default.
    if (state.IsOpen()) reveal.NextMultiplier = self->RungAt(id, state.Step + 1);
    reveal.State = MapState(state.Status);
    reveal.Board = BoardFrom(state.View);
    reveal.Balance = state.Balance.ToWire();
    reveal.Ladder = self->LadderWire();
    self->Deliver(onResult, std::move(reveal));
}

void MinesClient::CashOut(const std::string& betId, std::function<void(MinesCashOut)> onResult)
{
    const std::optional<int64_t> id = LadderReads::TryId(betId);
    if (!id) {
        Deliver(onResult, FailedWith<MinesCashOut>(InstantReplies::kNotFound));
        return;
    }
    CashOutAsync(shared_from_this(), betId, *id, std::move(onResult)).Forget("MinesClient::CashOut");
}

// Runs like RevealAsync but leaves the ladder cache alone, since its record names no rung.
Task<> MinesClient::CashOutAsync(std::shared_ptr<MinesClient> self, std::string betId, int64_t id,
                                 std::function<void(MinesCashOut)> onResult)
{
    Models::InstantBetState state;
    std::exception_ptr failure;
    try {
        state = co_await self->_api->ActAsync(std::string(kSlug), id, Models::StepAction::CashOut(),
                                              self->_token);
    } catch (...) {
        failure = std::current_exception();
    }
    if (failure) {
        if (LadderRequests::IsCancellation(failure)) co_return;
        const bool refused = RefusalOf(failure).has_value();
        if (!refused) LogFailure(failure, "CashOut");
        MinesCashOut record =
            FailedWith<MinesCashOut>(refused ? StepCodeOf(failure) : std::string(kInternalError));
        record.BetId = betId;
        self->Deliver(onResult, std::move(record));
        co_return;
    }
    MinesCashOut cashOut;
    cashOut.BetId = betId;
    cashOut.Multiplier = LadderReads::Wire(state.Multiplier, kNoMultiplier);
    cashOut.Payout = LadderReads::Wire(state.Payout, InstantReplies::kZeroWire);
    cashOut.Balance = state.Balance.ToWire();
    cashOut.Board = BoardFrom(state.View);
    cashOut.State = MapState(state.Status);
    self->Deliver(onResult, std::move(cashOut));
}

// ---- reads (silent on failure)

void MinesClient::CheckOpen(std::function<void(MinesBetPlaced)> onOpen,
                            std::function<void(MinesClosedBet)> onClosed)
{
    // Without onOpen no request is made, even when onClosed is given.
    if (!onOpen) return;
    CheckOpenAsync(shared_from_this(), std::move(onOpen), std::move(onClosed))
        .Forget("MinesClient::CheckOpen");
}

Task<> MinesClient::CheckOpenAsync(std::shared_ptr<MinesClient> self, OnPlaced onOpen,
                                   std::function<void(MinesClosedBet)> onClosed)
{
    Ladder::LatestBet latest;
    try {
        latest = co_await LadderRequests::LatestBetAsync(self->_api, std::string(kSlug), self->_token);
    } catch (...) {
        co_return;
    }
    switch (latest.What) {
    case Ladder::LatestBet::Kind::None:
        // Having no bet at all is also reported through onClosed, with a default record, so a call
        // to it does not prove that a bet existed.
        self->Deliver(onClosed, MinesClosedBet{});
        break;
    case Ladder::LatestBet::Kind::Open:
        // Going through Placed also adopts the ladder, which lets later reveals on the found bet
        // name their next rung.
        self->Deliver(onOpen, self->Placed(*latest.Open, true));
        break;
    case Ladder::LatestBet::Kind::Closed:
        self->Deliver(onClosed,
                      MinesClosedBet{InstantReplies::BetIdText(latest.BetId), MapState(latest.Status),
                                     LadderReads::Wire(latest.Payout), LadderReads::Wire(latest.Multiplier)});
        break;
    }
}

void MinesClient::RecentOutcomes(int32_t limit, std::function<void(std::vector<MinesSettled>)> onResult)
{
    if (!onResult) return;
    RecentOutcomesAsync(shared_from_this(), limit, std::move(onResult)).Forget("MinesClient::RecentOutcomes");
}

Task<> MinesClient::RecentOutcomesAsync(std::shared_ptr<MinesClient> self, int32_t limit,
                                        std::function<void(std::vector<MinesSettled>)> onResult)
{
    Models::GameHistoryPage page;
    try {
        page =
            co_await self->_api->GetGameHistoryAsync(std::string(kSlug), limit, std::nullopt, self->_token);
    } catch (...) {
        co_return;
    }
    std::vector<MinesSettled> settled;
    for (const Models::BetHistoryEntry& entry : page.Bets) {
        // Open bets have no outcome yet. They are dropped after the page was fetched, so the list
        // can be shorter than the limit: 10 entries with one open give 9.
        if (entry.Status == Models::InstantStatus::Open) continue;
        settled.push_back(MinesSettled{InstantReplies::BetIdText(entry.BetId), MapState(entry.Status),
                                       LadderReads::Wire(entry.Multiplier), LadderReads::Wire(entry.Payout)});
    }
    // An empty list is delivered too, so here silence means a failed, cancelled or disposed
    // request.
    self->Deliver(onResult, std::move(settled));
}

void MinesClient::RecentWins(std::function<void(MinesWin)> onResult)
{
    if (!onResult) return;
    RecentWinsAsync(shared_from_this(), std::move(onResult)).Forget("MinesClient::RecentWins");
}

Task<> MinesClient::RecentWinsAsync(std::shared_ptr<MinesClient> self, std::function<void(MinesWin)> onResult)
{
    std::vector<Models::FeedWinEvent> feed;
    try {
        feed = co_await self->_api->GetWinsFeedAsync(self->_token);
    } catch (...) {
        co_return;
    }
    const std::vector<Models::FeedWinEvent> wins = LadderReads::WinsOf(feed, kSlug);
    // Unlike RecentOutcomes, finding nothing gives no answer. Leaving here also keeps front()
    // below from reading an empty vector.
    if (wins.empty()) co_return;
    const Models::FeedWinEvent& first = wins.front();
    self->Deliver(onResult, MinesWin{first.DisplayName, first.Payout,
                                     first.Multiplier.value_or(std::string()), first.Currency});
}

} // namespace Casino::Games::Mines
