/*
 * Builds the campaign screen as three nested steps, world map, chapter and mini map, and links
 * them so that each view can open the next. BuildLevelSelect creates the LobbyLevelSelect
 * component first, since the BACK buttons of all three views call it, and stores every view in it.
 * The world map also holds the chapter, and the chapter holds the mini map. Only the world map is
 * left visible inside the hidden content, so it is the first view seen. Stages, chests and popups
 * belong to the mini map and hide with it.
 */
#include "scenes/panels/LevelSelectBuilder.h"

#include <string>

#include "frame/ui/widgets/UI_ClaimReward.h"
#include "frame/ui/widgets/UI_RewardCell.h"
#include "lobby/campaign/LobbyLevelSelect.h"
#include "lobby/campaign/UI_Chapter.h"
#include "lobby/campaign/UI_Map.h"
#include "lobby/campaign/UI_MapItem.h"
#include "lobby/campaign/UI_StageItem.h"
#include "lobby/campaign/UI_StarChest.h"
#include "lobby/campaign/UI_WorldMap.h"
#include "lobby/formation/SelectDragon.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "scenes/panels/ScreenKit.h"
#include "scenes/panels/SelectDragonBuilder.h"

namespace scenes {
namespace {

using engine::GameObject;
using kit::AddLabel;
using kit::UiObject;

constexpr kit::ButtonLook kScreenButton{"button", {200, 64}, "Label"};
// Sets the number of world map buttons only. BuildLevelSelect adds the chapter views by hand, so
// raising this also needs a matching entry in world->chapter for each new button.
constexpr int kChapters = 1;
constexpr int kMapsPerChapter = 5;
constexpr int kStagesPerMap = 10;
// Ten stages of three stars give 10 * 3 = 30, the total written out in the map buttons' "0/30"
// text; a change to either count must change that text too.
constexpr int kStarsPerStage = 3;

void BuildCounters(LobbyLevelSelect& panel, GameObject* content) {
  auto* counters = UiObject("Counters", content);
  // Answers just the value label, since the icon and the group do not change afterwards.
  const auto counter = [&](const char* name, const char* icon) {
    auto* group = UiObject(name, counters);
    kit::AddImage("Icon", group, icon, {64, 64});
    return AddLabel("Value", group, "0");
  };
  panel.m_staminaText = counter("Stamina", "icon_stamina");
  panel.m_TokenText = counter("DrawToken", "icon_draw_token");
  panel.m_TokenVyreText = counter("VyreToken", "icon_vyre_token");
}

UI_Chapter* BuildChapter(LobbyLevelSelect& panel, GameObject* content, int number) {
  auto* go = UiObject("Chapter" + std::to_string(number), content);
  auto* chapter = go->AddComponent<UI_Chapter>();
  auto* maps = UiObject("Maps", go);
  // Names count from 1 but the list counts from 0, so "Map3" is chapter->maps[2].
  for (int i = 1; i <= kMapsPerChapter; ++i) {
    ui::Button* button = kit::AddButton("Map" + std::to_string(i), maps, "", {});
    auto* item = button->gameObject()->AddComponent<UI_MapItem>();
    item->icon = kit::AddImage("Icon", button->gameObject(), "map_locked", {160, 160});
    // All three state sprites have the same size as the icon, so changing state swaps the picture
    // without shifting the layout.
    item->lockStageSprite = {"map_locked", {160, 160}};
    item->unlockStageSprite = {"map_unlocked", {160, 160}};
    item->currentStageSprite = {"map_current", {160, 160}};
    item->starText = AddLabel("Stars", button->gameObject(), "0/30");
    kit::OnClick(button, item, &UI_MapItem::OnClick);
    chapter->maps.emplace_back(item);
  }
  // BACK calls the panel and not the chapter, because leaving a chapter switches between two views
  // and the panel holds both.
  kit::OnClick(kit::AddButton("BackButton", go, "BACK", kScreenButton), &panel,
               &LobbyLevelSelect::BackChapterToWorldMap);
  go->SetActive(false);
  return chapter;
}

UI_WorldMap* BuildWorldMap(LobbyLevelSelect& panel, GameObject* content, ui::Text* title) {
  auto* go = UiObject("WorldMap", content);
  auto* world = go->AddComponent<UI_WorldMap>();
  // The title is made by the caller outside this view, so it stays visible when the chapter
  // buttons are hidden.
  world->backTitle = title;
  auto* node = UiObject("Chapters", go);
  // The field takes the inner node, so hiding it leaves the object that carries the component
  // active.
  world->worldMap = node;
  for (int i = 0; i < kChapters; ++i) {
    ui::Button* button = kit::AddButton("Chapter" + std::to_string(i + 1) + "Button", node,
                                        "CHAPTER " + std::to_string(i + 1), kScreenButton);
    // The index is bound from 0 although the caption counts from 1: the "CHAPTER 1" button passes
    // 0, the place of the first entry in world->chapter.
    kit::OnClick(button, world, &UI_WorldMap::OpenChapter, i);
  }
  // In the node, so that it goes with the chapter buttons when a chapter opens.
  kit::OnClick(kit::AddButton("BackButton", node, "BACK", kScreenButton), &panel,
               &LobbyLevelSelect::BackWorldMapToHome);
  return world;
}

UI_StageItem* BuildStage(GameObject* parent, int number) {
  ui::Button* button = kit::AddButton("Stage" + std::to_string(number), parent, "", {});
  GameObject* go = button->gameObject();
  auto* stage = go->AddComponent<UI_StageItem>();
  stage->stageIcon = kit::AddImage("Icon", go, "", {120, 120});
  stage->stageNameText = AddLabel("Name", go, "");
  auto* stars = UiObject("Stars", go);
  for (int k = 1; k <= kStarsPerStage; ++k) {
    GameObject* star = kit::AddImage("Star" + std::to_string(k), stars, "icon_star", {32, 32})->gameObject();
    // Each star is hidden separately, so a result of two stars can light the first two entries and
    // leave the third dark.
    star->SetActive(false);
    stage->stars.emplace_back(star);
  }
  stage->starPanel = stars;
  // The lock is left visible while the stars and the selection mark start hidden, so a stage looks
  // locked until its state is set.
  stage->lockObject = kit::AddImage("Lock", go, "icon_lock", {48, 48})->gameObject();
  GameObject* mark = kit::AddImage("Selected", go, "stage_selected", {140, 140})->gameObject();
  mark->SetActive(false);
  stage->selected = mark;
  kit::OnClick(button, stage, &UI_StageItem::OnSelect);
  return stage;
}

// Both clicks go to methods of the map, given as member pointers, so one builder serves both
// chests and the chest itself only displays. The stars argument feeds the caption alone: 30 gives
// "0/30".
UI_StarChest* BuildChest(UI_Map& map, GameObject* parent, const char* name, int stars,
                         void (UI_Map::*claim)(), void (UI_Map::*info)()) {
  auto* go = UiObject(name, parent);
  auto* chest = go->AddComponent<UI_StarChest>();
  ui::Button* button = kit::AddButton("ClaimButton", go, "", {});
  chest->claimButton = button;
  chest->imageChest = kit::AddImage("Chest", button->gameObject(), "chest_closed", {96, 96});
  chest->closeSprite = {"chest_closed", {96, 96}};
  // The opened picture is 110 high against 96 for the closed one, so each sprite carries its own
  // size.
  chest->openedSprite = {"chest_opened", {96, 110}};
  chest->currentStarChestText = AddLabel("Stars", go, "0/" + std::to_string(stars));
  GameObject* glow = kit::AddImage("CanOpen", go, "chest_glow", {120, 120})->gameObject();
  glow->SetActive(false);
  chest->effectCanOpen = glow;
  kit::OnClick(button, &map, claim);
  kit::OnClick(kit::AddButton("InfoButton", go, "INFO", kScreenButton), &map, info);
  return chest;
}

// The popup of a claimed chest's reward: experience and draw tokens.
UI_ClaimReward* BuildClaimReward(GameObject* parent) {
  auto* go = UiObject("ClaimReward", parent);
  auto* popup = go->AddComponent<UI_ClaimReward>();
  AddLabel("Title", go, "REWARD");
  const auto cell = [&](const char* name, const char* icon) {
    auto* cellObject = UiObject(name, go);
    auto* rewardCell = cellObject->AddComponent<UI_RewardCell>();
    rewardCell->icon = kit::AddImage("Icon", cellObject, icon, {96, 96});
    rewardCell->textValue = AddLabel("Amount", cellObject, "0");
    // Each cell starts hidden, so the popup can show experience, tokens or both, depending on the
    // reward.
    cellObject->SetActive(false);
    return rewardCell;
  };
  popup->expRewardObject = cell("Exp", "icon_exp");
  popup->tokenRewardObject = cell("DrawToken", "icon_draw_token");
  // The popup's own object is the click target, so closing it needs no method on the component.
  kit::OnClick(kit::AddButton("CloseButton", go, "OK", kScreenButton), go,
               [](GameObject& self) { self.SetActive(false); });
  go->SetActive(false);
  return popup;
}

UI_Map* BuildMiniMap(LobbyLevelSelect& panel, GameObject* content) {
  auto* go = UiObject("MiniMap", content);
  auto* map = go->AddComponent<UI_Map>();
  auto* stages = UiObject("Stages", go);
  // Stages are appended in number order, so stage n sits at index n - 1.
  for (int i = 1; i <= kStagesPerMap; ++i) map->stages.emplace_back(BuildStage(stages, i));

  auto* chests = UiObject("Chests", go);
  map->chest15 = BuildChest(*map, chests, "Chest15", UI_Map::kFirstChestStars, &UI_Map::ClaimChest15,
                            &UI_Map::Show15StarChestInfo);
  map->chest30 = BuildChest(*map, chests, "Chest30", UI_Map::kSecondChestStars, &UI_Map::ClaimChest30,
                            &UI_Map::Show30StarChestInfo);
  auto* info = UiObject("ChestRewardInfo", go);
  map->starChestRewardText = AddLabel("Reward", info, "");
  kit::OnClick(kit::AddButton("CloseButton", info, "OK", kScreenButton), info,
               [](GameObject& self) { self.SetActive(false); });
  info->SetActive(false);
  map->mapRewardInfo = info;
  map->uI_ClaimReward = BuildClaimReward(go);

  ui::Button* next = kit::AddButton("NextMapButton", go, "NEXT MAP", kScreenButton);
  kit::OnClick(next, map, &UI_Map::GoToNextMap);
  // The object is hidden here and stored in the next line, so the map can bring the button up when
  // it is wanted.
  next->gameObject()->SetActive(false);
  map->buttonNextMap = next->gameObject();
  // TEAM and FIGHT stand in the mini map but are stored in the panel, which also holds the dragon
  // selection.
  panel.m_selectDragonButton = kit::AddButton("TeamButton", go, "TEAM", kScreenButton);
  panel.m_fightButton = kit::AddButton("FightButton", go, "FIGHT", kScreenButton);
  kit::OnClick(kit::AddButton("BackButton", go, "BACK", kScreenButton), &panel,
               &LobbyLevelSelect::BackMiniMapToChapter);
  go->SetActive(false);
  return map;
}

// The frames the layout step sizes and moves by the screen's aspect.
void BuildLayoutFrames(LobbyLevelSelect& panel, GameObject* content) {
  // The frames are siblings of the selection panel and are kept by their RectTransforms, as only
  // position and size matter to the layout step.
  auto* frames = UiObject("SelectionFrames", content);
  panel.m_UI_DragonListPanel = UiObject("DragonListFrame", frames)->GetComponent<ui::RectTransform>();
  panel.m_VSText = AddLabel("VSText", frames, "VS")->gameObject()->GetComponent<ui::RectTransform>();
  panel.m_Formation = UiObject("FormationFrame", frames)->GetComponent<ui::RectTransform>();
}

}  // namespace

GameObject* BuildLevelSelect(GameObject* canvas) {
  auto* panelObject = UiObject("LobbyLevelSelect", canvas);
  auto* panel = panelObject->AddComponent<LobbyLevelSelect>();
  auto* content = UiObject("Content", panelObject);
  panel->m_content = content;
  // Must exist before BuildWorldMap, which takes it as an argument.
  ui::Text* title = AddLabel("Title", content, "Chapter 1");
  BuildCounters(*panel, content);

  UI_WorldMap* world = BuildWorldMap(*panel, content, title);
  panel->m_worldMap = world;
  UI_Chapter* chapter = BuildChapter(*panel, content, 1);
  world->chapter.emplace_back(chapter);
  panel->m_chapter = chapter;
  UI_Map* mini = BuildMiniMap(*panel, content);
  // The same mini map goes to the chapter and to the panel, so both work on one view.
  chapter->miniMap = mini;
  panel->m_miniMap = mini;

  BuildLayoutFrames(*panel, content);
  panel->m_selectDragon = BuildSelectDragon("SelectDragon", content);
  content->SetActive(false);
  return panelObject;
}

}  // namespace scenes
