/*
 * Reads a call's outcome from GameDataManager and shows boxes through UIHandler, doing nothing
 * while the singleton needed is not active.
 */
#include "account/AccountReply.h"

#include "backend/state/GameDataManager.h"
#include "frame/ui/UIHandler.h"

namespace account {

std::optional<bool> StoredReplyStatus(bool answered) {
  if (!answered || !GameDataManager::Active()) return std::nullopt;
  const auto& envelope = GameDataManager::Instance()->StatusRPC;
  if (!envelope) return std::nullopt;
  // Callers must test the optional first: a stored false is an answer, not an absence.
  return envelope->status;
}

void ShowAccountBox(const std::string& title, const std::string& text) {
  if (UIHandler::Active()) UIHandler::Instance()->ShowMessageBox(title, text);
}

}  // namespace account
