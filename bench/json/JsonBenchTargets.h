#pragma once

#include <string_view>

namespace JsonBench {

// What one operation's rates must reach, as ratios of our MB/s to each peer's on the same input.
struct Target
{
    std::string_view Operation; // as the benchmarks are named: "parse" or "write"
    double VsRapid;
    double VsNlohmann;

    [[nodiscard]] constexpr bool MetBy(double vsRapid, double vsNlohmann) const
    {
        return vsRapid >= VsRapid && vsNlohmann >= VsNlohmann;
    }
};

// Parsing may take up to 1.5 times RapidJSON's time: ours also keeps every number's lexeme and
// every string's place in the input.
inline constexpr Target kParseTarget{"parse", 1.0 / 1.5, 3.0};
// Writing walks a finished tree and copies the stored lexemes; it has nothing to do that
// RapidJSON's writer does not, so it is held to that writer's speed.
inline constexpr Target kWriteTarget{"write", 1.0, 3.0};
inline constexpr Target kTargets[] = {kParseTarget, kWriteTarget};

} // namespace JsonBench
