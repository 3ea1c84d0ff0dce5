#include "frame/DragonDefine.h"

#include "platform/engine/PlayerPrefs.h"

using engine::PlayerPrefs;

void DragonDefine::SetSpeedUp(int speed) { PlayerPrefs::SetInt(SPEEDUP_KEY, speed); }
int DragonDefine::GetSpeedUp() { return PlayerPrefs::GetInt(SPEEDUP_KEY, 1); }
void DragonDefine::SetBackgroundMusicEnable(bool isOn) { PlayerPrefs::SetInt(BACKGROUND_MUSIC, isOn ? 1 : 0); }
bool DragonDefine::GetBackgroundMusicEnable() { return PlayerPrefs::GetInt(BACKGROUND_MUSIC, 1) == 1; }
void DragonDefine::SetBackgroundMusicVolume(float vol) { PlayerPrefs::SetFloat(BACKGROUND_MUSIC_VOLUME, vol); }
float DragonDefine::GetBackgroundMusicVolume() { return PlayerPrefs::GetFloat(BACKGROUND_MUSIC_VOLUME, 1); }
void DragonDefine::SetSFXMusicEnable(bool isOn) { PlayerPrefs::SetInt(SFX_MUSIC, isOn ? 1 : 0); }
bool DragonDefine::GetSFXMusicEnable() { return PlayerPrefs::GetInt(SFX_MUSIC, 1) == 1; }
void DragonDefine::SetSFXMusicVolume(float vol) { PlayerPrefs::SetFloat(SFX_MUSIC_VOLUME, vol); }
float DragonDefine::GetSFXMusicVolume() { return PlayerPrefs::GetFloat(SFX_MUSIC_VOLUME, 1); }
