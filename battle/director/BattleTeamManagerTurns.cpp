// The turn loop: one step per turn of the stored reply, the dispatch to the turn's action, the
// speed factor, pause and skip, and the per-frame layer and offline rules.
#include <cctype>
#include <sstream>

#include "battle/director/BattleTeamManager.h"
#include "battle/director/UnitData.h"
#include "battle/ui/BattleTeamUI.h"
#include "battle/ui/CameraShake.h"
#include "frame/DragonDefine.h"
#include "frame/assets/LoadSkill.h"
#include "frame/rigs/SkillManager.h"
#include "frame/startup/InternetConnectivityCheck.h"
#include "platform/engine/Log.h"
#include "platform/engine/Time.h"

using battle::unit_data::SlotWithID;
using battle::unit_data::UnitID;
using battle::unit_data::ViewOn;

namespace {

// SkillType is compared with these exactly, case included. AttackDebuff is dispatched just like
// AttackDamage.
constexpr const char* kAttackDamage = "AttackDamage";
constexpr const char* kBuff = "Buff";
constexpr const char* kAttackDebuff = "AttackDebuff";

// Keeps empty tokens, since SkillBannerTitle picks words by position: "a__b" gives "a", "", "b".
// An empty text gives no tokens.
std::vector<std::string> SplitAtUnderscore(const std::string& text) {
  std::vector<std::string> tokens;
  std::string token;
  std::istringstream in(text);
  while (std::getline(in, token, '_')) tokens.push_back(token);
  // getline reports no empty token after a final separator, so it is added here: "a_b_" gives "a",
  // "b", "".
  if (!text.empty() && text.back() == '_') tokens.emplace_back();
  return tokens;
}

std::string UpperCased(std::string text) {
  // The cast to unsigned char is required: toupper is undefined for a negative char.
  for (char& c : text) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return text;
}

// An id that no slot holds yields the first slot's view, not null, so a result does not prove that
// the id exists. An empty list gives null.
template <class View>
View* SelectedOrFirst(const std::vector<engine::Ref<engine::GameObject>>& slots, const std::string& id) {
  if (engine::GameObject* slot = SlotWithID<View>(slots, id)) return slot->GetComponent<View>();
  return slots.empty() ? nullptr : ViewOn<View>(slots.front());
}

}  // namespace

// The words start at the third token: the buff "x_y_heal" gives "HEAL", and "x_y_fire_ball" gives
// "FIRE BALL" for a buff or an attack. Tokens past the fourth are ignored. An empty result means
// the symbol is too short, and DispatchSkill then passes the turn over.
std::string BattleTeamManager::SkillBannerTitle(const std::string& boSymbol, bool isBuff) {
  const std::vector<std::string> tokens = SplitAtUnderscore(boSymbol);
  if (isBuff && tokens.size() == 3) return UpperCased(tokens[2]);
  if (tokens.size() < 4) return {};
  return UpperCased(tokens[2]) + " " + UpperCased(tokens[3]);
}

// The stream's default precision keeps six significant digits, so 1234.567 becomes "1234.57". A
// loss of 0 becomes exactly "0", the text ShowHitNumber tests for.
std::string BattleTeamManager::DamageTextOf(float hpLost) {
  std::ostringstream out;
  out << hpLost;  // the general form: 120 as "120", 12.5 as "12.5"
  return out.str();
}

// ---- event wiring ----

void BattleTeamManager::SubscribeToScreen() {
  // The listeners capture this directly, without a Ref, so UnsubscribeFromScreen has to run before
  // the director is destroyed. The three handles are later matched to their events by position.
  m_screenListeners.push_back(BattleTeamUI::OnSkip.AddListener([this] { OnSkip(); }));
  m_screenListeners.push_back(BattleTeamUI::OnDoubleSpeed.AddListener([this] { OnDoubleSpeed(); }));
  m_screenListeners.push_back(BattleTeamUI::LoadBattleSceneSuccess.AddListener([this] { OnReadyToStartBattle(); }));
  m_pauseListener = BattleTeamUI::OnPause.AddListener([this](int speed) { OnPause(speed); });
}

