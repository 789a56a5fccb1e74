#include "Json/JsonValue.h"
#include "Models/BetRequests.h"
#include "Platform/Core/Decimal.h"

#include <gtest/gtest.h>

#include <string>

namespace Casino::Models {
namespace {

using Net::JsonValue;

TEST(StepActionMakers, WriteTheirPayloads)
{
    const std::pair<StepAction, const char*> cases[] = {
        {StepAction::Reveal(7), R"({"type":"reveal","tile":7})"},
        {StepAction::Pick(0), R"({"type":"pick","tile":0})"},
        {StepAction::Call("higher"), R"({"type":"call","call":"higher"})"},
        {StepAction::Call(std::nullopt), R"({"type":"call","call":null})"},
        {StepAction::CashOut(), R"({"type":"cashout"})"},
        {StepAction::Custom(JsonValue::Parse(R"({"type":"hit","hand":1})")), R"({"type":"hit","hand":1})"},
    };
    for (const auto& [action, text] : cases) {
        EXPECT_EQ(action.ToJson().ToJson(), text);
        EXPECT_EQ(action.ToString(), text);
    }
}

TEST(StepActionMakers, CustomKeepsTheCallersTreeItself)
{
    JsonValue payload = JsonValue::Parse(R"({"type":"stand"})");
    const StepAction action = StepAction::Custom(payload);
    EXPECT_TRUE(action.ToJson() == payload) << "the same node, not a copy";
    payload.Set("hand", 2);
    EXPECT_EQ(action.ToString(), R"({"type":"stand","hand":2})");
}

TEST(PlaceBetRequestWriting, WritesStakeThenSelectionThenRoundId)
{
    PlaceBetRequest bet;
    bet.Stake = Money(Platform::Decimal(10));
    bet.Selection = JsonValue::Parse(R"({"side":"heads"})");
    EXPECT_EQ(bet.ToJson().ToJson(), R"({"stake":"10.0000","selection":{"side":"heads"}})");

    bet.RoundId = 77;
    EXPECT_EQ(bet.ToJson().ToJson(), R"({"stake":"10.0000","selection":{"side":"heads"},"roundId":77})");

    bet.Selection = JsonValue::Parse("null");
    EXPECT_EQ(bet.ToJson().ToJson(), R"({"stake":"10.0000","roundId":77})")
        << "a JSON-null selection is left out";

    PlaceBetRequest bare;
    bare.Stake = Money(Platform::Decimal::Parse("0.123456"));
    EXPECT_EQ(bare.ToJson().ToJson(), R"({"stake":"0.1235"})");
}

TEST(GameActionRequestWriting, WritesTheBetIdAndTheActionOrNull)
{
    GameActionRequest step;
    step.BetId = 5;
    step.Action = StepAction::CashOut();
    EXPECT_EQ(step.ToJson().ToJson(), R"({"betId":5,"action":{"type":"cashout"}})");

    step.Action.reset();
    EXPECT_EQ(step.ToJson().ToJson(), R"({"betId":5,"action":null})");

    step.BetId = 9007199254740993;
    step.Action = StepAction::Custom(JsonValue{});
    EXPECT_EQ(step.ToJson().ToJson(), R"({"betId":9007199254740993,"action":null})")
        << "an action without payload";
}

} // namespace
} // namespace Casino::Models
