#pragma once

// A money-wheel screen's small world: a manual clock, a panel of the phone's size holding the
// show's trimmed layout, quick motion timings, a feed the test drives by hand (it keeps every
// request for the test to answer) and an offline context the test may change before it mounts
// the screen. Events go in their wire form. TFeed has the events Opened, Locked, Drawn, Settled,
// Public, Balance and Resync and keeps its bets in Bets (each with OnAck); TScreen is built over
// a factory of the feed.

#include "GameArt/ArtTestKit.h"
#include "GameKit/Framework/GameContext.h"
#include "GameKit/GameShows/ShowFeedRecords.h"
#include "GameKit/RoundCards/RoundTableWorld.h"
#include "Games/support/RecordingFeedback.h"
#include "Json/JsonValue.h"
#include "Models/BalanceChangedEvent.h"
#include "Models/RoundEvents.h"
#include "Models/RoundViews.h"
#include "Platform/Async/AsyncTestSupport.h"
#include "Platform/Ui/Controls/Button.h"
#include "Platform/Ui/Controls/Label.h"
#include "Platform/Ui/Controls/ScrollView.h"
#include "Platform/Ui/Documents/UiDocument.h"
#include "Platform/Ui/TapKit.h"

#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace Casino::Games::GameShows::Testing {

// Quick timings (reveal 40 ms, normal 20 ms, a 20 ms wobble) and the phase bar's track.
inline constexpr const char* kShowTimingsCss = R"(
.timing { display: none; }
.timing--instant { transition-duration: 5ms; }
.timing--fast { transition-duration: 10ms; }
.timing--normal { transition-duration: 20ms; }
.timing--slow { transition-duration: 30ms; }
.timing--reveal { transition-duration: 40ms; }
.timing--celebrate { transition-duration: 50ms; }
.timing--spring { transition-duration: 20ms; }
.timing--spring-slow { transition-duration: 30ms; }
.track { width: 200px; height: 4px; }
)";

