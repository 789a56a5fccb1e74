/*
 * Puts CrazyTimeScreen on markup and a feed that the test controls. When the screen sends a pick
 * or asks for a view, HandCrazyTimeFeed writes the request down and keeps its handler without
 * answering. The test then inspects what was asked and calls the stored handler, or raises one of
 * the feed's events, at the moment it chooses. That lets a check look at the screen while a
 * request is still open. CtWorld ties the stylesheet, the markup and the game's key together for
 * the shared show world.
 */
#pragma once

// The Crazy Time screen's small world: the show kit's screen world over a trimmed layout with the
// elements the checks read and a hand-driven Crazy Time feed.

#include "GameKit/Framework/GameContext.h"
#include "GameKit/GameShows/HandShowFeed.h"
#include "GameKit/GameShows/ShowScreenWorld.h"
#include "GameKit/RoundCards/RoundTableWorld.h"
#include "Games/CrazyTime/CrazyTimeScreen.h"
#include "Games/CrazyTime/ICrazyTimeFeed.h"
#include "Games/support/RecordingFeedback.h"
#include "Json/JsonValue.h"
#include "Models/BalanceChangedEvent.h"
#include "Models/RoundEvents.h"
#include "Models/RoundViews.h"
#include "Platform/Async/AsyncTestSupport.h"
#include "Platform/Ui/Controls/Button.h"
#include "Platform/Ui/Controls/Label.h"
#include "Platform/Ui/Controls/ScrollView.h"
#include "Platform/Ui/Documents/UiDocument.h"
#include "Platform/Ui/TapKit.h"

#include <algorithm>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Casino::Games::CrazyTime::Testing {

// Records requests in two ways. Picks are kept whole, each with its own handler, so several can be
// open at once and be answered in any order. For views and pickable bets the ids pile up, but just
// the latest handler is kept.
class HandCrazyTimeFeed final : public GameShows::Testing::HandShowFeed<ICrazyTimeFeed>
{
public:
    // A pick sent: a target index (-1 for a flapper pick) or a flapper.
    struct Pick
    {
        int64_t BetId = 0;
        int32_t Index = -1;
        // Empty for a target pick, and also for a flapper pick sent without a flapper.
        std::optional<std::string> Flapper;
        // Kept until the test calls it; the pick methods below only store it, so the screen stays
        // in its waiting state until then.
        PickAckHandler OnAck;
    };

    // Public is not declared in this class but comes from the HandShowFeed base; the next two
    // events are fields below. A reference is returned, so the screen subscribes to the very
    // object the test raises.
    Platform::Event<const Models::RoundSettledEvent&>& PublicRoundSettled() override { return Public; }
    Platform::Event<const CtPeerBet&>& PeerBetPlaced() override { return Peer; }
    Platform::Event<const Models::RoundBonusEvent&>& BonusAnnounced() override { return Bonus; }

    // Leaves Flapper empty, which together with an index of 0 or more marks a target pick.
    void PickTarget(int64_t betId, int32_t index, PickAckHandler onAck) override
    {
        Picks.push_back(Pick{betId, index, std::nullopt, std::move(onAck)});
    }
    // Stores -1 as the index. The flapper may itself be nullopt, and the record then shows neither
    // a target nor a flapper, so a check on such a pick should expect both to be blank.
    void PickFlapper(int64_t betId, const std::optional<std::string>& flapper, PickAckHandler onAck) override
    {
        Picks.push_back(Pick{betId, -1, flapper, std::move(onAck)});
    }
    // A second request replaces the handler of the first: after asking for bets 5 and 6,
    // ViewsAsked holds both ids, but OnView answers 6 alone.
    void FetchPickView(int64_t betId, PickViewHandler onView) override
    {
        ViewsAsked.push_back(betId);
        OnView = std::move(onView);
    }
    // Keeps the latest handler alone, as FetchPickView does, with the round ids in the order
    // asked.
    void FetchPickableBets(int64_t roundId, PickableHandler onBets) override
    {
        PickableAsked.push_back(roundId);
        OnPickable = std::move(onBets);
    }

