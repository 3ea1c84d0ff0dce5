// The fault matrix (FaultMatrix.h) through the real flow: the app's "Game" scene against a dev
// server of its own on loopback, its client made with a short time-out and wrapped in a
// TrackingClient, so that a case knows when the flow has come to rest and that it reached the
// faulted call. Each case brings the flow to the call as its row says, sets the fault, lets
// the flow run to rest, then checks what the player is left with: a full-screen panel (the
// sign-in panel, the hub, the dragon manager, the inventory or the campaign screen) as it was, the row's
// message box or none, the busy overlay down, and the holders and the settings store as they
// were before the call.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/BackendChoice.h"
#include "app/CommandInterpreter.h"
#include "app/GameStart.h"
#include "app/ScreenPrinter.h"
#include "backend/BackendConnection.h"
#include "backend/records/HeroInfo.h"
#include "backend/state/HeroManager.h"
#include "frame/Constant.h"
#include "frame/GameConfig.h"
#include "frame/startup/SceneLoadManager.h"
#include "frame/ui/PanelAccess.h"
#include "frame/ui/UIHandler.h"
#include "backend/state/GameDataManager.h"
#include "lobby/LobbyMainMenu.h"
#include "lobby/arena/LobbyArena.h"
#include "platform/engine/PlayerPrefs.h"
#include "account/Login.h"
#include "account/hero/SelectCharacter.h"
#include "account/register/ResetPass.h"
#include "account/settings/UI_Setting_Popup.h"
#include "platform/net/HttpClient.h"
#include "tests/integration/CityRoadState.h"
#include "tests/integration/CityUpgradeRoad.h"
#include "lobby/formation/UI_TeamFormation.h"
#include "platform/net/HttpClient.h"
#include "tests/integration/CampaignScreenState.h"
#include "tests/integration/FaultMatrix.h"
#include "tests/integration/MainRoadState.h"
#include "tests/support/CaseNames.h"
#include "tests/support/NetworkTest.h"
#include "tests/support/SavedEndpoints.h"
#include "tests/support/SavedValue.h"
#include "tests/support/TrackingClient.h"
#include "tests/tools/devserver/DevServerTestClient.h"
#include "tools/devserver/DevServer.h"

namespace {

using fault_matrix::Mode;
using fault_matrix::Place;
using fault_matrix::Reach;
using fault_matrix::Row;

struct MatrixCase {
  std::string name;
  const Row* row;
  const Mode* mode;
};
QV_PRINT_CASE(MatrixCase, c.name)

std::vector<MatrixCase> AllCases() {
  std::vector<MatrixCase> cases;
  for (const Row& row : fault_matrix::kRows) {
    for (const Mode& mode : fault_matrix::kModes)
      if (fault_matrix::Applies(row, mode))
        cases.push_back({std::string(row.name) + "_" + mode.name, &row, &mode});
  }
  return cases;
}

// A device id as the sign-in makes them, kept from an earlier guest sign-in.
constexpr const char* kStoredDeviceId = "4815162342481516";
// A flow is at rest once no call has been in flight for this many frames in a row.
constexpr int kQuietFrames = 30;

// The app's embedded backend (app/BackendChoice), with the test controls on.
// With newPlayers, its players start without a hero, as a new account does.
std::unique_ptr<devserver::DevServer> StartBackendWithFaults(bool newPlayers = false) {
  devserver::DevServer::Options options;
  options.newPlayers = newPlayers;
  options.host = "127.0.0.1";
  options.serverKey = Constant::backend_serverKey_mainnet;
  options.signInUnknownDevices = true;
  options.faults = true;
  auto server = std::make_unique<devserver::DevServer>(options);
  server->Start();
  app::PointEndpointBlocksAt({"http", options.host, server->port()}, options.serverKey);
  return server;
}

class FaultMatrix : public testing_support::NetworkTest, public ::testing::WithParamInterface<MatrixCase> {
 protected:
  FaultMatrix() : server(StartBackendWithFaults(GetParam().row->reach == Reach::HeroCreation)) {
    BackendConnection::clientFactory() = [ledger = ledger, faulted = std::string(GetParam().row->function)](
                                             const std::string& scheme, const std::string& host, int port,
                                             const std::string& serverKey) {
      net::HttpClientOptions options;
      options.requestTimeout = fault_matrix::kClientTimeout;
      // Only the faulted call has the short time-out: on a loaded machine the calls around it
      // may take longer than it, and are not what the case is about.
      net::HttpClientOptions patient;
      patient.requestTimeout = fault_matrix::kPatientTimeout;
      auto client = std::make_shared<testing_support::TrackingClient>(
          std::make_shared<net::HttpClient>(scheme, host, port, serverKey, patient), ledger);
      client->RouteCallsTo(faulted,
                           std::make_shared<net::HttpClient>(scheme, host, port, serverKey, options));
      // The calls that retry (the sign-ins) still make all their attempts, only closer together.
      client->GlobalRetryConfiguration.baseDelayMs = fault_matrix::kRetryBaseDelayMs;
      return client;
    };
    GameConfig::SetIDLocal(kStoredDeviceId);
  }
  ~FaultMatrix() override { SceneLoadManager::SetLobbyScreens(nullptr); }

  const Row& row() const { return *GetParam().row; }
  const Mode& mode() const { return *GetParam().mode; }

  void Tap(const std::string& path) {
    app::CommandInterpreter interpreter(engine());
    for (const std::string& output : interpreter.Execute("tap " + path).output)
      ADD_FAILURE() << path << ": " << output;
  }

