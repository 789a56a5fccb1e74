// A screen's balance watch on its context and lifetime, case by case: a wallet that answers, a
// failed read asked for again on the period, the practice credits of the context's demo view (and
// unknown, not zero, until its session opens), and nothing answering once the screen has gone.
#include "GameKit/Framework/BalanceWatch.h"

#include "FrameworkTestKit.h"
#include "GameKit/Framework/FakeDemoView.h"
#include "GameKit/Framework/GameContext.h"
#include "Platform/Async/Lifetime.h"
#include "Platform/Ui/Tree/Element.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

namespace Casino::Client::Framework {
namespace {

using Platform::Decimal;

// One action of a case's script. Wire is read by Answer, OpenSession and Push, Ms by Wait alone;
// the helpers below fill in just what their kind uses.
struct Step
{
    enum class Kind
    {
        Answer,      // the oldest wallet read answers this wire text ("" for a failed read)
        Wait,        // the panel runs this many ms on
        OpenSession, // the demo session opens and pushes these credits
        Push,        // the demo view pushes new credits
        EndLife,     // the screen goes (disabled) while the watch object still stands
    };
    Kind What;
    // Answer hands this text to the watch unparsed, so it may be empty or nonsense; OpenSession
    // and Push parse it as a Decimal first and need a real number.
    std::string Wire;
    int64_t Ms = 0;
};

Step Answer(std::string wire)
{
    return {Step::Kind::Answer, std::move(wire)};
}
Step Wait(int64_t ms)
{
    return {Step::Kind::Wait, {}, ms};
}
Step OpenSession(std::string credits)
{
    return {Step::Kind::OpenSession, std::move(credits)};
}
Step Push(std::string credits)
{
    return {Step::Kind::Push, std::move(credits)};
}
Step EndLife()
{
    return {Step::Kind::EndLife, {}, 0};
}

struct Row
{
    const char* Name;
    bool Demo;
    bool SessionOpen;
    std::vector<Step> Script;
    // The balance the screen was told last: none is unknown.
    std::optional<std::string> Shown;
    // Counts the read made by Start as well, so a wallet case has at least 1 and a demo case 0.
    int Reads;
    // Counts the report made by Start as well, so 1 means nothing was reported after it.
    std::size_t Changes;
};

// Lets a failing case print its name, where GoogleTest would otherwise dump the bytes of the
// struct.
std::ostream& operator<<(std::ostream& out, const Row& row)
{
    return out << row.Name;
}

class BalanceWatchContext : public ::testing::TestWithParam<Row>
{
protected:
    BalanceWatchContext()
    {
        host = std::make_shared<Platform::Ui::Element>();
        // The host must hang in the world's panel, whose advancing time drives the retry period.
        world.Root().Add(host);
        world.At(0);
        demo->Active = GetParam().Demo;
        demo->Open = GetParam().SessionOpen;
        demo->Credits = Decimal(0);
        // The demo view is in the context for wallet cases too, so its Active flag decides the
        // source, not its presence.
        context.Demo = demo;
    }

    // A fatal assertion returns from this function alone, so the caller has to check
    // HasFatalFailure before it goes on.
    void Play()
    {
        for (const Step& step : GetParam().Script) {
            switch (step.What) {
            case Step::Kind::Answer: {
                ASSERT_FALSE(pending.empty()) << "no read is waiting";
                // The oldest read is answered first. Its callback is moved out and its slot erased
                // before the call, so a read started from inside the answer can be appended to
                // pending without disturbing the one being run.
                auto next = std::move(pending.front());
                pending.erase(pending.begin());
                next(step.Wire);
                break;
            }
            case Step::Kind::Wait:
                world.Advance(step.Ms);
                break;
            case Step::Kind::OpenSession:
                // Open is set before the push, so a watch that checks the session on being told of
                // credits finds it open and takes 500 as known.
                demo->Open = true;
                demo->Push(Decimal::Parse(step.Wire));
                break;
            case Step::Kind::Push:
                demo->Push(Decimal::Parse(step.Wire));
                break;
            case Step::Kind::EndLife:
                // The lifetime ends but the watch and its callbacks stay, so later steps can still
                // deliver an answer or credits and show that they are ignored.
                life.End();
                break;
            }
        }
    }

