/*
 * Reads a battle reply and puts it into GameDataManager as a new shared record only after the
 * parse has succeeded, so whoever still holds the previous battle keeps it intact.
 */
#include "backend/functions/StartedBattle.h"

#include <exception>
#include <memory>

#include "backend/records/Battle.h"
#include "backend/state/GameDataManager.h"
#include "platform/engine/Log.h"
#include "platform/json/JsonUtility.h"

namespace backend_functions {

bool StoreStartedBattle(const std::optional<std::string>& reply) {
  try {
    engine::Log::Info("fetch battle: " + reply.value_or(""));
    std::optional<::Battle> battle = json::JsonUtility::FromJson<::Battle>(reply);
    if (!battle) return false;
    GameDataManager::Instance()->Battle = std::make_shared<::Battle>(std::move(*battle));
    return true;
  } catch (const std::exception&) {
  }
  return false;
}

}  // namespace backend_functions
