#include "Platform/Host/HapticBridge.h"

#include <utility>

namespace Platform::Host {

namespace {

struct BridgeState
{
    bool InBuild = false;
    bool Available = false;
    HapticBridge::Player Player;
};

BridgeState& State()
{
    static BridgeState state;
    return state;
}

} // namespace

bool HapticBridge::IsInBuild()
{
    return State().InBuild;
}

bool HapticBridge::Available()
{
    const BridgeState& state = State();
    // A class can be present yet unavailable, so both flags must hold.
    return state.InBuild && state.Available;
}

bool HapticBridge::Play(int strength, int pulses)
{
    const BridgeState& state = State();
    if (!state.InBuild || !state.Available) return false;
    // The player is optional: an accepted play returns true even when nobody is listening.
    if (state.Player) state.Player(strength, pulses);
    return true;
}

void HapticBridge::InstallForTests(bool available, Player player)
{
    BridgeState& state = State();
    state.InBuild = true;
    state.Available = available;
    state.Player = std::move(player);
}

void HapticBridge::ResetForTests()
{
    // Makes the class absent again and releases the player.
    State() = BridgeState{};
}

} // namespace Platform::Host
