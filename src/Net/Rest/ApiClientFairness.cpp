/*
 * Fetches the fairness records of games and rounds, reads and rotates the player's instant-game
 * seeds, and reads the feed of wins. Each answer is turned into a model before it is returned. The
 * two seed calls ask for the bearer token because seeds belong to a player, while the other reads
 * go out anonymously.
 */
#include "Net/Rest/ApiClient.h"

#include "Net/Session/TokenStore.h"

#include "Models/FairnessRecords.h"
#include "Models/FeedWinEvent.h"
#include "Net/ApiException.h"
#include "Platform/Core/Text.h"

#include <utility>

namespace Casino::Net {

namespace {

constexpr std::string_view kChainsPrefix = "/fairness/chains/";
constexpr std::string_view kSeedsPath = "/fairness/seeds";
constexpr std::string_view kRotatePath = "/fairness/seeds/rotate";
constexpr std::string_view kWinsFeedPath = "/feed/wins";

constexpr bool kBearer = true;
// The public reads: guests use them, and they never trigger a token refresh.
constexpr bool kAnonymous = false;
constexpr bool kRefreshRetry = true;

} // namespace

// An empty result means either that no slug was given or that the server answered NotFound. Every
// other failure reaches the caller as an exception, so the two cases cannot be confused.
Platform::Task<std::optional<Models::FairnessChain>>
ApiClient::GetFairnessChainAsync(std::string gameSlug, Platform::CancellationToken token)
{
    // An empty slug would leave just the bare prefix as the path, so no request is made.
    if (gameSlug.empty()) co_return std::nullopt;
    JsonValue answer;
    // Noted in the handler and acted on after it. The parsing stays outside the try block, so an
    // error raised there is not mistaken for a missing chain.
    bool noChain = false;
    try {
        answer = co_await SendAsync(HttpVerb::Get, std::string(kChainsPrefix) + Escape(gameSlug),
                                    std::nullopt, kAnonymous, kRefreshRetry, std::nullopt, token);
    } catch (const ApiException& error) {
        if (error.ErrorCode() != ApiErrorCode::NotFound) throw;
        noChain = true;
    }
    if (noChain) co_return std::nullopt;
    co_return Models::FairnessChain::FromJson(answer);
}

Platform::Task<std::optional<Models::RoundFairness>>
ApiClient::GetRoundFairnessAsync(std::string gameSlug, int64_t roundId, Platform::CancellationToken token)
{
    // Slug "crash" and round 42 give "/games/crash/rounds/42/fairness". NotFound is not caught
    // here: an unknown round is an exception, unlike an unknown chain above.
    std::string path = "/games/" + Escape(gameSlug) + "/rounds/" + std::to_string(roundId) + "/fairness";
    const JsonValue answer = co_await SendAsync(HttpVerb::Get, std::move(path), std::nullopt, kAnonymous,
                                                kRefreshRetry, std::nullopt, token);
    co_return Models::RoundFairness::FromJson(answer);
}

// There is no sign-in check before the send, unlike the rotation below.
Platform::Task<Models::InstantSeeds> ApiClient::GetInstantSeedsAsync(Platform::CancellationToken token)
{
    const JsonValue answer = co_await SendAsync(HttpVerb::Get, std::string(kSeedsPath), std::nullopt, kBearer,
                                                kRefreshRetry, std::nullopt, token);
    co_return Models::InstantSeeds::FromJson(answer);
}

Platform::Task<Models::SeedRotation> ApiClient::RotateInstantSeedAsync(std::optional<std::string> clientSeed,
                                                                       Platform::CancellationToken token)
{
    // Checked before the body is built, so a refused rotation sends nothing.
    if (!DemandSessionForPlay()) throw ApiException::SignInRequired(kRotatePath);
    // Without a seed of its own the player lets the server pick the new client seed.
    JsonValue body = JsonValue::Object();
    if (clientSeed && !Platform::Text::IsNullOrWhiteSpace(*clientSeed))
        body.Set("clientSeed", Platform::Text::Trim(*clientSeed));
    const JsonValue answer = co_await SendAsync(HttpVerb::Post, std::string(kRotatePath), std::move(body),
                                                kBearer, kRefreshRetry, std::nullopt, token);
    co_return Models::SeedRotation::FromJson(answer);
}

Platform::Task<std::vector<Models::FeedWinEvent>>
ApiClient::GetWinsFeedAsync(Platform::CancellationToken token)
{
    const JsonValue answer = co_await SendAsync(HttpVerb::Get, std::string(kWinsFeedPath), std::nullopt,
                                                kAnonymous, kRefreshRetry, std::nullopt, token);
    std::vector<Models::FeedWinEvent> wins;
    const JsonValue list = answer["wins"];
    // An answer whose "wins" is not an array yields an empty feed, not an error.
    if (!list.IsArray()) co_return wins;
    // An upper bound: rejected entries make the result shorter than the list. The order of the
    // accepted ones is kept.
    wins.reserve(static_cast<size_t>(list.Count()));
    for (const JsonValue& element : list) {
        // Entries the reader rejects (no payout) are left out.
        if (auto win = Models::FeedWinEvent::FromJson(element)) wins.push_back(std::move(*win));
    }
    co_return wins;
}

} // namespace Casino::Net
