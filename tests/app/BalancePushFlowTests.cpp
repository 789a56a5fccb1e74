// Hostile "balance.changed" pushes in the whole app against the development server: another
// player's, another account's, nobody's, and the player's own with a figure no balance can be.
// None of them moves a pill to its figure or raises money on screen; an own unreadable one shows
// the balance as unknown until the app has read it again. Then every registered game, open, is
// shown pushes it must not take.
#include "App/AppRoot.h"
#include "App/GameScreenRegistry.h"
#include "Json/JsonValue.h"
#include "Models/BalanceChangedEvent.h"
#include "Net/Realtime/RealtimeChannel.h"
#include "Net/Realtime/SocketClient.h"
#include "Net/Session/TokenStore.h"
#include "Platform/Async/Event.h"
#include "Platform/Ui/Controls/Label.h"
#include "Platform/Ui/Tree/Element.h"
#include "TestNames.h"
#include "app/support/AppFixture.h"

#include <gtest/gtest.h>

#include <chrono>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace Casino::AppLevel {
namespace {

using App::GameScreenRegistry;

constexpr std::string_view kMe = "%ME%";
constexpr std::string_view kGame = "%GAME%";
constexpr std::string_view kNoFigure = "\u2014";
// Every push is followed by this one, the player's own with the real balance: once the test has
// heard it, every screen has heard the push before it (one connection keeps them in order).
constexpr std::string_view kMarkerReason = "probe";
// Long enough to see the unknown figure for several frames before the read answers.
constexpr int64_t kSlowReadMs = 1500;
constexpr int32_t kSlowReads = 2;
constexpr int kLinkAttempts = 8;
constexpr std::chrono::milliseconds kLinkWait{1500};

struct HostilePush
{
    const char* Why;
    // The payload; "%ME%" stands for the signed-in player's user id, "%GAME%" for the open game.
    const char* Payload;
    // The player's own push whose figure cannot be a balance: unknown, then read again.
    bool Unreadable = false;
    const char* Event = "balance.changed";
};

const HostilePush kAnotherPlayer{
    "another player", R"({"userId":999,"balance":"77777.0000","currency":"INR","delta":"1.0000"})"};
const HostilePush kAnotherAccount{"the player's USDT account",
                                  R"({"userId":%ME%,"balance":"55555.0000","currency":"USDT"})"};
// The player's own settlement of a round the screen never saw, for a bet never placed, with the
// balance it claims: no screen may believe its win or its figure.
const HostilePush kUnknownRound{
    "a settlement of an unknown round",
    R"({"roundId":999999,"gameSlug":"%GAME%","userId":%ME%,"betCount":7,"balance":"3333.0000",)"
    R"("bets":[{"betId":"bet_ghost","stake":"100.0000","multiplier":"25.0000","payout":"2500.0000","won":true}]})",
    false, "round.settled"};

// Another player's, another account's and nobody's pushes, each with a figure that would show.
const std::vector<HostilePush>& NotThePlayersPushes()
{
    static const std::vector<HostilePush> rows = {
        kAnotherPlayer,
        kAnotherAccount,
        {"no user id", R"({"balance":"44444.0000","currency":"INR"})"},
        {"a non-numeric user id", R"({"userId":"abc","balance":"66666.0000","currency":"INR"})"},
    };
    return rows;
}

const std::vector<HostilePush>& UnreadablePushes()
{
    static const std::vector<HostilePush> rows = {
        {"a null balance", R"({"userId":%ME%,"balance":null,"currency":"INR"})", true},
        {"a NaN balance", R"({"userId":%ME%,"balance":"NaN","currency":"INR"})", true},
        {"a dropped balance", R"({"userId":%ME%,"currency":"INR","delta":"5.0000"})", true},
        {"an invalid text", R"({"userId":%ME%,"balance":"abc","currency":"INR"})", true},
        {"a negative balance", R"({"userId":%ME%,"balance":"-1000.0000","currency":"INR"})", true},
        {"twenty digits", R"({"userId":%ME%,"balance":"12345678901234567890","currency":"INR"})", true},
    };
    return rows;
}

std::vector<HostilePush> AllPushes()
{
    std::vector<HostilePush> rows = NotThePlayersPushes();
    rows.insert(rows.end(), UnreadablePushes().begin(), UnreadablePushes().end());
    return rows;
}

std::string WithPlayer(std::string_view payload, int32_t me)
{
    std::string text(payload);
    for (std::size_t at = text.find(kMe); at != std::string::npos; at = text.find(kMe))
        text.replace(at, kMe.size(), std::to_string(me));
    return text;
}

// Only crash runs rounds: a card table holds a figure back while its cards turn, and a held
// figure replaced by the next one would never show, right or wrong.
AppFixtureOptions PushOptions()
{
    AppFixtureOptions options;
    options.ServerOptions = {"--round-slugs", "crash"};
    return options;
}

// The app signed in as the development server's player (balance 1000).
class PushWorld
{
public:
    explicit PushWorld(AppFixture& app) : _app(app) {}

