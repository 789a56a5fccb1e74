/*
 * Pins the one-line text that Describe builds for a socket frame: the direction arrow, a space,
 * then the frame in a form fit for a log. A connect frame keeps its namespace at most and loses
 * its body, other frames are cut at 500 UTF-16 units, and control characters are escaped. Each
 * test runs a table, or a few single frames, through that one call and compares the whole line.
 */
#include "Net/Realtime/SocketFrameLog.h"

#include "Platform/Core/Utf16.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>

namespace Casino::Net {
namespace {

// The comma inside the token matters: code that took the first comma for the end of a namespace
// would print everything before it, including the word "secret" that the test searches for.
constexpr std::string_view kToken = "eyJhbGciOi.secret,part.sig";

TEST(SocketFrameLog, ANamespaceConnectNeverShowsItsBody)
{
    struct Row
    {
        std::string_view Direction;
        std::string Frame;
        std::string_view Line;
        const char* Why;
    };
    // A guest's "40/seats," carries no token and still gets the withheld note, so a reader of the
    // log cannot tell from the line whether a token was sent.
    const Row rows[] = {
        {SocketFrameLog::kSent, "40/rt,{\"token\":\"" + std::string(kToken) + "\"}",
         "→ 40/rt, {…token withheld…}", "the client's join"},
        {SocketFrameLog::kReceived, R"(40/rt,{"sid":"abc"})", "← 40/rt, {…token withheld…}",
         "the server's reply"},
        {SocketFrameLog::kSent, "40/seats,", "→ 40/seats, {…token withheld…}", "a guest's join"},
        {SocketFrameLog::kSent, "40", "→ 40/, {…token withheld…}", "root"},
        {SocketFrameLog::kSent, "40/rt", "→ 40/, {…token withheld…}", "no comma: no namespace shown"},
        {SocketFrameLog::kSent, "40{\"token\":\"" + std::string(kToken) + "\"}", "→ 40/, {…token withheld…}",
         "a comma inside a root connect's token is no namespace end"},
    };
    for (const Row& row : rows) {
        const std::string line = SocketFrameLog::Describe(row.Direction, row.Frame);
        EXPECT_EQ(line, row.Line) << row.Why;
        // Independent of the expected text: if a row's Line were ever edited to contain the token,
        // the comparison above would pass and this check would still fail.
        EXPECT_EQ(line.find("secret"), std::string::npos) << row.Why;
    }
}

TEST(SocketFrameLog, OtherFramesAreShownAsSent)
{
    EXPECT_EQ(SocketFrameLog::Describe(SocketFrameLog::kReceived, "2"), "← 2");
    EXPECT_EQ(SocketFrameLog::Describe(SocketFrameLog::kSent, "3"), "→ 3");
    EXPECT_EQ(SocketFrameLog::Describe(SocketFrameLog::kReceived, "4"), "← 4");
    EXPECT_EQ(
        SocketFrameLog::Describe(SocketFrameLog::kSent, R"(42/rt,1["round.subscribe",{"gameSlug":"crash"}])"),
        R"(→ 42/rt,1["round.subscribe",{"gameSlug":"crash"}])");
}

TEST(SocketFrameLog, LongFramesAreCutAt500Units)
{
    const std::string emoji = "\xF0\x9F\x98\x80"; // two UTF-16 units
    struct Row
    {
        std::string Frame;
        std::string Shown;
        const char* Why;
    };
    std::string fourHundredUnits;
    for (int i = 0; i < 200; ++i)
        fourHundredUnits += emoji;
    // Grows to 300 emoji, which is 600 units. The cut at 500 falls after the 250th emoji, so no
    // surrogate pair is split.
    std::string sixHundredUnits = fourHundredUnits;
    for (int i = 0; i < 100; ++i)
        sixHundredUnits += emoji;
    const Row rows[] = {
        {std::string(500, 'a'), std::string(500, 'a'), "exactly the limit"},
        {std::string(501, 'a'), std::string(500, 'a') + "…", "one over"},
        {fourHundredUnits, fourHundredUnits, "800 bytes but only 400 units"},
        {sixHundredUnits, Platform::Utf16::Substring(sixHundredUnits, 0, 500) + "…",
         "cut between characters"},
    };
    for (const Row& row : rows) {
        const std::string line = SocketFrameLog::Describe(SocketFrameLog::kReceived, row.Frame);
        EXPECT_EQ(line, std::string(SocketFrameLog::kReceived) + " " + row.Shown) << row.Why;
    }
}

TEST(SocketFrameLog, AForgedFrameCannotStartALineOrDriveTheTerminal)
{
    struct Row
    {
        std::string Frame;
        std::string Shown;
        const char* Why;
    };
    const Row rows[] = {
        {"42/rt,[\"x\"]\n[api] \u2190 200 /wallet", "42/rt,[\"x\"]\\n[api] \u2190 200 /wallet",
         "a newline and a line of another area"},
        {"4\r[socket] joined /rt", "4\\r[socket] joined /rt", "a carriage return"},
        {"42/rt,[\"\x1B[2J\x1B]0;title\x07\"]", "42/rt,[\"\\x1B[2J\\x1B]0;title\\x07\"]",
         "terminal sequences"},
        {std::string("2\0\x7F", 3), "2\\x00\\x7F", "NUL and DEL"},
        {"42/rt,[\"\xC2\x85\xE2\x80\xA8\xE2\x80\xA9\"]", "42/rt,[\"\\u0085\\u2028\\u2029\"]",
         "C1 next line and the Unicode separators"},
        {"40/rt\n[auth] x,{\"token\":\"t\"}", "40/rt\\n[auth] x, {\u2026token withheld\u2026}",
         "inside a connect's namespace"},
        {std::string(499, 'a') + "\n" + std::string(10, 'b'), std::string(499, 'a') + "\\n\u2026",
         "cut first, then escaped"},
    };
    for (const Row& row : rows) {
        const std::string line = SocketFrameLog::Describe(SocketFrameLog::kReceived, row.Frame);
        EXPECT_EQ(line, std::string(SocketFrameLog::kReceived) + " " + row.Shown) << row.Why;
    }
}

} // namespace
} // namespace Casino::Net
