#pragma once

#include "Net/ApiException.h"

#include <cstdint>
#include <optional>
#include <string>

namespace Casino::Net {

// What one request frame ended with. The frame never throws for transport problems: it puts
// the failure here and the caller decides.
struct RequestOutcome
{
    // 0 when no answer arrived.
    int64_t Status = 0;
    // The answer text; none when no answer was read.
    std::optional<std::string> Body;
    std::optional<ApiException> Error;
};

} // namespace Casino::Net
