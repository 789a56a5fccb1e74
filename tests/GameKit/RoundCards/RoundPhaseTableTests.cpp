/*
 * Runs a phase table together with its real flow and banner over a bare panel and checks which
 * phase, round and limits it ends on, and in which order it calls its hooks. The hooks write to
 * one log, and several add what they can see at that moment (the phase word, the error text, the
 * countdown), so a log line proves both that a step ran and what had already happened before it.
 * Most cases first put the table in a known state, empty the log, then send one opening, lock,
 * resync, reset or tick. The rows spell out how the admission rules treat earlier, later and zero
 * round ids.
 */
#include "GameKit/RoundCards/RoundPhaseTable.h"

#include "GameArt/ArtTestKit.h"
#include "GameKit/RoundCards/ResultBanner.h"
#include "GameKit/RoundCards/RoundTableFlow.h"
#include "Models/RoundEvents.h"
#include "Models/RoundViews.h"
#include "Platform/Async/AsyncTestSupport.h"
#include "Platform/Ui/Controls/Label.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace Casino::Games::RoundCards {
namespace {

using Models::Money;
using Models::RoundPhase;

// A phase table over a bare panel: the phase label and bar, two boards, a banner, the balance,
// error and countdown of its flow, and a log of the table's own beats with the phase each saw.
struct PhaseWorld
{
    // The hooks capture this and the flow and the phase table are given raw pointers to the
    // elements, so a world has to stay where it was built. Wiring happens in the body, when all
    // the members, the log included, already exist.
    PhaseWorld() : World("")
    {
        Label = World.Add(std::make_shared<Platform::Ui::Label>());
        Bar = World.Add(std::make_shared<Platform::Ui::Element>());
        Clock = World.Add(std::make_shared<Platform::Ui::Label>());
        Balance = World.Add(std::make_shared<Platform::Ui::Label>());
        Error = World.Add(std::make_shared<Platform::Ui::Label>());
        for (auto* board : {&Board, &SideBoard})
            *board = World.Add(std::make_shared<Platform::Ui::Element>());
        auto result = World.Add(std::make_shared<Platform::Ui::Element>());
        // The banner finds its root by this name, so the name is set before the banner is
        // constructed.
        result->SetName("result");
        Banner = std::make_unique<ResultBanner>(&World.panel.Root(), "xx");
        // The flow runs on the loop's clock, the same one InMs reads, so advancing the loop is
        // what shortens a countdown.
        Flow.Attach(&World.panel.Root(), &Loop.Clock());
        Flow.BindBalance(Balance.get());
        Flow.BindCountdown(Bar.get(), Clock.get());
        Flow.BindError(Error.get());
        // The bar is shared: the flow has it for the countdown, and the phase table puts the
        // locked class on it.
        Phases.Bind(Label.get(), Bar.get(), {Board.get(), SideBoard.get()}, Banner.get());
        RoundPhaseHooks hooks;
        hooks.EnableBets = [this](bool on) { Beats.push_back(on ? "bets on" : "bets off"); };
        // The word is looked up when the hook runs, not when it is set, so "opened in BETS OPEN"
        // shows that the phase had changed before the table was told.
        hooks.Opened = [this] { Beats.push_back("opened in " + std::string(Phases.WordOf(Phases.Phase()))); };
        hooks.Locked = [this] { Beats.push_back("locked in " + std::string(Phases.WordOf(Phases.Phase()))); };
        // Logs the error line as it stands during the clear; 'refused' here means the line had not
        // been emptied yet.
        hooks.ClearRound = [this] { Beats.push_back("cleared with error '" + Error->Text() + "'"); };
        // Logs the countdown's text, so a tick that came before the countdown moved would show the
        // old seconds.
        hooks.Ticked = [this] { Beats.push_back("ticked at " + Clock->Text()); };
        hooks.LimitsAdopted = [this](bool changed) {
            Beats.push_back(changed ? "limits moved" : "limits kept");
        };
        hooks.Resynced = [this](const Models::SubscribeAck& ack) {
            Beats.push_back("resynced with " + std::to_string(ack.BetCount) + " bets");
        };
        hooks.ShowOutcome = [this](const Models::RoundView& view) {
            Beats.push_back("outcome of " + std::to_string(view.RoundId));
        };
        Phases.SetHooks(std::move(hooks));
    }

