#include "Net/Realtime/SocketFrameLog.h"

#include "Platform/Core/Text.h"
#include "Platform/Core/Utf16.h"

namespace Casino::Net {

namespace {

constexpr std::string_view kConnectHeader = "40";
constexpr std::string_view kEllipsis = "…";
constexpr char kNamespaceStart = '/';
constexpr char kNamespaceEnd = ',';

// Only a namespace the decoder would read ("/" up to the first comma) is shown: whatever
// else follows "40" may be the token object, commas and all.
std::string_view ConnectNamespace(std::string_view frame)
{
    const std::size_t start = kConnectHeader.size();
    if (frame.size() <= start || frame[start] != kNamespaceStart) return "/";
    const std::size_t comma = frame.find(kNamespaceEnd, start);
    if (comma == std::string_view::npos) return "/";
    return frame.substr(start, comma - start);
}

} // namespace

std::string SocketFrameLog::Describe(std::string_view direction, std::string_view frame)
{
    std::string line(direction);
    line.push_back(' ');
    // The frame is the peer's text: escaped, so it can neither end the line nor drive a terminal.
    if (frame.starts_with(kConnectHeader)) {
        line.append(kConnectHeader)
            .append(Platform::Text::EscapeControls(ConnectNamespace(frame)))
            .append(", ")
            .append(kTokenWithheld);
        return line;
    }
    // A text of at most kMaxShownUnits bytes cannot hold more units than that.
    if (frame.size() > kMaxShownUnits && Platform::Utf16::Length(frame) > kMaxShownUnits) {
        line.append(Platform::Text::EscapeControls(Platform::Utf16::Substring(frame, 0, kMaxShownUnits)))
            .append(kEllipsis);
        return line;
    }
    line.append(Platform::Text::EscapeControls(frame));
    return line;
}

} // namespace Casino::Net
