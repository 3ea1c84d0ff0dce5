#pragma once
// UIHandler: the panel registry of its scene and the factory of the shared popups.
// Each scene that looks panels up carries its own registry with that scene's panels below
// it; unlike the other singletons it ends with its scene, so the next scene's registry
// registers itself and lookups always reach the current scene's panels.
#include <functional>
#include <string>
#include <vector>

#include "frame/Singleton.h"
#include "frame/ui/UIBase.h"
#include "platform/engine/Ref.h"

class MessageBox;

class UIHandler : public Singleton<UIHandler> {
 public:
  static constexpr bool kSurvivesSceneLoads = false;
  static constexpr bool kLogsOnDemandCreation = true;
  static constexpr const char* kMessageBoxPath = "UI/MessageBox";

  // The first registered panel that is a T; a T that became active after set-up is
  // registered on the way. None when no active T is below the registry.
  template <class T>
  T* GetUI();

  void ShowMessageBox(const std::string& titleText, const std::string& messageText,
                      std::function<void()> action = {}, const std::string& OkText = "");
  // The lines follow the text the box already holds; OK only closes the box.
  void ShowListMessageBox(const std::string& titleText, const std::vector<std::string>& messageText,
                          std::function<void()> action = {});
  void DestroyMessageBox();
  void HideMessageBox();

  MessageBox* messageBoxPanel() const;
  UIBase* CurrentUI() const { return m_currentUI.Get(); }

  std::vector<engine::Ref<UIBase>> m_interfaces;
  engine::Ref<UIBase> m_currentUI;
  engine::Ref<MessageBox> messageBox;

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  MessageBox* MakeOrReuseMessageBox();
};

template <class T>
T* UIHandler::GetUI() {
  auto firstInRegistry = [this]() -> T* {
    for (const auto& entry : m_interfaces) {
      if (auto* panel = dynamic_cast<T*>(entry.Get())) return panel;
    }
    return nullptr;
  };
  T* hit = firstInRegistry();
  m_currentUI = hit;
  if (hit == nullptr) {
    if (T* late = gameObject()->GetComponentInChildren<T>()) m_interfaces.emplace_back(late);
  }
  return firstInRegistry();
}
