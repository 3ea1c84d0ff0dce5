#pragma once
// UIFocusType: where a tutorial mini-step's target comes from: set by the author (PreInit) or
// found when the mini-step runs, on the campaign screen's team selection or on the dragon
// manager's skill screens (TutorialStep::FindUI).
enum class UIFocusType {
  PreInit = 0,
  DragonItemSelect_1 = 1,
  FormationSlot_1 = 2,
  SkillSlot = 3,
  SkillSlotOfDragon = 4,
  DragonCanEquipSkill = 5,
  TabSkill = 6,
};
