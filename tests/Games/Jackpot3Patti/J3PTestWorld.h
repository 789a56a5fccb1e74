#pragma once
// The Jackpot 3 Patti screen's small world: an application on the manual clock (no sound, no app
// root, so every deal passes the sign-in gate) holding one game layer built from the shipped
// layout, with the screen on a scripted client whose answers the test hands out when it likes.

#include "App/Frame/ModalStack.h"
#include "App/GameScreenRegistry.h"
#include "Client/Feel/Money/Money.h"
#include "Client/Feel/Motion/MotionTokens.h"
#include "Client/Framework/BalanceTrust.h"
#include "Demo/DemoPlay.h"
#include "Games/Jackpot3Patti/IJackpot3PattiClient.h"
#include "Games/Jackpot3Patti/Jackpot3PattiScreen.h"
#include "Games/Table/PlayingCardElement.h"
#include "Models/Currencies.h"
#include "Platform/Async/MainThread.h"
#include "Platform/Async/ManualClock.h"
#include "Platform/Audio/SilentAudioBackend.h"
#include "Platform/Host/Application.h"
#include "Platform/Host/Device.h"
#include "Platform/Host/DocumentView.h"
#include "Platform/Host/GameObject.h"
#include "Platform/Host/Resources.h"
#include "Platform/Host/World.h"
#include "Platform/Ui/Controls/Button.h"
#include "Platform/Ui/Controls/Label.h"
#include "Platform/Ui/Controls/TemplateContainer.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace Casino::Games::Jackpot3Patti::Testing {

// Every request kept with its callback, answered by the test.
class ScriptedClient final : public IJackpot3PattiClient
{
public:
    void PlaceBet(const std::string& stake, std::function<void(J3PResult)> onResult) override
    {
        Bets.push_back(stake);
        PendingBet = std::move(onResult);
    }
    void Balance(std::function<void(const std::string&)> onResult) override
    {
        ++BalanceAsks;
        PendingBalance = std::move(onResult);
    }
    void RecentWins(std::function<void(std::vector<J3PSocialWin>)> onResult) override
    {
        ++WinsAsks;
        PendingWins = std::move(onResult);
    }
    void Dispose() override { Disposed = true; }

    void AnswerBet(J3PResult result) { std::exchange(PendingBet, nullptr)(std::move(result)); }
    void AnswerBalance(const std::string& wire) { std::exchange(PendingBalance, nullptr)(wire); }
    void AnswerWins(std::vector<J3PSocialWin> wins) { std::exchange(PendingWins, nullptr)(std::move(wins)); }

    std::vector<std::string> Bets;
    int BalanceAsks = 0;
    int WinsAsks = 0;
    bool Disposed = false;
    std::function<void(J3PResult)> PendingBet;
    std::function<void(const std::string&)> PendingBalance;
    std::function<void(std::vector<J3PSocialWin>)> PendingWins;
};

// A settled hand as the client reads the server's reply.
inline J3PResult Hand(std::vector<std::optional<std::string>> cards, std::string category, bool won,
                      std::string multiplier, std::string payout, std::string balance = "600.0000")
{
    J3PResult r;
    r.BetId = "7";
    r.Cards = std::move(cards);
    r.Category = category;
    if (won) r.PayoutKey = category;
    r.Won = won;
    r.Multiplier = std::move(multiplier);
    r.Payout = std::move(payout);
    r.Balance = std::move(balance);
    r.SeedHash = std::string(64, 'a');
    r.Nonce = "3";
    return r;
}
inline J3PResult Pair()
{
    return Hand({"Ah", "Ad", "4s"}, "pair", true, "2.0000", "200.0000", "600.0000");
}
inline J3PResult HighCard()
{
    return Hand({"2h", "7d", "9s"}, "high_card", false, "0.0000", "0.0000", "400.0000");
}
inline J3PResult Refused(std::string code, std::optional<std::string> message = std::nullopt)
{
    J3PResult r;
    r.Error = std::move(code);
    r.Message = std::move(message);
    return r;
}

class J3PWorld : public ::testing::Test
{
protected:
    J3PWorld() : app(Options(clock))
    {
        Platform::Clock::SetCurrent(&clock);
        Platform::Host::Device::ResetForTests();
        ResetShared();
        app.SetScreenSize({390, 844});
    }
    ~J3PWorld() override
    {
        app.Shutdown();
        for (int round = 0; round < 8 && Platform::MainThread::RunPending() > 0; ++round) {
        }
        ResetShared();
        Platform::Host::Device::ResetForTests();
        Platform::Clock::SetCurrent(nullptr);
    }