  // Steps frames until `reached` holds, the busy overlay is down and no call has been in
  // flight for kQuietFrames frames; false when that never comes.
  bool RunToRest(const std::function<bool()>& reached) {
    int quiet = 0;
    return PumpUntil([&] {
      quiet = ledger->InFlight() == 0 ? quiet + 1 : 0;
      return quiet >= kQuietFrames && reached() && !main_road::BusyOverlayShown();
    });
  }

  // The start-up through: the logo, the downloads and the version check over.
  void RunStartUp() {
    RunFor(4.0);
    ASSERT_TRUE(RunToRest([&] { return ledger->Started("get_lastest_version") > 0; })) << Screen();
  }

  // A guest sign-in to the fixture player's synced hub, its promotion closed.
  void SignInToHub() {
    Tap("Login/Frame/LoginContent/GuestButton");
    ASSERT_TRUE(RunToRest([] { return main_road::HubShown(); })) << Screen();
    ASSERT_TRUE(main_road::ReadScreen().find("tokens shown \"12\"") != std::string::npos)
        << "the hub of the fixture player\n"
        << main_road::ReadScreen();
    Tap("PopupMKT/CloseButton");
    Step();
  }

  // The skill popup of the fixture's Mistveil's first slot, reached as a player does: the
  // dragon's card opens its detail popup, whose slot opens the skill popup with the slot's
  // skill selected.
  void OpenSkillSlot() {
    std::shared_ptr<DragonInfo> mistveil;
    for (const auto& dragon : *HeroManager::Instance()->PlayerHero().ListDragons) {
      if (dragon && dragon->ID == "d-1012") mistveil = dragon;
    }
    ASSERT_NE(mistveil, nullptr) << "the fixture player's Mistveil";
    UIHandler::Instance()->ShowDragonPreviewInfo(mistveil);
    Step();
    Tap("DragonDetailPanel/Content/SkillSlots/SkillSlot1");
    Step();
  }
  // UNEQUIP taken by the server, then the freed skill (the player's second, in the second
  // cell) selected again.
  void FreeTheSlotsSkill() {
    const int saves = ledger->Started("update_skills_for_dragons");
    Tap("SkillInfo/UnequipButton");
    ASSERT_TRUE(RunToRest([&] { return ledger->Started("update_skills_for_dragons") > saves; })) << Screen();
    Tap("SkillConfigPanel/Content/Skills/SkillCell2");
    Step();
  }

  // The dragon manager opened from the hub and left again by its BACK, every call of both
  // at rest; answers the manager's screen as that opening drew it.
  std::string OpenAndLeaveTheDragonManager() {
    Tap("DragonInventoryHero/Toggle");
    Tap("DragonsButton");
    EXPECT_TRUE(RunToRest([] { return main_road::DragonManagerShown(); })) << Screen();
    const std::string opened = main_road::ReadScreen();
    Tap("LobbyDragon/Content/BackButton");
    EXPECT_TRUE(RunToRest([] { return main_road::HubShown(); })) << Screen();
    return opened;
  }
  // From the synced hub: HERO through its menu group; answers the hub's screen before it.
  std::string OpenHeroDetails() {
    const std::string hub = main_road::ReadScreen();
    Tap("DragonInventoryHero/Toggle");
    Tap("HeroButton");
    EXPECT_TRUE(RunToRest([] { return main_road::HeroDetailsShown(); })) << Screen();
    return hub;
  }
  // From the synced hub: the hub's INVENTORY, to the end of the screen's first load.
  void OpenInventory() {
    const int loads = ledger->Started("get_user_inventory");
    Tap("DragonInventoryHero/Toggle");
    Tap("InventoryButton");
    ASSERT_TRUE(RunToRest([&] { return ledger->Started("get_user_inventory") > loads; })) << Screen();
    ASSERT_TRUE(main_road::InventoryShown()) << Screen();
  }
  // On the inventory screen: the ITEMS tab, which chooses its first item, a chest.
  void ChooseChest() {
    Tap("GridTabs/MiscTab");
    Step();
    ASSERT_NE(main_road::ReadScreen().find("action shown"), std::string::npos)
        << "a chest with its action\n"
        << main_road::ReadScreen();
  }
  // The hub's mail button, through its menu group; the log tab when asked.
  void OpenMailbox(bool logTab) {
    Tap("FriendRankingMarketMail/Toggle");
    Tap("MailButton");
    if (logTab) Tap("MailPopup/Tabs/LogTab");
    ASSERT_TRUE(RunToRest([] { return main_road::MailboxShown(); })) << Screen();
  }

  // ---- the account forms ----

