#include "scenes/GameScene.h"

#include "account/AccountPopupsInstalled.h"
#include "account/AccountScreensInScene.h"
#include "account/Login.h"
#include "account/chat/ChatInboxInScene.h"
#include "backend/BackendConnection.h"
#include "backend/state/DragonManager.h"
#include "backend/state/GameDataManager.h"
#include "backend/state/HeroManager.h"
#include "frame/rigs/SkeletonForUIManager.h"
#include "frame/startup/InternetConnectivityCheck.h"
#include "frame/startup/LoadManager.h"
#include "frame/startup/SceneLoadManager.h"
#include "frame/ui/LoadLogo.h"
#include "frame/ui/LoadingFirstTime.h"
#include "frame/ui/UIHandler.h"
#include "frame/ui/UI_Progressing.h"
#include "lobby/LobbyPopupsInScene.h"
#include "lobby/LobbyMainMenu.h"
#include "lobby/LobbyScreensInScene.h"
#include "lobby/MainMenuManager.h"
#include "lobby/PurchaseScreensInScene.h"
#include "lobby/UI_HUD.h"
#include "lobby/tutorial/TutorialPopupsInScene.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "scenes/content/HeroRigs.h"
#include "scenes/content/HeroTables.h"
#include "scenes/content/SkillEntries.h"
#include "scenes/content/SoundsManagerContent.h"
#include "scenes/panels/ArenaBuilder.h"
#include "scenes/panels/DragonManagerBuilder.h"
#include "scenes/panels/FormationSetupBuilder.h"
#include "scenes/panels/HeroDetailsBuilder.h"
#include "scenes/panels/ChatBuilder.h"
#include "scenes/panels/HubBuilder.h"
#include "scenes/panels/HeroCreationBuilder.h"
#include "scenes/panels/HudBuilder.h"
#include "scenes/panels/LoadingBuilder.h"
#include "scenes/panels/InventoryBuilder.h"
#include "scenes/panels/LobbyBuildingBuilder.h"
#include "scenes/panels/LevelSelectBuilder.h"
#include "scenes/panels/LoginPanelBuilder.h"
#include "scenes/panels/MemberPackBuilder.h"
#include "scenes/panels/OnlineGiftBuilder.h"
#include "scenes/panels/RecruitPanelBuilder.h"
#include "scenes/panels/ReferralBuilder.h"
#include "scenes/panels/ScreenKit.h"

namespace scenes {

namespace {

using engine::GameObject;
using kit::AddImageTo;
using kit::AddLabel;
using kit::UiObject;

// The logo screen: shown at once, transparent, fading in.
void BuildLogo(GameObject* canvas) {
  auto* panel = UiObject("LoadLogo", canvas);
  auto* logo = panel->AddComponent<LoadLogo>();
  auto* content = UiObject("Content", panel);
  logo->m_content = content;
  logo->m_canvasGroup = content->AddComponent<ui::CanvasGroup>();
  AddImageTo(content, "logo_quorvane", {1024, 512});
  AddLabel("Title", content, "QUORVANE");
}

// The busy overlay with the first-start bar inside it, both hidden until the loader shows them.
void BuildBusyOverlay(GameObject* canvas) {
  auto* panel = UiObject("Progressing", canvas);
  auto* overlay = panel->AddComponent<UI_Progressing>();
  auto* content = UiObject("Content", panel);
  AddImageTo(content, "busy_spinner", {160, 160});
  overlay->content = content;
  content->SetActive(false);

  auto* firstTime = UiObject("LoadingAtFirstTime", panel);
  auto* bar = firstTime->AddComponent<LoadingFirstTime>();
  auto* barContent = UiObject("Content", firstTime);
  bar->m_content = barContent;
  auto* fill = UiObject("Bar", barContent);
  bar->m_loadingSlider = kit::AddFillBarTo(fill, "loading_bar", {1200, 40});
  bar->m_loadText = AddLabel("Percent", barContent, "LOADING 0%");
  overlay->loadingAtFirstTime = firstTime;
  firstTime->SetActive(false);
}

// The panel registry and its panels; it ends with the scene. Later siblings stand over earlier
// ones: the sign-in panel, the hub and the screens it opens at the bottom, the top bar over
// them, the popups over all of these, and the logo, the loading screen and the busy overlay
// over everything.
void BuildCanvas() {
  auto* canvas = UiObject("Canvas", nullptr);
  canvas->AddComponent<ui::Canvas>();
  Login* login = BuildLoginPanel(canvas);
  LobbyScreensInScene::ForwardLoginStatus(*login);
  GameObject* hub = BuildHub(canvas);
  BuildInventoryPage(canvas);
  BuildRecruitPanel(canvas);
  BuildDragonManager(canvas);
  BuildFormationSetup(canvas);
  BuildDefenseTeamSetup(canvas);
  BuildHeroDetails(canvas);
  BuildLevelSelect(canvas);
  BuildArena(canvas);
  // The top bar waits for the hub, which shows it.
  BuildHud(canvas)->GetComponent<UI_HUD>()->Hide();
  BuildOnlineGiftPage(canvas);
  BuildMemberPack(canvas);
  BuildReferral(canvas);
  BuildLobbyBuilding(canvas);
  BuildHeroCreation(canvas);
  BuildChat(canvas, hub->GetComponent<LobbyMainMenu>()->m_content.Get());
  BuildLogo(canvas);
  BuildLoading(canvas);
  BuildBusyOverlay(canvas);
  canvas->AddComponent<UIHandler>();
}

template <class T>
T* SingletonRoot(const char* name) {
  return GameObject::Create(name)->AddComponent<T>();
}

}  // namespace

void BuildGameScene(engine::Scene& /*scene*/) {
  // Creation order is the order of the creation hooks: the environment first, then the
  // services, the panel registry with its panels, sound, the rigs, the gateway, the hero flags
  // and the scene flow, which reaches this scene's panels through the installed lobby screens.
  // A reload brings copies of the scene's singletons, which destroy themselves; the loader is
  // never a scene object, so a reload repeats neither the services nor the downloads.
  SingletonRoot<GameDataManager>("GameDataManager")->isMainnet = true;
  LoadManager::Instance();
  BuildCanvas();
  BuildSoundsManager();
  auto* rigs = SingletonRoot<SkeletonForUIManager>("SkeletonForUIManager");
  content::AddHeroRigs(*rigs);
  SingletonRoot<BackendConnection>("BackendConnection");
  SingletonRoot<MainMenuManager>("MainMenuManager");
  // The skill manager outlives reloads; the first "Game" gives it the authored skill entries.
  if (std::vector<DragonSkillInfo>& skills = DragonManager::Instance()->DragonSkillAssetReference().list;
      skills.empty()) {
    skills = content::SkillEntries();
  }
  // The hero holder outlives reloads too; the first "Game" gives it the races' base stats and
  // portraits.
  if (HeroManager* heroes = HeroManager::Instance(); heroes->heroBasicStat.empty()) {
    heroes->heroBasicStat = content::HeroBaseStats();
    heroes->heroAvatars = content::HeroPortraits();
  }
  // The seams through which lower layers reach this scene's panels.
  LobbyScreensInScene::Install();
  LobbyPopupsInScene::Install();
  TutorialPopupsInScene::Install();
  AccountPopupsInstalled::Install();
  QV::Chat::ChatInboxInScene::Install();
  PurchaseScreensInScene::Install();
  AccountScreensInScene::Install();
  SingletonRoot<SceneLoadManager>("SceneLoadManager");
  SingletonRoot<InternetConnectivityCheck>("InternetConnectivityCheck");
}

}  // namespace scenes
