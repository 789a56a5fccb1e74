// Round events a faulty or hostile server pushes, in the whole app against the development server:
// a personal settlement for a round the table never saw, or naming a bet the player never placed,
// and the real events of a round sent again. Each row reaches a quiet table (a round held after
// its settlement, or a long crash), notes what the player sees, pushes its events through the
// server's emit control, waits until the connection has delivered every one of them, and checks
// that the banner, the balance pill, the history and the bet rows read as before.
#include "App/AppRoot.h"
#include "App/GameScreenRegistry.h"
#include "Games/Crash/CrashBetsPanel.h"
#include "Games/Crash/CrashScreen.h"
#include "Json/JsonValue.h"
#include "Models/RoundEvents.h"
#include "Models/RoundViews.h"
#include "Net/Realtime/RealtimeChannel.h"
#include "Net/Realtime/SocketClient.h"
#include "Net/Session/TokenStore.h"
#include "Platform/Host/Application.h"
#include "Platform/Host/World.h"
#include "Platform/Ui/Controls/Label.h"
#include "Platform/Ui/Tree/Element.h"
#include "app/support/AppFixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstddef>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

namespace Casino::AppLevel {
namespace {

using App::GameScreenRegistry;
using Games::Crash::CrashPhase;
using Games::Crash::CrashScreen;
using Net::JsonValue;
using Platform::Ui::Element;
using Platform::Ui::Label;
using namespace std::chrono_literals;

constexpr std::chrono::milliseconds kRoundBound{30000};
// The ghost's win: big enough that no real bet of the row could show it.
constexpr std::string_view kGhostPayout = "2500.0000";
constexpr std::string_view kGhostBalance = "3333.0000";
constexpr int64_t kGhostRound = 999999;
// A bet id no bet of a fresh server has.
constexpr int64_t kStrangerBet = 987654321;
constexpr std::string_view kHeldPoint = "1.73";

// Every round event and subscription answer the connection delivers, in order, with its payload
// as sent: the rows wait on it to know their pushes have arrived, and resend real events from it.
class RoundTap
{
public:
    struct Heard
    {
        std::string Event;
        std::string Slug;
        int64_t RoundId = 0;
        bool Personal = false;
        std::string Payload;
    };

    explicit RoundTap(Net::RealtimeChannel& rt)
    {
        const auto keep = [this](const char* event, const Models::RoundEventBase& e, bool personal) {
            _heard.push_back(Heard{event, e.GameSlug, e.RoundId, personal, e.Raw.ToJson()});
        };
        _hooks.push_back(rt.RoundOpen.Subscribe(
            [keep](const Models::RoundOpenEvent& e) { keep("round.open", e, false); }));
        _hooks.push_back(rt.RoundLocked.Subscribe(
            [keep](const Models::RoundLockedEvent& e) { keep("round.locked", e, false); }));
        _hooks.push_back(rt.RoundDrawn.Subscribe(
            [keep](const Models::RoundDrawnEvent& e) { keep("round.drawn", e, false); }));
        _hooks.push_back(rt.RoundSettled.Subscribe(
            [keep](const Models::RoundSettledEvent& e) { keep("round.settled", e, e.IsPersonal); }));
        _hooks.push_back(
            rt.RoundBet.Subscribe([keep](const Models::RoundBetEvent& e) { keep("round.bet", e, false); }));
        _hooks.push_back(rt.Subscribed.Subscribe([this](const Models::SubscribeAck& ack) {
            if (ack.Round) _answers.push_back(ack.Round->Phase);
        }));
    }

