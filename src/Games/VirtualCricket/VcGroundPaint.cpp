// The ground's drawing, back to front. Every shape of one colour that cannot overlap another of
// it shares one fill, so a frame of the replay stays a few dozen commands.
#include "Games/VirtualCricket/VcGroundElement.h"

#include "GameKit/VirtualSports/SportArt.h"
#include "Platform/Ui/Tree/Painter2D.h"
#include "Platform/Ui/Tree/PainterShapes.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace Casino::Games::VirtualCricket {

using Platform::Ui::Color;
using Platform::Ui::Painter2D;
using Platform::Ui::Vec2;
using VirtualSports::SportArt;
using G = VcGroundElement;

namespace {

constexpr float kTwoPi = 2 * std::numbers::pi_v<float>;
// Outer edge of the boards as a fraction of the rope's radii, the unit Around takes: 1 is the rope
// itself and anything above 1 lies outside it.
constexpr float kBoardOut = 1 + G::BoardDepth;
constexpr float kSightOut = 1 + G::SightW;
constexpr float kKeeperScale = 0.78f;
constexpr float kHeadRadius = 0.145f;
constexpr int kStumps = 3;

Vec2 Around(const VcGroundFrame& f, float radians, float fraction)
{
    return {f.Centre.X + fraction * f.Rx * std::cos(radians),
            f.Centre.Y + fraction * f.Ry * std::sin(radians)};
}

// Fills whatever path is open and leaves the painter's fill colour changed, so code that relies on
// an earlier fill colour must set it again.
void FillWith(Painter2D& painter, const Color& colour)
{
    painter.SetFillColor(colour);
    painter.Fill();
}

void FillEllipse(Painter2D& painter, Vec2 centre, float rx, float ry, const Color& colour)
{
    if (!SportArt::Shows(colour)) return;
    painter.BeginPath();
    if (SportArt::TraceEllipse(painter, centre, rx, ry, G::EllipseSegments)) FillWith(painter, colour);
}

// Strokes at the painter's current line width, which the caller has to set first.
void StrokeEllipse(Painter2D& painter, Vec2 centre, float rx, float ry, const Color& colour)
{
    if (!SportArt::Shows(colour)) return;
    painter.BeginPath();
    if (!SportArt::TraceEllipse(painter, centre, rx, ry, G::EllipseSegments)) return;
    painter.SetStrokeColor(colour);
    painter.Stroke();
}

// Adds one closed outline to the current path without beginning or filling it. That lets callers
// gather many polygons between one BeginPath and one fill.
void TracePolygon(Painter2D& painter, std::initializer_list<Vec2> points)
{
    bool first = true;
    for (const Vec2 p : points) {
        if (first)
            painter.MoveTo(p);
        else
            painter.LineTo(p);
        first = false;
    }
    painter.ClosePath();
}

void TraceRect(Painter2D& painter, float left, float top, float right, float bottom)
{
    TracePolygon(painter, {{left, top}, {right, top}, {right, bottom}, {left, bottom}});
}

void Line(Painter2D& painter, Vec2 from, Vec2 to, const Color& colour)
{
    painter.BeginPath();
    painter.MoveTo(from);
    painter.LineTo(to);
    painter.SetStrokeColor(colour);
    painter.Stroke();
}

// 3. Three rings of seats beyond the rope, fading outward, alternate rings half a seat apart, each
// seat nudged by its own repeatable amount so the crowd never reads as a grid.
void DrawBowl(Painter2D& painter, const VcGroundFrame& f, const Color& crowd)
{
    if (!SportArt::Shows(crowd)) return;
    const float s = f.SeatSide;
    for (int i = 0; i < G::CrowdRings; ++i) {
        const auto ring = static_cast<float>(i);
        // The fade is fixed per ring, so each ring needs its own path and fill. The innermost ring
        // keeps the full crowd colour, as its factor is 1.
        const Color colour = SportArt::Fade(crowd, 1 - G::CrowdFade * ring / G::CrowdRings);
        // Splits the band beyond the rope into equal steps, one per ring; the inset moves each
        // ring outward by the same part of a step.
        const float reach = 1 + (ring + G::CrowdInset) * G::CrowdReach / G::CrowdRings;
        const float stagger = i % 2 == 1 ? 0.5f : 0.0f;
        painter.BeginPath();
        for (int j = 0; j < G::CrowdSeats; ++j) {
            const float angle = kTwoPi * (static_cast<float>(j) + stagger) / G::CrowdSeats;
            // The seed depends only on ring and seat, so a seat keeps its nudge from frame to
            // frame instead of flickering: seat 5 of ring 2 uses 2 * 97 + 5 = 199. The same offset
            // goes to X and Y, which shifts the seat along a diagonal.
            const float d = s * (SportArt::Hash01(int64_t{97} * i + j) - 0.5f);
            const Vec2 at = Around(f, angle, reach);
            SportArt::TraceSeat(painter, {at.X + d, at.Y + d}, s);
        }
        FillWith(painter, colour);
    }
}

// 8. The boards just outside the rope, a gap between each.
void DrawBoards(Painter2D& painter, const VcGroundFrame& f, const Color& lit)
{
    const Color face = SportArt::Fade(lit, G::BoardFaceAlpha);
    if (!SportArt::Shows(face)) return;
    painter.BeginPath();
    for (int b = 0; b < G::Boards; ++b) {
        const float a0 = kTwoPi * static_cast<float>(b) / G::Boards;
        // A board ends short of the next one's start by the gap's share of a slot. With 20 boards
        // and a gap of 0.1, a slot is 18 degrees and the board covers 16.2 of them.
        const float a1 = a0 + (1 - G::BoardGap) * kTwoPi / G::Boards;
        // The corners run along the rope and back along the outer edge. Swapping the last two
        // would make the sides cross.
        TracePolygon(painter, {Around(f, a0, 1), Around(f, a1, 1), Around(f, a1, kBoardOut),
                               Around(f, a0, kBoardOut)});
    }
    FillWith(painter, face);
}

// 16. Six pylons beyond the roof, each throwing three beams to the middle, brighter while a
// wicket or a boundary is on screen.
void DrawFloodlights(Painter2D& painter, const VcGroundFrame& f, const Color& flood, const Color& steel,
                     float boost)
{
    // Taken from the longer radius, so beams from all pylons have equal length however flat the
    // ellipse is.
    const float reach = G::BeamReach * std::max(f.Rx, f.Ry);
    const float housingW = G::PylonW * f.Content.Width;
    const float housingH = G::PylonH * f.Content.Height;
    // Each lamp owns a slot two lamp widths wide, half of it lit and half left as gap.
    const float lampW = housingW / (2 * G::Lamps);
    const float lampH = G::LampH * housingH;
    for (int p = 0; p < G::Pylons; ++p) {
        // The half step keeps pylons off angle 0: with six of them they stand at 30, 90, 150
        // degrees and so on.
        const Vec2 pylon = Around(f, kTwoPi * (static_cast<float>(p) + 0.5f) / G::Pylons, G::PylonOut);
        const float toX = f.Centre.X - pylon.X;
        const float toY = f.Centre.Y - pylon.Y;
        const float length = std::hypot(toX, toY);
        // A ground of no size puts the pylon on the centre. The direction then becomes zero
        // instead of a division by zero.
        const float dx = length > 0 ? toX / length : 0;
        const float dy = length > 0 ? toY / length : 0;
        if (SportArt::Shows(flood)) {
            // The beams share one axis and one tip and differ only in width and strength, so they
            // lie over each other as nested wedges. Each needs its own fill for its own alpha.
            for (std::size_t k = 0; k < G::BeamSpread.size(); ++k) {
                const Color beam = SportArt::Fade(flood, boost * G::BeamAlpha[k]);
                const Vec2 tip{pylon.X + reach * dx, pylon.Y + reach * dy};
                // Half the beam's width at its far end. The corners are set off along (-dy, dx),
                // which is at right angles to the unit direction: a beam pointing right, (1, 0),
                // spreads only in Y.
                const float half = reach * G::BeamSpread[k] * G::BeamHalf;
                painter.BeginPath();
                TracePolygon(
                    painter,
                    {pylon, {tip.X - half * dy, tip.Y + half * dx}, {tip.X + half * dy, tip.Y - half * dx}});
                FillWith(painter, beam);
            }
        }
        // Drawn after the beams so that the housing covers the point they start from.
        if (SportArt::Shows(steel)) {
            painter.BeginPath();
            TraceRect(painter, pylon.X - housingW / 2, pylon.Y - housingH / 2, pylon.X + housingW / 2,
                      pylon.Y + housingH / 2);
            FillWith(painter, steel);
        }
        const Color lamp = SportArt::Fade(flood, boost);
        // Skips this pylon's lamps only; returning here would leave the remaining pylons without
        // their housings.
        if (!SportArt::Shows(lamp)) continue;
        painter.BeginPath();
        for (int j = 0; j < G::Lamps; ++j) {
            // The half width at the start centres the row. With 4 lamps in a housing 80 wide,
            // lampW is 10 and the lamps begin at 5, 25, 45 and 65, the last ending at 75.
            const float left = pylon.X - housingW / 2 + lampW * (2 * static_cast<float>(j) + 0.5f);
            TraceRect(painter, left, pylon.Y - lampH / 2, left + lampW, pylon.Y + lampH / 2);
        }
        FillWith(painter, lamp);
    }
}

// Three stumps at (x, y): upright, or struck with the outer two splayed and all leaning to half
// height.
void Stumps(Painter2D& painter, Vec2 at, float s, bool down, const Color& colour)
{
    if (!SportArt::Shows(colour)) return;
    constexpr float kSpacing = 0.11f;
    constexpr float kSplay = 0.45f;
    painter.BeginPath();
    // Integer division makes 3 stumps run over -1, 0, 1. The count has to be odd: 4 would run from
    // -2 to 2 and draw five.
    for (int k = -(kStumps / 2); k <= kStumps / 2; ++k) {
        const auto kf = static_cast<float>(k);
        const float x = at.X + kSpacing * s * kf;
        painter.MoveTo({x, at.Y + s / 2});
        // Y grows downward, so the upright top is s / 2 above the point and a struck one level
        // with it. For s = 20 an outer stump stands 2.2 from the middle and its struck top 11.2;
        // the middle one has no splay and only shortens.
        painter.LineTo(down ? Vec2{x + kSplay * s * kf, at.Y} : Vec2{x, at.Y - s / 2});
    }
    painter.SetStrokeColor(colour);
    painter.Stroke();
}

// A figure from above-and-behind: torso, two legs, the role's arms (a bat for the batters), a
// head. One fill for the whole figure in the painter's fill colour.
void Cricketer(Painter2D& painter, Vec2 foot, float size, float dir, G::Role role, float phase)
{
    const float h = role == G::Role::Keeper ? kKeeperScale * size : size;
    // Half the stride as a share of the height. A phase of 0.4 gives 0.128 and one of 0.6 gives
    // 0.152; the bowler's stride is fixed and ignores phase.
    const float a = role == G::Role::Bowler ? 0.26f : 0.08f + 0.12f * phase;
    const float b = (role == G::Role::Keeper ? 0.21f : 0.17f) * h;
    const float x = foot.X;
    const float ys = foot.Y - 0.7f * h;
    const float yh = foot.Y - 0.42f * h;
    // Half the shoulder width signed by the facing, so multiplying by e instead of b mirrors an
    // arm or bat.
    const float e = b * dir;
    painter.BeginPath();
    TracePolygon(painter, {{x - b, ys}, {x + b, ys}, {x + 0.68f * b, yh}, {x - 0.68f * b, yh}});
    SportArt::Limb(painter, {x - 0.4f * b, yh}, {x - a * h, foot.Y}, 0.055f * h);
    SportArt::Limb(painter, {x + 0.4f * b, yh}, {x + a * h, foot.Y}, 0.055f * h);
    switch (role) {
    case G::Role::Striker:
    case G::Role::NonStriker:
        SportArt::Limb(painter, {x, ys + 0.04f * h}, {x + 1.15f * e, yh}, 0.05f * h);
        // The bat starts exactly where the arm ends and reaches slightly below the feet; changing
        // one joint means changing both.
        SportArt::Limb(painter, {x + 1.15f * e, yh}, {x + 1.45f * e, foot.Y + 0.06f * h}, 0.085f * h);
        break;
    case G::Role::Keeper:
        SportArt::Limb(painter, {x - 0.8f * b, ys + 0.06f * h}, {x + 1.3f * e, ys + 0.02f * h}, 0.06f * h);
        break;
    case G::Role::Bowler:
        SportArt::Limb(painter, {x - 0.6f * e, ys}, {x + 0.9f * e, ys - 0.55f * h}, 0.05f * h);
        break;
    case G::Role::Fielder:
        // The reach includes the stride, so a fielder standing wider also stretches further.
        SportArt::Limb(painter, {x - 0.85f * e, ys + 0.03f * h},
                       {x + (b + 0.8f * a * h) * dir, yh + 0.02f * h}, 0.045f * h);
        break;
    }
    const float r = kHeadRadius * h;
    // The centre sits 0.95 of a radius above the shoulders, so the head overlaps the torso a
    // little instead of floating. Its top is about 0.98 h above the foot, which makes size nearly
    // the full height.
    Platform::Ui::PainterShapes::AddCircle(painter, {x, ys - 0.95f * r}, r);
    painter.Fill();
}

} // namespace

