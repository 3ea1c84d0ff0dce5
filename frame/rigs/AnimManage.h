#pragma once
// AnimManage: an older driver of a dragon body with five parts, kept for scenes that bind its
// operations. It starts with every part hidden; the Upgrade operations show parts.
#include "frame/rigs/AnimBody.h"
#include "frame/rigs/AnimBodyPart.h"
#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"

class AnimManage : public engine::Behaviour {
 public:
  engine::Ref<AnimBody> m_body;
  engine::Ref<AnimBodyPart> m_eye;
  engine::Ref<AnimBodyPart> m_chest;
  engine::Ref<AnimBodyPart> m_claw;
  engine::Ref<AnimBodyPart> m_horn;
  engine::Ref<AnimBodyPart> m_Tail;

  void DownGradeAll();
  void UpgradeAll();
  void UpgradeEye();
  void UpgradeChest();
  void UpgradeClaw();
  void UpgradeHorn();
  void UpgradeTail();

  void Idle();
  void WasHit();
  void NormalAttack();

 protected:
  void Start() override;

 private:
  // eye, chest, claw, horn, tail.
  void ForEachPart(void (AnimBodyPart::*action)());
};
