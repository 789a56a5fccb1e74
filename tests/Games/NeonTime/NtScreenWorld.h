/*
 * Lets a test play the server for a mounted screen. The hand feed records each pick request and
 * keeps its handler, while NtWorld adds helpers that build the event JSON, raise it on the feed
 * and answer kept requests. The XML, the CSS and the helpers depend on each other: element names
 * carry the position keys, and the band heights set the wheel size that the layout checks expect.
 */
#pragma once

// The Neon Time screen's small world on the show kit's screen world: its hand feed (it keeps the
// pick requests for the test to answer) and a trimmed layout with the elements the checks read.

#include "GameKit/GameShows/HandShowFeed.h"
#include "GameKit/GameShows/ShowScreenWorld.h"
#include "Games/NeonTime/INeonTimeFeed.h"
#include "Games/NeonTime/NeonTimeScreen.h"
#include "Games/NeonTime/NtTheatreStage.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace Casino::Games::NeonTime::Testing {

class HandNeonTimeFeed final : public GameShows::Testing::HandShowFeed<INeonTimeFeed>
{
public:
    // One stall pick as it was sent. The handler is kept with it, so a test can answer picks late,
    // out of order or not at all.
    struct Pick
    {
        int64_t BetId = 0;
        int32_t Index = -1;
        PickAckHandler OnAck;
    };

    // The three events are plain members handed out by reference, so what a test raises on the
    // member reaches the handlers the screen added through the interface.
    Platform::Event<const Models::RoundSettledEvent&>& TableSettled() override { return Public; }
    Platform::Event<const Models::RoundBonusEvent&>& BonusAnnounced() override { return Bonus; }
    Platform::Event<const Models::RoundBetEvent&>& BetPlaced() override { return Peer; }

    void PickStall(int64_t betId, int32_t index, PickAckHandler onAck) override
    {
        Picks.push_back(Pick{betId, index, std::move(onAck)});
    }
    // Each request's id is logged, but one handler is kept: a second request replaces the first,
    // which can then no longer be answered.
    void FetchPickView(int64_t betId, PickViewHandler onView) override
    {
        ViewsAsked.push_back(betId);
        OnView = std::move(onView);
    }
    // Works like the view request above: all round ids stay in the log, and OnPickables answers
    // the latest request.
    void FetchPickableBets(int64_t roundId, PickableHandler onBets) override
    {
        PickablesAsked.push_back(roundId);
        OnPickables = std::move(onBets);
    }

    Platform::Event<const Models::RoundBetEvent&> Peer;
    Platform::Event<const Models::RoundBonusEvent&> Bonus;
    std::vector<Pick> Picks;
    std::vector<int64_t> ViewsAsked;
    std::vector<int64_t> PickablesAsked;
    // Both handlers are empty until the screen has asked, so a test should first check the
    // matching log of ids.
    PickViewHandler OnView;
    PickableHandler OnPickables;
};

// The screen finds its elements by these names, so "bet-", "share-" and "stakeon-" must be
// followed by an exact position key. There are cells for five positions and shares for three of
// them; n5, for example, has no cell, so a check on it needs one added here. The history starts
// with its placeholder as the only child.
inline constexpr const char* kScreenXml = R"(<UI>
  <VisualElement name="nt-root">
    <Label name="balance-amount"/>
    <Label name="phase-label"/><Label name="phase-clock"/>
    <VisualElement class="track"><VisualElement name="phase-bar"/></VisualElement>
    <VisualElement name="wheel-frame">
      <VisualElement name="rail">
        <ScrollView name="history-scroll"><VisualElement name="history"><VisualElement name="history-empty"/></VisualElement></ScrollView>
        <Label name="drought"/>
      </VisualElement>
      <VisualElement name="live"><Label name="live-count"/><VisualElement name="live-rail"/></VisualElement>
      <VisualElement name="wheel-stack">
        <VisualElement class="nt__hub-disc"><Label name="hub-caption"/><Label name="hub-value"/></VisualElement>
        <VisualElement class="show-wheel__pointer"/>
      </VisualElement>
      <VisualElement name="verdict"/>
    </VisualElement>
    <VisualElement name="board">
      <Button name="bet-n1"><Label name="share-n1"/><Label name="stakeon-n1"/></Button>
      <Button name="bet-n2"><Label name="stakeon-n2"/></Button>
      <Button name="bet-n10"><Label name="share-n10"/><Label name="stakeon-n10"/></Button>
      <Button name="bet-bazaar_dash"><Label name="share-bazaar_dash"/><Label name="stakeon-bazaar_dash"/></Button>
      <Button name="bet-vault"><Label name="stakeon-vault"/></Button>
    </VisualElement>
    <Label name="betline-total"/><Label name="betline-error"/>
    <Label name="stake-amount"/><Button name="stake-10"/><Button name="stake-500"/><Button name="stake-minus"/>
    <Button name="stake-plus"/><Button name="stake-half"/><Button name="stake-double"/>
    <VisualElement name="result"><VisualElement name="result-icon"/><Label name="result-label"/><Label name="result-amount"/></VisualElement>
    <VisualElement name="bonus-card"><Label name="bonus-title"/><Label name="bonus-line"/>
      <VisualElement name="duel-stage"><VisualElement name="duel-left"><Label name="duel-left-mark"/></VisualElement><VisualElement name="duel-right"><Label name="duel-right-mark"/></VisualElement></VisualElement>
      <VisualElement name="vault-stage"><VisualElement name="vault-marker"/><Label name="vault-slot"/></VisualElement>
      <VisualElement name="dash-stage"><Label name="dash-stall"/><Label name="dash-of"/></VisualElement>
    </VisualElement>
    <VisualElement name="fanfare"><Label name="fanfare-name"/><Label name="fanfare-line"/></VisualElement>
    <VisualElement name="pick-prompt"><Label name="pick-prompt-line"/><Button name="pick-prompt-open"/></VisualElement>
    <VisualElement name="pick-sheet">
      <Label name="pick-title"/><Button name="pick-close"/>
      <VisualElement name="pick-window"><VisualElement class="track"><VisualElement name="pick-meter"/></VisualElement><Label name="pick-clock"/></VisualElement>
      <Label name="pick-line"/>
      <ScrollView name="pick-scroll"><VisualElement name="pick-grid"/></ScrollView>
      <Label name="pick-status"/>
    </VisualElement>
    <VisualElement name="demo-card"><Label name="demo-head"/><Label name="demo-line"/><Label name="demo-next"/></VisualElement>
  </VisualElement>
