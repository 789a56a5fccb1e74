/*
 * Lets a test drive the table client from the server's side and read back what it raised. A test
 * scripts a reply or pushes an event, the loop runs until idle, and the journal's subscriptions
 * turn each raised event into a line, so one list of strings shows both what happened and in which
 * order. The free functions build the JSON payloads by joining text, so their board and seat
 * arguments have to be valid JSON already. The fixture is signed in once constructed, but it
 * connects and follows only after Start.
 */
#pragma once

// The Ludo table client's small world: the real realtime client over a scripted "/seats" peer
// (signed in and connected), a REST client over a scripted transport for the balance, and a
// journal of everything the client raised as short lines.

#include "Games/Ludo/LudoTableClient.h"
#include "Models/Currencies.h"
#include "Net/Realtime/ChannelTestSupport.h"
#include "Net/Realtime/SeatChannel.h"
#include "Net/Rest/RestTestSupport.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Casino::Games::Ludo::Testing {

inline constexpr std::string_view kSeats = "/seats";
inline constexpr int32_t kPlayer = 7;

// A public table view of that table and version, with an optional spectator board.
inline std::string TableJson(int64_t tableId, int32_t version, std::string_view board = {})
{
    // TableJson(5, 3) gives {"tableId":5,"gameSlug":"ludo","version":3}. Without a board the
    // spectatorState key is left out altogether, not written as null or empty.
    std::string json = R"({"tableId":)" + std::to_string(tableId) + R"(,"gameSlug":"ludo","version":)" +
                       std::to_string(version);
    if (!board.empty()) json += R"(,"spectatorState":)" + std::string(board);
    return json + "}";
}

// The data of a seat acknowledgement: the table, the seat and, when given, the seat game view.
inline std::string PersonalJson(int64_t tableId, int32_t version, int32_t seat, std::string_view you = {},
                                std::string_view board = {})
{
    std::string json =
        R"({"table":)" + TableJson(tableId, version) + R"(,"seatIndex":)" + std::to_string(seat);
    // The outer "you" holds two parts, the player's own under a second "you" and the board under
    // "table". Here the board does not go into the table's spectatorState. With both arguments
    // empty the outer key is missing too, and the comma is written only when both parts are
    // present.
    if (!you.empty() || !board.empty()) {
        json += R"(,"you":{)";
        if (!you.empty()) json += R"("you":)" + std::string(you);
        if (!you.empty() && !board.empty()) json += ",";
        if (!board.empty()) json += R"("table":)" + std::string(board);
        json += "}";
    }
    return json + "}";
}

inline std::string Ok(const std::string& data)
{
    return R"({"ok":true,"data":)" + data + "}";
}

// A board on turn seat `turn` with a die (none for -1).
inline std::string BoardJson(int32_t turn, int32_t die)
{
    // The tokens of seat 2 agree with the moves in YouJson: its token 0 stands on 9, and a die of
    // 6 takes it to 15. A negative die drops the key, while 0 would be written as a value.
    return R"({"tokens":[[0,-1,-1,-1],[5,-1,-1,-1],[9,-1,-1,-1]],"turnSeat":)" + std::to_string(turn) +
           (die >= 0 ? R"(,"die":)" + std::to_string(die) : std::string()) + "}";
}

// The player's own part: seat 2 in the phase given, with two legal moves.
inline std::string YouJson(std::string_view phase)
{
    return R"({"seatIndex":2,"phase":")" + std::string(phase) +
           R"(","die":6,"moves":[{"token":0,"from":9,"to":15},{"token":1,"from":-1,"to":0,"leavesYard":true}]})";
}

// Records events as short lines and, for some kinds, also keeps a copy of the event for tests that
// need more than the line tells.
struct Journal
{
    // Shared by all the subscriptions, so the lines of different events stand in the order they
    // were raised.
    std::vector<std::string> Lines;
    std::vector<LudoTableUpdate> Updates;
    std::vector<LudoView> Views;
    std::vector<LudoFailure> Failures;
    std::vector<LudoSettled> Settlements;
    // Holds seats taken and seats given up in one sequence. Presence changes leave just a line.
    std::vector<LudoSeatEvent> Seats;
    // Keeps the subscriptions alive. Clearing it ends the recording.
    std::vector<Platform::Subscription> Hooks;

    static std::string Seat(const std::optional<int32_t>& seat)
    {
        return seat ? std::to_string(*seat) : std::string("-");
    }

