/*
 * Presses buttons directly through Press() and checks both its return value and which click
 * listeners ran. The fixture's buttons all feed one click counter, so a test can tell a reported
 * press from one that reached a listener. The cases cover removing listeners, the states of the
 * button, its ancestors and their canvas groups that refuse a press, and a listener that throws.
 */
#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>

#include "platform/engine/Engine.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "tests/support/EngineTest.h"

namespace {
using engine::GameObject;
using ui::Button;
using ui::CanvasGroup;

class UiButton : public testing_support::EngineTest {
 protected:
  int clicks = 0;

  Button* MakeButton(GameObject* parent = nullptr) {
    auto* button = GameObject::Create("Button", parent)->AddComponent<Button>();
    // Added before the button is handed out, so this listener comes ahead of those a test adds;
    // the throwing-listener test relies on that.
    button->onClick.AddListener([this] { ++clicks; });
    return button;
  }
};

TEST_F(UiButton, ListenersCanBeRemovedOneByOneOrAllAtOnce) {
  Button* button = MakeButton();
  int first = 0, second = 0;
  const engine::ListenerId firstId = button->onClick.AddListener([&first] { ++first; });
  button->onClick.AddListener([&second] { ++second; });

  ASSERT_TRUE(button->Press());
  button->onClick.RemoveListener(firstId);
  ASSERT_TRUE(button->Press());
  // Two presses so far: the removed listener saw the first only, the other two saw both.
  EXPECT_EQ(first, 1);
  EXPECT_EQ(second, 2);
  EXPECT_EQ(clicks, 2);

  // Also removes the fixture's own counting listener, so `clicks` stays at 2 after the third
  // press.
  button->onClick.RemoveAllListeners();
  EXPECT_TRUE(button->Press()) << "a usable button is pressed even with nobody listening";
  EXPECT_EQ(second, 2);
  EXPECT_EQ(clicks, 2);
}

TEST_F(UiButton, PressFiresOnlyWhenActiveEnabledAndInteractable) {
  // Each case builds Panel/Inner/Button and spoils (or not) one thing along the way.
  struct Case {
    const char* what;
    std::function<void(GameObject& panel, GameObject& inner, Button& button)> arrange;
    bool fires;
  };
  const Case cases[] = {
      {"plain", [](GameObject&, GameObject&, Button&) {}, true},
      {"not interactable", [](GameObject&, GameObject&, Button& b) { b.interactable = false; }, false},
      {"disabled", [](GameObject&, GameObject&, Button& b) { b.SetEnabled(false); }, false},
      {"object inactive", [](GameObject&, GameObject&, Button& b) { b.gameObject()->SetActive(false); },
       false},
      {"ancestor inactive", [](GameObject& p, GameObject&, Button&) { p.SetActive(false); }, false},
      {"ancestor group locked",
       [](GameObject& p, GameObject&, Button&) { p.AddComponent<CanvasGroup>()->interactable = false; },
       false},
      {"own group locked",
       [](GameObject&, GameObject&, Button& b) {
         b.gameObject()->AddComponent<CanvasGroup>()->interactable = false;
       },
       false},
      {"ancestor group open",
       [](GameObject& p, GameObject&, Button&) { p.AddComponent<CanvasGroup>()->interactable = true; }, true},
      {"locked group above one that ignores parents",
       [](GameObject& p, GameObject& i, Button&) {
         // The inner group ignores its parents, so the search for a lock ends there and the
         // panel's closed group has no say.
         p.AddComponent<CanvasGroup>()->interactable = false;
         i.AddComponent<CanvasGroup>()->ignoreParentGroups = true;
       },
       true},
      {"the group that ignores parents is itself locked",
       [](GameObject&, GameObject& i, Button&) {
         auto* g = i.AddComponent<CanvasGroup>();
         g->ignoreParentGroups = true;
         // Ignoring parents shuts out only the groups above; the group's own lock still applies to
         // the button below it.
         g->interactable = false;
       },
       false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    auto* panel = GameObject::Create("Panel");
    auto* inner = GameObject::Create("Inner", panel);
    Button* button = MakeButton(inner);
    c.arrange(*panel, *inner, *button);
    // The counter belongs to the fixture and would otherwise carry clicks over from earlier cases.
    clicks = 0;
    EXPECT_EQ(button->Press(), c.fires);
    EXPECT_EQ(clicks, c.fires ? 1 : 0);
    engine::DestroyImmediate(panel);
  }
}

TEST_F(UiButton, BlockingRaycastsAloneDoesNotStopInteraction) {
  auto* panel = GameObject::Create("Panel");
  // Only `interactable` decides whether Press() works; turning off `blocksRaycasts` leaves the
  // button usable.
  panel->AddComponent<CanvasGroup>()->blocksRaycasts = false;
  EXPECT_TRUE(MakeButton(panel)->Press());
}

TEST_F(UiButton, AThrowingListenerIsLoggedAndDoesNotEscape) {
  Button* button = MakeButton();
  button->onClick.AddListener([] { throw std::runtime_error("shop closed"); });
  // Starts false, so if Press() threw, the assignment would never happen and the check below would
  // fail as well.
  bool pressed = false;
  EXPECT_NO_THROW(pressed = button->Press());
  EXPECT_TRUE(pressed);
  EXPECT_TRUE(LogContains("shop closed"));
  // The log must also name the object whose listener threw; "Button" is the name MakeButton gives
  // it.
  EXPECT_TRUE(LogContains("Button"));
  EXPECT_EQ(clicks, 1) << "listeners added before the throwing one ran";
}

}  // namespace
