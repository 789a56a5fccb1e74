/*
 * Mounts CryptoPredictionScreen and lets a test play a round through it. The constructor settles
 * the demo view and the feed first and mounts the screen last, so both choices are in place when
 * the screen starts. A test then passes on an outcome text from Resolved or kVoid, pays bets
 * through SettleBets, and reads the effect from the elements, the recorded cues or the history
 * count.
 */
#pragma once

// The price screen's small world: the round tables' world over a trimmed layout with the
// elements the checks read, quick motion timings (reveal 40 ms, normal 20 ms, fast 10 ms), a
// feed the test drives by hand and the screen's outcomes in wire form.

#include "GameKit/RoundCards/RoundTableWorld.h"
#include "Games/CryptoPrediction/CryptoPredictionScreen.h"
#include "Games/support/RecordingFeedback.h"

#include <memory>
#include <string>

namespace Casino::Games::CryptoPrediction::Testing {

// The plot's bottom border width serves as the chart's stroke width; at 0 the chart paints
// nothing. Its color is the ink of the grid.
inline constexpr const char* kScreenCss = R"(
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
.cp__plot { width: 300px; height: 150px; border-bottom-width: 2px; color: #ffffff; }
)";

// No element here has the class cp__history-item, so what HistoryItems counts was added while the
// screen ran. Elements are looked up by name, and a renamed one is lost to the checks.
inline constexpr const char* kScreenXml = R"(<UI>
  <VisualElement name="cp-root">
    <Label name="balance-amount"/><Label name="round-id"/><Label name="book-count"/>
    <Label name="phase-label"/><Label name="phase-clock"/>
    <VisualElement class="phase-track"><VisualElement name="phase-bar"/></VisualElement>
    <VisualElement name="stage">
      <Label name="pair"/><Label name="terms"/>
      <VisualElement name="plot-wrap"/>
      <VisualElement name="arrow"/><Label name="verdict"/>
      <VisualElement name="anchor-well"><Label name="anchor-caption"/><Label name="anchor-value"/><Label name="anchor-meta"/></VisualElement>
      <VisualElement name="settle-well"><Label name="settle-caption"/><Label name="settle-value"/><Label name="settle-meta"/></VisualElement>
    </VisualElement>
    <VisualElement name="tape"><Label name="tape-value"/></VisualElement><Label name="streak"/>
    <VisualElement name="history"><Label name="history-key"/><Label name="history-empty"/></VisualElement>
    <Label name="felt-rule"/>
    <Button name="bet-up"><Label name="chance-up"/><Label name="stakeon-up"/></Button>
    <Button name="bet-down"><Label name="chance-down"/><Label name="stakeon-down"/></Button>
    <Label name="betline-total"/><Label name="betline-error"/>
    <Label name="stake-amount"/><Button name="stake-10"/><Button name="stake-100"/><Button name="stake-500"/>
    <Button name="stake-minus"/><Button name="stake-plus"/><Button name="stake-double"/><Button name="stake-half"/>
    <VisualElement name="result"><VisualElement name="result-icon"/><Label name="result-label"/><Label name="result-amount"/></VisualElement>
  </VisualElement>
</UI>)";

// A resolved outcome's JSON: anchor 64000.50 read at 1700000000000, settlement 10 s later.
inline std::string Resolved(const std::string& direction, const std::string& settle = "64014.20")
{
    // The arguments are pasted in unescaped, so they must not contain quotes. The direction is not
    // worked out from the prices: the default settlement lies 13.70 above the anchor, which suits
    // "up", and a "down" outcome needs a lower settle passed with it.
    return R"({"status":"resolved","symbol":"BTC/USDT","anchorAt":1700000000000,"settleAt":1700000010000,)"
           R"("anchorPrice":"64000.50","settlePrice":")" +
           settle + R"(","sources":["seeded walk"],"direction":")" + direction + R"("})";
}

// Has neither times nor prices, and its null direction alone would keep it from counting as
// resolved.
inline constexpr const char* kVoid = R"({"status":"void","symbol":"BTC/USDT","direction":null})";

struct ScreenWorld : RoundCards::Testing::RoundTableWorld<CryptoPredictionScreen>
{
    // withFeed false: no feed at all, as without the app's clients.
    explicit ScreenWorld(bool demo = false, bool withFeed = true,
                         std::shared_ptr<Games::Testing::RecordingFeedback> feedback =
                             std::make_shared<Games::Testing::RecordingFeedback>())
        : RoundTableWorld(kScreenCss, feedback), Feel(std::move(feedback))
    {
        // Demo is a member and so already built when this body runs. Without the flag it exists
        // but never reaches the context.
        if (demo) Context.Demo = Demo;
        // Has to come before Mount, or the screen would start with the feed still there.
        if (!withFeed) Feed = nullptr;
        Mount(kScreenXml, "CryptoPredictionTest.xml");
        Frames(3);
    }

    // Settles the player's bets given as [stake, payout] pairs ("[[100,195]]").
    void SettleBets(int64_t round, const std::string& pairs)
    {
        // Expects an array of two-element arrays; an empty "[]" settles the round with no bets.
        const Net::JsonValue rows = Net::JsonValue::Parse(pairs);
        std::string bets = "[";
        for (int i = 0; i < rows.Count(); ++i) {
            if (i > 0) bets += ",";
            // "[[100,195]]" becomes one bet with id 100, stake "100" and payout "195". Ids count
            // up from 100 by position. The selection is "up" and the multiplier "0" for each bet,
            // whatever the outcome was, so checks should rely on stake and payout.
            bets += R"({"betId":)" + std::to_string(100 + i) + R"(,"selection":"up","stake":")" +
                    rows[i][0].AsString("0") + R"(","payout":")" + rows[i][1].AsString("0") +
                    R"(","multiplier":"0"})";
        }
        Settle(round, bets + "]");
    }
    // Counts since the world was built and resets nothing; to test a single step, compare the
    // count before and after it.
    int Sounds(Client::Feel::GameSound sound) const
    {
        int n = 0;
        // Kind and sound must both match, so a cue of another kind is not counted whatever its
        // Sound field holds.
        for (const auto& cue : Feel->Cues)
            n += cue.What == Games::Testing::RecordingFeedback::Kind::Sound && cue.Sound == sound ? 1 : 0;
        return n;
    }
    std::size_t HistoryItems()
    {
        return Get<Platform::Ui::Element>("history")->QueryByClass("cp__history-item").size();
    }

    // The same recorder the base received. The base is initialized first, from a copy, and the
    // pointer is moved in here afterwards; the other order would hand the base a null.
    std::shared_ptr<Games::Testing::RecordingFeedback> Feel;
    std::shared_ptr<RoundCards::Testing::HandDemoView> Demo =
        std::make_shared<RoundCards::Testing::HandDemoView>();
};

} // namespace Casino::Games::CryptoPrediction::Testing
