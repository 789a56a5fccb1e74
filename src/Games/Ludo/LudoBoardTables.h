#pragma once

#include "Games/Ludo/LudoRecords.h"
#include "Platform/Ui/Tree/Geometry.h"

#include <array>
#include <cstdint>

namespace Casino::Games::Ludo {

// The board's fixed drawing: a square of 15 x 15 cells (x right, y down, (0, 0) the ground's
// top-left), where the track, the home columns, the yards and the centre lie, and where a token
// of a table is drawn in those cells. All points are in grid cells.
class LudoBoardTables
{
public:
    static constexpr int32_t Grid = 15;
    static constexpr int32_t Track = 52;
    static constexpr int32_t HomeColumn = 5;
    static constexpr int32_t TokensPerSeat = 4;
    static constexpr int32_t Colours = 4;
    // Shares of a cell.
    static constexpr float CellInset = 0.06f;
    static constexpr float TokenRadius = 0.33f;
    static constexpr float TokenInner = 0.16f;
    static constexpr float RingWidth = 0.09f;
    static constexpr float StarRadius = 0.17f;
    static constexpr float StackSpread = 0.16f;
    // A share of the board's side.
    static constexpr float RailShare = 0.028f;
    static constexpr Platform::Ui::Vec2 Centre{7.5f, 7.5f};

    // Track square k (the server's absolute square k) to its cell, clockwise on screen.
    static const std::array<Platform::Ui::Vec2, Track>& Path();
    // Each colour's home-column cells 0 to 4.
    static const std::array<std::array<Platform::Ui::Vec2, HomeColumn>, Colours>& HomeCells();
    // Top-left of each colour's 6 x 6 yard.
    static const std::array<Platform::Ui::Vec2, Colours>& YardOrigin();
    // Token places inside a yard, from its origin.
    static const std::array<Platform::Ui::Vec2, TokensPerSeat>& YardSocket();
    // Where each colour's finished tokens rest, inside the centre.
    static const std::array<Platform::Ui::Vec2, Colours>& HomeRest();

    // The seat's colour clamped to 0 to 3; the seat number itself without a table.
    [[nodiscard]] static int32_t ColourOf(const LudoTable* table, int32_t seat);
    // Where a token at that position is drawn (the cell's centre, a yard place, a resting place);
    // the board centre without a table or where the position has no square.
    [[nodiscard]] static Platform::Ui::Vec2 LocateProgress(const LudoTable* table, int32_t seat,
                                                           int32_t position, int32_t token);
    // The fan of tokens that share a track square: (s, s) with s = (k - (n - 1) / 2) x StackSpread
    // for the k-th of n tokens there in seat-then-token order; none for a single token.
    [[nodiscard]] static Platform::Ui::Vec2 StackOffset(const LudoTable& table, int32_t seat, int32_t token,
                                                        int32_t square);
    // The line finished tokens of a colour stand in.
    [[nodiscard]] static Platform::Ui::Vec2 HomeStackOffset(int32_t colour, int32_t token);
    // The track square a seat's token at that position is on; -1 off the track or without one.
    [[nodiscard]] static int32_t TrackSquareOf(const LudoTable& table, int32_t seat, int32_t position);
};

} // namespace Casino::Games::Ludo
