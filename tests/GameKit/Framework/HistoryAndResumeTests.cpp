// The instant tables' reads around a bet, on a scripted client whose answers the case hands out:
// the history rail read at the start and again after a settle (only the newest read counts, a
// failed read keeps the rail, a loading mark ends with the newest read) and the resume of an open
// bet (taken up only when open and the table is free), neither reaching a screen that has gone.
#include "GameKit/Framework/HistoryRefresh.h"
#include "GameKit/Framework/OpenBetResume.h"

#include "Platform/Async/Lifetime.h"
#include "TestNames.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace Casino::Client::Framework {
namespace {

using Rows = std::vector<std::string>;

struct Bet
{
    std::string Id;
    bool Open = false;
    std::string Error;
    [[nodiscard]] bool Failed() const { return !Error.empty(); }
};

Bet OpenBet(std::string id)
{
    return Bet{std::move(id), true, {}};
}

// A screen as the two pieces see it: a client that keeps every read until the case answers it,
// the rail and the bets it took up, and whether a bet of its own is under way.
struct Table
{
    Table()
    {
        history->SetHooks([this](std::function<void(Rows)> done) { reads.push_back(std::move(done)); },
                          [this](Rows rows) { rail = std::move(rows); }, [this] { loading = false; });
        Resume([](const Bet& bet) { return !bet.Failed() && bet.Open; });
    }

    // The client answers every check (isOpen tells an open bet), or, without isOpen, answers only
    // when a bet is open.
    void Resume(std::function<bool(const Bet&)> isOpen)
    {
        OpenBetResume<Bet>::Hooks hooks;
        hooks.Check = [this](std::function<void(Bet)> done) { checks.push_back(std::move(done)); };
        hooks.IsOpen = std::move(isOpen);
        hooks.Free = [this] { return !busy; };
        hooks.Adopt = [this](const Bet& bet) { adopted.push_back(bet.Id); };
        resume->SetHooks(std::move(hooks));
    }

    // The rail's loading mark goes up with each read and down when the newest one ends.
    void Load()
    {
        loading = true;
        history->Refresh();
    }

    // A bet of the screen's own settles: its row goes on the rail and the history is read again.
    void Settle(const std::string& id)
    {
        rail.insert(rail.begin(), id);
        history->Supersede();
        history->Refresh();
    }

