#pragma once
// BackendConnection: the one connection to the game backend. It owns the backend client,
// its realtime socket and the current session, and calls every server function through
// one of three helpers. A call is made exactly once; the helpers never throw and never
// show anything: they log and answer "" (or false) on failure.
#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "backend/records/ReplyEnvelopes.h"
#include "frame/Singleton.h"
#include "platform/engine/Event.h"
#include "platform/engine/Task.h"
#include "platform/net/Client.h"
#include "platform/net/Socket.h"

// The records the server functions take and answer are only named here; each caller
// includes the records it reads or fills.
struct AccountProfile;
struct ChangePass;
struct DragonFromServer;
struct DragonInfo;
struct MailServer;
struct PurchaseReceipt;
struct ResetPassword;
struct RewardData;
struct SendCode;
struct TutorialStepServer;
struct UserInfo;
enum class HeroRace;

namespace QV::Inventory {
struct MiscMetadataServer;
struct ResponseInventoryServer;
enum class InventoryType;
}  // namespace QV::Inventory

namespace QV::OnlineGift {
struct OnlineGiftItemServer;
struct ResponseOnlineGiftServer;
}  // namespace QV::OnlineGift

namespace QV::Building {
enum class SpendAction;
}  // namespace QV::Building

struct HeroInfo;

class BackendConnection : public Singleton<BackendConnection> {
 public:
  // Makes the backend client from an endpoint; the app's default makes the HTTP client,
  // tests put a scripted fake here.
  using ClientFactory =
      std::function<std::shared_ptr<net::Client>(const std::string& scheme, const std::string& host, int port,
                                                  const std::string& serverKey)>;
  static ClientFactory& clientFactory();

  std::shared_ptr<net::Client> Client;
  std::shared_ptr<net::Socket> Socket;
  net::SessionPtr Session;
  std::string authToken;
  std::string refreshToken;

  // ---- the three call helpers ----
  // The reply's payload; "" on failure or without a reply record; nullopt when the reply
  // carries no payload.
  engine::Task<std::optional<std::string>> FetchDataServer(std::string ID);
  // True for any reply; false on failure.
  engine::Task<bool> SendDataServer(std::string ID, std::string jsonContent);
  // As FetchDataServer, with a payload (operations without data pass "").
  engine::Task<std::optional<std::string>> SendDataServer2(std::string ID, std::string jsonContent);

  // ---- realtime socket, chat and friends ----
  void ConnectSocket();
  // No channel on a socket error (logged as a warning); other errors reach the caller.
  engine::Task<std::optional<net::Channel>> JoinChat(std::string target, net::ChannelType type, bool persistent,
                                                     bool hidden);
  engine::Task<net::ChannelMessageList> GetMessageHistory(std::string channelId, int limit, bool forward,
                                                          std::string cursor);
  void SendChat(std::string channelId, std::optional<std::string> content);
  void BlockUser(std::string userId, std::string username);
  engine::Task<void> UnblockUser(std::string userId, std::string username);
  engine::Task<net::FriendList> GetFriendList(std::string cursor, std::optional<int> state, int limit);
  void LeaveChat(std::string id);
  // Closes the realtime socket (log-out); not awaitable, a failure is only logged.
  void DisconnectSocket();
  // Registers OnChannelMessage and OnNotification with the socket (once, however often called).
  void ListenChannelMessage();
  void RemoveChannelMessage();
  // The handling of incoming socket events, on the main thread (ListenChannelMessage's
  // handlers post them here from the socket's thread): chat goes to the installed
  // ChatInboxSeam.
  void OnChannelMessage(const net::ChannelMessage& message);
  // A direct-chat request (code -1) joins the sender's room and hands it to the chat panels,
  // unless the sender is the player or a player the player has blocked.
  void OnNotification(const net::Notification& notification);