  void Type(const std::string& path, const std::string& text) {
    app::CommandInterpreter interpreter(engine());
    for (const std::string& output : interpreter.Execute("type " + path + " " + text).output)
      ADD_FAILURE() << path << ": " << output;
  }
  // The sign-in panel's registration with its five fields typed.
  void FillRegistration() {
    Tap("Login/Frame/LoginContent/RegisterButton");
    Type("RegisterContent/Username", "NewRider1");
    Type("RegisterContent/Email", "New.Rider@example.com");
    Type("RegisterContent/Password", "Secret Pass1");
    Type("RegisterContent/RePassword", "Secret Pass1");
    Type("RegisterContent/ReferrerCode", "EMB3R7");
    Step();
  }
  // The password reset on its e-mail step with the e-mail typed.
  void OpenReset(const std::string& email) {
    Tap("Login/Frame/LoginContent/ForgotPasswordButton");
    Type("EmailStep/Email", email);
    Step();
  }
  // An e-mail account on the server: rider@example.com, password "Old Pass1".
  void MakeEmailAccount() {
    const devserver_test::HttpResult made = devserver_test::Request(
        {server->port(), ""}, "POST", "/v1/auth/email",
        R"({"email":"rider@example.com","password":"Old Pass1","username":"RiderOne","create":true})",
        devserver_test::BasicServerKey(Constant::backend_serverKey_mainnet));
    ASSERT_EQ(made.status, 200u) << made.body;
  }
  // An e-mail account on the server, its code asked for and typed with a new password.
  void ReachResetCodeStep() {
    ASSERT_NO_FATAL_FAILURE(MakeEmailAccount());
    OpenReset("rider@example.com");
    const int requests = ledger->Started("send_code_by_email");
    Tap("EmailStep/SendCodeButton");
    ASSERT_TRUE(RunToRest([&] { return ledger->Started("send_code_by_email") > requests; })) << Screen();
    const std::optional<std::string> code = server->MailCode("rider@example.com");
    ASSERT_TRUE(code) << "the server e-mailed a code";
    Type("CodeStep/Code", *code);
    Type("CodeStep/NewPassword", "New Pass1");
    Type("CodeStep/NewPasswordAgain", "New Pass1");
    Step();
  }
  UI_Setting_Popup* SettingsPopup() {
    return UIHandler::Instance()->gameObject()->GetComponentInChildren<UI_Setting_Popup>();
  }
  // From the synced hub: SETTINGS on its ACCOUNT tab, and the row's account panel opened.
  void OpenAccountPanel() {
    const int fetches = ledger->Started("get_user_info");
    Tap("SettingButton");
    ASSERT_TRUE(RunToRest([&] { return ledger->Started("get_user_info") > fetches; })) << Screen();
    Tap("Tabs/ACCOUNTTab");
    UI_Setting_Popup* popup = SettingsPopup();
    ASSERT_NE(popup, nullptr);
    switch (row().reach) {
      case Reach::GuestUpgrade:
        Tap("ACCOUNTPage/UpdateProfileButton");
        Type("UpdateProfilePanel/Username", "NewRider1");
        Type("UpdateProfilePanel/Email", "New.Rider@example.com");
        Type("UpdateProfilePanel/Password", "Secret Pass1");
        Type("UpdateProfilePanel/VerifyPassword", "Secret Pass1");
        break;
      case Reach::PasswordChange:
        // A guest's button is not offered; the panel is what the matrix is after.
        popup->OpenChangePassPanel();
        Type("ChangePasswordPanel/CurrentPassword", "Old Pass1");
        Type("ChangePasswordPanel/NewPassword", "New Pass1");
        Type("ChangePasswordPanel/NewPasswordAgain", "New Pass1");
        break;
      case Reach::VerifyOpening:
      case Reach::VerifyConfirm: {
        const int sends = ledger->Started("send_code");
        popup->OpenVerifyMailPanel();
        ASSERT_TRUE(RunToRest([&] { return ledger->Started("send_code") > sends; })) << Screen();
        if (row().reach == Reach::VerifyConfirm) Type("VerifyEmailPanel/Code", "123456");
        break;
      }
      default:
        break;
    }
    ASSERT_TRUE(RunToRest([] { return true; })) << Screen();
  }

  struct Before {
    main_road::HolderState holders;
    std::string settings;
    std::string screen;
  };
  static Before ReadBefore() {
    return {main_road::ReadHolders(), main_road::ReadSettings(), main_road::ReadScreen()};
  }

