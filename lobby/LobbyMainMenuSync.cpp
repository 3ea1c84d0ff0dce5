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
#include "frame/ui/UIHandler.h"
#include "frame/ui/UI_Progressing.h"
#include "lobby/IAPManager.h"
#include "lobby/LobbyMainMenu.h"
#include "lobby/MainMenuManager.h"
#include "lobby/UI_HUD.h"
#include "platform/engine/Log.h"
#include "platform/net/Errors.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace {

using engine::Log;

void SetShown(const engine::Ref<engine::GameObject>& go, bool shown) {
  if (go) go->SetActive(shown);
}

void SetShown(const engine::Ref<ui::Button>& button, bool shown) {
  if (button) button->gameObject()->SetActive(shown);
}

void Write(const engine::Ref<ui::Text>& label, const std::string& text) {
  if (label) label->text = text;
}

UI_Progressing* BusyOverlay() {
  return UIHandler::Instance()->GetUI<UI_Progressing>();
}

void HideOverlay(const engine::Ref<UI_Progressing>& overlay) {
  if (overlay) overlay->Hide();
}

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

}  // namespace

engine::Task<void> LobbyMainMenu::SyncData() {
  // The hub may go (a scene load) while a fetch runs: every step after an await checks it,
  // and the overlay is taken down either way.
  const engine::Ref<LobbyMainMenu> self(this);
  const engine::Ref<UI_Progressing> overlay(BusyOverlay());
  if (overlay) overlay->Show();

  const engine::Ref<BackendConnection> gateway(BackendConnection::Instance());
  for (int step = 0; step < kFetchCount; ++step) {
    if (!gateway) break;
    co_await Guarded(kFetchNames[step], StartFetch(*gateway, step));
    if (!self) break;
  }
  if (!self) {
    HideOverlay(overlay);
    co_return;
  }

  RunStep("CheckIAP", [this] { CheckIAP(); });
  RunStep("SetUpUI", [this] { SetUpUI(); });
  RunStep("Login::Hide", [] {
    if (Login* login = UIHandler::Instance()->GetUI<Login>()) login->Hide();
  });
  HideOverlay(overlay);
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
  const bool hasHero = MainMenuManager::Instance()->m_isHaveHero;
  if (hasHero && isShow) {
    SkeletonForUIManager* rigs = SkeletonForUIManager::Instance();
    if (m_heroAvatar) rigs->SetUpSkeletonCharPosition(m_heroAvatar->transform().position());
    rigs->EnableCharacterSkeleton({heroScale, heroScale, heroScale});
  }
  SetShown(m_heroAvatar, hasHero);
  SetShown(m_levelArea, hasHero);
  SetShown(m_effect, hasHero);
  SetShown(m_recuitDragonButton, hasHero);
  SetShown(m_inventoryButton, hasHero);
  SetShown(m_heroButton, hasHero);
  SetShown(m_battleButton, hasHero);
  SetShown(m_statgeButton, hasHero);
  SetShown(m_shopButton, hasHero);
  SetShown(m_buildingButton, hasHero);
  SetShown(m_recuitCharacterButton, !hasHero);
  SetupMainMenuUIData();
}

void LobbyMainMenu::SetupMainMenuUIData() {
  const HeroInfo& hero = HeroManager::Instance()->PlayerHero();
  if (m_heroImage) m_heroImage->sprite = hero.Avatar;
  if (m_classIcon) {
    m_classIcon->sprite = hero.ClassIcon;
    m_classIcon->SetNativeSize();
  }
  Write(m_heroNameText, GameDataManager::Instance()->username);
  Write(m_levelValueText, std::to_string(hero.Level));
  UpdateSliderLevel();
  GetStarterPack();
  if (!GameDataManager::Instance()->isInPvp) {
    if (UI_HUD* hud = UIHandler::Instance()->GetUI<UI_HUD>()) hud->RefreshInfomationText();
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
  if (m_sliderEXP) m_sliderEXP->SetFillAmount(std::clamp(fill, 0.0f, 1.0f));
  Write(m_currentEXPText, std::to_string(current));
  Write(m_totalEXPText, std::to_string(span));
}

void LobbyMainMenu::RefreshInfomationText() {
  const int stamina = HeroManager::Instance()->PlayerHero().Stamina;
  const GameDataManager* holder = GameDataManager::Instance();
  Write(m_staminaText, std::to_string(stamina));
  Write(m_totalStaminaText, "50");
  Write(m_tokenText, std::to_string(holder->draw));
  Write(m_tokenVyreText, std::to_string(holder->vyre));
  Log::Info("RefreshInfomationText Stamina " + std::to_string(stamina));
}

void LobbyMainMenu::OnLinkedSocial() {
  Write(m_heroNameText, GameDataManager::Instance()->username);
}

void LobbyMainMenu::PlayAsGuest() {
  engine::Spawn(RunPlayAsGuest());
}

engine::Task<void> LobbyMainMenu::RunPlayAsGuest() {
  const engine::Ref<UI_Progressing> overlay(BusyOverlay());
  if (overlay) overlay->Show();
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
  HideOverlay(overlay);
}
