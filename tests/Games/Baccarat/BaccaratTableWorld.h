/*
 * Mounts the real baccarat screen on a test panel and lets a test play both the guest and the
 * server. Presses go in through named elements, while round records go in through the callbacks
 * that the screen left with the hand-driven client. Time moves only through Advance, which steps
 * the loop, the shared clock and the panel together, so animations, timers and server time stay in
 * line. A test normally builds a record, raises it on the client, advances by some beats and then
 * reads labels, classes and cards. The screen has to be mounted before presses or records can
 * reach it.
 */
#pragma once

// The baccarat table's small world: a manual clock that also drives the client's server time, a
// phone-sized panel with a trimmed layout holding every element the checks read, quick motion
// timings, a hand-driven client and an offline context the test may change before it mounts.

#include "Feel/Money/Money.h"
#include "GameArt/ArtTestKit.h"
#include "GameArt/Table/PlayingCardElement.h"
#include "GameKit/Framework/GameContext.h"
#include "GameKit/RoundCards/RoundTableWorld.h"
#include "Games/Baccarat/BaccaratLimits.h"
#include "Games/Baccarat/BaccaratScreen.h"
#include "HandBaccaratClient.h"
#include "Platform/Async/AsyncTestSupport.h"
#include "Platform/Ui/Controls/Button.h"
#include "Platform/Ui/Controls/Label.h"
#include "Platform/Ui/Documents/UiDocument.h"
#include "Platform/Ui/TapKit.h"

#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Casino::Games::Baccarat::Testing {

// One beat is fast + reveal = 10 + 40 ms; a squeeze waits slow = 30 ms before its card turns.
inline constexpr int64_t kFastMs = 10;
// The three base figures repeat .timing--fast, .timing--reveal and .timing--slow from kTableCss.
// Change both places together, or tests will wait for a different time than the animations take.
inline constexpr int64_t kRevealMs = 40;
inline constexpr int64_t kSlowMs = 30;
inline constexpr int64_t kBeatMs = kFastMs + kRevealMs;

// Timings are written as the transition-duration of .timing--* classes and distances as the width
// of .metric--* classes. The hand rows and the countdown track have fixed pixel sizes, so their
// layout does not depend on their content.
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
.metric { position: absolute; }
.metric--space-1 { width: 4px; }
.metric--space-3 { width: 12px; }
.metric--space-6 { width: 24px; }
.metric--space-8 { width: 40px; }
#player-hand, #banker-hand { flex-direction: row; width: 160px; height: 80px; }
.track { width: 200px; height: 4px; }
)";

// The element names are the contract here: Get, Press, Chip and Spot find elements by them. Each
// spot button spot-x holds a stake-spot-x element with a stake-spot-x-value label, and each chip
// button ends in its value.
inline constexpr const char* kTableXml = R"(<UI>
  <VisualElement name="bc-root">
    <Label name="balance-amount"/>
    <Label name="status"/>
    <VisualElement class="track"><VisualElement name="countdown-fill"/></VisualElement>
    <Label name="countdown-label"/>
    <VisualElement name="stage">
      <Label class="bc__printed" text="CLOSEST TO NINE WINS"/>
      <VisualElement name="seat-player">
        <VisualElement name="player-total"><Label name="player-total-value"/></VisualElement>
        <VisualElement name="player-hand"/>
        <Label name="player-natural"/>
      </VisualElement>
      <VisualElement name="seat-banker">
        <VisualElement name="banker-total"><Label name="banker-total-value"/></VisualElement>
        <VisualElement name="banker-hand"/>
        <Label name="banker-natural"/>
      </VisualElement>
      <Label name="last-hand"/>
      <VisualElement name="verdict"><Label name="verdict-glyph"/><Label name="verdict-label"/></VisualElement>
    </VisualElement>
    <VisualElement name="settlements"/>
    <VisualElement name="road"/><Label name="road-counts"/><Button name="road-verify"/>
    <Label name="pulse-count"/><Label name="pulse-last"/>
    <Button name="context-toggle"/><VisualElement name="context"/>
    <Button name="spot-player"><VisualElement name="stake-spot-player"><Label name="stake-spot-player-value"/></VisualElement></Button>
    <Button name="spot-tie"><VisualElement name="stake-spot-tie"><Label name="stake-spot-tie-value"/></VisualElement></Button>
    <Button name="spot-banker"><VisualElement name="stake-spot-banker"><Label name="stake-spot-banker-value"/></VisualElement></Button>
    <Button name="spot-ppair"><VisualElement name="stake-spot-ppair"><Label name="stake-spot-ppair-value"/></VisualElement></Button>
    <Button name="spot-either"><VisualElement name="stake-spot-either"><Label name="stake-spot-either-value"/></VisualElement></Button>
    <Button name="spot-bpair"><VisualElement name="stake-spot-bpair"><Label name="stake-spot-bpair-value"/></VisualElement></Button>
    <VisualElement name="dock">
      <Label name="bet-error"/>
      <Button name="bet-undo"/><Button name="bet-clear"/>
      <Button name="confirm"><Label name="confirm-label"/><Label name="confirm-value"/></Button>
    </VisualElement>
    <VisualElement name="rail">
      <Button name="chip-20"><Label name="chip-20-label"/></Button>
      <Button name="chip-100"><Label name="chip-100-label"/></Button>
      <Button name="chip-500"><Label name="chip-500-label"/></Button>
      <Button name="chip-1000"><Label name="chip-1000-label"/></Button>
      <Button name="chip-5000"><Label name="chip-5000-label"/></Button>
    </VisualElement>
    <VisualElement name="wash"/><VisualElement name="sparks"/>
    <Button name="guest-cta"><Label name="guest-cta-label"/></Button>
  </VisualElement>
