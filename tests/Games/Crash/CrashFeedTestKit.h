/*
 * Turns what a crash feed raises into plain text lines, so a test can compare a whole run with one
 * list of strings. The helpers read the feed world's own clock, which keeps server times in
 * payloads relative to the time the feed works with. A journal is attached to a feed before the
 * events of interest are pushed; from then on its handlers append to one shared list, so the order
 * across different events is kept as well as their content.
 */
#pragma once

// The crash feed's small world: the round feeds' world (scripted REST on the manual clock, a
// realtime client that never connects and whose "/rt" channel the test feeds), and a journal of
// everything a feed raised as short lines.

#include "GameKit/Rounds/FeedTestSupport.h"
#include "Games/Crash/CrashFeed.h"
#include "Platform/Core/DateTime.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Casino::Games::Crash::CrashTest {

using FeedWorld = Rounds::Testing::FeedWorld;

// The ISO text of a server instant `offsetMs` from the device's clock now.
inline std::string ServerIso(FeedWorld& world, int64_t offsetMs)
{
    // A negative offset gives an instant in the past: with -2000 the text names a moment two
    // seconds before the manual clock's now.
    return (world.Loop.Clock().UtcNow() + Platform::TimeSpan::FromMilliseconds(offsetMs)).ToIsoString();
}

inline int64_t DeviceNowMs(FeedWorld& world)
{
    return world.Loop.Clock().UtcNow().ToUnixMilliseconds();
}

// The handlers capture this object's address, so a journal must stay where it is once attached;
// copying or moving it would leave them writing to the old one.
struct Journal
{
    std::vector<std::string> Lines;
    std::vector<RoundOpen> Opens;
    std::vector<RoundLocked> Locks;
    std::vector<RoundSettled> Settlements;
    std::vector<std::string> Balances;
    // Declared last and so destroyed first: the subscriptions go before the vectors their handlers
    // write to.
    std::vector<Platform::Subscription> Hooks;

    void Attach(ICrashFeed& feed)
    {
        Hooks.push_back(feed.RoundOpened().Subscribe([this](const RoundOpen& e) {
            Opens.push_back(e);
            Lines.push_back("open " + e.RoundId);
        }));
        Hooks.push_back(feed.RoundLockedEvent().Subscribe([this](const RoundLocked& e) {
            Locks.push_back(e);
            Lines.push_back("locked " + e.RoundId);
        }));
        Hooks.push_back(feed.RoundDrawnEvent().Subscribe(
            [this](const RoundDrawn& e) { Lines.push_back("drawn " + e.RoundId + " " + e.CrashPoint); }));
        Hooks.push_back(feed.RoundSettledEvent().Subscribe([this](const RoundSettled& e) {
            Settlements.push_back(e);
            // A missing balance reads "-", so a settlement of round 5 with three bets and no
            // balance gives "settled 5 - 3".
            Lines.push_back("settled " + e.RoundId + " " + e.Balance.value_or("-") + " " +
                            std::to_string(e.BetCount));
        }));
        Hooks.push_back(feed.BetsReset().Subscribe([this] { Lines.push_back("reset"); }));
        // A snapshot's bets read as the lines single bets would make.
        Hooks.push_back(feed.BetsRestored().Subscribe([this](const BetsSnapshot& s) {
            // Bets come before cash-outs, and an empty snapshot adds no line at all.
            for (const PeerBet& e : s.Bets)
                Lines.push_back("bet " + e.DisplayName + " " + e.Stake + " " + std::to_string(e.BetCount));
            for (const PeerCashOut& e : s.Cashouts)
                Lines.push_back("cashout " + e.DisplayName + " " + e.Multiplier + " " + e.Payout + " " +
                                std::to_string(e.CashoutCount) + (e.Mine ? " mine" : ""));
        }));
        Hooks.push_back(feed.PeerBetPlaced().Subscribe([this](const PeerBet& e) {
            Lines.push_back("bet " + e.DisplayName + " " + e.Stake + " " + std::to_string(e.BetCount));
        }));
        Hooks.push_back(feed.PeerCashedOut().Subscribe([this](const PeerCashOut& e) {
            Lines.push_back("cashout " + e.DisplayName + " " + e.Multiplier + " " + e.Payout + " " +
                            std::to_string(e.CashoutCount) + (e.Mine ? " mine" : ""));
        }));
        Hooks.push_back(feed.BalanceChanged().Subscribe([this](const std::string& balance) {
            Balances.push_back(balance);
            Lines.push_back("balance " + balance);
        }));
        // "mine" marks a bet's settlement and ends in won or lost; "own" below marks the player's
        // cash-out and has no such ending.
        Hooks.push_back(feed.MyBetSettled().Subscribe([this](const MyBetSettlement& e) {
            Lines.push_back("mine " + e.BetId + " " + e.Multiplier + " " + e.Payout +
                            (e.Won ? " won" : " lost"));
        }));
        Hooks.push_back(
            feed.RoundMissed().Subscribe([this](const std::string& id) { Lines.push_back("missed " + id); }));
        Hooks.push_back(feed.MyBetCashedOut().Subscribe([this](const MyBetSettlement& e) {
            Lines.push_back("own " + e.BetId + " " + e.Multiplier + " " + e.Payout);
        }));
        Hooks.push_back(
            feed.LinkChanged().Subscribe([this](bool up) { Lines.push_back(up ? "link up" : "link down"); }));
    }
};

} // namespace Casino::Games::Crash::CrashTest
