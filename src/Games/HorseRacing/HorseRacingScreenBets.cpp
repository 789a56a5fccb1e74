/*
 * Draws the race card, market tabs, pick builder and bet line, and turns taps on runners into
 * bets. A tap updates the picks, redraws the card and goes straight to PlaceStake once the
 * selection is complete. PlaceStake has the bet checked before Send adds a slip row and hands the
 * bet to the feed; OnAck later accepts or refuses that same row. The market, the each-way flag and
 * the two picks are shared state, with 0 standing for no pick, and a change to them is followed by
 * RenderCard. Prices and bet answers arrive through callbacks, which first test whether the screen
 * has stopped.
 */
#include "Feel/Feedback/GameFeedback.h"
#include "GameKit/Racing/Prices/RacePrices.h"
#include "GameKit/Racing/Track/RaceCard.h"
#include "GameKit/Racing/Track/RaceElements.h"
#include "GameKit/Racing/Track/RacePicks.h"
#include "GameKit/RoundCards/BetChecks.h"
#include "Games/HorseRacing/HorseRacingScreen.h"
#include "Games/HorseRacing/HrBoard.h"
#include "Games/HorseRacing/HrTexts.h"
#include "Platform/Ui/Controls/Button.h"
#include "Platform/Ui/Controls/Label.h"
#include "Platform/Ui/Tree/Element.h"

#include <array>
#include <utility>