    // What a whole app in an earlier test may have left installed.
    static void ResetShared()
    {
        App::ModalStack::ResetForTests();
        App::GameScreenRegistry::ResetForTests();
        Demo::DemoPlay::ResetForTests();
        Client::Feel::Money::SetWalletSource({});
        Client::Framework::BalanceTrust::ResetForTests();
    }

    static Platform::Host::ApplicationOptions Options(Platform::ManualClock& clock)
    {
        Platform::Host::ApplicationOptions options;
        options.TimeSource = &clock;
        options.AudioOutput = std::make_unique<Platform::Audio::SilentAudioBackend>();
        return options;
    }

    // The layer with the screen on the scripted client, run until the table has started.
    void Open()
    {
        ASSERT_TRUE(Platform::Host::Resources::Root()) << "no assets folder";
        {
            Platform::Host::World& world = app.World();
            layer = world.CreateObject("Game:jackpot_3patti");
            auto view = layer->AddComponent<Platform::Host::DocumentView>();
            view->SetDocument(Platform::Host::Resources::LoadDocument("UI/Jackpot3Patti/Jackpot3PattiScreen"),
                              1);
            screen = layer->AddComponent<Jackpot3PattiScreen>();
            screen->UseClient(client);
            motion = std::make_shared<Client::Feel::MotionTokens>(Root());
            motion->ResolveWhenReady([] {});
        }
        for (int i = 0; i < 10 && !screen->Started(); ++i)
            Frame();
        ASSERT_TRUE(screen->Started());
        ASSERT_TRUE(motion->IsResolved());
        ASSERT_FALSE(Demo::DemoPlay::IsActive());
    }

    void Frame(int64_t ms = 16)
    {
        clock.Advance(ms);
        app.RunFrame();
    }
    void Run(int64_t ms)
    {
        for (int64_t spent = 0; spent < ms; spent += 16)
            Frame(16);
    }

    [[nodiscard]] Platform::Ui::Element* Root() const
    {
        auto view = layer->GetComponent<Platform::Host::DocumentView>();
        return view->Root()->Q<Platform::Ui::Element>(Jackpot3PattiScreen::kRootName);
    }
    [[nodiscard]] Platform::Ui::Element* Find(std::string_view name) const
    {
        return Root()->Q<Platform::Ui::Element>(name);
    }
    [[nodiscard]] std::string Text(std::string_view name) const
    {
        const auto* label = Root()->Q<Platform::Ui::Label>(name);
        return label != nullptr ? label->Text() : std::string("<missing ") + std::string(name) + ">";
    }
    [[nodiscard]] bool Has(std::string_view name, std::string_view cls) const
    {
        return Find(name)->HasClass(cls);
    }
    void Press(std::string_view name) const { Root()->Q<Platform::Ui::Button>(name)->Clicked.Raise(); }
    [[nodiscard]] bool Enabled(std::string_view name) const { return Find(name)->EnabledSelf(); }
    [[nodiscard]] std::vector<Table::PlayingCardElement*> Cards() const
    {
        return Find("hand")->Query<Table::PlayingCardElement>();
    }
    [[nodiscard]] static int64_t Whole(float ms) { return std::max<int64_t>(1, std::lround(ms)); }
    [[nodiscard]] int64_t FastMs() const { return Whole(motion->FastMs()); }
    [[nodiscard]] int64_t RevealMs() const { return Whole(motion->RevealMs()); }
    // From the reply's application to the settlement: the last card's start, its charge and flip.
    [[nodiscard]] int64_t SettleMs() const { return 2 * FastMs() + RevealMs() + FastMs(); }

    // Deals, answers at once and runs past the beat and the reveal to the settlement.
    void Play(J3PResult result)
    {
        Press("slip-action");
        ASSERT_TRUE(client->PendingBet) << "no bet sent";
        client->AnswerBet(std::move(result));
        Run(RevealMs() + SettleMs() + 64);
    }

    Platform::ManualClock clock;
    Platform::Host::Application app;
    std::shared_ptr<ScriptedClient> client = std::make_shared<ScriptedClient>();
    std::shared_ptr<Platform::Host::GameObject> layer;
    std::shared_ptr<Jackpot3PattiScreen> screen;
    std::shared_ptr<Client::Feel::MotionTokens> motion;
};

} // namespace Casino::Games::Jackpot3Patti::Testing
