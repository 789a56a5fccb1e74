// The struck-number table's strikes and draws on the manual clock over a hand-driven client: the
// strip, the struck cells and wheel segments, the storm beat, the drawn word, a reveal before and
// after the charge beat, and one round's draw repeated by the settlements landing once.
#include "Games/RouletteVolt/VoltTableWorld.h"

#include "GameArt/Wheels/WheelMarkArt.h"
#include "GameKit/Roulette/RouletteLayout.h"
#include "Games/support/RecordingFeedback.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace Casino::Games::RouletteVolt::Testing {
namespace {

using Client::Feel::GameSound;
using Games::Testing::RecordingFeedback;
using Roulette::RouletteLayout;

// Every test starts on a mounted table with no round open. Messages go in through w, and results
// are read from the strip, the cells, the wheel and the cues in feel. The recorder is put into the
// context before Mount.
class VoltStrikes : public ::testing::Test
{
protected:
    void SetUp() override
    {
        w.Context.Feedback = feel;
        w.Mount();
    }
    // Storm thumps heard so far.
    int Thumps() const
    {
        return static_cast<int>(std::count_if(feel->Cues.begin(), feel->Cues.end(), [](const auto& cue) {
            return cue.What == RecordingFeedback::Kind::Sound && cue.Sound == GameSound::BustThump &&
                   cue.Volume == RouletteVoltScreen::StormVolume;
        }));
    }
    // Turns each chip into text such as "17 ×2 black". Child 0 is the strip's own label, so the
    // chips start at index 1. Every colour class found is appended, so a chip with no colour or
    // with two would fail the comparison as well as one with the wrong colour.
    std::vector<std::string> StripTexts()
    {
        std::vector<std::string> texts;
        Platform::Ui::Element* storm = w.Storm();
        for (std::size_t i = 1; i < storm->ChildCount(); ++i) {
            Platform::Ui::Element* chip = storm->ChildAt(i);
            std::string text = chip->Q<Platform::Ui::Label>({}, "rlv__storm-number")->Text() + " " +
                               chip->Q<Platform::Ui::Label>({}, "rlv__storm-level")->Text();
            for (const char* word : {"red", "black", "zero"})
                if (chip->HasClass(std::string("rlv__storm-chip--") + word)) text += std::string(" ") + word;
            texts.push_back(text);
        }
        return texts;
    }

