// Lucky Seven in the whole app against the development server: a signed-in player opens the
// table, stakes on an open round, watches the light walk the rank track and the card land, and
// reads the settlement the server made (a win or a loss, never a refund: this table has none);
// the card opens the round's fairness sheet. A link dropped mid-round comes back into the same
// round with the bet still on the board and its settlement still arriving; a later app in the same
// process takes a bet as the first does. The fairness sheet of a round the server pins (its seed
// chain, id and a hold once it settles) is compared with committed references at the window's size
// and at 720x1280.
#include "App/GameScreenRegistry.h"
#include "Json/JsonValue.h"
#include "Platform/Ui/Controls/Label.h"
#include "Platform/Ui/Controls/ScrollView.h"
#include "Platform/Ui/Tree/Element.h"
#include "TestNames.h"
#include "app/support/AppFixture.h"
#include "app/support/ProofSheetRead.h"
#include "app/support/SceneCheck.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <ostream>
#include <string>

namespace Casino::AppLevel {
namespace {

using App::GameScreenRegistry;

constexpr std::chrono::milliseconds kRoundBound{15000};
// Longer than the open phase of TableOptions (2500 ms), in real time.
constexpr std::chrono::milliseconds kPastAnOpenWindow{3500};

// The app's frames keep their own clock: on a loaded machine they fall behind the server's, so the
// drawn and settled phases leave the table time to land the card and show the settlement before
// the next round clears it.
AppFixtureOptions TableOptions()
{
    AppFixtureOptions options;
    options.ServerOptions = {"--round-slugs", "lucky_seven", "--open-ms",    "2500", "--locked-ms", "700",
                             "--drawn-ms",    "2000",        "--settled-ms", "3000", "--card-bots", "3"};
    return options;
}

// The first label in the subtree whose text is text; null when none.
const Platform::Ui::Label* LabelWithText(Platform::Ui::Element& root, std::string_view text)
{
    for (const auto* label : root.Query<Platform::Ui::Label>())
        if (label->Text() == text) return label;
    return nullptr;
}

bool WaitForPhase(AppFixture& app, const char* label)
{
    return app.WaitFor([&] { return app.TextOf("phase-label") == label; }, kRoundBound);
}

// Boots, signs in and opens the table at the start of a fresh open round, so a bet has the whole
// open phase.
void OpenTableOnAFreshRound(AppFixture& app)
{
    app.Boot();
    ASSERT_TRUE(app.WaitFor([&] { return app.Screen() == App::AppScreen::Shell; }));
    app.SignInDirectly();
    GameScreenRegistry::Open("lucky_seven");
    app.Frames(3);
    ASSERT_NE(app.Find("ls-root"), nullptr) << "the table's layout is on the layer";
    ASSERT_TRUE(app.WaitFor([&] { return app.TextOf("balance-amount") != "\u2014"; })) << "the first balance";
    ASSERT_TRUE(app.WaitFor([&] { return app.TextOf("phase-label") != "BETS OPEN"; }, kRoundBound));
    ASSERT_TRUE(WaitForPhase(app, "BETS OPEN"));
}

class LuckySevenFlow : public ::testing::Test
{
protected:
    void SetUp() override
    {
        if (app.Unavailable()) GTEST_SKIP() << *app.Unavailable();
        OpenTableOnAFreshRound(app);
    }
    void TearDown() override { GameScreenRegistry::Close(); }

    bool WaitForPhase(const char* label) { return AppLevel::WaitForPhase(app, label); }
    // The round now open draws this card; that round's id, as the control names it.
    int64_t PinCard(int rank, const char* suit)
    {
        return ControlRound(app.Control(
            "lucky-seven", Net::JsonValue::Object().Set(
                               "nextDeal", Net::JsonValue::Object().Set(
                                               "card", Net::JsonValue::Object()
                                                           .Set("rank", Net::JsonValue::Num(rank))
                                                           .Set("suit", Net::JsonValue::Str(suit))))));
    }
    void Stake(const char* key)
    {
        ASSERT_TRUE(app.Click(std::string("bet-") + key));
        ASSERT_TRUE(app.WaitFor([&] { return app.Find(std::string("bet-") + key)->HasClass("is-staked"); }))
            << app.TextOf("betline-error");
    }

