/*
 * Checks two decisions about a pushed event: whether it concerns this player, judged by the user
 * id it names and the session in the token store, and whether its currency is the account on show.
 * The ownership table puts a lenient and a strict question to the same push. The currency test
 * switches the active currency and looks at the answers under both settings.
 */
#include "GameKit/Rounds/RoundPushRule.h"

#include "Models/Currencies.h"
#include "Net/Rest/RestTestSupport.h"
#include "Net/Session/TokenStore.h"
#include "TestNames.h"

#include <gtest/gtest.h>

#include <memory>

namespace Casino::Games::Rounds {
namespace {

constexpr int32_t kPlayer = 7;

struct OwnerRow
{
    const char* Why;
    int32_t PushUser;
    // False hands the rule a null store. A row with SignedIn set must set this too, because the
    // session is adopted through the store pointer.
    bool HasTokens;
    bool SignedIn; // the token store holds kPlayer's session
    bool Passes;
};

class RoundPushOwner : public ::testing::TestWithParam<OwnerRow>
{
};

// The lenient rule refuses only when a session exists and the push names someone else. Id 0 names
// nobody, so while signed in it passes here but fails the strict check; -1 counts as a name and is
// refused.
TEST_P(RoundPushOwner, TurnsAwayOnlyAPushNamingAnotherUser)
{
    const OwnerRow& row = GetParam();
    Platform::Testing::TestLoop loop;
    std::shared_ptr<Net::TokenStore> tokens;
    if (row.HasTokens)
        tokens = std::make_shared<Net::TokenStore>(std::make_shared<Net::Testing::MemoryTokenStorage>());
    if (row.SignedIn)
        tokens->Adopt(Net::Testing::MakeSession("a", "r", kPlayer,
                                                loop.Clock().UtcNow() + Platform::TimeSpan::FromMinutes(60)));

    EXPECT_EQ(RoundPushRule::ForThisPlayer(row.PushUser, tokens.get()), row.Passes);
    // Naming the player is stricter: only the signed-in user's own id.
    EXPECT_EQ(RoundPushRule::IsThisPlayer(row.PushUser, tokens.get()),
              row.SignedIn && row.PushUser == kPlayer);
}

INSTANTIATE_TEST_SUITE_P(
    Pushes, RoundPushOwner,
    ::testing::Values(OwnerRow{"the signed in player's own", kPlayer, true, true, true},
                      OwnerRow{"another user's", 8, true, true, false},
                      OwnerRow{"a push naming nobody while signed in", 0, true, true, true},
                      OwnerRow{"a push naming nobody without a session", 0, true, false, true},
                      OwnerRow{"a named push without a session", 8, true, false, true},
                      OwnerRow{"a named push without a token store", 8, false, false, true},
                      OwnerRow{"a negative user id is another user", -1, true, true, false}),
    TestNames::From(&OwnerRow::Why));

TEST(RoundPushAccount, OnlyTheActiveCurrencyIsTheTablesFigure)
{
    // The active currency is static state that outlives this test, which is why INR is set again
    // on the last line.
    Models::Currencies::Set("INR");
    EXPECT_TRUE(RoundPushRule::InShownAccount("INR"));
    EXPECT_TRUE(RoundPushRule::InShownAccount("")) << "no currency: the account every wallet starts with";
    EXPECT_FALSE(RoundPushRule::InShownAccount("USDT"));
    Models::Currencies::Set("USDT");
    EXPECT_TRUE(RoundPushRule::InShownAccount("USDT"));
    EXPECT_FALSE(RoundPushRule::InShownAccount(""));
    Models::Currencies::Set("INR");
}

} // namespace
} // namespace Casino::Games::Rounds
