/*
 * Checks how a Baccarat client rebuilds a finished round's totals from the demo bet history and
 * hands them to a callback. A fake router is installed as the demo layer and answers the history
 * read from a fixed page, with a failure, or later on demand. The world fixture joins that router,
 * fixed demo credits and a client. Its fetch starts a read, drains the event loop and returns the
 * records the callback heard. Results arrive through the loop, so a test must run it before
 * looking at them.
 */
#include "Games/Baccarat/BaccaratClientWorld.h"

#include "Json/JsonValue.h"
#include "Net/Rest/DemoRouting.h"
#include "Net/Rest/IDemoRouter.h"
#include "Platform/Async/TaskCompletionSource.h"
#include "TestNames.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Casino::Games::Baccarat {
namespace {

using Testing::At;
using Testing::BaccaratWorld;
using Testing::kEpochUnixMs;

// A demo layer on one game whose history read answers the page given (or fails without one),
// at once or, while Deferred, when Answer is called.
class HistoryRouter final : public Net::IDemoRouter
{
public:
    HistoryRouter(std::string slug, std::optional<std::string> page)
        : _slug(std::move(slug)), _page(std::move(page))
    {
    }

    [[nodiscard]] bool IsActive() const override { return true; }
    [[nodiscard]] std::optional<std::string> DemoGameSlug() const override { return _slug; }
    // Placing a bet, acting and reading a bet's state all fail here, so history is the one read
    // that can succeed. A settlement that came to rely on another call would get the "gone" error
    // instead of data.
    Platform::Task<Net::JsonValue> BetAsync(Net::ApiClient*, std::string, Net::JsonValue,
                                            Platform::CancellationToken) override
    {
        return Fail();
    }
    Platform::Task<Net::JsonValue> ActAsync(Net::ApiClient*, std::string, int64_t, Net::JsonValue,
                                            Platform::CancellationToken) override
    {
        return Fail();
    }
    Platform::Task<Net::JsonValue> BetStateAsync(Net::ApiClient*, std::string, int64_t,
                                                 Platform::CancellationToken) override
    {
        return Fail();
    }
    Platform::Task<Net::JsonValue> HistoryAsync(Net::ApiClient*, std::string, int32_t limit,
                                                Platform::CancellationToken) override
    {
        // The limit is noted before the outcome is chosen, so failed and deferred reads are
        // counted too. Tests use this list both for the page size asked for and for whether a read
        // happened at all.
        Limits.push_back(limit);
        if (Deferred) {
            // Each deferred read gets a fresh completion source that replaces the previous one, so
            // only the latest pending read can still be answered.
            _pending.emplace();
            return _pending->Task();
        }
        if (!_page) return Fail();
        return Platform::Task<Net::JsonValue>::FromResult(Net::JsonValue::Parse(*_page));
    }
    // Needs a page and an earlier history read made while Deferred was true, since both optionals
    // are dereferenced without a check.
    void Answer() { _pending->SetResult(Net::JsonValue::Parse(*_page)); }

    bool Deferred = false;
    std::vector<int32_t> Limits;

private:
    // Returns an already failed task instead of throwing at the call, so the error reaches the
    // client through the task, as a failed request would. The text "gone" is what the warning
    // check looks for.
    static Platform::Task<Net::JsonValue> Fail()
    {
        return Platform::Task<Net::JsonValue>::FromException(
            std::make_exception_ptr(std::runtime_error("gone")));
    }

    std::string _slug;
    std::optional<std::string> _page;
    std::optional<Platform::TaskCompletionSource<Net::JsonValue>> _pending;
};

// Demo play's credits as the server wrote them.
class CreditsView final : public Client::Framework::IDemoView
{
public:
    // The text is stored and returned without parsing, so "4321.5" keeps its single decimal while
    // the round's totals are expected with four.
    explicit CreditsView(std::string credits) : _credits(std::move(credits)) {}
    [[nodiscard]] bool IsActive() const override { return true; }
    bool BindCredits(Platform::Ui::Element*, std::function<void(const Platform::Decimal&)>) override
    {
        return true;
    }
    void Refresh() override {}
    void NoteWin(const Platform::Decimal&, const Platform::Decimal&) override {}
    void NoteOutOfCredits() override {}
    [[nodiscard]] std::string Credits() const override { return _credits; }
    [[nodiscard]] std::string ActionLabel(std::string_view label) const override
    {
        return std::string(label);
    }
    [[nodiscard]] Platform::Task<std::optional<std::string>> TopUpAsync() override
    {
        return Platform::Task<std::optional<std::string>>::FromResult(std::nullopt);
    }
    [[nodiscard]] std::optional<std::string> RefusalReason(std::string_view) const override
    {
        return std::nullopt;
    }

private:
    std::string _credits;
};

// A client over a context with demo credits, demo play routing `slug`.
struct DemoWorld : BaccaratWorld
{
    explicit DemoWorld(std::optional<std::string> page, std::string slug = "baccarat")
        : Router(std::make_shared<HistoryRouter>(std::move(slug), std::move(page)))
    {
        // The router and the credits view are both in place before the client is built from the
        // context.
        Net::DemoRouting::Install(Router);
        Client::Framework::GameContext context = Context();
        context.Demo = std::make_shared<CreditsView>("4321.5");
        DemoClient = std::make_unique<BaccaratLiveClient>(context);
    }
    ~DemoWorld()
    {
        // The client goes first, while the routing and the base world's loop and log still exist.
        // The routing is set up through a static call and not owned by this object, so it is reset
        // here to keep one test's router out of the next.
        DemoClient.reset();
        Net::DemoRouting::ResetForTests();
    }

