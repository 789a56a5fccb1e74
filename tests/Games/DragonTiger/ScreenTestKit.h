/*
 * Mounts a DragonTigerScreen in a test panel from an inline stylesheet and markup, then offers one
 * call that feeds it a drawn round. The stylesheet goes to the base class at construction, the
 * markup is mounted after it, and some frames run before the test gets control. From there a test
 * works through the base's members and Draw.
 */
#pragma once

// The Dragon Tiger table's small world: a manual clock, a panel holding a trimmed layout with
// the elements the checks read, quick motion timings, and a feed the test drives by hand.

#include "GameArt/ArtTestKit.h"
#include "GameKit/RoundCards/RoundTableWorld.h"
#include "GameKit/SharedRounds/HandRoundFeed.h"
#include "Games/DragonTiger/DragonTigerScreen.h"
#include "Json/JsonValue.h"
#include "Models/BalanceChangedEvent.h"
#include "Models/FairnessRecords.h"
#include "Models/RoundViews.h"
#include "Platform/Async/AsyncTestSupport.h"
#include "Platform/Ui/Controls/Button.h"
#include "Platform/Ui/Controls/Label.h"
#include "Platform/Ui/Documents/UiDocument.h"
#include "Platform/Ui/TapKit.h"

#include <memory>
#include <string>
#include <vector>

namespace Casino::Games::DragonTiger::Testing {

using HandFeed = RoundCards::Testing::HandFeed;

// The durations run from 5 to 50 ms, so a transition ends within a few frames. The phase track has
// a fixed size because its bar is empty and would give it none.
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
.phase-track { width: 200px; height: 4px; }
)";

// Elements tied to a bet join a prefix to the bet's code, as in bet-dragon_suit_h and
// pip-dragon_suit_h. Four codes have a button here, so a check on another code needs its elements
// added first.
inline constexpr const char* kTableXml = R"(<UI>
  <VisualElement name="dt-root">
    <Label name="balance-amount"/>
    <Label name="phase-label"/><Label name="phase-clock"/>
    <VisualElement class="phase-track"><VisualElement name="phase-bar"/></VisualElement>
    <VisualElement name="felt">
      <VisualElement name="seat-dragon"><VisualElement name="slot-dragon"/><Label name="seat-dragon-note"/></VisualElement>
      <VisualElement name="seat-tiger"><VisualElement name="slot-tiger"/><Label name="seat-tiger-note"/></VisualElement>
    </VisualElement>
    <ScrollView name="history"/><Label name="road-counts"/><Label name="road-streak"/>
    <Label name="pulse-count"/><Label name="pulse-last"/>
    <VisualElement name="board">
      <Button name="bet-dragon"><Label name="stakeon-dragon"/><Label name="chance-dragon"/></Button>
      <Button name="bet-tiger"><Label name="stakeon-tiger"/></Button>
      <Button name="bet-tie"><Label name="stakeon-tie"/></Button>
      <Button name="bet-dragon_suit_h"><VisualElement name="pip-dragon_suit_h"/></Button>
    </VisualElement>
    <Label name="betline-total"/><Label name="betline-error"/>
    <Label name="stake-amount"/><Button name="stake-10"/><Button name="stake-minus"/>
    <VisualElement name="result"><VisualElement name="result-icon"/><Label name="result-label"/><Label name="result-amount"/></VisualElement>
    <ScrollView name="board-scroll"/><Button name="sidebets-toggle"/>
    <Button name="guest-cta"><Label name="guest-cta-label"/></Button>
    <VisualElement name="toasts"/>
  </VisualElement>
</UI>)";

struct TableWorld : RoundCards::Testing::RoundTableWorld<DragonTigerScreen>
{
    explicit TableWorld(std::shared_ptr<Client::Feel::GameFeedback> feedback = nullptr)
        : RoundTableWorld(kTableCss, std::move(feedback))
    {
        Mount(kTableXml, "DragonTigerTest.xml");
        // Runs after the mount, so a test starts on a screen that has already been through
        // updates.
        Frames(3);
    }

    // The cards stay a queen of hearts against a three of spades whatever the result says, so
    // "tiger" or "tie" arrives with cards that do not match it. The result goes into the JSON
    // unescaped and must hold no quote or backslash.
    void Draw(int64_t round, const char* result = "dragon")
    {
        DrawOutcome(round, std::string("{\"dragon\":{\"rank\":12,\"suit\":\"h\"},") +
                               "\"tiger\":{\"rank\":3,\"suit\":\"s\"},\"result\":\"" + result + "\"}");
    }
};

} // namespace Casino::Games::DragonTiger::Testing