void BattleTeamManager::UnsubscribeFromScreen() {
  // The order SubscribeToScreen added them in.
  if (m_screenListeners.size() == 3) {
    BattleTeamUI::OnSkip.RemoveListener(m_screenListeners[0]);
    BattleTeamUI::OnDoubleSpeed.RemoveListener(m_screenListeners[1]);
    BattleTeamUI::LoadBattleSceneSuccess.RemoveListener(m_screenListeners[2]);
  }
  // Emptying the list and resetting the pause handle makes a second call remove nothing.
  m_screenListeners.clear();
  if (m_pauseListener) BattleTeamUI::OnPause.RemoveListener(*m_pauseListener);
  m_pauseListener.reset();
}

// ---- the loop ----

void BattleTeamManager::OnReadyToStartBattle() {
  After(kStartDelaySeconds, [](BattleTeamManager& self) { self.AutoBattle(); });
}

// One step of the loop: clears what the last turn left, then either shows the result or prepares
// the front turn and schedules DispatchTurn. The front turn stays in the list until FinishTurn
// removes it and schedules this method again.
void BattleTeamManager::AutoBattle() {
  BattleTeamUI* screen = Screen();
  // Undoes the skill background that DispatchSkill switched on.
  if (screen != nullptr) screen->ChangeBGForSkill(false);
  if (LoadSkill::Active()) {
    for (auto& effect : LoadSkill::Instance()->Skill) {
      // An effect may already be gone, which its Ref reports as null. The list is cleared
      // afterwards so that no dead entries pile up over the turns.
      if (SkillManager* live = effect.Get()) engine::Destroy(live->gameObject());
    }
    LoadSkill::Instance()->Skill.clear();
  }
  if (!m_battle || m_battle->ListOfBattleTurn.empty()) {
    // The scale is set directly and not through UpdateSpeedUp, so the stored speed choice outlives
    // the battle.
    engine::Time::SetTimeScale(1);
    if (screen != nullptr) screen->UpdateSpeedUI(1);
    // This branch can be reached again, for example by a step still scheduled when a skip ended
    // the battle; the flag keeps the result from being shown twice.
    if (!m_isFinish) {
      m_isFinish = true;
      if (screen != nullptr) {
        screen->ShowResult(m_battle ? m_battle->Result : ResultBattle{}, m_isArena);
      } else {
        engine::Log::Warning("BattleTeamManager: no battle screen for the result");
      }
    }
    return;
  }
  // Applies the stored speed again at each turn, which also brings the step used by OnDoubleSpeed
  // into line with it.
  UpdateSpeedUp(DragonDefine::GetSpeedUp());

  TurnContext context;
  // A copy, because a skip can clear the list while the dispatch or the banner is still waiting.
  context.turn = m_battle->ListOfBattleTurn.front();
  const std::string& attackerID = context.turn.AttackerID.ID;
  context.playerTurn = DetectMyturn(attackerID);
  context.monsterTurn = DetectMonsterTurn(attackerID);
  context.enemyDragonTurn = DetectDragonEnemyTurn(attackerID);
  // Has to come before the dispatch, which takes its actor and its melee victim from the selected
  // units.
  SelectUnits(context);
  ArrangeSliderItemSpeed(context.turn.BattleSpeed, attackerID);
  After(kDispatchDelaySeconds, [context](BattleTeamManager& self) { self.DispatchTurn(context); });
}

