/*
 * Runs the real shell controller and its real layout inside a headless application, with fake tab
 * screens behind ShellHooks. The fixture resets the process-wide state and installs the Bets and
 * Wallet factories; a test then sets further hooks, calls StartShell and drives time with Frame.
 * The fake screens write to a shared journal and Built counts factory calls, so tests can check
 * the order of shown and hidden and that a screen is built once. Class names on the elements stand
 * for what a player would see.
 */
#include "Shell/ShellController.h"

#include "Feel/Haptics/Haptics.h"
#include "Models/Currencies.h"
#include "Platform/Async/ManualClock.h"
#include "Platform/Audio/SilentAudioBackend.h"
#include "Platform/Host/Application.h"
#include "Platform/Host/Device.h"
#include "Platform/Host/DocumentView.h"
#include "Platform/Host/GameObject.h"
#include "Platform/Host/Resources.h"
#include "Platform/Host/World.h"
#include "Platform/Store/StoreTestSupport.h"
#include "Platform/Store/StoredSettings.h"
#include "Platform/Ui/Controls/Button.h"
#include "Platform/Ui/Controls/Label.h"
#include "Platform/Ui/Controls/TemplateContainer.h"
#include "Platform/Ui/Documents/UiDocument.h"
#include "Shell/ISessionAware.h"
#include "Shell/ShellHooks.h"
#include "ShellKit/IShellScreen.h"
#include "ShellKit/Icons.h"
#include "ShellKit/ReduceMotion.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace Casino::Shell {
namespace {

using Platform::Ui::Element;

// A tab screen that writes what the shell asked of it.
class FakeScreen final : public IShellScreen, public ISessionAware
{
public:
    // Keeps a reference to the journal, so the journal must outlive the screen. The root gets its
    // class and name here because the shell handles screens through their root element.
    FakeScreen(std::string name, std::vector<std::string>& journal)
        : _name(std::move(name)), _journal(journal)
    {
        _root = std::make_shared<Element>();
        _root->AddClass("shell__screen");
        _root->SetName("screen-" + _name);
    }
    std::shared_ptr<Element> Root() const override { return _root; }
    void OnShown() override { _journal.push_back(_name + ".shown"); }
    void OnHidden() override { _journal.push_back(_name + ".hidden"); }
    void OnSessionChanged(bool session) override { _journal.push_back(_name + (session ? ".in" : ".out")); }

private:
    std::string _name;
    std::vector<std::string>& _journal;
    std::shared_ptr<Element> _root;
};

// Stands in for the shell's balance source: a test sets the public fields, and Suspend only counts
// its calls.
class FakeLobbyData final : public IShellLobbyData
{
public:
    Platform::Event<std::string>& BalanceChanged() override { return Changed; }
    bool BalanceInFlight() const override { return InFlight; }
    std::optional<std::string> Balance() const override { return Current; }
    void Suspend() override { ++Suspends; }

    Platform::Event<std::string> Changed;
    bool InFlight = false;
    std::optional<std::string> Current;
    int Suspends = 0;
};

class Shell : public ::testing::Test
{
protected:
    // Options takes the address of clock, which works because clock is declared before app and is
    // therefore already built.
    Shell() : app(Options(clock))
    {
        // Device, hooks, motion and haptics settings belong to the process, so they are reset
        // before use as well as after. Otherwise a test would start with what an earlier one left.
        Platform::Host::Device::ResetForTests();
        Platform::StoredSettings::SetDirectoryForTests(settingsDir.Path());
        app.SetScreenSize({390, 844});
        ShellHooks::ResetForTests();
        ReduceMotion::ResetForTests();
        Client::Feel::Haptics::ResetForTests();
        ShellHooks& hooks = ShellHooks::Current();
        // Only these two tabs get a factory; a tab without one shows the shell's placeholder.
        hooks.CreateBets = [this](auto) { return Make("bets"); };
        hooks.CreateWallet = [this] { return Make("wallet"); };
    }

    ~Shell() override
    {
        // Shuts the application down while all members still exist. Journal is declared after
        // controller and so is destroyed before it, and a screen hidden during a later teardown
        // would write to a dead list.
        app.Shutdown();
        ShellHooks::ResetForTests();
        ReduceMotion::ResetForTests();
        Client::Feel::Haptics::ResetForTests();
    }

