#pragma once
// UI_Button_Animation: a bounce on every press of the button on its object. From its first
// frame on, each press logs "Play animation" and punches the object's scale by 0.1 each way
// for 0.25 s (5 swings, back swings as deep as the kick). An object without a button is left
// alone; once the component is gone, presses bounce nothing.
#include "platform/engine/Component.h"

class UI_Button_Animation : public engine::Behaviour {
 public:
  static constexpr float kPunch = 0.1f;
  static constexpr double kPunchSeconds = 0.25;
  static constexpr int kVibrato = 5;
  static constexpr float kElasticity = 5;  // the punch takes at most 1

  void PlayAnimationClick();

 protected:
  void Start() override;
};
