#include "frame/GameConfig.h"

#include "platform/engine/PlayerPrefs.h"

using engine::PlayerPrefs;

void GameConfig::SetAccountIDLocal(const std::string& id) { PlayerPrefs::SetString(ACCOUNT_ID_LOCAL, id); }
std::string GameConfig::GetAccountIDLocal() { return PlayerPrefs::GetString(ACCOUNT_ID_LOCAL, ""); }
void GameConfig::SetIDLocal(const std::string& ID) { PlayerPrefs::SetString(ID_KEY, ID); }
std::string GameConfig::GetIDLocal() { return PlayerPrefs::GetString(ID_KEY, ""); }
void GameConfig::SetReferralCodeNoti(int notiNum) { PlayerPrefs::SetInt(REFERRAL_CODE_NOTI, notiNum); }
int GameConfig::GetReferralCodeNoti() { return PlayerPrefs::GetInt(REFERRAL_CODE_NOTI, 0); }