    // Static, because it runs in the initializer list before app exists; that is also why the
    // clock is passed in.
    static Platform::Host::ApplicationOptions Options(Platform::ManualClock& clock)
    {
        Platform::Host::ApplicationOptions options;
        options.TimeSource = &clock;
        options.AudioOutput = std::make_unique<Platform::Audio::SilentAudioBackend>();
        return options;
    }

    std::shared_ptr<IShellScreen> Make(const std::string& name)
    {
        ++Built[name];
        return std::make_shared<FakeScreen>(name, Journal);
    }

    // The document is set before the controller is added, so the controller finds its tree. The
    // frame lets it start up; hooks that matter at start must be installed before this call.
    void StartShell()
    {
        auto object = app.World().CreateObject("Shell");
        object->AddComponent<Platform::Host::DocumentView>()->SetDocument(
            Platform::Host::Resources::LoadDocument("UI/Shell/Shell"));
        controller = object->AddComponent<ShellController>();
        Frame();
    }

    void Frame(int64_t ms = 16)
    {
        clock.Advance(ms);
        app.RunFrame();
    }

    // Gives null while the shell has no tree, but needs controller to be set, so StartShell must
    // come first. It searches the current tree on each call, which matters once a re-enable has
    // replaced that tree.
    [[nodiscard]] Element* Named(std::string_view name) const
    {
        return controller->ShellElement() != nullptr ? controller->ShellElement()->Q<Element>(name) : nullptr;
    }

