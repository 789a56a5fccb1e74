/*
 * Lets a test drive the Dragon Tower screen step by step while it plays the server itself.
 * Requests from the screen land in the scripted client, which logs their arguments and stores the
 * callback; nothing comes back until the test hands a reply to Answer or AnswerPreview. The reply
 * builders agree with one another: row and tile counts come from the shipped geometry, multipliers
 * from one ladder, and placed bets and egg steps share a bet id. The fixture chains these pieces,
 * so its helpers depend on order: the layer opens first, then the balance and preview are
 * answered, then a bet can be placed.
 */
#pragma once
// The Dragon Tower screen's small world: an application on the manual clock (no sound, an offline
// context whose gate lets every bet pass) holding one game layer built from the shipped layout,
// with the screen on a scripted client whose answers the test hands out when it likes.

#include "Games/DragonTower/DragonTowerScreen.h"
#include "Games/DragonTower/DragonTowerShapes.h"
#include "Games/DragonTower/IDragonTowerClient.h"
#include "Games/support/GameLayerWorld.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace Casino::Games::DragonTower::Testing {

// Every request kept with its callback, answered by the test.
class ScriptedTowerClient final : public IDragonTowerClient
{
public:
    void Preview(Difficulty difficulty, std::function<void(DragonTowerShape)> onResult) override
    {
        Previews.push_back(difficulty);
        // Previews queue up, so several can wait at once; every other kind of request has a single
        // slot holding its newest callback.
        PendingPreview.push_back(std::move(onResult));
    }
    void PlaceBet(const std::string& stake, Difficulty difficulty,
                  std::function<void(DragonTowerBetPlaced)> onResult) override
    {
        Bets.emplace_back(stake, difficulty);
        // A second bet sent before the first is answered replaces the waiting callback, though
        // both stay logged in Bets.
        PendingBet = std::move(onResult);
    }
    void Pick(const std::string& betId, int32_t tile, std::function<void(DragonTowerStep)> onResult) override
    {
        Picks.emplace_back(betId, tile);
        // Shares its slot with CashOut, since both are answered with a step; whichever request
        // came last receives the answer.
        PendingStep = std::move(onResult);
    }
    void CashOut(const std::string& betId, std::function<void(DragonTowerStep)> onResult) override
    {
        CashOuts.push_back(betId);
        PendingStep = std::move(onResult);
    }
    void Balance(std::function<void(const std::string&)> onResult) override
    {
        ++BalanceAsks;
        PendingBalance = std::move(onResult);
    }
    void CheckOpen(std::function<void(DragonTowerBetPlaced)> onOpen,
                   std::function<void(DragonTowerClosed)> onClosed) override
    {
        ++OpenChecks;
        // The two callbacks wait side by side, and answering one leaves the other set.
        PendingOpen = std::move(onOpen);
        PendingClosed = std::move(onClosed);
    }
    void RecentOutcomes(int32_t limit, std::function<void(std::vector<DragonTowerOutcome>)> onResult) override
    {
        HistoryLimit = limit;
        PendingHistory = std::move(onResult);
    }
    void RecentWins(std::function<void(DragonTowerWin)> onResult) override
    {
        PendingWin = std::move(onResult);
    }
    void Dispose() override { Disposed = true; }

    template <typename F, typename... A> static void Answer(F& pending, A&&... args)
    {
        // A fatal failure leaves just this function, so a caller that must stop too has to check
        // HasFatalFailure.
        ASSERT_TRUE(pending) << "no request of that kind is waiting";
        // The slot is emptied before the callback runs. If the callback sends another request of
        // the same kind, its new callback stays in the slot instead of being wiped afterwards.
        std::exchange(pending, nullptr)(std::forward<A>(args)...);
    }
    // The oldest preview still waiting.
    void AnswerPreview(DragonTowerShape shape)
    {
        ASSERT_FALSE(PendingPreview.empty()) << "no preview is waiting";
        // Taken out of the queue before it is called, because the callback may ask for another
        // preview and grow the vector while it runs.
        auto next = std::move(PendingPreview.front());
        PendingPreview.erase(PendingPreview.begin());
        next(std::move(shape));
    }

    std::vector<Difficulty> Previews;
    std::vector<std::pair<std::string, Difficulty>> Bets;
    std::vector<std::pair<std::string, int32_t>> Picks;
    std::vector<std::string> CashOuts;
    int BalanceAsks = 0;
    int OpenChecks = 0;
    int32_t HistoryLimit = 0;
    bool Disposed = false;
    std::vector<std::function<void(DragonTowerShape)>> PendingPreview;
    std::function<void(DragonTowerBetPlaced)> PendingBet, PendingOpen;
    std::function<void(DragonTowerClosed)> PendingClosed;
    std::function<void(DragonTowerStep)> PendingStep;
    std::function<void(const std::string&)> PendingBalance;
    std::function<void(std::vector<DragonTowerOutcome>)> PendingHistory;
    std::function<void(DragonTowerWin)> PendingWin;
};

// A ladder of rows rungs: 1.20, 1.50, 2.00, 2.50, ... as the server writes them.
inline std::vector<std::string> LadderOf(int32_t rows)
{
    // Ten rungs are available, and a larger row count is cut to ten. LadderOf(3) gives 1.2000,
    // 1.5000 and 2.0000.
    static const std::vector<std::string> rungs{"1.2000", "1.5000", "2.0000", "2.5000", "3.2000",
                                                "4.0000", "5.5000", "7.0000", "9.0000", "12.0000"};
    return {rungs.begin(),
            rungs.begin() + std::min<std::size_t>(static_cast<std::size_t>(rows), rungs.size())};
}

