#pragma once
// UIHandler: the panel registry of its scene and the factory of the shared popups.
// Each scene that looks panels up carries its own registry with that scene's panels below
// it; unlike the other singletons it ends with its scene, so the next scene's registry
// registers itself and lookups always reach the current scene's panels.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "frame/Singleton.h"
#include "frame/ui/CharacterDialogue.h"
#include "frame/ui/UIBase.h"
#include "platform/engine/Ref.h"

class MessageBox;
struct DragonInfo;
struct DragonSkillInfo;

namespace engine {
class Component;
}

class UIHandler : public Singleton<UIHandler> {
 public:
  static constexpr bool kSurvivesSceneLoads = false;
  static constexpr bool kLogsOnDemandCreation = true;
  static constexpr const char* kMessageBoxPath = "UI/MessageBox";
  static constexpr const char* kDragonDetailPath = "UI/DragonDetailPanel";
  static constexpr const char* kSkillConfigPath = "UI/SkillConfigPanel";
  static constexpr const char* kSkillInfoPreviewPath = "UI/SkillInfoPreviewPopup";
  static constexpr const char* kMailPopupPath = "UI/MailPopup";
  static constexpr const char* kSettingPopupPath = "UI/SettingPopup";
  static constexpr const char* kDialoguePath = "UI/UI_Dialogue";
  static constexpr const char* kTutorialFocusPath = "UI/UI_TutorialFocus";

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

  // The dragon and skill popups, each made from its template at first use under this registry
  // (scale 1, position 0), kept and reused; each is handed its data through LobbyPopupsSeam.
  // A popup made here is looked up before the scene's panels of its type, so GetUI finds the
  // popup rather than a screen's embedded copy of the same panel.
  // The dragon detail popup: its dragon set, activated, shown.
  void ShowDragonPreviewInfo(std::shared_ptr<DragonInfo> dragon);
  // The skill popup: installed for the dragon and its slot, then shown.
  void ShowSkillPoppInfo(std::shared_ptr<DragonInfo> dragon, engine::Component& slot);
  // The skill info popup: installed, activated, shown.
  void ShowSkillPreviewInfo(const DragonSkillInfo& info);
  // The account popups (frame/ui/UIHandlerAccountPopups.cpp), each made from its template
  // on the first call, kept below the registry and reused: activated, then shown (the
  // settings popup on tab IDTab first). A template that cannot be made throws, keeping nothing.
  void ShowMail();
  void ShowSetting(int IDTab = 0);
  // The tutorial popups (frame/ui/UIHandlerTutorialPopups.cpp), made the same way through
  // TutorialPopupsSeam. The speech panel: activated, then handed the five values. The
  // highlighter: the control (none destroys it) highlighted, then activated. HideCurrentFocus
  // removes the current highlight and never makes the highlighter.
  void ShowDialogue(CharacterDialogue characterDialogue, const std::string& message, bool isLeft, int ArrowPos,
                    engine::GameObject* targetUI);
  void ShowFocus(engine::GameObject* control, int arrowPos);
  void HideCurrentFocus();
  UIBase* CurrentUI() const { return m_currentUI.Get(); }

  std::vector<engine::Ref<UIBase>> m_interfaces;
  engine::Ref<UIBase> m_currentUI;
  engine::Ref<MessageBox> messageBox;
  engine::Ref<UIBase> dragonPreviewInfoPanel;
  engine::Ref<UIBase> skill_Popup;
  engine::Ref<UIBase> skillPreviewPopup;
  engine::Ref<UIBase> mail_Popup;
  engine::Ref<UIBase> setting_Popup;
  engine::Ref<UIBase> dialogue;
  engine::Ref<UIBase> tutorialFocus;

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  MessageBox* MakeOrReuseMessageBox();
  // The kept popup, or a new one from the template at path (none, with a warning, when the
  // path holds no panel).
  UIBase* MakeOrReusePopup(engine::Ref<UIBase>& kept, const char* path);
  // A copy of the template at path below the registry, scale 1, centred; the component
  // `find` picks on it goes into `field`. The kept one when field still holds it.
  UIBase* MakeOrReusePopup(engine::Ref<UIBase>& field, const char* path, UIBase* (*find)(engine::GameObject&));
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
