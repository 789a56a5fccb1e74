// The result half of the screen: the terms, the two price reads revealed one after the other,
// the verdict and the arrow, the direction history and streak, the chart's legs and the
// player's settlement on the banner.
#include "Games/CryptoPrediction/CryptoPredictionScreen.h"

#include "Feel/Dress/GameIcons.h"
#include "Feel/Motion/CelebrationLadder.h"
#include "Feel/Motion/MultiplierHeat.h"
#include "GameKit/RoundCards/ResultBanner.h"
#include "Games/CryptoPrediction/CpTapeElement.h"
#include "Platform/Async/Clock.h"
#include "Platform/Ui/Controls/Button.h"
#include "Platform/Ui/Controls/Label.h"
#include "Platform/Ui/Tree/Element.h"

#include <algorithm>

namespace Casino::Games::CryptoPrediction {

using Client::Feel::GameSound;
using Client::Feel::HapticStrength;
using Client::Feel::HeatTier;
using Models::Money;
using Models::RoundPhase;
using Platform::Ui::Element;
using Platform::Ui::Label;
using RoundCards::ResultBanner;

namespace {

constexpr std::string_view kSeparator = "  \u00b7  ";
constexpr std::string_view kDash = "\u2014";
// All three names are stripped before one is added, so an arrow or tape line never carries two
// directions at once. A new direction class has to be listed here too, or it would stay on after
// the next result.
constexpr std::string_view kArrowClasses[] = {"is-up", "is-down", "is-flat"};

} // namespace

// --- terms and the last result

void CryptoPredictionScreen::AdoptTerms(const CpOutcome& outcome)
{
    // An outcome without terms changes nothing, so the terms of the round before stay on screen.
    if (!outcome.HasTerms()) return;
    _lastTerms = outcome;
    // Kept apart from _lastTerms: a round that has terms but no result replaces the terms line,
    // while the tape line goes on showing the last round that did resolve.
    if (outcome.IsResolved()) _lastResolved = outcome;
    RenderTerms();
    RenderTape();
}

// Also runs from Bind(), before any outcome has come, so it has to cope with empty terms: the pair
// is blanked and hidden, and the terms line says when they will be published.
void CryptoPredictionScreen::RenderTerms()
{
    // This flag guards the dereference of Symbol below, which relies on HasTerms() being true only
    // when a symbol is set.
    const bool shown = _lastTerms.HasTerms();
    if (_pair != nullptr) {
        _pair->SetText(shown ? *_lastTerms.Symbol : std::string());
        _pair->EnableClass("is-shown", shown);
    }
    if (_anchorCaption != nullptr) _anchorCaption->SetText("ANCHOR");
    if (_settleCaption != nullptr) _settleCaption->SetText("SETTLEMENT");
    // With a horizon of 60 seconds the text reads "sealed · 60s · " followed by the source list.
    if (_terms != nullptr)
        _terms->SetText(shown ? "sealed" + std::string(kSeparator) +
                                    std::to_string(_lastTerms.HorizonSeconds()) + "s" +
                                    std::string(kSeparator) + _lastTerms.SourceList()
                              : std::string("terms publish with the result"));
}

// The direction classes go first, ahead of the check for a result, so the "no round" text is left
// without a direction.
void CryptoPredictionScreen::RenderTape()
{
    if (_tapeValue == nullptr) return;
    if (_tapeLine != nullptr)
        for (const std::string_view each : kArrowClasses)
            _tapeLine->RemoveClass(each);
    if (!_lastResolved.IsResolved()) {
        _tapeValue->SetText("No round has settled here yet.");
        return;
    }
    if (_tapeLine != nullptr) _tapeLine->AddClass("is-" + _lastResolved.DirectionText());
    _tapeValue->SetText(CpOutcome::Show(_lastResolved.AnchorPrice) + "  \u00bb  " +
                        CpOutcome::Show(_lastResolved.SettlePrice) + std::string(kSeparator) +
                        _lastResolved.Verdict());
}

std::string CryptoPredictionScreen::TimeOfDay(int64_t unixMs) const
{
    // Without a clock in the context the offset falls back to 0 minutes, so the time is shown
    // unshifted.
    return CpClock::TimeOfDay(unixMs, _context.Clock != nullptr ? _context.Clock->LocalOffsetMinutes() : 0);
}

// Empty text also takes the label out of the layout, so a well without a note keeps no blank row
// for it. Any other text brings the label back.
void CryptoPredictionScreen::SetMeta(Label* meta, const std::string& text)
{
    if (meta == nullptr) return;
    meta->SetText(text);
    meta->Style().SetDisplay(text.empty() ? Platform::Ui::Display::None : Platform::Ui::Display::Flex);
}

// Puts the wells, the arrow and the landed marks back to their state before a draw. The verdict is
// not touched here: EnteredOpen() and EnteredLocked() write it.
void CryptoPredictionScreen::ResetWells()
{
    for (Element* well : {_anchorWell, _settleWell}) {
        if (well == nullptr) continue;
        well->RemoveClass("is-charging");
        well->RemoveClass("is-shown");
    }
    for (Label* value : {_anchorValue, _settleValue})
        if (value != nullptr) value->SetText(std::string(kDash));
    SetMeta(_anchorMeta, "");
    SetMeta(_settleMeta, "");
    if (_arrow != nullptr)
        for (const std::string_view each : kArrowClasses)
            _arrow->RemoveClass(each);
    // Only the mark of the winning side is removed here. The "is-staked" mark depends on the
    // totals and is cleared by RenderStakes().
    for (Platform::Ui::Button* button : {_betUp, _betDown})
        if (button != nullptr) button->RemoveClass("is-landed");
}

// --- the draw

void CryptoPredictionScreen::OnRoundDrawn(const Models::RoundDrawnEvent& e)
{
    // A draw for another round stops here, before it can overwrite _outcome, which the reveal
    // steps and the settlement wording read later.
    if (!IsCurrent(e.RoundId)) return;
    _outcome = CpOutcome::FromJson(e.Outcome);
    _phases.SetPhase(RoundPhase::Drawn, {});
    AdoptTerms(_outcome);
    // Only a resolved outcome is staged over time. The other branch starts no reveal, so it gives
    // a following settlement no reason to be held.
    if (_outcome.IsResolved())
        StartReveal();
    else
        ShowVoid();
}

// Lays the result out in three steps: the anchor now, the settlement price after RevealMs, the
// verdict NormalMs after that. With 400 and 250 ms they fall at 0, 400 and 650 ms.
void CryptoPredictionScreen::StartReveal()
{
    if (_tape != nullptr) _tape->Release();
    // While this flag is up, OnRoundSettled() parks the player's settlement instead of showing it,
    // so the banner cannot give the result away before the prices. FinishReveal() ends that state.
    _flow.SetRevealRunning(true);
    // The steps below capture this number by value. Raising it here also retires any steps left
    // over from an earlier reveal.
    const uint64_t generation = ++_revealGeneration;
    // Each duration is at least 1 ms, so even when both are 0 the steps fall due at 1 and 2 ms,
    // still in order.
    const int64_t reveal = std::max<int64_t>(_flow.RevealMs(), 1);
    const int64_t normal = std::max<int64_t>(_flow.NormalMs(), 1);
    // A step that finds another round, reveal or resync since it was scheduled does nothing.
    const auto step = [this, generation](auto fn) {
        // Two guards apply: the binding to _life covers a screen that has been detached, the
        // generation covers a screen that lives on but has moved to something else.
        return _life.Bind([this, generation, fn] {
            if (generation == _revealGeneration) fn();
        });
    };
    ShowAnchor(true);
    _flow.Later(reveal, step([this] { ShowSettlement(true); }));
    _flow.Later(reveal + normal, step([this] { FinishReveal(true); }));
}

void CryptoPredictionScreen::ShowVoid()
{
    if (_verdict != nullptr) _verdict->SetText("NO PRICE");
    SetMeta(_anchorMeta, "the tape could not answer");
    SetMeta(_settleMeta, "every stake returned in full");
    // EnteredLocked() set the wells charging, and on this path neither ShowAnchor() nor
    // ShowSettlement() runs to stop them.
    for (Element* well : {_anchorWell, _settleWell})
        if (well != nullptr) well->RemoveClass("is-charging");
    if (!_banner) return;
    _banner->Show(ResultBanner::Kind::Push, "NO PRICE \u00b7 STAKES RETURNED", Platform::Decimal());
    // No amount yet: the stakes come back with the settlement.
    if (auto* amount = _root->Q<Label>("result-amount")) amount->SetText("");
}

// Reads _outcome, so that must be set first. Without feel the texts and classes are the same but
// there is no sound or vibration, which is what ShowAtOnce() needs for a round already seen.
void CryptoPredictionScreen::ShowAnchor(bool withFeel)
{
    if (_anchorWell != nullptr) {
        _anchorWell->RemoveClass("is-charging");
        _anchorWell->AddClass("is-shown");
    }
    if (_anchorValue != nullptr) _anchorValue->SetText(CpOutcome::Show(_outcome.AnchorPrice));
    SetMeta(_anchorMeta, TimeOfDay(_outcome.AnchorAtMs));
    if (!withFeel) return;
    _context.Feel().Play(GameSound::PawlTick, kAnchorVolume);
    _context.Feel().Vibrate(HapticStrength::Light, 1);
}

void CryptoPredictionScreen::ShowSettlement(bool withFeel)
{
    if (_settleWell != nullptr) {
        _settleWell->RemoveClass("is-charging");
        _settleWell->AddClass("is-shown");
    }
    if (_settleValue != nullptr) _settleValue->SetText(CpOutcome::Show(_outcome.SettlePrice));
    SetMeta(_settleMeta, TimeOfDay(_outcome.SettleAtMs) + std::string(kSeparator) + _outcome.SourceList());
    if (!withFeel) return;
    _context.Feel().Play(GameSound::ReelStop, kSettleVolume);
    _context.Feel().Vibrate(HapticStrength::Medium, 1);
}

// Hands EndReveal() two callbacks: one lays out the verdict and the marks, the other takes a
// settlement that OnRoundSettled() parked while the reveal ran. Both the timed reveal and
// ShowAtOnce() end here.
void CryptoPredictionScreen::FinishReveal(bool addHistory)
{
    _flow.EndReveal(
        [this, addHistory] {
            const std::string direction = _outcome.DirectionText();
            if (_verdict != nullptr) _verdict->SetText(_outcome.Verdict());
            if (_arrow != nullptr) {
                for (const std::string_view each : kArrowClasses)
                    _arrow->RemoveClass(each);
                // Anything that is neither up nor down counts as flat, and on such a result
                // neither side button is marked as landed.
                _arrow->AddClass(direction == kUp ? "is-up" : direction == kDown ? "is-down" : "is-flat");
            }
            if (_betUp != nullptr) _betUp->EnableClass("is-landed", direction == kUp);
            if (_betDown != nullptr) _betDown->EnableClass("is-landed", direction == kDown);
            if (addHistory) AddHistory();
            // ShowAtOnce() compares against this to tell a round it has to announce from one the
            // player has already watched.
            _revealedRoundId = _flow.RoundId();
        },
        [this](const Models::RoundSettledEvent& held) { PresentSettlement(held); });
}

// The same three steps as StartReveal(), run back to back without timers. OnResynced() uses it
// when the snapshot already holds a resolved outcome.
void CryptoPredictionScreen::ShowAtOnce()
{
    // Steps still pending from a reveal this replaces do nothing.
    ++_revealGeneration;
    // A round already revealed here is laid out again quietly: no second entry, no sound.
    const bool again = _flow.RoundId() > 0 && _flow.RoundId() == _revealedRoundId;
    if (_tape != nullptr) _tape->Release();
    ShowAnchor(!again);
    ShowSettlement(!again);
    FinishReveal(!again);
}

void CryptoPredictionScreen::AddHistory()
{
    const std::string direction = _outcome.DirectionText();
    // The chart keeps its own record of the last round plotted, so one round cannot push two legs
    // in succession.
    if (_tape != nullptr && _flow.RoundId() != _plottedRoundId) {
        _plottedRoundId = _flow.RoundId();
        _tape->Push(_outcome.AnchorAtMs, _outcome.AnchorPrice.value_or(""), _outcome.SettleAtMs,
                    _outcome.SettlePrice.value_or(""), direction);
    }
    // The newest direction is at the front; RenderStreak() counts from there. Dropping from the
    // back keeps at most kTrendChips entries, which also caps the longest streak that can be
    // shown.
    _directions.push_front(direction);
    while (_directions.size() > kTrendChips)
        _directions.pop_back();
    RenderStreak();
    if (_history == nullptr) return;
    auto item = std::make_shared<Element>();
    item->AddClass("cp__history-item");
    item->AddClass("cp__history-item--" + direction);
    item->SetPickingMode(Platform::Ui::PickingMode::Ignore);
    auto glyph = Client::Feel::GameIcons::NewLabel(direction == kUp     ? "\u25b2"
                                                   : direction == kDown ? "\u25bc"
                                                                        : "=");
    glyph->AddClass("cp__history-glyph");
    item->Add(glyph);
    if (auto* empty = _history->Q<Element>("history-empty")) empty->RemoveFromHierarchy();
    // New items go in at index 1, behind whatever child comes first. If the row is empty the index
    // becomes 0, as inserting at 1 would be past its end.
    _history->Insert(std::min<std::size_t>(1, _history->ChildCount()), item);
    // One more than kTrendChips is allowed for the child that stays in front. Trimming takes the
    // last child, which is the oldest item.
    while (_history->ChildCount() > kTrendChips + 1)
        _history->RemoveAt(_history->ChildCount() - 1);
}

void CryptoPredictionScreen::RenderStreak()
{
    if (_streak == nullptr) return;
    if (_directions.empty()) {
        _streak->SetText("");
        return;
    }
    const std::string& newest = _directions.front();
    // Finds the first entry that differs from the newest. For up, up, down it stops at the third,
    // so n is 2 and the text is "2 UP IN A ROW"; a run of one shows the word alone.
    const auto run = std::find_if(_directions.begin(), _directions.end(),
                                  [&](const std::string& d) { return d != newest; });
    const auto n = std::distance(_directions.begin(), run);
    const std::string word = newest == kUp ? "UP" : newest == kDown ? "DOWN" : "UNCHANGED";
    _streak->SetText(n == 1 ? word : std::to_string(n) + " " + word + " IN A ROW");
}

// --- the settlement

void CryptoPredictionScreen::OnRoundSettled(const Models::RoundSettledEvent& e)
{
    if (!IsCurrent(e.RoundId)) return;
    // A round presented already: a repeat of its settlement moves nothing twice.
    if (e.RoundId > 0 && e.RoundId == _presentedRoundId) return;
    // Phase and balance are updated before the check for a running reveal, so the wait for the
    // next round is counted from the event's arrival even if the banner has to wait.
    _phases.SetPhase(RoundPhase::Settled, e.NextRoundIn);
    if (!_creditsBound && e.Balance) _flow.SetBalance(*e.Balance);
    // The parked event comes back through EndReveal() in FinishReveal().
    if (_flow.RevealRunning()) {
        _flow.HoldSettlement(e);
        return;
    }
    PresentSettlement(e);
}

void CryptoPredictionScreen::OnPublicSettled(const Models::RoundSettledEvent& e)
{
    // In demo play no personal settlement comes: the feed rebuilds it from the demo history once
    // the room's settlement is out.
    if (!_context.OnDemo() || !IsCurrent(e.RoundId)) return;
    _phases.SetPhase(RoundPhase::Settled, e.NextRoundIn);
    _flow.FetchDemoSettlement(_flow.Feed(), _context.Demo.get(), e.RoundId,
                              _life.Bind([this](const Models::RoundSettledEvent& demo) {
                                  // Checked again because the answer comes later, and the round
                                  // may have been presented while the request was out.
                                  if (demo.RoundId > 0 && demo.RoundId == _presentedRoundId) return;
                                  PresentSettlement(demo);
                              }));
}

// Goes by the amount paid, not by a multiplier. The limits are inclusive and tested from the
// highest down, so the first one reached decides.
HeatTier CryptoPredictionScreen::TierForPayout(const Money& paid)
{
    if (paid >= Money(Platform::Decimal(kCelebrateMax))) return HeatTier::Max;
    if (paid >= Money(Platform::Decimal(kCelebrateHigh))) return HeatTier::High;
    if (paid >= Money(Platform::Decimal(kCelebrateMid))) return HeatTier::Mid;
    return HeatTier::Low;
}

void CryptoPredictionScreen::PresentSettlement(const Models::RoundSettledEvent& e)
{
    // Parked and demo settlements reach this method without passing the end of OnRoundSettled(),
    // so the check for a repeat has to stand here as well.
    if (e.RoundId > 0 && e.RoundId == _presentedRoundId) return;
    // A settlement without bets does not mark the round as presented, so a later one for the same
    // round that does carry bets can still be shown.
    if (e.Bets.empty()) {
        RenderBetline();
        return;
    }
    _presentedRoundId = e.RoundId;
    Money staked, paid;
    // The banner judges the round as a whole, not bet by bet. Stakes of 100 and 50 with payouts of
    // 200 and 0 give 150 staked and 200 paid, which is a win.
    for (const Models::SettledBet& bet : e.Bets) {
        staked += bet.Stake;
        paid += bet.Payout;
    }
    if (!_banner) return;
    if (paid > staked) {
        // The figure shown is the whole payout, stakes included, not the net gain.
        _banner->Show(ResultBanner::Kind::Won, "WON", paid.Value());
        const HeatTier tier = TierForPayout(paid);
        Client::Feel::MultiplierHeat::ApplyTier(_banner->Root(), tier);
        if (_ladder) _ladder->Fire(tier, _banner->Root());
        _context.Feel().VibrateWin(tier);
        if (tier == HeatTier::High || tier == HeatTier::Max)
            _context.Feel().Play(GameSound::CoinShower, kShowerVolume);
    } else if (paid.IsPositive() && paid == staked) {
        // A void round gave every stake back because there was no price, not because it held.
        const bool noPrice = _outcome.Status.has_value() && !_outcome.IsResolved();
        _banner->Show(ResultBanner::Kind::Push,
                      noPrice ? "NO PRICE \u00b7 STAKES RETURNED" : "UNCHANGED \u00b7 STAKE RETURNED",
                      paid.Value());
    } else if (paid.IsPositive()) {
        // Reached when something came back but less than was staked, for example 110 staked and 20
        // paid.
        _banner->Show(ResultBanner::Kind::Push, "PART RETURNED", paid.Value());
    } else {
        // Nothing was paid here, so the banner shows the amount staked instead of a zero.
        _banner->Show(ResultBanner::Kind::Lost, "LOST", staked.Value());
        _context.Feel().Play(GameSound::BustThump, kLossVolume);
    }
    RenderBetline();
}

} // namespace Casino::Games::CryptoPrediction
