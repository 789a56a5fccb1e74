/*
 * Checks two kinds of backdrop layer, a glow and a shadow, each placed as a sibling directly
 * before the host element it decorates. The fixture builds a small tree, a bordered wrapper with
 * one host in it; the tests attach a layer, let the panel run a few frames and then look at the
 * layer's parent, box, classes and recorded meshes. Boxes and meshes are read after Settle, so
 * that style and layout changes have been applied. The parameterised suite at the end reuses the
 * same tree to check which changes of the host mark a layer for repainting.
 */
#include "DepthTestKit.h"
#include "Feel/Depth/ElevationLayer.h"
#include "Feel/Depth/GlowLayer.h"
#include "Platform/Core/Log.h"
#include "TestNames.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

namespace Casino::Client::Feel {
namespace {

using DepthTest::Record;
using DepthTest::VertexCount;
using Platform::Ui::Element;
using Platform::Ui::Rect;

constexpr float kTol = 0.01f;

// Layers take their numbers from ordinary style properties: border-top-left-radius is the reach,
// border-bottom-left-radius is a shadow's drop, and color is the ink. The expected sizes and
// vertex positions in the tests depend on these values. With 20 px of padding inside a 2 px
// border, the host's box starts at (22, 22) in the wrapper.
constexpr std::string_view kSheet = R"(
.wrap { padding: 20px; border-width: 2px; border-color: #222222; }
.host { width: 100px; height: 40px; background-color: #336699; border-radius: 8px; flex-shrink: 0; }
.hidden { display: none; }
.pushed { margin-top: 30px; }
.glow { color: rgba(255, 200, 0, 0.8); border-top-left-radius: 12px; }
.glow.plain { color: transparent; }
.elev { color: rgba(0, 0, 0, 0.5); border-top-left-radius: 10px; border-bottom-left-radius: 4px; }
.host.warm { background-color: #996633; }
)";

// The host sits in a wrapper and not directly in the root, so a test can take out either the host
// alone or the whole branch, and a layer mounted into the wrong parent is noticed.
class DepthLayersTest : public DepthTest::DepthFixture
{
protected:
    DepthLayersTest()
    {
        UseSheet(kSheet);
        _wrap = Add(Root());
        _wrap->AddClass("wrap");
        _host = Add(*_wrap);
        _host->AddClass("host");
    }

    // The origin moves back by what each side gains. The host's box (22, 22, 100, 40) grown by 12
    // is (10, 10, 124, 64), the box expected of the large glow.
    static Rect Grown(const Rect& r, float by)
    {
        return {r.X - by, r.Y - by, r.Width + 2 * by, r.Height + 2 * by};
    }
    static void ExpectRect(const Rect& actual, const Rect& expected, const char* why)
    {
        EXPECT_NEAR(actual.X, expected.X, kTol) << why;
        EXPECT_NEAR(actual.Y, expected.Y, kTol) << why;
        EXPECT_NEAR(actual.Width, expected.Width, kTol) << why;
        EXPECT_NEAR(actual.Height, expected.Height, kTol) << why;
    }

    std::shared_ptr<Element> _wrap;
    std::shared_ptr<Element> _host;
};

TEST_F(DepthLayersTest, GlowStandsJustBeforeItsHostOverTheHostGrownByItsReach)
{
    auto glow = GlowLayer::For(_host.get(), GlowHue::Gold, GlowReach::Large);
    Settle();
    ASSERT_EQ(glow->Parent(), _wrap.get());
    EXPECT_EQ(_wrap->IndexOf(*glow), _wrap->IndexOf(*_host) - 1);
    EXPECT_TRUE(glow->HasClass("glow--gold"));
    EXPECT_TRUE(glow->HasClass("glow--lg"));
    EXPECT_FLOAT_EQ(glow->ReachPx(), 12);
    // The parent's 2 px border is accounted for: the layer lines up with the host's border box.
    ExpectRect(glow->Layout(), Grown(_host->Layout(), 12), "glow box");
    // Recorded positions are in the layer's own coordinates, whose origin lies one reach outside
    // the host's corner. The bloom is a hub with a ring of 24 points, then two strips of two such
    // rings each, 121 vertices in all.
    const auto list = Record(*glow);
    EXPECT_EQ(VertexCount(list), 25u + 48u + 48u);                // one bloom
    EXPECT_NEAR(list.Meshes[0].Vertices[0].Position.X, 62, kTol); // centred on the host: 12 + 100 / 2
}

TEST_F(DepthLayersTest, HiddenHostHidesItsGlowWhichReturnsAtTheHostsNewPlace)
{
    auto glow = GlowLayer::For(_host.get());
    Settle();
    ASSERT_FALSE(Record(*glow).Meshes.empty());

    _host->AddClass("hidden");
    Settle();
    EXPECT_TRUE(Record(*glow).Meshes.empty()) << "a hidden host paints no glow";

    // Shown and moved before the next update, so the layer has to pick up both changes together.
    // The margin of 30 comes on top of the wrapper's border and padding and puts the host at Y 52.
    _host->RemoveClass("hidden");
    _host->AddClass("pushed");
    Settle();
    EXPECT_FALSE(Record(*glow).Meshes.empty());
    ExpectRect(glow->Layout(), Grown(_host->Layout(), glow->Bleed()), "follows the host's new place");
    EXPECT_NEAR(_host->Layout().Y, 2 + 20 + 30, kTol);
}

TEST_F(DepthLayersTest, AttachingTwiceDoesNothingAndAnotherHostMovesTheLayer)
{
    auto glow = GlowLayer::For(_host.get());
    Settle();
    glow->Attach(_host.get());
    Settle();
    // The two children are the host and its layer; a second mount would make three.
    EXPECT_EQ(_wrap->ChildCount(), 2u) << "no second copy";

    auto other = Add(Root());
    other->AddClass("host");
    // No Detach is needed before changing hosts: the layer leaves the wrapper, whose count falls
    // to one, and goes in before the new host under the root.
    glow->Attach(other.get());
    Settle();
    EXPECT_EQ(glow->Host(), other.get());
    EXPECT_EQ(glow->Parent(), &Root());
    EXPECT_EQ(Root().IndexOf(*glow), Root().IndexOf(*other) - 1);
    EXPECT_EQ(_wrap->ChildCount(), 1u);
    ExpectRect(glow->Layout(), Grown(other->Layout(), glow->Bleed()), "at the new host");

    glow->Detach();
    EXPECT_EQ(glow->Parent(), nullptr);
    EXPECT_EQ(glow->Host(), nullptr);
}

TEST_F(DepthLayersTest, HostWithoutParentWarnsOnceAndPaintsOncePlaced)
{
    // Created before the layer, so that a warning from the very first attach is counted too.
    Platform::LogCapture log;
    auto orphan = std::make_shared<Element>();
    orphan->AddClass("host");
    auto glow = GlowLayer::For(orphan.get());
    for (int i = 0; i < 3; ++i) {
        glow->Detach(); // every attach mounts again
        glow->Attach(orphan.get());
        Settle();
    }
    EXPECT_EQ(log.Count("GlowLayer has no parent to mount into, so nothing is painted."), 1u);
    EXPECT_TRUE(Record(*glow).Meshes.empty());

    // Giving the host a parent is enough. Nobody calls Attach again, yet the layer is mounted once
    // the panel has settled.
    _wrap->Add(orphan);
    Settle();
    EXPECT_EQ(glow->Parent(), _wrap.get());
    EXPECT_FALSE(Record(*glow).Meshes.empty());
    EXPECT_EQ(log.Count("has no parent"), 1u);
}

TEST_F(DepthLayersTest, HostLeavingItsParentTakesTheLayerOutAndABranchCarriesItAlong)
{
    auto shadow = ElevationLayer::For(_host.get());
    Settle();
    auto sibling = Add(*_wrap); // after the host: must still be detached with the branch
    Settle();

    // The whole branch leaves and comes back: the layer travels with it, in place.
    _wrap->RemoveFromHierarchy();
    // Read before any update: taking out an ancestor must not unmount the layer, because its host
    // still has the same parent.
    EXPECT_EQ(shadow->Parent(), _wrap.get());
    EXPECT_FALSE(sibling->IsAttached());
    Root().Add(_wrap);
    Settle();
    EXPECT_EQ(_wrap->IndexOf(*shadow), _wrap->IndexOf(*_host) - 1);
    EXPECT_FALSE(Record(*shadow).Meshes.empty());

    // The host alone leaves: its shadow goes too, and comes back when the host is attached again.
    _host->RemoveFromHierarchy();
    // Also read without an update, so the layer has to leave as part of the call that removes its
    // host.
    EXPECT_EQ(shadow->Parent(), nullptr);
    Root().Add(_host);
    Settle();
    EXPECT_EQ(shadow->Parent(), &Root());
    EXPECT_EQ(Root().IndexOf(*shadow), Root().IndexOf(*_host) - 1);
}

TEST_F(DepthLayersTest, ElevationLevelsReachAndDrop)
{
    struct Case
    {
        int level;
        std::string_view expected;
    };
    // Levels outside 1 to 3 go to the nearest end: 5 gives elev--3 and 0 gives elev--1. One layer
    // runs through all the rows, so the count of classes also shows that the earlier level's class
    // was taken off.
    const Case cases[] = {{1, "elev--1"}, {2, "elev--2"}, {3, "elev--3"}, {5, "elev--3"}, {0, "elev--1"}};
    ElevationLayer layer;
    for (const Case& c : cases) {
        layer.SetLevel(static_cast<Elevation>(c.level));
        int levelClasses = 0;
        for (const std::string_view l : ElevationLayer::Levels)
            levelClasses += layer.HasClass(l) ? 1 : 0;
        EXPECT_EQ(levelClasses, 1) << c.level;
        EXPECT_TRUE(layer.HasClass(c.expected)) << c.level;
    }

    auto shadow = ElevationLayer::For(_host.get(), Elevation::Sheet);
    Settle();
    EXPECT_FLOAT_EQ(shadow->Reach(), 10);
    EXPECT_FLOAT_EQ(shadow->Drop(), 4);
    // The bleed is reach plus drop, 10 + 4, and the box grows by it on all four sides although the
    // shadow only moves down.
    EXPECT_FLOAT_EQ(shadow->Bleed(), 14);
    ExpectRect(shadow->Layout(), Grown(_host->Layout(), 14), "shadow box");
    const auto list = Record(*shadow);
    EXPECT_GT(VertexCount(list), 144u) << "the soft rim and the dropped band";
    // The rim's inner ring is the host's outline moved down by the drop, in the full ink.
    EXPECT_NEAR(list.Meshes[0].Vertices[0].Position.X, 14, kTol);
    // The outline starts at the left end of the top-left arc: 14 for the bleed, 8 for the host's
    // corner radius and 4 for the drop give Y 26.
    EXPECT_NEAR(list.Meshes[0].Vertices[0].Position.Y, 14 + 8 + 4, kTol);
    EXPECT_NEAR(list.Meshes[0].Vertices[0].Tint.A, 0.5f, 0.01f);
    // Below the rim strips, the band between the host and its dropped copy, nothing above it.
    ASSERT_EQ(list.Meshes.size(), 3u);
    // In layer coordinates the host's bottom edge is at 54. The band may start 8 px higher, where
    // the rounded corners begin, and ends 4 px lower, so its vertices lie between 46 and 58.
    for (const auto& v : list.Meshes[2].Vertices) {
        EXPECT_GE(v.Position.Y, 14 + 40 - 8 - 0.01f);
        EXPECT_LE(v.Position.Y, 14 + 40 + 4 + 0.01f);
    }
}

TEST_F(DepthLayersTest, ShadowWithoutDropDrawsOnlyItsRim)
{
    auto shadow = ElevationLayer::For(_host.get());
    // The inline value overrides the 4 px drop of the sheet. Each rim strip joins two rings of 36
    // points, so two strips make 144 vertices.
    shadow->Style().Set(Platform::Ui::PropertyId::BorderBottomLeftRadius,
                        Platform::Ui::StyleValue(Platform::Ui::Length::Px(0)));
    Settle();
    EXPECT_EQ(VertexCount(Record(*shadow)), 144u) << "two strips, no core";
}

TEST_F(DepthLayersTest, InkFallsBackToTheHostBackgroundThenItsBorderThenNothing)
{
    auto glow = GlowLayer::For(_host.get());
    // This class makes the layer's own colour transparent, so the host's #336699 is used instead,
    // with a blue of 0x99 / 255 = 0.6.
    glow->AddClass("plain");
    Settle();
    auto list = Record(*glow);
    ASSERT_FALSE(list.Meshes.empty());
    EXPECT_NEAR(list.Meshes[0].Vertices[0].Tint.B, 0x99 / 255.0f, 0.01f) << "the host's background";

    // The host's rule sets no border colour, so with the background cleared no source of ink is
    // left.
    _host->Style().SetBackgroundColor(Platform::Ui::Color::Clear());
    Settle();
    EXPECT_TRUE(Record(*glow).Meshes.empty()) << "no visible ink: nothing drawn";
}

TEST_F(DepthLayersTest, LitAndHiddenAreStateClasses)
{
    auto glow = GlowLayer::For(_host.get());
    glow->SetLit(true);
    glow->SetHidden(true);
    EXPECT_TRUE(glow->HasClass("is-lit") && glow->Lit());
    EXPECT_TRUE(glow->HasClass("is-out") && glow->Hidden());
    glow->SetLit(false);
    glow->SetHue(GlowHue::Win);
    // A cast can produce a value that names no hue; the layer must still end up with one of its
    // real classes.
    glow->SetHue(static_cast<GlowHue>(7));
    EXPECT_FALSE(glow->HasClass("is-lit"));
    EXPECT_TRUE(glow->HasClass("glow--win")) << "out of range clamps to the last hue";
    EXPECT_FALSE(glow->HasClass("glow--accent"));
}

} // namespace
} // namespace Casino::Client::Feel

namespace Casino::Client::Feel {
namespace {

// One change made to the host, and whether it must mark the layers for repainting. Why also names
// the generated test, so it has to differ from row to row.
struct StaysCleanCase
{
    const char* Why;
    std::function<void(Platform::Ui::Element& host)> Change;
    bool Repaints;
};

// Adds the parameter to the layer fixture; each case then runs on a newly built tree, untouched by
// the case before.
class DepthLayerStaysClean : public DepthLayersTest, public ::testing::WithParamInterface<StaysCleanCase>
{
};

// The renderer records a layer again whenever it is marked: a shadow or glow under every tile that
// repaints on each move of its host costs a lobby frame dozens of mesh recordings for nothing.
TEST_P(DepthLayerStaysClean, ALayerPaintedOnceRepaintsOnlyWhenWhatItDrawsChanges)
{
    const std::vector<std::shared_ptr<BackdropLayer>> layers{
        ElevationLayer::For(_host.get(), Elevation::Card),
        GlowLayer::For(_host.get(), GlowHue::Gold, GlowReach::Large)};
    Settle();
    // Without this, a mark left over from mounting and the first layout could not be told from one
    // caused by the change.
    for (const auto& layer : layers)
        layer->ClearRepaintDirty(); // as the renderer leaves it after recording
    GetParam().Change(*_host);
    Settle();
    for (const auto& layer : layers)
        EXPECT_EQ(layer->IsRepaintDirty(), GetParam().Repaints) << layer->TypeName();
}

// A translate or a scale changes where the host appears and not the shapes or colours inside its
// layers, so those rows expect no repaint. A new background does change the ink and must mark both
// layers.
INSTANTIATE_TEST_SUITE_P(
    Cases, DepthLayerStaysClean,
    ::testing::Values(StaysCleanCase{"frames pass with nothing changed", [](Element&) {}, false},
                      StaysCleanCase{"the host moves by an inline translate",
                                     [](Element& host) {
                                         host.Style().SetTranslate(Platform::Ui::Length::Px(6),
                                                                   Platform::Ui::Length::Px(3));
                                     },
                                     false},
                      StaysCleanCase{"the host is scaled down inline, as a press does",
                                     [](Element& host) { host.Style().SetScale(0.96f, 0.96f); }, false},
                      StaysCleanCase{"the host's background, the layers' ink, changes",
                                     [](Element& host) { host.AddClass("warm"); }, true}),
    TestNames::From(&StaysCleanCase::Why));

} // namespace
} // namespace Casino::Client::Feel
