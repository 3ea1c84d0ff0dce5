#pragma once
// The skill choice (SkillConfigPanel) on an object: its content (hidden until shown) with
// the "AVAILABLE" and "ALL" tabs, the grid, the info box with EQUIP and UNEQUIP, and CLOSE,
// over a cell template (UI_SkillItem) of its own. The builder binds every control: the tabs
// to their filters, the info box's buttons to equip and removal, each cell to its selection,
// CLOSE to Back. Serves the "UI/SkillConfigPanel" popup and a dragon screen's skill tab.
namespace engine {
class GameObject;
}
class SkillConfigPanel;

namespace scenes {

SkillConfigPanel* BuildSkillConfigPanelOn(engine::GameObject* panelObject);

}  // namespace scenes
