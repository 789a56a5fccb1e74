// Event throughput, ack round trip and CPU time of the realtime client (SocketClient over the
// platform WebSocket, signed in through ApiClient, on the real clock) against the development
// server started with --bench. Prints one JSON line in the shape js-peer.mjs prints;
// bench/realtime/run starts the server, runs both and prints the tables.
//
// usage: realtime_bench --port N [--count 100000] [--sizes 32,1024] [--reps 5] [--acks 5000]
//                       [--ack-size 32] [--pacing spin|app] [--frame-ms 16]
//
// --pacing says how the main thread is driven:
//   spin  drains the queue as fast as it can, polling it and the clock (a core of its own);
//   app   as the app's frame loop does: blocked in MainThread::WaitForWork between frames, one
//         drain per wake, and a frame's drain every --frame-ms ms.
// CPU time is the whole process's (getrusage: every thread, user and system), per event of a
// burst and per acked round trip.

#include "BenchChannel.h"
#include "BenchTokenStorage.h"
#include "Json/JsonValue.h"
#include "Net/Realtime/SocketClient.h"
#include "Net/Rest/ApiClient.h"
#include "Net/Rest/ApiConfig.h"
#include "Platform/Async/Event.h"
#include "Platform/Async/MainThread.h"
#include "Platform/Async/Task.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <exception>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include <sys/resource.h>

namespace {

using Casino::Net::ApiClient;
using Casino::Net::ApiConfig;
using Casino::Net::ApiConfigFields;
using Casino::Net::JsonValue;
using Casino::Net::SocketClient;
using RealtimeBench::BenchChannel;
using SteadyClock = std::chrono::steady_clock;

constexpr std::string_view kUsername = "player1";
constexpr std::string_view kPassword = "secret123";
constexpr std::string_view kClientName = "ours (SocketClient, casino_net)";
constexpr std::string_view kBurstEvent = "bench.burst";
constexpr std::string_view kEchoEvent = "bench.echo";
constexpr double kCallTimeoutSeconds = 30;
constexpr double kBurstTimeoutSeconds = 120;
// Above the default, so that an echo queued behind a burst on a slow machine still counts.
constexpr int32_t kAckTimeoutMs = 60000;
// Warm-up before measuring, as the JS peer does: a burst of this share of --count per size, and
// this many acks.
constexpr double kWarmupShare = 0.2;
constexpr int kWarmupAcks = 1000;
constexpr double kP50 = 0.5;
constexpr double kP99 = 0.99;
constexpr int kFractionDigits = 3;
constexpr std::size_t kNumberTextBytes = 64;
constexpr int32_t kNoSeq = -1;
constexpr double kUsPerSecond = 1e6;
constexpr int64_t kDefaultFrameMs = 16;

enum class Pacing
{
    Spin,
    App,
};

struct Options
{
    int Port = 0;
    int64_t Count = 100000;
    std::vector<int64_t> Sizes{32, 1024};
    int Reps = 5;
    int Acks = 5000;
    int64_t AckSize = 32;
    Pacing Pace = Pacing::Spin;
    int64_t FrameMs = kDefaultFrameMs;
};

// How the main thread is driven, and with app pacing the frame period and the next frame.
Pacing pacing = Pacing::Spin;
SteadyClock::duration framePeriod = std::chrono::milliseconds(kDefaultFrameMs);
SteadyClock::time_point nextFrame{};

int64_t ParseNumber(std::string_view text, std::string_view name)
{
    int64_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc{} || end != text.data() + text.size() || value < 0)
        throw std::invalid_argument(std::string(name) + " needs a whole number >= 0");
    return value;
}

std::vector<int64_t> ParseList(std::string_view text, std::string_view name)
{
    std::vector<int64_t> values;
    for (std::size_t start = 0; start <= text.size();) {
        const std::size_t comma = std::min(text.find(',', start), text.size());
        values.push_back(ParseNumber(text.substr(start, comma - start), name));
        start = comma + 1;
    }
    return values;
}

