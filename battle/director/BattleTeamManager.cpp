// The director's first frame, the building of the field, and the marks and look-ups the turn
// loop and the actions share.
#include "battle/director/BattleTeamManager.h"

#include <cmath>
#include <stdexcept>
#include <type_traits>

#include "backend/state/GameDataManager.h"
#include "backend/state/HeroManager.h"
#include "battle/director/UnitData.h"
#include "battle/ui/BattleTeamUI.h"
#include "battle/ui/DamageText.h"
#include "battle/ui/HealthBar.h"
#include "battle/ui/SliderSpeedItem.h"
#include "frame/assets/LoadCreep.h"
#include "frame/assets/LoadDragon.h"
#include "frame/rigs/CreepBodyManager.h"
#include "frame/rigs/DragonBodyManager.h"
#include "frame/rigs/SkeletonForUIManager.h"
#include "frame/sound/SoundsManager.h"
#include "frame/ui/PanelAccess.h"
#include "platform/engine/Log.h"
#include "platform/engine/ParticleSystem.h"
#include "platform/engine/Resources.h"
#include "platform/json/EnumExtension.h"
#include "platform/rig/SkeletonAnimation.h"
#include "platform/tween/DelayedCall.h"
#include "platform/ui/Image.h"

using battle::unit_data::HoldsRig;
using battle::unit_data::SlotWithID;
using battle::unit_data::UnitAvatar;
using battle::unit_data::UnitID;
using battle::unit_data::UnitName;
using battle::unit_data::ViewOn;

namespace {

// The slot for the k-th unit of a kind, or none (with a log line) when the scene has fewer.
engine::GameObject* SlotFor(const std::vector<engine::Ref<engine::GameObject>>& slots, std::size_t index,
                            const std::string& kind, const std::string& id) {
  // Both a short list and an unset entry count as no slot. With three slots, index 3 is refused,
  // and so is index 1 if the scene left that entry empty.
  if (index < slots.size() && slots[index]) return slots[index].Get();
  engine::Log::Warning("BattleTeamManager: no " + kind + " slot left for " + id + "; the unit is left out");
  return nullptr;
}

// Compares the pivots' object names with the stored position text; the first match wins, and null
// means that no pivot has the name.
engine::GameObject* PivotNamed(const std::vector<engine::Ref<engine::GameObject>>& pivots, const std::string& name) {
  for (const auto& pivot : pivots) {
    if (pivot && pivot->name() == name) return pivot.Get();
  }
  return nullptr;
}

// The view stored on its pivot: its home after each action, the slot moved onto it, the rig
// at the slot's origin.
template <class View>
void PlaceOnPivot(View& view, const std::vector<engine::Ref<engine::GameObject>>& pivots, const std::string& pos) {
  // The position name is stored even when no pivot matches; the unit then stays where the scene
  // put its slot.
  view.SetPos(pos);
  engine::GameObject* pivot = PivotNamed(pivots, pos);
  if (pivot == nullptr) {
    engine::Log::Warning("BattleTeamManager: no pivot named \"" + pos + "\" for " + UnitID(view));
    return;
  }
  view.SetCachePivot(pivot);
  // The slot takes the pivot's world position, and the rig's local position is then cleared. With
  // a pivot at (3, 0, 1) the slot moves there and the rig stands on the same point.
  view.gameObject()->transform().SetPosition(pivot->transform().position());
  if (auto* rig = battle::unit_data::RigObject(view)) rig->transform().SetLocalPosition({});
}

template <class E>
E ParsedOr(const std::string& text, E fallback) {
  // ParseEnum throws on text that names no member. Catching it here lets one bad class or element
  // from the stage record cost only that value and not the whole set-up.
  try {
    return EnumExtension::ParseEnum<E>(text);
  } catch (const std::invalid_argument&) {
    engine::Log::Warning("BattleTeamManager: \"" + text + "\" names no member; the default is kept");
    return fallback;
  }
}

// Every view of the three lists in the set-up's order: dragons, monsters, enemy dragons.
template <class Fn>
void ForEachView(const BattleTeamManager& director, Fn&& fn) {
  // fn is called with three different view types, so it must be generic. Slots for which ViewOn
  // gives no view are passed over.
  for (const auto& slot : director.m_listOfDragon)
    if (auto* view = ViewOn<Dragon>(slot)) fn(*view);
  for (const auto& slot : director.m_listOfMonster)
    if (auto* view = ViewOn<Monster>(slot)) fn(*view);
  for (const auto& slot : director.m_listOfDragonEnemy)
    if (auto* view = ViewOn<DragonEnemy>(slot)) fn(*view);
}

// Gives the first pool item without a target, or null once all are taken. It does not reserve the
// item: until the caller's view claims it, the next call returns the same one.
template <class Pool>
auto* FirstFree(Pool& pool) {
  for (auto& item : pool) {
    if (item && !item->IsHaveTarget()) return item.Get();
  }
  // The cast gives this return the same pointer type as the one above, as auto* requires. front()
  // is only named inside decltype and never runs, so an empty pool is fine.
  return static_cast<decltype(pool.front().Get())>(nullptr);
}

}  // namespace