    Platform::Lifetime life;
    std::optional<HistoryRefresh<std::string>> history{std::in_place, life};
    std::optional<OpenBetResume<Bet>> resume{std::in_place, life};
    std::vector<std::function<void(Rows)>> reads;
    std::vector<std::function<void(Bet)>> checks;
    Rows rail;
    std::vector<std::string> adopted;
    bool busy = false;
    bool loading = false;
};

struct Case
{
    const char* Why;
    std::function<void(Table&)> Play;
    Rows Rail;
    std::vector<std::string> Adopted;
};

class HistoryAndResume : public ::testing::TestWithParam<Case>
{
};

TEST_P(HistoryAndResume, TheTableShowsOnlyWhatIsStillTrue)
{
    Table table;
    GetParam().Play(table);
    EXPECT_EQ(table.rail, GetParam().Rail);
    EXPECT_EQ(table.adopted, GetParam().Adopted);
}

const Case kCases[] = {
    {"TheFirstReadFillsTheRail",
     [](Table& t) {
         t.history->Refresh();
         t.reads[0]({"3", "2", "1"});
     },
     {"3", "2", "1"},
     {}},
    {"ARefreshAfterASettleReplacesTheRailWithTheServersRows",
     [](Table& t) {
         t.history->Refresh();
         t.reads[0]({"1"});
         t.Settle("2");
         t.reads[1]({"2", "1"});
     },
     {"2", "1"},
     {}},
    {"ARefreshFailureKeepsTheRail",
     [](Table& t) {
         t.history->Refresh();
         t.reads[0]({"1"});
         t.Settle("2");
         t.reads[1]({});
     },
     {"2", "1"},
     {}},
    // The first read was asked before the hand settled: its rows lack that hand.
    {"AReadAskedBeforeASettleIsDroppedWhenItAnswersLate",
     [](Table& t) {
         t.history->Refresh();
         t.Settle("2");
         t.reads[1]({"2", "1"});
         t.reads[0]({"1"});
     },
     {"2", "1"},
     {}},
    {"ARowOfTheScreensOwnOutranksAReadStillOut",
     [](Table& t) {
         t.history->Refresh();
         t.rail = {"9"};
         t.history->Supersede();
         t.reads[0]({"1"});
     },
     {"9"},
     {}},
    {"ResumeFindsAnOpenBet",
     [](Table& t) {
         t.resume->Ask();
         t.checks[0](OpenBet("7"));
     },
     {},
     {"7"}},
    {"ResumeFindsNoOpenBet",
     [](Table& t) {
         t.resume->Ask();
         t.checks[0](Bet{"7", false, {}});
     },
     {},
     {}},
    {"AClientThatAnswersOnlyForAnOpenBetHasItTakenUp",
     [](Table& t) {
         t.Resume(nullptr);
         t.resume->Ask();
         t.checks[0](Bet{"8", false, {}});
     },
     {},
     {"8"}},
    {"AClientThatAnswersOnlyForAnOpenBetStillRefusesAFailure",
     [](Table& t) {
         t.Resume(nullptr);
         t.resume->Ask();
         t.checks[0](Bet{"", false, "not_found"});
     },
     {},
     {}},
    {"AFailedCheckResumesNothing",
     [](Table& t) {
         t.resume->Ask();
         t.checks[0](Bet{"", true, "network_unreachable"});
     },
     {},
     {}},
    // The player dealt before the check came back: the table's own hand stands.
    {"AnOpenBetFoundWhileTheTableIsBusyIsLeftAlone",
     [](Table& t) {
         t.resume->Ask();
         t.busy = true;
         t.checks[0](OpenBet("7"));
     },
     {},
     {}},
    {"AnOlderCheckIsDroppedOnceANewerOneIsAsked",
     [](Table& t) {
         t.resume->Ask();
         t.resume->Ask();
         t.checks[0](OpenBet("6"));
         t.checks[1](OpenBet("7"));
     },
     {},
     {"7"}},
    {"TheScreenGoneBeforeTheRepliesTakesNothing",
     [](Table& t) {
         t.history->Refresh();
         t.resume->Ask();
         t.life.End();
         t.reads[0]({"1"});
         t.checks[0](OpenBet("7"));
     },
     {},
     {}},
    // The pieces may go before the screen's lifetime ends (member order): their answers must not
    // reach them either.
    {"ThePiecesGoneBeforeTheRepliesTakeNothing",
     [](Table& t) {
         t.history->Refresh();
         t.resume->Ask();
         t.history.reset();
         t.resume.reset();
         t.reads[0]({"1"});
         t.checks[0](OpenBet("7"));
     },
     {},
     {}},
};

INSTANTIATE_TEST_SUITE_P(Cases, HistoryAndResume, ::testing::ValuesIn(kCases), TestNames::From(&Case::Why));

struct LoadingCase
{
    const char* Why;
    std::function<void(Table&)> Play;
    bool Loading;
};

class HistoryLoading : public ::testing::TestWithParam<LoadingCase>
{
};

TEST_P(HistoryLoading, TheMarkFollowsTheNewestRead)
{
    Table table;
    GetParam().Play(table);
    EXPECT_EQ(table.loading, GetParam().Loading);
}

const LoadingCase kLoadingCases[] = {
    {"RowsEndTheLoading",
     [](Table& t) {
         t.Load();
         t.reads[0]({"1"});
     },
     false},
    // No rows keep the rail, but the read is over all the same.
    {"NoRowsEndTheLoadingToo",
     [](Table& t) {
         t.Load();
         t.reads[0]({});
     },
     false},
    {"AnOlderReadEndingLeavesTheNewestOneLoading",
     [](Table& t) {
         t.Load();
         t.Load();
         t.reads[0]({"1"});
     },
     true},
    {"AReadOutdatedByARowOfTheScreensOwnStillEndsTheLoading",
     [](Table& t) {
         t.Load();
         t.history->Supersede();
         t.reads[0]({"1"});
     },
     false},
    {"TheScreenGoneBeforeTheAnswerHearsNothing",
     [](Table& t) {
         t.Load();
         t.life.End();
         t.reads[0]({});
     },
     true},
};

INSTANTIATE_TEST_SUITE_P(Cases, HistoryLoading, ::testing::ValuesIn(kLoadingCases),
                         TestNames::From(&LoadingCase::Why));

} // namespace
} // namespace Casino::Client::Framework
