#pragma once

// The baccarat client's small world: the round feeds' world (scripted REST, manual clock, a
// realtime client that never connects and whose "/rt" channel the test feeds with the server's
// events) and a client over its context, with every callback and tally written down in order.

#include "GameKit/Rounds/FeedTestSupport.h"
#include "GameKit/Transport/TableTransport.h"
#include "Games/Baccarat/BaccaratLiveClient.h"
#include <cstdint>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

namespace Casino::Games::Baccarat::Testing {

// The manual clock starts at this instant; payload times are written as offsets from it.
constexpr int64_t kEpochUnixMs = 1704067200000; // 2024-01-01T00:00:00Z

// An ISO instant `ms` (under an hour) after the clock's start: At(5250) is "2024-01-01T00:00:05.250Z".
inline std::string At(int64_t ms)
{
    char text[32];
    std::snprintf(text, sizeof text, "2024-01-01T00:%02d:%02d.%03dZ", static_cast<int>(ms / 60000),
                  static_cast<int>(ms / 1000 % 60), static_cast<int>(ms % 1000));
    return text;
}

struct Call
{
    // "open", "locked", "drawn" or "settled".
    std::string Kind;
    BaccaratRound Round;
};

struct BaccaratWorld : Rounds::Testing::FeedWorld
{
    std::unique_ptr<BaccaratLiveClient> Client = std::make_unique<BaccaratLiveClient>(Context());
    std::vector<Call> Calls;
    std::vector<std::string> Balances;
    std::vector<BaccaratTable> Tables;
    Platform::Subscription TableHook;

    // Subscribed with every callback written down.
    BaccaratWorld()
    {
        TableHook = Client->TableChanged().Subscribe([this](const BaccaratTable& t) { Tables.push_back(t); });
        Client->Subscribe(Note("open"), Note("locked"), Note("drawn"), Note("settled"),
                          [this](const std::string& b) { Balances.push_back(b); });
    }
    ~BaccaratWorld() { Client.reset(); }

    [[nodiscard]] IBaccaratClient::RoundHandler Note(std::string kind)
    {
        return [this, kind](const BaccaratRound& r) { Calls.push_back(Call{kind, r}); };
    }
    // The server clock's offset from the device's clock now.
    [[nodiscard]] int64_t OffsetMs()
    {
        return Client->ServerNowUnixMs() - Table::TableTransport::LocalUnixMs(Loop.Clock());
    }
    [[nodiscard]] const BaccaratRound& Last() const { return Calls.back().Round; }
    // A drawn hand of this round with this result and pairs.
    void Draw(int64_t roundId, const std::string& result, bool playerPair = false, bool bankerPair = false)
    {
        Push("round.drawn", R"({"gameSlug":"baccarat","roundId":)" + std::to_string(roundId) +
                                R"(,"outcome":{"result":")" + result + R"(","playerPair":)" +
                                (playerPair ? "true" : "false") + R"(,"bankerPair":)" +
                                (bankerPair ? "true" : "false") + "}}");
    }
};

} // namespace Casino::Games::Baccarat::Testing
