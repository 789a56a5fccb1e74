#pragma once

#include <cstddef>
#include <exception>
#include <string>
#include <string_view>
#include <vector>

namespace Platform {

enum class LogLevel
{
    Info,
    Warning,
    Error
};

// The host's log. Lines go to stderr ("warning: " and "error: " prefixes, info bare) unless a
// LogCapture is alive. Thread-safe: lines may be written from any thread (a mutex around the sink).
class Log
{
public:
    static void Info(std::string_view message);
    static void Warning(std::string_view message);
    static void Error(std::string_view message);
    // Error level: the context (if any), the exception's type name and its message, control
    // characters escaped (Text::EscapeControls): messages often quote outside text.
    static void Exception(const std::exception& error, std::string_view context = {});
    static void Exception(std::exception_ptr error, std::string_view context = {});
    // Verbose gating for tagged areas ("api", "socket", ...): off by default.
    static void SetVerbose(std::string_view area, bool on);
    static bool IsVerbose(std::string_view area);
    // Info level, written only while the area is verbose.
    static void Verbose(std::string_view area, std::string_view message);

private:
    static void Write(LogLevel level, std::string_view message);
};

// While one is alive, every line goes to it (and not to stderr); nests (innermost wins).
// Lines() hands out the captured list itself: read it once writers on other threads are done.
class LogCapture
{
public:
    struct Line
    {
        LogLevel Level;
        std::string Text;
    };

    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    const std::vector<Line>& Lines() const;
    bool Contains(std::string_view fragment) const; // any line holds the fragment
    size_t Count(std::string_view fragment) const;  // lines holding the fragment
    void Clear();

private:
    friend class Log;

    std::vector<Line> _lines;
};

} // namespace Platform
