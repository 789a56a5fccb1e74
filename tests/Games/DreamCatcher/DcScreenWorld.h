/*
 * Lets a test drive the Dream Catcher screen without a server. DcWorld mounts the screen on the
 * trimmed layout and style below and connects it to a feed whose events the test raises by hand.
 * Draws and other players' bets are written as JSON text first, so they pass through the same
 * parsing as wire data before they reach the screen. The helpers then read the result back from
 * the element tree by name, which ties them to the names and the child order in the layout.
 */
#pragma once

// The Dream Catcher screen's small world: the show kit's screen world over a trimmed layout with
// the elements the checks read and a hand-driven Dream Catcher feed.

#include "GameKit/GameShows/HandShowFeed.h"
#include "GameKit/GameShows/ShowScreenWorld.h"
#include "Games/DreamCatcher/DreamCatcherScreen.h"
#include "Games/DreamCatcher/IDreamCatcherFeed.h"

#include <string>
#include <vector>

namespace Casino::Games::DreamCatcher::Testing {

// A bet kept by the hand feed: the number it is on, its stake and round, the answer it awaits.
struct HandDreamCatcherBet
{
    std::string Number;
    Models::Money Stake;
    int64_t RoundId = 0;
    IDreamCatcherFeed::AckHandler OnAck;
};

// The shared base does the work common to the show games and keeps the bets as
// HandDreamCatcherBet. What is added here is access to two events: the settled one hands out the
// base's Public, and the bet one hands out Peer.
class HandDreamCatcherFeed final
    : public GameShows::Testing::HandShowFeed<IDreamCatcherFeed, HandDreamCatcherBet>
{
public:
    Platform::Event<const Models::RoundSettledEvent&>& PublicSettled() override { return Public; }
    Platform::Event<const Models::RoundBetEvent&>& RoundBetPlaced() override { return Peer; }

    // Public so that a test can raise it directly, as PeerBet does. The screen gets the same
    // object through RoundBetPlaced.
    Platform::Event<const Models::RoundBetEvent&> Peer;
};

// Gives the wheel frame and the hub disc fixed sizes, so their layout does not depend on content
// or on the full style sheet.
inline constexpr const char* kDcScreenCss = R"(
#wheel-frame { width: 300px; height: 300px; }
.dc__hub-disc { width: 120px; height: 120px; }
)";

// The board has cells for 1, 2, 10 and 40, so a test cannot tap or read a cell for 5 or 20. The
// "SPINS" label must stay the first child of "history", because HistoryItems and HistoryGlyph skip
// exactly one child. The labels inside the stake chips have no name and are found through their
// buttons.
inline constexpr const char* kDcScreenXml = R"(<UI>
  <VisualElement name="dc-root">
    <VisualElement name="stage"/>
    <Label name="balance-amount"/>
    <Label name="phase-label"/><Label name="phase-clock"/>
    <VisualElement class="track"><VisualElement name="phase-bar"/></VisualElement>
    <VisualElement name="wheel-frame">
      <VisualElement name="wheel-stack">
        <VisualElement class="dc__hub-disc">
          <Label name="hub-caption"/><Label name="hub-value"/><Label name="hub-pays"/><Label name="hub-fact"/>
        </VisualElement>
      </VisualElement>
      <VisualElement name="wheel-strip"/>
    </VisualElement>
    <VisualElement name="chain-badge"><Label name="chain-mark"/><Label name="chain-value"/><Label name="chain-line"/></VisualElement>
    <Label name="felt-rule"/>
    <VisualElement name="history"><Label text="SPINS"/></VisualElement>
    <VisualElement name="context"><Label name="history-tally"/></VisualElement>
    <Button name="context-toggle"><Label name="context-toggle-label"/></Button>
    <VisualElement name="book-rows"/><Label name="book-count"/>
    <VisualElement name="board">
      <Button name="bet-n1"><VisualElement class="dc__cell-body"><Label class="dc__cell-name" text="1"/><Label name="chance-n1"/></VisualElement><Label name="stakeon-n1"/></Button>
      <Button name="bet-n2"><Label class="dc__cell-name" text="2"/><Label name="chance-n2"/><Label name="stakeon-n2"/></Button>
      <Button name="bet-n10"><Label class="dc__cell-name" text="10"/><Label name="chance-n10"/><Label name="stakeon-n10"/></Button>
      <Button name="bet-n40"><Label class="dc__cell-name" text="40"/><Label name="chance-n40"/><Label name="stakeon-n40"/></Button>
    </VisualElement>
    <Label name="betline-total"/><Label name="betline-error"/>
    <VisualElement class="dc__stake"><Label name="stake-amount"/></VisualElement>
    <Button name="stake-min"><Label/></Button><Button name="stake-mid"><Label/></Button><Button name="stake-max"><Label/></Button>
    <Button name="stake-minus"/><Button name="stake-plus"/><Button name="stake-half"/><Button name="stake-double"/>
    <VisualElement name="result"><VisualElement name="result-icon"/><Label name="result-label"/><Label name="result-amount"/></VisualElement>
    <VisualElement name="wash"/><VisualElement name="sparks"/>
  </VisualElement>
