// Whole Rummy hands in the app against the development server, played through the screen's own
// buttons, with the deal and the link pinned by the server's seat controls. Every figure checked
// comes from the server: the wallet read over REST, and the table and result the seat channel
// pushes to this player.
#include "App/AppRoot.h"
#include "Feel/Money/Money.h"
#include "GameKit/Demo/DemoPlay.h"
#include "GameKit/Demo/DemoSession.h"
#include "Games/Rummy/RummyScreen.h"
#include "Games/Rummy/RummyTexts.h"
#include "Json/JsonValue.h"
#include "Models/Money.h"
#include "Models/TableResult.h"
#include "Models/TableViews.h"
#include "Net/Realtime/SeatChannel.h"
#include "Net/Realtime/SocketClient.h"
#include "Net/Rest/ApiClient.h"
#include "Platform/Async/Event.h"
#include "Platform/Ui/Controls/Button.h"
#include "Platform/Ui/Controls/Label.h"
#include "app/support/AppFixture.h"
#include "app/support/GameTableApp.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace Casino::Games::Rummy {
namespace {

using AppLevel::AppFixture;
using Client::Feel::Money;
using Platform::Decimal;

// What the server pushed to this player on "/seats" while the test ran.
struct SeatLog
{
    std::optional<Models::PublicTableView> Finished;
    int Resyncs = 0;
    std::vector<Platform::Subscription> Hooks;

    void Listen(Net::SeatChannel& seats)
    {
        Hooks.push_back(seats.TableComplete.Subscribe([this](const Models::SeatEvent& e) {
            Finished = Models::PublicTableView::FromJson(e.Payload["table"], 0);
            if (Finished && !Finished->Result)
                Finished->Result = Models::TableResult::FromJson(e.Payload["result"]);
        }));
        Hooks.push_back(seats.Resynced.Subscribe([this](const Models::PersonalTableView&) { ++Resyncs; }));
    }
};

class RummyFlow : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // A guest's practice session of an earlier test belongs to its own server.
        Demo::DemoPlay::ResetForTests();
        Demo::DemoSession::ResetForTests();
    }
    void TearDown() override
    {
        if (table) table->Close();
    }

    // The app against a server whose bots sit down holdMs after the first player.
    void Make(const char* holdMs)
    {
        AppLevel::AppFixtureOptions options;
        options.ServerOptions = {"--feed-bot-ms", "0", "--table-hold-ms", holdMs};
        table.emplace(options);
    }
    AppFixture& App() { return table->app; }
    RummyScreen& Screen() { return *table->Screen(); }

    // Boots (signed in unless a guest), opens the layer and waits for the lobby's levels and,
    // signed in, for the seats' link.
    bool Open(bool signIn = true)
    {
        AppFixture& app = App();
        if (!AppLevel::BootToShell(app, signIn)) return false;
        if (!table->Reopen()) return false;
        if (!app.WaitFor([&] { return app.TextOf("join-value") != ""; })) return false;
        if (signIn) {
            // After the sign-in the link cycles; a seat taken before it is back is re-read late.
            Net::SocketClient& socket = *app.Root()->Socket();
            if (!app.WaitFor([&] {
                    return socket.IsConnected() &&
                           socket.IsNamespaceConnected(Net::SocketClient::SeatsNamespace);
                }))
                return false;
            log.Listen(socket.Seats());
        }
        return app.WaitOutConnectionPill();
    }

    void Control(const char* body) { (void)App().Control("seats", Net::JsonValue::Parse(body)); }

    [[nodiscard]] Decimal Wallet()
    {
        auto read = App().Root()->Api()->GetBalanceAsync();
        if (!App().WaitFor([&] { return read.IsCompleted(); })) throw std::runtime_error("no balance answer");
        return read.Result().Value();
    }

    // Presses join and waits until the player's turn asks for a draw.
    void JoinToMyDraw()
    {
        ASSERT_TRUE(App().Click("join"));
        ASSERT_TRUE(App().WaitFor([&] { return Screen().MyTurn(RummyPhase::Draw); }))
            << "error " << App().TextOf("error");
    }

    // Draws from the closed pile and waits for the throw.
    void DrawClosed()
    {
        ASSERT_TRUE(App().Click("act-closed"));
        ASSERT_TRUE(App().WaitFor([&] { return Screen().MyTurn(RummyPhase::Discard); }))
            << "error " << App().TextOf("error");
        // Past the dealing of the drawn card, so its tap has its place.
        App().AdvanceMs(1500);
    }

    // The hand's taps; the cards the screen shows the player.
    std::vector<Platform::Ui::Button*> Taps()
    {
        Platform::Ui::Element* hand = App().Find("hand");
        return hand ? hand->Query<Platform::Ui::Button>({}, "rummy__card-tap")
                    : std::vector<Platform::Ui::Button*>{};
    }

    // The hand's only card of that rank label.
    Platform::Ui::Element* CardRanked(std::string_view label)
    {
        Platform::Ui::Element* found = nullptr;
        int count = 0;
        for (auto* tap : Taps())
            if (auto* rank = tap->Q<Platform::Ui::Label>({}, "rcard__rank");
                rank != nullptr && rank->Text() == label) {
                found = tap;
                ++count;
            }
        return count == 1 ? found : nullptr;
    }

    // Chooses the card and declares through both taps.
    void DeclareWith(std::string_view rank)
    {
        Platform::Ui::Element* card = CardRanked(rank);
        ASSERT_NE(card, nullptr) << "one " << rank << " in the hand";
        ASSERT_TRUE(App().Click(*card));
        ASSERT_TRUE(App().Click("act-declare"));
        ASSERT_TRUE(Screen().DeclareArmed()) << "error " << App().TextOf("error");
        EXPECT_EQ(App().TextOf("act-declare-label"), "CONFIRM SHOW");
        EXPECT_EQ(App().TextOf("declare-warning"),
                  RummyTexts::DeclareWarning(RummyScreen::WrongDeclarationPoints));
        ASSERT_TRUE(App().Click("act-declare"));
    }

    // Waits for the table's end on the channel and past the reveal beat to the result card.
    bool Finish()
    {
        if (!App().WaitFor([&] { return log.Finished && log.Finished->Result; })) return false;
        return App().WaitFor([&] { return App().HasClass("result", "is-shown"); });
    }

    // The seat the signed-in player holds at the finished table.
    [[nodiscard]] int32_t MySeat() const
    {
        for (const auto& seat : log.Finished->Seats)
            if (seat.Occupied && !seat.IsBot) return seat.Index;
        return -1;
    }

    [[nodiscard]] bool ErrorShown() const { return table->app.IsShown("error"); }

    static std::string Amount(const Models::Money& money) { return Money::Amount(money.Value()); }

    std::optional<AppLevel::GameTableApp<RummyScreen>> table;
    SeatLog log;
};

