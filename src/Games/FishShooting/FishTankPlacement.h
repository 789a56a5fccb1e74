#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace Casino::Games::FishShooting {

// Where things sit in the tank, as pure maths over the shared clock and the tank's box, so the
// swim tick only writes what these give. Percentages are of the tank's content box.
class FishTankPlacement
{
public:
    static constexpr int32_t DefaultLanes = 6;

    // The server's time now: its time at capture plus the device seconds since, in whole ms; 0
    // while no server time is known (below 1).
    [[nodiscard]] static int64_t SharedNowMs(int64_t serverNowMs, double serverNowAt, double deviceNow);
    // How far along its path a target is, 0..1, by the shared clock; a negative heading runs the
    // other way. A path of no length counts as 1 ms.
    [[nodiscard]] static double Progress(int64_t nowMs, int64_t spawnedAt, int64_t expireAt, int32_t heading);
    // The room left on an axis for a box along it, 0..100 per cent; 100 when either is not positive.
    [[nodiscard]] static double Ceiling(double axis, double box);
    // The tile's left edge in per cent: the progress across, kept inside the room.
    [[nodiscard]] static double LeftPercent(double progress, double room);
    // The tile's top edge in per cent: the middle of its lane's row (the lane's remainder keeps its
    // sign, so a negative lane clamps to the top), kept inside the room.
    [[nodiscard]] static double TopPercent(int32_t lane, double room);
    // The tile's side as a share of the tank unit by its multiple.
    [[nodiscard]] static float TileShare(int32_t multiple);
    // An ambient fish's left edge in per cent for its crossing at deviceNow seconds: from 16 % off
    // the left edge to 4 % past the right.
    [[nodiscard]] static double DriftLeftPercent(double phase, double seconds, bool left, double deviceNow);
    // An ambient fish's top in pixels: its centre on its lane within the free height, inside it.
    [[nodiscard]] static double DriftTopPx(double sessionInset, double freeHeight, double unit, double lane,
                                           double scale);

    // The paytable's rows: each species key seen with its multiple, highest multiple first.
    [[nodiscard]] static std::vector<std::pair<std::string, int32_t>>
    SheetOrder(const std::map<std::string, int32_t, std::less<>>& seen);
};

} // namespace Casino::Games::FishShooting
