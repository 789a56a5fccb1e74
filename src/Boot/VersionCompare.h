#pragma once

#include <string_view>
#include <vector>

namespace Casino::Boot {

// Version names compared as dotted numbers: "1.10" is newer than "1.9", "1.2" equals "1.2.0",
// a pre-release suffix from the first "-" on is ignored, and a piece that is not a whole
// number >= 0 reads as 0.
class VersionCompare
{
public:
    VersionCompare() = delete;

    [[nodiscard]] static std::vector<int> Numbers(std::string_view name);
    // -1 when a is older than b, 1 when newer, 0 when equal.
    [[nodiscard]] static int Compare(std::string_view a, std::string_view b);
};

} // namespace Casino::Boot
