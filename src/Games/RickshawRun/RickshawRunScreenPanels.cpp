// The difficulty chips, the odds and survival lines, the runs rail and trend, the wins line, the
// ceiling read from a refusal, and the probes that drive the screen without a server.
#include "Feel/Money/Money.h"
#include "Feel/Motion/MotionTokens.h"
#include "Games/RickshawRun/RickshawRoadArt.h"
#include "Games/RickshawRun/RickshawRunScreen.h"
#include "Platform/Core/ArgumentException.h"
#include "Platform/Ui/Controls/Button.h"
#include "Platform/Ui/Controls/Label.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <limits>

namespace Casino::Games::RickshawRun {

using Platform::Decimal;
using Platform::Ui::Button;
using Platform::Ui::Element;
using Platform::Ui::Label;
using Platform::Ui::PickingMode;
using Money = Client::Feel::Money;

namespace {

// Past this many runs to one the chance is not worth a line.
constexpr double kOneInLimit = 1e9;

// Labels made here ignore the pointer, so a click on a chip's text reaches the button around it
// instead of stopping at the label.
std::shared_ptr<Label> NewLabel(std::string text, std::initializer_list<std::string_view> classes)
{
    auto label = std::make_shared<Label>();
    label->SetText(std::move(text));
    for (std::string_view cls : classes)
        label->AddClass(cls);
    label->SetPickingMode(PickingMode::Ignore);
    return label;
}

// Commas go in from the right, which keeps the positions still to come valid: 1234567 becomes
// 1234,567 at index 4, then 1,234,567 at index 1. Values of three digits or fewer never enter the
// loop.
std::string Grouped(uint64_t value)
{
    std::string digits = std::to_string(value);
    for (int i = static_cast<int>(digits.size()) - 3; i > 0; i -= 3)
        digits.insert(static_cast<std::size_t>(i), ",");
    return digits;
}

} // namespace

// ---- texts

std::optional<Decimal> RickshawRunScreen::TryLastNumber(std::string_view text)
{
    // Whatever follows the last digit is skipped first, so the full stop that closes a sentence is
    // not read as part of the number.
    std::size_t end = text.size();
    while (end > 0 && std::isdigit(static_cast<unsigned char>(text[end - 1])) == 0)
        --end;
    if (end == 0) return std::nullopt;
    std::size_t start = end;
    // Any character other than a digit, comma or point ends the number, so a minus sign is left
    // out. "between 10 and 1,000." yields "1,000", which parses as 1000 once the comma is dropped.
    while (start > 0) {
        const char c = text[start - 1];
        if (std::isdigit(static_cast<unsigned char>(c)) == 0 && c != ',' && c != '.') break;
        --start;
    }
    std::string number;
    for (char c : text.substr(start, end - start))
        if (c != ',') number.push_back(c);
    return Decimal::TryParse(number, Platform::NumberStyles::Number);
}

// Each lane is given the same chance of being cleared, so clearing several is that chance raised
// to the lane count. One hit in 2 over 3 lanes gives 0.5 cubed, 0.125, and so "8".
std::optional<std::string> RickshawRunScreen::OneIn(const RickshawDifficultyInfo& info, int32_t lanes)
{
    if (info.HitIn <= 0) return std::nullopt;
    const double p = 1.0 - static_cast<double>(info.HitTimes) / static_cast<double>(info.HitIn);
    // At 1 or more no lane could ever hit, and at 0 or less none could be cleared; neither gives a
    // useful one-in-n.
    if (p <= 0 || p >= 1) return std::nullopt;
    const double q = std::pow(p, lanes);
    // Over many lanes the power can underflow to zero, which has to be caught before the division.
    if (q <= 0) return std::nullopt;
    const double runs = 1.0 / q;
    if (!std::isfinite(runs) || runs > kOneInLimit) return std::nullopt;
    // Rounds up, so 2.4 runs reads as "3". The limit checked above keeps the value far inside the
    // range of the cast.
    return Grouped(static_cast<uint64_t>(std::ceil(runs)));
}

// Returns an empty string unless both the halfway and the full-road chance can be given, so the
// line never appears with one half missing.
std::string RickshawRunScreen::SurvivalLine(const RickshawDifficultyInfo& info)
{
    if (info.HitIn <= 0 || info.MaxLanes <= 0) return {};
    // Integer division puts the halfway mark of 25 lanes at 12; the floor of 1 keeps a one-lane
    // road from asking about lane 0.
    const int32_t half = std::max(1, info.MaxLanes / 2);
    const std::optional<std::string> atHalf = OneIn(info, half);
    const std::optional<std::string> atAll = OneIn(info, info.MaxLanes);
    if (!atHalf || !atAll) return {};
    return "Lane " + std::to_string(half) + " \u2014 about 1 run in " + *atHalf + " \u00B7 all " +
           std::to_string(info.MaxLanes) + " \u2014 1 in " + *atAll;
}

std::string RickshawRunScreen::OddsLine(const RickshawDifficultyInfo& info)
{
    std::string line = "Each lane hits " + std::to_string(info.HitTimes) + " time" +
                       (info.HitTimes == 1 ? "" : "s") + " in " + std::to_string(info.HitIn) + " \u00B7 " +
                       std::to_string(info.MaxLanes) + " lanes to cross";
    // This clause is fixed text, while the rest of the line is built from the difficulty's own
    // numbers. A change to the daredevil odds must be matched here by hand.
    if (info.Key == "daredevil") line += " \u00B7 two runs in five end on lane one";
    return line;
}

// ---- difficulties

void RickshawRunScreen::BuildDifficulties()
{
    Element* host = Find("difficulties");
    if (host == nullptr) return;
    // Emptying the host first lets the chips be built again without doubling them.
    host->Clear();
    for (std::size_t i = 0; i < RickshawDifficulties::All.size(); ++i) {
        const RickshawDifficultyInfo& entry = RickshawDifficulties::All[i];
        auto button = std::make_shared<Button>();
        button->SetName("difficulty-" + std::string(entry.Key));
        button->AddClass("rr-screen__difficulty");
        if (i + 1 == RickshawDifficulties::All.size()) button->AddClass("is-last");
        button->Add(NewLabel(std::string(entry.Label), {"rr-screen__difficulty-label"}));
        button->Add(NewLabel(std::to_string(entry.HitTimes) + " in " + std::to_string(entry.HitIn),
                             {"rr-screen__difficulty-odds", "t-num"}));
        // The handler outlives this loop, so it captures its own copy of the key. The subscription
        // is kept in _subscriptions, since the local would be gone at the end of the pass.
        const std::string key(entry.Key);
        _subscriptions.push_back(button->Clicked.Subscribe([this, key] { SetDifficulty(key); }));
        host->Add(button);
        Gloss(button.get());
    }
}

// Does nothing while a run is open or a request is waiting, because the road and ladder on screen
// belong to that run. Choosing the current difficulty again is also ignored, so it does not wipe
// the last result.
void RickshawRunScreen::SetDifficulty(const std::string& key)
{
    if (Open() || _busy || key == _difficulty) return;
    // Set before the rebuilding below, because Info() looks the difficulty up by this key and both
    // the lane count and the trend depend on it.
    _difficulty = key;
    _context.Feel().LightPulse();
    _context.Feel().Play(Client::Feel::GameSound::Button, ControlVolume);
    _serverLadder.clear();
    _hitLane = 0;
    // The last run's lanes, wreck and disclosed traffic belong to its own road, not the new one.
    _lanesCrossed = 0;
    ClearRoadStates();
    BuildRoad(Info().MaxLanes);
    HideVerdict();
    Disclose(std::nullopt);
    ShowMultiplier(Decimal::Zero);
    // The amount itself is unchanged; passing it through SetStake again applies the stake rules
    // now that another difficulty is selected.
    SetStake(_stake);
    BuildTrend();
    Render();
}

// ---- rail and trend

void RickshawRunScreen::AdoptRuns(const std::vector<RickshawRunEntry>& rows)
{
    // Keeps at most the first TrendDepth rows in the order given. The min stops a shorter list
    // from being read past its end.
    _runs.assign(rows.begin(), rows.begin() + static_cast<std::ptrdiff_t>(std::min(
                                                  rows.size(), static_cast<std::size_t>(TrendDepth))));
    BuildRail();
    BuildTrend();
}

// Draws the front RailCapacity entries of _runs; the entries behind them still count in the trend.
// PushRun inserts at the front, so a run just finished becomes the first chip.
void RickshawRunScreen::BuildRail()
{
    Element* items = Find("rail-items");
    if (items != nullptr) {
        items->Clear();
        for (std::size_t i = 0; i < _runs.size() && i < static_cast<std::size_t>(RailCapacity); ++i) {
            const RickshawRunEntry& run = _runs[i];
            auto chip = std::make_shared<Element>();
            chip->AddClass("rr-screen__chip");
            // Any state other than a settled win or loss gets the void look.
            chip->AddClass(run.State == RickshawBetState::SettledWin    ? "rr-screen__chip--won"
                           : run.State == RickshawBetState::SettledLoss ? "rr-screen__chip--lost"
                                                                        : "rr-screen__chip--void");
            chip->SetPickingMode(PickingMode::Ignore);
            chip->Add(NewLabel(Money::ToMultiplier(Money::Parse(run.Multiplier)) + "\u00D7",
                               {"rr-screen__chip-mult", "t-num"}));
            // A loss without a hit lane falls back to the number of lanes crossed, so the chip
            // never reads "hit 0".
            const bool hit = run.State == RickshawBetState::SettledLoss && run.HitAt > 0;
            chip->Add(
                NewLabel(hit ? "hit " + std::to_string(run.HitAt) : std::to_string(run.Lanes) + " lanes",
                         {"rr-screen__chip-lanes"}));
            items->Add(chip);
        }
    }
    if (Element* empty = Find("rail-empty")) {
        const bool none = items == nullptr || items->ChildCount() == 0;
        // No inline value hands the display back to the style sheet, which shows the placeholder;
        // None hides it once there is a chip.
        empty->Style().SetDisplay(none ? std::nullopt : std::optional(Platform::Ui::Display::None));
    }
}

// Counts, for each lane, how many listed runs of the selected difficulty got at least that far. It
// must run again whenever _runs or the difficulty changes.
void RickshawRunScreen::BuildTrend()
{
    const RickshawDifficultyInfo& info = Info();
    const int32_t maxLanes = std::max(0, info.MaxLanes);
    int32_t runs = 0;
    // One slot more than there are lanes, so the index is the lane number; slot 0 stays unused.
    std::vector<int32_t> reached(static_cast<std::size_t>(maxLanes) + 1, 0);
    for (const RickshawRunEntry& run : _runs) {
        if (run.Difficulty != info.Key) continue;
        ++runs;
        const int32_t lanes = std::clamp(run.Lanes, 0, maxLanes);
        // A run that crossed 3 lanes adds one to lanes 1, 2 and 3, so the counts can only fall or
        // stay level along the road.
        for (int32_t i = 1; i <= lanes; ++i)
            ++reached[static_cast<std::size_t>(i)];
    }
    SetText("trend-label",
            "HOW FAR YOU GET ON " + std::string(info.Label) + " \u2014 " +
                (runs > 0 ? std::to_string(runs) + " SETTLED RUNS" : std::string("NO SETTLED RUNS YET")));
    Element* trend = Find("trend");
    if (trend == nullptr) return;
    trend->Clear();
    for (int32_t i = 1; i <= maxLanes; ++i) {
        auto bar = std::make_shared<Element>();
        bar->AddClass("rr-screen__bar");
        bar->SetPickingMode(PickingMode::Ignore);
        auto fill = std::make_shared<Element>();
        fill->AddClass("rr-screen__bar-fill");
        fill->SetPickingMode(PickingMode::Ignore);
        const int32_t count = reached[static_cast<std::size_t>(i)];
        if (runs > 0 && count > 0) {
            // Rounds the share up to quarters: 3 of 10 runs gives (12 + 9) / 10 = 2, and 1 of 40
            // gives 43 / 40 = 1, so a lane reached even once still shows a level.
            const int32_t level = std::clamp((4 * count + runs - 1) / runs, 1, 4);
            fill->AddClass("is-" + std::to_string(level));
        }
        bar->Add(fill);
        trend->Add(bar);
    }
}

// ---- wins

void RickshawRunScreen::AdoptWins(const std::vector<RickshawFeedRow>& rows)
{
    Element* social = Find("social");
    if (social == nullptr || FindLabel("social-text") == nullptr) return;
    // With no rows the line is hidden and its text emptied, so an old win does not linger.
    if (rows.empty()) {
        social->RemoveClass("is-shown");
        SetText("social-text", "");
        return;
    }
    const RickshawFeedRow& row = rows.front();
    const std::string who = row.DisplayName.empty() ? "A player" : row.DisplayName;
    SetText("social-text",
            who + " just took " + _context.Amounts().Feed(row.Payout, row.Currency) + " off this road.");
    social->AddClass("is-shown");
}

// ---- probes

void RickshawRunScreen::ProbeBuild(Element* root)
{
    if (root == nullptr) throw Platform::ArgumentException("A root is required.", "root");
    // The root and the lifetime come before Bind and the builders, which look up elements and
    // attach callbacks that depend on them.
    _root = root->Self();
    _life.Renew();
    Bind();
    BuildDifficulties();
    BuildRoad(Info().MaxLanes);
    BuildRail();
    BuildTrend();
    Render();
}

// Hands a made-up reply to the same AdoptOpenBet that a placed bet goes through. An empty stake
// leaves the current one alone.
void RickshawRunScreen::ProbeAdoptOpenBet(const std::string& difficulty, int32_t maxLanes, int32_t nMax,
                                          int32_t lanes, const std::vector<std::string>& ladder,
                                          const std::string& stake)
{
    if (!stake.empty()) _stake = Money::Parse(stake);
    RickshawBetPlaced placed;
    placed.BetId = "probe-1";
    placed.Difficulty = difficulty;
    placed.MaxLanes = maxLanes;
    placed.NMax = nMax;
    placed.Lanes = lanes;
    placed.Ladder = ladder;
    AdoptOpenBet(placed);
}

// The lane count is the total crossed so far, not an increment. ApplyStep is called directly, so
// there is no beat to wait for.
void RickshawRunScreen::ProbeSurvive(int32_t lanes, const std::string& multiplier)
{
    RickshawStepResult result;
    result.BetId = "probe-1";
    result.Lanes = lanes;
    result.Multiplier = multiplier;
    result.State = RickshawBetState::Open;
    ApplyStep(result);
}

// Leaves the crossed count as it was, since the lane that hits is not a crossed one. A hitAt of 0
// makes HitByTraffic take the next lane.
void RickshawRunScreen::ProbeHit(int32_t hitAt, const std::vector<bool>& board)
{
    RickshawStepResult result;
    result.BetId = "probe-1";
    result.Lanes = _lanesCrossed;
    result.Hit = true;
    result.HitAt = hitAt;
    result.Multiplier = "0";
    result.Board = board;
    result.State = RickshawBetState::SettledLoss;
    ApplyStep(result);
}

void RickshawRunScreen::ProbeCashOut(int32_t lanes, const std::string& multiplier, const std::string& payout,
                                     const std::vector<bool>& board, bool forced)
{
    // Cashed reads _lanesCrossed rather than the result's own count and leaves _state alone, so
    // both are set here first, as the real reply paths do.
    _state = RickshawBetState::SettledWin;
    _lanesCrossed = lanes;
    RickshawStepResult result;
    result.BetId = "probe-1";
    result.Lanes = lanes;
    result.Multiplier = multiplier;
    result.Payout = payout;
    result.Board = board;
    result.Forced = forced;
    result.State = RickshawBetState::SettledWin;
    Cashed(result, forced);
}

void RickshawRunScreen::ProbeLayOutRoad(float width, float height)
{
    if (!_roadArt) return;
    // The painter gets its lane count and box before the markers are laid out over it. Without
    // road art the call does nothing.
    _roadArt->SetLaneCount(ProbeLaneCount());
    _roadArt->SetBox(Platform::Ui::Rect{0, 0, width, height});
    LayOutLaneMarkers();
}

std::optional<std::string> RickshawRunScreen::ProbeRungText(int32_t lane) const
{
    // Lane numbers index _lanes directly and start at 1; 0 and anything past the end return none.
    if (lane <= 0 || static_cast<std::size_t>(lane) >= _lanes.size()) return std::nullopt;
    const Label* rung = _lanes[static_cast<std::size_t>(lane)]->Q<Label>("rung-" + std::to_string(lane));
    if (rung == nullptr) return std::nullopt;
    return rung->Text();
}

int32_t RickshawRunScreen::ProbeLaneCount() const
{
    // Slot 0 is not counted as a lane, and the floor turns the -1 of an unbuilt road into 0.
    return std::max(0, static_cast<int32_t>(_lanes.size()) - 1);
}

} // namespace Casino::Games::RickshawRun
