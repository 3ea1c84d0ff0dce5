/*
 * Carries out each request by walking one list of rig references and skipping those whose Get
 * gives null, so entries of destroyed rigs may stay in the lists. The show, place and hide calls
 * for units act on every rig with the given id, while the getters return one rig and fall back to
 * the first live one. The hero calls work through m_characterSeleted: SetCharacter fills it, and
 * showing, placing, attacking and hiding read it, so a race has to be selected before them.
 */
#include "frame/rigs/SkeletonForUIManager.h"

#include "platform/engine/GameObject.h"

namespace {

// Every live rig of the list whose id is `id`, in list order.
template <class Rig, class Action>
void ForEachWithId(const std::vector<engine::Ref<Rig>>& rigs, const std::string& id, Action action) {
  for (const auto& ref : rigs) {
    if (Rig* rig = ref.Get(); rig != nullptr && rig->ID() == id) action(*rig);
  }
}

// Serves the hide calls that take no id; rigs that were not shown get the call as well.
template <class Rig, class Action>
void ForEachLive(const std::vector<engine::Ref<Rig>>& rigs, Action action) {
  for (const auto& ref : rigs) {
    if (Rig* rig = ref.Get()) action(*rig);
  }
}

// One pass serves both searches: the first live rig is remembered while the id is looked for, and
// an exact match returns at once. With live rigs A, B and C, asking for B gives B and asking for X
// gives A. The result is null only when no entry is live, so a caller that needs an exact match
// has to compare ID() itself.
template <class Rig>
Rig* ByIdOrFirst(const std::vector<engine::Ref<Rig>>& rigs, const std::string& id) {
  Rig* first = nullptr;
  for (const auto& ref : rigs) {
    Rig* rig = ref.Get();
    if (rig == nullptr) continue;
    if (rig->ID() == id) return rig;
    if (first == nullptr) first = rig;
  }
  return first;
}

template <class Rig>
Rig* FirstLive(const std::vector<engine::Ref<Rig>>& rigs) {
  for (const auto& ref : rigs) {
    if (Rig* rig = ref.Get()) return rig;
  }
  return nullptr;
}

// Works in world space, so the position of the rig's parent does not offset the given point.
void SetWorldPosition(engine::Component& rig, engine::Vector3 position) {
  rig.gameObject()->transform().SetPosition(position);
}

}  // namespace

// ---- player dragons ----

void SkeletonForUIManager::EnableDragonSkeleton(const std::string& id, engine::Vector3 scale) {
  // Two rigs with the same id are both shown, and an id that matches nothing leaves the list
  // untouched without a report.
  ForEachWithId(m_listDragon, id, [scale](DragonBodyManager& rig) {
    rig.EnableDragon(true);
    rig.gameObject()->transform().SetLocalScale(scale);
    rig.SetLayer(kShownLayer);
    rig.SetLayerOrder(kShownOrder);
  });
}

void SkeletonForUIManager::SetUpSkeletonPosition(const std::string& id, engine::Vector3 position) {
  ForEachWithId(m_listDragon, id, [position](DragonBodyManager& rig) { SetWorldPosition(rig, position); });
}

void SkeletonForUIManager::DisableDragonSkeleton(const std::string& id) {
  ForEachWithId(m_listDragon, id, [](DragonBodyManager& rig) { rig.EnableDragon(false); });
}

void SkeletonForUIManager::DisableDragonSkeleton() {
  ForEachLive(m_listDragon, [](DragonBodyManager& rig) { rig.EnableDragon(false); });
}

// The rig returned can have another id than the one asked for, because of the fallback in
// ByIdOrFirst.
DragonBodyManager* SkeletonForUIManager::GetDragonByID(const std::string& id) const {
  return ByIdOrFirst(m_listDragon, id);
}

// ---- creeps and bosses ----

void SkeletonForUIManager::EnableDemonSkeleton(const std::string& id, engine::Vector3 scale) {
  ForEachWithId(m_listCreep, id, [scale](CreepBodyManager& rig) {
    rig.EnableCreep(true);
    rig.gameObject()->transform().SetLocalScale(scale);
    rig.SetLayer(kShownLayer);
    rig.SetLayerOrder(kShownOrder);
  });
}

void SkeletonForUIManager::SetupSkeletonDemonPosition(const std::string& id, engine::Vector3 position) {
  ForEachWithId(m_listCreep, id, [position](CreepBodyManager& rig) { SetWorldPosition(rig, position); });
}

void SkeletonForUIManager::DisableDemonSkeleton() {
  ForEachLive(m_listCreep, [](CreepBodyManager& rig) { rig.EnableCreep(false); });
}

void SkeletonForUIManager::DisableDemonSkeleton(const std::string& id) {
  ForEachWithId(m_listCreep, id, [](CreepBodyManager& rig) { rig.EnableCreep(false); });
}

CreepBodyManager* SkeletonForUIManager::GetMonsterByID(const std::string& id) const {
  return ByIdOrFirst(m_listCreep, id);
}

