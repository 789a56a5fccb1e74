/*
 * Carries a drop from the button press to its recorded result. OnDrop sends the bet, and AdoptBet
 * either reveals the answer at once or parks it in _falling under a tag while the field plays the
 * ball; OnBallLanded uses that tag to find the answer again. These paths and a board change all
 * end in Reveal, which updates the readout, stamp, balance, history and wins feed. _requesting
 * covers the request that is out and _falling the balls still in the air, so a new drop waits only
 * for the first, while the held figures wait for both.
 */
#include "Feel/Depth/StampElement.h"
#include "Feel/Feedback/GameFeedback.h"
#include "Feel/HeatTier.h"
#include "Feel/Money/Money.h"
#include "Feel/Motion/CelebrationLadder.h"
#include "Feel/Motion/MotionTokens.h"
#include "Feel/Motion/MultiplierHeat.h"
#include "GameKit/Framework/ScreenTimers.h"
#include "Games/Plinko/PlinkoBoard.h"
#include "Games/Plinko/PlinkoBuckets.h"
#include "Games/Plinko/PlinkoFieldElement.h"
#include "Games/Plinko/PlinkoScreen.h"
#include "Games/Plinko/PlinkoTexts.h"
#include "Platform/Ui/Controls/Label.h"

#include <algorithm>

