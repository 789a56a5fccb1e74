// Where a game screen finds its root on the layer it is added to.
#include "GameKit/Framework/ScreenInstall.h"

#include "Platform/Core/Log.h"
#include "Platform/Host/DocumentView.h"
#include "Platform/Host/HostTestSupport.h"
#include "Platform/Ui/Controls/TemplateContainer.h"
#include "Platform/Ui/Documents/UiDocument.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace Casino::Client::Framework {
namespace {

// Runs inside the host's application fixture because a layer is a real object in its world, with
// the document view as a component on it.
class LayerRoot : public Platform::Host::Testing::ApplicationTest
{
protected:
    // A layer with a view of xml, or with no view at all for null.
    Platform::Host::GameObject& Layer(const char* xml)
    {
        // Each call replaces the object and, when there is xml, the view, so view refers to the
        // latest document laid out.
        object = app.World().CreateObject("Game");
        if (xml != nullptr) {
            view = object->AddComponent<Platform::Host::DocumentView>();
            view->SetDocument(Platform::Ui::UiDocument::Parse(xml, "Layer.xml"), 1);
        }
        return *object;
    }

    std::shared_ptr<Platform::Host::GameObject> object;
    std::shared_ptr<Platform::Host::DocumentView> view;
};

// The named root is nested one level down, so the search must go deeper than the top. When the
// name is absent, the fallback is the root of the view, not its first child "outer".
TEST_F(LayerRoot, TheNamedRootOrElseTheDocumentsOwn)
{
    auto& named =
        Layer(R"(<UI><VisualElement name="outer"><VisualElement name="game-root"/></VisualElement></UI>)");
    Platform::Ui::Element* root = LayerRootOf(named, "game-root", "GameScreen", "Game/GameScreen");
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(root->Name(), "game-root");

    auto& unnamed = Layer(R"(<UI><VisualElement name="outer"/></UI>)");
    EXPECT_EQ(LayerRootOf(unnamed, "game-root", "GameScreen", "Game/GameScreen"), view->Root().get());
}

// The capture has to exist before the lookup to catch its message. The text joins the screen label
// with the layout path, prefixed by "UI/".
TEST_F(LayerRoot, WithoutADocumentNothingAndTheScreenSaysWhatItNeeds)
{
    const Platform::LogCapture log;
    EXPECT_EQ(LayerRootOf(Layer(nullptr), "game-root", "[game] GameScreen", "Game/GameScreen"), nullptr);
    EXPECT_TRUE(log.Contains("[game] GameScreen needs its layout document (UI/Game/GameScreen)"));
}

} // namespace
} // namespace Casino::Client::Framework
