// What the table shows once a hand is settled (qualification banner, the three legs, the result
// badge and status, felt light and rail, celebration or loss sound) and beside it: the trend
// strip of recent hands with the running result, the social line and the hand-ranking sheet.
#include "Games/TeenPatti/TeenPattiScreen.h"

#include "App/Frame/SheetStack.h"
#include "Feel/Money/Money.h"
#include "Feel/Motion/CelebrationLadder.h"
#include "Feel/Motion/MultiplierHeat.h"
#include "GameArt/Shared/GildedRailElement.h"
#include "GameArt/Table/Card.h"
#include "GameArt/Table/FeltArtElement.h"
#include "GameArt/Table/LastHand.h"
#include "Platform/Ui/Controls/Label.h"

namespace Casino::Games::TeenPatti {

using Client::Feel::GameSound;
using Platform::Decimal;
using Platform::Ui::Element;
using Platform::Ui::Label;
using Table::FeltFocus;
using Money = Client::Feel::Money;

// Strongest category first, which is not the order of the odds: of the 22,100 three-card hands 52
// are trails (0.24%) and 48 are pure sequences (0.22%), yet the trail ranks higher. BuildRanking
// keeps this order and marks the last entry as the bottom row.
const std::array<TeenPattiScreen::RankingRow, 6> TeenPattiScreen::Ranking{{
    {HandCategory::Trail, "TRAIL", "three of a kind", "0.24%", BonusPays},
    {HandCategory::PureSequence, "PURE SEQUENCE", "run, one suit", "0.22%", BonusPays},
    {HandCategory::Sequence, "SEQUENCE", "run, mixed suits", "3.26%", BonusPays},
    {HandCategory::Colour, "COLOUR", "one suit, no run", "4.96%", BonusNone},
    {HandCategory::Pair, "PAIR", "two of a rank", "16.94%", BonusNone},
    {HandCategory::HighCard, "HIGH CARD", "none of these", "74.39%", BonusNone},
}};

namespace {

constexpr std::string_view kShownClass = "is-shown";
constexpr std::string_view kOpenClass = "is-open";
constexpr std::string_view kEnteredClass = "is-entered";
constexpr std::array<std::string_view, 3> kStatusClasses{"tp__status--win", "tp__status--loss",
                                                         "tp__status--push"};
constexpr std::array<std::string_view, 3> kVerdictClasses{"verdict--won", "verdict--lost", "verdict--push"};
// RenderLeg and ResetLegs strip all of these from a row, so a leg class missing here would stay on
// it.
constexpr std::array<std::string_view, 4> kLegClasses{"is-won", "is-lost", "is-push", "is-idle"};
constexpr std::string_view kMinus = "\u2212";
constexpr std::string_view kDash = "\u2014";

Decimal Parsed(const std::optional<std::string>& wire)
{
    return Money::Parse(wire ? std::optional<std::string_view>(*wire) : std::nullopt);
}

} // namespace

// May run again for the same hand: classes and texts are written afresh each time, while the trend
// pill, the celebration and the loss sound depend on fresh. Void leaves early through RenderVoid,
// and a hand not yet settled only has its verdict taken away.
void TeenPattiScreen::RenderOutcome()
{
    // 1. What shows only for a settled hand.
    const bool settled = _view.State == TeenPattiState::Settled;
    if (Element* settle = Find("settle")) settle->EnableClass(kShownClass, settled);
    // If the hand settles with the dealer's cards still down, the banner stays off.
    ShowQualify(settled && !_view.DealerHidden);
    if (_rail) _rail->SetLit(settled);
    if (_view.State == TeenPattiState::Void) {
        RenderVoid();
        return;
    }
    // 2. Not settled: no verdict, the lamp in the middle.
    if (!settled) {
        HideVerdict();
        if (_feltArt) _feltArt->SetFocus(FeltFocus::Centre);
        return;
    }
    // 3-4. The legs and the totals.
    RenderLeg("settle-ante-result", "settle-ante-amount", _view.Ante, "ANTE");
    RenderLeg("settle-play-result", "settle-play-amount", _view.Play, "PLAY");
    RenderLeg("settle-bonus-result", "settle-bonus-amount", _view.Bonus, "BONUS");
    const Decimal staked = Parsed(_view.TotalStaked);
    const Decimal returned = Parsed(_view.TotalReturned);
    // 5-7. Announce each hand once.
    Element* status = Find("status");
    if (status != nullptr)
        for (std::string_view cls : kStatusClasses)
            status->RemoveClass(cls);
    _dealtOnce = true;
    // BetId marks a hand as already announced. RenderVoid uses the same field, so drawing a hand
    // again adds no second pill.
    const bool fresh = _view.BetId != _announcedBetId;
    _announcedBetId = _view.BetId;
    if (fresh) PushTrend(_view.Result, staked, returned, false);
    // 8. The lamp leans to whoever won.
    if (_feltArt) {
        switch (_view.Result) {
        case HandResult::DealerNotQualified:
        case HandResult::PlayerWins:
            _feltArt->SetFocus(FeltFocus::Bottom);
            break;
        case HandResult::Folded:
        case HandResult::DealerWins:
            _feltArt->SetFocus(FeltFocus::Top);
            break;
        default:
            _feltArt->SetFocus(FeltFocus::Centre);
            break;
        }
    }
    // 9-10. Status, badge and the announcement.
    auto statusLine = [&](const std::string& text, std::string_view cls) {
        SetText("status", text);
        if (status != nullptr && !cls.empty()) status->AddClass(cls);
    };
    // The badge shows the whole return, the status line the gain: with 20 staked and 40 returned
    // the line reads YOU WIN 20 beside a badge of 40.
    const std::string won = AmountText(returned);
    // The switch only notes the cue; it is played after the slip is redrawn, and not on a repeated
    // render.
    enum class Cue
    {
        None,
        Celebrate,
        Thump
    } cue = Cue::None;
    switch (_view.Result) {
    case HandResult::Folded:
        statusLine("FOLDED", "tp__status--loss");
        ShowVerdict(kMinus, "FOLDED", "verdict--lost", "");
        cue = Cue::Thump;
        break;
    case HandResult::DealerNotQualified:
        statusLine("DEALER SHORT \u2014 YOU WIN " + AmountText(returned - staked), "tp__status--win");
        ShowVerdict("+", "DEALER SHORT", "verdict--won", won);
        cue = Cue::Celebrate;
        break;
    case HandResult::PlayerWins: {
        // PlayerWins can come with an ante leg that did not win; if the bonus leg did, the badge
        // names the bonus instead.
        const bool bonusOnly = _view.Bonus.Result == LegResult::Won && _view.Ante.Result != LegResult::Won;
        statusLine("YOU WIN " + AmountText(returned - staked), "tp__status--win");
        ShowVerdict("+", bonusOnly ? "ANTE BONUS" : "WON", "verdict--won", won);
        cue = Cue::Celebrate;
        break;
    }
    case HandResult::DealerWins:
        // A lost hand with any return at all is read as one whose ante bonus paid. The line keeps
        // the loss class because the dealer won, but badge and cue are those of a win.
        if (returned > Decimal::Zero) {
            statusLine("DEALER TAKES IT \u2014 ANTE BONUS PAID " + won, "tp__status--loss");
            ShowVerdict("+", "ANTE BONUS", "verdict--won", won);
            cue = Cue::Celebrate;
        } else {
            statusLine("DEALER TAKES IT", "tp__status--loss");
            ShowVerdict(kMinus, "LOST", "verdict--lost", "");
            cue = Cue::Thump;
        }
        break;
    case HandResult::Tie:
        statusLine("TIE \u2014 STAKES RETURNED", "tp__status--push");
        ShowVerdict("=", "TIE", "verdict--push", won);
        break;
    case HandResult::Unknown:
        // A result without a known word still gets a line: with 10 staked, a return of 15 reads
        // RETURNED 15 and a return of 10 or less HAND SETTLED. The empty class leaves the line
        // unmarked.
        statusLine(returned > staked ? "RETURNED " + won : std::string("HAND SETTLED"), {});
        HideVerdict();
        break;
    }
    // The slip was drawn before the hand counted as dealt: it reads "DEAL AGAIN" from now.
    RenderSlip();
    if (!fresh) return;
    if (cue == Cue::Celebrate) Celebrate();
    if (cue == Cue::Thump) _context.Feel().Play(GameSound::BustThump, LossVolume);
}

// A voided hand is no loss and no dead end: it says so, shows the stake that came back, and the
// slip is there for the next hand as after any settlement.
void TeenPattiScreen::RenderVoid()
{
    if (Element* status = Find("status")) {
        for (std::string_view cls : kStatusClasses)
            status->RemoveClass(cls);
        status->AddClass("tp__status--push");
    }
    // One arm is a member and the other a new object, so the conditional yields a temporary copy;
    // the const reference keeps it alive to the end of the function. With no total returned, the
    // ante stands in.
    const std::optional<std::string>& back =
        _view.TotalReturned ? _view.TotalReturned : std::optional<std::string>(_view.AnteStake);
    SetText("status", "HAND VOID \u2014 ANTE RETURNED");
    ShowVerdict("=", "VOID", "verdict--push", AmountText(back));
    if (_feltArt) _feltArt->SetFocus(FeltFocus::Centre);
    _dealtOnce = true;
    const bool fresh = _view.BetId != _announcedBetId;
    _announcedBetId = _view.BetId;
    // The zeros do not reach the running result: PushTrend returns right after the pill when
    // isVoid is set.
    if (fresh) PushTrend(HandResult::Unknown, Decimal::Zero, Decimal::Zero, true);
    RenderSlip();
}

// The old verdict class goes before the new one is added, or a win after a loss would carry both.
void TeenPattiScreen::ShowVerdict(std::string_view glyph, std::string_view label, std::string_view cls,
                                  const std::string& amount)
{
    SetText("verdict-glyph", glyph);
    SetText("verdict-label", label);
    SetText("verdict-amount", amount);
    Element* verdict = Find("verdict");
    if (verdict == nullptr) return;
    for (std::string_view c : kVerdictClasses)
        verdict->RemoveClass(c);
    verdict->AddClass(cls);
    verdict->AddClass(kShownClass);
}

// Only the amount is blanked; glyph and label stay in the hidden badge until ShowVerdict writes
// over them.
void TeenPattiScreen::HideVerdict()
{
    Element* verdict = Find("verdict");
    if (verdict == nullptr) return;
    SetText("verdict-amount", "");
    verdict->RemoveClass(kShownClass);
}

// Both colour classes are dropped before the branch, so yes and no cannot show together when one
// hand qualifies and the next does not.
void TeenPattiScreen::ShowQualify(bool on)
{
    Element* qualify = Find("qualify");
    if (qualify == nullptr) return;
    qualify->RemoveClass("tp__qualify--yes");
    qualify->RemoveClass("tp__qualify--no");
    if (!on) {
        qualify->RemoveClass(kShownClass);
        return;
    }
    if (_view.DealerQualifies) {
        SetText("qualify-glyph", "\u2022");
        SetText("qualify-label", "DEALER QUALIFIES");
        qualify->AddClass("tp__qualify--yes");
    } else {
        SetText("qualify-glyph", "!");
        SetText("qualify-label", "DEALER DOES NOT QUALIFY \u2014 ANTE PAYS, PLAY PUSHES");
        qualify->AddClass("tp__qualify--no");
    }
    qualify->AddClass(kShownClass);
}

// Fills the two labels of one leg and marks the row that holds them, found as the parent of the
// result label. If either label is missing, the whole leg is skipped. name picks the wording by
// exact match with PLAY or BONUS; other names get the general text.
void TeenPattiScreen::RenderLeg(const std::string& resultName, const std::string& amountName,
                                const SettlementLeg& leg, std::string_view name)
{
    Label* result = FindLabel(resultName);
    Label* amount = FindLabel(amountName);
    if (result == nullptr || amount == nullptr) return;
    Element* row = result->Parent();
    if (row != nullptr)
        for (std::string_view cls : kLegClasses)
            row->RemoveClass(cls);
    std::string_view cls;
    switch (leg.Result) {
    case LegResult::Push:
        result->SetText(name == "PLAY" ? "push \u2014 dealer did not qualify" : "push \u2014 stake returned");
        amount->SetText(AmountText(std::optional<std::string>(leg.Returned)));
        cls = "is-push";
        break;
    case LegResult::Lost:
        result->SetText("lost");
        // Lost shows the stake, Won and Push what came back: a lost stake of 10 reads minus 10,
        // and a won leg with 20 returned reads +20 whatever its stake.
        amount->SetText(std::string(kMinus) + AmountText(std::optional<std::string>(leg.Stake)));
        cls = "is-lost";
        break;
    case LegResult::Won:
        result->SetText(name == "BONUS" ? "bonus paid on your hand" : "won 1 : 1");
        amount->SetText("+" + AmountText(std::optional<std::string>(leg.Returned)));
        cls = "is-won";
        break;
    case LegResult::NotPlaced:
        result->SetText(name == "BONUS" ? "no bonus on this hand" : "not placed");
        amount->SetText(std::string(kDash));
        cls = "is-idle";
        break;
    }
    if (row != nullptr) row->AddClass(cls);
}

// Puts the legs back to their resting texts and hides the panel. The names built from each prefix
// must match those RenderOutcome passes to RenderLeg: settle-ante gives settle-ante-result and
// settle-ante-amount.
void TeenPattiScreen::ResetLegs()
{
    if (Element* settle = Find("settle")) settle->RemoveClass(kShownClass);
    const std::array<std::pair<std::string_view, std::string_view>, 3> legs{{
        {"settle-ante", RestingEven},
        {"settle-play", RestingEven},
        {"settle-bonus", RestingBonus},
    }};
    for (const auto& [prefix, resting] : legs) {
        Label* result = FindLabel(std::string(prefix) + "-result");
        if (result != nullptr) {
            if (Element* row = result->Parent())
                for (std::string_view cls : kLegClasses)
                    row->RemoveClass(cls);
            result->SetText(std::string(resting));
        }
        SetText(std::string(prefix) + "-amount", kDash);
    }
}

// The multiplier sets the tier, so without one nothing is celebrated or noted. The tier is put on
// the badge before the effect is fired from it; with no badge or no celebration a vibration of
// that tier takes its place. NoteWin runs either way.
void TeenPattiScreen::Celebrate()
{
    if (!_view.Multiplier || _view.Multiplier->empty()) return;
    const Decimal multiplier = Parsed(_view.Multiplier);
    const Client::Feel::HeatTier tier = Client::Feel::MultiplierHeat::TierOf(multiplier);
    Element* verdict = Find("verdict");
    if (_celebration && verdict != nullptr) {
        Client::Feel::MultiplierHeat::ApplyTier(verdict, tier);
        _celebration->Fire(tier, verdict);
    } else {
        _context.Feel().VibrateWin(tier);
    }
    _context.Demo->NoteWin(multiplier, Parsed(_view.TotalReturned));
}

// A void pushes a plain pill and leaves the running result alone: its stake came back.
void TeenPattiScreen::PushTrend(HandResult result, const Decimal& wagered, const Decimal& returned,
                                bool isVoid)
{
    // Without a strip the running result does not move either.
    if (!_trend || !_trend->IsPresent()) return;
    // The pill is newer than any read of the last hands still out.
    _trendRead.Supersede();
    if (isVoid) {
        _trend->PushNeutral("V");
        return;
    }
    // The letter stands for the outcome, not the money: a hand the dealer wins gets L even if an
    // ante bonus was paid.
    switch (result) {
    case HandResult::Folded:
        _trend->PushNeutral("F");
        break;
    case HandResult::DealerNotQualified:
    case HandResult::PlayerWins:
        _trend->PushVerdict("W", true);
        break;
    case HandResult::DealerWins:
        _trend->PushVerdict("L", false);
        break;
    case HandResult::Tie:
        _trend->PushNeutral("P");
        break;
    case HandResult::Unknown:
        break;
    }
    // The net of the hand: a fold with 10 staked and nothing returned moves it by -10, a tie with
    // 20 staked and returned by 0. An Unknown result adds no pill but still counts here.
    _sessionPl += returned - wagered;
    RenderSessionResult();
}

// A result of exactly zero leaves the label empty and without either class.
void TeenPattiScreen::RenderSessionResult()
{
    Label* pl = FindLabel("trend-pl");
    if (pl == nullptr) return;
    pl->SetText(_sessionPl.IsZero() ? std::string() : _context.Amounts().Signed(_sessionPl));
    pl->RemoveClass("is-up");
    pl->RemoveClass("is-down");
    if (_sessionPl.IsPositive()) pl->AddClass("is-up");
    if (_sessionPl.IsNegative()) pl->AddClass("is-down");
}

// The checks come before SetLoading, so a screen without client or strip does not show a loading
// mark that no read would end.
void TeenPattiScreen::LoadTrends()
{
    if (!_client || !_trend || !_trend->IsPresent()) return;
    _trend->SetLoading(true);
    _trendRead.Refresh();
}

// Rebuilds the strip and the running result by replaying the history through PushTrend. Both are
// reset first, or hands already counted would be added twice.
void TeenPattiScreen::ShowTrends(const std::vector<TeenPattiHandRecord>& hands)
{
    _trend->Clear();
    _sessionPl = Decimal::Zero;
    // The history is newest first, so the oldest pill goes in first.
    for (auto it = hands.rbegin(); it != hands.rend(); ++it)
        PushTrend(it->Result, Money::Parse(it->Wagered), Money::Parse(it->Returned), it->Void);
    // Needed when no replayed hand reached the sum, as with an empty list or only voids: the label
    // would keep its old figure.
    RenderSessionResult();
    _dealtOnce = true;
    // With the newest hand first, the first one that has cards on either side becomes the ghost
    // and ends the search. The old ghost is swept before its cards are replaced.
    for (const TeenPattiHandRecord& hand : hands) {
        auto player = Table::LastHand::Decode(std::span<const std::optional<std::string>>(hand.PlayerCards));
        auto dealer = Table::LastHand::Decode(std::span<const std::optional<std::string>>(hand.DealerCards));
        if (player.empty() && dealer.empty()) continue;
        SweepGhost();
        _ghostPlayer = std::move(player);
        _ghostDealer = std::move(dealer);
        _ghostIsDemo = false;
        break;
    }
    // Outside Idle the new ghost only waits in its fields; RenderStatus paints it at the next
    // Idle.
    if (_view.State == TeenPattiState::Idle) RenderStatus();
    RenderSlip();
}

void TeenPattiScreen::LoadSocialProof()
{
    if (!_client || Find("social") == nullptr) return;
    _client->RecentWins(Guard<TeenPattiWin>([this](TeenPattiWin win) {
        // The elements are looked up again when the reply is handled, not kept from the time of
        // the request.
        Element* social = Find("social");
        if (social == nullptr || FindLabel("social-text") == nullptr) return;
        if (win.Payout.empty()) {
            social->RemoveClass(kShownClass);
            return;
        }
        SetText("social-text", (win.Who.empty() ? std::string("someone") : win.Who) + " took " +
                                   _context.Amounts().Feed(win.Payout, win.Currency) + " at this table");
        social->AddClass(kShownClass);
    }));
}

// Rows and map are cleared and rebuilt together, so MarkLiveRank does not mark a row that has left
// the sheet. New rows carry no live mark until it runs again.
void TeenPattiScreen::BuildRanking()
{
    Element* rows = Find("ranking-rows");
    if (rows == nullptr) return;
    rows->Clear();
    _rankRows.clear();
    for (std::size_t i = 0; i < Ranking.size(); ++i) {
        const RankingRow& rank = Ranking[i];
        auto row = std::make_shared<Element>();
        row->AddClass("tp__rank-row");
        if (i + 1 == Ranking.size()) row->AddClass("is-last");
        row->SetPickingMode(Platform::Ui::PickingMode::Ignore);
        const std::array<std::pair<std::string_view, std::string_view>, 4> cells{{
            {rank.Name, "tp__rank-name"},
            {rank.Detail, "tp__rank-desc"},
            {rank.Odds, "tp__rank-prob"},
            {rank.Bonus, "tp__rank-bonus"},
        }};
        for (const auto& [text, cls] : cells) {
            auto label = std::make_shared<Label>(std::string(text));
            label->AddClass(cls);
            row->Add(label);
        }
        rows->Add(row);
        _rankRows[rank.Category] = row;
    }
}

// Opens in two steps: kOpenClass now, kEnteredClass 1 ms later from the scheduler, so the sheet is
// already open when the entering styles apply.
void TeenPattiScreen::OpenRankingSheet()
{
    Element* sheet = Find("ranking-sheet");
    if (sheet == nullptr) return;
    sheet->AddClass(kOpenClass);
    std::weak_ptr<Element> weak = sheet->weak_from_this();
    sheet->Schedule()
        .Execute([weak] {
            // A sheet closed in the meantime must not get the class back, hence the check for
            // kOpenClass.
            if (auto s = weak.lock(); s && s->HasClass(kOpenClass)) s->AddClass(kEnteredClass);
        })
        .StartingIn(1);
    // The callback holds a bare this and may be kept longer than the screen lives, so alive is
    // tested before this is touched.
    const Platform::LifetimeWatch alive = _life.Watch();
    _context.Sheets->Register(sheet, [this, alive] {
        if (!alive.Ended()) CloseRankingSheet();
        return true;
    });
    _context.Feel().LightPulse();
}

// Also the way out for the callback given to Sheets. It undoes both steps of opening and takes the
// sheet off the stack, so a shut sheet is not left registered.
void TeenPattiScreen::CloseRankingSheet()
{
    Element* sheet = Find("ranking-sheet");
    if (sheet == nullptr) return;
    sheet->RemoveClass(kEnteredClass);
    sheet->RemoveClass(kOpenClass);
    _context.Sheets->Unregister(sheet);
}

} // namespace Casino::Games::TeenPatti
