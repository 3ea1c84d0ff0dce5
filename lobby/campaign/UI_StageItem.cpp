/*
 * Draws one stage button from its lock, stars, id and monster symbol, and keeps the lock and id,
 * which a later press reads to decide whether to raise onSelect.
 */
#include "lobby/campaign/UI_StageItem.h"

#include <cstddef>

#include "frame/assets/LoadCreep.h"
#include "frame/ui/PanelAccess.h"
#include "lobby/campaign/CampaignIds.h"
#include "platform/engine/Log.h"
#include "platform/ui/Image.h"

void UI_StageItem::Install(bool unlocked, int starCount, const std::string& stageId, const std::string& boSymbol) {
  // No symbol, no avatar: an empty code would name some creep's avatar.
  engine::Sprite avatar;
  if (!boSymbol.empty() && LoadCreep::Active()) avatar = LoadCreep::Instance()->GetCreepAvatarBasedOnBoSymbol(boSymbol);
  if (stageIcon) stageIcon->sprite = avatar;
  isUnlocked = unlocked;
  star = starCount;
  mapID = stageId;
  SetActive(lockObject, !isUnlocked);
  SetActive(starPanel, isUnlocked);
  if (isUnlocked) SetStar(star);
  ShowName();
}

void UI_StageItem::SetStar(int n) {
  // The first n objects are shown: n = 2 shows indexes 0 and 1, 0 or less shows none, and an n
  // above the count shows all.
  for (std::size_t k = 0; k < stars.size(); ++k) SetActive(stars[k], static_cast<int>(k) < n);
}

void UI_StageItem::ShowName() {
  const std::vector<std::string> parts = lobby::campaign::SplitId(mapID);
  if (parts.size() < 2) {
    engine::Log::Warning("UI_StageItem: stage id '" + mapID + "' has no map and stage part");
    SetText(stageNameText, mapID);
    return;
  }
  // Taken from the end, so leading parts do not matter: parts M3 and ST7 give "3-7".
  const std::string map = lobby::campaign::WithoutLetters(parts[parts.size() - 2], "M");
  const std::string stage = lobby::campaign::WithoutLetters(parts.back(), "ST");
  SetText(stageNameText, map + "-" + stage);
}

void UI_StageItem::OnSelect() {
  if (isUnlocked) onSelect.Invoke(mapID);
}
