// What the Jackpot 3 Patti screen draws on its table and rails: the board's rows and counts, the
// three-ace fan, the history chips (their classes, the row they name, the cap of 12) with the
// tally, and the social rail of recent wins.
#include "J3PTestWorld.h"

#include "Games/Jackpot3Patti/J3PHands.h"
#include "TestNames.h"

#include <gtest/gtest.h>

namespace Casino::Games::Jackpot3Patti {
namespace {

using Client::Feel::Money;
using Platform::Decimal;
using Testing::Hand;
using Testing::HighCard;
using Testing::Pair;

// Every test starts on an opened screen whose balance has been answered, so Play can follow at
// once. The request for recent wins is left pending, which the social rail test relies on.
class J3PTable : public Testing::J3PWorld
{
protected:
    void SetUp() override
    {
        Open();
        client->AnswerBalance("100000.0000");
    }
    // Gathers the text of the labels Query finds under the parent. Callers compare the whole
    // vector, so an extra, missing or reordered label fails as surely as a wrong text.
    [[nodiscard]] std::vector<std::string> Texts(Platform::Ui::Element* parent) const
    {
        std::vector<std::string> texts;
        for (auto* label : parent->Query<Platform::Ui::Label>())
            texts.push_back(label->Text());
        return texts;
    }
};

TEST_F(J3PTable, TheBoardListsTheSevenCategoriesWithTheirCountsAndNoOdds)
{
    // Each row's elevation layer sits beside it in the board; the rows are what the board lists.
    std::vector<Platform::Ui::Element*> rows;
    for (const auto& child : Find("board")->Children())
        if (child->HasClass("j3p-screen__board-row")) rows.push_back(child.get());
    // An assertion rather than an expectation, because the loop below indexes rows by
    // J3PHands::Rows.
    ASSERT_EQ(rows.size(), J3PHands::Rows);
    // The counts are the ways to draw each category from 52 cards. They add up to 22,100, the
    // number of three-card hands (52 * 51 * 50 / 6), which is a quick check when one of them
    // changes.
    const std::array<std::string, 7> counts{"4", "48", "48", "720", "1,096", "3,744", "16,440"};
    for (std::size_t r = 0; r < J3PHands::Rows; ++r) {
        Platform::Ui::Element* row = rows[r];
        EXPECT_EQ(row->Name(), "board-" + std::string(J3PHands::Keys[r]));
        EXPECT_TRUE(row->HasClass("j3p-screen__board-row"));
        EXPECT_EQ(row->HasClass("j3p-screen__board-row--jackpot"), r == 0) << r;
        EXPECT_EQ(row->HasClass("j3p-screen__board-row--loses"), r == 6) << r;
        EXPECT_EQ(row->Picking(), Platform::Ui::PickingMode::Ignore);
        EXPECT_EQ(Texts(row), (std::vector<std::string>{std::string(J3PHands::Labels[r]),
                                                        std::string(J3PHands::Detail[r]), counts[r]}));
    }
}

TEST_F(J3PTable, TheJackpotAcesFanOutAndOverlapBySpaceTwo)
{
    Run(64);
    auto aces = Find("jackpot-aces")->Query<Table::PlayingCardElement>();
    ASSERT_EQ(aces.size(), 3U);
    const std::array<float, 3> degrees{-9.0f, 0.0f, 9.0f};
    const std::array<std::string_view, 3> codes{"As", "Ah", "Ad"};
    for (std::size_t i = 0; i < aces.size(); ++i) {
        EXPECT_FALSE(aces[i]->FaceDown());
        EXPECT_EQ(aces[i]->Current(), Table::Card::Parse(codes[i]));
        EXPECT_TRUE(aces[i]->HasClass("pcard--xs"));
        EXPECT_FLOAT_EQ(aces[i]->Resolved().Rotate(), degrees[i]) << i;
        // The first card keeps its place and the other two are each pulled 8 back over the card
        // before.
        EXPECT_FLOAT_EQ(aces[i]->Resolved().MarginLeft(), i == 0 ? 0.0f : -8.0f) << i;
    }
}

// One case for ChipClass. Why becomes the test's name through TestNames::From, and Multiplier is
// text so that it is parsed as an exact Decimal.
struct ChipRow
{
    const char* Why;
    bool Won;
    std::string Multiplier;
    std::string_view Class;
};

class J3PChips : public ::testing::TestWithParam<ChipRow>
{
};

TEST_P(J3PChips, AChipIsClassedByTheReturnAndItsHeat)
{
    // Only Won is set and the rest of the result keeps its defaults, so the class can come from
    // nothing but Won and the multiplier passed beside it.
    J3PResult result;
    result.Won = GetParam().Won;
    const Decimal multiplier = Decimal::Parse(GetParam().Multiplier);
    EXPECT_EQ(Jackpot3PattiScreen::ChipClass(result, multiplier), GetParam().Class);
}

// The values 1.50, 5 and 20 sit exactly on the lower bounds, which are inclusive. The lost case
// carries 31, far above the top bound, to show that a loss is decided before any heat.
INSTANTIATE_TEST_SUITE_P(Heat, J3PChips,
                         ::testing::Values(ChipRow{"Lost", false, "31", "is-loss"},
                                           ChipRow{"EvenMoneyIsCold", true, "1.00", "is-cold"},
                                           ChipRow{"BelowMidIsCold", true, "1.40", "is-cold"},
                                           ChipRow{"MidFrom150", true, "1.50", "is-tier-mid"},
                                           ChipRow{"HighFrom5", true, "5", "is-tier-high"},
                                           ChipRow{"MaxFrom20", true, "20", "is-tier-max"}),
                         TestNames::From(&ChipRow::Why));

TEST_F(J3PTable, TheHistoryKeepsTheTwelveNewestAndTheTallyCountsPaidHandsOnly)
{
    Play(Pair());
    Play(Hand({"Ah", "Ad", "4s"}, "pair", true, "1.0000", "100.0000"));
    Play(HighCard());
    EXPECT_EQ(Text("tally"), "3 DEALT \u00b7 1 PAID") << "a partial return is not a paid hand";
    EXPECT_FALSE(Has("trends", "is-empty"));
    Platform::Ui::Element* history = Find("history");
    ASSERT_EQ(history->ChildCount(), 3U);
    EXPECT_TRUE(history->ChildAt(0)->HasClass("is-loss")) << "newest first";
    EXPECT_EQ(Texts(history->ChildAt(0)), std::vector<std::string>{"HIGH"});
    EXPECT_TRUE(history->ChildAt(1)->HasClass("is-cold"));
    EXPECT_TRUE(history->ChildAt(2)->HasClass("is-tier-mid"));
    EXPECT_EQ(Texts(history->ChildAt(2)), std::vector<std::string>{"PAIR"});

    for (int i = 0; i < 10; ++i)
        Play(HighCard());
    // Hands() goes on counting past the cap, while the chips and Past() stop at twelve. Of the 13
    // hands the opening pair has gone, and the 1.0000 return is at index 11 behind eleven high
    // cards.
    EXPECT_EQ(screen->Hands(), 13);
    ASSERT_EQ(history->ChildCount(), static_cast<std::size_t>(Jackpot3PattiScreen::HistoryLength));
    EXPECT_TRUE(history->ChildAt(11)->HasClass("is-cold")) << "the first hand dropped, the second now oldest";
    EXPECT_EQ(screen->Past().size(), 12U);
}

struct RowCase
{
    const char* Why;
    std::optional<std::string> PayoutKey;
    std::optional<std::string> Category;
    std::string LitRow;
    std::string Chip;
};

// WithParamInterface adds the parameter to the existing fixture. TestWithParam would bring in a
// second ::testing::Test base beside the one from J3PTable.
class J3PLitRows : public J3PTable, public ::testing::WithParamInterface<RowCase>
{
};

TEST_P(J3PLitRows, TheResultLightsThePayoutKeysRowBeforeItsCategory)
{
    // Both keys are replaced below while the cards stay three kings in every case. The lit row
    // therefore follows the keys alone: "zz" with "yy" lights high_card even for a trail.
    J3PResult result = Hand({"Kh", "Kd", "Kc"}, "x", true, "31.0000", "3100.0000");
    result.PayoutKey = GetParam().PayoutKey;
    result.Category = GetParam().Category;
    Play(result);
    EXPECT_TRUE(Has("board-" + GetParam().LitRow, "is-dealt"));
    EXPECT_EQ(Texts(Find("history")->ChildAt(0)), std::vector<std::string>{GetParam().Chip});
}

INSTANTIATE_TEST_SUITE_P(
    Keys, J3PLitRows,
    ::testing::Values(RowCase{"PayoutKeyWins", "trail", "pair", "trail", "TRAIL"},
                      RowCase{"CategoryWithoutKey", std::nullopt, "colour", "colour", "COLOUR"},
                      RowCase{"NothingMatchesFallsToHighCard", "zz", "yy", "high_card", "HIGH"}),
    TestNames::From(&RowCase::Why));

TEST_F(J3PTable, TheSocialRailShowsSixPaidWinsInTheirCurrencyAndCollapsesWhenEmpty)
{
    ASSERT_TRUE(client->PendingWins);
    std::vector<J3PSocialWin> wins;
    // Entries 1 and 3 have no payout, which leaves eight. The rail shows 0, 2, 4, 5, 6 and 7, so
    // skipping comes before the cap of six; capping first would leave only four.
    for (int i = 0; i < 10; ++i)
        wins.push_back({"p" + std::to_string(i), i == 1 || i == 3 ? "" : "12.5000", i == 0 ? "USD" : ""});
    client->AnswerWins(wins);
    Platform::Ui::Element* rail = Find("social-rail");
    ASSERT_EQ(rail->ChildCount(), 6U);
    // Only p0 names a currency and gets its sign. The four decimals of the payout are shown as
    // two.
    EXPECT_EQ(Texts(rail->ChildAt(0)), (std::vector<std::string>{"p0", "$12.50"}));
    EXPECT_EQ(Texts(rail->ChildAt(1)), (std::vector<std::string>{"p2", "12.50"})) << "empty payouts skipped";
    EXPECT_FALSE(Has("social", "is-empty"));

    // Asked again after each settlement; an empty answer empties and collapses the rail.
    Play(HighCard());
    ASSERT_TRUE(client->PendingWins);
    client->AnswerWins({});
    EXPECT_EQ(rail->ChildCount(), 0U);
    EXPECT_TRUE(Has("social", "is-empty"));
}

// The panel and its button carry the same class and must change together, so both are checked
// after each press.
TEST_F(J3PTable, TheContextToggleOpensAndClosesTheRules)
{
    Press("context-toggle");
    EXPECT_TRUE(Has("context", "is-open"));
    EXPECT_TRUE(Has("context-toggle", "is-open"));
    Press("context-toggle");
    EXPECT_FALSE(Has("context", "is-open"));
    EXPECT_FALSE(Has("context-toggle", "is-open"));
}

} // namespace
} // namespace Casino::Games::Jackpot3Patti
