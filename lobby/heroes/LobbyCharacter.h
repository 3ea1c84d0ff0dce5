#pragma once
// LobbyCharacter: the hero details screen the hub's HERO and CHARACTER STAT buttons open (and
// the arena, as the player's profile with the arena defence dragons). It shows a hero's rig,
// name, level, race, EXP within the level, abilities and the three stats, each with its
// difference to the base stats of the hero's race (HeroManager's HeroBasicStat rows). Four
// hero toggles each carry a scene-set hero; switching one shows that hero. It calls no server
// function.
//
// A hero of a race without a base row shows its stats without the differences, with a log
// line; a level without an EXP span shows an empty bar and the span 0. The toggles and the
// select button are wired once, on the first frame, however often the screen is shown.
#include <optional>

#include "backend/records/HeroInfo.h"
#include "frame/ui/UIBase.h"
#include "platform/engine/Event.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Math.h"
#include "platform/engine/Ref.h"

class UI_DragonListPanel;

namespace ui {
class Button;
class Image;
class RectTransform;
class Text;
class Toggle;
}  // namespace ui

class LobbyCharacter : public UIBase {
 public:
  // Raised by the select button with the hero of the last switched toggle; nothing listens.
  static inline engine::Event<const HeroInfo&> OnSelectedHero;

  // Hides the top bar, shows the screen (its own object too, which SELECT leaves inactive),
  // turns the first toggle on and draws the player's own hero.
  void Show() override;
  void Hide() override;
  // Hides the rig and the content, shows the hub and starts its sync chain without waiting.
  void Back() override;
  // Not supported by this screen: throws std::logic_error.
  void Next() override;

  void OnClickBack();
  void OnSelectHeroToggle1();
  void OnSelectHeroToggle2();
  void OnSelectHeroToggle3();
  void OnSelectHeroToggle4();
  // Draws a hero; nothing without one.
  void UpdateUIBasedOnHeroSelected(const HeroInfo* hero);
  void OnClickSelectHero();
  // The arena's profile view: the player's dragons of the arena defence team, in the order of
  // the hero's dragon list, without their info buttons.
  void ShowDragonsByArena();

  float RigScale() const { return scaleTemp; }
  engine::Vector3 RigPosition() const { return pos; }

  // Scene-set.
  engine::Ref<engine::GameObject> m_content;
  engine::Ref<engine::GameObject> m_statContent;
  engine::Ref<ui::Text> m_charactorNameText;
  engine::Ref<ui::Text> m_attackText;
  engine::Ref<ui::Text> m_defenseText;
  engine::Ref<ui::Text> m_HealthText;
  engine::Ref<ui::Text> m_levelText;
  engine::Ref<ui::Text> m_RaceText;
  engine::Ref<ui::Text> m_ExpText;
  engine::Ref<ui::Text> m_abilitiesText;
  engine::Ref<ui::Image> m_ExpprogressBar;
  engine::Ref<ui::RectTransform> m_avatar;
  engine::Ref<ui::Image> m_icon;
  engine::Ref<ui::Toggle> m_heroToggle1;
  engine::Ref<ui::Toggle> m_heroToggle2;
  engine::Ref<ui::Toggle> m_heroToggle3;
  engine::Ref<ui::Toggle> m_heroToggle4;
  engine::Ref<ui::Button> m_selectHero;
  engine::Ref<UI_DragonListPanel> m_DragonListPanel;

  // None until a toggle is switched.
  std::optional<HeroInfo> m_heroSelectedInfo;

 protected:
  // Wires the toggles and the select button, then lays the rig out by the camera's aspect.
  void Start() override;

 private:
  void SelectToggleHero(const engine::Ref<ui::Toggle>& toggle);
  void Responsive();
  void DrawStats(const HeroInfo& hero);
  void DrawExp(const HeroInfo& hero);

  float scaleTemp = 1.0f;
  engine::Vector3 pos{};
};
