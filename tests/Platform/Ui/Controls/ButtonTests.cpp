/*
 * Drives buttons, toggles and labels through a panel with pointer input and checks what they
 * report. ButtonWorld lays out a small tree by hand, so a tap's coordinates decide which element
 * is hit, and its counter records each Clicked. Keyboard submits are sent straight to the button
 * and bypass picking. The later tests use a bare PanelWorld or single controls to check values,
 * change events and dirty marks.
 */
#include "Platform/Ui/Events/EventTestSupport.h"

#include "Platform/Ui/Controls/Button.h"
#include "Platform/Ui/Controls/Label.h"
#include "Platform/Ui/Controls/Toggle.h"
#include "Platform/Ui/Documents/Panel.h"

#include <gtest/gtest.h>

#include <memory>

using namespace Platform::Ui;
using namespace Platform::Ui::Testing;

namespace {

// root > box > button (0,0 100x40) > label (10,10 50x20).
struct ButtonWorld : PanelWorld
{
    std::shared_ptr<Element> box = AddLaidOut(Root(), "box", {0, 0, 400, 400});
    std::shared_ptr<Button> button = AddLaidOut<Button>(*box, "button", {0, 0, 100, 40});
    std::shared_ptr<Label> label = AddLaidOut<Label>(*button, "label", {10, 10, 50, 20}, "Bet");
    int clicked = 0;
    // The handler captures this, so the world has to stay at one address while it lives. The
    // subscription is declared last and so is destroyed first, before the counter it changes and
    // the button it listens to.
    Platform::Subscription subscription = button->Clicked.Subscribe([this] { ++clicked; });

