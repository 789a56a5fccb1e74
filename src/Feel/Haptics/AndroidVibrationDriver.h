#pragma once

#include "Feel/Haptics/IHapticDriver.h"

namespace Casino::Client::Feel {

// Hands requests to the app's own haptics class through the host's bridge. Obtaining the class
// and asking it "available" happen once, at construction; when the class is not in the build a
// warning says so and the driver stays unavailable.
class AndroidVibrationDriver final : public IHapticDriver
{
public:
    AndroidVibrationDriver();

    // Nothing unless the class exists and answered available.
    void Play(int32_t strength, int32_t pulses) override;
    [[nodiscard]] bool Available() const override { return _available; }

private:
    bool _bridge = false;    // the class handle was obtained
    bool _available = false; // what the class answered at construction
};

} // namespace Casino::Client::Feel
