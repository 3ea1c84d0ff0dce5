/*
 * Builds the TLS settings that connections share, then prepares each connection made from them.
 * The context carries the protocol floor (TLS 1.2), the demand for a valid peer certificate and
 * the trusted roots. The expected name differs from host to host, so PrepareTlsPeer sets it on the
 * single SSL object, which must happen before that object's handshake.
 */
#include "platform/net/TlsContext.h"

#include <openssl/ssl.h>
#include <openssl/x509v3.h>

#include <stdexcept>

namespace net {

std::shared_ptr<boost::asio::ssl::context> MakeVerifyingTlsContext(const std::optional<std::string>& caFile) {
  namespace ssl = boost::asio::ssl;
  auto context = std::make_shared<ssl::context>(ssl::context::tls_client);
  context->set_options(ssl::context::default_workarounds | ssl::context::no_sslv2 | ssl::context::no_sslv3 |
                       ssl::context::no_tlsv1 | ssl::context::no_tlsv1_1);
  context->set_verify_mode(ssl::verify_peer);
  boost::system::error_code error;
  if (caFile) {
    context->load_verify_file(*caFile, error);
    if (error) throw std::runtime_error("cannot load the CA file " + *caFile + ": " + error.message());
  } else {
    context->set_default_verify_paths(error);
    if (error) throw std::runtime_error("cannot load the system's trusted certificates: " + error.message());
  }
  return context;
}

bool PrepareTlsPeer(SSL* connection, const Endpoint& endpoint) {
  if (endpoint.HostIsAddress()) {
    // RFC 6066 sends no IP literal as SNI; the certificate must list the address instead.
    X509_VERIFY_PARAM* param = SSL_get0_param(connection);
    return X509_VERIFY_PARAM_set1_ip_asc(param, endpoint.host.c_str()) == 1;
  }
  // SSL_set_tlsext_host_name is a macro with a C cast; this is what it expands to.
  if (SSL_ctrl(connection, SSL_CTRL_SET_TLSEXT_HOSTNAME, TLSEXT_NAMETYPE_host_name,
               const_cast<char*>(endpoint.host.c_str())) != 1) {
    return false;
  }
  // Refuses a wildcard that stands for part of a label: f*.example.com no longer matches
  // foo.example.com, while *.example.com still does.
  SSL_set_hostflags(connection, X509_CHECK_FLAG_NO_PARTIAL_WILDCARDS);
  return SSL_set1_host(connection, endpoint.host.c_str()) == 1;
}

}  // namespace net
