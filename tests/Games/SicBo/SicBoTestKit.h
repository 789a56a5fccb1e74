/*
 * Mounts a Sic Bo screen on small fixed markup and plays whole rounds against it. The constructor
 * builds the screen, Roll and BetRow write the JSON the server would send, and PlayRound feeds
 * these through the inherited round calls in the order a real round takes: open, stake, tap,
 * acknowledge, lock, draw, settle. Screen, feed and clock come from the base world and are shared
 * by every step, so a round starts from whatever the one before it left behind.
 */
#pragma once

// The Sic Bo table's small world: a manual clock, a panel holding a trimmed layout with the
// elements the checks read (a few cells of each kind), quick motion timings (reveal 40 ms, fast
// 10 ms, instant 5 ms) and a feed the test drives by hand.

#include "GameKit/RoundCards/RoundTableWorld.h"
#include "Games/SicBo/SicBoScreen.h"

#include <memory>
#include <string>

namespace Casino::Games::SicBo::Testing {

// These two repeat the .timing--reveal and .timing--fast durations of kTableCss by hand. PlayRound
// computes its wait from them, so a duration changed on one side alone makes that wait wrong.
inline constexpr int64_t kRevealMs = 40;
inline constexpr int64_t kFastMs = 10;

// Normal and spring share 20 ms, and slow and spring-slow share 30 ms, so a check on elapsed time
// cannot tell those pairs apart.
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
#basin { width: 320px; height: 140px; }
#dice { width: 300px; height: 120px; flex-direction: row; }
#die-fit { position: absolute; width: 0; height: 40px; max-height: 90px; margin-left: 10px; }
)";

// A cell for selection K is the button bet-K with its stake label stakeon-K inside. A test can bet
// on small, big, any_triple, total_10 and combo_2_5; another key needs its pair added here first.
inline constexpr const char* kTableXml = R"(<UI>
  <VisualElement name="sb-root">
    <Label name="balance-amount"/><Label name="round-meta"/><Label name="players"/>
    <VisualElement name="phase-dot"/><Label name="phase-label"/><Label name="phase-clock"/>
    <VisualElement class="phase-track"><VisualElement name="phase-bar"/></VisualElement>
    <VisualElement name="basin">
      <VisualElement name="dice"><VisualElement name="die-a"/><VisualElement name="die-b"/><VisualElement name="die-c"/></VisualElement>
      <VisualElement name="die-fit"/>
    </VisualElement>
    <VisualElement name="total"><Label name="total-value"/><Label name="total-verdict"/></VisualElement>
    <VisualElement name="history"><Label text="LAST"/></VisualElement>
    <Button name="tab-main"/><Button name="tab-totals"/><Button name="tab-combos"/>
    <VisualElement name="board">
      <VisualElement name="group-main">
        <Button name="bet-small"><Label class="sb__cell-odds" text="1:1"/><Label name="stakeon-small"/></Button>
        <Button name="bet-big"><Label name="stakeon-big"/></Button>
        <Button name="bet-any_triple"><Label name="stakeon-any_triple"/></Button>
      </VisualElement>
      <VisualElement name="group-totals"><Button name="bet-total_10"><Label name="stakeon-total_10"/></Button></VisualElement>
      <VisualElement name="group-combos"><Button name="bet-combo_2_5"><Label class="sb__cell-odds" text="6x"/><Label name="stakeon-combo_2_5"/></Button></VisualElement>
    </VisualElement>
    <Label name="betline-total"/><Label name="betline-error"/><Button name="repeat-last"/>
    <Label name="stake-amount"/><Button name="stake-10"/><Button name="stake-100"/><Button name="stake-500"/>
    <Button name="stake-minus"/><Button name="stake-plus"/><Button name="stake-half"/><Button name="stake-double"/>
    <VisualElement name="result"><VisualElement name="result-icon"/><Label name="result-label"/><Label name="result-amount"/></VisualElement>
  </VisualElement>
</UI>)";

struct TableWorld : RoundCards::Testing::RoundTableWorld<SicBoScreen>
{
    explicit TableWorld(std::shared_ptr<Client::Feel::GameFeedback> feedback = nullptr,
                        std::shared_ptr<RoundCards::Testing::HandDemoView> demo = nullptr)
        : RoundTableWorld(kTableCss, std::move(feedback))
    {
        // The demo view goes into Context before Mount, so that it is in place when the screen is
        // put up. A null demo leaves the base's own value alone.
        if (demo) Context.Demo = std::move(demo);
        Mount(kTableXml, "SicBoTest.xml");
        Frames(3);
    }

    // A drawn round with these dice (the total and triple flag as the server sends them).
    void Roll(int64_t round, int a, int b, int c)
    {
        // Total and triple are worked out from the dice, so a draw cannot contradict itself: 2, 3,
        // 5 gives total 10 and triple false, while 4, 4, 4 gives 12 and true.
        DrawOutcome(round, "{\"dice\":[" + std::to_string(a) + "," + std::to_string(b) + "," +
                               std::to_string(c) + "],\"total\":" + std::to_string(a + b + c) +
                               ",\"triple\":" + (a == b && b == c ? "true" : "false") + "}");
    }
    // One settled bet in the wire form.
    static std::string BetRow(int id, const char* key, const char* stake, const char* payout)
    {
        // Texts are pasted in unescaped, so they must hold no quotes or backslashes. The
        // multiplier is "0" whatever the payout, so checks should rest on stake and payout.
        return std::string("{\"betId\":") + std::to_string(id) + ",\"stake\":\"" + stake +
               "\",\"selection\":\"" + key + "\",\"multiplier\":\"0\",\"payout\":\"" + payout + "\"}";
    }
    bool Enabled(std::string_view name) { return Get<Platform::Ui::Button>(name)->EnabledSelf(); }
    // A round with one accepted bet of stake on key, rolled and settled with payout, its dice landed.
    void PlayRound(int64_t round, const char* key, const char* stake, const char* payout)
    {
        Open(round);
        Screen->Rail()->Set(Models::Money::Parse(stake));
        Tap(key);
        // The last entry of Feed->Bets is the bet the tap has just sent, so the tap must have been
        // accepted by the screen; with an empty list the index would wrap round.
        Ack(Feed->Bets.size() - 1, true, round);
        Lock(round);
        // The dice are the same for every key and the payout is the caller's word: a bet on big
        // can be settled as won although these dice total 10.
        Roll(round, 2, 3, 5);
        Settle(round, "[" + BetRow(1, key, stake, payout) + "]");
        // 40 + 3 × 10 + 10 = 80 ms on the manual clock, the last 10 being a margin past the final
        // step.
        Advance(kRevealMs + 3 * kFastMs + 10);
    }
};

} // namespace Casino::Games::SicBo::Testing