  // ---- server functions, by family (each family's bodies live in backend/functions/) ----
  // [player functions: begin]
  // The player's own data. Each fetch answers whether the reply was read and stored in the
  // holders (HeroManager, DragonManager, GameDataManager); a reply that cannot be read is
  // logged and leaves what they hold as it was.
  engine::Task<bool> FetchDataDragon();
  // One server dragon as the screens see it, skill slots pointing at DragonManager's skills.
  // Throws std::invalid_argument for a rarity, element or class that names no member, a
  // missing body part or more than three skills.
  std::shared_ptr<DragonInfo> InitDragonInfo(const DragonFromServer& dragonFromServer);
  engine::Task<bool> FetchDataFormation();
  // Sends the hero's three campaign teams; with isShowPopupResult a saved formation says so.
  engine::Task<bool> UpdateFormation(bool isShowPopupResult);
  // Stores the hero in HeroManager and raises OnHeroFetched with it.
  engine::Task<bool> FetchDataHero();
  // Raised by every hero fetch that found a hero. The lobby's hero flags listen to it; their
  // manager subscribes when it is created, before the first fetch can run.
  static inline engine::Event<const HeroInfo&> OnHeroFetched;
  engine::Task<bool> FetchStaminaHero();
  engine::Task<bool> FetchUserInfo();
  // The user info itself, stored nowhere; none for "", "null" or an unreadable reply.
  engine::Task<std::optional<UserInfo>> GetUserInfo();
  engine::Task<bool> FetchUserSkill();
  // Sends the skill ids of every dragon of the hero.
  engine::Task<bool> UpdateSkill();
  engine::Task<bool> FetchTutorialStep();
  engine::Task<bool> UpdateTutorialStep(::TutorialStepServer tutorialStepServer);
  // [player functions: end]
  // [account, starter-pack, referral and mail functions: begin]
  // Account: each keeps its reply in GameDataManager and answers whether it could be read;
  // the panels decide by the stored StatusRPC "status".
  engine::Task<bool> CreateAccount(HeroRace race);
  engine::Task<bool> SendCodeVerifyEmail();
  engine::Task<bool> VerifyEmail(std::string code);
  engine::Task<bool> ChangePass(::ChangePass changePass);
  engine::Task<bool> UpdateProfileForGuest(AccountProfile profile);
  engine::Task<bool> ResetPass(ResetPassword profile);
  engine::Task<bool> SendCode(::SendCode profile);
  engine::Task<bool> SignUp(AccountProfile profile);
  engine::Task<bool> DeleteAccount();
  // Starter pack.
  engine::Task<bool> GetStarterPackStatus();
  engine::Task<bool> UpdateStarterPack(PurchaseReceipt receipt);
  // Referral.
  engine::Task<bool> GetUserReferral();
  engine::Task<bool> ClaimAllUserReferralReward();
  engine::Task<bool> ClaimUserReferralReward(std::string id);
  engine::Task<bool> UseReferralReward(std::string code);
  // Mail. ClaimMail lets its error reach the caller; DeleteAllMails answers, in list order,
  // the ids of the mails whose deletion the server confirmed ({"status": true}).
  engine::Task<bool> FetchMailServer();
  engine::Task<bool> UpdateSeenMail(MailServer mail);
  engine::Task<std::vector<MailServer>> ClaimMail(std::vector<MailServer> mail);
  engine::Task<std::vector<std::string>> DeleteAllMails(std::vector<MailServer> mails);
  // [account, starter-pack, referral and mail functions: end]
  // [inventory, gift, find-user, campaign, arena and city functions: begin]
  // Inventory, online gifts and find user: the parsed reply goes back to the caller.
  // None for "", "null" or an unreadable reply; an unreadable inventory shows "Failed".
  engine::Task<std::optional<QV::Inventory::ResponseInventoryServer>> GetUserInventory();
  // Always an envelope: a failed call or an unreadable reply gives status false.
  engine::Task<QV::Inventory::InventoryActionReply> StartInventoryAction(std::string action,
                                                                         QV::Inventory::InventoryType type,
                                                                         QV::Inventory::MiscMetadataServer data);
  engine::Task<std::optional<QV::OnlineGift::ResponseOnlineGiftServer>> GetUserOnlineGift();
  // The first gift of the reply; none for an empty list.
  engine::Task<std::optional<QV::OnlineGift::OnlineGiftItemServer>> ClaimUserOnlineGift();
  engine::Task<std::optional<std::vector<UserInfo>>> FindUserInfo(std::string keyword);

