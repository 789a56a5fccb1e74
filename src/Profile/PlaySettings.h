#pragma once

namespace Casino::Profile {

// The player's vibration preference, stored as "casino.a11y.haptics" (1 on, the default; 0 off).
// Main thread.
class PlaySettings
{
public:
    PlaySettings() = delete;

    [[nodiscard]] static bool Vibration();
    // Stores and saves at once, and switches the haptics to match.
    static void SetVibration(bool on);
    // Copies the stored preference into the haptics switch; run before the first scene loads.
    static void Apply();
};

} // namespace Casino::Profile
