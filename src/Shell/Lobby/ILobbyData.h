#pragma once

#include "Shell/Lobby/CrashSnapshot.h"
#include "Shell/Lobby/LobbyRecords.h"
#include "Shell/ShellHooks.h"

#include "Platform/Async/Event.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace Platform::Ui {
class Element;
} // namespace Platform::Ui

namespace Casino::Shell {

// Everything the lobby screen and the shell's balance pill show about the catalogue, the
// player's balance, the featured race, the recent big wins and the live crash round. Created
// once by the shell and shared with the lobby screen. Main thread only; every event is raised
// on the main thread.
//
// From the shell's side (IShellLobbyData): Balance is the server's decimal text, none until a
// balance arrives and after sign-out; BalanceChanged carries the new balance, or the empty text
// when it became none (sign-out); Suspend stops live work.
class ILobbyData : public IShellLobbyData
{
public:
    using LoadDone = std::function<void(bool ok)>;

    // Category chips, "All" ("__all") first.
    [[nodiscard]] virtual const std::vector<CategorySummary>& Categories() const = 0;
    // The catalogue in the server's order.
    [[nodiscard]] virtual const std::vector<GameSummary>& Games() const = 0;
    // Newest first, at most 6.
    [[nodiscard]] virtual const std::vector<WinEntry>& RecentWins() const = 0;
    // The race of the lobby's race panel; none when no named race is open.
    [[nodiscard]] virtual const std::optional<LobbyRace>& FeaturedRace() const = 0;
    // The live crash card's state.
    [[nodiscard]] virtual const CrashSnapshot& Crash() const = 0;

    // The crash card's visible state changed (phase, countdown or multiplier text).
    [[nodiscard]] virtual Platform::Event<>& CrashTicked() = 0;
    // A crash round ended and its crash point was added to Crash().Recent.
    [[nodiscard]] virtual Platform::Event<>& CrashSettled() = 0;
    // RecentWins changed; the argument is the newest win id handed out before this change, so
    // entries with larger ids are new.
    [[nodiscard]] virtual Platform::Event<int64_t>& WinsChanged() = 0;
    // FeaturedRace changed.
    [[nodiscard]] virtual Platform::Event<>& RacesChanged() = 0;

    // Loads the catalogue and calls done with the outcome on the main thread (never once the
    // data is gone). The live source ignores the host.
    virtual void Load(Platform::Ui::Element* host, LoadDone done) = 0;
    // After a failed load: true when an answer arrived but held no catalogue that could be read,
    // false when no answer came (the connection is then what to check).
    [[nodiscard]] virtual bool LastAnswerUnreadable() const { return false; }
    // Starts live work while the lobby is visible; the host's scheduler drives the crash card's
    // tick (no tick without a host).
    virtual void Resume(Platform::Ui::Element* host) = 0;
};

} // namespace Casino::Shell
