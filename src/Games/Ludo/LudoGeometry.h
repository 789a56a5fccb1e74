#pragma once

#include <cstdint>
#include <vector>

namespace Casino::Net {
class JsonValue;
}

namespace Casino::Games::Ludo {

// The board's numbers as the server sends them ("board" of a game table). Token positions are
// relative to the token's seat: Yard, then 0 to TrackEnd on the shared track, HomeEntry to
// Home - 1 in the seat's home column, Home when finished. Absolute squares run 0 to
// TrackSquares - 1 round the shared track in the direction of play.
struct LudoGeometry
{
    static constexpr int32_t Yard = -1;

    int32_t TrackSquares = 52;
    int32_t HomeEntry = 51;
    int32_t Home = 56;
    int32_t TrackEnd = 50;
    int32_t TokensPerSeat = 4;
    // The absolute squares the server marks as safe.
    std::vector<int32_t> SafeSquares;
    // The absolute start square of each seat, by seat index.
    std::vector<int32_t> Starts;

    // The defaults for no value or JSON null; each missing member keeps its default.
    [[nodiscard]] static LudoGeometry FromJson(const Net::JsonValue& json);

    [[nodiscard]] bool IsOffTrack(int32_t position) const { return position < 0 || position > TrackEnd; }
    // -1 off the track or without squares; else (colourStart + position) modulo TrackSquares with
    // the remainder's sign that of the dividend, so a negative remainder also gives -1.
    [[nodiscard]] int32_t SquareOf(int32_t colourStart, int32_t position) const;
};

} // namespace Casino::Games::Ludo
