// The history panel in the tab over a scripted server that pages its records as the real one
// does: the row of each record, paging by the cursor until a short page, a cursor of its own for
// each list, pages that land for a list the player has left, failures and the empty states,
// and nothing of one account left for the next.
#include "WalletTabTestKit.h"

#include "Models/DepositRecords.h"
#include "Models/WalletRecords.h"
#include "Models/WithdrawalRecords.h"
#include "Platform/Async/MainThread.h"
#include "Wallet/HistoryFlow.h"
#include "Wallet/HistoryRows.h"
#include "Wallet/WalletPanel.h"

#include "../TestNames.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <charconv>
#include <limits>

namespace Casino::Wallet {
namespace {

using Testing::Account;
using Testing::Wallet;

// ---- one record, one row

struct RowCase
{
    // TestNames::From turns this into the name of the generated test, and gtest wants parameter
    // names unique within a suite.
    const char* Why;
    // One record as the server sends it. In a statement case this is a single entry, not a whole
    // answer, and the test wraps it in a statement before parsing.
    const char* Json;
    HistoryTab Tab;
    WalletGlyph Glyph;
    const char* StateClass;
    const char* Title;
    const char* Subtitle;
    const char* Amount;
    const char* AmountClass;
};

// Adds no state and exists only to bind the parameter type to the suite that TEST_P and the
// instantiation share.
class HistoryRowTest : public ::testing::TestWithParam<RowCase>
{
};

TEST_P(HistoryRowTest, EachRecordBecomesItsRow)
{
    const auto& c = GetParam();
    const Net::JsonValue json = Net::JsonValue::Parse(c.Json);
    HistoryRow row;
    switch (c.Tab) {
    case HistoryTab::Deposits:
        row = HistoryRow::Of(Models::DepositView::FromJson(json));
        break;
    case HistoryTab::Withdrawals:
        row = HistoryRow::Of(Models::WithdrawalView::FromJson(json));
        break;
    case HistoryTab::Statement:
        // An entry is parsed as part of a whole statement, so the case's JSON is set into an
        // entries array first. The currency is also handed to Of: the zero case has no currency of
        // its own and still expects a euro sign. at(0) throws if parsing kept no entry, so the
        // case fails instead of reading past the end.
        row = HistoryRow::Of(
            Models::Statement::FromJson(
                Net::JsonValue::Parse(std::string(R"({"currency":"EUR","entries":[)") + c.Json + "]}"))
                .Entries.at(0),
            "EUR");
        break;
    }
    EXPECT_EQ(row.Glyph, c.Glyph);
    EXPECT_EQ(row.StateClass, c.StateClass);
    EXPECT_EQ(row.Title, c.Title);
    EXPECT_EQ(row.Subtitle, c.Subtitle);
    EXPECT_EQ(row.Amount, c.Amount);
    EXPECT_EQ(row.AmountClass, c.AmountClass);
}

// The cases pin the sign, class and glyph together. A deposit gets a plus only once credited; a
// pending one shows the bare amount and no class. A payout is a debit while it is open or paid,
// but a rejected one turns into a credit, since 200.0000 INR came back as "+₹200.00". The minus is
// U+2212, not a hyphen, and an IBAN shows four dots and its last four digits, here 3000.
INSTANTIATE_TEST_SUITE_P(
    Records, HistoryRowTest,
    ::testing::Values(
        RowCase{
            "credited_deposit_is_signed",
            R"({"depositId":4,"amount":"500.0000","kind":"upi","status":"credited","reference":"DEP4","currency":"INR"})",
            HistoryTab::Deposits, WalletGlyph::Check, "is-good", "UPI deposit",
            "Added to your balance \u00B7 DEP4", "+\u20B9500.00", "is-credit"},
        RowCase{"pending_deposit_without_reference",
                R"({"depositId":5,"amount":"500.0000","kind":"bank","status":"pending","currency":"INR"})",
                HistoryTab::Deposits, WalletGlyph::Clock, "is-waiting", "Bank transfer deposit",
                "Awaiting payment \u00B7 ", "\u20B9500.00", ""},
        RowCase{
            "rejected_payout_came_back",
            R"({"withdrawalId":7,"currency":"INR","amount":"200.0000","status":"rejected","destination":{"kind":"upi","vpa":"r@ok"}})",
            HistoryTab::Withdrawals, WalletGlyph::Clock, "is-bad", "Payout to UPI \u00B7 r@ok",
            "Rejected, money returned", "+\u20B9200.00", "is-credit"},
        RowCase{
            "paid_payout_left",
            R"({"withdrawalId":8,"currency":"EUR","amount":"20.0000","status":"paid","destination":{"kind":"sepa","iban":"DE89370400440532013000","bic":"DEUTDEFF","name":"A"}})",
            HistoryTab::Withdrawals, WalletGlyph::Check, "is-good",
            "Payout to SEPA \u00B7 \u2022\u2022\u2022\u20223000", "Paid", "\u2212\u20AC20.00", "is-debit"},
        RowCase{
            "open_payout_left",
            R"({"withdrawalId":9,"currency":"INR","amount":"100.0000","status":"requested","destination":{"kind":"upi","vpa":"r@ok"}})",
            HistoryTab::Withdrawals, WalletGlyph::Clock, "is-waiting", "Payout to UPI \u00B7 r@ok",
            "Awaiting review", "\u2212\u20B9100.00", "is-debit"},
        RowCase{"statement_credit",
                R"({"id":3,"amount":"12.5000","kind":"win","balanceAfter":"52.5000","currency":"EUR"})",
                HistoryTab::Statement, WalletGlyph::In, "is-good", "Win", "Balance \u20AC52.50",
                "+\u20AC12.50", "is-credit"},
        RowCase{"statement_zero_is_a_debit",
                R"({"id":2,"amount":"0.0000","kind":"adjustment","balanceAfter":"40.0000"})",
                HistoryTab::Statement, WalletGlyph::Out, "is-dead", "Adjustment", "Balance \u20AC40.00",
                "+\u20AC0.00", "is-debit"}),
    TestNames::From(&RowCase::Why));

// The cursor holds the smallest id merged so far, because the next page must start below
// everything already shown. Here 40 then 55 leaves 40, and 12 lowers it.
TEST(HistoryCursorTest, OnlyEverMovesToOlderRecords)
{
    HistoryCursor cursor;
    EXPECT_FALSE(cursor.Before().has_value());
    cursor.Merge(std::optional<int64_t>{});
    EXPECT_FALSE(cursor.Before().has_value());
    cursor.Merge(40);
    cursor.Merge(55);
    EXPECT_EQ(cursor.Before(), 40);
    cursor.Merge(std::optional<int64_t>{12});
    // Merging nothing is no change, not a reset, so a page without an id cannot send the list back
    // to its start.
    cursor.Merge(std::optional<int64_t>{});
    EXPECT_EQ(cursor.Before(), 12);
    cursor.Reset();
    EXPECT_FALSE(cursor.Before().has_value());
}

// ---- the panel over a paging server

class HistoryFlowTest : public Testing::WalletTabWorld
{
protected:
    HistoryFlowTest()
    {
        // The lambda captures this, so an answer is built from the row vectors and the balance as
        // they stand when the request is served. Tests rely on that when they change them between
        // two loads.
        transport->SetResponder([this](const Platform::Net::HttpRequest& request) { return Serve(request); });
    }

