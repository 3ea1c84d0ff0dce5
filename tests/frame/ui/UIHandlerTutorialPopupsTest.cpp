// The panel registry's tutorial popups (ShowDialogue, ShowFocus, HideCurrentFocus) over
// stand-in popup classes installed through TutorialPopupsSeam, as the lobby installs the real
// ones: each made once below the registry and reused, the steps of every call in order, the
// highlighter never made by HideCurrentFocus, and a template without its popup keeping nothing.
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "frame/ui/TutorialPopups.h"
#include "frame/ui/UIHandler.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Resources.h"
#include "platform/ui/RectTransform.h"
#include "tests/support/EngineTest.h"

namespace {

using engine::GameObject;

// One list for both popups, so the order of calls between them is visible too; the fixture clears
// it before each test.
std::vector<std::string> g_steps;

// Show records nothing here. The tutorial popups are driven through the seam's calls, and those
// write the steps, using Active to add the popup's state.
struct StandIn : UIBase {
  void Show() override {}
  void Hide() override {}
  void Back() override {}
  void Next() override {}
  std::string Active() const { return gameObject()->activeInHierarchy() ? "yes" : "no"; }
};
// Nothing but a distinct type, by which GetComponent and the counting helper tell the speech panel
// from the highlighter.
struct StandInDialogue : StandIn {};
struct StandInFocus : StandIn {};

// The casts to StandIn hold because the popups handed back in are those the first two methods
// returned, and both types derive from it.
class StandInPopups final : public TutorialPopups {
 public:
  UIBase* DialogueOn(GameObject& copy) override { return copy.GetComponent<StandInDialogue>(); }
  UIBase* TutorialFocusOn(GameObject& copy) override { return copy.GetComponent<StandInFocus>(); }
  // Puts every argument into one line, such as "dialogue 0 hello left 3 Target active=yes". The
  // speaker appears as its enum number, and a null target is written as "none".
  void ShowDialogue(UIBase& popup, CharacterDialogue speaker, const std::string& message, bool isLeft,
                    int arrowPos, GameObject* target) override {
    g_steps.push_back("dialogue " + std::to_string(static_cast<int>(speaker)) + " " + message + " " +
                      (isLeft ? "left" : "right") + " " + std::to_string(arrowPos) + " " +
                      (target ? target->name() : "none") +
                      " active=" + static_cast<StandIn&>(popup).Active());
  }
  // Accepts a null control, recorded as "none", since the registry passes on a focus request
  // without one.
  void HighlightUI(UIBase& popup, GameObject* control, int arrowPos) override {
    g_steps.push_back("highlight " + (control ? control->name() : std::string("none")) + " " +
                      std::to_string(arrowPos) + " active=" + static_cast<StandIn&>(popup).Active());
  }
  void DisableCurrentHighlight(UIBase& /*popup*/) override { g_steps.push_back("disable"); }
};

// Saved inactive, off centre and at double scale. The inactive start matters most: it makes
// visible whether a popup was activated before or after it was handed its values.
template <class Popup>
GameObject* PopupTemplate(const char* name) {
  auto* root = GameObject::CreateTemplate(name);
  root->AddComponent<ui::RectTransform>()->anchoredPosition = {40, -25};
  root->transform().SetLocalScale({2, 2, 2});
  root->AddComponent<Popup>();
  root->SetActive(false);
  return root;
}

class TutorialPopupsOfTheRegistry : public testing_support::EngineTest {
 protected:
  // The seam and both template functions are in place before the registry is created and the first
  // frame runs.
  TutorialPopupsOfTheRegistry() {
    g_steps.clear();
    TutorialPopupsSeam::Install(std::make_shared<StandInPopups>());
    engine::Resources::Register(UIHandler::kDialoguePath,
                                [] { return PopupTemplate<StandInDialogue>("UI_Dialogue"); });
    engine::Resources::Register(UIHandler::kTutorialFocusPath,
                                [] { return PopupTemplate<StandInFocus>("UI_TutorialFocus"); });
    registry = GameObject::Create("Canvas")->AddComponent<UIHandler>();
    // Lives below the registry, so the registry's child count includes it; the tests therefore
    // count popups by type.
    target = GameObject::Create("Target", registry->gameObject());
    Step();
  }
  ~TutorialPopupsOfTheRegistry() override { TutorialPopupsSeam::Install(nullptr); }

  template <class Popup>
  std::vector<Popup*> Made() const {
    // Searches inactive objects too, so a copy left behind switched off does not go unnoticed.
    return registry->gameObject()->GetComponentsInChildren<Popup>(true);
  }

