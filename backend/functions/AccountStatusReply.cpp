#include "backend/functions/AccountStatusReply.h"

#include <exception>
#include <memory>

#include "backend/records/StatusRPC.h"
#include "backend/state/GameDataManager.h"
#include "frame/ui/UIHandler.h"
#include "platform/engine/Log.h"
#include "platform/json/JsonUtility.h"

namespace backend_functions {

bool KeepStatusReply(const std::optional<std::string>& reply, StatusBox box) {
  try {
    std::optional<StatusRPC> envelope = json::JsonUtility::FromJson<StatusRPC>(reply);
    GameDataManager* holder = GameDataManager::Instance();
    holder->StatusRPC = envelope ? std::make_shared<StatusRPC>(std::move(*envelope)) : nullptr;
    if (box == StatusBox::Never) return true;
    // Panels read the stored envelope after a false answer too: no record is what tells
    // them the call did not go through.
    if (!holder->StatusRPC) {
      engine::Log::Info("Error: the reply holds no status envelope");
      return false;
    }
    const ::StatusRPC& stored = *holder->StatusRPC;
    if (box == StatusBox::Always || !stored.status) {
      UIHandler::Instance()->ShowListMessageBox("Notification", stored.message);
    }
    return true;
  } catch (const std::exception& e) {
    engine::Log::Info(std::string("Error: ") + e.what());
  }
  return false;
}

}  // namespace backend_functions
