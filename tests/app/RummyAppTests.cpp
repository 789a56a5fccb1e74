// The Rummy table as a player sees it, against committed references at the window's size and at
// 720x1280: the lobby of stake levels over the empty felt, the waiting panel while the table
// fills, and a hand dealt from a pinned deck, drawn to a standing show with the declare armed.
#include "App/AppRoot.h"
#include "Games/Rummy/RummyScreen.h"
#include "Json/JsonValue.h"
#include "Net/Realtime/SocketClient.h"
#include "Platform/Ui/Controls/Button.h"
#include "Platform/Ui/Controls/Label.h"
#include "TestNames.h"
#include "app/support/AppFixture.h"
#include "app/support/GameTableApp.h"
#include "app/support/TableCapture.h"

#include <gtest/gtest.h>

#include <string>

namespace Casino::Games::Rummy {
namespace {

using AppLevel::AppFixture;

class RummyCapture : public AppLevel::TableCapture
{
protected:
    RummyCapture() : TableCapture("rummy") {}

    // The table's bots wait holdMs before they sit down.
    [[nodiscard]] AppLevel::AppFixtureOptions Seated(const char* holdMs) const
    {
        AppLevel::AppFixtureOptions options = Options();
        options.ServerOptions.insert(options.ServerOptions.end(), {"--table-hold-ms", holdMs});
        return options;
    }
    // Boots signed in, opens the layer and waits for the lobby's levels and for the link that
    // carries the seats.
    static bool OpenTable(AppLevel::GameTableApp<RummyScreen>& table)
    {
        AppFixture& app = table.app;
        if (!AppLevel::BootToShell(app)) return false;
        if (!table.Reopen()) return false;
        return app.WaitFor([&] {
            const auto& socket = app.Application().World().FindObjectsOfType<RummyScreen>().empty()
                                     ? nullptr
                                     : App::AppRoot::Current()->Socket();
            return socket && socket->IsNamespaceConnected(Net::SocketClient::SeatsNamespace) &&
                   app.TextOf("join-value") != "";
        }) && app.WaitOutConnectionPill();
    }
    // Deals the pinned show, draws, picks the king and arms the declare with its first tap.
    static void ArmTheShow(AppLevel::GameTableApp<RummyScreen>& table)
    {
        AppFixture& app = table.app;
        (void)app.Control("seats",
                          Net::JsonValue::Parse(R"({"slug":"rummy","deck":"show_in_one","turnMs":600000})"));
        ASSERT_TRUE(OpenTable(table));
        ASSERT_TRUE(app.Click("join"));
        ASSERT_TRUE(app.WaitFor([&] { return table.Screen()->MyTurn(RummyPhase::Draw); }));
        ASSERT_TRUE(app.Click("act-closed"));
        ASSERT_TRUE(app.WaitFor([&] { return table.Screen()->MyTurn(RummyPhase::Discard); }));
        ASSERT_TRUE(app.WaitOutConnectionPill());
        app.AdvanceMs(1500);
        // The king of clubs is the one card that melds nowhere.
        Platform::Ui::Element* king = nullptr;
        for (auto* tap : app.Find("hand")->Query<Platform::Ui::Button>({}, "rummy__card-tap"))
            if (auto* rank = tap->Q<Platform::Ui::Label>({}, "rcard__rank");
                rank != nullptr && rank->Text() == "K")
                king = tap;
        ASSERT_NE(king, nullptr);
        ASSERT_TRUE(app.Click(*king));
        ASSERT_TRUE(app.Click("act-declare"));
        ASSERT_TRUE(table.Screen()->DeclareArmed());
    }
};

TEST_P(RummyCapture, TheLobbyAndTheWaitingPanel)
{
    AppLevel::GameTableApp<RummyScreen> table(Seated("600000"));
    if (table.app.Unavailable()) GTEST_SKIP() << *table.app.Unavailable();
    AppFixture& app = table.app;
    ASSERT_TRUE(OpenTable(table));
    app.AdvanceMs(600);
    // The link's cycle after the sign-in can still be saying "Back online" here.
    ASSERT_TRUE(app.WaitOutConnectionPill());
    Check(app, "lobby");

    ASSERT_TRUE(app.Click("join"));
    ASSERT_TRUE(app.WaitFor([&] { return app.HasClass("waiting", "is-shown"); }));
    ASSERT_TRUE(app.WaitOutConnectionPill());
    app.AdvanceMs(600);
    CheckTurning(app, "waiting");
    table.Close();
}

TEST_P(RummyCapture, AHandInItsMeldsWithTheDeclareArmed)
{
    AppLevel::GameTableApp<RummyScreen> table(Seated("200"));
    if (table.app.Unavailable()) GTEST_SKIP() << *table.app.Unavailable();
    AppFixture& app = table.app;
    ArmTheShow(table);
    ASSERT_FALSE(HasFatalFailure());
    app.AdvanceMs(600);
    CheckTurning(app, "hand");
    table.Close();
}

TEST_P(RummyCapture, TheRevealAndTheWinWithItsCelebration)
{
    AppLevel::GameTableApp<RummyScreen> table(Seated("200"));
    if (table.app.Unavailable()) GTEST_SKIP() << *table.app.Unavailable();
    AppFixture& app = table.app;
    ArmTheShow(table);
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(app.Click("act-declare"));
    ASSERT_TRUE(app.WaitFor([&] { return table.Screen()->HandsRecorded() == 1; }));
    // The revealed hands as the celebration fires over them, then the settled result.
    CheckTurning(app, "reveal");
    app.AdvanceMs(AppLevel::kPastRevealMs);
    ASSERT_TRUE(app.WaitOutConnectionPill());
    CheckTurning(app, "result");
    table.Close();
}

INSTANTIATE_TEST_SUITE_P(Sizes, RummyCapture, AppLevel::CaptureSizes(),
                         TestNames::From(&AppLevel::WindowSize::Tag));

} // namespace
} // namespace Casino::Games::Rummy
