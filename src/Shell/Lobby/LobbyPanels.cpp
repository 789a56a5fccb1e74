// The lobby's live panels: the big-win row, the crash card with its history, the race panel.
#include "Shell/Lobby/LobbyController.h"

#include "Shell/Lobby/ILobbyData.h"
#include "Shell/Lobby/LobbyTexts.h"
#include "Shell/ShellController.h"
#include "ShellKit/ShellTab.h"

#include "Feel/Depth/ScreenDepth.h"
#include "Feel/Depth/Skeleton.h"
#include "Feel/Depth/SkeletonGroup.h"
#include "Feel/Motion/MultiplierHeat.h"
#include "Platform/Core/Culture.h"
#include "Platform/Core/Decimal.h"
#include "Platform/Ui/Controls/Label.h"

#include <array>

namespace Casino::Shell {

using Client::Feel::HeatTier;
using Platform::Ui::Element;
using Platform::Ui::Label;

namespace {

constexpr std::string_view kEntering = "is-entering";
constexpr std::string_view kHidden = "is-hidden";

// Puts the entry class on at once and takes it off EntryMarkMs later through the element's own
// scheduler. ShowWin uses it on the one lasting row at each change of win, PrependHistory on each
// newly inserted item.
void MarkEntering(Element* element)
{
    if (element == nullptr) return;
    element->AddClass(kEntering);
    element->Schedule()
        .Execute([element] { element->RemoveClass(kEntering); })
        .StartingIn(LobbyController::EntryMarkMs);
}

// Lets the methods below fill labels without testing each pointer: a label that is null is passed
// over.
void SetText(Label* label, std::string text)
{
    if (label != nullptr) label->SetText(std::move(text));
}

} // namespace

// ---- big-win row

void LobbyController::BuildWins(int64_t sinceId)
{
    // Without the row there is nothing to show and no element to schedule the loop on, so the
    // whole build is skipped.
    if (_bigwinRow == nullptr) return;
    const std::vector<WinEntry>& wins = _data->RecentWins();
    // The empty note and the row take opposite states from the same test, so one is hidden exactly
    // when the other is not.
    if (_bigwinEmpty != nullptr) _bigwinEmpty->EnableClass(kHidden, !wins.empty());
    _bigwinRow->EnableClass(kHidden, wins.empty());
    if (wins.empty()) {
        // An empty feed rewinds the index and stops the timer, so the next wins start from the
        // first entry.
        _bigwinIndex = 0;
        if (_bigwinLoop) _bigwinLoop->Pause();
        _bigwinLoop.reset();
        return;
    }
    // Newer entries have larger ids, so a front id above sinceId means a new win has come and the
    // row jumps to it. With sinceId 7 and a front id of 9 entry 0 is shown; with a front id of 7
    // the row stays at its current index, which ShowWin wraps if the list has become shorter.
    ShowWin(wins.front().Id > sinceId ? 0 : _bigwinIndex);
    if (_visible) StartBigWinLoop();
}

// Any running loop is paused and dropped first, so a repeated call restarts the period instead of
// adding a second timer. A single win needs no rotation, so no timer is made for it.
void LobbyController::StartBigWinLoop()
{
    if (_bigwinLoop) _bigwinLoop->Pause();
    _bigwinLoop.reset();
    if (_bigwinRow == nullptr || !_data || _data->RecentWins().size() <= 1) return;
    _bigwinLoop = _bigwinRow->Schedule().Execute([this] { ShowWin(_bigwinIndex + 1); }).Every(BigWinPeriodMs);
    // The row already shows a win when the loop starts, so the first step waits a full period too.
    _bigwinLoop->StartingIn(BigWinPeriodMs);
}

// Takes any index and wraps it into the current list, which may have changed length since the last
// step. With 3 wins, index 3 gives 0 and index -1 gives (-1 + 3) % 3 = 2. The loop relies on this
// when it passes _bigwinIndex + 1 past the end.
void LobbyController::ShowWin(int index)
{
    if (_bigwinRow == nullptr || !_data) return;
    const std::vector<WinEntry>& wins = _data->RecentWins();
    if (wins.empty()) return;
    const int count = static_cast<int>(wins.size());
    _bigwinIndex = ((index % count) + count) % count;
    const WinEntry& win = wins[static_cast<std::size_t>(_bigwinIndex)];
    // Other players' names are shown exactly as sent: labels never interpret markup.
    SetText(_bigwinWho, LobbyTexts::WinnerText(win.DisplayName));
    SetText(_bigwinGame, LobbyTexts::WinGameText(win));
    SetText(_bigwinAmount, LobbyTexts::PayoutText(win.Amount, win.Currency));
    MarkEntering(_bigwinRow);
}

// ---- crash card

void LobbyController::OnCrashTicked()
{
    if (!_visible || !_data) return;
    const CrashPhase phase = _data->Crash().Phase;
    if (phase != _lastPhase) {
        // Entering one of these phases wipes the curve of the round before. Crashed is not among
        // them, so the finished curve stays on the plot while the result is shown.
        const bool fresh = phase == CrashPhase::Connecting || phase == CrashPhase::Waiting ||
                           phase == CrashPhase::Betting || phase == CrashPhase::Stale;
        if (fresh && _plot) _plot->Reset();
        _lastPhase = phase;
    }
    const bool inFlight = phase == CrashPhase::Starting || phase == CrashPhase::Flying;
    // Starting and Flying count as one flight: Betting to Starting resets the plot, Starting to
    // Flying does not. The reset must come before RefreshHero, which pushes the first point of the
    // new flight.
    if (inFlight && !_wasInFlight && _plot) _plot->Reset();
    _wasInFlight = inFlight;
    RefreshHero();
}

// Runs without the visibility test of OnCrashTicked, so the history also grows while the lobby is
// hidden. Clearing _wasInFlight makes the next flight count as new even if no tick was handled
// between the two rounds.
void LobbyController::OnCrashSettled()
{
    if (!_data) return;
    _wasInFlight = false;
    RefreshHero();
    if (!_data->Crash().Recent.empty()) PrependHistory(_data->Crash().Recent.front());
}

// Redraws the whole card from the current snapshot. Both crash handlers end up here, and because
// SetHeroFigure pushes a plot point whenever there is a figure, each call can lengthen the curve.
void LobbyController::RefreshHero()
{
    if (!_data) return;
    const CrashSnapshot& crash = _data->Crash();
    const bool busted = crash.Phase == CrashPhase::Crashed;
    SetHeroFigure(crash.Multiplier, busted);
    if (_heroMult != nullptr) {
        _heroMult->EnableClass("is-idle", !crash.Multiplier);
        _heroMult->EnableClass("is-busted", busted);
    }
    if (_heroBadge != nullptr) {
        _heroBadge->EnableClass("tile__badge--live", crash.InFlight());
        // In these phases there is no round to label, so the badge is hidden whatever text
        // HeroBadge returns below.
        _heroBadge->EnableClass(kHidden, crash.Phase == CrashPhase::Connecting ||
                                             crash.Phase == CrashPhase::Invitation ||
                                             crash.Phase == CrashPhase::Stale);
    }
    SetText(_heroBadgeLabel, std::string(LobbyTexts::HeroBadge(crash.Phase)));
    SetText(_heroStatus, LobbyTexts::HeroStatus(crash.Phase, crash.SecondsToLock));
}

// Expects _data to be set, which RefreshHero has checked before calling. A missing value and an
// empty text are treated alike.
void LobbyController::SetHeroFigure(const std::optional<std::string>& value, bool busted)
{
    const bool empty = !value || value->empty();
    const CrashPhase phase = _data->Crash().Phase;
    // Only phases without a working connection get the skeleton; an empty figure in another phase,
    // such as Waiting, shows just the dash.
    const bool placeholder = empty && (phase == CrashPhase::Connecting || phase == CrashPhase::Stale);
    if (_heroMult != nullptr) {
        if (placeholder) {
            _heroMult->AddClass("is-placeholder");
            // Refreshes repeat while connecting, so the skeleton is made once and kept until a
            // figure arrives or the phase changes.
            if (!_figurePlaceholder) {
                constexpr std::array<Client::Feel::SkeletonShape, 1> kShapes{
                    Client::Feel::SkeletonShape::Display};
                _figurePlaceholder = Client::Feel::Skeleton::Of(_heroMult, kShapes);
            }
        } else {
            if (_figurePlaceholder) _figurePlaceholder->Done();
            _figurePlaceholder.reset();
            _heroMult->RemoveClass("is-placeholder");
        }
    }
    // A crash point comes as the server's wire text ("1.2800"): shown with the two decimals the
    // flying figure had a moment before, as the history shows it.
    SetText(_heroValue, empty ? std::string("—") : LobbyTexts::PointText(*value));
    SetText(_heroSuffix, empty ? std::string() : std::string("×"));

    const HeatTier tier = empty ? HeatTier::Low : LobbyTexts::TierOf(value);
    Client::Feel::MultiplierHeat::ApplyTier(_heroMult, tier);
    if (_heroValue != nullptr)
        Client::Feel::ScreenDepth::Lit(_heroValue,
                                       !empty && (tier == HeatTier::High || tier == HeatTier::Max));
    if (_heroPlot != nullptr) {
        // The tiers exclude each other, so at most one heat class is on; after a crash all three
        // go off and is-busted takes their place.
        _heroPlot->EnableClass("is-heat-mid", !busted && tier == HeatTier::Mid);
        _heroPlot->EnableClass("is-heat-high", !busted && tier == HeatTier::High);
        _heroPlot->EnableClass("is-heat-max", !busted && tier == HeatTier::Max);
        _heroPlot->EnableClass("is-busted", busted);
    }
    if (!empty && _plot) {
        const std::optional<Platform::Decimal> number = Platform::Decimal::TryParse(
            *value, Platform::NumberStyles::Number, &Platform::Culture::Invariant());
        // Text that does not parse is plotted as 1, while the label shows it as it came.
        _plot->Push(number ? static_cast<float>(number->ToDouble()) : 1.0f);
    }
}

// Builds one history entry with figure and suffix in separate labels, coloured by the tier of the
// raw point. "1.2800" reads "1.28" with "×" after it. BuildHistory and PrependHistory share it, so
// old and new entries look the same.
std::shared_ptr<Element> LobbyController::HistoryItem(const std::string& point)
{
    auto item = std::make_shared<Element>();
    for (const std::string_view c : {"mult", "mult--inline", "lobby__history-item"})
        item->AddClass(c);
    auto value = std::make_shared<Label>(LobbyTexts::PointText(point));
    value->AddClass("mult__value");
    auto suffix = std::make_shared<Label>("×");
    suffix->AddClass("mult__suffix");
    item->Add(value);
    item->Add(suffix);
    Client::Feel::MultiplierHeat::ApplyTier(item.get(), LobbyTexts::TierOf(point));
    return item;
}

void LobbyController::BuildHistory()
{
    if (_heroHistory == nullptr) return;
    _heroHistory->Clear();
    // Keeps the order of the snapshot, whose front is the latest settled round, as OnCrashSettled
    // also assumes when it prepends that entry.
    for (const std::string& point : _data->Crash().Recent)
        _heroHistory->Add(HistoryItem(point));
    _heroHistory->EnableClass("is-empty", _heroHistory->ChildCount() == 0);
}

void LobbyController::PrependHistory(const std::string& point)
{
    if (_heroHistory == nullptr) return;
    auto item = HistoryItem(point);
    _heroHistory->Insert(0, item);
    MarkEntering(item.get());
    // Trims from the end, so the oldest entries go first and the one just inserted stays.
    while (_heroHistory->ChildCount() > MaxHistoryItems)
        _heroHistory->RemoveAt(_heroHistory->ChildCount() - 1);
    _heroHistory->EnableClass("is-empty", _heroHistory->ChildCount() == 0);
}

// ---- race panel

void LobbyController::RefreshPromoPanel()
{
    if (_promoPanel == nullptr) return;
    // Figures from the last refresh are dropped and their box hidden; AddFigure shows the box
    // again once it has something to put in.
    if (_promoFigures != nullptr) {
        _promoFigures->Clear();
        _promoFigures->AddClass(kHidden);
    }
    _promoPanel->RemoveClass(kHidden);
    const std::optional<LobbyRace> race = _data ? _data->FeaturedRace() : std::nullopt;
    // No data, no race and a race without a name all hide the panel, and the action is cleared so
    // that it cannot outlast the race it belonged to.
    if (!race || race->Name.empty()) {
        _promoPanel->AddClass(kHidden);
        _panelAction = nullptr;
        return;
    }
    // Every state other than "running" is presented as a race still to start, with its start time.
    const bool running = race->State == "running";
    SetText(_promoKicker, std::string(LobbyTexts::RaceKicker(running)));
    SetText(_promoTitle, race->Name);
    SetText(_promoLine, LobbyTexts::RaceLine(race->Metric, race->PlacesPaid));
    SetText(_promoCtaLabel, "See the board");
    _panelAction = [] {
        // The shell is looked up when the action runs, not when the panel is built, and without a
        // shell nothing happens.
        if (ShellController* shell = ShellController::Current()) shell->SelectTab(ShellTab::Promos, true);
    };
    if (race->TopPrize && !race->TopPrize->empty())
        AddFigure("TOP PRIZE", LobbyTexts::TopPrizeText(*race->TopPrize), false);
    // ShortTime gives a dash for a missing or unreadable time, never an empty text, so this
    // closing figure is not skipped by AddFigure for want of a value.
    if (running)
        AddFigure("ENDS", LobbyTexts::ShortTime(race->EndsAt), true);
    else
        AddFigure("STARTS", LobbyTexts::ShortTime(race->StartsAt), true);
}

void LobbyController::AddFigure(std::string_view label, const std::string& value, bool last)
{
    if (_promoFigures == nullptr || value.empty()) return;
    _promoFigures->RemoveClass(kHidden);
    auto figure = std::make_shared<Element>();
    figure->AddClass("lobby__panel-figure");
    if (last) figure->AddClass("is-last");
    auto name = std::make_shared<Label>(std::string(label));
    name->AddClass("lobby__panel-figure-label");
    auto number = std::make_shared<Label>(value);
    number->AddClass("lobby__panel-figure-value");
    number->AddClass("t-num");
    figure->Add(name);
    figure->Add(number);
    _promoFigures->Add(figure);
}

} // namespace Casino::Shell
