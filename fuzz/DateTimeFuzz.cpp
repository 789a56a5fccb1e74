// libFuzzer target for instants in text. The input's first line is read by TryParseIso; a read
// instant writes its round-trip text, which reads back to the same instant and writes the same
// text again, and its "s", "u" and lower-case forms read back to it at their precision. The
// second line, when there is one, is a date format written in every built-in culture at the
// offset the third line gives: it either writes or throws one of the two documented failures.

#include "FuzzSupport.h"
#include "Platform/Core/Culture.h"
#include "Platform/Core/DateTime.h"
#include "Platform/Core/Decimal.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

using Casino::Fuzz::Require;
using Platform::DateTime;
using Platform::TimeSpan;

namespace {

constexpr std::array<std::string_view, 10> kCultures = {"",      "en-US", "en-GB", "en-IN", "hi-IN",
                                                        "de-DE", "fr-FR", "es-ES", "pt-BR", "ru-RU"};
// A day either way, in minutes: beyond any real zone.
constexpr int kMostOffsetMinutes = 24 * 60;
constexpr std::size_t kMostFormatBytes = 64;

DateTime Truncated(DateTime instant, int64_t unit)
{
    return DateTime(instant.Ticks() - instant.Ticks() % unit);
}

void CheckInstant(DateTime instant)
{
    Require(instant.Ticks() >= 0 && instant.Ticks() <= DateTime::MaxTicks, "an instant is in range");
    const std::string iso = instant.ToIsoString();
    const std::optional<DateTime> again = DateTime::TryParseIso(iso);
    Require(again && *again == instant, "the round-trip text reads back to the instant");
    Require(again->ToIsoString() == iso, "the round-trip text is stable");
    Require(instant.ToString("O") == iso, "\"O\" is the round-trip text");

    std::string lower = iso;
    for (char& c : lower)
        if (c == 'T' || c == 'Z') c = static_cast<char>(c - 'A' + 'a');
    Require(DateTime::TryParseIso(lower) == instant, "lower-case t and z read the same");
    Require(DateTime::TryParseIso("  " + iso.substr(0, iso.size() - 1) + "+00:00\t") == instant,
            "a zero offset and white space read the same");

    const DateTime seconds = Truncated(instant, TimeSpan::TicksPerSecond);
    Require(DateTime::TryParseIso(instant.ToString("s")) == seconds, "\"s\" reads back to the second");
    Require(DateTime::TryParseIso(instant.ToString("u")) == seconds, "\"u\" reads back to the second");

    const DateTime milliseconds = Truncated(instant, TimeSpan::TicksPerMillisecond);
    Require(DateTime(instant.Year(), instant.Month(), instant.Day(), instant.Hour(), instant.Minute(),
                     instant.Second(), instant.Millisecond()) == milliseconds,
            "the parts make the instant to the millisecond");
    Require(DateTime::FromUnixMilliseconds(instant.ToUnixMilliseconds()) == milliseconds,
            "Unix milliseconds give the instant back");
    Require(instant.Date() + instant.TimeOfDay() == instant, "the date and the time of day are the instant");
    Require(instant.DayOfWeek() >= 0 && instant.DayOfWeek() < 7, "a day of the week");
    Require(instant.DayOfYear() >= 1 && instant.DayOfYear() <= 366, "a day of the year");
}

void CheckFormat(DateTime instant, std::string_view format, int offsetMinutes)
{
    for (const std::string_view name : kCultures) {
        const Platform::Culture* culture = Platform::Culture::Find(name);
        try {
            (void)instant.ToString(format, culture, offsetMinutes);
        } catch (const Platform::FormatException& error) {
            Require(*error.what() != '\0', "a format refusal says why");
        } catch (const std::out_of_range& error) {
            Require(*error.what() != '\0', "a range refusal says why");
        }
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::vector<std::string_view> lines =
        Casino::Fuzz::SplitParts(Casino::Fuzz::AsText(data, size), "\n");
    const std::optional<DateTime> instant = DateTime::TryParseIso(lines[0]);
    if (instant) CheckInstant(*instant);
    if (lines.size() < 2 || lines[1].size() > kMostFormatBytes) return 0;
    int offset = 0;
    if (lines.size() > 2) offset = Casino::Fuzz::ReadInteger<int>(lines[2]).value_or(0) % kMostOffsetMinutes;
    CheckFormat(instant.value_or(DateTime(2024, 2, 29, 23, 59, 58, 999)), lines[1], offset);
    return 0;
}
