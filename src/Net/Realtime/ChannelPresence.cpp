/*
 * Keeps one channel's place and watched ids behind a single mutex. Take copies them under one
 * lock, so its flag, id and list belong together, while separate calls to IsPresent and Id may
 * straddle a change.
 */
#include "Net/Realtime/ChannelPresence.h"

namespace Casino::Net {

ChannelPresence::Snapshot ChannelPresence::Take() const
{
    const std::lock_guard lock(_gate);
    return Snapshot{_present, _id, std::vector<int64_t>(_watching.begin(), _watching.end())};
}

bool ChannelPresence::IsPresent() const
{
    const std::lock_guard lock(_gate);
    return _present;
}

int64_t ChannelPresence::Id() const
{
    const std::lock_guard lock(_gate);
    return _id;
}

void ChannelPresence::Enter(std::optional<int64_t> id)
{
    const std::lock_guard lock(_gate);
    _present = true;
    // With no id given the held one stays: after Set(true, 7), Enter(nullopt) still reports 7.
    if (id) _id = *id;
}

void ChannelPresence::Set(bool present, int64_t id)
{
    const std::lock_guard lock(_gate);
    _present = present;
    _id = id;
}

void ChannelPresence::Leave()
{
    // Takes no lock here: Set locks the gate, and std::mutex cannot be locked twice by one thread.
    Set(false, 0);
}

void ChannelPresence::LeaveIf(int64_t id)
{
    const std::lock_guard lock(_gate);
    if (id != _id) return;
    _present = false;
    _id = 0;
}

void ChannelPresence::Watch(int64_t id)
{
    const std::lock_guard lock(_gate);
    _watching.insert(id);
}

void ChannelPresence::Unwatch(int64_t id)
{
    const std::lock_guard lock(_gate);
    _watching.erase(id);
}

} // namespace Casino::Net
