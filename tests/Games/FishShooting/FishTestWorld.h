/*
 * Lets a test drive the screen one request at a time. The screen's calls land in
 * ScriptedFishClient, which counts or logs them and parks their callbacks; nothing is answered
 * until the test does so, and a request has to be pending first. The free functions and
 * FishWorld's builders supply matching models for those answers, and Seated runs the whole chain
 * from opening to play. Sounds end up in a feedback object shared with the screen's context, where
 * the test can count them.
 */
#pragma once
// The fish screen's small world: the shipped layout on the manual clock, the screen on a scripted
// client whose answers the test hands out when it likes, and a recording feedback.

#include "Games/FishShooting/FishShootingScreen.h"
#include "Games/FishShooting/IFishShootingClient.h"
#include "Games/support/GameLayerWorld.h"
#include "Games/support/RecordingFeedback.h"
#include "Models/ArenaStakeLevel.h"
#include "Models/ArenaViews.h"
#include "Platform/Core/DateTime.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace Casino::Games::FishShooting::Testing {

// Every request kept with its callbacks; the test answers them.
class ScriptedFishClient final : public IFishShootingClient
{
public:
    // Each shot keeps its own handlers in a list, so several can be in flight and be answered in
    // any order through OnResult or OnError. The other requests have one slot each.
    struct Shot
    {
        int64_t ArenaId;
        int64_t TargetId;
        int32_t Power;
        ShotHandler OnResult;
        ErrorHandler OnError;
    };

    // A second request replaces the parked handlers of the first, which are then never called; the
    // counter still shows both.
    void Levels(LevelsHandler onResult, ErrorHandler onError) override
    {
        ++LevelAsks;
        PendingLevels = {std::move(onResult), std::move(onError)};
    }
    void Join(std::string level, ViewHandler onResult, ErrorHandler onError) override
    {
        Joins.push_back(std::move(level));
        PendingJoin = {std::move(onResult), std::move(onError)};
    }
    void Fire(int64_t arenaId, int64_t targetId, int32_t power, ShotHandler onResult,
              ErrorHandler onError) override
    {
        Shots.push_back({arenaId, targetId, power, std::move(onResult), std::move(onError)});
    }
    void Resync(ViewHandler onResult, ErrorHandler onError) override
    {
        ++Resyncs;
        PendingResync = {std::move(onResult), std::move(onError)};
    }
    void Leave(PayoutHandler onResult, ErrorHandler onError) override
    {
        ++Leaves;
        PendingLeave = {std::move(onResult), std::move(onError)};
    }
    void Balance(BalanceHandler onResult) override
    {
        ++BalanceAsks;
        PendingBalance = std::move(onResult);
    }
    // Only raises the flag. Parked handlers survive, so a test can still deliver a late answer
    // after disposal.
    void Dispose() override { Disposed = true; }

    void AnswerLevels(const std::vector<Models::ArenaStakeLevel>& levels)
    {
        // The handler leaves its slot before it runs, so a callback that asks again can refill the
        // slot without losing the new handler. Answering twice without a new request would call an
        // empty one. The error half of the pair stays until the next request.
        std::exchange(PendingLevels.first, nullptr)(levels);
    }
    void AnswerJoin(const std::optional<Models::PersonalArenaView>& view)
    {
        std::exchange(PendingJoin.first, nullptr)(view);
    }
    void FailJoin(const std::string& code, std::optional<std::string> message = std::nullopt)
    {
        std::exchange(PendingJoin.second, nullptr)(code, message);
    }
    void AnswerLeave(const std::string& payout)
    {
        std::exchange(PendingLeave.first, nullptr)(Models::Money::Parse(payout));
    }
    void FailLeave(const std::string& code)
    {
        std::exchange(PendingLeave.second, nullptr)(code, std::nullopt);
    }
    // Hands on the text unparsed, unlike AnswerLeave, which turns its text into Money first.
    void AnswerBalance(const std::string& wire) { std::exchange(PendingBalance, nullptr)(wire); }

    int LevelAsks = 0;
    int Resyncs = 0;
    int Leaves = 0;
    int BalanceAsks = 0;
    bool Disposed = false;
    std::vector<std::string> Joins;
    std::vector<Shot> Shots;
    std::pair<LevelsHandler, ErrorHandler> PendingLevels;
    std::pair<ViewHandler, ErrorHandler> PendingJoin;
    std::pair<ViewHandler, ErrorHandler> PendingResync;
    std::pair<PayoutHandler, ErrorHandler> PendingLeave;
    BalanceHandler PendingBalance;
};

