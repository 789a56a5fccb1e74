/*
 * Drives the balance trust flag by hand through BalanceTrust::Set and checks what the watched
 * pills, the balance endpoint and the Restored listeners see of it. A test starts the app with or
 * without a session, opens layers on the fixture's panel, then drops trust and brings it back
 * while frames carry the scripted answers. Losing trust takes effect inside the Set call;
 * refilling needs a balance read and so a run of frames. The trust state is static, so the fixture
 * resets it on both ends.
 */
#include "App/AppTestSupport.h"
#include "GameKit/Framework/BalanceTrust.h"
#include "Platform/Ui/Controls/Label.h"
#include "Platform/Ui/Documents/Panel.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace Casino::Client::Framework {
namespace {

using Platform::Net::HttpResult;
using Platform::Ui::Element;
using Platform::Ui::Label;

constexpr const char* kBalanceJson = R"({"balance":"1234.5000","currency":"INR"})";

// A root on the manual clock (its REST client on the scripted transport) and game layers on a
// panel of their own, each holding a balance pill.
class Trust : public App::Testing::AppWorld
{
protected:
    Trust()
    {
        BalanceTrust::ResetForTests();
        _panel.SetSize({390, 844});
    }
    ~Trust() override { BalanceTrust::ResetForTests(); }

    // Signed in: a stored refresh token, refreshed by the responder, which also answers the
    // balance read.
    void StartSignedIn()
    {
        StoreRefreshToken("stored-refresh");
        transport->SetResponder([this](const Platform::Net::HttpRequest& request) {
            if (request.Url.ends_with("/auth/refresh"))
                return HttpResult::Answered(200, Net::Testing::SessionJson("a", "r2", 7));
            if (request.Url.ends_with("/wallet/balance")) return HttpResult::Answered(200, BalanceBody);
            return HttpResult::Answered(404, R"({"error":"not_found"})");
        });
        StartApp();
        Run(3000);
    }

    // Root owns the tree; Pill and Amount are plain pointers into it, valid while Root is held,
    // even off the panel.
    struct Layer
    {
        std::shared_ptr<Element> Root;
        Element* Pill = nullptr;
        Label* Amount = nullptr;
    };

    Layer OpenLayer(const std::string& shown = "900.00")
    {
        Layer layer;
        layer.Root = std::make_shared<Element>();
        auto pill = std::make_shared<Element>();
        pill->SetName("balance-pill");
        auto amount = std::make_shared<Label>();
        amount->SetName("balance-amount");
        amount->SetText(shown);
        pill->Add(amount);
        layer.Root->Add(pill);
        _panel.Root().Add(layer.Root);
        layer.Pill = pill.get();
        layer.Amount = amount.get();
        // Watching comes last, once the pill carries both names and hangs in the panel: a layer
        // without them is not counted as watched, and with trust already lost the pill is blanked
        // during this call.
        BalanceTrust::Watch(layer.Root.get());
        return layer;
    }

    static bool Blank(const Layer& layer)
    {
        return layer.Amount->Text() == BalanceTrust::kBlank && layer.Pill->HasClass("is-loading");
    }

    std::size_t BalanceReads() const { return transport->CountFor("/wallet/balance"); }

