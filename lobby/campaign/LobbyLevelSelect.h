#pragma once
// LobbyLevelSelect: the campaign screen the hub's campaign button opens. It holds the three
// map views (world map, chapter, mini map), the pre-battle selection as a child panel, the
// stamina and token counters, and the fight button that starts the campaign battle on the
// server and loads scene "Battle". The return from a campaign battle opens it on the mini map
// of the map last played; a replay from the result screen runs its fight again.
//
// The fight: below 5 stamina the box "Not Enough Stamina" and nothing is sent; otherwise the
// loading screen, the three campaign teams saved ("update_formation_of_user"), the battle
// started for the selected map, stage and team ("start_battle"), and "Battle" loaded 0.4 s of
// scaled time later. A save or start that fails shows nothing more and the player stays on
// the screen (the loading screen hides itself after its time). The busy overlay comes down on
// every path; a press while a fight is under way does nothing. The fight button is usable
// only while 1 to 5 dragons are placed in the formation being edited.
//
// Files by aspect: LobbyLevelSelect.cpp (layout, showing, the views' navigation, counters),
// LobbyLevelSelectFight.cpp (the fight).
#include <optional>

#include "frame/ui/UIBase.h"
#include "platform/engine/Event.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Task.h"

class SelectDragon;
class UI_Chapter;
class UI_Map;
class UI_WorldMap;

namespace ui {
class Button;
class RectTransform;
class Text;
}  // namespace ui

class LobbyLevelSelect : public UIBase {
 public:
  static constexpr int kFightStaminaFloor = 5;  // below this a fight is refused
  static constexpr int kMinDragons = 1;
  static constexpr int kMaxDragons = 5;
  static constexpr double kBattleLoadDelaySeconds = 0.4;

  // Raised after a campaign battle was started, before the scene load.
  static inline engine::Event<> FormationSucessful;

  void Show() override;
  void Hide() override;
  void Back() override;
  void Next() override;

  void BackWorldMapToHome();
  void BackMiniMapToChapter();
  void BackChapterToWorldMap();
  // The mini map of map mapID, the other views hidden.
  void ShowMiniMap(int mapID);
  void OnSelectDragon();
  void CheckingDragonEquipped();
  void RefreshTokenInformation();
  // The user info fetched again; its answer is not looked at.
  engine::Task<void> SyncData();
  // Starts the fight without waiting; nothing while one is under way.
  void OpenBattleScene();
  bool IsLaunching() const { return launching_; }

  engine::GameObject* Content() const { return m_content.Get(); }
  SelectDragon* SelectionFormationDragon() const;
  SelectDragon* GetSelectDragon() const;

  // Scene-set.
  engine::Ref<engine::GameObject> m_content;
  engine::Ref<ui::Text> m_staminaText;
  engine::Ref<ui::Text> m_TokenText;
  engine::Ref<ui::Text> m_TokenVyreText;
  engine::Ref<SelectDragon> m_selectDragon;
  engine::Ref<ui::Button> m_fightButton;
  engine::Ref<ui::Button> m_selectDragonButton;
  engine::Ref<UI_WorldMap> m_worldMap;
  engine::Ref<UI_Chapter> m_chapter;
  engine::Ref<UI_Map> m_miniMap;
  engine::Ref<ui::RectTransform> m_UI_DragonListPanel;
  engine::Ref<ui::RectTransform> m_VSText;
  engine::Ref<ui::RectTransform> m_Formation;

 protected:
  // The layout step and the bindings, on the first frame, once the scene has set the parts.
  void Start() override;
  void Update() override;
  void OnDestroy() override;

 private:
  void LayOut();
  void ShowWorldMap();
  engine::Task<void> Fight();

  std::optional<engine::ListenerId> selectingFinishedListener_;
  bool launching_ = false;
};
