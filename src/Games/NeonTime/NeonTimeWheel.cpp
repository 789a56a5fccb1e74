// The Neon Time screen's wheel: its assembly from the show kit's wheel over the rim table, the
// rim marks on their spokes, and the fitting of the wheel between the bands above and below it.
#include "Games/NeonTime/NeonTimeScreen.h"

#include "GameArt/Wheels/WheelElement.h"
#include "GameArt/Wheels/WheelSpin.h"
#include "GameKit/GameShows/ShowWheel.h"
#include "GameKit/GameShows/WheelFit.h"
#include "Games/NeonTime/NtBoard.h"
#include "Games/NeonTime/NtWheel.h"
#include "Platform/Ui/Controls/Label.h"
#include "Platform/Ui/Events/Events.h"
#include "Platform/Ui/Tree/Element.h"

#include <algorithm>
#include <cmath>

namespace Casino::Games::NeonTime {

using GameShows::WheelFit;
using Platform::Ui::Element;
using Platform::Ui::Length;

namespace {

// A band's top inset in its frame: its height and how far below the frame's top it is placed. A
// band in the flow counts its height only: its place moves with the padding the fit writes, and
// would push the wheel out of its frame one refit at a time.
float TopInset(Element* band)
{
    if (band == nullptr) return 0;
    const float top = band->Computed().Top.IsAuto() ? 0.0f : band->Resolved().Top();
    return WheelFit::Reserve(band->Resolved().Height(), top);
}

} // namespace

void NeonTimeScreen::BuildWheel()
{
    _railBand = _root->Q<Element>("rail");
    const bool built = _core.BuildWheel(
        {"ct__wheel", NtWheel::InkClass(), NtWheel::RimInk(), kBandInner, kChromeClass},
        [](int32_t i) -> std::optional<GameShows::ShowWheel::RimMark> {
            const auto key = NtWheel::At(i);
            const NtPosition* position = key ? NtBoard::Find(*key) : nullptr;
            if (position == nullptr) return std::nullopt;
            GameShows::ShowWheel::RimMark mark{NtBoard::RimMark(*key), {"show-wheel__rim-mark"}};
            if (position->Group == NtGroup::Bonuses) mark.Classes.emplace_back("show-wheel__rim-mark--bonus");
            if (const auto cls = NtWheel::MarkClassFor(*key)) mark.Classes.emplace_back(*cls);
            return mark;
        },
        {"nt__hub-disc", "ct__hub-machine", "show-wheel__pointer", "ct__pointer-blade"});
    if (!built || _core.WheelFrame() == nullptr) return;
    const auto refit = _life.Bind([this](Platform::Ui::GeometryChangedEvent&) { FitWheel(); });
    for (Element* watched : {_core.WheelFrame(), _core.Verdict(), _railBand, _liveBand})
        if (watched != nullptr) watched->RegisterCallback<Platform::Ui::GeometryChangedEvent>(refit);
    FitWheel();
}

NeonTimeScreen::Fit NeonTimeScreen::FitOf(float w, float h, float crown, float foot)
{
    Fit fit;
    fit.Crown = crown;
    fit.Foot = foot;
    fit.Side = WheelFit::Side(w, h, crown + foot, kWheelBleed);
    return fit;
}

void NeonTimeScreen::FitWheel()
{
    Element* wheelFrame = _core.WheelFrame();
    Element* wheelStack = _core.WheelStack();
    if (wheelFrame == nullptr || wheelStack == nullptr) return;
    const auto frame = wheelFrame->Resolved();
    const float w = frame.Width();
    const float h = frame.Height();
    if (!std::isfinite(w) || !std::isfinite(h)) return;
    const float crown = std::max(TopInset(_railBand), TopInset(_liveBand));
    const Fit fit = FitOf(w, h, crown, _core.VerdictReserve());
    if (WheelFit::Moves(frame.PaddingTop(), fit.Crown))
        wheelFrame->Style().Set(Platform::Ui::PropertyId::PaddingTop, Length::Px(fit.Crown));
    if (WheelFit::Moves(frame.PaddingBottom(), fit.Foot))
        wheelFrame->Style().Set(Platform::Ui::PropertyId::PaddingBottom, Length::Px(fit.Foot));
    if (!fit.Side) return;
    if (WheelFit::Moves(wheelStack->Resolved().Width(), *fit.Side)) {
        wheelStack->Style().SetWidth(Length::Px(*fit.Side));
        wheelStack->Style().SetHeight(Length::Px(*fit.Side));
    }
    _core.FitRimMarks();
}

} // namespace Casino::Games::NeonTime
