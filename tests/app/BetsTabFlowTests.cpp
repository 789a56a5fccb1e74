// The Bets tab in the whole app against the development server, whose player starts with a
// seeded past: the tab loads every game's first page, pages older bets, filters to one game and
// opens a bet's detail; a second account signing in on the same device sees none of it. A Teen
// Patti hand played to the end lists everything it staked.
#include "App/AppRoot.h"
#include "App/GameScreenRegistry.h"
#include "Games/TeenPatti/TeenPattiScreen.h"
#include "Json/JsonValue.h"
#include "Platform/Ui/Controls/Label.h"
#include "Platform/Ui/Events/Events.h"
#include "Platform/Ui/Tree/Element.h"
#include "app/support/AppFixture.h"
#include "app/support/GameTableApp.h"
#include "app/support/TextFit.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

namespace Casino::AppLevel {
namespace {

// More than one page of 15 in most games, so the merged list stops at a watermark.
constexpr int kSeeded = 90;

class BetsTabFlow : public ::testing::Test
{
protected:
    BetsTabFlow() : app(Options()) {}

    static AppFixtureOptions Options()
    {
        AppFixtureOptions options;
        options.ServerOptions = {"--seed-history", std::to_string(kSeeded), "--round-slugs",
                                 "roulette",       "--feed-bot-ms",         "0"};
        return options;
    }
    [[nodiscard]] std::vector<Platform::Ui::Element*> All(std::string_view cls) const
    {
        Platform::Ui::Element* list = app.Find("bets-root");
        return list != nullptr ? list->Query(std::string_view{}, cls) : std::vector<Platform::Ui::Element*>{};
    }
    [[nodiscard]] std::vector<std::string> Texts(std::string_view cls) const
    {
        std::vector<std::string> texts;
        for (auto* e : All(cls))
            if (auto* label = dynamic_cast<Platform::Ui::Label*>(e)) texts.push_back(label->Text());
        return texts;
    }
    [[nodiscard]] bool Ready() const
    {
        const auto* root = app.Find("bets-root");
        return root != nullptr && root->HasClass("is-ready");
    }
    [[nodiscard]] bool Has(std::string_view name, std::string_view cls) const
    {
        const auto* e = app.Find(name);
        return e != nullptr && e->HasClass(cls);
    }
    // A tap sent to the element itself: rows and the paging button may lie below the fold.
    void Tap(Platform::Ui::Element& element)
    {
        auto keep = element.Self();
        Platform::Ui::ClickEvent click;
        element.SendEvent(click);
        app.Frames(1);
    }

    AppFixture app;
};

TEST_F(BetsTabFlow, LoadsPagesFiltersAndOpensADetailAndTheNextAccountSeesNoneOfIt)
{
    if (app.Unavailable()) GTEST_SKIP() << *app.Unavailable();
    app.Boot();
    ASSERT_TRUE(app.WaitFor([&] { return app.Screen() == App::AppScreen::Shell; }));
    ASSERT_TRUE(app.Click("tab-bets"));
    app.AdvanceMs(300);
    ASSERT_TRUE(Has("bets-root", "is-guest"));
    EXPECT_EQ(app.TextOf("bets-subtitle"), "Sign in to see your bets.");

    app.SignInDirectly();
    ASSERT_TRUE(app.WaitFor([&] { return Ready(); }));
    const std::size_t first = All("bets__row").size();
    ASSERT_GE(first, 15u);
    EXPECT_LT(first, static_cast<std::size_t>(kSeeded)) << "the watermark holds back what is not merged yet";
    EXPECT_EQ(app.TextOf("stat-count"), std::to_string(first));
    EXPECT_FALSE(Has("bets-more", "is-hidden"));
    EXPECT_FALSE(Texts("bets__day-label").empty());

    // Page until the server has nothing older.
    for (int tap = 0; tap < 12 && !Has("bets-more", "is-hidden"); ++tap) {
        const std::size_t before = All("bets__row").size();
        Tap(*app.Find("bets-more"));
        ASSERT_TRUE(app.WaitFor([&] { return !Has("bets-more", "is-loading"); }));
        EXPECT_GT(All("bets__row").size(), before);
    }
    EXPECT_EQ(All("bets__row").size(), static_cast<std::size_t>(kSeeded));
    EXPECT_FALSE(Has("bets-more-note", "is-hidden"));
    // The whole past's totals run to five figures: each still reads whole on one line.
    app.Frames(2);
    for (const std::string_view stat : {"stat-count", "stat-staked", "stat-returned"}) {
        const auto* label = dynamic_cast<Platform::Ui::Label*>(app.Find(stat));
        ASSERT_NE(label, nullptr) << stat;
        EXPECT_TRUE(ShowsWholeOnOneLine(*label)) << stat << " " << label->Text();
    }

    // One game's chip lists only that game.
    const auto chips = All("bets__chip");
    ASSERT_GE(chips.size(), 3u);
    const std::string game =
        static_cast<Platform::Ui::Label*>(chips[1]->Query(std::string_view{}, "chip__label")[0])->Text();
    Tap(*chips[1]);
    EXPECT_TRUE(chips[1]->HasClass("is-selected"));
    EXPECT_EQ(app.TextOf("bets-subtitle"), "Filtered to one game");
    const auto names = Texts("bets__row-name");
    ASSERT_FALSE(names.empty());
    for (const auto& name : names)
        EXPECT_EQ(name, game);

    // A row's detail.
    auto rows = All("bets__row");
    Tap(*rows[0]);
    EXPECT_TRUE(rows[0]->HasClass("is-open"));
    const auto values = rows[0]->Query<Platform::Ui::Label>(std::string_view{}, "bets__detail-value");
    ASSERT_FALSE(values.empty());
    EXPECT_EQ(values[0]->Text().rfind('#', 0), 0u) << values[0]->Text();

    // Someone else signs in on this device: nothing of player1 is left, and their own list is empty.
    app.Control("players", Net::JsonValue::Object()
                               .Set("username", std::string("betsnext"))
                               .Set("password", std::string("secret123")));
    app.SignInDirectly("betsnext", "secret123");
    app.Frames(1);
    EXPECT_TRUE(All("bets__row").empty());
    ASSERT_TRUE(app.WaitFor([&] { return Ready(); }));
    EXPECT_TRUE(All("bets__row").empty());
    EXPECT_TRUE(Has("bets-empty", "is-visible"));
    EXPECT_EQ(app.TextOf("stat-count"), "0");
    EXPECT_EQ(app.TextOf("bets-subtitle"), "Across every game you have played");
}

// A played Teen Patti hand puts down its ante and then its play: the row stakes both, so what it
// paid back and its multiplier read against the whole stake.
class BetsTabTeenPatti : public ::testing::Test
{
protected:
    using Table = GameTableApp<Games::TeenPatti::TeenPattiScreen>;

