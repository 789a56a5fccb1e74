// The wallet service: reads and what they adopt, balance pushes, the deposit watch, disposal and
// the per-account resets on every session change.
#include "WalletTestSupport.h"

#include "../TestNames.h"

#include "Models/WithdrawalDestination.h"
#include "Net/ApiException.h"
#include "Platform/Async/CancellationTokenSource.h"
#include "Platform/Core/ArgumentException.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace Casino::Wallet {
namespace {

using Models::Money;
using Net::ApiErrorCode;
using Testing::WalletWorld;

// Runs a real service against a scripted transport and writes its three events into one journal,
// so tests can check the order between events as well as their content. The player is signed in
// before the hooks are attached, which keeps anything raised by that first sign-in out of the
// journal.
class WalletServiceTest : public ::testing::Test
{
protected:
    WalletServiceTest()
    {
        world.SignIn();
        hooks.push_back(service->AccountsChanged.Subscribe([this] { journal.push_back("accounts"); }));
        hooks.push_back(service->BalanceChanged.Subscribe([this](const Money& balance, BalanceSource source) {
            // The last number is the balance's source as an integer. The tests below show 0 for a
            // read, 1 for a push and 2 for a withdrawal, so "balance 990.0000 1" is a pushed
            // balance.
            journal.push_back("balance " + balance.ToWire() + " " + std::to_string(static_cast<int>(source)));
        }));
        hooks.push_back(service->SessionReset.Subscribe([this] { journal.push_back("reset"); }));
    }
    // The service is disposed while the world it talks to still exists; members are destroyed only
    // after this body has run.
    ~WalletServiceTest() override { service->Dispose(); }

    // A first read of "INR" with accounts in INR and USDT, answered at once.
    void ReadInr()
    {
        world.Transport().ReplyJson(200,
                                    WalletWorld::WalletJson("1000.0000", "INR",
                                                            WalletWorld::Account("INR", "1000.0000") + "," +
                                                                WalletWorld::Account("USDT", "12.5000")));
        (void)world.Rest.Loop.RunUntilComplete(service->RefreshBalanceAsync());
        // Drops the events of this setup read, so a test's journal holds just what its own steps
        // raise.
        journal.clear();
    }

