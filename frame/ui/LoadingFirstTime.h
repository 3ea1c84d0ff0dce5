#pragma once
// LoadingFirstTime: the first-start loading bar inside the busy overlay. Its elapsed time
// and its total grow together, so the bar creeps towards full without reaching it (50 %
// after 3.5 s, 75 % after 10.5 s) until SetTimeLoading lets it complete on the next frame;
// it hides itself 0.5 s of real time after completing. Both figures run on the scaled clock
// from the start of the first frame after Show; only the gap between them is kept.
#include <cstdint>
#include <optional>
#include <string>

#include "frame/ui/UIBase.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Time.h"

namespace ui {
class Image;
class Text;
}  // namespace ui

class LoadingFirstTime : public UIBase {
 public:
  static constexpr float kDefaultTotal = 3.5f;
  static constexpr double kHideDelaySeconds = 0.5;
  // SetTimeLoading puts the total this far below the elapsed time, so the next frame completes.
  static constexpr double kShortOfElapsedSeconds = 0.1;

  void Show() override;
  void Hide() override;
  void Back() override;
  // Not supported by this panel: throws std::logic_error.
  void Next() override;
  // Lets the bar complete on its next frame.
  void SetTimeLoading();

  engine::Ref<engine::GameObject> m_content;
  engine::Ref<ui::Image> m_loadingSlider;
  engine::Ref<ui::Text> m_loadText;
  // Both read from the clock every frame.
  float m_timeLoading = kDefaultTotal;
  float m_timeRemaining = 0;  // the elapsed time, despite the name
  std::string dots;
  float m_repeatTime = 1;
  float m_bounceTime = 0.25f;
  float m_bounceHeight = 0.2f;
  float m_endTime = 0;

 protected:
  void Update() override;

 private:
  void PublishTimes();

  // The count's start on the scaled clock, less what it had counted before (a completed bar
  // that SetTimeLoading revives goes on from its figure); unset until the count's first frame.
  std::optional<std::int64_t> m_countFromNs;
  std::int64_t m_elapsedNs = 0;
  std::int64_t m_totalAheadNs = engine::SecondsToNs(kDefaultTotal);  // total less elapsed; 0 once complete
};
