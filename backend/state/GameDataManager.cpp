#include "backend/state/GameDataManager.h"

#include "platform/engine/Culture.h"
#include "platform/engine/PlayerPrefs.h"

GameDataManager::GameDataManager()
    : StageInfo(std::make_shared<::StageInfo>()),
      MapInfo(std::make_shared<::MapInfo>()),
      StagePvPInfo(std::make_shared<OpponentArenaInfo>()),
      pvpOpponent(std::make_shared<OpponentArenaInfo>()) {}

std::optional<engine::Sprite> GameDataManager::GetDragonBodyPartSprite(const std::string& bodyName) const {
  for (const auto& row : dragonBodyParts) {
    if (row.Name == bodyName) return row.Sprite;
  }
  return std::nullopt;
}

std::optional<engine::Sprite> GameDataManager::GetInventorySprite(QV::Inventory::InventoryType type) const {
  for (const auto& row : inventoryChestSprites) {
    if (row.Type == type) return row.Sprite;
  }
  return std::nullopt;
}

bool GameDataManager::IsNextDay() const {
  const std::string stored = engine::PlayerPrefs::GetString(kOfflineTimeKey, "");
  if (stored.empty()) return true;
  // Stored in the one invariant form; an unreadable text counts as another day.
  const std::optional<engine::LocalDateTime> then = engine::Culture::FromStoredText(stored);
  if (!then) return true;
  const engine::LocalDateTime now = engine::LocalDateTime::Now();
  return then->year != now.year || then->month != now.month || then->day != now.day;
}

void GameDataManager::SaveTime() {
  engine::PlayerPrefs::SetString(kOfflineTimeKey, engine::Culture::ToStoredText(engine::LocalDateTime::Now()));
}

void GameDataManager::SetSpriteTables(std::vector<DragonPartBodySprite> bodyParts,
                                      std::vector<InventoryChestSprite> chests) {
  dragonBodyParts = std::move(bodyParts);
  inventoryChestSprites = std::move(chests);
}
