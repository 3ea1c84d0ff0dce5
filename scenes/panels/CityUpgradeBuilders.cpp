/*
 * Builds the city's upgrade, skip, second worker, leader list and level-up popups, each as a panel
 * object with a controller component and a Content child that starts hidden. AddPopupPanel makes
 * the two objects, and each builder then fills Content and records the widgets in the controller's
 * fields. The two upgrade popups use one controller type and share AddUpgradePopup, AddRows and
 * AddCosts; they differ in the bar type, the cost table and the extra leader controls. Widgets
 * that must start hidden inside a visible popup are switched off one by one, because activating
 * Content would otherwise reveal them.
 */
#include "scenes/panels/CityUpgradeBuilders.h"

#include <string>

#include "backend/records/CityEnums.h"
#include "city/UI_ConfirmWorker2.h"
#include "city/UI_DragonList.h"
#include "city/UI_LeaderCardList.h"
#include "city/UI_LeaderDragonCard.h"
#include "city/UI_LevelUp.h"
#include "city/UI_ProgressBar.h"
#include "city/UI_ProgressBarElemental.h"
#include "city/UI_ProgressItem.h"
#include "city/UI_ResourceCostItem.h"
#include "city/UI_SkipPopup.h"
#include "city/UI_UpgradePopup.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "scenes/panels/ScreenKit.h"

