/*
 * Checks what the gloss layer paints over a control and where it sits among its host's children.
 * The painting tests build a host under kSheet, attach a gloss through In, let the panel settle
 * and then record the draw output, because the box and the resolved colours come from that
 * settling. The tests of attaching and child order work on plain elements with no panel, since
 * they look at classes and the tree and not at pixels.
 */
#include "Feel/Depth/GradientFill.h"
#include "GameArt/Cards/Dress/ControlGlossElement.h"
#include "GameArt/Table/FurnitureTestKit.h"
#include "Platform/Ui/Controls/Button.h"
#include "Platform/Ui/Controls/Label.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace Casino::Games::Cards::Dress {
namespace {

using namespace Table::FurnitureTest;
using Platform::Ui::DrawKind;
using Platform::Ui::Element;

// The four gloss colours differ in red, green and blue, so a painted tint tells which band it came
// from. The modifier classes go on the host and reach the gloss through descendant selectors. The
// host stands at 10, 10, so a painter that ignores the box's origin is noticed.
constexpr std::string_view kSheet = R"(
.host { position: absolute; left: 10px; top: 10px; width: 200px; height: 100px; border-radius: 12px; }
.host.round { border-top-left-radius: 30px; }
.gloss { color: rgba(250, 240, 200, 0.4); background-tint-color: rgba(10, 20, 30, 0.5);
  border-top-color: rgba(200, 220, 255, 0.6); border-bottom-color: rgba(60, 0, 0, 0.7); --gloss-line-width: 2px; }
.no-sheen .gloss { color: rgba(250, 240, 200, 0); }
.no-shade .gloss { background-tint-color: rgba(10, 20, 30, 0.0005); }
.no-lines .gloss { --gloss-line-width: 0; }
.bare .gloss { color: transparent; background-tint-color: transparent; border-top-color: transparent;
  border-bottom-color: transparent; }
.empty { width: 0; }
)";

// The same red, green and blue as the .gloss rule, without its alphas. A colour changed in the
// sheet must change here too, or the tint lookups find nothing.
const Platform::Ui::Color kSheen = Rgb(250, 240, 200), kShade = Rgb(10, 20, 30),
                          kTopLine = Rgb(200, 220, 255), kBottomLine = Rgb(60, 0, 0);

TEST(DressGloss, EachBandHasItsOwnChannel)
{
    // One flag covers both the top and the bottom line because the two share --gloss-line-width.
    struct Row
    {
        const char* hostModifier;
        bool sheen, shade, lines;
        const char* why;
    };
    const Row rows[] = {
        {"", true, true, true, "sheen, shade, top line, bottom line"},
        {"no-sheen", false, true, true, ""},
        {"no-shade", true, false, true, "an alpha of 0.001 or less is empty"},
        {"no-lines", true, true, false, "a line height of 0 leaves only the sheen and the shade"},
        {"bare", false, false, false, "every colour empty: nothing"},
        {"empty", false, false, false, "an empty box draws nothing"},
    };
    for (const Row& row : rows) {
        TablePanel table(kSheet);
        auto host = table.Add("host");
        // The unmodified row has an empty modifier, so no class is added for it.
        if (*row.hostModifier) host->AddClass(row.hostModifier);
        auto gloss = ControlGlossElement::In(host.get(), false);
        table.Settle();
        const auto list = Record(*gloss);
        EXPECT_EQ(ShowsTint(list, kSheen), row.sheen) << row.hostModifier << " " << row.why;
        EXPECT_EQ(ShowsTint(list, kShade), row.shade) << row.hostModifier << " " << row.why;
        EXPECT_EQ(ShowsTint(list, kTopLine), row.lines) << row.hostModifier << " " << row.why;
        EXPECT_EQ(ShowsTint(list, kBottomLine), row.lines) << row.hostModifier << " " << row.why;
        // Catches a band that still emits geometry in a tint none of the four lookups knows: the
        // list must be empty exactly when no band is expected.
        EXPECT_EQ(list.IsEmpty(), !row.sheen && !row.shade && !row.lines) << row.hostModifier;
        // The bands must come as tinted vertices, not as path fills or strokes; VerticesTinted in
        // the next test depends on that form.
        EXPECT_EQ(Count(list, DrawKind::Fill) + Count(list, DrawKind::Stroke), 0) << row.hostModifier;
    }
}

TEST(DressGloss, SheenFadesDownOverTheTopHalfInsideTheCorners)
{
    TablePanel table(kSheet);
    auto host = table.Add("host");
    auto gloss = ControlGlossElement::In(host.get(), false);
    table.Settle();
    const auto box = gloss->ContentRect();
    const auto sheen = VerticesTinted(Record(*gloss), kSheen);
    ASSERT_FALSE(sheen.empty());
    // The limits start far outside any coordinate used here, so the first vertex replaces them.
    float top = 1e9f, bottom = -1e9f, strongest = 0;
    // Along the diagonal, a corner of radius 12 comes no nearer than 2 x 12 x (1 - 0.707), about
    // 7, in X + Y. A margin of 2 therefore passes a rounded corner with room to spare and fails a
    // square one, where the sum is 0.
    for (const auto& v : sheen) {
        top = std::min(top, v.Position.Y);
        bottom = std::max(bottom, v.Position.Y);
        strongest = std::max(strongest, v.Tint.A);
        // The top-left corner is rounded (radius 12): nothing reaches the box's very corner.
        EXPECT_GT(v.Position.X + v.Position.Y, box.X + box.Y + 2.0f);
    }
    // A second pass is needed because the foot of the sheen is known only once every vertex has
    // been seen.
    for (const auto& v : sheen) {
        if (std::abs(v.Position.Y - bottom) < 0.01f) {
            EXPECT_LT(v.Tint.A, 0.01f) << "it fades out at its foot";
        }
    }
    EXPECT_NEAR(top, box.Y, 0.01f);
    // In a box 100 px high the sheen ends 52 px down. Its strongest alpha, checked next, is the
    // 0.4 of the sheet's colour, unscaled.
    EXPECT_NEAR(bottom - top, 0.52f * box.Height, 0.01f);
    EXPECT_NEAR(strongest, 0.4f, 0.01f);
}