// Sets the acting unit and the first victim for the turn. When the player's side acts,
// m_dragonSelected is the attacker; otherwise it is the dragon being struck. A turn without
// victims leaves the previous selection of the struck side in place.
void BattleTeamManager::SelectUnits(const TurnContext& context) {
  const BattleTurn& turn = context.turn;
  const std::string& attackerID = turn.AttackerID.ID;
  const bool hasVictims = !turn.Victims.empty();
  if (context.playerTurn) {
    m_dragonSelected = DragonSeletedInTurn(attackerID);
    if (hasVictims) {
      // Just the first victim is selected; a skill on several victims carries its own list.
      const std::string& victimID = turn.Victims.front().ID;
      if (m_isArena) {
        m_dragonEnemySelected = DragonEnemySelectInTurn(victimID);
      } else {
        m_monsterSelected = MonsterSeletecInTurn(victimID);
      }
    }
    return;
  }
  if (hasVictims) m_dragonSelected = DragonSeletedInTurn(turn.Victims.front().ID);
  if (context.monsterTurn) {
    m_monsterSelected = MonsterSeletecInTurn(attackerID);
  } else if (context.enemyDragonTurn) {
    m_dragonEnemySelected = DragonEnemySelectInTurn(attackerID);
  }
}

// Sorts the turn by acting side, then into melee or skill. Each way out leads to FinishTurn,
// directly through PassOverTurn or later through the action's completion, because nothing else
// moves the loop on.
void BattleTeamManager::DispatchTurn(const TurnContext& context) {
  if (!m_battle || m_battle->ListOfBattleTurn.empty()) return;  // skip has ended the battle
  const BattleTurn& turn = context.turn;
  // An empty skill id marks a melee.
  const bool isMelee = turn.Skill.ID.empty();
  // The damage text is built before the branches check for victims, so an empty list needs a
  // default entry here: front() on an empty vector is undefined.
  const Victims firstVictim = turn.Victims.empty() ? Victims{} : turn.Victims.front();
  const std::string damage = DamageTextOf(firstVictim.HPLost);
  engine::Ref<BattleTeamManager> self(this);
  auto finishTurn = [self](double gap) -> Callback {
    return [self, gap] {
      if (BattleTeamManager* live = self.Get()) live->FinishTurn(gap);
    };
  };
  const std::string& attackerID = turn.AttackerID.ID;

  if (context.playerTurn) {
    if (isMelee) {
      if (turn.Victims.empty()) return PassOverTurn("a melee of " + attackerID + " without victims", kTurnGapSeconds);
      SetAttackMelee();
      // FightMelee goes by the victim's type, so the arena has to hand it the enemy dragon and a
      // stage battle the monster. A null selection makes it end the turn at once.
      engine::Component* victim = m_isArena ? static_cast<engine::Component*>(m_dragonEnemySelected.Get())
                                            : static_cast<engine::Component*>(m_monsterSelected.Get());
      FightMelee(victim, damage, firstVictim.HPRemain, firstVictim.IsSufferCritDamage, firstVictim.IsDodge,
                 finishTurn(kTurnGapSeconds));
      return;
    }
    Dragon* actor = m_dragonSelected.Get();
    if (actor == nullptr) return PassOverTurn("no dragon for " + attackerID, kTurnGapSeconds);
    DispatchSkill(context, actor, actor->gameObject(), UnitID(*actor), /*isPlayer=*/true, kTurnGapSeconds);
    return;
  }
  if (context.monsterTurn || context.enemyDragonTurn) {
    if (isMelee) {
      if (turn.Victims.empty()) return PassOverTurn("a melee of " + attackerID + " without victims", kTurnGapSeconds);
      // On this side's turns m_dragonSelected is the first victim, as set by SelectUnits.
      FightMelee(m_dragonSelected.Get(), damage, firstVictim.HPRemain, firstVictim.IsSufferCritDamage,
                 firstVictim.IsDodge, finishTurn(kTurnGapSeconds));
      return;
    }
    if (context.monsterTurn) {
      Monster* actor = m_monsterSelected.Get();
      if (actor == nullptr) return PassOverTurn("no monster for " + attackerID, kTurnGapSeconds);
      DispatchSkill(context, actor, actor->gameObject(), UnitID(*actor), false, kTurnGapSeconds);
    } else {
      DragonEnemy* actor = m_dragonEnemySelected.Get();
      if (actor == nullptr) return PassOverTurn("no enemy dragon for " + attackerID, kTurnGapSeconds);
      // Skills of the enemy dragon use their own gap before the next turn; its melee uses the
      // common one.
      DispatchSkill(context, actor, actor->gameObject(), UnitID(*actor), false, kEnemySkillGapSeconds);
    }
    return;
  }
  PassOverTurn("no unit holds the attacker " + attackerID, kTurnGapSeconds);
}

