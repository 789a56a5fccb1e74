/*
 * Drives a single reel frame by frame and checks what it shows, how fast it runs and when it
 * reports a landing. StartSpin sets it travelling, Tick moves the tape and feeds a new symbol into
 * the hidden top cell at each row passed, and RequestStop slows it until the wanted rows stand in
 * the window. The phase then goes from Stopping through Settling to Idle, with the stop reported
 * once, at the landing and before the settle. A reel that is idle or has had no layout skips the
 * approach and lands inside RequestStop.
 */
#include "Games/SlotsLantern/SlotsReel.h"

#include "Games/SlotsLantern/SlotsReelWorld.h"
#include "Platform/Ui/Style/InlineStyle.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace Casino::Games::SlotsLantern {
namespace {

using Platform::Ui::Element;
using Platform::Ui::Label;
using Platform::Ui::Length;
using Platform::Ui::PropertyId;
using Testing::ReelWorld;

constexpr float kFrame = 1.0f / 60.0f;

// Gives NaN when the property is not set inline or is of another kind. NaN equals nothing, so a
// missing style fails the check instead of passing as 0. A length comes back as its bare number,
// whatever its unit.
float InlineValue(const Element& element, PropertyId id)
{
    const auto* value = element.Style().Get(id);
    if (value == nullptr) return std::numeric_limits<float>::quiet_NaN();
    if (const auto* length = std::get_if<Length>(value)) return length->Value;
    if (const auto* number = std::get_if<float>(value)) return *number;
    return std::numeric_limits<float>::quiet_NaN();
}

// Reads the visible rows from the top, leaving out cell 0, which is hidden above them. The
// "<blank>" text keeps a cell with no symbol apart from one whose key is an empty string.
std::vector<std::string> WindowOf(const SlotsReel& reel)
{
    std::vector<std::string> rows;
    for (int cell = 1; cell <= SlotsReel::Rows; ++cell) {
        const auto symbol = reel.SymbolAt(cell);
        rows.push_back(symbol ? std::string(*symbol) : std::string("<blank>"));
    }
    return rows;
}

// A reel over the world's column with a paint recorder and a landing counter.
struct ReelFixture : ::testing::Test
{
    explicit ReelFixture(int instantMs = 80) : world(instantMs) {}

    // Replaces the reel of an earlier call, so references to that one dangle; the new reel is
    // built before the old one is destroyed. The stops count carries over, and a test that lands
    // several reels has to reset it.
    SlotsReel& Make(bool withMotion = true, int index = 0)
    {
        reel = std::make_unique<SlotsReel>(
            world.column.get(), index, withMotion ? world.motion.get() : nullptr,
            [this](Element& cell, Label& face, std::optional<std::string_view> key) {
                painted.push_back({cell.Name(), key ? std::string(*key) : std::string("<blank>")});
                face.SetText(key ? std::string(*key) : std::string());
            },
            &ReelWorld::Filler);
        reel->OnStopped([this] { ++stops; });
        return *reel;
    }

    // Spins at 60 fps until cruise, then one short frame to place the tape at offset.
    void CruiseTo(float offset)
    {
        // Thirty frames are half a second, enough to reach cruise. StartSpin(true) must have been
        // called before, or the speed is 0 and the division below gives no usable time.
        for (int i = 0; i < 30; ++i)
            reel->Tick(kFrame);
        const float speed = reel->Speed();
        float delta = offset - reel->Offset();
        // The tape only runs forward, so a target at or behind the present offset is reached in
        // the next row: from 0.9 to 0.4 is half a row, 0.04 s at 12.5 rows a second. Even a full
        // row takes 0.08 s, under the 0.1 s that Tick accepts as one frame.
        if (delta <= 0) delta += 1;
        reel->Tick(delta / speed);
    }

