// The outcome: the two comparison chips, the stamp, the readout and the verdict badge, the
// settlement, and the side strips (history of the last twelve hands, session tally, wins ticker).
#include "Games/PaiGow/PaiGowScreen.h"

#include "Feel/Dress/GameIcons.h"
#include "Feel/Money/Money.h"
#include "Feel/Motion/CelebrationLadder.h"
#include "Feel/Motion/MultiplierHeat.h"
#include "GameArt/Table/FeltArtElement.h"
#include "GameKit/Framework/ScreenTimers.h"
#include "Games/PaiGow/PaiGowOutcome.h"
#include "Models/FeedWinEvent.h"
#include "Platform/Ui/Controls/Label.h"

#include <algorithm>

namespace Casino::Games::PaiGow {

using Client::Feel::GameSound;
using Client::Feel::MultiplierHeat;
using Platform::Decimal;
using Platform::Ui::Element;
using Platform::Ui::Label;
using Platform::Ui::PickingMode;
using Money = Client::Feel::Money;

namespace {

// Paints what a finished hand leaves on the table and the strips beside it. Settle handles a
// played hand and SettleVoid a returned one; both write the chips, stamp, multiplier, status and
// verdict, then raise _settlePainted and call Render. Settle takes its categories from
// _settledPlayerSetting and _settledDealerSetting, so both must be filled before it runs. Elements
// are looked up by name on each call rather than cached. _past and _tickerLines hold the strips'
// data, and the elements are redrawn from them.
constexpr std::string_view kShown = "is-shown";
constexpr std::string_view kVsWon = "pg-screen__vs--won";
constexpr std::string_view kVsLost = "pg-screen__vs--lost";
constexpr std::string_view kVerdictWon = "pg-screen__verdict--won";
constexpr std::string_view kVerdictLost = "pg-screen__verdict--lost";

// The result points into the caller's string, so pass only text that outlives the use of the view,
// as the fields of a PgView do during Settle. An empty string stays a present, empty view; only a
// missing one becomes nullopt.
std::optional<std::string_view> View(const std::optional<std::string>& text)
{
    return text ? std::optional<std::string_view>(*text) : std::nullopt;
}

} // namespace

// ---- chips

void PaiGowScreen::SetComparison(PaiGowComparison::Hand hand, const PaiGowComparison::Chip& chip)
{
    const bool back = hand == PaiGowComparison::Hand::Back;
    if (Element* vs = Find(back ? "back-vs" : "front-vs")) {
        // Both classes come off first because AddClass only adds: a back hand that won last time
        // and lost now would otherwise carry both. A modifier given to a chip has to be one of
        // these two for the next call to remove it.
        vs->RemoveClass(kVsWon);
        vs->RemoveClass(kVsLost);
        if (!chip.Modifier.empty()) vs->AddClass(chip.Modifier);
        // Written even when the detail is empty, so that a cleared chip does not keep the tooltip
        // of the last hand.
        vs->SetTooltip(chip.Detail);
    }
    Client::Feel::GameIcons::Write(FindLabel(back ? "back-tick" : "front-tick"), chip.Mark);
    SetText(back ? "back-verdict" : "front-verdict", chip.Title);
    SetText(back ? "back-note" : "front-note", chip.Body);
}

void PaiGowScreen::ClearComparisons(std::string_view backHint, std::string_view frontHint)
{
    // Going through SetComparison also strips the won and lost classes, which writing the texts
    // alone would leave behind. An empty hint leaves the chip with just its title.
    SetComparison(PaiGowComparison::Hand::Back,
                  {{}, "HIGH \u00b7 FIVE BEHIND", std::string(backHint), {}, {}});
    SetComparison(PaiGowComparison::Hand::Front,
                  {{}, "LOW \u00b7 TWO IN FRONT", std::string(frontHint), {}, {}});
}

void PaiGowScreen::PaintSettingCloth()
{
    ClearComparisons("THE HIGHER HAND", "IT MUST RANK LOWER");
    PaintStamp("TAP TWO CARDS TO SWAP", "YOUR BACK MUST RANK HIGHER");
    SetText("dealer-back-cat", "FACE DOWN UNTIL YOU PLAY");
    // Settle fills the two player labels at the end of a hand; emptying them here keeps the last
    // hand's categories from standing over cards that are still being set.
    for (std::string_view name : {"dealer-front-cat", "back-cat", "front-cat"})
        SetText(name, {});
}

void PaiGowScreen::PaintStamp(std::string_view line, std::string_view subLine)
{
    SetText("headline", line);
    SetText("stamp-sub", subLine);
}

// ---- readout and verdict

void PaiGowScreen::ShowVerdict(std::string_view glyph, std::string_view label, std::string_view modifier)
{
    Element* verdict = Find("verdict");
    if (verdict == nullptr) return;
    Client::Feel::GameIcons::Write(FindLabel("verdict-glyph"), glyph);
    SetText("verdict-label", label);
    // One verdict can replace another without HideVerdict in between, so the old colour is removed
    // before the new one goes on. An empty modifier, as SettleVoid passes, leaves the badge
    // neutral.
    verdict->RemoveClass(kVerdictWon);
    verdict->RemoveClass(kVerdictLost);
    if (!modifier.empty()) verdict->AddClass(modifier);
    verdict->AddClass(kShown);
}

void PaiGowScreen::HideVerdict()
{
    if (Element* verdict = Find("verdict")) {
        verdict->RemoveClass(kShown);
        verdict->RemoveClass(kVerdictWon);
        verdict->RemoveClass(kVerdictLost);
    }
}

void PaiGowScreen::SetMultiplier(std::string_view text, std::string_view modifier)
{
    SetText("payout", text);
    if (Element* payout = Find("payout")) {
        payout->RemoveClass("is-push");
        payout->RemoveClass("is-lost");
        if (!modifier.empty()) payout->AddClass(modifier);
        // The text alone decides visibility: an empty string hides the figure, which is how a
        // void, or a result without a multiplier, shows none.
        payout->EnableClass(kShown, !text.empty());
    }
}

void PaiGowScreen::ShowReadout(bool on)
{
    Mark("readout", kShown, on);
}

void PaiGowScreen::ShowVerify(bool on)
{
    Mark("verify-hand", kShown, on);
}

void PaiGowScreen::ClearOutcome()
{
    // Only the badge, the verify control and the readout are taken down. The stamp, the chips and
    // the category labels keep their text until another painter writes them.
    HideVerdict();
    ShowVerify(false);
    ShowReadout(false);
}

// ---- the settlement

void PaiGowScreen::Settle(const PgView& view)
{
    const Decimal multiplier = Money::Parse(View(view.Multiplier));
    const Decimal payout = Money::Parse(View(view.Payout));
    // Kept apart from the parsed number so that a missing multiplier can be told from one of zero:
    // the first shows no figure, while a "0" is formatted and shown.
    const bool hasMultiplier = view.Multiplier && !view.Multiplier->empty();
    ShowReadout(true);
    ShowVerify(true);
    SetComparison(PaiGowComparison::Hand::Back,
                  PaiGowComparison::Of(view.BackWinner, PaiGowComparison::Hand::Back, _settledPlayerSetting,
                                       _settledDealerSetting));
    SetComparison(PaiGowComparison::Hand::Front,
                  PaiGowComparison::Of(view.FrontWinner, PaiGowComparison::Hand::Front, _settledPlayerSetting,
                                       _settledDealerSetting));
    SetText("back-cat", PgCategories::LabelOf(View(_settledPlayerSetting.BackCategory)));
    SetText("front-cat", PgCategories::LabelOf(View(_settledPlayerSetting.FrontCategory)));

    // One reading feeds the stamp, the multiplier's look, the status, the verdict and the switch
    // below, so they cannot disagree about how the hand ended.
    const PaiGowOutcome::Reading reading = PaiGowOutcome::Of(view.Result, _context.Amounts().Amount(payout));
    PaintStamp(reading.Stamp, reading.StampSub);
    SetMultiplier(hasMultiplier ? Money::ToMultiplier(multiplier) : std::string(),
                  reading.MultiplierModifier);
    SetStatus(reading.Status, reading.StatusModifier);
    ShowVerdict(reading.VerdictGlyph, reading.VerdictLabel, reading.VerdictModifier);
    switch (reading.Of) {
    case PaiGowOutcome::Kind::Win:
        if (_feltArt) _feltArt->SetFocus(Table::FeltFocus::Bottom);
        // The tier comes from the multiplier, not the payout, so the same result is celebrated
        // alike at a small stake and a large one.
        if (_ladder) _ladder->Fire(MultiplierHeat::TierOf(multiplier), Find("back-row"));
        _context.Demo->NoteWin(multiplier, payout);
        break;
    case PaiGowOutcome::Kind::Push:
        if (_feltArt) _feltArt->SetFocus(Table::FeltFocus::Centre);
        break;
    case PaiGowOutcome::Kind::Loss:
        if (_feltArt) _feltArt->SetFocus(Table::FeltFocus::Top);
        _context.Feel().Play(GameSound::BustThump, LossVolume);
        break;
    }
    // The balance and the session tally were taken by the flow when the reply came in. A hand
    // finished here is newer than anything the strip's first read can still bring.
    RenderSession();
    _history.Supersede();
    // Missing fields become empty strings, and without a flow the stake is written as zero, so the
    // row is complete whatever the reply carried. The push must come before RenderHistory, which
    // draws from _past.
    PaiGowOutcome::Push(_past,
                        PgHistoryRow{view.Result.value_or(std::string()), view.Payout.value_or(std::string()),
                                     Money::ToWire(_flow ? _flow->OpenStake() : Decimal{})});
    RenderHistory();
    // Raised only once the result has been written, so SettlePainted does not report true for a
    // half-painted outcome, and before Render, so that Render runs with the flag already up.
    _settlePainted = true;
    Render();
}

// A voided hand gave its stake back: neither a win nor a loss, so it joins neither the strip
// nor the tally.
void PaiGowScreen::SettleVoid(const PgView& view)
{
    ShowReadout(true);
    ShowVerify(true);
    ClearComparisons({}, {});
    // Nullopt means the reply named no amount, and the stamp then falls back to the open stake.
    // With a stake of 10, a payout of "25" stamps 25 returned, a missing or empty one stamps 10,
    // and a "0" stamps 0, since it is present.
    const std::optional<Decimal> back = view.Payout && !view.Payout->empty()
                                            ? std::optional<Decimal>(Money::Parse(View(view.Payout)))
                                            : std::nullopt;
    PaintStamp("HAND VOIDED",
               _context.Amounts().Amount(back.value_or(_flow ? _flow->OpenStake() : Decimal{})) +
                   " RETURNED");
    SetMultiplier({}, {});
    SetStatus(PaiGowHandFlow::kVoidStatus);
    ShowVerdict("=", "STAKE BACK", {});
    if (_feltArt) _feltArt->SetFocus(Table::FeltFocus::Centre);
    _settlePainted = true;
    Render();
}

// ---- history strip and session tally

void PaiGowScreen::SeedHistory(std::vector<PgHistoryRow> rows)
{
    // The kit drops an empty read, and one asked before a hand finished here.
    for (auto& row : rows) {
        // Rows are appended behind those already held and the rest are dropped once the strip is
        // full. They need to arrive newest first, because RenderHistory marks the front row as the
        // current one.
        if (_past.size() >= PaiGowOutcome::kHistoryLength) break;
        _past.push_back(std::move(row));
    }
    RenderHistory();
}

void PaiGowScreen::RenderHistory()
{
    Element* strip = Find("history");
    if (strip == nullptr) return;
    // The strip is rebuilt from _past each time, so the "is-now" mark moves to the new front row
    // without having to be taken off the old one.
    strip->Clear();
    bool first = true;
    for (const PgHistoryRow& row : _past) {
        const std::optional<std::string> result = row.Result;
        auto item = std::make_shared<Element>();
        item->AddClass("pg-screen__history-item");
        switch (PaiGowOutcome::KindOf(result)) {
        case PaiGowOutcome::Kind::Win:
            item->AddClass("is-won");
            break;
        case PaiGowOutcome::Kind::Push:
            item->AddClass("is-push");
            break;
        case PaiGowOutcome::Kind::Loss:
            item->AddClass("is-lost");
            break;
        }
        if (first) item->AddClass("is-now");
        first = false;
        item->SetPickingMode(PickingMode::Ignore);
        auto letter = std::make_shared<Label>();
        letter->SetText(std::string(PaiGowOutcome::LetterOf(result)));
        letter->AddClass("pg-screen__history-value");
        letter->SetPickingMode(PickingMode::Ignore);
        item->Add(letter);
        strip->Add(item);
    }
}

void PaiGowScreen::RenderSession()
{
    Element* value = Find("session-value");
    if (value == nullptr) return;
    // Cleared before the early return as well, so an empty tally has no colour left over.
    value->RemoveClass("is-up");
    value->RemoveClass("is-down");
    // No flow counts as no hands. The return below therefore also guards the later use of _flow:
    // past it, the count is positive and the flow exists.
    const int32_t hands = _flow ? _flow->SessionHands() : 0;
    if (hands <= 0) {
        SetText("session-value", {});
        return;
    }
    const Decimal net = _flow->SessionNet();
    SetText("session-value", std::to_string(hands) + (hands == 1 ? " hand \u00b7 " : " hands \u00b7 ") +
                                 _context.Amounts().Signed(net));
    // Both tests are strict, so a net of exactly zero gets neither class.
    if (net > Decimal{}) value->AddClass("is-up");
    if (net < Decimal{}) value->AddClass("is-down");
}

// ---- wins ticker

void PaiGowScreen::SeedTicker(const std::vector<Models::FeedWinEvent>& wins)
{
    _tickerLines.clear();
    _tickerAt = 0;
    for (const Models::FeedWinEvent& win : wins) {
        // The cap counts the lines kept, not the wins read. Of eight wins with two lacking a
        // payout, the other six all get in.
        if (_tickerLines.size() >= TickerLength) break;
        if (win.Payout.empty()) continue;
        const std::string name = win.DisplayName.empty() ? std::string("A player") : win.DisplayName;
        _tickerLines.push_back(name + " won " + _context.Amounts().Feed(win.Payout, win.Currency));
    }
    Label* ticker = FindLabel("wins-ticker");
    if (ticker == nullptr) return;
    if (_tickerLines.empty()) {
        ticker->SetText({});
        return;
    }
    ticker->SetText(_tickerLines.front());
    // A single line needs no timer. If one from an earlier seed is still running, it computes (0 +
    // 1) % 1 = 0 and rewrites the same line.
    if (_tickerLines.size() < 2 || !_root) return;
    // The old timer has to go before a new one starts, or both would advance _tickerAt and lines
    // would be skipped.
    DropTicker();
    // The period is four times CelebrateMs and at least 1 ms, so 600 would give 2400. Binding to
    // _life stops the callback from touching the screen once it is disabled.
    _tickerTick = _root->Schedule()
                      .Execute(_life.Bind([this] {
                          // An empty seed returns without cancelling a running timer, so a tick
                          // can find no lines; without this check the modulo below would divide by
                          // zero.
                          if (_tickerLines.empty()) return;
                          // The first line is already on show, so the first tick moves to the
                          // second. Three lines run 0, 1, 2, 0.
                          _tickerAt = (_tickerAt + 1) % _tickerLines.size();
                          SetText("wins-ticker", _tickerLines[_tickerAt]);
                      }))
                      .Every(std::max<int64_t>(1, 4 * CelebrateMs()));
}

void PaiGowScreen::DropTicker()
{
    if (_tickerTick) _tickerTick->Cancel();
    _tickerTick.reset();
}

} // namespace Casino::Games::PaiGow