// ---- lifecycle ----

void BattleTeamManager::Start() {
  SubscribeToScreen();
  GameDataManager* data = GameDataManager::Instance();
  m_stageInfo = data->StageInfo;
  // The monsters are read first and the arena second. If both records hold units, the arena's call
  // runs last and m_isArena ends up true.
  FetchMapAndMonsterPos();
  FetchMapAndDragonEnemyPos();
  m_battle = data->Battle;
  m_stageInfo = data->StageInfo;
  m_stagePvPInfo = data->arenaStage;
  // The field is not built in this frame: Show runs after the delay, and not at all if the
  // director has gone by then.
  After(kShowDelaySeconds, [](BattleTeamManager& self) { self.Show(); });
}

// Ends the subscription made at the top of Start.
void BattleTeamManager::OnDestroy() { UnsubscribeFromScreen(); }

// Common timer for the director's delayed steps. The step receives the live director as its
// argument, so it need not capture this.
void BattleTeamManager::After(double seconds, std::function<void(BattleTeamManager&)> step, bool unscaled) {
  // Owned by the director, so dropped with it; the Ref is checked again when the call runs.
  engine::Ref<BattleTeamManager> self(this);
  tween::DelayedCall(
      seconds,
      [self, step = std::move(step)] {
        if (BattleTeamManager* live = self.Get()) step(*live);
      },
      unscaled, this);
}

// Looked up on each call and may be null, which is why the callers test it before use.
BattleTeamUI* BattleTeamManager::Screen() const { return Panel<BattleTeamUI>(); }

// ---- the stored records ----

void BattleTeamManager::FetchMapAndMonsterPos() {
  GameDataManager* data = GameDataManager::Instance();
  if (!data->StageInfo) return;
  // An empty list leaves the mode flag as it was; only a stage that has monsters turns the arena
  // off.
  if (!data->StageInfo->StageMonsters.empty()) m_isArena = false;
  for (const StageMonster& monster : data->StageInfo->StageMonsters) {
    // Adds the stage's monsters to the shared formation record as pairs of id and position name.
    data->battleFormation->BattlePos.ListOfMonsterPos.push_back({monster.MonsterID, monster.Pos});
  }
}

// The arena's counterpart of FetchMapAndMonsterPos: it fills the enemy dragon list and also
// switches the screen to its arena layout.
void BattleTeamManager::FetchMapAndDragonEnemyPos() {
  GameDataManager* data = GameDataManager::Instance();
  if (!data->arenaStage) return;
  if (!data->arenaStage->StageDragonEnemies.empty()) {
    m_isArena = true;
    // Only the layout depends on the screen; the flag and the positions are recorded without it.
    if (BattleTeamUI* screen = Screen()) screen->SetUpArenaUI();
  }
  for (const StageDragonEnemy& enemy : data->arenaStage->StageDragonEnemies) {
    data->battleFormation->BattlePos.ListOfDragonEnemyPos.push_back({enemy.DragonID, enemy.Pos});
  }
}

// ---- the field ----

void BattleTeamManager::Show() {
  SoundsManager::Instance()->PlayThemeBattleMusic();
  if (engine::GameObject* content = m_content.Get()) content->SetActive(true);
  // The three loads must come before the set-up calls below, which walk the slots and read the
  // ids, classes and rigs that the loads put there.
  LoadingDragon();
  LoadingMonster();
  LoadingDragonEnemy();
  // The player's dragons always open the battle, in the arena too.
  m_isDragonTurn = true;
  m_isMonsterTurn = false;
  m_isDragonEnemyTurn = false;
  // The same four flags that StartNewTurn clears, so no action is chosen when the field appears.
  m_isAttackMeele = m_isAttackMagicSingle = m_isAttackMagicAll = m_isHealing = false;
  SetUpHealthBarForDragonAndMonster();
  SetUpDamageTextForDragonAndMonster();
  SetUpSpeedSliderForDragonAndMonster();
  SetupBattleFormation();
}