  // What makes the row's call once the flow is where the row starts it.
  void Trigger() {
    switch (row().reach) {
      case Reach::GuestSignIn:
        Tap("Login/Frame/LoginContent/GuestButton");
        return;
      case Reach::HubRefresh:
        Tap("RefreshButton");
        return;
      case Reach::ReturnToHub:
        SceneLoadManager::Instance()->BackToHomeFromBuilding();
        return;
      case Reach::SkillInSlot:
        Tap("SkillInfo/UnequipButton");
        return;
      case Reach::SkillFreed:
        Tap("SkillInfo/EquipButton");
        return;
      case Reach::DragonManagerReopen:
        Tap("DragonInventoryHero/Toggle");
        Tap("DragonsButton");
        return;
      case Reach::InventoryReopen:
        Tap("Header/HomeButton");
        Tap("DragonInventoryHero/Toggle");
        Tap("InventoryButton");
        return;
      case Reach::InventoryChest:
        Tap("Detail/ActionButton");
        return;
      case Reach::MailInbox:
      case Reach::MailLog:
        Tap(row().tap);
        return;
      case Reach::StartUp:
        return;  // the start-up calls by itself
      case Reach::FindUser:
        Tap("FindUserPopup/Content/SearchButton");
        return;
      case Reach::PlayGamesSignIn:
        Tap("Login/Frame/LoginContent/GoogleButton");
        return;
      case Reach::ReferralReopen:
        Tap("Referral/Content/CloseButton");
        Tap("ReferralButton");
        return;
      case Reach::ReferralRedeem:
        Tap("Referral/Content/Redeem/ApplyButton");
        return;
      case Reach::ReferralClaimAll:
        Tap("Referral/Content/ClaimAllButton");
        return;
      case Reach::Registration:
        Tap("RegisterContent/RegisterButton");
        return;
      case Reach::ResetEmail:
        Tap("EmailStep/SendCodeButton");
        return;
      case Reach::ResetCode:
        Tap("CodeStep/ConfirmButton");
        return;
      case Reach::GuestUpgrade:
        Tap("UpdateProfilePanel/ConfirmButton");
        return;
      case Reach::PasswordChange:
        Tap("ChangePasswordPanel/ConfirmButton");
        return;
      case Reach::VerifyOpening:
        Tap("VerifyEmailPanel/CancelButton");
        SettingsPopup()->OpenVerifyMailPanel();
        return;
      case Reach::VerifyConfirm:
        Tap("VerifyEmailPanel/ConfirmButton");
        return;
      case Reach::FormationSave:
        Tap("FormationSetup/Content/TeamFormation/Slots/Slot1/RemoveButton");
        Tap("FormationSetup/Content/SaveButton");
        return;
      case Reach::HeroDetailsBack:
        Tap("LobbyCharacter/Content/BackButton");
        return;
      case Reach::CityStart:
        Tap("CityButton");
        Tap("LobbyBuilding/Content/ResourceZoneButton");
        return;
      case Reach::CityFocus:
        engine().SendApplicationFocus(true);
        return;
      case Reach::CityHarvest:
        Tap("CollectIcon_GOLD_MINE/Content/CollectButton");
        return;
      case Reach::CityActivate:
        Tap("ElementalZoneUI/Popups/ConfirmActive/Content/ActivateButton");
        return;
      case Reach::CityUpgrade:
        Tap("UpgradePopup/Content/UpgradeButton");
        return;
      case Reach::CityLeader:
        if (auto* popup = main_road::OpenFireTempleUpgrade()) popup->OnConfirmChooseDragonClick();
        return;
      case Reach::CampaignReopen:
        Tap("CampaignButton");
        return;
      case Reach::CampaignChapterReopen:
        Tap("WorldMap/Chapters/Chapter1Button");
        return;
      case Reach::CampaignMapReopen:
        Tap("Chapter1/Maps/Map1");
        return;
      case Reach::CampaignMiniMap:
        Tap(row().tap);
        return;
      case Reach::HeroCreation:
        Tap("SelectCharacter/Content/HeroContent/AcceptButton");
        return;
      // ---- the arena ----
      case Reach::ArenaReopen:
      case Reach::ArenaReopenFresh:
        Tap("ArenaButton");
        return;
      case Reach::ArenaDefence:
        Tap("DefenseTeamSetup/Content/TeamFormation/Slots/Slot2/RemoveButton");
        Tap(row().tap);
        return;
      case Reach::ArenaAtRest:
      case Reach::ArenaSelection:
        Tap(row().tap);
        return;
      case Reach::DragonManagerFormation:
        Tap("LobbyDragon/Content/FormationButton");
        return;
      // ---- gifts, starter pack, account deletion, e-mail sign-in ----
      case Reach::GiftClaim:
        Tap("OnlineGiftPage/Content/Gifts/Gift2/ClaimButton");
        return;
      case Reach::StarterPackPurchase:
        Tap("MemberPack/Content/StarterPackOffer/BuyButton");
        return;
      case Reach::DeleteAccount:
        Tap("DeleteAccountConfirm/ConfirmButton");
        return;
      case Reach::EmailSignIn:
        Tap("Login/Frame/LoginContent/LoginButton");
        return;
      // ---- the chat ----
      case Reach::ChatOpen:
        Tap("ChatButton");
        return;
      case Reach::ChatBlockList:
        Tap("ChatExpandPanel/Content/BlockListButton");
        return;
      // ---- the city's upgrade timers ----
      case Reach::CitySkip:
        Tap("SkipPopup/Content/SkipButton");
        return;
    }
  }

  // ---- the arena ----
  static bool IsArenaReach(Reach reach) {
    return reach == Reach::ArenaReopen || reach == Reach::ArenaReopenFresh || reach == Reach::ArenaAtRest ||
           reach == Reach::ArenaDefence || reach == Reach::ArenaSelection;
  }
  // From the synced hub: ARENA, its opening at rest; then as far as the reach goes. Answers the
  // arena's screen as the opening drew it, for the reaches that leave it and come back.
  std::string OpenArena(Reach reach) {
    const int openings = ledger->Started("get_arena_number_of_refresh");
    Tap("ArenaButton");
    EXPECT_TRUE(RunToRest([&] {
      return main_road::ArenaShown() && ledger->Started("get_arena_number_of_refresh") > openings;
    })) << Screen();
    const std::string opened = main_road::ReadScreen();
    switch (reach) {
      case Reach::ArenaReopenFresh:
      case Reach::ArenaReopen:
        Tap("LobbyArena/Content/Buttons/BackButton");
        EXPECT_TRUE(RunToRest([] { return main_road::HubShown(); })) << Screen();
        // A fight's start leaves the key at 1; the next opening then asks for the opponents.
        if (reach == Reach::ArenaReopenFresh) engine::PlayerPrefs::SetInt(LobbyArena::kAutoRefreshKey, 1);
        return opened;
      case Reach::ArenaDefence:
        Tap("LobbyArena/Content/Buttons/DefenseButton");
        EXPECT_TRUE(RunToRest([] { return true; })) << Screen();
        return "";
      case Reach::ArenaSelection:
        Tap("Opponents/Cards/OpponentCard1/FightButton");
        EXPECT_TRUE(RunToRest([] { return true; })) << Screen();
        Tap("SelectDragon/Content/DragonList/ScrollView/Cards/DragonCard2");
        Tap("SelectDragon/Content/TeamFormation/Slots/Slot9");
        EXPECT_TRUE(RunToRest([] { return true; })) << Screen();
        return "";
      default:
        return "";
    }
  }
  // Whether the case ends in a started fight: the row's call did not fail and leads there.
  bool EndsInBattle() const {
    return row().savedPlace == Place::Battle && !fault_matrix::Fails(row(), mode());
  }
  std::string SceneName() { return engine().activeScene().name(); }

