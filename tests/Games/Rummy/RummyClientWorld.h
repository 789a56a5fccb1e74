/*
 * Records an IRummyClient's output in two ways: events become lines in one shared list, so their
 * order across kinds can be compared, and direct answers to calls go into separate lists. The
 * handlers hold a pointer to the recorder, which must therefore stay in place for as long as the
 * client may call it.
 */
#pragma once

// What a Rummy table client raised, in order, as short lines a test compares whole, with the last
// records kept for a closer look. Shared by the clients' tests and the screen's.

#include "Games/Rummy/IRummyClient.h"
#include "Platform/Async/Event.h"

#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace Casino::Games::Rummy::Testing {

class RummyEventLog
{
public:
    explicit RummyEventLog(IRummyClient& client)
    {
        _subs.push_back(client.TableChanged.Subscribe([this](const RummyTable& t) {
            Lines.push_back("table " + std::to_string(t.Public.TableId));
            LastTable = t;
        }));
        // The line holds the number of cards only; the cards are in LastView.
        _subs.push_back(client.HandChanged.Subscribe([this](const RummyView& v) {
            Lines.push_back("hand " + std::to_string(v.Self.Hand.size()));
            LastView = v;
        }));
        _subs.push_back(client.TurnBegan.Subscribe([this](const RummyTurnBegan& t) {
            Lines.push_back("turn " + std::to_string(t.SeatIndex) + "/" + std::to_string(t.TurnNo));
            LastTurnBegan = t;
        }));
        // One line for each play event, with the types of its log after seat and turn, such as
        // "played 0/4 rummy.drew". A missing type shows as "?" instead of vanishing.
        _subs.push_back(client.TurnPlayed.Subscribe([this](const RummyTurnPlayed& t) {
            std::string line = "played " + std::to_string(t.SeatIndex) + "/" + std::to_string(t.TurnNo);
            for (const RummyPlay& play : t.Log)
                line += " " + play.Type.value_or("?");
            if (t.Auto) line += " auto";
            Lines.push_back(line);
            Played.push_back(t);
        }));
        // Leaves LastTable alone, as Resynced does, so that field holds what TableChanged last
        // brought.
        _subs.push_back(client.Completed.Subscribe([this](const RummyTable& t) {
            Lines.push_back("complete " + std::to_string(t.Public.TableId));
        }));
        _subs.push_back(client.BalanceChanged.Subscribe([this](const Models::BalanceChangedEvent& e) {
            Lines.push_back("balance " + (e.BalanceKnown ? e.Balance.ToWire() : std::string("unknown")));
        }));
        _subs.push_back(client.Failed.Subscribe(
            [this](const std::string& code, const std::optional<std::string>& message) {
                // "(none)" keeps an absent message apart from an empty one.
                Lines.push_back("failed " + code + " | " + message.value_or("(none)"));
            }));
        _subs.push_back(
            client.Notice.Subscribe([this](const std::string& text) { Lines.push_back("notice " + text); }));
        _subs.push_back(client.ConnectionChanged.Subscribe(
            [this](bool up) { Lines.push_back(up ? "connected" : "disconnected"); }));
        _subs.push_back(client.Resynced.Subscribe([this](const RummyTable& t) {
            Lines.push_back("resynced " + std::to_string(t.Public.TableId));
        }));
    }

    // The lines so far, forgotten.
    std::vector<std::string> Take() { return std::exchange(Lines, {}); }

    // Public so that a test can add its own line and see where a callback falls among the events.
    std::vector<std::string> Lines;
    std::optional<RummyTable> LastTable;
    std::optional<RummyView> LastView;
    std::optional<RummyTurnBegan> LastTurnBegan;
    // Take empties only Lines. This list keeps growing, and the Last records stay until the next
    // event replaces them.
    std::vector<RummyTurnPlayed> Played;

private:
    // Declared last and so destroyed first, while the fields its handlers write to still exist.
    std::vector<Platform::Subscription> _subs;
};

// What a join, leave or balance call answered.
struct RummyCallbacks
{
    // Answers are appended, so the size shows whether a handler ran once, twice or not at all.
    std::vector<RummyJoinResult> Joins;
    std::vector<bool> Leaves;
    std::vector<std::string> Balances;

    // Assigning a new value to the struct empties the lists but keeps its address, so handlers
    // given out earlier still work.
    IRummyClient::JoinHandler OnJoin()
    {
        return [this](const RummyJoinResult& r) { Joins.push_back(r); };
    }
    IRummyClient::LeaveHandler OnLeave()
    {
        return [this](bool left) { Leaves.push_back(left); };
    }
    IRummyClient::BalanceHandler OnBalance()
    {
        return [this](const std::string& b) { Balances.push_back(b); };
    }
};

} // namespace Casino::Games::Rummy::Testing
