/*
 * Tests how the token store holds a session, shares one refresh among callers and reacts to each
 * way an exchange can end. Most tests build a store over in-memory storage and a refresher whose
 * exchanges stay open until the test settles them. Callers start first, the loop runs so that the
 * exchange reaches the refresher, the test answers it, and only then are the callers' tasks
 * completed. Generation, stored token and heard session changes show whether the session was kept,
 * replaced or ended. Two later tests use a real client and the store's default storage instead.
 */
#include "Net/Rest/RestTestSupport.h"

#include "Models/Session.h"
#include "Net/ApiException.h"
#include "Net/Session/KeystoreTokenStorage.h"
#include "Net/Session/TokenStore.h"
#include "Platform/Async/CancellationTokenSource.h"
#include "Platform/Core/Log.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

namespace Casino::Net {
namespace {

using Testing::MakeSession;
using Testing::MemoryTokenStorage;

// A refresher whose exchanges stay open until the test answers them.
class ScriptedRefresher final : public ISessionRefresher
{
public:
    // Records the token and returns a task that stays pending until the test settles the matching
    // entry in Replies. The copy stored there, the one in the callback and the returned task share
    // one outcome. Cancelling the token fails the exchange with a Cancelled ApiException;
    // TrySetException is used because the test may have answered already.
    [[nodiscard]] Platform::Task<Models::Session>
    ExchangeRefreshTokenAsync(std::string refreshToken, Platform::CancellationToken token) override
    {
        Tokens.push_back(std::move(refreshToken));
        Platform::TaskCompletionSource<Models::Session> reply;
        Registrations.push_back(
            std::make_shared<Platform::CancellationTokenRegistration>(token.Register([reply]() mutable {
                reply.TrySetException(std::make_exception_ptr(ApiException::Cancelled("/auth/refresh")));
            })));
        Replies.push_back(reply);
        return reply.Task();
    }

    // The three vectors grow together, so the same index in each belongs to the same exchange. The
    // size of Tokens is thus the number of exchanges started.
    std::vector<std::string> Tokens;
    std::vector<Platform::TaskCompletionSource<Models::Session>> Replies;
    std::vector<std::shared_ptr<Platform::CancellationTokenRegistration>> Registrations;
};

class TokenStoreTest : public ::testing::Test
{
protected:
    // Builds a store ready to refresh, replacing the fixture's storage and subscription on each
    // call. Listening starts after construction, so restoring a token is not among the changes
    // heard. Earlier entries in heard are not cleared.
    std::shared_ptr<TokenStore> MakeStore(std::optional<std::string> storedRefresh, int32_t skewSeconds = 60)
    {
        storage = std::make_shared<MemoryTokenStorage>(std::move(storedRefresh));
        auto store = std::make_shared<TokenStore>(storage, skewSeconds);
        store->AttachRefresher(&refresher);
        changes = store->SessionChanged.Subscribe([this](SessionChange change) { heard.push_back(change); });
        return store;
    }
    Platform::DateTime In(int64_t seconds)
    {
        return loop.Clock().UtcNow() + Platform::TimeSpan::FromSeconds(seconds);
    }

