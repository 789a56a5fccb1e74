#pragma once

// Internal to Platform/Net: included by this module's .cpp files only (it pulls in Beast).

#include "Platform/Net/AbsoluteUrl.h"

#include <boost/asio/ssl/context.hpp>
#include <boost/beast/core/tcp_stream.hpp>
#include <boost/beast/ssl/ssl_stream.hpp>
#include <boost/system/error_code.hpp>

#include <memory>
#include <string>
#include <string_view>

namespace Platform::Net::detail {

using TlsStream = boost::beast::ssl_stream<boost::beast::tcp_stream>;

// The client side of TLS for every connection: one context (TLS 1.2 or later, peer
// verification against the system store plus the certificates TlsTrust added), and per
// connection SNI and the RFC 6125 host-name check.
class TlsClientSetup
{
public:
    // The context for connections opened now; rebuilt after the trusted set changed. A
    // connection keeps the context it was opened with.
    [[nodiscard]] static std::shared_ptr<boost::asio::ssl::context> Context();
    // Sends SNI (unless the host is an address literal) and checks the host name against the
    // peer's certificate. Returns an error text, empty on success.
    [[nodiscard]] static std::string Prepare(TlsStream& stream, const AbsoluteUrl& url);
    // "TLS handshake failed: ..." with the certificate verdict when there is one.
    [[nodiscard]] static std::string DescribeFailure(const boost::system::error_code& error,
                                                     TlsStream& stream);

    static void AddTrusted(std::string_view pem);
    static void ResetTrusted();
};

} // namespace Platform::Net::detail
