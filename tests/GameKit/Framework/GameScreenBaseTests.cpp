/*
 * Drives a real game screen, mounted under a test panel, against a stage that journals the calls
 * it receives. Most tests set up the shared config or stage first, then build and mount the
 * screen, then read the element tree by name and compare the journal with an exact list. Input
 * takes the same path as in play: clicks on named elements go through the slip or header and come
 * out as stage calls or screen events. Timing tests step the panel by hand with At, because
 * mounting alone does not resolve the motion timings.
 */
#include "GameKit/Framework/GameScreenBase.h"

#include "Feel/Motion/MotionTokens.h"
#include "FrameworkTestKit.h"
#include "GameKit/Framework/BetSlip.h"
#include "GameKit/Framework/GameHeader.h"
#include "GameKit/Framework/GameScreenChrome.h"
#include "GameKit/Framework/HistoryStrip.h"
#include "GameKit/Framework/MultiplierReadout.h"
#include "GameKit/Framework/ResultBanner.h"
#include "JournalStage.h"
#include "Platform/Ui/Controls/Button.h"
#include "Platform/Ui/Controls/Label.h"
#include "Platform/Ui/TapKit.h"
#include "TestNames.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Casino::Client::Framework {
namespace {

using Platform::Ui::Element;
using Platform::Ui::Label;

class GameScreenBaseTest : public ::testing::Test
{
protected:
    // Shared with the screen under test, so a test edits it before constructing the screen.
    // GoogleTest builds a new fixture for each test, so an edit never reaches the next one.
    std::shared_ptr<GameScreenConfig> config = std::make_shared<GameScreenConfig>();
    // The test keeps its own share of the stage, so the journal and the captured context stay
    // readable even after a screen is destroyed.
    std::shared_ptr<Testing::JournalStage> stage = std::make_shared<Testing::JournalStage>();
    Testing::HapticsRecorder haptics;
    Testing::PanelWorld world;

