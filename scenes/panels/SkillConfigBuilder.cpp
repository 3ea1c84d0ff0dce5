/*
 * Builds the skill choice on an object the caller supplies, so the same tree can serve as a popup
 * or as part of a larger screen. The panel component goes on that object and everything visible
 * goes under its Content child. Clicks on the tabs, the info box and CLOSE lead to the panel,
 * while clicks on a cell lead to that cell's own UI_SkillItem. Cells are not placed in the grid
 * here: the panel receives the container and a cell template to fill it from.
 */
#include "scenes/panels/SkillConfigBuilder.h"

#include "lobby/skills/SkillConfigPanel.h"
#include "lobby/skills/UI_SkillInfoPreview.h"
#include "lobby/skills/UI_SkillItem.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "scenes/panels/ScreenKit.h"

namespace scenes {
namespace {

using engine::GameObject;
using kit::AddImage;
using kit::AddLabel;
using kit::UiObject;

constexpr kit::ButtonLook kTabButton{"tab_button", {200, 64}, "Label"};

engine::Sprite Icon(const char* name) {
  // The class and element pictures share one size, 40 by 40, which is also the size of the cell
  // images that show them.
  return engine::Sprite{name, {40, 40}};
}

GameObject* HiddenImage(std::string_view name, GameObject* parent, std::string_view sprite,
                        engine::Vector2 size) {
  // Answers the object and not the image, because these marks are switched on and off as a whole.
  GameObject* go = AddImage(name, parent, sprite, size)->gameObject();
  go->SetActive(false);
  return go;
}

// A grid cell: the whole cell is its button; the skill's look sits in Content.
UI_SkillItem* BuildSkillCellTemplate() {
  auto* root = GameObject::CreateTemplate("SkillCell");
  root->AddComponent<ui::RectTransform>()->sizeDelta = {140, 140};
  kit::AddImageTo(root, "skill_cell_frame", {140, 140});
  auto* button = root->AddComponent<ui::Button>();
  auto* cell = root->AddComponent<UI_SkillItem>();
  // The cell component has to exist before this, as the click is bound to it.
  kit::OnClick(button, cell, &UI_SkillItem::SelectSkill);

  auto* content = UiObject("Content", root);
  cell->content = content;
  // These three images depend on the skill, so they start without a sprite.
  cell->skillAvatar = AddImage("SkillIcon", content, "", {100, 100});
  cell->classIcon = AddImage("ClassIcon", content, "", {40, 40});
  cell->elementIcon = AddImage("ElementIcon", content, "", {40, 40});
  cell->equipedIcon = HiddenImage("Equipped", content, "icon_equipped", {40, 40});
  // Made after the icons so that it is drawn over them; at 140 by 140 it dims the whole cell. The
  // selection mark is 8 units larger each way than the cell, which lets its edge show around the
  // frame.
  cell->notAvailableLayout = HiddenImage("NotAvailable", content, "skill_cell_dim", {140, 140});
  cell->selectedLayout = HiddenImage("Selected", content, "skill_cell_selected", {148, 148});
  ui::Button* remove = kit::AddButton("RemoveButton", content, "X", {"button_remove", {40, 40}, "Label"});
  kit::OnClick(remove, cell, &UI_SkillItem::RemoveSkill);
  // The button's whole object is hidden and stored, so its picture and caption come and go
  // together.
  remove->gameObject()->SetActive(false);
  cell->removeButton = remove->gameObject();

  // From here on the sprites are data kept on the cell for later choice; none of them is drawn by
  // this builder.
  cell->noSkillEquipImage = engine::Sprite{"skill_empty", {100, 100}};
  cell->m_sprite_mage_class = Icon("class_mage");
  cell->m_sprite_range_class = Icon("class_ranger");
  cell->m_sprite_support_class = Icon("class_support");
  cell->m_sprite_tanker_class = Icon("class_tanker");
  cell->m_sprite_worrior_class = Icon("class_warrior");
  cell->m_sprite_fire_element = Icon("element_fire");
  cell->m_sprite_water_element = Icon("element_water");
  cell->m_sprite_earth_element = Icon("element_earth");
  cell->m_sprite_thunder_element = Icon("element_thunder");
  cell->m_sprite_wood_element = Icon("element_wood");
  cell->m_sprite_all_element = Icon("element_all");
  return cell;
}

// The box shows a skill but does not equip it: its two buttons call the panel, which is why the
// panel is passed in along with the parent.
UI_SkillInfoPreview* BuildInfoBox(SkillConfigPanel& panel, GameObject* content) {
  auto* go = UiObject("SkillInfo", content);
  auto* box = go->AddComponent<UI_SkillInfoPreview>();
  box->avatar = AddImage("Icon", go, "", {120, 120});
  box->skillName = AddLabel("Name", go, "");
  box->skillType = AddLabel("Type", go, "");
  box->skillDescription = AddLabel("Description", go, "");
  ui::Button* equip = kit::AddButton("EquipButton", go, "EQUIP", kit::kPopupButton);
  kit::OnClick(equip, &panel, &SkillConfigPanel::EquipSkill);
  box->equipButton = equip;
  ui::Button* unequip = kit::AddButton("UnequipButton", go, "UNEQUIP", kit::kPopupButton);
  kit::OnClick(unequip, &panel, &SkillConfigPanel::RemoveSkill);
  box->unequipButton = unequip;
  // Hidden on its own, so showing the panel's content does not bring up an empty info box.
  go->SetActive(false);
  return box;
}

}  // namespace

SkillConfigPanel* BuildSkillConfigPanelOn(GameObject* panelObject) {
  auto* panel = panelObject->AddComponent<SkillConfigPanel>();
  auto* content = UiObject("Content", panelObject);
  panel->content = content;
  kit::AddImageTo(content, "popup_frame", {1400, 900});
  AddLabel("Title", content, "SKILLS");

  auto* tabs = UiObject("Tabs", content);
  ui::Button* available = kit::AddButton("AvailableTab", tabs, "AVAILABLE", kTabButton);
  ui::Button* all = kit::AddButton("AllTab", tabs, "ALL", kTabButton);
  // The order counts for code that goes by index: AVAILABLE is 0 and ALL is 1.
  panel->tabs = {available, all};
  // The tabs are held by Ref, so that a copy of the panel marks its own tab.
  kit::OnClick(available, panel, [tab = engine::Ref<ui::Button>(available)](SkillConfigPanel& p) {
    // The callback works on the panel it is given, p, and not on the pointer from the build, for
    // the same reason as the Ref.
    p.OnChangeTabUI(tab.Get());
    p.ChangeAvailableTabSkill();
  });
  kit::OnClick(all, panel, [tab = engine::Ref<ui::Button>(all)](SkillConfigPanel& p) {
    p.OnChangeTabUI(tab.Get());
    p.ChangeAllTabSkill();
  });

  // The container is empty here; UiObject has already given it the RectTransform fetched.
  panel->skillContainer = UiObject("Skills", content)->GetComponent<ui::RectTransform>();
  // The cell template is a root of its own, outside Content, so the grid starts with no stray
  // cell.
  panel->skillItemTemplate = BuildSkillCellTemplate();
  panel->skillInfoPreview = BuildInfoBox(*panel, content);

  ui::Button* close = kit::AddButton("CloseButton", content, "CLOSE", kit::kPopupButton);
  kit::OnClick(close, panel, &SkillConfigPanel::Back);
  content->SetActive(false);
  return panel;
}

}  // namespace scenes
