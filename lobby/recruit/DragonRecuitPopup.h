#pragma once
// DragonRecuitPopup: the recruit screen's result: the dragon's picture, "<Element> Dragon",
// attack and HP. Showing plays the reveal: the charge effect, then 1 s of real time later
// (the time scale does not slow or pause it) the firework effect, and the popup scales in
// from zero over 0.2 s. Showing again restarts the reveal: the pending step and the running
// scale-in of the earlier one are dropped.
#include <memory>

#include "backend/records/DragonInfo.h"
#include "frame/ui/UIBase.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"

namespace tween {
class Tween;
}

namespace ui {
class Button;
class Image;
class Text;
}  // namespace ui

class DragonRecuitPopup : public UIBase {
 public:
  static constexpr double kChargeSeconds = 1.0;
  static constexpr double kScaleSeconds = 0.2;

  void Show() override;
  void Hide() override;
  void Back() override;
  // Not supported by this popup: throws std::logic_error.
  void Next() override;

  void UpdateUI(const DragonInfo& dragon);
  void ResetOpenChestProgress();
  void OpenChestProgress();

  // Scene-set.
  engine::Ref<engine::GameObject> m_content;
  engine::Ref<ui::Button> m_closeButton;
  engine::Ref<ui::Image> m_dragonAvatar;
  engine::Ref<ui::Text> m_dragonElementHeaderText;
  engine::Ref<ui::Text> m_attackText;
  engine::Ref<ui::Text> m_HPText;
  engine::Ref<engine::GameObject> m_chargeEffect;
  engine::Ref<engine::GameObject> m_fireworkEffect;
  engine::Ref<engine::GameObject> m_popup;

 protected:
  // Wires the close button once.
  void Start() override;

 private:
  std::shared_ptr<tween::Tween> tween;          // the running scale-in
  std::shared_ptr<tween::Tween> pendingReveal;  // the charge's end, 1 s after Show
};
