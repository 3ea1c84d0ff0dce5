#pragma once
// DelayedCall: runs `callback` once `seconds` of scaled (or, with unscaled, real) time have
// passed. Even a zero or negative delay waits for the next tween update, never firing while
// it is being made. With an owner, the call is dropped if the owner is destroyed first.
#include <functional>
#include <memory>

#include "platform/tween/Tween.h"

namespace engine {
class Object;
}

namespace tween {

std::shared_ptr<Tween> DelayedCall(double seconds, std::function<void()> callback, bool unscaled = false,
                                   engine::Object* owner = nullptr);

}  // namespace tween
