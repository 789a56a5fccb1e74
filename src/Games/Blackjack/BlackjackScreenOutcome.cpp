// What the table shows once a hand is settled or voided (status, verdict badge and note, lamp
// focus, sound, haptics and the win celebration, each once per bet), the rail of recent results
// with its summary line, and the line naming a recent blackjack winner.
#include "Games/Blackjack/BlackjackScreen.h"

#include "Feel/Money/Money.h"
#include "Feel/Motion/CelebrationLadder.h"
#include "Feel/Motion/MultiplierHeat.h"
#include "GameArt/Table/FeltArtElement.h"
#include "Json/JsonValue.h"
#include "Models/BetHistory.h"
#include "Platform/Ui/Controls/Label.h"

namespace Casino::Games::Blackjack {

using Client::Feel::GameSound;
using Platform::Decimal;
using Platform::Ui::Element;
using Platform::Ui::Label;
using Table::FeltFocus;
using Money = Client::Feel::Money;

namespace {

constexpr std::string_view kShownClass = "is-shown";
constexpr std::string_view kNaturalClass = "is-natural";
// This is U+2212, the typographic minus, not the ASCII hyphen. It is both the glyph of a lost
// verdict and the sign RenderHistory puts before a negative net.
constexpr std::string_view kMinus = "\u2212";
// The badge carries one of these at a time: ShowVerdict strips all of them before adding its own.
// A new verdict modifier has to be listed here too, or it would stay on the badge through the next
// verdict.
constexpr std::array<std::string_view, 3> kVerdictClasses{"verdict--won", "verdict--lost", "verdict--push"};
// A chip of the rail: the most the rail shows.
constexpr std::size_t kRailChips = 12;

Decimal Parsed(const std::optional<std::string>& wire)
{
    return Money::Parse(wire ? std::optional<std::string_view>(*wire) : std::nullopt);
}

// A split, a double or insurance puts more down than the row's opening stake: the settlement
// says what was wagered in all.
Decimal Wagered(const Models::BetHistoryEntry& row)
{
    // The figure is accepted as a JSON string or a JSON number. Anything else, or text that does
    // not parse as a decimal, falls through to the row's own stake.
    const Net::JsonValue wagered = row.Selection["view"]["settlement"]["wagered"];
    if (wagered.IsString() || wagered.IsNumber())
        if (const auto value = Decimal::TryParse(wagered.RawText())) return *value;
    return row.Stake.Value();
}

void AddStatusClass(Element* status, std::string_view cls)
{
    if (status != nullptr) status->AddClass(cls);
}

} // namespace

// The outcome is read from the bet's totals, not hand by hand. Two split hands of 100 each, one
// lost and one paid 200, give 200 staked and 200 returned, which shows as a push.
void BlackjackScreen::ShowSettlement()
{
    const Decimal staked = Parsed(_view.TotalStaked);
    const Decimal returned = Parsed(_view.TotalReturned);
    const Decimal multiplier = Parsed(_view.SettlementMultiplier);
    // The id is remembered before any effect runs, so drawing the same settled bet again repeats
    // its texts and classes but not the history read, sound, vibration or celebration.
    const bool first = _view.BetId != _celebratedBetId;
    if (first) {
        _celebratedBetId = _view.BetId;
        RefreshHistory();
    }
    Element* status = Find("status");
    if (returned > staked) {
        // The status line names the profit and the verdict note the whole return: 100 staked and
        // 200 returned read as a win of 100 above a note of 200.
        SetText("status", "YOU WIN " + _context.Amounts().Amount(returned - staked));
        AddStatusClass(status, "bj__status--win");
        ShowVerdict("+", VerdictWord(), "verdict--won");
        if (_feltArt) _feltArt->SetFocus(FeltFocus::Bottom);
        const bool natural = HasNatural();
        // This must follow ShowVerdict, which removes the natural class each time it runs.
        if (Element* verdict = Find("verdict")) verdict->EnableClass(kNaturalClass, natural);
        WriteVerdictNote(natural ? std::string("PAID 3:2") : _context.Amounts().Amount(returned));
        if (first) {
            const Client::Feel::HeatTier tier = Client::Feel::MultiplierHeat::TierOf(multiplier);
            if (Element* verdict = Find("verdict"); verdict != nullptr && _ladder)
                _ladder->Fire(tier, verdict);
            _context.Feel().VibrateWin(tier);
            _context.Demo->NoteWin(multiplier, returned);
        }
        return;
    }
    // The second test keeps a bet with zero staked and zero returned from reading as a push. It
    // goes on to the loss branch, as does a partial return such as 50 out of 100.
    if (returned == staked && staked > Decimal::Zero) {
        SetText("status", "PUSH \u2014 STAKE RETURNED");
        AddStatusClass(status, "bj__status--push");
        ShowVerdict("=", "PUSH", "verdict--push");
        if (_feltArt) _feltArt->SetFocus(FeltFocus::Centre);
        WriteVerdictNote("STAKE BACK");
        return;
    }
    SetText("status", "DEALER TAKES IT");
    AddStatusClass(status, "bj__status--loss");
    if (_feltArt) _feltArt->SetFocus(FeltFocus::Top);
    if (first) _context.Feel().Play(GameSound::BustThump, LossVolume);
    ShowVerdict(kMinus, "LOST", "verdict--lost");
    // An empty note also drops the shown class, so text left from an earlier verdict does not stay
    // visible.
    WriteVerdictNote("");
}

// A voided hand is no loss and no dead end: it says so, shows the stake that came back, and the
// slip is there for the next hand as after any settlement.
void BlackjackScreen::ShowVoid()
{
    // The id is shared with ShowSettlement, so a bet triggers one history read here however often
    // its void is drawn.
    if (_view.BetId != _celebratedBetId) {
        _celebratedBetId = _view.BetId;
        RefreshHistory();
    }
    SetText("status", "HAND VOID \u2014 STAKE RETURNED");
    AddStatusClass(Find("status"), "bj__status--push");
    ShowVerdict("=", "VOID", "verdict--push");
    if (_feltArt) _feltArt->SetFocus(FeltFocus::Centre);
    // A missing or empty returned amount falls back to the view's stake, so the note still has a
    // figure to show.
    const bool known = _view.TotalReturned && !_view.TotalReturned->empty();
    WriteVerdictNote(AmountOf(known ? _view.TotalReturned : _view.Stake));
}

// One hand with the Blackjack outcome is enough, whatever the others did. A view without hands has
// none.
bool BlackjackScreen::HasNatural() const
{
    if (!_view.Hands) return false;
    for (const BlackjackHand& hand : *_view.Hands)
        if (hand.Outcome == HandOutcome::Blackjack) return true;
    return false;
}

std::string BlackjackScreen::VerdictWord() const
{
    // The order is the priority: a natural is announced as such even when the dealer also went
    // bust.
    if (HasNatural()) return "BLACKJACK";
    if (_view.Dealer.IsBust) return "DEALER BUST";
    return "WON";
}

void BlackjackScreen::ShowVerdict(std::string_view glyph, std::string_view label, std::string_view modifier)
{
    Element* verdict = Find("verdict");
    if (verdict == nullptr) return;
    SetText("verdict-glyph", glyph);
    SetText("verdict-label", label);
    for (std::string_view cls : kVerdictClasses)
        verdict->RemoveClass(cls);
    verdict->RemoveClass(kNaturalClass);
    verdict->AddClass(modifier);
    verdict->AddClass(kShownClass);
}

void BlackjackScreen::WriteVerdictNote(const std::string& text)
{
    Label* note = FindLabel("verdict-note");
    if (note == nullptr) return;
    note->SetText(text);
    note->EnableClass(kShownClass, !text.empty());
}

// The outcome modifier, glyph and label stay on the hidden badge; the next ShowVerdict replaces
// them.
void BlackjackScreen::HideVerdict()
{
    Element* verdict = Find("verdict");
    if (verdict == nullptr) return;
    verdict->RemoveClass(kShownClass);
    verdict->RemoveClass(kNaturalClass);
    WriteVerdictNote("");
}

void BlackjackScreen::RefreshHistory()
{
    _history.Refresh();
}

bool BlackjackScreen::Settled(const Models::BetHistoryEntry& row)
{
    return row.IsSettled() || row.Status == Models::InstantStatus::Won ||
           row.Status == Models::InstantStatus::Lost || row.Status == Models::InstantStatus::Void;
}

BlackjackScreen::Chip BlackjackScreen::Classify(const Models::BetHistoryEntry& row)
{
    // A void returned its stake: it is neither a loss nor a result.
    if (row.Status == Models::InstantStatus::Void) return {"V", "bj__history-item--void"};
    // A row without a multiplier counts as zero and so ends up as a loss.
    const Decimal m = row.Multiplier ? row.Multiplier->Value() : Decimal::Zero;
    // The thresholds run from high to low. A 3:2 payout on 100 returns 250, a multiplier of 2.5,
    // and gets BJ; 2 gets W, exactly 1 gets P, and 0.5 gets L.
    if (m >= Decimal::Parse("2.5")) return {"BJ", "bj__history-item--blackjack"};
    if (m > Decimal::One) return {"W", "bj__history-item--won"};
    if (m == Decimal::One) return {"P", "bj__history-item--push"};
    return {"L", "bj__history-item--lost"};
}

void BlackjackScreen::RenderHistory(const std::vector<Models::BetHistoryEntry>& rows)
{
    Element* rail = Find("history-rail");
    if (rail != nullptr) rail->Clear();
    int32_t counted = 0;
    Decimal staked = Decimal::Zero;
    Decimal paid = Decimal::Zero;
    for (const Models::BetHistoryEntry& row : rows) {
        if (!Settled(row)) continue;
        // A void's stake came back: it stays out of the count and the sums.
        if (row.Status != Models::InstantStatus::Void) {
            ++counted;
            staked += Wagered(row);
            if (row.Payout) paid += row.Payout->Value();
        }
        // This skips only the chip. Rows beyond a full rail, or with no rail in the layout, have
        // already been added to the sums above, so the summary line can cover more hands than the
        // rail shows. Voids do take up a chip.
        if (rail == nullptr || rail->ChildCount() >= kRailChips) continue;
        const Chip chip = Classify(row);
        auto item = std::make_shared<Element>();
        item->AddClass("bj__history-item");
        item->AddClass(chip.Modifier);
        item->SetPickingMode(Platform::Ui::PickingMode::Ignore);
        auto glyph = std::make_shared<Label>(std::string(chip.Word));
        glyph->AddClass("bj__history-glyph");
        glyph->SetPickingMode(Platform::Ui::PickingMode::Ignore);
        item->Add(glyph);
        rail->Add(item);
    }
    Label* line = FindLabel("session-line");
    if (line == nullptr) return;
    // The label is reused between reads, so both trend classes go first; an empty or even result
    // then keeps neither.
    line->RemoveClass("is-up");
    line->RemoveClass("is-down");
    if (counted == 0) {
        line->SetText("");
        return;
    }
    // Hands of 100 and 200 that paid 250 and 0 give a net of -50: the text reads "2 hands", the
    // minus sign and the formatted 50, and the line gets is-down. The sign is written separately,
    // so the amount is formatted from its absolute value.
    const Decimal net = paid - staked;
    std::string text = std::to_string(counted) + (counted == 1 ? " hand  " : " hands  ");
    if (net > Decimal::Zero) text += "+";
    if (net < Decimal::Zero) text += kMinus;
    text += _context.Amounts().Amount(net < Decimal::Zero ? -net : net);
    line->SetText(text);
    if (net > Decimal::Zero) line->AddClass("is-up");
    if (net < Decimal::Zero) line->AddClass("is-down");
}

void BlackjackScreen::RefreshWins()
{
    if (!_client) return;
    // While the demo is active the line is blanked and no request is sent.
    if (_context.Demo->IsActive()) {
        SetText("wins-chip", "");
        return;
    }
    // Guard binds the reply to the screen's lifetime, which ends on disable, so the captured this
    // is not used by a late answer.
    _client->Wins(Guard<std::vector<Models::FeedWinEvent>>([this](std::vector<Models::FeedWinEvent> wins) {
        // The layout is checked again because the reply can come after the label or root has gone.
        if (FindLabel("wins-chip") == nullptr || !_root || !_root->IsAttached()) return;
        for (const Models::FeedWinEvent& win : wins) {
            // The first entry for this game with a display name wins the line; the rest of the
            // feed is ignored.
            if (win.GameSlug != kSlug || win.DisplayName.empty()) continue;
            SetText("wins-chip",
                    win.DisplayName + " won " + _context.Amounts().Feed(win.Payout, win.Currency));
            return;
        }
        // With no matching entry the line is cleared, so an earlier winner's name does not linger.
        SetText("wins-chip", "");
    }));
}

} // namespace Casino::Games::Blackjack
