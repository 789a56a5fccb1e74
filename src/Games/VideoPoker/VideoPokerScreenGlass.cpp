// The paytable glass, the verdict row, the ranking sheet, the run history and the social line.
#include "Games/VideoPoker/VideoPokerScreen.h"

#include "Feel/Money/Money.h"
#include "Feel/Motion/MultiplierHeat.h"
#include "Platform/Ui/Controls/Label.h"

namespace Casino::Games::VideoPoker {

using Client::Feel::GameSound;
using Client::Feel::HeatTier;
using Client::Feel::MultiplierHeat;
using Platform::Decimal;
using Platform::Ui::Element;
using Platform::Ui::Label;
using Platform::Ui::PickingMode;
using Money = Client::Feel::Money;

namespace {

constexpr std::string_view kTimes = "\u00d7";
constexpr std::string_view kDash = "\u2014";
constexpr std::string_view kMadeClass = "is-made";
constexpr std::string_view kWonClass = "is-won";
constexpr std::string_view kLostClass = "is-lost";
constexpr std::string_view kHiddenClass = "is-hidden";
constexpr std::string_view kOpenClass = "is-open";
constexpr std::string_view kWashingClass = "is-washing";
constexpr std::string_view kLossWashClass = "vp-screen__wash--loss";
constexpr std::string_view kVerdictWon = "vp-screen__verdict--won";
constexpr std::string_view kVerdictLost = "vp-screen__verdict--lost";
constexpr std::string_view kVerdictVoid = "vp-screen__verdict--void";
// ApplyTier gives index i to the HeatTier whose numeric value is i + 1, so the order here must
// follow the enum. A tier with value 0 gets none of these classes.
constexpr std::array<std::string_view, 3> kTierClasses{"is-tier-mid", "is-tier-high", "is-tier-max"};

// Labels and boxes made by these two helpers are set to ignore picking, so they are display only
// and don't take pointer input themselves.
std::shared_ptr<Label> NewLabel(std::string_view text, std::initializer_list<std::string_view> classes)
{
    auto label = std::make_shared<Label>();
    for (std::string_view cls : classes)
        label->AddClass(cls);
    label->SetText(std::string(text));
    label->SetPickingMode(PickingMode::Ignore);
    return label;
}

std::shared_ptr<Element> NewBox(std::string_view cls)
{
    auto box = std::make_shared<Element>();
    box->AddClass(cls);
    box->SetPickingMode(PickingMode::Ignore);
    return box;
}

std::string Times(const Decimal& multiplier)
{
    return Money::ToMultiplier(multiplier) + std::string(kTimes);
}

} // namespace

// ---- the glass

void VideoPokerScreen::BuildGlass()
{
    Element* board = Find("board");
    if (board == nullptr) return;
    // The board and the three maps are emptied together. The maps hold shared pointers, so an
    // entry left behind would keep a detached cell alive and receive marks nobody sees.
    board->Clear();
    _cells.clear();
    _cellTags.clear();
    _cellMults.clear();
    auto first = NewBox("vp-screen__column");
    auto second = NewBox("vp-screen__column");
    // Rounding the half up puts the odd row in the first column, and the paid cell added after the
    // loop evens out the second. With 9 rows, (9 + 1) / 2 = 5, so rows 0 to 4 go first and rows 5
    // to 8 go second, making five cells each.
    for (std::size_t row = 0; row < PayingRows; ++row) {
        auto cell = NewBox("vp-screen__cell");
        auto name = NewLabel(VpHands::Labels[row], {"vp-screen__cell-name"});
        auto tag = NewLabel("", {"vp-screen__cell-tag"});
        auto mult = NewLabel("", {"vp-screen__cell-mult", "t-num"});
        cell->Add(name);
        cell->Add(tag);
        cell->Add(mult);
        (row < (PayingRows + 1) / 2 ? first : second)->Add(cell);
        const std::string key(VpHands::Keys[row]);
        _cells[key] = cell;
        _cellTags[key] = tag;
        _cellMults[key] = mult;
    }
    // The paid cell is kept out of _cells, so the loops over the hand rows never touch it; it
    // changes only through the two RenderPaidCell overloads.
    _paidCell = NewBox("vp-screen__cell");
    _paidCell->AddClass("vp-screen__cell--paid");
    _paidName = NewLabel("RETURNS", {"vp-screen__cell-name"});
    _paidValue = NewLabel(kDash, {"vp-screen__cell-mult", "t-num"});
    _paidCell->Add(_paidName);
    _paidCell->Add(_paidValue);
    second->Add(_paidCell);
    board->Add(first);
    board->Add(second);
    RenderPaidCell();
}

// Puts the cell back to its neutral face, with neither the won nor the lost class. The pointer
// stays null until BuildGlass has found the board, hence the guard here and in the other overload.
void VideoPokerScreen::RenderPaidCell()
{
    if (!_paidCell) return;
    _paidCell->RemoveClass(kWonClass);
    _paidCell->RemoveClass(kLostClass);
    _paidName->SetText("RETURNS");
    _paidValue->SetText(std::string(kDash));
}

// The multiplier, not the payout, decides the face: a multiplier of 1 already reads PAID with the
// amount, while 0 reads NO RETURN with a dash. Both classes come off first so that the cell never
// carries won and lost together.
void VideoPokerScreen::RenderPaidCell(const Decimal& multiplier, const Decimal& payout)
{
    if (!_paidCell) return;
    const bool paid = multiplier > Decimal(0);
    _paidCell->RemoveClass(kWonClass);
    _paidCell->RemoveClass(kLostClass);
    _paidCell->AddClass(paid ? kWonClass : kLostClass);
    _paidName->SetText(paid ? "PAID" : "NO RETURN");
    _paidValue->SetText(paid ? _context.Amounts().Amount(payout) : std::string(kDash));
}

// Adds a mark without removing an earlier one, so ClearGlassMark has to run between hands or two
// rows would show HIT. No key, or a key without a row on the glass, marks nothing.
void VideoPokerScreen::MarkGlassCell(const std::optional<std::string>& key)
{
    if (!key) return;
    const auto cell = _cells.find(*key);
    if (cell == _cells.end()) return;
    cell->second->AddClass(kMadeClass);
    // Indexing is fine here because BuildGlass fills all three maps with the same keys, and the
    // key was just found in _cells.
    _cellTags[*key]->SetText("HIT");
}

// The client holds no paytable: each row learns its multiplier from the hands that paid it.
void VideoPokerScreen::RecordCellMultiplier(const std::optional<std::string>& key, const Decimal& multiplier)
{
    if (!key) return;
    const auto mult = _cellMults.find(*key);
    if (mult == _cellMults.end()) return;
    // The latest value replaces the earlier one. It outlives ClearGlassMark, which resets only
    // classes and tags, but a new BuildGlass starts the row blank again.
    mult->second->SetText(Times(multiplier));
}

// Sweeps every row instead of remembering which one was marked, then resets the paid cell. Learned
// multipliers stay on the glass.
void VideoPokerScreen::ClearGlassMark()
{
    for (auto& [key, cell] : _cells)
        cell->RemoveClass(kMadeClass);
    for (auto& [key, tag] : _cellTags)
        tag->SetText({});
    RenderPaidCell();
}

// ---- the verdict row

void VideoPokerScreen::RenderVerdictRow()
{
    Element* verdict = Find("verdict");
    // Once settled, the row belongs to the settlement's paint, so this returns without touching
    // it. _state must have left Settled before a call here can reset the row.
    if (verdict == nullptr || _state == VpState::Settled) return;
    verdict->RemoveClass(kVerdictWon);
    verdict->RemoveClass(kVerdictLost);
    verdict->RemoveClass(kVerdictVoid);
    ShowMultiplier(false);
    ApplyTier(HeatTier::Low);
    std::string name = _variant.empty() ? std::string("JACKS OR BETTER") : _variant + " JACKS OR BETTER";
    if (_state == VpState::Holding) {
        // The name counts the cards to be replaced, not those kept: holding two of five gives
        // "DRAWING 3", and holding all five gives "STANDING ON FIVE".
        const int32_t drawing = static_cast<int32_t>(VpView::kCards) - HeldCount();
        name = drawing == 0 ? std::string("STANDING ON FIVE") : "DRAWING " + std::to_string(drawing);
    }
    SetText("verdict-name", name);
    // The stake shows only while holding and when it is above zero; otherwise the text is emptied,
    // which also wipes the previous hand's payout.
    SetText("payout", _state == VpState::Holding && _stakeInFlight > Decimal(0)
                          ? _context.Amounts().Amount(_stakeInFlight) + " IN"
                          : std::string());
}

void VideoPokerScreen::ShowMultiplier(bool on)
{
    if (Element* mult = Find("mult")) mult->EnableClass(kHiddenClass, !on);
}

// Each tier class is switched on or off in the same pass, so callers can move straight from one
// tier to another without clearing first.
void VideoPokerScreen::ApplyTier(HeatTier tier)
{
    MultiplierHeat::ApplyTier(Find("mult"), tier);
    if (Element* verdict = Find("verdict")) {
        for (std::size_t i = 0; i < kTierClasses.size(); ++i)
            verdict->EnableClass(kTierClasses[i], static_cast<int>(tier) == static_cast<int>(i) + 1);
    }
}

// Sounds stack by tier: Low plays the shimmer alone, High the shower with WinSmall, and Max the
// shower with WinBig.
void VideoPokerScreen::PlayWinLayer(HeatTier tier)
{
    const bool shower = tier == HeatTier::High || tier == HeatTier::Max;
    _context.Feel().Play(shower ? GameSound::CoinShower : GameSound::CoinShimmer, CoinVolume);
    if (tier == HeatTier::Low) return;
    _context.Feel().Play(tier == HeatTier::Max ? GameSound::WinBig : GameSound::WinSmall, WinRungVolume);
}

void VideoPokerScreen::FlashLossWash()
{
    Element* wash = Find("wash");
    if (wash == nullptr) return;
    wash->AddClass(kLossWashClass);
    wash->AddClass(kWashingClass);
    // The timer holds a weak reference so that it doesn't keep the element alive; if the element
    // is gone when it fires, nothing happens.
    std::weak_ptr<Element> weak = std::static_pointer_cast<Element>(wash->Self());
    After(SlowMs(), [weak] {
        if (auto w = weak.lock()) {
            w->RemoveClass(kLossWashClass);
            w->RemoveClass(kWashingClass);
        }
    });
}

// Unlike RenderVerdictRow, this doesn't look at _state, so it can strip the paint while the hand
// still counts as settled. It also ends a loss wash whose timer hasn't fired. Texts and glass
// marks are left alone; the latter are ClearGlassMark's job.
void VideoPokerScreen::ClearSettledPaint()
{
    if (Element* deck = Find("deck")) {
        deck->RemoveClass(kWonClass);
        deck->RemoveClass(kLostClass);
    }
    if (Element* wash = Find("wash")) {
        wash->RemoveClass(kWashingClass);
        wash->RemoveClass(kLossWashClass);
    }
    if (Element* verdict = Find("verdict")) {
        verdict->RemoveClass(kVerdictWon);
        verdict->RemoveClass(kVerdictLost);
        verdict->RemoveClass(kVerdictVoid);
    }
    ShowMultiplier(false);
    ApplyTier(HeatTier::Low);
}

// ---- the ranking sheet

void VideoPokerScreen::BuildRanking()
{
    Element* ranking = Find("ranking");
    if (ranking == nullptr) return;
    ranking->Clear();
    // Runs over kCount rather than PayingRows, so the sheet can also list the hand that pays
    // nothing, which gets its own class.
    for (std::size_t i = 0; i < VpHands::kCount; ++i) {
        auto row = NewBox("vp-screen__ranking-row");
        if (VpHands::Keys[i] == VpHands::kNothing) row->AddClass("vp-screen__ranking-row--nothing");
        row->Add(NewLabel(VpHands::Labels[i], {"vp-screen__ranking-name"}));
        row->Add(NewLabel(VpHands::Detail[i], {"vp-screen__ranking-detail"}));
        ranking->Add(row);
    }
}

// The pulse and tick accompany closing as well as opening, but not a call made when the sheet
// element is absent.
void VideoPokerScreen::OpenSheet(bool open)
{
    Element* sheet = Find("sheet");
    if (sheet == nullptr) return;
    sheet->EnableClass(kOpenClass, open);
    _context.Feel().LightPulse();
    _context.Feel().Play(GameSound::BetTick, StakeTickVolume);
}

// ---- the run history

void VideoPokerScreen::RecordHand(const std::optional<std::string>& category, const Decimal& multiplier,
                                  const Decimal& payout, const Decimal& stake, bool isVoid)
{
    // The newest hand sits at the back. With RunLength at 12, a thirteenth hand pushes out the
    // first; the totals below are not trimmed with it.
    _run.push_back(VpSettledHand{category, multiplier, isVoid});
    if (_run.size() > RunLength) _run.erase(_run.begin());
    // A voided hand is no hand played: its stake came back whole.
    if (!isVoid) {
        // For example, a stake of 20 returning 40 and then a stake of 20 returning 0 leave 2
        // hands, 40 in and 40 back.
        ++_handsSettled;
        _stakedTotal += stake;
        _returnedTotal += payout;
    }
    RenderRun();
}

// The net line stays empty until a hand that isn't void has been recorded, so a run of voided
// hands alone shows chips but no totals.
void VideoPokerScreen::RenderRun()
{
    // The count is every hand since the layer opened, as the totals are.
    SetText("run-net", _handsSettled == 0 ? std::string()
                                          : std::to_string(_handsSettled) +
                                                (_handsSettled == 1 ? " HAND \u00b7 " : " HANDS \u00b7 ") +
                                                _context.Amounts().Amount(_stakedTotal) + " IN \u00b7 " +
                                                _context.Amounts().Amount(_returnedTotal) + " BACK");
    Element* trend = Find("trend");
    if (trend == nullptr) return;
    // The placeholder must be picked up before the trend is cleared, since a detached element
    // could no longer be found by name. The shared pointer then keeps it alive while chips take
    // its place.
    if (!_runEmpty)
        if (Element* empty = Find("run-empty")) _runEmpty = empty->Self();
    trend->Clear();
    if (_run.empty()) {
        if (_runEmpty) trend->Add(_runEmpty);
        return;
    }
    // Walks from newest to oldest. Testing before decrementing keeps the unsigned index from
    // wrapping: for three hands, k takes 2, 1, 0.
    for (std::size_t k = _run.size(); k-- > 0;) {
        const VpSettledHand& hand = _run[k];
        // Void is tested first so that a returned stake isn't judged by its multiplier. After
        // that, 0 is dead, anything above 0 up to 1 is even, and only more than 1 gets a heat
        // class.
        auto chip = NewBox("vp-screen__chip");
        if (hand.Void)
            chip->AddClass("is-void");
        else if (hand.Multiplier <= Decimal(0))
            chip->AddClass("is-dead");
        else if (hand.Multiplier <= EvenMoney)
            chip->AddClass("is-even");
        else
            chip->AddClass(MultiplierHeat::ClassOf(MultiplierHeat::TierOf(hand.Multiplier)));
        if (k + 1 == _run.size()) chip->AddClass("is-latest");
        chip->Add(NewLabel(hand.Void ? std::string_view("VOID") : VpHands::ShortOf(hand.Category),
                           {"vp-screen__chip-name"}));
        chip->Add(
            NewLabel(hand.Void ? std::string(kDash) : Times(hand.Multiplier), {"vp-screen__chip-mult"}));
        trend->Add(chip);
    }
}

void VideoPokerScreen::RefreshSocial()
{
    // Guard binds the reply to _life, so one that arrives after the screen is disabled doesn't run
    // against the captured this.
    if (!_client || FindLabel("social-text") == nullptr) return;
    _client->RecentWins(Guard<const std::vector<Models::FeedWinEvent>&>(
        [this](const std::vector<Models::FeedWinEvent>& wins) {
            // The first win for this slug, in the order the feed delivers them, is shown and ends
            // the search. Its amount is formatted with the win's own currency.
            for (const Models::FeedWinEvent& win : wins) {
                if (win.GameSlug != kSlug) continue;
                SetText("social-text", (win.DisplayName.empty() ? std::string("A player") : win.DisplayName) +
                                           " won " + _context.Amounts().Feed(win.Payout, win.Currency) +
                                           " on this machine");
                return;
            }
            SetText("social-text", "No win on this machine in the feed yet.");
        }));
}

} // namespace Casino::Games::VideoPoker
