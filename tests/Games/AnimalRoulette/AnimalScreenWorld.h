/*
 * Mounts the real screen on a test panel and lets a test drive it by hand. A test mounts first,
 * raises round events through the feed helpers, moves time with Advance and reads labels and
 * classes back by element name or board key. Nothing can be looked up before mounting, because the
 * panel is still bare and Screen is null. The feed and the context exist from construction, and
 * the feed is shared with the screen, so an event raised here reaches it directly.
 */
#pragma once

// The Animal Roulette screen's small world: a manual clock, a phone-sized panel holding the
// shipped layout under quick motion timings, the hand feed and an offline context the test may
// change before it mounts the screen.

#include "GameArt/ArtTestKit.h"
#include "GameKit/Framework/GameContext.h"
#include "GameKit/RoundCards/RoundTableWorld.h"
#include "Games/AnimalRoulette/AnimalRouletteScreen.h"
#include "Games/AnimalRoulette/HandAnimalRouletteFeed.h"
#include "Platform/Async/AsyncTestSupport.h"
#include "Platform/Ui/Controls/Button.h"
#include "Platform/Ui/Controls/Label.h"
#include "Platform/Ui/Documents/UiDocument.h"
#include "Platform/Ui/TapKit.h"

#include <memory>
#include <regex>
#include <string>
#include <string_view>

namespace Casino::Games::AnimalRoulette::Testing {

using RoundCards::Testing::HandDemoView;

// Reveal 40 ms, so a landing takes 160 ms; normal 20 ms.
inline constexpr const char* kAnimalTimingsCss = R"(
.timing { display: none; }
.timing--instant { transition-duration: 5ms; }
.timing--fast { transition-duration: 10ms; }
.timing--normal { transition-duration: 20ms; }
.timing--slow { transition-duration: 30ms; }
.timing--reveal { transition-duration: 40ms; }
.timing--celebrate { transition-duration: 50ms; }
.timing--spring { transition-duration: 20ms; }
.timing--spring-slow { transition-duration: 30ms; }
.animal__wheel-stack { width: 300px; height: 300px; }
.animal__hub { width: 120px; height: 120px; }
.animal__tile-name { font-size: 11px; }
)";

struct AnimalScreenWorld
{
    AnimalScreenWorld() : World(kAnimalTimingsCss, {390, 844}) {}

    // The shipped layout without its sheets (the test's sheet stands in for them).
    static std::string Layout()
    {
        const std::string xml = Games::Testing::AssetText("UI/AnimalRoulette/AnimalRouletteScreen.xml");
        // Matches self-closing Style tags only. Excluding the closing bracket keeps a match inside
        // one tag, so the markup between two Style tags survives.
        return std::regex_replace(xml, std::regex("<Style [^>]*/>"), "");
    }

    void Mount()
    {
        // The elements must be in the panel before Attach, which gets the root to work on. The
        // provider holds its own copy of the Feed pointer, so replacing Feed after this has no
        // effect on the screen.
        const auto document = Platform::Ui::UiDocument::Parse(Layout(), "AnimalRouletteScreen.xml");
        document->Instantiate(World.panel.Root());
        Screen = std::make_unique<AnimalRouletteScreen>([feed = Feed] { return feed; });
        Screen->Attach(&World.panel.Root(), Context);
        Advance(20);
    }
    // A signed-in player, then Mount.
    void MountSignedIn()
    {
        // Set ahead of Mount so that the screen sees a session from its first moment.
        Context.HasSession = [] { return true; };
        Mount();
    }
    void MountInDemo()
    {
        // Demo keeps a second hold on the view given to the context, which lets a test read its
        // counters afterwards.
        Demo = std::make_shared<HandDemoView>();
        Context.Demo = Demo;
        Mount();
    }

    void Advance(int64_t ms)
    {
        // Time moves in steps of at most 5 ms, so 12 ms become 5, 5 and 2. In each step the loop's
        // due work runs before the panel's frame, which lets the frame see its effects. Zero skips
        // the steps but still drains the loop.
        for (int64_t left = ms; left > 0; left -= 5) {
            Loop.Advance(std::min<int64_t>(5, left));
            NowMs += std::min<int64_t>(5, left);
            World.Update(NowMs);
        }
        Loop.RunUntilIdle();
    }

