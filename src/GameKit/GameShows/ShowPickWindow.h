#pragma once

#include "Models/Deadline.h"

#include <cstdint>
#include <string>

namespace Platform::Ui {
class Element;
class Label;
} // namespace Platform::Ui

namespace Casino::Games::GameShows {

// The timed pick window of a money wheel's bonus: which bet it is for and its clock, and the
// parts of the layout every show's window has (the prompt and its line, the sheet, the window row
// with its meter and clock, the title, line and status). The show keeps its targets, its sheet's
// deal and its pick's answer. UI thread.
class ShowPickWindow
{
public:
    // The meter turns urgent with this share of the window left.
    static constexpr float kUrgentFraction = 0.3f;

    // Binds "pick-prompt", "pick-prompt-line", "pick-sheet", "pick-window", "pick-meter",
    // "pick-clock", "pick-title", "pick-line" and "pick-status" under root (any may be missing).
    void Bind(Platform::Ui::Element* root);

    // Opens for the bet on position, closing at closesIn (a span of 1 ms at least): the window row
    // and the prompt show.
    void Open(const std::string& position, int64_t betId, const Models::Deadline& closesIn, double now);
    // A restored view's deadline: the clock follows it, its span never shorter than before.
    void Follow(const Models::Deadline& closesIn, double now);
    // One clock step of an open window: the meter, its urgency, the seconds on the clock and on
    // the prompt's line ("<label> — Ns left to choose."). True when the time has run out.
    [[nodiscard]] bool CountDown(double now, const std::string& label);
    // The window closes: the prompt, clock, meter and window row go. False when it was not open.
    bool Close();
    // The status of a window that ran out, with or without a recorded pick.
    void SayExpired();
    // A pick recorded (the sheet says so) or sent again.
    void Record();
    void Unrecord() { _recorded = false; }
    // Back to no window: the status, clock and meter cleared, the sheet no longer recorded.
    void Reset();

    void SetTitle(const std::string& text);
    void SetLine(const std::string& text);
    void SetStatus(const std::string& text);

    [[nodiscard]] bool IsOpen() const { return _open; }
    [[nodiscard]] const std::string& Position() const { return _position; }
    [[nodiscard]] int64_t BetId() const { return _betId; }
    [[nodiscard]] bool Recorded() const { return _recorded; }
    [[nodiscard]] int64_t SpanMs() const { return _spanMs; }
    [[nodiscard]] Platform::Ui::Element* Prompt() const { return _prompt; }
    [[nodiscard]] Platform::Ui::Element* Sheet() const { return _sheet; }

private:
    std::string _position;
    int64_t _betId = 0;
    bool _recorded = false;
    Models::Deadline _closesIn;
    int64_t _spanMs = 0;
    bool _open = false;
    int64_t _secondsShown = -1;

    Platform::Ui::Element* _prompt = nullptr;
    Platform::Ui::Label* _promptLine = nullptr;
    Platform::Ui::Element* _sheet = nullptr;
    Platform::Ui::Element* _row = nullptr;
    Platform::Ui::Element* _meter = nullptr;
    Platform::Ui::Label* _clock = nullptr;
    Platform::Ui::Label* _title = nullptr;
    Platform::Ui::Label* _line = nullptr;
    Platform::Ui::Label* _status = nullptr;
};

} // namespace Casino::Games::GameShows
