#pragma once

#include "JsonBenchTargets.h"

#include <string>
#include <string_view>

namespace JsonBench {

// The closing table's lines for one operation, each judged against that operation's target.
[[nodiscard]] std::string TableHeader(const Target& target);
[[nodiscard]] std::string TableRow(const Target& target, std::string_view input, double ours, double rapid,
                                   double nlohmann);
[[nodiscard]] std::string TargetLine(const Target& target);

} // namespace JsonBench
