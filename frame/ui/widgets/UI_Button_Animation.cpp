#include "frame/ui/widgets/UI_Button_Animation.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/Ref.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Button.h"

void UI_Button_Animation::Start() {
  auto* button = GetComponent<ui::Button>();
  if (button == nullptr || m_listening) return;
  m_listening = true;
  // The button may outlive this component (removed on its own), so the listener holds it weakly.
  const engine::Ref<UI_Button_Animation> self(this);
  button->onClick.AddListener([self] {
    if (self) self->PlayAnimationClick();
  });
}

void UI_Button_Animation::PlayAnimationClick() {
  engine::Log::Info("Play animation");
  // Each punch swings around the scale it starts from: one started mid-bounce would leave the
  // button enlarged, so the running one is run to its end (the resting scale) first.
  if (auto running = m_bounce.lock(); running && running->IsTargetOf(gameObject())) running->Complete();
  m_bounce =
      tween::DOPunchScale(gameObject(), engine::Vector3(kPunch, kPunch, kPunch), kPunchSeconds, kVibrato, kElasticity);
}
