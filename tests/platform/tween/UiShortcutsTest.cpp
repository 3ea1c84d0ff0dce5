/*
 * Runs each UI tween shortcut on a real component and reads the property back at half time and at
 * the end. A table supplies a function that adds the component and starts the tween, and another
 * that finds the same component and reads one float from it. Each row runs on two objects at once,
 * one kept to the end and one destroyed midway. A last test passes a null control.
 */
#include <gtest/gtest.h>

#include "platform/engine/Engine.h"
#include "platform/engine/SpriteRenderer.h"
#include "platform/tween/Tweens.h"
#include "platform/tween/UiShortcuts.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "tests/support/EngineTest.h"

namespace {
using engine::GameObject;
using testing_support::EngineTest;

using UiShortcuts = EngineTest;

// Each shortcut reaches its own property, halfway at half time with a linear ease, and
// stops quietly when the control's object is destroyed.
TEST_F(UiShortcuts, EachShortcutTweensItsPropertyAndDiesWithItsControl) {
  struct Case {
    const char* name;
    std::function<std::shared_ptr<tween::Tween>(GameObject*)> start;
    std::function<float(GameObject*)> read;
    // Expected readings at 0.5 s and 1 s. With a linear ease, `half` is the midpoint between the
    // start and `end`: a size delta width of 200 on the way to 300 means it began at 100.
    float half, end;
  };
  const Case cases[] = {
      {"canvas group fade", [](GameObject* g) { return tween::DOFade(g->AddComponent<ui::CanvasGroup>(), 0, 1); },
       [](GameObject* g) { return g->GetComponent<ui::CanvasGroup>()->alpha(); }, 0.5f, 0},
      {"text fade", [](GameObject* g) { return tween::DOFade(g->AddComponent<ui::Text>(), 0, 1); },
       [](GameObject* g) { return g->GetComponent<ui::Text>()->color.a; }, 0.5f, 0},
      {"sprite fade", [](GameObject* g) { return tween::DOFade(g->AddComponent<engine::SpriteRenderer>(), 0, 1); },
       [](GameObject* g) { return g->GetComponent<engine::SpriteRenderer>()->color().a; }, 0.5f, 0},
      {"image colour",
       [](GameObject* g) { return tween::DOColor(g->AddComponent<ui::Image>(), engine::Color{0, 0, 0, 1}, 1); },
       [](GameObject* g) { return g->GetComponent<ui::Image>()->color.r; }, 0.5f, 0},
      {"fill amount",
       [](GameObject* g) {
         auto* image = g->AddComponent<ui::Image>();
         // Sets the start explicitly, because the expected half of 0.5 holds only for a fill that
         // runs from 0 to 1.
         image->SetFillAmount(0);
         return tween::DOFillAmount(image, 1, 1);
       },
       [](GameObject* g) { return g->GetComponent<ui::Image>()->fillAmount(); }, 0.5f, 1},
      {"anchored x", [](GameObject* g) { return tween::DOAnchorPosX(g->AddComponent<ui::RectTransform>(), 100, 1); },
       [](GameObject* g) { return g->GetComponent<ui::RectTransform>()->anchoredPosition.x; }, 50, 100},
      {"anchored position",
       [](GameObject* g) { return tween::DOAnchorPos(g->AddComponent<ui::RectTransform>(), {0, -40}, 1); },
       [](GameObject* g) { return g->GetComponent<ui::RectTransform>()->anchoredPosition.y; }, -20, -40},
      {"size delta",
       [](GameObject* g) { return tween::DOSizeDelta(g->AddComponent<ui::RectTransform>(), {300, 100}, 1); },
       [](GameObject* g) { return g->GetComponent<ui::RectTransform>()->sizeDelta.x; }, 200, 300},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto* kept = GameObject::Create("Kept");
    c.start(kept)->SetEase(tween::Ease::Linear);
    auto* doomed = GameObject::Create("Doomed");
    bool completed = false;
    // The callback refers to a local of this loop pass, so the tween must be over before the pass
    // ends.
    c.start(doomed)->SetEase(tween::Ease::Linear).OnComplete([&] { completed = true; });
    RunFor(0.5);
    EXPECT_NEAR(c.read(kept), c.half, 1e-3);
    engine::DestroyImmediate(doomed);
    // The second half would have finished the doomed tween too, so `completed` staying false shows
    // that the destruction ended it, while the kept one reaches its end value.
    RunFor(0.5);
    EXPECT_NEAR(c.read(kept), c.end, 1e-4);
    EXPECT_FALSE(completed);
    engine::DestroyImmediate(kept);
  }
}

TEST_F(UiShortcuts, NullControlGetsAStoppedTweenAndALogLine) {
  // The cast picks the overload: DOFade also takes Text and SpriteRenderer pointers, so a bare
  // nullptr would be ambiguous. The result can be dereferenced even though there was no target.
  auto t = tween::DOFade(static_cast<ui::CanvasGroup*>(nullptr), 0, 1);
  EXPECT_FALSE(t->IsActive());
  EXPECT_TRUE(LogContains("DOFade: no target, nothing to tween"));
}

}  // namespace
