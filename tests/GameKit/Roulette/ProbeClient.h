/*
 * Opens the base's subscribe, bet and balance calls to tests as public methods and overrides its
 * hooks to leave a trace. Handlers taken from the journal and the hooks' own lines end up in the
 * same ScreenJournal, which is what makes their order comparable. DropHandlers is the exception:
 * it is counted in Drops and writes no line.
 */
#pragma once

// A table over the roulette client base that writes each hook it is given into the screen's
// journal, so that a test sees where the hooks run among the records.

#include "GameKit/Roulette/RouletteClientBase.h"
#include "GameKit/Roulette/RouletteTestWorld.h"
#include "Models/RoundEvents.h"
#include "Models/RoundViews.h"

#include <string>
#include <vector>

namespace Casino::Games::Roulette::Testing {

inline constexpr RouletteClientRules kProbeRules{"roulette_probe", true, true};

class ProbeClient final : public RouletteClientBase
{
public:
    // The world and the journal are borrowed: the client keeps a reference to the journal and
    // passes the address of the world's clock to the base, so both must outlive it.
    ProbeClient(RouletteWorld& world, ScreenJournal& journal, RouletteClientRules rules = kProbeRules)
        : RouletteClientBase(rules, world.Api, world.Socket, &world.Loop.Clock(), world.Demo),
          _journal(journal)
    {
    }

    void Subscribe() { Follow(_journal.OnRound(), _journal.OnSettled(), _journal.OnBalance()); }
    // Follows rounds alone; the settled and balance handlers are passed as null.
    void Subscribe(RoundHandler onRound) { Follow(std::move(onRound), nullptr, nullptr); }
    void Unsubscribe() { Unfollow(); }
    void PlaceBets(const std::string& roundId, const std::vector<RouletteSelection>& selections)
    {
        RunBets(roundId, selections, _journal.OnPlaced());
    }
    void Balance() { ReadBalance(_journal.OnBalance()); }
    [[nodiscard]] int64_t ServerNowUnixMs() const { return ClockNowUnixMs(); }

    int Drops = 0;

protected:
    void Opening(const Models::RoundOpenEvent& e) override { Note("opening", e.RoundId); }
    void AfterDrawn(const Models::RoundDrawnEvent& e) override { Note("drawn", e.RoundId); }
    void AfterPersonalRecord(const Models::RoundSettledEvent& e) override { Note("personal", e.RoundId); }
    void PublicSettled(const Models::RoundSettledEvent& e) override { Note("public", e.RoundId); }
    void PeerBet(const Models::RoundBetEvent& e) override
    {
        _journal.Lines.push_back("hook bet " + e.DisplayName);
    }
    // Reads the round through a.Round without a check, so it relies on being called with an ack
    // that carries a round.
    void AfterSnapshot(const Models::SubscribeAck& a) override { Note("snapshot", a.Round->RoundId); }
    void Bonus(const Models::RoundBonusEvent& e) override
    {
        _journal.Lines.push_back("hook bonus " + e.Bonus);
    }
    void DropHandlers() override { ++Drops; }

private:
    void Note(const char* hook, int64_t roundId)
    {
        // Note("drawn", 7) writes "hook drawn 7". Tests compare such lines as text, so the wording
        // is part of what they rely on.
        _journal.Lines.push_back(std::string("hook ") + hook + " " + std::to_string(roundId));
    }

    ScreenJournal& _journal;
};

} // namespace Casino::Games::Roulette::Testing
