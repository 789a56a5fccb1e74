// The verdict stamp and the rails: WON, EVEN and BACK with their registers and a stale hide, the
// history's cap and ghosts, the wins rail, and the seed line.
#include "PlinkoTestWorld.h"
#include "TestNames.h"

#include <gtest/gtest.h>

namespace Casino::Games::Plinko {
namespace {

using Client::Feel::GameSound;
using Platform::Decimal;
using Testing::Answer;
using Testing::PlinkoWorld;

// Three non-zero bits out of eight, so the ball ends in bucket 3. The tests vary the multiplier
// and keep this path, which makes the payout the one thing that differs between verdicts.
const std::vector<int32_t> kThreeRight{1, 0, 1, 0, 0, 1, 0, 0};

class PlinkoRails : public PlinkoWorld
{
protected:
    // Queries the host anew on each call and keeps no pointer, so a stamp element that was
    // replaced between two drops is not read after it is gone. Null means that no stamp is in the
    // host.
    [[nodiscard]] Platform::Ui::Element* Stamp() const
    {
        return Find("stamp-host")->Q<Platform::Ui::Element>({}, "plinko-screen__stamp");
    }
    // Needs a stamp to be present. A missing label gives a marker text, so the comparison fails
    // with a readable message where a null pointer would end the run.
    [[nodiscard]] std::string StampText(std::string_view cls) const
    {
        auto* label = Stamp()->Q<Platform::Ui::Label>({}, cls);
        return label != nullptr ? label->Text() : "<none>";
    }
};

TEST_F(PlinkoRails, EvenMoneyIsAWinForTheStatusAndEvenOnTheStamp)
{
    Open();
    Press("slip-action");
    client->AnswerBet(Answer(8, PlinkoRisk::Low, kThreeRight, "1"));
    // Nine FastMs, eight of them one for each row, and 16 ms more. By then the drop is expected to
    // have landed and shown its verdict.
    Run(FastMs() + FastMs() * 8 + 16);
    EXPECT_TRUE(Has("status", "plinko-screen__status--win"));
    EXPECT_EQ(Sounds(GameSound::CashOutDing), 1U);
    EXPECT_EQ(Sounds(GameSound::CoinShimmer), 1U);
    ASSERT_NE(Stamp(), nullptr);
    EXPECT_EQ(StampText("stamp__word"), "EVEN");
    EXPECT_EQ(StampText("stamp__value"), "1.00\u00D7");
    // The status and the stamp draw the line at different places: a multiplier of exactly 1 counts
    // as a win for the status and its sounds, but the stamp has the loss look. Changing one test
    // of the multiplier must not move the other.
    EXPECT_TRUE(Stamp()->HasClass("stamp--loss"));
}

TEST_F(PlinkoRails, APartialReturnStampsBackAndAWinStampsWon)
{
    Open();
    Play(Answer(8, PlinkoRisk::Low, kThreeRight, "0.5"));
    EXPECT_EQ(StampText("stamp__word"), "BACK");
    EXPECT_EQ(StampText("stamp__value"), "0.50\u00D7");
    EXPECT_TRUE(Stamp()->HasClass("stamp--loss"));
    // Half the stake back rings no cash-out sound. This is checked before the winning drop below,
    // so that a sound from that drop cannot enter the count.
    EXPECT_EQ(Sounds(GameSound::CashOutDing), 0U);
    Play(Answer(8, PlinkoRisk::Low, kThreeRight, "26"));
    EXPECT_EQ(StampText("stamp__word"), "WON");
    EXPECT_TRUE(Stamp()->HasClass("stamp--win"));
    EXPECT_TRUE(Stamp()->HasClass("is-tier-max"));
    EXPECT_FALSE(Stamp()->HasClass("is-tier-low"));
}

TEST_F(PlinkoRails, AStampHidesAfterItsHoldUnlessANewerOneLanded)
{
    Open();
    Press("slip-action");
    client->AnswerBet(Answer(8, PlinkoRisk::Low, kThreeRight, "0.5"));
    Run(FastMs() + FastMs() * 8 + 16);
    ASSERT_TRUE(Stamp()->HasClass("is-landed"));
    // A second drop lands before the first stamp's hold ends: the first hide must not take it.
    Press("slip-action");
    client->AnswerBet(Answer(8, PlinkoRisk::Low, kThreeRight, "0.5"));
    Run(FastMs() + FastMs() * 8 + 16);
    const int64_t hold = RevealMs();
    // Ten FastMs are taken off, so this wait stays inside the second stamp's hold. A stamp that is
    // gone at this point was hidden by something other than its own timer.
    Run(hold - (FastMs() * 10) + 16);
    EXPECT_TRUE(Stamp()->HasClass("is-landed")) << "the first stamp's hide was stale";
    // Longer than a full hold by itself, so the second stamp's own hide is due. Without this step
    // a screen that ignored hides altogether would pass.
    Run(hold + 64);
    EXPECT_FALSE(Stamp()->HasClass("is-landed"));
}

TEST_F(PlinkoRails, TheHistoryKeepsTwelveNewestFirstAndGhostsOfThisBoard)
{
    Open();
    ASSERT_TRUE(client->PendingHistory);
    std::vector<PlinkoPastDrop> past;
    for (int i = 0; i < 14; ++i) {
        PlinkoPastDrop drop;
        // Boards alternate and multipliers run from 1 to 14. The cap keeps i = 0 to 11, that is 1x
        // to 12x, and the even ones among them, 0, 2, 4, 6, 8 and 10, are the six ghosts of the
        // 8-row board.
        drop.Rows = i % 2 == 0 ? 8 : 12;
        drop.Bits = std::vector<int32_t>(static_cast<std::size_t>(drop.Rows), 0);
        drop.Multiplier = std::to_string(i + 1);
        past.push_back(drop);
    }
    const std::size_t tablesBefore = client->Tables.size();
    // The exchange empties the slot before the callback runs. A new request made from inside the
    // callback is then kept, where clearing the slot afterwards would wipe it out.
    std::exchange(client->PendingHistory, nullptr)(past);
    Frame();
    EXPECT_EQ(screen->Past().size(), 12U);
    EXPECT_EQ(HistoryLabels().front(), "1x");
    EXPECT_EQ(HistoryLabels().back(), "12x");
    EXPECT_FALSE(Has("trends", "is-empty"));
    EXPECT_EQ(Field().Ghosts().size(), 6U) << "six of the eight-row drops";
    EXPECT_EQ(client->Tables.size(), tablesBefore + 1) << "the paytable is asked again";
    Play(Answer(8, PlinkoRisk::Low, kThreeRight, "0.5"));
    EXPECT_EQ(screen->Past().size(), 12U) << "the thirteenth pushes the oldest out";
    EXPECT_EQ(HistoryLabels().front(), "0.5x");
    // The new drop takes the front place and 1x to 11x follow, so 12x is the one that falls off.
    EXPECT_EQ(HistoryLabels().back(), "11x");
}

TEST_F(PlinkoRails, AnEmptyHistoryMarksTheTrends)
{
    Open();
    std::exchange(client->PendingHistory, nullptr)({});
    Frame();
    EXPECT_TRUE(Has("trends", "is-empty"));
}

TEST_F(PlinkoRails, TheWinsRailShowsEightPaidWinsAndIsAskedAgainAfterAReveal)
{
    Open();
    ASSERT_TRUE(client->PendingWins);
    std::vector<PlinkoSocialWin> wins;
    // An empty payout placed first, so that a rail which cut to eight before filtering would show
    // seven items. With the filter first, P0 to P7 remain.
    wins.push_back({"Nobody", "", "5", "INR"});
    for (int i = 0; i < 10; ++i)
        wins.push_back({"P" + std::to_string(i), "100.0000", i == 0 ? "12.5" : "", "INR"});
    std::exchange(client->PendingWins, nullptr)(wins);
    Frame();
    auto* rail = Find("social-rail");
    const auto items = rail->Query<Platform::Ui::Element>({}, "plinko-screen__social-item");
    ASSERT_EQ(items.size(), 8U) << "the empty payout is skipped and does not count";
    auto* name = items[0]->Q<Platform::Ui::Label>({}, "plinko-screen__social-name");
    ASSERT_NE(name, nullptr);
    EXPECT_EQ(name->Text(), "P0");
    auto* mult = items[0]->Q<Platform::Ui::Label>({}, "plinko-screen__social-mult");
    ASSERT_NE(mult, nullptr);
    EXPECT_EQ(mult->Text(), "12.50x");
    // A win without a multiplier gets no label at all, not an empty one. The payout alone is
    // enough to be listed.
    EXPECT_EQ(items[1]->Q<Platform::Ui::Label>({}, "plinko-screen__social-mult"), nullptr);
    EXPECT_FALSE(Has("social", "is-empty"));
    const int asked = client->WinsAsked;
    Play(Answer(8, PlinkoRisk::Low, kThreeRight, "0.5"));
    // The first answer emptied the slot, so the callback called next belongs to the request made
    // after this reveal.
    EXPECT_EQ(client->WinsAsked, asked + 1);
    std::exchange(client->PendingWins, nullptr)({});
    Frame();
    EXPECT_TRUE(Has("social", "is-empty"));
}

// Shown is the full text of the line. An empty one also means that the element must carry
// is-empty, so a single field drives both checks.
struct SeedRow
{
    const char* Why;
    bool Published;
    const char* Hash;
    const char* Shown;
};

// Uses WithParamInterface because PlinkoWorld is already a test fixture; TestWithParam would bring
// in a second testing::Test base.
class PlinkoSeedLine : public PlinkoWorld, public ::testing::WithParamInterface<SeedRow>
{
};

TEST_P(PlinkoSeedLine, ShowsTheHashPrefix)
{
    Open();
    ASSERT_TRUE(client->PendingFairness);
    PlinkoFairness fairness;
    fairness.Published = GetParam().Published;
    fairness.ServerSeedHash = GetParam().Hash;
    std::exchange(client->PendingFairness, nullptr)(fairness);
    Frame();
    EXPECT_EQ(Text("fairness"), GetParam().Shown);
    EXPECT_EQ(Has("fairness", "is-empty"), std::string(GetParam().Shown).empty());
}

// The prefix is at most eight characters: 16 are cut to 01234567, and three are shown whole. An
// unpublished seed leaves the line blank even when a hash came with it.
INSTANTIATE_TEST_SUITE_P(Cases, PlinkoSeedLine,
                         ::testing::Values(SeedRow{"long", true, "0123456789abcdef", "SEED 01234567"},
                                           SeedRow{"short", true, "abc", "SEED abc"},
                                           SeedRow{"unpublished", false, "0123456789", ""}),
                         TestNames::From(&SeedRow::Why));

} // namespace
} // namespace Casino::Games::Plinko
