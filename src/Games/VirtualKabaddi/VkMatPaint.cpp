// The mat's drawing, back to front: arena, truss, stand, boards, floor, surface, figures and
// vignette. Shapes of one colour that a layer draws together share one fill, so a frame of the
// replay stays some hundred commands however wide the stand is.
#include "Games/VirtualKabaddi/VkMatElement.h"

#include "GameKit/VirtualSports/SportArt.h"
#include "Games/VirtualKabaddi/VkFigurePen.h"
#include "Platform/Ui/Tree/Painter2D.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace Casino::Games::VirtualKabaddi {

using Platform::Ui::Color;
using Platform::Ui::Painter2D;
using Platform::Ui::Vec2;
using VirtualSports::SportArt;
using M = VkMatElement;

namespace {

// The right-hand haze is this much larger than the left one on both axes.
constexpr float kHazeGrow = 1.14f;
// Both beams land at this height and the floor's reflection is centred on it, so moving it moves
// light and reflection together.
constexpr float kLandY = 0.825f;
constexpr float kStemHalf = 0.1f;
constexpr float kStemBottom = 0.0399f;
// Shares of one lamp cell and of the bar's height. 0.18 + 0.64 leaves 0.18 on the right, which
// centres the lamp in its cell.
constexpr float kLampInset = 0.18f, kLampWide = 0.64f, kLampTop = 0.2f, kLampBottom = 0.8f;
constexpr float kSeatShare = 0.42f, kSeatSpacing = 1.7f, kRowFade = 0.1f;
// Thresholds on a seat's hashed pick, tested from the higher down: above 0.72 a side's colour,
// above 0.6 steel, the rest plain crowd.
constexpr float kSidePick = 0.72f, kSteelPick = 0.6f;
constexpr float kSideSeat = 0.42f, kSteelSeat = 0.26f;
constexpr int kSeedStep = 7, kRowSeed = 31, kPickSeed = 977;
// Left and right edge of each aisle as box fractions. The outer edges, 0.246 and 0.585, also bound
// the two sides' tint on the stand.
constexpr float kAisles[2][2] = {{0.246f, 0.262f}, {0.569f, 0.585f}};
constexpr float kShadeDeep = 0.34f;
constexpr float kLitEdge = 0.16f, kLitEdgeDepth = 0.0035f;
constexpr float kBoardInset = 0.22f;
constexpr float kBoardTeam = 0.3f, kBoardLit = 0.165f, kBoardSteel = 0.12f;
constexpr float kReflection = 0.16f, kReflectX = 0.59f, kReflectRx = 0.59f, kReflectRy = 0.088f;
constexpr float kBenchLift = 0.35f, kBenchTop = 0.34f, kBenchTeam = 0.45f;
// The right bench mirrors the left about the middle: 1 - 0.302 = 0.698 and 1 - 0.036 = 0.964.
// Change both together.
constexpr float kBenches[2][2] = {{0.036f, 0.302f}, {0.698f, 0.964f}};
constexpr float kBenchY0 = 0.887f, kBenchY1 = 0.905f;
constexpr float kLobbyWash = 0.24f, kLitHalfShade = 0.132f;
constexpr float kWeaveHalf = 0.0035f;
constexpr int kEndBands = 6;
// A shadow band is 1 / 37.5 of the surface's depth, so the six of them reach 6 / 37.5 = 0.16 in
// from each end.
constexpr float kEndBand = 37.5f, kNearShadow = 0.4f;
constexpr float kPoolX = 0.756f, kPoolY = 0.497f, kPoolRx = 0.5f, kPoolRy = 0.3f;
constexpr float kFarRim = 0.045f, kFarRimWash = 0.42f, kNearRimWash = 0.46f;
constexpr float kOutlineInk = 0.78f, kBaulkInk = 0.7f, kBonusInk = 0.4f, kMidInk = 0.92f;
// Dash length is a share of the surface's depth while dashes start every 1 / BonusDashes, so from
// 20 dashes on the gaps would close.
constexpr float kBonusWeight = 1.2f, kDash = 0.05f;
constexpr float kHeatLineFrom = 0.42f, kHeatLineTo = 0.9f, kHeatLine = 0.6f;
constexpr float kTrailArc = 0.1f, kTrailFrom = 0.06f, kTrailGain = 0.62f;
constexpr float kTrailWidth = 0.9f, kTrailWidthGain = 1.9f;
constexpr float kShadowRx = 0.3f, kShadowRy = 0.085f, kFallenInk = 0.88f;
constexpr float kGlowSuper = 0.30f, kGlow = 0.16f, kGlowRx = 0.72f, kGlowRy = 0.24f;
constexpr float kVignetteBand = 0.02f, kVignetteStep = 0.018f, kVignetteDeepen = 0.6f;
constexpr int kSuperMenDown = 3;

// The box's fractions as pixels.
struct Box
{
    float L, T, W, H;
    [[nodiscard]] float X(float f) const { return L + W * f; }
    [[nodiscard]] float Y(float f) const { return T + H * f; }
    [[nodiscard]] float Right() const { return L + W; }
    [[nodiscard]] float Bottom() const { return T + H; }
    // A point of the surface.
    [[nodiscard]] Vec2 On(float p, float u) const
    {
        // The x needs both p and u because the sides slant, while y depends on u alone; lines of
        // equal depth therefore stay horizontal.
        return {X(M::MatXFraction(p, u)), Y(M::MatYFraction(u))};
    }
    // A point of the whole trapezoid at outer depth t.
    [[nodiscard]] Vec2 AtT(float x, float t) const
    {
        // Here x is already a fraction of the box and isn't narrowed by depth; callers take it
        // from EdgeL and EdgeR at the same t.
        return {X(x), Y(M::MatFarY + (M::MatNearY - M::MatFarY) * t)};
    }
};

// The arena's colour at that alpha, whatever the probe's own; a transparent arena probe takes
// every shade with it, as any probe takes its layer.
Color Shade(const Color& arena, float alpha)
{
    return SportArt::Shows(arena) ? SportArt::WithAlpha(arena, alpha) : arena;
}

// Adds one closed outline to the current path and neither begins nor fills it, which is what lets
// many shapes share a fill. The corners must come in order around the shape, or the sides cross.
void TraceQuad(Painter2D& painter, Vec2 a, Vec2 b, Vec2 c, Vec2 d)
{
    painter.MoveTo(a);
    painter.LineTo(b);
    painter.LineTo(c);
    painter.LineTo(d);
    painter.ClosePath();
}

void TraceRect(Painter2D& painter, float left, float top, float right, float bottom)
{
    TraceQuad(painter, {left, top}, {right, top}, {right, bottom}, {left, bottom});
}

// Paints whatever has been traced since BeginPath. The visibility test is left to the caller, who
// can then skip the tracing as well.
void Fill(Painter2D& painter, const Color& colour)
{
    painter.SetFillColor(colour);
    painter.Fill();
}

void FillRect(Painter2D& painter, float left, float top, float right, float bottom, const Color& colour)
{
    if (!SportArt::Shows(colour)) return;
    painter.BeginPath();
    TraceRect(painter, left, top, right, bottom);
    Fill(painter, colour);
}

// Fills only when TraceEllipse reports that it traced something, so no fill is issued for an empty
// path.
void Ellipse(Painter2D& painter, Vec2 centre, float rx, float ry, const Color& colour)
{
    if (!SportArt::Shows(colour)) return;
    painter.BeginPath();
    if (SportArt::TraceEllipse(painter, centre, rx, ry, M::EllipseSegments)) Fill(painter, colour);
}

// Covers a slice of the whole mat, lobby included, between outer depths t0 and t1. Surface does
// the same inside the lobby, with p and u.
void Trapezoid(Painter2D& painter, const Box& box, float t0, float t1, const Color& colour)
{
    if (!SportArt::Shows(colour)) return;
    painter.BeginPath();
    TraceQuad(painter, box.AtT(M::EdgeL(t0), t0), box.AtT(M::EdgeR(t0), t0), box.AtT(M::EdgeR(t1), t1),
              box.AtT(M::EdgeL(t1), t1));
    Fill(painter, colour);
}

void TraceSurface(Painter2D& painter, const Box& box, float p0, float p1, float u0, float u1)
{
    TraceQuad(painter, box.On(p0, u0), box.On(p1, u0), box.On(p1, u1), box.On(p0, u1));
}

void Surface(Painter2D& painter, const Box& box, float p0, float p1, float u0, float u1, const Color& colour)
{
    if (!SportArt::Shows(colour)) return;
    painter.BeginPath();
    TraceSurface(painter, box, p0, p1, u0, u1);
    Fill(painter, colour);
}

// Sets the width each time, since the strokes of one frame differ in weight and the painter would
// otherwise keep the last one.
void Stroke(Painter2D& painter, const Color& colour, float width)
{
    painter.SetStrokeColor(colour);
    painter.SetLineWidth(width);
    painter.Stroke();
}

// Keeps p fixed and runs in depth, so the line leans with the mat's perspective. It only adds to
// the path, which lets paired lines and dashes share a stroke.
void TraceDepthLineSpan(Painter2D& painter, const Box& box, float p, float u0, float u1)
{
    painter.MoveTo(box.On(p, u0));
    painter.LineTo(box.On(p, u1));
}

// ---- the layers ---------------------------------------------------------------------------------

void DrawBeam(Painter2D& painter, const Box& box, float apex, float landLeft, float landRight,
              const Color& colour)
{
    if (!SportArt::Shows(colour)) return;
    painter.BeginPath();
    // A triangle with its tip at the haze's height and its base on the landing line; landLeft and
    // landRight may lie outside 0 to 1, as the right beam's 1.05 does.
    painter.MoveTo({box.X(apex), box.Y(M::HazeY)});
    painter.LineTo({box.X(landRight), box.Y(kLandY)});
    painter.LineTo({box.X(landLeft), box.Y(kLandY)});
    painter.ClosePath();
    Fill(painter, colour);
}

// The bar, then a stem a tenth as wide hanging from its underside. The stem's bottom is measured
// from the bar's top, so RigH has to stay below kStemBottom for a stem to show.
void TraceRigBody(Painter2D& painter, const Box& box, float c)
{
    const float hw = box.W * M::RigW / 2;
    const float top = box.Y(M::TrussY);
    const float barBottom = top + M::RigH * box.H;
    TraceRect(painter, box.X(c) - hw, top, box.X(c) + hw, barBottom);
    TraceRect(painter, box.X(c) - kStemHalf * hw, barBottom, box.X(c) + kStemHalf * hw,
              top + kStemBottom * box.H);
}

void RigLamps(Painter2D& painter, const Box& box, float c, const Color& colour)
{
    if (!SportArt::Shows(colour)) return;
    const float hw = box.W * M::RigW / 2;
    // The rig's width is split evenly among the lamps. In a cell 50 pixels wide a lamp runs from 9
    // to 41.
    const float cell = 2 * hw / M::Lamps;
    const float top = box.Y(M::TrussY);
    painter.BeginPath();
    for (int k = 0; k < M::Lamps; ++k) {
        const float x = box.X(c) - hw + static_cast<float>(k) * cell + kLampInset * cell;
        TraceRect(painter, x, top + kLampTop * M::RigH * box.H, x + kLampWide * cell,
                  top + kLampBottom * M::RigH * box.H);
    }
    Fill(painter, colour);
}

void DrawTruss(Painter2D& painter, const Box& box, const Color& flood, const Color& steel, int raided)
{
    Ellipse(painter, {box.X(M::RigLeftX), box.Y(M::HazeY)}, M::HazeRx * box.W, M::HazeRy * box.H,
            SportArt::Fade(flood, 0.1f));
    Ellipse(painter, {box.X(M::RigRightX), box.Y(M::HazeY)}, M::HazeRx * kHazeGrow * box.W,
            M::HazeRy * kHazeGrow * box.H, SportArt::Fade(flood, 0.16f));
    // Raided picks the beam over the raided half: 0 strengthens the left, 1 the right, and -1
    // leaves both at the plain alpha.
    const float strong = M::BeamAlpha * M::BeamStrike;
    DrawBeam(painter, box, M::RigLeftX, 0.06f, 0.62f,
             SportArt::Fade(flood, raided == 0 ? strong : M::BeamAlpha));
    DrawBeam(painter, box, M::RigRightX, 0.38f, 1.05f,
             SportArt::Fade(flood, raided == 1 ? strong : M::BeamAlpha));
    // The steel goes over haze and beams and under the lamps. Both rigs share this fill, but the
    // lamps need two because the right rig burns brighter.
    const Color body = SportArt::Fade(steel, 0.34f);
    if (SportArt::Shows(body)) {
        painter.BeginPath();
        TraceRigBody(painter, box, M::RigLeftX);
        TraceRigBody(painter, box, M::RigRightX);
        Fill(painter, body);
    }
    RigLamps(painter, box, M::RigLeftX, SportArt::Fade(flood, 0.5f));
    RigLamps(painter, box, M::RigRightX, SportArt::Fade(flood, 0.95f));
}

void DrawStand(Painter2D& painter, const Box& box, const M::Palette& ink, const Color& arena)
{
    FillRect(painter, box.L, box.Y(M::StandCapY), box.Right(), box.Y(M::StandCapH),
             SportArt::Fade(ink.Of(M::Ink::Steel), 0.2f));

    const float top = box.Y(M::CrowdY0);
    const float bottom = box.Y(M::CrowdY1);
    // A seat is never under one pixel, and the pitch then keeps seats apart. If CrowdPitch gives 1
    // pixel, s is 1 and the pitch 1.7; at 2 pixels s is still 1 and the pitch stays 2.
    const float s = std::max(M::CrowdPitch * box.W * kSeatShare, 1.0f);
    const float pitch = std::max(M::CrowdPitch * box.W, kSeatSpacing * s);
    const float centre = box.X(0.5f);
    // Four kinds of seat a row: side a's, side b's, steel and plain crowd, each one fill.
    const std::array<Color, 4> kinds{SportArt::Fade(ink.Of(M::Ink::Angaar), kSideSeat),
                                     SportArt::Fade(ink.Of(M::Ink::Toofan), kSideSeat),
                                     SportArt::Fade(ink.Of(M::Ink::Steel), kSteelSeat),
                                     SportArt::Fade(ink.Of(M::Ink::Crowd), M::CrowdAlpha)};
    for (int r = 0; r < M::CrowdRows; ++r) {
        const float y = top + (bottom - top) / M::CrowdRows * (static_cast<float>(r) + 0.5f);
        const float fade = 1 - kRowFade * static_cast<float>(r);
        // The row is walked once for each kind and only that kind's seats are traced. The picks
        // come out the same on each walk, so a seat lands in exactly one of the four fills.
        for (std::size_t kind = 0; kind < kinds.size(); ++kind) {
            const Color colour = SportArt::Fade(kinds[kind], fade);
            if (!SportArt::Shows(colour)) continue;
            painter.BeginPath();
            bool any = false;
            for (int i = 0;; ++i) {
                const float x = box.L + pitch / 2 + static_cast<float>(i) * pitch;
                // Written as a negation so that a NaN x ends the loop too.
                if (!(x <= box.Right())) break;
                // Seeded by place alone, so the crowd stands still from frame to frame at a given
                // size. With x = 10.5 in row 2 the seed is 73 + 62 = 135; 135 sets the sideways
                // jitter and 135 + 977 the kind.
                const int64_t seed = static_cast<int64_t>(x * kSeedStep) + kRowSeed * r;
                const float pick = SportArt::Hash01(seed + kPickSeed);
                // A pick of 0.8 left of the centre gives kind 0 and right of it kind 1; 0.65 gives
                // steel and 0.5 plain crowd. The numbers must match the order of kinds.
                std::size_t k = 3;
                if (pick > kSidePick)
                    k = x < centre ? 0 : 1;
                else if (pick > kSteelPick)
                    k = 2;
                if (k != kind) continue;
                // The trace stands left of the || on purpose: with any first, the short circuit
                // would skip each seat after the first one traced.
                any = SportArt::TraceSeat(painter, {x + (SportArt::Hash01(seed) - 0.5f) * s, y}, s) || any;
            }
            if (any) Fill(painter, colour);
        }
    }

    // The aisles are laid over the finished seats, so the seat loop needs no gaps for them.
    const Color aisle = Shade(arena, kShadeDeep);
    if (SportArt::Shows(aisle)) {
        painter.BeginPath();
        for (const auto& a : kAisles)
            TraceRect(painter, box.X(a[0]), top, box.X(a[1]), bottom);
        Fill(painter, aisle);
    }
    // The tint ends at the first aisle and resumes after the second, which leaves the middle block
    // neutral.
    FillRect(painter, box.L, top, box.X(kAisles[0][0]), bottom,
             SportArt::Fade(ink.Of(M::Ink::Angaar), M::StandTintWash));
    FillRect(painter, box.X(kAisles[1][1]), top, box.Right(), bottom,
             SportArt::Fade(ink.Of(M::Ink::Toofan), M::StandTintWash));
    // At least one pixel deep, so the lit edge survives in a small box.
    FillRect(painter, box.L, bottom, box.Right(), bottom + std::max(kLitEdgeDepth * box.H, 1.0f),
             SportArt::Fade(ink.Lit, kLitEdge));
}

void DrawBoards(Painter2D& painter, const Box& box, const M::Palette& ink, const Color& arena)
{
    const float top = box.Y(M::BoardY0);
    const float bottom = box.Y(M::BoardY1);
    FillRect(painter, box.L, top, box.Right(), bottom, Shade(arena, kShadeDeep));
    // Each board gets an equal slot and gives up half of BoardGap on either side, so neighbours
    // stand a full gap apart and the outer ones half a gap from the box.
    const float l = box.W / M::Boards;
    const float inset = kBoardInset * (bottom - top);
    auto trace = [&](int i) {
        const float left = box.L + l * static_cast<float>(i) + M::BoardGap / 2 * l;
        TraceRect(painter, left, top + inset, left + (1 - M::BoardGap) * l, bottom - inset);
    };
    // Takes a list so that boards of one colour share a fill, as 1 and 4 do. Index 4 needs Boards
    // to be at least 5 to stay within the box.
    auto boards = [&](std::initializer_list<int> which, const Color& colour) {
        if (!SportArt::Shows(colour)) return;
        painter.BeginPath();
        for (const int i : which)
            trace(i);
        Fill(painter, colour);
    };
    boards({0}, SportArt::Fade(ink.Of(M::Ink::Angaar), kBoardTeam));
    boards({1, 4}, SportArt::Fade(ink.Lit, kBoardLit));
    boards({2}, SportArt::Fade(ink.Of(M::Ink::Steel), kBoardSteel));
    boards({3}, SportArt::Fade(ink.Of(M::Ink::Toofan), kBoardTeam));
}

void DrawFloor(Painter2D& painter, const Box& box, const M::Palette& ink)
{
    const Color& floor = ink.Of(M::Ink::Floor);
    FillRect(painter, box.L, box.Y(M::FloorY), box.Right(), box.Bottom(), floor);
    Ellipse(painter, {box.X(kReflectX), box.Y(kLandY)}, kReflectRx * box.W, kReflectRy * box.H,
            SportArt::Fade(ink.Mat, kReflection));
    // The bench is the floor's own colour with more alpha. A hidden floor is passed on unchanged,
    // since raising its alpha would bring the benches back without it.
    const Color bench = SportArt::Shows(floor) ? SportArt::WithAlpha(floor, floor.A + kBenchLift) : floor;
    if (SportArt::Shows(bench)) {
        painter.BeginPath();
        for (const auto& b : kBenches)
            TraceRect(painter, box.X(b[0]), box.Y(kBenchY0), box.X(b[1]), box.Y(kBenchY1));
        Fill(painter, bench);
    }
    // The team's stripe takes the top 34% of the bench: from 0.887 to about 0.893 of the box,
    // where the bench ends at 0.905.
    const float topBottom = box.Y(kBenchY0) + kBenchTop * (box.Y(kBenchY1) - box.Y(kBenchY0));
    FillRect(painter, box.X(kBenches[0][0]), box.Y(kBenchY0), box.X(kBenches[0][1]), topBottom,
             SportArt::Fade(ink.Of(M::Ink::Angaar), kBenchTeam));
    FillRect(painter, box.X(kBenches[1][0]), box.Y(kBenchY0), box.X(kBenches[1][1]), topBottom,
             SportArt::Fade(ink.Of(M::Ink::Toofan), kBenchTeam));
}

void DrawTrail(Painter2D& painter, const Box& box, const Color& heat, float unit, float raiderP,
               float raiderU)
{
    // Runs from the middle line at s = 0 to the raider at s = 1. Both ends share his depth and the
    // sine bows the path between them: for a raider at p 0.9, u 0.6 the midpoint is p 0.7, u 0.5.
    auto point = [&](float s) {
        return box.On(0.5f + s * (raiderP - 0.5f),
                      raiderU - kTrailArc * std::sin(std::numbers::pi_v<float> * s));
    };
    // Each segment is its own stroke because alpha and width both grow toward the raider. They are
    // taken at the segment's start, so the first has alpha 0.06 and the last stays just under
    // 0.68.
    for (int i = 0; i < M::TrailSegments; ++i) {
        const float a = static_cast<float>(i) / M::TrailSegments;
        const Color colour = SportArt::Fade(heat, kTrailFrom + kTrailGain * a);
        if (!SportArt::Shows(colour)) continue;
        painter.BeginPath();
        painter.MoveTo(point(a));
        painter.LineTo(point(static_cast<float>(i + 1) / M::TrailSegments));
        Stroke(painter, colour, (kTrailWidth + kTrailWidthGain * a) * unit);
    }
}

void DrawSurface(Painter2D& painter, const Box& box, const M::Palette& ink, const M::Scene& scene)
{
    const Color& arena = ink.Of(M::Ink::Arena);
    const float unit = ink.Unit;
    const bool raid = scene.Raided >= 0;
    // The lobby is painted across the whole trapezoid and the surface then covers its middle, so
    // only the rim of the lobby washes remains in view where the mat is opaque.
    Trapezoid(painter, box, 0, 1, ink.Lobby);
    Trapezoid(painter, box, 0, 1, Shade(arena, kLobbyWash));
    Trapezoid(painter, box, 0, M::LobbyFrac, Shade(arena, M::LobbyFarWash));
    Trapezoid(painter, box, 1 - M::LobbyFrac, 1, Shade(arena, M::LobbyNearWash));
    Surface(painter, box, 0, 1, 0, 1, ink.Mat);
    // The half a raid goes into is lit; with none shown, the right half.
    const bool leftLit = scene.Raided == 0;
    Surface(painter, box, 0, 0.5f, 0, 1, Shade(arena, leftLit ? kLitHalfShade : M::DarkHalfWash));
    Surface(painter, box, 0.5f, 1, 0, 1, Shade(arena, leftLit ? M::DarkHalfWash : kLitHalfShade));
    // The flood's wash comes on top of the lighter shade and only during a raid; without one, the
    // right half is merely less dark.
    if (raid) {
        const float from = scene.Raided == 1 ? 0.5f : 0;
        Surface(painter, box, from, from + 0.5f, 0, 1, SportArt::Fade(ink.Of(M::Ink::Flood), M::LitHalfWash));
    }
    const Color weave = SportArt::Fade(ink.Line, M::WeaveAlpha);
    if (SportArt::Shows(weave)) {
        painter.BeginPath();
        // Starts at 1 and stops short of WeaveAcross, so no thread falls on the surface's ends.
        // Threads are thin quads in u, not strokes, and so thin out or thicken with the
        // perspective.
        for (int k = 1; k < M::WeaveAcross; ++k) {
            const float u = static_cast<float>(k) / M::WeaveAcross;
            TraceSurface(painter, box, 0, 1, u - kWeaveHalf, u + kWeaveHalf);
        }
        Fill(painter, weave);
    }
    // Shadows at both ends, strongest at the edge and falling with the square of r. At k = 3, r is
    // 0.5 and the near band's alpha is 0.4 * 0.25 = 0.1.
    for (int k = 0; k < kEndBands; ++k) {
        const float r = static_cast<float>(kEndBands - k) / kEndBands;
        const float u0 = static_cast<float>(k) / kEndBand;
        const float u1 = static_cast<float>(k + 1) / kEndBand;
        Surface(painter, box, 0, 1, u0, u1, Shade(arena, M::ShadowWash * r * r));
        Surface(painter, box, 0, 1, 1 - u1, 1 - u0, Shade(arena, kNearShadow * r * r));
    }
    Ellipse(painter, {box.X(kPoolX), box.Y(kPoolY)}, kPoolRx * box.W, kPoolRy * box.H,
            SportArt::Fade(ink.Of(M::Ink::Flood), M::PoolWash));
    Surface(painter, box, 0, 1, 0, kFarRim, Shade(arena, kFarRimWash));
    Surface(painter, box, 0, 1, 1 - kFarRim, 1, Shade(arena, kNearRimWash));

    // The lines.
    const Color outline = SportArt::Fade(ink.Line, kOutlineInk);
    if (SportArt::Shows(outline)) {
        painter.BeginPath();
        TraceSurface(painter, box, 0, 1, 0, 1);
        Stroke(painter, outline, M::MarkLineWeight * unit);
    }
    const Color baulk = SportArt::Fade(ink.Line, kBaulkInk);
    if (SportArt::Shows(baulk)) {
        painter.BeginPath();
        TraceDepthLineSpan(painter, box, M::BaulkP, 0, 1);
        TraceDepthLineSpan(painter, box, 1 - M::BaulkP, 0, 1);
        Stroke(painter, baulk, M::MarkLineWeight * unit);
    }
    const Color bonus = SportArt::Fade(ink.Line, kBonusInk);
    if (SportArt::Shows(bonus)) {
        painter.BeginPath();
        // Dashes are spaced in u rather than in pixels, so they follow the perspective. Both bonus
        // lines go into a single stroke.
        for (const float p : {M::BonusP, 1 - M::BonusP})
            for (int k = 0; k < M::BonusDashes; ++k) {
                const float u = static_cast<float>(k) / M::BonusDashes;
                TraceDepthLineSpan(painter, box, p, u, u + kDash);
            }
        Stroke(painter, bonus, std::max(kBonusWeight * unit, 1.0f));
    }
    const Color mid = SportArt::Fade(ink.Line, kMidInk);
    if (SportArt::Shows(mid)) {
        painter.BeginPath();
        TraceDepthLineSpan(painter, box, M::MidP, 0, 1);
        Stroke(painter, mid, M::MidLineWeight * unit);
    }
    // RaiderP and RaiderU are read only past this point, so a scene without a raid need not set
    // them.
    if (!raid) return;
    const Color& heat = ink.Of(M::Ink::Heat);
    const Color hot = SportArt::Fade(heat, kHeatLine);
    if (SportArt::Shows(hot)) {
        painter.BeginPath();
        // Goes over part of the middle line at the same weight, tinting the stretch from 0.42 to
        // 0.9 of its depth.
        TraceDepthLineSpan(painter, box, M::MidP, kHeatLineFrom, kHeatLineTo);
        Stroke(painter, hot, M::MidLineWeight * unit);
    }
    DrawTrail(painter, box, heat, unit, scene.RaiderP, scene.RaiderU);
}

// A figure's height is linear in the outer depth of the spot where he stands. The raider's glow
// uses it too, which keeps its scale in step with the men.
float FigureSize(const Box& box, float u)
{
    return M::FigureH * box.H * (M::FigureScaleBase + M::FigureScaleGain * M::SurfaceT(u));
}

// Builds a standing man upward from the point between his feet, all lengths being shares of h.
// Pose 2 is a lunge toward d (1 right, -1 left); the others are symmetric but for the head. The
// parts share one path and one fill, so a translucent colour isn't blended twice where limbs
// overlap.
void Defender(Painter2D& painter, Vec2 foot, float h, float d, int pose, const Color& colour)
{
    const float x = foot.X, y = foot.Y;
    const float s = pose == 2 ? 0.30f * h : 0.17f * h;
    const float b = 0.19f * h;
    const float shoulders = y - 0.68f * h;
    const float hips = y - 0.40f * h;
    painter.BeginPath();
    VkFigurePen pen(painter);
    pen.Polygon({{x - b, shoulders}, {x + b, shoulders}, {x + 0.7f * b, hips}, {x - 0.7f * b, hips}});
    const float leg = 0.055f * h;
    const float arm = 0.045f * h;
    if (pose == 2) {
        pen.Limb({x, hips}, {x + 1.5f * s * d, y}, leg);
        pen.Limb({x, hips}, {x - 0.7f * s * d, y - 0.06f * h}, leg);
        pen.Limb({x, shoulders + 0.03f * h}, {x + (b + 1.3f * s) * d, shoulders + 0.24f * h}, arm);
    } else {
        // Pose 1 spreads the arms to 0.19h + 1.5 * 0.17h = 0.445h from the centre, just above the
        // shoulders. Any other pose but 2 reaches 0.292h, with the hands 0.16h below them.
        const float k = pose == 1 ? 1.5f : 0.6f;
        const float e = pose == 1 ? -0.02f * h : 0.16f * h;
        for (const float side : {-1.0f, 1.0f}) {
            pen.Limb({x + side * 0.45f * b, hips}, {x + side * s, y}, leg);
            pen.Limb({x, shoulders + 0.02f * h}, {x + side * (b + k * s), shoulders + e}, arm);
        }
    }
    pen.Head({x + 0.02f * h * d, shoulders - 0.95f * 0.145f * h}, 0.145f * h);
    Fill(painter, colour);
}

// The man lies along the mat with his head toward d and his legs trailing. Each x offset is
// multiplied by d, so one set of numbers serves both sides; he spans 0.78h behind the foot point
// and beyond 0.46h ahead.
void Fallen(Painter2D& painter, Vec2 foot, float h, float d, const Color& colour)
{
    const float x = foot.X;
    const float f = foot.Y - 0.16f * h;
    const float b = 0.19f * h;
    painter.BeginPath();
    VkFigurePen pen(painter);
    pen.Polygon({{x - 0.42f * h * d, f - 0.6f * b},
                 {x + 0.3f * h * d, f - b},
                 {x + 0.3f * h * d, f + 0.5f * b},
                 {x - 0.42f * h * d, f + 0.25f * b}});
    pen.Limb({x - 0.36f * h * d, f}, {x - 0.78f * h * d, f - 0.14f * h}, 0.06f * h);
    pen.Limb({x - 0.36f * h * d, f}, {x - 0.74f * h * d, f + 0.13f * h}, 0.06f * h);
    pen.Limb({x + 0.2f * h * d, f - 0.5f * b}, {x + 0.4f * h * d, f - 0.3f * h}, 0.05f * h);
    pen.Head({x + 0.46f * h * d, f - 0.8f * b}, 0.15f * h);
    Fill(painter, colour);
}

void DrawFigures(Painter2D& painter, const Box& box, const M::Palette& ink, const M::Scene& scene)
{
    const bool raid = scene.Raided >= 0;
    // Zero without a raid, so the event isn't consulted and nobody falls.
    const int down = raid ? M::MenDownFor(scene.Event) : 0;
    const Color shadow = Shade(ink.Of(M::Ink::Arena), kShadeDeep);
    for (const bool sideA : {true, false}) {
        const Color& colour = ink.Of(sideA ? M::Ink::Angaar : M::Ink::Toofan);
        // Raided names the half under attack, so 1 means side a is raiding and 0 means side b is.
        // The raid test keeps -1 from counting as a raid by b.
        const bool raiding = raid && (scene.Raided == 1) == sideA;
        const bool defending = raid && !raiding;
        const float d = sideA ? 1.0f : -1.0f;
        for (int j = 0; j < 6; ++j) {
            if (raiding && j == 0) continue; // that man is the raider
            const auto slot = static_cast<std::size_t>(j);
            // Side b takes side a's places mirrored about the middle: a man at p 0.2 has his
            // counterpart at 0.8, at the same depth.
            const float p = sideA ? M::DefenderP[slot] : 1 - M::DefenderP[slot];
            const float u = M::DefenderU[slot];
            const Vec2 foot = box.On(p, u);
            const float h = FigureSize(box, u);
            if (!SportArt::Shows(colour)) continue; // the side's layer is off, shadows too
            Ellipse(painter, foot, kShadowRx * h, kShadowRy * h, shadow);
            bool fallen = false;
            // The first down entries of Nearest are the slots that fall. With down at 2 and
            // Nearest starting 3, 1, the men in slots 3 and 1 lie down. The cap at 6 keeps the
            // index within the six men.
            for (int n = 0; defending && n < down && n < 6; ++n)
                fallen = fallen || scene.Nearest[static_cast<std::size_t>(n)] == j;
            if (fallen)
                Fallen(painter, foot, h, d, SportArt::Fade(colour, kFallenInk));
            else
                Defender(painter, foot, h, d, M::DefenderPose[slot], colour);
        }
    }
    if (!raid) return;
    // Only the raider's glow is drawn here, after all the men and so over them. Three men down
    // gives it the stronger alpha.
    const float s = FigureSize(box, scene.RaiderU);
    Ellipse(painter, box.On(scene.RaiderP, scene.RaiderU), kGlowRx * s, kGlowRy * s,
            SportArt::Fade(ink.Of(M::Ink::Heat), down == kSuperMenDown ? kGlowSuper : kGlow));
}

void DrawVignette(Painter2D& painter, const Box& box, const Color& arena)
{
    // Later passes are wider but fainter, and all start at the box's edge. The edge thus collects
    // every pass and points further in only the later ones, which makes the fade.
    for (int i = 0; i < M::VignettePasses; ++i) {
        const float fi = static_cast<float>(i);
        const Color colour = Shade(arena, (1 - fi / M::VignettePasses) * M::VignetteWash / M::VignettePasses);
        if (!SportArt::Shows(colour)) continue;
        const float b = kVignetteStep * box.W * fi;
        // Both depths grow with the box's width. In a box of 1000 by 500, pass 2 has b = 36, a
        // side of 56 and a band of 31.6 pixels.
        const float band = kVignetteBand * box.H + kVignetteDeepen * b;
        const float side = kVignetteBand * box.W + b;
        // The four strips overlap in the corners; sharing one fill keeps the corners from being
        // blended twice within a pass.
        painter.BeginPath();
        TraceRect(painter, box.L, box.T, box.Right(), box.T + band);
        TraceRect(painter, box.L, box.Bottom() - band, box.Right(), box.Bottom());
        TraceRect(painter, box.L, box.T, box.L + side, box.Bottom());
        TraceRect(painter, box.Right() - side, box.T, box.Right(), box.Bottom());
        Fill(painter, colour);
    }
}

} // namespace

