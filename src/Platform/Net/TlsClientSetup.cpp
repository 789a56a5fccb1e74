/*
 * Keeps one shared TLS client context, built on first demand from the system store and the extra
 * certificates, and readies each stream with SNI and a name check ahead of its handshake. A change
 * to the extra certificates only drops the cached context, and the next Context call builds
 * another.
 */
#include "Platform/Net/TlsClientSetup.h"

#include <boost/asio/ssl/host_name_verification.hpp>
#include <boost/asio/ssl/verify_context.hpp>
#include <openssl/pem.h>
#include <openssl/ssl.h>
#include <openssl/x509_vfy.h>

#include <mutex>
#include <stdexcept>
#include <utility>
#include <vector>

namespace Platform::Net::detail {

namespace ssl = boost::asio::ssl;

namespace {

// Constant-initialised, so it outlives the I/O thread that reads it at exit.
struct TrustState
{
    // Guards both fields below. The context is also built while it is held, so two simultaneous
    // first callers share one context.
    std::mutex gate;
    std::vector<std::string> extraPems;
    std::shared_ptr<ssl::context> context;
};
constinit TrustState s_trust;

std::shared_ptr<ssl::context> BuildContext(const std::vector<std::string>& extraPems)
{
    auto context = std::make_shared<ssl::context>(ssl::context::tls_client);
    context->set_options(ssl::context::default_workarounds | ssl::context::no_compression);
    SSL_CTX_set_min_proto_version(context->native_handle(), TLS1_2_VERSION);
    // Without this, an OpenSSL client would complete the handshake even when the peer's chain
    // fails to verify.
    context->set_verify_mode(ssl::verify_peer);
    context->set_default_verify_paths();
    for (const auto& pem : extraPems)
        context->add_certificate_authority(boost::asio::buffer(pem));
    return context;
}

bool HoldsCertificate(std::string_view pem)
{
    // The BIO reads pem in place without copying it, so pem must stay valid until BIO_free.
    BIO* bio = BIO_new_mem_buf(pem.data(), static_cast<int>(pem.size()));
    if (!bio) return false;
    X509* certificate = PEM_read_bio_X509(bio, nullptr, nullptr, nullptr);
    BIO_free(bio);
    if (!certificate) return false;
    X509_free(certificate);
    return true;
}

} // namespace

std::shared_ptr<ssl::context> TlsClientSetup::Context()
{
    std::lock_guard lock(s_trust.gate);
    if (!s_trust.context) s_trust.context = BuildContext(s_trust.extraPems);
    return s_trust.context;
}

std::string TlsClientSetup::Prepare(TlsStream& stream, const AbsoluteUrl& url)
{
    // RFC 6066: SNI carries host names only, never address literals.
    if (!url.HostIsAddress() && !SSL_set_tlsext_host_name(stream.native_handle(), url.Host().c_str()))
        return "TLS setup failed: the host name cannot be sent";
    // The chain is checked by the context; the name check marks its own verdict so that the
    // failure says what went wrong.
    stream.set_verify_callback(
        [check = ssl::host_name_verification(url.Host())](bool preverified, ssl::verify_context& context) {
            // Runs for each certificate of the chain: the check compares the name only at the
            // leaf, and turns down whatever was not preverified.
            const bool accepted = check(preverified, context);
            // A chain that already failed keeps its own error, which DescribeFailure would
            // otherwise report as a name mismatch.
            if (preverified && !accepted)
                X509_STORE_CTX_set_error(context.native_handle(), X509_V_ERR_HOSTNAME_MISMATCH);
            return accepted;
        });
    return {};
}

std::string TlsClientSetup::DescribeFailure(const boost::system::error_code& error, TlsStream& stream)
{
    std::string text = "TLS handshake failed: " + error.message();
    const long verdict = SSL_get_verify_result(stream.native_handle());
    // The verdict is still X509_V_OK when the handshake failed for a reason other than the
    // certificate, and then nothing is appended.
    if (verdict != X509_V_OK) text += std::string(" (") + X509_verify_cert_error_string(verdict) + ")";
    return text;
}

void TlsClientSetup::AddTrusted(std::string_view pem)
{
    // Tested before anything is changed, so a refused text leaves the list and the cached context
    // as they were.
    if (!HoldsCertificate(pem)) throw std::invalid_argument("The text holds no PEM certificate.");
    std::lock_guard lock(s_trust.gate);
    s_trust.extraPems.emplace_back(pem);
    s_trust.context.reset();
}

void TlsClientSetup::ResetTrusted()
{
    std::lock_guard lock(s_trust.gate);
    s_trust.extraPems.clear();
    s_trust.context.reset();
}

} // namespace Platform::Net::detail
