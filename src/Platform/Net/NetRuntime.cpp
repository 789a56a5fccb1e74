#include "Platform/Net/NetRuntime.h"

#include "Platform/Async/MainThread.h"
#include "Platform/Core/Log.h"
#include "Platform/Net/HttpConnectionPool.h"

#include <algorithm>
#include <exception>
#include <mutex>

namespace Platform::Net::detail {

namespace {

constexpr std::string_view kIoThreadContext = "network I/O thread";

// The process's running runtime. Its destructor stops the thread at exit.
struct CurrentRuntime
{
    std::mutex gate;
    std::shared_ptr<NetRuntime> runtime;

    ~CurrentRuntime() { StopRunning(); }

    void StopRunning()
    {
        std::shared_ptr<NetRuntime> stopping;
        {
            std::lock_guard lock(gate);
            stopping = std::move(runtime);
        }
        if (stopping) stopping->Stop();
    }
};

CurrentRuntime& TheCurrent()
{
    // The I/O thread posts to the main queue and may log until it is joined: those statics
    // are built first, so they are destroyed after this one.
    (void)MainThread::PendingCount();
    (void)Log::IsVerbose("net");
    static CurrentRuntime current;
    return current;
}

} // namespace

NetRuntime::NetRuntime() : _pool(std::make_unique<HttpConnectionPool>())
{
    _guard.emplace(boost::asio::make_work_guard(_io));
    _thread = std::thread([this] {
        for (;;) {
            try {
                RunIo();
                return;
            } catch (...) {
                Log::Exception(std::current_exception(), kIoThreadContext);
            }
        }
    });
}

NetRuntime::~NetRuntime()
{
    Stop();
}

std::shared_ptr<NetRuntime> NetRuntime::Acquire()
{
    CurrentRuntime& current = TheCurrent();
    std::lock_guard lock(current.gate);
    if (!current.runtime) current.runtime = std::make_shared<NetRuntime>();
    return current.runtime;
}

void NetRuntime::StopCurrent()
{
    TheCurrent().StopRunning();
}

bool NetRuntime::HasCurrent()
{
    CurrentRuntime& current = TheCurrent();
    std::lock_guard lock(current.gate);
    return static_cast<bool>(current.runtime);
}

void NetRuntime::RunIo()
{
    // The thread sleeps in the reactor as soon as it has nothing to do. Polling on for a moment
    // after the last piece of work spared the next one a wake-up, but on a busy machine the
    // scheduler took the spinning thread for a CPU hog and answered its next wake-up a tick
    // late: measured with bench/realtime in the app's pacing, the ack round trip's p99 went from
    // 1.2-4.2 ms with 250 us of polling to 0.33-0.48 ms without (p50 115-123 us to 150-157 us),
    // and the CPU time per ack from about 160 us to about 110 us.
    _io.run();
}

void NetRuntime::Track(std::weak_ptr<Abortable> item)
{
    if (_tracked.size() >= _pruneAt) {
        std::erase_if(_tracked, [](const std::weak_ptr<Abortable>& entry) { return entry.expired(); });
        _pruneAt = std::max(kFirstPruneAt, _tracked.size() * 2);
    }
    _tracked.push_back(std::move(item));
}

void NetRuntime::Stop()
{
    if (_stopped.exchange(true)) return;
    // Ending every exchange and closing every socket leaves the io_context without work, so
    // run() returns once the aborted operations have unwound.
    boost::asio::post(_io, [this] {
        _pool->Clear();
        std::vector<std::weak_ptr<Abortable>> tracked;
        tracked.swap(_tracked);
        for (const auto& entry : tracked)
            if (const auto item = entry.lock()) item->AbortForShutdown();
    });
    _guard.reset();
    if (!_thread.joinable()) return;
    if (_thread.get_id() == std::this_thread::get_id())
        _thread.detach();
    else
        _thread.join();
}

} // namespace Platform::Net::detail
