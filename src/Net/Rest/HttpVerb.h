#pragma once

#include <cstdint>
#include <string_view>

namespace Casino::Net {

// The verb of a REST request. The endpoints use only Get and Post.
enum class HttpVerb : int32_t
{
    Get = 0,
    Post = 1,
    Delete = 2,
};

// "GET", "POST" or "DELETE"; any other value is sent as "POST".
[[nodiscard]] constexpr std::string_view HttpVerbName(HttpVerb verb) noexcept
{
    switch (verb) {
    case HttpVerb::Get:
        return "GET";
    case HttpVerb::Delete:
        return "DELETE";
    case HttpVerb::Post:
        break;
    }
    return "POST";
}

} // namespace Casino::Net
