#pragma once
// A SoundsManager with its two sources and short named clips, on a fresh engine.
#include "frame/sound/SoundsManager.h"
#include "platform/engine/AudioSource.h"
#include "platform/engine/GameObject.h"
#include "tests/support/EngineTest.h"

namespace testing_support {

class SoundTest : public EngineTest {
 protected:
  // Made before the manager's creation hook runs, like a scene's object.
  SoundsManager* MakeSounds() {
    auto* root = engine::GameObject::Create("Sounds");
    root->SetActive(false);
    auto* musicSource = engine::GameObject::Create("Music", root)->AddComponent<engine::AudioSource>();
    auto* effectsSource = engine::GameObject::Create("Effects", root)->AddComponent<engine::AudioSource>();
    musicSource->SetPlayOnAwake(false);
    effectsSource->SetPlayOnAwake(false);
    auto* made = root->AddComponent<SoundsManager>();
    made->MusicSource = musicSource;
    made->EffectsSource = effectsSource;
    made->m_backgroundMusicClip = {"lobby", 100};
    made->m_themeBattleClip = {"battle", 100};
    made->m_campainClip = {"campaign", 100};
    made->m_button = {"button", 0.2f};
    made->m_win = {"win", 3};
    made->m_miss = {"miss", 0.5f};
    root->SetActive(true);
    return made;
  }

  engine::AudioSource& music() { return *SoundsManager::Instance()->MusicSource; }
  engine::AudioSource& effects() { return *SoundsManager::Instance()->EffectsSource; }
};

}  // namespace testing_support
