/*
 * Builds the scene objects that unit-view and widget tests work on. The constructor makes the
 * camera, the canvas and the sound player, and keeps the last two in members that the widget
 * builders and LastSoundEffect read later. The unit builders share one path: a root object with a
 * collider, the view component, a hit particle, then the model data, the rig and the position.
 * Widget builders hang their objects under the canvas and fill the fields of the component by
 * hand. The RigClip overloads read back what a unit's rig is playing.
 */
#include "tests/battle/BattleFieldFixture.h"

#include "battle/ui/DamageText.h"
#include "battle/ui/HealthBar.h"
#include "battle/ui/SliderSpeedItem.h"
#include "frame/rigs/CreepBodyManager.h"
#include "frame/rigs/DragonBodyManager.h"
#include "frame/rigs/RigClips.h"
#include "frame/sound/SoundsManager.h"
#include "platform/engine/AudioSource.h"
#include "platform/engine/BoxCollider2D.h"
#include "platform/engine/Camera.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ParticleSystem.h"
#include "platform/engine/ParticleSystemRenderer.h"
#include "platform/rig/SkeletonAnimation.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "scenes/panels/ScreenKit.h"
#include "tests/support/RigFixtures.h"

namespace testing_support {

namespace kit = scenes::kit;
using engine::GameObject;

namespace {

// The object has no parent, so the local position set here is also its world position.
GameObject* UnitObject(const std::string& name, const UnitSpec& spec) {
  GameObject* unit = GameObject::Create(name);
  unit->transform().SetLocalPosition(spec.at);
  unit->AddComponent<engine::BoxCollider2D>(engine::Vector2{1, kUnitColliderHeight});
  return unit;
}

// The view gets its particle by direct assignment to m_hitEffect. Play-on-awake and looping are
// both off, so a particle seen playing in a test was started by something after this setup.
template <class View>
void AddHitParticle(View* view) {
  GameObject* hit = GameObject::Create("Hit", view->gameObject());
  auto* particle = hit->template AddComponent<engine::ParticleSystem>();
  particle->SetPlayOnAwake(false);
  particle->SetLoop(false);
  hit->template AddComponent<engine::ParticleSystemRenderer>();
  view->m_hitEffect = particle;
}

// The rig's object is activated before Load and EnableDragon; AddMonster keeps the same order for
// its creep rig.
DragonBodyManager* ShownDragonRig(GameObject* unit) {
  DragonBodyManager* rig = MakeDragonRig({}, unit);
  rig->gameObject()->SetActive(true);
  rig->Load("RFRTKDR_UREMLR_1");
  rig->EnableDragon(true);
  return rig;
}

// Works for a View that has m_hitEffect, SetDragonData, SetDragonBodyManager and SetPos. The model
// is filled from id and hp; spec.currentHP is not read here, so it has no effect on dragons.
template <class View>
View* DragonUnit(const std::string& name, const UnitSpec& spec) {
  auto* view = UnitObject(name, spec)->template AddComponent<View>();
  AddHitParticle(view);
  DragonInfo model;
  model.ID = spec.id;
  model.HP = spec.hp;
  view->SetDragonData(model);
  if (spec.withRig) view->SetDragonBodyManager(ShownDragonRig(view->gameObject()));
  // An empty pos skips the call altogether, which leaves the view as it is before its first
  // SetPos.
  if (!spec.pos.empty()) view->SetPos(spec.pos);
  return view;
}

}  // namespace

// Each link from the rig to its track entry may be null, so a missing rig, body, skeleton or entry
// gives "" instead of a crash in the test.
std::string RigClip(const DragonBodyManager* rig) {
  const AnimBody* body = rig != nullptr ? rig->Body() : nullptr;
  const rig::SkeletonAnimation* skeleton = body != nullptr ? body->m_skeletonBody.Get() : nullptr;
  const rig::TrackEntry* entry =
      skeleton != nullptr ? skeleton->state().GetCurrent(rig_clips::kTrack) : nullptr;
  return entry != nullptr ? entry->animation : "";
}

// The creep rig hands out its skeleton directly, so there is no body step to check as in the
// dragon overload.
std::string RigClip(const CreepBodyManager* rig) {
  const rig::SkeletonAnimation* skeleton = rig != nullptr ? rig->SkeletonBody() : nullptr;
  const rig::TrackEntry* entry =
      skeleton != nullptr ? skeleton->state().GetCurrent(rig_clips::kTrack) : nullptr;
  return entry != nullptr ? entry->animation : "";
}

// An orthographic size is half the view's height: size 5 shows 10 world units, and 900 / 10 gives
// 90 canvas units each. The width agrees: 10 * 16 / 9 is about 17.78 units, and 1600 / 17.78 is
// 90. Change the camera, the canvas size and kCanvasUnitsPerWorldUnit together, or CanvasPointOf
// no longer matches.
BattleField::BattleField() {
  GameObject* cameraObject = GameObject::Create("Main Camera");
  cameraObject->SetTag("MainCamera");
  cameraObject->transform().SetLocalPosition({0, 0, -10});
  auto* camera = cameraObject->AddComponent<engine::Camera>();
  camera->SetOrthographicSize(5);
  camera->SetAspect(16.0f / 9.0f);

  canvas = kit::UiObject("BattleCanvas", nullptr)->GetComponent<ui::RectTransform>();
  canvas->sizeDelta = {1600, 900};

  GameObject* soundObject = GameObject::Create("SoundsManager");
  sounds = soundObject->AddComponent<SoundsManager>();
  sounds->EffectsSource = soundObject->AddComponent<engine::AudioSource>();
  // The two attack clips have different names, so LastSoundEffect can tell which one was chosen.
  sounds->m_dragonAttackClip = {"dragon_attack", 0.5f};
  sounds->m_demonAttackClip = {"demon_attack", 0.5f};
}

Dragon* BattleField::AddDragon(const UnitSpec& spec) {
  return DragonUnit<Dragon>("Dragon " + spec.id, spec);
}

DragonEnemy* BattleField::AddDragonEnemy(const UnitSpec& spec) {
  return DragonUnit<DragonEnemy>("DragonEnemy " + spec.id, spec);
}

// hp is cut to a whole number, so 99.5 becomes 99. currentHP is a separate field with its own
// default: a spec that sets just hp to 500 still gives a model with CurrentHP 1000.
Monster* BattleField::AddMonster(const UnitSpec& spec) {
  auto* view = UnitObject("Monster " + spec.id, spec)->AddComponent<Monster>();
  AddHitParticle(view);
  MonsterInfo model;
  model.ID = spec.id;
  model.HP = static_cast<int>(spec.hp);
  model.CurrentHP = spec.currentHP;
  view->SetMonsterData(model);
  if (spec.withRig) {
    CreepBodyManager* rig = MakeCreepRig("FireCreepTanker", "FRTK", view->gameObject());
    rig->gameObject()->SetActive(true);
    rig->Load("FRTKCR");
    rig->EnableCreep(true);
    view->SetCreepBodyManager(rig);
  }
  if (!spec.pos.empty()) view->SetPos(spec.pos);
  return view;
}

HealthBar* BattleField::AddHealthBar() {
  GameObject* object = kit::UiObject("HealthBar", canvas->gameObject());
  auto* bar = object->AddComponent<HealthBar>();
  // The content is a child of the bar, so hiding it leaves the object with the HealthBar component
  // active. In AddDamageText the widget's own object is the content.
  GameObject* content = kit::UiObject("Content", object);
  bar->m_content = content;
  bar->m_canvasRect = canvas;
  bar->m_rect = object->GetComponent<ui::RectTransform>();
  bar->sliderHP = kit::AddFillBarTo(kit::UiObject("Fill", content), "hp_fill", {120, 14});
  bar->m_text = kit::AddLabel("HP", content, "");
  bar->m_class = kit::AddImage("Class", content, "", {24, 24});
  bar->m_element = kit::AddImage("Element", content, "", {24, 24});
  // Each class and element icon has its own sprite name, so the name on the image shows which one
  // the bar picked.
  bar->m_tank = {"class_tank", {24, 24}};
  bar->m_support = {"class_support", {24, 24}};
  bar->m_warrior = {"class_warrior", {24, 24}};
  bar->m_ranger = {"class_ranger", {24, 24}};
  bar->m_mage = {"class_mage", {24, 24}};
  bar->m_fire = {"element_fire", {24, 24}};
  bar->m_earth = {"element_earth", {24, 24}};
  bar->m_thunder = {"element_thunder", {24, 24}};
  bar->m_water = {"element_water", {24, 24}};
  bar->m_wood = {"element_wood", {24, 24}};
  return bar;
}

DamageText* BattleField::AddDamageText() {
  GameObject* object = kit::UiObject("DamageText", canvas->gameObject());
  auto* text = object->AddComponent<DamageText>();
  text->m_content = object;
  text->m_canvasRect = canvas;
  text->m_rect = object->GetComponent<ui::RectTransform>();
  text->m_canvas = object->AddComponent<ui::CanvasGroup>();
  text->m_text = kit::AddLabel("Text", object, "");
  // The four colours differ from one another, so a test can tell the kind of text from its colour.
  text->m_normalColor = {1, 1, 1, 1};
  text->m_criticalColor = {1, 0.2f, 0.2f, 1};
  text->m_dodgeColor = {0.6f, 0.6f, 0.6f, 1};
  text->m_buffColor = {0.2f, 1, 0.2f, 1};
  return text;
}

SliderSpeedItem* BattleField::AddSliderSpeedItem(const std::string& avatarSprite) {
  GameObject* object = kit::UiObject("SliderSpeedItem", canvas->gameObject());
  auto* item = object->AddComponent<SliderSpeedItem>();
  item->m_rect = object->GetComponent<ui::RectTransform>();
  item->m_avatar = kit::AddImageTo(object, avatarSprite, {64, 64});
  // The item starts at zero scale and has no visible size until something scales it up.
  object->transform().SetLocalScale(engine::Vector3::zero());
  return item;
}

// Reads the clip the source holds, whether or not it is still playing, so the name can be checked
// after the sound has ended.
std::string BattleField::LastSoundEffect() const {
  const engine::AudioSource* source = sounds->EffectsSource.Get();
  return source != nullptr ? source->clip().name : "";
}

}  // namespace testing_support