// Removes the turn without playing it, so a turn that cannot be acted out does not stop the
// battle.
void BattleTeamManager::PassOverTurn(const std::string& why, double turnGapSeconds) {
  engine::Log::Warning("BattleTeamManager: " + why + "; the turn is passed over");
  FinishTurn(turnGapSeconds);
}

// The unit a single-target skill of this turn strikes, by the turn's victim id; none when no
// unit of the struck side holds it.
engine::GameObject* BattleTeamManager::SingleVictimOf(const TurnContext& context) const {
  // Needs at least one victim. It looks the id up strictly, unlike the selection, which falls back
  // to the first unit.
  const std::string& id = context.turn.Victims.front().ID;
  if (!context.playerTurn) return FindDragonWithID(id);
  return m_isArena ? FindDragonEnemyWithID(id) : FindMonsterWithID(id);
}

// Returns false when the turn was passed over and true when the action was started or handed to
// the banner. The checks come first, so a refused skill changes neither the attack state nor the
// screen.
bool BattleTeamManager::DispatchSkill(const TurnContext& context, engine::Component* actor,
                                      engine::GameObject* actorObject, const std::string& actorID, bool isPlayer,
                                      double turnGapSeconds) {
  const BattleTurn& turn = context.turn;
  const std::string& type = turn.Skill.SkillType;
  const std::string& symbol = turn.Skill.BoSymbol;
  const std::size_t victims = turn.Victims.size();
  const bool isAttack = type == kAttackDamage || type == kAttackDebuff;
  const bool isBuff = type == kBuff;
  // A buff needs no victims, an attack at least one: "AttackDamage" with 0 victims is passed over,
  // "Buff" with 0 goes on.
  if (!(isBuff || (isAttack && victims >= 1))) {
    PassOverTurn("no action for a " + (type.empty() ? std::string("typeless") : type) + " skill with " +
                     std::to_string(victims) + " victims",
                 turnGapSeconds);
    return false;
  }
  const std::string title = SkillBannerTitle(symbol, isBuff);
  if (title.empty()) {
    PassOverTurn("the skill symbol \"" + symbol + "\" is too short for its banner", turnGapSeconds);
    return false;
  }
  // The single-target action strikes the selected unit, which for an unknown id is the first in
  // the list. This check keeps the wrong unit from being hit.
  if (!isBuff && victims == 1 && SingleVictimOf(context) == nullptr) {
    PassOverTurn("no unit holds the victim " + turn.Victims.front().ID, turnGapSeconds);
    return false;
  }

  engine::Ref<BattleTeamManager> self(this);
  Callback finish = [self, turnGapSeconds] {
    if (BattleTeamManager* live = self.Get()) live->FinishTurn(turnGapSeconds);
  };
  // The banner takes time, so the actor is held by a Ref and read again when the action starts.
  engine::Ref<engine::Component> actorRef(actor);
  std::function<void()> start;
  if (isBuff) {
    if (isPlayer) SetBuffAll();
    // The lambda stores its own symbol and allies, since the context it would otherwise refer to
    // may be gone when the banner ends.
    start = [self, actorRef, symbol, allies = turn.Alliances, finish] {
      if (BattleTeamManager* live = self.Get(); live != nullptr && !live->isSkip)
        live->BuffAll(symbol, actorRef.Get(), allies, finish);
    };
  } else if (victims == 1) {
    if (isPlayer) SetAttackMagicSingle();
    const Victims& first = turn.Victims.front();
    start = [self, actorRef, symbol, damage = DamageTextOf(first.HPLost), first, finish] {
      if (BattleTeamManager* live = self.Get(); live != nullptr && !live->isSkip)
        live->FightMagicSingle(symbol, actorRef.Get(), damage, first.HPRemain, first.IsSufferCritDamage,
                               first.IsDodge, finish);
    };
  } else {
    if (isPlayer) SetAttackMagicAll();
    start = [self, actorRef, symbol, enemies = turn.Victims, finish] {
      if (BattleTeamManager* live = self.Get(); live != nullptr && !live->isSkip)
        live->FightMagicAll(symbol, actorRef.Get(), enemies, finish);
    };
  }

  BattleTeamUI* screen = Screen();
  // Without a screen there is no banner to wait for, so the action starts right away.
  if (screen == nullptr) {
    start();
    return true;
  }
  screen->ChangeBGForSkill(true);
  // A skip during the banner leaves the action unplayed.
  screen->ShowFlashImage(actorObject, actorID, title, std::move(start));
  return true;
}