template <class TScreen, class TFeed> struct ShowScreenWorld
{
    // signedIn gives the context a session (the balance is read at start).
    ShowScreenWorld(std::string css, std::string xml, std::string slug, bool signedIn, bool mount)
        : World(std::string(kShowTimingsCss) + css, {390, 844}), Xml(std::move(xml)), Slug(std::move(slug))
    {
        Context.Feedback = Feedback;
        if (signedIn) Context.HasSession = [] { return true; };
        if (mount) Mount();
    }

    void Mount()
    {
        const auto document = Platform::Ui::UiDocument::Parse(Xml, "ShowScreenTest.xml");
        document->Instantiate(World.panel.Root());
        Screen = std::make_unique<TScreen>([feed = Feed] { return feed; });
        Screen->Attach(&World.panel.Root(), Context);
        Frames(3);
    }

    void Advance(int64_t ms)
    {
        for (int64_t left = ms; left > 0; left -= 5) {
            Loop.Advance(std::min<int64_t>(5, left));
            NowMs += std::min<int64_t>(5, left);
            World.Update(NowMs);
            // A screen that steps on every frame (a digit wheel's walk) steps as its game layer does.
            if constexpr (requires(TScreen & screen) { screen.Frame(0.0f); })
                if (Screen) Screen->Frame(static_cast<float>(std::min<int64_t>(5, left)) / 1000.0f);
        }
        Loop.RunUntilIdle();
    }
    void Frames(int n)
    {
        for (int i = 0; i < n; ++i)
            Advance(5);
    }

    template <typename T> T* Get(std::string_view name) { return World.panel.Root().template Q<T>(name); }
    std::string Text(std::string_view name) { return Get<Platform::Ui::Label>(name)->Text(); }
    bool Has(std::string_view name, std::string_view cls)
    {
        return Get<Platform::Ui::Element>(name)->HasClass(cls);
    }
    void Tap(std::string_view key)
    {
        Platform::Testing::Click(*Get<Platform::Ui::Button>("bet-" + std::string(key)));
    }
    void Press(std::string_view name) { Platform::Testing::Click(*Get<Platform::Ui::Button>(name)); }
    double Now() { return Loop.Clock().RealtimeSeconds(); }

    // extra: further members of the event (",\"minStake\":\"20\"").
    void Open(int64_t round, int64_t locksInMs = 5000, const std::string& extra = "")
    {
        Feed->Opened.Raise(Models::RoundOpenEvent::FromJson(
            Net::JsonValue::Parse("{\"roundId\":" + std::to_string(round) + ",\"gameSlug\":\"" + Slug +
                                  "\",\"locksInMs\":" + std::to_string(locksInMs) + extra + "}"),
            Now()));
    }
    void Lock(int64_t round)
    {
        Feed->Locked.Raise(Models::RoundLockedEvent::FromJson(
            Net::JsonValue::Parse("{\"roundId\":" + std::to_string(round) + ",\"drawsInMs\":2000}"), Now()));
    }
    // outcome: the draw's outcome object in wire form.
    void DrawOutcome(int64_t round, const std::string& outcome)
    {
        Feed->Drawn.Raise(Models::RoundDrawnEvent::FromJson(Net::JsonValue::Parse(
            "{\"roundId\":" + std::to_string(round) + ",\"outcome\":" + outcome + "}")));
    }
    // A money wheel's draw onto position; rest: the outcome's members after position and landed.
    void Draw(int64_t round, int position, const std::string& landed,
              const std::string& rest = ",\"bonus\":null")
    {
        DrawOutcome(round, "{\"position\":" + std::to_string(position) + ",\"landed\":\"" + landed + "\"" +
                               rest + "}");
    }
    void Settle(int64_t round, const std::string& bets, const char* balance = "\"900\"")
    {
        Feed->Settled.Raise(Models::RoundSettledEvent::FromJson(
            Net::JsonValue::Parse("{\"roundId\":" + std::to_string(round) + ",\"userId\":0,\"bets\":" + bets +
                                  ",\"balance\":" + balance + ",\"nextRoundInMs\":3000}"),
            Now()));
    }
    void PublicSettle(int64_t round, int betCount = 0)
    {
        Feed->Public.Raise(Models::RoundSettledEvent::FromJson(
            Net::JsonValue::Parse("{\"roundId\":" + std::to_string(round) +
                                  ",\"betCount\":" + std::to_string(betCount) + ",\"nextRoundInMs\":3000}"),
            Now()));
    }
    void Resync(const std::string& round, const std::string& extra = "")
    {
        Feed->Resync.Raise(
            Models::SubscribeAck::FromJson(Net::JsonValue::Parse("{\"ok\":true,\"gameSlug\":\"" + Slug +
                                                                 "\",\"round\":" + round + extra + "}"),
                                           Now()));
    }
    void PushBalance(const char* amount)
    {
        Models::BalanceChangedEvent e;
        e.Balance = Models::Money::Parse(amount);
        Feed->Balance.Raise(e);
    }
    // The answer to the bet-th bet placed; an accepted one gets the id 100 + bet.
    void Ack(std::size_t bet, bool ok, int64_t round, const char* balance = "900",
             const char* error = nullptr, const char* message = nullptr)
    {
        ShowBetAck ack;
        ack.Ok = ok;
        ack.BetId = ok ? 100 + static_cast<int64_t>(bet) : 0;
        ack.RoundId = ok ? round : 0;
        ack.Balance = Models::Money::Parse(balance);
        if (error != nullptr) ack.Error = error;
        if (message != nullptr) ack.Message = message;
        Feed->Bets.at(bet).OnAck(ack);
    }
    // A settled bet in wire form; betId is the id its answer gave (100 + the bet's index).
    static std::string BetJson(const char* selection, const char* stake, const char* payout, int betId = 100)
    {
        return "{\"betId\":" + std::to_string(betId) + ",\"selection\":\"" + selection + "\",\"stake\":\"" +
               stake + "\",\"payout\":\"" + payout + "\",\"multiplier\":\"" +
               (std::string(payout) == "0" ? "0" : "2") + "\"}";
    }
    int Count(Client::Feel::GameSound sound) const
    {
        return static_cast<int>(
            std::count_if(Feedback->Cues.begin(), Feedback->Cues.end(), [sound](const auto& cue) {
                return cue.What == Games::Testing::RecordingFeedback::Kind::Sound && cue.Sound == sound;
            }));
    }
    // Opens the round with a balance of 1000 and an accepted 100 on key.
    void StakeOpen(int64_t round, const char* key)
    {
        Open(round);
        PushBalance("1000");
        Tap(key);
        Ack(Feed->Bets.size() - 1, true, round, "900");
    }

    Platform::Testing::TestLoop Loop;
    Games::Testing::PaintWorld World;
    std::string Xml;
    std::string Slug;
    std::shared_ptr<TFeed> Feed = std::make_shared<TFeed>();
    std::shared_ptr<Games::Testing::RecordingFeedback> Feedback =
        std::make_shared<Games::Testing::RecordingFeedback>();
    // Built after the loop, so its clock is the manual one.
    Client::Framework::GameContext Context = Client::Framework::GameContext::Offline();
    std::unique_ptr<TScreen> Screen;
    int64_t NowMs = 0;
};

} // namespace Casino::Games::GameShows::Testing
