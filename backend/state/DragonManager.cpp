/*
 * Makes the list's front dragon current; an empty list changes nothing.
 */
#include "backend/state/DragonManager.h"

void DragonManager::Start() {
  if (!m_listDragons.empty()) m_currentDragon = m_listDragons.front();
}
