// Reading Pai Gow replies into flat views: a whole settled hand, the fallbacks of each member
// (a table of odd views), the bet status's state, the history rows kept and the category labels.
#include "Games/PaiGow/PaiGowView.h"

#include "Json/JsonValue.h"
#include "Models/BetHistory.h"
#include "Models/BetResponse.h"
#include "TestNames.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace Casino::Games::PaiGow {
namespace {

// Goes through the shared bet model first, so the tests cover the path from reply text to view,
// including how the model reads ids, amounts and the status.
Models::InstantBetState State(const std::string& json)
{
    return Models::InstantBetState::FromJson(Net::JsonValue::Parse(json));
}

// Each code becomes a present card. A list with an unreadable card has to be written out with
// std::nullopt, as the test of card elements does.
PgCards Cards(std::initializer_list<const char*> codes)
{
    PgCards cards;
    for (const char* code : codes)
        cards.emplace_back(code);
    return cards;
}

TEST(PaiGowView, ASettledHandReadsEveryMember)
{
    // The three settings hold different cards, and their rules are 0, 4 and 2, so a member read
    // from the wrong setting shows up. The bet id is a number in the reply and text in the view.
    const PgView view = PgView::From(State(R"({"betId":77,"status":"won","stake":"50.0000",
      "multiplier":"1.9500","payout":"97.5000","balance":"1047.5000","view":{
        "phase":"settled","player":["As","Ad","Kh","Qs","7c","JK","2d"],
        "playerSetting":{"back":["As","Ad","JK","Kh","Qs"],"front":["7c","2d"],
          "backRank":{"category":"three_of_a_kind","tiebreak":[14,13,12]},
          "frontRank":{"category":"high_card","tiebreak":[7,2]},"houseWayRule":0},
        "houseWaySuggestion":{"back":["As","Ad","JK","7c","2d"],"front":["Kh","Qs"],"houseWayRule":4},
        "autoSet":false,"dealer":["9s","9d","4c","4h","Th","3s","2c"],
        "dealerSetting":{"back":["9s","9d","Th","3s","2c"],"front":["4c","4h"],
          "backRank":{"category":"one_pair","tiebreak":[9,10,3,2]},"frontRank":{"category":"one_pair","tiebreak":[4]},
          "houseWayRule":2},
        "backWinner":"player","frontWinner":"player","result":"player_wins","payoutKey":"win_less_commission"}})"));
    EXPECT_FALSE(view.Failed());
    EXPECT_EQ(view.BetId, "77");
    EXPECT_EQ(view.Phase, "settled");
    EXPECT_EQ(view.Player, Cards({"As", "Ad", "Kh", "Qs", "7c", "JK", "2d"}));
    // Guards the dereferences below: Back and Front have values only when the setting has cards.
    ASSERT_TRUE(view.PlayerSetting.HasCards());
    EXPECT_EQ(*view.PlayerSetting.Back, Cards({"As", "Ad", "JK", "Kh", "Qs"}));
    EXPECT_EQ(*view.PlayerSetting.Front, Cards({"7c", "2d"}));
    EXPECT_EQ(view.PlayerSetting.BackCategory, "three_of_a_kind");
    EXPECT_EQ(view.PlayerSetting.FrontCategory, "high_card");
    EXPECT_EQ(view.PlayerSetting.BackTiebreak, (std::vector<int32_t>{14, 13, 12}));
    EXPECT_EQ(view.PlayerSetting.FrontTiebreak, (std::vector<int32_t>{7, 2}));
    EXPECT_EQ(view.HouseWaySuggestion.HouseWayRule, 4);
    EXPECT_FALSE(view.HouseWaySuggestion.BackCategory.has_value()) << "a setting without backRank";
    ASSERT_TRUE(view.Dealer.has_value());
    EXPECT_EQ(view.Dealer->size(), 7U);
    EXPECT_EQ(view.DealerSetting.HouseWayRule, 2);
    EXPECT_EQ(view.DealerSetting.FrontTiebreak, (std::vector<int32_t>{4}));
    EXPECT_EQ(view.BackWinner, "player");
    EXPECT_EQ(view.FrontWinner, "player");
    EXPECT_EQ(view.Result, "player_wins");
    EXPECT_EQ(view.PayoutKey, "win_less_commission");
    EXPECT_EQ(view.Multiplier, "1.9500");
    EXPECT_EQ(view.Payout, "97.5000");
    EXPECT_EQ(view.Balance, "1047.5000");
    EXPECT_EQ(view.Stake, "50.0000");
    EXPECT_EQ(view.State, PgState::Settled);
    EXPECT_FALSE(view.Voided);
}

struct OddViewRow
{
    const char* Why;
    // Raw JSON for the view member alone. The test wraps it in a bet that is otherwise well
    // formed.
    const char* View;
    bool PlayerEmpty;
    bool DealerPresent;
    bool AutoSet;
    std::optional<std::string> Phase;
    bool PlayerSettingHasCards;
    int32_t HouseWayRule;
};

class OddViews : public ::testing::TestWithParam<OddViewRow>
{
};

TEST_P(OddViews, FallBackMemberByMember)
{
    const OddViewRow& row = GetParam();
    // The wrapper is an open bet without multiplier or payout, so the last three checks expect the
    // same for each row, however odd its view is.
    const PgView view = PgView::From(
        State(std::string(R"({"betId":5,"status":"open","stake":"10.0000","balance":"90.0000","view":)") +
              row.View + "}"));
    EXPECT_EQ(view.Player.empty(), row.PlayerEmpty);
    EXPECT_EQ(view.Dealer.has_value(), row.DealerPresent);
    EXPECT_EQ(view.AutoSet, row.AutoSet);
    EXPECT_EQ(view.Phase, row.Phase);
    EXPECT_EQ(view.PlayerSetting.HasCards(), row.PlayerSettingHasCards);
    EXPECT_EQ(view.HouseWaySuggestion.HouseWayRule, row.HouseWayRule);
    EXPECT_EQ(view.State, PgState::Setting) << "the state follows the status whatever the view holds";
    EXPECT_FALSE(view.Multiplier.has_value());
    EXPECT_FALSE(view.Payout.has_value());
}

// A member that cannot be read falls back alone and does not spoil the rest. For autoSet the
// number 1 is true, but the string "true" counts as missing and gives false. Presence and
// emptiness differ: two empty arrays still make a setting with cards, and an empty dealer array is
// present. A setting needs both arrays, so a good back beside a front of "Kd" has no cards.
INSTANTIATE_TEST_SUITE_P(
    Cases, OddViews,
    ::testing::Values(
        OddViewRow{"an empty view", "{}", true, false, false, std::nullopt, false, 0},
        OddViewRow{"a player that is a string", R"({"player":"As Kd"})", true, false, false, std::nullopt,
                   false, 0},
        OddViewRow{"a numeric phase reads as its lexeme", R"({"phase":2})", true, false, false, "2", false,
                   0},
        OddViewRow{"autoSet one is true", R"({"autoSet":1})", true, false, true, std::nullopt, false, 0},
        OddViewRow{"autoSet zero is false", R"({"autoSet":0})", true, false, false, std::nullopt, false, 0},
        OddViewRow{"an autoSet string counts as missing", R"({"autoSet":"true"})", true, false, false,
                   std::nullopt, false, 0},
        OddViewRow{"a null house-way rule is zero", R"({"houseWaySuggestion":{"houseWayRule":null}})", true,
                   false, false, std::nullopt, false, 0},
        OddViewRow{"an unreadable house-way rule is zero", R"({"houseWaySuggestion":{"houseWayRule":[3]}})",
                   true, false, false, std::nullopt, false, 0},
        OddViewRow{"empty hands are still hands", R"({"playerSetting":{"back":[],"front":[]}})", true, false,
                   false, std::nullopt, true, 0},
        OddViewRow{"a front that is no array leaves the setting without cards",
                   R"({"playerSetting":{"back":["As"],"front":"Kd"}})", true, false, false, std::nullopt,
                   false, 0},
        OddViewRow{"an empty dealer array is present", R"({"player":["As"],"dealer":[]})", false, true, false,
                   std::nullopt, false, 0}),
    TestNames::From(&OddViewRow::Why));

TEST(PaiGowView, CardElementsReadAsTextOrNone)
{
    // Numbers and booleans are kept as text, while null and objects become an empty element. They
    // are not dropped, so five elements in give five out and the later cards keep their positions.
    const std::optional<PgCards> texts =
        PgView::ReadTexts(Net::JsonValue::Parse(R"(["As",10,true,null,{"a":1}])"));
    ASSERT_TRUE(texts.has_value());
    const PgCards expected{"As", "10", "true", std::nullopt, std::nullopt};
    EXPECT_EQ(*texts, expected);
    // Anything but an array gives no list at all, not an empty one. An object with the key "0" is
    // not taken for an array.
    EXPECT_FALSE(PgView::ReadTexts(Net::JsonValue::Null()).has_value());
    EXPECT_FALSE(PgView::ReadTexts(Net::JsonValue::Parse(R"({"0":"As"})")).has_value());
}

TEST(PaiGowView, TiebreakElementsThatAreNoNumberReadZero)
{
    // The "x" and the null turn into zeros in place, so the 9 stays fourth. Dropping them would
    // move it up to second and change which ranks are compared. A tiebreak that is the text "7" is
    // no array and leaves the member without a value.
    const PgSetting setting = PgSetting::From(Net::JsonValue::Parse(
        R"({"back":["As"],"front":[],"backRank":{"category":"flush","tiebreak":[14,"x",null,9]},"frontRank":{"tiebreak":"7"}})"));
    EXPECT_EQ(setting.BackTiebreak, (std::vector<int32_t>{14, 0, 0, 9}));
    EXPECT_FALSE(setting.FrontTiebreak.has_value());
    EXPECT_FALSE(setting.FrontCategory.has_value());
}

struct StatusRow
{
    const char* Why;
    const char* Status;
    PgState State;
    bool Voided;
};

class StatusToState : public ::testing::TestWithParam<StatusRow>
{
};

TEST_P(StatusToState, FollowsTheBet)
{
    const StatusRow& row = GetParam();
    // The view claims the phase "settled" in each row, yet "open" gives Setting and "pending"
    // gives Idle. The state comes from the bet's status, never from the phase.
    const PgView view =
        PgView::From(State(std::string(R"({"betId":9,"stake":"10.0000","balance":"0.0000","status":")") +
                           row.Status + R"(","view":{"phase":"settled"}})"));
    EXPECT_EQ(view.State, row.State);
    EXPECT_EQ(view.Voided, row.Voided);
}

// A void bet is over and so settled, and the flag is what sets it apart from a lost one. Code that
// handles Settled has to look at Voided as well.
INSTANTIATE_TEST_SUITE_P(
    Cases, StatusToState,
    ::testing::Values(StatusRow{"open is setting", "open", PgState::Setting, false},
                      StatusRow{"won is settled", "won", PgState::Settled, false},
                      StatusRow{"lost is settled", "lost", PgState::Settled, false},
                      StatusRow{"void is settled and voided", "void", PgState::Settled, true},
                      StatusRow{"an unknown status is idle", "pending", PgState::Idle, false}),
    TestNames::From(&StatusRow::Why));

struct HistoryRowCase
{
    const char* Why;
    const char* Bet;
    // No value means that the bet must not reach the strip.
    std::optional<PgHistoryRow> Row;
};

class HistoryRows : public ::testing::TestWithParam<HistoryRowCase>
{
};

TEST_P(HistoryRows, KeepOnlyFinishedHandsWithAResult)
{
    const HistoryRowCase& c = GetParam();
    // The amounts are written with four decimals whatever the bet held, so a stake of "20" is
    // expected as "20.0000".
    const std::optional<PgHistoryRow> row =
        PgHistoryRow::From(Models::BetHistoryEntry::FromJson(Net::JsonValue::Parse(c.Bet)));
    // This has to be fatal, because the checks below dereference both optionals. A row that is
    // rightly left out ends at the return after it.
    ASSERT_EQ(row.has_value(), c.Row.has_value());
    if (!row) return;
    EXPECT_EQ(row->Result, c.Row->Result);
    EXPECT_EQ(row->Payout, c.Row->Payout);
    EXPECT_EQ(row->Stake, c.Row->Stake);
}

// Two things are needed to keep a bet: a finished status and a result that is not empty. The open
// hand has a result and is still left out. The void hand names "dealer_wins" and would read as a
// loss on the strip, so its status rules it out. A missing payout does not drop the bet but counts
// as "0.0000".
INSTANTIATE_TEST_SUITE_P(
    Cases, HistoryRows,
    ::testing::Values(
        HistoryRowCase{
            "a win with its payout",
            R"({"betId":1,"status":"won","stake":"20","payout":"39","outcome":{"result":"player_wins"}})",
            PgHistoryRow{"player_wins", "39.0000", "20.0000"}},
        HistoryRowCase{"a settled hand without a payout pays zero",
                       R"({"betId":2,"status":"lost","stake":"20","outcome":{"result":"dealer_wins"}})",
                       PgHistoryRow{"dealer_wins", "0.0000", "20.0000"}},
        HistoryRowCase{"an open hand",
                       R"({"betId":3,"status":"open","stake":"20","outcome":{"result":"push"}})",
                       std::nullopt},
        HistoryRowCase{"no outcome", R"({"betId":4,"status":"lost","stake":"20"})", std::nullopt},
        HistoryRowCase{"a null outcome", R"({"betId":5,"status":"lost","stake":"20","outcome":null})",
                       std::nullopt},
        HistoryRowCase{"an empty result",
                       R"({"betId":6,"status":"lost","stake":"20","outcome":{"result":""}})", std::nullopt},
        HistoryRowCase{
            "a void hand is no loss",
            R"({"betId":7,"status":"void","stake":"20","payout":"20","outcome":{"result":"dealer_wins"}})",
            std::nullopt}),
    TestNames::From(&HistoryRowCase::Why));

struct LabelRow
{
    const char* Why;
    // Optional like the category of a setting, so a caller can pass that member without checking
    // it. No value and empty text both give an empty label.
    std::optional<std::string_view> Name;
    const char* Label;
};

class CategoryLabels : public ::testing::TestWithParam<LabelRow>
{
};

TEST_P(CategoryLabels, NameEachCategory)
{
    EXPECT_EQ(PgCategories::LabelOf(GetParam().Name), GetParam().Label);
}

// Known names are looked up exactly, and "one_pair" has the shorter label PAIR. A name that is not
// found is only put in upper case and keeps its underscore: "One_Pair" becomes "ONE_PAIR", neither
// PAIR nor ONE PAIR. A new category therefore shows up readable, if unpolished, until it gets a
// label.
INSTANTIATE_TEST_SUITE_P(
    Cases, CategoryLabels,
    ::testing::Values(LabelRow{"one pair is a pair", "one_pair", "PAIR"},
                      LabelRow{"five aces", "five_aces", "FIVE ACES"},
                      LabelRow{"three of a kind", "three_of_a_kind", "THREE OF A KIND"},
                      LabelRow{"high card", "high_card", "HIGH CARD"},
                      LabelRow{"another case is not matched", "One_Pair", "ONE_PAIR"},
                      LabelRow{"an unknown name in upper case", "wild_thing", "WILD_THING"},
                      LabelRow{"empty text", "", ""}, LabelRow{"none", std::nullopt, ""}),
    TestNames::From(&LabelRow::Why));

} // namespace
} // namespace Casino::Games::PaiGow
