// The pieces a lit layer is shown by: together they draw the layer's drawing whole and in order,
// and a repaint gives new shares only to the children whose shapes changed, so the renderer keeps
// the others' rasters and damages nothing there.
#include "Games/SlotsLantern/SlotsLitPieces.h"

#include "SlotsArtKit.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace Casino::Games::SlotsLantern {
namespace {

using Platform::Paint::DrawListRasterizer;
using Platform::Ui::Color;
using Platform::Ui::DrawList;
using Platform::Ui::Element;
using Platform::Ui::Painter2D;
using Platform::Ui::PathVerb;
using Testing::Joined;

// A drawing of shapes along a row: a box at each x, or for a negative x a lamp at -x with a bloom
// of three discs about its centre.
DrawList Row(const std::vector<float>& xs)
{
    DrawList list;
    Painter2D p(list);
    for (const float x : xs) {
        if (x >= 0) {
            p.SetFillColor({1, 0, 0, 1});
            p.BeginPath();
            p.MoveTo({x, 0});
            p.LineTo({x + 4, 0});
            p.LineTo({x + 4, 4});
            p.ClosePath();
            p.Fill();
            continue;
        }
        for (const float r : {2.0f, 9.0f, 6.0f, 3.0f}) {
            p.SetFillColor({1, 1, 0, r / 10});
            p.BeginPath();
            p.Arc({-x, 5}, r, 0, 360);
            p.Fill();
        }
    }
    return list;
}

struct PiecesWorld
{
    // Shares join only after settle repaints unchanged.
    explicit PiecesWorld(std::size_t count, std::size_t settle = 1000) : pieces(*layer, count, settle) {}

    [[nodiscard]] std::size_t Shares() const
    {
        std::size_t shares = 0;
        for (std::size_t i = 0; i < pieces.Count(); ++i)
            if (!pieces.Share(i).IsEmpty()) ++shares;
        return shares;
    }

    // Shows the row; the number of children given a new share, checked against the children
    // that ask to be drawn again.
    std::size_t Show(const std::vector<float>& xs)
    {
        for (std::size_t i = 0; i < pieces.Count(); ++i)
            pieces.Child(i).ClearRepaintDirty();
        const DrawList drawing = Row(xs);
        const std::size_t changed = pieces.Show(drawing);
        std::size_t dirty = 0;
        for (std::size_t i = 0; i < pieces.Count(); ++i)
            if (pieces.Child(i).IsRepaintDirty()) ++dirty;
        EXPECT_EQ(dirty, changed) << "exactly the children with a new share are drawn again";
        EXPECT_TRUE(DrawListRasterizer::SameDrawing(Joined(pieces), drawing)) << "whole and in order";
        EXPECT_TRUE(DrawListRasterizer::SameDrawing(pieces.Drawing(), drawing));
        return changed;
    }

