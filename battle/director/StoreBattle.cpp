/*
 * Rebuilds the shared battle state from a stored record, so the scene finds it in GameDataManager
 * and HeroManager. Team units become formation places and are matched by ID against the hero's
 * dragons, while monsters and enemies are copied field by field into new stage and arena records.
 * The data manager's battleFormation must already exist, as only its places are replaced here.
 */
#include "battle/director/StoreBattle.h"

#include <memory>

#include "backend/state/GameDataManager.h"
#include "backend/state/HeroManager.h"
#include "frame/assets/LoadDragon.h"

namespace battle {

namespace {

// Returns the hero's own shared record, not a copy, so a rig set on it by the caller stays with
// the hero. Null means either no list or no match.
std::shared_ptr<DragonInfo> HeroDragonWithID(const std::string& id) {
  const auto& dragons = HeroManager::Instance()->PlayerHero().ListDragons;
  if (!dragons) return nullptr;
  for (const auto& dragon : *dragons)
    if (dragon && dragon->ID == id) return dragon;
  return nullptr;
}

}  // namespace

void StoreBattle(const StoredBattle& stored) {
  GameDataManager* data = GameDataManager::Instance();
  data->Battle = std::make_shared<::Battle>(stored.Battle);

  ListOfPos& places = data->battleFormation->BattlePos;
  // Drops the places of an earlier battle, which would otherwise stay in front of the ones added
  // below.
  places = {};
  // A reference to the hero's own pointer, so a list created here is stored in the hero and not
  // just in a local.
  auto& heroDragons = HeroManager::Instance()->PlayerHero().ListDragons;
  if (!heroDragons) heroDragons = std::make_shared<DragonInfoList>();
  for (std::size_t i = 0; i < stored.Dragons.size(); ++i) {
    const StoredUnit& unit = stored.Dragons[i];
    places.ListOfDragonPos.push_back({unit.ID, unit.Pos});
    std::shared_ptr<DragonInfo> dragon = HeroDragonWithID(unit.ID);
    // A dragon the hero already has keeps its own name, symbol and HP; the stored values fill only
    // a new record.
    if (!dragon) {
      dragon = std::make_shared<DragonInfo>();
      dragon->ID = unit.ID;
      dragon->Name = unit.Name;
      dragon->BoSymbol = unit.BoSymbol;
      dragon->HP = unit.HP;
      heroDragons->push_back(dragon);
    }
    // Generation comes before the lookup, which asks the catalogue for the same ID. A dragon that
    // already has a rig skips both.
    if (dragon->Skeleton.Get() == nullptr) {
      LoadDragon* catalogue = LoadDragon::Instance();
      catalogue->GenDragonBasedOnBolSymbol(dragon->BoSymbol, static_cast<int>(i), dragon->ID);
      dragon->Skeleton = catalogue->GetDragonBasedOnID(dragon->ID);
    }
  }

  // The director appends the opponents' places to the formation itself.
  data->StageInfo = std::make_shared<::StageInfo>();
  for (const StoredUnit& unit : stored.Monsters) {
    StageMonster monster;
    monster.MonsterID = unit.ID;
    monster.MonsterName = unit.Name;
    monster.BoSymbol = unit.BoSymbol;
    monster.Pos = unit.Pos;
    monster.HP = unit.HP;
    data->StageInfo->StageMonsters.push_back(monster);
  }
  // Created even when there are no enemies, so opponents of an earlier arena fight do not linger.
  data->arenaStage = std::make_shared<ArenaStage>();
  for (const StoredUnit& unit : stored.Enemies) {
    StageDragonEnemy enemy;
    enemy.DragonID = unit.ID;
    enemy.DragonName = unit.Name;
    enemy.BoSymbol = unit.BoSymbol;
    enemy.Pos = unit.Pos;
    enemy.HP = unit.HP;
    data->arenaStage->StageDragonEnemies.push_back(enemy);
  }
}

}  // namespace battle
