/*
 * Keeps the id and lock given at drawing and reads them on each press, so a map both current and
 * locked looks current yet raises nothing when pressed.
 */
#include "lobby/campaign/UI_MapItem.h"

#include "frame/sound/SoundsManager.h"
#include "frame/ui/PanelAccess.h"

void UI_MapItem::Install(const std::string& id, bool locked, bool isCurrentMap, int starCollected) {
  mapID = id;
  isLock = locked;
  engine::Sprite sprite = unlockStageSprite;
  if (locked) sprite = lockStageSprite;
  if (isCurrentMap) sprite = currentStageSprite;
  SetSprite(icon, sprite);
  SetText(starText, std::to_string(starCollected) + "/30");
}

void UI_MapItem::OnClick() {
  SoundsManager::Instance()->PlayButtonSound();
  if (isLock) return;
  if (onClick.listenerCount() > 0) onClick.Invoke(mapID);
}