TEST_F(RummyFlow, AStandingShowWinsThePotLessTheRakeIntoTheWallet)
{
    Make("200");
    if (App().Unavailable()) GTEST_SKIP() << *App().Unavailable();
    Control(R"({"slug":"rummy","deck":"show_in_one","turnMs":600000})");
    ASSERT_TRUE(Open());
    const Decimal start = Wallet();
    JoinToMyDraw();
    DrawClosed();
    // The king of clubs is the one card that melds nowhere: throwing it leaves a standing show.
    DeclareWith("K");
    ASSERT_TRUE(Finish());

    const Models::PublicTableView& done = *log.Finished;
    const Models::TableResult& result = *done.Result;
    const int32_t me = MySeat();
    ASSERT_GE(me, 0);
    ASSERT_EQ(result.Winners, std::vector<int32_t>{me});
    ASSERT_GT(result.Payouts.size(), static_cast<size_t>(me));
    const Models::Money paid = result.Payouts[static_cast<size_t>(me)];
    EXPECT_EQ(paid.Value(), result.Pot.Value() - result.Rake.Value())
        << "the winner takes the pot less the rake";
    EXPECT_TRUE(result.Rake.Value().IsPositive());

    EXPECT_EQ(App().TextOf("result-title"), "YOU WIN");
    EXPECT_EQ(App().TextOf("result-pot"), Amount(result.Pot));
    EXPECT_EQ(App().TextOf("result-rake"),
              Amount(result.Rake) + "  (" + RummyTexts::Percent(done.RakeBps) + ")");
    EXPECT_EQ(App().TextOf("result-paid"), Amount(paid));
    EXPECT_TRUE(App().HasClass("result", "is-won"));
    EXPECT_TRUE(App().HasClass("result-mult", "is-shown")) << "the celebration's multiplier";
    EXPECT_EQ(Screen().HandsRecorded(), 1U);

    // The server settles the wallet with the completion it pushes.
    const Decimal end = Wallet();
    EXPECT_EQ(end, start - done.BuyIn.Value() + paid.Value())
        << "start " << start.ToString() << " buy-in " << done.BuyIn.Value().ToString() << " paid "
        << paid.Value().ToString() << " end " << end.ToString();
}

