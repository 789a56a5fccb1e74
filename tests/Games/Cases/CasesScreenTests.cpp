// The cases screen's opening and its flow on the test world: what it builds, the gate that joins
// the reply with the beat (either order, and a failure), a tap while the last present waits, a
// result of an earlier opening, the stake rule through the slip, the tiers, and a balance that is
// unknown until read (never refusing locally) or kept when a reply carries none.
#include "CasesTestWorld.h"

#include "GameKit/Framework/FakeDemoView.h"
#include "Games/Cases/CaseArtElement.h"
#include "Games/Cases/CasesTexts.h"
#include "Games/Cases/CasesTiers.h"
#include "Games/Cases/DrawTapeElement.h"
#include "Games/Cases/VaultAlcoveElement.h"
#include "Platform/Core/Log.h"
#include "Platform/Ui/Events/Events.h"

#include <gtest/gtest.h>

#include <string>

namespace Casino::Games::Cases::Testing {
namespace {

using Platform::Decimal;
using Platform::Ui::Element;

Decimal D(const char* text)
{
    return Decimal::Parse(text);
}

// Adds two readers to the shared world: one formats money through the context's own formatter, so
// expected texts follow its settings, and one counts lit meter cells.
class CasesScreenWorld : public CasesWorld
{
protected:
    [[nodiscard]] std::string Amount(const char* value) const { return context.Amounts().Amount(D(value)); }
    // Finds the cells by class beneath the named meter and counts those marked is-lit, so the
    // result is a number of cells and says nothing of which ones they are.
    [[nodiscard]] int32_t LitCells(std::string_view meter) const
    {
        int32_t lit = 0;
        for (Element* cell : Find(meter)->Query<Element>({}, "cs-screen__meter-cell"))
            lit += cell->HasClass("is-lit") ? 1 : 0;
        return lit;
    }
};

TEST_F(CasesScreenWorld, OpeningBuildsTheStageAndAsksForWinsHistoryAndSeeds)
{
    // The capture has to start before Open, or an error logged while the screen is being built
    // would be missed.
    Platform::LogCapture log;
    Open();
    // A failed ASSERT inside a helper returns from that helper alone. Without this check the test
    // would carry on with a screen that may not have been built, so it follows Open and Play
    // throughout.
    ASSERT_FALSE(HasFatalFailure());
    Run(64);
    for (const auto& line : log.Lines())
        EXPECT_NE(line.Level, Platform::LogLevel::Error)
            << line.Text << " (the style sheet gives every weight)";
    EXPECT_EQ(Text("status"), std::string(CasesTexts::kTapToOpen));
    EXPECT_EQ(Text("draw-note"), "THE PRIZE IS DRAWN FROM 10,000");
    EXPECT_EQ(Text("slip-amount"), "100.00");
    EXPECT_EQ(Text("slip-action-label"), "OPEN CASE");
    EXPECT_EQ(Text("slip-action-value"), Amount("100"));
    EXPECT_EQ(Text("balance-amount"), "1000.00");
    EXPECT_EQ(Text("case-plate"), "BRONZE");
    EXPECT_EQ(Text("rail-label"), "YOUR LAST \u00b7 BRONZE");
    EXPECT_EQ(Text("tier-note"), std::string(CasesTiers::TierNote("bronze")));
    EXPECT_TRUE(Has("tier-bronze", "is-selected"));
    EXPECT_FALSE(Has("tier-gold", "is-selected"));
    EXPECT_TRUE(Has("case-frame", "is-bronze"));
    EXPECT_FALSE(Root()->HasClass("reduce-motion")) << "switched off at every start";
    // The alcove first in the frame, the main case second; the tape second in its row.
    Element* frame = Find("case-frame");
    // The count is asserted first because the next lines read the children at 0 and 1.
    ASSERT_GE(frame->ChildCount(), 2U);
    EXPECT_TRUE(frame->ChildAt(0)->HasClass(VaultAlcoveElement::ArtClass));
    EXPECT_EQ(frame->ChildAt(1), screen->MainCase());
    EXPECT_TRUE(frame->ChildAt(1)->HasClass("cs-screen__case-art"));
    ASSERT_NE(screen->Tape(), nullptr);
    EXPECT_EQ(Find("tape-row")->ChildAt(1), screen->Tape());
    EXPECT_FALSE(screen->Tape()->Shown());
    // A calm shelf case of each skin, and 3 / 5 / 9 of the 9 meter cells lit.
    const struct
    {
        const char* Key;
        CaseSkin Skin;
        int32_t Lit;
    } tiers[] = {
        {"bronze", CaseSkin::Bronze, 3}, {"silver", CaseSkin::Silver, 5}, {"gold", CaseSkin::Gold, 9}};
    for (const auto& tier : tiers) {
        // The query finds elements by type under the tier's shelf. Exactly one must come back
        // before index 0 is read, which also catches a case that was added twice.
        const auto shelf = Find(std::string("case-") + tier.Key)->Query<CaseArtElement>();
        ASSERT_EQ(shelf.size(), 1U) << tier.Key;
        EXPECT_TRUE(shelf[0]->Calm);
        EXPECT_EQ(shelf[0]->Skin(), tier.Skin);
        EXPECT_EQ(Find(std::string("meter-") + tier.Key)->ChildCount(), 9U);
        EXPECT_EQ(LitCells(std::string("meter-") + tier.Key), tier.Lit) << tier.Key;
    }
    EXPECT_EQ(Root()->Query<Element>({}, "cs-screen__fit-floor").size(), 1U);
    // The three requests are still unanswered at this point, so everything checked above was shown
    // without waiting for wins, history or seeds.
    EXPECT_TRUE(client->PendingWins);
    EXPECT_TRUE(client->PendingHistory);
    EXPECT_TRUE(client->PendingSeeds);
}

// The reveal never comes before the beat nor before the reply, whichever is last.
TEST_F(CasesScreenWorld, TheOpeningSettlesOnlyOnceBothTheBeatAndTheReplyAreIn)
{
    Open();
    ASSERT_FALSE(HasFatalFailure());
    struct Row
    {
        int64_t ReplyAfterMs;
        const char* Why;
    };
    // The first row answers at once, before the beat has run. The second answers 200 ms after the
    // beat has passed. Both use the same screen, so the second opening also starts from a settled
    // one.
    const Row rows[] = {{0, "the reply first waits for the beat"},
                        {RevealMs() + 200, "the beat first waits for the reply"}};
    for (const Row& row : rows) {
        Press("slip-action");
        // AnswerBet needs a waiting request, so the test stops here if the press sent nothing.
        ASSERT_TRUE(client->PendingBet) << row.Why;
        // The stake is sent with four decimals, while the slip shows the same value as 100.00.
        EXPECT_EQ(client->Bets.back().Stake, "100.0000");
        EXPECT_EQ(client->Bets.back().Tier, "bronze");
        EXPECT_TRUE(Root()->HasClass("is-tape"));
        EXPECT_TRUE(Has("slip", "is-loading"));
        EXPECT_EQ(screen->MainCase()->Phase(), CasePhase::Rattling);
        EXPECT_TRUE(feedback->Looping()) << "the rising sound climbs under the rattle";
        Run(row.ReplyAfterMs);
        client->AnswerBet(Opened("bronze", 4200, 1, "1.5000", "150.0000"));
        // Just the early reply has a wait to check. At 32 ms before the beat ends the screen must
        // still be opening; the further 48 ms brings it to 16 ms past the beat, where it must have
        // settled.
        if (row.ReplyAfterMs == 0) {
            Run(RevealMs() - 32);
            EXPECT_EQ(screen->State(), CasesBetState::Opening) << row.Why;
            EXPECT_EQ(Text("status"), std::string(CasesTexts::kOpening));
            Run(48);
        }
        EXPECT_EQ(screen->State(), CasesBetState::Settled) << row.Why;
        EXPECT_FALSE(feedback->Looping()) << row.Why;
        EXPECT_FALSE(Has("slip", "is-loading"));
        // The row in the reply counts from zero and the text counts from one, so row 1 reads "ROW
        // 2". The draw of 4200 gets a thousands separator.
        EXPECT_EQ(Text("draw-note"), "4,200 / 10,000 \u00b7 ROW 2");
        // Lets the present that follows FastMs after settling run out before the next press.
        Run(FastMs() + 32);
    }
}

TEST_F(CasesScreenWorld, AFailureAfterTheBeatClosesTheCaseAndShowsItsText)
{
    Open();
    ASSERT_FALSE(HasFatalFailure());
    struct Row
    {
        CasesResult Reply;
        const char* Text;
    };
    // The rows cover a code with house text, a code whose own message is shown, and a code that
    // falls back to the general text.
    const Row rows[] = {
        {Refused("insufficient_funds"), "Not enough balance for this bet."},
        {Refused("stake_out_of_range", "Stake must be at least 10."), "Stake must be at least 10."},
        {Refused("malformed_response"), "Something went wrong. Try again."},
    };
    for (const Row& row : rows) {
        Press("slip-action");
        ASSERT_TRUE(client->PendingBet);
        // The beat is already over when the failure comes, so the case must close as soon as the
        // reply is handled. That is why no time is run between AnswerBet and the checks.
        Run(RevealMs() + 64);
        ASSERT_EQ(screen->State(), CasesBetState::Opening);
        client->AnswerBet(row.Reply);
        EXPECT_EQ(screen->State(), CasesBetState::Idle) << row.Text;
        EXPECT_EQ(screen->MainCase()->Phase(), CasePhase::Closed);
        EXPECT_FALSE(feedback->Looping()) << "the rising sound stops";
        EXPECT_EQ(Text("slip-error"), row.Text);
        EXPECT_TRUE(Has("slip", "is-error"));
        EXPECT_FALSE(Has("slip", "is-loading"));
        EXPECT_TRUE(Enabled("slip-action"));
        EXPECT_EQ(Text("status"), std::string(CasesTexts::kTapToOpen));
        EXPECT_EQ(Text("balance-amount"), "1000.00") << "a refusal moves no balance";
    }
    // The next valid opening clears the error.
    Press("slip-action");
    EXPECT_FALSE(Has("slip", "is-error"));
    EXPECT_EQ(Text("slip-error"), "");
}

TEST_F(CasesScreenWorld, ATapWhileTheLastWinWaitsForItsPresentSkipsThatPresent)
{
    Open();
    ASSERT_FALSE(HasFatalFailure());
    Press("slip-action");
    client->AnswerBet(Opened("bronze", 9990, 5, "25.0000", "2500.0000"));
    // Stops 16 ms after the reveal, in the gap where the win has settled but its present is not
    // yet shown. A longer run could let the present appear and leave nothing to skip.
    Run(RevealMs() + 16);
    ASSERT_EQ(screen->State(), CasesBetState::Settled);
    ASSERT_FALSE(Has("prize", "is-shown")) << "the present waits FastMs";
    Press("slip-action");
    ASSERT_EQ(client->Bets.size(), 2U) << "a settled screen takes the next tap at once";
    EXPECT_EQ(screen->State(), CasesBetState::Opening);
    // Runs past the moment when the first win's present was due. The second bet has not been
    // answered, so a prize or shimmer seen here could only come from the first.
    Run(FastMs() + 48);
    EXPECT_FALSE(Has("prize", "is-shown"));
    EXPECT_FALSE(Has("prize-mult-box", "is-celebrating"));
    EXPECT_EQ(Count(Kind::Sound, Client::Feel::GameSound::CoinShimmer), 0U)
        << "no celebration of the old win";
}

TEST_F(CasesScreenWorld, AResultOfAnEarlierOpeningIsLoggedAndChangesNothing)
{
    Open();
    ASSERT_FALSE(HasFatalFailure());
    // A complete first opening is needed so that the next press becomes flight 2 and flight 1 is
    // truly an earlier one.
    Play(Opened("bronze", 10, 0, "0.0000", "0.0000"));
    ASSERT_FALSE(HasFatalFailure());
    Press("slip-action");
    ASSERT_EQ(screen->Flight(), 2);
    Platform::LogCapture log;
    // The result is handed straight to the screen with the old flight number. Its values differ
    // from what is shown, with draw 7000 and a multiplier of 3, so any that leaked through would
    // change the checks below.
    screen->ApplyResult(Opened("bronze", 7000, 3, "3.0000", "300.0000"), 1);
    EXPECT_TRUE(log.Contains("[cases] dropped a settlement from flight 1 while flight 2 is on screen."));
    EXPECT_EQ(screen->State(), CasesBetState::Opening);
    EXPECT_EQ(Text("draw-note"), "THE PRIZE IS DRAWN FROM 10,000");
    EXPECT_EQ(Text("balance-amount"), "900.00") << "from the first opening, not the stale one";
    // The current opening still settles.
    client->AnswerBet(Opened("bronze", 7000, 3, "3.0000", "300.0000", "1200.0000"));
    Run(RevealMs() + 32);
    EXPECT_EQ(screen->State(), CasesBetState::Settled);
    EXPECT_EQ(Text("balance-amount"), "1200.00");
}

TEST_F(CasesScreenWorld, OnlyAKnownBalanceShortOfTheStakeRefusesLocally)
{
    struct Row
    {
        std::optional<std::string> Balance;
        const char* Stake;
        bool Sent;
        const char* Why;
    };
    // The limit is strict: 100 against 100 is sent, 100 against 50 is refused on the spot, and
    // nullopt is sent because there is nothing to compare with.
    const Row rows[] = {
        {std::nullopt, "100", true, "an unknown balance is the server's to judge"},
        {"100.0000", "100", true, "a stake equal to the balance is accepted"},
        {"50.0000", "100", false, "a known balance short of the stake"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.Why);
        // The first row has no layer yet. Later rows switch off the previous screen before its
        // client is replaced, and the new client starts with an empty list of bets, so each count
        // belongs to its own row.
        if (layer) layer->SetActive(false);
        client = std::make_shared<ScriptedClient>();
        Open(row.Balance);
        ASSERT_FALSE(HasFatalFailure());
        Press("slip-action");
        EXPECT_EQ(client->Bets.size(), row.Sent ? 1U : 0U);
        EXPECT_EQ(Text("slip-error"), row.Sent ? "" : "Not enough balance for this bet.");
        EXPECT_EQ(screen->State(), row.Sent ? CasesBetState::Opening : CasesBetState::Idle);
    }
}

TEST_F(CasesScreenWorld, AReplyWithoutABalanceKeepsTheShownOneUntilTheWalletIsReadAgain)
{
    Open();
    ASSERT_FALSE(HasFatalFailure());
    // The last argument is the balance in the reply. Empty means the reply carried none, which
    // must leave the shown 1000.00 alone.
    Play(Opened("bronze", 500, 0, "0.0000", "0.0000", ""));
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_EQ(Text("balance-amount"), "1000.00") << "never read as zero";
    ASSERT_TRUE(screen->Balance().has_value());
    EXPECT_EQ(*screen->Balance(), D("1000"));
    // The wallet is asked what the opening left; its answer is shown.
    ASSERT_TRUE(client->PendingBalance) << "the wallet was not read again";
    // The callback is taken out and the slot cleared before the call, so the answer is given once
    // and a request made during the call would not be wiped afterwards.
    std::exchange(client->PendingBalance, nullptr)("900.0000");
    Frame();
    EXPECT_EQ(Text("balance-amount"), "900.00");
    Play(Opened("bronze", 500, 0, "0.0000", "0.0000", "800.0000"));
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_EQ(Text("balance-amount"), "800.00") << "a reply with one sets it";
}

TEST_F(CasesScreenWorld, TheStakeButtonsFollowTheCasesRule)
{
    struct Row
    {
        std::optional<std::string> Balance;
        const char* From;
        const char* Button;
        const char* To;
        const char* Why;
    };
    // Each result passes through the stake rule after the button's own sum. Half of 24.69 is
    // 12.345, cut to 12.34; double 600 is 1200, capped to 1000; double 100 with a balance of 5
    // stays 200; and 10 less a step returns to the floor of 10.
    const Row rows[] = {
        {"5.0000", "10", "slip-minus", "10.00", "never below 10"},
        {"5.0000", "100", "slip-double", "200.00", "a balance under 10 caps nothing"},
        {"1000.0000", "24.69", "slip-half", "12.34", "halving truncates"},
        {"250.5000", "100", "slip-max", "250.50", "max is the balance"},
        {"1000.0000", "600", "slip-double", "1000.00", "a known balance caps"},
        {"1000.0000", "100", "slip-plus100", "200.00", "+100"},
        {"1000.0000", "100", "slip-plus", "110.00", "plus the step"},
        {std::nullopt, "300", "slip-max", "300.00", "max with no balance leaves the stake"},
        {std::nullopt, "300", "slip-double", "600.00", "an unknown balance caps nothing"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.Why);
        if (layer) layer->SetActive(false);
        client = std::make_shared<ScriptedClient>();
        Open(row.Balance);
        ASSERT_FALSE(HasFatalFailure());
        screen->SetStake(D(row.From));
        Press(row.Button);
        // The text and the held stake are checked apart, since a right label could hide a wrong
        // value that would then be sent.
        EXPECT_EQ(Text("slip-amount"), row.To);
        EXPECT_EQ(screen->Stake(), D(row.To));
    }
}

TEST_F(CasesScreenWorld, AStakeChangeBumpsAndTicksAndIsIgnoredWhileOpening)
{
    Open();
    ASSERT_FALSE(HasFatalFailure());
    // The count is taken before the press and compared as a difference, so ticks played earlier do
    // not matter.
    const std::size_t ticks = Count(Kind::Sound, Client::Feel::GameSound::BetTick);
    Press("slip-plus");
    EXPECT_TRUE(Has("slip-amount", "is-bumped"));
    EXPECT_EQ(Count(Kind::Sound, Client::Feel::GameSound::BetTick), ticks + 1);
    EXPECT_NEAR(feedback->Cues.back().Volume, CasesScreen::StakeTickLevel, 1e-6f);
    Run(FastMs() + 32);
    EXPECT_FALSE(Has("slip-amount", "is-bumped"));
    Press("slip-action");
    // Tries both ways in, the direct call and the button. Neither may move the stake from 110,
    // which is 100 plus one step, because the bet has already gone out with that amount.
    screen->SetStake(D("500"));
    Press("slip-plus");
    EXPECT_EQ(screen->Stake(), D("110"));
    EXPECT_FALSE(Enabled("slip-minus"));
    EXPECT_EQ(client->Bets.back().Stake, "110.0000");
}

TEST_F(CasesScreenWorld, ATierIsSelectedSentAndRefusedWhileOpening)
{
    Open();
    ASSERT_FALSE(HasFatalFailure());
    Press("tier-gold");
    EXPECT_EQ(screen->Tier(), "gold");
    EXPECT_TRUE(Has("tier-gold", "is-selected"));
    EXPECT_FALSE(Has("tier-bronze", "is-selected"));
    EXPECT_TRUE(Has("case-frame", "is-gold"));
    EXPECT_FALSE(Has("case-frame", "is-bronze"));
    EXPECT_EQ(Text("case-plate"), "GOLD");
    EXPECT_EQ(screen->MainCase()->Skin(), CaseSkin::Gold);
    EXPECT_EQ(Text("rail-label"), "YOUR LAST \u00b7 GOLD");
    Press("slip-action");
    ASSERT_EQ(client->Bets.size(), 1U);
    EXPECT_EQ(client->Bets[0].Tier, "gold");
    EXPECT_FALSE(Enabled("tier-silver"));
    // The tier buttons are disabled by now, so the direct call is what shows that SetTier itself
    // refuses during an opening.
    screen->SetTier("silver");
    EXPECT_EQ(screen->Tier(), "gold") << "no tier change while opening";
    // A settled screen stays settled when the tier changes, and the case resets.
    client->AnswerBet(Opened("gold", 12, 0, "0.0000", "0.0000"));
    // Runs through the beat and then FastMs, so the losing result has had time to be presented
    // before the tier change has to clear it.
    Run(RevealMs() + FastMs() + 48);
    ASSERT_EQ(screen->State(), CasesBetState::Settled);
    Press("tier-silver");
    // Changing tier resets what is drawn, with the case closed, the empty mark hidden and the
    // texts back to their start, but it does not move the bet state back to Idle.
    EXPECT_EQ(screen->State(), CasesBetState::Settled);
    EXPECT_EQ(screen->MainCase()->Phase(), CasePhase::Closed);
    EXPECT_EQ(Text("draw-note"), "THE PRIZE IS DRAWN FROM 10,000");
    EXPECT_FALSE(Has("prize-empty", "is-shown"));
    EXPECT_EQ(Text("status"), std::string(CasesTexts::kTapToOpen));
}

TEST_F(CasesScreenWorld, TappingTheCaseFrameOpensACase)
{
    Open();
    ASSERT_FALSE(HasFatalFailure());
    Platform::Ui::ClickEvent click;
    // The click goes to the frame itself, not to the action button, so this covers the frame's own
    // handler.
    Find("case-frame")->SendEvent(click);
    EXPECT_EQ(client->Bets.size(), 1U);
}

TEST_F(CasesScreenWorld, InDemoTooFewCreditsRefuseWithTheDemoText)
{
    auto demo = std::make_shared<Client::Framework::Testing::FakeDemoView>();
    demo->Credits = Decimal(50);
    // The demo view has to be in the context before Open, as the action label checked next is
    // already the demo's. The balance is left unknown, so the refusal can only come from the
    // credits: 50 against a stake of 100.
    context.Demo = demo;
    Open(std::nullopt);
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_EQ(Text("slip-action-label"), demo->ActionLabel(CasesTexts::kActionLabel));
    Press("slip-action");
    EXPECT_TRUE(client->Bets.empty());
    EXPECT_EQ(Text("slip-error"), std::string(CasesTexts::kNoDemoCredits));
    // Running out is reported to the demo view each time: once for the local refusal here, and
    // again below when the server refuses although the pushed 5000 credits cover the stake.
    EXPECT_EQ(demo->OutOfCredits, 1);
    demo->Push(Decimal(5000));
    Press("slip-action");
    ASSERT_EQ(client->Bets.size(), 1U);
    client->AnswerBet(Refused("demo_credits_exhausted"));
    Run(RevealMs() + 32);
    EXPECT_EQ(demo->OutOfCredits, 2);
    EXPECT_EQ(screen->State(), CasesBetState::Idle);
}

// Through the screen: the server's own message for a refused stake, selection or demo play, the
// house's text for the rest, the fallback for anything else.
TEST_F(CasesScreenWorld, EveryRefusalReadsItsTextOnTheSlip)
{
    Open();
    ASSERT_FALSE(HasFatalFailure());
    struct Row
    {
        const char* Code;
        std::optional<std::string> Message;
        const char* Text;
    };
    // A message from the server is shown for some codes alone: "No such tier." is passed on, while
    // the texts sent with unauthorized and internal_error are not. A code without a message gets
    // its house text, and demo_topup_refused, which has none here, gets the general one.
    const Row rows[] = {
        {"stake_out_of_range", std::nullopt, "That stake is outside this case's limits."},
        {"invalid_selection", "No such tier.", "No such tier."},
        {"validation_error", std::nullopt, "That bet is not one we can take."},
        {"demo_session_expired", "Practice ended.", "Practice ended."},
        {"demo_topup_refused", std::nullopt, "Something went wrong. Try again."},
        {"unauthorized", "ignored", "Sign in to keep playing."},
        {"network_unreachable", std::nullopt, "Cannot reach the server. Check your connection."},
        {"account_inactive", std::nullopt, "This account is not active."},
        {"rate_limited", std::nullopt, "Too many attempts. Wait a moment."},
        {"timeout", std::nullopt, "The server took too long to answer."},
        {"game_unavailable", std::nullopt, "This game is not available right now."},
        {"internal_error", "boom", "Something went wrong. Try again."},
        {"no_such_code", std::nullopt, "Something went wrong. Try again."},
    };
    for (const Row& row : rows) {
        Press("slip-action");
        ASSERT_TRUE(client->PendingBet) << row.Code;
        client->AnswerBet(Refused(row.Code, row.Message));
        // The refusal arrives before the beat is over, so the beat has to run out before the slip
        // shows the text and the screen is idle for the next row.
        Run(RevealMs() + 32);
        EXPECT_EQ(Text("slip-error"), row.Text) << row.Code;
        EXPECT_EQ(screen->State(), CasesBetState::Idle) << row.Code;
    }
}

// The switch is tried in both directions, because the root class and the calm flag on the main
// case are separate and both must come back off.
TEST_F(CasesScreenWorld, ReducedMotionMarksTheRootAndCalmsTheMainCase)
{
    Open();
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_FALSE(screen->MainCase()->Calm);
    screen->SetReducedMotion(true);
    EXPECT_TRUE(Root()->HasClass("reduce-motion"));
    EXPECT_TRUE(screen->MainCase()->Calm);
    screen->SetReducedMotion(false);
    EXPECT_FALSE(Root()->HasClass("reduce-motion"));
    EXPECT_FALSE(screen->MainCase()->Calm);
}

TEST_F(CasesScreenWorld, EnabledAgainTheScreenBuildsNoSecondCaseOrShelf)
{
    Open();
    ASSERT_FALSE(HasFatalFailure());
    layer->SetActive(false);
    // Disabling the layer disposes its client, so a new one is given while the layer is off and is
    // in place when the screen starts again.
    client = std::make_shared<ScriptedClient>();
    screen->UseClient(client);
    layer->SetActive(true);
    for (int i = 0; i < 4; ++i)
        Frame();
    // The counts must equal those after a first opening. If enabling added its elements again,
    // there would be two cases here and 18 meter cells.
    EXPECT_EQ(Find("case-frame")->Query<CaseArtElement>({}, "cs-screen__case-art").size(), 1U);
    EXPECT_EQ(Find("case-bronze")->Query<CaseArtElement>().size(), 1U);
    EXPECT_EQ(Find("meter-gold")->ChildCount(), 9U);
    EXPECT_TRUE(screen->Started());
    EXPECT_TRUE(client->PendingHistory) << "the new client is asked again";
}

// The rising sound climbs from 0.82 / 0.24 to 1.35 / 0.55 over the reveal beat, then holds.
TEST_F(CasesScreenWorld, TheRisingSoundClimbsOverTheBeatAndHoldsAtItsCeiling)
{
    Open();
    ASSERT_FALSE(HasFatalFailure());
    Press("slip-action");
    ASSERT_TRUE(feedback->Looping());
    EXPECT_EQ(feedback->Loop().Sound, Client::Feel::GameSound::Rising);
    EXPECT_NEAR(feedback->Loop().Pitch, 0.82f, 1e-4f);
    EXPECT_NEAR(feedback->Loop().Volume, 0.24f, 1e-4f);
    Run(RevealMs() / 2);
    const float p = feedback->Loop().Pitch;
    // Turns the pitch back into progress from 0 to 1, where 0.53 is 1.35 - 0.82. The volume must
    // sit at the same progress over its own span of 0.31, which is 0.55 - 0.24: at one half, pitch
    // 1.085 goes with volume 0.395. The wide bounds leave room for frame steps.
    const float level = (p - 0.82f) / 0.53f;
    EXPECT_GT(level, 0.3f) << "about halfway after half the beat";
    EXPECT_LT(level, 0.7f);
    EXPECT_NEAR(feedback->Loop().Volume, 0.24f + 0.31f * level, 1e-3f) << "volume climbs with the pitch";
    // One and a half beats have now passed with no reply, so the sound must stay at its ceiling
    // and neither climb further nor stop.
    Run(RevealMs());
    ASSERT_TRUE(feedback->Looping()) << "no reply yet: the case still rattles";
    EXPECT_NEAR(feedback->Loop().Pitch, 1.35f, 1e-4f);
    EXPECT_NEAR(feedback->Loop().Volume, 0.55f, 1e-4f);
}

TEST_F(CasesScreenWorld, DisablingDisposesTheClientAndStopsTheRisingSound)
{
    Open();
    ASSERT_FALSE(HasFatalFailure());
    // The opening is left unanswered on purpose, so the sound is still looping when the layer goes
    // off and no settlement can have stopped it.
    Press("slip-action");
    ASSERT_TRUE(feedback->Looping());
    layer->SetActive(false);
    EXPECT_TRUE(client->Disposed);
    EXPECT_FALSE(feedback->Looping());
}

} // namespace
} // namespace Casino::Games::Cases::Testing