    [[nodiscard]] std::size_t Count() const { return _heard.size(); }
    [[nodiscard]] const std::vector<Models::RoundPhase>& Answers() const { return _answers; }
    [[nodiscard]] std::vector<Heard> Of(std::string_view slug, int64_t roundId) const
    {
        std::vector<Heard> found;
        for (const Heard& heard : _heard)
            if (heard.Slug == slug && heard.RoundId == roundId) found.push_back(heard);
        return found;
    }
    // The id of the first round of the slug that opened after `after`; 0 until one has.
    [[nodiscard]] int64_t OpenedAfter(std::string_view slug, int64_t after) const
    {
        for (const Heard& heard : _heard)
            if (heard.Event == "round.open" && heard.Slug == slug && heard.RoundId > after)
                return heard.RoundId;
        return 0;
    }

private:
    std::vector<Heard> _heard;
    std::vector<Models::RoundPhase> _answers;
    std::vector<Platform::Subscription> _hooks;
};

// One push: a round room's event, or a personal one sent to the player alone.
struct Push
{
    std::string Event;
    JsonValue Payload;
    bool Personal = false;
};

// The server's own personal settlement of a bet that is no one's: one winning bet on dragon,
// paying kGhostPayout, and the balance the server would claim after it.
JsonValue GhostSettlement(std::string_view slug, int64_t roundId, int32_t userId,
                          std::optional<int64_t> betId, bool withBalance)
{
    JsonValue bet = JsonValue::Object()
                        .Set("stake", "100.0000")
                        .Set("selection", "dragon")
                        .Set("multiplier", "25.0000")
                        .Set("payout", kGhostPayout)
                        .Set("won", JsonValue::Bool(true));
    // A bet id that is no number, as a garbled answer would send it.
    if (betId)
        bet.Set("betId", *betId);
    else
        bet.Set("betId", "bet_ghost");
    JsonValue payload = JsonValue::Object()
                            .Set("roundId", roundId)
                            .Set("gameSlug", slug)
                            .Set("userId", userId)
                            .Set("betCount", 7)
                            .Set("outcome", JsonValue::Object().Set("multiplier", "25.00"))
                            .Set("bets", JsonValue::Array().Add(bet));
    if (withBalance) payload.Set("balance", kGhostBalance);
    return payload;
}

// The base of the tables: a signed-in player on a server whose next round of `slug` is held
// after its settlement, and the pushes sent through the emit control.
class TrustFlow
{
protected:
    explicit TrustFlow(AppFixtureOptions options) : app(std::move(options)) {}

    ::testing::AssertionResult Start()
    {
        app.Boot();
        if (!app.WaitFor([&] { return app.Screen() == App::AppScreen::Shell; }))
            return ::testing::AssertionFailure() << "no shell";
        app.SignInDirectly();
        if (!app.WaitFor([&] { return app.Root()->Socket()->IsConnected(); }))
            return ::testing::AssertionFailure() << "no link";
        tap = std::make_unique<RoundTap>(app.Root()->Socket()->Rt());
        return ::testing::AssertionSuccess();
    }
    [[nodiscard]] int32_t UserId() const { return app.Root()->Tokens()->UserId(); }

    // Holds the slug's next round after its settlement (with a crash point, for crash) and
    // returns its id once it has opened; 0 when it never did.
    int64_t HoldNextRound(std::string_view slug, std::optional<std::string_view> crashPoint = std::nullopt)
    {
        // Asked while a round flies or deals, so that the next open is seconds away and both
        // knobs reach the same round.
        (void)app.WaitFor(
            [&] {
                const std::string phase = app.Control("status")["rounds"][slug]["phase"].AsString("");
                return phase == "locked" || phase == "drawn";
            },
            kRoundBound);
        const JsonValue pinned = app.Control(
            "round-table", JsonValue::Object().Set("slug", slug).Set("hold", JsonValue::Bool(true)));
        if (crashPoint) (void)app.Control("crash", JsonValue::Object().Set("nextCrashPoint", *crashPoint));
        const int64_t current = pinned["roundId"].AsLong(0);
        int64_t held = 0;
        (void)app.WaitFor([&] { return (held = tap->OpenedAfter(slug, current)) > 0; }, kRoundBound);
        return held;
    }

    // Sends the pushes in order and runs frames until the connection has delivered each of them,
    // then past any reveal, banner or celebration they could start.
    ::testing::AssertionResult Send(std::string_view slug, const std::vector<Push>& pushes)
    {
        const std::size_t before = tap->Count();
        for (const Push& push : pushes) {
            JsonValue body = JsonValue::Object()
                                 .Set("ns", Net::SocketClient::RealtimeNamespace)
                                 .Set("event", push.Event)
                                 .Set("payload", push.Payload);
            if (push.Personal)
                body.Set("userId", UserId());
            else
                body.Set("room", "game:" + std::string(slug));
            (void)app.Control("emit", body);
        }
        if (!app.WaitFor([&] { return tap->Count() >= before + pushes.size(); }))
            return ::testing::AssertionFailure()
                   << (tap->Count() - before) << " of " << pushes.size() << " pushes arrived";
        app.AdvanceMs(5000);
        return ::testing::AssertionSuccess();
    }

