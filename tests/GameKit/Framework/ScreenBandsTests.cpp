/*
 * Runs ScreenBands::Apply over small element trees and checks which band classes it adds, going by
 * the suffix of the classes an element already has. The table puts each class list on one child
 * under a plain root, and Bands strips the result down to the classes that start with game-band.
 * The two tests after it need more than one child or one run: the walk must go on below an
 * opted-out element, and a second run must add nothing.
 */
#include "GameKit/Framework/ScreenBands.h"
#include "Platform/Ui/Tree/Element.h"

#include "TestNames.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace Casino::Client::Framework {
namespace {

using Platform::Ui::Element;

std::shared_ptr<Element> WithClasses(const std::vector<std::string>& classes)
{
    auto e = std::make_shared<Element>();
    for (const std::string& name : classes)
        e->AddClass(name);
    return e;
}

// The band classes an element ends with, in order.
std::vector<std::string> Bands(const Element& e)
{
    std::vector<std::string> bands;
    // The prefix also matches band classes given as input, so the opted-out row expects
    // game-band--none back and not an empty list.
    for (const std::string& name : e.Classes())
        if (name.starts_with("game-band")) bands.push_back(name);
    return bands;
}

struct BandCase
{
    const char* Why;
    std::vector<std::string> Classes;
    std::vector<std::string> Expected;
};

class BandOf : public ::testing::TestWithParam<BandCase>
{
};

TEST_P(BandOf, TagsTheFirstMatchingClass)
{
    const BandCase& c = GetParam();
    auto root = std::make_shared<Element>();
    auto child = WithClasses(c.Classes);
    // The case sits on a child, so Apply has to walk down from the root to reach it.
    root->Add(child);
    ScreenBands::Apply(root.get());
    EXPECT_EQ(Bands(*child), c.Expected);
}

// Expected is compared in order: the general game-band comes before the specific class.
INSTANTIATE_TEST_SUITE_P(
    Suffixes, BandOf,
    ::testing::Values(
        BandCase{"stage", {"crash__stage"}, {"game-band", "game-band--stage"}},
        BandCase{"dock", {"crash__dock"}, {"game-band", "game-band--dock"}},
        BandCase{"topbar is a header", {"mines__topbar"}, {"game-band", "game-band--header"}},
        BandCase{"header", {"mines__header"}, {"game-band", "game-band--header"}},
        BandCase{"readout", {"keno__readout"}, {"game-band", "game-band--readout"}},
        BandCase{"phase is a readout", {"keno__phase"}, {"game-band", "game-band--readout"}},
        BandCase{"the first class decides", {"x__stage", "y__header"}, {"game-band", "game-band--stage"}},
        BandCase{"an earlier class without a suffix is passed over",
                 {"plain", "y__dock"},
                 {"game-band", "game-band--dock"}},
        BandCase{"the suffix must end the class", {"x__stage-art"}, {}},
        BandCase{"compared ordinally", {"x__STAGE"}, {}},
        BandCase{"a class that is only the suffix still matches",
                 {"__readout"},
                 {"game-band", "game-band--readout"}},
        BandCase{"opted out", {"game-band--none", "x__stage"}, {"game-band--none"}},
        BandCase{"already tagged keeps its band", {"game-band", "x__stage"}, {"game-band"}}),
    TestNames::From(&BandCase::Why));

TEST(ScreenBands, ChildrenOfAnOptedOutElementAreStillTagged)
{
    auto root = WithClasses({"game__stage"});
    auto out = WithClasses({"game-band--none", "inner__stage"});
    auto grandchild = WithClasses({"inner__dock"});
    out->Add(grandchild);
    root->Add(out);
    ScreenBands::Apply(root.get());
    // The element passed to Apply is tagged too, not just those below it.
    EXPECT_TRUE(root->HasClass("game-band--stage"));
    EXPECT_FALSE(out->HasClass("game-band"));
    EXPECT_EQ(Bands(*grandchild), (std::vector<std::string>{"game-band", "game-band--dock"}));
}

TEST(ScreenBands, ApplyingTwiceAddsNothingMore)
{
    auto root = std::make_shared<Element>();
    auto child = WithClasses({"a__header"});
    root->Add(child);
    ScreenBands::Apply(root.get());
    ScreenBands::Apply(root.get());
    // The whole class list is compared here, which also shows that the original class stays and
    // stays first.
    EXPECT_EQ(child->Classes(), (std::vector<std::string>{"a__header", "game-band", "game-band--header"}));
    ScreenBands::Apply(nullptr);
}

} // namespace
} // namespace Casino::Client::Framework