Options ParseOptions(int argc, char** argv)
{
    Options options;
    for (int i = 1; i < argc; ++i) {
        const std::string_view flag = argv[i];
        if (i + 1 >= argc) throw std::invalid_argument(std::string(flag) + " needs a value");
        const std::string_view value = argv[++i];
        if (flag == "--port")
            options.Port = static_cast<int>(ParseNumber(value, flag));
        else if (flag == "--count")
            options.Count = ParseNumber(value, flag);
        else if (flag == "--sizes")
            options.Sizes = ParseList(value, flag);
        else if (flag == "--reps")
            options.Reps = static_cast<int>(ParseNumber(value, flag));
        else if (flag == "--acks")
            options.Acks = static_cast<int>(ParseNumber(value, flag));
        else if (flag == "--ack-size")
            options.AckSize = ParseNumber(value, flag);
        else if (flag == "--frame-ms")
            options.FrameMs = ParseNumber(value, flag);
        else if (flag == "--pacing" && (value == "spin" || value == "app"))
            options.Pace = value == "spin" ? Pacing::Spin : Pacing::App;
        else if (flag == "--pacing")
            throw std::invalid_argument("--pacing is spin or app");
        else
            throw std::invalid_argument("unknown argument " + std::string(flag));
    }
    if (options.Port == 0) throw std::invalid_argument("--port is required");
    if (options.Reps == 0 || options.Acks == 0 || options.Count == 0 || options.FrameMs == 0)
        throw std::invalid_argument("--reps, --acks, --count and --frame-ms need at least 1");
    return options;
}

double SecondsBetween(SteadyClock::time_point from, SteadyClock::time_point to)
{
    return std::chrono::duration<double>(to - from).count();
}

double MicrosecondsBetween(SteadyClock::time_point from, SteadyClock::time_point to)
{
    return std::chrono::duration<double, std::micro>(to - from).count();
}

// CPU time of the whole process so far (every thread, user and system), in µs.
double ProcessCpuUs()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    const auto us = [](const timeval& time) {
        return static_cast<double>(time.tv_sec) * kUsPerSecond + static_cast<double>(time.tv_usec);
    };
    return us(usage.ru_utime) + us(usage.ru_stime);
}

// The main thread's loop until done() holds: flat out, or as the app's frame loop runs it
// (Platform/Desktop WaitForNextFrame): blocked until a post or the next frame, one drain per
// wake, and the frame's own drain once per period on a schedule that never catches up in a burst.
template <typename Done> void PumpUntil(Done done, double timeoutSeconds, std::string_view what)
{
    const SteadyClock::time_point deadline =
        SteadyClock::now() +
        std::chrono::duration_cast<SteadyClock::duration>(std::chrono::duration<double>(timeoutSeconds));
    while (!done()) {
        const SteadyClock::time_point now = SteadyClock::now();
        if (now > deadline) throw std::runtime_error(std::string(what) + " timed out");
        if (pacing == Pacing::Spin) {
            Platform::MainThread::RunPending();
        } else if (now >= nextFrame) {
            Platform::MainThread::RunPending();
            nextFrame = now >= nextFrame + framePeriod ? now + framePeriod : nextFrame + framePeriod;
        } else if (Platform::MainThread::WaitForWork(std::min(nextFrame, deadline))) {
            Platform::MainThread::RunPending();
        }
    }
}

template <typename T> T Await(Platform::Task<T> task, std::string_view what)
{
    PumpUntil([&task] { return task.IsCompleted(); }, kCallTimeoutSeconds, what);
    return task.Result();
}

double Median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    const std::size_t mid = values.size() / 2;
    return values.size() % 2 != 0 ? values[mid] : (values[mid - 1] + values[mid]) / 2;
}

// Nearest rank of sorted samples, as js-peer.mjs computes it.
double Percentile(const std::vector<double>& sorted, double p)
{
    const auto rank = static_cast<std::ptrdiff_t>(std::ceil(p * static_cast<double>(sorted.size()))) - 1;
    const auto last = static_cast<std::ptrdiff_t>(sorted.size()) - 1;
    return sorted[static_cast<std::size_t>(std::clamp<std::ptrdiff_t>(rank, 0, last))];
}