    ::testing::AssertionResult Start()
    {
        _app.Boot();
        if (!_app.WaitFor([&] { return _app.Screen() == App::AppScreen::Shell; }))
            return ::testing::AssertionFailure() << "no shell";
        _app.SignInDirectly();
        _me = _app.Root()->Tokens()->UserId();
        return ::testing::AssertionSuccess();
    }

    [[nodiscard]] std::string Pill() const { return _app.TextOf("balance-amount"); }

    // Until the player's own realtime link is up (it re-authenticates after the sign-in), a push
    // to the player's room reaches nobody: markers go out until one is heard.
    ::testing::AssertionResult Linked()
    {
        // Heard after the screens' own handlers (they joined first), so the pill is read as each
        // push left it: a push and the marker may land in one frame.
        _heard = _app.Root()->Socket()->Rt().BalanceChanged.Subscribe(
            [this](const Models::BalanceChangedEvent& e) {
                _seenOnPush.insert(Pill());
                if (e.ReasonRaw == kMarkerReason) ++_markers;
            });
        for (int attempt = 0; attempt < kLinkAttempts; ++attempt) {
            const int before = _markers;
            EmitMarker();
            if (_app.WaitFor([&] { return _markers > before; }, kLinkWait))
                return ::testing::AssertionSuccess();
        }
        return ::testing::AssertionFailure() << "no push reached the player";
    }

    void Emit(std::string_view payload, std::string_view event = "balance.changed",
              std::string_view game = {})
    {
        std::string text = WithPlayer(payload, _me);
        for (std::size_t at = text.find(kGame); at != std::string::npos; at = text.find(kGame))
            text.replace(at, kGame.size(), game);
        _app.Control("emit", Net::JsonValue::Object()
                                 .Set("ns", "/rt")
                                 .Set("event", event)
                                 .Set("userId", _me)
                                 .Set("payload", Net::JsonValue::Parse(text)));
    }

    // The push, then the marker; every pill text seen until the marker was heard.
    std::set<std::string> PushAndWatch(std::string_view payload, std::string_view event = "balance.changed",
                                       std::string_view game = {})
    {
        const int before = _markers;
        _seenOnPush.clear();
        std::set<std::string> seen{Pill()};
        Emit(payload, event, game);
        EmitMarker();
        EXPECT_TRUE(_app.WaitFor([&] {
            seen.insert(Pill());
            return _markers > before;
        })) << "the marker never came";
        _app.Frames(2);
        seen.insert(Pill());
        seen.insert(_seenOnPush.begin(), _seenOnPush.end());
        return seen;
    }

    void EmitMarker()
    {
        Emit(std::string(
                 R"({"userId":%ME%,"balance":"1000.0000","currency":"INR","delta":"0.0000","reason":")") +
             std::string(kMarkerReason) + "\"}");
    }

    [[nodiscard]] const std::set<std::string>& SeenOnPush() const { return _seenOnPush; }
    void ClearSeenOnPush() { _seenOnPush.clear(); }

    // No toast raised money on screen.
    [[nodiscard]] bool NoMoneyToast() const
    {
        Platform::Ui::Element* layer = _app.Find("toast-layer");
        return layer == nullptr ||
               layer->Query<Platform::Ui::Label>(std::string_view{}, "toast__amount").empty();
    }

