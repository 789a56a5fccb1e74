// The lobby as a player sees it, at the window's size and at 720x1280, against committed
// references: the loading skeleton, both errors, the page scrolled top, middle and bottom, a
// search with results and with none as typed at the top of the page, a category, and the crash
// card in each phase.
#include "LobbyTestKit.h"

#include "Platform/Paint/ReferenceImage.h"
#include "Platform/Ui/Controls/Button.h"
#include "Platform/Ui/Controls/Label.h"
#include "Platform/Ui/Controls/ScrollView.h"
#include "Platform/Ui/Controls/TextField.h"
#include "Platform/Ui/TapKit.h"
#include "TestNames.h"

#include <gtest/gtest.h>

namespace Casino::Shell {
namespace {

using Platform::Testing::CaptureSize;
using ScreenTest::ScreenWorld;
using ScreenTest::Win;

constexpr int kSettleMs = 800;

std::filesystem::path ReferenceDir()
{
    return std::filesystem::path(__FILE__).parent_path() / "reference";
}

// A busy evening: the whole catalogue, a running race, big wins and a crash history.
void FillEvening(ScreenTest::FakeLobbyData& data)
{
    ScreenTest::FillCatalogue(data);
    data.BalanceText = "12480.5000";
    data.Wins = {Win(3, "Priya S.", "Crash", "18250", "36.50"), Win(2, "Rohan", "Mines", "4200", "8.40"),
                 Win(1, "", "Teen Patti", "950", "")};
    LobbyRace race;
    race.Id = 11;
    race.Name = "Diwali Turbo Race";
    race.State = "running";
    race.Metric = "weighted_turnover";
    race.TopPrize = "100000";
    race.PlacesPaid = 25;
    race.EndsAt = "2024-01-03T18:30:00Z";
    data.Race = race;
    data.Card.Recent = {"2.41", "1.07", "12.80", "1.55", "3.02", "1.00", "26.40", "1.91"};
}

class LobbyCapture : public ::testing::TestWithParam<CaptureSize>
{
protected:
    LobbyCapture() : World(GetParam().Width, GetParam().Height) { FillEvening(*World.Data); }

    void Check(const std::string& scene)
    {
        World.AdvanceMs(kSettleMs);
        const auto& shot = World.Render();
        (void)shot.WritePng((std::filesystem::path(::testing::TempDir()) /
                             (scene + "-" + std::string(GetParam().Tag) + ".png"))
                                .string());
        Platform::Testing::CheckAgainstReference(
            shot, ReferenceDir() / ("lobby-" + scene + "-" + std::string(GetParam().Tag) + ".png"));
    }
    void ScrollTo(float fraction)
    {
        auto* scroll = World.Find<Platform::Ui::ScrollView>("lobby-scroll");
        ASSERT_NE(scroll, nullptr);
        scroll->SetScrollOffset({0, scroll->MaxScrollOffset().Y * fraction});
    }
    // Scrolls the page so that the element sits at the top of the view.
    void ScrollToTop(std::string_view name)
    {
        auto* scroll = World.Find<Platform::Ui::ScrollView>("lobby-scroll");
        auto* target = World.Find(name);
        ASSERT_TRUE(scroll != nullptr && target != nullptr);
        const float y = target->WorldBound().Y - scroll->ContentContainer()->WorldBound().Y;
        scroll->SetScrollOffset({0, y - 12});
    }
    void Phase(CrashPhase phase, std::optional<std::string> multiplier, int32_t seconds = 0)
    {
        World.Data->Card.Phase = phase;
        World.Data->Card.Multiplier = std::move(multiplier);
        World.Data->Card.SecondsToLock = seconds;
        World.Data->Ticked.Raise();
    }

