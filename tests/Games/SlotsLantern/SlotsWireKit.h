#pragma once

#include "GameKit/Live/ClientWireFixture.h"

#include <gtest/gtest.h>

// What the slot clients' wire tests share: both clients answer a refused spin the same way.
namespace Casino::Games::SlotsLantern::Testing {

// A slot client on the wire over a table of refusals.
template <typename Client, typename Result>
class RefusedSpinWire
    : public Live::Testing::ClientWire<Client, Result, ::testing::TestWithParam<Live::Testing::RefusalRow>>
{
protected:
    // Spins 100 into the row's answer: one failed result with the row's code and message, and no
    // bet, window, balance or multiplier.
    void ExpectTheRefusalAlone()
    {
        const Live::Testing::RefusalRow& row = this->GetParam();
        this->world.Transport->Reply(row.Answer);
        this->client->PlaceBet("100", this->Collect());
        this->Settle();
        const auto& answered = this->results;
        ASSERT_EQ(answered.size(), 1U);
        EXPECT_EQ(answered[0].Error, row.Code);
        EXPECT_EQ(answered[0].Message, row.Message);
        EXPECT_TRUE(answered[0].BetId.empty());
        EXPECT_TRUE(answered[0].Window.empty());
        EXPECT_TRUE(answered[0].Balance.empty());
        EXPECT_TRUE(answered[0].Multiplier.empty());
    }
};

} // namespace Casino::Games::SlotsLantern::Testing
