/*
 * Walks the dragon, creep and skill tables twice with the same helper: once to register a builder
 * per key, once to list the keys for the loader. Both passes form a key from the same prefix and
 * template name, so a listed key matches a registered one. Templates are not built here, only when
 * the store calls a builder.
 */
#include "scenes/content/RemoteContent.h"

#include <utility>
#include <vector>

#include "platform/assets/RemoteAssets.h"
#include "scenes/content/CreepTemplates.h"
#include "scenes/content/DragonTemplates.h"
#include "scenes/content/SkillTemplates.h"

namespace content {
namespace {

// Walks one table, handing each row's key and row to `visit`.
template <class Row, class Visit>
void ForEachKey(const std::vector<Row>& rows, const char* prefix, Visit visit) {
  for (const Row& row : rows) visit(std::string(prefix) + row.TemplateName(), row);
}

}  // namespace

void RegisterRemoteContent(assets::RemoteAssets& store) {
  ForEachKey(DragonLooks(), kDragonKeyPrefix, [&store](std::string key, const DragonLook& look) {
    // The row is captured by value, so the stored builder owns its copy and does not depend on the
    // reference passed to this callback.
    store.Register(std::move(key), [look] { return BuildDragonTemplate(look); });
  });
  ForEachKey(CreepLooks(), kCreepKeyPrefix, [&store](std::string key, const CreepLook& look) {
    store.Register(std::move(key), [look] { return BuildCreepTemplate(look); });
  });
  ForEachKey(SkillLooks(), kSkillKeyPrefix, [&store](std::string key, const SkillLook& look) {
    store.Register(std::move(key), [look] { return BuildSkillTemplate(look); });
  });
}

LoadManager::ReferenceLists ContentReferences() {
  LoadManager::ReferenceLists lists;
  ForEachKey(DragonLooks(), kDragonKeyPrefix,
             [&lists](std::string key, const DragonLook&) { lists.dragons.push_back({std::move(key)}); });
  ForEachKey(CreepLooks(), kCreepKeyPrefix,
             [&lists](std::string key, const CreepLook&) { lists.creeps.push_back({std::move(key)}); });
  ForEachKey(SkillLooks(), kSkillKeyPrefix,
             [&lists](std::string key, const SkillLook&) { lists.skills.push_back({std::move(key)}); });
  return lists;
}

void InstallRemoteContent() {
  // Registering comes first, so that a key from the provider already has its builder. The provider
  // is passed as a function, and the lists are made when it is called.
  RegisterRemoteContent(assets::RemoteAssets::Current());
  LoadManager::SetReferenceProvider(ContentReferences);
}

}  // namespace content
