/*
 * Builds the settings popup: a row of tab buttons and, for each, a hidden page and a selection
 * frame. The tabs and empty pages are made first in one loop, and then each page is filled by its
 * own function, which stores the controls in the popup's fields. No page is open in the template;
 * one appears when OpenTab is called with its index. The account maintenance panels come last so
 * that they lie on top.
 */
#include "scenes/templates/SettingPopupTemplate.h"

#include <string>

#include "account/settings/UI_Setting_Popup.h"
#include "account/social/AppleAuthen.h"
#include "account/social/GoogleAuthen.h"
#include "frame/sound/SoundSetting.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "scenes/panels/AccountMaintenanceBuilder.h"
#include "scenes/panels/ScreenKit.h"

namespace scenes {
namespace {

using engine::GameObject;
using kit::AddButton;
using kit::AddLabel;
using kit::kPopupButton;
using kit::UiObject;

// The order decides which page is which: the pages are filled by index further down, so a name
// moved here has to move there as well.
constexpr const char* kTabNames[kSettingTabs] = {"SOUND", "ACCOUNT", "COMMUNITY", "SUPPORT"};

void BuildSoundPage(GameObject* page, UI_Setting_Popup& popup) {
  auto* sound = page->AddComponent<SoundSetting>();
  popup.m_soundSetting = sound;
  // Makes one sound row and writes its controls through the references, so music and effects get
  // the same tree in different fields. The name serves both as the object's name and as the
  // visible label.
  auto part = [&](const char* name, engine::Ref<ui::Button>& button, engine::Ref<GameObject>& onIcon,
                  engine::Ref<GameObject>& offIcon, engine::Ref<ui::Slider>& slider) {
    auto* row = UiObject(name, page);
    AddLabel("Label", row, name);
    button = AddButton("Switch", row, "", {"sound_switch", {96, 64}, "Label"});
    onIcon = kit::AddImage("On", button->gameObject(), "icon_sound_on", {64, 64})->gameObject();
    offIcon = kit::AddImage("Off", button->gameObject(), "icon_sound_off", {64, 64})->gameObject();
    slider = UiObject("Volume", row)->AddComponent<ui::Slider>();
  };
  part("Music", sound->m_musicButton, sound->m_musicVolumOnIcon, sound->m_musicVolumOffIcon,
       sound->m_musicSlider);
  part("Effects", sound->m_sfxMusicButton, sound->m_SFXVolumOnIcon, sound->m_SFXVolumOffIcon,
       sound->m_sfxSlider);
  // Stored on the popup, not on SoundSetting, and like the switches and sliders given no click
  // here.
  popup.m_saveButton = AddButton("SaveButton", page, "SAVE", kPopupButton);
}

void BuildAccountPage(GameObject* page, UI_Setting_Popup& popup) {
  // The picture and the account texts start empty and are filled at run time. Of the buttons on
  // this page, just the two link buttons are bound here; the others are handed over through their
  // fields.
  popup.m_accountAvatar = kit::AddImage("Avatar", page, "", {128, 128});
  popup.m_id = AddLabel("Email", page, "");
  popup.m_username = AddLabel("AccountName", page, "");
  popup.m_ref = AddLabel("ReferrerCode", page, "");
  popup.m_updateProfileButton = AddButton("UpdateProfileButton", page, "UPDATE PROFILE", kPopupButton);
  // The button is read back from the field just set, so this has to follow the assignment. The
  // page is already inactive at this point, and CaptionOf copes with that.
  popup.m_updateProfileText = kit::CaptionOf(popup.m_updateProfileButton.Get());
  popup.m_changePassButton = AddButton("ChangePassButton", page, "CHANGE PASSWORD", kPopupButton);
  popup.m_changePassText = kit::CaptionOf(popup.m_changePassButton.Get());
  popup.m_verifyEmailButton = AddButton("VerifyEmailButton", page, "VERIFY EMAIL", kPopupButton);
  popup.m_verifyEmailText = kit::CaptionOf(popup.m_verifyEmailButton.Get());
  popup.m_verifyMailText = AddLabel("VerifyLine", page, "");
  // The link buttons start the scene's social adapters, found when clicked: the popup is a
  // template and cannot hold a reference into the scene.
  popup.m_linkGoogle = AddButton("LinkGoogleButton", page, "LINK GOOGLE", kPopupButton);
  // The callback ignores the popup it is given; passing it as the target still ends the binding
  // when the popup is destroyed. If the scene has no such adapter, the click does nothing.
  kit::OnClick(popup.m_linkGoogle.Get(), &popup, [](UI_Setting_Popup&) {
    if (auto* google = engine::FindObjectOfType<GoogleAuthen>()) google->GoogleAuthenticate();
  });
  popup.m_linkApple = AddButton("LinkAppleButton", page, "LINK APPLE", kPopupButton);
  kit::OnClick(popup.m_linkApple.Get(), &popup, [](UI_Setting_Popup&) {
    if (auto* apple = engine::FindObjectOfType<AppleAuthen>()) apple->LinkAuthenApple();
  });
  popup.m_logOutButton = AddButton("LogOutButton", page, "LOG OUT", kPopupButton);
  popup.m_deleteAccountButton = AddButton("DeleteAccountButton", page, "DELETE ACCOUNT", kPopupButton);

  auto* confirm = UiObject("DeleteAccountConfirm", page);
  AddLabel("Text", confirm, "Delete this account?");
  popup.m_deletectAccountConfirmButton = AddButton("ConfirmButton", confirm, "DELETE", kPopupButton);
  popup.m_deletecAccountCancelButton = AddButton("CancelButton", confirm, "CANCEL", kPopupButton);
  // The question and its two buttons are shown and hidden through this one object.
  confirm->SetActive(false);
  popup.m_popupDeleteAccount = confirm;
}

void AddLinks(GameObject* page, UI_Setting_Popup& popup, std::initializer_list<const char*> pageNames) {
  for (const char* name : pageNames) {
    // One name serves three purposes: "Telegram" gives the object "TelegramButton", the caption
    // "Telegram" and the argument passed to OnCustomerServiceLink. The argument is bound as a
    // string of its own, because the click comes long after this call.
    kit::OnClick(AddButton(std::string(name) + "Button", page, name, kPopupButton), &popup,
                 &UI_Setting_Popup::OnCustomerServiceLink, std::string(name));
  }
}

}  // namespace

GameObject* BuildSettingPopupTemplate() {
  auto* root = GameObject::CreateTemplate("SettingPopup");
  root->AddComponent<ui::RectTransform>()->sizeDelta = {1400, 900};
  auto* popup = root->AddComponent<UI_Setting_Popup>();
  kit::AddImageTo(root, "popup_frame", {1400, 900});
  AddLabel("Header", root, "SETTINGS");

  auto* tabs = UiObject("Tabs", root);
  auto* pages = UiObject("Pages", root);
  // Frames and pages are added in step, so one index fits both lists and the value bound to the
  // click. For tab 1 that means "ACCOUNTTab", "ACCOUNTPage", panels[1] and OpenTab(1).
  for (int tab = 0; tab < kSettingTabs; ++tab) {
    auto* button = AddButton(std::string(kTabNames[tab]) + "Tab", tabs, kTabNames[tab], kPopupButton);
    kit::OnClick(button, popup, &UI_Setting_Popup::OpenTab, tab);
    GameObject* frame =
        kit::AddImage("Selected", button->gameObject(), "tab_selected", {200, 64})->gameObject();
    frame->SetActive(false);
    popup->framesSelected.emplace_back(frame);
    auto* page = UiObject(std::string(kTabNames[tab]) + "Page", pages);
    page->SetActive(false);
    popup->panels.emplace_back(page);
  }
  // The pages exist only after the loop, and filling them needs at least four.
  BuildSoundPage(popup->panels[0].Get(), *popup);
  BuildAccountPage(popup->panels[1].Get(), *popup);
  AddLinks(popup->panels[2].Get(), *popup,
           {"Facebook", "Telegram", "Twitter", "Discord", "FacebookCommunity"});
  AddLabel("Text", popup->panels[3].Get(), "Need help? Write to us on one of our channels.");
  // Telegram and Discord are offered on the community page too; the same name there leads to the
  // same call.
  AddLinks(popup->panels[3].Get(), *popup, {"Telegram", "Discord"});
  kit::OnClick(AddButton("CloseButton", root, "CLOSE", kPopupButton), popup, &UI_Setting_Popup::Back);
  // Over the pages and the close button: an open account panel covers the popup.
  BuildAccountMaintenancePanels(root, *popup);
  return root;
}

}  // namespace scenes
