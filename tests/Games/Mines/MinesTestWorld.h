#pragma once
// The Mines screen's small world: an application on the manual clock (no sound, an offline
// context whose gate lets every bet pass) holding one game layer built from the shipped layout,
// with the screen on a scripted client and a scripted wallet whose answers the test hands out
// when it likes.

#include "GameKit/Framework/HistoryStrip.h"
#include "Games/Mines/IMinesClient.h"
#include "Games/Mines/MinesScreen.h"
#include "Games/support/GameLayerWorld.h"
#include "Platform/Ui/Controls/Label.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace Casino::Games::Mines::Testing {

// Every request kept with its callback, answered by the test.
class ScriptedClient final : public IMinesClient
{
public:
    void PlaceBet(const std::string& stake, int32_t mines,
                  std::function<void(MinesBetPlaced)> onResult) override
    {
        Bets.emplace_back(stake, mines);
        PendingBet = std::move(onResult);
    }
    void Reveal(const std::string& betId, int32_t tileIndex,
                std::function<void(MinesReveal)> onResult) override
    {
        Reveals.emplace_back(betId, tileIndex);
        PendingReveal = std::move(onResult);
    }
    void CashOut(const std::string& betId, std::function<void(MinesCashOut)> onResult) override
    {
        CashOuts.push_back(betId);
        PendingCashOut = std::move(onResult);
    }
    void CheckOpen(std::function<void(MinesBetPlaced)> onOpen,
                   std::function<void(MinesClosedBet)> onClosed) override
    {
        ++OpenChecks;
        PendingOpen = std::move(onOpen);
        PendingClosed = std::move(onClosed);
    }
    void RecentOutcomes(int32_t limit, std::function<void(std::vector<MinesSettled>)> onResult) override
    {
        ++HistoryReads;
        HistoryLimit = limit;
        PendingHistory = std::move(onResult);
    }
    void RecentWins(std::function<void(MinesWin)> onResult) override { PendingWin = std::move(onResult); }
    void Dispose() override { Disposed = true; }

    template <typename F, typename... A> static void Answer(F& pending, A&&... args)
    {
        ASSERT_TRUE(pending) << "no request of that kind is waiting";
        std::exchange(pending, nullptr)(std::forward<A>(args)...);
    }

    std::vector<std::pair<std::string, int32_t>> Bets;
    std::vector<std::pair<std::string, int32_t>> Reveals;
    std::vector<std::string> CashOuts;
    int OpenChecks = 0;
    int HistoryReads = 0;
    int32_t HistoryLimit = 0;
    bool Disposed = false;
    std::function<void(MinesBetPlaced)> PendingBet, PendingOpen;
    std::function<void(MinesClosedBet)> PendingClosed;
    std::function<void(MinesReveal)> PendingReveal;
    std::function<void(MinesCashOut)> PendingCashOut;
    std::function<void(std::vector<MinesSettled>)> PendingHistory;
    std::function<void(MinesWin)> PendingWin;
};

// A ladder of rungs 1.25x, 1.50x, 1.75x, ... as the server would send one, n rungs long.
inline std::vector<std::string> LadderOf(int n)
{
    std::vector<std::string> rungs;
    for (int k = 1; k <= n; ++k) {
        const int cents = 100 + 25 * k;
        const std::string fraction = std::to_string(100 + cents % 100).substr(1);
        rungs.push_back(std::to_string(cents / 100) + "." + fraction + "00");
    }
    return rungs;
}

// A bet as the client reads the server's reply to a placement.
inline MinesBetPlaced Placed(int32_t mines = 3, std::string betId = "42")
{
    MinesBetPlaced placed;
    placed.BetId = std::move(betId);
    placed.Balance = "900.0000";
    placed.Mines = mines;
    placed.MaxReveals = 25 - mines;
    placed.FirstMultiplier = "1.1200";
    placed.Stake = "100.0000";
    placed.Ladder = LadderOf(25 - mines);
    return placed;
}