</UI>)";

// Members are destroyed in reverse order of declaration, so Screen goes before the Context,
// Client, World and Loop it was mounted with. Keep Screen declared after those four.
struct TableWorld
{
    // Server time is this base plus NowMs: 50 ms into a test the client reports 1'700'000'000'050.
    static constexpr int64_t kServerEpochMs = 1'700'000'000'000;

    // Mount later when the test changes the context first.
    explicit TableWorld(bool mount = true) : World(kTableCss, {390, 844})
    {
        // The lambda holds this, so the world has to stay at one address for as long as the client
        // may be asked for the time.
        Client->Now = [this] { return kServerEpochMs + NowMs; };
        // With mount set to false, Screen stays null until the test calls Mount() itself.
        if (mount) Mount();
    }

    // Puts the layout into the panel root first, because Attach receives that root, and hands over
    // the client before Attach so that the screen starts on the hand-driven one.
    void Mount()
    {
        const auto document = Platform::Ui::UiDocument::Parse(kTableXml, "BaccaratTest.xml");
        document->Instantiate(World.panel.Root());
        Screen = std::make_unique<BaccaratScreen>();
        Screen->UseClient(Client);
        Screen->Attach(&World.panel.Root(), Context);
        // Three frames of 5 ms let the mounted screen settle. NowMs is therefore already 15 when a
        // mounted world reaches the test.
        Frames(3);
    }

    // Splits the time into steps of at most 5 ms so that timers and transitions run in small
    // frames and not in one jump. Advance(12) makes steps of 5, 5 and 2. Advance(0) makes no step
    // but still drains the loop.
    void Advance(int64_t ms)
    {
        for (int64_t left = ms; left > 0; left -= 5) {
            const int64_t step = std::min<int64_t>(5, left);
            // The loop runs before NowMs moves, so a timer firing in this step still reads the
            // server time from the start of the step, up to 5 ms behind. The panel update below
            // sees the new time.
            Loop.Advance(step);
            NowMs += step;
            World.Update(NowMs);
        }
        // Work queued by the last panel update would otherwise wait for the next call, and a check
        // made right after Advance would miss it.
        Loop.RunUntilIdle();
    }
    void Frames(int n)
    {
        for (int i = 0; i < n; ++i)
            Advance(5);
    }

    // Text, Has and Press dereference the result directly, so the name must exist in the mounted
    // tree with the requested type.
    template <typename T> T* Get(std::string_view name) { return World.panel.Root().template Q<T>(name); }
    std::string Text(std::string_view name) { return Get<Platform::Ui::Label>(name)->Text(); }
    bool Has(std::string_view name, std::string_view cls)
    {
        return Get<Platform::Ui::Element>(name)->HasClass(cls);
    }
    void Press(std::string_view name) { Platform::Testing::Click(*Get<Platform::Ui::Button>(name)); }
    // The value becomes part of the element name, so Chip(100) presses "chip-100". The layout has
    // chips for 20, 100, 500, 1000 and 5000.
    void Chip(int value) { Press("chip-" + std::to_string(value)); }
    // Takes the button name from BaccaratLimits, so the spot buttons in kTableXml must be named as
    // SpotName returns them.
    void Spot(BaccaratBet bet) { Press(BaccaratLimits::SpotName(bet)); }

