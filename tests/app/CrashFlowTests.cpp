// Whole crash rounds in the whole app against the development server's real crash game: a bet
// cashed out by hand, a bet that rides into the bust, two slips with an auto target, a target the
// server pays mid-flight, a cash-out that reaches the server too late, and links dropped or lost
// mid-flight. The server is told each round's crash point, so the flights are short and the
// endings known; it runs without bots, so every bet on the panel is the player's.
#include "App/AppRoot.h"
#include "App/GameScreenRegistry.h"
#include "Feel/Money/Money.h"
#include "Games/Crash/CrashScreen.h"
#include "Games/Crash/CrashTargetSheet.h"
#include "Json/JsonValue.h"
#include "Net/Realtime/SocketClient.h"
#include "Platform/Host/Application.h"
#include "Platform/Host/World.h"
#include "Platform/Ui/Controls/Button.h"
#include "Platform/Ui/Controls/Label.h"
#include "Platform/Ui/Tree/Element.h"
#include "app/support/AppFixture.h"

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>

namespace Casino::AppLevel {
namespace {

using Games::Crash::CrashScreen;
using namespace std::chrono_literals;

// What a slip's action button reads as its bet goes: placed for the next round, riding, paid,
// lost, and riding while the link is down.
constexpr std::string_view kWaiting = "WAITING";
constexpr std::string_view kRiding = "CASH OUT";
constexpr std::string_view kWon = "WON";
constexpr std::string_view kLost = "LOST";
constexpr std::string_view kOffline = "OFFLINE";

// A round: betting, a flight to the point the test sets, the drawn and settled beats.
AppFixtureOptions CrashServer(const char* settledMs = "400")
{
    AppFixtureOptions options;
    // A short heartbeat, so that a link gone silent is noticed within two seconds.
    options.ServerOptions = {"--crash-bots",      "0",     "--open-ms",          "2500",
                             "--drawn-ms",        "300",   "--settled-ms",       settledMs,
                             "--round-slugs",     "crash", "--ping-interval-ms", "1000",
                             "--ping-timeout-ms", "1000"};
    return options;
}

class CrashFlow : public ::testing::Test
{
protected:
    // Longer than the sheet's slide in, so a tap lands on the key where it rests.
    static constexpr int64_t kSheetSlideMs = 600;

    CrashFlow() : CrashFlow(CrashServer()) {}
    explicit CrashFlow(AppFixtureOptions options) : app(std::move(options)) {}

    void SetUp() override
    {
        if (app.Unavailable()) GTEST_SKIP() << *app.Unavailable();
        app.Boot();
        ASSERT_TRUE(app.WaitFor([&] { return app.Screen() == App::AppScreen::Shell; }));
        app.SignInDirectly();
        ASSERT_TRUE(app.WaitFor([&] { return app.Root()->Socket()->IsConnected(); }));
        App::GameScreenRegistry::Open("crash");
        ASSERT_TRUE(App::GameScreenRegistry::IsOpen());
        ASSERT_NE(Screen(), nullptr) << "Boot registers the crash screen for its slug";
    }
    void TearDown() override { App::GameScreenRegistry::Close(); }

