/*
 * Opens game screens through a GameScreenHost subclass in a test application and checks when the
 * host builds, from which document and under which root. Open sets up an inactive object with a
 * document view and the host, lets the case adjust the host, and then activates it, which is when
 * the screen is built and shown. SampleHost counts the requests for a stage and a config, and its
 * stage keeps a journal, so a case can tell a build from a mere show. The documents range from the
 * shared layout to small inline ones and none at all.
 */
#include "GameKit/Framework/GameScreenHost.h"

#include "Feel/Motion/MotionTokens.h"
#include "GameKit/Framework/GameScreenBase.h"
#include "JournalStage.h"
#include "Platform/Core/Log.h"
#include "Platform/Host/DocumentView.h"
#include "Platform/Host/HostTestSupport.h"
#include "Platform/Host/Resources.h"
#include "Platform/Ui/Controls/Label.h"
#include "Platform/Ui/Controls/TemplateContainer.h"
#include "Platform/Ui/Documents/UiDocument.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Casino::Client::Framework {
namespace {

using Platform::Ui::Element;

// A game written as a stage alone: its host counts what it is asked to make.
class SampleHost final : public GameScreenHost
{
public:
    // Created with the host and handed out on every request, so one journal covers the whole life
    // of the screen.
    std::shared_ptr<Testing::JournalStage> stage = std::make_shared<Testing::JournalStage>();
    int stagesMade = 0;
    int configsMade = 0;
    int ready = 0;

protected:
    std::shared_ptr<IGameStage> CreateStage() override
    {
        ++stagesMade;
        return stage;
    }
    std::shared_ptr<GameScreenConfig> CreateConfig() override
    {
        ++configsMade;
        auto config = std::make_shared<GameScreenConfig>();
        // The title check below expects this as SAMPLE, which shows both that the config was used
        // and that the header puts the name in capitals.
        config->Identity.DisplayName = "Sample";
        return config;
    }
    void OnScreenReady() override { ++ready; }
};

class GameScreenHostTest : public Platform::Host::Testing::ApplicationTest
{
protected:
    // The document cache is static and outlives a test. Clearing it makes each case parse its
    // layout afresh, so a parse warning cannot be hidden by an earlier load.
    GameScreenHostTest() { Platform::Ui::UiDocument::ClearCache(); }

    // An object with a view of the document, its host added after it (or none for null).
    std::shared_ptr<SampleHost> Open(std::shared_ptr<const Platform::Ui::UiDocument> document,
                                     const std::function<void(SampleHost&)>& configure = {})
    {
        object = app.World().CreateObject("Game");
        // Kept inactive during setup so that the host does not start before its document and
        // settings are in place.
        object->SetActive(false);
        view = object->AddComponent<Platform::Host::DocumentView>();
        if (document) view->SetDocument(std::move(document), 1);
        auto host = object->AddComponent<SampleHost>();
        // Has to run before activation: the settings made here decide how the screen gets built.
        if (configure) configure(*host);
        object->SetActive(true);
        return host;
    }
    // Looks only in the view on the game's own object; a case that uses another view has to query
    // that one itself.
    int Count(std::string_view name) { return static_cast<int>(view->Root()->Query(name).size()); }

