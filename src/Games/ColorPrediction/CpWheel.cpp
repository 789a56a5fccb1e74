/*
 * Assembles the wheel from a dial, ten digit labels, a pointer and an optional hub inside a host
 * element, then sizes them together. Construction first clears the parts of an earlier build and
 * adds the new ones from back to front. After that, palette and landed face are passed on to the
 * dial and the pointer, while Layout places the digits and scales the type from one side length.
 */
#include "Games/ColorPrediction/CpWheel.h"

#include "Games/ColorPrediction/CpWheelDisc.h"
#include "Games/ColorPrediction/CpWheelGeometry.h"
#include "Games/ColorPrediction/CpWheelMark.h"
#include "Games/ColorPrediction/CpWheelSpin.h"
#include "Platform/Ui/Controls/Label.h"

#include <cmath>
#include <string>
#include <utility>
#include <vector>

namespace Casino::Games::ColorPrediction {

using Platform::Ui::Element;
using Platform::Ui::Label;
using Platform::Ui::Length;

namespace {

// What an earlier build left below the host. Held strongly while they are taken out, so that
// removing one never frees another still to be removed.
std::vector<std::shared_ptr<Element>> EarlierParts(Element& host)
{
    std::vector<std::shared_ptr<Element>> parts;
    // The walk only collects; removal happens after it, so the tree does not change while it is
    // being traversed.
    host.Walk([&](Element& e) {
        if (&e == &host) return;
        // Both the label type and the class are required, so the host's other labels, the hub's
        // result among them, are kept.
        const bool pip = dynamic_cast<Label*>(&e) != nullptr && e.HasClass(CpWheel::PipClass);
        if (pip || dynamic_cast<CpWheelDisc*>(&e) != nullptr || dynamic_cast<CpWheelMark*>(&e) != nullptr)
            parts.push_back(e.Self());
    });
    return parts;
}

// The first label below the hub (the hub itself not counted) with the result class.
std::shared_ptr<Label> ResultBelow(Element& hub)
{
    std::shared_ptr<Label> found;
    hub.WalkUntil([&](Element& e) {
        if (&e == &hub || !e.HasClass(CpWheel::ResultClass)) return false;
        auto* label = dynamic_cast<Label*>(&e);
        if (label == nullptr) return false;
        found = std::static_pointer_cast<Label>(label->Self());
        return true;
    });
    return found;
}

} // namespace

std::shared_ptr<CpWheel> CpWheel::In(Element* host, Element* hub,
                                     std::shared_ptr<const Client::Feel::MotionTokens> motion)
{
    if (host == nullptr) return nullptr;
    return std::make_shared<CpWheel>(Key{}, *host, hub, std::move(motion));
}

CpWheel::CpWheel(Key, Element& host, Element* hub, std::shared_ptr<const Client::Feel::MotionTokens> motion)
    : _host(host.Self())
{
    // Clearing comes before the new parts are added, since the same search would match those too.
    for (const std::shared_ptr<Element>& earlier : EarlierParts(host))
        earlier->RemoveFromHierarchy();

    _disc = std::make_shared<CpWheelDisc>();
    // Child order sets the stacking: the dial goes in at index 0, behind whatever the host already
    // holds, and digits, pointer and hub follow in front.
    host.Insert(0, _disc);
    for (int digit = 0; digit < CpWheelGeometry::Faces; ++digit) {
        auto pip = std::make_shared<Label>(std::to_string(digit));
        pip->AddClass(PipClass);
        pip->SetPickingMode(Platform::Ui::PickingMode::Ignore);
        // Layout places each digit by its left and top.
        pip->Style().SetPosition(Platform::Ui::Position::Absolute);
        host.Add(pip);
        _digits[static_cast<std::size_t>(digit)] = std::move(pip);
    }
    _mark = std::make_shared<CpWheelMark>();
    host.Add(_mark);
    // A hub that is missing or sits under another parent is left alone, and _result stays null.
    if (hub != nullptr && hub->Parent() == &host) {
        hub->BringToFront();
        _result = ResultBelow(*hub);
    }
    // The spin shares ownership of the same pointer element that SetLanded updates.
    _spin = std::make_shared<CpWheelSpin>(_mark, std::move(motion));
}

void CpWheel::SetPalette(std::span<const CpHue> hues)
{
    _disc->SetPalette(hues);
}

void CpWheel::SetLanded(int face, CpHue hue)
{
    _mark->SetLanded(face, hue);
}

Label& CpWheel::DigitLabel(int digit) const
{
    return *_digits[static_cast<std::size_t>(CpWheelGeometry::Digit(digit))];
}

void CpWheel::Layout(float side)
{
    // The finite test is needed because a NaN would pass both comparisons. The first valid call
    // always gets through: _side is 0 and side is at least 1, which is beyond the tolerance.
    if (!std::isfinite(side) || side < MinBox || std::fabs(side - _side) < SideTolerance) return;
    _side = side;
    _host->Style().SetWidth(Length::Px(side));
    _host->Style().SetHeight(Length::Px(side));
    if (_result) _result->Style().SetFontSize(HubTypeRatio * side);
    const float half = side / 2;
    const float a = DigitTypeRatio * side;
    for (int digit = 0; digit < CpWheelGeometry::Faces; ++digit) {
        const auto centre = CpWheelGeometry::Polar({half, half}, DigitRadiusRatio * half,
                                                   CpWheelGeometry::AngleOf(static_cast<float>(digit)));
        auto& style = _digits[static_cast<std::size_t>(digit)]->Style();
        style.SetFontSize(a);
        style.SetWidth(Length::Px(2 * a));
        style.SetHeight(Length::Px(2 * a));
        // The box is 2 * a wide and high, so stepping back by a puts its middle on the computed
        // centre.
        style.SetLeft(Length::Px(centre.X - a));
        style.SetTop(Length::Px(centre.Y - a));
    }
}

} // namespace Casino::Games::ColorPrediction
