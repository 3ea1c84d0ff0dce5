/*
 * Checks that a dragon's element and class each pick their own badge sprite, and that a value
 * outside either enum leaves that badge as it was. The fixture gives the component ten sprites
 * with different names. Each case shows two dragons in turn on the same component, so a badge that
 * was kept can be told from one that was never set.
 */
#include <gtest/gtest.h>

#include "backend/records/DragonInfo.h"
#include "frame/ui/widgets/UI_ElementIcon.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Image.h"
#include "tests/support/CaseNames.h"
#include "tests/support/EngineTest.h"

namespace {
using engine::GameObject;
using testing_support::EngineTest;

struct IconCase {
  const char* name;
  Element element;
  DragonClass dragonClass;
  // Names of the sprites expected in the two images, which are compared by name alone.
  const char* elementSprite;  // after showing a Water Mage first
  const char* classSprite;
};
QV_PRINT_CASE(IconCase, c.name)

class ElementIcon : public EngineTest, public ::testing::WithParamInterface<IconCase> {
 protected:
  ElementIcon() {
    auto* root = GameObject::Create("ElementIcon");
    icons_ = root->AddComponent<UI_ElementIcon>();
    icons_->m_elementIcon = GameObject::Create("Element", root)->AddComponent<ui::Image>();
    icons_->m_classIcon = GameObject::Create("Class", root)->AddComponent<ui::Image>();
    icons_->m_sprite_fire_element.name = "fire";
    icons_->m_sprite_earth_element.name = "earth";
    icons_->m_sprite_thunder_element.name = "thunder";
    icons_->m_sprite_water_element.name = "water";
    icons_->m_sprite_wood_element.name = "wood";
    icons_->m_sprite_tanker_class.name = "tanker";
    icons_->m_sprite_support_class.name = "support";
    // The table expects this name, whose spelling differs from the field's.
    icons_->m_sprite_worrior_class.name = "warrior";
    icons_->m_sprite_range_class.name = "range";
    icons_->m_sprite_mage_class.name = "mage";
  }
  UI_ElementIcon* icons_ = nullptr;
};

TEST_P(ElementIcon, ShowsTheSpritesOfTheDragonsElementAndClass) {
  const IconCase& c = GetParam();
  // Puts "water" and "mage" up first, giving the rows with an unknown value something to keep.
  DragonInfo shown;
  shown.DragonElement = Element::Water;
  shown.DragonClass = DragonClass::Mage;
  icons_->UpdateUI(shown);

  DragonInfo dragon;
  dragon.DragonElement = c.element;
  dragon.DragonClass = c.dragonClass;
  icons_->UpdateUI(dragon);
  EXPECT_EQ(icons_->m_elementIcon->sprite.name, c.elementSprite);
  EXPECT_EQ(icons_->m_classIcon->sprite.name, c.classSprite);
}

// The two badges are chosen independently: element 5 with Tanker keeps "water" from the first
// dragon yet still changes the class to "tanker", and class -1 with Fire does the reverse.
INSTANTIATE_TEST_SUITE_P(
    Table, ElementIcon,
    ::testing::Values(
        IconCase{"FireTanker", Element::Fire, DragonClass::Tanker, "fire", "tanker"},
        IconCase{"EarthSupport", Element::Earth, DragonClass::SP, "earth", "support"},
        IconCase{"ThunderWarrior", Element::Thunder, DragonClass::Warrior, "thunder", "warrior"},
        IconCase{"WaterRanger", Element::Water, DragonClass::Ranger, "water", "range"},
        IconCase{"WoodMage", Element::Wood, DragonClass::Mage, "wood", "mage"},
        IconCase{"UnknownElementKeepsItsBadge", static_cast<Element>(5), DragonClass::Tanker, "water",
                 "tanker"},
        IconCase{"UnknownClassKeepsItsBadge", Element::Fire, static_cast<DragonClass>(-1), "fire", "mage"}),
    testing_support::CaseName());

}  // namespace
