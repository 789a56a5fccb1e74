/*
 * Mounts the lottery screen on a test panel and gives checks short calls to play through a draw.
 * Input goes in by two routes: Key presses elements of the panel as a player would, while Draw and
 * PublicSettle build JSON text and hand it on as outcomes and events. Results are read back from
 * three places: the bets kept by the feed, the rows under the slip element, and the cues kept by
 * the feedback recorder. The screen has to be mounted before any helper that looks up an element
 * is used.
 */
#pragma once

// The lottery screen's small world: a manual clock, a panel holding a trimmed layout with the
// elements the checks read, quick motion timings (fast 10, normal 20, reveal 40, spring 20 ms),
// and a feed the test drives by hand.

#include "GameKit/RoundCards/RoundTableWorld.h"
#include "Games/Lottery/LotteryScreen.h"
#include "Games/support/RecordingFeedback.h"

#include <memory>
#include <string>

namespace Casino::Games::Lottery::Testing {

// Each ball is 4 px smaller than its well in both directions, and the drum and track have fixed
// sizes, so geometry in a check does not depend on the shipped sheets. A check that waits for a
// motion counts on these durations, so change both together.
inline constexpr const char* kLotteryCss = R"(
.timing { display: none; }
.timing--instant { transition-duration: 5ms; }
.timing--fast { transition-duration: 10ms; }
.timing--normal { transition-duration: 20ms; }
.timing--slow { transition-duration: 30ms; }
.timing--reveal { transition-duration: 40ms; }
.timing--celebrate { transition-duration: 50ms; }
.timing--spring { transition-duration: 20ms; }
.timing--spring-slow { transition-duration: 30ms; }
.track { width: 200px; height: 4px; }
.lt__well { width: 50px; height: 50px; }
.lt__ball { width: 46px; height: 46px; }
#drum { width: 200px; height: 150px; }
)";

// Elements are looked up by name, so a name changed here must change in the helpers and checks
// too. The keypad and the slip are empty on purpose: the digit keys that Key presses and the rows
// that SlipRow reads are not in this text and have to be added at run time. The four wells use the
// indexes 0 to 3 in their ball, body and digit names.
inline constexpr const char* kLotteryXml = R"(<UI>
  <VisualElement name="lt-root">
    <Label name="balance-amount"/>
    <VisualElement class="lt__clock"><Label name="phase-label"/><Label name="phase-clock"/>
      <VisualElement class="track"><VisualElement name="phase-bar"/></VisualElement></VisualElement>
    <Label name="draw-id"/><Label name="draw-count"/><Button name="result-verify"/>
    <VisualElement name="drum"/>
    <Label name="wells-caption"/>
    <VisualElement name="ball-0" class="lt__well"><VisualElement name="ball-body-0" class="lt__ball"><Label name="ball-digit-0"/></VisualElement></VisualElement>
    <VisualElement name="ball-1" class="lt__well"><VisualElement name="ball-body-1" class="lt__ball"><Label name="ball-digit-1"/></VisualElement></VisualElement>
    <VisualElement name="ball-2" class="lt__well"><VisualElement name="ball-body-2" class="lt__ball"><Label name="ball-digit-2"/></VisualElement></VisualElement>
    <VisualElement name="ball-3" class="lt__well"><VisualElement name="ball-body-3" class="lt__ball"><Label name="ball-digit-3"/></VisualElement></VisualElement>
    <Label name="mine-0"/><Label name="mine-1"/><Label name="mine-2"/><Label name="mine-3"/>
    <VisualElement name="result"><VisualElement name="result-icon"/><Label name="result-label"/><Label name="result-amount"/></VisualElement>
    <ScrollView name="history" mode="horizontal"/><Label name="trend-line"/>
    <Label name="ticket-kind"/><Label name="ticket-digits"/><Label name="chance-line"/><Button name="ticket-edit"/>
    <Label name="betline-total"/><Button name="context-toggle"/>
    <ScrollView name="slip-scroll"><VisualElement name="slip"/></ScrollView>
    <VisualElement name="context"><Label name="suffix-note"/><Label name="cap-note"/></VisualElement>
    <Label name="betline-error"/>
    <Label name="stake-amount"/><Button name="stake-minus"/><Button name="stake-plus"/><Button name="stake-10"/>
    <Button name="stake-100"/><Button name="stake-500"/><Button name="stake-double"/><Button name="stake-half"/>
    <Button name="repeat"/><Button name="place"><Label name="place-label"/></Button>
    <VisualElement name="ticket-sheet"><Button name="ticket-scrim"/>
      <Button name="tab-ticket4"/><Button name="tab-straight"/><Button name="tab-box4"/><Button name="tab-parity"/><Button name="tab-range"/>
      <Label name="composed"/>
      <VisualElement name="length-row"><Button name="len-4"/><Button name="len-3"/><Button name="len-2"/><Button name="len-1"/></VisualElement>
      <VisualElement name="keypad"/>
      <VisualElement name="pair-row"><Button name="pair-a"><Label/></Button><Button name="pair-b"><Label/></Button></VisualElement>
      <Button name="lucky"/><Button name="key-back"/><Button name="key-clear"/><Button name="ticket-done"/>
    </VisualElement>
    <VisualElement name="wash"/><VisualElement name="sparks"/>
  </VisualElement>