TEST_F(RummyFlow, AWrongShowCostsItsPointsAndTheOtherSeatPlaysTheHandOut)
{
    Make("200");
    if (App().Unavailable()) GTEST_SKIP() << *App().Unavailable();
    Control(R"({"slug":"rummy","deck":"show_in_one","turnMs":600000})");
    ASSERT_TRUE(Open());
    const Decimal start = Wallet();
    JoinToMyDraw();
    DrawClosed();
    // The screen offers the show only when some throw stands; throwing the ace breaks the one pure
    // run, so this show does not stand.
    DeclareWith("A");
    ASSERT_TRUE(Finish());

    const Models::PublicTableView& done = *log.Finished;
    const Models::TableResult& result = *done.Result;
    const int32_t me = MySeat();
    ASSERT_GE(me, 0);
    ASSERT_EQ(result.Winners.size(), 1U);
    EXPECT_NE(result.Winners.front(), me) << "the other seat took the hand";
    ASSERT_TRUE(result.Detail["scores"].IsArray());
    EXPECT_EQ(result.Detail["scores"][me].AsInt(-1), RummyScreen::WrongDeclarationPoints);
    // The reveal shows the player's seat out on the wrong show, at the points the server charged.
    std::vector<std::string> rows;
    for (auto* who : App().Find("reveal")->Query<Platform::Ui::Label>({}, "rummy__reveal-who"))
        rows.push_back(who->Text() + " / " +
                       who->Parent()->Q<Platform::Ui::Label>({}, "rummy__reveal-score")->Text());
    EXPECT_NE(std::find(rows.begin(), rows.end(),
                        "YOU  WRONG SHOW / " + std::to_string(RummyScreen::WrongDeclarationPoints) + " pts"),
              rows.end())
        << ::testing::PrintToString(rows);
    EXPECT_EQ(App().TextOf("result-title"), "HAND OVER");
    EXPECT_FALSE(App().HasClass("result", "is-won"));
    EXPECT_FALSE(App().HasClass("result-mult", "is-shown"));
    const Decimal end = Wallet();
    EXPECT_EQ(end, start - done.BuyIn.Value()) << "only the buy-in is gone";
}

TEST_F(RummyFlow, ARefusedLeaveStaysOnTheWaitingPanelAndTheNextLeaveGoes)
{
    // The bots never sit down: the table keeps waiting for players.
    Make("600000");
    if (App().Unavailable()) GTEST_SKIP() << *App().Unavailable();
    ASSERT_TRUE(Open());
    ASSERT_TRUE(App().Click("join"));
    ASSERT_TRUE(App().WaitFor([&] { return App().HasClass("waiting", "is-shown"); }));
    Control(R"({"refuseLeave":"table_busy"})");

    ASSERT_TRUE(App().Click("waiting-leave"));
    ASSERT_TRUE(App().WaitFor([&] { return ErrorShown(); }));
    EXPECT_EQ(App().TextOf("error"), "The table keeps your seat for now. Try again in a moment.");
    App().AdvanceMs(500);
    EXPECT_TRUE(App().HasClass("waiting", "is-shown")) << "still seated";
    EXPECT_FALSE(App().HasClass("lobby", "is-shown"));
    EXPECT_TRUE(App().Root()->Socket()->Seats().IsSeated());

    ASSERT_TRUE(App().Click("waiting-leave"));
    ASSERT_TRUE(App().WaitFor([&] { return App().HasClass("lobby", "is-shown"); }));
    EXPECT_FALSE(App().HasClass("waiting", "is-shown"));
    EXPECT_FALSE(ErrorShown());
    EXPECT_FALSE(App().Root()->Socket()->Seats().IsSeated());
}

