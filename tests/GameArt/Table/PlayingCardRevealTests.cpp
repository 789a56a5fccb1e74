/*
 * Drives a playing card's reveal on a clock set by hand and checks which phase the card shows at
 * given moments. Each test puts a card in a panel, runs a pass at 0 ms so that the reveal starts
 * from a known time, calls Reveal and then moves the clock with UpdateAt. The phase is read back
 * from the card's classes and its face-down flag. Durations come from motion tokens where a world
 * has them; with a null token pointer each of the two timed phases lasts 1 ms.
 */
#include "GameArt/Table/PlayingCardElement.h"

#include "Feel/Motion/MotionTokens.h"
#include "Platform/Ui/Style/StyleSheet.h"
#include "PlayingCardTestSupport.h"

#include <gtest/gtest.h>

#include <memory>

namespace Casino::Games::Table {
namespace {

using Testing::CardPanel;

const Card kQueenOfHearts{12, CardSuit::Hearts};

enum class Phase
{
    Back,
    Charging,
    Flipping,
    Face
};

// The classes are asked before the flag because a card still reports FaceDown while it charges, so
// the flag alone would make a charging card look like Back.
Phase PhaseOf(const PlayingCardElement& card)
{
    if (card.HasClass("is-charging")) return Phase::Charging;
    if (card.HasClass("is-flipping")) return Phase::Flipping;
    return card.FaceDown() ? Phase::Back : Phase::Face;
}

// A world whose motion tokens come from a sheet, as a screen's do.
class RevealWorld : public CardPanel
{
public:
    void UseTokens(std::string_view revealDuration, std::string_view fastDuration)
    {
        std::string css = ".timing { position: absolute; }\n";
        // Every probe class gets a rule, 100 ms for those a test does not set, so the two
        // durations under test stand apart from the rest.
        for (const auto probe : Client::Feel::MotionTokens::ProbeClasses) {
            std::string duration = "100ms";
            if (probe == "timing--reveal") duration = std::string(revealDuration);
            if (probe == "timing--fast") duration = std::string(fastDuration);
            css += "." + std::string(probe) + " { transition-duration: " + duration + "; }\n";
        }
        panel.Root().AddStyleSheet(Platform::Ui::StyleSheet::Parse(css, "timing-test.css"));
        tokens = std::make_unique<Client::Feel::MotionTokens>(host.get());
        tokens->ResolveWhenReady([] {});
        // The passes lay out the probes so that the tokens can resolve; the caller checks
        // IsResolved before it relies on them.
        Settle();
    }

    // Null until UseTokens runs, which is how the first row hands Reveal no tokens. As a member of
    // the derived class it is destroyed before the base's panel and host.
    std::unique_ptr<Client::Feel::MotionTokens> tokens;
};

TEST(PlayingCardReveal, ChargesThenFlipsThenShowsTheFace)
{
    struct Step
    {
        int64_t nowMs;
        Phase phase;
        // Total calls so far, not calls in this step, so a 1 at both 420 and 900 ms shows that the
        // callback ran once.
        int turned;
    };
    struct Row
    {
        const char* reveal;
        const char* fast;
        std::vector<Step> steps;
        const char* why;
    };
    // The times sit on both sides of each change: charging ends at 300 and flipping at 300 + 120 =
    // 420. Fractions are cut off each duration before they are added, so 250.9 and 80.7 give 250 +
    // 80 = 330, where the exact sum would be 331.6.
    const Row rows[] = {
        {nullptr,
         nullptr,
         {{0, Phase::Charging, 0}, {1, Phase::Flipping, 0}, {2, Phase::Face, 1}},
         "no tokens: 1 ms each"},
        {"0.4ms",
         "0ms",
         {{0, Phase::Charging, 0}, {1, Phase::Flipping, 0}, {2, Phase::Face, 1}},
         "short tokens: 1 ms each"},
        {"300ms",
         "120ms",
         {{299, Phase::Charging, 0},
          {300, Phase::Flipping, 0},
          {419, Phase::Flipping, 0},
          {420, Phase::Face, 1},
          {900, Phase::Face, 1}},
         "the tokens' durations"},
        {"250.9ms",
         "80.7ms",
         {{250, Phase::Flipping, 0}, {329, Phase::Flipping, 0}, {330, Phase::Face, 1}},
         "whole milliseconds"},
    };
    for (const Row& row : rows) {
        RevealWorld world;
        if (row.reveal != nullptr) {
            world.UseTokens(row.reveal, row.fast);
            ASSERT_TRUE(world.tokens->IsResolved()) << row.why;
        }
        auto card = world.AddCard();
        world.UpdateAt(0);
        int turned = 0;
        card->Reveal(kQueenOfHearts, world.tokens.get(), [&turned] { ++turned; });
        EXPECT_EQ(PhaseOf(*card), Phase::Charging) << row.why << ": at once";
        EXPECT_TRUE(card->FaceDown()) << row.why << ": the back shows while charging";
        for (const Step& step : row.steps) {
            world.UpdateAt(step.nowMs);
            EXPECT_EQ(PhaseOf(*card), step.phase) << row.why << " at " << step.nowMs;
            EXPECT_EQ(turned, step.turned) << row.why << " at " << step.nowMs;
        }
        EXPECT_EQ(card->Current(), kQueenOfHearts) << row.why;
        EXPECT_TRUE(card->HasClass("pcard--red")) << row.why;
    }
}

TEST(PlayingCardReveal, TheLastStepOverwritesASetMadeMeanwhile)
{
    CardPanel world;
    auto card = world.AddCard();
    world.UpdateAt(0);
    card->Reveal(kQueenOfHearts, nullptr);
    // This lands while the card is charging. The reveal keeps its own card and writes it at the
    // last step, here at 2 ms, so the clubs are lost.
    card->Set({2, CardSuit::Clubs}, false);
    world.UpdateAt(1);
    world.UpdateAt(2);
    EXPECT_EQ(card->Current(), kQueenOfHearts);
    EXPECT_FALSE(card->FaceDown());
}

TEST(PlayingCardReveal, AnUnknownCardStaysFaceDownAndStillCallsBack)
{
    CardPanel world;
    auto card = world.AddCard();
    world.UpdateAt(0);
    bool turned = false;
    // The callback still comes when there is no face to show, so a caller that waits for it can go
    // on.
    card->Reveal(Card::Parse("zz"), nullptr, [&turned] { turned = true; });
    world.UpdateAt(1);
    world.UpdateAt(2);
    EXPECT_TRUE(turned);
    EXPECT_TRUE(card->FaceDown());
    EXPECT_EQ(PhaseOf(*card), Phase::Back);
}

TEST(PlayingCardReveal, ACardThatLeavesThePanelNeverTurnsAfterItDies)
{
    CardPanel world;
    auto card = world.AddCard();
    world.UpdateAt(0);
    bool turned = false;
    card->Reveal(kQueenOfHearts, nullptr, [&turned] { turned = true; });
    // Both the host's share and the test's share are let go before the clock moves. The updates
    // then pass 2 ms, the moment at which the callback would have run.
    world.host->Remove(*card);
    card.reset();
    world.UpdateAt(1);
    world.UpdateAt(2);
    EXPECT_FALSE(turned);
}

} // namespace
} // namespace Casino::Games::Table
