/*
 * Draws a pile of chips as rounded rectangles, sized as shares of the content box and coloured
 * from the resolved style. SetChips stores the count and asks for a repaint, and Paint reads that
 * count when it runs. Land leaves the count alone: it sets a short-lived class and hands movement
 * and sound to CardTravel, or plays the sound itself when there is no source.
 */
#include "GameArt/Table/ChipStackElement.h"

#include "Feel/PaintedArt.h"
#include "GameArt/Table/CardTravel.h"
#include "GameArt/Table/TableArt.h"
#include "Platform/Ui/Tree/PaintedElement.h"
#include "Platform/Ui/Tree/PainterShapes.h"

#include <algorithm>
#include <cstdint>

namespace Casino::Games::Table {

using Platform::Ui::Color;
using Platform::Ui::LineJoin;
using Platform::Ui::Painter2D;
using Platform::Ui::PainterShapes;
using Platform::Ui::Rect;

namespace {

constexpr float kMinBoxPx = 2.0f;
constexpr float kMinRimPx = 1.0f;
constexpr int64_t kPulseMs = 1;
constexpr int64_t kLandDelayMs = 1;
constexpr float kNoTilt = 0.0f;
// The chip's side shows below its face by this share of the chip height.
constexpr float kSideDrop = 0.3f;
// The rim ring sits this many rim insets lower, and is this many insets shorter.
constexpr float kRimDrop = 0.35f;
// Twice kRimDrop, which leaves equal gaps above and below the ring.
constexpr float kRimShrink = 0.7f;

} // namespace

ChipStackElement::ChipStackElement()
{
    AddClass(kBaseClass);
    // Drawn from its own style, box and count alone: a restyle above it (a table's phase class)
    // that leaves its values as they were records nothing again.
    Platform::Ui::PaintedElement::WireOwnStyle(
        *this, [this](Platform::Ui::MeshGenerationContext& context) { Paint(context); });
}

std::shared_ptr<ChipStackElement> ChipStackElement::In(Platform::Ui::Element* spot)
{
    return Platform::Ui::PaintedElement::In<ChipStackElement>(spot);
}

void ChipStackElement::SetChips(int count)
{
    // Clamping comes before the comparison, so going from 6 to 9 changes nothing and causes no
    // repaint.
    const int clamped = std::clamp(count, 0, MaxChips);
    if (clamped == _chips) return;
    _chips = clamped;
    EnableClass(kShownClass, clamped >= 1);
    MarkDirtyRepaint();
}

void ChipStackElement::Land(std::function<Platform::Ui::Vec2()> fromWorld,
                            std::shared_ptr<Client::Feel::GameFeedback> feedback)
{
    AddClass(kLandingClass);
    // The scheduler never runs an item after its element died, so `this` is safe here.
    Schedule().Execute([this] { RemoveClass(kLandingClass); }).StartingIn(kPulseMs);
    if (fromWorld) {
        // Fly plays the sound at release, so returning here keeps it from sounding twice.
        CardTravel::Fly(this, std::move(fromWorld), kLandDelayMs, kNoTilt, nullptr, LandVolume,
                        std::move(feedback));
        return;
    }
    (feedback ? feedback : Client::Feel::GameFeedback::App())
        ->Play(Client::Feel::GameSound::BetTick, LandVolume);
}

void ChipStackElement::Paint(Platform::Ui::MeshGenerationContext& context)
{
    if (_chips <= 0) return;
    const Rect box = ContentRect();
    // Written as negated comparisons so that a NaN size is turned away as well.
    if (!(box.Width > kMinBoxPx) || !(box.Height > kMinBoxPx)) return;
    const auto style = Resolved();
    const Color face = style.Color();
    // The face colour decides for the whole stack: when it is invisible, sides and rims are not
    // drawn either.
    if (!TableArt::Visible(face)) return;
    const Color side = style.BackgroundTintColor();
    const Color rim = style.BorderTopColor();
    const float line = Client::Feel::ArtLength(*this, "--chip-rim-width");
    const bool rimmed = line > 0 && TableArt::Visible(rim);
    Painter2D& painter = context.Painter();

    const float chipWidth = ChipWidth * box.Width;
    const float chipHeight = ChipHeight * box.Height;
    // Half of the shorter side serves as the corner radius, which gives the chips fully rounded
    // ends.
    const float m = std::min(chipWidth, chipHeight);
    const float rimInset = RimInset * m;
    const float left = box.X + (box.Width - chipWidth) / 2;
    painter.SetLineWidth(line);
    painter.SetLineJoin(LineJoin::Round);
    for (int i = 0; i < _chips; ++i) {
        // Chips are painted from the bottom up, so each one overlaps the one below. In a box 100
        // high starting at 0, a chip is 30 high and the tops lie at 70, 58.5 and so on up to 12.5
        // for the sixth, still inside the box.
        const float top = box.Y + box.Height - chipHeight - ChipRise * box.Height * static_cast<float>(i);
        const Rect chip{left, top, chipWidth, chipHeight};
        // The side goes down before the face, which then covers all but the strip that hangs below
        // it, 9 px for a chip 30 high.
        if (TableArt::Visible(side)) {
            painter.BeginPath();
            PainterShapes::TraceRoundedRect(
                painter, {chip.X, chip.Y + kSideDrop * chipHeight, chip.Width, chip.Height}, m / 2);
            painter.SetFillColor(side);
            painter.Fill();
        }
        painter.BeginPath();
        PainterShapes::TraceRoundedRect(painter, chip, m / 2);
        painter.SetFillColor(face);
        painter.Fill();
        if (rimmed) {
            // With a chip of 86 by 30 the inset is 4.8, so the ring measures 76.4 by 26.64. The
            // floor of 1 px keeps tiny chips from giving a negative size.
            const Rect ring{chip.X + rimInset, chip.Y + kRimDrop * rimInset,
                            std::max(chipWidth - 2 * rimInset, kMinRimPx),
                            std::max(chipHeight - kRimShrink * rimInset, kMinRimPx)};
            painter.BeginPath();
            PainterShapes::TraceRoundedRect(painter, ring, std::min(ring.Width, ring.Height) / 2);
            painter.SetStrokeColor(rim);
            painter.Stroke();
        }
    }
}

} // namespace Casino::Games::Table
