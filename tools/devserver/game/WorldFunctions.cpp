#include "tools/devserver/game/WorldFunctions.h"

#include "tools/devserver/DevServer.h"

namespace devserver {

void RegisterWorldFunctions(DevServer& /*server*/) {}

}  // namespace devserver
