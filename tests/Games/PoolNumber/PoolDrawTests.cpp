// Pool Number's draw on the manual clock over a scripted client: the reply and the reveal beat
// joined (reply first, beat first, a failure), the drum's flicker for the whole beat, the landing
// cadence, the worked draws through the chute and the pool, a result without a drawn list, the
// refusals' texts, and the two balance mends (an unknown balance is never refused here; a reply
// without one keeps the shown balance).
#include "PoolTestWorld.h"

#include "Feel/Dress/GameIcons.h"
#include "Feel/Motion/MultiplierHeat.h"
#include "Feel/Sound/AudioService.h"
#include "Platform/Ui/Controls/Label.h"
#include "TestNames.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

namespace Casino::Games::PoolNumber::Testing {
namespace {

using Client::Feel::GameSound;
using Kind = Games::Testing::RecordingFeedback::Kind;

// One order of arrival for the beat and the answer. Fails chooses a refusal in place of a won
// draw.
struct GateRow
{
    const char* Why;
    int64_t AnswerAtMs; // after the tap; -1 past the beat by 400 ms
    bool Fails;
};

// WithParamInterface adds just the parameter, because PoolWorld already brings the gtest fixture;
// TestWithParam would bring in a second one.
class PoolBeatGate : public PoolWorld, public ::testing::WithParamInterface<GateRow>
{
};

// The first ball may only land once both the beat and the answer are in, and the result applies
// once; a failure after the beat leaves the drum and keeps the picks and stake.
TEST_P(PoolBeatGate, TheDrawLandsAtTheLaterOfBeatAndAnswer)
{
    const GateRow& row = GetParam();
    Open();
    // Without a fall to wait for, the first landing marks the moment the gate opens.
    screen->SetReducedMotion(true);
    Choose("single");
    Pick({7});
    Press("slip-action");
    ASSERT_TRUE(client->PendingBet);
    EXPECT_EQ(client->Bets.back().Numbers, (std::vector<int32_t>{7}));
    const int64_t beat = RevealMs();
    // The beat's length is read here at run time, so the table uses -1 to ask for a point after
    // it.
    const int64_t answerAt = row.AnswerAtMs < 0 ? beat + 400 : row.AnswerAtMs;
    // An answer at 0 opens the gate at the end of the beat, and one 400 ms past the beat opens it
    // at beat + 400.
    const int64_t opens = std::max(answerAt, beat);
    int64_t spent = 0;
    bool answered = false;
    while (spent < opens + 48) {
        // Time moves in frames of 16 ms, so the answer goes in on the first frame at or after its
        // moment, and the flag keeps it to one.
        if (!answered && spent >= answerAt) {
            client->AnswerBet(row.Fails ? Refused("insufficient_funds")
                                        : Drawn("single", {7}, {3, 7, 11}, true, "3.8700", "387.0000"));
            answered = true;
        }
        // The checks stop one frame short of the opening, so rounding to whole frames can't fail
        // them. In the late rows they also require the drum to keep tumbling through the 400 ms
        // after the beat.
        if (spent + 16 < opens) {
            EXPECT_EQ(screen->State(), PoolNumberBetState::Drawing) << "left the drum early at " << spent;
            EXPECT_FALSE(Cells()[0]->HasClass("is-landed")) << "landed early at " << spent;
            EXPECT_TRUE(Cells()[0]->HasClass("is-tumbling"));
        }
        Frame(16);
        spent += 16;
    }
    // Time for the three landings, one cadence apart, with 64 ms over.
    Run(3 * FastMs() + 64);
    if (row.Fails) {
        EXPECT_EQ(screen->State(), PoolNumberBetState::Idle);
        EXPECT_EQ(Text("slip-error"), "Not enough balance for this bet.");
        EXPECT_EQ(screen->Picks(), (std::vector<int32_t>{7}));
        EXPECT_EQ(Text("slip-amount"), "100.00");
        EXPECT_TRUE(Enabled("slip-action")) << "ready again";
        EXPECT_FALSE(Cells()[0]->HasClass("is-tumbling"));
        EXPECT_FALSE(screen->ProbeTumbling());
        EXPECT_EQ(Text("verdict-word"), "READY");
    } else {
        EXPECT_EQ(screen->State(), PoolNumberBetState::Settled);
        EXPECT_EQ(Text("verdict-word"), "WON");
        // One request comes from opening the screen and one from settling. A third would mean the
        // result was applied twice.
        EXPECT_EQ(client->HistoryLimits.size(), 2U) << "the rails asked again once, after the one settlement";
    }
    EXPECT_FALSE(Has("slip", "is-loading"));
}

// The rows at 0 show that the beat holds back an early answer, and the rows at -1 that the drum
// holds on for a late one, each with a win and with a refusal.
INSTANTIATE_TEST_SUITE_P(Arrivals, PoolBeatGate,
                         ::testing::Values(GateRow{"a reply at once waits for the beat", 0, false},
                                           GateRow{"a reply after the beat lands at once", -1, false},
                                           GateRow{"a failure after the beat", -1, true},
                                           GateRow{"a failure at once waits for the beat", 0, true}),
                         TestNames::From(&GateRow::Why));

using PoolDraw = PoolWorld;

// In this file PoolDraw is the fixture, not the history row that the client tests use under that
// name. No market is chosen because the screen opens on majority_odd, which needs no numbers.
TEST_F(PoolDraw, TheDrumFlickersThreeApartForTheWholeBeat)
{
    Open();
    Press("slip-action");
    EXPECT_EQ(Text("verdict-word"), "DRAWING");
    EXPECT_EQ(Text("verdict-head"), "THREE BALLS RISING");
    EXPECT_TRUE(Has("verdict", "pn-screen__verdict--drawing"));
    EXPECT_TRUE(Has("slip", "is-loading"));
    // Answered before the first frame, so the flicker that follows belongs to the beat and is not
    // a wait for the server.
    client->AnswerBet(Drawn("majority_odd", {}, {1, 3, 4}, true, "1.94", "194"));
    std::set<std::string> seen;
    int64_t spent = 0;
    while (spent + 16 < RevealMs()) {
        Frame(16);
        spent += 16;
        const int a = std::stoi(Face(0));
        // The faces run from 1 to 12 and wrap. With 9 on face 0, (9 + 2) % 12 + 1 gives 12, where
        // a plain (9 + 3) % 12 would give 0; with 11 it gives 2.
        EXPECT_EQ(std::stoi(Face(1)), (a + 2) % 12 + 1) << "face 1 runs three past face 0";
        EXPECT_EQ(std::stoi(Face(2)), (a + 5) % 12 + 1) << "face 2 runs six past face 0";
        seen.insert(Face(0));
        EXPECT_FALSE(Cells()[0]->HasClass("is-landed"));
    }
    // The set keeps distinct faces, so at least four different numbers must have shown.
    EXPECT_GT(seen.size(), 3U) << "the faces keep changing while the server has answered";
    EXPECT_GE(Count(Kind::Sound, GameSound::BetTick), 2U);
}

// The landing cadence: with reduced motion each ball lands as it starts to fall, so the landings
// come one cadence apart from the beat on.
TEST_F(PoolDraw, BallsLandOneCadenceApartInDrawOrder)
{
    Open();
    EXPECT_FALSE(Root()->HasClass("reduce-motion")) << "the screen opens with motion on";
    screen->SetReducedMotion(true);
    EXPECT_TRUE(Root()->HasClass("reduce-motion"));
    Press("slip-action");
    client->AnswerBet(Drawn("majority_odd", {}, {5, 9, 2}, true, "1.94", "194"));
    // -1 means not landed yet, and the first frame that shows a ball landed is the one kept.
    std::vector<int64_t> landedAt(3, -1);
    int64_t spent = 0;
    while (spent < RevealMs() + 4 * FastMs() + 64) {
        Frame(16);
        spent += 16;
        for (std::size_t i = 0; i < 3; ++i)
            if (landedAt[i] < 0 && Cells()[i]->HasClass("is-landed")) landedAt[i] = spent;
    }
    // Must hold before the gaps are measured, since a ball still at -1 would make them
    // meaningless.
    ASSERT_TRUE(std::all_of(landedAt.begin(), landedAt.end(), [](int64_t t) { return t >= 0; }));
    EXPECT_GE(landedAt[0], RevealMs());
    // A landing is noticed at the end of its frame, so it may seem up to 16 ms late.
    EXPECT_LE(landedAt[0], RevealMs() + 16);
    for (std::size_t i = 1; i < 3; ++i) {
        // Both ends of the gap are rounded to frames, so it may be off by one either way: a
        // cadence of 100 ms, say, would be seen as 96 or 112.
        EXPECT_GE(landedAt[i] - landedAt[i - 1], FastMs() - 16) << "ball " << i;
        EXPECT_LE(landedAt[i] - landedAt[i - 1], FastMs() + 16) << "ball " << i;
    }
    // The faces keep the order of the draw, with 2 last and not sorted to the front.
    EXPECT_EQ(Face(0), "5");
    EXPECT_EQ(Face(1), "9");
    EXPECT_EQ(Face(2), "2");
    // The landings' shimmers come first; the win's celebration may add its own after them.
    std::vector<float> shimmers = Volumes(GameSound::CoinShimmer);
    ASSERT_GE(shimmers.size(), 3U);
    // Cuts off what the celebration added, leaving the landings: two at the common level and the
    // last at its own.
    shimmers.resize(3);
    EXPECT_EQ(shimmers, (std::vector<float>{PoolNumberScreen::ShimmerLevel, PoolNumberScreen::ShimmerLevel,
                                            PoolNumberScreen::LastShimmerLevel}));
}

// The draw is a loss on purpose: a win's celebration could add shimmers and spoil the count of one
// per landing.
TEST_F(PoolDraw, WithMotionTheBallsFallAndLandInOrderAndSettleOnce)
{
    Open();
    Press("slip-action");
    client->AnswerBet(Drawn("majority_odd", {}, {5, 9, 2}, false));
    std::vector<int> order;
    // The extra 3000 ms is a generous limit for the falls, as this test checks the order of the
    // landings and not their times.
    for (int64_t spent = 0; spent < RevealMs() + 3 * FastMs() + 3000; spent += 16) {
        Frame(16);
        for (int i = 0; i < 3; ++i)
            if (Cells()[static_cast<std::size_t>(i)]->HasClass("is-landed") &&
                std::find(order.begin(), order.end(), i) == order.end())
                order.push_back(i);
    }
    EXPECT_EQ(order, (std::vector<int>{0, 1, 2}));
    EXPECT_EQ(screen->State(), PoolNumberBetState::Settled);
    EXPECT_EQ(Count(Kind::Sound, GameSound::CoinShimmer), 3U) << "one per landing, no win";
    EXPECT_EQ(Count(Kind::Sound, GameSound::BustThump), 1U) << "settled once";
    EXPECT_EQ(client->HistoryLimits.size(), 2U) << "settled once";
}

TEST_F(PoolDraw, SingleSevenOnThreeSevenElevenWins)
{
    Open();
    Choose("single");
    Pick({7});
    // The 7 comes second in the draw, so the middle cell and cap are the player's and the outer
    // two are not.
    Play(Drawn("single", {7}, {3, 7, 11}, true, "3.8700", "387.0000", "1287.0000"));
    const auto caps = Caps();
    ASSERT_EQ(caps.size(), 3U);
    EXPECT_EQ(caps[0]->Text(), "NOT YOURS");
    EXPECT_EQ(caps[1]->Text(), "YOURS");
    EXPECT_TRUE(caps[1]->HasClass("is-yours"));
    EXPECT_EQ(caps[2]->Text(), "NOT YOURS");
    EXPECT_TRUE(Cells()[1]->HasClass("is-yours"));
    EXPECT_FALSE(Cells()[0]->HasClass("is-yours"));
    // A drawn number leaves the pool whoever picked it, and is-hit needs it to be picked as well:
    // 7 has both marks, 3 is just gone, and 5 was not drawn and stays.
    EXPECT_TRUE(Has("well-7", "is-gone"));
    EXPECT_TRUE(Has("well-7", "is-hit"));
    EXPECT_TRUE(Has("well-3", "is-gone"));
    EXPECT_FALSE(Has("well-3", "is-hit"));
    EXPECT_FALSE(Has("well-5", "is-gone"));
    EXPECT_EQ(Client::Feel::GameIcons::BoundIcon(*Find("verdict-glyph")),
              Client::Feel::GameIcons::IconFor("✓"));
    EXPECT_EQ(Text("verdict-word"), "WON");
    EXPECT_EQ(Text("verdict-head"), "1 OF YOUR 1 DRAWN");
    EXPECT_EQ(Text("verdict-sub"), "every one of yours came up");
    // Shown without the trailing zeros of the "3.8700" in the reply.
    EXPECT_EQ(Text("verdict-mult"), "3.87");
    EXPECT_TRUE(Has("verdict", "pn-screen__verdict--won"));
    EXPECT_TRUE(Find("picks")->Query<Platform::Ui::Element>({}, "is-hit").size() == 1U);
    // The celebration plays the tier's win and the screen plays it once more.
    const auto win = Client::Feel::AudioService::WinSoundsOf[static_cast<std::size_t>(
        Client::Feel::MultiplierHeat::TierOf(Platform::Decimal::Parse("3.87")))];
    EXPECT_EQ(Count(Kind::Sound, win.First.Sound), 2U);
    // Taken from the reply's 1287.0000, which becomes the new balance as it stands.
    EXPECT_EQ(screen->Balance(), Platform::Decimal(1287));
    EXPECT_EQ(Text("balance-amount"), "1287.00");
    EXPECT_TRUE(Enabled("slip-action")) << "ready for the next draw";
}

TEST_F(PoolDraw, AnyThreeLeavesTwoAndNineStayedAndAPickResetsTheDraw)
{
    Open();
    Choose("any_three");
    Pick({2, 5, 9});
    // Of the picks 2, 5 and 9 just the 5 is drawn, which leaves 2 and 9 for the "stayed in" line.
    Play(Drawn("any_three", {2, 5, 9}, {5, 10, 12}, true, "1.56", "156"));
    EXPECT_TRUE(Has("well-2", "is-stayed"));
    EXPECT_TRUE(Has("well-9", "is-stayed"));
    EXPECT_FALSE(Has("well-5", "is-stayed"));
    EXPECT_EQ(Text("verdict-head"), "1 OF YOUR 3 DRAWN");
    EXPECT_EQ(Text("verdict-sub"), "2 and 9 stayed in");
    // The 9 is already picked, so choosing it again takes it out. With two of three numbers left
    // the verdict asks to PICK, where a complete selection reads READY, and the old draw's marks
    // and faces are cleared.
    Pick({9});
    EXPECT_EQ(screen->State(), PoolNumberBetState::Idle);
    EXPECT_FALSE(Has("well-2", "is-stayed"));
    EXPECT_FALSE(Has("well-5", "is-gone"));
    EXPECT_EQ(Face(0), "");
    EXPECT_EQ(Text("verdict-word"), "PICK");
}

TEST_F(PoolDraw, HighSumOnFourSixEightIsMissedWithTheThump)
{
    Open();
    Choose("high_sum");
    Play(Drawn("high_sum", {}, {4, 6, 8}, false));
    EXPECT_EQ(Client::Feel::GameIcons::BoundIcon(*Find("verdict-glyph")),
              Client::Feel::GameIcons::IconFor("✕"));
    EXPECT_EQ(Text("verdict-word"), "LOST");
    EXPECT_EQ(Text("verdict-head"), "HIGH SUM MISSED");
    EXPECT_EQ(Text("verdict-sub"), "drew 4 · 6 · 8");
    // A lost draw leaves the multiplier blank and doesn't show a zero.
    EXPECT_EQ(Text("verdict-mult"), "");
    EXPECT_TRUE(Has("verdict", "pn-screen__verdict--lost"));
    // Comparing the whole list checks two things at once: one thump, and at the set level.
    EXPECT_EQ(Volumes(GameSound::BustThump), (std::vector<float>{PoolNumberScreen::ThumpLevel}));
}

TEST_F(PoolDraw, AMarketWithoutThePlayersNumbersCapsNoBall)
{
    Open();
    Choose("high_sum");
    Play(Drawn("high_sum", {}, {9, 10, 12}, true, "1.9400", "194.0000", "1094.0000"));
    const auto caps = Caps();
    // The caps are still there for each ball but stay blank. NOT YOURS would suggest that the
    // player had picked numbers, and high_sum takes none.
    ASSERT_EQ(caps.size(), 3U);
    for (const auto* cap : caps) {
        EXPECT_EQ(cap->Text(), "") << "no number of the player's could be among them";
        EXPECT_FALSE(cap->HasClass("is-yours"));
    }
}

TEST_F(PoolDraw, AResultWithoutADrawnListSettlesRightAfterTheBeat)
{
    Open();
    Choose("pair");
    Pick({3, 9});
    Press("slip-action");
    client->AnswerBet(Drawn("pair", {3, 9}, {}, false));
    // With no balls to land there is no cadence to sit out, so one frame past the beat is enough
    // to settle.
    Run(RevealMs() + 16);
    EXPECT_EQ(screen->State(), PoolNumberBetState::Settled);
    EXPECT_FALSE(screen->ProbeTumbling());
    for (Platform::Ui::Element* cell : Cells()) {
        EXPECT_FALSE(cell->HasClass("is-tumbling"));
        EXPECT_FALSE(cell->HasClass("is-landed"));
    }
    // The count still uses the player's picks, 0 of 2, though there is no draw to compare them
    // with.
    EXPECT_EQ(Text("verdict-head"), "0 OF YOUR 2 DRAWN — NOT WHAT THIS MARKET PAYS");
    EXPECT_EQ(Text("verdict-sub"), "");
}

// Code and Message are what the client reports, and Text is what the slip must show. This is the
// file's own row, apart from the one the client tests share.
struct RefusalRow
{
    const char* Why;
    const char* Code;
    std::optional<std::string> Message;
    const char* Text;
};

class PoolRefusal : public PoolWorld, public ::testing::WithParamInterface<RefusalRow>
{
};

TEST_P(PoolRefusal, ShowsItsTextAndTheScreenIsReadyAgain)
{
    const RefusalRow& row = GetParam();
    Open();
    Play(Refused(row.Code, row.Message));
    EXPECT_EQ(Text("slip-error"), row.Text);
    EXPECT_TRUE(Has("slip", "is-error"));
    EXPECT_EQ(screen->State(), PoolNumberBetState::Idle);
    EXPECT_TRUE(Enabled("slip-action"));
}

// The server's message is shown for validation_error. For insufficient_funds the message "short"
// is passed over in favour of the screen's own text, and a malformed reply gets the general one.
INSTANTIATE_TEST_SUITE_P(
    Codes, PoolRefusal,
    ::testing::Values(RefusalRow{"insufficient funds", "insufficient_funds", "short",
                                 "Not enough balance for this bet."},
                      RefusalRow{"a validation error with the servers message", "validation_error",
                                 "Stake has too many places.", "Stake has too many places."},
                      RefusalRow{"a validation error without one", "validation_error", std::nullopt,
                                 "That bet is not one we can take."},
                      RefusalRow{"the markets limits", "stake_out_of_range", std::nullopt,
                                 "That stake is outside this market's limits."},
                      RefusalRow{"a malformed reply", "malformed_response", std::nullopt,
                                 "Something went wrong. Try again."}),
    TestNames::From(&RefusalRow::Why));

using PoolBalanceMends = PoolWorld;

// Opened with std::nullopt, so the balance question is never answered. Unknown must not be read as
// zero, which would fall below the stake of 100 and block the bet.
TEST_F(PoolBalanceMends, AnUnknownBalanceIsNeverRefusedHere)
{
    Open(std::nullopt);
    ASSERT_FALSE(screen->Balance().has_value());
    Press("slip-action");
    ASSERT_EQ(client->Bets.size(), 1U) << "the server decides: " << Text("slip-error");
    EXPECT_EQ(client->Bets[0].Stake, "100.0000");
    EXPECT_EQ(client->Bets[0].Market, "majority_odd");
    EXPECT_TRUE(client->Bets[0].Numbers.empty());
    EXPECT_EQ(Text("slip-error"), "");
}

// The counterpart with a known amount: 50 is less than 100, so nothing is sent and the slip shows
// the same text as a refusal by the server.
TEST_F(PoolBalanceMends, AKnownBalanceBelowTheStakeIsRefused)
{
    Open("50.0000");
    Press("slip-action");
    EXPECT_TRUE(client->Bets.empty());
    EXPECT_EQ(Text("slip-error"), "Not enough balance for this bet.");
    EXPECT_EQ(screen->State(), PoolNumberBetState::Idle);
}

TEST_F(PoolBalanceMends, AReplyWithoutABalanceKeepsTheShownOne)
{
    Open("740.0000");
    // The last argument is the empty balance that the client gives for a reply without one. The
    // shown 740 stays, and the lost stake of 100 is not taken off here to make 640.
    Play(Drawn("majority_odd", {}, {2, 4, 5}, false, "0.0000", "0.0000", ""));
    ASSERT_TRUE(screen->Balance().has_value());
    EXPECT_EQ(*screen->Balance(), Platform::Decimal(740));
    EXPECT_EQ(Text("balance-amount"), "740.00");
}

TEST_F(PoolDraw, NothingAppliesAfterTheLayerCloses)
{
    Open();
    Press("slip-action");
    // A copy, so the answer can still be delivered after the layer has closed.
    auto pending = client->PendingBet;
    layer->SetActive(false);
    EXPECT_TRUE(client->Disposed);
    EXPECT_FALSE(screen->ProbeTumbling());
    // Calls back into the closed screen with a win, the answer that would do the most if it got
    // through: landings, sounds and another history request.
    pending(Drawn("majority_odd", {}, {1, 3, 5}, true, "1.94", "194"));
    Run(RevealMs() + 500);
    EXPECT_EQ(screen->State(), PoolNumberBetState::Idle);
    EXPECT_EQ(Count(Kind::Sound, GameSound::CoinShimmer), 0U) << "a late answer lands nothing";
    // The one request is from opening; a settlement would have made it two.
    EXPECT_EQ(client->HistoryLimits.size(), 1U);
}

} // namespace
} // namespace Casino::Games::PoolNumber::Testing
