// The Crazy Time screen's wheel: its assembly from the shared wheel art and the rim table, the
// rim labels on their spokes, and the fitting of wheel, rim marks and hub mark to the layout.
#include "Games/CrazyTime/CrazyTimeScreen.h"

#include "Feel/Depth/GlowLayer.h"
#include "GameArt/Wheels/WheelElement.h"
#include "GameArt/Wheels/WheelSpin.h"
#include "GameKit/GameShows/ShowWheel.h"
#include "GameKit/GameShows/WheelFit.h"
#include "Games/CrazyTime/CtBoard.h"
#include "Games/CrazyTime/CtWheel.h"
#include "Platform/Ui/Controls/Label.h"
#include "Platform/Ui/Events/Events.h"
#include "Platform/Ui/Tree/Element.h"

#include <algorithm>
#include <cmath>

namespace Casino::Games::CrazyTime {

using GameShows::WheelFit;
using Platform::Ui::Element;
using Platform::Ui::Label;
using Platform::Ui::Length;

void CrazyTimeScreen::BuildWheel()
{
    _wheelStack = _root->Q<Element>("wheel-stack");
    _wheelFrame = _root->Q<Element>("wheel-frame");
    _verdict = _root->Q<Element>("verdict");
    if (_wheelStack == nullptr) return;
    _wheel = GameShows::ShowWheel::Make(
        {"ct__wheel", CtWheel::InkClass(), CtWheel::RimInk(), kBandInner, kChromeClass});
    BuildRimLabels();
    _wheelStack->Insert(0, _wheel);
    _spin = GameShows::ShowWheel::MakeSpin(_wheel, _root->Self(), kSegments, _life.Bind([this] {
        _context.Feel().Play(Client::Feel::GameSound::PawlTick, kPawlVolume);
    }));
    _wheelGlow = GameShows::ShowWheel::Dress(
        *_root, *_wheelStack,
        {"ct__hub-disc", "ct__hub-machine", "show-wheel__pointer", "ct__pointer-blade"});

    if (_wheelFrame == nullptr) return;
    const auto refit = _life.Bind([this](Platform::Ui::GeometryChangedEvent&) { FitWheel(); });
    _wheelFrame->RegisterCallback<Platform::Ui::GeometryChangedEvent>(refit);
    if (_verdict != nullptr) _verdict->RegisterCallback<Platform::Ui::GeometryChangedEvent>(refit);
    FitWheel();
}

void CrazyTimeScreen::BuildRimLabels()
{
    _rimFit.Reset();
    _rimLabels = GameShows::ShowWheel::AddRimLabels(
        *_wheel, "show-wheel__rim-labels", "show-wheel__rim-spoke", kSegments,
        [](int32_t i) -> std::optional<GameShows::ShowWheel::RimMark> {
            const auto key = CtWheel::At(i);
            const CtPosition* position = key ? CtBoard::Find(*key) : nullptr;
            if (position == nullptr) return std::nullopt;
            GameShows::ShowWheel::RimMark mark{std::string(position->Mark), {"show-wheel__rim-mark"}};
            if (position->Group == CtGroup::Bonuses) mark.Classes.emplace_back("show-wheel__rim-mark--bonus");
            if (const auto suffix = CtWheel::SuffixOf(*key))
                mark.Classes.push_back(std::string(CtWheel::kRimMarkPrefix) + std::string(*suffix));
            return mark;
        });
    _rimLabels.Layer->RegisterCallback<Platform::Ui::GeometryChangedEvent>(
        _life.Bind([this](Platform::Ui::GeometryChangedEvent&) { FitRimMarks(); }));
}

void CrazyTimeScreen::FitWheel()
{
    if (_wheelFrame == nullptr || _wheelStack == nullptr) return;
    const auto frame = _wheelFrame->Resolved();
    const float w = frame.Width();
    const float h = frame.Height();
    if (!std::isfinite(w) || !std::isfinite(h)) return;
    float reserve = 0;
    if (_verdict != nullptr) {
        // The verdict sits at the frame's bottom: its offset is what its box leaves below it.
        const auto box = _verdict->Layout();
        reserve = WheelFit::Reserve(_verdict->Resolved().Height(),
                                    _wheelFrame->Layout().Height - (box.Y + box.Height));
    }
    if (WheelFit::Moves(frame.PaddingBottom(), reserve))
        _wheelFrame->Style().Set(Platform::Ui::PropertyId::PaddingBottom, Length::Px(reserve));
    const auto side = WheelFit::Side(w, h, reserve, kWheelBleed);
    if (!side) return;
    if (WheelFit::Moves(_wheelStack->Resolved().Width(), *side)) {
        _wheelStack->Style().SetWidth(Length::Px(*side));
        _wheelStack->Style().SetHeight(Length::Px(*side));
    }
    FitRimMarks();
    FitHubMark();
}

void CrazyTimeScreen::FitRimMarks()
{
    _rimFit.Fit(_rimLabels, kSegments, kRimMarkFill, kRimMarkFloor);
}

void CrazyTimeScreen::FitHubMark()
{
    if (_hubValue == nullptr || _hubValue->Parent() == nullptr) return;
    const auto hub = _hubValue->Parent()->Resolved();
    const float inner =
        hub.Width() - hub.PaddingLeft() - hub.PaddingRight() - hub.BorderLeftWidth() - hub.BorderRightWidth();
    if (!(inner > 0)) return;
    if (!(_hubMarkBase > 0)) {
        const float base = _hubValue->Resolved().FontSize();
        if (!(base > 0)) return;
        _hubMarkBase = base;
    }
    const auto size = WheelFit::HubMarkFont(inner, _hubMarkBase, kHubMarkWidestChars);
    if (!size || !WheelFit::Moves(_hubMarkShown, *size)) return;
    _hubMarkShown = *size;
    _hubValue->Style().SetFontSize(*size);
}

} // namespace Casino::Games::CrazyTime
