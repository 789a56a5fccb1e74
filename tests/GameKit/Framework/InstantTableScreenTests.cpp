// What the kit's instant-table screen base keeps for every instant game: the client handed in
// and let go, the lookups under the bound root and the reduced-motion mark on it.
#include "GameKit/Framework/InstantTableScreen.h"

#include "Platform/Async/Lifetime.h"
#include "Platform/Core/Decimal.h"
#include "Platform/Ui/Controls/Label.h"
#include "Platform/Ui/Tree/Element.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Casino::Client::Framework {
namespace {

// Answers inside the Balance call itself, so a test can check the count and the value right after
// asking, without advancing any clock. The tallies tell a call that was made from one that was
// skipped.
struct CountingClient
{
    void Balance(std::function<void(const std::string&)> done)
    {
        ++reads;
        done(wallet);
    }
    void Dispose() { ++disposals; }
    std::string wallet = "12.50";
    int reads = 0;
    int disposals = 0;
};

// A game's screen as small as it gets: it binds a root and reads what the base holds.
class TinyScreen final : public InstantTableScreen<TinyScreen, CountingClient>
{
public:
    static constexpr std::string_view kSlug = "tiny";

    // Sets the base's root directly. Find, SetText and the reduced-motion mark all work from it,
    // so until this is called they have nothing to act on.
    void Bind(std::shared_ptr<Platform::Ui::Element> root) { _root = std::move(root); }
    void Close() { DropClient(); }
    [[nodiscard]] std::unique_ptr<BalanceWatch>
    Watch(const GameContext& context, const Platform::Lifetime& life, BalanceWatch::Changed onChange)
    {
        return WatchBalance(context, life, std::move(onChange));
    }
    [[nodiscard]] CountingClient* Client() const { return _client.get(); }
    [[nodiscard]] Platform::Ui::Element* Named(std::string_view name) const { return Find(name); }
    void Write(std::string_view name, std::string_view text) const { SetText(name, text); }
};

// The label is a child of the returned root, so finding it by name requires a search below the
// root and not just a look at the root itself.
std::shared_ptr<Platform::Ui::Element> RootWithLabel(const std::string& name)
{
    auto root = std::make_shared<Platform::Ui::Element>();
    auto label = std::make_shared<Platform::Ui::Label>();
    label->SetName(name);
    root->Add(label);
    return root;
}

// The test keeps its own reference to the client, so the disposal count can still be read after
// the screen has let go. Closing must both dispose and forget the client: if the pointer stayed,
// the second Close would dispose it again and the count would reach 2.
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

// Before a root is bound, a lookup gives null and a write or a motion change must pass without
// harm. The early motion setting is not checked for carrying over; it is made again once the root
// is there.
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
    // The cast holds because RootWithLabel put a Label under this name; Find itself returns a
    // plain Element.
    EXPECT_EQ(static_cast<Platform::Ui::Label*>(screen.Named("status"))->Text(), "DEALING");
    EXPECT_EQ(screen.Named("missing"), nullptr);

    screen.SetReducedMotion(true);
    EXPECT_TRUE(root->HasClass("reduce-motion"));
    screen.SetReducedMotion(false);
    EXPECT_FALSE(root->HasClass("reduce-motion"));
}

// Making the watch must not read anything; Start makes the first read. The client's text "12.50"
// has to arrive as a parsed decimal, both through the change callback and from the watch's own
// Balance.
TEST(InstantTableScreen, ItsBalanceWatchReadsTheWalletThroughTheClientOnceStarted)
{
    TinyScreen screen;
    screen.Bind(std::make_shared<Platform::Ui::Element>());
    auto client = std::make_shared<CountingClient>();
    screen.UseClient(client);
    const GameContext context = GameContext::Offline();
    Platform::Lifetime life;
    std::vector<std::optional<Platform::Decimal>> seen;
    auto watch =
        screen.Watch(context, life, [&](const std::optional<Platform::Decimal>& b) { seen.push_back(b); });
    EXPECT_EQ(client->reads, 0) << "the screen starts it";

    watch->Start();
    EXPECT_EQ(client->reads, 1);
    ASSERT_FALSE(seen.empty());
    EXPECT_EQ(seen.back(), Platform::Decimal::Parse("12.50"));
    EXPECT_EQ(watch->Balance(), Platform::Decimal::Parse("12.50"));

    // A closed table has no client: the next read asks nobody.
    screen.Close();
    // The watch outlives the client here, so it has to look the client up at each read. One that
    // held on to the client from its creation would raise the count to 2.
    watch->Ask();
    EXPECT_EQ(client->reads, 1);
}

} // namespace
} // namespace Casino::Client::Framework
