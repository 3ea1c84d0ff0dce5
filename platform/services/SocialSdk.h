#pragma once
// SocialSdk: the social-network SDK stand-in, one per engine (Engine::Service). Init takes an
// init callback and a hide callback; the initialisation completes on the main thread in the
// next frame, sets IsInitialized (unless a test made it fail) and then calls the init
// callback. App activations are counted and logged ("Social SDK: app activated").
//
// The hide callback is the SDK telling the game that its own screen covers the game
// (isGameShown false) or has gone (true); nothing in the stand-in covers the game, so tests
// raise it with RaiseHide. Callbacks that throw are logged; the SDK's state stays as it is.
#include <functional>
#include <memory>

namespace engine {
class Engine;
}  // namespace engine

namespace services {

class SocialSdk {
 public:
  using InitCallback = std::function<void()>;
  using HideCallback = std::function<void(bool isGameShown)>;

  SocialSdk();
  SocialSdk(const SocialSdk&) = delete;
  SocialSdk& operator=(const SocialSdk&) = delete;

  // The stand-in of the current engine.
  static SocialSdk& Current();

  bool IsInitialized() const { return initialized_; }
  // Starts the initialisation; a later Init replaces both callbacks (and is logged as a warning
  // when the SDK is already initialised).
  void Init(InitCallback onInitComplete, HideCallback onHideGame);
  void ActivateApp();
  int appActivations() const { return appActivations_; }
  int initCalls() const { return initCalls_; }

  // ---- test controls ----
  // Initialisations completing from now on fail: IsInitialized stays false, the callback runs.
  void SetInitFails(bool fails) { initFails_ = fails; }
  // Calls the hide callback of the last Init, if any.
  void RaiseHide(bool isGameShown);

 private:
  void CompleteInit();

  engine::Engine* engine_;
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);  // posted completions check it
  InitCallback onInitComplete_;
  HideCallback onHideGame_;
  bool initialized_ = false;
  bool initFails_ = false;
  int appActivations_ = 0;
  int initCalls_ = 0;
};

}  // namespace services