    template <typename T> T* Get(std::string_view name) { return World.panel.Root().template Q<T>(name); }
    // The name must belong to a label in the layout, since the result is used unchecked.
    std::string Text(std::string_view name) { return Get<Platform::Ui::Label>(name)->Text(); }
    bool Has(std::string_view name, std::string_view cls)
    {
        return Get<Platform::Ui::Element>(name)->HasClass(cls);
    }
    void Press(std::string_view name) { Platform::Testing::Click(*Get<Platform::Ui::Button>(name)); }

    // The board button of a key: groups in "group-board", animals in "animal-board".
    Platform::Ui::Button* Board(std::string_view key)
    {
        // Groups are tried first by their class. An animal is found by its index instead, so
        // "tiger", index 11, is the twelfth tile, and this holds only while the tiles follow the
        // order of the animal table. An unknown key gives null, which BoardHas, BoardText and Tap
        // don't expect.
        for (auto* button : World.panel.Root().Query<Platform::Ui::Button>())
            if (button->HasClass("animal__group--" + std::string(key))) return button;
        const int32_t animal = AnimalWheel::IndexOfAnimal(key);
        if (animal < 0) return nullptr;
        auto tiles = World.panel.Root().Query<Platform::Ui::Button>({}, "animal__tile");
        return tiles.at(static_cast<std::size_t>(animal));
    }
    bool BoardHas(std::string_view key, std::string_view cls) { return Board(key)->HasClass(cls); }
    // The text of the board button's label of the given class.
    std::string BoardText(std::string_view key, std::string_view cls)
    {
        return Board(key)->Q<Platform::Ui::Label>({}, cls)->Text();
    }
    void Tap(std::string_view key) { Platform::Testing::Click(*Board(key)); }

    void Open(int64_t round, std::optional<std::string> min = "10.0000",
              std::optional<std::string> max = "5000.0000", int64_t locksInMs = 12000)
    {
        Feed->OpenedEvent.Raise(Rounds::RoundOpened{round, locksInMs, std::move(min), std::move(max)});
    }
    void Lock(int64_t round) { Feed->Locked.Raise(Rounds::RoundLocked{round, 2000}); }
    // Sends the three values as given, so a test can draw a position and an animal that don't
    // match. An outcome names no round, so it goes to whichever one is running.
    void Draw(int position, std::optional<std::string> animal, std::optional<std::string> group)
    {
        Feed->DrawnEvent.Raise(AnimalOutcome{position, std::move(animal), std::move(group)});
    }
    void Settle(int64_t round, int32_t betCount = 0)
    {
        Feed->Settled.Raise(Rounds::RoundSettled{round, 3000, betCount});
    }
    // A whole round that lands on position, its landing run out.
    void PlayRound(int64_t round, int position)
    {
        // Animal and group are derived from the ring, so the draw is consistent: 31 gives the
        // tiger and the hunters. The position must lie in 0 to 59, as it indexes the ring
        // unchecked.
        Open(round);
        Lock(round);
        const std::string_view key = AnimalWheel::Ring[static_cast<std::size_t>(position)];
        const auto animal = static_cast<std::size_t>(AnimalWheel::IndexOfAnimal(key));
        Draw(position, std::string(key),
             std::string(AnimalWheel::Groups[static_cast<std::size_t>(AnimalWheel::AnimalGroup[animal])]));
        Advance(400);
        Settle(round);
    }

    Platform::Testing::TestLoop Loop;
    Games::Testing::PaintWorld World;
    std::shared_ptr<HandAnimalRouletteFeed> Feed = std::make_shared<HandAnimalRouletteFeed>();
    Client::Framework::GameContext Context = Client::Framework::GameContext::Offline();
    std::shared_ptr<HandDemoView> Demo;
    // Declared after the loop, panel, feed and context, so it is destroyed before them and they
    // outlive it.
    std::unique_ptr<AnimalRouletteScreen> Screen;
    int64_t NowMs = 0;
};

} // namespace Casino::Games::AnimalRoulette::Testing
