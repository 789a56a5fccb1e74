/*
 * Checks how a game's published multipliers are fetched, parsed, formatted and written into a bet
 * grid. A scripted reply goes through the price reader, which hands a map from label or outcome
 * key to multiplier text to a callback once the loop has run. The transport used for prices is
 * static, so PricesWorld installs its own and removes it again at the end. The later tests cover
 * the display format and the choice of the label that receives a price.
 */
#include "GameKit/Live/PublishedPrices.h"

#include "GameKit/Live/LiveTestSupport.h"
#include "Platform/Ui/Controls/Label.h"
#include "Platform/Ui/Tree/Element.h"
#include "TestNames.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace Casino::Games::Live {
namespace {

using Platform::Net::HttpResult;
using PriceMap = PublishedPrices::PriceMap;

// The kit's world with the price reads going through its scripted transport.
struct PricesWorld : Testing::KitWorld
{
    // The base is built first, so Transport already exists here.
    PricesWorld() { PublishedPrices::SetTransportForTests(Transport); }
    // Runs before the base's members are destroyed, and leaves no static reference to this world's
    // transport for the next test.
    ~PricesWorld() { PublishedPrices::SetTransportForTests(nullptr); }

    // Returns one entry for each time the callback ran, so comparing with a vector of one map also
    // proves that it ran exactly once. The callback refers to the local vector, which is why the
    // loop has to be idle before this returns.
    std::vector<PriceMap> FetchAll(bool outcomes = false)
    {
        std::vector<PriceMap> maps;
        auto onReady = [&maps](const PriceMap& map) { maps.push_back(map); };
        if (outcomes)
            PublishedPrices::FetchOutcomes(Api, "roulette", onReady);
        else
            PublishedPrices::Fetch(Api, "roulette", onReady);
        Loop.RunUntilIdle();
        return maps;
    }
};

struct ReplyRow
{
    // Also supplies the name of the generated test case, so it should differ from row to row.
    const char* Why;
    std::string Body;
    PriceMap Selections;
    PriceMap Outcomes;
};

class PriceReply : public ::testing::TestWithParam<ReplyRow>
{
};

TEST_P(PriceReply, GivesTheSelectionAndOutcomeMaps)
{
    const ReplyRow& row = GetParam();
    PricesWorld world;
    // The reply is queued twice because the selection read and the outcome read each send a
    // request of their own.
    world.Transport->ReplyJson(200, row.Body);
    world.Transport->ReplyJson(200, row.Body);
    EXPECT_EQ(world.FetchAll(false), std::vector<PriceMap>{row.Selections});
    EXPECT_EQ(world.FetchAll(true), std::vector<PriceMap>{row.Outcomes});
    EXPECT_FALSE(world.Log.Contains("price read failed")) << "a readable answer warns of nothing";
}

// Selections are keyed by label with maxMultiplier, outcomes by key with multiplier. In the first
// row the label "number" thus gives "36" in one map and its outcome "straight" gives "36" in the
// other, while the outcome with an empty key is dropped. Multipliers sent as JSON numbers become
// text, and text keeps its zeros, as in "2.0000". The bodies that are empty, unreadable or lack
// prices still deliver an empty map.
INSTANTIATE_TEST_SUITE_P(
    Table, PriceReply,
    ::testing::Values(
        ReplyRow{"a published document",
                 R"({"prices":{"published":true,"selections":[{"label":"red","maxMultiplier":"2.0000",)"
                 R"("outcomes":[{"key":"red","multiplier":"2.0000"}]},{"label":"number","maxMultiplier":36,)"
                 R"("outcomes":[{"key":"straight","multiplier":36},{"key":"","multiplier":"9"}]}]}})",
                 {{"red", "2.0000"}, {"number", "36"}},
                 {{"red", "2.0000"}, {"straight", "36"}}},
        ReplyRow{"not published, whatever the selections",
                 R"({"prices":{"published":false,"selections":[{"label":"red","maxMultiplier":"2",)"
                 R"("outcomes":[{"key":"red","multiplier":"2"}]}]}})",
                 {},
                 {}},
        ReplyRow{"published as the string true is not published",
                 R"({"prices":{"published":"true","selections":[{"label":"red","maxMultiplier":"2"}]}})",
                 {},
                 {}},
        ReplyRow{"published as the number 1 is published",
                 R"({"prices":{"published":1,"selections":[{"label":"red","maxMultiplier":"2"}]}})",
                 {{"red", "2"}},
                 {}},
        ReplyRow{
            "entries without label or price are skipped and a later duplicate wins",
            R"({"prices":{"published":true,"selections":[{"maxMultiplier":"3"},{"label":"odd","maxMultiplier":""},)"
            R"({"label":"even","maxMultiplier":"2"},{"label":"even","maxMultiplier":"2.1"}]}})",
            {{"even", "2.1"}},
            {}},
        ReplyRow{"no price document", R"({"gameSlug":"roulette"})", {}, {}},
        ReplyRow{"a null price document", R"({"prices":null})", {}, {}},
        ReplyRow{"an empty body", "", {}, {}}, ReplyRow{"an unreadable body", "{not json", {}, {}}),
    TestNames::From(&ReplyRow::Why));

TEST(PublishedPricesRequest, IsOneUnauthenticatedGetOnTheClientsSettings)
{
    PricesWorld world;
    // Signing in first gives the client a token it could send, so the single header checked below
    // shows that the price read leaves it out.
    world.SignIn(7);
    world.Transport->ReplyJson(200, R"({"prices":{"published":true,"selections":[]}})");
    (void)world.FetchAll();
    // Must hold before the first request is indexed.
    ASSERT_EQ(world.Transport->Count(), 1U);
    const Platform::Net::HttpRequest& request = world.Transport->Requests()[0];
    EXPECT_EQ(request.Method, "GET");
    EXPECT_EQ(request.Url, "https://api.test/games/roulette/prices");
    EXPECT_EQ(request.TimeoutSeconds, 20);
    ASSERT_EQ(request.Headers.size(), 1U) << "no bearer token, even when signed in";
    EXPECT_EQ(request.Headers[0].Name, "Accept");
    EXPECT_EQ(request.Headers[0].Value, "application/json");
}

// Covers both an error answer and a connection that never gave one. The callback still runs, so a
// caller waiting for prices is told that there are none.
TEST(PublishedPricesRequest, FailuresGiveAnEmptyMapAndOneWarning)
{
    const HttpResult failures[] = {HttpResult::Answered(404, R"({"error":"not_found"})"),
                                   HttpResult::ConnectionFailure("connection refused")};
    for (const HttpResult& failure : failures) {
        // A fresh world for each failure starts with an empty log, which keeps the expected count
        // at one.
        PricesWorld world;
        world.Transport->Reply(failure);
        // This is a list holding one empty map, not an empty list: the callback ran once and had
        // nothing to give.
        EXPECT_EQ(world.FetchAll(), std::vector<PriceMap>{PriceMap{}});
        EXPECT_EQ(world.Log.Count("roulette: price read failed \u2014 "), 1U) << failure.Status;
    }
}

// A missing client, slug or callback ends the call before any request. Unlike a failed read, this
// does not deliver an empty map, so a caller must not rely on the callback in that case.
TEST(PublishedPricesRequest, MissingPrerequisitesSendNothingAndCallNothing)
{
    PricesWorld world;
    int called = 0;
    auto onReady = [&called](const PriceMap&) { ++called; };
    PublishedPrices::Fetch(nullptr, "roulette", onReady);
    PublishedPrices::Fetch(world.Api, "", onReady);
    PublishedPrices::Fetch(world.Api, "roulette", nullptr);
    world.Loop.RunUntilIdle();
    EXPECT_EQ(world.Transport->Count(), 0U);
    EXPECT_EQ(called, 0);
}

TEST(PublishedPricesLabel, FormatsMultipliersForDisplay)
{
    struct Row
    {
        std::optional<std::string> In;
        std::optional<std::string> Out;
    };
    // Trailing zeros go, so "2.50" becomes "2.5x", and longer fractions round to two places, so
    // "1.955" becomes "1.96x". Surrounding spaces and grouping commas are dropped. Text that is
    // not a number is kept and still gets the suffix, while empty or absent input gives no label
    // at all.
    const Row rows[] = {
        {"2.0000", "2x"},         {"35", "35x"},   {"2.50", "2.5x"},   {"1.955", "1.96x"},
        {" 1,000.5 ", "1000.5x"}, {"n/a", "n/ax"}, {"", std::nullopt}, {std::nullopt, std::nullopt},
    };
    for (const Row& row : rows)
        EXPECT_EQ(PublishedPrices::Label(row.In), row.Out) << row.In.value_or("(none)");
}

// A bet grid: "chance-red" beside "bet-red", and "bet-black" whose price sits in its odds label.
std::shared_ptr<Platform::Ui::Element> Grid()
{
    auto root = std::make_shared<Platform::Ui::Element>();
    auto chanceRed = std::make_shared<Platform::Ui::Label>();
    chanceRed->SetName("chance-red");
    chanceRed->SetText("?");
    auto red = std::make_shared<Platform::Ui::Element>();
    red->SetName("bet-red");
    // This odds label competes with "chance-red" for the same price, so the test can tell which of
    // the two is preferred.
    auto redOdds = std::make_shared<Platform::Ui::Label>();
    redOdds->AddClass("roulette-odds");
    redOdds->SetText("?");
    red->Add(redOdds);
    auto black = std::make_shared<Platform::Ui::Element>();
    black->SetName("bet-black");
    // The title is added before the odds label and lacks the odds class, so taking simply the
    // first label in the cell would overwrite "Black".
    auto blackTitle = std::make_shared<Platform::Ui::Label>();
    blackTitle->SetText("Black");
    auto blackOdds = std::make_shared<Platform::Ui::Label>();
    blackOdds->AddClass("roulette-odds");
    blackOdds->SetText("?");
    black->Add(blackTitle);
    black->Add(blackOdds);
    // This cell has a title but no odds label, so a price for green has nowhere to go and the
    // title must not be used instead.
    auto green = std::make_shared<Platform::Ui::Element>();
    green->SetName("bet-green");
    auto greenTitle = std::make_shared<Platform::Ui::Label>();
    greenTitle->SetText("Green");
    green->Add(greenTitle);
    root->Add(chanceRed);
    root->Add(red);
    root->Add(black);
    root->Add(green);
    return root;
}

TEST(PublishedPricesCells, ApplyFillsEachPricedCellAndLeavesTheRest)
{
    PricesWorld world;
    auto root = Grid();
    EXPECT_EQ(PublishedPrices::CellLabel(root.get(), "red")->Name(), "chance-red")
        << "the chance label wins over the cell";
    EXPECT_EQ(PublishedPrices::CellLabel(root.get(), "black")->Text(), "?")
        << "the odds label, not the title";
    EXPECT_EQ(PublishedPrices::CellLabel(root.get(), "green"), nullptr) << "a cell without an odds label";
    EXPECT_EQ(PublishedPrices::CellLabel(root.get(), "blue"), nullptr);

    // Green is priced here on purpose: Apply has to pass over a price without a label and still
    // fill the other cells.
    world.Transport->ReplyJson(
        200, R"({"prices":{"published":true,"selections":[)"
             R"({"label":"red","maxMultiplier":"2.0000"},{"label":"black","maxMultiplier":"2.5"},)"
             R"({"label":"green","maxMultiplier":"36"}]}})");
    PublishedPrices::Apply(root.get(), world.Api, "roulette");
    // The labels change only when the reply is processed, so the loop must run before they are
    // read.
    world.Loop.RunUntilIdle();
    EXPECT_EQ(root->Q<Platform::Ui::Label>("chance-red")->Text(), "2x");
    // The odds label inside the red cell keeps its "?", because only the preferred label is
    // written.
    EXPECT_EQ(root->Q<Platform::Ui::Element>("bet-red")->Q<Platform::Ui::Label>("", "roulette-odds")->Text(),
              "?");
    EXPECT_EQ(
        root->Q<Platform::Ui::Element>("bet-black")->Q<Platform::Ui::Label>("", "roulette-odds")->Text(),
        "2.5x");
    // The single request counted afterwards is the one from the earlier Apply.
    EXPECT_NO_THROW(PublishedPrices::Apply(nullptr, world.Api, "roulette"));
    EXPECT_EQ(world.Transport->Count(), 1U) << "a null root sends nothing";
}

} // namespace
} // namespace Casino::Games::Live
