/*
 * Follows a DocumentView through its life inside a running application: it builds the elements of
 * its document and shows them on a panel while it is live, and gives up both when it is disabled,
 * deactivated or destroyed. The tests look up elements by name under Root() and count the panels
 * of the UI system. One of them fixes the teardown order between the view and a component added
 * after it.
 */
#include "Platform/Host/DocumentView.h"
#include "Platform/Host/HostTestSupport.h"
#include "Platform/Ui/Controls/TemplateContainer.h"
#include "Platform/Ui/Documents/UiDocument.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace Platform::Host::Testing {
namespace {

class DocumentViews : public ApplicationTest
{
protected:
    // The document holds one element with the given name, so Q(name) tells which document is on
    // show. The check is an EXPECT because the ASSERT macros need a function that returns void.
    static std::shared_ptr<const Ui::UiDocument> Document(std::string_view name)
    {
        const std::string text = "<UI><VisualElement name=\"" + std::string(name) + "\"/></UI>";
        auto document = Ui::UiDocument::Parse(text, std::string(name) + ".xml");
        EXPECT_TRUE(document);
        return document;
    }

    [[nodiscard]] size_t Panels() { return app.Ui().PanelsInDrawOrder().size(); }
};

// A game screen holds raw pointers into the elements of the document view on its own object:
// whichever way the object goes down, the screen must go before the view frees them.
TEST_F(DocumentViews, AComponentAddedAfterTheViewGoesDownWhileItsElementsStillStand)
{
    struct Way
    {
        const char* Why;
        std::function<void(GameObject&)> TakeDown;
        // Deactivating takes effect at once and needs no frame; Destroy is carried out at the end
        // of a frame, so those ways need one.
        int FramesAfter;
    };
    const Way ways[] = {
        {"deactivated", [](GameObject& layer) { layer.SetActive(false); }, 0},
        {"destroyed at the end of the frame", [](GameObject& layer) { layer.Destroy(); }, 1},
        {"deactivated, then destroyed",
         [](GameObject& layer) {
             layer.SetActive(false);
             layer.Destroy();
         },
         1},
    };
    for (const Way& way : ways) {
        auto layer = app.World().CreateObject("layer");
        auto view = layer->AddComponent<DocumentView>();
        view->SetDocument(Document("felt"), 3);
        // Added after the view on purpose: the order of adding decides which of the two goes down
        // first.
        auto screen = AddRecorder(*layer, "screen");
        std::vector<bool> sawElements;
        const auto look = [&] {
            sawElements.push_back(view->Root() != nullptr && view->Root()->Q("felt") != nullptr);
        };
        screen->OnDisabled = look;
        screen->OnDestroyed = look;
        way.TakeDown(*layer);
        for (int i = 0; i < way.FramesAfter; ++i)
            app.RunFrame();
        ASSERT_FALSE(sawElements.empty()) << way.Why;
        // Only the first look counts. In the third way the screen is disabled at once but
        // destroyed a frame later, when the view has already dropped its elements, so a later look
        // may rightly find nothing.
        EXPECT_EQ(sawElements.front(), true) << way.Why << ": the screen went down first";
        EXPECT_EQ(view->Root(), nullptr) << way.Why << ": then the view let its elements go";
        // The hooks hold references to locals of this round. An object that was only deactivated
        // must therefore be destroyed now, or its OnDestroyed would run later on locals that are
        // gone.
        if (!layer->IsDestroyed()) layer->Destroy();
        app.RunFrame();
        Take();
    }
}

TEST_F(DocumentViews, ShowsItsDocumentOnAPanelOfItsOwnOnlyWhileLive)
{
    // Panels are compared with this starting count, so the test does not depend on what the
    // application shows by itself.
    const size_t before = Panels();
    auto shell = app.World().CreateObject("Shell");
    auto view = shell->AddComponent<DocumentView>();
    EXPECT_EQ(view->Root(), nullptr) << "nothing to show yet";
    EXPECT_EQ(Panels(), before);

    view->SetDocument(Document("first"), 5);
    ASSERT_NE(view->Root(), nullptr) << "a live view shows a document at once";
    EXPECT_NE(view->Root()->Q("first"), nullptr);
    ASSERT_EQ(Panels(), before + 1);
    EXPECT_EQ(app.Ui().PanelsInDrawOrder().back()->SortingOrder(), 5);

    view->SetEnabled(false);
    EXPECT_EQ(view->Root(), nullptr);
    EXPECT_EQ(Panels(), before) << "disabling removes the panel";
    view->SetEnabled(true);
    ASSERT_NE(view->Root(), nullptr);
    EXPECT_EQ(Panels(), before + 1) << "enabling shows it again, once";

    view->SetDocument(Document("second"));
    ASSERT_NE(view->Root(), nullptr);
    EXPECT_EQ(view->Root()->Q("first"), nullptr) << "the old document is gone";
    EXPECT_NE(view->Root()->Q("second"), nullptr);
    EXPECT_EQ(Panels(), before + 1) << "replaced, not stacked";

    shell->Destroy();
    // Destroy only marks the object; the panel goes when the frame ends.
    app.RunFrame();
    EXPECT_EQ(Panels(), before) << "destroying the object takes its panel along";
}

TEST_F(DocumentViews, AViewOnAnInactiveObjectWaitsUntilItIsActive)
{
    const size_t before = Panels();
    auto shell = app.World().CreateObject("Shell");
    // Inactive before the view is added, so the view is not enabled when it gets its document. It
    // has to keep the document until SetActive(true), which then shows it without a frame in
    // between.
    shell->SetActive(false);
    auto view = shell->AddComponent<DocumentView>();
    view->SetDocument(Document("late"));
    EXPECT_EQ(view->Root(), nullptr);
    EXPECT_EQ(Panels(), before);
    shell->SetActive(true);
    ASSERT_NE(view->Root(), nullptr);
    EXPECT_NE(view->Root()->Q("late"), nullptr);
}

} // namespace
} // namespace Platform::Host::Testing