    // Each real event of the round the tap heard (of the listed kinds), sent twice more.
    [[nodiscard]] std::vector<Push> Repeats(std::string_view slug, int64_t roundId,
                                            const std::vector<std::string_view>& events) const
    {
        std::vector<Push> once;
        for (const RoundTap::Heard& heard : tap->Of(slug, roundId))
            if (std::find(events.begin(), events.end(), heard.Event) != events.end())
                once.push_back(Push{heard.Event, JsonValue::Parse(heard.Payload), heard.Personal});
        std::vector<Push> twice = once;
        twice.insert(twice.end(), once.begin(), once.end());
        return twice;
    }

    // Whether the tap heard each kind for the round (so that a resend has something to resend).
    [[nodiscard]] ::testing::AssertionResult HeardAll(std::string_view slug, int64_t roundId,
                                                      const std::vector<std::string_view>& events) const
    {
        const std::vector<RoundTap::Heard> heard = tap->Of(slug, roundId);
        for (const std::string_view event : events)
            if (std::none_of(heard.begin(), heard.end(),
                             [&](const RoundTap::Heard& h) { return h.Event == event; }))
                return ::testing::AssertionFailure() << "no " << event << " heard for round " << roundId;
        return ::testing::AssertionSuccess();
    }

    // The texts of the labels of class `labelClass` inside each element of class `itemClass`.
    [[nodiscard]] static std::vector<std::string> ItemTexts(Element* root, std::string_view itemClass,
                                                            std::string_view labelClass)
    {
        std::vector<std::string> texts;
        if (root == nullptr) return texts;
        for (Element* item : root->QueryByClass(itemClass)) {
            std::string text;
            for (Element* part : item->QueryByClass(labelClass))
                if (auto* label = dynamic_cast<Label*>(part)) text += label->Text();
            texts.push_back(text);
        }
        return texts;
    }

    AppFixture app;
    std::unique_ptr<RoundTap> tap;
};

std::string Joined(const std::vector<std::string>& texts)
{
    std::string all;
    for (const std::string& text : texts)
        all += "[" + text + "]";
    return all;
}

// ---- Dragon Tiger

enum class DtPush
{
    GhostRound,
    GhostRoundWithoutBalance,
    StrangerBet,
    RoundThreeTimes,
};

struct DtRow
{
    const char* Name;
    // What the row pins, in a word for the failure message.
    const char* Reason;
    DtPush Kind;
};

const std::vector<DtRow>& DtRows()
{
    static const std::vector<DtRow> rows = {
        {"GhostRoundWithBalance", "a settlement of a round never seen pays nothing and moves no balance",
         DtPush::GhostRound},
        {"GhostRoundWithoutBalance", "a ghost round's win is no win even without a balance to move",
         DtPush::GhostRoundWithoutBalance},
        {"StrangerBetInTheCurrentRound", "the current round, but a bet the player never placed",
         DtPush::StrangerBet},
        {"EveryEventOfTheRoundThreeTimes",
         "open, locked, drawn and settled sent again: one bead, one verdict", DtPush::RoundThreeTimes},
    };
    return rows;
}

// The phases are long enough that a loaded machine sees each for a few frames and bets in time.
AppFixtureOptions DtOptions()
{
    AppFixtureOptions options;
    options.ServerOptions = {"--round-slugs", "dragon_tiger", "--open-ms",    "4000", "--locked-ms", "1500",
                             "--drawn-ms",    "400",          "--settled-ms", "1200", "--card-bots", "0"};
    return options;
}

struct DtSeen
{
    bool BannerShown = false;
    std::string Banner;
    std::string Balance;
    std::string Phase;
    std::string DragonStake;
    std::vector<std::string> Beads;
};

class DragonTigerTrust : public ::testing::TestWithParam<DtRow>, protected TrustFlow
{
protected:
    DragonTigerTrust() : TrustFlow(DtOptions()) {}

