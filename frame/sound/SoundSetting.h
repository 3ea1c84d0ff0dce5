#pragma once
// SoundSetting: the settings popup's music and effects controls. Each part has a switch (a
// button with an on and an off icon) and a volume slider; both edit the local settings and
// the SoundsManager's sources at once.
//
// Turning a switch off moves its slider to the minimum and stores that as the volume;
// turning it on moves the slider to the maximum: the volume chosen before is not kept.
#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"

namespace ui {
class Button;
class Slider;
}  // namespace ui

class SoundSetting : public engine::Behaviour {
 public:
  engine::Ref<ui::Button> m_musicButton;
  engine::Ref<ui::Button> m_sfxMusicButton;
  engine::Ref<engine::GameObject> m_musicVolumOnIcon;
  engine::Ref<engine::GameObject> m_musicVolumOffIcon;
  engine::Ref<engine::GameObject> m_SFXVolumOnIcon;
  engine::Ref<engine::GameObject> m_SFXVolumOffIcon;
  engine::Ref<ui::Slider> m_musicSlider;
  engine::Ref<ui::Slider> m_sfxSlider;
  bool m_musicSoundEnable = false;
  bool m_sfxSoundEnable = false;

  // Shows the stored switches and volumes.
  void UpdateUI();
  void OnMusicVolumnToggleValueChanged();
  void OnSFXVolumnToggleValueChanged();
  void OnMusicSliderValueChanged();
  void OnSfxSliderValueChanged();
  // The switches and sliders store their values as they change, so there is nothing to save.
  void SaveSoundSetting() {}

 protected:
  // Binds the switches and sliders, then UpdateUI.
  void Start() override;

 private:
  struct Part {
    bool& enabled;
    ui::Slider* slider;
    engine::GameObject* onIcon;
    engine::GameObject* offIcon;
  };
  Part MusicPart();
  Part SfxPart();
  static void ShowPart(const Part& part);
};
