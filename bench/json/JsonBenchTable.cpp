/*
 * Formats the closing table's lines as strings and leaves printing to the caller. TableRow turns
 * three rates into two ratios and lets Target::MetBy decide whether the row is marked. Lines are
 * built in a fixed buffer, where snprintf cuts off whatever exceeds it.
 */
#include "JsonBenchTable.h"

#include <cstdio>

namespace JsonBench {

namespace {

constexpr size_t kLineCapacity = 256;
constexpr std::string_view kBelowTarget = "(below target)";

// A peer without a rate gives 0 instead of a division by zero.
double Ratio(double ours, double theirs)
{
    return theirs > 0 ? ours / theirs : 0;
}

} // namespace

std::string TableHeader(const Target& target)
{
    char line[kLineCapacity];
    std::snprintf(line, sizeof line, "%.*s MB/s%-9s %10s %10s %10s %9s %9s\n",
                  static_cast<int>(target.Operation.size()), target.Operation.data(), "", "ours", "rapidjson",
                  "nlohmann", "ours/rj", "ours/nl");
    return line;
}

std::string TableRow(const Target& target, std::string_view input, double ours, double rapid, double nlohmann)
{
    const double vsRapid = Ratio(ours, rapid);
    const double vsNlohmann = Ratio(ours, nlohmann);
    // Both ratios must reach the target. Rates of 300, 400 and 100 give 0.75 and 3.00: enough for
    // parse, but marked for write, which needs 1.0 against RapidJSON.
    const std::string_view verdict = target.MetBy(vsRapid, vsNlohmann) ? "" : kBelowTarget;
    char line[kLineCapacity];
    // The string_views are printed with explicit lengths because they need not be terminated.
    std::snprintf(line, sizeof line, "%-20.*s %10.1f %10.1f %10.1f %9.2f %9.2f  %.*s\n",
                  static_cast<int>(input.size()), input.data(), ours, rapid, nlohmann, vsRapid, vsNlohmann,
                  static_cast<int>(verdict.size()), verdict.data());
    return line;
}

std::string TargetLine(const Target& target)
{
    char line[kLineCapacity];
    std::snprintf(line, sizeof line, "%.*s targets: ours/rj >= %.2f, ours/nl >= %.1f\n",
                  static_cast<int>(target.Operation.size()), target.Operation.data(), target.VsRapid,
                  target.VsNlohmann);
    return line;
}

} // namespace JsonBench