TEST(DressGloss, AttachingTwiceKeepsOneGlossAndSwitchesSoft)
{
    auto host = std::make_shared<Element>();
    auto first = ControlGlossElement::In(host.get(), true);
    EXPECT_TRUE(first->HasClass("gloss--soft"));
    auto second = ControlGlossElement::In(host.get(), false);
    // The second call returns the gloss already there and applies its own soft flag to it, so the
    // last caller decides the class.
    EXPECT_EQ(first, second);
    EXPECT_FALSE(second->HasClass("gloss--soft"));
    EXPECT_EQ(host->ChildCount(), 1U);
    EXPECT_EQ(ControlGlossElement::In(nullptr, true), nullptr);
}

TEST(DressGloss, SitsJustAfterTheHostsLeadingGradients)
{
    auto host = std::make_shared<Element>();
    for (int i = 0; i < 2; ++i) {
        auto layer = std::make_shared<Element>();
        layer->AddClass("grad");
        host->Add(layer);
    }
    host->Add(std::make_shared<Platform::Ui::Label>("Deal"));
    // The gradients hold places 0 and 1, so the gloss goes in at 2 and pushes the label to 3.
    auto gloss = ControlGlossElement::In(host.get(), false);
    EXPECT_EQ(host->ChildAt(2), gloss.get());

    auto filled = std::make_shared<Element>();
    filled->Add(std::make_shared<Platform::Ui::Label>("Bet"));
    // The fill is attached after the label yet ends up first; the gloss must then slip in between
    // the two.
    auto fill = Client::Feel::GradientFill::In(filled.get());
    auto overFill = ControlGlossElement::In(filled.get(), false);
    EXPECT_EQ(filled->ChildAt(0), fill.get());
    EXPECT_EQ(filled->ChildAt(1), overFill.get()) << "a gradient fill counts as a gradient layer";
}

TEST(DressGloss, FollowsTheHostsCornersAndMovesBetweenHosts)
{
    TablePanel table(kSheet);
    auto host = table.Add("host");
    auto other = table.Add("host");
    table.Settle();
    auto gloss = ControlGlossElement::In(host.get(), false);
    table.Settle();
    EXPECT_FLOAT_EQ(gloss->Resolved().BorderTopLeftRadius(), 12.0f);
    EXPECT_FLOAT_EQ(gloss->Resolved().BorderBottomRightRadius(), 12.0f);

    // A new radius alone moves no box, so the width changes along with it to give the host a new
    // layout for the gloss to follow.
    host->AddClass("round");
    host->Style().SetWidth(Platform::Ui::Length::Px(220)); // a layout change
    table.Settle();
    EXPECT_FLOAT_EQ(gloss->Resolved().BorderTopLeftRadius(), 30.0f);

    // Attaching to another host moves the same gloss: the old host must lose its child, not keep a
    // second one.
    gloss->Attach(*other);
    EXPECT_EQ(gloss->Parent(), other.get());
    EXPECT_EQ(gloss->Host(), other.get());
    EXPECT_EQ(host->ChildCount(), 0U);
    table.Settle();
    host->RemoveClass("round");
    host->Style().SetWidth(Platform::Ui::Length::Px(200));
    other->AddClass("round");
    table.Settle();
    EXPECT_FLOAT_EQ(gloss->Resolved().BorderTopLeftRadius(), 12.0f) << "the old host is no longer followed";
}

TEST(DressGloss, AllGlossesEveryControlOfAClass)
{
    auto root = std::make_shared<Element>();
    std::vector<std::shared_ptr<Element>> controls;
    for (int i = 0; i < 3; ++i) {
        auto button = std::make_shared<Platform::Ui::Button>();
        button->AddClass(i < 2 ? "hl-btn" : "other");
        root->Add(button);
        controls.push_back(button);
    }
    ControlGlossElement::All(root.get(), "hl-btn", true);
    ControlGlossElement::All(root.get(), "hl-btn", true);
    EXPECT_NE(controls[0]->ChildOfExactType<ControlGlossElement>(), nullptr);
    EXPECT_NE(controls[1]->ChildOfExactType<ControlGlossElement>(), nullptr);
    EXPECT_EQ(controls[2]->ChildOfExactType<ControlGlossElement>(), nullptr);
    EXPECT_EQ(controls[0]->ChildCount(), 1U) << "twice never duplicates";
    // An empty class name must match nothing rather than everything, and a null root is accepted.
    // The third button, which no earlier call touched, shows that by staying without children.
    ControlGlossElement::All(root.get(), "", true);
    ControlGlossElement::All(nullptr, "other", true);
    EXPECT_EQ(controls[2]->ChildCount(), 0U);
}

} // namespace
} // namespace Casino::Games::Cards::Dress
