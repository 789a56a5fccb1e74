#include "GameKit/Ladder/LadderOutcomes.h"

#include "Platform/Ui/Controls/Label.h"
#include "Platform/Ui/Documents/Panel.h"
#include "TestNames.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace Casino::Games::Ladder {
namespace {

using Client::Framework::HistoryStrip;

enum class BetState : int32_t
{
    Idle = 0,
    Open = 1,
    SettledWin = 2,
    SettledLoss = 3,
    Void = 4,
    Odd = 9,
};

struct Outcome
{
    BetState State = BetState::Idle;
    std::string Multiplier;
};

// A strip with its pills' holder, as the ladder screens lay it out.
struct Strip
{
    Strip()
    {
        auto root = std::make_shared<Platform::Ui::Element>();
        root->SetName("history");
        items = std::make_shared<Platform::Ui::Element>();
        items->SetName("history-items");
        root->Add(items);
        panel.Root().Add(root);
        strip = HistoryStrip::Bind(&panel.Root(), nullptr, "history");
    }

    // Each pill, front first, as "label" with "+" for won and "-" for lost.
    [[nodiscard]] std::vector<std::string> Pills() const
    {
        std::vector<std::string> pills;
        for (const auto& pill : items->Children()) {
            std::string text = static_cast<const Platform::Ui::Label&>(*pill->ChildAt(0)).Text();
            if (pill->HasClass(HistoryStrip::kWonClass)) text += "+";
            if (pill->HasClass(HistoryStrip::kLostClass)) text += "-";
            pills.push_back(std::move(text));
        }
        return pills;
    }

    Platform::Ui::Panel panel;
    std::shared_ptr<Platform::Ui::Element> items;
    HistoryStrip strip;
};

struct FillCase
{
    const char* Name;
    std::vector<Outcome> NewestFirst;
    std::vector<std::string> Front;
    std::string Best;
};

class LadderOutcomesFill : public ::testing::TestWithParam<FillCase>
{
};

TEST_P(LadderOutcomesFill, PutsTheNewestInFrontAndNamesTheBest)
{
    const FillCase& row = GetParam();
    Strip strip;
    strip.strip.PushNeutral("stale");
    LadderOutcomes::Fill(strip.strip, row.NewestFirst, "MINE");
    EXPECT_EQ(strip.Pills(), row.Front);
    EXPECT_EQ(LadderOutcomes::BestText(LadderOutcomes::Best(row.NewestFirst)), row.Best);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, LadderOutcomesFill,
    ::testing::Values(
        FillCase{"MixedPage",
                 {{BetState::SettledWin, "2.5"},
                  {BetState::SettledLoss, ""},
                  {BetState::Void, "0"},
                  {BetState::SettledWin, ""}},
                 {"2.50x", "MINE-", "VOID", "WON+"},
                 "BEST 2.50x"},
        // A win whose multiplier is missing, zero or unreadable is still a win, and no best.
        FillCase{"WinsWithoutAReadableMultiplier",
                 {{BetState::SettledWin, "0"}, {BetState::SettledWin, "x1.5"}, {BetState::SettledWin, "-3"}},
                 {"WON+", "WON+", "WON+"},
                 ""},
        // Open, idle and unknown states push nothing, and a loss's multiplier is never a best.
        FillCase{"StatesThatPushNothing",
                 {{BetState::Open, "3"},
                  {BetState::Idle, "4"},
                  {BetState::Odd, "5"},
                  {BetState::SettledLoss, "9"},
                  {BetState::SettledWin, "1.2"},
                  {BetState::SettledWin, "12.04"}},
                 {"MINE-", "1.20x", "12.04x"},
                 "BEST 12.04x"},
        FillCase{"EmptyPage", {}, {}, ""}),
    TestNames::From(&FillCase::Name));

TEST(LadderOutcomes, PushesTheGamesOwnLossWordAndNothingWithoutAStrip)
{
    Strip strip;
    LadderOutcomes::Push(strip.strip, EndingOf(BetState::SettledLoss), "", "BURNED");
    EXPECT_EQ(strip.Pills(), std::vector<std::string>{"BURNED-"});

    HistoryStrip absent = HistoryStrip::Bind(nullptr, nullptr, "history");
    LadderOutcomes::Push(absent, Ending::Won, "2", "BURNED");
    LadderOutcomes::Fill(absent, std::vector<Outcome>{{BetState::Void, ""}}, "BURNED");
    EXPECT_FALSE(absent.IsPresent());
}

} // namespace
} // namespace Casino::Games::Ladder
