#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace Casino::Boot {

// Which update download links the client hands to the system. The manifest is outside input:
// a link elsewhere would send players to whatever package a tampered manifest names, so only
// an https link on the manifest's own host, or on a host the settings name, is accepted.
class DownloadLinkPolicy
{
public:
    DownloadLinkPolicy() = delete;

    // The host of an absolute http(s) URL, lower case; none for anything else (user info,
    // white space, a non-ASCII or percent-encoded host ...).
    [[nodiscard]] static std::optional<std::string> HostOf(std::string_view url);

    // True when url is https, names no user info, parses as an absolute URL and its host equals
    // (ignoring ASCII case) the host of manifestUrl or one of trustedHosts.
    [[nodiscard]] static bool Allows(std::string_view url, std::string_view manifestUrl,
                                     std::span<const std::string> trustedHosts = {});
};

} // namespace Casino::Boot
