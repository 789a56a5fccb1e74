// The bet of the Diamonds screen: the tap's checks, the tumble, the gate of the reveal beat and
// the reply, the gems landing one by one, and the settled hand.
#include "Feel/Dress/GameIcons.h"
#include "Feel/Feedback/GameFeedback.h"
#include "Feel/Money/AmountTexts.h"
#include "Feel/Money/Money.h"
#include "Feel/Motion/CelebrationLadder.h"
#include "Feel/Motion/MotionTokens.h"
#include "Feel/Motion/MultiplierHeat.h"
#include "Feel/Motion/NumberTicker.h"
#include "GameKit/Framework/ScreenTimers.h"
#include "GameKit/Framework/StakeSlip.h"
#include "Games/Diamonds/DiamondsGems.h"
#include "Games/Diamonds/DiamondsHands.h"
#include "Games/Diamonds/DiamondsRules.h"
#include "Games/Diamonds/DiamondsScreen.h"
#include "Games/Diamonds/DiamondsTexts.h"
#include "Games/Diamonds/DiamondsTrayArt.h"
#include "Platform/Ui/Controls/Label.h"

namespace Casino::Games::Diamonds {

using Client::Feel::GameSound;
using Client::Feel::HapticStrength;
using Client::Feel::HeatTier;
using Client::Feel::Money;
using Platform::Decimal;
using Platform::Ui::Element;

namespace {

// These class names are added and removed during a bet. The won and lost modifiers come in pairs,
// so the code takes both off before it puts one on.
constexpr std::string_view kShown = "is-shown";
constexpr std::string_view kTumbling = "is-tumbling";
constexpr std::string_view kLanded = "is-landed";
constexpr std::string_view kGrouped = "is-grouped";
constexpr std::string_view kDrawn = "is-drawn";
constexpr std::string_view kStatusWin = "dm-screen__status--win";
constexpr std::string_view kStatusLoss = "dm-screen__status--loss";
constexpr std::string_view kVerdictWon = "dm-screen__verdict--won";
constexpr std::string_view kVerdictLost = "dm-screen__verdict--lost";

// Motion tokens give float milliseconds while the scheduler calls here take int64_t, so each token
// passes through this before it times anything.
int64_t Whole(float ms)
{
    return Client::Framework::ScreenTimers::WholeMs(ms);
}

std::string Times(const Decimal& multiplier)
{
    return multiplier.ToString("0.00") + "x";
}

} // namespace

// Runs fn once the delay is over. The watch on _life goes along with it, which is why callers may
// capture a raw this in fn.
void DiamondsScreen::After(int64_t ms, std::function<void()> fn)
{
    Client::Framework::ScreenTimers::Later(_root.get(), _life.Watch(), ms, std::move(fn));
}

// Starts a bet. Checks come first and change nothing on the screen's own state; after them the
// state is Drawing, which turns further taps away until ApplyResult or Settle moves it on.
void DiamondsScreen::OnAction()
{
    if (_state == DiamondsBetState::Drawing || !_client || !_flow.MayBet()) return;
    // A known balance short of the stake refuses here; an unknown one is left to the server.
    if (!_flow.Covers(Stake(), _balance, DiamondsTexts::kNoBalance, DiamondsTexts::kNoBalance)) return;
    // The stake is fixed here. The request sends this value and Settle subtracts the same one from
    // the net, so a later change to the slip cannot skew the session figure.
    _inFlight = Stake();
    _state = DiamondsBetState::Drawing;
    _flow.Begin();
    _context.Feel().Play(GameSound::BetTick, 1.0f);
    HideBigWin();
    OpenOdds(false);
    StopShimmer();
    // The previous hand's verdict, highlights and figures go before the tumble starts, so nothing
    // of the old result stands beside gems that are still changing.
    Mark("verdict", kShown, false);
    Mark("verdict", kVerdictWon, false);
    Mark("verdict", kVerdictLost, false);
    ClearHighlights();
    SetStatus(DiamondsTexts::kDrawingStatus, "");
    SetText("hand", DiamondsTexts::kDrawingHand);
    SetText("facts", "");
    SetText("mult", "");
    SetText("payout", "");
    StartTumble();
    Render();
    // The shortest time the tumble shows, even when the reply is quick. Without motion tokens it
    // drops to 1 ms.
    const int64_t beat = _motion ? Whole(_motion->RevealMs()) : 1;
    _client->PlaceBet(Money::ToWire(_inFlight), _flow.Join(_root.get(), beat, [this](DiamondsResult result) {
        ApplyResult(std::move(result));
    }));
}

// Wipes the marks of the last hand from the cells, the odds rows and the tray. Every odds row is
// cleared rather than the one named by _lastHand, so no record of which row was marked is needed.
// _lastHand itself keeps its value until the next Settle.
void DiamondsScreen::ClearHighlights()
{
    for (const auto& cell : _cells) {
        cell->RemoveClass(kLanded);
        cell->RemoveClass(kGrouped);
    }
    if (Element* odds = Find("odds"))
        for (std::size_t i = 0; i < odds->ChildCount(); ++i)
            odds->ChildAt(i)->RemoveClass(kDrawn);
    _groups.clear();
    _lastGems.clear();
    if (_tray) _tray->Clear();
    Mark("matchtag", kShown, false);
}

void DiamondsScreen::StartTumble()
{
    // Cancels a running timer first, so two tumbles never advance _tick side by side.
    StopTumble();
    for (const auto& cell : _cells)
        cell->AddClass(kTumbling);
    if (!_root) return;
    const int64_t every = _motion ? Whole(_motion->FastMs()) : 1;
    _tumbleTimer = _root->Schedule()
                       .Execute(_life.Bind([this](const Platform::Ui::TimerState&) {
                           ++_tick;
                           // Each cell shows its index plus the tick, modulo 7. At tick 3 five
                           // cells show 3, 4, 5, 6, 0; at tick 4 they show 4, 5, 6, 0, 1.
                           // Neighbours therefore differ and the row seems to travel.
                           for (std::size_t i = 0; i < _cells.size(); ++i)
                               DiamondsGems::Set(_cells[i].get(),
                                                 static_cast<int32_t>((static_cast<int64_t>(i) + _tick) % 7));
                           _context.Feel().Play(GameSound::BetTick, 0.1f);
                       }))
                       .StartingIn(every)
                       .Every(every);
}

// Also works when no timer is running. The cells keep whichever gem they showed last, so after the
// reply each one holds its tumble gem until LandGem reaches it.
void DiamondsScreen::StopTumble()
{
    if (_tumbleTimer) _tumbleTimer->Cancel();
    _tumbleTimer.reset();
    for (const auto& cell : _cells)
        cell->RemoveClass(kTumbling);
}

// Stops at the shorter of the two lists; cells beyond the given values keep their gem.
void DiamondsScreen::ShowGems(const std::vector<int32_t>& values)
{
    for (std::size_t i = 0; i < _cells.size() && i < values.size(); ++i)
        DiamondsGems::Set(_cells[i].get(), values[i]);
}

// Takes the reply once the beat has passed. A failure goes back to Idle without touching the hand
// count or the net; a result lands its gems one at a time and then reaches Settle.
void DiamondsScreen::ApplyResult(DiamondsResult result)
{
    StopTumble();
    if (result.Failed()) {
        _state = DiamondsBetState::Idle;
        // The tumble stopped on arbitrary gems, so a fixed row replaces them. WriteFacts then
        // refills the facts that OnAction blanked.
        ShowGems({0, 1, 2, 3, 4});
        SetStatus(DiamondsTexts::kIdle, "");
        SetText("hand", DiamondsTexts::kIdle);
        WriteFacts();
        // Releases the held figures, ends the busy state and shows the refusal's text.
        (void)_flow.Refused(result, Flow::Request::Deal);
        StartShimmer();
        Render();
        return;
    }
    // The landing steps run from later timers, after this call has returned, so they share
    // ownership of one result instead of copying it at each step.
    auto shared = std::make_shared<DiamondsResult>(std::move(result));
    // LandGem reads index 0 of both lists without a check, so an empty one skips the landing and
    // settles at once.
    if (shared->Gems.empty() || _cells.empty()) {
        Settle(*shared);
        return;
    }
    LandGem(shared, 0);
}

// Shows one gem, then schedules itself for the next index. The index must be inside both the gems
// and the cells. With five of each, indexes 0 to 3 give a light tap and book the next step, and
// index 4 gives the stronger one and settles.
void DiamondsScreen::LandGem(std::shared_ptr<DiamondsResult> result, std::size_t index)
{
    Element* cell = _cells[index].get();
    DiamondsGems::Set(cell, result->Gems[index]);
    cell->RemoveClass(kTumbling);
    cell->AddClass(kLanded);
    // The shorter list decides the last step, so surplus gems or surplus cells never lead to an
    // access out of range.
    const bool more = index + 1 < result->Gems.size() && index + 1 < _cells.size();
    if (!more) {
        _context.Feel().Vibrate(HapticStrength::Medium, 1);
        _context.Feel().Play(GameSound::CoinShimmer, 0.8f);
        Settle(*result);
        return;
    }
    _context.Feel().Vibrate(HapticStrength::Light, 1);
    _context.Feel().Play(GameSound::CoinShimmer, 0.5f);
    After(_motion ? Whole(_motion->FastMs()) : 1,
          [this, result = std::move(result), index] { LandGem(result, index + 1); });
}

// Ends a bet that got a result. Order matters: HighlightRepeats fills _groups before PaintPattern
// reads it, and _lastHand is set before ShowBigWin names the hand.
void DiamondsScreen::Settle(const DiamondsResult& result)
{
    _flow.SetBusy(false);
    _state = DiamondsBetState::Settled;
    // Here paid is the multiplier and payout the amount of money; the helpers below take them
    // under the same names.
    const Decimal paid = Money::Parse(result.Multiplier);
    const Decimal payout = Money::Parse(result.Payout);
    HighlightRepeats(result.Gems);
    Mark("odds-" + result.Hand, kDrawn, true);
    _lastHand = result.Hand;
    _lastGems = result.Gems;
    SetText("hand", DiamondsHands::LabelOf(result.Hand));
    SetText("facts", DiamondsTexts::Frequency(result.Hand));
    SetText("mult", Times(paid));
    SetText("payout", _context.Amounts().Amount(payout));
    PaintPattern();
    ShowMatchTag(result.Gems);
    ++_hands;
    // The payout counts in full and the stake comes off. A stake of 10 with a payout of 25 adds
    // 15, a payout of 10 adds nothing, and a payout of 0 takes off 10.
    _net = _net + payout - _inFlight;
    PushTrend(result.Hand, paid);
    WriteSession();

    const DiamondsVerdict verdict = DiamondsVerdict::Of(result.Won, paid);
    SetStatus(verdict.Status, verdict.StatusModifier);
    ShowVerdict(verdict.Glyph, verdict.Label, verdict.VerdictModifier);
    if (verdict.Kind == DiamondsVerdictKind::Win) {
        const HeatTier tier = Client::Feel::MultiplierHeat::TierOf(paid);
        if (_ladder) _ladder->Fire(tier, Find("gems"));
        // Besides what the celebration plays itself.
        _context.Feel().VibrateWin(tier);
        if (_tray) _tray->Glow(DiamondsVerdict::GlowFor(tier));
        _context.Feel().PlayWin(tier);
        // Only the top heat tier opens the overlay; lower wins stop at the glow, sound and
        // vibration.
        if (tier == HeatTier::Max) ShowBigWin(paid, payout);
        if (_context.Demo) _context.Demo->NoteWin(paid, payout);
    } else if (verdict.Kind == DiamondsVerdictKind::StakeBack) {
        _context.Feel().Play(GameSound::CashOutDing, 0.3f);
    } else {
        _context.Feel().Play(GameSound::BustThump, 0.45f);
    }
    // A reply without a balance says nothing of it: the shown balance stays until the wallet,
    // read again, says what the hand left.
    if (_wallet) _wallet->Settled(result.Balance);
    _flow.Release();
    StartShimmer();
    Render();
}

void DiamondsScreen::HighlightRepeats(const std::vector<int32_t>& gems)
{
    // The cell count is passed in because the returned indexes are used on _cells directly below.
    _groups = DiamondsHands::Groups(gems, _cells.size());
    for (const auto& group : _groups)
        for (const int32_t i : group)
            _cells[static_cast<std::size_t>(i)]->AddClass(kGrouped);
}

// Turns the groups found by HighlightRepeats into rectangles in the tray's own coordinates. It
// reads the current layout, so its result holds only as long as the cells stay where they are.
void DiamondsScreen::PaintPattern()
{
    if (!_tray) return;
    std::vector<std::vector<Platform::Ui::Rect>> boxes;
    for (const auto& group : _groups) {
        std::vector<Platform::Ui::Rect> rects;
        for (const int32_t i : group) {
            if (i < 0 || static_cast<std::size_t>(i) >= _cells.size()) continue;
            const Element& cell = *_cells[static_cast<std::size_t>(i)];
            const Platform::Ui::Rect local = cell.LocalBound();
            // Written as a negated comparison so that a NaN size, which fails every comparison, is
            // skipped along with zero and negative ones.
            if (!(local.Width > 0) || !(local.Height > 0)) continue;
            rects.push_back(cell.ChangeCoordinatesTo(*_tray, local));
        }
        if (!rects.empty()) boxes.push_back(std::move(rects));
    }
    // Called even with no boxes, so a hand without repeats replaces any earlier pattern.
    _tray->SetGroups(boxes);
}

// An empty tag means nothing matched: the label keeps its old text but is hidden. A largest repeat
// of 3 shows "×3  MATCHED".
void DiamondsScreen::ShowMatchTag(const std::vector<int32_t>& gems)
{
    const std::string tag = DiamondsTexts::MatchTag(DiamondsHands::MostAlike(gems));
    if (!tag.empty()) SetText("matchtag-label", tag);
    Mark("matchtag", kShown, !tag.empty());
}

// The strip receives the multiplier, not the money won.
void DiamondsScreen::PushTrend(const std::string& hand, const Decimal& paid)
{
    if (_trend && _trend->IsPresent()) _trend->PushTagged(DiamondsHands::InitialOf(hand), paid);
}

void DiamondsScreen::WriteSession()
{
    SetText("session", DiamondsTexts::Session(_hands, _context.Amounts().Signed(_net)));
}

void DiamondsScreen::ShowVerdict(std::string_view glyph, std::string_view label, std::string_view modifier)
{
    Client::Feel::GameIcons::Write(FindLabel("verdict-glyph"), glyph);
    SetText("verdict-label", label);
    Mark("verdict", kVerdictWon, false);
    Mark("verdict", kVerdictLost, false);
    // With an empty modifier the verdict shows in its neutral look, since both coloured ones were
    // just removed.
    if (!modifier.empty()) Mark("verdict", modifier, true);
    Mark("verdict", kShown, true);
}

void DiamondsScreen::SetStatus(std::string_view text, std::string_view modifier)
{
    SetText("status", text);
    Mark("status", kStatusWin, false);
    Mark("status", kStatusLoss, false);
    if (!modifier.empty()) Mark("status", modifier, true);
}

void DiamondsScreen::ShowBigWin(const Decimal& paid, const Decimal& payout)
{
    if (Find("bigwin") == nullptr) return;
    SetText("bigwin-detail", std::string(DiamondsHands::LabelOf(_lastHand)) + "  ·  " + Times(paid));
    Mark("bigwin", kShown, true);
    // The ticker is put back to zero first, so the amount counts up from nothing instead of from
    // the previous big win. Without a ticker the final amount is written straight away.
    if (_ticker) {
        _ticker->SetImmediate(Decimal::Zero);
        _ticker->RollTo(payout, _motion ? _motion->CelebrateMs() : 1.0f);
    } else {
        SetText("bigwin-amount", _context.Amounts().Amount(payout));
    }
}

void DiamondsScreen::HideBigWin()
{
    // Stopping the roll keeps it from writing on after the overlay is hidden by the next bet.
    if (_ticker) _ticker->Stop();
    Mark("bigwin", kShown, false);
}

// Errors and the busy state are shown by the slip alone; without one these three calls do nothing.
void DiamondsScreen::ShowError(std::string_view text)
{
    if (_slip) _slip->ShowError(text);
}

void DiamondsScreen::ClearError()
{
    if (_slip) _slip->ClearError();
}

void DiamondsScreen::ShowBusy(bool on)
{
    if (_slip) _slip->SetBusy(on);
}

} // namespace Casino::Games::Diamonds
