/*
 * Copies each dragon's slot list and writes the lists back on Restore. The copies hold pointers,
 * not new Skill objects, so replacing the skill in a slot can be undone, but a change made inside
 * a Skill cannot.
 */
#include "lobby/skills/SkillSlotsSnapshot.h"

#include <algorithm>

#include "backend/records/HeroInfo.h"
#include "backend/state/HeroManager.h"

SkillSlotsSnapshot SkillSlotsSnapshot::Take(const std::shared_ptr<DragonInfo>& edited) {
  SkillSlotsSnapshot snapshot;
  const auto take = [&snapshot](const std::shared_ptr<DragonInfo>& dragon) {
    if (!dragon) return;
    // Compared by pointer, so an edited dragon already met in the list is not stored twice.
    const bool taken = std::any_of(snapshot.slots_.begin(), snapshot.slots_.end(),
                                   [&](const auto& entry) { return entry.first == dragon; });
    if (!taken) snapshot.slots_.emplace_back(dragon, dragon->Skills);
  };
  if (const std::shared_ptr<DragonInfoList>& dragons = HeroManager::Instance()->PlayerHero().ListDragons) {
    for (const std::shared_ptr<DragonInfo>& dragon : *dragons) take(dragon);
  }
  take(edited);
  return snapshot;
}

void SkillSlotsSnapshot::Restore() const {
  for (const auto& [dragon, skills] : slots_) dragon->Skills = skills;
}
