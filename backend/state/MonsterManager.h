#pragma once
// MonsterManager: an editor-set list of monsters and the current one. Nothing reads it.
#include <memory>
#include <vector>

#include "backend/records/MonsterInfo.h"
#include "frame/Singleton.h"

class MonsterManager : public Singleton<MonsterManager> {
 public:
  const std::shared_ptr<MonsterInfo>& CurrentMonster() const { return m_currentMonster; }
  std::vector<std::shared_ptr<MonsterInfo>>& ListOfMonster() { return m_listMonsters; }

  std::shared_ptr<MonsterInfo> m_currentMonster;
  std::vector<std::shared_ptr<MonsterInfo>> m_listMonsters;

 protected:
  void Start() override;
};
