// The bet history data over a scripted catalogue and per-game pages: the merge under the paging
// watermark, which game pages next, the filters and totals, failures, and what one account's
// reads may never leave behind for the next.
#include "Bets/LiveBetsData.h"

#include "BetsTestSupport.h"
#include "Net/Rest/RestTestSupport.h"
#include "Platform/Core/ArgumentException.h"
#include "Platform/Core/Log.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Casino::Bets {
namespace {

using Testing::BetsServer;
using Testing::ServedBet;

class BetsData : public ::testing::Test
{
protected:
    BetsData()
    {
        api = std::make_shared<Net::ApiClient>(Net::Testing::TestConfig(), world.Storage, server);
        SignIn(7);
        data = LiveBetsData::Create(api);
    }

    // BetsServer reads the player from the number at the end of the access token, so this format
    // has to match the one it parses.
    void SignIn(int32_t user)
    {
        world.SignIn(*api, "access-" + std::to_string(user), "refresh-" + std::to_string(user), user);
    }

    // Runs a call to its end; none when it never called back.
    std::optional<bool> Load()
    {
        // An empty outcome means the callback did not run, which differs from a reported false.
        // The callback writes to this local, so it must not run after Load returns; tests that
        // hold reads call data->Load with an outcome of their own.
        std::optional<bool> outcome;
        data->Load([&outcome](bool ok) { outcome = ok; });
        world.Loop.RunUntilIdle();
        return outcome;
    }
    std::optional<bool> More()
    {
        std::optional<bool> outcome;
        data->LoadMore([&outcome](bool ok) { outcome = ok; });
        world.Loop.RunUntilIdle();
        return outcome;
    }
    [[nodiscard]] std::vector<int64_t> Ids() const
    {
        std::vector<int64_t> ids;
        for (const auto& row : data->Rows())
            ids.push_back(row.Entry.BetId);
        return ids;
    }
    // First pages are asked for without a cursor, so this counts just the reads that page further.
    [[nodiscard]] std::size_t PagingReads() const { return server->CountFor("before="); }

