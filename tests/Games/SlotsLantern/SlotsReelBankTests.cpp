/*
 * Checks how three reels are run as one bank: when each stops, what is heard and felt as it lands,
 * and what ends a spin early. SlotsStopSchedule turns motion times into stop times, StopOn runs
 * the stops at those times, and each landing comes back through the bank to a callback that
 * records the reel. RecordingFeedback keeps the sounds and pulses, and ReelWorld supplies the
 * elements and a clock that the tests move with At. Build has to come first; the schedule tests
 * leave out Frame, because a reel with no layout lands as soon as it is asked.
 */
#include "Games/SlotsLantern/SlotsReelBank.h"

#include "Feel/Sound/GameSound.h"
#include "Games/SlotsLantern/SlotsReelWorld.h"
#include "Games/support/RecordingFeedback.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Casino::Games::SlotsLantern {
namespace {

using Client::Feel::GameSound;
using Platform::Ui::Element;
using Platform::Ui::Label;
using Feedback = Games::Testing::RecordingFeedback;

TEST(SlotsStopScheduleTest, GapsTailAndHoldFollowTheMotionTimes)
{
    struct Case
    {
        float Reveal, Normal, Slow;
        int Reels;
        std::vector<int64_t> Stops;
        int64_t Continue;
    };
    // Reels stop a quarter of the reveal apart, and the last waits a further 0.4 of it. In the
    // first row the gap is 300 and the tail 480, so the last stop is 2 x 300 + 480 = 1080. The
    // hold after it is the larger of 0.6 reveal and three slow steps: 1200 beats 720, which gives
    // 2280.
    const Case cases[] = {
        {1200, 300, 400, 3, {1, 300, 1080}, 2280}, // settlement after the hold of one reveal
        {1200, 240, 420, 3, {1, 300, 1080}, 2340}, // three slow steps outlast 0.6 reveal
        {1000, 100, 100, 3, {1, 250, 900}, 1500},  // the reveal's shares win every term
        {999, 0, 0, 2, {1, 648}, 1247},            // gap 249.75 -> 249, tail 399.6 -> 399, hold 599.4 -> 599
        {1200, 300, 400, 0, {}, 1200},             // no reels: the hold alone
        {0, 0, 0, 3, {1, 1, 1}, 1},                // nothing resolved: at least 1 ms each
    };
    for (const auto& c : cases) {
        // From takes normal, slow and then reveal, while the table lists the reveal first.
        const auto s = SlotsStopSchedule::From(c.Normal, c.Slow, c.Reveal, c.Reels);
        std::vector<int64_t> stops;
        for (int i = 0; i < c.Reels; ++i)
            stops.push_back(s.StopAt(i));
        EXPECT_EQ(stops, c.Stops) << c.Reveal << "/" << c.Normal << "/" << c.Slow;
        EXPECT_EQ(s.ContinueAt(), c.Continue) << c.Reveal << "/" << c.Normal << "/" << c.Slow;
    }
}

// A bank over the world's reels container with recorded feedback and landings.
struct BankFixture : ::testing::Test
{
    void Build()
    {
        bank.Build(
            world.reels.get(), world.motion.get(), feedback,
            [this](Element&, Label& face, std::optional<std::string_view> key) {
                face.SetText(key ? std::string(*key) : std::string());
                ++paints;
            },
            &Testing::ReelWorld::Filler, [this](int reel) { landed.push_back(reel); });
    }

    std::vector<Feedback::Cue> Of(Feedback::Kind kind) const
    {
        std::vector<Feedback::Cue> cues;
        for (const auto& cue : feedback->Cues)
            if (cue.What == kind) cues.push_back(cue);
        return cues;
    }

    static std::vector<std::vector<std::string>> Window()
    {
        return {{"A0", "A1", "A2"}, {"B0", "B1", "B2"}, {"C0", "C1", "C2"}};
    }

