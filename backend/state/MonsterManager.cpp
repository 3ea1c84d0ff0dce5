/*
 * Makes the first listed monster current at start; with an empty list the current one stays as it
 * was.
 */
#include "backend/state/MonsterManager.h"

void MonsterManager::Start() {
  if (!m_listMonsters.empty()) m_currentMonster = m_listMonsters.front();
}
