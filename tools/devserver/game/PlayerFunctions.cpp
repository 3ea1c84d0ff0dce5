#include "tools/devserver/game/PlayerFunctions.h"

#include "tools/devserver/DevServer.h"

namespace devserver {

void RegisterPlayerFunctions(DevServer& /*server*/) {}

}  // namespace devserver
