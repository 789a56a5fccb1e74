/*
 * Dresses made-up game screens with GameDress and checks the art it adds: a ribbon beside the
 * title, a frame on the stage, gloss on the chip and the action button, and one coin shower layer.
 * Some tests run the whole of Apply on a screen inside the panel; others call Ribbon or Frame
 * alone on a detached tree. The main rule under test is that repeating a call adds nothing, and
 * that a missing part, such as the header, does not hold back the rest.
 */
#include "DressTestKit.h"

#include "Feel/Dress/ControlGloss.h"
#include "Feel/Dress/GameDress.h"
#include "Feel/Dress/GameRibbon.h"
#include "Feel/Dress/StageFrame.h"
#include "Feel/Motion/CoinShower.h"

#include "Platform/Ui/Controls/Button.h"
#include "Platform/Ui/Controls/Label.h"

#include <gtest/gtest.h>

#include <functional>

namespace Casino::Client::Feel {
namespace {

using Platform::Ui::Button;
using Platform::Ui::Element;
using Platform::Ui::Label;

constexpr std::string_view kSheet = R"(
.game-band--stage { height: 300px; flex-shrink: 0; }
.chip { width: 40px; height: 40px; flex-shrink: 0; }
)";

std::shared_ptr<Element> Classed(std::string_view cls)
{
    auto e = std::make_shared<Element>();
    e->AddClass(cls);
    return e;
}

// Looks at direct children only, as the coin layer is expected straight under the screen root and
// not deeper.
int CoinLayers(const Element& screen)
{
    int n = 0;
    for (const auto& c : screen.Children())
        n += c->HasClass(CoinShower::LayerClass) ? 1 : 0;
    return n;
}

class DressTest : public DressKit::PanelFixture
{
protected:
    DressTest() { UseSheet(kSheet); }

