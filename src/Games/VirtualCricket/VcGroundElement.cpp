/*
 * Turns replayed deliveries into ball movement and a record of shots, and hands that state to the
 * drawing code. The ball is a child element moved by percentage offsets and style classes, while
 * everything else is painted from the batting side, the shot list and the bowled flag. Deliver and
 * Reset first stop the warm-up and take a new generation, which silences the delayed steps of
 * older balls, then change the state and ask for a repaint. Paint only reads that state, together
 * with the resolved style and the probe colours.
 */
#include "Games/VirtualCricket/VcGroundElement.h"

#include "GameKit/VirtualSports/SportArt.h"
#include "Platform/Ui/Style/InlineStyle.h"
#include "Platform/Ui/Style/ResolvedStyle.h"
#include "Platform/Ui/Tree/Painter2D.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace Casino::Games::VirtualCricket {

using Platform::Ui::Vec2;

namespace {

constexpr float kPercent = 100;
constexpr int64_t kSettleMs = 1; // the ball jumps while "is-placing", then animates again
constexpr int kBoundaryRuns = 4;
constexpr int kFanSize = static_cast<int>(VcGroundElement::Fan.size());

float Held01(float v)
{
    if (!(v > 0)) return 0; // also not a number
    return std::min(v, 1.0f);
}

bool Usable(float v)
{
    // The comparison already turns away zero, negatives and not-a-number; the second test is there
    // for infinity.
    return v > 0 && std::isfinite(v);
}

float Radians(float degrees)
{
    return degrees * std::numbers::pi_v<float> / 180;
}

} // namespace

std::optional<VcGroundFrame> VcGroundFrame::Of(const Platform::Ui::Rect& content, float unit)
{
    if (!Usable(content.Width) || !Usable(content.Height) || !Usable(unit)) return std::nullopt;
    using G = VcGroundElement;
    VcGroundFrame f;
    f.Content = content;
    f.Unit = unit;
    const float w = content.Width;
    const float h = content.Height;
    f.Centre = {content.X + w / 2, content.Y + h / 2};
    f.Rx = G::RopeX * w;
    f.Ry = G::RopeY * h;
    f.RingX = G::RingF * f.Rx;
    f.RingY = G::RingF * f.Ry;
    f.StripX = G::StripFX * f.Rx;
    f.StripY = G::StripFY * f.Ry;
    // The size follows the box but never drops below a few stroke units. A box 500 high gives 42.5
    // at unit 2, while unit 10 raises it to 60.
    f.Player = std::max(G::PlayerHeight * h, G::PlayerUnits * unit);
    f.StumpsHeight = std::max(G::StumpsH * h, G::StumpsUnits * unit);
    f.SeatSide = std::max(G::SeatW * w, 1.0f);
    return f;
}

// The angle is scaled by two different radii, so it is the ellipse's parameter and not the angle
// seen on screen. 0 points to the batting end, and 90 lies straight below the centre.
Vec2 VcGroundFrame::At(float degrees, float fraction) const
{
    const float a = Radians(degrees);
    return {Centre.X + fraction * Rx * std::cos(a), Centre.Y + fraction * Ry * std::sin(a)};
}

Vec2 VcGroundFrame::BatPoint() const
{
    // The same spot where PlaceBall(BatX, BallY) rests the ball, in the coordinates of the content
    // box.
    return {Content.X + VcGroundElement::BatX * Content.Width, Centre.Y};
}

VcGroundElement::VcGroundElement()
    : _probes(*this, InkClass, InkNames), _ball(std::make_shared<Platform::Ui::Element>())
{
    _ball->AddClass(BallClass);
    _ball->SetPickingMode(Platform::Ui::PickingMode::Ignore);
    // PlaceBall sets only left and top, so the ball has to stay out of the normal layout.
    _ball->Style().SetPosition(Platform::Ui::Position::Absolute);
    Add(_ball);
    PlaceBall(BatX, BallY);
}

void VcGroundElement::Reset()
{
    StopWarmup();
    Supersede();
    // Forgetting the side makes the next delivery start a fresh wheel, whichever side bats.
    _side.reset();
    _wheel.clear();
    _bowled = false;
    _ball->RemoveClass(AwayClass);
    _ball->RemoveClass(LostClass);
    _ball->AddClass(PlacingClass);
    PlaceBall(BatX, BallY);
    // Not tied to the generation: a delivery straight after a reset must find the ball free to
    // animate, and this task only ever lets go of the jump.
    Schedule().Execute([this] { _ball->RemoveClass(PlacingClass); }).StartingIn(kSettleMs);
    MarkDirtyRepaint();
}

void VcGroundElement::Sealed()
{
    Reset();
}

void VcGroundElement::StartWarmup(int64_t beatMs, std::function<void()> onStep)
{
    StopWarmup();
    _warmup = Schedule()
                  .Execute([this, step = std::move(onStep)] {
                      _ball->RemoveClass(PlacingClass);
                      // The beat count is not cleared between warm-ups, so a new one goes on from
                      // the end where the last one left off.
                      PlaceBall(_warmBeat % 2 == 0 ? BatX : BowlX, BallY);
                      ++_warmBeat;
                      if (step) step();
                  })
                  .Every(std::max<int64_t>(beatMs, 1));
}

