#pragma once
// GA4Helper: a second analytics singleton kept for its call sites; every operation does
// nothing. The hub's guest sign-in calls SendEvent_GameLoginSuccessed; nothing calls the rest.
#include <string_view>

#include "frame/Singleton.h"

class GA4Helper : public Singleton<GA4Helper> {
 public:
  void SendEvent_GameLoginSuccessed(std::string_view /*userId*/) {}
  void SendEvent_PlayLevel(std::string_view /*levelId*/) {}
  void SendEvent_WinLevel(std::string_view /*levelId*/) {}
  void SendEvent_LoseLevel(std::string_view /*levelId*/) {}
  void SendEvent_EarnReward(int /*numberDraw*/) {}
};