    // Appends rows oldest first, with ids counting up from 101, 201 and 301. Page works out an id
    // from a row's position, so a list must be empty before it is seeded: a second batch behind
    // the first would repeat ids and no longer match its positions.
    void Seed(int deposits, int withdrawals, int entries)
    {
        // One reading of the test clock serves all rows, so their ages differ by exact steps.
        // Deposits lie a minute apart with the newest at now: of 74, the one with id 150 is 24
        // minutes old.
        const Platform::DateTime now = clock.UtcNow();
        for (int i = 1; i <= deposits; ++i)
            depositRows.push_back(
                R"({"depositId":)" + std::to_string(100 + i) +
                R"(,"amount":"500.0000","kind":"upi","status":"credited","reference":"DEP)" +
                std::to_string(i) + R"(","currency":"INR","createdAt":")" +
                (now - Platform::TimeSpan::FromMinutes(deposits - i)).ToIsoString() + R"("})");
        // Payouts lie an hour apart, which puts the 25th newest exactly 24 hours back.
        for (int i = 1; i <= withdrawals; ++i)
            withdrawalRows.push_back(R"({"withdrawalId":)" + std::to_string(200 + i) +
                                     R"(,"currency":"INR","amount":"100.0000","status":"requested",)"
                                     R"("destination":{"kind":"upi","vpa":"r@ok"},"createdAt":")" +
                                     (now - Platform::TimeSpan::FromHours(withdrawals - i)).ToIsoString() +
                                     R"("})");
        // The entries share one timestamp. Their order still holds, since Page goes by position
        // and id and not by time.
        for (int i = 1; i <= entries; ++i)
            entryRows.push_back(
                R"({"id":)" + std::to_string(300 + i) +
                R"(,"amount":"-10.0000","kind":"bet","balanceAfter":"900.0000","currency":"INR","createdAt":")" +
                now.ToIsoString() + R"("})");
    }
    // Brings the panel to the point where its first page has landed. Rows and failures meant for
    // that page must be set up before this call; tests that hold the first page go through the
    // same steps by hand so the hold is in place in time.
    void Open()
    {
        SignIn();
        OpenTab();
        tab->Select(WalletPanel::History);
        Settle();
    }
    HistoryFlow& Flow() { return tab->History(); }
    // The titles come in the order of the list, so front() is the newest record.
    [[nodiscard]] std::vector<std::string> Titles()
    {
        std::vector<std::string> titles;
        for (auto* label :
             Get("history-list")->Query<Platform::Ui::Label>(std::string_view{}, "wallet__row-title"))
            titles.push_back(label->Text());
        return titles;
    }
    // Counts the direct children of the list, so it is a row count only as long as nothing but
    // rows is put there.
    [[nodiscard]] std::size_t Rows() { return Get("history-list")->ChildCount(); }
    // Dereferences the first match, so the list needs at least one row.
    [[nodiscard]] std::string FirstWhen()
    {
        return Get("history-list")->Q<Platform::Ui::Label>(std::string_view{}, "wallet__row-when")->Text();
    }
    // back() on an empty result is undefined, so this too may be called only once a row is known
    // to be there.
    [[nodiscard]] std::string LastWhen()
    {
        return Get("history-list")
            ->Query<Platform::Ui::Label>(std::string_view{}, "wallet__row-when")
            .back()
            ->Text();
    }

    // Each string is a finished JSON object. The row at index i has the id of its list's base plus
    // i plus 1, which Page depends on.
    std::vector<std::string> depositRows;
    std::vector<std::string> withdrawalRows;
    std::vector<std::string> entryRows;
    // The whole answer to a balance read. Tests replace it before they click another currency, so
    // that reads after the click report the new one.
    std::string balance = Wallet("1000.0000", "INR", {Account("INR", "1000.0000")});
    // When set, the next history read fails with this answer.
    std::optional<std::pair<int64_t, std::string>> failNext;

