#include "tools/devserver/game/MailFunctions.h"

#include "tools/devserver/DevServer.h"

namespace devserver {

void RegisterMailFunctions(DevServer& /*server*/) {}

}  // namespace devserver