    std::shared_ptr<Element> layer = std::make_shared<Element>();
    SlotsLitPieces pieces;
};

TEST(SlotsLitPieces, AddsItsChildrenToTheLayer)
{
    PiecesWorld w(12);
    EXPECT_EQ(w.layer->ChildCount(), 12u);
    EXPECT_EQ(w.pieces.Count(), 12u);
}

TEST(SlotsLitPieces, ARepaintRedrawsOnlyTheChildrenOfTheShapesThatChanged)
{
    struct Step
    {
        std::string Name;
        std::vector<float> Row;
        std::size_t Changed;
    };
    const std::vector<Step> steps{
        {"first drawing", {10, 20, 30, 40, 50}, 5},
        {"the same again", {10, 20, 30, 40, 50}, 0},
        {"one shape moved", {10, 20, 33, 40, 50}, 1},
        {"one shape added", {10, 20, 33, 36, 40, 50}, 1},
        {"one shape dropped", {10, 20, 33, 40, 50}, 1},
        {"the first and the last moved", {11, 20, 33, 40, 51}, 2},
        {"a lamp added", {11, 20, -25, 33, 40, 51}, 1},
        {"the lamp moved", {11, 20, -26, 33, 40, 51}, 1},
        {"nothing drawn", {}, 6},
    };
    PiecesWorld w(16);
    for (const Step& step : steps)
        EXPECT_EQ(w.Show(step.Row), step.Changed) << step.Name;
}

TEST(SlotsLitPieces, ALampAndItsBloomAreOneShare)
{
    PiecesWorld w(8);
    ASSERT_EQ(w.Show({-10, -30}), 2u);
    std::size_t shares = 0;
    for (std::size_t i = 0; i < w.pieces.Count(); ++i) {
        const DrawList& share = w.pieces.Share(i);
        if (share.IsEmpty()) continue;
        ++shares;
        ASSERT_EQ(share.Commands.size(), 4u) << "the lamp and its three discs";
        for (const auto& command : share.Commands)
            EXPECT_EQ(command.Path[0].P0.X, share.Commands[0].Path[0].P0.X);
    }
    EXPECT_EQ(shares, 2u);
}

TEST(SlotsLitPieces, MoreShapesThanRoomBetweenTwoKeptOnesStillShowTheDrawingInOrder)
{
    PiecesWorld w(8);
    w.Show({10, 20, 30});
    // Twelve new shapes between the first two, and more shapes than children altogether.
    std::vector<float> crowded{10};
    for (int i = 0; i < 12; ++i)
        crowded.push_back(11 + 0.5f * static_cast<float>(i));
    crowded.insert(crowded.end(), {20, 30});
    EXPECT_GT(w.Show(crowded), 0u);
    // And back: the drawing is still shown whole as the crowd leaves.
    w.Show({10, 20, 30});
    EXPECT_EQ(w.Show({10, 20, 30}), 0u);
}

TEST(SlotsLitPieces, SharesThatKeepStillJoinAndSplitAgainWhereAShapeMoves)
{
    PiecesWorld w(16, 3);
    const std::vector<float> row{10, 20, 30, 40, 50};
    ASSERT_EQ(w.Show(row), 5u);
    // Three repaints alike, then the fourth joins the five shares into one: it is drawn anew and
    // the four it took in are cleared.
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(w.Show(row), 0u) << i;
    EXPECT_EQ(w.Show(row), 5u);
    EXPECT_EQ(w.Shares(), 1u);
    EXPECT_EQ(w.Show(row), 0u) << "the joined share is kept";
    // A lamp among them: the joined share is drawn again, and the row is still shown whole.
    EXPECT_GT(w.Show({10, 20, -25, 30, 40, 50}), 0u);
    EXPECT_GT(w.Shares(), 1u);
    // A shape that moves every repaint never joins the still ones beside it.
    for (int i = 0; i < 12; ++i)
        w.Show({10, 20, -25 - static_cast<float>(i), 30, 40, 50});
    EXPECT_EQ(w.Show({10, 20, -40, 30, 40, 50}), 1u) << "only the moving lamp's share";
}

TEST(SlotsLitPieces, AShareIsReplayedMovedToItsChildsOrigin)
{
    const DrawList share = Row({10, -40});
    DrawList replayed;
    Element element;
    Platform::Ui::MeshGenerationContext context(element, replayed);
    SlotsReplay(context, share, {3, 4});
    ASSERT_EQ(replayed.Commands.size(), share.Commands.size());
    for (std::size_t i = 0; i < share.Commands.size(); ++i) {
        const auto& was = share.Commands[i].Path;
        const auto& now = replayed.Commands[i].Path;
        ASSERT_EQ(now.size(), was.size());
        for (std::size_t k = 0; k < was.size(); ++k) {
            EXPECT_EQ(now[k].Verb, was[k].Verb);
            if (was[k].Verb == PathVerb::Close) continue;
            EXPECT_FLOAT_EQ(now[k].P0.X, was[k].P0.X - 3);
            EXPECT_FLOAT_EQ(now[k].P0.Y, was[k].P0.Y - 4);
            EXPECT_FLOAT_EQ(now[k].Radius, was[k].Radius);
        }
        EXPECT_EQ(replayed.Commands[i].State.FillColor.A, share.Commands[i].State.FillColor.A);
    }
}

} // namespace
} // namespace Casino::Games::SlotsLantern
