/*
 * Builds the battle screen's object tree in code and hands its parts to the screen component
 * through that component's fields. BuildBattleScreen creates an inactive panel, adds BattleTeamUI
 * to it, lets the helpers fill the fields section by section and activates the panel last. The
 * pooled widgets come from the battle widget builders and the result panel from BuildFinishBattle,
 * whose areas and content must exist before the hero frames and the level-up frame can hang in
 * them.
 */
#include "scenes/panels/BattleScreenBuilder.h"

#include "battle/ui/BattleTeamUI.h"
#include "battle/ui/DamageText.h"
#include "battle/ui/HealthBar.h"
#include "battle/ui/SliderSpeedItem.h"
#include "battle/ui/SplashImage.h"
#include "battle/ui/UIFinishBattle.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "scenes/panels/BattleWidgetBuilders.h"
#include "scenes/panels/FinishBattleBuilder.h"
#include "scenes/panels/ScreenKit.h"

namespace scenes {
namespace {

using engine::GameObject;
using kit::AddImage;
using kit::AddLabel;
using kit::UiObject;

// One look for the speed, pause and skip buttons. Other sizes relate to its 96 units: a centred
// 112 ring stands out by (112 - 96) / 2 = 8 on each side, and a 64 icon leaves a margin of 16.
constexpr kit::ButtonLook kBattleButton{"button_round", {96, 96}, "Label"};

// Returns its argument so that creating, hiding and storing a part fit in one assignment. The
// pointer is used unchecked and must not be null.
GameObject* Hidden(GameObject* object) {
  object->SetActive(false);
  return object;
}

void BuildBanner(BattleTeamUI* screen, GameObject* content) {
  auto* banner = UiObject("HeroBanner", content);
  screen->m_heroName = AddLabel("HeroName", banner, "");
  screen->m_heroLevel = AddLabel("HeroLevel", banner, "");
  screen->m_expSlider = kit::AddFillBarTo(UiObject("ExpBar", banner), "exp_fill", {240, 16});
  screen->m_charPos = UiObject("CharPos", banner);
  screen->m_stageName = AddLabel("StageName", content, "");
}

void BuildTurnOrder(BattleTeamUI* screen, GameObject* content) {
  auto* turnOrder = UiObject("TurnOrder", content);
  GameObject* bar = UiObject("Bar", turnOrder);
  auto* barRect = bar->GetComponent<ui::RectTransform>();
  // The height of 64 matches the 64 by 64 avatars that BuildSliderSpeedItem makes, so the two
  // sizes belong together.
  barRect->sizeDelta = {kTurnOrderBarLength, 64};
  screen->m_slider = barRect;
  for (int i = 0; i < kTurnOrderPool; ++i) screen->m_sliderItemList.emplace_back(BuildSliderSpeedItem(bar));
  auto* selected = UiObject("SelectedTurn", turnOrder);
  screen->m_selectedTurnAva = AddImage("Avatar", selected, "", {96, 96});
  screen->m_nameText = AddLabel("Name", selected, "");
  screen->m_speedText = AddLabel("Speed", selected, "");
}

void BuildButtons(BattleTeamUI* screen, GameObject* content) {
  ui::Button* speed = kit::AddButton("SpeedButton", content, "SPEED", kBattleButton);
  GameObject* speedObject = speed->gameObject();
  screen->m_doubleSpeedButton = speed;
  // The starting state is single speed: the X1 icon is visible, while the ring and the X2 and X4
  // icons begin switched off.
  screen->m_doubleSpeedActiveObj =
      Hidden(AddImage("Ring", speedObject, "speed_ring", {112, 112})->gameObject());
  screen->m_normalSpeedIcon = AddImage("X1", speedObject, "speed_x1", {64, 64})->gameObject();
  screen->m_x2SpeedIcon = Hidden(AddImage("X2", speedObject, "speed_x2", {64, 64})->gameObject());
  screen->m_x4SpeedIcon = Hidden(AddImage("X4", speedObject, "speed_x4", {64, 64})->gameObject());
  screen->m_normalColor = engine::Color::white();
  screen->m_disableColor = {0.5f, 0.5f, 0.5f, 1};

  ui::Button* pause = kit::AddButton("PauseButton", content, "PAUSE", kBattleButton);
  screen->m_pauseButton = pause;
  screen->m_pauseIcon = AddImage("PauseIcon", pause->gameObject(), "icon_pause", {64, 64})->gameObject();
  screen->m_playIcon = Hidden(AddImage("PlayIcon", pause->gameObject(), "icon_play", {64, 64})->gameObject());

  screen->m_skipButton = kit::AddButton("SkipButton", content, "SKIP", kBattleButton);
}

void BuildVersus(BattleTeamUI* screen, GameObject* content) {
  // Hiding this root keeps both swirls and the icon out of sight, so one SetActive on m_vsContent
  // brings up all three.
  GameObject* vs = Hidden(UiObject("VS", content));
  screen->m_vsContent = vs;
  screen->m_rotateLeftIcon = AddImage("RotateLeft", vs, "vs_swirl_left", {400, 400})->gameObject();
  screen->m_rotateRightIcon = AddImage("RotateRight", vs, "vs_swirl_right", {400, 400})->gameObject();
  screen->m_vsIcon = AddImage("VsIcon", vs, "vs_icon", {160, 160})->gameObject();
}

// The hero's level and experience on one result form.
GameObject* BuildHeroFrame(GameObject* area, engine::Ref<ui::Text>& level, engine::Ref<ui::Text>& exp,
                           engine::Ref<ui::Image>& bar) {
  GameObject* frame = UiObject("HeroFrame", area);
  level = AddLabel("Level", frame, "");
  exp = AddLabel("Exp", frame, "");
  bar = kit::AddFillBarTo(UiObject("ExpBar", frame), "exp_fill", {320, 20});
  return frame;
}

void BuildLevelUpFrame(BattleTeamUI* screen, GameObject* resultContent) {
  GameObject* frame = Hidden(UiObject("LevelUpFrame", resultContent));
  screen->m_levelUpFrame = frame;
  AddLabel("Title", frame, "LEVEL UP");
  screen->m_ava = AddImage("Avatar", frame, "", {128, 128});
  // Before and After hold children with the same four names, so a search by name has to start at
  // one of the two columns.
  auto* before = UiObject("Before", frame);
  screen->m_oldLevelValue = AddLabel("Level", before, "");
  screen->m_oldHealthValue = AddLabel("Health", before, "");
  screen->m_oldArmorValue = AddLabel("Armor", before, "");
  screen->m_oldAttarckValue = AddLabel("Attack", before, "");
  auto* after = UiObject("After", frame);
  screen->m_levelValue = AddLabel("Level", after, "");
  screen->m_heathValue = AddLabel("Health", after, "");
  screen->m_armorValue = AddLabel("Armor", after, "");
  screen->m_attackValue = AddLabel("Attack", after, "");
}

void BuildResult(BattleTeamUI* screen, GameObject* canvas) {
  auto* finish = BuildFinishBattle(canvas)->GetComponent<UIFinishBattle>();
  screen->m_finishBattle = finish;
  // The two frames are identical trees under different areas; the reference parameters decide
  // whether the PvE or the PvP fields receive the labels and the bar.
  screen->m_panelFrame =
      BuildHeroFrame(finish->m_pveArea.Get(), screen->m_level, screen->m_exp, screen->m_expSlide);
  screen->m_panelFramePvP =
      BuildHeroFrame(finish->m_pvpArea.Get(), screen->m_levelPVP, screen->m_expPVP, screen->m_expSlidePVP);
  BuildLevelUpFrame(screen, finish->m_content.Get());
}

}  // namespace

GameObject* BuildBattleScreen(GameObject* canvas, GameObject* battleField) {
  auto* overlay = canvas->GetComponent<ui::RectTransform>();
  // The registry sees every panel in its Awake; the screen's own creation hook runs with the
  // whole tree there, so its fields are set before the component is added.
  GameObject* panelObject = UiObject("BattleTeamUI", canvas);
  // The object is switched off before AddComponent, so the creation hook waits for the activation
  // at the end instead of running on empty fields.
  panelObject->SetActive(false);
  auto* screen = panelObject->AddComponent<BattleTeamUI>();

  screen->m_bg = AddImage("Background", panelObject, "battle_background", {1920, 1080});
  // Index 0 is the picture already set on m_bg, index 1 the arena's. The entries carry no key, so
  // their order matters.
  screen->m_listBG = {{"battle_background", {1920, 1080}}, {"arena_background", {1920, 1080}}};
  screen->m_normalBG = engine::Color::white();
  screen->m_skillBG = {0.35f, 0.35f, 0.35f, 1};

  // Bars, texts, Content and banner are created in the order in which they lie as siblings. Bars
  // and texts stay outside Content, so switching Content does not touch them.
  GameObject* bars = UiObject("HPBars", panelObject);
  screen->m_HPBarContent = bars->GetComponent<ui::RectTransform>();
  for (int i = 0; i < kHealthBarPool; ++i) screen->m_listHPBar.emplace_back(BuildHealthBar(bars, overlay));
  GameObject* texts = UiObject("DamageTexts", panelObject);
  screen->m_DamageContent = texts->GetComponent<ui::RectTransform>();
  for (int i = 0; i < kDamageTextPool; ++i)
    screen->m_listDamageText.emplace_back(BuildDamageText(texts, overlay));

  GameObject* content = Hidden(UiObject("Content", panelObject));
  screen->m_content = content;
  BuildBanner(screen, content);
  BuildTurnOrder(screen, content);
  BuildButtons(screen, content);
  BuildVersus(screen, content);
  screen->m_splashImage = BuildSplashImage(panelObject);

  screen->m_BattleTeamManagerContent = battleField;
  screen->m_listAvaSprite = {{"avatar_human", {128, 128}},
                             {"avatar_elf", {128, 128}},
                             {"avatar_orc", {128, 128}},
                             {"avatar_dark_elf", {128, 128}}};
  // Fills more of the screen's fields, so it has to come before the activation. The result panel
  // hangs under the canvas, not under panelObject, so switching the screen's object off leaves it
  // as it is.
  BuildResult(screen, canvas);
  panelObject->SetActive(true);
  return panelObject;
}

}  // namespace scenes
