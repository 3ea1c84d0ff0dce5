#pragma once
// LobbyDragon: the dragon manager the hub's DRAGONS button opens. Two lists of the player's
// dragons (a normal and an expanded one) and, for the dragon selected in either, its rig and
// aura, name, class, stats with the hero's bonus, six body parts, ability bonuses, and a skill
// tab (an embedded SkillConfigPanel) over the dragon's three skill slots.
//
// Opening hides the top bar and refreshes the owned skills ("get_user_skills") behind the
// busy overlay; everything else is read from the holders. A failed fetch leaves the screen
// open with the lists and selection as they were; the overlay comes down on every path. Back
// returns to the hub and starts its sync chain without waiting. The slot clicks are
// subscribed once for the panel's lifetime; the cards' clicks are subscribed on every build,
// since each build makes new cards.
//
// Files by aspect: LobbyDragon.cpp (opening, selection, tabs, back), LobbyDragonRedraw.cpp
// (what the selected dragon shows).
#include <memory>
#include <vector>

#include "backend/records/DragonInfo.h"
#include "frame/ui/UIBase.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Task.h"

class DragonRecuitItem;
class SkillConfigPanel;
class UI_DragonListPanel;
class UI_ElementIcon;
class UI_SkillItemPreview;

namespace ui {
class Button;
class RectTransform;
class Text;
}  // namespace ui

class LobbyDragon : public UIBase {
 public:
  // The hero's bonus follows each of attack, HP and defence in this mark-up.
  static constexpr const char* kBonusOpen = " <size=25><color=green>(+";
  static constexpr const char* kBonusClose = ")</color></size>";
  // The index of the skill tab among the tabs.
  static constexpr int kSkillTab = 1;

  // Opens the screen; the skill fetch runs on without the caller waiting.
  void Show() override;
  void Hide() override;
  void Back() override;
  void Next() override {}

  // Subscribes the slot clicks; once for the panel's lifetime.
  void Install();
  // A card's click in either list: that dragon selected, marked alone, redrawn.
  void OnSelectDragon(DragonRecuitItem& card);
  void UpdateUI();
  void CheckingIsHaveDragon();
  void UpdateSkillUI(const DragonInfo& dragon);
  void UpdateRarityBonus(const DragonInfo& dragon);
  void LoadAura();
  // The formation button's action: the formation editor over this screen, whose way back
  // reopens this screen. The campaign teams are read from the server first (the editor saves
  // all three, so it must start from what the server holds); when they cannot be read the
  // editor stays closed. A press while they are read does nothing.
  void OnShowFormation();
  // A slot's click: the skill tab installed for the selected dragon and that slot, marked.
  void OnSelectSkillIcon(UI_SkillItemPreview& slot);
  void OpenTab(int id);

  const std::shared_ptr<DragonInfo>& DragonLobbySeletected() const { return m_dragonInfo; }
  bool IsOpen() const;
  float RigScale() const { return scaleTemp; }

  // For the tutorial.
  const std::vector<engine::Ref<DragonRecuitItem>>& GetDragonListItem() const;
  SkillConfigPanel* GetSkillConfig() const;
  const std::vector<engine::Ref<UI_SkillItemPreview>>& GetListSkillUIDragon() const {
    return m_UI_SkillItemPreviews;
  }
  ui::RectTransform* GetTabSkillButton() const;

  // Scene-set.
  engine::Ref<engine::GameObject> m_Content;
  engine::Ref<ui::RectTransform> m_infoPanelContent;
  engine::Ref<engine::GameObject> m_avatarPos;
  engine::Ref<ui::Text> m_dragonNameText;
  engine::Ref<ui::Text> m_dragonClassText;
  engine::Ref<engine::GameObject> m_dragonClassName;
  engine::Ref<UI_ElementIcon> uI_ElementIcon;
  engine::Ref<ui::Text> m_attackText;
  engine::Ref<ui::Text> m_HPText;
  engine::Ref<ui::Text> m_defText;
  engine::Ref<ui::Text> m_dodgeText;
  engine::Ref<ui::Text> m_critText;
  engine::Ref<ui::Text> m_speedMP;
  engine::Ref<ui::Text> m_horns_text;
  engine::Ref<ui::Text> m_chest_text;
  engine::Ref<ui::Text> m_claws_text;
  engine::Ref<ui::Text> m_eyes_text;
  engine::Ref<ui::Text> m_rune_text;
  engine::Ref<ui::Text> m_tail_text;
  engine::Ref<ui::Text> m_horns_Rare_text;
  engine::Ref<ui::Text> m_chest_Rare_text;
  engine::Ref<ui::Text> m_claws_Rare_text;
  engine::Ref<ui::Text> m_eyes_Rare_text;
  engine::Ref<ui::Text> m_rune_Rare_text;
  engine::Ref<ui::Text> m_tail_Rare_text;
  engine::Ref<ui::Text> m_horns_value_text;
  engine::Ref<ui::Text> m_chest_value_text;
  engine::Ref<ui::Text> m_claws_value_text;
  engine::Ref<ui::Text> m_eyes_value_text;
  engine::Ref<ui::Text> m_rune_value_text;
  engine::Ref<ui::Text> m_tail_value_text;
  engine::Ref<ui::Text> bonus_atk_text;
  engine::Ref<ui::Text> bonus_def_text;
  engine::Ref<ui::Text> bonus_hp_text;
  engine::Ref<ui::Text> bonus_crit_text;
  engine::Ref<ui::Text> bonus_speed_text;
  engine::Ref<ui::Text> bonus_avoid_text;
  engine::Ref<engine::GameObject> m_dragonArea;
  engine::Ref<engine::GameObject> m_bodyPartInfoArea;
  engine::Ref<ui::Text> m_noticeText;
  engine::Ref<UI_DragonListPanel> m_DragonListPanel;
  engine::Ref<UI_DragonListPanel> m_DragonListPanelExpand;
  std::vector<engine::Ref<ui::Button>> tabButtons;
  std::vector<engine::Ref<engine::GameObject>> tabs;  // same order as tabButtons
  engine::Ref<SkillConfigPanel> tabSkill;
  std::vector<engine::Ref<UI_SkillItemPreview>> m_UI_SkillItemPreviews;  // slot order

 protected:
  // The layout step, on the first frame, once the scene has set the panel's parts.
  void Start() override;

 private:
  engine::Task<void> Open();
  engine::Task<void> OpenFormationEditor();
  void BuildList(UI_DragonListPanel* list);
  void RedrawOnSkillChange();
  void Responsive();

  std::shared_ptr<DragonInfo> m_dragonInfo;
  bool isInstall = false;
  engine::Ref<engine::GameObject> auraObject;
  float scaleTemp = 1.0f;
  bool m_formationOpening = false;
};