    void SetUp() override
    {
        if (app.Unavailable()) GTEST_SKIP() << *app.Unavailable();
        ASSERT_TRUE(Start());
        GameScreenRegistry::Open("dragon_tiger");
        app.Frames(3);
        ASSERT_TRUE(app.WaitFor([&] { return app.TextOf("balance-amount") != "\u2014"; }))
            << "the first balance";
    }
    void TearDown() override { GameScreenRegistry::Close(); }

    [[nodiscard]] DtSeen Seen()
    {
        DtSeen seen;
        seen.BannerShown = app.Find("result") != nullptr && app.Find("result")->HasClass("is-shown");
        seen.Banner = app.TextOf("result-label") + " " + app.TextOf("result-amount");
        seen.Balance = app.TextOf("balance-amount");
        seen.Phase = app.TextOf("phase-label");
        seen.DragonStake = app.TextOf("stakeon-dragon");
        for (Element* bead : app.Find("history") == nullptr ? std::vector<Element*>{}
                                                            : app.Find("history")->QueryByClass("dt__bead"))
            seen.Beads.push_back(bead->HasClass("dt__bead--dragon")  ? "D"
                                 : bead->HasClass("dt__bead--tiger") ? "T"
                                                                     : "=");
        return seen;
    }
    // A held round with the player's bet on dragon, played to its settlement.
    int64_t PlayAHeldRound()
    {
        const int64_t held = HoldNextRound("dragon_tiger");
        if (held == 0) return 0;
        // The round before it was dealing when it was held: bets open now are the held round's.
        if (!app.WaitFor([&] { return app.TextOf("phase-label") == "BETS OPEN"; }, kRoundBound)) return 0;
        if (!app.Click("bet-dragon") ||
            !app.WaitFor([&] { return app.Find("bet-dragon")->HasClass("is-staked"); }))
            return 0;
        if (!app.WaitFor([&] { return app.Find("result")->HasClass("is-shown"); }, kRoundBound)) return 0;
        // Past the verdict's entry and any celebration.
        app.AdvanceMs(3000);
        return held;
    }
};

TEST_P(DragonTigerTrust, ThePlayerSeesNothingNewAfterThePush)
{
    const DtRow& row = GetParam();
    const int64_t held = PlayAHeldRound();
    ASSERT_GT(held, 0) << "no held round was played to its settlement: " << app.TextOf("betline-error");
    const DtSeen before = Seen();
    ASSERT_TRUE(before.BannerShown);
    ASSERT_FALSE(before.Beads.empty()) << "the settled round is on the road";

    std::vector<Push> pushes;
    switch (row.Kind) {
    case DtPush::GhostRound:
        pushes.push_back(
            {"round.settled", GhostSettlement("dragon_tiger", kGhostRound, UserId(), {}, true), true});
        break;
    case DtPush::GhostRoundWithoutBalance:
        pushes.push_back(
            {"round.settled", GhostSettlement("dragon_tiger", kGhostRound, UserId(), {}, false), true});
        break;
    case DtPush::StrangerBet:
        pushes.push_back(
            {"round.settled", GhostSettlement("dragon_tiger", held, UserId(), kStrangerBet, true), true});
        break;
    case DtPush::RoundThreeTimes: {
        const std::vector<std::string_view> kinds = {"round.open", "round.locked", "round.drawn",
                                                     "round.settled"};
        ASSERT_TRUE(HeardAll("dragon_tiger", held, kinds));
        pushes = Repeats("dragon_tiger", held, kinds);
        ASSERT_TRUE(std::any_of(pushes.begin(), pushes.end(), [](const Push& p) { return p.Personal; }))
            << "the player's own settlement is among the repeats";
        break;
    }
    }
    ASSERT_TRUE(Send("dragon_tiger", pushes));

    const DtSeen after = Seen();
    EXPECT_EQ(after.Banner, before.Banner) << row.Reason;
    EXPECT_EQ(after.Banner.find("2,500"), std::string::npos) << row.Reason << ": " << after.Banner;
    EXPECT_EQ(after.Banner.find("2500"), std::string::npos) << row.Reason << ": " << after.Banner;
    EXPECT_EQ(after.BannerShown, before.BannerShown) << row.Reason;
    EXPECT_EQ(after.Balance, before.Balance) << row.Reason;
    EXPECT_EQ(Joined(after.Beads), Joined(before.Beads)) << row.Reason;
    EXPECT_EQ(after.Phase, before.Phase) << row.Reason;
    EXPECT_EQ(after.DragonStake, before.DragonStake) << row.Reason;
    // Still on the held round: the next one the server opens is taken, not refused as older than
    // a round the pushes named.
    (void)app.Control("round-table",
                      JsonValue::Object().Set("slug", "dragon_tiger").Set("resume", JsonValue::Bool(true)));
    EXPECT_TRUE(app.WaitFor([&] { return app.TextOf("phase-label") == "BETS OPEN"; }, kRoundBound))
        << row.Reason << ": " << app.TextOf("phase-label");
}

INSTANTIATE_TEST_SUITE_P(Pushes, DragonTigerTrust, ::testing::ValuesIn(DtRows()),
                         [](const ::testing::TestParamInfo<DtRow>& param) {
                             return std::string(param.param.Name);
                         });

// ---- Crash

enum class CrashPush
{
    GhostRound,
    GhostRoundWithoutBalance,
    DrawnAndSettledThreeTimes,
    PeerBetThreeTimes,
    DrawnAnswerAgain,
};

struct CrashRow
{
    const char* Name;
    const char* Reason;
    CrashPush Kind;
    // The phase of the held round the push lands in.
    CrashPhase At;
};

const std::vector<CrashRow>& CrashRows()
{
    static const std::vector<CrashRow> rows = {
        {"GhostRoundWithBalance", "a settlement of a round never seen moves no balance and no count",
         CrashPush::GhostRound, CrashPhase::Settled},
        {"GhostRoundWithoutBalance", "a ghost round's settlement changes nothing on the table",
         CrashPush::GhostRoundWithoutBalance, CrashPhase::Settled},
        {"DrawnAndSettledThreeTimes", "a crash drawn and settled again is one point in the history",
         CrashPush::DrawnAndSettledThreeTimes, CrashPhase::Settled},
        {"PeerBetThreeTimes", "a peer's bet told again is one row", CrashPush::PeerBetThreeTimes,
         CrashPhase::Settled},
        {"DrawnAnswerAgain", "another subscription answer of the drawn round draws nothing again",
         CrashPush::DrawnAnswerAgain, CrashPhase::Drawn},
    };
    return rows;
}

// A long drawn phase, so that a subscription answer lands while the round shows its crash; one
// bot, so that the round has a peer's bet.
AppFixtureOptions CrashOptions()
{
    AppFixtureOptions options;
    options.ServerOptions = {"--crash-bots", "1",   "--open-ms",     "2500", "--drawn-ms", "6000",
                             "--settled-ms", "400", "--round-slugs", "crash"};
    return options;
}

struct CrashSeen
{
    std::string Balance;
    std::string Status;
    std::string Countdown;
    std::string Slip;
    std::vector<std::string> Points;
    std::vector<std::string> Rows;
};

// Another holder's subscription to the room: its answer reaches every feed on the connection.
::testing::AssertionResult AnswerAgain(AppFixture& app, const RoundTap& tap, std::string_view slug,
                                       std::shared_ptr<int>& holder)
{
    const std::size_t before = tap.Answers().size();
    holder = std::make_shared<int>(0);
    app.Root()->Socket()->Rt().SubscribeAsync(std::string(slug), holder).Forget("RoundTrustFlowTests");
    if (!app.WaitFor([&] { return tap.Answers().size() > before; }))
        return ::testing::AssertionFailure() << "no subscription answer";
    if (tap.Answers().back() != Models::RoundPhase::Drawn)
        return ::testing::AssertionFailure() << "the answer came after the drawn phase";
    app.AdvanceMs(5000);
    return ::testing::AssertionSuccess();
}

class CrashTrust : public ::testing::TestWithParam<CrashRow>, protected TrustFlow
{
protected:
    CrashTrust() : TrustFlow(CrashOptions()) {}