    [[nodiscard]] CrashScreen* Screen()
    {
        const auto screens = app.Application().World().FindObjectsOfType<CrashScreen>();
        return screens.empty() ? nullptr : screens.front().get();
    }
    // What slip A's (or B's) action button reads.
    [[nodiscard]] std::string ActionOf(bool a = true) const
    {
        return app.TextOf(a ? "slip-a-action-label" : "slip-b-action-label");
    }
    // The round the screen shows ("ROUND 12"); empty before it follows one.
    [[nodiscard]] std::string RoundShown() const { return app.TextOf("round-id"); }
    // The round is open for bets, in flight, or over (settled: the next one's wait shows).
    [[nodiscard]] bool BetsOpen() const { return app.TextOf("countdown-label") == "BETS OPEN"; }
    [[nodiscard]] bool Flying() const { return app.HasClass("live-pip", "is-live"); }
    [[nodiscard]] bool RoundOver() const
    {
        const std::string wait = app.TextOf("countdown-label");
        return wait == "NEXT ROUND" || wait.ends_with(" FLEW");
    }
    // The multiplier the readout shows.
    [[nodiscard]] Platform::Decimal Multiplier() const
    {
        return Client::Feel::Money::Parse(std::optional<std::string>(app.TextOf("mult-value")));
    }
    // The newest crash point on the history strip.
    [[nodiscard]] std::string NewestCrashPoint() const
    {
        Platform::Ui::Element* chips = app.Find("history-chips");
        if (chips == nullptr) return {};
        const auto values = chips->Query<Platform::Ui::Label>(std::string_view{}, "mult__value");
        return values.empty() ? std::string() : values.front()->Text();
    }

    // Tells the server where the next round crashes and waits for that round's betting window.
    void NextRoundCrashesAt(const std::string& point)
    {
        // Only a round opened after the call crashes there, so first learn the current one.
        ASSERT_TRUE(app.WaitFor([&] { return !RoundShown().empty(); }, 20s));
        (void)app.Control("crash", Net::JsonValue::Object().Set("nextCrashPoint", point));
        const std::string before = RoundShown();
        ASSERT_TRUE(app.WaitFor([&] { return BetsOpen() && RoundShown() != before; }, 20s)) << RoundShown();
    }
    // Waits until slip A's (or B's) action button reads the label.
    [[nodiscard]] bool Reach(std::string_view label, bool a = true, std::chrono::milliseconds bound = 20s)
    {
        return app.WaitFor([&] { return ActionOf(a) == label; }, bound);
    }

    // Runs frames for a stretch of wall time (the server's rounds run on it).
    void WaitOut(std::chrono::milliseconds span)
    {
        const auto until = std::chrono::steady_clock::now() + span;
        (void)app.WaitFor([&] { return std::chrono::steady_clock::now() >= until; }, span + 5s);
    }
    // The slip's target sheet (hosted on the screen's toast layer), or null before it was opened.
    [[nodiscard]] Platform::Ui::Element* TargetSheet() const
    {
        Platform::Ui::Element* host = app.Find("toasts");
        if (host == nullptr) return nullptr;
        const auto sheets = host->QueryByClass("crash__keypad");
        return sheets.empty() ? nullptr : sheets.front();
    }
    // Taps the slip's target button and waits until its sheet has slid in.
    void OpenTargetSheet(bool a = true)
    {
        const std::string_view button = a ? "slip-a-auto" : "slip-b-auto";
        // A layer just opened is laid out and following its rounds only after some frames.
        ASSERT_TRUE(app.WaitFor([&] { return !RoundShown().empty(); }, 20s));
        ASSERT_TRUE(
            app.WaitFor([&] { return app.IsShown(button) && app.Find(button)->WorldBound().Width > 0; }));
        ASSERT_TRUE(app.Click(button));
        ASSERT_TRUE(app.WaitFor([&] {
            const Platform::Ui::Element* sheet = TargetSheet();
            return sheet != nullptr && sheet->HasClass("is-entered");
        }));
        app.AdvanceMs(kSheetSlideMs);
    }
    // Taps the sheet's button that reads label (a key, MANUAL, SET TARGET).
    [[nodiscard]] bool TapSheet(std::string_view label)
    {
        Platform::Ui::Element* sheet = TargetSheet();
        if (sheet == nullptr) return false;
        for (auto* button : sheet->Query<Platform::Ui::Button>()) {
            const auto* text = button->Q<Platform::Ui::Label>();
            if (text != nullptr && text->Text() == label) return app.Click(*button);
        }
        return false;
    }
    // Waits until the sheet has left the screen after a choice.
    [[nodiscard]] bool SheetGone()
    {
        return app.WaitFor([&] {
            const Platform::Ui::Element* sheet = TargetSheet();
            return sheet == nullptr || !sheet->HasClass("is-open");
        });
    }
    // Takes the slip's auto target off through its sheet's MANUAL button.
    void RideWithoutTarget(bool a = true)
    {
        OpenTargetSheet(a);
        ASSERT_TRUE(TapSheet("MANUAL"));
        ASSERT_TRUE(SheetGone());
        ASSERT_EQ(app.TextOf(a ? "slip-a-auto-value" : "slip-b-auto-value"), "MANUAL");
    }
    // Bets slip A's stake (its target already off) and waits until it rides.
    void RideByHand()
    {
        ASSERT_TRUE(app.WaitFor([&] { return app.TextOf("balance-amount") != "\u2014"; }));
        ASSERT_TRUE(app.Click("slip-a-action"));
        ASSERT_TRUE(Reach(kRiding)) << app.TextOf("slip-a-error");
    }
    [[nodiscard]] std::string ServerRound()
    {
        return app.Control("crash", Net::JsonValue::Object())["roundId"].ToJson();
    }

