#pragma once

// The car table's small world: a manual clock, a panel of the phone's size holding the shipped
// layout under quick motion timings (reveal 40 ms, normal 20 ms, celebrate 50 ms), a feed the
// test drives by hand and an offline context the test may change before it mounts the table.

#include "GameArt/ArtTestKit.h"
#include "GameKit/Framework/GameContext.h"
#include "GameKit/RoundCards/RoundTableWorld.h"
#include "Games/CarRoulette/CarRouletteScreen.h"
#include "HandCarRouletteFeed.h"
#include "Platform/Async/AsyncTestSupport.h"
#include "Platform/Ui/Controls/Button.h"
#include "Platform/Ui/Controls/Label.h"
#include "Platform/Ui/Documents/UiDocument.h"
#include "Platform/Ui/TapKit.h"

#include <algorithm>
#include <memory>
#include <string>
#include <string_view>

namespace Casino::Games::CarRoulette::Testing {

inline constexpr int64_t kRevealMs = 40;
inline constexpr int64_t kNormalMs = 20;

inline constexpr const char* kTimingCss = R"(
.timing { display: none; }
.timing--instant { transition-duration: 5ms; }
.timing--fast { transition-duration: 10ms; }
.timing--normal { transition-duration: 20ms; }
.timing--slow { transition-duration: 30ms; }
.timing--reveal { transition-duration: 40ms; }
.timing--celebrate { transition-duration: 50ms; }
.timing--spring { transition-duration: 20ms; }
.timing--spring-slow { transition-duration: 30ms; }
)";

using RoundCards::Testing::HandDemoView;

struct CarWorld
{
    CarWorld() : World(kTimingCss, {390, 844}) {}

    // The shipped layout under the panel, and a table fed by Feed with Context as it stands.
    void Mount()
    {
        // The layout without its sheets: the world's quick timings alone pace it, whatever else
        // the process has loaded.
        std::string xml = Games::Testing::AssetText("UI/CarRoulette/CarRouletteScreen.xml");
        for (auto at = xml.find("<Style "); at != std::string::npos; at = xml.find("<Style ", at))
            xml.erase(at, xml.find("/>", at) + 2 - at);
        const auto document = Platform::Ui::UiDocument::Parse(xml, "CarRouletteScreen.xml");
        document->Instantiate(World.panel.Root());
        Screen = std::make_unique<CarRouletteScreen>([feed = Feed] { return feed; });
        Screen->Attach(&World.panel.Root(), Context);
        Frames(3);
    }

    void Advance(int64_t ms)
    {
        for (int64_t left = ms; left > 0; left -= 5) {
            Loop.Advance(std::min<int64_t>(5, left));
            NowMs += std::min<int64_t>(5, left);
            World.Update(NowMs);
        }
        Loop.RunUntilIdle();
    }
    void Frames(int n)
    {
        for (int i = 0; i < n; ++i)
            Advance(5);
    }

    template <typename T> T* Get(std::string_view name) { return World.panel.Root().template Q<T>(name); }
    std::string Text(std::string_view name) { return Get<Platform::Ui::Label>(name)->Text(); }
    bool Has(std::string_view name, std::string_view cls)
    {
        return Get<Platform::Ui::Element>(name)->HasClass(cls);
    }
    Platform::Ui::Button* Tile(std::string_view key)
    {
        return Get<Platform::Ui::Button>("bet-" + std::string(key));
    }
    bool TileHas(std::string_view key, std::string_view cls) { return Tile(key)->HasClass(cls); }
    std::string TileStake(std::string_view key)
    {
        return Tile(key)->Q<Platform::Ui::Label>({}, "car__tile-stake")->Text();
    }
    void Tap(std::string_view key) { Platform::Testing::Click(*Tile(key)); }
    void Press(std::string_view name) { Platform::Testing::Click(*Get<Platform::Ui::Button>(name)); }

    void Open(int64_t round, std::optional<std::string> min = std::nullopt,
              std::optional<std::string> max = std::nullopt, int64_t locksInMs = 10000)
    {
        Feed->OpenedEvent.Raise(Rounds::RoundOpened{round, locksInMs, std::move(min), std::move(max)});
    }
    void Lock(int64_t round) { Feed->Locked.Raise(Rounds::RoundLocked{round, 2000}); }
    void Draw(int position, std::optional<std::string> car)
    {
        Feed->DrawnEvent.Raise(CarOutcome{position, std::move(car)});
    }
    void Settle(int64_t round, int32_t bets = 0)
    {
        Feed->Settled.Raise(Rounds::RoundSettled{round, 3000, bets});
    }
    static Rounds::MyBet Bet(int64_t id, std::string selection, std::string stake, std::string multiplier,
                             std::string payout, bool won)
    {
        return Rounds::MyBet{
            id, std::move(selection), std::move(stake), std::move(multiplier), std::move(payout), won};
    }
    // A landing run to its end.
    void Land(int position, std::optional<std::string> car)
    {
        Draw(position, std::move(car));
        Advance(4 * kRevealMs + 200);
    }

    Platform::Testing::TestLoop Loop;
    Games::Testing::PaintWorld World;
    std::shared_ptr<HandCarRouletteFeed> Feed = std::make_shared<HandCarRouletteFeed>();
    Client::Framework::GameContext Context = Client::Framework::GameContext::Offline();
    std::unique_ptr<CarRouletteScreen> Screen;
    int64_t NowMs = 0;
};

} // namespace Casino::Games::CarRoulette::Testing
