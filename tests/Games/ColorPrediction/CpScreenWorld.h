#pragma once

// The Colour Prediction table's small world: the show kit's screen world over a trimmed layout
// with the elements the checks read, its own motion timings and a hand-driven feed.

#include "GameKit/GameShows/HandShowFeed.h"
#include "GameKit/GameShows/ShowScreenWorld.h"
#include "GameKit/RoundCards/StakeRail.h"
#include "Games/ColorPrediction/ColorPredictionScreen.h"
#include "Games/ColorPrediction/IColorPredictionFeed.h"
#include "Models/FairnessRecords.h"

#include <string>
#include <utility>
#include <vector>

namespace Casino::Games::ColorPrediction::Testing {

// A bet placed through the hand feed, named as the table names its choices.
struct HandCpBet
{
    std::string Selection;
    Models::Money Stake;
    int64_t RoundId = 0;
    IColorPredictionFeed::AckHandler OnAck;
};

// Remembers every request; the test answers them and raises the events. Over the shows' hand
// feed: the room's public settlement, its peers' bets and the round proofs asked.
class HandCpFeed final : public GameShows::Testing::HandShowFeed<IColorPredictionFeed, HandCpBet>
{
public:
    struct Proof
    {
        int64_t RoundId = 0;
        FairnessHandler OnFairness;
    };

    Platform::Event<const Models::RoundSettledEvent&>& PublicRoundSettled() override { return Public; }
    Platform::Event<const CpPeerBet&>& PeerBetPlaced() override { return Peer; }
    void FetchRoundFairness(int64_t roundId, FairnessHandler onFairness) override
    {
        Proofs.push_back(Proof{roundId, std::move(onFairness)});
    }

    Platform::Event<const CpPeerBet&> Peer;
    std::vector<Proof> Proofs;
};

// Its own timings, after (and so over) the kit world's quick ones: its checks are tuned to them.
inline constexpr const char* kScreenCss = R"(
.timing { display: none; }
.timing--instant { transition-duration: 40ms; }
.timing--fast { transition-duration: 10ms; }
.timing--normal { transition-duration: 20ms; }
.timing--slow { transition-duration: 30ms; }
.timing--reveal { transition-duration: 100ms; }
.timing--celebrate { transition-duration: 50ms; }
.timing--spring { transition-duration: 60ms; }
.timing--spring-slow { transition-duration: 90ms; }
.phase-track { width: 200px; height: 4px; }
.band { width: 220px; height: 200px; }
)";

inline constexpr const char* kScreenXml = R"(<UI>
  <VisualElement name="cp-root">
    <Label name="balance-amount"/><Label name="table-round"/><Label name="table-bets"/>
    <Label name="phase-label"/><Label name="phase-clock"/>
    <VisualElement class="phase-track"><VisualElement name="phase-bar"/></VisualElement>
    <VisualElement class="band"><VisualElement name="wheel">
      <VisualElement name="wheel-hub"><Label name="wheel-digit" class="cp__wheel-result"/><Label name="wheel-carries"/></VisualElement>
    </VisualElement></VisualElement>
    <Label name="corner-staked"/><Label name="corner-won"/>
    <VisualElement name="color-green"/><VisualElement name="color-violet"/><VisualElement name="color-red"/>
    <ScrollView name="history" mode="horizontal"/>
    <VisualElement name="board">
      <Button name="bet-green"><Label name="stakeon-green"/><Label name="chance-green"/></Button>
      <Button name="bet-violet"><Label name="stakeon-violet"/><Label name="chance-violet"/></Button>
      <Button name="bet-red"><Label name="stakeon-red"/><Label name="chance-red"/></Button>
      <Button name="bet-small"><Label name="stakeon-small"/></Button>
      <Button name="bet-number_0" class="cp__cell--dual-red"><Label name="stakeon-number_0"/><Label name="chance-number_0"/></Button>
      <Button name="bet-number_2" class="cp__cell--red"><Label name="stakeon-number_2"/></Button>
      <Button name="bet-number_5" class="cp__cell--dual-green"><Label name="stakeon-number_5"/></Button>
      <Button name="bet-number_7" class="cp__cell--green"><Label name="stakeon-number_7"/><Label name="chance-number_7"/></Button>
    </VisualElement>
    <Label name="betline-error"/>
    <Label name="stake-amount"/><Label name="stake-limits"/>
    <Button name="stake-10"/><Button name="stake-minus"/><Button name="stake-half"/><Button name="stake-double"/>
    <Button name="rebet"><Label name="rebet-label"/></Button>
    <VisualElement name="result"><VisualElement name="result-icon"/><Label name="result-label"/><Label name="result-amount"/></VisualElement>
    <Button name="guest-cta"><Label name="guest-cta-label"/></Button>
    <VisualElement name="toasts"/>
  </VisualElement>
</UI>)";

// The show kit's screen world, signed in so the balance is read, over the trimmed layout; each
// step of the clock is also a frame of the screen (the wheel's walk).
struct CpWorld : GameShows::Testing::ShowScreenWorld<ColorPredictionScreen, HandCpFeed>
{
    using Base = GameShows::Testing::ShowScreenWorld<ColorPredictionScreen, HandCpFeed>;
    using Base::Open;

    explicit CpWorld(bool mount = true) : Base(kScreenCss, kScreenXml, "color_prediction", true, false)
    {
        if (mount) Mount();
    }

    // Mounted, then a fourth frame for the wheel's first walk.
    void Mount()
    {
        Base::Mount();
        Advance(5);
    }

    void Open(int64_t round, const std::string& extra) { Base::Open(round, 5000, extra); }
    void Draw(int64_t round, int digit, const std::string& colors)
    {
        DrawOutcome(round, "{\"digit\":" + std::to_string(digit) + ",\"colors\":" + colors + "}");
    }
    void SetBalance(const char* amount) { Feed->OnBalance(Models::Money::Parse(amount)); }
    // Sets the rail's stake as the player's taps would.
    void StakeOf(const char* amount) { Screen->Rail()->Set(Models::Money::Parse(amount)); }
    // A bet on key answered ok at once.
    void Accept(const std::string& key, int64_t round, const char* balance = "900")
    {
        Tap(key);
        Ack(Feed->Bets.size() - 1, true, round, balance);
    }
    // Lets the wheel walk to the drawn digit and land.
    void UntilLanded()
    {
        for (int i = 0; i < 800 && Screen->Drawing(); ++i)
            Advance(5);
    }
};

} // namespace Casino::Games::ColorPrediction::Testing
