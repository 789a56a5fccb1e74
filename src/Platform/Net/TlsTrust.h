#pragma once

#include <string_view>

namespace Platform::Net {

// What https and wss connections trust: the system's certificate store, and in tests the
// certificates added here. Every connection verifies the peer's chain and its host name.
class TlsTrust
{
public:
    // Trusts one more certificate (PEM) for connections opened from now on. Throws
    // std::invalid_argument when the text holds no certificate.
    static void AddTrustedCertificateForTests(std::string_view pem);
    // Back to the system store alone, for connections opened from now on.
    static void ResetForTests();
};

} // namespace Platform::Net
