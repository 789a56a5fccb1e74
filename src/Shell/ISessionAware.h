#pragma once

namespace Casino::Shell {

// A tab screen that wants to know when the player signs in or out.
class ISessionAware
{
public:
    virtual ~ISessionAware() = default;
    // hasSession: whether there is a session now.
    virtual void OnSessionChanged(bool hasSession) = 0;
};

} // namespace Casino::Shell
