#pragma once
// UI_StaminaInfo: the hero's stamina with a countdown to the next regenerated point, one every
// Constant::StaminaCooldownTime (1728 s) up to 50. The start of the running period is kept
// in the local settings under Constant::StaminaKey, so a countdown resumes across restarts;
// when a period ends the stamina is fetched again and a new period starts. The server owns
// the stamina: the widget only counts down and refreshes.
#include <functional>

#include "platform/engine/Component.h"
#include "platform/engine/Culture.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Routine.h"

namespace ui {
class Text;
}

class UI_StaminaInfo : public engine::Behaviour {
 public:
  static constexpr int kMaxStamina = 50;

  // Redraws the stamina and (re)starts the countdown from the stored period start.
  void SpendStamina();
  // One step a second from totalSeconds down, on whole seconds of the unscaled clock from its
  // start; below 0 it refreshes the stamina.
  engine::Routine RunCooldown(int totalSeconds);

  engine::Ref<ui::Text> staminaText;
  engine::Ref<ui::Text> totalStaminaText;
  engine::Ref<ui::Text> staminaCooldownText;  // its object is shown and hidden as a whole

  // The device's local clock; tests put a fake in its place.
  std::function<engine::LocalDateTime()> localNow = &engine::LocalDateTime::Now;

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void OnApplicationPause(bool paused) override;

 private:
  void SetCooldownShown(bool shown);
  void StoreStartNow(const engine::LocalDateTime& now);

  engine::RoutineHandle m_countdown;
};
