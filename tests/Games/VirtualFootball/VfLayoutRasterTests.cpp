// The shipped football layout rendered by the rasterizer at the phone's size and the tall one
// with a match open, prices and an accepted bet: the tabs, the coupon, the rail and the stake
// line lie inside the window, below the stage, and the stage keeps room for the pitch. With
// CASINO_VF_LAYOUT_PNG naming a folder the frames are written there for the eye.

#include "Games/VirtualFootball/VfScreenTestWorld.h"
#include "Platform/Host/Resources.h"
#include "ShellKit/RasterScreen.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

namespace Casino::Games::VirtualFootball::Testing {
namespace {

struct SizeRow
{
    const char* Name;
    int Width;
    int Height;
};

class VfLayoutRaster : public ::testing::TestWithParam<SizeRow>
{
};

TEST_P(VfLayoutRaster, TheControlsFitTheWindowBelowTheStage)
{
    const SizeRow& size = GetParam();
    Shell::KitTest::RasterScreen screen{size.Width, size.Height};
    ASSERT_TRUE(Platform::Host::Resources::Root()) << "the assets are found";
    Platform::Ui::UiDocument::ClearCache();
    const auto document = Platform::Host::Resources::LoadDocument("UI/VirtualFootball/VirtualFootballScreen");
    ASSERT_TRUE(document);
    auto container = document->Instantiate(screen.Root());
    container->Style().SetFlexGrow(1.0f);
    auto feed = std::make_shared<HandFootballFeed>();
    VirtualFootballScreen game([feed] { return std::static_pointer_cast<IVirtualFootballFeed>(feed); });
    game.Attach(container.get(), Client::Framework::GameContext::Offline());
    for (int i = 0; i < 6; ++i)
        screen.Frame();
    feed->Balance.Raise(BalanceChanged{"2500", "0", "test"});
    feed->Open.Raise(RoundOpened{12, 15000, std::string("10"), std::string("5000")});
    VirtualSports::SportPrices::PriceMap prices;
    prices["result_home"] = {"2.45", std::string("0.38")};
    prices["result_draw"] = {"3.75", std::string("0.24")};
    prices["result_away"] = {"2.45", std::string("0.38")};
    game.AdoptPrices(prices);
    auto* home = VfScreenTestWorld::FindCell(screen.Root().Q("group-result"), "SHAAN FC");
    ASSERT_NE(home, nullptr);
    Platform::Testing::Click(*home);
    ASSERT_EQ(feed->Bets.size(), 1u);
    BetAck ack;
    ack.BetId = 1;
    ack.Selection = feed->Bets[0].Key;
    ack.Stake = feed->Bets[0].Stake;
    ack.Balance = "2400";
    feed->Bets[0].OnAck(ack);
    for (int i = 0; i < 30; ++i)
        screen.Frame();

    const auto bottom = static_cast<float>(size.Height);
    const float stageBottom = screen.Root().Q("stage")->WorldBound().Bottom();
    for (const char* name : {"tab-result", "board-scroll", "stake-amount", "stake-500", "betline-total"}) {
        SCOPED_TRACE(name);
        const auto box = screen.Root().Q(name)->WorldBound();
        EXPECT_GT(box.Height, 0.0f);
        EXPECT_LE(box.Bottom(), bottom + 0.5f);
        EXPECT_GE(box.Y, stageBottom - 0.5f);
    }
    EXPECT_GE(screen.Root().Q("stage")->WorldBound().Height, 200.0f);

    if (const char* folder = std::getenv("CASINO_VF_LAYOUT_PNG")) {
        const auto path = std::filesystem::path(folder) / (std::string("vf-layout-") + size.Name + ".png");
        EXPECT_TRUE(screen.Surface().WritePng(path.string())) << path;
    }
    game.Detach();
}

INSTANTIATE_TEST_SUITE_P(Sizes, VfLayoutRaster,
                         ::testing::Values(SizeRow{"phone", 390, 844}, SizeRow{"tall", 720, 1280}),
                         [](const ::testing::TestParamInfo<SizeRow>& row) {
                             return std::string(row.param.Name);
                         });

} // namespace
} // namespace Casino::Games::VirtualFootball::Testing
