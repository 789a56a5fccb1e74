#pragma once

#include <string_view>

namespace Casino::App {

// The marker of a real-money bet that is still open, fed by the step games on each redraw while
// a round runs. A report counts for 300 s on the realtime clock, matching the server, which
// settles an untouched bet after five minutes. Main thread only.
class OpenPlay
{
public:
    static constexpr double kWindowSeconds = 300.0;

    OpenPlay() = delete;

    // An empty slug is ignored; each report restarts the window.
    static void Opened(std::string_view slug);
    // Clears the marker only when slug is the game last reported open.
    static void Closed(std::string_view slug);
    // An open bet reported less than kWindowSeconds ago.
    [[nodiscard]] static bool Any();

    static void ResetForTests();
};

} // namespace Casino::App
