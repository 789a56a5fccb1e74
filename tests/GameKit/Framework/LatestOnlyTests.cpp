// The newest-answer-only counter: which tickets an answer may still be applied under.
#include "GameKit/Framework/LatestOnly.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace Casino::Client::Framework {
namespace {

// A script of steps: 'n' takes a ticket (numbered from 1 in taking order), 'd' drops them all.
// After the script, `current` names the one ticket still current (0: none).
struct Script
{
    const char* why;
    std::string steps;
    std::size_t current;
};

TEST(LatestOnly, OnlyTheLastTicketTakenIsCurrentUntilAnotherIsTakenOrAllAreDropped)
{
    const Script scripts[] = {
        {"one request", "n", 1},
        {"a second request supersedes the first", "nn", 2},
        {"three in flight", "nnn", 3},
        {"a drop ends the one in flight", "nd", 0},
        {"a request after a drop is current", "ndn", 2},
        {"drops in a row", "nndd", 0},
        {"nothing taken", "", 0},
        {"a drop with nothing taken", "d", 0},
    };
    for (const Script& script : scripts) {
        LatestOnly latest;
        std::vector<LatestOnly::Ticket> tickets;
        for (const char step : script.steps) {
            if (step == 'n')
                tickets.push_back(latest.Next());
            else
                latest.Drop();
        }
        for (std::size_t i = 0; i < tickets.size(); ++i)
            EXPECT_EQ(latest.IsCurrent(tickets[i]), i + 1 == script.current)
                << script.why << ": ticket " << i + 1;
        EXPECT_FALSE(latest.IsCurrent(LatestOnly::Ticket{})) << script.why << ": a default ticket";
    }
}

TEST(LatestOnly, TicketsAreNeverReusedAndCountersAreIndependent)
{
    LatestOnly rolls;
    LatestOnly quotes;
    const LatestOnly::Ticket first = rolls.Next();
    rolls.Drop();
    const LatestOnly::Ticket second = rolls.Next();
    EXPECT_NE(first, second) << "a dropped ticket is never handed out again";
    EXPECT_FALSE(rolls.IsCurrent(first));
    EXPECT_TRUE(rolls.IsCurrent(second));

    const LatestOnly::Ticket quote = quotes.Next();
    EXPECT_TRUE(quotes.IsCurrent(quote));
    EXPECT_TRUE(rolls.IsCurrent(second)) << "another counter's ticket leaves this one alone";
    quotes.Drop();
    EXPECT_TRUE(rolls.IsCurrent(second));
}

} // namespace
} // namespace Casino::Client::Framework
