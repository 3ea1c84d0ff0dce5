#include "frame/ui/widgets/UI_Button_Animation.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/Ref.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Button.h"

void UI_Button_Animation::Start() {
  auto* button = GetComponent<ui::Button>();
  if (button == nullptr) return;
  // The button may outlive this component (removed on its own), so the listener holds it weakly.
  const engine::Ref<UI_Button_Animation> self(this);
  button->onClick.AddListener([self] {
    if (self) self->PlayAnimationClick();
  });
}

void UI_Button_Animation::PlayAnimationClick() {
  engine::Log::Info("Play animation");
  tween::DOPunchScale(gameObject(), engine::Vector3(kPunch, kPunch, kPunch), kPunchSeconds, kVibrato, kElasticity);
}
