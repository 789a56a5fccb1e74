/*
 * Checks how the live lobby data turns a reply to /games into tiles and category chips, and what
 * it reports when a load fails, is refused or is cut short. Most tests take one path: put a canned
 * reply under its path in a LobbyWorld, make the data object, load it, then compare its lists
 * flattened to strings. A reply has to be in place before the load that reads it, and may be
 * swapped between two loads of the same object. The last tests cover construction, the shell's
 * hook and the labels made from kinds.
 */
#include "LobbyDataTestKit.h"
#include "Models/GameKinds.h"
#include "Platform/Core/ArgumentException.h"
#include "Shell/Lobby/LiveLobbyData.h"
#include "Shell/Lobby/LobbyDataSource.h"
#include "Shell/ShellHooks.h"
#include "TestNames.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace Casino::Shell {
namespace {

using LobbyTest::Catalogue;
using LobbyTest::LobbyWorld;
using Result = LobbyWorld::Result;

// Flattens the tiles in list order, so one string comparison checks their content, order and
// number at once. A locked game gets a fourth part, as in "old_slots|old_slots|instant|locked;".
std::string Tiles(const ILobbyData& data)
{
    std::string out;
    for (const GameSummary& game : data.Games())
        out += game.Slug + "|" + game.Title + "|" + game.CategoryId + (game.Locked ? "|locked" : "") + ";";
    return out;
}

// Does for chips what Tiles does for games: the kind "round" comes out as "round=Live;", in the
// order the rail would show it.
std::string Chips(const ILobbyData& data)
{
    std::string out;
    for (const CategorySummary& chip : data.Categories())
        out += chip.Id + "=" + chip.Label + ";";
    return out;
}

struct AdoptCase
{
    const char* Why;
    // Raw JSON text for each element of the games list. It need not be an object: one row passes 7
    // and null.
    std::vector<std::string> Entries;
    std::string Tiles;
    std::string Chips;
};

class CatalogueAdoption : public ::testing::TestWithParam<AdoptCase>
{
};

TEST_P(CatalogueAdoption, TurnsEntriesIntoTilesAndOneChipPerKind)
{
    const AdoptCase& c = GetParam();
    LobbyWorld world;
    world.Replies["/games"] = Result::Answered(200, Catalogue(c.Entries));
    auto data = world.MakeData();
    EXPECT_EQ(world.Load(*data), true);
    EXPECT_EQ(Tiles(*data), c.Tiles);
    EXPECT_EQ(Chips(*data), c.Chips);
    for (const GameSummary& game : data->Games()) {
        EXPECT_FALSE(game.Badge.has_value()) << "the screen derives badges";
        EXPECT_FALSE(game.Figure.has_value());
    }
}

// A kind passes unchanged into the tile's category and the chip's id; just the label is derived.
// In the third row five entries hold four kinds, as dice and mines share "instant", so with All
// there are five chips, and "fish-arena_x" keeps its spelling as an id while its label reads "Fish
// Arena X".
INSTANTIATE_TEST_SUITE_P(
    Table, CatalogueAdoption,
    ::testing::Values(
        AdoptCase{"an empty kind files the tile under all and adds no chip",
                  {R"({"slug":"mines","kind":"","displayName":"Mines"})"},
                  "mines|Mines|__all;",
                  "__all=All;"},
        AdoptCase{"two entries of one kind add one chip",
                  {R"({"slug":"crash","kind":"round","displayName":"Crash"})",
                   R"({"slug":"keno","kind":"round","displayName":"Keno"})"},
                  "crash|Crash|round;keno|Keno|round;",
                  "__all=All;round=Live;"},
        AdoptCase{
            "chips follow the order kinds first appear in, each labelled",
            {R"({"slug":"dice","kind":"instant","displayName":"Dice"})",
             R"({"slug":"ludo","kind":"seated","displayName":"Ludo"})",
             R"({"slug":"crash","kind":"round","displayName":"Crash"})",
             R"({"slug":"fish_shooting","kind":"fish-arena_x","displayName":"Fish"})",
             R"({"slug":"mines","kind":"instant","displayName":"Mines"})"},
            "dice|Dice|instant;ludo|Ludo|seated;crash|Crash|round;fish_shooting|Fish|fish-arena_x;mines|"
            "Mines|instant;",
            "__all=All;instant=Instant;seated=Seated;round=Live;fish-arena_x=Fish Arena X;"},
        AdoptCase{"no display name titles the tile by its slug; a disabled entry is locked",
                  {R"({"slug":"old_slots","kind":"instant","displayName":"","enabled":false})"},
                  "old_slots|old_slots|instant|locked;",
                  "__all=All;instant=Instant;"},
        AdoptCase{"entries without a slug and elements that are not objects are skipped",
                  {R"({"slug":"","kind":"round","displayName":"Nameless"})", "7", "null",
                   R"({"slug":"crash","kind":"round"})"},
                  "crash|crash|round;",
                  "__all=All;round=Live;"}),
    TestNames::From(&AdoptCase::Why));

TEST(CatalogueLoad, RemembersEveryKindForTheGameClients)
{
    LobbyWorld world;
    // The kinds are read back through a static call that does not go through this world, so the
    // slug is one no other test here loads. With a common slug, a kind left by an earlier test
    // could make this one pass.
    world.Replies["/games"] = Result::Answered(
        200, Catalogue({R"({"slug":"lobby_kind_probe","kind":"seated","displayName":"P"})"}));
    auto data = world.MakeData();
    ASSERT_EQ(world.Load(*data), true);
    EXPECT_EQ(Models::GameKinds::Of("lobby_kind_probe"), "seated");
}

TEST(CatalogueLoad, AFailedReadKeepsTheTilesAdoptedBeforeAndLogsTheCode)
{
    LobbyWorld world;
    world.Replies["/games"] = Result::Answered(200, Catalogue({R"({"slug":"crash","kind":"round"})"}));
    auto data = world.MakeData();
    ASSERT_EQ(world.Load(*data), true);
    // The second load runs on the same data object, so the lists compared below can only come from
    // the first. The log ends in the body's error code, "maintenance", and not in the status or
    // the message.
    world.Replies["/games"] = Result::Answered(503, R"({"error":"maintenance","message":"Back soon."})");
    EXPECT_EQ(world.Load(*data), false);
    EXPECT_EQ(Tiles(*data), "crash|crash|round;");
    EXPECT_EQ(Chips(*data), "__all=All;round=Live;");
    EXPECT_TRUE(world.Log.Contains("[lobby] could not read the catalogue: maintenance"));
}

TEST(CatalogueLoad, AnEmptyCatalogueLeavesOnlyTheAllChipAndReportsFailure)
{
    LobbyWorld world;
    // A well-formed answer that lists no games still counts as a failed load, but the All chip is
    // there all the same.
    world.Replies["/games"] = Result::Answered(200, R"({"games":[]})");
    auto data = world.MakeData();
    EXPECT_EQ(world.Load(*data), false);
    EXPECT_TRUE(data->Games().empty());
    EXPECT_EQ(Chips(*data), "__all=All;");
    EXPECT_TRUE(world.Log.Contains("[lobby] GET /games returned an empty catalogue."));
}

// Every row fails to load, and only the flag tells the failures apart. It is true when a 200 reply
// has a body that is not JSON or whose games are not a list, and false when the connection failed
// or the server sent a readable refusal. The lobby screen chooses its error text by this flag.
TEST(CatalogueLoad, ALoadSaysWhetherAnAnswerCameThatCouldNotBeRead)
{
    struct Row
    {
        const char* Why;
        Result Reply;
        bool Unreadable;
    } rows[] = {
        {"not JSON", Result::Answered(200, "<html>gateway</html>"), true},
        {"no list of games", Result::Answered(200, R"({"games":"spoiled"})"), true},
        {"no answer at all",
         Result::ConnectionFailure("Cannot connect to destination host: Connection refused"), false},
        {"a refusal the server explained",
         Result::Answered(503, R"({"error":"maintenance","message":"Soon."})"), false},
    };
    for (const Row& row : rows) {
        // A new world for each row, so neither a reply nor the flag carries over from the row
        // before.
        LobbyWorld world;
        world.Replies["/games"] = row.Reply;
        auto data = world.MakeData();
        EXPECT_EQ(world.Load(*data), false) << row.Why;
        EXPECT_EQ(data->LastAnswerUnreadable(), row.Unreadable) << row.Why;
    }
}

// No SignIn here, which makes the player a guest. The wait has to end with the load, since no
// balance reply will ever come to end it, and the request count shows that none was asked for.
TEST(CatalogueLoad, AGuestsLoadEndsTheBalanceWaitWithoutAskingForOne)
{
    LobbyWorld world;
    world.Replies["/games"] = Result::Answered(200, Catalogue({R"({"slug":"crash","kind":"round"})"}));
    auto data = world.MakeData();
    EXPECT_TRUE(data->BalanceInFlight()) << "a new data object waits for a balance";
    ASSERT_EQ(world.Load(*data), true);
    EXPECT_FALSE(data->BalanceInFlight());
    EXPECT_FALSE(data->Balance().has_value());
    EXPECT_EQ(world.Transport->CountFor("/wallet/balance"), 0u);
}

TEST(CatalogueLoad, APlayersLoadReadsTheBalanceBeforeReportingDone)
{
    LobbyWorld world;
    world.SignIn();
    world.Replies["/games"] = Result::Answered(200, Catalogue({R"({"slug":"crash","kind":"round"})"}));
    auto data = world.MakeData();
    std::vector<std::string> raised;
    auto hook =
        data->BalanceChanged().Subscribe([&](const std::string& balance) { raised.push_back(balance); });
    // The outer optional tells whether the done callback ran; the inner one is the balance at that
    // moment. Reading the balance after the loop has gone idle would not show which came first.
    std::optional<std::optional<std::string>> balanceAtDone;
    data->Load(world.host.get(), [&](bool) { balanceAtDone = data->Balance(); });
    world.Loop.RunUntilIdle();
    ASSERT_TRUE(balanceAtDone.has_value());
    EXPECT_EQ(*balanceAtDone, "250.5000");
    EXPECT_FALSE(data->BalanceInFlight());
    // One balance read raises the event exactly once.
    EXPECT_EQ(raised, std::vector<std::string>{"250.5000"});
}

// The catalogue alone decides the load's result, so it is true even though the balance request
// failed. The wait stays open, unlike a guest's, because a balance is still owed to a signed-in
// player.
TEST(CatalogueLoad, ABalanceFailureLeavesTheBalanceAndItsWaitAsTheyWere)
{
    LobbyWorld world;
    world.SignIn();
    world.Replies["/games"] = Result::Answered(200, Catalogue({R"({"slug":"crash","kind":"round"})"}));
    world.Replies["/wallet/balance"] = Result::Answered(500, R"({"error":"internal_error","message":"x"})");
    auto data = world.MakeData();
    EXPECT_EQ(world.Load(*data), true) << "the catalogue loaded";
    EXPECT_TRUE(data->BalanceInFlight());
    EXPECT_FALSE(data->Balance().has_value());
    EXPECT_TRUE(world.Log.Contains("[lobby] could not read the balance: internal_error"));
}

TEST(CatalogueLoad, NothingAnswersOnceTheDataIsDisposed)
{
    LobbyWorld world;
    // Holding the request keeps the load unfinished, so that disposal happens while an answer is
    // still due.
    world.Transport->HoldRequestsTo("/games");
    auto data = world.MakeData();
    bool called = false;
    data->Load(world.host.get(), [&](bool) { called = true; });
    world.Loop.RunUntilIdle();
    ASSERT_EQ(world.Transport->HeldCount(), 1u);
    data->Dispose();
    world.Loop.RunUntilIdle();
    EXPECT_TRUE(world.Transport->HeldAborted(0)) << "disposal cancels the request";
    // The object is destroyed and the loop run once more before the flag is read, so a callback
    // queued late would still be caught.
    data.reset();
    world.Loop.RunUntilIdle();
    EXPECT_FALSE(called);
}

// The message must contain the name of the missing argument, so a check that reports the wrong
// client fails here even though the exception type is right.
TEST(LobbyDataLife, RequiresBothClientsNamingTheMissingOne)
{
    LobbyWorld world;
    try {
        LiveLobbyData data(nullptr, world.Socket);
        FAIL() << "no api client";
    } catch (const Platform::ArgumentNullException& error) {
        EXPECT_NE(std::string(error.what()).find("api"), std::string::npos);
    }
    try {
        LiveLobbyData data(world.Api, nullptr);
        FAIL() << "no socket client";
    } catch (const Platform::ArgumentNullException& error) {
        EXPECT_NE(std::string(error.what()).find("socket"), std::string::npos);
    }
}

TEST(LobbyDataLife, TheShellsHookMakesOneLiveDataObjectPerCall)
{
    LobbyWorld world;
    ShellHooks hooks;
    // Install fills the CreateLobbyData hook, which is then called twice with the same clients:
    // the results must be separate objects, so no state is shared between them. A null client is
    // refused through the hook just as in the constructor.
    LobbyDataSource::Install(hooks);
    ASSERT_TRUE(hooks.CreateLobbyData);
    const std::shared_ptr<IShellLobbyData> first = hooks.CreateLobbyData(world.Api, world.Socket);
    const std::shared_ptr<IShellLobbyData> second = hooks.CreateLobbyData(world.Api, world.Socket);
    EXPECT_NE(dynamic_cast<LiveLobbyData*>(first.get()), nullptr);
    EXPECT_NE(first, second);
    EXPECT_TRUE(first->BalanceInFlight());
    EXPECT_THROW((void)hooks.CreateLobbyData(nullptr, world.Socket), Platform::ArgumentNullException);
}

struct LabelCase
{
    const char* Why;
    std::string Kind;
    std::string Label;
};

class KindLabels : public ::testing::TestWithParam<LabelCase>
{
};

TEST_P(KindLabels, NameTheChip)
{
    EXPECT_EQ(LiveLobbyData::LabelForKind(GetParam().Kind), GetParam().Label);
}

// Only the exact text "round" becomes "Live". Otherwise the first letter of each word is raised,
// an underscore or dash turns into a space, and the rest stays. So "a  b_" gives "A  B ": both
// inner spaces are kept and the final underscore leaves a space at the end.
INSTANTIATE_TEST_SUITE_P(
    Table, KindLabels,
    ::testing::Values(LabelCase{"round games are live", "round", "Live"},
                      LabelCase{"instant", "instant", "Instant"},
                      LabelCase{"the names compare exactly", "Round", "Round"},
                      LabelCase{"others in title case", "seated", "Seated"},
                      LabelCase{"underscores and dashes split words", "dragon_tiger-x", "Dragon Tiger X"},
                      LabelCase{"capitals and digits stay", "slots_volt77 GO", "Slots Volt77 GO"},
                      LabelCase{"spaces are kept as they are", "a  b_", "A  B "},
                      LabelCase{"empty stays empty", "", ""}),
    TestNames::From(&LabelCase::Why));

} // namespace
} // namespace Casino::Shell