    // Dereferences the lookup unchecked, so use it only for names that must exist. Where an
    // element may be missing, go through Q or Count instead.
    Element& Named(std::string_view name) { return *world.Root().Q(name); }
    // Counts all the matches rather than finding the first, which lets a test detect both a
    // missing element (0) and one built twice (2).
    int Count(std::string_view name) { return static_cast<int>(world.Root().Query(name).size()); }
};

TEST_F(GameScreenBaseTest, MountBindsEveryPartAndHandsTheStageItsContext)
{
    // Constructing the screen builds nothing; the tree and the stage's Build call come with Mount.
    GameScreenBase screen(stage, config, haptics.Feedback());
    screen.Mount(&world.Root());
    ASSERT_TRUE(screen.IsMounted());
    ASSERT_TRUE(screen.Root());
    EXPECT_EQ(screen.Root()->Name(), "game-screen-root");

    EXPECT_EQ(stage->journal, (std::vector<std::string>{"Build"}));
    ASSERT_NE(world.Root().Q("stage-tree"), nullptr);
    EXPECT_EQ(world.Root().Q("stage-tree")->Parent(), &Named("game-stage"))
        << "the stage's tree goes into the stage";

    // The context the stage was handed in Build. The checks below compare pointers, not contents,
    // so a stage given a copy of a part would fail them.
    const GameStageContext& seen = stage->seen;
    EXPECT_EQ(seen.Screen, &screen);
    // Compares addresses: the stage must see the same config object that the screen reports, since
    // the screen's identity can differ from the one first configured.
    EXPECT_EQ(seen.Config.get(), &screen.Config());
    EXPECT_EQ(seen.Slip, screen.Slip());
    EXPECT_EQ(seen.Banner, screen.Banner());
    EXPECT_EQ(seen.History, screen.History());
    EXPECT_EQ(seen.Readout, screen.Readout());
    EXPECT_EQ(seen.Header, screen.Header());
    EXPECT_EQ(seen.Motion, screen.Motion());
    EXPECT_EQ(seen.Celebration, screen.Celebration());
    EXPECT_EQ(seen.Controls.get(), &Named("game-controls"));
    EXPECT_EQ(seen.Wash.get(), &Named("game-wash"));
    EXPECT_EQ(seen.LossWash.get(), &Named("game-loss-wash"));
    EXPECT_EQ(seen.Sparks.get(), &Named("game-sparks"));

    // Every part found its elements.
    EXPECT_TRUE(screen.Slip()->IsBound());
    EXPECT_TRUE(screen.History()->IsPresent());
    EXPECT_EQ(screen.Banner()->Root().get(), &Named("result-banner"));
    EXPECT_EQ(screen.Readout()->Value().get(), &Named("mult-value"));
    EXPECT_EQ(screen.Readout()->Status().get(), &Named("game-status"));
    EXPECT_EQ(screen.Header()->Title().get(), &Named("game-title"));
    // A probe's parent shows where the motion tokens put their measuring elements, which has to be
    // inside the screen for its styles to apply to them.
    EXPECT_EQ(screen.Motion()->Probe("timing--fast")->Parent(), screen.Root().get())
        << "tokens live on the root";

    // A fresh slip at the last balance (0).
    EXPECT_EQ(screen.Slip()->Phase(), BetSlipPhase::Idle);
    EXPECT_EQ(world.Root().Q<Label>("slip-action-label")->Text(), "PLACE BET");
    // The escape is the rupee sign. No balance was ever set here, so the hint has to format zero
    // rather than stay blank.
    EXPECT_EQ(world.Root().Q<Label>("slip-hint")->Text(), "Balance \u20b90.00");
}

// One row: the configured history length and the capacity the strip should end up with. They
// differ only when the length is below one.
struct HistoryLengthCase
{
    std::string_view Why;
    int32_t Length;
    int32_t Capacity;
};

class GameScreenHistoryLength : public GameScreenBaseTest,
                                public ::testing::WithParamInterface<HistoryLengthCase>
{
};

TEST_P(GameScreenHistoryLength, SetsTheStripsCapacity)
{
    // Has to be set before the mount, because the strip's capacity is taken from the config and
    // not pushed to it afterwards by the test.
    config->HistoryLength = GetParam().Length;
    GameScreenBase screen(stage, config, haptics.Feedback());
    screen.Mount(&world.Root());
    EXPECT_EQ(screen.History()->Capacity(), GetParam().Capacity);
    // Twenty pushes exceed the largest capacity in the table, so each row overflows: with a length
    // of 12 only 12 children remain, and with -3, raised to 1, a single one does.
    for (int i = 0; i < 20; ++i)
        screen.History()->PushNeutral(std::to_string(i));
    EXPECT_EQ(Named("history-strip-items").ChildCount(), static_cast<std::size_t>(GetParam().Capacity));
}

// The Why text also becomes the test's name, so it must stay distinct between rows.
INSTANTIATE_TEST_SUITE_P(Cases, GameScreenHistoryLength,
                         ::testing::Values(HistoryLengthCase{"default twelve", 12, 12},
                                           HistoryLengthCase{"five", 5, 5},
                                           HistoryLengthCase{"zero keeps one", 0, 1},
                                           HistoryLengthCase{"negative keeps one", -3, 1}),
                         TestNames::From(&HistoryLengthCase::Why));

TEST_F(GameScreenBaseTest, WithoutTheSlipTheScreenBindsAnUnboundOne)
{
    config->ShowBetSlip = false;
    GameScreenBase screen(stage, config, haptics.Feedback());
    screen.Mount(&world.Root());
    // The element is absent but the slip object is not: code may call Slip() without a null check
    // and ask IsBound() when it matters whether anything is on screen.
    EXPECT_EQ(screen.Parts().Slip, nullptr);
    ASSERT_TRUE(screen.Slip());
    EXPECT_FALSE(screen.Slip()->IsBound());
    EXPECT_EQ(Named("game-dock").ChildCount(), 1u) << "only the controls";
    // The stage still hears stake changes made in code.
    stage->journal.clear();
    // The journal was cleared to drop the earlier "Build", so the list must hold just this one
    // stake change.
    screen.Slip()->SetStake(Platform::Decimal(50));
    EXPECT_EQ(stage->journal, (std::vector<std::string>{"Stake 50"}));
}

TEST_F(GameScreenBaseTest, AStageThatBuildsNothingLeavesTheStageEmpty)
{
    // Replaces the stage's usual tree with a null one. Build is still journalled, and the screen
    // has to skip adding a null child to the stage element.
    stage->build = [](const GameStageContext&) { return std::shared_ptr<Element>(); };
    GameScreenBase screen(stage, config, haptics.Feedback());
    screen.Mount(&world.Root());
    EXPECT_EQ(stage->journal, (std::vector<std::string>{"Build"}));
    EXPECT_EQ(Named("game-stage").ChildCount(), 0u);
    EXPECT_TRUE(screen.Slip()->IsBound());
}

TEST_F(GameScreenBaseTest, WithoutAStageTheScreenStillBuildsAndBindsEveryPart)
{
    // Both the stage and the config are null and no haptics are passed. The slip still appears, so
    // a null config behaves as one that shows it.
    GameScreenBase screen(nullptr, nullptr);
    screen.Mount(&world.Root());
    ASSERT_TRUE(screen.IsMounted());
    EXPECT_TRUE(screen.Slip()->IsBound());
    EXPECT_TRUE(screen.History()->IsPresent());
    EXPECT_NE(screen.Banner()->Root(), nullptr);
    EXPECT_NE(screen.Readout()->Root(), nullptr);
    EXPECT_NE(screen.Header()->Title(), nullptr);
    EXPECT_NE(screen.Celebration(), nullptr);
    EXPECT_EQ(Named("game-stage").ChildCount(), 0u);
    // The slip's presses reach nobody and harm nothing.
    Platform::Testing::Click(Named("slip-plus"));
    Platform::Testing::Click(Named("slip-action"));
    // One plus press moves the starting stake of 100 up by 10, so the slip works on its own and
    // does not depend on a stage answering.
    EXPECT_EQ(screen.Slip()->Stake(), Platform::Decimal(110));
    // Both calls would normally be forwarded to the stage, so they must tolerate its absence.
    screen.OnShown();
    screen.OnHidden();
}

TEST_F(GameScreenBaseTest, ASecondMountOrBindDoesNothing)
{
    GameScreenBase screen(stage, config, haptics.Feedback());
    screen.Mount(&world.Root());
    // Repeating either entry point, in any mix, must leave the first tree alone. A second pass
    // would show up as two headers, two stage trees or a second "Build".
    screen.Mount(&world.Root());
    screen.BindExisting(screen.Root().get());
    EXPECT_EQ(Count("game-header"), 1);
    EXPECT_EQ(Count("stage-tree"), 1);
    EXPECT_EQ(stage->journal, (std::vector<std::string>{"Build"}));
}

TEST_F(GameScreenBaseTest, NullRootsBindNothing)
{
    GameScreenBase screen(stage, config, haptics.Feedback());
    // A null root must not mark the screen as mounted, or the real mount at the end of this test
    // would be ignored as a repeat.
    screen.Mount(nullptr);
    screen.BindExisting(nullptr);
    EXPECT_FALSE(screen.IsMounted());
    EXPECT_EQ(screen.Root(), nullptr);
    EXPECT_TRUE(stage->journal.empty());
    screen.Mount(&world.Root());
    EXPECT_TRUE(screen.IsMounted()) << "a later real root still mounts";
}

TEST_F(GameScreenBaseTest, TheStagesIdentityReplacesTheConfigs)
{
    config->Identity.DisplayName = "From config";
    // Competes with the config's name on purpose. The stage's identity wins as a whole: title,
    // accent class on the root, and the slug reported by Config().
    stage->identity = GameIdentity{"rocket", "Rocket Rush", "accent-rocket"};
    GameScreenBase screen(stage, config, haptics.Feedback());
    screen.Mount(&world.Root());
    EXPECT_EQ(world.Root().Q<Label>("game-title")->Text(), "ROCKET RUSH");
    EXPECT_TRUE(screen.Root()->HasClass("accent-rocket"));
    EXPECT_EQ(screen.Config().Identity.Slug, "rocket");
}

TEST_F(GameScreenBaseTest, AStageWithoutIdentityKeepsTheConfigs)
{
    // Mixed case in, capitals out: the title is upper-cased for display, whether the name comes
    // from the config or from the stage.
    config->Identity.DisplayName = "Lucky dice";
    GameScreenBase screen(stage, config, haptics.Feedback());
    screen.Mount(&world.Root());
    EXPECT_EQ(world.Root().Q<Label>("game-title")->Text(), "LUCKY DICE");
}

TEST_F(GameScreenBaseTest, TheSlipTalksToTheStageAndTheHeaderToTheScreen)
{
    GameScreenBase screen(stage, config, haptics.Feedback());
    screen.Mount(&world.Root());
    int back = 0;
    int funds = 0;
    // The handlers capture the counters by reference, so the counters are declared before the
    // subscriptions and are destroyed after them.
    auto backSub = screen.BackRequested.Subscribe([&back] { ++back; });
    auto fundsSub = screen.AddFundsRequested.Subscribe([&funds] { ++funds; });
    stage->journal.clear();

    Platform::Testing::Click(Named("slip-plus"));
    Platform::Testing::Click(Named("slip-action"));
    // Pressing the same button in another phase shows that the stage is told the phase: the first
    // press gives "Action 0" while idle, the second "Action 3" while live. Changing the phase adds
    // no journal entry itself.
    screen.Slip()->SetPhase(BetSlipPhase::Live);
    Platform::Testing::Click(Named("slip-action"));
    Platform::Testing::Click(Named("game-back"));
    Platform::Testing::Click(Named("balance-pill"));

    EXPECT_EQ(stage->journal, (std::vector<std::string>{"Stake 110", "Action 0", "Action 3"}));
    EXPECT_EQ(back, 1);
    EXPECT_EQ(funds, 1);
}

TEST_F(GameScreenBaseTest, ShownAndHiddenReachTheStage)
{
    GameScreenBase screen(stage, config, haptics.Feedback());
    screen.Mount(&world.Root());
    screen.OnShown();
    screen.OnHidden();
    // Shown again after being hidden, to prove that each call is forwarded and not just the first
    // of its kind.
    screen.OnShown();
    EXPECT_EQ(stage->journal, (std::vector<std::string>{"Build", "Shown", "Hidden", "Shown"}));
}

TEST_F(GameScreenBaseTest, ReadyComesOnceTheTimingsAreKnown)
{
    GameScreenBase screen(stage, config, haptics.Feedback());
    int ready = 0;
    auto sub = screen.Ready.Subscribe([&ready] { ++ready; });
    screen.Mount(&world.Root());
    EXPECT_EQ(ready, 0) << "the probes have not been styled yet";
    // The first frame styles the probes, and only then can the durations be read and Ready raised.
    // Subscribing after this point would miss the event.
    world.At(0);
    EXPECT_EQ(ready, 1);
    EXPECT_EQ(screen.Motion()->FastMs(), static_cast<float>(Testing::kFastMs));
    world.At(16);
    EXPECT_EQ(ready, 1) << "once";
}

TEST_F(GameScreenBaseTest, AScreenGoneBeforeItsTimingsResolveRaisesNothing)
{
    // The stage keeps the context, and with it the motion tokens, past the screen.
    auto screen = std::make_unique<GameScreenBase>(stage, config, haptics.Feedback());
    int ready = 0;
    auto sub = screen->Ready.Subscribe([&ready] { ++ready; });
    screen->Mount(&world.Root());
    screen.reset();
    world.At(0);
    // Shows that the timings did resolve after the screen had gone. Without this, a zero count
    // below could simply mean that nothing had happened yet.
    EXPECT_TRUE(stage->seen.Motion->IsResolved());
    EXPECT_EQ(ready, 0);
}

TEST_F(GameScreenBaseTest, ReducedMotionMarksTheRoot)
{
    GameScreenBase screen(stage, config, haptics.Feedback());
    screen.SetReducedMotion(true); // before mounting: nothing to mark
    screen.Mount(&world.Root());
    // The earlier call is not remembered, so a caller has to set reduced motion again once the
    // screen is mounted.
    EXPECT_FALSE(screen.Root()->HasClass("reduce-motion"));
    screen.SetReducedMotion(true);
    EXPECT_TRUE(screen.Root()->HasClass("reduce-motion"));
    screen.SetReducedMotion(false);
    EXPECT_FALSE(screen.Root()->HasClass("reduce-motion"));
}

TEST_F(GameScreenBaseTest, BindExistingUsesTheLayoutsOwnElementsAndMakesNone)
{
    // A hand-authored screen: a stage, a dock with a slip of three elements and no strip.
    auto root = std::make_shared<Element>();
    root->SetName("my-screen");
    world.Root().Add(root);
    // Names an element, adds it to the parent and returns it for later comparison. It makes a
    // plain Element unless given one; labels and buttons are passed in ready made because typed
    // lookups such as Q<Label> need the real type.
    auto add = [](Element& parent, std::string_view name, std::shared_ptr<Element> e = nullptr) {
        if (!e) e = std::make_shared<Element>();
        e->SetName(std::string(name));
        parent.Add(e);
        return e;
    };
    auto stageElement = add(*root, "game-stage");
    auto dock = add(*root, "game-dock");
    auto slip = add(*dock, "slip");
    add(*slip, "slip-amount", std::make_shared<Label>());
    add(*slip, "slip-plus", std::make_shared<Platform::Ui::Button>());
    add(*slip, "slip-action-label", std::make_shared<Label>());

    GameScreenBase screen(stage, config, haptics.Feedback());
    screen.BindExisting(root.get());

    EXPECT_EQ(screen.Root(), root);
    // The parts must be the very elements made above, while a part the layout lacks, such as the
    // header, stays null instead of being created.
    EXPECT_EQ(screen.Parts().Stage, stageElement);
    EXPECT_EQ(screen.Parts().Dock, dock);
    EXPECT_EQ(screen.Parts().Slip, slip);
    EXPECT_EQ(screen.Parts().Header, nullptr);
    EXPECT_EQ(Count("game-header"), 0) << "binding makes nothing";
    EXPECT_EQ(Count("history-strip"), 0);
    EXPECT_FALSE(screen.History()->IsPresent());
    EXPECT_EQ(world.Root().Q("stage-tree")->Parent(), stageElement.get());
    // A partial slip still binds: the elements it has are filled with the default stake of 100 and
    // the idle action text, and the missing ones are skipped.
    EXPECT_EQ(world.Root().Q<Label>("slip-amount")->Text(), "100.00");
    EXPECT_EQ(world.Root().Q<Label>("slip-action-label")->Text(), "PLACE BET");
    Platform::Testing::Click(Named("slip-plus"));
    // Looks only at the last entry, since "Build" from the binding comes before it.
    EXPECT_EQ(stage->journal.back(), "Stake 110");
}

} // namespace
} // namespace Casino::Client::Framework