private:
    // Finds the first "key=" anywhere in the URL, so a key must not also be the ending of an
    // earlier parameter's name. A missing key gives nullopt, which lets Page fall back to its
    // defaults.
    static std::optional<int64_t> Query(std::string_view url, std::string_view key)
    {
        const std::string needle = std::string(key) + "=";
        const auto at = url.find(needle);
        if (at == std::string_view::npos) return std::nullopt;
        int64_t value = 0;
        const char* first = url.data() + at + needle.size();
        // from_chars stops at the first character that is not a digit, so "25&before=150" reads as
        // 25 without cutting the parameter out first. With no digits at all the value stays 0.
        std::from_chars(first, url.data() + url.size(), value);
        return value;
    }
    // Newest first, older than the cursor, at most limit: the real server's paging.
    static std::string Page(const std::vector<std::string>& rows, int64_t firstId, std::string_view url)
    {
        const int64_t limit = Query(url, "limit").value_or(25);
        // With no cursor the bound is the largest int64_t, so the filter below lets every seeded
        // row through.
        const int64_t before = Query(url, "before").value_or(std::numeric_limits<int64_t>::max());
        std::string list;
        int64_t taken = 0;
        // Rows are stored oldest first, so walking from the back gives newest first. The index is
        // signed on purpose: an empty list starts at -1 and the loop does not run, where an
        // unsigned index would wrap.
        for (int64_t i = static_cast<int64_t>(rows.size()) - 1; i >= 0 && taken < limit; --i) {
            // The cursor is exclusive: with before=150 the row with id 150 is skipped and 149 is
            // the first one taken. Skipped rows do not count towards the limit.
            if (firstId + i + 1 >= before) continue;
            // The comma goes before every row but the first. With no rows the result is an empty
            // string, which the caller's brackets turn into a valid empty array.
            list += (list.empty() ? "" : ",") + rows[static_cast<std::size_t>(i)];
            ++taken;
        }
        return list;
    }
    Platform::Net::HttpResult Serve(const Platform::Net::HttpRequest& request)
    {
        const std::string_view url = request.Url;
        const bool history = url.find("/history") != std::string_view::npos ||
                             url.find("/wallet/statement") != std::string_view::npos;
        // Only reads of the three lists use up the planned failure. Balance and method reads pass
        // by it, so a test need not know how many of those come first.
        if (history && failNext) {
            // The answer is copied before the reset destroys the original. Clearing it makes the
            // failure happen once, so a retry gets a real page.
            const auto answer = *failNext;
            failNext.reset();
            return Platform::Net::HttpResult::Answered(answer.first, answer.second);
        }
        if (url.find("/deposits/history") != std::string_view::npos)
            return Platform::Net::HttpResult::Answered(200, R"({"deposits":[)" + Page(depositRows, 100, url) +
                                                                "]}");
        if (url.find("/withdrawals/history") != std::string_view::npos)
            return Platform::Net::HttpResult::Answered(200, R"({"withdrawals":[)" +
                                                                Page(withdrawalRows, 200, url) + "]}");
        if (url.find("/wallet/statement") != std::string_view::npos)
            return Platform::Net::HttpResult::Answered(200, R"({"currency":"INR","entries":[)" +
                                                                Page(entryRows, 300, url) + "]}");
        if (url.find("/wallet/balance") != std::string_view::npos)
            return Platform::Net::HttpResult::Answered(200, balance);
        if (url.find("/deposits/methods") != std::string_view::npos)
            return Platform::Net::HttpResult::Answered(200, Testing::Methods({}));
        // A route the fixture does not know gets an error answer, so an unexpected request shows
        // up as a failure in the panel and not as an empty success.
        return Platform::Net::HttpResult::Answered(
            404, R"({"error":"not_found","message":"No route in the test."})");
    }
};

