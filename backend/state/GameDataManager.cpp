#include "backend/state/GameDataManager.h"

#include <memory>
#include <random>
#include <stdexcept>

#include "backend/BackendConnection.h"
#include "backend/functions/VersionNumber.h"
#include "frame/Constant.h"
#include "frame/startup/PlayerSelections.h"
#include "platform/engine/Application.h"
#include "platform/engine/Culture.h"
#include "platform/engine/Log.h"
#include "platform/engine/PlayerPrefs.h"
#include "platform/tween/DelayedCall.h"

namespace {

constexpr double kVersionCheckDelaySeconds = 1.0;

// Sixteen decimal digits, each drawn on its own from the system's random source: the
// identity of a device account that is used for one call and then forgotten.
std::string ThrowAwayDeviceId() {
  std::random_device source;
  std::uniform_int_distribution<int> digit(0, 9);
  std::string id;
  for (int i = 0; i < 16; ++i) id += static_cast<char>('0' + digit(source));
  return id;
}

// The scene flow's and the offline guard's view of the selections: always the registered
// holder's, whichever copy installed it.
class HolderSelections final : public PlayerSelections {
 public:
  bool IsInPvp() override { return GameDataManager::Instance()->isInPvp; }
  void SetInPvp(bool inPvp) override { GameDataManager::Instance()->isInPvp = inPvp; }
  int CurrentMap() override { return GameDataManager::Instance()->currentMap; }
};

}  // namespace

GameDataManager::GameDataManager()
    : StageInfo(std::make_shared<::StageInfo>()),
      MapInfo(std::make_shared<::MapInfo>()),
      StagePvPInfo(std::make_shared<OpponentArenaInfo>()),
      pvpOpponent(std::make_shared<OpponentArenaInfo>()),
      buildVersion(engine::Application::version()) {}

bool GameDataManager::IsRegisteredHolder() { return Active() && Instance() == this; }

void GameDataManager::Awake() {
  Singleton<GameDataManager>::Awake();
  // The copy a reload of the home scene brings destroys itself; its scene flags must not
  // undo the environment the live holder chose (and perhaps switched).
  if (!IsRegisteredHolder()) return;
  CheckEnv();
  static const std::shared_ptr<HolderSelections> selections = std::make_shared<HolderSelections>();
  PlayerSelectionsSeam::Install(selections);
}

void GameDataManager::Start() {
  if (!IsRegisteredHolder()) return;
  tween::DelayedCall(kVersionCheckDelaySeconds, [this] { CheckVersion(); }, true, this);
}

void GameDataManager::CheckEnv() { Constant::ChooseEnvironment(isMainnet, isTest, isDev); }

void GameDataManager::CheckVersion() {
  engine::Spawn(RunVersionCheck(), engine::Ref<GameDataManager>(this));
}

// Catches nothing: a failed step ends the check, and the spawned task logs why.
engine::Task<void> GameDataManager::RunVersionCheck() {
  if (!BackendConnection::Active()) throw std::runtime_error("version check: there is no backend gateway");
  engine::Ref<BackendConnection> gateway(BackendConnection::Instance());
  std::shared_ptr<net::Client> client = gateway->Client;
  if (!client) throw std::runtime_error("version check: the backend client is not made yet");

  net::SessionPtr session = co_await client->AuthenticateDeviceAsync(ThrowAwayDeviceId(), "Guest", false);
  if (!session) throw std::runtime_error("version check: the device sign-in gave no session");
  if (!gateway) throw std::runtime_error("version check: the backend gateway is gone");
  // A player who signed in while this sign-in ran keeps their session.
  if (!gateway->Session) {
    gateway->Session = session;
    gateway->authToken = session->AuthToken;
    gateway->refreshToken = session->RefreshToken;
  }
  co_await gateway->GetGameVersion(session);

  if (!lastestVersion) throw std::runtime_error("version check: there is no version record");
  const VersionGame& versions = lastestVersion->data;
  const VersionNumber app = VersionNumber::Require(buildVersion, "the app version");
  const VersionNumber android = VersionNumber::Require(versions.android, "the Android version");
  VersionNumber::Require(versions.ios, "the iOS version");
  const TestEnviroment& androidTest = versions.config.android.testEnvironment;
  const VersionNumber androidTestVersion =
      VersionNumber::Require(androidTest.version, "the Android test version");
  VersionNumber::Require(versions.config.ios.testEnvironment.version, "the iOS test version");

  if (app < android) IsAndroidUpdate.Invoke();
  if (app < androidTestVersion) {
    isMainnet = false;
    isTest = false;
    isDev = false;
    switch (androidTest.env) {
      case static_cast<int>(ENV::Testdev):
        engine::Log::Info("Is test");
        isTest = true;
        break;
      case static_cast<int>(ENV::Dev):
        engine::Log::Info("Is dev");
        isDev = true;
        break;
      case static_cast<int>(ENV::Mainnet):
        engine::Log::Info("Is main");
        isMainnet = true;
        break;
      default:
        break;
    }
    CheckEnv();
  }
}

std::optional<engine::Sprite> GameDataManager::GetDragonBodyPartSprite(const std::string& bodyName) const {
  for (const auto& row : dragonBodyParts) {
    if (row.Name == bodyName) return row.Sprite;
  }
  return std::nullopt;
}

std::optional<engine::Sprite> GameDataManager::GetInventorySprite(QV::Inventory::InventoryType type) const {
  for (const auto& row : inventoryChestSprites) {
    if (row.Type == type) return row.Sprite;
  }
  return std::nullopt;
}

bool GameDataManager::IsNextDay() const {
  const std::string stored = engine::PlayerPrefs::GetString(kOfflineTimeKey, "");
  if (stored.empty()) return true;
  // Stored in the one invariant form; an unreadable text counts as another day.
  const std::optional<engine::LocalDateTime> then = engine::Culture::FromStoredText(stored);
  if (!then) return true;
  const engine::LocalDateTime now = engine::LocalDateTime::Now();
  return then->year != now.year || then->month != now.month || then->day != now.day;
}

void GameDataManager::SaveTime() {
  engine::PlayerPrefs::SetString(kOfflineTimeKey, engine::Culture::ToStoredText(engine::LocalDateTime::Now()));
}

void GameDataManager::SetSpriteTables(std::vector<DragonPartBodySprite> bodyParts,
                                      std::vector<InventoryChestSprite> chests) {
  dragonBodyParts = std::move(bodyParts);
  inventoryChestSprites = std::move(chests);
}
