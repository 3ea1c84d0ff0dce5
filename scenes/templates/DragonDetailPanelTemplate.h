#pragma once
// "UI/DragonDetailPanel": the dragon detail popup (UI_DragonPreviewInfoPanel) the panel
// registry makes at its first use: the six stats, the three skill slots and CLOSE, which
// deactivates the popup. It draws on a canvas of its own sorting order, above the screens.
namespace engine {
class GameObject;
}

namespace scenes {

engine::GameObject* BuildDragonDetailPanelTemplate();

}  // namespace scenes