namespace scenes {
namespace {

using engine::GameObject;
using QV::Building::ResourceType;

constexpr kit::ButtonLook kCityPopupButton{"button_background", {200, 64}, "Label"};

// One row of a cost table: the resource a line counts and the sprite drawn beside it. Keeping both
// in one entry stops the picture and the type from drifting apart.
struct CostLine {
  ResourceType type;
  const char* icon;
};
// The position in the table becomes both the object name and the index in resourceCostItems, so
// gold is Cost0 here.
constexpr CostLine kResourceCosts[] = {
    {ResourceType::Gold, "icon_gold"}, {ResourceType::Iron, "icon_iron"}, {ResourceType::Wood, "icon_wood"}};
// Vyre comes first and shifts the others by one: gold is Cost1 here but Cost0 in the table above.
// Look lines up by their ResourceType rather than by a fixed index when code serves both popups.
constexpr CostLine kElementalCosts[] = {{ResourceType::Vyre, "icon_vyre"},
                                        {ResourceType::Gold, "icon_gold"},
                                        {ResourceType::Iron, "icon_iron"},
                                        {ResourceType::Wood, "icon_wood"}};

// A panel with its content hidden, and the content to fill.
GameObject* AddPopupPanel(const char* name, GameObject* parent, GameObject*& content) {
  // The panel is returned for the controller component, and content comes back through the
  // reference, overwriting whatever the caller passed in. Content is still active at this point;
  // each public builder hides it when done.
  GameObject* panel = kit::UiObject(name, parent);
  content = kit::UiObject("Content", panel);
  kit::AddImageTo(content, "popup_background", {900, 640});
  return panel;
}

// Bar is the component placed on each row. It must offer fillImage, fillImageUpgrade and
// progressText, and a pointer to it must be assignable to the row's uiProgressBar; a type lacking
// any of these fails to compile.
template <class Bar>
void AddRows(GameObject* content, QV::Building::UI_UpgradePopup& popup) {
  GameObject* rows = kit::UiObject("Rows", content);
  for (int i = 0; i < 3; ++i) {
    GameObject* rowObject = kit::UiObject("Row" + std::to_string(i), rows);
    auto* row = rowObject->AddComponent<QV::Building::UI_ProgressItem>();
    row->nameItem = kit::AddLabel("Name", rowObject, "");
    GameObject* barObject = kit::UiObject("Bar", rowObject);
    auto* bar = barObject->AddComponent<Bar>();
    bar->fillImage = kit::AddImage("Fill", barObject, "bar_fill", {400, 24});
    bar->fillImageUpgrade = kit::AddImage("Preview", barObject, "bar_preview", {400, 24});
    bar->progressText = kit::AddLabel("Text", barObject, "");
    row->uiProgressBar = bar;
    // Rows are appended, so calling this twice on one popup would leave six entries, with the
    // names Row0 to Row2 used twice.
    popup.progressItems.emplace_back(row);
  }
}

// N is deduced from the array itself, so the loop follows the table's length: three entries give
// Cost0 to Cost2, four give Cost0 to Cost3. Adding a resource means adding a table entry, with no
// count to update.
template <std::size_t N>
void AddCosts(GameObject* parent, QV::Building::UI_UpgradePopup& popup, const CostLine (&lines)[N]) {
  for (std::size_t i = 0; i < N; ++i) {
    GameObject* lineObject = kit::UiObject("Cost" + std::to_string(i), parent);
    auto* line = lineObject->AddComponent<QV::Building::UI_ResourceCostItem>();
    line->ResourceType = lines[i].type;
    line->resourceIcon = kit::AddImage("Icon", lineObject, lines[i].icon, {40, 40});
    line->textAmount = kit::AddLabel("Amount", lineObject, "");
    popup.resourceCostItems.emplace_back(line);
  }
}

// The parts both upgrade popups share; the cost lines go under costParent.
QV::Building::UI_UpgradePopup* AddUpgradePopup(const char* name, GameObject* parent, GameObject*& content) {
  // Leaves Content active and without rows or costs, since those differ between the two popups.
  // The caller must add them and then hide Content.
  GameObject* panel = AddPopupPanel(name, parent, content);
  auto* popup = panel->AddComponent<QV::Building::UI_UpgradePopup>();
  popup->contentNode = content;
  popup->titleText = kit::AddLabel("Title", content, "");
  popup->buildingIcon = kit::AddImage("Icon", content, "", {200, 200});
  popup->upgradeTime = kit::AddLabel("UpgradeTime", content, "");
  // Only stored, with no click action bound in this builder, unlike the skip and close buttons
  // below.
  popup->upgradeButton = kit::AddButton("UpgradeButton", content, "UPGRADE", kCityPopupButton);
  ui::Button* skip = kit::AddButton("SkipButton", content, "", kCityPopupButton);
  popup->skipButton = skip;
  // Shown while the building's upgrade runs: the skip popup with its fee.
  kit::OnClick(skip, popup, &QV::Building::UI_UpgradePopup::OnSkipClick);
  // The button's whole object is switched off, so its caption goes with it, and opening the popup
  // does not by itself bring it back.
  skip->gameObject()->SetActive(false);
  kit::OnClick(kit::AddButton("CloseButton", content, "CLOSE", kCityPopupButton), popup,
               &QV::Building::UI_UpgradePopup::Hide);
  return popup;
}

}  // namespace

QV::Building::UI_UpgradePopup* BuildUpgradePopup(GameObject* parent) {
  GameObject* content = nullptr;
  auto* popup = AddUpgradePopup("UpgradePopup", parent, content);
  // The content pointer is null until AddUpgradePopup sets it, so the rows and costs have to come
  // after that call.
  AddRows<QV::Building::UI_ProgressBar>(content, *popup);
  AddCosts(kit::UiObject("Costs", content), *popup, kResourceCosts);
  content->SetActive(false);
  return popup;
}

QV::Building::UI_UpgradePopup* BuildElementalUpgradePopup(GameObject* parent) {
  GameObject* content = nullptr;
  auto* popup = AddUpgradePopup("ElementalUpgradePopup", parent, content);
  AddRows<QV::Building::UI_ProgressBarElemental>(content, *popup);
  GameObject* costZone = kit::UiObject("CostZone", content);
  // The group object is recorded as well as its lines, so the controller can show or hide all four
  // costs at once. The resource popup leaves this field unassigned, as it does the skill, leader
  // and bonus fields, so shared controller code must allow for that.
  popup->resourceCostZone = costZone;
  AddCosts(costZone, *popup, kElementalCosts);
  popup->skillLevel = kit::AddLabel("SkillLevel", content, "");
  popup->skillNameText = kit::AddLabel("SkillName", content, "");
  ui::Button* list = kit::AddButton("DragonListButton", content, "LEADER", kCityPopupButton);
  popup->buttonDragonList = list;
  kit::OnClick(list, popup, &QV::Building::UI_UpgradePopup::ChangeDragonLeaderClick);
  ui::Button* confirm = kit::AddButton("ConfirmLeaderButton", content, "CONFIRM", kCityPopupButton);
  // This field holds the button's object rather than the button, which suits a control that is
  // switched on and off as a whole. It starts off, while the leader button above starts on.
  popup->buttonConfirmChooseDragon = confirm->gameObject();
  kit::OnClick(confirm, popup, &QV::Building::UI_UpgradePopup::OnConfirmChooseDragonClick);
  confirm->gameObject()->SetActive(false);
  GameObject* marks = kit::UiObject("BonusMarks", content);
  // The marks are hidden separately and their parent stays on, so any number from none to three
  // can be shown. Index 0 in bonusAtt is Bonus0.
  for (int i = 0; i < 3; ++i) {
    GameObject* mark = kit::AddImage("Bonus" + std::to_string(i), marks, "bonus_mark", {48, 48})->gameObject();
    mark->SetActive(false);
    popup->bonusAtt.emplace_back(mark);
  }
  // Unlike the marks, the frame is not switched off here, so it appears as soon as Content does.
  popup->oldFrame = kit::AddImage("OldFrame", content, "leader_frame", {220, 220})->gameObject();
  content->SetActive(false);
  return popup;
}

QV::Building::UI_SkipPopup* BuildSkipPopup(GameObject* parent) {
  GameObject* content = nullptr;
  GameObject* panel = AddPopupPanel("SkipPopup", parent, content);
  auto* popup = panel->AddComponent<QV::Building::UI_SkipPopup>();
  popup->contentNode = content;
  popup->buildingIcon = kit::AddImage("Icon", content, "", {200, 200});
  popup->questionText = kit::AddLabel("Question", content, "");
  popup->skipInfoText = kit::AddLabel("Info", content, "");
  popup->buildingNameText = kit::AddLabel("Name", content, "");
  ui::Button* skip = kit::AddButton("SkipButton", content, "", kCityPopupButton);
  popup->skipButton = skip;
  // The button is made with an empty caption, and its label is kept here so that the text can be
  // written later without searching the button's children.
  popup->buttonText = kit::CaptionOf(skip);
  kit::OnClick(skip, popup, &QV::Building::UI_SkipPopup::SkipClick);
  kit::OnClick(kit::AddButton("CloseButton", content, "CLOSE", kCityPopupButton), popup,
               &QV::Building::UI_SkipPopup::Hide);
  content->SetActive(false);
  return popup;
}

QV::Building::UI_ConfirmWorker2* BuildConfirmWorker2(GameObject* parent) {
  GameObject* content = nullptr;
  GameObject* panel = AddPopupPanel("ConfirmWorker2", parent, content);
  auto* popup = panel->AddComponent<QV::Building::UI_ConfirmWorker2>();
  popup->contentNode = content;
  popup->messageText = kit::AddLabel("Message", content, "");
  // No click action is bound here; the button is only handed to the controller through this field.
  popup->confirmButton = kit::AddButton("ConfirmButton", content, "CONFIRM", kCityPopupButton);
  kit::OnClick(kit::AddButton("CloseButton", content, "CLOSE", kCityPopupButton), popup,
               &QV::Building::UI_ConfirmWorker2::Hide);
  content->SetActive(false);
  return popup;
}

// Builds one panel with two card views, named List and Expand, that draw on a single card
// template. The template hangs under the panel, outside Content, so it is not among the children
// of either view.
QV::Building::UI_DragonList* BuildDragonList(GameObject* parent) {
  GameObject* content = nullptr;
  GameObject* panel = AddPopupPanel("DragonList", parent, content);
  auto* list = panel->AddComponent<QV::Building::UI_DragonList>();
  list->contentNode = content;
  // The card every view copies, kept hidden under the panel.
  ui::Button* cardButton = kit::AddButton("CardTemplate", panel, "", kit::ButtonLook{"dragon_card", {160, 200}});
  GameObject* cardObject = cardButton->gameObject();
  // The card component sits on the button's own object, so the whole card is the select button and
  // selectButton refers to a component beside it.
  auto* card = cardObject->AddComponent<QV::Building::UI_LeaderDragonCard>();
  card->selectButton = cardButton;
  card->avatar = kit::AddImage("Avatar", cardObject, "", {128, 128});
  card->nameText = kit::AddLabel("Name", cardObject, "");
  card->checkbox = kit::AddImage("Check", cardObject, "card_check", {40, 40})->gameObject();
  card->infoButton = kit::AddButton("InfoButton", cardObject, "i", kit::ButtonLook{"info_button", {40, 40}})->gameObject();
  // The panel stays active and the template is not under Content, so hiding Content would not hide
  // it; it needs its own switch.
  cardObject->SetActive(false);
  // The name doubles as the choice of field: List goes to dragonListPanel and anything else to
  // dragonListPanelExpand. A third name added here would overwrite the expanded view. The
  // conversion to std::string makes the test compare characters rather than pointers.
  for (const char* name : {"List", "Expand"}) {
    GameObject* viewObject = kit::UiObject(name, content);
    auto* view = viewObject->AddComponent<QV::Building::UI_LeaderCardList>();
    view->container = kit::UiObject("Cards", viewObject);
    // Both views hold the same template pointer, so a change made to the template itself affects
    // cards later copied in either one.
    view->cardTemplate = card;
    (std::string(name) == "List" ? list->dragonListPanel : list->dragonListPanelExpand) = view;
  }
  kit::OnClick(kit::AddButton("CloseButton", content, "CLOSE", kCityPopupButton), list,
               &QV::Building::UI_DragonList::Hide);
  content->SetActive(false);
  return list;
}

QV::Building::UI_LevelUp* BuildLevelUp(GameObject* parent, const std::vector<std::string>& buildingCodes) {
  GameObject* content = nullptr;
  GameObject* panel = AddPopupPanel("LevelUp", parent, content);
  auto* popup = panel->AddComponent<QV::Building::UI_LevelUp>();
  popup->contentNode = content;
  popup->buildingNameText = kit::AddLabel("Name", content, "");
  GameObject* icons = kit::UiObject("Icons", content);
  // The code names the object and completes the sprite name: a code "abc" gives an object abc with
  // the sprite levelup_abc. Icons keep the order of buildingCodes, so an index in one fits the
  // other. An empty list gives no icons, and a repeated code gives two with the same name.
  for (const std::string& code : buildingCodes) {
    GameObject* icon = kit::AddImage(code, icons, "levelup_" + code, {200, 200})->gameObject();
    icon->SetActive(false);
    popup->listIcon.emplace_back(icon);
  }
  popup->infoText = kit::AddLabel("Info", content, "");
  GameObject* barObject = kit::UiObject("ExpBar", content);
  // This bar gets a fill and a text but no preview, so fillImageUpgrade is not assigned here,
  // unlike on the bars in the upgrade rows.
  auto* bar = barObject->AddComponent<QV::Building::UI_ProgressBar>();
  bar->fillImage = kit::AddImage("Fill", barObject, "bar_fill", {400, 24});
  bar->progressText = kit::AddLabel("Text", barObject, "");
  popup->expBar = bar;
  kit::OnClick(kit::AddButton("CloseButton", content, "CLOSE", kCityPopupButton), popup, &QV::Building::UI_LevelUp::Hide);
  content->SetActive(false);
  return popup;
}

}  // namespace scenes
