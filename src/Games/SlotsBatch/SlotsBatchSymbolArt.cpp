/*
 * Ties each symbol mark to the function that draws it and lends that drawing to the shared
 * wheel-mark art. Painting and label making pass Draw along as a callback; when the art calls it,
 * Draw looks the mark up in a table and runs the glyph with a pen made for that element's map and
 * size. The table is indexed by the mark's number, so its order must follow the enum.
 */
#include "Games/SlotsBatch/SlotsBatchSymbolArt.h"

#include "GameArt/Wheels/WheelMarkArt.h"
#include "Games/SlotsBatch/SlotsBatchGlyphs.h"
#include "Platform/Ui/Controls/Label.h"

#include <array>

namespace Casino::Games::SlotsBatch {

using Platform::Ui::Painter2D;
using Wheels::WheelMarkArt;
using Wheels::WheelMarkMap;

namespace {

using Glyph = void (*)(const SlotsBatchGlyphPen&);

// Indexed by mark value; None has no glyph.
constexpr std::array<Glyph, SlotsBatchMarkCount> kGlyphs{
    nullptr,           Glyphs::Bolt,    Glyphs::DoubleSeven, Glyphs::Seven,
    Glyphs::Coil,      Glyphs::Battery, Glyphs::Spark,       Glyphs::Fuse,
    Glyphs::Rupee,     Glyphs::Melon,   Glyphs::Pomegranate, Glyphs::Orange,
    Glyphs::Guava,     Glyphs::Banana,  Glyphs::Mango,       Glyphs::Crown,
    Glyphs::Ruby,      Glyphs::Diamond, Glyphs::Emerald,     Glyphs::Sapphire,
    Glyphs::Pearl,     Glyphs::Amber,   Glyphs::Trophy,      Glyphs::Sixer,
    Glyphs::Bat,       Glyphs::Helmet,  Glyphs::Ball,        Glyphs::Stumps,
    Glyphs::Gloves,    Glyphs::Rocket,  Glyphs::Anar,        Glyphs::Chakra,
    Glyphs::Phuljhari, Glyphs::Laddu,   Glyphs::Diya,        Glyphs::Cracker,
    Glyphs::Group,     Glyphs::Sum,     Glyphs::Unknown};

// These two checks pin the table to the enum at build time. An entry added or dropped before
// Cracker shifts it and stops the build, but two earlier entries swapped with each other would
// pass.
static_assert(kGlyphs[static_cast<int>(SlotsBatchMark::Cracker)] == &Glyphs::Cracker);
static_assert(kGlyphs[static_cast<int>(SlotsBatchMark::Unknown)] == &Glyphs::Unknown);

} // namespace

void SlotsBatchSymbolArt::Paint(Platform::Ui::Element* element, SlotsBatchMark mark)
{
    WheelMarkArt::PaintMark(element, mark, &Draw);
}

void SlotsBatchSymbolArt::Clear(Platform::Ui::Element* element)
{
    if (element != nullptr) WheelMarkArt::Clear(element);
}

SlotsBatchMark SlotsBatchSymbolArt::BoundMark(const Platform::Ui::Element& element)
{
    const auto bound = WheelMarkArt::BoundMark(element);
    // The shared art hands back an optional value that is not typed as this game's mark, hence the
    // cast.
    return bound ? static_cast<SlotsBatchMark>(*bound) : SlotsBatchMark::None;
}

std::shared_ptr<Platform::Ui::Label> SlotsBatchSymbolArt::NewLabel(SlotsBatchMark mark,
                                                                   std::span<const std::string_view> classes)
{
    return WheelMarkArt::NewLabel(classes, mark, &Draw);
}

std::shared_ptr<Platform::Ui::Label>
SlotsBatchSymbolArt::NewLabel(SlotsBatchMark mark, std::initializer_list<std::string_view> classes)
{
    return NewLabel(mark, std::span<const std::string_view>(classes.begin(), classes.size()));
}

void SlotsBatchSymbolArt::Draw(Painter2D& painter, const WheelMarkMap& map, float size, SlotsBatchMark mark)
{
    const auto index = static_cast<int>(mark);
    // The range test guards the table lookup and keeps None, whose entry is null, from being
    // called. Writing the size test as a negation also turns away NaN, which a plain "size <= 0"
    // would let through.
    if (index <= 0 || index >= SlotsBatchMarkCount || !(size > 0)) return;
    kGlyphs[static_cast<std::size_t>(index)](SlotsBatchGlyphPen(painter, map, size));
}

} // namespace Casino::Games::SlotsBatch