TEST_F(RummyFlow, ALinkDroppedAsTheTurnBeginsIsResyncedAndTheTurnPlaysOn)
{
    Make("200");
    if (App().Unavailable()) GTEST_SKIP() << *App().Unavailable();
    // The first player takes seat 0, which plays first.
    Control(R"({"slug":"rummy","turnMs":600000,"dropAfter":"turn.begin","dropSeat":0})");
    ASSERT_TRUE(Open());
    JoinToMyDraw();
    ASSERT_TRUE(App().WaitFor([&] { return log.Resyncs > 0; })) << "the seat was re-read after the drop";
    ASSERT_TRUE(App().WaitFor([&] { return Screen().MyTurn(RummyPhase::Draw); }));
    ASSERT_TRUE(App().WaitOutConnectionPill());

    DrawClosed();
    EXPECT_FALSE(ErrorShown()) << App().TextOf("error");
    const std::vector<Platform::Ui::Button*> taps = Taps();
    ASSERT_EQ(taps.size(), 14U) << "thirteen dealt and the one drawn";
    ASSERT_TRUE(App().Click(*taps.front()));
    ASSERT_TRUE(App().Click("act-discard"));
    ASSERT_TRUE(App().WaitFor([&] { return !Screen().MyTurn(RummyPhase::Discard); }));
    EXPECT_FALSE(ErrorShown()) << App().TextOf("error");
    // The bot plays its turn and the player's next one begins: nothing was refused on the way.
    ASSERT_TRUE(App().WaitFor([&] { return Screen().MyTurn(RummyPhase::Draw); }));
    EXPECT_EQ(Taps().size(), 13U);
    EXPECT_FALSE(ErrorShown()) << App().TextOf("error");
}

TEST_F(RummyFlow, AGuestPlaysAPracticeTurnAndDropsBackToTheLobby)
{
    Make("200");
    if (App().Unavailable()) GTEST_SKIP() << *App().Unavailable();
    ASSERT_TRUE(Open(false));
    ASSERT_TRUE(Demo::DemoPlay::IsActive());
    ASSERT_TRUE(App().WaitFor([] { return Demo::DemoSession::IsOpen(); }));
    EXPECT_EQ(App().TextOf("join-label"), "PLAY DEMO");
    const Decimal credits = Money::Parse(Demo::DemoPlay::Credits());

    JoinToMyDraw();
    const Decimal seated = Money::Parse(Demo::DemoPlay::Credits());
    EXPECT_LT(seated, credits) << "the practice buy-in came off the credits";
    DrawClosed();
    const std::vector<Platform::Ui::Button*> taps = Taps();
    ASSERT_EQ(taps.size(), 14U);
    ASSERT_TRUE(App().Click(*taps.back()));
    ASSERT_TRUE(App().Click("act-discard"));
    // The bots play at the next request, up to the player's next turn.
    ASSERT_TRUE(App().WaitFor([&] { return Screen().MyTurn(RummyPhase::Draw); }))
        << "error " << App().TextOf("error");
    EXPECT_FALSE(ErrorShown()) << App().TextOf("error");
    EXPECT_EQ(Taps().size(), 13U);

    // Dropping leaves the hand to the bot; the result card leads back to the lobby.
    ASSERT_TRUE(App().Click("act-drop"));
    ASSERT_TRUE(App().WaitFor([&] { return App().HasClass("result", "is-shown"); }))
        << "error " << App().TextOf("error");
    EXPECT_EQ(App().TextOf("result-title"), "HAND OVER");
    EXPECT_EQ(Money::Parse(Demo::DemoPlay::Credits()), seated) << "a lost hand pays nothing back";
    ASSERT_TRUE(App().Click("result-again"));
    ASSERT_TRUE(App().WaitFor([&] { return App().HasClass("lobby", "is-shown"); }));
    EXPECT_FALSE(App().HasClass("result", "is-shown"));
}

} // namespace
} // namespace Casino::Games::Rummy
