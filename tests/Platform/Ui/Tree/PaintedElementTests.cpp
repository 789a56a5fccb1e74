#include "Platform/Ui/Documents/Panel.h"
#include "Platform/Ui/Style/StyleSheet.h"
#include "Platform/Ui/Tree/PaintedElement.h"

#include <gtest/gtest.h>

#include <memory>

namespace Platform::Ui {
namespace {

constexpr int64_t kStartMs = 0;
constexpr int64_t kFrameMs = 16;
constexpr float kHostWidth = 120;
constexpr float kHostHeight = 80;
constexpr float kSiblingHeight = 30;

struct Art : Element
{
};

// Derives from Art, so it is an Art but not exactly one.
struct LooksLikeArt : Art
{
};

// A sized host on a panel holding a wired painted element and, for comparison, a plain one.
class PaintedElementTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        panel.SetSize({kHostWidth * 2, kHostHeight * 2});
        host->Style().SetWidth(Length::Px(kHostWidth));
        host->Style().SetHeight(Length::Px(kHostHeight));
        panel.Root().Add(host);
        PaintedElement::Wire(*painted, [this](MeshGenerationContext&) { ++paints; });
        host->Add(painted);
        host->Add(plain);
        panel.Update(kStartMs);
        painted->ClearRepaintDirty();
        plain->ClearRepaintDirty();
    }

    Panel panel;
    std::shared_ptr<Element> host = std::make_shared<Element>();
    std::shared_ptr<Element> painted = std::make_shared<Element>();
    std::shared_ptr<Element> plain = std::make_shared<Element>();
    int paints = 0;
};

TEST_F(PaintedElementTest, WiredElementPaintsThroughItsCallbackAndLetsThePointerThrough)
{
    EXPECT_EQ(painted->Picking(), PickingMode::Ignore);
    EXPECT_EQ(plain->Picking(), PickingMode::Position);

    DrawList list;
    MeshGenerationContext context(*painted, list);
    painted->RunPaintCallbacks(context);
    EXPECT_EQ(paints, 1);
}

TEST_F(PaintedElementTest, WiredElementRepaintsAfterAGeometryChange)
{
    for (Element* target : {painted.get(), plain.get()}) {
        GeometryChangedEvent event;
        panel.SendEvent(event, *target);
    }
    EXPECT_TRUE(painted->IsRepaintDirty());
    EXPECT_FALSE(plain->IsRepaintDirty());
}

TEST_F(PaintedElementTest, WiredElementRepaintsAfterAStyleResolutionThatChangesNothing)
{
    painted->MarkStyleDirty();
    plain->MarkStyleDirty();
    panel.Update(kStartMs + kFrameMs);
    EXPECT_TRUE(painted->IsRepaintDirty());
    EXPECT_FALSE(plain->IsRepaintDirty());
}

TEST_F(PaintedElementTest, FillParentCoversTheParentWhateverComesBeforeIt)
{
    // Flowing, the layer would sit below this sibling.
    auto sibling = std::make_shared<Element>();
    sibling->Style().SetHeight(Length::Px(kSiblingHeight));
    host->Insert(0, sibling);
    auto layer = std::make_shared<Element>();
    PaintedElement::FillParent(layer->Style());
    host->Add(layer);
    panel.Update(kStartMs + kFrameMs);

    const Rect box = layer->Layout();
    EXPECT_FLOAT_EQ(box.X, 0);
    EXPECT_FLOAT_EQ(box.Y, 0);
    EXPECT_FLOAT_EQ(box.Width, kHostWidth);
    EXPECT_FLOAT_EQ(box.Height, kHostHeight);
}

