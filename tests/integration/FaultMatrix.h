#pragma once
// The fault matrix: every server function of the main road, one row each, run against every
// fault mode of the dev server (tools/devserver/Fault.h) by FaultMatrixIntegrationTest.cpp,
// through the app's own "Game" scene over real sockets. A row says how a case reaches the
// call, what the player had before it, and what a failed call must leave on screen.
//
// A new screen adds its server functions here: one row per function (per flow, where two
// flows call one function), with the flow that reaches it (a Reach, or a new one beside
// them) and what its failure shows. Every row runs against every mode.
#include <chrono>
#include <optional>
#include <string>
#include <vector>

#include "tests/integration/ArenaScreenState.h"
#include "tests/integration/MainRoadState.h"
#include "tests/integration/SettingsWrites.h"
#include "tools/devserver/Fault.h"

namespace fault_matrix {

// The matrix's client gives up on the faulted call after this much wall time; a delayed answer
// comes a little after it, so a delay is a time-out without a long wait.
inline constexpr std::chrono::milliseconds kClientTimeout{300};
inline constexpr int kDelayMs = 400;
// Every other call's time-out, which a loaded machine does not reach.
inline constexpr std::chrono::milliseconds kPatientTimeout{10000};
// The first pause between the attempts of a call that retries (the app's is 500 ms, doubled
// each time), so the sign-in's retries take a fraction of a second.
inline constexpr int kRetryBaseDelayMs = 20;

// How a case brings the flow to the faulted call. Every case starts the app as the app does
// (app/GameStart) against a dev server of its own, on a device that has signed in as a guest
// before (its id is in the settings store); the fault stays on until the case ends.
enum class Reach {
  StartUp,      // the fault is set on the first frame; the start-up makes the call by itself
  GuestSignIn,  // the start-up over, the sign-in panel up: the fault, then PLAY AS GUEST
  HubRefresh,   // signed in, the hub synced and its promotion closed: the fault, then REFRESH
  ReturnToHub,  // as for HubRefresh, then the city's back button: "Game" again, the hub's Show
  // As for HubRefresh, then the detail popup of the fixture's Mistveil (d-1012) opened as its
  // card's info button does, and its first slot tapped: the skill popup with the slot's skill
  // (sk-water-02) selected. The trigger is UNEQUIP.
  SkillInSlot,
  // As for SkillInSlot, then UNEQUIP taken by the server and the freed skill selected again.
  // The trigger is EQUIP.
  SkillFreed,
  // As for HubRefresh, then the hub's DRAGONS button opens the dragon manager (its skill fetch
  // taken) and its BACK returns to the hub, whose sync chain comes to rest. The trigger is
  // DRAGONS again; the screen kept is the dragon manager as its first opening drew it.
  DragonManagerReopen,
  // As for HubRefresh, then the hub's INVENTORY and its first load: the fault, then HOME and
  // INVENTORY again (the screen's Show loads the inventory once more).
  InventoryReopen,
  // As for InventoryReopen, then the ITEMS tab, which chooses the first chest: the fault, then
  // the chest's action button.
  InventoryChest,
  // As for HubRefresh, then the hub's mail button: the mailbox over the hub, on its inbox
  // (MailInbox) or its log (MailLog); the fault, then the row's button in the mailbox.
  MailInbox,
  MailLog,
  FindUser,     // as for HubRefresh, then CHAT, EXPAND, the new-chat button and "bran" typed: the
                // fault, then SEARCH
  PlayGamesSignIn,  // as for GuestSignIn, with the Play Games button (its dialog signs a player in)
  // As for HubRefresh, then the hub's REFERRAL and the panel's first reload: the fault, then
  // CLOSE and REFERRAL again (ReferralReopen), or the code of the dev server's "Brannoc" typed and
  // APPLY (ReferralRedeem), or CLAIM ALL (ReferralClaimAll).
  ReferralReopen,
  ReferralRedeem,
  ReferralClaimAll,
  // The start-up over, the sign-in panel's REGISTER and the five fields typed: the fault, then
  // the content's REGISTER.
  Registration,
  // The start-up over, FORGOT PASSWORD and an e-mail typed: the fault, then SEND CODE.
  ResetEmail,
  // As for ResetEmail with the e-mail of an account the server knows, SEND CODE taken, and the
  // e-mailed code and a new password twice typed: the fault, then CONFIRM.
  ResetCode,
  // As for HubRefresh, then SETTINGS and its ACCOUNT tab, whose account panels open from here:
  // UPDATE PROFILE with the five fields typed; the fault, then CONFIRM.
  GuestUpgrade,
  // The change-password panel opened with the three passwords typed; the fault, then CONFIRM.
  PasswordChange,
  // The verify panel opened (its code asked for) and closed again: the fault, then the panel
  // opened once more.
  VerifyOpening,
  // The verify panel opened and a code typed: the fault, then CONFIRM.
  VerifyConfirm,
  // As for HubRefresh, then DRAGONS (the dragon manager's skill fetch at rest) and its FORMATION:
  // the formation editor on campaign team 1 as the server keeps it (slot 1 filled). The trigger
  // takes slot 1's dragon out and presses SAVE.
  FormationSave,
  // As for HubRefresh, then the hub's HERO opens the hero details: the fault, then its BACK,
  // which shows the hub and starts its sync chain. The screen kept is the hub's before HERO.
  HeroDetailsBack,
  // As for HubRefresh, then the hub's CITY and the entry's RESOURCES, the city at rest, and its
  // BACK to the hub at rest: the fault, then CITY and RESOURCES again. The screen kept is the
  // city as the first visit drew it.
  CityStart,
  // As for HubRefresh, then CITY and RESOURCES, the city at rest: the fault, then the app
  // regains focus (the city's full resync).
  CityFocus,
  // As for CityFocus: the fault, then the gold mine's harvest icon.
  CityHarvest,
  // As for HubRefresh, then CITY and the entry's TEMPLES, the city at rest, and the locked water
  // temple's activation confirm open: the fault, then its ACTIVATE.
  CityActivate,
  // As for CityFocus, then the gold mine's upgrade popup opened as the building menu opens it:
  // the fault, then its UPGRADE (no worker team busy, so no worker-2 fee asked).
  CityUpgrade,
  // As for CityFocus, then the fire temple's upgrade popup opened with its recorded leader: the
  // fault, then the leader's confirmation, as its confirm control runs it.
  CityLeader,
  // As for HubRefresh, then the hub's CAMPAIGN and the world map's BACK, at rest: the fault,
  // then CAMPAIGN again. The screen kept is the campaign screen as its first opening drew it.
  CampaignReopen,
  // As for HubRefresh, then CAMPAIGN, chapter 1 and the chapter's BACK: the fault, then
  // chapter 1 again. The screen kept is the chapter view as its first drawing drew it.
  CampaignChapterReopen,
  // As for HubRefresh, then CAMPAIGN, chapter 1, map 1 and the mini map's BACK: the fault,
  // then map 1 again. The screen kept is the mini map as its first drawing drew it.
  CampaignMapReopen,
  // As for HubRefresh, then CAMPAIGN, chapter 1, map 1 (its stage 6 preselected) and one of
  // the campaign team's dragons placed as the formation grid reports it: the fault, then the
  // row's button on the mini map.
  CampaignMiniMap,
  // A new player (the dev server's players start without a hero): PLAY AS GUEST leads to hero
  // creation, whose first popup is closed; the race choice up: the fault, then ACCEPT.
  HeroCreation,
  // ---- the arena ----
  // As for HubRefresh, then the hub's ARENA, the arena at rest, and its BACK to the hub at rest:
  // the fault, then ARENA again. The screen kept is the arena as its first opening drew it.
  ArenaReopen,
  // As for ArenaReopen, with "AutoRefreshArena" at 1 again as a fight's start leaves it, so that
  // the opening asks the server for the opponents instead of reading the kept copy.
  ArenaReopenFresh,
  // As for HubRefresh, then ARENA, the arena at rest: the fault, then the row's button.
  ArenaAtRest,
  // As for ArenaAtRest, then DEFENSE: the defence editor over the arena on the defence team the
  // server keeps (slot 2 filled). The trigger takes slot 2's dragon out and presses SAVE.
  ArenaDefence,
  // As for ArenaAtRest, then the first opponent card's FIGHT and a listed dragon placed in the
  // selection's free slot 9: the fault, then the selection's FIGHT.
  ArenaSelection,
  // As for HubRefresh, then DRAGONS, the dragon manager's skill fetch at rest: the fault, then
  // its FORMATION.
  DragonManagerFormation,
  // ---- gifts, starter pack, account deletion, e-mail sign-in ----
  // As for HubRefresh, then the hub's GIFTS: the gift page's fetch at rest, the fixture's
  // stamina gift counted down and its CLAIM up: the fault, then CLAIM.
  GiftClaim,
  // As for HubRefresh, then the hub's STARTER PACK opens the offer: the fault, then BUY, whose
  // purchase the store stand-in completes in the next frame.
  StarterPackPurchase,
  // As for HubRefresh, then SETTINGS, its ACCOUNT tab and DELETE ACCOUNT, whose confirmation is
  // up: the fault, then DELETE.
  DeleteAccount,
  // The start-up over, an e-mail account the server knows, its e-mail and password typed in the
  // sign-in panel: the fault, then LOGIN.
  EmailSignIn,
  // ---- the chat ----
  // As for HubRefresh: the fault, then CHAT, which joins the global room and loads its history.
  ChatOpen,
  // As for HubRefresh, then CHAT and EXPAND at rest: the fault, then BLOCK LIST.
  ChatBlockList,
  // ---- the city's upgrade timers ----
  // As for CityUpgrade, then its UPGRADE taken by the server (the gold mine's upgrade running
  // on worker 1, the resync after it in) and the popup's SKIP, which opens the skip popup with
  // its fee: the fault, then the skip popup's confirm.
  CitySkip,
};

// The full-screen panel the player is left on.
enum class Place {
  SignInPanel,
  Hub,
  DragonManager,
  Inventory,
  FormationEditor,
  City,
  Campaign,
  HeroCreation,
  // ---- the arena ----
  Arena,
  Battle,  // scene "Battle", where a fight that was started leads
};

struct Box {
  const char* title;  // nullptr: whichever title the flow gives it
  const char* text;   // nullptr: whichever text (a parser's or a transport's message)
};

// Whether the flow writes the hub's header counters from the holders at its end: never, only
// when the call did not fail, or whatever it answered. The hub draws them only then, so the
// screen after such a flow shows the held values where the screen before showed the labels.
enum class HubCounters { Untouched, OnAnswer, Always };

// What the payload "null" is to the function: the backend's "no data for this player", which
// the function takes without a word, or no answer it can take (a failure like the others).
enum class NullReply { Failure, NoData };

// Whether the flow reads the function's answer. One it does not read fails only when no
// answer comes (a refusal, a time-out, a dropped connection); any answer is a success.
enum class Answer {
  Read,
  Unread,
  // As Unread, but the flow takes an empty payload for a failed call (the call helper's own
  // failure answer is ""), so the Empty mode fails too.
  UnreadButEmpty,
};

struct Row {
  const char* name;      // the cases' name part
  const char* function;  // the fault's target: a server function id, or "auth/device"
  Reach reach;
  const char* flow;    // what makes the call
  const char* before;  // what the player has before it, which a failed call keeps
  Place place;
  std::optional<Box> failureBox = std::nullopt;  // the one box a failure shows; none: the flow fails quietly
  std::optional<Box> refusalBox = std::nullopt;  // where a refusal is told apart from the other failures
  // Where an answer that does not read (Malformed, WrongType, a record without its payload)
  // is told apart from the other failures.
  std::optional<Box> unreadableBox = std::nullopt;
  NullReply nullReply = NullReply::Failure;
  // What a "null" taken as no data changes in the holders; nullptr: nothing.
  void (*noDataChanges)(main_road::HolderState&) = nullptr;
  Answer answer = Answer::Read;
  // What a call that did not fail changes in the holders, for an answer the flow does not
  // read; nullptr: nothing.
  void (*savedChanges)(main_road::HolderState&) = nullptr;
  const char* wrongTypeField = "";  // the member the wrong_type mode changes: one the flow reads
  const char* tap = "";             // the mailbox and mini-map reaches: the button that makes the call
  HubCounters hubCounters = HubCounters::Untouched;
  // The flow reads the referral state again after the call, however it went. Where the server
  // ran the call all the same (a delayed answer, one of the wrong type) that read brings what
  // the server keeps now, stamped with its clock: the referral holder is then not compared.
  bool rereadsReferral = false;
  // What a failed call's answer changes on the screen, where the flow's failure answer is to
  // change it (a panel that closes after any answer); nullptr: nothing.
  void (*failedScreen)(std::string& screen) = nullptr;
  // What a call that did not fail shows: its box, and its change to the screen (nullptr: none).
  std::optional<Box> savedBox = std::nullopt;
  void (*savedScreen)(std::string&) = nullptr;
  // ---- the arena ----
  // What the flow writes to the settings store's text whatever the call answered; nullptr: nothing.
  void (*settingsChanges)(std::string& settings) = nullptr;
  // Where a call that did not fail leads, where that is not the row's place: Battle (a fight
  // started; there only the place, the overlay and the settings are compared) or SignInPanel
  // (below).
  std::optional<Place> savedPlace = std::nullopt;
  // ---- gifts, starter pack, account deletion ----
  // What the flow writes in the settings store before its call, which a failed call keeps (the
  // store's receipt kept for the server); nullptr: nothing.
  void (*failedSettings)(std::string& settings) = nullptr;
  // A savedPlace of SignInPanel (the account deletion signs out): the case waits for it, and
  // checks that panel, the box, and the settings as savedSettings writes them, not the screen
  // or the holders.
  void (*savedSettings)(std::string& settings) = nullptr;
  // ---- the chat ----
  // The endpoint's body without its members ("{}", the NoPayload mode) is an answer: every
  // member at its default, an empty list.
  bool bareRecordAnswers = false;
  // ---- the chat's socket ----
  // The call's success has no body (the socket's connection, an upgrade): the modes that spoil
  // a body (Empty, Null, Malformed, NoPayload, WrongType) have nothing to act on, and the dev
  // server refuses such a fault, so the row runs only Refuse, Delay and Drop.
  bool noAnswerBody = false;
  // The flow waits longer than the delay for this answer (the chat gives its socket's
  // connection 30 s), so a delayed answer is a late success, not a time-out.
  bool waitsOutTheDelay = false;
  // The call is on the chat's way into its global room: after it the room is joined exactly
  // when the call did not fail, and with the fault gone the chat's CLOSE and CHAT join it.
  bool joinsTheChat = false;
};

inline constexpr Box kCantConnect{"LOGIN FAIL", "Can't connect to the server!"};
inline constexpr Box kCheckAccount{"LOGIN FAIL", "Please check your account information again!"};
// The hub's one box per failed sync chain; its title is the hub's own choice.
inline constexpr Box kSyncFailed{nullptr, "Can't connect to the server!"};
// The lobby's failure box: a refused skill save, a fight that was not started.
inline constexpr Box kSkillSaveFailed{"Notice", "Can't connect to the server!"};

// The holders' text with one dragon's skill slots (by its quoted name) written anew.
inline void SetSlotsOf(main_road::HolderState& holders, const std::string& quotedName,
                       const std::string& slots) {
  const std::size_t dragon = holders.hero.find(quotedName);
  if (dragon == std::string::npos) return;
  const std::size_t open = holders.hero.find("skills [", dragon) + 8;
  const std::size_t close = holders.hero.find(']', open);
  holders.hero.replace(open, close - open, slots);
}
// The verify panel's box for a confirmation that got no answer it can read.
inline constexpr Box kVerifyFail{"Verify Fail", "Please Verify Again"};

// The screen without the lines that begin with prefix (a panel that closed).
inline void DropLines(std::string& screen, const std::string& prefix) {
  for (std::size_t at = 0; at < screen.size();) {
    const std::size_t end = screen.find('\n', at);
    const std::size_t next = end == std::string::npos ? screen.size() : end + 1;
    if (screen.compare(at, prefix.size(), prefix) == 0) {
      screen.erase(at, next - at);
    } else {
      at = next;
    }
  }
}

// The screen with the first line that begins with `from` beginning with `to` instead.
inline void ReplaceLineStart(std::string& screen, const std::string& from, const std::string& to) {
  // A line begins after a newline, or at the start: the text with one before it finds both.
  const std::size_t at = ("\n" + screen).find("\n" + from);
  if (at != std::string::npos) screen.replace(at, from.size(), to);
}

// The inventory's box for a reply that does not read, with the parser's message.
inline constexpr Box kInventoryUnreadable{"Failed", nullptr};
// A chest opening that failed in any way: the failure's message.
inline constexpr Box kChestNotice{"Notice", nullptr};

// One row per server function of the main road. A new screen adds a row here for each of its own.
inline const std::vector<Row> kRows = {
    {.name = "DeviceSignIn",
     .function = "auth/device",
     .reach = Reach::GuestSignIn,
     .flow = "PLAY AS GUEST signs the stored device id in",
     .before = "the sign-in panel after the start-up; empty holders but the version record",
     .place = Place::SignInPanel,
     .failureBox = kCantConnect,
     .refusalBox = kCheckAccount,
     .wrongTypeField = "token"},
    {.name = "SignInDragons",
     .function = "get_user_dragons",
     .reach = Reach::GuestSignIn,
     .flow = "the guest sign-in, once it has a session, fetches the dragons before it hands over",
     .before = "the sign-in panel after the start-up, with no dragons held",
     .place = Place::SignInPanel,
     .failureBox = kCantConnect,
     .wrongTypeField = "rarity"},
    {.name = "VersionCheck",
     .function = "get_lastest_version",
     .reach = Reach::StartUp,
     .flow = "1 s after the first frame the start-up signs a throw-away device in and asks for the versions",
     .before = "the holders as the app starts, with an empty version record; the start-up ends on the "
               "sign-in panel",
     .place = Place::SignInPanel,
     .wrongTypeField = "android"},
    {.name = "SyncUserInfo",
     .function = "get_user_info",
     .reach = Reach::HubRefresh,
     .flow = "REFRESH runs the hub's sync chain, whose first fetch is the user info",
     .before = "the fixture player's name, tokens and vyre in the hub and the top bar",
     .place = Place::Hub,
     .failureBox = kSyncFailed,
     .nullReply = NullReply::NoData,
     .wrongTypeField = "username"},
    {.name = "SyncHero",
     .function = "get_user_heros",
     .reach = Reach::HubRefresh,
     .flow = "the sync chain's hero fetch",
     .before = "the hero's level, experience, avatar and stamina; the hero's buttons and no GET A HERO",
     .place = Place::Hub,
     .failureBox = kSyncFailed,
     .nullReply = NullReply::NoData,
     .wrongTypeField = "level"},
    {.name = "SyncSkills",
     .function = "get_user_skills",
     .reach = Reach::HubRefresh,
     .flow = "the sync chain's skill fetch",
     .before = "the player's skill list, which the dragons' skill slots point at",
     .place = Place::Hub,
     .failureBox = kSyncFailed,
     .wrongTypeField = "ID"},
    {.name = "SyncDragons",
     .function = "get_user_dragons",
     .reach = Reach::HubRefresh,
     .flow = "the sync chain's dragon fetch",
     .before = "the hero's dragons",
     .place = Place::Hub,
     .failureBox = kSyncFailed,
     .wrongTypeField = "rarity"},
    {.name = "SyncMail",
     .function = "get_announcements_of_user",
     .reach = Reach::HubRefresh,
     .flow = "the sync chain's last fetch, the mail list",
     .before = "the mails and the unread-mail badges",
     .place = Place::Hub,
     .failureBox = kSyncFailed,
     .nullReply = NullReply::NoData,
     .noDataChanges = [](main_road::HolderState& holders) { holders.mails = main_road::DescribeMails({}); },
     .wrongTypeField = "seen"},
    {.name = "OnlineGifts",
     .function = "get_user_online_gifts",
     .reach = Reach::HubRefresh,
     .flow = "the end of the sync chain asks the gift page for the gifts, for the hub's gift badge",
     .before = "the gift badge",
     .place = Place::Hub,
     .wrongTypeField = "order"},
    {.name = "StarterPackStatus",
     .function = "get_starter_package_info",
     .reach = Reach::HubRefresh,
     .flow = "the sync chain's redraw asks for the starter-pack status",
     .before = "the starter-pack and membership offers as the last good status drew them",
     .place = Place::Hub,
     .wrongTypeField = "bought"},
    {.name = "MailSeen",
     .function = "seen_announcement",
     .reach = Reach::MailLog,
     .flow = "tapping a mail's row in the mailbox reports it read, without waiting for the reply (a mail of "
             "the log, read already, so that the tap itself changes nothing)",
     .before = "the mailbox's log with its first mail selected",
     .place = Place::Hub,
     .wrongTypeField = "status",
     .tap = "MailPopup/MailList/mail-1002"},
    {.name = "MailClaim",
     .function = "claim_reward_from_announcement",
     .reach = Reach::MailInbox,
     .flow = "CLAIM in the mailbox claims the selected mail's rewards",
     .before = "the welcome mail unclaimed in the inbox, the hub's counters",
     .place = Place::Hub,
     // "null" claims nothing: the mailbox goes on to the sync, which brings the server's
     // list back unchanged.
     .nullReply = NullReply::NoData,
     .wrongTypeField = "claimed",
     .tap = "MailPopup/Body/ClaimButton",
     .hubCounters = HubCounters::OnAnswer},
    {.name = "MailDelete",
     .function = "delete_announcement",
     .reach = Reach::MailLog,
     .flow = "DELETE in the mailbox's log deletes the finished mails one after the other",
     .before = "the two finished mails in the log",
     .place = Place::Hub,
     .wrongTypeField = "status",
     .tap = "MailPopup/DeleteButton",
     .hubCounters = HubCounters::Always},
    {.name = "Referral",
     .function = "get_user_referral",
     .reach = Reach::ReturnToHub,
     .flow = "the hub's Show asks for the referral state for its badges",
     .before = "the referral record and the referral badges it raised",
     .place = Place::Hub,
     .wrongTypeField = "claimable"},
    {.name = "DragonManagerSkills",
     .function = "get_user_skills",
     .reach = Reach::DragonManagerReopen,
     .flow = "opening the dragon manager refreshes the owned skills before it rebuilds its lists",
     .before = "the dragon manager as its last opening drew it: both lists, the first dragon selected, its "
               "stats and skill slots; the player's skill list",
     .place = Place::DragonManager,
     .wrongTypeField = "ID"},
    {.name = "SkillRemoval",
     .function = "update_skills_for_dragons",
     .reach = Reach::SkillInSlot,
     .flow = "UNEQUIP in the skill popup of a dragon's slot empties every slot holding the skill and saves "
             "them all",
     .before = "the dragons' skill slots, two of which hold the skill",
     .place = Place::Hub,
     .failureBox = kSkillSaveFailed,
     .answer = Answer::Unread,
     .savedChanges =
         [](main_road::HolderState& holders) {
           SetSlotsOf(holders, "\"Tidecaller\"", ",sk-buff-01,,");
           SetSlotsOf(holders, "\"Mistveil\"", ",,,");
         },
     .wrongTypeField = "status"},
    {.name = "SkillEquip",
     .function = "update_skills_for_dragons",
     .reach = Reach::SkillFreed,
     .flow = "EQUIP in the skill popup puts the selected skill into the dragon's slot and saves every slot",
     .before = "the dragons' skill slots with the skill in none of them",
     .place = Place::Hub,
     .failureBox = kSkillSaveFailed,
     .answer = Answer::Unread,
     .savedChanges =
         [](main_road::HolderState& holders) { SetSlotsOf(holders, "\"Mistveil\"", "sk-water-02,,,"); },
     .wrongTypeField = "status"},
    {.name = "InventoryList",
     .function = "get_user_inventory",
     .reach = Reach::InventoryReopen,
     .flow = "the inventory screen's Show, after HOME and the hub's INVENTORY, loads the inventory again",
     .before = "the inventory screen with the body-part tab on, the first load's items in the three grids, "
               "the count and the detail texts",
     .place = Place::Inventory,
     .unreadableBox = kInventoryUnreadable,
     .wrongTypeField = "amount"},
    {.name = "InventoryChest",
     .function = "start_user_inventory_actions",
     .reach = Reach::InventoryChest,
     .flow = "the chosen chest's action button sends its first action",
     .before = "the inventory screen on its ITEMS tab with the chest chosen and its action offered, no "
               "result popup",
     .place = Place::Inventory,
     .failureBox = kChestNotice,
     .wrongTypeField = "status"},
    {.name = "FindUser",
     .function = "find_user",
     .reach = Reach::FindUser,
     .flow = "the find-user popup's SEARCH looks the typed name up",
     .before = "the hub under the chat window on the global room and the find-user popup without rows",
     .place = Place::Hub,
     .wrongTypeField = "online"},
    {.name = "PlayGamesSignIn",
     .function = "auth/playgames",
     .reach = Reach::PlayGamesSignIn,
     .flow = "the Play Games button: the dialog signs a player in, whose player id signs in",
     .before = "the sign-in panel after the start-up; empty holders but the version record",
     .place = Place::SignInPanel,
     .failureBox = Box{"LOGIN FAIL", nullptr},
     .wrongTypeField = "token"},
    {.name = "ReferralPanelReload",
     .function = "get_user_referral",
     .reach = Reach::ReferralReopen,
     .flow = "the referral panel's Show reloads the referral state",
     .before = "the referral record and the hub under the panel, its referral badges acknowledged",
     .place = Place::Hub,
     .wrongTypeField = "claimable"},
    {.name = "ReferralRedeem",
     .function = "user_redeem_referral",
     .reach = Reach::ReferralRedeem,
     .flow = "APPLY in the referral panel redeems the typed code, then fetches the user info and reloads",
     .before = "the account's user info and referral record",
     .place = Place::Hub,
     .wrongTypeField = "status"},
    {.name = "ReferralRedeemUserInfo",
     .function = "get_user_info",
     .reach = Reach::ReferralRedeem,
     .flow = "after the redeem the referral panel fetches the user info for the redeemed code, then reloads",
     .before = "the account's user info and referral record",
     .place = Place::Hub,
     // The redeem itself was answered: its lines stay on screen whatever the fetch did.
     .failureBox = Box{"Notification", "Referral code BRN0C1 applied.\n"},
     .wrongTypeField = "username"},
    {.name = "ReferralClaimAll",
     .function = "claim_user_referral_reward",
     .reach = Reach::ReferralClaimAll,
     .flow = "CLAIM ALL in the referral panel claims every reward, then fetches the user info, redraws "
             "the hub and reloads",
     .before = "the referral record with its rewards, the hub's counters",
     .place = Place::Hub,
     .wrongTypeField = "status",
     .rereadsReferral = true},
    {.name = "Registration",
     .function = "signup",
     .reach = Reach::Registration,
     .flow = "REGISTER in the registration content signs a throw-away device in and sends the five fields",
     .before = "the registration content with the five fields typed, the passwords masked; no device id kept",
     .place = Place::SignInPanel,
     .wrongTypeField = "status"},
    {.name = "ResetCodeRequest",
     .function = "send_code_by_email",
     .reach = Reach::ResetEmail,
     .flow = "SEND CODE in the password reset signs a throw-away device in and asks for a code to the e-mail",
     .before = "the reset's e-mail step with the e-mail typed; no device id kept",
     .place = Place::SignInPanel,
     .wrongTypeField = "status"},
    {.name = "PasswordReset",
     .function = "forgot_password",
     .reach = Reach::ResetCode,
     .flow = "CONFIRM in the reset's code step sends the code and the new password twice",
     .before = "the reset's code step with the code and the passwords typed, masked",
     .place = Place::SignInPanel,
     .wrongTypeField = "status"},
    {.name = "GuestUpgrade",
     .function = "update_user_info_for_guest",
     .reach = Reach::GuestUpgrade,
     .flow = "CONFIRM in the settings popup's update-profile panel sends the guest's new account fields",
     .before = "the update-profile panel with the five fields typed; the holder's guest account",
     .place = Place::Hub,
     .wrongTypeField = "status"},
    {.name = "PasswordChange",
     .function = "change_password",
     .reach = Reach::PasswordChange,
     .flow = "CONFIRM in the change-password panel sends the current and the new password twice",
     .before = "the change-password panel with the three passwords typed, which any answer closes emptied",
     .place = Place::Hub,
     .wrongTypeField = "status",
     .failedScreen = [](std::string& screen) { DropLines(screen, "change password: "); }},
    {.name = "VerifyCodeSend",
     .function = "send_code",
     .reach = Reach::VerifyOpening,
     .flow = "opening the verify panel asks for a code, silently",
     .before = "the verify panel open with no code typed",
     .place = Place::Hub,
     .wrongTypeField = "status"},
    {.name = "VerifyConfirm",
     .function = "verify_email",
     .reach = Reach::VerifyConfirm,
     .flow = "CONFIRM in the verify panel sends the typed code",
     .before = "the verify panel open with the code typed; the holder's account status",
     .place = Place::Hub,
     .failureBox = kVerifyFail,
     .wrongTypeField = "status"},
    {.name = "FormationSave",
     .function = "update_formation_of_user",
     .reach = Reach::FormationSave,
     .flow = "SAVE in the formation editor, after slot 1's dragon is taken out, sends the three campaign teams",
     .before = "the formation editor on campaign team 1 as the server keeps it, the hero's teams",
     .place = Place::FormationEditor,
     .answer = Answer::Unread,
     .savedChanges = main_road::WithTeam1Slot1Emptied,
     .wrongTypeField = "status",
     .savedBox = Box{"Update Formation", "Update Formation Success!"},
     .savedScreen = main_road::WithSlot1EmptiedOnScreen},
    {.name = "HeroDetailsBackHero",
     .function = "get_user_heros",
     .reach = Reach::HeroDetailsBack,
     .flow = "BACK on the hero details screen shows the hub and starts its sync chain, whose hero fetch this is",
     .before = "the hub as it was before HERO: the hero's level, experience, avatar and stamina, the top bar",
     .place = Place::Hub,
     .failureBox = kSyncFailed,
     .nullReply = NullReply::NoData,
     .wrongTypeField = "level"},
    {.name = "CityTable",
     .function = "get_building_info",
     .reach = Reach::CityStart,
     .flow = "the city's first frame fetches the building table before the player's buildings",
     .before = "the city as its first visit drew it: the counters, the worker panel, the buildings and "
               "the gold mine's harvest icon",
     .place = Place::City,
     .wrongTypeField = "building_code"},
    {.name = "CityBuildings",
     .function = "get_user_building_info",
     .reach = Reach::CityFocus,
     .flow = "regaining focus in the city resyncs the player's buildings, dragons and user info",
     .before = "the city store's buildings and the buildings drawn from them, the gold mine's harvest icon",
     .place = Place::City,
     .wrongTypeField = "building_code"},
    {.name = "CityDragons",
     .function = "get_user_dragons",
     .reach = Reach::CityFocus,
     .flow = "the city's full resync fetches the dragons after the buildings",
     .before = "the hero's dragons and the city as drawn",
     .place = Place::City,
     .wrongTypeField = "rarity"},
    {.name = "CityUserInfo",
     .function = "get_user_info",
     .reach = Reach::CityFocus,
     .flow = "the city's full resync ends with the user info, whose totals the counters show",
     .before = "the city store's four totals and the counters",
     .place = Place::City,
     .nullReply = NullReply::NoData,
     .wrongTypeField = "username"},
    {.name = "CityHarvest",
     .function = "collect_user_resource",
     .reach = Reach::CityHarvest,
     .flow = "the gold mine's harvest icon collects its gold",
     .before = "the city store's totals and the gold counter, the gold mine's harvest icon up for another try",
     .place = Place::City,
     .wrongTypeField = "status"},
    {.name = "CityActivate",
     .function = "spend_user_resource",
     .reach = Reach::CityActivate,
     .flow = "the water temple's activation confirm sends the temple's activation",
     .before = "the city store's totals and buildings, the water temple locked and its activation confirm open "
               "for another try",
     .place = Place::City,
     .wrongTypeField = "status"},
    {.name = "CityUpgrade",
     .function = "spend_user_resource",
     .reach = Reach::CityUpgrade,
     .flow = "the gold mine's upgrade popup sends the upgrade spend",
     .before = "the city store's totals and the counters, the upgrade popup with its button on and no task",
     .place = Place::City,
     .wrongTypeField = "status"},
    {.name = "CityLeader",
     .function = "choose_dragon_leader",
     .reach = Reach::CityLeader,
     .flow = "the fire temple's upgrade popup confirms its leader dragon",
     .before = "the hero's dragons, the city store and the fire temple's popup with its leader marks",
     .place = Place::City,
     .wrongTypeField = "status"},
    {.name = "CampaignUserInfo",
     .function = "get_user_info",
     .reach = Reach::CampaignReopen,
     .flow = "the campaign screen's Show refreshes the user info without looking at the answer",
     .before = "the campaign screen on its world map with the stamina and token counters",
     .place = Place::Campaign,
     .nullReply = NullReply::NoData,
     .wrongTypeField = "username"},
    {.name = "CampaignChapter",
     .function = "get_pve_user_chapter",
     .reach = Reach::CampaignChapterReopen,
     .flow = "chapter 1's button draws the chapter from the chapter fetch",
     .before = "the chapter view with its map buttons as the first fetch drew them",
     .place = Place::Campaign,
     .wrongTypeField = "star"},
    {.name = "CampaignMapStages",
     .function = "get_pve_user_stage",
     .reach = Reach::CampaignMapReopen,
     .flow = "a map's button fetches the monsters of its ten stages before it opens the mini map",
     .before = "the mini map of map 1 with each stage's boss avatar",
     .place = Place::Campaign,
     .wrongTypeField = "boSymbol"},
    {.name = "CampaignMap",
     .function = "get_pve_user_map",
     .reach = Reach::CampaignMapReopen,
     .flow = "the mini map draws its stages and chests from the map fetch",
     .before = "the mini map of map 1: stars, locks, the preselected stage and the chests",
     .place = Place::Campaign,
     .wrongTypeField = "unlocked"},
    {.name = "CampaignChestClaim",
     .function = "claim_pve_map_reward",
     .reach = Reach::CampaignMiniMap,
     .flow = "the 15-star chest's button claims it, the map having 15 stars",
     .before = "the mini map with the 15-star chest shut and usable, no reward popup",
     .place = Place::Campaign,
     .wrongTypeField = "EXPReward",
     .tap = "MiniMap/Chests/Chest15/ClaimButton"},
    {.name = "CampaignFight",
     .function = "start_battle",
     .reach = Reach::CampaignMiniMap,
     .flow = "FIGHT saves the campaign teams, then starts the preselected stage's battle",
     .before = "the mini map with the fight button usable; the hero's stamina",
     .place = Place::Campaign,
     .failureBox = kSkillSaveFailed,
     .wrongTypeField = "ListOfBattleTurn",
     .tap = "MiniMap/FightButton"},
    {.name = "HeroCreation",
     .function = "create_user_hero_dragon",
     .reach = Reach::HeroCreation,
     .flow = "ACCEPT on hero creation's race choice asks the server for the hero and the starter collection",
     .before = "the race choice with Elf chosen, no dragons held",
     .place = Place::HeroCreation,
     .failureBox = kCantConnect,
     .wrongTypeField = "dragon"},
    // ---- the arena: its opening, refresh, defence save, fight, log and ranking, and the
    // dragon manager's read of the campaign teams before its formation editor ----
    {.name = "ArenaJoin",
     .function = "join_arena_battle",
     .reach = Reach::ArenaReopen,
     .flow = "the arena's opening joins the arena first",
     .before = "the arena as its first opening drew it: the player's box and the opponent cards; the arena record",
     .place = Place::Arena,
     .wrongTypeField = "player_info"},
    {.name = "ArenaUserInfo",
     .function = "get_user_info",
     .reach = Reach::ArenaReopen,
     .flow = "the arena's opening reads the user info (the tickets) after the join",
     .before = "the arena as its first opening drew it, the tickets in the player's box; the user info",
     .place = Place::Arena,
     .nullReply = NullReply::NoData,
     .wrongTypeField = "username"},
    {.name = "ArenaOpponents",
     .function = "get_arena_opponents",
     .reach = Reach::ArenaReopenFresh,
     .flow = "the arena's opening asks for the opponents while \"AutoRefreshArena\" is 1",
     .before = "the arena's cards, the arena record, the kept copy and \"AutoRefreshArena\" at 1 for the next try",
     .place = Place::Arena,
     .wrongTypeField = "ListOfRank"},
    {.name = "ArenaTeams",
     .function = "get_formation_of_user",
     .reach = Reach::ArenaReopen,
     .flow = "the arena's opening reads the arena teams (battle mode PVP_ARENA)",
     .before = "the arena as its first opening drew it; the hero's attack and defence teams",
     .place = Place::Arena,
     .wrongTypeField = "attack_team"},
    {.name = "ArenaRefreshCount",
     .function = "get_arena_number_of_refresh",
     .reach = Reach::ArenaReopen,
     .flow = "the arena's opening ends with the refreshes left",
     .before = "the arena as its first opening drew it, the refreshes left in the player's box",
     .place = Place::Arena,
     .wrongTypeField = "numberOfRefresh"},
    {.name = "ArenaRefreshOpponents",
     .function = "get_arena_opponents",
     .reach = Reach::ArenaAtRest,
     .flow = "REFRESH fetches new opponents before it spends a refresh",
     .before = "the arena's cards and the refreshes left, the arena record and the kept copy",
     .place = Place::Arena,
     .wrongTypeField = "ListOfRank",
     .tap = "Opponents/RefreshButton"},
    {.name = "ArenaRefreshSpend",
     .function = "update_arena_number_of_refresh",
     .reach = Reach::ArenaAtRest,
     .flow = "REFRESH, the new opponents drawn, spends one of the refreshes left",
     .before = "the refreshes left in the player's box and the record (the server's list is the one drawn)",
     .place = Place::Arena,
     .failureBox = Box{"Error", "Can't connect to the server!"},
     .wrongTypeField = "numberOfRefresh",
     .tap = "Opponents/RefreshButton"},
    {.name = "ArenaDefenceSave",
     .function = "update_pvp_arena_formation",
     .reach = Reach::ArenaDefence,
     .flow = "SAVE in the defence editor, after slot 2's dragon is taken out, sends the defence team "
             "(team_state DEFENSE), then reads the opponents",
     .before = "the defence editor over the arena on the defence team the server keeps, the hero's teams",
     .place = Place::Arena,
     .answer = Answer::Unread,
     .savedChanges = main_road::WithDefenceSlot2Emptied,
     .wrongTypeField = "success",
     .tap = "DefenseTeamSetup/Content/SaveButton",
     .savedBox = Box{"Update Formation", "Update Formation Success!"},
     .savedScreen = main_road::WithDefenceSlot2EmptiedOnScreen},
    {.name = "ArenaAttackSave",
     .function = "update_pvp_arena_formation",
     .reach = Reach::ArenaSelection,
     .flow = "the selection's FIGHT saves the attack team (team_state ATTACK) before the stage and the battle",
     .before = "the selection over the arena with the attack team placed; the hero's teams",
     .place = Place::Arena,
     .answer = Answer::Unread,
     .wrongTypeField = "success",
     .tap = "SelectDragon/Content/FightButton",
     .settingsChanges = main_road::WithArenaAutoRefreshOn,
     .savedPlace = Place::Battle},
    {.name = "ArenaStage",
     .function = "get_stage_arena_info",
     .reach = Reach::ArenaSelection,
     .flow = "the selection's FIGHT, the attack team saved, fetches the opponent's stage",
     .before = "the selection over the arena with the attack team placed",
     .place = Place::Arena,
     .wrongTypeField = "StageDragonEnemies",
     .tap = "SelectDragon/Content/FightButton",
     .settingsChanges = main_road::WithArenaAutoRefreshOn},
    {.name = "ArenaBattleStart",
     .function = "start_battle",
     .reach = Reach::ArenaSelection,
     .flow = "the selection's FIGHT, the team saved and the stage read, starts the arena battle (PVP_ARENA)",
     .before = "the selection over the arena with the attack team placed; the hero",
     .place = Place::Arena,
     .wrongTypeField = "ListOfBattleTurn",
     .tap = "SelectDragon/Content/FightButton",
     .settingsChanges = main_road::WithArenaAutoRefreshOn},
    {.name = "ArenaBattleLog",
     .function = "get_arena_battle_logs",
     .reach = Reach::ArenaAtRest,
     .flow = "LOG fetches the battle logs and fills its popup",
     .before = "the arena with the log popup closed; the arena record",
     .place = Place::Arena,
     .wrongTypeField = "ArenaLogs",
     .tap = "Buttons/LogButton"},
    {.name = "ArenaRanking",
     .function = "get_top_arena_rankings",
     .reach = Reach::ArenaAtRest,
     .flow = "RANKING fetches the top rankings and fills its popup",
     .before = "the arena with the ranking popup closed; the arena record",
     .place = Place::Arena,
     .wrongTypeField = "Rank",
     .tap = "Buttons/RankingButton"},
    {.name = "DragonManagerFormation",
     .function = "get_formation_of_user",
     .reach = Reach::DragonManagerFormation,
     .flow = "the dragon manager's FORMATION reads the campaign teams before the formation editor opens",
     .before = "the dragon manager as drawn, the formation editor closed; the hero's teams",
     .place = Place::DragonManager,
     .wrongTypeField = "formation"},
    // ---- gifts, starter pack, account deletion, e-mail sign-in ----
    {.name = "OnlineGiftClaim",
     .function = "claim_user_online_gifts",
     .reach = Reach::GiftClaim,
     .flow = "CLAIM on the gift page's counted-down gift claims it",
     .before = "the gift page over the hub with the stamina gift's CLAIM up, the hub's gift badge and "
               "counters",
     .place = Place::Hub,
     .wrongTypeField = "order"},
    {.name = "StarterPackPurchase",
     .function = "update_user_starter_package",
     .reach = Reach::StarterPackPurchase,
     .flow = "BUY in the starter-pack offer: the store completes the purchase, whose receipt goes to the "
             "server",
     .before = "the starter-pack offer over the hub, no purchase confirmation; the receipt kept in the "
               "settings and the store's purchase left pending once the store has completed it",
     .place = Place::Hub,
     .failureBox = Box{"Purchase Failed", "Try Again!"},
     .wrongTypeField = "status",
     .failedSettings = main_road::WithPurchaseKept},
    {.name = "DeleteAccount",
     .function = "delete_account",
     .reach = Reach::DeleteAccount,
     .flow = "DELETE in the settings popup's confirmation deletes the account, then signs out",
     .before = "the settings popup on its ACCOUNT tab with the confirmation up; the device's stored ids",
     .place = Place::Hub,
     .failureBox = Box{"Delete Account Failed", "Can't connect to the server!"},
     .answer = Answer::UnreadButEmpty,
     .wrongTypeField = "status",
     // The deletion's own box goes with the scene the sign-out makes again.
     .savedPlace = Place::SignInPanel,
     .savedSettings = main_road::WithoutDeviceIds},
    {.name = "EmailSignIn",
     .function = "auth/email",
     .reach = Reach::EmailSignIn,
     .flow = "LOGIN on the sign-in panel signs the typed e-mail and password in",
     .before = "the sign-in panel after the start-up with the e-mail and the password typed; no e-mail kept",
     .place = Place::SignInPanel,
     .failureBox = kCantConnect,
     .refusalBox = Box{"LOGIN FAIL", "Refused by the fault matrix."},
     .wrongTypeField = "token"},
    // ---- the chat ----
    {.name = "ChatHistory",
     .function = "channel/messages",
     .reach = Reach::ChatOpen,
     .flow = "CHAT opens the small chat, which joins the global room and loads a page of its history",
     .before = "the hub with the chat closed",
     .place = Place::Hub,
     .wrongTypeField = "messages",
     .bareRecordAnswers = true},
    {.name = "ChatBlockList",
     .function = "friends/list",
     .reach = Reach::ChatBlockList,
     .flow = "BLOCK LIST in the expanded chat loads the first page of blocked players, then opens the list",
     .before = "the hub under the expanded chat, the block list closed",
     .place = Place::Hub,
     .wrongTypeField = "friends",
     // An empty page opens the list without rows.
     .savedScreen =
         [](std::string& screen) { ReplaceLineStart(screen, "block list: hidden", "block list: shown"); },
     .bareRecordAnswers = true},
    // ---- the city's upgrade timers ----
    {.name = "CitySkip",
     .function = "spend_user_resource",
     .reach = Reach::CitySkip,
     .flow = "the gold mine's skip popup sends the time skip of its running upgrade",
     .before = "the city store's totals and buildings, the counters, the gold mine's upgrade task running on "
               "one worker and the skip popup open for another try",
     .place = Place::City,
     .wrongTypeField = "status"},
    // ---- the chat's socket ----
    {.name = "ChatSocketConnect",
     .function = "socket/connect",
     .reach = Reach::ChatOpen,
     .flow = "CHAT opens the small chat, which connects the realtime socket before it joins the global room",
     .before = "the hub with the chat closed",
     .place = Place::Hub,
     .noAnswerBody = true,
     .waitsOutTheDelay = true,
     .joinsTheChat = true},
    {.name = "ChatSocketJoin",
     .function = "socket/channel_join",
     .reach = Reach::ChatOpen,
     .flow = "CHAT opens the small chat, whose socket, once connected, joins the global room",
     .before = "the hub with the chat closed",
     .place = Place::Hub,
     .wrongTypeField = "id",
     .joinsTheChat = true},
};

struct Mode {
  const char* name;
  devserver::FaultMode mode;
};

inline const std::vector<Mode> kModes = {
    {"Refuse", devserver::FaultMode::Refuse},  {"Delay", devserver::FaultMode::Delay},
    {"Drop", devserver::FaultMode::Drop},      {"Empty", devserver::FaultMode::Empty},
    {"Null", devserver::FaultMode::Null},      {"Malformed", devserver::FaultMode::Malformed},
    {"NoPayload", devserver::FaultMode::None}, {"WrongType", devserver::FaultMode::WrongType},
};

// The fault of a mode as a row sets it.
inline devserver::Fault FaultFor(const Row& row, const Mode& mode) {
  switch (mode.mode) {
    case devserver::FaultMode::Refuse:
      return devserver::Fault::Refuse(500, 13, "Refused by the fault matrix.");
    case devserver::FaultMode::Delay:
      return devserver::Fault::Delay(kDelayMs);
    case devserver::FaultMode::WrongType:
      return devserver::Fault::WrongType(row.wrongTypeField);
    default:
      return devserver::Fault::Of(mode.mode);
  }
}

// Whether the call fails under the mode: everything but a "null" the function takes as no
// data, and for an answer the flow does not read, only the modes where no answer comes.
inline bool Fails(const Row& row, const Mode& mode) {
  if (mode.mode == devserver::FaultMode::Delay && row.waitsOutTheDelay) return false;  // the chat's socket
  if (row.answer == Answer::Unread || row.answer == Answer::UnreadButEmpty) {
    return mode.mode == devserver::FaultMode::Refuse || mode.mode == devserver::FaultMode::Delay ||
           mode.mode == devserver::FaultMode::Drop ||
           (row.answer == Answer::UnreadButEmpty && mode.mode == devserver::FaultMode::Empty);
  }
  if (mode.mode == devserver::FaultMode::None && row.bareRecordAnswers) return false;
  return !(mode.mode == devserver::FaultMode::Null && row.nullReply == NullReply::NoData);
}

// The box the player must see at rest; none when the flow is to stay quiet.
inline std::optional<Box> ExpectedBox(const Row& row, const Mode& mode) {
  if (!Fails(row, mode)) return row.savedBox;
  if (mode.mode == devserver::FaultMode::Refuse && row.refusalBox) return row.refusalBox;
  const bool unreadable = mode.mode == devserver::FaultMode::Malformed ||
                          mode.mode == devserver::FaultMode::WrongType || mode.mode == devserver::FaultMode::None;
  if (unreadable && row.unreadableBox) return row.unreadableBox;
  return row.failureBox;
}

// Whether the server ran the faulted call all the same under the mode.
inline bool ServerRanTheCall(const Mode& mode) {
  return mode.mode == devserver::FaultMode::Delay || mode.mode == devserver::FaultMode::WrongType;
}

// Whether the flow ends by writing the hub's header counters under the mode.
inline bool RedrawsHubCounters(const Row& row, const Mode& mode) {
  return row.hubCounters == HubCounters::Always || (row.hubCounters == HubCounters::OnAnswer && !Fails(row, mode));
}

// ---- the chat's socket ----
// Whether the row runs under the mode: a row without an answer body skips the modes that
// spoil one.
inline bool Applies(const Row& row, const Mode& mode) {
  if (!row.noAnswerBody) return true;
  return mode.mode == devserver::FaultMode::Refuse || mode.mode == devserver::FaultMode::Delay ||
         mode.mode == devserver::FaultMode::Drop;
}

}  // namespace fault_matrix
