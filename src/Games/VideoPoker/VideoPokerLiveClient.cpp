/*
 * Turns the video poker screen's calls into REST requests and hands the replies back as flat
 * VpView values. The operations written out here go through Run with a coroutine for the request
 * and a handler for its failure, and Report delivers their successes. Deal and Draw turn a failure
 * into a failure view, while CheckOpen and RecentWins drop it. A Deal refused over an open hand
 * continues in ResumeOpen, so one call can place a bet, read the history and read a bet. No hand
 * is kept between calls: its id travels out in the view and comes back through Draw.
 */
#include "Games/VideoPoker/VideoPokerLiveClient.h"

#include "GameKit/Framework/InstantReplies.h"
#include "GameKit/Live/LiveTransport.h"
#include "Json/JsonValue.h"
#include "Models/BetHistory.h"
#include "Models/BetRequests.h"
#include "Models/BetResponse.h"
#include "Models/GameSummary.h"
#include "Models/Money.h"
#include "Net/ApiException.h"
#include "Net/Rest/ApiClient.h"

#include <exception>
#include <utility>

namespace Casino::Games::VideoPoker {

using Client::Framework::InstantReplies;
using Net::JsonValue;
using Platform::CancellationToken;
using Platform::Task;

namespace {

constexpr std::string_view kBetAlreadyOpen = "bet_already_open";
constexpr std::string_view kDemoBetAlreadyOpen = "demo_bet_already_open";

// The failure handler of the reads, which promise the screen no answer when they fail.
void Silent(const std::string&, const std::optional<std::string>&) {}

// Cancellation is told apart from a refusal so that the coroutines can rethrow it to Run's failure
// handler instead of trying to resume a hand.
bool IsCancelled(const Net::ApiException& error)
{
    return error.ErrorCode() == Net::ApiErrorCode::Cancelled;
}

} // namespace

VideoPokerLiveClient::VideoPokerLiveClient(std::shared_ptr<Net::ApiClient> api,
                                           std::shared_ptr<Client::Framework::IDemoView> demo)
    : LiveGameClient(std::string(kSlug), std::move(api)), _demo(std::move(demo))
{
}

// ---- the pure readers

std::optional<VpCards> VideoPokerLiveClient::StringsOrNull(const JsonValue& value)
{
    // None means "no array", which callers can tell from an empty array. An item without text
    // keeps its place as none, so card positions still match the slots.
    if (!value.IsArray()) return std::nullopt;
    VpCards cards;
    cards.reserve(static_cast<std::size_t>(value.Count()));
    // A string, a number's lexeme or a boolean's word; none for anything else.
    for (const JsonValue& item : value)
        cards.push_back(item.AsString());
    return cards;
}

std::array<bool, VpView::kCards> VideoPokerLiveClient::BoolsOf(const JsonValue& value)
{
    // Starts all false and stops at the shorter of the two lengths: an array of three leaves slots
    // 3 and 4 false, and one of seven has its last two ignored.
    std::array<bool, VpView::kCards> holds{};
    if (!value.IsArray()) return holds;
    for (std::size_t i = 0; i < holds.size() && i < static_cast<std::size_t>(value.Count()); ++i)
        holds[i] = value[static_cast<int32_t>(i)].AsBool(false);
    return holds;
}

VpState VideoPokerLiveClient::MapState(Models::InstantStatus status)
{
    // The three ways a hand can end share one state; ViewOf keeps the difference for a voided hand
    // in Void. An unlisted status reads as Idle, so it never offers a draw.
    switch (status) {
    case Models::InstantStatus::Open:
        return VpState::Holding;
    case Models::InstantStatus::Won:
    case Models::InstantStatus::Lost:
    case Models::InstantStatus::Void:
        return VpState::Settled;
    default:
        return VpState::Idle;
    }
}

std::optional<int64_t> VideoPokerLiveClient::TryId(std::string_view text)
{
    return InstantReplies::ParseBetId(text, true);
}

bool VideoPokerLiveClient::IsOpenBetRefusal(std::string_view code)
{
    return code == kBetAlreadyOpen || code == kDemoBetAlreadyOpen;
}

VpView VideoPokerLiveClient::ViewOf(const Models::InstantBetState& state)
{
    const JsonValue& v = state.View;
    VpView view;
    view.BetId = InstantReplies::BetIdText(state.BetId);
    view.Phase = v["phase"].AsString();
    // A missing deal becomes an empty list, while the draw pile, drawn and final cards stay none
    // when absent. ApplyDraw on the screen relies on that to fall back from Final to Dealt.
    view.Dealt = StringsOrNull(v["dealt"]).value_or(VpCards{});
    view.DealtCategory = v["dealtCategory"].AsString();
    view.Holds = BoolsOf(v["holds"]);
    view.Variant = v["variant"].AsString();
    view.DrawPile = StringsOrNull(v["drawPile"]);
    view.Drawn = StringsOrNull(v["drawn"]);
    view.Final = StringsOrNull(v["final"]);
    view.Category = v["category"].AsString();
    view.PayoutKey = v["payoutKey"].AsString();
    // Multiplier and payout stay none when the state has none, so a missing amount is not mistaken
    // for a zero.
    if (state.Multiplier) view.Multiplier = state.Multiplier->ToWire();
    if (state.Payout) view.Payout = state.Payout->ToWire();
    view.Balance = state.Balance.ToWire();
    view.Stake = state.Stake.ToWire();
    view.State = MapState(state.Status);
    view.Void = state.Status == Models::InstantStatus::Void;
    return view;
}

// ---- the deal and its resume

void VideoPokerLiveClient::Deal(const std::string& stake, std::function<void(VpView)> onResult)
{
    if (!onResult) return;
    Run(
        [this, stake, onResult](CancellationToken token) -> Task<> {
            // A text that is no amount throws here and reaches the screen as internal_error.
            const Models::Money amount = Models::Money::Parse(stake);
            // The outcome is carried out of the try block in locals because co_await is not
            // allowed inside a catch handler, and a refusal may still have to await ResumeOpen.
            std::optional<Models::BetResponse> reply;
            std::string code;
            std::optional<std::string> message;
            JsonValue details;
            try {
                reply = co_await PlaceInstantBetAsync(amount, {}, token);
            } catch (const Net::ApiException& error) {
                if (IsCancelled(error)) throw;
                code = Live::LiveTransport::CodeOf(std::current_exception());
                message = Live::LiveTransport::MessageOf(std::current_exception());
                details = error.Details();
            }
            // An accepted bet whose reply lacks the instant state cannot be shown as a hand, so it
            // is reported as a malformed response.
            if (reply) {
                Report(token, [&] {
                    onResult(reply->Instant ? ViewOf(*reply->Instant)
                                            : InstantReplies::Failed<VpView>(
                                                  InstantReplies::kMalformedResponse, std::nullopt));
                });
                co_return;
            }
            if (!Fresh(token)) co_return;
            // The refusal may name the open hand, as a number or (demo play) as a demo bet text.
            const JsonValue named = details["betId"];
            // A positive number is taken as it stands: betId 812 gives 812 and the demo view is
            // not asked. Anything else leaves the id at 0 or below and is offered as text to the
            // demo view, if there is one.
            int64_t openId = named.AsLong(0);
            if (openId <= 0) {
                const int64_t handle = _demo ? _demo->HandleForRefusal(named.AsString("")) : 0;
                if (handle > 0) openId = handle;
            }
            // Either sign is enough. A named hand is resumed whatever the code, and an open-bet
            // code without an id passes 0, which makes ResumeOpen search the history.
            if (openId > 0 || IsOpenBetRefusal(code)) {
                co_await ResumeOpen(token, openId, code, message, onResult);
                co_return;
            }
            Report(token, [&] { onResult(InstantReplies::Failed<VpView>(code, message)); });
        },
        // Refusals are answered above; what lands here is a stake that is no amount or an
        // unreadable reply (internal_error), or a request a session change stopped (cancelled).
        [onResult](const std::string& code, const std::optional<std::string>& message) {
            onResult(InstantReplies::Failed<VpView>(code, message));
        });
}

Task<> VideoPokerLiveClient::ResumeOpen(CancellationToken token, int64_t namedId, std::string code,
                                        std::optional<std::string> message,
                                        std::function<void(VpView)> onResult)
{
    // Captures by reference, which holds because it is called only inside this coroutine, whose
    // frame keeps the parameters alive across the awaits.
    auto refused = [&] { Report(token, [&] { onResult(InstantReplies::Failed<VpView>(code, message)); }); };
    int64_t openId = namedId;
    std::optional<Models::InstantBetState> state;
    bool failed = false;
    try {
        if (openId <= 0) {
            const Models::GameHistoryPage page =
                co_await Api()->GetGameHistoryAsync(Slug(), kResumeHistoryLimit, std::nullopt, token);
            for (const Models::BetHistoryEntry& entry : page.Bets) {
                // The first open row of the page wins, out of at most kResumeHistoryLimit rows.
                // With none, openId stays 0, no bet is read and the original refusal is answered.
                if (entry.Status != Models::InstantStatus::Open) continue;
                openId = entry.BetId;
                break;
            }
        }
        // Tested again between the two awaits, so a request that went stale during the history
        // read does not start a second one.
        if (!Fresh(token)) co_return;
        if (openId > 0) state = co_await Api()->GetBetAsync(Slug(), openId, token);
    } catch (const Net::ApiException& error) {
        if (IsCancelled(error)) throw;
        failed = true;
    }
    if (!Fresh(token)) co_return;
    // The resume's own failure is never shown: the player sees why the deal was refused.
    if (failed || !state || !state->IsOpen()) {
        refused();
        co_return;
    }
    Report(token, [&] {
        VpView view = ViewOf(*state);
        view.Resumed = true;
        onResult(std::move(view));
    });
}

// ---- the draw

void VideoPokerLiveClient::Draw(const std::string& betId, const std::vector<bool>& holds,
                                std::function<void(VpView)> onResult)
{
    if (!onResult) return;
    const std::optional<int64_t> id = TryId(betId);
    if (!id) {
        // An id that does not parse is answered at once, before Draw returns, and no request is
        // sent. The view carries the caller's text back as its BetId.
        VpView refused = InstantReplies::Failed<VpView>(InstantReplies::kNotFound, std::nullopt);
        refused.BetId = betId;
        onResult(std::move(refused));
        return;
    }
    JsonValue held = JsonValue::Array();
    // The server gets exactly five booleans. Holds of {true, false} are sent as true, false,
    // false, false, false, and entries beyond the fifth are dropped.
    for (std::size_t i = 0; i < VpView::kCards; ++i)
        held.Add(JsonValue::Bool(i < holds.size() && holds[i]));
    JsonValue action = JsonValue::Object();
    action.Set("type", "draw");
    action.Set("holds", held);
    Run(
        [this, id = *id, action, onResult](CancellationToken token) -> Task<> {
            const Models::InstantBetState state =
                co_await Api()->ActAsync(Slug(), id, Models::StepAction::Custom(action), token);
            Report(token, [&] { onResult(ViewOf(state)); });
        },
        [betId, onResult](const std::string& code, const std::optional<std::string>& message) {
            VpView refused = InstantReplies::Failed<VpView>(code, message);
            // A failure view has no id of its own, so the hand's id is put back to show which draw
            // failed.
            refused.BetId = betId;
            onResult(std::move(refused));
        });
}

// ---- the reads

void VideoPokerLiveClient::CheckOpen(std::function<void(VpView)> onOpen)
{
    if (!onOpen) return;
    Run(
        [this, onOpen](CancellationToken token) -> Task<> {
            const Models::GameHistoryPage page =
                co_await Api()->GetGameHistoryAsync(Slug(), 1, std::nullopt, token);
            // Only one history row is requested, so an open hand behind a finished one is not
            // found here; a later Deal can still reach it through ResumeOpen.
            if (!Fresh(token) || page.Bets.empty() || page.Bets.front().Status != Models::InstantStatus::Open)
                co_return;
            const Models::InstantBetState state =
                co_await Api()->GetBetAsync(Slug(), page.Bets.front().BetId, token);
            // The row may be out of date by the time the bet itself arrives, so a hand that has
            // ended in between is not offered.
            if (!state.IsOpen()) co_return;
            Report(token, [&] {
                VpView view = ViewOf(state);
                view.Resumed = true;
                onOpen(std::move(view));
            });
        },
        &Silent);
}

void VideoPokerLiveClient::Balance(std::function<void(const std::string&)> onResult)
{
    // The qualified name matters: a plain Balance call would pick this override again and recurse
    // without end.
    LiveGameClient::Balance(std::move(onResult));
}

void VideoPokerLiveClient::StakeBounds(std::function<void(const std::string&, const std::string&)> onBounds)
{
    CatalogueStakeBounds(std::move(onBounds));
}

void VideoPokerLiveClient::RecentWins(std::function<void(const std::vector<Models::FeedWinEvent>&)> onWins)
{
    if (!onWins) return;
    Run(
        [this, onWins](CancellationToken token) -> Task<> {
            const std::vector<Models::FeedWinEvent> wins = co_await Api()->GetWinsFeedAsync(token);
            Report(token, [&] { onWins(wins); });
        },
        &Silent);
}

void VideoPokerLiveClient::Dispose()
{
    // Qualified for the same reason as Balance: it has to reach the base's version, not this
    // override.
    LiveGameClient::Dispose();
}

} // namespace Casino::Games::VideoPoker
