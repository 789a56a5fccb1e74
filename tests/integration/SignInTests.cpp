// Signing in against the development server, a real bet and the balance it moves, and the
// server's refusals as the client's typed errors.

#include "Models/BetRequests.h"
#include "Models/BetResponse.h"
#include "Models/InstantStatus.h"
#include "Models/Money.h"
#include "Models/Session.h"
#include "Net/ApiException.h"
#include "TestNames.h"
#include "integration/support/IntegrationTest.h"

#include <ostream>

namespace Casino::Integration {
namespace {

using Models::Money;
using Net::ApiErrorCode;
using Net::ApiException;
using Net::JsonValue;

constexpr std::string_view kDice = "dice";
constexpr int32_t kDiceTarget = 50;

// The refusal rows for other games send this same selection, so what sets those rows apart is the
// slug, the stake and the balance.
JsonValue DiceSelection()
{
    return JsonValue::Object().Set("target", kDiceTarget);
}

class SignInTest : public IntegrationTest
{
};

// Follows the money through three reads: the balance before the bet, the balance in the bet's
// answer and the balance fetched afterwards. The dice outcome is not assumed, so the checks hold
// for a win as well as a loss.
TEST_F(SignInTest, TheSeededPlayerSignsInBetsAndTheBalanceFollowsTheBet)
{
    StartServer();
    Net::ApiClient& api = MakeApi();

    const Models::Session session = SignIn(api);
    EXPECT_GT(session.UserId, 0);
    // An assertion rather than an expectation: without a refresh token the storage comparison
    // below would have nothing to compare with.
    ASSERT_TRUE(session.RefreshToken.has_value());
    EXPECT_TRUE(api.Tokens()->HasSession());
    EXPECT_EQ(api.Tokens()->UserId(), session.UserId);
    EXPECT_TRUE(api.Tokens()->AccessTokenUsable())
        << "the expiry read from the server's token is already past";
    EXPECT_EQ(api.Tokens()->Storage()->LoadRefreshToken(), session.RefreshToken);

    const Money before = Run(api.GetBalanceAsync());
    EXPECT_EQ(before, Money::Parse(kPlayerBalance));

    const Money stake = Money::Parse("10.0000");
    const Models::BetResponse bet = Run(api.PlaceBetAsync(std::string(kDice), stake, DiceSelection()));
    EXPECT_EQ(bet.Kind, Models::BetResponseKind::Instant);
    EXPECT_GT(bet.BetId, 0);
    EXPECT_EQ(bet.Stake, stake);
    ASSERT_TRUE(bet.Instant.has_value());
    const Models::InstantStatus status = bet.Instant->Status;
    ASSERT_TRUE(status == Models::InstantStatus::Won || status == Models::InstantStatus::Lost)
        << "a dice bet settles in the answer";
    // An answer without a payout counts as zero, which lets the two checks below serve both
    // outcomes.
    const Money payout = bet.Instant->Payout.value_or(Money::Zero);
    EXPECT_EQ(payout.IsPositive(), status == Models::InstantStatus::Won);
    // The stake is taken off and the payout added whole. With 100 before and a stake of 10, a loss
    // must leave 90, and a payout of 20 must leave 110.
    EXPECT_EQ(bet.Balance, before - stake + payout);

    EXPECT_EQ(Run(api.GetBalanceAsync()), bet.Balance)
        << "the wallet read back differs from the bet's answer";
}

// The failed login runs on a client that already holds a session, so it shows that a 401 from the
// login call does not sign that session out. The balance call at the end proves that the kept
// token still works at the server, not just in the client's store.
TEST_F(SignInTest, AWrongPasswordIsRefusedAndTheSessionHeldBeforeIsKept)
{
    StartServer();
    Net::ApiClient& api = MakeApi();
    const Models::Session session = SignIn(api);

    const std::optional<ApiException> error =
        ApiFailure(FailureOf(api.LoginAsync(std::string(kPlayer), std::string("not-the-password"))));
    ASSERT_TRUE(error.has_value());
    EXPECT_EQ(error->ErrorCode(), ApiErrorCode::Unauthorized);
    EXPECT_EQ(error->Status(), 401);
    EXPECT_TRUE(api.Tokens()->HasSession());
    EXPECT_EQ(api.Tokens()->UserId(), session.UserId);
    EXPECT_EQ(Run(api.GetBalanceAsync()), Money::Parse(kPlayerBalance)) << "the kept session no longer works";
}

// One refused bet: what is sent, and both the typed error and the raw HTTP status it must arrive
// with.
struct BetRefusal
{
    const char* Why;
    const char* Slug;
    const char* Stake;
    // The player's balance set before the bet; null keeps the seeded one.
    const char* Balance;
    ApiErrorCode Expected;
    int64_t Status;
};

// GoogleTest finds this by argument lookup and prints the row's reason in its messages instead of
// the struct's raw bytes.
void PrintTo(const BetRefusal& row, std::ostream* out)
{
    *out << row.Why;
}

class BetRefusalTest : public IntegrationTest, public ::testing::WithParamInterface<BetRefusal>
{
};

TEST_P(BetRefusalTest, TheServersRefusalArrivesAsItsKindAndMovesNoMoney)
{
    const BetRefusal& row = GetParam();
    StartServer();
    // Kept for the last check too: the wallet must still read exactly this amount after the
    // refusal.
    const std::string balance = row.Balance != nullptr ? row.Balance : std::string(kPlayerBalance);
    if (row.Balance != nullptr) {
        // Done before the sign-in and with the usual password, so that SignIn below still works
        // for this player.
        Control(
            "players",
            JsonValue::Object().Set("username", kPlayer).Set("password", kPassword).Set("balance", balance));
    }
    Net::ApiClient& api = MakeApi();
    SignIn(api);

    const std::optional<ApiException> error = ApiFailure(
        FailureOf(api.PlaceBetAsync(std::string(row.Slug), Money::Parse(row.Stake), DiceSelection())));
    // The checks below dereference the error, so the test has to stop here if the bet went through
    // or failed in another way.
    ASSERT_TRUE(error.has_value());
    EXPECT_EQ(error->ErrorCode(), row.Expected) << error->ToString();
    EXPECT_EQ(error->Status(), row.Status);
    EXPECT_EQ(error->Path(), "/games/" + std::string(row.Slug) + "/bet");
    EXPECT_EQ(Run(api.GetBalanceAsync()), Money::Parse(balance));
}

// In the first row a stake of 10 meets a balance set to 5, hence 402. The other rows keep the
// seeded balance, and the last two tell a game that exists but is closed (409) from an unknown one
// (404).
INSTANTIATE_TEST_SUITE_P(Bets, BetRefusalTest,
                         ::testing::Values(BetRefusal{"more than the balance", "dice", "10.0000", "5.0000",
                                                      ApiErrorCode::InsufficientFunds, 402},
                                           BetRefusal{"below the game's minimum", "dice", "0.0100", nullptr,
                                                      ApiErrorCode::ValidationError, 400},
                                           BetRefusal{"a disabled game", "old_slots", "1.0000", nullptr,
                                                      ApiErrorCode::GameUnavailable, 409},
                                           BetRefusal{"no such game", "nope", "1.0000", nullptr,
                                                      ApiErrorCode::NotFound, 404}),
                         TestNames::From(&BetRefusal::Why));

} // namespace
} // namespace Casino::Integration