    // A deadline counted from the loop's present time. The loop moves only when advanced, so
    // InMs(3000) still reads "3s" however many calls come between.
    [[nodiscard]] Models::Deadline InMs(int64_t ms) { return {ms, {}, Loop.Clock().RealtimeSeconds()}; }
    [[nodiscard]] bool LabelHas(std::string_view tone) const { return Label->HasClass(tone); }
    // Round 5 shown under the admission given, opened with limits 10 to 500, "refused" on the
    // error line, and the beats so far forgotten.
    void ShowRoundFive(OpenAdmission admission)
    {
        // The rule is set before the opening, which is itself judged by it. The error is shown
        // after the opening because an opening resets the round and empties that line, and the log
        // is cleared last so that none of this setup appears in a row's expected beats.
        Phases.SetOpenAdmission(admission);
        Models::RoundOpenEvent first;
        first.RoundId = 5;
        first.MinStake = Money::Parse("10");
        first.MaxStake = Money::Parse("500");
        Phases.OnRoundOpened(first);
        Flow.ShowError("refused");
        Beats.clear();
    }

    // Declared ahead of the flow, which holds a pointer to its clock; members are destroyed in
    // reverse order, so the clock outlives the flow.
    Platform::Testing::TestLoop Loop;
    Games::Testing::PaintWorld World;
    std::shared_ptr<Platform::Ui::Label> Label, Clock, Balance, Error;
    std::shared_ptr<Platform::Ui::Element> Bar, Board, SideBoard;
    std::unique_ptr<ResultBanner> Banner;
    RoundTableFlow Flow;
    // Takes the flow above by reference, so it has to be declared after it. The look gives the
    // class prefix and four words for five phases: Settled and Unknown share "NEXT ROUND".
    RoundPhaseTable Phases{Flow, PhaseLook{"xx", "BETS OPEN", "DEALING", "RESULT", "NEXT ROUND"}};
    std::vector<std::string> Beats;
};

struct PhaseRow
{
    RoundPhase Phase;
    const char* Word;
    // The one tone class expected on the label; the other two must be absent.
    const char* Tone;
    bool BarLocked;
};

class RoundPhaseTableLook : public ::testing::TestWithParam<PhaseRow>
{
};

// Each row is entered from three phases, and for Open, Locked and Settled one of those passes sets
// the same phase twice, so repeating a phase must not drop its tone or its bar state.
TEST_P(RoundPhaseTableLook, ShowsOneWordOneToneAndLocksTheBarOutsideBetting)
{
    const PhaseRow& row = GetParam();
    PhaseWorld world;
    // From every other phase first, so a tone left over from the one before would show.
    for (RoundPhase before : {RoundPhase::Open, RoundPhase::Locked, RoundPhase::Settled}) {
        // An empty deadline goes in first, so the "3s" checked below has to come from the second
        // call.
        world.Phases.SetPhase(before, {});
        world.Phases.SetPhase(row.Phase, world.InMs(3000));
        EXPECT_EQ(world.Phases.Phase(), row.Phase);
        EXPECT_EQ(world.Label->Text(), row.Word);
        // All three tones are compared with the row's one, which catches a missing tone as well as
        // an extra one. The std::string makes this a comparison of text and not of pointers.
        for (const char* tone :
             {"xx__phase-label--open", "xx__phase-label--locked", "xx__phase-label--settled"})
            EXPECT_EQ(world.LabelHas(tone), std::string(tone) == row.Tone) << row.Word << " " << tone;
        EXPECT_EQ(world.Bar->HasClass("xx__phase-bar--locked"), row.BarLocked) << row.Word;
        EXPECT_EQ(world.Clock->Text(), "3s") << "the countdown moves with the phase";
    }
}

INSTANTIATE_TEST_SUITE_P(
    Phases, RoundPhaseTableLook,
    ::testing::Values(PhaseRow{RoundPhase::Open, "BETS OPEN", "xx__phase-label--open", false},
                      PhaseRow{RoundPhase::Locked, "DEALING", "xx__phase-label--locked", true},
                      // The cards in play share the locked tone.
                      PhaseRow{RoundPhase::Drawn, "RESULT", "xx__phase-label--locked", true},
                      PhaseRow{RoundPhase::Settled, "NEXT ROUND", "xx__phase-label--settled", true},
                      // A table without a round (no transport) waits like one between rounds.
                      PhaseRow{RoundPhase::Unknown, "NEXT ROUND", "xx__phase-label--settled", true}));

struct TransitionRow
{
    const char* Why;
    // Picks the entry under test: true enters Open from Locked, false enters Locked from Open.
    bool Open;
    bool BoardsLocked;
    std::vector<std::string> Beats;
};

class RoundPhaseTableTransition : public ::testing::TestWithParam<TransitionRow>
{
};

// The board classes are read after the call has returned, so the log alone carries the order: the
// countdown moves, the bets are switched, and the table's own hook comes last, with the new phase
// already set.
TEST_P(RoundPhaseTableTransition, MovesTheBoardsThenTheCellsThenTheTablesBeat)
{
    const TransitionRow& row = GetParam();
    PhaseWorld world;
    // From the opposite state, so each step has something to undo.
    if (row.Open)
        world.Phases.EnterLocked({});
    else
        world.Phases.EnterOpen({});
    // The entry into the opposite state logs its own beats, which must not count towards the row.
    world.Beats.clear();
    if (row.Open)
        world.Phases.EnterOpen(world.InMs(1000));
    else
        world.Phases.EnterLocked(world.InMs(1000));
    EXPECT_EQ(world.Phases.Phase(), row.Open ? RoundPhase::Open : RoundPhase::Locked) << row.Why;
    EXPECT_EQ(world.Board->HasClass("is-locked"), row.BoardsLocked) << row.Why;
    EXPECT_EQ(world.SideBoard->HasClass("is-locked"), row.BoardsLocked) << row.Why;
    EXPECT_EQ(world.Beats, row.Beats) << row.Why;
}

INSTANTIATE_TEST_SUITE_P(
    Entries, RoundPhaseTableTransition,
    ::testing::Values(
        TransitionRow{"bets open", true, false, {"ticked at 1s", "bets on", "opened in BETS OPEN"}},
        TransitionRow{"bets close", false, true, {"ticked at 1s", "bets off", "locked in DEALING"}}));

// An event of the feed reaching a table that shows round 5 (opened with limits 10 to 500).
struct RoundEventRow
{
    const char* Why;
    // The rule decides what becomes of an opening while round 5 is shown. Round 4 is dropped by
    // Opening and by Round but taken by Always. Round 0 opens the table under all three, yet only
    // Opening and Always store the 0; Round keeps 5 as the round shown.
    OpenAdmission Admission;
    bool Opening; // else a lock
    int64_t RoundId;
    // Read for openings only. The lock rows leave both limits as empty text, which is never
    // parsed.
    const char* Min;
    const char* Max;
    RoundPhase Phase;
    int64_t RoundShown;
    // The limits the table should hold afterwards, which are not always the ones the event
    // carried: a dropped opening with 20 to 1000 leaves 10 to 500.
    const char* ServerMin;
    const char* ServerMax;
    std::vector<std::string> Beats;
};

class RoundPhaseTableEvents : public ::testing::TestWithParam<RoundEventRow>
{
};

// A dropped event must leave no trace: the phase, the round and both limits stay, and the log is
// empty, so admission has to be settled before the limits are adopted or any hook is called.
TEST_P(RoundPhaseTableEvents, AdmitsTheRoundThenAdoptsResetsAndEnters)
{
    const RoundEventRow& row = GetParam();
    PhaseWorld world;
    world.ShowRoundFive(row.Admission);

    if (row.Opening) {
        Models::RoundOpenEvent e;
        e.RoundId = row.RoundId;
        e.LocksIn = world.InMs(1000);
        e.MinStake = Money::Parse(row.Min);
        e.MaxStake = Money::Parse(row.Max);
        world.Phases.OnRoundOpened(e);
    } else {
        Models::RoundLockedEvent e;
        e.RoundId = row.RoundId;
        // The lock counts down to the draw and the opening to the lock; both are set 1000 ms
        // ahead, so either one logs "ticked at 1s".
        e.DrawsIn = world.InMs(1000);
        world.Phases.OnRoundLocked(e);
    }

    EXPECT_EQ(world.Phases.Phase(), row.Phase) << row.Why;
    EXPECT_EQ(world.Flow.RoundId(), row.RoundShown) << row.Why;
    EXPECT_EQ(world.Phases.ServerMin(), Money::Parse(row.ServerMin)) << row.Why;
    EXPECT_EQ(world.Phases.ServerMax(), Money::Parse(row.ServerMax)) << row.Why;
    EXPECT_EQ(world.Beats, row.Beats) << row.Why;
}

// The limits are adopted before the table is cleared, the reverse of a resync that brings a later
// round. The clear still sees the error text, and the bets come on only after the countdown has
// moved.
const std::vector<std::string> kOpenedBeats = {"limits moved", "cleared with error 'refused'", "ticked at 1s",
                                               "bets on", "opened in BETS OPEN"};
// No clear and no limits beat: a lock leaves what the table holds in place. This is so even for
// round 7, whose opening never came; the id moves on to 7 while the limits stay 10 to 500.
const std::vector<std::string> kLockedBeats = {"ticked at 1s", "bets off", "locked in DEALING"};

INSTANTIATE_TEST_SUITE_P(
    Entries, RoundPhaseTableEvents,
    ::testing::Values(
        RoundEventRow{"a fresh round opens with its limits", OpenAdmission::Opening, true, 6, "20", "1000",
                      RoundPhase::Open, 6, "20", "1000", kOpenedBeats},
        RoundEventRow{"a stale opening changes nothing",
                      OpenAdmission::Opening,
                      true,
                      4,
                      "20",
                      "1000",
                      RoundPhase::Open,
                      5,
                      "10",
                      "500",
                      {}},
        RoundEventRow{"a stale opening changes nothing under the round rule",
                      OpenAdmission::Round,
                      true,
                      4,
                      "20",
                      "1000",
                      RoundPhase::Open,
                      5,
                      "10",
                      "500",
                      {}},
        // Zero names no limit: the last ones stay, and the table hears they did not move.
        RoundEventRow{"an opening without limits keeps the last",
                      OpenAdmission::Opening,
                      true,
                      6,
                      "0",
                      "0",
                      RoundPhase::Open,
                      6,
                      "10",
                      "500",
                      {"limits kept", "cleared with error 'refused'", "ticked at 1s", "bets on",
                       "opened in BETS OPEN"}},
        RoundEventRow{"one limit moved is a change", OpenAdmission::Round, true, 6, "10", "800",
                      RoundPhase::Open, 6, "10", "800", kOpenedBeats},
        // The opening rule takes the id whatever it is; the round rule keeps the round shown.
        RoundEventRow{"an opening of no round under the opening rule", OpenAdmission::Opening, true, 0, "20",
                      "1000", RoundPhase::Open, 0, "20", "1000", kOpenedBeats},
        RoundEventRow{"an opening of no round under the round rule", OpenAdmission::Round, true, 0, "20",
                      "1000", RoundPhase::Open, 5, "20", "1000", kOpenedBeats},
        // A table that follows every opening takes an earlier id too, and one of no round.
        RoundEventRow{"an earlier opening when every opening is taken", OpenAdmission::Always, true, 4, "20",
                      "1000", RoundPhase::Open, 4, "20", "1000", kOpenedBeats},
        RoundEventRow{"an opening of no round when every opening is taken", OpenAdmission::Always, true, 0,
                      "20", "1000", RoundPhase::Open, 0, "20", "1000", kOpenedBeats},
        RoundEventRow{"the round shown locks", OpenAdmission::Opening, false, 5, "", "", RoundPhase::Locked,
                      5, "10", "500", kLockedBeats},
        // The opening was missed (a dropped link): the lock still closes the board, on its round.
        RoundEventRow{"a lock of a round never seen", OpenAdmission::Opening, false, 7, "", "",
                      RoundPhase::Locked, 7, "10", "500", kLockedBeats},
        RoundEventRow{"a stale lock changes nothing",
                      OpenAdmission::Round,
                      false,
                      4,
                      "",
                      "",
                      RoundPhase::Open,
                      5,
                      "10",
                      "500",
                      {}}));

// A resync answer reaching a table that shows round 5 (opened with limits 10 to 500).
struct ResyncRow
{
    const char* Why;
    OpenAdmission Admission;
    bool Ok;
    // False leaves the answer's round empty, and the row's id and view phase are then not read.
    bool HasRound;
    int64_t RoundId;
    RoundPhase ViewPhase;
    const char* Max; // none: the answer names no limits
    // Can differ from the id in the answer: under the round rule a view of round 0 leaves round 5
    // shown.
    int64_t RoundShown;
    RoundPhase Phase;
    std::vector<std::string> Beats;
};

class RoundPhaseTableResync : public ::testing::TestWithParam<ResyncRow>
{
};

// Compares the whole log, so a row fixes the order of the steps as well as their presence. Without
// a round in the answer even a new limit of 800 is ignored, just as in a refused one.
TEST_P(RoundPhaseTableResync, AdmitsTheRoundThenResetsAdoptsAndEnters)
{
    const ResyncRow& row = GetParam();
    PhaseWorld world;
    world.ShowRoundFive(row.Admission);

    Models::SubscribeAck ack;
    ack.Ok = row.Ok;
    ack.BetCount = 3;
    // Only the upper limit is ever filled in, and one moved limit is enough for "limits moved":
    // 800 against the 500 of round 5.
    if (row.Max != nullptr) ack.MaxStake = Money::Parse(row.Max);
    if (row.HasRound) {
        Models::RoundView view;
        view.RoundId = row.RoundId;
        view.Phase = row.ViewPhase;
        // The three deadlines are equal, so the countdown reads "1s" whichever of them the phase
        // uses.
        view.LocksIn = view.DrawsIn = view.EndsIn = world.InMs(1000);
        ack.Round = view;
    }
    world.Phases.OnResynced(ack);

    EXPECT_EQ(world.Flow.RoundId(), row.RoundShown) << row.Why;
    EXPECT_EQ(world.Phases.Phase(), row.Phase) << row.Why;
    EXPECT_EQ(world.Beats, row.Beats) << row.Why;
}

// With the default reset rule only a later round clears the table: 7 does, while 4, taken under
// the opening rule, replaces 5 without a clear. Open and Locked end with the bets switched and the
// table's own hook. Drawn and Settled log neither; they show the outcome, and do so before the
// countdown moves. The outcome hook gets the answer's view as it came, so it logs "outcome of 0"
// while the table goes on showing round 5.
INSTANTIATE_TEST_SUITE_P(
    Answers, RoundPhaseTableResync,
    ::testing::Values(
        ResyncRow{"a refused answer changes nothing",
                  OpenAdmission::Opening,
                  false,
                  true,
                  7,
                  RoundPhase::Locked,
                  "800",
                  5,
                  RoundPhase::Open,
                  {}},
        ResyncRow{"an answer without a round changes nothing",
                  OpenAdmission::Opening,
                  true,
                  false,
                  0,
                  RoundPhase::Unknown,
                  "800",
                  5,
                  RoundPhase::Open,
                  {}},
        ResyncRow{"the round shown, now locked",
                  OpenAdmission::Opening,
                  true,
                  true,
                  5,
                  RoundPhase::Locked,
                  nullptr,
                  5,
                  RoundPhase::Locked,
                  {"limits kept", "resynced with 3 bets", "ticked at 1s", "bets off", "locked in DEALING"}},
        // The rounds between were missed: what the table held goes before the new limits arrive.
        ResyncRow{"a later round resets the table",
                  OpenAdmission::Opening,
                  true,
                  true,
                  7,
                  RoundPhase::Open,
                  "800",
                  7,
                  RoundPhase::Open,
                  {"cleared with error 'refused'", "limits moved", "resynced with 3 bets", "ticked at 1s",
                   "bets on", "opened in BETS OPEN"}},
        ResyncRow{"a settled round shows its outcome at once",
                  OpenAdmission::Opening,
                  true,
                  true,
                  5,
                  RoundPhase::Settled,
                  nullptr,
                  5,
                  RoundPhase::Settled,
                  {"limits kept", "resynced with 3 bets", "outcome of 5", "ticked at 1s"}},
        // The server's word on the present holds even for an earlier round.
        ResyncRow{"an earlier round is taken by the server's word",
                  OpenAdmission::Opening,
                  true,
                  true,
                  4,
                  RoundPhase::Drawn,
                  nullptr,
                  4,
                  RoundPhase::Drawn,
                  {"limits kept", "resynced with 3 bets", "outcome of 4", "ticked at 1s"}},
        ResyncRow{"an earlier round is dropped by the round rule",
                  OpenAdmission::Round,
                  true,
                  true,
                  4,
                  RoundPhase::Drawn,
                  "800",
                  5,
                  RoundPhase::Open,
                  {}},
        ResyncRow{"a later drawn round under the round rule",
                  OpenAdmission::Round,
                  true,
                  true,
                  7,
                  RoundPhase::Drawn,
                  nullptr,
                  7,
                  RoundPhase::Drawn,
                  {"cleared with error 'refused'", "limits kept", "resynced with 3 bets", "outcome of 7",
                   "ticked at 1s"}},
        ResyncRow{"no round named keeps the round shown under the round rule",
                  OpenAdmission::Round,
                  true,
                  true,
                  0,
                  RoundPhase::Settled,
                  nullptr,
                  5,
                  RoundPhase::Settled,
                  {"limits kept", "resynced with 3 bets", "outcome of 0", "ticked at 1s"}}));

// Sets up everything a reset has to undo: a running reveal, a balance that arrived during it, a
// held settlement, a shown banner and an error. The held things end differently, since the
// settlement is dropped while the balance still comes through.
TEST(RoundPhaseTableReset, EndsACutShortRevealAndClearsTheTableBeforeTheErrorLine)
{
    PhaseWorld world;
    world.Flow.SetBalance(Money::Parse("100"));
    world.Flow.SetRevealRunning(true);
    // Arrives while the reveal runs, so it is held back. The earlier 100 gives the final check a
    // different value to tell it from.
    world.Flow.SetBalance(Money::Parse("250"));
    Models::RoundSettledEvent settled;
    settled.RoundId = 4;
    world.Flow.HoldSettlement(settled);
    world.Banner->Show(ResultBanner::Kind::Won, "WIN", Platform::Decimal::Parse("5"));
    world.Flow.ShowError("refused");
    world.Beats.clear();

    world.Phases.ResetRound();

    EXPECT_FALSE(world.Flow.RevealRunning());
    EXPECT_FALSE(world.Flow.HoldsSettlement()) << "a settlement of the round gone is not presented";
    EXPECT_EQ(world.Flow.Balance(), Money::Parse("250")) << "the money the reveal held still moves";
    EXPECT_FALSE(world.Banner->Root()->HasClass(ResultBanner::kShownClass));
    EXPECT_EQ(world.Error->Text(), "");
    // The hook saw 'refused' although the line is empty by now, so the table is cleared first and
    // the error line after it.
    EXPECT_EQ(world.Beats, std::vector<std::string>{"cleared with error 'refused'"});
}

// Of 2000 ms, 500 are left after the advance and the countdown shows "1s", so a started second
// counts as a whole one. Had the hook run before the countdown moved, it would have logged "2s".
TEST(RoundPhaseTableTick, TheTablesStepSeesTheCountdownAlreadyMoved)
{
    PhaseWorld world;
    world.Phases.SetPhase(RoundPhase::Open, world.InMs(2000));
    world.Beats.clear();
    world.Loop.Advance(1500);
    world.Phases.Tick();
    EXPECT_EQ(world.Beats, std::vector<std::string>{"ticked at 1s"});
}

// A table whose resets follow any other round: a snapshot of an earlier round, or of a real round
// after an opening that named none, clears what the table holds before it is shown; one of the
// round shown keeps it.
struct ResyncResetRow
{
    const char* Why;
    // The round of the opening; 0 stands for an opening that named none.
    int64_t Shown;
    int64_t Snapshot;
    bool Cleared;
};

class RoundPhaseTableResyncReset : public ::testing::TestWithParam<ResyncResetRow>
{
};

// Under this reset rule a snapshot of round 4 over round 5 clears the table, where the default
// rule takes the earlier round without a clear.
TEST_P(RoundPhaseTableResyncReset, ClearsTheTableForAnyOtherRound)
{
    const ResyncResetRow& row = GetParam();
    PhaseWorld world;
    world.Phases.SetResyncReset(ResyncReset::AnotherRound);
    // Following every opening lets the 0 of an opening be stored as the round shown, and lets a
    // snapshot of round 4 in after round 5.
    world.Phases.SetOpenAdmission(OpenAdmission::Always);
    Models::RoundOpenEvent open;
    open.RoundId = row.Shown;
    world.Phases.OnRoundOpened(open);
    // The opening logs a clear of its own, which would otherwise be taken for one made by the
    // snapshot.
    world.Beats.clear();
    Models::SubscribeAck ack;
    ack.Ok = true;
    Models::RoundView view;
    view.RoundId = row.Snapshot;
    view.Phase = RoundPhase::Open;
    ack.Round = view;
    world.Phases.OnResynced(ack);
    // A clear counts only as the very first beat, before the limits and the resync hook. The empty
    // check comes first because front() on an empty vector is undefined.
    const bool cleared = !world.Beats.empty() && world.Beats.front().starts_with("cleared");
    EXPECT_EQ(cleared, row.Cleared) << row.Why;
    EXPECT_EQ(world.Flow.RoundId(), row.Snapshot) << row.Why;
}

// The row with the same round on both sides is the counterpart: the snapshot is still processed,
// but the table keeps what it holds.
INSTANTIATE_TEST_SUITE_P(Rows, RoundPhaseTableResyncReset,
                         ::testing::Values(ResyncResetRow{"an earlier round", 5, 4, true},
                                           ResyncResetRow{"a later round", 5, 6, true},
                                           ResyncResetRow{"a real round after an opening of none", 0, 6,
                                                          true},
                                           ResyncResetRow{"the round shown", 5, 5, false}));

} // namespace
} // namespace Casino::Games::RoundCards