TEST_F(PaintedElementTest, CopyCornersTakesTheHostsRadiiAndLeavesEqualOnesAlone)
{
    host->Style().Set(PropertyId::BorderTopLeftRadius, Length::Px(4));
    host->Style().Set(PropertyId::BorderTopRightRadius, Length::Px(6));
    host->Style().Set(PropertyId::BorderBottomRightRadius, Length::Px(8));
    panel.Update(kStartMs + kFrameMs);

    PaintedElement::CopyCorners(*host, *plain);
    const struct
    {
        PropertyId Corner;
        float Px;
    } expected[] = {
        {PropertyId::BorderTopLeftRadius, 4},
        {PropertyId::BorderTopRightRadius, 6},
        {PropertyId::BorderBottomRightRadius, 8},
        {PropertyId::BorderBottomLeftRadius, 0}, // unset on the host, still written
    };
    for (const auto& row : expected) {
        const StyleValue* value = plain->Style().Get(row.Corner);
        ASSERT_NE(value, nullptr) << static_cast<int>(row.Corner);
        EXPECT_EQ(*value, StyleValue(Length::Px(row.Px))) << static_cast<int>(row.Corner);
    }

    panel.Update(kStartMs + 2 * kFrameMs);
    ASSERT_FALSE(plain->IsStyleDirty());
    PaintedElement::CopyCorners(*host, *plain);
    EXPECT_FALSE(plain->IsStyleDirty()) << "equal radii were written again";

    host->Style().Set(PropertyId::BorderTopLeftRadius, Length::Px(2));
    panel.Update(kStartMs + 3 * kFrameMs);
    PaintedElement::CopyCorners(*host, *plain);
    EXPECT_TRUE(plain->IsStyleDirty());
    EXPECT_EQ(*plain->Style().Get(PropertyId::BorderTopLeftRadius), StyleValue(Length::Px(2)));
}

// Art wired to its own style records again only when a resolution changed one of its values: a
// class on an ancestor that its rules match alike (or match anew to the same values) leaves it as
// drawn, a change of its colour, its custom properties or its own class does not.
TEST(PaintedElementOwnStyle, RepaintsOnlyWhenItsOwnValuesChange)
{
    struct Case
    {
        const char* Name;
        const char* HostClass; // added to the host
        const char* ArtClass;  // added to the art
        bool Repaints;
        bool Reaches; // a rule naming the host's class reaches the art, which is resolved again
    };
    const Case cases[] = {
        {"a phase class that matches nothing of it", "is-open", nullptr, false, false},
        {"a phase class whose rule gives the same colour", "is-locked", nullptr, false, true},
        {"a phase class that changes its colour", "is-lit", nullptr, true, true},
        {"a phase class that changes its custom property", "is-wide", nullptr, true, true},
        {"its own class changing a colour", nullptr, "is-dim", true, false},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(row.Name);
        Panel panel;
        panel.SetSize({kHostWidth, kHostHeight});
        panel.Root().AddStyleSheet(StyleSheet::Parse(R"(
            .art { color: rgb(200, 10, 10); --rim: 2px; }
            .is-locked .art { color: rgb(200, 10, 10); }
            .is-lit .art { color: rgb(10, 200, 10); }
            .is-wide .art { --rim: 3px; }
            .art.is-dim { color: rgb(90, 10, 10); }
        )",
                                                     "own.css"));
        auto host = std::make_shared<Element>();
        host->Style().SetWidth(Length::Px(kHostWidth));
        host->Style().SetHeight(Length::Px(kHostHeight));
        panel.Root().Add(host);
        auto own = std::make_shared<Element>();
        own->AddClass("art");
        auto wired = std::make_shared<Element>();
        wired->AddClass("art");
        PaintedElement::WireOwnStyle(*own, [](MeshGenerationContext&) {});
        PaintedElement::Wire(*wired, [](MeshGenerationContext&) {});
        host->Add(own);
        host->Add(wired);
        panel.Update(kStartMs);
        own->ClearRepaintDirty();
        wired->ClearRepaintDirty();

        if (row.HostClass != nullptr) host->AddClass(row.HostClass);
        if (row.ArtClass != nullptr) own->AddClass(row.ArtClass);
        panel.Update(kStartMs + kFrameMs);
        EXPECT_EQ(own->IsRepaintDirty(), row.Repaints);
        if (row.HostClass != nullptr) {
            EXPECT_EQ(wired->IsRepaintDirty(), row.Reaches)
                << "Wire repaints on every resolution, and only then";
        }
    }
}

TEST(PaintedElement, InFindsTheExactChildOrInsertsOneFirst)
{
    EXPECT_EQ(PaintedElement::In<Art>(nullptr), nullptr);

    Element host;
    host.Add(std::make_shared<LooksLikeArt>());
    const auto first = PaintedElement::In<Art>(&host);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(host.ChildCount(), 2u);
    EXPECT_EQ(host.ChildAt(0), first.get());

    EXPECT_EQ(PaintedElement::In<Art>(&host), first);
    EXPECT_EQ(host.ChildCount(), 2u);
}

} // namespace
} // namespace Platform::Ui
