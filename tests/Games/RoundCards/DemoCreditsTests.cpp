// A round table's demo credits across a dropped link: the returning link refills the layer's
// balance pills with the wallet's figure (a guest's stay blank), and the credits must be written
// over it again; nothing is pushed outside demo play or after the table has gone.
#include "Client/Framework/BalanceTrust.h"
#include "Demo/DemoWorld.h"
#include "Games/RoundCards/DemoCredits.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace Casino::Games::RoundCards {
namespace {

using Client::Framework::BalanceTrust;
using Demo::Testing::SessionAnswer;

class RoundDemoCredits : public Demo::Testing::DemoWorld
{
protected:
    RoundDemoCredits() { BalanceTrust::ResetForTests(); }
    ~RoundDemoCredits() override { BalanceTrust::ResetForTests(); }

    void DropAndRestoreTheLink()
    {
        BalanceTrust::Set(false);
        BalanceTrust::Set(true);
        Frame();
    }

    std::vector<std::string> seen;
    std::function<void(const Platform::Decimal&)> onCredits = [this](const Platform::Decimal& v) {
        seen.push_back(v.ToString());
    };
};

TEST_F(RoundDemoCredits, AreWrittenAgainAfterTheBalancePillsAreRefilledUntilTheTableGoes)
{
    Prime();
    On("POST", "/demo/session", 201, SessionAnswer("ds_1", "25.5"));
    OpenGame("limbo");
    Platform::Ui::Element* layer = App::GameScreenRegistry::OpenLayerRoot();
    ASSERT_NE(layer, nullptr);
    auto host = std::make_shared<Platform::Ui::Element>();
    layer->Add(host);
    ASSERT_TRUE(DemoCredits::Bind(host.get(), onCredits));
    ASSERT_EQ(seen, std::vector<std::string>{"25.5"});

    BalanceTrust::Set(false);
    EXPECT_EQ(seen.size(), 1U) << "losing the link changes no credits";
    BalanceTrust::Set(true);
    Frame();
    EXPECT_EQ(seen, (std::vector<std::string>{"25.5", "25.5"})) << "the refill is followed by the credits";

    host->RemoveFromHierarchy();
    DropAndRestoreTheLink();
    EXPECT_EQ(seen.size(), 2U) << "no pushes after the table left its panel";
}

TEST_F(RoundDemoCredits, BindNothingOutsideDemoPlay)
{
    auto host = std::make_shared<Platform::Ui::Element>();
    EXPECT_FALSE(DemoCredits::Bind(host.get(), onCredits));
    DropAndRestoreTheLink();
    EXPECT_TRUE(seen.empty());
}

} // namespace
} // namespace Casino::Games::RoundCards
