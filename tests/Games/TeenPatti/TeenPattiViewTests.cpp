// Reading a Teen Patti reply into the flat view the table draws: state, cards, categories, the
// three settlement legs and whether the balance covers the play, from the server's JSON.
#include "Games/TeenPatti/TeenPattiView.h"

#include "Json/JsonValue.h"
#include "Models/BetHistory.h"
#include "Models/BetResponse.h"
#include "TestNames.h"

#include <gtest/gtest.h>

#include <string>

namespace Casino::Games::TeenPatti {
namespace {

// Goes through the bet record first and the view second, as two steps, so a test here can fail on
// either conversion.
TeenPattiView Read(const std::string& json)
{
    return TeenPattiView::From(Models::InstantBetState::FromJson(Net::JsonValue::Parse(json)));
}

// The text 900.0000 must appear exactly as written: the balance tests find it and put other values
// in its place.
constexpr const char* kDecision = R"({"betId":41,"status":"open","stake":"100.0000","balance":"900.0000",
  "view":{"phase":"decision","player":["As","Kd","Qh"],"playerRank":{"category":"sequence"},"anteBonus":"sequence"}})";

// Covers what is read when the reply has no dealer cards, no dealer rank and no settlement: the
// missing parts become defaults instead of an error.
TEST(TeenPattiViewReading, ADecisionWithoutDealerKeyHidesTheDealerAndPlacesNoLeg)
{
    const TeenPattiView view = Read(kDecision);
    EXPECT_EQ(view.BetId, "41");
    EXPECT_EQ(view.State, TeenPattiState::PlayerDecision);
    ASSERT_EQ(view.PlayerCards.size(), 3U);
    EXPECT_EQ(view.PlayerCards[1], "Kd");
    EXPECT_TRUE(view.DealerHidden);
    EXPECT_FALSE(view.DealerCards.has_value());
    EXPECT_EQ(view.PlayerCategory, HandCategory::Sequence);
    // The reply has no dealerRank, and a missing category reads as Unknown.
    EXPECT_EQ(view.DealerCategory, HandCategory::Unknown);
    EXPECT_EQ(view.AnteBonusKey, "sequence");
    EXPECT_EQ(view.Ante.Result, LegResult::NotPlaced);
    EXPECT_EQ(view.Ante.Stake, "100.0000") << "the ante is staked even before settlement";
    EXPECT_EQ(view.Play.Result, LegResult::NotPlaced);
    // The play leg shows zero until the play is made; what it would cost is kept apart in
    // PlayCost, here the same 100 as the ante.
    EXPECT_EQ(view.Play.Stake, "0.0000");
    EXPECT_EQ(view.Bonus.Result, LegResult::NotPlaced);
    EXPECT_EQ(view.AnteStake, "100.0000");
    EXPECT_EQ(view.PlayCost, "100.0000");
    EXPECT_EQ(view.Balance, "900.0000");
    EXPECT_TRUE(view.CanPlay);
    EXPECT_TRUE(view.Error.empty());
}

// One settled reply and the legs expected from it. The rows are filled by position, so the order
// of these fields matters: three leg results, then the ante's return, the play's stake and the
// bonus's return.
struct SettledRow
{
    const char* Why;
    // Borrowed from a string's c_str(), so that string must outlive the tests; the replies below
    // are namespace constants for this reason.
    const char* Json;
    TeenPattiState State;
    HandResult Result;
    LegResult Ante, Play, Bonus;
    const char* AnteReturned;
    const char* PlayStake;
    const char* BonusReturned;
};

// A settled reply around one view body; the stake is 100 throughout.
std::string Settled(const std::string& status, const std::string& view)
{
    // The view argument is pasted in as bare key and value pairs, without braces of its own,
    // because the closing braces here end both the view and the reply. Payout and multiplier stay
    // the same whatever the status.
    return R"({"betId":7,"status":")" + status +
           R"(","stake":"100.0000","balance":"1200.0000","multiplier":"4.0000",)" +
           R"("payout":"400.0000","view":{"phase":"settled","player":["Ah","Ad","4s"],"dealer":["Kh","Kd","9c"],)" +
           R"("dealerRank":{"category":"pair"},)" + view + "}}";
}

class SettledLegs : public ::testing::TestWithParam<SettledRow>
{
};

// Each leg is checked on its own, since the credits, and not the overall result, decide whether a
// leg is won, pushed or lost.
TEST_P(SettledLegs, FollowTheServersCredits)
{
    const SettledRow& row = GetParam();
    const TeenPattiView view = Read(row.Json);
    EXPECT_EQ(view.State, row.State);
    EXPECT_EQ(view.Result, row.Result);
    EXPECT_EQ(view.Ante.Result, row.Ante);
    EXPECT_EQ(view.Ante.Returned, row.AnteReturned);
    EXPECT_EQ(view.Play.Result, row.Play);
    EXPECT_EQ(view.Play.Stake, row.PlayStake);
    EXPECT_EQ(view.Bonus.Result, row.Bonus);
    EXPECT_EQ(view.Bonus.Returned, row.BonusReturned);
    EXPECT_EQ(view.Bonus.Stake, "0.0000") << "the bonus has no stake of its own";
    EXPECT_FALSE(view.DealerHidden);
    // Pays stays empty in every row, as none of these replies gives the ante a pay rate.
    EXPECT_FALSE(view.Ante.Pays.has_value());
}

