/*
 * Feeds one balance push per row through BalancePushRule and compares the verdict. Each test
 * builds its own token store, signs in or stays signed out, sets the active currency, and only
 * then judges the parsed payload. The verdict is afterwards passed to ForTheFigure, which decides
 * whether the displayed figure should take notice of the push.
 */
#include "Json/JsonValue.h"
#include "Models/BalanceChangedEvent.h"
#include "Models/Currencies.h"
#include "Net/Realtime/BalancePushRule.h"
#include "Net/Rest/RestTestSupport.h"
#include "Net/Session/TokenStore.h"
#include "TestNames.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace Casino::Net::Testing {
namespace {

// The user id of the signed-in session. The payloads spell it out as 7, so the two have to change
// together.
constexpr int32_t kPlayer = 7;

// One push together with the client state it arrives in. Shown selects which overload of Judge is
// called, so nullptr is a case of its own and not a missing value.
struct RuleRow
{
    const char* Why;
    const char* Payload;
    bool SignedIn;
    const char* Active; // the active currency
    const char* Shown;  // the figure's own currency; nullptr for the active one
    BalancePushVerdict Verdict;
};

// The active currency is static state shared by the whole process. It is reset before each row so
// that nothing is inherited, and after it so that nothing leaks into other suites.
class BalancePushRuleTest : public ::testing::TestWithParam<RuleRow>
{
protected:
    void SetUp() override { Models::Currencies::ResetForTests(); }
    void TearDown() override { Models::Currencies::ResetForTests(); }
};

TEST_P(BalancePushRuleTest, JudgesWhoseAndWhichAccountBeforeWhatItSays)
{
    const RuleRow& row = GetParam();
    Platform::Testing::TestLoop loop;
    auto tokens = std::make_shared<TokenStore>(std::make_shared<MemoryTokenStorage>());
    // Without this step the store stays empty, which is all that being signed out means to the
    // rule. The session lasts 60 minutes on the loop's own clock, so it cannot expire during the
    // test.
    if (row.SignedIn) {
        tokens->Adopt(
            MakeSession("a", "r", kPlayer, loop.Clock().UtcNow() + Platform::TimeSpan::FromMinutes(60)));
    }
    // Has to come before Judge, as the overload without a currency compares the push with the
    // active one.
    Models::Currencies::Set(row.Active);
    const auto push = Models::BalanceChangedEvent::FromJson(JsonValue::Parse(row.Payload));

    const BalancePushVerdict verdict = row.Shown == nullptr
                                           ? BalancePushRule::Judge(push, tokens.get())
                                           : BalancePushRule::Judge(push, tokens.get(), row.Shown);
    EXPECT_EQ(verdict, row.Verdict);
    // An unreadable push still concerns the figure, because it was for the right player and
    // account; only its amount could not be used. The other verdicts mean the push is not for this
    // figure.
    EXPECT_EQ(BalancePushRule::ForTheFigure(verdict),
              row.Verdict == BalancePushVerdict::Shown || row.Verdict == BalancePushVerdict::Unreadable);
}

using V = BalancePushVerdict;
// Ownership is settled before the amount: user 999 with a balance of "NaN" gives OtherUser, not
// Unreadable. A push without a currency counts as INR, so the same payload is Shown while INR is
// active and OtherCurrency while USDT is.
INSTANTIATE_TEST_SUITE_P(
    Pushes, BalancePushRuleTest,
    ::testing::Values(
        RuleRow{"the player's own in the active currency",
                R"({"userId":7,"balance":"5.0000","currency":"INR"})", true, "INR", nullptr, V::Shown},
        RuleRow{"another player's", R"({"userId":999,"balance":"77777.0000","currency":"INR"})", true, "INR",
                nullptr, V::OtherUser},
        RuleRow{"the player's own other account", R"({"userId":7,"balance":"55555.0000","currency":"USDT"})",
                true, "INR", nullptr, V::OtherCurrency},
        RuleRow{"no user id is nobody's", R"({"balance":"44444.0000","currency":"INR"})", true, "INR",
                nullptr, V::NoUserId},
        RuleRow{"a non-numeric user id is nobody's",
                R"({"userId":"abc","balance":"66666.0000","currency":"INR"})", true, "INR", nullptr,
                V::NoUserId},
        RuleRow{"a user id of zero is nobody's", R"({"userId":0,"balance":"1.0000","currency":"INR"})", true,
                "INR", nullptr, V::NoUserId},
        RuleRow{"signed out, even the last player's id",
                R"({"userId":7,"balance":"1.0000","currency":"INR"})", false, "INR", nullptr, V::NotSignedIn},
        RuleRow{"no currency is the default account", R"({"userId":7,"balance":"5.0000"})", true, "INR",
                nullptr, V::Shown},
        RuleRow{"no currency is not another active account", R"({"userId":7,"balance":"5.0000"})", true,
                "USDT", nullptr, V::OtherCurrency},
        RuleRow{"the active currency follows the account",
                R"({"userId":7,"balance":"5.0000","currency":"USDT"})", true, "USDT", nullptr, V::Shown},
        RuleRow{"a figure showing another account takes its pushes",
                R"({"userId":7,"balance":"5.0000","currency":"USDT"})", true, "INR", "USDT", V::Shown},
        RuleRow{"a figure showing another account ignores the active one's",
                R"({"userId":7,"balance":"5.0000","currency":"INR"})", true, "INR", "USDT", V::OtherCurrency},
        RuleRow{"own, with a null balance", R"({"userId":7,"balance":null,"currency":"INR"})", true, "INR",
                nullptr, V::Unreadable},
        RuleRow{"own, with a dropped balance", R"({"userId":7,"currency":"INR"})", true, "INR", nullptr,
                V::Unreadable},
        RuleRow{"own, with a negative balance", R"({"userId":7,"balance":"-1000.0000","currency":"INR"})",
                true, "INR", nullptr, V::Unreadable},
        RuleRow{"a stranger's unreadable push is still only a stranger's",
                R"({"userId":999,"balance":"NaN","currency":"INR"})", true, "INR", nullptr, V::OtherUser},
        RuleRow{"currency is matched exactly", R"({"userId":7,"balance":"5.0000","currency":"inr"})", true,
                "INR", nullptr, V::OtherCurrency}),
    TestNames::From(&RuleRow::Why));

} // namespace
} // namespace Casino::Net::Testing
