#pragma once
// The city's upgrade popups and their neighbours, each a panel whose content is hidden until
// shown: the upgrade popup (one per zone; the elemental zone's adds the leader controls and a
// fourth cost line, for Vyre), the skip popup, the worker-2 confirmation, the leader list and
// the level-up announcement.
//
//   UpgradePopup/Content/Title, Icon, Rows/Row0..Row2 (Name, Bar/Fill, Bar/Preview, Bar/Text),
//     UpgradeTime, Costs/Cost0..Cost2 (Icon, Amount), UpgradeButton, SkipButton/Label, CloseButton
//   ElementalUpgradePopup/Content/ as above with CostZone/Cost0..Cost3 (Vyre, gold, iron, wood),
//     SkillLevel, SkillName, DragonListButton, ConfirmLeaderButton, BonusMarks/Bonus0..2, OldFrame
//   SkipPopup/Content/Icon, Question, Info, Name, SkipButton/Label, CloseButton
//   ConfirmWorker2/Content/Message, ConfirmButton, CloseButton
//   DragonList/Content/List/Cards, Expand/Cards (cards Card_<dragon id>: Avatar, Name, Check,
//     InfoButton), CloseButton
//   LevelUp/Content/Name, Icons/<building code>, Info, ExpBar (Fill, Text), CloseButton
#include <string>
#include <vector>

namespace engine {
class GameObject;
}
namespace QV::Building {
class UI_ConfirmWorker2;
class UI_DragonList;
class UI_LevelUp;
class UI_SkipPopup;
class UI_UpgradePopup;
}  // namespace QV::Building

namespace scenes {

// The resource zone's upgrade popup (gold, iron and wood cost lines).
QV::Building::UI_UpgradePopup* BuildUpgradePopup(engine::GameObject* parent);
// The elemental zone's upgrade popup.
QV::Building::UI_UpgradePopup* BuildElementalUpgradePopup(engine::GameObject* parent);
QV::Building::UI_SkipPopup* BuildSkipPopup(engine::GameObject* parent);
QV::Building::UI_ConfirmWorker2* BuildConfirmWorker2(engine::GameObject* parent);
QV::Building::UI_DragonList* BuildDragonList(engine::GameObject* parent);
// One icon per building code.
QV::Building::UI_LevelUp* BuildLevelUp(engine::GameObject* parent, const std::vector<std::string>& buildingCodes);

}  // namespace scenes
