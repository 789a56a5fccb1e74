#pragma once

#include <string>
#include <string_view>

namespace Casino::Games::Rummy {

// The practice table paths. A table id comes from the server's answer and is put into a path,
// so only a plain id (letters, digits, "-" and "_") is ever taken as a table: anything else could
// walk the request to another path of the server.
class RummyPracticePath
{
public:
    static constexpr std::string_view kTables = "/demo/seated/tables";

    // Non-empty, and only ASCII letters, digits, "-" and "_".
    [[nodiscard]] static bool IsPlainId(std::string_view id) noexcept;
    // "/demo/seated/tables/" + the id, escaped.
    [[nodiscard]] static std::string Table(std::string_view id);
    [[nodiscard]] static std::string Action(std::string_view id);
    // The session's current practice table of a game: "/demo/seated/tables?gameSlug=" + slug.
    [[nodiscard]] static std::string Current(std::string_view gameSlug);
};

} // namespace Casino::Games::Rummy
