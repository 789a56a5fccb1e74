/*
 * Stateless arithmetic that turns clock readings, lanes and multiples into places and sizes. For a
 * live target, SharedNowMs gives the time Progress takes, and Ceiling gives the room LeftPercent
 * and TopPercent clamp to. Ambient fish drift on device seconds alone, without the server clock.
 */
#include "Games/FishShooting/FishTankPlacement.h"

#include <algorithm>
#include <cmath>

namespace Casino::Games::FishShooting {

int64_t FishTankPlacement::SharedNowMs(int64_t serverNowMs, double serverNowAt, double deviceNow)
{
    if (serverNowMs < 1) return 0;
    return serverNowMs + static_cast<int64_t>((deviceNow - serverNowAt) * 1000.0);
}

double FishTankPlacement::Progress(int64_t nowMs, int64_t spawnedAt, int64_t expireAt, int32_t heading)
{
    const double span = static_cast<double>(std::max<int64_t>(expireAt - spawnedAt, 1));
    const double t = std::clamp(static_cast<double>(nowMs - spawnedAt) / span, 0.0, 1.0);
    return heading < 0 ? 1.0 - t : t;
}

double FishTankPlacement::Ceiling(double axis, double box)
{
    // The negated tests also send NaN to 100. An axis of 400 with a box of 100 leaves 75.
    if (!(axis > 0) || !(box > 0)) return 100.0;
    return std::clamp(100.0 - box / axis * 100.0, 0.0, 100.0);
}

double FishTankPlacement::LeftPercent(double progress, double room)
{
    return std::clamp(progress * 100.0, 0.0, room);
}

double FishTankPlacement::TopPercent(int32_t lane, double room)
{
    // Lane 7 wraps to row 1, whose middle is 1.5 / 6, or 25 per cent.
    const double row = (static_cast<double>(lane % DefaultLanes) + 0.5) / DefaultLanes * 100.0;
    return std::clamp(row, 0.0, room);
}

float FishTankPlacement::TileShare(int32_t multiple)
{
    if (multiple > 99) return 0.34f;
    if (multiple > 19) return 0.25f;
    if (multiple >= 5) return 0.19f;
    return 0.15f;
}

double FishTankPlacement::DriftLeftPercent(double phase, double seconds, bool left, double deviceNow)
{
    double p = phase + (seconds > 0 ? deviceNow / seconds : 0.0);
    // Phase 0.25 with 20 s a crossing at 30 s gives 1.75, so 0.75 here: 74 per cent rightward, 14
    // leftward.
    p = std::clamp(p - std::floor(p), 0.0, 1.0);
    double across = left ? 1.0 - p : p;
    across = std::min(across, 1.0);
    if (across < 0) return -16.0;
    return across * 120.0 - 16.0;
}

double FishTankPlacement::DriftTopPx(double sessionInset, double freeHeight, double unit, double lane,
                                     double scale)
{
    const double side = unit * scale;
    // The inner max stops the upper bound falling below 0 for a fish taller than the free height;
    // std::clamp needs ordered bounds.
    const double y = std::clamp(freeHeight * lane - side / 2.0, 0.0, std::max(0.0, freeHeight - side));
    return sessionInset + y;
}

std::vector<std::pair<std::string, int32_t>>
FishTankPlacement::SheetOrder(const std::map<std::string, int32_t, std::less<>>& seen)
{
    std::vector<std::pair<std::string, int32_t>> rows(seen.begin(), seen.end());
    // The map yields its keys in order, so the stable sort leaves equal multiples in key order.
    std::stable_sort(rows.begin(), rows.end(),
                     [](const auto& a, const auto& b) { return a.second > b.second; });
    return rows;
}

} // namespace Casino::Games::FishShooting
