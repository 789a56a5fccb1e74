#include "Boot/DownloadLinkPolicy.h"

#include "Platform/Core/Text.h"
#include "Platform/Net/AbsoluteUrl.h"

#include <algorithm>

namespace Casino::Boot {

namespace {

constexpr std::string_view kHttps = "https";
constexpr std::string_view kHttp = "http";

} // namespace

std::optional<std::string> DownloadLinkPolicy::HostOf(std::string_view url)
{
    // AbsoluteUrl refuses user info, white space, control characters and hosts outside
    // letters, digits, '-', '.', '_' (so a look-alike non-ASCII host or "%2e" never matches).
    const std::optional<Platform::Net::AbsoluteUrl> parsed = Platform::Net::AbsoluteUrl::Parse(url);
    if (!parsed || (parsed->Scheme() != kHttps && parsed->Scheme() != kHttp)) return std::nullopt;
    // A backslash reads as a slash to some browsers, moving the host they see.
    if (url.find('\\') != std::string_view::npos) return std::nullopt;
    return Platform::Text::ToLowerInvariant(parsed->Host());
}

bool DownloadLinkPolicy::Allows(std::string_view url, std::string_view manifestUrl,
                                std::span<const std::string> trustedHosts)
{
    const std::optional<Platform::Net::AbsoluteUrl> parsed = Platform::Net::AbsoluteUrl::Parse(url);
    if (!parsed || parsed->Scheme() != kHttps) return false;
    const std::optional<std::string> host = HostOf(url);
    if (!host) return false;
    if (const std::optional<std::string> manifestHost = HostOf(manifestUrl);
        manifestHost && *manifestHost == *host)
        return true;
    return std::any_of(trustedHosts.begin(), trustedHosts.end(), [&](const std::string& trusted) {
        return Platform::Text::ToLowerInvariant(Platform::Text::Trim(trusted)) == *host;
    });
}

} // namespace Casino::Boot