    AppFixture app;
};

TEST_F(CrashFlow, ABetCashedOutByHandIsPaidAtTheServersMultiplier)
{
    RideWithoutTarget();
    NextRoundCrashesAt("3.00");
    ASSERT_TRUE(app.WaitFor([&] { return app.TextOf("balance-amount") != "\u2014"; }));
    const std::string balanceBefore = app.TextOf("balance-amount");
    ASSERT_TRUE(app.Click("slip-a-action"));
    ASSERT_TRUE(Reach(kWaiting)) << app.TextOf("slip-a-error");
    ASSERT_TRUE(Reach(kRiding));
    ASSERT_TRUE(app.WaitFor([&] { return Multiplier() >= Platform::Decimal::Parse("1.20"); }));
    ASSERT_TRUE(app.Click("slip-a-action"));
    ASSERT_TRUE(Reach(kWon)) << app.TextOf("slip-a-error");
    EXPECT_TRUE(app.HasClass("slip-a-action", "betslip__action--won"));
    EXPECT_EQ(app.TextOf("status").rfind("CASHED OUT AT ", 0), 0U) << app.TextOf("status");
    app.Capture("crash-cashed-out");
    ASSERT_TRUE(app.WaitFor([&] { return RoundOver(); }, 20s)) << app.TextOf("countdown-label");
    EXPECT_EQ(NewestCrashPoint(), "3.00") << "the round crashed where the server was told";
    // The slip shows the payout the server paid; the balance is the old one less the stake plus it.
    const std::string won = app.TextOf("slip-a-action-value");
    const Platform::Decimal payout = Platform::Decimal::Parse(won.substr(won.find_first_of("0123456789")));
    ASSERT_TRUE(app.WaitFor([&] {
        return app.TextOf("balance-amount") ==
               Client::Feel::Money::ToDisplay(Platform::Decimal::Parse(balanceBefore) -
                                              Platform::Decimal(100) + payout);
    })) << app.TextOf("balance-amount")
        << " after " << balanceBefore << " and " << won;
}

TEST_F(CrashFlow, ABetRidingIntoTheBustIsLostByItsSettlement)
{
    RideWithoutTarget();
    NextRoundCrashesAt("1.20");
    ASSERT_TRUE(app.WaitFor([&] { return app.TextOf("balance-amount") != "\u2014"; }));
    ASSERT_TRUE(app.Click("slip-a-action"));
    ASSERT_TRUE(Reach(kWaiting)) << app.TextOf("slip-a-error");
    ASSERT_TRUE(app.WaitFor([&] { return app.TextOf("status") == "CRASHED"; }, 20s));
    ASSERT_TRUE(Reach(kLost)) << "the personal settlement says how it ended";
    EXPECT_FALSE(app.HasClass("slip-a-action", "betslip__action--won"));
    app.Capture("crash-crashed");
}

TEST_F(CrashFlow, TwoSlipsRideOneRoundAndTheAutoTargetCashesOutOnTheServer)
{
    // The targets are set before the round opens: its betting window runs on the server's clock.
    OpenTargetSheet();
    // The sheet opens on the slip's 2.00: four deletes clear it, then 1.5 is typed.
    for (const char* key : {"DEL", "DEL", "DEL", "DEL", "1", ".", "5", "SET TARGET"})
        ASSERT_TRUE(TapSheet(key)) << key;
    // The sheet leaves after its exit time; until then it covers the screen.
    ASSERT_TRUE(SheetGone());
    EXPECT_EQ(app.TextOf("slip-a-auto-value"), "1.50x");
    ASSERT_TRUE(app.Click("add-second-bet"));
    ASSERT_TRUE(app.WaitFor([&] { return app.IsShown("slip-b-action"); }));
    RideWithoutTarget(false);
    NextRoundCrashesAt("2.50");
    ASSERT_TRUE(app.WaitFor([&] { return app.TextOf("balance-amount") != "\u2014"; }));
    ASSERT_TRUE(app.Click("slip-a-action"));
    ASSERT_TRUE(app.Click("slip-b-action"));
    ASSERT_TRUE(Reach(kWaiting, true)) << app.TextOf("slip-a-error");
    ASSERT_TRUE(Reach(kWaiting, false)) << app.TextOf("slip-b-error");
    ASSERT_TRUE(app.WaitFor([&] { return app.TextOf("status") == "CRASHED"; }, 20s));
    ASSERT_TRUE(Reach(kWon, true)) << "the server paid the target";
    EXPECT_EQ(app.TextOf("slip-a-action-value"), "\u20b9150.00");
    ASSERT_TRUE(Reach(kLost, false));
}

TEST_F(CrashFlow, ALinkDroppedMidFlightComesBackToTheRidingBet)
{
    RideWithoutTarget();
    NextRoundCrashesAt("6.00");
    ASSERT_TRUE(app.WaitFor([&] { return app.TextOf("balance-amount") != "\u2014"; }));
    ASSERT_TRUE(app.Click("slip-a-action"));
    ASSERT_TRUE(Reach(kRiding)) << app.TextOf("slip-a-error");
    (void)app.Control("drop");
    ASSERT_TRUE(app.WaitFor([&] { return !app.Root()->Socket()->IsConnected(); }));
    // Nothing is offered while the server cannot be heard.
    ASSERT_TRUE(Reach(kOffline)) << ActionOf();
    ASSERT_TRUE(app.WaitFor([&] { return app.Root()->Socket()->IsConnected(); }));
    // The fresh snapshot re-reads the bet; it rides on until the player takes it.
    ASSERT_TRUE(app.WaitFor([&] { return Flying() && ActionOf() == kRiding; })) << ActionOf();
    app.AdvanceMs(500);
    ASSERT_EQ(ActionOf(), kRiding);
    ASSERT_TRUE(app.Click("slip-a-action"));
    ASSERT_TRUE(Reach(kWon)) << app.TextOf("slip-a-error") << " / " << ActionOf() << " / "
                             << app.TextOf("status");
}

TEST_F(CrashFlow, ATargetTheServerPaysMidFlightEndsTheRideThere)
{
    NextRoundCrashesAt("4.00");
    ASSERT_TRUE(app.WaitFor([&] { return app.TextOf("balance-amount") != "\u2014"; }));
    ASSERT_EQ(app.TextOf("slip-a-auto-value"), "2.00x");
    ASSERT_TRUE(app.Click("slip-a-action"));
    ASSERT_TRUE(Reach(kRiding)) << app.TextOf("slip-a-error");
    // The server pays the target at 2.00x while the curve still climbs towards 4.00.
    ASSERT_TRUE(app.WaitFor([&] { return ActionOf() != kRiding; }, 20s));
    EXPECT_EQ(ActionOf(), kWon);
    EXPECT_TRUE(Flying()) << "ended before the crash, not at the settlement";
    EXPECT_NE(app.TextOf("status"), "CRASHED");
    EXPECT_EQ(app.TextOf("slip-a-action-value"), "\u20b9200.00");
    ASSERT_TRUE(app.WaitFor([&] { return RoundOver(); }, 20s)) << app.TextOf("countdown-label");
    EXPECT_EQ(ActionOf(), kWon);
}

// Rounds that stay settled for a while, so a late answer lands while the round's end still shows.
class CrashLongSettlementFlow : public CrashFlow
{
protected:
    CrashLongSettlementFlow() : CrashFlow(CrashServer("4000")) {}
};

TEST_F(CrashLongSettlementFlow, ACashOutReachingTheServerAfterItsRoundSettledLeavesTheBetLost)
{
    RideWithoutTarget();
    NextRoundCrashesAt("1.60");
    // The cash-out takes effect only after the round has crashed and settled.
    (void)app.Control("crash", Net::JsonValue::Object().Set("holdActionMs", 3000));
    RideByHand();
    ASSERT_TRUE(app.Click("slip-a-action"));
    ASSERT_TRUE(app.WaitFor([&] { return RoundOver(); }, 20s)) << app.TextOf("countdown-label");
    ASSERT_TRUE(Reach(kLost)) << "the settlement decides";
    // Let the late answer ("alreadySettled", multiplier 0.0000) arrive: it pays nothing and is
    // no win.
    WaitOut(1500ms);
    ASSERT_TRUE(RoundOver()) << "still the round's end";
    EXPECT_EQ(ActionOf(), kLost);
    EXPECT_FALSE(app.HasClass("slip-a-action", "betslip__action--won"));
    EXPECT_EQ(app.TextOf("status").rfind("CASHED OUT", 0), std::string::npos) << app.TextOf("status");
    EXPECT_FALSE(app.Find("verdict")->HasClass("is-shown"));
}

TEST_F(CrashFlow, ALinkLostMidFlightHoldsTheFlightAndTellsTheBetsEndWhenItReturns)
{
    RideWithoutTarget();
    NextRoundCrashesAt("3.00");
    RideByHand();
    const std::string shown = RoundShown();
    ASSERT_TRUE(shown.starts_with("ROUND ")) << shown;
    const std::string betRound = shown.substr(6);
    (void)app.Control("silent");
    ASSERT_TRUE(app.WaitFor([&] { return !app.Root()->Socket()->IsConnected(); }));
    // No climbing figure and no cash-out offered while nothing can reach the server.
    ASSERT_EQ(ActionOf(), kOffline);
    const std::string held = app.TextOf("mult-value");
    WaitOut(1000ms);
    EXPECT_EQ(app.TextOf("mult-value"), held);
    EXPECT_EQ(app.TextOf("status"), "RECONNECTING");
    ASSERT_TRUE(app.Click("slip-a-action"));
    app.Frames(2);
    EXPECT_EQ(ActionOf(), kOffline) << "a tap sends no cash-out that could not land";
    // The round crashes and settles unheard; the link returns in the next one.
    ASSERT_TRUE(app.WaitFor([&] { return ServerRound() != betRound; }, 20s));
    (void)app.Control("resume");
    ASSERT_TRUE(app.WaitFor([&] { return app.Root()->Socket()->IsConnected(); }, 20s));
    ASSERT_TRUE(app.WaitFor([&] { return !app.TextOf("slip-a-error").empty(); }, 20s));
    EXPECT_EQ(app.TextOf("slip-a-error"), "Your bet on round " + betRound + " was lost.");
    EXPECT_NE(ActionOf(), kOffline);
}

} // namespace
} // namespace Casino::AppLevel
