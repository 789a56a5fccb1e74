/*
 * Follows a race's settlement in two steps. SettleRows marks the slip's rows and adds up what was
 * staked and paid, and ShowRaceResult turns such a sum into banner text, sounds, pulses and a note
 * to the demo view. Each step is tested alone: the second is handed a sum built by hand, and small
 * recording classes stand in for the feedback and the demo view.
 */
#include "GameKit/Racing/Track/RaceSettlement.h"

#include "Feel/Sound/GameSound.h"
#include "GameArt/ArtTestKit.h"
#include "Games/support/RecordingFeedback.h"
#include "Platform/Ui/Controls/Label.h"
#include "Platform/Ui/Tree/Element.h"
#include "TestNames.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace Casino::Games::Racing {
namespace {

using Models::Money;
using Platform::Decimal;
using Platform::Ui::Element;
using Platform::Ui::Label;

// Amounts are written as text so that values such as 7.5 are exact decimals and can be compared
// with EXPECT_EQ.
Decimal D(const char* text)
{
    return Decimal::Parse(text);
}

// Won is passed on its own and not worked out from the payout, so a row may say one thing and pay
// another.
RaceSettledRow Row(int64_t bet, const char* stake, const char* payout, const char* multiplier, bool won)
{
    return {bet, Money(D(stake)), Money(D(payout)), D(multiplier), won};
}

// A slip with bets 1, 2 and 3 accepted; nothing knows bet 9.
struct SlipWorld
{
    // Must stay above Slip: members are built in the order they are declared, and Slip's
    // initialiser passes Root to Build.
    Element Root;
    RaceSlip Slip{Build(Root), RaceSlipRules{"rc", RaceSlipRules::WonBy::BetFlag,
                                             [](const Decimal& v) { return v.ToString("0.00"); }, 12}};

    SlipWorld()
    {
        // Each stake on the slip is 1, whatever the settled rows say, so a total taken from the
        // slip and not from the rows would show up.
        for (int64_t bet = 1; bet <= 3; ++bet)
            Slip.Accept(Slip.Add("Runner", "", D("1")), bet);
    }
    // Puts the element named "slip" in the tree before the RaceSlip is constructed on it, and
    // hands the root back so that this fits in the initialiser.
    static Element* Build(Element& root)
    {
        auto slip = std::make_shared<Element>();
        slip->SetName("slip");
        root.Add(slip);
        return &root;
    }
};

struct SumRow
{
    const char* Why;
    std::vector<RaceSettledRow> Rows;
    const char* Staked;
    const char* Paid;
    const char* Best;
    // Whether the whole round is a win, which is not the same as having a won row.
    bool Win;
};

class RaceSettleRows : public ::testing::TestWithParam<SumRow>
{
};

// The round is judged on its totals. In "best_first" bet 2 won and paid 3, but 6 was staked in
// all, so the round is no win, though the best multiplier is still 3. With no rows the sums and
// the best are 0.
TEST_P(RaceSettleRows, SumsEveryRowAndKeepsTheBestMultiplier)
{
    const SumRow& row = GetParam();
    SlipWorld world;
    const RaceSettledSum sum = SettleRows(world.Slip, row.Rows);
    EXPECT_EQ(sum.Staked.Value(), D(row.Staked));
    EXPECT_EQ(sum.Paid.Value(), D(row.Paid));
    EXPECT_EQ(sum.Best, D(row.Best));
    EXPECT_EQ(sum.IsWin(), row.Win);
}

// 2 + 3 + 1 staked, 0 + 7.5 + 4 paid; the best of 0, 2.5 and 4 is the last row's.
// A paid-back stake (4 for 4) is no win; a bet the slip never took still counts.
INSTANTIATE_TEST_SUITE_P(
    Table, RaceSettleRows,
    ::testing::Values(
        SumRow{"none", {}, "0", "0", "0", false},
        SumRow{"three",
               {Row(1, "2", "0", "0", false), Row(2, "3", "7.5", "2.5", true), Row(3, "1", "4", "4", true)},
               "6",
               "11.5",
               "4",
               true},
        SumRow{"paid_back", {Row(1, "4", "4", "1", true)}, "4", "4", "1", false},
        SumRow{
            "best_first", {Row(2, "1", "3", "3", true), Row(1, "5", "0", "0", false)}, "6", "3", "3", false},
        SumRow{"unknown_bet", {Row(9, "5", "0", "0", false)}, "5", "0", "0", false}),
    TestNames::From(&SumRow::Why));

// Bet 3 is on the slip but in none of the rows, so it must get neither class and stay open.
TEST(RaceSettleRowsSlip, SettlesEachKnownRowByItsOwnWonFlag)
{
    SlipWorld world;
    // Bet 1 paid more than staked but its game says lost: the slip follows the flag.
    (void)SettleRows(world.Slip, {Row(1, "1", "2", "2", false), Row(2, "1", "0", "0", true)});
    EXPECT_TRUE(world.Slip.RowOf(1)->HasClass("is-lost"));
    EXPECT_TRUE(world.Slip.RowOf(2)->HasClass("is-won"));
    EXPECT_FALSE(world.Slip.RowOf(3)->HasClass("is-won"));
    EXPECT_FALSE(world.Slip.RowOf(3)->HasClass("is-lost"));
}

// An active demo view that stores the wins it is told about. The other overrides do the least that
// the interface asks for.
class RecordingDemo : public Client::Framework::IDemoView
{
public:
    [[nodiscard]] bool IsActive() const override { return true; }
    bool BindCredits(Element*, std::function<void(const std::optional<Decimal>&)>) override { return false; }
    void Refresh() override {}
    void NoteWin(const Decimal& multiplier, const Decimal& payout) override
    {
        Wins.push_back({multiplier, payout});
    }
    void NoteOutOfCredits() override {}
    [[nodiscard]] std::string ActionLabel(std::string_view label) const override
    {
        return std::string(label);
    }
    [[nodiscard]] Platform::Task<std::optional<std::string>> TopUpAsync() override
    {
        // Hands back a finished task, so nothing has to be awaited.
        return Platform::Task<std::optional<std::string>>::FromResult(std::nullopt);
    }
    [[nodiscard]] std::optional<std::string> RefusalReason(std::string_view) const override
    {
        return std::nullopt;
    }
    // Multiplier first, then payout, in the order of the calls.
    std::vector<std::pair<Decimal, Decimal>> Wins;
};

struct BannerWorld
{
    Games::Testing::PaintWorld World{""};
    std::shared_ptr<Element> Root = std::make_shared<Element>();
    std::shared_ptr<Label> Word = std::make_shared<Label>();
    std::shared_ptr<Label> Amount = std::make_shared<Label>();