    Platform::Event<const CtPeerBet&> Peer;
    Platform::Event<const Models::RoundBonusEvent&> Bonus;
    // In the order sent, so back() is the latest. A new pick may move the stored ones in memory;
    // do not hold a reference to an entry while the screen can send another.
    std::vector<Pick> Picks;
    std::vector<int64_t> ViewsAsked;
    // Holds nothing to call until the first FetchPickView, so check that ViewsAsked is not empty
    // before calling it.
    PickViewHandler OnView;
    std::vector<int64_t> PickableAsked;
    // Like OnView, it is filled by the first request, here FetchPickableBets.
    PickableHandler OnPickable;
};

// A sized wheel frame over the kit's quick timings.
inline constexpr const char* kScreenCss = R"(
#wheel-frame { width: 300px; height: 320px; }
)";

// Elements are found by name, so a name changed here must change in the checks too. The board has
// six bet buttons, each with its stakeon label, but a share label on "n1" alone and no button for
// pachinko; a check that needs another bet or share must add its element first.
inline constexpr const char* kScreenXml = R"(<UI>
  <VisualElement name="ct-root">
    <Label name="balance-amount"/>
    <Label name="phase-label"/><Label name="phase-clock"/>
    <VisualElement class="track"><VisualElement name="phase-bar"/></VisualElement>
    <VisualElement name="wheel-frame">
      <VisualElement name="wheel-stack">
        <VisualElement class="ct__hub-disc"><Label name="hub-caption"/><Label name="hub-value"/><Label name="hub-landed"/></VisualElement>
        <VisualElement class="show-wheel__pointer"/>
      </VisualElement>
    </VisualElement>
    <ScrollView name="history"/><Label name="bonus-drought"/>
    <VisualElement name="pulse"><Label name="pulse-count"/><Label name="pulse-last"/></VisualElement>
    <VisualElement name="board">
      <Button name="bet-n1"><Label name="share-n1"/><Label name="stakeon-n1"/></Button>
      <Button name="bet-n2"><Label name="stakeon-n2"/></Button>
      <Button name="bet-n10"><Label name="stakeon-n10"/></Button>
      <Button name="bet-cash_hunt"><Label name="stakeon-cash_hunt"/></Button>
      <Button name="bet-coin_flip"><Label name="stakeon-coin_flip"/></Button>
      <Button name="bet-crazy_time"><Label name="stakeon-crazy_time"/></Button>
    </VisualElement>
    <Label name="betline-total"/><Label name="betline-error"/><Label name="stake-limits"/>
    <Label name="stake-amount"/><Button name="stake-10"/><Button name="stake-500"/><Button name="stake-minus"/>
    <Button name="stake-half"/><Button name="stake-double"/>
    <VisualElement name="result"><VisualElement name="result-icon"/><Label name="result-label"/><Label name="result-amount"/></VisualElement>
    <VisualElement name="bonus-card"><Label name="bonus-title"/><Label name="bonus-line"/></VisualElement>
    <VisualElement name="fanfare"><Label name="fanfare-name"/><Label name="fanfare-line"/></VisualElement>
    <VisualElement name="pick-prompt"><Label name="pick-prompt-line"/><Button name="pick-prompt-open"/></VisualElement>
    <VisualElement name="pick-sheet">
      <Label name="pick-title"/><Label name="pick-line"/><Label name="pick-status"/>
      <VisualElement name="pick-window"><Label name="pick-clock"/><VisualElement class="track"><VisualElement name="pick-meter"/></VisualElement></VisualElement>
      <ScrollView name="pick-scroll"><VisualElement name="pick-grid"/></ScrollView>
      <VisualElement name="pick-flappers"><Button name="flapper-green"/><Button name="flapper-blue"/><Button name="flapper-yellow"/></VisualElement>
      <Button name="pick-close"/>
    </VisualElement>
    <Button name="guest-cta"><Label name="guest-cta-label"/></Button>
  </VisualElement>
</UI>)";

// The rim's index 8 is "n10", 14 "cash_hunt", 0 "n1".
struct CtWorld : GameShows::Testing::ShowScreenWorld<CrazyTimeScreen, HandCrazyTimeFeed>
{
    // signedIn gives the context a session (the balance is read at start).
    explicit CtWorld(bool signedIn = true, bool mount = true)
        : ShowScreenWorld(kScreenCss, kScreenXml, "crazy_time", signedIn, mount)
    {
    }
};

} // namespace Casino::Games::CrazyTime::Testing
