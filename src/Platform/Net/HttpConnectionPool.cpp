/*
 * Keeps idle connections per key in a deque ordered by age, with Put adding at the back and Take
 * trying the back first. No timer runs: an expired connection stays open until Take reaches it,
 * Put pushes it out or Clear closes it.
 */
#include "Platform/Net/HttpConnectionPool.h"

#include <utility>

namespace Platform::Net::detail {

std::shared_ptr<HttpConnection> HttpConnectionPool::Take(const std::string& key)
{
    const auto found = _idle.find(key);
    if (found == _idle.end()) return nullptr;
    auto& idle = found->second;
    const auto now = std::chrono::steady_clock::now();
    std::shared_ptr<HttpConnection> taken;
    while (!idle.empty() && !taken) {
        Idle candidate = std::move(idle.back());
        idle.pop_back();
        if (now - candidate.Since <= kMaxIdleTime && candidate.Connection->LooksReusable())
            taken = std::move(candidate.Connection);
        else
            candidate.Connection->Close();
    }
    // Dropping the empty deque keeps the map from growing with every host ever contacted; the
    // reference idle is dead afterwards.
    if (idle.empty()) _idle.erase(found);
    return taken;
}

void HttpConnectionPool::Put(const std::string& key, std::shared_ptr<HttpConnection> connection)
{
    auto& idle = _idle[key];
    idle.push_back({std::move(connection), std::chrono::steady_clock::now()});
    // A fifth connection for a key closes the one idle longest.
    while (idle.size() > kMaxIdlePerKey) {
        idle.front().Connection->Close();
        idle.pop_front();
    }
}

void HttpConnectionPool::Clear()
{
    for (auto& [key, idle] : _idle)
        for (auto& entry : idle)
            entry.Connection->Close();
    _idle.clear();
}

} // namespace Platform::Net::detail
