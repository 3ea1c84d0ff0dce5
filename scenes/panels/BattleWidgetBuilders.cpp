/*
 * Builds the small widgets that the battle screen shows over its units and on its turn-order bar,
 * plus the skill banner. Each builder makes a root object, adds the widget's component, fills its
 * fields with the parts it creates and returns the component. The way of hiding differs: the bar
 * and the banner switch off a Content child, the damage text calls its own Hide, and the
 * turn-order item switches off its whole object.
 */
#include "scenes/panels/BattleWidgetBuilders.h"

#include "battle/ui/DamageText.h"
#include "battle/ui/HealthBar.h"
#include "battle/ui/SliderSpeedItem.h"
#include "battle/ui/SplashImage.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "scenes/panels/ScreenKit.h"

namespace scenes {
namespace {

using engine::GameObject;
using kit::AddLabel;
using kit::UiObject;

// Shared by the two icon images and the ten class and element sprites, so swapping a sprite keeps
// the icon at 24 by 24.
constexpr engine::Vector2 kIconSize{24, 24};

// One side of the skill banner: its turning frame, two swinging wings, the skill's title and
// where the caster's preview rig stands.
void BuildBannerSide(GameObject* content, const char* name, engine::Ref<GameObject>& side,
                     engine::Ref<GameObject>& frame, engine::Ref<GameObject>& wingA,
                     engine::Ref<GameObject>& wingB, engine::Ref<ui::Text>& title,
                     engine::Ref<ui::RectTransform>& previewPos) {
  // side has to be assigned first, since the parts below are created under side.Get().
  side = UiObject(name, content);
  frame = kit::AddImage("Frame", side.Get(), "splash_frame", {320, 320})->gameObject();
  wingA = kit::AddImage("WingA", side.Get(), "splash_wing", {160, 320})->gameObject();
  wingB = kit::AddImage("WingB", side.Get(), "splash_wing", {160, 320})->gameObject();
  title = AddLabel("SkillName", side.Get(), "");
  previewPos = UiObject("Preview", side.Get())->GetComponent<ui::RectTransform>();
}

}  // namespace

HealthBar* BuildHealthBar(GameObject* parent, ui::RectTransform* overlayCanvas) {
  GameObject* object = UiObject("HealthBar", parent);
  auto* bar = object->AddComponent<HealthBar>();
  GameObject* content = UiObject("Content", object);
  // Only this child is switched off; the object that carries the HealthBar component stays active.
  content->SetActive(false);
  bar->m_content = content;
  bar->m_canvasRect = overlayCanvas;
  bar->m_rect = object->GetComponent<ui::RectTransform>();
  bar->sliderHP = kit::AddFillBarTo(UiObject("Fill", content), "hp_fill", {120, 14});
  bar->m_text = AddLabel("HP", content, "");
  bar->m_class = kit::AddImage("Class", content, "", kIconSize);
  bar->m_element = kit::AddImage("Element", content, "", kIconSize);
  bar->m_tank = {"class_tank", kIconSize};
  bar->m_support = {"class_support", kIconSize};
  bar->m_warrior = {"class_warrior", kIconSize};
  bar->m_ranger = {"class_ranger", kIconSize};
  bar->m_mage = {"class_mage", kIconSize};
  bar->m_fire = {"element_fire", kIconSize};
  bar->m_earth = {"element_earth", kIconSize};
  bar->m_thunder = {"element_thunder", kIconSize};
  bar->m_water = {"element_water", kIconSize};
  bar->m_wood = {"element_wood", kIconSize};
  return bar;
}

DamageText* BuildDamageText(GameObject* parent, ui::RectTransform* overlayCanvas) {
  GameObject* object = UiObject("DamageText", parent);
  auto* text = object->AddComponent<DamageText>();
  // Unlike the health bar, this widget has no Content child: the component's own object is the
  // content, and the canvas group on it fades the label too.
  text->m_content = object;
  text->m_canvasRect = overlayCanvas;
  text->m_rect = object->GetComponent<ui::RectTransform>();
  text->m_canvas = object->AddComponent<ui::CanvasGroup>();
  text->m_text = AddLabel("Text", object, "");
  text->m_normalColor = {1, 1, 1, 1};
  text->m_criticalColor = {1, 0.2f, 0.2f, 1};
  text->m_dodgeColor = {0.6f, 0.6f, 0.6f, 1};
  text->m_buffColor = {0.2f, 1, 0.2f, 1};
  // Called after the fields are set, so Hide finds the rectangle and the canvas group in place.
  text->Hide();  // faded out and at scale 0 until its first pop
  return text;
}

SliderSpeedItem* BuildSliderSpeedItem(GameObject* bar) {
  GameObject* object = UiObject("SliderSpeedItem", bar);
  auto* item = object->AddComponent<SliderSpeedItem>();
  item->m_rect = object->GetComponent<ui::RectTransform>();
  item->m_avatar = kit::AddImageTo(object, "", {64, 64});
  // Hidden in two ways, by zero scale and by being inactive, so showing the item takes both a new
  // scale and SetActive(true).
  object->transform().SetLocalScale(engine::Vector3::zero());
  object->SetActive(false);
  return item;
}

SplashImage* BuildSplashImage(GameObject* parent) {
  GameObject* object = UiObject("SplashImage", parent);
  auto* splash = object->AddComponent<SplashImage>();
  GameObject* content = UiObject("Content", object);
  content->SetActive(false);
  splash->m_splashImageContent = content;
  // Wings 1 and 2 belong to the dragon's side, 3 and 4 to the monster's. Neither side is switched
  // off by itself, so activating Content alone would show both.
  BuildBannerSide(content, "DragonSide", splash->m_dragonContent, splash->m_avatarDragonFrame,
                  splash->m_wing1, splash->m_wing2, splash->m_skillNameDragonText,
                  splash->m_skeletonDragonPos);
  BuildBannerSide(content, "MonsterSide", splash->m_monsterContent, splash->m_avatarMonsterFrame,
                  splash->m_wing3, splash->m_wing4, splash->m_skillNameMonsterText,
                  splash->m_skeletonMonsterPos);
  return splash;
}

}  // namespace scenes
