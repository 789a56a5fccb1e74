/*
 * Tests how a finished round's bets are summed and shown. SportSettlement::Of adds stakes and
 * payouts and keeps the best multiplier. Present then passes keyed rows to the cells, shows the
 * won or lost banner and, on a win, plays the sounds and pulses and notes the demo win. A
 * recording feedback and a noting demo stand behind the screen so the effects can be compared with
 * tables. The remaining tests cover decimal texts from the server, the optional celebration ladder
 * and reading keys out of selection texts.
 */
#include "GameKit/VirtualSports/SportSettlement.h"

#include "Feel/Motion/CelebrationLadder.h"
#include "Feel/Motion/MotionTokens.h"
#include "Feel/Sound/GameSound.h"
#include "GameKit/Framework/GameContext.h"
#include "GameKit/RoundCards/ResultBanner.h"
#include "Games/support/RecordingFeedback.h"
#include "Platform/Async/Task.h"
#include "Platform/Ui/Controls/Label.h"
#include "Platform/Ui/Documents/Panel.h"
#include "Platform/Ui/Tree/Element.h"
#include "TestNames.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace Casino::Games::VirtualSports {
namespace {

using Client::Feel::GameSound;
using Games::Testing::RecordingFeedback;
using Platform::Decimal;
using Platform::Ui::Element;
using Platform::Ui::Label;
using Kind = RoundCards::ResultBanner::Kind;

// Parses from text so that expected amounts are exact decimals and never pass through a binary
// float.
Decimal D(const char* text)
{
    return Decimal::Parse(text);
}

// Builds a row in the order key, stake, payout, multiplier. A nullopt key stands for a bet that no
// cell on the screen can be matched to.
SportSettledRow Row(std::optional<std::string> key, const char* stake, const char* payout,
                    const char* multiplier)
{
    return {std::move(key), D(stake), D(payout), D(multiplier)};
}

// The demo view's notes of a win, in order.
class NotingDemo final : public Client::Framework::IDemoView
{
public:
    [[nodiscard]] bool IsActive() const override { return true; }
    bool BindCredits(Element*, std::function<void(const std::optional<Decimal>&)>) override { return false; }
    void Refresh() override {}
    void NoteWin(const Decimal& multiplier, const Decimal& payout) override
    {
        // Keeps both values in call order, so a test can check the amounts as well as how often a
        // win was noted.
        Wins.emplace_back(multiplier, payout);
    }
    void NoteOutOfCredits() override {}
    [[nodiscard]] std::string ActionLabel(std::string_view label) const override
    {
        return std::string(label);
    }
    [[nodiscard]] Platform::Task<std::optional<std::string>> TopUpAsync() override
    {
        return Platform::Task<std::optional<std::string>>::FromResult(std::nullopt);
    }
    [[nodiscard]] std::optional<std::string> RefusalReason(std::string_view) const override
    {
        return std::nullopt;
    }

    std::vector<std::pair<Decimal, Decimal>> Wins;
};

// A screen's result banner on a panel, with its word and amount labels, the feedback it plays
// through and the keys its cells were asked to settle.
struct BannerWorld
{
    // Declared before Banner, and so destroyed after it, which keeps the tree alive for as long as
    // the banner that was built on it.
    Platform::Ui::Panel Panel;
    std::shared_ptr<Element> Root = std::make_shared<Element>();
    std::shared_ptr<Label> Word = std::make_shared<Label>();
    std::shared_ptr<Label> Amount = std::make_shared<Label>();
    std::unique_ptr<RoundCards::ResultBanner> Banner;
    RecordingFeedback Feel;
    NotingDemo Demo;
    std::vector<std::string> Settled;

    BannerWorld()
    {
        Panel.SetSize({390, 844});
        // The banner receives only the panel's root and the "vf" prefix, so the result element and
        // its labels must be named and in the tree before it is constructed.
        Root->SetName("result");
        Word->SetName("result-label");
        Amount->SetName("result-amount");
        Root->Add(Word);
        Root->Add(Amount);
        Panel.Root().Add(Root);
        Banner = std::make_unique<RoundCards::ResultBanner>(&Panel.Root(), "vf", Client::Feel::AmountTexts{},
                                                            Kind::Lost);
    }

    // Runs Present with this world's banner, feedback and demo. The ladder is null by default,
    // which must not silence the screen's own win sounds and pulses. The return value tells
    // whether there was anything to show.
    bool Present(const std::vector<SportSettledRow>& rows, Client::Feel::CelebrationLadder* ladder = nullptr)
    {
        return SportSettlement::Present(rows,
                                        [this](const SportSettledRow& row) { Settled.push_back(*row.Key); },
                                        {*Banner, ladder, Feel, &Demo});
    }