    // The handlers capture this journal by address, so it must not be moved or destroyed while the
    // hooks are held. Attaching twice to one table would write each line twice.
    void Attach(ILudoTable& table)
    {
        Hooks.push_back(table.LinkChanged().Subscribe([this](LudoLinkState state) {
            // Indexed by the numeric value of the link state, so the names have to follow the
            // order of that enum, and a new state needs a name here.
            static constexpr const char* names[] = {"offline", "connecting", "online"};
            Lines.push_back(std::string("link ") + names[static_cast<int>(state)]);
        }));
        Hooks.push_back(table.TableChanged().Subscribe([this](const LudoTableUpdate& update) {
            Updates.push_back(update);
            // Reads like "table 5 v3 seat 2 resync", with "-" for the seat when the player has
            // none.
            Lines.push_back("table " + std::to_string(update.Table.TableId) + " v" +
                            std::to_string(update.Table.Version) + " seat " + Seat(update.MySeat) +
                            (update.FromResync ? " resync" : ""));
        }));
        Hooks.push_back(table.ViewChanged().Subscribe([this](const LudoView& view) {
            Views.push_back(view);
            Lines.push_back(std::string("view") + (view.You ? " you" : "") + (view.Table ? " table" : ""));
        }));
        Hooks.push_back(table.TurnBegan().Subscribe([this](const LudoTurnStart& start) {
            Lines.push_back("turn " + std::to_string(start.TurnNo) + " seat " +
                            std::to_string(start.SeatIndex));
        }));
        Hooks.push_back(table.TurnPlayed().Subscribe([this](const LudoTurnResult& result) {
            Lines.push_back("played " + std::to_string(result.TurnNo) + " log " +
                            std::to_string(result.Log.size()));
        }));
        Hooks.push_back(table.Settled().Subscribe([this](const LudoSettled& settled) {
            Settlements.push_back(settled);
            Lines.push_back("settled seat " + Seat(settled.MySeat) + (settled.IWon() ? " won" : ""));
        }));
        Hooks.push_back(table.SeatTaken().Subscribe([this](const LudoSeatEvent& e) {
            Seats.push_back(e);
            Lines.push_back("seated " + std::to_string(e.SeatIndex));
        }));
        Hooks.push_back(table.SeatGivenUp().Subscribe([this](const LudoSeatEvent& e) {
            Seats.push_back(e);
            Lines.push_back("unseated " + std::to_string(e.SeatIndex) + " " + e.Reason.value_or("-"));
        }));
        Hooks.push_back(table.PresenceChanged().Subscribe([this](const LudoSeatEvent& e) {
            Lines.push_back("presence " + std::to_string(e.SeatIndex) + (e.Connected ? " on" : " off"));
        }));
        Hooks.push_back(table.BalanceChanged().Subscribe(
            [this](const Models::Money& balance) { Lines.push_back("balance " + balance.ToWire()); }));
        Hooks.push_back(table.Failed().Subscribe([this](const LudoFailure& failure) {
            Failures.push_back(failure);
            Lines.push_back("failed " + failure.Code + " " + failure.Context);
        }));
    }
};

class LudoClientWorld : public Net::Testing::ChannelTest
{
protected:
    LudoClientWorld()
    {
        // The currency is process-wide state, which is why the destructor resets it. It matches
        // the INR of the balance reply below.
        Models::Currencies::Set("INR");
        MakeClient();
        // The client's own seat channel, in place of the recording one the world puts there.
        client->SetChannel(kSeats, client->Seats().shared_from_this());
        SignIn();
        // The expiry is counted from the loop's clock, the one the tests run on, and not from real
        // time.
        api->Tokens()->Adopt(Net::Testing::MakeSession(
            "access-7", "refresh-7", kPlayer, loop.Clock().UtcNow() + Platform::TimeSpan::FromMinutes(60)));
        // Answers any REST request with the same balance, whatever its address. It is set before
        // the table client exists, so a request made early on is answered as well.
        transport->SetResponder([](const Platform::Net::HttpRequest&) {
            return Platform::Net::HttpResult::Answered(200, R"({"balance":"250.0000","currency":"INR"})");
        });
        ludo = std::make_unique<LudoTableClient>(api, client);
        journal.Attach(*ludo);
    }
    ~LudoClientWorld() override
    {
        // The hooks go first, so that nothing raised while the client is taken down is written to
        // the journal.
        journal.Hooks.clear();
        ludo.reset();
        Models::Currencies::ResetForTests();
    }

    // Connected and following, with the opening balance and the link lines cleared.
    void Start()
    {
        Go();
        ludo->Begin();
        loop.RunUntilIdle();
        // Only the lines are cleared. Copies of events raised during the start stay in the other
        // vectors, so a test that counts those has to allow for them.
        journal.Lines.clear();
    }
    // Takes a seat that the peer answers with the acknowledgement given.
    void JoinWith(const std::string& reply)
    {
        // The reply has to be in place before the join is sent. It is taken away once the loop is
        // idle, so a later join does not get this answer again.
        responder = Net::Testing::AnswerCalls({{"seat.join", reply}});
        ludo->Join("low", "Ana");
        loop.RunUntilIdle();
        responder = {};
    }
    void PushEvent(std::string_view name, const std::string& payload) { Push(kSeats, name, payload); }
    void PushState(int64_t tableId, int32_t version, std::string_view board = {})
    {
        // The table id is written both beside the table and inside it, from the same argument, so
        // the two cannot disagree.
        PushEvent("table.state", R"({"tableId":)" + std::to_string(tableId) + R"(,"table":)" +
                                     TableJson(tableId, version, board) + "}");
    }

    // Declared ahead of the REST client because members are initialised in this order and the
    // client takes the transport.
    std::shared_ptr<Net::Testing::FakeTransport> transport = std::make_shared<Net::Testing::FakeTransport>();
    std::shared_ptr<Net::ApiClient> api = std::make_shared<Net::ApiClient>(
        Net::Testing::TestConfig(), std::make_shared<Net::Testing::MemoryTokenStorage>(), transport);
    std::unique_ptr<LudoTableClient> ludo;
    Journal journal;
};

} // namespace Casino::Games::Ludo::Testing
