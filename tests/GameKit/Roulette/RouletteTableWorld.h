#pragma once

// A roulette table's small world, for either table over the kit's screen: a manual clock, a
// phone-sized panel holding the table's shipped layout (its sheets left out) under quick motion
// timings, a hand-driven client handed in before the timings resolve, an offline context the test
// may change before it mounts the table, and the round records in the shapes the live clients make
// them. TScreen derives from RouletteScreenBase; TFake keeps the screen's round and settlement
// callbacks (Round, Settled), answers balance reads (AnswerBalance) and has a wall clock (WallMs).

#include "GameArt/ArtTestKit.h"
#include "GameKit/Framework/GameContext.h"
#include "GameKit/Roulette/RouletteRecords.h"
#include "Platform/Async/AsyncTestSupport.h"
#include "Platform/Ui/Controls/Button.h"
#include "Platform/Ui/Controls/Label.h"
#include "Platform/Ui/Documents/UiDocument.h"
#include "Platform/Ui/TapKit.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace Casino::Games::Roulette::Testing {

inline constexpr const char* kTableCss = R"(
.timing { display: none; }
.timing--instant { transition-duration: 5ms; }
.timing--fast { transition-duration: 10ms; }
.timing--normal { transition-duration: 20ms; }
.timing--slow { transition-duration: 30ms; }
.timing--reveal { transition-duration: 40ms; }
.timing--celebrate { transition-duration: 50ms; }
.timing--spring { transition-duration: 20ms; }
.timing--spring-slow { transition-duration: 30ms; }
.rl__wheel-frame { width: 160px; height: 160px; }
.rl__grid-scroll { height: 120px; flex-shrink: 0; }
.rl__grid { flex-direction: row; }
.rl__half { flex-grow: 1; }
.rl__row { flex-direction: row; height: 30px; }
.rl__cell { flex-grow: 1; height: 30px; }
.rl__clock-track { width: 200px; height: 4px; }
)";

// The quick timings' reveal beat.
inline constexpr int64_t kRevealMs = 40;

// Demo play on practice credits: pushes Credits when the table binds them and on Push, and counts
// notes.
class PracticeDemo final : public Client::Framework::IDemoView
{
public:
    // None: no demo session open.
    std::optional<Platform::Decimal> Credits = Platform::Decimal(500);
    int Wins = 0;
    int OutOfCredits = 0;
    int Refreshes = 0;

    [[nodiscard]] bool IsActive() const override { return true; }
    bool BindCredits(Platform::Ui::Element*,
                     std::function<void(const std::optional<Platform::Decimal>&)> onCredits) override
    {
        _push = std::move(onCredits);
        _push(Credits);
        return true;
    }
    // New credits (none: the session is gone), pushed to the bound table as the session would.
    void Push(std::optional<Platform::Decimal> credits)
    {
        Credits = std::move(credits);
        if (_push) _push(Credits);
    }
    void Refresh() override { ++Refreshes; }
    void NoteWin(const Platform::Decimal&, const Platform::Decimal&) override { ++Wins; }
    void NoteOutOfCredits() override { ++OutOfCredits; }
    [[nodiscard]] std::string ActionLabel(std::string_view realMoneyLabel) const override
    {
        return "DEMO " + std::string(realMoneyLabel);
    }
    [[nodiscard]] Platform::Task<std::optional<std::string>> TopUpAsync() override
    {
        return Platform::Task<std::optional<std::string>>::FromResult(std::nullopt);
    }
    [[nodiscard]] std::optional<std::string> RefusalReason(std::string_view) const override
    {
        return std::nullopt;
    }

private:
    std::function<void(const std::optional<Platform::Decimal>&)> _push;
};

