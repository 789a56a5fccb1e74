/*
 * Reads the board's numbers over their defaults and maps a seat's relative token position to an
 * absolute track square.
 */
#include "Games/Ludo/LudoGeometry.h"

#include "Json/JsonValue.h"
#include "Models/RecordReading.h"

namespace Casino::Games::Ludo {

namespace Reading = Models::Reading;

LudoGeometry LudoGeometry::FromJson(const Net::JsonValue& json)
{
    LudoGeometry geometry;
    if (!json.IsObject()) return geometry;
    // The fallback is the field's own current value, so each key is independent: a board that
    // sends just "home" changes Home and leaves the rest.
    const auto intOr = [&json](std::string_view key, int32_t fallback) {
        return json.Has(key) ? json[key].AsInt(fallback) : fallback;
    };
    geometry.TrackSquares = intOr("trackSquares", geometry.TrackSquares);
    geometry.HomeEntry = intOr("homeEntry", geometry.HomeEntry);
    geometry.Home = intOr("home", geometry.Home);
    geometry.TrackEnd = intOr("trackEnd", geometry.TrackEnd);
    geometry.TokensPerSeat = intOr("tokensPerSeat", geometry.TokensPerSeat);
    geometry.SafeSquares = Reading::List<int32_t>(json["safeSquares"], Reading::Int);
    geometry.Starts = Reading::List<int32_t>(json["starts"], Reading::Int);
    return geometry;
}

int32_t LudoGeometry::SquareOf(int32_t colourStart, int32_t position) const
{
    // The test on TrackSquares also keeps the modulo below from dividing by zero when the server
    // sends 0.
    if (IsOffTrack(position) || TrackSquares <= 0) return -1;
    // C++'s % keeps the dividend's sign, as the server's does: a negative remainder is no square.
    const int32_t square = (colourStart + position) % TrackSquares;
    // With 52 squares, start 39 and position 20 give 59 % 52 = 7: the token has passed the end of
    // the numbering.
    return square < 0 ? -1 : square;
}

} // namespace Casino::Games::Ludo
