#pragma once
// LobbyRecuitCharacter: the hero recruit panel: four hero toggles, each with a scene-set hero
// (CharacterRecuitItem), the selected hero's stats and a select button. It calls no server
// function: picking a hero raises OnSelectedHero (MainMenuManager raises the hero flags),
// and the hub is shown and synced.
#include <optional>

#include "backend/records/HeroInfo.h"
#include "frame/ui/UIBase.h"
#include "platform/engine/Event.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"

namespace ui {
class Button;
class Image;
class Text;
class Toggle;
}  // namespace ui

class LobbyRecuitCharacter : public UIBase {
 public:
  // Raised by the select button with the hero of the last switched toggle.
  static inline engine::Event<const HeroInfo&> OnSelectedHero;

  // Shows the content, turns the first toggle on and draws the player's own hero.
  void Show() override;
  void Hide() override;
  // Shows the hub and hides the content.
  void Back() override;
  // Not supported by this panel: throws std::logic_error.
  void Next() override;

  void OnClickBack();
  void OnSelectHeroToggle1();
  void OnSelectHeroToggle2();
  void OnSelectHeroToggle3();
  void OnSelectHeroToggle4();
  // Draws the hero's name, stats, level, race and portrait; nothing without a hero.
  void UpdateUIBasedOnHeroSelected(const HeroInfo* hero);
  void OnClickSelectHero();

  engine::Ref<engine::GameObject> m_content;
  engine::Ref<ui::Text> m_charactorNameText;
  engine::Ref<ui::Text> m_attackText;
  engine::Ref<ui::Text> m_defenseText;
  engine::Ref<ui::Text> m_HealthText;
  engine::Ref<ui::Text> m_levelText;
  engine::Ref<ui::Text> m_RaceText;
  engine::Ref<ui::Image> m_icon;
  engine::Ref<ui::Toggle> m_heroToggle1;
  engine::Ref<ui::Toggle> m_heroToggle2;
  engine::Ref<ui::Toggle> m_heroToggle3;
  engine::Ref<ui::Toggle> m_heroToggle4;
  engine::Ref<ui::Button> m_selectHero;
  engine::Ref<ui::Button> m_backButton;

  // None until a toggle is switched.
  std::optional<HeroInfo> m_heroSelectedInfo;

 protected:
  void Start() override;

 private:
  void SelectToggleHero(const engine::Ref<ui::Toggle>& toggle);
  static void ShowHub();
};
