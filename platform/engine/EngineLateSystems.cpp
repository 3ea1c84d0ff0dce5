// Engine: the systems registered to run once a frame after Update (the tween manager and the
// other per-engine services), and the hooks run at the very end of the frame.
#include <functional>
#include <memory>
#include <utility>

#include "platform/engine/Engine.h"

namespace engine {

void Engine::AddLateSystem(std::function<void()> update) {
  lateSystems_.push_back(std::make_shared<std::function<void()>>(std::move(update)));
}

void Engine::AddFrameEndHook(std::function<void()> hook) {
  frameEndHooks_.push_back(std::make_shared<std::function<void()>>(std::move(hook)));
}

// By index, not by iterator: one registered while the list runs joins this frame's pass.
void Engine::RunLateSystems() {
  for (std::size_t i = 0; i < lateSystems_.size(); ++i) RunGuarded("a late system", *lateSystems_[i]);
}

void Engine::RunFrameEndHooks() {
  for (std::size_t i = 0; i < frameEndHooks_.size(); ++i) RunGuarded("a frame-end hook", *frameEndHooks_[i]);
}

}  // namespace engine
