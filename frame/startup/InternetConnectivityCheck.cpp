#include "frame/startup/InternetConnectivityCheck.h"

#include "frame/startup/PlayerSelections.h"
#include "frame/startup/SceneLoadManager.h"
#include "frame/ui/UIHandler.h"
#include "platform/engine/Application.h"
#include "platform/engine/Time.h"

void InternetConnectivityCheck::Update() {
  m_isConnectingInternet =
      engine::Application::internetReachability() != engine::NetworkReachability::NotReachable;
  if (m_isConnectingInternet) return;
  // Another flow's box (shown or only hidden) goes first; the offline box follows the frame after it is gone.
  UIHandler* registry = UIHandler::Instance();
  if (registry->messageBoxPanel() != nullptr) return;
  registry->ShowMessageBox(kTitle, kMessage, &InternetConnectivityCheck::OnOfflineOK);
}

void InternetConnectivityCheck::OnOfflineOK() {
  PlayerSelectionsSeam::Get().SetInPvp(false);
  engine::Time::SetTimeScale(1);
  SceneLoadManager::Instance()->BackToLogin();
  UIHandler::Instance()->DestroyMessageBox();
}
