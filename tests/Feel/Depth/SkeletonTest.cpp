/*
 * Builds placeholder groups with Skeleton and follows them from creation through pulsing to
 * removal. The factories put a block with its pieces into the given parent and return a
 * SkeletonGroup that tracks them. The first layout starts the pulse, whose period is the
 * transition duration in the style, and each period flips is-pulse on the pieces. Done ends the
 * pulse and takes the pieces away, so the tests check the tree as well as the group.
 */
#include "Feel/Depth/Skeleton.h"
#include "DepthTestKit.h"

#include <gtest/gtest.h>

#include <vector>

namespace Casino::Client::Feel {
namespace {

using Platform::Ui::Element;

constexpr std::string_view kSheet = R"(
.skeleton { height: 12px; transition: opacity 400ms ease-in-out; }
.skeleton.still { transition-duration: 0s; }
)";
// Must equal the 400ms transition in the sheet, because the group takes its period from there.
constexpr int64_t kPulseMs = 400;

class SkeletonTest : public DepthTest::DepthFixture
{
protected:
    SkeletonTest()
    {
        UseSheet(kSheet);
        _into = Add(Root());
    }
    // Counting the pieces, rather than asking for any one, lets the pulse tests require that they
    // flip together: 3 or 0 for three lines.
    static int Pulsing(const SkeletonGroup& group)
    {
        int n = 0;
        for (const auto& e : group.Elements())
            n += e->HasClass("is-pulse") ? 1 : 0;
        return n;
    }
    std::shared_ptr<Element> _into;
};

TEST_F(SkeletonTest, LinesMarkOnlyTheLastOfSeveralShort)
{
    struct Case
    {
        int count;
        std::vector<bool> shortLines;
    };
    // A single line is also the last one, yet it stays full length; the short ending applies from
    // several lines on.
    const Case cases[] = {{1, {false}}, {3, {false, false, true}}};
    for (const Case& c : cases) {
        auto group = Skeleton::Lines(_into.get(), c.count);
        ASSERT_EQ(group->Elements().size(), c.shortLines.size());
        EXPECT_EQ(group->Container()->Parent(), _into.get());
        EXPECT_TRUE(group->Container()->HasClass("skeleton-block"));
        for (std::size_t i = 0; i < c.shortLines.size(); ++i) {
            const auto& piece = group->Elements()[i];
            EXPECT_TRUE(piece->HasClass("skeleton") && piece->HasClass("skeleton--text"));
            EXPECT_EQ(piece->HasClass("skeleton--text-short"), c.shortLines[i]) << c.count << " line " << i;
            EXPECT_EQ(piece->Picking(), Platform::Ui::PickingMode::Ignore);
        }
        // Empties the parent before the next count is built in it.
        group->Done();
    }
}

TEST_F(SkeletonTest, RowsGridAndShapesBuildTheirPieces)
{
    auto rows = Skeleton::Rows(_into.get(), 2);
    ASSERT_EQ(rows->Elements().size(), 8u);
    const std::string_view rowOrder[] = {"skeleton--avatar", "skeleton--label", "skeleton--text",
                                         "skeleton--figure"};
    // Each row adds four pieces in a fixed order, so two rows give eight and i % 4 finds the
    // expected kind: piece 5 is the second row's label.
    for (std::size_t i = 0; i < 8; ++i)
        EXPECT_TRUE(rows->Elements()[i]->HasClass(rowOrder[i % 4])) << i;
    EXPECT_TRUE(rows->Elements()[0]->Parent()->HasClass("skeleton-block--row"));
    EXPECT_TRUE(rows->Elements()[2]->HasClass("skeleton--text-short"));

    auto grid = Skeleton::Grid(_into.get());
    EXPECT_EQ(grid->Elements().size(), 6u);
    EXPECT_TRUE(grid->Container()->HasClass("skeleton-block--grid"));

    // The value 42 matches no named shape and has to reach the fallback instead of being dropped,
    // so three shapes still give three pieces.
    const SkeletonShape shapes[] = {SkeletonShape::Display, SkeletonShape::Chip,
                                    static_cast<SkeletonShape>(42)};
    auto of = Skeleton::Of(_into.get(), shapes);
    ASSERT_EQ(of->Elements().size(), 3u);
    EXPECT_TRUE(of->Elements()[0]->HasClass("skeleton--display"));
    EXPECT_TRUE(of->Elements()[1]->HasClass("skeleton--chip"));
    EXPECT_TRUE(of->Elements()[2]->HasClass("skeleton--text")) << "an unknown shape is a text line";
    EXPECT_TRUE(Skeleton::Of(_into.get(), {})->Elements().empty());
}

TEST_F(SkeletonTest, PulsesAtTheTransitionPeriodOnceLaidOut)
{
    auto group = Skeleton::Lines(_into.get(), 3);
    EXPECT_FALSE(group->IsPulsing());
    Update(); // the container's first layout starts the pulse; its first flip is due next update
    EXPECT_TRUE(group->IsPulsing());
    Update();
    EXPECT_EQ(Pulsing(*group), 3) << "the first tick turns it on";
    // Time counts from the flip just seen: 399 ms later nothing has changed, and 1 ms more
    // completes the period and turns all three off.
    Update(kPulseMs - 1);
    EXPECT_EQ(Pulsing(*group), 3) << "not yet a period";
    Update(1);
    EXPECT_EQ(Pulsing(*group), 0);
    Update(kPulseMs);
    EXPECT_EQ(Pulsing(*group), 3);
}

TEST_F(SkeletonTest, WithoutATransitionNoPulseButDoneStillRemoves)
{
    auto group = Skeleton::Lines(_into.get(), 2);
    // The class goes on before the first layout, since that is when the pulse would start and the
    // duration is needed.
    for (const auto& e : group->Elements())
        e->AddClass("still");
    Settle();
    Update(kPulseMs);
    EXPECT_FALSE(group->IsPulsing());
    EXPECT_EQ(Pulsing(*group), 0);
    group->Done();
    EXPECT_EQ(_into->ChildCount(), 0u);
}

TEST_F(SkeletonTest, DoneRemovesEverythingOnceAndLeavesAForeignContainer)
{
    auto group = Skeleton::Grid(_into.get(), 4);
    Settle();
    Update(kPulseMs);
    // Done empties the group's own list, so these shared pointers keep the pieces alive to be
    // inspected afterwards.
    auto pieces = std::vector<std::shared_ptr<Element>>(group->Elements().begin(), group->Elements().end());
    group->Done();
    EXPECT_TRUE(group->IsDone());
    EXPECT_TRUE(group->Elements().empty());
    EXPECT_FALSE(group->IsPulsing());
    EXPECT_EQ(_into->ChildCount(), 0u) << "the block goes too";
    for (const auto& p : pieces) {
        EXPECT_EQ(p->Parent(), nullptr);
        EXPECT_FALSE(p->HasClass("is-pulse") && p->IsAttached());
    }
    group->Done(); // a second call does nothing
    EXPECT_TRUE(group->IsDone());

    // A container the caller owns (not a block) stays; Done before any layout leaves no pulse.
    auto own = std::make_shared<SkeletonGroup>(_into);
    auto piece = Skeleton::Piece(SkeletonShape::Pill);
    _into->Add(piece);
    own->Track(piece);
    // Start only arms the pulse until a layout comes. Done follows at once, and the Settle after
    // it proves that the layout no longer starts anything.
    own->Start();
    own->Done();
    Settle();
    EXPECT_FALSE(own->IsPulsing());
    // Only the tracked piece is removed; the container itself is still on the root.
    EXPECT_EQ(_into->Parent(), &Root());
    EXPECT_EQ(_into->ChildCount(), 0u);
}

} // namespace
} // namespace Casino::Client::Feel
