#pragma once
// DragonDefine: the code letters of the dragon body symbol with their display words, and
// the local settings of battle speed and sound, each with one typed read and write.
#include <string>

class DragonDefine {
 public:
  static inline const std::string WT = "WT", FR = "FR", TD = "TD", ET = "ET", WD = "WD";
  static inline const std::string WT_WATER = "Water", FR_FIRE = "Fire", TD_THUNDER = "Thunder", ET_EARTH = "Earth",
                                  WD_WOOD = "Wood";
  static inline const std::string TK = "TK", SP = "SP", WR = "WR", MG = "MG", RG = "RG";
  static inline const std::string TK_TANKER = "Tanker", SP_SUPPORT = "Support", WR_Warrior = "Warrior",
                                  MG_Mage = "Mage", RG_Ranger = "Ranger";
  static inline const std::string C = "C", U = "U", R = "R", E = "E", L = "L", M = "M";
  static inline const std::string C_COMMON = "Common", U_UNCOMMON = "Uncommon", R_RARE = "Rare", E_EPIC = "Epic",
                                  L_LEGENDARY = "Legendary", M_MYTHICAL = "Mythical";

  static inline const std::string SPEEDUP_KEY = "SpeedUpKey";
  static inline const std::string BACKGROUND_MUSIC = "BackgroundMusic";
  static inline const std::string SFX_MUSIC = "SFXMusic";
  static inline const std::string BACKGROUND_MUSIC_VOLUME = "BackgroundMusicVolume";
  static inline const std::string SFX_MUSIC_VOLUME = "SFXMusicVolume";

  static void SetSpeedUp(int speed);
  static int GetSpeedUp();  // 1 when never set
  // On and off are stored as 1 and 0; only a stored 1 reads as on (absent reads as on).
  static void SetBackgroundMusicEnable(bool isOn);
  static bool GetBackgroundMusicEnable();
  static void SetBackgroundMusicVolume(float vol);
  static float GetBackgroundMusicVolume();  // 1 when never set
  static void SetSFXMusicEnable(bool isOn);
  static bool GetSFXMusicEnable();
  static void SetSFXMusicVolume(float vol);
  static float GetSFXMusicVolume();  // 1 when never set
};
