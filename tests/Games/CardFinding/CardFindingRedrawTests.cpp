// What the 52-card board draws again, counted on a renderer as the app composes it: a bet that
// turns a settled board back, and a settlement that moves the landing heat.
#include "CardFindingTestWorld.h"
#include "Platform/Paint/ElementLayer.h"
#include "Platform/Paint/PanelRenderer.h"
#include "Platform/Paint/PangoTextMeasurer.h"
#include "Platform/Paint/Surface.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace Casino::Games::CardFinding {
namespace {

using Platform::Ui::Element;
using Testing::Answer;

constexpr int32_t kDeck = 52;

class CardFindingRedraw : public Testing::CardFindingWorld
{
protected:
    CardFindingRedraw() : CardFindingWorld(Measurer()) {}

    static const std::shared_ptr<Platform::Paint::PangoTextMeasurer>& Measurer()
    {
        static const auto measurer = std::make_shared<Platform::Paint::PangoTextMeasurer>();
        return measurer;
    }

    void SetUp() override
    {
        Open();
        ASSERT_FALSE(HasFatalFailure());
        Press("layout-52");
        Drawn(160);
        ASSERT_EQ(Cards().size(), static_cast<std::size_t>(kDeck));
    }

    // Runs and composes frames for ms; the rasters they drew, frame by frame.
    std::vector<int> Drawn(int64_t ms)
    {
        std::vector<int> drawn;
        for (int64_t spent = 0; spent < ms; spent += 16) {
            Frame();
            (void)renderer.Render(app.Ui().PanelsInDrawOrder(), surface, 1.0f);
            drawn.push_back(renderer.LastStats().Rasterized);
        }
        return drawn;
    }
    // FIND with the board's picks, answered at once, composed up to the settlement and the rest
    // after it.
    void Bet(int32_t prize)
    {
        Press("slip-action");
        ASSERT_TRUE(client->PendingBet) << Text("slip-error");
        client->AnswerBet(Answer(kDeck, {6, 31}, prize, "25.2200"));
        Drawn(RevealMs() + TurnMs(kDeck) + 16 * 8 + 64);
        ASSERT_EQ(screen->State(), CardFindingBetState::Settled);
        Drawn(2500);
    }

    // How many times the element's own raster has been drawn or changed; 0 while it has none.
    static uint64_t RasterVersion(const Element& element)
    {
        return element.PaintState && element.PaintState->Cache
                   ? static_cast<const Platform::Paint::ElementLayer&>(*element.PaintState->Cache).Version()
                   : 0;
    }

    Platform::Paint::PanelRenderer renderer{Measurer()};
    Platform::Paint::Surface surface{390, 844};
};

TEST_F(CardFindingRedraw, ABoardTurnedBackFadesItsFacesWithoutDrawingThemAgain)
{
    Tap(6);
    Tap(31);
    Bet(31);
    ASSERT_EQ(Count("is-turned"), static_cast<std::size_t>(kDeck));
    // The next bet turns the board back: its faces (named misses, the prize, the idle rest in
    // their own colours) fade out over the next frames while the two named cards blink.
    Press("slip-action");
    ASSERT_TRUE(client->PendingBet);
    std::vector<int> drawn = Drawn(16);
    EXPECT_EQ(Count("is-turned"), 0U);
    // Each back is whole at once under its face fading out: two crossed fades would compose every
    // card through two layers a frame.
    const auto shells = Find("grid")->QueryByClass("cf-screen__pcard-shell");
    const auto faces = Find("grid")->QueryByClass("cf-screen__card-face");
    ASSERT_EQ(shells.size(), static_cast<std::size_t>(kDeck));
    ASSERT_EQ(faces.size(), static_cast<std::size_t>(kDeck));
    for (std::size_t i = 0; i < shells.size(); ++i) {
        EXPECT_EQ(shells[i]->Computed().Opacity, 1.0f) << "card " << i;
        EXPECT_GT(faces[i]->Computed().Opacity, 0.0f) << "card " << i << " did not fade";
    }
    for (const int n : Drawn(64))
        drawn.push_back(n);
    int fading = 0;
    for (std::size_t i = 1; i < drawn.size(); ++i)
        fading += drawn[i];
    // Two blinking cards and a back or two; a face drawn again as it fades is one of 52 a frame.
    EXPECT_LT(fading, kDeck) << "rasters drawn in the frames after the turn back";
}

TEST_F(CardFindingRedraw, ABetLightsTheTableEdgeWithoutDrawingTheTableAgain)
{
    Tap(6);
    Tap(31);
    Drawn(160);
    const Element* table = Find("table");
    const Element* ring = Find("table-ring");
    ASSERT_NE(ring, nullptr);
    const uint64_t tableDrawn = RasterVersion(*table);
    ASSERT_GT(tableDrawn, 0U);
    // The table's box is as large as the board: a look of its own for the search would draw it
    // whole as the bet starts and again as it settles, every bet.
    for (int bet = 0; bet < 2; ++bet) {
        Press("slip-action");
        ASSERT_TRUE(client->PendingBet) << Text("slip-error");
        Drawn(64);
        EXPECT_EQ(ring->Computed().Opacity, 1.0f) << "bet " << bet << ": the edge lit while it looks";
        EXPECT_EQ(ring->Layout(), table->Layout()) << "the ring lies on the table's own edge";
        client->AnswerBet(Answer(kDeck, {6, 31}, 31, "25.2200"));
        Drawn(RevealMs() + TurnMs(kDeck) + 16 * 8 + 64);
        ASSERT_EQ(screen->State(), CardFindingBetState::Settled);
        Drawn(160);
        EXPECT_EQ(ring->Computed().Opacity, 0.0f) << "bet " << bet << ": the edge dark once settled";
        EXPECT_EQ(RasterVersion(*table), tableDrawn) << "bet " << bet << ": the table's box drawn again";
    }
    // The ring keeps the one raster it was drawn with, hidden or shown.
    EXPECT_EQ(RasterVersion(*ring), 1U);
}

TEST_F(CardFindingRedraw, ASettlementMovesTheHeatInTheRowItHas)
{
    Tap(6);
    Tap(31);
    Bet(31);
    Element* bars = Find("heat-bars");
    ASSERT_EQ(bars->ChildCount(), static_cast<std::size_t>(kDeck));
    std::vector<const Element*> cells;
    for (std::size_t i = 0; i < bars->ChildCount(); ++i)
        cells.push_back(bars->ChildAt(i));
    EXPECT_TRUE(cells[31]->HasClass("is-hot"));
    // The second landing, on card 7, heats its cell as much; the row keeps its cells (no new ones
    // to style, lay out and draw in the settlement's frame).
    Bet(6);
    ASSERT_EQ(bars->ChildCount(), cells.size());
    for (std::size_t i = 0; i < cells.size(); ++i) {
        EXPECT_EQ(bars->ChildAt(i), cells[i]) << "cell " << i;
        EXPECT_EQ(cells[i]->HasClass("is-hot"), i == 6 || i == 31) << "cell " << i;
        EXPECT_FALSE(cells[i]->HasClass("is-warm")) << "cell " << i;
    }
}

} // namespace
} // namespace Casino::Games::CardFinding
