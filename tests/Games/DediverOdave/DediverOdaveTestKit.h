/*
 * Builds a mounted Dediver Odave screen for a test and writes the JSON text that drives it. The
 * style sheet and layout strings are handed to OverWorld, whose constructor mounts them and lets a
 * little time pass before the test body begins. From there a test composes settled bets and
 * outcomes with the static helpers, sends a draw or a balance, and then calls Frames so that the
 * screen's timed work can run.
 */
#pragma once

// The Dediver Odave table's small world: a manual clock, a panel holding a trimmed layout with the
// elements the checks read, quick motion timings (fast 10, normal 20, reveal 40 ms) and a feed
// the test drives by hand.

#include "GameArt/ArtTestKit.h"
#include "GameKit/RoundCards/RoundTableWorld.h"
#include "GameKit/SharedRounds/HandRoundFeed.h"
#include "Games/DediverOdave/DediverOdaveScreen.h"
#include "Json/JsonValue.h"
#include "Models/BalanceChangedEvent.h"
#include "Models/RoundViews.h"
#include "Platform/Async/AsyncTestSupport.h"
#include "Platform/Ui/Controls/Button.h"
#include "Platform/Ui/Controls/Label.h"
#include "Platform/Ui/Controls/ScrollView.h"
#include "Platform/Ui/Documents/UiDocument.h"
#include "Platform/Ui/TapKit.h"

#include <memory>
#include <string>

namespace Casino::Games::DediverOdave::Testing {

using HandFeed = RoundCards::Testing::HandFeed;

// Durations are multiples of the 5 ms that one frame stands for, so a reveal of 40 ms is over
// after Frames(8). Normal and spring share 20 ms, and slow and spring-slow share 30 ms, so elapsed
// time alone cannot tell those pairs apart.
inline constexpr const char* kOverCss = R"(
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
#felt { height: 300px; }
#slot-batter { width: 100px; height: 140px; }
)";

// Bet buttons and the labels in them end in the selection key, as in bet-batter_big with
// stakeon-batter_big. The labels differ by bet: tie has no chance label, and the two suit bets
// carry only a pip. A check that reads another element needs it added here first.
inline constexpr const char* kOverXml = R"(<UI>
  <VisualElement name="cc-root">
    <Label name="balance-amount"/>
    <Label name="phase-label"/><Label name="phase-clock"/>
    <VisualElement class="phase-track"><VisualElement name="phase-bar"/></VisualElement>
    <VisualElement name="felt">
      <VisualElement name="felt-row">
        <VisualElement name="seat-batter"><VisualElement name="slot-batter"/><Label name="seat-batter-note"/></VisualElement>
        <VisualElement name="seat-bowler"><VisualElement name="slot-bowler"/><Label name="seat-bowler-note"/></VisualElement>
      </VisualElement>
      <Label name="delivery"/>
    </VisualElement>
    <ScrollView name="history"/><Label name="road-counts"/><Label name="road-streak"/>
    <Label name="pulse-count"/><Label name="pulse-last"/>
    <Button name="guest-cta"><Label name="guest-cta-label"/></Button>
    <VisualElement name="board">
      <Button name="bet-batter"><Label name="stakeon-batter"/><Label name="chance-batter"/></Button>
      <Button name="bet-bowler"><Label name="stakeon-bowler"/><Label name="chance-bowler"/></Button>
      <Button name="bet-tie"><Label name="stakeon-tie"/></Button>
    </VisualElement>
    <Button name="more-bets"><Label name="more-bets-label"/></Button>
    <VisualElement name="drawer">
      <VisualElement name="betboard">
        <Button name="tab-batter"/><Button name="tab-bowler"/>
        <VisualElement name="group-batter">
          <Button name="bet-batter_big"><Label name="stakeon-batter_big"/><Label name="chance-batter_big"/></Button>
          <Button name="bet-batter_suit_h"><Label name="pip-batter_suit_h"/></Button>
        </VisualElement>
        <VisualElement name="group-bowler">
          <Button name="bet-bowler_suit_s"><Label name="pip-bowler_suit_s"/></Button>
        </VisualElement>
      </VisualElement>
    </VisualElement>
    <Button name="rebet"><Label name="rebet-label"/></Button>
    <Label name="stake-limits"/>
    <Label name="betline-total"/><Label name="betline-error"/>
    <Label name="stake-amount"/><Button name="stake-minus"/><Button name="stake-plus"/><Button name="stake-double"/>
    <VisualElement name="result"><VisualElement name="result-icon"/><Label name="result-label"/><Label name="result-amount"/></VisualElement>
    <VisualElement name="toasts"/>
  </VisualElement>
</UI>)";

struct OverWorld : RoundCards::Testing::RoundTableWorld<DediverOdaveScreen>
{
    // Feedback may be left out; the base then receives a null pointer.
    explicit OverWorld(std::shared_ptr<Client::Feel::GameFeedback> feedback = nullptr)
        : RoundTableWorld(kOverCss, std::move(feedback))
    {
        // Set ahead of Mount, so the screen never runs with another lock time.
        LocksInMs = 8000;
        Mount(kOverXml, "DediverOdaveTest.xml");
        // This is a single advance of 15 ms, not three separate ones, so each test starts with the
        // clock that far past mounting.
        Frames(3);
    }

    // One step of 5 n ms, the clock's queue drained once at its end.
    void Frames(int n) { Advance(5 * static_cast<int64_t>(n)); }
    static std::string Id(int64_t round) { return std::to_string(round); }
    // The result is not worked out from the ranks: Outcome("bowler") still says 12 against 3.
    // Where the cards must agree with the result, pass them too, as in Outcome("tie", 7, 7). The
    // suits are fixed at h and c.
    static std::string Outcome(const char* result, int batter = 12, int bowler = 3)
    {
        return "{\"batter\":{\"rank\":" + std::to_string(batter) +
               ",\"suit\":\"h\"},\"bowler\":{\"rank\":" + std::to_string(bowler) +
               ",\"suit\":\"c\"},\"result\":\"" + result + "\"}";
    }
    // Keeps the default ranks 12 and 3 whatever the result; use DrawOutcome with Outcome for other
    // cards.
    void Draw(int64_t round, const char* result = "batter") { DrawOutcome(round, Outcome(result)); }
    // A settled bet on key: stake, payout and multiplier as wire strings.
    static std::string Bet(const char* key, const char* stake, const char* payout, const char* multiplier)
    {
        // Only the exact payout text "0" gives won false, so "0.0000" counts as won. The payout is
        // wrapped in std::string because comparing two char pointers would compare addresses. The
        // betId is 1 in each bet made here.
        return std::string("{\"betId\":1,\"selection\":\"") + key + "\",\"stake\":\"" + stake +
               "\",\"payout\":\"" + payout + "\",\"multiplier\":\"" + multiplier +
               "\",\"won\":" + (std::string(payout) == "0" ? "false" : "true") + "}";
    }
    // No session in this world, so the screen asks no balance: a push gives the figure.
    void SetBalance(const char* amount) { PushBalance(amount); }
};

} // namespace Casino::Games::DediverOdave::Testing
