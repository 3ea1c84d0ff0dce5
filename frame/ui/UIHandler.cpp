/*
 * Collects the panels below its object in Awake, and makes the message box and the popups from
 * their templates when they are first asked for. Each made copy is kept in a Ref, so later calls
 * reuse it until it is destroyed and then make a new one. A show call gets its copy, hands it the
 * content and then shows it; the dragon and skill popups receive theirs through LobbyPopupsSeam.
 */
#include "frame/ui/UIHandler.h"

#include "frame/ui/LobbyPopups.h"
#include "frame/ui/MessageBox.h"
#include "frame/ui/PanelAccess.h"
#include "platform/engine/Log.h"
#include "platform/engine/Resources.h"
#include "platform/ui/RectTransform.h"

void UIHandler::Awake() {
  Singleton<UIHandler>::Awake();
  // A duplicate fills its own list too; it goes with its object at the end of the frame.
  m_interfaces.clear();
  for (UIBase* panel : gameObject()->GetComponentsInChildren<UIBase>()) m_interfaces.emplace_back(panel);
}

void UIHandler::OnDestroy() {
  m_interfaces.clear();
  Singleton<UIHandler>::OnDestroy();
}

MessageBox* UIHandler::MakeOrReuseMessageBox() {
  // Empty again once ClickOK has had the box destroyed, so the next message makes a new one.
  if (MessageBox* box = messageBox.Get()) return box;
  engine::GameObject* copy = engine::Instantiate(engine::Resources::Load(kMessageBoxPath), gameObject());
  // A missing message box template throws, whereas a missing popup template only logs a warning
  // and yields null.
  if (copy == nullptr) throw std::runtime_error(std::string("no template at ") + kMessageBoxPath);
  copy->transform().SetLocalScale(engine::Vector3::one());
  if (auto* rect = copy->GetComponent<ui::RectTransform>()) rect->anchoredPosition = {0, 0};
  messageBox = copy->GetComponent<MessageBox>();
  if (!messageBox) throw std::runtime_error(std::string(kMessageBoxPath) + " holds no MessageBox");
  return messageBox.Get();
}

void UIHandler::ShowMessageBox(const std::string& titleText, const std::string& messageText,
                               std::function<void()> action, const std::string& OkText) {
  MessageBox* box = MakeOrReuseMessageBox();
  if (action) {
    box->SetContent(titleText, messageText, std::move(action));
  } else {
    box->SetContent(titleText, messageText);
  }
  // An empty OkText leaves the label as it stands: the template's on a new box, the last one set
  // on a reused box.
  if (!OkText.empty()) box->SetOKText(OkText);
  // Show only fades the canvas group, so a box that was switched off by a finished Hide or by
  // HideMessageBox has to be activated here.
  box->gameObject()->SetActive(true);
  box->Show();
}

void UIHandler::ShowListMessageBox(const std::string& titleText, const std::vector<std::string>& messageText,
                                   std::function<void()> action) {
  MessageBox* box = MakeOrReuseMessageBox();
  box->SetContent(titleText, messageText, std::move(action));
  box->gameObject()->SetActive(true);
  box->Show();
}

void UIHandler::DestroyMessageBox() {
  if (MessageBox* box = messageBox.Get()) engine::Destroy(box->gameObject());
}

void UIHandler::HideMessageBox() {
  // Switches the box off at once, without the fade of MessageBox::Hide, and keeps it for the next
  // message.
  SetActive(messageBox, false);
}

MessageBox* UIHandler::messageBoxPanel() const { return messageBox.Get(); }

UIBase* UIHandler::MakeOrReusePopup(engine::Ref<UIBase>& kept, const char* path) {
  if (UIBase* popup = kept.Get()) return popup;
  const engine::GameObject* source = engine::Resources::Load(path);
  // Checked on the template before copying, so one without a panel leaves no stray object in the
  // scene.
  UIBase* made = source ? source->GetComponent<UIBase>() : nullptr;
  if (made == nullptr) {
    engine::Log::Warning(std::string("no popup template at ") + path);
    return nullptr;
  }
  engine::GameObject* copy = engine::Instantiate(source, gameObject());
  copy->transform().SetLocalScale(engine::Vector3::one());
  if (auto* rect = copy->GetComponent<ui::RectTransform>()) rect->anchoredPosition = {0, 0};
  kept = copy->GetComponent<UIBase>();
  // Goes ahead of the panels Awake collected, and only when the copy is made, so reuse adds no
  // second entry.
  m_interfaces.insert(m_interfaces.begin(), kept);
  return kept.Get();
}

void UIHandler::ShowDragonPreviewInfo(std::shared_ptr<DragonInfo> dragon) {
  UIBase* popup = MakeOrReusePopup(dragonPreviewInfoPanel, kDragonDetailPath);
  if (popup == nullptr) return;
  LobbyPopupsSeam::Get().InstallDragonPreview(*popup, std::move(dragon));
  popup->gameObject()->SetActive(true);
  popup->Show();
}

void UIHandler::ShowSkillPoppInfo(std::shared_ptr<DragonInfo> dragon, engine::Component& slot) {
  UIBase* popup = MakeOrReusePopup(skill_Popup, kSkillConfigPath);
  if (popup == nullptr) return;
  LobbyPopupsSeam::Get().InstallSkillConfig(*popup, std::move(dragon), slot);
  popup->Show();
}

void UIHandler::ShowSkillPreviewInfo(const DragonSkillInfo& info) {
  UIBase* popup = MakeOrReusePopup(skillPreviewPopup, kSkillInfoPreviewPath);
  if (popup == nullptr) return;
  // Handed over on every call, so a reused popup is given the new skill before Show runs.
  LobbyPopupsSeam::Get().InstallSkillPreview(*popup, info);
  popup->gameObject()->SetActive(true);
  popup->Show();
}
