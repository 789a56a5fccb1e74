#pragma once

// Internal to Platform/Net: included by this module's .cpp files only (it pulls in Beast).

#include "Platform/Net/HttpConnection.h"

#include <chrono>
#include <cstddef>
#include <deque>
#include <map>
#include <memory>
#include <string>

namespace Platform::Net::detail {

// Idle keep-alive connections by "scheme://host:port". I/O thread only.
class HttpConnectionPool
{
public:
    static constexpr std::size_t kMaxIdlePerKey = 4;
    static constexpr std::chrono::seconds kMaxIdleTime{30};

    // The most recently used idle connection that still looks alive, or null. Connections
    // found dead or idle too long are closed and dropped on the way.
    [[nodiscard]] std::shared_ptr<HttpConnection> Take(const std::string& key);
    // Keeps a connection whose last answer ended cleanly; the oldest goes past the limit.
    void Put(const std::string& key, std::shared_ptr<HttpConnection> connection);
    void Clear();

private:
    struct Idle
    {
        std::shared_ptr<HttpConnection> Connection;
        std::chrono::steady_clock::time_point Since;
    };

    std::map<std::string, std::deque<Idle>> _idle;
};

} // namespace Platform::Net::detail