// The 74 rows have ids 101 to 174. The pages are 174 to 150, 149 to 125 and 124 to 101; the last
// has 24 rows, one short of the limit, and that is what ends the list. With 75 rows the third page
// would be full and would not show the end yet.
TEST_F(HistoryFlowTest, PagesOfTwentyFiveKeepTheMoreButtonUntilAShortPageEndsTheList)
{
    Seed(74, 0, 0);
    Open();
    EXPECT_EQ(Rows(), 25U);
    EXPECT_EQ(Titles().front(), "UPI deposit");
    EXPECT_FALSE(Has("history-more", "is-hidden"));
    EXPECT_EQ(Flow().Cursor(HistoryTab::Deposits), 150);
    // The newest first: the first row is a minute old at most, the 25th 24 minutes.
    EXPECT_EQ(FirstWhen(), "just now");
    EXPECT_EQ(LastWhen(), "24 min ago");

    Click("history-more");
    Settle();
    EXPECT_EQ(Rows(), 50U);
    EXPECT_FALSE(Has("history-more", "is-hidden"));
    EXPECT_TRUE(LastUrl().ends_with("before=150")) << LastUrl();

    Click("history-more");
    Settle();
    EXPECT_EQ(Rows(), 74U);
    EXPECT_TRUE(Has("history-more", "is-hidden"));
    EXPECT_TRUE(Flow().IsExhausted());
    EXPECT_EQ(Flow().Cursor(HistoryTab::Deposits), 101);
    // Once the list has ended, a click on the button must leave the number of requests as it was.
    const std::size_t asked = Asked("");
    Click("history-more");
    Settle();
    EXPECT_EQ(Asked(""), asked);
}

