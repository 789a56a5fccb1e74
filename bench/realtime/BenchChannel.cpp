#include "BenchChannel.h"

namespace RealtimeBench {

namespace {

constexpr int64_t kNoSeq = -1;

} // namespace

void BenchChannel::Expect(int64_t count, int64_t dataBytes)
{
    _expected = count;
    _dataBytes = dataBytes;
    _received = 0;
    _faults = 0;
    _lastAt = {};
}

void BenchChannel::Dispatch(std::string_view eventName, const Casino::Net::JsonValue& payload)
{
    if (eventName != kEventName) return;
    // The same reading a game channel does: a number and a text out of the payload.
    const int64_t seq = payload["seq"].AsLong(kNoSeq);
    const auto dataBytes = static_cast<int64_t>(payload["data"].RawText().size());
    if (seq != _received || dataBytes != _dataBytes) ++_faults;
    if (++_received == _expected) _lastAt = std::chrono::steady_clock::now();
}

Platform::Task<> BenchChannel::RestoreAsync(Platform::CancellationToken /*token*/)
{
    return Platform::Task<>::CompletedTask();
}

} // namespace RealtimeBench