</UI>)";

// The frame of 400 x 300 keeps a 40 px band above the wheel and a 60 px one below it.
// Over the kit's quick timings.
inline constexpr const char* kScreenCss = R"(
#wheel-frame { width: 400px; height: 300px; }
#rail { position: absolute; left: 0; right: 0; top: 0; height: 40px; }
#live { position: absolute; left: 0; right: 0; top: 4px; height: 20px; }
#verdict { position: absolute; left: 0; right: 0; bottom: 0; height: 60px; }
)";

// The rim's index 0 is "bazaar_dash", 1 "n1", 2 "n2", 20 "vault", 34 "n10", 59 "n5".
struct NtWorld : GameShows::Testing::ShowScreenWorld<NeonTimeScreen, HandNeonTimeFeed>
{
    // signedIn gives the context a session (the balance is read at start).
    explicit NtWorld(bool signedIn = true, bool mount = true)
        : ShowScreenWorld(kScreenCss, kScreenXml, "neon_time", signedIn, mount)
    {
    }
    // Raises another player's bet. An empty name makes it nameless and a betCount of 0 leaves the
    // count unknown. The name goes into the JSON unescaped, so it must not contain quotes or
    // backslashes.
    void Peer(int64_t round, const char* name, const char* stake, int betCount)
    {
        Feed->Peer.Raise(Models::RoundBetEvent::FromJson(Net::JsonValue::Parse(
            "{\"roundId\":" + std::to_string(round) + ",\"displayName\":\"" + name + "\",\"stake\":\"" +
            stake + "\",\"betCount\":" + std::to_string(betCount) + "}")));
    }
    // "round.bonus" of the round, with a stall window closing in closesInMs (none: no window).
    void Bonus(int64_t round, const char* key, int64_t closesInMs = -1)
    {
        // A negative value leaves the pick object out altogether, while 0 still sends one whose
        // time is already up. With 5000 the text becomes
        // ,"pick":{"kind":"index","targets":100,"closesInMs":5000}.
        std::string pick = closesInMs < 0 ? std::string()
                                          : ",\"pick\":{\"kind\":\"index\",\"targets\":100,\"closesInMs\":" +
                                                std::to_string(closesInMs) + "}";
        // The world's own time goes in with the event, so the window runs down as the test
        // advances the clock.
        Feed->Bonus.Raise(Models::RoundBonusEvent::FromJson(
            Net::JsonValue::Parse("{\"roundId\":" + std::to_string(round) +
                                  ",\"gameSlug\":\"neon_time\",\"bonus\":\"" + key + "\"" + pick + "}"),
            Now()));
    }
    // The cast is unchecked: it holds while the screen uses its theatre stage. A test that puts in
    // another stage through UseBonusStage must not call this or the stall helper below.
    NtTheatreStage& Theatres() { return *static_cast<NtTheatreStage*>(Screen->Bonus()); }
    void PickStallButton(int index)
    {
        // The stall must already exist in the grid; at() throws for an index outside it, which
        // fails the test instead of clicking on nothing.
        Platform::Testing::Click(*Theatres().Stalls().at(static_cast<std::size_t>(index)));
    }
    // The answer to the pick-th stall pick.
    void AckPick(std::size_t pick, bool ok, int32_t index, bool replaced = false, const char* error = nullptr)
    {
        NtPickAck ack;
        ack.Ok = ok;
        // The bet id is taken from the recorded request, so the answer always matches the bet that
        // was asked about. The index is passed in separately, which lets a test answer with a
        // stall other than the one sent.
        ack.BetId = Feed->Picks.at(pick).BetId;
        ack.Index = index;
        ack.ReplacedEarlierPick = replaced;
        // A null error leaves the record's default text, since a string cannot be assigned from a
        // null pointer.
        if (error != nullptr) ack.Error = error;
        // The request stays in Picks after its answer, so later picks keep their index.
        Feed->Picks.at(pick).OnAck(ack);
    }

    // A full spin of the round onto position, landed.
    void Spin(int64_t round, int position, const std::string& landed,
              const std::string& outcome = ",\"bonus\":null")
    {
        // The order is the server's own: open, lock, draw. No settlement follows, so the round is
        // left landed, ready for the next Open.
        Open(round);
        Lock(round);
        Draw(round, position, landed, outcome);
        // 400 ms is longer than a landing with the test's timings, so the result is in the hub and
        // the history when this returns.
        Advance(400);
    }
};

} // namespace Casino::Games::NeonTime::Testing
