/*
 * Checks how the lobby turns the stake levels of the game catalogue into chips, terms and a join
 * button. A scripted transport supplies the catalogue, the view is opened on it, and frames are
 * run until the answer shows. After that, tests press buttons or raise events on the scripted
 * table client and read the texts back. Replies and session hooks have to be set before the view
 * is opened.
 */
#include "Games/Ludo/LudoTestWorld.h"
#include "Net/Rest/ApiClient.h"
#include "Net/Rest/FakeTransport.h"
#include "Net/Rest/RestTestSupport.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace Casino::Games::Ludo::Testing {
namespace {

class LudoLobbyTest : public LudoWorld
{
protected:
    // The catalogue answers with these levels of "ludo".
    void OpenWithLevels(const std::string& levels)
    {
        transport->ReplyJson(200, R"({"games":[{"slug":"ludo","levels":)" + levels + "}]}");
        context.Api = std::make_shared<Net::ApiClient>(
            Net::Testing::TestConfig(), std::make_shared<Net::Testing::MemoryTokenStorage>(), transport);
        Open();
        // The catalogue arrives some frames after opening, so this runs until a chip or a note
        // shows, for 20 frames at most. Running out is not reported here; the checks in the tests
        // catch it.
        for (int i = 0; i < 20 && Find("levels")->Q<Platform::Ui::Button>() == nullptr &&
                        Find("levels")->Q<Platform::Ui::Label>({}, "ludo__level-note") == nullptr;
             ++i)
            Frame();
    }
    [[nodiscard]] std::vector<Platform::Ui::Button*> Chips() const
    {
        return Find("levels")->Query<Platform::Ui::Button>({}, "ludo__level");
    }

    std::shared_ptr<Net::Testing::FakeTransport> transport = std::make_shared<Net::Testing::FakeTransport>();
};

TEST_F(LudoLobbyTest, LevelsBecomeChipsAndTheFirstOpenOneIsChosen)
{
    OpenWithLevels(R"([{"level":"micro","buyIn":"1","currency":"USD","seats":4,"minSeats":2,"rakeBps":200,
        "enabled":false},{"level":"bronze","buyIn":"10","currency":"USD","seats":4,"minSeats":2,"rakeBps":250}])");
    // An ASSERT that fails inside a helper leaves only the helper, so the test has to ask for it
    // before it goes on.
    ASSERT_FALSE(HasFatalFailure());
    const auto chips = Chips();
    ASSERT_EQ(chips.size(), 2U);
    EXPECT_FALSE(chips[0]->EnabledSelf());
    // The first level is closed by "enabled":false, so the choice falls on the second, which has
    // no such key and counts as open. It is also the last chip. Its 250 basis points read as 2.5%.
    EXPECT_TRUE(chips[1]->HasClass("is-selected"));
    EXPECT_TRUE(chips[1]->HasClass("is-last"));
    EXPECT_EQ(Text("lobby-rake"), "house 2.5% of the pot");
    EXPECT_EQ(Text("lobby-note"),
              "Deals from 2 seats  \u00b7  stake is taken at the deal, not when you sit down.");
    ASSERT_TRUE(Enabled("join"));

    Press("join");
    EXPECT_EQ(client->Joins, std::vector<std::string>{"bronze"});
    EXPECT_EQ(Text("join-label"), "FINDING A SEAT");
    EXPECT_FALSE(Enabled("join"));
    // A failed join has to give the button back, or the player could not try again.
    client->Failure.Raise(LudoFailure{"insufficient_funds", "", "seat.join"});
    EXPECT_EQ(Text("join-label"), "FIND A TABLE");
    EXPECT_TRUE(Enabled("join"));

    // The event is raised on the chip itself. A closed level can still be chosen to show its
    // terms, 200 basis points as 2%, but it keeps the join button off.
    chips[0]->Clicked.Raise();
    EXPECT_EQ(Text("lobby-rake"), "house 2% of the pot");
    EXPECT_EQ(Text("lobby-note"), "This table is closed right now. Pick another stake.");
    EXPECT_FALSE(Enabled("join"));
}

TEST_F(LudoLobbyTest, ALiveTablesTermsReplaceItsLevelsOwn)
{
    OpenWithLevels(
        R"([{"level":"bronze","buyIn":"10","currency":"USD","seats":4,"minSeats":2,"rakeBps":1000}])");
    ASSERT_FALSE(HasFatalFailure());
    const std::string before = Text("level-buyin-bronze");
    LudoTableUpdate update;
    update.Table = Table(Models::TableState::Waiting);
    // Both terms differ from the level's own, 12.5 against 10 and 250 basis points against 1000,
    // so the texts can change only if the live table is used.
    update.Table.BuyIn = Amount("12.5");
    update.Table.RakeBps = 250;
    client->Table.Raise(update);
    EXPECT_NE(Text("level-buyin-bronze"), before);
    EXPECT_NE(Text("level-buyin-bronze").find("12.50"), std::string::npos) << Text("level-buyin-bronze");
    EXPECT_EQ(Text("lobby-rake"), "house 2.5% of the pot");
}

TEST_F(LudoLobbyTest, NoLevelsMeansNoTablesAndNoJoin)
{
    // An empty list is a good answer, and its note differs from the one for a catalogue that
    // failed to load.
    OpenWithLevels("[]");
    ASSERT_FALSE(HasFatalFailure());
    auto* note = Find("levels")->Q<Platform::Ui::Label>({}, "ludo__level-note");
    ASSERT_NE(note, nullptr);
    EXPECT_EQ(note->Text(), "No tables are open right now.");
    EXPECT_FALSE(Enabled("join"));
}

TEST_F(LudoLobbyTest, AGuestsJoinAsksForSignInAndLeavesTheButtonAlone)
{
    int asked = 0;
    context.HasSession = [] { return false; };
    context.DemandSession = [&asked] {
        ++asked;
        // The player declines to sign in, so no join may be sent and the button must not be left
        // in its loading state.
        return false;
    };
    OpenWithLevels(
        R"([{"level":"bronze","buyIn":"10","currency":"USD","seats":4,"minSeats":2,"rakeBps":250}])");
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_EQ(Text("join-label"), "SIGN IN TO PLAY");
    Press("join");
    EXPECT_EQ(asked, 1);
    EXPECT_TRUE(client->Joins.empty());
    EXPECT_EQ(Text("join-label"), "SIGN IN TO PLAY");
    EXPECT_FALSE(Has("join", "is-loading"));
}

TEST_F(LudoLobbyTest, AnUnreadableCatalogueSaysTheLevelsAreUnavailable)
{
    transport->ReplyJson(500, R"({"error":{"code":"internal","message":"down"}})");
    context.Api = std::make_shared<Net::ApiClient>(
        Net::Testing::TestConfig(), std::make_shared<Net::Testing::MemoryTokenStorage>(), transport);
    Open();
    ASSERT_FALSE(HasFatalFailure());
    Platform::Ui::Label* note = nullptr;
    for (int i = 0; i < 20 && note == nullptr; ++i) {
        Frame();
        note = Find("levels")->Q<Platform::Ui::Label>({}, "ludo__level-note");
        // A note with some other text may show before the failure arrives, so it is dropped and
        // the wait goes on until the expected text appears.
        if (note != nullptr && note->Text() != "Stake levels are unavailable right now.") note = nullptr;
    }
    ASSERT_NE(note, nullptr);
    EXPECT_FALSE(Enabled("join"));
}

} // namespace
} // namespace Casino::Games::Ludo::Testing