    // Declaration order matters here: the service is built from the world's client and socket, so
    // the world must come first. The journal precedes the hooks, whose handlers write to it, and
    // so is destroyed after them.
    WalletWorld world;
    std::shared_ptr<WalletService> service = WalletService::Create(world.Api, world.Socket);
    std::vector<std::string> journal;
    std::vector<Platform::Subscription> hooks;
};

TEST(WalletServiceCreate, AMissingRestClientIsAnArgumentError)
{
    WalletWorld world;
    try {
        (void)WalletService::Create(nullptr, world.Socket);
        FAIL() << "no error";
    } catch (const Platform::ArgumentNullException& e) {
        EXPECT_EQ(e.ParamName(), "api");
    }
    // Without a realtime client only pushes are off.
    auto service = WalletService::Create(world.Api, nullptr);
    // Listening without a socket is accepted and does nothing, so callers need no check of their
    // own before they call it.
    service->Listen();
    EXPECT_FALSE(service->IsListening());
}

TEST_F(WalletServiceTest, AReadReplacesTheAccountsBeforeItRaisesTheBalance)
{
    world.Transport().ReplyJson(200, WalletWorld::WalletJson("250.5000", "USDT",
                                                             WalletWorld::Account("INR", "10.0000") + "," +
                                                                 WalletWorld::Account("USDT", "250.5000")));
    // The choice is made before the read because it decides the query string. It raises none of
    // the journaled events itself: the journal below holds just the two entries of the read.
    service->SelectCurrency("USDT");
    const Money balance = world.Rest.Loop.RunUntilComplete(service->RefreshBalanceAsync());

    EXPECT_EQ(balance.ToWire(), "250.5000");
    // Accounts come first so that a handler of the balance event already finds the new list. A
    // push or a withdrawal raises the two events the other way round.
    EXPECT_EQ(journal, (std::vector<std::string>{"accounts", "balance 250.5000 0"}));
    ASSERT_EQ(service->Accounts().size(), 2U);
    EXPECT_EQ(service->Accounts()[1].Currency, "USDT");
    EXPECT_EQ(service->BalanceCurrency(), "USDT");
    EXPECT_TRUE(world.Transport().Requests().back().Url.ends_with("/wallet/balance?currency=USDT"));
}

TEST_F(WalletServiceTest, AFailedReadLeavesEverythingAsItWas)
{
    ReadInr();
    world.Transport().ReplyJson(500, R"({"error":"internal_error","message":"Down for a moment."})");
    const auto failure = world.Rest.FailureOf(service->RefreshBalanceAsync());

    // The server's error word arrives as a typed code on the exception. The checks after it show
    // that neither the balance nor the list was cleared when the read began.
    EXPECT_EQ(failure.ErrorCode(), ApiErrorCode::InternalError);
    EXPECT_TRUE(journal.empty());
    EXPECT_EQ(service->Balance()->ToWire(), "1000.0000");
    EXPECT_EQ(service->Accounts().size(), 2U);
    // No currency chip was picked, so none was asked for.
    EXPECT_TRUE(world.Transport().Requests().back().Url.ends_with("/wallet/balance"));
}

struct PushRow
{
    const char* Why;
    // Whether a balance in INR is already shown when the push arrives; without one there is no
    // currency to compare the push with.
    bool ReadFirst;
    // The chip picked before the push, or empty when the player has picked none.
    std::optional<std::string> Selected;
    std::string Payload;
    bool Adopted;
    // The currency expected to be shown afterwards, with "-" standing for none.
    std::string CurrencyAfter;
};

class WalletServicePushTest : public WalletServiceTest, public ::testing::WithParamInterface<PushRow>
{
};

TEST_P(WalletServicePushTest, APushIsAdoptedOnlyForTheShownCurrencyAndTheSignedInPlayer)
{
    const PushRow& row = GetParam();
    // The read comes before the selection and the push, so the journal starts empty and INR is the
    // shown currency in the rows that ask for a read.
    if (row.ReadFirst) ReadInr();
    service->SelectCurrency(row.Selected);
    service->Listen();
    world.Push(row.Payload);

    if (row.Adopted) {
        // The shown account's chip moves with the card; the other account stays as read.
        EXPECT_EQ(journal, (std::vector<std::string>{"balance 990.0000 1", "accounts"}));
        EXPECT_EQ(service->Balance()->ToWire(), "990.0000");
        ASSERT_EQ(service->Accounts().size(), 2U);
        EXPECT_EQ(service->Accounts()[0].Balance.ToWire(), "990.0000");
        EXPECT_EQ(service->Accounts()[1].Balance.ToWire(), "12.5000");
    } else {
        EXPECT_TRUE(journal.empty());
    }
    EXPECT_EQ(service->BalanceCurrency().value_or("-"), row.CurrencyAfter);
}

// Each row changes one condition around the accepted INR push for player 7. A different currency,
// a different player or a missing player id drops the push, while a missing currency does not.
// With nothing read yet, even a push that names its currency is dropped.
INSTANTIATE_TEST_SUITE_P(
    Pushes, WalletServicePushTest,
    ::testing::Values(PushRow{"same_currency", true, std::nullopt,
                              R"({"userId":7,"balance":"990.0000","currency":"INR"})", true, "INR"},
                      PushRow{"other_currency", true, std::nullopt,
                              R"({"userId":7,"balance":"990.0000","currency":"USDT"})", false, "INR"},
                      PushRow{"no_currency_without_chip_keeps_currency", true, std::nullopt,
                              R"({"userId":7,"balance":"990.0000"})", true, "INR"},
                      // An unnamed account is the default one, which is the chip shown here.
                      PushRow{"no_currency_with_the_default_accounts_chip", true, std::string("INR"),
                              R"({"userId":7,"balance":"990.0000"})", true, "INR"},
                      PushRow{"named_currency_before_first_read", false, std::nullopt,
                              R"({"userId":7,"balance":"990.0000","currency":"INR"})", false, "-"},
                      PushRow{"another_players_balance", true, std::nullopt,
                              R"({"userId":8,"balance":"990.0000","currency":"INR"})", false, "INR"},
                      PushRow{"no_user_id", true, std::nullopt, R"({"balance":"990.0000","currency":"INR"})",
                              false, "INR"}),
    TestNames::From(&PushRow::Why));

TEST_F(WalletServiceTest, StoppingListeningDropsPushes)
{
    // Listening twice and stopping once must leave no handler behind. If the second Listen had
    // added another subscription, the push would still reach the service and fill the journal.
    ReadInr();
    service->Listen();
    service->Listen();
    service->StopListening();
    world.Push(R"({"userId":7,"balance":"1.0000","currency":"INR"})");
    EXPECT_TRUE(journal.empty());
    EXPECT_FALSE(service->IsListening());
}

TEST_F(WalletServiceTest, AWithdrawalAdoptsItsBalanceAsATransactionAndMovesOnlyItsAccount)
{
    ReadInr();
    world.Transport().ReplyJson(
        201,
        R"({"withdrawalId":4,"status":"requested","currency":"INR","amount":"100.0000","balance":"900.0000"})");
    // The answer carries the new balance, so 900.0000 is adopted from it with no further read. The
    // INR account in the list moves to the same value, and the list keeps both its accounts.
    const auto answer = world.Rest.Loop.RunUntilComplete(service->RequestWithdrawalAsync(
        Money::Parse("100"), Models::WithdrawalDestination::Upi("me@bank", std::nullopt)));

    EXPECT_EQ(answer.WithdrawalId, 4);
    EXPECT_EQ(journal, (std::vector<std::string>{"balance 900.0000 2", "accounts"}));
    ASSERT_EQ(service->Accounts().size(), 2U);
    EXPECT_EQ(service->Accounts()[0].Balance.ToWire(), "900.0000");

    world.Transport().ReplyJson(400, R"({"error":"validation_error","message":"No."})");
    (void)world.Rest.FailureOf(service->RequestWithdrawalAsync(
        Money::Parse("100"), Models::WithdrawalDestination::Upi("me@bank", std::nullopt)));
    // Still the two entries of the first withdrawal: a refused request raises no event, so the
    // shown balance is not touched by it.
    EXPECT_EQ(journal.size(), 2U);
}

TEST(WalletServiceStatus, OpenStatusesArePendingConfirmedRequestedAndApproved)
{
    using Models::DepositStatus;
    using Models::WithdrawalStatus;
    // The table names Unknown too, which counts as not open, so a status the client cannot read is
    // not treated as still in progress. The number printed on failure tells which row broke.
    const std::vector<std::pair<DepositStatus, bool>> deposits = {
        {DepositStatus::Unknown, false},  {DepositStatus::Pending, true}, {DepositStatus::Confirmed, true},
        {DepositStatus::Credited, false}, {DepositStatus::Failed, false}, {DepositStatus::Expired, false}};
    for (const auto& [status, open] : deposits)
        EXPECT_EQ(WalletService::IsOpen(status), open) << static_cast<int>(status);
    const std::vector<std::pair<WithdrawalStatus, bool>> withdrawals = {{WithdrawalStatus::Unknown, false},
                                                                        {WithdrawalStatus::Requested, true},
                                                                        {WithdrawalStatus::Approved, true},
                                                                        {WithdrawalStatus::Paid, false},
                                                                        {WithdrawalStatus::Rejected, false}};
    for (const auto& [status, open] : withdrawals)
        EXPECT_EQ(WalletService::IsOpen(status), open) << static_cast<int>(status);
}

// Adds a watch on deposit 5 and counters for the two kinds of request it makes. The callback
// stores each reported status as an integer, so a test can compare the whole sequence at once.
class WalletWatchTest : public WalletServiceTest
{
protected:
    Platform::Task<> Watch(Platform::CancellationToken ct = {})
    {
        return service->WatchDepositAsync(
            5, [this](const Models::DepositView& view) { updates.push_back(static_cast<int>(view.Status)); },
            WalletService::kWatchIntervalSeconds, ct);
    }
    std::size_t Polls() { return world.Transport().CountFor("/deposits/5"); }
    // A watch should reach this endpoint only when the deposit is credited, so the count shows
    // whether the ending was treated as money received.
    std::size_t Reads() { return world.Transport().CountFor("/wallet/balance"); }

