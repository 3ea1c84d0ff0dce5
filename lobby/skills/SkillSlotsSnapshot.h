#pragma once
// SkillSlotsSnapshot: the skill slots of every player dragon (and of the dragon being edited,
// should it not be one of them) as they were at one moment, to be put back when the server
// refuses a save of changed slots: the client keeps what the server keeps.
#include <memory>
#include <utility>
#include <vector>

#include "backend/records/DragonInfo.h"
#include "backend/records/Skill.h"

class SkillSlotsSnapshot {
 public:
  static SkillSlotsSnapshot Take(const std::shared_ptr<DragonInfo>& edited);
  // Each dragon taken gets its slots back; dragons fetched since are left alone.
  void Restore() const;

 private:
  std::vector<std::pair<std::shared_ptr<DragonInfo>, std::vector<std::shared_ptr<Skill>>>> slots_;
};
