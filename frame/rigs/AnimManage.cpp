/*
 * Passes commands to a body and up to five parts, skipping unset references. Start hides the parts
 * but leaves the body's renderer alone. Hidden parts still receive the actions, so a part shown
 * later is already playing.
 */
#include "frame/rigs/AnimManage.h"

#include <array>

void AnimManage::Start() {
  DownGradeAll();
}

// The action is a pointer to a member function taking no arguments, so one loop serves showing,
// hiding and playing.
void AnimManage::ForEachPart(void (AnimBodyPart::*action)()) {
  for (AnimBodyPart* part :
       std::array{m_eye.Get(), m_chest.Get(), m_claw.Get(), m_horn.Get(), m_Tail.Get()}) {
    if (part) (part->*action)();
  }
}

void AnimManage::DownGradeAll() {
  ForEachPart(&AnimBodyPart::HidePart);
}
void AnimManage::UpgradeAll() {
  ForEachPart(&AnimBodyPart::ShowPart);
}

void AnimManage::UpgradeEye() {
  if (m_eye) m_eye->ShowPart();
}
void AnimManage::UpgradeChest() {
  if (m_chest) m_chest->ShowPart();
}
void AnimManage::UpgradeClaw() {
  if (m_claw) m_claw->ShowPart();
}
void AnimManage::UpgradeHorn() {
  if (m_horn) m_horn->ShowPart();
}
void AnimManage::UpgradeTail() {
  if (m_Tail) m_Tail->ShowPart();
}

void AnimManage::Idle() {
  if (m_body) m_body->Idle();
  ForEachPart(&AnimBodyPart::Idle);
}

void AnimManage::WasHit() {
  if (m_body) m_body->WasHit();
  ForEachPart(&AnimBodyPart::WasHit);
}

// The body gets no callback here, so nothing reports the end of the attack.
void AnimManage::NormalAttack() {
  if (m_body) m_body->NormalAttack();
  ForEachPart(&AnimBodyPart::NormalAttack);
}
