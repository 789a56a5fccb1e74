// A game layer's balance pill in demo play across a dropped realtime link: the practice credits
// come over REST, so the pill keeps what the layer wrote (the wallet's figure, or a guest's blank,
// would overwrite them); outside demo play the same drop still blanks it.
#include "GameKit/Demo/DemoWorld.h"
#include "GameKit/Framework/BalanceTrust.h"
#include "Platform/Ui/Controls/Label.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace Casino::Client::Framework {
namespace {

using Demo::Testing::SessionAnswer;
using Platform::Ui::Element;
using Platform::Ui::Label;

class DemoBalanceTrust : public Demo::Testing::DemoWorld
{
protected:
    DemoBalanceTrust() { BalanceTrust::ResetForTests(); }
    ~DemoBalanceTrust() override { BalanceTrust::ResetForTests(); }

    // A balance pill under the open layer, watched, reading what the layer wrote.
    Label* WatchPill(Element* layer, const std::string& shown)
    {
        auto pill = std::make_shared<Element>();
        pill->SetName(std::string(BalanceTrust::kPillName));
        auto amount = std::make_shared<Label>();
        amount->SetName(std::string(BalanceTrust::kAmountName));
        amount->SetText(shown);
        pill->Add(amount);
        layer->Add(pill);
        BalanceTrust::Watch(layer);
        _pill = pill;
        return amount.get();
    }

    std::shared_ptr<Element> _pill;
};

TEST_F(DemoBalanceTrust, ADroppedLinkLeavesTheCreditsAndTheRestoreStillReports)
{
    Prime();
    On("POST", "/demo/session", 201, SessionAnswer("ds_1", "25.5"));
    OpenGame("limbo");
    ASSERT_TRUE(Demo::DemoPlay::IsActive());
    Element* layer = App::GameScreenRegistry::OpenLayerRoot();
    ASSERT_NE(layer, nullptr);
    Label* amount = WatchPill(layer, "25.50");
    int restored = 0;
    const Platform::Subscription listening = BalanceTrust::Restored([&] { ++restored; });

    BalanceTrust::Set(false);
    EXPECT_EQ(amount->Text(), "25.50");
    EXPECT_FALSE(_pill->HasClass(BalanceTrust::kLoadingClass));
    BalanceTrust::Set(true);
    Frame();
    EXPECT_EQ(amount->Text(), "25.50") << "no wallet figure and no blank over the credits";
    EXPECT_EQ(restored, 1);
}

TEST_F(DemoBalanceTrust, OutsideDemoPlayADroppedLinkStillBlanksThePill)
{
    auto layer = std::make_shared<Element>();
    Label* amount = WatchPill(layer.get(), "900.00");
    ASSERT_FALSE(Demo::DemoPlay::IsActive());
    BalanceTrust::Set(false);
    EXPECT_EQ(amount->Text(), std::string(BalanceTrust::kBlank));
    EXPECT_TRUE(_pill->HasClass(BalanceTrust::kLoadingClass));
    BalanceTrust::Set(true);
}

} // namespace
} // namespace Casino::Client::Framework
