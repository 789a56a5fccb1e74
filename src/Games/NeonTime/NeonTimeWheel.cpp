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
    _wheelStack = _root->Q<Element>("wheel-stack");
    _wheelFrame = _root->Q<Element>("wheel-frame");
    _verdict = _root->Q<Element>("verdict");
    _railBand = _root->Q<Element>("rail");
    if (_wheelStack == nullptr) return;
    _wheel = GameShows::ShowWheel::Make(
        {"ct__wheel", NtWheel::InkClass(), NtWheel::RimInk(), kBandInner, kChromeClass});
    // The sheet gives the marks their largest size; on a small wheel they shrink to the rim.
    _rimFit.Reset();
    _rimLabels = GameShows::ShowWheel::AddRimLabels(
        *_wheel, "show-wheel__rim-labels", "show-wheel__rim-spoke", kSegments,
        [](int32_t i) -> std::optional<GameShows::ShowWheel::RimMark> {
            const auto key = NtWheel::At(i);
            const NtPosition* position = key ? NtBoard::Find(*key) : nullptr;
            if (position == nullptr) return std::nullopt;
            GameShows::ShowWheel::RimMark mark{NtBoard::RimMark(*key), {"show-wheel__rim-mark"}};
            if (position->Group == NtGroup::Bonuses) mark.Classes.emplace_back("show-wheel__rim-mark--bonus");
            if (const auto cls = NtWheel::MarkClassFor(*key)) mark.Classes.emplace_back(*cls);
            return mark;
        });
    _rimLabels.Layer->RegisterCallback<Platform::Ui::GeometryChangedEvent>(
        _life.Bind([this](Platform::Ui::GeometryChangedEvent&) { FitRimMarks(); }));
    _wheelStack->Insert(0, _wheel);
    _spin = GameShows::ShowWheel::MakeSpin(_wheel, _root->Self(), kSegments, _life.Bind([this] {
        _context.Feel().Play(Client::Feel::GameSound::PawlTick, kPawlVolume);
    }));
    _wheelGlow = GameShows::ShowWheel::Dress(
        *_root, *_wheelStack,
        {"nt__hub-disc", "ct__hub-machine", "show-wheel__pointer", "ct__pointer-blade"});

    if (_wheelFrame == nullptr) return;
    const auto refit = _life.Bind([this](Platform::Ui::GeometryChangedEvent&) { FitWheel(); });
    for (Element* watched : {_wheelFrame, _verdict, _railBand, _liveBand})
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
    if (_wheelFrame == nullptr || _wheelStack == nullptr) return;
    const auto frame = _wheelFrame->Resolved();
    const float w = frame.Width();
    const float h = frame.Height();
    if (!std::isfinite(w) || !std::isfinite(h)) return;
    const float crown = std::max(TopInset(_railBand), TopInset(_liveBand));
    float foot = 0;
    if (_verdict != nullptr) {
        // The verdict sits at the frame's bottom: its offset is what its box leaves below it.
        const auto box = _verdict->Layout();
        foot = WheelFit::Reserve(_verdict->Resolved().Height(),
                                 _wheelFrame->Layout().Height - (box.Y + box.Height));
    }
    const Fit fit = FitOf(w, h, crown, foot);
    if (WheelFit::Moves(frame.PaddingTop(), fit.Crown))
        _wheelFrame->Style().Set(Platform::Ui::PropertyId::PaddingTop, Length::Px(fit.Crown));
    if (WheelFit::Moves(frame.PaddingBottom(), fit.Foot))
        _wheelFrame->Style().Set(Platform::Ui::PropertyId::PaddingBottom, Length::Px(fit.Foot));
    if (!fit.Side) return;
    if (WheelFit::Moves(_wheelStack->Resolved().Width(), *fit.Side)) {
        _wheelStack->Style().SetWidth(Length::Px(*fit.Side));
        _wheelStack->Style().SetHeight(Length::Px(*fit.Side));
    }
    FitRimMarks();
}

void NeonTimeScreen::FitRimMarks()
{
    _rimFit.Fit(_rimLabels, kSegments, kRimMarkFill, kRimMarkFloor);
}

} // namespace Casino::Games::NeonTime