JsonValue Number(double value)
{
    std::array<char, kNumberTextBytes> text{};
    const int length = std::snprintf(text.data(), text.size(), "%.*f", kFractionDigits, value);
    return JsonValue::RawNum(std::string_view(text.data(), static_cast<std::size_t>(length)));
}

JsonValue Numbers(const std::vector<double>& values)
{
    JsonValue list = JsonValue::Array();
    for (double value : values)
        list.Add(Number(value));
    return list;
}

struct BurstResult
{
    double EventsPerSecond = 0;
    double CpuUsPerEvent = 0;
    int64_t FrameBytes = 0;
};

// One burst: events per second from the request to the last event's dispatch, and the process's
// CPU time over the same span per event.
BurstResult Burst(SocketClient& client, BenchChannel& channel, int64_t count, int64_t size)
{
    channel.Expect(count, size);
    const double cpuStarted = ProcessCpuUs();
    const SteadyClock::time_point started = SteadyClock::now();
    JsonValue request = JsonValue::Object();
    request.Set("count", count).Set("size", size);
    const JsonValue ack = Await(client.EmitWithAckAsync(std::string(SocketClient::RealtimeNamespace),
                                                        std::string(kBurstEvent), request),
                                kBurstEvent);
    if (!ack["ok"].AsBool(false)) throw std::runtime_error("bench.burst refused: " + ack.ToJson());
    PumpUntil([&channel] { return channel.Done(); }, kBurstTimeoutSeconds, "burst");
    const double cpuUs = ProcessCpuUs() - cpuStarted;
    if (channel.Faults() != 0)
        throw std::runtime_error("burst: " + std::to_string(channel.Faults()) +
                                 " events out of order or of the wrong size");
    return {static_cast<double>(count) / SecondsBetween(started, channel.LastAt()),
            cpuUs / static_cast<double>(count), ack["frameBytes"].AsLong(0)};
}

struct AckResult
{
    double P50 = 0;
    double P99 = 0;
    double CpuUsPerAck = 0;
};

// Sequential acked echoes, one in flight at a time; round trips in microseconds, and the
// process's CPU time per round trip.
AckResult Acks(SocketClient& client, int count, int64_t size)
{
    const std::string data(static_cast<std::size_t>(size), 'x');
    std::vector<double> samples;
    samples.reserve(static_cast<std::size_t>(count));
    const double cpuStarted = ProcessCpuUs();
    for (int i = 0; i < count; ++i) {
        const SteadyClock::time_point started = SteadyClock::now();
        JsonValue payload = JsonValue::Object();
        payload.Set("seq", i).Set("data", data);
        const JsonValue answer = Await(client.EmitWithAckAsync(std::string(SocketClient::RealtimeNamespace),
                                                               std::string(kEchoEvent), payload),
                                       kEchoEvent);
        samples.push_back(MicrosecondsBetween(started, SteadyClock::now()));
        if (answer["seq"].AsInt(kNoSeq) != i)
            throw std::runtime_error("echo " + std::to_string(i) + " answered wrong");
    }
    const double cpuUs = ProcessCpuUs() - cpuStarted;
    std::sort(samples.begin(), samples.end());
    return {Percentile(samples, kP50), Percentile(samples, kP99), cpuUs / static_cast<double>(count)};
}

