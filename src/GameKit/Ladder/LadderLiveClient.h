#pragma once

#include "GameKit/Framework/InstantReplies.h"
#include "GameKit/Ladder/LadderReads.h"
#include "GameKit/Ladder/LadderRequests.h"
#include "GameKit/Live/LiveGameClient.h"
#include "Models/BetHistory.h"
#include "Models/BetRequests.h"
#include "Models/BetResponse.h"
#include "Models/FeedWinEvent.h"
#include "Net/ApiException.h"
#include "Net/Rest/ApiClient.h"

#include <cstdint>
#include <exception>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Casino::Games::Ladder {

// What the ladder clients over the instant-game base do alike: a bet whose refusal is kept whole
// (to look for the bet it names), a step on a bet id, the open-bet check, and the history and feed
// reads. Each game hands in how its records are built. Always held by std::shared_ptr, as its base.
class LadderLiveClient : public Live::LiveGameClient
{
public:
    // A bet's answer: the reply, or the refusal with its code (TableTransport::CodeOf: never empty).
    struct Placement
    {
        std::optional<Models::BetResponse> Reply;
        std::optional<Net::ApiException> Refusal;
        std::string Code;
    };

protected:
    using LiveGameClient::LiveGameClient;

    template <typename TStep> using StepBuild = std::function<TStep(const Models::InstantBetState&, int64_t)>;
    template <typename TStep>
    using StepFailed = std::function<TStep(std::string_view, const std::optional<std::string>&)>;

    // Places the bet through the base's read-back. A refusal is answered, not thrown; a cancellation
    // and any other failure fail the task.
    [[nodiscard]] Platform::Task<Placement> PlaceAsync(Models::Money stake, Net::JsonValue selection,
                                                       Platform::CancellationToken token);

    // One step on the bet id (none: the text did not read): "not_found" at once without a request,
    // else the action's reply built into the game's record, or its failure; "not_found" too when
    // the server no longer holds the bet (LadderRequests::IsBetGone).
    template <typename TStep>
    void RunStep(std::optional<int64_t> id, Models::StepAction action, StepBuild<TStep> build,
                 StepFailed<TStep> failed, std::function<void(TStep)> onResult)
    {
        if (!onResult) return;
        if (!id) {
            if (Alive()) onResult(failed(Client::Framework::InstantReplies::kNotFound, std::nullopt));
            return;
        }
        Run(
            [this, id = *id, action = std::move(action), build, failed,
             onResult](Platform::CancellationToken token) -> Platform::Task<> {
                Models::InstantBetState state;
                std::exception_ptr failure;
                try {
                    state = co_await Api()->ActAsync(Slug(), id, action, token);
                } catch (...) {
                    failure = std::current_exception();
                }
                if (LadderRequests::IsBetGone(failure)) {
                    Report(token, [&] {
                        onResult(failed(Client::Framework::InstantReplies::kNotFound, std::nullopt));
                    });
                    co_return;
                }
                if (failure) std::rethrow_exception(failure);
                Report(token, [&] { onResult(build(state, id)); });
            },
            [failed, onResult](const std::string& code, const std::optional<std::string>& message) {
                onResult(failed(code, message));
            });
    }

    // RunStep on the bet named by its text (LadderReads::TryId): the reply built with the text it
    // was asked for, and every failure a TStep echoing that text as its BetId.
    template <typename TStep>
    void StepOnText(const std::string& betId, Models::StepAction action,
                    std::function<TStep(const Models::InstantBetState&, const std::string&, int64_t)> build,
                    std::function<void(TStep)> onResult)
    {
        RunStep<TStep>(
            LadderReads::TryId(betId), std::move(action),
            [build = std::move(build), betId](const Models::InstantBetState& state, int64_t id) {
                return build(state, betId, id);
            },
            [betId](std::string_view code, const std::optional<std::string>& message) {
                TStep refused = Client::Framework::InstantReplies::Failed<TStep>(code, message);
                refused.BetId = betId;
                return refused;
            },
            std::move(onResult));
    }

    // The open-bet check (LadderRequests::LatestBetAsync); silent on failure.
    void CheckLatest(std::function<void(const LatestBet&)> deliver);
    // One history page of this game; onFailure hears a failed read (none: silent).
    void ReadHistory(int32_t limit, std::function<void(const Models::GameHistoryPage&)> deliver,
                     FailureHandler onFailure);
    // The feed's wins of this game in feed order; onFailure hears a failed read (none: silent).
    void ReadWins(std::function<void(const std::vector<Models::FeedWinEvent>&)> deliver,
                  FailureHandler onFailure);

    // A failure handler that drops the failure.
    static void Silent(const std::string& code, const std::optional<std::string>& message);
};

} // namespace Casino::Games::Ladder
