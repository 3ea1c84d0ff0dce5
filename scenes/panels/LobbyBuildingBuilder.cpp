/*
 * Builds the city entry popup, with the LobbyBuilding component on the outer panel and everything
 * visible in an inner content object that starts hidden.
 */
#include "scenes/panels/LobbyBuildingBuilder.h"

#include "city/LobbyBuilding.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Button.h"
#include "scenes/panels/ScreenKit.h"

namespace scenes {

using QV::Building::LobbyBuilding;

engine::GameObject* BuildLobbyBuilding(engine::GameObject* canvas) {
  engine::GameObject* panel = kit::UiObject("LobbyBuilding", canvas);
  auto* entry = panel->AddComponent<LobbyBuilding>();
  engine::GameObject* content = kit::UiObject("Content", panel);
  entry->contentNode = content;
  kit::AddImageTo(content, "popup_background", {900, 500});
  kit::AddLabel("Title", content, "CITY");
  // The component has no field set for these buttons, so their clicks are bound here. Each names
  // its own method, so the zone is fixed by the button and needs no argument.
  kit::OnClick(kit::AddButton("ResourceZoneButton", content, "RESOURCES", kit::kPopupButton), entry,
               &LobbyBuilding::ClickResourceZone);
  kit::OnClick(kit::AddButton("ElementalZoneButton", content, "TEMPLES", kit::kPopupButton), entry,
               &LobbyBuilding::ClickElementalZone);
  kit::OnClick(kit::AddButton("CloseButton", content, "CLOSE", kit::kPopupButton), entry, &LobbyBuilding::Hide);
  content->SetActive(false);
  return panel;
}

}  // namespace scenes
