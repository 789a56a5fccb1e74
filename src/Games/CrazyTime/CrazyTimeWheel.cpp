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
    const bool built = _core.BuildWheel(
        {"ct__wheel", CtWheel::InkClass(), CtWheel::RimInk(), kBandInner, kChromeClass},
        [](int32_t i) -> std::optional<GameShows::ShowWheel::RimMark> {
            // A segment index with no key, or with a key the board does not know, gets no rim
            // mark.
            const auto key = CtWheel::At(i);
            const CtPosition* position = key ? CtBoard::Find(*key) : nullptr;
            if (position == nullptr) return std::nullopt;
            GameShows::ShowWheel::RimMark mark{std::string(position->Mark), {"show-wheel__rim-mark"}};
            if (position->Group == CtGroup::Bonuses) mark.Classes.emplace_back("show-wheel__rim-mark--bonus");
            // The suffix class is added only for keys that have one; the others keep the shared
            // classes alone.
            if (const auto suffix = CtWheel::SuffixOf(*key))
                mark.Classes.push_back(std::string(CtWheel::kRimMarkPrefix) + std::string(*suffix));
            return mark;
        },
        {"ct__hub-disc", "ct__hub-machine", "show-wheel__pointer", "ct__pointer-blade"});
    Element* frame = _core.WheelFrame();
    if (!built || frame == nullptr) return;
    // Binding through _life makes the callback drop itself once the screen is gone, even if the
    // elements remain.
    const auto refit = _life.Bind([this](Platform::Ui::GeometryChangedEvent&) { FitWheel(); });
    frame->RegisterCallback<Platform::Ui::GeometryChangedEvent>(refit);
    // The verdict is watched too, because the room reserved for it takes part in the fit.
    if (Element* verdict = _core.Verdict())
        verdict->RegisterCallback<Platform::Ui::GeometryChangedEvent>(refit);
    // Fits once now, in case the layout is already settled and raises no further event.
    FitWheel();
}

void CrazyTimeScreen::FitWheel()
{
    Element* wheelFrame = _core.WheelFrame();
    Element* wheelStack = _core.WheelStack();
    if (wheelFrame == nullptr || wheelStack == nullptr) return;
    const auto frame = wheelFrame->Resolved();
    const float w = frame.Width();
    const float h = frame.Height();
    // Sizes that are not finite cannot be fitted; a later geometry event tries again.
    if (!std::isfinite(w) || !std::isfinite(h)) return;
    const float reserve = _core.VerdictReserve();
    // Styles are written only when the value really moves. Each write can change the geometry and
    // bring control back here, so unconditional writes could keep the layout running.
    if (WheelFit::Moves(frame.PaddingBottom(), reserve))
        wheelFrame->Style().Set(Platform::Ui::PropertyId::PaddingBottom, Length::Px(reserve));
    const auto side = WheelFit::Side(w, h, reserve, kWheelBleed);
    if (!side) return;
    if (WheelFit::Moves(wheelStack->Resolved().Width(), *side)) {
        wheelStack->Style().SetWidth(Length::Px(*side));
        wheelStack->Style().SetHeight(Length::Px(*side));
    }
    // The marks are fitted even when the side did not move.
    _core.FitRimMarks();
    FitHubMark();
}

void CrazyTimeScreen::FitHubMark()
{
    Label* hubValue = _core.HubValue();
    if (hubValue == nullptr || hubValue->Parent() == nullptr) return;
    const auto hub = hubValue->Parent()->Resolved();
    // The width left for text: a hub 100 wide with padding of 8 and a border of 2 on each side
    // leaves 80.
    const float inner =
        hub.Width() - hub.PaddingLeft() - hub.PaddingRight() - hub.BorderLeftWidth() - hub.BorderRightWidth();
    // Written as a negation so that a NaN width is turned away as well as zero or less.
    if (!(inner > 0)) return;
    // The base size is read once, before this method first sets the font. Read again later, it
    // would be the fitted size, and each fit would build on the one before.
    if (!(_hubMarkBase > 0)) {
        const float base = hubValue->Resolved().FontSize();
        if (!(base > 0)) return;
        _hubMarkBase = base;
    }
    const auto size = WheelFit::HubMarkFont(inner, _hubMarkBase, kHubMarkWidestChars);
    if (!size || !WheelFit::Moves(_hubMarkShown, *size)) return;
    _hubMarkShown = *size;
    hubValue->Style().SetFontSize(*size);
}

} // namespace Casino::Games::CrazyTime
