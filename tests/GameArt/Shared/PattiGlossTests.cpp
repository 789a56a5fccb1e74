/*
 * Checks the gloss overlay and the gradient ramp put on controls, both by tree structure and by
 * what the gloss draws. For the drawing tests a host is laid out with a small style sheet, the
 * gloss is recorded into a draw list, and its three bands, sheen, glow and edge, are told apart by
 * vertex colour. The remaining tests cover attachment: one gloss or ramp per host, refusal of
 * hosts that show text, and the stacking order of gradient, gloss and content.
 */
#include "Feel/Depth/GradientFill.h"
#include "GameArt/Shared/ControlFace.h"
#include "GameArt/Shared/PattiGlossElement.h"
#include "GameArt/Table/FurnitureTestKit.h"
#include "Platform/Ui/Controls/Button.h"
#include "Platform/Ui/Controls/Label.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>

namespace Casino::Games::Shared {
namespace {

using namespace Table::FurnitureTest;
using Platform::Ui::DrawKind;
using Platform::Ui::Element;

// The gloss reads ordinary properties as drawing parameters: color and padding-top give the
// sheen's colour and depth, border-bottom-color and padding-bottom the glow's, and
// border-top-color the edge's. The modifier classes go on the host and override one of these
// values through a descendant rule, apart from .empty, which removes the host's width.
constexpr std::string_view kSheet = R"(
.host { position: absolute; left: 0; top: 0; width: 160px; height: 40px; border-radius: 10px; }
.ctrl-gloss { color: rgba(255, 255, 255, 0.5); padding-top: 30px; border-bottom-color: rgba(255, 200, 80, 0.6);
  padding-bottom: 8px; border-top-color: rgba(200, 230, 255, 0.9); padding-left: 1px; }
.deep .ctrl-gloss { padding-top: 60px; }
.no-sheen .ctrl-gloss { color: rgba(255, 255, 255, 0); }
.no-glow .ctrl-gloss { padding-bottom: 0; }
.no-edge .ctrl-gloss { border-top-color: rgba(200, 230, 255, 0); }
.empty { width: 0; }
)";

// Builds a new panel for each call, so no modifier leaks into the next row. Settle has to run
// before Record, because the bands depend on resolved styles and on the laid out box.
Platform::Ui::DrawList GlossOn(std::string_view hostModifier)
{
    TablePanel table(kSheet);
    auto host = table.Add("host");
    if (!hostModifier.empty()) host->AddClass(hostModifier);
    auto gloss = PattiGlossElement::In(host.get(), false);
    table.Settle();
    return Record(*gloss);
}

// Three different colours, so that a vertex can be assigned to its band. Alpha is left out of the
// match, since it varies along a band and is measured separately.
const Platform::Ui::Color kSheen = Rgb(255, 255, 255), kGlow = Rgb(255, 200, 80), kEdge = Rgb(200, 230, 255);

// The starting values are inverted, so a band with no vertices keeps a Top of 1e9 and a Bottom of
// -1e9 and fails the position checks instead of passing as an empty band at 0.
struct Extent
{
    float Top = 1e9f, Bottom = -1e9f, Strongest = 0;
};

Extent ExtentOf(const Platform::Ui::DrawList& list, const Platform::Ui::Color& rgb)
{
    Extent e;
    for (const auto& v : VerticesTinted(list, rgb)) {
        e.Top = std::min(e.Top, v.Position.Y);
        e.Bottom = std::max(e.Bottom, v.Position.Y);
        e.Strongest = std::max(e.Strongest, v.Tint.A);
    }
    return e;
}

TEST(PattiGloss, BandsSwitchOffWithTheirColourOrDepth)
{
    struct Row
    {
        const char* modifier;
        bool sheen, glow, edge;
    };
    // Covers each way to switch a band off: zero alpha for the sheen and the edge, zero depth for
    // the glow, and a box without width for all three at once.
    const Row rows[] = {{"", true, true, true},
                        {"no-sheen", false, true, true},
                        {"no-glow", true, false, true},
                        {"no-edge", true, true, false},
                        {"empty", false, false, false}};
    for (const Row& row : rows) {
        const auto list = GlossOn(row.modifier);
        EXPECT_EQ(ShowsTint(list, kSheen), row.sheen) << row.modifier;
        EXPECT_EQ(ShowsTint(list, kGlow), row.glow) << row.modifier;
        EXPECT_EQ(ShowsTint(list, kEdge), row.edge) << row.modifier;
    }
}

TEST(PattiGloss, SheenDepthIsClampedToTheBox)
{
    struct Row
    {
        const char* modifier;
        float depth;
        const char* why;
    };
    // The depth is the smaller of padding-top and the box height: 30 stays 30, while 60 becomes
    // 40. Unclamped, the sheen would run 20 px below the control.
    const Row rows[] = {{"", 30, "padding-top 30 in a 40 px box"},
                        {"deep", 40, "padding-top 60 covers the whole 40"}};
    for (const Row& row : rows) {
        const auto list = GlossOn(row.modifier);
        const Extent sheen = ExtentOf(list, kSheen);
        EXPECT_NEAR(sheen.Top, 0.0f, 0.01f) << row.why;
        EXPECT_NEAR(sheen.Bottom, row.depth, 0.01f) << row.why;
        EXPECT_NEAR(sheen.Strongest, 0.5f, 0.01f) << "the sheen starts at the colour's own alpha";
        // Measured up from the bottom edge: 40 - 8 = 32. The deep row must give the same numbers,
        // as the sheen's depth has no effect on the glow.
        const Extent glow = ExtentOf(list, kGlow);
        EXPECT_NEAR(glow.Top, 32.0f, 0.01f) << "the glow rises 8 px from the bottom";
        EXPECT_NEAR(glow.Bottom, 40.0f, 0.01f) << row.why;
        EXPECT_NEAR(glow.Strongest, 0.6f, 0.01f);
        const Extent edge = ExtentOf(list, kEdge);
        EXPECT_NEAR(edge.Bottom - edge.Top, 1.0f, 0.01f);
    }
}

TEST(PattiGloss, AttachingTwiceKeepsOneGlossAndSwitchesTheCtaClass)
{
    TablePanel table(kSheet);
    auto host = table.Add("host");
    auto first = PattiGlossElement::In(host.get(), true);
    ASSERT_NE(first, nullptr);
    EXPECT_TRUE(first->HasClass("ctrl-gloss--cta"));
    // Called without the flag, which turns the class off again on the existing gloss. Attaching is
    // thus also the way to update one.
    auto second = PattiGlossElement::In(host.get());
    EXPECT_EQ(first, second);
    EXPECT_FALSE(second->HasClass("ctrl-gloss--cta"));
    EXPECT_EQ(host->ChildCount(), 1U);
    // The corner radius is a resolved style, so it can be read only after the panel has been laid
    // out.
    table.Settle();
    EXPECT_FLOAT_EQ(first->Resolved().BorderBottomLeftRadius(), 10.0f) << "it takes the host's corners";
    // The gloss covers the control, so it has to ignore picking for pointer input to reach the
    // host below.
    EXPECT_EQ(first->Picking(), Platform::Ui::PickingMode::Ignore);
}

TEST(PattiGloss, TextHostsAndMissingHostsGetNone)
{
    struct Row
    {
        std::shared_ptr<Element> host;
        bool glossed;
        const char* why;
    };
    // What decides is whether the host shows text, not its type: a Button and a Label appear on
    // both sides. These hosts are in no panel, so attaching needs no layout.
    const Row rows[] = {
        {std::make_shared<Platform::Ui::Label>("Fold"), false, "a label showing text"},
        {std::make_shared<Platform::Ui::Button>("Play"), false, "a button showing text"},
        {std::make_shared<Platform::Ui::Button>(), true, "a button of icons"},
        {std::make_shared<Platform::Ui::Label>(), true, "an empty label"},
        {nullptr, false, "no host"},
    };
    for (const Row& row : rows) {
        auto gloss = PattiGlossElement::In(row.host.get(), true);
        EXPECT_EQ(gloss != nullptr, row.glossed) << row.why;
        // The last row has no host, so there is no child count to read.
        if (row.host) {
            EXPECT_EQ(row.host->ChildCount(), row.glossed ? 1U : 0U) << row.why;
        }
    }
}

TEST(PattiGloss, AllGlossesTheNamedControlsThatExist)
{
    auto root = std::make_shared<Element>();
    for (const char* name : {"slip-minus", "slip-plus", "act-play"}) {
        auto button = std::make_shared<Platform::Ui::Button>();
        button->SetName(name);
        root->Add(button);
    }
    // Mixes two controls that exist with one that is missing and an empty name. slip-plus comes
    // last to show that the loop carries on past both, and act-play is in the tree but not listed,
    // so it must stay plain.
    constexpr std::array<std::string_view, 4> names{"slip-minus", "slip-max", "", "slip-plus"};
    PattiGlossElement::All(root.get(), false, names);
    EXPECT_NE(root->Q<Element>("slip-minus")->ChildOfExactType<PattiGlossElement>(), nullptr);
    EXPECT_NE(root->Q<Element>("slip-plus")->ChildOfExactType<PattiGlossElement>(), nullptr);
    EXPECT_EQ(root->Q<Element>("act-play")->ChildOfExactType<PattiGlossElement>(), nullptr);
    EXPECT_EQ(root->ChildOfExactType<PattiGlossElement>(), nullptr) << "an empty name finds nothing";
    PattiGlossElement::All(nullptr, true, names);
}

TEST(PattiControlFace, GivesOneSurfaceGradientWithTheRampClass)
{
    auto plaque = std::make_shared<Element>();
    // The label is a child element and not text of the plaque itself, so the plaque is accepted as
    // a host. The same words on a Button would be refused, as the next test shows.
    plaque->Add(std::make_shared<Platform::Ui::Label>("JACKPOT"));
    auto fill = ControlFace::Ramp(plaque.get(), "j3p-grad--plaque");
    ASSERT_NE(fill, nullptr);
    EXPECT_EQ(plaque->ChildAt(0), fill.get());
    EXPECT_TRUE(fill->HasClass("j3p-grad--plaque"));
    EXPECT_EQ(fill->Ramp(), Client::Feel::GradientRamp::Surface);
    EXPECT_EQ(fill->Shape(), Client::Feel::GradientShape::Vertical);
    EXPECT_TRUE(plaque->HasClass("is-depth-grad"));

    EXPECT_EQ(ControlFace::Ramp(plaque.get(), "j3p-grad--lit"), fill) << "the existing gradient is reused";
    EXPECT_TRUE(fill->HasClass("j3p-grad--lit"));
    // One gradient and the label. A second gradient from the repeated call would make it three.
    EXPECT_EQ(plaque->ChildCount(), 2U);

    // Attached after the gradient but still placed before the label, so the gloss can't simply go
    // to index 0 or to the end.
    auto gloss = PattiGlossElement::In(plaque.get());
    EXPECT_EQ(plaque->ChildAt(1), gloss.get()) << "the gloss lies over the gradient, under the content";
}

TEST(PattiControlFace, RefusesTextControlsMissingHostsAndEmptyClasses)
{
    // A refusal has to leave the host untouched: no child and no is-depth-grad class, which would
    // otherwise mark a control that has no gradient.
    auto button = std::make_shared<Platform::Ui::Button>("Deal");
    EXPECT_EQ(ControlFace::Ramp(button.get(), "j3p-grad--plaque"), nullptr);
    EXPECT_EQ(button->ChildCount(), 0U);
    EXPECT_FALSE(button->HasClass("is-depth-grad"));
    auto plain = std::make_shared<Element>();
    EXPECT_EQ(ControlFace::Ramp(plain.get(), ""), nullptr);
    EXPECT_EQ(plain->ChildCount(), 0U);
    EXPECT_EQ(ControlFace::Ramp(nullptr, "x"), nullptr);
}

} // namespace
} // namespace Casino::Games::Shared
