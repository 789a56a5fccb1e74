#pragma once

#include "Platform/Net/support/TestCertificate.h"

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Platform::Net::Testing {

// A request as the server read it.
struct ServerRequest
{
    std::string Method;
    std::string Target;
    // Names in lower case.
    std::map<std::string, std::string> Headers;
    std::string Body;
    // 1 for the first accepted connection.
    int Connection = 0;
    // 1 for the first request on its connection.
    int IndexOnConnection = 0;
    // The name the client sent with SNI (TLS only).
    std::string ServerName;
};

// An informational answer written ahead of the final one (100 Continue, 103 Early Hints).
struct InterimReply
{
    int Status = 100;
    std::vector<std::pair<std::string, std::string>> Headers;
};

// How the server answers one request.
struct ServerReply
{
    // Written in order before the answer itself.
    std::vector<InterimReply> Interim;
    int Status = 200;
    std::vector<std::pair<std::string, std::string>> Headers;
    std::string Body;
    bool Chunked = false;
    // Bytes written as they are in place of a formed answer; the connection then closes.
    std::optional<std::string> Raw;
    // Never answers; holds the connection until the client leaves.
    bool Silent = false;
    // Closes the connection at once, without a byte of answer.
    bool DropWithoutAnswer = false;
    // Closes the connection after answering, without a header that says so.
    bool CloseAfter = false;

    [[nodiscard]] static ServerReply Answer(int status, std::string body,
                                            std::vector<std::pair<std::string, std::string>> headers = {})
    {
        ServerReply reply;
        reply.Status = status;
        reply.Body = std::move(body);
        reply.Headers = std::move(headers);
        return reply;
    }
};

// An HTTP/1.1 server on 127.0.0.1 and a free port, on a thread of its own; optionally TLS.
// The handler runs on the server's thread.
class LoopbackHttpServer
{
public:
    using Handler = std::function<ServerReply(const ServerRequest&)>;

    explicit LoopbackHttpServer(Handler handler, const TestCertificate* tls = nullptr);
    LoopbackHttpServer(const LoopbackHttpServer&) = delete;
    LoopbackHttpServer& operator=(const LoopbackHttpServer&) = delete;
    ~LoopbackHttpServer();

    [[nodiscard]] uint16_t Port() const;
    // "http://host:port" + pathAndQuery ("https" for a TLS server).
    [[nodiscard]] std::string Url(std::string_view pathAndQuery, std::string_view host = "127.0.0.1") const;
    [[nodiscard]] int ConnectionCount() const;
    // Connections that have ended, whichever side ended them.
    [[nodiscard]] int ClosedCount() const;
    [[nodiscard]] std::vector<ServerRequest> Requests() const;
    [[nodiscard]] std::size_t RequestCount() const;

private:
    struct Impl;
    std::unique_ptr<Impl> _impl;
};

} // namespace Platform::Net::Testing
