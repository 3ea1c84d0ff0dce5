#pragma once
// AnimBodyPart: one body-part skeleton of a dragon rig (a horn, eye, claw, chest, tail or
// rune of one rarity). Its clips play on track 1 like the body's; a one-shot clip returns to
// the idle loop once its own duration has passed on scaled time.
#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"

namespace engine {
class MeshRenderer;
}
namespace rig {
class SkeletonAnimation;
}

class AnimBodyPart : public engine::Behaviour {
 public:
  // The part's skeleton; its object carries the part's renderer.
  engine::Ref<rig::SkeletonAnimation> m_skeleton;
  std::string m_Idle;
  std::string m_Attack;
  std::string m_Hit;
  std::string m_Buff;
  std::string m_Skill;
  std::string m_Ultimate;

  engine::MeshRenderer* Mesh() const;

  // Layer "Characters" and an order by the kind of part the object's name tells.
  void SortLayerBodyPart();

  void Idle();
  void NormalAttack();
  void WasHit();
  void Buff();
  void Skill();
  void Ultimate();

  void ShowPart();
  void HidePart();
  // Takes the skeleton of the object's first child.
  void GetBone();

 protected:
  void Awake() override;

 private:
  void PlayOnceThenIdle(const std::string& clip);
};
