/*
 * Turns the screen's Hi-Lo actions into REST requests and the JSON replies into the records the
 * screen draws. A chain starts in PlaceBet or is found again by CheckOpen, and the bet id in that
 * answer is what Call, CashOut and Read take. The requests made here run as coroutines under Run
 * and deliver through Report with their token. The static readers build on each other: CardFrom
 * and OffersFrom feed ViewFrom, which Placed and StepFrom combine with the bet's own fields.
 * Failed bets, steps and bet reads come back as records with an error, while CheckOpen, History
 * and Seal stay silent.
 */
#include "Games/Hilo/HiloLiveClient.h"

#include "GameKit/Framework/InstantReplies.h"
#include "GameKit/Live/LiveTransport.h"
#include "Games/Hilo/HiloDeck.h"
#include "Models/BetHistory.h"
#include "Models/BetRequests.h"
#include "Models/FairnessRecords.h"
#include "Models/FeedWinEvent.h"
#include "Models/GameSummary.h"
#include "Models/Money.h"
#include "Net/ApiException.h"
#include "Net/Rest/ApiClient.h"

#include <utility>

namespace Casino::Games::Hilo {

using Client::Framework::InstantReplies;
using Net::JsonValue;
using Platform::CancellationToken;
using Platform::Task;

namespace {

// The same text HiloHistoryEntry::WasSkip looks for in the history; both follow the wire name of
// the call.
constexpr std::string_view kSkipWire = "skip";

// The error callback of reads that answer nothing on failure: the screen's callback is simply not
// run.
void Silent(const std::string&, const std::optional<std::string>&) {}

std::string MultiplierText(const std::optional<Models::Multiplier>& multiplier)
{
    // A missing multiplier becomes the zero text, so the records carry a string in either case.
    return multiplier ? multiplier->ToWire() : std::string(InstantReplies::kZeroWire);
}

std::string PayoutText(const std::optional<Models::Money>& payout)
{
    return payout ? payout->ToWire() : std::string(InstantReplies::kZeroWire);
}

// A text member: a string or a number's lexeme, a bool as "true"/"false"; none otherwise.
std::optional<std::string> TextOf(const JsonValue& value)
{
    if (value.IsNull() || value.IsArray() || value.IsObject()) return std::nullopt;
    return value.AsString();
}

} // namespace

HiloLiveClient::HiloLiveClient(std::shared_ptr<Net::ApiClient> api,
                               std::shared_ptr<Client::Framework::IDemoView> demo)
    : LiveGameClient(std::string(kSlug), std::move(api)), _demo(std::move(demo))
{
}

// ---- readers

HiloBetState HiloLiveClient::StateFrom(Models::InstantStatus status)
{
    switch (status) {
    case Models::InstantStatus::Won:
        return HiloBetState::SettledWin;
    case Models::InstantStatus::Lost:
        return HiloBetState::SettledLoss;
    case Models::InstantStatus::Void:
        return HiloBetState::Void;
    default:
        return HiloBetState::Open;
    }
}

HiloCard HiloLiveClient::CardFrom(const JsonValue& card)
{
    if (!card.IsObject()) return {};
    HiloCard read;
    // An object without a readable code gets -1, while a value that is no object returns the
    // default card with code 0 and Present false.
    read.Code = card["code"].AsInt(-1);
    read.Rank = card["rank"].AsInt(0);
    read.Suit = card["suit"].AsInt(0);
    read.Label = TextOf(card["label"]);
    read.Present = true;
    return read;
}

std::optional<HiloCall> HiloLiveClient::TryCall(const std::optional<std::string>& text)
{
    if (!text) return std::nullopt;
    // Matching goes through Wire, so reading and sending share one set of names. The match is
    // exact: "hi" is read, "HI" is not.
    for (HiloCall call : {HiloCall::Hi, HiloCall::Lo, HiloCall::Same, HiloCall::Skip})
        if (*text == Wire(call)) return call;
    return std::nullopt;
}

std::string_view HiloLiveClient::Wire(HiloCall call)
{
    switch (call) {
    case HiloCall::Lo:
        return "lo";
    case HiloCall::Same:
        return "same";
    case HiloCall::Skip:
        return kSkipWire;
    default:
        return "hi";
    }
}

std::vector<HiloOffer> HiloLiveClient::OffersFrom(const JsonValue& offers, const HiloCard& current)
{
    // Without this exit an absent card, whose rank is 0, could reach the deck fallback below,
    // which would offer all four calls for it.
    if (!current.Present) return {};
    std::vector<HiloOffer> read;
    for (const JsonValue& item : offers) {
        const std::optional<HiloCall> call = TryCall(TextOf(item["call"]));
        // An entry with an unknown call is dropped alone; the others are still read.
        if (!call) continue;
        HiloOffer offer;
        offer.Call = *call;
        offer.Offered = item["offered"].AsBool(false);
        offer.StepMultiplier = TextOf(item["stepMultiplier"]);
        offer.NextMultiplier = TextOf(item["nextMultiplier"]);
        offer.CapBlocked = item["capBlocked"].AsBool(false);
        read.push_back(std::move(offer));
    }
    // The fallback has no multipliers. For an ace it lists hi as not offered and the other three
    // calls as offered.
    if (read.empty()) return HiloDeck::OffersFor(current.Rank);
    return read;
}

HiloView HiloLiveClient::ViewFrom(const JsonValue& view)
{
    HiloView read;
    read.Current = CardFrom(view["currentCard"]);
    // An empty array still sets Sequence, to an empty list. Items that are no objects keep their
    // place as cards with Present false, so positions match the reply.
    if (const JsonValue sequence = view["sequence"]; sequence.IsArray()) {
        std::vector<HiloCard> cards;
        for (const JsonValue& card : sequence)
            cards.push_back(CardFrom(card));
        read.Sequence = std::move(cards);
    }
    for (const JsonValue& item : view["history"]) {
        HiloHistoryEntry entry;
        entry.Call = TextOf(item["call"]);
        entry.Card = CardFrom(item["card"]);
        entry.Correct = item["correct"].AsBool(false);
        read.History.push_back(std::move(entry));
    }
    read.Step = view["step"].AsInt(0);
    read.CardsRemaining = view["cardsRemaining"].AsInt(0);
    read.Bust = view["bust"].AsBool(false);
    // Read after Current, because OffersFrom needs the card for its early exit and its fallback.
    read.Offers = OffersFrom(view["offers"], read.Current);
    return read;
}

HiloBetPlaced HiloLiveClient::Placed(const Models::InstantBetState& state, bool resumed)
{
    HiloBetPlaced placed;
    placed.BetId = InstantReplies::BetIdText(state.BetId);
    placed.Balance = state.Balance.ToWire();
    placed.View = ViewFrom(state.View);
    placed.Resumed = resumed;
    placed.Multiplier = MultiplierText(state.Multiplier);
    // The stake comes from the bet's state, not from the caller, so a resumed chain shows what was
    // really staked on it.
    placed.Stake = state.Stake.ToWire();
    return placed;
}

HiloStep HiloLiveClient::StepFrom(const Models::InstantBetState& state, bool wasSkip, bool revealing)
{
    HiloStep step;
    step.BetId = InstantReplies::BetIdText(state.BetId);
    step.State = StateFrom(state.Status);
    step.Step = state.Step;
    step.Multiplier = MultiplierText(state.Multiplier);
    step.Payout = PayoutText(state.Payout);
    step.Balance = state.Balance.ToWire();
    step.View = ViewFrom(state.View);
    // The last history entry is the card just turned, and its own call decides WasSkip. With an
    // empty history Revealed stays absent and only the caller's wasSkip is left to go by. After a
    // cash-out revealing is false, or the previous call's card would show up as newly turned.
    if (revealing && !step.View.History.empty()) {
        const HiloHistoryEntry& last = step.View.History.back();
        step.Revealed = last.Card;
        step.Correct = last.Correct;
        step.WasSkip = last.WasSkip();
    } else if (revealing) {
        step.WasSkip = wasSkip;
    }
    step.Forced = state.Forced;
    return step;
}

// ---- the chain

void HiloLiveClient::PlaceBet(const std::string& stake, std::function<void(HiloBetPlaced)> onResult)
{
    if (!onResult) return;
    // The captures of a coroutine lambda live in the closure, not in the coroutine's frame, so the
    // closure has to outlive every suspension of its task. The callback is copied into both
    // lambdas, since either may have to answer.
    Run(
        [this, stake, onResult](CancellationToken token) -> Task<> {
            // A text that is no amount throws here and reaches the screen as internal_error.
            const Models::Money amount = Models::Money::Parse(stake);
            // A refusal is kept whole (code, message, details) to look for the bet it names.
            bool refused = false;
            std::string code;
            std::optional<std::string> message;
            JsonValue details;
            Models::BetResponse reply;
            try {
                reply = co_await PlaceInstantBetAsync(amount, {}, token);
            } catch (const Net::ApiException& error) {
                // A cancelled request is no refusal: it leaves the coroutine here, before any
                // search for an open bet.
                if (error.ErrorCode() == Net::ApiErrorCode::Cancelled) throw;
                // co_await is not allowed inside a catch handler, so the refusal is only recorded
                // here and followed up after the try block.
                refused = true;
                code = error.Code();
                message = error.Message();
                details = error.Details();
            }
            if (!refused) {
                // The lambda refers to locals of this coroutine, so it must run before the frame
                // goes on and ends. A reply without its instant part is answered as malformed
                // rather than as an empty bet.
                Report(token, [&] {
                    onResult(reply.Instant ? Placed(*reply.Instant, false)
                                           : InstantReplies::Failed<HiloBetPlaced>(
                                                 InstantReplies::kMalformedResponse, std::nullopt));
                });
                co_return;
            }
            // A refusal that names a bet (a chain already open) resumes that bet when it still is.
            const JsonValue named = details["betId"];
            const int64_t id = named.AsLong(0);
            // A positive numeric id is used as it stands, so 57 gives handle 57. Otherwise the
            // demo view, when there is one, is asked for a handle by the id's text; 0 means no bet
            // was named, and the refusal is reported unchanged.
            const int64_t handle = id > 0 ? id : (_demo ? _demo->HandleForRefusal(named.AsString("")) : 0);
            if (handle >= 1) {
                co_await ResumeOpen(handle, onResult, code, message, token);
                co_return;
            }
            Report(token, [&] { onResult(InstantReplies::Failed<HiloBetPlaced>(code, message)); });
        },
        [onResult](const std::string& code, const std::optional<std::string>& message) {
            onResult(InstantReplies::Failed<HiloBetPlaced>(code, message));
        });
}

// The callback, code and message are taken by value so that the coroutine's frame owns them across
// the await.
Task<> HiloLiveClient::ResumeOpen(int64_t betId, std::function<void(HiloBetPlaced)> onResult,
                                  std::string code, std::optional<std::string> message,
                                  CancellationToken token)
{
    std::optional<Models::InstantBetState> state;
    try {
        state = co_await Api()->GetBetAsync(Slug(), betId, token);
    } catch (const Net::ApiException& error) {
        // Other API errors end here with state still empty, which the report below answers with
        // the refusal.
        if (error.ErrorCode() == Net::ApiErrorCode::Cancelled) throw;
    } catch (const std::exception&) {
        // Any failed read answers the refusal itself.
    }
    Report(token, [&] {
        // A bet that has settled in the meantime is not resumed; the screen then gets the first
        // refusal's code and message.
        if (state && state->IsOpen())
            onResult(Placed(*state, true));
        else
            onResult(InstantReplies::Failed<HiloBetPlaced>(code, message));
    });
}

void HiloLiveClient::Call(const std::string& betId, HiloCall call, std::function<void(HiloStep)> onResult)
{
    // A call turns a card, so the step is read as revealing. The skip flag matters only when the
    // reply's history is empty.
    Act(betId, Models::StepAction::Call(Wire(call)), call == HiloCall::Skip, std::move(onResult), true);
}

void HiloLiveClient::CashOut(const std::string& betId, std::function<void(HiloStep)> onResult)
{
    // Cashing out turns no card, so the last history entry is not reported as revealed.
    Act(betId, Models::StepAction::CashOut(), false, std::move(onResult), false);
}

void HiloLiveClient::Act(const std::string& betId, Models::StepAction action, bool wasSkip,
                         std::function<void(HiloStep)> onResult, bool revealing)
{
    if (!onResult) return;
    const std::optional<int64_t> id = InstantReplies::ParseBetId(betId, false);
    // An id that does not parse is answered at once, inside the caller's own call, and no request
    // is sent.
    if (!id) {
        onResult(InstantReplies::Failed<HiloStep>(InstantReplies::kNotFound, std::nullopt));
        return;
    }
    Run(
        [this, id = *id, action = std::move(action), wasSkip, revealing,
         onResult](CancellationToken token) -> Task<> {
            const Models::InstantBetState state = co_await Api()->ActAsync(Slug(), id, action, token);
            Report(token, [&] { onResult(StepFrom(state, wasSkip, revealing)); });
        },
        [onResult](const std::string& code, const std::optional<std::string>& message) {
            onResult(InstantReplies::Failed<HiloStep>(code, message));
        });
}

void HiloLiveClient::Read(const std::string& betId, std::function<void(HiloStep)> onResult)
{
    if (!onResult) return;
    const std::optional<int64_t> id = InstantReplies::ParseBetId(betId, false);
    if (!id) {
        onResult(InstantReplies::Failed<HiloStep>(InstantReplies::kNotFound, std::nullopt));
        return;
    }
    Run(
        [this, id = *id, onResult](CancellationToken token) -> Task<> {
            const Models::InstantBetState state = co_await Api()->GetBetAsync(Slug(), id, token);
            // Reading as revealing brings back the last turned card and whether it was right, for
            // instance when the answer to a call was lost. The history tells whether it was a
            // skip, so the flag passed is just false.
            Report(token, [&] { onResult(StepFrom(state, false, true)); });
        },
        [onResult](const std::string& code, const std::optional<std::string>& message) {
            onResult(InstantReplies::Failed<HiloStep>(code, message));
        });
}

// ---- reads

void HiloLiveClient::Balance(std::function<void(const std::string&)> onResult)
{
    // The base is named because an unqualified call would pick this override again and never end.
    LiveGameClient::Balance(std::move(onResult));
}

void HiloLiveClient::StakeBounds(std::function<void(const std::string&, const std::string&)> onBounds)
{
    CatalogueStakeBounds(std::move(onBounds));
}

void HiloLiveClient::CheckOpen(std::function<void(HiloBetPlaced)> onOpen, std::function<void()> onClosed)
{
    // onOpen is required and onClosed optional. If a request fails, neither of them runs.
    if (!onOpen) return;
    Run(
        [this, onOpen, onClosed](CancellationToken token) -> Task<> {
            const Models::GameHistoryPage page =
                co_await Api()->GetGameHistoryAsync(Slug(), 1, std::nullopt, token);
            // Only the first entry of a one-entry page is looked at, so a chain is found only if
            // the history lists it first. Any other status saves the second request.
            if (page.Bets.empty() || page.Bets.front().Status != Models::InstantStatus::Open) {
                Report(token, [&] {
                    if (onClosed) onClosed();
                });
                co_return;
            }
            // With a token that is no longer fresh the second request is not sent, and neither
            // callback runs.
            if (!Fresh(token)) co_return;
            const Models::InstantBetState state =
                co_await Api()->GetBetAsync(Slug(), page.Bets.front().BetId, token);
            Report(token, [&] {
                // The bet may have settled between the two reads, so the newer state decides, not
                // the history entry.
                if (state.IsOpen())
                    onOpen(Placed(state, true));
                else if (onClosed)
                    onClosed();
            });
        },
        &Silent);
}

void HiloLiveClient::History(int32_t limit, std::function<void(std::vector<HiloPast>)> onResult)
{
    if (!onResult) return;
    Run(
        [this, limit, onResult](CancellationToken token) -> Task<> {
            const Models::GameHistoryPage page =
                co_await Api()->GetGameHistoryAsync(Slug(), limit, std::nullopt, token);
            Report(token, [&] {
                std::vector<HiloPast> past;
                for (const Models::BetHistoryEntry& entry : page.Bets) {
                    // Open chains are left out after the page is read, so the list can be shorter
                    // than limit: 20 entries with one open give 19.
                    if (entry.Status == Models::InstantStatus::Open) continue;
                    // The fields are positional: won, multiplier, void. A lost chain is the one
                    // with both flags false.
                    past.push_back(HiloPast{entry.Status == Models::InstantStatus::Won,
                                            MultiplierText(entry.Multiplier),
                                            entry.Status == Models::InstantStatus::Void});
                }
                onResult(std::move(past));
            });
        },
        &Silent);
}

void HiloLiveClient::RecentWin(std::function<void(HiloWin)> onWin)
{
    if (!onWin) return;
    OwnWins([onWin](std::vector<Models::FeedWinEvent> ours) {
        // No win is still an answer: a record with Present false, which differs from a failed
        // read.
        if (ours.empty()) {
            onWin(HiloWin{});
            return;
        }
        const Models::FeedWinEvent& win = ours.front();
        onWin(HiloWin{win.DisplayName, win.Payout, win.Currency, true});
    });
}

void HiloLiveClient::Seal(std::function<void(HiloSeal)> onSeal)
{
    if (!onSeal) return;
    Run(
        [this, onSeal](CancellationToken token) -> Task<> {
            const Models::InstantSeeds seeds = co_await Api()->GetInstantSeedsAsync(token);
            Report(token, [&] {
                // Missing seed texts become empty strings. HasNonce goes along with Nonce so that
                // a nonce of 0 can be told from none, and the closing true is Present.
                onSeal(HiloSeal{seeds.Configured, seeds.Algo, seeds.ServerSeedHash.value_or(""),
                                seeds.ClientSeed.value_or(""), seeds.Nonce, seeds.HasNonce, true});
            });
        },
        &Silent);
}

void HiloLiveClient::Dispose()
{
    // Named through the base for the same reason as in Balance.
    LiveGameClient::Dispose();
}

} // namespace Casino::Games::Hilo
