// The ladder clients' readers: bet id texts, the bet states, the refusal that names an open bet
// (a real id, else a demo bet's handle through the screen's demo view), the view's arrays and the
// feed's wins of one game.
#include "GameKit/Ladder/LadderReads.h"

#include "GameKit/Framework/FakeDemoView.h"
#include "Json/JsonValue.h"
#include "TestNames.h"

#include <gtest/gtest.h>

#include <optional>
#include <vector>

namespace Casino::Games::Ladder {
namespace {

using Net::JsonValue;

struct IdRow
{
    const char* Why;
    const char* Text;
    std::optional<int64_t> Id;
};

class LadderBetIds : public ::testing::TestWithParam<IdRow>
{
};

TEST_P(LadderBetIds, AreTakenOnlyAboveZero)
{
    EXPECT_EQ(LadderReads::TryId(GetParam().Text), GetParam().Id);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, LadderBetIds,
    ::testing::Values(IdRow{"zero names no bet", "0", std::nullopt},
                      IdRow{"a negative id", "-4", std::nullopt}, IdRow{"letters", "x7", std::nullopt},
                      IdRow{"surrounding spaces are allowed", " 12 ", 12},
                      IdRow{"a leading plus", "+812", 812}, IdRow{"empty", "", std::nullopt},
                      IdRow{"a space inside", "4 2", std::nullopt},
                      IdRow{"the largest id", "9223372036854775807", INT64_MAX},
                      IdRow{"one past the largest id", "9223372036854775808", std::nullopt},
                      IdRow{"a fraction", "12.0", std::nullopt}),
    TestNames::From(&IdRow::Why));

enum class State : int32_t
{
    Idle = 0,
    Open = 1,
    SettledWin = 2,
    SettledLoss = 3,
    Void = 4,
};

TEST(LadderStates, KeepOpenToVoidAndReadEverythingElseIdle)
{
    struct Row
    {
        int32_t Status;
        State Expected;
    };
    for (const Row& row :
         {Row{0, State::Idle}, Row{1, State::Open}, Row{2, State::SettledWin}, Row{3, State::SettledLoss},
          Row{4, State::Void}, Row{5, State::Idle}, Row{-1, State::Idle}}) {
        EXPECT_EQ(LadderReads::MapState<State>(static_cast<Models::InstantStatus>(row.Status)), row.Expected)
            << "status " << row.Status;
    }
}

struct NamedRow
{
    const char* Why;
    const char* Details;
    bool DemoOn;
    bool WithView;
    int64_t Expected;
};

class LadderNamedBet : public ::testing::TestWithParam<NamedRow>
{
};

TEST_P(LadderNamedBet, IsARealIdElseADemoHandle)
{
    const NamedRow& row = GetParam();
    Client::Framework::Testing::FakeDemoView demo;
    demo.Active = row.DemoOn;
    demo.Handles["demo_bet_9"] = 42;
    EXPECT_EQ(LadderReads::NamedBet(JsonValue::Parse(row.Details), row.WithView ? &demo : nullptr),
              row.Expected);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, LadderNamedBet,
    ::testing::Values(NamedRow{"a positive id", R"({"betId":812})", false, true, 812},
                      NamedRow{"an id written as text", R"({"betId":"812"})", false, true, 812},
                      NamedRow{"id zero names nothing", R"({"betId":0})", true, true, 0},
                      NamedRow{"a negative id names nothing", R"({"betId":-3})", false, true, 0},
                      NamedRow{"a demo bet in demo play", R"({"betId":"demo_bet_9"})", true, true, 42},
                      NamedRow{"a demo bet outside demo play", R"({"betId":"demo_bet_9"})", false, true, 0},
                      NamedRow{"a demo bet the view does not know", R"({"betId":"demo_bet_1"})", true, true,
                               0},
                      NamedRow{"a demo bet without a view", R"({"betId":"demo_bet_9"})", true, false, 0},
                      NamedRow{"no details at all", "null", true, true, 0},
                      NamedRow{"details without an id", R"({"other":5})", true, true, 0}),
    TestNames::From(&NamedRow::Why));

TEST(LadderViewArrays, IntsBoolsAndNullableInts)
{
    EXPECT_EQ(LadderReads::Ints(JsonValue::Parse(R"([3,"7",null,"x",2.9])"), -1),
              (std::vector<int32_t>{3, 7, -1, -1, 2}));
    EXPECT_TRUE(LadderReads::Ints(JsonValue::Parse(R"({"a":1})"), -1).empty());
    EXPECT_EQ(LadderReads::Bools(JsonValue::Parse(R"([false,false,true,1,"0",0,"yes"])")),
              (std::vector<bool>{false, false, true, true, false, false, false}));
    EXPECT_EQ(LadderReads::Bools(JsonValue::Parse("null")), std::nullopt);
    EXPECT_EQ(LadderReads::Bools(JsonValue::Parse("[]")), std::vector<bool>{}) << "an empty board is a board";
    EXPECT_EQ(LadderReads::IntOrNull(JsonValue::Parse("null"), -1), -1);
    EXPECT_EQ(LadderReads::IntOrNull(JsonValue::Parse("0"), -1), 0);
    EXPECT_EQ(LadderReads::IntOrNull(JsonValue::Parse(R"("x")"), -1), -1);
    EXPECT_EQ(LadderReads::IntOrNull(JsonValue::Parse("7"), -1), 7);
}

TEST(LadderWins, KeepOnlyTheGamesOwnInFeedOrder)
{
    std::vector<Models::FeedWinEvent> feed(4);
    feed[0].GameSlug = "mines";
    feed[0].DisplayName = "a";
    feed[1].GameSlug = "pump";
    feed[1].DisplayName = "b";
    feed[2].GameSlug = "Mines";
    feed[2].DisplayName = "c";
    feed[3].GameSlug = "mines";
    feed[3].DisplayName = "d";
    const std::vector<Models::FeedWinEvent> wins = LadderReads::WinsOf(feed, "mines");
    ASSERT_EQ(wins.size(), 2U);
    EXPECT_EQ(wins[0].DisplayName, "a");
    EXPECT_EQ(wins[1].DisplayName, "d") << "the slug is compared exactly";
}

} // namespace
} // namespace Casino::Games::Ladder
