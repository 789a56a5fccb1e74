#include "Platform/Ui/Tree/Element.h"
#include "Platform/Ui/Tree/MeshGenerationContext.h"

#include <gtest/gtest.h>

#include <memory>

namespace Platform::Ui {
namespace {

class MeshGenerationContextTests : public ::testing::Test
{
protected:
    std::shared_ptr<Element> element = std::make_shared<Element>();
    DrawList list;
    MeshGenerationContext context{*element, list};
};

TEST_F(MeshGenerationContextTests, MeshesAndPainterCommandsKeepCallOrder)
{
    Painter2D& painter = context.Painter();
    painter.MoveTo({0, 0});
    painter.LineTo({1, 0});
    painter.Stroke();
    auto first = context.Allocate(3, 3);
    painter.Fill();
    auto second = context.Allocate(4, 6);

    ASSERT_EQ(list.Commands.size(), 4u);
    const DrawKind kinds[] = {DrawKind::Stroke, DrawKind::Mesh, DrawKind::Fill, DrawKind::Mesh};
    for (std::size_t i = 0; i < 4; ++i)
        EXPECT_EQ(list.Commands[i].Kind, kinds[i]) << i;
    EXPECT_EQ(list.Commands[1].MeshIndex, 0u);
    EXPECT_EQ(list.Commands[3].MeshIndex, 1u);
    ASSERT_EQ(list.Meshes.size(), 2u);
    EXPECT_EQ(first.Vertices.size(), 3u);
    EXPECT_EQ(first.Indices.size(), 3u);
    EXPECT_EQ(second.Vertices.size(), 4u);
    EXPECT_EQ(second.Indices.size(), 6u);
    EXPECT_EQ(&context.VisualElement(), element.get());
}

TEST_F(MeshGenerationContextTests, WritesThroughEarlierSpansSurviveLaterAllocations)
{
    auto first = context.Allocate(3, 3);
    for (int i = 0; i < 8; ++i)
        (void)context.Allocate(10, 10); // grows the mesh list
    first.Vertices[2].Position = {5, 6};
    first.Vertices[2].Tint = Color::Rgba8(1, 2, 3);
    first.Indices[1] = 2;
    EXPECT_EQ(list.Meshes[0].Vertices[2].Position, (Vec2{5, 6}));
    EXPECT_EQ(list.Meshes[0].Vertices[2].Tint, Color::Rgba8(1, 2, 3));
    EXPECT_EQ(list.Meshes[0].Indices[1], 2);
}

TEST_F(MeshGenerationContextTests, VertexCountsPastSixteenBitIndicesAllocateNothing)
{
    struct Case
    {
        std::size_t Vertices;
        bool Allocates;
    };
    const Case cases[] = {
        {65535, true},  // the largest count a 16-bit index reaches
        {65536, false}, // one past it
        {0, false},     // nothing to draw
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Vertices);
        DrawList target;
        MeshGenerationContext ctx(*element, target);
        const auto data = ctx.Allocate(c.Vertices, 3);
        EXPECT_EQ(data.Vertices.size(), c.Allocates ? c.Vertices : 0u);
        EXPECT_EQ(data.Indices.size(), c.Allocates ? 3u : 0u);
        EXPECT_EQ(target.Meshes.size(), c.Allocates ? 1u : 0u);
        EXPECT_EQ(target.Commands.size(), c.Allocates ? 1u : 0u);
    }
}

} // namespace
} // namespace Platform::Ui
