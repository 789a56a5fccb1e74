/*
 * Turns taps on the race card into bets and keeps the card, the slip and the bet line in step with
 * the server's answers. A tap changes the picks, and once they are complete for the chosen market
 * the stake goes out through the feed, with a slip row added just before. The answer then accepts
 * or refuses that row, and only an accepted bet adds to the round total and the trap's stake.
 * Market, picks, prices and stakes are shared fields that RenderCard draws from, so code that
 * changes them has to call it afterwards.
 */
#include "Feel/Feedback/GameFeedback.h"
#include "GameKit/Racing/Prices/RacePrices.h"
#include "GameKit/Racing/Track/RaceElements.h"
#include "GameKit/Racing/Track/RacePicks.h"
#include "GameKit/RoundCards/BetChecks.h"
#include "Games/DogRacing/DogRacingScreen.h"
#include "Games/DogRacing/DrBoard.h"
#include "Games/DogRacing/DrTexts.h"
#include "Platform/Ui/Controls/Button.h"
#include "Platform/Ui/Controls/Label.h"
#include "Platform/Ui/Tree/Element.h"

#include <utility>

namespace Casino::Games::DogRacing {

using Client::Feel::GameSound;
using Models::Money;
using Models::RoundPhase;
using Platform::Ui::Button;
using Platform::Ui::Element;
using Platform::Ui::Label;
using Racing::NewLabel;

namespace {

// A null element is skipped, so callers can pass parts that the layout may lack without checking
// first.
void SetClassOn(Element* element, std::string_view cls, bool on)
{
    if (element == nullptr) return;
    if (on)
        element->AddClass(cls);
    else
        element->RemoveClass(cls);
}

// A wire amount (balance or stake): none for an absent or empty one.
std::optional<Money> WireBalance(const std::optional<std::string>& text)
{
    if (!text || text->empty()) return std::nullopt;
    Money value;
    // Text that does not parse counts as no amount and not as zero, so a caller can tell an
    // unusable figure from a real 0.
    if (!Money::TryParse(std::string_view(*text), value)) return std::nullopt;
    return value;
}

} // namespace

void DogRacingScreen::Runner::SetClass(std::string_view cls, bool on) const
{
    SetClassOn(Button, cls, on);
}

// A trap with no accepted stake reads as a default Money, and the lookup adds no entry to the map.
Money DogRacingScreen::StakedOn(int32_t trap) const
{
    const auto it = _stakedByTrap.find(trap);
    return it == _stakedByTrap.end() ? Money() : it->second;
}

// --- the card

void DogRacingScreen::BuildCard()
{
    // The runner entries hold plain pointers into the card's buttons, so they are dropped before
    // the card lets go of those elements.
    _runners.clear();
    if (_card != nullptr) {
        _card->Clear();
        std::shared_ptr<Element> row;
        int inRow = 0;
        for (const DrRunner& runner : DrBoard::All()) {
            // A row holds three runners. The first runner finds no row and opens one; after the
            // third inRow is 3, so the fourth opens the next row and the count starts again.
            if (!row || inRow == 3) {
                row = std::make_shared<Element>();
                row->AddClass("dr__card-row");
                _card->Add(row);
                inRow = 0;
            }
            const int32_t trap = runner.Trap();
            const std::string n = std::to_string(trap);
            auto button = std::make_shared<Button>();
            button->AddClass("dr__runner");
            if (++inRow == 3) button->AddClass("is-last");
            // Named for the host's flows to find the button.
            button->SetName("runner-" + n);
            auto trapLabel = NewLabel(n, "dr__trap");
            trapLabel->AddClass("dr__trap--" + n);
            trapLabel->AddClass("t-num");
            auto text = std::make_shared<Element>();
            text->AddClass("dr__runner-text");
            // The text box is not a pointer target itself, so presses over it are left to the
            // button.
            text->SetPickingMode(Platform::Ui::PickingMode::Ignore);
            text->Add(NewLabel(runner.Name(), "dr__runner-name"));
            auto chance = NewLabel("", "dr__runner-chance");
            text->Add(chance);
            auto stake = NewLabel("", "dr__runner-stake");
            stake->AddClass("t-num");
            auto mark = NewLabel("", "dr__runner-mark");
            button->Add(trapLabel);
            button->Add(text);
            button->Add(stake);
            button->Add(mark);
            // The trap number is captured by value, because the loop's locals are gone by the time
            // a tap comes.
            _uiHooks.push_back(button->Clicked.Subscribe([this, trap] { OnRunnerPressed(trap); }));
            // The entry keeps plain pointers only; the tree that the button joins on the next line
            // is what keeps these elements alive.
            _runners.insert_or_assign(trap, Runner{button.get(), chance.get(), stake.get(), mark.get()});
            row->Add(button);
        }
    }
    // Drawn once before any price is asked for, so the runners' own chance labels show until the
    // fetch answers.
    RenderCard();
    if (_context.Api)
        Racing::RacePrices::Fetch(_context.Api, kSlug,
                                  _life.Bind([this](const Live::PublishedPrices::PriceMap& prices) {
                                      if (_stopped) return;
                                      // The answer replaces the whole map, so a key it does not
                                      // carry falls back to the runner's own label.
                                      _prices.clear();
                                      for (const auto& [key, value] : prices)
                                          _prices.insert_or_assign(key, value);
                                      RenderCard();
                                  }));
}

// Tabs join the list in the order of the calls, and SetMarket highlights by index, so they have to
// be bound in the order of the DrMarket values.
void DogRacingScreen::BindMarketTab(std::string_view name, DrMarket market)
{
    auto* tab = _root->Q<Button>(name);
    if (tab == nullptr) return;
    _marketTabs.push_back(tab);
    _uiHooks.push_back(tab->Clicked.Subscribe([this, market] { SetMarket(market); }));
}

void DogRacingScreen::SetMarket(DrMarket market)
{
    _market = market;
    // Both picks are dropped with the market. Otherwise the first dog of a half-made forecast
    // would be read as the selection of a Win or Place bet.
    _pickFirst = 0;
    _pickSecond = 0;
    // By list position: a missing tab shifts the highlight onto the next one, as it always has.
    const auto index = static_cast<std::size_t>(market);
    for (std::size_t i = 0; i < _marketTabs.size(); ++i)
        SetClassOn(_marketTabs[i], "is-selected", i == index);
    SetClassOn(_forecastRow, "is-forecast", market == DrMarket::Forecast);
    RenderCard();
}

std::optional<std::string> DogRacingScreen::PriceOf(const std::string& key) const
{
    const auto it = _prices.find(key);
    if (it == _prices.end()) return std::nullopt;
    return Racing::RacePrices::Label(it->second);
}

// Reads the fields and changes none of them, so it can be called as often as needed. Runners
// without an entry in _runners are passed over.
void DogRacingScreen::RenderCard()
{
    const bool forecast = _market == DrMarket::Forecast;
    for (const DrRunner& runner : DrBoard::All()) {
        const int32_t trap = runner.Trap();
        const auto it = _runners.find(trap);
        if (it == _runners.end()) continue;
        const Runner& row = it->second;
        // Forecast has no key of its own here: it shows the win price, just as the Win market
        // does.
        const std::string key = _market == DrMarket::Place ? Racing::RacePrices::PlaceKey(trap)
                                                           : Racing::RacePrices::WinKey(trap);
        const std::optional<std::string> price = PriceOf(key);
        if (row.Chance != nullptr)
            row.Chance->SetText(price.value_or(_market == DrMarket::Place ? runner.PlaceChanceLabel()
                                                                          : runner.WinChanceLabel()));
        std::string mark;
        // The marks belong to Forecast alone, while the highlight below follows the picks in each
        // market. A pick of 0 means none, which works as long as no trap has the number 0.
        if (forecast && trap == _pickFirst) mark = "1st";
        if (forecast && trap == _pickSecond) mark = "2nd";
        if (row.Mark != nullptr) row.Mark->SetText(mark);
        const Money staked = StakedOn(trap);
        if (row.Stake != nullptr) row.Stake->SetText(staked.IsPositive() ? Amount(staked) : std::string());
        row.SetClass("is-staked", staked.IsPositive());
        row.SetClass("is-selected", trap == _pickFirst || trap == _pickSecond);
    }
    if (_forecastLine == nullptr) return;
    // The later assignments override this default. In Forecast the line asks for the first dog,
    // and once _pickFirst is set it asks for the second.
    std::string_view line = DrTexts::kLineWin;
    if (_market == DrMarket::Place) line = DrTexts::kLinePlace;
    if (forecast) line = _pickFirst > 0 ? DrTexts::kLineForecastSecond : DrTexts::kLineForecast;
    _forecastLine->SetText(std::string(line));
}

// --- taps and placing

void DogRacingScreen::OnRunnerPressed(int32_t trap)
{
    if (_stopped) return;
    // TapPick works out both slots from the old pair, so the two results are written back
    // together.
    const Racing::RacePicks picks =
        Racing::TapPick({_pickFirst, _pickSecond}, trap, _market == DrMarket::Forecast);
    _pickFirst = picks.First;
    _pickSecond = picks.Second;
    Client::Feel::GameFeedback& feel = _context.Feel();
    feel.LightPulse();
    feel.Play(GameSound::Button, ControlVolume);
    RenderCard();
    // There is no separate confirm step: the tap that completes the picks also sends the bet. The
    // card is drawn first, so the picks show even when the bet is then turned down.
    if (SelectionIsComplete()) PlaceStake();
}

// Only Forecast reads the second pick. Call it once SelectionIsComplete holds, since a missing
// pick is still 0 here.
DrSelection DogRacingScreen::CurrentSelection() const
{
    if (_market == DrMarket::Forecast) return DrSelection::Forecast(_pickFirst, _pickSecond);
    if (_market == DrMarket::Place) return DrSelection::Place(_pickFirst);
    return DrSelection::Win(_pickFirst);
}

bool DogRacingScreen::SelectionIsComplete() const
{
    return Racing::PicksComplete({_pickFirst, _pickSecond}, _market == DrMarket::Forecast);
}

// The board's own minimum serves until the server has named a positive one.
Money DogRacingScreen::MinStakeNow() const
{
    return _serverMin.IsPositive() ? _serverMin : Money(DrBoard::MinStake);
}

void DogRacingScreen::AdoptLimits(const std::optional<std::string>& min,
                                  const std::optional<std::string>& max)
{
    const Money low = Money::FromServer(min ? std::optional<std::string_view>(*min) : std::nullopt);
    const Money high = Money::FromServer(max ? std::optional<std::string_view>(*max) : std::nullopt);
    // A limit that does not come out positive leaves the earlier figure in force, so one message
    // can move the minimum without touching the maximum.
    if (low.IsPositive()) _serverMin = low;
    if (high.IsPositive()) _serverMax = high;
}

void DogRacingScreen::PlaceStake()
{
    if (!_flow || !_context.MayPlay()) return;
    // A bet sent on a dropped link could not be told apart from a lost one.
    if (!_linkUp) {
        ShowError(DrTexts::Describe("network_unreachable"));
        return;
    }
    const Money stake = Stake();
    const RoundCards::BetCheckVerdict verdict = RoundCards::CheckBet(
        {_phase, SelectionIsComplete(), _feed != nullptr, stake, MinStakeNow(), _serverMax, stake,
         _flow->Balance()},
        {DrTexts::kClosed, DrTexts::kNotConnected, DrTexts::kNotEnough, &DrTexts::Smallest, &DrTexts::AtMost,
         [this](const Money& amount) { return Amount(amount); }});
    // The verdict's three parts are handled separately: an error is shown, running out of credits
    // is passed to the demo if there is one, and nothing is sent without Go.
    if (!verdict.Error.empty()) ShowError(verdict.Error);
    if (verdict.OutOfCredits && _context.Demo) _context.Demo->NoteOutOfCredits();
    if (!verdict.Go) return;
    ClearError();
    Client::Feel::GameFeedback& feel = _context.Feel();
    feel.LightPulse();
    feel.Play(GameSound::BetTick, 1.0f);
    const DrSelection selection = CurrentSelection();
    // The row goes into the slip before the bet is sent, so the answer has a row to accept or
    // refuse; its key travels with the callback.
    const Racing::RaceSlip::RowKey row = _slip->Add(selection.Label(), selection.ChanceLine(), stake.Value());
    RenderSlipToggle();
    // Trap and round are copied now, because the picks and _roundId may both have changed by the
    // time the answer arrives.
    const int32_t firstTrap = selection.First;
    const int64_t roundAtSend = _roundId;
    _feed->PlaceSelection(selection, stake.ToWire(),
                          _life.Bind([this, row, firstTrap, roundAtSend, stake](const Rounds::BetAck& ack) {
                              OnAck(row, firstTrap, roundAtSend, stake, ack);
                          }));
}

// The order of the checks matters: an answer for another round is turned away first, then a
// refusal is handled, and only after both do the total and the trap stake change.
void DogRacingScreen::OnAck(Racing::RaceSlip::RowKey row, int32_t firstTrap, int64_t roundAtSend,
                            const Money& sent, const Rounds::BetAck& ack)
{
    if (_stopped || !_flow) return;
    // An empty error text counts as success, like an absent one. A refusal past this point
    // therefore has a text to describe.
    const bool ok = !ack.Error || ack.Error->empty();
    const std::optional<Money> balance = WireBalance(ack.Balance);
    // An answer for a race gone by: its row, total and trap stake went with that race; only its
    // money shows.
    if (_flow->AnswersAnotherRound(ok, 0, balance, roundAtSend, _creditsBound)) return;
    if (!ok) {
        _slip->Refuse(row);
        RenderSlipToggle();
        ShowError(DrTexts::Describe(*ack.Error));
        return;
    }
    _slip->Accept(row, ack.BetId);
    // The stake the server took; an answer that names none took the one sent.
    const Money stake = WireBalance(ack.Stake).value_or(sent);
    _roundTotal += stake;
    // A trap's first accepted bet starts from a default Money, so stakes of 2 and then 3 on trap 4
    // leave 5 there. A forecast is booked on its first dog only.
    _stakedByTrap[firstTrap] += stake;
    // An accepted forecast clears its pair so that the next tap starts a new one. In Win and Place
    // the pick stays highlighted, and after a refusal a forecast's picks stay too.
    if (_market == DrMarket::Forecast) {
        _pickFirst = 0;
        _pickSecond = 0;
    }
    // A reply without a balance leaves the figure as it was.
    if (!_creditsBound && balance) SetBalance(*balance);
    RenderBetline();
    RenderSlipToggle();
    RenderCard();
}

// --- the slip, the bet line and the error line

void DogRacingScreen::ToggleSlip()
{
    _slipOpen = !_slipOpen;
    SetClassOn(_slipPanel, "is-open", _slipOpen);
    RenderSlipToggle();
}

void DogRacingScreen::RenderSlipToggle()
{
    if (_slipToggleLabel == nullptr) return;
    // While there is no slip the toggle shows a count of 0.
    _slipToggleLabel->SetText(DrTexts::SlipToggle(_slipOpen, _slip ? _slip->Shown() : 0));
}

void DogRacingScreen::ClearSlip()
{
    _slip->Clear();
    RenderSlipToggle();
}

void DogRacingScreen::RenderBetline()
{
    if (_betlineTotal == nullptr) return;
    // The total holds accepted stakes only, so a bet that is still pending or was refused does not
    // show in this line.
    _betlineTotal->SetText(_roundTotal.IsZero() ? std::string(DrTexts::kNoBets)
                                                : DrTexts::BetLine(Amount(_roundTotal)));
}

void DogRacingScreen::ShowError(const std::string& text)
{
    // Without an error line in the layout the whole message is dropped, its sound included.
    if (!_flow || _betlineError == nullptr) return;
    // One clearing for the line, restarted by each message: an older one never empties a newer.
    _flow->ShowError(text);
    _context.Feel().Play(GameSound::Error, ControlVolume);
}

void DogRacingScreen::ClearError()
{
    if (_flow) _flow->ClearError();
}

} // namespace Casino::Games::DogRacing