// Only switches the content object off; units, bars and turn flags keep their state.
void BattleTeamManager::Hide() {
  if (engine::GameObject* content = m_content.Get()) content->SetActive(false);
}

void BattleTeamManager::LoadingDragon() {
  const auto& placed = GameDataManager::Instance()->battleFormation->BattlePos.ListOfDragonPos;
  const auto& heroDragons = HeroManager::Instance()->PlayerHero().ListDragons;
  // Without a hero list no dragon is loaded, and the monsters and enemy dragons still are.
  if (!heroDragons) return;
  std::size_t slotIndex = 0;
  // The hero list's order, not the formation's: dragons without a place take no slot.
  for (const auto& dragon : *heroDragons) {
    if (!dragon) continue;
    bool isPlaced = false;
    // A linear search of the formation for each dragon. If the hero owns A, B and C and only C and
    // A are placed, A takes slot 0 and C slot 1.
    for (const DragonsPos& entry : placed) isPlaced = isPlaced || entry.DragonID == dragon->ID;
    if (!isPlaced) continue;
    // The index advances as soon as a slot is asked for, so a dragon whose rig fails below leaves
    // its slot unused instead of passing it on.
    engine::GameObject* slot = SlotFor(m_listOfDragon, slotIndex++, "dragon", dragon->ID);
    if (slot == nullptr) continue;
    // The dragon's Skeleton serves as a template; the battle works on a copy made under the slot.
    engine::GameObject* rigTemplate = dragon->Skeleton.Get();
    engine::GameObject* copy = rigTemplate != nullptr ? engine::Instantiate(rigTemplate, slot) : nullptr;
    auto* rig = copy != nullptr ? copy->GetComponent<DragonBodyManager>() : nullptr;
    auto* view = slot->GetComponent<Dragon>();
    // The view is filled only when both rig and view exist, so a failed load leaves no half-set
    // unit behind. The copy is destroyed because it already hangs under the slot.
    if (rig == nullptr || view == nullptr) {
      engine::Log::Warning("BattleTeamManager: no rig for dragon " + dragon->ID);
      if (copy != nullptr) engine::Destroy(copy);
      continue;
    }
    view->SetDragonData(*dragon);
    view->SetDragonBodyManager(rig);
    rig->EnableDragon(true);
    rig->Idle();
    // Sets the copy's local scale to one, so its size comes from the slot and not from the
    // template.
    copy->transform().SetLocalScale(engine::Vector3::one());
  }
}

void BattleTeamManager::LoadingMonster() {
  if (!m_stageInfo) return;
  const auto& monsters = m_stageInfo->StageMonsters;
  LoadCreep* creeps = LoadCreep::Instance();
  // A first pass generates every creep under its MonsterID; the second pass then looks them up and
  // places them.
  for (std::size_t i = 0; i < monsters.size(); ++i) {
    creeps->GenCreepBasedOnBolSymbol(monsters[i].BoSymbol, static_cast<int>(i), monsters[i].MonsterID);
  }
  for (std::size_t i = 0; i < monsters.size(); ++i) {
    const StageMonster& monster = monsters[i];
    // The slot index is the monster's index in the stage, so a monster that fails leaves a gap and
    // the others keep their places. SetUpMonsterPos relies on monsters lying within those first
    // slots.
    engine::GameObject* slot = SlotFor(m_listOfMonster, i, "monster", monster.MonsterID);
    if (slot == nullptr) continue;
    MonsterInfo info;
    info.Avatar = creeps->GetCreepAvatarBasedOnBoSymbol(monster.BoSymbol);
    info.ID = monster.MonsterID;
    info.BoSymbol = monster.BoSymbol;
    info.Name = monster.MonsterName;
    // The fraction is cut off, not rounded: 120.9 becomes 120. CurrentHP then starts at the same
    // number, so the monster enters at full health.
    info.HP = static_cast<int>(std::trunc(monster.HP));
    info.CurrentHP = info.HP;
    info.MonsterClass = monster.MonsterClass;
    info.MonsterElement = monster.MonsterElement;
    // The rig is asked for by MonsterID, the id given to the generating call above, while the
    // avatar goes by BoSymbol.
    engine::GameObject* rigObject = creeps->GetCreepBasedOnBoSymbol(monster.MonsterID);
    engine::GameObject* copy = rigObject != nullptr ? engine::Instantiate(rigObject, slot) : nullptr;
    auto* rig = copy != nullptr ? copy->GetComponent<CreepBodyManager>() : nullptr;
    auto* view = slot->GetComponent<Monster>();
    if (rig == nullptr || view == nullptr) {
      engine::Log::Warning("BattleTeamManager: no rig for monster " + monster.MonsterID);
      if (copy != nullptr) engine::Destroy(copy);
      continue;
    }
    if (auto* skeleton = rig->SkeletonBody()) skeleton->SetEnabled(true);
    // info is moved from here and must not be read afterwards; later steps use the stage's monster
    // record.
    view->SetMonsterData(std::move(info));
    view->SetCreepBodyManager(rig);
    rig->EnableCreep(true);
    rig->Idle();
    copy->transform().SetLocalScale(engine::Vector3::one());
  }
}

