/*
 * Switches toggles by code and by press, alone and in groups, and compares their states with a
 * recorded list of events. When a member of an enabled group turns on, the group turns the others
 * off first, and toggles whose state does not change raise nothing. Press also respects usability
 * and allowSwitchOff, while SetIsOn may turn the last toggle off. Tests clear the list after their
 * setup, so the final comparison covers just the step under test.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "platform/engine/Engine.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Toggle.h"
#include "platform/ui/ToggleGroup.h"
#include "tests/support/EngineTest.h"

namespace {
using engine::GameObject;
using ui::Toggle;
using ui::ToggleGroup;

class UiToggle : public testing_support::EngineTest {
 protected:
  // Every value-changed event of the toggles made here, as "name:on" / "name:off".
  std::vector<std::string> events;

  Toggle* MakeToggle(const std::string& name, ToggleGroup* group = nullptr, GameObject* parent = nullptr) {
    auto* toggle = GameObject::Create(name, parent)->AddComponent<Toggle>();
    toggle->onValueChanged.AddListener(
        [this, name](bool on) { events.push_back(name + (on ? ":on" : ":off")); });
    // Joining comes after the listener is attached, so an event caused by joining would be
    // recorded too.
    if (group != nullptr) toggle->SetGroup(group);
    return toggle;
  }
  ToggleGroup* MakeGroup(bool allowSwitchOff) {
    auto* group = GameObject::Create("Tabs")->AddComponent<ToggleGroup>();
    group->allowSwitchOff = allowSwitchOff;
    return group;
  }
};

TEST_F(UiToggle, ValueChangedIsRaisedOnlyOnAChange) {
  Toggle* toggle = MakeToggle("Sound");
  toggle->SetIsOn(true);
  toggle->SetIsOn(true);
  toggle->SetIsOn(false);
  toggle->SetIsOn(false);
  EXPECT_EQ(events, (std::vector<std::string>{"Sound:on", "Sound:off"}));
}

TEST_F(UiToggle, WithoutNotifyChangesStateSilentlyGroupIncluded) {
  ToggleGroup* group = MakeGroup(false);
  Toggle* a = MakeToggle("A", group);
  Toggle* b = MakeToggle("B", group);
  a->SetIsOnWithoutNotify(true);
  // Turning B on silently also turns A off silently: the group rule applies, but neither toggle
  // raises an event.
  b->SetIsOnWithoutNotify(true);
  EXPECT_FALSE(a->isOn()) << "the group rule still holds";
  EXPECT_TRUE(b->isOn());
  EXPECT_TRUE(events.empty());
}

TEST_F(UiToggle, TurningOneOnSwitchesTheOthersOffBeforeReportingItself) {
  ToggleGroup* group = MakeGroup(false);
  Toggle* a = MakeToggle("A", group);
  Toggle* b = MakeToggle("B", group);
  Toggle* c = MakeToggle("C", group);
  a->SetIsOn(true);
  events.clear();

  // A's off event must come before C's on event, so that a listener reacting to C already finds
  // the old choice switched off.
  c->SetIsOn(true);
  EXPECT_EQ(events, (std::vector<std::string>{"A:off", "C:on"})) << "B was already off: no event";
  EXPECT_FALSE(a->isOn());
  EXPECT_FALSE(b->isOn());
  EXPECT_EQ(group->ActiveToggles(), (std::vector<Toggle*>{c}));
  EXPECT_TRUE(group->AnyTogglesOn());
}

TEST_F(UiToggle, PressOnTheOnToggleFollowsAllowSwitchOff) {
  struct Case {
    bool allowSwitchOff;
    bool pressChanges;
    bool onAfter;
  };
  for (const Case& c : {Case{false, false, true}, Case{true, true, false}}) {
    SCOPED_TRACE(c.allowSwitchOff ? "switch off allowed" : "switch off disallowed");
    events.clear();
    ToggleGroup* group = MakeGroup(c.allowSwitchOff);
    Toggle* a = MakeToggle("A", group);
    MakeToggle("B", group);
    ASSERT_TRUE(a->Press());
    // The first press merely turns A on; clearing here leaves the second press as the one being
    // counted.
    events.clear();
    // Press returns whether it changed the toggle. With switching off disallowed, a press on the
    // active toggle returns false, leaves it on and raises no event.
    EXPECT_EQ(a->Press(), c.pressChanges);
    EXPECT_EQ(a->isOn(), c.onAfter);
    EXPECT_EQ(events.size(), c.pressChanges ? 1U : 0U);
  }
}

TEST_F(UiToggle, CodeMayAlwaysSwitchOffAndClearTheGroup) {
  ToggleGroup* group = MakeGroup(false);
  Toggle* a = MakeToggle("A", group);
  Toggle* b = MakeToggle("B", group);
  a->SetIsOn(true);
  a->SetIsOn(false);
  EXPECT_FALSE(a->isOn()) << "only the player's press is held back";
  b->SetIsOn(true);
  events.clear();
  // This works although allowSwitchOff is false. A is already off, so B alone reports a change.
  group->SetAllTogglesOff();
  EXPECT_FALSE(group->AnyTogglesOn());
  EXPECT_EQ(events, (std::vector<std::string>{"B:off"}));
}

TEST_F(UiToggle, PressIsIgnoredWhenTheToggleCannotBeUsed) {
  Toggle* notInteractable = MakeToggle("NotInteractable");
  notInteractable->interactable = false;
  Toggle* disabled = MakeToggle("Disabled");
  disabled->SetEnabled(false);
  Toggle* hidden = MakeToggle("Hidden");
  hidden->gameObject()->SetActive(false);
  auto* lockedPanel = GameObject::Create("LockedPanel");
  // The toggle below this panel keeps its own interactable flag; the group on the parent is what
  // blocks it.
  lockedPanel->AddComponent<ui::CanvasGroup>()->interactable = false;
  Toggle* locked = MakeToggle("Locked", nullptr, lockedPanel);

  for (Toggle* t : {notInteractable, disabled, hidden, locked}) {
    SCOPED_TRACE(t->gameObject()->name());
    EXPECT_FALSE(t->Press());
    EXPECT_FALSE(t->isOn());
  }
  EXPECT_TRUE(events.empty());
}

TEST_F(UiToggle, JoiningAGroupWhileOnSwitchesTheOthersOffAndLeavingFreesIt) {
  ToggleGroup* group = MakeGroup(true);
  Toggle* a = MakeToggle("A", group);
  a->SetIsOn(true);
  Toggle* b = MakeToggle("B");
  b->SetIsOn(true);
  events.clear();

  // The newcomer wins: A is switched off, and B raises nothing because it was already on.
  b->SetGroup(group);
  EXPECT_EQ(events, (std::vector<std::string>{"A:off"}));
  EXPECT_EQ(group->toggles(), (std::vector<Toggle*>{a, b}));

  b->SetGroup(nullptr);
  // B is no longer a member, so turning A on leaves it alone and both end up on.
  a->SetIsOn(true);
  EXPECT_TRUE(b->isOn()) << "B left the group";
  EXPECT_EQ(group->toggles(), (std::vector<Toggle*>{a}));
}

TEST_F(UiToggle, GroupStartsWithExactlyOneOnWhenSwitchingOffIsDisallowed) {
  ToggleGroup* none = MakeGroup(false);
  Toggle* first = MakeToggle("First", none);
  Toggle* second = MakeToggle("Second", none);

  ToggleGroup* permissive = MakeGroup(true);
  Toggle* optional = MakeToggle("Optional", permissive);
  events.clear();

  // The group does not pick a toggle when members join; it does so at Start, which this step runs,
  // and takes the first member in joining order.
  Step();  // Start
  EXPECT_TRUE(first->isOn());
  EXPECT_FALSE(second->isOn());
  EXPECT_FALSE(optional->isOn()) << "a group that allows none on is left alone";
  EXPECT_EQ(events, (std::vector<std::string>{"First:on"}));
}

TEST_F(UiToggle, EnsureValidStateKeepsOnlyTheFirstOnToggle) {
  ToggleGroup* group = MakeGroup(false);
  Toggle* a = MakeToggle("A", group);
  Toggle* b = MakeToggle("B", group);
  Toggle* c = MakeToggle("C", group);
  group->SetEnabled(false);  // rules off: all three can be on
  a->SetIsOn(true);
  b->SetIsOn(true);
  c->SetIsOn(true);
  // Enabling the group again does not repair it by itself: all three are still on until
  // EnsureValidState runs.
  group->SetEnabled(true);
  events.clear();

  // The first member in joining order is kept, not the one turned on last, so C goes off even
  // though it was the latest.
  group->EnsureValidState();
  EXPECT_EQ(group->ActiveToggles(), (std::vector<Toggle*>{a}));
  EXPECT_EQ(events, (std::vector<std::string>{"B:off", "C:off"}));
}

TEST_F(UiToggle, DestroyedMembersDropOutOfTheGroup) {
  ToggleGroup* group = MakeGroup(true);
  Toggle* a = MakeToggle("A", group);
  Toggle* b = MakeToggle("B", group);
  b->SetIsOn(true);
  engine::Destroy(b->gameObject());
  // The step lets the destruction finish before the member list is read. B was the active toggle,
  // so the group must then report that none is on.
  Step();
  EXPECT_EQ(group->toggles(), (std::vector<Toggle*>{a}));
  EXPECT_FALSE(group->AnyTogglesOn());
  a->SetIsOn(true);  // must not touch the destroyed toggle
  EXPECT_TRUE(a->isOn());
}

TEST_F(UiToggle, AThrowingListenerIsLoggedAndTheGroupStaysConsistent) {
  ToggleGroup* group = MakeGroup(false);
  Toggle* a = MakeToggle("A", group);
  Toggle* b = MakeToggle("B", group);
  a->SetIsOn(true);
  // Added once A is already on, so it first throws when B's activation turns A off, in the middle
  // of the group's switch. If the exception escaped, B might never be turned on; instead it is
  // logged and the switch completes.
  a->onValueChanged.AddListener([](bool) { throw std::runtime_error("tab panel missing"); });

  b->SetIsOn(true);
  EXPECT_FALSE(a->isOn());
  EXPECT_TRUE(b->isOn());
  EXPECT_TRUE(LogContains("tab panel missing"));
}

}  // namespace
