/*
 * Assembles the arena screen from one LobbyArena component whose fields the helpers fill section
 * by section. The helpers share no state except that panel and the content object they build
 * under. The two list popups come from the card builders without a way to close them, so this code
 * adds their CLOSE buttons and hides them. Finally it links the hero details found on the canvas
 * and hides the whole content.
 */
#include "scenes/panels/ArenaBuilder.h"

#include "lobby/arena/ArenaOpponentItem.h"
#include "lobby/arena/ArenaRankingPopup.h"
#include "lobby/arena/BattleLogPopup.h"
#include "lobby/arena/LobbyArena.h"
#include "lobby/formation/SelectDragon.h"
#include "lobby/heroes/LobbyCharacter.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "scenes/panels/ArenaCardsBuilder.h"
#include "scenes/panels/ScreenKit.h"
#include "scenes/panels/SelectDragonBuilder.h"

namespace scenes {
namespace {

using engine::GameObject;
using kit::AddLabel;
using kit::UiObject;

constexpr kit::ButtonLook kScreenButton{"button", {200, 64}, "Label"};

// Used here on objects made through the kit. A bare GameObject has no RectTransform until one is
// added, as the card builder does for its templates.
ui::RectTransform* RectOf(GameObject* go) {
  return go->GetComponent<ui::RectTransform>();
}

// SetActive needs an argument, so this wrapper gives the click a function that takes only the
// object to hide.
void HideObject(GameObject& go) {
  go.SetActive(false);
}

// A CLOSE button that hides the popup it sits in.
void AddCloseButton(GameObject* popup) {
  // The popup is passed twice: as the button's parent and as the object the click acts on.
  kit::OnClick(kit::AddButton("CloseButton", popup, "CLOSE", kScreenButton), popup, &HideObject);
}

void BuildPlayerBox(LobbyArena& panel, GameObject* content) {
  GameObject* box = UiObject("PlayerRankInfo", content);
  panel.m_playerRankInfo = RectOf(box);
  panel.avatar = kit::AddImage("Avatar", box, "", {128, 128});
  panel.playerName = AddLabel("PlayerName", box, "");
  panel.playerPower = AddLabel("PlayerPower", box, "");
  panel.playerRanking = AddLabel("PlayerRanking", box, "");
  GameObject* tickets = UiObject("Tickets", box);
  kit::AddImage("Icon", tickets, "icon_arena_ticket", {64, 64});
  // This label and the one in the opponent area are separate fields, arenaTicket and arenaTicket2,
  // and both start at "0". A new count has to be written to each of them.
  panel.arenaTicket = AddLabel("Value", tickets, "0");
  panel.arenaRefreshTimeText = AddLabel("RefreshTimes", box, "");
}

void BuildOpponentArea(LobbyArena& panel, GameObject* content) {
  GameObject* area = UiObject("Opponents", content);
  panel.m_opponentContent = RectOf(area);
  panel.opponentContainer = RectOf(UiObject("Cards", area));
  // The template is kept only through this field. It is not placed under "Cards", so the container
  // starts empty.
  panel.opponentItemTemplate = BuildArenaOpponentCardTemplate();
  kit::OnClick(kit::AddButton("RefreshButton", area, "REFRESH", kScreenButton), &panel,
               &LobbyArena::RefreshOpponent);
  GameObject* tickets = UiObject("Tickets", area);
  kit::AddImage("Icon", tickets, "icon_arena_ticket", {48, 48});
  panel.arenaTicket2 = AddLabel("Value", tickets, "0");
}

void BuildButtons(LobbyArena& panel, GameObject* content) {
  GameObject* bar = UiObject("Buttons", content);
  kit::OnClick(kit::AddButton("LogButton", bar, "LOG", kScreenButton), &panel, &LobbyArena::OpenbattleLog);
  kit::OnClick(kit::AddButton("RankingButton", bar, "RANKING", kScreenButton), &panel, &LobbyArena::OpenRanking);
  kit::OnClick(kit::AddButton("ProfileButton", bar, "PROFILE", kScreenButton), &panel,
               &LobbyArena::OpenCharacterProfile);
  kit::OnClick(kit::AddButton("DefenseButton", bar, "DEFENSE", kScreenButton), &panel,
               &LobbyArena::OpenDefenseTeam);
  panel.m_rewardInfoButton = kit::AddButton("RewardInfoButton", bar, "REWARDS", kScreenButton);
  kit::OnClick(kit::AddButton("BackButton", bar, "BACK", kScreenButton), &panel, &LobbyArena::Back);
}

void BuildRewardInfo(LobbyArena& panel, GameObject* content) {
  GameObject* popup = UiObject("RewardInfoPopup", content);
  AddLabel("Title", popup, "ARENA REWARDS");
  AddLabel("Text", popup, "Climb the ranking to earn better rewards.");
  panel.m_closeRewardInfoButton = kit::AddButton("CloseButton", popup, "CLOSE", kScreenButton);
  // Closed on its own and not just through the content. If it stayed active, it would appear as
  // soon as the content is shown.
  popup->SetActive(false);
  panel.m_rewardInfoPopup = popup;
}

void BuildSelection(LobbyArena& panel, GameObject* content) {
  // The frames the layout step sizes and moves by the screen's aspect.
  GameObject* frames = UiObject("SelectionFrames", content);
  // These two objects are only handles for the layout. The frame is not the parent of the
  // selection panel, which is built beside it under the content.
  panel.m_UI_DragonListPanel = RectOf(UiObject("DragonListFrame", frames));
  panel.m_VSText = RectOf(AddLabel("VSText", frames, "VS")->gameObject());
  SelectDragon* selection = BuildSelectDragon("SelectDragon", content);
  panel.fomationSetup = selection;
  // The button goes under the selection's content and not its outer object, so it appears and
  // disappears with that content. BuildSelectDragon must therefore have run first, with m_content
  // set.
  kit::OnClick(kit::AddButton("FightButton", selection->m_content.Get(), "FIGHT", kScreenButton), &panel,
               &LobbyArena::Fight);
}

}  // namespace

GameObject* BuildArena(GameObject* canvas) {
  auto* panelObject = UiObject("LobbyArena", canvas);
  auto* panel = panelObject->AddComponent<LobbyArena>();
  auto* content = UiObject("Content", panelObject);
  panel->content = content;
  AddLabel("Title", content, "ARENA");
  BuildPlayerBox(*panel, content);
  BuildOpponentArea(*panel, content);
  BuildButtons(*panel, content);
  BuildRewardInfo(*panel, content);

  // BuildBattleLogPopup returns an active popup with no CLOSE button, so both steps follow here.
  // The ranking popup below gets the same treatment.
  BattleLogPopup* log = BuildBattleLogPopup(content);
  AddCloseButton(log->gameObject());
  log->gameObject()->SetActive(false);
  panel->battleLogPopup = log;
  ArenaRankingPopup* ranking = BuildArenaRankingPopup(content);
  AddCloseButton(ranking->gameObject());
  ranking->gameObject()->SetActive(false);
  panel->rankingPopup = ranking;

  BuildSelection(*panel, content);
  // The true argument includes inactive objects, so hero details that are built but hidden are
  // still found. The search runs once, at build time: details added to the canvas later are not
  // picked up.
  panel->lobbyCharacter = canvas->GetComponentInChildren<LobbyCharacter>(true);
  // Hides every section at once, since all of them sit below the content, while the LobbyArena
  // object stays active.
  content->SetActive(false);
  return panelObject;
}

}  // namespace scenes
