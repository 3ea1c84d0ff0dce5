#pragma once
// DragonManager: holds the player's skill catalogue (the records dragon skill slots point
// at), the skill asset and the editor-set dragon list of the recruit screens.
#include <memory>
#include <vector>

#include "backend/records/DragonInfo.h"
#include "backend/records/Skill.h"
#include "frame/Singleton.h"
#include "frame/assets/DragonSkillAssetReference.h"

class DragonManager : public Singleton<DragonManager> {
 public:
  // The first editor-set dragon after the first frame; empty while the list is empty.
  const std::shared_ptr<DragonInfo>& PlayerDragon() const { return m_currentDragon; }
  std::vector<std::shared_ptr<DragonInfo>>& ListOfDragon() { return m_listDragons; }
  ::DragonSkillAssetReference& DragonSkillAssetReference() { return m_dragonSkillAssetReference; }

  std::shared_ptr<DragonInfo> m_currentDragon;
  std::vector<std::shared_ptr<DragonInfo>> m_listDragons;
  ::DragonSkillAssetReference m_dragonSkillAssetReference;
  std::vector<std::shared_ptr<Skill>> skills;

 protected:
  void Start() override;
};
