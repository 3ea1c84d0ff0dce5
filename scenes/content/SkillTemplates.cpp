/*
 * Holds the table of skill effects and builds an effect object from one of its rows. A row's
 * symbol gives the template name, which also names the skeletons, and its clip lengths decide
 * which clips each half gets. A length of 0 removes the clip but not the skeleton, so both halves
 * exist in every effect. The root's manager is linked to its halves last, once their skeletons are
 * in place.
 */
#include "scenes/content/SkillTemplates.h"

#include <memory>
#include <vector>

#include "frame/assets/SkillSymbol.h"
#include "frame/rigs/SkillBackHalf.h"
#include "frame/rigs/SkillFrontHalf.h"
#include "frame/rigs/SkillManager.h"
#include "platform/engine/GameObject.h"
#include "platform/rig/SkeletonAnimation.h"
#include "scenes/content/UnitClips.h"

namespace content {
namespace {

constexpr engine::Vector2 kEffectSize{3, 3};

using Clips = std::vector<rig::AnimationClip>;

// Leaves out a clip whose length is zero or negative instead of adding an empty one, because the
// halves look at their skeletons to learn which stages exist.
void AddClip(Clips& clips, const char* name, float seconds) {
  if (seconds > 0) clips.push_back({name, seconds});
}

// Uses one name for both the scene object and its skeleton data. The clip list is taken by value
// and moved into the data, which is const from then on. An empty list is passed on like any other.
rig::SkeletonAnimation* EffectSkeleton(const std::string& objectName, engine::GameObject* parent,
                                       Clips clips) {
  return AddSkeletonObject(objectName, parent,
                           std::make_shared<const rig::SkeletonData>(objectName, std::move(clips)),
                           kEffectSize);
}

}  // namespace

// Worked out from the symbol at each call and not stored, so the name cannot drift from the
// symbol. Registration, the loader's lists and the built root all get the name from here.
std::string SkillLook::TemplateName() const {
  return skill_symbol::SkillName(symbol);
}

const std::vector<SkillLook>& SkillLooks() {
  using enum SkillType;
  using E = Element;
  using C = DragonClass;
  // clang-format off
  //                 spellB hitB  spellF hitF  second spellF02
  static const std::vector<SkillLook> looks{
      {"dr_ET_Magic_Armor",      Buff,         E::Earth,   C::Tanker,  {2.0f,  0.5f,  2.0f,  0.5f,  false, 0}},
      {"dr_WT_Magic_Cure",       Buff,         E::Water,   C::SP,      {1.75f, 0,     1.75f, 0.75f, false, 0}},
      {"dr_FR_Magic_Shot",       AttackDamage, E::Fire,    C::Mage,    {0,     0,     1.5f,  0.5f,  false, 0}},
      {"dr_WD_Magic_Cut",        AttackDamage, E::Wood,    C::Warrior, {0,     0.5f,  0,     0.5f,  false, 0}},
      {"dr_FR_Magic_Meteor",     AttackDamage, E::Fire,    C::Mage,    {2.5f,  0.75f, 2.5f,  0.75f, true,  1.5f}},
      {"dr_TD_Devinity",         Buff,         E::Thunder, C::SP,      {2.5f,  0.5f,  2.5f,  0,     false, 0}},
      {"dr_ET_Rock_Castle",      Buff,         E::Earth,   C::Tanker,  {2.0f,  0.5f,  2.0f,  0.5f,  false, 0}},
      {"dr_TD_Upgrade_Booster",  Buff,         E::Thunder, C::Warrior, {0,     0,     2.0f,  0.5f,  false, 0}},
      {"dr_WD_Group_Healing",    Buff,         E::Wood,    C::SP,      {2.25f, 0.75f, 2.25f, 0.75f, false, 0}},
      {"dr_ET_Stone_Wave",       AttackDamage, E::Earth,   C::Mage,    {0,     0.5f,  2.0f,  0.5f,  false, 0}},
      {"dr_WT_Sealing_Shot",     AttackDebuff, E::Water,   C::Ranger,  {0,     0,     1.75f, 0.5f,  false, 0}},
      {"dr_FR_Mega_Impact",      AttackDamage, E::Fire,    C::Warrior, {0,     0.75f, 3.0f,  0.75f, true,  1.25f}},
      {"dr_WD_Seize_Stab",       AttackDebuff, E::Wood,    C::Ranger,  {1.5f,  0.5f,  0,     0.5f,  false, 0}},
      {"dr_TD_Giga_Thunderball", AttackDamage, E::Thunder, C::Mage,    {2.5f,  0.75f, 2.5f,  0.75f, true,  1.0f}},
      {"dr_WT_Frozen_Falling",   AttackDebuff, E::Water,   C::Mage,    {0,     0.5f,  2.75f, 0.75f, true,  0}},
      {"dr_WD_Leaf_Arrows",      AttackDamage, E::Wood,    C::Ranger,  {0,     0,     1.75f, 0.5f,  false, 0}},
      {"dr_TD_Thrusting_Strike", AttackDamage, E::Thunder, C::Warrior, {0,     0,     0,     0,     false, 0}},
      {"de_FR_Vengeful_Slash",   AttackDamage, E::Fire,    C::Warrior, {0,     0.5f,  0,     0.5f,  false, 0}},
      {"de_ET_Bolide_Rain",      AttackDamage, E::Earth,   C::Mage,    {0,     0.75f, 2.5f,  0.75f, true,  1.0f}},
      {"de_TD_Thunder_Shock",    AttackDebuff, E::Thunder, C::Ranger,  {1.75f, 0.5f,  0,     0.5f,  false, 0}},
      {"de_WT_Tidal_Guard",      Buff,         E::Water,   C::Tanker,  {2.0f,  0,     2.0f,  0.5f,  false, 0}},
  };
  // clang-format on
  return looks;
}

// Makes a new object tree on every call and keeps no pointer to it, so the caller decides how long
// the template lives. The row is only read during the call.
engine::GameObject* BuildSkillTemplate(const SkillLook& look) {
  const std::string name = look.TemplateName();
  const SkillClipSet& set = look.clips;
  engine::GameObject* root = engine::GameObject::CreateTemplate(name);
  auto* manager = root->AddComponent<SkillManager>();

  engine::GameObject* backObject = engine::GameObject::Create("Back", root);
  auto* back = backObject->AddComponent<SkillAnimManagerPart1>();
  // For "dr_TD_Thrusting_Strike", where every length is 0, this list and the front one stay empty.
  // Both skeletons are still made, and m_skeletonBody is set in each half.
  Clips backClips;
  AddClip(backClips, SkillAnimManagerPart1::Spell_B, set.spellB);
  AddClip(backClips, SkillAnimManagerPart1::Hit_B, set.hitB);
  back->m_skeletonBody = EffectSkeleton(name + " Back Skeleton", backObject, std::move(backClips));

  engine::GameObject* frontObject = engine::GameObject::Create("Front", root);
  auto* front = frontObject->AddComponent<SkillAnimManagerPart2>();
  Clips frontClips;
  AddClip(frontClips, SkillAnimManagerPart2::Spell_F, set.spellF);
  AddClip(frontClips, SkillAnimManagerPart2::Hit_F, set.hitF);
  front->m_skeletonBody = EffectSkeleton(name + " Front Skeleton", frontObject, std::move(frontClips));
  // The flag, not the clip length, decides whether the second skeleton exists.
  // "dr_WT_Frozen_Falling" has the flag with length 0, so it gets a second skeleton without clips.
  // Without the flag m_skeletonBody2 is not assigned here, and a spellF02 length in the row has no
  // effect.
  if (set.secondFront) {
    Clips secondClips;
    AddClip(secondClips, SkillAnimManagerPart2::Spell_F_02, set.spellF02);
    front->m_skeletonBody2 = EffectSkeleton(name + " Front Second", frontObject, std::move(secondClips));
  }
  // The halves pick their clip names from their skeletons on their first frame; nothing is preset.
  manager->m_animPart1 = back;
  manager->m_animPart2 = front;
  return root;
}

}  // namespace content