    [[nodiscard]] std::string RowText(std::string_view cls) const
    {
        Platform::Ui::Element* root = app.Find("bets-root");
        const auto labels = root != nullptr ? root->Query<Platform::Ui::Label>(std::string_view{}, cls)
                                            : std::vector<Platform::Ui::Label*>{};
        return labels.size() == 1 ? labels[0]->Text() : std::to_string(labels.size()) + " labels";
    }

    Table table;
    AppFixture& app = table.app;
};

TEST_F(BetsTabTeenPatti, APlayedHandIsListedWithItsAnteAndPlayAsItsStake)
{
    if (app.Unavailable()) GTEST_SKIP() << *app.Unavailable();
    ASSERT_TRUE(table.Open());
    const auto codes = [](std::initializer_list<std::string_view> list) {
        Net::JsonValue array = Net::JsonValue::Array();
        for (const auto code : list)
            array.Add(Net::JsonValue::Str(std::string(code)));
        return array;
    };
    // A pair of aces against kings: ante and play both win 1:1.
    Net::JsonValue hand = Net::JsonValue::Object();
    hand.Set("player", codes({"Ah", "Ad", "4s"}));
    hand.Set("dealer", codes({"Kh", "Kd", "9c"}));
    (void)app.Control("teen-patti", Net::JsonValue::Object().Set("nextHand", hand));
    ASSERT_TRUE(app.Click("slip-action"));
    ASSERT_TRUE(app.WaitFor([&] { return app.HasClass("decision", "is-shown") && !table.SlipBusy(); }));
    app.AdvanceMs(400);
    ASSERT_TRUE(app.Click("act-play"));
    ASSERT_TRUE(app.WaitFor([&] {
        return !app.HasClass("decision", "is-shown") && app.HasClass("verdict", "is-shown") &&
               !table.SlipBusy();
    }));
    EXPECT_EQ(app.TextOf("verdict-label"), "WON");
    App::GameScreenRegistry::Close();
    app.Frames(2);

    ASSERT_TRUE(app.Click("tab-bets"));
    ASSERT_TRUE(app.WaitFor([&] {
        const auto* root = app.Find("bets-root");
        return root != nullptr && root->HasClass("is-ready");
    }));
    EXPECT_EQ(RowText("bets__row-name"), "Teen Patti");
    EXPECT_EQ(RowText("bets__stake"), "\u20B9200.00 stake");
    EXPECT_EQ(RowText("bets__amount"), "+\u20B9400.00");
    EXPECT_EQ(RowText("mult__value"), "2.00");
    EXPECT_EQ(app.TextOf("stat-staked"), "\u20B9200.00");
    EXPECT_EQ(app.TextOf("stat-returned"), "\u20B9400.00");
}

} // namespace
} // namespace Casino::AppLevel
