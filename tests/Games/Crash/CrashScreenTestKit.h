#pragma once
// The crash screen's small world: an application on a manual clock, the shipped layout, and a
// feed the test drives by hand (server time, round events, held answers to bets and cash-outs).
// The screen reads time from the clock in its context, so no platform clock is installed.
#include "App/Frame/SheetStack.h"
#include "Feel/Sound/AudioService.h"
#include "GameKit/Framework/GameContext.h"
#include "Games/Crash/CrashBetSlip.h"
#include "Games/Crash/CrashScreen.h"
#include "Games/Crash/ICrashFeed.h"
#include "Platform/Async/ManualClock.h"
#include "Platform/Audio/AudioBackend.h"
#include "Platform/Audio/SilentAudioBackend.h"
#include "Platform/Core/Log.h"
#include "Platform/Host/Application.h"
#include "Platform/Host/DocumentView.h"
#include "Platform/Host/GameObject.h"
#include "Platform/Host/Resources.h"
#include "Platform/Host/World.h"
#include "Platform/Ui/Controls/Button.h"
#include "Platform/Ui/Controls/Label.h"
#include "Platform/Ui/Controls/TemplateContainer.h"
#include "Platform/Ui/Documents/UiDocument.h"
#include "Platform/Ui/Layout/ITextMeasurer.h"
#include "Platform/Ui/TapKit.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Casino::Games::Crash::ScreenTest {

// The feed as the screen sees it, with every request kept so the test answers it when it likes.
class ManualCrashFeed final : public ICrashFeed
{
public:
    struct Bet
    {
        std::string Stake;
        std::optional<std::string> AutoCashOut;
        BetPlacedHandler OnPlaced;
    };
    struct CashOutCall
    {
        std::string BetId;
        CashOutHandler OnAck;
    };

    Platform::Event<const RoundOpen&>& RoundOpened() override { return Opened; }
    Platform::Event<const RoundLocked&>& RoundLockedEvent() override { return Locked; }
    Platform::Event<const RoundDrawn&>& RoundDrawnEvent() override { return Drawn; }
    Platform::Event<const RoundSettled&>& RoundSettledEvent() override { return Settled; }
    Platform::Event<>& BetsReset() override { return Reset; }
    Platform::Event<const BetsSnapshot&>& BetsRestored() override { return Restored; }
    Platform::Event<const PeerBet&>& PeerBetPlaced() override { return PeerBets; }
    Platform::Event<const PeerCashOut&>& PeerCashedOut() override { return PeerCashOuts; }
    Platform::Event<const std::string&>& BalanceChanged() override { return Balance; }
    Platform::Event<const MyBetSettlement&>& MyBetSettled() override { return MySettled; }
    Platform::Event<const std::string&>& RoundMissed() override { return Missed; }
    Platform::Event<const MyBetSettlement&>& MyBetCashedOut() override { return MyCashedOut; }
    Platform::Event<bool>& LinkChanged() override { return Link; }
    [[nodiscard]] bool LinkUp() const override { return Up; }

    [[nodiscard]] int64_t ServerNowUnixMs() const override { return NowMs; }
    void Subscribe() override { ++Subscribes; }
    void Unsubscribe() override { ++Unsubscribes; }
    void PlaceBet(const std::string& stake, const std::optional<std::string>& autoCashOut,
                  BetPlacedHandler onPlaced) override
    {
        Bets.push_back({stake, autoCashOut, std::move(onPlaced)});
    }
    void CashOut(const std::string& betId, CashOutHandler onAck) override
    {
        CashOuts.push_back({betId, std::move(onAck)});
    }
    void FetchLiveBet(const std::string& betId, LiveBetHandler onView) override
    {
        LiveReads.emplace_back(betId, std::move(onView));
    }
    void FetchDemoSettlement(const std::string& roundId, SettlementHandler) override
    {
        DemoSettlementReads.push_back(roundId);
    }

