/*
 * Swaps the campaign's world map for a chapter's view; the 0-based button index becomes the
 * 1-based currentChapter in GameDataManager, which is then passed to the view.
 */
#include "lobby/campaign/UI_WorldMap.h"

#include <string>

#include "backend/state/GameDataManager.h"
#include "frame/sound/SoundsManager.h"
#include "frame/ui/PanelAccess.h"
#include "lobby/campaign/UI_Chapter.h"
#include "platform/engine/Log.h"

void UI_WorldMap::OnEnable() {
  SetText(backTitle, "Chapter 1");
  isLoadDone = true;
}

void UI_WorldMap::OpenChapter(int chapterID) {
  SoundsManager::Instance()->PlayButtonSound();
  // Tested before anything changes, so a bad index or an unset view leaves the world map showing.
  if (chapterID < 0 || chapterID >= static_cast<int>(chapter.size()) || !chapter[chapterID]) {
    engine::Log::Warning("UI_WorldMap: no view of chapter " + std::to_string(chapterID + 1));
    return;
  }
  SetActive(worldMap, false);
  GameDataManager::Instance()->currentChapter = chapterID + 1;
  for (const engine::Ref<UI_Chapter>& view : chapter) SetActive(view, false);
  SetActive(chapter[chapterID], true);
  chapter[chapterID]->Install(GameDataManager::Instance()->currentChapter);
  SetText(backTitle, "VOID LAND");
}
