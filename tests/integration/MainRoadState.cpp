/*
 * Renders the running client's state as plain text, so that two moments can be compared as
 * strings. ReadHolders walks the in-memory singletons, ReadSettings saves and rereads the settings
 * store, and ReadScreen asks the panel registry which panels exist, then prints their visibility
 * and label texts. No state is kept between calls: each call reads what is current. The functions
 * whose names begin with With go the other way and edit text already rendered, to give the text
 * expected after a change. They find their place by literal fragments of the readers' output, so a
 * format string and the function that searches for it must change together.
 */
#include "tests/integration/MainRoadState.h"

#include "tests/integration/CityRoadState.h"

#include <fmt/format.h>

#include <boost/json.hpp>
#include <fstream>
#include <functional>
#include <sstream>

#include "account/Login.h"
#include "account/mail/UI_Mail.h"
#include "account/mail/UI_MailItem.h"
#include "account/chat/UI_FindUserPopup.h"
#include "account/chat/UI_FriendsList.h"
#include "account/gifts/OnlineGiftPage.h"
#include "account/hero/SelectCharacter.h"
#include "backend/records/HeroInfo.h"
#include "backend/records/LastestVersion.h"
#include "backend/records/MailRecords.h"
#include "backend/records/ReferralRecords.h"
#include "backend/records/Skill.h"
#include "backend/state/DragonManager.h"
#include "backend/state/GameDataManager.h"
#include "backend/state/HeroManager.h"
#include "frame/ui/MessageBox.h"
#include "frame/ui/PanelAccess.h"
#include "frame/ui/UIHandler.h"
#include "frame/ui/UI_Progressing.h"
#include "lobby/LobbyMainMenu.h"
#include "lobby/LobbyRecuitCharacter.h"
#include "lobby/MemberPack.h"
#include "lobby/UI_HUD.h"
#include "lobby/dragons/LobbyDragon.h"
#include "lobby/dragons/UI_DragonListPanel.h"
#include "lobby/formation/LobbyFormationSetup.h"
#include "lobby/formation/UI_TeamFormation.h"
#include "lobby/formation/UI_TeamFormationSlot.h"
#include "lobby/heroes/LobbyCharacter.h"
#include "lobby/skills/UI_SkillItemPreview.h"
#include "lobby/inventory/InventoryItemClient.h"
#include "lobby/inventory/UI_InventoryGrid.h"
#include "lobby/inventory/UI_InventoryPage.h"
#include "lobby/inventory/UI_ResultPopup.h"
#include "platform/ui/Toggle.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/PlayerPrefs.h"
#include "tests/integration/AccountFormsState.h"
#include "platform/engine/Settings.h"
#include "platform/json/JsonUtility.h"
#include "platform/json/Serializer.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "tests/integration/CampaignScreenState.h"
#include "tests/integration/ArenaScreenState.h"