template <class TScreen, class TFake> struct RouletteTableWorld
{
    // extraCss follows the world's sheet and wins over it.
    explicit RouletteTableWorld(std::string layout, std::string_view extraCss = {})
        : World(std::string(kTableCss) + std::string(extraCss), {390, 844}), Layout(std::move(layout))
    {
    }

    // The shipped layout with the table attached over Fake; the balance read answered.
    void Mount(const char* balance = "1000.0000")
    {
        std::string xml = Games::Testing::AssetText(Layout);
        ASSERT_FALSE(xml.empty()) << "the layout asset (set CASINO_ASSETS_DIR)";
        // The shipped sheets stay out: the world's sheet gives the timings and sizes.
        for (std::size_t at = xml.find("<Style "); at != std::string::npos; at = xml.find("<Style ", at))
            xml.erase(at, xml.find("/>", at) + 2 - at);
        const auto document = Platform::Ui::UiDocument::Parse(xml, Layout);
        document->Instantiate(World.panel.Root());
        Screen = std::make_unique<TScreen>();
        Screen->UseClient(Fake);
        Screen->Attach(&World.panel.Root(), Context);
        Frames(3);
        if (balance != nullptr) Fake->AnswerBalance(balance);
        Frames(1);
    }

    // Moves the clock (and the server's wall clock with it), running the panel every 5 ms.
    void Advance(int64_t ms)
    {
        for (int64_t left = ms; left > 0; left -= 5) {
            const int64_t step = std::min<int64_t>(5, left);
            Loop.Advance(step);
            NowMs += step;
            Fake->WallMs += step;
            World.Update(NowMs);
        }
        Loop.RunUntilIdle();
    }
    void Frames(int n)
    {
        for (int i = 0; i < n; ++i)
            Advance(5);
    }
    // Long enough for every beat, landing and wobble of the quick timings to end.
    void Settle() { Advance(600); }

    template <typename T> T* Get(std::string_view name) { return World.panel.Root().template Q<T>(name); }
    std::string Text(std::string_view name)
    {
        auto* label = Get<Platform::Ui::Label>(name);
        return label != nullptr ? label->Text() : std::string("<missing ") + std::string(name) + ">";
    }
    bool Has(std::string_view name, std::string_view cls)
    {
        return Get<Platform::Ui::Element>(name)->HasClass(cls);
    }
    void Press(std::string_view name) { Platform::Testing::Click(*Get<Platform::Ui::Button>(name)); }
    void TapCell(int32_t number)
    {
        if (number == 0) {
            Press("cell-0");
            return;
        }
        Platform::Testing::Click(*Cell(number));
    }
    Platform::Ui::Button* Cell(int32_t number)
    {
        const auto& positions = Screen->Positions();
        const auto found = positions.find("straight:" + std::to_string(number));
        return found == positions.end() ? nullptr : found->second.Control;
    }

    // --- the client's records
    RouletteRound Record(RoundState state, int64_t round, int32_t drawn = -1)
    {
        RouletteRound record;
        record.RoundId = std::to_string(round);
        record.State = state;
        record.LockAtUnixMs = Fake->WallMs + LocksInMs;
        record.ServerNowUnixMs = Fake->WallMs;
        record.Drawn = drawn;
        return record;
    }
    void Send(const RouletteRound& record)
    {
        ASSERT_TRUE(Fake->Round) << "the table subscribed";
        Fake->Round(record);
        Frames(1);
    }
    void Open(int64_t round) { Send(Record(RoundState::Open, round)); }
    void Lock(int64_t round) { Send(Record(RoundState::Locked, round)); }
    void Draw(int64_t round, int32_t number) { Send(Record(RoundState::Drawn, round, number)); }
    void SettleRound(int64_t round, int32_t number) { Send(Record(RoundState::Settled, round, number)); }
    void Pay(int64_t round, int32_t number, const char* staked, const char* returned,
             const char* balance = nullptr)
    {
        RouletteSettled settled;
        settled.RoundId = std::to_string(round);
        settled.Drawn = number;
        settled.TotalStaked = staked;
        settled.TotalReturned = returned;
        if (balance != nullptr) settled.Balance = balance;
        ASSERT_TRUE(Fake->Settled);
        Fake->Settled(settled);
        Frames(1);
    }

    Platform::Testing::TestLoop Loop;
    Games::Testing::PaintWorld World;
    std::string Layout;
    std::shared_ptr<TFake> Fake = std::make_shared<TFake>();
    Client::Framework::GameContext Context = Client::Framework::GameContext::Offline();
    std::unique_ptr<TScreen> Screen;
    int64_t NowMs = 0;
    int64_t LocksInMs = 10'000;
};

} // namespace Casino::Games::Roulette::Testing
