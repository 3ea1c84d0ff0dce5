/*
 * Reads the held account id: empty means no user info yet.
 */
#include "lobby/UserInfoHeld.h"

#include "backend/state/GameDataManager.h"

namespace lobby {

bool UserInfoHeld() {
  return !GameDataManager::Instance()->id.empty();
}

}  // namespace lobby
