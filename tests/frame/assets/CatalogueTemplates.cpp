/*
 * Builds the inactive dragon and creep templates, and the named sprites, that catalogue tests use
 * in place of real assets. Both template makers start from Root, add the rig component, and hang a
 * child object with renderer and skeleton below it.
 */
#include "tests/frame/assets/CatalogueTemplates.h"

#include <memory>
#include <utility>

#include "frame/rigs/AnimBody.h"
#include "frame/rigs/CreepBodyManager.h"
#include "frame/rigs/DragonBodyManager.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/MeshRenderer.h"
#include "platform/rig/SkeletonAnimation.h"

namespace catalogue_testing {

namespace {
rig::SkeletonAnimation* Skeleton(engine::GameObject* parent, const std::string& objectName) {
  // The clip names must equal the idle and attack names that the template makers set on the rigs.
  auto data = std::make_shared<const rig::SkeletonData>(
      objectName, std::vector<rig::AnimationClip>{{"Idle", 1.0f}, {"Attack", 0.5f}});
  auto* go = engine::GameObject::Create(objectName, parent);
  go->AddComponent<engine::MeshRenderer>();
  return go->AddComponent<rig::SkeletonAnimation>(data);
}

engine::GameObject* Root(const std::string& name, const std::string& tag) {
  auto* root = engine::GameObject::CreateTemplate(name);
  // Switched off before any rig component is added, so that set-up tied to activation waits for a
  // copy to be activated.
  root->SetActive(false);
  if (!tag.empty()) root->SetTag(tag);
  return root;
}
}  // namespace

engine::GameObject* DragonTemplate(const std::string& name, const std::string& tag) {
  auto* root = Root(name, tag);
  auto* rig = root->AddComponent<DragonBodyManager>();
  rig::SkeletonAnimation* skeleton = Skeleton(root, "Dragon Body FRTK_Body");
  // A dragon's AnimBody sits on the skeleton's object and the rig points to it, whereas a creep
  // rig holds the skeleton and clip names itself.
  auto* body = skeleton->gameObject()->AddComponent<AnimBody>();
  body->m_skeletonBody = skeleton;
  body->m_idle = "Idle";
  body->m_normalAttack = "Attack";
  rig->m_body = body;
  return root;
}

engine::GameObject* CreepTemplate(const std::string& name, const std::string& tag) {
  auto* root = Root(name, tag);
  auto* rig = root->AddComponent<CreepBodyManager>();
  rig->m_skeletonBody = Skeleton(root, "Creep Body FRTK_Creep");
  rig->m_idle = "Idle";
  rig->m_normalAttack = "Attack";
  return root;
}

engine::Sprite SpriteNamed(std::string name) {
  engine::Sprite sprite;
  sprite.name = std::move(name);
  return sprite;
}

}  // namespace catalogue_testing