    void SetUp() override
    {
        if (app.Unavailable()) GTEST_SKIP() << *app.Unavailable();
        ASSERT_TRUE(Start());
        GameScreenRegistry::Open("crash");
        ASSERT_NE(Screen(), nullptr);
        ASSERT_TRUE(app.WaitFor([&] { return app.TextOf("balance-amount") != "\u2014"; }))
            << "the first balance";
    }
    void TearDown() override
    {
        if (_holder)
            app.Root()->Socket()->Rt().UnsubscribeAsync("crash", _holder).Forget("RoundTrustFlowTests");
        GameScreenRegistry::Close();
    }

    [[nodiscard]] CrashScreen* Screen()
    {
        const auto screens = app.Application().World().FindObjectsOfType<CrashScreen>();
        return screens.empty() ? nullptr : screens.front().get();
    }
    // The round's phase as the screen shows it: crashed (the status), then settled (the wait for
    // the next round under the countdown).
    [[nodiscard]] bool Shows(CrashPhase phase) const
    {
        const std::string wait = app.TextOf("countdown-label");
        const bool settled = wait == "NEXT ROUND" || wait.ends_with(" FLEW");
        if (phase == CrashPhase::Settled) return settled;
        return phase == CrashPhase::Drawn && !settled && app.TextOf("status") == "CRASHED";
    }
    [[nodiscard]] CrashSeen Seen()
    {
        CrashSeen seen;
        seen.Balance = app.TextOf("balance-amount");
        seen.Status = app.TextOf("status");
        seen.Countdown = app.TextOf("countdown-label");
        seen.Slip = app.TextOf("slip-a-action-label");
        seen.Points = ItemTexts(app.Find("history-chips"), "crash__history-item", "mult__value");
        for (std::string& point : seen.Points)
            point += "\u00d7";
        seen.Rows =
            ItemTexts(app.Find("all-bets"), Games::Crash::CrashBetsPanel::RowClass, "crash__bet-name");
        return seen;
    }

