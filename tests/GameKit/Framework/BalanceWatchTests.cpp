// The instant card screens' balance watch: unknown until an answer comes (never zero), asked again
// on its period while unknown and never once known, a balance learned from a reply ending the
// asking, answers after the watch is gone dropped, and practice credits followed in demo play.
#include "GameKit/Framework/BalanceWatch.h"

#include "FrameworkTestKit.h"
#include "GameKit/Demo/DemoPlay.h"
#include "GameKit/Demo/DemoSession.h"
#include "GameKit/Demo/DemoWorld.h"
#include "GameKit/Framework/GameContext.h"
#include "Json/JsonValue.h"
#include "Platform/Async/Lifetime.h"
#include "Platform/Ui/Tree/Element.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace Casino::Client::Framework {
namespace {

using Platform::Decimal;

// Every change the watch reports, and the wallet reads it starts, answered by the test.
struct Recorder
{
    // Nothing answers by itself: the callback waits in pending until the test calls Answer, so a
    // test can let time pass, or destroy the watch, while a read is still in flight. The returned
    // function captures this, so the recorder has to outlive the watch that holds it.
    BalanceWatch::Read Reader()
    {
        return [this](std::function<void(const std::string&)> done) { pending.push_back(std::move(done)); };
    }
    BalanceWatch::Changed Listener()
    {
        return [this](const std::optional<Decimal>& value) { seen.push_back(value); };
    }
    // Serves the oldest waiting read first. The callback is moved out and erased before it runs,
    // so a read started from inside it is appended to a vector that nobody is halfway through
    // changing.
    void Answer(const std::string& wire)
    {
        ASSERT_FALSE(pending.empty()) << "no read is waiting";
        auto next = std::move(pending.front());
        pending.erase(pending.begin());
        next(wire);
    }
    std::vector<std::function<void(const std::string&)>> pending;
    std::vector<std::optional<Decimal>> seen;
    int asks = 0;
};

class BalanceWatchTest : public ::testing::Test
{
protected:
    // The host must already hang in the panel when a watch is built on it, and the clock starts at
    // 0 so that the later At calls can name absolute times.
    BalanceWatchTest()
    {
        host = std::make_shared<Platform::Ui::Element>();
        world.Root().Add(host);
        world.At(0);
    }
    // The caller owns the watch. As a local of the test body it goes before the fixture's record,
    // which its reader and listener point into.
    std::unique_ptr<BalanceWatch> Started()
    {
        auto watch =
            std::make_unique<BalanceWatch>(context, life, host.get(), record.Reader(), record.Listener());
        watch->Start();
        return watch;
    }
    Testing::PanelWorld world;
    std::shared_ptr<Platform::Ui::Element> host;
    GameContext context = GameContext::Offline();
    Platform::Lifetime life;
    Recorder record;
};

TEST_F(BalanceWatchTest, AnUnknownBalanceIsAskedForAgainOnItsPeriodUntilAnAnswerComes)
{
    auto watch = Started();
    ASSERT_EQ(record.pending.size(), 1U) << "one read at the start";
    ASSERT_EQ(record.seen.size(), 1U);
    EXPECT_FALSE(record.seen.front().has_value()) << "reported as unknown, not as zero";
    EXPECT_FALSE(watch->Balance().has_value());
    EXPECT_FALSE(watch->Demo());

    record.Answer(""); // the read failed
    // One millisecond short of the period, then exactly on it: the retry is due at RetryMs itself.
    world.At(BalanceWatch::RetryMs - 1);
    EXPECT_TRUE(record.pending.empty()) << "not asked again before the period";
    world.At(BalanceWatch::RetryMs);
    ASSERT_EQ(record.pending.size(), 1U);
    // Unlike the empty answer, this one has text, yet it also leaves the watch asking, or the
    // third Answer at two periods would find nothing waiting.
    record.Answer("not money");
    EXPECT_FALSE(watch->Balance().has_value()) << "an unreadable answer is no balance";

    world.At(2 * BalanceWatch::RetryMs);
    record.Answer("812.5000");
    ASSERT_TRUE(watch->Balance().has_value());
    // Compared as numbers, so the trailing zeros of the wire text do not matter.
    EXPECT_EQ(*watch->Balance(), Decimal::Parse("812.5"));
    EXPECT_EQ(record.seen.back(), std::optional<Decimal>(Decimal::Parse("812.5")));
    world.At(6 * BalanceWatch::RetryMs);
    EXPECT_TRUE(record.pending.empty()) << "a known balance is not asked for again";
}

TEST_F(BalanceWatchTest, ABalanceLearnedFromAReplyEndsTheAskingAndALateReadStillUpdatesIt)
{
    auto watch = Started();
    // Learned while the first read is still unanswered, so that read's later answer has a known
    // balance to replace: 40 becomes 55.
    watch->Learn(Decimal(40));
    EXPECT_EQ(watch->Balance(), std::optional<Decimal>(Decimal(40)));
    world.At(3 * BalanceWatch::RetryMs);
    EXPECT_EQ(record.pending.size(), 1U) << "only the first read, still unanswered";
    record.Answer("55.0000");
    EXPECT_EQ(watch->Balance(), std::optional<Decimal>(Decimal(55)));
    EXPECT_EQ(record.seen.size(), 3U) << "unknown, the learned 40, the read 55";
}

TEST_F(BalanceWatchTest, NothingAnswersOnceTheWatchIsGone)
{
    auto watch = Started();
    watch.reset();
    // Counted after the reset, so the comparison covers only what the late answer and the four
    // periods might add.
    const std::size_t seen = record.seen.size();
    record.Answer("100.0000");
    world.At(4 * BalanceWatch::RetryMs);
    EXPECT_EQ(record.seen.size(), seen);
    EXPECT_TRUE(record.pending.empty()) << "no retry outlives the watch";
}

TEST_F(BalanceWatchTest, TheRetriesEndWithTheHostsPanel)
{
    auto watch = Started();
    record.Answer("");
    // The fixture still holds the host and the watch is still alive, so it is leaving the panel
    // that ends the retries. The failed read before it leaves the balance unknown, with a retry
    // otherwise due.
    host->RemoveFromHierarchy();
    world.At(3 * BalanceWatch::RetryMs);
    EXPECT_TRUE(record.pending.empty());
}

// In demo play the watch follows the practice credits and never reads the wallet: the app's demo
// view over the process's demo session, as a screen opened in the app is handed it.
class BalanceWatchDemo : public Demo::Testing::DemoWorld
{
};

TEST_F(BalanceWatchDemo, PracticeCreditsAreTheBalanceAndADroppedSessionMakesItUnknown)
{
    Prime();
    // The session's answer has to be in place before the game opens, since the 25.5 credits
    // checked below come from it.
    On("POST", "/demo/session", 201, Demo::Testing::SessionAnswer("ds_1", "25.5"));
    OpenGame("limbo");
    ASSERT_TRUE(Demo::DemoPlay::IsActive());
    Platform::Ui::Element* layer = App::GameScreenRegistry::OpenLayerRoot();
    ASSERT_NE(layer, nullptr);
    auto host = std::make_shared<Platform::Ui::Element>();
    layer->Add(host);
    Recorder record;
    GameContext context = GameContext::Offline();
    context.Demo = GameContext::AppDemo();
    Platform::Lifetime life;
    // Declared after the recorder, context and lifetime, so it is destroyed before them.
    BalanceWatch watch(context, life, host.get(), record.Reader(), record.Listener());
    watch.Start();
    EXPECT_TRUE(watch.Demo());
    EXPECT_TRUE(record.pending.empty()) << "the wallet is not read in demo play";
    EXPECT_EQ(watch.Balance(), std::optional<Decimal>(Decimal::Parse("25.5")));

    Demo::DemoSession::Drop();
    EXPECT_FALSE(watch.Balance().has_value()) << "no open session: the credits are unknown, not zero";
    ASSERT_FALSE(record.seen.empty());
    EXPECT_FALSE(record.seen.back().has_value());
    // Unknown credits do not start the wallet retries: three periods pass without a read.
    Run(3 * BalanceWatch::RetryMs);
    EXPECT_TRUE(record.pending.empty());
}

} // namespace
} // namespace Casino::Client::Framework
