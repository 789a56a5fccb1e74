#pragma once

// Internal to Platform/Net: included by this module's .cpp files only (it pulls in Asio).

#include <boost/asio/executor_work_guard.hpp>
#include <boost/asio/io_context.hpp>
#include <boost/asio/post.hpp>

#include <atomic>
#include <memory>
#include <optional>
#include <thread>
#include <utility>
#include <vector>

namespace Platform::Net::detail {

class HttpConnectionPool;

// One io_context and the thread that runs it. Exchanges and sockets hold it by shared_ptr, so
// it outlives every object bound to it; the service drops its own reference when it stops.
class NetRuntime
{
public:
    // Something in flight that must end when the runtime stops.
    class Abortable
    {
    public:
        virtual ~Abortable() = default;
        // Runs on the I/O thread.
        virtual void AbortForShutdown() = 0;
    };

    NetRuntime();
    NetRuntime(const NetRuntime&) = delete;
    NetRuntime& operator=(const NetRuntime&) = delete;
    ~NetRuntime();

    // The running runtime, started on first use.
    [[nodiscard]] static std::shared_ptr<NetRuntime> Acquire();
    // Stops the running runtime, if any, and waits for its thread.
    static void StopCurrent();
    [[nodiscard]] static bool HasCurrent();

    [[nodiscard]] boost::asio::io_context& Io() { return _io; }
    // I/O thread only.
    [[nodiscard]] HttpConnectionPool& Pool() { return *_pool; }
    [[nodiscard]] bool IsStopped() const { return _stopped.load(); }

    // Runs fn on the I/O thread. Once the runtime has stopped, fn is dropped and false comes back.
    template <typename Fn> bool Post(Fn&& fn)
    {
        if (_stopped.load()) return false;
        boost::asio::post(_io, std::forward<Fn>(fn));
        return true;
    }

    // I/O thread only: aborted when the runtime stops.
    void Track(std::weak_ptr<Abortable> item);

    // Aborts what is tracked, closes the pooled connections and joins the thread once the
    // aborted operations have unwound. Later calls do nothing.
    void Stop();

private:
    // Expired entries of _tracked are swept when it reaches this size (then twice the live count).
    static constexpr std::size_t kFirstPruneAt = 64;
    // The I/O thread's loop: runs handlers until the context stops.
    void RunIo();

    boost::asio::io_context _io;
    std::optional<boost::asio::executor_work_guard<boost::asio::io_context::executor_type>> _guard;
    std::unique_ptr<HttpConnectionPool> _pool;
    std::vector<std::weak_ptr<Abortable>> _tracked;
    std::size_t _pruneAt = kFirstPruneAt;
    std::atomic<bool> _stopped{false};
    std::thread _thread;
};

} // namespace Platform::Net::detail
