/*
 * Supplies the sheet, the layout and the world object that the Seven Up Down screen tests build
 * on. Constructing a TableWorld optionally puts a demo view in the context, mounts the layout and
 * runs a few frames, after which a test opens rounds, taps cells and answers bets through the base
 * world. Roll and Bet write the JSON a draw and a settled bet carry, so tests give only the values
 * they care about.
 */
#pragma once

// The Seven Up Down table's small world: a manual clock, a panel holding a trimmed layout with
// the elements the checks read, quick motion timings (instant 5, fast 10, reveal 40 ms), and a
// feed the test drives by hand.

#include "GameKit/RoundCards/RoundTableWorld.h"
#include "Games/SevenUpDown/SevenUpDownScreen.h"

#include <string>

namespace Casino::Games::SevenUpDown::Testing {

// The sizes are chosen for easy sums. Tracks are 100 px wide, so the width of a ways bar reads as
// a percentage. The die-fit element is a probe for the dice: its height is the smallest side (40),
// its max-height the largest (80) and its left margin the gap (20).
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
.track { width: 100px; height: 4px; flex-direction: row; }
#dice { width: 200px; height: 100px; flex-direction: row; }
#die-fit { position: absolute; width: 0; height: 40px; max-height: 80px; margin-left: 20px; }
)";

// Cells are found by name: bet-, stakeon- and ways- followed by the bet's key, as in bet-total_7.
// Only some keys are laid out, so a test that taps or reads another key needs its elements added
// here.
inline constexpr const char* kTableXml = R"(<UI>
  <VisualElement name="sud-root">
    <Label name="balance-amount"/><Label name="round-id"/>
    <Label name="phase-label"/><Label name="phase-clock"/>
    <VisualElement class="phase-track"><VisualElement name="phase-bar"/></VisualElement>
    <VisualElement name="felt">
      <VisualElement name="dice"><VisualElement name="die-fit"/><VisualElement name="die-a"/><VisualElement name="die-b"/></VisualElement>
      <VisualElement name="total"><Label name="total-value"/><Label name="total-verdict"/></VisualElement>
      <VisualElement name="history-rail"/><Button name="fair-chip"/>
    </VisualElement>
    <Label name="social-count"/>
    <VisualElement name="board">
      <Button name="bet-down"><Label name="glyph-down"/><Label name="stakeon-down"/><VisualElement class="track"><VisualElement name="ways-down"/></VisualElement></Button>
      <Button name="bet-seven"><Label name="stakeon-seven"/><Label name="chance-seven"/><VisualElement class="track"><VisualElement name="ways-seven"/></VisualElement></Button>
      <Button name="bet-up"><Label name="stakeon-up"/></Button>
      <Button name="bet-total_7"><Label name="stakeon-total_7"/><VisualElement class="track"><VisualElement name="ways-total_7"/></VisualElement></Button>
      <Button name="bet-total_9"><Label name="stakeon-total_9"/></Button>
      <Button name="doubles-toggle"/>
      <VisualElement name="doubles">
        <Button name="bet-odd"><Label name="stakeon-odd"/><VisualElement class="track"><VisualElement name="ways-odd"/></VisualElement></Button>
        <Button name="bet-double_6"><Label name="stakeon-double_6"/></Button>
      </VisualElement>
    </VisualElement>
    <Button name="betline-total"><Label name="betline-total-label"/></Button>
    <Label name="betline-error"/>
    <VisualElement name="mybets"/>
    <Button name="rebet"><Label name="rebet-label"/></Button>
    <Label name="stake-amount"/><Button name="stake-10"/><Button name="stake-minus"/><Button name="stake-half"/>
    <VisualElement name="result"><VisualElement name="result-icon"/><Label name="result-label"/><Label name="result-amount"/></VisualElement>
    <VisualElement name="wash"/><VisualElement name="sparks"/>
  </VisualElement>
</UI>)";

struct TableWorld : RoundCards::Testing::RoundTableWorld<SevenUpDownScreen>
{
    // Demo play is chosen at construction, because the context must hold the demo view before
    // Mount runs.
    explicit TableWorld(std::shared_ptr<Client::Feel::GameFeedback> feedback = nullptr, bool demo = false)
        : RoundTableWorld(kTableCss, std::move(feedback))
    {
        if (demo) {
            DemoView = std::make_shared<RoundCards::Testing::HandDemoView>();
            Context.Demo = DemoView;
        }
        Mount(kTableXml, "SevenUpDownTest.xml");
        // Lets layout settle, so that tests can read resolved widths straight after construction.
        Frames(3);
    }

    // A total of 0 stands for "use the sum": Roll(5, 6, 5) sends 11, while Roll(5, 3, 4, 9) sends
    // 9 to show which figure the screen trusts. The double flag is not worked out from the dice,
    // so Roll(5, 2, 2) sends false unless told otherwise.
    void Roll(int64_t round, int first, int second, int total = 0, bool isDouble = false)
    {
        DrawOutcome(round, "{\"dice\":[" + std::to_string(first) + "," + std::to_string(second) +
                               "],\"total\":" + std::to_string(total == 0 ? first + second : total) +
                               ",\"double\":" + (isDouble ? "true" : "false") + "}");
    }
    // One settled bet row of the wire form.
    static std::string Bet(const char* key, const char* stake, const char* payout,
                           const char* multiplier = "0")
    {
        // The won flag follows the payout text: exactly "0" is a loss and anything else, "0.00"
        // included, is a win. Each row carries bet id 1, so tests that need distinct ids write
        // their own JSON.
        return std::string("{\"betId\":1,\"stake\":\"") + stake + "\",\"selection\":\"" + key +
               "\",\"multiplier\":\"" + multiplier + "\",\"payout\":\"" + payout +
               "\",\"won\":" + (std::string(payout) == "0" ? "false" : "true") + "}";
    }
    // An opened round 5 with a known balance of 1000.
    void OpenFive()
    {
        Open(5);
        SetBalance("1000");
    }

    // Null unless the world was built for demo play. It is shared with the context, so a test can
    // push credits and read the counters the screen moved.
    std::shared_ptr<RoundCards::Testing::HandDemoView> DemoView;
};

} // namespace Casino::Games::SevenUpDown::Testing
