/*
 * Builds the inventory page as a tree of objects and fills the fields of UI_InventoryPage with the
 * parts it drives. BuildInventoryPage makes the page component first, because the header, grid and
 * detail helpers bind their buttons and tabs to it. Item views come from three small builders over
 * one shared base; the grids use them to make templates and the result popup uses them directly as
 * fixed slots. Grids, detail area, action button and popup each start hidden on their own, so
 * showing the page's content does not reveal them.
 */
#include "scenes/panels/InventoryBuilder.h"

#include "lobby/inventory/DragonPartInventoryItem.h"
#include "lobby/inventory/InventoryItemClient.h"
#include "lobby/inventory/MiscInventoryItem.h"
#include "lobby/inventory/SkillInventoryItem.h"
#include "lobby/inventory/UI_InventoryGrid.h"
#include "lobby/inventory/UI_InventoryPage.h"
#include "lobby/inventory/UI_ResultPopup.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"
#include "platform/ui/ToggleGroup.h"
#include "scenes/panels/ScreenKit.h"

namespace scenes {
namespace {

using engine::GameObject;
using kit::AddButton;
using kit::AddImage;
using kit::AddLabel;
using kit::UiObject;
using QV::Inventory::DragonPartInventoryItem;
using QV::Inventory::InventoryItemClient;
using QV::Inventory::MiscInventoryItem;
using QV::Inventory::SkillInventoryItem;
using QV::Inventory::UI_InventoryGrid;
using QV::Inventory::UI_InventoryPage;
using QV::Inventory::UI_ResultPopup;

constexpr kit::ButtonLook kInventoryButton{"button_background", {200, 64}, "Label"};

// The parts every view has: its content with the sprite, the amount and the selection frame,
// and the button that raises its select event.
void BuildViewParts(InventoryItemClient& view, GameObject* go) {
  auto* content = UiObject("Content", go);
  view.contentNode = content;
  // The image is 96 units wide and the selection frame below 112, so with both centred the frame
  // stands out by (112 - 96) / 2 = 8 on each side. The button matches the image, which makes the
  // whole picture clickable.
  view.coreImage = AddImage("Image", content, "", {96, 96});
  view.amountText = AddLabel("Amount", content, "0");
  GameObject* frame = AddImage("Selected", content, "frame_selected", {112, 112})->gameObject();
  frame->SetActive(false);
  view.frameSelected = frame;
  auto* button = AddButton("Button", content, "", {"", {96, 96}, "Label"});
  view.coreButton = button;
  // Bound through the base type, so all three kinds of view share this one click path.
  kit::OnClick(button, &view, &InventoryItemClient::InvokeCallback);
}

DragonPartInventoryItem* BuildDragonPartView(std::string_view name, GameObject* parent) {
  auto* go = UiObject(name, parent);
  auto* view = go->AddComponent<DragonPartInventoryItem>();
  // Has to run before the icons are added: it sets contentNode, which the next lines read as their
  // parent.
  BuildViewParts(*view, go);
  view->elementIcon = AddImage("ElementIcon", view->contentNode.Get(), "", {32, 32});
  view->classIcon = AddImage("ClassIcon", view->contentNode.Get(), "", {32, 32});
  view->rarityIcon = AddLabel("Rarity", view->contentNode.Get(), "");
  return view;
}

SkillInventoryItem* BuildSkillView(std::string_view name, GameObject* parent) {
  auto* go = UiObject(name, parent);
  auto* view = go->AddComponent<SkillInventoryItem>();
  BuildViewParts(*view, go);
  view->classIcon = AddImage("ClassIcon", view->contentNode.Get(), "", {32, 32});
  // Rarity is an image here, while the dragon part view shows it as text under the same field
  // name.
  view->rarityIcon = AddImage("Rarity", view->contentNode.Get(), "", {32, 32});
  return view;
}

// Uses the shared parts alone; the type is still needed so that the grid and the popup get a view
// of their own kind.
MiscInventoryItem* BuildMiscView(std::string_view name, GameObject* parent) {
  auto* go = UiObject(name, parent);
  auto* view = go->AddComponent<MiscInventoryItem>();
  BuildViewParts(*view, go);
  return view;
}

// A grid with its content, the parent of its views, and its template (hidden, outside the
// content) made by makeView.
template <class MakeView>
UI_InventoryGrid* BuildGrid(std::string_view name, GameObject* parent, MakeView makeView) {
  auto* go = UiObject(name, parent);
  auto* grid = go->AddComponent<UI_InventoryGrid>();
  auto* content = UiObject("Content", go);
  grid->contentNode = content;
  grid->scrollViewContent = UiObject("Items", content);
  // The view type made here must derive from InventoryItemClient, as the pointer is converted to
  // that base. Its parent is the grid object, so clearing the items leaves the template alone.
  InventoryItemClient* itemTemplate = makeView("Item", go);
  itemTemplate->gameObject()->SetActive(false);
  grid->itemTemplate = itemTemplate;
  // Only the content is hidden; the grid's own object and component stay active.
  content->SetActive(false);
  return grid;
}

// A tab: a toggle of the group with its caption, whose change runs handler.
ui::Toggle* AddTab(std::string_view name, GameObject* parent, std::string_view caption, ui::ToggleGroup* group,
                   UI_InventoryPage* page, void (UI_InventoryPage::*handler)()) {
  ui::Toggle* tab = kit::AddToggle(name, parent, "tab_background", {200, 64});
  AddLabel("Label", tab->gameObject(), caption);
  // The tab joins its group before the listener is added, so a change caused by joining does not
  // reach the page.
  tab->SetGroup(group);
  // The new value is dropped, so the handler runs when the tab goes off as well as on. Moving from
  // BODY PARTS to SKILLS can therefore call both tabs' handlers, and a handler that cares has to
  // read the toggle itself.
  tab->onValueChanged.AddListener([self = engine::Ref<UI_InventoryPage>(page), handler](bool) {
    // The page is held through a reference that is tested at each change, so a late change after
    // the page is gone does nothing.
    if (UI_InventoryPage* live = self.Get()) (live->*handler)();
  });
  return tab;
}

void BuildHeader(UI_InventoryPage& page, GameObject* content) {
  auto* header = UiObject("Header", content);
  AddLabel("Title", header, "INVENTORY");
  // The page keeps no field for the home and settings buttons, so this is the place where they get
  // their clicks.
  kit::OnClick(AddButton("HomeButton", header, "HOME", kInventoryButton), &page, &UI_InventoryPage::BackToHome);
  kit::OnClick(AddButton("SettingButton", header, "SETTINGS", kInventoryButton), &page,
               &UI_InventoryPage::OpenSetting);
  page.drawTokenText = AddLabel("DrawTokens", header, "0");
  page.vyreTokenText = AddLabel("VyreTokens", header, "0");
}

void BuildGrids(UI_InventoryPage& page, GameObject* content) {
  auto* tabs = UiObject("GridTabs", content);
  auto* group = tabs->AddComponent<ui::ToggleGroup>();
  // Keep this list and the grids' list below in the same order: body parts at 0, skills at 1, misc
  // at 2. Braced lists are evaluated left to right, so the objects are also created in this order.
  page.togglesInventory = {
      AddTab("BodyPartsTab", tabs, "BODY PARTS", group, &page, &UI_InventoryPage::OnDragonPartToggleClick),
      AddTab("SkillsTab", tabs, "SKILLS", group, &page, &UI_InventoryPage::OnSkillToggleClick),
      AddTab("MiscTab", tabs, "ITEMS", group, &page, &UI_InventoryPage::OnMiscToggleClick),
  };
  auto* grids = UiObject("Grids", content);
  page.inventoryGrids = {
      BuildGrid("BodyPartGrid", grids, [](std::string_view n, GameObject* p) { return BuildDragonPartView(n, p); }),
      BuildGrid("SkillGrid", grids, [](std::string_view n, GameObject* p) { return BuildSkillView(n, p); }),
      BuildGrid("MiscGrid", grids, [](std::string_view n, GameObject* p) { return BuildMiscView(n, p); }),
  };
  // One count text serves all three grids, which is why it hangs under the content and not inside
  // a grid.
  page.textAmountItem = AddLabel("Count", content, "0/100");
}

void BuildDetail(UI_InventoryPage& page, GameObject* content) {
  auto* detail = UiObject("Detail", content);
  page.detailItemZone = detail;
  auto* tabs = UiObject("DetailTabs", detail);
  // The detail tabs get a group of their own; in the grid tabs' group, choosing INFO would switch
  // the chosen grid tab off.
  auto* group = tabs->AddComponent<ui::ToggleGroup>();
  page.togglesItemDetail = {
      AddTab("InfoTab", tabs, "INFO", group, &page, &UI_InventoryPage::OnInfoToggleClick),
      AddTab("SourceTab", tabs, "SOURCE", group, &page, &UI_InventoryPage::OnSourceToggleClick),
  };
  page.itemImage = AddImage("ItemImage", detail, "", {192, 192});
  page.itemName = AddLabel("ItemName", detail, "");
  page.descriptionText = AddLabel("Description", detail, "");
  ui::Button* action = AddButton("ActionButton", detail, "", kInventoryButton);
  // Hidden separately from the detail area, so showing an item's details does not bring up the
  // button until it is switched on too.
  action->gameObject()->SetActive(false);
  page.actionButton = action;
  detail->SetActive(false);
}

UI_ResultPopup* BuildResultPopup(GameObject* content) {
  auto* go = UiObject("ResultPopup", content);
  auto* popup = go->AddComponent<UI_ResultPopup>();
  auto* popupContent = UiObject("Content", go);
  popup->contentNode = popupContent;
  AddLabel("Title", popupContent, "YOU GOT");
  // These three views are permanent slots, filled anew for each result, and are not copied from a
  // template.
  popup->dragonPartItem = BuildDragonPartView("BodyPartItem", popupContent);
  popup->miscItemDragonStone = BuildMiscView("DragonStoneItem", popupContent);
  popup->miscItemGoldVyre = BuildMiscView("GoldVyreItem", popupContent);
  kit::OnClick(AddButton("CloseButton", popupContent, "CLOSE", kit::kPopupButton), popup, &UI_ResultPopup::Hide);
  popupContent->SetActive(false);
  return popup;
}

}  // namespace

GameObject* BuildInventoryPage(GameObject* canvas) {
  auto* panel = UiObject("UI_InventoryPage", canvas);
  auto* page = panel->AddComponent<UI_InventoryPage>();
  auto* content = UiObject("Content", panel);
  page->contentNode = content;
  kit::AddImageTo(content, "inventory_background", {1920, 1080});
  BuildHeader(*page, content);
  BuildGrids(*page, content);
  BuildDetail(*page, content);
  // The popup reaches the page only through this list. It is built last and so comes after the
  // grids and the detail area among the content's children.
  page->uiInterfaces.emplace_back(BuildResultPopup(content));
  content->SetActive(false);
  return panel;
}

}  // namespace scenes