    // The world is declared before the bank and so destroyed after it, which keeps alive the
    // elements and motion times that Build passes as raw pointers.
    Testing::ReelWorld world;
    std::shared_ptr<Feedback> feedback = std::make_shared<Feedback>();
    SlotsReelBank bank;
    std::vector<int> landed;
    int paints = 0;
    Platform::Lifetime screen;
};

TEST_F(BankFixture, BuildsThreeNamedColumnsWithTheOverlayOnTop)
{
    world.reels->Add(std::make_shared<Element>()); // left over from an earlier build
    Build();
    ASSERT_TRUE(bank.Built());
    // Three columns and the overlay: the leftover child is gone, so Build empties the container
    // first.
    ASSERT_EQ(world.reels->ChildCount(), 4u);
    for (int i = 0; i < 3; ++i) {
        Element* column = world.reels->ChildAt(static_cast<std::size_t>(i));
        EXPECT_EQ(column->Name(), "reel-" + std::to_string(i));
        EXPECT_TRUE(column->HasClass("sl-screen__reel"));
        EXPECT_EQ(column->Picking(), Platform::Ui::PickingMode::Ignore);
        ASSERT_NE(bank.Reel(i), nullptr);
        EXPECT_EQ(column->ChildAt(0), &bank.Reel(i)->Tape());
        // Four cells serve three visible rows: the extra one is row -1, hidden above the window,
        // hence the two dashes in its name.
        EXPECT_EQ(bank.CellsOf(i).size(), 4u);
        EXPECT_EQ(bank.CellsOf(i)[0]->Name(), "cell-" + std::to_string(i) + "--1");
    }
    ASSERT_NE(bank.Overlay(), nullptr);
    EXPECT_EQ(world.reels->ChildAt(3), &bank.Overlay()->Root());
    EXPECT_TRUE(bank.Overlay()->Root().HasClass("sl-screen__lines"));
    EXPECT_EQ(bank.Reel(3), nullptr);
    EXPECT_TRUE(bank.CellsOf(-1).empty());

    SlotsReelBank none;
    // Without a container there is nothing to run, yet Frame, Start and Halt may still be called.
    none.Build(nullptr, world.motion.get(), feedback, {}, &Testing::ReelWorld::Filler, {});
    EXPECT_FALSE(none.Built());
    none.Frame(0.016f);
    none.Start(true);
    none.Halt();
    EXPECT_TRUE(feedback->Cues.empty() || !feedback->Looping()) << "a bank without reels plays no bed";
}

TEST_F(BankFixture, FrameLaysOutToTheContainersHeightThenTicks)
{
    Build();
    bank.Frame(0.016f);
    for (int i = 0; i < 3; ++i)
        EXPECT_FLOAT_EQ(bank.Reel(i)->Pitch(), 100) << "300 px of content";
    bank.Start(true);
    bank.Frame(0.05f);
    EXPECT_GT(bank.Reel(2)->Speed(), 0);
}

TEST_F(BankFixture, TheLoopBedPlaysOnlyWhenAnimated)
{
    Build();
    for (const bool animated : {true, false}) {
        feedback->Cues.clear();
        bank.Start(animated);
        EXPECT_EQ(feedback->Looping(), animated);
        if (animated) {
            EXPECT_EQ(feedback->Loop().Sound, GameSound::WheelBed);
            EXPECT_FLOAT_EQ(feedback->Loop().Pitch, 1.0f);
            EXPECT_FLOAT_EQ(feedback->Loop().Volume, 0.35f);
        }
        EXPECT_EQ(bank.Reel(0)->CurrentPhase(),
                  animated ? SlotsReel::Phase::Spinning : SlotsReel::Phase::Idle);
        bank.Halt();
        EXPECT_FALSE(feedback->Looping());
    }
}

TEST_F(BankFixture, ReelsStopOnTheScheduleWithTheirEffectsAndTheBedEndsWithTheLast)
{
    Build();
    bank.Start(true); // never laid out: each stop lands as it is asked
    ASSERT_TRUE(feedback->Looping());
    int continued = 0;
    bank.StopOn(Window(), SlotsStopSchedule::From(*world.motion, 3), world.reels.get(), screen.Watch(),
                [&] { ++continued; });
    struct Step
    {
        int64_t At;
        std::vector<int> Landed;
        bool Looping;
        int Continued;
    };
    // Each event is tested one millisecond before its time and at it. At 0 nothing has landed, as
    // the first stop is due at 1. The bed ends with the third landing at 1080, while the
    // continuation waits out the 1200 ms hold until 2280.
    const Step steps[] = {
        {0, {}, true, 0},
        {1, {0}, true, 0},
        {299, {0}, true, 0},
        {300, {0, 1}, true, 0},
        {1079, {0, 1}, true, 0},
        {1080, {0, 1, 2}, false, 0},
        {2279, {0, 1, 2}, false, 0},
        {2280, {0, 1, 2}, false, 1},
    };
    for (const auto& s : steps) {
        world.At(s.At);
        EXPECT_EQ(landed, s.Landed) << s.At;
        EXPECT_EQ(feedback->Looping(), s.Looping) << s.At;
        EXPECT_EQ(continued, s.Continued) << s.At;
    }
    // SymbolAt counts the hidden cell as 0, so visible row 0 is cell 1.
    for (int i = 0; i < 3; ++i)
        for (int row = 0; row < 3; ++row)
            EXPECT_EQ(bank.Reel(i)->SymbolAt(row + 1),
                      std::optional<std::string_view>(
                          Window()[static_cast<std::size_t>(i)][static_cast<std::size_t>(row)]));
    const auto sounds = Of(Feedback::Kind::Sound);
    ASSERT_EQ(sounds.size(), 3u);
    // Each landing is 0.2 louder than the one before it.
    const float volumes[] = {0.45f, 0.65f, 0.85f};
    for (std::size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(sounds[i].Sound, GameSound::ReelStop);
        EXPECT_NEAR(sounds[i].Volume, volumes[i], 1e-6);
    }
    const auto pulses = Of(Feedback::Kind::Pulse);
    ASSERT_EQ(pulses.size(), 3u);
    EXPECT_EQ(pulses[0].Strength, static_cast<int>(Client::Feel::HapticStrength::Light));
    EXPECT_EQ(Of(Feedback::Kind::LoopStop).size(), 1u);
}

TEST_F(BankFixture, ALandingMarksItsCellsForTheFastToken)
{
    Build();
    // A reel that is not travelling lands inside RequestStop, so the marks go on at exactly 1000
    // and come off 100 ms later: still there at 1099, gone at 1100.
    bank.Start(false);
    world.At(1000);
    bank.Reel(1)->RequestStop(Window()[1]);
    for (int row = 0; row < 3; ++row)
        EXPECT_TRUE(bank.Reel(1)->CellAt(row)->HasClass("is-landing")) << row;
    // CellsOf starts with the hidden cell, CellAt with the first visible row.
    EXPECT_FALSE(bank.CellsOf(1)[0]->HasClass("is-landing")) << "the hidden cell stays plain";
    EXPECT_FALSE(bank.Reel(0)->CellAt(0)->HasClass("is-landing"));
    world.At(1099);
    EXPECT_TRUE(bank.Reel(1)->CellAt(1)->HasClass("is-landing"));
    world.At(1100);
    for (int row = 0; row < 3; ++row)
        EXPECT_FALSE(bank.Reel(1)->CellAt(row)->HasClass("is-landing")) << row;
    // RequestStop was called on the reel itself, and the bank still reported the landing.
    EXPECT_EQ(landed, std::vector<int>{1});
    EXPECT_FALSE(feedback->Looping());
}

TEST_F(BankFixture, NothingScheduledRunsOnceTheScreenTheBankOrTheSpinHasEnded)
{
    enum class End
    {
        Screen,
        Halt,
        Blank,
        Bank
    };
    // Each way of ending gets its own world, bank and counters, so nothing carries over from the
    // one before. The bank is on the heap because one of the endings destroys it while the clock
    // still runs.
    for (const End end : {End::Screen, End::Halt, End::Blank, End::Bank}) {
        Testing::ReelWorld local;
        auto owned = std::make_unique<SlotsReelBank>();
        auto sounds = std::make_shared<Feedback>();
        std::vector<int> heard;
        owned->Build(local.reels.get(), local.motion.get(), sounds, {}, &Testing::ReelWorld::Filler,
                     [&](int reel) { heard.push_back(reel); });
        Platform::Lifetime life;
        int continued = 0;
        owned->Start(false);
        owned->StopOn(Window(), SlotsStopSchedule::From(*local.motion, 3), local.reels.get(), life.Watch(),
                      [&] { ++continued; });
        local.At(1);
        // One landing must have happened, or the silence afterwards would prove nothing.
        ASSERT_EQ(heard, std::vector<int>{0});
        switch (end) {
        case End::Screen:
            life.End();
            break;
        case End::Halt:
            owned->Halt();
            break;
        case End::Blank:
            owned->Blank();
            break;
        case End::Bank:
            owned.reset();
            break;
        }
        // Well past 2280, when the last scheduled call would have run.
        local.At(5000);
        EXPECT_EQ(heard, std::vector<int>{0}) << static_cast<int>(end);
        EXPECT_EQ(continued, 0) << static_cast<int>(end);
        EXPECT_EQ(sounds->Cues.size(), 2u) << "only the first landing's sound and pulse";
    }
}

TEST_F(BankFixture, HaltAndBlankStopTheBedAndRestTheReels)
{
    Build();
    bank.Frame(0.016f);
    // Halt leaves the symbols in place and Blank removes them. Neither counts as a landing, so the
    // landed list stays empty through both passes.
    for (const bool blank : {false, true}) {
        bank.Start(true);
        bank.Frame(0.05f);
        if (blank)
            bank.Blank();
        else
            bank.Halt();
        EXPECT_FALSE(feedback->Looping());
        EXPECT_EQ(bank.ToStop(), 0);
        for (int i = 0; i < 3; ++i) {
            EXPECT_EQ(bank.Reel(i)->CurrentPhase(), SlotsReel::Phase::Idle);
            EXPECT_EQ(bank.Reel(i)->SymbolAt(2).has_value(), !blank) << i;
        }
        EXPECT_TRUE(landed.empty());
    }
}

TEST_F(BankFixture, MarkLightsALinesCellsAndClearMarksTakesEveryMarkOff)
{
    Build();
    struct Case
    {
        std::vector<int> Rows;
        std::vector<std::pair<int, int>> Won; // reel, row
    };
    // An entry's position is the reel and its value the row. {2, 5, 0} marks reels 0 and 2 only,
    // since there is no row 5, and the fourth entry of {1, 1, 1, 0} has no reel to go to.
    const Case cases[] = {
        {{0, 1, 2}, {{0, 0}, {1, 1}, {2, 2}}},
        {{1, 1, 1, 0}, {{0, 1}, {1, 1}, {2, 1}}},
        {{2, 5, 0}, {{0, 2}, {2, 0}}},
        {{2}, {{0, 2}}},
        {{}, {}},
    };
    for (const auto& c : cases) {
        bank.ClearMarks();
        bank.Mark(c.Rows);
        for (int reel = 0; reel < 3; ++reel)
            for (int row = 0; row < 3; ++row) {
                const bool won = std::find(c.Won.begin(), c.Won.end(), std::pair{reel, row}) != c.Won.end();
                EXPECT_EQ(bank.Reel(reel)->CellAt(row)->HasClass("is-won"), won) << reel << "," << row;
            }
    }
    bank.Mark(std::vector<int>{0, 0, 0});
    // The hidden cell and a visible one are marked by hand: ClearMarks must reach all four cells
    // of a reel and take off both classes.
    bank.CellsOf(2)[0]->AddClass("is-landing");
    bank.Reel(1)->CellAt(2)->AddClass("is-landing");
    bank.ClearMarks();
    for (int reel = 0; reel < 3; ++reel)
        for (Element* cell : bank.CellsOf(reel)) {
            EXPECT_FALSE(cell->HasClass("is-won"));
            EXPECT_FALSE(cell->HasClass("is-landing"));
        }
}

} // namespace
} // namespace Casino::Games::SlotsLantern
