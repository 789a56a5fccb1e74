#pragma once

#include <string>
#include <string_view>

namespace Casino::Shell {

// The licence footer lines of the lobby. Both build-time texts are empty in this build, so
// both lines are empty and the footer shows neither.
class LegalCopy
{
public:
    static constexpr std::string_view kLicenceHolder = "";
    static constexpr std::string_view kOperator = "";
    static constexpr std::string_view kLicencePrefix = "Licensed by ";
    static constexpr std::string_view kOperatorPrefix = "Operated by ";

    // "Licensed by " + the holder, or empty when the holder is blank.
    [[nodiscard]] static std::string LicenceLine() { return LineOf(kLicencePrefix, kLicenceHolder); }
    // "Operated by " + the operator, or empty when the operator is blank.
    [[nodiscard]] static std::string OperatorLine() { return LineOf(kOperatorPrefix, kOperator); }

    // prefix + name, or empty when the name is empty or only white space.
    [[nodiscard]] static std::string LineOf(std::string_view prefix, std::string_view name);
};

} // namespace Casino::Shell