    std::shared_ptr<Platform::Host::GameObject> object;
    std::shared_ptr<Platform::Host::DocumentView> view;
};

TEST_F(GameScreenHostTest, TheSharedLayoutBuildsTheStandardScreen)
{
    const Platform::LogCapture log; // the sheets parse without a warning
    auto document = Platform::Host::Resources::LoadDocument(GameScreenHost::kDocumentPath);
    ASSERT_TRUE(document) << "the shipped layout loads";
    auto host = Open(document);
    ASSERT_TRUE(host->Screen());
    EXPECT_TRUE(host->Screen()->IsMounted());
    EXPECT_EQ(Count("game-screen-root"), 1) << "the layout's own root is used";
    EXPECT_TRUE(host->Screen()->Root()->HasClass("theme-root"));
    EXPECT_EQ(Count("game-header"), 1);
    EXPECT_EQ(Count("slip"), 1);
    // The ready call is checked after a frame, by which time the timings have been read from the
    // layout's sheets.
    app.RunFrame();
    EXPECT_EQ(host->ready, 1) << "the layout's sheets give the timings";
    EXPECT_EQ(host->Screen()->Motion()->FastMs(), 140.0f);
    // The message takes the first log line, which is fine on an empty log because the text is only
    // evaluated when the check fails, and then there is a line.
    EXPECT_TRUE(log.Lines().empty()) << log.Lines().front().Text;
}

TEST_F(GameScreenHostTest, EnablingTwiceBuildsOnceAndShowsTwice)
{
    auto host = Open(Platform::Host::Resources::LoadDocument(GameScreenHost::kDocumentPath));
    // Open has already enabled the host once, so this pair is the second enabling: the journal
    // gains Hidden and Shown but no second Build.
    host->SetEnabled(false);
    host->SetEnabled(true);
    EXPECT_EQ(host->stagesMade, 1);
    EXPECT_EQ(host->configsMade, 1);
    EXPECT_EQ(Count("game-header"), 1);
    EXPECT_EQ(host->stage->journal, (std::vector<std::string>{"Build", "Shown", "Hidden", "Shown"}));
    EXPECT_EQ(view->Root()->Q<Platform::Ui::Label>("game-title")->Text(), "SAMPLE")
        << "the host's config is used";
}

TEST_F(GameScreenHostTest, WithoutADocumentItSaysWhatItNeedsAndBuildsNothing)
{
    // Must exist before Open, since the complaint is logged while the object is being activated.
    const Platform::LogCapture log;
    auto host = Open(nullptr);
    EXPECT_EQ(host->Screen(), nullptr);
    EXPECT_EQ(host->stagesMade, 0);
    EXPECT_TRUE(log.Contains("SampleHost needs a UI document")) << "named by its own class";
    EXPECT_TRUE(log.Contains("UI/Framework/GameScreen"));
    // The message offers both ways out: the shared layout's path and the switch for binding a
    // hand-authored screen.
    EXPECT_TRUE(log.Contains("bindExisting"));
}

TEST_F(GameScreenHostTest, BindExistingBindsTheHandAuthoredRootByName)
{
    // The root is nested one level down, so the host must search for it by name and cannot simply
    // take the top element.
    auto document = Platform::Ui::UiDocument::Parse(R"(<UI>
  <VisualElement name="outer">
    <VisualElement name="game-screen-root">
      <VisualElement name="game-stage"/>
    </VisualElement>
  </VisualElement>
</UI>)",
                                                    "HandAuthored.xml");
    ASSERT_TRUE(document);
    auto host = Open(document, [](SampleHost& h) {
        h.SetBindExisting(true);
        h.SetReduceMotion(true);
    });
    ASSERT_TRUE(host->Screen());
    EXPECT_EQ(host->Screen()->Root()->Name(), "game-screen-root");
    EXPECT_TRUE(host->Screen()->Root()->HasClass("reduce-motion"));
    EXPECT_EQ(Count("game-header"), 0) << "nothing is built for a hand-authored screen";
    // The stage's own tree lands in the game-stage element that the hand-authored layout supplies.
    EXPECT_EQ(view->Root()->Q("stage-tree")->Parent()->Name(), "game-stage");
}

TEST_F(GameScreenHostTest, BindExistingWithoutTheRootNameBindsTheDocumentRoot)
{
    auto document =
        Platform::Ui::UiDocument::Parse(R"(<UI><VisualElement name="game-stage"/></UI>)", "Bare.xml");
    auto host = Open(document, [](SampleHost& h) { h.SetBindExisting(true); });
    ASSERT_TRUE(host->Screen());
    // With no element of the root's name in the document, the view's root takes its place.
    EXPECT_EQ(host->Screen()->Root(), view->Root());
    EXPECT_FALSE(host->Screen()->Root()->HasClass("reduce-motion"));
}

TEST_F(GameScreenHostTest, ADocumentSetOnTheHostIsUsedInsteadOfItsNeighbour)
{
    auto other = app.World().CreateObject("Layer");
    auto otherView = other->AddComponent<Platform::Host::DocumentView>();
    otherView->SetDocument(Platform::Host::Resources::LoadDocument(GameScreenHost::kDocumentPath), 2);
    // The host's own view has no document, so a screen can only come from the view set here.
    auto host = Open(nullptr, [&otherView](SampleHost& h) { h.SetDocument(otherView); });
    ASSERT_TRUE(host->Screen());
    EXPECT_EQ(static_cast<int>(otherView->Root()->Query("game-header").size()), 1);
}

} // namespace
} // namespace Casino::Client::Framework
