#pragma once
// HeroInfo: the player's hero with the dragon list and the campaign and arena teams.
// Client model, never serialised. The dragon list is shared: screens hold the list object,
// and InitDragonFromServer empties that object before it installs a new one.
#include <memory>
#include <string>
#include <vector>

#include "backend/records/DragonInfo.h"
#include "backend/records/PlayerEnums.h"
#include "backend/records/TeamFormation.h"
#include "platform/engine/Sprite.h"

using DragonInfoList = std::vector<std::shared_ptr<DragonInfo>>;

struct HeroInfo {
  engine::Sprite Avatar;
  engine::Sprite ClassIcon;
  std::string Name;  // the race text of the hero record
  int Level = 0;
  int Exp = 0;
  int Target_Exp = 0;
  int achieved_exp = 0;
  float Attack = 0;
  float Defense = 0;
  float Health = 0;
  int Stamina = 0;
  int Money = 0;
  int RemainingStat = 0;
  std::string abilitiies_description;
  HeroRace race = HeroRace::Human;
  TeamFormation teams;
  std::vector<std::string> pvpDefenseTeam = std::vector<std::string>(TeamFormation::kSlots);
  std::vector<std::string> pvpAttackTeam = std::vector<std::string>(TeamFormation::kSlots);
  std::shared_ptr<DragonInfoList> ListDragons = std::make_shared<DragonInfoList>();
  int currentstageTest = 1;

  // Empties the list object held now, then holds a new list of the given dragons, highest
  // rarity first, equal rarities in the order given. The given list is left as it is.
  void InitDragonFromServer(const DragonInfoList& listDragonsServer);

  // The campaign team of index 1 or 2; any other index gives the third. The team itself,
  // so the formation editor changes its slots in place.
  std::vector<std::string>& GetFormation(int index);
};

// Editor-set rows, one per race.
struct HeroBasicStat {
  HeroRace race = HeroRace::Human;
  float health = 0;
  float def = 0;
  float attack = 0;
};

struct HeroAvatar {
  HeroRace race = HeroRace::Human;
  engine::Sprite sprite;
};