    // The balance reads the app makes next answer slowly, so the unknown figure can be seen
    // (in the lobby both the pill's data and the crash card's feed read again).
    void SlowTheNextReads()
    {
        _app.Control("fault", Net::JsonValue::Object()
                                  .Set("method", "GET")
                                  .Set("path", "/wallet/balance")
                                  .Set("delayMs", kSlowReadMs)
                                  .Set("count", kSlowReads));
    }

private:
    AppFixture& _app;
    int32_t _me = 0;
    int _markers = 0;
    std::set<std::string> _seenOnPush;
    Platform::Subscription _heard;
};

// --- the places the issue was seen: the lobby's pill, a card table, crash, Blackjack

struct Place
{
    const char* Name;
    // The game opened; nullptr for the lobby.
    const char* Slug;
    // Whether the place listens to pushes at all (Blackjack reads its balance only).
    bool TakesPushes;
};

struct PlacedPush
{
    Place Where;
    HostilePush Push;
};

class HostileBalancePush : public ::testing::TestWithParam<PlacedPush>
{
protected:
    void SetUp() override
    {
        if (app.Unavailable()) GTEST_SKIP() << *app.Unavailable();
        ASSERT_TRUE(world.Start());
        if (GetParam().Where.Slug != nullptr) {
            GameScreenRegistry::Open(GetParam().Where.Slug);
            app.Frames(2);
            ASSERT_TRUE(GameScreenRegistry::IsOpen());
        }
        ASSERT_TRUE(app.WaitFor([&] { return IsFigure(world.Pill()); })) << world.Pill();
        ASSERT_TRUE(world.Linked());
        app.Frames(3);
        real = world.Pill();
    }
    void TearDown() override
    {
        GameScreenRegistry::Close();
        app.Frames(2);
    }

    static bool IsFigure(const std::string& text)
    {
        return text.find("1,000.00") != std::string::npos || text.find("1000.00") != std::string::npos;
    }

    AppFixture app{PushOptions()};
    PushWorld world{app};
    std::string real;
};

TEST_P(HostileBalancePush, NeverShowsItsFigureAndAnUnreadableOneIsUnknownUntilReadAgain)
{
    const PlacedPush& row = GetParam();
    const bool unknownThenRead = row.Push.Unreadable && row.Where.TakesPushes;
    std::set<std::string> seen;
    if (!unknownThenRead) {
        seen = world.PushAndWatch(row.Push.Payload);
    } else {
        // No marker here: the player's own readable push would end the unknown figure itself.
        world.SlowTheNextReads();
        world.ClearSeenOnPush();
        world.Emit(row.Push.Payload);
        const auto unknown = [&] { return world.Pill().find(kNoFigure) != std::string::npos; };
        EXPECT_TRUE(app.WaitFor([&] {
            seen.insert(world.Pill());
            return unknown();
        })) << world.Pill()
            << ": unknown while it is read again";
        EXPECT_TRUE(app.WaitFor([&] {
            seen.insert(world.Pill());
            return world.Pill() == real;
        })) << world.Pill()
            << ": the read's figure";
        seen.insert(world.SeenOnPush().begin(), world.SeenOnPush().end());
    }
    for (const std::string& text : seen) {
        if (text == real) continue;
        if (unknownThenRead && text.find(kNoFigure) != std::string::npos) continue;
        ADD_FAILURE() << "the pill showed \"" << text << "\" (the real balance reads \"" << real << "\")";
    }
    EXPECT_TRUE(world.NoMoneyToast());
    EXPECT_EQ(world.Pill(), real);
}

std::vector<PlacedPush> PlacedPushes()
{
    const Place places[] = {
        {"lobby", nullptr, true},
        {"dragon_tiger", "dragon_tiger", true},
        {"crash", "crash", true},
        {"blackjack", "blackjack", false},
    };
    std::vector<PlacedPush> rows;
    for (const Place& place : places)
        for (const HostilePush& push : AllPushes())
            rows.push_back({place, push});
    return rows;
}

INSTANTIATE_TEST_SUITE_P(Places, HostileBalancePush, ::testing::ValuesIn(PlacedPushes()),
                         [](const ::testing::TestParamInfo<PlacedPush>& row) {
                             return TestNames::Word(std::string(row.param.Where.Name) + " " +
                                                    row.param.Push.Why);
                         });

// --- every registered game, with pushes it must not take

// The games as the registry names them; the check below keeps the list whole.
const std::vector<const char*>& EveryGame()
{
    static const std::vector<const char*> slugs = {
        "crash",
        "dragon_tiger",
        "andar_bahar",
        "lucky_seven",
        "dediver_odave",
        "teen_patti_dealer",
        "jackpot_3patti",
        "blackjack",
        "card_finding",
        "hilo",
        "video_poker_jb",
        "pai_gow_poker",
        "mines",
        "rickshaw_run",
        "pump",
        "dragon_tower",
        "roulette_eu",
        "roulette_volt",
        "baccarat",
        "casino_dice",
        "head_tail",
        "jhandi_munda",
        "dice_rolling",
        "plinko",
        "rps",
        "pool_number",
        "number_guess",
        "diamonds",
        "crazy_time",
        "color_prediction",
        "dream_catcher",
        "neon_time",
        "sic_bo",
        "seven_up_down",
        "lottery",
        "crypto_prediction",
        "spin_wheel",
        "car_roulette",
        "keno",
        "animal_roulette",
        "dog_racing",
        "horse_racing",
        "slots_lantern",
        "slots_volt77",
        "slots_fruit_bazaar",
        "slots_gems",
        "slots_cricket",
        "slots_diwali",
        "fish_shooting",
        "limbo",
        "cases",
        "ludo",
        "rummy",
    };
    return slugs;
}

struct ScreenPush
{
    const char* Slug;
    HostilePush Push;
};

// More kinds of push every screen must not take go here.
std::vector<ScreenPush> ScreenPushes()
{
    const HostilePush kinds[] = {kAnotherPlayer, kAnotherAccount, kUnknownRound};
    std::vector<ScreenPush> rows;
    for (const char* slug : EveryGame())
        for (const HostilePush& push : kinds)
            rows.push_back({slug, push});
    return rows;
}

class EveryScreenIgnores : public ::testing::TestWithParam<ScreenPush>
{
protected:
    void SetUp() override
    {
        if (app.Unavailable()) GTEST_SKIP() << *app.Unavailable();
        ASSERT_TRUE(world.Start());
    }
    void TearDown() override
    {
        GameScreenRegistry::Close();
        app.Frames(2);
    }

