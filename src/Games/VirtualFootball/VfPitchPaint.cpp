// The stadium and the players, back to front. Shapes of one colour share one fill, so a frame
// stays a few dozen commands whatever the crowd.
#include "Games/VirtualFootball/VfPitchElement.h"

#include "GameKit/VirtualSports/SportArt.h"
#include "Platform/Ui/Tree/Painter2D.h"
#include "Platform/Ui/Tree/PainterShapes.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <span>

namespace Casino::Games::VirtualFootball {

using Platform::Ui::Color;
using Platform::Ui::Painter2D;
using Platform::Ui::PainterShapes;
using Platform::Ui::Rect;
using Platform::Ui::Vec2;
using VirtualSports::SportArt;
using P = VfPitchElement;

namespace {

constexpr float kSeatFloor = 1;     // px: the smallest seat
constexpr float kSeatSpread = 1.6f; // seats at least this many seat sides apart
constexpr float kRowInset = 0.7f;   // a row's place within its share of the stand
constexpr float kSeatSaltX = 7;     // the seat hash: whole part of 7 x + 31 i (end rows)
constexpr float kSeatSaltRow = 31;
constexpr float kSideSaltY = 11; // and 11 y + 53 j (side rows)
constexpr float kSideSaltRow = 53;
constexpr float kBoardMin = 1; // px: the thinnest board
constexpr std::array<float, 3> kNetAt{0.25f, 0.5f, 0.75f};
constexpr float kFrameUnits = 2;
constexpr float kDFrom = 28, kDTo = 152; // the top box's arc, degrees clockwise from +x
constexpr float kFlagRise = 0.3f, kFlagLean = 0.55f, kFlagTipRise = 0.42f, kFlagTipLean = 0.1f;
constexpr float kShoulder = 0.17f, kShoulderY = 0.7f, kHipY = 0.42f, kHip = 0.68f;
constexpr float kStride = 0.16f, kStrideFrom = 0.1f, kLegAt = 0.4f, kLeg = 0.055f;
constexpr float kArmFrom = 0.85f, kArmDrop = 0.03f, kArmReach = 0.8f, kArmHip = 0.02f, kArm = 0.045f;
constexpr float kHead = 0.145f, kHeadUp = 0.95f;

void FillWith(Painter2D& painter, const Color& colour)
{
    painter.SetFillColor(colour);
    painter.Fill();
}

void StrokeWith(Painter2D& painter, const Color& colour)
{
    painter.SetStrokeColor(colour);
    painter.Stroke();
}

// One closed figure, always clockwise on screen: shapes of one fill that overlap (a player's
// arm across his shirt) then add up under the non-zero rule instead of cutting holes.
void TraceClockwise(Painter2D& painter, std::span<const Vec2> points)
{
    float twiceArea = 0;
    for (std::size_t i = 0; i < points.size(); ++i) {
        const Vec2 a = points[i];
        const Vec2 b = points[(i + 1) % points.size()];
        twiceArea += a.X * b.Y - b.X * a.Y;
    }
    const bool reversed = twiceArea < 0;
    for (std::size_t n = 0; n < points.size(); ++n) {
        const Vec2 p = points[reversed ? points.size() - 1 - n : n];
        if (n == 0)
            painter.MoveTo(p);
        else
            painter.LineTo(p);
    }
    painter.ClosePath();
}

void TraceRect(Painter2D& painter, const Rect& r)
{
    PainterShapes::TraceRoundedRect(painter, r, 0);
}

void Segment(Painter2D& painter, Vec2 from, Vec2 to)
{
    painter.MoveTo(from);
    painter.LineTo(to);
}

void ArcOf(Painter2D& painter, Vec2 centre, float radius, float fromDeg, float toDeg)
{
    painter.MoveTo(PainterShapes::PointOnCircle(centre, radius, fromDeg));
    painter.Arc(centre, radius, fromDeg, toDeg);
}

// 2. Rows of seats in the four stands, fading toward the back, each seat nudged along its row by
// its own repeatable amount so the crowd never reads as a grid.
void DrawTerraces(Painter2D& painter, const VfPitchFrame& f, const Color& crowd)
{
    if (!SportArt::Shows(crowd)) return;
    const Rect& box = f.Content;
    const Rect& pitch = f.Pitch;
    float c = P::CrowdPitch * box.Width;
    const float d = std::max(c / 2, kSeatFloor);
    c = std::max(c, kSeatSpread * d);
    const auto rowsOf = [c](float depth) {
        return std::clamp(static_cast<int>(std::nearbyint(depth / c)), 1, P::CrowdRowsMax);
    };
    const float above = pitch.Top() - box.Top();
    const float below = box.Bottom() - pitch.Bottom();
    const float leftOf = pitch.Left() - box.Left();
    const float rightOf = box.Right() - pitch.Right();

    const int endRows = rowsOf(above);
    for (int i = 0; i < endRows; ++i) {
        const float share = (static_cast<float>(i) + kRowInset) / static_cast<float>(endRows);
        const float yTop = pitch.Top() - above * share;
        const float yBottom = pitch.Bottom() + below * share;
        painter.BeginPath();
        for (int n = 0;; ++n) {
            const float x = pitch.Left() + c * static_cast<float>(n);
            if (x > pitch.Right()) break;
            const auto salt = static_cast<int64_t>(kSeatSaltX * x + kSeatSaltRow * static_cast<float>(i));
            const float at = x + d * (SportArt::Hash01(salt) - 0.5f);
            SportArt::TraceSeat(painter, {at, yTop}, d);
            SportArt::TraceSeat(painter, {at, yBottom}, d);
        }
        FillWith(painter, SportArt::Fade(crowd, 1 - P::CrowdFade * static_cast<float>(i) / endRows));
    }
    const int sideRows = rowsOf(leftOf);
    for (int j = 0; j < sideRows; ++j) {
        const float share = (static_cast<float>(j) + kRowInset) / static_cast<float>(sideRows);
        const float xLeft = pitch.Left() - leftOf * share;
        const float xRight = pitch.Right() + rightOf * share;
        painter.BeginPath();
        for (int n = 0;; ++n) {
            const float y = box.Top() + c / 2 + c * static_cast<float>(n);
            if (y > box.Bottom()) break;
            const auto salt = static_cast<int64_t>(kSideSaltY * y + kSideSaltRow * static_cast<float>(j));
            const float at = y + d * (SportArt::Hash01(salt) - 0.5f);
            SportArt::TraceSeat(painter, {xLeft, at}, d);
            SportArt::TraceSeat(painter, {xRight, at}, d);
        }
        FillWith(painter, SportArt::Fade(crowd, 1 - P::CrowdFade * static_cast<float>(j) / sideRows));
    }
}

// 3. The roof's edge along the four outer sides.
void DrawRoof(Painter2D& painter, const VfPitchFrame& f, const Color& steel)
{
    if (!SportArt::Shows(steel)) return;
    const Rect& box = f.Content;
    const float endBand = P::RoofBand * (f.Pitch.Top() - box.Top());
    const float sideBand = P::RoofBand * (f.Pitch.Left() - box.Left());
    painter.BeginPath();
    TraceRect(painter, {box.X, box.Y, box.Width, endBand});
    TraceRect(painter, {box.X, box.Bottom() - endBand, box.Width, endBand});
    TraceRect(painter, {box.X, box.Y, sideBand, box.Height});
    TraceRect(painter, {box.Right() - sideBand, box.Y, sideBand, box.Height});
    FillWith(painter, SportArt::Fade(steel, P::RoofAlpha));
}

// One run of boards: its length cut into equal slots, each board its slot less the gap.
void RunOfBoards(Painter2D& painter, const Rect& run, int boards, bool alongY)
{
    const float length = alongY ? run.Height : run.Width;
    const float slot = length / static_cast<float>(boards);
    const float face = (1 - P::BoardGap) * slot;
    for (int k = 0; k < boards; ++k) {
        const float from = slot * static_cast<float>(k);
        TraceRect(painter, alongY ? Rect{run.X, run.Y + from, run.Width, face}
                                  : Rect{run.X + from, run.Y, face, run.Height});
    }
}

// 4. Boards round the pitch, 15 a long side and 7 an end, each run framed on its outer edge.
void DrawBoards(Painter2D& painter, const VfPitchFrame& f, const Color& accent, const Color& steel)
{
    if (!SportArt::Shows(accent)) return;
    const Rect& p = f.Pitch;
    const float a = std::max(P::BoardDepth * p.Width, kBoardMin);
    const Rect left{p.Left() - a, p.Top(), a, p.Height};
    const Rect right{p.Right(), p.Top(), a, p.Height};
    const Rect top{p.Left(), p.Top() - a, p.Width, a};
    const Rect bottom{p.Left(), p.Bottom(), p.Width, a};
    painter.BeginPath();
    RunOfBoards(painter, left, P::BoardsLong, true);
    RunOfBoards(painter, right, P::BoardsLong, true);
    RunOfBoards(painter, top, P::BoardsShort, false);
    RunOfBoards(painter, bottom, P::BoardsShort, false);
    FillWith(painter, SportArt::Fade(accent, P::BoardFaceAlpha));
    if (!SportArt::Shows(steel)) return;
    const float strip = P::BoardGap * a;
    painter.BeginPath();
    for (const Rect& run : {left, right})
        TraceRect(painter, {run.X, run.Y, strip, run.Height});
    for (const Rect& run : {top, bottom})
        TraceRect(painter, {run.X, run.Y, run.Width, strip});
    FillWith(painter, SportArt::Fade(steel, P::BoardFrameAlpha));
}

// 7. Mown bands: the first, third, ... of nine.
void DrawStripes(Painter2D& painter, const VfPitchFrame& f, const Color& stripe)
{
    const Color colour = SportArt::Fade(stripe, P::StripeAlpha);
    if (!SportArt::Shows(colour)) return;
    const Rect& p = f.Pitch;
    const float band = p.Height / P::Stripes;
    painter.BeginPath();
    for (int k = 0; k < P::Stripes; k += 2)
        TraceRect(painter, {p.X, p.Y + band * static_cast<float>(k), p.Width, band});
    FillWith(painter, colour);
}

// 8. Every line of the markings in one stroke, then the three spots in one fill.
void DrawMarkings(Painter2D& painter, const VfPitchFrame& f, const Color& marks)
{
    if (!SportArt::Shows(marks)) return;
    const Rect& m = f.Marks;
    const float mw = m.Width;
    const float mh = m.Height;
    const float cx = f.Cx;
    painter.BeginPath();
    TraceRect(painter, m);
    Segment(painter, {m.Left(), f.My}, {m.Right(), f.My});
    PainterShapes::AddCircle(painter, {cx, f.My}, P::CircleR * mw);
    const float boxHalf = P::BoxSpread * mw;
    const float boxDeep = P::BoxDepth * mh;
    const float sixHalf = P::SixSpread * mw;
    const float sixDeep = P::SixDepth * mh;
    TraceRect(painter, {cx - boxHalf, m.Top(), 2 * boxHalf, boxDeep});
    TraceRect(painter, {cx - boxHalf, m.Bottom() - boxDeep, 2 * boxHalf, boxDeep});
    TraceRect(painter, {cx - sixHalf, m.Top(), 2 * sixHalf, sixDeep});
    TraceRect(painter, {cx - sixHalf, m.Bottom() - sixDeep, 2 * sixHalf, sixDeep});
    // The arc of the D stands on the box's inner edge: its centre sits back inside the box by
    // the height of its ends, so both ends touch the line rather than float below it.
    const float dRadius = P::ArcOfTheD * P::CircleR * mw;
    const float dSink = dRadius * std::sin(kDFrom * std::numbers::pi_v<float> / 180);
    ArcOf(painter, {cx, m.Top() + boxDeep - dSink}, dRadius, kDFrom, kDTo);
    ArcOf(painter, {cx, m.Bottom() - boxDeep + dSink}, dRadius, 180 + kDFrom, 180 + kDTo);
    const float corner = P::CornerR * mw;
    ArcOf(painter, {m.Left(), m.Top()}, corner, 0, 90);
    ArcOf(painter, {m.Right(), m.Top()}, corner, 90, 180);
    ArcOf(painter, {m.Right(), m.Bottom()}, corner, 180, 270);
    ArcOf(painter, {m.Left(), m.Bottom()}, corner, 270, 360);
    StrokeWith(painter, marks);

    const float spot = P::SpotDepth * mh;
    const float penalty = std::max(f.Unit, P::PenaltySpotR * mw);
    painter.BeginPath();
    PainterShapes::AddCircle(painter, {cx, f.My}, std::max(f.Unit, P::SpotR * mw));
    PainterShapes::AddCircle(painter, {cx, m.Top() + spot}, penalty);
    PainterShapes::AddCircle(painter, {cx, m.Bottom() - spot}, penalty);
    FillWith(painter, marks);
}

// 9. A goal behind its line: the net's lines, then the frame at twice the line width.
void DrawGoal(Painter2D& painter, const Rect& goal, const Color& net, const Color& frame, float unit)
{
    if (SportArt::Shows(net)) {
        painter.BeginPath();
        for (const float t : kNetAt) {
            Segment(painter, {goal.Left(), goal.Top() + t * goal.Height},
                    {goal.Right(), goal.Top() + t * goal.Height});
            Segment(painter, {goal.Left() + t * goal.Width, goal.Top()},
                    {goal.Left() + t * goal.Width, goal.Bottom()});
        }
        StrokeWith(painter, net);
    }
    if (!SportArt::Shows(frame)) return;
    painter.SetLineWidth(kFrameUnits * unit);
    painter.BeginPath();
    TraceRect(painter, goal);
    StrokeWith(painter, frame);
    painter.SetLineWidth(unit);
}

// 10. A pennant at each corner, rising above it and leaning inward.
void DrawFlags(Painter2D& painter, const VfPitchFrame& f, const Color& accent)
{
    if (!SportArt::Shows(accent)) return;
    const Rect& m = f.Marks;
    const float size = P::FlagSize * m.Width;
    painter.BeginPath();
    for (const auto& [at, k] :
         {std::pair{Vec2{m.Left(), m.Top()}, 1.0f}, std::pair{Vec2{m.Right(), m.Top()}, -1.0f},
          std::pair{Vec2{m.Right(), m.Bottom()}, -1.0f}, std::pair{Vec2{m.Left(), m.Bottom()}, 1.0f}}) {
        const std::array<Vec2, 3> flag{at, Vec2{at.X + kFlagLean * size * k, at.Y - kFlagRise * size},
                                       Vec2{at.X + kFlagTipLean * size * k, at.Y - kFlagTipRise * size}};
        TraceClockwise(painter, flag);
    }
    FillWith(painter, accent);
}

// 11. Four pylons in the corners, each throwing three nested beams at the pitch's centre, all
// brighter while a goal is shown.
void DrawFloodlights(Painter2D& painter, const VfPitchFrame& f, const Color& flood, const Color& steel,
                     float boost)
{
    if (!SportArt::Shows(flood)) return;
    const Rect& box = f.Content;
    const float m = P::PylonW / 2 * box.Width;
    const float n = P::PylonH / 2 * box.Height;
    const float reach = P::BeamReach * std::max(box.Width, box.Height);
    const Vec2 middle = f.Pitch.Center();
    const std::array<Vec2, 4> pylons{
        Vec2{box.Left() + m, box.Top() + n}, Vec2{box.Right() - m, box.Top() + n},
        Vec2{box.Right() - m, box.Bottom() - n}, Vec2{box.Left() + m, box.Bottom() - n}};
    const float lampW = m / P::Lamps;
    for (const Vec2 pylon : pylons) {
        const float toX = middle.X - pylon.X;
        const float toY = middle.Y - pylon.Y;
        const float length = std::hypot(toX, toY);
        const float dx = length > 0 ? toX / length : 0;
        const float dy = length > 0 ? toY / length : 1;
        const Vec2 tip{pylon.X + reach * dx, pylon.Y + reach * dy};
        for (std::size_t k = 0; k < P::BeamSpread.size(); ++k) {
            const float half = P::BeamHalf * reach * P::BeamSpread[k];
            const std::array<Vec2, 3> beam{pylon, Vec2{tip.X - half * dy, tip.Y + half * dx},
                                           Vec2{tip.X + half * dy, tip.Y - half * dx}};
            painter.BeginPath();
            TraceClockwise(painter, beam);
            FillWith(painter, SportArt::WithAlpha(flood, boost * flood.A * P::BeamAlpha[k]));
        }
        if (SportArt::Shows(steel)) {
            painter.BeginPath();
            TraceRect(painter, {pylon.X - m, pylon.Y - n, 2 * m, 2 * n});
            FillWith(painter, steel);
        }
        painter.BeginPath();
        for (int j = 0; j < P::Lamps; ++j) {
            const float left = pylon.X - m + lampW * (2 * static_cast<float>(j) + 0.5f);
            TraceRect(painter, {left, pylon.Y - P::LampH * n, lampW, 2 * P::LampH * n});
        }
        FillWith(painter, SportArt::WithAlpha(flood, boost * flood.A));
    }
}

void TraceLimb(Painter2D& painter, Vec2 from, Vec2 to, float halfWidth)
{
    if (const auto quad = SportArt::LimbQuad(from, to, halfWidth)) TraceClockwise(painter, *quad);
}

// A player from above-and-behind: shirt, two legs, the arm toward where he faces, a head. Added
// to the current path; the caller fills the whole team at once.
void Player(Painter2D& painter, const P::Figure& who)
{
    const float h = who.Height;
    const float x = who.Foot.X;
    const float foot = who.Foot.Y;
    const float f = who.Facing;
    const float a = kShoulder * h;
    const float ys = foot - kShoulderY * h;
    const float yh = foot - kHipY * h;
    const std::array<Vec2, 4> torso{Vec2{x - a, ys}, Vec2{x + a, ys}, Vec2{x + kHip * a, yh},
                                    Vec2{x - kHip * a, yh}};
    TraceClockwise(painter, torso);
    const float r = (kStride * who.Phase + kStrideFrom) * h;
    TraceLimb(painter, {x - kLegAt * a, yh}, {x - r, foot}, kLeg * h);
    TraceLimb(painter, {x + kLegAt * a, yh}, {x + r, foot}, kLeg * h);
    TraceLimb(painter, {x - kArmFrom * a * f, ys + kArmDrop * h},
              {x + (a + kArmReach * r) * f, yh + kArmHip * h}, kArm * h);
    const float head = kHead * h;
    PainterShapes::AddCircle(painter, {x, ys - kHeadUp * head}, head);
}

} // namespace

void VfPitchElement::DrawStadium(Painter2D& painter, const VfPitchFrame& f, const Palette& palette,
                                 int struck)
{
    painter.SetLineCap(Platform::Ui::LineCap::Butt);
    painter.SetLineJoin(Platform::Ui::LineJoin::Miter);
    painter.SetLineWidth(f.Unit);
    const Rect& box = f.Content;
    const Rect& m = f.Marks;

    // 1. Stands.
    if (const Color& stand = palette.Of(Ink::Stand); SportArt::Shows(stand)) {
        painter.BeginPath();
        PainterShapes::TraceRoundedRect(painter, box, PainterShapes::FitCornerRadius(box, palette.Corner));
        FillWith(painter, stand);
    }
    // 2. Crowd; 3. roof; 4. boards.
    DrawTerraces(painter, f, palette.Of(Ink::Crowd));
    DrawRoof(painter, f, palette.Of(Ink::Steel));
    DrawBoards(painter, f, palette.Accent, palette.Of(Ink::Steel));
    // 5. Perimeter, half of it under the grass.
    if (const Color barrier = SportArt::Fade(palette.Marks, BarrierAlpha); SportArt::Shows(barrier)) {
        painter.BeginPath();
        TraceRect(painter, f.Pitch);
        StrokeWith(painter, barrier);
    }
    // 6. Grass; 7. stripes; 8. markings.
    if (SportArt::Shows(palette.Grass)) {
        painter.BeginPath();
        TraceRect(painter, f.Pitch);
        FillWith(painter, palette.Grass);
    }
    DrawStripes(painter, f, palette.Of(Ink::Stripe));
    DrawMarkings(painter, f, palette.Marks);
    // 9. Goals: the frame of the one just scored into in the accent.
    const float goalHalf = GoalSpread * m.Width;
    const float goalDeep = GoalDepth * m.Height;
    const Color net = SportArt::Fade(palette.Of(Ink::Net), NetAlpha);
    DrawGoal(painter, {f.Cx - goalHalf, m.Top() - goalDeep, 2 * goalHalf, goalDeep}, net,
             struck == AwayGoal ? palette.Accent : palette.Frame, f.Unit);
    DrawGoal(painter, {f.Cx - goalHalf, m.Bottom(), 2 * goalHalf, goalDeep}, net,
             struck == HomeGoal ? palette.Accent : palette.Frame, f.Unit);
    // 10. Corner flags; 11. floodlights.
    DrawFlags(painter, f, palette.Accent);
    DrawFloodlights(painter, f, palette.Of(Ink::Flood), palette.Of(Ink::Steel),
                    struck == NoGoal ? 1.0f : BeamStrike);
}

void VfPitchElement::DrawPlayers(Painter2D& painter, const VfPitchFrame& f, const Palette& palette,
                                 float ballX)
{
    for (int team = 0; team < 2; ++team) {
        const Color& kit = palette.Of(team == 0 ? Ink::Home : Ink::Away);
        if (!SportArt::Shows(kit)) continue;
        painter.BeginPath();
        for (int j = 0; j < OutfieldPerSide; ++j)
            Player(painter, Outfielder(f, team, j, ballX));
        FillWith(painter, kit);
    }
    if (const Color& keeper = palette.Of(Ink::Keeper); SportArt::Shows(keeper)) {
        painter.BeginPath();
        Player(painter, Keeper(f, 0));
        Player(painter, Keeper(f, 1));
        FillWith(painter, keeper);
    }
}

} // namespace Casino::Games::VirtualFootball
