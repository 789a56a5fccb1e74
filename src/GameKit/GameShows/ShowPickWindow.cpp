/*
 * Runs the clock and the look of one timed choice, writing to layout elements that may each be
 * absent. Bind finds the elements; Open then stores the bet, its deadline and the full span, and
 * the show calls CountDown repeatedly until it returns true. Running out does not close anything
 * by itself: the caller follows with Close and, for the closing words, SayExpired. Follow swaps
 * the deadline in mid-window, and Reset clears the state for the next round.
 */
#include "GameKit/GameShows/ShowPickWindow.h"

#include "Platform/Ui/Controls/Label.h"
#include "Platform/Ui/Tree/Element.h"

#include <algorithm>
#include <optional>
#include <string_view>

namespace Casino::Games::GameShows {

using Platform::Ui::Element;
using Platform::Ui::Label;

namespace {

constexpr std::string_view kShown = "is-shown";
constexpr std::string_view kRecorded = "is-recorded";
constexpr std::string_view kUrgent = "is-urgent";

void SetText(Label* label, const std::string& text)
{
    if (label != nullptr) label->SetText(text);
}

void Displayed(Element* element, bool shown)
{
    if (element == nullptr) return;
    element->Style().SetDisplay(shown ? std::optional<Platform::Ui::Display>() : Platform::Ui::Display::None);
}

} // namespace

void ShowPickWindow::Bind(Element* root)
{
    if (root == nullptr) return;
    _prompt = root->Q<Element>("pick-prompt");
    _promptLine = root->Q<Label>("pick-prompt-line");
    _sheet = root->Q<Element>("pick-sheet");
    _row = root->Q<Element>("pick-window");
    _meter = root->Q<Element>("pick-meter");
    _clock = root->Q<Label>("pick-clock");
    _title = root->Q<Label>("pick-title");
    _line = root->Q<Label>("pick-line");
    _status = root->Q<Label>("pick-status");
}

void ShowPickWindow::Open(const std::string& position, int64_t betId, const Models::Deadline& closesIn,
                          double now)
{
    _position = position;
    _betId = betId;
    _closesIn = closesIn;
    // The span is the divisor of the meter's fraction, so a deadline already past still gives 1
    // and not 0. The recorded mark is not touched here; only Reset and Unrecord clear it.
    _spanMs = std::max<int64_t>(closesIn.RemainingMs(now), 1);
    _open = true;
    // No running window counts -1 seconds, so the next CountDown is sure to write its texts.
    _secondsShown = -1;
    Displayed(_row, true);
    if (_prompt != nullptr) _prompt->AddClass(kShown);
}

void ShowPickWindow::Follow(const Models::Deadline& closesIn, double now)
{
    _closesIn = closesIn;
    // Keeping the longer span stops the meter from jumping back to full: with a span of 10000 ms
    // and 4000 ms left after a restore, it reads 40%, not 100%.
    _spanMs = std::max(closesIn.RemainingMs(now), _spanMs);
    _secondsShown = -1;
}

bool ShowPickWindow::CountDown(double now, const std::string& label)
{
    const int64_t remaining = _closesIn.RemainingMs(now);
    if (_meter != nullptr) {
        // With 3000 ms left of 10000 the fraction is 0.3, which is a width of 30% and already
        // urgent. A span of 0, as Reset leaves it, reads as an empty meter.
        const float fraction =
            _spanMs < 1 ? 0.0f
                        : std::clamp(static_cast<float>(remaining) / static_cast<float>(_spanMs), 0.0f, 1.0f);
        _meter->Style().SetWidth(Platform::Ui::Length::Percent(fraction * 100.0f));
        _meter->EnableClass(kUrgent, fraction <= kUrgentFraction);
    }
    // Seconds round up, so 2001 ms reads 3s, 2000 ms reads 2s, and 0s appears only once the time
    // is out.
    const int64_t seconds = (remaining + 999) / 1000;
    // The texts change once a second, while the meter above moves on every call; a new label
    // therefore shows with the next second.
    if (seconds != _secondsShown) {
        _secondsShown = seconds;
        const std::string left = std::to_string(seconds) + "s";
        SetText(_clock, left);
        SetText(_promptLine, label + " \u2014 " + left + " left to choose.");
    }
    return remaining <= 0;
}

bool ShowPickWindow::Close()
{
    // The result lets a caller do its own closing work once, however often Close is called.
    // Position, bet id and the recorded mark survive, as SayExpired still reads that mark.
    if (!_open) return false;
    _open = false;
    _secondsShown = -1;
    if (_prompt != nullptr) _prompt->RemoveClass(kShown);
    SetText(_clock, "");
    if (_meter != nullptr) {
        _meter->Style().SetWidth(Platform::Ui::Length::Percent(0.0f));
        _meter->RemoveClass(kUrgent);
    }
    Displayed(_row, false);
    return true;
}

void ShowPickWindow::SayExpired()
{
    SetStatus(
        _recorded
            ? "The window is closed. Your choice stands \u2014 what it is worth arrives with the result."
            : "The window closed with no pick, so one was assigned. The same bet either way.");
}

void ShowPickWindow::Record()
{
    _recorded = true;
    if (_sheet != nullptr) _sheet->AddClass(kRecorded);
}

void ShowPickWindow::Reset()
{
    _position.clear();
    _betId = 0;
    _recorded = false;
    _closesIn = Models::Deadline{};
    _spanMs = 0;
    _open = false;
    _secondsShown = -1;
    if (_sheet != nullptr) _sheet->RemoveClass(kRecorded);
    SetText(_clock, "");
    if (_meter != nullptr) {
        // Close leaves the meter empty; here it is filled again, ready for the next window.
        _meter->Style().SetWidth(Platform::Ui::Length::Percent(100.0f));
        _meter->RemoveClass(kUrgent);
    }
    Displayed(_row, false);
    SetStatus("");
}

void ShowPickWindow::SetTitle(const std::string& text)
{
    SetText(_title, text);
}

void ShowPickWindow::SetLine(const std::string& text)
{
    SetText(_line, text);
}

void ShowPickWindow::SetStatus(const std::string& text)
{
    SetText(_status, text);
}

} // namespace Casino::Games::GameShows