    std::shared_ptr<int> _holder;
};

TEST_P(CrashTrust, ThePlayerSeesNothingNewAfterThePush)
{
    const CrashRow& row = GetParam();
    const int64_t held = HoldNextRound("crash", kHeldPoint);
    ASSERT_GT(held, 0) << "the held round never opened";
    const std::string heldId = std::to_string(held);
    ASSERT_TRUE(app.WaitFor([&] { return app.TextOf("round-id") == "ROUND " + heldId && Shows(row.At); },
                            kRoundBound))
        << app.TextOf("status") << " / " << app.TextOf("countdown-label") << " of " << app.TextOf("round-id");
    if (row.At == CrashPhase::Settled) app.AdvanceMs(1500);
    const CrashSeen before = Seen();
    ASSERT_EQ(std::count(before.Points.begin(), before.Points.end(), std::string(kHeldPoint) + "\u00d7"), 1)
        << Joined(before.Points);

    switch (row.Kind) {
    case CrashPush::GhostRound:
        ASSERT_TRUE(Send(
            "crash", {{"round.settled", GhostSettlement("crash", kGhostRound, UserId(), {}, true), true}}));
        break;
    case CrashPush::GhostRoundWithoutBalance:
        ASSERT_TRUE(Send(
            "crash", {{"round.settled", GhostSettlement("crash", kGhostRound, UserId(), {}, false), true}}));
        break;
    case CrashPush::DrawnAndSettledThreeTimes:
        ASSERT_TRUE(HeardAll("crash", held, {"round.drawn", "round.settled"}));
        ASSERT_TRUE(Send("crash", Repeats("crash", held, {"round.drawn", "round.settled"})));
        break;
    case CrashPush::PeerBetThreeTimes:
        ASSERT_TRUE(HeardAll("crash", held, {"round.bet"}));
        ASSERT_FALSE(before.Rows.empty()) << "the bot's bet is on the panel";
        ASSERT_TRUE(Send("crash", Repeats("crash", held, {"round.bet"})));
        break;
    case CrashPush::DrawnAnswerAgain:
        ASSERT_TRUE(AnswerAgain(app, *tap, "crash", _holder));
        break;
    }

    const CrashSeen after = Seen();
    EXPECT_EQ(Joined(after.Points), Joined(before.Points)) << row.Reason;
    EXPECT_EQ(after.Balance, before.Balance) << row.Reason;
    EXPECT_EQ(after.Status, before.Status) << row.Reason;
    EXPECT_EQ(after.Slip, before.Slip) << row.Reason;
    EXPECT_EQ(Joined(after.Rows), Joined(before.Rows)) << row.Reason;
    EXPECT_EQ(app.TextOf("round-id"), "ROUND " + heldId) << row.Reason;
    // A drawn round may run on to its settlement meanwhile; a held settled one stays as it was.
    if (row.At == CrashPhase::Settled) {
        EXPECT_EQ(after.Countdown, before.Countdown) << row.Reason;
    }
}

INSTANTIATE_TEST_SUITE_P(Pushes, CrashTrust, ::testing::ValuesIn(CrashRows()),
                         [](const ::testing::TestParamInfo<CrashRow>& param) {
                             return std::string(param.param.Name);
                         });

// ---- the lobby's crash card

enum class LobbyPush
{
    DrawnAndSettledThreeTimes,
    DrawnAnswerAgain,
};

struct LobbyRow
{
    const char* Name;
    const char* Reason;
    LobbyPush Kind;
};

const std::vector<LobbyRow>& LobbyRows()
{
    static const std::vector<LobbyRow> rows = {
        {"DrawnAndSettledThreeTimes", "a crash drawn and settled again is one chip",
         LobbyPush::DrawnAndSettledThreeTimes},
        {"DrawnAnswerAgain", "another subscription answer of the drawn round adds no chip",
         LobbyPush::DrawnAnswerAgain},
    };
    return rows;
}

class LobbyTrust : public ::testing::TestWithParam<LobbyRow>, protected TrustFlow
{
protected:
    LobbyTrust() : TrustFlow(CrashOptions()) {}