    AppFixture app{PushOptions()};
    PushWorld world{app};
};

TEST_P(EveryScreenIgnores, APushThatIsNotThePlayersOwnBalance)
{
    GameScreenRegistry::Open(GetParam().Slug);
    app.Frames(2);
    ASSERT_TRUE(GameScreenRegistry::IsOpen());
    ASSERT_TRUE(app.WaitFor([&] { return world.Pill().find("1000.00") != std::string::npos; }))
        << world.Pill();
    ASSERT_TRUE(world.Linked());
    app.Frames(3);
    const std::string real = world.Pill();
    // What the layer showed before the push is the game's own (Jhandi Munda's odds table reads
    // 2,500 ways): only a text the push brought in could carry its figure.
    std::set<std::string> shownBefore;
    if (Platform::Ui::Element* layer = GameScreenRegistry::OpenLayerRoot())
        for (const Platform::Ui::Label* label : layer->Query<Platform::Ui::Label>())
            shownBefore.insert(label->Text());

    const std::set<std::string> seen =
        world.PushAndWatch(GetParam().Push.Payload, GetParam().Push.Event, GetParam().Slug);
    EXPECT_EQ(seen, std::set<std::string>{real});
    EXPECT_TRUE(world.NoMoneyToast());
    // No figure the push named shows anywhere on the game's layer (a win banner, a stake cell).
    if (Platform::Ui::Element* layer = GameScreenRegistry::OpenLayerRoot()) {
        for (const Platform::Ui::Label* label : layer->Query<Platform::Ui::Label>()) {
            if (shownBefore.contains(label->Text())) continue;
            for (const char* figure : {"2,500", "2500", "3,333", "3333", "77,777", "55,555"})
                EXPECT_EQ(label->Text().find(figure), std::string::npos) << label->Text();
        }
    }
}

INSTANTIATE_TEST_SUITE_P(EveryGame, EveryScreenIgnores, ::testing::ValuesIn(ScreenPushes()),
                         [](const ::testing::TestParamInfo<ScreenPush>& row) {
                             return TestNames::Word(std::string(row.param.Slug) + " " + row.param.Push.Why);
                         });

TEST(EveryScreenIgnoresTable, NamesEveryRegisteredGame)
{
    AppFixture app;
    if (app.Unavailable()) GTEST_SKIP() << *app.Unavailable();
    app.Boot();
    const std::set<std::string> listed(EveryGame().begin(), EveryGame().end());
    std::set<std::string> registered;
    for (const auto& [slug, entry] : GameScreenRegistry::Screens())
        if (entry.AttachScreen) registered.insert(slug);
    EXPECT_EQ(listed, registered) << "a game added to the registry needs its row here";
}

} // namespace
} // namespace Casino::AppLevel
