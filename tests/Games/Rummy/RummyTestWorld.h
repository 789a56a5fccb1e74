#pragma once
// The Rummy screen's small world: the shipped layout on a game layer over the manual clock, with
// the screen on a scripted table client that records every call and keeps each callback for the
// test to answer when it likes.

#include "Games/Rummy/IRummyClient.h"
#include "Games/Rummy/RummyScreen.h"
#include "Games/support/GameLayerWorld.h"

#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace Casino::Games::Rummy::Testing {

class ScriptedRummyClient final : public IRummyClient
{
public:
    void Connect() override { Calls.push_back("connect"); }
    void Join(std::string level, JoinHandler onResult) override
    {
        Calls.push_back("join " + level);
        PendingJoin = std::move(onResult);
    }
    void Draw(std::string pile) override { Calls.push_back("draw " + pile); }
    void Discard(int32_t cardId) override { Calls.push_back("discard " + std::to_string(cardId)); }
    void Declare(int32_t cardId) override { Calls.push_back("declare " + std::to_string(cardId)); }
    void Drop() override { Calls.push_back("drop"); }
    void Resync() override { Calls.push_back("resync"); }
    void Leave(LeaveHandler onDone) override
    {
        Calls.push_back("leave");
        PendingLeave = std::move(onDone);
    }
    void Balance(BalanceHandler onResult) override
    {
        Calls.push_back("balance");
        PendingBalance = std::move(onResult);
    }
    void Dispose() override { Disposed = true; }
    [[nodiscard]] int32_t SeatIndex() const override { return Seat; }
    int32_t Seat = -1;

    void AnswerLeave(bool left) { std::exchange(PendingLeave, nullptr)(left); }
    [[nodiscard]] size_t CountOf(std::string_view prefix) const
    {
        size_t n = 0;
        for (const auto& c : Calls)
            if (c.rfind(prefix, 0) == 0) ++n;
        return n;
    }

    std::vector<std::string> Calls;
    bool Disposed = false;
    JoinHandler PendingJoin;
    LeaveHandler PendingLeave;
    BalanceHandler PendingBalance;
};

inline RummyTable TableIn(Models::TableState state, int32_t seats = 2, int32_t occupied = 1, int32_t bots = 0)
{
    RummyTable t;
    t.Public.Level = "low";
    t.Public.State = state;
    t.Public.RakeBps = 1000;
    for (int32_t i = 0; i < seats; ++i) {
        Models::SeatSummary s;
        s.Index = i;
        s.Occupied = i < occupied;
        s.IsBot = i >= occupied - bots && i < occupied;
        s.Connected = true;
        t.Public.Seats.push_back(s);
    }
    return t;
}

// The own view in a phase, holding cards 1..n (clubs 2.., with 40 the ace of hearts when asked).
inline RummyView ViewIn(RummyPhase phase, int32_t cards = 13, std::optional<bool> canDeclare = false,
                        int32_t blocked = -1)
{
    RummyView v;
    v.Self.SeatIndex = 0;
    v.Self.Phase = phase;
    v.Self.CanDeclare = canDeclare;
    v.Self.BlockedDiscard = blocked;
    v.Self.DropPoints = 20;
    for (int32_t i = 1; i <= cards; ++i)
        v.Self.Hand.push_back(RummyCard{i, 3, 1 + (i % 13)});
    v.Board.OpenTop = RummyCard{90, 1, 5};
    return v;
}

class RummyWorld : public Games::Testing::GameLayerWorld<RummyScreen, ScriptedRummyClient>
{
protected:
    void Open() { OpenLayer(); }
};

} // namespace Casino::Games::Rummy::Testing
