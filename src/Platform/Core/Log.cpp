/*
 * Routes log lines to stderr or, while a capture exists, into the innermost capture instead. The
 * level helpers and both exception overloads end in one write function, which picks the
 * destination under a single process-wide mutex. Captures register on construction and leave on
 * destruction, and their searches take the same mutex. It is not recursive, so code holding it
 * must not call back into the log.
 */
#include "Platform/Core/Log.h"

#include "Platform/Core/Text.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cxxabi.h>
#include <memory>
#include <mutex>
#include <set>
#include <typeinfo>

namespace Platform {

namespace {

constexpr std::string_view kWarningPrefix = "warning: ";
constexpr std::string_view kErrorPrefix = "error: ";
constexpr std::string_view kUnknownException = "unknown exception";
constexpr std::string_view kNoException = "no exception";

// One gate over the sink, the capture stack and the verbose areas.
struct LogState
{
    std::mutex Gate;
    std::vector<LogCapture*> Captures; // innermost last
    // The transparent comparator lets a string_view be looked up without building a std::string.
    std::set<std::string, std::less<>> VerboseAreas;
};

LogState& State()
{
    // Built on first use, so logging also works from another file's static initialiser.
    static LogState state;
    return state;
}

std::string TypeName(const std::type_info& type)
{
    int status = 0;
    // The demangler returns a malloc'd buffer, hence std::free as the deleter.
    const std::unique_ptr<char, decltype(&std::free)> demangled(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, &status), &std::free);
    return status == 0 && demangled ? std::string(demangled.get()) : std::string(type.name());
}

std::string WithContext(std::string_view context, std::string_view detail)
{
    std::string line;
    if (!context.empty()) {
        line.append(context);
        line.append(": ");
    }
    line.append(detail);
    return line;
}

} // namespace

void Log::Write(LogLevel level, std::string_view message)
{
    auto& state = State();
    const std::lock_guard lock(state.Gate);
    if (!state.Captures.empty()) {
        // A captured line keeps its level as a field and gets no prefix or newline; outer captures
        // do not receive it.
        state.Captures.back()->_lines.push_back({level, std::string(message)});
        return;
    }
    std::string line;
    if (level == LogLevel::Warning) line.append(kWarningPrefix);
    if (level == LogLevel::Error) line.append(kErrorPrefix);
    line.append(message);
    line.push_back('\n');
    std::fwrite(line.data(), 1, line.size(), stderr);
}

void Log::Info(std::string_view message)
{
    Write(LogLevel::Info, message);
}

void Log::Warning(std::string_view message)
{
    Write(LogLevel::Warning, message);
}

void Log::Error(std::string_view message)
{
    Write(LogLevel::Error, message);
}

// The reference is polymorphic, so typeid yields the thrown type: a std::runtime_error "boom" with
// context "load" gives "load: std::runtime_error: boom" before escaping.
void Log::Exception(const std::exception& error, std::string_view context)
{
    // A failure's message and context often quote outside text (a server's reply, an event name).
    Write(LogLevel::Error,
          Text::EscapeControls(WithContext(context, TypeName(typeid(error)) + ": " + error.what())));
}

void Log::Exception(std::exception_ptr error, std::string_view context)
{
    // Rethrowing a null exception_ptr is undefined, so it is handled first.
    if (!error) {
        Write(LogLevel::Error, Text::EscapeControls(WithContext(context, kNoException)));
        return;
    }
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& e) {
        Exception(e, context);
    } catch (...) {
        Write(LogLevel::Error, Text::EscapeControls(WithContext(context, kUnknownException)));
    }
}

void Log::SetVerbose(std::string_view area, bool on)
{
    auto& state = State();
    const std::lock_guard lock(state.Gate);
    // Switching an area on twice keeps one entry, so a single switch-off clears it.
    if (on)
        state.VerboseAreas.emplace(area);
    else if (const auto found = state.VerboseAreas.find(area); found != state.VerboseAreas.end())
        state.VerboseAreas.erase(found);
}

bool Log::IsVerbose(std::string_view area)
{
    auto& state = State();
    const std::lock_guard lock(state.Gate);
    return state.VerboseAreas.contains(area);
}

void Log::Verbose(std::string_view area, std::string_view message)
{
    // IsVerbose has released the mutex by the time Write locks it; holding it across both would
    // deadlock.
    if (IsVerbose(area)) Write(LogLevel::Info, message);
}

LogCapture::LogCapture()
{
    auto& state = State();
    const std::lock_guard lock(state.Gate);
    // The stack stores a bare pointer, so the capture must stay at this address until its
    // destructor removes it.
    state.Captures.push_back(this);
}

LogCapture::~LogCapture()
{
    auto& state = State();
    const std::lock_guard lock(state.Gate);
    // Captures normally end innermost first, but one ended out of order must still leave.
    std::erase(state.Captures, this);
}

const std::vector<LogCapture::Line>& LogCapture::Lines() const
{
    return _lines;
}

bool LogCapture::Contains(std::string_view fragment) const
{
    // Takes no lock here because Count does.
    return Count(fragment) > 0;
}

size_t LogCapture::Count(std::string_view fragment) const
{
    const std::lock_guard lock(State().Gate);
    return static_cast<size_t>(std::count_if(_lines.begin(), _lines.end(), [fragment](const Line& line) {
        // Counts matching lines, not occurrences: "a" in "banana" adds one. An empty fragment
        // matches every line.
        return line.Text.find(fragment) != std::string::npos;
    }));
}

void LogCapture::Clear()
{
    const std::lock_guard lock(State().Gate);
    _lines.clear();
}

} // namespace Platform