</UI>)";

// Everything is public, so a test can mix these helpers with the base world's own calls.
struct LotteryWorld : RoundCards::Testing::RoundTableWorld<LotteryScreen>
{
    // Pass false for mount to prepare the feed or the balance first and call MountNow later.
    // Without a feedback argument each world gets its own new recorder, so cues do not leak from
    // one test to the next. The base is built before the member, so it gets the pointer before the
    // move empties the parameter.
    explicit LotteryWorld(bool mount = true, std::shared_ptr<Games::Testing::RecordingFeedback> feedback =
                                                 std::make_shared<Games::Testing::RecordingFeedback>())
        : RoundTableWorld(kLotteryCss, feedback), Feedback(std::move(feedback))
    {
        if (mount) MountNow();
    }

    void MountNow()
    {
        // The frames come after the mount so that a test starts on a panel that has already run,
        // not on its very first frame.
        Mount(kLotteryXml, "LotteryTest.xml");
        Frames(3);
    }

    // Presses the digits of a text on the keypad.
    void Key(const std::string& digits)
    {
        // One press for each character, in order: "037" presses key-0, key-3 and key-7. An empty
        // text presses nothing. Characters other than digits only work if an element has that
        // name.
        for (const char c : digits)
            Press(std::string("key-") + c);
    }
    // Opens a draw, answers the balance and composes a four-digit ticket.
    void OpenWithBalance(int64_t round, const char* balance = "1000")
    {
        // The balance is in place before the round opens. No key is pressed here, so a test that
        // needs digits on the ticket calls Key itself.
        SetBalance(balance);
        Open(round);
    }
    // Sends the digits as single JSON numbers: "0371" becomes {"digits":[0,3,7,1]}, so a leading
    // zero keeps its place. The characters are not quoted, so a text with anything but digits
    // would not give valid JSON. The length is not checked, which lets a test send a short draw.
    void Draw(int64_t round, const std::string& digits)
    {
        std::string list;
        // The comma is left out only before the first digit, while the list is still empty.
        for (const char c : digits)
            list += std::string(list.empty() ? "" : ",") + c;
        DrawOutcome(round, "{\"digits\":[" + list + "]}");
    }
    // A public settlement of the room (not the player's).
    void PublicSettle(int64_t round, const std::string& extra = "")
    {
        // The extra text is pasted in just before the closing brace, so it must be empty or start
        // with a comma, as in ,"key":1. The event is read with the world's own time from Now(),
        // which keeps the 3000 ms to the next round in step with the manual clock.
        Feed->Public.Raise(Models::RoundSettledEvent::FromJson(
            Net::JsonValue::Parse("{\"roundId\":" + std::to_string(round) + ",\"nextRoundInMs\":3000" +
                                  extra + "}"),
            Now()));
    }
    // Bets count from 0 in the order the feed holds them, and the bet must already have been sent.
    [[nodiscard]] std::string BetBody(std::size_t i) const { return Feed->Bets.at(i).Selection.ToJson(); }
    // Counts the direct children of the slip, which is empty in the layout, so the number is that
    // of the rows added since.
    [[nodiscard]] std::size_t SlipRows() { return Get<Platform::Ui::Element>("slip")->ChildCount(); }
    // The pointer does not own the row. Fetch it again after anything that may rebuild the slip.
    [[nodiscard]] Platform::Ui::Element* SlipRow(std::size_t i)
    {
        return Get<Platform::Ui::Element>("slip")->ChildAt(i);
    }
    // Finds the label by class alone, with no name given, since the class is the same in each row.
    // The row must exist and contain such a label, because neither lookup is checked.
    [[nodiscard]] std::string SlipAmount(std::size_t i)
    {
        return SlipRow(i)->Q<Platform::Ui::Label>({}, "lt__slip-amount")->Text();
    }
    // Counts over all cues recorded so far. To check a single step, take the count before and
    // after it and compare the two.
    [[nodiscard]] int Pulses() const
    {
        int n = 0;
        for (const auto& cue : Feedback->Cues)
            if (cue.What == Games::Testing::RecordingFeedback::Kind::Pulse) ++n;
        return n;
    }

    // Kept with its concrete type so that checks can read Cues.
    std::shared_ptr<Games::Testing::RecordingFeedback> Feedback;
};

} // namespace Casino::Games::Lottery::Testing
