#pragma once
// InternetConnectivityCheck: the offline guard. Every frame it records whether the device has
// a network; while it has none and no message box exists, it shows "No Internet Connection",
// whose OK leaves whatever the player was doing and takes the offline route to the hub.
// Other screens read the flag (the hub's update button, the battle's speed).
#include "frame/Singleton.h"

class InternetConnectivityCheck : public Singleton<InternetConnectivityCheck> {
 public:
  static constexpr const char* kTitle = "No Internet Connection";
  static constexpr const char* kMessage = "Internet connection is lost. Please try again later!";

  bool getInternetStatus() const { return m_isConnectingInternet; }

  bool m_isConnectingInternet = true;

 protected:
  void Update() override;

 private:
  static void OnOfflineOK();
};