// Must run once per turn: it drops the front entry, so a second call would discard a turn not yet
// played. After a skip the list is empty, and a late completion stops here without restarting the
// loop.
void BattleTeamManager::FinishTurn(double turnGapSeconds) {
  if (!m_battle || m_battle->ListOfBattleTurn.empty()) return;
  m_battle->ListOfBattleTurn.erase(m_battle->ListOfBattleTurn.begin());
  After(turnGapSeconds, [](BattleTeamManager& self) { self.AutoBattle(); });
}

// ---- who acts ----

bool BattleTeamManager::DetectMyturn(const std::string& attackerID) const {
  engine::Log::Info("DetectMyturn attackerID = " + attackerID);
  // An exact lookup with no fallback, so an unknown attacker is not taken for the player's.
  engine::GameObject* found = FindDragonWithID(attackerID);
  if (found != nullptr) engine::Log::Info("DetectMyturn myDragonID = " + found->name());
  return found != nullptr;
}

bool BattleTeamManager::DetectMonsterTurn(const std::string& attackerID) const {
  return FindMonsterWithID(attackerID) != nullptr;
}

bool BattleTeamManager::DetectDragonEnemyTurn(const std::string& attackerID) const {
  return FindDragonEnemyWithID(attackerID) != nullptr;
}

// The fallback to the first dragon matters for victims: an attacker's id has already been found by
// DetectMyturn when this is called for it.
Dragon* BattleTeamManager::DragonSeletedInTurn(const std::string& ID) const {
  return SelectedOrFirst<Dragon>(m_listOfDragon, ID);
}

Monster* BattleTeamManager::MonsterSeletecInTurn(const std::string& ID) const {
  return SelectedOrFirst<Monster>(m_listOfMonster, ID);
}

DragonEnemy* BattleTeamManager::DragonEnemySelectInTurn(const std::string& ID) const {
  return SelectedOrFirst<DragonEnemy>(m_listOfDragonEnemy, ID);
}

// ---- speed, pause, skip ----

void BattleTeamManager::UpdateSpeedUp(int speed) {
  DragonDefine::SetSpeedUp(speed);
  // The scale and the screen follow the value read back from DragonDefine, while the step below
  // follows the speed asked for.
  const int stored = DragonDefine::GetSpeedUp();
  engine::Time::SetTimeScale(static_cast<float>(stored));
  if (BattleTeamUI* screen = Screen()) screen->UpdateSpeedUI(stored);
  // Maps a speed to the step OnDoubleSpeed reads next: 1 to 0, 2 to 1, 4 to 2. Other speeds leave
  // the step as it was.
  if (speed == 1) m_doubleSpeedTemp = 0;
  if (speed == 2) m_doubleSpeedTemp = 1;
  if (speed == 4) m_doubleSpeedTemp = 2;
}

