/*
 * Puts together the sound player: a root object with two child audio sources and a manager
 * component that points to them and holds the named clips. The root is switched off first and on
 * again last, so the manager does not start half filled. The sources and clips are therefore all
 * set between those two steps.
 */
#include "scenes/content/SoundsManagerContent.h"

#include "frame/sound/SoundsManager.h"
#include "platform/engine/AudioSource.h"
#include "platform/engine/GameObject.h"

namespace scenes {

namespace {

// Each source sits on a child object of its own, so it belongs to the root's tree and can be told
// apart by name.
engine::AudioSource* AddSource(engine::GameObject* parent, const char* name) {
  auto* source = engine::GameObject::Create(name, parent)->AddComponent<engine::AudioSource>();
  // Keeps the source silent when the root is activated at the end of the build. Sound starts only
  // when something asks for it.
  source->SetPlayOnAwake(false);
  return source;
}

// Assigns plain fields and plays nothing, so the order of the lines does not matter. It has to run
// before the root is activated, like the source assignments, if the creation hook is to see the
// clips.
void SetClips(SoundsManager& sounds) {
  sounds.m_backgroundMusicClip = {"bgm_lobby", 142.0f};
  sounds.m_themeBattleClip = {"bgm_battle", 118.0f};
  sounds.m_campainClip = {"bgm_campaign", 131.0f};

  sounds.m_button = {"sfx_button_click", 0.2f};
  sounds.m_dragonAttackClip = {"sfx_dragon_attack", 0.8f};
  sounds.m_demonAttackClip = {"sfx_demon_attack", 0.8f};
  sounds.m_win = {"sfx_battle_win", 3.5f};
  sounds.m_lose = {"sfx_battle_lose", 3.0f};
  sounds.m_miss = {"sfx_miss", 0.5f};
  sounds.m_skillMiss = {"sfx_skill_miss", 0.6f};

  sounds.m_magicArmor = {"sfx_skill_magic_armor", 1.6f};
  sounds.m_magicCure = {"sfx_skill_magic_cure", 1.5f};
  sounds.m_magicCut = {"sfx_skill_magic_cut", 1.0f};
  sounds.m_magicMeteor = {"sfx_skill_magic_meteor", 2.2f};
  sounds.m_magicShot = {"sfx_skill_magic_shot", 1.1f};
  sounds.m_devinity = {"sfx_skill_devinity", 2.0f};
  sounds.m_frozenFalling = {"sfx_skill_frozen_falling", 1.8f};
  sounds.m_gigaThunderball = {"sfx_skill_giga_thunderball", 2.1f};
  sounds.m_groupHealing = {"sfx_skill_group_healing", 1.7f};
  sounds.m_megaImpact = {"sfx_skill_mega_impact", 1.9f};
  sounds.m_rockCastle = {"sfx_skill_rock_castle", 1.8f};
  sounds.m_sealingShot = {"sfx_skill_sealing_shot", 1.2f};
  sounds.m_seizeStab = {"sfx_skill_seize_stab", 1.0f};
  sounds.m_stoneWave = {"sfx_skill_stone_wave", 1.6f};
  sounds.m_upgradeBooster = {"sfx_skill_upgrade_booster", 1.4f};

  sounds.m_buildingFire = {"sfx_building_fire", 2.0f};
  sounds.m_buildingForest = {"sfx_building_forest", 2.0f};
  sounds.m_buildingIce = {"sfx_building_ice", 2.0f};
  sounds.m_buildingLighting = {"sfx_building_lighting", 2.0f};
  sounds.m_buildingSand = {"sfx_building_sand", 2.0f};
  sounds.m_goldFoundry = {"sfx_gold_foundry", 2.5f};
  sounds.m_ironMine = {"sfx_iron_mine", 2.5f};
  sounds.m_lumberMill = {"sfx_lumber_mill", 2.5f};
  sounds.m_wareHouse = {"sfx_warehouse", 2.5f};
}

}  // namespace

engine::GameObject* BuildSoundsManager() {
  auto* root = engine::GameObject::Create("SoundsManager");
  // Inactive while it is put together, so the manager's creation hook finds its sources set
  // even when this runs outside a scene build.
  root->SetActive(false);
  // Music and effects get separate sources, so each kind of sound has a player of its own.
  auto* music = AddSource(root, "MusicSource");
  auto* effects = AddSource(root, "EffectsSource");
  // Added while the root is inactive, which holds back the creation hook until SetActive(true)
  // below.
  auto* sounds = root->AddComponent<SoundsManager>();
  sounds->MusicSource = music;
  sounds->EffectsSource = effects;
  SetClips(*sounds);
  // This has to stay the last step: activating earlier would run the manager's creation hook
  // before its sources and clips are set.
  root->SetActive(true);
  return root;
}

}  // namespace scenes
