#include "tools/devserver/game/GameFunctions.h"

#include <memory>

#include "tools/devserver/DevServer.h"
#include "tools/devserver/game/MailFunctions.h"
#include "tools/devserver/game/PlayerFunctions.h"
#include "tools/devserver/game/PlayerProgress.h"
#include "tools/devserver/game/WorldFunctions.h"

namespace devserver {

void RegisterGameFunctions(DevServer& server) {
  // One record of each player's own data (teams, dragon skills, tutorial step), shared by the
  // player functions and the formation functions that the world registers.
  auto progress = std::make_shared<PlayerProgress>(server.fixtures(), server.newPlayers());
  RegisterPlayerFunctions(server, progress);
  RegisterMailFunctions(server);
  RegisterWorldFunctions(server, progress);
}

}  // namespace devserver
