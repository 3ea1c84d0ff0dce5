/*
 * Links the music and effects controls to the stored settings and the live sound sources. UpdateUI
 * carries values from the settings to the controls; the change handlers carry them back to the
 * settings and to SoundsManager. A Part bundles the switch, slider and icons of one side, so that
 * both sides share the same display code.
 */
#include "frame/sound/SoundSetting.h"

#include "frame/DragonDefine.h"
#include "frame/sound/SoundsManager.h"
#include "frame/ui/PanelAccess.h"
#include "platform/engine/Log.h"
#include "platform/ui/Button.h"
#include "platform/ui/Slider.h"

// `enabled` is bound by reference, so writing it through the returned Part changes
// m_musicSoundEnable itself, even where the Part is const.
SoundSetting::Part SoundSetting::MusicPart() {
  return {m_musicSoundEnable, m_musicSlider.Get(), m_musicVolumOnIcon.Get(), m_musicVolumOffIcon.Get()};
}

SoundSetting::Part SoundSetting::SfxPart() {
  return {m_sfxSoundEnable, m_sfxSlider.Get(), m_SFXVolumOnIcon.Get(), m_SFXVolumOffIcon.Get()};
}

void SoundSetting::Start() {
  // The listeners capture this reference instead of a bare pointer, so an event that arrives after
  // the popup is destroyed does nothing.
  const engine::Ref<SoundSetting> self(this);
  if (m_musicButton) {
    m_musicButton->onClick.AddListener([self] {
      if (self) self->OnMusicVolumnToggleValueChanged();
    });
  }
  if (m_sfxMusicButton) {
    m_sfxMusicButton->onClick.AddListener([self] {
      if (self) self->OnSFXVolumnToggleValueChanged();
    });
  }
  if (m_musicSlider) {
    m_musicSlider->onValueChanged.AddListener([self](float) {
      if (self) self->OnMusicSliderValueChanged();
    });
  }
  if (m_sfxSlider) {
    m_sfxSlider->onValueChanged.AddListener([self](float) {
      if (self) self->OnSfxSliderValueChanged();
    });
  }
  UpdateUI();
}

// One of the two icons shows at a time, and the slider can be moved only while its part is on.
void SoundSetting::ShowPart(const Part& part) {
  SetActive(part.onIcon, part.enabled);
  SetActive(part.offIcon, !part.enabled);
  if (part.slider) part.slider->interactable = part.enabled;
}

void SoundSetting::UpdateUI() {
  const Part music = MusicPart();
  music.enabled = DragonDefine::GetBackgroundMusicEnable();
  if (music.slider) music.slider->SetValue(DragonDefine::GetBackgroundMusicVolume());
  ShowPart(music);

  const Part sfx = SfxPart();
  sfx.enabled = DragonDefine::GetSFXMusicEnable();
  if (sfx.slider) sfx.slider->SetValue(DragonDefine::GetSFXMusicVolume());
  ShowPart(sfx);
}

namespace {
// On: the slider jumps to its maximum; off: to its minimum.
void JumpSlider(ui::Slider* slider, bool on) {
  if (slider) slider->SetValue(on ? slider->maxValue() : slider->minValue());
}
}  // namespace

void SoundSetting::OnMusicVolumnToggleValueChanged() {
  const Part music = MusicPart();
  music.enabled = !music.enabled;
  DragonDefine::SetBackgroundMusicEnable(music.enabled);
  ShowPart(music);
  JumpSlider(music.slider, music.enabled);
  // Has to follow the jump because it reads the slider back. On a slider from 0 to 1 standing at
  // 0.4, switching off stores 0 and switching on again stores 1. Without a slider the switch is
  // still stored, but the volume is not.
  OnMusicSliderValueChanged();
}

void SoundSetting::OnSFXVolumnToggleValueChanged() {
  const Part sfx = SfxPart();
  sfx.enabled = !sfx.enabled;
  DragonDefine::SetSFXMusicEnable(sfx.enabled);
  ShowPart(sfx);
  JumpSlider(sfx.slider, sfx.enabled);
  OnSfxSliderValueChanged();
}

void SoundSetting::OnMusicSliderValueChanged() {
  if (!m_musicSlider) {
    engine::Log::Warning("SoundSetting has no music slider");
    return;
  }
  const float value = m_musicSlider->value();
  SoundsManager::Instance()->SetBGMusicVolume(value);
  DragonDefine::SetBackgroundMusicVolume(value);
}

void SoundSetting::OnSfxSliderValueChanged() {
  if (!m_sfxSlider) {
    engine::Log::Warning("SoundSetting has no effects slider");
    return;
  }
  const float value = m_sfxSlider->value();
  SoundsManager::Instance()->SetSFXVolume(value);
  DragonDefine::SetSFXMusicVolume(value);
}
