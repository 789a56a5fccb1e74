/*
 * Generates a P-256 key and an X.509 certificate signed with that same key, and returns both as
 * PEM text. Failed OpenSSL steps throw through Require, and the owning pointers then free whatever
 * was already built. The fields and the extension are filled in before signing, because the
 * signature covers them.
 */
#include "Platform/Net/support/TestCertificate.h"

#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/x509.h>
#include <openssl/x509v3.h>

#include <atomic>
#include <memory>
#include <stdexcept>

namespace Platform::Net::Testing {

namespace {

constexpr long kHourSeconds = 60 * 60;
constexpr long kDaySeconds = 24 * kHourSeconds;
// The version field counts from zero, so 2 stands for version 3, the one that allows extensions.
constexpr long kX509Version3 = 2;

// One deleter for all the OpenSSL types used here; overload resolution picks the matching free
// function.
struct Freer
{
    void operator()(EVP_PKEY* key) const { EVP_PKEY_free(key); }
    void operator()(X509* certificate) const { X509_free(certificate); }
    void operator()(BIO* bio) const { BIO_free(bio); }
    void operator()(X509_EXTENSION* extension) const { X509_EXTENSION_free(extension); }
};

void Require(bool ok, const char* step)
{
    if (!ok) throw std::runtime_error(std::string("test certificate: ") + step + " failed");
}

std::string ReadAll(BIO* bio)
{
    char* data = nullptr;
    // The pointer refers to memory owned by the BIO and has no terminator, so the text is copied
    // by size while the BIO still exists.
    const long size = BIO_get_mem_data(bio, &data);
    return std::string(data, static_cast<std::size_t>(size));
}

std::string AltNames(const std::vector<std::string>& dnsNames, const std::vector<std::string>& ipAddresses)
{
    std::string names;
    for (const auto& name : dnsNames)
        names += (names.empty() ? "DNS:" : ",DNS:") + name;
    for (const auto& address : ipAddresses)
        names += (names.empty() ? "IP:" : ",IP:") + address;
    return names;
}

} // namespace

TestCertificate TestCertificate::SelfSigned(const std::vector<std::string>& dnsNames,
                                            const std::vector<std::string>& ipAddresses, bool expired)
{
    // Certificates made here share one issuer name, so a different serial tells them apart within
    // the process.
    static std::atomic<long> serial{1};
    std::unique_ptr<EVP_PKEY, Freer> key(EVP_EC_gen("P-256"));
    Require(key != nullptr, "key generation");
    std::unique_ptr<X509, Freer> certificate(X509_new());
    Require(certificate != nullptr, "X509_new");
    X509* cert = certificate.get();
    Require(X509_set_version(cert, kX509Version3) == 1, "version");
    Require(ASN1_INTEGER_set(X509_get_serialNumber(cert), serial++) == 1, "serial");
    const long notBefore = expired ? -2 * kDaySeconds : -kHourSeconds;
    const long notAfter = expired ? -kHourSeconds : kDaySeconds;
    Require(X509_gmtime_adj(X509_getm_notBefore(cert), notBefore) != nullptr, "not before");
    Require(X509_gmtime_adj(X509_getm_notAfter(cert), notAfter) != nullptr, "not after");
    Require(X509_set_pubkey(cert, key.get()) == 1, "public key");
    X509_NAME* name = X509_get_subject_name(cert);
    const auto* commonName = reinterpret_cast<const unsigned char*>("loopback test server");
    Require(X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, commonName, -1, -1, 0) == 1, "subject");
    // Naming itself as issuer makes the certificate its own root, so a client has to trust it
    // directly.
    Require(X509_set_issuer_name(cert, name) == 1, "issuer");

    X509V3_CTX context;
    // The context starts uninitialised; this sets its configuration database to null.
    X509V3_set_ctx_nodb(&context);
    X509V3_set_ctx(&context, cert, cert, nullptr, nullptr, 0);
    const std::string altNames = AltNames(dnsNames, ipAddresses);
    std::unique_ptr<X509_EXTENSION, Freer> extension(
        X509V3_EXT_conf_nid(nullptr, &context, NID_subject_alt_name, altNames.c_str()));
    Require(extension != nullptr, "subject alternative names");
    // Adds a copy, so the owning pointer still frees the original.
    Require(X509_add_ext(cert, extension.get(), -1) == 1, "adding the names");
    // Returns the signature's size on success, hence the comparison with zero.
    Require(X509_sign(cert, key.get(), EVP_sha256()) > 0, "signing");

    std::unique_ptr<BIO, Freer> certificateBio(BIO_new(BIO_s_mem()));
    std::unique_ptr<BIO, Freer> keyBio(BIO_new(BIO_s_mem()));
    Require(PEM_write_bio_X509(certificateBio.get(), cert) == 1, "certificate PEM");
    // Without a cipher the key is written unencrypted, so loading it needs no passphrase.
    Require(PEM_write_bio_PrivateKey(keyBio.get(), key.get(), nullptr, nullptr, 0, nullptr, nullptr) == 1,
            "key PEM");
    return {ReadAll(certificateBio.get()), ReadAll(keyBio.get())};
}

} // namespace Platform::Net::Testing