TEST_F(HistoryFlowTest, RowsArriveEnteringAndSettleOneTickLater)
{
    Seed(2, 0, 0);
    SignIn();
    // The hold must be in place before the panel is selected, or the first page would be answered
    // before the skeleton could be checked.
    transport->HoldRequestsTo("/deposits/history?limit=25");
    OpenTab();
    tab->Select(WalletPanel::History);
    Settle();
    ASSERT_EQ(transport->HeldCount(), 1U);
    EXPECT_TRUE(Has("history-skeleton", "is-visible"));
    // No URL in this test contains this word, so requests made from here on are not meant to be
    // held. The one already held still waits for its release.
    transport->HoldRequestsTo("never");
    transport->Release(0,
                       Platform::Net::HttpResult::Answered(200, R"({"deposits":[)" + depositRows[1] + "]}"));
    // The page lands on the main thread before any frame runs the panel's scheduler.
    for (int i = 0; i < 8 && Platform::MainThread::RunPending() > 0; ++i) {
    }
    // The loop above also runs tasks that other tasks post, but gives up after eight rounds, so a
    // task that keeps posting cannot hang the test.
    ASSERT_EQ(Rows(), 1U);
    // Read before Settle, which lets the scheduler take the class off again. The value is kept and
    // checked together with the settled state.
    const bool enteringFirst = Get("history-list")->Children()[0]->HasClass("is-entering");
    Settle();
    EXPECT_TRUE(enteringFirst);
    EXPECT_FALSE(Get("history-list")->Children()[0]->HasClass("is-entering"));
    EXPECT_FALSE(Has("history-skeleton", "is-visible"));
}

struct EmptyCase
{
    const char* Why;
    HistoryTab Tab;
    // Both the element to click and the one that must carry is-selected afterwards.
    const char* Button;
    const char* Title;
    const char* Body;
};

// The fixture already descends from gtest's Test, so the parameter comes in through
// WithParamInterface. TestWithParam would bring a second Test base and make the class ambiguous.
class HistoryEmptyTest : public HistoryFlowTest, public ::testing::WithParamInterface<EmptyCase>
{
};

TEST_P(HistoryEmptyTest, AnEmptyListSaysWhatWillShowThereAndOffersNoMore)
{
    // Nothing is seeded, so each list is answered with an empty array. In the deposits case the
    // click below lands on the tab already shown, and the empty state must survive that too.
    Open();
    Click(GetParam().Button);
    Settle();
    EXPECT_EQ(Flow().Tab(), GetParam().Tab);
    EXPECT_TRUE(Has(GetParam().Button, "is-selected"));
    EXPECT_EQ(Rows(), 0U);
    EXPECT_TRUE(Has("history-empty", "is-visible"));
    EXPECT_EQ(Text("history-empty-title"), GetParam().Title);
    EXPECT_EQ(Text("history-empty-body"), GetParam().Body);
    EXPECT_TRUE(Has("history-more", "is-hidden"));
    EXPECT_FALSE(Has("history-skeleton", "is-visible"));
}

INSTANTIATE_TEST_SUITE_P(
    Tabs, HistoryEmptyTest,
    ::testing::Values(
        EmptyCase{"deposits", HistoryTab::Deposits, "ht-deposits", "No deposits yet",
                  "Every deposit you make shows here, with its real status."},
        EmptyCase{"payouts", HistoryTab::Withdrawals, "ht-withdrawals", "No payouts yet",
                  "Every payout you request shows here, including ones still being reviewed."},
        EmptyCase{"statement", HistoryTab::Statement, "ht-statement", "Nothing on your statement yet",
                  "Every bet, win, deposit and payout appears here, with your balance after each one."}),
    TestNames::From(&EmptyCase::Why));

