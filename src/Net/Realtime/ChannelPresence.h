#pragma once

#include <cstdint>
#include <mutex>
#include <optional>
#include <set>
#include <vector>

namespace Casino::Net {

// Where the player stands on the "/seats" or "/arena" channel: in a table (or an arena) or not,
// its id (0 when none is known), and the ids watched as a spectator, so that a reconnect can
// re-read the place and re-watch by itself. One gate guards it all, held for one short read or
// write at a time and never across a wait or an event, so any thread may use it.
class ChannelPresence
{
public:
    struct Snapshot
    {
        bool Present = false;
        int64_t Id = 0;
        // Ascending.
        std::vector<int64_t> Watching;
    };

    [[nodiscard]] Snapshot Take() const;
    [[nodiscard]] bool IsPresent() const;
    [[nodiscard]] int64_t Id() const;

    // Present; the id changes only when one is given.
    void Enter(std::optional<int64_t> id);
    void Set(bool present, int64_t id);
    // Not present, id 0.
    void Leave();
    // Leaves when id is the current one (0 included).
    void LeaveIf(int64_t id);

    // A set: watching twice keeps one entry.
    void Watch(int64_t id);
    void Unwatch(int64_t id);

private:
    mutable std::mutex _gate;
    std::set<int64_t> _watching;
    bool _present = false;
    int64_t _id = 0;
};

} // namespace Casino::Net