    // Copies the cues of one kind in the order they were played, so sounds and pulses can be
    // checked separately.
    [[nodiscard]] std::vector<RecordingFeedback::Cue> Of(RecordingFeedback::Kind kind) const
    {
        std::vector<RecordingFeedback::Cue> cues;
        for (const auto& cue : Feel.Cues)
            if (cue.What == kind) cues.push_back(cue);
        return cues;
    }
};

// ---- the sums --------------------------------------------------------------------------------

struct SumRow
{
    const char* Why;
    std::vector<SportSettledRow> Rows;
    const char* Staked;
    const char* Paid;
    const char* Best;
    // True only when the total paid is more than the total staked; equal amounts are not a win.
    bool Win;
};

class SportSettlementSum : public ::testing::TestWithParam<SumRow>
{
};

TEST_P(SportSettlementSum, AddsStakesAndPayoutsAndKeepsTheBestMultiplierFromZero)
{
    const SumRow& row = GetParam();
    const SportSettledSum sum = SportSettlement::Of(row.Rows);
    EXPECT_EQ(sum.Staked, D(row.Staked));
    EXPECT_EQ(sum.Paid, D(row.Paid));
    EXPECT_EQ(sum.Best, D(row.Best));
    EXPECT_EQ(sum.IsWin(), row.Win);
}

// In the first row the stakes add up to 50 + 30 = 80 and 90 is paid, so the round wins. In the
// unkeyed row 7.5 + 2.5 = 10 is staked and 9 paid: the best multiplier is 3.6, yet the round is
// lost, because the totals decide. The multiplier of -1 gives a best of 0, since the search starts
// from zero.
INSTANTIATE_TEST_SUITE_P(
    Table, SportSettlementSum,
    ::testing::Values(SumRow{"cricket_win",
                             {Row("total_over_185", "50", "0", "0"), Row("six_yes", "30", "90", "3")},
                             "80",
                             "90",
                             "3",
                             true},
                      SumRow{"paid_back_exactly", {Row("a", "40", "40", "1")}, "40", "40", "1", false},
                      SumRow{"football_win",
                             {Row("draw", "10", "0", "0"), Row("result_home", "10", "25", "2.5")},
                             "20",
                             "25",
                             "2.5",
                             true},
                      SumRow{"a_refund_alone", {Row("btts_yes", "10", "10", "1")}, "10", "10", "1", false},
                      SumRow{"best_never_below_zero", {Row("a", "5", "0", "-1")}, "5", "0", "0", false},
                      SumRow{"an_unkeyed_bet_still_counts",
                             {Row(std::nullopt, "7.5", "0", "0"), Row("a", "2.5", "9", "3.6")},
                             "10",
                             "9",
                             "3.6",
                             false},
                      SumRow{"none", {}, "0", "0", "0", false}),
    TestNames::From(&SumRow::Why));

TEST(SportSettledRowTexts, ReadsTheServersDecimalTextsAndUnreadableOnesAsZero)
{
    const SportSettledRow read = SportSettledRow::FromTexts("score_2_1", "12.5000", "118.7500", "9.5");
    EXPECT_EQ(read.Key, "score_2_1");
    // The text has four decimals and the expected value one, so trailing zeros must not affect
    // equality.
    EXPECT_EQ(read.Stake, D("12.5"));
    EXPECT_EQ(read.Payout, D("118.75"));
    EXPECT_EQ(read.Multiplier, D("9.5"));

    // Covers three kinds of unreadable input: an empty stake, a missing payout and a multiplier
    // that is a word. Each must become zero rather than throw, so one bad field does not stop a
    // settlement from being shown.
    const SportSettledRow bad = SportSettledRow::FromTexts(std::nullopt, "", std::nullopt, "lots");
    EXPECT_FALSE(bad.Key.has_value());
    EXPECT_EQ(bad.Stake, Decimal::Zero);
    EXPECT_EQ(bad.Payout, Decimal::Zero);
    EXPECT_EQ(bad.Multiplier, Decimal::Zero);
}

// ---- what is shown ---------------------------------------------------------------------------

struct ShowRow
{
    const char* Why;
    std::vector<SportSettledRow> Rows;
    std::vector<std::string> Keyed; // the rows' keys that reach the cells, in list order
    Kind Banner;
    const char* Word;
    const char* Figure; // the banner's amount: paid on a win, staked otherwise
    // The tier's win sounds (the second play over the ladder's own) and the demo's note.
    std::vector<std::pair<GameSound, float>> Sounds;
    int Pulses; // pulses of the win vibration
    std::vector<std::pair<const char*, const char*>> DemoWins;
};

class SportSettlementShow : public ::testing::TestWithParam<ShowRow>
{
};

// Presents a round without a ladder and compares each visible or audible effect with the row:
// cells settled, banner kind and classes, word, amount, sounds, pulses and demo note.
TEST_P(SportSettlementShow, MarksTheKeyedBetsThenShowsTheBannerAndPlaysTheWin)
{
    const ShowRow& row = GetParam();
    BannerWorld world;
    EXPECT_TRUE(world.Present(row.Rows));

    // Compares the whole list, so the order of the bets counts and an unkeyed bet must leave no
    // gap or empty key.
    EXPECT_EQ(world.Settled, row.Keyed);
    EXPECT_EQ(world.Banner->LastKind(), row.Banner);
    EXPECT_TRUE(world.Root->HasClass("is-shown"));
    EXPECT_TRUE(world.Root->HasClass(row.Banner == Kind::Won ? "vf__result--won" : "vf__result--lost"));
    EXPECT_EQ(world.Word->Text(), row.Word);
    // A loss is written with the real minus sign, U+2212, and not with the ASCII hyphen.
    const std::string sign = row.Banner == Kind::Won ? "+" : "\u2212";
    // With a start position of 0, rfind can match only at the beginning, so this checks that the
    // text starts with the sign.
    EXPECT_EQ(world.Amount->Text().rfind(sign, 0), 0U) << world.Amount->Text();
    // Looks for the figure anywhere in the text, which leaves the formatting around it open.
    EXPECT_NE(world.Amount->Text().find(row.Figure), std::string::npos) << world.Amount->Text();

    std::vector<std::pair<GameSound, float>> sounds;
    for (const auto& cue : world.Of(RecordingFeedback::Kind::Sound))
        sounds.emplace_back(cue.Sound, cue.Volume);
    // Must hold before the loop, which uses one index for both lists.
    ASSERT_EQ(sounds.size(), row.Sounds.size());
    for (std::size_t i = 0; i < sounds.size(); ++i) {
        EXPECT_EQ(sounds[i].first, row.Sounds[i].first) << i;
        EXPECT_FLOAT_EQ(sounds[i].second, row.Sounds[i].second) << i;
    }
    // Adds up the pulses inside the cues instead of counting cues, so a single cue of two pulses
    // meets an expected 2.
    int pulses = 0;
    for (const auto& cue : world.Of(RecordingFeedback::Kind::Pulse))
        pulses += cue.Pulses;
    EXPECT_EQ(pulses, row.Pulses);
    // A lost round expects an empty list, so this also shows that the demo is told of nothing when
    // the round is not a win.
    ASSERT_EQ(world.Demo.Wins.size(), row.DemoWins.size());
    for (std::size_t i = 0; i < row.DemoWins.size(); ++i) {
        EXPECT_EQ(world.Demo.Wins[i].first, D(row.DemoWins[i].first)) << "best multiplier";
        EXPECT_EQ(world.Demo.Wins[i].second, D(row.DemoWins[i].second)) << "paid";
    }
}

// The tier comes from the best multiplier, not from paid over staked: 90 back on 80 is 1.125
// (Low), but the best bet paid 3 (Mid: the chime at 0.7 and the shimmer at 0.4, one medium pulse).
// 6 is High: the chime at 0.9 and the coin shower at 0.65, two heavy pulses.
INSTANTIATE_TEST_SUITE_P(
    Table, SportSettlementShow,
    ::testing::Values(ShowRow{"cricket_win_at_the_best_bets_tier",
                              {Row("total_over_185", "50", "0", "0"), Row("six_yes", "30", "90", "3")},
                              {"total_over_185", "six_yes"},
                              Kind::Won,
                              "WON",
                              "90.00",
                              {{GameSound::WinChime, 0.7f}, {GameSound::CoinShimmer, 0.4f}},
                              1,
                              {{"3", "90"}}},
                      ShowRow{"paid_back_exactly_is_lost",
                              {Row("a", "40", "40", "1")},
                              {"a"},
                              Kind::Lost,
                              "LOST",
                              "40.00",
                              {},
                              0,
                              {}},
                      ShowRow{"a_refund_alone_is_lost",
                              {Row("btts_yes", "10", "10", "1")},
                              {"btts_yes"},
                              Kind::Lost,
                              "LOST",
                              "10.00",
                              {},
                              0,
                              {}},
                      ShowRow{"every_bet_lost",
                              {Row("x", "20", "0", "0"), Row("y", "5", "0", "0")},
                              {"x", "y"},
                              Kind::Lost,
                              "LOST",
                              "25.00",
                              {},
                              0,
                              {}},
                      ShowRow{"an_unkeyed_win_counts_but_marks_no_cell",
                              {Row(std::nullopt, "10", "60", "6"), Row("margin_1_3", "5", "0", "0")},
                              {"margin_1_3"},
                              Kind::Won,
                              "WON",
                              "60.00",
                              {{GameSound::WinChime, 0.9f}, {GameSound::CoinShower, 0.65f}},
                              2,
                              {{"6", "60"}}}),
    TestNames::From(&ShowRow::Why));

// With no bets, Present returns false and has no side effects. This is not the same as a lost
// round, which returns true and shows the banner.
TEST(SportSettlementNone, NoBetsShowNothingAtAll)
{
    BannerWorld world;
    EXPECT_FALSE(world.Present({}));
    EXPECT_FALSE(world.Root->HasClass("is-shown"));
    EXPECT_EQ(world.Word->Text(), "");
    EXPECT_TRUE(world.Feel.Cues.empty());
    EXPECT_TRUE(world.Settled.empty());
    EXPECT_TRUE(world.Demo.Wins.empty());
}

TEST(SportSettlementLadder, AWinFiresTheLadderOnTheBannerAndPlaysTheTierOnceMoreOverIt)
{
    BannerWorld world;
    auto motion = std::make_shared<const Client::Feel::MotionTokens>(&world.Panel.Root());
    Client::Feel::CelebrationLadder ladder(nullptr, nullptr, motion, 7);
    // A recorder separate from the world's own, so the ladder's sounds can be told apart from
    // those the screen plays.
    auto played = std::make_shared<RecordingFeedback>();
    // Has to be set before Present, since the ladder fires during that call.
    ladder.PlayThrough(played);
    // 30 paid on a stake of 10 is a win, and the multiplier of 3 selects the Mid tier checked
    // below.
    ASSERT_TRUE(world.Present({Row("winner_a", "10", "30", "3")}, &ladder));

    EXPECT_TRUE(world.Root->HasClass("is-celebrating")) << "the banner is the ladder's readout";
    EXPECT_TRUE(world.Root->HasClass("mult--mid"));
    // The ladder played the Mid tier through its own feedback, and the screen's once more.
    std::size_t ladderSounds = 0;
    // Counts sounds only, because the ladder may send other kinds of cue through the same
    // recorder.
    for (const auto& cue : played->Cues)
        ladderSounds += cue.What == RecordingFeedback::Kind::Sound ? 1 : 0;
    EXPECT_EQ(ladderSounds, 2U);
    // Mid has two sounds, the chime and the shimmer. Two in each recorder means the tier was
    // played twice in all, once by the ladder and once by the screen.
    EXPECT_EQ(world.Of(RecordingFeedback::Kind::Sound).size(), 2U);
}

// ---- keys of settled selection texts ------------------------------------------------------------

TEST(SportSettlementKeyOfText, ParsesTheSelectionAndAsksTheSportsReader)
{
    const SportSettlement::KeyReader reader =
        [](const Net::JsonValue& selection) -> std::optional<std::string> {
        const std::string type = selection["type"].AsString("");
        if (type == "explode") throw std::runtime_error("a reader that fails");
        if (type.empty()) return std::nullopt;
        return type + "_" + selection["pick"].AsString("");
    };
    struct Case
    {
        const char* Why;
        const char* Text;
        std::optional<std::string> Key;
    };
    // The first case joins type and pick into "result_home". The others must all end as nullopt,
    // including the reader that throws: its exception must not escape, so a selection that can't
    // be read simply has no key.
    const Case cases[] = {
        {"a selection the reader knows", R"({"type":"result","pick":"home"})", "result_home"},
        {"the reader's own none", R"({"pick":"home"})", std::nullopt},
        {"an empty text", "", std::nullopt},
        {"a text that is not JSON", "{type:", std::nullopt},
        {"a reader that throws", R"({"type":"explode"})", std::nullopt},
    };
    for (const Case& c : cases)
        EXPECT_EQ(SportSettlement::KeyOfText(c.Text, reader), c.Key) << c.Why;
    // The text itself is valid JSON, so the nullopt here comes from the missing reader and not
    // from a failed parse.
    EXPECT_EQ(SportSettlement::KeyOfText(R"({"type":"result"})", nullptr), std::nullopt) << "no reader";
}

} // namespace
} // namespace Casino::Games::VirtualSports
