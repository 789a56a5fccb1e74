#pragma once

#include <cstdint>

namespace Casino::Client::Feel {

// Where haptic requests end up once Haptics has checked its switches. Chosen once per process.
class IHapticDriver
{
public:
    virtual ~IHapticDriver() = default;

    // strength 1..3 (HapticStrength), pulses 1 or more.
    virtual void Play(int32_t strength, int32_t pulses) = 0;
    [[nodiscard]] virtual bool Available() const = 0;
};

} // namespace Casino::Client::Feel
