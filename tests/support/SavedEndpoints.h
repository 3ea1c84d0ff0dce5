#pragma once
// The endpoint settings of every environment block, put back when the test ends (the app's
// start-up and the embedded dev server change them).
#include <string>

#include "frame/Constant.h"

namespace testing_support {

struct SavedEndpoints {
  std::string scheme = Constant::backend_scheme, host = Constant::backend_host,
              key = Constant::backend_serverKey;
  int port = Constant::backend_port;
  std::string mainScheme = Constant::backend_scheme_mainnet, mainHost = Constant::backend_host_mainnet;
  int mainPort = Constant::backend_port_mainnet;
  std::string devScheme = Constant::backend_scheme_dev, devHost = Constant::backend_host_dev;
  int devPort = Constant::backend_port_dev;
  std::string testScheme = Constant::backend_scheme_test, testHost = Constant::backend_host_test;
  int testPort = Constant::backend_port_test;

  ~SavedEndpoints() {
    Constant::backend_scheme = scheme, Constant::backend_host = host, Constant::backend_serverKey = key;
    Constant::backend_port = port;
    Constant::backend_scheme_mainnet = mainScheme, Constant::backend_host_mainnet = mainHost;
    Constant::backend_port_mainnet = mainPort;
    Constant::backend_scheme_dev = devScheme, Constant::backend_host_dev = devHost;
    Constant::backend_port_dev = devPort;
    Constant::backend_scheme_test = testScheme, Constant::backend_host_test = testHost;
    Constant::backend_port_test = testPort;
  }
};

}  // namespace testing_support