    // The banner's elements get their names and go into the world here, so a ResultBanner made
    // afterwards on the panel's root has them to work with.
    BannerWorld()
    {
        Root->SetName("result");
        Word->SetName("result-label");
        Amount->SetName("result-amount");
        Root->Add(Word);
        Root->Add(Amount);
        World.Add(Root);
    }
};

struct ShowRowCase
{
    const char* Why;
    const char* Staked;
    const char* Paid;
    const char* Best;
    const char* Word;
    std::size_t Sounds; // RaceWinSound: one below High, two from High (5) on
    // Compared just as none or some, so a win may pulse more than once; the sounds are counted
    // exactly.
    std::size_t Pulses;
    std::size_t DemoWins;
};

class RaceShowResult : public ::testing::TestWithParam<ShowRowCase>
{
};

TEST_P(RaceShowResult, WinsCelebrateAndLossesShowTheStake)
{
    const ShowRowCase& row = GetParam();
    BannerWorld world;
    RoundCards::ResultBanner banner(&world.World.panel.Root(), "rc");
    Games::Testing::RecordingFeedback feel;
    RecordingDemo demo;
    const RaceSettledSum sum{Money(D(row.Staked)), Money(D(row.Paid)), D(row.Best)};
    // Banner, feedback and demo view are all the test's own, so what the call does can be read
    // back from them below.
    ShowRaceResult(sum, {banner, nullptr, feel, &demo});

    EXPECT_EQ(world.Word->Text(), row.Word);
    const bool won = std::string(row.Word) == "WON";
    EXPECT_EQ(banner.LastKind(),
              won ? RoundCards::ResultBanner::Kind::Won : RoundCards::ResultBanner::Kind::Lost);
    // A win shows what was paid and a loss what was staked. The figure is searched for within the
    // text, which leaves room for a currency sign or further decimals around it.
    EXPECT_NE(world.Amount->Text().find(won ? row.Paid : row.Staked), std::string::npos)
        << world.Amount->Text();
    std::size_t sounds = 0;
    std::size_t pulses = 0;
    for (const auto& cue : feel.Cues) {
        sounds += cue.What == Games::Testing::RecordingFeedback::Kind::Sound ? 1 : 0;
        pulses += cue.What == Games::Testing::RecordingFeedback::Kind::Pulse ? 1 : 0;
    }
    EXPECT_EQ(sounds, row.Sounds);
    EXPECT_EQ(pulses > 0, row.Pulses > 0);
    // Stops on a wrong count, because front() on an empty list is undefined.
    ASSERT_EQ(demo.Wins.size(), row.DemoWins);
    if (row.DemoWins > 0) {
        EXPECT_EQ(demo.Wins.front().first, D(row.Best));
        EXPECT_EQ(demo.Wins.front().second, D(row.Paid));
    }
}

// 3 paid on 2 staked is 1.5 times, below the high mark of 5, so one sound; 6 times is past it and
// gets two. A stake paid back counts as lost: no sound, no pulse and no word to the demo view.
INSTANTIATE_TEST_SUITE_P(Table, RaceShowResult,
                         ::testing::Values(ShowRowCase{"low_win", "2", "3", "1.5", "WON", 1, 1, 1},
                                           ShowRowCase{"high_win", "1", "6", "6", "WON", 2, 1, 1},
                                           ShowRowCase{"paid_back", "4", "4", "1", "LOST", 0, 0, 0},
                                           ShowRowCase{"lost", "7", "0", "0", "LOST", 0, 0, 0}),
                         TestNames::From(&ShowRowCase::Why));

} // namespace
} // namespace Casino::Games::Racing
