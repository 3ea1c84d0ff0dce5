#pragma once
// InstallAttribution: the install-attribution SDK stand-in, one per engine (Engine::Service).
// It keeps what the game configures (the iOS tracking-authorization request, the wait for
// its answer, the app id per platform), whether it was started, and the events sent to it,
// each logged ("Attribution event: <name>"). Nothing leaves the process.
//
// The wait for the tracking-authorization answer is only recorded: there is no prompt to
// answer here, so nothing ever waits. Main thread only.
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/services/AnalyticsEvent.h"

namespace services {

class InstallAttribution {
 public:
  // The stand-in of the current engine.
  static InstallAttribution& Current();

  void EnableTrackingAuthorizationRequest(bool enabled) { trackingRequestEnabled_ = enabled; }
  void SetAutoRequestTrackingAuthorization(bool automatic) { autoRequestTracking_ = automatic; }
  // The longest the SDK would hold its first report for the answer; recorded, never waited.
  void WaitForTrackingAuthorization(int timeoutSeconds) { trackingTimeoutSeconds_ = timeoutSeconds; }
  void SetIosAppId(std::string appId) { iosAppId_ = std::move(appId); }
  void SetAndroidAppId(std::string appId) { androidAppId_ = std::move(appId); }

  // Starts reporting under the app id of the engine's platform (logged).
  void Start();
  void SendEvent(std::string_view name, std::vector<EventParameter> parameters = {});

  bool trackingRequestEnabled() const { return trackingRequestEnabled_; }
  bool autoRequestTracking() const { return autoRequestTracking_; }
  int trackingTimeoutSeconds() const { return trackingTimeoutSeconds_; }  // 0 until set
  const std::string& iosAppId() const { return iosAppId_; }
  const std::string& androidAppId() const { return androidAppId_; }
  bool isStarted() const { return started_; }
  // The id the SDK reports under on the engine's platform: the iOS id on iOS, else Android's.
  const std::string& appIdForPlatform() const;
  // Every event sent so far, in sending order.
  const std::vector<AnalyticsEvent>& events() const { return events_; }

 private:
  bool trackingRequestEnabled_ = false;
  bool autoRequestTracking_ = false;
  int trackingTimeoutSeconds_ = 0;
  std::string iosAppId_;
  std::string androidAppId_;
  bool started_ = false;
  std::vector<AnalyticsEvent> events_;
};

}  // namespace services
