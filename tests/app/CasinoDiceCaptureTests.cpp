// The casino dice table as a player sees it, against committed references at the window's size
// and at 720x1280: idle with its odds, both dice rolling, landed on a win with its celebration, a
// loss, and the market sheet open on the totals.
#include "Games/CasinoDice/CasinoDiceScreen.h"
#include "Json/JsonValue.h"
#include "TestNames.h"
#include "app/support/AppFixture.h"
#include "app/support/DealControls.h"
#include "app/support/GameTableApp.h"
#include "app/support/TableCapture.h"

#include <gtest/gtest.h>

#include <string>

namespace Casino::Games::CasinoDice {
namespace {

using AppLevel::AppFixture;

class CasinoDiceCaptureTable : public AppLevel::GameTableApp<CasinoDiceScreen>
{
public:
    using GameTableApp::GameTableApp;

    // Returns true only after the balance has been read as well, so the idle picture can't catch
    // the table before its figure arrives.
    bool Open()
    {
        return GameTableApp::Open(true) && app.WaitFor([&] { return Screen()->ProbeBalance().has_value(); });
    }
    // Holds for one roll only, so each roll whose picture must repeat needs its own call before
    // ROLL is tapped.
    void Pin(int32_t d1, int32_t d2)
    {
        Net::JsonValue dice = Net::JsonValue::Object();
        dice.Set("d1", d1);
        dice.Set("d2", d2);
        (void)app.Control("casino-dice", AppLevel::Setting("nextDice", dice));
    }
    [[nodiscard]] CasinoDiceBetState State() { return Screen()->ProbeState(); }
};

// ---- captures

class CasinoDiceCapture : public AppLevel::TableCapture
{
protected:
    CasinoDiceCapture() : TableCapture("casinodice") {}
};

TEST_P(CasinoDiceCapture, IdleRollingAWinALossAndTheMarketSheet)
{
    CasinoDiceCaptureTable table(Options());
    if (table.app.Unavailable()) GTEST_SKIP() << *table.app.Unavailable();
    AppFixture& app = table.app;
    ASSERT_TRUE(table.Open());
    // The price reaches this line separately from the balance, so the idle picture waits for it
    // too.
    ASSERT_TRUE(app.WaitFor([&] { return app.TextOf("towin-label").starts_with("TO WIN \u00b7 PAYS"); }));
    ASSERT_TRUE(app.WaitOutConnectionPill());
    Check(app, "idle");

    // Four and four win on any double. The market stays picked for the second roll, where one and
    // two are no double and lose.
    table.Pin(4, 4);
    ASSERT_TRUE(app.Click("chance-any_double"));
    ASSERT_TRUE(app.Click("slip-action"));
    // The 300 ms count from a roll seen under way, which keeps the picture at a like point of the
    // tumble.
    ASSERT_TRUE(app.WaitFor([&] { return table.State() == CasinoDiceBetState::Rolling; }));
    app.AdvanceMs(300);
    Check(app, "rolling");
    ASSERT_TRUE(app.WaitFor([&] { return table.State() == CasinoDiceBetState::Settled; }));
    app.AdvanceMs(360);
    Check(app, "win");

    // Lets the win's celebration run out so none of it shows in the loss picture.
    app.AdvanceMs(AppLevel::kPastRevealMs);
    table.Pin(1, 2);
    ASSERT_TRUE(app.Click("slip-action"));
    // Waits on the count, since Settled could still be the first roll's state: one roll is held
    // already, and the second makes two.
    ASSERT_TRUE(app.WaitFor([&] { return table.Screen()->ProbeRolls().size() == 2; }));
    app.AdvanceMs(AppLevel::kPastRevealMs);
    Check(app, "loss");

    ASSERT_TRUE(app.Click("market-open"));
    ASSERT_TRUE(app.Click("tab-totals"));
    // Gives the sheet time to come to rest on the totals tab before the picture.
    app.AdvanceMs(600);
    Check(app, "markets");
    table.Close();
}

INSTANTIATE_TEST_SUITE_P(Sizes, CasinoDiceCapture, AppLevel::CaptureSizes(),
                         TestNames::From(&AppLevel::WindowSize::Tag));

} // namespace
} // namespace Casino::Games::CasinoDice