    Platform::Event<const RoundOpen&> Opened;
    Platform::Event<const RoundLocked&> Locked;
    Platform::Event<const RoundDrawn&> Drawn;
    Platform::Event<const RoundSettled&> Settled;
    Platform::Event<> Reset;
    Platform::Event<const BetsSnapshot&> Restored;
    Platform::Event<const PeerBet&> PeerBets;
    Platform::Event<const PeerCashOut&> PeerCashOuts;
    Platform::Event<const std::string&> Balance;
    Platform::Event<const MyBetSettlement&> MySettled;
    Platform::Event<const std::string&> Missed;
    Platform::Event<const MyBetSettlement&> MyCashedOut;
    Platform::Event<bool> Link;
    bool Up = true;

    int64_t NowMs = 1'700'000'000'000;
    int Subscribes = 0;
    int Unsubscribes = 0;
    std::vector<Bet> Bets;
    std::vector<CashOutCall> CashOuts;
    std::vector<std::pair<std::string, LiveBetHandler>> LiveReads;
    std::vector<std::string> DemoSettlementReads;
};

// What the screen asks of the one loop voice and the one-shots, kept as the sound service would
// hand it to the device: a start sets the loop's pitch and volume, a retune reaches only a playing
// loop, volumes clamped.
class LoopRecorder final : public Client::Feel::GameFeedback
{
public:
    void Play(Client::Feel::GameSound, float volume) override
    {
        OneShotVolumes.push_back(Client::Feel::AudioService::ClampVolume(volume));
    }
    void StartLoop(Client::Feel::GameSound, float pitch, float volume) override
    {
        Pitches.push_back(pitch);
        Volumes.push_back(Client::Feel::AudioService::ClampVolume(volume));
        _playing = true;
    }
    void TuneLoop(float pitch, float volume) override
    {
        if (!_playing) return;
        Pitches.push_back(pitch);
        Volumes.push_back(Client::Feel::AudioService::ClampVolume(volume));
    }
    void StopLoop() override { _playing = false; }
    void ArmOnFirstGesture(Platform::Ui::Element*) override {}
    void Vibrate(Client::Feel::HapticStrength, int32_t) override {}

    [[nodiscard]] bool IsLoopPlaying() const { return _playing; }

    std::vector<float> Pitches;
    std::vector<float> Volumes;
    std::vector<float> OneShotVolumes;

private:
    bool _playing = false;
};

// The screen on the shipped layout, its feed in the test's hands; a signed-in player unless the
// test says otherwise. Frames move the host clock and the feed's server clock together.
class ScreenWorld : public ::testing::Test
{
protected:
    static constexpr int64_t kFrameMs = 16;
    static constexpr int64_t kBettingMs = 5000;

    ScreenWorld() : ScreenWorld(nullptr) {}
    // With a text measurer of the caller's (captures measure with the painter's own).
    explicit ScreenWorld(std::shared_ptr<Platform::Ui::ITextMeasurer> measurer)
        : app(Options(clock, std::move(measurer)))
    {
        context.Feedback = audio;
        app.SetScreenSize({390, 844});
    }

    ~ScreenWorld() override { app.Shutdown(); }

    static Platform::Host::ApplicationOptions Options(Platform::ManualClock& manual,
                                                      std::shared_ptr<Platform::Ui::ITextMeasurer> measurer)
    {
        Platform::Host::ApplicationOptions options;
        options.TimeSource = &manual;
        options.TextMeasurer = std::move(measurer);
        options.AudioOutput = std::make_unique<Platform::Audio::SilentAudioBackend>();
        return options;
    }

    // The screen on the layout, enabled and settled until its feed subscribed.
    void Open()
    {
        auto object = app.World().CreateObject("Game:crash");
        view = object->AddComponent<Platform::Host::DocumentView>();
        view->SetDocument(Platform::Host::Resources::LoadDocument("UI/Crash/CrashScreen"), 1);
        CrashScreen::Services services;
        services.MakeFeed = [this]() -> std::shared_ptr<ICrashFeed> { return feed; };
        screen = object->AddComponent<CrashScreen>(Context(), services);
        layer = object;
        for (int i = 0; i < 6 && feed->Subscribes == 0; ++i)
            Frame();
        ASSERT_EQ(feed->Subscribes, 1) << "the feed starts once the timing classes resolve";
    }

