/*
 * Tidies a reason text in place on its own copy: both ends are trimmed before the first and last
 * characters are touched.
 */
#include "GameKit/GameShows/ShowText.h"

#include <algorithm>
#include <cctype>

namespace Casino::Games::GameShows {

std::string AsSentence(std::string text)
{
    const auto notSpace = [](unsigned char c) { return std::isspace(c) == 0; };
    text.erase(text.begin(), std::find_if(text.begin(), text.end(), notSpace));
    // The reverse search's base() sits just past the last kept character, so inner spaces survive.
    text.erase(std::find_if(text.rbegin(), text.rend(), notSpace).base(), text.end());
    if (text.empty()) return text;
    text[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(text[0])));
    const char last = text.back();
    if (last != '.' && last != '!' && last != '?') text += '.';
    return text;
}

} // namespace Casino::Games::GameShows
