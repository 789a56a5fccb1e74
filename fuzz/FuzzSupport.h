#pragma once

// What the fuzz targets share: the failure report, the input as text, inputs of several parts,
// and a quiet log that still lets a target look at what was logged.

#include "Platform/Core/Log.h"

#include <charconv>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Casino::Fuzz {

// Stops the run with the broken rule named; libFuzzer then saves the input.
inline void Require(bool condition, const char* what)
{
    if (condition) return;
    std::fprintf(stderr, "broken: %s\n", what);
    std::abort();
}

inline std::string_view AsText(const uint8_t* data, std::size_t size)
{
    return {reinterpret_cast<const char*>(data), size};
}

// The text cut at every occurrence of the separator (the separator dropped), in order; one part
// for a text without it.
inline std::vector<std::string_view> SplitParts(std::string_view text, std::string_view separator)
{
    std::vector<std::string_view> parts;
    std::size_t start = 0;
    while (true) {
        const std::size_t at = text.find(separator, start);
        if (at == std::string_view::npos) break;
        parts.push_back(text.substr(start, at - start));
        start = at + separator.size();
    }
    parts.push_back(text.substr(start));
    return parts;
}

// The first line (without its '\n') and what follows it; no rest when there is no '\n'.
struct FirstLine
{
    std::string_view Line;
    std::optional<std::string_view> Rest;
};

inline FirstLine SplitFirstLine(std::string_view text)
{
    const std::size_t end = text.find('\n');
    if (end == std::string_view::npos) return {text, std::nullopt};
    return {text.substr(0, end), text.substr(end + 1)};
}

// A whole decimal integer text (optional '-'), else none.
template <typename T> std::optional<T> ReadInteger(std::string_view text)
{
    T value{};
    const char* end = text.data() + text.size();
    const auto [at, error] = std::from_chars(text.data(), end, value);
    if (text.empty() || error != std::errc() || at != end) return std::nullopt;
    return value;
}

// Keeps the log off stderr for one input (a parser that logs every problem would otherwise spend
// the run writing) and hands the lines to the target.
class QuietLog
{
public:
    [[nodiscard]] const std::vector<Platform::LogCapture::Line>& Lines() const { return _capture.Lines(); }

private:
    Platform::LogCapture _capture;
};

} // namespace Casino::Fuzz
