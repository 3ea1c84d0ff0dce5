#pragma once
// How a dev server is set up (DevServer::Options).
#include <filesystem>
#include <optional>
#include <string>

#include "tools/devserver/TlsIdentity.h"

namespace devserver {

struct DevServerOptions {
  std::string host = "127.0.0.1";
  unsigned short port = 0;  // 0 picks a free one; DevServer::port() tells which
  std::string serverKey = "devserver";
  bool faults = false;  // the /dev/ test controls answer only when on
  std::filesystem::path fixtures = QV_DEVSERVER_FIXTURES;
  int sessionSeconds = 3600;
  int refreshSeconds = 86400;
  std::optional<TlsIdentity> tls;  // set: https and wss only
};

}  // namespace devserver