TEST_F(HistoryFlowTest, TappingTheShownTabLoadsNothingUntilTheCurrencyChanges)
{
    Seed(3, 0, 0);
    balance = Wallet("1000.0000", "INR", {Account("INR", "1000.0000"), Account("EUR", "5.0000")});
    Open();
    // Later counts are compared with this one, so the test does not depend on how many loads
    // opening the tab takes.
    const std::size_t loads = Asked("/deposits/history?limit=25");
    Click("ht-deposits");
    Settle();
    EXPECT_EQ(Asked("/deposits/history?limit=25"), loads);

    // The server's balance changes before the click, so a read caused by the click already names
    // EUR. The second chip stands for the second account.
    balance = Wallet("5.0000", "EUR", {Account("INR", "1000.0000"), Account("EUR", "5.0000")});
    Click(*Chips()[1]);
    Settle();
    const std::size_t afterSwitch = Asked("/deposits/history?limit=25");
    EXPECT_EQ(afterSwitch, loads + 1);
    // The reload replaces the rows: three, not six. The scripted server pages the same deposits
    // for either currency.
    EXPECT_EQ(Rows(), 3U);
    Click("ht-deposits");
    Settle();
    EXPECT_EQ(Asked("/deposits/history?limit=25"), afterSwitch);
}

// With 30 rows in each list the first pages end at 106 and 206, so a cursor shared by both lists
// would show at once.
TEST_F(HistoryFlowTest, EachListKeepsACursorOfItsOwn)
{
    Seed(30, 30, 0);
    Open();
    ASSERT_EQ(Flow().Cursor(HistoryTab::Deposits), 106);
    Click("ht-withdrawals");
    Settle();
    EXPECT_EQ(Flow().Cursor(HistoryTab::Withdrawals), 206);
    EXPECT_EQ(Titles().front(), "Payout to UPI \u00B7 r@ok");
    // Twenty-four hours is a day.
    EXPECT_EQ(LastWhen(), "1 d ago");
    // The second page holds the remaining five payouts, 205 to 201, which brings the list to 30
    // rows and its cursor to 201.
    Click("history-more");
    Settle();
    EXPECT_EQ(Rows(), 30U);
    EXPECT_TRUE(LastUrl().find("/withdrawals/history?limit=25&before=206") != std::string::npos) << LastUrl();
    EXPECT_EQ(Flow().Cursor(HistoryTab::Withdrawals), 201);
    // The deposits' cursor stayed where their own page left it.
    EXPECT_EQ(Flow().Cursor(HistoryTab::Deposits), 106);
}

// The player leaves a list while its page is on the way: that page is dropped and the list now
// shown is loaded, whether it was another tab, a retry or a currency change.
TEST_F(HistoryFlowTest, APageForAListThePlayerLeftIsDroppedAndTheShownListLoads)
{
    Seed(5, 4, 0);
    SignIn();
    transport->HoldRequestsTo("/deposits/history?limit=25");
    OpenTab();
    tab->Select(WalletPanel::History);
    Settle();
    ASSERT_EQ(transport->HeldCount(), 1U);
    // While the deposits are still on the way the click only changes the shown tab. Its own load
    // has to wait until the held one has ended.
    Click("ht-withdrawals");
    EXPECT_EQ(Asked("/withdrawals/history?limit=25"), 0U) << "one load at a time";
    transport->HoldRequestsTo("never");
    // The late answer carries deposit 101. Had the flow merged it, the deposits' cursor would be
    // 101 and a deposit title would stand among the payouts; the checks below rule out both.
    transport->Release(0,
                       Platform::Net::HttpResult::Answered(200, R"({"deposits":[)" + depositRows[0] + "]}"));
    Settle();

    EXPECT_EQ(Asked("/withdrawals/history?limit=25"), 1U);
    EXPECT_EQ(Rows(), 4U);
    for (const auto& title : Titles())
        EXPECT_EQ(title.rfind("Payout to", 0), 0U) << title;
    EXPECT_FALSE(Flow().Cursor(HistoryTab::Deposits).has_value());
    EXPECT_EQ(Flow().Cursor(HistoryTab::Withdrawals), 201);
    EXPECT_FALSE(Flow().IsLoading());
}

