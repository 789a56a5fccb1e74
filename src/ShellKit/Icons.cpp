/*
 * Turns an element name or a glyph value into a painted icon. BindAll walks a tree and hands each
 * name it recognises to Apply, which stores the glyph in the element's user data and adds a paint
 * callback. When that callback runs, Draw reads the element's box, colour and classes afresh, sets
 * the pen and leaves the shape to IconArt. The stored glyph is how Apply tells a repeat from a
 * change, so on an element with an icon nothing else may use that slot.
 */
#include "ShellKit/Icons.h"

#include "ShellKit/IconArt.h"

#include "Platform/Ui/Tree/Element.h"
#include "Platform/Ui/Tree/MeshGenerationContext.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>
#include <string>

namespace Casino::Shell {

namespace {

using Platform::Ui::Element;

// Names by value, None first.
constexpr std::array<std::string_view, kIconGlyphCount + 1> kNames = {
    "None",   "Play", "Wallet", "Bets",     "Profile", "Coin",    "Plus",   "Chevron", "Bolt", "Trophy",
    "Rocket", "Lock", "Alert",  "Diya",     "Shield",  "Heart",   "Search", "Gift",    "Live", "Slots",
    "Table",  "Seat", "Refer",  "Withdraw", "Deposit", "Support", "Star",   "Clock"};

bool EqualsIgnoringCase(std::string_view a, std::string_view b)
{
    // The sizes are compared first, so std::equal never reads past the end of b. The casts matter
    // because std::tolower is undefined for negative char values.
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) ==
                      std::tolower(static_cast<unsigned char>(y));
           });
}

bool IsPaintable(IconGlyph glyph)
{
    // An IconGlyph can carry any int32_t through a cast, so this range check is also what keeps
    // the index into kNames valid.
    const auto value = static_cast<int32_t>(glyph);
    return value >= 1 && value <= kIconGlyphCount;
}

} // namespace

void Icons::Apply(Element* element, IconGlyph glyph)
{
    if (element == nullptr || glyph == IconGlyph::None) return;
    // The pointer form of any_cast gives null when the slot is empty or holds another type;
    // painters already on the element are then kept.
    if (const auto* bound = std::any_cast<IconGlyph>(&element->UserData())) {
        if (*bound == glyph) return;
        // A new glyph replaces every painter of the element, not only the old icon's.
        element->ClearPaintCallbacks();
    }
    element->UserData() = glyph;
    element->SetPickingMode(Platform::Ui::PickingMode::Ignore);
    // The callback captures the glyph by value and never looks at the slot again, so changing the
    // slot alone would not change the picture.
    element->AddPaintCallback(
        [glyph](Platform::Ui::MeshGenerationContext& context) { Draw(context, glyph); });
    element->MarkDirtyRepaint();
}

void Icons::BindAll(Element* root)
{
    if (root == nullptr) return;
    root->Walk([](Element& element) {
        const std::string& name = element.Name();
        if (!name.starts_with(kNamePrefix)) return;
        if (const auto glyph = GlyphNamed(std::string_view(name).substr(kNamePrefix.size())))
            Apply(&element, *glyph);
    });
}

void Icons::Draw(Platform::Ui::MeshGenerationContext& context, IconGlyph glyph)
{
    if (!IsPaintable(glyph)) return;
    const Element& element = context.VisualElement();
    // 1. The content box.
    const Platform::Ui::Rect box = element.ContentRect();
    if (!std::isfinite(box.Width) || !std::isfinite(box.Height) || !(box.Width > 0) || !(box.Height > 0))
        return;
    // 2. The ink: the resolved text colour, for strokes and fills alike.
    const Platform::Ui::Color ink = element.Resolved().Color();
    // 3. The drawing square, centred in the content box.
    const float side = std::min(box.Width, box.Height);
    // A 40 by 24 box at (0, 0) gives side 24, corner (8, 0) and a pen 2 wide.
    const Platform::Ui::Vec2 corner{box.X + (box.Width - side) / 2, box.Y + (box.Height - side) / 2};
    // 4. The pen.
    auto& painter = context.Painter();
    painter.SetStrokeColor(ink);
    painter.SetFillColor(ink);
    painter.SetLineWidth(side / kLineWidthDivisor);
    painter.SetLineCap(Platform::Ui::LineCap::Round);
    painter.SetLineJoin(Platform::Ui::LineJoin::Round);
    // 5. The shapes.
    IconArt::Draw(painter, glyph, corner, side, element.HasClass(kFavouriteClass));
}

std::optional<IconGlyph> Icons::GlyphNamed(std::string_view name)
{
    std::string bare;
    bare.reserve(name.size());
    for (char c : name)
        if (c != '-') bare.push_back(c);
    // Starting at 1 keeps "none" from matching. With the dashes gone, "with-draw" finds Withdraw,
    // while an empty name matches no entry and falls through to nullopt.
    for (int32_t value = 1; value <= kIconGlyphCount; ++value)
        if (EqualsIgnoringCase(bare, kNames[static_cast<std::size_t>(value)]))
            return static_cast<IconGlyph>(value);
    return std::nullopt;
}

std::string_view Icons::NameOf(IconGlyph glyph)
{
    return IsPaintable(glyph) ? kNames[static_cast<std::size_t>(glyph)] : kNames[0];
}

IconGlyph Icons::BoundGlyph(const Element& element)
{
    // The slot is only read here; the toolkit offers it without a const overload.
    const auto* bound = std::any_cast<IconGlyph>(&const_cast<Element&>(element).UserData());
    return bound != nullptr ? *bound : IconGlyph::None;
}

} // namespace Casino::Shell