  // A new player's guest sign-in, on to hero creation's race choice. The device id the
  // creation keeps is stored already, as an earlier try on this device left it.
  void OpenHeroCreation() {
    Tap("Login/Frame/LoginContent/GuestButton");
    ASSERT_TRUE(RunToRest([] { return HeroCreationShown(); })) << Screen();
    Tap("SelectCharacter/Content/PopupContent/CloseButton");
    GameConfig::SetAccountIDLocal(kStoredDeviceId);
    ASSERT_TRUE(RunToRest([] { return RaceChoiceShown(); })) << Screen();
  }
  static bool HeroCreationShown() {
    const SelectCharacter* creation = Panel<SelectCharacter>();
    return creation != nullptr && creation->m_content->activeInHierarchy();
  }
  static bool RaceChoiceShown() {
    const SelectCharacter* creation = Panel<SelectCharacter>();
    return creation != nullptr && creation->m_heroContent->activeInHierarchy();
  }

  // From the synced hub into the city's resource zone, its first frame's fetches at rest (the
  // last of them is the user info).
  void EnterCity(const char* zoneButton = "LobbyBuilding/Content/ResourceZoneButton") {
    const int infos = ledger->Started("get_user_info");
    Tap("CityButton");
    Tap(zoneButton);
    ASSERT_TRUE(RunToRest([&] { return main_road::CityShown() && ledger->Started("get_user_info") > infos; }))
        << Screen();
  }
  // A whole visit: into the city and back to the hub. Keeps the city's screen and store as
  // the visit drew them.
  void VisitTheCity() {
    ASSERT_NO_FATAL_FAILURE(EnterCity());
    visitedCityScreen = main_road::ReadScreen();
    visitedCityStore = main_road::DescribeCityStore();
    Tap("CityHud/BackButton");
    ASSERT_TRUE(RunToRest([] { return main_road::HubShown(); })) << Screen();
  }
  std::string visitedCityScreen;
  std::string visitedCityStore;
  // From the synced hub, the campaign screen opened as far as the reach goes, every call at
  // rest; answers the screen the last opening drew, for the reaches that leave it and come back.
  std::string OpenCampaign(Reach reach) {
    Tap("CampaignButton");
    EXPECT_TRUE(RunToRest([] { return main_road::CampaignShown(); })) << Screen();
    if (reach == Reach::CampaignReopen) {
      const std::string opened = main_road::ReadScreen();
      Tap("WorldMap/Chapters/BackButton");
      EXPECT_TRUE(RunToRest([] { return main_road::HubShown(); })) << Screen();
      return opened;
    }
    Tap("WorldMap/Chapters/Chapter1Button");
    EXPECT_TRUE(RunToRest([] { return true; })) << Screen();
    if (reach == Reach::CampaignChapterReopen) {
      const std::string opened = main_road::ReadScreen();
      Tap("Chapter1/BackButton");
      EXPECT_TRUE(RunToRest([] { return true; })) << Screen();
      return opened;
    }
    Tap("Chapter1/Maps/Map1");
    EXPECT_TRUE(RunToRest([] { return main_road::ReadScreen().find("mini map shown") != std::string::npos; }))
        << Screen();
    if (reach == Reach::CampaignMapReopen) {
      const std::string opened = main_road::ReadScreen();
      Tap("MiniMap/BackButton");
      EXPECT_TRUE(RunToRest([] { return true; })) << Screen();
      return opened;
    }
    // The selection panel places a dragon of the campaign team; the grid reports it.
    GameDataManager::Instance()->battleFormation->BattlePos.ListOfDragonPos = {{"d-1001", "1"}};
    UI_TeamFormation::OnSelectingFinished.Invoke();
    return "";
  }

  // From the hub to the find-user popup with a name typed, everything the chat opens at rest.
  void OpenFindUser() {
    Tap("ChatButton");
    ASSERT_TRUE(RunToRest([] { return Constant::GlobalChatId != "0"; })) << Screen();
    Tap("ChatSmall/ExpandButton");
    Step();
    Tap("NewChatButton");
    Step();
    app::CommandInterpreter interpreter(engine());
    for (const std::string& output : interpreter.Execute("type FindUserPopup/Content/SearchInput bran").output)
      ADD_FAILURE() << output;
    ASSERT_TRUE(RunToRest([] { return true; })) << Screen();
  }

  // From the hub: REFERRAL and the panel's first reload at rest; with a code, Brannoc's typed.
  void OpenReferral(bool typeCode) {
    const int loads = ledger->Started("get_user_referral");
    Tap("ReferralButton");
    ASSERT_TRUE(RunToRest([&] { return ledger->Started("get_user_referral") > loads; })) << Screen();
    if (typeCode) {
      app::CommandInterpreter interpreter(engine());
      for (const std::string& output : interpreter.Execute("type Referral/Content/Redeem/CodeInput BRN0C1").output)
        ADD_FAILURE() << output;
    }
  }

  // From the synced hub: DRAGONS, its skill fetch at rest, then its FORMATION and its fetch of
  // the campaign teams.
  void OpenFormationEditor() {
    Tap("DragonInventoryHero/Toggle");
    Tap("DragonsButton");
    ASSERT_TRUE(RunToRest([] { return main_road::DragonManagerShown(); })) << Screen();
    Tap("LobbyDragon/Content/FormationButton");
    ASSERT_TRUE(RunToRest([] { return main_road::FormationEditorShown(); })) << Screen();
  }

