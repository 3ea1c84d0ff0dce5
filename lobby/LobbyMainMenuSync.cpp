// LobbyMainMenu: the sync chain, the redraw and the guest path.
#include <algorithm>
#include <cstdint>
#include <exception>
#include <string>

#include "account/Login.h"
#include "backend/BackendConnection.h"
#include "backend/records/HeroInfo.h"
#include "backend/records/PlayerEnums.h"
#include "backend/state/GameDataManager.h"
#include "backend/state/HeroManager.h"
#include "frame/analytics/GA4Helper.h"
#include "frame/rigs/SkeletonForUIManager.h"
#include "frame/ui/MessageBox.h"
#include "frame/ui/PanelAccess.h"
#include "frame/ui/UIHandler.h"
#include "lobby/IAPManager.h"
#include "lobby/LobbyMainMenu.h"
#include "lobby/MainMenuManager.h"
#include "lobby/UI_HUD.h"
#include "lobby/UserInfoHeld.h"
#include "platform/engine/Log.h"
#include "platform/net/Errors.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace {

using engine::Log;

void LogStepError(const char* step, const std::exception_ptr& error) {
  try {
    std::rethrow_exception(error);
  } catch (const std::exception& e) {
    Log::Error(std::string("SyncData: ") + step + " raised: " + e.what());
  } catch (...) {
    Log::Error(std::string("SyncData: ") + step + " raised an unknown error");
  }
}

// Runs one step of the chain that does not wait; a step that raises is logged and the chain
// goes on, as it does after a fetch that failed.
template <class Step>
void RunStep(const char* name, Step&& step) {
  try {
    step();
  } catch (...) {
    LogStepError(name, std::current_exception());
  }
}

// The five fetches of the chain, in their order.
constexpr int kFetchCount = 5;
constexpr int kHeroFetch = 1;
constexpr const char* kFetchNames[kFetchCount] = {"FetchUserInfo", "FetchDataHero", "FetchUserSkill",
                                                  "FetchDataDragon", "FetchMailServer"};

engine::Task<bool> StartFetch(BackendConnection& gateway, int step) {
  switch (step) {
    case 0:
      return gateway.FetchUserInfo();
    case 1:
      return gateway.FetchDataHero();
    case 2:
      return gateway.FetchUserSkill();
    case 3:
      return gateway.FetchDataDragon();
    default:
      return gateway.FetchMailServer();
  }
}

// A fetch that raises counts as one that failed: logged, and the chain goes on.
engine::Task<bool> Guarded(const char* name, engine::Task<bool> fetch) {
  std::exception_ptr error;
  bool answer = false;
  try {
    answer = co_await std::move(fetch);
  } catch (...) {
    error = std::current_exception();
  }
  if (error) LogStepError(name, error);
  co_return answer;
}

// The one notice of a chain some fetch of which got no answer. There is one message box at a
// time and a new message takes over its text and OK action, so a box already shown (another
// flow's message such as a purchase result or the offline box, or an overlapping chain's own
// notice) is left to the player as it is.
void TellNoAnswer() {
  if (!UIHandler::Active()) return;
  UIHandler* registry = UIHandler::Instance();
  const MessageBox* shown = registry->messageBoxPanel();
  if (shown != nullptr && shown->gameObject()->activeInHierarchy()) return;
  registry->ShowMessageBox("Notice", "Can't connect to the server!");
}

}  // namespace

engine::Task<void> LobbyMainMenu::SyncData() {
  // The hub may go (a scene load) while a fetch runs: every step after an await checks it,
  // and the overlay is taken down either way.
  const engine::Ref<LobbyMainMenu> self(this);
  BusyOverlayScope busy;

  // A failed fetch leaves its holders as they were, so the redraw shows what was shown; the
  // player is told once per chain, however many fetches failed.
  bool everyFetchAnswered = true;
  const engine::Ref<BackendConnection> gateway(BackendConnection::Instance());
  for (int step = 0; step < kFetchCount; ++step) {
    if (!gateway) {
      everyFetchAnswered = false;
      break;
    }
    const bool answered = co_await Guarded(kFetchNames[step], StartFetch(*gateway, step));
    if (!answered) everyFetchAnswered = false;
    // Only an answer tells whether the player has a hero: recruitment is offered on "no
    // hero", never on a failure.
    if (answered && step == kHeroFetch) MainMenuManager::Instance()->HeroFetchAnswered();
    if (!self) break;
  }
  if (!self) co_return;

  RunStep("CheckIAP", [this] { CheckIAP(); });
  RunStep("SetUpUI", [this] { SetUpUI(); });
  RunStep("Login::Hide", [] {
    if (Login* login = Panel<Login>()) login->Hide();
  });
  busy.End();
  if (!everyFetchAnswered) RunStep("TellNoAnswer", [] { TellNoAnswer(); });
  RunStep("CheckMailStatus", [this] { CheckMailStatus(); });
  RunStep("CheckOnlineGiftStatus", [this] { CheckOnlineGiftStatus(); });
}

