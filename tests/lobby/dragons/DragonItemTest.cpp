// The toggle-style dragon card: what it shows, the HP gate, and the process-wide selection
// event raised on every change of its toggle.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "backend/records/DragonInfo.h"
#include "lobby/dragons/DragonItem.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"
#include "platform/ui/ToggleGroup.h"
#include "tests/support/CaseNames.h"
#include "tests/support/EngineTest.h"

namespace {

// Fixture that wires a card by hand: the objects the tests read are created as children and
// assigned to the item's fields. CurrentHP is left unset here, so a test sets it before
// SetDragonData draws the card.
class DragonItemTest : public testing_support::EngineTest {
 protected:
  DragonItemTest() {
    auto* go = engine::GameObject::Create("DragonItem");
    go->AddComponent<ui::RectTransform>();
    toggle = go->AddComponent<ui::Toggle>();
    item = go->AddComponent<DragonItem>();
    item->m_toggle = toggle;
    item->m_avatar = engine::GameObject::Create("Avatar", go)->AddComponent<ui::Image>();
    item->m_element = engine::GameObject::Create("Element", go)->AddComponent<ui::Image>();
    item->m_blur = engine::GameObject::Create("Blur", go);
    item->m_elementFrame = engine::GameObject::Create("ElementFrame", go);
    item->m_attackValue = engine::GameObject::Create("Attack", go)->AddComponent<ui::Text>();
    item->m_defenseValue = engine::GameObject::Create("HP", go)->AddComponent<ui::Text>();
    group = engine::GameObject::Create("Group")->AddComponent<ui::ToggleGroup>();
    dragon = std::make_shared<DragonInfo>();
    dragon->ID = "d1";
    dragon->Avatar = engine::Sprite{"avatar_d1", {64, 64}};
    dragon->ElementIcon = engine::Sprite{"element_fire", {32, 32}};
    dragon->BodyPartAttack.AttackValue = 12.5f;
    listener =
        DragonItem::OnSelectDragon.AddListener([this](const DragonInfo& d) { selected.push_back(d.ID); });
  }
  // OnSelectDragon is shared by the whole process and the listener captures this fixture, so it
  // must be removed here. Left attached, it would write into a destroyed vector when a later test
  // changes a toggle.
  ~DragonItemTest() override { DragonItem::OnSelectDragon.RemoveListener(listener); }

  ui::Toggle* toggle = nullptr;
  DragonItem* item = nullptr;
  ui::ToggleGroup* group = nullptr;
  std::shared_ptr<DragonInfo> dragon;
  std::vector<std::string> selected;
  engine::ListenerId listener = 0;
};

struct HpCase {
  const char* name;
  float hp;
  bool alive;
  const char* hpText;
};
QV_PRINT_CASE(HpCase, c.name)

class DragonItemHp : public DragonItemTest, public ::testing::WithParamInterface<HpCase> {};

TEST_P(DragonItemHp, ADragonWithoutHpIsBlurredAndCannotBePicked) {
  dragon->CurrentHP = GetParam().hp;
  item->SetDragonData(dragon, group);
  EXPECT_EQ(item->m_avatar->sprite.name, "avatar_d1");
  EXPECT_EQ(item->m_element->sprite.name, "element_fire");
  // 12.5 and the HP values of the table are exact in binary, so the expected texts carry no
  // rounding noise.
  EXPECT_EQ(item->m_attackValue->text, "12.5");
  EXPECT_EQ(item->m_defenseValue->text, GetParam().hpText);
  // Blur and element frame are opposites: a card shows one or the other, decided by the same HP
  // test that sets interactable.
  EXPECT_EQ(item->m_blur->activeSelf(), !GetParam().alive);
  EXPECT_EQ(item->m_elementFrame->activeSelf(), GetParam().alive);
  EXPECT_EQ(toggle->interactable, GetParam().alive);
  EXPECT_EQ(toggle->group(), group);
}

// The gate is HP above 0. Zero already counts as fallen, and a negative value is printed as it is,
// "-3.5", not raised to 0.
INSTANTIATE_TEST_SUITE_P(Hp, DragonItemHp,
                         ::testing::Values(HpCase{"Alive", 150, true, "150"}, HpCase{"Zero", 0, false, "0"},
                                           HpCase{"Below", -3.5f, false, "-3.5"}),
                         testing_support::CaseName());

TEST_F(DragonItemTest, EveryToggleChangeRaisesTheSelectionOnceWithItsDragon) {
  dragon->CurrentHP = 10;
  item->SetDragonData(dragon, nullptr);
  Step();  // the first frame subscribes
  toggle->SetIsOn(true);
  toggle->SetIsOn(false);
  // Switching on and switching off both raise the event, so one on-off pair leaves "d1" twice.
  EXPECT_EQ(selected, (std::vector<std::string>{"d1", "d1"}));
}

TEST_F(DragonItemTest, EnablingAgainRedrawsTheHpOfALivingDragon) {
  dragon->CurrentHP = 10;
  item->SetDragonData(dragon, nullptr);
  item->gameObject()->SetActive(false);
  // The record changes while the card is inactive and SetDragonData is not called again. The text
  // can become "4" because enabling reads the shared record anew.
  dragon->CurrentHP = 4;
  item->gameObject()->SetActive(true);
  EXPECT_EQ(item->m_defenseValue->text, "4");
  item->gameObject()->SetActive(false);
  dragon->CurrentHP = 0;
  // With HP 0 the enable step takes the other branch: the blur comes on but the text is not
  // rewritten, so the 4 from the previous enable stays.
  item->gameObject()->SetActive(true);
  EXPECT_EQ(item->m_defenseValue->text, "4") << "a fallen dragon keeps its last HP text";
  EXPECT_TRUE(item->m_blur->activeSelf());
}

}  // namespace
