#pragma once
// GameDataManager: the process-wide holder of the running game's state: the user-info
// counters and account fields, the last reply of many server functions, the campaign and
// arena selections with the arena flag, the last battle reply and the formation being
// prepared, the mails, the body-part and chest sprite tables, the update events and the
// environment flags. It does no game logic and raises no change events: the gateway
// writes it, features read it. Records are shared objects: a reply replaces the record
// (readers that kept the old one keep a stale copy), except MapInfo and arenaInfo, which
// are filled in place.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "backend/records/ArenaRecords.h"
#include "backend/records/Battle.h"
#include "backend/records/BattleFormation.h"
#include "backend/records/CampaignModels.h"
#include "backend/records/ChapterData.h"
#include "backend/records/HeroCreationRecords.h"
#include "backend/records/InventoryRecords.h"
#include "backend/records/InventoryType.h"
#include "backend/records/LastestVersion.h"
#include "backend/records/MailRecords.h"
#include "backend/records/MapData.h"
#include "backend/records/OpponentArenaInfo.h"
#include "backend/records/ReferralRecords.h"
#include "backend/records/StageTessor.h"
#include "backend/records/StarterPackRecords.h"
#include "backend/records/StatusRPC.h"
#include "backend/records/TutorialStepServer.h"
#include "frame/Singleton.h"
#include "platform/engine/Event.h"
#include "platform/engine/Sprite.h"
#include "platform/engine/Task.h"

// Scene-set rows of the sprite tables.
struct DragonPartBodySprite {
  std::string Name;  // a body-part name as the inventory shows it
  engine::Sprite Sprite;
};
struct InventoryChestSprite {
  QV::Inventory::InventoryType Type{};
  engine::Sprite Sprite;
};

class GameDataManager : public Singleton<GameDataManager> {
 public:
  static constexpr const char* kOfflineTimeKey = "OfflineTime";

  GameDataManager();
  GameDataManager(const GameDataManager&) = default;

  std::shared_ptr<::DataForGuest> DataForGuest = std::make_shared<::DataForGuest>();
  int draw = 0;
  int vyre = 0;
  int arenaTicket = 0;
  bool is_guest = false;
  bool isLinkGoogle = false;
  bool isLinkApple = false;
  std::string status;
  std::string user_type;
  std::string email;
  std::string username;
  std::string referral;
  std::string id;
  std::string redeem_referral_code;
  std::shared_ptr<ReferralUser> referralUser = std::make_shared<ReferralUser>();
  std::shared_ptr<LastestVersion> lastestVersion = std::make_shared<LastestVersion>();
  std::shared_ptr<StarterPack> starterPackStatus = std::make_shared<StarterPack>();
  std::vector<ReferralDetail> ReferralListDetail;
  std::vector<std::string> ReferralListID;
  std::shared_ptr<BattleFormation> battleFormation = std::make_shared<BattleFormation>();
  std::shared_ptr<::Battle> Battle = std::make_shared<::Battle>();
  std::shared_ptr<ArenaStage> arenaStage = std::make_shared<ArenaStage>();
  std::shared_ptr<::StageInfo> StageInfo;
  std::shared_ptr<::MapInfo> MapInfo;
  std::shared_ptr<::StageTessor> StageTessor = std::make_shared<::StageTessor>();
  std::shared_ptr<OpponentArenaInfo> StagePvPInfo;
  std::shared_ptr<OpponentArenaInfo> pvpOpponent;
  std::shared_ptr<ArenaInfo> arenaInfo = std::make_shared<ArenaInfo>();
  std::shared_ptr<MapData> currentSelectedMapData = std::make_shared<MapData>();
  std::shared_ptr<ChapterData> currentSelectedChapterData;  // none until the first chapter fetch
  std::shared_ptr<::TutorialStepServer> TutorialStepServer = std::make_shared<::TutorialStepServer>();
  std::shared_ptr<::StatusRPC> StatusRPC = std::make_shared<::StatusRPC>();
  std::shared_ptr<::StarterPackAfterPurchase> StarterPackAfterPurchase = std::make_shared<::StarterPackAfterPurchase>();
  std::vector<MailServer> mails;
  int currentStage = 0;
  int currentMap = 0;
  int currentChapter = 0;
  int battleCount = 0;
  bool isInPvp = false;

  // Raised when the app must be updated (the version check raises the Android one).
  static inline engine::Event<> IsAndroidUpdate;
  static inline engine::Event<> IsIOSUpdate;

  bool isMainnet = false;
  bool isTest = false;
  bool isDev = false;
  // The app's own version as the version check compares it; the build's unless a test sets it.
  std::string buildVersion;

  // Copies the endpoint block of the first flag set (main, test, dev) into Constant's
  // current settings; with no flag set the current settings keep their values.
  void CheckEnv();
  // Starts the version check and returns at once: a silent throw-away device sign-in,
  // "get_lastest_version", IsAndroidUpdate for an app older than the Android version and
  // the environment switch for one older than the Android test version. A failed step is
  // logged and ends the check.
  void CheckVersion();

  // The sprite of the first row named exactly bodyName; none when no row is.
  std::optional<engine::Sprite> GetDragonBodyPartSprite(const std::string& bodyName) const;
  std::optional<engine::Sprite> GetInventorySprite(QV::Inventory::InventoryType type) const;
  // True when no offline time is stored, or it is of another calendar day than today.
  bool IsNextDay() const;
  void SaveTime();

  // Fire and forget: refreshes the user info, fetches the inventory and hands the reply to
  // actionOnSucceed, or runs actionOnError when none came; the busy overlay is up meanwhile.
  void GetUserInventory(std::function<void(QV::Inventory::ResponseInventoryServer)> actionOnSucceed,
                        std::function<void()> actionOnError = {});

  // The scene sets the sprite tables.
  void SetSpriteTables(std::vector<DragonPartBodySprite> bodyParts, std::vector<InventoryChestSprite> chests);

 protected:
  // The creation hook: the environment choice, right after the singleton registration.
  void Awake() override;
  // Schedules the version check 1 s of unscaled time after the first frame.
  void Start() override;

 private:
  engine::Task<void> RunVersionCheck();
  bool IsRegisteredHolder();

  std::vector<DragonPartBodySprite> dragonBodyParts;
  std::vector<InventoryChestSprite> inventoryChestSprites;
};
