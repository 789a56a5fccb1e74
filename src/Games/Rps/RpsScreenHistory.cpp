// The screen's memory: the rail of past bets and their review, the house's throw frequency, the
// tally, the last-throw ghost, another player's latest win and the statistics panel.
#include "Feel/Dress/GameIcons.h"
#include "Feel/Feedback/GameFeedback.h"
#include "Feel/Money/AmountTexts.h"
#include "Feel/Money/Money.h"
#include "Games/Rps/RpsDuelElement.h"
#include "Games/Rps/RpsScreen.h"
#include "Games/Rps/RpsTexts.h"
#include "Platform/Ui/Controls/Button.h"
#include "Platform/Ui/Controls/Label.h"

#include <string>

namespace Casino::Games::Rps {

using Client::Feel::Money;
using Platform::Decimal;
using Platform::Ui::Button;
using Platform::Ui::Element;
using Platform::Ui::Label;

namespace {

// Builds a label that ignores picking, so a press on a glyph inside a chip reaches the chip's
// button and not the label.
std::shared_ptr<Label> Passive(std::string text, std::initializer_list<std::string_view> classes)
{
    auto label = std::make_shared<Label>(std::move(text));
    for (const std::string_view cls : classes)
        label->AddClass(cls);
    label->SetPickingMode(Platform::Ui::PickingMode::Ignore);
    return label;
}

// Accepts null, so the result of Find can be passed straight in.
void Display(Element* element, bool shown)
{
    if (element != nullptr)
        element->Style().SetDisplay(shown ? Platform::Ui::Display::Flex : Platform::Ui::Display::None);
}

} // namespace

// Replaces the whole history, expecting the newest entry first. Recount has to come before
// BuildFrequency, which reads the counts, and the ghost needs _history in place.
void RpsScreen::AdoptHistory(std::vector<RpsHistoryEntry> entries)
{
    // Cuts from the back: of 25 entries the first 20, the newest, stay.
    if (entries.size() > RailCapacity) entries.resize(RailCapacity);
    _history = std::move(entries);
    Recount();
    BuildRail();
    BuildFrequency();
    ShowRestGhost();
    Render();
}

// Adds one settled bet. Settle calls this and then renders once itself, so there is no Render
// here, and no ghost since a table is showing.
void RpsScreen::PushHistory(const RpsHistoryEntry& entry)
{
    _history.insert(_history.begin(), entry);
    if (_history.size() > RailCapacity) _history.resize(RailCapacity);
    Recount();
    BuildRail();
    BuildFrequency();
}

// Recomputes both maps from nothing instead of adding to them, because an entry that falls off the
// rail must also leave the counts.
void RpsScreen::Recount()
{
    _houseCounts.clear();
    _paidOnWin.clear();
    for (const RpsHistoryEntry& entry : _history) {
        // Counts each round, not each bet: a single-round bet with rock plus a three-round bet
        // with rock, paper, rock gives rock 3 and paper 1.
        for (const std::string& thrown : entry.HouseThrows)
            if (!thrown.empty()) ++_houseCounts[thrown];
        // The walk is newest first, so the first win found for a market is kept and older ones are
        // skipped. If the newest win paid 3 and an older one 2, the map holds 3. A push is passed
        // over even when Won is set.
        if (!entry.Won || entry.Push || entry.Market.empty() || _paidOnWin.contains(entry.Market)) continue;
        const Decimal multiplier = Money::Parse(entry.Multiplier);
        // A multiplier of zero or less is not stored, which leaves the market open for an older
        // win.
        if (multiplier > Decimal::Zero) _paidOnWin.emplace(entry.Market, multiplier);
    }
}

void RpsScreen::BuildRail()
{
    Element* rail = Find("rail-items");
    if (rail == nullptr) return;
    // The old subscriptions go with the old chips, so _chipClicks matches the rail entry for
    // entry.
    _chipClicks.clear();
    rail->Clear();
    for (std::size_t i = 0; i < _history.size(); ++i) {
        const RpsHistoryEntry& entry = _history[i];
        auto chip = std::make_shared<Button>();
        chip->AddClass("rps-screen__chip");
        // Push is tested before Won, the same order Settle and Review use, so a bet looks the same
        // in all three places.
        chip->AddClass(entry.Push  ? "rps-screen__chip--push"
                       : entry.Won ? "rps-screen__chip--won"
                                   : "rps-screen__chip--lost");
        // A chip shows the first round only, even for a longer bet. A missing throw becomes an
        // empty string.
        const std::string mine = entry.PlayerThrows.empty() ? std::string() : entry.PlayerThrows.front();
        const std::string theirs = entry.HouseThrows.empty() ? std::string() : entry.HouseThrows.front();
        auto first = Passive({}, {"rps-screen__chip-glyph"});
        Client::Feel::GameIcons::Write(first.get(), RpsTexts::ThrowGlyph(mine));
        auto house = Passive({}, {"rps-screen__chip-glyph"});
        Client::Feel::GameIcons::Write(house.get(), RpsTexts::ThrowGlyph(theirs));
        chip->Add(first);
        chip->Add(Passive("v", {"rps-screen__chip-vs"}));
        chip->Add(house);
        rail->Add(chip);
        // Captures the position and not the entry, since a reference into _history would dangle
        // once the vector changes. Both functions here that change the history rebuild the rail,
        // so i still names the chip's own bet; the bound check covers a shorter list.
        _chipClicks.push_back(chip->Clicked.Subscribe([this, i] {
            if (i < _history.size()) Review(_history[i]);
        }));
    }
    Display(Find("rail-empty"), _history.empty());
}

void RpsScreen::BuildFrequency()
{
    Element* freq = Find("freq");
    if (freq == nullptr) return;
    freq->Clear();
    // Uses find because operator[] would insert a zero entry for a throw the house has not made.
    const auto count = [this](std::string_view name) {
        const auto it = _houseCounts.find(name);
        return it == _houseCounts.end() ? 0 : it->second;
    };
    // Sums the known throws only, so any other name in _houseCounts does not shrink the bars. With
    // rock 3, paper 1 and scissors 0, the total is 4 and rock's bar is given 3 of 4.
    int32_t total = 0;
    for (const std::string_view name : RpsThrows::All)
        total += count(name);
    for (const std::string_view name : RpsThrows::All) {
        auto row = std::make_shared<Element>();
        row->AddClass("rps-screen__freq-row");
        row->SetPickingMode(Platform::Ui::PickingMode::Ignore);
        auto glyph = Passive({}, {"rps-screen__freq-glyph"});
        Client::Feel::GameIcons::Write(glyph.get(), RpsTexts::ThrowGlyph(name));
        auto track = std::make_shared<Element>();
        track->AddClass("rps-screen__freq-track");
        track->SetPickingMode(Platform::Ui::PickingMode::Ignore);
        auto bar = std::make_shared<Element>();
        bar->AddClass("rps-screen__freq-bar");
        bar->SetPickingMode(Platform::Ui::PickingMode::Ignore);
        bar->Style().SetWidth(Platform::Ui::Length::Percent(RpsTexts::Percent(count(name), total)));
        track->Add(bar);
        row->Add(glyph);
        row->Add(track);
        row->Add(Passive(std::to_string(count(name)), {"rps-screen__freq-count", "t-num"}));
        freq->Add(row);
    }
}

void RpsScreen::RenderTally()
{
    Element* tally = Find("tally");
    if (tally == nullptr) return;
    SetText("tally", RpsTexts::Tally(_history, _context.Amounts()));
    Display(tally, !_history.empty());
}

// Shows a past bet as if it had just settled, but without the win or loss sounds, the celebration
// or any wallet change. Refused while a bet is in progress, as it would replace that bet's table.
void RpsScreen::Review(const RpsHistoryEntry& entry)
{
    if (_state == RpsBetState::Throwing) return;
    StopTick();
    RpsResult table;
    table.BetId = entry.BetId;
    table.Market = entry.Market;
    table.PlayerThrows = entry.PlayerThrows;
    table.HouseThrows = entry.HouseThrows;
    table.Rounds = entry.Rounds;
    table.Won = entry.Won;
    table.Push = entry.Push;
    table.Multiplier = entry.Multiplier;
    table.Payout = entry.Payout;
    table.Stake = entry.Stake;
    _table = std::move(table);
    _hasTable = true;
    _liveBetId = _table.BetId;
    // StopTick ends a running animation, but a pause scheduled through After can still fire.
    // Dropping the ticket makes that step do nothing.
    _reveal.Drop();
    // The pips must exist before they are marked, because MarkPip ignores an index it has no pip
    // for. That is also why a single-round bet, which gets no pips, passes through the loop
    // without effect.
    BuildPips(static_cast<int32_t>(_table.HouseThrows.size()));
    for (std::size_t i = 0; i < _table.HouseThrows.size(); ++i)
        MarkPip(static_cast<int32_t>(i), i < _table.Rounds.size() ? _table.Rounds[i] : std::string());
    // Puts the first round on the duel along with its corners, arena colour and status line. A
    // click on another pip then replays that round.
    if (!_table.HouseThrows.empty()) ReplayRound(_table, 0);
    ShowSettled(Money::Parse(_table.Multiplier), Money::Parse(_table.Payout));
    if (_root) _root->AddClass("is-resolved");
    // A history entry carries no fairness data, so the line is hidden and the honesty element
    // takes its place, the reverse of ShowFairness.
    Mark("fairness", "is-shown", false);
    SetText("fairness", "");
    Display(Find("honesty"), true);
    if (_table.Push)
        ShowVerdict(RpsTexts::PushGlyph, "PUSH", "rps-screen__verdict--push");
    else if (_table.Won)
        ShowVerdict(RpsTexts::WonGlyph, "WON", "rps-screen__verdict--won");
    else
        ShowVerdict(RpsTexts::LostGlyph, "LOST", "rps-screen__verdict--lost");
}

void RpsScreen::ProbeReview(std::size_t index)
{
    if (index < _history.size()) Review(_history[index]);
}

// Draws the final round of the newest past bet as a resting picture before the first bet. It gives
// way to anything current: a state other than Idle, a table on screen or a spent ghost.
void RpsScreen::ShowRestGhost()
{
    if (!_duel || _ghostSpent || _state != RpsBetState::Idle || _hasTable || _history.empty()) return;
    const RpsHistoryEntry& newest = _history.front();
    if (newest.HouseThrows.empty()) return;
    // For a three-round bet this is index 2. The player's throws and the round words are checked
    // separately, since either list may be shorter than the house's.
    const std::size_t last = newest.HouseThrows.size() - 1;
    const std::string& theirs = newest.HouseThrows[last];
    const std::string mine = last < newest.PlayerThrows.size() ? newest.PlayerThrows[last] : std::string();
    const std::string word = last < newest.Rounds.size() ? newest.Rounds[last] : std::string();
    _duel->Throw(RpsDuelElement::ShapeOf(mine), RpsDuelElement::ShapeOf(theirs));
    // Impact 1 and settle 1 are the end of the landing animation, so the pose appears at once
    // without a tick.
    _duel->SetImpact(1);
    _duel->Settle(word, 1);
    _duel->AddClass("is-ghost");
    SetCorners(mine, theirs);
    // The line is written as round 0 of 1, so the ghost reads as a single throw even if its bet
    // had more rounds.
    SetStatus(std::string(RpsTexts::GhostPrefix) + RpsTexts::RoundLine(0, 1, mine, theirs, word));
}

// Shows the line only when SocialLine returns one. Without a line the element is hidden and its
// text emptied, so an old win does not linger.
void RpsScreen::AdoptWins(const std::vector<RpsFeedRow>& rows)
{
    Element* social = Find("social");
    if (social == nullptr || FindLabel("social-text") == nullptr) return;
    const std::optional<std::string> line = RpsTexts::SocialLine(rows, _context.Amounts());
    social->EnableClass("is-shown", line.has_value());
    SetText("social-text", line.value_or(""));
}

void RpsScreen::ShowContext(bool open)
{
    Element* context = Find("context");
    if (context == nullptr) return;
    context->EnableClass("is-shown", open);
    // Sounds for opening and closing alike, but not when the panel is absent from the layout.
    PickFeedback();
}

} // namespace Casino::Games::Rps
