#pragma once
// The Card Finding screen's small world: an application on the manual clock (no sound, no app
// root, so every bet passes the sign-in gate) holding one game layer built from the shipped
// layout, with the screen on a scripted client whose answers the test hands out when it likes.

#include "App/Frame/ModalStack.h"
#include "App/GameScreenRegistry.h"
#include "Client/Feel/Money/Money.h"
#include "Client/Feel/Motion/MotionTokens.h"
#include "Client/Framework/BalanceTrust.h"
#include "Demo/DemoPlay.h"
#include "Games/CardFinding/CardFindingScreen.h"
#include "Games/CardFinding/ICardFindingClient.h"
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

#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <utility>
#include <vector>

namespace Casino::Games::CardFinding::Testing {

struct SentBet
{
    std::string Stake;
    int32_t Layout = 0;
    std::vector<int32_t> Picks;
};

// Every request kept with its callback, answered by the test.
class ScriptedClient final : public ICardFindingClient
{
public:
    void PlaceBet(const std::string& stake, int32_t layout, std::span<const int32_t> picks,
                  std::function<void(CardFindingResult)> onResult) override
    {
        Bets.push_back({stake, layout, std::vector<int32_t>(picks.begin(), picks.end())});
        PendingBet = std::move(onResult);
    }
    void Balance(std::function<void(const std::string&)> onResult) override
    {
        ++BalanceAsks;
        PendingBalance = std::move(onResult);
    }
    void Wins(std::function<void(std::vector<Models::FeedWinEvent>)> onResult) override
    {
        ++WinsAsks;
        PendingWins = std::move(onResult);
    }
    void Dispose() override { Disposed = true; }

    void AnswerBet(CardFindingResult result) { std::exchange(PendingBet, nullptr)(std::move(result)); }
    void AnswerBalance(const std::string& wire) { std::exchange(PendingBalance, nullptr)(wire); }
    void AnswerWins(std::vector<Models::FeedWinEvent> wins)
    {
        std::exchange(PendingWins, nullptr)(std::move(wins));
    }

    std::vector<SentBet> Bets;
    int BalanceAsks = 0;
    int WinsAsks = 0;
    bool Disposed = false;
    std::function<void(CardFindingResult)> PendingBet;
    std::function<void(const std::string&)> PendingBalance;
    std::function<void(std::vector<Models::FeedWinEvent>)> PendingWins;
};

// A settled answer as the server's reply reads: the multiplier and payout on a stake of 100.
inline CardFindingResult Answer(int32_t layout, std::vector<int32_t> picks, int32_t prize,
                                std::string multiplier, std::string balance = "900.0000")
{
    CardFindingResult r;
    r.BetId = "77";
    r.Layout = layout;
    r.Picks = std::move(picks);
    r.Prize = prize;
    r.Won = prize >= 0 && std::find(r.Picks.begin(), r.Picks.end(), prize) != r.Picks.end();
    r.Multiplier = r.Won ? multiplier : "0.0000";
    r.Payout = r.Won ? (Platform::Decimal::Parse(multiplier) * Platform::Decimal(100)).ToString() : "0.0000";
    r.Balance = std::move(balance);
    return r;
}

inline CardFindingResult Refused(std::string code, std::optional<std::string> message = std::nullopt)
{
    CardFindingResult r;
    r.Error = std::move(code);
    r.Message = std::move(message);
    return r;
}

class CardFindingWorld : public ::testing::Test
{
protected:
    CardFindingWorld() : app(Options(clock))
    {
        Platform::Clock::SetCurrent(&clock);
        Platform::Host::Device::ResetForTests();
        ResetShared();
        app.SetScreenSize({390, 844});
    }
    ~CardFindingWorld() override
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
            layer = world.CreateObject("Game:card_finding");
            auto view = layer->AddComponent<Platform::Host::DocumentView>();
            view->SetDocument(Platform::Host::Resources::LoadDocument("UI/CardFinding/CardFindingScreen"), 1);
            screen = layer->AddComponent<CardFindingScreen>();
            screen->UseClient(client);
            motion = std::make_shared<Client::Feel::MotionTokens>(Root());
            motion->ResolveWhenReady([] {});
        }
        for (int i = 0; i < 10 && !screen->Started(); ++i)
            Frame();
        ASSERT_TRUE(screen->Started());
        ASSERT_TRUE(motion->IsResolved());
        ASSERT_FALSE(Demo::DemoPlay::IsActive());
        Frame();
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
        return view->Root()->Q<Platform::Ui::Element>(CardFindingScreen::kRootName);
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

    // The board's cards in position order.
    [[nodiscard]] std::vector<Platform::Ui::Button*> Cards() const
    {
        return Find("grid")->Query<Platform::Ui::Button>({}, "cf-screen__card");
    }
    [[nodiscard]] Platform::Ui::Button* Card(std::size_t i) const { return Cards().at(i); }
    void Tap(std::size_t i) const { Card(i)->Clicked.Raise(); }
    [[nodiscard]] bool CardHas(std::size_t i, std::string_view cls) const { return Card(i)->HasClass(cls); }
    // How many cards carry the class.
    [[nodiscard]] std::size_t Count(std::string_view cls) const
    {
        std::size_t n = 0;
        for (auto* card : Cards())
            n += card->HasClass(cls) ? 1 : 0;
        return n;
    }
    [[nodiscard]] std::vector<Platform::Ui::Button*> Chips() const
    {
        return Find("rail-items")->Query<Platform::Ui::Button>({}, "cf-screen__rail-item");
    }

    [[nodiscard]] static int64_t Whole(float ms) { return std::max<int64_t>(1, std::lround(ms)); }
    [[nodiscard]] int64_t FastMs() const { return Whole(motion->FastMs()); }
    [[nodiscard]] int64_t NormalMs() const { return Whole(motion->NormalMs()); }
    [[nodiscard]] int64_t RevealMs() const { return Whole(motion->RevealMs()); }
    // From the reply's application to the settlement of a board of this many cards.
    [[nodiscard]] int64_t TurnMs(int32_t cards) const
    {
        const int32_t wave = cards <= 10 ? 1 : cards <= 20 ? 2 : 8;
        const int64_t waves = (cards + wave - 1) / wave;
        return (waves - 1) * FastMs() + FastMs() / 2 + FastMs();
    }

    // Names the positions, bets, answers at once and runs past the beat and the turn to the
    // settlement.
    void Play(CardFindingResult result, std::vector<int32_t> picks = {})
    {
        for (int32_t p : picks)
            Tap(static_cast<std::size_t>(p));
        Press("slip-action");
        ASSERT_TRUE(client->PendingBet) << "no bet sent: " << Text("slip-error");
        const int32_t cards = static_cast<int32_t>(Cards().size());
        client->AnswerBet(std::move(result));
        // Each chained wave timer may fire up to a frame late.
        Run(RevealMs() + TurnMs(std::max(cards, 52)) + 16 * 8 + 64);
    }

    Platform::ManualClock clock;
    Platform::Host::Application app;
    std::shared_ptr<ScriptedClient> client = std::make_shared<ScriptedClient>();
    std::shared_ptr<Platform::Host::GameObject> layer;
    std::shared_ptr<CardFindingScreen> screen;
    std::shared_ptr<Client::Feel::MotionTokens> motion;
};

} // namespace Casino::Games::CardFinding::Testing
