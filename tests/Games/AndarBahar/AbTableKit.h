/*
 * Gives the table tests a mounted screen and the JSON texts to feed it. TableWorld hands a style
 * sheet to the shared round world, mounts the layout and runs a few frames, so a test starts from
 * a table that is already attached. Tests then build an outcome with Deal, pass it on with Draw
 * and count the laid cards with Cards. Sheet, layout and constants depend on each other through
 * names and durations, so a change in one may need a change in the others.
 */
#pragma once

// The Andar Bahar table's small world: a manual clock, a panel holding a trimmed layout with the
// elements the checks read, quick motion timings (instant 5, fast 10, normal 20, reveal 40 ms)
// and a feed the test drives by hand.

#include "GameArt/ArtTestKit.h"
#include "GameKit/RoundCards/RoundTableWorld.h"
#include "GameKit/SharedRounds/HandRoundFeed.h"
#include "Games/AndarBahar/AndarBaharScreen.h"
#include "Json/JsonValue.h"
#include "Platform/Async/AsyncTestSupport.h"
#include "Platform/Ui/Controls/Button.h"
#include "Platform/Ui/Controls/Label.h"
#include "Platform/Ui/Documents/UiDocument.h"
#include "Platform/Ui/TapKit.h"

#include <memory>
#include <string>

namespace Casino::Games::AndarBahar::Testing {

using HandFeed = RoundCards::Testing::HandFeed;

// These three repeat durations written in kTableCss, and nothing ties them together: a new time
// there has to be entered here too, or tests that wait by these constants wait for the wrong time.
inline constexpr int64_t kRevealMs = 40;
inline constexpr int64_t kNormalMs = 20;
inline constexpr int64_t kInstantMs = 5;

// The sizes decide when things overflow. A small card takes 44px and a 4px margin, so seven fill
// 336 of the pile row's 360px and the eighth runs past it; without flex-shrink: 0 the cards could
// shrink to fit instead. The normal row, 70px high, has room for the small card's 61.6px but not
// for the large one's 82px, which needs the roomy row of 120px.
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
.pile-row { width: 360px; height: 70px; }
.roomy .pile-row { height: 120px; }
.pcard--sm { width: 44px; height: 61.6px; }
.pcard--lg { width: 58.7px; height: 82px; }
.ab__dealt { margin-right: 4px; flex-shrink: 0; }
#pile-andar-cards, #pile-bahar-cards { flex-direction: row; align-items: center; flex-shrink: 0; }
.rail { flex-direction: row; width: 200px; height: 30px; }
.ab__history-item { width: 24px; height: 24px; flex-shrink: 0; }
)";

// Elements are found by name. The bet buttons and their stake labels end in the board's bet keys,
// and the pile containers follow the pattern that Cards puts together, so renaming a key or a side
// means renaming it here.
inline constexpr const char* kTableXml = R"(<UI>
  <VisualElement name="ab-root">
    <Label name="balance-amount"/><Label name="round-id"/>
    <Label name="phase-label"/><Label name="phase-clock"/>
    <VisualElement class="phase-track"><VisualElement name="phase-bar"/></VisualElement>
    <VisualElement name="felt">
      <VisualElement name="joker-slot"/>
      <VisualElement name="pile-andar"><Label name="pile-andar-count"/>
        <ScrollView name="pile-andar-scroll" class="pile-row" mode="horizontal"><VisualElement name="pile-andar-cards"/></ScrollView>
      </VisualElement>
      <VisualElement name="pile-bahar"><Label name="pile-bahar-count"/>
        <ScrollView name="pile-bahar-scroll" class="pile-row" mode="horizontal"><VisualElement name="pile-bahar-cards"/></ScrollView>
      </VisualElement>
      <Label name="deal-readout"/>
    </VisualElement>
    <VisualElement name="history-rail" class="rail"/>
    <VisualElement name="streak"><Label name="streak-text"/></VisualElement>
    <Label name="social-count"/><Label name="social-ticker"/>
    <VisualElement name="board">
      <Button name="bet-andar"><Label name="stakeon-andar"/></Button>
      <Button name="bet-bahar"><Label name="stakeon-bahar"/></Button>
      <Button name="bet-count_1_5"><Label name="stakeon-count_1_5"/></Button>
      <Button name="bet-count_6_10"><Label name="stakeon-count_6_10"/></Button>
      <Button name="bet-count_11_15"><Label name="stakeon-count_11_15"/></Button>
      <Button name="bet-count_16_25"><Label name="stakeon-count_16_25"/></Button>
      <Button name="bet-count_26_35"><Label name="stakeon-count_26_35"/></Button>
      <Button name="bet-count_36_49"><Label name="stakeon-count_36_49"/></Button>
    </VisualElement>
    <VisualElement name="betline"><Label name="betline-total"/><Label name="betline-error"/></VisualElement>
    <Button name="rebet"><Label name="rebet-label"/></Button>
    <VisualElement name="context"/><Button name="context-toggle"/>
    <Label name="stake-amount"/><Button name="stake-10"/><Button name="stake-100"/><Button name="stake-500"/>
    <VisualElement name="result"><VisualElement name="result-icon"/><Label name="result-label"/><Label name="result-amount"/></VisualElement>
  </VisualElement>
