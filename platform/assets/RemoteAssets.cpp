/*
 * Imitates asynchronous loading on the engine's frame loop. LoadAssetAsync only queues a request
 * with a due frame; Tick, run as a late system, takes out the requests that are due, and Complete
 * builds or reuses the template and calls back. Builders, failures and templates are looked up at
 * completion, so changes made while a load is pending still affect it.
 */
#include "platform/assets/RemoteAssets.h"

#include <algorithm>
#include <exception>
#include <utility>

#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"

namespace assets {

RemoteAssets::RemoteAssets() : engine_(&engine::Engine::Current()) {
  // The system captures a bare this and is not unregistered here, so the object must live as long
  // as the engine runs frames. Current gets it as a service of that engine.
  engine_->AddLateSystem([this] { Tick(); });
}

RemoteAssets& RemoteAssets::Current() {
  return engine::Engine::Current().Service<RemoteAssets>();
}

void RemoteAssets::Register(std::string key, Builder builder) {
  // Only the reference is dropped; the old template object is not destroyed here. The erase must
  // also come before the key is moved from on the next line.
  templates_.erase(key);  // a new builder makes a new template
  builders_[std::move(key)] = std::move(builder);
}

bool RemoteAssets::Has(const std::string& key) const {
  return builders_.contains(key);
}

std::vector<std::string> RemoteAssets::Keys() const {
  std::vector<std::string> keys;
  keys.reserve(builders_.size());
  for (const auto& [key, builder] : builders_) keys.push_back(key);
  return keys;
}

void RemoteAssets::LoadAssetAsync(const AssetReference& reference, Callback onComplete) {
  auto frames = loadFrames_.find(reference.key);
  // The due frame is fixed now: a key set to 3 frames and requested in frame 10 completes in frame
  // 13, one without a setting in frame 11.
  const int delay = frames == loadFrames_.end() ? 1 : frames->second;
  // Between frames frameCount() is the last frame run, inside one it is the running frame:
  // either way the earliest completion is in the next frame.
  pending_.push_back({reference.key, std::move(onComplete), engine_->frameCount() + delay});
}

int RemoteAssets::pendingLoads() const {
  return static_cast<int>(pending_.size());
}

void RemoteAssets::SetLoadFrames(const std::string& key, int frames) {
  // Zero and negative counts become 1; otherwise a load could complete in the frame that requested
  // it.
  loadFrames_[key] = std::max(1, frames);
}

void RemoteAssets::SetFailing(const std::string& key, bool failing) {
  if (failing) {
    failing_.insert(key);
  } else {
    failing_.erase(key);
  }
}

void RemoteAssets::ResetControls() {
  // Pending loads keep their due frames, but one that was set to fail can now succeed, since
  // failing is read at completion.
  loadFrames_.clear();
  failing_.clear();
}

void RemoteAssets::Tick() {
  if (pending_.empty()) return;
  const int frame = engine_->frameCount();
  // Taken out first: callbacks may start new loads, which wait for a later frame.
  std::vector<Pending> due;
  for (auto it = pending_.begin(); it != pending_.end();) {
    // With A due in frame 12 and B and C in 11, frame 11 takes out B then C and leaves A, so
    // request order holds among the loads of one frame.
    if (it->dueFrame <= frame) {
      due.push_back(std::move(*it));
      it = pending_.erase(it);
    } else {
      ++it;
    }
  }
  for (Pending& load : due) Complete(load);
}

void RemoteAssets::Complete(Pending& load) {
  LoadResult result;
  if (failing_.contains(load.key)) {
    result.error = "Loading \"" + load.key + "\" failed";
  } else {
    result.asset = TemplateFor(load.key, result.error);
    result.succeeded = result.asset != nullptr;
  }
  // Checked only after the template was asked for, so a load without a callback still builds and
  // keeps it.
  if (!load.onComplete) return;
  try {
    load.onComplete(result);
  } catch (const std::exception& e) {
    engine::Log::Error("RemoteAssets: error in the completion of \"" + load.key + "\": " + e.what());
  } catch (...) {
    engine::Log::Error("RemoteAssets: error in the completion of \"" + load.key + "\": unknown exception");
  }
}

engine::GameObject* RemoteAssets::TemplateFor(const std::string& key, std::string& error) {
  // A template destroyed since (by a test or by content) is made again.
  if (auto made = templates_.find(key); made != templates_.end() && made->second) return made->second.Get();
  auto builder = builders_.find(key);
  if (builder == builders_.end()) {
    error = "No asset registered under \"" + key + "\"";
    engine::Log::Warning("RemoteAssets: " + error);
    return nullptr;
  }
  engine::GameObject* made = nullptr;
  try {
    // Calling an empty std::function would throw; the test turns an empty builder into the "made
    // nothing" failure below.
    made = builder->second ? builder->second() : nullptr;
  } catch (const std::exception& e) {
    error = "The builder of \"" + key + "\" failed: " + e.what();
    engine::Log::Error("RemoteAssets: " + error);
    return nullptr;
  } catch (...) {
    error = "The builder of \"" + key + "\" failed: unknown exception";
    engine::Log::Error("RemoteAssets: " + error);
    return nullptr;
  }
  if (made == nullptr) {
    error = "The builder of \"" + key + "\" made nothing";
    engine::Log::Error("RemoteAssets: " + error);
    return nullptr;
  }
  // Stored only on success, so after a failed build the next load runs the builder again.
  templates_[key] = engine::Ref<engine::GameObject>(made);
  return made;
}

}  // namespace assets
