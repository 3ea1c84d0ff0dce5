// The skill actions' progress operations, one per kind of actor. Their animation, effects and
// hits are not played yet: each logs its name and ends the turn at once, so a replay with skill
// turns still plays from the first turn to the result.
#include "battle/director/BattleTeamManager.h"
#include "platform/engine/Log.h"

void BattleTeamManager::CompleteSkillAtOnce(const char* name, Callback onComplete) {
  engine::Log::Info(std::string(name) + ": not played yet; the turn ends at once");
  if (onComplete) onComplete();
}

void BattleTeamManager::DragonMagicSingleProgress(const std::string&, const std::string&, float, bool, bool,
                                                  Callback onComplete) {
  CompleteSkillAtOnce("DragonMagicSingleProgress", std::move(onComplete));
}
void BattleTeamManager::DragonMagicSingleProgressArena(const std::string&, const std::string&, float, bool, bool,
                                                       Callback onComplete) {
  CompleteSkillAtOnce("DragonMagicSingleProgressArena", std::move(onComplete));
}
void BattleTeamManager::MonsterMagicSingleProgress(const std::string&, const std::string&, float, bool, bool,
                                                   Callback onComplete) {
  CompleteSkillAtOnce("MonsterMagicSingleProgress", std::move(onComplete));
}
void BattleTeamManager::DragonEnemyMagicSingleProgress(const std::string&, const std::string&, float, bool, bool,
                                                       Callback onComplete) {
  CompleteSkillAtOnce("DragonEnemyMagicSingleProgress", std::move(onComplete));
}
void BattleTeamManager::DragonAttackAllProgress(const std::string&, const std::vector<Victims>&, Callback onComplete) {
  CompleteSkillAtOnce("DragonAttackAllProgress", std::move(onComplete));
}
void BattleTeamManager::DragonAttackAllProgressArena(const std::string&, const std::vector<Victims>&,
                                                     Callback onComplete) {
  CompleteSkillAtOnce("DragonAttackAllProgressArena", std::move(onComplete));
}
void BattleTeamManager::MonsterAttackAllProgress(const std::string&, const std::vector<Victims>&, Callback onComplete) {
  CompleteSkillAtOnce("MonsterAttackAllProgress", std::move(onComplete));
}
void BattleTeamManager::DragonEnemyAttackAllProgress(const std::string&, const std::vector<Victims>&,
                                                     Callback onComplete) {
  CompleteSkillAtOnce("DragonEnemyAttackAllProgress", std::move(onComplete));
}
void BattleTeamManager::DragonBuffProgress(const std::string&, const std::vector<Alliances>&, Callback onComplete) {
  CompleteSkillAtOnce("DragonBuffProgress", std::move(onComplete));
}
void BattleTeamManager::MonsterBuffProgress(const std::string&, const std::vector<Alliances>&, Callback onComplete) {
  CompleteSkillAtOnce("MonsterBuffProgress", std::move(onComplete));
}
void BattleTeamManager::DragonEnemyBuffProgress(const std::string&, const std::vector<Alliances>&,
                                                Callback onComplete) {
  CompleteSkillAtOnce("DragonEnemyBuffProgress", std::move(onComplete));
}