    std::vector<int> updates;
};

TEST_F(WalletWatchTest, PollsAfterEachIntervalThroughFailuresUntilCreditedThenReadsTheBalanceOnce)
{
    auto& transport = world.Transport();
    // Answers are used in the order they are queued: pending, a server error, credited, then the
    // balance read that follows the credit.
    transport.ReplyJson(200, WalletWorld::DepositJson(5, "pending"));
    transport.ReplyJson(500, R"({"error":"internal_error"})");
    transport.ReplyJson(200, WalletWorld::DepositJson(5, "credited"));
    transport.ReplyJson(200, WalletWorld::WalletJson("1500.0000", "INR"));
    auto watch = Watch();

    // The interval is six seconds and the watch waits before its first poll. Nothing is asked at
    // 5999 ms; the polls come at 6000, 12000 and 18000 ms.
    world.Rest.Loop.Advance(5999);
    EXPECT_EQ(Polls(), 0U);
    world.Rest.Loop.Advance(1);
    EXPECT_EQ(Polls(), 1U);
    world.Rest.Loop.Advance(6000);
    EXPECT_EQ(Polls(), 2U);
    // The failed second poll is skipped and the watch goes on, so one bad answer does not end it.
    EXPECT_FALSE(watch.IsCompleted());
    world.Rest.Loop.Advance(6000);

    EXPECT_TRUE(watch.IsCompletedSuccessfully());
    // Two updates for three polls: pending is 1, the failed poll reports nothing, and credited is
    // 3.
    EXPECT_EQ(updates, (std::vector<int>{1, 3}));
    EXPECT_EQ(Reads(), 1U);
    EXPECT_EQ(service->Balance()->ToWire(), "1500.0000");
    // Another minute of clock time would fit ten more polls; the count staying at three shows that
    // the loop has ended.
    world.Rest.Loop.Advance(60000);
    EXPECT_EQ(Polls(), 3U);
}

TEST_F(WalletWatchTest, AnExpiredDepositEndsTheWatchWithoutABalanceRead)
{
    world.Transport().ReplyJson(200, WalletWorld::DepositJson(5, "expired"));
    auto watch = Watch();
    world.Rest.Loop.Advance(6000);
    EXPECT_TRUE(watch.IsCompletedSuccessfully());
    // The final status is still reported before the watch ends, so the screen can show that the
    // deposit expired. No money arrived, so there is no balance to read.
    EXPECT_EQ(updates, (std::vector<int>{5}));
    EXPECT_EQ(Reads(), 0U);
}

TEST_F(WalletWatchTest, CancellingDuringAPollEndsTheWatchWithoutACallback)
{
    Platform::CancellationTokenSource caller;
    // Holding the answer keeps the poll in flight, so the cancel hits the request itself and not
    // the wait between polls.
    world.Transport().Hold();
    auto watch = Watch(caller.Token());
    world.Rest.Loop.Advance(6000);
    ASSERT_EQ(world.Transport().HeldCount(), 1U);
    caller.Cancel();
    world.Rest.Loop.RunUntilIdle();

    EXPECT_TRUE(world.Transport().HeldAborted(0));
    // Cancelling is a normal end for a watch: the task completes without an error, so a caller
    // that leaves the screen has nothing to catch.
    EXPECT_TRUE(watch.IsCompletedSuccessfully());
    EXPECT_TRUE(updates.empty());
}

TEST_F(WalletServiceTest, DisposingCancelsCallsInFlightAndStopsListening)
{
    service->Listen();
    world.Transport().Hold();
    auto read = service->RefreshBalanceAsync();
    service->Dispose();
    world.Rest.Loop.RunUntilIdle();

    EXPECT_TRUE(world.Transport().HeldAborted(0));
    EXPECT_TRUE(read.IsCompleted());
    // Unlike a cancelled watch, a cancelled read must return a balance it does not have, so its
    // task ends unsuccessfully. It does end, though, and does not leave its caller waiting.
    EXPECT_FALSE(read.IsCompletedSuccessfully());
    EXPECT_FALSE(service->IsListening());
    world.Push(R"({"userId":7,"balance":"1.0000"})");
    EXPECT_TRUE(journal.empty());
}

// --- one account's state never outlives its session

TEST_F(WalletServiceTest, SigningOutWipesBalanceCurrenciesAndAccounts)
{
    ReadInr();
    service->SelectCurrency("INR");
    world.SignOut();

    // There is no balance entry on sign-out; whoever shows the balance has to clear it on "reset".
    // The list is emptied before that, so its own event comes first.
    EXPECT_EQ(journal, (std::vector<std::string>{"accounts", "reset"}));
    EXPECT_FALSE(service->Balance().has_value());
    EXPECT_FALSE(service->BalanceCurrency().has_value());
    // The picked chip goes as well; otherwise the next player's first read would ask for a
    // currency chosen by the previous one.
    EXPECT_FALSE(service->SelectedCurrency().has_value());
    EXPECT_TRUE(service->Accounts().empty());
}

TEST_F(WalletServiceTest, ARefreshOfTheSameSessionKeepsTheAccount)
{
    ReadInr();
    // New tokens for the same player id, 7, are a refresh and not a change of account. A reset
    // here would blank the wallet each time the tokens were renewed.
    world.Rest.SignIn(*world.Api, "access-7b", "refresh-7b", 7);
    EXPECT_TRUE(journal.empty());
    EXPECT_EQ(service->Balance()->ToWire(), "1000.0000");
}

TEST_F(WalletServiceTest, AnAnswerAskedByTheOldSessionIsDroppedAfterAnotherPlayerSignsIn)
{
    world.Transport().Hold();
    auto read = service->RefreshBalanceAsync();
    // Player 8 replaces player 7 while the read is still waiting, with no sign-out in between; the
    // change of id alone has to trigger the reset.
    world.SignIn(8);
    // The old answer might still land if the server had already written it.
    world.Transport().Release(
        0, Platform::Net::HttpResult::Answered(200, WalletWorld::WalletJson("5.0000", "USD")));
    const auto failure = world.Rest.FailureOf(read);

    // The late 200 is turned into a Cancelled failure, so the caller does not take player 7's
    // money for player 8's. The journal has no "accounts" entry because nothing had been read that
    // could be cleared.
    EXPECT_EQ(failure.ErrorCode(), ApiErrorCode::Cancelled);
    EXPECT_FALSE(service->Balance().has_value());
    EXPECT_EQ(journal, (std::vector<std::string>{"reset"}));
}

TEST_F(WalletServiceTest, AWatchEndsWhenTheSessionChanges)
{
    std::vector<int> updates;
    world.Transport().Hold();
    auto watch = service->WatchDepositAsync(
        5, [&](const Models::DepositView& view) { updates.push_back(static_cast<int>(view.Status)); }, 6);
    // The first poll is in flight when the session ends, so the watch must drop an answer it is
    // already waiting for. It then completes normally, as it does when its caller cancels.
    world.Rest.Loop.Advance(6000);
    world.SignOut();
    world.Rest.Loop.RunUntilIdle();
    EXPECT_TRUE(watch.IsCompletedSuccessfully());
    EXPECT_TRUE(updates.empty());
}

TEST_F(WalletServiceTest, AReadAskedBeforeACurrencyChangeIsDropped)
{
    ReadInr();
    world.Transport().Hold();
    auto stale = service->RefreshBalanceAsync();
    // Choosing another currency makes the INR read still in flight out of date. The new read is
    // answered first and the old one last, the order in which a careless service would put INR
    // back on the card.
    service->SelectCurrency("USDT");
    world.Transport().ReplyJson(200, WalletWorld::WalletJson("12.5000", "USDT"));
    auto fresh = service->RefreshBalanceAsync();
    world.Rest.Loop.RunUntilIdle();
    world.Transport().Release(
        0, Platform::Net::HttpResult::Answered(200, WalletWorld::WalletJson("1000.0000", "INR")));

    EXPECT_EQ(world.Rest.FailureOf(stale).ErrorCode(), ApiErrorCode::Cancelled);
    EXPECT_EQ(world.Rest.Loop.RunUntilComplete(fresh).ToWire(), "12.5000");
    EXPECT_EQ(service->BalanceCurrency(), "USDT");
    EXPECT_EQ(service->Balance()->ToWire(), "12.5000");
    // Choosing the same chip again is no change.
    service->SelectCurrency("USDT");
    world.Transport().Hold();
    auto same = service->RefreshBalanceAsync();
    // This call comes while the read is in flight. If it counted as a change, the read would fail
    // as Cancelled and 13.0000 would be lost. The held request has index 1 because the earlier one
    // keeps index 0 after its release.
    service->SelectCurrency("USDT");
    world.Transport().Release(
        1, Platform::Net::HttpResult::Answered(200, WalletWorld::WalletJson("13.0000", "USDT")));
    EXPECT_EQ(world.Rest.Loop.RunUntilComplete(same).ToWire(), "13.0000");
}

} // namespace
} // namespace Casino::Wallet