// Follows the steps of LoadingMonster with dragon rigs, and does nothing outside a stage with an
// arena record.
void BattleTeamManager::LoadingDragonEnemy() {
  if (!m_stagePvPInfo) return;
  const auto& enemies = m_stagePvPInfo->StageDragonEnemies;
  LoadDragon* dragons = LoadDragon::Instance();
  // All enemy dragons are generated before the first is looked up by DragonID in the second pass.
  for (std::size_t i = 0; i < enemies.size(); ++i) {
    dragons->GenDragonEnemyBasedOnBolSymbol(enemies[i].BoSymbol, static_cast<int>(i), enemies[i].DragonID);
  }
  for (std::size_t i = 0; i < enemies.size(); ++i) {
    const StageDragonEnemy& enemy = enemies[i];
    engine::GameObject* slot = SlotFor(m_listOfDragonEnemy, i, "enemy dragon", enemy.DragonID);
    if (slot == nullptr) continue;
    DragonInfo info;
    info.Avatar = dragons->GetAvatarDragonBasedOnBoSymbol(enemy.BoSymbol);
    info.ID = enemy.DragonID;
    info.BoSymbol = enemy.BoSymbol;
    info.Name = enemy.DragonName;
    // Whole hit points, as for monsters: 350.7 becomes 350, though the value is not cast to int
    // here.
    info.HP = std::trunc(enemy.HP);
    info.CurrentHP = info.HP;
    // Class and element arrive as text here. Text that names no member leaves the default a new
    // DragonInfo has.
    info.DragonClass = ParsedOr(enemy.DragonClass, info.DragonClass);
    info.DragonElement = ParsedOr(enemy.DragonElement, info.DragonElement);
    engine::GameObject* rigObject = dragons->GetDragonBasedOnID(enemy.DragonID);
    engine::GameObject* copy = rigObject != nullptr ? engine::Instantiate(rigObject, slot) : nullptr;
    auto* rig = copy != nullptr ? copy->GetComponent<DragonBodyManager>() : nullptr;
    auto* view = slot->GetComponent<DragonEnemy>();
    if (rig == nullptr || view == nullptr) {
      engine::Log::Warning("BattleTeamManager: no rig for enemy dragon " + enemy.DragonID);
      if (copy != nullptr) engine::Destroy(copy);
      continue;
    }
    view->SetDragonData(std::move(info));
    view->SetDragonBodyManager(rig);
    rig->EnableDragon(true);
    rig->Idle();
    copy->transform().SetLocalScale(engine::Vector3::one());
    // Turned to face the player's side.
    copy->transform().SetEulerAngles({0, 180, 0});
  }
}

// Gives bars in the order of ForEachView: dragons first, then monsters, then enemy dragons. If the
// pool runs short, the later units are the ones handed a null bar.
void BattleTeamManager::SetUpHealthBarForDragonAndMonster() {
  BattleTeamUI* screen = Screen();
  if (screen == nullptr) return;
  ForEachView(*this, [&](auto& view) {
    // A view without a rig takes no bar, so the same free bar goes to the next unit.
    view.SetHealthBar(FirstFree(screen->ListHPBar()));
    // Decided at compile time, because the lambda is built once per view type and a Monster's
    // record is reached through MonsterData while the others use DragonData. A plain if would have
    // to compile both branches for each type.
    if constexpr (std::is_same_v<std::decay_t<decltype(view)>, Monster>) {
      view.SetMonsterClassAndType(view.MonsterData().MonsterClass, view.MonsterData().MonsterElement);
    } else {
      view.SetDragonClassAndType(view.DragonData().DragonClass, view.DragonData().DragonElement);
    }
  });
}