    struct Paint
    {
        std::string Cell;
        std::string Key;
    };
    ReelWorld world;
    std::unique_ptr<SlotsReel> reel;
    std::vector<Paint> painted;
    int stops = 0;
};

const std::vector<std::string> kRows = {"A", "B", "C"};

TEST_F(ReelFixture, BuildsTheTapeOfFourNamedCellsFilledFromItsIndex)
{
    auto& r = Make(true, 2);
    ASSERT_EQ(world.column->ChildCount(), 1u);
    EXPECT_EQ(world.column->ChildAt(0), &r.Tape());
    EXPECT_TRUE(r.Tape().HasClass("sl-screen__tape"));
    const char* names[] = {"cell-2--1", "cell-2-0", "cell-2-1", "cell-2-2"};
    // Fillers start at three times the index, so reel 2 begins at F6, while the window of reel 0
    // first shows F1 to F3.
    const char* fill[] = {"F6", "F7", "F8", "F9"};
    ASSERT_EQ(r.Cells().size(), 4u);
    for (int c = 0; c < 4; ++c) {
        Element* cell = r.Cells()[static_cast<std::size_t>(c)];
        EXPECT_EQ(cell->Name(), names[c]);
        EXPECT_TRUE(cell->HasClass("sl-screen__cell"));
        ASSERT_EQ(cell->ChildCount(), 1u);
        EXPECT_TRUE(cell->ChildAt(0)->HasClass("sl-screen__cell-tile"));
        EXPECT_EQ(cell->ChildAt(0)->ChildAt(0), r.FaceAt(c));
        EXPECT_TRUE(r.FaceAt(c)->HasClass("sl-screen__cell-face"));
        EXPECT_EQ(r.SymbolAt(c), std::optional<std::string_view>(fill[c])) << c;
        EXPECT_EQ(r.FaceAt(c)->Text(), fill[c]) << "painted through the callback";
    }
    EXPECT_EQ(r.CellAt(0), r.Cells()[1]);
    EXPECT_EQ(r.CellAt(2), r.Cells()[3]);
    EXPECT_EQ(r.CellAt(-1), nullptr);
    EXPECT_EQ(r.CellAt(3), nullptr);
}

TEST_F(ReelFixture, LayoutSizesRowsTapeAndFacesAndIgnoresUnusableHeights)
{
    auto& r = Make();
    struct Case
    {
        float Height;
        float Pitch;
        float Face;
    };
    // Faces round halves to even: 12.5 -> 12, 13.5 -> 14.
    for (const Case c : {Case{300, 100, 50}, Case{75, 25, 12}, Case{81, 27, 14}}) {
        r.Layout(c.Height);
        EXPECT_FLOAT_EQ(r.Pitch(), c.Pitch) << c.Height;
        EXPECT_FLOAT_EQ(InlineValue(r.Tape(), PropertyId::Height), 4 * c.Pitch) << c.Height;
        for (int cell = 0; cell < 4; ++cell) {
            EXPECT_FLOAT_EQ(InlineValue(*r.Cells()[static_cast<std::size_t>(cell)], PropertyId::Height),
                            c.Pitch);
            EXPECT_FLOAT_EQ(InlineValue(*r.FaceAt(cell), PropertyId::FontSize), c.Face) << c.Height;
        }
        EXPECT_FLOAT_EQ(InlineValue(r.Tape(), PropertyId::TranslateY), -c.Pitch) << "hidden cell above";
    }
    r.Layout(300);
    // Each of these heights must leave the 300 px layout as it was. A height of 301 would make the
    // pitch 100.33, too small a change to lay out again.
    for (const float bad : {0.0f, -30.0f, std::numeric_limits<float>::infinity(),
                            std::numeric_limits<float>::quiet_NaN(), 301.0f /* a third of a pixel */}) {
        r.Layout(bad);
        EXPECT_FLOAT_EQ(r.Pitch(), 100) << bad;
        EXPECT_FLOAT_EQ(InlineValue(r.Tape(), PropertyId::Height), 400) << bad;
    }
}

TEST_F(ReelFixture, CruiseIsOneRowPerInstantTokenElseTheFallback)
{
    // The fallback gives the same 12.5 as 1000 / 80; the 40 ms fixture below, with 1000 / 40 = 25,
    // is what tells the token from it.
    EXPECT_FLOAT_EQ(Make(true).BlurSpeed(), 12.5f) << "80 ms a row";
    EXPECT_FLOAT_EQ(Make(false).BlurSpeed(), 12.5f) << "no tokens";
    Client::Feel::MotionTokens unresolved(world.reels.get());
    SlotsReel early(nullptr, 0, &unresolved, {}, &ReelWorld::Filler);
    EXPECT_FLOAT_EQ(early.BlurSpeed(), 12.5f) << "tokens whose sheet has not reached them yet";
}

struct FastInstantFixture : ReelFixture
{
    FastInstantFixture() : ReelFixture(40) {}
};

TEST_F(FastInstantFixture, CruiseFollowsTheInstantTokenReadAtUse)
{
    auto& r = Make();
    EXPECT_FLOAT_EQ(r.BlurSpeed(), 25.0f);
    r.Layout(300);
    r.StartSpin(true);
    for (int i = 0; i < 20; ++i)
        r.Tick(kFrame);
    EXPECT_FLOAT_EQ(r.Speed(), 25.0f);
}

TEST_F(ReelFixture, StopLandsOnTheRequestedRowsAfterFeedingFiveShifts)
{
    auto& r = Make();
    r.Layout(300);
    r.StartSpin(true);
    EXPECT_TRUE(world.column->HasClass("is-spinning"));
    CruiseTo(0.0001f);
    painted.clear();
    r.RequestStop(kRows);
    EXPECT_EQ(r.CurrentPhase(), SlotsReel::Phase::Stopping);
    for (int i = 0; i < 120 && stops == 0; ++i)
        r.Tick(kFrame);
    ASSERT_EQ(stops, 1);
    EXPECT_EQ(WindowOf(r), kRows);
    const auto hidden = r.SymbolAt(0);
    ASSERT_TRUE(hidden.has_value());
    EXPECT_EQ(hidden->front(), 'F') << "a filler above the window";
    std::vector<std::string> fed;
    // Symbols enter at the hidden cell and move down one cell per shift, so the rows go in bottom
    // first. After F, C, B, A, F the C has moved down three cells to the bottom row, A stands in
    // the top row and the last filler is hidden above it.
    for (const auto& p : painted)
        if (p.Cell == "cell-0--1") fed.push_back(p.Key.substr(0, 1));
    EXPECT_EQ(fed, (std::vector<std::string>{"F", "C", "B", "A", "F"}));
    EXPECT_FALSE(world.column->HasClass("is-spinning"));
    EXPECT_EQ(r.CurrentPhase(), SlotsReel::Phase::Settling);
    EXPECT_NEAR(r.Offset(), SlotsReel::OvershootPitches, 1e-6);
    for (int i = 0; i < 60; ++i)
        r.Tick(kFrame);
    EXPECT_EQ(r.CurrentPhase(), SlotsReel::Phase::Idle);
    EXPECT_FLOAT_EQ(r.Offset(), 0);
    EXPECT_FLOAT_EQ(InlineValue(r.Tape(), PropertyId::TranslateY), -100);
    EXPECT_EQ(stops, 1) << "the settle raises nothing more";
}

TEST_F(ReelFixture, StopFromCruiseAtSixtyFramesLandsInAboutThreeQuartersOfASecond)
{
    struct Case
    {
        float Offset;
        float Min;
        float Max;
    };
    for (const Case c : {Case{0.4f, 0.70f, 0.74f}, Case{0.05f, 0.65f, 0.8f}, Case{0.9f, 0.65f, 0.8f}}) {
        auto& r = Make();
        r.Layout(300);
        r.StartSpin(true);
        CruiseTo(c.Offset);
        ASSERT_NEAR(r.Offset(), c.Offset, 1e-3);
        ASSERT_FLOAT_EQ(r.Speed(), 12.5f);
        r.RequestStop(kRows);
        float lastSpeed = 0;
        int frames = 0;
        for (; frames < 300 && stops == 0; ++frames) {
            lastSpeed = r.Speed();
            r.Tick(kFrame);
            EXPECT_TRUE(stops > 0 || r.Speed() >= SlotsReel::MinStopSpeed) << "never crawls";
        }
        // The counter belongs to the fixture, not the reel: left at 1, it would end the next
        // case's loop before its first frame.
        stops = 0;
        const float seconds = static_cast<float>(frames) * kFrame;
        EXPECT_GE(seconds, c.Min) << c.Offset;
        EXPECT_LE(seconds, c.Max) << c.Offset;
        EXPECT_FLOAT_EQ(lastSpeed, SlotsReel::MinStopSpeed) << "the last frames run at the floor";
        EXPECT_EQ(WindowOf(r), kRows);
    }
}

TEST_F(ReelFixture, AnApproachPastTheCapLandsWithinAFrameDoingTheMissingShiftsAtOnce)
{
    auto& r = Make();
    r.Layout(300);
    r.StartSpin(true);
    r.RequestStop(kRows); // from a standstill: 5 rows at the 1.6 floor would take 3.1 s
    int frames = 0;
    for (; frames < 600 && stops == 0; ++frames)
        r.Tick(kFrame);
    ASSERT_EQ(stops, 1);
    const float seconds = static_cast<float>(frames) * kFrame;
    EXPECT_GT(seconds, SlotsReel::MaxStopSeconds);
    // The reel can land only on a frame, so up to one frame past the cap is expected; the other
    // half frame leaves room for rounding.
    EXPECT_LE(seconds, SlotsReel::MaxStopSeconds + 1.5f * kFrame);
    EXPECT_EQ(r.ShiftsLeft(), 0);
    EXPECT_EQ(WindowOf(r), kRows);
}

TEST_F(ReelFixture, ImmediateLandingsRaiseStoppedInTheSameCall)
{
    struct Case
    {
        const char* Name;
        bool Laid;
        bool Travel;
        std::vector<std::string> Rows;
        std::vector<std::string> Window;
    };
    const std::vector<std::string> initial = {"F1", "F2", "F3"};
    // A list of fewer than three rows still raises a landing, but none of it is shown: {A, B}
    // leaves F1 to F3. No tick has run since StartSpin, so the window still holds its first
    // filling.
    const Case cases[] = {
        {"idle reel (reduced motion)", true, false, kRows, kRows},
        {"before the first layout", false, true, kRows, kRows},
        {"short rows keep the window", true, true, {"A", "B"}, initial},
        {"no rows keep the window", true, true, {}, initial},
    };
    for (const auto& c : cases) {
        auto& r = Make();
        if (c.Laid) r.Layout(300);
        r.StartSpin(c.Travel);
        stops = 0;
        r.RequestStop(c.Rows);
        EXPECT_EQ(stops, 1) << c.Name;
        EXPECT_EQ(r.CurrentPhase(), SlotsReel::Phase::Idle) << c.Name;
        EXPECT_EQ(WindowOf(r), c.Window) << c.Name;
        EXPECT_FALSE(world.column->HasClass("is-spinning")) << c.Name;
        for (int i = 0; i < 30; ++i)
            r.Tick(kFrame);
        EXPECT_EQ(stops, 1) << c.Name << ": once";
    }
}

TEST_F(ReelFixture, ASecondRequestRestartsTheApproachAndStillLandsOnce)
{
    auto& r = Make();
    r.Layout(300);
    r.StartSpin(true);
    CruiseTo(0.2f);
    r.RequestStop(kRows);
    // Five frames put the reel partway through its approach. The second request starts the count
    // of shifts again and drops the first rows, so the one landing shows X, Y, Z.
    for (int i = 0; i < 5; ++i)
        r.Tick(kFrame);
    ASSERT_EQ(stops, 0);
    const std::vector<std::string> later = {"X", "Y", "Z"};
    r.RequestStop(later);
    EXPECT_EQ(r.ShiftsLeft(), SlotsReel::StopShifts);
    for (int i = 0; i < 300; ++i)
        r.Tick(kFrame);
    EXPECT_EQ(stops, 1);
    EXPECT_EQ(WindowOf(r), later);
}

TEST_F(ReelFixture, HaltAndBlankRestSilently)
{
    for (const bool blank : {false, true}) {
        auto& r = Make();
        r.Layout(300);
        r.StartSpin(true);
        CruiseTo(0.5f);
        r.RequestStop(kRows);
        r.Tick(kFrame);
        const auto shown = WindowOf(r);
        painted.clear();
        if (blank)
            r.Blank();
        else
            r.Halt();
        EXPECT_EQ(r.CurrentPhase(), SlotsReel::Phase::Idle);
        EXPECT_FLOAT_EQ(r.Offset(), 0);
        EXPECT_FLOAT_EQ(r.Speed(), 0);
        EXPECT_FLOAT_EQ(InlineValue(r.Tape(), PropertyId::TranslateY), -100);
        EXPECT_FALSE(world.column->HasClass("is-spinning"));
        // Five seconds of frames, well past the cap on an approach, would bring out a stop that
        // was still pending.
        for (int i = 0; i < 300; ++i)
            r.Tick(kFrame);
        EXPECT_EQ(stops, 0) << (blank ? "Blank" : "Halt");
        if (blank) {
            EXPECT_EQ(WindowOf(r), (std::vector<std::string>{"<blank>", "<blank>", "<blank>"}));
            EXPECT_FALSE(r.SymbolAt(0).has_value());
            EXPECT_EQ(painted.size(), 4u) << "each cell painted blank";
        } else {
            EXPECT_EQ(WindowOf(r), shown) << "the symbols shown stay";
            EXPECT_TRUE(painted.empty());
        }
    }
}

TEST_F(ReelFixture, SnapPutsRowsAtRestWithoutALanding)
{
    auto& r = Make();
    r.Layout(300);
    r.Snap(kRows);
    EXPECT_EQ(WindowOf(r), kRows);
    EXPECT_EQ(r.SymbolAt(0), std::optional<std::string_view>("F1")) << "the next filler above";
    // Snap takes a short list row by row, so only the top row changes, where RequestStop would
    // keep the whole window. Each Snap also uses up one more filler for the hidden cell.
    r.Snap(std::vector<std::string>{"Q"});
    EXPECT_EQ(WindowOf(r), (std::vector<std::string>{"Q", "B", "C"}));
    EXPECT_EQ(r.SymbolAt(0), std::optional<std::string_view>("F2"));
    EXPECT_EQ(stops, 0);
}

TEST_F(ReelFixture, LongFramesCountAsATenthOfASecondAndNonPositiveOnesAsNothing)
{
    auto& a = Make();
    // It has the same index and filler as the first reel, so equal time has to give equal symbols;
    // it runs without a column or a painter.
    SlotsReel b(nullptr, 0, world.motion.get(), {}, &ReelWorld::Filler);
    a.Layout(300);
    b.Layout(300);
    a.StartSpin(true);
    b.StartSpin(true);
    a.Tick(0.5f);
    b.Tick(0.1f);
    EXPECT_FLOAT_EQ(a.Offset(), b.Offset());
    EXPECT_FLOAT_EQ(a.Speed(), b.Speed());
    EXPECT_EQ(a.SymbolAt(1), b.SymbolAt(1));
    const float before = a.Offset();
    // NaN fails every ordered comparison, so a test for dt <= 0 alone would let it through into
    // the offset.
    for (const float dt : {0.0f, -0.2f, std::numeric_limits<float>::quiet_NaN()}) {
        a.Tick(dt);
        EXPECT_FLOAT_EQ(a.Offset(), before) << dt;
    }
}

} // namespace
} // namespace Casino::Games::SlotsLantern
