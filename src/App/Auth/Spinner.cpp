/*
 * Turns an element in steps for as long as a scheduled tick exists. Start creates the tick, each
 * tick runs Advance, and Stop or the destructor cancels it.
 */
#include "App/Auth/Spinner.h"

#include "App/Auth/AuthPainter.h"
#include "Platform/Ui/Tree/Element.h"
#include "ShellKit/Durations.h"

namespace Casino::App {

namespace {

constexpr int64_t kShortestStepMs = 1;
constexpr float kRestDegrees = 0.0f;

} // namespace

Spinner::Spinner(Platform::Ui::Element* element)
{
    if (element == nullptr) return;
    _element = element->Self();
    _element->SetPickingMode(Platform::Ui::PickingMode::Ignore);
    AuthPainter::AttachSpinnerArc(_element.get());
}

Spinner::~Spinner()
{
    // The tick's callback holds a bare this, so it must not outlive the spinner.
    if (_tick) _tick->Cancel();
}

void Spinner::Start()
{
    // A second Start while running changes nothing; a new pace is read only after a Stop.
    if (!_element || _tick) return;
    const int64_t intervalMs = Shell::Durations::TransitionMs(_element.get(), 0);
    if (intervalMs < kShortestStepMs) return;
    _tick = _element->Schedule().Execute([this] { Advance(); });
    _tick->Every(intervalMs);
}

void Spinner::Stop()
{
    if (_tick) {
        _tick->Cancel();
        _tick.reset();
    }
    _step = 0;
    if (_element) _element->Style().SetRotate(kRestDegrees);
}

// Runs only from the tick, which Start makes after checking _element. Step 13 gives 13 * 360 / 12
// = 390 degrees.
void Spinner::Advance()
{
    ++_step;
    // The angle keeps growing rather than wrapping, so a transition on rotate never runs backwards.
    _element->Style().SetRotate(
        static_cast<float>(static_cast<double>(_step) * FullTurnDegrees / StepsPerTurn));
}

} // namespace Casino::App