void BattleTeamManager::SetUpDamageTextForDragonAndMonster() {
  BattleTeamUI* screen = Screen();
  if (screen == nullptr) return;
  // Works like the health bars: the view must take the text before the next FirstFree call can
  // move on.
  ForEachView(*this, [&](auto& view) { view.SetDamageText(FirstFree(screen->ListDamageText())); });
}

void BattleTeamManager::SetUpSpeedSliderForDragonAndMonster() {
  BattleTeamUI* screen = Screen();
  if (screen == nullptr) return;
  ForEachView(*this, [&](auto& view) {
    // Slots without a rig hold no unit and must not use up a turn-order item.
    if (!HoldsRig(view)) return;
    for (auto& item : screen->SliderList()) {
      // An empty TargetID marks an item as free, so writing the id below is what reserves it for
      // this unit.
      if (!item || !item->TargetID().empty()) continue;
      item->SetTargetID(UnitID(view));
      item->SetTargetName(UnitName(view));
      if (ui::Image* avatar = item->Avatar()) {
        avatar->sprite = UnitAvatar(view);
        avatar->gameObject()->SetActive(true);
      }
      item->gameObject()->SetActive(true);
      // Leaves the lambda for this unit only, and ForEachView goes on with the next. It also skips
      // the warning, which is reached only when no item was free.
      return;
    }
    engine::Log::Warning("BattleTeamManager: no free turn-order item for " + UnitID(view));
  });
}

// Runs after the loads, since each unit is matched to its place by the id now in its view.
void BattleTeamManager::SetupBattleFormation() {
  SetUpDragonPos();
  SetUpMonsterPos();
  SetUpDragonEnemyPos();
}

void BattleTeamManager::SetUpDragonPos() {
  const auto& placed = GameDataManager::Instance()->battleFormation->BattlePos.ListOfDragonPos;
  // Goes slot by slot and finds the formation entry by id, as the slots follow the hero list's
  // order and not the formation's.
  for (const auto& slot : m_listOfDragon) {
    Dragon* view = ViewOn<Dragon>(slot);
    if (view == nullptr) continue;
    for (const DragonsPos& entry : placed) {
      if (entry.DragonID != UnitID(*view)) continue;
      PlaceOnPivot(*view, m_listDragonPivots, entry.DragonPos);
      // The first entry for an id decides the place; later ones with the same id are ignored.
      break;
    }
  }
}

void BattleTeamManager::SetUpMonsterPos() {
  if (!m_stageInfo) return;
  const auto& monsters = m_stageInfo->StageMonsters;
  // Loading put monster i into slot i, so slots past the number of monsters hold none. The second
  // bound covers a scene with fewer slots than monsters.
  for (std::size_t i = 0; i < monsters.size() && i < m_listOfMonster.size(); ++i) {
    Monster* view = ViewOn<Monster>(m_listOfMonster[i]);
    if (view == nullptr) continue;
    for (const StageMonster& monster : monsters) {
      // Matched by id and not by index. Ids must differ within a stage for each monster to get its
      // own pivot, because the first match is taken.
      if (monster.MonsterID != UnitID(*view)) continue;
      PlaceOnPivot(*view, m_listofMonsterPivots, monster.Pos);
      break;
    }
  }
}

// The same matching as for monsters, against the arena record and the enemy pivots.
void BattleTeamManager::SetUpDragonEnemyPos() {
  if (!m_stagePvPInfo) return;
  const auto& enemies = m_stagePvPInfo->StageDragonEnemies;
  for (std::size_t i = 0; i < enemies.size() && i < m_listOfDragonEnemy.size(); ++i) {
    DragonEnemy* view = ViewOn<DragonEnemy>(m_listOfDragonEnemy[i]);
    if (view == nullptr) continue;
    for (const StageDragonEnemy& enemy : enemies) {
      if (enemy.DragonID != UnitID(*view)) continue;
      PlaceOnPivot(*view, m_listofDragonEnemyPivots, enemy.Pos);
      break;
    }
  }
}

