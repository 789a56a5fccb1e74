#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace Casino::Games::VirtualCricket {

// The cricket screen's words. Pure.
struct VcTexts
{
    // The text a refused bet shows for its error code (compared exactly) and the server's
    // message: only "stake_out_of_range", "validation_error" and a code the table does not know
    // show the server's own words, when it sent any.
    [[nodiscard]] static std::string Describe(std::string_view code,
                                              const std::optional<std::string>& message);
};

} // namespace Casino::Games::VirtualCricket