  UIHandler* registry = nullptr;
  GameObject* target = nullptr;
};

TEST_F(TutorialPopupsOfTheRegistry, EachIsMadeOnceBelowTheRegistryCentredAtScaleOneAndReused) {
  registry->ShowDialogue(CharacterDialogue::Guider, "hello", true, 3, target);
  // On this first call the highlighter is still inactive, as its template was, when it gets its
  // control; it is switched on afterwards. The second ShowFocus finds it active from this call,
  // hence "active=no" and then "active=yes" in the expected steps.
  registry->ShowFocus(target, 1);
  registry->ShowDialogue(CharacterDialogue::Player, "again", false, 2, nullptr);
  // A null target is passed through and does not stop the call.
  registry->ShowFocus(nullptr, 3);
  ASSERT_EQ(Made<StandInDialogue>().size(), 1u);
  ASSERT_EQ(Made<StandInFocus>().size(), 1u);
  for (UIBase* popup : std::vector<UIBase*>{Made<StandInDialogue>()[0], Made<StandInFocus>()[0]}) {
    EXPECT_EQ(popup->gameObject()->parent(), registry->gameObject());
    EXPECT_EQ(popup->gameObject()->transform().localScale(), engine::Vector3::one());
    EXPECT_EQ(popup->GetComponent<ui::RectTransform>()->anchoredPosition, (engine::Vector2{0, 0}));
  }
  // The registry's references must name the very objects found in the hierarchy, which rules out a
  // kept popup that is not the visible one.
  EXPECT_EQ(registry->dialogue.Get(), Made<StandInDialogue>()[0]);
  EXPECT_EQ(registry->tutorialFocus.Get(), Made<StandInFocus>()[0]);
  // The speech panel is activated before it is handed its values; the highlighter after.
  EXPECT_EQ(g_steps, (std::vector<std::string>{
                         "dialogue 0 hello left 3 Target active=yes", "highlight Target 1 active=no",
                         "dialogue 1 again right 2 none active=yes", "highlight none 3 active=yes"}));
}

TEST_F(TutorialPopupsOfTheRegistry, HidingTheFocusNeverMakesItAndOnlyReachesAMadeOne) {
  // With no highlighter made yet this does nothing: no popup appears and the seam is not called.
  registry->HideCurrentFocus();
  EXPECT_TRUE(Made<StandInFocus>().empty());
  EXPECT_TRUE(g_steps.empty());
  registry->ShowFocus(target, 1);
  registry->HideCurrentFocus();
  // Only the last entry is compared, because ShowFocus has already added its highlight step before
  // it.
  EXPECT_EQ(g_steps.back(), "disable");
}

TEST_F(TutorialPopupsOfTheRegistry, ADestroyedHighlighterIsMadeAgain) {
  registry->ShowFocus(target, 1);
  // The object is destroyed directly, without telling the registry, whose reference must notice by
  // itself after the next frame.
  engine::Destroy(registry->tutorialFocus->gameObject());
  Step();
  EXPECT_FALSE(registry->tutorialFocus);
  // A destroyed highlighter counts the same as one never made, so hiding must neither reach the
  // old object nor build a new one.
  registry->HideCurrentFocus();
  EXPECT_TRUE(Made<StandInFocus>().empty());
  // Showing is what makes it again, and the registry's reference then holds the new popup.
  registry->ShowFocus(target, 1);
  EXPECT_EQ(Made<StandInFocus>().size(), 1u);
  EXPECT_TRUE(registry->tutorialFocus);
}

TEST_F(TutorialPopupsOfTheRegistry, WithoutTheLobbyInstalledNeitherIsMadeAndNothingIsKept) {
  TutorialPopupsSeam::Install(nullptr);
  EXPECT_THROW(registry->ShowDialogue(CharacterDialogue::Guider, "hello", true, 1, nullptr),
               std::runtime_error);
  EXPECT_THROW(registry->ShowFocus(target, 1), std::runtime_error);
  // Gives any copy marked for destruction a frame to go before the hierarchy is searched.
  Step();
  EXPECT_FALSE(registry->dialogue);
  EXPECT_FALSE(registry->tutorialFocus);
  // Checked apart from the references above: an empty reference alone would not show that a copy
  // had stayed below the registry.
  EXPECT_TRUE(Made<StandInDialogue>().empty());
  EXPECT_TRUE(Made<StandInFocus>().empty());
}

}  // namespace