inline MinesReveal Safe(int32_t tile, int32_t revealCount, std::string multiplier, std::string next,
                        MinesBetState state = MinesBetState::Open)
{
    MinesReveal reveal;
    reveal.BetId = "42";
    reveal.TileIndex = tile;
    reveal.RevealCount = revealCount;
    reveal.Multiplier = std::move(multiplier);
    reveal.NextMultiplier = std::move(next);
    reveal.State = state;
    reveal.Balance = "900.0000";
    return reveal;
}

inline MinesReveal Mine(int32_t tile, std::vector<int32_t> board)
{
    MinesReveal reveal;
    reveal.BetId = "42";
    reveal.TileIndex = tile;
    reveal.IsMine = true;
    reveal.Multiplier = "0";
    reveal.State = MinesBetState::SettledLoss;
    reveal.Board = std::move(board);
    reveal.Balance = "900.0000";
    return reveal;
}

class MinesWorld : public Games::Testing::GameLayerWorld<MinesScreen, ScriptedClient>
{
protected:
    // The layer with the screen on the scripted client and wallet, run until it has started.
    void Open()
    {
        ASSERT_TRUE(Platform::Host::Resources::Root()) << "no assets folder";
        layer = app.World().CreateObject("Game:mines");
        auto view = layer->AddComponent<Platform::Host::DocumentView>();
        view->SetDocument(Platform::Host::Resources::LoadDocument("UI/Mines/MinesScreen"), 1);
        screen = layer->AddComponent<MinesScreen>(context);
        screen->UseClient(client);
        screen->UseBalanceReader([this](std::function<void(const std::string&)> done) {
            ++balanceReads;
            pendingBalance = std::move(done);
        });
        motion = std::make_shared<Client::Feel::MotionTokens>(Root());
        motion->ResolveWhenReady([] {});
        for (int i = 0; i < 10 && !screen->Started(); ++i)
            Frame();
        ASSERT_TRUE(screen->Started());
        ASSERT_TRUE(motion->IsResolved());
    }

    // Destroys the layer and starts over with a fresh client, for a table of cases that each
    // need a screen of their own.
    void Close()
    {
        layer->Destroy();
        app.RunFrame();
        layer.reset();
        screen.reset();
        client = std::make_shared<ScriptedClient>();
        balanceReads = 0;
        pendingBalance = nullptr;
    }

    // Opens with the wallet answered and no bet open.
    void OpenIdle(std::string balance = "1000.0000")
    {
        Open();
        if (HasFatalFailure()) return;
        ScriptedClient::Answer(pendingBalance, balance);
        client->PendingOpen = nullptr;
        Frame();
    }

    // Opens and adopts a fresh bet on `placed`.
    void OpenBet(MinesBetPlaced placed = Placed())
    {
        OpenIdle();
        if (HasFatalFailure()) return;
        Press("slip-action");
        ScriptedClient::Answer(client->PendingBet, std::move(placed));
        Frame();
    }

    // Presses a tile, answers it and runs past the beat.
    void Reveal(int32_t tile, MinesReveal reply)
    {
        PressTile(tile);
        ScriptedClient::Answer(client->PendingReveal, std::move(reply));
        Run(RevealMs() + 32);
    }

    void PressTile(int32_t tile) const { Tile(tile)->Clicked.Raise(); }
    [[nodiscard]] Platform::Ui::Button* Tile(int32_t tile) const
    {
        auto cells = Find("board")->Query<Platform::Ui::Button>({}, "mines__cell");
        return cells.at(static_cast<std::size_t>(tile));
    }
    [[nodiscard]] bool TileHas(int32_t tile, std::string_view cls) const { return Tile(tile)->HasClass(cls); }
    [[nodiscard]] int64_t InstantMs() const { return Ms(motion->InstantMs()); }

    // The history strip's pills, front first.
    [[nodiscard]] std::vector<std::string> Pills() const
    {
        std::vector<std::string> texts;
        for (const auto* label :
             Find("history-strip-items")
                 ->Query<Platform::Ui::Label>({}, Client::Framework::HistoryStrip::kItemLabelClass))
            texts.push_back(label->Text());
        return texts;
    }

    int balanceReads = 0;
    std::function<void(const std::string&)> pendingBalance;
};

} // namespace Casino::Games::Mines::Testing
