/*
 * Loads the certificate chain and the key as whole texts, without parsing them.
 */
#include "tools/devserver/TlsIdentity.h"

#include <fstream>
#include <sstream>
#include <stdexcept>

namespace devserver {
namespace {

std::string ReadText(const std::filesystem::path& path) {
  // Binary mode keeps the bytes as they are in the file, line ends included.
  std::ifstream in(path, std::ios::binary);
  if (!in) throw std::runtime_error("devserver: cannot read " + path.string());
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

}  // namespace

TlsIdentity TlsIdentity::FromFiles(const std::filesystem::path& certificateChain,
                                   const std::filesystem::path& privateKey) {
  // Braced values are evaluated in order, so the chain is read first.
  return {ReadText(certificateChain), ReadText(privateKey)};
}

}  // namespace devserver
