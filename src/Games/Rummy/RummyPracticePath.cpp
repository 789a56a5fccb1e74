#include "Games/Rummy/RummyPracticePath.h"

#include "Net/Rest/UrlEscape.h"

#include <algorithm>

namespace Casino::Games::Rummy {

namespace {

bool IsPlain(char c) noexcept
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' || c == '_';
}

} // namespace

bool RummyPracticePath::IsPlainId(std::string_view id) noexcept
{
    return !id.empty() && std::all_of(id.begin(), id.end(), IsPlain);
}

std::string RummyPracticePath::Table(std::string_view id)
{
    // A plain id escapes to itself; escaping still guards a caller that skipped the check.
    return std::string(kTables) + "/" + Net::UrlEscape::Escape(id);
}

std::string RummyPracticePath::Action(std::string_view id)
{
    return Table(id) + "/action";
}

std::string RummyPracticePath::Current(std::string_view gameSlug)
{
    return std::string(kTables) + "?gameSlug=" + Net::UrlEscape::Escape(gameSlug);
}

} // namespace Casino::Games::Rummy
