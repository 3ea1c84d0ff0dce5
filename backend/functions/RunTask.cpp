// The data-changed recovery: a server operation that answers false leads the player back to
// the hub.
#include "backend/BackendConnection.h"
#include "backend/state/GameDataManager.h"
#include "frame/startup/SceneLoadManager.h"
#include "frame/ui/PanelAccess.h"
#include "frame/ui/UIHandler.h"
#include "platform/engine/Time.h"

namespace {

void OnDataChangedOK() {
  GameDataManager::Instance()->isInPvp = false;
  engine::Time::SetTimeScale(1);
  SceneLoadManager::Instance()->RefreshToHome();
}

}  // namespace

engine::Task<bool> BackendConnection::RunTask(engine::Task<bool> task) {
  const bool answer = co_await std::move(task);
  if (answer) co_return true;
  HideBusyOverlay();
  UIHandler::Instance()->ShowMessageBox("Data Changed", "Your data has changed, game will be refresh!",
                                        &OnDataChangedOK);
  co_return false;
}