    void SetUp() override
    {
        if (app.Unavailable()) GTEST_SKIP() << *app.Unavailable();
        ASSERT_TRUE(Start());
        ASSERT_TRUE(app.WaitFor([&] {
            Element* root = app.Find("lobby-root");
            return root != nullptr && root->HasClass("is-ready");
        })) << "the lobby";
    }
    void TearDown() override
    {
        if (_holder)
            app.Root()->Socket()->Rt().UnsubscribeAsync("crash", _holder).Forget("RoundTrustFlowTests");
    }

    [[nodiscard]] std::vector<std::string> Chips() const
    {
        return ItemTexts(app.Find("hero-history"), "lobby__history-item", "mult__value");
    }
    [[nodiscard]] std::ptrdiff_t HeldChips() const
    {
        const std::vector<std::string> chips = Chips();
        return std::count(chips.begin(), chips.end(), std::string(kHeldPoint));
    }

    std::shared_ptr<int> _holder;
};

TEST_P(LobbyTrust, TheCrashPointShowsOneChip)
{
    const LobbyRow& row = GetParam();
    const int64_t held = HoldNextRound("crash", kHeldPoint);
    ASSERT_GT(held, 0) << "the held round never opened";
    ASSERT_TRUE(app.WaitFor([&] { return HeldChips() == 1; }, kRoundBound)) << Joined(Chips());
    const std::vector<std::string> before = Chips();
    switch (row.Kind) {
    case LobbyPush::DrawnAndSettledThreeTimes:
        ASSERT_TRUE(app.WaitFor([&] { return HeardAll("crash", held, {"round.settled"}); }, kRoundBound));
        ASSERT_TRUE(Send("crash", Repeats("crash", held, {"round.drawn", "round.settled"})));
        break;
    case LobbyPush::DrawnAnswerAgain:
        ASSERT_TRUE(AnswerAgain(app, *tap, "crash", _holder));
        break;
    }
    app.Frames(10);
    EXPECT_EQ(HeldChips(), 1) << row.Reason << ": " << Joined(Chips());
    EXPECT_EQ(Joined(Chips()), Joined(before)) << row.Reason;
}

INSTANTIATE_TEST_SUITE_P(Pushes, LobbyTrust, ::testing::ValuesIn(LobbyRows()),
                         [](const ::testing::TestParamInfo<LobbyRow>& param) {
                             return std::string(param.param.Name);
                         });

} // namespace
} // namespace Casino::AppLevel
