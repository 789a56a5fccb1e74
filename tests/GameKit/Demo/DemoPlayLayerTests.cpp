/*
 * Checks when a game layer runs on practice credits and what the rest of the client sees while it
 * does. The tests script server answers with On, load the catalogue with Prime, then call
 * BeginLayer directly or open a game with OpenGame, and read the result back from DemoPlay and
 * DemoSession. The order matters: no game is playable before the catalogue is loaded, and the
 * session answer has to be scripted before a demo layer begins, because beginning one asks for a
 * session.
 */
#include "GameKit/Demo/DemoPlay.h"

#include "DemoWorld.h"
#include "Feel/Money/Money.h"
#include "Platform/Core/Log.h"
#include "TestNames.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace Casino::Demo {
namespace {

using Testing::DemoWorld;
using Testing::Marked;
using Testing::SessionAnswer;

class DemoLayer : public DemoWorld
{
};

// --- catalogue

TEST_F(DemoLayer, TheCatalogueMarksPlayableGamesAndKeepsReasonsOnlyForTheOthers)
{
    Clear("GET", "/demo/games");
    // limbo carries both the flag and a reason, to show that a playable game's reason is dropped.
    // crash leaves the flag out, and keno is not listed at all, so the checks below cover a
    // refused game and an unknown one.
    On("GET", "/demo/games", 200,
       Marked(
           R"("games":[{"slug":"limbo","demo":true,"reason":"ignored"},{"slug":"crash","reason":"real_money_only"}])"));
    int ready = 0;
    // Subscribed before Prime, so the signal raised by the load is counted.
    auto subscription = DemoPlay::CatalogueReady().Subscribe([&] { ++ready; });
    EXPECT_FALSE(DemoPlay::Supports("limbo")) << "nothing is playable before the catalogue";
    Prime();
    EXPECT_EQ(ready, 1);
    EXPECT_TRUE(DemoPlay::Supports("limbo"));
    EXPECT_FALSE(DemoPlay::RefusalReason("limbo").has_value());
    EXPECT_FALSE(DemoPlay::Supports("crash")) << "a missing flag reads false";
    EXPECT_EQ(DemoPlay::RefusalReason("crash"), "real_money_only");
    EXPECT_FALSE(DemoPlay::Supports("keno"));
    EXPECT_FALSE(DemoPlay::Supports(""));
    // Loaded once for the process.
    Prime();
    EXPECT_EQ(Sent("GET", "/demo/games"), 1U);
}

struct CatalogueFailureRow
{
    const char* why;
    int64_t status;
    std::string body;
    // The code expected in the log line: the server's own code for an error answer, but
    // malformed_response for a 200 whose body lacks the marker.
    std::string code;
};

class DemoCatalogueFailure : public DemoWorld, public ::testing::WithParamInterface<CatalogueFailureRow>
{
};

// A failed load is not remembered as a finished one: CatalogueLoaded stays false, so the second
// Prime asks again, whereas after a successful load a second Prime sends nothing.
TEST_P(DemoCatalogueFailure, LeavesDemoOffAndLetsALaterPrimeTryAgain)
{
    const CatalogueFailureRow& row = GetParam();
    Clear("GET", "/demo/games");
    On("GET", "/demo/games", row.status, row.body);
    Prime();
    EXPECT_FALSE(DemoPlay::CatalogueLoaded());
    EXPECT_FALSE(DemoPlay::Supports("limbo"));
    EXPECT_TRUE(log.Contains("[demo] demo catalogue unavailable (" + row.code + "); demo play stays off."));
    Clear("GET", "/demo/games");
    On("GET", "/demo/games", 200, Testing::DefaultCatalogue());
    Prime();
    EXPECT_TRUE(DemoPlay::Supports("limbo"));
}

INSTANTIATE_TEST_SUITE_P(Cases, DemoCatalogueFailure,
                         ::testing::Values(CatalogueFailureRow{"server error", 500,
                                                               Testing::ErrorAnswer("internal_error"),
                                                               "internal_error"},
                                           CatalogueFailureRow{"answer without the marker", 200,
                                                               R"({"games":[{"slug":"limbo","demo":true}]})",
                                                               "malformed_response"}),
                         TestNames::From(&CatalogueFailureRow::why));

// --- begin layer

struct BeginRow
{
    const char* why;
    std::string slug;
    bool signedIn;
    bool preferred;
    bool demo;
};

class DemoBeginLayer : public DemoWorld, public ::testing::WithParamInterface<BeginRow>
{
};

// Demo needs a playable game and then either a guest or a player who prefers demo. For limbo, a
// guest gets true, a signed-in player false, and the same player with the preference true; for
// crash the preference changes nothing. BeginLayer's result, IsActive and RoutesFor have to agree
// in each row.
TEST_P(DemoBeginLayer, DecidesWhoPlaysOnPracticeCredits)
{
    const BeginRow& row = GetParam();
    Prime();
    if (row.signedIn) SignIn();
    if (row.preferred) DemoPlay::Prefer(true);
    On("POST", "/demo/session", 201, SessionAnswer("ds_1"));
    EXPECT_EQ(DemoPlay::BeginLayer(row.slug), row.demo);
    EXPECT_EQ(DemoPlay::IsActive(), row.demo);
    EXPECT_EQ(DemoPlay::RoutesFor(row.slug), row.demo);
    // Lets a session request started by the layer go out before the requests are counted.
    Frame();
    EXPECT_EQ(Sent("POST", "/demo/session"), row.demo ? 1U : 0U) << "a demo layer starts its session";
}

INSTANTIATE_TEST_SUITE_P(
    Cases, DemoBeginLayer,
    ::testing::Values(BeginRow{"guest in a demo game", "limbo", false, false, true},
                      BeginRow{"guest in a real money game", "crash", false, false, false},
                      BeginRow{"guest in an unknown game", "keno", false, false, false},
                      BeginRow{"empty slug", "", false, false, false},
                      BeginRow{"player without the preference", "limbo", true, false, false},
                      BeginRow{"player who chose demo", "limbo", true, true, true},
                      BeginRow{"preference in a real money game", "crash", true, true, false}),
    TestNames::From(&BeginRow::why));

TEST_F(DemoLayer, EveryBeginDecidesAfreshAndEndLeavesTheSessionOpen)
{
    Prime();
    On("POST", "/demo/session", 201, SessionAnswer("ds_1"));
    int changed = 0;
    auto subscription = DemoPlay::Changed().Subscribe([&] { ++changed; });
    ASSERT_TRUE(DemoPlay::BeginLayer("limbo"));
    Frame();
    EXPECT_FALSE(DemoPlay::RoutesFor("mines")) << "only the open layer's slug is routed";
    // A refused begin still replaces the open layer: limbo stops being routed although EndLayer
    // was not called.
    EXPECT_FALSE(DemoPlay::BeginLayer("crash"));
    EXPECT_FALSE(DemoPlay::IsActive());
    EXPECT_FALSE(DemoPlay::RoutesFor("limbo"));
    ASSERT_TRUE(DemoPlay::BeginLayer("mines"));
    DemoPlay::EndLayer();
    DemoPlay::EndLayer();
    // Five layer calls give only three signals, so Changed is not raised once per call.
    EXPECT_EQ(changed, 3) << "two begins and one end";
    EXPECT_TRUE(DemoSession::IsOpen());
}

// Prefer acts on the open game at once, with no Frame in between. The layer root is fetched again
// after each switch, because a pointer taken before the reopening may no longer be the open layer.
TEST_F(DemoLayer, ThePreferenceReopensTheOpenGameInTheOtherMode)
{
    Prime();
    SignIn();
    On("POST", "/demo/session", 201, SessionAnswer("ds_1"));
    OpenGame("limbo");
    ASSERT_NE(App::GameScreenRegistry::OpenLayerRoot(), nullptr);
    EXPECT_FALSE(App::GameScreenRegistry::OpenLayerRoot()->HasClass("is-demo"));
    DemoPlay::Prefer(true);
    ASSERT_NE(App::GameScreenRegistry::OpenLayerRoot(), nullptr);
    EXPECT_TRUE(App::GameScreenRegistry::OpenLayerRoot()->HasClass("is-demo"));
    EXPECT_TRUE(DemoPlay::RoutesFor("limbo"));
    DemoPlay::Prefer(false);
    EXPECT_FALSE(App::GameScreenRegistry::OpenLayerRoot()->HasClass("is-demo"));
    EXPECT_FALSE(DemoPlay::IsActive());
}

// PlayForReal does two things here: it clears the demo preference, so the game does not come back
// in demo mode, and it leaves the slug with the root as the place to return to.
TEST_F(DemoLayer, PlayForRealAsksForRegistrationAndReturnsToTheGame)
{
    Prime();
    SignIn();
    DemoPlay::Prefer(true);
    On("POST", "/demo/session", 201, SessionAnswer("ds_1"));
    OpenGame("limbo");
    DemoPlay::PlayForReal();
    EXPECT_FALSE(DemoPlay::Preferred());
    EXPECT_EQ(Root().PendingGameSlug(), "limbo");
}

TEST_F(DemoLayer, PlayForRealWithoutAGameReturnsToThePlayTab)
{
    // With no layer open there is no slug to return to, so a tab is left pending instead of a
    // game.
    DemoPlay::PlayForReal();
    EXPECT_EQ(Root().PendingTab(), Shell::ShellTab::Play);
}

// --- screen operations

TEST_F(DemoLayer, BoundCreditsFollowTheSessionUntilTheHostLeaves)
{
    std::vector<std::string> seen;
    auto onCredits = [&](const std::optional<Platform::Decimal>& value) {
        // An empty optional is recorded as a word, which keeps lost credits distinct from a real
        // zero.
        seen.push_back(value ? value->ToString() : "unknown");
    };
    EXPECT_FALSE(DemoPlay::BindCredits(nullptr, onCredits)) << "outside demo play";
    EXPECT_TRUE(seen.empty());

    Prime();
    On("POST", "/demo/session", 201, SessionAnswer("ds_1", "25.5"));
    OpenGame("limbo");
    Platform::Ui::Element* layer = App::GameScreenRegistry::OpenLayerRoot();
    ASSERT_NE(layer, nullptr);
    auto host = std::make_shared<Platform::Ui::Element>();
    // The host joins the layer before it is bound, since the binding lasts only while the host is
    // in its panel.
    layer->Add(host);
    EXPECT_FALSE(DemoPlay::BindCredits(host.get(), nullptr));
    // Binding reports the current credits straight away: 25.5 is recorded before anything changes
    // in the session.
    EXPECT_TRUE(DemoPlay::BindCredits(host.get(), onCredits));
    ASSERT_EQ(seen.size(), 1U);
    EXPECT_EQ(seen.back(), "25.5");
    DemoSession::Adopt(Net::JsonValue::Parse(SessionAnswer("ds_1", "30")), false);
    EXPECT_EQ(seen.back(), "30");
    // A session the server lost (a restart) leaves credits no one can read: unknown, never zero.
    DemoSession::Drop();
    EXPECT_EQ(seen.back(), "unknown");
    EXPECT_EQ(std::count(seen.begin(), seen.end(), "0"), 0);
    DemoSession::Adopt(Net::JsonValue::Parse(SessionAnswer("ds_2", "1000")), true);
    EXPECT_EQ(seen.back(), "1000") << "the fresh session's credits";
    const std::size_t before = seen.size();
    host->RemoveFromHierarchy();
    // The earlier Drop recorded "unknown"; the same call with the host detached must add nothing.
    DemoSession::Drop();
    EXPECT_EQ(seen.size(), before) << "no pushes after the host left its panel";
}

TEST_F(DemoLayer, TheActionLabelAndRefusalHandlesHoldOnlyInDemo)
{
    EXPECT_EQ(DemoPlay::ActionLabel("BET"), "BET");
    // 0 means no handle. The same id gives 0 here and 1 once a demo layer is open, while an id
    // without the demo prefix gives 0 even then.
    EXPECT_EQ(DemoPlay::HandleForRefusal("demo_bet_4"), 0);
    Prime();
    On("POST", "/demo/session", 201, SessionAnswer("ds_1"));
    OpenGame("mines");
    EXPECT_EQ(DemoPlay::ActionLabel("BET"), "PLAY DEMO");
    EXPECT_EQ(DemoPlay::HandleForRefusal("bet_4"), 0);
    EXPECT_EQ(DemoPlay::HandleForRefusal(""), 0);
    const int64_t handle = DemoPlay::HandleForRefusal("demo_bet_4");
    EXPECT_EQ(handle, 1);
    EXPECT_EQ(DemoSession::BetIdFor(handle), "demo_bet_4");
}

TEST_F(DemoLayer, RefusedIdsCannotGrowTheHandleMapsWithoutEnd)
{
    Prime();
    On("POST", "/demo/session", 201, SessionAnswer("ds_1"));
    OpenGame("mines");
    for (int i = 0; i < 1000; ++i)
        (void)DemoPlay::HandleForRefusal("demo_bet_" + std::to_string(i));
    // The count has to stop exactly at the cap, which therefore must not exceed the 1000 ids sent.
    // The last id must still resolve, so a full map makes room for new ids instead of turning them
    // away.
    EXPECT_EQ(DemoSession::HandleCount(), DemoSession::kMaxHandles);
    EXPECT_EQ(DemoSession::BetIdFor(DemoPlay::HandleForRefusal("demo_bet_999")), "demo_bet_999");
}

TEST_F(DemoLayer, AmountTextsSayCreditsOnlyWhileTheDemoLayerIsOpen)
{
    const Platform::Decimal amount = Platform::Decimal::Parse("12.5");
    // Kept from before demo play, so that the text after Close can be compared with it: closing
    // the layer alone has to bring the ordinary format back.
    const std::string real = Client::Feel::Money::Amount(amount);
    EXPECT_EQ(real.find("CREDITS"), std::string::npos);
    Prime();
    On("POST", "/demo/session", 201, SessionAnswer("ds_1"));
    OpenGame("limbo");
    EXPECT_EQ(Client::Feel::Money::Amount(amount), "12.50 CREDITS");
    App::GameScreenRegistry::Close();
    EXPECT_EQ(Client::Feel::Money::Amount(amount), real);
}

TEST_F(DemoLayer, RefreshReReadsTheSessionOnlyInDemo)
{
    Prime();
    // The two answers differ so that their source can be told apart: 10.0000 comes from opening
    // the session, 4.0000 only from reading it again.
    On("POST", "/demo/session", 201, SessionAnswer("ds_1", "10.0000"));
    On("GET", "/demo/session", 200, SessionAnswer("ds_1", "4.0000"));
    DemoPlay::Refresh();
    Frame();
    EXPECT_EQ(Sent("GET", "/demo/session"), 0U);
    OpenGame("limbo");
    DemoPlay::Refresh();
    Frame();
    EXPECT_EQ(DemoSession::Credits(), "4.0000");
}

} // namespace
} // namespace Casino::Demo
