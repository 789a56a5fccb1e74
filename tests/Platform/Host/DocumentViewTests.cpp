#include "Platform/Host/DocumentView.h"
#include "Platform/Host/HostTestSupport.h"
#include "Platform/Ui/Controls/TemplateContainer.h"
#include "Platform/Ui/Documents/UiDocument.h"

#include <gtest/gtest.h>

namespace Platform::Host::Testing {
namespace {

class DocumentViews : public ApplicationTest
{
protected:
    static std::shared_ptr<const Ui::UiDocument> Document(std::string_view name)
    {
        const std::string text = "<UI><VisualElement name=\"" + std::string(name) + "\"/></UI>";
        auto document = Ui::UiDocument::Parse(text, std::string(name) + ".xml");
        EXPECT_TRUE(document);
        return document;
    }

    [[nodiscard]] size_t Panels() { return app.Ui().PanelsInDrawOrder().size(); }
};

TEST_F(DocumentViews, ShowsItsDocumentOnAPanelOfItsOwnOnlyWhileLive)
{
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
    app.RunFrame();
    EXPECT_EQ(Panels(), before) << "destroying the object takes its panel along";
}

TEST_F(DocumentViews, AViewOnAnInactiveObjectWaitsUntilItIsActive)
{
    const size_t before = Panels();
    auto shell = app.World().CreateObject("Shell");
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
