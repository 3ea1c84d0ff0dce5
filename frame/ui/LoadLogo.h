#pragma once
// LoadLogo: the logo screen of the home scene. It shows at once (transparent), fades in over
// its first 2.3 s of scaled time and hides after 2.5 s; isLoadDone then stays true. Every load
// of "Game" brings a new logo panel, and the scene-return routes wait for it to be done.
// The 2.5 s run on the scaled clock from the start of the logo's first frame, so it hides in
// the frame that reaches them.
#include <cstdint>

#include "frame/ui/UIBase.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"

namespace ui {
class CanvasGroup;
}  // namespace ui

class LoadLogo : public UIBase {
 public:
  static constexpr float kShowSeconds = 2.5f;
  // The fade ends this long before the logo hides.
  static constexpr float kFadeHeadroomSeconds = 0.2f;

  void Show() override;
  void Hide() override;
  void Back() override {}
  void Next() override {}
  void FadeIn();

  engine::Ref<engine::GameObject> m_content;
  engine::Ref<ui::CanvasGroup> m_canvasGroup;
  bool isLoadDone = false;
  // Read from the clock every frame; the value it holds on the first frame sets the run.
  float m_timeRemaining = kShowSeconds;

 protected:
  void Awake() override;
  void Start() override;
  void Update() override;

 private:
  std::int64_t m_hideAtNs = 0;  // scaled clock; set on the first frame
};
