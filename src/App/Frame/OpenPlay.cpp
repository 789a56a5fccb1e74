/*
 * Remembers the last game reported open and when. Opened overwrites both, Closed clears the game,
 * and Any checks the age on reading, so no timer is needed.
 */
#include "App/Frame/OpenPlay.h"

#include "Platform/Host/Time.h"

#include <optional>
#include <string>

namespace Casino::App {

namespace {

struct Marker
{
    std::optional<std::string> Slug;
    double OpenedAt = 0.0;
};

Marker& State()
{
    static Marker marker;
    return marker;
}

} // namespace

void OpenPlay::Opened(std::string_view slug)
{
    if (slug.empty()) return;
    State().Slug = std::string(slug);
    State().OpenedAt = Platform::Host::Time::RealtimeSinceStartup();
}

void OpenPlay::Closed(std::string_view slug)
{
    // After reports for "a" and then "b", a late Closed for "a" leaves the marker of "b".
    if (slug.empty() || !State().Slug || *State().Slug != slug) return;
    State().Slug.reset();
}

bool OpenPlay::Any()
{
    if (!State().Slug) return false;
    // A report at 100 s counts up to, but not at, 400 s.
    return Platform::Host::Time::RealtimeSinceStartup() - State().OpenedAt < kWindowSeconds;
}

void OpenPlay::ResetForTests()
{
    State() = Marker{};
}

} // namespace Casino::App
