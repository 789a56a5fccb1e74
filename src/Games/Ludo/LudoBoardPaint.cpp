/*
 * Paints the board's two layers, each from its own callback and in back-to-front order, since
 * later shapes cover earlier ones. Both entry points measure first, because either layer can be
 * repainted without the other and ToPixels depends on the stored cell size and origin. Shapes are
 * laid out in grid cells with the shared tables and scaled on the way to the painter. Inks are
 * read afresh during each paint, so a style change needs only a repaint. Apart from the
 * measurements, painting changes none of the board's state.
 */
#include "Games/Ludo/LudoBoardElement.h"
#include "Games/Ludo/LudoBoardTables.h"
#include "Platform/Ui/Tree/Painter2D.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <map>
#include <optional>
#include <vector>

// The board's drawing, in the order it is laid: the ground layer (rail and ground, yards, track,
// home columns, centre), then the pieces layer (legal moves, resting tokens, tokens).
namespace Casino::Games::Ludo {

using Platform::Ui::Color;
using Platform::Ui::Painter2D;
using Platform::Ui::Vec2;
using Tables = LudoBoardTables;

namespace {

constexpr float kFullTurnDeg = 360.0f;
// Ten corners at 36 degrees make the full turn; they alternate between outer and inner, which
// gives a star of five tips.
constexpr float kStarPoints = 10;
constexpr float kStarStepDeg = 36.0f;
constexpr float kStarFirstDeg = -90.0f;
constexpr float kStarInner = 0.45f;
constexpr float kDegToRad = 3.14159265358979f / 180.0f;
// A share of the rail's width, while most sizes below are in cells. The rest, turn ring and
// outline shares are different again: they scale the tables' ring width.
constexpr float kBorderShare = 0.22f;
constexpr float kYardInset = 0.75f;
constexpr float kYardSide = 6.0f;
constexpr float kYardRingShare = 0.05f;
constexpr float kStartStrokeShare = 0.06f;
constexpr float kCentreFrom = 6.0f;
constexpr float kCentreTo = 9.0f;
constexpr float kCentreDisc = 0.62f;
constexpr float kCentreGold = 0.5f;
constexpr float kMarkRadius = 0.43f;
// The cross reaches 0.31 along both axes, so its arms are about 0.44 long (0.31 times the root of
// 2) and end on the mark's ring of radius 0.43.
constexpr float kCrossReach = 0.31f;
constexpr float kRestStrokeShare = 0.8f;
constexpr float kTurnRingRadius = 0.47f;
constexpr float kTurnRingShare = 0.7f;
constexpr float kOutlineShare = 0.6f;

// Only lays the path; the caller then fills it, strokes it or does both.
void Rect(Painter2D& painter, Vec2 topLeft, float width, float height)
{
    painter.BeginPath();
    painter.MoveTo(topLeft);
    painter.LineTo({topLeft.X + width, topLeft.Y});
    painter.LineTo({topLeft.X + width, topLeft.Y + height});
    painter.LineTo({topLeft.X, topLeft.Y + height});
    painter.ClosePath();
}

void FillWith(Painter2D& painter, const Color& colour)
{
    painter.SetFillColor(colour);
    painter.Fill();
}

void StrokeWith(Painter2D& painter, const Color& colour, float width)
{
    painter.SetStrokeColor(colour);
    painter.SetLineWidth(width);
    painter.Stroke();
}

void Circle(Painter2D& painter, Vec2 centre, float radius)
{
    painter.BeginPath();
    painter.Arc(centre, radius, 0, kFullTurnDeg);
}

} // namespace

void LudoBoardElement::PaintGround(Painter2D& painter)
{
    Measure();
    // Written as a negation so that a NaN cell size is turned away as well as 0 or less.
    if (!(_cellPx > 0)) return;
    PaintRail(painter);
    PaintYards(painter);
    PaintTrack(painter);
    PaintHomeColumns(painter);
    PaintCentre(painter);
}

void LudoBoardElement::PaintPieces(Painter2D& painter)
{
    Measure();
    if (!(_cellPx > 0)) return;
    PaintMoveMarks(painter);
    PaintRestTokens(painter);
    PaintTokens(painter);
}

void LudoBoardElement::PaintRail(Painter2D& painter)
{
    const float side = static_cast<float>(Tables::Grid) * _cellPx;
    // The outer square is filled whole and the ground is laid over its middle, so the rail is what
    // remains visible round the edge.
    Rect(painter, {_originX - _railPx, _originY - _railPx}, side + 2 * _railPx, side + 2 * _railPx);
    FillWith(painter, _inks->Rail.Colour());
    Rect(painter, {_originX, _originY}, side, side);
    FillWith(painter, _inks->Ground.Colour());
    Rect(painter, {_originX, _originY}, side, side);
    // The border follows the rail's width but never drops below one pixel: a rail of 10 gives 2.2,
    // a rail of 4 would give 0.88 and gets 1.
    StrokeWith(painter, _inks->Gold.Colour(), std::max(1.0f, kBorderShare * _railPx));
}

void LudoBoardElement::PaintYards(Painter2D& painter)
{
    const Color ground = _inks->Ground.Colour();
    const Color line = _inks->Line.Colour();
    const float ringWidth = std::max(1.0f, kYardRingShare * _cellPx);
    for (int32_t seat = 0; seat < SeatsShown(); ++seat) {
        // Seat and colour are separate: the corner follows the colour the table gives the seat.
        // ColourOf keeps it within 0 to 3, so it can index the tables directly.
        const int32_t colour = Tables::ColourOf(_table.get(), seat);
        const Vec2 origin = Tables::YardOrigin()[static_cast<std::size_t>(colour)];
        Rect(painter, ToPixels(origin), kYardSide * _cellPx, kYardSide * _cellPx);
        FillWith(painter, SeatInk(colour).Colour.Colour());
        // The inset is taken off both sides, leaving 4.5 of the yard's 6 cells as ground inside a
        // coloured frame.
        Rect(painter, ToPixels(origin + Vec2{kYardInset, kYardInset}), (kYardSide - 2 * kYardInset) * _cellPx,
             (kYardSide - 2 * kYardInset) * _cellPx);
        FillWith(painter, ground);
        // There are only TokensPerSeat sockets, so a seat with more tokens must not run past the
        // end of that array.
        const std::size_t tokens =
            _table ? std::min<std::size_t>(_table->TokensOf(seat).size(), Tables::TokensPerSeat)
                   : Tables::TokensPerSeat;
        for (std::size_t i = 0; i < tokens; ++i) {
            Circle(painter, ToPixels(origin + Tables::YardSocket()[i]), Tables::TokenRadius * _cellPx);
            StrokeWith(painter, line, ringWidth);
        }
    }
}

void LudoBoardElement::PaintTrack(Painter2D& painter)
{
    // Each start square's colour, later seats winning.
    std::map<int32_t, int32_t> starts;
    // Keyed by track square so that the loop below can look up each cell. A negative start means
    // the seat has none, and it is left out.
    if (_table) {
        for (std::size_t seat = 0; seat < _table->Board.Starts.size(); ++seat) {
            const int32_t square = _table->Board.Starts[seat];
            if (square >= 0) starts[square] = Tables::ColourOf(_table.get(), static_cast<int32_t>(seat));
        }
    }
    const std::vector<int32_t> none;
    const std::vector<int32_t>& safe = _table ? _table->Board.SafeSquares : none;
    const Color cell = _inks->Cell.Colour();
    const Color line = _inks->Line.Colour();
    // The inset comes off both sides of the cell, which leaves a gap between neighbours.
    const float inner = (1 - 2 * Tables::CellInset) * _cellPx;
    for (int32_t k = 0; k < Tables::Track; ++k) {
        const Vec2 at = Tables::Path()[static_cast<std::size_t>(k)];
        const auto start = starts.find(k);
        Rect(painter, ToPixels(at + Vec2{Tables::CellInset, Tables::CellInset}), inner, inner);
        // Fill and stroke share the one path laid above; a start square differs only in its inks
        // and in a line that grows with the cell.
        if (start != starts.end()) {
            const SeatInks& ink = SeatInk(start->second);
            FillWith(painter, ink.Subtle.Colour());
            StrokeWith(painter, ink.Colour.Colour(), std::max(1.0f, kStartStrokeShare * _cellPx));
        } else {
            FillWith(painter, cell);
            StrokeWith(painter, line, 1.0f);
        }
        // Tested apart from the start colours, so a square that is both start and safe gets its
        // tint and, over it, a star in the muted ink.
        if (std::find(safe.begin(), safe.end(), k) != safe.end()) {
            PaintStar(painter, ToPixels(at + Vec2{0.5f, 0.5f}), Tables::StarRadius * _cellPx,
                      start != starts.end() ? _inks->Muted.Colour() : _inks->Dim.Colour());
        }
    }
}

void LudoBoardElement::PaintHomeColumns(Painter2D& painter)
{
    const Color ground = _inks->Ground.Colour();
    const float inner = (1 - 2 * Tables::CellInset) * _cellPx;
    for (int32_t seat = 0; seat < SeatsShown(); ++seat) {
        const int32_t colour = Tables::ColourOf(_table.get(), seat);
        // The five cells lead from the rim to the centre square; they are drawn for the seats
        // shown, so an unused colour's column is left as bare ground.
        for (const Vec2& at : Tables::HomeCells()[static_cast<std::size_t>(colour)]) {
            Rect(painter, ToPixels(at + Vec2{Tables::CellInset, Tables::CellInset}), inner, inner);
            FillWith(painter, SeatInk(colour).Colour.Colour());
            StrokeWith(painter, ground, 1.0f);
        }
    }
}

void LudoBoardElement::PaintCentre(Painter2D& painter)
{
    // The centre square covers cells 6 to 8 both ways, the 3 by 3 block that the home columns lead
    // into.
    Rect(painter, ToPixels({kCentreFrom, kCentreFrom}), (kCentreTo - kCentreFrom) * _cellPx,
         (kCentreTo - kCentreFrom) * _cellPx);
    FillWith(painter, _inks->Cell.Colour());
    // Each colour's triangle points from its side of the centre square to the middle.
    static const std::array<std::array<Vec2, 2>, Tables::Colours> sides = {{
        {{{6, 6}, {6, 9}}},
        {{{6, 6}, {9, 6}}},
        {{{9, 6}, {9, 9}}},
        {{{6, 9}, {9, 9}}},
    }};
    // The sides are listed by colour as left, top, right and bottom, matching the home columns. A
    // colour without a seat leaves its triangle in the cell ink.
    for (int32_t seat = 0; seat < SeatsShown(); ++seat) {
        const int32_t colour = Tables::ColourOf(_table.get(), seat);
        const auto& side = sides[static_cast<std::size_t>(colour)];
        painter.BeginPath();
        painter.MoveTo(ToPixels(side[0]));
        painter.LineTo(ToPixels(side[1]));
        painter.LineTo(ToPixels(Tables::Centre));
        painter.ClosePath();
        FillWith(painter, SeatInk(colour).Colour.Colour());
    }
    Circle(painter, ToPixels(Tables::Centre), kCentreDisc * _cellPx);
    FillWith(painter, _inks->Ground.Colour());
    // The gold disc of 0.5 lies on a ground disc of 0.62, so a ring of 0.12 cells separates it
    // from the triangles.
    Circle(painter, ToPixels(Tables::Centre), kCentreGold * _cellPx);
    FillWith(painter, _inks->Gold.Colour());
}

void LudoBoardElement::PaintMoveMarks(Painter2D& painter)
{
    // The moves belong to the player's own seat, so without a seat there is nothing to place them
    // by.
    if (!_table || _mySeat < 0 || _moves.empty()) return;
    const float width = std::max(1.0f, Tables::RingWidth * _cellPx);
    const float reach = kCrossReach * _cellPx;
    for (const LudoMove& move : _moves) {
        // The moving token is not on its target square yet. One token standing there is therefore
        // still drawn in the middle of its cell, and the mark is centred on it.
        const Vec2 at = ToPixels(LocateProgress(_table.get(), _mySeat, move.To, move.Token));
        const Color ink = move.IsCapture() ? _inks->Danger.Colour() : _inks->Accent.Colour();
        Circle(painter, at, kMarkRadius * _cellPx);
        StrokeWith(painter, ink, width);
        // A plain move is only a ring; a capture gets the two strokes of a cross as well.
        if (!move.IsCapture()) continue;
        painter.BeginPath();
        painter.MoveTo({at.X - reach, at.Y - reach});
        painter.LineTo({at.X + reach, at.Y + reach});
        StrokeWith(painter, ink, width);
        painter.BeginPath();
        painter.MoveTo({at.X + reach, at.Y - reach});
        painter.LineTo({at.X - reach, at.Y + reach});
        StrokeWith(painter, ink, width);
    }
}

void LudoBoardElement::PaintRestTokens(Painter2D& painter)
{
    // Stands in for the tokens until a table comes: all four yards are filled, in the subtle ink
    // with a coloured outline.
    if (_table) return;
    const float width = std::max(1.0f, Tables::RingWidth * kRestStrokeShare * _cellPx);
    for (int32_t colour = 0; colour < Tables::Colours; ++colour) {
        const Vec2 origin = Tables::YardOrigin()[static_cast<std::size_t>(colour)];
        for (const Vec2& socket : Tables::YardSocket()) {
            Circle(painter, ToPixels(origin + socket), Tables::TokenRadius * _cellPx);
            FillWith(painter, SeatInk(colour).Subtle.Colour());
            StrokeWith(painter, SeatInk(colour).Colour.Colour(), width);
        }
    }
}

void LudoBoardElement::PaintTokens(Painter2D& painter)
{
    if (!_table) return;
    const Color ground = _inks->Ground.Colour();
    // Seats are painted in order, so where tokens overlap the later seat lies on top.
    for (int32_t seat = 0; seat < _table->Seats; ++seat) {
        const SeatInks& ink = SeatInk(Tables::ColourOf(_table.get(), seat));
        const std::size_t tokens = _table->TokensOf(seat).size();
        for (std::size_t t = 0; t < tokens; ++t) {
            const std::optional<Vec2> drawn = DrawnAt(seat, static_cast<int32_t>(t));
            // The table may list a token that has no drawn place yet, such as one that is new in
            // it before the first slide step; it is left out until it has one.
            if (!drawn) continue;
            const Vec2 at = ToPixels(*drawn);
            // The ring goes down before the token, so the token's body and outline lie over it.
            if (seat == _turnSeat) {
                Circle(painter, at, kTurnRingRadius * _cellPx);
                StrokeWith(painter, _inks->Accent.Colour(),
                           std::max(1.0f, Tables::RingWidth * kTurnRingShare * _cellPx));
            }
            Circle(painter, at, Tables::TokenRadius * _cellPx);
            FillWith(painter, ink.Colour.Colour());
            Circle(painter, at, Tables::TokenRadius * _cellPx);
            StrokeWith(painter, ground, std::max(1.0f, Tables::RingWidth * kOutlineShare * _cellPx));
            Circle(painter, at, Tables::TokenInner * _cellPx);
            // The player's own tokens have a ground-coloured middle, other seats' a subtle tint of
            // their colour.
            FillWith(painter, seat == _mySeat ? ground : ink.Subtle.Colour());
        }
    }
}

void LudoBoardElement::PaintStar(Painter2D& painter, Vec2 centre, float radius, Color colour) const
{
    painter.BeginPath();
    for (int i = 0; i < static_cast<int>(kStarPoints); ++i) {
        // Starting at -90 degrees puts the first tip straight up, since y grows downwards here:
        // the point is (x, y - radius). The next corner is at -54 degrees on the inner radius.
        const float angle = (static_cast<float>(i) * kStarStepDeg + kStarFirstDeg) * kDegToRad;
        const float r = i % 2 == 0 ? radius : kStarInner * radius;
        const Vec2 point{centre.X + r * std::cos(angle), centre.Y + r * std::sin(angle)};
        if (i == 0)
            painter.MoveTo(point);
        else
            painter.LineTo(point);
    }
    painter.ClosePath();
    FillWith(painter, colour);
}

} // namespace Casino::Games::Ludo