    std::string BalanceBody = kBalanceJson;
    Platform::Ui::Panel _panel;
};

TEST_F(Trust, LosingTheLinkBlanksEveryWatchedPillOnce)
{
    StartSignedIn();
    const Layer a = OpenLayer();
    const Layer b = OpenLayer();
    BalanceTrust::Set(false);
    EXPECT_FALSE(BalanceTrust::Trusted());
    EXPECT_TRUE(Blank(a));
    EXPECT_TRUE(Blank(b));
    // A figure that reached the pill meanwhile is not blanked by a second loss.
    a.Amount->SetText("77.00");
    // Trust is already false here, so this call is no change and the 77.00 stays; it is the step
    // from trusted to untrusted that blanks.
    BalanceTrust::Set(false);
    EXPECT_EQ(a.Amount->Text(), "77.00");
}

TEST_F(Trust, TrustedAgainWhileTrustedSendsNoRequest)
{
    StartSignedIn();
    const Layer layer = OpenLayer();
    const std::size_t before = transport->Count();
    int restored = 0;
    const auto hold = BalanceTrust::Restored([&] { ++restored; });
    BalanceTrust::Set(true);
    Run(100);
    EXPECT_EQ(transport->Count(), before);
    EXPECT_EQ(restored, 0);
    EXPECT_EQ(layer.Amount->Text(), "900.00");
}

TEST_F(Trust, ALayerOpenedWhileTheLinkIsDownStartsBlank)
{
    StartSignedIn();
    BalanceTrust::Set(false);
    const Layer layer = OpenLayer();
    EXPECT_TRUE(Blank(layer));
}

TEST_F(Trust, ReturningTrustRereadsTheBalanceAndRefillsThePills)
{
    StartSignedIn();
    const Layer a = OpenLayer();
    const Layer b = OpenLayer();
    int restored = 0;
    const auto hold = BalanceTrust::Restored([&] { ++restored; });
    BalanceTrust::Set(false);
    // Counted after the loss, so the one extra read below belongs to the return of trust: two
    // pills share a single read.
    const std::size_t reads = BalanceReads();
    BalanceTrust::Set(true);
    Run(100);
    EXPECT_EQ(BalanceReads(), reads + 1);
    for (const Layer* layer : {&a, &b}) {
        EXPECT_EQ(layer->Amount->Text(), "1234.50");
        EXPECT_FALSE(layer->Pill->HasClass("is-loading"));
    }
    EXPECT_EQ(restored, 1);
}

TEST_F(Trust, TrustReturningWithoutASessionRaisesRestoredAndLeavesThePillsBlank)
{
    StartApp();
    const Layer layer = OpenLayer();
    int restored = 0;
    const auto hold = BalanceTrust::Restored([&] { ++restored; });
    BalanceTrust::Set(false);
    BalanceTrust::Set(true);
    // Raised before any frame: nothing to wait for.
    EXPECT_EQ(restored, 1);
    Run(100);
    EXPECT_EQ(BalanceReads(), 0U);
    EXPECT_TRUE(Blank(layer));
}

TEST_F(Trust, AnAnswerThatArrivesAfterTrustIsLostAgainIsDropped)
{
    StartSignedIn();
    const Layer layer = OpenLayer();
    int restored = 0;
    const auto hold = BalanceTrust::Restored([&] { ++restored; });
    BalanceTrust::Set(false);
    // The hold is placed before trust returns, so the recovery read is caught in flight and the
    // second loss falls between request and answer.
    transport->HoldRequestsTo("/wallet/balance");
    BalanceTrust::Set(true);
    Run(50);
    ASSERT_EQ(transport->HeldCount(), 1U);
    BalanceTrust::Set(false);
    // The late answer is a good one, 200 with 1234.5000, so a pill that is still blank shows the
    // answer was dropped and not that it failed.
    transport->Release(0, HttpResult::Answered(200, kBalanceJson));
    Run(100);
    EXPECT_TRUE(Blank(layer));
    EXPECT_EQ(restored, 0);
}

TEST_F(Trust, AFailedRereadLogsItsWireCodeAndStillRaisesRestored)
{
    StartSignedIn();
    const Layer layer = OpenLayer();
    int restored = 0;
    const auto hold = BalanceTrust::Restored([&] { ++restored; });
    BalanceTrust::Set(false);
    BalanceBody = R"({"error":"internal_error"})";
    // Answers every path with a 500, so the recovery read cannot succeed; Restored is still due,
    // because listeners wait for the read to end, not to succeed.
    transport->SetResponder([](const Platform::Net::HttpRequest&) {
        return HttpResult::Answered(500, R"({"error":"internal_error","message":"boom"})");
    });
    BalanceTrust::Set(true);
    Run(3000);
    EXPECT_TRUE(log.Contains("[balance] recovery read failed (internal_error); game pills stay blank until "
                             "the next authoritative figure"));
    EXPECT_EQ(restored, 1);
    EXPECT_TRUE(Blank(layer));
}

TEST_F(Trust, AListenerThatThrowsDoesNotStopTheOthers)
{
    StartApp();
    int later = 0;
    // The throwing listener is registered ahead of the counting one, so if they run in that order
    // an uncaught throw would keep the second from being told.
    const auto first = BalanceTrust::Restored([] { throw std::runtime_error("listener broke"); });
    const auto second = BalanceTrust::Restored([&] { ++later; });
    BalanceTrust::Set(false);
    BalanceTrust::Set(true);
    EXPECT_EQ(later, 1);
    EXPECT_TRUE(log.Contains("listener broke"));
}

TEST_F(Trust, ALayerThatLeavesItsPanelIsNoLongerWatched)
{
    StartSignedIn();
    const Layer kept = OpenLayer();
    const Layer gone = OpenLayer();
    ASSERT_EQ(BalanceTrust::WatchedCount(), 2U);
    // The Layer still holds Root, so the elements live on and the amount can be read below;
    // leaving the panel is enough to end the watch, and at once, without a frame.
    gone.Root->RemoveFromHierarchy();
    EXPECT_EQ(BalanceTrust::WatchedCount(), 1U);
    BalanceTrust::Set(false);
    EXPECT_TRUE(Blank(kept));
    EXPECT_EQ(gone.Amount->Text(), "900.00");
}

TEST_F(Trust, ALayerWithoutBalanceElementsIsNotWatched)
{
    StartApp();
    auto root = std::make_shared<Element>();
    // This label shows a number but has no balance name, and its text alone does not make it a
    // pill. The null layer below is accepted and adds nothing.
    root->Add(std::make_shared<Label>("1.00"));
    _panel.Root().Add(root);
    BalanceTrust::Watch(root.get());
    BalanceTrust::Watch(nullptr);
    EXPECT_EQ(BalanceTrust::WatchedCount(), 0U);
}

} // namespace
} // namespace Casino::Client::Framework
