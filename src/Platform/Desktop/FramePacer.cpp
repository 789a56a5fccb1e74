#include "Platform/Desktop/FramePacer.h"

namespace Platform::Desktop {

void FramePacer::FrameStarted(int64_t nowUs)
{
    // On time (or a little late): keep the rhythm. A whole period or more late: start afresh.
    if (!_started || nowUs >= _nextUs + _periodUs)
        _nextUs = nowUs + _periodUs;
    else
        _nextUs += _periodUs;
    _started = true;
}

int64_t FramePacer::WaitUs(int64_t nowUs) const
{
    if (!_started || nowUs >= _nextUs) return 0;
    return _nextUs - nowUs;
}

} // namespace Platform::Desktop
