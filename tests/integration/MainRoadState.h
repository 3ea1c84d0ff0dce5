#pragma once
// MainRoadState: what the main road's flows leave behind, read as text that compares and
// prints line by line: the holders the server functions fill, the settings store, the
// screen (which full-screen panels are up and what the hub draws), the message box and the
// busy overlay. The fault matrix reads them before the faulted call and at rest.
#include <optional>
#include <string>
#include <vector>

#include "backend/records/MailRecords.h"

namespace main_road {

// The holders, one text per holder (or per part of GameDataManager), so a test can say what
// one call may change.
struct HolderState {
  std::string hero;      // HeroManager's hero: race, level, experience, stamina, stats, dragons
  std::string user;      // GameDataManager's user-info fields
  std::string skills;    // DragonManager's skill list
  std::string mails;     // GameDataManager::mails
  std::string version;   // GameDataManager::lastestVersion
  std::string referral;  // GameDataManager::referralUser and the invited ids
  std::string city;      // the city store, while scene "Building" is up
  std::string arena;     // GameDataManager's arena record (ArenaScreenState)

  std::string Describe() const;
};

HolderState ReadHolders();
std::string DescribeMails(const std::vector<MailServer>& mails);

// Every value of the settings store, "key = {type: value}" a line; the store is saved to
// read it back.
std::string ReadSettings();

// Which panels a player sees and, with the hub up, what it draws (texts, avatar, badges,
// offers, the top bar) and the mailbox over it, once made; with the dragon manager up, its
// lists, selection, stats and slots; with the inventory screen up, its tabs, items, detail,
// action and result popup; with the formation editor up, its placed dragons and count; the
// account forms that are up, their inputs as shown (masked ones as '*'s). Countdown texts are
// left out: they change with the clock.
std::string ReadScreen();
// The screen with the hub's counter line as the held values draw it.
std::string WithHubCountersAsHeld(const std::string& screen);

// Campaign team 1's slot 1 emptied (its dragon taken out in the formation editor): the holders'
// text and the screen once a save of it was taken.
void WithTeam1Slot1Emptied(HolderState& holders);
void WithSlot1EmptiedOnScreen(std::string& screen);

struct ShownBox {
  std::string title;
  std::string text;
};
// The message box on screen, if one is.
std::optional<ShownBox> ReadMessageBox();

bool BusyOverlayShown();
bool SignInPanelShown();
bool HubShown();
bool DragonManagerShown();
bool HeroDetailsShown();
bool InventoryShown();
bool MailboxShown();
bool FormationEditorShown();

}  // namespace main_road
