#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace Casino::Boot {

// The update manifest the backend publishes ("/app/version.json"): which build is current and
// where the browser downloads it. Absent keys keep their defaults; other keys are ignored.
struct VersionManifest
{
    static constexpr std::string_view kHttpsPrefix = "https://";

    // The published version name ("1.4.2"); compared by name when a code is missing.
    std::string Version;
    // The published version code; 0 means none.
    int VersionCode = 0;
    // Where the package is downloaded.
    std::string Url;
    // The package's digest as published; the client does not act on it.
    std::string Sha256;
    // Release notes, shown as the sheet's body when not blank.
    std::string Notes;
    // The installed build must not be used any more.
    bool Mandatory = false;

    // A version and a URL, both not blank, the URL starting with https:// (any case).
    [[nodiscard]] bool IsUsable() const;

    // The manifest read from a JSON object; none, with the warning
    // "[update] manifest is not valid JSON: ..." logged, when the text is not one. A member of
    // the wrong kind keeps its default and is logged.
    [[nodiscard]] static std::optional<VersionManifest> Parse(std::string_view json);
};

} // namespace Casino::Boot
