#pragma once
// A throw-away certificate authority and a server certificate it signed, made once per test
// process with OpenSSL, for https/wss tests on loopback. The server certificate names
// DNS:localhost and IP:127.0.0.1; a client that trusts caCertificatePem verifies it.
#include <string>

namespace testing_support {

struct TestCertificates {
  std::string caCertificatePem;
  std::string serverCertificatePem;  // signed by the CA
  std::string serverPrivateKeyPem;   // the server certificate's key, unencrypted
};

// Made on first use (thread-safe) and the same for the rest of the process.
const TestCertificates& GetTestCertificates();

}  // namespace testing_support
