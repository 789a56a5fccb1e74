#pragma once

#include <string>

namespace Casino::Games::GameShows {

// A server's reason as a sentence for a card: trimmed, its first letter raised, ending in a stop
// unless it ends in one of ".", "!" or "?".
[[nodiscard]] std::string AsSentence(std::string text);

} // namespace Casino::Games::GameShows
