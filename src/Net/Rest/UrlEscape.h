#pragma once

#include <string>
#include <string_view>

namespace Casino::Net {

// The escaping of path pieces and query parts: the text's UTF-8 bytes; a space becomes "+";
// bytes below 32 or above 126 and the reserved characters become "%" and two lower-case hex digits.
class UrlEscape
{
public:
    [[nodiscard]] static std::string Escape(std::string_view text);
    static void AppendEscaped(std::string& out, std::string_view text);
};

} // namespace Casino::Net