    AppFixture app{TableOptions()};
};

TEST_F(LuckySevenFlow, ABetIsTurnedSettledAndItsRoundVerifiedFromTheCard)
{
    Stake("below");
    ASSERT_TRUE(app.Click("tab-side")) << "the side bets have their own tab";
    Stake("red");
    ASSERT_TRUE(app.Click("tab-main"));
    EXPECT_EQ(app.TextOf("stakeon-below"), "\u20b9100.00");
    EXPECT_EQ(app.TextOf("half-stake-below"), "\u20b9100.00") << "the half-table mirrors its cell";
    EXPECT_EQ(app.TextOf("betline-total"), "On the table  \u20b9200.00");
    EXPECT_EQ(app.TextOf("balance-amount").substr(0, 3), "800") << app.TextOf("balance-amount");
    ASSERT_TRUE(app.WaitFor([&] { return !app.TextOf("table-live").empty(); }, kRoundBound))
        << "the bots bet";
    // A red three: below and red both win.
    const int64_t round = PinCard(3, "h");
    ASSERT_GT(round, 0) << "the control names the round it pinned";
    EXPECT_EQ(app.TextOf("table-round"), "ROUND " + std::to_string(round));
    app.Capture("lucky-seven-open");

    ASSERT_TRUE(WaitForPhase("CUTTING"));
    EXPECT_TRUE(app.Find("board")->HasClass("is-locked"));
    ASSERT_TRUE(WaitForPhase("DRAWING"));
    app.Frames(12);
    app.Capture("lucky-seven-walk");
    ASSERT_TRUE(app.WaitFor([&] { return app.Find("result")->HasClass("is-shown"); }, kRoundBound));

    EXPECT_EQ(app.TextOf("zone-word"), "BELOW 7");
    EXPECT_TRUE(app.TextOf("card-caption").starts_with("RED")) << app.TextOf("card-caption");
    EXPECT_TRUE(app.Find("bet-below")->HasClass("is-won"));
    EXPECT_FALSE(app.Find("bet-below")->HasClass("is-lost"));
    EXPECT_TRUE(app.Find("bet-red")->HasClass("is-won"));
    EXPECT_EQ(app.TextOf("result-label"), "WON");
    EXPECT_EQ(app.TextOf("half-tag-below"), "WINS");
    // Below pays 2x and red 1.95x on stakes of 100 each.
    EXPECT_TRUE(app.WaitFor([&] { return app.TextOf("balance-amount") == "1195.00"; }))
        << "1000 less 200, plus 200 and 195: " << app.TextOf("balance-amount");
    // A slow start can see the round before the bet's settle too.
    EXPECT_GE(app.Find("history")->ChildCount(), 2U) << "the fixed head and at least this round's pill";
    EXPECT_EQ(app.TextOf("card-fair"), "TAP THE CARD TO VERIFY THIS ROUND");
    app.Frames(20);
    app.Capture("lucky-seven-verdict");

    EXPECT_EQ(app.TextOf("table-round"), "ROUND " + std::to_string(round))
        << "the card shows the pinned round";
    ASSERT_TRUE(app.Click("card")) << "the card opens the round's fairness";
    ASSERT_TRUE(app.WaitFor([&] {
        Platform::Ui::Element* sheet = app.Find("ls-root") == nullptr
                                           ? nullptr
                                           : app.Find("ls-root")->Q<Platform::Ui::Element>({}, "fairness");
        return sheet != nullptr && LabelWithText(*sheet, "Verify round #" + std::to_string(round)) != nullptr;
    })) << "the fairness sheet opens on the pinned round";
    app.Frames(60);
    app.Capture("lucky-seven-fairness");
    app.PressBack();
    app.Frames(30);
    EXPECT_TRUE(GameScreenRegistry::IsOpen()) << "the back key closed the sheet, not the table";

    // The next round clears the board and takes a bet again.
    ASSERT_TRUE(WaitForPhase("BETS OPEN"));
    EXPECT_FALSE(app.Find("result")->HasClass("is-shown"));
    EXPECT_EQ(app.TextOf("stakeon-below"), "");
    Stake("seven");
}

TEST_F(LuckySevenFlow, ALinkDroppedMidRoundComesBackToTheSameRoundAndItsSettlement)
{
    Stake("above");
    const int64_t round = PinCard(13, "s");
    ASSERT_GT(round, 0);
    EXPECT_EQ(app.TextOf("table-round"), "ROUND " + std::to_string(round));
    (void)app.Control("drop?mode=terminate");
    app.Frames(5);
    // Back on the same round: its stake and cell are kept, and the settlement still comes.
    ASSERT_TRUE(app.WaitFor([&] { return app.Find("result")->HasClass("is-shown"); }, kRoundBound))
        << app.TextOf("betline-error");
    EXPECT_EQ(app.TextOf("table-round"), "ROUND " + std::to_string(round)) << "back in the same round";
    EXPECT_EQ(app.TextOf("zone-word"), "ABOVE 7");
    EXPECT_EQ(app.TextOf("result-label"), "WON");
    EXPECT_TRUE(app.Find("bet-above")->HasClass("is-won"));
}

// The process's real clock keeps counting across apps while each app's manual clock starts again
// at zero: a table that mixed the two closed its board at once in any app but the process's
// first, so bets refused to go on after an earlier flow had run longer than an open window.
TEST(LuckySevenLaterApp, TakesABetAfterAnEarlierAppRanPastAnOpenWindow)
{
    {
        AppFixture earlier{TableOptions()};
        if (earlier.Unavailable()) GTEST_SKIP() << *earlier.Unavailable();
        earlier.Boot();
        ASSERT_TRUE(earlier.WaitFor([&] { return earlier.Screen() == App::AppScreen::Shell; }));
        (void)earlier.WaitFor([] { return false; }, kPastAnOpenWindow);
    }
    AppFixture app{TableOptions()};
    // The layer goes before the app that drew it, as the other flows' TearDown closes it.
    struct CloseLayer
    {
        ~CloseLayer() { GameScreenRegistry::Close(); }
    } closeLayer;
    OpenTableOnAFreshRound(app);
    if (HasFatalFailure()) return;
    ASSERT_TRUE(app.Click("bet-below"));
    EXPECT_TRUE(app.WaitFor([&] { return app.Find("bet-below")->HasClass("is-staked"); }))
        << app.TextOf("betline-error");
    EXPECT_EQ(app.TextOf("stakeon-below"), "\u20b9100.00");
}

// ---- the fairness sheet, the same every run

// The verified round's seed comes from a chain ending in this link, under this id, and the table
// stays on it once it settles: the sheet and the table under it read the same on every run.
constexpr std::string_view kLastLink = "3c9a51e07bd24f686e0a9c1d5b37f2e48a6d0c91f35b7e2a4c8d16f09b3e5a72";
constexpr int64_t kPinnedRound = 7000;

// A window size, and whether the sheet's rows of the round itself start below its fold there.
struct ProofWindow
{
    WindowSize Size;
    bool RoundBelowTheFold;
};

void PrintTo(const ProofWindow& window, std::ostream* os)
{
    *os << window.Size.Tag;
}

// The deal, the walk and the landing run on frames that a loaded machine draws slowly.
constexpr std::chrono::milliseconds kSettleBound{40000};

class LuckySevenProofCapture : public ::testing::TestWithParam<ProofWindow>
{
};

TEST_P(LuckySevenProofCapture, TheVerifiedRoundsPublishedProofOverTheTable)
{
    AppFixtureOptions options;
    const WindowSize size = GetParam().Size;
    options.Width = size.Width;
    options.Height = size.Height;
    // No bots: their names and stakes would change the table's lines from run to run.
    // An open phase long enough for a loaded machine's frames to open the table and stake in it.
    options.ServerOptions = {"--round-slugs", "lucky_seven", "--open-ms",    "12000", "--locked-ms", "700",
                             "--drawn-ms",    "1200",        "--settled-ms", "1200",  "--card-bots", "0"};
    AppFixture app(options);
    if (app.Unavailable()) GTEST_SKIP() << *app.Unavailable();
    app.Boot();
    ASSERT_TRUE(app.WaitFor([&] { return app.Screen() == App::AppScreen::Shell; }));
    app.SignInDirectly();
    Net::JsonValue pin = Net::JsonValue::Object();
    pin.Set("slug", Net::JsonValue::Str("lucky_seven"));
    pin.Set("lastLink", Net::JsonValue::Str(kLastLink));
    pin.Set("roundId", Net::JsonValue::Num(kPinnedRound));
    pin.Set("hold", Net::JsonValue::Bool(true));
    (void)app.Control("round-table", pin);
    // The table opens on the pinned round itself, so that round is the only one it sees land.
    ASSERT_TRUE(app.WaitFor(
        [&] { return app.Control("status")["rounds"]["lucky_seven"]["roundId"].AsLong(0) == kPinnedRound; },
        std::chrono::milliseconds{30000}));
    GameScreenRegistry::Open("lucky_seven");
    app.Frames(3);
    ASSERT_TRUE(app.WaitFor([&] { return app.TextOf("phase-label") == "BETS OPEN"; }, kRoundBound));
    ASSERT_TRUE(app.WaitFor([&] { return app.TextOf("balance-amount") != "\u2014"; })) << "the first balance";
    ASSERT_TRUE(app.Click("bet-below"));
    ASSERT_TRUE(app.WaitFor([&] { return app.Find("bet-below")->HasClass("is-staked"); }))
        << app.TextOf("betline-error");
    ASSERT_TRUE(app.WaitFor([&] { return app.Find("result")->HasClass("is-shown"); }, kSettleBound));
    ASSERT_TRUE(app.WaitOutConnectionPill());
    // Past the banner's entry and any celebration.
    app.AdvanceMs(3000);
    EXPECT_EQ(app.TextOf("phase-clock"), "") << "the held table counts down to no next round";
    EXPECT_EQ(app.TextOf("table-round"), "ROUND " + std::to_string(kPinnedRound));

    // The card opens the proof of the round it shows.
    ASSERT_TRUE(app.Click("card"));
    const std::string pinned = "#" + std::to_string(kPinnedRound);
    Platform::Ui::Element* sheet = nullptr;
    ASSERT_TRUE(app.WaitFor([&] {
        sheet = app.Find("ls-root") == nullptr
                    ? nullptr
                    : app.Find("ls-root")->Q<Platform::Ui::Element>({}, "fairness");
        return sheet != nullptr && LabelWithText(*sheet, "Verify round " + pinned) != nullptr;
    })) << "the sheet names the pinned round";
    EXPECT_NE(LabelWithText(*sheet, pinned), nullptr) << "the last settled round is the pinned one";
    EXPECT_NE(LabelWithText(*sheet, "1"), nullptr) << "the pinned round took the chain's first link";
    app.AdvanceMs(600);
    const auto referenceDir = std::filesystem::path(__FILE__).parent_path() / "reference";
    CheckScene(app, referenceDir, "lucky-seven", "proof", size.Tag);

    // Where the sheet scrolls, the player scrolls on to the round's own rows and its verify action.
    auto* scroll = sheet->Q<Platform::Ui::ScrollView>();
    ASSERT_NE(scroll, nullptr);
    ASSERT_EQ(scroll->MaxScrollOffset().Y > 0, GetParam().RoundBelowTheFold);
    if (GetParam().RoundBelowTheFold) {
        auto* verify = sheet->Q<Platform::Ui::Element>({}, "fairness__action");
        ASSERT_NE(verify, nullptr);
        scroll->ScrollTo(*verify);
        app.AdvanceMs(300);
        CheckScene(app, referenceDir, "lucky-seven", "proof-round", size.Tag);
    }
    app.PressBack();
    app.Frames(2);
    GameScreenRegistry::Close();
    app.Frames(2);
}

INSTANTIATE_TEST_SUITE_P(Sizes, LuckySevenProofCapture,
                         ::testing::Values(ProofWindow{{"390x844", 390, 844}, true},
                                           ProofWindow{{"720x1280", 720, 1280}, false}),
                         TestNames::From([](const ProofWindow& w) { return std::string(w.Size.Tag); }));

} // namespace
} // namespace Casino::AppLevel