  // ---- gifts, starter pack, account deletion, e-mail sign-in, the chat ----
  // Brings the flow to where the row's call is one tap away, for these reaches.
  void OpenGiftsPurchaseDeletionEmailOrChat() {
    switch (row().reach) {
      case Reach::GiftClaim: {
        const int fetches = ledger->Started("get_user_online_gifts");
        Tap("OnlineGiftButton");
        ASSERT_TRUE(RunToRest([&] { return ledger->Started("get_user_online_gifts") > fetches; }))
            << Screen();
        ASSERT_TRUE(Shown("OnlineGiftPage/Content/Gifts/Gift2/ClaimButton")) << "the stamina gift's CLAIM\n"
                                                                              << Screen();
        return;
      }
      case Reach::StarterPackPurchase:
        ASSERT_TRUE(Shown("StarterPack/StarterPackButton")) << "the hub offers the starter pack\n"
                                                            << Screen();
        Tap("StarterPack/StarterPackButton");
        ASSERT_TRUE(RunToRest([] { return true; })) << Screen();
        return;
      case Reach::DeleteAccount: {
        const int fetches = ledger->Started("get_user_info");
        Tap("SettingButton");
        ASSERT_TRUE(RunToRest([&] { return ledger->Started("get_user_info") > fetches; })) << Screen();
        Tap("Tabs/ACCOUNTTab");
        Tap("ACCOUNTPage/DeleteAccountButton");
        ASSERT_TRUE(RunToRest([] { return true; })) << Screen();
        return;
      }
      case Reach::EmailSignIn:
        ASSERT_NO_FATAL_FAILURE(MakeEmailAccount());
        Type("Login/Frame/LoginContent/Email", "rider@example.com");
        Type("Login/Frame/LoginContent/Password", "Old Pass1");
        Step();
        return;
      case Reach::ChatBlockList:
        Tap("ChatButton");
        ASSERT_TRUE(RunToRest([] { return Constant::GlobalChatId != "0"; })) << Screen();
        Tap("ChatSmall/ExpandButton");
        ASSERT_TRUE(RunToRest([] { return true; })) << Screen();
        return;
      default:
        return;
    }
  }
  // A call that went through and left the row's place (the deletion signs out, and the scene
  // is made again): the saved place at rest, the row's box or none, and the settings as the
  // row's flow writes them.
  void CheckLeftForTheSavedPlace(const Before& before) {
    ASSERT_EQ(*row().savedPlace, Place::SignInPanel) << "the one place a flow leaves for";
    EXPECT_TRUE(RunToRest([] { return main_road::SignInPanelShown(); })) << Screen();
    EXPECT_FALSE(main_road::BusyOverlayShown());
    const std::optional<main_road::ShownBox> box = main_road::ReadMessageBox();
    if (row().savedBox) {
      EXPECT_TRUE(box) << "a message box \"" << row().savedBox->text << "\"\n" << Screen();
      if (box) {
        EXPECT_EQ(box->title, row().savedBox->title);
        EXPECT_EQ(box->text, row().savedBox->text);
      }
    } else {
      EXPECT_FALSE(box) << "no message box, but \"" << box->title << "\" / \"" << box->text << "\"";
    }
    std::string settings = before.settings;
    if (row().savedSettings != nullptr) row().savedSettings(settings);
    EXPECT_EQ(main_road::ReadSettings(), settings);
  }

  // ---- the chat's socket ----
  // The chat's answer to the call: the global room joined exactly when the call went through;
  // then, the fault gone, CLOSE and CHAT again join it, so the chat is not left stuck.
  void CheckTheChatJoinsAgain() {
    EXPECT_EQ(Constant::GlobalChatId != "0", !fault_matrix::Fails(row(), mode()))
        << "the global room is joined when the call goes through, and only then";
    server->ClearFaults();
    Tap("ChatSmall/CloseButton");
    Tap("ChatButton");
    EXPECT_TRUE(RunToRest([] { return Constant::GlobalChatId != "0"; }))
        << "CLOSE and CHAT again join the global room\n"
        << Screen();
    EXPECT_TRUE(main_road::HubShown()) << Screen();
    EXPECT_FALSE(main_road::BusyOverlayShown());
  }

  // Whether an active object is at the path, as a tap finds it.
  bool Shown(const std::string& path) {
    std::string error;
    return app::CommandInterpreter(engine()).Resolve(path, error) != nullptr;
  }
  // ---- the city's upgrade timers ----
  // From the synced hub into the city, the gold mine's UPGRADE taken and the resync after it
  // in, then the popup's SKIP: the skip popup up with its fee and its button on.
  void StartGoldMineUpgradeAndOpenItsSkip() {
    ASSERT_NO_FATAL_FAILURE(EnterCity());
    ASSERT_TRUE(main_road::OpenGoldMineUpgrade()) << Screen();
    ASSERT_TRUE(RunToRest([] { return true; })) << Screen();
    const int reads = ledger->Started("get_user_building_info");
    Tap("UpgradePopup/Content/UpgradeButton");
    ASSERT_TRUE(RunToRest([&] { return ledger->Started("get_user_building_info") > reads; })) << Screen();
    ASSERT_NE(main_road::ReadScreen().find("upgrade tasks: GOLD_MINE"), std::string::npos) << main_road::ReadScreen();
    Tap("UpgradePopup/Content/SkipButton");
    ASSERT_TRUE(RunToRest([] { return true; })) << Screen();
    ASSERT_NE(main_road::ReadScreen().find("skip popup shown"), std::string::npos) << main_road::ReadScreen();
  }

  void SetFault() { server->SetFault(row().function, fault_matrix::FaultFor(row(), mode())); }

  std::string Screen() { return app::RenderScreen(engine()); }

