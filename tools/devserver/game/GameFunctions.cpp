#include "tools/devserver/game/GameFunctions.h"

#include "tools/devserver/DevServer.h"
#include "tools/devserver/game/PlayerFunctions.h"
#include "tools/devserver/game/MailFunctions.h"
#include "tools/devserver/game/WorldFunctions.h"

namespace devserver {

void RegisterGameFunctions(DevServer& server) {
  RegisterPlayerFunctions(server);
  RegisterMailFunctions(server);
  RegisterWorldFunctions(server);
}

}  // namespace devserver
