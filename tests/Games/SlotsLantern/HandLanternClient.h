/*
 * Stands in for the lantern client and builds the replies a test feeds it. The code under test
 * makes a request, which is recorded and parked; the test then passes a result from Spun or
 * Refusal to the matching Answer method, which runs the parked callback on the spot.
 */
#pragma once

// A lantern client the test drives by hand: every request is kept with its callback until the test
// answers it, so a reply comes exactly when the test says (before the beat, after it, or never).

#include "Games/SlotsLantern/ISlotsLanternClient.h"

#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace Casino::Games::SlotsLantern::Testing {

// There is one slot per kind of request, so a second request made before the first is answered
// replaces its callback, although the stake or read is still recorded.
class HandLanternClient final : public ISlotsLanternClient
{
public:
    void PlaceBet(const std::string& stake, std::function<void(SlotsResult)> onResult) override
    {
        Stakes.push_back(stake);
        PendingBet = std::move(onResult);
    }
    void Balance(std::function<void(const std::string&)> onResult) override
    {
        ++BalanceReads;
        PendingBalance = std::move(onResult);
    }
    void RecentWins(std::function<void(std::vector<SlotsSocialWin>)> onResult) override
    {
        ++WinsReads;
        PendingWins = std::move(onResult);
    }
    // Only sets the flag. Parked callbacks stay, so a test can still deliver a reply after
    // disposal.
    void Dispose() override { Disposed = true; }

    // The slot is emptied before the callback runs, so a callback that places another bet at once
    // leaves its new callback parked instead of having it wiped. A request must be pending:
    // calling an empty std::function throws.
    void AnswerBet(SlotsResult result) { std::exchange(PendingBet, nullptr)(std::move(result)); }
    void AnswerBalance(const std::string& wire) { std::exchange(PendingBalance, nullptr)(wire); }
    void AnswerWins(std::vector<SlotsSocialWin> wins)
    {
        std::exchange(PendingWins, nullptr)(std::move(wins));
    }

    std::vector<std::string> Stakes;
    int BalanceReads = 0;
    int WinsReads = 0;
    bool Disposed = false;
    std::function<void(SlotsResult)> PendingBet;
    std::function<void(const std::string&)> PendingBalance;
    std::function<void(std::vector<SlotsSocialWin>)> PendingWins;
};

// A whole spin: the window of the stops on the lantern strip, the lines and figures given.
inline SlotsResult Spun(std::vector<int32_t> stops, std::string multiplier, std::string payout,
                        std::vector<SlotsLine> lines = {}, std::string balance = "1000.0000")
{
    static const char* const strip[] = {"CHERRY", "BAR1",  "BELL",   "CHERRY", "BAR2",   "BAR1", "SEVEN",
                                        "CHERRY", "BELL",  "BAR3",   "BAR1",   "CHERRY", "BAR2", "DIYA",
                                        "BAR1",   "SEVEN", "CHERRY", "BELL",   "BAR2",   "BAR3"};
    SlotsResult r;
    r.BetId = "9";
    // Copied, not moved, because the loop below still reads stops.
    r.Stops = stops;
    // Window is filled reel by reel, with the stop as the top row. Stop 18 gives BAR2, BAR3 and,
    // as 20 % 20 is 0, CHERRY. Stops must not be negative, since the index would be too.
    for (const int32_t stop : stops) {
        std::vector<std::string> reel;
        for (int32_t row = 0; row < 3; ++row)
            reel.emplace_back(strip[(stop + row) % 20]);
        r.Window.push_back(std::move(reel));
    }
    r.Lines = std::move(lines);
    r.Multiplier = std::move(multiplier);
    r.Payout = std::move(payout);
    r.Balance = std::move(balance);
    return r;
}

// The figures are taken as given; nothing checks them against a window.
inline SlotsLine Line(int32_t number, std::vector<int32_t> rows, std::string key, std::string multiplier)
{
    SlotsLine line;
    line.Line = number;
    line.Rows = std::move(rows);
    line.Key = std::move(key);
    line.Multiplier = std::move(multiplier);
    return line;
}

// Sets only the code and the optional message, leaving the other fields at their defaults.
inline SlotsResult Refusal(std::string code, std::optional<std::string> message = std::nullopt)
{
    SlotsResult r;
    r.Error = std::move(code);
    r.Message = std::move(message);
    return r;
}

} // namespace Casino::Games::SlotsLantern::Testing