    Testing::PanelWorld world;
    std::shared_ptr<Platform::Ui::Element> host;
    std::shared_ptr<Testing::FakeDemoView> demo = std::make_shared<Testing::FakeDemoView>();
    GameContext context = GameContext::Offline();
    Platform::Lifetime life;
    std::vector<std::function<void(const std::string&)>> pending;
    std::vector<std::optional<Decimal>> seen;
    int reads = 0;
};

TEST_P(BalanceWatchContext, TheScreenIsToldWhatIsKnownAndNothingElse)
{
    const Row& row = GetParam();
    // The read callback just parks its reply function, so nothing answers until the script says
    // so.
    BalanceWatch watch(
        context, life, host.get(),
        [this](std::function<void(const std::string&)> done) {
            ++reads;
            pending.push_back(std::move(done));
        },
        [this](const std::optional<Decimal>& value) { seen.push_back(value); });
    watch.Start();
    ASSERT_FALSE(seen.empty()) << "the start always reports";
    EXPECT_EQ(watch.Demo(), row.Demo);
    Play();
    if (HasFatalFailure()) return;

    // Compared as amounts, not text: the wire's "250.0000" equals the row's "250". An absent Shown
    // must match an empty optional, which a balance of zero would not.
    const std::optional<Decimal> shown =
        row.Shown ? std::optional<Decimal>(Decimal::Parse(*row.Shown)) : std::nullopt;
    EXPECT_EQ(seen.back(), shown);
    EXPECT_EQ(watch.Balance(), shown);
    EXPECT_EQ(reads, row.Reads) << "wallet reads";
    EXPECT_EQ(seen.size(), row.Changes) << "changes reported";
}

// Used with one millisecond less as well, to pin both sides of the period: at kRetry - 1 there is
// still 1 read, at kRetry the second goes out.
constexpr int64_t kRetry = BalanceWatch::RetryMs;

// Start gives one report and, in wallet cases, one read. With "" then 75.5000, the failure reports
// nothing, the retry at kRetry is read 2, and its answer is report 2; the last wait adds nothing
// as the balance is known. With "not money", each of the two waits adds a read, giving 3, though
// the second read was never answered. In demo play the open session's 0, then 40 and 35.25, make 3
// reports.
INSTANTIATE_TEST_SUITE_P(
    Cases, BalanceWatchContext,
    ::testing::Values(Row{"a wallet that answers is known and not asked again",
                          false,
                          true,
                          {Answer("250.0000"), Wait(3 * kRetry)},
                          "250",
                          1,
                          2},
                      // Unknown first, then the failure changes nothing, then the retry's answer.
                      Row{"a failed read stays unknown until the retry on the period answers",
                          false,
                          true,
                          {Answer(""), Wait(kRetry), Answer("75.5000"), Wait(3 * kRetry)},
                          "75.5",
                          2,
                          2},
                      Row{"an unreadable answer is no balance and the asking goes on",
                          false,
                          true,
                          {Answer("not money"), Wait(kRetry), Wait(kRetry)},
                          std::nullopt,
                          3,
                          1},
                      Row{"a failed read is not asked for again before its period",
                          false,
                          true,
                          {Answer(""), Wait(kRetry - 1)},
                          std::nullopt,
                          1,
                          1},
                      Row{"practice credits are the balance and the wallet is never read",
                          true,
                          true,
                          {Push("40"), Push("35.25"), Wait(3 * kRetry)},
                          "35.25",
                          0,
                          3},
                      // The fake's credits read zero until the session opens, as the app's do.
                      Row{"credits before the demo session opens are unknown, not zero",
                          true,
                          false,
                          {Wait(3 * kRetry)},
                          std::nullopt,
                          0,
                          1},
                      Row{"the credits become known once the demo session opens",
                          true,
                          false,
                          {Wait(kRetry), OpenSession("500")},
                          "500",
                          0,
                          2},
                      Row{"a reply after the screen has gone is dropped and nothing is asked again",
                          false,
                          true,
                          {EndLife(), Answer("90.0000"), Wait(3 * kRetry)},
                          std::nullopt,
                          1,
                          1},
                      Row{"credits pushed after the screen has gone are dropped",
                          true,
                          true,
                          {Push("40"), EndLife(), Push("10")},
                          "40",
                          0,
                          2}));

TEST(BalanceWatchContextAsk, AskingAgainReadsTheWalletOnceAndNeverInDemoPlay)
{
    Testing::PanelWorld world;
    auto host = std::make_shared<Platform::Ui::Element>();
    world.Root().Add(host);
    world.At(0);
    for (const bool onDemo : {false, true}) {
        auto demo = std::make_shared<Testing::FakeDemoView>();
        demo->Active = onDemo;
        GameContext context = GameContext::Offline();
        context.Demo = demo;
        Platform::Lifetime life;
        int reads = 0;
        BalanceWatch watch(
            context, life, host.get(),
            [&reads](std::function<void(const std::string&)> done) {
                ++reads;
                // Answers inside the read itself, so Start and Ask have their figure by the time
                // they return.
                done("100.0000");
            },
            [](const std::optional<Decimal>&) {});
        watch.Start();
        // 60 differs from the wallet's 100, so ending on 100 shows that Ask's read replaced the
        // learned figure. Start and Ask make the 2 reads; Learn makes none.
        watch.Learn(Decimal(60));
        watch.Ask();
        EXPECT_EQ(reads, onDemo ? 0 : 2) << (onDemo ? "demo play" : "wallet");
        if (!onDemo) {
            EXPECT_EQ(watch.Balance(), std::optional<Decimal>(Decimal(100))) << "the read's answer wins";
        }
    }
}

// A settled reply's balance text: one it carried is learned with no read; an empty one (the reply
// had none) leaves the balance as it was and reads the wallet again.
TEST(BalanceWatchContextSettled, LearnsTheRepliesBalanceOrReadsTheWalletWhenItHadNone)
{
    Testing::PanelWorld world;
    auto host = std::make_shared<Platform::Ui::Element>();
    world.Root().Add(host);
    world.At(0);
    GameContext context = GameContext::Offline();
    Platform::Lifetime life;
    int reads = 0;
    // Holds one reply at a time; a second read begun before the first is answered would replace
    // it.
    std::function<void(const std::string&)> pending;
    BalanceWatch watch(
        context, life, host.get(),
        [&](std::function<void(const std::string&)> done) {
            ++reads;
            pending = std::move(done);
        },
        [](const std::optional<Decimal>&) {});
    watch.Start();
    // Emptied before the reply runs, so a reply that starts another read would leave that read's
    // callback in place.
    std::exchange(pending, nullptr)("1000.0000");
    ASSERT_EQ(reads, 1);

    watch.Settled("1250.5000");
    EXPECT_EQ(reads, 1) << "a reply that carried its balance reads nothing";
    EXPECT_EQ(watch.Balance(), std::optional<Decimal>(Decimal::Parse("1250.5")));

    // With 1250.5 learned and 900 coming from the wallet, the two figures cannot be confused: the
    // first must stand until the second arrives.
    watch.Settled("");
    EXPECT_EQ(reads, 2) << "a reply without a balance reads the wallet again";
    EXPECT_EQ(watch.Balance(), std::optional<Decimal>(Decimal::Parse("1250.5")))
        << "shown as it was meanwhile";
    std::exchange(pending, nullptr)("900.0000");
    EXPECT_EQ(watch.Balance(), std::optional<Decimal>(Decimal(900)));
}

TEST(BalanceWatchContextNoDemo, AContextWithoutADemoViewReadsTheWallet)
{
    Testing::PanelWorld world;
    auto host = std::make_shared<Platform::Ui::Element>();
    world.Root().Add(host);
    world.At(0);
    GameContext context = GameContext::Offline();
    // Set to null outright, so the case does not depend on what Offline puts there; the watch must
    // treat null as no demo play.
    context.Demo = nullptr;
    Platform::Lifetime life;
    int reads = 0;
    BalanceWatch watch(
        context, life, host.get(),
        [&reads](std::function<void(const std::string&)> done) {
            ++reads;
            done("20.0000");
        },
        [](const std::optional<Decimal>&) {});
    watch.Start();
    EXPECT_FALSE(watch.Demo());
    EXPECT_EQ(reads, 1);
    EXPECT_EQ(watch.Balance(), std::optional<Decimal>(Decimal(20)));
}

} // namespace
} // namespace Casino::Client::Framework