namespace Casino::Games::Plinko {

using Client::Feel::GameSound;
using Client::Feel::HeatTier;
using Client::Feel::Money;
using Client::Feel::MultiplierHeat;
using Client::Framework::ScreenTimers::Later;
using Client::Framework::ScreenTimers::WholeMs;
using Platform::Decimal;
using Platform::Ui::Element;

namespace {

// SetStatus clears both of these before it sets one, so a further status modifier must be cleared
// there too or it would stick to later lines.
constexpr std::string_view kStatusWin = "plinko-screen__status--win";
constexpr std::string_view kStatusPartial = "plinko-screen__status--partial";
constexpr std::string_view kEmpty = "is-empty";

} // namespace

// ---- the drop

void PlinkoScreen::OnDrop()
{
    // Balls still falling do not block a drop here; only a request without its answer, or the flow
    // itself, does.
    if (!_client || _requesting || !_flow.MayBet()) return;
    if (!_flow.Covers(_stake, _balance, PlinkoTexts::OverBalance, PlinkoTexts::OverBalance)) return;
    // Set before the request goes out, because AdoptBet is what clears it again.
    _requesting = true;
    _flow.Begin();
    _context.Feel().Play(GameSound::BetTick, 1.0f);
    SetStatus(PlinkoTexts::Dropping);
    if (_field) _field->Arm();
    ResetReadout();
    // The ball waits in the chute at least a fast beat, whichever comes first.
    const int64_t beat = WholeMs(_motion ? _motion->FastMs() : 0.0f);
    _client->PlaceBet(
        Money::ToWire(_stake), _rows, _risk,
        _flow.Join(_root.get(), beat, [this](PlinkoResult result) { AdoptBet(std::move(result)); }));
}

void PlinkoScreen::AdoptBet(PlinkoResult result)
{
    // Cleared ahead of the refusal check, so a refused drop also opens OnDrop's guard again.
    _requesting = false;
    // A refusal has no result to reveal or record: the waiting ball is withdrawn and the idle line
    // comes back.
    if (_flow.Refused(result, Flow::Request::Deal)) {
        if (_field) _field->Disarm();
        IdleStatus();
        Render();
        return;
    }
    // The next drop may start now; the figures stay held until every ball on the field is shown.
    _flow.SetBusy(false);
    // The board can change while the request is out, so the answer's own rows and risk are
    // compared with the current ones. A bet placed on 8 rows and answered after a switch to 12 is
    // revealed off the board, and its ball never falls.
    const bool onBoard = result.Rows == _rows && result.Risk == _risk;
    if (!onBoard) {
        if (_field) _field->Disarm();
        Reveal(result, false);
    } else if (!_field || result.Bits.empty()) {
        // No path to follow (or no field): the waiting ball is let go and the answer shown at once.
        if (_field) _field->Disarm();
        Reveal(result, true);
    } else {
        // Tags start at 1 and are not reused when a ball lands, so two balls in the air cannot be
        // confused.
        const uint64_t tag = ++_nextTag;
        // Copied first, because the next line moves the whole result, bits included, into the map.
        const std::vector<int32_t> bits = result.Bits;
        // Stored before the ball is released, so the landing finds its answer however soon it is
        // reported.
        _falling.emplace(tag, std::move(result));
        _field->Drop(bits, tag);
    }
    // Has an effect when the answer was shown at once and no earlier ball is falling; with a ball
    // just parked, _falling is not empty and the figures stay held.
    ReleaseWhenShown();
    Render();
}

void PlinkoScreen::ReleaseWhenShown()
{
    // With two balls falling, the first landing leaves one entry and changes nothing; the second
    // empties the map and releases, unless another request has gone out meanwhile.
    if (_falling.empty() && !_requesting && _flow.Holding()) _flow.Release();
}

void PlinkoScreen::OnBallLanded(int32_t, uint64_t tag)
{
    // The field's bucket is its own count of the bits; the answer's bucket is what the server paid.
    const auto it = _falling.find(tag);
    // A board change may already have revealed this answer and emptied the map; ignoring the
    // unknown tag keeps it from being revealed and recorded twice.
    if (it == _falling.end()) return;
    const PlinkoResult result = std::move(it->second);
    // Erased before the reveal, so this ball no longer counts when ReleaseWhenShown looks at the
    // map.
    _falling.erase(it);
    Reveal(result, true);
    ReleaseWhenShown();
}

void PlinkoScreen::OnPegStruck(int32_t)
{
    _context.Feel().LightPulse();
    _context.Feel().Play(GameSound::BetTick, PegTickVolume);
}

void PlinkoScreen::RevealOffBoardFalling()
{
    // The member is emptied before the first reveal, so a landing reported from then on finds no
    // tag. The map's key order makes the reveals follow the order of the drops.
    std::map<uint64_t, PlinkoResult> falling = std::exchange(_falling, {});
    for (const auto& [tag, result] : falling)
        Reveal(result, false);
}

// ---- the reveal

void PlinkoScreen::Reveal(const PlinkoResult& result, bool onBoard)
{
    const Decimal m = Money::Parse(result.Multiplier);
    const Decimal payout = Money::Parse(result.Payout);
    const Decimal stake = Money::Parse(result.Stake);
    const HeatTier tier = MultiplierHeat::TierOf(m);
    SetText("mult-value", Money::ToMultiplier(m));
    Mark("mult", "is-idle", false);
    Mark("mult", "is-busted", false);
    MultiplierHeat::ApplyTier(Find("mult"), tier);
    std::string status;
    // A bucket index has meaning only on the board it was played on, so an off-board answer
    // neither fills the paytable nor lights a bucket; its status names its own board instead.
    if (onBoard) {
        LearnBucket(result);
        HighlightBucket(result.Bucket);
        _context.Feel().Play(GameSound::BustThump, LandingVolume);
        status = std::string(PlinkoTexts::BucketPrefix) + std::to_string(result.Bucket);
    } else {
        status = PlinkoBoard::Name(result.Rows, result.Risk);
    }
    const auto amounts = _context.Amounts();
    // A multiplier of exactly 1 takes this branch. Below it, say 0.5 on a stake of 100, the line
    // gives the payout followed by the stake it came back from.
    if (m >= EvenMoney) {
        SetStatus(status + std::string(PlinkoTexts::Dash) + amounts.Amount(payout), kStatusWin);
        _context.Feel().Play(GameSound::CashOutDing, 1.0f);
        _context.Feel().Play(GameSound::CoinShimmer, CoinVolume);
        if (_ladder) _ladder->Fire(tier, Find("mult"));
        _context.Demo->NoteWin(m, payout);
    } else {
        SetStatus(status + std::string(PlinkoTexts::Dash) + amounts.Amount(payout) +
                      std::string(PlinkoTexts::BackOf) + amounts.Amount(stake),
                  kStatusPartial);
        _context.Feel().LightPulse();
    }
    StampVerdict(m, tier);
    // A reply without a balance leaves the shown one as it was; the wallet is read again, once
    // the ball has landed so the figure never tells the drop before the board does.
    if (_wallet) _wallet->Settled(result.Balance);
    RecordDrop(result);
    RequestSocial();
    Render();
}

// Fills a gap in the paytable from what the server just paid. With 9 entries, buckets 0 to 8 are
// accepted and any other index is ignored.
void PlinkoScreen::LearnBucket(const PlinkoResult& result)
{
    if (!_table.Multipliers || result.Multiplier.empty()) return;
    if (result.Bucket < 0 || static_cast<std::size_t>(result.Bucket) >= _table.Multipliers->size()) return;
    std::string& entry = (*_table.Multipliers)[static_cast<std::size_t>(result.Bucket)];
    // A price already in the table is kept; only an empty entry is learned.
    if (!entry.empty()) return;
    entry = result.Multiplier;
    PaintBucket(result.Bucket, entry);
}

// Keeps one bucket lit until the next landing and adds a short-lived hit mark on top. The previous
// bucket loses its light first, which also works when the same bucket is hit twice.
void PlinkoScreen::HighlightBucket(int32_t bucket)
{
    if (bucket < 0 || static_cast<std::size_t>(bucket) >= _bucketElements.size()) return;
    if (_litBucket >= 0 && static_cast<std::size_t>(_litBucket) < _bucketElements.size()) {
        _bucketElements[static_cast<std::size_t>(_litBucket)]->RemoveClass("is-lit");
        RefreshBucketArt(_litBucket);
    }
    const std::shared_ptr<Element> element = _bucketElements[static_cast<std::size_t>(bucket)];
    element->AddClass("is-hit");
    element->AddClass("is-lit");
    _litBucket = bucket;
    RefreshBucketArt(bucket);
    // Held weakly, so the timer does not keep alive an element that has been taken out of the row.
    std::weak_ptr<Element> weak = element;
    Later(_root.get(), _life.Watch(), WholeMs(_motion ? _motion->NormalMs() : 0.0f), [this, weak, bucket] {
        auto live = weak.lock();
        if (!live) return;
        live->RemoveClass("is-hit");
        // The row may have been rebuilt during the delay, and the same index would then belong to
        // another element, so the art is refreshed only if the element is still in its place.
        if (static_cast<std::size_t>(bucket) < _bucketElements.size() &&
            _bucketElements[static_cast<std::size_t>(bucket)] == live)
            RefreshBucketArt(bucket);
    });
}

void PlinkoScreen::SetStatus(std::string_view text, std::string_view modifier)
{
    SetText("status", text);
    Mark("status", kStatusWin, false);
    Mark("status", kStatusPartial, false);
    if (!modifier.empty()) Mark("status", modifier, true);
}

void PlinkoScreen::IdleStatus()
{
    SetStatus(PlinkoTexts::IdleStatus(_rows, _risk));
}

void PlinkoScreen::ResetReadout()
{
    // The stamp is hidden right here, so a hide still pending from the last one must no longer
    // apply.
    _stampSeq.Drop();
    if (_stamp) _stamp->Hide();
    Mark("mult", "is-idle", true);
    Mark("mult", "is-busted", false);
    MultiplierHeat::ApplyTier(Find("mult"), HeatTier::Low);
    SetText("mult-value", Money::ToMultiplier(Decimal::Zero));
}

// Above 1 the stamp says WON, at exactly 1 EVEN and below it BACK; only the first gets the win
// class.
void PlinkoScreen::StampVerdict(const Decimal& m, HeatTier tier)
{
    if (!_stamp) return;
    const bool won = m > EvenMoney;
    const std::string_view word = won              ? PlinkoTexts::Won
                                  : m == EvenMoney ? PlinkoTexts::Even
                                                   : PlinkoTexts::Back;
    const std::string_view cls = won ? "stamp--win" : "stamp--loss";
    // The same stamp element serves every drop, so the previous tier's class has to go before the
    // new one is added.
    for (std::string_view heat : {"is-tier-low", "is-tier-mid", "is-tier-high", "is-tier-max"})
        _stamp->RemoveClass(heat);
    _stamp->AddClass("is-tier-" + std::string(Client::Feel::HeatTierName(tier)));
    _stamp->Land(word, Money::ToMultiplier(m) + "\u00D7", cls);
    const auto seq = _stampSeq.Next();
    // The longer of the two times wins, and a missing helper counts as 0: 900 and 600 would hold
    // for 900 ms.
    const float hold = std::max(_ladder ? _ladder->HoldMs(tier) : 0.0f, _motion ? _motion->RevealMs() : 0.0f);
    Later(_root.get(), _life.Watch(), WholeMs(hold), [this, seq] {
        // When a second ball lands within the hold, its stamp takes a newer number and this older
        // timer leaves it alone.
        if (_stampSeq.IsCurrent(seq) && _stamp) _stamp->Hide();
    });
}

// ---- history, wins and seeds

void PlinkoScreen::RequestHistory()
{
    if (!_client) return;
    _client->History(_life.Bind([this](std::vector<PlinkoPastDrop> drops) {
        // The cut keeps the front of the list, the end where RecordDrop puts new drops.
        if (drops.size() > HistoryLength) drops.resize(HistoryLength);
        _past = std::move(drops);
        PushHistory();
        PushGhosts();
        RequestTable();
    }));
}

void PlinkoScreen::RecordDrop(const PlinkoResult& result)
{
    PlinkoPastDrop drop;
    drop.BetId = result.BetId;
    drop.Rows = result.Rows;
    drop.Risk = result.Risk;
    drop.Bits = result.Bits;
    drop.Bucket = result.Bucket;
    if (!result.Multiplier.empty()) drop.Multiplier = result.Multiplier;
    drop.Payout = result.Payout;
    drop.Stake = result.Stake;
    // Newest first, so the trim below removes the oldest: a thirteenth drop pushes out the last of
    // twelve.
    _past.insert(_past.begin(), std::move(drop));
    if (_past.size() > HistoryLength) _past.resize(HistoryLength);
    PushHistory();
    PushGhosts();
}

void PlinkoScreen::PushHistory()
{
    if (Element* rail = Find("history")) {
        // A scroll view's own children are its frame: only its content is emptied.
        rail->ContentContainer()->Clear();
        for (const PlinkoPastDrop& drop : _past) {
            const Decimal m = Money::Parse(drop.Multiplier);
            auto item = std::make_shared<Element>();
            item->AddClass("plinko-screen__history-item");
            item->AddClass(PlinkoBuckets::BucketClass(m));
            item->SetPickingMode(Platform::Ui::PickingMode::Ignore);
            auto label = std::make_shared<Platform::Ui::Label>();
            label->AddClass("plinko-screen__history-value");
            label->SetPickingMode(Platform::Ui::PickingMode::Ignore);
            label->SetText(PlinkoBuckets::MultiplierLabel(m) + "x");
            item->Add(label);
            rail->Add(item);
        }
    }
    Mark("trends", kEmpty, _past.empty());
}

void PlinkoScreen::PushGhosts()
{
    if (!_field) return;
    std::vector<std::vector<int32_t>> paths;
    // _past holds drops from all boards, but a path fits only the peg field it was played on. On
    // 12 rows, a ghost needs the same risk and exactly 12 bits; if none match, the field gets an
    // empty list.
    for (const PlinkoPastDrop& drop : _past)
        if (drop.Rows == _rows && drop.Risk == _risk && drop.Bits.size() == static_cast<std::size_t>(_rows))
            paths.push_back(drop.Bits);
    _field->SetGhosts(paths);
}

void PlinkoScreen::RequestSocial()
{
    if (!_client || Find("social-rail") == nullptr) return;
    _client->RecentWins(_life.Bind([this](std::vector<PlinkoSocialWin> wins) {
        // Looked up again, because the answer comes later and the rail found before the request
        // may be gone.
        Element* rail = Find("social-rail");
        if (rail == nullptr) return;
        rail->ContentContainer()->Clear();
        std::size_t shown = 0;
        const auto label = [](std::string_view cls, std::string text) {
            auto l = std::make_shared<Platform::Ui::Label>();
            l->AddClass(cls);
            l->SetPickingMode(Platform::Ui::PickingMode::Ignore);
            l->SetText(std::move(text));
            return l;
        };
        for (const PlinkoSocialWin& win : wins) {
            if (shown == SocialLength) break;
            // A win without a payout is skipped and not counted, so it does not use up one of the
            // eight places.
            if (win.Payout.empty()) continue;
            auto item = std::make_shared<Element>();
            item->AddClass("plinko-screen__social-item");
            item->SetPickingMode(Platform::Ui::PickingMode::Ignore);
            item->Add(label("plinko-screen__social-name", win.Name));
            if (!win.Multiplier.empty())
                item->Add(label("plinko-screen__social-mult",
                                Money::ToDisplay(Money::Parse(win.Multiplier)) + "x"));
            item->Add(label("plinko-screen__social-amount", Money::Feed(win.Payout, win.Currency)));
            rail->Add(item);
            ++shown;
        }
        Mark("social", kEmpty, shown == 0);
    }));
}

void PlinkoScreen::RequestFairness()
{
    if (!_client || Find("fairness") == nullptr) return;
    _client->Fairness(_life.Bind([this](PlinkoFairness fairness) {
        const bool shown = fairness.Published && !fairness.ServerSeedHash.empty();
        // The text is the caption from PlinkoTexts, while the bare SeedPrefix is this screen's
        // length of 8. A shorter hash is shown whole, as substr stops at its end.
        SetText("fairness",
                shown ? std::string(PlinkoTexts::SeedPrefix) + fairness.ServerSeedHash.substr(0, SeedPrefix)
                      : std::string());
        Mark("fairness", kEmpty, !shown);
    }));
}

// ---- the slip's states (the flow's hooks)

void PlinkoScreen::ShowBusy(bool busy)
{
    if (_slip) _slip->SetBusy(busy);
    // The action button is switched even when there is no slip.
    Enable("slip-action", !busy);
}

void PlinkoScreen::ShowError(const std::string& text)
{
    if (_slip) _slip->ShowError(text);
}

void PlinkoScreen::ClearError()
{
    if (_slip) _slip->ClearError();
}

} // namespace Casino::Games::Plinko
