// What the crash screen tells about rounds past and present: the history chips and trend, the
// round id, the fairness line, the guest nudge and the texts of failure codes.
#include "Games/Crash/CrashScreen.h"

#include "Feel/Money/Money.h"
#include "Feel/Motion/MultiplierHeat.h"
#include "Games/Crash/CrashBetsPanel.h"
#include "Platform/Ui/Controls/Button.h"
#include "Platform/Ui/Controls/Label.h"
#include "Platform/Ui/Events/Events.h"

#include <array>
#include <utility>

namespace Casino::Games::Crash {

using Client::Feel::Money;
using Client::Feel::MultiplierHeat;
using Platform::Decimal;
using Platform::Ui::Element;
using Platform::Ui::Label;

namespace {

constexpr std::string_view kShown = "is-shown";
constexpr std::string_view kRevealed = "is-revealed";

// Keep the size in step with the rows. Too many rows do not compile, but too few leave empty pairs
// at the end, and an empty code would then match one and return an empty text.
constexpr std::array<std::pair<std::string_view, std::string_view>, 13> kErrorTexts = {{
    {"stake_out_of_range", "That stake is outside this game's limits."},
    {"unauthorized", "Your session expired. Sign in again."},
    {"insufficient_funds", "Not enough balance for this bet."},
    {"round_closed", "The curve had already crashed when this reached the server."},
    {"network_unreachable", "No connection. Check your network."},
    {"account_inactive", "This account cannot place bets."},
    {"rate_limited", "Too many attempts. Wait a moment."},
    {"validation_error", "That bet is not valid right now."},
    {"timeout", "The server took too long to answer."},
    {"not_found", "That bet is no longer open."},
    {"invalid_state", "The round is not accepting this."},
    {"game_unavailable", "Crash is not available right now."},
    {"invalid_selection", "That auto cash-out target is not one this bet can set."},
}};
constexpr std::string_view kUnknownError = "Something went wrong. Try again.";

// Showing hands over an empty optional instead of a display value, so no particular display mode
// is forced on the element; hiding sets None explicitly.
void SetShown(Element& element, bool shown)
{
    element.Style().SetDisplay(shown ? std::optional<Platform::Ui::Display>{} : Platform::Ui::Display::None);
}

} // namespace

// The match is exact and case-sensitive. A code without a row gets the general text, so the caller
// always has something to show.
std::string CrashScreen::Describe(std::string_view code)
{
    for (const auto& [known, text] : kErrorTexts)
        if (code == known) return std::string(text);
    return std::string(kUnknownError);
}

void CrashScreen::RenderContext()
{
    RenderHistoryChips();
    RenderTrend();
    RenderRoundId();
    RenderFairnessLine();
}

// Points are kept newest first, an order TrendText depends on for its run. With HistoryWindow at
// 20, the 21st point pushes out the oldest.
void CrashScreen::PushCrashPoint(const Decimal& m)
{
    _crashPoints.insert(_crashPoints.begin(), m);
    while (_crashPoints.size() > HistoryWindow)
        _crashPoints.pop_back();
    RenderContext();
}

void CrashScreen::RenderHistoryChips()
{
    auto chips = _historyChips.lock();
    // While the panel's placeholder occupies the history, the chips are left alone; MarkConnected
    // renders again after telling the panel.
    if (!chips || (_bets && _bets->HistoryPlaceholderShown())) return;
    if (auto history = _history.lock()) SetShown(*history, !_crashPoints.empty());
    Element* content = chips->ContentContainer();
    // The row is rebuilt from nothing each time, which stays cheap because PushCrashPoint bounds
    // the list.
    content->Clear();
    for (const Decimal& point : _crashPoints) {
        auto item = std::make_shared<Element>();
        item->AddClass("crash__history-item");
        // Takes the tier from the same MultiplierHeat scale as the live readout, so a chip and the
        // flight it records fall in the same tier.
        item->AddClass(MultiplierHeat::ClassOf(MultiplierHeat::TierOf(point)));
        // Chip and labels ignore picking, so pointer events go to what lies behind them.
        item->SetPickingMode(Platform::Ui::PickingMode::Ignore);
        auto value = std::make_shared<Label>();
        value->AddClass("mult__value");
        value->SetText(Money::ToMultiplier(point));
        value->SetPickingMode(Platform::Ui::PickingMode::Ignore);
        auto suffix = std::make_shared<Label>();
        suffix->AddClass("mult__suffix");
        suffix->SetText("\u00d7");
        suffix->SetPickingMode(Platform::Ui::PickingMode::Ignore);
        item->Add(value);
        item->Add(suffix);
        content->Add(item);
    }
}

// For 1.20, 1.50, 3.00, 2.00 (newest first), over is 2 of 4 and underRun is 2, so the suffix about
// two under in a row is added.
std::string CrashScreen::TrendText(const std::vector<Decimal>& points)
{
    if (points.empty()) return {};
    std::size_t over = 0;
    for (const Decimal& p : points)
        over += p >= TrendThreshold ? 1 : 0;
    // Counts from the newest point and stops at the first one that reached the threshold, so it
    // measures the current run and not the longest.
    std::size_t underRun = 0;
    while (underRun < points.size() && points[underRun] < TrendThreshold)
        ++underRun;
    std::string text = std::to_string(over) + " of " + std::to_string(points.size()) + " over " +
                       Money::ToMultiplier(TrendThreshold) + "x";
    // A single low round is not called a run.
    if (underRun > 1) text += " \u00b7 " + std::to_string(underRun) + " under in a row";
    return text;
}

void CrashScreen::RenderTrend()
{
    if (auto trend = _trend.lock()) trend->SetText(TrendText(_crashPoints));
}

void CrashScreen::RenderRoundId()
{
    if (auto label = _roundIdLabel.lock())
        label->SetText(_roundId.empty() ? std::string() : "ROUND " + _roundId);
}

// A revealed seed takes precedence over the hash, since the round can then be verified and not
// merely shown as committed. With neither, the line is hidden.
void CrashScreen::RenderFairnessLine()
{
    auto line = _fairnessLine.lock();
    auto label = _fairnessLabel.lock();
    if (!line || !label) return;
    line->EnableClass(kRevealed, !_revealedSeed.empty());
    if (!_revealedSeed.empty()) {
        label->SetText("VERIFY THIS ROUND");
        SetShown(*line, true);
    } else if (!_seedHash.empty()) {
        label->SetText("COMMITTED");
        SetShown(*line, true);
    } else {
        label->SetText("");
        SetShown(*line, false);
    }
}

// Passes the press on as a click on the document's own verify button, so that button's handlers do
// the work. Without the button nothing happens.
void CrashScreen::OpenFairness()
{
    auto documentRoot = _documentRoot.lock();
    if (!documentRoot) return;
    auto* verify = documentRoot->Q<Platform::Ui::Button>("game-chrome-verify");
    if (verify == nullptr) return;
    // Holds the button for the length of the dispatch, in case a click handler takes it out of the
    // tree.
    const auto keep = verify->Self();
    Platform::Ui::ClickEvent click;
    verify->SendEvent(click);
}

void CrashScreen::MaybeNudge(const Decimal& crashedAt, const std::string& roundId)
{
    auto nudge = _nudge.lock();
    auto label = _nudgeLabel.lock();
    // Only someone with neither a session nor demo play is nudged, and only from NudgeFrom up:
    // 4.99 does not qualify, 5.00 does.
    if (!nudge || !label || _nudged || CanPlay() || crashedAt < Decimal(NudgeFrom)) return;
    // Set once and not cleared by HideNudge, so a dismissed nudge does not return with the next
    // high round.
    _nudged = true;
    label->SetText((roundId.empty() ? std::string("That round") : "Round " + roundId) + " ran to " +
                   Money::ToMultiplier(crashedAt) + "x. Sign up to be on the next one.");
    nudge->AddClass(kShown);
}

void CrashScreen::HideNudge()
{
    if (auto nudge = _nudge.lock()) nudge->RemoveClass(kShown);
}

} // namespace Casino::Games::Crash
