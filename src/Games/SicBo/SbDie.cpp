/*
 * Drives one die by swapping the pip face and toggling state classes on its body element.
 * StartRoll schedules a repeating step that advances face and pose together; Land, GoStale and a
 * new StartRoll all go through StopRoll first, so two rolls never step the same die. Land then
 * shows the final face and schedules the end of its landed look.
 */
#include "Games/SicBo/SbDie.h"

#include "Platform/Ui/Style/StyleValues.h"
#include "Platform/Ui/Tree/Element.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace Casino::Games::SicBo {

namespace {

constexpr std::string_view kRolling = "is-rolling";
constexpr std::string_view kLanded = "is-landed";
constexpr std::string_view kStale = "is-stale";
constexpr std::string_view kTriple = "is-triple";

std::string PoseClass(int32_t k)
{
    return "is-pose-" + std::to_string(k);
}

} // namespace

SbDie::SbDie(Platform::Ui::Element* body) : _body(body)
{
    if (_body == nullptr) return;
    _face = std::make_shared<SbDieFaceElement>();
    _face->AddClass(kFaceClass);
    _face->SetPickingMode(Platform::Ui::PickingMode::Ignore);
    _face->Show(0);
    _body->Add(_face);
}

SbDie::~SbDie()
{
    // The tick callback captures this, so it must be cancelled before the die goes away.
    _tick.Cancel();
    _hold.Cancel();
}

int32_t SbDie::Face() const
{
    return _face ? _face->Face() : 0;
}

void SbDie::SetFace(int32_t face)
{
    if (_face && _face->Face() != face) _face->Show(face);
}

void SbDie::SetSide(float side)
{
    if (_body == nullptr || !(side > 0) || !std::isfinite(side)) return;
    _body->Style().SetWidth(Platform::Ui::Length::Px(side));
    _body->Style().SetHeight(Platform::Ui::Length::Px(side));
}

void SbDie::SetTriple(bool on)
{
    if (_body != nullptr) _body->EnableClass(kTriple, on);
}

void SbDie::Wake()
{
    if (_body != nullptr) _body->RemoveClass(kStale);
}

void SbDie::GoStale()
{
    if (_body == nullptr) return;
    StopRoll();
    _body->RemoveClass(kLanded);
    _body->RemoveClass(kTriple);
    // A die that has not shown a face yet stays blank and does not get the stale look.
    _body->EnableClass(kStale, Face() >= 1);
}

void SbDie::StartRoll(int64_t cadenceMs, int32_t phase)
{
    if (_body == nullptr) return;
    StopRoll();
    for (const std::string_view each : {kStale, kLanded, kTriple})
        _body->RemoveClass(each);
    _body->AddClass(kRolling);
    // Example: phase 5 shows face 6 in pose 1, and the next step shows face 1 in pose 2. Different
    // phases keep dice from rolling in unison.
    _step = phase;
    Pose(_step);
    SetFace(_step % Faces + 1);
    _tick = _body->Schedule()
                .Execute([this] {
                    ++_step;
                    SetFace(_step % Faces + 1);
                    Pose(_step);
                })
                .Every(std::max<int64_t>(1, cadenceMs));
}

void SbDie::Pose(int32_t step)
{
    // The second remainder brings a negative step into 0..3: -1 gives pose 3.
    const int32_t k = ((step % Poses) + Poses) % Poses;
    for (int32_t i = 0; i < Poses; ++i)
        _body->EnableClass(PoseClass(i), i == k);
}

void SbDie::StopRoll()
{
    _tick.Cancel();
    if (_body == nullptr) return;
    _body->RemoveClass(kRolling);
    for (int32_t i = 0; i < Poses; ++i)
        _body->RemoveClass(PoseClass(i));
}

void SbDie::Land(int32_t face, int64_t holdMs)
{
    if (_body == nullptr) return;
    StopRoll();
    SetFace(face);
    // An earlier landing's timer would otherwise cut this landing's hold short.
    _hold.Cancel();
    _body->AddClass(kLanded);
    // With no hold time the landed class is taken off at once and no timer is started.
    if (holdMs < 1) {
        _body->RemoveClass(kLanded);
        return;
    }
    Platform::Ui::Element* body = _body;
    _hold = _body->Schedule().Execute([body] { body->RemoveClass(kLanded); }).StartingIn(holdMs);
}

} // namespace Casino::Games::SicBo
