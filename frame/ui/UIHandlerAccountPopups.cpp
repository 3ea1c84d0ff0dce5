// The panel registry's account popups: the mailbox and the settings popup.
#include <stdexcept>
#include <string>

#include "frame/ui/AccountPopups.h"
#include "frame/ui/UIHandler.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Resources.h"
#include "platform/ui/RectTransform.h"

// Everything that can fail comes before field is set, so a throw leaves field as it was and the
// next call starts again from the template.
UIBase* UIHandler::MakeOrReusePopup(engine::Ref<UIBase>& field, const char* path,
                                    UIBase* (*find)(engine::GameObject&)) {
  if (UIBase* kept = field.Get()) return kept;
  engine::GameObject* copy = engine::Instantiate(engine::Resources::Load(path), gameObject());
  if (copy == nullptr) throw std::runtime_error(std::string("no template at ") + path);
  UIBase* popup = find(*copy);
  if (popup == nullptr) {
    // The copy already hangs below the registry, so it is removed before the throw; otherwise each
    // failed call would leave another one there.
    engine::DestroyImmediate(copy);
    throw std::runtime_error(std::string(path) + " holds no popup of its kind");
  }
  copy->transform().SetLocalScale(engine::Vector3::one());
  if (auto* rect = copy->GetComponent<ui::RectTransform>()) rect->anchoredPosition = {0, 0};
  field = popup;
  return popup;
}

void UIHandler::ShowMail() {
  // The lambda captures nothing, which lets it convert to the plain function pointer that find is.
  UIBase* popup = MakeOrReusePopup(mail_Popup, kMailPopupPath, [](engine::GameObject& copy) {
    return AccountPopupsSeam::Get().MailPopupOn(copy);
  });
  popup->gameObject()->SetActive(true);
  popup->Show();
}

void UIHandler::ShowSetting(int IDTab) {
  UIBase* popup = MakeOrReusePopup(setting_Popup, kSettingPopupPath, [](engine::GameObject& copy) {
    return AccountPopupsSeam::Get().SettingPopupOn(copy);
  });
  popup->gameObject()->SetActive(true);
  // The tab is passed on every call, before Show, so a reused popup is also given the IDTab of
  // this call.
  AccountPopupsSeam::Get().OpenSettingTab(*popup, IDTab);
  popup->Show();
}