// Builds the preview reply from the same geometry table that PlacedOn reads, so a preview and the
// bet placed after it describe the same tower.
inline DragonTowerShape ShapeOf(Difficulty difficulty)
{
    const DragonTowerShapes::Geometry geometry = DragonTowerShapes::For(difficulty);
    DragonTowerShape shape;
    shape.Difficulty = difficulty;
    shape.TilesPerRow = geometry.TilesPerRow;
    shape.EggsPerRow = geometry.EggsPerRow;
    shape.Rows = geometry.Rows;
    shape.MaxStake = std::string(geometry.MaxStake);
    shape.Ladder = LadderOf(geometry.Rows);
    return shape;
}

// The defaults describe a fresh climb; a resumed one passes the rows already cleared, the tiles
// picked on them and resumed as true.
inline DragonTowerBetPlaced PlacedOn(Difficulty difficulty, int32_t cleared = 0,
                                     std::vector<int32_t> picks = {}, bool resumed = false)
{
    const DragonTowerShapes::Geometry geometry = DragonTowerShapes::For(difficulty);
    DragonTowerBetPlaced placed;
    placed.BetId = "77";
    placed.Balance = "900.0000";
    placed.Resumed = resumed;
    placed.Difficulty = difficulty;
    placed.MaxRows = geometry.Rows;
    placed.Ladder = LadderOf(geometry.Rows);
    placed.View.CurrentRow = cleared;
    placed.View.Height = geometry.Rows;
    placed.View.TilesPerRow = geometry.TilesPerRow;
    placed.View.EggsPerRow = geometry.EggsPerRow;
    placed.View.Picks = std::move(picks);
    return placed;
}

// Needs rowsCleared from 1 up to the ladder's size, because the multiplier is read at rowsCleared
// - 1. On a ladder of 1.2000, 1.5000, 2.0000, two cleared rows give 1.5000 with 2.0000 next; three
// give 2.0000 and leave the next multiplier unset.
inline DragonTowerStep EggStep(int32_t rowsCleared, int32_t tile, std::vector<std::string> ladder)
{
    DragonTowerStep step;
    step.BetId = "77";
    step.State = DragonTowerBetState::Open;
    step.Row = rowsCleared;
    step.Tile = tile;
    step.IsEgg = true;
    step.Multiplier = ladder[static_cast<std::size_t>(rowsCleared - 1)];
    if (rowsCleared < static_cast<int32_t>(ladder.size()))
        step.NextMultiplier = ladder[static_cast<std::size_t>(rowsCleared)];
    step.Balance = "900.0000";
    return step;
}

// Sets just the error code and the optional message; every other field keeps its default.
inline DragonTowerStep Refusal(std::string code, std::optional<std::string> message = std::nullopt)
{
    DragonTowerStep step;
    step.Error = std::move(code);
    step.Message = std::move(message);
    return step;
}

class TowerWorld : public Games::Testing::GameLayerWorld<DragonTowerScreen, ScriptedTowerClient>
{
protected:
    // The layer on the scripted client, started, with the balance and the first preview answered.
    void Open(std::string balance = "1000.0000", Difficulty shape = Difficulty::Easy)
    {
        OpenLayer();
        // An assertion that fails in OpenLayer ends that call alone, so without this check the
        // code below would go on with a layer that did not open.
        if (HasFatalFailure()) return;
        // An empty balance skips the answer and leaves the balance request waiting for the test.
        if (!balance.empty()) ScriptedTowerClient::Answer(client->PendingBalance, balance);
        client->AnswerPreview(ShapeOf(shape));
        Frame();
    }

    // Opens and adopts a fresh climb.
    void OpenClimb(Difficulty difficulty = Difficulty::Easy, std::string balance = "1000.0000")
    {
        Open(std::move(balance), difficulty);
        if (HasFatalFailure()) return;
        // The press has to send a bet; if it does not, the Answer below fails with its message.
        Press("slip-action");
        ScriptedTowerClient::Answer(client->PendingBet, PlacedOn(difficulty));
        Frame();
    }

    // Presses a tile and lets its beat run out.
    void Pick(int32_t row, int32_t tile)
    {
        // Raises the click on the tile directly, then runs 16 ms past the reveal time. No step is
        // answered here, so a request caused by the click is left to the test.
        ASSERT_NE(screen->ProbeTile(row, tile), nullptr);
        screen->ProbeTile(row, tile)->Clicked.Raise();
        Run(RevealMs() + 16);
    }

    // A row that does not exist also gives false, so a test expecting false should know that the
    // row is there.
    [[nodiscard]] bool RowHas(int32_t row, std::string_view cls) const
    {
        return screen->ProbeRow(row) != nullptr && screen->ProbeRow(row)->HasClass(cls);
    }
    [[nodiscard]] bool TileHas(int32_t row, int32_t tile, std::string_view cls) const
    {
        return screen->ProbeTile(row, tile) != nullptr && screen->ProbeTile(row, tile)->HasClass(cls);
    }
    [[nodiscard]] bool TileEnabled(int32_t row, int32_t tile) const
    {
        return screen->ProbeTile(row, tile) != nullptr && screen->ProbeTile(row, tile)->EnabledSelf();
    }
    // The history pills' texts, newest first.
    [[nodiscard]] std::vector<std::string> Pills() const
    {
        std::vector<std::string> texts;
        for (auto* label :
             Find("history-strip-items")->Query<Platform::Ui::Label>({}, "history-strip__item-label"))
            texts.push_back(label->Text());
        return texts;
    }
    [[nodiscard]] int64_t InstantMs() const { return Ms(motion->InstantMs()); }
};

} // namespace Casino::Games::DragonTower::Testing