</UI>)";

struct DcWorld : GameShows::Testing::ShowScreenWorld<DreamCatcherScreen, HandDreamCatcherFeed>
{
    // The rim's index 0 is "x7", 28 "x2", 1 "n1", 2 "n2", 7 "n10", 27 "n40".
    static constexpr int kX7 = 0;
    // These positions must agree with the real rim. If a position and its key differ, the replay
    // logs a mismatch and goes by the key.
    static constexpr int kX2 = 28;
    static constexpr int kN1 = 1;
    static constexpr int kN2 = 2;
    static constexpr int kN10 = 7;

    explicit DcWorld(bool signedIn = true, bool mount = true)
        : ShowScreenWorld(kDcScreenCss, kDcScreenXml, "dream_catcher", signedIn, mount)
    {
    }

    // A chain in wire form: the positions and their keys, the number, the applied and the chain.
    static std::string Chain(const std::vector<int>& positions, const std::vector<std::string>& keys,
                             const std::string& number, const std::vector<std::string>& applied, int chain)
    {
        // Writes a JSON list from either strings or numbers. The choice has to be made at compile
        // time, because std::to_string does not accept a string. Text is not escaped, so keys must
        // be free of quotes and backslashes.
        const auto list = [](const auto& items, bool quoted) {
            std::string out = "[";
            for (std::size_t i = 0; i < items.size(); ++i) {
                if (i > 0) out += ",";
                if constexpr (std::is_same_v<std::decay_t<decltype(items[i])>, std::string>)
                    out += quoted ? "\"" + items[i] + "\"" : items[i];
                else
                    out += std::to_string(items[i]);
            }
            return out + "]";
        };
        // For positions {28, 7}, keys {"x2", "n10"}, number "n10", applied {"x2"} and chain 2 this
        // gives
        // {"positions":[28,7],"segments":["x2","n10"],"number":"n10","applied":["x2"],"chain":2}.
        // The lists are not checked against each other, so a test can also send a chain that does
        // not fit.
        return "{\"positions\":" + list(positions, false) + ",\"segments\":" + list(keys, true) +
               ",\"number\":\"" + number + "\",\"applied\":" + list(applied, true) +
               ",\"chain\":" + std::to_string(chain) + "}";
    }
    // One spin that stops on a number.
    void DrawNumber(int64_t round, int position, const std::string& key)
    {
        // The key serves both as the one segment and as the number. No multiplier is applied, so
        // the chain is 1.
        DrawOutcome(round, Chain({position}, {key}, key, {}, 1));
    }
    void PeerBet(int64_t round, const std::string& name, const char* stake, int count)
    {
        // The stake goes out as quoted text and the count as a bare number. The name is not
        // escaped either.
        Feed->Peer.Raise(Models::RoundBetEvent::FromJson(Net::JsonValue::Parse(
            "{\"roundId\":" + std::to_string(round) + ",\"displayName\":\"" + name + "\",\"stake\":\"" +
            stake + "\",\"betCount\":" + std::to_string(count) + "}")));
    }
    // Takes off the "SPINS" heading. The count is unsigned, so the subtraction relies on that
    // heading being there.
    std::size_t HistoryItems() { return Get<Platform::Ui::Element>("history")->ChildCount() - 1; }
    // Item 0 is the first entry after the heading, hence the + 1. The item must exist and hold a
    // label, because the result is used without a check.
    std::string HistoryGlyph(std::size_t item)
    {
        return Get<Platform::Ui::Element>("history")
            ->ChildAt(item + 1)
            ->template Q<Platform::Ui::Label>()
            ->Text();
    }
};

} // namespace Casino::Games::DreamCatcher::Testing