inline Models::ArenaStakeLevel Level(std::string name, std::string buyIn, int32_t edgeBps = 250,
                                     bool enabled = true)
{
    // The bullet cost of 1.00 and power of 10 match the defaults of FishWorld's Arena and Session,
    // so joining this level gives one consistent set of numbers.
    Models::ArenaStakeLevel level;
    level.Level = std::move(name);
    level.BuyIn = Models::Money::Parse(buyIn);
    level.BulletCost = Models::Money::Parse("1.00");
    level.MaxPower = 10;
    level.EdgeBps = edgeBps;
    level.Seats = 4;
    level.MaxPayout = Models::Money::Parse("5000");
    level.Enabled = enabled;
    return level;
}

inline Models::ArenaTarget Target(int64_t id, std::string key, int32_t multiple, int64_t spawnedAt = 10'000,
                                  int64_t expireAt = 20'000)
{
    // The default life starts at 10'000, the default server time of Arena(), so such a target is
    // at the very start of its path.
    Models::ArenaTarget target;
    target.Id = id;
    target.Key = std::move(key);
    target.Multiple = multiple;
    target.SpawnedAt = spawnedAt;
    target.ExpireAt = expireAt;
    return target;
}

class FishWorld : public Games::Testing::GameLayerWorld<FishShootingScreen, ScriptedFishClient>
{
protected:
    FishWorld()
    {
        context.Feedback = feedback;
        context.HasSession = [] { return true; };
    }

    void Open()
    {
        OpenLayer();
        // Opening must ask for the levels exactly once. A failed ASSERT leaves only this helper,
        // not the calling test.
        ASSERT_EQ(client->LevelAsks, 1);
    }

    // An arena view on the server's clock at serverMs, read now.
    [[nodiscard]] Models::PublicArenaView Arena(int64_t serverMs = 10'000, int32_t maxPower = 10) const
    {
        Models::PublicArenaView arena;
        arena.ArenaId = 7;
        arena.MaxPower = maxPower;
        arena.BulletCost = Models::Money::Parse("1.00");
        // With serverMs at 0 or below, ServerTime keeps its default value.
        if (serverMs > 0) arena.ServerTime = *Platform::DateTime::FromUnixMilliseconds(serverMs);
        arena.CapturedAt = context.Now();
        for (int32_t i = 0; i < 4; ++i) {
            Models::ArenaSeat seat;
            seat.Index = i;
            // Seat 0 is the player's, as View sets SeatIndex to 0; seat 1 is a bot, and seats 2
            // and 3 are free.
            seat.Occupied = i < 2;
            seat.Connected = true;
            seat.IsBot = i == 1;
            arena.Seats.push_back(seat);
        }
        return arena;
    }
    [[nodiscard]] static Models::ArenaSession Session(std::string credit = "100.00", int64_t nextShotInMs = 0)
    {
        Models::ArenaSession session;
        session.SessionId = 3;
        session.Credit = Models::Money::Parse(credit);
        session.BulletCost = Models::Money::Parse("1.00");
        // Stays 10 whatever maxPower went to Arena, so a test that varies the power has to change
        // the returned session as well.
        session.MaxPower = 10;
        session.NextShotInMs = nextShotInMs;
        return session;
    }
    [[nodiscard]] Models::PersonalArenaView View(Models::PublicArenaView arena,
                                                 std::optional<Models::ArenaSession> session) const
    {
        Models::PersonalArenaView view;
        view.Arena = std::move(arena);
        view.SeatIndex = 0;
        view.Session = std::move(session);
        return view;
    }

    // Levels listed, a balance known, a card pressed and the join answered with a session.
    void Seated(std::string balance = "1000.0000")
    {
        Open();
        client->AnswerLevels({Level("gold", "50.00")});
        // An empty balance leaves the balance request parked, for tests where the amount is still
        // unknown.
        if (!balance.empty()) client->AnswerBalance(balance);
        // The levels have to be answered before this, as the card stands for one of them, and the
        // press is what sends the join answered next.
        Press("level-gold");
        client->AnswerJoin(View(Arena(), Session()));
        ASSERT_EQ(screen->State(), FishState::Playing);
    }

    [[nodiscard]] int Sounds(Client::Feel::GameSound sound) const
    {
        int n = 0;
        // Cues of different kinds share one list, so the kind is checked before the sound.
        for (const auto& cue : feedback->Cues)
            if (cue.What == Games::Testing::RecordingFeedback::Kind::Sound && cue.Sound == sound) ++n;
        return n;
    }
    [[nodiscard]] bool Hidden(std::string_view name) const { return Has(name, "is-hidden"); }

    std::shared_ptr<Games::Testing::RecordingFeedback> feedback =
        std::make_shared<Games::Testing::RecordingFeedback>();
};

} // namespace Casino::Games::FishShooting::Testing
