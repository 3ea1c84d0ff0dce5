#pragma once
// The creep bundle: an ordinary creep and a boss of every element and class, named by the
// creep symbol's rule: FireCreepTanker for a creep, FireTankerBoss for a boss.
#include <string>
#include <vector>

namespace engine {
class GameObject;
}

namespace content {

struct CreepLook {
  std::string elementCode;  // "FR"
  std::string classCode;    // "TK"
  bool isBoss = false;

  std::string TemplateName() const;
  // A creep symbol of this look: "FRTKCR01" for a creep, "FRTKBS01" for a boss.
  std::string Symbol() const { return elementCode + classCode + (isBoss ? "BS01" : "CR01"); }
};

// Every element and class, first the creeps, then the bosses.
const std::vector<CreepLook>& CreepLooks();

// Root (CreepBodyManager) holding one skeleton object, "Creep Body FRTK_Body" or "Boss Body
// FRTK_Body", with its renderer; made as a template.
engine::GameObject* BuildCreepTemplate(const CreepLook& look);

}  // namespace content