    Platform::Testing::TempDirectory settingsDir;
    Platform::ManualClock clock;
    Platform::Host::Application app;
    std::shared_ptr<ShellController> controller;
    std::vector<std::string> Journal;
    std::map<std::string, int> Built;
};

// With no clients there is no lobby to build, so Play holds the placeholder. It must still carry
// both state classes, since the first tab is chosen without animation.
TEST_F(Shell, StartsOnPlayWithoutAnimationShowingThePlaceholderUntilTheLobbyExists)
{
    StartShell();
    ASSERT_EQ(ShellController::Current(), controller.get());
    EXPECT_EQ(controller->ActiveTab(), ShellTab::Play);
    IShellScreen* play = controller->ScreenOf(ShellTab::Play);
    ASSERT_NE(play, nullptr);
    EXPECT_TRUE(play->Root()->HasClass("is-active"));
    EXPECT_TRUE(play->Root()->HasClass("is-entered")) << "no animation at start";
    EXPECT_TRUE(play->Root()->HasClass("shell__screen--placeholder"));
    EXPECT_TRUE(Named("tab-play")->HasClass("is-active"));
    EXPECT_TRUE(Named("balance-pill")->HasClass("is-loading")) << "no lobby data: no figure yet";
}

TEST_F(Shell, TappingATabHidesTheOldScreenAndEntersTheNewOneAMomentLater)
{
    StartShell();
    // Raises the button's event directly, so no pointer input or hit test is involved, and no
    // frame has run when the checks below look.
    dynamic_cast<Platform::Ui::Button*>(Named("tab-bets"))->Clicked.Raise();
    EXPECT_EQ(controller->ActiveTab(), ShellTab::Bets);
    EXPECT_TRUE(Named("tab-bets")->HasClass("is-active"));
    EXPECT_FALSE(Named("tab-play")->HasClass("is-active"));
    IShellScreen* bets = controller->ScreenOf(ShellTab::Bets);
    ASSERT_NE(bets, nullptr);
    EXPECT_TRUE(bets->Root()->HasClass("is-active"));
    EXPECT_FALSE(bets->Root()->HasClass("is-entered")) << "entered 1 ms later";
    // One 16 ms frame is more than the 1 ms delay, so the second class has arrived by now.
    Frame();
    EXPECT_TRUE(bets->Root()->HasClass("is-entered"));
    // Only Bets appears, as the placeholder that was hidden does not write to the journal.
    EXPECT_EQ(Journal, (std::vector<std::string>{"bets.shown"}));

    controller->SelectTab(ShellTab::Bets, true);
    EXPECT_EQ(Journal, (std::vector<std::string>{"bets.shown", "bets.shown"}))
        << "the active tab again: shown, not hidden";
    controller->SelectTab(ShellTab::Wallet, false);
    EXPECT_EQ(Journal.back(), "wallet.shown");
    // The old screen is told it is hidden before the new one is told it is shown, so the entry
    // before the last belongs to Bets.
    EXPECT_EQ(Journal[Journal.size() - 2], "bets.hidden");
    EXPECT_FALSE(bets->Root()->HasClass("is-active"));
    controller->SelectTab(ShellTab::Bets, false);
    // Bets has been selected three times by now, yet its factory ran once.
    EXPECT_EQ(Built["bets"], 1) << "built once, kept";
}

TEST_F(Shell, ATabWithoutAScreenInThisBuildShowsComingUp)
{
    StartShell();
    controller->SelectTab(ShellTab::Promos, false);
    IShellScreen* promos = controller->ScreenOf(ShellTab::Promos);
    ASSERT_NE(promos, nullptr);
    EXPECT_TRUE(promos->Root()->HasClass("shell__screen--placeholder"));
}

TEST_F(Shell, AWinToastCarriesItsIconTitleAndAmountThenLeavesAfterSixBeats)
{
    Models::Currencies::Set("INR");
    StartShell();
    controller->ShowToast("Big win", "", ToastKind::Win, std::string("1250.5"));
    Element* layer = Named("toast-layer");
    ASSERT_NE(layer, nullptr);
    // New toasts are added at the end of the layer, so the last child is the one just shown.
    Element* toast = layer->ChildAt(layer->ChildCount() - 1);
    EXPECT_TRUE(toast->HasClass("toast"));
    EXPECT_TRUE(toast->HasClass("toast--win"));
    // The three children are the icon, the column of texts and the amount. Asserted because the
    // lines below index them.
    ASSERT_EQ(toast->ChildCount(), 3U);
    EXPECT_TRUE(toast->ChildAt(0)->HasClass("toast__icon"));
    // The icon's glyph is kept in the element's user data; the cast throws if something other than
    // an IconGlyph is stored there.
    EXPECT_EQ(std::any_cast<IconGlyph>(toast->ChildAt(0)->UserData()), IconGlyph::Trophy);
    EXPECT_EQ(toast->ChildAt(1)->ChildCount(), 1U) << "no body label for an empty body";
    auto* amount = dynamic_cast<Platform::Ui::Label*>(toast->ChildAt(2));
    ASSERT_NE(amount, nullptr);
    // 1250.5 is shown with the rupee sign, a thousands comma and two decimals.
    EXPECT_EQ(amount->Text(), "\u20b91,250.50");
    // The toast joins the tree without this class and gets it on the next frame, so the change of
    // style has a starting point to animate from.
    EXPECT_FALSE(toast->HasClass("is-visible"));
    Frame();
    EXPECT_TRUE(toast->HasClass("is-visible"));

    const int64_t dwell = controller->ToastDwellMs();
    ASSERT_GT(dwell, 0);
    // A weak pointer lets the shell free the toast as usual. The plain pointer must not be read
    // once the toast may have left.
    std::weak_ptr<Element> weak = toast->Self();
    // Starts at 16 because one frame has already passed, and stops short of the dwell. With a
    // dwell of 1000 ms it would run 60 frames and leave the toast 976 ms old.
    for (int64_t spent = 16; spent < dwell - 32; spent += 16)
        Frame();
    EXPECT_TRUE(toast->HasClass("is-visible")) << "still dwelling";
    // Waits at most 120 frames, or 1920 ms, for the rest of the dwell and the exit. A toast counts
    // as gone when it is freed or merely taken out of the layer.
    for (int i = 0; i < 120 && !weak.expired() && weak.lock()->Parent() != nullptr; ++i)
        Frame();
    EXPECT_TRUE(weak.expired() || weak.lock()->Parent() == nullptr) << "gone after its dwell and exit";
}

// Having a listener decides the outcome: without one, RequestGame shows an info toast that names
// the slug; with one, the slug goes to the listener.
TEST_F(Shell, AGameRequestWithNobodyListeningSaysOpeningSoon)
{
    StartShell();
    controller->RequestGame("keno");
    Element* layer = Named("toast-layer");
    Element* toast = layer->ChildAt(layer->ChildCount() - 1);
    ASSERT_TRUE(toast->HasClass("toast--info"));
    auto* title = toast->Q<Platform::Ui::Label>(std::string_view{}, "toast__title");
    auto* body = toast->Q<Platform::Ui::Label>(std::string_view{}, "toast__body");
    ASSERT_NE(title, nullptr);
    ASSERT_NE(body, nullptr);
    EXPECT_EQ(title->Text(), "Opening soon");
    EXPECT_EQ(body->Text(), "keno is not playable in this build yet.");

    std::string opened;
    // The subscription is kept in a local so that the listener is still there for the request
    // below.
    auto subscription =
        controller->GameRequested().Subscribe([&](const std::string& slug) { opened = slug; });
    controller->RequestGame("mines");
    EXPECT_EQ(opened, "mines");
}

TEST_F(Shell, WithdrawnTrustBlanksThePillUntilTheNextBalance)
{
    auto data = std::make_shared<FakeLobbyData>();
    data->Current = "1000.0000";
    Models::Currencies::Set("INR");
    ShellHooks::Current().CreateLobbyData = [data](auto, auto) { return data; };
    StartShell();
    auto* amount = dynamic_cast<Platform::Ui::Label*>(Named("balance-amount"));
    ASSERT_NE(amount, nullptr);
    // No application root here: the shell makes no lobby data without the clients.
    controller->SetBalanceTrusted(false);
    EXPECT_TRUE(Named("balance-pill")->HasClass("is-loading"));
    // With no figure to show, the label keeps the currency sign and puts a dash in place of the
    // amount.
    EXPECT_EQ(amount->Text(), "\u20b9\u2014");
    controller->SetBalanceTrusted(true);
    EXPECT_TRUE(Named("balance-pill")->HasClass("is-loading")) << "trust alone shows no figure";
}

TEST_F(Shell, ReduceMotionIsStoredAppliedAndDampsHaptics)
{
    StartShell();
    controller->SetReduceMotion(true);
    // The fallback is the opposite of the expected value, here and in the last check, so a setting
    // that was never stored cannot pass.
    EXPECT_EQ(Platform::StoredSettings::Shared().GetInt(ShellController::ReduceMotionPref, 0), 1);
    // Accepts the class on the shell element, on its parent or on the panel root's first child, so
    // the test does not fix which of them carries it.
    EXPECT_TRUE(controller->ShellElement()->Parent()->HasClass("reduce-motion") ||
                controller->ShellElement()->HasClass("reduce-motion") ||
                controller->ShellElement()->GetPanel()->Root().ChildAt(0)->HasClass("reduce-motion"));
    EXPECT_TRUE(Client::Feel::Haptics::Damped());
    EXPECT_TRUE(ShellController::ReduceMotionEnabled());
    controller->SetReduceMotion(false);
    EXPECT_FALSE(Client::Feel::Haptics::Damped());
    EXPECT_EQ(Platform::StoredSettings::Shared().GetInt(ShellController::ReduceMotionPref, 1), 0);
}

// Disabling gives up the shared Current pointer, and enabling binds a fresh tree and returns to
// Play. Screens outlive the old tree, so selecting Bets again must move the kept root instead of
// building another.
TEST_F(Shell, DisablingReleasesCurrentAndAReenableRebindsTheNewTree)
{
    StartShell();
    controller->SelectTab(ShellTab::Bets, false);
    controller->GameObject().SetActive(false);
    EXPECT_EQ(ShellController::Current(), nullptr);
    controller->GameObject().SetActive(true);
    Frame();
    EXPECT_EQ(ShellController::Current(), controller.get());
    EXPECT_EQ(controller->ActiveTab(), ShellTab::Play) << "each enable ends on Play";
    controller->SelectTab(ShellTab::Bets, false);
    // Named looks in the new tree, so this fails if the kept root is still attached to the old
    // stage.
    EXPECT_EQ(controller->ScreenOf(ShellTab::Bets)->Root()->Parent(), Named("stage"))
        << "a screen built before is put back into the new stage";
    EXPECT_EQ(Built["bets"], 1);
}

} // namespace
} // namespace Casino::Shell
