/*
 * Maps seats, colours and server positions to places on the board's grid. The fixed layouts are
 * built on first use and shared from then on, while the other functions work only from the table
 * they are given. LocateProgress ties them together: it picks yard, home column, finish or track
 * from the position and adds the offsets that keep tokens from covering one another. Cell tables
 * hold top-left corners, whereas sockets and rests are already points, so only cells get the
 * half-cell shift.
 */
#include "Games/Ludo/LudoBoardTables.h"

#include <algorithm>
#include <cstddef>

namespace Casino::Games::Ludo {

using Platform::Ui::Vec2;

namespace {

constexpr Vec2 kCellCentre{0.5f, 0.5f};
// The middle of token indexes 0 to 3, so a full stack is balanced about its resting point.
constexpr float kHomeStackMiddle = 1.5f;

// Adds the run of cells from `from` to `to` (one step a cell along x or y) to the path.
void Run(std::array<Vec2, LudoBoardTables::Track>& path, std::size_t& next, Vec2 from, Vec2 to)
{
    // The step is the sign of the difference. A run must be straight, or the walk could miss its
    // end cell.
    const float dx = to.X > from.X ? 1.0f : (to.X < from.X ? -1.0f : 0.0f);
    const float dy = to.Y > from.Y ? 1.0f : (to.Y < from.Y ? -1.0f : 0.0f);
    for (Vec2 cell = from;; cell = cell + Vec2{dx, dy}) {
        // Both ends are included, so equal ends add one cell. The checked access throws if the
        // runs ever add up to more than the track holds.
        path.at(next++) = cell;
        if (cell == to) break;
    }
}

std::array<Vec2, LudoBoardTables::Track> BuildPath()
{
    // The runs follow one another without a gap and fill squares 0 to 51; the order matters,
    // because the server's square numbers index this array.
    std::array<Vec2, LudoBoardTables::Track> path{};
    std::size_t next = 0;
    Run(path, next, {1, 6}, {5, 6});   // 0 to 4
    Run(path, next, {6, 5}, {6, 0});   // 5 to 10
    Run(path, next, {7, 0}, {7, 0});   // 11
    Run(path, next, {8, 0}, {8, 5});   // 12 to 17
    Run(path, next, {9, 6}, {14, 6});  // 18 to 23
    Run(path, next, {14, 7}, {14, 7}); // 24
    Run(path, next, {14, 8}, {9, 8});  // 25 to 30
    Run(path, next, {8, 9}, {8, 14});  // 31 to 36
    Run(path, next, {7, 14}, {7, 14}); // 37
    Run(path, next, {6, 14}, {6, 9});  // 38 to 43
    Run(path, next, {5, 8}, {0, 8});   // 44 to 49
    Run(path, next, {0, 7}, {0, 7});   // 50
    Run(path, next, {0, 6}, {0, 6});   // 51
    return path;
}

int32_t Clamp(int32_t value, int32_t low, int32_t high)
{
    return std::clamp(value, low, high);
}

} // namespace

const std::array<Vec2, LudoBoardTables::Track>& LudoBoardTables::Path()
{
    static const std::array<Vec2, Track> path = BuildPath();
    return path;
}

const std::array<std::array<Vec2, LudoBoardTables::HomeColumn>, LudoBoardTables::Colours>&
LudoBoardTables::HomeCells()
{
    // Each row starts at the rim and ends beside the centre, so the steps taken past the home
    // entry index it directly.
    static const std::array<std::array<Vec2, HomeColumn>, Colours> cells = {{
        {{{1, 7}, {2, 7}, {3, 7}, {4, 7}, {5, 7}}},
        {{{7, 1}, {7, 2}, {7, 3}, {7, 4}, {7, 5}}},
        {{{13, 7}, {12, 7}, {11, 7}, {10, 7}, {9, 7}}},
        {{{7, 13}, {7, 12}, {7, 11}, {7, 10}, {7, 9}}},
    }};
    return cells;
}

const std::array<Vec2, LudoBoardTables::Colours>& LudoBoardTables::YardOrigin()
{
    // Clockwise from the top left, in the same colour order as the home cells and rests.
    static const std::array<Vec2, Colours> origins = {{{0, 0}, {9, 0}, {9, 9}, {0, 9}}};
    return origins;
}

const std::array<Vec2, LudoBoardTables::TokensPerSeat>& LudoBoardTables::YardSocket()
{
    static const std::array<Vec2, TokensPerSeat> sockets = {
        {{1.5f, 1.5f}, {4.5f, 1.5f}, {1.5f, 4.5f}, {4.5f, 4.5f}}};
    return sockets;
}

const std::array<Vec2, LudoBoardTables::Colours>& LudoBoardTables::HomeRest()
{
    static const std::array<Vec2, Colours> rests = {{{6.6f, 7.5f}, {7.5f, 6.6f}, {8.4f, 7.5f}, {7.5f, 8.4f}}};
    return rests;
}

int32_t LudoBoardTables::ColourOf(const LudoTable* table, int32_t seat)
{
    // Without a table the seat number itself serves as the colour.
    return Clamp(table != nullptr ? table->ColourOf(seat) : seat, 0, Colours - 1);
}

Vec2 LudoBoardTables::HomeStackOffset(int32_t colour, int32_t token)
{
    // Tokens 0 to 3 get -1.5, -0.5, 0.5 and 1.5 spreads.
    const float d = (static_cast<float>(token) - kHomeStackMiddle) * StackSpread;
    // Colours 0 and 2 rest left and right of the centre: their line runs down; 1 and 3 across.
    return colour == 0 || colour == 2 ? Vec2{0, d} : Vec2{d, 0};
}

int32_t LudoBoardTables::TrackSquareOf(const LudoTable& table, int32_t seat, int32_t position)
{
    // Positions count from the seat's own start, squares from the board's: with a track of 52,
    // start 39 and position 20 give 59, which wraps to square 7.
    const LudoGeometry& board = table.Board;
    if (position < 0 || position > board.TrackEnd || board.TrackSquares < 1) return -1;
    // The sign of the dividend, as the server's: a seat without a start (-1) at position 0 is off.
    const int32_t square = (table.StartOf(seat) + position) % board.TrackSquares;
    return square < 0 ? -1 : square;
}

Vec2 LudoBoardTables::StackOffset(const LudoTable& table, int32_t seat, int32_t token, int32_t square)
{
    // All seats are counted in a fixed order, so each token on a shared square gets a different
    // place.
    int32_t count = 0;
    int32_t place = 0;
    for (int32_t s = 0; s < table.Seats; ++s) {
        const std::vector<int32_t>& row = table.TokensOf(s);
        for (std::size_t t = 0; t < row.size(); ++t) {
            if (TrackSquareOf(table, s, row[t]) != square) continue;
            if (s == seat && static_cast<int32_t>(t) == token) place = count;
            ++count;
        }
    }
    // A token alone on its square stays in the middle of the cell.
    if (count < 2) return {};
    // Places are spread evenly about the middle, along the diagonal: three tokens get -1, 0 and 1
    // spreads, two get -0.5 and 0.5.
    const float s = (static_cast<float>(place) - static_cast<float>(count - 1) / 2.0f) * StackSpread;
    return {s, s};
}

Vec2 LudoBoardTables::LocateProgress(const LudoTable* table, int32_t seat, int32_t position, int32_t token)
{
    // 1.
    if (table == nullptr) return Centre;
    // 2.
    const int32_t colour = ColourOf(table, seat);
    // The tests run from the finish backwards: a finished position is also past the home entry, so
    // Home has to be asked first.
    const LudoGeometry& board = table->Board;
    const auto c = static_cast<std::size_t>(colour);
    // 3. The yard.
    if (position < 0)
        return YardOrigin()[c] + YardSocket()[static_cast<std::size_t>(Clamp(token, 0, TokensPerSeat - 1))];
    // 4. Finished.
    if (position >= board.Home) return HomeRest()[c] + HomeStackOffset(colour, token);
    // 5. The home column.
    if (position >= board.HomeEntry)
        return HomeCells()[c]
                          [static_cast<std::size_t>(Clamp(position - board.HomeEntry, 0, HomeColumn - 1))] +
               kCellCentre;
    // 6. The track.
    if (position > board.TrackEnd || board.TrackSquares < 1) return Centre;
    const int32_t square = TrackSquareOf(*table, seat, position);
    if (square < 0) return Centre;
    // The table's own track length may differ from the drawn path's, so the square is folded into
    // the array before it is used as an index.
    return Path()[static_cast<std::size_t>(((square % Track) + Track) % Track)] + kCellCentre +
           StackOffset(*table, seat, token, square);
}

} // namespace Casino::Games::Ludo