</UI>)";

// The outcome of an alternating deal of the given ranks after a joker of rank 7 of diamonds: the
// last card is the match.
inline std::string Deal(std::initializer_list<int> ranks)
{
    // Odd cards go to andar and even ones to bahar. Deal({3, 12, 7}) gives andar 3 and 7, bahar
    // 12, position 3 and winner andar.
    std::string andar, bahar;
    int n = 0;
    // The ranks are not checked, so the caller has to end the list with a 7 for the deal to match
    // its joker. An empty list gives position 0, which AbOutcome does not take for a deal.
    for (const int rank : ranks) {
        ++n;
        std::string& pile = n % 2 == 1 ? andar : bahar;
        // The comma goes in front of every card but the pile's first, since JSON allows none at
        // the end.
        pile +=
            std::string(pile.empty() ? "" : ",") + "{\"rank\":" + std::to_string(rank) + ",\"suit\":\"s\"}";
    }
    // After the loop n is both the number of cards and the place of the last one, so its parity
    // names the winning side.
    return "{\"joker\":{\"rank\":7,\"suit\":\"d\"},\"andar\":[" + andar + "],\"bahar\":[" + bahar +
           "],\"position\":" + std::to_string(n) + ",\"winner\":\"" + (n % 2 == 1 ? "andar" : "bahar") +
           "\"}";
}

struct TableWorld : RoundCards::Testing::RoundTableWorld<AndarBaharScreen>
{
    // css: the sheet in place of the kit's own (other timings); feedback: what the table plays
    // through (else silence).
    explicit TableWorld(const char* css = kTableCss,
                        std::shared_ptr<Client::Feel::GameFeedback> feedback = nullptr)
        : RoundTableWorld(css, std::move(feedback))
    {
        Mount(kTableXml, "AndarBaharTest.xml");
        // Lets the screen settle after mounting, so that a test does not begin in the middle of
        // the first layout.
        Frames(3);
    }
    // configure changes the offline context (a gate, demo play) before the table attaches.
    explicit TableWorld(const std::function<void(Client::Framework::GameContext&)>& configure)
        : RoundTableWorld(kTableCss)
    {
        // Has to run before Mount, because the table attaches there and would otherwise start with
        // the unchanged context.
        configure(Context);
        Mount(kTableXml, "AndarBaharTest.xml");
        Frames(3);
    }

    std::size_t Cards(std::string_view side)
    {
        // The side is "andar" or "bahar". Every child of the pile's container counts, so this is
        // the number of card elements there and not the number in the outcome.
        return Get<Platform::Ui::Element>("pile-" + std::string(side) + "-cards")->ChildCount();
    }
    void Draw(int64_t round, const std::string& outcome) { DrawOutcome(round, outcome); }
    // A settled bet row of the wire form.
    static std::string Bet(const char* key, const char* stake, const char* payout)
    {
        // The multiplier does not follow from stake and payout: it is "0" when the payout text is
        // exactly "0" and "1.9" otherwise, so "0.00" would count as a win. Amounts are written as
        // JSON strings, and the arguments go in unescaped.
        return std::string("{\"betId\":1,\"selection\":\"") + key + "\",\"stake\":\"" + stake +
               "\",\"payout\":\"" + payout + "\",\"multiplier\":\"" +
               (std::string(payout) == "0" ? "0" : "1.9") + "\"}";
    }
};

} // namespace Casino::Games::AndarBahar::Testing
