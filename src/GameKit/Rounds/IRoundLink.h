#pragma once

#include "Platform/Async/Event.h"

namespace Casino::Games::Rounds {

// Whether a round feed's realtime link is up, for a screen that must say so: down from the end of
// a connection that had been up until the next one is, so a table never sits on a phase frozen by
// a dropped link. The first connection being made is not a lost link. Main thread only.
class IRoundLink
{
public:
    virtual ~IRoundLink() = default;

    // false when the link drops, true when it is back.
    virtual Platform::Event<bool>& LinkChanged() = 0;
    [[nodiscard]] virtual bool LinkUp() const = 0;
};

} // namespace Casino::Games::Rounds