namespace Casino::Games::HorseRacing {

using Client::Feel::GameSound;
using Models::Money;
using Models::RoundPhase;
using Platform::Ui::Button;
using Platform::Ui::Element;
using Platform::Ui::Label;
using Racing::NewLabel;

namespace {

// One market tab: the element to look up, the market and each-way flag it selects, and the word
// shown on the tote. Win and each-way share HrMarket::Win, so code that tells them apart must test
// the each-way flag before the market.
struct TabRow
{
    std::string_view Name;
    HrMarket Market;
    bool EachWay;
    std::string_view Word;
};

// The position in this table is the tab index used by BindTabs, SetTab and _marketTabs, so
// reordering the rows changes what a stored _tab refers to.
constexpr std::array<TabRow, 4> kTabs{{
    {"tab-win", HrMarket::Win, false, "WIN"},
    {"tab-place", HrMarket::Place, false, "PLACE"},
    {"tab-forecast", HrMarket::Forecast, false, "FORECAST"},
    {"tab-eachway", HrMarket::Win, true, "EACH WAY"},
}};

// Gives the builder line something to print when a picked number is not on the board, instead of
// dereferencing null.
std::string NameOrUnknown(int32_t runner)
{
    const HrRunner* found = HrBoard::Find(runner);
    return found != nullptr ? found->Name() : std::string("?");
}

// Accepts null, so callers can pass optional controls without testing them first.
void Show(Element* element, bool shown)
{
    if (element != nullptr)
        element->Style().SetDisplay(shown ? Platform::Ui::Display::Flex : Platform::Ui::Display::None);
}

} // namespace

std::string HorseRacingScreen::Amount(const Money& amount) const
{
    return _context.Amounts().Amount(amount.Value());
}

// --- the card

void HorseRacingScreen::BuildCard()
{
    // The maps hold raw pointers to elements owned by the card's tree. They are emptied before the
    // tree is cleared so that no entry outlives its element.
    _runnerButtons.clear();
    _runnerChances.clear();
    _runnerMarks.clear();
    if (_card != nullptr) {
        _card->Clear();
        for (const HrRunner& runner : HrBoard::All()) {
            const int32_t number = runner.Number();
            const std::string n = std::to_string(number);
            auto button = std::make_shared<Button>();
            button->AddClass("hr__runner-row");
            // Named for the host's flows to find the row.
            button->SetName("runner-" + n);
            auto silk = NewLabel(n, "hr__silk");
            silk->AddClass("hr__silk--" + n);
            auto text = std::make_shared<Element>();
            text->AddClass("hr__runner-text");
            // The text block ignores picking so that it does not take the pointer from the button
            // around it.
            text->SetPickingMode(Platform::Ui::PickingMode::Ignore);
            auto chance = NewLabel("", "hr__runner-chance");
            text->Add(NewLabel(runner.Name(), "hr__runner-name-row"));
            text->Add(chance);
            auto mark = NewLabel("", "hr__runner-mark");
            button->Add(silk);
            button->Add(text);
            button->Add(mark);
            // The number is captured by value because the loop variable is gone by the time the
            // button is clicked.
            _uiHooks.push_back(button->Clicked.Subscribe([this, number] { OnRunnerPressed(number); }));
            _runnerButtons.insert_or_assign(number, button.get());
            _runnerChances.insert_or_assign(number, chance.get());
            _runnerMarks.insert_or_assign(number, mark.get());
            _card->Add(button);
        }
    }
    // Draws at once with the fallback wording, so the card is readable before any price arrives;
    // the price callback below draws it again.
    RenderCard();
    if (_context.Api)
        Racing::RacePrices::Fetch(_context.Api, kSlug,
                                  _life.Bind([this](const Live::PublishedPrices::PriceMap& prices) {
                                      if (_stopped) return;
                                      // The new prices replace the old set as a whole. A key
                                      // absent from this reply falls back to its wording instead
                                      // of keeping an outdated price.
                                      _prices.clear();
                                      for (const auto& [key, value] : prices)
                                          _prices.insert_or_assign(key, value);
                                      RenderCard();
                                  }));
}

void HorseRacingScreen::BindTabs()
{
    _marketTabs.clear();
    for (std::size_t i = 0; i < kTabs.size(); ++i) {
        auto* tab = _root->Q<Button>(kTabs[i].Name);
        if (tab == nullptr) continue;
        // Grows the list to the tab's own index, not just by one, so indexes stay in step with
        // kTabs. If the second tab is missing from the layout, slot 1 stays null and the forecast
        // tab still lands in slot 2.
        if (_marketTabs.size() <= i) _marketTabs.resize(i + 1, nullptr);
        _marketTabs[i] = tab;
        _uiHooks.push_back(tab->Clicked.Subscribe([this, i] { SetTab(static_cast<int32_t>(i)); }));
    }
    if (_builderClear != nullptr)
        _uiHooks.push_back(_builderClear->Clicked.Subscribe([this] {
            _pickFirst = 0;
            _pickSecond = 0;
            RenderCard();
        }));
    if (_builderSwap != nullptr)
        _uiHooks.push_back(_builderSwap->Clicked.Subscribe([this] { SwapForecast(); }));
}

// Switches market by table index; an index outside the table changes nothing. Picks are dropped
// because a pair chosen for a forecast has no meaning in a single-runner market, and the flags
// must be set before RenderCard reads them.
void HorseRacingScreen::SetTab(int32_t index)
{
    if (index < 0 || index >= static_cast<int32_t>(kTabs.size())) return;
    const TabRow& row = kTabs[static_cast<std::size_t>(index)];
    _pickFirst = 0;
    _pickSecond = 0;
    _tab = index;
    _eachWay = row.EachWay;
    _market = row.Market;
    for (std::size_t i = 0; i < _marketTabs.size(); ++i) {
        if (_marketTabs[i] == nullptr) continue;
        if (static_cast<int32_t>(i) == index)
            _marketTabs[i]->AddClass("is-selected");
        else
            _marketTabs[i]->RemoveClass("is-selected");
    }
    if (_toteMarket != nullptr) _toteMarket->SetText(std::string(row.Word));
    RenderCard();
}

// Returns no value when the key has no published price, which lets RenderCard choose a fallback
// text for each market.
std::optional<std::string> HorseRacingScreen::PriceOf(const std::string& key) const
{
    const auto it = _prices.find(key);
    if (it == _prices.end()) return std::nullopt;
    return Racing::RacePrices::Label(it->second);
}

// Rewrites each runner row from the current market, picks, prices and phase. It keeps no state of
// its own, so it can be called again after any change, and it ends by redrawing the builder row.
void HorseRacingScreen::RenderCard()
{
    const std::string sep(Racing::RaceCard::kSeparator);
    const bool forecast = _market == HrMarket::Forecast;
    for (const auto& [number, button] : _runnerButtons) {
        const HrRunner* runner = HrBoard::Find(number);
        if (runner == nullptr) continue;
        const std::optional<std::string> win = PriceOf(Racing::RacePrices::WinKey(number));
        const std::optional<std::string> place = PriceOf(Racing::RacePrices::PlaceKey(number));
        std::string chance;
        // Each-way is tested first because its market is also Win. With a win price but no place
        // price, the line reads the win price, the separator, then \"place \" and the runner's
        // place chance.
        if (_eachWay)
            chance = win.value_or("Win " + runner->WinChanceLabel()) + sep +
                     place.value_or("place " + runner->PlaceChanceLabel());
        else if (_market == HrMarket::Place)
            chance = place.value_or("Finishes first or second") + sep + runner->PlaceChanceLabel();
        else if (forecast)
            chance = win.value_or("Form") + sep + runner->WinChanceLabel() + " to win";
        else
            chance = win.value_or("Finishes first") + sep + runner->WinChanceLabel();
        // Indexing the map adds a null entry when the number has none, so the null test covers a
        // missing label too.
        if (Label* label = _runnerChances[number]) label->SetText(chance);
        std::string mark;
        if (forecast && number == _pickFirst) mark = "1st";
        if (forecast && number == _pickSecond) mark = "2nd";
        if (Label* label = _runnerMarks[number]) label->SetText(mark);
        if (number == _pickFirst || number == _pickSecond)
            button->AddClass("is-selected");
        else
            button->RemoveClass("is-selected");
        // Rows take taps only while the round is open, so a phase change needs another RenderCard
        // to take effect here.
        button->SetEnabled(_phase == RoundPhase::Open);
    }
    RenderBuilder();
}

void HorseRacingScreen::RenderBuilder()
{
    if (_builderRow == nullptr || _builderLine == nullptr) return;
    const bool forecast = _market == HrMarket::Forecast;
    if (_eachWay || forecast)
        _builderRow->RemoveClass("is-hidden");
    else
        _builderRow->AddClass("is-hidden");
    if (_builderSwap != nullptr) {
        // Swapping needs both picks. With picks 3 and 0 a swap would leave the first place empty
        // and the second filled, and the line below would return to its starting prompt.
        _builderSwap->SetEnabled(forecast && _pickFirst > 0 && _pickSecond > 0);
        Show(_builderSwap, forecast);
    }
    Show(_builderClear, forecast);
    // The armed look is removed on every pass and put back only when both forecast places are
    // filled.
    _builderLine->RemoveClass("is-armed");
    if (forecast) {
        if (_pickFirst <= 0) {
            _builderLine->SetText(std::string(HrTexts::kBuilderStart));
        } else if (_pickSecond <= 0) {
            _builderLine->SetText(HrTexts::BuilderFirst(NameOrUnknown(_pickFirst)));
        } else {
            _builderLine->AddClass("is-armed");
            _builderLine->SetText(
                HrTexts::BuilderBoth(NameOrUnknown(_pickFirst), NameOrUnknown(_pickSecond)));
        }
    } else if (_eachWay) {
        // Shows the stake per bet and the total it costs: a stake of 5 gives 5 and 10, matching
        // the two bets PlaceStake sends.
        const Money stake = Stake();
        _builderLine->SetText(HrTexts::BuilderEachWay(Amount(stake), Amount(stake + stake)));
    } else {
        _builderLine->SetText("");
    }
}

// --- taps

void HorseRacingScreen::OnRunnerPressed(int32_t runner)
{
    // TapPick works out the new pair from the old one and the tapped runner; the last argument
    // tells it whether two places are to be filled.
    const Racing::RacePicks picks =
        Racing::TapPick({_pickFirst, _pickSecond}, runner, _market == HrMarket::Forecast);
    _pickFirst = picks.First;
    _pickSecond = picks.Second;
    Client::Feel::GameFeedback& feel = _context.Feel();
    feel.LightPulse();
    feel.Play(GameSound::Button, ControlVolume);
    RenderCard();
    // There is no separate confirm step: the tap that completes the selection places the bet. The
    // card is redrawn first, so the pick shows even if the bet is then refused.
    if (SelectionComplete()) PlaceStake();
}

// Exchanges first and second without placing a bet.
void HorseRacingScreen::SwapForecast()
{
    if (_market != HrMarket::Forecast) return;
    std::swap(_pickFirst, _pickSecond);
    RenderCard();
}

bool HorseRacingScreen::SelectionComplete() const
{
    return Racing::PicksComplete({_pickFirst, _pickSecond}, _market == HrMarket::Forecast);
}

// The server's minimum wins once it is positive; until then the board's own minimum applies.
Money HorseRacingScreen::MinStakeNow() const
{
    return _serverMin.IsPositive() ? _serverMin : HrBoard::MinStake();
}

// Runs the checks and sends one bet, or two for each-way. The picks are left alone here, so a
// refused attempt keeps the selection on screen.
void HorseRacingScreen::PlaceStake()
{
    if (!_context.MayPlay()) return;
    const Money stake = Stake();
    // An each-way bet is a win and a place bet at the stake each.
    const Money covers = _eachWay ? stake + stake : stake;
    const RoundCards::BetCheckVerdict verdict =
        RoundCards::CheckBet({_phase, SelectionComplete(), _feed != nullptr, stake, MinStakeNow(), _serverMax,
                              covers, _flow ? _flow->Balance() : std::nullopt},
                             {HrTexts::kClosed, HrTexts::kNotConnected,
                              _eachWay ? HrTexts::kEachWayNotEnough : HrTexts::kNotEnough, &HrTexts::Smallest,
                              &HrTexts::AtMost, [this](const Money& amount) { return Amount(amount); }});
    if (!verdict.Error.empty()) ShowError(verdict.Error);
    // Running out of credits is reported before the early return below, so that return cannot
    // swallow it.
    if (verdict.OutOfCredits && _context.Demo) _context.Demo->NoteOutOfCredits();
    if (!verdict.Go) return;
    ClearError();
    Client::Feel::GameFeedback& feel = _context.Feel();
    feel.LightPulse();
    feel.Play(GameSound::BetTick, 1.0f);
    // Both halves read _pickFirst. OnAck clears the picks only in the forecast market, so an
    // answer to the first half cannot empty the pick before the second is sent.
    if (_eachWay) {
        Send(HrSelection::Win(_pickFirst), stake);
        Send(HrSelection::Place(_pickFirst), stake);
    } else if (_market == HrMarket::Forecast) {
        Send(HrSelection::Forecast(_pickFirst, _pickSecond), stake);
    } else if (_market == HrMarket::Place) {
        Send(HrSelection::Place(_pickFirst), stake);
    } else {
        Send(HrSelection::Win(_pickFirst), stake);
    }
}

// Needs both _slip and _feed, which it does not test. The row is added before the bet goes out so
// that the answer has a row to accept or refuse, and the round is noted now because _roundId may
// have moved on by then.
void HorseRacingScreen::Send(const HrSelection& selection, const Money& stake)
{
    const Racing::RaceSlip::RowKey row = _slip->Add(selection.Label(), selection.ChanceLine(), stake.Value());
    const int64_t roundAtSend = _roundId;
    _feed->PlaceBet(selection, stake, roundAtSend,
                    _life.Bind([this, row, stake, roundAtSend](const HrBetAck& ack) {
                        OnAck(row, stake, roundAtSend, ack);
                    }));
}

void HorseRacingScreen::OnAck(Racing::RaceSlip::RowKey row, const Money& stake, int64_t roundAtSend,
                              const HrBetAck& ack)
{
    if (_stopped || !_flow) return;
    // An answer for a race gone by (the one it names, else the one it was sent in): its row, total
    // and slip went with that race; only its money shows.
    if (_flow->AnswersAnotherRound(ack.Ok, ack.RoundId, ack.Balance, roundAtSend, _creditsBound)) return;
    if (!ack.Ok) {
        _slip->Refuse(row);
        ShowError(Describe(ack.Error.value_or(""), ack.Message.value_or("")));
        return;
    }
    _slip->Accept(row, ack.BetId);
    // The total grows only on acceptance, so refused or unanswered bets never count. For each-way
    // each half adds its own stake: two accepted answers at 5 add 10.
    _roundTotal += stake;
    // An accepted forecast starts the next one from empty; in the single-runner markets the pick
    // stays selected.
    if (_market == HrMarket::Forecast) {
        _pickFirst = 0;
        _pickSecond = 0;
    }
    // A reply without a balance leaves the figure as it was.
    if (!_creditsBound && ack.Balance) SetBalance(*ack.Balance);
    RenderBetline();
    RenderCard();
}

// --- the bet line and the error line

void HorseRacingScreen::RenderBetline()
{
    if (_betlineTotal == nullptr) return;
    _betlineTotal->SetText(_roundTotal.IsZero() ? std::string(HrTexts::kNoBets)
                                                : HrTexts::BetLine(Amount(_roundTotal)));
}

void HorseRacingScreen::ShowError(const std::string& text)
{
    // Without a flow there is nowhere to show the message, so the error sound is skipped as well.
    if (!_flow) return;
    // One clearing for the line, restarted by each message: an older one never empties a newer.
    _flow->ShowError(text);
    _context.Feel().Play(GameSound::Error, ControlVolume);
}

void HorseRacingScreen::ClearError()
{
    if (_flow) _flow->ClearError();
}

} // namespace Casino::Games::HorseRacing
