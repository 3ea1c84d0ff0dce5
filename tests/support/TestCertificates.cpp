/*
 * Makes a certificate authority and a server certificate in memory with OpenSSL and hands them out
 * as PEM text. The first call of GetTestCertificates runs Make, which creates the authority's key
 * and self-signed certificate first, because the server certificate needs both to be signed.
 * Require turns a failed OpenSSL call into an exception, and the owning pointers release whatever
 * was built up to then. The authority's private key stays inside Make and is freed there, so
 * nothing more can be signed with it afterwards.
 */
#include "tests/support/TestCertificates.h"

#include <openssl/bio.h>
#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/x509.h>
#include <openssl/x509v3.h>

#include <memory>
#include <stdexcept>

namespace testing_support {
namespace {

struct KeyFree {
  void operator()(EVP_PKEY* key) const { EVP_PKEY_free(key); }
};
struct KeyContextFree {
  void operator()(EVP_PKEY_CTX* ctx) const { EVP_PKEY_CTX_free(ctx); }
};
struct CertificateFree {
  void operator()(X509* cert) const { X509_free(cert); }
};
struct BioFree {
  void operator()(BIO* bio) const { BIO_free(bio); }
};
struct ExtensionFree {
  void operator()(X509_EXTENSION* ext) const { X509_EXTENSION_free(ext); }
};
using Key = std::unique_ptr<EVP_PKEY, KeyFree>;
using Certificate = std::unique_ptr<X509, CertificateFree>;

void Require(bool ok, const char* what) {
  if (!ok) throw std::runtime_error(std::string("test certificates: ") + what);
}

Key MakeP256Key() {
  std::unique_ptr<EVP_PKEY_CTX, KeyContextFree> ctx(EVP_PKEY_CTX_new_from_name(nullptr, "EC", nullptr));
  Require(ctx != nullptr, "key context");
  Require(EVP_PKEY_keygen_init(ctx.get()) == 1, "keygen init");
  Require(EVP_PKEY_CTX_set_group_name(ctx.get(), "P-256") == 1, "curve");
  // The pointer starts null so that EVP_PKEY_generate allocates the key itself; the returned Key
  // then owns it.
  EVP_PKEY* raw = nullptr;
  Require(EVP_PKEY_generate(ctx.get(), &raw) == 1, "keygen");
  return Key(raw);
}

void SetCommonName(X509_NAME* name, const char* commonName) {
  // The first -1 lets OpenSSL measure the string, the second appends the entry at the end of the
  // name.
  Require(X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>(commonName),
                                     -1, -1, 0) == 1,
          "common name");
}

// The context carries both certificates because values such as "hash" and "keyid" are computed
// from them. X509_add_ext stores a copy, so the extension made here is still freed on return.
void AddExtension(X509* cert, X509* issuer, int nid, const char* value) {
  X509V3_CTX ctx;
  X509V3_set_ctx(&ctx, issuer, cert, nullptr, nullptr, 0);
  std::unique_ptr<X509_EXTENSION, ExtensionFree> ext(X509V3_EXT_conf_nid(nullptr, &ctx, nid, value));
  Require(ext != nullptr, "extension");
  Require(X509_add_ext(cert, ext.get(), -1) == 1, "add extension");
}

// A certificate for `subjectKey`; issuer and issuerKey null make it self-signed.
Certificate MakeCertificate(EVP_PKEY* subjectKey, const char* commonName, long serial, X509* issuer,
                            EVP_PKEY* issuerKey) {
  Certificate cert(X509_new());
  Require(cert != nullptr, "certificate");
  // The version field counts from zero: 2 means X.509 v3, the version that allows extensions.
  Require(X509_set_version(cert.get(), 2) == 1, "version");
  Require(ASN1_INTEGER_set(X509_get_serialNumber(cert.get()), serial) == 1, "serial");
  // Valid from an hour ago so a clock a little behind still accepts it.
  Require(X509_gmtime_adj(X509_getm_notBefore(cert.get()), -3600) != nullptr, "not before");
  // 60 * 60 * 24 * 30 is 2,592,000 seconds, so the certificate ends 30 days after it is made.
  Require(X509_gmtime_adj(X509_getm_notAfter(cert.get()), 60L * 60 * 24 * 30) != nullptr, "not after");
  Require(X509_set_pubkey(cert.get(), subjectKey) == 1, "public key");
  SetCommonName(X509_get_subject_name(cert.get()), commonName);
  // A self-signed certificate is its own signer, so its subject name has to be set before it is
  // copied as the issuer name below.
  X509* signer = issuer != nullptr ? issuer : cert.get();
  Require(X509_set_issuer_name(cert.get(), X509_get_subject_name(signer)) == 1, "issuer");
  // The key hash needs the public key set above, and it has to come before the authority
  // identifier: when self-signed, that one is read from this same certificate.
  AddExtension(cert.get(), signer, NID_subject_key_identifier, "hash");
  AddExtension(cert.get(), signer, NID_authority_key_identifier, "keyid:always");
  if (issuer == nullptr) {
    AddExtension(cert.get(), signer, NID_basic_constraints, "critical,CA:TRUE");
    AddExtension(cert.get(), signer, NID_key_usage, "critical,keyCertSign,cRLSign");
  } else {
    AddExtension(cert.get(), signer, NID_basic_constraints, "critical,CA:FALSE");
    AddExtension(cert.get(), signer, NID_key_usage, "critical,digitalSignature");
    AddExtension(cert.get(), signer, NID_ext_key_usage, "serverAuth");
    // Clients match the host they connect to against these names, so both the name and the
    // loopback address are listed.
    AddExtension(cert.get(), signer, NID_subject_alt_name, "DNS:localhost,IP:127.0.0.1");
  }
  // Signing comes last because the signature covers everything set above. X509_sign returns the
  // signature's size, hence the test for more than 0 instead of equal to 1.
  Require(X509_sign(cert.get(), issuerKey != nullptr ? issuerKey : subjectKey, EVP_sha256()) > 0, "sign");
  return cert;
}

std::string ReadAll(BIO* bio) {
  // A memory BIO reports all the bytes it holds, so a string of that size takes the whole text in
  // one read.
  std::string text(BIO_ctrl_pending(bio), '\0');
  if (!text.empty()) Require(BIO_read(bio, text.data(), static_cast<int>(text.size())) > 0, "read pem");
  return text;
}

std::string CertificatePem(X509* cert) {
  std::unique_ptr<BIO, BioFree> bio(BIO_new(BIO_s_mem()));
  Require(bio != nullptr && PEM_write_bio_X509(bio.get(), cert) == 1, "write certificate");
  return ReadAll(bio.get());
}

std::string PrivateKeyPem(EVP_PKEY* key) {
  std::unique_ptr<BIO, BioFree> bio(BIO_new(BIO_s_mem()));
  Require(bio != nullptr && PEM_write_bio_PrivateKey(bio.get(), key, nullptr, nullptr, 0, nullptr, nullptr) == 1,
          "write key");
  return ReadAll(bio.get());
}

TestCertificates Make() {
  Key caKey = MakeP256Key();
  Certificate ca = MakeCertificate(caKey.get(), "Quorvane Test CA", 1, nullptr, nullptr);
  Key serverKey = MakeP256Key();
  Certificate server = MakeCertificate(serverKey.get(), "localhost", 2, ca.get(), caKey.get());
  return {CertificatePem(ca.get()), CertificatePem(server.get()), PrivateKeyPem(serverKey.get())};
}

}  // namespace

const TestCertificates& GetTestCertificates() {
  // A local static is initialised once even when threads race here. If Make throws, it stays
  // uninitialised and the next call tries again.
  static const TestCertificates certificates = Make();
  return certificates;
}

}  // namespace testing_support
