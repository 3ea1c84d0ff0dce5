#pragma once
// ScriptTestBackend: a developer probe, placed on a scene object by hand, that checks a
// device can sign in to the backend and open a realtime socket, apart from the gateway.
// It logs nothing, stores nothing and shows nothing; a failure just ends the probe.
#include <string>

#include "frame/Constant.h"
#include "platform/engine/Component.h"

class ScriptTestBackend : public engine::Behaviour {
 public:
  std::string scheme = Constant::backend_scheme_dev;
  std::string host = Constant::backend_host_dev;
  int port = Constant::backend_port_dev;
  std::string serverKey = Constant::backend_serverKey_dev;

  // True once the probe's socket connected (for the developer and the tests).
  bool connected() const { return connected_; }

 protected:
  void Start() override;

 private:
  bool connected_ = false;
};
