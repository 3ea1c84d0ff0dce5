// The player's managers on their first frame: the editor-set lists give the current entry,
// and an empty list leaves it unset.
#include <gtest/gtest.h>

#include <memory>

#include "backend/state/DragonManager.h"
#include "backend/state/MonsterManager.h"
#include "tests/support/EngineTest.h"

namespace {

using PlayerManagers = testing_support::EngineTest;

TEST_F(PlayerManagers, EmptyEditorListsLeaveTheCurrentEntriesUnsetOnTheFirstFrame) {
  auto* dragons = engine::GameObject::Create("Dragons")->AddComponent<DragonManager>();
  auto* monsters = engine::GameObject::Create("Monsters")->AddComponent<MonsterManager>();
  Step();
  EXPECT_EQ(dragons->PlayerDragon(), nullptr);
  EXPECT_EQ(monsters->CurrentMonster(), nullptr);
  EXPECT_TRUE(dragons->skills.empty());
}

TEST_F(PlayerManagers, TheFirstEditorEntryBecomesCurrentOnTheFirstFrame) {
  auto* go = engine::GameObject::Create("Managers");
  go->SetActive(false);  // the editor lists are set before the object wakes
  auto* dragons = go->AddComponent<DragonManager>();
  auto* monsters = go->AddComponent<MonsterManager>();
  dragons->m_listDragons = {std::make_shared<DragonInfo>(), std::make_shared<DragonInfo>()};
  monsters->m_listMonsters = {std::make_shared<MonsterInfo>()};
  go->SetActive(true);
  Step();
  EXPECT_EQ(dragons->PlayerDragon(), dragons->m_listDragons.front());
  EXPECT_EQ(monsters->CurrentMonster(), monsters->m_listMonsters.front());
}

}  // namespace