// Adds an element's aura under the target and starts it at auraPos. A null target, or one that
// gives no element, gets no aura.
void BattleTeamManager::GenerateAura(engine::GameObject* target, engine::Vector3 auraPos) {
  if (target == nullptr) return;
  std::optional<Element> element;
  if (auto* dragon = target->GetComponent<Dragon>()) element = dragon->DragonData().DragonElement;
  // Checked after the dragon, so a monster's element would win on an object that carried both.
  if (auto* monster = target->GetComponent<Monster>()) element = monster->MonsterData().MonsterElement;
  if (!element) return;
  std::size_t index = 0;
  // The numbers are places in m_listAura, which the scene must fill in this order: Water 0, Fire
  // 1, Thunder 2, Earth 3. A Fire unit therefore gets the second template.
  switch (*element) {
    case Element::Fire: index = 1; break;
    case Element::Earth: index = 3; break;
    case Element::Thunder: index = 2; break;
    case Element::Water: index = 0; break;
    default: return;  // no aura for Wood
  }
  // Covers a list that is too short as well as an unset entry, since either would leave nothing to
  // copy.
  if (index >= m_listAura.size() || !m_listAura[index]) {
    engine::Log::Warning("BattleTeamManager: no aura template " + std::to_string(index));
    return;
  }
  engine::GameObject* aura = engine::Instantiate(m_listAura[index].Get(), target);
  // The view is handed the new aura, so the unit can reach it later.
  if (auto* dragon = target->GetComponent<Dragon>()) dragon->SetAura(aura);
  if (auto* monster = target->GetComponent<Monster>()) monster->SetAura(aura);
  // auraPos is a world position and is set after the aura has been parented to the target.
  aura->transform().SetPosition(auraPos);
  aura->SetActive(true);
  if (auto* particle = aura->GetComponent<engine::ParticleSystem>()) particle->Play();
}

// ---- shared state ----

engine::GameObject* BattleTeamManager::FindDragonWithID(const std::string& id) const {
  return SlotWithID<Dragon>(m_listOfDragon, id);
}
engine::GameObject* BattleTeamManager::FindMonsterWithID(const std::string& id) const {
  return SlotWithID<Monster>(m_listOfMonster, id);
}
engine::GameObject* BattleTeamManager::FindDragonEnemyWithID(const std::string& id) const {
  return SlotWithID<DragonEnemy>(m_listOfDragonEnemy, id);
}

// Takes units with no health left out of the turn-order display. Units still alive are not
// touched, so calling it again does no harm.
void BattleTeamManager::UpdateSliderForDragonAndMonster() {
  BattleTeamUI* screen = Screen();
  if (screen == nullptr) return;
  ForEachView(*this, [&](auto& view) {
    if (!HoldsRig(view) || view.CurrentHP() > 0) return;
    for (auto& item : screen->SliderList()) {
      if (item && item->TargetID() == UnitID(view)) {
        // Only hidden: the item keeps its TargetID, so the set-up's test for a free item still
        // counts it as taken.
        item->gameObject()->SetActive(false);
        return;
      }
    }
  });
}

namespace {
// Plays the hero's attack pose on the UI skeleton; all four choices below use it, the healing one
// included.
void PlayHeroAttackPose() { SkeletonForUIManager::Instance()->CharacterAttackAnim(); }
}  // namespace

void BattleTeamManager::SetAttackMelee() {
  // The setters only raise their own flag and clear none of the others. StartNewTurn must run
  // between two choices, or both flags stand at once.
  m_isAttackMeele = true;
  PlayHeroAttackPose();
}
void BattleTeamManager::SetAttackMagicSingle() {
  m_isAttackMagicSingle = true;
  PlayHeroAttackPose();
}
void BattleTeamManager::SetAttackMagicAll() {
  m_isAttackMagicAll = true;
  PlayHeroAttackPose();
}
void BattleTeamManager::SetBuffAll() {
  m_isHealing = true;
  PlayHeroAttackPose();
}
// Clears the chosen action but not whose turn it is; the End methods below change that.
void BattleTeamManager::StartNewTurn() {
  m_isAttackMeele = m_isAttackMagicSingle = m_isAttackMagicAll = m_isHealing = false;
}

// m_isArena picks the side that answers: enemy dragons in the arena, monsters otherwise. The
// dragons' flag is then dropped, so one side holds the turn.
void BattleTeamManager::EndDragonTurn() {
  if (m_isArena) {
    m_isDragonEnemyTurn = true;
  } else {
    m_isMonsterTurn = true;
  }
  m_isDragonTurn = false;
}
// Hands the turn straight back to the player's dragons, so the two sides alternate.
void BattleTeamManager::EndMonsterTurn() {
  m_isDragonTurn = true;
  m_isMonsterTurn = false;
}
// The arena's form of EndMonsterTurn; it clears the flag that EndDragonTurn raised in that mode.
void BattleTeamManager::EndDragonEnemyTurn() {
  m_isDragonTurn = true;
  m_isDragonEnemyTurn = false;
}
