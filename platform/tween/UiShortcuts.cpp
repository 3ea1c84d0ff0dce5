/*
 * Plays a tween over one property of a UI control or sprite renderer. Each shortcut gives Make a
 * getter and a setter, which Make binds to the control and passes to To, so the start value is
 * read once the delay is over and not at the call. A null control goes through Stopped instead, so
 * either way the caller receives a Tween object.
 */
#include "platform/tween/UiShortcuts.h"

#include <string>

#include "platform/engine/Log.h"
#include "platform/engine/SpriteRenderer.h"
#include "platform/tween/ValueTween.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"

namespace tween {
namespace {

using engine::Color;
using engine::Vector2;

std::shared_ptr<Tween> Stopped(const char* what) {
  engine::Log::Error(std::string(what) + ": no target, nothing to tween");
  // Null getter and setter are allowed because ValueTween tests each before calling it. To has
  // already handed the tween to the manager, hence the Kill.
  auto inert = To<float>(nullptr, nullptr, nullptr, 0.0f, 0.0);
  inert->Kill();
  return inert;
}

// The getter and setter may use the raw pointer: a tween never calls them once its target is gone.
template <class T, class Target, class Get, class Set>
std::shared_ptr<Tween> Make(const char* what, Target* target, Get get, Set set, T end, double duration) {
  // Must come before To, which takes a null target as a tween bound to nothing; the setter would
  // then run and dereference null.
  if (target == nullptr) return Stopped(what);
  // Both closures capture by value, since the tween outlives this call.
  return To<T>(
      target, [target, get] { return get(*target); }, [target, set](T v) { set(*target, v); }, end, duration);
}

}  // namespace

std::shared_ptr<Tween> DOFade(ui::CanvasGroup* target, float endAlpha, double duration) {
  // SetAlpha clamps, so a fade from 0 to 1.5 is fully opaque once the eased progress passes two
  // thirds.
  return Make<float>(
      "DOFade", target, [](ui::CanvasGroup& g) { return g.alpha(); }, [](ui::CanvasGroup& g, float a) { g.SetAlpha(a); },
      endAlpha, duration);
}

std::shared_ptr<Tween> DOFade(ui::Graphic* target, float endAlpha, double duration) {
  return Make<float>(
      "DOFade", target, [](ui::Graphic& g) { return g.color.a; }, [](ui::Graphic& g, float a) { g.color.a = a; },
      endAlpha, duration);
}

std::shared_ptr<Tween> DOFade(engine::SpriteRenderer* target, float endAlpha, double duration) {
  return Make<float>(
      "DOFade", target, [](engine::SpriteRenderer& r) { return r.color().a; },
      [](engine::SpriteRenderer& r, float a) {
        // The colour is read afresh at each step, so changes other code makes to red, green or
        // blue during the fade are kept.
        Color c = r.color();
        c.a = a;
        r.SetColor(c);
      },
      endAlpha, duration);
}

std::shared_ptr<Tween> DOColor(ui::Graphic* target, Color endColor, double duration) {
  // Writes all four channels, so it also overwrites the alpha of a DOFade on the same graphic when
  // it was created after that fade.
  return Make<Color>(
      "DOColor", target, [](ui::Graphic& g) { return g.color; }, [](ui::Graphic& g, Color c) { g.color = c; }, endColor,
      duration);
}

std::shared_ptr<Tween> DOColor(engine::SpriteRenderer* target, Color endColor, double duration) {
  return Make<Color>(
      "DOColor", target, [](engine::SpriteRenderer& r) { return r.color(); },
      [](engine::SpriteRenderer& r, Color c) { r.SetColor(c); }, endColor, duration);
}

std::shared_ptr<Tween> DOFillAmount(ui::Image* target, float endFill, double duration) {
  // With Incremental loops the clamp holds the bar at full: from 0 to 0.4, the loops end at 0.4,
  // 0.8 and then 1.
  return Make<float>(
      "DOFillAmount", target, [](ui::Image& i) { return i.fillAmount(); },
      [](ui::Image& i, float f) { i.SetFillAmount(f); }, endFill, duration);
}

std::shared_ptr<Tween> DOAnchorPos(ui::RectTransform* target, Vector2 endPosition, double duration) {
  return Make<Vector2>(
      "DOAnchorPos", target, [](ui::RectTransform& r) { return r.anchoredPosition; },
      [](ui::RectTransform& r, Vector2 p) { r.anchoredPosition = p; }, endPosition, duration);
}

std::shared_ptr<Tween> DOAnchorPosX(ui::RectTransform* target, float endX, double duration) {
  // Touches x alone, so it can run beside DOAnchorPosY with another duration, which a DOAnchorPos
  // would overwrite.
  return Make<float>(
      "DOAnchorPosX", target, [](ui::RectTransform& r) { return r.anchoredPosition.x; },
      [](ui::RectTransform& r, float x) { r.anchoredPosition.x = x; }, endX, duration);
}

std::shared_ptr<Tween> DOAnchorPosY(ui::RectTransform* target, float endY, double duration) {
  return Make<float>(
      "DOAnchorPosY", target, [](ui::RectTransform& r) { return r.anchoredPosition.y; },
      [](ui::RectTransform& r, float y) { r.anchoredPosition.y = y; }, endY, duration);
}

std::shared_ptr<Tween> DOSizeDelta(ui::RectTransform* target, Vector2 endSize, double duration) {
  // The end value is a sizeDelta, not a final size: with anchors 0 to 1 under a parent 800 wide,
  // an x of -40 ends at width 760.
  return Make<Vector2>(
      "DOSizeDelta", target, [](ui::RectTransform& r) { return r.sizeDelta; },
      [](ui::RectTransform& r, Vector2 s) { r.sizeDelta = s; }, endSize, duration);
}

}  // namespace tween
