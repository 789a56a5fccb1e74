// The struck-number table's own screen on the manual clock over a hand-driven client: no table
// limit, a silent repeat, the countdown's closed texts, the crowd rail, the struck history and
// tally, a second lock record, the win's haptics, and the client let go with the table.
#include "Games/RouletteVolt/VoltTableWorld.h"

#include "GameArt/Wheels/WheelSpin.h"
#include "GameKit/Roulette/RouletteApronElement.h"
#include "Games/support/RecordingFeedback.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace Casino::Games::RouletteVolt::Testing {
namespace {

using Client::Feel::GameSound;
using Games::Testing::RecordingFeedback;

// Each test mounts the table itself, because the starting balance and the demo setting differ,
// then drives w with round messages and reads back label texts, classes and the cues recorded by
// feel. SetUp only puts the recorder into the context, so it is in place before Mount.
class VoltScreen : public ::testing::Test
{
protected:
    void SetUp() override { w.Context.Feedback = feel; }

    // Reads the rail from top to bottom and joins each row's name and stake with a space, giving
    // entries such as "Dev 50". The order is kept, so a comparison also checks which bet stands
    // first. Each row is expected to hold both labels.
    std::vector<std::string> CrowdNames()
    {
        std::vector<std::string> names;
        auto* rows = w.Get<Platform::Ui::Element>("book-rows");
        for (std::size_t i = 0; i < rows->ChildCount(); ++i)
            names.push_back(rows->ChildAt(i)->Q<Platform::Ui::Label>({}, "rl__book-name")->Text() + " " +
                            rows->ChildAt(i)->Q<Platform::Ui::Label>({}, "rl__book-stake")->Text());
        return names;
    }
    // Counts over everything recorded since the fixture was built, so callers compare with an
    // earlier count or slice. The sound is compared only for sound cues; a caller counting pulses
    // can leave it out.
    int Cues(RecordingFeedback::Kind kind, GameSound sound = {}) const
    {
        return static_cast<int>(std::count_if(feel->Cues.begin(), feel->Cues.end(), [&](const auto& cue) {
            return cue.What == kind && (kind != RecordingFeedback::Kind::Sound || cue.Sound == sound);
        }));
    }

