#pragma once
// SelectDragon: the pre-battle team selection, a child panel of the campaign and the arena
// screens. Opening fetches the campaign teams ("get_formation_of_user") behind the busy overlay,
// then rebuilds the dragon cards, loads the grid (the arena attack team while the arena flag is
// set, else campaign team 1), shows the stage's monsters (campaign only; the arena hands its
// opponent's dragons to SetupPvpEnemyTeam) and the stamina, draw-token and vyre counters. A
// failed fetch only takes the overlay down: the cards, grid and avatars of the last opening stay.
//
// The panel saves nothing and starts no battle: placements live in the hero's teams and the
// holder's battle positions, and the owning screen's fight button saves them and starts the
// battle. Closing it keeps the placements.
//
// Handlers: the close button once, on the first frame (when the holder also gets a new, empty
// battle formation); the grid's OnChangeFormation while open (attached once however often the
// panel is shown, detached by Back); each new card's click on every rebuild.
#include <memory>
#include <optional>
#include <vector>

#include "backend/records/DragonInfo.h"
#include "backend/records/StageDragonEnemy.h"
#include "frame/ui/UIBase.h"
#include "platform/engine/Event.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Routine.h"
#include "platform/engine/Task.h"

class DragonRecuitItem;
class UI_DragonListPanel;
class UI_TeamFormation;

namespace ui {
class Button;
class Text;
}  // namespace ui

class SelectDragon : public UIBase {
 public:
  // UpdateUI's rig: its scale and the unscaled wait before it stands.
  static constexpr float kPreviewRigScale = 0.2f;
  static constexpr double kPreviewDelaySeconds = 0.2;

  // Raised by Back once the panel is closed; nothing listens to it.
  static inline engine::Event<> OnSelectingFinished;
  // Declared for the hero flags' holder; nothing raises it.
  static inline engine::Event<> OnRecuitedDragon;

  // Opens the panel; the fetch runs on without the caller waiting.
  void Show() override;
  // Turns the content off and nothing else.
  void Hide() override;
  void Back() override;
  void Next() override {}

  void SetupPvpEnemyTeam(const std::vector<StageDragonEnemy>& enemies);
  engine::Task<void> LoadMapInfo();
  void SetupEnemyTeam();
  void RefreshTokenInformation();
  void OnSelectDragonRecuitItem(DragonRecuitItem& card);
  // Stands the dragon's rig on m_rect after a short unscaled wait.
  void UpdateUI(std::shared_ptr<DragonInfo> dragon);

  bool IsOpen() const;
  UI_DragonListPanel* DragonListPanel() const;
  UI_DragonListPanel* GetDragonsList() const;
  UI_TeamFormation* GetTeamFormation() const;
  DragonRecuitItem* GetSelectedDragon() const;
  void RemoveSelectedDragon();
  const std::vector<engine::Ref<engine::GameObject>>& EnemyAvatars() const { return m_enemyAvaList; }

  // Scene-set.
  engine::Ref<engine::GameObject> m_content;
  engine::Ref<ui::Button> m_closeButton;
  engine::Ref<UI_TeamFormation> m_teamFormation;
  engine::Ref<UI_DragonListPanel> m_dragonList;
  engine::Ref<engine::GameObject> m_enemyList;
  engine::Ref<engine::GameObject> m_enemyAvaItem;
  engine::Ref<ui::Text> tokenText;
  engine::Ref<ui::Text> staminaText;
  engine::Ref<ui::Text> tokenVyreText;
  engine::Ref<engine::GameObject> m_rect;

 protected:
  void Start() override;

 private:
  engine::Task<void> Open();
  // One avatar per body symbol, each with the sprite that symbol's look-up gives.
  template <class Enemy, class AvatarOf>
  void ShowEnemies(const std::vector<Enemy>& enemies, AvatarOf avatarOf);
  engine::Routine StandRig(std::shared_ptr<DragonInfo> dragon);

  std::vector<engine::Ref<engine::GameObject>> m_enemyAvaList;
  engine::Ref<DragonRecuitItem> m_dragonSelected;
  std::optional<engine::ListenerId> m_removeHighlight;
};
