/*
 * Sends HTTPS and WSS traffic to loopback servers that present self-signed certificates, and
 * checks which connections are accepted and how the others fail. A handshake is judged by the
 * certificates added through TlsTrust at that moment, while a verified HTTPS connection stays in a
 * pool for later requests. A test that withdraws trust part way therefore calls
 * TlsTrust::ResetForTests and then NetService::Shutdown. Servers are given a pointer to their
 * certificate, so the certificate is declared first and outlives them.
 */
#include "Platform/Net/HttpClient.h"
#include "Platform/Net/TlsTrust.h"
#include "Platform/Net/WebSocketClient.h"
#include "Platform/Net/WebSocketException.h"

#include "Platform/Net/support/LoopbackHttpServer.h"
#include "Platform/Net/support/LoopbackWebSocketServer.h"
#include "Platform/Net/support/NetTest.h"
#include "Platform/Net/support/TestCertificate.h"

#include <gtest/gtest.h>

#include <array>
#include <stdexcept>
#include <string>

namespace Platform::Net {
namespace {

using Testing::LoopbackHttpServer;
using Testing::LoopbackWebSocketServer;
using Testing::ServerReply;
using Testing::ServerRequest;
using Testing::TestCertificate;

constexpr double kTestTimeoutSeconds = 5;

// Asio verifies nothing by default: these show that the chain, the dates and the host name
// are all checked, and that SNI is sent.
class TlsTest : public Testing::NetTest
{
protected:
    const TestCertificate _localhost = TestCertificate::SelfSigned({"localhost"}, {});
};

TEST_F(TlsTest, HttpsTrustsOnlyAVerifiedChainThatNamesTheHost)
{
    // The second row is the good case, and each other row changes one condition of it: the trust,
    // the host or the dates. A failure therefore points to a single check.
    struct Row
    {
        const char* Why;
        bool Trusted;
        bool Expired;
        const char* Host;
        HttpResultKind Kind;
        const char* ErrorFragment;
    } rows[] = {
        {"self-signed, not in the trust store", false, false, "localhost", HttpResultKind::ConnectionFailed,
         "self-signed"},
        {"trusted and naming the host", true, false, "localhost", HttpResultKind::Completed, ""},
        {"trusted, but issued for another name", true, false, "127.0.0.1", HttpResultKind::ConnectionFailed,
         "hostname mismatch"},
        {"trusted, but expired", true, true, "localhost", HttpResultKind::ConnectionFailed, "expired"},
    };
    for (const Row& row : rows) {
        // Made anew for each row because the expiry is fixed when the certificate is issued.
        const TestCertificate certificate = TestCertificate::SelfSigned({"localhost"}, {}, row.Expired);
        if (row.Trusted) TlsTrust::AddTrustedCertificateForTests(certificate.CertificatePem);
        LoopbackHttpServer server([](const ServerRequest&) { return ServerReply::Answer(200, "secret"); },
                                  &certificate);

        const HttpResult result = Loop.RunUntilComplete(
            HttpClient::Send({"GET", server.Url("/tls", row.Host), {}, {}, kTestTimeoutSeconds}));

        EXPECT_EQ(result.Kind, row.Kind) << row.Why << ": " << result.Error;
        EXPECT_NE(result.Error.find(row.ErrorFragment), std::string::npos) << row.Why << ": " << result.Error;
        EXPECT_EQ(result.IsTlsFailure(), row.Kind != HttpResultKind::Completed)
            << row.Why << ": a refused certificate is not an unreachable server";
        EXPECT_EQ(result.Body.has_value(), row.Kind == HttpResultKind::Completed) << row.Why;
        // A refused certificate ends the connection during the handshake, before a request is
        // written, so the handler must not have run.
        EXPECT_EQ(server.RequestCount(), row.Kind == HttpResultKind::Completed ? 1u : 0u) << row.Why;
        // Leaves the next row with neither this row's trusted certificate nor its pooled
        // connection.
        TlsTrust::ResetForTests();
        NetService::Shutdown();
    }
}

TEST_F(TlsTest, HttpsSendsTheHostNameWithSniAndReusesTheVerifiedConnection)
{
    TlsTrust::AddTrustedCertificateForTests(_localhost.CertificatePem);
    LoopbackHttpServer server([](const ServerRequest&) { return ServerReply::Answer(200, "ok"); },
                              &_localhost);

    // The second pass must travel on the connection the first one opened: two requests, one
    // connection, and so one handshake.
    for (int i = 0; i < 2; ++i) {
        const HttpResult result = Loop.RunUntilComplete(
            HttpClient::Send({"GET", server.Url("/sni", "localhost"), {}, {}, kTestTimeoutSeconds}));
        EXPECT_EQ(result.Kind, HttpResultKind::Completed) << result.Error;
    }
    // Fatal on a mismatch, because the next check indexes the recorded requests.
    ASSERT_EQ(server.RequestCount(), 2u);
    EXPECT_EQ(server.Requests()[0].ServerName, "localhost");
    EXPECT_EQ(server.ConnectionCount(), 1);
}

TEST_F(TlsTest, ATrustChangeAppliesToConnectionsOpenedAfterIt)
{
    LoopbackHttpServer server([](const ServerRequest&) { return ServerReply::Answer(200, "ok"); },
                              &_localhost);
    // The same URL each time, so calls differ only in what is trusted and what is pooled.
    const auto send = [&] {
        return Loop.RunUntilComplete(
            HttpClient::Send({"GET", server.Url("/", "localhost"), {}, {}, kTestTimeoutSeconds}));
    };
    EXPECT_EQ(send().Kind, HttpResultKind::ConnectionFailed);
    TlsTrust::AddTrustedCertificateForTests(_localhost.CertificatePem);
    EXPECT_EQ(send().Kind, HttpResultKind::Completed);
    TlsTrust::ResetForTests();
    NetService::Shutdown(); // drops the pooled connection, verified under the old trust
    EXPECT_EQ(send().Kind, HttpResultKind::ConnectionFailed);
}

TEST_F(TlsTest, TheTestHookRefusesTextWithoutACertificate)
{
    EXPECT_THROW(TlsTrust::AddTrustedCertificateForTests("not a certificate"), std::invalid_argument);
    // A private key is proper PEM text too, so this shows that the hook looks for a certificate
    // and not merely for PEM.
    EXPECT_THROW(TlsTrust::AddTrustedCertificateForTests(_localhost.PrivateKeyPem), std::invalid_argument);
}

TEST_F(TlsTest, WssRefusesAnUntrustedServerAndTalksToATrustedOne)
{
    LoopbackWebSocketServer server(&_localhost);
    {
        WebSocketClient refused;
        EXPECT_THROW(Loop.RunUntilComplete(refused.ConnectAsync(server.Url("/rt", "localhost"))),
                     WebSocketException);
        // A failed handshake leaves the client Closed; Aborted is for a connection that had been
        // open.
        EXPECT_EQ(refused.State(), WebSocketState::Closed);
    }
    {
        // With the chain now trusted, the host name is the only ground left for refusal. The
        // certificate stays trusted for the last client below.
        TlsTrust::AddTrustedCertificateForTests(_localhost.CertificatePem);
        WebSocketClient mismatched;
        EXPECT_THROW(Loop.RunUntilComplete(mismatched.ConnectAsync(server.Url("/rt", "127.0.0.1"))),
                     WebSocketException);
    }
    WebSocketClient trusted;
    Loop.RunUntilComplete(trusted.ConnectAsync(server.Url("/rt", "localhost")));
    EXPECT_EQ(trusted.State(), WebSocketState::Open);
    Loop.RunUntilComplete(trusted.SendTextAsync("over tls"));
    std::array<char, WebSocketClient::kReceiveBufferBytes> buffer{};
    const WebSocketReceiveResult received = Loop.RunUntilComplete(trusted.ReceiveAsync(buffer));
    // The text is built from Count, since a receive does not end the data with a null.
    EXPECT_EQ(std::string(buffer.data(), received.Count), "over tls");
    EXPECT_EQ(trusted.Counts().DirectWrites, 0u) << "a TLS stream is written on the I/O thread only";
    Loop.RunUntilComplete(trusted.CloseAsync(WebSocketClient::kNormalClosure, "done"));
    EXPECT_EQ(trusted.State(), WebSocketState::Closed);
}

} // namespace
} // namespace Platform::Net