  // Campaign: each answers whether its reply was read and stored in GameDataManager.
  engine::Task<bool> FetchChapterInfo(int chapterID);
  engine::Task<bool> FetchMapInfo(int mapID);
  // The ten stages of a map, one after the other; stops at the first that fails.
  engine::Task<bool> FetchMapMonsterInfo(int mapID);
  engine::Task<bool> FetchStageInfo(int mapID, int stageID);
  engine::Task<std::optional<RewardData>> ClaimPVEReward(int mapID, int rewaredIndex);
  engine::Task<bool> FetchDataBattle(int formationID, int mapID, int stageID);

  // Arena: each answers whether its reply was read (and, where examined, accepted).
  engine::Task<bool> JoinArena();
  engine::Task<bool> GetArenaOponentArena();
  // The opponents from the stored copy of the last list; from the server without one.
  engine::Task<bool> LoadArenaOponentCache();
  engine::Task<bool> GetArenaBattleLogArena();
  engine::Task<bool> GetArenaRankingArena();
  engine::Task<bool> FetchDataPVPFormation();
  engine::Task<bool> UpdatePVPFormation(std::vector<std::string> team, bool isDefenseTeam, bool isShowPopupResult);
  engine::Task<bool> FetchArenaStage(std::string arenaID);
  engine::Task<bool> FetchPVPBattle(std::string opponentID);
  engine::Task<bool> FetchArenaRefreshTimes();
  engine::Task<bool> ReduceRefreshTimeServer();

  // City: the reply envelope goes back to the city store; nothing is stored or shown.
  // The three actions always answer an envelope (status false on any failure).
  engine::Task<QV::Building::DragonLeaderReply> ChooseDragonLeader(std::string userDragonId,
                                                                   std::string userBuildingId);
  engine::Task<std::optional<QV::Building::UserBuildingReply>> FetchUserBuilding();
  engine::Task<std::optional<QV::Building::BuildingInfoReply>> GetBuildingInfo();
  engine::Task<QV::Building::UserResourceReply> SpendUserResource(QV::Building::SpendAction action,
                                                                  std::string userBuildingId,
                                                                  std::string buildingCode);
  engine::Task<QV::Building::UserResourceReply> CollectUserResource(std::string userBuildingId);
  // [inventory, gift, find-user, campaign, arena and city functions: end]

  // [version function: begin]
  // "get_lastest_version": keeps the reply in GameDataManager::lastestVersion. False only
  // when the reply cannot be read; a failed call (reply "") stores nothing and answers true.
  engine::Task<bool> GetGameVersion();
  // The same call made on the given session instead of the gateway's (the start-up check
  // asks with its throw-away device session, whoever has signed in meanwhile).
  engine::Task<bool> GetGameVersion(net::SessionPtr session);
  // [version function: end]

  // [data-changed recovery: begin]
  // Awaits task; a false answer hides the busy overlay, shows "Data Changed" (whose OK
  // clears the arena flag, restores the time scale and brings the lobby back to the hub) and
  // answers false. An error of task reaches the caller unchanged.
  engine::Task<bool> RunTask(engine::Task<bool> task);
  // [data-changed recovery: end]

  // The retry setting every helper call carries: one attempt, no delay.
  static net::RetryConfiguration NoRetry();
  // The payload with the values of password, verification-code and receipt-payload keys masked.
  static std::string MaskSecrets(const std::string& payload);

 protected:
  void Start() override;
  void OnDestroy() override;

 private:
  net::Client& client() const;  // throws NetworkError before the first frame
  // The text helpers' one call: "" on any failure (logged by kind), the payload otherwise.
  // `logCall`: the "API : " and "response : " lines for the call.
  engine::Task<std::optional<std::string>> CallForText(std::string ID, std::optional<std::string> payload,
                                                       bool logCall);
  static void LogCall(const std::string& ID);
  static void LogReply(const std::optional<net::Rpc>& reply);
  // Whether the player has blocked userId: the blocks made or lifted in this run first, then
  // the backend's block list. A list that cannot be read counts as blocked (logged), so a
  // request that cannot be checked opens nothing.
  engine::Task<bool> IsBlocked(std::string userId);
  std::optional<net::HandlerId> channelMessageHandler_;
  std::optional<net::HandlerId> notificationHandler_;
  std::set<std::string> blockedIds_;    // blocked in this run
  std::set<std::string> unblockedIds_;  // unblocked in this run
};
