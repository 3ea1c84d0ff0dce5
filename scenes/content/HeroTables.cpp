/*
 * Turns small constant tables of the four races into hero records, base stats and portraits. Each
 * list is built once, on the first call of its function, and then handed out by const reference
 * for the rest of the run. Toggle heroes and portraits get their sprite names from one helper, so
 * a race has the same picture in both.
 */
#include "scenes/content/HeroTables.h"

#include <string>

#include "backend/records/PlayerEnums.h"

namespace content {
namespace {

constexpr HeroRace kRaces[] = {HeroRace::Human, HeroRace::Elf, HeroRace::DarkElf, HeroRace::Orc};

// Sprite names use the member name ("DarkElf"), as the hero rigs do.
std::string SpriteRaceName(HeroRace race) {
  // DarkElf gives "HeroAvatarDarkElf" whatever HeroRaceText returns for it, while the hero's Name
  // keeps the HeroRaceText form.
  return race == HeroRace::DarkElf ? "DarkElf" : HeroRaceText(race);
}

struct ToggleHero {
  HeroRace race;
  float attack;
  float defense;
  float health;
};
constexpr ToggleHero kToggleHeroes[] = {
    {HeroRace::Human, 10, 10, 10},
    {HeroRace::Elf, 12, 8, 9},
    {HeroRace::DarkElf, 14, 7, 8},
    {HeroRace::Orc, 9, 12, 13},
};

HeroInfo HeroRecord(const ToggleHero& authored) {
  HeroInfo hero;
  hero.Name = HeroRaceText(authored.race);
  hero.race = authored.race;
  hero.Level = 1;
  hero.Attack = authored.attack;
  hero.Defense = authored.defense;
  hero.Health = authored.health;
  hero.Avatar = engine::Sprite{"HeroAvatar" + SpriteRaceName(authored.race), {128, 128}};
  return hero;
}

}  // namespace

const std::vector<HeroInfo>& ToggleHeroes() {
  // The lambda runs once, under the language's guard for local statics, so later calls return the
  // same vector and references to it stay valid.
  static const std::vector<HeroInfo> heroes = [] {
    std::vector<HeroInfo> made;
    for (const ToggleHero& authored : kToggleHeroes) made.push_back(HeroRecord(authored));
    return made;
  }();
  return heroes;
}

const std::vector<HeroBasicStat>& HeroBaseStats() {
  // Designated initialisers have to follow the member order of HeroBasicStat, or the table does
  // not compile.
  static const std::vector<HeroBasicStat> rows = {
      {.race = HeroRace::Human, .health = 200, .def = 8, .attack = 10},
      {.race = HeroRace::Elf, .health = 180, .def = 7, .attack = 12},
      {.race = HeroRace::DarkElf, .health = 210, .def = 8, .attack = 12.5f},
      {.race = HeroRace::Orc, .health = 240, .def = 10, .attack = 9},
  };
  return rows;
}

const std::vector<HeroAvatar>& HeroPortraits() {
  static const std::vector<HeroAvatar> portraits = [] {
    std::vector<HeroAvatar> made;
    for (HeroRace race : kRaces)
      made.push_back({race, engine::Sprite{"HeroAvatar" + SpriteRaceName(race), {128, 128}}});
    return made;
  }();
  return portraits;
}

}  // namespace content
