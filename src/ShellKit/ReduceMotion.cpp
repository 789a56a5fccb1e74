/*
 * Answers whether motion is reduced, from an installed source or else the stored setting, and
 * mirrors the answer as a class.
 */
#include "ShellKit/ReduceMotion.h"

#include "Platform/Store/StoredSettings.h"
#include "Platform/Ui/Tree/Element.h"

namespace Casino::Shell {

namespace {

constexpr int32_t kStoredOn = 1;

ReduceMotion::EnabledSource& Source()
{
    static ReduceMotion::EnabledSource source;
    return source;
}

} // namespace

bool ReduceMotion::Enabled()
{
    if (const auto& source = Source()) return source();
    return Platform::StoredSettings::Shared().GetInt(kSettingKey, 0) == kStoredOn;
}

void ReduceMotion::ApplyTo(Platform::Ui::Element* root)
{
    // The flag is read once per call, so a root follows a later change only when ApplyTo runs
    // again.
    if (root != nullptr) root->EnableClass(kClass, Enabled());
}

void ReduceMotion::SetEnabledSource(EnabledSource source)
{
    Source() = std::move(source);
}

void ReduceMotion::ResetForTests()
{
    Source() = nullptr;
}

} // namespace Casino::Shell
