/*
 * Paints a fixed set of seeded specks as small filled ellipses whose positions are derived afresh
 * on each repaint from one shared offset, _driftX. A repeating ticker advances that offset and
 * requests the repaint, so the specks themselves don't change after construction. The drifting
 * switch and the attach and detach hooks all go through UpdateTicker, which creates, resumes or
 * pauses the ticker.
 */
#include "Feel/Depth/ParallaxField.h"

#include "Feel/Depth/DepthMesh.h"
#include "Platform/Core/Random.h"
#include "Platform/Ui/Tree/PaintedElement.h"

#include <algorithm>
#include <cmath>

namespace Casino::Client::Feel {

namespace {

using Platform::Ui::Color;

constexpr float kDriftPerSecond = 0.025f; // at speed 1
constexpr float kDriftWrap = 1000.0f;
constexpr float kMsPerSecond = 1000.0f;
constexpr float kDepthBias = 0.35f;
constexpr float kFallShare = 0.18f; // downward drift against the leftward one
constexpr float kMinAlphaShare = 0.25f;
constexpr float kDepthAlphaShare = 0.75f;
constexpr float kLanternGrowth = 1.1f;
constexpr float kSpeckGrowth = 0.6f;
constexpr float kMinRadiusShare = 0.4f;
constexpr int kCircleSegments = 16;

// Wraps v into [0, 1), so a speck leaving one edge re-enters at the other. A tiny negative v such
// as -1e-9 gives 1.0f after rounding, which the last line turns into 0.
float Fract(float v)
{
    const float f = v - std::floor(v);
    return f >= 1.0f ? 0.0f : f;
}

} // namespace

ParallaxField::ParallaxField()
{
    // The fixed seed and the draw order X, Y, Depth decide the layout; reordering the draws moves
    // every speck.
    Platform::Random random(SpeckSeed);
    for (std::size_t i = 0; i < _specks.size(); ++i) {
        Speck& s = _specks[i];
        s.X = static_cast<float>(random.NextDouble());
        s.Y = static_cast<float>(random.NextDouble());
        s.Depth = static_cast<float>(random.NextDouble());
        // Indices 0, 7, 14 and 21 become lanterns: 4 of the 26.
        s.Lantern = i % LanternEvery == 0;
    }
    Platform::Ui::PaintedElement::Wire(
        *this, [this](Platform::Ui::MeshGenerationContext& context) { PaintField(context); });
}

ParallaxField::~ParallaxField()
{
    // The scheduled callback captures this, so it must not outlive the field.
    if (_ticker) _ticker->Cancel();
}

void ParallaxField::SetSpeed(float speed)
{
    _speed = std::isfinite(speed) ? std::max(speed, 0.0f) : 0.0f;
}

void ParallaxField::SetDrifting(bool on)
{
    if (on == _drifting) return;
    _drifting = on;
    UpdateTicker();
}

bool ParallaxField::IsTicking() const
{
    return _ticker && _ticker->IsActive();
}

void ParallaxField::OnAttached()
{
    UpdateTicker();
}

void ParallaxField::OnDetached()
{
    UpdateTicker();
}

void ParallaxField::UpdateTicker()
{
    const bool run = _drifting && IsAttached();
    if (run) {
        if (!_ticker) {
            _ticker = Schedule()
                          .Execute([this](const Platform::Ui::TimerState& t) { Tick(t.DeltaMs); })
                          .Every(TickMs);
        } else {
            _ticker->Resume();
        }
        return;
    }
    if (_ticker && _ticker->IsActive()) {
        _ticker->Pause();
        MarkDirtyRepaint();
    }
}

void ParallaxField::Tick(int64_t elapsedMs)
{
    // A tick reporting no elapsed time counts as a full 32 ms. At speed 1 that adds 0.032 * 0.025
    // = 0.0008 to the drift.
    const float elapsed = elapsedMs < 1 ? static_cast<float>(TickMs) : static_cast<float>(elapsedMs);
    _driftX += elapsed / kMsPerSecond * _speed * kDriftPerSecond;
    if (_driftX > kDriftWrap) _driftX -= kDriftWrap;
    MarkDirtyRepaint();
}

void ParallaxField::PaintField(Platform::Ui::MeshGenerationContext& context)
{
    const Platform::Ui::Rect box = ContentRect();
    // The negated comparisons reject NaN as well as zero and negative sizes.
    if (!(box.Width > 0) || !(box.Height > 0)) return;
    const auto style = Resolved();
    const float baseRadius =
        std::isfinite(style.BorderTopLeftRadius()) ? std::max(style.BorderTopLeftRadius(), 0.0f) : 0.0f;
    const Color speckColour = style.Color();
    if (!(baseRadius > 0) || !(speckColour.A > 0)) return;
    const Color lanternColour = style.BorderTopColor();
    for (const Speck& s : _specks) {
        const float p = s.Depth + kDepthBias;
        // Depth 0..1 gives p 0.35..1.35, so even the farthest speck moves. With X 0.1, p 1 and
        // drift 0.3, px is Fract(-0.2) = 0.8.
        const float px = Fract(s.X - _driftX * p);
        const float py = Fract(s.Y + _driftX * kFallShare * p);
        const Color& c = s.Lantern ? lanternColour : speckColour;
        if (!(c.A > 0)) continue;
        const Color ink = c.WithAlpha(c.A * (kMinAlphaShare + kDepthAlphaShare * s.Depth));
        // Over the depth range, specks span 0.4 to 1.0 of the base radius and lanterns 0.4 to 1.5.
        const float radius =
            baseRadius * ((s.Lantern ? kLanternGrowth : kSpeckGrowth) * s.Depth + kMinRadiusShare);
        const Platform::Ui::Vec2 centre{box.X + box.Width * px, box.Y + box.Height * py};
        const auto ring = DepthMesh::Ellipse(centre, radius, radius, kCircleSegments);
        DepthMesh::Fan(context, ring, centre, ink, ink);
    }
}

} // namespace Casino::Client::Feel
