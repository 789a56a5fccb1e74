// An element's change generations: what a renderer relies on to leave unchanged subtrees alone.

#include "Platform/Ui/Documents/Panel.h"
#include "Platform/Ui/Tree/Element.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace Platform::Ui {
namespace {

// A panel's root with two branches of two levels: root > (left > leaf, right > other).
struct Branches
{
    std::shared_ptr<Panel> panel = std::make_shared<Panel>();
    std::shared_ptr<Element> left = std::make_shared<Element>();
    std::shared_ptr<Element> leaf = std::make_shared<Element>();
    std::shared_ptr<Element> right = std::make_shared<Element>();
    std::shared_ptr<Element> other = std::make_shared<Element>();

    Branches()
    {
        left->Add(leaf);
        right->Add(other);
        panel->Root().Add(left);
        panel->Root().Add(right);
        leaf->SetLayout({0, 0, 10, 10});
    }
};

constexpr Rect kWider{0, 0, 20, 10};

struct ChangeCase
{
    const char* name;
    std::function<void(Branches&)> change;
};

TEST(ElementGenerationTests, EveryChangeARendererReadsMovesTheElementAndItsAncestorsOnly)
{
    const std::vector<ChangeCase> cases{
        {"a computed style write", [](Branches& b) { b.leaf->MutableComputed().Opacity = 0.5f; }},
        {"a new layout", [](Branches& b) { b.leaf->SetLayout(kWider); }},
        {"an inline style", [](Branches& b) { b.leaf->Style().SetRotate(90.0f); }},
        {"a repaint request", [](Branches& b) { b.leaf->MarkDirtyRepaint(); }},
        {"a class", [](Branches& b) { b.leaf->AddClass("is-on"); }},
        {"a pseudo state", [](Branches& b) { b.leaf->SetPseudoState(PseudoState::Hover, true); }},
        // The leaf's children changed: it is the one whose subtree moved.
        {"a child added", [](Branches& b) { b.leaf->Add(std::make_shared<Element>()); }},
    };
    for (const ChangeCase& row : cases) {
        SCOPED_TRACE(row.name);
        Branches b;
        const uint64_t panelBefore = b.panel->ChangeGeneration();
        const uint64_t leafBefore = b.leaf->ChangeGeneration();
        const uint64_t rightBefore = b.right->SubtreeChangeGeneration();
        const uint64_t otherBefore = b.other->SubtreeChangeGeneration();
        row.change(b);
        EXPECT_NE(b.leaf->ChangeGeneration(), leafBefore);
        // A new child may have moved since, its parent's subtree with it.
        EXPECT_GE(b.leaf->SubtreeChangeGeneration(), b.leaf->ChangeGeneration());
        EXPECT_EQ(b.left->SubtreeChangeGeneration(), b.leaf->SubtreeChangeGeneration());
        EXPECT_EQ(b.panel->Root().SubtreeChangeGeneration(), b.leaf->SubtreeChangeGeneration());
        EXPECT_NE(b.panel->ChangeGeneration(), panelBefore);
        // The other branch is as it was.
        EXPECT_EQ(b.right->SubtreeChangeGeneration(), rightBefore);
        EXPECT_EQ(b.other->SubtreeChangeGeneration(), otherBefore);
    }
}

TEST(ElementGenerationTests, WritesOfTheSameValueMoveNothingAndARemovedChildMovesItsFormerParent)
{
    Branches b;
    const uint64_t leafBefore = b.leaf->ChangeGeneration();
    b.leaf->SetLayout({0, 0, 10, 10}); // as it was
    EXPECT_EQ(b.leaf->ChangeGeneration(), leafBefore);
    // An inline size set every frame to what it already is (a safe-area spacer) restyles nothing.
    b.leaf->Style().SetHeight(Length::Px(12));
    b.panel->Update(0);
    const uint64_t styled = b.leaf->ChangeGeneration();
    b.leaf->Style().SetHeight(Length::Px(12));
    EXPECT_EQ(b.leaf->ChangeGeneration(), styled);
    EXPECT_FALSE(b.leaf->IsStyleDirty());
    b.leaf->Style().SetHeight(Length::Px(14));
    EXPECT_TRUE(b.leaf->IsStyleDirty());

    const uint64_t otherBefore = b.other->SubtreeChangeGeneration();
    const uint64_t rootBefore = b.panel->Root().SubtreeChangeGeneration();
    b.left->Remove(*b.leaf);
    EXPECT_NE(b.left->ChangeGeneration(), 0u);
    EXPECT_EQ(b.panel->Root().SubtreeChangeGeneration(), b.left->ChangeGeneration());
    EXPECT_GT(b.panel->Root().SubtreeChangeGeneration(), rootBefore);
    EXPECT_EQ(b.other->SubtreeChangeGeneration(), otherBefore);
}

} // namespace
} // namespace Platform::Ui
