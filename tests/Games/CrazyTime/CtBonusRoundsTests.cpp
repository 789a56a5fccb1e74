/*
 * Drives the bonus stage of the Crazy Time screen from the announcement through the pick window to
 * the result card and the next round's reset. Each test builds a BonusWorld, raises server events
 * on its Feed and answers the recorded requests by hand, so it decides when and in what order
 * replies arrive. Time moves through Advance, which makes beats, countdowns and late answers
 * repeatable. A window needs a round, a bonus with a pick and the id of a bet on that bonus, which
 * comes either from a bet staked here or from the answer about pickable bets. Checks read the
 * stage's state as well as the texts and classes on screen.
 */
#include "Games/CrazyTime/CtBonusRounds.h"
#include "Games/CrazyTime/CtScreenWorld.h"
#include "Platform/Core/Log.h"

#include <gtest/gtest.h>

namespace Casino::Games::CrazyTime::Testing {
namespace {

using Client::Feel::GameSound;
using Platform::Ui::Button;
using Platform::Ui::Element;

// The test's timings: a beat (reveal) of 40 ms, so the fanfare and the dismissal last 80 ms.
constexpr int64_t kBeatMs = 40;
// Target indexes run from 0 to 107, while the texts on screen count from 1. The time left is
// relative, so Announce hands over Now() with it.
constexpr const char* kTargetWindow = R"({"kind":"index","targets":108,"closesInMs":10000})";
constexpr const char* kFlapperWindow =
    R"({"kind":"flapper","targets":3,"options":["green","blue","yellow"],"closesInMs":10000})";
// Expected in two cases: the window ran out with no choice made, and the server refused a pick
// with a validation error.
constexpr const char* kNoTarget =
    "The window closed with no pick, so one was assigned. The same bet either way.";

// A world where a bet on a bonus is staked, the round locked and the bonus announced.
struct BonusWorld : CtWorld
{
    using CtWorld::CtWorld;

