#pragma once
// TlsIdentity: the certificate chain and private key (PEM texts) the server shows when it
// serves https and wss.
#include <filesystem>
#include <string>

namespace devserver {

struct TlsIdentity {
  std::string certificateChainPem;  // the server's certificate first, then any intermediates
  std::string privateKeyPem;

  // Reads both files; throws std::runtime_error when one cannot be read.
  static TlsIdentity FromFiles(const std::filesystem::path& certificateChain, const std::filesystem::path& privateKey);
};

}  // namespace devserver