    // Collects into a vector so that a test can tell no callback from one or from several. The
    // lambda refers to a local, so the read has to finish inside RunUntilIdle; the test with a
    // deferred answer therefore calls the client directly.
    std::vector<BaccaratRound> Fetch(int64_t roundId)
    {
        std::vector<BaccaratRound> heard;
        DemoClient->FetchDemoSettlement(roundId, [&heard](const BaccaratRound& r) { heard.push_back(r); });
        Loop.RunUntilIdle();
        return heard;
    }

    std::shared_ptr<HistoryRouter> Router;
    std::unique_ptr<BaccaratLiveClient> DemoClient;
};

constexpr const char* kHistory = R"({"bets":[
  {"betId":9,"roundId":41,"stake":"10","payout":"20","multiplier":"2","status":"won","selection":"player"},
  {"betId":8,"roundId":41,"stake":"10","payout":"10","multiplier":"1","status":"void","selection":"tie"},
  {"betId":7,"roundId":41,"stake":"5","payout":"62.5","multiplier":"12.5","status":"won","selection":"banker_pair"},
  {"betId":6,"roundId":41,"stake":"40","status":"lost","selection":"banker"},
  {"betId":5,"roundId":41,"stake":"10","status":"open","selection":"banker"},
  {"betId":4,"stake":"500","payout":"1000","multiplier":"99","status":"won","selection":"player"},
  {"betId":3,"roundId":40,"stake":"10","payout":"0","multiplier":"50","status":"lost","selection":"player"}]})";

struct DemoRow
{
    const char* Why;
    int64_t RoundId;
    // No value makes the router's history read fail.
    std::optional<std::string> Page;
    const char* Slug;
    // The totals ("" for no result).
    const char* Staked;
    const char* Returned;
    const char* Best;
    // Whether the client is expected to ask for history at all, as opposed to asking and finding
    // nothing usable.
    bool Read;
    bool Warned;
};

class BaccaratDemoSettlement : public ::testing::TestWithParam<DemoRow>
{
};

TEST_P(BaccaratDemoSettlement, RebuildsTheRoundsTotalsFromTheDemoHistory)
{
    const DemoRow& row = GetParam();
    DemoWorld world(row.Page, row.Slug);
    const std::vector<BaccaratRound> heard = world.Fetch(row.RoundId);

    // The braces build a list holding the single value 25, so this also proves that exactly one
    // read was made.
    EXPECT_EQ(world.Router->Limits, row.Read ? std::vector<int32_t>{25} : std::vector<int32_t>{})
        << "the 25 newest bets are read";
    // Compared with the row's flag instead of just expected, so rows without a failure also prove
    // that this warning is absent.
    EXPECT_EQ(world.Log.Contains("baccarat: demo settlement read failed \u2014 gone"), row.Warned);
    if (std::string(row.Staked).empty()) {
        EXPECT_TRUE(heard.empty());
        return;
    }
    ASSERT_EQ(heard.size(), 1U);
    const BaccaratRound& r = heard[0];
    EXPECT_EQ(r.State, BaccaratRoundState::Settled);
    EXPECT_EQ(r.RoundId, std::to_string(row.RoundId));
    EXPECT_EQ(r.TotalStaked, row.Staked);
    EXPECT_EQ(r.TotalReturned, row.Returned);
    EXPECT_EQ(r.BestMultiplier, row.Best);
    EXPECT_TRUE(r.Settlements.empty()) << "the demo history gives totals, no rows";
    EXPECT_EQ(r.Balance, "4321.5") << "the demo credits as the server wrote them";
}