    ScreenWorld World;
};

TEST_P(LobbyCapture, LoadingAndThePageFromTopToBottom)
{
    World.Build();
    Check("loading");
    ASSERT_TRUE(World.Data->FinishLoad(true));
    Phase(CrashPhase::Flying, "2.37");
    Check("top");
    ScrollTo(0.5f);
    Check("middle");
    ScrollTo(1.0f);
    Check("bottom");
}

// The two errors a player can meet: no answer at all, and an answer that came but could not be
// read; each says what happened and offers the retry.
TEST_P(LobbyCapture, TheErrorForNoAnswerAndForAnUnreadableOne)
{
    World.Build();
    ASSERT_TRUE(World.Data->FinishLoad(false));
    Check("error-offline");
    Platform::Testing::Click(*World.Find("lobby-retry"));
    World.Data->Unreadable = true;
    ASSERT_TRUE(World.Data->FinishLoad(false));
    Check("error-unreadable");
}

TEST_P(LobbyCapture, SearchesAndACategory)
{
    World.BuildLoaded();
    Phase(CrashPhase::Betting, std::nullopt, 4);
    auto* field = World.Find<Platform::Ui::TextField>("lobby-search");
    ASSERT_NE(field, nullptr);
    // Unscrolled, as the player typing sees it: the results come up under the field.
    field->SetValue("roul");
    World.Frames(2);
    Check("search");
    field->SetValue("aviator");
    World.Frames(2);
    Check("search-none");
    World.Lobby->TryClearCategory();
    World.Frames(2);
    // The Slot chip starts past the rail's right edge at the phone's width: tapped, it comes
    // whole into view, so the player sees which category the grid shows.
    Platform::Ui::Button* slot = nullptr;
    for (auto* chip : World.Find("rail-row")->Query<Platform::Ui::Button>({}, "chip"))
        if (chip->Q<Platform::Ui::Label>()->Text() == "Slot") slot = chip;
    ASSERT_NE(slot, nullptr);
    Platform::Testing::Click(*slot);
    World.Frames(2);
    ASSERT_EQ(World.Lobby->SelectedCategory(), "slot");
    const Platform::Ui::Rect rail = World.Find("rail")->WorldBound();
    const Platform::Ui::Rect chip = slot->WorldBound();
    EXPECT_GE(chip.X, rail.X - 0.5f);
    EXPECT_LE(chip.X + chip.Width, rail.X + rail.Width + 0.5f) << "the chosen chip is cut at the rail's edge";
    ScrollToTop("grid-title");
    Check("category");
}

struct PhaseShot
{
    const char* Name;
    CrashPhase Phase;
    std::optional<std::string> Multiplier;
    int32_t Seconds;
};

TEST_P(LobbyCapture, TheCrashCardInEachPhase)
{
    World.BuildLoaded();
    const std::vector<PhaseShot> shots{{"connecting", CrashPhase::Connecting, std::nullopt, 0},
                                       {"waiting", CrashPhase::Waiting, std::nullopt, 0},
                                       {"betting", CrashPhase::Betting, std::nullopt, 3},
                                       {"starting", CrashPhase::Starting, std::nullopt, 0},
                                       {"flying", CrashPhase::Flying, "7.45", 0},
                                       {"crashed", CrashPhase::Crashed, "26.40", 0},
                                       {"invitation", CrashPhase::Invitation, std::nullopt, 0},
                                       {"stale", CrashPhase::Stale, std::nullopt, 0}};
    for (const PhaseShot& shot : shots) {
        if (shot.Phase == CrashPhase::Flying) {
            // A rising curve for the plot to draw.
            for (const char* step : {"1.00", "1.20", "1.55", "2.10", "3.05", "4.40", "5.90"})
                Phase(CrashPhase::Flying, std::string(step));
        }
        Phase(shot.Phase, shot.Multiplier, shot.Seconds);
        Check(std::string("crash-") + shot.Name);
    }
}

INSTANTIATE_TEST_SUITE_P(Sizes, LobbyCapture,
                         ::testing::Values(Platform::Testing::kPhone, Platform::Testing::kTall),
                         TestNames::From([](const CaptureSize& size) { return std::string(size.Tag); }));

} // namespace
} // namespace Casino::Shell
