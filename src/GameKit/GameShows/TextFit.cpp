/*
 * Shrinks or regrows a label's font as the label or its box changes size. Each pass measures the
 * text at the present font, takes the free width from RoomOf and lets Want turn the two into a
 * size. A written font may change the geometry and start another pass, so very small corrections
 * are dropped.
 */
#include "GameKit/GameShows/TextFit.h"

#include "Platform/Ui/Controls/Label.h"
#include "Platform/Ui/Documents/Panel.h"
#include "Platform/Ui/Events/Events.h"
#include "Platform/Ui/Layout/ITextMeasurer.h"
#include "Platform/Ui/Tree/Element.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace Casino::Games::GameShows {

using Platform::Ui::Element;
using Platform::Ui::Label;

namespace {

// A figure that cannot be a length counts as none.
float Usable(float value)
{
    return std::isfinite(value) && value > 0 ? value : 0.0f;
}

bool Positive(float value)
{
    return std::isfinite(value) && value > 0;
}

} // namespace

TextFit::TextFit(Label* label, Element* box) : _label(label)
{
    if (_label == nullptr) return;
    _box = box != nullptr ? box : (_label->Parent() != nullptr ? _label->Parent() : _label);
    const auto refit = _life.Bind([this](Platform::Ui::GeometryChangedEvent&) { Apply(); });
    _label->RegisterCallback<Platform::Ui::GeometryChangedEvent>(refit);
    if (_box != _label) _box->RegisterCallback<Platform::Ui::GeometryChangedEvent>(refit);
}

std::optional<float> TextFit::Want(float current, float ceiling, bool empty, float room, float width)
{
    if (!Positive(ceiling)) return std::nullopt;
    if (empty) return ceiling;
    if (!Positive(room) || !Positive(width) || !Positive(current)) return std::nullopt;
    // The ratio holds only if width was measured at current. With ceiling and current 20, room 80
    // and width 100 give 16; room 50 gives 10, which is raised to the floor of 12.4.
    return std::clamp(current * room / width, kFloorShare * ceiling, ceiling);
}

float TextFit::RoomOf(const Label& label, const Element& box)
{
    const auto own = label.Resolved();
    float room = Usable(box.ContentRect().Width);
    room -= Usable(own.MarginLeft()) + Usable(own.MarginRight());
    if (&label != &box) room -= Usable(own.PaddingLeft()) + Usable(own.PaddingRight());
    const auto direction = box.Computed().FlexDirection;
    const bool row =
        direction == Platform::Ui::FlexDirection::Row || direction == Platform::Ui::FlexDirection::RowReverse;
    // Siblings take width from the label only in a row that holds it directly, and absolute ones
    // take none. A crowded row can bring the room to zero or less, which Want answers with none,
    // so the font stays.
    if (row && label.Parent() == &box) {
        for (const auto& child : box.Children()) {
            if (child.get() == &label || child->Computed().Position == Platform::Ui::Position::Absolute)
                continue;
            const auto other = child->Resolved();
            room -= Usable(other.Width()) + Usable(other.MarginLeft()) + Usable(other.MarginRight());
        }
    }
    return room;
}

void TextFit::Apply()
{
    if (_label == nullptr || _box == nullptr) return;
    const float current = _label->Resolved().FontSize();
    if (!Positive(current)) return;
    // Taken once: a later pass sees the already shrunk font, and adopting that as the ceiling
    // would stop the text from growing back.
    if (_ceiling <= 0) _ceiling = current;
    const bool empty = _label->Text().empty();
    float width = 0;
    if (!empty) {
        Platform::Ui::Panel* panel = _label->GetPanel();
        if (panel == nullptr) return;
        width = panel->TextMeasurer()
                    .Measure(_label->Text(), _label->Computed(), std::numeric_limits<float>::quiet_NaN())
                    .X;
    }
    const std::optional<float> want = Want(current, _ceiling, empty, RoomOf(*_label, *_box), width);
    if (!want || std::abs(*want - current) < kMinStep) return;
    _label->Style().SetFontSize(*want);
}

} // namespace Casino::Games::GameShows
