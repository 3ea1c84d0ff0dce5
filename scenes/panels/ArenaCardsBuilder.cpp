/*
 * Builds the arena's three kinds of card, for an opponent, a battle log entry and a ranking entry,
 * and the two popups that list the last two. Each card has one function that adds the component
 * and its parts to a given root, so the same layout serves a card in the scene and a template.
 * Callers choose between them by the root: UiObject for a placed card, TemplateRoot for a
 * template. The popups keep their template in a field next to an empty container for the cards.
 */
#include "scenes/panels/ArenaCardsBuilder.h"

#include <string>
#include <vector>

#include "lobby/arena/ArenaOpponentItem.h"
#include "lobby/arena/ArenaOpponentLogItem.h"
#include "lobby/arena/ArenaRankingItem.h"
#include "lobby/arena/ArenaRankingPopup.h"
#include "lobby/arena/BattleLogPopup.h"
#include "lobby/dragons/DragonRecuitItem.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "scenes/panels/DragonListBuilder.h"
#include "scenes/panels/ScreenKit.h"

namespace scenes {
namespace {

using engine::GameObject;
using kit::AddLabel;
using kit::UiObject;

constexpr engine::Vector2 kPortraitSize{96, 96};

// The player part every card has; the card's own fields get the parts.
template <class Card>
void BuildPlayerParts(Card& card, GameObject* root) {
  // Works for any card type that has these five field names, so the three cards share it. Renaming
  // one of the fields in a card class stops the build here.
  card.avatar = kit::AddImage("Avatar", root, "", kPortraitSize);
  card.playerName = AddLabel("PlayerName", root, "");
  card.teamPower = AddLabel("TeamPower", root, "");
  card.ranking = AddLabel("Ranking", root, "");
  card.level = AddLabel("Level", root, "");
}

// Fills a row with reused dragon cards and returns references to them in display order.
std::vector<engine::Ref<DragonRecuitItem>> BuildDragonSlots(GameObject* root) {
  auto* row = UiObject("Dragons", root);
  std::vector<engine::Ref<DragonRecuitItem>> slots;
  for (int i = 0; i < kArenaCardDragonSlots; ++i) {
    // Names count from one: i = 0 gives "Dragon1".
    DragonRecuitItem* slot = BuildDragonCard("Dragon" + std::to_string(i + 1), row);
    // The full dragon card comes with an info button. Here it is switched off, so the slot only
    // displays its dragon.
    slot->m_infoButton->gameObject()->SetActive(false);
    slots.emplace_back(slot);
  }
  return slots;
}

// The icon is returned as a GameObject and not an Image, because the cards switch it on and off as
// a whole.
GameObject* HiddenIcon(std::string_view name, GameObject* parent, std::string_view sprite) {
  GameObject* icon = kit::AddImage(name, parent, sprite, {48, 48})->gameObject();
  icon->SetActive(false);
  return icon;
}

// The four icons cover each pairing of win or lose with attack or defense, and all start hidden.
// Filling the card means switching on the one that fits.
ArenaOpponentLogItem* BuildLogCardOn(GameObject* root) {
  auto* card = root->AddComponent<ArenaOpponentLogItem>();
  BuildPlayerParts(*card, root);
  card->rankChangeText = AddLabel("RankChange", root, "");
  card->winAttackIcon = HiddenIcon("WinAttackIcon", root, "icon_win_attack");
  card->winDefenseIcon = HiddenIcon("WinDefenseIcon", root, "icon_win_defense");
  card->loseAttackIcon = HiddenIcon("LoseAttackIcon", root, "icon_lose_attack");
  card->loseDefenseIcon = HiddenIcon("LoseDefenseIcon", root, "icon_lose_defense");
  // The two texts are left active here, unlike the icons above.
  card->winText = AddLabel("WinText", root, "WIN")->gameObject();
  card->loseText = AddLabel("LoseText", root, "LOSE")->gameObject();
  card->dragons = BuildDragonSlots(root);
  return card;
}

// Only the first three ranks have an icon, each hidden at first. The ranking label from the shared
// parts is there for every card.
ArenaRankingItem* BuildRankingCardOn(GameObject* root) {
  auto* card = root->AddComponent<ArenaRankingItem>();
  BuildPlayerParts(*card, root);
  card->rank1Icon = HiddenIcon("Rank1Icon", root, "icon_rank_1");
  card->rank2Icon = HiddenIcon("Rank2Icon", root, "icon_rank_2");
  card->rank3Icon = HiddenIcon("Rank3Icon", root, "icon_rank_3");
  return card;
}

// Templates do not go through UiObject, so the RectTransform is added by hand. Without it the root
// would lack the component that UI layout works on.
GameObject* TemplateRoot(std::string_view name) {
  GameObject* root = GameObject::CreateTemplate(std::string(name));
  root->AddComponent<ui::RectTransform>();
  return root;
}

// The only one of the three cards with an action: its button calls FightOpponent on the card it
// sits in.
ArenaOpponentItem* BuildOpponentCardOn(GameObject* root) {
  auto* card = root->AddComponent<ArenaOpponentItem>();
  BuildPlayerParts(*card, root);
  ui::Button* fight = kit::AddButton("FightButton", root, "FIGHT", {"button", {160, 56}, "Label"});
  kit::OnClick(fight, card, &ArenaOpponentItem::FightOpponent);
  // Stores the button's object and not the Button component, so the card can show or hide the
  // whole button.
  card->fightButton = fight->gameObject();
  card->dragons = BuildDragonSlots(root);
  return card;
}

}  // namespace

ArenaOpponentItem* BuildArenaOpponentCard(std::string_view name, GameObject* parent) {
  return BuildOpponentCardOn(UiObject(name, parent));
}

ArenaOpponentItem* BuildArenaOpponentCardTemplate() {
  return BuildOpponentCardOn(TemplateRoot("OpponentCard"));
}

ArenaOpponentLogItem* BuildArenaLogCard(std::string_view name, GameObject* parent) {
  return BuildLogCardOn(UiObject(name, parent));
}

ArenaRankingItem* BuildArenaRankingCard(std::string_view name, GameObject* parent) {
  return BuildRankingCardOn(UiObject(name, parent));
}

// Comes back active and without a CLOSE button; the caller adds the button and decides when the
// popup is shown.
ArenaRankingPopup* BuildArenaRankingPopup(GameObject* parent) {
  GameObject* root = UiObject("ArenaRankingPopup", parent);
  auto* popup = root->AddComponent<ArenaRankingPopup>();
  AddLabel("Title", root, "TOP RANKING");
  popup->opponentContainer = UiObject("Cards", root)->GetComponent<ui::RectTransform>();
  // The template is held by the field alone and is not a child of "Cards", so it does not count as
  // a listed entry.
  popup->arenaRankingItem = BuildRankingCardOn(TemplateRoot("RankingCard"));
  return popup;
}

BattleLogPopup* BuildBattleLogPopup(GameObject* parent) {
  GameObject* root = UiObject("BattleLogPopup", parent);
  auto* popup = root->AddComponent<BattleLogPopup>();
  AddLabel("Title", root, "BATTLE LOG");
  popup->opponentContainer = UiObject("Cards", root)->GetComponent<ui::RectTransform>();
  // Starts hidden, so the message shows only after something switches it on through noRecordText.
  GameObject* noRecord = AddLabel("NoRecord", root, "No record")->gameObject();
  noRecord->SetActive(false);
  popup->noRecordText = noRecord;
  popup->opponentLogItem = BuildLogCardOn(TemplateRoot("LogCard"));
  return popup;
}

}  // namespace scenes