  testing_support::SavedEndpoints saved;
  testing_support::SavedValue<BackendConnection::ClientFactory> factory{BackendConnection::clientFactory()};
  // The hub's process-wide promotion timer: every case starts as the first hub of a process.
  testing_support::SavedValue<int> showTime{LobbyMainMenu::m_showTime, 0};
  testing_support::SavedValue<std::int64_t> shownNs{LobbyMainMenu::countTimeNs, 0};
  testing_support::SavedValue<float> shownSeconds{LobbyMainMenu::countTime, 0.0f};
  testing_support::SavedValue<std::string> globalChatId{Constant::GlobalChatId};  // the chat joins "General"
  std::shared_ptr<testing_support::CallLedger> ledger = std::make_shared<testing_support::CallLedger>();
  std::unique_ptr<devserver::DevServer> server;
};

TEST_P(FaultMatrix, LeavesThePlayerWhereTheyWereWithWhatTheyHad) {
  SCOPED_TRACE(std::string(row().function) + ": " + row().flow);
  app::StartGame(engine());
  Step();  // "Game" activates

  Before before;
  if (row().reach == Reach::StartUp) {
    before = ReadBefore();
    SetFault();
    ASSERT_NO_FATAL_FAILURE(RunStartUp());
  } else {
    ASSERT_NO_FATAL_FAILURE(RunStartUp());
    const bool onSignInPanel = row().reach == Reach::GuestSignIn || row().reach == Reach::PlayGamesSignIn ||
                               row().reach == Reach::Registration || row().reach == Reach::ResetEmail ||
                               row().reach == Reach::ResetCode || row().reach == Reach::HeroCreation ||
                               row().reach == Reach::EmailSignIn;
    if (!onSignInPanel) {
      ASSERT_NO_FATAL_FAILURE(SignInToHub());
    }
    if (row().reach == Reach::Registration) FillRegistration();
    if (row().reach == Reach::HeroCreation) {
      ASSERT_NO_FATAL_FAILURE(OpenHeroCreation());
    }
    if (row().reach == Reach::ResetEmail) OpenReset("Nobody@Example.com");
    if (row().reach == Reach::ResetCode) {
      ASSERT_NO_FATAL_FAILURE(ReachResetCodeStep());
    }
    if (row().reach == Reach::GuestUpgrade || row().reach == Reach::PasswordChange ||
        row().reach == Reach::VerifyOpening || row().reach == Reach::VerifyConfirm) {
      ASSERT_NO_FATAL_FAILURE(OpenAccountPanel());
    }
    if (row().reach == Reach::SkillInSlot || row().reach == Reach::SkillFreed) {
      ASSERT_NO_FATAL_FAILURE(OpenSkillSlot());
    }
    if (row().reach == Reach::SkillFreed) {
      ASSERT_NO_FATAL_FAILURE(FreeTheSlotsSkill());
    }
    std::string openedScreen;
    if (row().reach == Reach::DragonManagerReopen) {
      openedScreen = OpenAndLeaveTheDragonManager();
      ASSERT_FALSE(HasFailure());
    }
    if (row().reach == Reach::InventoryReopen || row().reach == Reach::InventoryChest) {
      ASSERT_NO_FATAL_FAILURE(OpenInventory());
    }
    if (row().reach == Reach::InventoryChest) {
      ASSERT_NO_FATAL_FAILURE(ChooseChest());
    }
    if (row().reach == Reach::MailInbox || row().reach == Reach::MailLog) {
      ASSERT_NO_FATAL_FAILURE(OpenMailbox(row().reach == Reach::MailLog));
    }
    if (row().reach == Reach::FindUser) {
      ASSERT_NO_FATAL_FAILURE(OpenFindUser());
    }
    if (row().reach == Reach::ReferralReopen || row().reach == Reach::ReferralRedeem ||
        row().reach == Reach::ReferralClaimAll) {
      ASSERT_NO_FATAL_FAILURE(OpenReferral(row().reach == Reach::ReferralRedeem));
    }
    if (row().reach == Reach::FormationSave) {
      ASSERT_NO_FATAL_FAILURE(OpenFormationEditor());
    }
    if (row().reach == Reach::HeroDetailsBack) {
      openedScreen = OpenHeroDetails();
      ASSERT_FALSE(HasFailure());
    }
    if (row().reach == Reach::CityStart) {
      ASSERT_NO_FATAL_FAILURE(VisitTheCity());
      openedScreen = visitedCityScreen;
    }
    if (row().reach == Reach::CityFocus || row().reach == Reach::CityHarvest) {
      ASSERT_NO_FATAL_FAILURE(EnterCity());
    }
    if (row().reach == Reach::CityActivate) {
      ASSERT_NO_FATAL_FAILURE(EnterCity("LobbyBuilding/Content/ElementalZoneButton"));
      Tap("ElementalZone/WATER_TEMPLE");
    }
    if (row().reach == Reach::CityUpgrade || row().reach == Reach::CityLeader) {
      ASSERT_NO_FATAL_FAILURE(EnterCity());
      const bool opened = row().reach == Reach::CityUpgrade ? main_road::OpenGoldMineUpgrade()
                                                            : main_road::OpenFireTempleUpgrade() != nullptr;
      ASSERT_TRUE(opened) << Screen();
      ASSERT_TRUE(RunToRest([] { return true; })) << Screen();
    }
    if (row().reach == Reach::CampaignReopen || row().reach == Reach::CampaignChapterReopen ||
        row().reach == Reach::CampaignMapReopen || row().reach == Reach::CampaignMiniMap) {
      openedScreen = OpenCampaign(row().reach);
      ASSERT_FALSE(HasFailure());
    }
    // ---- the arena ----
    if (IsArenaReach(row().reach)) {
      openedScreen = OpenArena(row().reach);
      ASSERT_FALSE(HasFailure());
    }
    if (row().reach == Reach::DragonManagerFormation) {
      Tap("DragonInventoryHero/Toggle");
      Tap("DragonsButton");
      ASSERT_TRUE(RunToRest([] { return main_road::DragonManagerShown(); })) << Screen();
    }
    ASSERT_NO_FATAL_FAILURE(OpenGiftsPurchaseDeletionEmailOrChat());
    // ---- the city's upgrade timers ----
    if (row().reach == Reach::CitySkip) {
      ASSERT_NO_FATAL_FAILURE(StartGoldMineUpgradeAndOpenItsSkip());
    }
    before = ReadBefore();
    if (!openedScreen.empty()) before.screen = openedScreen;
    // The city's store is made anew at each visit: a second visit is to draw the first one's.
    if (row().reach == Reach::CityStart) before.holders.city = visitedCityStore;
    SetFault();
    const int callsBefore = ledger->Started(row().function);
    Trigger();
    ASSERT_TRUE(RunToRest([&] {
      return ledger->Started(row().function) > callsBefore && (!EndsInBattle() || SceneName() == "Battle");
    }))
        << "the flow never came to rest after a call of " << row().function << "\n"
        << Screen();
  }
  // ---- gifts, starter pack, account deletion ----
  if (row().savedPlace == Place::SignInPanel && !fault_matrix::Fails(row(), mode())) {
    CheckLeftForTheSavedPlace(before);
    return;
  }

  std::string expectedSettings = before.settings;
  if (row().settingsChanges != nullptr) row().settingsChanges(expectedSettings);
  // A fight that was started: the battle is up, nothing else of the lobby to compare.
  if (EndsInBattle()) {
    EXPECT_EQ(SceneName(), "Battle");
    EXPECT_FALSE(main_road::BusyOverlayShown());
    EXPECT_EQ(main_road::ReadSettings(), expectedSettings);
    EXPECT_FALSE(LogContains("The wrong_type fault found no field"));
    return;
  }
  // Never a blank screen: the row's panel is up, as it was.
  switch (row().place) {
    case Place::SignInPanel:
      EXPECT_TRUE(main_road::SignInPanelShown()) << Screen();
      break;
    case Place::Hub:
      EXPECT_TRUE(main_road::HubShown()) << Screen();
      break;
    case Place::DragonManager:
      EXPECT_TRUE(main_road::DragonManagerShown()) << Screen();
      break;
    case Place::Inventory:
      EXPECT_TRUE(main_road::InventoryShown()) << Screen();
      break;
    case Place::FormationEditor:
      EXPECT_TRUE(main_road::FormationEditorShown()) << Screen();
      break;
    case Place::City:
      EXPECT_TRUE(main_road::CityShown()) << Screen();
      break;
    case Place::Campaign:
      EXPECT_TRUE(main_road::CampaignShown()) << Screen();
      break;
    case Place::HeroCreation:
      EXPECT_TRUE(RaceChoiceShown()) << Screen();
      break;
    // ---- the arena ----
    case Place::Arena:
      EXPECT_TRUE(main_road::ArenaShown()) << Screen();
      break;
    case Place::Battle:
      EXPECT_EQ(SceneName(), "Battle");
      break;
  }
  std::string expectedScreen = fault_matrix::RedrawsHubCounters(row(), mode())
                                   ? main_road::WithHubCountersAsHeld(before.screen)
                                   : before.screen;
  if (fault_matrix::Fails(row(), mode()) && row().failedScreen != nullptr) row().failedScreen(expectedScreen);
  if (!fault_matrix::Fails(row(), mode()) && row().savedScreen != nullptr) row().savedScreen(expectedScreen);
  EXPECT_EQ(main_road::ReadScreen(), expectedScreen) << "kept: " << row().before;
  EXPECT_FALSE(main_road::BusyOverlayShown());

  const std::optional<main_road::ShownBox> box = main_road::ReadMessageBox();
  if (const std::optional<fault_matrix::Box> expected = fault_matrix::ExpectedBox(row(), mode())) {
    EXPECT_TRUE(box) << "a message box \"" << expected->text << "\"\n" << Screen();
    if (box && expected->title != nullptr) {
      EXPECT_EQ(box->title, expected->title);
    }
    if (box && expected->text != nullptr) {
      EXPECT_EQ(box->text, expected->text);
    }
    if (box) {
      EXPECT_FALSE(box->text.empty()) << "a box that says what went wrong";
    }
  } else {
    EXPECT_FALSE(box) << "no message box, but \"" << box->title << "\" / \"" << box->text << "\"";
  }

  main_road::HolderState expected = before.holders;
  if (!fault_matrix::Fails(row(), mode()) && row().noDataChanges != nullptr) {
    row().noDataChanges(expected);
  }
  if (!fault_matrix::Fails(row(), mode()) && row().savedChanges != nullptr) {
    row().savedChanges(expected);
  }
  const main_road::HolderState held = main_road::ReadHolders();
  if (row().rereadsReferral && fault_matrix::ServerRanTheCall(mode())) expected.referral = held.referral;
  EXPECT_EQ(held.Describe(), expected.Describe());
  if (fault_matrix::Fails(row(), mode()) && row().failedSettings != nullptr) {
    row().failedSettings(expectedSettings);
  }
  EXPECT_EQ(main_road::ReadSettings(), expectedSettings);
  EXPECT_FALSE(LogContains("The wrong_type fault found no field"))
      << "the mode's field is one the answer holds";
  // ---- the chat's socket ----
  if (row().joinsTheChat) CheckTheChatJoinsAgain();
}

INSTANTIATE_TEST_SUITE_P(MainRoad, FaultMatrix, ::testing::ValuesIn(AllCases()), testing_support::CaseName());

}  // namespace
