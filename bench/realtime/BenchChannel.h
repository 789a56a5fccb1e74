#pragma once

#include "Json/JsonValue.h"
#include "Net/Realtime/ISocketChannel.h"
#include "Platform/Async/CancellationToken.h"
#include "Platform/Async/Task.h"

#include <chrono>
#include <cstdint>
#include <string_view>

namespace RealtimeBench {

// The "/rt" channel of the benchmark: counts the "bench.event" pushes of one burst, checks that
// they come in order with the data length asked for, and notes when the last one was dispatched.
// Main thread only, like every channel.
class BenchChannel final : public Casino::Net::ISocketChannel
{
public:
    static constexpr std::string_view kEventName = "bench.event";

    using TimePoint = std::chrono::steady_clock::time_point;

    // Starts counting a burst of count events with dataBytes of data each.
    void Expect(int64_t count, int64_t dataBytes);
    [[nodiscard]] bool Done() const noexcept { return _received == _expected; }
    [[nodiscard]] int64_t Received() const noexcept { return _received; }
    // Events that came out of order or with another data length.
    [[nodiscard]] int64_t Faults() const noexcept { return _faults; }
    // When the burst's last event was dispatched.
    [[nodiscard]] TimePoint LastAt() const noexcept { return _lastAt; }

    void Dispatch(std::string_view eventName, const Casino::Net::JsonValue& payload) override;
    [[nodiscard]] Platform::Task<> RestoreAsync(Platform::CancellationToken token) override;

private:
    int64_t _expected = 0;
    int64_t _dataBytes = 0;
    int64_t _received = 0;
    int64_t _faults = 0;
    TimePoint _lastAt{};
};

} // namespace RealtimeBench
