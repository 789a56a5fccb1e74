/*
 * Runs one die's rolling and landing on timers and works out how large the dice may be in their
 * row. StartRoll repeats Step, which changes the face and the tilt classes, until StopRoll or Land
 * ends it. Land shows the final face and leaves a class on the body for a while. The fitting
 * functions keep no state, so the caller remembers the last side.
 */
#include "Games/CasinoDice/CasinoDiceArt.h"

#include "Platform/Ui/Style/ResolvedStyle.h"
#include "Platform/Ui/Style/StyleValues.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace Casino::Games::CasinoDice {

using Platform::Ui::Element;
using Platform::Ui::Length;

// ---- the die

CasinoDiceDie::CasinoDiceDie(Element& host)
    : _body(std::make_shared<Element>()), _face(std::make_shared<DieFaceElement>())
{
    _body->AddClass(kBodyClass);
    _body->SetPickingMode(Platform::Ui::PickingMode::Ignore);
    _face->AddClass(kFaceClass);
    _body->Add(_face);
    host.Add(_body);
    _face->Show(1);
}

CasinoDiceDie::~CasinoDiceDie()
{
    // The ticker's callback holds a bare this and is scheduled on an element that may outlive the
    // die, so it must be cancelled here.
    _ticker.Cancel();
    _hold.Cancel();
}

void CasinoDiceDie::SetSide(float side)
{
    // Written as a negation so that NaN is refused along with zero and negative sides.
    if (!(side > 0)) return;
    _body->Style().SetWidth(Length::Px(side));
    _body->Style().SetHeight(Length::Px(side));
}

void CasinoDiceDie::StartRoll(Element& scheduler, int64_t cadenceMs, int32_t phase)
{
    StopRoll();
    _rolling = true;
    _body->AddClass(kRollingClass);
    // The phase sets where the walk begins, so dice given different phases show different faces.
    // Phase 0 shows face 2 on its first step; phase 4 shows 6, then 1.
    _count = phase;
    _ticker = scheduler.Schedule().Execute([this] { Step(); }).Every(std::max<int64_t>(1, cadenceMs));
}

void CasinoDiceDie::Step()
{
    ++_count;
    _face->Show((_count % WalkFaces) + 1);
    const bool even = _count % 2 == 0;
    _body->EnableClass(kTiltA, even);
    _body->EnableClass(kTiltB, !even);
}

void CasinoDiceDie::StopRoll()
{
    _ticker.Cancel();
    _rolling = false;
    _body->RemoveClass(kRollingClass);
    _body->RemoveClass(kTiltA);
    _body->RemoveClass(kTiltB);
}

void CasinoDiceDie::Land(int32_t face, int64_t holdMs)
{
    StopRoll();
    _face->Show(face);
    // A timer left from an earlier landing would take the class off this one too soon.
    _hold.Cancel();
    _body->AddClass(kLandedClass);
    if (holdMs < 1) {
        _body->RemoveClass(kLandedClass);
        return;
    }
    // The callback holds the body weakly and not the die, so a late run finds either a live body
    // or nothing.
    std::weak_ptr<Element> body = _body;
    _hold = _body->Schedule()
                .Execute([body] {
                    if (auto live = body.lock()) live->RemoveClass(kLandedClass);
                })
                .StartingIn(holdMs);
}

// ---- fitting

std::optional<float> CasinoDiceFit::Side(float width, float height, float gap, float smallest, float largest)
{
    if (!(width > 0) || !(height > 0)) return std::nullopt;
    if (!(smallest > 0) || !(smallest < largest)) return std::nullopt;
    // Width 300 with gap 10 leaves 260, so 130 for each die; a height of 100 then cuts that to
    // 100. The bounds come last and win over the row: a height of 20 with a smallest of 32 gives
    // 32.
    float side = (width - 4 * gap) / 2;
    side = std::min(side, height);
    side = std::max(side, smallest);
    side = std::min(side, largest);
    return side;
}

bool CasinoDiceFit::Moves(float remembered, float side)
{
    // A side of 60 stays for a new 60.4 but moves for 60.5, since a difference equal to the band
    // already counts.
    return std::isnan(remembered) || !(std::fabs(remembered - side) < Hysteresis);
}

} // namespace Casino::Games::CasinoDice