    std::shared_ptr<RecordingFeedback> feel = std::make_shared<RecordingFeedback>();
    VoltWorld w;
};

TEST_F(VoltStrikes, AnnouncedStrikesShowOnTheStripTheCellsAndTheWheelUntilTheNextRound)
{
    w.Open(1);
    w.Lock(1);
    // One black pocket, the zero and one red pocket, so each colour class of the strip is covered.
    w.Announce({{17, 2}, {0, 5}, {32, 3}});

    EXPECT_EQ(w.Text("storm-label"), "STRUCK");
    EXPECT_TRUE(w.Has("storm", "is-shown"));
    EXPECT_EQ(StripTexts(),
              (std::vector<std::string>{"17 \u00d72 black", "0 \u00d75 zero", "32 \u00d73 red"}));
    EXPECT_EQ(w.Storm()->ChildAt(0)->Name(), "storm-label") << "the layout's first child stays";
    // The wheel is marked by segment position, not by pocket number, so the expected values go
    // through the layout first.
    const std::vector<int> wheel{RouletteLayout::WheelIndexOf(17), RouletteLayout::WheelIndexOf(0),
                                 RouletteLayout::WheelIndexOf(32)};
    EXPECT_EQ(w.WheelStruck(), wheel) << "in strike order";
    struct Row
    {
        int32_t Number;
        bool Struck;
        std::string Level;
    };
    // Pocket 18 is the control: it was not struck and must have no class, no level text and no
    // bolt.
    for (const Row& row :
         {Row{17, true, "\u00d72"}, Row{0, true, "\u00d75"}, Row{32, true, "\u00d73"}, Row{18, false, ""}}) {
        EXPECT_EQ(w.Cell(row.Number)->HasClass("is-struck"), row.Struck) << row.Number;
        EXPECT_EQ(w.CellLabel(row.Number, "rlv__strike-level")->Text(), row.Level) << row.Number;
        EXPECT_EQ(Wheels::WheelMarkArt::BoundMark(*w.CellLabel(row.Number, "rlv__strike-bolt")).has_value(),
                  row.Struck)
            << row.Number;
    }

    w.Draw(1, 5);
    w.Reveal(5, {{17, 2}, {0, 5}, {32, 3}});
    w.Settle();
    // Opening the next round is what clears the strikes. The strip goes back to its single label
    // child, and the cells and the wheel lose their marks.
    w.Open(2);
    EXPECT_FALSE(w.Screen->Strikes().has_value());
    EXPECT_FALSE(w.Has("storm", "is-shown"));
    EXPECT_EQ(w.Storm()->ChildCount(), 1U);
    EXPECT_EQ(w.Text("storm-label"), "");
    EXPECT_TRUE(w.WheelStruck().empty());
    for (const int32_t n : {17, 0, 32}) {
        EXPECT_FALSE(w.Cell(n)->HasClass("is-struck")) << n;
        EXPECT_EQ(w.CellLabel(n, "rlv__strike-level")->Text(), "") << n;
        EXPECT_FALSE(Wheels::WheelMarkArt::BoundMark(*w.CellLabel(n, "rlv__strike-bolt")).has_value()) << n;
    }
}

TEST_F(VoltStrikes, OnlyANewSetOfStrikesRebuildsTheStripAndOnlyAnAnnouncedOneStorms)
{
    w.Open(1);
    w.Lock(1);
    w.Announce({{11, 2}, {26, 3}});
    // A chip of the strip as built; a rebuild replaces it.
    const auto tagChips = [&] { w.Storm()->ChildAt(1)->AddClass("test-seen"); };
    tagChips();
    EXPECT_EQ(Thumps(), 1);
    EXPECT_TRUE(w.Screen->ScreenRoot()->HasClass("is-storm"));
    w.Advance(kRevealMs + 10);
    EXPECT_FALSE(w.Screen->ScreenRoot()->HasClass("is-storm")) << "the storm passes after its beat";

    struct Row
    {
        const char* Case;
        std::vector<VoltStrike> Strikes;
        bool Announced;
        bool Rebuilt;
        int Thumps;
    };
    // Each row is compared with the strip left by the row before it, so the order matters.
    // Reversing the same pair counts as a new set and rebuilds the strip, but it comes with a
    // reveal and so adds no thump. The thump counts are running totals, starting from the one
    // heard above.
    const Row rows[] = {
        {"the outcome repeats the announcement", {{11, 2}, {26, 3}}, false, false, 1},
        {"the same strikes in another order", {{26, 3}, {11, 2}}, false, true, 1},
        {"a new announcement", {{8, 2}}, true, true, 2},
        {"the same announcement again", {{8, 2}}, true, false, 2},
    };
    for (const Row& row : rows) {
        if (row.Announced)
            w.Announce(row.Strikes);
        else
            w.Reveal(-1, row.Strikes);
        EXPECT_EQ(!w.Storm()->ChildAt(1)->HasClass("test-seen"), row.Rebuilt) << row.Case;
        // The chips plus the label that stays as the first child.
        EXPECT_EQ(w.Storm()->ChildCount(), row.Strikes.size() + 1) << row.Case;
        EXPECT_EQ(Thumps(), row.Thumps) << row.Case;
        // A rebuilt strip has a fresh first chip, which needs the mark again before the next row.
        tagChips();
    }
    // Pocket 11 is not in the latest set of {8, 2}, yet its cell keeps its mark: a new set
    // replaces the strip but does not clear the earlier cells.
    EXPECT_TRUE(w.Cell(11)->HasClass("is-struck")) << "earlier marks stay until the round ends";
}

TEST_F(VoltStrikes, TheDrawnWordTellsTheStormTheSpinAndTheStruckLevel)
{
    w.Open(1);
    // The same pocket is struck twice, at 2 and then at 5, to show which one each display takes.
    // The drawn word and the history use the first, level 2; the cell is left with the last, ×5.
    w.Announce({{3, 2}, {3, 5}});
    EXPECT_EQ(w.Text("drawn-word"), "LIGHTNING") << "strikes before the lock";
    // The lock changes the word even though the strikes are still in force.
    w.Lock(1);
    EXPECT_EQ(w.Text("drawn-word"), "SPINNING");
    w.Draw(1, 3);
    w.Reveal(3, {{3, 2}, {3, 5}}, "red");
    w.Settle();
    EXPECT_EQ(w.Text("drawn-number"), "3");
    EXPECT_EQ(w.Text("drawn-word"), "RED \u00b7 STRUCK \u00d72") << "the first strike of the pocket";
    EXPECT_EQ(w.CellLabel(3, "rlv__strike-level")->Text(), "\u00d75") << "the cell shows the later one";
    ASSERT_EQ(w.Screen->History().size(), 1U);
    EXPECT_EQ(w.Screen->History()[0].Level, 2);

    // An unstruck pocket with the server's own colour word.
    w.Open(2);
    w.Lock(2);
    w.Draw(2, 4);
    w.Reveal(4, {}, "black");
    w.Settle();
    EXPECT_EQ(w.Text("drawn-word"), "BLACK");
    w.Open(3);
    w.Lock(3);
    w.Draw(3, 0);
    w.Reveal(0);
    w.Settle();
    EXPECT_EQ(w.Text("drawn-word"), "ZERO") << "no colour sent: the layout's word";
}

TEST_F(VoltStrikes, ARevealLandsOnceTheChargeBeatHasElapsed)
{
    struct Row
    {
        const char* Case;
        bool Locked;
        int64_t RevealAfterMs;
        bool LandsAtOnce;
    };
    // The second and third rows differ in why nothing holds the landing back: in one the beat has
    // run out, in the other no lock ever started it.
    const Row rows[] = {
        {"a reveal during the charge waits for its beat", true, 5, false},
        {"a reveal after the beat lands at once", true, kRevealMs + 20, true},
        {"a reveal with no charge seen lands at once", false, 0, true},
    };
    int64_t round = 1;
    for (const Row& row : rows) {
        w.Open(round);
        if (row.Locked) w.Lock(round);
        w.Advance(row.RevealAfterMs);
        // Rounds 1 to 3 give 11, 12 and 13, so a number left over from the round before can't pass
        // for the new one.
        const int32_t number = static_cast<int32_t>(10 + round);
        w.Reveal(number);
        EXPECT_EQ(w.Screen->Landing(), row.LandsAtOnce) << row.Case;
        // For the first row this completes the beat, 5 ms having already passed. For the other two
        // the landing began before this step and must still be running after it, so the landing
        // outlasts one beat.
        w.Advance(kRevealMs);
        EXPECT_TRUE(w.Screen->Landing()) << row.Case << ": landing once the beat is done";
        // The number is held back while the wheel lands and appears only after Settle.
        EXPECT_NE(w.Text("drawn-number"), std::to_string(number))
            << row.Case << ": revealed once the wheel lands";
        w.Settle();
        EXPECT_FALSE(w.Screen->Landing()) << row.Case;
        EXPECT_EQ(w.Text("drawn-number"), std::to_string(number)) << row.Case;
        ++round;
    }
    // No drawn record was sent in this test: a reveal alone is enough to land the wheel and enter
    // the history.
    EXPECT_EQ(w.Screen->History().size(), 3U);
}

TEST_F(VoltStrikes, ARoundsDrawRepeatedByItsSettlementsLandsAndCountsOnce)
{
    // The drawn record, then the reveals of the drawn event, the public and the personal
    // settlement, during the landing and after it.
    struct Row
    {
        const char* Case;
        int64_t GapMs;
    };
    const Row rows[] = {{"the repeats come while the wheel lands", 5},
                        {"the repeats come after it landed", 300}};
    int64_t round = 1;
    for (const Row& row : rows) {
        // Both rows share one table, so the history and the cues carry over and each round is
        // measured against its own starting point.
        const std::size_t before = w.Screen->History().size();
        const auto ticks = [&] {
            return std::count_if(feel->Cues.begin(), feel->Cues.end(), [](const auto& cue) {
                // The volume singles out the landing tick from other uses of the same sound.
                return cue.Sound == GameSound::BetTick && cue.Volume == RouletteVoltScreen::LandingVolume;
            });
        };
        const auto ticksBefore = ticks();
        w.Open(round);
        w.Lock(round);
        w.Announce({{14, 3}});
        w.Advance(kRevealMs + 5);
        w.Draw(round, 14);
        w.Reveal(14, {{14, 3}}, "red");
        // With the drawn record and the first reveal, pocket 14 arrives six times in a round: each
        // of the two passes adds a settlement and a reveal. Only one landing, one history entry
        // and one tick may result.
        for (int repeat = 0; repeat < 2; ++repeat) {
            w.Advance(row.GapMs);
            w.SettleRound(round, 14);
            w.Reveal(14, {{14, 3}}, "red");
        }
        w.Settle();
        EXPECT_EQ(w.Screen->History().size(), before + 1) << row.Case;
        EXPECT_EQ(ticks() - ticksBefore, 1) << row.Case << ": one reveal tick";
        ++round;
    }
    // The totals over both rounds: 14 is red and was struck each time, so any repeat that slipped
    // through would push these above 2.
    EXPECT_EQ(w.Text("score-red"), "2");
    EXPECT_EQ(w.Text("storm-tally"), "struck numbers landed 2 of the last 2 you watched");
    EXPECT_EQ(w.Get<Platform::Ui::Element>("history")->ChildCount(), 2U);
    // Both rounds announce the same {14, 3}, but the open in between has cleared the strikes, so
    // the second announcement counts as new and storms again.
    EXPECT_EQ(Thumps(), 2) << "one storm per announced set";
}

TEST_F(VoltStrikes, ADrawnRecordAndItsRevealStartOneLandingWhicheverComesFirst)
{
    w.Open(1);
    w.Lock(1);
    // Lets the charge beat run out first, so the landing checks below depend on the messages alone
    // and not on the wait for the beat.
    w.Advance(kRevealMs + 5);
    w.Reveal(21);
    EXPECT_TRUE(w.Screen->Landing());
    // The record arrives when the landing is already under way and must not start another one or
    // add a second history entry.
    w.Draw(1, 21);
    w.Settle();
    w.Open(2);
    w.Lock(2);
    w.Advance(kRevealMs + 5);
    // The other order: the record comes first but without a pocket, so the reveal of 22 is what
    // starts the landing.
    w.Draw(2, -1);
    EXPECT_FALSE(w.Screen->Landing()) << "a draw without a number waits for a reveal";
    w.Reveal(22);
    w.Settle();
    EXPECT_EQ(w.Screen->History().size(), 2U);
    EXPECT_EQ(w.Text("drawn-number"), "22");
}

} // namespace
} // namespace Casino::Games::RouletteVolt::Testing
