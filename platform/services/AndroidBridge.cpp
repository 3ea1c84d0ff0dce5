/*
 * Answers package queries from an in-memory set and hands out counted references. The references
 * share one counter with the bridge: making one adds to it, Release subtracts, and a move passes
 * the claim on with the count unchanged. GetPackageManager comes first, since the intent request
 * demands its reference.
 */
#include "platform/services/AndroidBridge.h"

#include <utility>

#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"

namespace services {

AndroidBridge::ObjectRef::ObjectRef(std::shared_ptr<int> liveCount, std::string kind)
    : liveCount_(std::move(liveCount)), kind_(std::move(kind)) {
  ++*liveCount_;
}

AndroidBridge::ObjectRef::ObjectRef(ObjectRef&& other) noexcept
    : liveCount_(std::move(other.liveCount_)), kind_(std::move(other.kind_)) {
  other.liveCount_.reset();
  // A moved-from string has no specified content, so it is cleared to give the empty reference its
  // "" kind.
  other.kind_.clear();
}

AndroidBridge::ObjectRef& AndroidBridge::ObjectRef::operator=(ObjectRef&& other) noexcept {
  // Without this test a self-move would release the very reference it should keep.
  if (this != &other) {
    Release();
    liveCount_ = std::move(other.liveCount_);
    kind_ = std::move(other.kind_);
    other.liveCount_.reset();
    other.kind_.clear();
  }
  return *this;
}

void AndroidBridge::ObjectRef::Release() {
  // Makes a repeated Release harmless, so each reference is subtracted once.
  if (!liveCount_) return;
  --*liveCount_;
  liveCount_.reset();
  kind_.clear();
}

AndroidBridge& AndroidBridge::Current() {
  return engine::Engine::Current().Service<AndroidBridge>();
}

void AndroidBridge::Record(std::string request) {
  engine::Log::Info("Android bridge: " + request);
  requests_.push_back(std::move(request));
}

AndroidBridge::ObjectRef AndroidBridge::GetPackageManager() {
  // Recorded before the failure check, so requests that throw are listed too.
  Record("getPackageManager");
  if (requestsFail_) throw AndroidBridgeError("the Android runtime is not available");
  return ObjectRef(liveCount_, "PackageManager");
}

AndroidBridge::ObjectRef AndroidBridge::GetLaunchIntentForPackage(const ObjectRef& packageManager,
                                                                  std::string_view packageName) {
  Record("getLaunchIntentForPackage " + std::string(packageName));
  if (requestsFail_) throw AndroidBridgeError("the Android runtime is not available");
  if (!packageManager || packageManager.kind() != "PackageManager")
    throw AndroidBridgeError("getLaunchIntentForPackage needs a package manager");
  if (installed_.find(packageName) == installed_.end()) return {};
  return ObjectRef(liveCount_, "Intent");
}

}  // namespace services
