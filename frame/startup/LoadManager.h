#pragma once
// LoadManager: downloads the dragon, creep and skill-effect templates that the asset catalogue
// copies rigs and effects from. Each kind completes when every one of its references has
// answered; when all three are in, the busy overlay goes.
//
// A template that fails to download is logged, kept in ListFailedReference and counted, so its
// kind still completes and start-up goes on: a start-up held behind the overlay would show the
// player nothing at all, while a missing template only leaves one look without its rig.
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "frame/Singleton.h"
#include "platform/assets/AssetReference.h"
#include "platform/assets/RemoteAssets.h"
#include "platform/engine/Event.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"
#include "platform/services/CloudAnalytics.h"

class LoadManager : public Singleton<LoadManager> {
 public:
  // Scene-set references to the remote templates.
  std::vector<assets::AssetReference> ListAssetReference;
  std::vector<assets::AssetReference> ListCreepReference;
  std::vector<assets::AssetReference> ListSkillReference;

  // The loaded templates in completion order, each inactive and named before its first "(".
  std::vector<engine::Ref<engine::GameObject>> ListDragon;
  std::vector<engine::Ref<engine::GameObject>> ListCreep;
  std::vector<engine::Ref<engine::GameObject>> ListSkill;

  // Completed loads per kind in the current round.
  static inline int CountDragon = 0;
  static inline int CountCreep = 0;
  static inline int CountSkill = 0;

  bool m_isLoadDragonComplete = false;
  bool m_isLoadCreepComplete = false;
  bool m_isLoadSkillComplete = false;

  engine::Event<> onLoadDragonComplete;
  engine::Event<> onLoadCreepComplete;
  engine::Event<> onLoadSkillComplete;
  // Nothing raises these; the dragon catalogue listens to the first.
  engine::Event<> onUnloadDragonComplete;
  engine::Event<> onUnloadCreepComplete;
  engine::Event<> onUnloadSkillComplete;

  // The dragon body symbols whose rigs have been made.
  std::vector<std::string> ListBolSymbolLoaded;
  std::vector<std::string>& ListBolSymbolLoad() { return ListBolSymbolLoaded; }

  // The references whose download failed, in the order they answered, for a later notice.
  std::vector<assets::AssetReference> ListFailedReference;
  int CountFailed() const { return static_cast<int>(ListFailedReference.size()); }

  // The reference lists of the shipped content. The content layer, which this layer cannot see,
  // sets the provider for the current engine; the first frame fills every list still empty from
  // it before the downloads start, so a scene that sets its own lists keeps them.
  struct ReferenceLists {
    std::vector<assets::AssetReference> dragons;
    std::vector<assets::AssetReference> creeps;
    std::vector<assets::AssetReference> skills;
  };
  using ReferenceProvider = std::function<ReferenceLists()>;
  static void SetReferenceProvider(ReferenceProvider provider);

  // Reset the kind's counter and start one load per reference, in list order.
  void LoadDragonFromRemoteCloud();
  void LoadCreepFromRemoteCloud();
  void LoadSkillFromRemoteCloud();

  // The service start-up, run on creation in this order: the analytics dependency check, the
  // social-network SDK, CloudAnalyticsLogEvents::CheckEventDownloadApp, install attribution.
  void InitCloud();
  void InitFacebook();
  // The social SDK's init callback: an app activation once it reports itself initialised.
  void InitCallback();
  // The social SDK's hide callback: scaled time stops while its screen covers the game.
  void OnHideGame(bool isGameShown);
  // The analytics service's app handle, once its dependency check has succeeded; any thread.
  std::shared_ptr<const services::CloudApp> app() const;

  // A kind has completed: raise its event, set its flag, then CheckLoadAll.
  void LoadSuccessfullDragon();
  void LoadSuccessfullCreep();
  void LoadSuccessfullSkill();
  // With all three kinds in, hides the busy overlay, reports the download and tells the
  // player when any template failed.
  void CheckLoadAll();
  static constexpr const char* kFailedTemplatesTitle = "Notice";

 protected:
  // Deliberately not the singleton's creation hook (the loader registers only through
  // Instance): it starts the outside services.
  void Awake() override;
  // The first frame shows the busy overlay with the first-start bar and starts the three downloads.
  void Start() override;

 private:
  enum class Kind { Dragon, Creep, Skill };
  struct KindState {
    std::vector<assets::AssetReference>& references;
    std::vector<engine::Ref<engine::GameObject>>& templates;
    int& count;
  };
  KindState StateOf(Kind kind);
  void FillEmptyListsFromProvider();
  void LoadFromRemoteCloud(Kind kind);
  void OnTemplateLoaded(Kind kind, const assets::AssetReference& reference, const assets::LoadResult& result);
  void LoadSuccessfull(Kind kind);
  void InitAttribution();
  void TellFailedTemplates();

  // Written by the analytics dependency check on its pool thread.
  struct CloudAppSlot {
    mutable std::mutex mutex;
    std::shared_ptr<const services::CloudApp> app;
  };
  std::shared_ptr<CloudAppSlot> app_ = std::make_shared<CloudAppSlot>();
};
