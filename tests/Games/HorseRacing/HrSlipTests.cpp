// The slip: a row per bet, pending until answered, staked when taken (found by its bet id from
// then), won or lost when the race settles; a refused row leaves; past twelve the oldest leaves the
// slip but its bet still counts. Forecast picks clear when the bet is taken, stay when refused.

#include "Games/HorseRacing/HrScreenTestWorld.h"

#include <gtest/gtest.h>

namespace Casino::Games::HorseRacing::Testing {
namespace {

Platform::Ui::Label* Part(Platform::Ui::Element* row, const char* cls)
{
    return row->Q<Platform::Ui::Label>(std::string_view{}, cls);
}

TEST(HrSlip, RowsGoPendingStakedThenWonOrLost)
{
    HrScreenTestWorld w;
    w.MountWithBalance("1000");
    w.OpenRace(4);
    w.TapRunner(4);
    w.TapTab("tab-place");
    w.TapRunner(2);
    ASSERT_EQ(w.SlipRows(), 2u);
    // Newest on top: the place bet on Bijli, then the win on Tara.
    EXPECT_EQ(Part(w.SlipRow(0), "hr__slip-name")->Text(), "PLACE  Bijli");
    EXPECT_EQ(Part(w.SlipRow(1), "hr__slip-name")->Text(), "WIN  Tara");
    EXPECT_TRUE(w.SlipRow(0)->HasClass("is-pending"));
    w.AckBet(0, true, 4, "900");
    w.AckBet(1, true, 4, "800");
    EXPECT_TRUE(w.SlipRow(0)->HasClass("is-staked"));
    EXPECT_FALSE(w.SlipRow(0)->HasClass("is-pending"));
    EXPECT_EQ(w.Text("betline-total"), "On this race  " + w.Context.Amounts().Amount(Platform::Decimal(200)));
    // Bet 100 is the win on Tara (lost), 101 the place on Bijli (paid 180 at 1.8).
    w.SettleRace(4, R"([{"betId":100,"stake":"100","payout":"0","multiplier":"0","won":false},
                        {"betId":101,"stake":"100","payout":"180","multiplier":"1.8","won":true}])");
    EXPECT_TRUE(w.SlipRow(0)->HasClass("is-won"));
    EXPECT_FALSE(w.SlipRow(0)->HasClass("is-staked"));
    EXPECT_EQ(Part(w.SlipRow(0), "hr__slip-amount")->Text(),
              "+" + w.Context.Amounts().Amount(Platform::Decimal(180)) + "  \u00B7  1.80\u00D7");
    EXPECT_TRUE(w.SlipRow(1)->HasClass("is-lost"));
    EXPECT_EQ(Part(w.SlipRow(1), "hr__slip-amount")->Text(),
              "\u2212" + w.Context.Amounts().Amount(Platform::Decimal(100)));
    // 180 back on 200 staked is a loss.
    EXPECT_EQ(w.Text("result-label"), "LOST");
}

TEST(HrSlip, ARefusedRowLeaves)
{
    HrScreenTestWorld w;
    w.Mount();
    w.OpenRace(4);
    w.TapRunner(4);
    w.TapRunner(4);
    ASSERT_EQ(w.SlipRows(), 2u) << "two taps, two bets";
    w.AckBet(1, false, 4, std::nullopt, "invalid_selection", "");
    ASSERT_EQ(w.SlipRows(), 1u);
    EXPECT_TRUE(w.SlipRow(0)->HasClass("is-pending"));
    EXPECT_EQ(w.Text("betline-error"), "That bet is not on this card.");
    EXPECT_TRUE(w.Screen->RoundTotal().IsZero());
}

TEST(HrSlip, TheThirteenthRowPushesTheOldestWhichStillSettles)
{
    HrScreenTestWorld w;
    w.Mount();
    w.OpenRace(4);
    for (int i = 0; i < 13; ++i)
        w.TapRunner(1 + i % 8);
    for (std::size_t i = 0; i < 13; ++i)
        w.AckBet(i, true, 4, "500");
    EXPECT_EQ(w.SlipRows(), 12u);
    // The first bet (id 100) was pushed off; it is the only winner: 13 × 100 staked, 1500 paid.
    std::string bets = R"([{"betId":100,"stake":"100","payout":"1500","multiplier":"15","won":true})";
    for (int id = 101; id < 113; ++id)
        bets += R"(,{"betId":)" + std::to_string(id) +
                R"(,"stake":"100","payout":"0","multiplier":"0","won":false})";
    w.SettleRace(4, bets + "]");
    EXPECT_EQ(w.Text("result-label"), "WON");
    EXPECT_EQ(w.Text("result-amount"), "+" + w.Context.Amounts().Amount(Platform::Decimal(1500)));
    for (std::size_t i = 0; i < 12; ++i)
        EXPECT_TRUE(w.SlipRow(i)->HasClass("is-lost")) << i;
}

TEST(HrSlip, ForecastPicksClearOnAcceptAndStayOnRefusal)
{
    HrScreenTestWorld w;
    w.Mount();
    w.OpenRace(4);
    w.TapTab("tab-forecast");
    w.TapRunner(3);
    EXPECT_EQ(w.Text("builder-line"), "1st Mirza  \u2192  now tap the runner to finish SECOND.");
    w.TapRunner(5);
    ASSERT_EQ(w.Horse->Bets.size(), 1u);
    EXPECT_EQ(w.Horse->Bets[0].Selection, HrSelection::Forecast(3, 5));
    auto mark = [&](int runner) {
        return w.Get<Platform::Ui::Button>("runner-" + std::to_string(runner))
            ->Q<Platform::Ui::Label>(std::string_view{}, "hr__runner-mark")
            ->Text();
    };
    EXPECT_EQ(mark(3), "1st");
    EXPECT_EQ(mark(5), "2nd");
    EXPECT_TRUE(w.Has("builder-line", "is-armed"));
    EXPECT_EQ(w.Text("builder-line"), "1st Mirza  \u2192  2nd Sultan");
    // Refused: the picks stay, and 6 replaces the second and places 3 then 6.
    w.AckBet(0, false, 4, std::nullopt, "round_closed", "");
    EXPECT_EQ(w.Text("betline-error"), "Betting closed before this reached the course.");
    EXPECT_EQ(w.Screen->PickFirst(), 3);
    EXPECT_EQ(w.Screen->PickSecond(), 5);
    w.TapRunner(6);
    ASSERT_EQ(w.Horse->Bets.size(), 2u);
    EXPECT_EQ(w.Horse->Bets[1].Selection, HrSelection::Forecast(3, 6));
    w.AckBet(1, true, 4, "800");
    EXPECT_EQ(w.Screen->PickFirst(), 0);
    EXPECT_EQ(w.Screen->PickSecond(), 0);
    EXPECT_EQ(mark(3), "");
    EXPECT_EQ(w.Text("builder-line"), "Tap the runner to finish FIRST, then the one to finish SECOND \u2014 "
                                      "the second tap places the bet.");
    // A tap on the first pick clears both; 3 then 3 places nothing.
    w.TapRunner(3);
    w.TapRunner(3);
    EXPECT_EQ(w.Screen->PickFirst(), 0);
    EXPECT_EQ(w.Horse->Bets.size(), 2u);
}

TEST(HrSlip, AnOpeningEmptiesTheSlip)
{
    HrScreenTestWorld w;
    w.Mount();
    w.OpenRace(4);
    w.TapRunner(1);
    w.AckBet(0, true, 4, "900");
    w.Advance(10);
    EXPECT_EQ(w.Get<Platform::Ui::Element>("slip-empty")->Resolved().Display(), Platform::Ui::Display::None);
    w.OpenRace(5);
    w.Advance(10);
    EXPECT_EQ(w.SlipRows(), 0u);
    EXPECT_NE(w.Get<Platform::Ui::Element>("slip-empty")->Resolved().Display(), Platform::Ui::Display::None);
    EXPECT_EQ(w.Text("betline-total"), "No bets on this race");
}

} // namespace
} // namespace Casino::Games::HorseRacing::Testing
