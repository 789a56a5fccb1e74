#pragma once

#include "App/GameScreenRegistry.h"
#include "app/support/AppFixture.h"

#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <utility>
#include <vector>

namespace Casino::AppLevel {

// A bound, not a pace: on a loaded machine the app's frames fall far behind the server's clock.
inline constexpr std::chrono::milliseconds kSharedRoundBound{40000};

// Whether the server's bot wins keep coming on the lobby feed while a table plays.
enum class WinsFeed
{
    Off,
    On,
};

// The development server for one shared-round table: its phases in ms and its bots; with the
// wins feed off the flows count only the table's own events. The phases are exactly those given:
// no hold of the drawn phase for a wheel's landing or keno's call.
inline std::vector<std::string> SharedRoundServer(const std::string& slug, int openMs, int lockedMs,
                                                  int drawnMs, int settledMs, int bots,
                                                  WinsFeed feed = WinsFeed::Off)
{
    std::vector<std::string> options = {"--round-slugs",   slug,
                                        "--open-ms",       std::to_string(openMs),
                                        "--locked-ms",     std::to_string(lockedMs),
                                        "--drawn-ms",      std::to_string(drawnMs),
                                        "--settled-ms",    std::to_string(settledMs),
                                        "--card-bots",     std::to_string(bots),
                                        "--wheel-land-ms", "0",
                                        "--keno-call-ms",  "0"};
    if (feed == WinsFeed::Off) options.insert(options.end(), {"--feed-bot-ms", "0"});
    return options;
}

// What every shared-round table's flows do the same way: open its layer, wait for a round that has
// just opened (so the taps have its whole open phase), and stake a cell and wait for its answer.
// A game's own steps (pinning the outcome, reading its banner) derive from it.
class SharedRoundSteps
{
public:
    struct Words
    {
        std::string Slug;
        // The root the screen binds, there once the layer has opened.
        std::string Root;
        // What "phase-label" reads while bets are taken.
        std::string OpenWord = "BETS OPEN";
    };

    SharedRoundSteps(AppFixture& app, Words words) : _app(app), _words(std::move(words)) {}

    ::testing::AssertionResult Open()
    {
        App::GameScreenRegistry::Open(_words.Slug);
        _app.Frames(3);
        if (_app.Find(_words.Root) == nullptr) return ::testing::AssertionFailure() << "no " << _words.Root;
        return ::testing::AssertionSuccess();
    }
    // The first opening after a phase past betting, once the screen follows a round.
    ::testing::AssertionResult FreshRound()
    {
        const std::string& open = _words.OpenWord;
        if (!_app.WaitFor([&] { return !_app.TextOf("phase-label").empty(); }, kSharedRoundBound) ||
            !_app.WaitFor([&] { return _app.TextOf("phase-label") != open; }, kSharedRoundBound) ||
            !_app.WaitFor([&] { return _app.TextOf("phase-label") == open; }, kSharedRoundBound))
            return ::testing::AssertionFailure() << "no fresh round: " << _app.TextOf("phase-label");
        return ::testing::AssertionSuccess();
    }
    // Taps "bet-<key>" and waits until its "stakeon-<key>" reads total with the cell staked.
    ::testing::AssertionResult Stake(const std::string& key, const std::string& total)
    {
        if (!_app.Click("bet-" + key)) return ::testing::AssertionFailure() << "no cell " << key;
        if (!_app.WaitFor([&] { return _app.TextOf("stakeon-" + key) == total && Staked(key); }))
            return ::testing::AssertionFailure()
                   << key << " shows \"" << _app.TextOf("stakeon-" + key) << "\"; error line \""
                   << _app.TextOf("betline-error") << "\"";
        return ::testing::AssertionSuccess();
    }
    [[nodiscard]] bool Staked(const std::string& key) const
    {
        return _app.HasClass("bet-" + key, "is-staked");
    }

protected:
    AppFixture& _app;

private:
    Words _words;
};

} // namespace Casino::AppLevel
