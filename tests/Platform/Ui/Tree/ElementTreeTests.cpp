#include "Platform/Ui/Documents/Panel.h"
#include "Platform/Ui/Tree/Element.h"

#include <gtest/gtest.h>

#include <memory>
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

} // namespace
} // namespace Platform::Ui
