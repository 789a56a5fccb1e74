#pragma once

#include "Platform/Host/Component.h"

#include <string_view>

namespace Casino::Boot {

// For bench/app: prints when the first frame (the splash) and the first frame of the shell were
// presented, as Unix milliseconds on stdout, then ends the run. Made only when the environment
// variable names it; the product never carries it.
class StartupReport final : public Platform::Host::Component
{
public:
    static constexpr std::string_view kVariable = "ZORVAN_REPORT_STARTUP";
    static constexpr std::string_view kObjectName = "~StartupReport";

    // The start hook: a persistent reporter when the variable is set.
    static void InstallIfAsked();

protected:
    void Update() override;

private:
    int _frames = 0;
    int _shellSeenAt = -1;
    bool _firstReported = false;
};

} // namespace Casino::Boot
