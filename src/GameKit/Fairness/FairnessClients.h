#pragma once

#include <functional>
#include <memory>

namespace Casino::Net {
class ApiClient;
class SocketClient;
} // namespace Casino::Net

namespace Casino::Client::Fairness {

// What the provably-fair entry and sheet reach outside their layer, handed in by the caller (a
// game screen fills it from its context): nothing here reads the application. A missing client
// leaves its part out: no REST client gives the dormant view, no socket keeps no round facts.
struct FairnessClients
{
    std::shared_ptr<Net::ApiClient> Api;
    std::shared_ptr<Net::SocketClient> Socket;
    // True while a player is signed in (a guest is not); asked when the seeds would be read.
    std::function<bool()> HasSession;

    [[nodiscard]] bool SignedIn() const { return HasSession && HasSession(); }
};

} // namespace Casino::Client::Fairness