JsonValue Measure(SocketClient& client, BenchChannel& channel, const Options& options)
{
    const auto warmupCount =
        static_cast<int64_t>(std::ceil(static_cast<double>(options.Count) * kWarmupShare));
    for (int64_t size : options.Sizes)
        static_cast<void>(Burst(client, channel, warmupCount, size));
    static_cast<void>(Acks(client, std::min(kWarmupAcks, options.Acks), options.AckSize));

    JsonValue throughput = JsonValue::Array();
    for (int64_t size : options.Sizes) {
        std::vector<double> runs;
        std::vector<double> cpuRuns;
        int64_t frameBytes = 0;
        for (int rep = 0; rep < options.Reps; ++rep) {
            const BurstResult result = Burst(client, channel, options.Count, size);
            runs.push_back(result.EventsPerSecond);
            cpuRuns.push_back(result.CpuUsPerEvent);
            frameBytes = result.FrameBytes;
        }
        JsonValue row = JsonValue::Object();
        row.Set("size", size).Set("frameBytes", frameBytes).Set("count", options.Count);
        row.Set("eventsPerSecond", Number(Median(runs))).Set("runs", Numbers(runs));
        row.Set("cpuUsPerEvent", Number(Median(cpuRuns))).Set("cpuRuns", Numbers(cpuRuns));
        throughput.Add(row);
    }

    std::vector<double> p50s;
    std::vector<double> p99s;
    std::vector<double> cpus;
    JsonValue ackRuns = JsonValue::Array();
    for (int rep = 0; rep < options.Reps; ++rep) {
        const AckResult result = Acks(client, options.Acks, options.AckSize);
        p50s.push_back(result.P50);
        p99s.push_back(result.P99);
        cpus.push_back(result.CpuUsPerAck);
        JsonValue run = JsonValue::Object();
        run.Set("p50", Number(result.P50))
            .Set("p99", Number(result.P99))
            .Set("cpuUs", Number(result.CpuUsPerAck));
        ackRuns.Add(run);
    }
    JsonValue ack = JsonValue::Object();
    ack.Set("size", options.AckSize).Set("count", options.Acks);
    ack.Set("p50Us", Number(Median(p50s))).Set("p99Us", Number(Median(p99s)));
    ack.Set("cpuUsPerAck", Number(Median(cpus))).Set("runs", ackRuns);

    JsonValue result = JsonValue::Object();
    result.Set("client", kClientName)
        .Set("pacing", options.Pace == Pacing::Spin
                           ? "spin"
                           : "app (frame every " + std::to_string(options.FrameMs) + " ms, woken by posts)")
        .Set("throughput", throughput)
        .Set("ack", ack);
    return result;
}

int Run(const Options& options)
{
    Platform::MainThread::SetMainThread();
    pacing = options.Pace;
    framePeriod = std::chrono::milliseconds(options.FrameMs);
    nextFrame = SteadyClock::now();
    ApiConfigFields fields;
    fields.BaseUrl = "http://127.0.0.1:" + std::to_string(options.Port);
    fields.AckTimeoutMs = kAckTimeoutMs;
    const auto config = std::make_shared<const ApiConfig>(std::move(fields), "ApiConfig (bench)");

    ApiClient api(config, std::make_shared<RealtimeBench::BenchTokenStorage>());
    static_cast<void>(Await(api.LoginAsync(std::string(kUsername), std::string(kPassword)), "sign-in"));

    const auto client = std::make_shared<SocketClient>(api);
    const auto channel = std::make_shared<BenchChannel>();
    client->SetChannel(SocketClient::RealtimeNamespace, channel);
    const Platform::Subscription errors = client->Error.Subscribe([](std::exception_ptr failure) {
        try {
            std::rethrow_exception(failure);
        } catch (const std::exception& error) {
            std::fprintf(stderr, "realtime_bench: socket error: %s\n", error.what());
        } catch (...) {
            std::fprintf(stderr, "realtime_bench: socket error\n");
        }
    });
    client->Connect();
    PumpUntil([&client] { return client->IsConnected(); }, kCallTimeoutSeconds, "connect");

    const JsonValue result = Measure(*client, *channel, options);
    Await(client->DisconnectAsync(), "disconnect");
    std::printf("%s\n", result.ToJson().c_str());
    return 0;
}

} // namespace

int main(int argc, char** argv)
{
    try {
        return Run(ParseOptions(argc, argv));
    } catch (const std::exception& error) {
        std::fprintf(stderr, "realtime_bench: %s\n", error.what());
        return 1;
    }
}