const std::string kWin =
    Settled("won", R"("decision":"play","result":"player_wins","settlement":{"wagered":"200.0000",
  "returned":"400.0000","credits":[{"component":"ante","kind":"win","amount":"200.0000"},
  {"component":"play","kind":"win","amount":"200.0000"}]})");
// Leaves out wagered and returned on purpose; the totals test below uses it to show that they then
// stay empty.
const std::string kShort = Settled("won", R"("decision":"play","result":"dealer_not_qualified","settlement":{
  "credits":[{"component":"ante","kind":"win","amount":"200.0000"},{"component":"play","kind":"refund","amount":"100.0000"}]})");
// Contradicts itself on purpose: a fold, a result nobody knows and a credit for a play that was
// never made. The decision must win over both.
const std::string kFoldWithPlayCredit = Settled("lost", R"("decision":"fold","result":"mystery","settlement":{
  "credits":[{"component":"play","kind":"win","amount":"200.0000"}]})");
const std::string kLossWithRefundedBonus =
    Settled("won", R"("decision":"play","result":"dealer_wins","settlement":{
  "credits":[{"component":"ante_bonus","kind":"refund","amount":"400.0000"}]})");
// Here credits is a string where a list is expected, which must read as no credits and not fail.
const std::string kVoid =
    Settled("void", R"("decision":"play","result":"tie","settlement":{"credits":"none"})");
// Has no settlement at all, so the ante and play legs must be worked out without credits.
const std::string kUnknownResult = Settled("won", R"("decision":"play","result":"mystery")");

// In every row, an ante or play leg that was placed but has no credit reads Lost. In the first row
// the ante's credit of 200.0000 becomes its return as it stands, while the play's stake is
// 100.0000, the same as the ante. Only the fold has a play stake of zero.
INSTANTIATE_TEST_SUITE_P(
    Cases, SettledLegs,
    ::testing::Values(
        SettledRow{"a played win credits ante and play", kWin.c_str(), TeenPattiState::Settled,
                   HandResult::PlayerWins, LegResult::Won, LegResult::Won, LegResult::NotPlaced, "200.0000",
                   "100.0000", "0.0000"},
        SettledRow{"a refund is a push", kShort.c_str(), TeenPattiState::Settled,
                   HandResult::DealerNotQualified, LegResult::Won, LegResult::Push, LegResult::NotPlaced,
                   "200.0000", "100.0000", "0.0000"},
        SettledRow{"a fold places no play even when the credits list one", kFoldWithPlayCredit.c_str(),
                   TeenPattiState::Settled, HandResult::Folded, LegResult::Lost, LegResult::NotPlaced,
                   LegResult::NotPlaced, "0.0000", "0.0000", "0.0000"},
        SettledRow{"an ante bonus credit of any kind is won", kLossWithRefundedBonus.c_str(),
                   TeenPattiState::Settled, HandResult::DealerWins, LegResult::Lost, LegResult::Lost,
                   LegResult::Won, "0.0000", "100.0000", "400.0000"},
        SettledRow{"a void status wins over the phase and credits that are no list count as none",
                   kVoid.c_str(), TeenPattiState::Void, HandResult::Tie, LegResult::Lost, LegResult::Lost,
                   LegResult::NotPlaced, "0.0000", "100.0000", "0.0000"},
        SettledRow{"an unknown result after a play reads unknown", kUnknownResult.c_str(),
                   TeenPattiState::Settled, HandResult::Unknown, LegResult::Lost, LegResult::Lost,
                   LegResult::NotPlaced, "0.0000", "100.0000", "0.0000"}),
    TestNames::From(&SettledRow::Why));

// Uses three replies: one with totals, one whose settlement lacks them, and an open bet without a
// multiplier. Absent values must stay empty and not turn into zero.
TEST(TeenPattiViewReading, CopiesTheSettlementTotalsAndMultiplierAsSent)
{
    const TeenPattiView win = Read(kWin);
    EXPECT_EQ(win.TotalStaked, "200.0000");
    EXPECT_EQ(win.TotalReturned, "400.0000");
    EXPECT_EQ(win.Multiplier, "4.0000");
    EXPECT_EQ(win.DealerCategory, HandCategory::Pair);
    ASSERT_TRUE(win.DealerCards.has_value());
    EXPECT_EQ((*win.DealerCards)[2], "9c");
    const TeenPattiView noTotals = Read(kShort);
    EXPECT_FALSE(noTotals.TotalStaked.has_value());
    EXPECT_FALSE(Read(kDecision).Multiplier.has_value());
}

