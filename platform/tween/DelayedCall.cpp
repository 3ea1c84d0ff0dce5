#include "platform/tween/DelayedCall.h"

#include "platform/engine/Time.h"
#include "platform/tween/TweenManager.h"

namespace tween {
namespace {

// A tween that only takes time; its action runs as it completes, before OnComplete.
class WaitTween final : public Tween {
 public:
  WaitTween(double seconds, std::function<void()> action) : Tween(engine::SecondsToNs(seconds), Ease::Linear) {
    finishAction_ = std::move(action);
  }

 protected:
  void Render(float /*eased*/, int /*loop*/) override {}
};

}  // namespace

std::shared_ptr<Tween> DelayedCall(double seconds, std::function<void()> callback, bool unscaled,
                                   engine::Object* owner) {
  auto wait = std::make_shared<WaitTween>(seconds, std::move(callback));
  wait->SetUpdate(unscaled).SetTarget(owner);
  return detail::Play(std::shared_ptr<Tween>(std::move(wait)));
}

}  // namespace tween