void VkMatElement::Draw(Painter2D& painter, const Platform::Ui::Rect& rect, const Palette& palette,
                        const Scene& scene)
{
    // The negated comparisons reject NaN as well as zero and negative sizes; a plain <= 0 test
    // would let NaN through to the geometry.
    if (!(rect.Width > 0) || !(rect.Height > 0) || !std::isfinite(rect.Width) || !std::isfinite(rect.Height))
        return;
    // Every stroke width is scaled from Unit, so without a positive one nothing is drawn at all.
    if (!(palette.Unit > 0)) return;
    const Box box{rect.X, rect.Y, rect.Width, rect.Height};
    // Butt caps keep a bonus dash at its traced length; round or square ones would eat into the
    // gaps.
    painter.SetLineCap(Platform::Ui::LineCap::Butt);
    painter.SetLineJoin(Platform::Ui::LineJoin::Miter);
    painter.SetLineWidth(palette.Unit);
    const Color& arena = palette.Of(Ink::Arena);
    FillRect(painter, box.L, box.T, box.Right(), box.Bottom(), arena);
    DrawTruss(painter, box, palette.Of(Ink::Flood), palette.Of(Ink::Steel), scene.Raided);
    DrawStand(painter, box, palette, arena);
    DrawBoards(painter, box, palette, arena);
    DrawFloor(painter, box, palette);
    DrawSurface(painter, box, palette, scene);
    DrawFigures(painter, box, palette, scene);
    DrawVignette(painter, box, arena);
}

} // namespace Casino::Games::VirtualKabaddi
