// What the kit's instant-table screen base keeps for every instant game: the client handed in
// and let go, the lookups under the bound root and the reduced-motion mark on it.
#include "GameKit/Framework/InstantTableScreen.h"

#include "Platform/Ui/Controls/Label.h"
#include "Platform/Ui/Tree/Element.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <string_view>

namespace Casino::Client::Framework {
namespace {

struct CountingClient
{
    void Dispose() { ++disposals; }
    int disposals = 0;
};

// A game's screen as small as it gets: it binds a root and reads what the base holds.
class TinyScreen final : public InstantTableScreen<TinyScreen, CountingClient>
{
public:
    static constexpr std::string_view kSlug = "tiny";

    void Bind(std::shared_ptr<Platform::Ui::Element> root) { _root = std::move(root); }
    void Close() { DropClient(); }
    [[nodiscard]] CountingClient* Client() const { return _client.get(); }
    [[nodiscard]] Platform::Ui::Element* Named(std::string_view name) const { return Find(name); }
    void Write(std::string_view name, std::string_view text) const { SetText(name, text); }
};

std::shared_ptr<Platform::Ui::Element> RootWithLabel(const std::string& name)
{
    auto root = std::make_shared<Platform::Ui::Element>();
    auto label = std::make_shared<Platform::Ui::Label>();
    label->SetName(name);
    root->Add(label);
    return root;
}

TEST(InstantTableScreen, AHandedInClientStaysUntilTheTableClosesAndIsDisposedOnceThen)
{
    TinyScreen screen;
    auto client = std::make_shared<CountingClient>();
    screen.UseClient(client);
    screen.UseClient(nullptr);
    EXPECT_EQ(screen.Client(), client.get()) << "a null client changes nothing";

    screen.Close();
    EXPECT_EQ(client->disposals, 1);
    EXPECT_EQ(screen.Client(), nullptr) << "reopened, the table builds or is handed another";
    screen.Close();
    EXPECT_EQ(client->disposals, 1) << "a closed table has nothing more to dispose";
}

TEST(InstantTableScreen, LookupsAndTheMotionMarkWaitForTheBoundRoot)
{
    TinyScreen screen;
    EXPECT_EQ(screen.Named("status"), nullptr);
    screen.Write("status", "ignored");
    screen.SetReducedMotion(true);

    auto root = RootWithLabel("status");
    screen.Bind(root);
    ASSERT_NE(screen.Named("status"), nullptr);
    screen.Write("status", "DEALING");
    EXPECT_EQ(static_cast<Platform::Ui::Label*>(screen.Named("status"))->Text(), "DEALING");
    EXPECT_EQ(screen.Named("missing"), nullptr);

    screen.SetReducedMotion(true);
    EXPECT_TRUE(root->HasClass("reduce-motion"));
    screen.SetReducedMotion(false);
    EXPECT_FALSE(root->HasClass("reduce-motion"));
}

} // namespace
} // namespace Casino::Client::Framework
