#pragma once
// SkillConfigPanel: the skill choice for one slot of one dragon: a grid with a cell per owned
// skill, the "available" and "all" filters, an info box with equip and unequip, and the save
// of every dragon's slots ("update_skills_for_dragons"). The same panel serves as the skill
// popup the dragon detail popup opens (made once from "UI/SkillConfigPanel") and as a tab
// embedded in a dragon screen.
//
// Install rebuilds the grid for a dragon and a slot. Equip and removal change the slots in
// memory, then save them all; a save the server does not take puts every slot back as it was
// before the change (so the next save does not send the refused state) and says so in one
// "Can't connect to the server!" box. The busy overlay is shown while the save runs and taken
// down on every path, the panel's destruction included.
#include <memory>
#include <string>
#include <vector>

#include "backend/records/DragonInfo.h"
#include "backend/records/Skill.h"
#include "frame/ui/UIBase.h"
#include "platform/engine/Event.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Task.h"

namespace ui {
class Button;
class RectTransform;
}  // namespace ui

class UI_SkillInfoPreview;
class UI_SkillItem;
class UI_SkillItemPreview;

class SkillConfigPanel : public UIBase {
 public:
  // The grid never has fewer cells than this; a larger collection keeps kSpareCells empty
  // cells at its end.
  static constexpr int kFewestCells = 20;
  static constexpr int kSpareCells = 5;
  static constexpr const char* kCantEquipTitle = "Can't Equip skill";
  static constexpr const char* kNoSkillSelected = "No skill selected!";
  static constexpr const char* kDoesNotMatch = "The class or element of this skill doesn't match dragon!";
  static constexpr const char* kSaveFailedTitle = "Notice";
  static constexpr const char* kSaveFailedText = "Can't connect to the server!";

  // Prepares the panel for one slot of one dragon: the cells, the copy of the owned skills,
  // the "available" tab and filter, and the selection of the slot's skill.
  void Install(std::shared_ptr<DragonInfo> dragon, UI_SkillItemPreview& slot);

  void Show() override;
  void Hide() override {}
  // The close button: the sound, the back action if one is set, every OnChangeSkill handler
  // dropped, the content hidden.
  void Back() override;
  void Next() override {}

  void AddSkill();
  void InitSkillList();
  // Every tab clickable but the given one, the current filter.
  void OnChangeTabUI(ui::Button* tab);
  // The fitting cells shown and gathered at the front of the grid, the others hidden.
  void ChangeAvailableTabSkill();
  // Every cell with a skill shown, in its place.
  void ChangeAllTabSkill();
  // Each cell's fit and equipped marks against the dragon and every player dragon's slots.
  void CheckStateSkill();
  void OnSelectSkillInList(UI_SkillItem& cell);
  // The equip and unequip buttons: both start the save and return at once.
  void EquipSkill();
  void OnClickEquipSkill();
  void RemoveSkill();
  const std::vector<engine::Ref<UI_SkillItem>>& GetListSkillAvailable() const { return availableSkillUIs; }

  // Scene-set.
  engine::Ref<engine::GameObject> content;
  std::vector<engine::Ref<ui::Button>> tabs;  // the first is the "available" filter
  engine::Ref<ui::RectTransform> skillContainer;
  engine::Ref<UI_SkillItem> skillItemTemplate;
  engine::Ref<UI_SkillInfoPreview> skillInfoPreview;

  std::vector<std::shared_ptr<Skill>> skillList;
  // The first totalActiveSlotSkill cells hold a skill each, in skillList order.
  std::vector<engine::Ref<UI_SkillItem>> listSkillItemUI;
  std::vector<engine::Ref<UI_SkillItem>> availableSkillUIs;
  engine::Ref<UI_SkillItem> selectedSkill;
  std::shared_ptr<DragonInfo> selectedDragon;
  engine::Ref<UI_SkillItemPreview> dragonSkillSlot;
  int totalSlotSkill = 0;
  int totalActiveSlotSkill = 0;

  // Raised after an equip or a removal the server took.
  engine::Event<> OnChangeSkill;

 private:
  // The cells that hold a skill, in grid order, alive.
  std::vector<UI_SkillItem*> CellsWithSkill() const;
  void ShowInfoBox(bool shown);
  engine::Task<void> SaveEquip(std::shared_ptr<Skill> chosen, int slotIndex);
  engine::Task<void> SaveRemoval(std::string skillId);
};
