#pragma once
// UI_Button_Animation: a bounce on every press of the button on its object. From its first
// frame on, each press logs "Play animation" and punches the object's scale by 0.1 each way
// for 0.25 s (5 swings, back swings as deep as the kick). A press during a bounce finishes that
// bounce first, so the button always comes to rest at its own scale. An object without a
// button is left alone; once the component is gone, presses bounce nothing.
#include <memory>

#include "platform/engine/Component.h"

namespace tween {
class Tween;
}

class UI_Button_Animation : public engine::Behaviour {
 public:
  static constexpr float kPunch = 0.1f;
  static constexpr double kPunchSeconds = 0.25;
  static constexpr int kVibrato = 5;
  static constexpr float kElasticity = 5;  // the punch takes at most 1

  void PlayAnimationClick();

 protected:
  void Start() override;

 private:
  // The latest bounce. A copy of this component carries its original's, which targets the
  // original's object and so is never touched from the copy.
  std::weak_ptr<tween::Tween> m_bounce;
  // Set once listening. Copying an object copies its button's listeners, this one re-pointed at
  // the copy, so a copy made after the first frame already listens.
  bool m_listening = false;
};
