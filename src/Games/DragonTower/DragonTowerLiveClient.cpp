/*
 * Plays the tower against the server and turns its replies into the records the screen uses. A bet
 * starts in PlaceBet or is picked up again by CheckOpen; both go through Placed, which adopts the
 * bet's multiplier ladder and remembers the tower's shape for its difficulty. Pick and CashOut
 * then share Act and StepFrom, which read the next multiplier from that adopted ladder, so a bet
 * has to pass through Placed before its steps can name one. Preview draws on the remembered shapes
 * and ladders without placing a bet.
 */
#include "Games/DragonTower/DragonTowerLiveClient.h"

#include "GameKit/Framework/InstantReplies.h"
#include "GameKit/Ladder/LadderReads.h"
#include "GameKit/Ladder/LadderRequests.h"
#include "GameKit/Live/LiveTransport.h"
#include "GameKit/Transport/TableTransport.h"
#include "Games/DragonTower/DifficultyNames.h"
#include "Models/BetHistory.h"
#include "Models/FeedWinEvent.h"
#include "Models/GameSummary.h"
#include "Models/Money.h"
#include "Net/ApiException.h"
#include "Net/Rest/ApiClient.h"

#include <algorithm>
#include <utility>

namespace Casino::Games::DragonTower {

using Client::Framework::InstantReplies;
using Ladder::LadderReads;
using Ladder::LadderRequests;
using Net::JsonValue;
using Platform::CancellationToken;
using Platform::Task;

namespace {

constexpr std::string_view kGameUnavailable = "game_unavailable";
// Stands for no tile or row. It has to be negative because 0 is a valid tile.
constexpr int32_t kNone = -1;
constexpr int32_t kSmallestPage = 1;

DragonTowerBetPlaced Refused(std::string_view code, std::optional<std::string> message)
{
    return InstantReplies::Failed<DragonTowerBetPlaced>(code, std::move(message));
}

DragonTowerShape ShapeFailed(Difficulty difficulty, std::string_view code, std::optional<std::string> message)
{
    DragonTowerShape shape = InstantReplies::Failed<DragonTowerShape>(code, std::move(message));
    // A failure still carries the difficulty asked for, so the receiver can tell which preview it
    // answers.
    shape.Difficulty = difficulty;
    return shape;
}

} // namespace

DragonTowerLiveClient::DragonTowerLiveClient(std::shared_ptr<Net::ApiClient> api)
    : LadderLiveClient(std::string(kSlug), std::move(api))
{
}

// ---- readers

DragonTowerBetState DragonTowerLiveClient::StateFrom(Models::InstantStatus status)
{
    switch (status) {
    case Models::InstantStatus::Won:
        return DragonTowerBetState::SettledWin;
    case Models::InstantStatus::Lost:
        return DragonTowerBetState::SettledLoss;
    case Models::InstantStatus::Void:
        return DragonTowerBetState::Void;
    // Any status other than the three final ones counts as still open.
    default:
        return DragonTowerBetState::Open;
    }
}

DragonTowerView DragonTowerLiveClient::ViewFrom(const JsonValue& view)
{
    DragonTowerView read;
    read.CurrentRow = view["currentRow"].AsInt(0);
    read.Height = view["height"].AsInt(0);
    read.TilesPerRow = view["tilesPerRow"].AsInt(0);
    read.EggsPerRow = view["eggsPerRow"].AsInt(0);
    read.Picks = LadderReads::Ints(view["picks"], 0);
    for (const JsonValue& row : view["rows"])
        read.Rows.push_back(LadderReads::Ints(row, 0));
    // A missing bust row or tile must not read as 0, which would name a real one; StepFrom relies
    // on the negative value.
    read.BustRow = LadderReads::IntOrNull(view["bustRow"], kNone);
    read.BustTile = LadderReads::IntOrNull(view["bustTile"], kNone);
    return read;
}

void DragonTowerLiveClient::RememberShape(Difficulty difficulty, const JsonValue& view)
{
    if (!view.IsObject()) return;
    const int32_t tiles = view["tilesPerRow"].AsInt(0);
    const int32_t height = view["height"].AsInt(0);
    // A view without usable counts is ignored, and a shape remembered earlier for this difficulty
    // stays in place.
    if (tiles < 1 || height < 1) return;
    const DragonTowerShapes::Geometry fallback = DragonTowerShapes::For(difficulty);
    // The newest view replaces the older shape. The egg count falls back to the built-in table
    // when the view lacks it, and the maximum stake is taken from the table in every case.
    _statedShapes[difficulty] = DragonTowerShapes::Geometry{
        tiles, view["eggsPerRow"].AsInt(fallback.EggsPerRow), height, fallback.MaxStake};
}

DragonTowerBetPlaced DragonTowerLiveClient::Placed(const Models::InstantBetState& state, bool resumed)
{
    // A difficulty text that is not known reads as Easy, so the shape and the ladder are then
    // filed under Easy.
    const Difficulty difficulty = DifficultyNames::FromWire(state.View["difficulty"].AsString());
    // Adopting comes first, because the ladder texts below are read back from _openLadder, and
    // NextRung uses it on every later step.
    _openLadder.Adopt(state.BetId, state.Ladder);
    std::vector<std::string> ladder = _openLadder.Wire();
    // An empty ladder does not overwrite one published earlier, so Preview keeps the last useful
    // one. This stores a copy, as the local list is moved into the result further down.
    if (!ladder.empty()) _publishedLadders[difficulty] = ladder;
    RememberShape(difficulty, state.View);
    DragonTowerBetPlaced placed;
    placed.BetId = InstantReplies::BetIdText(state.BetId);
    placed.Balance = state.Balance.ToWire();
    placed.Stake = state.Stake.ToWire();
    placed.Resumed = resumed;
    placed.Difficulty = difficulty;
    placed.MaxRows = state.NMax;
    placed.Ladder = std::move(ladder);
    placed.View = ViewFrom(state.View);
    return placed;
}

// With two rows cleared this asks for rung 3. If the adopted ladder has no such rung the text is
// empty.
std::string DragonTowerLiveClient::NextRung(int32_t step) const
{
    // Step counts cleared rows, so rung step + 1 is the one the next row pays.
    return _openLadder.Rung(step + 1).value_or(std::string());
}

// ---- the tower before a bet

void DragonTowerLiveClient::Preview(Difficulty difficulty, std::function<void(DragonTowerShape)> onResult)
{
    // With nobody to receive the shape, no request is sent.
    if (!onResult) return;
    Run(
        [this, difficulty, onResult](CancellationToken token) -> Task<> {
            // The row only says that the game is listed; none of its fields shape the tower.
            const std::optional<Models::GameSummary> row =
                co_await Live::LiveTransport::CatalogueRowAsync(Api(), Slug(), token);
            // The lambda captures by reference, here and in the other coroutines, so it may only
            // run while the coroutine's frame is alive.
            Report(token, [&] {
                if (!row) {
                    onResult(ShapeFailed(difficulty, kGameUnavailable, std::nullopt));
                    return;
                }
                // A shape the server has stated in a bet wins over the built-in table, which
                // serves until the first such bet at this difficulty.
                const auto stated = _statedShapes.find(difficulty);
                const DragonTowerShapes::Geometry geometry =
                    stated != _statedShapes.end() ? stated->second : DragonTowerShapes::For(difficulty);
                DragonTowerShape shape;
                shape.Difficulty = difficulty;
                shape.TilesPerRow = geometry.TilesPerRow;
                shape.EggsPerRow = geometry.EggsPerRow;
                shape.Rows = geometry.Rows;
                // The ladder is known only once a bet at this difficulty has passed through
                // Placed; before that it stays empty.
                if (const auto published = _publishedLadders.find(difficulty);
                    published != _publishedLadders.end())
                    shape.Ladder = published->second;
                shape.MaxStake = std::string(geometry.MaxStake);
                onResult(std::move(shape));
            });
        },
        [difficulty, onResult](const std::string& code, const std::optional<std::string>& message) {
            onResult(ShapeFailed(difficulty, code, message));
        });
}

// ---- the climb

void DragonTowerLiveClient::PlaceBet(const std::string& stake, Difficulty difficulty,
                                     std::function<void(DragonTowerBetPlaced)> onResult)
{
    if (!onResult) return;
    // The stake is copied into the closure, since the caller's string need not live until the
    // awaited reply arrives.
    Run(
        [this, stake, difficulty, onResult](CancellationToken token) -> Task<> {
            // A text that is no amount throws here and reaches the screen as internal_error.
            const Models::Money amount = Models::Money::Parse(stake);
            JsonValue selection = JsonValue::Object();
            selection.Set("difficulty", DifficultyNames::ToWire(difficulty));
            const Placement placement = co_await PlaceAsync(amount, std::move(selection), token);
            // A placement without a refusal is expected to hold a reply, which is dereferenced
            // untested on the next line.
            if (!placement.Refusal) {
                const Models::BetResponse& reply = *placement.Reply;
                Report(token, [&] {
                    // A reply that lacks the instant bet's state cannot start a climb, so it is
                    // reported as malformed.
                    onResult(reply.Instant ? Placed(*reply.Instant, false)
                                           : Refused(InstantReplies::kMalformedResponse, std::nullopt));
                });
                co_return;
            }
            const Net::ApiException& refusal = *placement.Refusal;
            // Only a real bet id names the open climb here: Dragon Tower reads no demo bet text.
            if (const int64_t named = LadderReads::NamedBet(refusal.Details(), nullptr); named >= 1) {
                // The refusal names a bet that is already open, so that climb is resumed instead.
                // The refusal's code and message go along for the case that the bet cannot be
                // found.
                co_await ResumeOpenAsync(named, onResult, placement.Code, refusal.Message(), token);
                co_return;
            }
            Report(token, [&] { onResult(Refused(placement.Code, refusal.Message())); });
        },
        [onResult](const std::string& code, const std::optional<std::string>& message) {
            onResult(Refused(code, message));
        });
}

// The arguments are taken by value because the coroutine uses them after its await, when a
// caller's references could be gone.
Task<> DragonTowerLiveClient::ResumeOpenAsync(int64_t betId,
                                              std::function<void(DragonTowerBetPlaced)> onResult,
                                              std::string code, std::optional<std::string> message,
                                              CancellationToken token)
{
    const std::optional<Models::InstantBetState> open =
        co_await LadderRequests::OpenBetAsync(Api(), Slug(), betId, token);
    Report(token, [&] {
        if (open)
            onResult(Placed(*open, true));
        else
            onResult(Refused(code, message));
    });
}

void DragonTowerLiveClient::Pick(const std::string& betId, int32_t tile,
                                 std::function<void(DragonTowerStep)> onResult)
{
    // The tile is passed twice: inside the action for the server, and on its own so that StepFrom
    // can name it in the result.
    Act(betId, Models::StepAction::Pick(tile), tile, std::move(onResult));
}

void DragonTowerLiveClient::CashOut(const std::string& betId, std::function<void(DragonTowerStep)> onResult)
{
    // Passing no tile makes StepFrom fall back to the last pick.
    Act(betId, Models::StepAction::CashOut(), kNone, std::move(onResult));
}

void DragonTowerLiveClient::Act(const std::string& betId, Models::StepAction action, int32_t requestedTile,
                                std::function<void(DragonTowerStep)> onResult)
{
    // Any 64-bit integer goes to the server, which answers for an id it does not hold.
    RunStep<DragonTowerStep>(
        InstantReplies::ParseBetId(betId, false), std::move(action),
        [this, requestedTile](const Models::InstantBetState& state, int64_t) {
            return StepFrom(state, requestedTile);
        },
        [](std::string_view code, const std::optional<std::string>& message) {
            return InstantReplies::Failed<DragonTowerStep>(code, message);
        },
        std::move(onResult));
}

DragonTowerStep DragonTowerLiveClient::StepFrom(const Models::InstantBetState& state,
                                                int32_t requestedTile) const
{
    DragonTowerStep step;
    step.View = ViewFrom(state.View);
    // A loss names the bust tile, even if another was requested. Otherwise the requested tile
    // counts, and without one the last pick: a cash-out after picks 0 and 2 reports tile 2.
    const bool lost = state.Status == Models::InstantStatus::Lost;
    // A cash-out names no tile: it reports the one chosen on the last cleared row.
    if (lost && step.View.BustTile >= 0)
        step.Tile = step.View.BustTile;
    else if (requestedTile >= 0)
        step.Tile = requestedTile;
    else if (!step.View.Picks.empty())
        step.Tile = step.View.Picks.back();
    step.BetId = InstantReplies::BetIdText(state.BetId);
    step.State = StateFrom(state.Status);
    step.Row = state.Step;
    // True for every status but a loss, so a cash-out reports an egg as well.
    step.IsEgg = !lost;
    step.Multiplier = LadderReads::Wire(state.Multiplier, InstantReplies::kZeroWire);
    // The ladder is not adopted again here; the rung comes from the bet that last went through
    // Placed.
    step.NextMultiplier = NextRung(state.Step);
    step.Payout = LadderReads::Wire(state.Payout, InstantReplies::kZeroWire);
    step.Balance = state.Balance.ToWire();
    step.Forced = state.Forced;
    return step;
}

// ---- reads (silent on failure)

void DragonTowerLiveClient::Balance(std::function<void(const std::string&)> onResult)
{
    LiveGameClient::Balance(std::move(onResult));
}

void DragonTowerLiveClient::CheckOpen(std::function<void(DragonTowerBetPlaced)> onOpen,
                                      std::function<void(DragonTowerClosed)> onClosed)
{
    // The handler for an open bet is required, while the one for a closed bet may be left out.
    if (!onOpen) return;
    CheckLatest([this, onOpen, onClosed](const Ladder::LatestBet& latest) {
        if (latest.What == Ladder::LatestBet::Kind::Open) {
            // Passing through Placed adopts the ladder again, so the steps of a resumed climb can
            // show their next multiplier.
            onOpen(Placed(*latest.Open, true));
        } else if (onClosed && latest.What == Ladder::LatestBet::Kind::None) {
            // No earlier bet at all is reported as a default record, unlike a finished bet, which
            // brings its id, state and amounts.
            onClosed(DragonTowerClosed{});
        } else if (onClosed) {
            onClosed(DragonTowerClosed{InstantReplies::BetIdText(latest.BetId), StateFrom(latest.Status),
                                       LadderReads::Wire(latest.Payout),
                                       LadderReads::Wire(latest.Multiplier)});
        }
    });
}

void DragonTowerLiveClient::RecentOutcomes(int32_t limit,
                                           std::function<void(std::vector<DragonTowerOutcome>)> onResult)
{
    if (!onResult) return;
    // A limit of zero or below still asks for one entry.
    ReadHistory(
        std::max(limit, kSmallestPage),
        [onResult](const Models::GameHistoryPage& page) {
            std::vector<DragonTowerOutcome> outcomes;
            for (const Models::BetHistoryEntry& entry : page.Bets) {
                // Open bets have no outcome yet and are skipped, so the list can be shorter than
                // the limit, or empty; an empty list is still reported.
                if (entry.Status == Models::InstantStatus::Open) continue;
                outcomes.push_back(
                    DragonTowerOutcome{InstantReplies::BetIdText(entry.BetId), StateFrom(entry.Status),
                                       LadderReads::Wire(entry.Multiplier), LadderReads::Wire(entry.Payout)});
            }
            onResult(std::move(outcomes));
        },
        nullptr);
}

void DragonTowerLiveClient::RecentWins(std::function<void(DragonTowerWin)> onResult)
{
    if (!onResult) return;
    ReadWins(
        [onResult](const std::vector<Models::FeedWinEvent>& wins) {
            // Without a win the callback is not called at all, so the receiver must not wait for
            // an answer.
            if (wins.empty()) return;
            // Only the first entry is passed on, however many wins were read.
            const Models::FeedWinEvent& first = wins.front();
            onResult(DragonTowerWin{first.DisplayName, first.Payout, first.Multiplier.value_or(std::string()),
                                    first.Currency});
        },
        nullptr);
}

void DragonTowerLiveClient::Dispose()
{
    // Only the base class is told; the remembered shapes and ladders are not cleared here.
    LiveGameClient::Dispose();
}

} // namespace Casino::Games::DragonTower