// The rows separate two kinds of silence: round 0 and a demo game with another slug stop before
// any read, while the other empty results come after one. Why supplies the test names, which
// googletest requires to be unique within a suite, so a new row needs its own wording.
INSTANTIATE_TEST_SUITE_P(
    Table, BaccaratDemoSettlement,
    ::testing::Values(DemoRow{"the round's won, lost and void bets only, with the best multiplier", 41,
                              kHistory, "baccarat", "65.0000", "92.5000", "12.5000", true, false},
                      DemoRow{"bets without a round id never count", 42,
                              R"({"bets":[{"betId":4,"stake":"500","payout":"1000","status":"won"}]})",
                              "baccarat", "", "", "", true, false},
                      DemoRow{"round 0 rebuilds nothing and reads nothing", 0, kHistory, "baccarat", "", "",
                              "", false, false},
                      DemoRow{"no finished bet of the round gives no result", 41,
                              R"({"bets":[{"betId":5,"roundId":41,"stake":"10","status":"open"}]})",
                              "baccarat", "", "", "", true, false},
                      DemoRow{"a failed read is warned and gives no result", 41, std::nullopt, "baccarat", "",
                              "", "", true, true},
                      DemoRow{"demo play on another game reads nothing", 41, kHistory, "roulette_eu", "", "",
                              "", false, false}),
    TestNames::From(&DemoRow::Why));

// The totals come from history, but the cards, lock time and road come from what the client
// already holds. After round 41 is drawn, its record carries the lock time of epoch + 3000 and
// both cards. Opening round 42 clears those, so the same request then gives lock time 0 and no
// cards, yet still the new stake limit and the one road entry.
TEST(BaccaratDemoSettlementRecord, StartsFromTheDrawnRecordOfThatRoundOnly)
{
    DemoWorld world(kHistory);
    // Subscribes without listeners, ahead of the pushes; the test sees their effect only through
    // the fetched records.
    world.DemoClient->Subscribe(nullptr, nullptr, nullptr, nullptr, nullptr);
    world.Push("round.drawn", R"({"gameSlug":"baccarat","roundId":41,"at":")" + At(3000) +
                                  R"(","outcome":{"result":"player","player":["9s","Kd"],"playerTotal":9}})");
    const std::vector<BaccaratRound> drawn = world.Fetch(41);
    world.Push("round.open", R"({"gameSlug":"baccarat","roundId":42,"minStake":"20","maxStake":"900"})");
    const std::vector<BaccaratRound> afterOpen = world.Fetch(41);

    ASSERT_EQ(drawn.size(), 1U);
    EXPECT_EQ(drawn[0].LockAtUnixMs, kEpochUnixMs + 3000);
    EXPECT_EQ(drawn[0].PlayerCards, (std::vector<std::optional<std::string>>{"9s", "Kd"}));
    EXPECT_EQ(drawn[0].Road.size(), 1U);
    ASSERT_EQ(afterOpen.size(), 1U);
    EXPECT_EQ(afterOpen[0].LockAtUnixMs, 0) << "the open forgot the drawn round";
    EXPECT_TRUE(afterOpen[0].PlayerCards.empty());
    EXPECT_EQ(afterOpen[0].MaxStake, "900.0000");
    EXPECT_EQ(afterOpen[0].Road.size(), 1U);
}

// An exception from the caller's callback must not escape the loop. It ends in the same warning as
// a failed read, with the callback's own text at the end.
TEST(BaccaratDemoSettlementRecord, AFailingCallbackIsWarned)
{
    DemoWorld world(kHistory);
    world.DemoClient->FetchDemoSettlement(41, [](const BaccaratRound&) { throw std::runtime_error("boom"); });
    world.Loop.RunUntilIdle();
    EXPECT_TRUE(world.Log.Contains("baccarat: demo settlement read failed \u2014 boom"));
}

TEST(BaccaratDemoSettlementRecord, DisposalDuringTheReadGivesNoResult)
{
    DemoWorld world(kHistory);
    world.Router->Deferred = true;
    int heard = 0;
    world.DemoClient->FetchDemoSettlement(41, [&](const BaccaratRound&) { ++heard; });
    world.Loop.RunUntilIdle();
    // The order matters: the first loop run lets the read reach the router, disposal happens while
    // it is pending, and only then does the answer arrive. The single recorded limit proves that
    // the read did start, so the silence is due to disposal.
    world.DemoClient->Dispose();
    world.Router->Answer();
    world.Loop.RunUntilIdle();
    EXPECT_EQ(world.Router->Limits.size(), 1U);
    EXPECT_EQ(heard, 0);
}

} // namespace
} // namespace Casino::Games::Baccarat