    // The cast is unchecked: it relies on the world's screen having a CtBonusRounds as its bonus
    // stage.
    CtBonusRounds& Stage() { return *static_cast<CtBonusRounds*>(Screen->Bonus()); }
    void Announce(int64_t round, const std::string& key, const char* pick = nullptr)
    {
        // pick is raw JSON and goes in without quotes; a null pointer leaves the member out, which
        // announces a bonus that has nothing to choose. key is not escaped, so it has to be a
        // plain word.
        const std::string json = "{\"roundId\":" + std::to_string(round) +
                                 ",\"gameSlug\":\"crazy_time\",\"bonus\":\"" + key + "\"" +
                                 (pick != nullptr ? std::string(",\"pick\":") + pick : "") + "}";
        Feed->Bonus.Raise(Models::RoundBonusEvent::FromJson(Net::JsonValue::Parse(json), Now()));
    }
    // A bet on key (bet id 100), the lock and the bonus with its window; the sheet raised.
    void PickRound(const std::string& key, const char* pick)
    {
        StakeOpen(1, key.c_str());
        Lock(1);
        Announce(1, key, pick);
        // A beat raises the sheet; a round-clock step writes the countdown.
        Advance(kBeatMs + 70);
    }
    // Steps until the window has run out (the round clock notices it on its own step).
    void AdvanceUntilClosed()
    {
        // At most 60 steps of 5 ms, or 300 ms, so a window that never closes ends in a failed
        // check and not in an endless loop. Small steps also stop close to the moment of closing,
        // before the sheet is dismissed 80 ms later.
        for (int i = 0; i < 60 && Stage().WindowOpen(); ++i)
            Advance(5);
    }
    Button* Target(std::size_t i) { return Stage().Targets().at(i); }
    bool Displayed(std::string_view name)
    {
        // Any Display entry in the element's style counts as hidden, whatever its value. The stage
        // therefore has to show an element by removing the entry, not by setting another value.
        return !Get<Element>(name)->Style().Has(Platform::Ui::PropertyId::Display);
    }
    // pick is the place of the request among those sent, not a target index: 0 answers the first
    // tap, whichever target it hit. With no such request at() throws and the test fails.
    void AnswerPick(std::size_t pick, const std::string& json)
    {
        Feed->Picks.at(pick).OnAck(CtPickAck::FromJson(Net::JsonValue::Parse(json)));
    }
    int Pulses(int strength) const
    {
        // Only pulses of the given strength count, so other cues recorded by the same feedback do
        // not disturb the number.
        return static_cast<int>(
            std::count_if(Feedback->Cues.begin(), Feedback->Cues.end(), [strength](const auto& c) {
                return c.What == Games::Testing::RecordingFeedback::Kind::Pulse && c.Strength == strength;
            }));
    }
};

constexpr int kMedium = static_cast<int>(Client::Feel::HapticStrength::Medium);

TEST(CtBonusRoundsTests, ANewBonusKeyGetsTheHubWordAndOneFanfareOfTwoBeats)
{
    BonusWorld w;
    w.Open(1);
    w.Lock(1);
    w.Announce(1, "coin_flip");
    EXPECT_EQ(w.Text("hub-caption"), "BONUS");
    EXPECT_EQ(w.Text("hub-value"), "CF");
    EXPECT_EQ(w.Text("hub-landed"), "COIN FLIP");
    EXPECT_EQ(w.Text("fanfare-name"), "COIN FLIP");
    EXPECT_EQ(w.Text("fanfare-line"), "Two sides, one table, a fair coin");
    EXPECT_TRUE(w.Has("fanfare", "is-shown"));
    EXPECT_FALSE(w.Has("fanfare", "is-entered")) << "it enters on the next UI step";
    // Shown and entered are separate steps: the first class is set with the announcement, the
    // second needs the UI to move on once.
    w.Advance(5);
    EXPECT_TRUE(w.Has("fanfare", "is-entered"));
    w.Announce(1, "coin_flip");
    EXPECT_EQ(w.Count(GameSound::CoinShimmer), 1) << "the same key again is no new bonus";
    EXPECT_EQ(w.Count(GameSound::CoinShower), 1);
    EXPECT_EQ(w.Pulses(kMedium), 1);
    // 90 ms more, which is past the 80 ms the fanfare lasts. If the repeated announcement had
    // started a second one, the counts above would be 2.
    w.Advance(2 * kBeatMs + 10);
    EXPECT_FALSE(w.Has("fanfare", "is-shown"));
    EXPECT_FALSE(w.Has("fanfare", "is-entered"));
    EXPECT_TRUE(w.Feed->PickableAsked.empty()) << "a bonus without a window asks nothing";
}

TEST(CtBonusRoundsTests, OnlyTheRoundShownOrNoneKnownTakesTheAnnouncement)
{
    // Before any round is known the announcement itself supplies the round id, here 4. Once round
    // 5 is open, a bonus for round 4 is stale and must change nothing.
    BonusWorld w;
    w.Announce(4, "pachinko");
    EXPECT_EQ(w.Stage().BonusInPlay(), "pachinko") << "no round known yet";
    EXPECT_EQ(w.Screen->RoundId(), 4);
    // Lets the first fanfare run out, so that a fanfare seen further down could only come from the
    // stale announcement.
    w.Advance(2 * kBeatMs + 10);
    w.Open(5);
    w.Announce(4, "coin_flip");
    EXPECT_EQ(w.Stage().BonusInPlay(), "");
    EXPECT_FALSE(w.Has("fanfare", "is-shown"));
    // A locked snapshot carries its bonus without that check.
    w.Resync(R"({"roundId":6,"phase":"locked","drawsInMs":1000})",
             R"(,"bonus":{"roundId":9,"bonus":"crazy_time"})");
    EXPECT_EQ(w.Stage().BonusInPlay(), "crazy_time");
    EXPECT_EQ(w.Text("hub-value"), "CT");
}

TEST(CtBonusRoundsTests, AStakedBonusOpensItsWindowAtOnceAndRaisesTheSheetABeatLater)
{
    BonusWorld w;
    // The stake comes before the announcement, so the bet's id is at hand and the window opens
    // without a question to the server.
    w.StakeOpen(1, "cash_hunt");
    w.Lock(1);
    w.Announce(1, "cash_hunt", kTargetWindow);
    EXPECT_TRUE(w.Feed->PickableAsked.empty()) << "the accepted bet's id is known";
    EXPECT_TRUE(w.Stage().WindowOpen());
    EXPECT_EQ(w.Stage().PickBetId(), 100);
    EXPECT_TRUE(w.Has("pick-prompt", "is-shown"));
    EXPECT_FALSE(w.Has("pick-sheet", "is-shown"));
    EXPECT_EQ(w.Text("pick-title"), "CASH HUNT");
    EXPECT_EQ(
        w.Text("pick-line"),
        "108 targets, shuffled before the wheel was spun. Every one is the same bet; what is behind them "
        "arrives with the result, not now. Pick nothing and one is chosen for you, worth exactly the same.");
    EXPECT_EQ(w.Text("pick-status"), "Choose a target. What it is worth arrives with the result.");
    EXPECT_TRUE(w.Displayed("pick-grid"));
    EXPECT_FALSE(w.Displayed("pick-flappers"));
    EXPECT_TRUE(w.Displayed("pick-window"));
    // Taken after the announcement, which pulses on its own, so the difference below belongs to
    // the raised sheet alone.
    const int pulses = w.Pulses(kMedium);
    w.Advance(kBeatMs + 10);
    EXPECT_TRUE(w.Has("pick-sheet", "is-shown"));
    EXPECT_TRUE(w.Has("pick-sheet", "is-entered"));
    EXPECT_EQ(w.Pulses(kMedium), pulses + 1);
    // Closing the sheet does not give up the choice: the prompt can bring it back while the window
    // runs.
    w.Press("pick-close");
    EXPECT_FALSE(w.Has("pick-sheet", "is-shown"));
    w.Press("pick-prompt-open");
    EXPECT_TRUE(w.Has("pick-sheet", "is-shown"));
}

// The chain is: announcement without a known bet, question by round id, answer with bet ids,
// window opens, question by bet id, answer with the recorded pick. Each link is answered by hand,
// so the state between two links can be checked.
TEST(CtBonusRoundsTests, ALateJoinerGetsTheWindowFromThePickableBetsWithItsRecordedPick)
{
    BonusWorld w;
    w.Open(1);
    w.Lock(1);
    w.Announce(1, "cash_hunt", kTargetWindow);
    ASSERT_EQ(w.Feed->PickableAsked, std::vector<int64_t>{1});
    // The round has no bet staked from here, so there is no id to send a pick with, and the window
    // waits for the answer.
    EXPECT_FALSE(w.Stage().WindowOpen());
    w.Feed->OnPickable({{"cash_hunt", 77}, {"crazy_time", 78}});
    EXPECT_EQ(w.Screen->PickableBets().at("crazy_time"), 78) << "every bet found is kept";
    ASSERT_TRUE(w.Stage().WindowOpen());
    EXPECT_EQ(w.Stage().PickBetId(), 77);
    ASSERT_EQ(w.Feed->ViewsAsked, std::vector<int64_t>{77});
    // The view of another bet is not this window's.
    w.Feed->OnView(CtPickView::FromJson(
        Net::JsonValue::Parse(
            R"({"pick":{"betId":5,"bonus":"cash_hunt","kind":"index","pick":{"kind":"index","index":9}}})"),
        w.Now()));
    // An index of -1 means no pick. The view above names bet 5 while the window belongs to bet 77,
    // so its index 9 must not be taken over.
    EXPECT_EQ(w.Stage().PickIndex(), -1);
    w.Feed->OnView(CtPickView::FromJson(
        Net::JsonValue::Parse(
            R"({"pick":{"betId":77,"bonus":"cash_hunt","kind":"index","targets":108,"closesInMs":20000,"pick":{"kind":"index","index":4}}})"),
        w.Now()));
    // Index 4 is the fifth target, which is why the status below speaks of target 5.
    EXPECT_EQ(w.Stage().PickIndex(), 4);
    EXPECT_TRUE(w.Target(4)->HasClass("is-picked"));
    EXPECT_TRUE(w.Stage().PickRecorded());
    EXPECT_TRUE(w.Has("pick-sheet", "is-recorded"));
    EXPECT_EQ(w.Text("pick-status"),
              "Target 5 is already recorded for this bet. You may change it until the window closes.");
    EXPECT_EQ(w.Stage().WindowSpanMs(), 20000) << "the view's longer deadline widens the span";
}

TEST(CtBonusRoundsTests, PickableBetsThatComeTooLateOrEmptyOpenNothing)
{
    // Meanwhile runs between the question and its answer, and Found is that answer. The last three
    // rows do find a bet on cash_hunt, so only what happened in between can keep the window shut.
    struct Row
    {
        const char* Why;
        std::function<void(BonusWorld&)> Meanwhile;
        GameShows::PickableBets Found;
    };
    const Row rows[] = {
        {"nothing found", [](BonusWorld&) {}, {}},
        {"no bet on this bonus", [](BonusWorld&) {}, {{"crazy_time", 78}}},
        {"the next round opened", [](BonusWorld& x) { x.Open(2); }, {{"cash_hunt", 77}}},
        {"another bonus came", [](BonusWorld& x) { x.Announce(1, "pachinko"); }, {{"cash_hunt", 77}}},
        {"the window ran out", [](BonusWorld& x) { x.Advance(10100); }, {{"cash_hunt", 77}}},
    };
    for (const Row& row : rows) {
        BonusWorld w;
        w.Open(1);
        w.Lock(1);
        w.Announce(1, "cash_hunt", kTargetWindow);
        // The question for round 1 has been sent by now; whatever happens here makes its answer
        // late or leaves it as it is.
        row.Meanwhile(w);
        w.Feed->OnPickable(row.Found);
        EXPECT_FALSE(w.Stage().WindowOpen()) << row.Why;
        EXPECT_FALSE(w.Has("pick-prompt", "is-shown")) << row.Why;
        // No view is asked for either, since that question follows only from an opened window.
        EXPECT_TRUE(w.Feed->ViewsAsked.empty()) << row.Why;
    }
    // A window with no time left is not opened at all.
    BonusWorld w;
    // With the bet staked, a missing bet id cannot be the reason the window stays shut; only the
    // zero time left can.
    w.StakeOpen(1, "cash_hunt");
    w.Announce(1, "cash_hunt", R"({"kind":"index","targets":108,"closesInMs":0})");
    EXPECT_FALSE(w.Stage().WindowOpen());
    EXPECT_TRUE(w.Feed->PickableAsked.empty());
}

TEST(CtBonusRoundsTests, TheMeterTurnsUrgentAtThirtyPercentAndTheClockCountsWholeSeconds)
{
    BonusWorld w;
    // PickRound itself uses up 110 ms, so 9890 ms are left, and the clock rounds up to 10s.
    w.PickRound("cash_hunt", kTargetWindow);
    EXPECT_EQ(w.Text("pick-clock"), "10s");
    EXPECT_EQ(w.Text("pick-prompt-line"), "CASH HUNT \u2014 10s left to choose.");
    auto* meter = w.Get<Element>("pick-meter");
    // 110 + 6800 = 6910 ms gone leaves 3090 of 10000, or 30.9 percent, just above the limit.
    w.Advance(6800);
    EXPECT_FALSE(meter->HasClass("is-urgent")) << "about 3.1 s of 10 left";
    // Another 200 ms leaves 2890 of 10000, or 28.9 percent, which is below it.
    w.Advance(200);
    EXPECT_TRUE(meter->HasClass("is-urgent")) << "3 s of 10 left";
    // 9210 ms are gone and 790 are left. Rounding up gives 1s, so the clock does not read zero
    // while a choice is still possible.
    w.Advance(2100);
    EXPECT_EQ(w.Text("pick-clock"), "1s");
    EXPECT_TRUE(w.Stage().WindowOpen());
}

TEST(CtBonusRoundsTests, AnExpiredWindowSaysWhetherAChoiceStandsAndDismissesTheSheet)
{
    struct Row
    {
        bool Picked;
        const char* Status;
    };
    const Row rows[] = {
        {false, kNoTarget},
        {true, "The window is closed. Your choice stands \u2014 what it is worth arrives with the result."},
    };
    for (const Row& row : rows) {
        BonusWorld w;
        w.PickRound("cash_hunt", kTargetWindow);
        if (row.Picked) {
            Platform::Testing::Click(*w.Target(2));
            w.AnswerPick(0, R"({"betId":100,"bonus":"cash_hunt","pick":{"kind":"index","index":2}})");
        }
        // With the 110 ms of PickRound this makes 9910, so 90 ms remain. The rest is walked in
        // small steps, as one long step could pass both the closing and the dismissal of the
        // sheet.
        w.Advance(9800);
        ASSERT_TRUE(w.Stage().WindowOpen());
        w.AdvanceUntilClosed();
        EXPECT_FALSE(w.Stage().WindowOpen()) << row.Picked;
        EXPECT_EQ(w.Text("pick-status"), row.Status);
        EXPECT_EQ(w.Text("pick-clock"), "");
        EXPECT_FALSE(w.Has("pick-prompt", "is-shown"));
        EXPECT_FALSE(w.Displayed("pick-window"));
        // The sheet is still up to be read, so the targets have to be disabled to keep a late tap
        // from choosing.
        EXPECT_FALSE(w.Target(0)->EnabledSelf());
        EXPECT_TRUE(w.Has("pick-sheet", "is-shown")) << "the sheet stays two beats to be read";
        w.Advance(2 * kBeatMs + 10);
        EXPECT_FALSE(w.Has("pick-sheet", "is-shown"));
    }
}

TEST(CtBonusRoundsTests, ATargetTapSendsThePickAndItsAnswerIsTold)
{
    // Answer is JSON for an accepted pick, a null pointer for a network failure, or the word
    // "validation" for a refusal by the server. The last two are markers for the branches below
    // and are never parsed.
    struct Row
    {
        const char* Answer;
        const char* Status;
        bool Recorded;
        bool Open;
    };
    const Row rows[] = {
        {R"({"betId":100,"bonus":"cash_hunt","pick":{"kind":"index","index":6}})",
         "Target 7 recorded. What it is worth arrives with the result.", true, true},
        {R"({"betId":100,"bonus":"cash_hunt","pick":{"kind":"index","index":6},"replacedEarlierPick":true})",
         "Target 7 recorded. It replaced your last one. What it is worth arrives with the result.", true,
         true},
        {nullptr, "Cannot reach the wheel. Check your connection.", false, true},
        {"validation", kNoTarget, false, false},
    };
    for (const Row& row : rows) {
        BonusWorld w;
        w.PickRound("cash_hunt", kTargetWindow);
        Platform::Testing::Click(*w.Target(3));
        Platform::Testing::Click(*w.Target(6));
        // The second tap does not wait for the answer to the first. Only the second request is
        // answered here, and that is enough to settle the status.
        ASSERT_EQ(w.Feed->Picks.size(), 2u) << "every choice is sent";
        EXPECT_EQ(w.Feed->Picks[1].BetId, 100);
        EXPECT_EQ(w.Feed->Picks[1].Index, 6);
        EXPECT_EQ(w.Count(GameSound::ReelStop), 2);
        // The mark moves with the tap, before any answer, while the status says that the pick is
        // still on its way.
        EXPECT_FALSE(w.Target(3)->HasClass("is-picked"));
        EXPECT_TRUE(w.Target(6)->HasClass("is-picked"));
        EXPECT_EQ(w.Text("pick-status"), "Sending\u2026");
        // The null check has to come first, because building a std::string from a null pointer is
        // undefined.
        if (row.Answer == nullptr)
            w.Feed->Picks[1].OnAck(CtPickAck::Failed(100, "network_unreachable", std::nullopt));
        else if (std::string(row.Answer) == "validation")
            w.Feed->Picks[1].OnAck(CtPickAck::Failed(100, "validation_error", "The pick window is closed."));
        else
            w.AnswerPick(1, row.Answer);
        EXPECT_EQ(w.Text("pick-status"), row.Status) << row.Status;
        EXPECT_EQ(w.Stage().PickRecorded(), row.Recorded) << row.Status;
        EXPECT_EQ(w.Has("pick-sheet", "is-recorded"), row.Recorded) << row.Status;
        // A lost connection leaves the window open so that the player can try again, while a
        // validation error means the server has closed it, and the stage follows.
        EXPECT_EQ(w.Stage().WindowOpen(), row.Open) << row.Status;
    }
}

TEST(CtBonusRoundsTests, AFlapperWindowShowsOnlyTheOfferedFlappersAndTakesNoTargets)
{
    // Only two of the three flappers are offered, so the count in the text and the buttons shown
    // must come from the announcement and not from the fixed list.
    BonusWorld w;
    w.PickRound("crazy_time",
                R"({"kind":"flapper","targets":2,"options":["green","blue"],"closesInMs":8000})");
    EXPECT_EQ(w.Text("pick-title"), "CRAZY TIME");
    EXPECT_EQ(w.Text("pick-line"),
              "One spin, 2 flappers at fixed offsets. Each reads the same wheel, so all of them "
              "are the same bet. Pick nothing and GREEN is used, worth exactly the same.");
    EXPECT_EQ(w.Text("pick-status"), "Choose a flapper. What it is worth arrives with the result.");
    EXPECT_FALSE(w.Displayed("pick-grid"));
    EXPECT_TRUE(w.Displayed("pick-flappers"));
    EXPECT_TRUE(w.Displayed("flapper-green"));
    EXPECT_TRUE(w.Displayed("flapper-blue"));
    EXPECT_FALSE(w.Displayed("flapper-yellow"));
    // The click goes straight to the button although the grid is hidden, so the stage itself has
    // to refuse a target while the window is of the flapper kind.
    Platform::Testing::Click(*w.Target(0));
    EXPECT_TRUE(w.Feed->Picks.empty()) << "a target is no flapper";
    w.Press("flapper-blue");
    ASSERT_EQ(w.Feed->Picks.size(), 1u);
    EXPECT_EQ(w.Feed->Picks[0].Flapper, "blue");
    EXPECT_TRUE(w.Has("flapper-blue", "is-picked"));
    EXPECT_FALSE(w.Has("flapper-green", "is-picked"));
    w.AnswerPick(0, R"({"betId":100,"bonus":"crazy_time","pick":{"kind":"flapper","flapper":"blue"}})");
    EXPECT_EQ(w.Text("pick-status"), "BLUE recorded. What it is worth arrives with the result.");
    // The next round shows every flapper again, unpicked.
    w.Open(2);
    // Yellow was hidden for the last window only; if the reset missed it, it would stay away in
    // rounds that offer it.
    EXPECT_TRUE(w.Displayed("flapper-yellow"));
    EXPECT_FALSE(w.Has("flapper-blue", "is-picked"));
}

TEST(CtBonusRoundsTests, AGuestsPickAsksForSignInAndSendsNothing)
{
    BonusWorld w(true, false);
    // Stays true through PickRound so that the bet can be placed, and turns false just before the
    // tap. The lambda captures it by reference and so sees the change.
    bool mayPlay = true;
    int asked = 0;
    w.Context.DemandSession = [&] {
        ++asked;
        return mayPlay;
    };
    // Mounting comes after the hook is set, so the screen runs with this DemandSession from the
    // start.
    w.Mount();
    w.PickRound("cash_hunt", kTargetWindow);
    mayPlay = false;
    // Asking may already have happened on the way here, so the tap is measured against this count.
    const int before = asked;
    Platform::Testing::Click(*w.Target(0));
    EXPECT_EQ(asked, before + 1);
    EXPECT_TRUE(w.Feed->Picks.empty());
    // A refused tap leaves no mark either; otherwise the guest would see a choice that was never
    // sent.
    EXPECT_FALSE(w.Target(0)->HasClass("is-picked"));
}

TEST(CtBonusRoundsTests, TheDrawClosesTheWindowWithoutItsExpiry)
{
    BonusWorld w;
    w.PickRound("cash_hunt", kTargetWindow);
    ASSERT_TRUE(w.Has("pick-sheet", "is-shown"));
    // The result arrives with most of the window's 10 seconds left. The sheet goes at once,
    // without the two beats an expired window gets, as it would cover the result.
    w.Draw(1, 14, "cash_hunt");
    EXPECT_FALSE(w.Stage().WindowOpen());
    EXPECT_FALSE(w.Has("pick-sheet", "is-shown"));
    EXPECT_FALSE(w.Has("pick-prompt", "is-shown"));
    // The status still holds the opening prompt: a draw does not write the text of an expired
    // window.
    EXPECT_EQ(w.Text("pick-status"), "Choose a target. What it is worth arrives with the result.");
    EXPECT_FALSE(w.Target(0)->EnabledSelf());
    // A tap on a disabled target must not reach the server, which has already drawn.
    Platform::Testing::Click(*w.Target(0));
    EXPECT_TRUE(w.Feed->Picks.empty());
}

TEST(CtBonusRoundsTests, AnAnnouncementAgainMovesTheDeadlineAndKeepsTheChoice)
{
    BonusWorld w;
    w.PickRound("cash_hunt", kTargetWindow);
    Platform::Testing::Click(*w.Target(8));
    w.AnswerPick(0, R"({"betId":100,"bonus":"cash_hunt","pick":{"kind":"index","index":8}})");
    // 9110 ms of the first window are gone, so 890 ms would be left without the new announcement.
    w.Advance(9000);
    w.Announce(1, "cash_hunt", R"({"kind":"index","targets":108,"closesInMs":5000})");
    // The key is unchanged, so this updates the window and plays no second fanfare.
    EXPECT_EQ(w.Count(GameSound::CoinShimmer), 1);
    EXPECT_EQ(w.Stage().WindowSpanMs(), 5000);
    // 11110 ms have passed since the first announcement, beyond the old end at 10000 but well
    // within the new one at 14110.
    w.Advance(2000);
    EXPECT_TRUE(w.Stage().WindowOpen()) << "the new deadline counts";
    EXPECT_TRUE(w.Target(8)->HasClass("is-picked"));
    EXPECT_EQ(w.Stage().PickIndex(), 8);
}

TEST(CtBonusRoundsTests, TheBonusCardTellsWhatTheLandedBonusDid)
{
    // Bonus is the raw JSON object of the result. Positions in it count from 0 and the card from
    // 1: slot 41 reads as 42, and a missing slot falls back to 0 and reads as 1. The side sent as
    // green is told as RED, and an unknown bonus shows its key as the title with an empty line.
    struct Row
    {
        const char* Key;
        const char* Bonus;
        // A target index or a flapper picked and recorded first, or none.
        const char* Pick;
        const char* Title;
        const char* Line;
    };
    const Row rows[] = {
        {"coin_flip", R"({"type":"coin_flip","side":"blue"})", nullptr, "COIN FLIP",
         "The coin came up BLUE. Both sides were drawn from the same table."},
        {"coin_flip", R"({"type":"coin_flip","side":"green"})", nullptr, "COIN FLIP",
         "The coin came up RED. Both sides were drawn from the same table."},
        {"pachinko", R"({"type":"pachinko","slot":41})", nullptr, "PACHINKO",
         "The ball landed in slot 42 of 100."},
        {"pachinko", R"({"type":"pachinko"})", nullptr, "PACHINKO", "The ball landed in slot 1 of 100."},
        {"cash_hunt", R"({"type":"cash_hunt","defaultIndex":7})", nullptr, "CASH HUNT",
         "No pick from you, so target 8 was assigned \u2014 the same bet either way."},
        {"cash_hunt", R"({"type":"cash_hunt","defaultIndex":7})", "4", "CASH HUNT",
         "Your target was 5 of 108."},
        {"crazy_time", R"({"type":"crazy_time","offset":2})", nullptr, "CRAZY TIME",
         "No pick from you, so GREEN was used \u2014 the same bet either way."},
        {"crazy_time", R"({"type":"crazy_time","offset":2})", "yellow", "CRAZY TIME",
         "Your flapper was YELLOW."},
        {"mystery", R"({"type":"mystery"})", nullptr, "mystery", ""},
    };
    for (const Row& row : rows) {
        BonusWorld w;
        const std::string key = row.Key;
        if (row.Pick != nullptr) {
            // A choice needs an open window, so these rows stake and announce first; the others go
            // from the lock straight to the draw.
            w.PickRound(key, key == "cash_hunt" ? kTargetWindow : kFlapperWindow);
            if (key == "cash_hunt")
                Platform::Testing::Click(*w.Target(static_cast<std::size_t>(std::stoi(row.Pick))));
            else
                w.Press("flapper-" + std::string(row.Pick));
            // The answer names just the kind, without index or flapper, so the choice told on the
            // card has to come from the tap the stage remembered.
            w.AnswerPick(0, "{\"betId\":100,\"pick\":{\"kind\":\"" +
                                std::string(key == "cash_hunt" ? "index" : "flapper") + "\"}}");
        } else {
            w.Open(1);
            w.Lock(1);
        }
        // row.Bonus goes in as raw JSON, and the closing "}}" ends the outcome and then the event.
        w.Feed->Drawn.Raise(Models::RoundDrawnEvent::FromJson(
            Net::JsonValue::Parse(std::string(R"({"roundId":1,"outcome":{"position":14,"landed":")") + key +
                                  R"(","bonus":)" + row.Bonus + "}}")));
        w.Advance(400);
        EXPECT_TRUE(w.Has("bonus-card", "is-shown")) << row.Line;
        EXPECT_TRUE(w.Has("bonus-card", "is-entered")) << row.Line;
        EXPECT_EQ(w.Text("bonus-title"), row.Title) << row.Line;
        EXPECT_EQ(w.Text("bonus-line"), row.Line);
        // The card belongs to one round, so opening the next one takes it down.
        w.Open(2);
        EXPECT_FALSE(w.Has("bonus-card", "is-shown")) << row.Line;
    }
}

TEST(CtBonusRoundsTests, TheNextRoundResetsThePickAndDropsAnAnswerSentBefore)
{
    BonusWorld w;
    w.PickRound("cash_hunt", kTargetWindow);
    Platform::Testing::Click(*w.Target(5));
    // The window runs out with the pick sent but not answered, which leaves a request in flight
    // across the change of round.
    w.Advance(10100);
    w.Open(2);
    EXPECT_EQ(w.Stage().BonusInPlay(), "");
    EXPECT_EQ(w.Stage().PickPosition(), "");
    // 0 stands for no bet, as -1 does for no index. Both have to be cleared, or the next window
    // could start with the old bet's choice.
    EXPECT_EQ(w.Stage().PickBetId(), 0);
    EXPECT_EQ(w.Stage().PickIndex(), -1);
    EXPECT_TRUE(w.Screen->PickableBets().empty());
    EXPECT_FALSE(w.Target(5)->HasClass("is-picked"));
    // Expiry had disabled the targets, so the reset must enable them again for the next window.
    EXPECT_TRUE(w.Target(5)->EnabledSelf());
    EXPECT_EQ(w.Text("pick-status"), "");
    EXPECT_FALSE(w.Has("pick-sheet", "is-shown"));
    EXPECT_FALSE(w.Displayed("pick-window"));
    // The first round's answer, held by the server until now, is not this round's pick.
    w.AnswerPick(0, R"({"betId":100,"bonus":"cash_hunt","pick":{"kind":"index","index":5}})");
    // The answer names bet 100, while the stage holds no bet any more. Taking it would mark a pick
    // as recorded in a round where none was made.
    EXPECT_FALSE(w.Stage().PickRecorded());
    EXPECT_EQ(w.Text("pick-status"), "");
    EXPECT_FALSE(w.Has("pick-sheet", "is-recorded"));
}

TEST(CtBonusRoundsTests, TheGridDrawsItsTargetsInRowsOfNineAndDealsThemRowByRow)
{
    BonusWorld w;
    auto* grid = w.Get<Element>("pick-grid");
    // 12 rows of 9 make the 108 targets; the last row is full as well, which the check on child 11
    // confirms.
    ASSERT_EQ(grid->ChildCount(), 12u);
    ASSERT_EQ(w.Stage().Targets().size(), 108u);
    EXPECT_EQ(grid->ChildAt(11)->ChildCount(), 9u);
    EXPECT_TRUE(grid->ChildAt(0)->HasClass("ct__pick-row"));
    // The label is one higher than the index, so button 107 reads 108.
    EXPECT_EQ(w.Target(107)->Q<Platform::Ui::Label>({}, "ct__target-number")->Text(), "108");
    EXPECT_EQ(w.Stage().FlapperButtons().size(), 3u);
    {
        // The capture lives only in this block, so it holds what is logged while the odd count is
        // announced.
        Platform::LogCapture log;
        w.StakeOpen(1, "cash_hunt");
        w.Lock(1);
        // 100 offered against 108 drawn is logged but does not stop the window: the text takes the
        // server's number and the grid keeps its own size.
        w.Announce(1, "cash_hunt", R"({"kind":"index","targets":100,"closesInMs":10000})");
        EXPECT_TRUE(
            log.Contains("crazy_time: the server offered 100 targets and this grid draws 108. Drawing "
                         "the grid we have; the server decides what a pick means."));
    }
    // "100 targets," is exactly 12 characters, so the comparison covers the number and the comma
    // after it.
    EXPECT_EQ(w.Text("pick-line").substr(0, 12), "100 targets,");
    // A beat of 40 ms spreads the twelve rows 2 ms apart; the deal ends at 26 ms.
    w.Press("pick-prompt-open");
    EXPECT_TRUE(w.Target(0)->HasClass("is-arriving"));
    EXPECT_TRUE(w.Target(107)->HasClass("is-arriving"));
    // After 5 ms the first row has been dealt and the last has not, which shows that the rows
    // arrive one after another.
    w.Advance(5);
    EXPECT_FALSE(w.Target(0)->HasClass("is-arriving"));
    EXPECT_TRUE(w.Target(107)->HasClass("is-arriving"));
    // 30 ms in all, past the end of the deal at 26 but still short of the 40 ms beat that raises
    // the sheet by itself.
    w.Advance(25);
    EXPECT_FALSE(w.Target(107)->HasClass("is-arriving"));
    // Starts a new deal and cuts it off at once, so the class can only have gone through the
    // hiding and not through time.
    w.Press("pick-prompt-open");
    w.Press("pick-close");
    EXPECT_FALSE(w.Target(107)->HasClass("is-arriving")) << "hiding ends the deal";
}

TEST(CtBonusRoundsTests, LeavingStopsTheFanfaresStepsAndLateAnswers)
{
    BonusWorld w;
    w.Open(1);
    w.Lock(1);
    w.Announce(1, "cash_hunt", kTargetWindow);
    // Leaves with two things pending: the fanfare's dismissal and the question about pickable
    // bets, as no bet was staked.
    w.Screen->Detach();
    // The answer would open the window on a live screen; after the leave it has to fall on deaf
    // ears.
    w.Feed->OnPickable({{"cash_hunt", 77}});
    // Far longer than the 80 ms of the fanfare, so it would be gone if its steps were still
    // running.
    w.Advance(200);
    EXPECT_TRUE(w.Has("fanfare", "is-shown")) << "nothing on screen is reset at leave";
    EXPECT_FALSE(w.Has("pick-prompt", "is-shown"));
}

} // namespace
} // namespace Casino::Games::CrazyTime::Testing