    // The round records the client hands over.
    BaccaratRound Record(int64_t round, BaccaratRoundState state) const
    {
        BaccaratRound r;
        r.RoundId = std::to_string(round);
        r.State = state;
        // The limits are copied when the record is built. A test that wants limits sets MinStake
        // and MaxStake before it calls Open, Lock or Hand.
        r.MinStake = MinStake;
        r.MaxStake = MaxStake;
        return r;
    }
    // Raises an open round whose lock lies locksInMs after the present server time. Right after
    // mounting, with NowMs at 15, the default gives 1'700'000'010'015. OnOpen is filled by
    // Subscribe, so the screen must have subscribed first.
    void Open(int64_t round, int64_t locksInMs = 10'000)
    {
        BaccaratRound r = Record(round, BaccaratRoundState::Open);
        r.LockAtUnixMs = kServerEpochMs + NowMs + locksInMs;
        Client->OnOpen(r);
    }
    void Lock(int64_t round) { Client->OnLocked(Record(round, BaccaratRoundState::Locked)); }
    // A drawn (or snapshot) record with the hands as codes; the totals are the server's word.
    BaccaratRound Hand(int64_t round, std::vector<std::string> player, std::vector<std::string> banker,
                       int32_t playerTotal, int32_t bankerTotal, BaccaratSide winner, bool natural = false,
                       BaccaratRoundState state = BaccaratRoundState::Drawn) const
    {
        BaccaratRound r = Record(round, state);
        // The two-card total is filled only for a hand of exactly two cards, where it equals the
        // final total. With a third card the final total includes that card, so the two-card field
        // keeps its default.
        if (player.size() == 2) r.PlayerTwoCardTotal = playerTotal;
        if (banker.size() == 2) r.BankerTwoCardTotal = bankerTotal;
        r.PlayerCards.assign(player.begin(), player.end());
        r.BankerCards.assign(banker.begin(), banker.end());
        r.PlayerTotal = playerTotal;
        r.BankerTotal = bankerTotal;
        // Winner and natural come from the arguments and are not worked out from the cards, so the
        // caller has to keep them consistent. Nothing is raised here: the test passes the record
        // to a client callback.
        r.Winner = winner;
        r.Natural = natural;
        return r;
    }
    // The player's settlement of a drawn hand: one row per (bet, stake, returned).
    BaccaratRound Settled(BaccaratRound hand, std::vector<BaccaratSettlement> rows,
                          const char* balance = "900.0000")
    {
        // The hand was taken by value, so the drawn record the test passed in keeps its own state.
        hand.State = BaccaratRoundState::Settled;
        Platform::Decimal staked, returned;
        // Adds the rows up so that the totals agree with them: stakes of 100 and 20 with returns
        // of 200 and 0 give 120 staked and 200 returned.
        for (const BaccaratSettlement& row : rows) {
            staked += Casino::Client::Feel::Money::Parse(row.Stake);
            returned += Casino::Client::Feel::Money::Parse(row.Returned);
        }
        // Moves the rows out, so this has to come after the loop that sums them.
        hand.Settlements = std::move(rows);
        hand.TotalStaked = Casino::Client::Feel::Money::ToWire(staked);
        hand.TotalReturned = Casino::Client::Feel::Money::ToWire(returned);
        // Taken as given and not calculated from the totals. A test that checks the balance passes
        // its own figure.
        hand.Balance = balance;
        return hand;
    }
    // Answers the bet request at position call, counted from 0 in the order the screen sent them.
    // A position without a request makes at() throw. Null arguments leave their field of the
    // answer at its default.
    void Answer(std::size_t call, int accepted, const char* balance, const char* error = nullptr,
                const char* message = nullptr, const char* roundId = nullptr)
    {
        BaccaratBetAck ack;
        // Without an explicit id the answer names the round that the request was sent for. Passing
        // another id imitates an answer for a different round.
        ack.RoundId = roundId != nullptr ? roundId : Client->Bets.at(call).RoundId;
        ack.Accepted = accepted;
        if (balance != nullptr) ack.Balance = balance;
        if (error != nullptr) ack.Error = error;
        if (message != nullptr) ack.Message = message;
        Client->Bets.at(call).OnResult(ack);
    }
    // Answers the screen's latest Balance() request, so one must have been made. A balance pushed
    // by the server goes through Client->OnBalance instead.
    void SetBalance(const char* wire) { Client->OnBalanceRead(wire); }

    // The dealt cards in a row and how many of them show their face.
    std::vector<Table::PlayingCardElement*> Cards(std::string_view row)
    {
        std::vector<Table::PlayingCardElement*> cards;
        // The query picks elements by type, so anything else the screen puts in the row is not
        // counted as a card.
        for (auto* card : Get<Platform::Ui::Element>(row)->Query<Table::PlayingCardElement>())
            cards.push_back(card);
        return cards;
    }
    int FaceUp(std::string_view row)
    {
        const auto cards = Cards(row);
        return static_cast<int>(
            std::count_if(cards.begin(), cards.end(), [](auto* c) { return !c->FaceDown(); }));
    }

    Platform::Testing::TestLoop Loop;
    Games::Testing::PaintWorld World;
    // Shared with the screen through UseClient, which lets the test raise callbacks and read
    // requests on the same object.
    std::shared_ptr<HandBaccaratClient> Client = std::make_shared<HandBaccaratClient>();
    // Read when Mount attaches the screen, so a test changes it on an unmounted world.
    Casino::Client::Framework::GameContext Context = Casino::Client::Framework::GameContext::Offline();
    std::unique_ptr<BaccaratScreen> Screen;
    std::string MinStake;
    std::string MaxStake;
    // Milliseconds since the world was built. Advance is its only writer, which keeps it in step
    // with Loop and the panel.
    int64_t NowMs = 0;
};

} // namespace Casino::Games::Baccarat::Testing