    // The context the screen is handed: offline but for the test's session flag, and whatever the
    // test put in context (a gate, a demo view) before Open.
    [[nodiscard]] Client::Framework::GameContext Context()
    {
        Client::Framework::GameContext given = context;
        given.HasSession = [this] { return signedIn; };
        given.Clock = &clock;
        return given;
    }

    void Frame(int64_t ms = kFrameMs)
    {
        clock.Advance(ms);
        feed->NowMs += ms;
        app.RunFrame();
    }
    void Run(int64_t ms)
    {
        for (int64_t spent = 0; spent < ms; spent += kFrameMs)
            Frame();
    }

    // --- rounds, timed from the feed's server clock
    void OpenRound(const std::string& id, int64_t bettingMs = kBettingMs)
    {
        RoundOpen e;
        e.RoundId = id;
        e.ServerNowUnixMs = feed->NowMs;
        e.LockAtUnixMs = feed->NowMs + bettingMs;
        e.SeedHash = "c0ffee";
        feed->Opened.Raise(e);
    }
    // The curve starts after preCurveMs; a draw time when drawInMs is given.
    void LockRound(const std::string& id, int64_t preCurveMs = 0, std::optional<int64_t> drawInMs = {})
    {
        RoundLocked e;
        e.RoundId = id;
        e.ServerNowUnixMs = feed->NowMs;
        e.CurveStartsAtUnixMs = feed->NowMs + preCurveMs;
        e.DrawsAtUnixMs = drawInMs ? e.CurveStartsAtUnixMs + *drawInMs : 0;
        feed->Locked.Raise(e);
    }
    void DrawRound(const std::string& id, const std::string& crashPoint)
    {
        feed->Drawn.Raise(RoundDrawn{id, crashPoint});
    }
    void SettleRound(const std::string& id, int32_t betCount = 0, std::optional<std::string> balance = {})
    {
        RoundSettled e;
        e.RoundId = id;
        e.BetCount = betCount;
        e.Balance = std::move(balance);
        feed->Settled.Raise(e);
    }
    void PushBalance(const std::string& wire) { feed->Balance.Raise(wire); }

    // --- the layout
    [[nodiscard]] Platform::Ui::Element& Root() const { return *view->Root(); }
    template <typename T = Platform::Ui::Element> [[nodiscard]] T& Get(std::string_view name) const
    {
        T* found = view->Root()->Q<T>(name);
        if (found == nullptr) throw std::runtime_error("no element " + std::string(name));
        return *found;
    }
    [[nodiscard]] std::string Text(std::string_view name) const
    {
        return Get<Platform::Ui::Label>(name).Text();
    }
    void Tap(std::string_view name) { Platform::Testing::Click(Get<Platform::Ui::Button>(name)); }

    // A bet of slip A accepted by the server on round id (with its echo of the target).
    void PlaceAndAccept(const std::string& betId, const std::string& roundId,
                        std::optional<std::string> autoCashOut = std::nullopt)
    {
        Tap("slip-a-action");
        ASSERT_FALSE(feed->Bets.empty());
        BetPlaced ack;
        ack.BetId = betId;
        ack.RoundId = roundId;
        ack.AutoCashOut = std::move(autoCashOut);
        feed->Bets.back().OnPlaced(ack);
    }

    Platform::LogCapture log;
    Platform::ManualClock clock;
    Platform::Host::Application app;
    std::shared_ptr<LoopRecorder> audio = std::make_shared<LoopRecorder>();
    std::shared_ptr<ManualCrashFeed> feed = std::make_shared<ManualCrashFeed>();
    std::shared_ptr<Platform::Host::GameObject> layer;
    std::shared_ptr<Platform::Host::DocumentView> view;
    std::shared_ptr<CrashScreen> screen;
    Client::Framework::GameContext context = Client::Framework::GameContext::Offline();
    bool signedIn = true;
};

} // namespace Casino::Games::Crash::ScreenTest