// ---- enemy dragons ----

void SkeletonForUIManager::EnableDragonEnemySkeleton(const std::string& id, engine::Vector3 scale) {
  ForEachWithId(m_listDragonEnemies, id, [scale](DragonBodyManager& rig) {
    rig.EnableDragon(true);
    engine::Transform& transform = rig.gameObject()->transform();
    transform.SetLocalScale(scale);
    // Set, not added: showing an enemy twice keeps it facing the player's side.
    transform.SetEulerAngles({0, 180, 0});
    rig.SetLayer(kShownLayer);
    rig.SetLayerOrder(kShownOrder);
  });
}

void SkeletonForUIManager::SetUpSkeletonEnemyPosition(const std::string& id, engine::Vector3 position) {
  ForEachWithId(m_listDragonEnemies, id,
                [position](DragonBodyManager& rig) { SetWorldPosition(rig, position); });
}

void SkeletonForUIManager::DisableDragonEnemySkeleton() {
  ForEachLive(m_listDragonEnemies, [](DragonBodyManager& rig) { rig.EnableDragon(false); });
}

void SkeletonForUIManager::DisableDragonEnemySkeleton(const std::string& id) {
  ForEachWithId(m_listDragonEnemies, id, [](DragonBodyManager& rig) { rig.EnableDragon(false); });
}

DragonBodyManager* SkeletonForUIManager::GetDragonEnemyByID(const std::string& id) const {
  return ByIdOrFirst(m_listDragonEnemies, id);
}

// ---- hero rigs ----

CharacterAnimManager* SkeletonForUIManager::FindCharacter(HeroRace race) const {
  // The first live rig of the race wins. Unlike ByIdOrFirst there is no fallback here:
  // SetCharacter needs the null to keep its old selection, and the avatar getters choose their own
  // substitute.
  for (const auto& ref : m_listCharacter) {
    if (CharacterAnimManager* rig = ref.Get(); rig != nullptr && rig->Race() == race) return rig;
  }
  return nullptr;
}

void SkeletonForUIManager::SetCharacter(HeroRace race) {
  CharacterAnimManager* rig = FindCharacter(race);
  // A race without a live rig leaves the previous selection and its pose as they were.
  if (rig == nullptr) return;
  // Selecting changes no visibility; the rig selected before stays as it is until
  // EnableCharacterSkeleton switches the objects over.
  m_characterSeleted = rig;
  rig->Idle();
}

void SkeletonForUIManager::EnableCharacterSkeleton(engine::Vector3 scale) {
  CharacterAnimManager* selected = m_characterSeleted.Get();
  if (selected != nullptr) {
    selected->gameObject()->transform().SetLocalScale(scale);
    selected->EnableCharacter(true);
    selected->gameObject()->SetActive(true);
  }
  // Leaves at most the selected rig active. With no selection `selected` is null, so the
  // inequality holds for each live rig.
  for (const auto& ref : m_listCharacter) {
    if (CharacterAnimManager* rig = ref.Get(); rig != nullptr && rig != selected)
      rig->gameObject()->SetActive(false);
  }
}

void SkeletonForUIManager::SetUpSkeletonCharPosition(engine::Vector3 position) {
  if (CharacterAnimManager* selected = m_characterSeleted.Get()) SetWorldPosition(*selected, position);
}

void SkeletonForUIManager::CharacterAttackAnim() {
  if (CharacterAnimManager* selected = m_characterSeleted.Get()) selected->ActionAttack();
}

void SkeletonForUIManager::DisableCharacterSkeleton() {
  CharacterAnimManager* selected = m_characterSeleted.Get();
  if (selected == nullptr) return;
  // The selection itself is kept, so a later EnableCharacterSkeleton brings back the same rig
  // without another SetCharacter.
  selected->EnableCharacter(false);
  selected->gameObject()->SetActive(false);
}

void SkeletonForUIManager::ResetData() {
  // Only the selected rig is told to disable its character; the loop below then deactivates the
  // objects of all live hero rigs, this one included.
  if (CharacterAnimManager* selected = m_characterSeleted.Get()) selected->EnableCharacter(false);
  for (const auto& ref : m_listCharacter) {
    if (CharacterAnimManager* rig = ref.Get()) rig->gameObject()->SetActive(false);
  }
}

engine::Sprite SkeletonForUIManager::GetHeroAvatar(HeroRace race) const {
  const CharacterAnimManager* rig = FindCharacter(race);
  // A missing race borrows the picture of the first live rig, and the empty sprite is left for a
  // list with no live rig.
  if (rig == nullptr) rig = FirstLive(m_listCharacter);
  return rig ? rig->Avatar() : engine::Sprite{};
}

engine::Sprite SkeletonForUIManager::GetAccountAvatar(HeroRace race) const {
  const CharacterAnimManager* rig = FindCharacter(race);
  if (rig == nullptr) rig = FirstLive(m_listCharacter);
  return rig ? rig->AccountAvatar() : engine::Sprite{};
}
