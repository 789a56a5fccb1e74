#pragma once

#include <string>
#include <vector>

namespace Platform::Net::Testing {

// A self-signed certificate and its key, made at test time (never a committed key).
struct TestCertificate
{
    std::string CertificatePem;
    std::string PrivateKeyPem;

    // Valid from an hour ago for a day (or, expired, until an hour ago), for the DNS names
    // and IP addresses given as subject alternative names.
    [[nodiscard]] static TestCertificate SelfSigned(const std::vector<std::string>& dnsNames,
                                                    const std::vector<std::string>& ipAddresses,
                                                    bool expired = false);
};

} // namespace Platform::Net::Testing