// Harmless when no warm-up runs. The ball stays where the last hop put it, so the caller places it
// next.
void VcGroundElement::StopWarmup()
{
    if (!_warmup) return;
    _warmup->Cancel();
    _warmup.reset();
}

void VcGroundElement::Deliver(std::string_view side, int ball, int runs, bool wicket, int64_t holdMs)
{
    // 1. Whatever was pending belongs to an older ball from here on.
    StopWarmup();
    const uint64_t generation = Supersede();
    // 2. A new batting side starts a new wagon wheel.
    if (!_side || *_side != side) {
        _side = std::string(side);
        _wheel.clear();
    }
    // 3.
    _bowled = wicket;
    _ball->RemoveClass(AwayClass);
    _ball->RemoveClass(LostClass);
    // 4. A wicket: the ball stays at the bat.
    if (wicket) {
        _ball->AddClass(LostClass);
        // The class goes on before the move, so the ball jumps to the bat, and comes off a moment
        // later. A wicket adds no shot to the wheel, and its runs are ignored.
        _ball->AddClass(PlacingClass);
        PlaceBall(BatX, BallY);
        Later(kSettleMs, generation, [this] { _ball->RemoveClass(PlacingClass); });
        MarkDirtyRepaint();
        return;
    }
    // 5. The shot.
    const float reach = ReachOf(runs);
    const float degrees = FanDegrees(ball);
    _wheel.push_back({reach, degrees, runs >= kBoundaryRuns});
    if (runs >= kBoundaryRuns) _ball->AddClass(AwayClass);
    const float a = Radians(degrees);
    // The point VcGroundFrame::At(degrees, reach) gives, written as fractions of the box. Ball 1
    // for four runs has reach 1 and 24 degrees, so it lands at about 0.879, 0.663.
    PlaceBall(0.5f + reach * RopeX * std::cos(a), BallY + reach * RopeY * std::sin(a));
    MarkDirtyRepaint();
    // 6. Back to the bat once the shot has been seen.
    Later(std::max<int64_t>(holdMs, 1), generation, [this, generation] {
        _ball->RemoveClass(AwayClass);
        Home();
        // Carries the same generation as the outer step, so a newer ball silences both halves of
        // the return.
        Later(kSettleMs, generation, [this] { _ball->RemoveClass(PlacingClass); });
    });
}

void VcGroundElement::PlaceBall(float x, float y)
{
    _ballAt = {Held01(x), Held01(y)};
    _ball->Style().SetLeft(Platform::Ui::Length::Percent(_ballAt.X * kPercent));
    _ball->Style().SetTop(Platform::Ui::Length::Percent(_ballAt.Y * kPercent));
}

float VcGroundElement::ReachOf(int runs)
{
    constexpr std::array<float, 5> kByRuns{0.1f, 0.34f, 0.55f, 0.76f, 1.0f};
    constexpr float kOverTheRope = 1.14f;
    // The table covers 0 to 4 runs, and any other number goes past the rope: a six reaches 1.14. A
    // ball without runs still rolls 0.1.
    if (runs < 0 || runs >= static_cast<int>(kByRuns.size())) return kOverTheRope;
    return kByRuns[static_cast<std::size_t>(runs)];
}

float VcGroundElement::FanDegrees(int ball)
{
    // The remainder of a negative number is negative in C++, so the size is added before the
    // second remainder: ball -1 gives index 11, 160 degrees, and ball 12 gives index 0, -58.
    return Fan[static_cast<std::size_t>(((ball % kFanSize) + kFanSize) % kFanSize)];
}

void VcGroundElement::Home()
{
    _ball->AddClass(PlacingClass);
    PlaceBall(BatX, BallY);
}

void VcGroundElement::Paint(Platform::Ui::Painter2D& painter) const
{
    const auto style = Resolved();
    const auto frame = VcGroundFrame::Of(ContentRect(), VirtualSports::SportArt::LineUnit(*this));
    if (!frame) return;
    Palette palette;
    palette.Grass = style.BackgroundTintColor();
    palette.Chalk = style.Color();
    palette.Lit = style.BorderTopColor();
    palette.Pitch = style.BorderLeftColor();
    const std::vector<Platform::Ui::Color> inks = _probes.Read();
    // Probes and palette share the order of Ink. The double bound keeps a shorter list from being
    // read past its end; colours left over keep their default.
    for (std::size_t i = 0; i < palette.Inks.size() && i < inks.size(); ++i)
        palette.Inks[i] = inks[i];
    Scene scene;
    scene.SideBBats = _side && *_side == "b";
    scene.Bowled = _bowled;
    scene.BallAway = _ball->HasClass(AwayClass);
    // A view of the member, not a copy, so it is good only for the Draw call below.
    scene.Wheel = _wheel;
    Draw(painter, *frame, palette, scene);
}

} // namespace Casino::Games::VirtualCricket
