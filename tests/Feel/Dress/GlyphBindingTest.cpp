// The glyph binding on its own: two owners' bindings never see each other's elements, a new key
// swaps the painter rather than stacking a second, and a label given back keeps neither the
// painter nor the square.
#include "DressTestKit.h"

#include "Feel/Dress/GlyphBinding.h"

#include "Platform/Ui/Controls/Label.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace Casino::Client::Feel {
namespace {

using Platform::Ui::Label;
using Platform::Ui::MeshGenerationContext;

constexpr std::string_view kSheet = R"(
.wide { width: 100px; height: 40px; font-size: 24px; color: #ffffff; flex-shrink: 0; }
)";

class GlyphBindingTest : public DressKit::PanelFixture
{
protected:
    GlyphBindingTest()
    {
        one.Reset();
        other.Reset();
        UseSheet(kSheet);
    }

    // A drawing that only notes which key painted it.
    GlyphBinding::Draw Noting(int32_t key)
    {
        return [this, key](MeshGenerationContext&) { painted.push_back(key); };
    }
    std::shared_ptr<Label> NewLabel(std::string_view cls)
    {
        auto label = std::make_shared<Label>("text");
        label->AddClass(cls);
        Root().Add(label);
        return label;
    }

    // Statics, as owners keep them: a binding outlives the elements it binds.
    static inline GlyphBinding one;
    static inline GlyphBinding other;
    std::vector<int32_t> painted;
};

TEST_F(GlyphBindingTest, EachOwnersBindingKeepsOnlyItsOwnElements)
{
    auto label = NewLabel("wide");
    one.Paint(label.get(), 3, Noting(3));
    EXPECT_EQ(one.KeyOf(*label), 3);
    EXPECT_EQ(other.KeyOf(*label), 0);
    other.Clear(label.get());
    EXPECT_EQ(one.KeyOf(*label), 3) << "another owner's clear leaves the binding alone";
    EXPECT_TRUE(label->HasPaintCallbacks());
    other.Reset();
    EXPECT_EQ(one.KeyOf(*label), 3) << "another owner's reset leaves the binding alone";
}

TEST_F(GlyphBindingTest, ANewKeySwapsThePainterAndTheSameKeyOnlyRepaints)
{
    auto label = NewLabel("wide");
    one.Paint(label.get(), 3, Noting(3));
    Update();
    (void)DressKit::Record(*label);
    one.Paint(label.get(), 5, Noting(5));
    Update();
    painted.clear();
    (void)DressKit::Record(*label);
    EXPECT_EQ(painted, (std::vector<int32_t>{5}));
    one.Paint(label.get(), 5, Noting(7));
    painted.clear();
    (void)DressKit::Record(*label);
    EXPECT_EQ(painted, (std::vector<int32_t>{5})) << "the same key keeps its painter";
    EXPECT_EQ(one.KeyOf(*label), 5);
}

TEST_F(GlyphBindingTest, ABoundLabelIsAFontSquareUntilClearedOrPaintedWithNoKey)
{
    for (const bool byNoKey : {false, true}) {
        SCOPED_TRACE(byNoKey ? "painted with key 0" : "cleared");
        auto label = NewLabel("wide");
        one.Paint(label.get(), 2, Noting(2));
        Update();
        Update();
        EXPECT_EQ(label->Text(), "");
        EXPECT_FLOAT_EQ(label->Resolved().Width(), 24.0f);
        EXPECT_FLOAT_EQ(label->Resolved().Height(), 24.0f);
        if (byNoKey)
            one.Paint(label.get(), 0, Noting(0));
        else
            one.Clear(label.get());
        Update();
        EXPECT_EQ(one.KeyOf(*label), 0);
        EXPECT_FALSE(label->HasPaintCallbacks());
        EXPECT_FLOAT_EQ(label->Resolved().Width(), 100.0f) << "the sheet's size is back";
        EXPECT_FLOAT_EQ(label->Resolved().Height(), 40.0f);
    }
}

} // namespace
} // namespace Casino::Client::Feel
