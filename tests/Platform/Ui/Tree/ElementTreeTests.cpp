#include "Platform/Ui/Documents/Panel.h"
#include "Platform/Ui/Tree/Element.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <memory>
#include <random>
#include <string>
#include <vector>

namespace Platform::Ui {
namespace {

std::shared_ptr<Element> MakeChildren(Element& parent, int count)
{
    std::shared_ptr<Element> first;
    for (int i = 0; i < count; ++i) {
        auto child = std::make_shared<Element>();
        if (!first) first = child;
        parent.Add(child);
    }
    return first;
}

bool AnyAttached(Element& root)
{
    bool attached = false;
    root.Walk([&](Element& e) { attached = attached || e.IsAttached(); });
    return attached;
}

TEST(ElementTree, ADetachHandlerThatRemovesASiblingLeavesNoChildAttached)
{
    Panel panel;
    auto branch = std::make_shared<Element>();
    panel.Root().Add(branch);
    MakeChildren(*branch, 4);
    // A layer placed just before its host follows the host out of the tree, as backdrop layers
    // do: removing an earlier sibling mid-walk must not skip the host's next sibling.
    Element* layer = branch->ChildAt(1);
    Element* host = branch->ChildAt(2);
    host->RegisterCallback<DetachFromPanelEvent>(
        [layer](DetachFromPanelEvent&) { layer->RemoveFromHierarchy(); });

    panel.Root().Remove(*branch);

    EXPECT_FALSE(AnyAttached(*branch));
    EXPECT_EQ(branch->ChildCount(), 3u);
}

TEST(ElementTree, AnAttachHandlerThatMovesASiblingAwayKeepsEveryPanelPointerRight)
{
    Panel panel;
    auto elsewhere = std::make_shared<Element>();
    panel.Root().Add(elsewhere);
    auto branch = std::make_shared<Element>();
    auto first = MakeChildren(*branch, 3);
    Element* second = branch->ChildAt(1);
    auto secondHeld = second->Self();
    first->RegisterCallback<AttachToPanelEvent>([&](AttachToPanelEvent&) { elsewhere->Add(secondHeld); });

    panel.Root().Add(branch);

    for (std::size_t i = 0; i < branch->ChildCount(); ++i)
        EXPECT_EQ(branch->ChildAt(i)->GetPanel(), &panel);
    EXPECT_EQ(secondHeld->Parent(), elsewhere.get());
    EXPECT_EQ(secondHeld->GetPanel(), &panel);
}

// What the effective enabled flag means: no element from here up is disabled.
bool NoDisabledAncestor(const Element& element)
{
    for (const Element* e = &element; e; e = e->Parent())
        if (!e->EnabledSelf()) return false;
    return true;
}

TEST(ElementTree, EnabledInHierarchyFollowsEveryMoveDisableAndParentLoss)
{
    // The flag is kept on each element rather than read up the chain, so every way a chain
    // changes must carry it: random edits of a small forest, checked after each one.
    constexpr std::size_t kElements = 12;
    constexpr int kSteps = 4000;
    std::vector<std::shared_ptr<Element>> pool;
    for (std::size_t i = 0; i < kElements; ++i)
        pool.push_back(std::make_shared<Element>());
    std::mt19937 random(20261228);
    const auto pick = [&] { return pool[random() % pool.size()]; };
    for (int step = 0; step < kSteps; ++step) {
        const auto target = pick();
        const auto other = pick();
        std::string what;
        switch (random() % 6) {
        case 0:
        case 1:
            what = "disable or enable";
            target->SetEnabled(!target->EnabledSelf());
            break;
        case 2:
            what = "add under another";
            other->Add(target); // refused when it would make a cycle
            break;
        case 3:
            what = "insert first under another";
            other->Insert(0, target);
            break;
        case 4:
            what = "remove";
            target->RemoveFromHierarchy();
            break;
        default: {
            // The parent goes away while its children live on elsewhere in the pool.
            what = "lose its parent";
            auto fresh = std::make_shared<Element>();
            fresh->SetEnabled(random() % 2 == 0);
            fresh->Add(target);
            fresh.reset();
            break;
        }
        }
        for (std::size_t i = 0; i < pool.size(); ++i)
            ASSERT_EQ(pool[i]->EnabledInHierarchy(), NoDisabledAncestor(*pool[i]))
                << "element " << i << " after step " << step << ": " << what;
    }
}

TEST(ElementTree, AnElementMovedUnderADisabledBranchIsDisabledAndEnabledAgainWhenMovedOut)
{
    auto enabledBranch = std::make_shared<Element>();
    auto disabledBranch = std::make_shared<Element>();
    disabledBranch->SetEnabled(false);
    auto item = std::make_shared<Element>();
    auto leaf = MakeChildren(*item, 1);
    enabledBranch->Add(item);
    ASSERT_TRUE(leaf->EnabledInHierarchy());

    disabledBranch->Add(item);
    EXPECT_FALSE(leaf->EnabledInHierarchy());
    EXPECT_TRUE(leaf->EnabledSelf());
    EXPECT_TRUE((leaf->PseudoStates() & PseudoState::Disabled) == PseudoState::Disabled);

    disabledBranch->SetEnabled(true);
    EXPECT_TRUE(leaf->EnabledInHierarchy());
    item->SetEnabled(false);
    disabledBranch->SetEnabled(false);
    item->SetEnabled(true);
    EXPECT_FALSE(leaf->EnabledInHierarchy()) << "its branch is still disabled";

    enabledBranch->Add(item);
    EXPECT_TRUE(leaf->EnabledInHierarchy());
    EXPECT_TRUE((leaf->PseudoStates() & PseudoState::Disabled) == PseudoState::None);
}

} // namespace
} // namespace Platform::Ui
