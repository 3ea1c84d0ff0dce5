/*
 * Drives selection through the EventSystem and checks which object ends up selected and which
 * callbacks were raised, in what order. Probe controls write each callback into a journal that the
 * fixture shares between them, so one list shows the order across several controls. Most selection
 * tests make the EventSystem first, because selecting needs a current one. The last test follows
 * hand-set navigation links between buttons and needs no EventSystem.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/engine/Engine.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Selectable.h"
#include "tests/support/EngineTest.h"

namespace {
using engine::GameObject;
using ui::EventSystem;

// Records its select/deselect calls, and what the EventSystem had selected meanwhile.
struct Probe : ui::Selectable {
  // Each probe starts with a journal of its own, so the callbacks never meet a null pointer;
  // MakeProbe then swaps in the shared one.
  std::shared_ptr<std::vector<std::string>> journal = std::make_shared<std::vector<std::string>>();
  // Runs inside OnSelect, while the selection change is still in progress, which lets a test try a
  // nested change.
  std::function<void()> onSelected;

 protected:
  void OnSelect() override {
    journal->push_back(gameObject()->name() + ".select");
    if (onSelected) onSelected();
  }
  void OnDeselect() override {
    // Needs a current EventSystem, because the result is dereferenced unchecked. Asking it here
    // records what it still reports as selected while the old control is being told.
    const GameObject* now = EventSystem::current()->currentSelectedGameObject();
    journal->push_back(gameObject()->name() + ".deselect while " + (now ? now->name() : "none") +
                       " selected");
  }
};

class UiEventSystem : public testing_support::EngineTest {
 protected:
  std::shared_ptr<std::vector<std::string>> journal = std::make_shared<std::vector<std::string>>();

  EventSystem* MakeEventSystem() { return GameObject::Create("EventSystem")->AddComponent<EventSystem>(); }
  Probe* MakeProbe(const std::string& name) {
    auto* probe = GameObject::Create(name)->AddComponent<Probe>();
    probe->journal = journal;
    return probe;
  }
};

TEST_F(UiEventSystem, CurrentIsTheFirstEnabledOneOnAnActiveObject) {
  EXPECT_EQ(EventSystem::current(), nullptr);
  EventSystem* disabled = MakeEventSystem();
  disabled->SetEnabled(false);
  EventSystem* inactive = MakeEventSystem();
  inactive->gameObject()->SetActive(false);
  EXPECT_EQ(EventSystem::current(), nullptr);
  EventSystem* live = MakeEventSystem();
  // The disabled and the inactive one were made earlier and must be passed over.
  EXPECT_EQ(EventSystem::current(), live);
}

TEST_F(UiEventSystem, MovingTheSelectionDeselectsTheOldBeforeSelectingTheNew) {
  EventSystem* events = MakeEventSystem();
  Probe* a = MakeProbe("A");
  Probe* b = MakeProbe("B");

  EXPECT_TRUE(events->SetSelectedGameObject(a->gameObject()));
  EXPECT_TRUE(events->SetSelectedGameObject(a->gameObject()));  // already selected: nothing raised
  EXPECT_TRUE(b->Select());
  EXPECT_TRUE(b->IsSelected());
  EXPECT_FALSE(a->IsSelected());
  events->SetSelectedGameObject(nullptr);
  // A.select appears once despite two requests. "A.deselect while A selected" shows that the old
  // object stays current until its callback has run.
  EXPECT_EQ(*journal, (std::vector<std::string>{"A.select", "A.deselect while A selected", "B.select",
                                                "B.deselect while B selected"}));
  EXPECT_EQ(events->currentSelectedGameObject(), nullptr);
}

TEST_F(UiEventSystem, OnlyActiveEnabledSelectablesHearAboutTheSelection) {
  EventSystem* events = MakeEventSystem();
  Probe* a = MakeProbe("A");
  a->SetEnabled(false);
  events->SetSelectedGameObject(a->gameObject());
  // Being disabled silences the callback but does not block the selection itself, unlike Select()
  // on the control, which can refuse.
  EXPECT_EQ(events->currentSelectedGameObject(), a->gameObject()) << "any object can be selected";
  EXPECT_TRUE(journal->empty());
}

TEST_F(UiEventSystem, SelectIsRefusedWhenTheControlCannotBeUsed) {
  // Has to come before MakeEventSystem(), as the refusal here depends on there being none.
  Probe* orphan = MakeProbe("Orphan");
  EXPECT_FALSE(orphan->Select()) << "no EventSystem";

  MakeEventSystem();
  Probe* locked = MakeProbe("Locked");
  // Each of the three probes is unusable for one reason only: a locked group, its own flag, or an
  // inactive object.
  locked->gameObject()->AddComponent<ui::CanvasGroup>()->interactable = false;
  Probe* off = MakeProbe("Off");
  off->interactable = false;
  Probe* hidden = MakeProbe("Hidden");
  hidden->gameObject()->SetActive(false);
  for (Probe* p : {locked, off, hidden}) {
    SCOPED_TRACE(p->gameObject()->name());
    EXPECT_FALSE(p->Select());
    EXPECT_FALSE(p->IsSelected());
  }
  EXPECT_TRUE(journal->empty());
}

TEST_F(UiEventSystem, SelectionChangeFromInsideASelectCallbackIsRefused) {
  EventSystem* events = MakeEventSystem();
  Probe* a = MakeProbe("A");
  Probe* b = MakeProbe("B");
  // The check sits inside the callback because the refusal can only be seen while the outer change
  // is running.
  a->onSelected = [events, b] { EXPECT_FALSE(events->SetSelectedGameObject(b->gameObject())); };
  events->SetSelectedGameObject(a->gameObject());
  EXPECT_EQ(events->currentSelectedGameObject(), a->gameObject());
  EXPECT_TRUE(LogContains("selection change requested while one is running"));
  // The guard must be released once the outer change ends, or every later selection would be
  // refused.
  EXPECT_FALSE(events->alreadySelecting());
}

TEST_F(UiEventSystem, ADestroyedSelectionReadsAsNone) {
  EventSystem* events = MakeEventSystem();
  Probe* a = MakeProbe("A");
  Probe* b = MakeProbe("B");
  a->Select();
  engine::Destroy(a->gameObject());
  // Destroy() is given a frame to take effect before the selection is read; DestroyImmediate() is
  // checked without one.
  Step();
  EXPECT_EQ(events->currentSelectedGameObject(), nullptr);
  // Drops A's entries, so the list shows just what selecting B raises: no deselect call goes to
  // the destroyed A.
  journal->clear();
  b->Select();
  EXPECT_EQ(*journal, (std::vector<std::string>{"B.select"}));
}

TEST_F(UiEventSystem, PointerOverUiIsWhatTheInputFeederReported) {
  EventSystem* events = MakeEventSystem();
  EXPECT_FALSE(events->IsPointerOverGameObject());
  events->SetPointerOverUI(true);
  EXPECT_TRUE(events->IsPointerOverGameObject());
}

using UiNavigation = testing_support::EngineTest;

TEST_F(UiNavigation, NeighboursAreReturnedUntilDestroyed) {
  auto* menu = GameObject::Create("Menu");
  auto* play = GameObject::Create("Play", menu)->AddComponent<ui::Button>();
  auto* shop = GameObject::Create("Shop", menu)->AddComponent<ui::Button>();
  auto* quit = GameObject::Create("Quit", menu)->AddComponent<ui::Button>();
  // Links are set by hand, one direction at a time. A direction without a link, such as up from
  // Play, gives null.
  play->selectOnDown = shop;
  shop->selectOnUp = play;
  shop->selectOnDown = quit;
  shop->selectOnRight = quit;

  EXPECT_EQ(play->FindSelectableOnDown(), shop);
  EXPECT_EQ(play->FindSelectableOnUp(), nullptr);
  EXPECT_EQ(shop->FindSelectableOnUp(), play);
  EXPECT_EQ(shop->FindSelectableOnRight(), quit);
  EXPECT_EQ(shop->FindSelectableOnLeft(), nullptr);

  // Shop's down and right links both point at Quit and are not reset here, so the Find methods
  // themselves must notice that the target is gone.
  engine::DestroyImmediate(quit->gameObject());
  EXPECT_EQ(shop->FindSelectableOnDown(), nullptr);
  EXPECT_EQ(shop->FindSelectableOnRight(), nullptr);
}

}  // namespace