    void Tap(Vec2 at)
    {
        Down(panel, at);
        Up(panel, at);
    }
};

TEST(Button, ATapOnTheButtonOrOnAChildRaisesClicked)
{
    ButtonWorld world;
    // The label covers x 10 to 60 and y 10 to 30, so (80, 30) hits the button itself and (20, 20)
    // hits the label.
    world.Tap({80, 30}); // the button's own area
    world.Tap({20, 20}); // its label
    EXPECT_EQ(world.clicked, 2);
}

TEST(Button, DisabledItselfOrThroughAnAncestorItDoesNotClick)
{
    // Disabling the box must work like disabling the button, since the state applies to everything
    // below it. Both are enabled again at the end to show that the block is not lasting.
    for (bool viaAncestor : {false, true}) {
        ButtonWorld world;
        (viaAncestor ? world.box.get() : static_cast<Element*>(world.button.get()))->SetEnabled(false);
        world.Tap({20, 20});
        world.Tap({80, 30});
        EXPECT_EQ(world.clicked, 0) << "viaAncestor=" << viaAncestor;
        NavigationSubmitEvent submit;
        world.button->SendEvent(submit);
        EXPECT_EQ(world.clicked, 0) << "nor from the keyboard";
        (viaAncestor ? world.box.get() : static_cast<Element*>(world.button.get()))->SetEnabled(true);
        world.Tap({80, 30});
        EXPECT_EQ(world.clicked, 1) << "enabled again, it clicks";
    }
}

// A tap on the label produces a click that travels up to the button, and the button acts on it
// only if it arrives with its default intact. The two runs break these conditions one at a time.
TEST(Button, AChildThatPreventsTheDefaultOrStopsTheClickKeepsTheButtonFromClicking)
{
    for (bool stop : {false, true}) {
        ButtonWorld world;
        world.label->RegisterCallback<ClickEvent>([stop](ClickEvent& e) {
            if (stop)
                e.StopPropagation();
            else
                e.PreventDefault();
        });
        world.Tap({20, 20});
        EXPECT_EQ(world.clicked, 0) << "stop=" << stop;
    }
}

TEST(Button, ANestedButtonTakesItsClickAlone)
{
    ButtonWorld world;
    // The inner button covers x 70 to 100, clear of the label, so the tap at (80, 20) lands on it.
    // The outer button is its ancestor and must not count the same click.
    auto inner = AddLaidOut<Button>(*world.button, "inner", {70, 0, 30, 40});
    int innerClicked = 0;
    auto sub = inner->Clicked.Subscribe([&] { ++innerClicked; });
    world.Tap({80, 20});
    EXPECT_EQ(innerClicked, 1);
    EXPECT_EQ(world.clicked, 0);
}

TEST(Button, SubmitFromTheKeyboardClicksTheFocusedButton)
{
    ButtonWorld world;
    world.button->Focus();
    ASSERT_TRUE(world.button->HasFocus()) << "buttons take focus";
    NavigationSubmitEvent submit;
    world.button->SendEvent(submit);
    EXPECT_EQ(world.clicked, 1);
}

// The handler drops every strong reference the test holds while the click is still being
// delivered. The button must survive until delivery ends, and must be gone afterwards, which the
// weak pointer shows. A count of 1 shows that the world's own handler ran as well.
TEST(Button, AClickHandlerMayDestroyTheButton)
{
    ButtonWorld world;
    std::weak_ptr<Button> watch = world.button;
    auto sub = world.button->Clicked.Subscribe([&] {
        world.box->Clear();
        world.button.reset();
        world.label.reset();
    });
    world.Tap({80, 30});
    EXPECT_TRUE(watch.expired());
    EXPECT_EQ(world.clicked, 1);
}

TEST(Toggle, AClickFlipsTheValueWithTheCheckedStateAndAChangeEvent)
{
    PanelWorld world;
    auto toggle = AddLaidOut<Toggle>(world.Root(), "toggle", {0, 0, 40, 40});
    std::vector<std::pair<bool, bool>> changes;
    toggle->RegisterCallback<ChangeBoolEvent>(
        [&](ChangeBoolEvent& e) { changes.emplace_back(e.PreviousValue, e.NewValue); });
    const auto checked = [&] {
        return (toggle->PseudoStates() & PseudoState::Checked) == PseudoState::Checked;
    };
    Down(world.panel, {10, 10});
    Up(world.panel, {10, 10});
    EXPECT_TRUE(toggle->Value());
    EXPECT_TRUE(checked());
    // Changes the value and the checked state but must add no entry to changes, so the next
    // SetValue(true) is again a real change from false to true.
    toggle->SetValueWithoutNotify(false);
    EXPECT_FALSE(checked());
    toggle->SetValue(true);
    toggle->SetValue(true); // no change, no event
    toggle->SetEnabled(false);
    Down(world.panel, {10, 10});
    Up(world.panel, {10, 10});
    EXPECT_TRUE(toggle->Value()) << "a disabled toggle does not flip";
    // Two entries: one from the tap and one from the first SetValue(true). The silent set, the
    // repeated set and the tap on the disabled toggle add none.
    EXPECT_EQ(changes, (std::vector<std::pair<bool, bool>>{{false, true}, {false, true}}));
}

TEST(Label, TextIsMeasuredAsGivenAndAChangeMarksLayoutAndRepaint)
{
    PanelWorld world;
    auto label = AddLaidOut<Label>(world.Root(), "label", {0, 0, 10, 10}, "<b>€5</b>");
    ASSERT_NE(label->MeasuredText(), nullptr);
    EXPECT_EQ(*label->MeasuredText(), "<b>€5</b>") << "plain text: markup is kept as characters";
    EXPECT_EQ(label->TypeName(), "Label");
    // Setting up the label leaves marks of its own, so they are cleared first and what follows can
    // only come from SetText.
    label->ClearLayoutDirty();
    label->ClearRepaintDirty();
    label->SetText("<b>€5</b>");
    EXPECT_FALSE(label->IsLayoutDirty()) << "the same text changes nothing";
    label->SetText("₹10");
    EXPECT_TRUE(label->IsLayoutDirty());
    EXPECT_TRUE(label->IsRepaintDirty());
    EXPECT_EQ(label->Text(), "₹10");
}

TEST(Button, OwnTextIsMeasuredOnlyWhenSet)
{
    Button plain;
    // A null pointer means there is no own text to measure, which differs from a pointer to an
    // empty text.
    EXPECT_EQ(plain.MeasuredText(), nullptr) << "a button of children only is sized by them";
    Button titled("Play");
    ASSERT_NE(titled.MeasuredText(), nullptr);
    EXPECT_EQ(*titled.MeasuredText(), "Play");
    EXPECT_EQ(titled.TypeName(), "Button");
}

} // namespace
