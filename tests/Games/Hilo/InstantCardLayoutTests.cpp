// Where each instant card game's layer finds its layout: the registry's row for the slug, the
// screen's own path and a document that loads from that path all name the same layout.
#include "App/GameScreenRegistry.h"
#include "Games/Blackjack/BlackjackScreen.h"
#include "Games/CardFinding/CardFindingScreen.h"
#include "Games/Hilo/HiloScreen.h"
#include "Games/Jackpot3Patti/Jackpot3PattiScreen.h"
#include "Games/PaiGow/PaiGowScreen.h"
#include "Games/TeenPatti/TeenPattiScreen.h"
#include "Games/VideoPoker/VideoPokerScreen.h"
#include "Platform/Host/Resources.h"
#include "TestNames.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <string>

namespace Casino::Games {
namespace {

// One row for each game under test. Layout is written out by hand while ScreenPath is read from
// the screen's constant, so changing the path on one side alone makes the comparison fail.
struct LayoutCase
{
    std::string Slug;
    std::string Layout;     // as the layer registry lists it
    std::string ScreenPath; // what the screen names
    // GoogleTest finds this by argument-dependent lookup and prints the slug for a parameter,
    // where it would otherwise dump the struct's raw bytes.
    friend void PrintTo(const LayoutCase& row, std::ostream* out) { *out << row.Slug; }
};

class InstantCardLayout : public ::testing::TestWithParam<LayoutCase>
{
};

TEST_P(InstantCardLayout, TheRegistryTheScreenAndTheAssetsAgree)
{
    const LayoutCase& row = GetParam();
    const auto& table = App::GameScreenRegistry::Table();
    const auto found =
        std::find_if(table.begin(), table.end(), [&](const auto& entry) { return entry.first == row.Slug; });
    // Must be fatal, because the next line dereferences the iterator. The checks after it are not,
    // so one run can report several mismatches for a game.
    ASSERT_NE(found, table.end()) << row.Slug;
    EXPECT_EQ(found->second, row.Layout);
    EXPECT_EQ(row.ScreenPath, row.Layout);
    // Rows hold the path without its root, so hilo is loaded as UI/Hilo/HiloScreen. A null
    // document fails the row even when both names agree.
    EXPECT_NE(Platform::Host::Resources::LoadDocument("UI/" + row.Layout), nullptr) << row.Layout;
}

// The test walks these rows and not the registry, so a newly registered game goes unchecked until
// it gets a row here.
INSTANTIATE_TEST_SUITE_P(
    Games, InstantCardLayout,
    ::testing::Values(LayoutCase{"teen_patti_dealer", "TeenPatti/TeenPattiScreen",
                                 std::string(TeenPatti::TeenPattiScreen::kLayoutPath)},
                      LayoutCase{"jackpot_3patti", "Jackpot3Patti/Jackpot3PattiScreen",
                                 std::string(Jackpot3Patti::Jackpot3PattiScreen::kLayoutPath)},
                      LayoutCase{"blackjack", "Blackjack/BlackjackScreen",
                                 std::string(Blackjack::BlackjackScreen::kLayoutPath)},
                      LayoutCase{"card_finding", "CardFinding/CardFindingScreen",
                                 std::string(CardFinding::CardFindingScreen::kLayoutPath)},
                      LayoutCase{"hilo", "Hilo/HiloScreen", std::string(Hilo::HiloScreen::kLayoutPath)},
                      LayoutCase{"pai_gow_poker", "PaiGow/PaiGowScreen",
                                 std::string(PaiGow::PaiGowScreen::kLayoutPath)},
                      LayoutCase{"video_poker_jb", "VideoPoker/VideoPokerScreen",
                                 std::string(VideoPoker::VideoPokerScreen::kLayoutPath)}),
    TestNames::From(&LayoutCase::Slug));

} // namespace
} // namespace Casino::Games