    // A screen with a header holding the title one level down, a stage and a bet slip.
    struct Screen
    {
        std::shared_ptr<Element> Root, Header, Stage, Chip;
        std::shared_ptr<Label> Title;
        std::shared_ptr<Button> Action;
    };
    // Without a header, both Header and Title stay null, so such a test must not touch them. The
    // "back" label placed before the title carries text but no title class, so a search that took
    // the first label would give the ribbon the wrong text.
    Screen MakeScreen(bool withHeader = true)
    {
        Screen s;
        s.Root = AddToRoot();
        s.Root->Style().SetFromText("flex-grow: 1");
        if (withHeader) {
            s.Header = Classed(GameDress::HeaderClass);
            auto bar = Classed("lucky__bar");
            s.Title = std::make_shared<Label>("Lucky Seven");
            s.Title->AddClass("lucky__title");
            bar->Add(std::make_shared<Label>("back"));
            bar->Add(s.Title);
            s.Header->Add(bar);
            s.Root->Add(s.Header);
        }
        s.Stage = Classed(GameDress::StageClass);
        s.Root->Add(s.Stage);
        auto slip = Classed("betslip");
        s.Chip = Classed("chip");
        s.Action = std::make_shared<Button>();
        s.Action->AddClass("betslip__action");
        s.Action->Add(std::make_shared<Label>("Bet"));
        slip->Add(s.Chip);
        slip->Add(s.Action);
        s.Root->Add(slip);
        return s;
    }
};

TEST_F(DressTest, DressingTwiceNeverDuplicatesArt)
{
    // One and two applications must end in the same counts, so every check below serves both
    // rounds.
    for (int applications : {1, 2}) {
        SCOPED_TRACE(applications);
        auto s = MakeScreen();
        for (int i = 0; i < applications; ++i) {
            GameDress::Apply(&Root(), s.Root.get());
            // An update after each application lets work that waits for the panel take place
            // before the screen is dressed again.
            Update();
        }
        Update();
        ASSERT_EQ(s.Root->QueryExact<GameRibbon>().size(), 1u);
        const auto* ribbon = s.Root->QueryExact<GameRibbon>()[0];
        EXPECT_EQ(ribbon->Text(), "Lucky Seven");
        EXPECT_EQ(ribbon->Parent(), s.Title->Parent());
        // The ribbon has to stand directly before the title: in this bar "back" is at 0, the
        // ribbon at 1 and the title at 2.
        EXPECT_EQ(s.Title->Parent()->IndexOf(*ribbon) + 1, s.Title->Parent()->IndexOf(*s.Title));
        EXPECT_TRUE(s.Title->HasClass(GameDress::DressedTitleClass));
        EXPECT_EQ(s.Stage->QueryExact<StageFrame>().size(), 1u);
        EXPECT_EQ(s.Chip->QueryExact<ControlGloss>().size(), 1u);
        EXPECT_EQ(s.Action->QueryExact<ControlGloss>().size(), 1u);
        // Both controls get gloss, but only the bet slip's action button is treated as the call to
        // action.
        EXPECT_TRUE(s.Action->ChildOfExactType<ControlGloss>()->IsCta());
        EXPECT_FALSE(s.Chip->ChildOfExactType<ControlGloss>()->IsCta());
        EXPECT_EQ(CoinLayers(*s.Root), 1);
        // Takes the finished screen out so that the next round starts with an empty root.
        s.Root->RemoveFromHierarchy();
    }
}

TEST_F(DressTest, AScreenWithoutAHeaderStillGetsItsFrameGlossAndCoinShower)
{
    auto s = MakeScreen(false);
    GameDress::Apply(&Root(), s.Root.get());
    Update();
    EXPECT_TRUE(s.Root->QueryExact<GameRibbon>().empty());
    EXPECT_NE(s.Stage->ChildOfExactType<StageFrame>(), nullptr);
    EXPECT_NE(s.Chip->ChildOfExactType<ControlGloss>(), nullptr);
    EXPECT_EQ(CoinLayers(*s.Root), 1);
}

TEST_F(DressTest, NothingIsDressedWithoutBothRoots)
{
    auto s = MakeScreen();
    // Each call lacks one of the two roots. The second has no screen to dress, and the first must
    // leave a complete screen untouched, coin layer included.
    GameDress::Apply(nullptr, s.Root.get());
    GameDress::Apply(&Root(), nullptr);
    Update();
    EXPECT_TRUE(s.Root->QueryExact<GameRibbon>().empty());
    EXPECT_TRUE(s.Root->QueryExact<StageFrame>().empty());
    EXPECT_TRUE(s.Root->QueryExact<ControlGloss>().empty());
    EXPECT_EQ(CoinLayers(*s.Root), 0);
}

TEST_F(DressTest, TheTitleIsSoughtThreeLevelsDeepByItsClassAndText)
{
    // Each case builds the header's contents and says whether a ribbon appears.
    const struct
    {
        const char* Why;
        std::function<void(Element& header)> Fill;
        bool Ribbon;
    } cases[] = {
        {"a title among the header's children",
         [](Element& h) {
             auto t = std::make_shared<Label>("Mines");
             t->AddClass("mines__title");
             h.Add(t);
         },
         true},
        {"a title three levels down",
         [](Element& h) {
             auto a = std::make_shared<Element>(), b = std::make_shared<Element>();
             auto t = std::make_shared<Label>("Mines");
             t->AddClass("mines__title");
             b->Add(t);
             a->Add(b);
             h.Add(a);
         },
         true},
        {"a title four levels down is not found",
         [](Element& h) {
             auto a = std::make_shared<Element>(), b = std::make_shared<Element>(),
                  c = std::make_shared<Element>();
             auto t = std::make_shared<Label>("Mines");
             t->AddClass("mines__title");
             c->Add(t);
             b->Add(c);
             a->Add(b);
             h.Add(a);
         },
         false},
        {"a title with empty text",
         [](Element& h) {
             auto t = std::make_shared<Label>("");
             t->AddClass("mines__title");
             h.Add(t);
         },
         false},
        {"a class that is only the suffix",
         [](Element& h) {
             auto t = std::make_shared<Label>("Mines");
             t->AddClass("__title");
             h.Add(t);
         },
         false},
        {"the suffix compares case by case",
         [](Element& h) {
             auto t = std::make_shared<Label>("Mines");
             t->AddClass("mines__Title");
             h.Add(t);
         },
         false},
        {"an element that carries no text is no title", [](Element& h) { h.Add(Classed("mines__title")); },
         false},
        {"a title inside a ribbon is not the screen's",
         [](Element& h) {
             // This title meets the class, text and depth rules, so only its place inside a ribbon
             // rules it out.
             auto ribbon = std::make_shared<GameRibbon>("Old");
             auto t = std::make_shared<Label>("Mines");
             t->AddClass("mines__title");
             ribbon->Add(t);
             h.Add(ribbon);
         },
         false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Why);
        auto screen = std::make_shared<Element>();
        auto header = Classed(GameDress::HeaderClass);
        c.Fill(*header);
        screen->Add(header);
        // One case starts with a ribbon already in the header, so the difference is what counts: 1
        // before and 1 after means none was added.
        const auto before = screen->QueryExact<GameRibbon>().size();
        GameDress::Ribbon(screen.get());
        EXPECT_EQ(screen->QueryExact<GameRibbon>().size() - before, c.Ribbon ? 1u : 0u);
    }
}

TEST_F(DressTest, ARibbonAlreadyBesideTheTitleStopsASecond)
{
    auto screen = Classed(GameDress::HeaderClass); // the root itself may be the header
    screen->Add(std::make_shared<GameRibbon>("Mines"));
    auto title = std::make_shared<Label>("Mines");
    title->AddClass("mines__title");
    screen->Add(title);
    GameDress::Ribbon(screen.get());
    EXPECT_EQ(screen->QueryExact<GameRibbon>().size(), 1u);
    // The title keeps its undressed state too, so the existing ribbon stops the work before the
    // title is marked.
    EXPECT_FALSE(title->HasClass(GameDress::DressedTitleClass));
}

TEST_F(DressTest, TheFrameGoesOnTheFirstStageInTreeOrder)
{
    auto screen = std::make_shared<Element>();
    auto outer = Classed("wrap");
    auto first = Classed(GameDress::StageClass);
    auto second = Classed(GameDress::StageClass);
    // The first stage lies one level deeper than the second, so a search level by level would
    // choose the wrong one; tree order goes down into "wrap" first.
    outer->Add(first);
    screen->Add(outer);
    screen->Add(second);
    GameDress::Frame(screen.get());
    // The repeat must neither add a second frame to the first stage nor move on to the second,
    // which is still free.
    GameDress::Frame(screen.get());
    EXPECT_EQ(first->QueryExact<StageFrame>().size(), 1u);
    EXPECT_TRUE(second->QueryExact<StageFrame>().empty());
}

} // namespace
} // namespace Casino::Client::Feel
