/*
 * Completes initialisation through the engine's dispatch queue and guards the game's callbacks
 * against exceptions. Init stores the callbacks and posts CompleteInit, which settles the state
 * before calling back. RaiseHide uses the hide callback stored by the latest Init.
 */
#include "platform/services/SocialSdk.h"

#include <exception>
#include <string>
#include <utility>

#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"
#include "platform/engine/MainThread.h"

namespace services {

namespace {
// Logs whatever the callback throws, so it never reaches the dispatch queue or the caller of
// RaiseHide. Callers check for an empty function first.
template <class Fn>
void RunCallback(const char* which, Fn&& callback) {
  try {
    callback();
  } catch (const std::exception& e) {
    engine::Log::Error(std::string("Social SDK: error in the ") + which + " callback: " + e.what());
  } catch (...) {
    engine::Log::Error(std::string("Social SDK: error in the ") + which + " callback: unknown exception");
  }
}
}  // namespace

SocialSdk::SocialSdk() : engine_(&engine::Engine::Current()) {}

SocialSdk& SocialSdk::Current() {
  return engine::Engine::Current().Service<SocialSdk>();
}

void SocialSdk::Init(InitCallback onInitComplete, HideCallback onHideGame) {
  if (initialized_) engine::Log::Warning("Social SDK: Init called again after the SDK was initialised");
  ++initCalls_;
  onInitComplete_ = std::move(onInitComplete);
  onHideGame_ = std::move(onHideGame);
  // Lets a completion that outlives this object be skipped.
  std::weak_ptr<bool> alive = alive_;
  engine_->dispatchQueue()->Post([this, alive] {
    if (alive.lock()) CompleteInit();
  });
}

void SocialSdk::CompleteInit() {
  // Success is sticky: once initialised, a later Init that is set to fail leaves the flag true,
  // and the log still says initialised.
  initialized_ = initialized_ || !initFails_;
  engine::Log::Info(initialized_ ? "Social SDK: initialised" : "Social SDK: initialisation failed");
  // A copy: the callback may call Init, which replaces the one running.
  InitCallback callback = onInitComplete_;
  if (callback) RunCallback("init", callback);
}

void SocialSdk::ActivateApp() {
  ++appActivations_;
  engine::Log::Info("Social SDK: app activated");
}

void SocialSdk::RaiseHide(bool isGameShown) {
  if (!onHideGame_) return;
  // A copy: the callback may call Init, which replaces the one running.
  HideCallback callback = onHideGame_;
  // The lambda binds the argument, since RunCallback calls with none.
  RunCallback("hide", [&] { callback(isGameShown); });
}

}  // namespace services
