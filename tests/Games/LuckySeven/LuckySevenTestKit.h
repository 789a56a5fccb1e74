/*
 * Puts a LuckySevenScreen into a test world that a test can use as soon as it is constructed. The
 * style text goes to the base class first, the layout is mounted next and three frames run before
 * the test body starts. From then on tests send events, tap and move the clock through the base,
 * and Draw adds this game's own outcome with a card and a zone. The durations in the style text
 * and the names in the layout are shared with the tests, which count milliseconds and look up
 * elements by them.
 */
#pragma once

// The Lucky Seven table's small world: a manual clock, a panel holding a trimmed layout with the
// elements the checks read, quick motion timings, and the card kit's hand-held feed.

#include "GameArt/ArtTestKit.h"
#include "GameKit/RoundCards/RoundTableWorld.h"
#include "Games/LuckySeven/LuckySevenScreen.h"
#include "Json/JsonValue.h"
#include "Models/RoundViews.h"
#include "Platform/Async/AsyncTestSupport.h"
#include "Platform/Ui/Controls/Button.h"
#include "Platform/Ui/Controls/Label.h"
#include "Platform/Ui/Documents/UiDocument.h"
#include "Platform/Ui/TapKit.h"

#include <memory>
#include <string>

namespace Casino::Games::LuckySeven::Testing {

using HandFeed = RoundCards::Testing::HandFeed;

// The motion durations reach the screen as style rules, so a test shortens them here without
// touching the screen. Tests add them up: a card needs reveal 100 ms plus fast 10 ms until its
// face shows, and the usual Advance(130) leaves 20 ms to spare. A longer reveal would break those
// sums.
inline constexpr const char* kLsCss = R"(
.timing { display: none; }
.timing--instant { transition-duration: 5ms; }
.timing--fast { transition-duration: 10ms; }
.timing--normal { transition-duration: 20ms; }
.timing--slow { transition-duration: 30ms; }
.timing--reveal { transition-duration: 100ms; }
.timing--celebrate { transition-duration: 50ms; }
.timing--spring { transition-duration: 20ms; }
.timing--spring-slow { transition-duration: 30ms; }
.phase-track { width: 200px; height: 4px; }
)";

// Tests look elements up by name and click through the pointer they get, so a cell must be listed
// here before a test can tap it. The board has five: below, seven, above, red and suit_h. The
// ls__cell-cap label is left out because the screen adds it, and history-empty is there for the
// screen to remove.
inline constexpr const char* kLsXml = R"(<UI>
  <VisualElement name="ls-root">
    <Label name="balance-amount"/><Label name="table-round"/><Label name="table-live"/><Label name="social"/>
    <Label name="phase-label"/><Label name="phase-clock"/>
    <VisualElement class="phase-track"><VisualElement name="phase-bar"/></VisualElement>
    <VisualElement name="felt">
      <VisualElement name="card"/>
      <Label name="zone-word"/><Label name="card-caption"/><Label name="card-fair"/>
      <Button name="half-below"><Label name="half-stake-below"/><Label name="half-price-below"/><Label name="half-tag-below"/></Button>
      <Button name="half-above"><Label name="half-stake-above"/><Label name="half-price-above"/><Label name="half-tag-above"/></Button>
      <VisualElement name="track-1"/><VisualElement name="track-2"/><VisualElement name="track-3"/>
      <VisualElement name="track-4"/><VisualElement name="track-5"/><VisualElement name="track-6"/>
      <VisualElement name="track-7"/><VisualElement name="track-8"/><VisualElement name="track-9"/>
      <VisualElement name="track-10"/><VisualElement name="track-11"/><VisualElement name="track-12"/>
      <VisualElement name="track-13"/>
    </VisualElement>
    <VisualElement name="history"><Label name="history-head"/><Label name="history-empty"/></VisualElement>
    <Label name="count-below"/><Label name="count-seven"/><Label name="count-above"/><Label name="drought"/>
    <VisualElement name="board">
      <Button name="bet-below"><Label class="ls__cell-odds" text="2x"/><Label name="stakeon-below"/></Button>
      <Button name="bet-seven"><Label class="ls__cell-odds" text="11x"/><Label name="stakeon-seven"/></Button>
      <Button name="bet-above"><Label name="stakeon-above"/></Button>
      <Button name="bet-red"><Label name="stakeon-red"/></Button>
      <Button name="bet-suit_h"><Label name="pip-suit_h"/><Label name="stakeon-suit_h"/></Button>
    </VisualElement>
    <Label name="betline-total"/><Label name="betline-error"/>
    <VisualElement class="ls__stake"><Label name="stake-unit"/><Label name="stake-amount"/></VisualElement>
    <Button name="stake-minus"/><Button name="stake-plus"/>
    <Button name="stake-min"><Label/></Button><Button name="stake-mid"><Label/></Button><Button name="stake-max"><Label/></Button>
    <VisualElement name="result"><VisualElement name="result-icon"/><Label name="result-label"/><Label name="result-amount"/></VisualElement>
    <Button name="tab-main"/><Button name="tab-side"/><Button name="tab-trends"/><Button name="tab-rules"/>
    <VisualElement name="group-main"/><VisualElement name="group-side"/><VisualElement name="group-trends"/><VisualElement name="group-rules"/>
  </VisualElement>
</UI>)";

// Each instance has its own screen and feed, so nothing carries over from one test to the next.
struct LsWorld : RoundCards::Testing::RoundTableWorld<LuckySevenScreen>
{
    // Tests that don't care about sound leave the service null; the feedback tests pass a
    // recorder's shared service.
    explicit LsWorld(std::shared_ptr<Client::Feel::GameFeedback> feedback = nullptr)
        : RoundTableWorld(kLsCss, std::move(feedback))
    {
        // The frames come after the mount, so a test begins with the first frames of the screen
        // already past.
        Mount(kLsXml, "LuckySevenTest.xml");
        Frames(3);
    }

    // Rank and zone are sent as given and not checked against each other, so a test can pair rank
    // 5 with "seven". Draw(5, 3, "c", "below") sends {"card":{"rank":3,"suit":"c"},"zone":"below"}
    // for round 5.
    void Draw(int64_t round, int rank = 7, const char* suit = "h", const char* zone = "seven")
    {
        // The texts are joined without escaping, so suit and zone must not contain quotes or
        // backslashes.
        DrawOutcome(round, "{\"card\":{\"rank\":" + std::to_string(rank) + ",\"suit\":\"" + suit +
                               "\"},\"zone\":\"" + zone + "\"}");
    }
};

} // namespace Casino::Games::LuckySeven::Testing
