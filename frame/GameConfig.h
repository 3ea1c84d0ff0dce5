#pragma once
// GameConfig: the local settings of the account id, the guest device id and the count of
// referral notifications seen.
#include <string>

class GameConfig {
 public:
  GameConfig() = delete;

  static inline const std::string ACCOUNT_ID_LOCAL = "ACCOUNT_ID_LOCAL_222";
  static inline const std::string ID_KEY = "ID_KEY_LOCAL_122";
  static inline const std::string REFERRAL_CODE_NOTI = "REFERRAL_NOTI_NUMBER_3";

  static void SetAccountIDLocal(const std::string& id);
  static std::string GetAccountIDLocal();  // "" when never set
  static void SetIDLocal(const std::string& ID);
  static std::string GetIDLocal();  // "" when never set
  static void SetReferralCodeNoti(int notiNum);
  static int GetReferralCodeNoti();  // 0 when never set
};
