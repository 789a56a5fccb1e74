/*
 * Reads and writes the vibration preference in the shared settings store and keeps the haptics
 * switch in step with it.
 */
#include "Profile/PlaySettings.h"

#include "Feel/Haptics/Haptics.h"
#include "Platform/Store/StoredSettings.h"

namespace Casino::Profile {

using Client::Feel::Haptics;

bool PlaySettings::Vibration()
{
    // A stored value other than kSettingOn reads as off.
    return Platform::StoredSettings::Shared().GetInt(Haptics::kSettingKey, Haptics::kSettingOn) ==
           Haptics::kSettingOn;
}

void PlaySettings::SetVibration(bool on)
{
    auto& settings = Platform::StoredSettings::Shared();
    settings.SetInt(Haptics::kSettingKey, on ? Haptics::kSettingOn : 0);
    (void)settings.Save();
    Haptics::SetEnabled(on);
}

void PlaySettings::Apply()
{
    Haptics::LoadStoredSetting();
}

} // namespace Casino::Profile
