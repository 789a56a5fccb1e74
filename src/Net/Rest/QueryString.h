#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace Casino::Net {

// Builds the query part of an API path: "?" before the first pair, "&" before every later one,
// keys and values escaped as ApiClient::Escape does. Reached as ApiClient::QueryString.
class QueryString
{
public:
    // Adds nothing for a missing value.
    QueryString& Add(std::string_view key, const std::optional<std::string>& value);
    QueryString& Add(std::string_view key, std::string_view value);
    QueryString& Add(std::string_view key, const std::string& value)
    {
        return Add(key, std::string_view(value));
    }
    // A null pointer adds nothing.
    QueryString& Add(std::string_view key, const char* value);
    // Culture-invariant decimal digits.
    QueryString& Add(std::string_view key, int64_t value);
    QueryString& Add(std::string_view key, int32_t value) { return Add(key, static_cast<int64_t>(value)); }
    QueryString& AddIfPresent(std::string_view key, std::optional<int64_t> value);

    // The built text; empty when nothing was added.
    [[nodiscard]] const std::string& ToString() const noexcept { return _text; }

private:
    std::string _text;
};

} // namespace Casino::Net
