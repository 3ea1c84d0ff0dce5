#pragma once
// The skill actions' tests: the director's field with two hero dragons (A on "1", B on "4"),
// stage monsters m1 on "2", m2 on "3", m3 on "5" (or, for an arena, enemy dragons e1 on "2"
// and e2 on "3"), skill effects with a known cast (the back half's cast clip lasts 1 s, so its
// cast point comes 0.75 s after the cast starts), named sounds, a camera shake, and a recorder
// of HP, floating texts, sounds, the shake, live effects and completions every 5 ms frame.
#include <cstdint>
#include <string>

#include "frame/assets/LoadSkill.h"
#include "frame/rigs/SkillBackHalf.h"
#include "frame/rigs/SkillManager.h"
#include "frame/sound/SoundsManager.h"
#include "battle/ui/CameraShake.h"
#include "tests/battle/director/DirectorFixture.h"
#include "tests/battle/director/EventRecorder.h"
#include "tests/support/SkillFixtures.h"

namespace director_test {

// Seconds from an action's call: the move to the cast point, the view's 0.1 s before the cast,
// then the cast clip up to its cast point.
inline constexpr double kEffectCastClipSeconds = 1.0;
inline constexpr double kCastPointSeconds = kEffectCastClipSeconds - SkillAnimManagerPart1::kCastPointLead;
inline constexpr double kViewCastDelaySeconds = 0.1;
inline constexpr double kMovedAt = BattleTeamManager::kSkillMoveSeconds;
inline constexpr double kCastEndAt = kMovedAt + kViewCastDelaySeconds + kCastPointSeconds;
inline constexpr double kSampleFrameSeconds = 0.005;

class SkillFieldTest : public DirectorTest {
 protected:
  SkillFieldTest() {
    for (const char* name : {"DragonStoneWave", "DragonMagicShot", "DragonMagicCut", "DemonVengefulSlash",
                             "DragonRockCastle", "DemonTidalGuard"}) {
      SkillManager* effect = testing_support::BuildSkillEffect(
          {.back = {{"Spell_B", static_cast<float>(kEffectCastClipSeconds)}, {"Hit_B", 0.5f}},
           .front = {{"Hit_F", 0.5f}},
           .secondFront = std::nullopt,
           .name = name},
          /*asTemplate=*/true);
      LoadManager::Instance()->ListSkill.emplace_back(effect->gameObject());
    }
  }

  void Field(bool arena = false) {
    HeroDragon("A");
    Place("A", "1");
    HeroDragon("B");
    Place("B", "4");
    if (arena) {
      ArenaEnemy("e1", "2", 900);
      ArenaEnemy("e2", "3", 900);
    } else {
      StageMonster("m1", "2", 800);
      StageMonster("m2", "3", 800);
      StageMonster("m3", "5", 800);
    }
    BuildField();
    NameSounds();
    shakeObject = engine::GameObject::Create("Shake");
    shake = shakeObject->AddComponent<::CameraShake>();
    shake->SetEnabled(false);
    director->m_shakingObject = shake;
    director->m_dragonSelected = DragonSlot(1);
    director->m_monsterSelected = MonsterSlot(1);
    director->m_dragonEnemySelected = EnemySlot(1);
    WatchUnits(arena);
  }

  BattleTeamManager::Callback Counted() {
    return [this] { ++completions; };
  }

  // Runs with 5 ms frames, sampling after each; times are then read from the call.
  void Begin() {
    startNs = engine::Time::timeNs();
    startUnscaledNs = engine::Time::unscaledTimeNs();
  }
  void Run(double seconds) {
    const auto frames = static_cast<int>(seconds / kSampleFrameSeconds + 0.5);
    for (int i = 0; i < frames; ++i) {
      StepFrames(1, static_cast<std::int64_t>(kSampleFrameSeconds * 1e9));
      rec.Sample();
    }
  }
  double Since(const std::optional<EventRecorder::Event>& event) const {
    return event ? static_cast<double>(event->scaledNs - startNs) / 1e9 : -1;
  }
  double UnscaledSince(const std::optional<EventRecorder::Event>& event) const {
    return event ? static_cast<double>(event->unscaledNs - startUnscaledNs) / 1e9 : -1;
  }
  // The values a watch changed to, in order; a source left without a clip ("") is no sound.
  std::vector<std::string> Values(const std::string& watch) const {
    std::vector<std::string> values;
    for (const auto& event : rec.Of(watch))
      if (watch != "sound" || !event.value.empty()) values.push_back(event.value);
    return values;
  }
  static std::size_t LiveEffects() {
    std::size_t live = 0;
    for (const auto& effect : LoadSkill::Instance()->Skill) live += effect.Get() != nullptr ? 1 : 0;
    return live;
  }
  bool TurnOrderShows(const std::string& id) {
    for (auto& item : screen->SliderList())
      if (item && item->TargetID() == id) return item->gameObject()->activeSelf();
    return false;
  }

  EventRecorder rec;
  int completions = 0;
  engine::GameObject* shakeObject = nullptr;
  ::CameraShake* shake = nullptr;
  std::int64_t startNs = 0;
  std::int64_t startUnscaledNs = 0;

 private:
  void NameSounds() {
    sounds->m_skillMiss = {"skillMiss", 0.1f};
    sounds->m_miss = {"miss", 0.1f};
    sounds->m_dragonAttackClip = {"hit", 0.1f};
    sounds->m_demonAttackClip = {"hit", 0.1f};
    sounds->m_magicArmor = {"magicArmor", 0.1f};
    sounds->m_magicCure = {"magicCure", 0.1f};
    sounds->m_magicCut = {"magicCut", 0.1f};
    sounds->m_magicMeteor = {"magicMeteor", 0.1f};
    sounds->m_magicShot = {"magicShot", 0.1f};
    sounds->m_devinity = {"devinity", 0.1f};
    sounds->m_frozenFalling = {"frozenFalling", 0.1f};
    sounds->m_gigaThunderball = {"gigaThunderball", 0.1f};
    sounds->m_groupHealing = {"groupHealing", 0.1f};
    sounds->m_megaImpact = {"megaImpact", 0.1f};
    sounds->m_rockCastle = {"rockCastle", 0.1f};
    sounds->m_sealingShot = {"sealingShot", 0.1f};
    sounds->m_seizeStab = {"seizeStab", 0.1f};
    sounds->m_stoneWave = {"stoneWave", 0.1f};
    sounds->m_upgradeBooster = {"upgradeBooster", 0.1f};
  }
  template <class View>
  void WatchUnit(const std::string& id, View* view) {
    rec.Watch("hp " + id, [view] { return BattleTeamManager::DamageTextOf(view->CurrentHP()); });
    rec.Watch("text " + id, [view] { return TextOver(view); });
  }
  void WatchUnits(bool arena) {
    WatchUnit("A", DragonSlot(1));
    WatchUnit("B", DragonSlot(2));
    if (arena) {
      WatchUnit("e1", EnemySlot(1));
      WatchUnit("e2", EnemySlot(2));
    } else {
      WatchUnit("m1", MonsterSlot(1));
      WatchUnit("m2", MonsterSlot(2));
      WatchUnit("m3", MonsterSlot(3));
    }
    rec.Watch("sound", [this] { return LastSoundEffect(); });
    rec.Watch("shake", [this] { return shake->enabled() ? "on" : "off"; });
    rec.Watch("effects", [] { return std::to_string(LiveEffects()); });
    rec.Watch("done", [this] { return std::to_string(completions); });
  }
};

}  // namespace director_test
