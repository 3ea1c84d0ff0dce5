#pragma once
// Loading: the timed loading screen shown before the battle and city scenes load. Show counts
// the percentage up over m_timeLoading seconds of scaled time (3.5 s) and then hides the
// screen; it knows nothing of the scene load it covers. The count runs on the scaled clock from
// the start of its first frame after Show (before any Show, from its very first frame), so it
// hides in the frame that reaches the total.
#include <cstdint>
#include <optional>
#include <string>

#include "frame/ui/UIBase.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"

namespace ui {
class Image;
class Text;
}  // namespace ui

class Loading : public UIBase {
 public:
  static constexpr float kDefaultTotal = 3.5f;

  // Hides the selected hero rig and counts again from 0 %.
  void Show() override;
  void Hide() override;
  void Back() override;
  // Not supported by this panel: throws std::logic_error.
  void Next() override;

  engine::Ref<engine::GameObject> m_content;
  engine::Ref<ui::Image> m_loadingSlider;
  engine::Ref<ui::Text> m_loadText;
  float m_timeLoading = kDefaultTotal;
  float m_timeRemaining = 0;  // the elapsed time, despite the name; read from the clock every frame
  std::string dots;
  float m_repeatTime = 1;
  float m_bounceTime = 0.25f;
  float m_bounceHeight = 0.2f;
  float m_endTime = 0;

 protected:
  void Update() override;

 private:
  std::optional<std::int64_t> m_countFromNs;  // scaled clock; unset until the count's first frame
  bool m_countDone = false;
};
