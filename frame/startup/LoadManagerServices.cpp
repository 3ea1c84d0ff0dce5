// LoadManager's start-up of the outside services: cloud analytics, the social-network SDK and
// install attribution.
#include <string>

#include "frame/analytics/CloudAnalyticsLogEvents.h"
#include "frame/startup/LoadManager.h"
#include "platform/engine/Log.h"
#include "platform/engine/Time.h"
#include "platform/services/AttributionAppIds.h"
#include "platform/services/InstallAttribution.h"
#include "platform/services/SocialSdk.h"

namespace {
constexpr int kTrackingAuthorizationTimeoutSeconds = 90;
constexpr const char* kDownloadAppEvent = "downloadapp";
}  // namespace

// Nothing here waits for the dependency check that InitCloud starts, so app() may still be null
// when Awake returns.
void LoadManager::Awake() {
  InitCloud();
  InitFacebook();
  CloudAnalyticsLogEvents::CheckEventDownloadApp();
  InitAttribution();
}

void LoadManager::InitCloud() {
  services::CloudAnalytics& analytics = services::CloudAnalytics::Current();
  // The continuation runs on the service's pool thread, perhaps after this loader is gone:
  // it touches only the shared slot, the service (which outlives its checks) and the log.
  analytics.CheckDependenciesAsync([slot = app_, service = &analytics](services::DependencyStatus status) {
    if (status == services::DependencyStatus::Available) {
      // app() may read the slot from another thread while this pool thread writes it, so both
      // sides take the same mutex.
      std::lock_guard<std::mutex> lock(slot->mutex);
      slot->app = service->DefaultInstance();
    } else {
      engine::Log::Error("Could not resolve all Cloud dependencies: " +
                         std::string(services::ToString(status)));
    }
  });
}

// Null until the check has succeeded, and for good if it fails. The pointer is copied under the
// lock, so the caller shares ownership and can use the app after the lock is released.
std::shared_ptr<const services::CloudApp> LoadManager::app() const {
  std::lock_guard<std::mutex> lock(app_->mutex);
  return app_->app;
}

void LoadManager::InitFacebook() {
  services::SocialSdk& sdk = services::SocialSdk::Current();
  // An SDK that is already initialised is only activated; Init is not called again and its
  // callbacks are not replaced.
  if (sdk.IsInitialized()) {
    sdk.ActivateApp();
    return;
  }
  // Both callbacks go through this reference and do nothing once the loader is gone.
  engine::Ref<LoadManager> self(this);
  sdk.Init(
      [self] {
        if (LoadManager* loader = self.Get()) loader->InitCallback();
      },
      [self](bool isGameShown) {
        if (LoadManager* loader = self.Get()) loader->OnHideGame(isGameShown);
      });
}

void LoadManager::InitCallback() {
  services::SocialSdk& sdk = services::SocialSdk::Current();
  // The callback firing is not taken as success; the SDK is asked for its state, and a failure is
  // only logged.
  if (sdk.IsInitialized()) {
    sdk.ActivateApp();
    engine::Log::Info("Social SDK initialized");
  } else {
    engine::Log::Error("Failed to Initialize the Social SDK");
  }
}

void LoadManager::OnHideGame(bool isGameShown) {
  engine::Time::SetTimeScale(isGameShown ? 1.0f : 0.0f);
}

void LoadManager::InitAttribution() {
  services::InstallAttribution& attribution = services::InstallAttribution::Current();
  // The authorization settings and both app ids are handed over before Start, so the service
  // starts with them in place; the event is sent after it.
  attribution.EnableTrackingAuthorizationRequest(true);
  attribution.SetAutoRequestTrackingAuthorization(true);
  attribution.WaitForTrackingAuthorization(kTrackingAuthorizationTimeoutSeconds);
  const services::AttributionAppIds ids = services::AttributionAppIds::FromSettings();
  attribution.SetIosAppId(ids.ios);
  attribution.SetAndroidAppId(ids.android);
  attribution.Start();
  attribution.SendEvent(kDownloadAppEvent);
}
