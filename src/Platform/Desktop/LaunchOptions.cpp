/*
 * Turns the command line into a LaunchOptions value, or into an error message and no options.
 * ParseLaunchOptions walks the arguments once, splits off an inline value, then treats the name as
 * a flag or as an option that needs a value, which the small parsers check. The first mistake ends
 * the parse and drops what was gathered; an option given twice keeps its last value. Nothing is
 * printed or opened here, so the caller decides what to do with the result.
 */
#include "Platform/Desktop/LaunchOptions.h"

#include <charconv>
#include <limits>
#include <vector>

namespace Platform::Desktop {

namespace {

// Bounds a screen side may take; outside them a typo is more likely than a real screen.
constexpr int kMinSide = 16;
constexpr int kMaxSide = 16384;
// Both scale bounds are allowed values. The --scale error message spells them out as text, so
// change them together.
constexpr float kMinScale = 0.25f;
constexpr float kMaxScale = 8.0f;

template <typename T> std::optional<T> ParseNumber(std::string_view text)
{
    T value{};
    const auto* end = text.data() + text.size();
    const auto [ptr, ec] = std::from_chars(text.data(), end, value);
    // The whole text must be the number: "12px" stops at the p and is refused, as are empty text,
    // a leading space or plus sign, and a value too large for T.
    if (ec != std::errc() || ptr != end || text.empty()) return std::nullopt;
    return value;
}

std::optional<std::pair<int, int>> ParseSize(std::string_view text)
{
    // Splits at the first x: "390x844" gives 390 and 844, while "390x844x2" leaves "844x2" for the
    // height, which is no number. Sides of exactly 16 and 16384 pass.
    const auto x = text.find_first_of("xX");
    if (x == std::string_view::npos) return std::nullopt;
    const auto w = ParseNumber<int>(text.substr(0, x));
    const auto h = ParseNumber<int>(text.substr(x + 1));
    if (!w || !h || *w < kMinSide || *h < kMinSide || *w > kMaxSide || *h > kMaxSide) return std::nullopt;
    return std::pair{*w, *h};
}

} // namespace

LaunchOptionsResult ParseLaunchOptions(std::span<const std::string_view> args)
{
    LaunchOptions options;
    const auto fail = [](std::string message) {
        return LaunchOptionsResult{std::nullopt, std::move(message)};
    };

    for (std::size_t i = 0; i < args.size(); ++i) {
        std::string_view name = args[i];
        std::optional<std::string_view> inlineValue;
        // Splits at the first equals sign only, so "--document=a=b" has the value "a=b". Short
        // names are not split: "-h=1" stays whole and ends as an unknown option.
        if (const auto eq = name.find('='); name.starts_with("--") && eq != std::string_view::npos) {
            inlineValue = name.substr(eq + 1);
            name = name.substr(0, eq);
        }
        // Flags take no value.
        const auto flag = [&](bool& target) -> bool {
            // Even an empty inline value, as in "--headless=", is refused.
            if (inlineValue) return false;
            target = true;
            return true;
        };
        // Taking the value from the next argument moves i past it, so call this at most once per
        // option.
        const auto value = [&]() -> std::optional<std::string_view> {
            if (inlineValue) return inlineValue;
            if (i + 1 >= args.size()) return std::nullopt;
            return args[++i];
        };

        if (name == "--headless" || name == "--real-clock" || name == "--report-rss" || name == "--help" ||
            name == "-h") {
            // The last arm stands for both --help and -h. A new flag must be added to this chain
            // as well as to the condition above, or it would switch on the help.
            bool& target = name == "--headless"     ? options.Headless
                           : name == "--real-clock" ? options.RealClock
                           : name == "--report-rss" ? options.ReportRss
                                                    : options.ShowHelp;
            if (!flag(target)) return fail(std::string(name) + " takes no value");
            continue;
        }
        if (name == "--screenshot" || name == "--document" || name == "--frames" || name == "--ms" ||
            name == "--size" || name == "--scale") {
            const auto v = value();
            // "--screenshot=" counts as having no value, just like the name at the end of the
            // line.
            if (!v || v->empty()) return fail(std::string(name) + " needs a value");
            if (name == "--screenshot") {
                options.ScreenshotPath = std::string(*v);
            } else if (name == "--document") {
                options.DocumentPath = std::string(*v);
            } else if (name == "--frames") {
                const auto n = ParseNumber<int>(*v);
                if (!n || *n < 1)
                    return fail("--frames needs a whole number of at least 1, not \"" + std::string(*v) +
                                "\"");
                options.Frames = *n;
            } else if (name == "--ms") {
                const auto n = ParseNumber<int64_t>(*v);
                // Zero is a valid duration, whereas a frame count starts at 1.
                if (!n || *n < 0)
                    return fail("--ms needs a whole number of milliseconds, not \"" + std::string(*v) + "\"");
                options.DurationMs = *n;
            } else if (name == "--size") {
                const auto size = ParseSize(*v);
                if (!size)
                    return fail("--size needs WIDTHxHEIGHT in pixels, not \"" + std::string(*v) + "\"");
                options.Width = size->first;
                options.Height = size->second;
            } else {
                const auto s = ParseNumber<float>(*v);
                // Written as a negated range because from_chars accepts "nan": each comparison
                // with it is false, so the negation refuses it.
                if (!s || !(*s >= kMinScale && *s <= kMaxScale))
                    return fail("--scale needs a number from 0.25 to 8, not \"" + std::string(*v) + "\"");
                options.Scale = *s;
            }
            continue;
        }
        // Quotes the argument as typed, with any inline value; i still points at it because no
        // value was taken.
        return fail("unknown option \"" + std::string(args[i]) + "\"");
    }
    return {std::move(options), {}};
}

std::string LaunchOptionsUsage()
{
    // The defaults in this text are typed by hand. Keep them in step with the constants in
    // LaunchOptions and HeadlessOptions.
    return "usage: zorvan-casino [options]\n"
           "  --headless          run without a window and write a screenshot\n"
           "  --screenshot FILE   write a PNG of the whole screen at the end (default build/screenshot.png "
           "when headless)\n"
           "  --frames N          stop after N frames\n"
           "  --ms T              stop after T ms (headless: of a stepped clock unless --real-clock)\n"
           "  --size WxH          screen size in logical pixels (window 390x844, headless 720x1280)\n"
           "  --scale S           headless pixel scale (default 1)\n"
           "  --document PATH     layout document under assets/ (default UI/Shell/Shell, the app)\n"
           "  --real-clock        headless: run on the wall clock\n"
           "  --report-rss        print the peak resident memory at exit\n";
}

} // namespace Platform::Desktop
