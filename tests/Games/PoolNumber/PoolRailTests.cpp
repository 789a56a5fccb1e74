// Pool Number's two rails on the screen: the trend rail's items and tags, the wins rail's cap and
// its empty payouts skipped, "is-empty" either way, and both asked again after a settlement.
#include "PoolTestWorld.h"

#include "Platform/Ui/Controls/Label.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace Casino::Games::PoolNumber::Testing {
namespace {

using Platform::Ui::Element;
using Platform::Ui::Label;

using PoolRails = PoolWorld;

// Gives the labels' texts in the order the query finds them, so an index is a position on the
// rail.
std::vector<std::string> Texts(Element* rail, std::string_view cls)
{
    std::vector<std::string> texts;
    for (Label* label : rail->Query<Label>({}, cls))
        texts.push_back(label->Text());
    return texts;
}

TEST_F(PoolRails, TrendsShowTheDrawsOfThreeWithTheirTags)
{
    Open();
    // An assert, since calling an empty callback further down would throw. The rail stays marked
    // empty until the answer comes.
    ASSERT_TRUE(client->PendingHistory);
    EXPECT_TRUE(Has("trends", "is-empty"));
    // 7, 9, 12 has two odd balls and a sum of 28, so ODD and HIGH; 4, 6, 8 has none and sums to
    // 18, so EVEN and LOW. The two-ball draw must be skipped.
    std::vector<PoolDraw> draws{{{7, 9, 12}, true}, {{4, 6, 8}, false}, {{1, 2}, false}};
    // Makes 12 usable draws out of 13, more than the 10 items shown.
    for (int32_t i = 0; i < 10; ++i)
        draws.push_back({{1, 2, 3}, false});
    // Takes the callback out before calling it, so a later request shows up as a new one.
    std::exchange(client->PendingHistory, nullptr)(draws);
    Element* rail = Find("trend-rail");
    EXPECT_EQ(rail->Query<Element>({}, "pn-screen__trend-item").size(), 10U);
    const std::vector<std::string> triples = Texts(rail, "pn-screen__trend-triple");
    const std::vector<std::string> tags = Texts(rail, "pn-screen__trend-tag");
    EXPECT_EQ(triples[0], "7 · 9 · 12");
    EXPECT_EQ(tags[0], "ODD · HIGH");
    EXPECT_EQ(triples[1], "4 · 6 · 8");
    EXPECT_EQ(tags[1], "EVEN · LOW");
    EXPECT_EQ(triples[2], "1 · 2 · 3") << "the two-ball draw has no item";
    // Only the first draw carries the won flag.
    EXPECT_EQ(rail->Query<Element>({}, "is-won").size(), 1U);
    EXPECT_FALSE(Has("trends", "is-empty"));
}

TEST_F(PoolRails, WinsShowSixOfEightAndAnEmptyAnswerMarksTheRailEmpty)
{
    Open();
    ASSERT_TRUE(client->PendingWins);
    std::vector<PoolSocialWin> wins;
    // P2 has no payout. It must not use up one of the six places, so P6 still gets in and P7 is
    // the one cut.
    for (int32_t i = 0; i < 8; ++i)
        wins.push_back({"P" + std::to_string(i), i == 2 ? "" : "50.0000", "INR"});
    std::exchange(client->PendingWins, nullptr)(wins);
    Element* rail = Find("social-rail");
    const std::vector<std::string> names = Texts(rail, "pn-screen__social-name");
    EXPECT_EQ(names, (std::vector<std::string>{"P0", "P1", "P3", "P4", "P5", "P6"}));
    const std::vector<std::string> amounts = Texts(rail, "pn-screen__social-amount");
    ASSERT_EQ(amounts.size(), 6U);
    // Checks the ending only: the four decimals become two, whatever stands before the figure.
    EXPECT_TRUE(amounts[0].ends_with("50.00")) << amounts[0];
    EXPECT_FALSE(Has("social", "is-empty"));

    Press("slip-action");
    // 1 and 3 are odd, so majority odd wins, and 100 at 1.94 pays 194.
    client->AnswerBet(Drawn("majority_odd", {}, {1, 3, 4}, true, "1.94", "194"));
    // Runs the clock past the reveal and well beyond it, since the second request comes only after
    // the settlement.
    Run(RevealMs() + 3 * FastMs() + 2000);
    ASSERT_TRUE(client->PendingWins) << "asked again after the settlement";
    EXPECT_EQ(client->WinsAsked, 2);
    // An empty answer clears the names of the earlier one; they are not kept as a fallback.
    std::exchange(client->PendingWins, nullptr)({});
    EXPECT_TRUE(Has("social", "is-empty"));
    EXPECT_TRUE(Texts(rail, "pn-screen__social-name").empty());
}

} // namespace
} // namespace Casino::Games::PoolNumber::Testing
