#pragma once
// The Jhandi Munda screen's small world: one game layer built from the shipped layout on the
// manual clock, the screen on a scripted client whose answers the test hands out when it likes,
// and a feedback that records what the table played.

#include "Games/JhandiMunda/IJhandiMundaClient.h"
#include "Games/JhandiMunda/JhandiMundaScreen.h"
#include "Games/support/GameLayerWorld.h"
#include "Games/support/RecordingFeedback.h"
#include "Platform/Ui/Controls/Button.h"

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace Casino::Games::JhandiMunda::Testing {

struct SentBet
{
    std::string Stake;
    std::string Symbol;
};

class ScriptedClient final : public IJhandiMundaClient
{
public:
    void PlaceBet(const std::string& stake, const std::string& symbol,
                  std::function<void(JhandiMundaResult)> onResult) override
    {
        Bets.push_back({stake, symbol});
        PendingBet = std::move(onResult);
    }
    void Balance(std::function<void(const std::string&)> onResult) override
    {
        ++BalanceAsks;
        PendingBalance = std::move(onResult);
    }
    void Dispose() override { Disposed = true; }

    void AnswerBet(JhandiMundaResult result) { std::exchange(PendingBet, nullptr)(std::move(result)); }
    void AnswerBalance(const std::string& wire) { std::exchange(PendingBalance, nullptr)(wire); }

    std::vector<SentBet> Bets;
    int BalanceAsks = 0;
    bool Disposed = false;
    std::function<void(JhandiMundaResult)> PendingBet;
    std::function<void(const std::string&)> PendingBalance;
};

// A settled roll as the server's reply reads on a stake of 100: the count is the dice's own.
inline JhandiMundaResult Rolled(std::string symbol, std::vector<std::string> dice, std::string multiplier,
                                std::string balance = "900.0000")
{
    JhandiMundaResult r;
    r.BetId = "77";
    r.Symbol = symbol;
    for (auto& d : dice) {
        if (d == symbol) r.Count += 1;
        r.Dice.emplace_back(std::move(d));
    }
    const Platform::Decimal m = Platform::Decimal::Parse(multiplier);
    r.Won = m > Platform::Decimal(0);
    r.Multiplier = std::move(multiplier);
    r.Payout = (m * Platform::Decimal(100)).ToString("0.0000");
    r.Balance = std::move(balance);
    r.SeedHash = "a1b2c3d4e5f60718293a4b5c";
    r.Nonce = "5";
    return r;
}

inline JhandiMundaResult Refused(std::string code, std::optional<std::string> message = std::nullopt)
{
    JhandiMundaResult r;
    r.Error = std::move(code);
    r.Message = std::move(message);
    return r;
}

class JhandiMundaWorld : public Games::Testing::GameLayerWorld<JhandiMundaScreen, ScriptedClient>
{
protected:
    using GameLayerWorld::GameLayerWorld;

    void Open()
    {
        context.Feedback = feedback;
        context.BalanceTrusted = [this] { return balanceTrusted; };
        OpenLayer();
        if (HasFatalFailure()) return;
        Frame();
    }
    // Opens with a known balance read.
    void OpenWithBalance(const std::string& wire = "1000.0000")
    {
        Open();
        if (HasFatalFailure()) return;
        ASSERT_TRUE(client->PendingBalance);
        client->AnswerBalance(wire);
        Frame();
    }

    [[nodiscard]] Platform::Ui::Button* Cell(std::string_view symbol) const
    {
        return Root()->Q<Platform::Ui::Button>("symbol-" + std::string(symbol));
    }
    void Pick(std::string_view symbol) const { Cell(symbol)->Clicked.Raise(); }
    [[nodiscard]] Platform::Ui::Element* Die(std::size_t i) const { return screen->ProbeDie(i); }
    [[nodiscard]] std::size_t DiceWith(std::string_view cls) const
    {
        std::size_t n = 0;
        for (std::size_t i = 0; i < 6; ++i)
            n += Die(i) != nullptr && Die(i)->HasClass(cls) ? 1 : 0;
        return n;
    }
    // Sounds played so far of one clip.
    [[nodiscard]] std::size_t Played(Client::Feel::GameSound sound) const
    {
        std::size_t n = 0;
        for (const auto& cue : feedback->Cues)
            n += cue.What == Games::Testing::RecordingFeedback::Kind::Sound && cue.Sound == sound ? 1 : 0;
        return n;
    }

    // Rolls, answers at once, and runs past the beat and six landings to the verdict.
    void Play(JhandiMundaResult result)
    {
        Press("slip-action");
        ASSERT_TRUE(client->PendingBet) << "no bet sent: " << Text("slip-error");
        client->AnswerBet(std::move(result));
        Run(RevealMs() + 6 * FastMs() + 16 * 8);
    }

    bool balanceTrusted = true;
    std::shared_ptr<Games::Testing::RecordingFeedback> feedback =
        std::make_shared<Games::Testing::RecordingFeedback>();
};

} // namespace Casino::Games::JhandiMunda::Testing
