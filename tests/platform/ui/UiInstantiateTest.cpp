/*
 * Copies object trees with Instantiate and checks where the references in the copy lead. A
 * reference to something inside the copied tree is redirected to its counterpart in the copy,
 * while one to something outside keeps its target. The tests then act on the copies and look at
 * the originals to show that the two do not affect each other.
 */
#include <gtest/gtest.h>

#include "platform/engine/Engine.h"
#include "platform/engine/Resources.h"
#include "platform/ui/Button.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/InputField.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Toggle.h"
#include "platform/ui/ToggleGroup.h"
#include "tests/support/EngineTest.h"

namespace {
using engine::GameObject;
using engine::Ref;

using UiInstantiate = testing_support::EngineTest;

TEST_F(UiInstantiate, ACopiedButtonsListenerActsOnTheCopysChild) {
  auto* card = GameObject::Create("Card");
  auto* button = GameObject::Create("Open", card)->AddComponent<ui::Button>();
  auto* details = GameObject::Create("Details", card);
  // The listener captures a Ref, which copying can redirect to the new tree. A raw pointer
  // captured in the lambda would keep its value, and the copied button would hide the original's
  // Details.
  Ref<GameObject> target(details);
  button->onClick.AddListener([target] { target->SetActive(false); });

  GameObject* copy = engine::Instantiate(card);
  auto* copiedButton = copy->Find("Open")->GetComponent<ui::Button>();
  ASSERT_NE(copiedButton, nullptr);
  EXPECT_TRUE(copiedButton->Press());
  EXPECT_FALSE(copy->Find("Details")->activeSelf());
  EXPECT_TRUE(details->activeSelf()) << "the original's child is untouched";

  // The original listener must still point at its own child after the copy was made and pressed.
  EXPECT_TRUE(button->Press());
  EXPECT_FALSE(details->activeSelf());
}

TEST_F(UiInstantiate, ACopiedToggleGroupSwitchesOnlyItsOwnToggles) {
  auto* tabs = GameObject::Create("Tabs");
  auto* group = tabs->AddComponent<ui::ToggleGroup>();
  auto* first = GameObject::Create("First", tabs)->AddComponent<ui::Toggle>();
  auto* second = GameObject::Create("Second", tabs)->AddComponent<ui::Toggle>();
  first->SetGroup(group);
  second->SetGroup(group);
  // Turned on before copying, so the copy begins with an active toggle for copySecond to switch
  // off.
  first->SetIsOn(true);

  GameObject* copy = engine::Instantiate(tabs);
  auto* copyGroup = copy->GetComponent<ui::ToggleGroup>();
  auto* copyFirst = copy->Find("First")->GetComponent<ui::Toggle>();
  auto* copySecond = copy->Find("Second")->GetComponent<ui::Toggle>();
  EXPECT_EQ(copyFirst->group(), copyGroup);
  // The copied group lists exactly its own two toggles, in their original order; an original left
  // in the list would be switched off by the next step.
  EXPECT_EQ(copyGroup->toggles(), (std::vector<ui::Toggle*>{copyFirst, copySecond}));

  copySecond->SetIsOn(true);
  EXPECT_FALSE(copyFirst->isOn());
  EXPECT_TRUE(first->isOn()) << "the original group is untouched";
  EXPECT_FALSE(second->isOn());
}

TEST_F(UiInstantiate, ACopiedToggleJoinsAGroupOutsideTheCopy) {
  auto* group = GameObject::Create("Tabs")->AddComponent<ui::ToggleGroup>();
  auto* tmpl = GameObject::CreateTemplate("Tab");
  auto* tabTemplate = tmpl->AddComponent<ui::Toggle>();
  tabTemplate->SetGroup(group);
  engine::Resources::Register("Ui/Tab", tmpl);

  // Loading by component type and instantiating the result gives back the matching component of
  // the new copy. The group lies outside the template, so each copy keeps that reference and joins
  // the same group.
  auto* a = engine::Instantiate(engine::Resources::Load<ui::Toggle>("Ui/Tab"));
  auto* b = engine::Instantiate(engine::Resources::Load<ui::Toggle>("Ui/Tab"));
  a->SetIsOn(true);
  b->SetIsOn(true);
  EXPECT_FALSE(a->isOn());
  EXPECT_EQ(group->ActiveToggles(), (std::vector<ui::Toggle*>{b}));
  // The template's toggle is listed first because it joined through SetGroup before the copies
  // were made.
  EXPECT_EQ(group->toggles(), (std::vector<ui::Toggle*>{tabTemplate, a, b}));
}

TEST_F(UiInstantiate, ACopiedGroupDoesNotAdoptTheOriginalsToggles) {
  auto* tabs = GameObject::Create("Tabs");
  auto* group = tabs->AddComponent<ui::ToggleGroup>();
  auto* original = GameObject::Create("Tab")->AddComponent<ui::Toggle>();  // outside the copied tree
  original->SetGroup(group);
  original->SetIsOn(true);

  auto* copyGroup = engine::Instantiate(tabs)->GetComponent<ui::ToggleGroup>();
  // The original toggle was not copied and still names the old group, so the new group starts
  // without members.
  EXPECT_TRUE(copyGroup->toggles().empty());
  auto* newcomer = GameObject::Create("NewTab")->AddComponent<ui::Toggle>();
  // Being on before joining matters: a toggle that joins while on switches off the other members,
  // so a wrongly adopted original would be turned off here.
  newcomer->SetIsOn(true);
  newcomer->SetGroup(copyGroup);
  EXPECT_TRUE(original->isOn()) << "it still belongs to the original group";
  EXPECT_EQ(copyGroup->ActiveToggles(), (std::vector<ui::Toggle*>{newcomer}));
}

TEST_F(UiInstantiate, CopiedControlsKeepStateButNotFocusAndRemapNeighbours) {
  auto* form = GameObject::Create("Form");
  auto* name = GameObject::Create("Name", form)->AddComponent<ui::InputField>();
  auto* ok = GameObject::Create("Ok", form)->AddComponent<ui::Button>();
  auto* scroll = form->AddComponent<ui::ScrollRect>();
  auto* content = GameObject::Create("Content", form)->AddComponent<ui::RectTransform>();
  scroll->content = content;
  scroll->SetNormalizedPosition({0.5f, 0.25f});
  name->contentType = ui::InputField::ContentType::Name;
  name->characterLimit = 8;
  name->selectOnDown = ok;
  // Typing gives the field both text and focus before the copy is made. The Name content type
  // turns "ada" into "Ada", which is the text the copy must carry.
  name->Type("ada");
  ASSERT_TRUE(name->isFocused());

  GameObject* copy = engine::Instantiate(form);
  auto* copyName = copy->Find("Name")->GetComponent<ui::InputField>();
  auto* copyScroll = copy->GetComponent<ui::ScrollRect>();
  EXPECT_EQ(copyName->text(), "Ada");
  EXPECT_EQ(copyName->characterLimit, 8);
  // Focus is not copied, although the text and the character limit are.
  EXPECT_FALSE(copyName->isFocused());
  // The neighbour set on the original was its own Ok button; the copy must lead to the Ok button
  // in its own tree, or navigation would jump to the original form.
  EXPECT_EQ(copyName->FindSelectableOnDown(), copy->Find("Ok")->GetComponent<ui::Button>());
  EXPECT_EQ(copyScroll->content.Get(), copy->Find("Content")->GetComponent<ui::RectTransform>());
  EXPECT_EQ(copyScroll->normalizedPosition(), (engine::Vector2{0.5f, 0.25f}));
  name->DeactivateInputField();
}

}  // namespace