    // Members are destroyed in reverse order: the subscription goes before the vector its callback
    // writes to, and the loop goes last.
    Platform::Testing::TestLoop loop;
    ScriptedRefresher refresher;
    std::shared_ptr<MemoryTokenStorage> storage;
    std::vector<SessionChange> heard;
    Platform::Subscription changes;
};

TEST_F(TokenStoreTest, ARestoredSessionHoldsOnlyTheRefreshTokenAndRefreshesFirst)
{
    auto store = MakeStore("stored-refresh");
    EXPECT_TRUE(store->HasSession());
    EXPECT_FALSE(store->AccessTokenUsable());
    EXPECT_EQ(store->UserId(), 0);
    // With no usable access token the call cannot finish yet. It starts an exchange with the
    // stored refresh token and waits for the answer.
    auto access = store->GetAccessTokenAsync();
    loop.RunUntilIdle();
    ASSERT_EQ(refresher.Tokens, std::vector<std::string>{"stored-refresh"});
    refresher.Replies[0].SetResult(MakeSession("new-access", "new-refresh", 5, In(3600)));
    EXPECT_EQ(loop.RunUntilComplete(access), std::optional<std::string>("new-access"));
    EXPECT_EQ(store->UserId(), 5);
    // The exchange also rotates the refresh token, so the new one must replace the old one in
    // storage or a restart would begin with a spent token.
    EXPECT_EQ(storage->Token(), std::optional<std::string>("new-refresh"));
    EXPECT_EQ(heard, std::vector<SessionChange>{SessionChange::Refreshed});
}

TEST_F(TokenStoreTest, UsabilityHonoursTheSkewStrictly)
{
    struct Row
    {
        const char* why;
        int32_t skew;
        int64_t expiresIn;
        bool usable;
    };
    // A token is usable only while its remaining seconds exceed the skew: with a skew of 60, 120
    // passes but 60 does not. A skew of -5 is taken as 0, so 1 second left passes and 0 does not;
    // unclamped, 0 would exceed -5 and an expired token would count as usable.
    const Row rows[] = {
        {"well before the margin", 60, 120, true},     {"exactly at now plus skew is stale", 60, 60, false},
        {"inside the margin", 60, 30, false},          {"a negative skew counts as zero", -5, 1, true},
        {"negative skew, expiring now", -5, 0, false},
    };
    for (const Row& row : rows) {
        auto store = MakeStore(std::nullopt, row.skew);
        store->Adopt(MakeSession("a", "r", 1, In(row.expiresIn)));
        EXPECT_EQ(store->AccessTokenUsable(), row.usable) << row.why;
    }
}

TEST_F(TokenStoreTest, AdoptAndClearMoveTheGenerationAndTellListeners)
{
    auto store = MakeStore(std::nullopt);
    EXPECT_FALSE(store->HasSession());
    store->Clear();
    EXPECT_EQ(store->Generation(), 1) << "clearing an empty store still counts";
    store->Adopt(MakeSession("a", "r", 3, In(600)));
    // The generation counts session replacements, clears included: 0 for the new store, 1 after
    // Clear, 2 after this Adopt.
    EXPECT_EQ(store->Generation(), 2);
    EXPECT_EQ(storage->Token(), std::optional<std::string>("r"));
    EXPECT_EQ(store->PeekRefreshToken(), std::optional<std::string>("r"));
    EXPECT_EQ(heard, (std::vector<SessionChange>{SessionChange::SignedOut, SessionChange::SignedIn}));
    // An access token alone is a session too.
    store->Adopt(MakeSession("a", "", 3, In(600)));
    EXPECT_TRUE(store->HasSession());
    // The empty refresh token must also push the earlier "r" out of storage, or a restart would
    // bring back a session that was replaced.
    EXPECT_EQ(storage->Token(), std::nullopt);
}

TEST_F(TokenStoreTest, TenStaleCallersShareOneExchange)
{
    auto store = MakeStore("r0");
    std::vector<Platform::Task<std::optional<std::string>>> callers;
    // All ten calls are made before the loop runs and before any answer exists, so each finds the
    // token stale and must join the same exchange.
    for (int i = 0; i < 10; ++i)
        callers.push_back(store->GetAccessTokenAsync());
    loop.RunUntilIdle();
    ASSERT_EQ(refresher.Tokens.size(), 1u);
    refresher.Replies[0].SetResult(MakeSession("fresh", "r1", 2, In(3600)));
    for (auto& caller : callers)
        EXPECT_EQ(loop.RunUntilComplete(caller), std::optional<std::string>("fresh"));
    EXPECT_EQ(refresher.Tokens.size(), 1u);
    EXPECT_EQ(heard, std::vector<SessionChange>{SessionChange::Refreshed});
}

TEST_F(TokenStoreTest, ARefusedExchangeEndsTheSessionQuietlyForEveryWaiter)
{
    auto store = MakeStore("r0");
    // The two waiters come in through different methods but share one exchange. A 401 reaches them
    // as ordinary results, false and no token, not as an exception.
    auto first = store->RefreshAsync();
    auto second = store->GetAccessTokenAsync();
    loop.RunUntilIdle();
    refresher.Replies.at(0).SetException(
        std::make_exception_ptr(ApiException::FromResponse(401, "", "/auth/refresh")));
    EXPECT_FALSE(loop.RunUntilComplete(first));
    EXPECT_EQ(loop.RunUntilComplete(second), std::nullopt);
    EXPECT_FALSE(store->HasSession());
    // One clear and one SignedOut for two waiters: the session is ended once per exchange, not
    // once per caller.
    EXPECT_EQ(storage->Clears, 1);
    EXPECT_EQ(heard, std::vector<SessionChange>{SessionChange::SignedOut});
}

TEST_F(TokenStoreTest, AnExchangeForAReplacedSessionNeitherEndsNorOverwritesTheNewOne)
{
    auto store = MakeStore("r0");
    Models::Session fresh;
    fresh.AccessToken = "a-new";
    fresh.RefreshToken = "r-new";
    fresh.UserId = 9;
    fresh.AccessExpiresAt = In(3600);

    // The old token is refused after the player signed in anew: the new session stays.
    auto refused = store->RefreshAsync();
    loop.RunUntilIdle();
    // The sign-in happens while the exchange for "r0" is still open, so the refusal that follows
    // concerns a session the store no longer holds.
    store->Adopt(fresh);
    refresher.Replies.at(0).SetException(
        std::make_exception_ptr(ApiException::FromResponse(401, "", "/auth/refresh")));
    // The result tells whether a session is held now, not whether this exchange succeeded.
    EXPECT_TRUE(loop.RunUntilComplete(refused)) << "a session is held";
    EXPECT_EQ(store->UserId(), 9);
    EXPECT_EQ(store->PeekRefreshToken(), std::optional<std::string>("r-new"));

    // The old token's exchange succeeds after a sign-in: its session does not replace the new one.
    store->Adopt([] {
        // Gives the store an old refresh token and no access token, so that the second round can
        // start from a session about to be replaced.
        Models::Session stale;
        stale.RefreshToken = "r-old";
        return stale;
    }());
    auto renewed = store->RefreshAsync();
    loop.RunUntilIdle();
    store->Adopt(fresh);
    Models::Session old;
    old.AccessToken = "a-old";
    old.RefreshToken = "r-old2";
    old.UserId = 3;
    old.AccessExpiresAt = In(3600);
    // This is the second exchange, hence index 1. Its answer is valid but belongs to user 3, so
    // the checks below expect user 9 and "r-new" to remain.
    refresher.Replies.at(1).SetResult(old);
    EXPECT_TRUE(loop.RunUntilComplete(renewed));
    EXPECT_EQ(store->UserId(), 9);
    EXPECT_EQ(store->PeekRefreshToken(), std::optional<std::string>("r-new"));
}

TEST_F(TokenStoreTest, AnInactiveAccountEndsTheSessionAndEveryWaiterHearsWhy)
{
    auto store = MakeStore("r0");
    auto first = store->RefreshAsync();
    auto second = store->GetAccessTokenAsync();
    loop.RunUntilIdle();
    // Unlike a plain 401, this refusal carries a reason the player should hear, so it reaches both
    // waiters as an exception. The session still ends, with a single SignedOut.
    refresher.Replies.at(0).SetException(std::make_exception_ptr(
        ApiException::FromResponse(403, R"({"error":"account_inactive"})", "/auth/refresh")));
    EXPECT_THROW((void)loop.RunUntilComplete(first), ApiException);
    try {
        (void)loop.RunUntilComplete(second);
        ADD_FAILURE() << "the second caller did not fail";
    } catch (const ApiException& error) {
        EXPECT_EQ(error.ErrorCode(), ApiErrorCode::AccountInactive);
    }
    EXPECT_FALSE(store->HasSession());
    EXPECT_EQ(heard, std::vector<SessionChange>{SessionChange::SignedOut});
}

TEST_F(TokenStoreTest, ATransientFailureKeepsTheSession)
{
    auto store = MakeStore("r0");
    // Remembered to show that a network failure is not counted as a session change: generation,
    // refresh token and listeners must all be untouched.
    const int32_t generation = store->Generation();
    auto first = store->RefreshAsync();
    auto second = store->RefreshAsync();
    loop.RunUntilIdle();
    refresher.Replies.at(0).SetException(std::make_exception_ptr(ApiException::Network("/auth/refresh")));
    for (auto* task : {&first, &second}) {
        try {
            (void)loop.RunUntilComplete(*task);
            ADD_FAILURE() << "a waiter did not fail";
        } catch (const ApiException& error) {
            EXPECT_EQ(error.ErrorCode(), ApiErrorCode::NetworkUnreachable);
        }
    }
    EXPECT_EQ(store->Generation(), generation);
    EXPECT_EQ(store->PeekRefreshToken(), std::optional<std::string>("r0"));
    EXPECT_TRUE(heard.empty());
    // The next ask starts a new exchange.
    auto again = store->RefreshAsync();
    // The failed exchange must not be reused. A second entry in Tokens proves that a new one was
    // started with the token that was kept.
    loop.RunUntilIdle();
    EXPECT_EQ(refresher.Tokens.size(), 2u);
    refresher.Replies.at(1).SetResult(MakeSession("a", "r1", 1, In(600)));
    EXPECT_TRUE(loop.RunUntilComplete(again));
}

TEST_F(TokenStoreTest, ACancellingCallerStopsOnlyItsOwnWait)
{
    auto store = MakeStore("r0");
    Platform::CancellationTokenSource impatient;
    // The impatient caller is the one that started the exchange.
    auto owner = store->RefreshAsync(impatient.Token());
    auto patient = store->GetAccessTokenAsync();
    loop.RunUntilIdle();
    // Cancels the caller that opened the exchange while another is still waiting on it. The
    // exchange must not be tied to the token of whoever came first, or the patient caller would
    // fail too.
    impatient.Cancel();
    try {
        (void)loop.RunUntilComplete(owner);
        ADD_FAILURE() << "the cancelled caller kept waiting";
    } catch (const ApiException& error) {
        EXPECT_EQ(error.ErrorCode(), ApiErrorCode::Cancelled);
    }
    ASSERT_EQ(refresher.Replies.size(), 1u);
    EXPECT_FALSE(refresher.Replies[0].Task().IsCompleted())
        << "the shared exchange was cancelled with its caller";
    // The exchange is still open and can be answered normally, which lets the remaining caller
    // finish.
    refresher.Replies[0].SetResult(MakeSession("fresh", "r1", 4, In(600)));
    EXPECT_EQ(loop.RunUntilComplete(patient), std::optional<std::string>("fresh"));
}

TEST_F(TokenStoreTest, DroppingTheStoreCancelsItsExchange)
{
    auto store = MakeStore("r0");
    Platform::CancellationTokenSource caller;
    auto waiting = store->RefreshAsync(caller.Token());
    loop.RunUntilIdle();
    // Ends the caller's wait first, so no waiter is left when the store is dropped.
    caller.Cancel();
    EXPECT_THROW((void)loop.RunUntilComplete(waiting), ApiException);
    // Releases the test's only reference to the store. The refresher settles an exchange on
    // cancellation by failing it, which is why the reply is expected to be faulted.
    store.reset();
    loop.RunUntilIdle();
    ASSERT_EQ(refresher.Replies.size(), 1u);
    EXPECT_TRUE(refresher.Replies[0].Task().IsFaulted())
        << "the store's own cancellation reached the exchange";
}

TEST_F(TokenStoreTest, RefreshIfStaleSkipsTheExchangeWhenTheSessionMovedOn)
{
    auto store = MakeStore(std::nullopt);
    store->Adopt(MakeSession("a1", "r1", 1, In(600)));
    // The generation a caller saw before its request failed. The second Adopt moves it from 1 to
    // 2, so a refresh asked for with 1 is already out of date: it returns true and the refresher
    // is not called.
    const int32_t before = store->Generation();
    store->Adopt(MakeSession("a2", "r2", 1, In(600)), SessionChange::Refreshed);
    EXPECT_TRUE(loop.RunUntilComplete(store->RefreshIfStaleAsync(before)));
    EXPECT_TRUE(refresher.Tokens.empty());
    // Same generation: a real refresh.
    auto refreshed = store->RefreshIfStaleAsync(store->Generation());
    loop.RunUntilIdle();
    EXPECT_EQ(refresher.Tokens, std::vector<std::string>{"r2"});
    refresher.Replies[0].SetResult(MakeSession("a3", "r3", 1, In(600)));
    EXPECT_TRUE(loop.RunUntilComplete(refreshed));
    // Nothing to refresh with.
    store->Clear();
    // The generation matches, but there is no refresh token to exchange, so the answer is false at
    // once and no reply has to be scripted.
    EXPECT_FALSE(loop.RunUntilComplete(store->RefreshIfStaleAsync(store->Generation())));
}

TEST_F(TokenStoreTest, WithoutARefresherTheRefreshFails)
{
    auto store = MakeStore("r0");
    // Takes away the refresher that MakeStore attached. The failure is a logic_error, not an
    // ApiException, and the session must survive it.
    store->AttachRefresher(nullptr);
    auto refresh = store->RefreshAsync();
    EXPECT_THROW((void)loop.RunUntilComplete(refresh), std::logic_error);
    EXPECT_TRUE(store->HasSession());
}

TEST_F(TokenStoreTest, AnAnswerWithoutAccessTokenIsMalformedAndKeepsTheSession)
{
    // Goes through a real client and the scripted transport, because the check for a missing
    // access token lies outside the scripted refresher used elsewhere.
    Testing::RestWorld world;
    world.Storage = std::make_shared<MemoryTokenStorage>(std::string("r0"));
    auto client = world.MakeClient();
    world.Transport->ReplyJson(200, "");
    const ApiException error = world.FailureOf(client->Tokens()->RefreshAsync());
    EXPECT_EQ(error.ErrorCode(), ApiErrorCode::MalformedResponse);
    EXPECT_EQ(error.Message(),
              "The server sent something unexpected. The refresh response carried no access token.");
    // A successful status without a token says nothing against the session, so the old refresh
    // token stays available for another try.
    EXPECT_EQ(client->Tokens()->PeekRefreshToken(), std::optional<std::string>("r0"));
}

TEST_F(TokenStoreTest, WithoutStorageTheStoreSealsItsToken)
{
    Testing::StoreWorld stores;
    Platform::LogCapture log;
    // A store made without arguments finds its settings directory and key provider through these
    // process-wide overrides, so both must be set before it is built.
    Platform::StoredSettings::SetDirectoryForTests(stores.Directory.Path());
    Platform::SecureStore::SetKeyProviderForTests(stores.Keys);
    {
        TokenStore store;
        EXPECT_NE(dynamic_cast<KeystoreTokenStorage*>(store.Storage().get()), nullptr);
        EXPECT_TRUE(store.StorageIsSecure());
    }
    // The override applies to the whole process, so it is reset once the block has destroyed the
    // store that used it.
    Platform::SecureStore::SetKeyProviderForTests(nullptr);
}

} // namespace
} // namespace Casino::Net