TEST_F(HistoryFlowTest, AFailedMorePageKeepsTheRowsHidesMoreAndRetryStartsOver)
{
    Seed(30, 0, 0);
    Open();
    // Set after Open, since the first page would otherwise use up the failure.
    failNext = {503, R"({"error":"internal_error","message":"The ledger is busy."})"};
    Click("history-more");
    Settle();
    EXPECT_EQ(Rows(), 25U);
    EXPECT_TRUE(Has("history-error", "is-visible"));
    EXPECT_EQ(Text("history-error-body"), "The ledger is busy.");
    EXPECT_TRUE(Has("history-more", "is-hidden"));
    EXPECT_FALSE(Has("history-more", "is-loading"));

    // A retry asks for the first page again, without a cursor, and replaces the rows. The count is
    // therefore 25 again and not 50, and the full page brings the more button back.
    Click("history-retry");
    Settle();
    EXPECT_FALSE(Has("history-error", "is-visible"));
    EXPECT_EQ(Rows(), 25U);
    EXPECT_TRUE(LastUrl().ends_with("/deposits/history?limit=25")) << LastUrl();
    EXPECT_FALSE(Has("history-more", "is-hidden"));
}

TEST_F(HistoryFlowTest, AStatementFollowsTheChosenCurrency)
{
    Seed(0, 0, 3);
    balance = Wallet("1000.0000", "INR", {Account("INR", "1000.0000"), Account("EUR", "5.0000")});
    Open();
    Click("ht-statement");
    Settle();
    EXPECT_EQ(Rows(), 3U);
    EXPECT_EQ(Titles().front(), "Bet");
    balance = Wallet("5.0000", "EUR", {Account("INR", "1000.0000"), Account("EUR", "5.0000")});
    Click(*Chips()[1]);
    Settle();
    // The statement read may be the last request or the one before it, because another read can
    // follow a currency switch. Both places are accepted, so the test does not fix their order.
    EXPECT_TRUE(LastUrl().find("currency=EUR") != std::string::npos ||
                transport->Requests()[transport->Count() - 2].Url.find("currency=EUR") != std::string::npos);
    EXPECT_EQ(Flow().Tab(), HistoryTab::Statement);
}

TEST_F(HistoryFlowTest, TheNextAccountStartsOnAnEmptyFirstTabAndNoLatePageOfTheOldOneShows)
{
    Seed(0, 6, 0);
    Open();
    Click("ht-withdrawals");
    Settle();
    ASSERT_EQ(Rows(), 6U);
    transport->HoldRequestsTo("/withdrawals/history?limit=25");
    // Starts a load for the first player that stays held while the account changes.
    Flow().Reload();
    ASSERT_EQ(transport->HeldCount(), 1U);

    // Another player, with deposits of their own and no payouts.
    withdrawalRows.clear();
    // The deposits were empty until now, so these two get ids 101 and 102 as Page expects.
    Seed(2, 0, 0);
    SignIn(9);
    // The old player's page arrives after the new sign-in but before the tab hears of it, which is
    // the moment it could slip in. Its id 250 belongs to no seeded row, so a leftover cursor or a
    // payout title would give it away.
    transport->Release(
        0, Platform::Net::HttpResult::Answered(200, R"({"withdrawals":[)" +
                                                        std::string(R"({"withdrawalId":250,"currency":"INR",)"
                                                                    R"("amount":"1.0000","status":"paid"})") +
                                                        "]}"));
    transport->HoldRequestsTo("never");
    tab->OnSessionChanged(true);
    Settle();
    EXPECT_EQ(Flow().Tab(), HistoryTab::Deposits);
    EXPECT_TRUE(Has("ht-deposits", "is-selected"));
    EXPECT_FALSE(Flow().Cursor(HistoryTab::Withdrawals).has_value());
    for (const auto& title : Titles())
        EXPECT_EQ(title, "UPI deposit");
    // The loop above passes on an empty list too, so the count is what proves that the new
    // player's two deposits loaded.
    EXPECT_EQ(Rows(), 2U);
}

} // namespace
} // namespace Casino::Wallet
