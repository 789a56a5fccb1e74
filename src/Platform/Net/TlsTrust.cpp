/*
 * Passes both calls to TlsClientSetup, which drops its cached context so that later connections
 * see the change.
 */
#include "Platform/Net/TlsTrust.h"

#include "Platform/Net/TlsClientSetup.h"

namespace Platform::Net {

void TlsTrust::AddTrustedCertificateForTests(std::string_view pem)
{
    detail::TlsClientSetup::AddTrusted(pem);
}

void TlsTrust::ResetForTests()
{
    detail::TlsClientSetup::ResetTrusted();
}

} // namespace Platform::Net
