/*
 * Builds the wheel's element tree and keeps the state that its paint callbacks read. The wheel
 * paints its bands itself, while marks and recall strips are painted on a child layer that can be
 * redrawn alone. Hidden probes under the palette host turn style classes into colours, which the
 * bands and the chrome refer to by shared pointer. Setters store their data and mark the affected
 * layer dirty, and the drawing follows in the paint callbacks. Rotation is passed to the inline
 * style and leaves both layers as they are.
 */
#include "GameArt/Wheels/WheelElement.h"

#include "Platform/Ui/Events/Events.h"
#include "Platform/Ui/Tree/PaintedElement.h"

#include <utility>

namespace Casino::Games::Wheels {

namespace {

using Platform::Ui::Element;

std::shared_ptr<Element> NewIgnoringElement(std::string_view className)
{
    auto element = std::make_shared<Element>();
    element->AddClass(className);
    element->SetPickingMode(Platform::Ui::PickingMode::Ignore);
    return element;
}

} // namespace

WheelElement::WheelElement()
{
    _bands.reserve(InitialBandCapacity);
    SetPickingMode(Platform::Ui::PickingMode::Ignore);

    // Probes only lend their colours; hidden elements still resolve their style.
    _probeHost = NewIgnoringElement(PaletteClass);
    _probeHost->Style().SetDisplay(Platform::Ui::Display::None);
    Add(_probeHost);

    _highlightHost = NewIgnoringElement(HighlightsClass);
    Platform::Ui::PaintedElement::FillParent(_highlightHost->Style());
    // The callback hangs on the layer but runs the wheel's own method, so the highlights use the
    // wheel's bands and style.
    _highlightHost->AddPaintCallback(
        [this](Platform::Ui::MeshGenerationContext& context) { PaintHighlights(context); });
    Add(_highlightHost);

    _labelHost = NewIgnoringElement(LabelsClass);
    Platform::Ui::PaintedElement::FillParent(_labelHost->Style());
    Add(_labelHost);

    AddPaintCallback([this](Platform::Ui::MeshGenerationContext& context) { Paint(context); });
    // The radii are worked out from the box at paint time, so a new size needs both layers
    // redrawn.
    RegisterCallback<Platform::Ui::GeometryChangedEvent>(
        [this](Platform::Ui::GeometryChangedEvent&) { Repaint(); });
    RegisterCallback<Platform::Ui::CustomStyleResolvedEvent>(
        [this](Platform::Ui::CustomStyleResolvedEvent& event) {
            if (!event.TransformOnly()) Repaint(); // turning moves the cached raster
        });
}

std::shared_ptr<Element> WheelElement::AddProbe(std::string_view extraClass)
{
    auto probe = std::make_shared<Element>();
    probe->SetPickingMode(Platform::Ui::PickingMode::Ignore);
    if (!extraClass.empty()) probe->AddClass(extraClass);
    _probeHost->Add(probe);
    return probe;
}

std::vector<std::shared_ptr<Element>> WheelElement::BuildPalette(std::span<const std::string> classNames)
{
    std::vector<std::shared_ptr<Element>> probes;
    probes.reserve(classNames.size());
    for (const std::string& name : classNames) {
        // An empty name still gets a probe, which keeps each probe's position equal to its name's
        // index, the number WheelBand::Ink refers to.
        auto probe = AddProbe(InkClass);
        if (!name.empty()) probe->AddClass(name);
        probes.push_back(std::move(probe));
    }
    return probes;
}

std::vector<std::shared_ptr<Element>>
WheelElement::BuildPalette(std::initializer_list<std::string_view> classNames)
{
    // The strings are owned here because the span overload only views them; they last until it
    // returns.
    std::vector<std::string> names(classNames.begin(), classNames.end());
    return BuildPalette(std::span<const std::string>(names));
}

std::shared_ptr<WheelChrome> WheelElement::UseChrome(std::string_view baseClass)
{
    if (baseClass.empty()) {
        _chrome = nullptr;
        Repaint();
        return _chrome;
    }
    auto chrome = std::make_shared<WheelChrome>();
    // The slots must stand in the same order as WheelChrome::Suffixes. The assertion below
    // compares the counts, not the order, so a swapped pair would compile and exchange two
    // colours.
    std::shared_ptr<Element>* slots[] = {&chrome->BezelLit, &chrome->BezelBody, &chrome->BezelShade,
                                         &chrome->Fret,     &chrome->FretLit,   &chrome->Pip,
                                         &chrome->Stud};
    static_assert(std::size(slots) == WheelChrome::Suffixes.size());
    for (std::size_t i = 0; i < WheelChrome::Suffixes.size(); ++i) {
        std::string name(baseClass);
        name += WheelChrome::Suffixes[i];
        *slots[i] = AddProbe(name);
    }
    _chrome = std::move(chrome);
    Repaint();
    return _chrome;
}

void WheelElement::SetChrome(std::shared_ptr<WheelChrome> chrome)
{
    // Null is allowed and means no chrome; the painters test for it.
    _chrome = std::move(chrome);
    Repaint();
}

void WheelElement::SetBands(std::vector<WheelBand> bands)
{
    _bands = std::move(bands);
    Repaint();
}

void WheelElement::SetRotationDeg(float degrees)
{
    _rotationDeg = degrees;
    Style().SetRotate(degrees);
}

float WheelElement::RotationForPosition(int position, int segmentCount)
{
    if (segmentCount < 1) return 0;
    // Half a segment is added to aim at the centre. With 8 segments, position 0 is centred at
    // -67.5 degrees, and turning by -22.5 brings it to -90, the top.
    return -360.0f / static_cast<float>(segmentCount) * (static_cast<float>(position) + 0.5f);
}

// The pointer goes into _bands, so it must not be kept past a SetBands call.
WheelBand* WheelElement::BandAt(int bandIndex)
{
    if (bandIndex < 0 || bandIndex >= static_cast<int>(_bands.size())) return nullptr;
    return &_bands[static_cast<std::size_t>(bandIndex)];
}

void WheelElement::Mark(int bandIndex, int position)
{
    WheelBand* band = BandAt(bandIndex);
    if (!band) return;
    // The position is stored unchecked. PaintMarks skips one that is not a segment, so passing
    // WheelBand::None clears this band's mark.
    band->Marked = position;
    _highlightHost->MarkDirtyRepaint();
}

void WheelElement::Recall(int bandIndex, int position)
{
    WheelBand* band = BandAt(bandIndex);
    if (!band) return;
    band->Recalled = position;
    _highlightHost->MarkDirtyRepaint();
}

void WheelElement::Strike(int bandIndex, std::span<const int> positions)
{
    WheelBand* band = BandAt(bandIndex);
    if (!band) return;
    band->Struck.assign(positions.begin(), positions.end());
    // Strikes are painted on the wheel itself, not on the highlight layer, so the wheel must be
    // redrawn.
    Repaint();
}

void WheelElement::ClearMarks()
{
    for (WheelBand& band : _bands)
        band.Marked = WheelBand::None;
    _highlightHost->MarkDirtyRepaint();
}

void WheelElement::ClearRecalls()
{
    for (WheelBand& band : _bands)
        band.Recalled = WheelBand::None;
    _highlightHost->MarkDirtyRepaint();
}

void WheelElement::ClearStrikes()
{
    for (WheelBand& band : _bands)
        band.Struck.clear();
    Repaint();
}

// Marks both layers, since the highlights depend on the same bands, box and style as the wheel.
void WheelElement::Repaint()
{
    MarkDirtyRepaint();
    _highlightHost->MarkDirtyRepaint();
}

} // namespace Casino::Games::Wheels