// A balance to put into the decision reply, and whether the play can then be afforded.
struct CoverRow
{
    const char* Why;
    const char* Balance;
    bool CanPlay;
};

class PlayCover : public ::testing::TestWithParam<CoverRow>
{
};

TEST_P(PlayCover, ComparesTheBalanceWithTheAnte)
{
    std::string json = kDecision;
    // The 8 is the length of "900.0000"; the new text may be shorter or longer. If the constant
    // loses that text, find returns npos and replace throws.
    json.replace(json.find("900.0000"), 8, GetParam().Balance);
    EXPECT_EQ(Read(json).CanPlay, GetParam().CanPlay);
}

// The limit is inclusive: with a play cost of 100, a balance of 100.0000 is enough and 99.9900 is
// not.
INSTANTIATE_TEST_SUITE_P(Cases, PlayCover,
                         ::testing::Values(CoverRow{"exactly the ante covers it", "100.0000", true},
                                           CoverRow{"a cent short does not", "99.9900", false},
                                           // Read as zero by the bet record, which is short.
                                           CoverRow{"an unreadable balance does not", "lots", false}),
                         TestNames::From(&CoverRow::Why));

// Value is raw JSON, pasted in without quotes, so a row that wants a JSON string has to bring its
// own.
struct QualifyRow
{
    const char* Why;
    const char* Value;
    bool Qualifies;
};

class DealerQualified : public ::testing::TestWithParam<QualifyRow>
{
};

TEST_P(DealerQualified, ReadsABoolOrANumber)
{
    // The first literal is wrapped in std::string because two plain character pointers cannot be
    // added.
    const std::string json =
        Settled("won", std::string(R"("result":"tie","dealerQualified":)") + GetParam().Value);
    EXPECT_EQ(Read(json).DealerQualifies, GetParam().Qualifies);
}

// A non-zero number counts as true and zero as false, but the string "true" is not converted and
// reads as false.
INSTANTIATE_TEST_SUITE_P(Cases, DealerQualified,
                         ::testing::Values(QualifyRow{"true", "true", true},
                                           QualifyRow{"a number", "1", true}, QualifyRow{"zero", "0", false},
                                           QualifyRow{"a string is no bool", R"("true")", false}),
                         TestNames::From(&QualifyRow::Why));

// Three bets, each for a different rule: an open one gives no record, a won one has a payout that
// disagrees with its settlement, and a void one has neither payout nor result.
TEST(TeenPattiHandRecords, SkipOpenBetsPreferThePayoutAndTurnCardObjectsIntoCodes)
{
    const auto page = Models::GameHistoryPage::FromJson(Net::JsonValue::Parse(R"({"bets":[
      {"betId":9,"status":"open","stake":"100.0000","selection":null},
      {"betId":8,"status":"won","stake":"100.0000","payout":"300.0000","settledAt":"2026-01-01T00:00:00Z",
       "selection":{"view":{"result":"dealer_not_qualified","player":[{"rank":1,"suit":"s"},"Kd","Qh"],"dealer":["2c"],
       "settlement":{"wagered":"200.0000","returned":"999.0000"}}}},
      {"betId":6,"status":"void","stake":"100.0000","selection":{"view":{"decision":"fold","settlement":{"wagered":"100.0000","returned":"100.0000"}}}}
    ]})"));
    ASSERT_EQ(page.Bets.size(), 3U);
    // This bet also has a null selection, so there is no view to read when it is skipped.
    EXPECT_FALSE(TeenPattiHandRecord::From(page.Bets[0]).has_value());

    const auto won = TeenPattiHandRecord::From(page.Bets[1]);
    ASSERT_TRUE(won.has_value());
    EXPECT_EQ(won->BetId, "8");
    EXPECT_EQ(won->Result, HandResult::DealerNotQualified);
    EXPECT_EQ(won->Wagered, "200.0000");
    // The two amounts differ on purpose, 300 against 999, so that the source of the value shows.
    EXPECT_EQ(won->Returned, "300.0000") << "the payout, not the settlement's returned";
    ASSERT_EQ(won->PlayerCards.size(), 3U);
    // Sent as an object with rank 1 and suit s, which becomes "As"; the other two cards were
    // already codes.
    EXPECT_EQ(won->PlayerCards[0], "As");
    EXPECT_FALSE(won->Void);

    const auto voided = TeenPattiHandRecord::From(page.Bets[2]);
    ASSERT_TRUE(voided.has_value());
    EXPECT_TRUE(voided->Void);
    EXPECT_EQ(voided->Result, HandResult::Folded) << "a fold decision with no result reads folded";
    // Without a payout, the settlement's returned amount is used instead.
    EXPECT_EQ(voided->Returned, "100.0000");
}

} // namespace
} // namespace Casino::Games::TeenPatti
