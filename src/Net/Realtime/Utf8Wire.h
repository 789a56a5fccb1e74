#pragma once

#include <string>
#include <string_view>

namespace Casino::Net {

// UTF-8 at the edge of the wire, where only well-formed text may pass. House text is UTF-8
// with lone surrogates carried as their 3-byte WTF-8 form; the wire has no room for those.
class Utf8Wire
{
public:
    static constexpr std::string_view kReplacement = "\xEF\xBF\xBD";

    // Received bytes read the way a strict decoder does: every ill-formed subsequence (a stray
    // continuation byte, a truncated or overlong sequence, an encoded surrogate, anything above
    // U+10FFFF) becomes one U+FFFD per maximal subpart. Valid bytes come back without a copy.
    [[nodiscard]] static std::string Decode(std::string bytes);
    // House text encoded for sending: a lone surrogate (one UTF-16 unit) becomes one U+FFFD,
    // as encoding a string does; other ill-formed bytes are replaced as Decode does.
    [[nodiscard]] static std::string Encode(std::string text);
    [[nodiscard]] static bool IsValid(std::string_view bytes) noexcept;
};

} // namespace Casino::Net