// Paints the whole ground in one pass, and the order of steps decides what covers what. Line width
// is painter state shared by the steps: those that change it put f.Unit back.
void VcGroundElement::Draw(Painter2D& painter, const VcGroundFrame& f, const Palette& palette,
                           const Scene& scene)
{
    // 1.
    painter.SetLineCap(Platform::Ui::LineCap::Round);
    painter.SetLineJoin(Platform::Ui::LineJoin::Round);
    painter.SetLineWidth(f.Unit);
    const Vec2 c = f.Centre;
    const float left = f.Content.X;
    const float top = f.Content.Y;

    // 2. Stand.
    if (const Color& stand = palette.Of(Ink::Stand); SportArt::Shows(stand)) {
        painter.BeginPath();
        TraceRect(painter, left, top, left + f.Content.Width, top + f.Content.Height);
        FillWith(painter, stand);
    }
    // 3. Crowd.
    DrawBowl(painter, f, palette.Of(Ink::Crowd));
    // 4. Roof ring.
    painter.SetLineWidth(RoofUnits * f.Unit);
    StrokeEllipse(painter, c, RoofOut * f.Rx, RoofOut * f.Ry,
                  SportArt::Fade(palette.Of(Ink::Steel), RoofAlpha));
    // The rope, inner ring, creases and stumps below are all stroked at this width and do not set
    // it themselves.
    painter.SetLineWidth(f.Unit);
    // 5. Sight screens behind both ends.
    if (const Color& sight = palette.Of(Ink::Sight); SportArt::Shows(sight)) {
        painter.BeginPath();
        // The strip runs along X, so the ends, and the screens behind them, are at the left and
        // right.
        TraceRect(painter, c.X - kSightOut * f.Rx, c.Y - SightH * f.Ry, c.X - f.Rx, c.Y + SightH * f.Ry);
        TraceRect(painter, c.X + f.Rx, c.Y - SightH * f.Ry, c.X + kSightOut * f.Rx, c.Y + SightH * f.Ry);
        FillWith(painter, sight);
    }
    // 6. Grass; 7. mowing bands from the rope inward, every other one striped.
    FillEllipse(painter, c, f.Rx, f.Ry, palette.Grass);
    const Color stripe = SportArt::Fade(palette.Of(Ink::Stripe), StripeAlpha);
    // Largest first, as each band is laid over the one before. With 6 bands, k = 5 stripes
    // everything within 5/6, then k = 4 covers the inside to 4/6 with grass again, leaving a
    // striped ring between. Counting upward would bury the inner bands.
    for (int k = Mow; k >= 1; --k) {
        const float share = static_cast<float>(k) / Mow;
        FillEllipse(painter, c, share * f.Rx, share * f.Ry, palette.Grass);
        if (k % 2 == 1) FillEllipse(painter, c, share * f.Rx, share * f.Ry, stripe);
    }
    // 8. Boards.
    DrawBoards(painter, f, palette.Lit);
    // 9. Rope and inner ring.
    StrokeEllipse(painter, c, f.Rx, f.Ry, palette.Chalk);
    StrokeEllipse(painter, c, f.RingX, f.RingY, palette.Chalk);
    // 10. Strip and creases.
    const float d = f.StripX;
    const float e = f.StripY;
    if (SportArt::Shows(palette.Pitch)) {
        painter.BeginPath();
        TraceRect(painter, c.X - d, c.Y - e, c.X + d, c.Y + e);
        FillWith(painter, palette.Pitch);
    }
    if (SportArt::Shows(palette.Chalk)) {
        painter.BeginPath();
        for (const float side : {-1.0f, 1.0f}) {
            painter.MoveTo({c.X + side * CreaseF * d, c.Y - e});
            painter.LineTo({c.X + side * CreaseF * d, c.Y + e});
        }
        painter.SetStrokeColor(palette.Chalk);
        painter.Stroke();
    }
    // 11. Kits.
    const bool bBats = scene.SideBBats;
    const Color& batting = palette.Of(bBats ? Ink::TeamB : Ink::TeamA);
    const Color& fielding = palette.Of(bBats ? Ink::TeamA : Ink::TeamB);
    const float k = f.Player;
    // 12. The fielding side: nine fielders, the keeper behind the stumps, the bowler at his mark.
    if (SportArt::Shows(fielding)) {
        // Set once for the whole side, because Cricketer fills without choosing a colour.
        painter.SetFillColor(fielding);
        for (std::size_t i = 0; i < FieldAngle.size(); ++i) {
            const Vec2 at = f.At(FieldAngle[i], FieldOut[i]);
            // Fielders right of the centre face left and the others right, so all turn towards the
            // middle. The seed depends only on the index, which holds each stance still between
            // frames.
            Cricketer(painter, at, k, at.X > c.X ? -1.0f : 1.0f, Role::Fielder,
                      SportArt::Hash01(17 + static_cast<int64_t>(i)));
        }
        // The batting end is at +d: the keeper stands beyond it facing left, and the bowler beyond
        // -d facing right.
        Cricketer(painter, {c.X + d + 0.55f * k, c.Y + 0.1f * k}, k, -1, Role::Keeper, 0.5f);
        Cricketer(painter, {c.X - d - 0.85f * k, c.Y}, k, 1, Role::Bowler, 0.5f);
    }
    // 13. The batters.
    if (SportArt::Shows(batting)) {
        painter.SetFillColor(batting);
        Cricketer(painter, f.BatPoint(), k, -1, Role::Striker, 0.4f);
        Cricketer(painter, {c.X - CreaseF * d - 0.3f * k, c.Y - 0.12f * k}, k, 1, Role::NonStriker, 0.6f);
    }
    // 14. Stumps: struck at the batting end after a wicket.
    const float s = f.StumpsHeight;
    // Only this end takes the struck pose and the lit colour; the stumps at the bowler's end stay
    // upright.
    Stumps(painter, {c.X + d, c.Y}, s, scene.Bowled, scene.Bowled ? palette.Lit : palette.Pitch);
    Stumps(painter, {c.X - d, c.Y}, s, false, palette.Pitch);
    // 15. The innings' wagon wheel from the striker.
    if (!scene.Wheel.empty()) {
        painter.SetLineWidth(ShotUnits * f.Unit);
        for (const Shot& shot : scene.Wheel) {
            const Color& colour = shot.Boundary ? palette.Lit : palette.Chalk;
            // Shots start from the same BatPoint the striker is drawn at, so the two stay joined
            // if that point moves.
            if (SportArt::Shows(colour)) Line(painter, f.BatPoint(), f.At(shot.Degrees, shot.Reach), colour);
        }
        painter.SetLineWidth(f.Unit);
    }
    // 16. Floodlights.
    const float boost = scene.Bowled || scene.BallAway ? BeamStrike : 1.0f;
    // Last, so the beams fall over the players and the field as well as the stand.
    DrawFloodlights(painter, f, palette.Of(Ink::Flood), palette.Of(Ink::Steel), boost);
}

} // namespace Casino::Games::VirtualCricket