namespace main_road {
namespace {

const char* ShownWord(bool shown) {
  return shown ? "shown" : "hidden";
}

// A reference that was never set counts as hidden. The hierarchy flag is used, so an active object
// under an inactive parent is hidden too.
bool Shown(const engine::Ref<engine::GameObject>& go) {
  return go && go->activeInHierarchy();
}

// Same test for a control, through the object that carries it. For a GameObject reference the
// plain overload above is chosen, since a non-template wins an equal match.
template <class Control>
bool Shown(const engine::Ref<Control>& control) {
  return control && control->gameObject()->activeInHierarchy();
}

// Used both to draw the line in ReadScreen and to rebuild it in WithHubCountersAsHeld, so the two
// can match character for character. The latter finds the line by its literal start, "hub
// counters: ", which must stay in step with this format.
std::string HubCountersLine(const std::string& stamina, const std::string& tokens, const std::string& vyre) {
  return fmt::format("hub counters: stamina {} tokens {} vyre {}", stamina, tokens, vyre);
}

// The mailbox the panel registry made, if it made one.
const UI_Mail* MailboxOf() {
  // Without an active handler there is no registry to ask, so the check comes before Instance().
  // The cast below also yields null when the popup is unset or is of another type.
  if (!UIHandler::Active()) return nullptr;
  return dynamic_cast<const UI_Mail*>(UIHandler::Instance()->mail_Popup.Get());
}

// The quotes keep an empty label, printed as a bare pair of quotes, apart from a label that is not
// there at all.
std::string Quoted(const engine::Ref<ui::Text>& label) {
  return label ? "\"" + label->text + "\"" : std::string("<no label>");
}

std::string SpriteOf(const engine::Ref<ui::Image>& image) {
  return image ? image->sprite.name : std::string("<no image>");
}

std::string DescribeHero(const HeroInfo& hero) {
  std::string text = fmt::format(
      "{} (race {}) level {} exp {} of {} from {} stamina {} attack {} defense {} health {} avatar {} "
      "ability \"{}\"",
      hero.Name, static_cast<int>(hero.race), hero.Level, hero.Exp, hero.Target_Exp, hero.achieved_exp,
      hero.Stamina, hero.Attack, hero.Defense, hero.Health, hero.Avatar.name, hero.abilitiies_description);
  text += "; dragons:";
  // A null list prints the same as an empty one, and a null dragon inside the list is passed over
  // without a mark.
  if (hero.ListDragons) {
    for (const std::shared_ptr<DragonInfo>& dragon : *hero.ListDragons) {
      if (!dragon) continue;
      text += fmt::format(" {} {} \"{}\" rarity {} hp {} attack {} skills [", dragon->ID, dragon->BoSymbol,
                          dragon->Name, static_cast<int>(dragon->DragonRare), dragon->HP, dragon->attack);
      // An empty skill slot prints as a dash so the later ones keep their position: skills A,
      // none, B give "[A,-,B,]".
      for (const std::shared_ptr<Skill>& skill : dragon->Skills) text += (skill ? skill->ID : "-") + ",";
      text += "]";
    }
  }
  // Empty ids are joined like the others, so a slot's position can be read from the commas: an
  // empty first slot followed by d-1002 gives ",d-1002". WithTeam1Slot1Emptied relies on this
  // form.
  const auto team = [](const std::vector<std::string>& ids) {
    std::string joined;
    for (std::size_t i = 0; i < ids.size(); ++i) joined += (i > 0 ? "," : "") + ids[i];
    return joined;
  };
  text += fmt::format("; teams: t1 [{}] t2 [{}] t3 [{}] attack [{}] defence [{}]", team(hero.teams.team1),
                      team(hero.teams.team2), team(hero.teams.team3), team(hero.pvpAttackTeam),
                      team(hero.pvpDefenseTeam));
  return text;
}

// The formation editor's grid: the placed dragons in slot order, and the count.
std::string DescribeFormationEditor(const LobbyFormationSetup& editor) {
  // Builds entries of the form ID@slot with single spaces between them, such as "d-1001@1
  // d-1003@4". Empty slots are left out, so the slot number is what tells where a dragon stands.
  // WithSlot1EmptiedOnScreen takes this list apart again by its space, '@' and closing bracket.
  std::string placed;
  if (const UI_TeamFormation* grid = editor.GetTeamFormation()) {
    for (const auto& slot : grid->GetSlot()) {
      if (slot && !slot->IsEmpty())
        placed += (placed.empty() ? "" : " ") + slot->Dragon()->ID + "@" + std::to_string(slot->SlotID());
    }
    // The count is the label's raw text, with any colour markup in it, and not a number worked out
    // from the slots. A label that disagrees with the grid therefore shows up in the text.
    return fmt::format("formation editor: placed [{}] count {}", placed, Quoted(grid->dragonAmountText));
  }
  return "formation editor: no grid";
}

std::string DescribeUser(const GameDataManager& holder) {
  return fmt::format(
      "{} id {} email {} guest {} status {} type {} draw {} vyre {} ticket {} referral {} redeemed {} "
      "google {} apple {}",
      holder.username, holder.id, holder.email, holder.is_guest, holder.status, holder.user_type, holder.draw,
      holder.vyre, holder.arenaTicket, holder.referral, holder.redeem_referral_code, holder.isLinkGoogle,
      holder.isLinkApple);
}

std::string DescribeSkills(const std::vector<std::shared_ptr<Skill>>& skills) {
  std::string text;
  // A null entry is written as "null", so a gap in the list still changes the text.
  for (const std::shared_ptr<Skill>& skill : skills) text += (skill ? json::Serialize(*skill) : "null") + " ";
  return text;
}

std::string DescribeReferral(const GameDataManager& holder) {
  std::string text = holder.referralUser ? json::JsonUtility::ToJson(*holder.referralUser) : "none";
  text += " ids:";
  for (const std::string& id : holder.ReferralListID) text += " " + id;
  return text;
}

// The inventory screen: the tab on, every grid's shown items, the count, the detail area with
// its action button, and the result popup.
void DescribeInventory(const QV::Inventory::UI_InventoryPage& page, const std::function<void(const std::string&)>& line) {
  std::string tabs;
  // A tab that is not set reads as off, so the number of words equals the number of tabs.
  for (const engine::Ref<ui::Toggle>& tab : page.togglesInventory) tabs += tab && tab->isOn() ? "on " : "off ";
  line("inventory tabs: " + tabs + "count " + Quoted(page.textAmountItem) + ", draw " + Quoted(page.drawTokenText) +
       ", vyre " + Quoted(page.vyreTokenText));
  for (const engine::Ref<QV::Inventory::UI_InventoryGrid>& grid : page.InventoryGrids()) {
    if (!grid) continue;
    std::string items;
    // Only items whose content node is visible are listed; a view that exists but is switched off
    // adds nothing.
    for (const QV::Inventory::InventoryItemClient* view : grid->ItemViews()) {
      if (Shown(view->contentNode)) items += " " + view->GetInventoryItemName() + " x" + Quoted(view->amountText);
    }
    // The word after the grid's name comes from the grid's own content flag, while each item was
    // judged by its own node, so the two are separate readings.
    line(fmt::format("inventory grid {}: {}{}", grid->gameObject()->name(), ShownWord(grid->ContentActiveSelf()),
                     items));
  }
  // Kept in a variable because it also guards the read of the button below: interactable is looked
  // at only when the button is set and visible. A hidden button is thus never marked as disabled.
  const bool actionShown = Shown(page.actionButton);
  line(fmt::format("inventory detail: {} {} {}, action {}{}", ShownWord(Shown(page.detailItemZone)),
                   Quoted(page.itemName), Quoted(page.descriptionText), ShownWord(actionShown),
                   actionShown && !page.actionButton->interactable ? " (disabled)" : ""));
  if (const auto* popup = page.GetUI<QV::Inventory::UI_ResultPopup>())
    line(std::string("inventory result popup: ") + ShownWord(Shown(popup->contentNode)));
}

}  // namespace

// Each holder has its own label in a fixed order, so a difference between two descriptions points
// at the holder that changed.
std::string HolderState::Describe() const {
  return "hero: " + hero + "\nuser: " + user + "\nskills: " + skills + "\nmails: " + mails +
         "\nversion: " + version + "\nreferral: " + referral + "\ncity: " + city + "\narena: " + arena + "\n";
}

// Serialises the whole list, so the order of the mails counts as well as their contents.
// ReadHolders uses it for the mails field, and a test can pass a list of its own to get text in
// the same form.
std::string DescribeMails(const std::vector<MailServer>& mails) {
  return json::Serialize(mails);
}

HolderState ReadHolders() {
  // Everything is turned into strings at once, so a HolderState taken before a call stays as it
  // was while the singletons go on changing.
  const GameDataManager& holder = *GameDataManager::Instance();
  HolderState state;
  state.hero = DescribeHero(HeroManager::Instance()->PlayerHero());
  state.user = DescribeUser(holder);
  state.skills = DescribeSkills(DragonManager::Instance()->skills);
  state.mails = DescribeMails(holder.mails);
  state.version = holder.lastestVersion ? json::JsonUtility::ToJson(*holder.lastestVersion) : "none";
  state.referral = DescribeReferral(holder);
  state.city = DescribeCityStore();
  state.arena = DescribeArenaHolder();
  return state;
}

std::string ReadSettings() {
  // The text is read from the file, so values still held in memory must be written out first. A
  // failed save gives a marker text instead of an exception, and a comparison with a good reading
  // then fails with the reason in view.
  if (!engine::PlayerPrefs::Save()) return "<the settings could not be saved>";
  std::ifstream file(engine::PlayerPrefs::Store().File(), std::ios::binary);
  std::stringstream text;
  text << file.rdbuf();
  boost::system::error_code error;
  // With an error code passed in, a parse failure is reported and not thrown. The marker returned
  // below carries the raw file text, which helps when a test prints it.
  const boost::json::value values = boost::json::parse(text.str(), error);
  if (error || !values.is_object()) return "<the settings file does not read: " + text.str() + ">";
  std::string lines;
  // Entries come out in the order the parsed object holds them; nothing sorts them here, so a
  // changed key order changes the text.
  for (const auto& [key, value] : values.as_object()) {
    lines += std::string(key) + " = " + boost::json::serialize(value) + "\n";
  }
  return lines;
}

std::string ReadScreen() {
  std::string screen;
  // Adds one finished line to the text. It is handed on to the describing functions further down,
  // which write into the same string through the captured reference.
  const auto line = [&screen](const std::string& text) { screen += text + "\n"; };
  line(std::string("sign-in panel: ") + ShownWord(SignInPanelShown()));
  line(std::string("hub: ") + ShownWord(HubShown()));
  // A panel that has not been made gets no line, whereas one that was made but is closed prints
  // "hidden". Making a panel for the first time therefore changes the text even when nothing new
  // is visible.
  if (auto* recruit = Panel<LobbyRecuitCharacter>())
    line(std::string("hero recruit: ") + ShownWord(Shown(recruit->m_content)));
  // Hero creation, while it is up: which of its steps, and the race chosen.
  if (auto* creation = Panel<SelectCharacter>(); creation != nullptr && Shown(creation->m_content)) {
    line(fmt::format("hero creation: race choice {}, {}", ShownWord(Shown(creation->m_heroContent)),
                     Quoted(creation->m_headerText)));
  }
  if (auto* gifts = Panel<QV::OnlineGift::OnlineGiftPage>())
    line(std::string("gift page: ") + ShownWord(gifts->IsShowContent()));
  if (auto* packs = Panel<MemberPack>())
    line(std::string("purchase panel: ") + ShownWord(Shown(packs->m_content)));
  if (auto* find = Panel<QV::Chat::UI_FindUserPopup>()) {
    // Counting starts at child 1, so child 0 is never a row, and inactive children are skipped.
    // With four children of which the third is inactive, the result is 2.
    int rows = 0;
    for (int i = 1; find->scrollViewContent && i < find->scrollViewContent->childCount(); ++i)
      rows += find->scrollViewContent->GetChild(i)->activeSelf() ? 1 : 0;
    line(fmt::format("find-user popup: {}, {} rows", ShownWord(Shown(find->content)), rows));
  }
  if (auto* blocked = Panel<QV::Chat::UI_FriendsList>()) {
    // Counts all children but one, active or not, unlike the popup above, which looks at each
    // child's own flag.
    const int rows = blocked->blockListContent ? blocked->blockListContent->childCount() - 1 : 0;
    line(fmt::format("block list: {}, {} rows", ShownWord(Shown(blocked->content)), rows));
  }
  if (auto* hud = Panel<UI_HUD>()) {
    line(fmt::format(
        "top bar: stamina {} {} of {}, tokens {} {}, vyre {} {}", ShownWord(Shown(hud->m_staminaBar)),
        Quoted(hud->m_staminaText), Quoted(hud->m_totalStaminaText), ShownWord(Shown(hud->m_drawToken)),
        Quoted(hud->m_tokenText), ShownWord(Shown(hud->m_vyreToken)), Quoted(hud->m_tokenVyreText)));
  }
  line(std::string("dragon manager: ") + ShownWord(DragonManagerShown()));
  line(std::string("hero details: ") + ShownWord(HeroDetailsShown()));
  // The finer lines are printed only while the manager is open, so card counts and stats of a
  // closed panel cannot cause a difference.
  if (LobbyDragon* dragons = Panel<LobbyDragon>(); dragons != nullptr && DragonManagerShown()) {
    const auto cards = [](const engine::Ref<UI_DragonListPanel>& list) {
      return list ? list->m_List.size() : 0;
    };
    // Nothing may be selected, in which case "none" stands in the place of the ID.
    const std::shared_ptr<DragonInfo>& selected = dragons->DragonLobbySeletected();
    line(fmt::format("dragons: cards {} / {}, selected {}, header {} {} {}",
                     cards(dragons->m_DragonListPanel), cards(dragons->m_DragonListPanelExpand),
                     selected ? selected->ID : "none", ShownWord(Shown(dragons->m_dragonClassName)),
                     Quoted(dragons->m_dragonNameText), Quoted(dragons->m_dragonClassText)));
    line(fmt::format("dragon stats: {} {} {} {} {} {}", Quoted(dragons->m_attackText),
                     Quoted(dragons->m_HPText), Quoted(dragons->m_defText), Quoted(dragons->m_dodgeText),
                     Quoted(dragons->m_critText), Quoted(dragons->m_speedMP)));
    std::string slots;
    for (const auto& slot : dragons->m_UI_SkillItemPreviews) {
      // One word per slot keeps the order readable: a missing preview is a dash, a visible lock
      // prints "locked", and otherwise the skill's ID stands in brackets.
      slots += slot ? (Shown(slot->lockObject) ? "locked " : "[" + slot->GetSkill()->ID + "] ") : "- ";
    }
    line("dragon skill slots: " + slots);
  }
  line(std::string("formation editor: ") + ShownWord(FormationEditorShown()));
  if (auto* editor = Panel<LobbyFormationSetup>(); editor != nullptr && FormationEditorShown())
    line(DescribeFormationEditor(*editor));
  if (auto* inventory = Panel<QV::Inventory::UI_InventoryPage>()) {
    line(std::string("inventory: ") + ShownWord(InventoryShown()));
    if (InventoryShown()) DescribeInventory(*inventory, line);
  }
  if (const UI_Mail* mail = MailboxOf()) {
    std::string rows;
    for (const auto& row : mail->mailList) {
      if (!row || !row->gameObject()->activeInHierarchy()) continue;
      // Each row ends in "; ", which is why the format below has no space before "showing". Two
      // rows might read: "A" unread; "B" selected; showing "B".
      rows += fmt::format("{}{}{}; ", Quoted(row->titleMail), Shown(row->redNotice) ? " unread" : "",
                          Shown(row->selecetedLayout) ? " selected" : "");
    }
    line(fmt::format("mailbox: {}, {} tab, rows {}showing {} with {} rewards, claim {}, delete {}",
                     ShownWord(MailboxShown()), mail->IsLogTabShown() ? "log" : "inbox", rows,
                     Quoted(mail->titleMail), mail->rewardCellList.size(), ShownWord(Shown(mail->claimButton)),
                     ShownWord(Shown(mail->deleteAllMail))));
  }
  DescribeAccountForms(line);
  // This one returns complete text and does not take the line writer, so it is appended as it is.
  screen += DescribeCityScreen();
  line(std::string("campaign screen: ") + ShownWord(CampaignShown()));
  if (CampaignShown()) DescribeCampaign(line);
  line(std::string("arena: ") + ShownWord(ArenaShown()));
  if (ArenaShown()) DescribeArena(line);
  LobbyMainMenu* hub = Panel<LobbyMainMenu>();
  // The hub's own lines come last because the text ends here when the hub is down. The test is the
  // same one that printed the "hub:" line near the top, so that line tells whether this section
  // follows.
  if (hub == nullptr || !HubShown()) return screen;
  line(fmt::format("hero: {} level {} exp {} of {}, image {}, avatar {}, level area {}",
                   Quoted(hub->m_heroNameText), Quoted(hub->m_levelValueText), Quoted(hub->m_currentEXPText),
                   Quoted(hub->m_totalEXPText), SpriteOf(hub->m_heroImage),
                   ShownWord(Shown(hub->m_heroAvatar)), ShownWord(Shown(hub->m_levelArea))));
  line(fmt::format("GET A HERO: {}; HERO, DRAGONS, CAMPAIGN, ARENA: {} {} {} {}",
                   ShownWord(Shown(hub->m_recuitCharacterButton)), ShownWord(Shown(hub->m_heroButton)),
                   ShownWord(Shown(hub->m_recuitDragonButton)), ShownWord(Shown(hub->m_statgeButton)),
                   ShownWord(Shown(hub->m_battleButton))));
  line(HubCountersLine(Quoted(hub->m_staminaText), Quoted(hub->m_tokenText), Quoted(hub->m_tokenVyreText)));
  line(fmt::format("badges: mail {} / {}, gifts {}, referral {} / {}", ShownWord(Shown(hub->m_mailNotify)),
                   ShownWord(Shown(hub->m_mailNotifyOutside)), ShownWord(Shown(hub->onlineGiftNotify)),
                   ShownWord(Shown(hub->m_notificationReferral)),
                   ShownWord(Shown(hub->m_notificationReferralOutside))));
  line(fmt::format("offers: starter pack {}, membership {}, promotion {}, update prompt {}",
                   ShownWord(Shown(hub->m_starterPack)), ShownWord(Shown(hub->m_membershipPack)),
                   ShownWord(Shown(hub->m_popupMKT)), ShownWord(Shown(hub->m_updatePopup))));
  return screen;
}

std::optional<ShownBox> ReadMessageBox() {
  // When no UIHandler is active, the city's reader is asked instead. On either path an empty
  // optional means no box is visible, while a visible box without a title or message label gives
  // an empty string for that part.
  if (!UIHandler::Active()) return ReadCityMessageBox();
  MessageBox* box = UIHandler::Instance()->messageBoxPanel();
  if (box == nullptr || !box->gameObject()->activeInHierarchy()) return std::nullopt;
  return ShownBox{box->titleText ? box->titleText->text : "", box->messageText ? box->messageText->text : ""};
}

// Either overlay is enough, so a caller waiting for the client to be idle need not know which
// scene is up.
bool BusyOverlayShown() {
  UI_Progressing* overlay = Panel<UI_Progressing>();
  return (overlay != nullptr && Shown(overlay->content)) || CityBusyOverlayShown();
}

// Judged by the panel's own object, where several of the checks below look at a content node
// inside the panel.
bool SignInPanelShown() {
  Login* login = Panel<Login>();
  return login != nullptr && login->gameObject()->activeInHierarchy();
}

bool DragonManagerShown() {
  LobbyDragon* dragons = Panel<LobbyDragon>();
  return dragons != nullptr && dragons->IsOpen();
}

std::string WithHubCountersAsHeld(const std::string& screen) {
  const GameDataManager& holder = *GameDataManager::Instance();
  // Adds the same quotes that Quoted puts around a label, so a held integer 37 comes out just as a
  // label reading 37 does.
  const auto quoted = [](auto value) { return "\"" + std::to_string(value) + "\""; };
  const std::string held = HubCountersLine(quoted(HeroManager::Instance()->PlayerHero().Stamina),
                                           quoted(holder.draw), quoted(holder.vyre));
  const std::size_t at = screen.find("hub counters: ");
  // With the hub down there is no counter line, and the screen is returned unchanged.
  if (at == std::string::npos) return screen;
  std::string out = screen;
  // Replaces up to the line break but not the break itself, so the lines that follow keep their
  // place.
  out.replace(at, out.find('\n', at) - at, held);
  return out;
}

bool FormationEditorShown() {
  LobbyFormationSetup* editor = Panel<LobbyFormationSetup>();
  return editor != nullptr && editor->IsOpen();
}

// Edits the text that DescribeHero produced. Team 1 must have more than one entry, because the
// comma that ends slot 1 marks where the erasing stops.
void WithTeam1Slot1Emptied(HolderState& holders) {
  const std::string team = "t1 [";
  const std::size_t at = holders.hero.find(team);
  if (at == std::string::npos) return;
  const std::size_t first = at + team.size();
  const std::size_t comma = holders.hero.find(',', first);
  // The comma stays, so the other dragons keep their slots: "t1 [d-1001,d-1002" becomes "t1
  // [,d-1002".
  if (comma != std::string::npos) holders.hero.erase(first, comma - first);
}

// Does for ReadScreen's text what WithTeam1Slot1Emptied does for the holders: takes the dragon out
// of the placed list and writes the count anew. Without an editor line, or with slot 1 already
// empty, the screen is left as it is.
void WithSlot1EmptiedOnScreen(std::string& screen) {
  const std::string head = "formation editor: placed [";
  const std::size_t at = screen.find(head);
  if (at == std::string::npos) return;
  const std::size_t listStart = at + head.size();
  const std::size_t listEnd = screen.find(']', listStart);
  if (listEnd == std::string::npos) return;
  // The placed dragons in slot order: slot 1's is the first, when slot 1 holds one.
  std::string placed = screen.substr(listStart, listEnd - listStart);
  const std::size_t firstEnd = placed.find(' ');
  const std::string first = placed.substr(0, firstEnd);
  // Looks at the last two characters, so "d-1001@1" passes while "d-1001@2" and "d-1001@11" do
  // not.
  if (first.size() < 2 || first.substr(first.size() - 2) != "@1") return;
  // No space means that this was the only dragon, and the list becomes empty.
  placed = firstEnd == std::string::npos ? "" : placed.substr(firstEnd + 1);
  int count = 0;
  // Each entry holds one '@', so counting them counts the dragons left: "d-1002@2 d-1003@3" gives
  // 2. IDs must not contain that character themselves.
  for (char c : placed) count += c == '@' ? 1 : 0;
  const std::size_t countEnd = screen.find('\n', listEnd);
  // Runs from the start of the list to the end of the line, so the old count goes with it. The new
  // count has to equal the label's raw text as Quoted prints it, colour markup included.
  screen.replace(listStart, (countEnd == std::string::npos ? screen.size() : countEnd) - listStart,
                 placed + "] count \"<color=green>" + std::to_string(count) + "</color>\"");
}

bool MailboxShown() {
  const UI_Mail* mail = MailboxOf();
  return mail != nullptr && mail->gameObject()->activeInHierarchy();
}

// Asks for both the menu's own flag and a visible content node; either one alone does not count as
// the hub being up.
bool HubShown() {
  LobbyMainMenu* hub = Panel<LobbyMainMenu>();
  return hub != nullptr && hub->IsShown() && Shown(hub->m_content);
}

bool HeroDetailsShown() {
  LobbyCharacter* heroes = Panel<LobbyCharacter>();
  return heroes != nullptr && Shown(heroes->m_content);
}

bool InventoryShown() {
  auto* inventory = Panel<QV::Inventory::UI_InventoryPage>();
  return inventory != nullptr && Shown(inventory->contentNode);
}

}  // namespace main_road
