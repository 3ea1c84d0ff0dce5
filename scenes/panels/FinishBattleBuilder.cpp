/*
 * Lays out the result panel as one hidden content with a campaign area and an arena area, and
 * stores each piece in the panel's fields for it to animate and fill. Two ways of hiding are mixed
 * on purpose: titles and stars stay active at scale zero, while condition marks are inactive. The
 * panel's own object stays active, so the component on it can run while its content is hidden.
 */
#include "scenes/panels/FinishBattleBuilder.h"

#include <string>

#include "battle/ui/UIFinishBattle.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "scenes/panels/ScreenKit.h"

namespace scenes {
namespace {

using engine::GameObject;
using kit::AddLabel;
using kit::UiObject;

// A title or star image at scale 0: it shows once its pop grows it.
GameObject* Grown(GameObject* go) {
  // Scale zero keeps the object active, so showing it takes a change of scale and no activation;
  // Mark below needs the opposite.
  go->transform().SetLocalScale(engine::Vector3::zero());
  return go;
}

// A hidden mark of a star condition.
ui::RectTransform* Mark(const std::string& name, GameObject* parent) {
  // The image's object is switched off, yet its RectTransform is handed out, so the panel has to
  // reach the object through that transform to switch the mark on.
  GameObject* mark = kit::AddImage(name, parent, "icon_condition_star", {32, 32})->gameObject();
  mark->SetActive(false);
  return mark->GetComponent<ui::RectTransform>();
}

// Fills the campaign side. This area is left active under the hidden content, unlike the arena
// area, so it is the one that appears if the content is shown with nothing else changed.
void BuildCampaignPart(UIFinishBattle* panel, GameObject* content) {
  auto* area = UiObject("PvE", content);
  panel->m_pveArea = area;
  panel->m_winIcon = Grown(kit::AddImage("WinIcon", area, "title_victory", {480, 160})->gameObject());
  panel->m_defeatIcon = Grown(kit::AddImage("DefeatIcon", area, "title_defeat", {480, 160})->gameObject());

  auto* stars = UiObject("Stars", area);
  // Names count from 1 but the list counts from 0: Star1 is entry 0 and Star3 is entry 2.
  for (int i = 1; i <= kResultStarImages; ++i) {
    GameObject* star =
        Grown(kit::AddImage("Star" + std::to_string(i), stars, "icon_star", {96, 96})->gameObject());
    panel->m_starList.emplace_back(star->GetComponent<ui::RectTransform>());
  }

  auto* conditions = UiObject("Conditions", area);
  // The three condition rows carry one, two and three marks in turn, six in all. Each mark has its
  // own panel field, so a row with another mark needs a new field too.
  auto* cleared = UiObject("ClearStage", conditions);
  AddLabel("Text", cleared, "Clear the stage");
  panel->m_clearStageStar = Mark("Mark", cleared);
  auto* atMostOne = UiObject("AtMostOneDragonDead", conditions);
  AddLabel("Text", atMostOne, "No more than one dragon dead");
  // The field's name speaks of more than one dead dragon, while the row it marks is the one for at
  // most one.
  panel->m_moreThanOneDragonDeadStar = Mark("Mark", atMostOne);
  panel->m_moreThanOneDragonDeadStar2 = Mark("Mark2", atMostOne);
  auto* noneDead = UiObject("NoDragonDead", conditions);
  AddLabel("Text", noneDead, "No dragon dead");
  panel->m_noDragonDeadStar = Mark("Mark", noneDead);
  panel->m_noDragonDeadStar2 = Mark("Mark2", noneDead);
  panel->m_noDragonDeadStar3 = Mark("Mark3", noneDead);

  auto* rewards = UiObject("Rewards", area);
  // The amounts start at "0", so a reward the panel never fills reads as nothing gained.
  panel->m_expReward = AddLabel("Exp", rewards, "0");
  panel->m_tokenReward = AddLabel("DrawToken", rewards, "0");
  panel->m_tokenVyreReward = AddLabel("VyreToken", rewards, "0");

  panel->m_nextButton = kit::AddButton("NextButton", area, "NEXT", kit::kPopupButton);
}

// Mirrors the campaign side with its own titles and its own Next button, so the two areas share no
// objects and can be switched independently.
void BuildArenaPart(UIFinishBattle* panel, GameObject* content) {
  auto* area = UiObject("PvP", content);
  area->SetActive(false);
  panel->m_pvpArea = area;
  panel->m_winIconPvP = Grown(kit::AddImage("WinIcon", area, "title_victory", {480, 160})->gameObject());
  panel->m_defeatIconPvP = Grown(kit::AddImage("DefeatIcon", area, "title_defeat", {480, 160})->gameObject());
  panel->m_ava = kit::AddImage("Avatar", area, "", {128, 128});
  // The order is positional: 0 human, 1 elf, 2 orc, 3 dark elf. Reordering changes which portrait
  // an index gives.
  panel->m_listAvaSprite = {{"avatar_human", {128, 128}},
                            {"avatar_elf", {128, 128}},
                            {"avatar_orc", {128, 128}},
                            {"avatar_dark_elf", {128, 128}}};
  panel->m_currentRank = AddLabel("CurrentRank", area, "");
  auto* change = UiObject("RankValue", area);
  panel->m_rankValue = change;
  panel->m_winRank = AddLabel("WinRank", change, "");
  // The arrow is a sibling of RankValue, not its child, so hiding that object leaves the arrow as
  // it was.
  panel->m_arrow = kit::AddImage("Arrow", area, "icon_rank_up", {48, 48})->gameObject();
  panel->m_nextPVPButton = kit::AddButton("NextButton", area, "NEXT", kit::kPopupButton);
}

}  // namespace

GameObject* BuildFinishBattle(GameObject* canvas) {
  auto* panelObject = UiObject("UIFinishBattle", canvas);
  auto* panel = panelObject->AddComponent<UIFinishBattle>();
  auto* content = UiObject("Content", panelObject);
  content->SetActive(false);
  panel->m_content = content;
  BuildCampaignPart(panel, content);
  BuildArenaPart(panel, content);
  // Placed under the content rather than in either area, so switching between campaign and arena
  // does not affect it.
  panel->m_replayButton = kit::AddButton("ReplayButton", content, "REPLAY", kit::kPopupButton);
  return panelObject;
}

}  // namespace scenes