void LobbyMainMenu::CheckIAP() {
  IAPManager* purchases = IAPManager::Instance();
  purchases->SetUserKeys(GameDataManager::Instance()->username);
  // A purchase the server never answered is sent again now; not awaited, since its grant
  // runs a sync chain of its own.
  if (!purchases->KeptReceipts().empty())
    engine::Spawn(purchases->ResendKeptReceipts(), engine::Ref<IAPManager>(purchases));
}

bool LobbyMainMenu::CheckHeroAndDragon() const {
  return !GameDataManager::Instance()->id.empty();
}

void LobbyMainMenu::SetUpUI() {
  if (m_showTime == 0) {
    SetMKTPopup();
    ++m_showTime;
  }
  const MainMenuManager* flags = MainMenuManager::Instance();
  const bool hasHero = flags->m_isHaveHero;
  // Recruitment follows a hero fetch that answered "no hero"; while no fetch has answered,
  // neither the hero nor the offer is shown.
  const bool offerRecruitment = !hasHero && flags->IsHeroStateKnown();
  if (hasHero && isShow) {
    SkeletonForUIManager* rigs = SkeletonForUIManager::Instance();
    if (m_heroAvatar) rigs->SetUpSkeletonCharPosition(m_heroAvatar->transform().position());
    rigs->EnableCharacterSkeleton({heroScale, heroScale, heroScale});
  }
  SetActive(m_heroAvatar, hasHero);
  SetActive(m_levelArea, hasHero);
  SetActive(m_effect, hasHero);
  SetActive(m_recuitDragonButton, hasHero);
  SetActive(m_inventoryButton, hasHero);
  SetActive(m_heroButton, hasHero);
  SetActive(m_battleButton, hasHero);
  SetActive(m_statgeButton, hasHero);
  SetActive(m_shopButton, hasHero);
  SetActive(m_buildingButton, hasHero);
  SetActive(m_recuitCharacterButton, offerRecruitment);
  SetupMainMenuUIData();
}

void LobbyMainMenu::SetupMainMenuUIData() {
  // What the server has not sent yet is left as shown, not drawn from the holders' defaults.
  if (MainMenuManager::Instance()->IsHeroStateKnown()) {
    const HeroInfo& hero = HeroManager::Instance()->PlayerHero();
    SetSprite(m_heroImage, hero.Avatar);
    if (m_classIcon) {
      m_classIcon->sprite = hero.ClassIcon;
      m_classIcon->SetNativeSize();
    }
    SetText(m_levelValueText, std::to_string(hero.Level));
    UpdateSliderLevel();
  }
  if (lobby::UserInfoHeld()) SetText(m_heroNameText, GameDataManager::Instance()->username);
  GetStarterPack();
  if (!GameDataManager::Instance()->isInPvp) {
    if (UI_HUD* hud = Panel<UI_HUD>()) hud->RefreshInfomationText();
  }
}

void LobbyMainMenu::UpdateSliderLevel() {
  const HeroInfo& hero = HeroManager::Instance()->PlayerHero();
  // In 64 bits: the differences of two 32-bit values the server sent always fit.
  const std::int64_t current = std::int64_t{hero.Exp} - hero.achieved_exp;
  const std::int64_t span = std::int64_t{hero.Target_Exp} - hero.achieved_exp;
  // A level without a span (no target sent yet) shows an empty bar rather than a division by 0.
  const float fill =
      span > 0 ? static_cast<float>(static_cast<double>(current) / static_cast<double>(span)) : 0.0f;
  SetFill(m_sliderEXP, std::clamp(fill, 0.0f, 1.0f));
  SetText(m_currentEXPText, std::to_string(current));
  SetText(m_totalEXPText, std::to_string(span));
}

void LobbyMainMenu::RefreshInfomationText() {
  const int stamina = HeroManager::Instance()->PlayerHero().Stamina;
  const GameDataManager* holder = GameDataManager::Instance();
  SetText(m_staminaText, std::to_string(stamina));
  SetText(m_totalStaminaText, "50");
  SetText(m_tokenText, std::to_string(holder->draw));
  SetText(m_tokenVyreText, std::to_string(holder->vyre));
  Log::Info("RefreshInfomationText Stamina " + std::to_string(stamina));
}

void LobbyMainMenu::OnLinkedSocial() {
  SetText(m_heroNameText, GameDataManager::Instance()->username);
}

void LobbyMainMenu::PlayAsGuest() {
  engine::Spawn(RunPlayAsGuest());
}

engine::Task<void> LobbyMainMenu::RunPlayAsGuest() {
  BusyOverlayScope busy;
  std::string failure;
  try {
    const engine::Ref<BackendConnection> gateway(BackendConnection::Instance());
    const bool created = co_await gateway->CreateAccount(HeroRace::Human);
    // The gateway may be gone by now; then there is no session to name.
    if (created && gateway && gateway->Session) {
      GA4Helper::Instance()->SendEvent_GameLoginSuccessed(gateway->Session->UserId);
    }
  } catch (const net::ApiError& refusal) {
    failure =
        std::string(refusal.what()) == "Requested resource was not found."
            ? "Your Testnet is completed. Please wait for the Announcement of Testnet Winner on our Official "
              "Channel."
            : refusal.what();
  } catch (...) {
    failure = "Can't connect to the server!";
  }
  if (!failure.empty()) UIHandler::Instance()->ShowMessageBox("LOGIN FAIL", failure);
}