    std::shared_ptr<RecordingFeedback> feel = std::make_shared<RecordingFeedback>();
    VoltWorld w;
};

TEST_F(VoltScreen, AChipIsTurnedAwayOnlyByTheBalanceAndRepeatRefillsTheTraySilently)
{
    w.Mount("1500.0000");
    w.Open(1);
    // With 1500 on the balance, the first 1000 chip leaves 500. The second tap needs another 1000,
    // so it sets the error and the tray stays at one bet.
    w.Press("chip-1000");
    w.TapCell(7);
    EXPECT_EQ(w.Text("slip-error"), "") << "no table limit on a pocket";
    EXPECT_EQ(w.Screen->Bets().Tray().size(), 1U);
    w.TapCell(8);
    EXPECT_EQ(w.Text("slip-error"), "Not enough balance for this bet.");
    EXPECT_EQ(w.Screen->Bets().Tray().size(), 1U);

    w.Press("slip-action");
    ASSERT_EQ(w.Fake->Runs.size(), 1U);
    w.Fake->Answer(1, "500.0000");
    w.Lock(1);
    w.Draw(1, 3);
    w.Reveal(3);
    w.Settle();
    // The bet on 7 loses to 3 and the balance stays at 500. Repeating the 1000 stake would
    // therefore fail a balance check, which is what makes the refilled tray below meaningful.
    w.Pay(1, 3, "1000.0000", "0.0000", "500.0000");
    w.Open(2);
    EXPECT_EQ(w.Text("slip-action-label"), "REPEAT");
    // The chip taps and the first round have already left cues, so only the change across the next
    // press counts.
    const auto ticks = Cues(RecordingFeedback::Kind::Sound, GameSound::BetTick);
    const auto pulses = Cues(RecordingFeedback::Kind::Pulse);
    w.Press("slip-action");
    EXPECT_EQ(w.Screen->Bets().Tray().size(), 1U) << "repeat checks no balance";
    // The first round's run has left the list by now, so any entry here would come from the repeat
    // press.
    EXPECT_TRUE(w.Fake->Runs.empty()) << "nothing is sent before the confirm";
    EXPECT_EQ(Cues(RecordingFeedback::Kind::Sound, GameSound::BetTick), ticks) << "repeat plays no tick";
    EXPECT_EQ(Cues(RecordingFeedback::Kind::Pulse), pulses + 1);
}

TEST_F(VoltScreen, TheCountdownNamesTheClosedStates)
{
    w.Mount();
    struct Row
    {
        const char* Case;
        RoundState State;
        std::string Label;
    };
    // The rows run in order on one mounted table and walk round 1 through its states, so they
    // can't be reordered freely. The idle row must come first, as it describes the table before a
    // record has arrived.
    const Row rows[] = {
        {"before the first record", RoundState::Idle, "NO MORE BETS"},
        {"open", RoundState::Open, "10s"},
        {"locked", RoundState::Locked, "NO MORE BETS"},
        {"drawn", RoundState::Drawn, "NO MORE BETS"},
        {"settled", RoundState::Settled, "PAID"},
    };
    for (const Row& row : rows) {
        if (row.State != RoundState::Idle) w.Send(w.Record(row.State, 1, 5));
        // Refreshes the label directly, without moving the manual clock, so the open row still
        // shows its full 10 seconds.
        w.Screen->TickCountdown();
        EXPECT_EQ(w.Text("countdown-label"), row.Label) << row.Case;
        // The locked look belongs to every state but the open one, including the settled row,
        // whose label differs from the other closed states.
        EXPECT_EQ(w.Has("countdown-fill", "is-locked"), row.State != RoundState::Open) << row.Case;
    }
}

TEST_F(VoltScreen, TheCrowdRailKeepsTheFourNewestBetsAndCountsTheRound)
{
    w.Mount();
    w.Open(1);
    EXPECT_EQ(w.Text("book-count"), "no bets on this round yet");
    struct Row
    {
        int32_t Count;
        const char* Name;
        std::string Text;
    };
    // The fourth row has a count of zero and no name: the label must stay at 3 bets, not fall back
    // to zero or to the empty text.
    const Row rows[] = {
        {1, "Asha", "1 bet this round"},   {2, "Ravi", "2 bets this round"},
        {3, "Meera", "3 bets this round"}, {0, nullptr, "3 bets this round"},
        {4, "Kiran", "4 bets this round"}, {5, "Dev", "5 bets this round"},
    };
    for (const Row& row : rows) {
        w.Crowd(row.Count, row.Name != nullptr ? std::optional<std::string>(row.Name) : std::nullopt,
                "50.0000");
        EXPECT_EQ(w.Text("book-count"), row.Text) << row.Count;
    }
    // Five named bets came in and the newest stands first, so Asha, the oldest, has dropped off
    // the four-row rail.
    EXPECT_EQ(CrowdNames(), (std::vector<std::string>{"Dev 50", "Kiran 50", "Meera 50", "Ravi 50"}));
    w.Crowd(6);
    EXPECT_EQ(CrowdNames().size(), 4U) << "a count-only update adds no row";

    // The clearing is tied to a change of round, not to the open message: the same round opened
    // twice keeps its rows.
    w.Open(1);
    EXPECT_EQ(CrowdNames().size(), 4U) << "a repeated open is the same round";
    w.Lock(1);
    w.Open(2);
    EXPECT_TRUE(CrowdNames().empty()) << "a new round empties the rail";
    EXPECT_EQ(w.Text("book-count"), "no bets on this round yet");
}

TEST_F(VoltScreen, InDemoPlayTheCrowdRailOnlyCounts)
{
    // The demo goes into the context before Mount. The update below carries a name and a stake
    // just as in live play, yet only the count may show.
    w.Context.Demo = std::make_shared<Roulette::Testing::PracticeDemo>();
    w.Mount(nullptr);
    w.Open(1);
    w.Crowd(2, "Asha", "10.0000");
    EXPECT_TRUE(CrowdNames().empty());
    EXPECT_EQ(w.Text("book-count"), "2 bets this round");
}

TEST_F(VoltScreen, TheHistoryMarksStruckLandingsAndTheTallyCountsThem)
{
    w.Mount();
    EXPECT_EQ(w.Text("storm-tally"), "Fills as you watch. The pocket is drawn independently of the map.");
    // 25 rounds: every eighth one lands on a struck pocket.
    for (int64_t round = 1; round <= 25; ++round) {
        // For rounds 1 to 25 the remainder is the round itself, so the numbers run from 1 to 25.
        // Pocket 36 is never drawn, and its strike in the ordinary rounds never counts as a struck
        // landing.
        const int32_t number = static_cast<int32_t>(round % 37);
        const bool struck = round % 8 == 0;
        w.Spin(round, number,
               struck ? std::vector<VoltStrike>{{number, 3}} : std::vector<VoltStrike>{{36, 2}});
    }
    // The history holds 24 spins, so round 1 has been dropped. It was not struck, which leaves all
    // three struck rounds in the window.
    ASSERT_EQ(w.Screen->History().size(), 24U);
    const auto struckEntries = std::count_if(w.Screen->History().begin(), w.Screen->History().end(),
                                             [](const auto& spin) { return spin.Level > 0; });
    EXPECT_EQ(struckEntries, 3) << "rounds 8, 16 and 24";
    EXPECT_EQ(w.Text("storm-tally"), "struck numbers landed 3 of the last 24 you watched");
    auto* history = w.Get<Platform::Ui::Element>("history");
    ASSERT_EQ(history->ChildCount(), 24U);
    // The drawn items must follow the order of History() index by index, in both number and struck
    // mark.
    for (std::size_t i = 0; i < history->ChildCount(); ++i) {
        const auto& spin = w.Screen->History()[i];
        EXPECT_EQ(history->ChildAt(i)->Q<Platform::Ui::Label>()->Text(), std::to_string(spin.Number)) << i;
        EXPECT_EQ(history->ChildAt(i)->HasClass("rl__history-item--struck"), spin.Level > 0) << i;
    }
}

TEST_F(VoltScreen, EveryLockRecordSpinsTheWheelUpWhileTheChargeStartsOnce)
{
    w.Mount();
    w.Open(1);
    w.Lock(1);
    ASSERT_NE(w.Screen->Spin(), nullptr);
    EXPECT_TRUE(w.Screen->Spin()->IsSpinning());
    EXPECT_TRUE(w.Screen->Charging());
    w.Advance(kRevealMs + 5);
    // Stopping the wheel by hand means that a spinning wheel after the next lock can only come
    // from that second lock.
    w.Screen->Spin()->Stop();
    w.Lock(1);
    EXPECT_TRUE(w.Screen->Spin()->IsSpinning()) << "the second lock spins up again";
    w.Draw(1, 4);
    w.Reveal(4);
    // Had the second lock restarted the charge, this reveal would have to wait another kRevealMs
    // before landing.
    EXPECT_TRUE(w.Screen->Landing()) << "the first charge's beat had elapsed: no second charge";

    // A table that joins a drawn round charges without a spin-up and lands after the beat.
    w.Settle();
    w.Open(2);
    w.Screen->Spin()->Stop();
    // Round 2 gets no lock, so the drawn record itself begins the charge. The reveal finds that
    // beat unfinished and waits, while the wheel stopped above stays still.
    w.Draw(2, 6);
    w.Reveal(6);
    EXPECT_FALSE(w.Screen->Spin()->IsSpinning());
    EXPECT_FALSE(w.Screen->Landing());
    w.Advance(kRevealMs);
    EXPECT_TRUE(w.Screen->Landing());
}

TEST_F(VoltScreen, AWinPlaysTheTiersHapticsAndTheTableLetsItsClientGo)
{
    w.Mount();
    w.Open(1);
    w.TapCell(9);
    w.Press("slip-action");
    w.Fake->Answer(1, "900.0000");
    w.Lock(1);
    w.Draw(1, 9);
    w.Reveal(9, {{9, 3}});
    w.Settle();
    // Taken after the landing has settled, so that the pulses of the bet and the spin stay out of
    // the slice examined below.
    const std::size_t before = feel->Cues.size();
    w.Pay(1, 9, "100.0000", "9000.0000", "9900.0000");
    EXPECT_EQ(w.Text("verdict-label"), "PAID 9000");
    // The payout over the stake: 9000 / 100 = 90.00.
    EXPECT_EQ(w.Text("mult-value"), "90.00");
    std::vector<RecordingFeedback::Cue> pulses;
    for (std::size_t i = before; i < feel->Cues.size(); ++i)
        if (feel->Cues[i].What == RecordingFeedback::Kind::Pulse) pulses.push_back(feel->Cues[i]);
    // The celebration's own pulses, then the table's win haptics of the same tier.
    ASSERT_EQ(pulses.size(), 2U);
    EXPECT_EQ(pulses[1].Strength, pulses[0].Strength);
    EXPECT_EQ(pulses[1].Pulses, pulses[0].Pulses);

    // Only the screen is destroyed; the client in w lives on and can be asked what is still
    // attached. The count is compared with its value just before, since earlier unsubscribes would
    // otherwise blur the result.
    const int unsubscribes = w.Fake->Unsubscribes;
    w.Screen.reset();
    EXPECT_EQ(w.Fake->Unsubscribes, unsubscribes + 1);
    EXPECT_EQ(w.Fake->RevealEvent.HandlerCount(), 0U);
    EXPECT_EQ(w.Fake->CrowdEvent.HandlerCount(), 0U);
}

} // namespace
} // namespace Casino::Games::RouletteVolt::Testing