    Net::Testing::RestWorld world;
    std::shared_ptr<BetsServer> server = std::make_shared<BetsServer>();
    std::shared_ptr<Net::ApiClient> api;
    std::shared_ptr<LiveBetsData> data;
};

// First pages ending at 900 (more to come), 400 (more to come) and 700 (complete).
class BetsDataWatermark : public BetsData
{
protected:
    BetsDataWatermark()
    {
        server->AddGame("alpha", "Alpha");
        server->AddGame("beta", "Beta");
        server->AddGame("gamma", "Gamma");
        // Each upper range is exactly one page of 15. Alpha and beta have a little more below it,
        // so their first pages end with cursors 900 and 400; gamma's history is used up at 700 and
        // has none.
        server->AddRange(7, "alpha", 1040, 900, 10);
        server->AddRange(7, "alpha", 850, 800, 50);
        server->AddRange(7, "beta", 540, 400, 10);
        server->AddRange(7, "beta", 300, 300, 1);
        server->AddRange(7, "gamma", 840, 700, 10);
    }
};

// The mark is the greater of 900 and 400; gamma is complete and does not count. Rows below 900
// wait because alpha may still have some there: showing gamma's 840 now would let alpha's 850
// appear above it later.
TEST_F(BetsDataWatermark, TheMergedListStopsAtTheGreatestOldestIdOfTheGamesStillPaging)
{
    EXPECT_EQ(Load(), true);
    // Every first page was asked for before any paging read.
    EXPECT_EQ(server->CountFor("/history?limit=15"), 3u);
    const auto ids = Ids();
    ASSERT_EQ(ids.size(), 15u) << "only alpha's first page lies at or above 900";
    EXPECT_EQ(ids.front(), 1040);
    EXPECT_EQ(ids.back(), 900);
    EXPECT_TRUE(std::is_sorted(ids.rbegin(), ids.rend()));
    EXPECT_TRUE(data->MoreAvailable());
}

// The first request reads alpha's 850 and 800 and frees the waiting rows of beta and gamma, 32 new
// rows for a single read. The second brings just beta's 300 and still succeeds, as no game has a
// cursor any more.
TEST_F(BetsDataWatermark, PagingReadsTheGameWithTheGreatestOldestIdAndLowersTheWatermark)
{
    ASSERT_EQ(Load(), true);
    EXPECT_EQ(More(), true);
    ASSERT_EQ(PagingReads(), 1u) << "reaching 15 more rows ends the request";
    EXPECT_EQ(server->Asked().back(), "/games/alpha/history?limit=15&before=900");
    // Alpha is complete now, so beta's 400 is the mark: alpha 17, gamma 15, beta 15.
    const auto ids = Ids();
    EXPECT_EQ(ids.size(), 47u);
    EXPECT_EQ(ids.back(), 400);
    EXPECT_TRUE(std::is_sorted(ids.rbegin(), ids.rend()));
    EXPECT_EQ(More(), true);
    EXPECT_EQ(server->Asked().back(), "/games/beta/history?limit=15&before=400");
    EXPECT_EQ(Ids().back(), 300);
    EXPECT_FALSE(data->MoreAvailable());
}

// Both first pages end at 500, because the server cuts each to one bet. Asked()[0] is the
// catalogue and [1] and [2] are the first pages, so [3] is the first paging read.
TEST_F(BetsData, EqualOldestIdsPageTheGameEarlierInTheCatalogueFirst)
{
    server->AddGame("first", "First");
    server->AddGame("second", "Second");
    server->pageSize = 1;
    server->AddRange(7, "second", 500, 499, 1);
    server->AddRange(7, "first", 500, 499, 1);
    ASSERT_EQ(Load(), true);
    data->LoadMore([](bool) {});
    world.Loop.RunUntilIdle();
    ASSERT_GE(PagingReads(), 1u);
    EXPECT_EQ(server->Asked()[3], "/games/first/history?limit=15&before=500");
}

// Hollow has no oldest id to compare, yet it is read before full with its 930, since nothing shows
// where its bets lie. It puts no limit on the list in the meantime, so full's 15 rows show at
// once.
TEST_F(BetsData, AGameWhosePageHadNoBetsButACursorIsPagedFirst)
{
    server->AddGame("full", "Full");
    server->AddGame("hollow", "Hollow");
    server->AddRange(7, "full", 1000, 900, 5);
    server->Script("hollow", 0, R"({"gameSlug":"hollow","bets":[],"nextBefore":77})");
    server->Script("hollow", 77, R"({"gameSlug":"hollow","bets":[]})");
    ASSERT_EQ(Load(), true);
    EXPECT_EQ(Ids().size(), 15u) << "a history with no entries sets no watermark";
    ASSERT_EQ(More(), true);
    EXPECT_EQ(server->Asked()[3], "/games/hollow/history?limit=15&before=77");
}

// The script sends 5 before 9, an order that the list of all games would not keep. Paging for the
// selected game adds 2 at the end and leaves beta's cursor alone.
TEST_F(BetsData, ASelectedGameListsItsBetsAsReceivedAndPagesOnlyThatGame)
{
    server->AddGame("alpha", "Alpha");
    server->AddGame("beta", "Beta");
    server->Script("alpha", 0,
                   R"({"bets":[{"betId":5,"status":"won"},{"betId":9,"status":"lost"}],"nextBefore":5})");
    server->Script("alpha", 5, R"({"bets":[{"betId":2,"status":"lost"}]})");
    server->AddRange(7, "beta", 100, 60, 1);
    ASSERT_EQ(Load(), true);
    data->Select("alpha");
    EXPECT_EQ(Ids(), (std::vector<int64_t>{5, 9})) << "no sorting and no watermark for one game";
    ASSERT_EQ(More(), true);
    EXPECT_EQ(PagingReads(), 1u);
    EXPECT_EQ(server->Asked().back(), "/games/alpha/history?limit=15&before=5");
    EXPECT_EQ(Ids(), (std::vector<int64_t>{5, 9, 2}));
    EXPECT_FALSE(data->MoreAvailable()) << "beta still has pages, but beta is not selected";
    data->Select(std::string_view{});
    EXPECT_TRUE(data->MoreAvailable());
    EXPECT_EQ(Ids().front(), 100) << "an empty slug lists every game, sorted";
    // An unknown slug is taken as it is and matches nothing; it does not fall back to the full
    // list.
    data->Select("nope");
    EXPECT_TRUE(Ids().empty());
    EXPECT_FALSE(data->MoreAvailable());
}

// One bet per page makes the read budget run out first: six reads add 19 down to 14, which makes
// seven rows with the 20 from the load.
TEST_F(BetsData, PagingStopsAfterSixReadsOrOnceNoGameHasACursor)
{
    server->AddGame("drip", "Drip");
    server->pageSize = 1;
    server->AddRange(7, "drip", 20, 1, 1);
    ASSERT_EQ(Load(), true);
    ASSERT_EQ(Ids().size(), 1u);
    EXPECT_EQ(More(), true);
    EXPECT_EQ(PagingReads(), 6u);
    EXPECT_EQ(Ids().size(), 7u) << "fewer than 15 new rows, but the read budget is spent";

    // Whole pages again: 20..6 first, then 5..1 ends the game before the budget or the target.
    server->pageSize.reset();
    ASSERT_EQ(Load(), true);
    const std::size_t before = PagingReads();
    EXPECT_EQ(More(), true);
    EXPECT_EQ(PagingReads() - before, 1u);
    EXPECT_EQ(Ids().size(), 20u);
    EXPECT_FALSE(data->MoreAvailable());
    EXPECT_EQ(More(), true);
    EXPECT_EQ(PagingReads() - before, 1u) << "nothing left to page";
}

// One failing game does not fail the load. Beta keeps its place in Histories, marked Failed and
// without a cursor, so there is nothing to page; it gets no filter, as a game without bets gets
// none.
TEST_F(BetsData, AGameWhoseFirstPageFailedIsNamedAndHasNoCursorNorFilter)
{
    Platform::LogCapture log;
    server->AddGame("alpha", "Alpha");
    server->AddGame("beta", "Beta");
    server->AddRange(7, "alpha", 30, 1, 1);
    server->AddRange(7, "beta", 40, 10, 1);
    server->failing = {"beta"};
    EXPECT_EQ(Load(), true);
    EXPECT_EQ(data->Unavailable(), (std::vector<std::string>{"Beta"}));
    EXPECT_TRUE(data->Histories()[1].Failed);
    EXPECT_FALSE(data->Histories()[1].HasMore());
    ASSERT_EQ(data->Filters().size(), 2u);
    EXPECT_EQ(data->Filters()[0], (BetsFilter{std::nullopt, "All games"}));
    EXPECT_EQ(data->Filters()[1], (BetsFilter{"alpha", "Alpha"}));
    EXPECT_TRUE(log.Contains("[bets] history unavailable for beta: game_unavailable"));
}

TEST_F(BetsData, AnEmptyCatalogueFailsAndACatalogueFailureKeepsTheEarlierHistories)
{
    {
        Platform::LogCapture log;
        // The server lists no games yet, and a catalogue answered with 200 but nothing in it still
        // counts as a failure.
        EXPECT_EQ(Load(), false);
        EXPECT_TRUE(log.Contains("[bets] GET /games returned an empty catalogue."));
        EXPECT_FALSE(data->IsLoading());
    }
    server->AddGame("alpha", "Alpha");
    server->AddRange(7, "alpha", 12, 1, 1);
    ASSERT_EQ(Load(), true);
    server->catalogueStatus = 500;
    Platform::LogCapture log;
    EXPECT_EQ(Load(), false);
    EXPECT_TRUE(log.Contains("[bets] could not read the catalogue: internal_error"));
    EXPECT_EQ(data->Histories().size(), 1u);
    EXPECT_EQ(Ids().size(), 12u);
    EXPECT_EQ(More(), true) << "a failed load leaves the flag clear";
}

// Staked is 10 + 5 + 2.25 = 17.25 and leaves out the void 100; returned is 25.5 + 0, with nothing
// from the open bet. Totals are texts with four decimals and follow the selected game.
TEST_F(BetsData, TotalsCoverTheListedRowsAndLeaveVoidBetsOut)
{
    server->AddGame("alpha", "Alpha");
    server->AddGame("beta", "Beta");
    server->AddBets(7, "alpha",
                    {ServedBet::Of(4).Is("won").Staked("10").Paid("25.5"),
                     ServedBet::Of(3).Is("open").Staked("5").Paid(""),
                     ServedBet::Of(2).Is("void").Staked("100").Paid("100")});
    server->AddBets(7, "beta", {ServedBet::Of(1).Is("lost").Staked("2.25").Paid("0")});
    EXPECT_EQ(data->StakedTotal(), "0.0000");
    ASSERT_EQ(Load(), true);
    EXPECT_EQ(Ids().size(), 4u) << "a void bet is still listed";
    EXPECT_EQ(data->StakedTotal(), "17.2500");
    EXPECT_EQ(data->ReturnedTotal(), "25.5000");
    data->Select("beta");
    EXPECT_EQ(data->StakedTotal(), "2.2500");
    EXPECT_EQ(data->ReturnedTotal(), "0.0000");
}

TEST_F(BetsData, ACallWhileBusyIsRefusedAsThePartsSay)
{
    server->AddGame("alpha", "Alpha");
    server->AddRange(7, "alpha", 40, 1, 1);
    server->holdHistory = true;
    int loads = 0;
    data->Load([&loads](bool) { ++loads; });
    world.Loop.RunUntilIdle();
    ASSERT_TRUE(data->IsLoading());
    std::optional<bool> second;
    data->Load([&second](bool ok) { second = ok; });
    std::optional<bool> paging;
    data->LoadMore([&paging](bool ok) { paging = ok; });
    world.Loop.RunUntilIdle();
    // This asks whether the optional is empty, so a reported false would fail the check just as a
    // true would.
    EXPECT_FALSE(second) << "a load while loading is not answered";
    EXPECT_EQ(paging, true) << "paging while loading is answered at once";
    server->ReleaseAll();
    world.Loop.RunUntilIdle();
    EXPECT_EQ(loads, 1);
    EXPECT_FALSE(data->IsLoading());
}

// The first page ends at 26. The failed read neither drops nor moves that cursor, so the next
// request asks for before=26 again and gets 25 to 11.
TEST_F(BetsData, AFailedPageKeepsItsCursorSoTheNextRequestReadsItAgain)
{
    Platform::LogCapture log;
    server->AddGame("alpha", "Alpha");
    server->AddRange(7, "alpha", 40, 1, 1);
    ASSERT_EQ(Load(), true);
    server->failing = {"alpha"};
    EXPECT_EQ(More(), false);
    EXPECT_TRUE(log.Contains("[bets] could not page: game_unavailable"));
    EXPECT_EQ(Ids().size(), 15u);
    server->failing.clear();
    EXPECT_EQ(More(), true);
    EXPECT_EQ(server->Asked().back(), "/games/alpha/history?limit=15&before=26");
    EXPECT_EQ(Ids().size(), 30u);
}

// The read is held but not deaf, so a cancelled token ends it and the late result from ReleaseAll
// is then ignored.
TEST_F(BetsData, DisposingEndsTheReadsUnderWayWithoutCallingBack)
{
    server->AddGame("alpha", "Alpha");
    server->AddRange(7, "alpha", 40, 1, 1);
    server->holdHistory = true;
    std::optional<bool> outcome;
    data->Load([&outcome](bool ok) { outcome = ok; });
    world.Loop.RunUntilIdle();
    ASSERT_EQ(server->HeldCount(), 1u);
    data->Dispose();
    server->ReleaseAll();
    world.Loop.RunUntilIdle();
    EXPECT_FALSE(outcome);
    EXPECT_TRUE(data->Rows().empty());
}

// Two accounts on one device, one after the other.
class BetsDataAccounts : public BetsData
{
protected:
    // The id ranges do not overlap: player 8's bets are at or below 8 and player 7's lowest is 35,
    // so one stray row gives itself away. Player 7's 21 alpha bets leave a second page to ask for.
    BetsDataAccounts()
    {
        server->AddGame("alpha", "Alpha");
        server->AddGame("beta", "Beta");
        server->AddRange(7, "alpha", 70, 50, 1);
        server->AddRange(7, "beta", 40, 35, 1);
        server->AddRange(8, "beta", 8, 1, 1);
    }
    // The count matters as much as the ids, because all_of is true for an empty list.
    [[nodiscard]] bool OnlyBetaAndBelow(std::size_t count) const
    {
        const auto ids = Ids();
        return ids.size() == count && std::all_of(ids.begin(), ids.end(), [](int64_t id) { return id <= 8; });
    }
};

// The checks come right after SignIn, before any new load, so the wipe has to come from the
// account change itself. A kept filter would leave player 8 with an empty list, having no alpha
// bets.
TEST_F(BetsDataAccounts, SigningInAsSomeoneElseWipesEverythingOfTheFirstAccount)
{
    ASSERT_EQ(Load(), true);
    data->Select("alpha");
    ASSERT_FALSE(data->Rows().empty());
    SignIn(8);
    EXPECT_TRUE(data->Rows().empty());
    EXPECT_TRUE(data->Filters().empty());
    EXPECT_TRUE(data->Histories().empty());
    EXPECT_FALSE(data->SelectedSlug()) << "the filter was the first account's choice";
    EXPECT_EQ(data->StakedTotal(), "0.0000");
    ASSERT_EQ(Load(), true);
    EXPECT_TRUE(OnlyBetaAndBelow(8u));
}

TEST_F(BetsDataAccounts, AnAnswerAskedForTheFirstAccountIsDroppedWhenItLandsForTheNext)
{
    // The answers are already on the wire: cancelling does not stop them landing.
    server->holdHistory = true;
    server->deaf = true;
    std::optional<bool> first;
    data->Load([&first](bool ok) { first = ok; });
    world.Loop.RunUntilIdle();
    ASSERT_EQ(server->HeldCount(), 2u);
    SignIn(8);
    std::optional<bool> second;
    data->Load([&second](bool ok) { second = ok; });
    world.Loop.RunUntilIdle();
    // Four held reads show that the first account's unfinished load does not block the second
    // account's, unlike a second load for the same account.
    ASSERT_EQ(server->HeldCount(), 4u);
    // Every held read lands: the first account's two, then the second's.
    server->ReleaseAll();
    world.Loop.RunUntilIdle();
    EXPECT_FALSE(first) << "the first account's load never reports";
    EXPECT_EQ(second, true);
    EXPECT_TRUE(OnlyBetaAndBelow(8u));
    ASSERT_EQ(data->Filters().size(), 2u);
    EXPECT_EQ(data->Filters()[1].Slug, "beta");
}

TEST_F(BetsDataAccounts, APageAskedBeforeSignOutNeverFillsTheGuestsList)
{
    ASSERT_EQ(Load(), true);
    server->holdHistory = true;
    server->deaf = true;
    std::optional<bool> paging;
    data->LoadMore([&paging](bool ok) { paging = ok; });
    world.Loop.RunUntilIdle();
    ASSERT_EQ(server->HeldCount(), 1u);
    // Clearing the tokens is the sign-out. The held page was worked out for player 7 when it was
    // asked, so it still carries that player's bets when it lands.
    api->Tokens()->Clear();
    server->ReleaseAll();
    world.Loop.RunUntilIdle();
    EXPECT_FALSE(paging);
    EXPECT_TRUE(data->Rows().empty());
    EXPECT_FALSE(data->IsLoading());
}

TEST_F(BetsDataAccounts, ARefreshOfTheSameAccountKeepsTheBets)
{
    ASSERT_EQ(Load(), true);
    const auto ids = Ids();
    // The user id is the same and just the refresh token differs, so this does not count as a
    // change of account.
    world.SignIn(*api, "access-7", "refresh-7b", 7);
    EXPECT_EQ(Ids(), ids);
}

TEST(BetsDataSourceCreate, WithoutAClientItNamesTheArgument)
{
    try {
        (void)LiveBetsData::Create(nullptr);
        // Reached when Create returns normally; another type of exception is not caught here and
        // fails the test too.
        FAIL() << "no exception";
    } catch (const Platform::ArgumentNullException& error) {
        EXPECT_EQ(error.ParamName(), "api");
    }
}

} // namespace
} // namespace Casino::Bets
