/*
 * Builds the query text in place: the overloads end in the string_view Add, which appends one
 * escaped pair, while a missing optional or null pointer returns the object unchanged.
 */
#include "Net/Rest/QueryString.h"

#include "Net/Rest/UrlEscape.h"

namespace Casino::Net {

QueryString& QueryString::Add(std::string_view key, std::string_view value)
{
    // Add("a", "b c") followed by Add("n", 5) gives ?a=b+c&n=5; an empty value still adds its key
    // and "=".
    _text += _text.empty() ? '?' : '&';
    UrlEscape::AppendEscaped(_text, key);
    _text += '=';
    UrlEscape::AppendEscaped(_text, value);
    return *this;
}

QueryString& QueryString::Add(std::string_view key, const std::optional<std::string>& value)
{
    return value ? Add(key, std::string_view(*value)) : *this;
}

QueryString& QueryString::Add(std::string_view key, const char* value)
{
    return value != nullptr ? Add(key, std::string_view(value)) : *this;
}

QueryString& QueryString::Add(std::string_view key, int64_t value)
{
    return Add(key, std::string_view(std::to_string(value)));
}

QueryString& QueryString::AddIfPresent(std::string_view key, std::optional<int64_t> value)
{
    return value ? Add(key, *value) : *this;
}

} // namespace Casino::Net
