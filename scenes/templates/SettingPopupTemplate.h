#pragma once
// "UI/SettingPopup": the settings popup template (UI_Setting_Popup) the panel registry
// instantiates. Tabs: 0 sound, 1 account, 2 community, 3 customer service.
namespace engine {
class GameObject;
}

namespace scenes {

inline constexpr int kSettingTabs = 4;

engine::GameObject* BuildSettingPopupTemplate();

}  // namespace scenes