void BattleTeamManager::ArrangeSliderItemSpeed(const std::vector<BattleSpeed>& battleSpeed,
                                               const std::string& attackerID) {
  // Guards front() below. The maximum starts from the first entry: values 80, 120 and 100 give
  // 120.
  if (battleSpeed.empty()) return;
  float maxSpeed = battleSpeed.front().Value;
  for (const BattleSpeed& entry : battleSpeed) maxSpeed = entry.Value > maxSpeed ? entry.Value : maxSpeed;
  if (BattleTeamUI* screen = Screen()) screen->SetUpSlider(battleSpeed, maxSpeed, attackerID);
}

// Cycles the speed 1, 2, 4 and back to 1. At speed 2 the step is 1, so the next press sets 4 and
// leaves the step at 2; the press after that returns to 1 and step 0.
void BattleTeamManager::OnDoubleSpeed() {
  const int step = m_doubleSpeedTemp;
  ++m_doubleSpeedTemp;
  if (step == 0) {
    UpdateSpeedUp(2);
  } else if (step == 1) {
    UpdateSpeedUp(4);
  } else if (step == 2) {
    UpdateSpeedUp(1);
    m_doubleSpeedTemp = 0;
  }
}

// A speed of 0 pauses; any other value resumes at that speed and stores it.
void BattleTeamManager::OnPause(int speed) {
  if (speed == 0) {
    if (::CameraShake* shake = m_shakingObject.Get()) shake->SetEnabled(false);
    // Set directly, so the stored speed is not overwritten with 0.
    engine::Time::SetTimeScale(0);
    m_isPause = true;
    return;
  }
  m_isPause = false;
  UpdateSpeedUp(speed);
}

// The flag is set first, so no new effects are attached and a waiting banner does not start its
// action. With the list emptied, AutoBattle destroys the live effects and goes straight to the
// result, and a dispatch still pending returns at once.
void BattleTeamManager::OnSkip() {
  if (isSkip) return;
  isSkip = true;
  if (m_battle) m_battle->ListOfBattleTurn.clear();
  AutoBattle();
}

// ---- every frame ----

void BattleTeamManager::Update() {
  ApplyLayerRule();
  ApplyOfflineRule();
}

// Handles one side per call, by the turn flags. The player's dragon counts as in at or beyond its
// centre to higher x, the other two at or beyond theirs to lower x: with a centre at 2, a unit at
// 2.5 is in for the dragon and out for the monster.
void BattleTeamManager::ApplyLayerRule() {
  if (m_isDragonTurn) {
    Dragon* dragon = m_dragonSelected.Get();
    engine::GameObject* centre = m_dragonCenterPivot.Get();
    if (dragon == nullptr || centre == nullptr) return;
    dragon->UpdateDragonLayer(dragon->gameObject()->transform().position().x >= centre->transform().position().x);
  } else if (m_isMonsterTurn) {
    Monster* monster = m_monsterSelected.Get();
    engine::GameObject* centre = m_monsterCenterPivot.Get();
    if (monster == nullptr || centre == nullptr) return;
    monster->UpdateMonsterLayer(monster->gameObject()->transform().position().x <= centre->transform().position().x);
  } else if (m_isDragonEnemyTurn) {
    DragonEnemy* enemy = m_dragonEnemySelected.Get();
    // The enemy dragon stands on the monster side and shares its centre pivot.
    engine::GameObject* centre = m_monsterCenterPivot.Get();
    if (enemy == nullptr || centre == nullptr) return;
    const bool isIn = enemy->gameObject()->transform().position().x <= centre->transform().position().x;
    enemy->UpdateDragonLayer(isIn);
    engine::Log::Info(isIn ? "Dragon Enemy Innnnn" : "Dragon Enemy Outttt");
  }
}

void BattleTeamManager::ApplyOfflineRule() {
  // Without the offline guard in the scene the device counts as online.
  if (InternetConnectivityCheck::Active() && !InternetConnectivityCheck::Instance()->m_isConnectingInternet) {
    // This also stores 1, so a speed chosen earlier does not come back by itself once the device
    // is online again.
    UpdateSpeedUp(1);
  }
}
