/*
 * Fetches the dragon, creep and skill templates and reports when they are in. Start fills the
 * empty reference lists and then sends one request per reference; each answer lands in
 * OnTemplateLoaded, which finds the lists and counter of its kind through StateOf. The answer that
 * brings the counter up to the list's size completes the kind, raising its event and setting its
 * flag. CheckLoadAll runs after each completion and acts once all three flags are set.
 */
#include "frame/startup/LoadManager.h"

#include <utility>

#include "frame/analytics/CloudAnalyticsLogEvents.h"
#include "frame/assets/NameMatching.h"
#include "frame/ui/PanelAccess.h"
#include "frame/ui/UIHandler.h"
#include "frame/ui/UI_Progressing.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"

namespace {
// One provider per engine, so content set up for one engine never names keys to another.
struct ReferenceProviderSlot {
  LoadManager::ReferenceProvider provider;
};
}  // namespace

// An empty provider is accepted: FillEmptyListsFromProvider then leaves the lists as they are.
void LoadManager::SetReferenceProvider(ReferenceProvider provider) {
  engine::Engine::Current().Service<ReferenceProviderSlot>().provider = std::move(provider);
}

void LoadManager::FillEmptyListsFromProvider() {
  const ReferenceProvider& provider = engine::Engine::Current().Service<ReferenceProviderSlot>().provider;
  if (!provider) return;
  // Called once for all three kinds, even when some lists are already set. The result is a local
  // value, so its lists can be moved from; each list is judged on its own, so a scene may set its
  // dragons and still get the shipped creeps and skills.
  ReferenceLists shipped = provider();
  if (ListAssetReference.empty()) ListAssetReference = std::move(shipped.dragons);
  if (ListCreepReference.empty()) ListCreepReference = std::move(shipped.creeps);
  if (ListSkillReference.empty()) ListSkillReference = std::move(shipped.skills);
}

void LoadManager::Start() {
  if (UI_Progressing* overlay = Panel<UI_Progressing>()) {
    overlay->Show();
    overlay->ShowLoadingAtFirstTimeText();
  }
  // Has to come before the three loads, since each of them copies its reference list when it
  // begins.
  FillEmptyListsFromProvider();
  LoadDragonFromRemoteCloud();
  LoadCreepFromRemoteCloud();
  LoadSkillFromRemoteCloud();
}

void LoadManager::LoadDragonFromRemoteCloud() {
  LoadFromRemoteCloud(Kind::Dragon);
}
void LoadManager::LoadCreepFromRemoteCloud() {
  LoadFromRemoteCloud(Kind::Creep);
}
void LoadManager::LoadSkillFromRemoteCloud() {
  LoadFromRemoteCloud(Kind::Skill);
}

// The result holds references to the loader's lists and to the static counter, so a change made
// through it changes the loader itself. Skill leaves the switch to reach the last return, which
// gives every path a value.
LoadManager::KindState LoadManager::StateOf(Kind kind) {
  switch (kind) {
    case Kind::Dragon:
      return {ListAssetReference, ListDragon, CountDragon};
    case Kind::Creep:
      return {ListCreepReference, ListCreep, CountCreep};
    case Kind::Skill:
      break;
  }
  return {ListSkillReference, ListSkill, CountSkill};
}

void LoadManager::LoadFromRemoteCloud(Kind kind) {
  KindState state = StateOf(kind);
  // Zeroed before the first request goes out, so every answer of this round is counted from zero.
  state.count = 0;
  // A copy: the scene may change the list while loads are out.
  const std::vector<assets::AssetReference> references = state.references;
  for (const assets::AssetReference& reference : references) {
    // The loader may be gone by the time a download answers.
    engine::Ref<LoadManager> self(this);
    // The callback keeps its own copy of the reference, because the local list is gone once this
    // method returns.
    assets::RemoteAssets::Current().LoadAssetAsync(reference,
                                                   [self, kind, reference](const assets::LoadResult& result) {
                                                     if (LoadManager* loader = self.Get())
                                                       loader->OnTemplateLoaded(kind, reference, result);
                                                   });
  }
}

void LoadManager::OnTemplateLoaded(Kind kind, const assets::AssetReference& reference,
                                   const assets::LoadResult& result) {
  KindState state = StateOf(kind);
  // Counted before the result is examined, so a failure moves the kind forward as well. With three
  // references of which the second fails, the counter goes 1, 2, 3 and the kind completes with two
  // templates and one entry in ListFailedReference.
  ++state.count;
  if (!result.succeeded || result.asset == nullptr) {
    engine::Log::Error("Could not load template \"" + reference.key + "\": " + result.error);
    ListFailedReference.push_back(reference);
  } else {
    engine::GameObject* loaded = result.asset;
    loaded->SetName(asset_names::NameBeforeParenthesis(loaded->name()));
    state.templates.emplace_back(loaded);
    // Copies made from an inactive template start inactive.
    loaded->SetActive(false);
  }
  if (state.count != static_cast<int>(state.references.size())) return;
  if (kind == Kind::Dragon)
    CloudAnalyticsLogEvents::LogCloudEvent(CloudAnalyticsLogEvents::first_open_start_download);
  LoadSuccessfull(kind);
}

void LoadManager::LoadSuccessfull(Kind kind) {
  switch (kind) {
    case Kind::Dragon:
      LoadSuccessfullDragon();
      return;
    case Kind::Creep:
      LoadSuccessfullCreep();
      return;
    case Kind::Skill:
      LoadSuccessfullSkill();
      return;
  }
}

void LoadManager::LoadSuccessfullDragon() {
  // Listeners run while m_isLoadDragonComplete is still false, and before CheckLoadAll can hide
  // the overlay; the templates are already in ListDragon by then. Creeps and skills keep the same
  // order.
  onLoadDragonComplete.Invoke();
  m_isLoadDragonComplete = true;
  CheckLoadAll();
}

void LoadManager::LoadSuccessfullCreep() {
  onLoadCreepComplete.Invoke();
  m_isLoadCreepComplete = true;
  CheckLoadAll();
}

void LoadManager::LoadSuccessfullSkill() {
  onLoadSkillComplete.Invoke();
  m_isLoadSkillComplete = true;
  CheckLoadAll();
}

void LoadManager::CheckLoadAll() {
  // The kinds may finish in any order; whichever comes last gets past this line.
  if (!m_isLoadDragonComplete || !m_isLoadCreepComplete || !m_isLoadSkillComplete) return;
  HideBusyOverlay();
  CloudAnalyticsLogEvents::LogCloudEvent(CloudAnalyticsLogEvents::first_open_completed_download);
  if (CountFailed() > 0) TellFailedTemplates();
}

void LoadManager::TellFailedTemplates() {
  // Without an active UIHandler no notice is shown; the failures remain in the log and in
  // ListFailedReference.
  if (!UIHandler::Active()) return;
  const std::string count = std::to_string(CountFailed());
  UIHandler::Instance()->ShowMessageBox(
      kFailedTemplatesTitle,
      count + (CountFailed() == 1 ? " download" : " downloads") +
          " of game content failed. Some dragons, creeps or skill effects may not show.");
}
